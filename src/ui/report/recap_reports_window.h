// Reports > Games > "Game Recaps": the games of a club (or all), the box
// score and the recap to include, a text or HTML file of the league folder,
// written and opened with the desktop's program. A thin window over
// reports::WriteRecapFile.
#pragma once

#include <QDialog>

#include <functional>

#include "reports/recaps.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace halvar::ui {

class RecapReportsWindow : public QDialog {
 public:
  explicit RecapReportsWindow(QWidget* parent = nullptr);
  void Activate();
  void BuildGameList();
  QComboBox* Teams() const { return team_; }
  QListWidget* Games() const { return games_; }
  QLineEdit* FileName() const { return name_; }
  QComboBox* FileType() const { return type_; }
  QCheckBox* RecapCheck() const { return recap_; }
  QCheckBox* BoxScoreCheck() const { return boxScore_; }
  // "Create Recap Report"; `ask` answers the overwrite question. The written file's path, or empty.
  QString Create(const std::function<bool(const QString&)>& ask);
  // "E&xit": the team choice and the two boxes kept in the league's rules.
  void Exit();
  void ClearActivationSkip() { skipActivation_ = false; }

 private:
  reports::RecapTeams teams_;
  std::vector<reports::RecapGame> list_;
  QComboBox* team_ = nullptr;
  QListWidget* games_ = nullptr;
  QCheckBox* recap_ = nullptr;
  QCheckBox* boxScore_ = nullptr;
  QComboBox* type_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* extension_ = nullptr;
  bool skipActivation_ = false;  // a report was begun: the next activation only clears this
};

// The window kept for the run, shown modally and activated.
void OpenRecapReports(QWidget* parent);

}  // namespace halvar::ui
