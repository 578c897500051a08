// A widget that paints a page model laid out in twips: the model is built
// again for the widget's size whenever it changes, and answers its clicks.
#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <utility>

#include "opening/page_layout.h"

namespace halvar::ui {

inline constexpr int kTwipsPerPixel = 15;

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

  Model model_;

 private:
  Builder builder_;
};

}  // namespace halvar::ui
