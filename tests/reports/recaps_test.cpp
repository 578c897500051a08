// The recap's renderings of posted 1927 games: its own source of chance, the
// page's availability notice, paper, and the recap reports' file in text
// and HTML with its name checks, missing boxes and whole-file writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_header_record.h"
#include "league/files/side_folders.h"
#include "reports/box_view.h"
#include "reports/recaps.h"
#include "reports/report_state.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "season/box/stored_game.h"
#include "support/seeded_season_run.h"

namespace halvar::reports {
namespace {

// Supplies stored games for the tests to open by number. A recap is built from the box state a
// stored game was loaded into, so most tests first open a game and then build, print or save its
// recap.
class RecapsTest : public testing::SeededSeasonRun<3> {
 protected:
  // The league folder as a host path, where the file tests look for what was written.
  std::filesystem::path Folder() const { return platform::HostPath(league::League().folders.LeagueFolder); }
  // Builds the paper recap of one game and returns its printed texts. BuildGameRecap is given no
  // game, so it has to run inside the callback, while that game's box is the loaded one. An empty
  // list of draws leaves the choices to the recap's own source.
  std::vector<std::string> Told(int game, const std::vector<double>& draws, bool* drawsTaken = nullptr) {
    std::vector<std::string> lines;
    season::UseStoredGame(season::LeagueGameBox(game), season::StoredReport::BoxScore, [&](season::StoredGameReport&) {
      // Comparing the program's draw count before and after the build shows whether the recap took
      // a number from the shared sequence.
      const auto before = formulas::RandomDrawCount();
      RecordedRecap out;
      season::RecapRun run;
      run.medium = season::RecapMedium::Paper;
      run.queuedDraws = draws;
      season::BuildGameRecap(out, run);
      if (drawsTaken) *drawsTaken = formulas::RandomDrawCount() != before;
      for (const PrintedLine& l : PrintedRecap(out.items)) lines.push_back(l.text);
    });
    return lines;
  }
  // The second game's box score as the report window holds it.
  bool BoxInTheViewer() {
    // Game 2 is loaded and its lines are copied into the viewer. On failure the function returns
    // false before it touches the viewer, so callers assert on the result first.
    const auto shown = season::ShowStoredGame(season::LeagueGameBox(2), season::StoredReport::BoxScore);
    if (!shown.ok) return false;
    auto& v = Viewer();
    v.ReportKind = "BOX";
    // One empty slot at index 0 keeps line numbers equal to indices; the total below does not
    // count it.
    v.ReportLines = std::vector<std::string>(1);
    v.ReportLines.insert(v.ReportLines.end(), shown.lines.begin(), shown.lines.end());
    v.ReportLineTotal = static_cast<int>(shown.lines.size());
    return true;
  }
};

TEST_F(RecapsTest, ARecapReadsTheSameEachTimeAndTakesNothingOfTheGamesDraws) {
  // Starts as true so that the check below also fails if the callback, which sets it, never ran.
  bool taken = true;
  const auto first = Told(1, {}, &taken);
  EXPECT_FALSE(taken) << "the recap has a source of its own";
  // Reseeding between the two tellings would be likely to change the second one if it drew on the
  // program's sequence.
  formulas::SeedRandom(99);
  EXPECT_EQ(Told(1, {}), first) << "seeded from the game, not from the program's sequence";
  // The blank line and the title take two places; a third line shows that the recap says
  // something.
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first[0], "");
  EXPECT_EQ(first[1], "Game Recap");
}

TEST_F(RecapsTest, PitcherLinesFollowTheQueuedDraws) {
  // The winner's record: a low draw says "on the season", a high one "on the year".
  const auto low = Told(1, std::vector<double>(12, 0.0));
  // Twelve equal draws push the queued choices to one end of their range: 0.0 for the low telling,
  // 0.95 for this one.
  const auto high = Told(1, std::vector<double>(12, 0.95));
  // Returns the first line that holds the words, or an empty string when none does.
  auto line = [](const std::vector<std::string>& lines, const char* words) {
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != std::string::npos; });
    return it == lines.end() ? std::string() : *it;
  };
  const std::string winnerLow = line(low, " on the season");
  const std::string winnerHigh = line(high, " on the year");
  // Fails when neither wording turned up; one of the two is enough. The comparison after it shows
  // that the queue really reaches the text.
  EXPECT_FALSE(winnerLow.empty() && winnerHigh.empty());
  EXPECT_NE(low, high);
}

