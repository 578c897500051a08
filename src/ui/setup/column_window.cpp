// The panel column window.
#include "ui/setup/column_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/kept_window.h"

namespace halvar::ui {

namespace {
// Lets the user choose which statistic each column of the batter and pitcher panel lines shows.
// Each line is a strip of flat buttons with one hidden combo box: ClickColumn notes the column and
// floats the list under its button, and Choose passes the picked text to the season core and shows
// the caption that comes back. Columns count from 1 throughout. The window is kept between
// openings, so its captions are read again at each showing.
QString Q(const std::string& s) { return QString::fromStdString(s); }
constexpr int kColumnLabelWidth = 44;
// At 96 dots an inch a pixel is 15 twips, so 10 twips come to about 0.67 of a pixel.
constexpr int kColumnLabelGap = 1;  // 10 twips, to the nearest pixel
}  // namespace

ColumnWindow::ColumnWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Batter/Pitcher Display");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  for (season::PanelRow row : {season::PanelRow::Batter, season::PanelRow::Pitcher}) {
    auto* frame = new QGroupBox(row == season::PanelRow::Batter ? "Batter Stat Line" : "Pitcher Stat Line", this);
    frame->setObjectName(row == season::PanelRow::Batter ? "Frame1" : "Frame2");
    auto* line = new QHBoxLayout(frame);
    // Each label a copy of the first: its width, at its top, 10 twips right of the one before.
    auto* strip = new QWidget(frame);
    int left = 0, height = 0;
    for (int c = 1; c <= season::kPanelColumns; ++c) {
      auto* label = new QPushButton("-----", strip);
      label->setFlat(true);
      label->setStyleSheet("QPushButton { border: 1px solid #808080; background: white; padding: 2px 4px; }");
      label->setFixedSize(kColumnLabelWidth, label->sizeHint().height());
      label->move(left, 0);
      // With a width of 44 and a gap of 1, the labels start at 0, 45, 90 and so on.
      left += label->width() + kColumnLabelGap;
      height = label->height();
      connect(label, &QPushButton::clicked, this, [this, row, c] { ClickColumn(row, c); });
      labels_[R(row)][static_cast<std::size_t>(c)] = label;
    }
    // The strip has no layout to give it a size, so it is set by hand, less the gap after the last
    // label: three labels would give 135 - 1 = 134.
    strip->setFixedSize(left - kColumnLabelGap, height);
    line->addWidget(strip);
    layout->addWidget(frame);
    // The list floats over the window, under the label clicked last.
    auto* list = new QComboBox(this);
    for (const std::string& name : season::PanelColumnChoices(row)) list->addItem(Q(name));
    list->hide();
    // textActivated fires only on the user's own choice, so the setCurrentText in ClickColumn does
    // not store anything.
    connect(list, &QComboBox::textActivated, this, [this, row](const QString& text) { Choose(row, text); });
    lists_[R(row)] = list;
  }
  layout->addWidget(new QLabel("Note: Actual stat display is limited to space available.", this));
  layout->addWidget(new QLabel("Click column box to change stat display.", this));
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("OkCommand");
  connect(ok, &QPushButton::clicked, this, [this] {
    // Choose leaves the list open, so it is hidden here; otherwise it would still be floating at
    // the next opening.
    for (QComboBox* list : lists_) list->hide();
    accept();
  });
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void ColumnWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  for (season::PanelRow row : {season::PanelRow::Batter, season::PanelRow::Pitcher})
    for (int c = 1; c <= season::kPanelColumns; ++c)
      labels_[R(row)][static_cast<std::size_t>(c)]->setText(Q(season::PanelColumnCaption(row, c)));
}

void ColumnWindow::ClickColumn(season::PanelRow row, int column) {
  if (column < 1 || column > season::kPanelColumns) return;
  // Choose is given only the row and the text, so the column has to be remembered here.
  column_[R(row)] = column;
  QPushButton* label = labels_[R(row)][static_cast<std::size_t>(column)];
  QComboBox* list = lists_[R(row)];
  // 30 twips under the label.
  const QPoint at = label->mapTo(this, QPoint(0, label->height() + 2));
  list->move(at);
  // Trimmed so that a caption padded with spaces can still match its entry.
  list->setCurrentText(label->text().trimmed());
  list->show();
  // The pitcher frame is created after the batter list and so stacks above it; without this it
  // would cover the list where they overlap.
  list->raise();
}

void ColumnWindow::Choose(season::PanelRow row, const QString& text) {
  const int column = column_[R(row)];
  // No column of this row has been clicked yet.
  if (column < 1) return;
  const std::string caption = season::ChoosePanelColumn(row, column, text.toStdString());
  labels_[R(row)][static_cast<std::size_t>(column)]->setText(Q(caption));
}

QPushButton* ColumnWindow::ColumnLabel(season::PanelRow row, int column) const {
  return column >= 1 && column <= season::kPanelColumns ? labels_[R(row)][static_cast<std::size_t>(column)] : nullptr;
}
QComboBox* ColumnWindow::List(season::PanelRow row) const { return lists_[R(row)]; }

// The call blocks in exec until the window is closed. The QPointer turns null if the window is
// destroyed, so it never dangles.
void OpenColumnWindow(QWidget* parent) {
  // OK only hides the window: its labels and lists are built once for the run.
  static QPointer<ColumnWindow> kept;
  KeptWindow(kept, parent, [](QWidget* owner) { return new ColumnWindow(owner); }).exec();
}

}  // namespace halvar::ui
