// The game screen's box panel.
#include "ui/gamescreen/box_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/encoding.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

BoxPanel::BoxPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("BoxPicture");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setStyleSheet("BoxPanel { background: white; }");
  text_ = new QLabel(this);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text keeps Qt from reading a "<" in a report as markup.
  text_->setTextFormat(Qt::PlainText);
  QFont mono = FixedFace();
  mono.setPointSize(8);
  text_->setFont(mono);
  text_->setStyleSheet("background: white; color: black;");
  hide_ = new QPushButton("Hide", this);
  hide_->setObjectName("HideBoxPictureCommand");
  connect(hide_, &QPushButton::clicked, this, &QWidget::hide);
  hide();
}

void BoxPanel::ShowLines(const std::vector<std::string>& lines, QRect at, QPoint hideAt) {
  QString all;
  // Each line gets a leading blank and a line end, so "AB" becomes " AB\n".
  for (const std::string& line : lines) all += " " + QString::fromStdString(platform::Cp1252ToUtf8(line)) + "\n";
  text_->setText(all);
  setGeometry(at);
  // Has to follow setGeometry, because width() and height() must be the new ones; it leaves four
  // pixels on each side.
  text_->setGeometry(4, 4, width() - 8, height() - 8);
  hide_->move(hideAt);
  show();
  raise();
  // The label fills nearly the whole panel, so the button is lifted above it.
  hide_->raise();
}

void BoxPanel::mousePressEvent(QMouseEvent* e) {
  QFrame::mousePressEvent(e);
  hide();
}

}  // namespace halvar::ui
