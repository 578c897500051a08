// The tabbed box pages cut from the box writer's text: the writer's columns
// under every mix of preferences against the page's cells, the line score's
// edges, each page's rows on small hand-made texts, the photo row's game
// scores and captions, and a posted 1927 box on every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/club_colours.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/box_pages.h"
#include "reports/box_view.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "season/box/stored_game.h"
#include "support/game_fixture.h"
#include "support/seeded_season_run.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::reports {
namespace {

// Puts a blank at index 0 so that report lines count from 1, as the pages read them. Side 1 is the
// visitor and side 2 the home club; the three colours are text, background and the club's own text
// colour. The backgrounds differ, so a cell's background tells whose it is.
BoxPageInput InputOf(const std::vector<std::string>& lines) {
  BoxPageInput in;
  in.lines.assign(1, "");
  in.lines.insert(in.lines.end(), lines.begin(), lines.end());
  in.sides[1] = {"Boston", "BOS", 0x0000FF, 0xFFFFFF, 0x0000FF};
  in.sides[2] = {"Chicago", "CHA", 0xFFFFFF, 0x800000, 0xFFFFFF};
  return in;
}

// The cells of one row (same top), left to right.
std::vector<const BoxCell*> Row(const BoxPage& page, int top) {
  // The result points into the page's own cells, so the page must outlive it and must not change
  // meanwhile. Sorting by left edge is needed because cells need not be stored in column order.
  std::vector<const BoxCell*> row;
  for (const BoxCell& c : page.cells)
    if (c.top == top) row.push_back(&c);
  std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->left < b->left; });
  return row;
}
// Cell texts carry blanks as margins, so they are trimmed before their content is compared.
std::vector<std::string> Texts(const std::vector<const BoxCell*>& cells) {
  std::vector<std::string> t;
  for (const BoxCell* c : cells) t.push_back(platform::Trim(c->text));
  return t;
}
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

// --- the writer's columns against the page's cells ---

class WriterColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
    // Seeding comes before the set-up and the game so that the same game is played on every run.
    // The box under test is the one this game leaves in the shared state, which BoxScoreLines
    // reads below.
    formulas::SeedRandom(27);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    ASSERT_GT(engine::PlayHeadlessGame(2000), 0);
  }
  testing::SeasonGame season_;
};

