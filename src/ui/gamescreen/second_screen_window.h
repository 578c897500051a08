// The second screen beside the game screen (`BBDualMonitor`): six tabs, the
// live game view and five reports, a thin window over the core of
// src/game/second_screen. It follows the game screen's repaints; from its
// bench and bullpen grids the person sends players in through the game
// screen's own changes.
#pragma once

#include <QFrame>
#include <QWidget>

#include <array>

#include "game/second_screen/game_view.h"

class QLabel;
class QListWidget;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace halvar::ui {

class GameScreenWindow;

class SecondScreenWindow : public QWidget {
 public:
  SecondScreenWindow(GameScreenWindow* screen, QWidget* owner);
  ~SecondScreenWindow() override;

  // One window for the run: where the person moved it, and its tab, stay
  // from one game to the next.
  static SecondScreenWindow& For(GameScreenWindow* screen);
  // The game screen it follows is going: its clicks send nobody in.
  void ScreenGone(const GameScreenWindow* screen);

  // The game screen's repaint: shown once for the game, refreshed, or hidden.
  void AfterGameScreenRepaint();
  void GameEnded();
  void GameLeft();
  // The main window became active: the window of the shown game is hidden.
  static void HideForMainWindow();

  // Repaints the current tab (`BBDualMonitorDisplay`).
  void Display();
  void ChooseTab(int tab);
  int CurrentTab() const;

  // The grids' clicks: a lineup row's card, a bench or bullpen row's card
  // (double click) and a bench or bullpen row sent in (right click).
  void LineupRowClicked(int side, int row);
  void BenchRowViewed(int side, int row);
  void BullpenRowViewed(int side, int row);
  void BenchRowChosen(int side, int row);
  void BullpenRowChosen(int side, int row);

  // What the tests look at.
  QTabBar* Tabs() const { return tabs_; }
  QListWidget* DisplayGrid() const { return displayGrid_; }
  QTableWidget* LineupGrid(int side) const { return lineup_[static_cast<std::size_t>(side)]; }
  QTableWidget* BenchGrid(int side) const { return bench_[static_cast<std::size_t>(side)]; }
  QTableWidget* BullpenGrid(int side) const { return bullpen_[static_cast<std::size_t>(side)]; }
  QTableWidget* PanelGrid(int side) const { return panel_[static_cast<std::size_t>(side)]; }
  QTableWidget* ScoreGrid() const { return score_; }
  QLabel* CountLabel() const { return count_; }
  QLabel* TitleLabel(int side) const { return title_[static_cast<std::size_t>(side)]; }
  QLabel* NameLabel(int side) const { return name_[static_cast<std::size_t>(side)]; }
  QLabel* RatingLabel(int side) const { return rating_[static_cast<std::size_t>(side)]; }
  const game::second_screen::GameView& View() const { return view_; }

 private:
  void BuildControls();
  QWidget* BuildSide(int side);
  void PaintGameView();
  void PaintReport();
  void SetDisplayRows(int rows);
  void changeEvent(QEvent* e) override;
  void PlaceBesideGameScreen();
  int RowPlayer(const game::second_screen::GridView& grid, int row) const;

  GameScreenWindow* screen_ = nullptr;
  bool placed_ = false;
  game::second_screen::GameView view_;
  QTabBar* tabs_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QListWidget* displayGrid_ = nullptr;
  int displayRows_ = 2;  // the report grid's rows: 2 as made, 1000 at each activation
  std::array<QLabel*, 3> title_{}, badge_{}, name_{}, rating_{}, photo_{};
  std::array<QFrame*, 3> shape_{};  // the side's team shape behind its title
  std::array<QWidget*, 3> picture_{};  // the side's player panel
  std::array<QTableWidget*, 3> lineup_{}, bench_{}, bullpen_{}, panel_{};
  QTableWidget* score_ = nullptr;
  QLabel* count_ = nullptr;
};

}  // namespace halvar::ui
