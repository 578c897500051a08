// The joined client's starting lineup: the roster window on its own club,
// from the game's copy the host sent, modal over the client's screen. Its
// exit sends the lineup (and OK once it is whole) and leaves it open; the
// host's start of play closes it.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace halvar::ui::roster {
class RosterWindow;
}

namespace halvar::ui::netplay {

class StartingLineupWindow {
 public:
  explicit StartingLineupWindow(QWidget* parent);
  ~StartingLineupWindow();
  // Opens the window on side `side` (1 visitor, 2 home) unless it is open
  // already; `ready` runs once, should the window be left before play.
  void Choose(int side, std::function<void()> ready);
  // Play began: the window closes without sending anything more.
  void PlayStarted();
  // During the game: the same window on side `side`, its lineup card making
  // the manager's substitutions (each goes to the host as it is made);
  // modal, and closed when its manager leaves it.
  void ChangeDuringGame(int side);
  roster::RosterWindow* Window() const { return window_.get(); }

 private:
  // The window's other commands write league files (a date's lineup, the
  // manager file, player edits): on this computer they would put the host's
  // records into its own league. They are shut, and whatever the window
  // writes all the same is held in memory and dropped.
  void HoldWrites();
  void DropWrites();
  bool holding_ = false;
  QWidget* parent_;
  std::unique_ptr<roster::RosterWindow> window_;
  std::function<void()> ready_;
};

}  // namespace halvar::ui::netplay
