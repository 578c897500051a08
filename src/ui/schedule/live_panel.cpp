// The Live tab: the run's quick game a pitch at a time.
#include "ui/schedule/live_panel.h"

#include <QGridLayout>
#include <QPixmap>
#include <QTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "game/ingame_reports.h"
#include "game/screen_paint.h"
#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/run_controls.h"
#include "season/box/report_text.h"
#include "season/setup/preference_samples.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "ui/gamescreen/report_dialog.h"
#include "ui/maintenance/open_rules.h"

namespace halvar::ui {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

constexpr int kPictureSide = 58;
constexpr int kPauseSettingsTab = 5;  // the rules window's pause settings

// A club's logo from the logos folder; hidden when it has none that can be shown.
void ShowClubPicture(QLabel* label, int team) {
  QPixmap picture;
  if (team >= 1 && team <= records::team::kLeagueTeams) {
    const std::string name = platform::Trim(league::ClubFaceOf(team).logo);
    const auto path = platform::HostPath(platform::JoinWindows(league::TeamLogosFolderPath(), name));
    const auto length = platform::FileLength(path);
    if (season::LogoUsable(name, length > 0 ? static_cast<long long>(length) : -1))
      picture.load(QString::fromStdString(path.string()));
  }
  label->setVisible(!picture.isNull());
  if (!picture.isNull()) label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

LivePanel::LivePanel(QWidget* parent) : QWidget(parent) {
  setObjectName("NowPlayingFrame");
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setStyleSheet("font: bold 12pt;");
  // The two clubs' pictures, names and runs, the inning and the clock.
  auto* board = new QGridLayout;
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    teamImages_[k] = new QLabel(this);
    teamImages_[k]->setObjectName(QString("TeamImage%1").arg(side));
    teamImages_[k]->setFixedSize(kPictureSide, kPictureSide);
    teamImages_[k]->setAlignment(Qt::AlignCenter);
    teamLabels_[k] = new QLabel(this);
    teamLabels_[k]->setObjectName(QString("TeamLabel%1").arg(side));
    teamLabels_[k]->setStyleSheet("font: bold 12pt;");
    scores_[k] = new QLabel("0", this);
    scores_[k]->setObjectName(QString("ScoreLabel%1").arg(side));
    scores_[k]->setStyleSheet("font: bold 12pt;");
    marker_[k] = new QLabel(QString::fromUtf8("\u25B6"), this);
    marker_[k]->setObjectName(side == 1 ? "ScoreboardBK1" : "ScoreboardBK2");
    for (QLabel* l : {teamLabels_[k], scores_[k]}) l->setAutoFillBackground(true);
    marker_[k]->adjustSize();
    marker_[k]->hide();
    board->addWidget(teamImages_[k], side - 1, 0);
    board->addWidget(teamLabels_[k], side - 1, 2);
    board->addWidget(scores_[k], side - 1, 3);
  }
  inning_ = new QLabel(" 1 ", this);
  inning_->setObjectName("QUARTERLABEL");
  inning_->setStyleSheet("font: bold 10pt; background: black; color: white;");
  inning_->setAlignment(Qt::AlignCenter);
  inning_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  timerLabel_ = new QLabel("0:00", this);
  timerLabel_->setObjectName("NowPlayingTimerLabel");
  timerLabel_->setStyleSheet("font: bold 14pt;");
  board->addWidget(inning_, 0, 4);
  board->addWidget(timerLabel_, 1, 4);
  board->setColumnStretch(2, 1);
  // Room left of the names for the marker, which stands outside the layout.
  board->setColumnMinimumWidth(1, marker_[1]->width());
  layout->addWidget(title_);
  layout->addLayout(board);
  clock_ = new QTimer(this);
  clock_->setInterval(1000);
  connect(clock_, &QTimer::timeout, this, [this] {
    if (!Following()) return clock_->stop();
    ++seconds_;
    timerLabel_->setText(QString("%1:%2").arg(seconds_ / 60).arg(seconds_ % 60, 2, 10, QChar('0')));
  });
  plays_ = new QListWidget(this);
  plays_->setObjectName("LivePlays");
  layout->addWidget(plays_, 1);
  // Two rows of commands: the game's steps, then the rest.
  auto* row = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  const char* captions[kCommands] = {"Continue", "Next", "Finish", "Join", "Exit", "Box", "Pause Settings"};
  const char* names[kCommands] = {"ContinueCommand", "NextPlayCommand", "FinishGameCommand",
                                  "JoinGameCommand", "ExitCommand", "BoxCommand", "PauseRulesCommand"};
  const char* tips[kCommands] = {" Continue To Next Pause Situation. ", " Move  Forward to next play. ",
                                 " Finish This Game Without Pausing. ", " Join the current game in progress. ", "",
                                 " View Boxscore. ", " Set pause preferences. "};
  for (int k = 0; k < kCommands; ++k) {
    auto* b = new QPushButton(captions[k], this);
    b->setObjectName(names[k]);
    if (*tips[k]) b->setToolTip(tips[k]);
    buttons_[static_cast<std::size_t>(k)] = b;
    (k < FinishCommand + 1 ? row : second)->addWidget(b);
  }
  layout->addLayout(row);
  layout->addLayout(second);
  // The commands only set the run's flags; the next turn reads them.
  connect(Button(ContinueCommand), &QPushButton::clicked, this, [this] {
    season::ContinueCommand();
    Paint();
  });
  connect(Button(NextCommand), &QPushButton::clicked, this, [this] {
    season::NextPlayCommand();
    Paint();
  });
  connect(Button(FinishCommand), &QPushButton::clicked, this, [this] {
    season::FinishGameCommand();
    Paint();
  });
  connect(Button(ExitCommand), &QPushButton::clicked, this, [this] {
    exitAsked_ = true;
    Paint();
  });
  connect(Button(BoxCommand), &QPushButton::clicked, this, [this] { ShowBox(); });
  connect(Button(PauseRulesCommand), &QPushButton::clicked, this, [this] {
    maintenance::OpenRulesWindow(this, kPauseSettingsTab);
    Paint();
  });
  hide();
}

void LivePanel::Start() {
  game_.TakeBegunGame();
  plays_->clear();
  exitAsked_ = false;
  ended_ = false;
  seconds_ = 0;
  timerLabel_->setText("0:00");
  timerLabel_->show();
  clock_->start();
  pauseShown_ = false;
  painted_ = false;
  // Nothing to go on from or leave before a pause.
  for (Command c : {ContinueCommand, JoinCommand, ExitCommand}) Button(c)->setEnabled(false);
  const auto& teams = league::League().teams.TeamTable;
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    const int team = league::Game().SideTeamNumber[k];
    ShowClubPicture(teamImages_[k], team);
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) continue;
    // The clubs' home colours, on both sides.
    const auto& club = teams[static_cast<std::size_t>(team)];
    const auto colour = [](std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); };
    for (QLabel* l : {teamLabels_[k], scores_[k]}) {
      QPalette pal = l->palette();
      pal.setColor(QPalette::Window, colour(club.Get(records::team::BackgroundColor)));
      pal.setColor(QPalette::WindowText, colour(club.Get(records::team::ForegroundColor)));
      l->setPalette(pal);
    }
  }
  show();
  Paint();
}