TEST_F(RecapsTest, ThePageAndPaperTellABoxWithoutTheRecapsBlocksSo) {
  season::UseStoredGame(season::LeagueGameBox(1), season::StoredReport::BoxScore, [&](season::StoredGameReport&) {
    auto& h = season::Box().BoxHeader;
    // Clears the mark in the loaded box header, in memory. The page and paper tellings below then
    // give the notice in place of a recap.
    h.Set(h.Tail(records::box_header::RecapMark), std::uint8_t{0});
    const auto page = TellRecap(season::RecapMedium::Page);
    // Two items are told but the box page makes one cell of them, the notice, as the cell count
    // below shows.
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[1].text, "Game Recap - Not Available");
    BoxPageInput in;
    in.lines = {"", "Apr 12, 1927"};
    in.recap = page;
    const BoxPage cells = BuildBoxPage(in, "Recap");
    ASSERT_EQ(cells.cells.size(), 1u);
    EXPECT_EQ(cells.cells[0].text, "Game Recap - Not Available");
    const auto paper = PrintedRecap(TellRecap(season::RecapMedium::Paper));
    // Paper has three lines: a blank one, the title in bold and underlined, and the notice.
    ASSERT_EQ(paper.size(), 3u);
    EXPECT_TRUE(paper[1].bold && paper[1].underline);
    EXPECT_EQ(paper[2].text, "Game Recap - Not Available");
    // The recap file tells what the box holds, without the test.
    RecordedRecap file;
    season::RecapRun run;
    run.medium = season::RecapMedium::File;
    season::BuildGameRecap(file, run);
    // More than two items means the file medium went past the notice and told the game, though the
    // mark is still cleared.
    EXPECT_GT(file.items.size(), 2u);
  });
  struct Case {
    bool asked;
    const char* printedLine;
    bool printed;
  };
  // Both conditions must hold: the recap was asked for and the printed lines hold more than the
  // bare word "Recap".
  for (const Case& c : {Case{true, "Boston 3", true}, Case{true, "Recap", false}, Case{false, "Boston 3", false}})
    EXPECT_EQ(RecapPrintedWithBox(c.asked, {{c.printedLine}}), c.printed) << c.printedLine;
}

// Half a row lower stand the first inning line, the first batter and the
// winner's line; the save's and the loser's rows never, also where no
// winner's line stands before the loser's.
TEST_F(RecapsTest, ThePageSetsEachSectionsOpeningLineHalfARowLowerButNeverTheLosers) {
  // Each row's section and whether it stands the half row lower than the row above.
  auto rows = [](const std::vector<RecapItem>& items) {
    BoxPageInput in;
    in.lines = {"", "Apr 12, 1927"};
    in.recap = items;
    const BoxPage page = BuildBoxPage(in, "Recap");
    // A row normally stands labelHeight - 7 below the last one. The half row is rounded with
    // nearbyint, which by default takes ties to the even number: a height of 15 gives a step of 8
    // and a half of 8, so a drop of 8 or 16; a height of 13 gives 6 and 6.
    const int step = page.labelHeight - 7, half = static_cast<int>(std::nearbyint(0.5 * page.labelHeight));
    std::vector<std::pair<int, bool>> out;
    // Counting starts at 1 because cell 0 is the one the first row's drop is measured from.
    std::size_t cell = 1;
    for (const RecapItem& item : items) {
      // Items of other kinds are passed over without moving the cell index, since they have no row
      // to measure.
      if (item.kind != RecapItem::Line) continue;
      // Measures from the last cell of the row above to the first cell of this one.
      const int drop = page.cells.at(cell).top - page.cells.at(cell - 1).top;
      EXPECT_TRUE(drop == step || drop == step + half) << item.text;
      out.push_back({item.section, drop == step + half});
      // Rows of section 1 hold three cells and the others two. A wrong count would compare two
      // cells of one row or skip part of the next.
      cell += item.section == 1 ? 3 : 2;
    }
    return out;
  };
  season::UseStoredGame(season::LeagueGameBox(1), season::StoredReport::BoxScore, [&](season::StoredGameReport&) {
    const auto told = rows(TellRecap(season::RecapMedium::Page));
    std::vector<std::pair<int, bool>> want;
    // A row is expected lower when it opens the list or its section differs from the row above.
    // Sections 1, 1, 2, 3, 3 would give true, false, true, true, false.
    for (std::size_t k = 0; k < told.size(); ++k)
      want.push_back({told[k].first, k == 0 || told[k - 1].first != told[k].first});
    EXPECT_EQ(told, want);
    // Needs both pitchers' rows in section 3; with one row the missing gap before the loser would
    // not be tested.
    ASSERT_GE(std::count_if(told.begin(), told.end(), [](const auto& r) { return r.first == 3; }), 2)
        << "the winner's and the loser's lines";
    // With no winning pitcher in the loaded summary the winner's row disappears, so the loser's
    // row opens section 3.
    season::Box().BoxSummary.Set(records::box_summary::WinningPitcher, std::uint8_t{0});
    const auto loserAlone = rows(TellRecap(season::RecapMedium::Page));
    ASSERT_FALSE(loserAlone.empty());
    // A change of section alone would put the gap here; the loser's row must go without it.
    EXPECT_EQ(loserAlone.back(), (std::pair<int, bool>{3, false})) << "the loser's row has no gap";
    EXPECT_EQ(std::count_if(loserAlone.begin(), loserAlone.end(), [](const auto& r) { return r.first == 3; }), 1);
  });
}

