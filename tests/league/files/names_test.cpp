// The name tables and the standard report layouts in the setup record.
#include "league/files/names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

// Checks two groups of data: the name tables that LoadMilestoneNames and LoadStatCategoryNames put
// into the shared league state, and the report layouts written into the setup record at fixed byte
// offsets. The order of the loaders matters, because fielding names are composed from the position
// names, which LoadMilestoneNames supplies. That loader also reloads the setup record, so both
// fixtures hold a temporary drive. The layout tests mostly work on a record of their own and take
// just the position names from the league state.
class NameTablesTest : public halvar::testing::FreshStateTest {
 protected:
  // Returns the live state by reference, so a test that compares before and after must take its
  // own copy first.
  static NameTableState& Names() { return League().names; }
  testing::TempDrive drive;  // the milestone loader reloads the program setup file
};

// One number indexes both the long name and the abbreviation. Fielding blocks for the positions
// are nine numbers apart: P starts at 310, so Chances/RF is 310 + 8 x 9 + 8 = 390. The rows with
// empty texts pin the gaps between blocks.
TEST_F(NameTablesTest, StatCategoryNamesAndAbbreviations) {
  LoadMilestoneNames();
  LoadStatCategoryNames();
  struct Case {
    int number;
    std::string name;
    std::string abbreviation;
  };
  const std::vector<Case> cases = {
      {0, "", ""},
      {1, "Games Played", "G"},
      {29, "Plate Appearances", "PA"},
      {30, "At Bats vs Lefty", "AB"},
      {42, "", ""},
      {67, "Base On Balls as Pinch Hitter", "BB"},
      {101, "Slugging Pct on Road", "Slg"},
      {105, "At Bats on Road", "AB"},  // the sixth block repeats the road names
      {116, "Slugging Pct on Road", "Slg"},
      {117, "", ""},
      {121, "Steals Of 2nd", "SB2"},
      {147, "Batting Average with Bases Loaded", "Avg"},
      {165, "", ""},
      {180, "Intentional Walks Allowed", "IB"},
      {181, "At Bats Allowed", "AB"},
      {197, "Hits Allowed vs Lefty", "H"},
      {252, "Opponent Slugging Pct Allowed on Road", "Slg"},
      {253, "", ""},
      {305, "Douple Plays/Total", "DP"},
      {308, "Chances/Total", "Cha"},
      {309, "", ""},
      {310, "Games/P", "G"},
      {314, "Double Plays/P", "DP"},
      {326, "Fielding Pct/C", "Pct"},
      {390, "Chances/RF", "Cha"},
      {421, "Range/P", "P"},
      {429, "Range/RF", "RF"},
      {412, "Passed Balls", "PB"},
      {651, "Pitcher Loss Streak", "PLS"},
      {699, "Real ", ""},
      {700, "Replay ", ""},
      {701, "Real G", "G"},
      {702, "Replay G", "G"},
      {726, "Replay OPS", "OPS"},
      {749, "Real Pitching ", ""},
      {750, "Replay Pitching ", ""},
      {751, "Real Pitching G", "G"},
      {776, "Replay Pitching ERA", "ERA"},
      {777, "", ""},
  };
  // Texts are compared exactly, so the trailing space of "Real " counts. The number is streamed so
  // that a failure names its row.
  for (const auto& c : cases) {
    EXPECT_EQ(Names().StatCategoryNames[c.number], c.name) << c.number;
    EXPECT_EQ(Names().StatNames[c.number], c.abbreviation) << c.number;
  }
  // Searches the whole table, since the name must be absent at all numbers. The totals go without
  // a percentage, which is why Chances/Total comes three after the double plays (305 to 308),
  // while a position block has the percentage between them.
  for (const auto& name : Names().StatCategoryNames) EXPECT_NE(name, "Fielding Pct/Total");
}

