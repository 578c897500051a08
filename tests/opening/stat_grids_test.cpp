/*
 * Fills player, extra and club records by hand and checks the grids, totals, norms, leader lists
 * and team figures worked out from them. The Fixture owns the tables; a test edits them, takes a
 * GridInput from Input and passes it to BuildPlayerGrids or SumLeagueTotals, and the resulting
 * rows go on to the rankings and leader lists. Team figures come from the club records directly
 * through BuildTeamFacts, which may also write repairs back into those records. Rankings return
 * pointers to existing rows, so the rows must outlive them.
 */
#include "opening/stat_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace halvar::opening {
namespace {

namespace player = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
using records::PlayerRecord;

// A league of `n` empty player places (outside the pools) and active clubs 1 and 41.
struct Fixture {
  std::vector<PlayerRecord> players;
  std::vector<records::PlayerExtraRecord> extras;
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(team::kTableTeams);
  std::vector<std::uint8_t> flags;
  std::vector<std::string> labels;

  // One place more than `n`, so that a player's number is his index and place 0 stays unused.
  explicit Fixture(int n) : players(n + 1), extras(n + 1) {
    for (int t : {1, 2, 41}) {
      clubs[t].Set(team::Active, 1);
      clubs[t].Set(team::Abbreviation, "C" + std::to_string(t));
      // A record of 10-5 makes 15 games, from which the plate appearances needed to qualify are
      // worked out.
      clubs[t].Set(team::Wins, 10);
      clubs[t].Set(team::Losses, 5);
    }
  }
  PlayerRecord& Batter(int p, int teamNumber, int atBats, int hits, int walks = 0) {
    PlayerRecord& r = players[p];
    r.Set(player::LastName, "B" + std::to_string(p));
    r.Set(player::TeamNumber, static_cast<std::uint8_t>(teamNumber));
    r.Set(player::Year, 1999);
    r.Batting(2).Set(bl::AtBats, atBats);
    r.Batting(2).Set(bl::Hits, hits);
    r.Batting(5).Set(bl::Walks, walks);
    r.BattingExtra(2).Set(be::Games, 10);
    return r;
  }
  PlayerRecord& Pitcher(int p, int teamNumber, int outs, int earnedRuns) {
    PlayerRecord& r = players[p];
    r.Set(player::LastName, "P" + std::to_string(p));
    r.Set(player::TeamNumber, static_cast<std::uint8_t>(teamNumber));
    r.Set(player::Year, 1999);
    r.Pitching(2).Set(pl::Games, 5);
    r.Pitching(2).Set(pl::OutsPitched, outs);
    r.Pitching(2).Set(pl::EarnedRuns, earnedRuns);
    return r;
  }
  // Take the input after the tables are filled: flags or labels assigned to the fixture later do
  // not reach an input already made. Place 0 is left out of fileCount, and a test with combined
  // entries lowers it further.
  GridInput Input(int leagueChoice = 0) const {
    GridInput in;
    in.players = players;
    in.extras = extras;
    in.fileCount = static_cast<int>(players.size()) - 1;
    in.combinedFlags = flags;
    in.combinedLabels = labels;
    in.clubs = clubs;
    in.leagueChoice = leagueChoice;
    in.eraSeasonGames = [](int, int) { return 154; };
    return in;
  }
};

// Copies the player numbers out of the pointed-to rows, so the result may outlive a temporary
// grid.
std::vector<int> Order(const std::vector<const GridRow*>& rows) {
  std::vector<int> out;
  for (const GridRow* r : rows) out.push_back(r->player);
  return out;
}

TEST(StatGrids, EraRanksByRateWhateverThePlayerIndex) {
  // A folded key (rate × 10^7 − index) would put 200 first: his ERA is 0.0009 worse.
  Fixture f(200);
  f.Pitcher(1, 1, 10, 1);
  // His ERA is 27 * 1000 / 9999 = 2.70027 against 2.70 for player 1. At two decimals they would be
  // equal, so the ranking has to compare the unrounded rates.
  f.Pitcher(200, 1, 9999, 1000);
  f.Pitcher(100, 1, 0, 0);  // no outs: no rate, last
  const PlayerGrids g = BuildPlayerGrids(f.Input());
  EXPECT_EQ(Order(RankPitchers(g.pitchers, kPitEra)), (std::vector<int>{1, 200, 100}));
}

TEST(StatGrids, EqualCountsRankTheHigherIndexFirst) {
  Fixture f(9);
  f.Batter(3, 1, 100, 30).Batting(2).Set(bl::HomeRuns, 30);
  f.Batter(7, 1, 100, 30).Batting(5).Set(bl::HomeRuns, 30);
  f.Batter(5, 1, 100, 30).Batting(2).Set(bl::HomeRuns, 31);
  const PlayerGrids g = BuildPlayerGrids(f.Input());
  EXPECT_EQ(Order(RankBatters(g.batters, kBatHomeRuns)), (std::vector<int>{5, 7, 3}));
}

struct QualifyCase {
  const char* name;
  int wins, losses, plateAppearances;
  bool qualified, onBaseShown, opsShown;
};

TEST(StatGrids, QualificationByPlateAppearances) {
  // The need is 3.1 plate appearances a game: 15 * 3.1 = 46.5 and 10 * 3.1 = 31. Exactly 31 is
  // enough to qualify and to show on base, but OPS needs more than 31.
  const QualifyCase cases[] = {
      {"15 games need 46.5: 47 qualify", 10, 5, 47, true, true, true},
      {"15 games need 46.5: 46 do not", 10, 5, 46, false, false, false},
      {"10 games need 31: on base and slugging, no OPS", 6, 4, 31, true, true, false},
      {"10 games, 32: all three", 6, 4, 32, true, true, true},
  };
  for (const QualifyCase& c : cases) {
    Fixture f(1);
    f.clubs[1].Set(team::Wins, c.wins);
    f.clubs[1].Set(team::Losses, c.losses);
    // One walk completes the plate appearances: 46 at bats and 1 walk make 47. The 10 hits keep
    // the rates above 0, so a 0 in the row means that the figure was withheld.
    f.Batter(1, 1, c.plateAppearances - 1, 10, 1);
    const PlayerGrids g = BuildPlayerGrids(f.Input());
    ASSERT_EQ(g.batters.size(), 1u) << c.name;
    const GridRow& r = g.batters[0];
    EXPECT_EQ(r.qualified, c.qualified) << c.name;
    EXPECT_EQ(r.value[kBatOnBase] > 0, c.onBaseShown) << c.name;
    EXPECT_EQ(r.value[kBatOps] > 0, c.opsShown) << c.name;
  }
}

TEST(StatGrids, WhoGetsRows) {
  Fixture f(8);
  f.Batter(1, 99, 50, 10);              // free agent: totals, no rows
  f.Batter(2, 1, 0, 0, 1);              // 0 at bats, 1 walk: a row at .000
  f.Batter(3, 1, 0, 0);                 // neither: no row
  f.Batter(4, 1, 50, 10).BattingExtra(2).Set(be::Games, 250);  // not eligible
  f.Batter(5, 41, 50, 10);              // league 2
  f.Batter(6, 1, 50, 10);               // a stint of a linked pair
  f.Batter(7, 1, 50, 10);               // a combined entry of one club ("---")
  f.Batter(8, 2, 50, 10);               // a combined entry of two
  // Flags and labels are indexed by player number. Flag 6 hides the stint, while labels 7 and 8
  // belong to the combined entries, which lie past the fileCount of 6.
  f.flags = {0, 0, 0, 0, 0, 0, 1, 0, 0};
  f.labels = {"", "", "", "", "", "", "", "---", "C1-C2"};
  GridInput both = f.Input();
  both.fileCount = 6;
  // Players 8 and 5 have the same 10 hits in 50 at bats, so the higher index goes first; player 2
  // follows at .000.
  EXPECT_EQ(Order(RankBatters(BuildPlayerGrids(both).batters, 0)), (std::vector<int>{8, 5, 2}));
  GridInput second = f.Input(2);
  second.fileCount = 6;
  const PlayerGrids g = BuildPlayerGrids(second);
  // Player 8 carries club 2, of the first league, but his entry joins two clubs and stays in the
  // list when league 2 is chosen.
  EXPECT_EQ(Order(RankBatters(g.batters, 0)), (std::vector<int>{8, 5}));
  // The filtered player's figures still reach his league's sums.
  EXPECT_EQ(g.totals.league[1].atBats, 50);
  EXPECT_EQ(g.totals.league[2].atBats, 50);
}

// The fielding totals take every player the grids take with replay games, free
// agents too, position by position where he made an out; the catcher's figures
// go in once for each such position; the imported players are counted.
TEST(StatGrids, FieldingTotalsAndImportedPlayers) {
  Fixture f(4);
  PlayerRecord& r = f.Batter(1, 1, 50, 10);
  // The two arguments are the statistic set and the value. With putouts at positions 2 and 3 the
  // catcher's figures enter the totals twice: 2 * 7 = 14 stolen bases, 2 * 3 = 6 caught stealing
  // and 2 * 5 = 10 plays.
  r.Set(player::CatcherStolenBases, 2, 7);
  r.Set(player::CatcherCaughtStealing, 2, 3);
  r.Fielding(2, 2).Set(fl::Putouts, 40);
  r.Fielding(3, 2).Set(fl::Putouts, 60);
  f.extras[1].Set(px::DefenseCounts(2, 2), 90);
  f.extras[1].Set(px::DefenseCounts(3, 2), 30);
  f.extras[1].Set(px::CatcherFieldingPlays(2), 5);
  f.extras[1].Set(px::OffSpotPlays(3, 2), 4);
  // A free agent in left field: the totals, no league's sums.
  PlayerRecord& free = f.Batter(2, 99, 20, 5);
  free.Fielding(7, 2).Set(fl::Putouts, 11);
  f.extras[2].Set(px::DefenseCounts(7, 2), 12);
  f.extras[2].Set(px::HomeRunsRobbed(7, 2), 1);
  f.extras[2].Set(px::OutfieldAdvances(7, 2), 6);
  // No replay games: nothing, whatever his tallies.
  PlayerRecord& idle = f.Batter(3, 1, 0, 0);
  // Batter gives ten games, so they are taken back to 0 here; his 9 putouts at position 4 must
  // then leave that total at 0.
  idle.BattingExtra(2).Set(be::Games, 0);
  idle.Fielding(4, 2).Set(fl::Putouts, 9);
  f.extras[3].Set(px::DefenseCounts(4, 2), 9);
  for (int p : {1, 3}) {
    f.extras[static_cast<std::size_t>(p)].Set(px::ImportedStatsMark, 99);
    f.extras[static_cast<std::size_t>(p)].Set(px::ImportedStatsFlag, 1);
  }
  f.Batter(4, 41, 30, 9);
  // Both the mark and the flag are needed, so the count stays at 2, for players 1 and 3. Player 3
  // is counted although he has no replay games.
  f.extras[4].Set(px::ImportedStatsMark, 99);  // marked but not flagged
  const LeagueTotals t = SumLeagueTotals(f.Input());
  const league::PositionFieldingTotals& fielding = t.fielding;
  EXPECT_EQ(fielding.LeaguePositionPutouts[2], 40);
  EXPECT_EQ(fielding.LeaguePositionPutouts[3], 60);
  EXPECT_EQ(fielding.LeaguePositionOuts[2], 90);
  EXPECT_EQ(fielding.LeaguePositionCreditedPlays[3], 4);
  EXPECT_EQ(fielding.LeagueCatcherStolenBases, 14) << "two positions, counted twice";
  EXPECT_EQ(fielding.LeagueCatcherCaughtStealing, 6);
  EXPECT_EQ(fielding.LeagueCatcherPlays, 10);
  EXPECT_EQ(fielding.LeaguePositionPutouts[7], 11);
  EXPECT_EQ(fielding.LeagueOutfieldHomeRunsRobbed[7], 1);
  EXPECT_EQ(fielding.LeagueOutfieldAdvances[7], 6);
  EXPECT_EQ(fielding.LeaguePositionPutouts[4], 0);
  EXPECT_EQ(t.league[1].atBats, 50) << "the free agent's at bats are no league's";
  EXPECT_EQ(t.league[2].atBats, 30);
  EXPECT_EQ(t.importedPlayers, 2);
  // The grids carry the same totals.
  EXPECT_EQ(BuildPlayerGrids(f.Input()).totals.fielding.LeagueCatcherStolenBases, 14);
}

TEST(StatGrids, NormsNeedWinsAndAtBats) {
  LeagueTotals t;
  // Wins stand for the league's games, since a game has one winner: 90 runs allowed / 20 wins =
  // 4.5. On base is (250 + 100) / (1000 + 100). Slugging adds to the 250 hits one base for a
  // double, two for a triple and three for a home run.
  t.league[1] = {.atBats = 1000, .hits = 250, .doubles = 50, .triples = 5, .homeRuns = 20, .walks = 100,
                 .hitByPitch = 0, .sacrificeFlies = 0, .wins = 20, .runsAllowed = 90, .outsPitched = 0,
                 .earnedRuns = 80};
  t.league[2].atBats = 500;  // no wins: all five stay 0
  const LeagueNorms n = ComputeLeagueNorms(t);
  EXPECT_DOUBLE_EQ(n.battingAverage[1], 0.25);
  EXPECT_DOUBLE_EQ(n.runsPerGame[1], 4.5);
  EXPECT_DOUBLE_EQ(n.onBasePct[1], 350.0 / 1100);
  EXPECT_DOUBLE_EQ(n.sluggingPct[1], (250 + 50 + 10 + 60) / 1000.0);
  EXPECT_EQ(n.era[1], 0);  // no outs pitched: no division
  EXPECT_EQ(n.battingAverage[2], 0);
}

TEST(StatGrids, LeaderListsHoldWhatThereIs) {
  Fixture f(25);
  for (int p = 1; p <= 25; ++p) {
    // Batters 9 to 25 have averages of .900 and up but 10 plate appearances against the 46.5
    // needed, so the average list holds just 8 to 1. Doubles need no qualification and are cut at
    // twenty of the 25.
    f.Batter(p, 1, p <= 8 ? 60 : 10, p, 0).Batting(2).Set(bl::Doubles, p);
  }
  const PlayerGrids g = BuildPlayerGrids(f.Input());
  const LeaderLists lists = BuildLeaderLists(g.batters);
  EXPECT_EQ(lists.doubles.size(), 20u);
  EXPECT_EQ(lists.doubles.front(), 25);
  EXPECT_EQ(lists.battingAverage, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
}

// The lists are the rankings' first twenty (of the qualified, for the
// average): many equal counts, so the higher index decides most places, and
// an average that is no number, which the full ranking places as it does.
TEST(StatGrids, LeaderListsAreTheRankingsFirstTwenty) {
  for (const bool unordered : {false, true}) {
    std::vector<GridRow> rows(45);
    for (int k = 0; k < 45; ++k) {
      GridRow& r = rows[static_cast<std::size_t>(k)];
      // 17 and 45 have no common factor, so this gives each number from 1 to 45 once. Duplicate
      // numbers would leave the order of ties undecided.
      r.player = (k * 17) % 45 + 1;  // not in index order
      r.value[kBatHomeRuns] = k % 4;
      r.value[kBatRunsBattedIn] = k % 7;
      r.value[kBatDoubles] = 3;
      r.value[kBatTriples] = k % 2;
      r.value[kBatAverage] = 0.2 + 0.01 * (k % 5);
      // Leaves 30 of the 45 rows qualified, still more than the twenty places, so the average list
      // is both filtered and cut.
      r.qualified = k % 3 != 0;
    }
    // Row 10 is qualified (10 % 3 is 1), so the NaN reaches the average list as well. NaN is
    // neither less than nor greater than a number, and a shortcut that picks the first twenty
    // could place it differently from the full ranking.
    if (unordered) rows[10].value[kBatAverage] = std::nan("");
    auto first = [&](int column, bool qualifiedOnly) {
      std::vector<int> out;
      // Unqualified rows are passed over before the twenty are counted; cutting first would leave
      // the average list short.
      for (const GridRow* r : RankBatters(rows, column))
        if (out.size() < 20 && (!qualifiedOnly || r->qualified)) out.push_back(r->player);
      return out;
    };
    const LeaderLists lists = BuildLeaderLists(rows);
    SCOPED_TRACE(unordered ? "with an average that is no number" : "every value a number");
    EXPECT_EQ(lists.homeRuns, first(kBatHomeRuns, false));
    EXPECT_EQ(lists.runsBattedIn, first(kBatRunsBattedIn, false));
    EXPECT_EQ(lists.doubles, first(kBatDoubles, false));
    EXPECT_EQ(lists.triples, first(kBatTriples, false));
    EXPECT_EQ(lists.battingAverage, first(kBatAverage, true));
  }
}

TEST(StatGrids, NoHitterLine) {
  struct Case {
    const char* name;
    std::vector<int> noHitters;  // by player 1..n
    const char* line;
  };
  // A count above one follows the club in brackets. Player 3 is always the free agent and is named
  // without a club. A fourth pitcher is not named but turns the end of the line into "...<click>".
  const Case cases[] = {
      {"none", {0, 0}, ""},
      {"one with two, and a free agent", {2, 0, 1}, "N1-C1(2), N3"},
      {"three", {1, 1, 1}, "N1-C1, N2-C1, N3"},
      {"four", {1, 1, 1, 1}, "N1-C1, N2-C1, N3 ...<click>"},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.noHitters.size());
    Fixture f(n);
    for (int p = 1; p <= n; ++p) {
      f.players[p].Set(player::LastName, "N" + std::to_string(p));
      f.players[p].Set(player::TeamNumber, static_cast<std::uint8_t>(p == 3 ? 99 : 1));
      f.extras[p].Set(px::NoHitters, static_cast<std::uint8_t>(c.noHitters[p - 1]));
    }
    const NoHitterTexts t = BuildNoHitterTexts(f.players, f.extras, f.clubs, n);
    EXPECT_EQ(t.line, c.line) << c.name;
  }
}

TEST(StatGrids, TeamFactsInStandingsOrder) {
  Fixture f(0);
  f.clubs[1].Set(team::Wins, 6);
  f.clubs[1].Set(team::Losses, 4);
  f.clubs[2].Set(team::Wins, 12);
  f.clubs[2].Set(team::Losses, 8);
  f.clubs[41].Set(team::Wins, 0);
  f.clubs[41].Set(team::Losses, 0);
  f.clubs[2].TeamPitching(2).Set(tp::EarnedRuns, 3000);  // damaged: taken as 0
  f.clubs[2].TeamPitching(2).Set(tp::OutsPitched, 540);
  // No putouts or assists are set beside these errors. The percentage comes out as 1000, and the
  // errors are written back as 0.
  f.clubs[2].TeamFielding(2).Set(tf::Errors, 40);
  const auto facts = BuildTeamFacts(f.clubs, 2);
  ASSERT_EQ(facts.size(), 3u);
  EXPECT_EQ(facts[0].club, 2);
  // The key is the percentage times 100000 plus wins less losses, 60000 + 4 here and 60000 + 2 for
  // club 1, so equal percentages go to the better difference.
  EXPECT_DOUBLE_EQ(facts[0].pctKey, 60004);
  EXPECT_DOUBLE_EQ(facts[1].pctKey, 60002);
  EXPECT_EQ(facts[2].club, 41);
  EXPECT_EQ(facts[0].era, 0);
  EXPECT_DOUBLE_EQ(facts[0].fieldingPct, 1000);
  EXPECT_EQ(facts[2].onBase, ".000");
  // Club 2 has ERA 0 through the repair and clubs 1 and 41 because they have no outs, so the club
  // number alone decides.
  EXPECT_EQ(RankTeams(facts, kTeamEra).front()->club, 1);  // equal ERAs: the lower club first
  // The repair is made in the clubs given (the league's table), to reach the club file at its next save.
  EXPECT_EQ(f.clubs[2].TeamPitching(2).Get(tp::EarnedRuns), 0);
  EXPECT_EQ(f.clubs[2].TeamFielding(2).Get(tf::Errors), 0);
}

// The ranking compares the grid's keys, figure × scale + club: the club number
// decides between figures nearer than it over the scale, and a club without
// an at bat has key 0.
TEST(StatGrids, TeamRankingByTheGridKey) {
  auto facts = [](std::initializer_list<std::pair<int, double>> rows, bool atBats = true) {
    std::vector<TeamFacts> out;
    for (auto [club, v] : rows) {
      TeamFacts f;
      f.club = club;
      // One value goes into four figures, so the same rows can be ranked by whichever of these
      // columns a check names.
      f.battingAverage = f.era = f.runsPerGame = f.fieldingPct = v;
      f.atBats = atBats;
      out.push_back(f);
    }
    return out;
  };
  auto order = [](std::span<const TeamFacts> f, int column) {
    std::vector<int> clubs;
    for (const TeamFacts* t : RankTeams(f, column)) clubs.push_back(t->club);
    return clubs;
  };
  const auto batting = facts({{5, 0.26502}, {70, 0.26500}});
  EXPECT_EQ(order(batting, kTeamBatting), (std::vector<int>{70, 5}));  // 265000 + 70 over 265020 + 5
  const auto era = facts({{70, 3.00000}, {5, 3.00003}});
  EXPECT_EQ(order(era, kTeamEra), (std::vector<int>{5, 70}));  // 3000030 + 5 under 3000000 + 70
  // Club 3 has no at bats and gets key 0, while hitless club 2 gets 0 + 2 = 2 and leads. If the
  // club number were added for both, club 3 would come first with 3.
  auto noAtBat = facts({{3, 0}}, false);
  auto hitless = facts({{2, 0}});
  std::vector<TeamFacts> both{noAtBat[0], hitless[0]};
  EXPECT_EQ(order(both, kTeamBatting), (std::vector<int>{2, 3}));
}

// The starter and bullpen ERAs come from the set in use, marked block or none.
TEST(StatGrids, StarterAndBullpenEraOfTheSetInUse) {
  Fixture f(0);
  for (int k : {1, 2}) {
    auto block = f.clubs[1].TeamPitching(k);
    // The marker 99 makes the further totals of this block count; the last check sets it to 0 and
    // leaves the totals in place.
    block.Set(tp::FurtherTotalsMarker, std::uint8_t{99});
    block.Set(tp::FurtherTotals, tp::kStarterOuts, static_cast<std::int16_t>(27 * k));
    block.Set(tp::FurtherTotals, tp::kStarterEarnedRuns, std::int16_t{3});
    block.Set(tp::FurtherTotals, tp::kRelieverOuts, std::int16_t{9});
    block.Set(tp::FurtherTotals, tp::kRelieverEarnedRuns, static_cast<std::int16_t>(k));
  }
  // Starters allow 3 earned runs in 27 outs in set 1 and in 54 in set 2: 27 * 3 / 27 = 3.00 and 27
  // * 3 / 54 = 1.50. Relievers allow 1 and 2 in 9 outs: 3.00 and 6.00. Different figures for each
  // set reveal a read from the wrong one.
  const struct {
    int set;
    const char* starter;
    const char* bullpen;
  } cases[] = {{1, "3.00", "3.00"}, {2, "1.50", "6.00"}};
  auto clubOne = [&](int set) {
    const auto facts = BuildTeamFacts(f.clubs, set);
    const auto row = std::find_if(facts.begin(), facts.end(), [](const TeamFacts& t) { return t.club == 1; });
    // Returns a copy, because `facts` ends with the call. A missing club gives an empty TeamFacts,
    // which fails the comparison without reading past the end.
    return row == facts.end() ? TeamFacts{} : *row;
  };
  for (const auto& c : cases) {
    const TeamFacts row = clubOne(c.set);
    EXPECT_EQ(platform::Trim(row.starterEra), c.starter) << "set " << c.set;
    EXPECT_EQ(platform::Trim(row.bullpenEra), c.bullpen) << "set " << c.set;
  }
  f.clubs[1].TeamPitching(1).Set(tp::FurtherTotalsMarker, std::uint8_t{0});
  EXPECT_EQ(platform::Trim(clubOne(1).starterEra), "0.00") << "an unmarked block counts none";
}

TEST(StatGrids, ShownSet) {
  Fixture f(0);
  EXPECT_EQ(ShownStatisticSet(f.clubs, false), 2);
  // With every active club at 0-0 the shown set falls from 2 to 1, unless the second argument is
  // true, which gives 2 regardless.
  for (int t : {1, 2, 41}) f.clubs[t].Set(team::Wins, 0), f.clubs[t].Set(team::Losses, 0);
  EXPECT_EQ(ShownStatisticSet(f.clubs, false), 1);
  EXPECT_EQ(ShownStatisticSet(f.clubs, true), 2);
}

}  // namespace
}  // namespace halvar::opening
