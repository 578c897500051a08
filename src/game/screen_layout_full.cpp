// The full screen: the park picture fills the window and the play-call box,
// the play-by-play box, the scoreboard, the panels and the lineups float over it.
#include "game/screen_layout.h"

#include <algorithm>

#include "platform/basic.h"

namespace halvar::game {
namespace {

using platform::Int;
using platform::RoundHalfEven;

// Divided by 6 this gives the height of one line at the reference window; PlaceBoxAndPlayByPlay
// multiplies that by the line count and by the window's height.
constexpr double kPbpSixLinesHeight = 3110;
// The strip of the park picture, as a share of its width, in which PlaceScoreboard centres the
// scoreboard.
constexpr double kScoreboardAreaShare = 4511.0 / 12000.0;
// A scoreboard this near the picture's top sits on the top edge.
constexpr double kScoreboardTopSnapPercent = 3;
// A floor for the line count, which the two preferences can otherwise push below zero: box size 0
// with park adjust 0 gives -4 + 5 - 4 + 2 = -1.
constexpr int kFewestPbpLines = 4;
constexpr double kSmallestNameFont = 9;

// The two full-screen arrangements of the play-call box differ in these.
struct BoxShape {
  // A share of FullScreenScale::baseWidth times boxScale. The button width factors below are
  // shares of the box width that results, not of the window.
  double boxWidthFactor;
  // Twips of button height for each point of the button font, before the window's height ratio is
  // applied.
  double buttonHeightFactor;
  double buttonWidthFactor;
  double smallWidthFactor;
  double smallHeightFactor;  // of the play-button height
  // Room added under the last play button. It has to exceed noThrowMargin, or the no-throw box
  // would rise into the buttons: tall leaves 1.35 - 1.1 = 0.25 of its height between them, wide
  // 0.1.
  double boxBottomMargin;    // of the no-throw box's height
  // How far the no-throw box's top lies above the play-call box's bottom, in its own heights.
  // Above 1 it stays clear of the bottom edge.
  double noThrowMargin;
  // Play-by-play width as a share of the play-call box's. Wide gives 0.93 / 1.4 = 0.664 of the
  // scaled base width, close to tall's 0.66, so the text box hardly changes between the two
  // shapes.
  double pbpWidthFactor;
};
// The tall shares must fit into 1 across the box: gap 0.01, button 0.42, gap 0.01, button 0.42,
// three gaps 0.03 and small button 0.1 make 0.99.
constexpr BoxShape kTall{0.66, 34, 0.42, 0.1, 0.8, 1.35, 1.1, 1.0};
constexpr BoxShape kWide{0.62 * 1.5, 32, 0.73 / 4, 0.07, 1.0, 1.25, 1.15, 1 / 1.4};

void PlacePlayButtons(ScreenControls& c, const FullScreenScale& s, const BoxShape& shape, bool tall) {
  Control& box = c.playCallPicture;
  box.SetWidth(s.baseWidth * s.boxScale * shape.boxWidthFactor);
  const double w = box.at.width;
  const double gap = w * 0.01;
  auto& b = c.command2;
  for (Control& each : b) {
    // Takes the font size before it is clamped; a negative one is caught by SetHeight, which gives
    // a height of 0.
    each.SetHeight(s.buttonFontSize * shape.buttonHeightFactor * s.heightRatio);
    each.SetWidth(shape.buttonWidthFactor * w);
  }
  b[0].MoveTo(gap, gap);
  // Each button takes its place from the one before it, so both loops must run upwards, and b[4],
  // which starts the second group, must be placed before the loop over 5 to 7.
  if (tall) {
    // Two columns of four.
    for (int i = 1; i < 4; ++i) b[i].MoveTo(b[0].at.left, b[i - 1].at.top + b[i].at.height + gap);
    b[4].MoveTo(b[0].at.Right() + gap, b[0].at.top);
    for (int i = 5; i < 8; ++i) b[i].MoveTo(b[4].at.left, b[i - 1].at.top + b[i].at.height + gap);
  } else {
    // Two rows of four.
    b[4].MoveTo(gap, b[0].at.Bottom() + gap);
    for (int i = 1; i < 4; ++i) b[i].MoveTo(b[i - 1].at.Right() + gap, b[0].at.top);
    for (int i = 5; i < 8; ++i) b[i].MoveTo(b[i - 1].at.Right() + gap, b[4].at.top);
  }
}

// Needs the play buttons already sized and placed: it reads their height and the right edge of
// b[4] (tall) or b[3] (wide).
void PlaceSmallButtons(ScreenControls& c, const BoxShape& shape, bool tall) {
  const double w = c.playCallPicture.at.width;
  const double gap = w * 0.01;
  auto& b = c.command2;
  Control* small[] = {&c.quickPitchHitCommand, &c.replayCommand, &c.boxCommand, &c.videoReplayCommand,
                      &c.cpuCommand};
  if (!tall) {
    c.cpuCommand.caption = "C";
    c.cpuCommand.toolTip = " Computer Play Call ";
  }
  c.quickPitchHitCommand.SetWidth(shape.smallWidthFactor * w);
  // In the tall shape five small buttons stand beside four play buttons, hence the lower height.
  // With play buttons of 272 this is 217.6, and five of them with four 20-twip gaps take 1168,
  // against about 1191 for the play-button column.
  const double smallHeight = shape.smallHeightFactor * b[0].at.height;
  for (Control* each : small) {
    each->SetWidth(c.quickPitchHitCommand.at.width);
    each->SetHeight(smallHeight);
  }
  if (tall) {
    // One column beside the second column of play buttons, 20 twips apart.
    const double left = b[4].at.Right() + 3 * gap;
    for (Control* each : small) each->at.left = left;
    c.boxCommand.at.top = b[4].at.top;
    c.replayCommand.at.top = c.boxCommand.at.top + smallHeight + 20;
    c.videoReplayCommand.at.top = c.replayCommand.at.top + smallHeight + 20;
    c.quickPitchHitCommand.at.top = c.videoReplayCommand.at.top + smallHeight + 20;
    c.cpuCommand.at.top = c.quickPitchHitCommand.at.top + smallHeight + 20;
  } else {
    // Box, Replay and Video beside the first row; Quick and Cpu, touching, beside the second.
    c.boxCommand.at.left = b[3].at.Right() + 20;
    c.replayCommand.at.left = c.boxCommand.at.Right() + 20;
    c.videoReplayCommand.at.left = c.replayCommand.at.Right() + 20;
    for (Control* each : {&c.boxCommand, &c.replayCommand, &c.videoReplayCommand}) each->at.top = b[0].at.top;
    c.quickPitchHitCommand.at.left = c.boxCommand.at.left;
    c.cpuCommand.at.left = c.quickPitchHitCommand.at.Right();
    c.quickPitchHitCommand.at.top = b[4].at.top;
    c.cpuCommand.at.top = b[4].at.top;
  }
}

// Comes last of the three helpers, since the box height follows from where the buttons ended and
// the small column's right edge is read too. The no-throw box's own height is taken as it stands.
void PlaceBoxBottom(ScreenControls& c, const BoxShape& shape, bool tall) {
  Control& box = c.playCallPicture;
  auto& b = c.command2;
  // The lowest button: the end of the first column when tall, the start of the second row when
  // wide.
  const Control& lastOfColumn = tall ? b[3] : b[4];
  box.SetHeight(lastOfColumn.at.Bottom() + shape.boxBottomMargin * c.noThrowCheck.at.height);
  // The alignment buttons take the places of play buttons 7 and 8.
  c.infieldLabel.SetHeight(b[0].at.height);
  c.infieldLabel.SetWidth(b[0].at.width);
  c.infieldLabel.fontSize = b[0].fontSize;
  c.infieldLabel.MoveTo(b[6].at.left, b[6].at.top);
  c.outfieldLabel.SetHeight(c.infieldLabel.at.height);
  c.outfieldLabel.SetWidth(c.infieldLabel.at.width);
  c.outfieldLabel.MoveTo(b[7].at.left, b[7].at.top);
  Control& extra = c.extraInfieldLabel;
  // Tall lines its right edge up with the small buttons; wide starts it under play button 8.
  const double extraLeft = tall ? c.boxCommand.at.Right() - extra.at.width : b[7].at.left;
  extra.MoveTo(extraLeft, box.at.height - extra.at.height - 20);
  // Put outside the box, where it cannot be seen; this layout has no place for it.
  c.extraOutfieldLabel.MoveTo(-999, -999);
  c.noThrowCheck.MoveTo(b[0].at.left, box.at.height - shape.noThrowMargin * c.noThrowCheck.at.height);
  // Set here because it depends on the box. PlaceBoxAndPlayByPlay and the name line later use this
  // width, so they must come afterwards.
  c.pbpPicture.SetWidth(box.at.width * shape.pbpWidthFactor);
}

}  // namespace

FullScreenScale FullScreenScaleOf(const ScreenLayout& layout) {
  const Rect& window = layout.controls.window;
  const int size = layout.settings.playCallBoxSize;
  const double heightRatio = window.height / kReferenceHeight;
  return FullScreenScale{
      heightRatio,
      window.width / kReferenceWidth,
      1 - 0.1 * (3 - size),
      8 * heightRatio + (size - 3),
      window.width * kPbpReferenceWidth / kReferenceWidth,
  };
}

void ArrangeFullScreenPlayCallBox(ScreenLayout& layout) {
  ScreenControls& c = layout.controls;
  const FullScreenScale s = FullScreenScaleOf(layout);
  c.dateLabel.visible = false;
  c.playCallPicture.borderStyle = 1;
  // In a low window the preference can take the font below zero: at a fifth of the reference
  // height with size 1 it is 1.6 - 2 = -0.4, which becomes 0.
  const double font = std::max(0.0, s.buttonFontSize);
  for (Control& each : c.command2) each.fontSize = font;
  for (Control* each : {&c.quickPitchHitCommand, &c.boxCommand, &c.replayCommand, &c.videoReplayCommand,
                        &c.cpuCommand, &c.infieldLabel, &c.extraInfieldLabel, &c.extraOutfieldLabel,
                        &c.noThrowCheck, &c.pitchByPitchLabel, &c.outfieldLabel}) {
    each->fontSize = font;
  }
  const int type = layout.settings.playCallBoxType;
  // An unknown type still gets the fonts and border above, but sizes and places stay as they were.
  if (type != 0 && type != 1) return;
  const bool tall = type == 0;
  const BoxShape& shape = tall ? kTall : kWide;
  PlacePlayButtons(c, s, shape, tall);
  PlaceSmallButtons(c, shape, tall);
  PlaceBoxBottom(c, shape, tall);
}

namespace {

// Sizes the name line but does not place it; LayOutFullScreen does that once the play-by-play box
// stands. The pitcher notes therefore follow a moved name line on the next run of the layout.
void PlaceNameLine(ScreenLayout& layout, const FullScreenScale& s) {
  ScreenControls& c = layout.controls;
  const double W = c.window.width;
  Control& name = c.batterLabel2011;
  name.fontSize = std::max(kSmallestNameFont, Int(9 * s.heightRatio * s.boxScale + 0.5));
  name.SetHeight(name.fontSize * 29 + 20);
  // The pitcher notes above the name line, where the name line is now.
  Control& batting = c.pitcherBattingLabel;
  batting.visible = false;
  batting.MoveTo(name.at.left, name.at.top - batting.at.height - 20);
  // Pulls the note back so that it ends 40 twips inside the window's right edge.
  if (batting.at.Right() > W - 40) batting.at.left = W - batting.at.width - 40;
  c.newPitcherLabel.visible = false;
  // Uses the batting note's height, not its own, so that both notes share one top.
  c.newPitcherLabel.MoveTo(name.at.left, name.at.top - batting.at.height - 20);
}

// Stacks from the bottom up: the play-call box against the park picture's lower edge, then
// play-by-play on top of it. The box must already have its size, and the park picture its height.
void PlaceBoxAndPlayByPlay(ScreenLayout& layout, const FullScreenScale& s) {
  ScreenControls& c = layout.controls;
  const LayoutSettings& set = layout.settings;
  // The middle settings, 2 and 2, give 5 + 2 = 7 lines, and a step of either one changes that by
  // two.
  const int lines = 2 * (set.playByPlayBoxSize - 2) + 5 + 2 * (layout.park.playByPlayBoxAdjust - 2) + 2;
  layout.playByPlayBoxLineCount = std::max(kFewestPbpLines, lines);
  Control& pbp = c.pbpPicture;
  // Seven lines in the reference window: 3110 / 6 * 7 * 0.55 = 1995.6, cut to 1995.
  pbp.SetHeight(Int(kPbpSixLinesHeight / 6 * layout.playByPlayBoxLineCount / kReferenceHeight * c.window.height * 0.55));
  Control& box = c.playCallPicture;
  const int side = set.playCallBoxSide;
  // Any other side leaves both boxes where they are, though the line count and the play-by-play
  // height are already set.
  if (side != 0 && side != 1) return;
  const double top = RoundHalfEven(c.parkImage.at.height - box.at.height - 100);
  const double left = side == 0 ? RoundHalfEven(c.window.width - box.at.width - 30 * s.widthRatio)
                                 : RoundHalfEven(30 * s.widthRatio);
  // The 20 added to a top worked out with a margin of 100 leaves 80 twips under the box.
  box.MoveTo(left, top + 20);
  const double pbpTop = RoundHalfEven(box.at.top - pbp.at.height - 40);
  // Lines up on the box's outer edge: right edges together on the right side, left edges on the
  // left.
  pbp.MoveTo(side == 0 ? box.at.Right() - pbp.at.width : box.at.left, pbpTop);
}

void PlaceScoreboard(ScreenLayout& layout) {
  ScreenControls& c = layout.controls;
  const Rect& park = c.parkImage.at;
  // Half the room left over in the strip. With a park width of 14400 the strip is 5413.2, so a
  // 4000-wide scoreboard moves in by 706.6; a wider one than the strip gets a negative offset and
  // stays centred.
  const double offset = (kScoreboardAreaShare * park.width - c.scorePicture.at.width) / 2;
  const double left = RoundHalfEven(layout.park.scoreboardLeftPercent / 100 * park.width + offset);
  const double top = layout.park.scoreboardTopPercent <= kScoreboardTopSnapPercent
                         ? 0
                         : RoundHalfEven(layout.park.scoreboardTopPercent / 100 * park.height);
  // Compares whole twips, so a fraction left in the stored place does not cause a move.
  if (Int(c.scorePicture.at.left) != left || Int(c.scorePicture.at.top) != top) c.scorePicture.MoveTo(left, top);
  c.scoreGrid.at.left = 0;
}

// Decides which lineups show and how large they are. Their places are set at the end of
// LayOutFullScreen, when the panels above them are final.
void PlaceLineupBoxes(ScreenLayout& layout) {
  ScreenControls& c = layout.controls;
  LayoutGame& g = layout.game;
  switch (layout.settings.lineupBox) {
    case 0:
      c.teamBox[0].visible = c.teamBox[1].visible = false;
      break;
    case 1:
      // Writes the layout's own copy of the game: with no side at bat yet, the visitors bat and
      // the home side fields. The corner loop in LayOutFullScreen then sees these sides, while the
      // panel code that ran earlier did not.
      if (g.battingSide == 0) {
        g.battingSide = 1;
        g.fieldingSide = 2;
      }
      // The side numbers become array indexes below, so both must be 1 or 2.
      if (IsSideNumber(g.battingSide) && IsSideNumber(g.fieldingSide)) {
        c.teamBox[g.battingSide - 1].visible = true;
        c.teamBox[g.fieldingSide - 1].visible = false;
      }
      break;
    case 2:
      c.teamBox[0].visible = c.teamBox[1].visible = true;
      break;
    case 3:
      for (int i = 0; i < kSides; ++i) c.teamBox[i].visible = g.managerKind[i] == league::ManagerKind::Human;
      break;
    // An unknown setting keeps the visibility as it was; the sizes below are set all the same.
    default:
      break;
  }
  // Font 8 gives 1.2 and font 10 gives 1.3, so the box grows more slowly than its text. At a park
  // height of 10800, font 8 makes a box about 2887 high.
  const double factor = layout.settings.lineupFontSize / 8.0 * 0.4 + 0.8;
  c.teamBox[0].SetHeight(c.parkImage.at.height * 0.45 * 0.495 * factor);
  c.teamBox[0].SetWidth(1.15 * c.teamBox[0].at.height);
  c.teamBox[1].SetHeight(c.teamBox[0].at.height);
  c.teamBox[1].SetWidth(c.teamBox[0].at.width);
}

}  // namespace

// The order of the steps carries the layout: park picture, play-call box, play-by-play box, name
// line, batter image and news line each read the place or size of something set before them.
void LayOutFullScreen(ScreenLayout& layout) {
  if (layout.game.zoomRunning) return;
  ScreenControls& c = layout.controls;
  LayoutGame& g = layout.game;
  const LayoutSettings& set = layout.settings;
  const double W = c.window.width;
  const double H = c.window.height;

  c.parkImage.SetHeight(H);
  c.parkImage.SetWidth(W);
  c.parkImage.MoveTo(0, 0);
  ArrangeFullScreenPlayCallBox(layout);
  const FullScreenScale s = FullScreenScaleOf(layout);
  PlaceNameLine(layout, s);
  PlaceBoxAndPlayByPlay(layout, s);
  PlaceScoreboard(layout);

  const int side = set.playCallBoxSide;
  Control& chance = c.chanceGrid;
  if (side == 0 || side == 1) {
    // The bottom corner away from the play-call box, so that the two do not meet.
    const double left = side == 0 ? c.parkImage.at.left + 10 : c.parkImage.at.width - chance.at.width - 40;
    chance.MoveTo(left, H - chance.at.height - 40);
  }
  // Null when the side is not 1 or 2, as before any game state, so each use tests it first.
  auto panelOf = [&](int sideNumber) -> Control* {
    return IsSideNumber(sideNumber) ? &c.picture1[sideNumber - 1] : nullptr;
  };
  if (set.pitcherStatBox == 0 && panelOf(g.fieldingSide)) panelOf(g.fieldingSide)->visible = false;
  if (set.batterStatBox == 0 && panelOf(g.battingSide)) panelOf(g.battingSide)->visible = false;

  Control& pbp = c.pbpPicture;
  Control& name = c.batterLabel2011;
  name.SetWidth(pbp.at.width);
  // Ends flush with the play-by-play box and sits 10 twips above it.
  name.MoveTo(pbp.at.Right() - name.at.width, pbp.at.top - name.at.height - 10);

  Control& tiny = c.tinyBatterImage;
  tiny.SetWidth(0.6666 * tiny.at.height);
  if (side == 0 || side == 1) {
    const double left = side == 0 ? name.at.Right() - tiny.at.width - 60 : name.at.left + 60;
    tiny.MoveTo(left, name.at.Bottom() - tiny.at.height - 60);
  }

  // Over a panel in a bottom corner the chance grid sits above it; the pitcher's decides.
  if (set.batterStatBox == 3 && panelOf(g.battingSide)) {
    // Reads the panel's top as it is at this point, before arrangeGamePanels has run.
    chance.at.top = panelOf(g.battingSide)->at.top - chance.at.height - 20;
  }
  if (set.pitcherStatBox == 3 && panelOf(g.fieldingSide)) {
    chance.at.top = panelOf(g.fieldingSide)->at.top - chance.at.height - 20;
  }

  c.newsLabel.at.top = name.at.top - c.newsLabel.at.height - 20;
  c.newsLabel.at.left = pbp.at.left + pbp.at.width / 2 - c.newsLabel.at.width / 2;

  PlaceLineupBoxes(layout);

  // Before a game these would have nothing to show. The lineup boxes are not among them, and
  // arrangeGamePanels runs afterwards, so its choices stand.
  if (!g.gameUnderway) {
    for (Control* each : {&name, &c.picture1[0], &c.picture1[1], &chance, &c.extraBatterImage, &c.extraPitcherImage,
                          &c.batterDayPicture, &c.teamImage[0], &c.teamImage[1], &c.fatigueLabel,
                          &c.extraBatterLabel, &c.extraPitcherLabel, &c.batterLabel2[0], &c.batterLabel2[1],
                          &c.batterLabelShape[0], &c.batterLabelShape[1]}) {
      each->visible = false;
    }
  }

  // Calling an empty std::function throws, hence the test. It must come before the corner loop,
  // which reads the panels' bottoms.
  if (layout.arrangeGamePanels) layout.arrangeGamePanels(layout);

  // The lineup boxes in the top corners, under a panel of their side that sits there.
  for (int sideNumber = 1; sideNumber <= kSides; ++sideNumber) {
    const Control& panel = c.picture1[sideNumber - 1];
    const bool panelInCorner = (set.pitcherStatBox == 2 && g.fieldingSide == sideNumber) ||
                               (set.batterStatBox == 2 && g.battingSide == sideNumber);
    // A panel ending at 2500 puts the lineup at 2520; with no panel in that corner it starts at
    // the window's top.
    const double top = panelInCorner ? RoundHalfEven(panel.at.Bottom() + 20) : 0;
    Control& team = c.teamBox[sideNumber - 1];
    team.MoveTo(sideNumber == 1 ? 1 : W - team.at.width - 1, top);
  }
}

}  // namespace halvar::game
