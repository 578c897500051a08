// The leader boards: the league player table ranked for one statistic set and
// one club filter, in a batting, a pitching and a fielding family (a primary
// grid with each leader's whole line and a small grid per category), the
// report that writes them, and the custom boards of the setup's layouts. The
// boards read the table and the club table only; no file is written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "league/files/teams.h"
#include "records/extra_player_record.h"
#include "reports/leaders/find_test_val.h"
#include "reports/replay_norms.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/card/fielding_grids.h"
#include "season/box/report_text.h"

namespace halvar::reports::leaders {

// The league player table as the boards read it: the player and extra files
// (entries 1..fileCount) and the linked-player scan's combined entries after them.
struct LeaderTable {
  std::vector<records::PlayerRecord> players;  // entry 0 unused
  std::vector<records::PlayerExtraRecord> extras;
  std::vector<std::uint8_t> comboFlags;        // 1: one stint of a combined player
  std::vector<std::string> comboLabels;        // a combined entry's club codes
  std::vector<int> copiedFrom;                 // by combined entry - fileCount - 1: the stint it copies
  int fileCount = 0;
  // By entry 1..fileCount: its player-file record, where the table keeps only
  // some records; empty when entry n is record n.
  std::vector<int> fileRecords;
  int Count() const { return static_cast<int>(players.size()) - 1; }
  // An entry the linked-player scan added for a player's stints together:
  // the leader lists show it, a club's own lists never (each stint is there).
  bool IsCombined(int entry) const {
    return entry > fileCount && entry - fileCount - 1 < static_cast<int>(copiedFrom.size());
  }
  // The player file's record number of an entry: a combined one gives a stint's; 0 for none.
  int RecordNumber(int entry) const {
    if (entry < 1 || entry > fileCount) {
      const int k = entry - fileCount - 1;
      entry = k >= 0 && k < static_cast<int>(copiedFrom.size()) ? copiedFrom[static_cast<std::size_t>(k)] : 0;
    }
    if (fileRecords.empty() || entry < 1) return entry;
    return entry < static_cast<int>(fileRecords.size()) ? fileRecords[static_cast<std::size_t>(entry)] : 0;
  }
};

// Reads the current league's player files into memory (never writing them)
// and runs the linked-player scan. No value, with `problem` naming the file,
// when the player file could not be read. With `releaseUnlisted` a player of
// a club 1 to 80 whom no club's roster lists counts as released (99); the
// leader boards take every player's club as his record holds it.
std::optional<LeaderTable> LoadLeaderTable(std::string* problem = nullptr, bool releaseUnlisted = true);

// The quick league report's table: the league player table itself refilled
// with the player file's records of clubs 1 to 80 and 255 in file order, the
// linked-player scan's combined entries after them, and the boards' copy of
// it with each kept record's extra record. No value when the file cannot be read.
std::optional<LeaderTable> RefillLeagueClubsTable();

// The club filter's entries: "All Teams", the two leagues, the eight divisions.
std::vector<std::string> TeamChoiceNames();
inline constexpr int kTeamChoices = 11;
// One flag per club number 0..999 for entry `choice` (0..10; another gives all teams).
std::vector<std::uint8_t> TeamIncludedFor(int choice);

// The league's runs saved per defensive out at positions 1..9 (entry 0 unused).
std::array<double, 10> RunsSavedNorms(const league::PositionFieldingTotals& totals);
// The norms over the league totals as they stand now.
std::array<double, 10> CurrentRunsSavedNorms();
// A fielder's runs saved at `pos` over `outs` against the norm, to the nearest run (halves up).
std::int64_t RunsSavedAgainstNorm(const rosters::card::FieldingCounts& counts, int pos, std::int64_t outs, double norm);

struct BoardContext {
  const LeaderTable* table = nullptr;
  std::span<const records::TeamRecord> clubs;  // club numbers 0..99
  int set = 1;                                 // 1 real, 2 replay
  std::vector<std::uint8_t> teamIncluded = TeamIncludedFor(0);
  double seasonLengthFactor = 1;
  std::function<int(int year, int league)> eraGames;  // games per club of a league-season
  int primaryCount = 20;  // ranks of the primary batting grid (0 to 100)
  int pitchingCount = 20;
  int fieldingCount = 10;
  int subCount = 10;      // ranks of every category grid (0 to 50)
  std::array<double, 10> runsSavedNorms{};
  TestSources sources;  // the adjusted figures and runs created; empty: those columns rank nothing
};

// The current league's era, park and club tables behind the adjusted
// figures, and runs created per 27 outs.
TestSources CurrentTestSources(const ReplayLeagueNorms& replay);

// The context of the current league: its club table, the rules' hidden real
// statistics (the replays are then used), the era table and season length,
// the runs-saved norms; the counts and filter as given.
BoardContext CurrentBoardContext(const LeaderTable& table, int set, int teamChoice);

// The qualification base of a player: the team games of his season (at least
// 1, also where his club or season lies outside the tables).
double TeamGames(const BoardContext& ctx, const records::PlayerRecord& p);

// A ranking of up to n entries, ranks 1..n (index 0 a scratch slot for n 0).
struct Ranking {
  std::vector<int> players;
  std::vector<double> values;
  explicit Ranking(int n = 0) : players(static_cast<std::size_t>(n) + 1, 0), values(static_cast<std::size_t>(n) + 1, 0) {}
  int Size() const { return static_cast<int>(players.size()) - 1; }
};
// Puts `entry` at rank n when `value` is above the value there, then sorts
// ranks 1..n by exchange; an equal value at the cut-off keeps the earlier entry.
void RankedInsertion(Ranking& r, int entry, double value);

// A grid of one text column: row 0 the heading; `entries` the table entry
// each row shows (0 for the heading and a "Not Available" row).
struct LeaderGrid {
  std::vector<std::string> rows;
  std::vector<int> entries;
  bool visible = true;
};
inline constexpr const char* kNotAvailable = "    Not Available";

struct LeaderFamily {
  LeaderGrid primary;
  std::vector<LeaderGrid> categories;
};

extern const std::array<const char*, 36> kBattingCategoryNames;
extern const std::array<const char*, 36> kPitchingCategoryNames;
extern const std::array<const char*, 12> kFieldingCategoryNames;
inline constexpr const char* kBattingHeading =
    "    Batting                      Avg    G  AB   R   H  2B 3B HR   TB RBI  BB   K HBP  SB CS";
inline constexpr const char* kPitchingHeading =
    "   Pitching                     ERA  W  L   Pct   G CG SH SV    IP GS   H   R  ER HR  BB   K";

LeaderFamily BattingGrids(const BoardContext& ctx);
LeaderFamily PitchingGrids(const BoardContext& ctx);
// `position` 1 P .. 9 RF.
LeaderFamily FieldingGrids(const BoardContext& ctx, int position);

// Which pages the leader board report holds.
struct ReportSections {
  bool batting = true, battingPlus = true, pitching = true, pitchingPlus = true, fielding = true;
};
// The report's lines: the title, then each chosen section's primary grid and
// its category grids four to a line.
std::vector<std::string> LeaderBoardReportLines(const BoardContext& ctx, const ReportSections& sections);
// The same over a window's families: "Batting" and "Pitching" rebuild theirs,
// the "+" sections write them as they were last built.
std::vector<std::string> LeaderBoardReportLines(const BoardContext& ctx, const ReportSections& sections,
                                                LeaderFamily& batting, LeaderFamily& pitching);

// The custom leader report `report` (0 to 50) of the program setup's layouts:
// its title, then each section's four key statistics ranked side by side.
// The last line is left open where the writing leaves it so (a heading with
// no leaders, a rank row without its fourth cell): the file ends there.
// `raiseIn`: the table the board was built from, given by a window that keeps
// it; "SAVE%" raises a player's chances to his saves there too, so the
// window's later boards read them raised.
struct CustomLeaderReport {
  std::vector<std::string> lines;
  season::LastLine last = season::LastLine::Ended;
};
CustomLeaderReport CustomLeaderReportLines(const BoardContext& ctx, int report, LeaderTable* raiseIn = nullptr);
// The layouts' names and the statistic numbers of one report's slots 1..60 (entry 0 unused).
std::vector<std::string> CustomLeaderReportNames();
std::array<int, 61> CustomLeaderReportSlots(int report);

}  // namespace halvar::reports::leaders
