#include "ui/encyclopedia/encyclopedia_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

#include "encyclopedia/careers.h"
#include "encyclopedia/history.h"
#include "encyclopedia/maintenance.h"
#include "encyclopedia/printouts.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/paths.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/encyclopedia/encyclopedia_tools.h"
#include "ui/report/csv_window.h"
#include "ui/platform/screen_fit.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace halvar::ui::encyclopedia {

namespace enc = halvar::encyclopedia;

namespace {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

// The panel's boxes: the name the model knows them by and their caption.
struct BoxSpec {
  const char* name;
  const char* caption;
};
constexpr std::array<BoxSpec, 14> kBoxes = {{{"FirstText", "First"},
                                             {"LastText", "Last"},
                                             {"AbbrevText1", "Team"},
                                             {"FirstYearText", "From"},
                                             {"LastYearText", "To"},
                                             {"AvgText", "Avg"},
                                             {"ABText", "AB"},
                                             {"HText", "H"},
                                             {"HRText", "HR"},
                                             {"IPtext", "IP"},
                                             {"WINText", "W"},
                                             {"SAVEText", "SV"},
                                             {"ERAText", "Max ERA"},
                                             {"FldGText", "Fld G"}}};
// Twips of the form at the grid's font: fifteen to a pixel at the form's
// size, a little less here so three letters and a year fit their columns.
constexpr int kTwipsPerPixel = 12;

}  // namespace

EncyclopediaWindow::EncyclopediaWindow(QWidget* parent, std::filesystem::path history)
    : QDialog(parent), history_(std::move(history)) {
  setWindowTitle("Encyclopedia");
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
      row->addWidget(grid);
      grids_[t].push_back(grid);
    }
    tabs_->addTab(page, enc::kTabCaptions[t]);
  }
  layout->addWidget(tabs_, 1);
  found_ = new QLabel(this);
  found_->setObjectName("RecordsFoundLabel");
  layout->addWidget(found_);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (loading_) return;
    model_.tab = static_cast<enc::BrowserTab>(index);
    Refresh();
  });
  OpenFitted(this, {1200, 760});
}

QWidget* EncyclopediaWindow::BuildPanel() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  auto addList = [&](const std::string& name, const QStringList& items, int row, int col) {
    auto* list = new QComboBox(panel);
    list->setObjectName(QString::fromStdString(name));
    list->addItems(items);
    grid->addWidget(list, row, col);
    lists_[name] = list;
    return list;
  };
  QStringList slotNames;
  for (int s = 1; s <= enc::kSlots; ++s) slotNames << QString::number(s);
  auto* choice = addList("EncyclopediaList", slotNames, 0, 0);
  auto* seasons = addList("SeasonsIncludedList", {"None"}, 0, 1);
  addList("ReportList", {"Batting", "Pitching", "Fielding", "Team"}, 0, 2);
  addList("Zlist", {"Real Statistics", "Replay Statistics"}, 0, 3);
  addList("SeasonCareerList", {"Season", "Career"}, 0, 4);
  addList("PositionList", {"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}, 0, 5);
  QStringList counts;
  for (int n = 1; n <= 20; ++n) counts << QString::number(n);
  auto* max = addList("MaxRecordList", counts, 0, 6);
  max->setCurrentIndex(4);
  auto* refresh = new QPushButton("&Refresh", panel);
  refresh->setObjectName("RefreshCommand");
  grid->addWidget(refresh, 0, 7);
  install_ = new QPushButton("Install The History", panel);
  install_->setObjectName("InstallHistoryCommand");
  // Hidden once the history is in, it keeps its place: the buttons beside it stay under the pointer.
  QSizePolicy keep = install_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  install_->setSizePolicy(keep);
  grid->addWidget(install_, 0, 8);
  auto* view = new QPushButton("View/Print", panel);
  view->setObjectName("Command3");
  grid->addWidget(view, 0, 9);
  auto* csv = new QPushButton("CSV", panel);
  csv->setObjectName("CsvCommand");
  csv->setToolTip(" Export To CSV File ");
  grid->addWidget(csv, 0, 10);
  auto* exit = new QPushButton("E&xit", panel);
  grid->addWidget(exit, 0, 11);
  connect(view, &QPushButton::clicked, this, [this] {
    setCursor(Qt::WaitCursor);
    ViewPrint();
    unsetCursor();
  });
  connect(csv, &QPushButton::clicked, this, [this] {
    if (auto window = CsvExport()) window->exec();
    else QApplication::beep();
  });
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    auto* cell = new QWidget(panel);
    auto* h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(kBoxes[i].caption, cell));
    auto* box = new QLineEdit(cell);
    box->setObjectName(kBoxes[i].name);
    box->setMaximumWidth(90);
    h->addWidget(box);
    grid->addWidget(cell, 1 + static_cast<int>(i) / 7, static_cast<int>(i) % 7);
    boxes_[kBoxes[i].name] = box;
    connect(box, &QLineEdit::returnPressed, this, [this] { Refresh(); });
  }
  connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  connect(install_, &QPushButton::clicked, this, [this] { InstallHistory(); });
  connect(choice, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    model_.ChooseEncyclopedia(index + 1);
    enc::SetCurrentEncyclopedia(index + 1);
    enc::SaveSetup();
    FillSeasons();
    Refresh();
  });
  connect(seasons, &QComboBox::activated, this, [this](int index) {
    if (loading_) return;
    ReadPanel();
    model_.ChooseSeason(FromQt(List("SeasonsIncludedList")->itemText(index)));
    WritePanel();
    ShowGrids();
  });
  return panel;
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
  for (const auto& s : model_.SeasonsList()) list->addItem(ToQt(s));
  QComboBox* names = List("EncyclopediaList");
  for (int s = 1; s <= enc::kSlots; ++s) {
    const std::string name = enc::SlotName(s);
    names->setItemText(s - 1, QString::number(s) + "  " + (name.empty() ? QString("(free)") : ToQt(name)));
  }
  names->setCurrentIndex(model_.Slot() - 1);
  install_->setVisible(model_.Empty() && !history_.empty() && platform::FileExists(history_));
  loading_ = false;
}

