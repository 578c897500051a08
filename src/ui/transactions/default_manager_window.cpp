/*
 * Shows the choices of the default-manager logic in a modal dialog and starts its run. The state
 * lives in league::DefaultManagersWindow(), not in the widgets: the constructor has dm::Show
 * prepare it, then builds the controls from it, and ticks and list choices are written back as the
 * user makes them. Generate hands the club and its slot to the logic, which works with that state.
 * The way the dialog closes carries the answer out: accepted means a club was changed, and
 * OpenDefaultManagerWindow returns that as true.
 */
#include "ui/transactions/default_manager_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "rosters/default_manager_dialog.h"
#include "platform/encoding.h"
#include "rosters/computer_saved_lineups.h"
#include "rosters/transactions/manager_settings.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::transactions {

namespace {

namespace dm = league::default_managers;
using league::DefaultManagerCategory;
using league::ListBox;

// The core's texts are in code page 1252 while QString::fromStdString reads UTF-8, so an accented
// letter would be lost without the conversion: é is the one byte E9 in the first and the two bytes
// C3 A9 in the second.
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// The check boxes in the order their routines run.
constexpr std::array<const char*, league::kDefaultManagerCategories> kCategoryCaptions = {
    "Pitching Depth Chart", "Position Depth Chart", "Set Player Usage To 100%", "Set Player Usage To 110%",
    "Pinch Hitting Depth Chart", "Erase Saved Lineups", "Create Lineups", "Manager Preferences", "Global Pitcher Settings",
    "Offense Settings", "Defense Settings", "Roster Settings", "Player Usage Preferences"};
// Object names in the same order as the captions above. One category value picks from both arrays,
// so an entry moved in one must move in the other.
constexpr std::array<const char*, league::kDefaultManagerCategories> kCategoryNames = {
    "PITCHINGCHARTCheck", "POSITIONDEPTHCheck", "Usage100Check",        "USAGECheck",
    "PinchHittingCheck",  "EraseLineupsCheck",  "CreateLineupsCheck",   "ManagerPreferencesCheck", "GlobalPitcherSettingsCheck",
    "OffenseSettingsCheck", "DefenseSettingsCheck", "RosterSettingsCheck", "PlayerUsageCheck"};
// The roster lists are numbered from 1, so entry 0 is a blank that keeps caption and list number
// equal.
constexpr std::array<const char*, 6> kRosterPrefCaptions = {"", "Pitchers", "Starting Pitchers", "Catchers",
                                                            "Infielders", "Outfielders"};

// A list box's entries in a combo box that writes its choice back.
QComboBox* ListOf(QWidget* parent, ListBox& box) {
  // The entries are copied once, but the lambda below keeps a reference to the list box, so the
  // box must outlive the combo.
  auto* combo = new QComboBox(parent);
  for (const std::string& e : box.entries) combo->addItem(Qt(e));
  combo->setCurrentIndex(box.shown);
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so showing
  // the stored choice above writes nothing back.
  QObject::connect(combo, &QComboBox::activated, combo, [&box](int i) { box.shown = i; });
  return combo;
}

}  // namespace

