// The playoff window: a block chosen, its sixteen seeds, the series length of
// each round, the pairings, the bracket of fifteen series with each series'
// "Auto", the series formats, and clearing the seeds or the whole playoffs.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QLabel;
class QMouseEvent;
class QPushButton;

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
  // "Play": the series' next game on the game screen, both sides the person's.
  void PlayCommand(int series);
  // "Detail": the series' played games and the dates of its games.
  void DetailCommand(int series);
  // Game n's planned date in the detail box, as its lists set it.
  void SetGameDate(int game, int month, int day, bool night);
  void CloseDetailBox();
  // The detail box put away unsaved, as a click on the window's background does.
  void HideDetailBox();
  // A double click on played game n (1..) of the detail box: its box score
  // in the report window. False after a message when the box cannot be read.
  bool OpenPlayedGameBox(int game);
  void AutoBlockCommand();
  void ClearPlayoffsCommand();
  void FormatsCommand();
  // "Swap Home Field Advantage": the final's home slot to the other club.
  void SwapFinalCommand();
  void ClearSeedingsCommand();
  // "E&xit": with the detail box open it only closes the box.
  void ExitCommand();

  QGroupBox* DetailBox() const { return detail_; }
  QListWidget* PlayedGames() const { return played_; }
  // Rows of the detail box shown (games of the series).
  int DetailRowsShown() const;
  int Block() const { return block_; }

 private:
  void DisplayGames();
  // The seed lists, emptied and filled again with the active clubs by city.
  void FillSeedLists();
  void PlaceDetailRows();
  void DisplayDetailBox();
  void PlaceDetailBox(int series);
  void Tell(const std::string& text);
  void reject() override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QComboBox* blockList_;
  std::array<QComboBox*, 17> seeds_{};
  std::array<QComboBox*, 5> rounds_{};
  QCheckBox* reSeed_;
  QCheckBox* records_;
  QPushButton* swap_;
  QPushButton* pair_;
  QWidget* page_ = nullptr;  // the window itself, or the page it scrolls or scales
  struct SeriesControls {
    QLabel* visitor = nullptr;
    QLabel* home = nullptr;
    QPushButton* play = nullptr;
    QPushButton* autoPlay = nullptr;
    QPushButton* detail = nullptr;
  };
  std::array<SeriesControls, 16> series_{};  // series 1 to 15
  QGroupBox* detail_;
  QListWidget* played_;
  struct GameRow {
    QLabel* label;
    QComboBox* month;
    QComboBox* day;
    QComboBox* dayNight;
  };
  std::array<GameRow, 10> gameRows_{};  // games 1 to 9
  int detailSeries_ = 0;
  QWidget* screenParent_ = nullptr;
  std::vector<int> byCity_;       // the active clubs sorted by city at activation
  std::vector<int> teamNumbers_;  // entry k + 1 of a seed list; entry 0 is blank
  int block_ = 1;
  bool filling_ = false;
};

void OpenPlayoffWindow(QWidget* parent);

}  // namespace halvar::ui
