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

namespace halvar::ui::transactions {

namespace {

namespace dm = league::default_managers;
using league::DefaultManagerCategory;
using league::ListBox;

QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// The check boxes in the order their routines run.
constexpr std::array<const char*, league::kDefaultManagerCategories> kCategoryCaptions = {
    "Pitching Depth Chart", "Position Depth Chart", "Set Player Usage To 100%", "Set Player Usage To 110%",
    "Pinch Hitting Depth Chart", "Erase Saved Lineups", "Create Lineups", "Global Pitcher Settings",
    "Offense Settings", "Defense Settings", "Roster Settings", "Player Usage Preferences"};
constexpr std::array<const char*, 6> kRosterPrefCaptions = {"", "Pitchers", "Starting Pitchers", "Catchers",
                                                            "Infielders", "Outfielders"};

// A list box's entries in a combo box that writes its choice back.
QComboBox* ListOf(QWidget* parent, ListBox& box) {
  auto* combo = new QComboBox(parent);
  for (const std::string& e : box.entries) combo->addItem(Qt(e));
  combo->setCurrentIndex(box.shown);
  QObject::connect(combo, &QComboBox::activated, combo, [&box](int i) { box.shown = i; });
  return combo;
}

}  // namespace

DefaultManagerWindow::DefaultManagerWindow(QWidget* parent, std::string_view scope, rosters::LoadedClub club)
    : QDialog(parent), club_(club) {
  setObjectName("BBDEFAULTMANAGERS");
  setWindowTitle("Default Manager");
  dm::Show(scope, club_.club);
  league::DefaultManagerWindow& w = league::DefaultManagersWindow();
  auto* page = new QVBoxLayout(this);
  applies_ = new QLabel(Qt(w.SettingsApplyCaption), this);
  applies_->setObjectName("SettingsApplyLabel");
  applies_->setAutoFillBackground(true);
  QPalette p = applies_->palette();
  const auto colour = [](std::int32_t windows) {
    return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF);
  };
  p.setColor(QPalette::Window, colour(w.SettingsApplyBackColor));
  p.setColor(QPalette::WindowText, colour(w.SettingsApplyForeColor));
  applies_->setPalette(p);
  page->addWidget(applies_);

  auto* row = new QHBoxLayout;
  auto* ticks = new QGroupBox("Generate", this);
  auto* tickLayout = new QVBoxLayout(ticks);
  for (std::size_t k = 0; k < categories_.size(); ++k) {
    categories_[k] = new QCheckBox(kCategoryCaptions[k], ticks);
    categories_[k]->setChecked(w.Ticked[k]);
    connect(categories_[k], &QCheckBox::toggled, this, [k](bool on) { league::DefaultManagersWindow().Ticked[k] = on; });
    tickLayout->addWidget(categories_[k]);
  }
  row->addWidget(ticks);

  auto* strategy = new QGroupBox("Offense and Defense", this);
  auto* grid = new QGridLayout(strategy);
  for (int i = 1; i <= league::kStrategyLists; ++i) {
    if (i == 10) continue;  // the list without a caption
    const auto k = static_cast<std::size_t>(i);
    offense_[k] = ListOf(strategy, w.OffenseList[k]);
    const int r = (i <= 10 ? i : i - 10) - 1, c = i <= 10 ? 0 : 2;
    grid->addWidget(new QLabel(rosters::kOffenseCaptions[k], strategy), r, c);
    grid->addWidget(offense_[k], r, c + 1);
  }
  row->addWidget(strategy);

  auto* lists = new QGroupBox("Roster and Pitchers", this);
  auto* form = new QFormLayout(lists);
  for (int k = 1; k <= league::kRosterPrefLists; ++k) {
    rosterPrefs_[static_cast<std::size_t>(k)] = ListOf(lists, w.RosterPrefList[static_cast<std::size_t>(k)]);
    form->addRow(kRosterPrefCaptions[static_cast<std::size_t>(k)], rosterPrefs_[static_cast<std::size_t>(k)]);
  }
  const std::pair<const char*, ListBox*> pitchers[] = {{"Pull Starter", &w.PullStarterList},
                                                       {"Pull Reliever", &w.PullRelieverList},
                                                       {"Pull When Tired", &w.PullWhenTiredList},
                                                       {"Starter EPC", &w.StarterEpcList},
                                                       {"Reliever EPC", &w.RelieverEpcList}};
  for (std::size_t k = 0; k < pitcherLists_.size(); ++k) {
    pitcherLists_[k] = ListOf(lists, *pitchers[k].second);
    form->addRow(pitchers[k].first, pitcherLists_[k]);
  }
  row->addWidget(lists);
  page->addLayout(row);

  auto* buttons = new QHBoxLayout;
  generate_ = new QPushButton(Qt(w.CommandCaption), this);
  generate_->setObjectName("Command1");
  auto* cancel = new QPushButton("Cancel", this);
  buttons->addStretch();
  buttons->addWidget(generate_);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  connect(generate_, &QPushButton::clicked, this, [this] {
    if (Generate()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    dm::CancelClick();
    reject();
  });
}

bool DefaultManagerWindow::Generate() {
  // The computer's lineup builder, which the league layer cannot reach.
  return dm::GenerateClick(club_.club, club_.slot, rosters::CreateDefaultSavedLineups, engine::CurrentGameDay());
}

bool OpenDefaultManagerWindow(QWidget* parent, std::string_view scope, rosters::LoadedClub club) {
  DefaultManagerWindow window(parent, scope, club);
  return window.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui::transactions
