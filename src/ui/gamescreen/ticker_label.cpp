// The ticker label under the scoreboard.
#include "ui/gamescreen/ticker_label.h"

#include <QLabel>
#include <QWidget>

#include "platform/encoding.h"
#include "ui/gamescreen/scoreboard_place.h"

namespace halvar::ui {

// `bound_` is declared last, so the label exists before the binding is made, and the binding ends
// before the other members go.
TickerLabel::TickerLabel(QWidget* field) : field_(field), label_(new QLabel(field)), bound_(engine::TickerViewBinding(), *this) {
  label_->setObjectName("TickerOnOffLabel");
  label_->setStyleSheet("background: black; color: yellow; font-weight: bold;");
  label_->setText(" Ticker ");
  label_->setToolTip(" Click To View Other Score ");
  label_->hide();
}

TickerLabel::~TickerLabel() = default;

void TickerLabel::SetTickerCaption(const std::string& caption) {
  label_->setText(QString::fromStdString(platform::Cp1252ToUtf8(caption)));
  // The new text's width must be settled here, because CentreTickerLabel reads it.
  label_->adjustSize();
  label_->show();
}

void TickerLabel::CentreTickerLabel() {
  const QRectF board = PaintedScoreboard(*field_);
  if (board.width() <= 0) return;
  // A board at left 100 and 300 wide with a label 80 wide gives 100 + 150 - 40 = 210.
  label_->move(static_cast<int>(board.left() + board.width() / 2 - label_->width() / 2.0),
               static_cast<int>(board.top() + board.height()));
  label_->raise();
}

}  // namespace halvar::ui
