// The forced-result window: one text box whose code the result finder takes
// for every play until it is cleared. One window for the program's run, only
// shown and hidden; its text lives in the game's core, so it holds whether the
// window was ever shown or not.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace halvar::ui::devtools {

class ForcedResultWindow : public QDialog {
 public:
  explicit ForcedResultWindow(QWidget* parent = nullptr);
  QLineEdit* FakeText() const { return fakeText_; }
  QPushButton* HideCommand() const { return hideCommand_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* fakeText_;
  QPushButton* hideCommand_;
};

ForcedResultWindow& TheForcedResultWindow(QWidget* parent = nullptr);

// The game screen's "&Forced Results Pop-up": the window shown modally where
// the developer folder exists; nothing at all (false) elsewhere.
bool OpenForcedResultWindow(QWidget* parent);
bool ForcedResultCommandShown();

}  // namespace halvar::ui::devtools