// While an exhibition of clubs from two folders is being played no box page
// is told, a stored game's neither; one of clubs from one folder is.
TEST_F(RecapsTest, NoBoxPageIsToldDuringAnExhibitionOfTwoFolders) {
  // These are references into the live league state, so the old values are copied first and put
  // back after the two loads.
  auto& kind = league::League().teams.GameType;
  auto& going = league::Game().GameInProgress;
  const auto kindWas = kind;
  const bool goingWas = going;
  const auto foldersWere = league::SideLeagueFolder();
  kind = league::GameKind::Exhibition;
  going = true;
  // Giving one side another folder makes the game in progress an exhibition of two folders.
  league::SideLeagueFolder()[2] = "C:\\vantrel-data\\baseball\\Seasons\\Elsewhere";
  const BoxView two = LoadBoxView(season::LeagueGameBox(1).base);
  // Emptying the folders while the exhibition still goes on leaves the folders as the one
  // difference between the two loads.
  league::SideLeagueFolder() = {};
  const BoxView one = LoadBoxView(season::LeagueGameBox(1).base);
  // State is restored before the first assertion, because a failed ASSERT leaves the test at once
  // and would skip the restoring.
  kind = kindWas;
  going = goingWas;
  league::SideLeagueFolder() = foldersWere;
  // The box itself loads both times; what the exhibition of two folders holds back is the recap.
  ASSERT_TRUE(two.ok && one.ok);
  EXPECT_TRUE(two.input.recap.empty());
  EXPECT_FALSE(one.input.recap.empty());
}

TEST_F(RecapsTest, APrintedBoxScoreEndsWithTheRecapOfTheBoxShown) {
  // PrintedRecapOfShownBox takes no game and tells the box shown last, so this call must come
  // first.
  ASSERT_TRUE(season::ShowStoredGame(season::LeagueGameBox(2), season::StoredReport::BoxScore).ok);
  const auto printed = PrintedRecapOfShownBox();
  ASSERT_GE(printed.size(), 3u);
  EXPECT_EQ(printed[1].text, "Game Recap");
  EXPECT_TRUE(printed[1].bold && printed[1].underline);
  // The innings' labels stand in five characters on paper.
  const auto inning = std::find_if(printed.begin(), printed.end(), [](const PrintedLine& l) { return l.text.find(":") == 8; });
  EXPECT_NE(inning, printed.end());
}

TEST_F(RecapsTest, APrintedBoxScoreHasItsRecapOnlyWhenBoxPrintoutsTickRecap) {
  ASSERT_TRUE(BoxInTheViewer());
  auto& v = Viewer();
  // A copy, so that ticking the choice below leaves the program's own setup as it was.
  records::GameSetupRecord setup = league::ProgramSetup();
  // Sets the tick, prints the viewer's report afresh and looks for the recap's title among the
  // lines.
  const auto recapped = [&](int tick) {
    setup.Set(records::game_setup::PrintGameRecap, tick);
    const auto lines = PrintedReportWithRecap(setup);
    return std::any_of(lines.begin(), lines.end(), [](const PrintedLine& l) { return l.text == "Game Recap"; });
  };
  EXPECT_FALSE(recapped(0)) << "\"Recap\" unticked (a new setup's choice)";
  EXPECT_TRUE(recapped(1));
  // The tick is still on and the lines are unchanged, so the kind alone decides here.
  v.ReportKind = "STANDINGS";
  EXPECT_FALSE(recapped(1)) << "only a box score gets one";
}

