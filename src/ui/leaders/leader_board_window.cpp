#include "ui/leaders/leader_board_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "league/files/folders.h"
#include "league/files/names.h"
#include "league/files/program_files.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/stat_lines.h"
#include "reports/dispatcher.h"
#include "reports/leaders/leaders_command.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/card/open_card.h"
#include "ui/platform/column_shares.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"
#include "ui/platform/faces.h"

namespace halvar::ui::leaders {

namespace rl = reports::leaders;

namespace {

// Kept as the start-up window (opening screen 4), as the other report windows keep theirs.
constexpr int kLeadersOpening = 4;

constexpr int kListEntries = 21;
constexpr int kSubListEntries = 11;
constexpr int kEntryRole = Qt::UserRole + 1;

void FillCounts(QComboBox* box, int entries) {
  box->addItem("None");
  for (int i = 1; i < entries; ++i) box->addItem(QString("Display Top %1").arg(i * 5));
}

// Runs `act` each time the watched box loses the focus, changed or not.
class FocusLeft : public QObject {
 public:
  FocusLeft(QObject* watched, std::function<void()> act) : QObject(watched), act_(std::move(act)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) act_();
    return false;
  }

 private:
  std::function<void()> act_;
};

QListWidget* GridList(int rows) {
  auto* list = new QListWidget;
  list->setFont(FixedFace());
  list->setMinimumHeight(18 * (rows + 2));
  list->setStyleSheet("QListWidget { background: white; }");
  return list;
}

constexpr int kTwipsPerPixel = 15;

// The category grids placed by the window's own rule, in twips: the first at
// the top left, each next one 100 under the one before; a new column 50 to
// the right where a grid would pass the page's foot, or, with `fixedColumn`
// n, at every n-th grid (100 to the right, no wrap).
class CategoryFlow : public QWidget {
 public:
  CategoryFlow(int fixedColumn, int origin) : fixedColumn_(fixedColumn), origin_(origin) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    Place();
  }

 private:
  void Place() {
    const int down = 100 / kTwipsPerPixel;
    const int across = (fixedColumn_ > 0 ? 100 : 50) / kTwipsPerPixel;
    int left = origin_, top = origin_, right = 0, i = 0;
    const int columnTop = origin_;
    QWidget* before = nullptr;
    for (QObject* child : children()) {
      auto* grid = qobject_cast<QListWidget*>(child);
      if (!grid) continue;
      grid->resize(kGridWidth, grid->minimumHeight());
      if (before) {
        top = before->y() + grid->height() + down;
        const bool wrap = fixedColumn_ > 0 ? i % fixedColumn_ == 0 && i / fixedColumn_ <= 3
                                           : top + grid->height() > height();
        if (wrap) {
          left = before->x() + grid->width() + across;
          top = columnTop;
        }
      }
      grid->move(left, top);
      right = std::max(right, left + grid->width());
      before = grid;
      ++i;
    }
    // Columns past the page's right edge are reached by the page's scroll bar.
    if (minimumWidth() != right) setMinimumWidth(right);
  }

  static constexpr int kGridWidth = 230;
  int fixedColumn_, origin_;
};

}  // namespace

