// A seeded season with every kind of replay review on, as a user sets it
// with `rules set`: each half-inning is wrapped up once, when its third out
// stands after the review of its last play (or the game is over), and the
// review's ruling comes before the wrap-up.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/core/injury_stage_view.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "platform/binding.h"
#include "records/league_rules_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace lr = records::league_rules;

struct WrapUp {
  int inning = 0, side = 0, outs = 0;
  bool gameOver = false;
  int verdictLine = 0;  // the step's review ruling line, 0 when none
  int firstLine = 0;    // the first line the wrap-up adds
};

// The announcer's wrap-up as the engine asks for it, noted before it runs.
class WrapUpNotes : public engine::InjuryStageView {
 public:
  void AddHalfInningWrapUpCommentary() override {
    const auto& g = engine::TheGame();
    WrapUp w{g.Inning, g.BattingSide, g.Outs, g.GameOver, 0, g.PlayLineCount + 1};
    for (int n = 1; n <= g.PlayLineCount; ++n)
      if (std::string_view(g.PlayLines[static_cast<std::size_t>(n)].Text).starts_with("REPLAY:")) w.verdictLine = n;
    notes.push_back(w);
    engine::InjuryStageView::AddHalfInningWrapUpCommentary();
  }
  std::vector<WrapUp> notes;
};

TEST(ReviewSeasonTest, EveryHalfInningEndsOnceAtThreeOutsAfterItsReview) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(lr::AllowReplayReviews, std::uint8_t{1});
  rules.Set(lr::ManagerReviews, std::uint8_t{2});
  rules.Set(lr::BoothReviewsInning, std::uint8_t{8});
  rules.Set(lr::CrewChiefReviews, std::uint8_t{1});
  ASSERT_TRUE(league::SaveLeagueRules());

  WrapUpNotes view;
  const platform::ScopedBinding<engine::InjuryStageView> bound{engine::InjuryStageViewBinding(), view};
  Autoplay().Seeded = true;
  Autoplay().Seed = 46;
  const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Season});
  ASSERT_FALSE(report.failed);
  ASSERT_GT(report.gamesPlayed, 600);

  int reviewedLastPlays = 0;
  const WrapUp* previous = nullptr;
  for (const WrapUp& w : view.notes) {
    const std::string where = "inning " + std::to_string(w.inning) + " side " + std::to_string(w.side);
    EXPECT_TRUE(w.outs == 3 || w.gameOver) << where << ": wrapped up at " << w.outs << " out";
    // A half-inning wrapped up again would follow its own wrap-up.
    if (previous) {
      EXPECT_FALSE(previous->inning == w.inning && previous->side == w.side) << where << " twice";
    }
    if (w.verdictLine > 0) {
      ++reviewedLastPlays;
      EXPECT_LT(w.verdictLine, w.firstLine) << where << ": the ruling before the wrap-up";
    }
    previous = &w;
  }
  // Every game's halves: 17 or 18 in a nine-inning game, at least 9.
  EXPECT_GE(static_cast<int>(view.notes.size()), 17 * report.gamesPlayed - report.gamesPlayed);
  EXPECT_GT(reviewedLastPlays, 0) << "no review of a half-inning's last play in the season";
}

}  // namespace
}  // namespace halvar::season