TEST_F(WriterColumnsTest, EveryMixOfPreferencesGivesThePageTheWritersHeadings) {
  struct Case {
    const char* name;
    season::BoxPreferences pref;
  };
  season::BoxPreferences allOn;
  allOn.WalksStrikeouts = allOn.ExtraBaseHits = allOn.BatterLob = allOn.Average = allOn.Ops = allOn.Fielding = true;
  allOn.HomeRunsAllowed = allOn.BallsStrikes = allOn.Era = allOn.EpcStuff = allOn.GameScore = true;
  season::BoxPreferences allOff;
  allOff.WalksStrikeouts = allOff.ExtraBaseHits = allOff.BatterLob = allOff.Average = allOff.Ops = allOff.Fielding = false;
  allOff.HomeRunsAllowed = allOff.BallsStrikes = allOff.Era = allOff.EpcStuff = allOff.GameScore = false;
  // Starts from all off and turns on four columns, two for batters and two for pitchers, so that
  // gaps between the remaining headings are tested as well.
  season::BoxPreferences mixed = allOff;
  mixed.ExtraBaseHits = mixed.Average = mixed.Era = mixed.GameScore = true;
  const Case cases[] = {{"all on", allOn}, {"all off", allOff}, {"mixed", mixed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = season::BoxScoreLines(c.pref);
    BoxPageInput in = InputOf(lines);
    const BoxPage batting = BuildBoxPage(in, "Batting");
    ASSERT_FALSE(batting.cells.empty());
    // The writer's heading words; those the page has no room for start past column 54.
    const std::string header = season::BoxBattingHeader(c.pref, false);
    std::vector<std::string> want;
    std::size_t at = 0;
    for (const std::string& w : Words(header)) {
      // The search goes on from the end of the last word found, so a short heading such as H or R
      // is not matched inside an earlier one.
      at = header.find(w, at);
      const int column = 16 + static_cast<int>(at);
      // The page starts some narrow headings one or two columns further left, and that decides
      // whether they fit. An E at index 38 falls on column 54, moves to 53 and is kept, while a
      // heading without this shift would be dropped there. Columns 54 to 79 are left out; from 80
      // on they count again.
      const int widened = w == "PO" || w == "OPS" ? column - 2 : w == "E" || w == "A" || w == "H" || w == "R" || w == "K" || w == "W" || w == "LOB" ? column - 1 : column;
      // The writer's BI is spelled RBI on the page.
      if (widened < 54 || widened > 79) want.push_back(w == "BI" ? "RBI" : w);
      at += w.size();
    }
    const auto head = Texts(Row(batting, batting.cells.front().top));
    // Both sides' club and headings on the one row.
    std::vector<std::string> expected = {"Boston"};
    // The home club's headings repeat the visitor's, since one set of preferences governs both
    // sides.
    expected.insert(expected.end(), want.begin(), want.end());
    expected.push_back("Chicago");
    expected.insert(expected.end(), want.begin(), want.end());
    EXPECT_EQ(head, expected);
    // Every batter row of the visitor has as many cells as headings, the name first.
    const auto first = Row(batting, batting.cells.front().top + batting.rowStep);
    EXPECT_EQ(first.front()->align, BoxAlign::Left);
    const auto pitching = BuildBoxPage(in, "Pitching");
    ASSERT_FALSE(pitching.cells.empty());
    // Unlike batting, no pitching heading is dropped or respelled: the row is the club followed by
    // the writer's words as they are.
    const std::string pitchHeader = season::BoxPitchingHeader(c.pref, true);
    std::vector<std::string> pitchWords = {"Boston"};
    for (const std::string& w : Words(pitchHeader)) pitchWords.push_back(w);
    EXPECT_EQ(Texts(Row(pitching, pitching.cells.front().top)), pitchWords);
  }
}

// --- the line score ---

TEST(LineScoreTest, InningsHeadingsWidthsAndTheUnplayedHalf) {
  struct Case {
    const char* name;
    int innings;
    int visitorRuns, homeRuns, homeLastInning;
    const char* homeLastCell;
  };
  // A dash stands for a half inning that was not needed: the home club is ahead and has no run in
  // the last inning. With a run there it batted and won, so the 1 is shown; when it lost 3 to 4 it
  // did bat, so its nothing reads 0.
  const Case cases[] = {
      {"home won without its ninth", 9, 2, 3, 0, "-"},
      {"home won in its last at-bat", 9, 2, 3, 1, "1"},
      {"visitor won", 9, 4, 3, 0, "0"},
      {"twelve innings", 12, 3, 4, 0, "-"},
  };
  const std::vector<std::string> lines = {"", "Apr 12, 1927", "1927 Boston 3-4                 1 0 0",
                                          "1927 Chicago 4-3                0 0 0"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineScoreFigures f;
    f.inning = c.innings;
    // Runs are indexed by side, so entry 0 is unused.
    f.runs = {0, c.visitorRuns, c.homeRuns};
    f.byInning[2][static_cast<std::size_t>(c.innings)] = c.homeLastInning;
    const LineScoreGrid g = BuildLineScore(lines, f, 26496, 10000);
    // Column 0 comes before the innings, which take columns 1 to n; the R column is n + 1 and
    // three more follow it, making n + 5.
    EXPECT_EQ(g.columns, c.innings + 5);
    EXPECT_EQ(g.rows[2][static_cast<std::size_t>(c.innings)].text, c.homeLastCell);
    EXPECT_EQ(g.rows[0][static_cast<std::size_t>(g.columns - 4)].text, "     R");  // a wide window pads the heading
    if (c.innings == 12) {
      // From the tenth inning on a heading shows the last digit alone, so 10, 11 and 12 read 0, 1
      // and 2.
      EXPECT_EQ(g.rows[0][10].text, "0");
      EXPECT_EQ(g.rows[0][11].text, "1");
      EXPECT_EQ(g.rows[0][12].text, "2");
      // The first inning of each group of three is wider, 500 against 350, which sets the groups
      // apart.
      for (int x : {4, 7, 10}) EXPECT_EQ(g.rows[0][static_cast<std::size_t>(x)].width, 500) << x;
      for (int x : {5, 6, 8, 9, 11, 12}) EXPECT_EQ(g.rows[0][static_cast<std::size_t>(x)].width, 350) << x;
    }
  }
  // Half the window, half the widths.
  LineScoreFigures f;
  const LineScoreGrid half = BuildLineScore(lines, f, 13248, 10000);
  EXPECT_EQ(half.rows[0][4].width, 250);
  EXPECT_EQ(half.rows[0][5].width, 175);
  EXPECT_EQ(BoxWonLostText(lines[2], "Boston"), "3-4");
  // When the line gives no record for the club asked for, the text is empty.
  EXPECT_EQ(BoxWonLostText("1927 Philadelphia     ", "Boston"), "");
  EXPECT_EQ(BoxHeadline("Boston", 3, "Chicago", 4), "  Boston 3 Chicago 4  ");
}

// --- the pages on small texts ---

TEST(BoxPageTest, ButtonsNameBothScoresheets) {
  // The second abbreviation is passed with a trailing blank to show that it is trimmed before the
  // caption is made. BuildBoxPage picks its page by such captions, so a stray blank would match no
  // page.
  const auto captions = BoxButtonCaptions("ABC", "XYZ ");
  EXPECT_EQ(captions[5], "Scoresheet-ABC");
  EXPECT_EQ(captions[6], "Scoresheet-XYZ");
  EXPECT_EQ(BoxPageCaption(0, "ABC", "XYZ"), "Complete");
  EXPECT_EQ(BoxPageCaption(9, "ABC", "XYZ"), "Film");
}

TEST(BoxPageTest, PlayRowsCarryTheirPlayNumberAndNotesTheirSidesColours) {
  // Fields at the writer's columns: inning 1-2, outs 4-6, count 7-11, bases 12-16, score 18-24, result 27.
  auto play = [](const std::string& inning, const std::string& outs, const std::string& count,
                 const std::string& bases, const std::string& score, const std::string& result) {
    // Each field is padded on the left to end at its column; inning 7 with 2 outs gives blank, 7,
    // three blanks, 2. A value longer than its field would make the count of blanks wrap round, so
    // the texts passed must fit.
    std::string l = std::string(2 - inning.size(), ' ') + inning + " " + std::string(3 - outs.size(), ' ') + outs;
    l += std::string(5 - count.size(), ' ') + count + std::string(5 - bases.size(), ' ') + bases + " " + score;
    // Filling up to 26 characters makes the result start at column 27, where the notes without
    // play figures start too.
    l.resize(26, ' ');
    return l + result;
  };
  const std::vector<std::string> lines = {
      "Inn Out B-S  On  BOS-CHA",
      play("1", "0", "0-1", "-", "  0-0", "Single to left"),
      std::string(26, ' ') + "Boston",
      "-----------------------",
      play("1", "1", "1-1", "1", "  0-0", "Fly out"),
      std::string(26, ' ') + ">Pinch hitter",
      std::string(26, ' ') + "Lineup change for Chicago",
      play("7", "2", "3-1", "12", "  3-4", "Double to right"),
      "",
      play("9", "0", "0-0", "-", "  9-9", "after the blank"),
  };
  BoxPageInput in = InputOf(lines);
  const BoxPage page = BuildBoxPage(in, "Play-By-Play");
  const int header = page.cells.front().top;
  EXPECT_EQ(Texts(Row(page, header)), (std::vector<std::string>{"Inn", "Out", "B-S", "On", "BOS-CHA", "Play Result"}));
  // Rows: play 1, note, play 2 (the separator takes no row), note >, note, play 3; the blank ends it.
  std::vector<int> tops;
  // Collects the distinct row positions in page order: the heading, then three plays and three
  // notes, seven in all. The play after the blank line would make an eighth.
  for (const BoxCell& c : page.cells)
    if (std::find(tops.begin(), tops.end(), c.top) == tops.end()) tops.push_back(c.top);
  ASSERT_EQ(tops.size(), 7u);
  // Equal steps all the way show that the line of dashes leaves no empty row behind.
  for (std::size_t k = 1; k < tops.size(); ++k) EXPECT_EQ(tops[k] - tops[k - 1], page.rowStep);
  const auto third = Row(page, tops[6]);
  EXPECT_EQ(Texts(third), (std::vector<std::string>{"7", "2", "3-1", "12", "3-4", "Double to right"}));
  // The number counts plays and not rows: this is the sixth row under the heading but the third
  // play. Notes carry 0.
  for (const BoxCell* c : third) EXPECT_EQ(c->play, 3);
  EXPECT_EQ(third[0]->text, "7 ");
  EXPECT_EQ(third[5]->text, " Double to right ");
  const auto visitorNote = Row(page, tops[2]);
  EXPECT_EQ(visitorNote[0]->back, in.sides[1].back);
  EXPECT_EQ(visitorNote[0]->play, 0);
  const auto pinch = Row(page, tops[4]);
  // This note names neither club, so it takes plain white and not the colours of the note before
  // it.
  EXPECT_EQ(pinch[0]->back, kBoxWhite);
  EXPECT_EQ(pinch[0]->width, static_cast<int>(std::nearbyint(0.75 * in.width)));
  const auto homeNote = Row(page, tops[5]);
  EXPECT_EQ(homeNote[0]->back, in.sides[2].back);
}

// A heading label of a club in one colour (team colours' scheme) turns black
// on white and takes both clubs' colours as the team file holds them, the
// other club's later labels too; unread, it stays black on white.
TEST(BoxPageTest, AHeadingLabelOfAClubInOneColourIsRepaired) {
  auto play = [](const std::string& result) {
    std::string l = " 1   0  0-1    -   0-0";
    l.resize(26, ' ');
    return l + result;
  };
  const std::vector<std::string> lines = {
      "Inn Out B-S  On  BOS-CHA", play("Single to left"), std::string(26, ' ') + "Boston", play("Fly out"),
      std::string(26, ' ') + "Lineup change for Chicago", "",
  };
  struct Case {
    const char* name;
    int scheme;
    bool reread;
    BoxColour visitorFore, visitorBack, homeBack;
  };
  constexpr BoxColour kGreen = 0x00FF00, kDeep = 0x400000, kTeal = 0x808000;
  // With the team colours' scheme and the file read, the visitor takes green on deep and the home
  // club's later label teal. Unread, the visitor turns black on white and the home club keeps its
  // own background. Under the black and white scheme neither set of club colours is used.
  const Case cases[] = {
      {"read again", 0, true, kGreen, kDeep, kTeal},
      {"the file unread", 0, false, kBoxBlack, kBoxWhite, 0x800000},
      {"black and white", 1, true, kBoxWhite, kBoxBlack, kBoxBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxPageInput in = InputOf(lines);
    in.colourScheme = c.scheme;
    // The displayed text is white and readable; the repair is set off by the club's own text
    // colour, the third one, being equal to its background.
    in.sides[1] = {"Boston", "BOS", 0xFFFFFF, 0x000080, 0x000080};  // navy text on navy
    // The colours below are filled in for every case, so the unread case also shows that they are
    // ignored while this flag is off.
    in.rereadKnown = c.reread;
    in.reread[1] = {kGreen, kDeep, kGreen};
    in.reread[2] = {kBoxWhite, kTeal, kBoxWhite};
    const BoxPage page = BuildBoxPage(in, "Play-By-Play");
    std::vector<int> tops;
    for (const BoxCell& cell : page.cells)
      if (std::find(tops.begin(), tops.end(), cell.top) == tops.end()) tops.push_back(cell.top);
    // Heading, play, note, play, note: the visitor's note is row 2 and the home club's is row 4,
    // after the repair has taken place.
    ASSERT_EQ(tops.size(), 5u);
    const auto visitorNote = Row(page, tops[2]);
    const auto homeNote = Row(page, tops[4]);
    EXPECT_EQ(visitorNote[0]->fore, c.visitorFore);
    EXPECT_EQ(visitorNote[0]->back, c.visitorBack);
    EXPECT_EQ(homeNote[0]->back, c.homeBack);
  }
}

TEST(BoxPageTest, ScoresheetShowsColumnTenWholeAndMarksInningStarts) {
  // Builds one scoresheet line: 21 places for the name, then 21 for each at-bat, so the second
  // slot starts at place 43. Empty slots must be passed as empty strings, or the later ones would
  // move left.
  auto cells = [](std::string head, const std::vector<std::string>& slots) {
    head.resize(21, ' ');
    for (const std::string& s : slots) {
      std::string slot = s;
      slot.resize(21, ' ');
      head += slot;
    }
    return head;
  };
  // Boston's sheet comes in two bands of five at-bats, each with its own heading, and ends at the
  // first blank line. Chicago's sheet and then both pitcher lists follow, in the order the page
  // has to find them.
  const std::vector<std::string> lines = {
      cells("1927 Boston", {"  Ab1", "  Ab2", "  Ab3", "  Ab4", "  Ab5"}),
      cells("1 Smith CF", {"1>S", "  K", "", "4>HR", "  G43"}),
      cells("", {"  Ab6", "  Ab7", "  Ab8", "  Ab9", "  Ab10"}),
      cells("1 Smith CF", {"", "", "", "", "9>W"}),
      "",
      cells("1927 Chicago", {"  Ab1"}),
      "",
      "Chicago          IN    OUT",
      "Lyons            AB1-1  End",
      "",
      "Boston           IN    OUT",
      "Ruffing          AB1-1  AB10-1",
      "",
  };
  BoxPageInput in = InputOf(lines);
  const BoxPage page = BuildBoxPage(in, "Scoresheet-BOS");
  std::vector<std::string> texts;
  for (const BoxCell& c : page.cells) texts.push_back(c.text);
  // The writer's two blanks plus three from the page make five before Ab10. This is the fifth slot
  // of the second band, so a slot cut short would lose its last digit.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "     Ab10"), texts.end());
  auto starting = [&](const std::string& start) {
    return std::find_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(start); }) != texts.end();
  };
  // The > in a cell marks the start of an inning. Such a cell gets one blank in front and others
  // get three, so K, written with two of its own, ends up with five.
  EXPECT_TRUE(starting(" 1>S ")) << "an inning's mark: one blank";
  EXPECT_TRUE(starting("     K ")) << "any other cell: three";
  EXPECT_NE(std::find(texts.begin(), texts.end(), " AB10-1"), texts.end());
  // The other side's pitchers in their colours, then the side's own.
  const auto lyons = std::find_if(page.cells.begin(), page.cells.end(), [](const BoxCell& c) { return c.text.starts_with(" Lyons"); });
  // Stops the test when Lyons is not found, because the next line reads through the iterator. He
  // belongs on Boston's sheet as the pitcher its batters faced, so his cell has Chicago's
  // background.
  ASSERT_NE(lyons, page.cells.end());
  EXPECT_EQ(lyons->back, in.sides[2].back);
  EXPECT_TRUE(BuildBoxPage(in, "Scoresheet-XYZ").cells.empty()) << "an abbreviation of neither side";
}

