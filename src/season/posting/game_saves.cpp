// The club saves of a finished game, posting it on the way, and its close.
#include "season/posting/game_saves.h"

#include "engine/manager/game_end_step.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "season/posting/league_leaders.h"
#include "season/posting/posting_driver.h"
#include "season/posting/posting_transaction.h"
#include "season/posting/single_game_highs.h"
#include "season/posting/top_performances.h"

namespace halvar::season {

namespace {

ClubOfGameSave gClubOfGameSave = &SaveClubOfGame;

// The end of every save that got past the refusals. The visitors' record-book
// changes wait for the home club's pass; should that pass not reach the
// books, they are written before the game is done.
bool FinishSave(bool written) {
  league::ClubSave::Finish();
  if (written && league::TeamLoader().TeamSlot == 2 && GamePostingOpen() && !league::SaveUnsavedRecordBooks())
    written = false;
  return FinishGamePosting(written);
}

}  // namespace

bool SaveClubOfGame() {
  const bool posting = league::League().teams.GameType == "L" && league::Game().GameInProgress == "Y";
  if (!posting) return league::SaveTeam();
  league::ClubSave save;
  switch (save.Check(/*transactionFollows=*/true)) {
    case league::ClubSave::Checked::Refused:
      return false;
    case league::ClubSave::Checked::Failed:
      return FinishSave(false);
    case league::ClubSave::Checked::Ready:
      break;
  }
  if (!BeginGamePosting()) return FinishSave(false);
  RunPostingStep(&PostGameResults);
  RunPostingStep(&UpdateLeagueLeaders);
  RunPostingStep(&UpdateTopPerformances);
  RunPostingStep(&UpdatePlayerSingleGameHighs);
  if (!PostingHolds()) return FinishSave(false);
  return FinishSave(save.Write());
}

bool SaveBothClubsOfGame() {
  auto& loader = league::TeamLoader();
  bool saved = true;
  for (int slot = 1; slot <= 2; ++slot) {
    loader.TeamSlot = slot;
    loader.CurrentTeamNumber = league::Game().SideTeamNumber[static_cast<std::size_t>(slot)];
    saved = gClubOfGameSave() && saved;
  }
  return saved;
}

bool SaveClubsAndCloseGame() {
  if (!engine::FinishedGameAwaitsClose()) return true;
  const bool saved = SaveBothClubsOfGame();
  engine::CloseFinishedGame();
  return saved;
}

ScopedClubOfGameSave::ScopedClubOfGameSave(ClubOfGameSave save) : earlier_(gClubOfGameSave) { gClubOfGameSave = save; }
ScopedClubOfGameSave::~ScopedClubOfGameSave() { gClubOfGameSave = earlier_; }

}  // namespace halvar::season
