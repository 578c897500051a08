/*
 * Two dialogs gather folder paths, hand them to a builder in halvar::maintenance and close with
 * accept only when the builder reports done. Control runs the same way in both: Activate fills the
 * fields with defaults, exec shows the window, and the command reads the fields, calls the builder
 * and shows its message. The builder asks about overwriting through a callback, so the question
 * comes up in the middle of the build, while the busy state is set. A failed or declined build
 * leaves the window open with its fields for another try. Activate has to run before each exec, as
 * the constructors leave the paths empty.
 */
#include "ui/maintenance/special_league_windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "maintenance/all_star_teams.h"
#include "maintenance/league_folders.h"
#include "maintenance/model_league.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "ui/platform/drive_folder_lists.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {

namespace lm = halvar::maintenance;

namespace {

// Takes a copy, so the caller's string stays as it was. Only spaces at the end go; a string of
// nothing but spaces comes back empty.
std::string RTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Under the critical mark: a yes writes over the folder's files.
bool AskOverwrite(const std::string& question) {
  return platform::AskYesNoIrreversible(question, question, false);
}

}  // namespace

// The create button closes the window only through a true CreateCommand; a false one keeps the
// dialog open so the target can be changed and tried again.
AllStarWindow::AllStarWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Create All-Star Teams");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Current Folder:", this), 0, 0);
  current_ = new QLabel(this);
  layout->addWidget(current_, 0, 1);
  layout->addWidget(new QLabel("Copy To:", this), 1, 0);
  target_ = new QLineEdit(this);
  target_->setMinimumWidth(520);
  layout->addWidget(target_, 1, 1);
  layout->addWidget(new QLabel("Create All-Star Team data base.", this), 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  auto* create = new QPushButton("Create All-Star Teams", this);
  auto* cancel = new QPushButton("&Cancel", this);
  buttons->addStretch();
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 3, 0, 1, 2);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(create, &QPushButton::clicked, this, [this] {
    if (CreateCommand()) accept();
  });
}

void AllStarWindow::Activate() {
  const std::string& folder = league::LeagueFolderPath();
  current_->setText(ToQt(RTrimmed(folder)));
  target_->setText(ToQt(lm::DefaultAllStarFolder(folder)));
}

bool AllStarWindow::CreateCommand() {
  auto& dialogs = platform::CurrentDialogs();
  dialogs.SetBusy(true);
  // The target shows as a folder, its closing backslash added, while it is asked about.
  const auto ask = [this](const std::string& question) {
    // Trimming works on a copy of the text. "C:\LG" followed by spaces becomes "C:\LG\" in the
    // field, while text that already ends in a backslash after trimming is left as typed.
    QString shown = target_->text();
    while (shown.endsWith(' ')) shown.chop(1);
    if (!shown.endsWith('\\')) target_->setText(shown + '\\');
    return AskOverwrite(question);
  };
  // The path is read from the field before the build starts, so the backslash that `ask` may add
  // changes what is shown and not the path being built.
  const lm::AllStarResult r = lm::CreateAllStarTeams(FromQt(target_->text()), ask);
  dialogs.SetBusy(false);
  if (!r.done) {
    // An empty folder in the result means there is nothing better to show, and the field keeps its
    // text.
    if (!r.folder.empty()) target_->setText(ToQt(r.folder));
    // The title is what tells the existing folder apart from other failures: it gets a beep and an
    // error box, the rest a plain message, and a failure with an empty message passes without a
    // box.
    if (r.title == lm::kFolderExistsTitle) {
      QApplication::beep();
      platform::ShowError(r.message, r.title);
    } else if (!r.message.empty()) {
      platform::ShowMessage(r.message, r.title);
    }
    return false;
  }
  target_->setText(ToQt(r.folder));
  platform::ShowMessage(r.message, r.title);
  return true;
}

