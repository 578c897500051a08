// The opening page's playoff page over a small league with hand-set playoff
// lines: the player and club tables behind it and the three columns.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "opening/playoff_grids.h"
#include "opening/snapshot_page.h"

namespace halvar::opening {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;
namespace mg = records::manager;
using records::PlayerRecord;
using records::PlayoffStatsRecord;

constexpr int kWidth = 7620, kHeight = 8957;
constexpr std::size_t kPlayers = 20;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Clubs 1 and 2 met in the playoffs (3-1); club 41 of the other league and
// club 3 played none. Batters 1..8 of clubs 1 and 2, pitchers 11..15 (15 of club 3).
struct League {
  std::vector<PlayerRecord> players = std::vector<PlayerRecord>(kPlayers + 1);
  std::vector<PlayoffStatsRecord> playoff = std::vector<PlayoffStatsRecord>(kPlayers + 1);
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(team::kTableTeams);
  std::vector<records::ManagerRecord> managers = std::vector<records::ManagerRecord>(team::kLeagueTeams + 1);
  PlayoffGrids grids;

  League() {
    for (int t : {1, 2, 3, 41}) {
      clubs[At(t)].Set(team::Active, 1);
      clubs[At(t)].Set(team::City, t == 1 ? "Harbor" : t == 2 ? "Ridge" : t == 3 ? "Vale" : "Lakeside");
      clubs[At(t)].Set(team::Abbreviation, t == 1 ? "HAR" : t == 2 ? "RID" : t == 3 ? "VAL" : "LAK");
    }
    managers[1].Set(mg::PlayoffWins, 3);
    managers[1].Set(mg::PlayoffLosses, 1);
    managers[2].Set(mg::PlayoffWins, 1);
    managers[2].Set(mg::PlayoffLosses, 3);
    for (int p = 1; p <= static_cast<int>(kPlayers); ++p) {
      PlayerRecord& r = players[At(p)];
      r.Set(player::LastName, "Name" + std::to_string(p));
      r.Set(player::FirstName, "Ed");
      r.Set(player::TeamNumber, static_cast<std::uint8_t>(p % 2 == 1 ? 1 : 2));
      r.Set(player::Year, 2019);
      r.Set(player::League, 1);
    }
    // Batters: 15 at bats each, hits 1..8; two home runs for 3 and 6 (a tie), one for 2.
    for (int p = 1; p <= 8; ++p) {
      PlayoffStatsRecord& s = playoff[At(p)];
      s.Batting(1).Set(bl::AtBats, 10);
      s.Batting(2).Set(bl::AtBats, 5);
      s.Batting(2).Set(bl::Hits, static_cast<std::int16_t>(p));
      s.BattingExtra().Set(be::Games, 4);
      s.Fielding(3).Set(fl::Putouts, 9);
    }
    playoff[3].Batting(1).Set(bl::HomeRuns, 2);
    playoff[6].Batting(2).Set(bl::HomeRuns, 2);
    playoff[2].Batting(1).Set(bl::HomeRuns, 1);
    playoff[5].Fielding(6).Set(fl::Errors, 2);
    // Pitchers: 15 has earned runs but no out; 14 pitched too little to qualify.
    players[15].Set(player::TeamNumber, 3);
    const int outs[] = {36, 27, 30, 2, 0};
    const int earned[] = {4, 1, 5, 0, 2};
    for (int i = 0; i < 5; ++i) {
      PlayoffStatsRecord& s = playoff[At(11 + i)];
      s.Pitching().Set(pl::Games, 2);
      s.Pitching().Set(pl::OutsPitched, static_cast<std::int16_t>(outs[i]));
      s.Pitching().Set(pl::EarnedRuns, static_cast<std::int16_t>(earned[i]));
    }
    playoff[11].Pitching().Set(pl::Wins, 3);
    playoff[12].Pitching().Set(pl::Wins, 1);
    playoff[13].Pitching().Set(pl::Saves, 1);
    playoff[11].PitchingAllowed(1).Set(bl::Strikeouts, 7);
    Rebuild();
  }

  void Rebuild() {
    PlayoffGridInput in;
    in.players = players;
    in.playoff = playoff;
    in.fileCount = static_cast<int>(kPlayers);
    in.clubs = clubs;
    in.managers = managers;
    grids = BuildPlayoffGrids(in);
  }