LeaderBoardWindow::LeaderBoardWindow(QWidget* parent, rl::LeaderTable table) : QDialog(parent), table_(std::move(table)) {
  setWindowTitle("Halvar! PC Baseball Leader Boards");
  // The first activation reads the setup and the name tables again, as each later one does.
  league::RefreshReportLayouts();
  league::LoadGameSetup();
  SetBackgroundPicture(*this, league::TexturePicture());
  // The page scrolls where the screen is smaller than the window needs.
  auto* top = new QVBoxLayout(ScrollingPage(this, QSize()));
  auto* filterFrame = new QGroupBox("Leader Filter");
  filterFrame->setObjectName("Frame1");
  auto* filters = new QGridLayout(filterFrame);
  BuildFilters(filters);
  top->addWidget(filterFrame);
  tabs_ = new QTabWidget;
  tabs_->addTab(BuildFamilyPage(12, battingGrids_, &battingPrimary_), "Batting");
  tabs_->addTab(BuildFamilyPage(24, battingPlusGrids_, nullptr), "Batting +");
  tabs_->addTab(BuildFamilyPage(12, pitchingGrids_, &pitchingPrimary_), "Pitching");
  tabs_->addTab(BuildFamilyPage(24, pitchingPlusGrids_, nullptr), "Pitching +");
  auto* fieldingPage = new QWidget;
  auto* fieldingLayout = new QVBoxLayout(fieldingPage);
  positions_ = new QTabBar;
  for (const char* p : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) positions_->addTab(p);
  // Over the window's picture the style would fill the tabs black: their captions were unreadable.
  KeepDesktopColours(*positions_);
  fieldingLayout->addWidget(positions_);
  fieldingLayout->addWidget(BuildFamilyPage(12, fieldingGrids_, &fieldingPrimary_));
  battingPrimary_->setObjectName("BattingGrid");
  pitchingPrimary_->setObjectName("PitchingGrid");
  fieldingPrimary_->setObjectName("FieldingGrid");
  tabs_->addTab(fieldingPage, "Fielding");
  tabs_->addTab(BuildCustomPage(), "Custom");
  top->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  // The report's pages and its button, framed as what View/Print writes.
  auto* printFrame = new QGroupBox("View/Print");
  printFrame->setObjectName("Frame4");
  auto* printRow = new QHBoxLayout(printFrame);
  const char* sectionNames[] = {"Batting", "Batting +", "Pitching", "Pitching +", "Fielding"};
  for (int i = 0; i < 5; ++i) {
    sections_[i] = new QCheckBox(sectionNames[i]);
    sections_[i]->setChecked(true);
    printRow->addWidget(sections_[i]);
  }
  buttons->addWidget(printFrame);
  buttons->addStretch();
  auto* opening = new QCheckBox("Opening Screen");
  opening_ = opening;
  opening->setObjectName("OpeningCheck");
  opening->setToolTip(
      " Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  opening->setChecked(league::ProgramSetup().Get(records::game_setup::OpeningScreen) == kLeadersOpening);
  connect(opening, &QCheckBox::clicked, this, [](bool on) { league::KeepOpeningScreen(kLeadersOpening, on); });
  buttons->addWidget(opening);
  auto* view = new QPushButton("View/Print");
  auto* refresh = new QPushButton("Refresh");
  auto* exit = new QPushButton("E&xit");
  printRow->addWidget(view);
  buttons->addWidget(refresh);
  buttons->addWidget(exit);
  top->addLayout(buttons);
  connect(view, &QPushButton::clicked, this, [this] { ViewReport(); });
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    SaveChoices();
    accept();
  });
  // Each choice is held in the setup record as it is made; only the
  // statistic set, and only while the window shows, writes the setup at once.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) {
    KeepChoices();
    Refresh();
  });
  connect(positions_, &QTabBar::currentChanged, this, [this](int) { Refresh(); });
  connect(teams_, &QComboBox::currentIndexChanged, this, [this](int) {
    KeepChoices();
    Refresh();
  });
  connect(set_, &QComboBox::currentIndexChanged, this, [this](int) {
    KeepChoices();
    if (!loading_ && isVisible()) league::SaveGameSetup();
    ShowSetRule();
    Refresh();
  });
  // A list's length shows at the next build.
  for (QComboBox* box : {batCount_, pitchCount_, fieldCount_, subCount_})
    connect(box, &QComboBox::currentIndexChanged, this, [this](int) { KeepChoices(); });

  ApplySavedChoices();
  ShowSetRule();
  runsSavedNorms_ = rl::CurrentRunsSavedNorms();
  const int tab = rl::SavedBoardTab();
  loading_ = false;
  tabs_->setCurrentIndex(tab < 6 ? tab : 0);
  Refresh();
  // 0.94 of the screen's height, as wide as the design's proportions make it.
  SizeToScreenShare(this, {1250, 860}, 0.94);
}

void LeaderBoardWindow::ShowSetRule() {
  // Real figures hidden: the boards are the replay's whatever is chosen; the
  // list stays open and the stored choice stays the user's, but it reads
  // "Replay". The rule is read at each choice, so a kept window follows it.
  const bool hidden = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  const QSignalBlocker block(set_);
  if (hidden) {
    if (!set_->isEditable()) {
      set_->setEditable(true);
      set_->lineEdit()->setReadOnly(true);
    }
    set_->lineEdit()->setText("Replay");
  } else if (set_->isEditable()) {
    const int entry = set_->currentIndex();
    set_->setEditable(false);
    set_->setCurrentIndex(entry);
  }
}

void LeaderBoardWindow::FillTeamList() {
  const QSignalBlocker block(teams_);
  teams_->clear();
  for (const auto& name : rl::TeamChoiceNames()) teams_->addItem(ToQt(name));
}

