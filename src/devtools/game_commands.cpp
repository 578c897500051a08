// The play-game command: sets a game of the current league up with nothing
// shown, steps it to the end and prints the line score.
#include "devtools/game_commands.h"

#include <cstdio>
#include <cstdlib>

#include "devtools/box_commands.h"
#include "engine/pitch/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "platform/encoding.h"
#include "season/box/box_save.h"

namespace halvar::devtools {

namespace {

constexpr int kMaxSteps = 2000;

// A whole number of the command line, or -1.
long long Number(const std::string& text) {
  if (text.empty() || text.size() > 18) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  return std::atoll(text.c_str());
}

int UsageError() {
  std::fprintf(stderr, "usage: halvar-sim play-game <visiting team number> <home team number> [--seed N]\n");
  return 2;
}

}  // namespace

int PlayGameCommand(const std::vector<std::string>& args) {
  std::vector<std::string> teams;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--seed") {
      if (i + 1 >= args.size() || Number(args[i + 1]) < 0) return UsageError();
      formulas::SeedRandom(static_cast<std::uint64_t>(Number(args[++i])));
    } else {
      teams.push_back(args[i]);
    }
  }
  if (teams.size() != 2) return UsageError();
  const long long visitor = Number(teams[0]), home = Number(teams[1]);
  if (visitor < 1 || visitor > 80 || home < 1 || home > 80) return UsageError();
  if (!engine::SetUpHeadlessGame(static_cast<int>(visitor), static_cast<int>(home))) {
    std::fprintf(stderr, "halvar-sim: the game could not be set up\n");
    return 1;
  }
  const int steps = engine::PlayHeadlessGame(kMaxSteps);
  std::printf("%s", platform::Cp1252ToUtf8(engine::LineScoreText()).c_str());
  if (steps < 0) {
    std::fflush(stdout);
    std::fprintf(stderr, "halvar-sim: the game did not end after %d steps\n", kMaxSteps);
    return 1;
  }
  // The finished game's box, for the box command to show.
  if (const auto saved = season::SaveBoxScore({kLastGameBox, false}); !saved.ok)
    std::fprintf(stderr, "halvar-sim: %s\n", saved.message.c_str());
  std::printf("Final after %d steps%s\n", steps,
              engine::TheGame().ResultCode == engine::ResultCode::RainedOut ? " (rained out)" : "");
  return 0;
}

}  // namespace halvar::devtools