void LivePanel::ShowBox() {
  // The game so far, written as the live box and read back, then shown as
  // the game screen shows it; the game goes on as it was.
  if (!Following()) return;
  // A report stops automatic play; the run held here goes on when the hold ends.
  const bool running = season::Autoplay().AutoplayOn;
  ShowGameReport(game::InGameReport::BoxScore, game::kLiveBoxFile);
  season::Autoplay().AutoplayOn = running;
  Paint();
}

bool LivePanel::Paused() const { return Following() && season::LivePauseDue(); }

bool LivePanel::Turn() {
  if (!Following()) return false;
  // A game ended or left gives the pointer back.
  if (exitAsked_ || (ended_ && !Paused())) {
    window()->unsetCursor();
    return false;
  }
  if (Paused()) return true;
  if (pauseShown_) EndPause();
  const int before = game_.Pitches();
  check_.BeforePitch();
  // Another tab in front: the game plays on unpainted and never pauses; a
  // "Next" waits for the first pitch the tab shows again.
  const bool watched = isVisible();
  game_.SetWatched(watched);
  const bool more = game_.Step();
  auto& a = season::Autoplay();
  // After the pitch: the league's pauses, and a "Next" that let this one go.
  if (watched && game_.Pitches() != before) {
    const bool next = a.NowPlayingStep == 1;
    a.NowPlayingStep = 0;
    if (check_.AfterPitch(next, a.FinishRequested == 1)) a.NowPlayingHold = 1;
  }
  ended_ = !more;
  Paint();
  if (!more && !Paused()) window()->unsetCursor();
  return more || Paused();
}

