// The in-game events that need the injury stage's bench: a seeded stretch of
// the bundled 1927 American League played and posted as autoplay plays it,
// with the one-game injuries and ejections rules on, has in-game injuries,
// arguing players ejected (each counted in his record by the posting) and
// hit-batter fights; with both rules off, none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/club_players.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace fs = std::filesystem;
namespace lr = records::league_rules;

struct Events {
  int films = 0;
  int fights = 0;         // a hit batter takes exception
  int ejections = 0;      // the umpire's lines of an ejection
  int injuries = 0;       // one-game injuries in the history file
  int injuredLines = 0;   // the play lines telling of a player hurt
  int posted = 0;         // the players' ejections the posting counted
};

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

Events Play(bool rulesOn) {
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(lr::Ejections, rulesOn ? 1 : 0);
  rules.Set(lr::OneGameInjury, rulesOn ? 1 : 0);
  // A pitcher's blister or sore arm is checked while either injury rule is
  // on: off means both.
  if (!rulesOn) rules.Set(lr::Injuries, std::string("N"));
  rules.Set(lr::GameFilmsComputer, 1);
  Autoplay().Seeded = true;
  Autoplay().Seed = 1929;
  const RunReport report = RunHeadlessAutoplay({.kind = RunRequest::Kind::Days, .days = 50});
  EXPECT_FALSE(report.failed);
  EXPECT_GT(report.gamesPlayed, 150);
  Events e;
  const fs::path folder = platform::HostPath(league::League().folders.LeagueFolder);
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".flm") continue;
    const std::string film = platform::ReadWholeFile(entry.path()).value_or("");
    ++e.films;
    e.fights += CountOf(film, "looks upset") + CountOf(film, "isn't pleased with that one");
    e.ejections += CountOf(film, "has been ejected!") + CountOf(film, "just got ejected!") +
                   CountOf(film, "has been tossed!");
    e.injuredLines += CountOf(film, " is injured") + CountOf(film, " is hurt");
  }
  const std::string history = platform::ReadWholeFile(folder / "BBInjuryHistory.txt").value_or("");
  e.injuries = CountOf(history, "(Game Only)") + CountOf(history, "(Temporary)");
  testing::ForEachClubPlayer([&](int, const auto&, const auto& extra) {
    e.posted += extra.Get(records::player_extra::Ejections);
  });
  return e;
}

TEST(InGameEventsTest, InjuriesEjectionsAndFightsHappenUnderTheirRules) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  const Events on = Play(true);
  EXPECT_GT(on.films, 150);
  // Rare, as their rules' chances make them: a few in some two hundred games,
  // fewer than one game in ten (this seed: 10 fights and 4 ejections in 197
  // games, 35 players hurt).
  EXPECT_GT(on.fights, 0);
  EXPECT_LT(on.fights * 10, on.films);
  EXPECT_GT(on.ejections, 0);
  EXPECT_LT(on.ejections * 10, on.films);
  // The ejected players' counts in their extra records.
  EXPECT_GT(on.posted, 0);
  EXPECT_GT(on.injuries, 0);
  EXPECT_LT(on.injuries, on.films / 3);
  EXPECT_GT(on.injuredLines, 0);
}

TEST(InGameEventsTest, NoneHappensWithTheRulesOff) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  const Events off = Play(false);
  EXPECT_GT(off.films, 150);
  EXPECT_EQ(off.fights, 0);
  EXPECT_EQ(off.ejections, 0);
  EXPECT_EQ(off.posted, 0);
  EXPECT_EQ(off.injuries, 0);
}

}  // namespace
}  // namespace halvar::season