// Record categories have their own numbering: 1 is "At Bats" here but "Games Played" among the
// stat categories. Position blocks are seven apart, with unused slots inside: Great Plays/P is 207
// + 5 = 212, and Great Plays/RF is 207 + 8 x 7 + 5 = 268.
TEST_F(NameTablesTest, RecordCategoryNames) {
  LoadMilestoneNames();
  LoadStatCategoryNames();
  struct Case {
    int number;
    std::string name;
  };
  const std::vector<Case> cases = {
      {0, ""},
      {1, "At Bats"},
      {52, "Slugging Percentage vs RHP"},
      {100, "ERA"},
      {104, ""},
      {110, "Triples vs LHB"},
      {113, ""},
      {119, ""},
      {128, "Wild Pitches"},
      {207, "Assists/P"},
      {210, "Double Plays/P"},
      {211, ""},
      {212, "Great Plays/P"},
      {213, ""},
      {214, "Assists/C"},
      {268, "Great Plays/RF"},
      {301, "Wins"},
      {416, "Intentional BB"},
      {510, "Grand Slam"},
      {595, "Outfield Assists"},
      {596, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Names().RecordCategoryNames[c.number], c.name) << c.number;
}

TEST_F(NameTablesTest, RepeatedCallsChangeNothingAndLeaveTheQuestionMark) {
  LoadMilestoneNames();
  LoadStatCategoryNames();
  EXPECT_EQ(Names().PositionNames[0], "?");
  // A copy by value; a reference would compare the tables with themselves after the second call.
  NameTableState first = Names();
  LoadStatCategoryNames();
  EXPECT_EQ(Names().StatCategoryNames, first.StatCategoryNames);
  EXPECT_EQ(Names().StatNames, first.StatNames);
  EXPECT_EQ(Names().RecordCategoryNames, first.RecordCategoryNames);
  EXPECT_EQ(Names().PositionNames[0], "?");
  // Position 0 depends on which loader ran last: the stat category loader leaves "?" there and
  // this one blanks it again.
  LoadMilestoneNames();
  EXPECT_EQ(Names().PositionNames[0], "");
}

TEST_F(NameTablesTest, FieldingNamesNeedThePositionNames) {
  // Before any position names exist the fielding names lack them; the record
  // loader fills positions 0 to 9, so the next call completes them.
  LoadStatCategoryNames();
  // The two expectations show the order inside a single call: the stat categories are composed
  // while the positions are still blank, the record names once they are filled. So the same call
  // leaves "Games/" but already gives "Assists/P".
  EXPECT_EQ(Names().StatCategoryNames[310], "Games/");
  EXPECT_EQ(Names().RecordCategoryNames[207], "Assists/P");
  LoadStatCategoryNames();
  EXPECT_EQ(Names().StatCategoryNames[310], "Games/P");
}

// The tables differ in where they start. Milestone names use index 0 for a real entry, while the
// position names and the batter panel names leave it blank. The checks at 24 and 14 pin the first
// blank entry after the last name.
TEST_F(NameTablesTest, MilestoneAndOtherTables) {
  LoadMilestoneNames();
  const auto& n = Names();
  EXPECT_EQ(n.BatterMilestoneNames[0], "200 Hits");
  EXPECT_EQ(n.BatterMilestoneNames[23], "40 HR + 40 SB");
  EXPECT_EQ(n.BatterMilestoneNames[24], "");
  EXPECT_EQ(n.PitcherMilestoneNames[9], "50 Saves");
  EXPECT_EQ(n.BatterPanelStatNames[0], "");
  EXPECT_EQ(n.BatterPanelStatNames[19], "OPS");
  EXPECT_EQ(n.PitcherPanelStatNames[13], "W/9");
  EXPECT_EQ(n.PitcherPanelStatNames[14], "");
  EXPECT_EQ(n.PositionNames[0], "");
  EXPECT_EQ(n.PositionNames[12], "PR");
  EXPECT_EQ(n.PositionFullNames[11], "Pinch Hitter");
  EXPECT_EQ(n.PositionFullNames[12], "PR");
  EXPECT_EQ(n.PitchTypeNames[10], "forkball");
  EXPECT_EQ(n.CrowdSoundNames[13], "QVT Crowd Rally Clap 2");
  EXPECT_EQ(n.MonthNames[9], "Sep");
  EXPECT_EQ(n.MonthFullNames[12], "December");
  EXPECT_DOUBLE_EQ(n.FieldingValueWeights[4], -0.4);
  EXPECT_DOUBLE_EQ(n.FieldingValueWeights[11], -0.2);

  // The total catches an injury name lost or added anywhere in the table, which the few spot
  // checks below would miss. Several kinds may share one text, so this counts filled slots, not
  // distinct names.
  int filled = 0;
  for (const auto& name : n.InjuryNames) filled += name.empty() ? 0 : 1;
  EXPECT_EQ(filled, 55);
  for (int kind : {2, 4, 80, 82}) EXPECT_EQ(n.InjuryNames[kind], "knee") << kind;
  EXPECT_EQ(n.InjuryNames[22], "");
  EXPECT_EQ(n.InjuryNames[101], "bruised lung");
}

TEST_F(NameTablesTest, FreeAgentTeamIsNamed) {
  // Another city is stored first, so the expectation proves that the loader overwrites an existing
  // name. Team 98 stays at zero bytes, unlike the space-padded text of a field that was set.
  League().teams.TeamTable[99].Set(records::team::City, "Somewhere Else");
  LoadMilestoneNames();
  EXPECT_EQ(League().teams.TeamTable[99].Get(records::team::City), "Free Agent     ");
  EXPECT_EQ(League().teams.TeamTable[99].Get(records::team::Abbreviation), "FA ");
  EXPECT_EQ(League().teams.TeamTable[98].Get(records::team::City), std::string(15, '\0'));
}

TEST_F(NameTablesTest, MilestoneLoadEndsByReloadingTheSetupRecord) {
  // Offset 7226 is the first byte of leader layout 0's name, so the change would show up in the
  // "General" check below.
  League().setup.GameSetup.bytes[7226] = 'x';  // an unsaved change: lost by the reload
  LoadMilestoneNames();
  const auto& setup = League().setup.GameSetup;
  EXPECT_EQ(setup.Get(records::TextAt<20>{7226}), "General             ");
  // The reload ran after the position names were set, so the fielding layouts have them.
  EXPECT_EQ(setup.Get(records::TextAt<20>{7226 + 3 * 20}), "Fielding:P          ");
  EXPECT_EQ(setup.Get(records::TextAt<30>{17660 + 12 * 30}), platform::FixedText("Fielding: RF", 30));
  EXPECT_EQ(League().names.OrdinalTexts[3], "3rd");
}

// The organ clip is a sound's choice: drawn from the display's source, so
// the game's is left where it stands.
TEST_F(NameTablesTest, OrganClipIsDrawnAtEveryCallFromTheDisplaysSource) {
  // Zeroed before the first load so that the count of 0 at the end covers both loads.
  formulas::ResetRandomDrawCount();
  platform::QueueDisplayDraws({1});
  LoadMilestoneNames();
  EXPECT_EQ(Names().CrowdSoundNames[7], "QVT Crowd Organ 1");
  platform::QueueDisplayDraws({2});
  LoadMilestoneNames();
  EXPECT_EQ(Names().CrowdSoundNames[7], "QVT Crowd Organ 2");
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  // The queue lives outside the fixture, so it is emptied here lest a leftover value reach a later
  // test.
  platform::ClearQueuedDisplayDraws();
}

// The teens rule looks at the whole number, not its last two digits. So 11 gives "11th", but 111
// falls through to its last digit, 1, and gives "111st".
TEST(OrdinalTexts, SuffixesWithOnlyElevenToNineteenAsTeens) {
  struct Case {
    int n;
    std::string text;
  };
  for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                        Case{12, "12th"}, Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{23, "23rd"},
                        Case{101, "101st"}, Case{111, "111st"}, Case{112, "112nd"}, Case{113, "113rd"},
                        Case{211, "211st"}, Case{999, "999th"}})
    EXPECT_EQ(OrdinalText(c.n), c.text) << c.n;
}

