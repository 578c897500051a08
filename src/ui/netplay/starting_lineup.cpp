#include "ui/netplay/starting_lineup.h"

#include <cstddef>
#include <utility>

#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "rosters/roster_form_ingame.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::netplay {

StartingLineupWindow::StartingLineupWindow(QWidget* parent) : parent_(parent) {}

StartingLineupWindow::~StartingLineupWindow() {
  // Going away is no exit: nothing is sent from here.
  ready_ = {};
  if (window_) window_->disconnect();
}

void StartingLineupWindow::Choose(int side, std::function<void()> ready) {
  // Outside a game the window would load and save league clubs: the lineup goes as it is.
  if (league::Game().GameInProgress != "Y") return ready();
  ready_ = std::move(ready);
  if (window_ && window_->isVisible()) return;
  if (side != 1 && side != 2) side = 1;
  const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  auto& loader = league::TeamLoader();
  loader.TeamSlot = side;
  loader.CurrentTeamNumber = team;
  rosters::KeepLineupForCancel(side);
  window_ = std::make_unique<roster::RosterWindow>(parent_);
  // The game in progress makes the window view the game's copy of the side;
  // it loads and saves no club while a game is on.
  window_->setWindowModality(Qt::ApplicationModal);
  QObject::connect(window_.get(), &QDialog::finished, window_.get(), [this] {
    auto ready = std::exchange(ready_, {});
    if (ready) ready();
  });
  window_->show();
  window_->ShowTeam(team);
  window_->ShowLowerTab("Lineup");
}

void StartingLineupWindow::PlayStarted() {
  ready_ = {};
  if (window_ && window_->isVisible()) window_->hide();
}

}  // namespace halvar::ui::netplay
