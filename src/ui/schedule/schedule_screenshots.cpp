/*
 * Turns a window name into a scheduling window, already filled and on show. One function tells
 * whether a name belongs to this group; the other builds the window, first loading league data
 * where a branch calls for it, and hands its ownership to the caller. A new window needs its name
 * in both.
 */
#include "ui/schedule/schedule_screenshots.h"

#include "league/files/parks.h"
#include "league/files/playoffs.h"
#include "league/files/schedule.h"
#include "season/schedule/computer_scheduler.h"
#include "ui/schedule/computer_scheduler_window.h"
#include "ui/schedule/developer_scheduler_window.h"
#include "ui/schedule/exhibition_window.h"
#include "ui/schedule/playoff_window.h"
#include "ui/schedule/schedule_approval_window.h"
#include "ui/schedule/schedule_editor_window.h"

namespace halvar::ui {

bool IsScheduleScreenshotWindow(const std::string& name) {
  return name == "schedule-editor" || name == "playoffs" || name == "computer-scheduler" ||
         name == "schedule-approval" || name == "developer-scheduler" || name == "exhibition";
}

std::unique_ptr<QWidget> MakeScheduleScreenshotWindow(const std::string& name, QWidget* parent) {
  if (name == "schedule-editor") {
    // Read here because OpenScheduleEditor, with its question about a begun season, is bypassed.
    league::LoadSchedule();
    auto w = std::make_unique<ScheduleEditorWindow>(parent);
    w->Activate();
    w->show();
    return w;
  }
  if (name == "computer-scheduler") {
    auto w = std::make_unique<ComputerSchedulerWindow>(parent);
    w->Activate(true);
    w->show();
    return w;
  }
  if (name == "developer-scheduler") {
    auto w = std::make_unique<DeveloperSchedulerWindow>(parent);
    w->Activate();
    w->show();
    return w;
  }
  if (name == "exhibition") {
    league::LoadParks();
    auto w = std::make_unique<ExhibitionWindow>(season::SpecialGameKind::Exhibition, parent);
    w->Activate(season::SpecialGameKind::Exhibition);
    w->show();
    return w;
  }
  if (name == "schedule-approval") {
    // The analysis of the plan the default choices give.
    static season::SchedulerRun run;
    season::SchedulerChoices choices;
    season::ApplySchedulerDefaults(choices, season::ReadSchedulerLeague());
    // Kept in the static run, so the plan handed to the window outlives this call; a later call
    // overwrites it.
    run = season::RunComputerScheduler(choices);
    auto w = std::make_unique<ScheduleApprovalWindow>(run.plan, season::ScheduledGamesPerClub(run.used), parent);
    w->show();
    return w;
  }
  // Reached by "playoffs" but also by an unknown name, such as "abc", so test names with
  // IsScheduleScreenshotWindow first.
  league::LoadPlayoffs();
  auto w = std::make_unique<PlayoffWindow>(parent);
  w->Activate();
  w->show();
  return w;
}

}  // namespace halvar::ui
