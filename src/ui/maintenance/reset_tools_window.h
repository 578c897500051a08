// "League Reset Tools": the season reset over the current league, with the
// year edits of its clubs and players. Each command asks first, copies the
// league into the Backups folder and changes it in one commit.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "maintenance/season_reset.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace halvar::ui::maintenance {

class PlayerToolsWindow;

class ResetToolsWindow : public QDialog {
 public:
  explicit ResetToolsWindow(QWidget* parent = nullptr);

  // Presets the options as every opening does.
  void Activate();
  // The options as ticked.
  halvar::maintenance::ResetOptions Options() const;
  void SetOptions(const halvar::maintenance::ResetOptions& options);
  // "Begin Reset": asks, then resets; true when the league was reset.
  bool BeginReset();
  // "Edit Teams and Players": the year and previous-team edits; true when done.
  bool EditTeamsAndPlayers();
  QString Progress() const;
  bool RosterOptionsEnabled() const;
  QString RosterCaption() const;

 private:
  PlayerToolsWindow* playerTools_ = nullptr;
  QCheckBox* originalActive_ = nullptr;
  QCheckBox* zero_ = nullptr;
  QCheckBox* injuries_ = nullptr;
  QCheckBox* allActive_ = nullptr;
  QCheckBox* preseason_ = nullptr;
  QCheckBox* rosters_ = nullptr;
  QCheckBox* records_ = nullptr;
  QCheckBox* allTime_ = nullptr;
  QComboBox* rest_ = nullptr;
  QCheckBox* previousTeams_ = nullptr;
  QCheckBox* playerYear_ = nullptr;
  QCheckBox* teamYear_ = nullptr;
  QComboBox* year_ = nullptr;
  QLabel* progress_ = nullptr;
};

// Opens the window modally over `parent`.
void OpenResetToolsWindow(QWidget* parent);

}  // namespace halvar::ui::maintenance
