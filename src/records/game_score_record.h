// One posted game of "BBSCORES": the schedule record's first 196 bytes, then the
// score's own headline, summary and star lines (744 bytes in 1000-byte records).
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"
#include "records/schedule_game_record.h"

namespace halvar::records {

namespace game_score {
inline constexpr std::size_t kSize = 744;
inline constexpr std::size_t kRecordLength = 1000;

// The part laid out as a scheduled game.
inline constexpr auto VisitorTeam = schedule_game::VisitorTeam;
inline constexpr auto HomeTeam = schedule_game::HomeTeam;
inline constexpr auto ManagerKinds = schedule_game::ManagerKinds;
inline constexpr auto Month = schedule_game::Month;
inline constexpr auto Day = schedule_game::Day;
inline constexpr auto Year = schedule_game::Year;
inline constexpr auto Status = schedule_game::Status;
inline constexpr auto ResultMark = schedule_game::ResultMark;
inline constexpr auto PitcherLines = schedule_game::PitcherLines;
inline constexpr auto TeamTotals = schedule_game::TeamTotals;
inline constexpr auto TeamTexts = schedule_game::TeamTexts;
inline constexpr auto BoxFileName = schedule_game::BoxFileName;
inline constexpr auto DayNight = schedule_game::DayNight;
inline constexpr auto Headline = schedule_game::Headline;
inline constexpr auto RainShortened = schedule_game::RainShortened;
inline constexpr auto InjuryNote = schedule_game::InjuryNote;
inline constexpr auto GameOfDay = schedule_game::GameOfDay;

// The score's own fields.
inline constexpr ArrayAt<std::uint8_t, 2, 1> HomeRunsBySide{103};  // visitor, home
inline constexpr TextAt<10> PostedDate{109};                      // "mm-dd-yyyy" of the posting
inline constexpr TextAt<1> GameKind{177};                         // "L" league game, "P" playoff game
inline constexpr At<std::uint8_t> Innings{199};
inline constexpr At<std::uint8_t> FormatMark{200};                // 99: offsets 201 on are valid
inline constexpr At<std::int16_t> ScheduleGameIndex{201};         // the game's number in the schedule; 0 none
inline constexpr TextAt<75> GameHeadline{203};
inline constexpr TextArrayAt<50, 2, 1> SummaryLines{278};         // visitor, home
inline constexpr TextArrayAt<60, 6, 1> StarLines{378};            // three stars by two sides, side fastest
inline constexpr ArrayAt<std::uint8_t, 6, 1> StarFlags{738};      // star scores, same order

inline constexpr std::uint8_t kExtendedLayout = 99;

inline constexpr std::array kLayout = {
    Spec("VisitorTeam", VisitorTeam),
    Spec("HomeTeam", HomeTeam),
    Spec("ManagerKinds", ManagerKinds),
    Reserved(4, 1),
    Spec("Month", Month),
    Spec("Day", Day),
    Spec("Year", Year),
    Spec("Status", Status),
    Spec("ResultMark", ResultMark),
    Spec("PitcherLines", PitcherLines),
    Spec("TeamTotals", TeamTotals),
    Spec("TeamTexts", TeamTexts),
    Spec("BoxFileName", BoxFileName),
    Spec("HomeRunsBySide", HomeRunsBySide),
    Reserved(105, 2),
    Spec("DayNight", DayNight),
    Reserved(108, 1),
    Spec("PostedDate", PostedDate),
    Spec("Headline", Headline),
    Spec("GameKind", GameKind),
    Spec("RainShortened", RainShortened),
    Spec("InjuryNote", InjuryNote),
    Spec("GameOfDay", GameOfDay),
    Reserved(196, 3),
    Spec("Innings", Innings),
    Spec("FormatMark", FormatMark),
    Spec("ScheduleGameIndex", ScheduleGameIndex),
    Spec("GameHeadline", GameHeadline),
    Spec("SummaryLines", SummaryLines),
    Spec("StarLines", StarLines),
    Spec("StarFlags", StarFlags),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace game_score

struct GameScoreRecord : Image<game_score::kSize> {};

}  // namespace halvar::records
