// The load-time team checks: historic park, city and record fixes, the early
// extra-base estimate, the depth-chart warning and the poor-plays total.
#include "league/loader/team_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {
namespace team = records::team;
namespace player = records::player;
namespace bl = records::batting_line;

class TeamChecksTest : public halvar::testing::FreshStateTest {
 protected:
  // A narrower reset between the cases of one test.
  static void Reset() {
    ResetLeagueState();
    ResetTeamLoader();
    HistoricParkNameData() = {};
  }

  // Club `n` of `year` in `city`, park `park`, loaded into slot 1.
  static records::TeamRecord& Club(int n, int year, const std::string& city, int park) {
    club_ = n;
    slot_ = 1;
    records::TeamRecord& t = League().teams.TeamTable[static_cast<std::size_t>(n)];
    t.Set(team::Year, year);
    t.Set(team::City, city);
    t.Set(team::ParkNumber, park);
    return t;
  }
  static records::TeamRecord& Team() { return League().teams.TeamTable[static_cast<std::size_t>(club_)]; }
  // The checks of the club and slot the case loaded.
  static void HistoricFixes() { ApplyHistoricTeamFixes(club_, slot_); }
  static void EarlyEraFixes() { ApplyEarlyEraFixes(club_, slot_); }
  static void ExtraBases() { EstimateExtraBasesAllowed(club_, slot_); }
  static void DepthChart() { CheckPositionDepthChart(club_, slot_); }
  static void PoorPlays() { SumTeamPoorPlays(club_, slot_); }
  static inline int club_ = 0;
  static inline int slot_ = 1;
  static int Park() { return Team().Get(team::ParkNumber); }
  static void NamePark(int park, const std::string& name) {
    League().parks.ParkTable[static_cast<std::size_t>(park)].Set(records::park::ParkName, name);
  }
  static records::PlayerRecord& Place(int k, int slot = 1) {
    return TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
  }
  static records::PlayerRecord& Player(int k, int teamNumber) {
    Place(k).Set(player::TeamNumber, teamNumber);
    return Place(k);
  }
  static int HomePark(int k) { return Place(k).Get(player::HomePark); }
};

// --- historic fixes -------------------------------------------------------------

TEST_F(TeamChecksTest, OaklandSecondConfigurationOf1992MovesToTheLastFirstConfiguration) {
  NamePark(10, "Oakland Coliseum II");
  NamePark(20, "Oakland Coliseum I");
  NamePark(250, "Oakland Coliseum I");
  NamePark(350, "Oakland Coliseum I");  // beyond the parks searched
  Club(41, 1992, "Oakland", 10);
  Player(1, 41);
  Player(2, 7);  // another club's player in the slot moves as well
  Place(100).Set(player::HomePark, 3);

  HistoricFixes();

  EXPECT_EQ(Park(), 250);
  EXPECT_EQ(HomePark(1), 250);
  EXPECT_EQ(HomePark(2), 250);
  EXPECT_EQ(HomePark(100), 250);
  EXPECT_EQ(Place(101).Get(player::HomePark), 0);
}

TEST_F(TeamChecksTest, ParkNameRowsNeedTheirSeasonAndTheWholeName) {
  struct Case {
    const char* clubPark;
    int year;
    int expected;
  };
  const Case cases[] = {
      {"Oakland Coliseum II", 1993, 10},       // row 1 is for 1992 only
      {"Oakland Coliseum II West", 1992, 10},  // further characters do not match
      {"SkyDome", 1989, 10},
      {"SkyDome", 1988, 30},
      {"Yankee Stadium II", 1973, 40},
      {"Yankee Stadium III", 1970, 40},  // a prefix test
      {"Yankee Stadium II", 1974, 10},
  };
  for (const Case& c : cases) {
    Reset();
    NamePark(10, c.clubPark);
    NamePark(30, "Exhibition Stadium");
    NamePark(40, "Yankee Stadium I");
    Club(3, c.year, "Somewhere", 10);
    HistoricFixes();
    EXPECT_EQ(Park(), c.expected) << c.clubPark << " " << c.year;
  }
}

