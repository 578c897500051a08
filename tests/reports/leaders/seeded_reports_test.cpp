// Leaders by date and the team reports of a seeded month of the bundled 1927
// American League, against golden files (HALVAR_WRITE_GOLDEN=1 writes them
// afresh, to be looked at before they are committed), and every league file
// left as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/csv_export.h"
#include "reports/leaders/leaders_by_date.h"
#include "reports/leaders/quick_report.h"
#include "reports/leaders/team_games.h"
#include "reports/leaders/team_reports.h"
#include "support/seeded_season_run.h"

namespace halvar::reports::leaders {
namespace {

namespace fs = std::filesystem;
constexpr int kNewYork = 5;

std::map<std::string, std::string> LeagueFiles() {
  std::map<std::string, std::string> files;
  const fs::path folder = platform::HostPath(league::League().folders.LeagueFolder);
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().filename() != "QVT.txt")
      files[e.path().lexically_relative(folder).string()] = platform::ReadWholeFile(e.path()).value_or("?");
  return files;
}

void MatchGolden(const std::vector<std::string>& lines, const std::string& name) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  const std::string golden = HALVAR_SOURCE_DATA "/../tests/reports/leaders/golden/" + name;
  if (std::getenv("HALVAR_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
  const auto expected = platform::ReadWholeFile(golden);
  ASSERT_TRUE(expected.has_value()) << golden;
  EXPECT_EQ(text, *expected) << name;
}

class SeededReportsTest : public halvar::testing::SeededSeasonRun<30> {
 protected:
  void SetUp() override {
    SeededSeasonRun<30>::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto table = LoadLeaderTable();
    ASSERT_TRUE(table);
    table_ = std::move(*table);
    before_ = LeagueFiles();
  }
  void TearDown() override {
    if (!IsSkipped() && !before_.empty()) {
      EXPECT_TRUE(LeagueFiles() == before_) << "a report changed a league file";
    }
  }
  LeaderTable table_;
  std::map<std::string, std::string> before_;
};

TEST_F(SeededReportsTest, LeadersByDateOfTheFirstMonth) {
  LeadersByDateChoice choice;
  choice.range = {4, 1, 5, 10};
  std::string message;
  const auto leaders = ComputeLeadersByDate(table_, choice, &message);
  ASSERT_TRUE(leaders) << message;
  EXPECT_TRUE(leaders->missingBoxes.empty());
  ASSERT_GT(leaders->batting.rows.size(), 10u);
  ASSERT_GT(leaders->pitching.rows.size(), 5u);
  auto lines = LeadersByDateLines(*leaders, "Leaders April 1 to May 10", 0);
  lines.push_back(leaders->mostValuablePlayer);
  lines.push_back(leaders->mostValuablePitcher);
  MatchGolden(lines, "leaders_by_date_1927.txt");
}

TEST_F(SeededReportsTest, TeamReportsOfAClub) {
  const BoardContext ctx = CurrentBoardContext(table_, 2, 0);
  const TeamReportChoice choice{kNewYork, 2, false};
  std::vector<std::string> lines;
  auto add = [&lines](const std::vector<std::string>& part) {
    lines.insert(lines.end(), part.begin(), part.end());
    lines.push_back("");
  };
  const auto batting = TeamBattingReport(ctx, choice, BattingKind::Standard);
  const auto pitching = TeamPitchingReport(ctx, choice, PitchingKind::Standard);
  const auto fielding = TeamFieldingReport(ctx, choice);
  for (const auto* g : {&batting, &pitching, &fielding}) {
    ASSERT_GT(g->rows.size(), 5u) << g->title;
    EXPECT_EQ(g->footer.size(), g->headings.size()) << g->title;
  }
  add(TeamReportLines(TeamBattingReport(ctx, choice, BattingKind::Roster)));
  add(TeamReportLines(batting));
  add(TeamReportLines(TeamBattingReport(ctx, choice, BattingKind::LeftRight)));
  add(TeamReportLines(pitching));
  add(TeamReportLines(TeamPitchingReport(ctx, choice, PitchingKind::LeftRight)));
  add(TeamReportLines(fielding));
  add(TeamFieldingSectionLines(ctx, choice));
  add(RealVersusReplayLines(ctx, choice, false));
  add(RealVersusReplayLines(ctx, choice, true));
  const auto games = TeamGameScores(table_, kNewYork, false);
  EXPECT_EQ(games.heading, kPlayedGamesHeading);
  lines.push_back(games.heading);
  add(games.rows);
  MatchGolden(lines, "team_reports_1927.txt");
}

TEST_F(SeededReportsTest, CsvOfTheClubsAndTheLeagueGrid) {
  const BoardContext ctx = CurrentBoardContext(table_, 2, 0);
  // Every club's standard batting under one heading row: the names hold commas and are quoted.
  std::vector<TeamReportGrid> grids;
  for (int club : ActiveClubs()) grids.push_back(TeamBattingReport(ctx, TeamReportChoice{club, 2, false}, BattingKind::Standard));
  ExportGrid clubs = TeamReportExportGrid(grids);
  ExportGrid one = TeamReportExportGrid(TeamBattingReport(ctx, TeamReportChoice{kNewYork, 2, false}, BattingKind::Roster));
  std::vector<std::string> lines;
  for (ExportGrid* e : {&clubs, &one}) {
    const std::string text = GridAsCsv(*e, false);
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    lines.push_back("");
  }
  EXPECT_NE(lines[1].find("\","), std::string::npos) << lines[1];
  MatchGolden(lines, "team_reports_1927.csv");
}

TEST_F(SeededReportsTest, QuickReportOfTheLastDayWithItsBoxes) {
  QuickReportChoice choice;
  choice.leagues = {false, false, false, false};
  std::string message;
  EXPECT_TRUE(QuickLeagueReportLines(table_, choice, &message).empty());
  EXPECT_EQ(message, kNoLeagueChosen);

  choice.leagues[3] = true;
  choice.standings = choice.rankings = choice.leaders = false;
  choice.boxScores = true;
  const auto [month, day] = LastPlayedDate();
  ASSERT_GT(month, 0);
  choice.boxRange = {month, day, month, day};
  const auto lines = QuickLeagueReportLines(table_, choice, &message);
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[0], std::string(105, '_'));
  EXPECT_TRUE(lines[1].ends_with(" Results")) << lines[1];
  // The day's score lines come before the first box separator.
  int scores = 0, boxes = 0;
  for (const auto& l : lines) {
    if (l == std::string(135, '_')) ++boxes;
    else if (boxes == 0 && l.size() == 93) ++scores;
  }
  EXPECT_GE(scores, 1);
  EXPECT_EQ(boxes, scores + 1) << "a separator before the boxes and one after each";
}

}  // namespace
}  // namespace halvar::reports::leaders
