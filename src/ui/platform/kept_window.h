// A window kept for the run: built the first time it is opened and only
// hidden when it closes, so its boxes, lists and choices hold their values
// at the next opening. It belongs to the opener's outermost window, so one
// opened from a dialog of the main window (the league hub) is the same one.
#pragma once

#include <QPointer>
#include <QWidget>

namespace halvar::ui {

inline QWidget* OutermostWindow(QWidget* w) {
  while (w && w->parentWidget()) w = w->parentWidget();
  return w;
}

// The kept window `kept`, built by `make(owner)` on first use; one kept over
// another outermost window (another test's) is built again.
template <class W, class Make>
W& KeptWindow(QPointer<W>& kept, QWidget* parent, Make&& make) {
  QWidget* owner = OutermostWindow(parent);
  if (kept && kept->parentWidget() != owner) delete kept;
  if (!kept) {
    kept = make(owner);
  } else if (kept->isHidden()) {
    // Shown again where it was left, not centred anew over its owner.
    kept->setAttribute(Qt::WA_Moved);
  }
  return *kept;
}

// The kept window made by `make(owner)` at its first opening, with
// `activate(window)` run at each later one.
template <class W, class Make, class Activate>
W& ActivatedKept(QPointer<W>& kept, QWidget* parent, Make&& make, Activate&& activate) {
  const bool fresh = !kept || kept->parentWidget() != OutermostWindow(parent);
  W& window = KeptWindow(kept, parent, make);
  if (!fresh) activate(window);
  return window;
}

// The same shown modally; returns what `exec` returns.
template <class W, class Make, class Activate>
int ExecKept(QPointer<W>& kept, QWidget* parent, Make&& make, Activate&& activate) {
  return ActivatedKept(kept, parent, make, activate).exec();
}

}  // namespace halvar::ui
