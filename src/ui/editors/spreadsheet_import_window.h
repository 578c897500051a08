// "Import Player Spreadsheet": the column list with its kept selection marks,
// the blank spreadsheet, and the import of a listed file, thin over
// src/rosters/tools' spreadsheet columns and import.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace halvar::ui::editors {

class SpreadsheetImportWindow : public QDialog {
 public:
  explicit SpreadsheetImportWindow(QWidget* parent = nullptr);

  QTableWidget* Grid() const { return grid_; }
  QListWidget* Files() const { return files_; }
  QLineEdit* SheetName() const { return name_; }
  // A click on the grid: column 2 of a row past the two names toggles its mark.
  bool ToggleColumn(int row, int column);
  void SelectAll(bool selected);
  // "Create Blank Spreadsheet" after its question; true when written.
  bool CreateBlankSpreadsheet();
  // The double click on a listed file: its question, then the import; true when imported.
  bool ImportFile(const QString& name);
  void ListFiles();

 protected:
  // Each activation lists the league folder's files again.
  bool event(QEvent* e) override;

 private:
  QTableWidget* grid_;
  QListWidget* files_;
  QLineEdit* name_;
  QRadioButton* replay_;
};

}  // namespace halvar::ui::editors
