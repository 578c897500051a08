// What the in-game manager dialogs share: the questions they put to the
// person (a seam the windows fill, whose headless default answers Yes and
// never waits), the result of a change, and the lineup check every change
// passes before it is made.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/kept_lines.h"

namespace halvar::game::dialogs {

inline constexpr int kNoSlotChosen = -99;

// The double-switch box's answer: the slot for the incoming player, and the
// accepted "Lineup Change?" offer (a pinch hitter or runner in slot
// `moveSlot` takes position `movePosition`).
struct SwitchChoice {
  int slot = kNoSlotChosen;
  int moveSlot = 0;
  int movePosition = 0;
};

// The person's answers. `ask` a Yes/No question, `tell` an OK notice,
// `chooseSlot` the double-switch box for `player` going to `position`. The
// headless default answers Yes and keeps the incoming player in the slot he
// would take without a box (the pitcher's own). `showLines` shows the
// play-by-play lines a change has just written, where a window shows them
// before its notice; without it they wait for the window to close.
struct Person {
  std::function<bool(const std::string& text, const std::string& title)> ask;
  std::function<void(const std::string& text, const std::string& title)> tell;
  std::function<SwitchChoice(int side, int player, int position)> chooseSlot;
  std::function<void()> showLines;

  bool Ask(const std::string& text, const std::string& title) const { return !ask || ask(text, title); }
  void Tell(const std::string& text, const std::string& title) const {
    if (tell) tell(text, title);
  }
  void ShowLines() const {
    if (showLines) showLines();
  }
};

// A change the person asked for: made, refused with a notice, or dropped
// (a question answered No, a box closed).
struct Change {
  bool made = false;
  std::string refusal;  // the notice of a refusal; empty when dropped or made
  std::string title;
  bool beep = false;        // refused without words
  bool sendLineup = false;  // a head-to-head game: the peer gets the lineup message
  static Change Refused(std::string text, std::string title = "") {
    Change c;
    c.refusal = std::move(text);
    c.title = c.refusal.empty() ? "" : (title.empty() ? c.refusal : std::move(title));
    return c;
  }
  static Change Beep() {
    Change c;
    c.beep = true;
    return c;
  }
};

// What the game screen shows that a dialog repeats: its fatigue phrase
// (shown or not) and whether its turn light is red.
struct ScreenFacts {
  bool fatigueShown = false;
  std::string fatigue;
  bool turnLightRed = false;
  bool teamPicturesShown = false;  // the clubs' logos beside the line score
};

// One side's lineup as it stands: batting slots 1..10 with their positions,
// and the fielders at positions 1..10.
struct LineupPicture {
  std::array<int, 11> order{};
  std::array<int, 11> positions{};
  std::array<int, 11> fielders{};
};
LineupPicture PictureOf(int side);

// The dialogs format their lines through the game's kept selection.
using game::FormatBatter;
using game::FormatPitcher;
using game::KeptLines;

// --- names and texts the dialogs build from ---
std::string FirstLast(int side, int player);  // both trimmed
std::string LastName(int side, int player);   // trimmed
std::string ShortName(int side, int player);  // right-trimmed
std::string CityOf(int side);                 // trimmed
std::string PositionAbbreviation(int position);  // "P" .. "PR", "?" for 0
std::string PositionFullName(int position);
bool HideRealStats();
int ShownSet();  // 1 real, 2 replay when the league hides real statistics
bool WarmUpRuleOn();

// The side's club colours (text, background) as the records keep them; none
// when the side holds no club of the league.
std::optional<std::pair<std::int32_t, std::int32_t>> ClubColours(int side);

// --- the game in play as the dialogs show it ---
// The player at field position 1..9 of the side, 0 for none.
int FielderAt(int side, int position);
// The batter and the pitcher facing him.
struct AtBat {
  int battingSide = 0, fieldingSide = 0;
  int batter = 0, pitcher = 0;
};
AtBat CurrentAtBat();
// The side's pitcher as "First Last" (each right-trimmed), empty for none.
std::string PitcherName(int side);
// The quick bullpen's lineup list of the side: each batting slot's player
// with the side's batter marked, his bats, short name and position.
std::vector<std::string> LineupListRows(int side);
// The base coach's question: the runner (his running rating shown unless the
// league hides real statistics) and the fielder making the play (his arm).
struct CoachPeople {
  std::string runner, arm;  // empty when nobody is named
  int runnerSide = 0, fielderSide = 0;
};
CoachPeople BaseCoachPeople(int runner);
bool ComputerManaged(int side);
int ChallengesLeft(int side);

// The slot 1..9 the side's pitcher bats in (the last holding position 1, or
// the one he entered when a pinch hitter or runner now holds it), 10 when he
// does not bat.
int PitcherBattingSlot(int side);
// The pitcher's batting spot after a fielder took his: kept for the pitcher
// now in the game, until another comes in.
void MovePitcherBattingSlot(int side, int slot);
// Whether this computer plays a head-to-head game (host or client).
bool HeadToHead();
bool InternetClient();

// A substitution notice: an empty line and the text, as the computer
// manager's changes are told; nothing on a head-to-head client.
void TellSubstitution(const std::string& text);

}  // namespace halvar::game::dialogs
