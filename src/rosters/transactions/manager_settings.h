// The manager settings window's core: the repairs made when a club's manager
// is shown, its lists' words, the pitcher settings carried to many players,
// the lineups against opposing pitchers, and "Set All Teams" and "Computer".
// Every change that writes is one commit.
#pragma once

#include "records/manager_record.h"

#include <array>
#include <string>
#include <vector>

namespace halvar::rosters {

inline constexpr int kOffenseItems = 20;
inline constexpr std::array<const char*, 7> kFrequencyWords = {"Never", "Rarely", "Sometimes", "Average",
                                                               "Often", "Very Often", "Very Often!"};
inline constexpr std::array<const char*, 7> kInningWords = {"Never", "9th Or later", "8th or later", "7th or later",
                                                            "6th or later", "5th or later", "4th or later"};
// Captions of OffenseList 1 to 20 (10 has none).
extern const std::array<const char*, kOffenseItems + 1> kOffenseCaptions;
bool OffenseUsesInnings(int item);

// The club's manager record (1 to 80) the window edits in memory; its Save writes it.
records::ManagerRecord& ClubManagerRecord(int team);
// The league rules let a computer general manager run a club.
bool ComputerGMAllowed();

// The repairs of a club's manager and lineup records when shown (memory).
void RepairManagerForShow(int team);
// Both "BBManager" records of the club, written in one commit.
bool SaveManagerRecords(int team);
// Both records read back from "BBManager" into the tables. False when unread.
bool ReadManagerRecords(int team);
// The slot holding the club's players: in a game the side it plays (0 when
// it plays neither), else slot 1 when the club is there (0 when not).
// Loads nothing.
int LoadedSlotOf(int team);
// The slot the settings act on: in a game the club's side, never loaded
// again; else slot 1, the club loaded there first when another is. 0 when
// neither can be had. In a game the players' changes stay in the side's
// records until the game is posted.
int SettingsSlot(int team);
// The club's next-lineup list items: saved lineups 1 to 5 (`vsRight` 6 to
// 10), each name and the count of the club's loaded players in it; with
// `countSlot` above 0, the count of that slot's own club's players instead.
std::vector<std::string> NextLineupItems(int team, bool vsRight, bool fixedNames = false, int countSlot = 0);

// The player usage preference chosen (0 real-life usage, 1 player quality)
// for the club (`SettingsSlot`). When it differs from the one the club was
// loaded with, "Reset depth charts?" and "Reset saved lineups?" are asked;
// what is answered Yes is rebuilt in the club's loaded players. The loaded
// value follows the choice whatever the answers, so going back asks again.
// True when something was rebuilt: the window's next save point writes it.
bool ChooseUsagePreference(int team, int preference);
// "Reset Depth and Lineups": after Yes, the three depth charts and the saved
// lineups rebuilt in memory. False on No.
bool ResetDepthAndLineups(int team);
// A save point of the window: both "BBManager" records of the club, or,
// outside a game and after a rebuild, the whole loaded club; one commit.
bool SaveManagerSettings(int team, bool playersRebuilt);

// The five global pitcher lists.
enum class PitcherList { PullStarter, PullReliever, PullWhenTired, StarterEpc, RelieverEpc };
std::vector<std::string> PitcherListItems(PitcherList list);
// The question a choice asks ("" for the first item, which means none).
std::string PitcherQuestion(PitcherList list, int item);
// The pitch count of an EPC item (2 on), 0 for "Clear Permanent Settings".
int EpcCount(PitcherList list, int item);
bool IsStarter(int games, int starts);
// Applies one choice to the club's pitchers (`SettingsSlot`) and, outside a
// game, saves the club: one commit. The number
// of players changed; -1 when the commit failed.
int ApplyPitcherSetting(int team, PitcherList list, int item);

// The opposing-pitcher grid: starters of the other clubs, in team order.
struct OpposingPitcherRow {
  int record = 0;
  std::string pitcher;  // "City-Name"
  std::string choice;   // the lineup's 15-character name and five blanks, or the dashes
};
std::vector<OpposingPitcherRow> OpposingPitcherRows(int team);
// Sets the lineup (0 to 10) against a pitcher in memory; "" or the refusal.
std::string ChooseLineupAgainst(int team, int record, int lineup);
void ClearLineupChoices(int team);

// "Set All Teams To Above Settings": the club's offence, defence, pace and era
// settings to every other active club, and the pitcher lists' choices (item
// per list, 0 none) to every pitcher of the player file and of the club
// loaded; one commit. False when it failed.
bool SetAllTeams(int team, const std::array<int, 5>& pitcherItems);
// "Computer ": generated settings and no lineup choices; one commit.
bool ComputerManager(int team);

}  // namespace halvar::rosters