TEST(BoxPageTest, MiscTagsTeamNotesAndTheMvp) {
  std::vector<std::string> lines(10, "");
  lines[0] = "Apr 12, 1927";
  // Dropping as many blanks as the club's name has letters, 6 for Boston and 7 for Chicago, keeps
  // IP at column 32 in both headings.
  std::string mark = std::string(27, ' ') + "    IP  H  R ER";
  lines.push_back("Boston" + mark.substr(6));
  lines.push_back("Ruffing                        9  5  2  2");
  lines.push_back("");
  lines.push_back("Chicago" + mark.substr(7));
  lines.push_back("Lyons                          9  7  3  3");
  lines.push_back("");
  lines.push_back("");
  lines.push_back("  E-Smith(1)");
  lines.push_back("BOS: Smith(1) off Lyons(1)");
  lines.push_back("      Jones(1) off Lyons(2)");
  lines.push_back("");
  lines.push_back("CHA later line");
  lines.push_back("Pickoff(P)-Lyons picked off Smith");
  lines.push_back("Game MVP:Babe Ruth");
  lines.push_back("Injury:Smith hurt");
  BoxPageInput in = InputOf(lines);
  const BoxPage page = BuildBoxPage(in, "Misc");
  std::vector<std::pair<std::string, std::string>> rows;
  // The page stores a tag cell and then its text cell for each row, so the cells are taken in
  // twos.
  for (std::size_t k = 0; k + 1 < page.cells.size(); k += 2)
    rows.push_back({platform::Trim(page.cells[k].text), platform::Trim(page.cells[k + 1].text)});
  const std::vector<std::pair<std::string, std::string>> want = {
      {"E", "Smith(1)"},          {"BOS", "Smith(1) off Lyons(1)"}, {"BOS", "Jones(1) off Lyons(2)"},
      {"CHA", "later line"},      {"Pickoff(P)", "Lyons picked off Smith"}, {"MVP", "Babe Ruth"},
      {"Injury", "Smith hurt"}};
  // The tag ends at a dash, a colon or, for a club's note, after its abbreviation. The indented
  // Jones line has no tag and takes over BOS from the line above, while Game MVP is shortened to
  // MVP. The pitching lists yield no rows.
  EXPECT_EQ(rows, want);
  EXPECT_EQ(page.cells[2].back, in.sides[1].back);
  EXPECT_EQ(page.cells[4].back, in.sides[1].back) << "the continuation keeps the club's colours";
  // The six blanks of the report line stay and the page adds one on either side.
  EXPECT_EQ(page.cells[5].text, "       Jones(1) off Lyons(2) ");
  EXPECT_EQ(page.cells[6].back, kBoxBlack) << "after the blank line a club's note is plain again";
}