QWidget* LivePanel::PlayControls() const { return window()->findChild<QWidget*>("Frame2"); }

// The day's games: no game of the day is started or opened while one is held.
QWidget* LivePanel::GamesGrid() const { return window()->findChild<QWidget*>("AutoplayInsidePicture"); }

// A pause: the commands that end it come on, the run's controls go off, the pointer is the arrow.
void LivePanel::BeginPause() {
  pauseShown_ = true;
  for (Command c : {ContinueCommand, JoinCommand, NextCommand, ExitCommand, FinishCommand, PauseRulesCommand})
    Button(c)->setEnabled(true);
  if (QWidget* controls = PlayControls()) controls->setEnabled(false);
  if (QWidget* games = GamesGrid()) games->setEnabled(false);
  window()->setCursor(Qt::ArrowCursor);
}

// Play goes on after a pause: the clock goes, the commands go off, the run's
// controls come back and the pointer waits while the game plays.
void LivePanel::EndPause() {
  pauseShown_ = false;
  if (!league::Game().GameInProgress) return;
  timerLabel_->hide();
  for (Command c : {ContinueCommand, JoinCommand, NextCommand, ExitCommand, FinishCommand, PauseRulesCommand})
    Button(c)->setEnabled(false);
  if (QWidget* controls = PlayControls()) controls->setEnabled(true);
  if (QWidget* games = GamesGrid()) games->setEnabled(true);
  if (season::LiveGameOver()) window()->unsetCursor();
  else window()->setCursor(Qt::WaitCursor);
}

// The marker just left of the batting side's name (its left 0.99 of its
// width before the name's), centred on the name's height; the names stay put.
void LivePanel::PlaceMarker() {
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    const QRect t = teamLabels_[k]->geometry();
    QLabel* m = marker_[k];
    m->move(t.left() - static_cast<int>(0.99 * m->width() + 0.5), t.top() + t.height() / 2 - m->height() / 2);
    m->raise();
  }
}

void LivePanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PlaceMarker();
}

void LivePanel::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  PlaceMarker();
}

bool LivePanel::Joinable() const { return Paused() && !ended_ && !season::LiveGameOver(); }

void LivePanel::Paint() {
  if (!Following()) {
    title_->setText("  No Games Selected  ");
    window()->unsetCursor();
    return;
  }
  const auto city = [&](int side) {
    const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
    return team >= 1 ? Q(platform::Cp1252ToUtf8(league::ClubCity(team))) : QString();
  };
  title_->setText("Now Playing");
  const auto& g = engine::TheGame();
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    teamLabels_[k]->setText(" " + city(side));
    scores_[k]->setText(QString::number(g.RunsBySide[k]) + "  ");
    marker_[k]->setVisible(g.BattingSide == side);
  }
  PlaceMarker();
  std::string bases;
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[static_cast<std::size_t>(base)] > 0) bases += static_cast<char>('0' + base);
  inning_->setText(Q(game::NowPlayingLine(g.Inning, g.Outs, bases, season::LiveGameOver())));
  std::vector<std::string> lines = game_.TakeShownLines();
  // The game's first paint after a pitch starts the list afresh, that pitch's lines with it;
  // behind another tab nothing is painted, so the first paint waits for the tab.
  if (!painted_ && game_.Pitches() > 0 && isVisible()) {
    painted_ = true;
    plays_->clear();
    lines.clear();
  }
  for (const std::string& line : lines) plays_->addItem(Q(platform::Cp1252ToUtf8(platform::RTrim(line))));
  if (!lines.empty()) plays_->setCurrentRow(plays_->count() - 1);
  plays_->scrollToBottom();
  // The commands answer a hold: enabled while the game is held, disabled when it plays on.
  for (Command c : {ContinueCommand, NextCommand, FinishCommand, ExitCommand, PauseRulesCommand})
    Button(c)->setEnabled(Paused());
  // Join is on at every pause; over a game that has ended it takes nobody to the screen.
  Button(JoinCommand)->setEnabled(Paused());
  // The box of a game held between pitches; a running game's would pass under the report.
  Button(BoxCommand)->setEnabled(Paused());
  if (Paused() && !pauseShown_) BeginPause();
}

}  // namespace halvar::ui
