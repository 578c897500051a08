// The player card window: the header with the photo, the club-coloured name
// line and the ratings, the roster's player list, and eight tabs over the
// pages of src/rosters/card. A thin class: the pages are built headless and
// copied into the grids; the manager tab's controls call the core's stores.
#pragma once

#include <QDialog>

#include <array>

#include <map>
#include <string>
#include <vector>

#include "rosters/card/card_header.h"
#include "rosters/card/card_pages.h"
#include "rosters/card/usage_page.h"
#include "season/box/game_logs.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpacerItem;
class QTabBar;
class QTabWidget;
class QVBoxLayout;
class QTableWidget;
class QVBoxLayout;

namespace halvar::ui::card {

class PlayerCardWindow : public QDialog {
 public:
  // The card over the loaded team slot `slot`; `order` the players listed.
  // A card that is not `editable` shows the manager tab's settings only.
  PlayerCardWindow(QWidget* parent, int slot, int team, std::vector<int> order, bool editable);
  // A later opening of the card kept for the run, over another slot, club or list;
  // its tabs' own choices (the game kinds, the history lists) stay as they were.
  void Reopen(int slot, int team, std::vector<int> order, bool editable);

  // A free agent viewed from the draft: his original team, when set, shows in parentheses.
  void SetDraftView(bool on) { draftView_ = on; }
  // A lone league player read into the lone-player place: that place stands
  // for the first side's own, so the pages read it as it is.
  void SetLonePlayer(bool on) { lonePlayer_ = on; }
  void ShowPlayer(int player);
  void ShowTab(rosters::card::CardTab tab);
  // The opening of the card: the player, the page, and the versus-team page on
  // his pitching lines when he opens as a pitcher.
  void Open(int player, rosters::card::CardTab tab);
  rosters::card::CardTab CurrentTab() const;
  int Player() const { return player_; }

  // A click on a heading of the versus-team or game-log grids: sorts by it.
  void SortVersusTeam(bool pitching, int column);
  void SortGameLog(bool pitching, int column);
  // A click on a game-log row: the game's box score in the report window.
  // False when the row holds no game or its box could not be read.
  bool OpenLogGame(bool pitching, int row);
  // A click in a single-game highs grid shows that game's box score.
  bool OpenHighGame(bool pitching, int row);
  // The injury line's click: a rest-day mark may be cleared (roster cards, no game).
  bool InjuryClick();
  // The original-team and home-park lines' clicks open the player editor's
  // dialogs (a roster card only; the park not during a game).
  bool OriginalTeamClick();
  bool HomeParkClick();
  // The developer's rating check (the bats label); false without the developer folder.
  bool BatsLabelClick();
  // The developer's projection panel (Alt+L on a machine with the developer
  // folder, while the roster window is shown) and its two buttons.
  void OpenProjectionPanel();
  bool AdjustProjection(bool raise, const std::string& percent);
  QGroupBox* ProjectionPanel() const { return projectionFrame_; }
  // The fielding page's "?": the range grid at every position.
  void ShowRangePopup(bool shown);
  // The gap in pixels between the range grid and its "?".
  void SetRangeGap(int pixels);
  // The catcher interference line one of its own heights under the fielding lines grid.
  void PlaceInterferenceLine();

