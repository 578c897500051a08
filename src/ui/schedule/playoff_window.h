// The playoff window: a block chosen, its sixteen seeds, the series length of
// each round, the pairings, the bracket of fifteen series with each series'
// "Auto", the series formats, and clearing the seeds or the whole playoffs.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace halvar::ui {

class PlayoffWindow : public QDialog {
 public:
  explicit PlayoffWindow(QWidget* parent = nullptr);

  void Activate();
  void ShowBlock(int block);
  // Seed position 1 to 16 takes the club (0 empties it).
  void Seed(int position, int team);
  void PairCommand();
  void AutoCommand(int series);
  void AutoBlockCommand();
  void ClearPlayoffsCommand();
  void FormatsCommand();

  QTableWidget* Bracket() const { return bracket_; }
  int Block() const { return block_; }

 private:
  void DisplayGames();
  void Tell(const std::string& text);

  QComboBox* blockList_;
  std::array<QComboBox*, 17> seeds_{};
  std::array<QComboBox*, 5> rounds_{};
  QCheckBox* reSeed_;
  QTableWidget* bracket_;
  QLabel* champion_;
  std::vector<int> teamNumbers_;  // entry k + 1 of a seed list; entry 0 is blank
  int block_ = 1;
  bool filling_ = false;
};

void OpenPlayoffWindow(QWidget* parent);

}  // namespace halvar::ui
