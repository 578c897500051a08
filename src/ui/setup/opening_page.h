// The main window's opening page as the windows over it reach it: "Default
// All Game Preferences" has it rebuilt and repainted at once, the standings
// by date paint a date's standings on it.
#pragma once

#include <span>

#include "records/team_record.h"

class QWidget;

namespace halvar::ui {

class OpeningPage {
 public:
  virtual ~OpeningPage() = default;
  // The page rebuilt from the league and the setup as they stand, and repainted.
  virtual void RepaintOpeningPage() = 0;
  // The standings of `clubs`, a team table replayed to the end of month/day,
  // painted in place of the league's; they stay until the page is next
  // repainted (the activation that follows included).
  virtual void PaintStandingsOnDate(std::span<const records::TeamRecord>, int, int) {}
};

// The opening page under `window`: the nearest window it was opened over
// that shows one (the main window), else the headless default, which has no
// page to repaint.
OpeningPage& OpeningPageUnder(const QWidget* window);

}  // namespace halvar::ui