// The setup's choices into the lists, as each activation applies them: an
// entry outside its list leaves the list without a choice.
namespace {
void ChooseEntry(QComboBox* box, int entry) { box->setCurrentIndex(entry >= 0 && entry < box->count() ? entry : -1); }
}  // namespace

void LeaderBoardWindow::ApplySavedChoices() {
  const auto saved = rl::SavedChoices();
  const auto choose = ChooseEntry;
  choose(set_, saved.set - 1);
  choose(teams_, saved.teamChoice);
  choose(batCount_, saved.battingEntry);
  choose(pitchCount_, saved.pitchingEntry);
  choose(fieldCount_, saved.fieldingEntry);
  choose(subCount_, saved.subEntry);
  opening_->setChecked(league::ProgramSetup().Get(records::game_setup::OpeningScreen) == kLeadersOpening);
}

void LeaderBoardWindow::BuildFilters(QGridLayout* grid) {
  set_ = new QComboBox;
  set_->setObjectName("Zlist");
  set_->addItems({"Real Stats", "Replay Stats"});
  teams_ = new QComboBox;
  teams_->setObjectName("TeamList");
  FillTeamList();
  batCount_ = new QComboBox;
  pitchCount_ = new QComboBox;
  fieldCount_ = new QComboBox;
  subCount_ = new QComboBox;
  FillCounts(batCount_, kListEntries);
  FillCounts(pitchCount_, kListEntries);
  FillCounts(fieldCount_, kListEntries);
  FillCounts(subCount_, kSubListEntries);
  int col = 0;
  for (auto [label, box] : {std::pair{"Statistics", set_}, std::pair{"", teams_},
                            std::pair{"Primary Batting", batCount_}, std::pair{"Primary Pitching", pitchCount_},
                            std::pair{"Primary Fielding", fieldCount_}, std::pair{"Secondary Leaders", subCount_}}) {
    grid->addWidget(new QLabel(label), 0, col);
    grid->addWidget(box, 1, col);
    ++col;
  }
}

QWidget* LeaderBoardWindow::BuildFamilyPage(int gridCount, std::vector<QListWidget*>& grids,
                                            QListWidget** primary) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // The page stands 200 twips in from the tab strip; the category grids 100 under the primary one.
  layout->setContentsMargins(200 / kTwipsPerPixel, 200 / kTwipsPerPixel, 0, 0);
  layout->setSpacing(100 / kTwipsPerPixel);
  if (primary) {
    *primary = GridList(12);
    connect(*primary, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OpenCard(item); });
    layout->addWidget(*primary, 2);
  }
  // Fielding starts its columns at grids 3, 6 and 9; the other pages wrap
  // a column where the next grid would pass the page's foot.
  // A page with no primary grid starts its first grid at (100, 100).
  auto* holder = new CategoryFlow(&grids == &fieldingGrids_ ? 3 : 0, primary ? 0 : 100 / kTwipsPerPixel);
  for (int i = 0; i < gridCount; ++i) {
    auto* list = GridList(6);
    list->setParent(holder);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OpenCard(item); });
    grids.push_back(list);
  }
  auto* scroll = new QScrollArea;
  scroll->setWidget(holder);
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll, 3);
  return page;
}

