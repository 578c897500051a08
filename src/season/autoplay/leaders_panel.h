// The leaders panel: the league leaders record of "BbLeaders" decoded for
// showing (names, clubs and values by category and rank), the five-club
// team lists computed from the team table, and the ten-minute ticker's mask.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvar::season {

inline constexpr int kLeaderCategories = 31;  // 0 to 30; 0 to 15 are shown
inline constexpr int kShownLeaderCategories = 16;
inline constexpr int kLeaderRanks = 11;       // 0 to 10; rank 0 is not shown
inline constexpr std::string_view kLeadersFileName = "BbLeaders";

// Categories of the record.
enum LeaderCategory : int {
  kBattingAverage = 0, kHomeRuns, kRunsBattedIn, kStolenBases, kDoubles, kTriples, kRuns, kOps,
  kEra, kWins, kSaves, kInningsPitched, kStrikeouts, kGames, kCompleteGames, kShutouts,
};

// The one record of the leaders file, as stored.
struct LeadersTable {
  std::uint8_t formatMark = 0;
  // [category][rank]
  std::vector<std::vector<std::string>> names =  // 25 characters as stored
      std::vector<std::vector<std::string>>(kLeaderCategories, std::vector<std::string>(kLeaderRanks));
  std::vector<std::vector<std::string>> teams =  // 3 characters
      std::vector<std::vector<std::string>>(kLeaderCategories, std::vector<std::string>(kLeaderRanks));
  std::array<std::array<std::int16_t, kLeaderRanks>, kLeaderCategories> values{};
};

// Decodes record 1 of the leaders file; a record too short (or a missing
// file) reads as empty.
LeadersTable DecodeLeadersRecord(const std::string& bytes);
// Reads "BbLeaders" of the current league folder.
LeadersTable ReadLeadersFile();

// The header of a category ("Batting Average", ... "Shutouts").
std::string LeaderCategoryName(int category);
// A stored value as the panel shows it: ".325", "3.25", whole innings, counts.
std::string LeaderValueText(int category, int value);

struct LeaderRow {
  std::string name, team, value;
};
// Ranks 1 to `ranks` of a category; a rank with value 0 or less is an empty
// row; with the ticker on, each filled row is masked.
std::vector<LeaderRow> LeaderRows(const LeadersTable& table, int category, int ranks, bool ticker);

enum class TeamStatistic { Batting, Scoring, Era };
// The five best clubs in a team statistic from `TeamTable` (active clubs
// that qualify); ties go to the lower club number, for the ERA to the higher.
// Fewer rows when fewer clubs qualify; masked with the ticker on.
std::vector<LeaderRow> TeamLeaderRows(TeamStatistic statistic, bool ticker);

// The "Leaders" tab: batting average and ERA leaders (9 ranks), team
// batting and team ERA (5 clubs); the team batting list stays empty while the
// ticker is on.
struct LeadersMain {
  std::vector<LeaderRow> battingAverage, era, teamBatting, teamEra;
};
LeadersMain DisplayLeadersMain();

// Every shown category's leaders as text lines for the headless program.
std::vector<std::string> LeaderLines(const LeadersTable& table, int ranks);

}  // namespace halvar::season
