/*
 * Shows the saved games in two lists and leaves either one name in chosen_ or none. Both lists use
 * the same model class, which filters season::ListSavedGames by its older_ flag. The constructor
 * leaves both models empty, so Activate has to run before the window is shown. A double-click
 * leads to ChooseGame, which accepts; a mouse press goes through eventFilter to PressList and,
 * with the right button, on to DeleteGame. Leaving without a game passes through reject, which
 * also clears the league's GameInProgress flag.
 */
#include "ui/saves/saved_games_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/game_globals.h"
#include "league/files/program_files.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "season/saves/saved_game.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {

namespace {

// fromStdString reads UTF-8, so the code page 1252 bytes are converted first; an accented letter
// would otherwise be garbled.
QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// The window's decoration: a ball drawn here, its two seams in red stitches.
QPixmap DrawnBall(int size) {
  QPixmap ball(size, size);
  ball.fill(Qt::transparent);
  QPainter p(&ball);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF face(2, 2, size - 4, size - 4);
  QRadialGradient shade(face.center() - QPointF(size / 6.0, size / 6.0), size * 0.7);
  shade.setColorAt(0, QColor(255, 255, 250));
  shade.setColorAt(1, QColor(200, 196, 184));
  p.setPen(QPen(QColor(120, 116, 108), 1.5));
  p.setBrush(shade);
  p.drawEllipse(face);
  // Each seam starts and ends outside the ball and is cut off here: at size 48 the ball spans x 2
  // to 46, while the right seam's ends lie at 24 + 29.76 = 53.76.
  p.setClipRegion(QRegion(face.toRect(), QRegion::Ellipse));
  const QColor red(190, 30, 40);
  for (const int sign : {-1, 1}) {
    QPainterPath seam;
    const double x = face.center().x() + sign * size * 0.62;
    seam.moveTo(x, face.top() - 2);
    seam.cubicTo(x - sign * size * 0.42, face.top() + size * 0.3, x - sign * size * 0.42, face.bottom() - size * 0.3,
                 x, face.bottom() + 2);
    p.setPen(QPen(red, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    // The stitches: short strokes across the seam.
    p.setPen(QPen(red, 1.4, Qt::SolidLine, Qt::RoundCap));
    // k stops short of 0 and 12, so the seam's ends get no stitch. Adding 90 degrees turns the
    // seam's direction into the one across it; the shift then centres the stroke on the seam.
    for (int k = 1; k < 12; ++k) {
      const double t = k / 12.0;
      const QPointF at = seam.pointAtPercent(t);
      const double angle = seam.angleAtPercent(t) + 90;
      QLineF stitch = QLineF::fromPolar(size * 0.05, angle);
      stitch.translate(at - stitch.center());
      p.drawLine(stitch);
    }
  }
  return ball;
}

}  // namespace

SavedGamesModel::SavedGamesModel(bool older, QObject* parent) : QAbstractListModel(parent), older_(older) {}

int SavedGamesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(games_.size());
}

QVariant SavedGamesModel::data(const QModelIndex& index, int role) const {
  const auto* game = index.isValid() ? At(index.row()) : nullptr;
  if (!game || role != Qt::DisplayRole) return {};
  return Text(game->name);
}

// The reset brackets make the attached view drop its selection and fetch the rows again. Pointers
// handed out earlier by At are invalid afterwards.
void SavedGamesModel::Reload() {
  beginResetModel();
  games_.clear();
  for (auto& game : season::ListSavedGames())
    if (game.older == older_) games_.push_back(std::move(game));
  endResetModel();
}

// Gives null for a row out of range, including the -1 of an invalid index. The pointer goes into
// games_ and lasts until the next Reload.
const season::SavedGameEntry* SavedGamesModel::At(int row) const {
  return row >= 0 && row < static_cast<int>(games_.size()) ? &games_[static_cast<std::size_t>(row)] : nullptr;
}

SavedGamesWindow::SavedGamesWindow(QWidget* parent)
    : QDialog(parent),
      games_(new SavedGamesModel(false, this)),
      older_(new SavedGamesModel(true, this)),
      gameList_(new QListView(this)),
      olderList_(new QListView(this)) {
  setWindowTitle("Resume Game");
  if (parent) setWindowIcon(parent->windowIcon());
  SetBackgroundPicture(*this, league::TexturePicture());
  gameList_->setObjectName("File1");
  olderList_->setObjectName("Ha2File");
  gameList_->setModel(games_);
  olderList_->setModel(older_);
  gameList_->viewport()->installEventFilter(this);
  olderList_->setMaximumHeight(70);

  auto* hint = new QLabel("Double-click to resume game.", this);
  hint->setObjectName("Label1");
  auto* image = new QLabel(this);
  image->setObjectName("Image1");
  image->setPixmap(DrawnBall(48));
  auto* clear = new QPushButton("&Clear Saved Games", this);
  clear->setObjectName("ClearCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(cancel);
  auto* top = new QHBoxLayout;
  top->addWidget(image);
  top->addWidget(hint, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(gameList_, 1);
  layout->addWidget(new QLabel("Older saved games (can only be cleared):", this));
  layout->addWidget(olderList_);
  layout->addLayout(buttons);
  OpenFitted(this, {420, 360});

  connect(gameList_, &QListView::doubleClicked, this, [this](const QModelIndex& index) { ChooseGame(index.row()); });
  connect(clear, &QPushButton::clicked, this, &SavedGamesWindow::ClearSavedGames);
  connect(cancel, &QPushButton::clicked, this, &SavedGamesWindow::CancelChoice);
}

// A press on the list acts once the list has taken it: the file it left
// selected, a beep when none is.
bool SavedGamesWindow::eventFilter(QObject* watched, QEvent* event) {
  // The second press of a double-click arrives as MouseButtonDblClick, so it passes by here and
  // the list can still emit doubleClicked.
  if (watched != gameList_->viewport() || event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
  // The filter is off while the press is sent again, or this method would call itself without end.
  // Returning true then stops a second delivery.
  gameList_->viewport()->removeEventFilter(this);
  QApplication::sendEvent(gameList_->viewport(), event);
  gameList_->viewport()->installEventFilter(this);
  PressList(button == Qt::RightButton);
  return true;
}

void SavedGamesWindow::PressList(bool rightButton) {
  const QModelIndexList selected = gameList_->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    QApplication::beep();
    return;
  }
  if (rightButton) DeleteGame(selected.front().row());
}

void SavedGamesWindow::Activate() {
  chosen_.clear();
  season::RemoveUndoCopy();
  games_->Reload();
  older_->Reload();
}

void SavedGamesWindow::ChooseGame(int row) {
  const auto* game = games_->At(row);
  if (!game) return;
  // A file shorter than the least length is refused and the window stays open with nothing chosen;
  // one of exactly that length is accepted.
  if (game->length < season::kSavedGameLeast) {
    platform::ShowMessage("Game unavailable!", "Game unavailable!");
    league::Game().GameInProgress = false;
    chosen_.clear();
    return;
  }
  // The name is copied before accept closes the window, so the caller can read it through
  // ChosenName.
  chosen_ = game->name;
  accept();
}

void SavedGamesWindow::DeleteGame(int row) {
  const auto* game = games_->At(row);
  if (!game) {
    QApplication::beep();
    return;
  }
  const std::string question = "Delete " + game->name;
  if (!platform::AskYesNoIrreversible(question, question, false)) return;
  // game points into the model's vector, so its name has to be used before Reload. The list is
  // read again after a failure too, to show what the folder still holds.
  if (const auto deleted = season::DeleteSavedGame(game->name); !deleted.ok)
    platform::ShowMessage(deleted.message, "Warning!");
  games_->Reload();
}

void SavedGamesWindow::ClearSavedGames() {
  if (!platform::AskYesNoIrreversible("Clear All Saved Games?", "Clear All Saved Games?", false)) return;
  // A failed clearing is reported, but the window still closes through reject; only answering no
  // keeps it open.
  if (const auto cleared = season::ClearSavedGames(); !cleared.ok) platform::ShowMessage(cleared.message, "Warning!");
  games_->Reload();
  older_->Reload();
  chosen_.clear();
  reject();
}

void SavedGamesWindow::CancelChoice() {
  chosen_.clear();
  reject();
}

// Cancel, Esc, the close box and a clearing all leave without a game: the
// one the command put in progress ends, so the menus and buttons work again.
void SavedGamesWindow::reject() {
  // The flag falls before the base class closes the dialog, so whatever reacts to the closing
  // already sees no game in progress.
  league::Game().GameInProgress = false;
  QDialog::reject();
}

}  // namespace halvar::ui
