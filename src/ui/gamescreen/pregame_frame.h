// The game screen's pre-game frame: the announcer's introduction of the game,
// the weather picture (a click opens the weather report) and "Play Ball!",
// which hides the frame, saves the game, plays the umpire's call and hands
// the keyboard to the play calls.
#pragma once

#include <QFrame>

#include <functional>
#include <string>

#include "season/setup/game_start.h"
#include "season/setup/pregame_intro.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace halvar::game {
class GameSounds;
}

namespace halvar::ui {

class PregameFrame : public QFrame, public season::PregameIntroView, public season::GameStartView {
 public:
  explicit PregameFrame(QWidget* parent);

  // The screen's players (nullptr: no sound), the weather command, and
  // where the keyboard goes after "Play Ball!".
  void SetSounds(game::GameSounds* sounds) { sounds_ = sounds; }
  void SetWeatherCommand(std::function<void()> open) { openWeather_ = std::move(open); }
  void SetFocusTarget(std::function<void()> focus) { focus_ = std::move(focus); }
  // After "Play Ball!" has run.
  void SetPlayBallDone(std::function<void()> done) { done_ = std::move(done); }

  // The introduction built and shown (`season::WritePregameIntro`).
  void WriteIntroduction();
  // "Play Ball!".
  void PlayBall();

  QPlainTextEdit* Text() const { return text_; }
  QLabel* WeatherPicture() const { return weather_; }
  QPushButton* PlayBallCommand() const { return playBall_; }

  // --- the introduction's view ---
  void ShowWeatherPicture(int icon, bool shown) override;
  void ShowIntroduction(const std::string& text) override;
  // --- "Play Ball!"'s view ---
  void ShowPregameFrame(bool shown) override { setVisible(shown); }
  void PlayUmpireCall(const std::string& file, int volume) override;
  bool UmpireCallPlaying() override;
  void YieldToEvents() override;
  void StopAnthem() override;
  void FocusPlayCallList() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QPlainTextEdit* text_;
  QLabel* weather_;
  QPushButton* playBall_;
  game::GameSounds* sounds_ = nullptr;
  std::function<void()> openWeather_;
  std::function<void()> focus_;
  std::function<void()> done_;
};

}  // namespace halvar::ui
