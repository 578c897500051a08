/*
 * Asks where a report's save should go and, when a file is already there, what to do with it. Each
 * dialog answers through a member that is reset before exec() and filled by a button before
 * accept(), so an answer from an earlier use can't come back. In the first, the extension set by
 * Prepare both filters the file list and completes the typed name. Nothing here writes a file or
 * looks whether the chosen name is taken: the caller gets only the answer.
 */
#include "ui/platform/screen_fit.h"
#include "ui/report/save_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/folders.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "ui/platform/drive_folder_lists.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

// Only builds and wires the controls: extension_ stays empty until Prepare runs, so Prepare must
// come before the dialog is used.
SaveAsDialog::SaveAsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("BBMarnSaveFile");
  setWindowTitle("Choose file name and location.");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  page->addLayout(lists, 1);
  lists_ = new DriveFolderLists("Drive", "Folder", this);
  lists->addWidget(lists_, 1);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  lists->addWidget(files_, 1);
  auto* nameRow = new QHBoxLayout;
  page->addLayout(nameRow);
  name_ = new QLineEdit(this);
  name_->setObjectName("FileNameText");
  extensionLabel_ = new QLabel(this);
  extensionLabel_->setObjectName("FileNameExtLabel");
  nameRow->addWidget(new QLabel("File name", this));
  nameRow->addWidget(name_, 1);
  nameRow->addWidget(extensionLabel_);
  auto* buttons = new QHBoxLayout;
  page->addLayout(buttons);
  buttons->addStretch(1);
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  save->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  connect(save, &QPushButton::clicked, this, [this] { SaveCommand(); });
  // Cancel, Esc and the close box give no folder and no name.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  lists_->OnFolderChanged([this](const std::string&) { ListFiles(); });
  // A file clicked gives its name without its extension.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    QString name = item->text();
    name.chop(std::min<qsizetype>(4, name.size()));
    name_->setText(name);
  });
  OpenFitted(this, {640, 420});
}

void SaveAsDialog::Prepare(const QString& extension) {
  extension_ = extension;
  choice_ = {};
  // Whatever folder was used before, it starts in the league folder.
  lists_->SetFolder(league::LeagueFolderPath());
  extensionLabel_->setText(extension);
  name_->clear();
  // Must follow the new folder and extension_, which together decide what is listed; the same
  // folder may now need another kind of file.
  ListFiles();
  name_->setFocus();
}

SaveAsDialog::Choice SaveAsDialog::Ask(const QString& extension) {
  Prepare(extension);
  if (exec() != QDialog::Accepted) return {};
  return choice_;
}

// False leaves the dialog open with choice_ unchanged, so the person can type again.
bool SaveAsDialog::SaveCommand() {
  const std::string name = platform::Trim(FromQt(name_->text()));
  if (name.empty()) {
    const std::string text = "You must enter a file name!";
    platform::ShowMessage(text, text);
    return false;
  }
  // Filled before accept() ends exec(), as Ask reads it right after. The extension is always
  // added: "week1" with ".txt" gives "week1.txt".
  choice_ = {lists_->Folder(), name + FromQt(extension_)};
  accept();
  return true;
}

void SaveAsDialog::ListFiles() {
  files_->clear();
  // The lists hold the folder in its drive form; QDir needs the host's own path.
  const QString folder = QString::fromStdString(platform::HostPath(lists_->Folder()).string());
  // "*.htm*" lists the ".html" pages too.
  QDir dir(folder, "*" + extension_ + "*", QDir::Name | QDir::IgnoreCase, QDir::Files);
  // A folder that doesn't exist gives no entries, so the list is just left empty.
  for (const QString& name : dir.entryList()) files_->addItem(name);
}

DiskChoiceDialog::DiskChoiceDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDISKCHOICE");
  // No caption of its own: the program's name stands in the title bar.
  setWindowTitle("Halvar");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* page = new QVBoxLayout(this);
  page->addWidget(new QLabel("Warning , this file already exists!", this));
  auto* row = new QHBoxLayout;
  page->addLayout(row);
  struct Button {
    const char* caption;
    const char* name;
    reports::DiskChoice choice;
  };
  for (const Button& b : {Button{"&Overwrite file", "Command1", reports::DiskChoice::Overwrite},
                          Button{"&Add to existing file", "Command2", reports::DiskChoice::Append},
                          Button{"&Cancel", "Command3", reports::DiskChoice::Cancel}}) {
    auto* button = new QPushButton(b.caption, this);
    button->setObjectName(b.name);
    // None answers Enter: the person picks one.
    button->setAutoDefault(false);
    button->setDefault(false);
    row->addWidget(button);
    // The choice is copied into the handler because `b` refers to a temporary array that is gone
    // once the loop ends.
    connect(button, &QPushButton::clicked, this, [this, choice = b.choice] {
      if (choice == reports::DiskChoice::Cancel) QApplication::beep();
      choice_ = choice;
      // Cancel accepts too, so exec()'s result can't tell the buttons apart; only choice_ does.
      accept();
    });
  }
}

reports::DiskChoice DiskChoiceDialog::Ask() {
  // Closed by its frame's box, or Esc, it is a cancel: no file is touched.
  choice_ = reports::DiskChoice::Cancel;
  exec();
  return choice_;
}

}  // namespace halvar::ui
