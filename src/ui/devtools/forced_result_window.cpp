// The forced-result window.
#include "ui/devtools/forced_result_window.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "devtools/statcheck/stat_check.h"
#include "game/forced_results.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::devtools {

namespace {
constexpr const char* kCaption = "Enter A Forced Result";
constexpr const char* kWarning =
    "Enter The forced play result in the box and click hide. Beware the result  will continue happening until you "
    "clear it!";
constexpr int kWindowPoints = 14, kLabelPoints = 9;
}  // namespace

ForcedResultWindow::ForcedResultWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBAltFakeForm");
  setWindowTitle(kCaption);
  QFont font("Arial", kWindowPoints, QFont::Bold);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(kWarning, this);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  label->setFont(QFont("Arial", kLabelPoints, QFont::Bold));
  fakeText_ = new QLineEdit(this);
  fakeText_->setObjectName("FakeText");
  hideCommand_ = new QPushButton("Hide", this);
  hideCommand_->setObjectName("Command1");
  layout->addWidget(label);
  layout->addWidget(fakeText_);
  layout->addWidget(hideCommand_);
  setTabOrder(fakeText_, hideCommand_);
  // Each edit is in force at once; hiding changes nothing.
  connect(fakeText_, &QLineEdit::textChanged, this, [](const QString& text) { game::SetForcedResultText(FromQt(text)); });
  connect(hideCommand_, &QPushButton::clicked, this, &QDialog::hide);
}

void ForcedResultWindow::showEvent(QShowEvent* event) {
  // The box shows the text in force, so the same command changes or clears it.
  fakeText_->setText(ToQt(game::ForcedResultText()));
  fakeText_->setFocus();
  QDialog::showEvent(event);
}

ForcedResultWindow& TheForcedResultWindow(QWidget* parent) {
  static QPointer<ForcedResultWindow> window;
  if (!window) window = new ForcedResultWindow(parent);
  return *window;
}

bool ForcedResultCommandShown() { return halvar::devtools::statcheck::DeveloperFolderExists(); }

bool OpenForcedResultWindow(QWidget* parent) {
  if (!ForcedResultCommandShown()) return false;
  TheForcedResultWindow(parent).exec();
  return true;
}

}  // namespace halvar::ui::devtools
