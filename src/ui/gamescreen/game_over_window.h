// The game-over window shown when the box score is not shown at once: the
// line score, the pitchers of record and the MVP with their pictures, the
// report buttons, the mailings and Exit. A thin class over src/game/game_over.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "game/game_over.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace halvar::ui {

// The combined report of the finished game in the report window (as box
// reports are shown), opened on `page`; a report file that cannot be written is said.
void ShowGameOverReport(game::GameOverPage page);

// The game-over window over `parent`, filled from the finished game and shown
// modally: one for the run, which Exit only hides for the next game and the
// close box lets go. `silence` stops the game screen's sounds at its Exit or
// close box.
void ShowGameOverWindow(QWidget* parent, const std::function<void()>& silence = {});

class GameOverWindow : public QDialog {
 public:
  explicit GameOverWindow(QWidget* parent = nullptr);

  // Fills the window from the finished game (the window's activation).
  void Fill();
  // The buttons' commands.
  void ShowReport(game::GameOverPage page);
  void MailBoxScore();
  void SendToStatistician();

  const game::GameOverView& View() const { return view_; }
  QPushButton* Button(game::GameOverPage page) const;
  QPushButton* BoxMailButton() const { return boxMail_; }
  QPushButton* StatisticianButton() const { return statistician_; }
  QPushButton* ExitButton() const { return exit_; }
  QGroupBox* EmailFrame() const { return emailFrame_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ShowPicture(QLabel* label, const game::GameOverPicture& picture);

  game::GameOverView view_;
  std::array<QLabel*, 3> teamLabels_{}, runLabels_{}, hitLabels_{}, errorLabels_{};
  QLabel* winnerLabel_ = nullptr;
  QLabel* loserLabel_ = nullptr;
  QLabel* mvpLabel_ = nullptr;
  QLabel* winnerImage_ = nullptr;
  QLabel* loserImage_ = nullptr;
  QLabel* mvpImage_ = nullptr;
  std::array<QPushButton*, 3> reportButtons_{};
  QGroupBox* emailFrame_ = nullptr;
  QPushButton* boxMail_ = nullptr;
  QPushButton* statistician_ = nullptr;
  QPushButton* exit_ = nullptr;
};

}  // namespace halvar::ui
