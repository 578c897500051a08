#include "opening/league_upkeep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/teams.h"
#include "platform/file_transaction.h"
#include "devtools/season_import_commands.h"
#include "support/fixture_league.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::opening {
namespace {

namespace player = records::player;
namespace extra = records::player_extra;
namespace rules = records::league_rules;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

struct Person {
  const char* last;
  const char* first;
  int age;
};

PlayerRecord Make(Person who, int teamNumber, int year = 1990) {
  PlayerRecord p;
  p.Set(player::LastName, who.last);
  p.Set(player::FirstName, who.first);
  p.Set(player::Age, who.age);
  p.Set(player::TeamNumber, teamNumber);
  p.Set(player::Year, year);
  p.Set(player::Bats, "R");
  p.Set(player::Throws, "R");
  return p;
}

void SetLine(PlayerRecord& p, int atBats, int walks, int outs) {
  p.RealBattingTotals().Set(bl::AtBats, atBats);
  p.RealBattingTotals().Set(bl::Walks, walks);
  p.Pitching(1).Set(pl::OutsPitched, outs);
}

UpkeepTable TableOf(std::vector<PlayerRecord> players) {
  UpkeepTable t;
  t.players.resize(1);
  for (auto& p : players) t.players.push_back(p);
  t.extras.resize(t.players.size());
  return t;
}

ClubTable Clubs() { return ClubTable(100); }

constexpr Person kAstley{"Astley", "Corm", 28};

// A record outside the pools is a season total only when two or more club
// entries of the same person add up to it and none alone equals it.
TEST(SplitSeasonTotals, TakesBackOnlyATrueTotal) {
  struct Case {
    const char* name;
    std::vector<int> clubLines;  // playing time of each club entry
    int expectedTeam;
  };
  const Case cases[] = {
      {"two club entries summing to the total", {300, 200}, 99},
      {"one entry equals the total: a plain duplicate", {500, 0}, 0},
      {"a single club entry", {500}, 0},
      {"two entries not summing to it", {300, 100}, 0},
  };
  for (const Case& c : cases) {
    std::vector<PlayerRecord> players;
    PlayerRecord total = Make(kAstley, 0);
    SetLine(total, 400, 100, 0);
    players.push_back(total);
    int club = 1;
    for (int line : c.clubLines) {
      PlayerRecord entry = Make(kAstley, club++);
      SetLine(entry, line, 0, 0);
      players.push_back(entry);
    }
    UpkeepTable t = TableOf(players);
    RestoreSplitSeasonTotals(t);
    EXPECT_EQ(t.players[1].Get(player::TeamNumber), c.expectedTeam) << c.name;
  }
}

TEST(ReleasedDuplicates, TheLaterCopyLeavesThePools) {
  PlayerRecord a = Make(kAstley, 99);
  SetLine(a, 250, 20, 0);
  PlayerRecord other = Make({"Astley", "Corm", 29}, 99);  // another age: another person
  SetLine(other, 250, 20, 0);
  UpkeepTable t = TableOf({a, a, other});
  DropReleasedDuplicates(t);
  EXPECT_EQ(t.players[1].Get(player::TeamNumber), 99);
  EXPECT_EQ(t.players[2].Get(player::TeamNumber), 0);
  EXPECT_EQ(t.players[3].Get(player::TeamNumber), 99);
}

// Only a club's 2020 player with a full season's games stretches the league.
TEST(SeasonLength, AClubsPlayerOf2020WithSeventyFiveGames) {
  struct Case {
    int teamNumber, year, games;
    double factor;
  };
  const Case cases[] = {{1, 2020, 75, 162.0 / 60.0}, {1, 2020, 74, 1}, {99, 2020, 120, 1}, {1, 2019, 150, 1}};
  for (const Case& c : cases) {
    PlayerRecord p = Make(kAstley, c.teamNumber, c.year);
    p.BattingExtra(1).Set(be::Games, c.games);
    EXPECT_DOUBLE_EQ(SeasonLengthFactorOf(TableOf({Make({"Brede", "Olan", 30}, 1, 2020), p})), c.factor)
        << c.teamNumber << " " << c.year << " " << c.games;
  }
}

TEST(PlayersOffRosters, BecomeFreeAgents) {
  UpkeepTable t = TableOf({Make(kAstley, 1), Make({"Brede", "Olan", 30}, 1), Make({"Cusk", "Tam", 31}, 0)});
  ClubTable clubs = Clubs();
  clubs[1].Set(team::RosterRecordNumbers, 1, 1);
  ReleasePlayersOffRosters(t, clubs);
  EXPECT_EQ(t.players[1].Get(player::TeamNumber), 1);
  EXPECT_EQ(t.players[2].Get(player::TeamNumber), 99);
  EXPECT_EQ(t.players[3].Get(player::TeamNumber), 0);  // outside the pools stays so
}

// Old leagues only, and a released player without a namesake on a club takes park 1.
TEST(FreeAgentParks, TakeTheParkOfTheBusiestNamesake) {
  auto table = [] {
    PlayerRecord released = Make(kAstley, 99);
    released.Set(player::HomePark, 7);
    PlayerRecord busy = Make({"ASTLEY", "CORM", 28}, 3);  // case does not matter
    SetLine(busy, 500, 0, 0);
    busy.Set(player::HomePark, 31);
    PlayerRecord lesser = Make(kAstley, 4);
    SetLine(lesser, 300, 0, 0);
    lesser.Set(player::HomePark, 32);
    PlayerRecord otherHand = Make(kAstley, 5);
    otherHand.Set(player::Throws, "L");
    SetLine(otherHand, 900, 0, 0);
    otherHand.Set(player::HomePark, 33);
    PlayerRecord alone = Make({"Dorne", "Ivo", 26}, 99);
    alone.Set(player::HomePark, 8);
    return TableOf({released, lesser, busy, otherHand, alone});
  };
  ClubTable clubs = Clubs();
  for (int sample : {1, 11, 41, 51}) clubs[static_cast<std::size_t>(sample)].Set(team::Year, 1950);

  records::LeagueRulesRecord r;
  UpkeepTable t = table();
  CorrectFreeAgentParks(t, clubs, r);
  EXPECT_EQ(t.players[1].Get(player::HomePark), 31);
  EXPECT_EQ(t.players[5].Get(player::HomePark), 1);
  EXPECT_EQ(r.Get(rules::FreeAgentParkFixMarker), 99);

  // Marked: not again.
  t = table();
  CorrectFreeAgentParks(t, clubs, r);
  EXPECT_EQ(t.players[1].Get(player::HomePark), 7);

  // A sample club of 2010: nothing changes, yet the league is marked.
  clubs[11].Set(team::Year, 2010);
  records::LeagueRulesRecord fresh;
  t = table();
  CorrectFreeAgentParks(t, clubs, fresh);
  EXPECT_EQ(t.players[1].Get(player::HomePark), 7);
  EXPECT_EQ(fresh.Get(rules::FreeAgentParkFixMarker), 99);
}

TEST(HomeParks, FourClubsOf2019OnceAndOnlyFromParkOne) {
  PlayerRecord oakland = Make(kAstley, 1, 2019);
  oakland.Set(player::HomePark, 1);
  oakland.Set(player::OriginalTeam, "oak");
  PlayerRecord elsewhere = oakland;
  elsewhere.Set(player::OriginalTeam, "BOS");
  PlayerRecord placed = oakland;
  placed.Set(player::HomePark, 5);
  UpkeepTable t = TableOf({oakland, elsewhere, placed});
  records::LeagueRulesRecord r;
  FixHomeParks(t, r);
  EXPECT_EQ(t.players[1].Get(player::HomePark), 802);
  EXPECT_EQ(t.players[2].Get(player::HomePark), 1);
  EXPECT_EQ(t.players[3].Get(player::HomePark), 5);
  EXPECT_EQ(r.Get(rules::HomeParkFixMarker), 99);
}

// A 2018 centre fielder with 130 games, 120 of them in CF over 1000 innings
// with 230 putouts and 5 assists: factor 2.115, ratio 0.843 of 2.51, cap 6.
TEST(RangeCap2018, CapsOnlyRatingsOfSevenOrLess) {
  auto centreFielder = [](int rating) {
    PlayerRecord p = Make(kAstley, 1, 2018);
    p.BattingExtra(1).Set(be::Games, 130);
    p.Fielding(8, 1).Set(fl::Games, 120);
    p.Fielding(8, 1).Set(fl::Putouts, 230);
    p.Fielding(8, 1).Set(fl::Assists, 5);
    p.Set(player::InningsAtPosition, 8, 1000);
    p.Set(player::RangeRating, 8, rating);
    p.Set(player::RangeRating, 7, 7);
    p.Set(player::RangeRating, 9, 5);
    return p;
  };
  UpkeepTable t = TableOf({centreFielder(7), centreFielder(8)});
  CapRangeRatings2018(t);
  EXPECT_EQ(t.players[1].Get(player::RangeRating, 8), 6);
  EXPECT_EQ(t.players[1].Get(player::RangeRating, 7), 6);
  EXPECT_EQ(t.players[1].Get(player::RangeRating, 9), 5);
  EXPECT_EQ(t.extras[1].Get(extra::RangeCapMarker), 99);
  EXPECT_EQ(t.players[2].Get(player::RangeRating, 8), 8);
  EXPECT_EQ(t.players[2].Get(player::RangeRating, 7), 7);
  EXPECT_NE(t.extras[2].Get(extra::RangeCapMarker), 99);
}

TEST(DoublePlayEstimate, StopsAtATableAlreadyEstimated) {
  std::vector<PlayerRecord> players(kDoublePlayEstimateAbove + 1, Make(kAstley, 1));
  for (auto& p : players) {
    p.RealBattingTotals().Set(bl::AtBats, 400);
    p.RealBattingTotals().Set(bl::Hits, 100);
    p.Set(player::BaseRunningRating, 5);
  }
  UpkeepTable t = TableOf(players);
  EstimateDoublePlays(t);
  // 300 outs x 8 / 8 x 0.03 = 9.
  EXPECT_EQ(t.players[kDoublePlayEstimateAbove].BattingExtra(1).Get(be::GroundedIntoDoublePlays), 9);

  players[0].BattingExtra(1).Set(be::GroundedIntoDoublePlays, 4);
  t = TableOf(players);
  EstimateDoublePlays(t);
  EXPECT_EQ(t.players[2].BattingExtra(1).Get(be::GroundedIntoDoublePlays), 0);

  // 5000 players: no estimate.
  players.pop_back();
  players[0].BattingExtra(1).Set(be::GroundedIntoDoublePlays, 0);
  t = TableOf(players);
  EstimateDoublePlays(t);
  EXPECT_EQ(t.players[1].BattingExtra(1).Get(be::GroundedIntoDoublePlays), 0);
}

class SeasonMerge : public testing::FreshStateTest {};

// A 2004 free agent with two club entries of 80 and 70 games at second base
// (ratings 4 and 5): 150 games there and Int((320 + 350) / 150 + 0.5) = 4.
TEST_F(SeasonMerge, SumsGamesAndAveragesRatings) {
  PlayerRecord agent = Make(kAstley, 99, 2004);
  auto clubEntry = [](int club, int games, int rating) {
    PlayerRecord p = Make(kAstley, club, 2004);
    p.BattingExtra(1).Set(be::Games, games);
    p.Fielding(4, 1).Set(fl::Games, games);
    p.Fielding(4, 1).Set(fl::Putouts, 2 * games);
    p.Set(player::RangeRating, 4, rating);
    p.Set(player::DoublePlayPivot, rating);
    return p;
  };
  UpkeepTable t = TableOf({agent, clubEntry(1, 80, 4), clubEntry(2, 70, 5)});
  MergeFreeAgentSeasons(t);
  const PlayerRecord& merged = t.players[1];
  EXPECT_EQ(merged.Fielding(4, 1).Get(fl::Games), 150);
  EXPECT_EQ(merged.Fielding(4, 1).Get(fl::Putouts), 300);
  EXPECT_EQ(merged.Get(player::RangeRating, 4), 4);
  EXPECT_EQ(merged.Get(player::DoublePlayPivot), 4);
  EXPECT_EQ(t.extras[1].Get(extra::SplitMergeMark), 199);

  // One club entry: unchanged and unmarked, so looked at again next time.
  t = TableOf({agent, clubEntry(1, 80, 4)});
  MergeFreeAgentSeasons(t);
  EXPECT_EQ(t.players[1].Fielding(4, 1).Get(fl::Games), 0);
  EXPECT_NE(t.extras[1].Get(extra::SplitMergeMark), 199);

  // Games together past 200 leave the second line out.
  t = TableOf({agent, clubEntry(1, 150, 4), clubEntry(2, 60, 8)});
  MergeFreeAgentSeasons(t);
  EXPECT_EQ(t.players[1].Fielding(4, 1).Get(fl::Games), 150);
  EXPECT_EQ(t.players[1].Get(player::RangeRating, 4), 4);

  // A free agent of 2005 is never merged.
  t = TableOf({Make(kAstley, 99, 2005), clubEntry(1, 80, 4), clubEntry(2, 70, 5)});
  MergeFreeAgentSeasons(t);
  EXPECT_EQ(t.players[1].Fielding(4, 1).Get(fl::Games), 0);

  // The size limit counts the combined entries of the page's table with the
  // file's records: 3 records and 1997 combined make 2000, and no merge runs.
  for (const auto& [combined, games] : {std::pair{1996, 150}, std::pair{1997, 0}}) {
    t = TableOf({agent, clubEntry(1, 80, 4), clubEntry(2, 70, 5)});
    t.combinedEntries = combined;
    MergeFreeAgentSeasons(t);
    EXPECT_EQ(t.players[1].Fielding(4, 1).Get(fl::Games), games) << combined;
  }
}

TEST(UserCreatedLeague, ImportedPlayersAndSharedCities) {
  ClubTable clubs = Clubs();
  for (int n : {1, 2, 3, 41, 42, 43}) clubs[static_cast<std::size_t>(n)].Set(team::Active, 1);
  const char* cities[] = {"Harrowgate", "Pell River", "Oskana"};
  for (int k = 0; k < 3; ++k) clubs[static_cast<std::size_t>(1 + k)].Set(team::City, cities[k]);

  records::LeagueRulesRecord r;
  r.Set(rules::UserCreatedLeague, 1);
  r.Set(rules::UserLeagueLevelDrawn, 99);
  r.Set(rules::UserLeagueOffenseLevel, 4);
  ApplyUserCreatedLeagueRule(29, clubs, r);
  EXPECT_EQ(r.Get(rules::UserCreatedLeague), 0);
  EXPECT_EQ(r.Get(rules::UserLeagueLevelDrawn), 0);
  EXPECT_EQ(r.Get(rules::UserLeagueOffenseLevel), 0);

  formulas::SeedRandom(5);
  ApplyUserCreatedLeagueRule(30, clubs, r);
  EXPECT_EQ(r.Get(rules::UserCreatedLeague), 1);
  EXPECT_EQ(r.Get(rules::UserLeagueLevelDrawn), 99);
  const int level = r.Get(rules::UserLeagueOffenseLevel);
  EXPECT_GE(level, 1);
  EXPECT_LE(level, 5);
  // Drawn once: a later opening keeps it.
  ApplyUserCreatedLeagueRule(40, clubs, r);
  EXPECT_EQ(r.Get(rules::UserLeagueOffenseLevel), level);

  // Three pairs of clubs across the leagues sharing a city prefix: no level.
  for (int k = 0; k < 3; ++k) clubs[static_cast<std::size_t>(41 + k)].Set(team::City, cities[k]);
  ApplyUserCreatedLeagueRule(40, clubs, r);
  EXPECT_EQ(r.Get(rules::UserLeagueOffenseLevel), 0);
}

// The whole upkeep on a league's files: what it changes is written once, and
// a second opening finds nothing left to do.
class LeagueUpkeep : public ::testing::Test {
 protected:
  // The team file holds all 80 clubs' records, as a league's always does: the
  // upkeep leaves a league whose team file is left damaged alone.
  void SetUp() override { fixture.Team(80); }
  testing::FixtureLeague fixture;
};

TEST_F(LeagueUpkeep, TwiceChangesNothing) {
  fixture.Player(5).Set(player::Year, 2020);  // never refreshed
  fixture.Player(3).Set(player::BuntSacRating, 100);
  fixture.Write();
  league::LoadLeagueTeams();
  league::LoadLeagueRules();
  const UpkeepOutcome first = RunLeagueUpkeep();
  ASSERT_TRUE(first.ran);
  EXPECT_TRUE(first.problem.empty());
  EXPECT_GT(first.extrasWritten, 0);
  const auto extra3 = testing::FixtureLeague::ReadRecord<records::PlayerExtraRecord>(extra::kFileName, 3);
  const auto extra5 = testing::FixtureLeague::ReadRecord<records::PlayerExtraRecord>(extra::kFileName, 5);
  EXPECT_EQ(extra3.Get(extra::BuntRefreshMark), 111);
  EXPECT_NE(extra5.Get(extra::BuntRefreshMark), 111);

  const std::string players = testing::FixtureLeague::Contents(player::kFileName);
  const std::string extras = testing::FixtureLeague::Contents(extra::kFileName);
  const std::string rulesFile = testing::FixtureLeague::Contents("BBRULES");
  const UpkeepOutcome second = RunLeagueUpkeep();
  EXPECT_EQ(second.playersWritten, 0);
  EXPECT_EQ(second.extrasWritten, 0);
  EXPECT_FALSE(second.rulesWritten);
  EXPECT_EQ(testing::FixtureLeague::Contents(player::kFileName), players);
  EXPECT_EQ(testing::FixtureLeague::Contents(extra::kFileName), extras);
  EXPECT_EQ(testing::FixtureLeague::Contents("BBRULES"), rulesFile);
}

// A club player's missing year is read as 2014 while the real set is shown;
// it reaches the file only with a record the later updates write (here the
// bunting refresh), and never while the replay set is shown.
TEST_F(LeagueUpkeep, AMissingYearIsWrittenOnlyWithARecordTheUpdatesWrite) {
  struct Case {
    bool replay;
    bool refreshed;  // the bunting refresh has been, so nothing writes him
    int stored;
  };
  for (const Case c : {Case{false, false, 2014}, Case{false, true, 2060}, Case{true, false, 2060}}) {
    testing::FixtureLeague league;
    league.Team(80);
    for (int club : {1, 2, 41}) {
      league.Team(club).Set(team::Wins, c.replay ? 10 : 0);
      league.Team(club).Set(team::Losses, c.replay ? 8 : 0);
    }
    league.Player(3).Set(player::Year, 2060);
    if (c.refreshed) league.Extra(3).Set(extra::BuntRefreshMark, 111);
    league.Write();
    league::LoadLeagueTeams();
    league::LoadLeagueRules();
    ASSERT_TRUE(RunLeagueUpkeep().ran);
    const auto stored = testing::FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, 3);
    EXPECT_EQ(stored.Get(player::Year), c.stored) << c.replay << c.refreshed;
  }
}