QWidget* LeaderBoardWindow::BuildCustomPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  customReports_ = new QComboBox;
  for (const auto& name : rl::CustomLeaderReportNames()) customReports_->addItem(ToQt(name));
  reportName_ = new QLineEdit;
  reportName_->setObjectName("ReportText");
  customReports_->setObjectName("ReportList");
  reportName_->setMaxLength(20);
  auto* view = new QPushButton("View Custom Leader Boards");
  row->addWidget(customReports_, 1);
  row->addWidget(reportName_, 1);
  row->addWidget(view);
  layout->addLayout(row);
  layoutFrame_ = new QGroupBox("Custom Leader Grid");
  layoutFrame_->setObjectName("Frame2");
  auto* frameLayout = new QVBoxLayout(layoutFrame_);
  layout_ = new QTableWidget(15, 4);
  layout_->setObjectName("LeaderGrid");
  for (int n = 1; n <= 15; ++n) sectionHeadings_ << QString("Section %1").arg(n);
  layout_->setHorizontalHeaderLabels({"Column 1", "Column 2", "Column 3", "Column 4"});
  layout_->setVerticalHeaderLabels(sectionHeadings_);
  // The section headings take 0.12 of the grid's width, each column 0.22.
  KeepColumnShares(layout_, {0.22, 0.22, 0.22, 0.22}, 0.12);
  layout_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout_->setContextMenuPolicy(Qt::CustomContextMenu);
  frameLayout->addWidget(layout_);
  // The four key statistic lists, each over its own range of the names.
  auto* keyFrame = new QGroupBox("Key Statistic");
  auto* keys = new QGridLayout(keyFrame);
  const auto& names = league::NameTables().StatCategoryNames;
  const auto name = [&names](int n) { return platform::RTrim(names[static_cast<std::size_t>(n)]); };
  struct KeyList {
    const char* caption;
    std::vector<std::pair<int, int>> search;
  };
  const KeyList lists[4] = {{"All", {{1, 700}}},
                            {"Batting", {{1, 200}}},
                            {"Pitching", {{101, 300}, {650, 651}}},
                            {"Fielding", {{301, 500}}}};
  for (int k = 0; k < 4; ++k) keyLists_[static_cast<std::size_t>(k)] = new QComboBox;
  FillKeyLists();
  for (int k = 0; k < 4; ++k) {
    QComboBox* box = keyLists_[static_cast<std::size_t>(k)];
    static const char* const kNames[4] = {"AllColumnList", "BatColumnList", "PitchColumnList", "FieldingColumnList"};
    box->setObjectName(kNames[k]);
    keys->addWidget(new QLabel(lists[k].caption), 0, k);
    keys->addWidget(box, 1, k);
  }
  keyLabel_ = new QLabel("Key Statistic:");
  keyLabel_->setObjectName("KEYCOLLabel");
  keys->addWidget(keyLabel_, 2, 0, 1, 4);
  const auto apply = [this, lists, name](int k) {
    // The last number of the list's range whose name is the chosen text.
    const std::string text = FromQt(keyLists_[static_cast<std::size_t>(k)]->currentText());
    for (const auto& [from, to] : lists[k].search)
      for (int n = from; n <= to; ++n)
        if (name(n) == text) chosenKey_ = n;
    keyLabel_->setText(ToQt("Key Statistic:" + name(chosenKey_)));
  };
  for (int k = 0; k < 4; ++k)
    connect(keyLists_[static_cast<std::size_t>(k)], &QComboBox::activated, this, [apply, k](int) { apply(k); });
  // Each list opens on its first name, chosen as a click would: the batting,
  // pitching and fielding lists, then the list of all, whose first name is
  // the key statistic from the start.
  for (int k : {1, 2, 3, 0}) {
    if (keyLists_[static_cast<std::size_t>(k)]->count() == 0) continue;
    keyLists_[static_cast<std::size_t>(k)]->setCurrentIndex(0);
    apply(k);
  }
  auto* clear = new QPushButton("&Clear Grid");
  clear->setObjectName("Command1");
  noEdit_ = new QLabel("This Report May Not Be Edited");
  noEdit_->setObjectName("NoEditLabel");
  noEdit_->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold;");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Click grid to enter key statistic onto the leader board."));
  bottom->addWidget(noEdit_);
  bottom->addStretch();
  bottom->addWidget(clear);
  clearGrid_ = clear;
  layout->addWidget(keyFrame);
  layout->addLayout(bottom);
  layout->addWidget(layoutFrame_, 1);
  connect(layout_, &QTableWidget::cellClicked, this,
          [this](int r, int c) { PlaceKeyStatistic(r + 1, c + 1, chosenKey_); });
  connect(layout_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (const auto* item = layout_->itemAt(at)) PlaceKeyStatistic(item->row() + 1, item->column() + 1, 0);
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    if (platform::AskYesNo("Clear this leader report?", "Clear this leader report?", true)) ClearCustomReport();
  });
  connect(customReports_, &QComboBox::currentIndexChanged, this, [this](int) {
    KeepChoices();
    ShowCustomReportChoice();
  });
  new FocusLeft(reportName_, [this] { RenameCustomReport(FromQt(reportName_->text())); });
  connect(view, &QPushButton::clicked, this, [this] { ViewCustomReport(); });
  const int chosen = rl::SavedCustomReport();
  customReports_->setCurrentIndex(chosen <= 50 ? chosen : 0);
  ShowCustomReportChoice();
  return page;
}

