// The opening page's left panel: one widget that paints the placed labels,
// frames and logos of the page model and answers a click on a label.
#pragma once

#include <QWidget>

#include <functional>

#include "opening/page_layout.h"

namespace halvar::ui {

class OpeningPageView : public QWidget {
 public:
  explicit OpeningPageView(QWidget* parent = nullptr);

  // The page for the widget's present size, from the model's inputs.
  using Builder = std::function<opening::PanelLayout(int widthTwips, int heightTwips)>;
  void SetBuilder(Builder builder);
  void Rebuild();
  const opening::PanelLayout& Layout() const { return layout_; }

  // What a click on a linked label opens.
  std::function<void(const opening::PageLabel&)> onLabelClicked;

  // The centre of the first label whose text holds `text` and whose link is `link`, in pixels.
  QPoint CentreOf(const std::string& text, opening::LabelLink link) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QRect ToPixels(const opening::PageRect& r) const;
  void PaintLogo(QPainter& p, const opening::PictureSlot& slot) const;

  Builder builder_;
  opening::PanelLayout layout_;
};

// A club's logo picture from its file when the file passes the picture test
// (a ".JPG", ".BMP", ".GIF" or ".JPEG" name of six characters or more, no
// folder in it, a file of 50 bytes or more in the team-logo folder); a null
// image otherwise, and the page draws the club's own.
QImage ClubLogoFromFile(int club);

}  // namespace halvar::ui
