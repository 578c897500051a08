// The media players and the voice of the game screen.
#include "ui/gamescreen/sound_players.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QTimer>
#include <QUrl>
#include <QVoice>

#include <cmath>
#include <cstdlib>

#include "engine/core/game_state.h"
#include "game/sound/game_sounds.h"
#include "league/files/league_state.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "ui/gamescreen/field_animator.h"

namespace halvar::ui {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool InRange(int p) { return p >= 0 && p < 11; }

// The engine is given this long to start; past it the narrator is silent.
constexpr int kEngineStartMillis = 5000;
constexpr int kEngineStopMillis = 2000;

}  // namespace

bool RealSoundWanted() {
  const char* wanted = std::getenv("HALVAR_SOUND");
  if (wanted && std::string(wanted) == "1") return true;
  if (wanted && std::string(wanted) == "0") return false;
  return QGuiApplication::platformName() != "offscreen";
}

std::vector<std::string> NarratorVoiceNames() {
  if (game::sound::Speech().Ready()) return game::sound::FillVoiceList();
  if (!RealSoundWanted()) return {};
  // Kept for the program's life: the engine takes a while to start.
  static Voice* const listing = new Voice(QCoreApplication::instance());
  return listing->Voices();
}

void YieldEvents(int millis) {
  QEventLoop loop;
  if (millis <= 0) {
    loop.processEvents(QEventLoop::ExcludeUserInputEvents);
    return;
  }
  QTimer::singleShot(millis, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

MediaPlayers::MediaPlayers(QObject* parent) {
  for (int p = 0; p < kPlayers; ++p) {
    players_[Z(p)] = new QMediaPlayer(parent);
    outputs_[Z(p)] = new QAudioOutput(parent);
    players_[Z(p)]->setAudioOutput(outputs_[Z(p)]);
  }
}

MediaPlayers::~MediaPlayers() = default;

bool MediaPlayers::Playing(int p) {
  return InRange(p) && players_[Z(p)]->playbackState() == QMediaPlayer::PlayingState &&
         players_[Z(p)]->mediaStatus() != QMediaPlayer::EndOfMedia;
}

double MediaPlayers::SecondsLeft(int p) {
  if (!Playing(p)) return 0;
  const auto* m = players_[Z(p)];
  return std::max<qint64>(0, m->duration() - m->position()) / 1000.0;
}

void MediaPlayers::Play(int p, const std::string& file) {
  if (!InRange(p)) return;
  auto* m = players_[Z(p)];
  // A player still opening its file keeps it: replacing the source while the
  // media framework sets up the last one can lock both up for good.
  if (m->mediaStatus() == QMediaPlayer::LoadingMedia) return;
  if (file.empty()) {
    m->stop();
    m->setSource(QUrl());
    return;
  }
  m->setSource(QUrl::fromLocalFile(QString::fromStdString(platform::HostPath(file).string())));
  m->play();
}

void MediaPlayers::SetVolume(int p, int volume) {
  if (InRange(p)) outputs_[Z(p)]->setVolume(std::clamp(volume, 0, 100) / 100.0f);
}

int MediaPlayers::Volume(int p) {
  return InRange(p) ? static_cast<int>(std::lround(outputs_[Z(p)]->volume() * 100)) : 0;
}

std::string MediaPlayers::Status(int p) {
  if (!InRange(p)) return "Stopped";
  const auto* m = players_[Z(p)];
  switch (m->mediaStatus()) {
    case QMediaPlayer::LoadingMedia: return "Opening";
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia: return "Connecting";
    default: break;
  }
  return Playing(p) ? "Playing" : "Stopped";
}

void MediaPlayers::Pause(int p) {
  if (InRange(p)) players_[Z(p)]->pause();
}

void MediaPlayers::WaitWhileOpening(int p) {
  // A file that never opens gives the game back after a while: the sound is then let go.
  constexpr int kOpenWaitMillis = 3000;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < kOpenWaitMillis) {
    const std::string status = Status(p);
    if (!status.starts_with("Opening") && !status.starts_with("Connecting")) return;
    YieldEvents(10);
  }
}

void MediaPlayers::Speak(const std::string& text) {
  std::string spoken = text;
  game::sound::SpeakText(spoken, game::sound::SpeakFlags::Queue);
}

Voice::Voice(QObject* parent) : parent_(parent) {}
// The engine goes first: a state change it reports while it is torn down
// must not reach this voice's queue after it is gone.
Voice::~Voice() {
  if (!speech_) return;
  QObject::disconnect(speech_, nullptr, parent_, nullptr);
  queue_.clear();
  // An engine torn down while it speaks leaves its audio output to a thread
  // that outlives it: it is stopped and given a moment to fall quiet first.
  if (speech_->state() != QTextToSpeech::Ready && speech_->state() != QTextToSpeech::Error) {
    speech_->stop();
    QElapsedTimer clock;
    clock.start();
    while (speech_->state() != QTextToSpeech::Ready && speech_->state() != QTextToSpeech::Error &&
           clock.elapsed() < kEngineStopMillis)
      YieldEvents(20);
    YieldEvents(100);  // the output's own deferred deletion
  }
  delete speech_;
}

void Voice::Start() {
  if (tried_) return;
  tried_ = true;
  const QStringList engines = QTextToSpeech::availableEngines();
  if (engines.isEmpty()) return;
  speech_ = engines.contains("flite") ? new QTextToSpeech("flite", parent_) : new QTextToSpeech(parent_);
  QElapsedTimer clock;
  clock.start();
  while (speech_->state() != QTextToSpeech::Ready && speech_->state() != QTextToSpeech::Error &&
         clock.elapsed() < kEngineStartMillis)
    YieldEvents(20);
  if (speech_->state() != QTextToSpeech::Ready) {
    speech_->deleteLater();
    speech_ = nullptr;
    return;
  }
  QObject::connect(speech_, &QTextToSpeech::stateChanged, parent_, [this](QTextToSpeech::State s) {
    if (s == QTextToSpeech::Ready) Next();
  });
}

bool Voice::Ready() {
  Start();
  return speech_ != nullptr;
}

std::vector<std::string> Voice::Voices() {
  std::vector<std::string> out;
  if (!Ready()) return out;
  for (const QVoice& v : speech_->availableVoices()) out.push_back(v.name().toStdString());
  return out;
}

void Voice::SelectVoice(int index) {
  if (!Ready()) return;
  const auto voices = speech_->availableVoices();
  if (index >= 0 && index < voices.size()) speech_->setVoice(voices[index]);
}

void Voice::SetVolume(int volume) {
  if (Ready()) speech_->setVolume(std::clamp(volume, 0, 100) / 100.0);
}

void Voice::SetRate(int rate) {
  if (Ready()) speech_->setRate(std::clamp(rate, -1, 1) * 0.5);
}

void Voice::Say(const std::string& text, bool purgeFirst) {
  if (!Ready()) return;
  if (purgeFirst) {
    queue_.clear();
    speech_->stop();
  }
  if (speech_->state() == QTextToSpeech::Speaking) {
    queue_.push_back(text);
    return;
  }
  speech_->say(QString::fromStdString(text));
}

void Voice::Next() {
  if (!speech_ || queue_.empty()) return;
  const std::string text = queue_.front();
  queue_.pop_front();
  speech_->say(QString::fromStdString(text));
}

bool Voice::Speaking() { return speech_ && (speech_->state() == QTextToSpeech::Speaking || !queue_.empty()); }

void Voice::LetEventsRun(int millis) { YieldEvents(millis); }

void Voice::Stop() {
  queue_.clear();
  if (speech_) speech_->stop();
}

void ScreenSounds::StopAll() { game::sound::StopAllSounds(players_); }

void ScreenSounds::PlayLine(int line, int crowdCode, bool batSoundsOff) {
  game::sound::Sounds().ReplayFrame = animator_.FrameCount();
  game::sound::PlaySoundEffects(players_, line, line, crowdCode, batSoundsOff);
}

void ScreenSounds::Speak(const std::string& text) {
  std::string spoken = text;
  game::sound::SpeakText(spoken, game::sound::SpeakFlags::PurgeThenSpeak);
}

}  // namespace halvar::ui
