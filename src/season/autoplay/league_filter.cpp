// The favourite team and the league display.
#include "season/autoplay/league_filter.h"

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"
#include "season/autoplay/queue.h"

namespace halvar::season {

namespace sg = records::schedule_game;

// Applies the choice of a favourite club and the choice of which leagues show, and loads the
// second one back. Both choices pass their refusals first, then write the shared auto-play state
// and the league's schedule or rules, save the changed data and redraw the window. The loader only
// copies the stored rule into the auto-play state.
bool FavoriteTeamChoose(int team) {
  if (league::DailyStatus().TickerAvailable) return false;
  auto& lg = league::League();
  if (team < 0 || team > 80) return false;
  // Set before the question is asked, so the choice and MessageText stay set after a No; only the
  // schedule waits for the Yes.
  Autoplay().FavoriteTeamChoice = team;
  lg.MessageText = team == 0 ? std::string("Set All Games And Teams To Computer Coached?")
                             : "Set All " + platform::Trim(lg.teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::City)) +
                                   " Games To Human Coached?";
  // Every game of the league changes at once: the stop mark.
  if (!platform::AskYesNoIrreversible(lg.MessageText, lg.MessageText, false)) return false;
  for (int i = 1; i <= lg.schedule.ScheduleCount; ++i) {
    auto& g = ScheduledGame(i);
    // Manager kind 1 is the visitor's side and 2 the home side. With club 12 chosen, a game of 12
    // at 30 gets "H" on side 1 and side 2 keeps what it had.
    if (team == 0) {
      g.Set(sg::ManagerKinds, 1, "C");
      g.Set(sg::ManagerKinds, 2, "C");
    } else {
      if (g.Get(sg::VisitorTeam) == team) g.Set(sg::ManagerKinds, 1, "H");
      if (g.Get(sg::HomeTeam) == team) g.Set(sg::ManagerKinds, 2, "H");
    }
  }
  league::SaveSchedule();
  AutoplayWindow().Redraw();
  return true;
}

bool LeagueDisplayChoose(int display) {
  auto& a = Autoplay();
  if (a.NowPlayingHold == 1 || league::Game().GameInProgress) return false;
  if (display < 0 || display > 2) return false;
  a.LeagueDisplay = display;
  league::League().rules.LeagueRules.Set(records::league_rules::LeagueDisplay, static_cast<std::uint8_t>(display));
  league::SaveLeagueRules();
  a.AutoplayOn = false;
  league::Game().GameInProgress = false;
  league::DailyStatus().TickerAvailable = false;
  UnmarkAllGames();
  SetMonthDate();
  AutoplayWindow().Redraw();
  return true;
}

void LoadLeagueDisplay() {
  const int stored = league::League().rules.LeagueRules.Get(records::league_rules::LeagueDisplay);
  // Only the window's copy falls back to 1; the rules record keeps its stored value.
  Autoplay().LeagueDisplay = stored >= 0 && stored <= 2 ? stored : 1;
}

}  // namespace halvar::season
