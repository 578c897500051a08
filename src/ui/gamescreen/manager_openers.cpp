// The game screen's openers of the manager's dialogs.
#include "ui/gamescreen/manager_openers.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <cstddef>

#include "engine/core/game_state.h"
#include "engine/core/finder_state.h"
#include "engine/manager/manager_common.h"
#include "game/dialogs/common.h"
#include "game/mound_visits.h"
#include "game/screen_reads.h"
#include "game/substitution_rules.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

bool Told(const game::Permission& permission) {
  if (permission.verdict == game::Verdict::Beep) QApplication::beep();
  if (permission.verdict == game::Verdict::Message) platform::ShowMessage(permission.text, permission.title);
  return !permission.Allowed();
}

}  // namespace

bool WindowsAnswer() { return dynamic_cast<QtDialogs*>(&platform::CurrentDialogs()) != nullptr; }

ManagerOpeners::ManagerOpeners(QWidget* screen, game::GameLink& link) : screen_(screen), link_(link) {}

ManagerOpeners::~ManagerOpeners() { Uninstall(); }

void ManagerOpeners::Install() {
  bound_.emplace(engine::ReplayChallengeViewBinding(), *this);
}

void ManagerOpeners::Uninstall() {
  bound_.reset();
}

QuickBullpenDialog* ManagerOpeners::BullpenDialog() {
  if (!bullpen_) {
    bullpen_ = std::make_unique<QuickBullpenDialog>(screen_);
    bullpen_->SetScreenFacts(facts_);
  }
  return bullpen_.get();
}
PinchHitterDialog* ManagerOpeners::PinchHitterWindow() {
  if (!pinchHitter_) pinchHitter_ = std::make_unique<PinchHitterDialog>(screen_);
  return pinchHitter_.get();
}
QuickFielderDialog* ManagerOpeners::FielderWindow() {
  if (!fielder_) fielder_ = std::make_unique<QuickFielderDialog>(screen_);
  return fielder_.get();
}
PinchRunnerDialog* ManagerOpeners::RunnerWindow() {
  if (!runner_) runner_ = std::make_unique<PinchRunnerDialog>(screen_);
  return runner_.get();
}
BaseCoachDialog* ManagerOpeners::CoachWindow() {
  if (!coach_) coach_ = std::make_unique<BaseCoachDialog>(screen_);
  return coach_.get();
}
ChallengeDialog* ManagerOpeners::ChallengeWindow() {
  if (!challenge_) {
    challenge_ = std::make_unique<ChallengeDialog>(screen_);
    challenge_->SetScreenFacts(facts_);
  }
  return challenge_.get();
}

bool ManagerOpeners::Bullpen(int side) {
  if (!game::BullpenOpens(side)) {
    QApplication::beep();
    return false;
  }
  game::QuickBullpenOpened();
  BullpenDialog()->Open(side);
  return BullpenDialog()->Changed();
}

bool ManagerOpeners::PinchHitter() {
  if (Told(game::BatterClickTest(game::BatterControl::Label))) return false;
  PinchHitterWindow()->Open();
  return PinchHitterWindow()->Changed();
}

bool ManagerOpeners::Fielder(int position) {
  if (position < 2 || position > 9) return false;
  if (Told(game::FielderClickTest(game::FielderControl::Label, position))) return false;
  FielderWindow()->Open(position);
  return FielderWindow()->Changed();
}

bool ManagerOpeners::PinchRunner(int base) {
  if (base < 1 || base > 3 || Told(game::RunnerClickTest())) return false;
  RunnerWindow()->Open(base);
  return RunnerWindow()->Changed();
}

bool ManagerOpeners::ChooseFor(const std::string& rawCall, game::CallAnswers& answers) {
  const std::string call = platform::RTrim(rawCall);
  const std::string occupied = game::OccupiedBases();
  if (call == "5 Steal" && game::StealNeedsChoosing()) {
    if (!steal_) steal_ = std::make_unique<PlayChoiceDialog>(PlayChoiceDialog::Kind::Steal, screen_);
    steal_->Open(occupied);
    answers.stealBases = steal_->StealBases();
    // The delayed steal sends the runner on first only; the narration's mark is the engine's.
    return !answers.stealBases.empty();
  }
  if (call == "5 PickOff" && game::PickoffNeedsChoosing()) {
    if (!pickoff_) pickoff_ = std::make_unique<PlayChoiceDialog>(PlayChoiceDialog::Kind::Pickoff, screen_);
    pickoff_->Open(occupied);
    answers.pickoffBase = pickoff_->PickoffBase();
    return true;
  }
  if (call == "8 Squeeze") {
    if (!squeeze_) squeeze_ = std::make_unique<PlayChoiceDialog>(PlayChoiceDialog::Kind::Squeeze, screen_);
    squeeze_->Open(occupied);
    answers.squeeze = squeeze_->Squeeze();
    return true;
  }
  return true;
}

