/*
 * Turns a player's stored usage preferences into the values a card page displays, and writes
 * changed controls back into his loaded record. Two tables, UsageSwitches and UsageLists, drive
 * both directions: their positions serve as indexes for BuildUsageView and for the store
 * functions. RepairUsageRanges belongs before BuildUsageView, because the view reads odd bytes as
 * they stand and treats them differently from field to field. The stores check their input and
 * leave the record alone when it is out of range. StorePermanentEpc also reaches beyond the
 * record, into the daily status arrays shared by the league.
 */
#include "rosters/card/usage_page.h"

#include <cmath>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/ratings/usage_preferences.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace lr = records::league_rules;
using records::PlayerRecord;

namespace {

// Periods are elements 1 to 5 of the record's arrays, while the view holds them at 0 to 4. The
// number must agree with the size of UsageView::inactive.
constexpr int kInactivePeriods = 5;
// The caps also keep the narrowing casts in the stores exact: 999 fits the 16-bit targets, 255 is
// the largest value of a byte.
constexpr int kMostTargetAtBats = 999, kMostTargetGames = 255, kMostPitchCount = 255;
constexpr int kEpcStep = 5;
// This is both the last index of RunItems and the ceiling RepairUsageRanges applies, so the two
// change together.
constexpr int kMostRuns = 10;
// The empty entry 0 makes the index equal to the inning or batting spot, so kOrdinals[3] is "3rd".
constexpr const char* kOrdinals[] = {"", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};

// The dashed row takes index 0, so index n means inning n. "Never" follows the ninth as index 10,
// which makes the list 11 items long with it and 10 without. Since the index is what gets stored,
// items can't be reordered without changing the meaning of saved records.
std::vector<std::string> InningItems(bool withNever) {
  std::vector<std::string> items{std::string(15, '-')};
  for (int i = 1; i <= 9; ++i) items.push_back(std::string(kOrdinals[i]) + " Inn");
  if (withNever) items.push_back("Never");
  return items;
}
std::vector<std::string> BatSpotItems() {
  std::vector<std::string> items{std::string(15, '-')};
  for (int i = 1; i <= 9; ++i) items.push_back(std::string("Bat ") + kOrdinals[i]);
  return items;
}
// Index n stands for n runs; "1 run" is written out for its singular, and the loop supplies 2 to
// 10.
std::vector<std::string> RunItems() {
  std::vector<std::string> items{std::string(53, '-'), "1 run"};
  for (int n = 2; n <= kMostRuns; ++n) items.push_back(std::to_string(n) + " runs");
  return items;
}
// Here the index is not the number of innings: "1 batter" is 1, "1 out" 2, "1 inn" 4 and "2 inn"
// 6. From three innings on, n innings sit at index n + 4, so "3 inn" is 7 and "9 inn" is 13, the
// last.
std::vector<std::string> OpenerItems() {
  std::vector<std::string> items{std::string(53, '-'), "1 batter", "1 out", "0-1 inn", "1 inn", "1-2 inn", "2 inn"};
  for (int n = 3; n <= 9; ++n) items.push_back(std::to_string(n) + " inn");
  return items;
}

// The byte a list stores into, or nothing for the opener (extra record).
struct ListField {
  // The same type describes a place in either record, so the field alone doesn't tell which record
  // it belongs to.
  records::At<std::uint8_t> field;
  // True when the field must be read from and written to the extra record. Using it on the player
  // record would touch an unrelated byte.
  bool extra = false;
};
// Joins each list to its stored byte. The array elements used here start at 1, so leading by 3+ is
// element 1 and trailing is element 4.
ListField FieldOf(UsageList list) {
  switch (list) {
    case UsageList::BatSpotVsLefty: return {pl::PreferredBattingSpot[1]};
    case UsageList::BatSpotVsRighty: return {pl::PreferredBattingSpot[2]};
    case UsageList::StarterPastLeading3: return {pl::StarterDontPitchPast[1]};
    case UsageList::StarterPastLeading1: return {pl::StarterDontPitchPast[2]};
    case UsageList::StarterPastTied: return {pl::StarterDontPitchPast[3]};
    case UsageList::StarterPastTrailing: return {pl::StarterDontPitchPast[4]};
    case UsageList::DontPitchUntil: return {pl::DontPitchUntil};
    case UsageList::DontPitchPast: return {pl::DontPitchPast};
    case UsageList::PinchHitLeading3: return {pl::PullForPinchHitterChoice[1]};
    case UsageList::PinchHitLeading1: return {pl::PullForPinchHitterChoice[2]};
    case UsageList::PinchHitTied: return {pl::PullForPinchHitterChoice[3]};
    case UsageList::PinchHitTrailing: return {pl::PullForPinchHitterChoice[4]};
    case UsageList::PullStarter: return {pl::PullStarterAfterRuns};
    case UsageList::PullStarterOpener: return {px::PullStarterOpener, true};
    case UsageList::PullReliever: return {pl::PullRelieverAfter};
  }
  // Reached only by a value that is none of the enumerators; a new list needs its own case, or it
  // would share the reliever's byte.
  return {pl::PullRelieverAfter};
}

// Looks the list up by its enum value, so the rows of UsageLists must stay in the order of the
// UsageList enumerators.
int ItemCount(UsageList list) { return static_cast<int>(UsageLists()[static_cast<std::size_t>(list)].items.size()); }

// A stored value past the list's items selects nothing.
int Shown(int value, UsageList list) { return value >= 0 && value < ItemCount(list) ? value : -1; }

// Leaves 0 and 1 alone and replaces anything larger with `setTo`, not with the nearest limit: with
// `setTo` 0, a stored 7 becomes 0.
bool Clamp01(PlayerRecord& p, records::Byte f, int setTo) {
  if (p.Get(f) <= 1) return false;
  p.Set(f, static_cast<std::uint8_t>(setTo));
  return true;
}

}  // namespace

