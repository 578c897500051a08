// The game screen's openers of the manager's dialogs: who may open which for
// which side, the dialogs kept (hidden) between openings, the play calls that
// need a choice, and the replay challenge seen on the screen. The questions
// asked in the middle of a play take their windows only while the program's
// own windows answer its questions; otherwise they go through the installed
// dialogs, as tests and pictures expect. The dialogs are kept for the run:
// each game screen borrows them and hands them back to the outermost window
// when it closes, so the next game's screen opens the same windows.
#pragma once

#include <QPixmap>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/results/odd_plays/replay_review.h"
#include "game/dialogs/choices.h"
#include "game/dialogs/common.h"
#include "game/game_link.h"
#include "game/game_session.h"
#include "game/play_calls.h"
#include "game/substitution_rules.h"
#include "platform/binding.h"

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
using game::dialogs::ScreenFacts;

// True while the program's own windows answer the core's questions.
bool WindowsAnswer();

class ManagerOpeners : public engine::ReplayChallengeView {
 public:
  // `link`: a head-to-head game's link, told of each review (game::NoLink() for none).
  ManagerOpeners(QWidget* screen, game::GameLink& link);
  ~ManagerOpeners() override;
  ManagerOpeners(const ManagerOpeners&) = delete;
  ManagerOpeners& operator=(const ManagerOpeners&) = delete;

  // Each true when the person changed the game in the dialog; false after
  // a refusal (told) or when the dialog closed with nothing changed. Each
  // asks the test of the control it opens from (the turn light as the
  // screen shows it); the bullpen asks the side menus' tests unless
  // `menuTests` is false (the mound's click has asked its own).
  bool Bullpen(int side, bool menuTests = true);
  bool PinchHitter(game::BatterControl control = game::BatterControl::Label);
  // `showLines` shows the change's play-by-play lines before its notice.
  bool Fielder(int position, game::FielderControl control = game::FielderControl::Label,
               std::function<void()> showLines = {});
  bool PinchRunner(int base);

  // The choice a call needs before it is made: false when the person chose
  // nothing (the call is dropped).
  bool ChooseFor(const std::string& call, game::CallAnswers& answers);

  // The base coach's question in its window; the answer in RunnerSent.
  void AskBaseCoach();

  // The replay challenge: the window for a person's side, the computer's
  // own challenge otherwise (as an unseen game reviews).
  void ShowChallengeDialog() override;
  void HideBatterFigure() override {
    if (hideBatter_) hideBatter_();
  }
  void SetBatterHider(std::function<void()> hide) { hideBatter_ = std::move(hide); }
  void ShowRuling(const std::string& caption) override;
  void Install();
  void Uninstall();

  // --- pictures of the dialogs (the desktop's --dialog NAME) ---
  // Each dialog is pictured in the situation that opens it for a person, as
  // his click or call opens it, never over a game that does not call for it.
  // The base coach (base-coach) and the challenge (challenge) are put to him
  // during a play; the others (bullpen, pinch-hitter, fielder, runner,
  // steal, pickoff, squeeze) open at his call.
  static bool AskedDuringPlay(const std::string& name);
  // At the person's call of `session`: whether the situation of dialog
  // `name` stands (the side's own, the click allowed, the call offered).
  bool PictureDue(const std::string& name, const game::GameSession& session);
  // The dialog `name` filled as its opener fills it and shown without
  // waiting; nullptr while its situation does not stand.
  QDialog* ShowForPicture(const std::string& name, const game::GameSession& session);
  // A picture's run of dialog `name`: from now on the first base-coach
  // question or challenge put to a person, when `name` asks for it, is shown
  // and pictured, then answered as an unseen game answers it (the runner
  // held, the call not challenged); every other question of a play takes
  // its default answer at once, so the picture's game never waits on a window.
  void PictureRun(const std::string& name);
  // That picture (null until it was taken).
  const QPixmap& PlayPicture() const { return playPicture_; }

  // What the screen shows that the quick bullpen repeats.
  void SetScreenFacts(std::function<ScreenFacts()> facts) { facts_ = std::move(facts); }
  const std::function<ScreenFacts()>& Facts() const { return facts_; }
  // The game screen's repaint as the base coach's question fills.
  void SetCoachPainter(std::function<void(const game::dialogs::CoachMarkers&)> paint) { coachPaint_ = std::move(paint); }

  QuickBullpenDialog* BullpenDialog();
  PinchHitterDialog* PinchHitterWindow();
  QuickFielderDialog* FielderWindow();
  PinchRunnerDialog* RunnerWindow();
  BaseCoachDialog* CoachWindow();
  ChallengeDialog* ChallengeWindow();

 private:
  QWidget* screen_;
  game::GameLink& link_;
  std::optional<platform::ScopedBinding<engine::ReplayChallengeView>> bound_;  // while installed
  std::function<ScreenFacts()> facts_;
  std::function<void()> hideBatter_;
  std::function<void(const game::dialogs::CoachMarkers&)> coachPaint_;
  std::string pictured_;  // the dialog a picture's run waits for
  QPixmap playPicture_;
  // Shown, painted and grabbed at once.
  void Picture(QDialog* dialog);
  // What the tests read of the screen: its turn light.
  game::ScreenTurn Turn() const;
};

}  // namespace halvar::ui