TEST_F(RecapsTest, APrintedRecapStandsBeforeTheFooter) {
  ASSERT_TRUE(BoxInTheViewer());
  auto& v = Viewer();
  v.ReportHeaderText = "League office";
  v.ReportFooterText = "Printed for the members";
  records::GameSetupRecord setup = league::ProgramSetup();
  setup.Set(records::game_setup::PrintGameRecap, 1);
  const auto lines = PrintedReportWithRecap(setup);
  // The report is already built, so the texts can go now; cleared after the assertions, they would
  // stay set when one of those ends the test early.
  v.ReportHeaderText.clear();
  v.ReportFooterText.clear();
  ASSERT_GE(lines.size(), 2u);
  // The footer is the last line but one, since an empty line follows it.
  EXPECT_EQ(lines[lines.size() - 2].text, "Printed for the members");
  EXPECT_TRUE(lines[lines.size() - 2].bold);
  EXPECT_EQ(lines.back().text, "");
  const auto recap = std::find_if(lines.begin(), lines.end(), [](const PrintedLine& l) { return l.text == "Game Recap"; });
  ASSERT_NE(recap, lines.end());
  // The recap's title must have an index below the footer's: in a report of 40 lines, below 38.
  EXPECT_LT(recap - lines.begin(), static_cast<std::ptrdiff_t>(lines.size()) - 2);
}

// The exchange sort can put the later of two clubs of one city first.
TEST_F(RecapsTest, TheTeamListIsSortedByCityInAnExchangeSort) {
  auto& table = league::League().teams.TeamTable;
  std::vector<int> active;
  for (int t = 1; t <= 80; ++t)
    if (table[static_cast<std::size_t>(t)].Get(records::team::Active) == 1) active.push_back(t);
  // Three clubs take the cities under test and at least one more stands behind them.
  ASSERT_GE(active.size(), 4u);
  const auto kept = table;
  // An exchange sort first compares the two New York clubs and leaves them, then swaps the first
  // with Boston. That gives Boston, the second New York club, the first; a stable sort would keep
  // the New York clubs in their old order.
  const char* cities[] = {"New York", "New York", "Boston"};
  // The other active clubs get a city that sorts after these three, so the top of the list is
  // known.
  for (std::size_t k = 0; k < active.size(); ++k)
    table[static_cast<std::size_t>(active[k])].Set(records::team::City, k < 3 ? cities[k] : "Washington");
  const RecapTeams teams = RecapTeamList();
  // One entry more than there are active clubs, for "All Teams" at index 0.
  ASSERT_EQ(teams.numbers.size(), active.size() + 1);
  EXPECT_EQ(std::vector<std::string>(teams.names.begin(), teams.names.begin() + 4),
            (std::vector<std::string>{"All Teams", "Boston", "New York", "New York"}));
  EXPECT_EQ(teams.numbers[2], active[1]) << "the second New York club first";
  EXPECT_EQ(teams.numbers[3], active[0]);
  table = kept;
}

