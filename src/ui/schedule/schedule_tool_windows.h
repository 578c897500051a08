// Two windows of the schedule editor's Tools menu: the CSV import with the
// file format it takes, and the simple computer scheduler's "Computer
// Schedule". Both change the schedule in memory only; the editor's Save
// writes it.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QShowEvent;
class QLineEdit;
class QListWidget;

namespace halvar::ui {

class DriveFolderLists;

// "New Schedule": the schedule name before its ".skd"; Ok gives the name
// typed, Cancel nothing.
class NewScheduleDialog : public QDialog {
 public:
  NewScheduleDialog(QWidget* parent, const QString& name);
  QString Name() const;
  // The name the opener fills in before each showing.
  void SetName(const QString& name);

 private:
  QLineEdit* name_;
};

// "Import CSV or TXT Baseball Schedule": a drive list and a folder list, the
// folder's .csv and .txt files, and Import, which after its question
// replaces the schedule with the file's games (or names the first bad
// field). The window stays open.
class CsvScheduleImportWindow : public QDialog {
 public:
  explicit CsvScheduleImportWindow(QWidget* parent, const std::string& folder = {});
  // A folder in its drive form or as a host path; false when it is none.
  bool ShowFolder(const QString& folder);
  // Import of the chosen file; true when the schedule was replaced.
  bool Import();
  bool Imported() const { return imported_; }
  // The date of the last game the latest import of this showing examined
  // (0 for a month or day it refused; -1 while none was examined).
  int ExaminedMonth() const { return month_; }
  int ExaminedDay() const { return day_; }
  DriveFolderLists* Folders() const { return folders_; }

 private:
  // Each showing starts with nothing imported; the folder stays.
  void showEvent(QShowEvent* event) override;
  void FillFiles();
  DriveFolderLists* folders_;
  QListWidget* files_;
  bool imported_ = false;
  int month_ = -1, day_ = -1;
};

// "Import Schedule Template": the schedule files of a folder chosen with the
// drive and folder lists, under "Schedule Templates Available"; a click on
// one, after its question, deals the league's clubs onto its games, writes
// them as the league's schedule file, reads them back and closes the window.
class TemplateImportWindow : public QDialog {
 public:
  explicit TemplateImportWindow(QWidget* parent, const std::string& folder = {});
  // A folder in its drive form or as a host path; false when it is none.
  bool ShowFolder(const QString& folder);
  // The import of the file in row `row`; true when the schedule was replaced.
  bool Import(int row);
  DriveFolderLists* Folders() const { return folders_; }

 private:
  void FillFiles();
  DriveFolderLists* folders_;
  QListWidget* files_;
};

// "Computer Schedule": three-game series from the games per club, the
// divisional and other-division repetitions and the kinds of games that
// complete the season; Build replaces the schedule and shows the
// breakdown by club. Nothing in the program opens it.
class SimpleSchedulerWindow : public QDialog {
 public:
  explicit SimpleSchedulerWindow(QWidget* parent);
  // "&Build": true when a schedule was built (its breakdown is in `Breakdown`).
  bool Build();
  const std::vector<std::string>& Breakdown() const { return breakdown_; }

 private:
  // Each showing clears the running count; the choices stay.
  void showEvent(QShowEvent* event) override;
  QLineEdit* games_;
  QComboBox* divisional_;
  QComboBox* other_;
  QCheckBox* fill_[3] = {};
  QLabel* count_;
  std::vector<std::string> breakdown_;
};

}  // namespace halvar::ui
