/*
 * Turns a schedule text into game records and puts them in place of the league's current schedule
 * file. Each of the two import tools opens its input, parses the whole text and matches its clubs
 * before anything is written, so a bad line stops the run with the old schedule intact. Both then
 * go through WriteLeagueSchedule, which commits the file and loads it into memory. A fetched input
 * is kept only after that commit has succeeded. The remaining tool just asks for the scheduler
 * window to be opened.
 */
#include "devtools/imports/schedule_builders.h"

#include "devtools/csv_reader.h"
#include "devtools/devtool_tools.h"
#include "devtools/imports/club_codes.h"
#include "devtools/imports/import_input.h"
#include "devtools/imports/program_commit.h"
#include "devtools/imports/season_schedules.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {

namespace sg = records::schedule_game;
namespace tm = records::team;
using records::ScheduleGameRecord;

namespace {

// The league's abbreviations as the six-field texts write them.
const CodeTable kSixFieldCodes = {{"NYY", "NYA"}, {"NYM", "NYN"}, {"SF", "SFN"},  {"CHC", "CHN"},
                                  {"CHW", "CHA"}, {"KC", "KCA"},  {"LAD", "LAN"}, {"SD", "SDN"},
                                  {"LAA", "ANA"}, {"TB", "TBA"},  {"STL", "SLN"}};
// The season texts' codes as the league abbreviates them.
const CodeTable kSeasonFileCodes = {{"NYN", "NYM"}, {"NYA", "NYY"}, {"KCA", "KC"},  {"SLN", "STL"}, {"TBA", "TB"},
                                    {"CHN", "CHC"}, {"ANA", "LAA"}, {"SDN", "SD"},  {"LAN", "LAD"}, {"SFN", "SF"}};

// The number indexes the table directly with no range check; the loops here pass 1 to 80.
const records::TeamRecord& Club(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }

// Replaces the league's current schedule file by `games` (the file as it was
// kept beside it) in one commit, and loads it.
bool WriteLeagueSchedule(const std::vector<ScheduleGameRecord>& games, DevtoolOutput& out) {
  const auto file = league::leaguefile::InLeagueFolder(league::League().schedule.ScheduleFileName);
  const bool ok = tools::InLeagueCommit("schedule", out, [&](std::string* problem) {
    if (!ReplaceKeepingCopy(file, ScheduleImage(games), problem)) return false;
    league::LoadSchedule();
    return true;
  });
  // The body may already have loaded the new games when the commit fails, so the schedule is
  // loaded again to bring memory back in line with the file.
  if (!ok) league::LoadSchedule();
  return ok;
}

}  // namespace

// Case and outer blanks do not matter: " al " gives 2. The 0 for other text tells callers that the
// league is unknown, which they treat as an unmatched club and not as one to leave out.
int TextLeague(const std::string& field) {
  const std::string l = platform::UCase(platform::Trim(field));
  return l == "AL" ? 2 : l == "NL" ? 1 : 0;
}

// One active club is enough, and the search stops at the first.
bool LeagueHolds(int n) {
  for (int t = 1; t <= 80; ++t)
    if (Club(t).Get(tm::Active) == 1 && Club(t).Get(tm::League) == n) return true;
  return false;
}

