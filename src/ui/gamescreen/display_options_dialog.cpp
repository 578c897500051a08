// The display settings' menu and dialog over the game's model.
#include "ui/gamescreen/display_options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "league/files/setup.h"
#include "platform/dialogs.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {
namespace {

// Turns the model's display items into menu actions and check boxes and carries out what a click
// on one yields. Both routes ask game::ClickDisplayItem for the effect and hand it to
// ApplyDisplayClick, so the menu and the dialog save and repaint alike. The dialog keeps each
// check box with its menu and model index, and Refresh finds the item again by that pair.
struct MenuTab {
  game::DisplayMenu menu;
  const char* caption;
};
constexpr MenuTab kTabs[] = {
    {game::DisplayMenu::FielderLabels, "Fielder Labels"}, {game::DisplayMenu::ChalkboardLabels, "Chalkboard Labels"},
    {game::DisplayMenu::PlayerPhotos, "Player Photos"},   {game::DisplayMenu::Scoreboard, "Scoreboard"},
    {game::DisplayMenu::Misc, "Misc"},
};

// The index the model gives a menu's first item. Clicks are numbered from here, while the vector
// from DisplayMenuItems is numbered from 0.
int FirstIndex(game::DisplayMenu menu) { return menu == game::DisplayMenu::ChalkboardIcon ? 0 : 1; }

}  // namespace

// None and Beep return with nothing saved or repainted; the other effects break out to the save
// and the repaint. The moreOptions handler runs before the save.
void ApplyDisplayClick(const game::DisplayClick& click, const DisplayChangeHandlers& handlers) {
  switch (click.effect) {
    case game::DisplayEffect::None: return;
    case game::DisplayEffect::Beep: QApplication::beep(); return;
    case game::DisplayEffect::Message: platform::ShowMessage(click.message); break;
    case game::DisplayEffect::MoreOptions:
      if (handlers.moreOptions) handlers.moreOptions();
      break;
    case game::DisplayEffect::Changed: break;
  }
  league::SaveGameSetup();
  if (handlers.repaint) handlers.repaint();
}

void FillDisplayMenu(QMenu* menu, game::DisplayMenu which, const DisplayChangeHandlers& handlers,
                     const game::ScreenTurn& turn) {
  menu->clear();
  int index = FirstIndex(which);
  for (const auto& item : game::DisplayMenuItems(which)) {
    QAction* action = menu->addAction(QString::fromStdString(item.caption));
    action->setCheckable(item.caption != "More Options");
    action->setChecked(item.checked);
    action->setVisible(item.visible);
    // The action outlives this call, so handlers and turn are captured by value, and index is
    // frozen at this item's number.
    QObject::connect(action, &QAction::triggered, menu, [which, index, handlers, turn] {
      ApplyDisplayClick(game::ClickDisplayItem(which, index, turn), handlers);
    });
    ++index;
  }
}

DisplayOptionsDialog::DisplayOptionsDialog(QWidget* parent, DisplayChangeHandlers handlers)
    : QDialog(parent), handlers_(std::move(handlers)), tabs_(new QTabWidget(this)) {
  setWindowTitle("Display Options");
  for (const MenuTab& tab : kTabs) {
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    int index = FirstIndex(tab.menu);
    for (const auto& item : game::DisplayMenuItems(tab.menu)) {
      if (item.caption != "More Options") {
        auto* check = new QCheckBox(QString::fromStdString(item.caption), page);
        column->addWidget(check);
        boxes_.push_back({tab.menu, index, check});
        const game::DisplayMenu menu = tab.menu;
        connect(check, &QCheckBox::clicked, this, [this, menu, index] { ClickItem(menu, index); });
      }
      // Counted for "More Options" too, though it gets no check box, so that later items keep the
      // model's numbers.
      ++index;
    }
    column->addStretch();
    tabs_->addTab(page, tab.caption);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
  OpenFitted(this, {620, 440});
  Refresh();
}

void DisplayOptionsDialog::Refresh() {
  game::KeepOneChalkboardShape();
  for (const Box& box : boxes_) {
    const auto items = game::DisplayMenuItems(box.menu);
    // Back from model index to vector position: index 3 of a menu that starts at 1 is items[2].
    const auto& item = items[static_cast<std::size_t>(box.index - FirstIndex(box.menu))];
    box.check->setChecked(item.checked);
    box.check->setVisible(item.visible);
  }
}

void DisplayOptionsDialog::ClickItem(game::DisplayMenu menu, int index) {
  DisplayChangeHandlers handlers = handlers_;
  const auto repaint = handlers_.repaint;
  handlers.repaint = [this, repaint] {
    Refresh();
    if (repaint) repaint();
  };
  ApplyDisplayClick(game::ClickDisplayItem(menu, index), handlers);
  // None and Beep never reach the repaint handler, yet Qt has already toggled the clicked box;
  // this sets it back to the model's value.
  Refresh();
}

}  // namespace halvar::ui
