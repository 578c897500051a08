// The plate-music window.
#include "game/screen_reads.h"
#include "ui/gamescreen/plate_music_window.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "game/sound/plate_music.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "ui/gamescreen/sound_players.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {
namespace {

namespace pr = records::player;
namespace snd = game::sound;
// Every Play call in this window uses this one player number, so samples, the player's own music
// and the Stop button all act on the same player.
constexpr int kMusicPlayer = 10;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The widgets are built once here and filled by Activate, which must come last because it writes
// to the buttons, the tick and both lists.
PlateMusicWindow::PlateMusicWindow(records::PlayerRecord& player, QWidget* parent)
    : QDialog(parent) {
  if (parent) setWindowIcon(parent->windowIcon());
  // Stays null when real sound is not wanted, so each use tests it first.
  if (RealSoundWanted()) players_ = std::make_unique<MediaPlayers>(this);
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* grid = new QGridLayout(this);
  // The folder list: the folder above and the folders within; a double click
  // opens one and the file list follows it.
  folder_ = new QLineEdit;
  folder_->setReadOnly(true);
  folders_ = new QListWidget;
  folders_->setObjectName("Dir1");
  grid->addWidget(folder_, 0, 0, 1, 2);
  grid->addWidget(folders_, 1, 0, 1, 2);
  grid->addWidget(new QLabel("Double-click to sample music."), 2, 0, 1, 2);
  files_ = new QListWidget;
  files_->setObjectName("File1");
  grid->addWidget(files_, 3, 0, 1, 2);
  boo_ = new QCheckBox("Boo On The Road");
  grid->addWidget(boo_, 4, 0, 1, 2);
  auto* assign = assign_ = new QPushButton;
  auto* play = play_ = new QPushButton;
  auto* stop = new QPushButton("Stop");
  auto* remove = new QPushButton("Delete Plate Music");
  auto* exit = new QPushButton("Exit");
  grid->addWidget(assign, 5, 0);
  grid->addWidget(play, 5, 1);
  grid->addWidget(stop, 6, 0);
  grid->addWidget(remove, 6, 1);
  grid->addWidget(exit, 7, 1);
  // The path is built as its own string before ShowFolder clears the list and deletes the clicked
  // item. cleanPath resolves the ".." entry: "/sounds/team" with ".." becomes "/sounds".
  connect(folders_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    ShowFolder(QDir::cleanPath(QDir(folderHost_).filePath(item->text())));
  });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    league::League().MessageText = item->text().toStdString();
    if (players_) players_->Play(kMusicPlayer, QDir(folderHost_).filePath(item->text()).toStdString());
  });
  connect(assign, &QPushButton::clicked, this, [this] { Assign(); });
  // The file is looked up at each click, so music assigned or deleted while the window is open is
  // taken into account.
  connect(play, &QPushButton::clicked, this, [this] {
    const std::string file = snd::FindPlateMusic(last_, first_).string();
    league::League().MessageText = file;
    if (players_) players_->Play(kMusicPlayer, file);
  });
  connect(stop, &QPushButton::clicked, this, [this] {
    if (players_) players_->Play(kMusicPlayer, "");
  });
  connect(remove, &QPushButton::clicked, this, [this] { DeleteMusic(); });
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  Activate(player);
}

// Keeps a pointer to the record, not a copy, so the record must outlive the window's use of it.
// The trimmed names kept here are the ones that playing, assigning and deleting look up by.
void PlateMusicWindow::Activate(records::PlayerRecord& player) {
  player_ = &player;
  last_ = platform::Trim(player.Get(pr::LastName));
  first_ = platform::Trim(player.Get(pr::FirstName));
  setWindowTitle(Q(first_ + " " + last_ + " Plate Music"));
  assign_->setText(Q("Assign To " + last_));
  play_->setText(Q("Play " + first_ + " " + last_ + " Plate Music"));
  // Runs before the mark is read, so the tick shows the value it leaves.
  snd::InitBooMark(player);
  boo_->setChecked(player.Get(pr::BooOnTheRoad) == 1);
  ShowFolder(Q(game::SoundsFolderPath().string()));
}

// Defined here because the header only declares MediaPlayers, and unique_ptr needs the complete
// type to delete it.
PlateMusicWindow::~PlateMusicWindow() = default;

void PlateMusicWindow::ShowFolder(const QString& folder) {
  folderHost_ = folder;
  const std::string shown = platform::ShownPathOf(folder.toStdString());
  folder_->setText(Q(shown));
  folders_->clear();
  const QDir here(folder);
  // A drive's root ("C:\") has no folder above it to offer.
  const bool driveRoot = shown.size() <= 3 && shown.size() >= 2 && shown[1] == ':';
  // Two tests are needed: isRoot looks at the host path, driveRoot at the shown one, where "C:"
  // and "C:\" count as roots but "C:\Music" does not.
  if (!here.isRoot() && !driveRoot) folders_->addItem("..");
  folders_->addItems(here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  files_->clear();
  // The list's pattern takes ".mp3" anywhere in the name, in any case.
  files_->addItems(QDir(folder).entryList({"*.mp3*"}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// With no current row an empty path is passed on, and the result alone decides whether a message
// appears.
bool PlateMusicWindow::Assign() {
  const auto* item = files_->currentItem();
  const std::filesystem::path source = item ? QDir(folderHost_).filePath(item->text()).toStdString() : "";
  const auto result = snd::AssignPlateMusic(source, last_, first_);
  if (!result.ok) platform::ShowMessage(result.message, result.message);
  return result.ok;
}

// Playback is stopped before the deletion, since Windows can refuse to remove a file that is still
// open.
bool PlateMusicWindow::DeleteMusic() {
  if (players_) players_->Play(kMusicPlayer, "");
  const auto result = snd::DeletePlateMusic(last_, first_);
  if (!result.ok) platform::ShowMessage(result.message, "Plate Music");
  return result.ok;
}

// The tick reaches the record only here; Escape rejects the dialog and leaves the mark as it was.
void PlateMusicWindow::Exit() {
  player_->Set(pr::BooOnTheRoad, static_cast<std::uint8_t>(boo_->isChecked() ? 1 : 0));
  if (players_) players_->Play(kMusicPlayer, "");
  accept();
}

}  // namespace halvar::ui
