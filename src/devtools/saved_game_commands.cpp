// The headless commands of saved games.
#include "devtools/saved_game_commands.h"

#include <cstdio>
#include <cstdlib>

#include "devtools/box_commands.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "season/box/box_save.h"
#include "season/posting/posting_transaction.h"
#include "season/saves/resume_game.h"
#include "season/saves/saved_game.h"
#include "season/saves/saved_games_list.h"
#include "season/saves/saved_play.h"

namespace halvar::devtools {

namespace {

std::string Out(const std::string& text) { return platform::Cp1252ToUtf8(text); }

// Steps the game, saving after each play, printing each play's lines with --pbp.
// Each play's save is one commit of the league's journal; the play that ends
// the game stays open for `Finish`, so the game's end (the emptied or last
// save, its posting, the report and the finished game's box) is one commit:
// a kill there leaves the game to resume, or ended whole.
int StepSaving(int stopAfter, bool playByPlay) {
  // The stand-in calls the person's plays as the computer would and makes
  // none of the changes "No Computer Subs (Human Subs Only)" would leave to
  // him: the computer's club makes its own.
  engine::TheGame().NoComputerSubs = 0;
  season::BeginPostingBatch();
  return season::PlaySaving(stopAfter, [playByPlay] {
    if (playByPlay) PrintPlayLines();
    if (!engine::TheGame().GameOver) season::CommitPostingBatch();
  });
}

int Finish(int pitches, int stopAfter) {
  const auto& g = engine::TheGame();
  bool boxSaved = true;
  std::string boxProblem;
  if (g.GameOver) {
    // The finished game's box, for the box command to show, as play-game leaves it.
    if (const auto saved = season::SaveBoxScore({kLastGameBox, false}); !saved.ok) {
      boxSaved = false;
      boxProblem = saved.message;
    }
  }
  if (!season::EndPostingBatch()) return 1;
  std::printf("%s", platform::Cp1252ToUtf8(engine::LineScoreText()).c_str());
  if (g.GameOver) {
    if (!boxSaved) std::fprintf(stderr, "halvar-sim: %s\n", boxProblem.c_str());
    std::printf("Final after %d plays\n", pitches);
    return 0;
  }
  if (stopAfter > 0 && pitches >= stopAfter) {
    std::printf("Stopped after %d plays; saved as %s\n", pitches, Out(g.SavedGameFile).c_str());
    return 0;
  }
  std::fflush(stdout);
  std::fprintf(stderr, "halvar-sim: the game did not end after %d plays\n", pitches);
  return 1;
}

}  // namespace

int PlayManagedGame(int managed, int stopAfter, bool playByPlay) {
  season::PersonStandIn standIn;
  auto& g = engine::TheGame();
  (managed == 1 ? g.ManagerKind[1] : g.ManagerKind[2]) = league::ManagerKind::Human;
  // The game start's save, before the first pitch.
  if (const auto saved = season::SaveGame(); !saved.ok) {
    std::fprintf(stderr, "halvar-sim: %s\n", Out(saved.message).c_str());
    return 1;
  }
  const int pitches = StepSaving(stopAfter, playByPlay);
  return Finish(pitches, stopAfter);
}

int SavedGamesCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: halvar-sim saved-games\n");
    return 2;
  }
  const auto games = season::ListSavedGames();
  if (games.empty()) std::printf("No saved games.\n");
  for (const auto& game : games)
    std::printf("%s%s\n", Out(game.name).c_str(), game.older ? "  (older kind: can only be deleted)" : "");
  return 0;
}

int ResumeGameCommand(const std::vector<std::string>& args) {
  std::string name;
  int stopAfter = 0;
  bool playByPlay = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--stop-after" && i + 1 < args.size()) {
      constexpr long long kMostPlays = 1'000'000;
      const auto n = league::WholeNumberIn(args[++i], 1, kMostPlays);
      if (!n) {
        std::fprintf(stderr, "halvar-sim: resume-game: %s\n",
                     league::WholeNumberProblem("--stop-after", args[i], 1, kMostPlays).c_str());
        return 2;
      }
      stopAfter = static_cast<int>(*n);
    } else if (args[i] == "--pbp") {
      playByPlay = true;
    } else if (name.empty() && !args[i].starts_with("--")) {
      name = platform::Utf8ToCp1252(args[i]);
    } else {
      name.clear();
      break;
    }
  }
  if (name.empty()) {
    std::fprintf(stderr, "usage: halvar-sim resume-game NAME [--stop-after PLAYS] [--pbp]\n"
                         "  NAME: a saved game as saved-games lists it\n");
    return 2;
  }
  // A save that is not there, or not to be resumed, is refused before
  // anything is written; what the resume changed goes with the upkeep.
  // The desktop command's steps, so that the resumed game plays as there.
  season::BeginResumeChoice();
  season::ReadScoresAndSchedule();
  const season::ResumeOutcome resumed = season::ResumeGame(name);
  if (!resumed.ok) {
    // A save that is not there is a wrong name, told with where the names are.
    if (resumed.missing) {
      std::fprintf(stderr, "halvar-sim: resume-game: the league has no saved game named %s ('halvar-sim saved-games' lists them)\n",
                   Out(name).c_str());
      return 2;
    }
    std::fprintf(stderr, "halvar-sim: %s\n", Out(resumed.message).c_str());
    // A file of the save found damaged and kept ends with that code, as every damaged file does.
    return resumed.damaged ? league::kExitFileLeftDamaged : 1;
  }
  if (!league::StartWriting()) return 1;
  season::PersonStandIn standIn;
  const int pitches = StepSaving(stopAfter, playByPlay);
  // A league game played out is posted as the game screen posts it.
  if (!season::FinishGamePlayedOn()) {
    season::DropPostingBatch();
    std::fprintf(stderr, "halvar-sim: the game saved as %s ended but could not be posted\n", Out(name).c_str());
    return 1;
  }
  return Finish(pitches, stopAfter);
}

void PrintPlayLines() {
  const auto& g = engine::TheGame();
  for (int k = 1; k <= g.PlayLineCount && k <= engine::kMaxPlayLines; ++k) {
    const std::string& text = g.PlayLines[static_cast<std::size_t>(k)].Text;
    if (text.empty()) continue;
    // A line longer than the 60 characters it keeps is printed whole.
    const std::string whole = engine::WholePlayLineText(k);
    std::printf("%s\n", platform::Cp1252ToUtf8(whole.size() > text.size() ? whole : text).c_str());
  }
}

}  // namespace halvar::devtools
