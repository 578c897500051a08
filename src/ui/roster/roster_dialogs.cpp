/*
 * Puts up three dialogs for a club: which players show with the batters and the pitchers, a
 * two-column analysis, and the choice of the lineup spot a pitcher takes over. Rows, settings and
 * figures come from the rosters functions, and the dialogs hold little beyond what is on screen.
 * The display selections live in one window kept between openings and refilled each time, and its
 * changes are written as the boxes are clicked. The other two are built on the stack for one call,
 * and only the spot chooser hands back a result.
 */
#include "ui/platform/screen_fit.h"
#include "ui/roster/roster_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <optional>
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
#include "ui/platform/column_shares.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/faces.h"

namespace halvar::ui::roster {

namespace {

// QString::fromStdString reads UTF-8, so the Windows-1252 text must be converted first. An
// accented e is the single byte 0xE9 there, which is not valid UTF-8 on its own.
QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

}  // namespace

namespace {

// "Edit Display Selections", kept for the run: "&Ok" and the close box only
// hide it; each opening lists the players the grid lists then.
class DisplaySelectionsWindow : public QDialog {
 public:
  // Makes the widgets and connections only. The list stays empty until Activate runs, so a new
  // window needs that call before it is shown.
  explicit DisplaySelectionsWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Edit Display Selections");
    setObjectName("BBEDITDISPLAY");
    auto* lay = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("PlayerList");
    batters_ = new QCheckBox("Display With &Batters", this);
    batters_->setObjectName("BATTERCheck");
    pitchers_ = new QCheckBox("Display With &Pitchers", this);
    pitchers_->setObjectName("PITCHERCheck");
    ok_ = new QPushButton("&Ok", this);
    ok_->setObjectName("Command1");
    lay->addWidget(list_, 1);
    auto* checks = new QHBoxLayout;
    checks->addWidget(batters_);
    checks->addWidget(pitchers_);
    checks->addStretch();
    checks->addWidget(ok_);
    lay->addLayout(checks);
    // Follows the keyboard as well as the mouse. Row -1 means no current line and leaves the boxes
    // as they are.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
      if (r >= 0) Show(r);
    });
    // A click on the line that is already current changes no row, so the signal above stays silent
    // and this one loads the boxes.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Show(list_->row(item)); });
    // A box clicked sets the shown player's choice at once; Ok sets both and closes.
    connect(batters_, &QCheckBox::clicked, this, [this](bool on) { Keep(on, std::nullopt); });
    connect(pitchers_, &QCheckBox::clicked, this, [this](bool on) { Keep(std::nullopt, on); });
    // With an empty list Keep writes nothing and the window still closes.
    connect(ok_, &QPushButton::clicked, this, [this] {
      Keep(batters_->isChecked(), pitchers_->isChecked());
      accept();
    });
    ok_->setDefault(true);
    OpenFitted(this, {360, 480});
  }

  // List line n must stay entry n of rows_, since Show and Keep index rows_ by the list's row.
  // shown_ is set first because both also pass it on to the rosters functions.
  void Activate(int slot, int team, const std::vector<int>& order) {
    shown_ = {slot, team};
    rows_ = rosters::DisplaySelections(shown_, order);
    // Blocks the list's signals to the end of the function, so the rebuild cannot reach Show; the
    // direct call at the end loads the boxes instead.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const rosters::DisplaySelection& row : rows_) list_->addItem(Text(row.name));
    list_->setCurrentRow(-1, QItemSelectionModel::Clear);  // no line selected at first
    // The list taking the focus would make its first line current: Ok has it.
    ok_->setFocus();
    Show(0);  // the first listed until a line is clicked
  }

 private:
  // Asks for the player's choices afresh by his place, because Keep does not update the flags held
  // in rows_. A row out of range clears both boxes. setChecked does not emit clicked, so loading
  // the boxes never writes a choice back.
  void Show(int r) {
    current_ = r;
    const bool any = r >= 0 && r < static_cast<int>(rows_.size());
    const auto now = any ? rosters::DisplaySelections(shown_, {rows_[static_cast<std::size_t>(r)].place})
                         : std::vector<rosters::DisplaySelection>{};
    batters_->setChecked(!now.empty() && now.front().batters);
    pitchers_->setChecked(!now.empty() && now.front().pitchers);
  }
  // An empty optional stands for the box that was not clicked. With no valid current row nothing
  // is written.
  void Keep(std::optional<bool> batters, std::optional<bool> pitchers) {
    if (current_ >= 0 && current_ < static_cast<int>(rows_.size()))
      rosters::SetDisplaySelection(shown_, rows_[static_cast<std::size_t>(current_)].place, batters, pitchers);
  }

  rosters::LoadedClub shown_{};
  std::vector<rosters::DisplaySelection> rows_;
  // The row the boxes act on, which can differ from the list's selection: after Activate it is 0
  // while no line is selected.
  int current_ = 0;
  QListWidget* list_;
  QCheckBox* batters_;
  QCheckBox* pitchers_;
  QPushButton* ok_;
};

}  // namespace

