// What the post-game posting keeps between its steps and its two passes: the
// game's number, sides, texts and record-book values, the inputs the playoff
// and scheduled-games windows give it, and the one-record files it rewrites.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_state_types.h"
#include "records/leaders_record.h"
#include "records/top_performances_record.h"

namespace halvar::season {

using engine::BySide;

// The values the posting puts in the box summary being built (its record 1),
// for the box writer to store.
struct BoxSummaryValues {
  std::int32_t WinningSide = 0;
  std::int32_t WinningPitcher = 0;
  std::int32_t LosingSide = 0;
  std::int32_t LosingPitcher = 0;
  std::int32_t SavePitcher = 0;
  std::int32_t GameWinningRbiSide = 0;
  std::int32_t GameWinningRbiPlayer = 0;
  std::int32_t MvpPlayer = 0;
};

struct PostingState {
  // --- the game being posted ---
  std::int32_t GameNumber = 0;   // its score record and box file number
  std::int32_t ImportedYear = 0; // an imported game's year from its box while its record books are judged; 0 otherwise
  std::int32_t WinningSide = 1;  // 1 visitor, 2 home
  std::int32_t LosingSide = 2;
  bool TieGame = false;          // equal runs: no side wins, nothing is credited as a decision
  BySide<std::int32_t> TeamHomeRuns{};
  std::string ResultHeadline;
  // The star scores of the game's star lines (GameState::StarLines), [star 1..3][side].
  std::array<BySide<std::int32_t>, 4> StarScores{};
  std::int32_t BoxFormatMark = 0;
  BoxSummaryValues BoxSummary;
  std::string FilmFileName;
  // The post-game injury's length and return date.
  std::int32_t InjuryDays = 0;
  std::int32_t InjuryReturnMonth = 0;
  std::int32_t InjuryReturnDay = 0;

  // --- set by the playoff and scheduled-games windows ---
  // (The playoff table element of the current playoff is the playoffs' `CurrentBracket`.)
  std::int32_t PlayoffSeries = 0;  // 1 to 15 in a playoff game, 0 outside the playoffs
  std::int32_t PlayoffRound = 0;   // 1 to 4
  bool ScheduledGamesWindowVisible = false;
  std::int32_t OpeningPageBusy = 0;
  std::int32_t SkipNewsRefresh = 0;

  // --- the one-record files as last read ---
  records::LeadersRecord LeadersTable;
  records::TopPerformancesRecord TopPerformancesTable;

  // --- the game-over window and its mailings ---
  std::int32_t GameDoneActive = 0;
  std::int32_t FinalScoreAnnounced = 0;
  std::int32_t StatisticianSent = 0;
  std::string ExchangeFileName;
  std::int32_t ExchangeFileWritten = 0;
};

PostingState& Posting();

}  // namespace halvar::season
