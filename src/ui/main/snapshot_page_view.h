// The opening page's right panel: one widget that paints a snapshot page's
// placed labels, frames and pictures (a usable photo, else the program's
// silhouette; a club's logo or its own drawn one) and answers a click on a label.
#pragma once

#include <QWidget>

#include <functional>

#include "opening/snapshot_page.h"

namespace halvar::ui {

class SnapshotPageView : public QWidget {
 public:
  explicit SnapshotPageView(QWidget* parent = nullptr);

  using Builder = std::function<opening::SnapshotPage(int widthTwips, int heightTwips)>;
  void SetBuilder(Builder builder);
  void Rebuild();
  const opening::SnapshotPage& Page() const { return page_; }

  std::function<void(const opening::PageLabel&)> onLabelClicked;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QRect ToPixels(const opening::PageRect& r) const;
  void PaintPicture(QPainter& p, const opening::LeaderPictureSlot& slot) const;

  Builder builder_;
  opening::SnapshotPage page_;
};

}  // namespace halvar::ui
