#include "ui/netplay/starting_lineup.h"

#include <QMenuBar>
#include <QPushButton>

#include <cstddef>
#include <utility>

#include "game/roster_form_ingame.h"
#include "game/screen_reads.h"
#include "platform/file_transaction.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::netplay {

StartingLineupWindow::StartingLineupWindow(QWidget* parent) : parent_(parent) {}

StartingLineupWindow::~StartingLineupWindow() {
  // Going away is no exit: nothing is sent from here.
  ready_ = {};
  if (window_) window_->disconnect();
  DropWrites();
}

void StartingLineupWindow::HoldWrites() {
  // A hold already in force (or another writer's open transaction) is left as it is.
  if (holding_ || platform::ChangesHeldInMemory() || platform::FileTransactionOpen()) return;
  platform::HoldChangesInMemory();
  holding_ = true;
}

void StartingLineupWindow::DropWrites() {
  if (!holding_) return;
  holding_ = false;
  platform::EndHold(false);
}

void StartingLineupWindow::Choose(int side, std::function<void()> ready) {
  // Outside a game the window would load and save league clubs: the lineup goes as it is.
  if (!game::GameInProgress()) return ready();
  ready_ = std::move(ready);
  if (window_ && window_->isVisible()) return;
  if (side != 1 && side != 2) side = 1;
  const int team = rosters::OpenSideRoster(side);
  window_ = std::make_unique<roster::RosterWindow>(parent_);
  // The game in progress makes the window view the game's copy of the side;
  // it loads and saves no club while a game is on.
  window_->setWindowModality(Qt::ApplicationModal);
  QObject::connect(window_.get(), &QDialog::finished, window_.get(), [this] {
    DropWrites();
    auto ready = std::exchange(ready_, {});
    if (ready) ready();
  });
  HoldWrites();
  window_->show();
  window_->ShowTeam(team);
  window_->ShowLowerTab("Lineup");
  for (auto* bar : window_->findChildren<QMenuBar*>()) bar->setEnabled(false);
  for (const char* name : {"LoadDateCommand", "SaveDateCommand"})
    if (auto* command = window_->findChild<QPushButton*>(name)) command->setEnabled(false);
}

void StartingLineupWindow::ChangeDuringGame(int side) {
  if (!game::GameInProgress() || (side != 1 && side != 2)) return;
  const int team = rosters::OpenSideRoster(side);
  window_ = std::make_unique<roster::RosterWindow>(parent_);
  HoldWrites();
  window_->ShowTeam(team);
  window_->ShowLowerTab("Lineup");
  for (auto* bar : window_->findChildren<QMenuBar*>()) bar->setEnabled(false);
  for (const char* name : {"LoadDateCommand", "SaveDateCommand"})
    if (auto* command = window_->findChild<QPushButton*>(name)) command->setEnabled(false);
  window_->exec();
  DropWrites();
  window_.reset();
}

void StartingLineupWindow::PlayStarted() {
  ready_ = {};
  if (window_ && window_->isVisible()) window_->hide();
  DropWrites();
}

}  // namespace halvar::ui::netplay
