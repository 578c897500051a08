#include "ui/editors/stat_editor_window.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <map>
#include <utility>

#include "league/corrections/corrections.h"
#include "league/files/rules.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/stat_lines.h"
#include "records/league_rules_record.h"
#include "rosters/editors/editor_save.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::editors {

namespace {

namespace ed = halvar::rosters::editors;

// Twips as the designed windows had them, to pixels at 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;

QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

}  // namespace

StatEditorWindow::StatEditorWindow(QWidget* parent, const ed::EditorKind& kind, int slot, int club,
                                   std::vector<int> places, int statSet)
    : QDialog(parent), kind_(kind), slot_(slot), club_(club), statSet_(statSet), places_(std::move(places)) {
  setObjectName(QString::fromStdString(kind.windowName));
  setWindowTitle(QString::fromStdString(kind.caption));
  auto* page = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  page->setMenuBar(bar);
  if (kind.hasTools) {
    QMenu* tools = bar->addMenu(QString::fromStdString(kind.toolsCaption));
    tools->setObjectName(QString::fromStdString(kind.toolsName));
    tools->addAction(QString::fromStdString(kind.clearCaption), this, [this] { ClearSpreadsheet(); })
        ->setObjectName(QString::fromStdString(kind.clearName));
    for (std::size_t k = 0; k < kind.tools.size(); ++k)
      tools->addAction(QString::fromStdString(kind.tools[k].caption), this, [this, k] { RunTool(k); });
  }
  heading_ = new QLabel(QString::fromStdString(kind.heading), this);
  heading_->setObjectName(kind.views.empty() ? "Label1" : "FIELDINGLabel");
  if (!kind.views.empty()) {
    // "Edit Position": one option button a view, none chosen at first.
    auto* frame = new QGroupBox("Edit Position", this);
    frame->setObjectName("Frame1");
    auto* buttons = new QGridLayout(frame);
    constexpr int kPerRow = 5;
    for (std::size_t k = 0; k < kind.views.size(); ++k) {
      auto* option = new QRadioButton(QString::fromStdString(kind.views[k]), frame);
      option->setObjectName(QString("Option%1").arg(k + 1));
      option->setAutoExclusive(false);
      if (k + 1 == kind.views.size()) {
        QFont bold = option->font();
        bold.setBold(true);
        option->setFont(bold);
      }
      const int view = static_cast<int>(k) + 1;
      // A click on the option already chosen changes nothing.
      connect(option, &QRadioButton::clicked, this, [this, view] {
        if (view != view_) ChooseView(view);
        else ShowChosenView();
      });
      buttons->addWidget(option, static_cast<int>(k) / kPerRow, static_cast<int>(k) % kPerRow);
      viewButtons_.push_back(option);
    }
    page->addWidget(frame);
  }
  page->addWidget(heading_);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("EDITGrid");
  grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  // The columns keep their designed widths (350 twips hold three digits):
  // the grid's small type, no cell margin past a pixel and nothing cut to "...".
  QFont small = grid_->font();
  small.setPointSizeF(8);
  grid_->setFont(small);
  grid_->horizontalHeader()->setFont(small);
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setStyleSheet("QTableWidget::item { padding: 1px; }");
  page->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  saveCommand_ = new QPushButton(QString::fromStdString(kind.saveCaption), this);
  saveCommand_->setObjectName(kind.saveCaption == "&Ok" ? "OKCommand" : kind.namesEditable ? "SAVECHANGES" : "SAVECommand");
  buttons->addWidget(saveCommand_);
  page->addLayout(buttons);
  connect(saveCommand_, &QPushButton::clicked, this, [this] { SaveStats(); });
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_) return;
    // The cell shows what was typed without the blanks around it.
    const std::string typed = platform::Trim(platform::Utf8ToCp1252(item->text().toStdString()));
    if (item->text() != Text(typed)) {
      filling_ = true;
      item->setText(Text(typed));
      filling_ = false;
    }
    if (item->column() == 0 && !kind_.namesEditable) return;
    model_.Type(item->row(), item->column(), typed);
  });
  grid_->installEventFilter(this);
  DisplayRoster();
  int width = 0;
  for (int c = 0; c < model_.Columns(); ++c) width += grid_->columnWidth(c);
  OpenFitted(this, {std::min(1200, std::max(640, width + 40)), 420});
}

