// "Team Versus Team Game Logs" from the game screen: two clubs chosen (the
// game's own to begin with) and the posted games between them with their sums.
#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace halvar::ui {

class VersusDialog : public QDialog {
 public:
  // Opens on clubs `first` and `second` (league team numbers).
  VersusDialog(int first, int second, QWidget* parent = nullptr);

  void ChooseClubs(int first, int second);
  QPlainTextEdit* ReportText() const { return reportText_; }

 private:
  void Fill();

  QComboBox* firstList_;
  QComboBox* secondList_;
  QPlainTextEdit* reportText_;
};

}  // namespace halvar::ui
