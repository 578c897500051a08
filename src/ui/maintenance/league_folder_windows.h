// The league folder windows of the main window: "Halvar! PC Baseball Season
// Installation" (a season package made a league folder and opened), "Create A
// Blank League" and "Delete League Folders", over the cores of
// src/maintenance/league_folders.h and the season package install.
#pragma once

#include <QDialog>

#include <filesystem>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvar::ui {
class DriveFolderList;
}

namespace halvar::ui::maintenance {

// Where the season packages that come with the program lie: the window
// copies the small ones into the seasons folder when it is made, as it does
// those of the program folder. The desktop program sets it at its start.
void SetBundledSeasonPackages(const std::filesystem::path& folder);

class InstallSeasonWindow : public QDialog {
 public:
  explicit InstallSeasonWindow(QWidget* parent = nullptr);
  void Activate();
  // The folder whose packages are listed (a host path).
  void LookIn(const QString& folder);
  void LookInGameFolder();
  void LookInSeasonsFolder();
  void LookInDownloadsFolder();
  QString Folder() const;
  void DisplayAll(bool on);
  QStringList Packages() const;
  // Highlights a package: its name less the extension is proposed.
  void Highlight(const QString& package);
  void SetFolderName(const QString& name);
  QString FolderName() const;
  // "Begin Installation": asks before a league folder with files is replaced.
  bool Install();
  halvar::ui::DriveFolderList* Folders() const { return folders_; }

 private:
  void BuildZipFileList();
  QString folder_;
  halvar::ui::DriveFolderList* folders_ = nullptr;
  QLabel* seasons_ = nullptr;
  QListWidget* packages_ = nullptr;
  QCheckBox* all_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPushButton* downloads_ = nullptr;
};

class BlankLeagueWindow : public QDialog {
 public:
  explicit BlankLeagueWindow(QWidget* parent = nullptr);
  void SetName(const QString& name);
  QString Name() const;
  bool Create();

 private:
  QLineEdit* text_ = nullptr;
};

class DeleteLeagueFoldersWindow : public QDialog {
 public:
  explicit DeleteLeagueFoldersWindow(QWidget* parent = nullptr);
  // The folder list back on the seasons folder.
  void Activate();
  // The folder list's entries, without their indents.
  QStringList Folders() const;
  // Goes into the seasons folder's folder `name`, as a double click does.
  void Highlight(const QString& name);
  halvar::ui::DriveFolderList* Dir() const { return folders_; }
  // The folder the list stands on, asked twice; true when the folder is gone.
  bool DeleteHighlighted();

 private:
  halvar::ui::DriveFolderList* folders_ = nullptr;
};

void OpenInstallSeasonWindow(QWidget* parent);
void OpenBlankLeagueWindow(QWidget* parent);
void OpenDeleteLeagueFoldersWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
