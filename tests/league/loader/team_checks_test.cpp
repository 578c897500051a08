// The load-time team checks: historic park, city and record fixes, the early
// extra-base estimate, the depth-chart warning and the poor-plays total.
#include "league/loader/team_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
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
  static void NamePark(int park, const std::string& name, int firstYear = 0, int lastYear = 0) {
    auto& r = League().parks.ParkTable[static_cast<std::size_t>(park)];
    r.Set(records::park::ParkName, name);
    r.Set(records::park::FirstYear, static_cast<std::int16_t>(firstYear));
    r.Set(records::park::LastYear, static_cast<std::int16_t>(lastYear));
  }
  // The program's own park table as it ships: the moves name its parks.
  static void NameProgramParks() {
    const auto file = platform::ReadWholeFile(std::filesystem::path(HALVAR_SOURCE_DATA) / "program" / "PARKS");
    ASSERT_TRUE(file.has_value());
    constexpr std::size_t kLength = records::ParkRecord::kRecordLength;
    for (std::size_t k = 0; (k + 1) * kLength <= file->size(); ++k) {
      // Records 1 to 200 are parks 1 to 200, the rest parks 701 on.
      const std::size_t park = k < 200 ? k + 1 : k + 501;
      if (park >= League().parks.ParkTable.size()) break;
      auto& r = League().parks.ParkTable[park];
      std::copy_n(file->begin() + static_cast<std::ptrdiff_t>(k * kLength), r.bytes.size(), r.bytes.begin());
    }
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

// The two park-name moves that name parks after a person: the second
// configuration of Kauffman Stadium, and the park of the 1950 clubs of
// Philadelphia (the last of the matching parks wins).
TEST_F(TeamChecksTest, TheProgramsParkNamesMoveTheirClubs) {
  NamePark(10, "Kauffman Stadium II");
  NamePark(11, "Kauffman Stadium I");
  NamePark(20, "Marlins Park");
  NamePark(21, "Shibe Park");
  NamePark(22, "Shibe Park II");
  // Without the names: no move.
  HistoricParkNameData() = {};
  Club(45, 1994, "Kansas City", 10);
  HistoricFixes();
  EXPECT_EQ(Park(), 10);

  HistoricParkNameData() = DefaultHistoricParkNames();
  HistoricFixes();
  EXPECT_EQ(Park(), 11);

  Club(45, 1995, "Kansas City", 10);
  HistoricFixes();
  EXPECT_EQ(Park(), 10);

  Club(45, 1950, "Philadelphia", 20);
  HistoricFixes();
  EXPECT_EQ(Park(), 22);
  EXPECT_EQ(HomePark(5), 22);
}

// A 2003 club left under the park's name of before its renaming takes the
// name of its season; the players' home parks stay.
TEST_F(TeamChecksTest, A2003ClubLeftInTheParksOldNameTakesItsNewName) {
  for (const auto& [year, park] : {std::pair{2003, 190}, std::pair{2002, 164}}) {
    Reset();
    NameProgramParks();
    Club(3, year, "Chicago (A)", 164);
    Place(1).Set(player::HomePark, 164);
    HistoricFixes();
    EXPECT_EQ(Park(), park) << year;
    EXPECT_EQ(HomePark(1), 164) << year;
  }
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

// The moves keyed by city name the program's parks: a club left in a park of
// another time goes to the park of its season.
TEST_F(TeamChecksTest, FixedAndConditionalMovesByCitySeasonAndTeam) {
  struct Case {
    const char* city;
    int year, n, park, expected;
  };
  const Case cases[] = {
      {"St. Louis", 1985, 60, 158, 158},  // a park of its season (another city's): it stays
      {"St. Louis", 1985, 60, 86, 145},   // West Side Park II is not of 1985
      {"St. Louis", 1986, 60, 86, 86},    // only 1985
      {"Minnesota", 1982, 50, 135, 161},  // Metropolitan Stadium is not of 1982
      {"Minnesota", 1982, 50, 300, 161},  // a user's park has no seasons: not known to be the club's
      {"Boston", 1947, 2, 108, 120},      // Braves Field for teams 1 and 2
      {"Boston", 1947, 3, 108, 108},      // fixed row is for teams 1 and 2
      {"Boston(N)", 1947, 45, 88, 120},
      {"New York", 1947, 41, 86, 122},
      {"New York", 1947, 40, 86, 86},
      {"Baltimore", 1982, 45, 92, 129},
      {"Cleveland", 1905, 45, 102, 80},   // League Park II before its time
      {"Cleveland", 1910, 45, 102, 102},  // its first season: it stays
      {"Cleveland", 1935, 45, 102, 123},
      {"Cleveland", 1950, 45, 102, 102},  // the shared park ended in 1946
      {"Boston (A)", 1920, 45, 124, 108},  // Fenway Park II before its rebuilding
      {"Boston (A)", 1934, 45, 124, 124},  // rebuilt for 1934: it stays
      {"Boston (A)", 1940, 45, 108, 124},
      {"Boston (A)", 1925, 45, 92, 108},   // Huntington Avenue Grounds after 1911
      {"Boston (N)", 1930, 5, 88, 120},
      {"New York (N)", 1925, 5, 81, 71},
      {"New York (A)", 1920, 45, 81, 71},
      {"Detroit", 1930, 45, 10, 109},
      {"Chicago (N)", 1920, 2, 86, 117},
      {"Chicago (N)", 1920, 4, 86, 86},    // below team 4 only
      {"Toronto", 1992, 50, 158, 163},
      {"Toronto", 1992, 10, 158, 158},     // teams 41 to 80
      {"Toronto", 1989, 50, 158, 158},     // Skydome is not of 1989
      {"Texas", 1990, 50, 170, 155},
      {"Cincinnati", 1930, 5, 107, 107},   // one park before and after its renaming
  };
  for (const Case& c : cases) {
    Reset();
    NameProgramParks();
    Club(c.n, c.year, c.city, c.park);
    Player(1, c.n).Set(player::HomePark, c.park);
    HistoricFixes();
    EXPECT_EQ(Park(), c.expected) << c.city << " " << c.year << " team " << c.n;
    EXPECT_EQ(HomePark(1), c.expected) << c.city << " " << c.year;
  }
}

// A club already in a move's park is moved there all the same: every roster
// place, another club's player too, takes the club's park as his home park.
TEST_F(TeamChecksTest, MoveToTheParkTheClubIsInGivesEveryPlaceItsHomePark) {
  struct Case {
    const char* city;
    int year, n, park;
  };
  const Case cases[] = {
      {"St. Louis", 1985, 60, 145},   // fixed row
      {"Cincinnati", 1930, 5, 107},   // conditional row whose two parks are one
  };
  for (const Case& c : cases) {
    Reset();
    NameProgramParks();
    Club(c.n, c.year, c.city, c.park);
    Player(1, c.n).Set(player::HomePark, 86);
    Player(2, 7).Set(player::HomePark, 30);
    HistoricFixes();
    EXPECT_EQ(Park(), c.park) << c.city;
    EXPECT_EQ(HomePark(1), c.park) << c.city;
    EXPECT_EQ(HomePark(2), c.park) << c.city;
  }
}

// The moves go by the parks' names: a park number of another park file means nothing.
TEST_F(TeamChecksTest, MovesFindTheirParksByName) {
  NameProgramParks();
  NamePark(71, "Polo Grounds IV", 1890, 1963);
  Club(5, 1982, "Minnesota", 86);
  HistoricFixes();
  EXPECT_EQ(Park(), 161);
  Reset();
  NamePark(86, "West Side Park II", 1894, 1915);  // no Metrodome in this table
  Club(5, 1982, "Minnesota", 86);
  HistoricFixes();
  EXPECT_EQ(Park(), 86);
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
