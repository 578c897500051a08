/*
 * Checks the editor for report layouts, which works directly on the game setup record it is given,
 * so changes can be read back from `setup`. Layouts are numbered from 0 and columns from 1, and a
 * column stores the index of a statistic in `names`. LayoutCategoryLists groups those names into
 * lists, and a pick is made by list and text.
 */
#include "reports/leaders/layout_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvar::reports::leaders {
namespace {

namespace gs = records::game_setup;

struct LayoutEditorTest : ::testing::Test {
  records::GameSetupRecord setup;
  std::vector<std::string> names = std::vector<std::string>(801);
  void SetUp() override {
    // The trailing blanks are there to show that rows and lists trim them.
    names[1] = "Batting Average   ";
    names[2] = "Home Runs";
    names[160] = "Earned Run Average";
    names[161] = "Wins";
    names[170] = "Hits Allowed vs Lefty";
    names[305] = "Errors/Total";
    setup.Set(gs::DatabaseViewLayoutNames, 0, std::string_view{"Basic Batting"});
    setup.Set(gs::ReportLayoutColumn(0, 1), std::int16_t{1});
    setup.Set(gs::DatabaseViewLayoutNames, 50, std::string_view{"Mine"});
  }
  // The result points into a static vector that the next call replaces, so use it before asking
  // for another list.
  const CategoryChoiceList& List(const std::string& label) {
    static std::vector<CategoryChoiceList> lists;
    lists = LayoutCategoryLists(names);
    for (const auto& l : lists)
      if (l.label == label) return l;
    throw std::runtime_error("no list " + label);
  }
};

TEST_F(LayoutEditorTest, BuiltInLayoutsShowButDoNotChange) {
  LayoutEditor e(setup, names, 0);
  EXPECT_EQ(e.LayoutItems()[0], " 1 Basic Batting");
  EXPECT_EQ(e.LayoutItems()[1], " 2 Noname");
  EXPECT_TRUE(e.BuiltIn());
  EXPECT_EQ(e.ColumnRows()[0], "  1-Batting Average");
  EXPECT_EQ(e.ColumnRows()[24], " 25-");
  // A column chosen on a user layout stays chosen, but a built-in one takes no change.
  e.ChooseLayout(50);
  ASSERT_TRUE(e.ChooseColumn(3));
  e.ChooseLayout(0);
  EXPECT_FALSE(e.ChooseColumn(2));
  // Comparing the whole record catches a change anywhere in it, not just in the column shown.
  const auto before = setup.bytes;
  EXPECT_FALSE(e.Pick(List("Pitching"), "Wins"));
  EXPECT_FALSE(e.DeleteColumn());
  EXPECT_EQ(setup.bytes, before);
}

TEST_F(LayoutEditorTest, UserLayoutColumnsArePickedAndDeleted) {
  LayoutEditor e(setup, names, 50);
  setup.Set(gs::ReportLayoutColumn(50, 28), std::int16_t{2});
  EXPECT_FALSE(e.Pick(List("Pitching"), "Wins"));  // no column chosen yet
  ASSERT_TRUE(e.ChooseColumn(3));
  EXPECT_TRUE(e.Pick(List("Pitching"), "Wins"));
  EXPECT_EQ(e.ColumnRows()[2], "  3-Wins");
  // A text that is not found is refused and leaves the earlier pick, 161, in place.
  EXPECT_FALSE(e.Pick(List("Pitching"), "No Such Statistic"));
  EXPECT_EQ(e.ColumnCategory(3), 161);
  EXPECT_TRUE(e.DeleteColumn());
  EXPECT_EQ(e.ColumnRows()[2], "  3-");
  // The chosen column carries over to the next user layout.
  e.ChooseLayout(60);
  EXPECT_TRUE(e.Pick(List("Total Fielding"), "Errors/Total"));
  EXPECT_EQ(setup.Get(gs::ReportLayoutColumn(60, 3)), 305);
  EXPECT_EQ(setup.Get(gs::ReportLayoutColumn(50, 28)), 2);  // past column 25: untouched
}

TEST_F(LayoutEditorTest, NamesAreCutToThirtyForAnyLayout) {
  LayoutEditor e(setup, names, 0);
  // Layout 0 is built in and refuses column changes, but it can be renamed.
  e.Rename("A name well past the thirty characters it may hold");
  EXPECT_EQ(e.Name(), "A name well past the thirty ch");
  e.ChooseLayout(51);
  e.Rename("");
  // An empty name is listed as "Noname", with the layout's index plus one in front.
  EXPECT_EQ(e.LayoutItems()[51], " 52 Noname");
}

TEST_F(LayoutEditorTest, ListsTakeTheirRangesAndEndings) {
  const auto& bat = List("Batting");
  ASSERT_GE(bat.items.size(), 3u);
  EXPECT_EQ(bat.items[0], "Batting Average");
  // SetUp gives no such name, nor "Runs Created/27 Outs"; the list supplies both itself.
  EXPECT_EQ(bat.items[1], "Plate Appearances");
  EXPECT_EQ(bat.items.back(), "Runs Created/27 Outs");
  EXPECT_EQ(List("Pitching vs L").items, std::vector<std::string>{"Hits Allowed vs Lefty"});
  // A list without names is still returned, or List would throw.
  EXPECT_TRUE(List("Pinch Hitting").items.empty());
}

}  // namespace
}  // namespace halvar::reports::leaders
