// A watched game of two computer managers played headless, as halvar-sim's
// play-game --watched plays it: what the game screen shows of a watched game
// must leave the box this one leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "devtools/game_commands.h"
#include "game/game_session.h"
#include "season/box/box_file.h"

namespace halvar::testing {

// The box of `play-game VISITOR HOME --seed SEED --watched`, taken away again
// so the next game writes its own.
inline std::string WatchedBoxHeadless(int visitor, int home, std::uint64_t seed) {
  EXPECT_EQ(devtools::PlayGameCommand({"play-game", std::to_string(visitor), std::to_string(home), "--seed",
                                       std::to_string(seed), "--watched"}),
            0);
  const auto path = season::BoxFileHostPath({game::kFinishedGameBox, false});
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  in.close();
  std::filesystem::remove(path);
  return bytes;
}

}  // namespace halvar::testing
