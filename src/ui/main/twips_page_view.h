// A widget that paints a page model laid out in twips: the model is built
// again for the widget's size whenever it changes, and answers its clicks.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "opening/page_layout.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

inline constexpr int kTwipsPerPixel = 15;
// The panel width a page's columns are laid out for at the full text size: a
// narrower panel narrows every column, and the text with it.
inline constexpr int kFullSizeWidthTwips = 10000;
inline constexpr int kSmallestTextPixels = 7;

template <typename Model>
class TwipsPageView : public QWidget {
 public:
  // The page for the widget's present size, from the model's inputs.
  using Builder = std::function<Model(int widthTwips, int heightTwips)>;

  void SetBuilder(Builder builder) {
    builder_ = std::move(builder);
    Rebuild();
  }
  void Rebuild() {
    if (builder_) model_ = builder_(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    // A page laid out past the widget's foot (or the choosers standing there)
    // is drawn smaller, so that none of it is cut.
    const int bottom = ContentBottom(), room = (height() - footRoom_) * kTwipsPerPixel;
    fit_ = bottom > room && room > 0 ? static_cast<double>(room) / bottom : 1.0;
    Rebuilt();
    update();
  }
  // The pixels at the widget's foot that its choosers cover.
  void SetFootRoom(int pixels) {
    if (pixels == footRoom_) return;
    footRoom_ = pixels;
    Rebuild();
  }
  int FootRoom() const { return footRoom_; }
  // The scale the page is drawn at: 1, or less when it would not fit.
  double FitScale() const { return fit_; }

  // The text size the page is painted in, in pixels.
  int TextPixelSize() const {
    const int full = std::max(8, opening::kStandingsRowHeight / kTwipsPerPixel - 4);
    const int widthTwips = width() * kTwipsPerPixel;
    if (widthTwips >= kFullSizeWidthTwips) return full;
    return std::max(kSmallestTextPixels, full * widthTwips / kFullSizeWidthTwips);
  }

  // What a click on a linked label opens.
  std::function<void(const opening::PageLabel&)> onLabelClicked;

 protected:
  TwipsPageView(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(name);
    setMinimumSize(420, 420);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    Rebuild();
  }
  // The lowest twip the page's content reaches; 0 where a page always fits.
  virtual int ContentBottom() const { return 0; }
  // After each build of the model, for controls that follow it.
  virtual void Rebuilt() {}
  // A point of the widget in the page's own pixels.
  QPoint Unscaled(QPoint at) const {
    return QPoint(static_cast<int>(at.x() / fit_), static_cast<int>(at.y() / fit_));
  }
  // Both edges from the twips, so that cells which meet in twips meet on the screen with no gap.
  static QRect ToPixels(const opening::PageRect& r) {
    const int left = r.left / kTwipsPerPixel, top = r.top / kTwipsPerPixel;
    return QRect(left, top, r.Right() / kTwipsPerPixel - left, r.Bottom() / kTwipsPerPixel - top);
  }

  // `f`, made smaller where `text` is still wider than its cell (a long name): drawn whole, not cut.
  static QFont Fitted(QFont f, const QString& text, int cellWidth) {
    const int wide = QFontMetrics(f).horizontalAdvance(text);
    if (wide > cellWidth && cellWidth > 0)
      f.setPixelSize(std::max(kSmallestTextPixels, f.pixelSize() * cellWidth / wide));
    return f;
  }

  // A colour as the pages store it, with red in the low byte.
  static QColor StoredColour(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

  // The page's font: Arial at the page's text size.
  QFont PageFont() const {
    QFont base = font();
    base.setFamily("Arial");
    base.setPixelSize(TextPixelSize());
    return base;
  }

  // The white page, its labels over their backgrounds (each fitted to its
  // cell) and the frames over them.
  // `beneath`, when given, is filled in `beneathColour` under the labels.
  void PaintLabelsAndFrames(QPainter& p, const std::vector<opening::PageLabel>& labels,
                            const std::vector<opening::PageRect>& frames, const opening::PageRect* beneath = nullptr,
                            QColor beneathColour = {}) const {
    p.fillRect(rect(), Qt::white);
    if (fit_ < 1.0) p.scale(fit_, fit_);
    if (beneath) p.fillRect(ToPixels(*beneath), beneathColour);
    const QFont base = PageFont();
    for (const auto& l : labels) {
      const QRect r = ToPixels(l.place);
      p.fillRect(r, StoredColour(l.back));
      QFont f = base;
      f.setBold(l.bold);
      p.setFont(Fitted(f, ToQt(l.text), r.width()));
      p.setPen(StoredColour(l.fore));
      const int align = l.align == opening::LabelAlign::Right    ? Qt::AlignRight
                        : l.align == opening::LabelAlign::Centre ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
      p.drawText(r, align | Qt::AlignVCenter | Qt::TextSingleLine, ToQt(l.text));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    for (const auto& f : frames) p.drawRect(ToPixels(f));
  }

  // The page's grey edge, last.
  void PaintEdge(QPainter& p) const {
    p.resetTransform();
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

  Model model_;

 private:
  Builder builder_;
  double fit_ = 1.0;
  int footRoom_ = 0;
};

}  // namespace halvar::ui
