// The mouse-over player card.
#include "ui/gamescreen/player_popup_card.h"

#include "ui/gamescreen/shown_text.h"
#include "ui/platform/faces.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace halvar::ui {
namespace {

// The card's size in pixels: 3210 by 2640 twips at 15 a pixel.
constexpr int kTwips = 15;
constexpr int kWidth = 214;
constexpr int kHeight = 176;
constexpr int kStripHeight = 22;
// The strips' bold faces at the card's own size; the columns' type grows with
// the card from 8 points at 2532 twips high.
constexpr double kTitlePoints = 11.25;
constexpr double kStripPoints = 9.75;
// The card is 176 * 15 = 2640 twips high, so this comes to 8 * 2640 / 2532, about 8.34 points.
// paintEvent cuts it to a whole 8, so a small change of kHeight may not alter the type at all.
constexpr double kColumnPoints = 8.0 * (kHeight * kTwips) / 2532;
// The fastball line stands this far under the real column.
constexpr double kFastballGap = 40.0 / kTwips;

// Red sits in the lowest byte and blue in the third: 0x0000FF gives pure red, 0xFF0000 pure blue.
// Bits above the third byte are dropped.
QColor FromRgbLong(std::int32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Whatever is not listed, None included, counts as left-handed, which turns the cap's bill to the
// left of the picture.
bool RightHanded(game::StockPicture p) {
  using S = game::StockPicture;
  switch (p) {
    case S::PitcherRight: case S::CatcherRight: case S::FirstBasemanRight: case S::FielderRight:
    case S::OutfielderRight: case S::BatterRight: return true;
    default: return false;
  }
}

// Both hands of a position share one mark. Batters, None and other unlisted values give an empty
// text, which draws nothing.
QString PositionMark(game::StockPicture p) {
  using S = game::StockPicture;
  switch (p) {
    case S::PitcherLeft: case S::PitcherRight: return "P";
    case S::CatcherLeft: case S::CatcherRight: return "C";
    case S::FirstBasemanLeft: case S::FirstBasemanRight: return "1B";
    case S::FielderLeft: case S::FielderRight: return "IF";
    case S::OutfielderLeft: case S::OutfielderRight: return "OF";
    default: return "";
  }
}

}  // namespace

// Places everything by fractions of the width and height, so the figure stretches with `size`.
// Shapes drawn later cover earlier ones: the cap must follow the head, and the glove or bat the
// body.
QPixmap StockPicturePixmap(game::StockPicture picture, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(QColor(200, 214, 230));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  const bool right = RightHanded(picture);
  // Body and head.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 240, 240));
  p.drawRoundedRect(QRectF(w * 0.22, h * 0.42, w * 0.56, h * 0.58), w * 0.12, w * 0.12);
  p.setBrush(QColor(224, 182, 150));
  p.drawEllipse(QRectF(w * 0.32, h * 0.16, w * 0.36, h * 0.28));
  // The cap, its bill towards the throwing hand.
  p.setBrush(QColor(30, 50, 110));
  // Qt counts angles in sixteenths of a degree from three o'clock, counter-clockwise. 0 to 180 *
  // 16 is thus the upper half of the ellipse, leaving the face free below.
  p.drawChord(QRectF(w * 0.30, h * 0.12, w * 0.40, h * 0.22), 0, 180 * 16);
  p.drawRect(QRectF(right ? w * 0.62 : w * 0.22, h * 0.21, w * 0.16, h * 0.03));
  if (picture == game::StockPicture::BatterLeft || picture == game::StockPicture::BatterRight) {
    // A bat over the shoulder of the batting side.
    p.setPen(QPen(QColor(150, 100, 50), w * 0.06, Qt::SolidLine, Qt::RoundCap));
    const double x = right ? w * 0.74 : w * 0.26;
    p.drawLine(QPointF(x, h * 0.55), QPointF(right ? w * 0.92 : w * 0.08, h * 0.10));
  } else if (picture != game::StockPicture::None) {
    // A glove on the hand that does not throw.
    p.setBrush(QColor(140, 80, 30));
    // The glove spans 0.06 to 0.30 of the width for a right-hander and 0.70 to 0.94 for a
    // left-hander, overlapping the edge of the body at 0.22 or 0.78.
    p.drawEllipse(QRectF(right ? w * 0.06 : w * 0.70, h * 0.52, w * 0.24, h * 0.18));
    // The pen was off so that the filled shapes have no outline. Text is drawn with the pen, so it
    // is turned on only now, after the glove.
    p.setPen(QColor(30, 50, 110));
    QFont font("Arial", static_cast<int>(h * 0.10));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(w * 0.22, h * 0.60, w * 0.56, h * 0.30), Qt::AlignCenter, PositionMark(picture));
  }
  return pixmap;
}

