#include "ui/schedule/schedule_screenshots.h"

#include "league/files/playoffs.h"
#include "league/files/schedule.h"
#include "ui/schedule/playoff_window.h"
#include "ui/schedule/schedule_editor_window.h"

namespace halvar::ui {

bool IsScheduleScreenshotWindow(const std::string& name) { return name == "schedule-editor" || name == "playoffs"; }

std::unique_ptr<QWidget> MakeScheduleScreenshotWindow(const std::string& name, QWidget* parent) {
  if (name == "schedule-editor") {
    league::LoadSchedule();
    auto w = std::make_unique<ScheduleEditorWindow>(parent);
    w->Activate();
    w->show();
    return w;
  }
  league::LoadPlayoffs();
  auto w = std::make_unique<PlayoffWindow>(parent);
  w->Activate();
  w->show();
  return w;
}

}  // namespace halvar::ui
