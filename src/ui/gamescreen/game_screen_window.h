// The game screen: one game played or watched, a thin window over the
// headless game session (src/game/game_session.h). Its park view is painted
// by PaintedField (screen_painter.h); beside it the play lines and the two
// sides' panels, from the layout geometry of src/game.
#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_services_more.h"
#include "game/display_options.h"
#include "game/game_link.h"
#include "game/game_session.h"
#include "game/ingame_reports.h"
#include "game/play_show.h"
#include "game/player_popup.h"
#include "game/sound/narrator.h"
#include "game/substitution_rules.h"
#include "platform/binding.h"
#include "ui/gamescreen/display_options_dialog.h"
#include "ui/gamescreen/screen_painter.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace halvar::game {
struct ScreenLayout;
}  // namespace halvar::game

namespace halvar::engine {
struct CrowdNoise;
struct GameDisplayView;
}  // namespace halvar::engine

namespace halvar::ui {

class BoxPanel;
class FieldAnimator;
class ForcedResultsPanel;
class ManagerOpeners;
class PaintedField;
class PlayRowsPanel;
class PregameFrame;
class ReplayTextList;
class ScoreboardHover;
class ScreenPresenter;
class TickerLabel;
class TickerPanel;
class MediaPlayers;
class Voice;
class ScreenSounds;
class SecondScreenWindow;
class StatPanelView;
class BullpenPanelView;

// The game screen's check before a side's roster window opens mid-game: a
// beep or the check's message where it may not; true where it may.
bool RosterMayOpen(int side, bool headerClick);

// Every game screen of the run silenced (its media players and sounds).
void SilenceGameScreens();

class GameScreenWindow : public QDialog {
 public:
  // `openChat` is what the Chat menu opens: the head-to-head chat window of
  // the game that owns the screen; with none the menu beeps.
  explicit GameScreenWindow(QWidget* parent = nullptr, std::function<void()> openChat = {});
  // A head-to-head game: the link's side is called over `link`, not on the
  // panel, and each action's pitch goes to it.
  GameScreenWindow(QWidget* parent, game::GameLink& link, std::function<void()> openChat = {});
  ~GameScreenWindow() override;
  // The media players emptied and every sound stopped, the game left as it is.
  void Silence() { SilenceGame(); }

  game::GameSession& Session() { return session_; }
  // With true the first activation opens the game preferences for the person
  // to confirm; with false (pictures and tests) they are confirmed as they stand.
  void SetAskPreferences(bool ask) { askPreferences_ = ask; }
  // A head-to-head host's game set-up, before the screen is shown and the
  // game sent: the game preferences with Play!, the managers `fixed` as the
  // link has them. True once the game's start is settled.
  bool ConfirmLinkedSetUp(const season::GameStartChoices& fixed);
  // With false neither the game-over window nor the report the preferences
  // may show instead is opened at the end (pictures, a run nobody watches);
  // their changes to the game are made all the same.
  void SetShowGameOverWindow(bool show) { showGameOverWindow_ = show; }
  // The linked side's call is due: the screen waits for the link.
  bool LinkedTurn() const;
  // The head-to-head turn light shows red: the other computer's manager has the turn.
  bool TurnLightRed() const;

  // A resumed game's preferences, read again from the setup file and shown
  // for review before the screen is.
  void ReviewResumedPreferences();
  // The activation's work (also run when the window is shown or a modal window closes).
  void Activate();
  // Paints everything from the session.
  void Refresh();
  // The screen made ready for the game just set up on it, before it is shown:
  // its caption loses the load caption's trailing blank.
  void ResetGameScreen();

