/*
 * Offers one button for each tool-table entry whose frame matches this window's caption, and runs
 * the tool on a click. The click carries the tool's name to RunTool, which looks the entry up
 * again and sends its output through this window. The show and hide events keep a flag in the
 * shared ratings state in step with the window.
 */
#include "ui/devtools/historical_league_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "devtools/devtool_registry.h"
#include "devtools/imports/historical_league.h"
#include "league/ratings/frame.h"
#include "ui/devtools/tool_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::devtools {

namespace core = halvar::devtools;

HistoricalLeagueWindow::HistoricalLeagueWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbImportNegroLeagueDataForm");
  setWindowTitle(ToQt(core::imports::kHistoricalLeagueWindowCaption));
  auto* layout = new QVBoxLayout(this);
  for (const core::Devtool& tool : core::Devtools()) {
    if (std::string_view(tool.frame) != core::imports::kHistoricalLeagueWindowCaption) continue;
    auto* button = new QPushButton(ToQt(tool.label), this);
    button->setObjectName(tool.name);
    // The lambda keeps its own copy of the name, which outlives this loop.
    const std::string name = tool.name;
    connect(button, &QPushButton::clicked, this, [this, name] { RunTool(name); });
    layout->addWidget(button);
    buttons_[name] = button;
  }
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(exit);
}

QPushButton* HistoricalLeagueWindow::Button(const std::string& name) const {
  const auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

int HistoricalLeagueWindow::RunTool(const std::string& name) {
  const core::Devtool* tool = core::FindDevtool(name);
  // An unknown name gives status 2 and runs nothing.
  if (!tool) return 2;
  // The import hides this window once its seasons are built (a No keeps it shown).
  WindowDevtoolOutput output(this);
  return core::RunDevtool(*tool, {}, output);
}

void HistoricalLeagueWindow::showEvent(QShowEvent* event) {
  league::Ratings().BbImportNegroLeagueDataFormVisible = true;
  QDialog::showEvent(event);
}

// Exit, Esc and closing all end in a hide event, so the flag is cleared whichever way the window
// goes.
void HistoricalLeagueWindow::hideEvent(QHideEvent* event) {
  league::Ratings().BbImportNegroLeagueDataFormVisible = false;
  QDialog::hideEvent(event);
}

}  // namespace halvar::ui::devtools