// Built on the first call and shared from then on. A row's position is the `which` of
// StoreUsageSwitch and the index into UsageView::switches, so moving a row changes the field a
// control writes unless the page moves with it.
const std::vector<UsageSwitch>& UsageSwitches() {
  static const std::vector<UsageSwitch> kSwitches = {
      {UsageFrame::Pitching, "Limit Pitching Against LHB", pl::LimitVsLeftHitters},
      {UsageFrame::Pitching, "Limit Pitching Against RHB", pl::LimitVsRightHitters},
      {UsageFrame::Offensive, "Never Pull For Pinch Hitter", pl::NeverPullForPinchHitter},
      {UsageFrame::Pitching, "Don't Pitch As Starter", pl::DontPitchAsStarter},
      {UsageFrame::Pitching, "Don't Pitch In Relief", pl::DontPitchInRelief},
      {UsageFrame::Offensive, "Never Hit Vs Lefty", pl::NeverHitVsLefty},
      {UsageFrame::Offensive, "Never Hit Vs Righty", pl::NeverHitVsRighty},
      {UsageFrame::Defensive, "Pull For Late Inning Defensive Sub", pl::PullForLateInningDefence},
      {UsageFrame::Defensive, "Use As Late Inning Defensive Sub", pl::UseAsLateInningDefence},
      {UsageFrame::Defensive, "Don't Use As Late Inning Defensive Sub", pl::NotLateInningDefence},
      {UsageFrame::Pitching, "Pitch One Batter Maximum", pl::OneBatterMax},
      {UsageFrame::Pitching, "Pitch One Inning Maximum", pl::OneInningMax},
      {UsageFrame::Pitching, "Pitch Only In Blowout Games", pl::PitchOnlyInBlowouts},
      {UsageFrame::Pitching, "Don't Pitch In Blowout Games", pl::DontPitchInBlowouts},
      {UsageFrame::Pitching, "Don't Pitch When Behind", pl::DontPitchWhenBehind},
      {UsageFrame::Pitching, "Don't Pitch When Leading", pl::DontPitchWhenLeading},
      {UsageFrame::Offensive, "Never Pull For Pinch Runners", pl::NeverPullForPinchRunner},
      {UsageFrame::Offensive, "Pull For Pinch Runners", pl::PullForPinchRunner},
      {UsageFrame::Offensive, "Use As Pinch Runner", pl::UseAsPinchRunner},
      {UsageFrame::Defensive, "Don't Pull For Late Inning Defensive Sub", pl::DontPullForLateInningDefence},
      {UsageFrame::Pitching, "Always Pull For Closer", pl::PullForCloser},
      {UsageFrame::Pitching, "Always Pull When Tired", pl::PullWhenTired},
  };
  return kSwitches;
}

