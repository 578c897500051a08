// Depth-chart drops and clears, the chart buttons, the preferred relievers
// and the lineup rules over the fixture league's first club.
#include "rosters/roster_form_charts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "rosters/lineup_displays.h"
#include "rosters/team_pictures.h"
#include "rosters/roster_form_state.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace pl = records::player;
namespace mr = records::manager;
using testing::FixtureLeague;

// The club the tests load: club 1 in team slot 1.
constexpr LoadedClub kShown{1, 1};

// Runs chart edits against a small league written to disk and loaded into the global league state.
// The chart functions find the picked player in RosterForm() and the club's records in League(),
// so a test sets the pick, calls the edit and reads the loaded records back. Dialogs go to the
// fixture league, which records their text and supplies the answers. Globals outlive a test, so
// SetUp puts back those the edits depend on.
class ChartEditTest : public ::testing::Test {
 protected:
  // The files must be written before the load can read them. GameInProgress is cleared here
  // because the photo strip test leaves it set.
  void SetUp() override {
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
    league::Game().SideTeamNumber[1] = 1;
    league::Game().GameInProgress = false;
    // A far place of the club, to show holders are looked for in all 100.
    P(80) = P(2);
    P(80).Set(pl::LastName, "Farplace");
  }
  // A reference into the loaded club, so a Set through it changes the live record and a later read
  // sees what an edit did.
  static records::PlayerRecord& P(int place) { return FixtureLeague::Loaded(place); }
  static int Rotation(int place) { return P(place).Get(pl::RotationSlot); }
  // Picks the player, then drops him, since DropOnChart takes the player from HighlightedPlayer
  // and not from an argument. It expects success; refused drops are therefore called directly in
  // the tests.
  static void Drop(int place, Chart chart, int row, int column, int position = 0) {
    RosterForm().HighlightedPlayer = place;
    EXPECT_TRUE(DropOnChart(kShown, chart, row, column, position));
  }
  // Turns off the default reply first, so that the given answer is the one a question gets.
  void Answer(bool yes) {
    league_.dialogs.useDefault = false;
    league_.dialogs.answer = yes;
  }
  FixtureLeague league_;
};

// The edits are the shown club's.
TEST_F(ChartEditTest, EditsGoToTheClubShown) {
  // Rotation rows count down from 14: row 0 stores 14 and row 4 stores 10. A stored 0 means no
  // place in the rotation.
  Drop(1, Chart::Rotation, 0, 1);
  EXPECT_EQ(Rotation(1), 14);
  RosterForm().HighlightedPlayer = 2;
  // The row is zero-based and the stored choice one-based, so row 0 fills choice 1. Club 2's
  // record is read as well, to show that the edit did not reach it.
  ASSERT_TRUE(PlacePreferredReliever(kShown, 4, 3, 0));
  EXPECT_EQ(league::League().teams.ManagerTable[1].Get(mr::ReliefChoices(4, 3, 1)), 2);
  EXPECT_EQ(league::League().teams.ManagerTable[2].Get(mr::ReliefChoices(4, 3, 1)), 0);
}

