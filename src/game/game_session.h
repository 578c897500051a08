// One game on the game screen, headless: its set-up through the engine's one
// set-up path, the three passes of the window's activation, the person's
// calls and changes, the steps of a watched computer game, the zoom, the end
// and the closing. The window is a thin class over it; tests drive it alone.
//
// A computer-against-computer game is stepped exactly as the headless
// program steps it (one pitch of the same chain a tick), so a game watched on
// the screen and one played with nothing shown leave the same box.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_services.h"
#include "engine/core/after_play_view.h"
#include "engine/core/injury_stage_view.h"
#include "engine/manager/manager_seams.h"
#include "game/crowd_sound.h"
#include "game/play_calls.h"
#include "game/play_options.h"
#include "game/substitution_rules.h"
#include "platform/binding.h"
#include "season/box/box_state.h"
#include "season/setup/game_start.h"

namespace halvar::game {

// Who manages which side: "none" (the computer both), "visitor", "home", "both".
enum class Managed { None, Visitor, Home, Both };
// False for any other text.
bool ParseManaged(std::string_view text, Managed& managed);

// What an activation of the window asks of it.
enum class Activation {
  Nothing,          // busy, ignored once, a watched game running, or the game over
  ShowPreferences,  // the first pass: the game preferences, then ConfirmPreferences
  Hide,             // the game was quit
  Ready,            // a person's call is awaited, or a watched game waits on its timer
  GameOver,         // the game ended in this pass (an instant game): FinishGame
};

// Why a call was not made: the message box the window shows, or a beep.
struct CallRefusal {
  bool refused = false;
  bool beep = false;
  std::string text;
  std::string title;
  int rosterSide = 0;  // the side whose roster window opens (the short-rest question's No)
  int missingPosition = 0;  // "Missing a ...": the fielding side's open position (1..9)
};

enum class CloseAnswer {
  Refused,  // both sides computer-managed: a beep, the game goes on
  Ask,      // "Are you sure?" titled "End The Game In Progress?"
  Deferred, // a play is being shown: the close is taken once it ends
  Closed,   // nothing in progress: the window simply closes
};

enum class PanelList { Lineup, Bench, Bullpen };

struct PanelRow {
  std::string text;  // UTF-8
  int player = 0;    // 0: an empty or heading row
  bool atBat = false;  // the side's current batting slot: outlined and bold
};

// The scoreboard as the window paints it.
struct ScoreboardView {
  std::array<std::string, 3> abbreviation;  // [side], UTF-8
  std::array<std::string, 3> city;
  int innings = 9;                          // columns shown
  std::array<std::vector<int>, 3> runsByInning;  // -1: not yet batted
  std::array<int, 3> runs{}, hits{}, errors{}, leftOnBase{};
  int inning = 1;
  bool top = true;
  int balls = 0, strikes = 0, outs = 0;
};

// The diamond as the window paints it.
struct DiamondView {
  std::array<std::string, 4> runner;  // bases 1..3, empty when none; UTF-8
  std::string batter, pitcher, onDeck;
  int pitchCount = 0;
  std::array<std::string, 10> fielder;  // positions 1..9
};

inline constexpr const char* kGameOverTitle = "Game Over!";
inline constexpr const char* kCloseQuestion = "Are you sure?";
inline constexpr const char* kCloseTitle = "End The Game In Progress?";
inline constexpr const char* kZoomCompleteText = "Zoom Complete!";
inline constexpr int kZoomItems = 27;
// The zoom menu's "End of Game": the computer plays the game out unseen.
inline constexpr int kZoomEndOfGameItem = 9;
inline constexpr int kPauseOptions = 5;
inline constexpr const char* kFinishedGameBox = season::kFinishedGameBoxName;

// The stop of zoom item 1..27: innings 1..9, batters 101..109 and 201..209; none for another item.
engine::ZoomTarget ZoomTargetOf(int item);
// The caption of pause option 1..5, in the order the step between plays tests them.
std::string PauseOptionCaption(int option);

class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The players of the sounds between plays: silent, until the screen puts
  // its own in force once its sounds start.
  platform::Binding<GameSounds>& SoundsBinding() { return sounds_; }