// One row for each UsageList enumerator, in the same order, because ItemCount finds a row by enum
// value. A new list therefore needs the enumerator, a row at the matching place, a case in FieldOf
// and a larger kUsageListCount.
const std::vector<UsageListInfo>& UsageLists() {
  static const std::vector<UsageListInfo> kLists = {
      {UsageList::BatSpotVsLefty, UsageFrame::Offensive, "vs Lefty", BatSpotItems(), "Preferred Batting Positions"},
      {UsageList::BatSpotVsRighty, UsageFrame::Offensive, "vs Righty", BatSpotItems()},
      {UsageList::StarterPastLeading3, UsageFrame::Pitching, "When Leading By 3+", InningItems(false), "Starter Preferences - Don't Pitch Past"},
      {UsageList::StarterPastLeading1, UsageFrame::Pitching, "When Leading By 1-2", InningItems(false)},
      {UsageList::StarterPastTied, UsageFrame::Pitching, "When Tied", InningItems(false)},
      {UsageList::StarterPastTrailing, UsageFrame::Pitching, "WhenTrailing", InningItems(false)},
      {UsageList::DontPitchUntil, UsageFrame::Pitching, "Until", InningItems(true), "Relief Preferences - Don't Pitch"},
      {UsageList::DontPitchPast, UsageFrame::Pitching, "Past", InningItems(true)},
      {UsageList::PinchHitLeading3, UsageFrame::Pitching, "Leading By 3+", InningItems(true), "Pinch Hit For When"},
      {UsageList::PinchHitLeading1, UsageFrame::Pitching, "Leading By 1-2", InningItems(true)},
      {UsageList::PinchHitTied, UsageFrame::Pitching, "Tied", InningItems(true)},
      {UsageList::PinchHitTrailing, UsageFrame::Pitching, "Trailing", InningItems(true)},
      {UsageList::PullStarter, UsageFrame::Pitching, "Pull Starter After", RunItems()},
      {UsageList::PullStarterOpener, UsageFrame::Pitching, "or", OpenerItems()},
      {UsageList::PullReliever, UsageFrame::Pitching, "Pull Reliever After Allowing", RunItems()},
  };
  return kLists;
}

void RepairUsageRanges(PlayerRecord& p, records::PlayerExtraRecord* extra) {
  Clamp01(p, pl::OnlyInEmergency, 0);
  Clamp01(p, pl::AlwaysActiveIfAvailable, 0);
  // Too large a figure drops to the highest the list offers, so 14 becomes 10 runs; the opener
  // below goes back to its dashed row instead.
  if (p.Get(pl::PullStarterAfterRuns) > kMostRuns) p.Set(pl::PullStarterAfterRuns, static_cast<std::uint8_t>(kMostRuns));
  // The list has 14 items, so 13 is kept and 14 is reset to 0. Without an extra record there is
  // nothing to repair.
  if (extra && extra->Get(px::PullStarterOpener) >= ItemCount(UsageList::PullStarterOpener)) extra->Set(px::PullStarterOpener, 0);
  for (std::size_t i = 1; i <= kInactivePeriods; ++i) {
    const int stop = p.Get(pl::InactiveStopMonth, i);
    // The stop month decides whether a period exists. With 0 or a month past 12 the whole period
    // is emptied, even if its start date is filled in.
    if (stop == 0 || stop > 12) {
      // A period that is already all zeros is skipped, so it causes no writes.
      if (stop != 0 || p.Get(pl::InactiveStartMonth, i) != 0 || p.Get(pl::InactiveStopDay, i) != 0 ||
          p.Get(pl::InactiveStartDay, i) != 0) {
        p.Set(pl::InactiveStopMonth[i], 0);
        p.Set(pl::InactiveStartMonth[i], 0);
        p.Set(pl::InactiveStopDay[i], 0);
        p.Set(pl::InactiveStartDay[i], 0);
      }
    }
  }
  Clamp01(p, pl::DontPitchWhenBehind, 0);
  Clamp01(p, pl::DontPitchWhenLeading, 0);
  Clamp01(p, pl::DontPullForLateInningDefence, 0);
  // The one flag here that falls back to 1: an odd value such as 5 turns into a checked switch.
  Clamp01(p, pl::PullWhenTired, 1);
  for (std::size_t e = 3; e <= 4; ++e)
    if (p.Get(pl::StarterDontPitchPast, e) > 9) p.Set(pl::StarterDontPitchPast[e], 0);
}

