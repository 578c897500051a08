// The game screen's openers of the manager's dialogs.
#include "ui/gamescreen/manager_openers.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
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
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The manager's dialogs of the run; a screen's own while it shows them.
struct RunDialogs {
  // Each pointer turns null by itself when Qt deletes the dialog along with its parent, so a stale
  // entry reads as "not made yet" and the next borrowing makes a fresh one.
  QPointer<QuickBullpenDialog> bullpen;
  QPointer<PinchHitterDialog> pinchHitter;
  QPointer<QuickFielderDialog> fielder;
  QPointer<PinchRunnerDialog> runner;
  QPointer<BaseCoachDialog> coach;
  QPointer<ChallengeDialog> challenge;
  QPointer<PlayChoiceDialog> steal, pickoff, squeeze;

  // Calls `f` on the empty pointers as well, so `f` must test for null, and it must be generic
  // because the pointers differ in type.
  template <class F>
  void Each(F&& f) {
    f(bullpen), f(pinchHitter), f(fielder), f(runner), f(coach), f(challenge), f(steal), f(pickoff), f(squeeze);
  }
};

RunDialogs& Run() {
  static RunDialogs dialogs;
  return dialogs;
}

// The run's dialog `kept` for `screen`, made by `make(screen)` on first use;
// one kept under another outermost window (another test's) is made again.
template <class D, class Make>
D* Borrow(QPointer<D>& kept, QWidget* screen, Make&& make) {
  // The order matters: the delete empties `kept`, so the reparenting below is skipped and the last
  // step makes a new dialog.
  if (kept && OutermostWindow(kept) != OutermostWindow(screen)) delete kept.data();
  // Passing the flags back keeps the dialog a window of its own; setParent with the parent alone
  // would clear them and embed it in the screen. Reparenting also hides it.
  if (kept && kept->parentWidget() != screen) kept->setParent(screen, kept->windowFlags());
  if (!kept) kept = make(screen);
  return kept.data();
}

// Each kind has its own kept window, because a PlayChoiceDialog is given its kind when it is
// constructed.
PlayChoiceDialog* ChoiceWindow(PlayChoiceDialog::Kind kind, QWidget* screen) {
  auto& kept = kind == PlayChoiceDialog::Kind::Steal     ? Run().steal
               : kind == PlayChoiceDialog::Kind::Pickoff ? Run().pickoff
                                                         : Run().squeeze;
  return Borrow(kept, screen, [kind](QWidget* s) { return new PlayChoiceDialog(kind, s); });
}

// True means refused, the reverse of Allowed(), so that callers can leave at once; the beep or
// message has been given by then.
bool Told(const game::Permission& permission) {
  if (permission.verdict == game::Verdict::Beep) QApplication::beep();
  if (permission.verdict == game::Verdict::Message) platform::ShowMessage(permission.text, permission.title);
  return !permission.Allowed();
}

}  // namespace

bool WindowsAnswer() { return dynamic_cast<QtDialogs*>(&platform::CurrentDialogs()) != nullptr; }

ManagerOpeners::ManagerOpeners(QWidget* screen, game::GameLink& link) : screen_(screen), link_(link) {}

ManagerOpeners::~ManagerOpeners() {
  Uninstall();
  // The screen's dialogs go back to the window above it, to outlive it.
  QWidget* above = screen_ ? screen_->parentWidget() : nullptr;
  // With no window above, the dialogs stay children of the screen and share its fate.
  if (!above) return;
  Run().Each([&](auto& kept) {
    // A dialog that another screen has since borrowed has a different parent and is left where it
    // is.
    if (kept && kept->parentWidget() == screen_) {
      kept->hide();
      // The outermost window is what Borrow compares, so a later screen under the same one takes
      // these dialogs over instead of making new ones.
      kept->setParent(OutermostWindow(above), kept->windowFlags());
    }
  });
}

void ManagerOpeners::Install() {
  bound_.emplace(engine::ReplayChallengeViewBinding(), *this);
}

void ManagerOpeners::Uninstall() {
  bound_.reset();
}

template <class D>
D* Made(QWidget* screen) {
  return new D(screen);
}

