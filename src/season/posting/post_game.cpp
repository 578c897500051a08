// A finished game's posting over its clubs' saves, and its close.
#include "season/posting/post_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/game_state.h"
#include "engine/manager/game_end_step.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_saver.h"
#include "season/posting/league_leaders.h"
#include "season/posting/posting_driver.h"
#include "season/posting/posting_transaction.h"
#include "season/posting/single_game_highs.h"
#include "season/posting/top_performances.h"

namespace halvar::season {

namespace {

// The end of every pass that got past the refusals. The visitors' record-book
// changes wait for the home club's pass; should that pass not reach the
// books, they are written before the game is done.
bool FinishSave(bool written, int side) {
  league::ClubSave::Finish();
  if (written && side == 2 && GamePostingOpen() && !league::SaveUnsavedRecordBooks()) written = false;
  return FinishGamePosting(written, side);
}

// The saver caps the earned runs of every pitcher who threw in the game: it
// walks the side's list and pitch counts as the game left them.
void HandGamePitchersToSaver(int side) {
  const auto& g = engine::TheGame();
  auto& saver = league::TeamSaver();
  const auto s = static_cast<std::size_t>(side);
  const int count = std::clamp(g.PitchersUsedCount[s], 0, league::kPitchersPerSide);
  saver.PitchersUsedCount[s] = count;
  saver.PitchersUsed[s] = {};
  for (int k = 1; k <= count; ++k)
    saver.PitchersUsed[s][static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::clamp(g.PitchersUsed[s][static_cast<std::size_t>(k)], 0, 255));
  for (std::size_t p = 0; p < saver.PitchesThrown[s].size() && p < g.PitchesThrown[s].size(); ++p)
    saver.PitchesThrown[s][p] = static_cast<std::int16_t>(std::clamp(g.PitchesThrown[s][p], 0, 32767));
}

}  // namespace

bool PostAndSaveSide(int club, int side) {
  league::ClubSave save;
  switch (save.Check(club, side, /*transactionFollows=*/true)) {
    case league::ClubSave::Checked::Refused:
      return false;
    case league::ClubSave::Checked::Failed:
      return FinishSave(false, side);
    case league::ClubSave::Checked::Ready:
      break;
  }
  if (!BeginGamePosting(side)) return FinishSave(false, side);
  RunPostingStep([side] { PostGameResults(side); });
  RunPostingStep([club, side] { UpdateLeagueLeaders(club, side); });
  RunPostingStep([side] { UpdateTopPerformances(side); });
  RunPostingStep([side] { UpdatePlayerSingleGameHighs(side); });
  if (!PostingHolds()) return FinishSave(false, side);
  return FinishSave(save.Write(), side);
}

EndedGame GameInHand() {
  EndedGame game;
  game.kind = league::League().teams.GameType;
  for (std::size_t side = 1; side <= 2; ++side) game.club[side] = league::Game().SideTeamNumber[side];
  return game;
}

bool PostSideOfGame(const EndedGame& game, int side) {
  const int club = game.club[static_cast<std::size_t>(side)];
  if (league::Game().GameInProgress) HandGamePitchersToSaver(side);
  if (game.kind != league::GameKind::League || !league::Game().GameInProgress) return league::SaveTeam(club, side);
  return posting_seam::PostAndSaveSide(club, side);
}

bool PostGame(const EndedGame& game) {
  bool saved = true;
  for (int side = 1; side <= 2; ++side) saved = PostSideOfGame(game, side) && saved;
  if (engine::FinishedGameAwaitsClose()) engine::CloseFinishedGame();
  return saved;
}

constinit platform::Seam<bool(int, int)> posting_seam::PostAndSaveSide{&season::PostAndSaveSide};

}  // namespace halvar::season
