// The opening page's frame in the main window, set beside its twips and
// shares: a window 16500 by 10350 twips under a bar whose first button is
// 84 down and 390 high, a league name 4950 by 420.
#include <gtest/gtest.h>

#include "opening/header_layout.h"

namespace halvar::opening {
namespace {

HeaderSizes Sizes() {
  HeaderSizes s;
  s.windowWidth = 16500;
  s.windowHeight = 10350;
  s.barTop = 84;
  s.barHeight = 390;
  s.nameWidth = 4950;
  s.nameHeight = 420;
  s.panelLeft = 135;
  s.panelGap = 90;
  s.chooserHeight = 390;
  s.brandHeight = 450;
  s.userCreatedWidth = 1500;
  s.userCreatedHeight = 300;
  s.hideRealHeight = 285;
  s.openingPictureWidth = 5000;
  s.openingPictureHeight = 200;
  return s;
}

void ExpectRect(const PageRect& r, int left, int top, int width, int height, const char* what) {
  EXPECT_EQ(r.left, left) << what;
  EXPECT_EQ(r.top, top) << what;
  EXPECT_EQ(r.width, width) << what;
  EXPECT_EQ(r.height, height) << what;
}

TEST(OpeningHeader, EveryPieceStandsWhereItsTwipsAndSharesPutIt) {
  const HeaderPlaces p = PlaceOpeningHeader(Sizes());
  // The name centred under the bar, 0.2 of its height below the button: 84 + 390 + 84.
  ExpectRect(p.name, 16500 / 2 - 4950 / 2, 558, 4950, 420, "name");
  // The panels 1.2 names below its top (558 + 504), 0.815 of the window tall (8435.25).
  ExpectRect(p.news, 135, 1062, 8070, 8435, "news");
  ExpectRect(p.leader, 135 + 8070 + 90, 1062, 8070, 8435, "leader");
  // The choosers 1.15 of their height above the panels' foot: 8435 - 448.5.
  EXPECT_EQ(p.chooserTop, 7986);
  EXPECT_EQ(p.folderLeft, 135);
  EXPECT_EQ(p.folderTop, 1062 + 8435 + 40);
  // The brand 3478 to 943 (1659.7 wide), 0.4 names above the window's foot; its frame 1.05 times it.
  ExpectRect(p.brand, 7420, 10350 - 450 - 168, 1660, 450, "brand");
  ExpectRect(p.brandFrame, 7378, 9721, 1743, 472, "brand frame");
  // The logos, squares of the frame's height, 80 on either side, level with its top.
  ExpectRect(p.logoRight, 7378 + 1743 + 80, 9721, 472, 472, "right logo");
  ExpectRect(p.logoLeft, 7378 - 472 - 80, 9721, 472, 472, "left logo");
  // The user-created notice 100 right of the frame, both notices on its foot.
  ExpectRect(p.userCreated, 7378 + 1743 + 100, 9721 + 472 - 300, 1500, 300, "user created");
  EXPECT_EQ(p.hideRealTop, 9721 + 472 - 285);
  // The opening picture right-aligned with the snapshot panel, 150 above the foot.
  ExpectRect(p.openingPicture, 135 + 8070 + 90 + 8070 - 5000, 10350 - 200 - 150, 5000, 200, "opening picture");
}

TEST(OpeningHeader, TheBrandKeepsItsPicturesProportions) {
  EXPECT_EQ(BrandWidth(943), 3478);
  EXPECT_EQ(BrandWidth(450), 1660);
  EXPECT_EQ(BrandWidth(0), 0);
}

}  // namespace
}  // namespace halvar::opening
