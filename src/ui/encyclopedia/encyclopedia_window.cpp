#include "ui/encyclopedia/encyclopedia_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QEvent>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "encyclopedia/careers.h"
#include "encyclopedia/history.h"
#include "encyclopedia/maintenance.h"
#include "encyclopedia/printouts.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "platform/paths.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/encyclopedia/encyclopedia_tools.h"
#include "ui/report/csv_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace halvar::ui::encyclopedia {

namespace enc = halvar::encyclopedia;

namespace {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

// The filter and minimum boxes: the name the model knows them by and their caption.
struct BoxSpec {
  const char* name;
  const char* caption;
};
constexpr std::array<BoxSpec, 20> kMinimumBoxes = {{{"AvgText", "Avg"},   {"ERAText", "Max ERA"}, {"ABText", "AB"},
                                                    {"HText", "H"},       {"DText", "2B"},        {"TText", "3B"},
                                                    {"HRText", "HR"},     {"Rtext", "R"},         {"RBItext", "RBI"},
                                                    {"BBtext", "BB"},     {"KText", "K"},         {"SBtext", "SB"},
                                                    {"Gtext", "G"},       {"WINText", "W"},       {"LOSSText", "L"},
                                                    {"SAVEText", "SV"},   {"IPtext", "IP"},       {"CGtext", "CG"},
                                                    {"FldGText", "Fld G"}, {"FldEText", "Fld E"}}};
// The order "Clear Filter" empties the boxes in.
constexpr std::array<const char*, 28> kClearedBoxes = {
    "FirstText", "LastText", "FirstYearText", "LastYearText", "AbbrevText1", "AbbrevText2", "AbbrevText3",
    "AbbrevText4", "AvgText", "ERAText", "ABText", "HText", "SBtext", "RBItext", "Rtext", "DText", "TText",
    "HRText", "IPtext", "WINText", "Gtext", "CGtext", "LOSSText", "SAVEText", "BBtext", "KText", "FldGText",
    "FldEText"};
// The window as the setup's opening screen.
constexpr int kOpeningScreen = 6;
// Twips of the form at the grid's font: fifteen to a pixel at the form's
// size, a little less here so three letters and a year fit their columns.
constexpr int kTwipsPerPixel = 12;
// The record books' grids: five columns each, the title over column 1.
constexpr int kBookColumns = 5;
constexpr std::array<std::array<const char*, 3>, 2> kBookTitles = {{
    {"Player Batting", "Player Pitching", "Player Fielding"},
    {"Team Batting", "Team Pitching", nullptr},
}};

// A record book's grid down to its title row.
void TitleRowOnly(QTableWidget& view, const char* title) {
  view.clear();
  view.setRowCount(0);
  view.setColumnCount(kBookColumns);
  QStringList heads;
  for (int c = 0; c < kBookColumns; ++c) heads << (c == 1 ? QString(title) : QString());
  view.setHorizontalHeaderLabels(heads);
}

// A statistics grid with no rows of a search: its one heading row, blank,
// with the columns it shows at their widths.
enc::ResultGrid BlankHeading(const QTableWidget& view) {
  enc::ResultGrid g;
  g.widths.assign(static_cast<std::size_t>(view.columnCount()), 0);
  for (int c = 0; c < view.columnCount(); ++c)
    if (!view.isColumnHidden(c)) g.widths[static_cast<std::size_t>(c)] = view.columnWidth(c) * kTwipsPerPixel;
  g.AddRow();
  return g;
}

}  // namespace

EncyclopediaWindow::EncyclopediaWindow(QWidget* parent, std::filesystem::path history)
    : QDialog(parent), history_(std::move(history)) {
  setWindowTitle("Halvar! PC Baseball Encyclopedia");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  menus_ = new QMenuBar(this);
  layout->setMenuBar(menus_);
  BuildMenus();
  layout->addWidget(BuildPanel());
  tabs_ = new QTabWidget(this);
  for (std::size_t t = 0; t < enc::kTabCaptions.size(); ++t) {
    auto* page = new QWidget(tabs_);
    auto* row = new QHBoxLayout(page);
    const int members = t == 2 ? 3 : (t == 3 || t == 4) ? 2 : 1;
    for (int m = 0; m < members; ++m) {
      auto* grid = new QTableWidget(page);
      grid->setObjectName(QString("Grid%1_%2").arg(t).arg(m));
      grid->verticalHeader()->hide();
      grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
      grid->setSortingEnabled(false);
      // The statistics grids sort on a header click (the record books do not).
      if (t <= 1) {
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortBy(c); });
        // A click on the first result row sorts that row alone; lower rows do nothing.
        connect(grid, &QTableWidget::cellClicked, this, [this](int r, int c) {
          if (r == 0) SortBy(c, true);
        });
      } else {
        grid->viewport()->installEventFilter(this);
      }
      // A book's heading dashes run to the cell's edge and are cut there.
      if (t >= 2) {
        grid->setTextElideMode(Qt::ElideNone);
        grid->setWordWrap(false);
      }
      // Every grid's fixed row white on black.
      grid->horizontalHeader()->setStyleSheet(
          "QHeaderView::section { background-color: black; color: white; border: 0; border-right: 1px solid gray; }");
      row->addWidget(grid);
      grids_[t].push_back(grid);
    }
    tabs_->addTab(page, enc::kTabCaptions[t]);
  }
  TitleBooks();
  layout->addWidget(tabs_, 1);
  found_ = new QLabel(this);
  found_->setObjectName("RecordsFoundLabel");
  layout->addWidget(found_);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (loading_) return;
    model_.tab = static_cast<enc::BrowserTab>(index);
    SearchTab();
  });
  // 94 per cent of the screen's height in the design's proportions.
  SizeToScreenShare(this, {1200, 760}, 0.94);
}

