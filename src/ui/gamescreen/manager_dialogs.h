// The manager's in-game dialogs over src/game/dialogs: modal windows that
// are hidden, not deleted, and refill every control from the game at each
// showing. Questions and notices go through the program's dialogs; the
// double-switch box is the one question with its own window.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/bench.h"
#include "game/dialogs/choices.h"
#include "game/dialogs/common.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

namespace halvar::ui {

// The person's answers through the program's dialogs; the windows that need
// the double-switch box add it.
game::dialogs::Person WindowPerson();

using game::dialogs::ScreenFacts;

class DoubleSwitchDialog : public QDialog {
 public:
  explicit DoubleSwitchDialog(QWidget* parent = nullptr);
  // Shows the box for `player` of `side` going to `position`; the slot
  // chosen, or -99 when it was closed.
  game::dialogs::SwitchChoice Choose(int side, int player, int position, bool bullpenShowing);
  QPushButton* SlotButton(int slot) const { return buttons_[static_cast<std::size_t>(slot)]; }
  QCheckBox* AnywhereCheck() const { return anywhere_; }
  void Redraw();

 private:
  void Clicked(int slot);
  std::array<QPushButton*, 10> buttons_{};
  QCheckBox* anywhere_;
  QLabel* caption_;
  int side_ = 0, player_ = 0, position_ = 0;
  bool bullpenShowing_ = false;
  game::dialogs::SwitchChoice choice_;
};

class QuickBullpenDialog : public QDialog {
 public:
  explicit QuickBullpenDialog(QWidget* parent = nullptr);
  // The modal showing for `side`'s bullpen.
  void Open(int side);
  void SetSide(int side) { side_ = side; }
  void Refill();
  int Side() const { return side_; }
  QTableWidget* Grid(int hand) const { return grids_[static_cast<std::size_t>(hand)]; }
  QLabel* FatigueLabel() const { return fatigue_; }
  QLabel* PitcherLabel() const { return pitcher_; }
  QLabel* PitcherImage() const { return pitcherImage_; }
  QPushButton* MoundTripButton() const { return moundTrip_; }
  QPushButton* SitAllButton() const { return sitAll_; }
  QCheckBox* StarterCheck() const { return starters_; }
  QListWidget* Lineup(int side) const { return lineups_[static_cast<std::size_t>(side)]; }
  QGroupBox* BatterFrame() const { return batterFrame_; }
  QTableWidget* BatterGrid() const { return batterGrid_; }
  QLabel* BatterImage() const { return batterImage_; }
  // A double-click on a grid cell (row 1.. is the first pitcher).
  void CellChosen(int hand, int row, int column);
  // A press on a grid's row (0 the heading row): the view button names him.
  void RowPressed(int hand, int row);
  // "View ...": the highlighted pitcher's card, the window refilled after.
  void ViewPlayer();
  // A click on a batter of a lineup list: his lines in the batter panel; a
  // double-click opens his card.
  void LineupClicked(int side, int row);
  void LineupDoubleClicked(int side, int row);
  void MoundTrip();
  void SitAll();
  // What the game screen shows that the window repeats (its fatigue phrase,
  // its turn light); none outside the screen.
  void SetScreenFacts(std::function<ScreenFacts()> facts) { facts_ = std::move(facts); }

  // A change was made since the last opening.
  bool Changed() const { return changed_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void SplitBatterColumns();
  bool changed_ = false;
  int side_ = 0;
  QLabel* pitcher_;
  QLabel* pitcherImage_;
  QLabel* fatigue_;
  QLabel* date_;
  QLabel* bullpen_;
  QPushButton* moundTrip_;
  QPushButton* sitAll_;
  QCheckBox* starters_;
  std::array<QTableWidget*, 3> grids_{};
  std::array<std::vector<int>, 3> rowPlayers_{};
  std::array<QListWidget*, 3> lineups_{};
  std::array<QLabel*, 3> lineupLabels_{};
  QGroupBox* batterFrame_;
  QTableWidget* batterGrid_;
  QLabel* batterImage_;
  QPushButton* viewPlayer_;
  int viewed_ = 0;  // the pitcher the view button names
  std::function<ScreenFacts()> facts_;
  DoubleSwitchDialog* switchBox_;
};

class PinchHitterDialog : public QDialog {
 public:
  explicit PinchHitterDialog(QWidget* parent = nullptr);
  void Open();
  void Refill();
  QTableWidget* Grid(int group) const { return grids_[static_cast<std::size_t>(group)]; }
  QTableWidget* PitcherGrid() const { return pitcher_; }
  QTableWidget* BatterGrid() const { return batter_; }
  QLabel* PitcherImage() const { return pitcherImage_; }
  QLabel* BatterImage() const { return batterImage_; }
  QCheckBox* IncludeCheck() const { return include_; }
  // The batting club's city and " Bench".
  QLabel* BenchLabel() const { return bench_; }
  QGroupBox* PitcherFrame() const { return pitcherFrame_; }
  QGroupBox* BatterFrame() const { return batterFrame_; }
  void RowChosen(int group, int row);
  // A press on a bench row (0 the heading row): the view button names him.
  void RowPressed(int group, int row);
  void ViewPlayer();

