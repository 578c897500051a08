// The in-game report dialog: a report of the game in progress or of the
// league, shown in a fixed-pitch panel and closed with "Hide".
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "game/ingame_reports.h"

class QPlainTextEdit;
class QPushButton;

namespace halvar::ui {

// The box score or the play-by-play of the game in progress in the report
// window, as the preferences show reports: the report file written (the box
// through the box files of `game::InGameBoxScore`, `liveBox` first when
// given) and handed to the report dispatcher. False, after a message naming
// what could not be written or read, when nothing could be shown.
bool ShowGameReport(game::InGameReport report, const char* liveBox = nullptr);
// Hands the report file, a report of the game on the screen or just ended, to
// the report dispatcher marked as such.
void ShowCurrentGameReport();

class InGameReportDialog : public QDialog {
 public:
  explicit InGameReportDialog(QWidget* parent = nullptr);

  // Fills the panel with `report` as it stands now; false (nothing shown)
  // when the turn light refuses it, after the beep it asks for.
  bool ShowReport(game::InGameReport report, const game::ScreenTurn& turn = {});
  // Fills the panel with lines given (the mouse-over box and the like).
  void ShowLines(const std::string& title, const std::vector<std::string>& lines);

  QPlainTextEdit* ReportText() const { return reportText_; }
  QPushButton* HideCommand() const { return hideCommand_; }

 private:
  QPlainTextEdit* reportText_;
  QPushButton* hideCommand_;
};

}  // namespace halvar::ui
