/*
 * Turns a mouse drag over a list of 80 places into one call of hm::MoveTeam. An event filter on
 * the list's viewport sends a button press to Press, which remembers the source place, and a
 * button release to Release, which checks the destination, moves the club and fills the list
 * again. source_ carries the pick from one to the other, with 0 for none. Places count from 1 and
 * list rows from 0, so place 1 is row 0 and place 80 is row 79.
 */
#include "ui/maintenance/team_move_window.h"

#include <QApplication>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>


#include "league/files/teams.h"
#include "maintenance/team_moves.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/faces.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {

namespace hm = halvar::maintenance;

TeamMoveWindow::TeamMoveWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Move Teams");
  setObjectName("BbMoveTeams2021");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto* label = new QLabel("Drag Team To Available Location", this);
  label->setObjectName("Label1");
  page->addWidget(label);
  list_ = new QListWidget(this);
  list_->setObjectName("TeamList");
  list_->setFont(FixedFace());
  // An item view gets its mouse events on the viewport, so a filter on the list widget itself
  // would not see them.
  list_->viewport()->installEventFilter(this);
  page->addWidget(list_, 1);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  foot->addWidget(exit);
  page->addLayout(foot);
  connect(exit, &QPushButton::clicked, this, [this] {
    // Runs before accept, so the teams have been loaded again by the time exec returns.
    league::LoadLeagueTeams();
    accept();
  });
  OpenFitted(this, {360, 620});
  BuildTeamList();
}

// Each place gets a row, in order, so row = place - 1 holds. Entry and the event filter both count
// on that.
void TeamMoveWindow::BuildTeamList() {
  list_->clear();
  for (int place = 1; place <= 80; ++place)
    list_->addItem(QString::fromStdString(platform::Cp1252ToUtf8(hm::MoveListEntry(place))));
}

QString TeamMoveWindow::Entry(int place) const { return list_->item(place - 1)->text(); }

// Forgets the former pick first, so a refused press leaves none behind. Destination 0 stands for
// "not known yet": only the one refusal about the source matters here, and it is recognised by its
// exact text, which must match the wording hm::MoveRefusal returns. Other refusals wait for
// Release, which asks again with the real destination.
void TeamMoveWindow::Press(int place) {
  source_ = 0;
  const std::string refusal = hm::MoveRefusal(place, 0);
  if (refusal == "Please select a team to move!") {
    platform::ShowMessage(refusal, refusal);
    return;
  }
  source_ = place;
}

bool TeamMoveWindow::Release(int place) {
  if (place < 1) return false;
  // A place in use is refused whatever the press picked; after a press that
  // picked no club nothing moves.
  const std::string refusal = source_ != 0 ? hm::MoveRefusal(source_, place) : hm::DestinationRefusal(place);
  if (!refusal.empty()) {
    platform::ShowMessage(refusal, refusal);
    return false;
  }
  if (source_ == 0) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const hm::ResetOutcome out = hm::MoveTeam(source_, place);
  // The pick is dropped and the list rebuilt whether or not the move was done, so a second release
  // cannot repeat it.
  source_ = 0;
  BuildTeamList();
  QApplication::restoreOverrideCursor();
  if (!out.done) platform::ShowMessage(out.message, "Warning!");
  return out.done;
}

bool TeamMoveWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    // The press takes the entry under the pointer; the release the entry
    // selected, which the drag has moved along (also when the button comes
    // up outside the list).
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
      // Where no entry lies under the pointer the row is -1, and Press is not called.
      const int row = list_->indexAt(mouse->position().toPoint()).row();
      if (row >= 0) Press(row + 1);
    } else {
      const QList<QListWidgetItem*> selected = list_->selectedItems();
      if (!selected.isEmpty()) Release(list_->row(selected.front()) + 1);
    }
  }
  // The filter sees the event before the list does. Passing it on lets the list go on selecting,
  // which the release above depends on.
  return QDialog::eventFilter(watched, event);
}

void OpenTeamMoveWindow(QWidget* parent) {
  // Kept for the run; each opening lists the places again.
  static QPointer<TeamMoveWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new TeamMoveWindow(owner); }, [](TeamMoveWindow& w) { w.BuildTeamList(); });
}

}  // namespace halvar::ui::maintenance
