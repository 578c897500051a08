#include "ui/roster/roster_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/slot_player.h"
#include "league/files/club_face.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_positions.h"
#include "rosters/tools/roster_analysis.h"

namespace halvar::ui::roster {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

}  // namespace

bool OpenDisplaySelections(QWidget* parent, int slot, int team) {
  const rosters::LoadedClub shown{slot, team};
  std::vector<rosters::DisplaySelection> rows = rosters::DisplaySelections(shown);
  QDialog d(parent);
  d.setWindowTitle("Edit Display Selections");
  d.setObjectName("BBEDITDISPLAY");
  auto* lay = new QVBoxLayout(&d);
  auto* grid = new QTableWidget(static_cast<int>(rows.size()), 3, &d);
  grid->setObjectName("DisplayGrid");
  grid->setHorizontalHeaderLabels({"Player", "Batters", "Pitchers"});
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    grid->setItem(r, 0, new QTableWidgetItem(Text(rows[static_cast<std::size_t>(r)].name)));
    for (int c = 1; c <= 2; ++c) {
      auto* item = new QTableWidgetItem;
      const bool on = c == 1 ? rows[static_cast<std::size_t>(r)].batters : rows[static_cast<std::size_t>(r)].pitchers;
      item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
      grid->setItem(r, c, item);
    }
  }
  grid->resizeColumnsToContents();
  lay->addWidget(new QLabel("Check where each player is listed: with the batters, the pitchers or both.", &d));
  lay->addWidget(grid, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("&Save", &d);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("&Cancel", &d);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  lay->addLayout(buttons);
  QObject::connect(save, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  d.resize(420, 520);
  if (d.exec() != QDialog::Accepted) return false;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    rows[static_cast<std::size_t>(r)].batters = grid->item(r, 1)->checkState() == Qt::Checked;
    rows[static_cast<std::size_t>(r)].pitchers = grid->item(r, 2)->checkState() == Qt::Checked;
  }
  return rosters::SetDisplaySelections(shown, rows) > 0;
}

void OpenClubAnalysis(QWidget* parent, int slot, int team) {
  const auto pairs = rosters::tools::AnalyseLoadedClub(team, slot);
  QDialog d(parent);
  const std::string city = league::ClubCity(team);
  d.setWindowTitle(Text(city + " Roster Analysis"));
  d.setObjectName("BbRosterAnalysisTEAM");
  auto* lay = new QVBoxLayout(&d);
  auto* grid = new QTableWidget(static_cast<int>(pairs.size()), 2, &d);
  grid->setObjectName("AnalysisGrid");
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < static_cast<int>(pairs.size()); ++r) {
    grid->setItem(r, 0, new QTableWidgetItem(Text(pairs[static_cast<std::size_t>(r)].first)));
    auto* figure = new QTableWidgetItem(Text(pairs[static_cast<std::size_t>(r)].second));
    figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(r, 1, figure);
  }
  grid->resizeColumnsToContents();
  lay->addWidget(grid, 1);
  auto* ok = new QPushButton("&Ok", &d);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  lay->addWidget(ok, 0, Qt::AlignRight);
  d.resize(360, 420);
  d.exec();
}

int ChooseNewPitcherSpot(QWidget* parent, int side, int selectedSlot) {
  QDialog d(parent);
  d.setWindowTitle("Choose Player To Be Removed From Lineup");
  d.setObjectName("BbFindNewPitcherSpot");
  auto* lay = new QVBoxLayout(&d);
  auto* label = new QLabel("Double-click player to be removed and replaced with the pitcher.", &d);
  label->setObjectName("Label1");
  lay->addWidget(label);
  auto* list = new QListWidget(&d);
  list->setObjectName("SpotList");
  list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (const std::string& row : rosters::NewPitcherSpotRows(side)) list->addItem(Text(row));
  lay->addWidget(list, 1);
  auto* cancel = new QPushButton("Cancel", &d);
  lay->addWidget(cancel, 0, Qt::AlignRight);
  int chosen = rosters::kNoNewPitcherSpot;
  QObject::connect(list, &QListWidget::itemDoubleClicked, &d, [&](QListWidgetItem* item) {
    const int k = list->row(item) + 1;
    if (k == selectedSlot) {
      platform::ShowMessage("You must select a different location!", "You must select a different location!");
      return;
    }
    if (!platform::AskYesNoIrreversible("If the DH plays the field you will lose your DH, make this change?",
                                        "Play without a DH?", false))
      return;
    chosen = k;
    d.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  d.exec();
  return chosen;
}

}  // namespace halvar::ui::roster