QWidget* EncyclopediaWindow::BuildPanel() {
  auto* panel = new QWidget(this);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* top = new QGridLayout;
  rows->addLayout(top);
  auto addList = [&](const std::string& name, const char* caption, const QStringList& items, int col) {
    auto* label = new QLabel(caption, panel);
    auto* list = new QComboBox(panel);
    list->setObjectName(QString::fromStdString(name));
    list->addItems(items);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(label, 0, col);
    top->addWidget(list, 1, col);
    lists_[name] = list;
    labels_[name] = label;
    return list;
  };
  QStringList slotNames;
  for (int s = 1; s <= enc::kSlots; ++s) slotNames << QString::number(s);
  auto* choice = addList("EncyclopediaList", "Encyclopedia", slotNames, 0);
  auto* seasons = addList("SeasonsIncludedList", "Seasons In Encyclopedia", {"None"}, 1);
  seasons->setToolTip(" Click Season To View. ");
  seasons->setMinimumContentsLength(26);
  auto* seasonCareer = addList("SeasonCareerList", "Season/Career", {"Season", "Career"}, 2);
  labels_["SeasonCareerList"]->setObjectName("Label26");
  auto* real = addList("Zlist", "Real/Replay", {"Real Statistics", "Replay Statistics"}, 3);
  real->setCurrentIndex(1);
  addList("ReportList", "Report", {"Batting", "Pitching", "Fielding", "Team"}, 4);
  QStringList counts;
  for (int n = 1; n <= 20; ++n) counts << QString::number(n);
  auto* max = addList("MaxRecordList", "Records Max", counts, 5);
  max->setToolTip(" Batting and Pitching Record display");
  auto* maxFielding = addList("MaxFieldingRecordList", "Fielding", counts, 6);
  maxFielding->setToolTip(" Fielding Record Display ");
  const auto& setup = league::ProgramSetup();
  max->setCurrentIndex(std::clamp<int>(setup.Get(records::game_setup::EncyclopediaSetting17420), 1, 20) - 1);
  maxFielding->setCurrentIndex(std::clamp<int>(setup.Get(records::game_setup::EncyclopediaSetting17421), 1, 20) - 1);
  opening_ = new QCheckBox("Opening Screen", panel);
  opening_->setObjectName("OpeningCheck");
  opening_->setToolTip(" Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  top->addWidget(opening_, 1, 7);
  top->setColumnStretch(8, 1);

  auto* frames = new QHBoxLayout;
  rows->addLayout(frames);
  auto box = [&](QWidget* parent, const char* name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setMaximumWidth(70);
    boxes_[name] = b;
    connect(b, &QLineEdit::returnPressed, this, [this] { Refresh(); });
    return b;
  };
  auto* filter = new QGroupBox("Filter", panel);
  filter->setObjectName("Frame1");
  auto* f = new QGridLayout(filter);
  auto* label2 = new QLabel("First Name", filter);
  label2->setObjectName("Label2");
  labels_["Label2"] = label2;
  auto* label4 = new QLabel("Last Name", filter);
  label4->setObjectName("Label4");
  labels_["Label4"] = label4;
  f->addWidget(label2, 0, 0);
  f->addWidget(box(filter, "FirstText"), 1, 0);
  f->addWidget(label4, 0, 1);
  f->addWidget(box(filter, "LastText"), 1, 1);
  Box("FirstText")->setMaximumWidth(120);
  Box("LastText")->setMaximumWidth(120);
  f->addWidget(new QLabel("Team", filter), 0, 2, 1, 4);
  for (int k = 1; k <= 4; ++k) {
    const std::string name = "AbbrevText" + std::to_string(k);
    auto* b = box(filter, name.c_str());
    b->setMaximumWidth(44);
    b->setToolTip(" Enter up to 4 possible team abbreviations. ");
    f->addWidget(b, 1, 1 + k);
  }
  f->addWidget(new QLabel("From", filter), 0, 6);
  f->addWidget(box(filter, "FirstYearText"), 1, 6);
  f->addWidget(new QLabel("To", filter), 0, 7);
  f->addWidget(box(filter, "LastYearText"), 1, 7);
  frames->addWidget(filter);

  auto* minimums = new QGroupBox("Minimums", panel);
  minimums->setObjectName("Frame2");
  auto* m = new QGridLayout(minimums);
  for (std::size_t i = 0; i < kMinimumBoxes.size(); ++i) {
    auto* caption = new QLabel(kMinimumBoxes[i].caption, minimums);
    if (std::string(kMinimumBoxes[i].name) == "FldGText") {
      caption->setObjectName("FldGLabel");
      labels_["FldGLabel"] = caption;
    }
    const int column = static_cast<int>(i % 10);
    const int row = static_cast<int>(i / 10) * 2;
    m->addWidget(caption, row, column);
    auto* b = box(minimums, kMinimumBoxes[i].name);
    b->setMaximumWidth(54);
    m->addWidget(b, row + 1, column);
  }
  auto* positionCaption = new QLabel("Position", minimums);
  m->addWidget(positionCaption, 0, 10);
  auto* position = new QComboBox(minimums);
  position->setObjectName("PositionList");
  position->addItems({"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"});
  lists_["PositionList"] = position;
  m->addWidget(position, 1, 10);
  frames->addWidget(minimums, 1);

  auto* buttons = new QHBoxLayout;
  rows->addLayout(buttons);
  auto button = [&](const char* caption, const char* name) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  auto* refresh = button("&Refresh", "RefreshCommand");
  auto* clear = button("Clear Filter", "Command4");
  install_ = button("Install The History", "InstallHistoryCommand");
  // Hidden once the history is in, it keeps its place: the buttons beside it stay under the pointer.
  QSizePolicy keep = install_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  install_->setSizePolicy(keep);
  auto* view = button("View/Print", "Command3");
  csv_ = button("CSV", "CsvCommand");
  csv_->setToolTip(" Export To CSV File ");
  auto* exit = button("E&xit", "Command1");
  buttons->addStretch();
  wait_ = new QLabel("Building career database, please wait..", panel);
  wait_->setObjectName("PleaseWaitLabel");
  wait_->hide();
  buttons->addWidget(wait_);

  connect(view, &QPushButton::clicked, this, [this] {
    setCursor(Qt::WaitCursor);
    const bool written = ViewPrint();
    unsetCursor();
    // Back from the report window the window is activated again.
    if (written && reports::ReportStyleFor("DATA") == reports::kTraditionalStyle) Activate();
  });
  connect(csv_, &QPushButton::clicked, this, [this] {
    if (auto window = CsvExport()) {
      window->exec();
      Activate();  // back from the save window
    } else {
      QApplication::beep();
    }
  });
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  connect(install_, &QPushButton::clicked, this, [this] { InstallHistory(); });
  connect(opening_, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) league::KeepOpeningScreen(kOpeningScreen, on);
  });
  connect(choice, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_ || index < 0) return;
    model_.ChooseEncyclopedia(index + 1);
    ChosenEncyclopedia();
  });
  connect(seasons, &QComboBox::activated, this, [this](int index) { ChooseSeasonLine(index); });
  connect(seasonCareer, &QComboBox::activated, this, [this](int index) { ChooseSeasonOrCareer(index == 1); });
  connect(position, &QComboBox::activated, this, [this](int index) { ChoosePosition(index); });
  // Each choice saves the setup record even when its figure is unchanged, so
  // choices other windows keep in memory until the next save are written too.
  const auto storeMaximum = [](records::At<std::uint8_t> field, int index) {
    league::SetSetupChoice(field, index + 1);
    league::SaveGameSetup();
  };
  connect(max, &QComboBox::activated, this, [storeMaximum](int index) {
    storeMaximum(records::game_setup::EncyclopediaSetting17420, index);
  });
  connect(maxFielding, &QComboBox::activated, this, [storeMaximum](int index) {
    storeMaximum(records::game_setup::EncyclopediaSetting17421, index);
  });
  // The maximums restored at the load are stored back as a choice of them
  // would: a stored figure outside 1 to 20 takes the one the list shows.
  storeMaximum(records::game_setup::EncyclopediaSetting17420, max->currentIndex());
  storeMaximum(records::game_setup::EncyclopediaSetting17421, maxFielding->currentIndex());
  ChoosePosition(0);
  return panel;
}

