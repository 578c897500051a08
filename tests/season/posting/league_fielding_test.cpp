// The league's fielding totals by position gain what the opening page's sum
// over the player table gains by a posted game: the game's own figures, or a
// player's whole season at a position where the game gave him his first out.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "season/posting/posting_internal.h"
#include "support/posted_league.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace px = records::player_extra;
namespace fl = records::fielding_line;

constexpr int kReplay = records::stat_set::kReplay;
constexpr int kGame = records::stat_set::kGame;

using Totals = league::PositionFieldingTotals;

// The sum the opening page makes over the two clubs' players.
Totals PageSum() {
  Totals t;
  for (int side = 1; side <= 2; ++side)
    for (int place = 1; place <= kRosterPlaces; ++place) {
      if (!SlotPlayer(side, place)) continue;
      const auto& p = Player(side, place);
      const auto& x = Extra(side, place);
      for (std::size_t pos = 1; pos <= 9; ++pos) {
        if (x.Get(px::DefenseCounts(pos, kReplay)) < 1) continue;
        const auto f = p.Fielding(static_cast<int>(pos), kReplay);
        t.LeaguePositionPutouts[pos] += f.Get(fl::Putouts);
        t.LeaguePositionAssists[pos] += f.Get(fl::Assists);
        t.LeaguePositionErrors[pos] += f.Get(fl::Errors);
        t.LeaguePositionDoublePlays[pos] += f.Get(fl::DoublePlays);
        t.LeaguePositionGreatPlays[pos] += f.Get(fl::GreatPlays);
        t.LeaguePositionPoorPlays[pos] += x.Get(px::PoorPlays(pos, kReplay));
        t.LeaguePositionOuts[pos] += x.Get(px::DefenseCounts(pos, kReplay));
      }
    }
  return t;
}

void ExpectEqual(const Totals& a, const Totals& b) {
  EXPECT_EQ(a.LeaguePositionPutouts, b.LeaguePositionPutouts);
  EXPECT_EQ(a.LeaguePositionAssists, b.LeaguePositionAssists);
  EXPECT_EQ(a.LeaguePositionErrors, b.LeaguePositionErrors);
  EXPECT_EQ(a.LeaguePositionDoublePlays, b.LeaguePositionDoublePlays);
  EXPECT_EQ(a.LeaguePositionGreatPlays, b.LeaguePositionGreatPlays);
  EXPECT_EQ(a.LeaguePositionPoorPlays, b.LeaguePositionPoorPlays);
  EXPECT_EQ(a.LeaguePositionOuts, b.LeaguePositionOuts);
}

Totals Difference(const Totals& after, const Totals& before) {
  Totals d;
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    d.LeaguePositionPutouts[pos] = after.LeaguePositionPutouts[pos] - before.LeaguePositionPutouts[pos];
    d.LeaguePositionAssists[pos] = after.LeaguePositionAssists[pos] - before.LeaguePositionAssists[pos];
    d.LeaguePositionErrors[pos] = after.LeaguePositionErrors[pos] - before.LeaguePositionErrors[pos];
    d.LeaguePositionDoublePlays[pos] = after.LeaguePositionDoublePlays[pos] - before.LeaguePositionDoublePlays[pos];
    d.LeaguePositionGreatPlays[pos] = after.LeaguePositionGreatPlays[pos] - before.LeaguePositionGreatPlays[pos];
    d.LeaguePositionPoorPlays[pos] = after.LeaguePositionPoorPlays[pos] - before.LeaguePositionPoorPlays[pos];
    d.LeaguePositionOuts[pos] = after.LeaguePositionOuts[pos] - before.LeaguePositionOuts[pos];
  }
  return d;
}

// The outs the game credits each fielder at his position (the stand-in
// results leave them to the test).
void CreditFieldersOuts() {
  for (int side = 1; side <= 2; ++side)
    for (std::size_t pos = 1; pos <= 9; ++pos) {
      const int place = G().FieldersByPosition[At(side)][pos];
      if (!SlotPlayer(side, place)) continue;
      for (int set : {kReplay, kGame}) Extra(side, place).Set(px::DefenseCounts(pos, static_cast<std::size_t>(set)), 27);
    }
}

class LeagueFieldingTest : public testing::PostedLeagueTest {};

TEST_F(LeagueFieldingTest, APostedGameAddsWhatThePageSumGains) {
  PlayGame(1927);
  // Earlier games as the season lines would hold them: the first baseman had
  // an error there but no out, the catcher had outs and an error already.
  CreditFieldersOuts();
  const int first = G().FieldersByPosition[1][3], catcher = G().FieldersByPosition[2][2];
  ASSERT_GT(first, 0);
  ASSERT_GT(catcher, 0);
  {
    auto f = Player(1, first).Fielding(3, kReplay);
    f.Set(fl::Errors, f.Get(fl::Errors) + 1);
    auto c = Player(2, catcher).Fielding(2, kReplay);
    c.Set(fl::Errors, c.Get(fl::Errors) + 1);
    auto& x = Extra(2, catcher);
    x.Set(px::DefenseCounts(2, kReplay), x.Get(px::DefenseCounts(2, kReplay)) + 5);
  }
  // The page's sum before this game: the season lines less the game's.
  Totals before;
  {
    const auto saved1 = league::TeamLoader().GamePlayers[1];
    const auto saved2 = league::TeamLoader().GamePlayers[2];
    const auto extras1 = league::TeamLoader().GamePlayers2[1];
    const auto extras2 = league::TeamLoader().GamePlayers2[2];
    for (int side = 1; side <= 2; ++side)
      for (int place = 1; place <= kRosterPlaces; ++place) {
        auto& p = Player(side, place);
        auto& x = Extra(side, place);
        for (int pos = 1; pos <= 9; ++pos) {
          auto season = p.Fielding(pos, kReplay);
          const auto game = p.Fielding(pos, kGame);
          for (auto field : {fl::Putouts, fl::Assists})
            season.Set(field, season.Get(field) - game.Get(field));
          for (auto field : {fl::Errors, fl::DoublePlays, fl::GreatPlays})
            season.Set(field, season.Get(field) - game.Get(field));
          const auto at = static_cast<std::size_t>(pos);
          for (auto grid : {px::PoorPlays, px::DefenseCounts})
            x.Set(grid(at, kReplay), x.Get(grid(at, kReplay)) - x.Get(grid(at, kGame)));
        }
      }
    before = PageSum();
    league::TeamLoader().GamePlayers[1] = saved1;
    league::TeamLoader().GamePlayers[2] = saved2;
    league::TeamLoader().GamePlayers2[1] = extras1;
    league::TeamLoader().GamePlayers2[2] = extras2;
  }
  const Totals after = PageSum();
  league::League().teams.LeagueFieldingTotals = {};

  ASSERT_TRUE(PostBothClubs());
  ExpectEqual(league::League().teams.LeagueFieldingTotals, Difference(after, before));
  // The first baseman's earlier error came in with his first outs there; the
  // catcher's was in the sum already.
  EXPECT_GE(league::League().teams.LeagueFieldingTotals.LeaguePositionErrors[3], 1);
}

}  // namespace
}  // namespace halvar::season
