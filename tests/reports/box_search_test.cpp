// The box score search over a seeded 1927 season and over a posted box
// rewritten by hand: the items in both modes, the game filters, a missing
// box, cancelling, the home games of a filtered club, the print text and
// the sort; and that the search leaves the league folder as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/box_search.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "support/seeded_season_run.h"

namespace halvar::reports {
namespace {

namespace bs = records::box_summary;
namespace bb = records::box_batting;
namespace bp = records::box_pitching;

TEST(SearchNumberTest, TheNumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks anywhere are passed over; only a sign, digits, a point and an
  // exponent are read: no hexadecimal, no "inf" or "nan".
  for (const Case& c : {Case{"", 0}, Case{"  3", 3}, Case{"2.5", 2.5}, Case{"abc", 0}, Case{"-1", -1}, Case{"7x", 7},
                        Case{"1 2", 12}, Case{" - 4", -4}, Case{"0x10", 0}, Case{"0x1A", 0}, Case{"&H10", 0},
                        Case{"inf", 0}, Case{"nan", 0}, Case{"2e2", 200}, Case{"5e", 5}, Case{".5.5", 0.5}})
    EXPECT_DOUBLE_EQ(SearchNumber(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(SearchNumber("1e999"))) << "a number beyond a double's range stays too large";
  EXPECT_EQ(BoxSearchItems().size(), 74u);
}

class BoxSearchTest : public testing::SeededSeasonRun<4> {
 protected:
  std::filesystem::path Folder() const { return platform::HostPath(league::League().folders.LeagueFolder); }
  BoxSearchCriteria Criteria(std::map<std::string, std::string> items, bool oneOrMore) {
    BoxSearchCriteria c;
    c.items = std::move(items);
    c.oneOrMore = oneOrMore;
    c.teamListNumbers = SearchTeamListNumbers();
    return c;
  }
  static int Col(const BoxSearchResult& r, const std::string& heading) {
    for (std::size_t k = 0; k < r.headings.size(); ++k)
      if (platform::Trim(r.headings[k]) == heading) return static_cast<int>(k);
    return -1;
  }
  static int Cell(const std::vector<std::string>& row, int col) { return std::atoi(row[static_cast<std::size_t>(col)].c_str()); }
};

TEST_F(BoxSearchTest, RefusalsAndLayouts) {
  EXPECT_EQ(RunBoxSearch(Criteria({}, false)).refusal, "You Must Select At Least One Search Item!");
  BoxSearchCriteria injury = Criteria({}, false);
  injury.injury = true;
  const auto r = RunBoxSearch(injury);
  EXPECT_EQ(r.refusal, "You Must Select At Least One Search Item!");
  EXPECT_TRUE(r.gameView) << "laid out in the game view before the refusal";
  struct Case {
    int view;
    std::size_t columns;
  };
  for (const Case& c : {Case{0, 19}, Case{1, 17}, Case{2, 13}}) {
    BoxSearchCriteria v = Criteria({{"H", "1"}}, false);
    v.view = c.view;
    const auto layout = BoxSearchLayout(v);
    EXPECT_EQ(layout.headings.size(), c.columns);
    if (c.view == 2) {
      EXPECT_EQ(layout.widths[12], 575);
    }
  }
  EXPECT_TRUE(BoxSearchLayout(Criteria({{"Team-R", "0"}}, false)).gameView) << "any text in a team box";
}

// The team lists stand by city in the exchange order of the other team lists:
// two clubs of one city are left as that pass leaves them, not in number order.
TEST_F(BoxSearchTest, TeamListsByCityInTheExchangeOrder) {
  auto& clubs = league::League().teams.TeamTable;
  const std::pair<int, const char*> renamed[] = {{1, "Zed"}, {2, "Ace"}, {3, "Zed"}, {4, "Ace"}};
  for (const auto& [team, city] : renamed) clubs[static_cast<std::size_t>(team)].Set(records::team::City, city);
  EXPECT_EQ(SearchTeamListNumbers(), (std::vector<int>{0, 2, 4, 5, 6, 7, 8, 3, 1}));
}

TEST_F(BoxSearchTest, BattingItemsInBothModes) {
  const auto any = RunBoxSearch(Criteria({{"HR", "1"}, {"3B", "1"}}, true));
  ASSERT_GT(any.matches, 0);
  const int hr = Col(any, "HR"), triples = Col(any, "3B");
  for (const auto& row : any.rows) EXPECT_TRUE(Cell(row, hr) >= 1 || Cell(row, triples) >= 1) << row[2];
  const auto all = RunBoxSearch(Criteria({{"H", "2"}, {"HR", "1"}}, false));
  for (const auto& row : all.rows) EXPECT_TRUE(Cell(row, Col(all, "H")) >= 2 && Cell(row, hr) >= 1) << row[2];
  const auto twoAndAHalf = RunBoxSearch(Criteria({{"H", "2.5"}}, false));
  for (const auto& row : twoAndAHalf.rows) EXPECT_GE(Cell(row, Col(twoAndAHalf, "H")), 3);
  EXPECT_EQ(any.status, std::to_string(any.matches) + " Matches Found");
  const auto none = RunBoxSearch(Criteria({{"HR", "9"}}, true));
  EXPECT_EQ(none.status, "No Matches Found");
}

TEST_F(BoxSearchTest, PitchingMaximaApplyOnlyToLinesWithAnOut) {
  BoxSearchCriteria c = Criteria({{"MaxER", "0"}}, true);
  c.view = 1;
  const auto r = RunBoxSearch(c);
  ASSERT_GT(r.matches, 0);
  for (const auto& row : r.rows) {
    EXPECT_EQ(Cell(row, Col(r, "ER")), 0);
    EXPECT_NE(platform::Trim(row[static_cast<std::size_t>(Col(r, "IP"))]), "0.0") << "no out, no maximum";
  }
  BoxSearchCriteria starters = Criteria({{"GSc", "1"}}, false);
  starters.view = 1;
  for (const auto& row : RunBoxSearch(starters).rows) EXPECT_NE(row[16], "-") << "only a starter has a game score";
}

TEST_F(BoxSearchTest, TeamItemsListEachGameOnceAndAFilteredClubsRoadGames) {
  const auto r = RunBoxSearch(Criteria({{"Team-R", "5"}}, false));
  ASSERT_TRUE(r.gameView);
  std::set<std::string> games;
  for (const auto& row : r.rows) {
    EXPECT_TRUE(games.insert(row[0]).second) << "game " << row[0] << " listed twice";
    EXPECT_NE(row[4].find(" runs"), std::string::npos) << row[4];
  }
  // One or more, a both-teams item and a club's filter: its road games alone,
  // the home side skipped whatever it met.
  BoxSearchCriteria both = Criteria({{"Both-R", "1"}, {"Team-HR", "1"}}, true);
  both.team = 3;  // the first club of the list
  const int club = both.teamListNumbers[1];
  const auto filtered = RunBoxSearch(both);
  const auto& scores = league::League().schedule.ScoresTable;
  int home = 0;
  for (const auto& row : filtered.rows)
    if (scores[static_cast<std::size_t>(std::atoi(row[0].c_str()))].Get(records::game_score::HomeTeam) == club) ++home;
  EXPECT_EQ(home, 0);
  EXPECT_GT(filtered.matches, 0) << "its road games are listed";
}

TEST_F(BoxSearchTest, AHandMadeBoxMeetsItsItems) {
  // Game 1's box rewritten: the visitor's first batter with 2 homers and 4 hits.
  auto box = std::make_unique<season::BoxState>();
  const season::BoxFileName name = season::LeagueGameBox(1);
  ASSERT_EQ(season::ReadBoxFile(name, *box).fault, season::BoxFileFault::None);
  auto& s = box->BoxSummary;
  for (int hand = 1; hand <= 2; ++hand) {
    auto b = s.GameBatting(1, 1, hand);
    b.Set(bb::AtBats, std::uint8_t{2}), b.Set(bb::Hits, std::uint8_t{2}), b.Set(bb::HomeRuns, static_cast<std::uint8_t>(hand == 1 ? 2 : 0));
    b.Set(bb::Doubles, std::uint8_t{0}), b.Set(bb::Triples, std::uint8_t{0});
  }
  ASSERT_TRUE(season::WriteBoxFile(name, *box));
  struct Case {
    std::map<std::string, std::string> items;
    bool oneOrMore;
    bool listed;
  };
  const Case cases[] = {
      {{{"TB", "10"}}, false, true},   // 4 hits, two of them homers: 10 bases
      {{{"TB", "11"}}, false, false},
      {{{"HR", "2"}, {"H", "5"}}, false, false},
      {{{"HR", "2"}, {"H", "5"}}, true, true},
      {{{"HR", "abc"}}, true, false},  // letters set nothing
      // A number too large to hold: met by no line when every item must be,
      // met by every line when one is enough.
      {{{"H", "1e400"}}, false, false},
      {{{"H", "1e400"}}, true, true},
      {{{"H", "1e400"}, {"HR", "9"}}, true, true},
      {{{"Team-R", "1e400"}}, false, false},
      {{{"Team-R", "1e400"}}, true, true},
      {{{"Team-MaxR", "1e400"}}, false, false},
  };
  for (const Case& c : cases) {
    BoxSearchCriteria criteria = Criteria(c.items, c.oneOrMore);
    criteria.items["AB"] = c.items.contains("AB") ? c.items.at("AB") : "";
    const auto r = RunBoxSearch(criteria);
    const bool found = std::any_of(r.rows.begin(), r.rows.end(), [](const auto& row) { return row[0] == "1"; });
    EXPECT_EQ(found, c.listed) << c.items.begin()->first << "=" << c.items.begin()->second;
  }
}

// The position choice narrows the fielding sums only when every item must be
// met; a typed text that names no position sums none.
TEST_F(BoxSearchTest, PositionChoiceNarrowsTheFieldingSums) {
  auto box = std::make_unique<season::BoxState>();
  const season::BoxFileName name = season::LeagueGameBox(1);
  ASSERT_EQ(season::ReadBoxFile(name, *box).fault, season::BoxFileFault::None);
  // Nine errors at second base, a count no fielder of the game reaches.
  box->BoxSummary.GameFielding(1, 1, 4).Set(records::box_fielding::Errors, std::uint8_t{9});
  ASSERT_TRUE(season::WriteBoxFile(name, *box));
  struct Case {
    int position;
    bool oneOrMore, listed;
  };
  for (const Case& c : {Case{0, false, true}, Case{4, false, true}, Case{6, false, false}, Case{-1, false, false},
                        Case{6, true, true}, Case{-1, true, true}}) {
    BoxSearchCriteria criteria = Criteria({{"E", "9"}}, c.oneOrMore);
    criteria.position = c.position;
    const auto r = RunBoxSearch(criteria);
    const bool found = std::any_of(r.rows.begin(), r.rows.end(), [](const auto& row) { return row[0] == "1"; });
    EXPECT_EQ(found, c.listed) << "position " << c.position << (c.oneOrMore ? ", one or more" : ", all");
  }
}

TEST_F(BoxSearchTest, AMissingBoxIsSkippedCancellingStopsAndNoFileIsMade) {
  std::set<std::string> before;
  for (const auto& e : std::filesystem::directory_iterator(Folder())) before.insert(e.path().filename().string());
  std::filesystem::remove(season::BoxFileHostPath(season::LeagueGameBox(2)));
  const auto r = RunBoxSearch(Criteria({{"H", "1"}}, true));
  EXPECT_EQ(r.missingBoxes, 1);
  for (const auto& row : r.rows) EXPECT_NE(row[0], "2") << "the missing box is not the box before it tested again";
  std::set<std::string> after;
  for (const auto& e : std::filesystem::directory_iterator(Folder())) after.insert(e.path().filename().string());
  before.erase(season::BoxFileHostPath(season::LeagueGameBox(2)).filename().string());
  EXPECT_EQ(after, before);
  // Every game is told, none skipped.
  int seen = 0;
  RunBoxSearch(Criteria({{"H", "1"}}, true), [&](int, int count, const std::string& status) {
    EXPECT_TRUE(status.starts_with("Searching Box "));
    EXPECT_GT(count, 2);
    ++seen;
  });
  EXPECT_GT(seen, 2);
}

TEST_F(BoxSearchTest, TotalsPrintTextAndSort) {
  const auto any = RunBoxSearch(Criteria({{"H", "1"}}, true));
  ASSERT_GT(any.matches, 1);
  BoxSearchCriteria named = Criteria({{"H", "1"}}, true);
  named.lastName = "  Ruth ";
  const auto ruth = RunBoxSearch(named);
  if (ruth.matches > 0) {
    EXPECT_TRUE(ruth.totalsRow);
    EXPECT_EQ(ruth.rows.back()[1], "Total");
    int hits = 0;
    for (int k = 0; k < ruth.matches; ++k) hits += Cell(ruth.rows[static_cast<std::size_t>(k)], 6);
    EXPECT_EQ(Cell(ruth.rows.back(), 6), hits);
    EXPECT_EQ(SearchRowGame(ruth, ruth.matches), 0) << "the totals row opens no game";
  }
  const auto lines = BoxSearchPrintLines(any);
  ASSERT_EQ(lines.size(), any.rows.size() + 1);
  EXPECT_TRUE(lines[0].starts_with("Date   Player         "));
  BoxSearchResult sorted = any;
  ASSERT_TRUE(SortBoxSearchRows(sorted, Criteria({{"H", "1"}}, true), 6));
  for (std::size_t k = 1; k < sorted.rows.size(); ++k) EXPECT_GE(Cell(sorted.rows[k - 1], 6), Cell(sorted.rows[k], 6));
  EXPECT_FALSE(SortBoxSearchRows(sorted, Criteria({{"Both-R", "3"}}, true), 6)) << "a team runs box blocks the sort";
  EXPECT_TRUE(SortBoxSearchRows(sorted, Criteria({{"Team-HR", "1"}}, true), 6));
}

// Values wider than a column's usual width widen it: none is cut, and a
// blank always stands between two columns.
TEST(BoxSearchPrintTest, WideValuesWidenTheirColumnsAndNeverRunTogether) {
  BoxSearchResult r;
  r.headings = {"", "Date", "Player", "Team", "Opp", "AB", "H", "W", "ERA", "GSc"};
  r.rows = {{"7", "10/12", "Bartholomew-Quincey", "Philadelphia-Long", "Washington-Long", "12345", "999", "1000",
             "100.00", "-104"},
            {"8", "4/1", "Ruth", "NYA", "BOS", "4", "2", "0", "0.00", "59"}};
  const auto lines = BoxSearchPrintLines(r);
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const auto& cells = k == 0 ? r.headings : r.rows[k - 1];
    std::istringstream words(lines[k]);
    std::vector<std::string> got;
    for (std::string w; words >> w;) got.push_back(w);
    EXPECT_EQ(got, std::vector<std::string>(cells.begin() + 1, cells.end())) << lines[k];
  }
  // Every column starts at the same place on every line.
  const std::size_t team = lines[1].find("Philadelphia-Long");
  EXPECT_EQ(lines[0].find("Team"), team);
  EXPECT_EQ(lines[2].find("NYA"), team);
  const std::size_t abEnd = lines[1].find("12345") + 5;
  ASSERT_LT(abEnd, lines[2].size());
  EXPECT_EQ(lines[2].substr(abEnd - 2, 2), " 4") << "right-aligned on the same edge";
}

}  // namespace
}  // namespace halvar::reports

