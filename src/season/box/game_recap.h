// The narrative recap of a finished game: its notable half-innings with their
// game notes, its notable batters and its pitchers of record. One generator
// tells it to an output: the report text, the box page, paper or a recap file.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

enum class RecapSection { Innings = 1, Batters = 2, Pitchers = 3 };

// Where a recap goes. The report text is the box report's own recap; the
// page trims the visitor's abbreviation in a score, paper and the file keep
// it in four characters.
enum class RecapMedium { Report, Page, Paper, File };

class RecapOutput {
 public:
  virtual ~RecapOutput() = default;
  virtual void WriteRecapHeading(const std::string& text) = 0;
  virtual void WriteRecapNotice(const std::string& text) = 0;
  virtual void WriteRecapSectionBreak() = 0;
  // `abbreviation` trimmed; `label` "1st:" on a half-inning's first line,
  // empty on its others and on every other section's; `text` begins with a
  // blank. `opensSection`: the first inning line, the first batter, the
  // winner's line (the page sets these half a row lower; the save's and the
  // loser's never).
  virtual void WriteRecapLine(RecapSection section, int side, const std::string& abbreviation,
                              const std::string& label, const std::string& text, bool opensSection) = 0;
};

struct RecapRun {
  RecapMedium medium = RecapMedium::Report;
  // The report of the game being played or just ended: the recap stops
  // after the batters, except on the page of a game that has just ended.
  bool currentGameReport = false;
  bool gameDone = false;
  // Values in [0, 1) the recap's own source gives before its seeded ones.
  std::vector<double> queuedDraws;
};

// Tells the recap of the game in the box buffers, the clubs in team slots 1
// and 2. Nothing for a box of other clubs than the sides'. The report text
// also tells nothing while a game is being played or for a box without the
// recap's blocks, for which page and paper give "Game Recap - Not
// Available". The wording's chances come from a source seeded from the box:
// the same game reads the same each time, and the game's sequence is not touched.
void BuildGameRecap(RecapOutput& out, const RecapRun& run);

// A recap line as text: the abbreviation to column 5, the label right-aligned
// (four characters in the report text, five on paper and in the recap file)
// on the innings' lines, then the text.
std::string RecapLineText(RecapMedium medium, RecapSection section, const std::string& abbreviation,
                          const std::string& label, const std::string& text);

// The recap of the game in the box buffers as the box report's text, its
// heading included. `currentGameReport`: the recap stops after the batters.
std::vector<std::string> GameRecapLines(bool currentGameReport = false);

// The pitcher's innings as the recap writes them: "7", "6.2", ".1".
std::string RecapInningsText(int outs);

}  // namespace halvar::season
