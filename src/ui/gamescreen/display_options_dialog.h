// The display settings of the game screen: a menu filled from the model for
// the game window's menu bar, and a dialog with every setting as a check box.
// Each change is saved at once; the caller repaints.
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "game/display_options.h"

class QCheckBox;
class QMenu;
class QTabWidget;

namespace halvar::ui {

// What the window does after a change: repaint, or open the game preferences
// ("More Options") and then repaint.
struct DisplayChangeHandlers {
  std::function<void()> repaint;
  std::function<void()> moreOptions;
};

// Applies a click's effect: the beep, the message, the save, then the handlers.
void ApplyDisplayClick(const game::DisplayClick& click, const DisplayChangeHandlers& handlers);

// Fills `menu` with the items of `which`, their check marks and visibility as
// the settings stand; each item acts through the model.
void FillDisplayMenu(QMenu* menu, game::DisplayMenu which, const DisplayChangeHandlers& handlers,
                     const game::ScreenTurn& turn = {});

class DisplayOptionsDialog : public QDialog {
 public:
  explicit DisplayOptionsDialog(QWidget* parent = nullptr, DisplayChangeHandlers handlers = {});

  // Reads every check box again from the settings.
  void Refresh();
  // Clicks item `index` of `menu` as its check box does.
  void ClickItem(game::DisplayMenu menu, int index);

  QTabWidget* Tabs() const { return tabs_; }

 private:
  struct Box {
    game::DisplayMenu menu;
    int index;
    QCheckBox* check;
  };
  DisplayChangeHandlers handlers_;
  QTabWidget* tabs_;
  std::vector<Box> boxes_;
};

}  // namespace halvar::ui