TEST_F(ChartEditTest, RotationAndSpotStartersShareOneCodeHeldByOnePlace) {
  Drop(1, Chart::Rotation, 0, 1);
  EXPECT_EQ(Rotation(1), 14);
  // Spot rows count down from 7 in the same RotationSlot field, so writing 7 overwrites the 14 and
  // no separate clear of the rotation is needed.
  Drop(1, Chart::Spot, 0, 2);
  EXPECT_EQ(Rotation(1), 7) << "a rotation starter dropped on the spot grid leaves the rotation";
  // Row 2 of the spot grid is code 7 - 2 = 5. Giving place 80 that code first makes him the holder
  // the drop has to find and clear.
  P(80).Set(pl::RotationSlot, 5);
  Drop(2, Chart::Spot, 2, 1);
  EXPECT_EQ(Rotation(2), 5);
  EXPECT_EQ(Rotation(80), 0) << "the holder at place 80 loses the choice";
  // Place 2 goes from 5 to 14, then place 1 goes from 7 to 14. Place 2 ends at 0 and does not
  // inherit the 7, so a drop replaces the holder and does not swap the two.
  Drop(2, Chart::Rotation, 0, 1);
  Drop(1, Chart::Rotation, 0, 1);
  EXPECT_EQ(Rotation(1), 14);
  EXPECT_EQ(Rotation(2), 0) << "the previous first starter loses his place";
  EXPECT_FALSE(DropKeepsPick(Chart::Rotation));

  // The preference only raises an error dialog; the drop still succeeds and row 4 stores 14 - 4 =
  // 10.
  P(3).Set(pl::DontPitchAsStarter, 1);
  Drop(3, Chart::Rotation, 4, 1);
  EXPECT_EQ(Rotation(3), 10) << "warned and placed all the same";
  EXPECT_TRUE(league_.dialogs.Mentions("Pellow is checked to NOT pitch as a starter in his manager preferences!"));
  ASSERT_FALSE(league_.dialogs.errors.empty()) << "with the stop icon";
  EXPECT_EQ(league_.dialogs.errors.back(), "Pellow is checked to NOT pitch as a starter in his manager preferences!");
  RosterForm().HighlightedPlayer = 0;
  EXPECT_FALSE(DropOnChart(kShown, Chart::Rotation, 1, 1)) << "no pick";
}

TEST_F(ChartEditTest, BullpenCellsTakeTheirSideAndOneRelieverHoldsSeveralRoles) {
  // Setup and closer rows store 6 - row, so row 3 is 3 and closer row 1 is 5. Column 1 is the
  // first side and column 3 the second. A player has one setup value for a side, so the second
  // drop moves him.
  Drop(2, Chart::Setup, 1, 1);
  Drop(2, Chart::Setup, 3, 1);
  EXPECT_EQ(P(2).Get(pl::SetupRole, 1), 3) << "moved to row 3, row 1 empty";
  Drop(2, Chart::Closer, 1, 3);
  EXPECT_EQ(P(2).Get(pl::CloserRole, 2), 5) << "first closer against right-handers as well";
  // This grid is laid out the other way round: the row is the side and the column the role. Row 2,
  // column 1 therefore writes side 2.
  Drop(2, Chart::Misc, 2, 1);
  Drop(80, Chart::Misc, 1, 3);
  EXPECT_EQ(P(2).Get(pl::ReliefRole, 2), 4) << "column 1 is long relief";
  EXPECT_EQ(P(80).Get(pl::ReliefRole, 1), 5) << "column 3 the blowout";
  RosterForm().HighlightedPlayer = 2;
  EXPECT_FALSE(DropOnChart(kShown, Chart::Setup, 1, 2)) << "a figure column";
  EXPECT_FALSE(DropOnChart(kShown, Chart::Pinch, 0, 1)) << "the title row";
  // A bullpen drop keeps the pick, unlike a rotation drop, so the same reliever can be given
  // another role.
  EXPECT_TRUE(DropKeepsPick(Chart::Setup));

  P(1).Set(pl::DontPitchInRelief, 1);
  Drop(1, Chart::Closer, 2, 1);
  EXPECT_TRUE(league_.dialogs.Mentions("Quintrand is checked to NOT pitch in relief in his manager preferences!"));
  EXPECT_EQ(P(1).Get(pl::CloserRole, 1), 4);

  // Comparing the whole record shows that no field changed, not just the one the cell stands for.
  // Clearing an empty cell still returns true; false is for cells or charts that take no clear.
  const records::PlayerRecord before = P(2);
  EXPECT_TRUE(ClearChartCell(kShown, Chart::Setup, 2, 1));
  EXPECT_TRUE(P(2) == before) << "an empty cell changes nothing";
  EXPECT_TRUE(ClearChartCell(kShown, Chart::Setup, 3, 1));
  EXPECT_EQ(P(2).Get(pl::SetupRole, 1), 0);
  EXPECT_EQ(P(2).Get(pl::CloserRole, 2), 5) << "his other charts stay";
  EXPECT_FALSE(ClearChartCell(kShown, Chart::Pinch, 1, 1)) << "the pinch grid has no right-click clear";
}

