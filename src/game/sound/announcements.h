// What the narrator announces: the batter stepping in, a new pitcher and the
// final score. Each is built from copies of the game state (the batter and
// pitcher are never written back) and draws from the display's source.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/crowd_sound.h"

namespace halvar::game::sound {

// Who has been announced this game, kept by the display.
struct AnnouncedState {
  // [scorecard column 0..20][side 0..2][player 0..101]
  std::vector<unsigned char> BatterAnnounced = std::vector<unsigned char>(21 * 3 * 102);
  std::array<std::array<unsigned char, 102>, 3> PitcherAnnounced{};
  int PinchHitAnnounced = 0;
  int PregameCeremonyOn = 0;  // set by the pre-game ceremony, cleared by the pitcher announcement
  std::array<std::array<unsigned char, 102>, 3> PinchRunnerAnnounced{};
  int PreGameSpoken = 0;
  // The display's copies of the play's text and of the half-inning's recap
  // are emptied once spoken (the game keeps its own); the next play fills them.
  int PlayTextEmptied = 0;
  int RecapEmptied = 0;
  int NarrationPauseDue = 0;  // a synopsis or recap was just spoken: the play-call box waits a moment
  unsigned char& Batter(int column, int side, int player);
};
AnnouncedState& Announced();
// A new game: nobody announced yet.
void ClearAnnouncements();
// After a play that ends a plate appearance.
void PlateAppearanceEnded();
// Every play once resolved: its text and recap are there to be said again.
void PlayResolved();
// The play's text as the display holds it: empty once the narrator said it.
const std::string& PlayDescriptionShown();

// The batter's line, empty when he is not announced now (a count on him,
// the column past 19, already announced, "First AB" after his first).
std::string AnnouncePinchHitter();
// The batter's announcement mark of his scorecard column cleared, so that he
// is announced again (a pinch hitter just sent).
void ForgetBatterAnnounced(int side, int player);
// The computer's pinch hitter facing a person's defence: taken up afresh and
// announced when the narrator tells pinch hitters or batters.
std::string AnnounceComputerPinchHitter(int side, int player);
// The new pitcher's line, empty when he is not new. After the ceremony it
// first lets the anthem end, waiting at most the anthem's length and 2 s.
std::string AnnounceNewPitcher();
std::string AnnounceNewPitcher(GameSounds& players);

// What the final score reads, gathered from the game; the builder below
// takes it whole so the text is tested apart from the game.
struct FinalScoreInput {
  std::string parkName;  // the stored 30 characters
  int doubleheaderGame = 0;  // 0, 1 or 2
  int inning = 9;
  std::array<std::string, 3> city{};  // stored 15 characters, [1] visitors [2] home
  std::array<int, 3> runs{};
  bool exhibition = false, playoff = false;
  int winningSide = 0, losingSide = 0;
  std::array<int, 3> streak{};  // by side
  std::string winner, loser, saver;  // stored first + " " + stored last
  int winnerWins = 0, winnerLosses = 0, loserWins = 0, loserLosses = 0, saves = 0;
  struct Homer {
    std::string name;
    int game = 0, total = 0;
  };
  std::vector<Homer> homers;
  int hours = 0, minutes = 0;
};
std::string FinalScoreText(const FinalScoreInput& in, const std::function<int(int)>& draw);
FinalScoreInput FinalScoreFromGame();
std::string AnnounceFinalScore();

// The final score spoken once a game, when the narrator tells the
// "Post-Game"; the text spoken (empty when it was not).
std::string SpeakFinalScore();
// Nobody is at the screen at the game's end (a picture's run): nothing is spoken.
void SkipFinalScore();

// The side at bat's new pinch runners, on a repaint of the screen: each once
// a game, when he first stands on a base, "Last is the new runner at 2nd"
// left as the pending line and spoken; one not on a base when first seen is
// marked without a word. The line spoken, or empty.
std::string AnnouncePinchRunners();

// How long the pitcher announcement may wait for an anthem: its length and 2 s.
int AnthemWaitLimitMillis(double anthemSeconds);

}  // namespace halvar::game::sound