void EncyclopediaWindow::ChooseSeasonLine(int index) {
  QComboBox* list = List("SeasonsIncludedList");
  if (loading_ || index < 0 || index >= list->count()) return;
  const QString text = list->itemText(index);
  if (list->count() == 1 && text == "None") return;
  // The switch to seasons runs even when "Season" stands already, as a
  // person's choice of it would, and empties the club boxes; the search reads
  // the boxes as it and the tab's layout leave them.
  List("SeasonCareerList")->setCurrentIndex(0);
  ChooseSeasonOrCareer(false);
  LayTab();
  setCursor(Qt::WaitCursor);
  ReadPanel();
  model_.careers = false;
  widthFactor_.fill(1.0);
  if (model_.tab >= enc::BrowserTab::PlayerRecords) ShowBuilding();
  {
    const enc::SearchCaptions heard([this](const std::string& caption) { ShowSearchCaption(caption); });
    model_.ChooseSeason(FromQt(text));
  }
  WritePanel();
  ShowGrids();
  unsetCursor();
}

void EncyclopediaWindow::ChooseSeasonOrCareer(bool careers) {
  QComboBox* real = List("Zlist");
  if (careers) {
    real->setCurrentIndex(1);
    real->setEnabled(false);
    for (const char* name : {"FirstYearText", "LastYearText"}) {
      Box(name)->clear();
      Box(name)->setEnabled(false);
    }
  } else {
    real->setEnabled(true);
    for (int k = 1; k <= 4; ++k) Box("AbbrevText" + std::to_string(k))->clear();
    for (const char* name : {"FirstYearText", "LastYearText"}) Box(name)->setEnabled(true);
  }
  // The seasons list keeps its lines until the encyclopedia is chosen again.
  model_.careers = careers;
}

void EncyclopediaWindow::ChoosePosition(int index) {
  QLabel* label = labels_.at("FldGLabel");
  if (index >= 1 && index <= 9) {
    Box("FldGText")->setEnabled(true);
    Box("FldEText")->setEnabled(true);
    label->setText(List("PositionList")->itemText(index) + " G");
  } else {
    label->setText("Fld G");
    for (const char* name : {"FldGText", "FldEText"}) {
      Box(name)->clear();
      Box(name)->setEnabled(false);
    }
  }
}