QuickBullpenDialog* ManagerOpeners::BullpenDialog() {
  QuickBullpenDialog* dialog = Borrow(Run().bullpen, screen_, Made<QuickBullpenDialog>);
  // Set at every borrowing, since the kept dialog may still hold the facts of the screen that had
  // it before.
  dialog->SetScreenFacts(facts_);
  return dialog;
}
PinchHitterDialog* ManagerOpeners::PinchHitterWindow() { return Borrow(Run().pinchHitter, screen_, Made<PinchHitterDialog>); }
QuickFielderDialog* ManagerOpeners::FielderWindow() { return Borrow(Run().fielder, screen_, Made<QuickFielderDialog>); }
PinchRunnerDialog* ManagerOpeners::RunnerWindow() { return Borrow(Run().runner, screen_, Made<PinchRunnerDialog>); }
BaseCoachDialog* ManagerOpeners::CoachWindow() {
  BaseCoachDialog* dialog = Borrow(Run().coach, screen_, Made<BaseCoachDialog>);
  dialog->SetScreenPaint(coachPaint_);
  return dialog;
}
ChallengeDialog* ManagerOpeners::ChallengeWindow() {
  ChallengeDialog* dialog = Borrow(Run().challenge, screen_, Made<ChallengeDialog>);
  dialog->SetScreenFacts(facts_);
  return dialog;
}

// Without a facts source the turn light counts as not red.
game::ScreenTurn ManagerOpeners::Turn() const { return {facts_ ? facts_().turnLightRed : false}; }

bool ManagerOpeners::Bullpen(int side, bool menuTests) {
  if (menuTests && !game::BullpenOpens(side, Turn())) {
    QApplication::beep();
    return false;
  }
  game::QuickBullpenOpened();
  BullpenDialog()->Open(side);
  // Borrowing again yields the same kept dialog, so this reads the showing that has just ended.
  return BullpenDialog()->Changed();
}

bool ManagerOpeners::PinchHitter(game::BatterControl control) {
  if (Told(game::BatterClickTest(control, Turn()))) return false;
  PinchHitterWindow()->Open();
  return PinchHitterWindow()->Changed();
}

bool ManagerOpeners::Fielder(int position, game::FielderControl control, std::function<void()> showLines) {
  // Checked before the click test, so a position such as 1 or 10 is turned away without a beep or
  // message.
  if (position < 2 || position > 9) return false;
  if (Told(game::FielderClickTest(control, position, Turn()))) return false;
  QuickFielderDialog* window = FielderWindow();
  window->SetLinesShower(std::move(showLines));
  window->Open(position);
  // The window outlives this call, so the caller's function is dropped before whatever it refers
  // to can go away.
  window->SetLinesShower({});
  return window->Changed();
}

bool ManagerOpeners::PinchRunner(int base) {
  if (base < 1 || base > 3 || Told(game::RunnerClickTest(Turn()))) return false;
  RunnerWindow()->Open(base);
  return RunnerWindow()->Changed();
}

// False comes back only when the steal window ends with no bases chosen. Pickoff and squeeze
// return true whatever was picked, and a call that needs no choosing passes with `answers`
// untouched.
bool ManagerOpeners::ChooseFor(const std::string& rawCall, game::CallAnswers& answers) {
  // Trailing blanks would defeat the exact comparisons below.
  const std::string call = platform::RTrim(rawCall);
  const std::string occupied = game::OccupiedBases();
  if (call == "5 Steal" && game::StealNeedsChoosing()) {
    PlayChoiceDialog* steal = ChoiceWindow(PlayChoiceDialog::Kind::Steal, screen_);
    steal->Open(occupied);
    answers.stealBases = steal->StealBases();
    answers.delayedSteal = steal->Delayed();
    return !answers.stealBases.empty();
  }
  if (call == "5 PickOff" && game::PickoffNeedsChoosing()) {
    PlayChoiceDialog* pickoff = ChoiceWindow(PlayChoiceDialog::Kind::Pickoff, screen_);
    pickoff->Open(occupied);
    answers.pickoffBase = pickoff->PickoffBase();
    return true;
  }
  if (call == "8 Squeeze") {
    PlayChoiceDialog* squeeze = ChoiceWindow(PlayChoiceDialog::Kind::Squeeze, screen_);
    squeeze->Open(occupied);
    answers.squeeze = squeeze->Squeeze();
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
  // Pressing the button answers No by the window's own route, so a picture run goes on without a
  // person, whichever window it is waiting for.
  coach->NoButton()->click();
}

void ManagerOpeners::ShowChallengeDialog() {
  if (link_.ReviewOnLink()) return;
  // A picture's run pictures the first challenge put to the person.
  const bool person = !game::dialogs::ComputerManaged(game::ReviewingSide());
  const bool pictured = person && pictured_ == "challenge" && playPicture_.isNull();
  // Settles the review without a window when Qt dialogs are not in use, or when a picture run has
  // no picture to take here. With `pictured_` "bullpen", every challenge ends here; with
  // "challenge", the person's first goes on and later ones end here, as `playPicture_` is then
  // filled.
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
    // Queued before exec(), which blocks: the call runs once the dialog's own event loop turns,
    // and is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog] { dialog->AcceptByItself(); });
    dialog->exec();
  } else {
    dialog->exec();
  }
  // Challenged() counts from the last Fill, so the Fill above keeps an earlier review's answer out
  // of this one.
  link_.ReviewSettled(dialog->Challenged());
}

