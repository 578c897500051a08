// The bundled 1927 American League installed afresh and its first `Days`
// dates played and posted by a seeded autoplay run, as the program does.
// Header-only so every layer's test program can use it.
#pragma once

#include <gtest/gtest.h>

#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/game_fixture.h"

namespace halvar::testing {

template <int Days>
class SeededSeasonRun : public ::testing::Test {
 protected:
  // A test's own set-up calls this first and stops when it skipped or failed.
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 1927;
    report_ = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = Days});
    ASSERT_FALSE(report_.failed);
    ASSERT_GT(report_.gamesPlayed, 0);
  }

  SeasonGame season_{"1927", "AL"};
  season::RunReport report_;
};

}  // namespace halvar::testing