void EncyclopediaWindow::Activate() {
  model_.Activate();
  FillSeasons();
  // An encyclopedia with no season yet offers the bundled history at once,
  // rather than opening on empty grids.
  if (install_->isVisibleTo(this) && !historyOffered_) {
    historyOffered_ = true;
    const std::string question = "The encyclopedia holds no seasons yet. Install the history of the major leagues "
                                 "that comes with the program now?";
    if (platform::AskYesNo(question, "Encyclopedia", true)) {
      InstallHistory();
      return;
    }
  }
  setWindowTitle("Encyclopedia: " + ToQt(model_.Name()));
  const std::string name = platform::Trim(model_.Name());
  tools_[Tool::RebuildCareers]->setText(ToQt("Rebuild Career Encyclopedia For '" + name + "'"));
  tools_[Tool::DeleteYear]->setText(ToQt("Select A Year To Delete From '" + name + "'"));
  ShowTab(model_.tab);
}

void EncyclopediaWindow::ShowTab(enc::BrowserTab tab) {
  model_.tab = tab;
  loading_ = true;
  tabs_->setCurrentIndex(static_cast<int>(tab));
  loading_ = false;
  Refresh();
}

void EncyclopediaWindow::ReadPanel() {
  auto& p = model_.panel;
  auto text = [&](const char* name) { return FromQt(Box(name)->text()); };
  p.report = static_cast<enc::ReportKind>(List("ReportList")->currentIndex());
  p.statSet = List("Zlist")->currentIndex() + 1;
  p.position = List("PositionList")->currentIndex();
  p.first = text("FirstText");
  p.last = text("LastText");
  p.abbreviations[0] = text("AbbrevText1");
  p.firstYear = text("FirstYearText");
  p.lastYear = text("LastYearText");
  p.avg = text("AvgText");
  p.ab = text("ABText");
  p.h = text("HText");
  p.hr = text("HRText");
  p.ip = text("IPtext");
  p.win = text("WINText");
  p.save = text("SAVEText");
  p.era = text("ERAText");
  p.fldG = text("FldGText");
  model_.careers = List("SeasonCareerList")->currentIndex() == 1;
  model_.book.leaders = model_.book.fieldingLeaders = List("MaxRecordList")->currentIndex() + 1;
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
  loading_ = false;
}