PlayerPopupCard::PlayerPopupCard(QWidget* parent) : QWidget(parent) {
  setFixedSize(kWidth, kHeight);
  hide();
}

// Gets the picture ready here, so that paintEvent only has to draw it. The card is stored before
// the test: after an undrawn one Card() returns the new card, while the colours and picture are
// still the former ones.
void PlayerPopupCard::ShowCard(const game::PopupCard& card, QColor headerBack, QColor headerText,
                               const QString& photoFolder) {
  card_ = card;
  if (!card.drawn) {
    hide();
    return;
  }
  back_ = headerBack;
  text_ = headerText;
  // 0.666 * 104 is 69.264, cut to 69 pixels wide by 104 high.
  const QSize pictureSize(static_cast<int>(0.666 * 104), 104);
  // Without this a player with no photo would keep the picture of the one shown before him. A
  // photo that is missing or cannot be loaded also leaves the pixmap null, and the stock picture
  // steps in.
  picture_ = QPixmap();
  const QString photo = QDir(photoFolder).filePath(QString::fromStdString(card.photoFile));
  if (!card.photoFile.empty() && QFileInfo(photo).isFile()) picture_.load(photo);
  if (picture_.isNull()) picture_ = StockPicturePixmap(card.stock, pictureSize);
  else picture_ = picture_.scaled(pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  show();
  raise();
  // show() does nothing for a card already visible, so moving from one player to the next needs
  // its own repaint.
  update();
}

void PlayerPopupCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
  p.setPen(QPen(FromRgbLong(card_.borderColour), 2));
  // The two-pixel pen straddles the rectangle's edge; the inset keeps the whole border inside the
  // widget.
  p.drawRect(rect().adjusted(1, 1, -2, -2));
  const QRect title(2, 2, width() - 4, kStripHeight);
  const QRect strip(2, height() - kStripHeight - 2, width() - 4, kStripHeight);
  for (const QRect& r : {title, strip}) p.fillRect(r, back_);
  p.setPen(text_);
  QFont arial("Arial");
  arial.setPointSizeF(kTitlePoints);
  arial.setBold(true);
  p.setFont(arial);
  p.drawText(title, Qt::AlignCenter, ShownText(card_.title));
  arial.setPointSizeF(kStripPoints);
  p.setFont(arial);
  p.drawText(strip, Qt::AlignCenter, ShownText(card_.strip));

  // For a picture 104 high the top is 88 - 52 = 36, clear of the title strip above and the ratings
  // strip, which starts at 152.
  const int pictureTop = height() / 2 - picture_.height() / 2;
  p.drawPixmap(9, pictureTop, picture_);
  // The frame 1.11 times the picture's width and 1.1 times its height, round its centre.
  p.setPen(back_);
  const QRectF picture(9, pictureTop, picture_.width(), picture_.height());
  // For 69 by 104 the frame is 76.59 by 114.4. No brush has been set, so drawing it leaves the
  // picture visible inside.
  QRectF frame(0, 0, picture.width() * 1.11, picture.height() * 1.1);
  frame.moveCenter(picture.center());
  p.drawRect(frame);

  QFont fixed = FixedFace();
  fixed.setPointSize(static_cast<int>(kColumnPoints));
  fixed.setBold(true);
  p.setFont(fixed);
  p.setPen(Qt::black);
  const QFontMetricsF metrics(fixed);
  const double lineHeight = metrics.height();
  // The first line's top just under the title strip.
  const double top = title.top() + 1.05 * title.height();
  // `share` is the column's left edge as a part of the card's width: 0.38 starts at pixel 81 and
  // 0.73 at 156.
  const auto column = [&](const std::vector<std::string>& lines, double share, bool fastballLast) {
    const int x = static_cast<int>(width() * share + 0.5);
    // drawText at a point takes the baseline, not the top, hence the ascent.
    double y = top + metrics.ascent();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      // Just the last line moves down, by 40 / 15 or about 2.7 pixels. An empty column never gets
      // here.
      if (fastballLast && k + 1 == lines.size()) y += kFastballGap;
      p.drawText(QPointF(x, y), ShownText(lines[k]));
      y += lineHeight;
    }
  };
  column(card_.realColumn, 0.38, card_.pitching);
  column(card_.replayColumn, 0.73, false);
}

}  // namespace halvar::ui
