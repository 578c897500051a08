// The two dialogs of a report's text and HTML saves: "Choose file name and
// location." (a drive, a folder, the files of the save's kind and the name
// typed) and the question of a file already there. Both are kept for the run
// and only hidden between uses.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

#include "reports/report_save.h"
#include "ui/platform/drive_folder_lists.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace halvar::ui {

class SaveAsDialog : public QDialog {
 public:
  explicit SaveAsDialog(QWidget* parent = nullptr);

  // Opens in the league folder with an empty name, for files of `extension`
  // (".txt", ".htm"). The folder, in its drive form, and the name with its
  // extension; both empty when the person cancels.
  struct Choice {
    std::string folder;
    std::string fileName;
  };
  Choice Ask(const QString& extension);
  // The dialog made ready as Ask makes it, without waiting for an answer.
  void Prepare(const QString& extension);
  // Save: a name typed hides the dialog with it; none is refused by a message.
  bool SaveCommand();

  QLineEdit* NameText() const { return name_; }
  QListWidget* Files() const { return files_; }
  DriveFolderLists* Folders() const { return lists_; }

 private:
  void ListFiles();

  QString extension_;
  Choice choice_;
  DriveFolderLists* lists_;
  QListWidget* files_;
  QLineEdit* name_;
  QLabel* extensionLabel_;
};

// "Warning , this file already exists!": overwrite it, add to it, or cancel
// (with a beep). No button is the default; the close box cancels.
class DiskChoiceDialog : public QDialog {
 public:
  explicit DiskChoiceDialog(QWidget* parent = nullptr);
  reports::DiskChoice Ask();

 private:
  reports::DiskChoice choice_ = reports::DiskChoice::Cancel;
};

}  // namespace halvar::ui
