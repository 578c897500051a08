// The replay text list over the play-by-play panel: every line of the game
// shown so far in a scrolling list, closed with "Hide". The chalkboard replay
// of the last play belongs to the animation. While it is open the keys are
// its list's; a click on a line closes it as "Hide" does.
#pragma once

#include <QFrame>

#include <functional>

#include "game/replay_frame.h"

class QListWidget;
class QPushButton;

namespace halvar::ui {

class ReplayTextList : public QFrame {
 public:
  // `focusAfterHide` takes the keyboard once the list is hidden (the
  // play-call list); never empty.
  ReplayTextList(QWidget* parent, std::function<void()> focusAfterHide);

  // A line shown by the presenter.
  void AddLine(const QString& line);
  // The "R" button's frame (`fromMenu` false) or the Options menu's; the
  // geometry is in the parent's pixels. An empty list gets a line of hyphens.
  void Open(const QRect& outline, const QRect& pbpPicture, bool fromMenu);

  QListWidget* List() const { return list_; }
  QPushButton* HideCommand() const { return hide_; }

 private:
  void Close();

  std::function<void()> focus_;
  QListWidget* list_;
  QPushButton* hide_;
};

}  // namespace halvar::ui