  // The controls' commands, as clicks and keys call them.
  void PlayButton(int button);
  void ComputerCall();
  void QuickPitch();
  void PauseButton();
  void TimerTick();
  void Zoom(int item);
  // The right button on a bench or bullpen row: the player comes in.
  void PanelRowChosen(int side, int row);
  // The left button on a row: the player's card.
  void PanelRowClicked(int side, int row);
  // A click on a name naming a player (the name frames, the second screen's
  // rows): his card, or a beep when there is none.
  void ClickPlayerLabel(const game::PopupRequest& request);
  // A press on a player's label or figure on the park (`globalAt` where the
  // pointer is, for a menu).
  void ParkPlayerClicked(const PaintedField::PlayerPiece& piece, bool rightButton, QPoint globalAt);
  void ShowPanel(int side, game::PanelList list);
  // The Visitor/Home Roster menus and a panel header's click: the roster
  // window for the side, under its in-game rules.
  void OpenRoster(int side, bool headerClick);
  // The in-game pieces: a report, the ticker, the mound trip, the undo, the
  // holding (0) and the infield (1) and outfield (2) depth.
  void ShowReport(game::InGameReport report);
  void ShowTicker();
  void MoundTrip();
  void DeleteLastPlay();
  void HoldingClicked(int which);
  // The infield and outfield buttons' captions as their last moment set them.
  void ShowDepthCaptions();
  // The last play again on the park (the "V" button and key); refused while
  // a play is shown.
  void VideoReplay();

  // What the tests look at.
  QPushButton* CallButton(int button) const { return buttons_[static_cast<std::size_t>(button - 1)]; }
  QPushButton* ComputerButton() const { return cpu_; }
  QPushButton* QuickButton() const { return quick_; }
  QPushButton* PauseCommand() const { return pause_; }
  QListWidget* PanelList(int side) const { return panels_[static_cast<std::size_t>(side)]; }
  QListWidget* PlayByPlayList() const { return pbp_; }
  QMenuBar* Menus() const { return menus_; }
  QTimer* StepTimer() const { return timer_; }
  // The menu command by its path of captions, "Quick/Zoom/End of 3rd Inning".
  QAction* Command(const QString& path) const;
  bool GameOverShown() const { return gameOverShown_; }
  PaintedField* Field() const { return field_; }
  ScreenPresenter& Presenter() const { return *presenter_; }
  ManagerOpeners& ManagerDialogs() const { return *managerDialogs_; }
  // The manager's dialogs from the menus: after a change the lines are taken
  // and the screen repainted.
  // The side menus' bullpen asks their tests; the mound's click has asked its own.
  void QuickBullpen(int side, bool menuTests = true);
  void QuickPinchHitter(game::BatterControl control = game::BatterControl::Label);
  void QuickFielder(int position, game::FielderControl control = game::FielderControl::Label);
  void QuickPinchRunner(int base);
  PlayRowsPanel* PlayRows() const { return rows_; }
  FieldAnimator& Animator() const { return *animator_; }
  QPushButton* ReplayButton() const { return replay_; }
  // The second screen beside this one, made at the first repaint.
  SecondScreenWindow* SecondScreen() const;
  // Whether a play is being shown (a change waits for its end).
  bool PlayShowing() const { return Presenting(); }
  // A change made from the second screen: its lines told and the screen repainted.
  void LineupChanged(int linesBefore);

  // The pre-game frame with the introduction and "Play Ball!".
  PregameFrame* Pregame() const { return pregame_; }
  // The weather report (the Weather menu, the weather picture and the wind
  // label on the park, the pre-game frame's picture); a beep while the other
  // manager is to call.
  void OpenWeather();
  // The replay text list: the "R" button's frame, or the Options menu's.
  void ShowReplayList(bool fromMenu);
  ReplayTextList* ReplayList() const { return replayList_; }
  QPushButton* ReplayTextButton() const { return replayText_; }
  // The call panel's mode switch (" Ab Mode " or " Pitch Mode ").
  QPushButton* PitchModeButton() const { return pitchMode_; }
  // Options > "Save Highlight", "Reset Display".
  void SaveHighlight();
  void ResetDisplay();
  // Alt+L: the developer's "Force Results" panel over the park, where the
  // developer folder exists (nothing elsewhere).
  void ShowForcedResults();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void reject() override;