UsageView BuildUsageView(const CardSource& s) {
  // The record is read for the captions even when no player is chosen, so it must not be null.
  const auto& p = *s.record;
  const auto& rules = league::League().rules.LeagueRules;
  UsageView v;
  const std::string last = platform::Trim(p.Get(pl::LastName));
  v.personalManager = platform::RTrim(p.Get(pl::FirstName)) + " " + platform::RTrim(p.Get(pl::LastName)) + " Personal Manager";
  v.battingCaption = last + " Batting";
  v.pitchingCaption = last + " Pitching";
  v.inactiveCaption = last + " Additional Inactive Periods";
  v.availabilityCaption = last + " Availability";
  v.offensiveCaption = last + " Offensive Manager";
  v.pitchingManagerCaption = last + " Pitching Manager";
  v.defensiveCaption = last + " Defensive Manager";
  v.targetsShown = !s.hideRealStats;
  v.availabilityEditable = !s.gameInProgress;
  // Both are sized and filled before the early return, so the page can index them with no player
  // too. The lists start at -1, no selection, since 0 would select the dashed row.
  v.switches.assign(UsageSwitches().size(), false);
  v.lists.fill(-1);
  if (s.player == 0) return v;

  if (p.Get(pl::Demotions) != 0) v.demotions = "Inactive:" + std::to_string(p.Get(pl::Demotions));
  // Zero and negative targets come out as empty text.
  auto target = [](std::int64_t value) { return value > 0 ? std::to_string(value) : std::string(); };
  v.atBatsTarget = target(p.Get(pl::AtBatsTarget));
  v.inningsTarget = target(p.Get(pl::InningsTarget));
  v.gamesTarget = target(p.Get(pl::GamesTarget));
  v.startsTarget = target(p.Get(pl::GamesStartedTarget));
  v.fromMonth = p.Get(pl::AvailableFromMonth);
  v.fromDay = p.Get(pl::AvailableFromDay);
  v.toMonth = p.Get(pl::AvailableToMonth);
  v.toDay = p.Get(pl::AvailableToDay);
  v.active = p.Get(pl::Inactive) == 0;
  v.alwaysActive = p.Get(pl::AlwaysActiveIfAvailable) != 0;
  v.emergencyOnly = p.Get(pl::OnlyInEmergency) != 0;
  for (std::size_t i = 1; i <= kInactivePeriods; ++i) {
    auto& period = v.inactive[i - 1];
    const int stop = p.Get(pl::InactiveStopMonth, i);
    if (stop == 0 || stop > 12) continue;  // an empty period shows "None"
    period = {p.Get(pl::InactiveStartMonth, i), p.Get(pl::InactiveStartDay, i), stop, p.Get(pl::InactiveStopDay, i)};
  }
  // "N/A" while a game is underway or the rule keeps the count fixed; outside
  // a game the count rounded to 5 replaces it, still shut by the rule.
  const bool underway = s.gameInProgress && engine::TheGame().GameUnderway;
  const bool editable = rules.Get(lr::EditEPC) != 0;
  v.permanentEpcEnabled = !underway && editable;
  if (underway || !editable) v.permanentEpc = "N/A";
  if (!s.gameInProgress) {
    const int count = p.Get(pl::PermanentPitchCount);
    // Rounds to the nearest 5: 92 / 5.0 + 0.5 is 18.9, floored to 18, giving 90, while 93 gives
    // 19.1 and so 95. The stored count itself is not changed.
    v.permanentEpc = std::to_string(static_cast<int>(std::floor(count / 5.0 + 0.5)) * kEpcStep);
    v.permanentEpcRounded = true;
  }
  // Only an exact 1 counts as checked, whereas the always-active and emergency flags above accept
  // any nonzero value.
  for (std::size_t k = 0; k < UsageSwitches().size(); ++k) v.switches[k] = p.Get(UsageSwitches()[k].field) == 1;
  for (const auto& info : UsageLists()) {
    const ListField f = FieldOf(info.list);
    // Stays -1 when the opener's extra record is absent, and Shown passes that on as no selection.
    int value = -1;
    if (!f.extra) value = p.Get(f.field);
    else if (s.extra) value = s.extra->Get(f.field);
    v.lists[static_cast<std::size_t>(info.list)] = Shown(value, info.list);
  }
  return v;
}

