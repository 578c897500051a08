// The roster form's availability, limits and active/inactive rules.
#include "rosters/roster_form.h"

#include <algorithm>

#include "engine/core/game_state.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/roster_review.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/loader/availability.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_state.h"

namespace halvar::rosters {

namespace player = records::player;
namespace lr = records::league_rules;
namespace mr = records::manager;

namespace {

// Places are numbered from 1, so loops run from 1 through this value inclusive. Place 0 is never a
// player here, and a highlighted player of 0 means nobody is picked.
constexpr int kRosterPlaces = league::kRosterPlaceCount;
constexpr int kDefaultMonth = 4;  // April 1 when no date is chosen
constexpr int kDefaultDay = 1;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool InGame() { return league::Game().GameInProgress; }
// Guards the arrays indexed by slot. `kExtraSlots` itself is already out of range.
bool StatusSlot(int slot) { return slot >= 0 && slot < league::kExtraSlots; }
bool ClubNumber(int team) { return team >= 1 && team <= records::team::kLeagueTeams; }

records::PlayerRecord& PlayerOf(int slot, int p) { return league::TeamLoader().GamePlayers[Z(slot)][Z(p)]; }

// February has 28 days in every year, so a stored February 29 is shown as February 28. A month
// outside 1 to 12 would get 31, so range checks belong to the caller.
int MonthLength(int month) {
  if (month == 2) return 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// Slots other than 1 and 2 give 0, which `ToggleActive` reads as having no game lineup to check.
int SideOfSlot(int slot) { return slot == 1 || slot == 2 ? slot : 0; }

bool InSideLineup(int side, int p) {
  const engine::GameState& g = engine::TheGame();
  // Both lists are searched because they can differ: with a designated hitter, the pitcher fields
  // without batting and the hitter bats without fielding. Entries run from 1 to 9.
  for (int k = 1; k <= 9; ++k)
    if (g.FieldersByPosition[Z(side)][Z(k)] == p || g.BattingOrder[Z(side)][Z(k)] == p) return true;
  return false;
}

// The club's games of the scores dated on or after its first recent date.
bool PlayedSinceFirstRecentDate(int team) {
  const auto& d = league::DailyStatus();
  // Month times 100 plus day gives numbers that sort in calendar order: April 28 is 428 and May 3
  // is 503. No year is included. Entry 1 of the recent dates must already be set, which
  // `ResetDate` does just before calling this.
  const int first = d.RecentPitchMonth[1] * 100 + d.RecentPitchDay[1];
  const auto& s = league::League().schedule;
  for (int k = 1; k <= s.ScoresCount; ++k) {
    const records::GameScoreRecord& score = s.ScoresTable[Z(k)];
    namespace sg = records::schedule_game;
    if (score.Get(sg::VisitorTeam) != team && score.Get(sg::HomeTeam) != team) continue;
    if (score.Get(sg::Month) * 100 + score.Get(sg::Day) >= first) return true;
  }
  return false;
}

}  // namespace

void ResetDate(LoadedClub shown) {
  if (InGame()) return;
  const int slot = shown.slot;
  if (!StatusSlot(slot)) return;
  const auto& rules = league::League().rules;
  // The league's transaction dates count only when the rule is exactly 1. The additional periods
  // need that rule on and their own opt-out at 0, while injuries are tested under every setting.
  const bool windows = rules.LeagueRules.Get(lr::UseTransactionDates) == 1;
  const league::AvailabilityTests tests{
      .window = windows,
      .periods = windows && rules.LeagueRules.Get(lr::DontUseAdditionalTransactionDates) == 0,
      .injury = true};
  auto& loader = league::TeamLoader();
  for (int p = 1; p <= kRosterPlaces; ++p) {
    // The date tested is the roster date, not `Today`. Both arrays get the same answer, so any
    // earlier hand-made change to `OutOfGame`, such as the one in `ToggleActive`, is replaced at
    // the next reset.
    const int flag = league::UnavailableOnDate(PlayerOf(slot, p), rules.RosterMonth, rules.RosterDay, tests) ? 1 : 0;
    loader.OutOfGame[Z(slot)][Z(p)] = flag;
    loader.UnavailableToday[Z(slot)][Z(p)] = flag;
  }
  // The order matters: the recent dates and the scores are both read by
  // `PlayedSinceFirstRecentDate`, so they have to be in place before it is asked. These steps use
  // `Today`, unlike the marks above.
  league::SetRecentPitchDates(slot, engine::TheGame().Today);
  league::LoadScores();
  if (!PlayedSinceFirstRecentDate(league::Game().SideTeamNumber[Z(std::clamp(slot, 0, 4))]))
    league::UpdateDailyRosterStatus(shown.club, slot, engine::TheGame().Today);
}

void ClearAvailabilityMarks(int slot) {
  if (slot < 0 || slot >= league::kExtraSlots) return;
  // Only today's marks are emptied. `OutOfGame` keeps its values until `ResetDate` computes both
  // again.
  league::TeamLoader().UnavailableToday[Z(slot)] = {};
}

void PickDisplayDate(LoadedClub shown) {
  auto& rules = league::League().rules;
  int month = 0, day = 0;
  // During a game the date is the game's own, and the club's stored date is not consulted.
  if (InGame()) {
    month = engine::TheGame().Today.month;
    day = engine::TheGame().Today.day;
  } else {
    // A club without a usable stored date keeps the date the window shows.
    month = rules.RosterMonth;
    day = rules.RosterDay;
  }
  if (!InGame() && ClubNumber(shown.club)) {
    const records::ManagerRecord& m = league::League().teams.ManagerTable[Z(shown.club)];
    const int stored = m.Get(mr::RosterDateMonth), storedDay = m.Get(mr::RosterDateDay);
    // This accepts any day up to 31 whatever the month, because the last line of the method trims
    // it. A stored June 31 passes here and comes out as June 30. A stored 0 fails, and the
    // window's date stays.
    if (stored >= 1 && stored <= 12 && storedDay >= 1 && storedDay <= 31) {
      month = stored;
      day = storedDay;
    }
  }
  // Catches a window date that was never set, such as month 0. A day that is too large is left for
  // the clamp below, so only its day changes and not its month.
  if (month < 1 || month > 12 || day < 1) {
    month = kDefaultMonth;
    day = kDefaultDay;
  }
  rules.RosterMonth = month;
  rules.RosterDay = std::min(day, MonthLength(month));
}

void UpdateCalendarDates(LoadedClub shown, int month, int day) {
  if (!ClubNumber(shown.club)) return;
  auto& rules = league::League().rules;
  // The shared date has to change before `ResetDate` runs, since that method takes the date from
  // these two fields. Neither value is range-checked here, and the record keeps each in one byte.
  rules.RosterMonth = month;
  rules.RosterDay = day;
  records::ManagerRecord& m = league::League().teams.ManagerTable[Z(shown.club)];
  m.Set(mr::RosterDateMonth, static_cast<std::uint8_t>(month));
  m.Set(mr::RosterDateDay, static_cast<std::uint8_t>(day));
  // Outside a game the players' availability follows the date taken.
  ResetDate(shown);
  RosterForm().ShownCalendarMonth = month;
}

void StoreRosterDate(LoadedClub shown) {
  if (!ClubNumber(shown.club)) return;
  const auto& rules = league::League().rules;
  records::ManagerRecord& m = league::League().teams.ManagerTable[Z(shown.club)];
  // Copies the date into the record without recomputing availability, unlike
  // `UpdateCalendarDates`. An invalid club number leaves every record alone.
  m.Set(mr::RosterDateMonth, static_cast<std::uint8_t>(rules.RosterMonth));
  m.Set(mr::RosterDateDay, static_cast<std::uint8_t>(rules.RosterDay));
}

bool CalendarDateClick(LoadedClub shown, int month, int day) {
  const auto& rules = league::League().rules;
  // During a game a click on the date in force is still taken, so the date is stored again and
  // true is returned.
  if (!InGame() && month == rules.RosterMonth && day == rules.RosterDay) return false;
  if (month < RosterForm().ShownCalendarMonth) day = MonthLength(month);
  // A month other than the one in force starts on its 1st: with June 10 in force, a click on May
  // 20 takes May 1. This runs last, so it overrides a day chosen above.
  if (month != rules.RosterMonth) day = 1;
  UpdateCalendarDates(shown, month, day);
  return true;
}

RosterTally CountRosterAgainstLimits(LoadedClub shown) {
  // The limits depend on `Today`, so they are set before they are read. Both calls leave their
  // results in shared state, and the tally is a copy that does not follow later changes.
  league::SetRosterLimitForDate(engine::TheGame().Today, shown.club);
  engine::CountRosterByRole(shown.slot);
  const auto& c = engine::ComputerManager().roster;
  const auto& rules = league::League().rules;
  return {c.AvailablePlayerCount, rules.ActiveRosterLimit, c.AvailablePitcherCount, rules.ActivePitcherLimit};
}

bool ConfirmRosterLimits(LoadedClub shown) {
  const engine::GameState& g = engine::TheGame();
  // Outside the opening of a league game the answer is true without counting, so the caller can go
  // on. Inning 0 also qualifies.
  if (!(InGame() && g.GameType == league::GameKind::League && g.Inning <= 1 && g.Outs == 0)) return true;
  const RosterTally t = CountRosterAgainstLimits(shown);
  const std::string city =
      ClubNumber(shown.club) ? platform::Trim(league::League().teams.TeamTable[Z(shown.club)].Get(records::team::City)) : "";
  struct Limit {
    int count, limit;
    const char* what;
    const char* title;
  };
  for (const Limit& l : {Limit{t.rosterCount, t.rosterLimit, " over the roster limit!", "Over Roster Limit!"},
                         Limit{t.pitcherCount, t.pitcherLimit, " over the pitcher limit!", "Over Pitcher Limit!"}}) {
    // Being exactly at the limit is allowed. With 27 players against a limit of 25, the message
    // says 2 over. A Yes to the roster question still leads on to the pitcher question.
    if (l.count <= l.limit) continue;
    const std::string text = city + " is " + std::to_string(l.count - l.limit) + l.what;
    league::League().MessageText = text;
    if (!platform::AskYesNoIrreversible(text + " Continue over limit?", l.title, true)) return false;
  }
  return true;
}

bool RosterLimitByComputerGM(LoadedClub shown, int which) {
  const auto& rules = league::League().rules.LeagueRules;
  // An index of 0 in the rules means the league has no such limit. `which` selects the checks and
  // the wording, while the limit applied further down comes from `Today`.
  if (which == 1 && rules.Get(lr::RosterLimitIndex) == 0) {
    const char* text = "This league does not have an opening day roster limit!";
    platform::ShowMessage(text, text);
    return false;
  }
  if (which == 2 && rules.Get(lr::SeptRosterLimitIndex) == 0) {
    platform::ShowMessage("This league does not have a September 1st roster limit!", "Continue?");
    return false;
  }
  const std::string question = std::string("Computer General Manager promote & demote players to arrive at the ") +
                               (which == 1 ? "opening day" : "Sept 1") + " roster limit?";
  if (!platform::AskYesNo(question, "Continue?", true)) return false;
  if (ClubNumber(shown.club)) {
    const records::TeamRecord& t = league::League().teams.TeamTable[Z(shown.club)];
    // One decision is enough to count the season as started: a club at 0 and 1 gets this extra
    // question, a club at 0 and 0 does not.
    if (t.Get(records::team::Wins) + t.Get(records::team::Losses) > 0 &&
        !platform::AskYesNo(platform::Trim(t.Get(records::team::City)) +
                                " has already started their season. All demotions will count against the maximum "
                                "number of demotions",
                            "Continue?", true))
      return false;
  }
  auto& gm = engine::ComputerManager().gm;
  // The flag is on only around the review. Every refusal returns before this point, so a No cannot
  // leave it set. The limits and counts are renewed first so the review works from current
  // figures.
  gm.ForceComputerGM = 1;
  league::SetRosterLimitForDate(engine::TheGame().Today, shown.club);
  engine::CountRosterByRole(shown.slot);
  engine::ReviewComputerRoster(shown.slot);
  gm.ForceComputerGM = 0;
  ForgetKeptClub(shown.club);
  // The limits are set again from the rules as the league's file holds them,
  // whatever the forced review left in memory.
  league::LoadLeagueRules();
  // Called for the limits and counts it leaves in shared state after the reload; the returned
  // tally is not needed.
  CountRosterAgainstLimits(shown);
  return true;
}

std::string PlayerFullName(int slot, int p) {
  // Neither index is checked, so callers must pass a valid slot and place. The joining space is
  // added even when one name is empty.
  const records::PlayerRecord& rec = PlayerOf(slot, p);
  return platform::Trim(rec.Get(player::FirstName)) + " " + platform::Trim(rec.Get(player::LastName));
}

bool ToggleActive(int slot) {
  const int p = RosterForm().HighlightedPlayer;
  if (p < 1 || p > kRosterPlaces || !StatusSlot(slot)) {
    platform::ShowMessage("You must highlight a player!", "No player highlighted!");
    return false;
  }
  records::PlayerRecord& rec = PlayerOf(slot, p);
  const std::string name = PlayerFullName(slot, p);
  auto ask = [](const std::string& q) { return platform::AskYesNo(q, q, true); };
  // A manager's standing choice is overridden only after the stop box.
  auto askStop = [](const std::string& q) { return platform::AskYesNoIrreversible(q, q, true); };
  // A Yes to this or the next question writes nothing yet. The record changes only after the last
  // question, so a later No leaves the player as he was.
  if (rec.Get(player::AlwaysActiveIfAvailable) == 1 &&
      !askStop(name + " is set to always be active if available! Change this setting and continue?"))
    return false;
  if (rec.Get(player::OnlyInEmergency) == 1 &&
      !askStop(name + " is set to only be active in emergencies! Change this setting and continue?"))
    return false;
  const int side = SideOfSlot(slot);
  if (InGame() && side > 0 && InSideLineup(side, p)) {
    platform::ShowMessage(name + " is listed in the lineup!", name + " is listed in the lineup!");
    return false;
  }
  // Any nonzero value counts as inactive. The demotion limit and the availability question below
  // apply only to a player who is now active.
  const bool active = rec.Get(player::Inactive) == 0;
  if (active && !engine::MayBeInactivated(rec)) {
    const std::string text = name + " has already been demoted the league maximum of " +
                             std::to_string(league::League().rules.LeagueRules.Get(lr::Option)) + " times!";
    platform::ShowMessage(text, text);
    return false;
  }
  auto& loader = league::TeamLoader();
  if (active && loader.UnavailableToday[Z(slot)][Z(p)] == 1 && !ask(name + " is not available. Deactivate him anyway?"))
    return false;
  if (!ask((active ? "Deactivate " : "Activate ") + name + "?")) return false;
  if (active) {
    // The move clears the standing choice that would contradict it: always active on the way out,
    // emergencies only on the way in. Activation also lifts `OutOfGame`, but `UnavailableToday`
    // keeps its mark.
    engine::MakeInactive(slot, p);
    rec.Set(player::AlwaysActiveIfAvailable, std::uint8_t{0});
  } else {
    rec.Set(player::Inactive, std::uint8_t{0});
    rec.Set(player::OnlyInEmergency, std::uint8_t{0});
    loader.OutOfGame[Z(slot)][Z(p)] = 0;
  }
  // A game's summary of the club would still see him as he was.
  ForgetKeptClub(league::Game().SideTeamNumber[Z(slot)]);
  // Dropping the pick means a second press needs a new highlight and cannot move the same player
  // straight back.
  RosterForm().HighlightedPlayer = 0;
  return true;
}

}  // namespace halvar::rosters
