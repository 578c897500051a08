// What the report window's tabbed box needs of one played game, gathered
// while its box is loaded: the report text, both sides' names and colours,
// the line score, the team labels with their records, the pitchers of record
// and the batters pictured, the game film and the recap. The window lays
// its pages out from it with BuildBoxPage.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/box_pages.h"
#include "reports/recaps.h"

namespace halvar::reports {

// The window's box choices live in the program setup, so they outlast the run.
// The page the set-up marks: page 1 until a choice is held.
int ChosenBoxPage();
// Keeps page `number` (1 to 9) as the choice; `save` writes the setup at once.
void ChooseBoxPage(int number, bool save = true);
// The box font size, 0 small, 1 medium, 2 large (3 or more is set to small).
int BoxFontChoice();
void ChooseBoxFont(int choice, bool save = true);

struct BoxPhoto {
  std::string caption;  // last name, a line break, the game line
  std::string tooltip;  // " First Last "
  std::string photoPath;  // host path of the photo file; empty for none named
  int position = 0;       // the primary real position, for the generic picture
  bool leftThrower = false;
};

struct BoxView {
  bool ok = false;
  std::string message;
  int gameNumber = 0;
  BoxPageInput input;  // lines, sides, last inning, film, recap; the window sets the sizes
  LineScoreFigures figures;
  std::string headline;
  std::array<std::string, 3> teamLabels;       // the city, a line break, the won-lost text
  std::array<std::string, 3> teamLogoPaths;    // host paths; empty when the logo is not shown
  std::array<std::string, 3> pitcherCaptions;  // "W: Name", a line break, "12-5"
  std::array<BoxPhoto, 3> pitchers;
  // The photo row was built: both pitchers' pictures stand, empty for a side with no pitcher of record.
  bool photoRowBuilt = false;
  std::array<std::vector<BoxPhoto>, 3> photos;  // best first
  std::string filmName;  // the film file the Film page read; empty when none
  // The film a clicked play opens, named with " at " alone; empty for a game in progress.
  std::string playFilmName;
};

// Game `gameNumber` of the scores file (its stored box name): its box report
// written to the report file as the box-score command writes it, and all the pages need.
// A box of an older format (season::BoxInCurrentLayout of the game's result
// mark) is not read: the report file is left empty, and the view holds no lines.
BoxView LoadBoxView(int gameNumber);
// The stored box `name` ("BOX57"), the report file left alone.
BoxView LoadBoxView(const std::string& name);
// The stored box `name` as the window shows it: its report written to the
// report file as for a posted game (an exhibition's "Box-Game-Done" too).
BoxView LoadShownBoxView(const std::string& name);

// "Game Completed: ...", the host and the edition of the box in memory; a
// host or edition the box does not vouch for reads "N/A".
std::string BoxscoreInformationText();

// What of the game on the screen changes its box pages.
struct BoxGameContext {
  // An exhibition in progress: each side's club is read from its own league
  // folder (empty or shorter than 10 characters: the league's), and the
  // pitchers of record are the game's (side 0: none; place in the side's slot).
  bool exhibitionInProgress = false;
  std::array<std::string, 3> sideFolders;
  int winningSide = 0, winningPitcher = 0, losingSide = 0, losingPitcher = 0;
  // A head-to-head game: its score and inning are the live ones.
  bool internetGame = false;
  std::array<int, 3> liveRuns{};
  int liveInning = 0;
  // A game still being played (not yet over): its pages show no photo strip,
  // neither the batters' pictures nor the pitchers of record.
  bool stillPlaying = false;
};
// The context of the game in memory, from the game's state.
BoxGameContext CurrentBoxGameContext();

// The report file's box text and the box in memory (the game just played).
BoxView BoxViewOfLoadedGame(const std::vector<std::string>& lines, bool gameInProgress,
                            const BoxGameContext& context = {});

// The film's entries read from `host`; false when it holds none (missing, or under 200 bytes).
bool ReadBoxFilm(const std::string& host, std::vector<BoxFilmEntry>& entries);

// Whether a picture file is used: it exists, its name ends in one of
// `extensions` (upper-cased) and it is at least 50 bytes long.
bool PictureUsable(const std::string& host, const std::vector<std::string>& extensions);

}  // namespace halvar::reports
