// The replay text list over the game's replay geometry.
#include "ui/gamescreen/replay_text_list.h"

#include <QListWidget>
#include <QPushButton>

namespace halvar::ui {
namespace {
// Collects the game's lines in a list widget, hidden or not, and lays the frame out afresh at each
// opening. Open turns the parent's pixels into twips, has the game code work out the layout, and
// turns the result back into pixels for the frame, the list and the button.
constexpr double kTwipsPerPixel = 15;
game::Rect Twips(const QRect& r) {
  return {r.left() * kTwipsPerPixel, r.top() * kTwipsPerPixel, r.width() * kTwipsPerPixel, r.height() * kTwipsPerPixel};
}
QRect Pixels(const game::Rect& r) {
  // Fractions are cut off, not rounded: 1000 twips become 66 pixels.
  const auto p = [](double t) { return static_cast<int>(t / kTwipsPerPixel); };
  return {p(r.left), p(r.top), p(r.width), p(r.height)};
}
}  // namespace

ReplayTextList::ReplayTextList(QWidget* parent, std::function<void()> focusAfterHide)
    : QFrame(parent), list_(new QListWidget(this)), hide_(new QPushButton("Hide", this)) {
  setObjectName("ReplayFrame");
  list_->setObjectName("PBPlist");
  hide_->setObjectName("ReplayHideCommand");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  focus_ = std::move(focusAfterHide);
  connect(hide_, &QPushButton::clicked, this, [this] { Close(); });
  // A click on a line puts the frame away; only "Hide" hands the focus back.
  connect(list_, &QListWidget::itemClicked, this, [this] { hide(); });
  hide();
}

// Hiding comes first, because Qt may itself move the focus when a focused widget disappears;
// focus_ then has the last word.
void ReplayTextList::Close() {
  hide();
  focus_();
}

void ReplayTextList::AddLine(const QString& line) { list_->addItem(line); }

void ReplayTextList::Open(const QRect& outline, const QRect& pbpPicture, bool fromMenu) {
  // The button's preferred size is in pixels too and must be scaled like the rectangles: 80 by 24
  // goes in as 1200 by 360.
  const game::ReplayFrameLayout l =
      fromMenu ? game::LayOutReplayMenuFrame(Twips(outline), Twips(pbpPicture), hide_->sizeHint().width() * kTwipsPerPixel,
                                             hide_->sizeHint().height() * kTwipsPerPixel)
               : game::LayOutReplayFrame(Twips(outline), Twips(pbpPicture), hide_->sizeHint().width() * kTwipsPerPixel,
                                         hide_->sizeHint().height() * kTwipsPerPixel);
  setGeometry(Pixels(l.frame));
  list_->setGeometry(Pixels(l.list));
  hide_->setGeometry(Pixels(l.hide));
  // The hyphens become an ordinary item, so opening again does not add them twice.
  if (list_->count() == 0) list_->addItem(game::kEmptyReplayLine);
  show();
  raise();
  list_->scrollToBottom();
}

}  // namespace halvar::ui