void ManagerOpeners::AskBaseCoach() {
  if (pictured_.empty()) {
    CoachWindow()->Ask();
    return;
  }
  // A picture's run: the question it waits for pictured once; every one held.
  BaseCoachDialog* coach = CoachWindow();
  coach->Fill();
  if (pictured_ == "base-coach" && playPicture_.isNull()) Picture(coach);
  coach->NoButton()->click();
}

void ManagerOpeners::ShowChallengeDialog() {
  if (link_.ReviewOnLink()) return;
  // A picture's run pictures the first challenge put to the person.
  const bool person = !game::dialogs::ComputerManaged(game::ReviewingSide());
  const bool pictured = person && pictured_ == "challenge" && playPicture_.isNull();
  if (!WindowsAnswer() || (!pictured_.empty() && !pictured)) {
    engine::DecideReplayReview();
    link_.ReviewSettled(true);
    return;
  }
  ChallengeDialog* dialog = ChallengeWindow();
  dialog->Fill();
  if (pictured) {
    Picture(dialog);
    dialog->Decline();
  } else if (dialog->AcceptsItself()) {
    QTimer::singleShot(0, dialog, [dialog] { dialog->AcceptByItself(); });
    dialog->exec();
  } else {
    dialog->exec();
  }
  link_.ReviewSettled(dialog->Challenged());
}

void ManagerOpeners::ShowRuling(const std::string& caption) {
  if (challenge_) challenge_->ShowRuling(caption);
}

bool ManagerOpeners::AskedDuringPlay(const std::string& name) { return name == "base-coach" || name == "challenge"; }

void ManagerOpeners::PictureRun(const std::string& name) {
  pictured_ = name;
  playPicture_ = QPixmap();
}

void ManagerOpeners::Picture(QDialog* dialog) {
  dialog->show();
  QApplication::processEvents();
  playPicture_ = dialog->grab();
}

bool ManagerOpeners::PictureDue(const std::string& name, const game::GameSession& session) {
  if (!session.CallAwaited()) return false;
  const game::PlayOptions offered = session.Options();
  const auto enabled = [&](int button) { return offered.buttons[Z(button - 1)].enabled; };
  const bool offence = session.OffenceCalls();
  if (name == "bullpen") return true;  // the calling side is the person's
  if (name == "pinch-hitter") return offence && game::BatterClickTest(game::BatterControl::Label).Allowed();
  if (name == "fielder") return !offence && game::FielderClickTest(game::FielderControl::Label, 6).Allowed();
  if (name == "runner")
    return offence && game::RunnerClickTest().Allowed() &&
           (game::RunnerOn(1) > 0 || game::RunnerOn(2) > 0 || game::RunnerOn(3) > 0);
  if (name == "steal") return offence && enabled(5) && game::StealNeedsChoosing();
  if (name == "pickoff") return !offence && enabled(5) && game::PickoffNeedsChoosing();
  if (name == "squeeze") return offence && enabled(8);
  return false;
}

QDialog* ManagerOpeners::ShowForPicture(const std::string& name, const game::GameSession& session) {
  if (!PictureDue(name, session)) return nullptr;
  QDialog* shown = nullptr;
  if (name == "bullpen") {
    BullpenDialog()->SetSide(session.CallingSide());
    shown = BullpenDialog();
  } else if (name == "pinch-hitter") {
    shown = PinchHitterWindow();
  } else if (name == "fielder") {
    FielderWindow()->SetPosition(6);
    shown = FielderWindow();
  } else if (name == "runner") {
    int base = 1;
    for (int b = 3; b >= 1; --b)
      if (game::RunnerOn(b) > 0) base = b;
    RunnerWindow()->SetBase(base);
    shown = RunnerWindow();
  } else {
    auto& kept = name == "steal" ? steal_ : name == "pickoff" ? pickoff_ : squeeze_;
    const auto kind = name == "steal"     ? PlayChoiceDialog::Kind::Steal
                      : name == "pickoff" ? PlayChoiceDialog::Kind::Pickoff
                                          : PlayChoiceDialog::Kind::Squeeze;
    if (!kept) kept = std::make_unique<PlayChoiceDialog>(kind, screen_);
    kept->Fill(game::OccupiedBases());
    shown = kept.get();
  }
  shown->show();
  return shown;
}

}  // namespace halvar::ui
