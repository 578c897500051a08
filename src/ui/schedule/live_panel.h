// The scheduled-games window's "Live" tab: the run's quick game followed a
// pitch a turn of the event loop, its line score and its plays, with the
// Now Playing commands (Continue, Next, Finish, Exit) of the run controls.
// A hold stops between pitches; nothing waits inside the engine.
#pragma once

#include <QWidget>

#include <array>

#include "season/autoplay/live_game.h"
#include "season/autoplay/live_pauses.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace halvar::ui {

class LivePanel : public QWidget {
 public:
  explicit LivePanel(QWidget* parent);

  // The game the run just set up, followed from its first pitch (the list
  // emptied first, so no line of the first pitch is lost).
  void Start();
  bool Following() const { return game_.Started(); }
  bool Paused() const;
  // One turn: a pitch unless paused. False once the chain has stopped.
  bool Turn();
  season::LiveQuickGame& Game() { return game_; }
  void Paint();
  int PitchesShown() const { return game_.Pitches(); }

  enum Command {
    ContinueCommand,
    NextCommand,
    FinishCommand,
    JoinCommand,
    ExitCommand,
    BoxCommand,          // the box score of the game so far
    PauseRulesCommand,   // the league rules' pause settings
    kCommands
  };
  QPushButton* Button(Command c) const { return buttons_[static_cast<std::size_t>(c)]; }
  // Set by Exit: the game ends after its current play; the window closes it.
  bool ExitAsked() const { return exitAsked_; }
  // Whether "Join" may take the game to the game screen: paused and not over.
  bool Joinable() const;
  // "Box": the box score of the game so far in the report window.
  void ShowBox();
  QLabel* ScoreLabel(int side) const { return scores_[static_cast<std::size_t>(side)]; }

 private:
  season::LiveQuickGame game_;
  QLabel* title_ = nullptr;
  // By side 1, 2: the clubs' pictures, names and runs in their colours, and
  // the marker beside the side at bat.
  std::array<QLabel*, 3> teamImages_{}, teamLabels_{}, scores_{}, marker_{};
  QLabel* inning_ = nullptr;
  QLabel* timerLabel_ = nullptr;
  QTimer* clock_ = nullptr;
  int seconds_ = 0;
  QListWidget* plays_ = nullptr;
  std::array<QPushButton*, kCommands> buttons_{};
  bool exitAsked_ = false;
  bool ended_ = false;  // the last pitch is played; a pause after it holds the close
  bool pauseShown_ = false;  // the commands and the pointer are the pause's
  bool painted_ = false;     // the game's first pitch has been painted
  void BeginPause();
  void EndPause();
  void PlaceMarker();
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // The window's game-selection and play controls, off during a pause.
  QWidget* PlayControls() const;
  QWidget* GamesGrid() const;
  season::LivePauseCheck check_;
};

}  // namespace halvar::ui