void StatEditorWindow::DisplayRoster() {
  filling_ = true;
  std::vector<const records::PlayerRecord*> players;
  const std::vector<records::PlayerRecord*> listed = ed::ListedPlayers(slot_, places_);
  // In the loaded club, kept there whether or not the grid is then saved.
  if (kind_.beforeShow) kind_.beforeShow(listed, statSet_);
  for (records::PlayerRecord* p : listed) players.push_back(p);
  model_ = kind_.show(players, statSet_, view_);
  grid_->clear();
  grid_->setColumnCount(model_.Columns());
  grid_->setRowCount(model_.Rows());
  QStringList headers;
  for (int c = 0; c < model_.Columns(); ++c) {
    const auto& col = model_.columns[static_cast<std::size_t>(c)];
    // The headers keep their leading blanks (" G", " H").
    headers << QString::fromStdString(col.header);
    grid_->setColumnWidth(c, static_cast<int>(std::lround(static_cast<double>(col.width) / kTwipsPerPixel)));
    grid_->setColumnHidden(c, col.width == 0);
  }
  grid_->setHorizontalHeaderLabels(headers);
  for (int r = 0; r < model_.Rows(); ++r)
    for (int c = 0; c < model_.Columns(); ++c) {
      auto* item = new QTableWidgetItem(Text(model_.Cell(r, c)));
      // Names (unless the editor writes them) and shown-only totals are not written back.
      if ((c == 0 && !kind_.namesEditable && !kind_.namesTyped) || (c > 0 && c < kind_.firstClearColumn))
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      grid_->setItem(r, c, item);
    }
  filling_ = false;
}

void StatEditorWindow::TypeCell(int row, int column, const QString& text) {
  if (QTableWidgetItem* item = grid_->item(row, column)) item->setText(text);
}

bool StatEditorWindow::ClearSpreadsheet() {
  if (kind_.clearBeepsFirst) QApplication::beep();
  if (!platform::AskYesNoIrreversible("Clear All Stats?", "Clear All Stats", true)) return false;
  QApplication::beep();
  if (!platform::AskYesNoIrreversible("Are you sure..clear all stats?", "Clear All Stats?", true)) return false;
  // The cell being typed in is closed first: its text would come back over the cleared cell.
  grid_->setCurrentCell(-1, -1);
  for (int r = 0; r < model_.Rows(); ++r)
    for (int c = kind_.firstClearColumn; c < model_.Columns(); ++c) TypeCell(r, c, QString());
  return true;
}

bool StatEditorWindow::StoreGrid() {
  grid_->setCurrentCell(-1, -1);  // commits a cell still being typed
  // The records in the team slot alone: the roster window writes the club
  // when it is left or another club is picked.
  const ed::SaveOutcome out = kind_.save(model_, ed::ListedPlayers(slot_, places_), statSet_, view_);
  if (!out.saved) {
    // A stop names the player and is its own title; the window stays open.
    platform::ShowMessage(out.message, out.stopped ? out.message : kind_.caption);
    return false;
  }
  return true;
}

bool StatEditorWindow::RunTool(std::size_t index) {
  if (index >= kind_.tools.size()) return false;
  const ed::EditorTool& tool = kind_.tools[index];
  if (tool.realOnly && statSet_ != 1) {
    platform::ShowMessage(ed::kRealStatisticsOnly, ed::kRealStatisticsOnly);
    return false;
  }
  for (const ed::ToolQuestion& q : tool.questions) {
    if (q.beep) QApplication::beep();
    if (!(q.stop ? platform::AskYesNoIrreversible(q.text, q.title, true) : platform::AskYesNo(q.text, q.title, true))) return false;
  }
  grid_->setCurrentCell(-1, -1);  // commits a cell still being typed
  std::vector<int> places = places_;
  if (tool.allPlaces) {
    places.clear();
    for (int p = 1; p <= 100; ++p) places.push_back(p);
  }
  std::string refusedSave;
  // In the records alone, as a Save; typing not saved is replaced, unless
  // the tool stores the grid first.
  const std::vector<records::PlayerRecord*> players = ed::ListedPlayers(slot_, places);
  if (tool.saveFirst) {
    const ed::SaveOutcome saved = kind_.save(model_, players, statSet_, view_);
    if (!saved.saved) refusedSave = saved.message;
    saveStopped_ = saveStopped_ || saved.stopped;
  }
  tool.run(players, statSet_);
  if (!refusedSave.empty()) platform::ShowMessage(refusedSave, refusedSave);
  DisplayRoster();
  return true;
}

bool StatEditorWindow::SaveStats() {
  // A tool's save that stopped at a row is cleared only here: this Save then
  // writes the grid but leaves the window open once more.
  const bool toolStopped = std::exchange(saveStopped_, false);
  if (!StoreGrid() || toolStopped) return false;
  accept();
  return true;
}

// Each later showing of the kept editor: the listed players of that moment,
// refilled from their records on the view (position) it was saved on.
void StatEditorWindow::Activate(int slot, int club, std::vector<int> places, int statSet) {
  slot_ = slot;
  club_ = club;
  places_ = std::move(places);
  statSet_ = statSet;
  DisplayRoster();
}

QString StatEditorWindow::ViewHeading(int view) const {
  constexpr int kOutfieldTotals = 10;
  return view == kOutfieldTotals ? QString("Outfield Total") : QString::fromStdString(kind_.views[static_cast<std::size_t>(view - 1)]);
}