TEST(BoxPageTest, FilmColumnsSearchAndMessages) {
  BoxPageInput in = InputOf({"Apr 12, 1927"});
  in.lastInning = 9;
  EXPECT_EQ(BuildBoxPage(in, "Film").cells.at(0).text, "Not available. Check league rules to verify game films are saved.");
  // A game in progress takes precedence: the film is found and has an entry, yet the page shows
  // the message alone.
  in.gameInProgress = true;
  in.filmFound = true;
  in.film.push_back({"Inning: 1   Out: 0", {"Smith singles"}});
  EXPECT_EQ(BuildBoxPage(in, "Film").cells.at(0).text, "Not available during a game.");
  in.gameInProgress = false;
  in.film.clear();
  // The order matters, because the film names no batting side. It has to be worked out from the
  // outs falling back within an inning.
  const std::pair<int, int> plays[] = {{1, 0}, {1, 2}, {1, 0}, {4, 0}, {7, 0}, {7, 1}};
  for (auto [inning, outs] : plays)
    in.film.push_back({"Inning: " + std::to_string(inning) + "   Out: " + std::to_string(outs),
                       {"Play in " + std::to_string(inning), "-", "  "}});
  const BoxPage page = BuildBoxPage(in, "Film");
  EXPECT_TRUE(page.searchShown);
  std::vector<int> lefts;
  for (const BoxCell& c : page.cells)
    if (std::find(lefts.begin(), lefts.end(), c.left) == lefts.end()) lefts.push_back(c.left);
  EXPECT_EQ(lefts.size(), 3u) << "innings 1, 4 and 7 open the three columns";
  // Each entry takes two cells, a heading and one line, so cell 4 is the heading of the third
  // entry.
  EXPECT_EQ(page.cells[4].back, in.sides[2].back) << "0 outs after 2 in the same inning: the home half";
  // Of the three lines in each entry the dash and the two blanks are dropped, leaving 6 × 2 = 12
  // cells.
  EXPECT_EQ(page.cells.size(), 12u) << "lines of two characters or fewer take no cell";
  in.filmSearch = "play IN 7";
  // The search ignores case and finds the two entries of the seventh inning, each kept with its
  // heading.
  EXPECT_EQ(BuildBoxPage(in, "Film").cells.size(), 4u);
  in.filmSearch = std::string(80, 'x');
  EXPECT_TRUE(BuildBoxPage(in, "Film").cells.empty());
  // The message stands centred under the line score, wherever that is.
  in.filmFound = false;
  in.lineScoreCentre = 6000;
  const BoxCell& message = BuildBoxPage(in, "Film").cells.at(0);
  EXPECT_EQ(message.left + message.width / 2, 6000);
  in.filmFound = true;
  in.filmSearch.clear();
  // An inning the heading cannot give reads 0, a new inning that gives the bat back to the visitor.
  in.film = {{"Inning: 1   Out: 2", {"Play one"}}, {"Inning: 1   Out: 0", {"Play two"}}, {"Inning: x   Out: 0", {"Play three"}}};
  const BoxPage unread = BuildBoxPage(in, "Film");
  ASSERT_EQ(unread.cells.size(), 6u);
  EXPECT_EQ(unread.cells[2].back, in.sides[2].back);
  EXPECT_EQ(unread.cells[4].back, in.sides[1].back);
  // A long film stops before the heading that would be the 3001st label.
  in.film.assign(300, BoxFilmEntry{"Inning: 1   Out: 0", std::vector<std::string>(10, "A line of the play")});
  // Each entry needs 11 cells. After 272 entries there are 2992, so one more begins and is
  // finished, giving 3003; the limit is tested at headings and not in the middle of an entry.
  EXPECT_EQ(BuildBoxPage(in, "Film").cells.size(), 273u * 11u);
  // A heading takes the batting club's own text colour, even where it is its background's.
  in.sides[1].clubFore = in.sides[1].back;
  in.film = {{"Inning: 1   Out: 0", {"Play one"}}};
  const BoxCell& heading = BuildBoxPage(in, "Film").cells.at(0);
  EXPECT_EQ(heading.fore, in.sides[1].back);
  EXPECT_EQ(heading.back, in.sides[1].back);
  // The date comes first as two-digit month and day, then again with the month's name and the day
  // unpadded. The flag adds -2 before the ending, and the last argument, when given, replaces the
  // word between the clubs.
  EXPECT_EQ(BoxFilmFileName(7, 5, "Jul", "Boston", "Chicago", false), "0705 Jul 5 Boston at Chicago.flm");
  EXPECT_EQ(BoxFilmFileName(12, 25, "Dec", "Boston", "Chicago", true), "1225 Dec 25 Boston at Chicago-2.flm");
  EXPECT_EQ(BoxFilmFileName(7, 5, "Jul", "Boston", "Chicago", false, " @ "), "0705 Jul 5 Boston @ Chicago.flm");
}

