// The recap's renderings and the recap reports.
#include "reports/recaps.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_header_record.h"
#include "reports/report_state.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "season/box/stored_game.h"

namespace halvar::reports {

namespace {

namespace gs = records::game_score;
namespace tm = records::team;

// Turns the int numbers used by the tables into an index. A negative number would become a huge
// one, so callers check the range first.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Only pads: text longer than `width` keeps its full length.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

}  // namespace

void RecordedRecap::WriteRecapHeading(const std::string& text) {
  // Each call of the generator becomes one item, in call order, so the recap can be laid out later
  // without running the generator again.
  items.push_back({RecapItem::Heading, 0, 0, "", "", text});
}
void RecordedRecap::WriteRecapNotice(const std::string& text) { items.push_back({RecapItem::Notice, 0, 0, "", "", text}); }
void RecordedRecap::WriteRecapSectionBreak() { items.push_back({RecapItem::SectionBreak, 0, 0, "", "", ""}); }
void RecordedRecap::WriteRecapLine(season::RecapSection section, int side, const std::string& abbreviation,
                                   const std::string& label, const std::string& text, bool opensSection) {
  // The section is kept as a plain int, and PrintedRecap casts it back.
  items.push_back({RecapItem::Line, static_cast<int>(section), side, abbreviation, label, text, opensSection});
}

// Runs the generator once against a recorder and hands over what it collected. The list is empty
// when the generator wrote nothing, which PrintedRecapOfShownBox uses as its sign to try the
// stored game.
std::vector<RecapItem> TellRecap(season::RecapMedium medium, bool currentGameReport, bool gameDone) {
  RecordedRecap recorded;
  season::RecapRun run;
  run.medium = medium;
  run.currentGameReport = currentGameReport;
  run.gameDone = gameDone;
  season::BuildGameRecap(recorded, run);
  return recorded.items;
}

std::vector<PrintedLine> PrintedRecap(const std::vector<RecapItem>& items) {
  std::vector<PrintedLine> lines;
  for (const RecapItem& item : items) switch (item.kind) {
      case RecapItem::Heading:
        // The empty line sets the heading apart from what stands before it.
        lines.push_back({});
        lines.push_back({item.text, true, true});
        break;
      case RecapItem::Notice: lines.push_back({item.text}); break;
      case RecapItem::SectionBreak: lines.push_back({}); break;
      case RecapItem::Line:
        // The line is put together with the paper layout, and trailing blanks are cut as in the
        // other printed lines.
        lines.push_back({platform::RTrim(season::RecapLineText(season::RecapMedium::Paper,
                                                                static_cast<season::RecapSection>(item.section),
                                                                item.abbreviation, item.label, item.text))});
        break;
    }
  return lines;
}

// Prevents a second recap: if any printed line already starts with "Recap" in the first column,
// none is added.
bool RecapPrintedWithBox(bool asked, const std::vector<PrintedLine>& printed) {
  if (!asked) return false;
  return std::none_of(printed.begin(), printed.end(), [](const PrintedLine& l) { return l.text.starts_with("Recap"); });
}

std::vector<PrintedLine> PrintedRecapOfShownBox() {
  const bool currentGame = Viewer().CurrentGameReport == 1;
  // The first try uses the game data as it stands now. Only if that yields nothing, a box name is
  // known and the report is not the current game's is the stored game opened.
  std::vector<RecapItem> items = TellRecap(season::RecapMedium::Paper, currentGame);
  const std::string name = season::Box().ShownBoxName;
  if (items.empty() && !name.empty() && !currentGame)
    season::UseStoredGame({name, false}, season::StoredReport::BoxScore,
                          [&](season::StoredGameReport&) { items = TellRecap(season::RecapMedium::Paper); });
  // If the stored game gives no items either, the result is empty and the caller inserts nothing.
  return items.empty() ? std::vector<PrintedLine>{} : PrintedRecap(items);
}

// Adds the recap to box score reports only, and only when the preference is exactly 1. Other
// reports come back as PrintedReport made them.
std::vector<PrintedLine> PrintedReportWithRecap(const records::GameSetupRecord& setup) {
  std::vector<PrintedLine> lines = PrintedReport(BoxPrintOptionsOf(setup));
  const bool asked = setup.Get(records::game_setup::PrintGameRecap) == 1;
  if (Viewer().ReportKind.starts_with("BOX") && RecapPrintedWithBox(asked, lines)) {
    // The recap belongs to the report: it stands before the user's footer and its empty line.
    const std::ptrdiff_t footer = Viewer().ReportFooterText.empty() ? 0 : 2;
    auto recap = PrintedRecapOfShownBox();
    // With 40 lines of which the last two are the footer, the recap goes in at index 38. The
    // insert position is taken after the recap has been built.
    lines.insert(lines.end() - footer, std::make_move_iterator(recap.begin()), std::make_move_iterator(recap.end()));
  }
  return lines;
}

// --- the recap reports ---

RecapTeams RecapTeamList() {
  // `names` and `numbers` run in step: the same position in both means the same club. Position 0
  // is the entry for all teams, with number 0.
  RecapTeams list;
  list.names.push_back("All Teams");
  list.numbers.push_back(0);
  const auto& table = league::League().teams.TeamTable;
  std::vector<int> teams;
  // Team numbers run from 1 to 80, and the table may be shorter; only active clubs are listed.
  for (int t = 1; t <= 80 && Z(t) < table.size(); ++t)
    if (table[Z(t)].Get(tm::Active) == 1) teams.push_back(t);
  // By the whole city field, in an exchange sort: each place takes the least
  // city after it, so two clubs of one city may change places.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (table[Z(teams[i])].Get(tm::City) > table[Z(teams[j])].Get(tm::City)) std::swap(teams[i], teams[j]);
  for (int t : teams) {
    // Only the shown name is trimmed; the sort above compared the full field.
    list.names.push_back(platform::RTrim(table[Z(t)].Get(tm::City)));
    list.numbers.push_back(t);
  }
  return list;
}

// `teamIndex` is a position in the list from RecapTeamList, not a team number. The scores are
// loaded before the table is read.
std::vector<RecapGame> RecapGameList(const RecapTeams& teams, int teamIndex) {
  std::vector<RecapGame> games;
  league::LoadScores();
  const auto& schedule = league::League().schedule;
  const auto& table = league::League().teams.TeamTable;
  const auto& months = league::League().names.MonthNames;
  // Position 0 and any position outside the list give 0, which lists the games of all teams.
  const int only = teamIndex >= 1 && Z(teamIndex) < teams.numbers.size() ? teams.numbers[Z(teamIndex)] : 0;
  // A team number outside the table gives an empty city instead of a bad read.
  auto city = [&](int t) { return t >= 0 && Z(t) < table.size() ? platform::Trim(table[Z(t)].Get(tm::City)) : ""; };
  // Runs from the last score to the first. RecapFileLines walks the list backwards to undo this,
  // so the two orders must be changed together.
  for (int n = schedule.ScoresCount; n >= 1; --n) {
    // The stored count may be larger than the table; such numbers are passed over.
    if (Z(n) >= schedule.ScoresTable.size()) continue;
    const auto& r = schedule.ScoresTable[Z(n)];
    const int visitor = r.Get(gs::VisitorTeam), home = r.Get(gs::HomeTeam);
    // Without a chosen club, one side with a number from 1 to 80 is enough to list the game.
    const bool listed = only == 0 ? (visitor >= 1 && visitor <= 80) || (home >= 1 && home <= 80)
                                  : visitor == only || home == only;
    if (!listed) continue;
    const int month = r.Get(gs::Month), day = r.Get(gs::Day);
    std::string line = (month >= 1 && month <= 12 ? months[Z(month)] : std::string()) + " ";
    // Days below 10 get an extra blank so that the columns after them line up.
    line += (day < 10 ? " " : "") + std::to_string(day) + " ";
    line += city(visitor) + " " + std::to_string(r.Get(gs::TeamTotals, records::schedule_game::kVisitorRuns)) + " ";
    line += city(home) + " " + std::to_string(r.Get(gs::TeamTotals, records::schedule_game::kHomeRuns));
    // The score number and the box file name travel with the text, so the game can be opened and
    // named later without another search.
    games.push_back({n, line, platform::Trim(r.Get(gs::BoxFileName))});
  }
  return games;
}

std::string DefaultRecapFileName(const std::string& seasonText, int month, int day, int year) {
  // Drops the last character of the season text. The empty case is handled apart, because size() -
  // 1 would wrap round. "1998x" with April 5, 1998 gives "Recap-1998 04-05-1998".
  std::string season = seasonText.empty() ? "" : seasonText.substr(0, seasonText.size() - 1);
  char date[16];
  // A usual date takes 10 characters and the ending zero; snprintf cuts anything that would not
  // fit the buffer.
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, year);
  return "Recap-" + season + " " + date;
}

