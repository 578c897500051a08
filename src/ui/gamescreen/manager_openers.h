// The game screen's openers of the manager's dialogs: who may open which for
// which side, the dialogs kept (hidden) between openings, the play calls that
// need a choice, and the replay challenge seen on the screen. The questions
// asked in the middle of a play take their windows only while the program's
// own windows answer its questions; otherwise they go through the installed
// dialogs, as tests and pictures expect.
#pragma once

#include <memory>
#include <string>

#include "engine/results/odd_plays/replay_review.h"
#include "game/game_link.h"
#include "game/play_calls.h"

class QDialog;
class QWidget;

namespace halvar::ui {

class BaseCoachDialog;
class ChallengeDialog;
class PinchHitterDialog;
class PinchRunnerDialog;
class PlayChoiceDialog;
class QuickBullpenDialog;
class QuickFielderDialog;

// True while the program's own windows answer the core's questions.
bool WindowsAnswer();

class ManagerOpeners : public engine::ReplayChallengeView {
 public:
  explicit ManagerOpeners(QWidget* screen);
  ~ManagerOpeners() override;
  ManagerOpeners(const ManagerOpeners&) = delete;
  ManagerOpeners& operator=(const ManagerOpeners&) = delete;

  // Each true when the person changed the game in the dialog; false after
  // a refusal (told) or when the dialog closed with nothing changed.
  bool Bullpen(int side);
  bool PinchHitter();
  bool Fielder(int position);
  bool PinchRunner(int base);

  // The choice a call needs before it is made: false when the person chose
  // nothing (the call is dropped).
  bool ChooseFor(const std::string& call, game::CallAnswers& answers);

  // The base coach's question in its window; the answer in RunnerSent.
  void AskBaseCoach();

  // The replay challenge: the window for a person's side, the computer's
  // own challenge otherwise (as an unseen game reviews).
  void ShowChallengeDialog() override;
  void ShowRuling(const std::string& caption) override;
  // A head-to-head game's link, told of each review (nullptr: none).
  void SetLink(game::GameLink* link) { link_ = link; }
  void Install();
  void Uninstall();

  // For a picture: the dialog `name` (bullpen, pinch-hitter, fielder,
  // runner, base-coach, challenge, steal, pickoff, squeeze) shown without
  // waiting; nullptr for an unknown name.
  QDialog* ShowForPicture(const std::string& name);

  QuickBullpenDialog* BullpenDialog();
  PinchHitterDialog* PinchHitterWindow();
  QuickFielderDialog* FielderWindow();
  PinchRunnerDialog* RunnerWindow();
  BaseCoachDialog* CoachWindow();
  ChallengeDialog* ChallengeWindow();

 private:
  QWidget* screen_;
  game::GameLink* link_ = nullptr;
  std::unique_ptr<QuickBullpenDialog> bullpen_;
  std::unique_ptr<PinchHitterDialog> pinchHitter_;
  std::unique_ptr<QuickFielderDialog> fielder_;
  std::unique_ptr<PinchRunnerDialog> runner_;
  std::unique_ptr<BaseCoachDialog> coach_;
  std::unique_ptr<ChallengeDialog> challenge_;
  std::unique_ptr<PlayChoiceDialog> steal_, pickoff_, squeeze_;
  bool installed_ = false;
};

}  // namespace halvar::ui