namespace halvar::reports {
namespace {

TEST_F(BoxSearchTest, ASearchLeavesTheWholePlayerFileInTheLeagueTable) {
  namespace pl = records::player;
  const auto file = Folder() / std::string(pl::kFileName);
  const auto original = platform::ReadWholeFile(file);
  ASSERT_TRUE(original.has_value());
  // A free agent after the file's records: the search's table keeps him too.
  std::string bytes = *original;
  records::PlayerRecord p;
  league::leaguefile::GetRecord(bytes, pl::kRecordLength, 1, p.span());
  p.Set(pl::TeamNumber, std::uint8_t{99});
  bytes.append(reinterpret_cast<const char*>(p.span().data()), pl::kRecordLength);
  ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
  struct Restore {
    std::filesystem::path file;
    std::string bytes;
    ~Restore() { platform::WriteFileAtomically(file, bytes); }
  } restore{file, *original};
  const int records = static_cast<int>(pl::RecordCount(bytes.size()));

  auto& rules = league::League().rules;
  rules.DatabasePlayers.assign(2, records::PlayerRecord{});
  rules.DatabasePlayerCount = 1;
  // A refused search reads nothing.
  EXPECT_FALSE(RunBoxSearch(Criteria({}, true)).refusal.empty());
  EXPECT_EQ(rules.DatabasePlayerCount, 1);
  RunBoxSearch(Criteria({{"HR", "1"}}, true));
  ASSERT_EQ(rules.DatabasePlayerCount, records);
  ASSERT_EQ(rules.DatabasePlayers.size(), static_cast<std::size_t>(records) + 1);
  for (int n = 1; n <= records; ++n) {
    league::leaguefile::GetRecord(bytes, pl::kRecordLength, n, p.span());
    EXPECT_TRUE(std::ranges::equal(rules.DatabasePlayers[static_cast<std::size_t>(n)].span(), p.span())) << "entry " << n;
  }
}

}  // namespace
}  // namespace halvar::reports
