// Game-state members kept by the play-by-play phrasing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/bookkeeping_state.h"
#include "engine/core/game_state_types.h"

namespace halvar::engine {

// How a single, a double and a triple were hit; None before one this game.
// The saved image, the screen and the network keep their words ("HIGH-HOP",
// "HUSTLE", "FLY", ...); a word that names no kind reads as None.
enum class SingleHitKind : std::uint8_t { None, Pop, HighHop, Liner, Grounder, Bloop, GrounderThrowRare, OffWall };

inline constexpr WordTable<SingleHitKind, 8> kSingleHitKindWords{
    {{SingleHitKind::None, ""},
     {SingleHitKind::Pop, "POP"},
     {SingleHitKind::HighHop, "HIGH-HOP"},
     {SingleHitKind::Liner, "LINER"},
     {SingleHitKind::Grounder, "GROUNDER"},
     {SingleHitKind::Bloop, "BLOOP"},
     {SingleHitKind::GrounderThrowRare, "GROUNDER-THROW-RARE"},
     {SingleHitKind::OffWall, "OFF-WALL"}}};
constexpr std::string_view SingleHitKindWord(SingleHitKind kind) { return WordOf(kSingleHitKindWords, kind); }
constexpr SingleHitKind SingleHitKindOfWord(std::string_view word) { return ValueOfWord(kSingleHitKindWords, word); }

enum class TripleHitKind : std::uint8_t { None, LineDrive, Fly, Ground };

inline constexpr WordTable<TripleHitKind, 4> kTripleHitKindWords{{{TripleHitKind::None, ""},
                                                                  {TripleHitKind::LineDrive, "LINEDRIVE"},
                                                                  {TripleHitKind::Fly, "FLY"},
                                                                  {TripleHitKind::Ground, "GROUND"}}};
constexpr std::string_view TripleHitKindWord(TripleHitKind kind) { return WordOf(kTripleHitKindWords, kind); }
constexpr TripleHitKind TripleHitKindOfWord(std::string_view word) { return ValueOfWord(kTripleHitKindWords, word); }

// Texts by inning 0..99, side 0..3 and player 0..101, every one empty until
// written; an inning's texts are made on its first write (a game reaches a
// dozen innings of the hundred).
using InningTextTable = MadeOnWrite<std::array<std::array<std::string, kLineupPlayers + 1>, 4>, kMaxInnings + 1>;

struct PhrasingState {
  // --- line buffer companions and phrase pickers' per-play values ---
  // Per-line values of the play's lines, emptied with the buffer (lines 0..100).
  std::int32_t BattedBallLine = 0;  // the one line the batted-ball animation runs on
  PlayLineValues LineFieldingBanner;
  PlayLineValues LineFielderToBall;
  PlayLineValues LineEventMoves;
  // Where each fielder picture heads on a line, by position (1..9): several
  // fielders may move on one line. 0 where the line sets none.
  std::array<PlayLineValues, 10> LineFielderX;
  std::array<PlayLineValues, 10> LineFielderY;
  PlayLineValues LineUmpireSound;
  PlayLineValues LineCrowdSound;

  // Who and what the play's lines have told so far; cleared before each play.
  std::string ChasingFielderName;       // last name, blanks trimmed
  std::array<std::string, 10> FielderNameByPosition{};  // fielding side by position 1..9
  std::array<std::string, 100> LocationText{};          // words for each BallLocation
  std::int32_t FieldingTold = 0;
  std::int32_t FielderCharged = 0;
  std::int32_t FielderNamed = 0;
  std::int32_t BatterNamed = 0;
  std::int32_t DiveFlag = 0;
  std::int32_t LeapFlag = 0;
  std::int32_t LeapTold = 0;
  std::int32_t WallCrashFlag = 0;
  std::int32_t ReachInFlag = 0;
  std::int32_t BobbledFlag = 0;
  std::int32_t TwoFieldersFlag = 0;
  std::int32_t UnderItFlag = 0;
  std::int32_t GoingBackSaid = 0;
  std::int32_t LateJumpFlag = 0;
  double ChasingFielderRating = 0;
  std::int32_t DivingPlayer = 0;
  std::int32_t OutCountTold = 0;
  std::int32_t ForceOutTold = 0;
  std::array<std::int32_t, 10> CatchLines{};  // 1..CatchLineCount
  std::int32_t CatchLineCount = 0;
  std::int32_t HitCalled = 0;
  std::array<std::int32_t, 2> BaseHitTold{};  // [0] the line named the batter, [1] its number
  std::int32_t LookedAtSecond = 0;
  std::string TargetFielderName;
  std::int32_t ReceivingFielder = 0;
  std::int32_t TagPlayer = 0;
  std::int32_t DragBuntOn = 0;
  std::int32_t BuntInterferencePlay = 0;
  std::string DescriptionBatterName;
  std::string DescriptionFielderText;
  // --- end of line buffer companions and phrase pickers' values ---