void StatEditorWindow::ShowChosenView() {
  for (std::size_t k = 0; k < viewButtons_.size(); ++k) viewButtons_[k]->setChecked(static_cast<int>(k) + 1 == view_);
}

bool StatEditorWindow::ChooseView(int view) {
  auto keep = [this] {
    ShowChosenView();
  };
  if (view < 1 || view > static_cast<int>(kind_.views.size()) || !StoreGrid()) {
    keep();
    return false;
  }
  constexpr int kOutfieldTotals = 10;
  if (view == kOutfieldTotals &&
      !platform::AskYesNoIrreversible("Entering outfield totals will alter Left,Center and Right Field totals.",
                                      "Enter Outfield Totals?", true)) {
    DisplayRoster();
    keep();
    return false;
  }
  view_ = view;
  ShowChosenView();
  heading_->setText(ViewHeading(view));
  DisplayRoster();
  return true;
}

bool StatEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      MoveOnEnter();
      return true;  // swallowed: no character, no beep
    }
  }
  return QDialog::eventFilter(watched, event);
}

void StatEditorWindow::MoveOnEnter() {
  // The fixed columns are never current; a name typed into stands where it is.
  const int least = kind_.namesTyped || kind_.namesEditable ? 0 : kind_.wrapColumn;
  const int row = std::max(0, grid_->currentRow()), column = std::max(least, grid_->currentColumn());
  auto [r, c] = ed::NextCell(row, column, model_.Rows(), model_.Columns(), kind_.wrapColumn);
  // A hidden column is passed over to the row's next shown one; with none left
  // in the row the next row's first, and in the last row Enter only beeps.
  auto hidden = [this](int k) { return model_.columns[static_cast<std::size_t>(k)].width == 0; };
  for (int guard = 0; guard <= model_.Rows() && hidden(c); ++guard) {
    int k = c;
    while (k < model_.Columns() && hidden(k)) ++k;
    if (k < model_.Columns()) {
      c = k;
      break;
    }
    if (r >= model_.Rows() - 1) {
      QApplication::beep();
      return;
    }
    ++r;
    c = kind_.wrapColumn;
  }
  grid_->setCurrentCell(r, c);
  grid_->editItem(grid_->item(r, c));
  if (auto* line = grid_->findChild<QLineEdit*>()) line->installEventFilter(this);
}

int ChooseStatSetWindow(QWidget* parent) {
  // Kept for the run: a choice hides it, and so does its close box.
  static QPointer<QDialog> kept;
  auto make = [](QWidget* owner) {
    auto* chooser = new QDialog(owner);
    chooser->setObjectName("BbEditZ");
    chooser->setWindowTitle("Edit Real or Replay Statistics?");
    auto* page = new QVBoxLayout(chooser);
    auto* label = new QLabel("Edit Real or Replay Statistics?", chooser);
    label->setObjectName("Label1");
    page->addWidget(label);
    for (int index : {1, 2}) {
      auto* button = new QPushButton(index == 1 ? "Edit REAL Statistics" : "Edit REPLAY Statistics", chooser);
      button->setObjectName(QString("EditCommand%1").arg(index));
      page->addWidget(button);
      QObject::connect(button, &QPushButton::clicked, chooser, [chooser, index] {
        const int chosen = ed::ChooseStatSet(index, league::RealStatsHidden());
        if (chosen == 0) return;
        league::corrections::Shared().EditStatSet = chosen;
        chooser->accept();
      });
    }
    return chooser;
  };
  ExecKept(kept, parent, make, [](QDialog&) {});
  // Closed with its close box: the editors' set as it stands (the last
  // choice, or 1 after a split estimate); none, and no editor, while it holds
  // neither the real nor the replay set.
  const int set = league::corrections::Shared().EditStatSet;
  return set == records::stat_set::kReal || set == records::stat_set::kReplay ? set : 0;
}

bool OpenStatEditor(QWidget* parent, const ed::EditorKind& kind, int slot, int club, const std::vector<int>& places) {
  const int set = kind.chooserFirst ? ChooseStatSetWindow(parent) : 1;
  if (set == 0) return false;
  // One editor of each kind a run: Save hides it, the close box unloads it
  // (what was typed, and the position shown, go with it).
  static std::map<const ed::EditorKind*, QPointer<StatEditorWindow>> kept;
  QPointer<StatEditorWindow>& editor = kept[&kind];
  const int result = ExecKept(
      editor, parent, [&](QWidget* owner) { return new StatEditorWindow(owner, kind, slot, club, places, set); },
      [&](StatEditorWindow& w) { w.Activate(slot, club, places, set); });
  if (result != QDialog::Accepted) delete editor;
  return result == QDialog::Accepted;
}

}  // namespace halvar::ui::editors
