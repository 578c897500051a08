// The icon styles' steps on a fixed layout: every icon a 600 x 200 label
// with a 600 x 800 photo standing on it.
#include <gtest/gtest.h>

#include "game/animation/icons.h"

namespace halvar::game::animation {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

IconPerson Person(const char* first, const char* last, int rating, int uniform) {
  IconPerson p;
  p.present = true;
  p.firstName = first;
  p.lastName = last;
  p.positionRating = rating;
  p.runningRating = rating;
  p.uniform = uniform;
  return p;
}

struct IconLayout : ::testing::Test {
  FieldIconLooks looks;
  IconSetup setup;
  IconPeople people;

  void SetUp() override {
    const auto lay = [](IconLook& look, double x, double y, bool shown) {
      look.labelBox = look.text = look.shape = {x, y, 600, 200};
      look.photo = {x, y - 800, 600, 800};
      look.textShown = look.labelBoxShown = shown;
      look.fontSize = 10;
      look.caption = "Label";
    };
    for (int k = 1; k <= 9; ++k) {
      lay(looks.fielder[Z(k)], 1000.0 * k, 5000, true);
      people.fielder[Z(k)] = Person("John", "Smith", 7, 24);
    }
    lay(looks.runner[1], 12000, 7000, true);
    lay(looks.runner[2], 10000, 5000, false);
    lay(looks.runner[3], 8000, 7000, false);
    people.runner[1] = Person("Al", "Runner", 5, 3);
    lay(looks.batter[1], 9000, 9000, false);
    lay(looks.batter[2], 10500, 9000, true);
    people.batter = Person("Bo", "Batter", 8, 11);
    setup.rightBatterLabelEdge = 11500;
    setup.laidOutLabelHeight = 200;
    setup.laidOutFontSize = 10;
  }
};

TEST(ChalkboardTexts, ItemsJoinedByDashes) {
  IconPerson shortstop;
  shortstop.present = true;
  shortstop.firstName = "John";
  shortstop.lastName = "Smith";
  shortstop.positionRating = 7;
  shortstop.uniform = 24;
  struct Case {
    ChalkboardItems items;
    const char* text;
  };
  const Case cases[] = {
      {{true, true, false, false, false}, "SS-7"},
      {{false, false, true, true, false}, "JS-24"},
      {{false, true, false, true, false}, "7-24"},
      {{false, true, false, false, true}, "JS"},
      {{true, true, false, false, true}, "SS"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChalkboardText(c.items, 6, shortstop), c.text);
}

TEST(ChalkboardTexts, ItemsMakeTheFielderText) {
  struct Case {
    ChalkboardItems items;
    int position, rating, uniform;
    bool hurt;
    const char* text;
  };
  ChalkboardItems positionRating, initialsUniform, ratingUniform, ratingHidden, positionHidden, none;
  positionRating.position = positionRating.ratings = true;
  initialsUniform.initials = initialsUniform.uniform = true;
  ratingUniform.ratings = ratingUniform.uniform = true;
  ratingHidden.ratings = ratingHidden.hideRatings = true;
  positionHidden = ratingHidden;
  positionHidden.position = true;
  const Case cases[] = {
      {positionRating, 6, 7, 24, false, "SS-7"}, {initialsUniform, 6, 7, 24, false, "JS-24"},
      {ratingUniform, 6, 7, 24, false, "7-24"},  {ratingHidden, 6, 7, 24, false, "JS"},
      {positionHidden, 6, 7, 24, false, "SS"},   {positionRating, 6, 7, 24, true, "SS-5"},  // 7 x 0.75 = 5.25
      {ratingUniform, 6, 7, 100, false, "7"},    {none, 6, 7, 24, false, ""},
  };
  for (const Case& c : cases) {
    IconPerson p = Person("John", "Smith", c.rating, c.uniform);
    p.hurt = c.hurt;
    EXPECT_EQ(ChalkboardText(c.items, c.position, p), c.text) << c.text;
  }
}

TEST_F(IconLayout, ChalkboardRingsTheTextsAndShrinksAFontOfSeveralItems) {
  setup.style = 0;
  setup.items.position = setup.items.ratings = true;
  setup.labelShapeOffsetX = 10;
  setup.labelShapeOffsetY = 20;
  DrawFieldIcons(looks, setup, people);
  const IconLook& ss = looks.fielder[6];
  EXPECT_EQ(ss.caption, "SS-7");
  EXPECT_DOUBLE_EQ(ss.fontSize, 9);
  EXPECT_FALSE(ss.labelBoxShown);
  EXPECT_FALSE(ss.photoShown);
  EXPECT_TRUE(ss.shapeShown);
  EXPECT_EQ(ss.kind, ShapeKind::Circle);
  EXPECT_DOUBLE_EQ(ss.shape.left, 6000 - 10);
  EXPECT_DOUBLE_EQ(ss.shape.top, 5000 - 20);
  EXPECT_DOUBLE_EQ(ss.text.width, setup.chalkboardIconSize);
  // Runners show their running rating; an empty base hides all four controls.
  EXPECT_EQ(looks.runner[1].caption, "5");
  EXPECT_FALSE(looks.runner[2].textShown || looks.runner[2].shapeShown);
  // A right-handed batter's text ends at the label edge; the other box is hidden.
  EXPECT_DOUBLE_EQ(looks.batter[2].text.left + looks.batter[2].text.width, 11500);
  EXPECT_FALSE(looks.batter[1].textShown || looks.batter[1].shapeShown);
  EXPECT_TRUE(looks.recorded);

  setup.items.ratings = false;
  FieldIconLooks one = looks;
  one.fielder[1].fontSize = 10;
  DrawFieldIcons(one, setup, people);
  EXPECT_DOUBLE_EQ(one.fielder[6].fontSize, 10);
}

TEST_F(IconLayout, ASwitchHittersBoxFollowsThePitchersHand) {
  setup.style = 0;
  people.batter.bats = 'S';
  struct Case {
    char throws;
    int box;
  };
  for (const Case c : {Case{'L', 2}, Case{'R', 1}}) {
    FieldIconLooks l = looks;
    people.pitcherThrows = c.throws;
    ChalkboardIcons(l, setup, people);
    EXPECT_TRUE(l.batter[Z(c.box)].textShown) << c.throws;
    EXPECT_FALSE(l.batter[Z(3 - c.box)].textShown) << c.throws;
  }
  people.batter.present = false;
  ChalkboardIcons(looks, setup, people);
  EXPECT_FALSE(looks.batter[1].textShown || looks.batter[2].textShown);
}

TEST_F(IconLayout, PhotoAndNameLabelsAreCentredUnderThePhotosAndKeepTheirHeight) {
  setup.style = 3;
  setup.fielderFontSize = 4;  // "Very Large"
  for (int play = 0; play < 3; ++play) {
    FieldIconLooks l = looks;
    DrawFieldIcons(l, setup, people);
    const IconLook& p = l.fielder[1];
    EXPECT_DOUBLE_EQ(p.text.width, 1540);
    EXPECT_DOUBLE_EQ(p.text.left, 1000 + 300 - 770);
    // From the layout every play, not the last play's label.
    EXPECT_DOUBLE_EQ(p.text.height, 180);
    EXPECT_EQ(p.caption, "Smith 7");
    EXPECT_DOUBLE_EQ(l.runner[1].shape.width, 1.2 * 1540);
    EXPECT_DOUBLE_EQ(l.batter[2].shape.width, 1.2 * 1540);
    EXPECT_DOUBLE_EQ(p.shape.width, 1540);
    looks.fielder[1].text.height = p.text.height;
  }
  // An empty base keeps its labels and hides its photo; hidden stats leave the last names.
  setup.hideStats = true;
  looks.runner[2].photoShown = true;
  DrawFieldIcons(looks, setup, people);
  EXPECT_FALSE(looks.runner[2].photoShown);
  EXPECT_EQ(looks.runner[2].caption, "Label");
  EXPECT_EQ(looks.fielder[6].caption, "Smith");
  // The batter's photo stands on his label.
  const IconLook& b = looks.batter[2];
  EXPECT_DOUBLE_EQ(b.photo.top + b.photo.height, b.text.top);
}

TEST_F(IconLayout, PhotosAreFramedAndTheBatterStandsBesideTheCatcher) {
  setup.style = 2;
  DrawFieldIcons(looks, setup, people);
  const IconLook& p = looks.fielder[1];
  EXPECT_FALSE(p.textShown);
  EXPECT_TRUE(p.photoShown);
  EXPECT_DOUBLE_EQ(p.shape.width, 786);
  EXPECT_DOUBLE_EQ(p.shape.height, 986);
  EXPECT_DOUBLE_EQ(p.shape.left + p.shape.width / 2, p.photo.left + p.photo.width / 2);
  EXPECT_DOUBLE_EQ(looks.iconImageOffsetY, 200);
  const Box& catcher = looks.fielder[2].photo;
  EXPECT_DOUBLE_EQ(looks.batter[2].photo.left + 600, catcher.left + 0.1 * 600);
  setup.batterHand = 1;
  FieldIconLooks left = looks;
  PhotoIcons(left, setup, people);
  EXPECT_DOUBLE_EQ(left.batter[1].photo.left, catcher.left + 1.2 * 600);
  // The runner's offset comes from his label and photo as laid out.
  EXPECT_DOUBLE_EQ(looks.runnerPhotoOffsetX, 0);
  IconPeople nobody = people;
  nobody.runner = {};
  FieldIconLooks empty;
  PhotoIcons(empty, setup, nobody);
  EXPECT_DOUBLE_EQ(empty.runnerPhotoOffsetX, 0);
}

TEST_F(IconLayout, TheSetUpByStyle) {
  // An intentional walk leaves everything and keeps no frame.
  setup.intentionalWalk = true;
  FieldIconLooks walk = looks;
  DrawFieldIcons(walk, setup, people);
  EXPECT_FALSE(walk.recorded);
  EXPECT_EQ(walk.fielder[1].caption, "Label");
  // The screen's own labels: photos hidden, labels untouched, the ball placed.
  setup.intentionalWalk = false;
  setup.style = 1;
  looks.fielder[3].photoShown = looks.runner[1].photoShown = looks.batter[2].photoShown = true;
  looks.batter[1].photoShown = true;
  DrawFieldIcons(looks, setup, people);
  EXPECT_FALSE(looks.fielder[3].photoShown || looks.runner[1].photoShown || looks.batter[2].photoShown);
  EXPECT_TRUE(looks.batter[1].photoShown);  // the other box is not touched
  EXPECT_EQ(looks.fielder[1].caption, "Label");
  EXPECT_TRUE(looks.recorded);
  // A left-hander with names on the labels: the ball's right edge at 80 % of the shape.
  setup.namesOnLabels = true;
  people.pitcherThrows = 'L';
  DrawFieldIcons(looks, setup, people);
  EXPECT_EQ(looks.ball[0] + 90, 1000 + 480);
  EXPECT_EQ(looks.ball[1], 5000 + 190);
}

// A moving icon laid out round its label box's new point, by the style and
// the offsets the set-up measured.
TEST_F(IconLayout, AMovingIconIsLaidOutRoundItsNewPoint) {
  // The screen's labels: a fielder's photo stands on his label box, the
  // catcher's hangs below it by his shape and photo, the shape at the point.
  setup.style = 1;
  DrawFieldIcons(looks, setup, people);
  const IconLook shortstop = PlacedFielderIcon(looks, 6, 3000, 4000);
  EXPECT_DOUBLE_EQ(shortstop.labelBox.left, 3000);
  EXPECT_DOUBLE_EQ(shortstop.text.top, 4000);
  EXPECT_DOUBLE_EQ(shortstop.photo.left, 3000);  // 3000 + 600 / 2 - 600 / 2
  EXPECT_DOUBLE_EQ(shortstop.photo.top, 4000 - 800);
  EXPECT_DOUBLE_EQ(shortstop.shape.left, 3000);
  EXPECT_DOUBLE_EQ(shortstop.shape.top, 4000);
  EXPECT_DOUBLE_EQ(PlacedFielderIcon(looks, 2, 3000, 4000).photo.top, 4000 - 800 + 200 + 800);
  // A runner's shape is centred on his name label.
  const IconLook runner = PlacedRunnerIcon(looks, 1, 11000, 6500);
  EXPECT_DOUBLE_EQ(runner.shape.left, 11000);
  EXPECT_DOUBLE_EQ(runner.photo.top, 6500 - 800);

  // The photos: a fielder's photo moved by the offset measured from the pitcher's
  // label and photo, the frame centred on it.
  setup.style = 2;
  looks.fielder[1].photo.left = 1000 - 150;
  DrawFieldIcons(looks, setup, people);
  EXPECT_DOUBLE_EQ(looks.fielderPhotoOffsetX, 150);
  const IconLook moved = PlacedFielderIcon(looks, 6, 3000, 4000);
  EXPECT_DOUBLE_EQ(moved.photo.left, 3000 + 600 / 2 - 600 / 2 + 150);
  EXPECT_DOUBLE_EQ(moved.photo.top, 4000 + 200 / 2 - 800 / 2);
  EXPECT_DOUBLE_EQ(moved.shape.left + moved.shape.width / 2, moved.photo.left + moved.photo.width / 2);
  EXPECT_DOUBLE_EQ(moved.shape.top + moved.shape.height / 2, moved.photo.top + moved.photo.height / 2);
}

}  // namespace
}  // namespace halvar::game::animation
