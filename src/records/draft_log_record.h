// A league's draft: record 1 of "DRAFTLOG" (13891 bytes of fields in a
// 30000-byte slot) holds the draft window's settings, the order, the picks
// made and each club's general manager.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

struct DraftLogRecord : Image<13891> {
  static constexpr std::size_t kRecordLength = 30000;
};

namespace draft_log {

inline constexpr std::string_view kFileName = "DRAFTLOG";
inline constexpr std::size_t kRecordLength = DraftLogRecord::kRecordLength;
inline constexpr int kRounds = 50;
inline constexpr int kPicks = 80;
inline constexpr int kTeams = 80;
inline constexpr int kNeeds = 10;  // six are used, 7 to 10 stay 0

// `DraftMode`, `DraftStyle` and `PauseMode` values.
inline constexpr int kManualDraft = 1;
inline constexpr int kRoundByRound = 2;
inline constexpr int kLoopStyle = 1;
inline constexpr int kStandardStyle = 2;
inline constexpr int kPauseAfterPick = 1;
inline constexpr int kPauseAfterRound = 2;
inline constexpr int kPauseAfterDraft = 3;
inline constexpr int kHumanManager = 0;
inline constexpr int kComputerManager = 1;

// The six needs a computer general manager weighs, by priority slot.
enum Need : int { kStartingPitching = 1, kReliefPitching, kHittingForPower, kHittingForAverage, kTeamDefense, kTeamSpeed };

inline constexpr Byte BatsFilter{0};
inline constexpr Byte ThrowsFilter{1};
inline constexpr Byte PlayerFilter{2};
inline constexpr Byte AtBatsMinimum{3};
inline constexpr Byte InningsMinimum{4};
inline constexpr Byte DraftMode{5};
inline constexpr Byte RoundCount{6};
inline constexpr Byte DraftStyle{7};
inline constexpr Byte PauseMode{8};
inline constexpr Byte DisplayChoice{9};
inline constexpr Byte Reserved{10};
// (round, pick): the club that owns the pick, round varying fastest.
inline constexpr GridAt<std::uint8_t, Dim{1, kRounds}, Dim{1, kPicks}> DraftOrder{11};
// (round, pick): the "BBPLAYER" record number taken with it; 0 = not made.
inline constexpr GridAt<std::int16_t, Dim{1, kRounds}, Dim{1, kPicks}> DraftedPlayer{4011};
inline constexpr Bytes<kTeams> GeneralManagerKind{12011};
// (club, need), the club varying fastest.
inline constexpr GridAt<std::uint8_t, Dim{1, kTeams}, Dim{1, kNeeds}> GeneralManagerPriority{12091};
inline constexpr TextAt<1000> Notes{12891};

inline constexpr std::array kLayout = {
    Spec("BatsFilter", BatsFilter),
    Spec("ThrowsFilter", ThrowsFilter),
    Spec("PlayerFilter", PlayerFilter),
    Spec("AtBatsMinimum", AtBatsMinimum),
    Spec("InningsMinimum", InningsMinimum),
    Spec("DraftMode", DraftMode),
    Spec("RoundCount", RoundCount),
    Spec("DraftStyle", DraftStyle),
    Spec("PauseMode", PauseMode),
    Spec("DisplayChoice", DisplayChoice),
    Spec("Reserved", Reserved),
    Spec("DraftOrder", DraftOrder),
    Spec("DraftedPlayer", DraftedPlayer),
    Spec("GeneralManagerKind", GeneralManagerKind),
    Spec("GeneralManagerPriority", GeneralManagerPriority),
    Spec("Notes", Notes),
};
static_assert(Contiguous(kLayout, DraftLogRecord::kSize));

}  // namespace draft_log

}  // namespace halvar::records