void EncyclopediaWindow::ClearFilter() {
  List("PositionList")->setCurrentIndex(0);
  ChoosePosition(0);
  for (const char* name : kClearedBoxes) Box(name)->clear();
}

// The controls each tab offers (the search itself follows).
void EncyclopediaWindow::LayTab() {
  const int t = static_cast<int>(model_.tab);
  QComboBox* real = List("Zlist");
  QComboBox* seasonCareer = List("SeasonCareerList");
  labels_.at("Label2")->setText(t == 0 || t == 4 ? "First Name" : "Team Name");
  const bool lastName = t == 0 || t == 4;
  labels_.at("Label4")->setVisible(lastName);
  Box("LastText")->setVisible(lastName);
  if (t == 1) {
    real->setCurrentIndex(1);
    real->setEnabled(false);
  } else if (t == 0 || t == 2) {
    real->setEnabled(true);
  }
  seasonCareer->setEnabled(t == 0);
  csv_->setEnabled(t == 0);
  for (int k = 1; k <= 4; ++k) {
    QLineEdit* b = Box("AbbrevText" + std::to_string(k));
    if (t >= 2) b->clear();
    b->setEnabled(t <= 1);
  }
}

QLineEdit* EncyclopediaWindow::Box(const std::string& name) const {
  const auto it = boxes_.find(name);
  return it == boxes_.end() ? nullptr : it->second;
}
QComboBox* EncyclopediaWindow::List(const std::string& name) const {
  const auto it = lists_.find(name);
  return it == lists_.end() ? nullptr : it->second;
}
QTableWidget* EncyclopediaWindow::Grid(int tab, int member) const {
  const auto& g = grids_[static_cast<std::size_t>(tab)];
  return member < static_cast<int>(g.size()) ? g[static_cast<std::size_t>(member)] : nullptr;
}

void EncyclopediaWindow::FillSeasons() {
  loading_ = true;
  QComboBox* list = List("SeasonsIncludedList");
  list->clear();
  if (model_.careers) {
    list->setPlaceholderText(QString());
    list->addItem("------");
    list->setCurrentIndex(-1);
    list->setEnabled(false);
  } else {
    const auto& seasons = model_.SeasonsList();
    for (const auto& s : seasons) list->addItem(ToQt(s));
    list->setEnabled(true);
    // No line is chosen: the box reads "Seasons:" and the count of seasons,
    // or nothing beside a lone "None".
    const bool any = seasons.size() > 1;
    list->setPlaceholderText(any ? "Seasons:" + QString::number(static_cast<int>(seasons.size()) - 1) : QString());
    list->setCurrentIndex(-1);
  }
  QComboBox* names = List("EncyclopediaList");
  // The ten names as the setup stores them.
  for (int s = 1; s <= enc::kSlots; ++s)
    names->setItemText(
        s - 1, ToQt(league::ProgramSetup().Get(records::game_setup::EncyclopediaNames[static_cast<std::size_t>(s)])));
  names->setCurrentIndex(model_.Slot() - 1);
  install_->setVisible(model_.Empty() && !history_.empty() && platform::FileExists(history_));
  loading_ = false;
}

// An encyclopedia chosen, by the user or by activation: its seasons listed
// and the two Tools entries named after it. No search.
void EncyclopediaWindow::ChosenEncyclopedia() {
  FillSeasons();
  const std::string name = platform::Trim(model_.Name());
  tools_[Tool::RebuildCareers]->setText(ToQt("Rebuild Career Encyclopedia For '" + name + "'"));
  tools_[Tool::DeleteYear]->setText(ToQt("Select A Year To Delete From '" + name + "'"));
}

void EncyclopediaWindow::Activate() {
  loading_ = true;
  // Activation checks the box and never clears it.
  if (league::ProgramSetup().Get(records::game_setup::OpeningScreen) == kOpeningScreen) opening_->setChecked(true);
  loading_ = false;
  model_.Activate();
  ChosenEncyclopedia();
  // No search here, and the tab's controls stay as they were left: the
  // statistics grids show what they showed, the record books only their titles.
  model_.ClearBooks();
  TitleBooks();
  ShowGrids();
}

void EncyclopediaWindow::TitleBooks() {
  for (int t = 2; t <= 3; ++t) {
    const auto& views = grids_[static_cast<std::size_t>(t)];
    for (std::size_t m = 0; m < views.size(); ++m) TitleRowOnly(*views[m], kBookTitles[static_cast<std::size_t>(t - 2)][m]);
    ShareBookColumns(t);
  }
}

void EncyclopediaWindow::ShowTab(enc::BrowserTab tab) {
  model_.tab = tab;
  loading_ = true;
  tabs_->setCurrentIndex(static_cast<int>(tab));
  loading_ = false;
  SearchTab();
}

// A change of tab searches the files as they stand, without the refresh's
// opening caption and without building stale careers.
void EncyclopediaWindow::SearchTab() {
  widthFactor_.fill(1.0);
  LayTab();
  setCursor(Qt::WaitCursor);
  ReadPanel();
  if (model_.tab >= enc::BrowserTab::PlayerRecords) ShowBuilding();
  {
    const enc::SearchCaptions heard([this](const std::string& caption) { ShowSearchCaption(caption); });
    model_.Refresh();
  }
  WritePanel();
  ShowGrids();
  unsetCursor();
}

// What a search says while it runs (a raised minimum, the search started
// again), painted at once: the search keeps the thread until it ends.
void EncyclopediaWindow::ShowSearchCaption(const std::string& caption) {
  found_->setText(ToQt(caption));
  found_->repaint();
}