bool StoreUsageTarget(PlayerRecord& p, UsageTarget target, const std::string& text) {
  const double value = platform::Val(text);
  const int most = target == UsageTarget::AtBats || target == UsageTarget::Innings ? kMostTargetAtBats : kMostTargetGames;
  // The limit is tested before rounding, so 999.4 is refused although it would round to 999.
  // Written as a negated test, it also turns away a value that is not a number.
  if (!(value >= 0 && value <= most)) return false;
  // Halves go to the even neighbour: 2.5 stores 2 and 3.5 stores 4.
  const auto whole = static_cast<int>(platform::RoundHalfEven(value));
  switch (target) {
    case UsageTarget::AtBats: p.Set(pl::AtBatsTarget, static_cast<std::int16_t>(whole)); break;
    case UsageTarget::Innings: p.Set(pl::InningsTarget, static_cast<std::int16_t>(whole)); break;
    case UsageTarget::Games: p.Set(pl::GamesTarget, static_cast<std::uint8_t>(whole)); break;
    case UsageTarget::GamesStarted: p.Set(pl::GamesStartedTarget, static_cast<std::uint8_t>(whole)); break;
  }
  return true;
}

void StoreUsageSwitch(PlayerRecord& p, std::size_t which, bool checked) {
  if (which >= UsageSwitches().size()) return;
  p.Set(UsageSwitches()[which].field, static_cast<std::uint8_t>(checked ? 1 : 0));
}

void StoreUsageList(PlayerRecord& p, records::PlayerExtraRecord* extra, UsageList list, int index) {
  // An index of -1, which the view uses for a stored value the list can't show, is refused, so
  // handing it back keeps the stored byte.
  if (index < 0 || index >= ItemCount(list)) return;
  const ListField f = FieldOf(list);
  if (f.extra) {
    if (extra) extra->Set(f.field, static_cast<std::uint8_t>(index));
  } else {
    p.Set(f.field, static_cast<std::uint8_t>(index));
  }
}

// Checking the box only clears the inactive mark; the demotion count stays and the always-active
// flag isn't brought back. Each unchecked call after the club has played counts one more demotion,
// with no look at whether he was inactive already, so call it only on a real change.
void StoreActive(PlayerRecord& p, bool checked, bool clubHasPlayed) {
  if (checked) {
    p.Set(pl::Inactive, 0);
    return;
  }
  p.Set(pl::Inactive, 1);
  // The test for 255 keeps the byte from wrapping round to 0.
  if (clubHasPlayed && p.Get(pl::Demotions) < 255) p.Set(pl::Demotions, static_cast<std::uint8_t>(p.Get(pl::Demotions) + 1));
  // Cleared whether or not the club has played, as an inactive player can't also be marked always
  // active.
  p.Set(pl::AlwaysActiveIfAvailable, 0);
}
void StoreAlwaysActive(PlayerRecord& p, bool checked) { p.Set(pl::AlwaysActiveIfAvailable, static_cast<std::uint8_t>(checked)); }
void StoreEmergencyOnly(PlayerRecord& p, bool checked) { p.Set(pl::OnlyInEmergency, static_cast<std::uint8_t>(checked)); }

