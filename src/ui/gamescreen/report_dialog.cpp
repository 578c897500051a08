// The in-game report dialog over the game's report lines.
#include "ui/gamescreen/report_dialog.h"

#include "ui/gamescreen/shown_text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "formulas/random.h"
#include "platform/dialogs.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/box_state.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"
#include "ui/platform/faces.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {

// Shows reports of the game in two ways: through the report file and the dispatcher, or as plain
// lines in a dialog. ShowGameReport writes the file, names its kind and only then calls
// ShowCurrentGameReport, so other callers must have both ready beforehand. CurrentGameReport is
// raised just for the dispatcher's run and lowered after it, so that later reports are not taken
// for the current game's.
void ShowCurrentGameReport() {
  // The report is of the game in memory, no stored box the window should reopen.
  season::Box().ShownBoxName.clear();
  reports::Viewer().CurrentGameReport = 1;
  reports::StatReportXXX();
  reports::Viewer().CurrentGameReport = 0;
}

// Each branch leaves its failure in `problem`, and an empty text means the file was written.
// `shown` lives to the end of its branch, and so covers the writing of the play-by-play.
bool ShowGameReport(game::InGameReport report, const char* liveBox) {
  std::string problem;
  if (report == game::InGameReport::BoxScore) {
    const game::InGameBoxReport box = game::InGameBoxScore(liveBox);
    problem = box.problem;
    // If the box itself failed, no file is written and the first problem is the one reported.
    if (problem.empty() && !season::WriteReportFile(box.lines))
      problem = "The report file " + season::ReportFilePath().string() + " could not be written.";
  } else if (const formulas::DisplayDraws shown; !season::WritePlayByPlayReport()) {
    problem = "The report file " + season::ReportFilePath().string() + " could not be written.";
  }
  if (!problem.empty()) {
    platform::ShowMessage(problem, game::InGameReportTitle(report));
    return false;
  }
  // Set only after success, so a failed report leaves the viewer's former kind in place.
  reports::Viewer().ReportKind = report == game::InGameReport::BoxScore ? "BOX" : "PLAY-BY-PLAY";
  ShowCurrentGameReport();
  return true;
}

InGameReportDialog::InGameReportDialog(QWidget* parent)
    : QDialog(parent), reportText_(new QPlainTextEdit(this)), hideCommand_(new QPushButton("Hide", this)) {
  reportText_->setReadOnly(true);
  // Wrapped lines would break the columns of the fixed-pitch text; long ones scroll sideways
  // instead.
  reportText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font = FixedFace();
  font.setPointSize(9);
  reportText_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(reportText_);
  layout->addWidget(hideCommand_, 0, Qt::AlignHCenter);
  // The dialog is only hidden, so its text stays until the next fill.
  connect(hideCommand_, &QPushButton::clicked, this, &QDialog::hide);
  OpenFitted(this, {820, 620});
}

// A beep is just one way to be refused: other verdicts that do not allow the report return false
// silently. In both cases the panel keeps its former text. Success fills the panel but does not
// open the dialog, which is left to the caller.
bool InGameReportDialog::ShowReport(game::InGameReport report, const game::ScreenTurn& turn) {
  const game::Permission may = game::InGameReportTest(report, turn);
  if (may.verdict == game::Verdict::Beep) QApplication::beep();
  if (!may.Allowed()) return false;
  ShowLines(game::InGameReportTitle(report), game::InGameReportLines(report));
  return true;
}

// Replaces title and text together; with no lines the panel is emptied.
void InGameReportDialog::ShowLines(const std::string& title, const std::vector<std::string>& lines) {
  setWindowTitle(QString::fromStdString(title));
  QString text;
  // Each line printed after one blank, as the box panel prints them.
  for (const auto& line : lines) text += " " + ShownText(line) + "\n";
  reportText_->setPlainText(text);
}

}  // namespace halvar::ui
