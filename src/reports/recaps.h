// The recap's three renderings beside the box report's own text: the box
// page's cells (kept as the generator's calls), the printed recap after a
// printed box score, and the recap reports' file of chosen games in text or
// HTML with the game list it is chosen from.
#pragma once

#include <string>
#include <vector>

#include "reports/box_pages.h"
#include "reports/print_layout.h"
#include "season/box/game_recap.h"

namespace halvar::reports {

// Keeps the generator's calls in order.
class RecordedRecap : public season::RecapOutput {
 public:
  void WriteRecapHeading(const std::string& text) override;
  void WriteRecapNotice(const std::string& text) override;
  void WriteRecapSectionBreak() override;
  void WriteRecapLine(season::RecapSection section, int side, const std::string& abbreviation,
                      const std::string& label, const std::string& text, bool opensSection) override;
  std::vector<RecapItem> items;
};

// The recap of the box in memory for the page or for paper.
std::vector<RecapItem> TellRecap(season::RecapMedium medium, bool currentGameReport = false, bool gameDone = false);

// The printed recap: an empty line, "Game Recap" bold and underlined, the
// notice or the recap's lines, an empty line for each section break.
std::vector<PrintedLine> PrintedRecap(const std::vector<RecapItem>& items);
// Whether a printed box score gets the recap: "Box Printouts" asks for it and
// no printed line already begins with "Recap".
bool RecapPrintedWithBox(bool asked, const std::vector<PrintedLine>& printed);

// The printed recap of the box the report window shows: the game in memory,
// or else the stored box whose box score the report file holds.
std::vector<PrintedLine> PrintedRecapOfShownBox();

// What the report window prints: the report's chosen sections and, for a box
// score whose "Box Printouts" tick "Recap", its recap at the end.
std::vector<PrintedLine> PrintedReportWithRecap(const records::GameSetupRecord& setup);

// --- the recap reports ---

struct RecapGame {
  int gameNumber = 0;       // of the scores file
  std::string line;         // "Apr  5 Boston 3 Chicago 4"
  std::string boxName;      // the stored box's name, trimmed
};
// The teams of the team list: "All Teams" first, then the active clubs by city.
struct RecapTeams {
  std::vector<std::string> names;  // [0] "All Teams"
  std::vector<int> numbers;        // [0] 0
};
RecapTeams RecapTeamList();
// The posted games of the team at `teamIndex` of the list (0 every club), latest first.
std::vector<RecapGame> RecapGameList(const RecapTeams& teams, int teamIndex);

// "Recap-" + the season text + " mm-dd-yyyy".
std::string DefaultRecapFileName(const std::string& seasonText, int month, int day, int year);

struct RecapRequest {
  std::string fileName;  // without its extension, as typed
  bool html = false;
  bool boxScore = true;
  bool recap = true;
  std::vector<RecapGame> games;  // in the list's order (latest first); written earliest first
  bool overwrite = false;        // an existing file that holds anything is replaced
};

enum class RecapFileOutcome { Written, NameTooShort, NoGames, BadName, Exists, WriteFailed };
struct RecapFileResult {
  RecapFileOutcome outcome = RecapFileOutcome::Written;
  std::string message;  // what to tell, as the window tells it
  std::string title;
  std::string path;     // the file written
  int missingBoxes = 0;
};

// The name's length and the games chosen, as the report checks them first:
// Written where both hold.
RecapFileResult CheckRecapChoices(const RecapRequest& request);
// The recap file in the league folder (or a folder of it the name gives). A
// write that fails keeps the lines written before it; a game whose box is
// missing gets a line saying so.
RecapFileResult WriteRecapFile(const RecapRequest& request);
// The file's lines as they would be written.
std::vector<std::string> RecapFileLines(const RecapRequest& request, int* missingBoxes = nullptr);

// Text for the HTML form: & < > and " escaped.
std::string HtmlEscaped(const std::string& text);

}  // namespace halvar::reports
