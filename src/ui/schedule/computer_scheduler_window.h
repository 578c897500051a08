// The computer scheduler's preferences: home series a club of 2, 3 and 4
// games, of them divisional and interleague, the all-star break and the first
// day. "Create Schedule" plans the season, shows it for approval and, once
// approved, builds the games in memory; the editor saves them.
#pragma once

#include <QDialog>

#include <array>

#include "season/schedule/computer_scheduler.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace halvar::ui {

class ComputerSchedulerWindow : public QDialog {
 public:
  // Answers whether a plan of so many games a club is approved.
  explicit ComputerSchedulerWindow(QWidget* parent = nullptr);

  // The league read afresh; `firstOpen` asks for the default choices.
  void Activate(bool firstOpen);
  // The chosen item of a list: kind 0 total, 1 divisional, 2 interleague.
  void Choose(int kind, int length, int item);
  int Chosen(int kind, int length) const;
  void ClearSelectionsCommand();
  // True when a plan was approved and built.
  bool CreateScheduleCommand();

  season::SchedulerChoices Choices() const;
  QLabel* TotalLabel() const { return totalLabel_; }
  QLabel* WarningLabel() const { return warningLabel_; }

 private:
  void UpdateWarningLabel();

  QCalendarWidget* calendar_;
  std::array<std::array<QComboBox*, 5>, 3> lists_{};
  QGroupBox* interFrame_;
  QLabel* interNotAvailable_;
  QLabel* oddLeague_;
  QCheckBox* sameDivision_;
  QCheckBox* allStar_;
  QLabel* totalLabel_;
  QLabel* warningLabel_;
  season::SchedulerLeague league_;
};

// Opens the window over the editor with the default choices; true when a
// schedule was built in memory.
bool OpenComputerScheduler(QWidget* parent);

}  // namespace halvar::ui
