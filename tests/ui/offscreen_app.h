// The one application object the window tests share (the test program makes
// it on first use; the tests run offscreen).
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>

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

// The window's picture as it stands after the events waiting, saved under
// the tests' output folder.
inline bool SaveWindowPicture(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  return w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG");
}

// Runs `act` on the modal window of type W once it is up (a bounded number
// of ticks), while `open` shows it; false when none came up while `open` ran.
template <typename W, typename Act, typename Open>
bool OnModal(Act act, Open open) {
  bool seen = false;
  int ticks = 0;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
    if (!w) {
      if (++ticks > 3000) look.stop();
      return;
    }
    look.stop();
    seen = true;
    act(*w);
  });
  look.start();
  open();
  look.stop();
  return seen;
}

}  // namespace halvar::ui