TEST_F(TeamChecksTest, ParkBelowOneBecomesParkOneWhoseNameIsThenTested) {
  NamePark(1, "SkyDome");
  NamePark(12, "Exhibition Stadium");
  Club(3, 1985, "Somewhere", 0);
  HistoricFixes();
  EXPECT_EQ(Park(), 12);

  Reset();
  Club(3, 1985, "Somewhere", -4);
  HistoricFixes();
  EXPECT_EQ(Park(), 1);
}

TEST_F(TeamChecksTest, ParkOutsideTheTableIsLeftWithoutAName) {
  NamePark(1, "SkyDome");
  Club(3, 1985, "Somewhere", 1500);
  HistoricFixes();
  EXPECT_EQ(Park(), 1500);
}

TEST_F(TeamChecksTest, ConfiguredParkNamesComeFromTheParkData) {
  NamePark(10, "Acme Field II");
  NamePark(11, "Acme Field I");
  NamePark(20, "Marlins Park");
  NamePark(21, "Brand Oval");
  NamePark(22, "Brand Yard");
  // Empty data: no move.
  Club(3, 1990, "Somewhere", 10);
  HistoricFixes();
  EXPECT_EQ(Park(), 10);

  HistoricParkNameData().SecondConfigurationParks = {"Acme Field"};
  HistoricParkNameData().Marlins1950ParkPrefix = "Brand";
  HistoricFixes();
  EXPECT_EQ(Park(), 11);

  Club(3, 1995, "Somewhere", 10);
  HistoricFixes();
  EXPECT_EQ(Park(), 10);

  Club(3, 1950, "Somewhere", 20);
  HistoricFixes();
  EXPECT_EQ(Park(), 22);
  EXPECT_EQ(HomePark(5), 22);
}

TEST_F(TeamChecksTest, Park156Of2003BecomesPark143WithoutTheHomeParks) {
  HistoricParkNameData().NumberedMovesApply = true;
  Club(3, 2003, "Somewhere", 156);
  Place(1).Set(player::HomePark, 156);
  HistoricFixes();
  EXPECT_EQ(Park(), 143);
  EXPECT_EQ(HomePark(1), 156);
}

TEST_F(TeamChecksTest, CityAndNicknameSpellings) {
  struct Case {
    const char* city;
    const char* nickname;
    const char* city2;
    const char* nickname2;
  };
  const Case cases[] = {
      {"San Fransisco", "Seals", "San Francisco", "Seals"},
      {"Cincinnatti", "Cincinatti", "Cincinnati", "Cincinnati"},
      {"Dayton", "Cincinati", "Dayton", "Cincinnati"},
      {"Dayton", "Cincinnatti", "Dayton", "Cincinnati"},
      {"cincinnatti", "Reds", "cincinnatti", "Reds"},  // case-sensitive
  };
  for (const Case& c : cases) {
    Reset();
    Club(3, 1990, c.city, 50).Set(team::Nickname, c.nickname);
    HistoricFixes();
    EXPECT_EQ(platform::Trim(Team().Get(team::City)), c.city2);
    EXPECT_EQ(platform::Trim(Team().Get(team::Nickname)), c.nickname2);
  }
}

TEST_F(TeamChecksTest, RealRecordsOf1949) {
  struct Case {
    int n, year, wins, losses;
  };
  const Case cases[] = {{41, 1949, 96, 58}, {47, 1949, 53, 101}, {42, 1949, 70, 84}, {41, 1950, 70, 84},
                        {47, 1948, 70, 84}};
  for (const Case& c : cases) {
    Reset();
    records::TeamRecord& t = Club(c.n, c.year, "Somewhere", 50);
    t.Set(team::RealWins, 70);
    t.Set(team::RealLosses, 84);
    HistoricFixes();
    EXPECT_EQ(t.Get(team::RealWins), c.wins) << c.n << " " << c.year;
    EXPECT_EQ(t.Get(team::RealLosses), c.losses) << c.n << " " << c.year;
  }
}

