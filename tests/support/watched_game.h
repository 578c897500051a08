// A watched game of two computer managers played through the session alone,
// with no screen: what the game screen shows of a watched game must leave the
// box this one leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "formulas/random.h"
#include "game/game_session.h"
#include "season/box/box_file.h"

namespace halvar::testing {

// The finished box of the watched exhibition of `visitor` at `home` from
// `seed`, taken away again so the next game writes its own.
inline std::string WatchedBoxWithoutScreen(int visitor, int home, std::uint64_t seed) {
  formulas::SeedRandom(seed);
  game::GameSession session;
  EXPECT_EQ(session.SetUpExhibition(visitor, home, game::Managed::None), "");
  session.WatchComputerGame(true);
  EXPECT_EQ(session.Activate(), game::Activation::ShowPreferences);
  EXPECT_TRUE(session.ConfirmPreferences());
  session.Activate();
  if (session.Paused()) session.TogglePause();
  for (int ticks = 0; session.StepWatched() && ticks < 20000; ++ticks) {
  }
  EXPECT_TRUE(session.Over());
  session.FinishGame();
  const auto path = season::BoxFileHostPath({game::kFinishedGameBox, false});
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  in.close();
  std::filesystem::remove(path);
  return bytes;
}

}  // namespace halvar::testing
