// The game screen's eleven media players and the narrator's voice over Qt
// Multimedia and Qt TextToSpeech. Neither ever waits: a player still opening
// reports "Opening", a stalled one "Connecting", and the voice queues what it
// is given while it speaks.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/crowd_sound.h"
#include "game/play_show.h"
#include "game/sound/narrator.h"

class QMediaPlayer;
class QAudioOutput;
class QTextToSpeech;
class QObject;

namespace halvar::ui {

class FieldAnimator;

class MediaPlayers : public game::GameSounds {
 public:
  explicit MediaPlayers(QObject* parent);
  ~MediaPlayers() override;
  bool Playing(int player) override;
  double SecondsLeft(int player) override;
  void Play(int player, const std::string& file) override;
  void SetVolume(int player, int volume) override;
  int Volume(int player) override;
  std::string Status(int player) override;
  void Pause(int player) override;
  void WaitWhileOpening(int player) override;
  void Speak(const std::string& text) override;
  void EnablePlateTimer() override {
    if (plateTimerWanted_) plateTimerWanted_();
  }
  // What enabling the plate timer does (the game screen's own timer).
  void OnPlateTimer(std::function<void()> enable) { plateTimerWanted_ = std::move(enable); }

 private:
  static constexpr int kPlayers = 11;
  std::function<void()> plateTimerWanted_;
  std::array<QMediaPlayer*, kPlayers> players_{};
  std::array<QAudioOutput*, kPlayers> outputs_{};
};

class Voice : public game::sound::SpeechEngine {
 public:
  explicit Voice(QObject* parent);
  ~Voice() override;
  bool Ready() override;
  std::vector<std::string> Voices() override;
  void SelectVoice(int index) override;
  void SetVolume(int volume) override;
  void SetRate(int rate) override;
  void Say(const std::string& text, bool purgeFirst) override;
  bool Speaking() override;
  void Stop() override;
  void LetEventsRun(int millis) override;

 private:
  void Start();
  void Next();
  QObject* parent_;
  QTextToSpeech* speech_ = nullptr;
  bool tried_ = false;
  std::deque<std::string> queue_;
};

// Whether real sound is wanted: not for the offscreen window tests, unless
// HALVAR_SOUND=1 asks for it.
bool RealSoundWanted();

// The narrator's voices for the set-up window: the screen's engine when it
// is up, else one started for the list; none without real sound.
std::vector<std::string> NarratorVoiceNames();

// Yields to the event loop for `millis` ms with the person's input held.
void YieldEvents(int millis);

// What the presenter hands on: each shown line's sounds and the spoken lines.
class ScreenSounds : public game::PlaySounds {
 public:
  // Each line's sounds are kept with the replay frame they start with (the
  // animator's last frame), so the replay plays each frame's again.
  ScreenSounds(game::GameSounds& players, const FieldAnimator& animator) : players_(players), animator_(animator) {}
  void StopAll() override;
  void PlayLine(int line, int crowdCode, bool batSoundsOff = false) override;
  void Speak(const std::string& text) override;

 private:
  game::GameSounds& players_;
  const FieldAnimator& animator_;
  int shown_ = 0;
};

}  // namespace halvar::ui
