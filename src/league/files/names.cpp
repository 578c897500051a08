// The statistic category names (long name and column abbreviation) and the
// record-book category names, built from texts held in the program.
#include <array>
#include <string>
#include <string_view>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/setup.h"

namespace halvar::league {

namespace {

// One statistic with a fixed number. The number is used directly as the index into
// StatCategoryNames and StatNames, so changing it moves the statistic to another slot, while the
// order of rows in a table has no effect.
struct StatEntry {
  int number;
  std::string_view name;
  std::string_view abbreviation;
};

// One record-book category. These numbers index RecordCategoryNames and are separate from the
// statistic numbers: 406 is "Strikeouts" here but "Catcher Stolen Bases" among the statistics.
struct RecordEntry {
  int number;
  std::string_view name;
};

// Numbers 1 to 29 are filled without a gap; the batting splits begin at 30, so a further entry
// here would collide with PutBattingSplits.
constexpr StatEntry kBattingStats[] = {
    {1, "Games Played", "G"},
    {2, "At Bats", "AB"},
    {3, "Hits", "H"},
    {4, "Doubles", "2B"},
    {5, "Triples", "3B"},
    {6, "Home Runs", "HR"},
    {7, "Runs", "R"},
    {8, "Runs Batted In", "RBI"},
    {9, "Base On Balls", "BB"},
    {10, "Strikeouts", "K"},
    {11, "Hit By Pitch", "Hbp"},
    {12, "Intentional Walks", "IB"},
    {13, "Stolen Bases", "SB"},
    {14, "Caught Stealing", "CS"},
    {15, "Batting Average", "Avg"},
    {16, "On Base Pct", "OB"},
    {17, "Slugging Pct", "Slg"},
    {18, "Stolen Base Pct", "SB%"},
    {19, "Sacrifice Hits", "SH"},
    {20, "Sacrifice Flies", "SF"},
    {21, "Grand Slams", "Slam"},
    {22, "Total Bases", "TB"},
    {23, "Ground Into Double Play", "DP"},
    {24, "Isolated Power", "Iso"},
    {25, "Total Average", "TA"},
    {26, "Runs Created", "RC"},
    {27, "Runs Created/27 Outs", "RC27"},
    {28, "Home Run%", "HR%"},
    {29, "Plate Appearances", "PA"},
};

// Abbreviations repeat within this table: "AB" stands for 133, 138 and 143, and "OPS" for 130 to
// 132. Only the number or the long name tells such statistics apart.
constexpr StatEntry kSituationStats[] = {
    {121, "Steals Of 2nd", "SB2"},
    {122, "Caught Stealing 2nd", "CS2"},
    {123, "Steals Of 2nd Pct", "SB2%"},
    {124, "Steals Of 3rd", "SB3"},
    {125, "Caught Stealing 3rd", "CS3"},
    {126, "Steals Of 3rd Pct", "SB3%"},
    {127, "Steals Of Home", "SBH"},
    {128, "Caught Stealing Home", "CSH"},
    {129, "Steals Of Home Pct", "SBH%"},
    {130, "On Base + Slug", "OPS"},
    {131, "On Base + Slug vs L", "OPS"},
    {132, "On Base + Slug vs R", "OPS"},
    {133, "At Bats with RISP", "AB"},
    {134, "Hits with RISP", "H"},
    {135, "Home Runs with RISP", "HR"},
    {136, "Runs Batted In with RISP", "RBI"},
    {137, "Batting Average with RISP", "Avg"},
    {138, "At Bats with RISP - 2 Out", "AB"},
    {139, "Hits with RISP - 2 Out", "H"},
    {140, "Home Runs with RISP - 2 Out", "HR"},
    {141, "Runs Batted In with RISP - 2 Out", "RBI"},
    {142, "Batting Average with RISP - 2 Out", "Avg"},
    {143, "At Bats with Bases Loaded", "AB"},
    {144, "Hits with Bases Loaded", "H"},
    {145, "Home Runs with Bases Loaded", "HR"},
    {146, "Runs Batted In with Bases Loaded", "RBI"},
    {147, "Batting Average with Bases Loaded", "Avg"},
};

// Number 165 has no entry, so nothing here writes that slot. The table ends at 180 because
// PutPitchingSplits starts its first block at 181.
constexpr StatEntry kPitchingStats[] = {
    {151, "Games Pitched", "G"},
    {152, "Games Started", "GS"},
    {153, "Games Finished", "GF"},
    {154, "Innings Pitched", "IP"},
    {155, "Wins", "W"},
    {156, "Losses", "L"},
    {157, "Saves", "Sv"},
    {158, "Shutouts", "Sho"},
    {159, "Complete Games", "CG"},
    {160, "Save Opportunities", "Opp"},
    {161, "Earned Run Average", "ERA"},
    {162, "Winning Pct", "Pct"},
    {163, "Runs Allowed", "R"},
    {164, "Earned Runs", "ER"},
    {166, "Wild Pitches", "WP"},
    {167, "Balks", "Bk"},
    {168, "Hits/9 Innings", "H/9"},
    {169, "Strikeouts/9 Innings", "K/9"},
    {170, "Walks/9 Innings", "W/9"},
    {171, "Walks + Hits/9 Innings", "Whip"},
    {172, "Batters Faced", "BF"},
    {173, "Sacrifice Hits Allowed", "SH"},
    {174, "Sacrifice Flies Allowed", "SF"},
    {175, "Hit By Pitch Allowed", "HP"},
    {176, "Quality Starts", "Qua"},
    {177, "Blown Saves", "Blw"},
    {178, "Save%", "Sv%"},
    {179, "Holds", "Hld"},
    {180, "Intentional Walks Allowed", "IB"},
};

// The numbers are sparse, and the gap from 413 to 429 is partly taken: PutFielding writes the
// range ratings to 421 to 429. A new entry must avoid those, and also the real and replay pairs
// that start at 700.
constexpr StatEntry kOtherStats[] = {
    {406, "Catcher Stolen Bases", "cSB"},
    {407, "Catcher Caught Stealing", "cCS"},
    {408, "Catcher Stolen Base Pct", "cSB%"},
    {409, "Pitcher Stolen Bases", "pSB"},
    {410, "Pitcher Caught Stealing", "pCS"},
    {411, "Pitcher Stolen Base Pct", "pSB%"},
    {412, "Passed Balls", "PB"},
    {430, "Catcher Arm", "Arm-C"},
    {431, "Outfield Arm", "Arm-OF"},
    {432, "Double Play Pivot", "Pivot"},
    {433, "Passed Ball Rate", "PB Rate"},
    {450, "Base Running", "BR"},
    {451, "Bunt Rating - Sac", "Bunt-S"},
    {452, "Bunt Rating - Hit", "Bunt-H"},
    {453, "Clutch Hitting", "CH"},
    {463, "Inherited Runners", "Ir"},
    {464, "Inherited Runners Scored", "Irs"},
    {465, "Inherited Runners Scored%", "Ir%"},
    {470, "Catcher SB", "SB"},
    {471, "Catcher CS", "CS"},
    {472, "Catcher SB%", "SB%"},
    {473, "Catcher Pickoffs", "PO"},
    {480, "Pitcher SB", "SB"},
    {481, "Pitcher CS", "CS"},
    {482, "Pitcher SB%", "SB%"},
    {483, "Pitcher Pickoffs", "PO"},
    {490, "Pitcher Run Support", "R/G"},
    {500, "Pitches", "Ct"},
    {501, "Strike%", "S%"},
    {502, "Pitches/G", "/G"},
    {503, "Pitches/IP", "/IP"},
    {550, "Current Hit Streak", "HS"},
    {551, "Long Hit Streak", "LS"},
    {561, "Earned Run Average+", "ERA+"},
    {570, "Batting Average+", "Avg+"},
    {571, "On Base+", "OB+"},
    {572, "Slugging+", "Slug+"},
    {573, "On Base + Slugging+", "OPS+"},
    {601, "Durability", "Dur"},
    {610, "Batter Type", "Type"},
    {611, "SB Jump", "Jump"},
    {612, "Hit and Run", "H+R"},
    {613, "Power vs Lefty", "PowL"},
    {614, "Power vs Righty", "PowR"},
    {620, "Pitcher Type", "Type"},
    {621, "Specialty Pitch", "Specialty"},
    {622, "Fastball Speed", "Fast"},
    {623, "Hold Runners Rate", "Hold-Rate"},
    {624, "Clutch Pitching", "Clutch"},
    {625, "Starter Rating", "Starter"},
    {626, "Relief Rating", "Relief"},
    {627, "Closer Rating", "Closer"},
    {650, "Pitcher Win Streak", "PWS"},
    {651, "Pitcher Loss Streak", "PLS"},
};

// Counting records use 1 to 30 and rates use 40 to 52, with gaps between. The team table repeats
// the overall counts, 1 to 16, at 400 higher and the rates at 300 higher.
constexpr RecordEntry kPlayerBattingRecords[] = {
    {1, "At Bats"},
    {2, "Hits"},
    {3, "Runs"},
    {4, "Runs Batted In"},
    {5, "Base On Balls"},
    {6, "Strikeouts"},
    {7, "Doubles"},
    {8, "Triples"},
    {9, "Home Runs"},
    {10, "Stolen Bases"},
    {11, "Caught Stealing"},
    {12, "Hit Streak"},
    {13, "Grand Slams"},
    {14, "Sacrifice Hits"},
    {15, "Sacrifice Flies"},
    {16, "Intentional BB"},
    {17, "At Bats vs LHP"},
    {18, "Hits vs LHP"},
    {19, "Base On Balls vs LHP"},
    {20, "Strikeouts vs LHP"},
    {21, "Doubles vs LHP"},
    {22, "Triples vs LHP"},
    {23, "Home Runs vs LHP"},
    {24, "At Bats vs RHP"},
    {25, "Hits vs RHP"},
    {26, "Base On Balls vs RHP"},
    {27, "Strikeouts vs RHP"},
    {28, "Doubles vs RHP"},
    {29, "Triples vs RHP"},
    {30, "Home Runs vs RHP"},
    {40, "Batting Average"},
    {41, "On Base Percentage"},
    {42, "Slugging Percentage"},
    {45, "Batting Average vs LHP"},
    {46, "On Base Percentage vs LHP"},
    {47, "Slugging Percentage vs LHP"},
    {50, "Batting Average vs RHP"},
    {51, "On Base Percentage vs RHP"},
    {52, "Slugging Percentage vs RHP"},
};

// "Triples vs LHB" stands at 110, not 119, in the left-handed batter block.
constexpr RecordEntry kPlayerPitchingRecords[] = {
    {100, "ERA"},
    {101, "Batters Faced"},
    {102, "Hits Allowed"},
    {103, "Runs Allowed"},
    {105, "Base On Balls Allowed"},
    {106, "Strikeouts Allowed"},
    {107, "Doubles Allowed"},
    {108, "Triples Allowed"},
    {109, "Home Runs Allowed"},
    {110, "Triples vs LHB"},
    {111, "Sacrifice Hits Allowed"},
    {112, "Sacrifice Flies Allowed"},
    {114, "At Bats vs LHB"},
    {115, "Hits vs LHB"},
    {116, "Base On Balls vs LHB"},
    {117, "Strikeouts vs LHB"},
    {118, "Doubles vs LHB"},
    {120, "Home Runs vs LHB"},
    {121, "At Bats vs RHB"},
    {122, "Hits vs RHB"},
    {123, "Base On Balls vs RHB"},
    {124, "Strikeouts vs RHB"},
    {125, "Doubles vs RHB"},
    {126, "Triples vs RHB"},
    {127, "Home Runs vs RHB"},
    {128, "Wild Pitches"},
};

// Team numbers mostly mirror the player ones: hits are 2 for a player and 402 for a team, batting
// average 40 and 340, ERA 100 and 500. The match is not complete, since 110 is "Triples vs LHB"
// while 510 is "Grand Slam", so a team number cannot always be derived by adding an offset.
constexpr RecordEntry kTeamRecords[] = {
    {301, "Wins"},
    {302, "Losses"},
    {303, "Winning Streak"},
    {304, "Losing Streak"},
    {305, "Home Wins"},
    {306, "Home Losses"},
    {307, "Road Wins"},
    {308, "Road Losses"},
    {340, "Batting Average"},
    {341, "On Base Percentage"},
    {342, "Slugging Percentage"},
    {345, "Batting Average vs LHP"},
    {346, "On Base Percentage vs LHP"},
    {347, "Slugging Percentage vs LHP"},
    {350, "Batting Average vs RHP"},
    {351, "On Base Percentage vs RHP"},
    {352, "Slugging Percentage vs RHP"},
    {401, "At Bats"},
    {402, "Hits"},
    {403, "Runs"},
    {404, "Runs Batted In"},
    {405, "Base On Balls"},
    {406, "Strikeouts"},
    {407, "Doubles"},
    {408, "Triples"},
    {409, "Home Runs"},
    {410, "Stolen Bases"},
    {411, "Caught Stealing"},
    {412, "Hit Streak"},
    {413, "Grand Slams"},
    {414, "Sacrifice Hits"},
    {415, "Sacrifice Flies"},
    {416, "Intentional BB"},
    {500, "ERA"},
    {501, "Batters Faced"},
    {502, "Hits Allowed"},
    {503, "Runs Allowed"},
    {505, "Base On Balls Allowed"},
    {506, "Strikeouts Allowed"},
    {507, "Doubles Allowed"},
    {508, "Triples Allowed"},
    {509, "Home Runs Allowed"},
    {510, "Grand Slam"},
    {511, "Sacrifice Hits Allowed"},
    {512, "Sacrifice Flies Allowed"},
    {590, "Errors"},
    {591, "Assists"},
    {592, "Putouts"},
    {593, "Great Plays"},
    {594, "Double Plays"},
    {595, "Outfield Assists"},
};

// Copies a table into both statistic arrays. The element type of the table selects between this
// overload and the one for records, and N is deduced, so adding a row needs no change here. Slots
// whose number is not in the table keep what they held.
template <std::size_t N>
void Put(NameTableState& names, const StatEntry (&entries)[N]) {
  for (const auto& e : entries) {
    names.StatCategoryNames[static_cast<std::size_t>(e.number)] = std::string(e.name);
    names.StatNames[static_cast<std::size_t>(e.number)] = std::string(e.abbreviation);
  }
}

// Records have no abbreviation, so just RecordCategoryNames is written and StatNames is left
// alone.
template <std::size_t N>
void Put(NameTableState& names, const RecordEntry (&entries)[N]) {
  for (const auto& e : entries) names.RecordCategoryNames[static_cast<std::size_t>(e.number)] = std::string(e.name);
}

// Writes the long name and abbreviation of one statistic together, for names that are assembled at
// run time. Both strings are taken by value and moved into place. The highest number written to
// these arrays in this code is 776, so they must reach at least that far.
void SetStat(NameTableState& names, int number, std::string name, std::string abbreviation) {
  names.StatCategoryNames[static_cast<std::size_t>(number)] = std::move(name);
  names.StatNames[static_cast<std::size_t>(number)] = std::move(abbreviation);
}

// Blocks of fifteen numbers, twelve named: prefix + block word, with the abbreviation.
void PutBlocks(NameTableState& names, const std::array<int, 6>& starts, std::size_t blockCount,
               const std::array<std::string_view, 12>& prefixes, const std::array<std::string_view, 12>& abbreviations,
               const std::array<std::string_view, 6>& words) {
  // The number is the block's start plus the position in the prefix list, and each prefix carries
  // its own trailing space. For the batting splits, b = 1 and k = 3 give 45 + 3 = 48, "Triples vs
  // Righty" with "3B". The last three numbers of each block, here 57 to 59, are not written.
  // blockCount must not exceed 6, the size of starts and words.
  for (std::size_t b = 0; b < blockCount; ++b)
    for (std::size_t k = 0; k < 12; ++k)
      SetStat(names, starts[b] + static_cast<int>(k), std::string(prefixes[k]) + std::string(words[b]),
              std::string(abbreviations[k]));
}

void PutBattingSplits(NameTableState& names) {
  // A sixth block at 105 repeats the road names: only five split words exist, and
  // the leader board resolves a name to its highest number, so 105 to 116 serve the road.
  PutBlocks(names, {30, 45, 60, 75, 90, 105}, 6,
            {"At Bats ", "Hits ", "Doubles ", "Triples ", "Home Runs ", "Total Bases ", "Runs Batted In ",
             "Base On Balls ", "Strikeouts ", "Batting Average ", "On Base Pct ", "Slugging Pct "},
            {"AB", "H", "2B", "3B", "HR", "TB", "BI", "BB", "K", "Avg", "OB", "Slg"},
            {"vs Lefty", "vs Righty", "as Pinch Hitter", "at Home", "on Road", "on Road"});
}

void PutPitchingSplits(NameTableState& names) {
  // The sixth start, 0, and the empty sixth word merely fill the arrays; the count of 5 keeps them
  // unused. Counting six blocks would write over numbers 0 to 11. Position 5 means runs here but
  // total bases in the batting splits, so 186 is "Runs Allowed", the same long name as 163, while
  // 35 is "Total Bases vs Lefty".
  PutBlocks(names, {181, 196, 211, 226, 241, 0}, 5,
            {"At Bats ", "Hits ", "Doubles ", "Triples ", "Home Runs ", "Runs ", "Runs Batted In ", "Base On Balls ",
             "Strikeouts ", "Opponent Batting Average ", "Opponent On Base Pct ", "Opponent Slugging Pct "},
            {"AB", "H", "2B", "3B", "HR", "R", "RBI", "BB", "K", "Avg", "OB", "Slg"},
            {"Allowed", "Allowed vs Lefty", "Allowed vs Righty", "Allowed at Home", "Allowed on Road", ""});
}

// Fills three groups: totals at 301 to 308, nine figures for each of nine positions at 310 to 390,
// and the range ratings at 421 to 429. The position parts of the names come from PositionNames as
// it stands when this runs.
void PutFielding(NameTableState& names) {
  // The total block spells "Douple Plays/" and has no fielding percentage.
  constexpr std::array<std::string_view, 8> totalPrefixes = {"Games/",        "Assists/",     "Putouts/",
                                                             "Errors/",       "Douple Plays/", "Triple Plays/",
                                                             "Great Plays/",  "Chances/"};
  // Matched to totalPrefixes by index, so an entry added to one list must be added to the other at
  // the same place.
  constexpr std::array<std::string_view, 8> totalAbbreviations = {"G", "Ast", "PO", "E", "DP", "TP", "GrP", "Cha"};
  for (std::size_t k = 0; k < totalPrefixes.size(); ++k)
    SetStat(names, 301 + static_cast<int>(k), std::string(totalPrefixes[k]) + "Total", std::string(totalAbbreviations[k]));

  constexpr std::array<std::string_view, 9> prefixes = {"Games/",       "Assists/",     "Putouts/",
                                                        "Errors/",      "Double Plays/", "Triple Plays/",
                                                        "Great Plays/", "Fielding Pct/", "Chances/"};
  // "Pct" at index 7 moves "Cha" to index 8, so chances sit at offset 8 in a position's block but
  // at offset 7 in the totals: 318 for the first position, 308 for the total.
  constexpr std::array<std::string_view, 9> abbreviations = {"G", "Ast", "PO", "E", "DP", "TP", "GrP", "Pct", "Cha"};
  // Index 0 of PositionNames is the placeholder "?", so positions run from 1 to 9. Position 4 (2B)
  // starts at 310 + 3 * 9 = 337, which puts "Errors/2B" at 340. The last block ends at 390.
  for (int p = 1; p <= 9; ++p) {
    const std::string& position = names.PositionNames[static_cast<std::size_t>(p)];
    for (std::size_t k = 0; k < prefixes.size(); ++k)
      SetStat(names, 310 + (p - 1) * 9 + static_cast<int>(k), std::string(prefixes[k]) + position,
              std::string(abbreviations[k]));
  }
  // The abbreviation is the position alone, so the shortstop rating at 426 is named "Range/SS" and
  // shown as "SS".
  for (int p = 1; p <= 9; ++p) {
    const std::string position = names.PositionNames[static_cast<std::size_t>(p)];
    SetStat(names, 420 + p, "Range/" + position, position);
  }
}

// Real and replay pairs: the odd number is the real value, the even one the replay.
void PutRealVersusReplay(NameTableState& names, int firstEven, std::string_view realPrefix,
                         std::string_view replayPrefix, const std::array<std::string_view, 13>& oddAbbreviations) {
  // Abbreviations go to the odd numbers first, since the two loops below build everything else
  // from them. With firstEven = 700, "Avg" at i = 9 lands on 700 + 1 + 18 = 719.
  for (std::size_t i = 0; i < oddAbbreviations.size(); ++i)
    names.StatNames[static_cast<std::size_t>(firstEven + 1 + 2 * static_cast<int>(i))] = std::string(oddAbbreviations[i]);
  // Each even number takes the abbreviation of the odd one just below it, so 720 also becomes
  // "Avg". This has to follow the loop that fills the odd numbers.
  for (int e = firstEven; e <= firstEven + 26; e += 2)
    names.StatNames[static_cast<std::size_t>(e)] = names.StatNames[static_cast<std::size_t>(e - 1)];
  // The long names are the prefix joined to the shared abbreviation, so 719 becomes "Real Avg" and
  // 720 "Replay Avg". In the pitching group, 755 and 756 become "Real Pitching IP" and "Replay
  // Pitching IP".
  for (int e = firstEven; e <= firstEven + 26; e += 2) {
    const std::string& abbreviation = names.StatNames[static_cast<std::size_t>(e)];
    names.StatCategoryNames[static_cast<std::size_t>(e - 1)] = std::string(realPrefix) + abbreviation;
    names.StatCategoryNames[static_cast<std::size_t>(e)] = std::string(replayPrefix) + abbreviation;
  }
}

void PutPlayerFieldingRecords(NameTableState& names) {
  // k = 4 and 6 of each position's seven numbers stay empty.
  constexpr std::array<std::string_view, 7> prefixes = {"Assists/", "Putouts/", "Errors/", "Double Plays/",
                                                        "",         "Great Plays/", ""};
  // Each position owns seven consecutive numbers from 200 + 7 * p, so the blocks begin at 207 and
  // the last name written is 268. "Errors/1B", with p = 3 and k = 2, is at 223. This stays clear
  // of the pitching records, which end at 128, and the team records, which start at 301.
  for (int p = 1; p <= 9; ++p)
    for (std::size_t k = 0; k < prefixes.size(); ++k) {
      // Without this skip, the unused numbers would be given a bare position name such as "P"
      // instead of being left alone.
      if (prefixes[k].empty()) continue;
      names.RecordCategoryNames[static_cast<std::size_t>(200 + 7 * p + static_cast<int>(k))] =
          std::string(prefixes[k]) + names.PositionNames[static_cast<std::size_t>(p)];
    }
}

}  // namespace

// Gives a read-only reference to the live tables in the league state, not a copy, so a caller
// holding it sees the effect of later loads.
const NameTableState& NameTables() { return League().names; }

// Writes every statistic name and then the record names into the shared league state. The groups
// use number ranges that do not overlap, so none of these calls replaces a name written by
// another. Nothing is cleared first, so numbers outside those ranges keep their earlier contents.
void LoadStatCategoryNames() {
  NameTableState& names = League().names;
  // Number 0 is blanked in both arrays; the tables and blocks that follow do not use it.
  SetStat(names, 0, "", "");
  Put(names, kBattingStats);
  PutBattingSplits(names);
  Put(names, kSituationStats);
  Put(names, kPitchingStats);
  PutPitchingSplits(names);
  PutFielding(names);
  Put(names, kOtherStats);
  PutRealVersusReplay(names, 700, "Real ", "Replay ",
                      {"G", "AB", "2B", "3B", "HR", "RBI", "BB", "K", "SB", "Avg", "OB", "Slg", "OPS"});
  PutRealVersusReplay(names, 750, "Real Pitching ", "Replay Pitching ",
                      {"G", "CG", "IP", "H", "HR", "BB", "K", "W", "L", "Sv", "Whip", "Avg", "ERA"});
  LoadRecordCategoryNames();
}

// Can be called alone, and also runs as the last step of LoadStatCategoryNames. Besides the record
// names it sets PositionNames, which the fielding names are built from.
void LoadRecordCategoryNames() {
  NameTableState& names = League().names;
  Put(names, kPlayerBattingRecords);
  Put(names, kPlayerPitchingRecords);
  constexpr std::array<std::string_view, 10> positions = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  // The positions must be stored before PutPlayerFieldingRecords runs, because it appends them to
  // its prefixes. Index 1 is "P" and index 9 "RF", the order that the numbering of all the
  // fielding blocks depends on.
  for (std::size_t p = 0; p < positions.size(); ++p) names.PositionNames[p] = std::string(positions[p]);
  PutPlayerFieldingRecords(names);
  Put(names, kTeamRecords);
}

void RefreshNameTables() {
  // A copy rather than a reference, so that the assignment after LoadMilestoneNames puts back the
  // folder held on entry even if the call changes it.
  const std::string open = League().folders.LeagueFolder;
  LoadMilestoneNames();
  League().folders.LeagueFolder = open;
}

void RefreshReportLayouts() {
  // The setup is loaded before the report category names and saved after them, so the save stores
  // it as both loads leave it. Statistic names come last, and that call rebuilds the record names
  // too.
  LoadGameSetup();
  LoadReportCategoryNames();
  SaveGameSetup();
  LoadStatCategoryNames();
}

}  // namespace halvar::league
