// The one application object the window tests share (the test program makes
// it on first use; the tests run offscreen).
#pragma once

#include <QApplication>

namespace halvar::ui {

inline void EnsureTestApplication() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace halvar::ui
