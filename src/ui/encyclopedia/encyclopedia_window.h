// The encyclopedia window: five tabs over the current encyclopedia (player
// seasons and careers, team seasons, the player and team record books, the
// career leaders), the search panel and the seasons list; a thin window over
// the browser model of src/encyclopedia.
#pragma once

#include <functional>
#include <QDialog>
#include <QPointer>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "encyclopedia/browser.h"
#include "ui/encyclopedia/encyclopedia_tools.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace halvar::ui {
class CsvWindow;
}

namespace halvar::ui::encyclopedia {

// The entries of the Tools and Edit menus.
enum class Tool {
  AddFolders, DeleteEncyclopedia, DeleteFound, DeleteYear, DeletePartial, Compress, RebuildCareers, Clean,
  Names, Abbreviations, PlayerNames, TeamCareers,
};

class EncyclopediaWindow : public QDialog {
 public:
  // `history`: the bundled history archive, offered while the current
  // encyclopedia holds no seasons.
  explicit EncyclopediaWindow(QWidget* parent = nullptr, std::filesystem::path history = {});
  // Each showing: reloads the setup, chooses its encyclopedia and lists its
  // seasons; the record books are emptied, the statistics grids kept. No search.
  void Activate();
  // A tab chosen: its search on the files as they stand.
  void ShowTab(halvar::encyclopedia::BrowserTab tab);
  // "&Refresh": a stale career file built first when "Career" is chosen, then the tab's search.
  void Refresh();
  void InstallHistory();
  QLineEdit* Box(const std::string& name) const;
  QComboBox* List(const std::string& name) const;
  QTableWidget* Grid(int tab, int member = 0) const;
  QLabel* FoundLabel() const { return found_; }
  halvar::encyclopedia::Browser& Model() { return model_; }
  QMenuBar* Menus() const { return menus_; }
  QAction* ToolAction(Tool tool) const { return tools_.at(tool); }
  // A menu entry: the file tools ask, work and tell; the others open their window.
  void RunTool(Tool tool);
  // "View/Print": the tab's grid or book as a report, shown; false when nothing was written.
  bool ViewPrint();
  // "CSV": the statistics tab's grid in the run's CSV save window (not shown); null on the other tabs.
  CsvWindow* CsvExport();
  // "Clear Filter": the position back to "All" and every filter and minimum box emptied.
  void ClearFilter();
  // A click on the statistics grid's header `column`.
  void SortBy(int column, bool firstRowOnly = false);
  // A line of the seasons list chosen; "Season" or "Career" chosen; a fielding position chosen.
  void ChooseSeasonLine(int index);
  void ChooseSeasonOrCareer(bool careers);
  void ChoosePosition(int index);
  QLabel* Label(const std::string& name) const { return labels_.at(name); }
  QCheckBox* OpeningCheck() const { return opening_; }

 protected:
  // A record book's grid resized (a scroll bar come or gone): its columns
  // keep their shares of its width.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShareBookColumns(int tab);
  // The record books' grids down to their title rows.
  void TitleBooks();
  QWidget* BuildPanel();
  void ReadPanel();
  void WritePanel();
  void ShowGrids();
  void FillSeasons();
  void ChosenEncyclopedia();
  void LayTab();
  void SearchTab();
  void ShowBuilding();
  void ShowCaption(const char* caption);
  void ShowSearchCaption(const std::string& caption);
  // The career build with its progress line shown and the pointer busy.
  void BuildCareersShown(const std::function<void()>& build);
  void BuildMenus();
  void Emptied();

  halvar::encyclopedia::Browser model_;
  std::filesystem::path history_;
  QTabWidget* tabs_ = nullptr;
  std::array<std::vector<QTableWidget*>, 5> grids_{};
  std::map<std::string, QLineEdit*> boxes_;
  std::map<std::string, QComboBox*> lists_;
  std::map<std::string, QLabel*> labels_;
  QLabel* found_ = nullptr;
  QLabel* wait_ = nullptr;
  QCheckBox* opening_ = nullptr;
  QPushButton* csv_ = nullptr;
  QPushButton* install_ = nullptr;
  bool loading_ = false;
  // By tab: the refresh's scale of the search's column widths to the grid's font.
  std::array<double, 5> widthFactor_{1.0, 1.0, 1.0, 1.0, 1.0};
  QMenuBar* menus_ = nullptr;
  std::map<Tool, QAction*> tools_;
  // The menus' windows, made at their first opening and only hidden, so
  // their boxes and choices stay as left for the run.
  QPointer<AddSeasonsWindow> add_;
  QPointer<DeleteYearWindow> deleteYear_;
  QPointer<NamesWindow> names_;
  QPointer<AbbreviationsWindow> abbreviations_;
  QPointer<PlayerNamesWindow> playerNames_;
  QPointer<TeamCareerWindow> teamCareers_;
};

// Opens the window modally over `parent`, offering the bundled history; the
// same window each time in a run, as it was left.
void OpenEncyclopediaWindow(QWidget* parent);
// Where the bundled history lies: the desktop program sets it at its start.
void SetBundledHistory(const std::filesystem::path& archive);
const std::filesystem::path& BundledHistory();

}  // namespace halvar::ui::encyclopedia