TEST_F(ChartEditTest, PositionAndPinchChartsWriteOnlyTheirByte) {
  records::PlayerRecord expected = P(3);
  // Depth rows store 8 - row, so row 1 is 7, and column 4 writes side 2. The expected record is
  // built from a copy taken before the drop, so a stray write to any other field would fail the
  // comparison.
  expected.Set(pl::PositionDepth(6, 2), 7);
  Drop(3, Chart::Depth, 1, 4, 6);
  EXPECT_TRUE(P(3) == expected) << "only the shortstop chart against right-handers";
  RosterForm().HighlightedPlayer = 3;
  EXPECT_FALSE(DropOnChart(kShown, Chart::Depth, 1, 2, 6)) << "the range column";
  EXPECT_FALSE(DropOnChart(kShown, Chart::Depth, 1, 1, 1)) << "no pitcher chart";
  // Pinch rows store 16 - row: the last row, 15, gives 1 and the first gives 15. Column 3 is again
  // the second side.
  Drop(4, Chart::Pinch, 15, 3);
  EXPECT_EQ(P(4).Get(pl::PinchHitChoice, 2), 1);
  EXPECT_TRUE(ClearChartCell(kShown, Chart::Depth, 1, 4, 6));
  EXPECT_EQ(P(3).Get(pl::PositionDepth(6, 2)), 0);
}

TEST_F(ChartEditTest, ButtonsAskFirstAndNoLeavesEveryChartAsItWas) {
  // One entry is put in each kind of chart so that a button acting in spite of a No would show.
  // Clearing or rebuilding an empty chart might leave nothing to see.
  Drop(1, Chart::Rotation, 0, 1);
  Drop(2, Chart::Closer, 1, 1);
  Drop(3, Chart::Depth, 1, 1, 5);
  Drop(4, Chart::Pinch, 1, 1);
  Answer(false);
  for (ChartButton b : {ChartButton::GeneratePitching, ChartButton::ClearBullpen, ChartButton::ClearRotation,
                        ChartButton::GeneratePositions, ChartButton::ClearPositions, ChartButton::GeneratePinch,
                        ChartButton::ClearPinch})
    EXPECT_FALSE(ChartCommand(kShown, b));
  EXPECT_EQ(Rotation(1), 14);
  EXPECT_EQ(P(2).Get(pl::CloserRole, 1), 5);
  EXPECT_EQ(P(3).Get(pl::PositionDepth(5, 1)), 7);
  EXPECT_EQ(P(4).Get(pl::PinchHitChoice, 1), 15);

  Answer(true);
  // The bullpen is cleared first, while the rotation is still filled, to prove that the two
  // buttons do not touch each other's fields.
  ASSERT_TRUE(ChartCommand(kShown, ChartButton::ClearBullpen));
  EXPECT_EQ(P(2).Get(pl::CloserRole, 1), 0);
  EXPECT_EQ(Rotation(1), 14) << "the rotation has its own button";
  ASSERT_TRUE(ChartCommand(kShown, ChartButton::ClearRotation));
  EXPECT_EQ(Rotation(1), 0);
  ASSERT_TRUE(ChartCommand(kShown, ChartButton::ClearPositions));
  EXPECT_EQ(P(3).Get(pl::PositionDepth(5, 1)), 0);
  ASSERT_TRUE(ChartCommand(kShown, ChartButton::ClearPinch));
  EXPECT_EQ(P(4).Get(pl::PinchHitChoice, 1), 0);
  // The rotation was emptied above, so the 14 can only come from the generator.
  ASSERT_TRUE(ChartCommand(kShown, ChartButton::GeneratePitching));
  EXPECT_EQ(Rotation(1), 14) << "the club's one starter heads the built rotation";
}