  SnapshotInput Input() {
    SnapshotInput in;
    in.players = players;
    in.clubs = clubs;
    in.playoff = &grids;
    in.playoffStats = playoff;
    in.random = [](int) { return 1; };
    return in;
  }
};

std::vector<std::string> Titles(const SnapshotPage& page) {
  std::vector<std::string> out;
  for (const PageLabel& l : page.labels)
    if (l.bold) out.push_back(l.text);
  return out;
}

// The names (or clubs) under `title`, with the value after each.
// A club table shows the city with the record's padding.
std::string Padded(const std::string& city) { return city + std::string(15 - city.size(), ' '); }

std::vector<std::string> ListUnder(const SnapshotPage& page, const std::string& title) {
  std::vector<std::string> out;
  bool in = false;
  for (std::size_t i = 0; i < page.labels.size(); ++i) {
    const PageLabel& l = page.labels[i];
    if (l.bold) {
      in = l.text == title;
      continue;
    }
    if (!in || l.text.rfind("   ", 0) != 0) continue;
    // A player's line: rank, name, club, value; a club's: rank, name, value.
    const std::size_t value = l.link == LabelLink::Player ? i + 2 : i + 1;
    out.push_back(l.text.substr(3) + "=" + page.labels[value].text);
  }
  return out;
}

TEST(PlayoffPage, ColumnsOfLeadersAndClubs) {
  League f;
  const SnapshotPage page = PlayoffPage(f.Input(), kWidth, kHeight);
  // The fifth lists drawn with 1s: doubles, and the opponent average.
  EXPECT_EQ(Titles(page), (std::vector<std::string>{"Playoff Batting Leaders", "Home Runs", "Runs Batted In",
                                                     "Stolen Bases", "Doubles", "Playoff ERA", "Wins", "Saves",
                                                     "Strikeouts", "Opponent Average", "Playoff Team Batting",
                                                     "Playoff Team Pitching", "Playoff Team Fielding"}));
  const auto average = ListUnder(page, "Playoff Batting Leaders");
  ASSERT_EQ(average.size(), 8u);
  EXPECT_EQ(average.front(), "Name8=.533 ");
  EXPECT_EQ(average.back(), "Name1=.067 ");
  // Equal counts: the higher player number first; no zero in a counting list.
  EXPECT_EQ(ListUnder(page, "Home Runs"), (std::vector<std::string>{"Name6= 2 ", "Name3= 2 ", "Name2= 1 "}));
  EXPECT_TRUE(ListUnder(page, "Stolen Bases").empty());
  EXPECT_EQ(ListUnder(page, "Doubles").size(), 3u);  // the drawn list takes zeros
  // Earned runs without an out rank last and show 0.00; an unqualified arm stays out.
  EXPECT_EQ(ListUnder(page, "Playoff ERA"),
            (std::vector<std::string>{"Name12=1.00 ", "Name11=3.00 ", "Name13=4.50 ", "Name15=0.00 "}));
  EXPECT_EQ(ListUnder(page, "Wins"), (std::vector<std::string>{"Name11= 3 ", "Name12= 1 "}));
  EXPECT_EQ(ListUnder(page, "Strikeouts"), std::vector<std::string>{"Name11= 7 "});
  // Only the clubs that played: hits over at bats; 9 earned runs in 66 outs; 2 errors in 38 chances.
  EXPECT_EQ(ListUnder(page, "Playoff Team Batting"), (std::vector<std::string>{Padded("Ridge") + "=.333 ", Padded("Harbor") + "=.267 "}));
  EXPECT_EQ(ListUnder(page, "Playoff Team Pitching"), (std::vector<std::string>{Padded("Ridge") + "=0.93 ", Padded("Harbor") + "=3.68 "}));
  EXPECT_EQ(ListUnder(page, "Playoff Team Fielding"), (std::vector<std::string>{Padded("Ridge") + "=1.000 ", Padded("Harbor") + "=.947 "}));
  // The batting column starts at 169, the others at their shares, all on one top.
  const PageLabel& bat = page.labels[0];
  EXPECT_EQ(bat.place.left, 169);
  for (const PageLabel& l : page.labels) {
    if (l.text == "Playoff ERA" || l.text == "Playoff Team Batting") {
      EXPECT_EQ(l.place.top, bat.place.top);
    }
  }
  // Each list's first player gets a picture, each club table's first club its own.
  int clubs = 0;
  for (const LeaderPictureSlot& s : page.pictures) clubs += s.club != 0;
  EXPECT_EQ(clubs, 3);
}

TEST(PlayoffPage, PlayoffLinesWithoutAnyWonLostStillListThePlayers) {
  League f;
  for (int t : {1, 2}) {
    f.managers[At(t)].Set(mg::PlayoffWins, 0);
    f.managers[At(t)].Set(mg::PlayoffLosses, 0);
  }
  f.Rebuild();
  EXPECT_FALSE(f.grids.played);
  // The player rows are made from the playoff lines whatever the won-lost:
  // with no club games every batter qualifies.
  ASSERT_EQ(f.grids.batters.size(), 8u);
  for (const GridRow& r : f.grids.batters) EXPECT_TRUE(r.qualified);
  EXPECT_EQ(f.grids.teams.size(), 4u);
  const SnapshotPage page = PlayoffPage(f.Input(), kWidth, kHeight);
  EXPECT_EQ(ListUnder(page, "Playoff Batting Leaders").size(), 8u);
  // No club has a game: the club tables stand empty.
  EXPECT_TRUE(ListUnder(page, "Playoff Team Batting").empty());
}

TEST(PlayoffPage, NoPlayoffGamesWithoutPlayoffLines) {
  League f;
  // One batter alone is not enough to rank.
  f.playoff = std::vector<PlayoffStatsRecord>(kPlayers + 1);
  f.playoff[4].Batting(1).Set(bl::AtBats, 3);
  f.Rebuild();
  ASSERT_EQ(f.grids.batters.size(), 1u);
  SnapshotPage page = PlayoffPage(f.Input(), kWidth, kHeight);
  ASSERT_EQ(page.labels.size(), 1u);
  EXPECT_EQ(page.labels[0].text, "No Playoff Games");
  EXPECT_EQ(page.labels[0].place.left, 169);
  EXPECT_EQ(page.labels[0].back, 0u);
  // A league without the playoff file or tables says the same.
  SnapshotInput none;
  none.random = [](int) { return 1; };
  page = PlayoffPage(none, kWidth, kHeight);
  ASSERT_EQ(page.labels.size(), 1u);
  EXPECT_EQ(page.labels[0].text, "No Playoff Games");
}

// A club has played when either of its counters is above 0, whatever the
// other holds; counters summing above 0 with neither positive do not count.
TEST(PlayoffPage, PlayedWhenEitherCounterIsAboveZero) {
  struct Case { int wins, losses; bool played; };
  for (const Case c : {Case{3, -3, true}, Case{0, 2, true}, Case{0, 0, false}, Case{-1, 0, false}}) {
    League f;
    for (int t : {1, 2}) {
      f.managers[At(t)].Set(mg::PlayoffWins, static_cast<std::int16_t>(t == 1 ? c.wins : 0));
      f.managers[At(t)].Set(mg::PlayoffLosses, static_cast<std::int16_t>(t == 1 ? c.losses : 0));
    }
    f.Rebuild();
    EXPECT_EQ(f.grids.played, c.played) << c.wins << "-" << c.losses;
  }
}

TEST(PlayoffPage, ClubRowsTakeTheWonLostReadAgainAfterThePlayerRows) {
  League f;
  PlayoffGridInput in;
  in.players = f.players;
  in.playoff = f.playoff;
  in.fileCount = static_cast<int>(kPlayers);
  in.clubs = f.clubs;
  in.managers = f.managers;
  // The manager file has club 1 at 5-2 by now.
  in.reloadManagers = [&f] {
    f.managers[1].Set(mg::PlayoffWins, 5);
    f.managers[1].Set(mg::PlayoffLosses, 2);
  };
  const PlayoffGrids g = BuildPlayoffGrids(in);
  // The player rows went by the table as it was (3-1: four games).
  EXPECT_EQ(g.batters.front().team, 1);
  EXPECT_EQ(g.batters.front().teamGames, 4);
  EXPECT_EQ(g.totals[1].wins, 5);
  EXPECT_EQ(g.totals[1].losses, 2);
  // Club 1's key: (5 / 7) x 100000 + 5 - 2.
  EXPECT_NEAR(g.teams.front().pctKey, 5.0 / 7 * 100000 + 3, 1e-6);
}

TEST(PlayoffPage, DamagedWonLostHiddenLeaguesAndFavourites) {
  League f;
  // Club 2's stored wins are past any series: it counts as no playoff games anywhere.
  f.managers[2].Set(mg::PlayoffWins, 101);
  f.Rebuild();
  EXPECT_EQ(PlayoffWonLost(f.managers[2]), (std::pair{0, 0}));
  SnapshotInput in = f.Input();
  SnapshotPage page = PlayoffPage(in, kWidth, kHeight);
  EXPECT_EQ(ListUnder(page, "Playoff Team Pitching"), std::vector<std::string>{Padded("Harbor") + "=3.68 "});
  EXPECT_EQ(ListUnder(page, "Playoff Team Fielding"), std::vector<std::string>{Padded("Harbor") + "=.947 "});
  // The page names the club whose counts it took as 0 and 0, for the caller to store.
  EXPECT_EQ(page.playoffWonLostRepaired, std::vector<int>{2});
  f.managers[2].Set(mg::PlayoffWins, 1);
  f.Rebuild();
  // With only the other league shown, nobody of league 1 is listed.
  in = f.Input();
  in.leagueShown = {false, false, true};
  page = PlayoffPage(in, kWidth, kHeight);
  EXPECT_TRUE(ListUnder(page, "Playoff Batting Leaders").empty());
  EXPECT_TRUE(ListUnder(page, "Playoff Team Batting").empty());
  // A favourite club's lines are in its colours at any rank.
  f.clubs[1].Set(team::BackgroundColor, 0x112233);
  in = f.Input();
  in.favourite[1] = true;
  page = PlayoffPage(in, kWidth, kHeight);
  for (const PageLabel& l : page.labels) {
    if (l.text == "   " + Padded("Harbor")) {
      EXPECT_EQ(l.back, 0x112233u);
    }
  }
}

TEST(PlayoffGrids, RateBasesAndDamagedClubTotals) {
  League f;
  // In the real set a batter needs a season's games of at bats for the on-base column.
  PlayoffGridInput in;
  in.players = f.players;
  in.playoff = f.playoff;
  in.fileCount = static_cast<int>(kPlayers);
  in.clubs = f.clubs;
  in.managers = f.managers;
  in.statisticSet = 1;
  in.eraSeasonGames = [](int, int) { return 162; };
  PlayoffGrids real = BuildPlayoffGrids(in);
  ASSERT_FALSE(real.batters.empty());
  EXPECT_EQ(real.batters[0].value[kBatOnBase], 0);
  EXPECT_GT(f.grids.batters[0].value[kBatOnBase], 0);
  // Past 3.1 at bats a club game (12.4) the OPS is on-base plus slugging.
  EXPECT_EQ(f.grids.batters[0].value[kBatOps], f.grids.batters[0].value[kBatOnBase] + f.grids.batters[0].value[kBatSlugging]);
  // More than 2500 earned runs are damage: the club's earned runs and fielding count as none.
  f.playoff[11].Pitching().Set(pl::EarnedRuns, 2501);
  f.Rebuild();
  EXPECT_EQ(f.grids.totals[1].earnedRuns, 0);
  EXPECT_EQ(f.grids.totals[1].putouts, 0);
}

// A club's row carries the rate texts its table would show, from the summed
// playoff lines: the allowed average, the starters' and bullpen ERA and the
// on-base, slugging and OPS; damaged allowed at bats or starter totals count
// as none.
TEST(PlayoffGrids, AClubsRowCarriesItsRatesAndRepairsDamagedTotals) {
  League f;
  auto clubOne = [&f]() -> const TeamFacts& {
    for (const TeamFacts& t : f.grids.teams)
      if (t.club == 1) return t;
    throw std::runtime_error("club 1 has no row");
  };
  // Club 1's batters 1, 3, 5, 7: 60 at bats, 16 hits, two home runs.
  EXPECT_EQ(clubOne().onBase, ".267");
  EXPECT_EQ(clubOne().slugging, ".367");
  EXPECT_EQ(clubOne().ops, ".633");
  EXPECT_EQ(clubOne().opponentAverage, ".000");
  // The summed lines keep no starter and bullpen split: both ERAs read none.
  EXPECT_EQ(clubOne().starterEra, "0.00");
  EXPECT_EQ(clubOne().bullpenEra, "0.00");
  f.playoff[11].PitchingAllowed(1).Set(bl::AtBats, 40);
  f.playoff[11].PitchingAllowed(1).Set(bl::Hits, 10);
  f.Rebuild();
  EXPECT_EQ(clubOne().opponentAverage, ".250");
  EXPECT_EQ(f.grids.totals[1].atBatsAllowed, 40);
  // Past 20000 allowed at bats the allowed line is damage.
  f.playoff[11].PitchingAllowed(2).Set(bl::AtBats, 25000);
  f.playoff[11].PitchingAllowed(2).Set(bl::Hits, 20000);
  f.Rebuild();
  EXPECT_EQ(clubOne().opponentAverage, ".000");
  EXPECT_EQ(f.grids.totals[1].atBatsAllowed, 0);
  EXPECT_EQ(f.grids.totals[1].hitsAllowed, 0);
}

}  // namespace
}  // namespace halvar::opening