TEST_F(TeamChecksTest, PoloGroundsConfigurations) {
  NamePark(60, "Polo Grounds I");
  NamePark(61, "Polo Grounds V");
  NamePark(62, "Polo Grounds V");
  Club(5, 1925, "New York (N)", 60);
  Player(1, 5);
  HistoricFixes();
  EXPECT_EQ(Park(), 62);
  EXPECT_EQ(HomePark(1), 62);
  EXPECT_EQ(HomePark(77), 62);

  // 1904 looks for the fourth configuration whatever the park; none found:
  // the home parks still follow the club's park.
  Reset();
  Club(5, 1904, "New York (N)", 63);
  Place(1).Set(player::HomePark, 9);
  HistoricFixes();
  EXPECT_EQ(Park(), 63);
  EXPECT_EQ(HomePark(1), 63);

  Reset();
  NamePark(60, "Polo Grounds I");
  NamePark(61, "Polo Grounds V");
  Club(5, 1961, "New York (N)", 60);
  HistoricFixes();
  EXPECT_EQ(Park(), 60);
}

TEST_F(TeamChecksTest, BostonOf1946BecomesTheAmericanLeagueClubOnlyAsTeam41) {
  Club(41, 1946, "Boston (N)", 50);
  HistoricFixes();
  EXPECT_EQ(platform::Trim(Team().Get(team::City)), "Boston (A)");

  Reset();
  Club(5, 1946, "Boston (N)", 50);
  HistoricFixes();
  EXPECT_EQ(platform::Trim(Team().Get(team::City)), "Boston (N)");
}

TEST_F(TeamChecksTest, FixedAndConditionalMovesByCitySeasonAndTeam) {
  struct Case {
    const char* city;
    int year, n, park, expected;
  };
  const Case cases[] = {
      {"Boston", 1947, 3, 50, 50},       // fixed row is for teams 1 and 2
      {"Boston", 1947, 2, 50, 119},      // fixed 69, then 69 -> 119 for teams 1 to 40
      {"Boston(N)", 1947, 45, 50, 69},   // the 1921-1948 row is for teams 1 to 40
      {"Boston(N)", 1947, 1, 50, 119},   // fixed 69, then 69 -> 119
      {"Chicago", 1920, 2, 80, 132},
      {"Chicago", 1938, 2, 80, 6},
      {"Chicago", 1920, 4, 80, 80},      // below team 4 only
      {"Chicago (A)", 1915, 43, 6, 6},   // the 6 -> 132 row is for teams 1 to 40
      {"Chicago (N)", 1915, 3, 6, 132},
      {"St. Louis", 1985, 60, 50, 9},
      {"St. Louis", 1986, 60, 50, 50},
      {"New York", 1947, 40, 50, 50},
      {"New York", 1947, 41, 50, 49},
      {"Cincinnati", 1933, 5, 87, 86},
      {"Cincinnati", 1934, 5, 86, 87},
      {"Cincinnati", 1971, 5, 86, 86},
      {"Boston (A)", 1930, 45, 4, 127},  // 4 -> 127 for 1934 and earlier
      {"Boston (A)", 1940, 45, 127, 4},  // and back from 1935
      {"Toronto", 1990, 50, 60, 29},
      {"Toronto", 1990, 10, 60, 60},
      {"Texas", 1993, 50, 28, 13},
  };
  for (const Case& c : cases) {
    Reset();
    HistoricParkNameData().NumberedMovesApply = true;
    Club(c.n, c.year, c.city, c.park);
    Player(1, c.n);
    HistoricFixes();
    EXPECT_EQ(Park(), c.expected) << c.city << " " << c.year << " team " << c.n;
    if (c.expected != c.park) {
      EXPECT_EQ(HomePark(1), c.expected) << c.city << " " << c.year;
    }
  }
}