TEST_F(ChartEditTest, PreferredRelieversKeepOneChoiceAPlayerWithinASituation) {
  // Refers to the live record, so the checks see every later edit without fetching it again.
  const auto& m = league::League().teams.ManagerTable[1];
  RosterForm().HighlightedPlayer = 2;
  ASSERT_TRUE(PlacePreferredReliever(kShown, 4, 3, 0));
  // The same player in a second row of one situation leaves the first: choice 1 goes back to 0 as
  // choice 2 is filled. The rule holds within one score, so the choice at score 4 is kept beside
  // it.
  ASSERT_TRUE(PlacePreferredReliever(kShown, 4, 3, 1));
  EXPECT_EQ(m.Get(mr::ReliefChoices(4, 3, 1)), 0);
  EXPECT_EQ(m.Get(mr::ReliefChoices(4, 3, 2)), 2);
  ASSERT_TRUE(PlacePreferredReliever(kShown, 4, 4, 2)) << "another score: a choice of its own";
  RosterForm().HighlightedPlayer = 80;
  ASSERT_TRUE(PlacePreferredReliever(kShown, 4, 3, 1));
  EXPECT_EQ(m.Get(mr::ReliefChoices(4, 3, 2)), 80) << "the row's holder is replaced, not moved";
  EXPECT_EQ(m.Get(mr::ReliefChoices(4, 4, 3)), 2);
  // A score of -1 means none is chosen. The call refuses with a message, just as it does for a
  // missing pick.
  EXPECT_FALSE(PlacePreferredReliever(kShown, 4, -1, 0));
  EXPECT_TRUE(league_.dialogs.Mentions("You must select a score and inning!"));
  RosterForm().HighlightedPlayer = 0;
  EXPECT_FALSE(PlacePreferredReliever(kShown, 4, 3, 0));
  EXPECT_TRUE(league_.dialogs.Mentions("You must highlight a pitcher!"));
  // A choice in a situation the test has not used, to show that the clear covers the whole table
  // and not only the situations edited above.
  league::League().teams.ManagerTable[1].Set(mr::ReliefChoices(0, 6, 3), 5);
  ClearPreferredRelievers(kShown);
  EXPECT_EQ(m.Get(mr::ReliefChoices(0, 6, 3)), 0);
  EXPECT_EQ(m.Get(mr::ReliefChoices(4, 4, 3)), 0);
}

TEST_F(ChartEditTest, TheStrictRuleTurnsTheOthersOffAndEachClickWritesBothRecords) {
  ASSERT_TRUE(SetLineupRule(kShown, LineupRule::SubForTiredCatchers, true));
  ASSERT_TRUE(SetLineupRule(kShown, LineupRule::PaceToExceedRealLifeUsage, true));
  // Read back from the file, not from memory, because a click has to reach the disk without a
  // separate save.
  auto stored = FixtureLeague::ReadRecord<records::ManagerRecord>(mr::kFileName, mr::ManagerRecordNumber(1));
  EXPECT_EQ(stored.Get(mr::SubForTiredCatchers), 1);
  ASSERT_TRUE(SetLineupRule(kShown, LineupRule::Strict, true));
  stored = FixtureLeague::ReadRecord<records::ManagerRecord>(mr::kFileName, mr::ManagerRecordNumber(1));
  EXPECT_EQ(stored.Get(mr::StrictLineup), 1);
  EXPECT_EQ(stored.Get(mr::SubForTiredCatchers), 0);
  EXPECT_EQ(stored.Get(mr::PaceToExceedRealLifeUsage), 0);
  EXPECT_FALSE(SubstitutionRulesEnabled(kShown));
  // Strict overwrote the other settings with 0 and kept no copy, so turning it off only makes them
  // available again.
  ASSERT_TRUE(SetLineupRule(kShown, LineupRule::Strict, false));
  EXPECT_TRUE(SubstitutionRulesEnabled(kShown));
  EXPECT_EQ(league::League().teams.ManagerTable[1].Get(mr::SubForTiredCatchers), 0) << "re-enabled, not checked";
}