// A team file cut short is left as it is, the clubs not loaded: with no
// rosters known, no player is released off them, nor anything else changed.
TEST_F(LeagueUpkeep, ALeagueWhoseTeamFileIsLeftDamagedIsNotTouched) {
  fixture.Player(3).Set(player::BuntSacRating, 100);
  fixture.Write();
  std::filesystem::resize_file(testing::FixtureLeague::File(team::kFileName), 41 * records::TeamRecord::kRecordLength);
  league::LoadLeagueTeams();
  league::LoadLeagueRules();
  ASSERT_FALSE(league::League().teams.UnreadTeamFile.empty());
  const std::string players = testing::FixtureLeague::Contents(player::kFileName);
  const std::string extras = testing::FixtureLeague::Contents(extra::kFileName);
  EXPECT_FALSE(RunLeagueUpkeep().ran);
  EXPECT_EQ(testing::FixtureLeague::Contents(player::kFileName), players);
  EXPECT_EQ(testing::FixtureLeague::Contents(extra::kFileName), extras);
}

TEST_F(LeagueUpkeep, AFailedWriteLeavesEveryFileAsItWas) {
  fixture.Write();
  league::LoadLeagueTeams();
  league::LoadLeagueRules();
  const std::string players = testing::FixtureLeague::Contents(player::kFileName);
  const std::string extras = testing::FixtureLeague::Contents(extra::kFileName);
  platform::FailDiskWrite(1, true);
  const UpkeepOutcome outcome = RunLeagueUpkeep();
  platform::FailDiskWrite(0);
  EXPECT_FALSE(outcome.problem.empty());
  EXPECT_EQ(testing::FixtureLeague::Contents(player::kFileName), players);
  EXPECT_EQ(testing::FixtureLeague::Contents(extra::kFileName), extras);
}