// Our park file numbers its parks in its own order: without the park data's
// word the numbered moves would put a club in an unrelated park.
TEST_F(TeamChecksTest, NumberedMovesWaitForTheParkDataAndNamedOnesDoNot) {
  for (const auto& [city, year, park] : {std::tuple{"Minnesota", 1982, 50}, std::tuple{"Somewhere", 2003, 156},
                                         std::tuple{"Cincinnati", 1933, 87}}) {
    Reset();
    Club(5, year, city, park);
    Player(1, 5).Set(player::HomePark, park);
    HistoricFixes();
    EXPECT_EQ(Park(), park) << city;
    EXPECT_EQ(HomePark(1), park) << city;
  }
  Reset();
  NamePark(30, "Yankee Stadium II");
  NamePark(31, "Yankee Stadium I");
  Club(45, 1968, "New York (A)", 30);
  Player(1, 45);
  HistoricFixes();
  EXPECT_EQ(Park(), 31);
  EXPECT_EQ(HomePark(1), 31);
}

// --- early-era fixes --------------------------------------------------------------

class EarlyEraTest : public TeamChecksTest {
 protected:
  void SetUp() override {
    TeamChecksTest::SetUp();
    League().folders.LeagueFolder = "C:\\Data\\Seasons\\1910 League\\";
    records::EraRecord& row = League().era.At(1910, 1);
    row.Set(records::era::Hits, 250.0);
    row.Set(records::era::Doubles, 40.0);
    row.Set(records::era::Triples, 12.0);
    Club(3, 1910, "Somewhere", 50);
  }
  static records::PlayerRecord& Pitcher(int k, int hitsVsLeft, int hitsVsRight, int year = 1910, int league = 1) {
    records::PlayerRecord& p = Player(k, 3);
    p.Set(player::Year, year);
    p.Set(player::League, league);
    p.PitchingAllowed(1).Set(bl::Hits, hitsVsLeft);
    p.PitchingAllowed(4).Set(bl::Hits, hitsVsRight);
    return p;
  }
};

TEST_F(EarlyEraTest, ClubWithoutExtraBasesGetsThemFromTheEraRates) {
  records::PlayerRecord& p = Pitcher(1, 100, 0);
  records::PlayerRecord& q = Pitcher(2, 50, 25);
  EarlyEraFixes();
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles), 16);  // Int(16 + 0.5)
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Triples), 5);   // Int(4.8 + 0.5)
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Doubles), 0);
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Triples), 0);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::Doubles), 16);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::Triples), 5);
  EXPECT_EQ(q.PitchingAllowed(1).Get(bl::Doubles), 8);   // Int(8.5)
  EXPECT_EQ(q.PitchingAllowed(4).Get(bl::Doubles), 4);   // Int(4.5)
  EXPECT_EQ(q.PitchingAllowed(1).Get(bl::Triples), 2);   // Int(2.9)
  EXPECT_EQ(q.PitchingAllowed(4).Get(bl::Triples), 1);   // Int(1.7)
  EXPECT_EQ(q.RealPitchingTotals().Get(bl::Doubles), 12);
  EXPECT_EQ(q.RealPitchingTotals().Get(bl::Triples), 3);
}

TEST_F(EarlyEraTest, ClubWithAnyExtraBaseKeepsItsFigures) {
  records::PlayerRecord& p = Pitcher(1, 100, 0);
  Pitcher(2, 40, 40).RealPitchingTotals().Set(bl::Triples, 1);
  EarlyEraFixes();
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles), 0);

  // Another club's player in the slot does not count.
  Place(2).Set(player::TeamNumber, 9);
  EarlyEraFixes();
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles), 16);
  EXPECT_EQ(Place(2).PitchingAllowed(1).Get(bl::Doubles), 0);
}

