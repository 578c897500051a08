// The main window's opening page as the windows over it reach it: "Default
// All Game Preferences" has it rebuilt and repainted at once.
#pragma once

class QWidget;

namespace halvar::ui {

class OpeningPage {
 public:
  virtual ~OpeningPage() = default;
  // The page rebuilt from the league and the setup as they stand, and repainted.
  virtual void RepaintOpeningPage() = 0;
};

// The opening page under `window`: the nearest window it was opened over
// that shows one (the main window), else the headless default, which has no
// page to repaint.
OpeningPage& OpeningPageUnder(const QWidget* window);

}  // namespace halvar::ui