  // --- batted-ball openings (grounder, line drive, fly ball) ---
  engine::SingleHitKind SingleHitKind = engine::SingleHitKind::None;  // set by the single result
  engine::DoubleType DoubleHitKind = engine::DoubleType::None;  // set by the double results
  engine::TripleHitKind TripleHitKind = engine::TripleHitKind::None;  // set by the triple result
  std::int32_t RightSideGrounder = 0;    // set by the ground-ball result
  std::int32_t HighChopper = 0;
  bool DeflectedOffPitcher = false;
  std::int32_t BuntLaidDown = 0;
  std::int32_t BuntToLeftSide = 0;
  std::int32_t HighHopSingle = 0;
  std::int32_t ComingInFlag = 0;
  std::int32_t MayDropFlag = 0;
  bool LinerToOutfield = false;
  std::int32_t HighFlyFlag = 0;
  std::int32_t AtWallFlag = 0;
  std::int32_t NearRailingFlag = 0;
  std::int32_t OnTrackFlag = 0;
  std::int32_t ChaseFlag = 0;
  std::int32_t DriftFlag = 0;
  std::int32_t WindHoldingFlag = 0;
  std::int32_t WindCarryingFlag = 0;
  std::int32_t WallCrashPlayer = 0;
  std::int32_t WallCrashCount = 0;       // over the game
  std::array<double, kMaxPlayLines + 1> LineCrowdLevel{};
  // --- end of batted-ball openings ---

  // --- plate-appearance record by inning (read by the earlier-at-bats recall) ---
  // [inning 0..99][side 0..3][player 0..101]; innings 1..20, sides 1..2 and
  // players 1..100 are written.
  using InningPlayerTexts = InningTextTable;
  using InningPlayerValues = TouchedRows<std::array<std::array<std::int32_t, kLineupPlayers + 1>, 4>, kMaxInnings + 1>;
  using InningPlayerCodes = TouchedRows<std::array<std::array<ResultCode, kLineupPlayers + 1>, 4>, kMaxInnings + 1>;
  InningPlayerCodes ResultInInning{};
  InningPlayerTexts PlayPhraseInInning{};
  InningPlayerValues FielderInInning{};  // set by the ground-ball and fly-out results
  std::array<std::array<std::uint8_t, kLineupPlayers + 1>, 4> LastPlateAppearanceInning{};  // [side][player]
  // --- ball marker and milestone alerts ---
  MarkerKind BallMarkerKind = MarkerKind::None;
  std::int32_t BallMarkerShown = 0;  // cleared by the result finder's per-play reset
  std::int32_t ClosePlayBase = 0;
  std::int32_t RunnerBaseOnPlay = 0;  // set by the steal result: the base the runner left
  // --- end of plate-appearance record, ball marker and milestone alerts ---
  // --- batter's earlier plate appearances ---
  std::int32_t SkipBatterContext = 0;  // set by PlayNextPitch when it moves on to the next batter
  std::int32_t FoundFlag = 0;          // scratch of the recall's summary decision
  std::array<std::array<std::uint8_t, kLineupPlayers + 1>, 4> EarlierAtBatsSummarized{};  // [side][player]
  // --- end of batter's earlier plate appearances ---
  // --- ball-marker placement ---
  std::int32_t HomeRunLengthLevel = 0;  // set by the home-run result: the long-drive level
  // --- end of ball-marker placement ---
  bool operator==(const PhrasingState&) const = default;
};

// Clears the pickers' per-play flags (the result finder's per-play reset calls it).
void ResetPhrasePlayFlags();  // defined with the phrase pickers

}  // namespace halvar::engine
