// The one application object the window tests share (the test program makes
// it on first use; the tests run offscreen).
#pragma once

#include <QApplication>

#include "ui/gamescreen/play_presenter.h"

namespace halvar::ui {

// The presenter's waits take no time in the tests (each still lets the
// events through); a test that looks at the pacing sets its own scale.
inline void EnsureTestApplication() {
  SetPlayWaitScale(0);
  if (qApp) return;
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace halvar::ui
