// The announcer's introduction of a game before its first pitch: the
// welcome, the occasion, the match-up, the clubs' form, the two starters, the
// hitters' milestones and the weather. Its choices of words draw from the
// display's random source, so a game draws the same with or without it.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

// Sound codes of the anthems the introduction starts.
inline constexpr int kUnitedStatesAnthem = 120;
inline constexpr int kCanadianAnthem = 130;
// Phrase groups of the side-1 starter's introduction and of a first start.
inline constexpr int kStarterPhraseGroup = 151;
inline constexpr int kFirstStartPhraseGroup = 152;

// The game screen's pre-game frame as the introduction sees it; the headless
// default shows and plays nothing.
class PregameIntroView {
 public:
  virtual ~PregameIntroView() = default;
  virtual void PlayAnthem(int /*soundCode*/) {}
  virtual void ShowWeatherPicture(int /*icon*/, bool /*shown*/) {}
  virtual void ShowIntroduction(const std::string& /*text*/) {}
};

// The introduction's sections in order, for the clubs in team slots 1 and 2
// and the game state as it stands; their concatenation is the text. Builds
// the game's weather first when it has none (and the game is not played as
// a head-to-head client).
std::vector<std::string> PregameIntroLines();

// The anthem the game opens with: its sound code with sound effects and the
// anthem preference on, not in a doubleheader's later game; 0 otherwise.
int PregameAnthemCode();

// The whole build: the anthem (sound effects and the anthem preference on,
// not a doubleheader's later game), the weather picture, `PregameIntroText`
// rebuilt from the lines, and the text shown.
void WritePregameIntro(PregameIntroView& view);
void WritePregameIntro();  // headless view

}  // namespace halvar::season
