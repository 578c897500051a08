// The custom sound effects window.
#include "ui/gamescreen/sound_effects_window.h"

#include <cmath>

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSoundEffect>
#include <QTableWidget>
#include <QUrl>

#include "game/screen_reads.h"
#include "game/sound/game_sounds.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {
namespace {

// Lets the person assign wave files of the sounds folder to 25 slots, five for each of five kinds
// of sound, and keeps the choice in the game setup. Filling reloads the setup and copies its names
// into the grid; clicks then change only the grid's text, so unsaved edits live there alone.
// Saving carries that text back into the setup and writes it out. Filling and saving must use the
// same kind and slot to row mapping, or names would land under the wrong sound.
constexpr const char* kKinds[] = {"Basic Hit", "Hard Hit", "Bunt", "Catch", "Cheer"};
constexpr int kSlots = 5;

QString SoundsPath() { return QString::fromStdString(game::SoundsFolderPath().string()); }

// Playback goes on after this returns, so the effect lives on the heap and removes itself once it
// stops. The owner as parent frees it if the window goes first.
void PlayWave(QObject* owner, const QString& name) {
  auto* effect = new QSoundEffect(owner);
  effect->setSource(QUrl::fromLocalFile(QDir(SoundsPath()).filePath(name)));
  QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    // Deletion is deferred because this runs inside the effect's own signal.
    if (!effect->isPlaying()) effect->deleteLater();
  });
  effect->play();
}

}  // namespace

SoundEffectsWindow::SoundEffectsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Custom Baseball Sound Effects");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Select sound files to be used in place of default game sounds."), 0, 0, 1, 2);
  grid_ = new QTableWidget(kSlots * 5, 2);
  grid_->setHorizontalHeaderLabels({"", "Wav File(right click to delete)"});
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->viewport()->installEventFilter(this);
  grid_->horizontalHeader()->setStretchLastSection(true);  // the file names to the grid's edge
  // Qt counts rows from 0 and ClickSlot from 1, hence the added one.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) { ClickSlot(r + 1, c, false); });
  connect(grid_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The position is in viewport coordinates, as indexAt expects; a click below the last row
    // gives an invalid index and is ignored.
    const auto index = grid_->indexAt(at);
    if (index.isValid()) ClickSlot(index.row() + 1, index.column(), true);
  });
  layout->addWidget(grid_, 1, 0);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Available .wav files."));
  files_ = new QListWidget;
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { PlayWave(this, item->text()); });
  right->addWidget(files_);
  auto* test = new QPushButton("Test Sound");
  connect(test, &QPushButton::clicked, this, [this] {
    const QString name = files_->currentItem() ? files_->currentItem()->text() : QString();
    game::sound::Sounds().SoundFile = QDir(SoundsPath()).filePath(name).toStdString();
    if (!name.isEmpty()) PlayWave(this, name);
  });
  right->addWidget(test);
  auto* save = new QPushButton("&Save");
  connect(save, &QPushButton::clicked, this, [this] {
    // A failed save leaves the window open, with the choices still in the grid.
    if (Save()) accept();
  });
  auto* cancel = new QPushButton("&Cancel");
  connect(cancel, &QPushButton::clicked, this, [this] {
    league::LoadGameSetup();
    reject();
  });
  right->addWidget(save);
  right->addWidget(cancel);
  layout->addLayout(right, 1, 1);
  // The slots' grid the wider: its file names take three fifths of it.
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  OpenFitted(this, {760, 520});
  // Creates the cell items, which ClickSlot and Save use without a null check.
  Fill();
}

void SoundEffectsWindow::Fill() {
  league::LoadGameSetup();
  files_->clear();
  // The list's pattern takes ".wav" anywhere in the name, in any case.
  files_->addItems(QDir(SoundsPath()).entryList({"*.wav*"}, QDir::Files, QDir::Name | QDir::IgnoreCase));
  for (int kind = 1; kind <= 5; ++kind)
    for (int slot = 1; slot <= kSlots; ++slot) {
      // Kind 3, slot 2 gives (3 - 1) * 5 + 2 - 1 = 11, the row labelled "Bunt 2".
      const int row = (kind - 1) * kSlots + slot - 1;
      // The table owns its items and deletes the one replaced, so filling again leaks nothing.
      grid_->setItem(row, 0, new QTableWidgetItem(QString("%1 %2").arg(kKinds[kind - 1]).arg(slot)));
      const std::string name = game::sound::CustomSoundName(kind, slot);
      grid_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(name)));
    }
  SplitColumns();
}

// The slot's label takes two fifths of the grid, the file name the rest.
void SoundEffectsWindow::SplitColumns() {
  // A viewport 500 wide is split into 200 and 300.
  const int width = grid_->viewport()->width();
  grid_->setColumnWidth(0, static_cast<int>(std::lround(0.4 * width)));
  grid_->setColumnWidth(1, static_cast<int>(std::lround(0.6 * width)));
}

// Each showing reads the setup again, so edits a Cancel dropped are gone.
void SoundEffectsWindow::showEvent(QShowEvent* event) {
  Fill();
  QDialog::showEvent(event);
}

bool SoundEffectsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) SplitColumns();
  // The resize is only observed, so the grid still handles it itself.
  return QDialog::eventFilter(watched, event);
}

// Takes rows 1 to 25 and only the file name column; other clicks do nothing. A left click with no
// file selected leaves the slot as it was.
void SoundEffectsWindow::ClickSlot(int row, int column, bool right) {
  if (row < 1 || row > 5 * kSlots || column != 1) return;
  if (right) {
    grid_->item(row - 1, 1)->setText("");
    return;
  }
  if (!files_->currentItem() || files_->currentItem()->text().trimmed().isEmpty()) return;
  grid_->item(row - 1, 1)->setText(files_->currentItem()->text());
}

bool SoundEffectsWindow::Save() {
  for (int kind = 1; kind <= 5; ++kind)
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int row = (kind - 1) * kSlots + slot - 1;
      // A cleared slot is passed on as an empty name.
      game::sound::SetCustomSoundName(kind, slot, grid_->item(row, 1)->text().toStdString());
    }
  if (league::SaveGameSetup()) return true;
  platform::ShowMessage("The sound choices could not be saved.", "Custom Baseball Sound Effects");
  return false;
}

void ShowSoundEffectsWindow(QWidget* parent) {
  // Save and Cancel only hide the window; it is built once for the run.
  static QPointer<SoundEffectsWindow> kept;
  KeptWindow(kept, parent, [](QWidget* owner) { return new SoundEffectsWindow(owner); }).exec();
}

}  // namespace halvar::ui