TEST_F(ChartEditTest, TheReliefGridAndSavedLineupListsShowWhatIsStored) {
  auto& m = league::League().teams.ManagerTable[1];
  m.Set(mr::ReliefChoices(2, 5, 2), 2);
  // The grid must show a blank for a place with no player, yet leave the 9 in the record, since
  // building a display may not repair data.
  m.Set(mr::ReliefChoices(2, 5, 3), 9);  // a place the club does not hold
  const DisplayGrid none = BuildReliefChoiceGrid(1, 1, 2, -1);
  EXPECT_EQ(none.Cell(1, 0), "2nd Choice");
  EXPECT_TRUE(none.Cell(1, 1).empty()) << "no score chosen: titles only";
  const DisplayGrid shown = BuildReliefChoiceGrid(1, 1, 2, 5);
  EXPECT_TRUE(shown.Cell(0, 1).empty());
  EXPECT_EQ(shown.Cell(1, 1), "Moskby");
  EXPECT_TRUE(shown.Cell(2, 1).empty());
  EXPECT_EQ(m.Get(mr::ReliefChoices(2, 5, 3)), 9) << "a display never writes";

  league::League().names.PositionNames = league::BuiltInPositionNames();
  // The orders stored for the fixture's five players are emptied first, so the count depends only
  // on the entries set below.
  for (int p = 1; p <= 5; ++p) P(p).Set(pl::SavedLineupOrder, 4, 0);
  P(3).Set(pl::SavedLineupOrder, 4, 4);
  P(3).Set(pl::SavedLineupPosition, 4, 10);
  P(4).Set(pl::SavedLineupOrder, 4, 4);  // the same slot: counted once, the lower place shown
  P(1).Set(pl::SavedLineupOrder, 4, 10);
  P(1).Set(pl::SavedLineupPosition, 4, 1);
  // Slots are counted, not players: places 3 and 4 share slot 4 and place 1 has slot 10, which
  // makes 2.
  EXPECT_EQ(CountSavedLineupPlayers(1, 1)[4], 2);
  league::Game().SideTeamNumber[1] = 1;
  EXPECT_EQ(CountSavedLineupPlayers(3, 0)[4], 2) << "a scratch slot counts the first side's club";
  // There is one line for each of the ten slots, at index slot - 1. An empty slot shows just its
  // number, and the tenth is headed P instead of 10.
  const auto lines = SavedLineupLines(1, 1, 4);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[3].substr(0, 4), "4 L ");
  EXPECT_NE(lines[3].find("Pellow"), std::string::npos);
  EXPECT_EQ(lines[3].substr(lines[3].size() - 4), " DH ") << "no range figure for the DH";
  EXPECT_EQ(lines[9].substr(0, 11), "P Quintrand");
}

TEST_F(ChartEditTest, ChartPicturesTakeAPhotoThatPassesElseTheMainPositionsFigure) {
  auto& folders = league::League().folders;
  // The folder is kept as a backslash path, as the league stores it. HostPath turns it into one
  // the test machine can open.
  folders.PlayerPhotoFolder = std::string(FixtureLeague::kLeagueFolder) + "Photos\\";
  std::filesystem::create_directories(platform::HostPath(folders.PlayerPhotoFolder));
  auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(platform::HostPath(folders.PlayerPhotoFolder + name), std::ios::binary) << std::string(bytes, 'x');
  };
  // Sizes sit on both sides of the limit: 50 bytes fail and 51 pass. The extension matches in
  // either case, and the PNG is refused although it is large enough.
  write("Ten.jpg", 10);
  write("Fifty.jpg", 50);
  write("FiftyOne.JPG", 51);
  write("Wide.png", 4000);
  struct Case {
    const char* file;
    bool photo;
  } cases[] = {{"Missing.jpg", false}, {"Ten.jpg", false}, {"Fifty.jpg", false}, {"FiftyOne.JPG", true}, {"Wide.png", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    P(1).Set(pl::PhotoFile, c.file);
    const ChartPicture pic = ChartPictureOf(1, 1, true);
    EXPECT_EQ(!pic.photo.empty(), c.photo);
    EXPECT_EQ(pic.tooltip, " Arvel Quintrand ");
  }
  EXPECT_EQ(ChartPictureOf(1, 0, true).place, 0) << "an empty rotation slot shows nothing";

  // No photo: the main position by real games, ties to the lower position.
  P(3).Set(pl::PhotoFile, "");
  // Games from the fixture are zeroed so that only the two positions set below decide the figure.
  for (int q = 1; q <= 9; ++q) P(3).Fielding(q, 1).Set(records::fielding_line::Games, 0);
  P(3).Fielding(3, 1).Set(records::fielding_line::Games, 30);
  P(3).Fielding(7, 1).Set(records::fielding_line::Games, 20);
  EXPECT_EQ(ChartPictureOf(1, 3, false).generic, GenericPicture::FirstBaseman);
  P(3).Fielding(3, 1).Set(records::fielding_line::Games, 0);
  P(3).Fielding(5, 1).Set(records::fielding_line::Games, 20);
  // Positions 5, 7 and 9 now tie at 20 games. The lower one wins, so the figure is that of
  // position 5 and not an outfielder.
  P(3).Fielding(9, 1).Set(records::fielding_line::Games, 20);
  EXPECT_EQ(ChartPictureOf(1, 3, false).generic, GenericPicture::Fielder);
  EXPECT_TRUE(ChartPictureOf(1, 3, false).tooltip.empty()) << "only starters have one";
}