void OpenDisplaySelections(QWidget* parent, int slot, int team, const std::vector<int>& order) {
  static QPointer<DisplaySelectionsWindow> kept;
  // Both callbacks end in Activate, so a new window and a reused one are filled alike. The
  // QPointer turns null if the window is destroyed, for instance along with its parent.
  ExecKept(
      kept, parent,
      [&](QWidget* owner) {
        auto* w = new DisplaySelectionsWindow(owner);
        w->Activate(slot, team, order);
        return w;
      },
      [&](DisplaySelectionsWindow& w) { w.Activate(slot, team, order); });
}

// The analysis call takes the team before the slot, the reverse of this function's own order. Both
// are plain ints, so the compiler would not catch a swap.
void OpenClubAnalysis(QWidget* parent, int slot, int team) {
  const auto pairs = rosters::tools::AnalyseLoadedClub(team, slot);
  QDialog d(parent);
  d.setWindowTitle("Roster Analysis");
  d.setObjectName("BbRosterAnalysisTEAM");
  auto* lay = new QVBoxLayout(&d);
  // The club's city in its colours; the grid takes the same two colours.
  const league::ClubFace face = league::ClubFaceOf(team);
  // For example 0x00FF8000 gives rgb(0,128,255).
  auto rgb = [](std::uint32_t c) {  // Windows colour values: red in the low byte
    return QString("rgb(%1,%2,%3)").arg(c & 0xff).arg((c >> 8) & 0xff).arg((c >> 16) & 0xff);
  };
  const QString colours = "background: " + rgb(face.background) + "; color: " + rgb(face.foreground) + ";";
  auto* label = new QLabel(Text(face.city), &d);
  label->setObjectName("TeamLabel");
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("QLabel { " + colours + " }");
  lay->addWidget(label);
  auto* grid = new QTableWidget(static_cast<int>(pairs.size()), 2, &d);
  grid->setObjectName("AnalysisGrid");
  grid->setStyleSheet("QTableWidget { " + colours + " }");
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < static_cast<int>(pairs.size()); ++r) {
    grid->setItem(r, 0, new QTableWidgetItem(Text(pairs[static_cast<std::size_t>(r)].first)));
    auto* figure = new QTableWidgetItem(Text(pairs[static_cast<std::size_t>(r)].second));
    figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(r, 1, figure);
  }
  KeepColumnShares(grid, {rosters::tools::kClubAnalysisColumnShares.begin(), rosters::tools::kClubAnalysisColumnShares.end()});
  lay->addWidget(grid, 1);
  auto* ok = new QPushButton("&Ok", &d);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  lay->addWidget(ok, 0, Qt::AlignRight);
  OpenFitted(&d, {360, 420});
  d.exec();
}

// Returns the chosen spot counted from 1, or kNoNewPitcherSpot. selectedSlot is counted the same
// way and is the one spot refused.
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
  list->setFont(FixedFace());
  for (const std::string& row : rosters::NewPitcherSpotRows(side)) list->addItem(Text(row));
  lay->addWidget(list, 1);
  auto* cancel = new QPushButton("Cancel", &d);
  lay->addWidget(cancel, 0, Qt::AlignRight);
  // Stays as it is when the dialog is cancelled or closed, so the caller gets this value unless a
  // spot was confirmed.
  int chosen = rosters::kNoNewPitcherSpot;
  QObject::connect(list, &QListWidget::itemDoubleClicked, &d, [&](QListWidgetItem* item) {
    // List rows count from 0 and spots from 1: a double click on the third line is row 2 and gives
    // 3, refused if selectedSlot is 3. The refusal leaves the dialog open for another pick.
    const int k = list->row(item) + 1;
    if (k == selectedSlot) {
      platform::ShowMessage("You must select a different location!", "You must select a different location!");
      return;
    }
    // Answering no also returns to the list with nothing chosen.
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
