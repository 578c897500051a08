// The window tests' person's game: a seeded 1927 exhibition of Boston at
// Washington whose home side (or the sides named) a person manages, on a
// 1280 x 800 game screen shown and waiting for the person's first call.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "formulas/random.h"
#include "ui/gamescreen/game_screen_window.h"

namespace halvar::ui {

inline void StartBostonAtWashington(GameScreenWindow& screen, game::Managed managed = game::Managed::Home) {
  formulas::SeedRandom(7);
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 8, managed), "");
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  ASSERT_TRUE(screen.Session().CallAwaited());
}

}  // namespace halvar::ui
