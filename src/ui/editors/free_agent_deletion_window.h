// "Delete  Free Agents": free agents below three playing-time minimums, or
// of a span of years, taken out of the pool after two questions; thin over
// src/rosters/tools' free-agent deletion. Kept for the run and hidden by
// Exit: its five boxes keep what was typed; each opening reads the player
// file again.
#pragma once

#include <QDialog>

#include <vector>

#include "records/player_record.h"

class QLineEdit;

namespace halvar::ui::editors {

class FreeAgentDeletionWindow : public QDialog {
 public:
  explicit FreeAgentDeletionWindow(QWidget* parent = nullptr);
  // Each opening: the player file read again, the draft pool marked stale.
  void LoadTable();
  QLineEdit* Box(const char* name) const;
  // The two commands; the number deleted (0 after a notice or a No).
  int DeleteByPlayingTime();
  int DeleteByYears();

 private:
  int Delete(const std::vector<int>& found);
  std::vector<records::PlayerRecord> players_;
};

// Draft > "Free Agent Deletion Tool".
void OpenFreeAgentDeletionWindow(QWidget* parent);

}  // namespace halvar::ui::editors