std::optional<std::vector<ScheduleGameRecord>> SixFieldGames(const std::string& contents, const std::string& shownName,
                                                             std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<ScheduleGameRecord>> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Slot 0 is unused, so club numbers index directly and 0 can mean "no club found". Slots of
  // inactive clubs stay empty, and the matching loop passes over them.
  std::string codes[81];
  for (int n = 1; n <= 80; ++n)
    if (Club(n).Get(tm::Active) == 1)
      codes[n] = platform::UCase(Converted(platform::Trim(Club(n).Get(tm::Abbreviation)), kSixFieldCodes));
  // The text is one stream of fields, line breaks or not: a field whose value
  // is above 0 starts a game of six fields; any other field is passed over alone.
  struct Field {
    std::string text;
    std::int64_t line;
  };
  // Each field keeps its own line number, because a game may begin on one line and end on another
  // and the messages name the line where it began.
  std::vector<Field> stream;
  {
    CsvReader reader(contents);
    std::vector<std::string> f;
    while (reader.Next(f))
      for (auto& field : f) stream.push_back({platform::Trim(field), reader.LineNumber()});
  }
  std::vector<ScheduleGameRecord> games;
  for (std::size_t i = 0; i < stream.size();) {
    // Moving on by one field, not six, lets the reading find its place again after headings or
    // empty fields. With a start at index 12, fields 12 to 17 form the game and the search resumes
    // at 18.
    if (LeadingNumber(stream[i].text) <= 0) {
      ++i;
      continue;
    }
    const std::string at = "Line " + std::to_string(stream[i].line) + " of " + shownName;
    // Tested before the six fields are copied, so the copy cannot run past the end: with 10 fields
    // and a start at index 5, 11 is above 10 and the text is refused.
    if (i + 6 > stream.size()) return fail(at + " starts a game of six fields that the file ends inside.");
    std::string f[6];
    for (int k = 0; k < 6; ++k) f[k] = stream[i + static_cast<std::size_t>(k)].text;
    i += 6;
    const auto month = DirectNumber(f[1]), day = DirectNumber(f[2]);
    // The comparison with the whole-number cast refuses fractions such as 4.5. The range is tested
    // first, so the cast is made only on a value that fits an int. The day below is checked the
    // same way.
    if (!month || *month < 1 || *month > 12 || *month != static_cast<int>(*month))
      return fail(at + " has \"" + f[1] + "\" where the month (1 to 12) belongs.");
    if (!day || *day < 1 || *day > 31 || *day != static_cast<int>(*day))
      return fail(at + " has \"" + f[2] + "\" where the day (1 to 31) belongs.");
    int visitor = 0, home = 0;
    const std::string road = platform::UCase(f[4]), host = platform::UCase(f[5]);
    // A club matches by its converted abbreviation or by its city name. The loop does not stop at
    // a match, so if several clubs fit, the highest-numbered one stands.
    for (int n = 1; n <= 80; ++n) {
      if (Club(n).Get(tm::Active) != 1) continue;
      const std::string city = platform::UCase(platform::Trim(Club(n).Get(tm::City)));
      if (codes[n] == road) visitor = n;
      if (codes[n] == host) home = n;
      if (city == road) visitor = n;
      if (city == host) home = n;
    }
    if (visitor == 0) return fail("Missing Team Road:" + f[4] + " (" + at + ").");
    if (home == 0) return fail("Missing Team Home:" + f[5] + " (" + at + ").");
    // Tested before the game is added, so a text with exactly the limit passes and one game more
    // refuses it whole.
    if (games.size() >= static_cast<std::size_t>(league::kMaxScheduleGames))
      return fail(shownName + " holds more than " + std::to_string(league::kMaxScheduleGames) +
                  " games, more than a schedule holds.");
    // The first field only marks where a game starts. The record gets year 0 and game of the day 1
    // whatever the text holds.
    ScheduleGameRecord g = NewScheduleGame(visitor, home, static_cast<int>(*month), static_cast<int>(*day), 0, 1);
    // Only the first letter is stored, in upper case: "night" becomes "N".
    g.Set(sg::DayNight, platform::Left(platform::UCase(f[3]), 1));
    games.push_back(g);
  }
  return games;
}