void EncyclopediaWindow::ReadPanel() {
  auto& p = model_.panel;
  auto text = [&](const char* name) { return FromQt(Box(name)->text()); };
  p.report = static_cast<enc::ReportKind>(List("ReportList")->currentIndex());
  p.statSet = List("Zlist")->currentIndex() + 1;
  p.position = List("PositionList")->currentIndex();
  p.first = text("FirstText");
  p.last = text("LastText");
  for (int k = 1; k <= 4; ++k) p.abbreviations[static_cast<std::size_t>(k - 1)] = text(("AbbrevText" + std::to_string(k)).c_str());
  p.firstYear = text("FirstYearText");
  p.lastYear = text("LastYearText");
  p.avg = text("AvgText");
  p.era = text("ERAText");
  p.ab = text("ABText");
  p.h = text("HText");
  p.d = text("DText");
  p.t = text("TText");
  p.hr = text("HRText");
  p.r = text("Rtext");
  p.rbi = text("RBItext");
  p.bb = text("BBtext");
  p.k = text("KText");
  p.sb = text("SBtext");
  p.g = text("Gtext");
  p.win = text("WINText");
  p.loss = text("LOSSText");
  p.save = text("SAVEText");
  p.ip = text("IPtext");
  p.cg = text("CGtext");
  p.fldG = text("FldGText");
  p.fldE = text("FldEText");
  model_.careers = List("SeasonCareerList")->currentIndex() == 1;
  model_.book.leaders = List("MaxRecordList")->currentIndex() + 1;
  model_.book.fieldingLeaders = List("MaxFieldingRecordList")->currentIndex() + 1;
}

// The boxes a search rewrote (an average read as thousandths, a raised minimum).
void EncyclopediaWindow::WritePanel() {
  const auto& p = model_.panel;
  loading_ = true;
  Box("AvgText")->setText(ToQt(p.avg));
  Box("ABText")->setText(ToQt(p.ab));
  Box("IPtext")->setText(ToQt(p.ip));
  Box("FldGText")->setText(ToQt(p.fldG));
  Box("FirstYearText")->setText(ToQt(p.firstYear));
  Box("LastYearText")->setText(ToQt(p.lastYear));
  List("ReportList")->setCurrentIndex(static_cast<int>(p.report));
  // The team record book leaves the list on "Replay Statistics".
  List("Zlist")->setCurrentIndex(p.statSet - 1);
  loading_ = false;
}

void EncyclopediaWindow::ShowBuilding() { ShowCaption(" Building Record Book.. "); }

// A caption on the count line, shown and painted at once; its colours stay as
// the last search left them.
void EncyclopediaWindow::ShowCaption(const char* caption) {
  found_->setText(caption);
  found_->show();
  found_->repaint();
}

void EncyclopediaWindow::BuildCareersShown(const std::function<void()>& build) {
  const QString caption = "Building career database, please wait..";
  wait_->setText(caption);
  wait_->show();
  wait_->repaint();
  platform::CurrentDialogs().SetBusy(true);
  model_.careerProgress = [this, caption](int percent) {
    wait_->setText(caption + QString::number(percent) + "%");
    wait_->repaint();
    // Paints only: the window takes no input while the build runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  build();
  model_.careerProgress = {};
  platform::CurrentDialogs().SetBusy(false);
  wait_->hide();
  wait_->setText(caption);
}

void EncyclopediaWindow::Refresh() {
  ReadPanel();
  // A stale career file is built again first, its progress shown meanwhile,
  // and its end reported before the search.
  if (model_.careers && !enc::CareersCurrent(model_.Slot())) {
    BuildCareersShown([this] { model_.BuildStaleCareers(); });
    if (!model_.CareerNotice().empty()) platform::ShowMessage(model_.CareerNotice());
  } else {
    model_.BuildStaleCareers();
  }
  setCursor(Qt::WaitCursor);
  wait_->hide();
  ShowCaption(" Searching Encyclopedia.. ");
  LayTab();
  if (model_.tab >= enc::BrowserTab::PlayerRecords) ShowBuilding();
  {
    // A raised minimum is shown while the search starts again.
    const enc::SearchCaptions heard([this](const std::string& caption) { ShowSearchCaption(caption); });
    model_.Search();
  }
  WritePanel();
  // Only a refresh scales the statistics grids' widths to the font: a
  // 9-point grid keeps them, a larger one widens every column alike.
  widthFactor_.fill(1.0);
  if (model_.tab == enc::BrowserTab::PlayerStats || model_.tab == enc::BrowserTab::TeamStats)
    widthFactor_[static_cast<std::size_t>(model_.tab)] = std::max(1.0, Grid(0)->font().pointSizeF() / 9.0);
  ShowGrids();
  unsetCursor();
}

void EncyclopediaWindow::ShowGrids() {
  const int t = static_cast<int>(model_.tab);
  const auto& results = model_.Grids();
  for (std::size_t m = 0; m < grids_[static_cast<std::size_t>(t)].size(); ++m) {
    QTableWidget* view = grids_[static_cast<std::size_t>(t)][m];
    view->clear();
    const bool recordBook = model_.tab == enc::BrowserTab::PlayerRecords || model_.tab == enc::BrowserTab::TeamRecords;
    if (m >= results.size()) {
      // A book that listed nothing keeps its title row.
      if (recordBook) {
        TitleRowOnly(*view, kBookTitles[static_cast<std::size_t>(t - 2)][m]);
        continue;
      }
      view->setRowCount(0);
      view->setColumnCount(0);
      continue;
    }
    const enc::ResultGrid& g = results[m];
    const bool book = model_.tab != enc::BrowserTab::PlayerStats && model_.tab != enc::BrowserTab::TeamStats;
    const int columns = recordBook ? std::max(g.Cols(), kBookColumns) : g.Cols();
    view->setColumnCount(columns);
    view->setRowCount(std::max(0, g.Rows() - 1));
    QStringList heads;
    const bool asStored = book || g.blanksShown;
    for (int c = 0; c < columns; ++c)
      heads << (c < g.Cols() ? ToQt(g.blanksShown ? g.At(0, c) : platform::Trim(g.At(0, c))) : QString());
    view->setHorizontalHeaderLabels(heads);
    // Padded headers line up by their own blanks, from the left.
    for (int c = 0; c < g.Cols() && g.blanksShown; ++c)
      view->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 1; r < g.Rows(); ++r) {
      for (int c = 0; c < g.Cols(); ++c) {
        auto* item = new QTableWidgetItem(ToQt(asStored ? g.At(r, c) : platform::Trim(g.At(r, c))));
        const bool left = c == 0 || c == 1 || c == g.leftAlignedColumn || book;
        item->setTextAlignment(Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignRight));
        view->setItem(r - 1, c, item);
      }
    }
    const double factor = widthFactor_[static_cast<std::size_t>(t)];
    for (int c = 0; c < g.Cols() && !book; ++c) {
      const int twips = g.widths[static_cast<std::size_t>(c)];
      // The search's width, scaled by the refresh to the grid's font (to the
      // nearest twip, a half to the even one), and widened where this font's
      // figures need more still (a career's five-figure plate appearances).
      const int scaled = static_cast<int>(std::nearbyint(twips * factor));
      if (twips > 0) view->setColumnWidth(c, std::max(scaled / kTwipsPerPixel, CellsWidth(*view, c)));
      view->setColumnHidden(c, twips == 0);
    }
    view->verticalHeader()->setDefaultSectionSize(18);
    if (m == 0 && view->rowCount() > 0) view->setRowHidden(0, model_.TotalsRowHidden());
  }
  ShareBookColumns(t);
  found_->setText(ToQt(model_.Label()));
  found_->setVisible(!model_.Label().empty());
  found_->setStyleSheet(model_.LabelRed() ? "background: rgb(255,0,0);" : "background: white;");
}

