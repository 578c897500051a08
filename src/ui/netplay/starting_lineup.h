// The joined client's starting lineup: the roster window on its own club,
// from the game's copy the host sent, modal over the client's screen. Its
// exit sends the lineup; the host's start of play closes it if still open.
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
  // already; `ready` runs once, when the window is left.
  void Choose(int side, std::function<void()> ready);
  // Play began: the window closes without sending anything more.
  void PlayStarted();
  roster::RosterWindow* Window() const { return window_.get(); }

 private:
  QWidget* parent_;
  std::unique_ptr<roster::RosterWindow> window_;
  std::function<void()> ready_;
};

}  // namespace halvar::ui::netplay