TEST_F(EarlyEraTest, LaterClubsAreNotEstimated) {
  Team().Set(team::Year, 1916);
  records::PlayerRecord& p = Pitcher(1, 100, 0);
  EarlyEraFixes();
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles), 0);
}

TEST_F(EarlyEraTest, PlayerWithoutAUsableEraRowKeepsHisFigures) {
  records::PlayerRecord& noRow = Pitcher(1, 100, 0, 1850, 1);
  noRow.PitchingAllowed(1).Set(bl::Doubles, 0);
  records::PlayerRecord& noRate = Pitcher(2, 100, 0, 1910, 2);  // league 2 of 1910 has no hits rate
  records::PlayerRecord& badLeague = Pitcher(3, 100, 0, 1910, 21);
  records::PlayerRecord& usable = Pitcher(4, 100, 0);
  ExtraBases();
  EXPECT_EQ(noRow.PitchingAllowed(1).Get(bl::Doubles), 0);
  EXPECT_EQ(noRate.PitchingAllowed(1).Get(bl::Doubles), 0);
  EXPECT_EQ(badLeague.PitchingAllowed(1).Get(bl::Doubles), 0);
  EXPECT_EQ(usable.PitchingAllowed(1).Get(bl::Doubles), 16);
}

TEST_F(EarlyEraTest, EstimatesStayWithinAByte) {
  records::PlayerRecord& p = Pitcher(1, 2000, 1800);  // 320 and 288 doubles
  ExtraBases();
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles), 255);
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Doubles), 255);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::Doubles), 255);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Triples), 96);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::Triples), 96 + 86);
}

TEST_F(EarlyEraTest, UnionAssociationFolderGivesEveryPlaceLeague4) {
  struct Case {
    const char* folder;
    int year;
    bool league4;
  };
  const Case cases[] = {
      {"C:\\Data\\Seasons\\UnionAssociation\\", 1890, true},
      {"C:\\Data\\Seasons\\UNIONassociation\\", 1884, true},
      {"C:\\Data\\Seasons\\1884UnionAssociation\\", 1884, true},  // a longer folder name ending so
      {"C:\\Data\\Seasons\\UnionAssociation", 1884, true},
      {"C:\\Data\\Seasons\\UnionAssociation", 1885, false},
      {"C:\\Data\\Seasons\\UnionAssociations\\", 1884, false},
  };
  for (const Case& c : cases) {
    Reset();
    League().folders.LeagueFolder = c.folder;
    Club(3, c.year, "Somewhere", 50);
    Player(1, 3).Set(player::League, 1);
    Player(2, 8).Set(player::League, 2);
    EarlyEraFixes();
    const int expected1 = c.league4 ? 4 : 1;
    const int expected2 = c.league4 ? 4 : 2;
    EXPECT_EQ(Place(1).Get(player::League), expected1) << c.folder << " " << c.year;
    EXPECT_EQ(Place(2).Get(player::League), expected2) << c.folder << " " << c.year;
    EXPECT_EQ(Place(100).Get(player::League), c.league4 ? 4 : 0) << c.folder;
  }
}

// --- depth-chart warning ------------------------------------------------------------

