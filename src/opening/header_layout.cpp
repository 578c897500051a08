#include "opening/header_layout.h"

#include "platform/basic.h"

namespace halvar::opening {

namespace {

int Round(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

constexpr double kPanelShare = 0.815;
constexpr double kChooserRise = 1.15;
constexpr int kFolderGap = 40;
constexpr int kNoticeGap = 100;
constexpr int kLogoGap = 80;
constexpr int kOpeningPictureGap = 150;
constexpr double kBrandFrameShare = 1.05;

}  // namespace

int BrandWidth(int height) { return Round(static_cast<double>(height) * 3478 / 943); }

int ChooserTop(int panelHeight, int chooserHeight) { return Round(panelHeight - kChooserRise * chooserHeight); }

HeaderPlaces PlaceOpeningHeader(const HeaderSizes& s) {
  HeaderPlaces p;
  const double nameHeight = s.nameHeight;
  // The name centred under the bar, a fifth of its own height below it.
  p.name = {Round(s.windowWidth / 2.0 - s.nameWidth / 2.0), Round(s.barTop + s.barHeight + 0.2 * nameHeight), s.nameWidth,
            s.nameHeight};
  // The panels from 1.2 of the name's height under its top, 0.815 of the window tall, side by side.
  const int panelTop = Round(p.name.top + 1.2 * nameHeight);
  const int panelHeight = Round(kPanelShare * s.windowHeight);
  const int panelWidth = (s.windowWidth - 2 * s.panelLeft - s.panelGap) / 2;
  p.news = {s.panelLeft, panelTop, panelWidth, panelHeight};
  p.leader = {p.news.Right() + s.panelGap, panelTop, panelWidth, panelHeight};
  p.chooserTop = ChooserTop(panelHeight, s.chooserHeight);
  p.folderLeft = p.news.left;
  p.folderTop = p.news.Bottom() + kFolderGap;
  // The brand at the bottom centre, its frame 1.05 times its size around it.
  const int brandWidth = BrandWidth(s.brandHeight);
  p.brand = {Round(s.windowWidth / 2.0 - brandWidth / 2.0), Round(s.windowHeight - s.brandHeight - 0.4 * nameHeight),
             brandWidth, s.brandHeight};
  const int frameWidth = Round(kBrandFrameShare * brandWidth), frameHeight = Round(kBrandFrameShare * s.brandHeight);
  p.brandFrame = {Round(p.brand.left + brandWidth / 2.0 - frameWidth / 2.0),
                  Round(p.brand.top + s.brandHeight / 2.0 - frameHeight / 2.0), frameWidth, frameHeight};
  // The league's logo: squares of the frame's height, level with its top.
  const int side = p.brandFrame.height;
  p.logoRight = {p.brandFrame.Right() + kLogoGap, p.brandFrame.top, side, side};
  p.logoLeft = {p.brandFrame.left - side - kLogoGap, p.brandFrame.top, side, side};
  p.userCreated = {p.brandFrame.Right() + kNoticeGap, p.brandFrame.Bottom() - s.userCreatedHeight, s.userCreatedWidth,
                   s.userCreatedHeight};
  p.hideRealTop = p.brandFrame.Bottom() - s.hideRealHeight;
  p.openingPicture = {p.leader.Right() - s.openingPictureWidth,
                      s.windowHeight - s.openingPictureHeight - kOpeningPictureGap, s.openingPictureWidth,
                      s.openingPictureHeight};
  return p;
}

}  // namespace halvar::opening
