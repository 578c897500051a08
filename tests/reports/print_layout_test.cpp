// What a printed report holds and which of its lines stand out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/print_layout.h"
#include "reports/report_state.h"
#include "support/fresh_state.h"

namespace halvar::reports {
namespace {

// Each test here loads a report into the viewer with Report, then asks the layout functions about
// it; the base class supplies the state the viewer is read from.
class PrintLayoutTest : public testing::FreshStateTest {
 protected:
  // An empty string fills index 0 so that line numbers, which start at 1, are also the indices.
  // The total leaves that slot out: two lines give a vector of three and a total of 2.
  void Report(const char* kind, std::vector<std::string> lines) {
    auto& v = Viewer();
    v.ReportKind = kind;
    v.ReportLines = {""};
    v.ReportLines.insert(v.ReportLines.end(), lines.begin(), lines.end());
    v.ReportLineTotal = static_cast<int>(lines.size());
  }
  // Turns the two flags into "B", "U", "BU" or nothing, so that one string comparison checks both
  // and a failure shows which mark is wrong.
  static std::string Marks(const PrintedLine& l) { return std::string(l.bold ? "B" : "") + (l.underline ? "U" : ""); }
};

TEST_F(PrintLayoutTest, HeadingRulesByKind) {
  struct Case {
    const char* kind;
    int line;  // the line tested, after a title and filler lines
    const char* text;
    const char* marks;
  };
  for (const Case& c : {Case{"STANDINGS", 2, "  Boston   10  2   1Run     EI", "BU"}, Case{"STANDINGS", 2, "  Boston   10  2", ""},
                        Case{"STANDINGS", 2, "  Wild Card Standings", ""}, Case{"STANDINGS", 2, "Wild Card", "BU"},
                        Case{"BOX", 3, "  Ruth  ERA", "BU"}, Case{"BOX", 20, "  Ruth  ERA", ""}, Case{"BOX", 25, "Pitts  GSc", "BU"},
                        Case{"BOX", 4, "   1 2 3 4", "U"}, Case{"BOXSCORE", 4, "  Passed balls: Katz", "BU"},
                        Case{"RECORDS", 2, "     Batting", "BU"}, Case{"RECORDS", 2, "     Hits/Season", "BU"},
                        Case{"DATA", 2, "Totals", "BU"}, Case{"ROSTER", 3, "anything", "BU"}, Case{"LEAGUE", 2, "Totals", ""},
                        Case{"LEADERS", 2, "  1 Ruth  60", ""}, Case{"LEADERS", 2, "  Home Runs", "B"},
                        Case{"TEAM", 2, "Name    AVG  OBP  SLG", "BU"}}) {
    // The filler has digits and a two-blank indent like a row of figures, and the report ends at
    // the line under test.
    std::vector<std::string> lines(static_cast<std::size_t>(c.line), "  9 filler 9");
    lines[0] = "Title";
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    Report(c.kind, lines);
    EXPECT_EQ(Marks(Emphasis(c.kind, Viewer().ReportLines, c.line)), c.marks) << c.kind << " " << c.line << " " << c.text;
    EXPECT_EQ(Marks(Emphasis(c.kind, Viewer().ReportLines, 1)), "BU");
  }
}

TEST_F(PrintLayoutTest, ScreenHeadingBandsByKind) {
  struct Case {
    const char* kind;
    int line;
    const char* text;
    bool heading;
  };
  for (const Case& c : {Case{"BOX", 20, "  Able  AB  R  H BI", true}, Case{"BOX", 40, "  Able  AB  R  H BI", false},
                        Case{"BOX", 40, "Pitts  GSc", true}, Case{"BOX", 5, "   RA BF", true}, Case{"BOXSCORE", 5, "   RA BF", false},
                        Case{"STANDINGS", 2, "  Wild Card Standings", true}, Case{"STANDINGS", 2, "  East  1Run     EI  ", true},
                        Case{"ROSTER", 3, "", true}, Case{"TEAM", 2, "Name  AB   AVG", true},
                        Case{"LEADERS", 5, "  BATTING", false}, Case{"LEADERS", 4, "  Batting", true}, Case{"LEADERS", 9, " Fielding", true},
                        Case{"TEAM-VERSUS-GAME-LOGS", 2, "  Date   Score", true}, Case{"LEAGUE", 2, "Totals", false}}) {
    std::vector<std::string> lines(static_cast<std::size_t>(c.line), "filler");
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    Report(c.kind, lines);
    EXPECT_EQ(ScreenHeading(c.kind, Viewer().ReportLines, c.line), c.heading) << c.kind << " " << c.line << " " << c.text;
    EXPECT_TRUE(ScreenHeading(c.kind, Viewer().ReportLines, 1));
  }
  // A leading dot hides a line by its kind of report: hidden in DATA, shown in HIGHLIGHTS.
  EXPECT_FALSE(ShownOnScreen("DATA", ".note"));
  EXPECT_TRUE(ShownOnScreen("HIGHLIGHTS", ".note"));
}

TEST_F(PrintLayoutTest, HeaderAndFooterFrameTheReportInBold) {
  Report("DATA", {"Title  ", "body"});
  Viewer().ReportHeaderText = "Head";
  Viewer().ReportFooterText = "Foot";
  std::vector<std::string> texts;
  for (const auto& l : PrintedReport()) texts.push_back(Marks(l) + ":" + l.text);
  // Header and footer each bring an unmarked empty line after them, so two report lines print as
  // six. The title also loses its trailing blanks.
  EXPECT_EQ(texts, (std::vector<std::string>{"B:Head", ":", "BU:Title", ":body", "B:Foot", ":"}));
}

TEST_F(PrintLayoutTest, BoxSectionsLeftOutAsChosen) {
  std::vector<std::string> lines = {"Visitors at Homers"};
  for (int i = 2; i <= 19; ++i) lines.push_back("box " + std::to_string(i));
  lines.push_back("   Game MVP: Able");           // 20
  lines.push_back("Visitors at Homers, again");   // 21: the title repeated, the play-by-play's start
  lines.push_back("skipped");                     // 22
  lines.push_back("  Inning 1");                  // 23
  lines.push_back("  Inn Out  scorecard");        // 24
  lines.push_back("after");                       // 25
  Report("BOX", lines);
  auto texts = [](const BoxPrintOptions& o) {
    std::vector<std::string> t;
    for (const auto& l : PrintedReport(o)) t.push_back(l.text);
    return t;
  };
  EXPECT_EQ(texts({.mainBox = false, .playByPlay = false, .scoreSheet = false}),
            (std::vector<std::string>{"  Inning 1"}));
  // Default options leave nothing out: the 25 lines come back, the one named "skipped" among them.
  EXPECT_EQ(texts({}).size(), 25u);
  // The printout's sections are the game preferences' "Box Printouts", by
  // their own places in the setup: 17039 the main box, 17040 the score sheet,
  // 17041 the play-by-play.
  records::GameSetupRecord setup;
  setup.Set(records::game_setup::PrintMainBox, 1);
  setup.Set(records::game_setup::PrintScoreSheet, 0);
  setup.Set(records::game_setup::PrintPlayByPlay, 1);
  const BoxPrintOptions chosen = BoxPrintOptionsOf(setup);
  EXPECT_TRUE(chosen.mainBox && chosen.playByPlay && !chosen.scoreSheet);
  EXPECT_EQ(texts(chosen).back(), "  Inning 1");
}

}  // namespace
}  // namespace halvar::reports
