// The small items around the park: status labels, bullpen panel, the
// batter's plays today, the animation spots and the menus' state.
#include <gtest/gtest.h>

#include "game/screen_paint_status.h"
#include "platform/state_reset.h"

namespace halvar::game {
namespace {

// One input is changed in place and painted again, so each later check inherits what was set
// before. The count needs two things at once: pitch mode, and at least one letter in the sequence.
TEST(StatusLabels, PitchModeCountAndPitchCount) {
  StatusInput in;
  in.pitchByPitch = true;
  StatusLabels s = PaintStatusLabels(in);
  EXPECT_EQ(s.pitchMode, " Pitch Mode ");
  EXPECT_EQ(s.pitchModeColour, kRed);
  EXPECT_TRUE(s.quickPitchEnabled);
  EXPECT_FALSE(s.countShown) << "no letters before the first pitch";
  in.pitchSequence = "BSF";
  s = PaintStatusLabels(in);
  EXPECT_TRUE(s.countShown);
  EXPECT_EQ(s.count, " BSF ");
  // The letters "BSF" are still in the input, so the count that disappears below is hidden by the
  // mode and not by an empty sequence.
  in.pitchByPitch = false;
  s = PaintStatusLabels(in);
  EXPECT_EQ(s.pitchMode, " Ab Mode ");
  EXPECT_EQ(s.pitchModeColour, kBlack);
  EXPECT_FALSE(s.quickPitchEnabled);
  EXPECT_FALSE(s.countShown);

  struct Case {
    bool option, present, estimates;
    int pitches, estimate;
    bool shown;
    unsigned back;
  };
  // The first two rows hide the count, for the option being off and for no pitcher. The last three
  // show it and settle the red back: 120 pitches against an estimate of 90 turn it red, but not
  // with estimates off, and 90 against 90 stays white, so the estimate has to be passed, not just
  // reached.
  const Case cases[] = {{false, true, true, 120, 90, false, kWhite},
                        {true, false, true, 120, 90, false, kWhite},
                        {true, true, false, 120, 90, true, kWhite},
                        {true, true, true, 120, 90, true, kRed},
                        {true, true, true, 90, 90, true, kWhite}};
  for (const Case& c : cases) {
    StatusInput p;
    p.showPitchCount = c.option;
    p.pitcherPresent = c.present;
    p.displayEstimates = c.estimates;
    p.pitches = c.pitches;
    p.estimate = c.estimate;
    const StatusLabels l = PaintStatusLabels(p);
    EXPECT_EQ(l.pitchCountShown, c.shown) << c.pitches << " " << c.estimates;
    EXPECT_EQ(l.pitchCountBack, c.back) << c.pitches << " " << c.estimates;
    // The text is checked for a shown label alone; what a hidden one holds is left open, though
    // its back colour must still be white.
    if (c.shown) {
      EXPECT_EQ(l.pitchCount, " " + std::to_string(c.pitches) + " ");
    }
  }
}

TEST(StatusLabels, InfieldTurnLightPauseAndBall) {
  struct Alignment {
    const char* infield;
    bool full;
    const char *button, *extra;
    unsigned colour;
  };
  // An empty word reads as NORMAL. Off the full screen both texts carry the long "Infield: "
  // prefix; on it the prefix shrinks to "IF: ", and the button drops even that for CORNERS while
  // the extra label keeps it. Red marks an alignment other than normal, whatever the screen.
  const Alignment alignments[] = {{"", false, "Infield: NORMAL", "Infield: NORMAL", kBlack},
                                  {"IN", false, "Infield: IN", "Infield: IN", kRed},
                                  {"NORMAL", true, "IF: NORMAL", "IF: NORMAL", kBlack},
                                  {"CORNERS", true, "CORNERS", "IF: CORNERS", kRed}};
  for (const Alignment& a : alignments) {
    StatusInput in;
    in.infield = engine::InfieldAlignOfWord(a.infield);
    in.fullScreen = a.full;
    const StatusLabels s = PaintStatusLabels(in);
    EXPECT_EQ(s.infield, a.button);
    EXPECT_EQ(s.extraInfield, a.extra);
    EXPECT_EQ(s.extraInfieldColour, a.colour);
  }

  struct Turn {
    int local, deciding;
    bool buttonOn, shown;
    unsigned colour;
  };
  // Local side 0 means no head-to-head game: no light, and the colour stays black. Otherwise green
  // takes both a local side equal to the deciding side and an enabled first button; the second and
  // last rows differ from each other in the button's effect, since both have the sides equal.
  const Turn turns[] = {{0, 1, true, false, kBlack}, {1, 1, true, true, kGreen}, {1, 2, true, true, kRed},
                        {2, 2, false, true, kRed}};
  for (const Turn& t : turns) {
    StatusInput in;
    in.localSide = t.local;
    in.decidingSide = t.deciding;
    in.firstPlayButtonEnabled = t.buttonOn;
    const StatusLabels s = PaintStatusLabels(in);
    EXPECT_EQ(s.controlShown, t.shown) << t.local << t.deciding;
    EXPECT_EQ(s.controlColour, t.colour) << t.local << t.deciding;
  }

  // The pause item has three answers, not two. Two computer sides alone give Unchanged, which a
  // caller must not treat as Hidden; viewing the plays on top of that makes it Visible and wide.
  // The flags build up on the same input, so the order of these steps matters.
  StatusInput in;
  EXPECT_EQ(PaintStatusLabels(in).pause, Shown::Hidden) << "a person's side hides the spectator's pause";
  in.bothComputer = true;
  EXPECT_EQ(PaintStatusLabels(in).pause, Shown::Unchanged);
  in.viewPlays = true;
  EXPECT_EQ(PaintStatusLabels(in).pause, Shown::Visible);
  EXPECT_TRUE(PaintStatusLabels(in).pauseWide);

  // The label runs from 1000 to 2000 across and from 2000 to 2300 down. A right-hander's ball sits
  // at its left edge, 1000; a left-hander's ends at its right edge, 1000 + 1000 - 100 = 1900. With
  // fielder names shown both move inward, to 1300 and 1700, which is 300 one way and 200 the
  // other. The top is the label's bottom less 15, 2300 - 15 = 2285, in all four rows.
  in.pitcherLabel = {1000, 2000, 1000, 300};
  in.ballWidth = 100;
  struct Ball {
    const char* throws;
    bool names;
    double left;
  };
  const Ball balls[] = {{"R", false, 1000}, {"L", false, 1900}, {"R", true, 1300}, {"L", true, 1700}};
  for (const Ball& b : balls) {
    in.pitcherThrows = b.throws;
    in.fielderNamesShown = b.names;
    const StatusLabels s = PaintStatusLabels(in);
    EXPECT_DOUBLE_EQ(s.ballLeft, b.left) << b.throws << b.names;
    EXPECT_DOUBLE_EQ(s.ballTop, 2285);
  }
}

// Builds a home-side pitcher whose text parts are fixed, so the lines expected below differ
// through state, count and estimate. The default estimate of 52 is chosen off a multiple of 5 to
// make the rounding visible.
BullpenPitcher Warming(int player, int state, int count, int estimate = 52) {
  BullpenPitcher p;
  p.side = 2;
  p.player = player;
  p.abbreviation = "DET";
  p.throws = "L";
  p.shortName = "R. Vance";
  p.warmState = state;
  p.warmCount = count;
  p.estimate = estimate;
  return p;
}

// The estimate is rounded to the nearest 5: 52 gives 50 and 53 gives 55. In these rows it appears
// at a warm count of 0 and not at counts 2, 7 or 9. A ready pitcher has one exclamation mark at
// count 7 and three at 9.
TEST(Bullpen, LinesMarksAndEstimates) {
  EXPECT_EQ(BullpenLineText(Warming(3, 1, 2), false), "DET L R. Vance    Warming");
  EXPECT_EQ(BullpenLineText(Warming(3, 2, 9), false), "DET L R. Vance    Ready!!!");
  EXPECT_EQ(BullpenLineText(Warming(3, 2, 7), false), "DET L R. Vance    Ready!");
  BullpenPitcher shortClub = Warming(3, 1, 2);
  shortClub.abbreviation = "NY ";
  EXPECT_EQ(BullpenLineText(shortClub, false), "NY  L R. Vance    Warming") << "the club's field keeps its blank";
  EXPECT_EQ(BullpenLineText(Warming(3, 1, 0), true), "DET L R. Vance   (50) Warming");
  BullpenPitcher derived = Warming(3, 1, 0, 53);
  derived.estimateComputed = true;
  // "DET L R. Vance   (55-s" is exactly 22 characters, so the closing bracket is lost. The cut
  // comes before the state word is added, which is why " Warming" still follows whole.
  EXPECT_EQ(BullpenLineText(derived, true), "DET L R. Vance   (55-s Warming") << "cut at 22 characters";
  EXPECT_EQ(BullpenLineText(Warming(3, 1, 0, 0), false), "DET L R. Vance   (0) Warming");
  // Nearest 5 has to hold below zero too: -8 / 5 + 0.5 is -1.1, which goes down to -2 and gives
  // -10; dropping the fraction would give -1 and so -5.
  EXPECT_EQ(BullpenLineText(Warming(3, 1, 0, -8), false), "DET L R. Vance   (-10) Warming") << "rounded down, not toward 0";
}

TEST(Bullpen, PanelShowsOneToFourPitchersWhoMayComeIn) {
  // Player 4 has warm state 0 and must fall out of the list. Player 5 is moved to the other side,
  // so the lines have to carry their own side along with the player number, in the order of the
  // pen.
  std::vector<BullpenPitcher> pen = {Warming(3, 1, 1), Warming(4, 0, 0), Warming(5, 2, 4)};
  pen[2].side = 1;
  BullpenPanel panel = PaintBullpen(pen, true, false, false);
  ASSERT_EQ(panel.lines.size(), 2u);
  EXPECT_TRUE(panel.shown);
  EXPECT_EQ(panel.lines[1].side, 1);
  EXPECT_EQ(panel.lines[1].player, 5);

  EXPECT_TRUE(PaintBullpen(pen, false, false, false).lines.empty()) << "rule off";
  EXPECT_FALSE(PaintBullpen(pen, false, false, false).shown);
  panel = PaintBullpen(pen, true, true, false);
  EXPECT_EQ(panel.lines.size(), 2u) << "a closed panel's list is still built";
  EXPECT_FALSE(panel.shown);

  // Player 4 was already left out for not warming, so barring player 3 leaves player 5 alone.
  pen[0].cannotWarm = true;
  EXPECT_EQ(PaintBullpen(pen, true, false, false).lines.size(), 1u);
  // Five warming pitchers hide the panel altogether instead of showing the first four; taking one
  // away brings it back.
  std::vector<BullpenPitcher> five;
  for (int p = 1; p <= 5; ++p) five.push_back(Warming(p, 1, 1));
  EXPECT_FALSE(PaintBullpen(five, true, false, false).shown);
  five.pop_back();
  EXPECT_TRUE(PaintBullpen(five, true, false, false).shown);
}

// A play counts when both the player number and the side match; the name in the text is not
// enough. From the text the name is taken off, the rest gets a capital, anything from the comma on
// is dropped and the inning is added: "Gehrke grounds to short, 1 out" in inning 2 becomes "
// Grounds to short 2nd". Foul balls give no line.
TEST(BatterDay, OneLinePerPlateAppearanceOfHis) {
  const std::vector<DayPlay> log = {
      {1, 7, 1, "Gehrke singles to left"},
      {2, 7, 1, "Gehrke hits a foul ball"},
      {2, 7, 1, "Gehrke grounds to short, 1 out"},
      {3, 8, 1, "Gehrke walks"},     // another batter of the same name
      {4, 7, 2, "Gehrke walks"},     // the other side's
      {12, 7, 1, "Gehrke doubles"},
      {21, 7, 1, "Gehrke homers"}};
  // The name is passed with trailing blanks, which must be trimmed before it can be matched
  // against the play texts.
  const DayList day = BatterDayList(log, 7, 1, "Gehrke   ");
  EXPECT_TRUE(day.batted);
  const std::vector<std::string> expected = {" Singles to left 1st", " Grounds to short 2nd", " Doubles 12th", " Homers 21th"};
  EXPECT_EQ(day.lines, expected);

  const DayList none = BatterDayList(log, 9, 1, "Kline");
  EXPECT_FALSE(none.batted);
  EXPECT_TRUE(none.lines.empty());
  const DayList fouls = BatterDayList({{1, 7, 1, "Gehrke hits a foul ball"}}, 7, 1, "Gehrke");
  EXPECT_TRUE(fouls.batted) << "a foul counts as batting today";
  EXPECT_TRUE(fouls.lines.empty());

  // More plays than the list has room for: it stops at kDayLines instead of growing.
  std::vector<DayPlay> many(30, DayPlay{5, 7, 1, "Gehrke walks"});
  EXPECT_EQ(BatterDayList(many, 7, 1, "Gehrke").lines.size(), static_cast<std::size_t>(kDayLines));
}

// Position n gets its label at 1000n across and 500n down, so an expected value can be traced to
// the label it came from. The shift moves the horizontal values alone; the vertical ones stay put.
FieldMarkers Placed(double shift) {
  FieldMarkers m;
  for (int i = 0; i < 9; ++i) {
    // The label's border 400 wide, the box it moves in 140 wider.
    m.fielder[static_cast<std::size_t>(i)] = {1000.0 * (i + 1) + shift, 500.0 * (i + 1), 400, 300};
    m.fielderBox[static_cast<std::size_t>(i)] = {1000.0 * (i + 1) + shift, 500.0 * (i + 1), 540, 300};
  }
  for (int b = 0; b < 3; ++b) m.runner[static_cast<std::size_t>(b)] = {2000.0 + 300 * b + shift, 3000.0 + 100 * b, 600, 300};
  m.batterBox[0] = {5000 + shift, 6000, 375, 300};
  return m;
}

TEST(AnimationSpots, FirstCaptureKeptFieldersFollow) {
  // The points are shared by the whole program and the first capture is treated differently from
  // later ones, so they must be cleared before the first call or an earlier capture would count as
  // the first.
  platform::ResetAllState();
  ReferencePoints& r = AnimationPoints();
  CaptureLabelPoints(r, Placed(0));
  // The batter's spot lies 200 left of his box, 5000 - 200. The runner on first stands 100 right
  // of his label and 100 above it, from 2000 and 3000 to 2100 and 2900.
  EXPECT_EQ(r.runnerX[4], 4800);
  EXPECT_EQ(r.runnerY[4], 990);
  EXPECT_EQ(r.runnerX[1], 2100);
  EXPECT_EQ(r.runnerY[1], 2900) << "first base's runner stands higher than his label";
  EXPECT_EQ(r.savedRunnerX, r.runnerX);
  // Position 7's point is its label's left less 800. For position 9 the widths tell the sources
  // apart: 9000 + 540 + 700 takes the box's 540, where the border's 400 would give 10100.
  EXPECT_EQ(r.fielderX[70], 7000 - 800);
  EXPECT_EQ(r.fielderY[90], 4500 + 800);
  EXPECT_EQ(r.fielderX[90], 9000 + 540 + 700) << "the right-field line from the label box's width";
  EXPECT_EQ(r.fielderY[64], (8000 + 2000) / 2) << "second base's Top from two Left values";
  // Halfway between the labels of positions 3 and 4, at 3000 and 4000.
  EXPECT_EQ(r.fielderX[43], 3500);
  EXPECT_EQ(r.fielderX[30], 1980);
  EXPECT_EQ(r.fielderX[50], 2620);

  // This is a copy, not a reference, so it still holds the first capture's values after the second
  // call has written to the shared points.
  const auto runners = r.runnerX;
  CaptureLabelPoints(r, Placed(333));
  EXPECT_EQ(r.runnerX, runners) << "later runner spots come from the animation's own capture";
  EXPECT_EQ(r.fielderX[1], 1333);
  // Clearing again checks that these points take part in the general reset, and leaves no capture
  // behind for a test that runs later.
  platform::ResetAllState();
  EXPECT_EQ(AnimationPoints().fielderX[1], 0);
}

// Park positions are percentages of the picture, added to its left and top. The picture starts at
// 1000 and is 10000 by 8000, so a fence x of 10 is 1000 + 1000 = 2000 and a fence bottom of 30 is
// 2400. The fence heights and both stand coordinates then lose 209; the fence's x does not.
TEST(AnimationSpots, FenceAndStands) {
  ReferencePoints r;
  records::ParkRecord park;
  namespace p = records::park;
  for (int k = 1; k <= 5; ++k) {
    park.Set(p::FenceBottomX, k, static_cast<std::uint8_t>(10 * k));
    park.Set(p::FenceBottomY, k, static_cast<std::uint8_t>(30));
    park.Set(p::FenceTopY, k, static_cast<std::uint8_t>(20));
  }
  // Left field, right field, first base, third base, backstop.
  const std::uint8_t stands[10] = {5, 40, 95, 40, 80, 70, 20, 70, 50, 95};
  // The record counts from 1 and the array from 0. Values go in pairs, x then y, so entries 5 and
  // 6 are the first-base stand: 80 gives 9000 across and 70 gives 5600 down, before the 209 is
  // taken off.
  for (int k = 1; k <= 10; ++k) park.Set(p::GrandstandPositions, k, stands[k - 1]);
  const Rect img{1000, 0, 10000, 8000};
  PlaceFenceAndStandPoints(r, park, img);
  EXPECT_EQ(r.fenceX[70], 2000);
  EXPECT_EQ(r.fenceX[90], 6000);
  EXPECT_EQ(r.fenceBottomY[8], 2400 - 209);
  EXPECT_EQ(r.fenceTopY[89], 1600 - 209);
  EXPECT_EQ(r.standX[1], 9000 - 209);
  EXPECT_EQ(r.standY[1], 5600 - 209);
  // Point 2 takes the backstop's pair, the last in the array: 50 percent across is 6000.
  EXPECT_EQ(r.standX[2], 6000 - 209);
  EXPECT_EQ(r.standX[3], 3000 - 209);
  EXPECT_EQ(r.standX[7], 1500 - 209);
  EXPECT_EQ(r.standY[9], 3200 - 209);

  // A first-base stand above the right-field fence moves into foul ground by first.
  park.Set(p::GrandstandPositions, 6, static_cast<std::uint8_t>(10));
  // The runner's spot on first has to be known before the points are placed, as the moved stand is
  // measured from it: 7000 + 1500 = 8500 across and his own 5000 down, with no 209 taken off. The
  // stand's new height of 10 percent, 800, is above the fence top at 1600.
  r.runnerX[1] = 7000;
  r.runnerY[1] = 5000;
  PlaceFenceAndStandPoints(r, park, img);
  EXPECT_EQ(r.standX[1], 8500);
  EXPECT_EQ(r.standY[1], 5000);
}

TEST(TeamPictures, BesideTheLineScoreOrOutOfTheCornersWay) {
  TeamPictureInput in;
  // The fraction in the height is deliberate: the square pictures are cut to 900, while a picture
  // under the board is placed from the full height, 100 + 900.6 + 10 = 1010.6.
  in.scoreboard = {4000, 100, 5000, 900.6};
  in.parkWidth = 14000;
  in.batterPhoto = {0, 50, 1200, 1800};
  in.pitcherPhoto = {12800, 50, 1200, 1800};
  struct Case {
    const char* name;
    bool full;
    int batterBox, pitcherBox, battingSide;
    bool photo;
    double left1, top1, left2, top2;
  };
  // Beside the board the lefts are 4000 - 900 = 3100 and 4000 + 5000 = 9000. When a corner box is
  // in the way, both pictures go under the board, at 4000 and 9000 - 900 = 8100, unless the other
  // box already sits there. Then just the picture on the corner's side moves, next to the photo at
  // 1200 + 20 = 1220, or to 1 when no photo is shown.
  const Case cases[] = {
      {"three-quarter", false, 2, 2, 1, true, 3100, 0, 9000, 0},
      {"full, no boxes", true, 0, 0, 1, false, 3100, 100, 9000, 100},
      {"visitor bats, corner box, pitcher's under the board", true, 2, 1, 1, true, 1220, 50, 9000, 100},
      {"visitor bats, corner box, no photo", true, 2, 1, 1, false, 1, 50, 9000, 100},
      {"home bats, corner box, pitcher's under the board", true, 2, 1, 2, true, 3100, 100, 14000 - 900 - 1 - 1200 + 20, 50},
      {"visitor's corner box alone: both under the board", true, 2, 0, 1, true, 4000, 1010.6, 8100, 1010.6},
      {"home fields with its box in the corner", true, 0, 2, 1, true, 4000, 1010.6, 8100, 1010.6},
  };
  for (const Case& c : cases) {
    in.fullScreen = c.full;
    in.batterBox = c.batterBox;
    in.pitcherBox = c.pitcherBox;
    in.battingSide = c.battingSide;
    in.batterPhotoShown = in.pitcherPhotoShown = c.photo;
    const auto at = PlaceTeamPictures(in);
    EXPECT_DOUBLE_EQ(at[0].left, c.left1) << c.name;
    EXPECT_DOUBLE_EQ(at[0].top, c.top1) << c.name;
    EXPECT_DOUBLE_EQ(at[1].left, c.left2) << c.name;
    EXPECT_DOUBLE_EQ(at[1].top, c.top2) << c.name;
    EXPECT_EQ(at[0].width, 900) << c.name;
    EXPECT_EQ(at[1].height, 900) << c.name;
  }
}

TEST(MainPhotos, SizedFromTheParkAndPlacedAtTheSidesCorner) {
  // A park 10200 twips wide: the medium photo is 750 x 1125.
  struct Case {
    const char* name;
    int parkAdjust, size, side;
    bool full;
    int statBox;
    bool lineup, box;
    double left, top, width;
  };
  // Park adjustment 2 and size 2 are the neutral values. The two factors multiply: adjustment 0
  // with size 3 gives 750 x 0.4 x 1.2 = 360. Boxes push the photo down on the full screen alone,
  // to 20 below their bottom: 5020 for the lineup, 1820 for a stat box. The stat box counts only
  // with setting 2, and the lineup is considered first.
  const Case cases[] = {
      {"medium, visitors: the park's left edge", 2, 2, 1, false, 0, false, false, 500, 1, 750},
      {"home: flush with the right edge less one", 2, 2, 2, false, 0, false, false, 500 + 10200 - 750 - 1, 1, 750},
      {"extra large", 2, 4, 1, false, 0, false, false, 500, 1, 750 * 1.4},
      {"extra small", 2, 0, 1, false, 0, false, false, 500, 1, 750 * 0.6},
      {"much smaller park, large", 0, 3, 1, false, 0, false, false, 500, 1, 750 * 0.4 * 1.2},
      {"much larger park", 4, 2, 1, false, 0, false, false, 500, 1, 750 * 1.6},
      {"three-quarter: no box moves it", 2, 2, 1, false, 2, true, true, 500, 1, 750},
      {"full: under the lineup box", 2, 2, 1, true, 3, true, true, 500, 2000 + 3000 + 20, 750},
      {"full: under the stat box in the corner", 2, 2, 1, true, 2, false, true, 500, 1800 + 20, 750},
      {"full: the lineup box wins over the corner box", 2, 2, 2, true, 2, true, true, 500 + 10200 - 750 - 1,
       2000 + 3000 + 20, 750},
      {"full: a box elsewhere, no lineup", 2, 2, 1, true, 3, false, true, 500, 1, 750},
  };
  for (const Case& c : cases) {
    MainPhotoInput in;
    in.parkLeft = 500;
    in.parkWidth = 10200;
    in.parkAdjust = c.parkAdjust;
    in.size = c.size;
    in.side = c.side;
    in.fullScreen = c.full;
    in.statBox = c.statBox;
    in.lineupShown = c.lineup;
    in.lineup = {0, 2000, 4000, 3000};
    in.statBoxShown = c.box;
    in.statBoxAt = {0, 0, 6000, 1800};
    const Rect at = PlaceMainPhoto(in);
    EXPECT_NEAR(at.width, c.width, 1e-9) << c.name;
    EXPECT_NEAR(at.height, 1.5 * c.width, 1e-9) << c.name;
    // For the home side the left edge follows from the width, so that the photo ends one short of
    // the park's right edge at 10700; at medium size that is 9949.
    EXPECT_NEAR(at.left, c.side == 2 ? 500 + 10200 - c.width - 1 : c.left, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(at.top, c.top) << c.name;
  }
}

TEST(StatBoxes, PlacedWhereThePreferencesPutThem) {
  StatBoxInput in;
  in.windowWidth = 19200;
  in.windowHeight = 10800;
  in.scoreboard = {7000, 0, 5000, 1200};
  in.parkHeight = 9000;
  // Arranging changes the boxes in place, so each case needs a fresh set. The odd starting
  // positions, different for the two sides, show at once when a box was not moved or the sides
  // were swapped.
  const auto start = [] {
    std::array<StatBox, 3> b{};
    b[1] = {{111, 222, 4000, 1500}, true};
    b[2] = {{333, 444, 4000, 1500}, true};
    return b;
  };
  struct Case {
    int pitcherBox, batterBox, fieldingSide, playCallSide;
    double windowHeight;
    Rect pitcher, batter;  // left, top (sizes stay)
    bool pitcherShown, batterShown;
  };
  // Setting 1 centres a box under the board, 7000 + (5000 - 4000) / 2 = 7500, and a second one
  // goes 30 below the first, 1220 + 1500 + 30 = 2750. Setting 2 is a top corner picked by side,
  // not by role: home on the right at 19200 - 4000 - 10 = 15190, visitors at 10. Setting 3 is
  // lower down, 10800 - 1500 - 20 = 9280, unless the play-call side needs that room. A window just
  // under 10800 high raises the last pair by 100.
  const Case cases[] = {
      {0, 0, 2, 0, 10800, {333, 444}, {111, 222}, false, false},
      {1, 0, 2, 0, 10800, {7500, 1220}, {111, 222}, true, true},            // the batter's box kept
      {1, 1, 2, 0, 10800, {7500, 1220}, {7500, 2750}, true, true},
      {2, 2, 2, 0, 10800, {15190, 10}, {10, 10}, true, true},
      {2, 2, 1, 0, 10800, {10, 10}, {15190, 10}, true, true},
      {2, 3, 2, 0, 10800, {15190, 10}, {10, 9280}, true, true},
      {3, 2, 2, 0, 10800, {10, 9280}, {10, 10}, true, true},
      {3, 3, 2, 1, 10800, {15190, 5900}, {15190, 7440}, true, true},
      {3, 3, 2, 1, 10799, {15190, 5800}, {15190, 7340}, true, true},
  };
  for (const Case& c : cases) {
    in.pitcherBox = c.pitcherBox;
    in.batterBox = c.batterBox;
    in.fieldingSide = c.fieldingSide;
    in.battingSide = 3 - c.fieldingSide;
    in.playCallSide = c.playCallSide;
    in.windowHeight = c.windowHeight;
    auto boxes = start();
    ArrangeGamePanels(in, boxes);
    // The boxes are indexed by side, 1 or 2, so the pitcher's is found through the fielding side
    // and the batter's is the other, 3 less that side.
    const StatBox& p = boxes[static_cast<std::size_t>(c.fieldingSide)];
    const StatBox& b = boxes[static_cast<std::size_t>(3 - c.fieldingSide)];
    const std::string name = std::to_string(c.pitcherBox) + std::to_string(c.batterBox) + " fielding " +
                             std::to_string(c.fieldingSide) + " height " + std::to_string(c.windowHeight);
    EXPECT_EQ(p.at.left, c.pitcher.left) << name;
    EXPECT_EQ(p.at.top, c.pitcher.top) << name;
    EXPECT_EQ(b.at.left, c.batter.left) << name;
    EXPECT_EQ(b.at.top, c.batter.top) << name;
    EXPECT_EQ(p.visible, c.pitcherShown) << name;
    EXPECT_EQ(b.visible, c.batterShown) << name;
    EXPECT_EQ(p.at.width, 4000) << name;
  }
  // The input still holds the last case's settings, which would move both boxes, so an unmoved box
  // is due to the zoom.
  in.zooming = true;
  auto boxes = start();
  ArrangeGamePanels(in, boxes);
  EXPECT_EQ(boxes[1].at.left, 111) << "nothing moves during a zoom";
}

TEST(FielderLabels, TextsByTheChosenParts) {
  // The percentage comes from these counts: (390 + 10) / (390 + 10 + 10) = 0.9756, shown as .976.
  // The two arm ratings differ so that a label shows which one it used.
  const auto base = [](int position) {
    FielderLabelInput in;
    in.position = position;
    in.positionName = position == 1 ? "P " : position == 2 ? "C " : "CF";
    in.shortName = "Flagstead, Ira  ";
    in.lastName = "Flagstead   ";
    in.throws = "R";
    in.hold = 3;
    in.catcherArm = 6;
    in.outfieldArm = 7;
    in.uniform = 12;
    in.putouts = 390;
    in.assists = 10;
    in.errors = 10;
    in.range = 9;
    return in;
  };
  struct Case {
    const char* name;
    int position;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // row edits its own fresh input.
    void (*set)(FielderLabelInput&);
    const char *text, *tip;
  };
  // The name is cut at 12 characters in the label, while the tip keeps it whole and always ends in
  // the range here. A pitcher's hold gives way to steal percentages. An injury lowers the range to
  // 9 x 0.75 = 6.75, shown as 6 in both label and tip. Hiding real statistics takes range and
  // uniform off the label but leaves the range in the tip.
  const Case cases[] = {
      {"name alone, cut at 12", 8, [](FielderLabelInput&) {}, "Flagstead, I", "Flagstead, Ira 9"},
      {"a name ending in a comma gives the last name", 8, [](FielderLabelInput& i) { i.shortName = "Flagstead,"; },
       "Flagstead", "Flagstead, 9"},
      {"position, range, pct, arm", 8,
       [](FielderLabelInput& i) { i.shortName = "Flagstead"; i.showPosition = i.showRange = i.showPct = i.showArm = true; },
       "CF Flagstead  9 .976 a7", "Flagstead 9"},
      {"catcher's arm", 2, [](FielderLabelInput& i) { i.shortName = "Hofmann"; i.showArm = true; }, "Hofmann  a6",
       "Hofmann 9"},
      {"pitcher: hand and hold", 1, [](FielderLabelInput& i) { i.shortName = "Wiltse"; }, "(R) Wiltse H3", "Wiltse 9"},
      {"pitcher with steal percentages shown", 1,
       [](FielderLabelInput& i) { i.shortName = "Wiltse"; i.showStealPercent = true; i.showRange = true; },
       "(R) Wiltse 9", "Wiltse 9"},
      {"hurt and numbered", 7,
       [](FielderLabelInput& i) { i.shortName = "Tobin"; i.hurt = true; i.showRange = true; i.showUniform = true; },
       "12 Tobin  6 Inj", "Tobin 6 Playing at reduce effectiveness! "},
      {"real statistics hidden", 8,
       [](FielderLabelInput& i) { i.shortName = "Tobin"; i.hideReal = true; i.showRange = true; i.showUniform = true; },
       "Tobin", "Tobin 9"},
      {"nothing chosen: the position's number", 6, [](FielderLabelInput& i) { i.showName = false; }, "6",
       "Flagstead, Ira 9"},
  };
  for (const Case& c : cases) {
    FielderLabelInput in = base(c.position);
    c.set(in);
    const FielderLabelText t = PaintFielderLabel(in);
    EXPECT_EQ(t.text, c.text) << c.name;
    EXPECT_EQ(t.toolTip, c.tip) << c.name;
  }
  // The changes add up on one input: first the uniform number, then the range in its place, and
  // last style 0, which gives the cut name with the injury mark still set from the step before.
  // The narrow text rounds 6.75 up to 7, unlike the full label's 6.
  FielderLabelInput narrow = base(8);
  EXPECT_EQ(PaintFielderLabel(narrow).narrow, "12");
  narrow.narrowUniform = false;
  narrow.hurt = true;
  EXPECT_EQ(PaintFielderLabel(narrow).narrow, "7") << "9 x 0.75 rounded";
  narrow.style = 0;
  EXPECT_EQ(PaintFielderLabel(narrow).narrow, " Flagstead, I  Inj");
}

TEST(DisplayMenus, ZoomItemsAndPitchByPitch) {
  // Padded names are trimmed before they are joined, so the blanks after "Boston" and "John" do
  // not reach the caption.
  EXPECT_EQ(ZoomBatterCaption("Boston   ", 3, "John ", "Smith  ", false), "At Bat: Boston 3 - John Smith");
  EXPECT_EQ(ZoomBatterCaption("Boston", 4, "", "", true), "At Bat: Boston 4 - " + std::string(99, '-'));
  // Items for innings already begun before the current one are off: in the 4th, item 3 is off and
  // 4 to 9 are on. In the 11th that rule would turn off item 9 too, but it also serves as the end
  // of the game and stays.
  MenuState m = PaintMenuState(4, false, false, false, false);
  EXPECT_FALSE(m.zoomInningEnabled[3]);
  EXPECT_TRUE(m.zoomInningEnabled[4]);
  EXPECT_TRUE(m.zoomInningEnabled[9]);
  EXPECT_FALSE(m.lineupDisplayEnabled);
  m = PaintMenuState(11, true, false, false, false);
  EXPECT_FALSE(m.zoomInningEnabled[8]);
  EXPECT_TRUE(m.zoomInningEnabled[9]) << "end of game stays";
  EXPECT_TRUE(m.lineupDisplayEnabled);
  // In the 1st inning the inning rule alone would leave the nine items on, so it is the flags that
  // turn them off here.
  m = PaintMenuState(1, false, true, true, false);
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(m.zoomInningEnabled[static_cast<std::size_t>(i)]) << i;
  EXPECT_FALSE(m.pitchByPitchEnabled) << "head to head, at bat by at bat";
  EXPECT_TRUE(PaintMenuState(1, false, true, true, true).pitchByPitchEnabled);
}

}  // namespace
}  // namespace halvar::game