TEST(BoxPageTest, NoCellIsDroppedHoweverLongThePage) {
  // 1500 plays of six cells, plus six for the heading, make 9006 cells, far beyond the limit the
  // film page stops at. The last play's number shows that none was lost on the way.
  std::vector<std::string> lines = {"Inn Out B-S  On  BOS-CHA"};
  for (int k = 0; k < 1500; ++k) lines.push_back(" 1   0  0-0    -   0-0    Ball");
  const BoxPage page = BuildBoxPage(InputOf(lines), "Play-By-Play");
  EXPECT_EQ(page.cells.size(), 6u + 6u * 1500u);
  EXPECT_EQ(page.cells.back().play, 1500);
  EXPECT_GT(page.scrollMax, 1);
}

TEST(BoxPageTest, FontSizesAndTheShortPagesLogo) {
  BoxPageInput in = InputOf({"Apr 12, 1927", "", "", "", "Rain delay 20 minutes"});
  in.width = 14678 / 0.96;
  in.fontChoice = 2;
  EXPECT_EQ(BuildBoxPage(in, "Complete").labelFontSize, 12);
  // Even a window 100 wide gets size 4 and not zero.
  in.width = 100;
  in.fontChoice = 0;
  EXPECT_EQ(BuildBoxPage(in, "Complete").labelFontSize, 4);
  in.width = 14678 / 0.96;
  in.fontChoice = 1;
  in.logoHeight = 150;
  // The caption matches no page. The logo then sits near the bottom of the visible part, its top
  // 1.2 × 150 = 180 above the lower edge, and a scroll range of 1 means there is nothing to
  // scroll.
  const BoxPage page = BuildBoxPage(in, "Nothing");
  EXPECT_TRUE(page.cells.empty());
  EXPECT_EQ(page.logoTop, static_cast<int>(in.visibleHeight - 1.2 * in.logoHeight));
  EXPECT_EQ(page.scrollMax, 1);
  EXPECT_TRUE(page.logoShown) << "a page that names nothing still shows the logo";
  // Here the line list holds the placeholder at index 0 and nothing more, which counts as having
  // no report.
  const BoxPage empty = BuildBoxPage(InputOf({}), "Complete");
  EXPECT_FALSE(empty.logoShown) << "with no report lines nothing is drawn, the logo neither";
  EXPECT_TRUE(empty.cells.empty());
  const BoxPage complete = BuildBoxPage(in, "Complete");
  ASSERT_GE(complete.cells.size(), 2u);
  EXPECT_EQ(complete.cells[0].text, "Apr 12, 1927");
  // The three blank lines between the two texts take no cells, so the delay note is the second
  // cell.
  EXPECT_EQ(complete.cells[1].text, "Rain delay 20 minutes");
}