// The layout tables of the setup record, read back at their stated offsets.
class ReportLayoutTest : public halvar::testing::FreshStateTest {
 protected:
  // The drive member is constructed before SetUp runs, so it is in place when the loader reloads
  // the setup file. The load supplies the position names that Restore passes on.
  void SetUp() override {
    LoadMilestoneNames();
  }

  testing::TempDrive drive;

  // Columns are the outer index: 51 layouts of two bytes stand side by side for one column. Layout
  // 0, column 1 is therefore at 8246 + 51 x 2 = 8348. Swapping the two indexes would read another
  // layout's value.
  static std::int16_t LeaderColumn(const records::GameSetupRecord& r, int layout, int column) {
    return r.Get(records::At<std::int16_t>{8246 + static_cast<std::size_t>(column * 51 + layout) * 2});
  }
  // Same arrangement as the leader columns but with 90 layouts to a column: layout 5, column 2 is
  // at 20360 + (2 x 90 + 5) x 2 = 20730.
  static std::int16_t ViewColumn(const records::GameSetupRecord& r, int layout, int column) {
    return r.Get(records::At<std::int16_t>{20360 + static_cast<std::size_t>(column * 90 + layout) * 2});
  }
  static void SetViewColumn(records::GameSetupRecord& r, int layout, int column, int value) {
    r.Set(records::At<std::int16_t>{20360 + static_cast<std::size_t>(column * 90 + layout) * 2},
          static_cast<std::int16_t>(value));
  }
  static std::string LeaderName(const records::GameSetupRecord& r, int layout) {
    return r.Get(records::TextAt<20>{7226 + static_cast<std::size_t>(layout) * 20});
  }
  static std::string ViewName(const records::GameSetupRecord& r, int layout) {
    return r.Get(records::TextAt<30>{17660 + static_cast<std::size_t>(layout) * 30});
  }
  static void SetViewName(records::GameSetupRecord& r, int layout, std::string_view name) {
    r.Set(records::TextAt<30>{17660 + static_cast<std::size_t>(layout) * 30}, name);
  }
  // Writes through a view of the given record, so the league's own setup record is not the one
  // changed. The position names still come from the league state.
  void Restore(records::GameSetupRecord& r) { RestoreStandardReportLayouts(r.view(), League().names.PositionNames); }