void LeaderBoardWindow::FillKeyLists() {
  std::vector<int> filled[4];
  for (int n = 1; n <= 600; ++n) filled[0].push_back(n);
  for (int n = 1; n <= 149; ++n) filled[1].push_back(n);
  for (int n = 151; n <= 299; ++n) filled[2].push_back(n);
  filled[2].insert(filled[2].end(), {650, 651});
  for (int n = 301; n <= 499; ++n) filled[3].push_back(n);
  filled[3].push_back(412);
  const auto& names = league::NameTables().StatCategoryNames;
  for (int k = 0; k < 4; ++k) {
    QComboBox* box = keyLists_[static_cast<std::size_t>(k)];
    const QSignalBlocker block(box);
    box->clear();
    for (int n : filled[k])
      if (const std::string name = platform::RTrim(names[static_cast<std::size_t>(n)]); !platform::Trim(name).empty())
        box->addItem(ToQt(name));
    box->setCurrentIndex(-1);
  }
}

void LeaderBoardWindow::Activate(rl::LeaderTable table) {
  table_ = std::move(table);
  Activate();
}

void LeaderBoardWindow::Activate() {
  runsSavedNorms_ = rl::CurrentRunsSavedNorms();
  league::RefreshReportLayouts();
  league::LoadGameSetup();
  {
    // The stored choices again, as a click on each list would make them, without a build for each.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject* box : std::initializer_list<QObject*>{set_, teams_, batCount_, pitchCount_, fieldCount_, subCount_,
                                                        opening_})
      quiet.push_back(std::make_unique<QSignalBlocker>(box));
    // The lists filled afresh from the league's names and the setup read again.
    FillTeamList();
    ApplySavedChoices();
    ShowSetRule();
  }
  {
    const QSignalBlocker block(customReports_);
    customReports_->clear();
    for (const auto& n : rl::CustomLeaderReportNames()) customReports_->addItem(ToQt(n));
    // The custom report last chosen, applied as its choice applies it.
    const int report = rl::SavedCustomReport();
    customReports_->setCurrentIndex(report <= 50 ? report : 0);
  }
  KeepChoices();
  ShowCustomReportChoice();
  chosenKey_ = 0;
  keyLabel_->setText("Key Statistic:");
  FillKeyLists();
  // The key lists start again on their first names, the list of all last.
  for (int k : {1, 2, 3, 0})
    if (QComboBox* list = keyLists_[static_cast<std::size_t>(k)]; list->count() > 0) {
      list->setCurrentIndex(0);
      emit list->activated(0);
    }
  Refresh();
}

void LeaderBoardWindow::ShowCustomReportChoice() {
  const int report = std::max(customReports_->currentIndex(), 0);
  {
    // Choosing a report puts the two primary lengths and the category length back to the stored entries.
    const auto saved = rl::SavedChoices();
    const QSignalBlocker bat(batCount_), pitch(pitchCount_), sub(subCount_);
    ChooseEntry(batCount_, saved.battingEntry);
    ChooseEntry(pitchCount_, saved.pitchingEntry);
    ChooseEntry(subCount_, saved.subEntry);
  }
  // The standard reports 0 to 10 are locked; 11 is open, though its
  // changes are refused.
  const bool locked = report <= 10;
  for (QWidget* w : std::initializer_list<QWidget*>{clearGrid_, layout_, reportName_, keyLists_[0], keyLists_[1],
                                                   keyLists_[2], keyLists_[3]})
    w->setEnabled(!locked);
  noEdit_->setVisible(locked);
  const std::string name = platform::RTrim(rl::CustomLeaderReportNames()[static_cast<std::size_t>(report)]);
  layoutFrame_->setTitle(ToQt("Current Leader Report:" + name));
  const QSignalBlocker block(reportName_);
  reportName_->setText(ToQt(name));
  Refresh();
}

bool LeaderBoardWindow::RenameCustomReport(const std::string& name) {
  const int report = std::max(customReports_->currentIndex(), 0);
  const std::string stored = platform::RTrim(rl::CustomLeaderReportNames()[static_cast<std::size_t>(report)]);
  // Every loss of the focus renames, refills the list and saves, changed or not;
  // a standard report refuses each time.
  if (const std::string refused = rl::RenameCustomReport(report, name); !refused.empty()) {
    platform::ShowMessage(refused, refused);
    const QSignalBlocker block(reportName_);
    reportName_->setText(ToQt(stored));
    return false;
  }
  {
    const QSignalBlocker block(customReports_);
    customReports_->clear();
    for (const auto& n : rl::CustomLeaderReportNames()) customReports_->addItem(ToQt(n));
    customReports_->setCurrentIndex(report);
  }
  ShowCustomReportChoice();
  return true;
}

