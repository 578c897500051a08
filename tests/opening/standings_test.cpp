/*
 * Builds small leagues in memory and checks the standings made from them: the order of clubs and
 * divisions, games behind, clinch and elimination numbers, paging and highlighting. A League turns
 * Club lines into club records, division numbers and a schedule. A test may then change its clubs,
 * schedule or `in`, and the next Build makes a fresh Standings from their present contents. RowOf
 * and Divisions pick out of that result what the checks compare.
 */
#include "opening/standings.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvar::opening {
namespace {

namespace team = records::team;
namespace sg = records::schedule_game;

struct Club {
  int number;
  int wins, losses;
  int left = 0;  // unplayed games against a club of another division
  int realWins = 0, realLosses = 0;
};

// Clubs in their divisions (club / 10 rounded up) and a schedule of the games
// they have left, each against club 80 (active in no division shown).
struct League {
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(81);
  // Starts with one blank record, so the games added begin at index 1.
  std::vector<records::ScheduleGameRecord> schedule = std::vector<records::ScheduleGameRecord>(1);
  StandingsInput in;

  explicit League(const std::vector<Club>& list, int magic = 4) {
    for (const Club& c : list) {
      auto& r = clubs[static_cast<std::size_t>(c.number)];
      r.Set(team::Active, 1);
      r.Set(team::City, "City" + std::to_string(c.number));
      r.Set(team::Wins, c.wins);
      r.Set(team::Losses, c.losses);
      r.Set(team::RealWins, c.realWins);
      r.Set(team::RealLosses, c.realLosses);
      // Integer division: clubs 1 to 10 give division 1, club 11 gives 2 and club 80 gives 8.
      in.division[static_cast<std::size_t>(c.number)] = (c.number + 9) / 10;
      for (int g = 0; g < c.left; ++g) AddGame(c.number, 0, "U");
    }
    in.magicChoice = magic;
  }
  void AddGame(int visitor, int home, const char* status) {
    records::ScheduleGameRecord g;
    g.Set(sg::VisitorTeam, visitor);
    g.Set(sg::HomeTeam, home);
    g.Set(sg::Status, status);
    schedule.push_back(g);
  }
  // The tables are handed over at every call, so clubs edited and games added after the
  // constructor are seen.
  Standings Build() {
    in.clubs = clubs;
    in.schedule = schedule;
    return BuildStandings(in);
  }
};

// The reference points into `s`, so a temporary Standings may be used only within the same
// expression, as in RowOf(half.Build(), 2).cells[4]. A club not shown records a failure and yields
// a blank static row, which lets the test run on.
const StandingsRow& RowOf(const Standings& s, int club) {
  for (const auto& b : s.blocks)
    for (const auto& r : b.rows)
      if (r.club == club) return r;
  static StandingsRow none;
  ADD_FAILURE() << "club " << club << " not shown";
  return none;
}

TEST(StandingsArithmetic, ClinchAndEliminationNumbers) {
  struct Case {
    const char* name;
    std::vector<Club> clubs;
    int club;
    int clinch, elimination;
    const char* nameCellStart;
  };
  // The expected clinch numbers equal the club's games, played and left, plus one, less its wins
  // and the challenger's losses: 162 + 1 - 90 - 65 = 8, and 150 + 1 - 100 - 56 = -5. A club alone
  // has no challenger's losses to take off: 17 + 1 - 10 = 8. The elimination number 7 equals 10
  // games left less 3 behind.
  const Case cases[] = {
      {"leader 90-60, 12 left; challenger 85-65, 12 left", {{1, 90, 60, 12}, {2, 85, 65, 12}}, 1, 8, 0, "       "},
      {"leader 100-50 and 94-56, none left: clinched", {{1, 100, 50}, {2, 94, 56}}, 1, -5, 0, "     x-"},
      {"3 behind with 10 left, the leader 8 left", {{1, 50, 40, 8}, {2, 47, 43, 10}}, 2, 0, 7, "       "},
      {"a division of one club: no challenger", {{1, 10, 4, 3}}, 1, 8, 0, "       "},
  };
  for (const Case& c : cases) {
    League league(c.clubs);
    const Standings s = league.Build();
    const StandingsRow& row = RowOf(s, c.club);
    // A leader is checked by its clinch number and another club by its elimination number; the
    // table's 0 for the other one is not compared.
    EXPECT_EQ(row.leader ? row.clinch : row.elimination, row.leader ? c.clinch : c.elimination) << c.name;
    // The first seven characters of the name cell hold the mark, "x-" for a clinched place, and
    // the city starts at the eighth.
    EXPECT_EQ(row.cells[0].substr(0, 7), c.nameCellStart) << c.name;
  }
}

TEST(StandingsArithmetic, GamesBehindAndEliminationTexts) {
  EXPECT_EQ(GamesBehindText(0), "-  ");
  EXPECT_EQ(GamesBehindText(0.5), "0.5  ");
  EXPECT_EQ(GamesBehindText(12), "12.0  ");
  EXPECT_EQ(GamesBehindText(-1.5), "-1.5  ");
  EXPECT_EQ(GamesBehindText(-9), "-9.0  ");
  EXPECT_EQ(GamesBehindText(-17.5), "");
  EXPECT_EQ(EliminationText(true, 5), "  - ");
  EXPECT_EQ(EliminationText(false, 0), "  E ");
  EXPECT_EQ(EliminationText(false, 7), " 7 ");

  // Half games, and a leader by percentage behind a club with a better difference.
  League half({{1, 10, 5}, {2, 9, 5}});
  EXPECT_EQ(RowOf(half.Build(), 2).cells[4], "0.5  ");
  // Club 1 leads at 1.000 against .750, yet club 2 is ahead in games: ((5 - 60) + (20 - 0)) / 2 =
  // -17.5. The row keeps that number while its cell stays empty.
  League ahead({{1, 5, 0}, {2, 60, 20}});
  const Standings s = ahead.Build();
  EXPECT_TRUE(RowOf(s, 1).leader);
  EXPECT_DOUBLE_EQ(RowOf(s, 2).gamesBehind, -17.5);
  EXPECT_EQ(RowOf(s, 2).cells[4], "");
}

TEST(StandingsArithmetic, RealLifeRecordsBeforeTheFirstGame) {
  // With no game won or lost the real records fill the rows and set their order: 97 / 162 gives
  // .599. Club 3 has neither kind of record and must still show .000 without a division by zero.
  League league({{1, 0, 0, 0, 97, 65}, {2, 0, 0, 0, 90, 72}, {3, 0, 0}});
  const Standings s = league.Build();
  EXPECT_FALSE(s.leagueGamesPlayed);
  const StandingsRow& first = s.blocks[0].rows[0];
  EXPECT_EQ(first.club, 1);
  EXPECT_EQ(first.cells[1], "97 ");
  EXPECT_EQ(first.cells[3], ".599 ");
  const StandingsRow& none = RowOf(s, 3);
  EXPECT_EQ(none.cells[1], "0 ");
  EXPECT_EQ(none.cells[3], ".000 ");
  EXPECT_TRUE(s.realRecords);
}

TEST(StandingsArithmetic, TheEColumnFollowsTheChoiceAndTheSchedule) {
  struct Case {
    int magic;
    int played, unplayedU, unplayedN;
    bool shown;
  };
  // The cases fit quarters of the schedule: 1 game played of 4 is enough for choice 1 but not for
  // 2, and 3 of 4 is enough for choice 3. Choice 4 shows the column with none played, while 0 and
  // 5 hide it. Five "N" games hide it for choice 1 where an empty schedule shows it, so they count
  // as scheduled.
  const Case cases[] = {
      {0, 10, 0, 0, false}, {1, 1, 3, 0, true},  {2, 1, 3, 0, false}, {3, 3, 1, 0, true},
      {4, 0, 5, 0, true},   {1, 0, 0, 5, false}, {4, 0, 0, 5, true},  {5, 10, 0, 0, false},
      {1, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    League league({{1, 5, 4}, {2, 4, 5}}, c.magic);
    for (int g = 0; g < c.played; ++g) league.AddGame(1, 2, "P");
    for (int g = 0; g < c.unplayedU; ++g) league.AddGame(1, 2, "U");
    for (int g = 0; g < c.unplayedN; ++g) league.AddGame(1, 2, "N");
    const Standings s = league.Build();
    EXPECT_EQ(s.eColumn, c.shown) << "choice " << c.magic << " played " << c.played;
    EXPECT_EQ(s.blocks[0].headings.size(), c.shown ? 6u : 5u);
    // "N" games are not games left.
    if (c.unplayedU == 0) {
      EXPECT_EQ(s.blocks[0].rows[0].remaining, 0);
    }
  }
}

std::vector<int> Divisions(const Standings& s) {
  std::vector<int> d;
  for (const auto& b : s.blocks) d.push_back(b.division);
  return d;
}

TEST(StandingsOrderOfDivisions, ColumnsPagesAndReverseOrder) {
  std::vector<Club> six;
  for (int d = 1; d <= 6; ++d) six.push_back({d * 10, 5, 5});
  League league(six);
  EXPECT_EQ(Divisions(league.Build()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  league.in.reverseDivisionOrder = true;
  // Reversal works within each group of four: 4 to 1 come first, then 8 to 5, of which 8 and 7
  // have no clubs and drop out.
  EXPECT_EQ(Divisions(league.Build()), (std::vector<int>{4, 3, 2, 1, 6, 5}));

  // At most 40 clubs, the scroll bar left on page 2: divisions 5 to 8 in use, then 1.
  league.in.reverseDivisionOrder = false;
  league.in.page = 2;
  EXPECT_EQ(Divisions(league.Build()), (std::vector<int>{5, 6, 1}));

  // More than 40 clubs: four division positions a page.
  std::vector<Club> many;
  // Clubs 41 to 48 fall in division 5, which therefore stands alone on the second page.
  for (int t = 1; t <= 48; ++t) many.push_back({t, 5, 5});
  League big(many);
  EXPECT_EQ(Divisions(big.Build()), (std::vector<int>{1, 2, 3, 4}));
  big.in.page = 2;
  EXPECT_EQ(Divisions(big.Build()), (std::vector<int>{5}));

  // One division a league: two blocks, both on the first page.
  std::vector<Club> all;
  for (int t = 1; t <= 80; ++t) all.push_back({t, 5, 5});
  League whole(all);
  whole.in.asOneDivision = true;
  const Standings s = whole.Build();
  ASSERT_EQ(Divisions(s), (std::vector<int>{1, 2}));
  EXPECT_EQ(s.blocks[0].rows.size(), 40u);
  whole.in.page = 2;
  EXPECT_TRUE(whole.Build().blocks.empty());
  // The league's own divisions are left as they were.
  EXPECT_EQ(whole.in.division[75], 8);
}

TEST(StandingsOrderOfClubs, EqualPercentagesGoToTheBetterDifference) {
  League league({{1, 6, 4}, {2, 12, 8}, {3, 0, 0}});
  const Standings s = league.Build();
  ASSERT_EQ(s.blocks[0].rows.size(), 3u);
  // The key is the percentage times 100000 plus wins less losses: 60000 + 12 - 8 = 60004 against
  // 60000 + 6 - 4 = 60002.
  EXPECT_EQ(s.blocks[0].rows[0].club, 2);  // key 60004 above 60002
  EXPECT_EQ(s.blocks[0].rows[1].club, 1);
  EXPECT_EQ(s.blocks[0].rows[2].club, 3);
}

TEST(StandingsNames, TheNameCellIsTheStoredCityField) {
  League league({{1, 6, 4}, {2, 5, 5}, {3, 4, 6}});
  league.clubs[1].Set(team::City, "New York");
  league.clubs[1].Set(team::Nickname, "Yankees");
  league.clubs[2].Set(team::City, "New York");
  league.clubs[2].Set(team::Nickname, "Mets");
  // This name is exactly 15 characters, the width to which "New York" is padded with blanks in the
  // cells below.
  league.clubs[3].Set(team::City, "Fifteen Letters");
  const Standings s = league.Build();
  // Two clubs of one city both read by it: the nickname is not the standings' name.
  EXPECT_EQ(RowOf(s, 1).cells[0].substr(7), "New York       ");
  EXPECT_EQ(RowOf(s, 2).cells[0].substr(7), "New York       ");
  EXPECT_EQ(RowOf(s, 3).cells[0].substr(7), "Fifteen Letters");
}

TEST(StandingsHighlight, FavouritesAllTeamsAndFirstPlaceWithWins) {
  League league({{1, 6, 4}, {2, 5, 5}, {3, 4, 6}});
  league.in.favourite[3] = true;
  Standings s = league.Build();
  EXPECT_FALSE(RowOf(s, 1).inOwnColours);
  EXPECT_TRUE(RowOf(s, 3).inOwnColours);
  // The switches are added without clearing the earlier ones, so club 2, neither favourite nor
  // leader, stays plain until highlightAllTeams is set.
  league.in.highlightDivisionLeaders = true;
  s = league.Build();
  EXPECT_TRUE(RowOf(s, 1).inOwnColours);
  EXPECT_FALSE(RowOf(s, 2).inOwnColours);
  league.in.highlightAllTeams = true;
  EXPECT_TRUE(RowOf(league.Build(), 2).inOwnColours);
}

}  // namespace
}  // namespace halvar::opening