// The record books' columns as shares of the grid's width: 13, 52, 13, 16
// and 3 per cent; the career leaders' a fifth and four fifths of the batting
// table's width.
void EncyclopediaWindow::ShareBookColumns(int tab) {
  if (tab < 2 || tab > 4) return;
  const auto& views = grids_[static_cast<std::size_t>(tab)];
  if (views.empty()) return;
  static constexpr std::array<int, 5> kBookShares = {13, 52, 13, 16, 3};
  static constexpr std::array<int, 2> kLeaderShares = {20, 80};
  const int leadersWidth = views.front()->viewport()->width();
  for (QTableWidget* view : views) {
    const int width = tab == 4 ? leadersWidth : view->viewport()->width();
    const int columns = view->columnCount();
    for (int c = 0; c < columns; ++c) {
      const int share = tab == 4 ? (c < 2 ? kLeaderShares[static_cast<std::size_t>(c)] : 0)
                                 : (c < 5 ? kBookShares[static_cast<std::size_t>(c)] : 0);
      view->setColumnWidth(c, static_cast<int>(std::lround(width * share / 100.0)));
    }
  }
}

bool EncyclopediaWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize)
    for (int t = 2; t <= 4; ++t)
      for (QTableWidget* view : grids_[static_cast<std::size_t>(t)])
        if (view->viewport() == watched) ShareBookColumns(t);
  return QDialog::eventFilter(watched, event);
}

void EncyclopediaWindow::SortBy(int column, bool firstRowOnly) {
  // An emptied grid keeps its one blank heading row: there is nothing to sort.
  if (model_.Grids().empty()) return;
  model_.SortByColumn(column, firstRowOnly);
  ShowGrids();
}

void EncyclopediaWindow::BuildMenus() {
  QMenu* tools = menus_->addMenu("&Tools");
  tools->setObjectName("TOOLSMENU");
  QMenu* edit = menus_->addMenu("Edit");
  edit->setObjectName("EditEncMenu");
  const std::array<std::tuple<QMenu*, Tool, const char*, const char*>, 12> entries = {{
      {tools, Tool::AddFolders, "Add League Folders To Encyclopedia", "AddDataFolder"},
      {tools, Tool::DeleteEncyclopedia, "Delete Current Encyclopedia", "ERASEENCYCLOPEDIA"},
      {tools, Tool::DeleteFound, "Delete Found Records", "DELETEFOUNDRECORDS"},
      {tools, Tool::DeleteYear, "Delete Entire Year", "DeleteEntireYearMenu"},
      {tools, Tool::DeletePartial, "Delete Partial Seasons", "DeletePartialPlayerRecordsMenu"},
      {tools, Tool::Compress, "&Compress Encyclopedia", "CLEANENCYLOPEDIA"},
      {tools, Tool::RebuildCareers, "Rebuild Career Encyclopedia", "RebuildCareerMenu"},
      {tools, Tool::TeamCareers, "Create Team Career Encyclopedia", "CreateTeamCareerMenu"},
      {tools, Tool::Clean, "Clean Encyclopedia", "CleanEncyclopediaMenu"},
      {edit, Tool::Names, "Encyclopedia Names", "EditEncyclopediaNamesMenu"},
      {edit, Tool::Abbreviations, "Encyclopedia Team Abbreviations", "EditEncyclopediaTeamAbbreviations"},
      {edit, Tool::PlayerNames, "Encyclopedia Player Names", "EditEncyclopediaPlayerNames"},
  }};
  for (const auto& [menu, tool, caption, name] : entries) {
    const Tool t = tool;
    tools_[t] = menu->addAction(caption, this, [this, t] { RunTool(t); });
    tools_[t]->setObjectName(name);
  }
}

