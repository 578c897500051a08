// The pre-game frame over the park.
#include "ui/gamescreen/pregame_frame.h"

#include <QApplication>
#include <QEventLoop>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "game/crowd_sound.h"
#include "game/sound/announcements.h"
#include "game/sound/game_sounds.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/setup/weather_icons.h"

namespace halvar::ui {

namespace {
// Holds the introduction's text, the weather picture and the "Play Ball!" button, and acts as the
// view through which the season code drives them. WriteIntroduction and PlayBall pass the frame
// itself to that code, which works through the overridden view methods. Sounds, the weather report
// and the keyboard focus are not handled here but asked of the PregameScreen, which must therefore
// stay alive as long as the frame.
constexpr int kWeatherPictureSize = 72;
}  // namespace

PregameFrame::PregameFrame(QWidget* parent, PregameScreen& screen)
    : QFrame(parent),
      text_(new QPlainTextEdit(this)),
      weather_(new QLabel(this)),
      playBall_(new QPushButton("Play Ball!", this)),
      screen_(screen) {
  setObjectName("PregameFrame");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setStyleSheet("#PregameFrame { background: #f4efe0; }");
  text_->setObjectName("PregameText");
  text_->setReadOnly(true);
  QFont font("Arial", 10);
  text_->setFont(font);
  weather_->setObjectName("PlayBallWeatherImage");
  weather_->setFixedSize(kWeatherPictureSize, kWeatherPictureSize);
  weather_->setToolTip(" Click for weather report. ");
  weather_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
  weather_->installEventFilter(this);
  playBall_->setObjectName("PregameCommand");
  auto* row = new QHBoxLayout;
  row->addWidget(weather_, 0, Qt::AlignVCenter);
  row->addStretch(1);
  row->addWidget(playBall_, 0, Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(row);
  connect(playBall_, &QPushButton::clicked, this, [this] { PlayBall(); });
  hide();
}

// A left press on the weather picture is used up here; other events go on to the base class.
bool PregameFrame::eventFilter(QObject* watched, QEvent* e) {
  if (watched == weather_ && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    screen_.OpenWeather();
    return true;
  }
  return QFrame::eventFilter(watched, e);
}

void PregameFrame::WriteIntroduction() { season::WritePregameIntro(*this); }

void PregameFrame::ShowWeatherPicture(int icon, bool shown) {
  weather_->setPixmap(WeatherIconPixmap(icon, kWeatherPictureSize));
  weather_->setVisible(shown);
}

// The text's scroll bar has a maximum above zero as long as some lines do not fit, so the frame
// grows until it drops to zero. With a height of 200, a step of 16 and a limit of 240 it stops at
// 232 at the latest, as 248 would be too tall.
void PregameFrame::GrowToShowText(int maxHeight) {
  layout()->activate();
  const int step = text_->fontMetrics().lineSpacing();
  while (text_->verticalScrollBar()->maximum() > 0 && height() + step <= maxHeight) {
    resize(width(), height() + step);
    // The layout would otherwise wait for the event loop, the scroll bar would keep its old range,
    // and the frame would grow to the limit every time.
    layout()->activate();
  }
}

void PregameFrame::ShowIntroduction(const std::string& text) {
  text_->setPlainText(QString::fromStdString(platform::Cp1252ToUtf8(text)));
  show();
  raise();
}

// The screen hears of it only once the season code has returned, with the umpire's call and its
// pauses behind it.
void PregameFrame::PlayBall() {
  season::PlayBall(*this);
  screen_.PlayBallDone();
}

void PregameFrame::PlayUmpireCall(const std::string& file, int volume) {
  game::GameSounds& sounds = screen_.PregameSounds();
  sounds.SetVolume(game::sound::kUmpirePlayer, volume);
  sounds.Play(game::sound::kUmpirePlayer, file);
}

// Only a call heard is waited on, the window's events let through meanwhile.
void PregameFrame::PauseAfterUmpireCall(std::chrono::milliseconds pause) {
  // Compares addresses, not contents: silence is recognised by being the very object that
  // SilentSounds() returns.
  if (&screen_.PregameSounds() == &game::SilentSounds()) return;
  QEventLoop wait;
  // The pause is scaled and rounded to whole milliseconds: 1500 at a scale of 0.5 waits 750. Even
  // a zero pause ends properly, since the timer can fire only once the loop below runs.
  QTimer::singleShot(static_cast<int>(std::lround(static_cast<double>(pause.count()) * PlayWaitScale())), &wait,
                     &QEventLoop::quit);
  wait.exec();
}

bool PregameFrame::UmpireCallPlaying() { return screen_.PregameSounds().Playing(game::sound::kUmpirePlayer); }

// Handles what is pending but gives up after 50 milliseconds, so a steady stream of events cannot
// hold the caller.
void PregameFrame::YieldToEvents() { QApplication::processEvents(QEventLoop::AllEvents, 50); }

void PregameFrame::StopAnthem() {
  // With any value but 1 the crowd player is left as it is.
  if (game::sound::Announced().PregameCeremonyOn != 1) return;
  screen_.PregameSounds().Play(game::sound::Sounds().CrowdPlayer, "");
}

void PregameFrame::FocusPlayCallList() {
  screen_.ReturnFocus();
}

}  // namespace halvar::ui