  // A change was made since the last opening.
  bool Changed() const { return changed_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool changed_ = false;
  std::array<QTableWidget*, 4> grids_{};
  std::array<std::vector<int>, 4> rowPlayers_{};
  QTableWidget* pitcher_;
  QTableWidget* batter_;
  QLabel* pitcherImage_;
  QLabel* batterImage_;
  QCheckBox* include_;
  QLabel* bench_;
  QGroupBox* pitcherFrame_;
  QGroupBox* batterFrame_;
  QPushButton* viewPlayer_;
  int viewed_ = 0;
};

class QuickFielderDialog : public QDialog {
 public:
  explicit QuickFielderDialog(QWidget* parent = nullptr);
  void Open(int position);
  void SetPosition(int position) { position_ = position; }
  void Refill();
  QListWidget* List() const { return list_; }
  QLabel* FielderLabel() const { return fielder_; }
  QLabel* FielderImage() const { return fielderImage_; }
  void LineChosen(int index);

  // A change was made since the last opening.
  bool Changed() const { return changed_; }
  // Shows the change's play-by-play lines before any notice of it.
  void SetLinesShower(std::function<void()> show) { showLines_ = std::move(show); }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool changed_ = false;
  int position_ = 0;
  std::function<void()> showLines_;
  QLabel* title_;
  QLabel* fielder_;
  QLabel* fielderImage_;
  QListWidget* list_;
  QCheckBox* showAll_;
  std::vector<game::dialogs::FielderLine> lines_;
  DoubleSwitchDialog* switchBox_;
};

class PinchRunnerDialog : public QDialog {
 public:
  explicit PinchRunnerDialog(QWidget* parent = nullptr);
  void Open(int base);
  void SetBase(int base) { base_ = base; }
  void Refill();
  QTableWidget* Grid() const { return grid_; }
  QLabel* Instruction() const { return instruction_; }
  QLabel* BenchLabel() const { return bench_; }
  void RowChosen(int row);