// An install runs the opening upkeep before the clubs' first loads, as a
// league's first opening comes before any club is loaded: the loader's
// sacrifice rating of pitchers without a sacrifice hit (100 plus 3 to 5)
// stands after the refresh that rates them 100, and the next opening's
// upkeep finds nothing left to do.
TEST(InstalledSeason, TheNextOpeningsUpkeepFindsNothingLeft) {
  devtools::SetOpeningUpkeep([] { RunLeagueUpkeep(); });
  testing::SeasonGame season("1927", "AL");
  devtools::SetOpeningUpkeep(nullptr);
  ASSERT_TRUE(season.Installed());
  const std::string players = testing::FixtureLeague::Contents(player::kFileName);
  const std::string extras = testing::FixtureLeague::Contents(extra::kFileName);
  int pitchersRated = 0;
  for (std::size_t n = 1; n * player::kRecordLength <= players.size() && n * extra::kRecordLength <= extras.size(); ++n) {
    const auto sacrifice = static_cast<unsigned char>(players[(n - 1) * player::kRecordLength + player::BuntSacRating.offset]);
    const auto marks = extras.substr((n - 1) * extra::kRecordLength, extra::kRecordLength);
    EXPECT_EQ(static_cast<unsigned char>(marks[extra::BuntRefreshMark.offset]), 111) << "record " << n;
    if (static_cast<unsigned char>(marks[extra::BuntRatingMarker.offset]) == 123 && sacrifice >= 103 && sacrifice <= 105)
      ++pitchersRated;
  }
  EXPECT_GT(pitchersRated, 0);
  const UpkeepOutcome next = RunLeagueUpkeep();
  EXPECT_TRUE(next.ran);
  EXPECT_EQ(next.playersWritten, 0);
  EXPECT_EQ(next.extrasWritten, 0);
  EXPECT_EQ(testing::FixtureLeague::Contents(player::kFileName), players);
}

}  // namespace
}  // namespace halvar::opening
