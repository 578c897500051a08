// One scheduled game: record N (200 bytes) of the league's schedule file is game N.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace schedule_game {
inline constexpr std::size_t kSize = 200;
inline constexpr std::size_t kRecordLength = 200;

inline constexpr At<std::uint8_t> VisitorTeam{0};           // league team number; 0 = no team
inline constexpr At<std::uint8_t> HomeTeam{1};
inline constexpr TextArrayAt<1, 2, 1> ManagerKinds{2};      // "H" or "C": visitor, then home
inline constexpr At<std::uint8_t> LeagueKind{4};            // 1 or 2: that league's game; 3 interleague
inline constexpr At<std::uint8_t> Month{5};
inline constexpr At<std::uint8_t> Day{6};
inline constexpr At<std::int16_t> Year{7};
inline constexpr TextAt<1> Status{9};                       // "U", "P", "N", "X", "D" or "a"
inline constexpr At<std::int16_t> ResultMark{10};           // 2004 once a result is stored
inline constexpr TextArrayAt<20, 3, 1> PitcherLines{12};    // winner, loser, save
inline constexpr ArrayAt<std::uint8_t, 6, 1> TeamTotals{72};  // runs, hits, errors: visitor then home each
inline constexpr TextArrayAt<7, 2, 1> TeamTexts{78};        // won-lost after the game: visitor, home
inline constexpr TextAt<11> BoxFileName{92};
inline constexpr TextAt<1> DayNight{107};                   // "D" or "N"
inline constexpr TextAt<1> StatusAtLoad{108};               // the status as loaded; travels with the record
inline constexpr TextAt<58> Headline{119};
inline constexpr TextAt<1> RainShortened{178};              // "Y" or "N"
inline constexpr TextAt<16> InjuryNote{179};
inline constexpr At<std::uint8_t> GameOfDay{195};           // 1, or 2 for the second game of a doubleheader
inline constexpr At<std::int16_t> ParkNumber{196};          // 9999 = the home team's park
inline constexpr At<std::uint8_t> FormatMark{198};          // 99 once through the park upgrade
inline constexpr At<std::uint8_t> Innings{199};

// Indexes into TeamTotals.
inline constexpr std::size_t kVisitorRuns = 1, kHomeRuns = 2, kVisitorHits = 3, kHomeHits = 4,
                             kVisitorErrors = 5, kHomeErrors = 6;

inline constexpr std::int16_t kResultStored = 2004;
inline constexpr std::int16_t kHomePark = 9999;
inline constexpr std::uint8_t kParkUpgraded = 99;

inline constexpr std::array kLayout = {
    Spec("VisitorTeam", VisitorTeam),
    Spec("HomeTeam", HomeTeam),
    Spec("ManagerKinds", ManagerKinds),
    Spec("LeagueKind", LeagueKind),
    Spec("Month", Month),
    Spec("Day", Day),
    Spec("Year", Year),
    Spec("Status", Status),
    Spec("ResultMark", ResultMark),
    Spec("PitcherLines", PitcherLines),
    Spec("TeamTotals", TeamTotals),
    Spec("TeamTexts", TeamTexts),
    Spec("BoxFileName", BoxFileName),
    Reserved(103, 4),
    Spec("DayNight", DayNight),
    Spec("StatusAtLoad", StatusAtLoad),
    Reserved(109, 10),
    Spec("Headline", Headline),
    Reserved(177, 1),
    Spec("RainShortened", RainShortened),
    Spec("InjuryNote", InjuryNote),
    Spec("GameOfDay", GameOfDay),
    Spec("ParkNumber", ParkNumber),
    Spec("FormatMark", FormatMark),
    Spec("Innings", Innings),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace schedule_game

struct ScheduleGameRecord : Image<schedule_game::kSize> {};

}  // namespace halvar::records