  // Column 0 is skipped and the first zero ends the list, so a value standing after a gap is not
  // reported.
  static std::vector<int> LeaderColumns(const records::GameSetupRecord& r, int layout) {
    std::vector<int> columns;
    for (int c = 1; c <= 60 && LeaderColumn(r, layout, c) != 0; ++c) columns.push_back(LeaderColumn(r, layout, c));
    return columns;
  }
  static std::vector<int> ViewColumns(const records::GameSetupRecord& r, int layout) {
    std::vector<int> columns;
    for (int c = 1; c <= 30 && ViewColumn(r, layout, c) != 0; ++c) columns.push_back(ViewColumn(r, layout, c));
    return columns;
  }
};

TEST_F(ReportLayoutTest, StandardLayoutsAtTheirOffsets) {
  records::GameSetupRecord r;
  Restore(r);
  // This byte marks that the standard layouts have been restored once; a record holding 77 skips
  // the clearing of all view layouts.
  EXPECT_EQ(r.bytes[7221], 77);
  EXPECT_EQ(LeaderName(r, 0), "General             ");
  // Reads the raw low byte without the helper, so a mistake in the helper's offset arithmetic
  // cannot hide.
  EXPECT_EQ(r.bytes[8246 + 51 * 2], 1);  // leader layout 0, column 1
  EXPECT_EQ(LeaderColumns(r, 0).size(), 37u);
  EXPECT_EQ(LeaderColumns(r, 2).front(), 151);
  EXPECT_EQ(LeaderName(r, 3), "Fielding:P          ");
  EXPECT_EQ(LeaderColumns(r, 3), (std::vector<int>{310, 312, 311, 313, 318, 316, 314, 315, 317}));
  EXPECT_EQ(LeaderName(r, 11), "Fielding:RF         ");
  EXPECT_EQ(ViewName(r, 0), "Basic Batting                 ");
  EXPECT_EQ(ViewName(r, 4), "Fielding: P                   ");
  // The catcher's columns are the pitcher's leader columns plus nine (310 becomes 319), with 412
  // and 470 to 472 inserted before the fielding percentage, 326.
  EXPECT_EQ(ViewColumns(r, 5),
            (std::vector<int>{319, 321, 320, 322, 327, 325, 323, 324, 412, 470, 471, 472, 326}));
  EXPECT_EQ(ViewColumns(r, 19), (std::vector<int>{13, 14, 18, 121, 122, 123, 124, 125, 126, 127, 128, 129}));
  EXPECT_EQ(ViewColumns(r, 29), (std::vector<int>{241, 242, 243, 244, 245, 248, 249, 250, 251, 252}));
  EXPECT_EQ(ViewColumns(r, 44).size(), 26u);
  EXPECT_EQ(ViewColumn(r, 45, 26), 776);
  EXPECT_EQ(ViewName(r, 45), "Replay vs Real Pitching       ");
}

