/*
 * Turns the page model built by the base class into pixels, and turns mouse positions back into
 * twips. Labels and frames are painted first, then pictures, under the scale the base class takes
 * from ContentBottom; the grey edge comes last. Tool tips and clicks undo that scale before they
 * search the model, so the places that answer agree with what is drawn.
 */
#include "ui/main/snapshot_page_view.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "ui/main/opening_page_view.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/silhouettes.h"

namespace halvar::ui {

namespace {

// A photo file shorter than this is taken as damaged.
constexpr std::uint64_t kSmallestPhoto = 20;

}  // namespace

SnapshotPageView::SnapshotPageView(QWidget* parent) : TwipsPageView(parent, "LeaderPicture") {}

void SnapshotPageView::PaintPicture(QPainter& p, const opening::LeaderPictureSlot& slot) const {
  const QRect r = ToPixels(slot.place);
  // A club slot ends here either way; no photo or silhouette stands in for its logo.
  if (slot.club > 0) {
    // A club without a picture file leaves its place empty.
    const QImage logo = ClubPictureFromFile(slot.club, slot.logo ? ClubPicture::Logo : ClubPicture::Team);
    if (!logo.isNull()) p.drawImage(r, logo);
    return;
  }
  // The length is tested before the file is decoded. An empty path, a file under the limit and one
  // that does not load all go on to the silhouette.
  if (!slot.photoPath.empty() && platform::FileLength(slot.photoPath) >= kSmallestPhoto) {
    const QImage photo(QString::fromStdString(slot.photoPath));
    if (!photo.isNull()) {
      p.drawImage(r, photo);
      return;
    }
  }
  using opening::Silhouette;
  if (slot.silhouette == Silhouette::None) return;  // a manager without a picture
  const bool pitcher = slot.silhouette == Silhouette::PitcherLeft || slot.silhouette == Silhouette::PitcherRight;
  const bool left = slot.silhouette == Silhouette::PitcherLeft || slot.silhouette == Silhouette::BatterLeft;
  PaintPlayerSilhouette(p, r, pitcher, left);
}

void SnapshotPageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintLabelsAndFrames(p, model_.labels, model_.borders);
  // Pictures go over the labels, as the page has them.
  for (const auto& slot : model_.pictures) PaintPicture(p, slot);
  // PaintEdge resets the painter's transform, so a picture drawn after it would miss the page's
  // scale.
  PaintEdge(p);
}

int SnapshotPageView::ContentBottom() const {
  int bottom = 0;
  for (const auto& l : model_.labels) bottom = std::max(bottom, l.place.Bottom());
  for (const auto& b : model_.borders) bottom = std::max(bottom, b.Bottom());
  for (const auto& slot : model_.pictures) bottom = std::max(bottom, slot.place.Bottom());
  // Two pixels, 30 twips, are kept below the lowest item; an empty page gives 0 and stays at scale
  // 1.
  return bottom == 0 ? 0 : bottom + kTwipsPerPixel * 2;
}

bool SnapshotPageView::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  // At a fit of 0.5 the widget's point 100, 80 is the page's 200, 160.
  const QPoint at = Unscaled(static_cast<QHelpEvent*>(e)->pos());
  for (const auto& slot : model_.pictures)
    if (!slot.tip.empty() && ToPixels(slot.place).contains(at)) {
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), ToQt(slot.tip), this);
      return true;
    }
  QToolTip::hideText();
  e->ignore();
  return true;
}

void SnapshotPageView::mousePressEvent(QMouseEvent* e) {
  const QPoint at = Unscaled(e->position().toPoint());
  const int x = at.x() * kTwipsPerPixel, y = at.y() * kTwipsPerPixel;
  for (const auto& l : model_.labels)
    if (l.link != opening::LabelLink::None && l.place.Contains(x, y) && onLabelClicked) {
      onLabelClicked(l);
      break;
    }
  QWidget::mousePressEvent(e);
}

}  // namespace halvar::ui