// Goes through the source once and writes to a new string, so the ampersands it adds are not
// escaped again.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  return out;
}

namespace {

// The recap file's own rendering of the generator's calls.
class RecapFileOutput : public season::RecapOutput {
 public:
  // Keeps a reference to the caller's lines, which must outlive this object.
  RecapFileOutput(std::vector<std::string>& lines, bool boxScore) : lines_(lines), boxScore_(boxScore) {}
  void WriteRecapHeading(const std::string&) override {
    // The heading's text is left out of the file; after a box score an empty line takes its place.
    if (boxScore_) lines_.push_back("");
  }
  // Notices leave no trace in the file.
  void WriteRecapNotice(const std::string&) override {}
  void WriteRecapSectionBreak() override { lines_.push_back(""); }
  void WriteRecapLine(season::RecapSection section, int, const std::string& abbreviation, const std::string& label,
                      const std::string& text, bool) override {
    lines_.push_back(season::RecapLineText(season::RecapMedium::File, section, abbreviation, label, text));
  }

 private:
  std::vector<std::string>& lines_;
  bool boxScore_;
};

}  // namespace

// Each game is gathered in its own list and added to the file's lines only when its reading has
// ended. HTML tags surround the whole, and escaping is done once near the end.
std::vector<std::string> RecapFileLines(const RecapRequest& request, int* missingBoxes) {
  std::vector<std::string> lines;
  // The escaping loop below starts at index 6 because these are exactly six lines; a line added or
  // removed here must change that number.
  if (request.html) lines = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"};
  const std::string rule(132, '_');
  int missing = 0;
  bool first = true;
  // The list runs latest first; the file earliest first.
  for (auto it = request.games.rbegin(); it != request.games.rend(); ++it) {
    if (first) {
      // The opening rule is written once, before the first game, so a request with no games has
      // none.
      lines.push_back("");
      lines.push_back(rule);
      first = false;
    }
    const season::BoxFileName name{it->boxName, false};
    std::vector<std::string> game;
    const auto report = season::UseStoredGame(name, season::StoredReport::BoxScore, [&](season::StoredGameReport& r) {
      // Always gives three lines of at least 150 characters, blank where the report is shorter.
      for (int k = 1; k <= 3; ++k) game.push_back(Padded(Z(k) <= r.lines.size() ? r.lines[Z(k - 1)] : "", 150));
      game.push_back("");
      if (request.boxScore) {
        const auto& header = season::Box().BoxHeader;
        const int count = std::min<int>(header.Get(records::box_header::BoxLineCount), 150);
        for (int k = 5; k <= count; ++k) game.push_back(Padded(header.Get(records::box_header::BoxLines(k)), 150));
        game.push_back("");
      }
      if (request.recap) {
        // The generator writes straight into this game's lines, after the box score if there is
        // one.
        RecapFileOutput out(game, request.boxScore);
        season::RecapRun run;
        run.medium = season::RecapMedium::File;
        run.currentGameReport = Viewer().CurrentGameReport == 1;
        season::BuildGameRecap(out, run);
      }
    });
    if (!report.ok) {
      // Never the game before's box: the reader is told this one is missing.
      ++missing;
      // The assignment throws away whatever was gathered before the failure, so the file holds one
      // message for this game and goes on with the next.
      game = {"Game " + std::to_string(it->gameNumber) + " (" + it->line + "): its box score could not be read. " +
              report.message};
    }
    for (std::string& l : game) lines.push_back(std::move(l));
    lines.push_back("");
    lines.push_back(rule);
    lines.push_back("");
  }
  if (request.html) {
    // Runs before the closing tags are added, so those stay as they are, while names and messages
    // with special characters are escaped.
    for (std::size_t k = 6; k < lines.size(); ++k) lines[k] = HtmlEscaped(lines[k]);
    lines.insert(lines.end(), {"</PRE>", "</BODY>", "</HTML>"});
  }
  // The count is optional; a null pointer means the caller does not want it.
  if (missingBoxes) *missingBoxes = missing;
  return lines;
}