void EncyclopediaWindow::Refresh() {
  setCursor(Qt::WaitCursor);
  ReadPanel();
  model_.Refresh();
  WritePanel();
  ShowGrids();
  FillSeasons();
  unsetCursor();
}

void EncyclopediaWindow::ShowGrids() {
  const int t = static_cast<int>(model_.tab);
  const auto& results = model_.Grids();
  for (std::size_t m = 0; m < grids_[static_cast<std::size_t>(t)].size(); ++m) {
    QTableWidget* view = grids_[static_cast<std::size_t>(t)][m];
    view->clear();
    if (m >= results.size()) {
      view->setRowCount(0);
      view->setColumnCount(0);
      continue;
    }
    const enc::ResultGrid& g = results[m];
    const bool book = model_.tab != enc::BrowserTab::PlayerStats && model_.tab != enc::BrowserTab::TeamStats;
    view->setColumnCount(g.Cols());
    view->setRowCount(std::max(0, g.Rows() - 1));
    QStringList heads;
    for (int c = 0; c < g.Cols(); ++c) heads << ToQt(platform::Trim(g.At(0, c)));
    view->setHorizontalHeaderLabels(heads);
    for (int r = 1; r < g.Rows(); ++r) {
      for (int c = 0; c < g.Cols(); ++c) {
        auto* item = new QTableWidgetItem(ToQt(book ? g.At(r, c) : platform::Trim(g.At(r, c))));
        const bool left = c == 0 || c == 1 || c == g.leftAlignedColumn || book;
        item->setTextAlignment(Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignRight));
        view->setItem(r - 1, c, item);
      }
    }
    for (int c = 0; c < g.Cols(); ++c) {
      const int twips = g.widths[static_cast<std::size_t>(c)];
      if (book) view->resizeColumnToContents(c);
      else view->setColumnWidth(c, twips / kTwipsPerPixel);
      view->setColumnHidden(c, !book && twips == 0);
    }
    view->verticalHeader()->setDefaultSectionSize(18);
  }
  found_->setText(ToQt(model_.Label()));
  found_->setStyleSheet(model_.LabelRed() ? "background: rgb(255,0,0); color: white;" : "background: white;");
}

void EncyclopediaWindow::BuildMenus() {
  QMenu* tools = menus_->addMenu("&Tools");
  tools->setObjectName("TOOLSMENU");
  QMenu* edit = menus_->addMenu("Edit");
  edit->setObjectName("EditEncMenu");
  const std::array<std::tuple<QMenu*, Tool, const char*>, 12> entries = {{
      {tools, Tool::AddFolders, "Add League Folders To Encyclopedia"},
      {tools, Tool::DeleteEncyclopedia, "Delete Current Encyclopedia"},
      {tools, Tool::DeleteFound, "Delete Found Records"},
      {tools, Tool::DeleteYear, "Delete Entire Year"},
      {tools, Tool::DeletePartial, "Delete Partial Seasons"},
      {tools, Tool::Compress, "&Compress Encyclopedia"},
      {tools, Tool::RebuildCareers, "Rebuild Career Encyclopedia"},
      {tools, Tool::TeamCareers, "Create Team Career Encyclopedia"},
      {tools, Tool::Clean, "Clean Encyclopedia"},
      {edit, Tool::Names, "Encyclopedia Names"},
      {edit, Tool::Abbreviations, "Encyclopedia Team Abbreviations"},
      {edit, Tool::PlayerNames, "Encyclopedia Player Names"},
  }};
  for (const auto& [menu, tool, caption] : entries) {
    const Tool t = tool;
    tools_[t] = menu->addAction(caption, this, [this, t] { RunTool(t); });
  }
}

// After a tool emptied or cut the encyclopedia: the seasons counted again, the grid left empty.
void EncyclopediaWindow::Emptied() {
  model_.Activate();
  FillSeasons();
  for (QTableWidget* view : grids_[static_cast<std::size_t>(model_.tab)]) view->setRowCount(0);
}

