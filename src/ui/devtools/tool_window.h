// The developer tool window: a button per tool of the tool table, in its
// frames; a click runs the tool to its end. Kept for the program's run and
// only hidden by Exit, so what it holds lasts to the next showing.
#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace halvar::ui::devtools {

class ToolWindow : public QDialog {
 public:
  explicit ToolWindow(QWidget* parent = nullptr);
  ~ToolWindow() override;
  // The button of the tool named `name` (the headless name); nullptr when none.
  QPushButton* Button(const std::string& name) const;
  QLineEdit* ClassicYearText() const { return classicYearText_; }
  QLabel* ProgressLabel() const { return progressLabel_; }
  // The URL the feed tools fetch their input from; empty: their own files.
  QLineEdit* FeedUrlText() const { return feedUrlText_; }
  // Runs the tool as its click does; its exit status.
  int RunTool(const std::string& name);
  // The developer menu's "Computer Scheduler": disabled when no opener is set.
  QAction* SchedulerCommand() const { return schedulerCommand_; }

 private:
  std::map<std::string, QPushButton*> buttons_;
  QAction* schedulerCommand_ = nullptr;
  QLineEdit* classicYearText_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QLabel* classicLabel_ = nullptr;  // the classic decade's report
  QLineEdit* feedUrlText_ = nullptr;
};

// The schedule windows live above this folder: the main window hands in the
// developer scheduler's opener, which the developer menu calls.
using WindowOpener = std::function<void(QWidget* parent)>;
void SetDeveloperSchedulerOpener(WindowOpener opener);

// The main window's developer command: shows the one window modally, only
// where the developer folder exists; false (nothing shown) elsewhere.
bool OpenToolWindow(QWidget* parent);
// The one window, made on first use.
ToolWindow& TheToolWindow(QWidget* parent = nullptr);

}  // namespace halvar::ui::devtools
