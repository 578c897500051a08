// The ball marker drawn over the painted park.
#include "game/screen_reads.h"
#include "ui/gamescreen/marker_view.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <cmath>

#include "engine/core/game_state.h"
#include "platform/encoding.h"

namespace halvar::ui {

namespace {

constexpr double kTwipsPerPixel = 15;
// The frame behind the label is a little larger than its text.
constexpr double kFrameWidthShare = 1.15;
constexpr double kFrameHeightShare = 1.1;
constexpr int kFrameBorder = 2;
constexpr int kMarkerPoints = 10;

QString Text(const std::string& caption) {
  QString text = QString::fromStdString(platform::Cp1252ToUtf8(caption));
  text.replace('\r', '\n');
  return text;
}
// A click on the marker takes it away. The pointer over it reads the play's
// description as it stands then (blank once the narrator has said it).
class MarkerLabel : public QLabel {
 public:
  explicit MarkerLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

 protected:
  void mousePressEvent(QMouseEvent*) override { hide(); }
  void mouseMoveEvent(QMouseEvent* e) override {
    setToolTip(QString::fromStdString(platform::Cp1252ToUtf8(" " + game::PlayDescription() + " ")));
    QLabel::mouseMoveEvent(e);
  }
};

// A stored colour, red in the low byte.
QString Css(std::int32_t rgb) {
  const auto c = static_cast<unsigned>(rgb);
  return QString("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

}  // namespace

FieldMarkerView::FieldMarkerView(QWidget* field, std::function<void(int)> wait, std::function<void()> focus)
    : field_(field), wait_(std::move(wait)), focus_(std::move(focus)) {
  label_ = new MarkerLabel(field_);
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignCenter);
  QFont font = label_->font();
  font.setPointSize(kMarkerPoints);
  font.setBold(true);
  label_->setFont(font);
  label_->setObjectName("BallMarkerLabel");
  label_->hide();
}

void FieldMarkerView::Pause(int milliseconds) {
  // Unwalked, nobody sees the pause: the step goes on at once.
  if (walking_ && wait_) wait_(milliseconds);
}

void FieldMarkerView::SizeLabel(const std::string& caption) {
  const QSize size = QFontMetrics(label_->font()).size(0, Text(caption));
  game::SetMarkerLabelSize(static_cast<int>(std::lround(size.width() * kTwipsPerPixel)),
                           static_cast<int>(std::lround(size.height() * kTwipsPerPixel)));
}

void FieldMarkerView::ShowBallMarker(const std::string& caption, int left, int top, const engine::MarkerLook& look) {
  if (held_) return;
  const Marker m{caption, left, top, look};
  if (!walking_) {
    kept_ = m;
    return;
  }
  Draw(m);
}

void FieldMarkerView::Draw(const Marker& m) {
  const QString text = Text(m.caption);
  const QSize inner = QFontMetrics(label_->font()).size(0, text);
  const int w = static_cast<int>(std::lround(inner.width() * kFrameWidthShare)) + 2 * kFrameBorder;
  const int h = static_cast<int>(std::lround(inner.height() * kFrameHeightShare)) + 2 * kFrameBorder;
  // The frame is centred on the label, whose top-left is the placement's spot.
  const double x = m.left / kTwipsPerPixel + inner.width() / 2.0 - w / 2.0;
  const double y = m.top / kTwipsPerPixel + inner.height() / 2.0 - h / 2.0;
  label_->setStyleSheet(QString("color: %1; background: %2; border: %3px solid %4;")
                            .arg(Css(m.look.Text), Css(m.look.FrameBackground))
                            .arg(kFrameBorder)
                            .arg(Css(m.look.FrameBorder)));
  label_->setText(text);
  // Where the placement puts it, over whatever stands there.
  const QRect at(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), w, h);
  label_->setGeometry(at);
  label_->show();
  label_->raise();
  label_->repaint();
}

void FieldMarkerView::ShowMilestoneBanner(const std::string& caption) {
  if (!milestone_) return;
  milestone_->setText(Text(caption));
  milestone_->adjustSize();
  // Centred across the park picture, its bottom edge at half the picture's height.
  // A banner wider than the picture reaches past both its sides, as placed.
  milestone_->move(field_->width() / 2 - milestone_->width() / 2, field_->height() / 2 - milestone_->height());
  milestone_->show();
  milestone_->raise();
}

void FieldMarkerView::FocusPlayList() {
  if (walking_ && focus_) focus_();
}

void FieldMarkerView::Hide() {
  held_ = false;
  label_->hide();
  label_->move(-9999, -9999);
}

void FieldMarkerView::Clear() {
  Hide();
  kept_.reset();
  keptResolved_ = false;
}

void FieldMarkerView::PlayResolved() {
  if (kept_ && keptResolved_) kept_.reset();
  keptResolved_ = kept_.has_value();
}

void FieldMarkerView::ShowKept() {
  if (!kept_) return;
  const Marker m = *kept_;
  kept_.reset();
  keptResolved_ = false;
  Draw(m);
}

QString FieldMarkerView::Caption() const { return label_->isVisible() ? label_->text() : QString(); }

}  // namespace halvar::ui
