/*
 * Shows a modal grid of a season plan's game counts, club against opponent, and reports whether
 * the user approved the plan. The window keeps its own copy of the plan and has it tallied again
 * at every redraw, so a change of view or of plan goes through the same DisplayGrid. That method
 * first lays out which club or gap stands in each row and column, then fills the cells from the
 * tallies by way of a club-number index. One window is kept between showings, so the approval flag
 * has to be cleared before another plan is shown.
 */
#include "ui/platform/screen_fit.h"
#include "ui/schedule/schedule_approval_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "season/schedule/schedule_approval.h"
#include "season/schedule/schedule_games.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

// Twips at 15 a pixel.
int Px(int twips) { return twips / 15; }

}  // namespace

ScheduleApprovalWindow::ScheduleApprovalWindow(const season::SeasonPlan& plan, double gamesPerClub, QWidget* parent)
    : QDialog(parent), plan_(plan), gamesPerClub_(gamesPerClub) {
  setWindowTitle("Schedule Analysis");
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("List View"));
  view_ = new QComboBox;
  view_->addItem("Total vs Opponent");
  view_->addItem("Road - Home");
  top->addWidget(view_);
  top->addStretch();
  weeksLabel_ = new QLabel;
  countLabel_ = new QLabel;
  countLabel_->setAutoFillBackground(true);
  top->addWidget(weeksLabel_);
  top->addWidget(countLabel_);
  outer->addLayout(top);
  // The fixed row and column are ordinary cells painted black in DisplayGrid, so Qt's own headers
  // are hidden and serve only to set sizes.
  grid_ = new QTableWidget;
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(22);
  // The gap rows and columns are narrower than the style's least section.
  grid_->horizontalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  outer->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  auto* approve = new QPushButton("Approve");
  auto* cancel = new QPushButton("Cancel");
  buttons->addStretch();
  buttons->addWidget(approve);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  OpenFitted(this, {1200, 720});
  // Connected only after the two views are added: the first addItem already changes the current
  // index and would otherwise draw before the grid exists.
  connect(view_, &QComboBox::currentIndexChanged, this, [this](int) { DisplayGrid(); });
  connect(approve, &QPushButton::clicked, this, [this] {
    // The flag is set before accept() ends the dialog, because the opener reads it afterwards;
    // Cancel leaves it false.
    approved_ = true;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  DisplayGrid();
}

// Clearing the flag keeps an approval of the previous plan from counting for this one.
void ScheduleApprovalWindow::ShowPlan(const season::SeasonPlan& plan, double gamesPerClub) {
  plan_ = plan;
  gamesPerClub_ = gamesPerClub;
  approved_ = false;
  DisplayGrid();
}

// The redraw comes from the combo box's signal, so choosing the view already shown draws nothing.
void ScheduleApprovalWindow::ChooseView(int view) { view_->setCurrentIndex(view); }

int ScheduleApprovalWindow::RowOf(int team) const {
  for (std::size_t r = 0; r < rowTeams_.size(); ++r)
    if (rowTeams_[r] == team) return static_cast<int>(r);
  return -1;
}

void ScheduleApprovalWindow::DisplayGrid() {
  const season::ApprovalTallies t = season::TallyPlan(plan_, gamesPerClub_, view_->currentIndex() == 1);
  weeksLabel_->setText(ToQt(t.weeks));
  countLabel_->setText(ToQt(t.countLine));
  // Both colour pairs are spelled out because the label outlives the plan: a red one must turn
  // white again.
  countLabel_->setStyleSheet(t.short_ ? "background: rgb(255, 0, 0); color: white;"
                                      : "background: white; color: black;");
  // Rows and columns by team number: a thin gap after each run of clubs.
  std::vector<int> active;
  for (int team = 1; team <= 80; ++team)
    if (season::ClubActive(team)) active.push_back(team);
  // Entry 0 stands for the heading row, which keeps rowTeams_ indexes equal to grid rows.
  rowTeams_.assign(1, 0);
  std::vector<int> columnTeams;
  // With clubs 1, 2, 3 and 5 active, the rows become 0, 1, 2, 3, 0, 5, 0 and the columns 1, 2, 3,
  // 0, 5, 0.
  for (int team = 1; team <= 80; ++team) {
    if (season::ClubActive(team)) {
      rowTeams_.push_back(team);
      columnTeams.push_back(team);
    } else if (team > 1 && season::ClubActive(team - 1)) {
      // A gap at number 79 or 80 gets a column but no row.
      if (team < 79) rowTeams_.push_back(0);
      columnTeams.push_back(0);
    } else if (team == 1) {
      // The column follows " Div", which is never empty; the row follows the empty corner.
      columnTeams.push_back(0);
    }
  }
  // The grid's last column, never filled, is the gap after club 80.
  if (season::ClubActive(80)) columnTeams.push_back(0);
  // Gap cells below the heading are never written, so old items must go first or their text would
  // show through a new layout.
  grid_->clear();
  grid_->setRowCount(static_cast<int>(rowTeams_.size()));
  grid_->setColumnCount(5 + static_cast<int>(columnTeams.size()));
  const auto cell = [&](int r, int c, const std::string& text, bool header = false) {
    auto* item = new QTableWidgetItem(ToQt(text));
    if (header) {
      item->setBackground(Qt::black);
      item->setForeground(Qt::white);
    }
    grid_->setItem(r, c, item);
  };
  cell(0, 0, "", true);
  cell(0, 1, "Tot", true);
  cell(0, 2, " Rd", true);
  cell(0, 3, " Hm", true);
  cell(0, 4, " Div", true);
  grid_->setColumnWidth(0, Px(1500));
  for (int c = 1; c <= 4; ++c) grid_->setColumnWidth(c, Px(480));
  // Maps a club number to its place among the active clubs, so with 1, 2, 3 and 5 active, club 5
  // gives 3. The tallies' rows, opponents and versus lists must follow that same ascending order.
  std::vector<std::size_t> opponentIndex(81, 0);
  for (std::size_t k = 0; k < active.size(); ++k) opponentIndex[static_cast<std::size_t>(active[k])] = k;
  for (std::size_t c = 0; c < columnTeams.size(); ++c) {
    const int column = 5 + static_cast<int>(c);
    const int o = columnTeams[c];
    grid_->setColumnWidth(column, Px(o == 0 ? 250 : 560));
    cell(0, column, o == 0 ? "" : t.opponents[opponentIndex[static_cast<std::size_t>(o)]], true);
  }
  const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
  grid_->setRowHeight(0, rowHeight);
  for (std::size_t r = 1; r < rowTeams_.size(); ++r) {
    const int team = rowTeams_[r];
    const int row = static_cast<int>(r);
    if (team == 0) {
      // The city column is the grid's fixed one: black in the gap too.
      cell(row, 0, "", true);
      grid_->setRowHeight(row, Px(200));
      continue;
    }
    // Heights survive clear(), so a row that was a 13-pixel gap last time needs its full height
    // back.
    grid_->setRowHeight(row, rowHeight);
    const season::ApprovalRow& a = t.rows[opponentIndex[static_cast<std::size_t>(team)]];
    cell(row, 0, a.city, true);
    cell(row, 1, std::to_string(a.total));
    cell(row, 2, std::to_string(a.road));
    cell(row, 3, std::to_string(a.home));
    cell(row, 4, std::to_string(a.divisional));
    for (std::size_t c = 0; c < columnTeams.size(); ++c) {
      const int o = columnTeams[c];
      if (o != 0) cell(row, 5 + static_cast<int>(c), a.versus[opponentIndex[static_cast<std::size_t>(o)]]);
    }
  }
}

bool ApproveSchedulePlan(const season::SeasonPlan& plan, double gamesPerClub, QWidget* parent) {
  // Kept for the run: the view chosen stays for the next plan.
  static QPointer<ScheduleApprovalWindow> kept;
  ExecKept(
      kept, parent, [&](QWidget* owner) { return new ScheduleApprovalWindow(plan, gamesPerClub, owner); },
      [&](ScheduleApprovalWindow& w) { w.ShowPlan(plan, gamesPerClub); });
  // The pointer empties itself if the window was destroyed meanwhile, which then counts as not
  // approved.
  return kept && kept->Approved();
}

}  // namespace halvar::ui