 private:
  // The window's side of its presenter, animator and pre-game frame; made
  // first and gone last.
  class Hooks;
  std::unique_ptr<Hooks> hooks_;
  void BuildMenus();
  void BuildControls();
  void LayOut();
  void AfterAction();
  void Say(const game::CallRefusal& refusal);
  void FillOpenPosition(int position);
  void EndOfGame();
  void ScheduleStep();
  bool ShowPreferences(const season::GameStartChoices* linked = nullptr);
  void PreferencesCommand();
  void AddDisplayMenu(QMenu* menu, game::DisplayMenu which);
  DisplayChangeHandlers DisplayHandlers();
  void DisplayChanged(const game::DisplayClick& click);
  void ApplyMenuState();
  void HoldInput(bool held);
  void ReplayPanels(bool hidden);
  void VideoPanels(bool hidden);
  bool Presenting() const;
  bool OfferSpectatorPause(bool open);
  void AnnounceChange(int linesBefore);
  bool FielderChanged(int position, game::FielderControl control, int& shown);
  bool pausePending_ = false;
  // The linked side's `side` (0 for none) is not this person's to change.
  bool LinkedSideRefused(int side) const;
  void LinkedCall();
  game::GameLink* const link_;  // never null: game::NoLink() for a game on one computer
  const std::function<void()> chatOpener_;  // never empty
  bool linkWaiting_ = false;  // the link is being waited on: no input, no step
  int holdDepth_ = 0;                          // holds of the input under way
  std::vector<QPointer<QWidget>> heldCalls_;  // the play-call box's commands the hold turned off
  void PlayCeremonies();
  bool anthemPlayed_ = false;
  bool stretchPlayed_ = false;

  game::GameSession session_;
  bool askPreferences_ = true;
  bool preferencesUp_ = false;  // the preferences window is up: the pause button stays hidden
  bool tickerHidden_ = false;   // a replay or a video has the ticker label put away until it ends
  bool showGameOverWindow_ = true;
  void OpenPlayerCard(int side, int player, bool pitching);
  bool activating_ = false;
  bool gameOverShown_ = false;
  QMenuBar* menus_ = nullptr;
  QMenu* quickMenu_ = nullptr;
  QMenu* lineupMenu_ = nullptr;
  PaintedField* field_ = nullptr;
  QWidget* callPanel_ = nullptr;
  std::array<QPushButton*, 8> buttons_{};
  QPushButton* cpu_ = nullptr;
  QPushButton* quick_ = nullptr;
  QPushButton* pause_ = nullptr;
  QCheckBox* noThrow_ = nullptr;
  QPushButton* pitchMode_ = nullptr;
  QPushButton* replayText_ = nullptr;
  ReplayTextList* replayList_ = nullptr;
  int replayLinesAdded_ = 0;
  PregameFrame* pregame_ = nullptr;
  bool introWritten_ = false;
  void PlacePregameFrame();
  void WriteIntroductionWhenDue();
  void HoldForNarration();
  void HidePregame();
  void HideBoxPanel();
  void SwitchPitchMode();
  // The keys of the play calls and the screen's pieces; false for another key.
  bool HandleKey(char key);
  void ReturnFocus();
  QMenu* fullScreenLineup_ = nullptr;
  QLabel* turn_ = nullptr;
  QListWidget* pbp_ = nullptr;
  std::array<QListWidget*, 3> panels_{};
  std::array<QLabel*, 3> panelHeaders_{};
  std::array<std::array<QPushButton*, 3>, 3> panelButtons_{};
  std::array<QAction*, 3> rosterMenus_{};
  std::array<QAction*, 6> pauseOptions_{};
  QAction* pitchByPitch_ = nullptr;
  QAction* deleteLastPlay_ = nullptr;
  std::array<QAction*, 3> toggles_{};  // Quick: "Video Chalkboard", "Sound Effects", "Narrator"
  QAction* screenSize_ = nullptr;
  std::array<QAction*, game::kZoomItems + 1> zoomItems_{};
  std::array<QPushButton*, 3> holding_{};
  int holdingCaptionSize_ = 0;  // 1: the depth buttons' short captions
  QTimer* timer_ = nullptr;
  PlayRowsPanel* rows_ = nullptr;
  std::unique_ptr<FieldAnimator> animator_;
  std::unique_ptr<engine::GameDisplayView> display_;  // ends the display when a count fails
  std::optional<platform::ScopedBinding<engine::GameDisplayView>> displayBound_;
  std::unique_ptr<TickerLabel> ticker_;               // the one-line ticker under the scoreboard
  TickerPanel* tickerPanel_ = nullptr;                // Reports > Ticker
  std::unique_ptr<ScreenPresenter> presenter_;
  std::optional<platform::ScopedBinding<game::PlayAnimator>> animatorBound_;  // the park's, over the still one
  QPushButton* replay_ = nullptr;
  ForcedResultsPanel* forcedPanel_ = nullptr;
  std::unique_ptr<ManagerOpeners> managerDialogs_;
  bool closeAfterPlay_ = false;
  // The sounds and the narrator (none in the offscreen window tests).
  void StartSounds();
  void StopSounds();
  void SilenceGame();
  void KeepAmbience();
  std::unique_ptr<MediaPlayers> players_;
  std::unique_ptr<Voice> voice_;
  std::optional<platform::ScopedBinding<game::sound::SpeechEngine>> voiceBound_;  // from the sounds' start
  std::unique_ptr<ScreenSounds> screenSounds_;
  // The presenter's and the session's sounds from the sounds' start.
  std::optional<platform::ScopedBinding<game::PlaySounds>> presenterSoundsBound_;
  std::optional<platform::ScopedBinding<game::GameSounds>> sessionSoundsBound_;
  std::optional<platform::ScopedBinding<engine::CrowdNoise>> crowdBound_;
  QTimer* ambienceTimer_ = nullptr;
  QTimer* plateTimer_ = nullptr;
  // The run's one second screen, once this screen has made or taken it.
  QPointer<SecondScreenWindow> secondScreen_;
  void SecondScreenStep();