  QTableWidget* Grid(const std::string& name) const;
  QTabWidget* Tabs() const { return tabs_; }
  QLabel* NameLabel() const { return nameLabel_; }
  QListWidget* PlayerList() const { return playerList_; }
  QWidget* ManagerPage() const { return managerPage_; }
  QPushButton* GenerateButton() const { return generateButton_; }
  const rosters::card::CardHeader& Header() const { return header_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  rosters::card::CardSource Source() const;
  void FillPlayerList();
  void BuildHeader();
  void BuildTabs();
  QWidget* BuildManagerTab();
  QWidget* BuildHistoryTab();
  void FillGrid(const std::string& name, const rosters::DisplayGrid& grid);
  // The share of their laid widths the two split grids of a row take where
  // the window is too narrow for both (a small screen); 1 for any other grid.
  double SplitRowScale(const std::string& name, const rosters::DisplayGrid& model) const;
  void CopyVersusHeadings(bool pitching);
  void FillPage(const rosters::card::CardPage& page);
  void FillLog(bool pitching);
  void ColourGrids(bool grids);
  void PaintCaptionColumn(QTableWidget* g) const;
  // He becomes the shown player: his list entry and his header.
  void SelectPlayer(int player);
  void DrawHeader();
  void DrawTab();
  void DrawManager();
  void DrawHistory();
  void WebSearch();

  int slot_, team_, player_ = 0;
  rosters::card::CardTab openingTab_ = rosters::card::CardTab::Batting;  // the page the opener asked for
  int epcWhenShown_ = 0;  // the shown pitcher's day count as he was shown
  bool switchingPlayer_ = false;  // a player picked in the list redraws the open page
  std::vector<int> order_;
  bool editable_;
  bool draftView_ = false;
  bool lonePlayer_ = false;
  bool filling_ = false;  // the manager tab's controls are being set from the record
  rosters::card::CardHeader header_;
  // The grids' heading colours, kept from the last player who gave them.
  std::uint32_t gridBack_ = 0, gridFore_ = 0xFFFFFF;
  season::PlayerGameLogs logs_;

  QLabel* photo_;
  QFrame* photoShape_ = nullptr;  // the photo's white frame, bordered in the club's background
  QLabel* nameLabel_;
  QLabel* noHitterLabel_ = nullptr;
  QLabel* historyNote_ = nullptr;
  QFrame* thirdColourLine_ = nullptr;
  std::vector<QLabel*> headerLines_;
  QLabel* positionLabel_ = nullptr;  // the main position, framed in the club's colours under the name
  QWidget* positionPlace_ = nullptr;  // the label's place: centred under the name
  std::vector<const std::string*> headerShows_;  // the header field each line shows
  // The nickname, the two park lines, the availability and the notes: each
  // on its own line, centred under the name.
  std::array<QLabel*, 5> centredLines_{};
  QListWidget* playerList_;
  QPushButton* internetButton_;
  QVBoxLayout* page_ = nullptr;  // the scrolling page's column
  QTabWidget* tabs_;
  QTabWidget* vsTabs_;
  QTabWidget* logTabs_;
  QCheckBox* regularCheck_;
  QCheckBox* playoffCheck_;
  QLabel* battingLines_;
  QLabel* fieldingLines_;
  std::vector<QLabel*> usageLines_;  // batting warning, pitching warning, days played
  QPushButton* rangeButton_ = nullptr;
  QSpacerItem* rangeGap_ = nullptr;  // between the range grid and its "?"
  QHBoxLayout* rangeRow_ = nullptr;
  QWidget* managerPage_;
  QPushButton* generateButton_ = nullptr;
  std::vector<QCheckBox*> switches_;
  std::vector<QComboBox*> lists_;
  std::vector<QLineEdit*> targets_;
  std::vector<rosters::card::UsageTarget> targetKinds_;  // by box, as targets_
  QCheckBox* activeCheck_ = nullptr;
  QCheckBox* alwaysActiveCheck_ = nullptr;
  QCheckBox* emergencyCheck_ = nullptr;
  std::vector<QComboBox*> availability_;  // from month, from day, to month, to day
  std::vector<std::vector<QComboBox*>> inactive_;  // five rows of four
  QLineEdit* epcText_ = nullptr;
  QGroupBox* managerCaption_ = nullptr;
  QGroupBox* projectionFrame_ = nullptr;
  QLineEdit* projectionText_ = nullptr;
  std::vector<QGroupBox*> frames_;  // targets, availability, inactive periods, offensive, defensive, pitching
  QLabel* demotionLabel_ = nullptr;
  QComboBox* encyclopediaList_ = nullptr;
  QComboBox* historyKindList_ = nullptr;
  QComboBox* historySeasonsList_ = nullptr;
  QTabWidget* historyTabs_ = nullptr;
  QTabBar* fieldingPositions_ = nullptr;
  QLabel* historyLabel_ = nullptr;
  std::vector<rosters::DisplayGrid> historyFielding_;
  std::map<std::string, QTableWidget*> grids_;
};

}  // namespace halvar::ui::card