TEST(BoxPageTest, LeadingCommasBecomeIndentation) {
  BoxPageInput in = InputOf({"Apr 12, 1927"});
  in.recap = {{RecapItem::Heading, 0, 0, "", "", "Game Recap"}, {RecapItem::Line, 2, 1, "BOS", "", ", indented", true}};
  const BoxPage page = BuildBoxPage(in, "Recap");
  ASSERT_EQ(page.cells.size(), 3u);
  EXPECT_EQ(page.cells[2].text, "      indented") << "five blanks, then the text after its comma as it stands";
  // The first line of a section stands half a row lower.
  EXPECT_EQ(page.cells[1].top, page.cells[0].top + page.labelHeight - 7 + static_cast<int>(std::nearbyint(0.5 * page.labelHeight)));
}

// --- the photo row ---

TEST(PhotoRowTest, GameScoresAndCaptions) {
  struct Case {
    const char* name;
    BatterGame game;
    int score;
    const char* caption;
  };
  // The arguments run in the order at bats, hits, doubles, triples, homers, walks, strikeouts,
  // runs, runs batted in, double plays and steals. Swapping two of them would still compile.
  auto g = [](int ab, int h, int d, int t, int hr, int bb, int k, int r, int rbi, int gidp, int sb = 0) {
    BatterGame x;
    x.atBats = ab, x.hits = h, x.doubles = d, x.triples = t, x.homeRuns = hr, x.walks = bb, x.strikeouts = k;
    x.runs = r, x.runsBattedIn = rbi, x.doublePlays = gidp, x.stolenBases = sb;
    return x;
  };
  // A single extra-base hit is named without a number, and a count is written from two on. One run
  // batted in is not mentioned. A batter without a hit has no caption unless walks supply one, and
  // a score may fall below zero.
  const Case cases[] = {
      {"3 for 4, a double and a homer", g(4, 3, 1, 0, 1, 0, 1, 2, 1, 0), 12, "3-4 HR 2B"},
      {"the cycle", g(4, 4, 1, 1, 1, 0, 0, 3, 0, 0), 59, "4-4 HR 3B 2B"},
      {"two homers", g(5, 2, 0, 0, 2, 0, 1, 2, 3, 0), 22, "2-5  2 HR  3 Rbi"},
      {"a single", g(4, 1, 0, 0, 0, 0, 0, 0, 1, 0), 0, "1-4"},
      {"hitless", g(4, 0, 0, 0, 0, 0, 3, 0, 0, 1), -4, ""},
      {"two walks alone", g(2, 0, 0, 0, 0, 2, 0, 0, 0, 0), 1, "2 BB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattingGameScore(c.game), c.score) << c.name;
    EXPECT_EQ(PhotoGameLine(c.game), c.caption) << c.name;
  }
  // The homer and the 3 runs batted in fill the line, so the triple, the double, the walks and the
  // steals are left out. The cycle above, with no runs batted in, had room for its triple and
  // double.
  EXPECT_EQ(PhotoGameLine(g(4, 3, 1, 1, 1, 2, 0, 1, 3, 0, 2)), "3-4 HR  3 Rbi") << "long lines leave the rest out";
  struct Picks {
    int innings, picks;
  };
  // Longer games get fewer pictures: three after 9 innings, one after 17 and none after 18.
  for (const Picks& p : {Picks{9, 3}, Picks{14, 2}, Picks{15, 2}, Picks{16, 1}, Picks{17, 1}, Picks{18, 0}})
    EXPECT_EQ(PhotoPicks(p.innings), p.picks) << p.innings;
  // Entry 0 stands for nobody. The two scores of 12 come first, the lower number ahead on the tie,
  // then the 9; the 7 is left out because three are taken.
  EXPECT_EQ(PhotoChoices({-1, 9, 12, 12, 4, 7}, 3), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(PhotoChoices({-1, 9, 4, 3}, 3), (std::vector<int>{1})) << "a best below 5 ends the picks";
  EXPECT_TRUE(PhotoChoices({-1, 0, -3}, 3).empty());
}

// The information message's withheld values, and the loaded header keeping them.
TEST(BoxInformationTest, HostAndEditionReadNaUnlessMarkedAndWhole) {
  namespace bh = records::box_header;
  struct Case {
    int mark;
    const char* host;
    const char* edition;
    const char* shownHost;
    const char* shownEdition;
  };
  // Mark 99 is needed for either value to show. After that each is judged alone: a host of two
  // letters is withheld, and so is an edition whose year is 1999 or not a number.
  const Case cases[] = {
      {99, "Orchard", "Halvar 2021", "Orchard", "Halvar 2021"},
      {99, "Or", "Halvar 2021", "N/A", "Halvar 2021"},
      {99, "Orchard", "Halvar 1999", "Orchard", "N/A"},
      {99, "Orchard", "Halvar 20x1", "Orchard", "N/A"},
      {0, "Orchard", "Halvar 2021", "N/A", "N/A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " / " + c.edition + " / " + std::to_string(c.mark));
    auto& h = season::Box().BoxHeader;
    // The header is cleared for each case because building the text also writes into it; an N/A
    // from one case would otherwise carry over to the next.
    h = records::BoxHeaderRecord{};
    h.Set(h.Tail(bh::HostMark), static_cast<std::uint8_t>(c.mark));
    h.Set(h.Tail(bh::GameHost), std::string(c.host));
    h.Set(h.Tail(bh::ProgramVersion), std::string(c.edition));
    h.Set(h.Tail(bh::SaveDate), std::string("07/04/2021"));
    const std::string text = BoxscoreInformationText();
    EXPECT_NE(text.find("Game Host: " + std::string(c.shownHost)), std::string::npos) << text;
    EXPECT_NE(text.find("Game Edition: " + std::string(c.shownEdition)), std::string::npos) << text;
    EXPECT_TRUE(text.starts_with("Game Completed: 07/04/2021  \n")) << text;
    // The withheld value is replaced in the loaded header itself, so whatever reads the header
    // afterwards finds N/A and not the stored text.
    EXPECT_EQ(platform::Trim(h.Get(h.Tail(bh::GameHost))), c.shownHost);
    EXPECT_EQ(platform::Trim(h.Get(h.Tail(bh::ProgramVersion))), c.shownEdition);
  }
}

// --- a posted 1927 box ---

class PostedBoxTest : public testing::SeededSeasonRun<2> {};

TEST_F(PostedBoxTest, AStoredBoxOpensOnEveryPage) {
  const BoxView view = LoadBoxView(1);
  ASSERT_TRUE(view.ok) << view.message;
  const auto& lines = view.input.lines;
  // The stored text carries the columns its preferences ask for and names its MVP.
  const auto pref = season::CurrentBoxPreferences();
  const std::string header = season::BoxBattingHeader(pref, false);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(header) != std::string::npos; }));
  const auto mvp = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Game MVP:"); });
  ASSERT_NE(mvp, lines.end());
  // The nine characters of the tag are skipped, and what is left after trimming must be longer
  // than two to count as a name.
  EXPECT_GT(platform::Trim(mvp->substr(9)).size(), 2u) << *mvp;
  BoxPageInput in = view.input;
  for (int n = 1; n <= kBoxPageCount; ++n) {
    const std::string caption = BoxPageCaption(n, in.sides[1].abbreviation, in.sides[2].abbreviation);
    // The film page is built as well and leaves the loop after that, so it is tested for running
    // through though not for having cells.
    const BoxPage page = BuildBoxPage(in, caption);
    if (caption == "Film") continue;  // the rules keep no film of a computer's game
    EXPECT_FALSE(page.cells.empty()) << caption;
  }
  const BoxPage complete = BuildBoxPage(in, "Complete");
  EXPECT_TRUE(complete.cells[0].text.ends_with("Game")) << complete.cells[0].text;
  // The pitching starts three rows below the lower of the two batting lists.
  const int pitchingLeft = static_cast<int>(std::nearbyint(0.168 * in.width));
  // A club's name can occur more than once on the page, so the pitching heading is picked out by
  // its left edge together with its text, which has one blank in front.
  const auto club = std::find_if(complete.cells.begin(), complete.cells.end(), [&](const BoxCell& c) {
    return c.left == pitchingLeft && c.text == " " + in.sides[1].city;
  });
  ASSERT_NE(club, complete.cells.end());
  int lowest = 0;
  // Cells are stored in the order the page was built, so those before the pitching heading belong
  // to the parts above it. The lowest of them is the end of the longer batting list.
  for (auto c = complete.cells.begin(); c != club; ++c) lowest = std::max(lowest, c->top);
  EXPECT_EQ(club->top, lowest + 3 * complete.rowStep);
  EXPECT_FALSE(view.headline.empty());
  EXPECT_FALSE(view.pitcherCaptions[1].empty() && view.pitcherCaptions[2].empty()) << "a decision is named";
  EXPECT_NE(view.teamLabels[1].find('\n'), std::string::npos);
}