rl::BoardContext LeaderBoardWindow::Context() const {
  // No statistic set chosen: the club filter has raised it to the real one.
  auto ctx = rl::CurrentBoardContext(table_, std::max(set_->currentIndex() + 1, 1), std::max(teams_->currentIndex(), 0));
  ctx.primaryCount = std::max(batCount_->currentIndex(), 0) * 5;
  ctx.pitchingCount = std::max(pitchCount_->currentIndex(), 0) * 5;
  ctx.fieldingCount = std::max(fieldCount_->currentIndex(), 0) * 5;
  ctx.subCount = std::max(subCount_->currentIndex(), 0) * 5;
  ctx.runsSavedNorms = runsSavedNorms_;
  return ctx;
}

void LeaderBoardWindow::Fill(QListWidget* list, const rl::LeaderGrid& grid) {
  list->clear();
  list->setVisible(grid.visible);
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    auto* item = new QListWidgetItem(ToQt(grid.rows[r]), list);
    item->setData(kEntryRole, grid.entries[r]);
    if (r == 0) {
      QFont f = item->font();
      f.setBold(true);
      item->setFont(f);
      // The setup's grid colours: entry 3 the heading's ground, entry 2 its text.
      const auto colour = [](std::size_t k) {
        const auto v = static_cast<std::uint32_t>(league::ProgramSetup().Get(records::game_setup::GridColors, k));
        return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
      };
      item->setBackground(colour(3));
      item->setForeground(colour(2));
    }
  }
}

void LeaderBoardWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The sizing of the first showing builds nothing; each later resize builds all three families.
  if (loading_ || !e->oldSize().isValid() || !isVisible()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  const auto ctx = Context();
  FillBatting(ctx);
  FillPitching(ctx);
  FillFielding(ctx);
}

void LeaderBoardWindow::FillBatting(const rl::BoardContext& ctx) {
  batting_ = rl::BattingGrids(ctx);
  ShowBatting();
}

