// A widget that paints a page model laid out in twips: the model is built
// again for the widget's size whenever it changes, and answers its clicks.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

#include "opening/page_layout.h"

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
    update();
  }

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
  static QRect ToPixels(const opening::PageRect& r) {
    return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel);
  }

  // `f`, made smaller where `text` is still wider than its cell (a long name): drawn whole, not cut.
  static QFont Fitted(QFont f, const QString& text, int cellWidth) {
    const int wide = QFontMetrics(f).horizontalAdvance(text);
    if (wide > cellWidth && cellWidth > 0)
      f.setPixelSize(std::max(kSmallestTextPixels, f.pixelSize() * cellWidth / wide));
    return f;
  }

  Model model_;

 private:
  Builder builder_;
};

}  // namespace halvar::ui
