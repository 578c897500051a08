// A played game's box score as tabbed pages of text cells: the header (the
// headline, the team labels with their records and the line score), the page
// buttons, and each page (Complete, Batting, Pitching, Misc, both scoresheets,
// Recap, Play-By-Play, Film) laid out in twips from the box writer's text.
// The pages compute no figure: they cut the writer's lines at the columns
// its headings stand in. Headless; the report window draws the cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvar::reports {

// Colours as the team records hold them: red in the low byte, then green, then blue.
using BoxColour = std::uint32_t;
constexpr BoxColour BoxRgb(int r, int g, int b) {
  return static_cast<BoxColour>(r & 255) | static_cast<BoxColour>(g & 255) << 8 | static_cast<BoxColour>(b & 255) << 16;
}
inline constexpr BoxColour kBoxBlack = BoxRgb(0, 0, 0);
inline constexpr BoxColour kBoxWhite = BoxRgb(255, 255, 255);
inline constexpr BoxColour kBoxNavy = BoxRgb(0, 0, 64);
inline constexpr BoxColour kBoxCream = BoxRgb(255, 224, 192);

enum class BoxAlign { Left, Right, Centre };

struct BoxCell {
  std::string text;
  int left = 0, top = 0, width = 0, height = 0;
  BoxAlign align = BoxAlign::Right;
  BoxColour fore = kBoxBlack, back = kBoxWhite;
  int play = 0;  // the play row's number on the play-by-play page; 0 for any other cell
  std::string tooltip;
};

// Pages in the order of their buttons, 1 to 9.
inline constexpr int kBoxPageCount = 9;

struct BoxSideInfo {
  std::string city;          // trimmed
  std::string abbreviation;  // trimmed
  BoxColour fore = kBoxBlack, back = kBoxWhite;  // the text colour made to read on the back
  BoxColour clubFore = kBoxBlack;                 // the club's own text colour
};
// A side's heading colours as its club's record gives them.
struct BoxSideColours {
  BoxColour fore = kBoxBlack, back = kBoxWhite, clubFore = kBoxBlack;
};

// One entry of a game film: its heading and its 34 lines as stored.
struct BoxFilmEntry {
  std::string heading;
  std::vector<std::string> lines;
};

// One call the recap generator made of its output, kept for the page.
struct RecapItem {
  enum Kind { Heading, Notice, SectionBreak, Line } kind = Line;
  int section = 0;  // 1 innings, 2 batters, 3 pitchers
  int side = 0;
  std::string abbreviation, label, text;
  bool opensSection = false;  // stands half a row lower on the page
};

struct BoxPageInput {
  std::vector<std::string> lines = std::vector<std::string>(1);  // the report text, from 1
  double width = 14678 / 0.96;  // of the page canvas, twips
  int fontChoice = 1;            // 0 small, 1 medium, 2 large
  int colourScheme = 0;          // 0 team colours, 1 black/white, 2 navy/white
  std::array<BoxSideInfo, 3> sides;  // 1 visitor, 2 home
  // Both clubs' colours read again from their team file, for a heading label
  // of scheme 0 that would stand in one colour; unknown when it cannot be read.
  bool rereadKnown = false;
  std::array<BoxSideColours, 3> reread;
  int lastInning = 9;
  bool gameInProgress = false;
  // The film of the game; `filmFound` false when neither name held one.
  bool filmFound = false;
  std::vector<BoxFilmEntry> film;
  std::string filmSearch;
  // The recap as the generator told it; `recapShown` false where the page stays empty.
  bool recapShown = true;
  std::vector<RecapItem> recap;
  // Below every page: the logo and the visible height of the page area.
  int logoHeight = 600, logoWidth = 600;
  int visibleHeight = 6000;
  // The middle of the line score above the page, in the page's twips; below 0: the page's middle.
  double lineScoreCentre = -1;
};

struct BoxPage {
  std::vector<BoxCell> cells;
  int labelFontSize = 10;
  int labelHeight = 0;
  int rowStep = 0;
  int logoLeft = 0, logoTop = 0;
  bool logoShown = true;  // not on a page with no report lines
  int height = 0;     // of the page canvas
  int scrollMax = 1;  // in steps of 150 twips
  bool searchShown = false;  // the film's search box over the line score
};

// The nine buttons' captions: "Complete" ... "Scoresheet-ABC", "Scoresheet-XYZ", "Recap", "Play-By-Play", "Film".
std::array<std::string, kBoxPageCount + 1> BoxButtonCaptions(const std::string& visitorAbbreviation,
                                                             const std::string& homeAbbreviation);
// The caption of page `number` (1 to 9); a number out of range gives page 1's.
std::string BoxPageCaption(int number, const std::string& visitorAbbreviation, const std::string& homeAbbreviation);

// The page named by `caption` ("Complete", "Batting", ...); a caption that
// names no page gives a page with nothing on it but the logo, and a report
// with no lines a page with nothing at all.
BoxPage BuildBoxPage(const BoxPageInput& input, const std::string& caption);

// --- the header band ---

// "  Boston 3 Chicago 4  ": cities and runs, two blanks each side.
std::string BoxHeadline(const std::string& visitorCity, int visitorRuns, const std::string& homeCity, int homeRuns);

// The won-lost text a line-score line carries after the side's city: "12-5";
// empty when the city's last three letters are not on it.
std::string BoxWonLostText(const std::string& lineScoreLine, const std::string& city);

struct LineScoreCell {
  std::string text;
  int width = 0;  // of its column, twips
};
struct LineScoreGrid {
  int columns = 0;  // innings + 5
  // rows 0 headings, 1 visitor, 2 home, 3 an empty strip
  std::array<std::vector<LineScoreCell>, 4> rows;
  int width = 0;
};
struct LineScoreFigures {
  int inning = 9;  // the last inning played
  std::array<int, 3> runs{}, hits{}, errors{};
  // runs by inning [side][1..50]
  std::array<std::array<int, 51>, 3> byInning{};
};
// The line score: headings, both sides' innings and R H E. The team cells
// come from lines 2 and 3 of the report text (3 and 4 when line 2's is blank).
LineScoreGrid BuildLineScore(const std::vector<std::string>& lines, const LineScoreFigures& figures, double windowWidth,
                             double windowHeight);

// --- the photo row ---

// A batter's game figures (both hands added) for his game score and caption.
struct BatterGame {
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, hitByPitch = 0, strikeouts = 0;
  int runs = 0, stolenBases = 0, caughtStealing = 0, doublePlays = 0, runsBattedIn = 0;
};
int BattingGameScore(const BatterGame& game);
// "3-4 HR  3 Rbi": the line under a photo.
std::string PhotoGameLine(const BatterGame& game);
// How many batters a side shows by the game's length: 3, 2 from 14 innings, 1 from 16, none from 18.
int PhotoPicks(int lastInning);
// The batters to show, best score first: indexes into `scores` (of the
// eligible players, -1 where not eligible); a tie goes to the lower index,
// a best below 5 ends the picks.
std::vector<int> PhotoChoices(const std::vector<int>& scores, int picks);

// The game film's file name: "0705 Jul 5 Boston at Chicago.flm", "-2" before
// ".flm" for a doubleheader's second game; `separator` " at " or " @ ".
std::string BoxFilmFileName(int month, int day, const std::string& monthName, const std::string& visitorCity,
                            const std::string& homeCity, bool secondGame, const std::string& separator = " at ");

}  // namespace halvar::reports