// After a tool emptied or cut the encyclopedia: the seasons counted again and
// the player grid down to its heading row, that row blank too. The other
// tabs' grids are left as they are.
void EncyclopediaWindow::Emptied() {
  model_.Activate();
  model_.ForgetPlayerRows();
  FillSeasons();
  QTableWidget* grid = Grid(0);
  if (!grid) return;
  grid->setRowCount(0);
  for (int c = 0; c < grid->columnCount(); ++c) {
    if (QTableWidgetItem* head = grid->horizontalHeaderItem(c)) head->setText(QString());
    else grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  }
}

namespace {

// A menu's window of the run, made over the encyclopedia window at its first opening.
template <class W>
W& KeptTool(QPointer<W>& kept, QWidget* owner) {
  if (!kept) kept = new W(owner);
  return *kept;
}

}  // namespace

void EncyclopediaWindow::RunTool(Tool tool) {
  switch (tool) {
    case Tool::AddFolders: {
      const bool fresh = !add_;
      AddSeasonsWindow& w = KeptTool(add_, this);
      // The seasons folder at its first opening; later ones keep the folder chosen.
      if (fresh) w.SetFolder(platform::HostPath(league::SeasonsFolderPath()));
      w.OnEmptied([this] { Emptied(); });
      w.OnAdded([this] {
        model_.Activate();
        FillSeasons();
      });
      w.Activate();
      w.exec();
      Activate();
      return;
    }
    case Tool::DeleteYear: {
      DeleteYearWindow& w = KeptTool(deleteYear_, this);
      // A deletion recounts and empties before its "Year Deleted!" shows.
      w.OnDeleted([this] { Emptied(); });
      w.exec();
      // Back from it the window is activated: the seasons recounted on every close.
      Activate();
      return;
    }
    case Tool::Names: {
      NamesWindow& w = KeptTool(names_, this);
      w.Activate();
      w.exec();
      Activate();
      return;
    }
    case Tool::Abbreviations:
      KeptTool(abbreviations_, this).exec();
      Activate();
      return;
    case Tool::PlayerNames:
      KeptTool(playerNames_, this).exec();
      Activate();
      return;
    case Tool::TeamCareers: {
      TeamCareerWindow& w = KeptTool(teamCareers_, this);
      w.Activate();
      w.exec();
      Activate();
      return;
    }
    default:
      break;
  }
  const int slot = enc::CurrentEncyclopedia();
  const std::string name = platform::Trim(enc::SlotName(slot));
  std::string problem;
  const auto paths = enc::CurrentPaths(&problem);
  if (!paths) {
    platform::ShowMessage(problem, "Encyclopedia");
    return;
  }
  auto ask = [](const std::string& text, const std::string& title) {
    return platform::AskYesNo(text, title.empty() ? text : title, false);
  };
  // The deletions cannot be undone: asked with the stop sign.
  auto askStop = [](const std::string& text) { return platform::AskYesNoIrreversible(text, text, false); };
  auto busy = [](bool on) { platform::CurrentDialogs().SetBusy(on); };
  enc::ToolResult r;
  switch (tool) {
    case Tool::Clean:
      if (!ask("Clean Encyclopdia And Remove Duplicate Listings?", "")) return;
      ShowCaption(" Cleaning Please Wait..");
      busy(true);
      r = enc::CleanEncyclopedia(slot, *paths);
      found_->setText("");  // the work is done: the label stays, empty
      busy(false);
      platform::ShowMessage(r.message, r.message);
      return;
    case Tool::Compress:
      busy(true);
      r = enc::CompressEncyclopedia(*paths);
      busy(false);
      platform::ShowMessage(r.message, r.message);
      return;
    case Tool::DeletePartial:
      if (!ask("Delete partial season records for players who appeared with more than one team?", "Delete Partial Seasons?") ||
          !ask("Please confirm? Process may take several minutes.", "Delete Partial Seasons?"))
        return;
      busy(true);
      {
        // The player grid shows its heading alone, "Please wait.." in its first cell, while the tool runs.
        QTableWidget* grid = grids_[0].empty() ? nullptr : grids_[0].front();
        QTableWidgetItem* first = nullptr;
        if (grid && grid->columnCount() > 0) {
          grid->setRowCount(0);
          first = grid->horizontalHeaderItem(0);
          if (!first) grid->setHorizontalHeaderItem(0, first = new QTableWidgetItem);
          first->setText("Please wait..");
          grid->repaint();
        }
        r = enc::DeletePartialSeasons(slot, *paths);
        if (first) first->setText("");
      }
      busy(false);
      platform::ShowMessage(r.message, "");
      return;
    case Tool::DeleteFound: {
      const auto& last = model_.LastSearch();
      if (!last || last->found.empty() || last->source != enc::SearchSource::PlayerSeasons) {
        platform::ShowMessage("No records found to delete!", "No records found to delete!");
        return;
      }
      if (!askStop("Delete all found records?") || !askStop("Confirm..Delete all found records?")) return;
      r = enc::DeleteFoundRecords(slot, *paths, *last);
      if (!r.ok) platform::ShowMessage(r.message, "Delete Found Records");
      Emptied();
      return;
    }
    case Tool::DeleteEncyclopedia:
      if (!askStop("Delete the entire encyclopedia: " + name + "?") ||
          !askStop("Confirm...Delete the entire encyclopedia: " + name + "?"))
        return;
      r = enc::DeleteEncyclopedia(slot, *paths);
      if (!r.ok) platform::ShowMessage(r.message, "Delete Current Encyclopedia");
      Emptied();
      return;
    case Tool::RebuildCareers: {
      if (!ask("Rebuild Career-" + name, "Rebuild Career Encyclopedia?")) return;
      std::string message;
      BuildCareersShown([&] { enc::BuildCareerEnc(slot, *paths, &message, nullptr, model_.careerProgress); });
      if (!message.empty()) platform::ShowMessage(message);
      return;
    }
    default:
      return;
  }
}

