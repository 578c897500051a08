// The developer tool window: a button per tool of the tool table, in its
// frames; a click runs the tool to its end. Kept for the program's run and
// only hidden by Exit, so what it holds lasts to the next showing.
#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <string>

#include "devtools/devtool_registry.h"
#include "platform/seam.h"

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

 private:
  std::map<std::string, QPushButton*> buttons_;
  QLineEdit* classicYearText_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QLabel* classicLabel_ = nullptr;  // the classic decade's report
  QLineEdit* feedUrlText_ = nullptr;
};

// The tools' output in the desktop program: the program's message boxes, and
// the windows a tool opens shown over `parent`.
class WindowDevtoolOutput : public halvar::devtools::DialogsDevtoolOutput {
 public:
  explicit WindowDevtoolOutput(QWidget* parent, ProgressShown progress = nullptr, void* context = nullptr)
      : DialogsDevtoolOutput(progress, context), parent_(parent) {}
  bool OpenWindow(halvar::devtools::DevtoolWindow window) override;
  void HideToolWindow() override {
    if (parent_) parent_->hide();
  }
  void WindowCaption(std::string_view text) override;
  // Whether the tool set the window's caption itself.
  bool CaptionSet() const { return captionSet_; }

 private:
  QWidget* parent_;
  bool captionSet_ = false;
};

// A tool's window shown modally over `parent`, returning once it is closed.
// The windows live above this folder, so the main window's file defines it
// (ui/main/main_window.cpp), bound when the program is built.
bool OpenDevtoolWindow(halvar::devtools::DevtoolWindow window, QWidget* parent);

// The developer menu's "Computer Scheduler" over `parent`: the schedule
// windows live above this folder, so the main window's file defines it
// (ui/main/main_window.cpp), bound when the program is built.
void OpenDeveloperSchedulerOver(QWidget* parent);
namespace tool_seam {
// Where the command goes; a test stands in with a `platform::ScopedSeam`.
extern platform::Seam<void(QWidget*)> OpenDeveloperSchedulerOver;
}  // namespace tool_seam

// The main window's developer command: shows the one window modally, only
// where the developer folder exists; false (nothing shown) elsewhere.
bool OpenToolWindow(QWidget* parent);
// The one window, made on first use.
ToolWindow& TheToolWindow(QWidget* parent = nullptr);

}  // namespace halvar::ui::devtools