void ManagerOpeners::ShowRuling(const std::string& caption) {
  ChallengeDialog* challenge = Run().challenge;
  // Reads the kept pointer directly, because ChallengeWindow() would make a dialog or take it from
  // another screen just to show a caption.
  if (challenge && challenge->parentWidget() == screen_) challenge->ShowRuling(caption);
}

bool ManagerOpeners::AskedDuringPlay(const std::string& name) { return name == "base-coach" || name == "challenge"; }

void ManagerOpeners::PictureRun(const std::string& name) {
  pictured_ = name;
  // A null picture marks the run as still waiting, which lets the next matching question be taken.
  playPicture_ = QPixmap();
}

void ManagerOpeners::Picture(QDialog* dialog) {
  dialog->show();
  // Lets the pending show and layout events run, so the grab has the window as it stands on
  // screen.
  QApplication::processEvents();
  playPicture_ = dialog->grab();
}

bool ManagerOpeners::PictureDue(const std::string& name, const game::GameSession& session) {
  if (!session.CallAwaited()) return false;
  const game::PlayOptions offered = session.Options();
  // Buttons are numbered from 1 and the array from 0: enabled(5) reads buttons[4].
  const auto enabled = [&](int button) { return offered.buttons[Z(button - 1)].enabled; };
  const bool offence = session.OffenceCalls();
  if (name == "bullpen") return true;  // the calling side is the person's
  if (name == "pinch-hitter") return offence && game::BatterClickTest(game::BatterControl::Label).Allowed();
  // Position 6 is also what ShowForPicture sets, so the test and the picture must change together.
  if (name == "fielder") return !offence && game::FielderClickTest(game::FielderControl::Label, 6).Allowed();
  if (name == "runner")
    return offence && game::RunnerClickTest().Allowed() &&
           (game::RunnerOn(1) > 0 || game::RunnerOn(2) > 0 || game::RunnerOn(3) > 0);
  // Button 5 serves both sides, so `offence` decides between steal here and pickoff below.
  if (name == "steal") return offence && enabled(5) && game::StealNeedsChoosing();
  if (name == "pickoff") return !offence && enabled(5) && game::PickoffNeedsChoosing();
  if (name == "squeeze") return offence && enabled(8);
  // Unknown names end here, as do the two that AskedDuringPlay lists, which are pictured from
  // their own questions.
  return false;
}

QDialog* ManagerOpeners::ShowForPicture(const std::string& name, const game::GameSession& session) {
  if (!PictureDue(name, session)) return nullptr;
  QDialog* shown = nullptr;
  if (name == "bullpen") {
    // Set before the show, as the window refills for its side when it appears.
    BullpenDialog()->SetSide(session.CallingSide());
    shown = BullpenDialog();
  } else if (name == "pinch-hitter") {
    shown = PinchHitterWindow();
  } else if (name == "fielder") {
    FielderWindow()->SetPosition(6);
    shown = FielderWindow();
  } else if (name == "runner") {
    int base = 1;
    // Counting down leaves the lowest occupied base: with runners on 2 and 3, `base` becomes 3 and
    // then 2.
    for (int b = 3; b >= 1; --b)
      if (game::RunnerOn(b) > 0) base = b;
    RunnerWindow()->SetBase(base);
    shown = RunnerWindow();
  } else {
    // Squeeze is the fallback, which holds only because PictureDue has already turned away every
    // other name.
    const auto kind = name == "steal"     ? PlayChoiceDialog::Kind::Steal
                      : name == "pickoff" ? PlayChoiceDialog::Kind::Pickoff
                                          : PlayChoiceDialog::Kind::Squeeze;
    PlayChoiceDialog* choice = ChoiceWindow(kind, screen_);
    choice->Fill(game::OccupiedBases());
    shown = choice;
  }
  // show() returns at once, unlike a modal opening, so the caller gets the window while it is
  // still up.
  shown->show();
  return shown;
}

}  // namespace halvar::ui
