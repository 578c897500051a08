// One saved highlight: record N of the league's "Highlights" file (1700 bytes,
// the play's first 30 lines and the situation the play began in).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"

namespace halvar::records {

namespace highlight {
inline constexpr std::size_t kSize = 1700;
inline constexpr std::string_view kFileName = "Highlights";
inline constexpr int kLines = 30;
inline constexpr std::size_t kLineWidth = 50;

inline constexpr TextArrayAt<kLineWidth, kLines, 1> Lines{0};
inline constexpr At<std::uint8_t> Inning{1500};
inline constexpr At<std::uint8_t> VisitorRuns{1501};
inline constexpr At<std::uint8_t> HomeRuns{1502};
inline constexpr TextAt<10> RunnersText{1503};   // "Empty", "1st & 3rd", "Full"
inline constexpr At<std::uint8_t> Outs{1513};
inline constexpr At<std::uint8_t> VisitorTeamNumber{1514};
inline constexpr At<std::uint8_t> HomeTeamNumber{1515};
inline constexpr At<std::uint8_t> GameMonth{1516};
inline constexpr At<std::uint8_t> GameDay{1517};

inline constexpr std::array kLayout = {
    Spec("Lines", Lines),
    Spec("Inning", Inning),
    Spec("VisitorRuns", VisitorRuns),
    Spec("HomeRuns", HomeRuns),
    Spec("RunnersText", RunnersText),
    Spec("Outs", Outs),
    Spec("VisitorTeamNumber", VisitorTeamNumber),
    Spec("HomeTeamNumber", HomeTeamNumber),
    Spec("GameMonth", GameMonth),
    Spec("GameDay", GameDay),
    Reserved(1518, 182),  // no data; written as zeros
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace highlight

struct HighlightRecord : Image<highlight::kSize> {
  static constexpr std::size_t kRecordLength = highlight::kSize;
};

}  // namespace halvar::records