  // An exhibition of league clubs `visitor` at `home`, set up as the headless
  // program sets one up. Empty on success, else why not (UTF-8).
  std::string SetUpExhibition(int visitor, int home, Managed managed);
  // Game `game` of the schedule, as the scheduled-games window hands it over:
  // its clubs, park, date, day or night and managers; the computer's sides
  // have their rosters reviewed. Empty on success, else why not (UTF-8).
  std::string SetUpScheduledGame(int game);
  // The next game of playoff series `series` of block `block`, both sides the
  // person's; its result posts as a playoff game. The caller ends the playoff
  // context (`season::EndPlayoffGameForScreen`) when the screen closes.
  std::string SetUpPlayoffGame(int block, int series);
  // A game off the schedule, both sides the person's, on the chosen park (0:
  // the home club's), date and time of day: an exhibition, or with `leagueGame`
  // an unscheduled league game. Empty on success, else why not (UTF-8).
  // An exhibition side may take its club from another league folder
  // (`sideFolders` by side 1 and 2; empty: the current league's). The game
  // keeps the league date's year as it stood.
  std::string SetUpSpecialGame(int visitor, int home, int park, int month, int day, bool night, bool leagueGame,
                               const std::array<std::string, 3>& sideFolders = {});
  // A saved game just resumed (`season::ResumeGame`): under way, its
  // managers as saved, ready for the defence to call; its plays so far head
  // the play-by-play.
  void TakeResumedGame();
  bool Resumed() const { return resumed_; }

  // --- the window's activation, and the preferences' confirming command ---
  Activation Activate();
  // The preferences' Ok: the game start with the chosen managers (the
  // session's own unless `choices` says otherwise). False when refused.
  bool ConfirmPreferences();
  bool ConfirmPreferences(const season::GameStartChoices& choices);
  void IgnoreNextActivate() { ignoreNextActivate_ = true; }
  // A head-to-head host's chooser of the other manager's side (1 or 2; 0
  // cancelled), asked by Play! before anything is sent; none asks nothing.
  void SetOpponentChooser(std::function<int()> choose) { chooseOpponent_ = std::move(choose); }
  // The computer game's speed for this game alone ("Regular - View Plays"
  // when true); the user's setting is read at the start and never written.
  void WatchComputerGame(bool watched);

  // --- what the window shows ---
  bool InProgress() const;
  bool Over() const;
  bool Finished() const { return finished_; }
  bool SetUpDone() const { return setUpDone_; }
  bool Underway() const;
  bool Busy() const { return busy_; }
  bool AnyPersonSide() const;
  bool BothComputer() const;
  bool CallAwaited() const;  // a person's call is due
  int CallingSide() const;
  bool OffenceCalls() const;
  PlayOptions Options() const;
  ScoreboardView Scoreboard() const;
  DiamondView Diamond() const;
  // The list's rows; for the lineup the columns "Lineup Display" chooses.
  std::vector<PanelRow> Panel(int side, PanelList list) const;
  // The list's header: the city and the column titles over the rows (UTF-8).
  std::string PanelHeader(int side, PanelList list) const;
  PanelList PanelShown(int side) const { return panel_[static_cast<std::size_t>(side)]; }
  void ShowPanel(int side, PanelList list) { panel_[static_cast<std::size_t>(side)] = list; }
  // Every play-by-play line of the game so far, oldest first (UTF-8).
  const std::vector<std::string>& PlayByPlay() const { return playByPlay_; }
  // Where each play of the game under way begins among those lines.
  const std::vector<std::size_t>& PlayStarts() const { return playStarts_; }
  // The steps played: a plate appearance each, or a pitch each pitch by pitch.
  int PitchesPlayed() const { return pitches_; }
  // The pitches both sides' pitchers have thrown in the game.
  int PitchesThrown() const;
  league::ManagerKind ManagerKind(int side) const;
  std::string TeamCity(int side) const;  // right-trimmed, UTF-8
  // The club's header colours (text, background) as the records keep them.
  std::pair<std::int32_t, std::int32_t> TeamColours(int side) const;

