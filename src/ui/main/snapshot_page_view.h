// The opening page's right panel: one widget that paints a snapshot page's
// placed labels, frames and pictures (a usable photo, else the program's
// silhouette; a club's logo or its own drawn one) and answers a click on a label.
#pragma once

#include <functional>

#include "opening/snapshot_page.h"
#include "ui/main/twips_page_view.h"

namespace halvar::ui {

class SnapshotPageView : public TwipsPageView<opening::SnapshotPage> {
 public:
  explicit SnapshotPageView(QWidget* parent = nullptr);

  const opening::SnapshotPage& Page() const { return model_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;
  int ContentBottom() const override;

 private:
  void PaintPicture(QPainter& p, const opening::LeaderPictureSlot& slot) const;
};

}  // namespace halvar::ui
