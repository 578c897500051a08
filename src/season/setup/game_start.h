// The start of a game: the game preferences window's confirming command
// (Play! while a game is pending, Ok otherwise) turns the window's choices
// into the game's set-up (managers, the computer general managers' rosters,
// the park picture, the game era), and "Play Ball!" ends the pre-game. One
// routine for the headless game, the tests and the game screen.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "league/files/manager_kind.h"
#include "platform/seam.h"
#include "season/setup/preferences.h"

namespace halvar::season {

// What the preferences window holds when its confirming command is pressed.
struct GameStartChoices {
  // By side (1 visitor, 2 home): who manages the side.
  std::array<league::ManagerKind, 3> managerKind{league::ManagerKind::Unset, league::ManagerKind::Computer,
                                                 league::ManagerKind::Computer};
  int parkPicture = 0;  // 0 day, 1 night, 2 alternate (park_picture.h)
  // The game era list's index; below 0 keeps the league's era.
  int gameEra = -1;
  // The window's controls, stored as its main button stores them (none: the
  // view stores what it holds).
  const PreferenceControls* controls = nullptr;
};

// The windows as the game start sees them: the preferences window, the game
// screen and the head-to-head host. The headless default shows nothing,
// keeps the preferences the setup holds and never waits.
class GameStartView {
 public:
  virtual ~GameStartView() = default;
  // The preferences window's controls into the program setup: its own
  // settings save and, before it, the copies the confirming command makes
  // (post-play pop-ups, chalkboard size, display checks, box printouts and,
  // when `copyBothSidesChecks`, the both-offences and both-defences checks,
  // which a head-to-head game keeps as stored).
  virtual void StorePreferences(bool /*copyBothSidesChecks*/) {}
  virtual void HidePreferencesWindow() {}

  // The game screen.
  virtual void StopGameSounds() {}  // its media players and crowd timer, when sound effects were turned off
  virtual void ShowPregameFrame(bool /*shown*/) {}
  virtual void ShowParkPicture(const std::string& /*name*/) {}
  virtual void EnableSpectatorPause() {}
  // A computer-against-computer game watched at regular speed: the play-call
  // panel, the fielders and the screen are shown and the pause button reads
  // "Continue". False when there is no screen to watch it on.
  virtual bool PauseWatchedComputerGame() { return false; }

  // The head-to-head host: the opponent's side (1 or 2; 0 when cancelled),
  // the whole game sent to the client, the rules sent again.
  virtual int ChooseOpponentSide() { return 0; }
  virtual void Beep() {}
  virtual void SendGameToClient(int /*opponentSide*/) {}
  virtual void SendRules() {}

  // "Play Ball!": the umpire's call (`file` in the sounds folder) started at
  // `volume` when the umpire's volume is above 0; whether it still plays; one
  // yield to the window's events; the anthem stopped; the play-call list
  // given the focus.
  virtual void PlayUmpireCall(const std::string& /*file*/, int /*volume*/) {}
  // The pause after the call has started, before the anthem stops.
  virtual void PauseAfterUmpireCall(std::chrono::milliseconds /*pause*/) {}
  virtual bool UmpireCallPlaying() { return false; }
  virtual void YieldToEvents() {}
  virtual void StopAnthem() {}
  virtual void FocusPlayCallList() {}
};

enum class GameStartOutcome {
  PreferencesSaved,   // Ok: no game pending, the preferences were stored
  Started,            // Play!: the game is set up and begins
  Refused,            // No to the both-computer question: nothing changed
  OpponentNotChosen,  // a head-to-head host cancelled the opponent's side
};

inline constexpr const char* kBothComputerQuestion =
    "You have selected 'computer' managers for both teams. Continue?";
// How long "Play Ball!" waits at most for the umpire's call to end.
inline constexpr std::chrono::milliseconds kUmpireCallTimeLimit{8000};
inline constexpr std::chrono::milliseconds kUmpireCallPause{1000};

// The confirming command. While a game is pending a league or playoff game
// with both sides chosen "C" asks `kBothComputerQuestion` first; No changes
// nothing. The computer general manager reviews a computer side's roster only
// before the game is under way.
GameStartOutcome StartGame(const GameStartChoices& choices, GameStartView& view);
GameStartOutcome StartGame(const GameStartChoices& choices);  // headless view

// "No Computer Subs (Human Subs Only)" into the game: the person at this
// screen makes the computer club's changes. Only where a person manages a
// club here: a game of two computers, or one over the link, keeps the
// computer's own changes, for nobody here may make them.
// It takes the diamond display for the engine's captions as well.
void TakeSubstitutionPreference();

// "Play Ball!": hides the pre-game frame, saves the game, plays the umpire's
// call and waits for it to end, at most `limit`.
void PlayBall(GameStartView& view, std::chrono::milliseconds limit = kUmpireCallTimeLimit);

namespace game_start_seam {
// The save at "Play Ball!" (before the first pitch, so no undo copy is made).
extern platform::Seam<void()> SaveGame;
}  // namespace game_start_seam

}  // namespace halvar::season
