// The schedule editor's and the playoffs' windows as `--screenshot --window
// NAME` shows them: schedule-editor, playoffs.
#pragma once

#include <QWidget>

#include <memory>
#include <string>

namespace halvar::ui {

bool IsScheduleScreenshotWindow(const std::string& name);
// The window shown and filled from the league as it is.
std::unique_ptr<QWidget> MakeScheduleScreenshotWindow(const std::string& name, QWidget* parent);

}  // namespace halvar::ui