void LeaderBoardWindow::ShowBatting() {
  Fill(battingPrimary_, batting_.primary);
  for (int i = 0; i < 12; ++i) Fill(battingGrids_[static_cast<std::size_t>(i)], batting_.categories[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 24; ++i)
    Fill(battingPlusGrids_[static_cast<std::size_t>(i)], batting_.categories[static_cast<std::size_t>(12 + i)]);
}

void LeaderBoardWindow::FillPitching(const rl::BoardContext& ctx) {
  pitching_ = rl::PitchingGrids(ctx);
  ShowPitching();
}

void LeaderBoardWindow::ShowPitching() {
  Fill(pitchingPrimary_, pitching_.primary);
  for (int i = 0; i < 12; ++i) Fill(pitchingGrids_[static_cast<std::size_t>(i)], pitching_.categories[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 24; ++i)
    Fill(pitchingPlusGrids_[static_cast<std::size_t>(i)], pitching_.categories[static_cast<std::size_t>(12 + i)]);
}

void LeaderBoardWindow::FillFielding(const rl::BoardContext& ctx) {
  fielding_ = rl::FieldingGrids(ctx, positions_->currentIndex() + 1);
  Fill(fieldingPrimary_, fielding_.primary);
  for (int i = 0; i < 12; ++i) Fill(fieldingGrids_[static_cast<std::size_t>(i)], fielding_.categories[static_cast<std::size_t>(i)]);
}

void LeaderBoardWindow::Refresh() {
  if (loading_) return;
  // A whole family is built from the league's players: the hourglass while it runs.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  const auto ctx = Context();
  switch (tabs_->currentIndex()) {
    case kBatting:
    case kBattingPlus: FillBatting(ctx); break;
    case kPitching:
    case kPitchingPlus: FillPitching(ctx); break;
    case kFielding: FillFielding(ctx); break;
    case kCustom: {
      layout_->setHorizontalHeaderLabels({"Column 1", "Column 2", "Column 3", "Column 4"});
      layout_->setVerticalHeaderLabels(sectionHeadings_);
      rl::MendCustomReportSlots(customReports_->currentIndex());
      const auto layoutSlots = rl::CustomLeaderReportSlots(customReports_->currentIndex());
      const auto& names = league::NameTables().StatCategoryNames;
      for (int n = 1; n <= 15; ++n)
        for (int c = 1; c <= 4; ++c)
          layout_->setItem(n - 1, c - 1, new QTableWidgetItem(ToQt(platform::RTrim(names[static_cast<std::size_t>(layoutSlots[static_cast<std::size_t>((n - 1) * 4 + c)])]))));
      break;
    }
  }
}

namespace {

constexpr int kFirstUserReport = 12;

bool Editable(int report) {
  if (report >= kFirstUserReport) return true;
  platform::ShowMessage("Standard Reports 1 thru 11 may not be changed", "Standard Reports 1 thru 11 may not be changed");
  return false;
}

}  // namespace

bool LeaderBoardWindow::PlaceKeyStatistic(int section, int column, int number) {
  const int report = customReports_->currentIndex();
  if (!Editable(report) || section < 1 || section > 15 || column < 1 || column > 4) return false;
  rl::PlaceCustomReportStatistic(report, (section - 1) * 4 + column, number);
  Refresh();
  return true;
}

bool LeaderBoardWindow::ClearCustomReport() {
  const int report = customReports_->currentIndex();
  if (report <= 10) return false;  // locked: its button is disabled
  rl::ClearCustomReportSlots(report);
  Refresh();
  // The grid goes blank, headings too, until the report is next shown.
  layout_->clearContents();
  QStringList blank;
  for (int n = 0; n < 15; ++n) blank << QString();
  layout_->setVerticalHeaderLabels(blank);
  layout_->setHorizontalHeaderLabels(blank.mid(0, 4));
  return true;
}

void LeaderBoardWindow::ShowTab(int tab) { tabs_->setCurrentIndex(tab); }
void LeaderBoardWindow::ChooseSet(int set) { set_->setCurrentIndex(set - 1); }
void LeaderBoardWindow::ChooseTeams(int entry) { teams_->setCurrentIndex(entry); }
void LeaderBoardWindow::ChoosePosition(int position) { positions_->setCurrentIndex(position - 1); }
void LeaderBoardWindow::ChooseCustomReport(int report) { customReports_->setCurrentIndex(report); }

std::vector<std::string> LeaderBoardWindow::Rows(int index) const {
  const QListWidget* list = nullptr;
  const auto at = [](const std::vector<QListWidget*>& v, int i) { return v[static_cast<std::size_t>(i)]; };
  switch (tabs_->currentIndex()) {
    case kBatting: list = index < 0 ? battingPrimary_ : at(battingGrids_, index); break;
    case kBattingPlus: list = at(battingPlusGrids_, index); break;
    case kPitching: list = index < 0 ? pitchingPrimary_ : at(pitchingGrids_, index); break;
    case kPitchingPlus: list = at(pitchingPlusGrids_, index); break;
    case kFielding: list = index < 0 ? fieldingPrimary_ : at(fieldingGrids_, index); break;
    default: return {};
  }
  std::vector<std::string> rows;
  for (int r = 0; r < list->count(); ++r) rows.push_back(list->item(r)->text().toStdString());
  return rows;
}

int LeaderBoardWindow::EntryAt(int index, int row) const {
  const QListWidget* list = nullptr;
  switch (tabs_->currentIndex()) {
    case kBatting: list = index < 0 ? battingPrimary_ : battingGrids_[static_cast<std::size_t>(index)]; break;
    case kPitching: list = index < 0 ? pitchingPrimary_ : pitchingGrids_[static_cast<std::size_t>(index)]; break;
    case kFielding: list = index < 0 ? fieldingPrimary_ : fieldingGrids_[static_cast<std::size_t>(index)]; break;
    default: return 0;
  }
  return row >= 0 && row < list->count() ? list->item(row)->data(kEntryRole).toInt() : 0;
}

void LeaderBoardWindow::OpenCard(QListWidgetItem* item) {
  const int entry = item->data(kEntryRole).toInt();
  const int record = table_.RecordNumber(entry);
  if (record <= 0 || entry < 1 || entry >= static_cast<int>(table_.players.size())) return;
  // A pitching board opens the card on its pitching page; batting and fielding boards on the batting page.
  const int tab = tabs_->currentIndex();
  const auto start = tab == kPitching || tab == kPitchingPlus ? card::CardStart::Pitching : card::CardStart::Batting;
  // The card shows the table's entry the board ranked (a combined stint pair as combined), not the file's record.
  card::OpenLeaguePlayerCard(this, record, table_.players[static_cast<std::size_t>(entry)], start);
}

namespace {

// The report file written and shown; true when the program's own report
// window showed it, so that the window is active again once it closes (a
// report the desktop's program shows leaves it active). False, after the
// message, when the file could not be written.
bool WriteAndShow(const std::vector<std::string>& lines, const char* kind,
                  season::LastLine last = season::LastLine::Ended) {
  if (!season::WriteReportFile(lines, last)) {
    platform::ShowMessage("The report file could not be written in " + league::LeagueFolderPath(),
                          "Report Not Written");
    return false;
  }
  reports::Viewer().ReportKind = kind;
  return reports::StatReportInOwnWindow();
}

}  // namespace

std::vector<std::string> LeaderBoardWindow::ViewReport() {
  SaveChoices();
  league::SaveGameSetup();
  rl::ReportSections s{sections_[0]->isChecked(), sections_[1]->isChecked(), sections_[2]->isChecked(),
                       sections_[3]->isChecked(), sections_[4]->isChecked()};
  auto lines = rl::LeaderBoardReportLines(Context(), s, batting_, pitching_);
  const bool backFromReportWindow = WriteAndShow(lines, "LEADERS");
  // The batting and pitching sections rebuilt their grids: the window shows them so.
  if (s.batting || s.battingPlus) ShowBatting();
  if (s.pitching || s.pitchingPlus) ShowPitching();
  // The fielding section walks the positions through to right field and
  // leaves the window there, with that position's grids.
  if (s.fielding) positions_->setCurrentIndex(records::position::kFielding - 1);
  if (backFromReportWindow) Activate();
  return lines;
}

std::vector<std::string> LeaderBoardWindow::ViewCustomReport() {
  SaveChoices();
  league::SaveGameSetup();
  // Every player is ranked for sixty columns: the hourglass while it runs.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto ranked = rl::CustomLeaderReportLines(Context(), customReports_->currentIndex(), &table_);
  QApplication::restoreOverrideCursor();
  const bool backFromReportWindow = WriteAndShow(ranked.lines, "LEADERS", ranked.last);
  // The setup read again, its standard reports rebuilt.
  league::LoadGameSetup();
  if (backFromReportWindow) Activate();
  return std::move(ranked.lines);
}

void LeaderBoardWindow::KeepChoices() {
  if (!loading_) StoreChoices();
}

void LeaderBoardWindow::SaveChoices() {
  StoreChoices();
  league::SaveGameSetup();
}

void LeaderBoardWindow::StoreChoices() {
  // A list left without a choice keeps the entry the setup holds.
  const auto saved = rl::SavedChoices();
  const auto entry = [](const QComboBox* box, int stored) { return box->currentIndex() >= 0 ? box->currentIndex() : stored; };
  rl::StoreBoardChoices({set_->currentIndex() + 1, std::max(teams_->currentIndex(), 0), tabs_->currentIndex(),
                        entry(batCount_, saved.battingEntry), entry(pitchCount_, saved.pitchingEntry),
                        entry(fieldCount_, saved.fieldingEntry), entry(subCount_, saved.subEntry),
                        std::max(customReports_->currentIndex(), 0)});
}

std::optional<rl::LeaderTable> LeaderTableOrProblem(const std::string& title, bool releaseUnlisted) {
  std::string problem;
  // The hourglass while the league's players are read.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto table = rl::LoadLeaderTable(&problem, releaseUnlisted);
  QApplication::restoreOverrideCursor();
  if (!table) platform::ShowMessage(problem, title);
  return table;
}

void OpenLeaderBoards(QWidget* parent) {
  OpenOverLeaderTable<LeaderBoardWindow>(parent, "Leader Boards", false);
}

bool LeaderBoardWindow::SectionTicked(int section) const { return sections_[section]->isChecked(); }
void LeaderBoardWindow::TickSection(int section, bool on) { sections_[section]->setChecked(on); }

namespace {
QPointer<LeaderBoardWindow> keptBoards;
}  // namespace

void OpenKeptLeaderBoards(QWidget* parent) { OpenKeptOverLeaderTable(parent, "Leader Boards", keptBoards, false); }

bool LeaderBoardsFieldingTicked() { return !keptBoards || keptBoards->SectionTicked(LeaderBoardWindow::kFielding); }

void KeepLeaderBoardsAfterWebLeadersPage(bool batting) {
  if (!keptBoards) return;
  for (int section : {LeaderBoardWindow::kBatting, LeaderBoardWindow::kBattingPlus})
    keptBoards->TickSection(section, batting);
  for (int section : {LeaderBoardWindow::kPitching, LeaderBoardWindow::kPitchingPlus})
    keptBoards->TickSection(section, !batting);
}

}  // namespace halvar::ui::leaders
