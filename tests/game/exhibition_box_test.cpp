// An exhibition's box: its most valuable player named, and its totals row's
// average the players' own lines summed (the club's record never holds an
// exhibition, so the row read the club's season without the game).
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/game_session.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

namespace bl = records::batting_line;

void PlayToEnd(GameSession& session) {
  session.WatchComputerGame(false);
  ASSERT_EQ(session.Activate(), Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  ASSERT_EQ(session.Activate(), Activation::GameOver);
  ASSERT_FALSE(session.FinishGame().empty());
}

// The club's players' replay lines, this game in them, as an average "123" of ".123".
std::string PlayersAverage(int side) {
  const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  long long atBats = 0, hits = 0;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
    if (r.Get(records::player::TeamNumber) != team) continue;
    atBats += r.BattingVsLeft(2).Get(bl::AtBats) + r.BattingVsRight(2).Get(bl::AtBats);
    hits += r.BattingVsLeft(2).Get(bl::Hits) + r.BattingVsRight(2).Get(bl::Hits);
  }
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", atBats > 0 ? double(hits) / double(atBats) : 0.0);
  return std::string(text).substr(1);
}

TEST(ExhibitionBox, TheTotalsRowAveragesThePlayersAndTheMvpIsNamed) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  ASSERT_EQ(engine::TheGame().GameType, "E");
  const std::vector<std::string> lines = season::BoxScoreLines(season::BoxPreferences{});
  // The batting totals: under each club's batters, its half of a line of figures alone (the shorter list's
  // beside the other's last batter).
  std::size_t header = 0;
  while (header < lines.size() && lines[header].find(" AB  R  H") == std::string::npos) ++header;
  ASSERT_LT(header, lines.size());
  const std::size_t homeColumn = lines[header].find(" AB  R  H", lines[header].find(" AB  R  H") + 1) - 14;
  std::string averages[3];
  const std::regex figures(R"( {14}(?: +\d+){9,10} +(\d?\.\d{3}) *)");
  std::smatch m;
  for (std::size_t k = header + 1; k < lines.size() && !lines[k].empty(); ++k) {
    const std::string halves[3] = {"", lines[k].substr(0, homeColumn), lines[k].size() > homeColumn ? lines[k].substr(homeColumn) : ""};
    for (int side = 1; side <= 2; ++side)
      if (averages[side].empty() && std::regex_match(halves[side], m, figures)) averages[side] = m[1];
  }
  EXPECT_EQ(averages[1], PlayersAverage(1));
  EXPECT_EQ(averages[2], PlayersAverage(2));
  EXPECT_NE(PlayersAverage(1), ".000") << "the exhibition's hits are in the players' lines";
  bool mvp = false;
  for (const auto& line : lines)
    if (line.rfind("Game MVP:", 0) == 0) {
      mvp = true;
      EXPECT_TRUE(std::regex_search(line, std::regex(R"(^Game MVP: *[A-Z][a-z]+)"))) << line;
    }
  EXPECT_TRUE(mvp);
}

}  // namespace
}  // namespace halvar::game
