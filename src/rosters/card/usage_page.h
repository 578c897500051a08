// The card's "Manager" tab: the player's playing-time targets, roster
// availability, inactive periods and the preferences the computer manager
// follows for him, shown from his records, and the stores its controls make.
// Showing writes nothing but the out-of-range repairs; each store writes one
// field of the loaded player in memory, which reaches the files when the
// opener saves the club.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "rosters/card/card_source.h"

namespace halvar::rosters::card {

// --- switches and lists -----------------------------------------------------

enum class UsageFrame { Offensive, Defensive, Pitching };

struct UsageSwitch {
  UsageFrame frame;
  const char* caption;
  records::Byte field;
};
// The twenty-two switches, in the order the page sets them.
const std::vector<UsageSwitch>& UsageSwitches();

enum class UsageList {
  BatSpotVsLefty, BatSpotVsRighty,
  StarterPastLeading3, StarterPastLeading1, StarterPastTied, StarterPastTrailing,
  DontPitchUntil, DontPitchPast,
  PinchHitLeading3, PinchHitLeading1, PinchHitTied, PinchHitTrailing,
  PullStarter, PullStarterOpener, PullReliever,
};
inline constexpr int kUsageListCount = 15;

struct UsageListInfo {
  UsageList list;
  UsageFrame frame;
  std::string label;
  std::vector<std::string> items;  // the item index is the stored value
  std::string group = {};           // the heading above the first list of a group, "" for none
};
const std::vector<UsageListInfo>& UsageLists();

// --- the page ---------------------------------------------------------------

struct InactivePeriod {
  int startMonth = 0, startDay = 0, stopMonth = 0, stopDay = 0;  // 0 none
};

struct UsageView {
  std::string personalManager;  // "Babe Ruth Personal Manager"
  std::string battingCaption, pitchingCaption, inactiveCaption, availabilityCaption;
  std::string offensiveCaption, pitchingManagerCaption, defensiveCaption;
  std::string atBatsTarget, inningsTarget, gamesTarget, startsTarget;  // empty for none
  bool targetsShown = true;       // hidden with the real statistics
  bool availabilityEditable = true;  // false while a game is being played
  int fromMonth = 0, fromDay = 0, toMonth = 0, toDay = 0;  // 0 shows no selection
  bool active = false, alwaysActive = false, emergencyOnly = false;
  std::string demotions;  // "Inactive:2"
  std::array<InactivePeriod, 5> inactive{};
  // Rounded to 5, or "N/A"; none while a game is set up but not begun (the
  // box keeps its text).
  std::optional<std::string> permanentEpc;
  bool permanentEpcEnabled = true;
  bool permanentEpcRounded = false;  // the rounded count, which the box's change stores
  std::vector<bool> switches;  // by UsageSwitches()
  std::array<int, kUsageListCount> lists{};  // selected index by UsageList
};

// Brings the stored values the controls cannot show back into range, as the
// page does before it shows them. The only writes of showing the page.
void RepairUsageRanges(records::PlayerRecord& p, records::PlayerExtraRecord* extra);

UsageView BuildUsageView(const CardSource& s);

// --- stores -----------------------------------------------------------------

enum class UsageTarget { AtBats, Innings, Games, GamesStarted };
// A typed target by the leading-number rule: 0 to 999 (at bats, innings) or
// 255 (games), halves to even; false, nothing stored, when out of range.
bool StoreUsageTarget(records::PlayerRecord& p, UsageTarget target, const std::string& text);

void StoreUsageSwitch(records::PlayerRecord& p, std::size_t which, bool checked);
// `extra` may be null (team slot 4): the opener list then stores nothing.
void StoreUsageList(records::PlayerRecord& p, records::PlayerExtraRecord* extra, UsageList list, int index);

// "Active Roster": unchecking after the club's first game counts a demotion
// and clears "Always Active If Available".
void StoreActive(records::PlayerRecord& p, bool checked, bool clubHasPlayed);
void StoreAlwaysActive(records::PlayerRecord& p, bool checked);
void StoreEmergencyOnly(records::PlayerRecord& p, bool checked);

enum class DateList { FromMonth, FromDay, ToMonth, ToDay };
// The availability lists store index + 1.
void StoreAvailability(records::PlayerRecord& p, DateList list, int index);
// The inactive-period lists (period 1..5) store the index; "None" is 0.
void StoreInactive(records::PlayerRecord& p, int period, DateList list, int index);
void ClearInactiveDates(records::PlayerRecord& p);

// The permanent pitch count typed: 0 to 255, halves to even, and the day's
// and the game's count of the pitcher to the next multiple of 5. "N/A" and
// numbers out of range store nothing (false). A count above `countWhenShown`
// (his day's count as his card was shown) lifts his rest mark for the day.
bool StorePermanentEpc(int slot, int player, const std::string& text, int countWhenShown = std::numeric_limits<int>::max());

// "Generate Computer Usage": the default preferences (only for a player of
// `currentTeam`) and no permanent count, in a game as well.
void GenerateComputerUsage(int slot, int player, int currentTeam);

}  // namespace halvar::rosters::card
