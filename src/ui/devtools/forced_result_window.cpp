// The forced-result window.
#include "ui/devtools/forced_result_window.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>

#include "devtools/statcheck/stat_check.h"
#include "game/forced_results.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::devtools {

namespace {
constexpr const char* kCaption = "Enter A Forced Result";
constexpr const char* kWarning =
    "Enter The forced play result in the box and click hide. Beware the result  will continue happening until you "
    "clear it!";
constexpr double kWindowPoints = 14.25, kLabelPoints = 9;
// The window is laid out in twips, fifteen to a pixel at 96 dots an inch.
constexpr int kTwipsPerPixel = 15;
// In twips: 4560 by 3015 becomes a fixed client area of 304 by 201 pixels.
constexpr int kClientWidth = 4560, kClientHeight = 3015;
struct TwipsRect {
  int left, top, width, height;
};
constexpr TwipsRect kLabel{360, 270, 3750, 780}, kFakeText{1395, 1260, 1590, 780}, kHide{1575, 2250, 1185, 555};
// Integer division drops any remainder, so keep the rectangles in multiples of 15. kHide, for
// example, gives left 105, top 150, width 79 and height 37.
QRect Pixels(const TwipsRect& r) {
  return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel);
}
}  // namespace

ForcedResultWindow::ForcedResultWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBAltFakeForm");
  setWindowTitle(kCaption);
  QFont font("Arial");
  font.setPointSizeF(kWindowPoints);
  font.setBold(true);
  // The edit and the button inherit this font; the label sets its own below.
  setFont(font);
  setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);
  auto* label = new QLabel(kWarning, this);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(QFont("Arial", static_cast<int>(kLabelPoints), QFont::Bold));
  label->setGeometry(Pixels(kLabel));
  fakeText_ = new QLineEdit(this);
  fakeText_->setObjectName("FakeText");
  fakeText_->setGeometry(Pixels(kFakeText));
  hideCommand_ = new QPushButton("Hide", this);
  hideCommand_->setObjectName("Command1");
  hideCommand_->setGeometry(Pixels(kHide));
  setTabOrder(fakeText_, hideCommand_);
  // Each edit is in force at once; hiding changes nothing.
  connect(fakeText_, &QLineEdit::textChanged, this, [](const QString& text) { game::SetForcedResultText(FromQt(text)); });
  // Hiding a dialog also ends its exec() loop, so this returns control to OpenForcedResultWindow
  // while the object and its text stay.
  connect(hideCommand_, &QPushButton::clicked, this, &QDialog::hide);
}

// Runs at each showing. If the stored text differs from the box, setText fires textChanged, which
// stores that same text again through the handler.
void ForcedResultWindow::showEvent(QShowEvent* event) {
  // The box shows the text in force, so the same command changes or clears it.
  fakeText_->setText(ToQt(game::ForcedResultText()));
  fakeText_->setFocus();
  QDialog::showEvent(event);
}

ForcedResultWindow& TheForcedResultWindow(QWidget* parent) {
  // QPointer turns null if the window is destroyed along with its owner, so no dangling pointer is
  // kept between calls.
  static QPointer<ForcedResultWindow> kept;
  return KeptWindow(kept, parent, [](QWidget* owner) { return new ForcedResultWindow(owner); });
}

bool ForcedResultCommandShown() { return halvar::devtools::statcheck::DeveloperFolderExists(); }

bool OpenForcedResultWindow(QWidget* parent) {
  // Checked before the window is fetched, so a refused call does not even build it.
  if (!ForcedResultCommandShown()) return false;
  // Blocks until the window is hidden. The dialog's result is ignored: true means only that it was
  // shown.
  TheForcedResultWindow(parent).exec();
  return true;
}

}  // namespace halvar::ui::devtools