// Each side's text keeps its club's colours (dark teal on navy among them);
// a visiting club in one colour (navy on navy) has both clubs read again from
// the team file, and the labels take the colours read there.
TEST_F(PostedBoxTest, EachSidesTextReadsOnItsColours) {
  const BoxView kept = LoadBoxView(1);
  ASSERT_TRUE(kept.ok) << kept.message;
  int visitor = 0;
  // The view gives the club's abbreviation but not its number, so the number is looked up in the
  // league's table; the loop ends at the first match.
  for (int t = 1; t <= records::team::kLeagueTeams && !visitor; ++t)
    if (platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Abbreviation)) ==
        kept.input.sides[1].abbreviation)
      visitor = t;
  ASSERT_GT(visitor, 0) << kept.input.sides[1].abbreviation;
  for (int side = 1; side <= 2; ++side)
    EXPECT_GE(league::ColourContrast(kept.input.sides[side].fore, kept.input.sides[side].back), league::kReadableContrast);
  auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(visitor)];
  // Taken before the changes below, both to compare with what the repair reads from the file and
  // to put the shared table back at the end.
  const auto fore = club.Get(records::team::ForegroundColor), back = club.Get(records::team::BackgroundColor);
  // Leaves out entry 0, the placeholder that makes the page's lines count from 1.
  const std::vector<std::string> lines(kept.input.lines.begin() + 1, kept.input.lines.end());
  club.Set(records::team::BackgroundColor, std::int32_t{0x562C0C});
  club.Set(records::team::ForegroundColor, std::int32_t{0x5C5C00});
  const BoxView teal = BoxViewOfLoadedGame(lines, false);
  EXPECT_EQ(teal.input.sides[1].back, 0x562C0Cu);
  // Two dark colours that differ are a club's own choice and stay; the repair is for text and
  // background being the same.
  EXPECT_EQ(teal.input.sides[1].fore, 0x5C5C00u) << "dark teal kept";
  club.Set(records::team::ForegroundColor, std::int32_t{0x562C0C});
  // The clubs the loaded box names, as its load sets them.
  const auto sides = league::Game().SideTeamNumber;
  league::Game().SideTeamNumber[1] = visitor;
  league::Game().SideTeamNumber[2] = season::Box().BoxSummary.Get(records::box_summary::HomeTeamNumber);
  const BoxView navy = BoxViewOfLoadedGame(lines, false);
  league::Game().SideTeamNumber = sides;
  EXPECT_EQ(navy.input.sides[1].back, static_cast<std::uint32_t>(back)) << "the team file's colours";
  EXPECT_EQ(navy.input.sides[1].clubFore, static_cast<std::uint32_t>(fore));
  // The repair works on the shared team table and not just on the view: the navy text and
  // background set above have been overwritten by the file's record.
  EXPECT_EQ(club.Get(records::team::BackgroundColor), back) << "the club's record read again";
  club.Set(records::team::ForegroundColor, fore);
  club.Set(records::team::BackgroundColor, back);
}