// The name is tested first, so when both choices are wrong the message is about the name.
// WriteRecapFile goes on only if the outcome is still Written.
RecapFileResult CheckRecapChoices(const RecapRequest& request) {
  RecapFileResult result;
  if (request.fileName.size() <= 2) {
    result.outcome = RecapFileOutcome::NameTooShort;
    result.message = result.title = "Please specify a recap file name!";
    return result;
  }
  if (request.games.empty()) {
    result.outcome = RecapFileOutcome::NoGames;
    result.message = "You must select at least one game!";
    result.title = "Invalid Selection!";
  }
  return result;
}

// Settles the choices, then the name and folder, then whether the file may be replaced, and builds
// the text last. Each refusal returns early with a message and title for the user.
RecapFileResult WriteRecapFile(const RecapRequest& request) {
  RecapFileResult result = CheckRecapChoices(request);
  if (result.outcome != RecapFileOutcome::Written) return result;
  // The ending is always added, so "june" becomes "june.txt" and "june.txt" becomes
  // "june.txt.txt".
  const std::string file = platform::Trim(request.fileName) + (request.html ? ".htm" : ".txt");
  // A folder of the league folder may be named; a character a Windows name
  // cannot hold fails as opening it there would.
  const bool openable = file.find_first_of("<>:\"|?*") == std::string::npos &&
                        std::none_of(file.begin(), file.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
  const std::filesystem::path host = platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, file));
  // Bad names and failed writes share one text; the outcome tells them apart.
  auto bad = [&](RecapFileOutcome outcome) {
    result.outcome = outcome;
    result.message = "Invalid file name! Path not required. Text file name only!";
    result.title = "Invalid File Name!";
    return result;
  };
  // The folder must be there already: the name's own folder is not made.
  if (!openable || !platform::IsPlainFileName(host.filename().string()) ||
      !platform::DirectoryExists(host.parent_path()))
    return bad(RecapFileOutcome::BadName);
  result.path = host.string();
  // Opened for appending and closed: a missing file is made, its length read.
  if (!platform::TouchFile(host)) return bad(RecapFileOutcome::BadName);
  // Touching the file may just have made it, so length decides, not existence: an empty file is
  // written without asking. To go ahead after the question, the caller sends the request again
  // with `overwrite` set.
  if (!request.overwrite && platform::FileLength(host) > 0) {
    result.outcome = RecapFileOutcome::Exists;
    result.message = result.title = "Overwrite existing file?";
    return result;
  }
  // The whole text is built before the file is emptied, so an existing recap stays in place while
  // the games are being read.
  std::string text;
  for (const std::string& line : RecapFileLines(request, &result.missingBoxes))
    text += platform::Cp1252ToUtf8(line) + "\r\n";
  // Emptied, then written: what was written before a failure stays in the file.
  if (!platform::WriteFileAtomically(host, "") || !platform::AppendToFile(host, text))
    return bad(RecapFileOutcome::WriteFailed);
  // Games whose box could not be read do not change this outcome; `missingBoxes` tells how many
  // there were.
  result.outcome = RecapFileOutcome::Written;
  return result;
}

}  // namespace halvar::reports