void EncyclopediaWindow::RunTool(Tool tool) {
  switch (tool) {
    case Tool::AddFolders: {
      AddSeasonsWindow w(this);
      w.SetFolder(platform::HostPath(league::SeasonsFolderPath()));
      w.Activate();
      w.exec();
      Activate();
      return;
    }
    case Tool::DeleteYear: {
      DeleteYearWindow w(this);
      w.exec();
      Emptied();
      return;
    }
    case Tool::Names: {
      NamesWindow w(this);
      w.Activate();
      w.exec();
      Activate();
      return;
    }
    case Tool::Abbreviations: {
      AbbreviationsWindow w(this);
      w.exec();
      return;
    }
    case Tool::PlayerNames: {
      PlayerNamesWindow w(this);
      w.exec();
      return;
    }
    case Tool::TeamCareers: {
      TeamCareerWindow w(this);
      w.Activate();
      w.exec();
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
  auto busy = [](bool on) { platform::CurrentDialogs().SetBusy(on); };
  enc::ToolResult r;
  switch (tool) {
    case Tool::Clean:
      if (!ask("Clean Encyclopdia And Remove Duplicate Listings?", "")) return;
      busy(true);
      r = enc::CleanEncyclopedia(slot, *paths);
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
      r = enc::DeletePartialSeasons(slot, *paths);
      busy(false);
      platform::ShowMessage(r.message, "");
      if (r.ok) Emptied();
      return;
    case Tool::DeleteFound: {
      const auto& last = model_.LastSearch();
      if (!last || last->found.empty() || last->source != enc::SearchSource::PlayerSeasons) {
        platform::ShowMessage("No records found to delete!", "No records found to delete!");
        return;
      }
      if (!ask("Delete all found records?", "") || !ask("Confirm..Delete all found records?", "")) return;
      r = enc::DeleteFoundRecords(slot, *paths, *last);
      if (!r.ok) platform::ShowMessage(r.message, "Delete Found Records");
      Emptied();
      return;
    }
    case Tool::DeleteEncyclopedia:
      if (!ask("Delete the entire encyclopedia: " + name + "?", "") ||
          !ask("Confirm...Delete the entire encyclopedia: " + name + "?", ""))
        return;
      r = enc::DeleteEncyclopedia(slot, *paths);
      if (!r.ok) platform::ShowMessage(r.message, "Delete Current Encyclopedia");
      Emptied();
      return;
    case Tool::RebuildCareers: {
      if (!ask("Rebuild Career-" + name, "Rebuild Career Encyclopedia?")) return;
      busy(true);
      std::string message;
      enc::BuildCareerEnc(slot, *paths, &message);
      busy(false);
      if (!message.empty()) platform::ShowMessage(message, "Rebuild Career Encyclopedia");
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
      if (grids.empty()) return false;
      enc::StatsReportOptions o;
      o.playerLayout = model_.tab == enc::BrowserTab::PlayerStats;
      o.careers = o.playerLayout && model_.careers;
      o.totalsRow = model_.LastSearch() && model_.LastSearch()->showTotalsRow;
      o.report = model_.panel.report;
      lines = enc::StatsReport(grids[0], o);
      break;
    }
    case enc::BrowserTab::PlayerRecords:
      lines = enc::RecordBookReport(grids, false);
      break;
    case enc::BrowserTab::TeamRecords:
      lines = enc::RecordBookReport(grids, true);
      break;
    case enc::BrowserTab::CareerLeaders:
      if (grids.size() < 2) return false;
      lines = enc::CareerLeadersReport(grids[0], grids[1]);
      break;
  }
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written.", "View/Print");
    return false;
  }
  reports::Viewer().ReportKind = "DATA";
  reports::StatReportXXX();
  return true;
}

std::unique_ptr<CsvWindow> EncyclopediaWindow::CsvExport() {
  if (model_.tab != enc::BrowserTab::PlayerStats && model_.tab != enc::BrowserTab::TeamStats) return nullptr;
  if (model_.Grids().empty()) return nullptr;
  auto window = std::make_unique<CsvWindow>(this);
  window->Grid() = model_.Grids()[0].ToExport();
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
  EncyclopediaWindow window(parent, BundledHistory());
  window.Activate();
  window.exec();
}

}  // namespace halvar::ui::encyclopedia