  // --- the pre-game ---
  // The pre-game frame is up: the game start showed it for a person's game
  // not yet under way; "Play Ball!" or the first call, however made, hides it.
  bool PregameShown() const { return pregameShown_; }
  void HidePregame() { pregameShown_ = false; }
  // Before the first pitch of the game (the introduction is written then).
  bool AtFirstPitch() const;

  // --- the person's calls ---
  // Button 1..8 (or the list's item of that number, `pressed` false). At the
  // first batter of a game against the computer it first asks the short-rest
  // question; a pressed button then warns of the pitcher due up.
  CallRefusal CallButton(int button, bool pressed = true);
  // The short-rest question, once a game at the first batter, when the
  // computer's starter would pitch on short rest: answered No, that side
  // becomes the person's and its starter leaves the lineup, and the side is
  // returned (its roster window opens for another starter); else 0.
  int ShortRestStarterChange();
  CallRefusal Call(const std::string& call, CallAnswers answers = {});
  // The keys typed at the list: "1".."8" call, "C" or blank the computer
  // call, "Q" the quick pitch; any other key does nothing (false).
  bool Key(char key, CallRefusal* refusal = nullptr);
  // "C": the computer makes this one call for the person's side.
  bool ComputerCall();
  // The quick button: a normal pitch and a swing, for a game the person manages both sides of.
  CallRefusal QuickPitch();
  // The "Q" key: its own checks, then the quick call where it is offered.
  CallRefusal QuickKey();
  bool QuickPitchEnabled() const;
  // Ticked, it lasts to the end of the half-inning.
  void SetNoThrow(bool ticked);
  bool NoThrow() const { return noThrow_; }

  // --- a watched computer game ---
  bool Watched() const;          // both sides computer-managed, plays viewed
  bool Paused() const;
  std::string PauseCaption() const;  // "Pause" or "Continue"
  bool PauseVisible() const;
  // The pause button: "Pause" hands both sides to the person, "Continue" to the computer.
  void TogglePause();
  // One step of the step timer; true while more steps are due (the timer
  // stays on), false when it has nothing to do (it goes idle).
  bool StepWatched();
  bool StepDue() const;

  // --- pause options, pitch by pitch, zoom ---
  void TogglePauseOption(int option);
  bool PauseOption(int option) const;
  void TogglePitchByPitch();
  bool PitchByPitch() const;
  // Plays ahead to item 1..27's stop. True when "Zoom Complete!" is to be said.
  bool Zoom(int item);
  // After "Zoom Complete!": a game that is not an exhibition is saved where
  // the zoom stopped.
  void SaveWhereZoomStopped();
  // The introduction before the first pitch is written over a game saved as
  // it stands then, its lineups set.
  void SaveBeforeFirstPitch();

  // --- changes from the panels ---
  Permission PinchHitterAsked(int side, int player) const;
  bool SendPinchHitter(int side, int player);
  Permission PitchingChangeAsked(int side, int player) const;
  std::string WarmUpQuestion(int side, int player) const;
  bool BringInPitcher(int side, int player, bool enterUnwarmed = true);

  // A manager's dialog changed the game: its play lines are taken; after a
  // pinch hitter the defence may answer him before the pitch.
  void ManagerChangeMade(bool pinchHitter);

  // The roster window opened for a side has closed: its lineup changes are
  // in the game; their play lines are taken and the calls offered again.
  void RosterClosed();

  // --- "Delete Last Play" ---
  // The test before the question; allowed carries "Delete last play?" and the play.
  Permission DeleteLastPlayAsked() const;
  // After Yes: the last pitch taken back (score, count, runners, lineups and
  // pitch counts as they stood), the game saved at once and the defence's call
  // offered again. Empty on success, else why not.
  std::string TakeBackLastPlay();

  // --- the end ---
  // Saves the clubs (posting a league game), writes the box of the finished
  // game and returns the "Game Over!" text. Once a game; later calls return
  // the same text.
  std::string FinishGame();
  const std::string& FinalText() const { return finalText_; }