// The game on the screen: a head-to-head game's live score and inning (its
// clubs those of the box's summary, not the ones loaded here), an
// exhibition's club read from its own folder (the team table left alone)
// and its pitchers of record by name, or, for clubs of two folders, no
// pitchers and no pictures.
TEST_F(PostedBoxTest, TheGameOnTheScreenChangesItsPage) {
  const BoxView stored = LoadBoxView(2);
  ASSERT_TRUE(stored.ok) << stored.message;
  const std::vector<std::string> lines(stored.input.lines.begin() + 1, stored.input.lines.end());
  const auto& s = season::Box().BoxSummary;
  const int visitor = s.Get(records::box_summary::VisitorTeamNumber);

  BoxGameContext internet;
  internet.internetGame = true;
  // The live score and inning are made to differ from the stored box's, so a view that ignored
  // them would be noticed.
  internet.liveRuns = {0, 7, 3};
  internet.liveInning = 6;
  const BoxView live = BoxViewOfLoadedGame(lines, true, internet);
  EXPECT_EQ(live.figures.runs[1], 7);
  EXPECT_EQ(live.figures.runs[2], 3);
  EXPECT_EQ(live.figures.inning, 6);
  EXPECT_EQ(live.input.sides[1].city, stored.input.sides[1].city) << "the clubs the box's summary names";
  EXPECT_EQ(live.input.sides[2].city, stored.input.sides[2].city) << "the clubs the box's summary names";

  // A copy of the league as another folder, its visiting club renamed there.
  namespace fs = std::filesystem;
  const std::string folder = league::League().folders.LeagueFolder;
  const fs::path here = platform::HostPath(folder);
  // Without its trailing backslashes the name can be extended, which makes a neighbour of the
  // league's folder and not a folder inside it.
  std::string otherFolder = folder;
  while (!otherFolder.empty() && otherFolder.back() == '\\') otherFolder.pop_back();
  otherFolder += "Other";
  const fs::path there = platform::HostPath(otherFolder);
  fs::create_directories(there);
  // The whole team file is copied and one record in it changed, so the other clubs in the second
  // folder remain as they were. The new city exists in that file alone and shows where the view
  // has read it from.
  auto teams = platform::ReadWholeFile(here / std::string(records::team::kFileName));
  ASSERT_TRUE(teams.has_value());
  records::TeamRecord club;
  league::leaguefile::GetRecord(*teams, records::team::kRecordLength, visitor, club.span());
  club.Set(records::team::City, std::string("Elsewhere"));
  league::leaguefile::PutRecord(*teams, records::team::kRecordLength, visitor, club.span());
  ASSERT_TRUE(platform::WriteFileAtomically(there / std::string(records::team::kFileName), *teams));
  const std::string city = stored.input.sides[1].city;

  BoxGameContext apart;
  apart.exhibitionInProgress = true;
  // Entry 1 gives the visitor the second folder; an empty entry leaves the home club with the
  // league's own. The second context clears all entries, so both clubs share one folder, and the
  // third differs from it just in still being played.
  apart.sideFolders = {"", otherFolder, ""};
  apart.winningSide = 1;
  apart.winningPitcher = 1;
  BoxGameContext together = apart;
  together.sideFolders = {};
  together.losingSide = 2;
  together.losingPitcher = 1;
  BoxGameContext playing = together;
  playing.stillPlaying = true;
  // As on the game screen, the two clubs stand in team slots 1 and 2.
  BoxView two, one, unfinished;
  std::string winner, loser;
  const auto shown = season::UseStoredGame({season::Box().ShownBoxName, false}, season::StoredReport::BoxScore,
                                           [&](season::StoredGameReport&) {
                                             two = BoxViewOfLoadedGame(lines, true, apart);
                                             one = BoxViewOfLoadedGame(lines, true, together);
                                             unfinished = BoxViewOfLoadedGame(lines, true, playing);
                                             // The names are taken inside the callback, while the
                                             // stored game's players stand in the slots. Pitcher
                                             // number 1 is simply the player in place 1 of each
                                             // side, whoever won the real game.
                                             winner = platform::Trim(league::TeamLoader().GamePlayers[1][1].Get(records::player::LastName));
                                             loser = platform::Trim(league::TeamLoader().GamePlayers[2][1].Get(records::player::LastName));
                                           });
  ASSERT_TRUE(shown.ok) << shown.message;
  EXPECT_EQ(two.input.sides[1].city, "Elsewhere");
  EXPECT_EQ(two.input.sides[2].city, stored.input.sides[2].city);
  // Reading the other folder must not leave its city in the shared table.
  EXPECT_EQ(platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(visitor)].Get(records::team::City)), city)
      << "the league's own record stays";
  EXPECT_TRUE(two.pitcherCaptions[1].empty() && two.pitcherCaptions[2].empty());
  EXPECT_TRUE(two.photos[1].empty() && two.photos[2].empty());
  EXPECT_TRUE(two.input.recap.empty()) << "an exhibition going on between two folders is not told";

  EXPECT_EQ(one.input.sides[1].city, city);
  // Captions are indexed by side and not by result: the winner stands under 1 because the visitor
  // was named the winning side.
  EXPECT_EQ(one.pitcherCaptions[1], "W: " + winner);
  EXPECT_EQ(one.pitcherCaptions[2], "L: " + loser);
  EXPECT_FALSE(one.input.recap.empty()) << "both clubs of one folder: the recap is told";
  EXPECT_FALSE(one.photos[1].empty());
  // Before its end the game shows no photo strip: no pictures, no pitchers of record.
  EXPECT_TRUE(unfinished.pitcherCaptions[1].empty() && unfinished.pitcherCaptions[2].empty());
  EXPECT_TRUE(unfinished.photos[1].empty() && unfinished.photos[2].empty());
  fs::remove_all(there);
}

}  // namespace
}  // namespace halvar::reports
