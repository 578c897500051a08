// Milestone, panel statistic, position, pitch type, crowd sound, month and
// injury names, the fielding value weights and the free-agent team.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/setup.h"
#include "platform/display_random.h"
#include "records/team_record.h"

namespace halvar::league {

namespace {

// Writes texts to consecutive slots starting at first and leaves the other slots as they were, so
// a table longer than its list keeps its tail.
template <std::size_t N, std::size_t M>
void Fill(std::array<std::string, N>& table, std::size_t first, const std::array<std::string_view, M>& texts) {
  // Checks the number of texts alone. The caller must also see that first + M stays within N:
  // twelve months from slot 1 end at slot 12, the last of thirteen.
  static_assert(M <= N);
  for (std::size_t i = 0; i < M; ++i) table[first + i] = std::string(texts[i]);
}

// Several names stand at more than one kind ("knee" at 2, 4, 80 and 82).
constexpr std::pair<int, std::string_view> kInjuryNames[] = {
    {0, "shaken"},
    {1, "ankle"},
    {2, "knee"},
    {3, "hamstring"},
    {4, "knee"},
    {5, "wrist"},
    {6, "elbow"},
    {7, "stinger"},
    {8, "finger"},
    {9, "neck"},
    {10, "hand"},
    {11, "shoulder"},
    {12, "arm"},
    {13, "groin"},
    {14, "triceps"},
    {15, "thumb"},
    {16, "toe"},
    {17, "back"},
    {18, "foot"},
    {19, "leg"},
    {20, "undisclosed"},
    {21, "ribs"},
    {51, "intestinal"},
    {52, "eye"},
    {53, "stomach"},
    {54, "elbow"},
    {55, "jaw"},
    {56, "foot"},
    {57, "toe"},
    {58, "hip pointer"},
    {59, "calf"},
    {66, "blister"},
    {67, "head"},
    {80, "knee"},
    {81, "ankle"},
    {82, "knee"},
    {83, "wrist"},
    {84, "elbow"},
    {85, "neck"},
    {86, "hand"},
    {87, "shoulder"},
    {88, "hip"},
    {89, "back"},
    {90, "achilles"},
    {91, "ACL"},
    {92, "concussion"},
    {93, "dislocated elbow"},
    {94, "fractured fibula"},
    {95, "torn pectoral"},
    {96, "broken foot"},
    {97, "broken ankle"},
    {98, "back"},
    {99, "collarbone"},
    {100, "torn patellar tendon"},
    {101, "bruised lung"},
};

}  // namespace

// Assigns the listed kinds only. The gaps, 22 to 50, 60 to 65, 68 to 79 and 102 upward, are not
// touched, and InjuryKindName handles them when they have no name.
void LoadInjuryNames() {
  auto& names = League().names.InjuryNames;
  for (const auto& [kind, name] : kInjuryNames) names[static_cast<std::size_t>(kind)] = std::string(name);
}

// Looks the kind up in the table LoadInjuryNames fills, so that loader has to run first.
std::string InjuryKindName(int kind) {
  constexpr int kDrawnWithoutName = 60;
  const auto& names = League().names.InjuryNames;
  // Valid kinds are 0 to 150. The sign is tested before the cast, since a negative int would turn
  // into a huge index.
  if (kind < 0 || static_cast<std::size_t>(kind) >= names.size()) return {};
  // A copy, so the trimming below never alters the shared table.
  std::string name = names[static_cast<std::size_t>(kind)];
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  // Tested after the trimming, so an entry of blanks counts as no name. A name stored at 60 would
  // win over this text, and kind 61 without a name still gives "".
  if (name.empty() && kind == kDrawnWithoutName) return "undisclosed";
  return name;
}

// Builds a fresh array at each call and reads no league state, so it can be used before any table
// is loaded. The index is the position number: 1 to 9 are the fielding positions that the report
// layouts name.
std::array<std::string, 13> BuiltInPositionNames() {
  return {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
}

// Every table here is overwritten by assignment, so the loader can run again at any time. The
// setup load has to stay last because it uses the position names set on the way.
void LoadMilestoneNames() {
  NameTableState& names = League().names;
  names.FieldingValueWeights = {0.05, 0.05, 0.5, 0.1, -0.4, 0.5, 0.15, -0.4, 0.2, -0.3, 0.6, -0.2};
  LoadInjuryNames();

  // Milestones count from 0: these texts take slots 0 to 23 of 51.
  Fill(names.BatterMilestoneNames, 0,
       std::array<std::string_view, 24>{"200 Hits",        "250 Hits",        "30 Home Runs",    "40 Home Runs",
                                        "50 Home Runs",    "60 Home Runs",    "70 Home Runs",    "10 Triples",
                                        "20 Triples",      "40 Doubles",      "50 Doubles",      "60 Doubles",
                                        "70 Doubles",      "100 RBI",         "150 RBI",         "50 Stolen Bases",
                                        "60 Stolen Bases", "70 Stolen Bases", "80 Stolen Bases", "100 Runs",
                                        "100 Walks",       "20 HR + 20 SB",   "30 HR + 30 SB",   "40 HR + 40 SB"});
  Fill(names.PitcherMilestoneNames, 0,
       std::array<std::string_view, 10>{"200 Strikeouts", "300 Strikeouts", "400 Strikeouts", "15 Wins", "20 Wins",
                                        "25 Wins", "30 Wins", "30 Saves", "40 Saves", "50 Saves"});
  // The panel tables count from 1, so "G" is entry 1 and "OPS" entry 19; entry 0 is not written.
  Fill(names.BatterPanelStatNames, 1,
       std::array<std::string_view, 19>{"G", "PA", "AB", "H", "2B", "3B", "HR", "XB", "Rbi", "R", "BB", "K", "SB", "CS",
                                        "GIDP", "Avg", "Slug", "Ob", "OPS"});
  Fill(names.PitcherPanelStatNames, 1,
       std::array<std::string_view, 15>{"ERA", "W", "L", "SV", "IP", "H", "HR", "BB", "K", "AVG", "WHIP", "K/9", "W/9",
                                        "", ""});
  // Replaces all thirteen entries, including 0 to 9, which LoadRecordCategoryNames also sets.
  names.PositionNames = BuiltInPositionNames();
  // Entry 12 is the abbreviation, not a full name.
  Fill(names.PositionFullNames, 0,
       std::array<std::string_view, 13>{"", "Pitcher", "Catcher", "First Baseman", "Second Baseman", "Third Baseman",
                                        "Shortstop", "Left Fielder", "Center Fielder", "Right Fielder",
                                        "Designated Hitter", "Pinch Hitter", "PR"});
  // Counts from 0 and fills the table exactly, so an additional pitch type needs a larger array in
  // NameTableState.
  Fill(names.PitchTypeNames, 0,
       std::array<std::string_view, 11>{"fastball", "change", "curve", "knuckle", "screw", "slider", "spit", "cutter",
                                        "splitter", "sinker", "forkball"});
  // Entry 7 is only a place in this list. The assignment after it supplies the name and must stay
  // after this call, which would overwrite it.
  Fill(names.CrowdSoundNames, 0,
       std::array<std::string_view, 14>{"QVT Crowd Quiet 1", "QVT Crowd Quiet 2", "QVT Crowd Quiet 3",
                                        "QVT Crowd Quiet 4", "QVT Crowd Organ 1", "QVT Crowd Organ 2",
                                        "QVT Crowd Organ 3", "", "QVT Crowd Organ 5", "QVT Crowd PA 1",
                                        "QVT Crowd PA 2", "QVT Crowd PA 3", "QVT Crowd Rally Clap 1",
                                        "QVT Crowd Rally Clap 2"});
  // Drawn again at every call, so the organ clip varies between loads: a
  // sound's choice, from the display's own source, never the game's.
  names.CrowdSoundNames[7] = "QVT Crowd Organ " + std::to_string(platform::DisplayRandomNumber(2));
  // Starting at slot 1 makes the month number the index: entry 4 is "Apr".
  Fill(names.MonthNames, 1,
       std::array<std::string_view, 12>{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                        "Dec"});
  Fill(names.MonthFullNames, 1,
       std::array<std::string_view, 12>{"January", "February", "March", "April", "May", "June", "July", "August",
                                        "September", "October", "November", "December"});

  // The free-agent team; Set pads each text to its field's width.
  auto& freeAgents = League().teams.TeamTable[99];
  // Written through a reference into the team table. Only the city and the abbreviation change;
  // the rest of record 99 stays as it is.
  freeAgents.Set(records::team::City, "Free Agent");
  freeAgents.Set(records::team::Abbreviation, "FA");


  // Reads the setup record again (discarding unsaved changes in memory); that
  // load restores the report layouts, now with the position names, and saves it.
  LoadGameSetup();
}

}  // namespace halvar::league
