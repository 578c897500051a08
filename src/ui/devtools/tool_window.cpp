// The developer tool window over the tool table.
#include "ui/devtools/tool_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "devtools/imports/historical_league.h"
#include "devtools/tool_window.h"
#include "ui/devtools/historical_league_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::devtools {

namespace core = halvar::devtools;

namespace {

constexpr int kButtonColumns = 2;

void ShowProgress(void* context, std::string_view text) {
  auto* label = static_cast<QLabel*>(context);
  core::ToolWindow().ProgressText = std::string(text);
  label->setText(ToQt(text));
  // The tool runs to its end without the event loop: paint the label now.
  label->repaint();
}

}  // namespace

ToolWindow::ToolWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbMarnsToolForm");
  setWindowTitle(ToQt(core::kToolWindowCaption));
  auto* layout = new QVBoxLayout(this);
  for (const core::ToolFrame& frame : core::ToolWindowFrames()) {
    QWidget* box = frame.caption.empty() ? new QWidget(this) : new QGroupBox(ToQt(frame.caption), this);
    auto* grid = new QGridLayout(box);
    int i = 0;
    for (const core::Devtool* tool : frame.tools) {
      auto* button = new QPushButton(ToQt(tool->label), box);
      button->setObjectName(tool->name);
      button->setEnabled(tool->run != nullptr);
      if (!tool->run) button->setToolTip("Not built yet");
      const std::string name = tool->name;
      connect(button, &QPushButton::clicked, this, [this, name] { RunTool(name); });
      grid->addWidget(button, i / kButtonColumns, i % kButtonColumns);
      buttons_[name] = button;
      ++i;
    }
    int row = (i + kButtonColumns - 1) / kButtonColumns;
    if (frame.classicYear) {
      classicYearText_ = new QLineEdit(ToQt(core::kClassicYearInitialText), box);
      classicYearText_->setObjectName("ClassicYearText");
      grid->addWidget(classicYearText_, row++, 0);
    }
    for (const std::string& text : frame.labels) {
      auto* label = new QLabel(ToQt(text), box);
      label->setWordWrap(true);
      grid->addWidget(label, row++, 0, 1, kButtonColumns);
    }
    if (frame.progress) {
      progressLabel_ = new QLabel(ToQt(core::ToolWindow().ProgressText), box);
      progressLabel_->setObjectName("BaseballHistorProgressLabel");
      grid->addWidget(progressLabel_, row++, 0, 1, kButtonColumns);
    }
    layout->addWidget(box);
  }
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(exit);
  // "Negro League Tools" shows the historical league's window; when it closes, this one hides too.
  core::imports::SetHistoricalLeagueWindowOpener([this] {
    HistoricalLeagueWindow window(this);
    window.exec();
    hide();
  });
}

ToolWindow::~ToolWindow() { core::imports::SetHistoricalLeagueWindowOpener({}); }

QPushButton* ToolWindow::Button(const std::string& name) const {
  const auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

int ToolWindow::RunTool(const std::string& name) {
  const core::Devtool* tool = core::FindDevtool(name);
  if (!tool) return 2;
  core::DevtoolSettings settings;
  if (name == "create-classic-decade" && classicYearText_) settings.args = {FromQt(classicYearText_->text())};
  core::DialogsDevtoolOutput output(progressLabel_ ? ShowProgress : nullptr, progressLabel_);
  return core::RunDevtool(*tool, settings, output);
}

ToolWindow& TheToolWindow(QWidget* parent) {
  // One window for the run; made again only if its parent took it down.
  static QPointer<ToolWindow> window;
  if (!window) window = new ToolWindow(parent);
  return *window;
}

bool OpenToolWindow(QWidget* parent) {
  if (!core::DeveloperToolsShown()) return false;
  TheToolWindow(parent).exec();
  return true;
}

}  // namespace halvar::ui::devtools
