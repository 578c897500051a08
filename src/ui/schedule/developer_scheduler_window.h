// The developer's computer scheduler: home series a club of three games,
// division round robins of 3- and 4-game series, interleague play and the
// first day, with the season length and notes on the format. Its plan is
// approved in the schedule analysis and built in memory.
#pragma once

#include <QDialog>


#include "season/schedule/developer_scheduler.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace halvar::ui {

class DeveloperSchedulerWindow : public QDialog {
 public:
  explicit DeveloperSchedulerWindow(QWidget* parent = nullptr);

  void Activate();
  void DisplayGameTotLabels();
  // List indexes as the lists hold them: home series - 1, round robins.
  void Choose(int homeIndex, int roundRobins3, int roundRobins4);
  bool CreateScheduleCommand();
  void HideNotice();

  season::DeveloperChoices Choices() const;
  QLabel* TotalLabel() const { return totalLabel_; }
  QLabel* DivisionalLabel() const { return divisionalLabel_; }
  QCheckBox* InterleagueCheck() const { return interleague_; }

 private:
  QWidget* notice_;
  QComboBox* home_;
  QComboBox* rr3_;
  QComboBox* rr4_;
  QCheckBox* interleague_;
  QLabel* totalLabel_;
  QLabel* divisionalLabel_;
  QLabel* noteLabel_;
  QCalendarWidget* calendar_;
  season::DeveloperLeague league_;
  int forcedRound_ = 0;
};

// Opens the window; true when a schedule was built in memory.
bool OpenDeveloperScheduler(QWidget* parent);

}  // namespace halvar::ui
