// Leaders by date and the team reports of a seeded month of the bundled 1927
// American League, against golden files (HALVAR_WRITE_GOLDEN=1 writes them
// afresh, to be looked at before they are committed), and every league file
// left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/csv_export.h"
#include "reports/leaders/leaders_by_date.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/quick_report.h"
#include "reports/leaders/team_games.h"
#include "reports/leaders/team_reports.h"
#include "reports/report_state.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/linked_players.h"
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

// A range total past what a season can hold (pitcher games, outs, saves,
// hits allowed) starts again from 0 before the next game is added; the other
// totals keep growing. One played game listed 202 times in the scores file.
TEST_F(SeededReportsTest, LeadersByDatePitchingTotalsPastASeasonStartAgain) {
  const fs::path scores = platform::HostPath(league::League().folders.LeagueFolder) / "BBSCORES";
  const auto kept = platform::ReadWholeFile(scores);
  ASSERT_TRUE(kept && kept->size() >= records::game_score::kRecordLength);
  const std::string game = kept->substr(0, records::game_score::kRecordLength);
  records::GameScoreRecord first;
  std::copy_n(game.begin(), records::game_score::kSize, reinterpret_cast<char*>(first.bytes.data()));
  const int month = first.Get(records::game_score::Month), day = first.Get(records::game_score::Day);
  const std::vector<std::uint8_t> every(81, 1);
  auto sum = [&](int copies) {
    std::string file;
    for (int i = 0; i < copies; ++i) file += game;
    EXPECT_TRUE(platform::WriteFileAtomically(scores, file));
    return SumRangeTotals(table_, every, {month, day, month, day});
  };
  const auto once = sum(1), many = sum(202);
  EXPECT_TRUE(platform::WriteFileAtomically(scores, *kept));
  // The total after 202 games of `each`, set back to 0 whenever it is above `most`.
  auto capped = [](std::int64_t each, std::int64_t most) {
    std::int64_t total = 0;
    for (int i = 0; i < 202; ++i) total = (total > most ? 0 : total) + each;
    return total;
  };
  int pitchers = 0;
  for (std::size_t e = 0; e < once.lines.size(); ++e) {
    const RangeLine& a = once.lines[e];
    const RangeLine& b = many.lines[e];
    if (a.pg == 0) continue;
    ++pitchers;
    EXPECT_EQ(b.pg, capped(a.pg, 200)) << e;
    EXPECT_LT(b.pg, 202 * a.pg) << "games start again past 200";
    EXPECT_EQ(b.outs, capped(a.outs, 3000)) << e;
    EXPECT_EQ(b.sv, capped(a.sv, 200)) << e;
    EXPECT_EQ(b.ha, capped(a.ha, 450)) << e;
    EXPECT_EQ(b.er, 202 * a.er) << "earned runs never start again";
    EXPECT_EQ(b.w, 202 * a.w);
  }
  EXPECT_GE(pitchers, 2) << "both sides' pitchers";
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

// A printed standard grid's last line is the club's totals line; `from` and
// `to` are print positions counted from 1.
std::string Field(const std::string& line, std::size_t from, std::size_t to) {
  return line.size() >= to ? platform::Trim(line.substr(from - 1, to - from + 1)) : "?";
}

std::vector<std::string> Section(const std::vector<std::string>& lines, std::size_t first) {
  std::vector<std::string> part;
  for (std::size_t i = first; i < lines.size() && !lines[i].empty(); ++i) part.push_back(lines[i]);
  return part;
}

TEST_F(SeededReportsTest, PrintedTotalsComeFromTheClubsRecordNotTheShownRows) {
  namespace pl = records::player;
  namespace tm = records::team;
  namespace tp = records::team_pitching;
  // Send New York's busiest batter and busiest pitcher to another club in
  // memory, as a trade does: their replay lines leave New York's rows, while
  // the club's record keeps the games they played for it.
  int batter = 0, pitcher = 0;
  for (int e = 1; e < static_cast<int>(table_.players.size()); ++e) {
    const auto& p = table_.players[static_cast<std::size_t>(e)];
    if (p.Get(pl::TeamNumber) != kNewYork) continue;
    auto ab = [&](int x) { return table_.players[static_cast<std::size_t>(x)].BattingVsRight(2).Get(records::batting_line::AtBats); };
    auto outs = [&](int x) { return table_.players[static_cast<std::size_t>(x)].Pitching(2).Get(records::pitching_line::OutsPitched); };
    if (batter == 0 || ab(e) > ab(batter)) batter = e;
    if (pitcher == 0 || outs(e) > outs(pitcher)) pitcher = e;
  }
  ASSERT_GT(batter, 0);
  const int other = ActiveClubs().front() == kNewYork ? ActiveClubs().back() : ActiveClubs().front();
  for (int e : {batter, pitcher}) table_.players[static_cast<std::size_t>(e)].Set(pl::TeamNumber, static_cast<std::uint8_t>(other));

  std::array<bool, kTeamReportKinds> kinds{};
  kinds[1] = kinds[2] = true;
  const TeamReportChoice choice{kNewYork, 2, false};
  const BoardContext ctx = CurrentBoardContext(table_, 2, 0);
  const auto lines = TeamReportFileLines(ctx, choice, kinds);
  const auto batting = Section(lines, 0);
  ASSERT_GT(batting.size(), 3u);
  const auto pitching = Section(lines, batting.size() + 2);
  ASSERT_GT(pitching.size(), 3u);
  const auto& club = league::League().teams.TeamTable[kNewYork];
  auto both = [&](auto field) { return std::to_string(club.Get(field(1)) + club.Get(field(2))); };
  const std::string games = std::to_string(club.Get(tm::Wins) + club.Get(tm::Losses));
  const int outs = club.TeamPitching(2).Get(tp::OutsPitched);

  struct Case {
    const std::vector<std::string>* section;
    std::size_t from, to;
    std::string expected;
  };
  const Case cases[] = {
      {&batting, 18, 22, games},
      {&batting, 28, 32, both([](int h) { return tm::BattingSplits(1, 2, h); })},  // at bats
      {&batting, 33, 37, both([](int h) { return tm::BattingSplits(5, 2, h); })},  // hits
      {&pitching, 19, 22, games},
      {&pitching, 31, 36, std::to_string(outs / 3)},  // whole innings
      {&pitching, 37, 41, both([](int h) { return tm::PitchingSplits(5, 2, h); })},  // hits allowed
      {&pitching, 47, 51, std::to_string(club.TeamPitching(2).Get(tp::EarnedRuns))},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Field(c.section->back(), c.from, c.to), c.expected) << c.section->front() << " " << c.from;

  // The window's footer still sums the shown rows, and so no longer matches.
  auto footer = [](TeamReportGrid g) { return TeamReportLines(g).back(); };
  EXPECT_NE(batting.back(), footer(TeamBattingReport(ctx, choice, BattingKind::Standard)));
  EXPECT_NE(pitching.back(), footer(TeamPitchingReport(ctx, choice, PitchingKind::Standard)));
  EXPECT_EQ(pitching.back().size(), 111u) << "the ERA field ends at print position 111";

  // The real set sums the current players' real lines afresh, in a copy: the
  // club's record in memory keeps what it held.
  const auto before = club;
  const BoardContext real = CurrentBoardContext(table_, 1, 0);
  const auto realBatting = Section(TeamReportFileLines(real, TeamReportChoice{kNewYork, 1, false}, kinds), 0);
  ASSERT_GT(realBatting.size(), 3u);
  int atBats = 0;
  for (const auto& p : table_.players)
    if (p.Get(pl::TeamNumber) == kNewYork)
      atBats += p.BattingVsLeft(1).Get(records::batting_line::AtBats) + p.BattingVsRight(1).Get(records::batting_line::AtBats);
  EXPECT_EQ(Field(realBatting.back(), 18, 22), std::to_string(club.Get(tm::RealWins) + club.Get(tm::RealLosses)));
  EXPECT_EQ(Field(realBatting.back(), 28, 32), std::to_string(atBats));
  EXPECT_TRUE(std::equal(before.span().begin(), before.span().end(), club.span().begin()));
}

TEST_F(SeededReportsTest, CsvOfTheClubsAndTheLeagueGrid) {
  const BoardContext ctx = CurrentBoardContext(table_, 2, 0);
  // Every club's standard batting under one heading row: the names hold commas, so the heading has one more.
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
  EXPECT_EQ(lines[0].rfind("Boston,,G,", 0), 0u) << lines[0];
  MatchGolden(lines, "team_reports_1927.csv");
}

TEST_F(SeededReportsTest, QuickReportOfTheLastDayWithItsBoxes) {
  QuickReportChoice choice;
  choice.leagues = {false, false, false, false};
  std::string message;
  EXPECT_TRUE(QuickLeagueReportLines(table_, choice, &message).empty());
  EXPECT_EQ(message, kNoLeagueChosen);

  // The first league's report leaves later reports on every club.
  choice.leagues[1] = true;
  choice.standings = choice.rankings = choice.leaders = choice.scores = false;
  QuickLeagueReportLines(table_, choice, &message);
  EXPECT_EQ(Viewer().ReportLeagueChoice, 0);
  choice.leagues[1] = false;
  // The rankings follow the league reports' season choice: before any playoff
  // game the playoff grids hold no club.
  choice.leagues[3] = true;
  choice.rankings = true;
  const auto regular = QuickLeagueReportLines(table_, choice, &message);
  choice.playoffRankings = true;
  const auto playoffs = QuickLeagueReportLines(table_, choice, &message);
  EXPECT_EQ(regular.size(), playoffs.size() + 3 * 8) << "eight clubs in each of the three grids";
  // The playoff grids leave the clubs' playoff totals in their file; it goes
  // again so that the league's other files can be compared.
  const auto playoffTeams = league::leaguefile::InLeagueFolder(kPlayoffTeamFileName).host;
  EXPECT_TRUE(fs::exists(playoffTeams));
  fs::remove(playoffTeams);
  // The league reports window's grid is built on its own club list first: a
  // report of the second league alone still writes the first league's clubs.
  choice.leagues = {false, false, true, false};
  choice.windowClubs = 0;
  QuickLeagueReportLines(table_, choice, &message);
  EXPECT_TRUE(fs::exists(playoffTeams) && fs::file_size(playoffTeams) >= 8u * records::TeamRecord::kRecordLength);
  fs::remove(playoffTeams);
  choice.leagues = {false, false, false, true};
  choice.playoffRankings = choice.rankings = choice.leagues[3] = false;
  choice.scores = true;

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
  // Each game gives the box score lines its first box record keeps (80 at most,
  // after the empty line of the separator): no scorecard, no play-by-play.
  const auto first = std::find(lines.begin(), lines.end(), std::string(135, '_'));
  const auto second = std::find(first + 1, lines.end(), std::string(135, '_'));
  ASSERT_NE(second, lines.end());
  EXPECT_LE(second - first - 1, 81);
  EXPECT_TRUE(std::any_of(first, second, [](const std::string& l) { return l.ends_with("R  H  E"); })) << "its line score";

  // Games without the stored result's mark, in a league of seasons before
  // 2003, give only their separator and empty line.
  auto& schedule = league::League().schedule;
  const auto kept = schedule.ScheduleTable;
  for (auto& game : schedule.ScheduleTable) game.Set(records::schedule_game::ResultMark, std::int16_t{0});
  choice.scores = false;
  const auto unmarked = QuickLeagueReportLines(table_, choice, &message);
  schedule.ScheduleTable = kept;
  ASSERT_EQ(unmarked.size(), 2u * static_cast<std::size_t>(boxes));
  for (std::size_t i = 0; i < unmarked.size(); ++i) EXPECT_EQ(unmarked[i], i % 2 ? "" : std::string(135, '_')) << i;

  // A headline follows the score as stored, its leading blanks with it.
  for (auto& game : schedule.ScheduleTable)
    if (game.Get(records::schedule_game::Status) == "P" && game.Get(records::schedule_game::Month) == month &&
        game.Get(records::schedule_game::Day) == day)
      game.Set(records::schedule_game::Headline, std::string("  Late Rally"));
  choice.scores = true;
  choice.boxScores = false;
  const auto headlined = QuickLeagueReportLines(table_, choice, &message);
  schedule.ScheduleTable = kept;
  ASSERT_GT(headlined.size(), 3u);
  EXPECT_EQ(headlined[3].substr(35), "  Late Rally" + std::string(46, ' ')) << headlined[3];
}

}  // namespace
}  // namespace halvar::reports::leaders