std::optional<std::vector<ScheduleGameRecord>> SeasonFileGames(const std::vector<ScheduleTextGame>& text,
                                                               std::string* error) {
  std::vector<ScheduleGameRecord> games;
  for (const ScheduleTextGame& g : text) {
    int club[2] = {0, 0};
    bool outside = false;
    for (int side = 0; side < 2; ++side) {
      // The text's own code first: the program's leagues carry the texts' own
      // codes (NYA, KCA, ANA), which the translation alone would never find.
      const std::string& read = side == 0 ? g.Visitor() : g.Home();
      club[side] = ClubWithCode(read, true);
      if (club[side] != 0) continue;
      const std::string code = Converted(read, kSeasonFileCodes);
      club[side] = ClubWithCode(code, true);
      if (club[side] != 0) continue;
      // A club of a league the league does not hold: its games are not the league's.
      const int of = TextLeague(g.field[side == 0 ? 4 : 7]);
      // Only a club of a known league without active clubs here makes the game an outside one. The
      // other side is still looked up, so an unmatched club there that does not qualify refuses
      // the whole text.
      if (of != 0 && !LeagueHolds(of)) {
        outside = true;
        continue;
      }
      // The message gives the code after translation, which can differ from what the text shows.
      if (error)
        *error = "Unaasigned Import for: " + code;
      return std::nullopt;
    }
    if (outside) continue;
    ScheduleGameRecord r = NewScheduleGame(club[0], club[1], g.Month(), g.Day(), 0, 1);
    const std::string light = g.DayNight();
    // Anything but exactly "D" or "N" is stored as "N", so an empty mark counts as a night game.
    // Lower case is already raised by DayNight.
    r.Set(sg::DayNight, light == "D" || light == "N" ? light : std::string("N"));
    r.Set(sg::Headline, "");
    r.Set(sg::BoxFileName, "");
    games.push_back(r);
  }
  return games;
}

int SixFieldScheduleTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  const std::string folder = ScheduleTextFolder();
  const int year = LeagueYear();
  const auto host = ScheduleTextPath(platform::HostPath(folder), year);
  const std::string shown =
      platform::JoinWindows(folder, host.empty() ? std::to_string(year) + "SKED.txt" : host.filename().string());
  std::string error;
  // Opened even when the folder holds no text for the year, since the input may come from the URL
  // setting instead; the path built from the shown name then stands in.
  auto input = ImportInput::Open(host.empty() ? platform::HostPath(shown) : host, shown, settings.from, &error);
  if (!input) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  // With neither a file found nor a fetched one, nothing is read and the missing-file message
  // follows.
  const auto contents =
      host.empty() && !input->Fetched() ? std::nullopt : platform::ReadWholeFile(input->Path());
  if (!contents) {
    out.Message("There is no schedule file " + input->Name() + ". Nothing was written.");
    return 1;
  }
  const auto games = SixFieldGames(*contents, input->Name(), &error);
  if (!games) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  if (!WriteLeagueSchedule(*games, out)) return 1;
  // Reached only once the schedule is written, so a fetched text that failed to parse or commit is
  // not kept by this call.
  KeepFetched(*input, out);
  out.Message(Spaced(static_cast<long long>(games->size())) + " Games!");
  return 0;
}

// The input comes from the first argument or the default file. Parsing and club matching are
// separate steps here: the text is checked for form first, and only then are its codes looked up
// in the league.
int SkedBuilderTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  std::filesystem::path host;
  std::string shown;
  shown = settings.args.empty() ? std::string(kSeasonScheduleFile) : settings.args[0];
  host = platform::HostPath(shown);
  std::string error;
  auto input = ImportInput::Open(host, shown, settings.from, &error);
  if (!input) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  const auto text = ReadScheduleText(input->Path(), input->Name(), &error, kMaxSeasonFileGames);
  if (!text) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  const auto games = SeasonFileGames(*text, &error);
  if (!games) {
    out.Message(error);
    return 1;
  }
  if (!WriteLeagueSchedule(*games, out)) return 1;
  KeepFetched(*input, out);
  out.Message(std::to_string(games->size()) + " Games!");
  return 0;
}

int ScheduleTestTool(const DevtoolSettings&, DevtoolOutput& out) {
  // The window presets its default choices each time it is opened this way.
  if (out.OpenWindow(DevtoolWindow::ComputerScheduler)) return 0;
  // Headless there is nothing to show: said, and not ended as done.
  out.Message("The computer scheduler is a window of the desktop program; there is none to open here.");
  return 1;
}

}  // namespace halvar::devtools::imports
