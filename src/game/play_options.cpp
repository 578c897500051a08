/*
 * Turns the turn, the bases, the balls and the outs into plain data a screen can draw.
 * PlayCallOptions picks a filler by whose turn it is; both start from a default PlayOptions, whose
 * buttons are disabled but visible, and switch on what the situation allows. A table row's index
 * is also its button's index, so reordering rows moves buttons. The defence's list leaves out a
 * call that is not allowed, while the offence's list holds all eight and only the buttons show
 * which are refused.
 */
#include "game/play_options.h"

namespace halvar::game {
namespace {

struct DefenseOption {
  const char* item;
  const char* caption;
  const char* fullCaption;
  const char* toolTip;
};

constexpr std::array<DefenseOption, 6> kDefense{{
    {"1 Pitch", "1 Pitch", "1 Pitch", ""},
    {"2 Around", "2 Pitch Around", "2 Around", " Pitch around the hitter (Fewer hits,fewer K's more walks) "},
    {"3 Aggressive", "3 Aggressive", "3 Aggressive", " Pitch aggressively (more K's, more Hits, fewer Walks) "},
    {"4 Int BB", "4 Int BB", "4 Int BB", ""},
    {"5 PickOff", "5 Pickoff", "5 Pickoff", ""},
    {"6 PitchOut", "6 PitchOut", "6 PitchOut", ""},
}};

struct OffenseOption {
  const char* caption;  // also the list item and the tool tip
  const char* fullCaption;
};

// Needs a full row for each button: a missing one would leave null pointers that FillOffense
// copies into strings.
constexpr std::array<OffenseOption, kPlayButtons> kOffense{{
    {"1 Hit", "1 Hit"},
    {"2 Hit + Run", "2 Hit/Run"},
    {"3 Bunt-Sac", "3 Bunt-Sac"},
    {"4 Take Pitch", "4 Take"},
    {"5 Steal", "5 Steal"},
    {"6 Run + Hit", "6 Run/Hit"},
    {"7 Bunt-Hit", "7 Bunt-Hit"},
    {"8 Squeeze", "8 Squeeze"},
}};

constexpr int kPickOff = 4;  // index of button 5
constexpr int kPitchOut = 5;
constexpr int kFourBalls = 3;  // a pitchout with three balls would walk the batter
constexpr int kTwoOuts = 2;

bool OnBase(std::string_view bases, char base) { return bases.find(base) != std::string_view::npos; }

void FillDefense(const PlayCallSituation& s, PlayOptions& o) {
  const bool occupied = !s.basesOccupied.empty();
  for (int i = 0; i < 4; ++i) o.listItems.emplace_back(kDefense[i].item);
  if (occupied) {
    o.listItems.emplace_back(kDefense[kPickOff].item);
    o.buttons[kPickOff].enabled = true;
    if (s.balls < kFourBalls) {
      o.listItems.emplace_back(kDefense[kPitchOut].item);
      o.buttons[kPitchOut].enabled = true;
    }
  }
  const std::string_view b = s.basesOccupied;
  // Assigned even when false, since an empty optional means "leave the box alone". "1" and "13"
  // show it; "3", "23" and "123" hide it.
  o.noThrowVisible = b == "1" || b == "2" || b == "12" || b == "13";
  for (int i = 0; i < 6; ++i) {
    o.buttons[i].caption = s.fullScreen ? kDefense[i].fullCaption : kDefense[i].caption;
    o.buttons[i].call = kDefense[i].item;
    o.buttons[i].toolTip = kDefense[i].toolTip;
  }
  for (int i = 0; i < 4; ++i) o.buttons[i].enabled = true;
  o.buttons[6].visible = false;
  o.buttons[7].visible = false;
  o.cpuEnabled = true;
}

void FillOffense(const PlayCallSituation& s, PlayOptions& o) {
  const std::string_view b = s.basesOccupied;
  const bool occupied = !b.empty();
  const bool onThird = OnBase(b, '3');
  for (const auto& option : kOffense) o.listItems.emplace_back(option.caption);
  auto enable = [&](int number, bool on) { o.buttons[number - 1].enabled = on; };
  enable(1, true);
  enable(7, true);
  enable(2, occupied);
  // A runner on third rules the sacrifice out unless the bases are exactly "13": "1", "12" and
  // "13" allow it, "3", "23" and "123" do not.
  enable(3, occupied && (b == "13" || !onThird));
  enable(5, occupied);
  enable(6, occupied);
  enable(8, onThird);
  enable(4, true);
  for (int i = 0; i < kPlayButtons; ++i) {
    o.buttons[i].caption = s.fullScreen ? kOffense[i].fullCaption : kOffense[i].caption;
    o.buttons[i].call = kOffense[i].caption;
    o.buttons[i].toolTip = kOffense[i].caption;
    o.buttons[i].visible = true;
  }
  // Must come after the enables above, which ignore the outs. With "13" and two outs, buttons 3
  // and 8 go off again while 5 stays on.
  if (s.outs == kTwoOuts) {
    enable(3, false);
    enable(8, false);
  }
  o.cpuEnabled = true;
}

}  // namespace

PlayOptions PlayCallOptions(const PlayCallSituation& situation) {
  PlayOptions options;
  if (situation.turn == PlayCallTurn::Offense) {
    FillOffense(situation, options);
  } else {
    FillDefense(situation, options);
  }
  return options;
}

bool ShouldFocusPlayList(std::string_view managerKindSide1, std::string_view managerKindSide2) {
  return managerKindSide1 != "C" || managerKindSide2 != "C";
}

}  // namespace halvar::game