DefaultManagerWindow::DefaultManagerWindow(QWidget* parent, std::string_view scope, rosters::LoadedClub club)
    : QDialog(parent), club_(club) {
  setObjectName("BBDEFAULTMANAGERS");
  setWindowTitle("Default Manager");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  // Captions, colours, ticks and lists are read from the form state once, further down, so Show
  // has to run before any control is built.
  dm::Show(scope, club_.club);
  league::DefaultManagerWindow& w = league::DefaultManagersWindow();
  // The page scrolls where the screen is smaller than the window needs.
  QWidget* content = ScrollingPage(this, QSize());
  auto* page = new QVBoxLayout(content);
  applies_ = new QLabel(Qt(w.SettingsApplyCaption), this);
  applies_->setObjectName("SettingsApplyLabel");
  applies_->setAutoFillBackground(true);
  QPalette p = applies_->palette();
  const auto colour = [](std::int32_t windows) {
    // A Windows colour number holds red in its lowest byte, then green, then blue. 0x00FFFF gives
    // red 255, green 255 and blue 0, which is yellow; read in the usual RGB order it would come
    // out as cyan.
    return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
  };
  p.setColor(QPalette::Window, colour(w.SettingsApplyBackColor));
  p.setColor(QPalette::WindowText, colour(w.SettingsApplyForeColor));
  applies_->setPalette(p);
  page->addWidget(applies_);

  // Each frame holds its lists and, under them, the check box that applies them.
  auto tick = [this, &w](QWidget* frame, DefaultManagerCategory c) {
    const auto k = static_cast<std::size_t>(c);
    categories_[k] = new QCheckBox(kCategoryCaptions[k], frame);
    categories_[k]->setObjectName(kCategoryNames[k]);
    // Set before the signal is connected, so showing the stored tick does not write it back.
    categories_[k]->setChecked(w.Ticked[k]);
    // The index is captured by value because the lambda outlives this call; the form state is
    // fetched anew on each toggle.
    connect(categories_[k], &QCheckBox::toggled, this, [k](bool on) { league::DefaultManagersWindow().Ticked[k] = on; });
    return categories_[k];
  };
  auto note = [](const char* text, QWidget* frame) {
    auto* label = new QLabel(text, frame);
    label->setWordWrap(true);
    return label;
  };
  auto* row = new QHBoxLayout;
  auto* ticks = new QGroupBox("Select Categories To Generate", this);
  ticks->setObjectName("Frame1");
  auto* tickLayout = new QVBoxLayout(ticks);
  // This is the order on the screen alone. Caption, object name and tick go by the category's
  // value, so boxes can be rearranged here without changing the order of the run.
  for (DefaultManagerCategory c :
       {DefaultManagerCategory::PitchingDepthChart, DefaultManagerCategory::PositionDepthChart,
        DefaultManagerCategory::PinchHittingDepthChart, DefaultManagerCategory::PlayerUsagePreferences,
        DefaultManagerCategory::Usage100, DefaultManagerCategory::Usage110, DefaultManagerCategory::EraseSavedLineups,
        DefaultManagerCategory::CreateLineups, DefaultManagerCategory::ManagerPreferences})
    tickLayout->addWidget(tick(ticks, c));
  tickLayout->addStretch();
  row->addWidget(ticks);

  // "Offense" holds lists 1 to 9 (10 has no caption and is not shown), "Defense" 11 to 20.
  for (const bool offense : {true, false}) {
    auto* frame = new QGroupBox(offense ? "Offense" : "Defense", this);
    frame->setObjectName(offense ? "Frame2" : "Frame3");
    auto* grid = new QGridLayout(frame);
    // Rows count from the frame's first list: list 11 stands in row 0 of "Defense" and list 20 in
    // row 9. The check box follows in row 10, or in row 9 under the nine offense lists, across
    // both columns.
    const int first = offense ? 1 : 11, last = offense ? 9 : 20;
    for (int i = first; i <= last; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // Stored under the list's own number, so entries 0 and 10 of the array stay null.
      offense_[k] = ListOf(frame, w.OffenseList[k]);
      grid->addWidget(new QLabel(rosters::kOffenseCaptions[k], frame), i - first, 0);
      grid->addWidget(offense_[k], i - first, 1);
    }
    grid->addWidget(tick(frame, offense ? DefaultManagerCategory::OffenseSettings : DefaultManagerCategory::DefenseSettings),
                    last - first + 1, 0, 1, 2);
    row->addWidget(frame);
  }

  auto* column = new QVBoxLayout;
  auto* rosterFrame = new QGroupBox("Roster Setup Preferences", this);
  rosterFrame->setObjectName("Frame6");
  auto* rosterForm = new QFormLayout(rosterFrame);
  for (int k = 1; k <= league::kRosterPrefLists; ++k) {
    // Numbered from 1 like the lists in the form state; entry 0 stays null.
    rosterPrefs_[static_cast<std::size_t>(k)] = ListOf(rosterFrame, w.RosterPrefList[static_cast<std::size_t>(k)]);
    rosterForm->addRow(kRosterPrefCaptions[static_cast<std::size_t>(k)], rosterPrefs_[static_cast<std::size_t>(k)]);
  }
  rosterForm->addRow(note("Roster composition settings when managed by the computer.", rosterFrame));
  rosterForm->addRow(tick(rosterFrame, DefaultManagerCategory::RosterSettings));
  column->addWidget(rosterFrame);

  auto* pitcherFrame = new QGroupBox("Global Pitcher Settings", this);
  pitcherFrame->setObjectName("Frame4");
  auto* pitcherForm = new QFormLayout(pitcherFrame);
  const std::pair<const char*, ListBox*> pitchers[] = {{"Pull Starter After Allowing", &w.PullStarterList},
                                                       {"Pull Reliever After Allowing", &w.PullRelieverList},
                                                       {"Pull When Tired", &w.PullWhenTiredList},
                                                       {"Permanent EPC - Starters", &w.StarterEpcList},
                                                       {"Permanent EPC - Relievers", &w.RelieverEpcList}};
  // The member array sets the count, so the table above needs at least that many rows, in the
  // order the lists stand on the screen.
  for (std::size_t k = 0; k < pitcherLists_.size(); ++k) {
    pitcherLists_[k] = ListOf(pitcherFrame, *pitchers[k].second);
    // The hyphen line is long; the lists need not be.
    pitcherLists_[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pitcherLists_[k]->setMinimumContentsLength(22);
    pitcherForm->addRow(pitchers[k].first, pitcherLists_[k]);
  }
  pitcherForm->addRow(note("One time settings for all players..", pitcherFrame));
  pitcherForm->addRow(tick(pitcherFrame, DefaultManagerCategory::GlobalPitcherSettings));
  column->addWidget(pitcherFrame);
  column->addStretch();
  row->addLayout(column);
  page->addLayout(row);

  auto* buttons = new QHBoxLayout;
  generate_ = new QPushButton(Qt(w.CommandCaption), this);
  generate_->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addStretch();
  buttons->addWidget(generate_);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  connect(generate_, &QPushButton::clicked, this, [this] {
    // False has two meanings here, a "No" and a run that changed nothing; the form's Visible flag
    // tells them apart.
    const bool changed = Generate();
    // After "Yes" the window goes, whether or not a club was changed; after "No" it stays.
    if (changed) accept();
    else if (!league::DefaultManagersWindow().Visible) reject();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    // The logic hears of the cancel before the dialog closes, as its form state outlives this
    // window.
    dm::CancelClick();
    reject();
  });
  // Its own size where the screen holds it; a smaller screen scrolls the page.
  OpenFitted(this, content->sizeHint());
}

bool DefaultManagerWindow::Generate() {
  // The computer's lineup builder, which the league layer cannot reach.
  return dm::GenerateClick(club_.club, club_.slot, rosters::CreateDefaultSavedLineups, engine::CurrentGameDay());
}

bool OpenDefaultManagerWindow(QWidget* parent, std::string_view scope, rosters::LoadedClub club) {
  // The window and its widgets end with this call; the ticks and list choices remain in the form
  // state.
  DefaultManagerWindow window(parent, scope, club);
  return window.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui::transactions