TEST_F(ChartEditTest, ThePhotoStripFollowsTheGridOrFillsTheBattingOrderInAGame) {
  EXPECT_EQ(PhotoStripSlots(9000, 60, 900), 9);
  EXPECT_EQ(PhotoStripSlots(30000, 60, 900), 20) << "the cap";
  league::League().names.PositionNames = league::BuiltInPositionNames();
  for (int q = 1; q <= 9; ++q) P(4).Fielding(q, 1).Set(records::fielding_line::Games, 0);
  // Three rows but two slots: the strip takes the rows from the top in grid order and drops the
  // rest.
  const auto strip = BuildPhotoStrip(1, {5, 4, 3}, 2);
  ASSERT_EQ(strip.size(), 2u) << "as many rows as slots";
  EXPECT_EQ(strip[0].place, 5);
  EXPECT_EQ(strip[1].caption, "Varsh\nDH") << "no fielding games";
  EXPECT_EQ(strip[1].picture.generic, GenericPicture::Outfielder);

  league::Game().GameInProgress = true;
  auto& g = engine::TheGame();
  // The engine's game is global, so its order and positions are emptied before one slot is filled;
  // leftovers would otherwise appear in the strip.
  g.BattingOrder[1] = {};
  g.SlotPositions[1] = {};
  g.BattingOrder[1][3] = 3;
  g.SlotPositions[1][3] = 6;
  EXPECT_TRUE(BuildPhotoStrip(1, {}, 20).empty()) << "no player row, no strip";
  // During a game the rows only decide whether there is a strip at all. Place 5 is passed, yet the
  // nine entries come from the batting order, with slot 3 at index 2. A slot without a player
  // keeps just its number.
  const auto batting = BuildPhotoStrip(1, {5}, 20);
  ASSERT_EQ(batting.size(), 9u);
  EXPECT_EQ(batting[2].caption, "3-Pellow\nSS");
  EXPECT_EQ(batting[4].caption, "5-");
  EXPECT_FALSE(PhotoStripShown(6, true)) << "the status tab";
}

// The strip's first slot settles the photo folder by the league's rules as
// they stand: a folder left by something else does not hide the photos.
TEST_F(ChartEditTest, ThePhotoStripSettlesThePhotoFolderByTheRules) {
  auto& folders = league::League().folders;
  // With the private folder rule off, the photos belong in the shared folder under the data drive.
  league::League().rules.LeagueRules.Set(records::league_rules::PrivateLeaguePhotoFolder, std::uint8_t{0});
  const std::string shared = folders.DataDrive + std::string(league::kPlayerPhotosFolder);
  std::filesystem::create_directories(platform::HostPath(shared));
  // 400 bytes clear the size limit, so the folder alone decides whether the photo is found.
  std::ofstream(platform::HostPath(shared + "Varsh.jpg"), std::ios::binary) << std::string(400, 'x');
  P(5).Set(pl::PhotoFile, "Varsh.jpg");
  // A folder without the photo is set on purpose. The strip finds the file only if it works out
  // the folder again before looking, and the global setting must then hold the shared folder.
  folders.PlayerPhotoFolder = std::string(FixtureLeague::kLeagueFolder) + "Elsewhere\\";
  const auto strip = BuildPhotoStrip(1, {5}, 20);
  ASSERT_EQ(strip.size(), 1u);
  EXPECT_EQ(folders.PlayerPhotoFolder, shared);
  EXPECT_FALSE(strip[0].picture.photo.empty()) << "the photo in the league's photo folder";
}

}  // namespace
}  // namespace halvar::rosters
