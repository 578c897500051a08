// The three-quarter screen: the park picture in one top corner, the lineup
// boxes beside it, the batter line, play-by-play and play-call boxes under it.

#include "game/screen_layout.h"

#include <algorithm>

#include "platform/basic.h"

namespace halvar::game {
namespace {

using platform::Int;
using platform::RoundHalfEven;

// Taken of both the window's width and height: 10224 by 7668 twips at the reference window.
constexpr double kParkShare = 0.71;
// Wider than this the park, play-by-play and play-call boxes shrink a little.
constexpr double kWideAspect = 1.85;
// Applied to both sides of the park and play-by-play, but just to the play-call box's height.
constexpr double kWideShrink = 0.99;


}  // namespace

// Takes the height ratio r for the rows and the box width b for the columns. Across the box, three
// margins of 0.03, two buttons of 0.385 and a small one of 0.11 make 0.97, which leaves one more
// margin at the right.
void ArrangeThreeQuarterPlayCallBox(ScreenLayout& layout, double r, double b) {
  ScreenControls& c = layout.controls;
  const double H = c.window.height;
  auto& button = c.command2;
  const double margin = 0.03 * b;
  const double rowGap = 40 * r;

  // B1 to B5: two columns of four play buttons.
  for (Control& each : button) {
    each.SetHeight(440 * r);
    each.SetWidth(0.385 * b);
    each.fontSize = H / kReferenceHeight * 8.25;
  }
  button[0].MoveTo(margin, margin);
  // At the reference height rows are 440 + 40 = 480 twips apart. Each top builds on the one
  // before, so the loop must run upwards.
  for (int i = 1; i < 4; ++i) button[i].MoveTo(button[0].at.left, button[i - 1].at.top + button[i].at.height + rowGap);
  button[4].MoveTo(button[0].at.left + button[0].at.width + margin, button[0].at.top);
  for (int i = 5; i < 8; ++i) button[i].MoveTo(button[4].at.left, button[i - 1].at.top + button[i].at.height + rowGap);

  // B6, B7: the column of small buttons to their right.
  Control* small[] = {&c.boxCommand, &c.replayCommand, &c.videoReplayCommand, &c.quickPitchHitCommand,
                      &c.cpuCommand};
  c.quickPitchHitCommand.fontSize = button[0].fontSize + 1;
  const double smallLeft = button[4].at.left + button[4].at.width + margin;
  for (Control* each : small) {
    each->fontSize = c.quickPitchHitCommand.fontSize;
    each->SetWidth(0.11 * b);
    each->SetHeight(button[0].at.height);
    each->at.left = smallLeft;
  }
  // Has to stand between the loop that gives all five the same height and the stacking below,
  // which reads this button's bottom edge.
  c.quickPitchHitCommand.SetHeight(0.85 * button[0].at.height);
  c.boxCommand.at.top = button[4].at.top;
  // Follows the order of the array, so reordering small[] reorders the column on the screen.
  for (int i = 1; i < 5; ++i) small[i]->at.top = small[i - 1]->at.Bottom() + 20;
  c.cpuCommand.caption = "CPU";
  c.cpuCommand.toolTip = " Computer Play Call ";

  // B8, B9: the alignment buttons in the cells of play buttons 7 and 8.
  c.infieldLabel.SetHeight(button[0].at.height);
  c.infieldLabel.SetWidth(button[0].at.width);
  // Buttons 3 and 7 share a row, as both columns start at the same top with equal steps, so
  // button[2]'s top serves for the cell of button 7. The outfield button uses button[3] in the
  // same way.
  c.infieldLabel.MoveTo(button[4].at.left, button[2].at.top);
  c.extraInfieldLabel.MoveTo(button[3].at.left, button[3].at.Bottom() + 100);
  c.extraOutfieldLabel.MoveTo(button[3].at.left, c.extraInfieldLabel.at.Bottom() + 40);
  c.outfieldLabel.SetHeight(button[0].at.height);
  c.outfieldLabel.SetWidth(button[0].at.width);
  c.outfieldLabel.MoveTo(button[4].at.left, button[3].at.top);

  // B10, B11.
  const double f = Int(H / kReferenceHeight * 8 + 0.5);
  for (Control* each : {&c.infieldLabel, &c.extraInfieldLabel, &c.noThrowCheck, &c.pitchByPitchLabel, &c.outfieldLabel}) {
    // Whole points here, unlike the play buttons: 8 at the reference height, where those have
    // 8.25.
    each->fontSize = f < 0 ? 0 : f;
  }
  // Level with extraInfieldLabel, which stands in the left column at the same distance under the
  // buttons.
  c.noThrowCheck.MoveTo(button[4].at.left, button[3].at.Bottom() + 100);
}

// Sizes come first, from the park picture outwards, then the wide-window shrink, then the places,
// so that these use the final sizes. Some values, such as the batter line's height, are read
// before this run sets them and so come from the run before.
void LayOutThreeQuarterScreen(ScreenLayout& layout) {
  if (layout.game.zoomRunning) return;
  ScreenControls& c = layout.controls;
  const double W = c.window.width;
  const double H = c.window.height;
  // Only "left side" mirrors the screen; anything else keeps the right-side arrangement.
  const bool leftSide = layout.settings.playCallBoxSide == 1;
  Control& park = c.parkImage;
  Control& box = c.playCallPicture;
  Control& pbp = c.pbpPicture;
  Control& batter = c.batterLabel2011;

  c.dateLabel.visible = true;
  // Uses the box height on entry; the new one is set further down, so the label follows it on the
  // next run.
  c.dateLabel.at.top = box.at.height - c.dateLabel.at.height - 20;
  c.picture1[0].visible = false;
  c.picture1[1].visible = false;

  park.SetHeight(kParkShare * H);
  park.SetWidth(kParkShare * W);
  const double parkLeft = leftSide ? Int(W - park.at.width) : 0;
  // Moves when the whole twips differ, so a mere fraction in the stored left edge is ignored.
  if (Int(park.at.left) != parkLeft) park.MoveTo(parkLeft, 0);

  const double r = H / kReferenceHeight;
  box.borderStyle = 1;
  // What the park leaves of the width, less 100: 4076 at the reference window. It is taken before
  // the shrink below, so the box does not widen when the park narrows.
  box.SetWidth(W - park.at.width - 100);
  ArrangeThreeQuarterPlayCallBox(layout, r, box.at.width);

  // The pitcher notes above the batter line, where the batter line is now.
  c.pitcherBattingLabel.MoveTo(batter.at.left, batter.at.top - c.pitcherBattingLabel.at.height - 20);
  c.newPitcherLabel.MoveTo(c.pitcherBattingLabel.at.Right() + 100, c.pitcherBattingLabel.at.top);

  // Centred on the park picture, at its top edge.
  const double scoreLeft = RoundHalfEven(park.at.left + park.at.width / 2 - c.scorePicture.at.width / 2);
  const double scoreTop = RoundHalfEven(park.at.top);
  if (c.scorePicture.at.left != scoreLeft || c.scorePicture.at.top != scoreTop) c.scorePicture.MoveTo(scoreLeft, scoreTop);
  c.scoreGrid.at.left = 0;

  pbp.SetWidth(kPbpReferenceWidth / kReferenceWidth * W);
  pbp.SetHeight(2800 / kReferenceHeight * H);
  // As high as the batter line, the 10-twip gap and play-by-play together, so the box ends level
  // with the band beside it.
  box.SetHeight(batter.at.height + pbp.at.height + 10);
  // The 0.01 keeps the division defined for a window of height 0. A 16 by 9 window, about 1.78,
  // does not shrink; a 2 by 1 window does.
  if (W / (H + 0.01) > kWideAspect) {
    park.SetHeight(park.at.height * kWideShrink);
    park.SetWidth(park.at.width * kWideShrink);
    pbp.SetHeight(pbp.at.height * kWideShrink);
    pbp.SetWidth(pbp.at.width * kWideShrink);
    box.SetHeight(box.at.height * kWideShrink);
  }

  // Comes after the shrink so that the line matches the final play-by-play width.
  batter.SetWidth(pbp.at.width);
  batter.fontSize = std::max(0.0, Int(H / kReferenceHeight * 9 + 0.5));
  batter.SetHeight(batter.fontSize * 29);

  // The band under the park picture.
  const double top = RoundHalfEven(H / kReferenceHeight * 40 + park.at.height);
  if (!leftSide) {
    // Play-by-play ends at the park's right edge: 10224 - 5210 = 5014 at the reference window.
    const double left = RoundHalfEven(park.at.width - pbp.at.width);
    batter.MoveTo(left, top);
    pbp.MoveTo(left, batter.at.Bottom() + 10);
    box.MoveTo(RoundHalfEven(W - box.at.width - 40), top);
    c.picture1[0].MoveTo(40, RoundHalfEven(park.at.height + 40));
    // The second panel stands on the window's bottom edge, 40 twips up, whatever the first one's
    // height.
    c.picture1[1].MoveTo(40, H - c.picture1[1].at.height - 40);
  } else {
    const double left = RoundHalfEven(park.at.left);
    batter.MoveTo(left, top);
    pbp.MoveTo(left, batter.at.Bottom() + 10);
    box.MoveTo(10, top);
    const double left2 = RoundHalfEven(W - c.picture1[0].at.width - 40);
    c.picture1[0].MoveTo(left2, top);
    // box.at.top is the band's top, where the first panel starts too, so this leaves 20 twips
    // between the panels.
    c.picture1[1].MoveTo(left2, c.picture1[0].at.height + box.at.top + 20);
  }

  Control& tiny = c.tinyBatterImage;
  tiny.SetWidth(tiny.at.height * 0.6666);
  const double tinyTop = batter.at.Bottom() - tiny.at.height - 60;
  // Inside the end of the batter line nearest the play-call box when the box is at the right,
  // mirrored otherwise; it rises above the line if it is taller.
  tiny.MoveTo(leftSide ? batter.at.left + 60 : batter.at.Right() - tiny.at.width - 60, tinyTop);
  c.picture1[0].visible = false;

  const double chanceTop = park.at.height - c.chanceGrid.at.height - 60;
  // The park's lower corner on the window's outer side, away from the play-call box.
  c.chanceGrid.MoveTo(leftSide ? park.at.Right() - c.chanceGrid.at.width - 40 : park.at.left + 40, chanceTop);

  c.newsLabel.at.top = park.at.height - c.newsLabel.at.height - 20;
  c.newsLabel.at.left = pbp.at.left + pbp.at.width / 2 - c.newsLabel.at.width / 2;

  for (Control& team : c.teamBox) {
    team.SetWidth(W - park.at.width - 100);
    // Two boxes take 0.98 of the park's height. With one at its top and one at its bottom, the
    // remaining 0.02 is the gap between them.
    team.SetHeight(0.49 * park.at.height);
  }
  const double homeTop = park.at.Bottom() - c.teamBox[1].at.height;
  if (leftSide) {
    c.teamBox[0].MoveTo(50, park.at.top);
    c.teamBox[1].MoveTo(50, homeTop);
  } else {
    c.teamBox[0].MoveTo(W - c.teamBox[0].at.width - 50, park.at.top);
    c.teamBox[1].MoveTo(W - c.teamBox[1].at.width - 50, homeTop);
  }
  // Both lineups show here whatever the lineupBox preference says; that one counts in the full
  // screen.
  c.teamBox[0].visible = true;
  c.teamBox[1].visible = true;
}

}  // namespace halvar::game