  // The game preferences opened from the screen's menus: the game counts as
  // under way once its first play is set up, and no play continues, unless a
  // play still shown waits on its word to be settled (`playShown`).
  void PreferencesOpening(bool playShown);
  // ... and closed: a zoom still going plays on with both sides the
  // computer's, shown rather than instant.
  void PreferencesClosed();

  // "Reset Display": the calls of the side to call offered again (the step
  // between plays run again). False when no person's call is due.
  bool ResetDisplay();

  // --- closing ---
  CloseAnswer RequestClose();
  // The closing question, "Are you sure?".
  std::string CloseQuestion() const;
  // The answer to "Are you sure?". Yes ends the game in progress, saved as
  // it stands for a resume.
  void AnswerClose(bool yes);
  bool Quit() const { return quit_; }
  // A close asked for during a play, due now that the play has ended (once).
  bool TakeDeferredClose();
  // What went wrong at the end, for the window to say: a club not saved, the box not written.
  bool SaveFailed() const { return saveFailed_; }
  const std::string& BoxProblem() const { return boxProblem_; }

 private:
  // The quick button's and the "Q" key's call, once their checks are made.
  CallRefusal PlayQuickCall();
  class Screen;
  void Begin(Managed managed);
  void PlayPendingPitch();
  void CollectLines(bool afterPitch);
  void AfterAction();
  void SaveChange();
  // The batter and a hurt runner, asked before the pitcher-bats warning; the
  // defence's open positions after it.
  CallRefusal CheckCall(bool quick) const;
  CallRefusal CheckDefence() const;

  std::unique_ptr<Screen> screen_;
  // The engine's next-play view from the first Begin until the session goes.
  std::optional<platform::ScopedBinding<engine::NextPlayView>> nextPlayBound_;
  // The undo's saves while a person's side is saved after each play: this
  // session's own guard, so a second session leaves the first one's alone.
  std::optional<platform::ScopedBinding<engine::GameSaver>> saverBound_;
  // The engine's word on the undo menu item, from the first Begin.
  std::optional<platform::ScopedBinding<engine::InjuryStageView>> undoMenuBound_;
  // The wrap-up's hold, alignment and pitcher-batting labels, for the window.
  std::optional<platform::ScopedBinding<engine::AfterPlayView>> captionsBound_;
  platform::Binding<GameSounds> sounds_{SilentSounds()};
  Managed managed_ = Managed::None;
  bool setUpDone_ = false;
  bool resumed_ = false;
  bool ignoreNextActivate_ = false;
  bool busy_ = false;
  bool finished_ = false;
  bool quit_ = false;
  bool closePending_ = false;
  bool noThrow_ = false;
  bool pitcherBatsWarned_ = false;
  bool chainStarted_ = false;
  bool underway_ = false;        // a computer game's start, which the engine's own mark does not record
  bool zooming_ = false;
  bool pausedByPerson_ = false;  // "Pause" handed both sides of a watched game to the person
  bool deferredClose_ = false;
  bool saveFailed_ = false;
  bool pregameShown_ = false;
  bool starterQuestionAsked_ = false;
  int halfSeen_ = 0;  // the half-inning the lines were last collected in
  std::uint64_t clearedSeen_ = 0;
  std::vector<std::size_t> playStarts_;  // the engine's line clearings when the lines were last collected
  std::string boxProblem_;
  int viewComputerPlays_ = 0;
  std::function<int()> chooseOpponent_;
  int linesSeen_ = 0;
  std::size_t linesBeforePitch_ = 0;  // the play-by-play before the last pitch, for an undo
  int pitches_ = 0;
  // The ticker copy as it stood when the game began.
  bool tickerCopyExisted_ = false;
  std::uintmax_t tickerCopySize_ = 0;
  std::filesystem::file_time_type tickerCopyTime_{};
  std::string finalText_;
  std::array<PanelList, 3> panel_{PanelList::Lineup, PanelList::Lineup, PanelList::Lineup};
  std::vector<std::string> playByPlay_;
};

}  // namespace halvar::game
