// One playoff bracket of a league: records 1 to 5 (30000 bytes each) of "BBPLAYOFFS".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

namespace playoff {

inline constexpr std::string_view kFileName = "BBPLAYOFFS";
inline constexpr std::size_t kSize = 22225;
inline constexpr std::size_t kRecordLength = 30000;
inline constexpr int kBrackets = 5;

// Series 1 to 8 are round 1, 9 to 12 round 2, 13 and 14 round 3, 15 the final.
inline constexpr int kSeries = 15;
inline constexpr int kGamesPerSeries = 9;

constexpr int RoundOf(int series) { return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4; }
// The series the winner of `series` (1 to 14) goes on to.
constexpr int NextSeries(int series) { return 8 + (series + 1) / 2; }

// Per-game arrays run game 0 to 9 by series 0 to 15, the series varying fastest.
using GameGrid = GridAt<std::uint8_t, Dim{0, 15}, Dim{0, 9}>;
constexpr std::size_t GameIndex(int series, int game) { return static_cast<std::size_t>(16 * game + series); }

inline constexpr At<std::uint8_t> Reserved0{0};
// League team number at seed positions 1 to 16 (1 to 8 the first half, 9 to 16 the second).
inline constexpr ArrayAt<std::uint8_t, 16, 1> SeedTeams{1};
inline constexpr ArrayAt<std::int16_t, 16, 0> FirstEntrants{17};   // 0 = empty
inline constexpr ArrayAt<std::int16_t, 16, 0> SecondEntrants{49};  // 0 = empty
inline constexpr ArrayAt<std::int16_t, 16, 0> SpareSeriesValues{81};  // read by nothing; Clear Playoffs zeroes it
inline constexpr ArrayAt<std::uint8_t, 16, 0> SecondEntrantWins{113};
inline constexpr ArrayAt<std::uint8_t, 16, 0> FirstEntrantWins{129};
inline constexpr At<std::uint8_t> WindowSetting{145};  // kept by the playoff window
inline constexpr ArrayAt<std::uint8_t, 6, 0> WinsNeeded{146};  // by round; rounds 1 to 4 used
inline constexpr At<std::uint8_t> DefaultsMark{152};   // 1 once the two settings below have their defaults
inline constexpr At<std::uint8_t> DefaultSettingA{153};  // 10 by default
inline constexpr At<std::uint8_t> DefaultSettingB{154};  // 1 by default
inline constexpr ArrayAt<std::uint8_t, 16, 0> SeriesMonths{155};
inline constexpr ArrayAt<std::uint8_t, 16, 0> SeriesDays{171};
inline constexpr TextArrayAt<20, 160, 0> GameBoxFiles{187};     // by GameIndex
inline constexpr TextArrayAt<50, 160, 0> GameScoreLines{3387};  // by GameIndex
inline constexpr ArrayAt<std::uint8_t, 16, 0> LastGameMonths{11387};
inline constexpr ArrayAt<std::uint8_t, 16, 0> LastGameDays{11403};
inline constexpr GameGrid PlayedMonths{11419};
inline constexpr GameGrid PlayedDays{11579};
inline constexpr At<std::uint8_t> WindowFlag{11739};  // cleared and tested by the playoff window
inline constexpr At<std::uint8_t> UpdateRecords{11741};  // 1 = playoff games count for the league records
inline constexpr At<std::uint8_t> DatesMark{11742};      // 33 once default game dates were computed
inline constexpr GameGrid ScheduledMonths{11743};
inline constexpr GameGrid ScheduledDays{11903};
inline constexpr GameGrid NightGames{12063};              // 1 night, 0 day
inline constexpr At<std::uint8_t> FormatMark{12223};      // 99 once the record was upgraded
inline constexpr At<std::uint8_t> ReSeed{12224};          // 1 = re-seed rounds 2 and 3 by seed rank

inline constexpr std::uint8_t kDefaultsDone = 1;
inline constexpr std::uint8_t kDatesDone = 33;
inline constexpr std::uint8_t kFormatDone = 99;

inline constexpr std::array kLayout = {
    Spec("Reserved0", Reserved0),
    Spec("SeedTeams", SeedTeams),
    Spec("FirstEntrants", FirstEntrants),
    Spec("SecondEntrants", SecondEntrants),
    Spec("SpareSeriesValues", SpareSeriesValues),
    Spec("SecondEntrantWins", SecondEntrantWins),
    Spec("FirstEntrantWins", FirstEntrantWins),
    Spec("WindowSetting", WindowSetting),
    Spec("WinsNeeded", WinsNeeded),
    Spec("DefaultsMark", DefaultsMark),
    Spec("DefaultSettingA", DefaultSettingA),
    Spec("DefaultSettingB", DefaultSettingB),
    Spec("SeriesMonths", SeriesMonths),
    Spec("SeriesDays", SeriesDays),
    Spec("GameBoxFiles", GameBoxFiles),
    Spec("GameScoreLines", GameScoreLines),
    Spec("LastGameMonths", LastGameMonths),
    Spec("LastGameDays", LastGameDays),
    Spec("PlayedMonths", PlayedMonths),
    Spec("PlayedDays", PlayedDays),
    Spec("WindowFlag", WindowFlag),
    Reserved(11740, 1),
    Spec("UpdateRecords", UpdateRecords),
    Spec("DatesMark", DatesMark),
    Spec("ScheduledMonths", ScheduledMonths),
    Spec("ScheduledDays", ScheduledDays),
    Spec("NightGames", NightGames),
    Spec("FormatMark", FormatMark),
    Spec("ReSeed", ReSeed),
    Reserved(12225, 10000),
};
static_assert(Contiguous(kLayout, kSize));

}  // namespace playoff

struct PlayoffRecord : Image<playoff::kSize> {
  static constexpr std::size_t kRecordLength = playoff::kRecordLength;
};

}  // namespace halvar::records
