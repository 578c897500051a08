// The opening page's left panel: one widget that paints the placed labels,
// frames and logos of the page model and answers a click on a label.
#pragma once

#include <functional>

#include "opening/page_layout.h"
#include "ui/main/twips_page_view.h"

namespace halvar::ui {

class OpeningPageView : public TwipsPageView<opening::PanelLayout> {
 public:
  explicit OpeningPageView(QWidget* parent = nullptr);

  const opening::PanelLayout& Layout() const { return model_; }

  // The centre of the first label whose text holds `text` and whose link is `link`, in pixels.
  QPoint CentreOf(const std::string& text, opening::LabelLink link) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  int ContentBottom() const override;

 private:
  void PaintLogo(QPainter& p, const opening::PictureSlot& slot) const;
};

// A club's logo picture from its file when the file passes the picture test
// (a ".JPG", ".BMP", ".GIF" or ".JPEG" name of six characters or more, no
// folder in it, a file of 50 bytes or more in the team-logo folder); a null
// image otherwise, and the page draws the club's own.
QImage ClubLogoFromFile(int club);

}  // namespace halvar::ui