ModelLeagueWindow::ModelLeagueWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Model League");
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  const char* captions[] = {"Original League Folder", "Use New Data From", "New League Folder"};
  // The loop index doubles as the Field value, so the captions, texts_ and lists_ must stay in the
  // order kOld, kSource, kNew.
  for (std::size_t f = 0; f < 3; ++f) {
    auto* box = new QGroupBox(captions[f], this);
    auto* inner = new QVBoxLayout(box);
    texts_[f] = new QLineEdit(box);
    texts_[f]->setMinimumWidth(300);
    // A drive list and a folder list under the text: any folder of any drive.
    lists_[f] = new DriveFolderLists("Drive", "Folder", box);
    // The original league's drive list has no handler of its own.
    if (f == kOld) lists_[f]->SetDriveFollowed(false);
    inner->addWidget(texts_[f]);
    inner->addWidget(lists_[f], 1);
    frames->addWidget(box, 1);
    // The folder gone into names the folder of its frame.
    lists_[f]->OnFolderChanged([this, f](const std::string& folder) {
      // filling_ is true while Activate places the lists, so only folder changes made outside it
      // reach the text. The frame number is captured by value because the loop variable is gone
      // when this runs.
      if (!filling_) texts_[f]->setText(ToQt(folder));
    });
  }
  layout->addLayout(frames, 1);
  layout->addWidget(new QLabel("Tip: Before modeling go to Draft\\Draft Players and select Tools\\Delete Partial Players.", this));
  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton("&Begin Model", this);
  auto* cancel = new QPushButton("&Cancel", this);
  buttons->addStretch();
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  OpenFitted(this, {1000, 460});
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(begin, &QPushButton::clicked, this, [this] {
    if (BeginModelCommand()) accept();
  });
}

void ModelLeagueWindow::Activate() {
  const lm::ModelLeagueChoice c = lm::DefaultModelLeagueChoice();
  // The original league's list opens on the league, the others on the seasons folder; the texts keep the defaults.
  filling_ = true;
  // The three lists are placed while filling_ is set; the flag must be cleared again afterwards,
  // or folders picked by the user would no longer reach the texts.
  lists_[kOld]->SetFolder(c.oldFolder);
  lists_[kSource]->SetFolder(league::SeasonsFolderPath());
  lists_[kNew]->SetFolder(league::SeasonsFolderPath());
  filling_ = false;
  texts_[kOld]->setText(ToQt(c.oldFolder));
  texts_[kSource]->setText(ToQt(c.sourceFolder));
  texts_[kNew]->setText(ToQt(c.newFolder));
}

QListWidget* ModelLeagueWindow::Folders(Field f) const { return lists_[static_cast<std::size_t>(f)]->Folders(); }

// Works from the three texts and not from the lists, so a typed path counts even when no list
// stands on it. Success is silent here: the new folder's text takes the path the builder reports,
// and the button's handler then closes the window.
bool ModelLeagueWindow::BeginModelCommand() {
  lm::ModelLeagueChoice c;
  c.oldFolder = FromQt(texts_[kOld]->text());
  c.sourceFolder = FromQt(texts_[kSource]->text());
  c.newFolder = FromQt(texts_[kNew]->text());
  auto& dialogs = platform::CurrentDialogs();
  dialogs.SetBusy(true);
  const lm::ModelLeagueResult r = lm::BuildModelLeague(c, AskOverwrite);
  dialogs.SetBusy(false);
  if (!r.done) {
    // A failure without a message shows no box, and the window stays open either way.
    if (!r.message.empty()) platform::ShowMessage(r.message, r.title);
    return false;
  }
  texts_[kNew]->setText(ToQt(r.folder));
  return true;
}

// Both are hidden by Cancel and after a build; each showing fills in the defaults again.
void OpenAllStarWindow(QWidget* parent) {
  // QPointer turns null by itself when the dialog is destroyed, for instance along with its
  // parent, so the static never points at a dead window.
  static QPointer<AllStarWindow> kept;
  AllStarWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new AllStarWindow(owner); });
  window.Activate();
  window.exec();
}

void OpenModelLeagueWindow(QWidget* parent) {
  static QPointer<ModelLeagueWindow> kept;
  ModelLeagueWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new ModelLeagueWindow(owner); });
  // Must come before exec, which does not return until the dialog is closed.
  window.Activate();
  window.exec();
}

}  // namespace halvar::ui::maintenance