namespace halvar::reports::leaders {
namespace {

// The league file a test rewrote is put back as it was when the test ends.
struct PutBackOnExit {
  fs::path file;
  std::string bytes;
  ~PutBackOnExit() { platform::WriteFileAtomically(file, bytes); }
};

TEST_F(SeededReportsTest, QuickReportLeadersLeaveTheLeagueTableWithItsClubsPlayersOnly) {
  namespace pl = records::player;
  const fs::path file = platform::HostPath(league::League().folders.LeagueFolder) / std::string(pl::kFileName);
  const auto original = platform::ReadWholeFile(file);
  ASSERT_TRUE(original.has_value());
  // A free agent, a New York player's former stint (club 105) and a record
  // marked 255 after the file's own records.
  std::string bytes = *original;
  records::PlayerRecord p;
  int yankee = 0;
  for (int n = 1; n <= static_cast<int>(pl::RecordCount(bytes.size())) && yankee == 0; ++n) {
    league::leaguefile::GetRecord(bytes, pl::kRecordLength, n, p.span());
    if (p.Get(pl::TeamNumber) == kNewYork) yankee = n;
  }
  ASSERT_GT(yankee, 0);
  for (const int club : {99, 100 + kNewYork, 255}) {
    records::PlayerRecord extra = p;
    extra.Set(pl::TeamNumber, static_cast<std::uint8_t>(club));
    bytes.append(reinterpret_cast<const char*>(extra.span().data()), pl::kRecordLength);
  }
  ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
  const PutBackOnExit restore{file, *original};
  // The file's records of clubs 1 to 80 and 255 in file order, then the
  // combined entries of the linked players among them.
  std::vector<records::PlayerRecord> kept(1);
  for (int n = 1; n <= static_cast<int>(pl::RecordCount(bytes.size())); ++n) {
    league::leaguefile::GetRecord(bytes, pl::kRecordLength, n, p.span());
    const int club = p.Get(pl::TeamNumber);
    if ((club >= 1 && club <= 80) || club == 255) kept.push_back(p);
  }
  const std::size_t fileEntries = kept.size() - 1;
  const auto& clubs = league::League().teams.TeamTable;
  rosters::ScanComboPlayers(kept, std::span<const records::TeamRecord>(clubs.data(), clubs.size()));

  auto& rules = league::League().rules;
  rules.DatabasePlayers.assign(2, records::PlayerRecord{});
  rules.DatabasePlayerCount = 1;
  rules.AgentsLoaded = true;
  QuickReportChoice choice;
  choice.leagues = {false, false, false, true};
  choice.standings = choice.scores = choice.rankings = false;
  choice.leaders = true;
  std::string message;
  const auto lines = QuickLeagueReportLines(table_, choice, &message);
  EXPECT_GT(lines.size(), 10u);
  // The free agent and the 105 stint are not read: the Yankee is no linked stint.
  ASSERT_EQ(rules.DatabasePlayerCount, static_cast<int>(kept.size()) - 1);
  ASSERT_EQ(rules.DatabasePlayers.size(), kept.size());
  for (std::size_t e = 1; e < kept.size(); ++e)
    EXPECT_TRUE(std::ranges::equal(rules.DatabasePlayers[e].span(), kept[e].span())) << "entry " << e;
  EXPECT_EQ(rules.DatabasePlayers[fileEntries].Get(pl::TeamNumber), 255);
  EXPECT_FALSE(rules.AgentsLoaded) << "the draft reads its pool again";
}

// The quick report reads the whole player file: a club's record past the
// 35000th is kept like any other.
TEST_F(SeededReportsTest, QuickReportTableKeepsAClubRecordPastTheFirst35000) {
  namespace pl = records::player;
  const fs::path file = platform::HostPath(league::League().folders.LeagueFolder) / std::string(pl::kFileName);
  const auto original = platform::ReadWholeFile(file);
  ASSERT_TRUE(original.has_value());
  std::string bytes = *original;
  records::PlayerRecord last;
  league::leaguefile::GetRecord(bytes, pl::kRecordLength, 1, last.span());
  bytes.resize(35000 * pl::kRecordLength, '\0');  // blank records: no club, not kept
  last.Set(pl::TeamNumber, static_cast<std::uint8_t>(255));
  bytes.append(reinterpret_cast<const char*>(last.span().data()), pl::kRecordLength);
  ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
  const PutBackOnExit restore{file, *original};
  const auto t = RefillLeagueClubsTable();
  ASSERT_TRUE(t.has_value());
  const auto& rules = league::League().rules;
  ASSERT_GE(t->fileCount, 1);
  EXPECT_EQ(t->RecordNumber(t->fileCount), 35001);
  EXPECT_EQ(rules.DatabasePlayers[static_cast<std::size_t>(t->fileCount)].Get(pl::TeamNumber), 255);
}

}  // namespace
}  // namespace halvar::reports::leaders