TEST_F(ReportLayoutTest, FirstLoadClearsEveryViewLayoutOnce) {
  records::GameSetupRecord r;
  SetViewName(r, 60, "My Hitters");
  SetViewColumn(r, 60, 1, 3);
  r.bytes[14680 + 60] = 1;
  r.bytes[26573 + 60] = 1;
  r.bytes[14680 + 95] = 1;  // beyond the 90 layouts: not theirs
  Restore(r);
  EXPECT_EQ(ViewName(r, 60), std::string(30, ' '));
  EXPECT_EQ(ViewColumn(r, 60, 1), 0);
  EXPECT_EQ(r.bytes[14680 + 60], 0);
  EXPECT_EQ(r.bytes[26573 + 60], 0);
  EXPECT_EQ(r.bytes[14680 + 95], 1);

  // With the marker set, the user's layouts are kept unless they look empty.
  struct Case {
    int layout;
    std::string name;
    int column1;
    bool kept;
  };
  // A layout is kept when its trimmed name has at least three characters and column 1 is not zero.
  // " ab " is four characters long but trims to two, so it goes, while "abc" stays.
  const std::vector<Case> cases = {
      {50, "My Hitters", 3, true}, {51, "abc", 3, true},     {52, " ab ", 3, false},
      {53, "My Hitters", 0, false}, {54, "", 3, false},
  };
  for (const auto& c : cases) {
    SetViewName(r, c.layout, c.name);
    SetViewColumn(r, c.layout, 1, c.column1);
  }
  // Set after the first restore cleared it, to show that a kept layout keeps this byte too.
  r.bytes[14680 + 50] = 1;
  Restore(r);
  for (const auto& c : cases)
    EXPECT_EQ(ViewName(r, c.layout), c.kept ? platform::FixedText(c.name, 30) : std::string(30, ' ')) << c.layout;
  EXPECT_EQ(r.bytes[14680 + 50], 1);
  EXPECT_EQ(ViewColumn(r, 50, 1), 3);
}

TEST_F(ReportLayoutTest, WhatTheRestoreLeavesAlone) {
  records::GameSetupRecord r;
  // Sets the marker up front; otherwise the first-load clearing would run and hide which columns
  // the normal restore clears.
  r.bytes[7221] = 77;
  r.Set(records::At<std::int16_t>{8246 + static_cast<std::size_t>(55 * 51 + 0) * 2}, std::int16_t{9});  // layout 0, column 55
  r.Set(records::At<std::int16_t>{8246 + static_cast<std::size_t>(1 * 51 + 12) * 2}, std::int16_t{9});  // layout 12
  // Column 40 lies well past the nine columns of a fielding layout, so its loss shows that old
  // columns are wiped before the standard ones are written.
  r.Set(records::At<std::int16_t>{8246 + static_cast<std::size_t>(40 * 51 + 5) * 2}, std::int16_t{9});  // cleared
  SetViewColumn(r, 42, 20, 9);  // layouts 42 to 45 are not cleared first
  SetViewColumn(r, 41, 20, 9);  // cleared
  SetViewColumn(r, 41, 21, 9);  // past the cleared columns
  SetViewColumn(r, 30, 24, 9);  // layouts 29 and 30 lose columns 11 to 25
  Restore(r);
  EXPECT_EQ(LeaderColumn(r, 0, 55), 9);
  EXPECT_EQ(LeaderColumn(r, 12, 1), 9);
  EXPECT_EQ(LeaderColumn(r, 5, 40), 0);
  EXPECT_EQ(ViewColumn(r, 42, 20), 9);
  EXPECT_EQ(ViewColumn(r, 41, 20), 0);
  EXPECT_EQ(ViewColumn(r, 41, 21), 9);
  EXPECT_EQ(ViewColumn(r, 30, 24), 0);
}

TEST_F(ReportLayoutTest, FieldingNamesBeforeThePositionNamesExist) {
  // Discards the position names that SetUp loaded; the layout names then end after the colon and
  // are padded with spaces.
  ResetLeagueState();
  records::GameSetupRecord r;
  Restore(r);
  EXPECT_EQ(LeaderName(r, 3), "Fielding:           ");
  EXPECT_EQ(ViewName(r, 4), "Fielding:                     ");
}

TEST_F(ReportLayoutTest, LoaderFillsOrdinalsAndTheSetupInMemory) {
  LoadReportCategoryNames();
  // Entry 0 is blank so that the index equals the number: entry 22 is "22nd".
  EXPECT_EQ(League().names.OrdinalTexts[0], "");
  EXPECT_EQ(League().names.OrdinalTexts[22], "22nd");
  EXPECT_EQ(League().setup.GameSetup.bytes[7221], 77);
  EXPECT_EQ(LeaderName(League().setup.GameSetup, 1), "Batting             ");
}

}  // namespace
}  // namespace halvar::league
