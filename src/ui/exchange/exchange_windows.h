// The league game exchange's windows, thin over src/exchange: "Export Games"
// (the played games with their marks), the import menu's "Games" (the
// exchange files of a folder with their marks) and "Managers" (a folder's
// manager files), and "Synchronize League Files".
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/game_import.h"

class QLabel;
class QLineEdit;
namespace halvar::ui {
class DriveFolderList;
}
class QListWidget;
class QTableWidget;

namespace halvar::ui::exchange {

class ExportGamesWindow : public QDialog {
 public:
  explicit ExportGamesWindow(QWidget* parent = nullptr);
  void DisplayGames();
  void SelectAll(bool marked);
  // A click on the mark column of grid row `row` (0 the newest game).
  void ClickRow(int row);
  void SetName(const QString& name);
  // "&Begin Export": true when the file was written.
  bool BeginExport();
  int MarkedCount() const;
  // The export folder (the league folder at first).
  halvar::ui::DriveFolderList* Folders() const { return folders_; }

 private:
  std::vector<int> numbers_;  // by grid row
  std::vector<int> marks_;    // 0 none, 1 marked, 2 written in this visit
  QTableWidget* grid_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* wait_ = nullptr;
  halvar::ui::DriveFolderList* folders_ = nullptr;
};

class ImportGamesWindow : public QDialog {
 public:
  // `beginning` is heard as "&Begin Import" starts: the main window frees
  // its held news page there, so the games' news is written as they post.
  explicit ImportGamesWindow(QWidget* parent = nullptr, std::function<void()> beginning = {});
  void ShowFolder(const std::filesystem::path& folder);
  const std::vector<halvar::exchange::ExchangeFileRow>& Rows() const { return rows_; }
  // A click on the mark column of grid row `row` (0 the first file).
  void ClickRow(int row);
  // "&Begin Import": the files marked, each checked whole and posted in one
  // commit; what each came to, for a person.
  std::vector<std::string> BeginImport();
  halvar::ui::DriveFolderList* Folders() const { return folders_; }

 private:
  std::filesystem::path folder_;
  std::vector<halvar::exchange::ExchangeFileRow> rows_;
  std::vector<char> marks_;
  QTableWidget* grid_ = nullptr;
  QLabel* wait_ = nullptr;
  halvar::ui::DriveFolderList* folders_ = nullptr;
  std::function<void()> beginning_;
};

class ImportManagersWindow : public QDialog {
 public:
  explicit ImportManagersWindow(QWidget* parent = nullptr);
  void Refresh();
  int FileCount() const;
  // A double-click on list line `row`: the file's club takes its manager,
  // the file is deleted and the list read again; the message to show.
  std::string ImportRow(int row);
  QListWidget* FileList() const { return list_; }

 protected:
  // Each showing lists the folder's manager files afresh; none is told.
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<std::string> files_;
  QListWidget* list_ = nullptr;
};

class SynchronizeWindow : public QDialog {
 public:
  explicit SynchronizeWindow(QWidget* parent = nullptr);
  // "&Begin": the message shown at the end.
  std::string Begin();

 protected:
  // Each activation empties the progress text, except while "&Begin" runs:
  // the import's own messages hand the window back mid-run.
  bool event(QEvent* e) override;

 private:
  QLabel* progress_ = nullptr;
  bool running_ = false;
};

// The main window's commands.
void OpenExportGamesWindow(QWidget* parent);
void OpenImportGamesWindow(QWidget* parent, std::function<void()> beginning = {});
void OpenImportManagersWindow(QWidget* parent);
void OpenSynchronizeWindow(QWidget* parent);

}  // namespace halvar::ui::exchange