// These lists have no "None" row: index 0 is January or the 1st, and index 11 stores month 12. A
// date can't be set back to 0 here. Days are held to 31 whatever the month.
void StoreAvailability(PlayerRecord& p, DateList list, int index) {
  const int most = list == DateList::FromMonth || list == DateList::ToMonth ? 12 : 31;
  if (index < 0 || index >= most) return;
  const auto value = static_cast<std::uint8_t>(index + 1);
  switch (list) {
    case DateList::FromMonth: p.Set(pl::AvailableFromMonth, value); break;
    case DateList::FromDay: p.Set(pl::AvailableFromDay, value); break;
    case DateList::ToMonth: p.Set(pl::AvailableToMonth, value); break;
    case DateList::ToDay: p.Set(pl::AvailableToDay, value); break;
  }
}

// Row 0 is "None", so the index is stored as it is and the upper limit itself is allowed, 12 for
// months and 31 for days. While the stop month is still 0 the view shows the period as empty, and
// the next RepairUsageRanges wipes a start date entered alone.
void StoreInactive(PlayerRecord& p, int period, DateList list, int index) {
  const int most = list == DateList::FromMonth || list == DateList::ToMonth ? 12 : 31;
  if (period < 1 || period > kInactivePeriods || index < 0 || index > most) return;
  const auto i = static_cast<std::size_t>(period);
  const auto value = static_cast<std::uint8_t>(index);
  switch (list) {
    case DateList::FromMonth: p.Set(pl::InactiveStartMonth[i], value); break;
    case DateList::FromDay: p.Set(pl::InactiveStartDay[i], value); break;
    case DateList::ToMonth: p.Set(pl::InactiveStopMonth[i], value); break;
    case DateList::ToDay: p.Set(pl::InactiveStopDay[i], value); break;
  }
}

void ClearInactiveDates(PlayerRecord& p) {
  for (std::size_t i = 1; i <= kInactivePeriods; ++i) {
    p.Set(pl::InactiveStartMonth[i], 0);
    p.Set(pl::InactiveStopMonth[i], 0);
    p.Set(pl::InactiveStartDay[i], 0);
    p.Set(pl::InactiveStopDay[i], 0);
  }
}

bool StorePermanentEpc(int slot, int player, const std::string& text, int countWhenShown) {
  // The placeholder is caught before the text is read as a number, so leaving it in the box
  // doesn't overwrite the count.
  if (platform::Trim(text) == "N/A") return false;
  const double value = platform::Val(text);
  if (!(value >= 0 && value <= kMostPitchCount)) return false;
  auto& p = league::TeamLoader().GamePlayers.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(player));
  const int count = static_cast<int>(platform::RoundHalfEven(value));
  p.Set(pl::PermanentPitchCount, static_cast<std::uint8_t>(count));
  // The daily arrays have their own bounds. A player outside them still gets his permanent count,
  // but no daily figures.
  if (slot >= 0 && slot < league::kExtraSlots && player >= 0 && player < league::kStatusPlaces) {
    // Rounds up, unlike the view: 91 / 5.0 + 0.99 is 19.19, giving 95, while 90 gives 18.99 and
    // stays 90, and 0 stays 0. The record keeps the typed 91, which the view would show as 90.
    const int epc = static_cast<int>(std::floor(count / 5.0 + 0.99)) * kEpcStep;
    auto& daily = league::DailyStatus();
    daily.PermanentEPC[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)] = epc;
    daily.GameEPC[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)] = epc;
    // The count is now one that was entered, so the estimate mark is taken off.
    daily.EpcEstimated[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)] = 0;
    // Compares the rounded-up count, so typing 91 against a shown 92 still lifts the mark, because
    // 95 is above 92. With the default argument the test can't succeed and the mark stays.
    if (epc > countWhenShown) daily.EmergencyOnly[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)] = 0;
  }
  return true;
}

void GenerateComputerUsage(int slot, int player, int currentTeam) {
  auto& p = league::TeamLoader().GamePlayers.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(player));
  // A player of another club than the one in hand keeps his preferences.
  league::SetDefaultPlayerUsagePreferences(currentTeam, slot, player);
  // Runs after the defaults and without testing the club, so a player of another club loses his
  // permanent count as well.
  p.Set(pl::PermanentPitchCount, 0);
}

}  // namespace halvar::rosters::card
