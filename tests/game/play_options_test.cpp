// Which play calls a side is offered in a situation.
#include "game/play_options.h"

#include <gtest/gtest.h>

#include <string>

namespace halvar::game {
namespace {

// The enabled buttons as digits, "1234" for buttons 1 to 4.
std::string Enabled(const PlayOptions& o) {
  std::string digits;
  for (int i = 0; i < kPlayButtons; ++i) {
    // Button indexes start at 0 and call numbers at 1, so buttons[4] adds '5'. One character per
    // button works for at most nine buttons.
    if (o.buttons[i].enabled) digits += static_cast<char>('1' + i);
  }
  return digits;
}

// In each row items equals the number of digits in enabled, because a call the defence can't make
// leaves its list as well as losing its button. Three balls take away the pitchout, which gives 5
// items and "12345".
struct DefenseCase {
  const char* name;
  const char* bases;
  int balls;
  std::size_t items;
  const char* enabled;
  bool noThrow;
};

TEST(PlayCallOptions, DefenseBySituation) {
  const DefenseCase cases[] = {
      {"bases empty: four calls, no throw box hidden", "", 0, 4, "1234", false},
      {"first and third, three balls: pickoff but no pitchout", "13", 3, 5, "12345", true},
      {"second only shows the no throw box", "2", 0, 6, "123456", true},
      {"first and second", "12", 2, 6, "123456", true},
      {"second and third hide the no throw box", "23", 1, 6, "123456", false},
      {"bases loaded hide the no throw box", "123", 0, 6, "123456", false},
      {"third only", "3", 0, 6, "123456", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayOptions o = PlayCallOptions({PlayCallTurn::Defense, c.bases, c.balls, 0, false});
    EXPECT_EQ(o.listItems.size(), c.items);
    EXPECT_EQ(Enabled(o), c.enabled);
    // noThrowVisible is an optional, and an empty optional does not equal false, so a hidden box
    // must be reported as false and not left unset.
    EXPECT_EQ(o.noThrowVisible, c.noThrow);
    EXPECT_FALSE(o.buttons[6].visible);
    EXPECT_FALSE(o.buttons[7].visible);
    EXPECT_TRUE(o.cpuEnabled);
  }
}

TEST(PlayCallOptions, DefenseCaptionsAndToolTips) {
  // The list and the buttons carry separate texts: call 5 is "5 PickOff" in the list and "5
  // Pickoff" on its button, so one can't be compared with the other.
  const PlayOptions three = PlayCallOptions({PlayCallTurn::Defense, "1", 0, 0, false});
  EXPECT_EQ(three.listItems.back(), "6 PitchOut");
  EXPECT_EQ(three.listItems[4], "5 PickOff");
  EXPECT_EQ(three.buttons[4].caption, "5 Pickoff");
  EXPECT_EQ(three.buttons[1].caption, "2 Pitch Around");
  EXPECT_EQ(three.buttons[1].toolTip, " Pitch around the hitter (Fewer hits,fewer K's more walks) ");
  EXPECT_EQ(three.buttons[2].toolTip, " Pitch aggressively (more K's, more Hits, fewer Walks) ");
  EXPECT_EQ(three.buttons[0].toolTip, "");
  const PlayOptions full = PlayCallOptions({PlayCallTurn::Defense, "1", 0, 0, true});
  EXPECT_EQ(full.buttons[1].caption, "2 Around");
  EXPECT_EQ(full.buttons[2].caption, "3 Aggressive");
}

struct OffenseCase {
  const char* name;
  const char* bases;
  int outs;
  const char* enabled;
};

TEST(PlayCallOptions, OffenseBySituation) {
  // In these rows call 8 needs a runner on third and fewer than two outs. Call 3 needs fewer than
  // two outs too, and is offered with a runner on first or on first and third, but not with second
  // and third or the bases loaded.
  const OffenseCase cases[] = {
      {"bases empty: hit, take and bunt for a hit", "", 0, "147"},
      {"runner on first", "1", 0, "1234567"},
      {"second and third, one out: squeeze but no sacrifice", "23", 1, "1245678"},
      {"first and third may sacrifice", "13", 0, "12345678"},
      {"first and third, two outs: no sacrifice, no squeeze", "13", 2, "124567"},
      {"bases loaded: squeeze only", "123", 1, "1245678"},
      {"third only, two outs", "3", 2, "124567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayOptions o = PlayCallOptions({PlayCallTurn::Offense, c.bases, 0, c.outs, false});
    // A call the offence can't make keeps its place in the list and only its button is disabled,
    // so the list length says nothing about the situation here.
    EXPECT_EQ(o.listItems.size(), 8u);
    EXPECT_EQ(Enabled(o), c.enabled);
    EXPECT_FALSE(o.noThrowVisible.has_value());
    for (const auto& b : o.buttons) EXPECT_TRUE(b.visible);
  }
}

TEST(PlayCallOptions, FullScreenOffenseKeepsTheLongCaptionAsToolTip) {
  // The last argument selects the full-screen captions. Only the button text shrinks; the list
  // entry stays long.
  const PlayOptions o = PlayCallOptions({PlayCallTurn::Offense, "1", 0, 0, true});
  EXPECT_EQ(o.buttons[1].caption, "2 Hit/Run");
  EXPECT_EQ(o.buttons[1].toolTip, "2 Hit + Run");
  EXPECT_EQ(o.buttons[3].caption, "4 Take");
  EXPECT_EQ(o.listItems[1], "2 Hit + Run");
}

TEST(PlayCallOptions, FocusGoesToTheListUnlessBothSidesAreComputer) {
  EXPECT_FALSE(ShouldFocusPlayList("C", "C"));
  EXPECT_TRUE(ShouldFocusPlayList("H", "C"));
  EXPECT_TRUE(ShouldFocusPlayList("C", "H"));
}

}  // namespace
}  // namespace halvar::game