TEST_F(TeamChecksTest, DepthChartWarningForAThinlyPlayedStarter) {
  struct Case {
    int teamNumber, position, games, vsLeft, vsRight;
    bool warned;
  };
  const Case cases[] = {
      {3, 6, 3, 0, 4, true},
      {3, 6, 4, 0, 4, false},
      {3, 6, 3, 3, 3, false},
      {3, 2, 0, 7, 0, true},
      {3, 9, 1, 4, 0, true},
      {3, 10, 0, 7, 7, false},  // designated hitter is not looked at
      {8, 6, 0, 7, 7, false},   // another club's player
      {103, 6, 0, 7, 7, false}, // released from the club
  };
  for (const Case& c : cases) {
    Reset();
    Club(3, 1990, "Somewhere", 50);
    records::PlayerRecord& p = Player(4, c.teamNumber);
    if (c.position <= 9) p.Fielding(c.position, 1).Set(records::fielding_line::Games, c.games);
    p.Fielding(c.position == 2 ? 3 : 2, 2).Set(records::fielding_line::Games, 100);  // replay games do not count
    p.Set(player::PositionDepth(c.position, 1), c.vsLeft);
    p.Set(player::PositionDepth(c.position, 2), c.vsRight);
    DepthChart();
    EXPECT_EQ(League().teams.ManagerTable[3].Get(records::manager::DepthReviewMarker), c.warned ? 99 : 0)
        << "team " << c.teamNumber << " position " << c.position << " games " << c.games;
  }
}

// --- poor-plays total --------------------------------------------------------------

TEST_F(TeamChecksTest, PoorPlaysTotalCountsTheClubAndItsReleasedPlayers) {
  namespace px = records::player_extra;
  namespace tp = records::team_pitching;
  Club(3, 1990, "Somewhere", 50);
  auto extra = [](int k) -> records::PlayerExtraRecord& { return TeamLoader().GamePlayers2[1][static_cast<std::size_t>(k)]; };
  Player(1, 3);
  extra(1).Set(px::PoorPlays(1, 2), 2);
  extra(1).Set(px::PoorPlays(9, 2), 3);
  extra(1).Set(px::PoorPlays(4, 3), 50);  // the current game's set is not counted
  Player(2, 103);
  extra(2).Set(px::PoorPlays(6, 2), 4);
  Player(3, 99);
  extra(3).Set(px::PoorPlays(6, 2), 100);
  Player(4, 8);
  extra(4).Set(px::PoorPlays(6, 2), 100);
  Team().TeamPitching(1).Set(tp::ExtraTotal, 777);

  PoorPlays();

  EXPECT_EQ(Team().TeamPitching(1).Get(tp::ExtraTotalMarker), 99);
  EXPECT_EQ(Team().TeamPitching(1).Get(tp::ExtraTotal), 9);
  // The record offsets the team file keeps them at.
  EXPECT_EQ(Team().bytes[790], 99);
  EXPECT_EQ(Team().bytes[791] | (Team().bytes[792] << 8), 9);
}

TEST_F(TeamChecksTest, PoorPlaysTotalStaysWithinAnInteger) {
  namespace px = records::player_extra;
  namespace tp = records::team_pitching;
  Club(3, 1990, "Somewhere", 50);
  for (int k = 1; k <= 10; ++k) {
    Player(k, 3);
    TeamLoader().GamePlayers2[1][static_cast<std::size_t>(k)].Set(px::PoorPlays(5, 2), 30000);
  }
  PoorPlays();
  EXPECT_EQ(Team().TeamPitching(1).Get(tp::ExtraTotal), 32767);
}

TEST_F(TeamChecksTest, PoorPlaysTotalIsNotMarkedFromASlotWithoutExtraRecords) {
  namespace tp = records::team_pitching;
  Club(3, 1990, "Somewhere", 50);
  slot_ = 4;
  PoorPlays();
  EXPECT_EQ(Team().TeamPitching(1).Get(tp::ExtraTotalMarker), 0);
}

TEST_F(TeamChecksTest, NoClubSelectedChangesNothing) {
  club_ = 0;
  slot_ = 1;
  League().teams.TeamTable[0].Set(team::ParkNumber, 0);
  HistoricFixes();
  EarlyEraFixes();
  DepthChart();
  PoorPlays();
  EXPECT_EQ(League().teams.TeamTable[0].Get(team::ParkNumber), 0);
  EXPECT_EQ(League().teams.TeamTable[0].TeamPitching(1).Get(records::team_pitching::ExtraTotalMarker), 0);
}

}  // namespace
}  // namespace halvar::league
