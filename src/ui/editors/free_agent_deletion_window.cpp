/*
 * Builds a small dialog whose two delete buttons each turn their typed boxes into a list of
 * matching free agents and pass it to one shared confirm-and-delete step. The boxes are found by
 * object name, and the matching and deleting are done by the tools namespace. Both searches run
 * over players_, the copy of the player table taken by LoadTable, so that copy must be read before
 * either command runs.
 */
#include "ui/editors/free_agent_deletion_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "rosters/tools/free_agent_deletion.h"
#include "rosters/tools/tool_commands.h"
#include "ui/platform/kept_window.h"

namespace halvar::ui::editors {

namespace tools = halvar::rosters::tools;

namespace {
// The one text is passed for both arguments of ShowMessage.
void Notice(const std::string& text) { platform::ShowMessage(text, text); }
}  // namespace

// The boxes start at "0". The table is read last, once the widgets exist.
FreeAgentDeletionWindow::FreeAgentDeletionWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbDeleteBulkFreeAgents");
  setWindowTitle("Delete  Free Agents");
  auto* page = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Delete Free Agents", this);
  frame->setObjectName("Frame2");
  auto* g = new QGridLayout(frame);
  auto box = [&](const char* name, int length) {
    auto* edit = new QLineEdit("0", frame);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    return edit;
  };
  auto* byTime = new QPushButton(" Delete Players With Fewer Than:", frame);
  byTime->setObjectName("DeletePACommand");
  g->addWidget(byTime, 0, 0, 1, 6);
  const std::pair<const char*, const char*> minimums[] = {{"PA", "PAtext"}, {"IP", "IPtext"}, {"GP", "GPtext"}};
  // Label and box take turns across row 1: PA in columns 0 and 1, IP in 2 and 3, GP in 4 and 5.
  // That makes the six columns the wide buttons span.
  int column = 0;
  for (const auto& [label, name] : minimums) {
    g->addWidget(new QLabel(label, frame), 1, column++);
    g->addWidget(box(name, 3), 1, column++);
  }
  g->addWidget(new QLabel("Players must be below PA, IP, and GP minimums.", frame), 2, 0, 1, 6);
  auto* byYear = new QPushButton("Delete Players Between These Years:", frame);
  byYear->setObjectName("DeleteYearCommand");
  g->addWidget(byYear, 3, 0, 1, 6);
  g->addWidget(box("FirstYearText", 4), 4, 0, 1, 2);
  g->addWidget(new QLabel("to", frame), 4, 2);
  g->addWidget(box("LastYearText", 4), 4, 3, 1, 2);
  page->addWidget(frame);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("CancelCommand");
  page->addWidget(exit, 0, Qt::AlignRight);
  connect(byTime, &QPushButton::clicked, this, [this] { DeleteByPlayingTime(); });
  connect(byYear, &QPushButton::clicked, this, [this] { DeleteByYears(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    // Exit drops the table in memory for a fresh one and marks the draft pool stale, even when
    // nothing was deleted.
    LoadTable();
    accept();
  });
  LoadTable();
}

void FreeAgentDeletionWindow::LoadTable() {
  // The draft window builds its pool anew at its next showing.
  league::League().rules.AgentsLoaded = false;
  players_ = tools::ReadPlayerTable();
}

// Gives null for a name no box carries, and the callers use the result unchecked, so their names
// must match those set in the constructor.
QLineEdit* FreeAgentDeletionWindow::Box(const char* name) const { return findChild<QLineEdit*>(name); }

int FreeAgentDeletionWindow::DeleteByPlayingTime() {
  auto value = [&](const char* name) { return platform::Val(Box(name)->text().toStdString()); };
  const double pa = value("PAtext"), ip = value("IPtext"), gp = value("GPtext");
  // A non-empty notice means the minimums were refused: it is shown and nothing is searched.
  if (const std::string notice = tools::PlayingTimeNotice(pa, ip, gp); !notice.empty()) {
    Notice(notice);
    return 0;
  }
  return Delete(tools::FreeAgentsBelow(players_, pa, ip, gp));
}

int FreeAgentDeletionWindow::DeleteByYears() {
  auto value = [&](const char* name) { return platform::Val(Box(name)->text().toStdString()); };
  const double first = value("FirstYearText"), last = value("LastYearText");
  if (const std::string notice = tools::YearRangeNotice(first, last); !notice.empty()) {
    Notice(notice);
    return 0;
  }
  return Delete(tools::FreeAgentsBetween(players_, first, last));
}

// Shared end of both commands. With three found, the questions read "Delete 3 Found Free Agents?"
// and then "Confirm: Delete 3 Found Free Agents?"; a No to the first skips the second.
int FreeAgentDeletionWindow::Delete(const std::vector<int>& found) {
  if (found.empty()) {
    Notice("No Free Agents Found!");
    return 0;
  }
  const std::string question = "Delete " + std::to_string(found.size()) + " Found Free Agents?";
  // Both questions carry the stop sign: a deleted free agent leaves the pool for good.
  if (!platform::AskYesNoIrreversible(question, question, false) ||
      !platform::AskYesNoIrreversible("Confirm: " + question, question, false))
    return 0;
  const bool done = tools::DeleteFreeAgents(players_, found);
  if (!done) {
    Notice("The player file could not be written; no free agent was deleted.");
    return 0;
  }
  Notice(std::to_string(found.size()) + " Free Agents Deleted!");
  return static_cast<int>(found.size());
}

void OpenFreeAgentDeletionWindow(QWidget* parent) {
  // The QPointer turns null by itself if the window is destroyed, for instance along with its
  // parent, so no dangling pointer is kept.
  static QPointer<FreeAgentDeletionWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new FreeAgentDeletionWindow(owner); },
           [](FreeAgentDeletionWindow& w) { w.LoadTable(); });
}

}  // namespace halvar::ui::editors
