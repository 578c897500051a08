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

// What the frame asks of the game screen it stands on.
class PregameScreen {
 public:
  virtual ~PregameScreen() = default;
  // The screen's players: silent ones before the introduction is written,
  // and with no sound.
  virtual game::GameSounds& PregameSounds() = 0;
  // A click on the weather picture: the weather report.
  virtual void OpenWeather() = 0;
  // Where the keyboard goes after "Play Ball!".
  virtual void ReturnFocus() = 0;
  // After "Play Ball!" has run.
  virtual void PlayBallDone() = 0;
};

class PregameFrame : public QFrame, public season::PregameIntroView, public season::GameStartView {
 public:
  // The screen is the frame's parent and outlives it.
  PregameFrame(QWidget* parent, PregameScreen& screen);

  // The introduction built and shown (`season::WritePregameIntro`).
  void WriteIntroduction();
  // "Play Ball!".
  void PlayBall();

  QPlainTextEdit* Text() const { return text_; }
  QLabel* WeatherPicture() const { return weather_; }
  QPushButton* PlayBallCommand() const { return playBall_; }
  // Taller, a line at a time up to `maxHeight`, until the whole text shows.
  void GrowToShowText(int maxHeight);

  // --- the introduction's view ---
  void ShowWeatherPicture(int icon, bool shown) override;
  void ShowIntroduction(const std::string& text) override;
  // --- "Play Ball!"'s view ---
  void ShowPregameFrame(bool shown) override { setVisible(shown); }
  void PlayUmpireCall(const std::string& file, int volume) override;
  void PauseAfterUmpireCall(std::chrono::milliseconds pause) override;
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
  PregameScreen& screen_;
};

}  // namespace halvar::ui
