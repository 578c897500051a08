// "Delete  Free Agents": free agents below three playing-time minimums, or
// of a span of years, taken out of the pool after two questions; thin over
// src/rosters/tools' free-agent deletion.
#pragma once

#include <QDialog>

#include <vector>

#include "records/player_record.h"

class QLineEdit;

namespace halvar::ui::editors {

class FreeAgentDeletionWindow : public QDialog {
 public:
  explicit FreeAgentDeletionWindow(QWidget* parent = nullptr);
  QLineEdit* Box(const char* name) const;
  // The two commands; the number deleted (0 after a notice or a No).
  int DeleteByPlayingTime();
  int DeleteByYears();

 private:
  void LoadTable();
  int Delete(const std::vector<int>& found);
  std::vector<records::PlayerRecord> players_;
};

}  // namespace halvar::ui::editors