bool EncyclopediaWindow::ViewPrint() {
  const auto& grids = model_.Grids();
  std::vector<std::string> lines;
  switch (model_.tab) {
    case enc::BrowserTab::PlayerStats:
    case enc::BrowserTab::TeamStats: {
      // No search yet, or a tool emptied the grid: its blank heading row is
      // what the grid shows, and the report is written of that.
      const enc::ResultGrid shown = grids.empty() ? BlankHeading(*Grid(static_cast<int>(model_.tab))) : grids[0];
      enc::StatsReportOptions o;
      o.playerLayout = model_.tab == enc::BrowserTab::PlayerStats;
      // The Season/Career choice steers both layouts: it stays as chosen,
      // though disabled, on the team tab.
      o.careers = model_.careers;
      o.totalsRow = model_.LastSearch() && model_.LastSearch()->showTotalsRow;
      // The kind of the search that filled the grid, so its columns are not
      // totalled as another kind's; a grid no search filled takes the list's.
      o.report = grids.empty() ? static_cast<enc::ReportKind>(List("ReportList")->currentIndex()) : model_.panel.report;
      lines = enc::StatsReport(shown, o);
      break;
    }
    case enc::BrowserTab::PlayerRecords:
    case enc::BrowserTab::TeamRecords: {
      // A book the search could not build prints as the window shows it: its title row.
      const auto& titles = kBookTitles[static_cast<std::size_t>(model_.tab) - 2];
      std::vector<enc::ResultGrid> books = grids;
      for (std::size_t m = books.size(); m < titles.size() && titles[m]; ++m) {
        enc::ResultGrid& g = books.emplace_back();
        g.Reset(kBookColumns);
        g.At(0, 1) = titles[m];
      }
      lines = enc::RecordBookReport(books, model_.tab == enc::BrowserTab::TeamRecords);
      break;
    }
    case enc::BrowserTab::CareerLeaders:
      if (grids.size() < 2) return false;
      lines = enc::CareerLeadersReport(grids[0], grids[1]);
      break;
  }
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written.", "View/Print");
    return false;
  }
  // The statistic reports and the career leaders' printout give the pointer
  // back before the viewer shows; the record books keep it busy.
  if (model_.tab != enc::BrowserTab::PlayerRecords && model_.tab != enc::BrowserTab::TeamRecords) unsetCursor();
  reports::Viewer().ReportKind = "DATA";
  reports::StatReportXXX();
  return true;
}

CsvWindow* EncyclopediaWindow::CsvExport() {
  if (model_.tab != enc::BrowserTab::PlayerStats && model_.tab != enc::BrowserTab::TeamStats) return nullptr;
  CsvWindow* window = &KeptCsvWindow(this);
  if (!model_.Grids().empty()) {
    window->Grid() = model_.Grids()[0].ToExport();
    return window;
  }
  // No search shown: the grid's heading row alone.
  const QTableWidget* view = Grid(static_cast<int>(model_.tab));
  reports::ExportGrid& g = window->Grid();
  g.Resize(1, view->columnCount());
  for (int c = 0; c < view->columnCount(); ++c) {
    const QTableWidgetItem* head = view->horizontalHeaderItem(c);
    g.TextMatrix(0, c) = head ? FromQt(head->text()) : std::string();
    g.ColWidth[static_cast<std::size_t>(c)] = view->isColumnHidden(c) ? 0 : view->columnWidth(c) * kTwipsPerPixel;
  }
  return window;
}

void EncyclopediaWindow::InstallHistory() {
  const auto r = enc::InstallHistory(history_, enc::kHistoryName);
  platform::ShowMessage(r.message, r.ok ? "History Installed" : "History Not Installed");
  Activate();
}

namespace {
std::filesystem::path& HistoryArchive() {
  static std::filesystem::path archive;
  return archive;
}
}  // namespace

void SetBundledHistory(const std::filesystem::path& archive) { HistoryArchive() = archive; }
const std::filesystem::path& BundledHistory() { return HistoryArchive(); }

void OpenEncyclopediaWindow(QWidget* parent) {
  // One window a run: E&xit only hides it, so the next opening shows the
  // filter, the lists and the grids as they were left.
  static QPointer<EncyclopediaWindow> kept;
  if (kept && kept->parentWidget() != parent) delete kept;
  if (!kept) kept = new EncyclopediaWindow(parent, BundledHistory());
  kept->Activate();
  kept->exec();
}

}  // namespace halvar::ui::encyclopedia