  // The arrangement of the screen at its size and view (screen_arrangement.cpp):
  // the layout's controls, kept from one pass to the next as the layout reads them.
  void BuildArrangedControls();
  void MeasureForLayout(int menuHeight);
  void ApplyLayout(int menuHeight);
  void PaintArrangedLabels();
  // The name line in the layout's size, or a smaller one where this face's
  // text would run past the line or under its small photo.
  void FitNameLine();
  void PlaceHoldLabel();
  // The mode label where the layout puts it: at the call box's foot at full
  // screen (`wideBox`, the wide play-call box), over the date otherwise.
  void PlacePitchModeLabel(bool full, bool wideBox);
  // The engine's own captions of the mode before a batter comes up: the
  // menu item's "Turn ON/OFF", the label, the fourth call button.
  void ShowEnginePitchMode(int pitchByPitchMode);
  std::unique_ptr<engine::GameServicesView> services_;
  std::optional<platform::ScopedBinding<engine::GameServicesView>> servicesBound_;
  void ShowTurnLight();
  void OpenTickerPanel();
  void BullpenRowChosen(int side);
  void SitAllPitchers();
  BullpenPanelView* bullpenPanel_ = nullptr;
  // The box panel over the screen: the score sheet, the standings and the
  // leaders printed on it, closed with "Hide" or a click on it.
  // The scoreboard's box score so far stands on it too.
  void ShowReportOnPanel(game::InGameReport report);
  BoxPanel* TheBoxPanel();
  QWidget* boxPanel_ = nullptr;
  ScoreboardHover* scoreboardHover_ = nullptr;
  std::unique_ptr<game::ScreenLayout> layout_;
  QPushButton* box_ = nullptr;            // the box score so far
  QLabel* dateLabel_ = nullptr;
  QLabel* extraInfield_ = nullptr;
  QLabel* extraOutfield_ = nullptr;
  QLabel* batterLine_ = nullptr;          // the batter's name line over the play-by-play
  QLabel* tinyBatter_ = nullptr;          // the small batter photo in the name line's corner
  double nameLinePoints_ = 0;             // the name line's size as the layout gives it
  QLabel* pinchHitting_ = nullptr;
  QLabel* pitcherBatting_ = nullptr;
  QLabel* newPitcher_ = nullptr;
  std::array<StatPanelView*, 3> statPanels_{};  // by side
  std::array<QWidget*, 3> teamBoxes_{};         // by side: header, list and buttons
  bool laidOut_ = false;

};

}  // namespace halvar::ui
