// The opening page's left panel: one widget that paints the placed labels,
// frames and logos of the page model and answers a click on a label.
#pragma once

#include <functional>

class QScrollBar;

#include "opening/page_layout.h"
#include "ui/main/twips_page_view.h"

namespace halvar::ui {

class OpeningPageView : public TwipsPageView<opening::PanelLayout> {
 public:
  explicit OpeningPageView(QWidget* parent = nullptr);

  const opening::PanelLayout& Layout() const { return model_; }

  // The centre of the first label whose text holds `text` and whose link is `link`, in pixels.
  QPoint CentreOf(const std::string& text, opening::LabelLink link) const;

  // The games grid's first row shown: the grid scrolls by its bar or the wheel over it.
  int GridFirstRow() const { return gridFirstRow_; }
  void ScrollGridTo(int row);
  // The colour of the games grid's fixed row, where its header cell does not cover it.
  // The " Real Life Standings " notice raised to this top (twips) above the
  // standings' page scroll; -1 leaves it where the layout put it.
  void SetRealLifeTop(int topTwips) {
    if (topTwips == realLifeTop_) return;
    realLifeTop_ = topTwips;
    Rebuild();
  }
  void SetGridFixedColour(QColor colour) {
    gridFixedColour_ = colour;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  int ContentBottom() const override;
  void Rebuilt() override;

 private:
  void PaintLogo(QPainter& p, const opening::PictureSlot& slot) const;

  QScrollBar* gridScroll_ = nullptr;
  int gridFirstRow_ = 0;
  int realLifeTop_ = -1;
  QColor gridFixedColour_ = Qt::white;
};

// Which of a club's pictures a place shows; each has its own file rules.
enum class ClubPicture {
  // Beside a standings block or a ranking's first row: the logo file when its
  // name is a plain ".JPG", ".BMP", ".GIF" or ".JPEG" name of six characters or
  // more and the file 50 bytes or more, else the picture named after the
  // club's city (".jpg", over 25 bytes).
  Team,
  // The club's own page: the logo file when its name ends ".BMP", ".JPG",
  // "JPEG" or ".GIF" and the file is over 10 bytes.
  Logo,
};
// The picture from the team-logo folder, or a null image, and the page draws
// the club's own.
QImage ClubPictureFromFile(int club, ClubPicture kind);

}  // namespace halvar::ui
