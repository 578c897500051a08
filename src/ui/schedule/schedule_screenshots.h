// The schedule editor's, the schedulers' and the playoffs' windows as
// `--screenshot --window NAME` shows them: schedule-editor, playoffs,
// computer-scheduler, schedule-approval, developer-scheduler.
#pragma once

#include <QWidget>

#include <memory>
#include <string>

namespace halvar::ui {

bool IsScheduleScreenshotWindow(const std::string& name);
// The window shown and filled from the league as it is.
std::unique_ptr<QWidget> MakeScheduleScreenshotWindow(const std::string& name, QWidget* parent);

}  // namespace halvar::ui
