// What a play changed, kept as it stood before the play's result procedure
// ran, so that a replay review that rules a hit foul can take the whole play
// back: score and line score, runners with their charges and error marks,
// the earned-run outs, the scoring notes, the lead and the pitchers of
// record, the walk-off, the home-run notes, the game's tallies, the cells
// and the records of every player the play could touch.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/pitch/batting_events.h"
#include "engine/pitch/game_state.h"
#include "engine/pitch/runner_slots.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::engine {

// The bytes of the extra record before and after its per-opponent block.
inline constexpr std::size_t kExtraHeadBytes = records::player_extra::kVsTeamOffset;
inline constexpr std::size_t kExtraTailAt = records::player_extra::kVsTeamOffset + records::player_extra::kVsTeamWidth;
inline constexpr std::size_t kExtraTailBytes = records::PlayerExtraRecord::kSize - kExtraTailAt;
// One opponent's bytes across the per-opponent block.
inline constexpr std::size_t kVsTeamColumnBytes =
    records::player_extra::kVsTeamWidth / static_cast<std::size_t>(records::player_extra::kOpponents);

// One player's three records. Of the extra record's per-opponent block only
// the column of the club he plays today is kept: a play credits no other.
struct KeptPlayer {
  int Side = 0;
  int Player = 0;
  int Opponent = 0;  // the column kept, 0 for none
  records::PlayerRecord Record;
  std::array<std::uint8_t, kExtraHeadBytes> ExtraHead{};
  std::array<std::uint8_t, kExtraTailBytes> ExtraTail{};
  std::array<std::uint8_t, kVsTeamColumnBytes> VsTeamColumn{};
  records::PlayoffStatsRecord Playoff;
};

inline constexpr int kMostKeptPlayers = 24;  // batter, runners, both pitchers, nine fielders, pitchers charged with runners

struct PlaySnapshot {
  bool Taken = false;        // taken for the play now being played
  bool PlayersKept = false;  // the players' records were kept (a ball that may become an extra-base hit)
  int BattingSide = 0;
  int FieldingSide = 0;
  int Inning = 0;
  int Outs = 0;
  int Batter = 0;
  BasesSnapshot Bases;       // every slot, with the earned-run outs
  std::array<std::int32_t, 6> UnearnedRunnerPitcher{};
  BySide<std::int32_t> Runs{};
  BySide<std::int32_t> InningRuns{};  // the sides' runs of this inning
  std::int32_t InningHits = 0;        // the batting side's hits of this inning
  std::int32_t GameNoteCount = 0;
  std::int32_t GameNoteOpened = 0;
  std::int32_t RunnersScoredOnPlay = 0;
  std::int32_t RbiCredited = 0;
  std::int32_t InsideParkHomeRun = 0;
  std::array<std::int32_t, 101> ScoredThisPlay{};
  std::int32_t LeadingSide = 0, TrailingSide = 0, PreviousLeadingSide = 0;
  std::int32_t WinningPitcher = 0, LosingPitcher = 0, SavePitcher = 0;
  BySide<std::int32_t> GameWinningRbiBatter{};
  std::int32_t WalkOffWin = 0;
  std::string GameOver;
  std::string GameEndNote;
  std::string ZoomToInning;
  decltype(GameState::HomeRunCount) HomeRunCount{};  // the notes past these are the play's
  std::string TickerFeatText;
  // The batting side's row of this inning (runs scored, runs batted in), by player.
  std::array<std::uint8_t, kLineupPlayers + 1> RunnerScoredInInning{};
  std::array<std::uint8_t, kLineupPlayers + 1> RbiInInning{};
  // The batter's tallies of the game: events by situation, at-bats and runs batted in by situation.
  // The events are kept at their first change in the play (most plays change none).
  bool EventsKept = false;
  std::array<std::array<std::int32_t, kBattingEvents>, kGameSituations> BatterEvents{};
  std::array<std::int32_t, kGameSituations> BatterAtBats{};
  std::array<std::int32_t, kGameSituations> BatterRbi{};
  // The cells of the batter and the runners (by base 1..3) in the side's column.
  std::int32_t ScorecardColumn = 0;
  std::string BatterCell;
  std::array<std::int32_t, 4> Runners{};
  std::array<std::string, 4> RunnerCells{};
  std::string PlayDescription;
  int KeptCount = 0;
  std::array<KeptPlayer, kMostKeptPlayers> Kept{};
};

// The one snapshot of the run.
PlaySnapshot& ThePlaySnapshot();

// Taken by the dispatch before each play while replay reviews are on: the
// game state always, the players' records for a double, triple or home run,
// the outfield chance and the odd extra-base hit. With reviews off it only
// marks that nothing was taken.
void TakePrePlaySnapshot();

// Called before any batting-event tally of the game changes: the first change
// after the snapshot keeps the batter's events as they stood before the play.
void KeepBatterEventsBeforeChange();

// Puts back everything the snapshot holds, the players' records included
// (their injury marks stay as they are now). False, with nothing changed,
// when no whole play was kept for this play.
bool RestoreWholePlay();

}  // namespace halvar::engine