TEST_F(RecapsTest, TheRecapFileInTextAndHtml) {
  const RecapTeams teams = RecapTeamList();
  ASSERT_GT(teams.names.size(), 1u);
  EXPECT_EQ(teams.names[0], "All Teams");
  // Index 0 in the team list is "All Teams", so the games are not narrowed to one club.
  const auto games = RecapGameList(teams, 0);
  ASSERT_GE(games.size(), 3u);
  EXPECT_GT(games[0].gameNumber, games[1].gameNumber) << "latest first";
  RecapRequest request;
  request.fileName = "Recap-test";
  // Given latest first, while the file is to put them in order of play.
  request.games = {games[0], games[2]};
  const auto text = RecapFileLines(request);
  const std::string rule(132, '_');
  ASSERT_GE(text.size(), 6u);
  EXPECT_EQ(text[0], "");
  EXPECT_EQ(text[1], rule);
  EXPECT_EQ(text[2].size(), 150u) << "line-score lines at their stored width";
  // Two games give three rules, the first of them at index 1.
  EXPECT_EQ(std::count(text.begin(), text.end(), rule), 3);
  // Earliest first: the game listed lower comes first.
  season::UseStoredGame(season::LeagueGameBox(games[2].gameNumber), season::StoredReport::BoxScore,
                        [&](season::StoredGameReport& r) { EXPECT_EQ(platform::RTrim(text[2]), platform::RTrim(r.lines[0])); });
  // Recap lines: the abbreviation to column 5 and the inning label in five characters.
  const auto inning = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.size() > 9 && l.substr(4, 5).ends_with(":") && l[4] == ' '; });
  EXPECT_NE(inning, text.end());
  // The same request is told again, so the games stay the same and the form changes.
  request.html = true;
  const auto html = RecapFileLines(request);
  // Six opening lines and three closing ones must be there before the ranges below can be taken.
  ASSERT_GE(html.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(html.begin(), html.begin() + 6),
            (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"}));
  EXPECT_EQ(std::vector<std::string>(html.end() - 3, html.end()), (std::vector<std::string>{"</PRE>", "</BODY>", "</HTML>"}));
  // Parsed: between the opening and the closing tags nothing opens a tag.
  for (std::size_t k = 6; k + 3 < html.size(); ++k) EXPECT_EQ(html[k].find('<'), std::string::npos) << html[k];
  // The ampersands that begin the entities are not escaped a second time.
  EXPECT_EQ(HtmlEscaped("A & B <i>\"x\""), "A &amp; B &lt;i&gt;&quot;x&quot;");
}

TEST_F(RecapsTest, FileNamesFoldersAndMissingBoxes) {
  const auto games = RecapGameList(RecapTeamList(), 0);
  ASSERT_GE(games.size(), 2u);
  // Made beforehand because the writer refuses a folder that does not exist, as the case with
  // "nosub" shows.
  std::filesystem::create_directory(Folder() / "sub");
  struct Case {
    const char* name;
    RecapFileOutcome outcome;
  };
  // Three characters are the shortest name taken here. Both kinds of slash may part a folder from
  // the name, while a colon or a bar is refused.
  const Case cases[] = {{"ab", RecapFileOutcome::NameTooShort}, {"abc", RecapFileOutcome::Written},
                        {"sub\\name", RecapFileOutcome::Written}, {"sub/other", RecapFileOutcome::Written},
                        {"nosub\\name", RecapFileOutcome::BadName}, {"a:b", RecapFileOutcome::BadName},
                        {"a|b", RecapFileOutcome::BadName}};
  for (const Case& c : cases) {
    RecapRequest request;
    request.fileName = c.name;
    request.games = {games[0]};
    // Set so that a file already there cannot turn the expected outcome into Exists.
    request.overwrite = true;
    EXPECT_EQ(WriteRecapFile(request).outcome, c.outcome) << c.name;
  }
  RecapRequest none;
  none.fileName = "abc";
  EXPECT_EQ(WriteRecapFile(none).message, "You must select at least one game!");
  RecapRequest again;
  again.fileName = "abc";
  again.games = {games[0]};
  // Relies on the loop above having written "abc"; this request leaves overwrite unset.
  EXPECT_EQ(WriteRecapFile(again).outcome, RecapFileOutcome::Exists) << "a file that holds anything is asked about";
  // A missing box is said so, never told with the game before's.
  std::filesystem::remove(season::BoxFileHostPath(season::LeagueGameBox(games[1].gameNumber)));
  // So is a game whose score entry names no box: no other box is guessed for it.
  RecapGame unnamed = games[0];
  // The game number still stands, so finding the box by number instead of by name would show up as
  // a wrong count below.
  unnamed.boxName.clear();
  RecapRequest missing;
  missing.fileName = "missing";
  missing.games = {games[0], games[1], unnamed};
  const auto result = WriteRecapFile(missing);
  EXPECT_EQ(result.outcome, RecapFileOutcome::Written);
  // One game has its box, one lost its file and one names none: two are missing, and the file is
  // written all the same.
  EXPECT_EQ(result.missingBoxes, 2);
  const std::string written = *platform::ReadWholeFile(result.path);
  EXPECT_NE(written.find("its box score could not be read"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "missing.txt"));
  // Counts the direct entries of the league folder, to compare after the two refused requests.
  const auto before = std::distance(std::filesystem::directory_iterator(Folder()), {});
  RecapRequest bad;
  bad.fileName = "no\\such\\folder";
  // The name is bad as well, yet the empty choice of games is reported first; with a game chosen
  // the name is what fails.
  EXPECT_EQ(WriteRecapFile(bad).outcome, RecapFileOutcome::NoGames);
  bad.games = {games[0]};
  EXPECT_EQ(WriteRecapFile(bad).outcome, RecapFileOutcome::BadName);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), before) << "no folder is made";
  EXPECT_TRUE(std::filesystem::exists(Folder() / "sub" / "name.txt")) << "a folder of the league folder may be named";
  // Month and day are padded to two digits, and the name's trailing blank does not lead to a
  // double blank before the date.
  EXPECT_EQ(DefaultRecapFileName("1927 AL ", 4, 5, 2026), "Recap-1927 AL 04-05-2026");
}

}  // namespace
}  // namespace halvar::reports