  // A change was made since the last opening.
  bool Changed() const { return changed_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool changed_ = false;
  int base_ = 1;
  QLabel* bench_;
  QLabel* instruction_;
  QTableWidget* grid_;
  QCheckBox* include_;
  std::vector<int> rowPlayers_;
};

// The base coach's question: Yes, No, or "N" when the decision clock runs out.
class BaseCoachDialog : public QDialog {
 public:
  explicit BaseCoachDialog(QWidget* parent = nullptr);
  // Fills the window from the question the decisions set and starts the
  // clock; the answer is left in RunnerSent.
  void Ask();
  void Fill();
  // A question of the host's over the link: its answer also goes to `answered`.
  void AnswerOnLink(std::function<void(bool)> answered) { answered_ = std::move(answered); }
  // The host no longer waits: the window goes unanswered.
  void Withdraw();
  // What repaints the game screen's scoreboard and, with the runner markers
  // the question gives, its park picture as the window fills.
  void SetScreenPaint(std::function<void(const game::dialogs::CoachMarkers&)> paint) { paint_ = std::move(paint); }
  QLabel* ClockLabel() const { return clock_; }
  QLabel* QuestionLabel() const { return question_; }
  QLabel* ArmLabel() const { return arm_; }
  QPushButton* YesButton() const { return yes_; }
  QPushButton* NoButton() const { return no_; }
  QLabel* DoublePlayLabel() const { return dp_; }
  QLabel* IndicatorLight() const { return light_; }
  QLabel* CoachImage() const { return coachImage_; }
  QLabel* TeamImage() const { return teamImage_; }
  QLabel* ManagerLabel() const { return manager_; }
  QTimer* Timer() const { return timer_; }
  void Tick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Answer(bool send);
  std::function<void(const game::dialogs::CoachMarkers&)> paint_;
  std::function<void(bool)> answered_;
  QLabel* play_;
  QLabel* runner_;
  QLabel* arm_;
  QLabel* question_;
  QLabel* clock_;
  QLabel* dp_;
  QLabel* light_;
  QLabel* coachImage_;
  QLabel* teamImage_;
  QLabel* manager_;
  QPushButton* yes_;
  QPushButton* no_;
  QTimer* timer_;
  int left_ = -1;
};

// The replay challenge: "Challenge!" reviews the call as the headless game
// does (one game draw); the suspense dots come from the display source.
class ChallengeDialog : public QDialog {
 public:
  explicit ChallengeDialog(QWidget* parent = nullptr);
  void Fill();
  void Challenge();
  void Decline();
  // A computer manager's challenge, or the umpires' review of his call: the
  // window takes it after three seconds (nothing for a person's call).
  void AcceptByItself();
  bool AcceptsItself() const { return acceptsItself_; }
  void SetScreenFacts(std::function<ScreenFacts()> facts) { facts_ = std::move(facts); }
  QLabel* CallLabel() const { return call_; }
  QLabel* TeamImage() const { return teamImage_; }
  QLabel* BigLabel() const { return big_; }
  QLabel* RulingLabel() const { return ruling_; }
  QPushButton* ChallengeButton() const { return challenge_; }
  QPushButton* CancelButton() const { return cancel_; }
  // The call was reviewed since the last Fill.
  bool Challenged() const { return challenged_; }
  // Tests and pictures: the suspense without its half-second waits.
  void SetPauses(bool pauses) { pauses_ = pauses; }
  void ShowRuling(const std::string& caption);
  // The joining computer of a head-to-head game: the host rules on the call.
  // Its buttons send this manager's answer (`answer`) and leave the window
  // up; the host's ruling (0 stands, 1 overturned, 2 not challenged, any
  // other leaving the line as it was) stands on it for three seconds, then
  // the window goes and `shown` runs.
  void AnswerOnLink(std::function<void(bool)> answer) { answerOnLink_ = std::move(answer); }
  void ShowLinkedRuling(int ruling, std::function<void()> shown);

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Esc is refused as the close box is: an umpires' review has no cancelling.
  void reject() override;
  // While the window stands, the result finder leaves the reviewed play alone.
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Pause(int ms);
  QLabel* big_;
  QLabel* heading_;
  QLabel* call_;
  QLabel* chance_;
  QLabel* remaining_;
  QLabel* ruling_;
  QPushButton* challenge_;
  QPushButton* cancel_;
  std::function<void(bool)> answerOnLink_;
  QLabel* light_;
  QLabel* teamImage_;
  bool green_ = true;
  bool acceptsItself_ = false;
  std::function<ScreenFacts()> facts_;
  bool pauses_ = true;
  bool challenged_ = false;
};

// The steal, pickoff and squeeze choices.
class PlayChoiceDialog : public QDialog {
 public:
  enum class Kind { Steal, Pickoff, Squeeze };
  PlayChoiceDialog(Kind kind, QWidget* parent = nullptr);
  // Shows the choice for the bases occupied; the answer is read after.
  void Open(const std::string& occupied);
  void Fill(const std::string& occupied);
  void RowChosen(int row);
  QListWidget* List() const { return list_; }
  std::string StealBases() const { return stealBases_; }
  bool Delayed() const { return delayed_; }
  int PickoffBase() const { return pickoffBase_; }
  std::string Squeeze() const { return squeeze_; }
  QPushButton* SafetyButton() const { return safety_; }
  QPushButton* SuicideButton() const { return suicide_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Kind kind_;
  QListWidget* list_ = nullptr;
  QPushButton* safety_ = nullptr;
  QPushButton* suicide_ = nullptr;
  std::vector<std::string> rowBases_;
  std::vector<bool> rowDelayed_;
  std::string stealBases_;
  bool delayed_ = false;
  int pickoffBase_ = 0;
  std::string squeeze_ = "NONE";
};

// Today's estimated pitch count of one pitcher.
class EpcDialog : public QDialog {
 public:
  explicit EpcDialog(QWidget* parent = nullptr);
  void Open(int side, int player);
  void Fill();
  bool Save();
  QLineEdit* Entry() const { return entry_; }
  QLabel* Current() const { return current_; }

 private:
  int side_ = 0, player_ = 0;
  QLabel* current_;
  QLineEdit* entry_;
};

}  // namespace halvar::ui
