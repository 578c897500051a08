// The historical team colours import.
#include "maintenance/historical_colors.h"

#include <algorithm>

#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/program_files.h"
#include "league/files/run_access.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace {

// The place name, the first and last year, then five colours of three components: 3 + 5 * 3.
constexpr int kFields = 18;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Fields parted by commas or line ends (blank lines part nothing); a field in
// double quotes may hold a comma.
std::vector<std::string> Fields(std::string_view text) {
  // Gives one flat list for the whole text. A line's end closes a field just as a comma does, so a
  // record may run over several lines: `"a, b",1900` gives the two fields `a, b` and `1900`.
  std::vector<std::string> fields;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (platform::Trim(line).empty()) continue;
    std::string field;
    // Starts afresh on each line, so a quote left open cannot swallow the lines after it.
    bool quoted = false;
    for (char c : line) {
      // The quotes themselves are dropped; they only switch the meaning of commas.
      if (c == '"') quoted = !quoted;
      else if (c == ',' && !quoted) {
        fields.push_back(platform::Trim(field));
        field.clear();
      } else if (c != '\r') {
        field += c;
      }
    }
    // Closes the line's last field, so a comma at the end of a line leaves an empty field behind
    // it.
    fields.push_back(platform::Trim(field));
  }
  return fields;
}

// A field's number as the file means it: its leading whole number (an
// optional sign, then digits), 0 when it begins with none or is empty.
int LeadingWhole(const std::string& text) {
  // "12abc" gives 12, "-5" gives -5 and "abc" gives 0. The value is held at 2147483647 after each
  // digit, so a long run of digits cannot overflow.
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = std::min<long long>(value * 10 + (text[at] - '0'), 2147483647);
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

ColorFile ParseColorFile(std::string_view text) {
  ColorFile out;
  // The list is cut into records of kFields by position alone, so one field too many or too few
  // shifts what follows.
  std::vector<std::string> fields = Fields(text);
  // A last record cut short keeps its missing fields empty.
  if (fields.size() % kFields != 0) fields.resize((fields.size() / kFields + 1) * kFields);
  for (std::size_t r = 0; r * kFields < fields.size(); ++r) {
    const std::string* field = &fields[r * kFields];
    ColorRecord record;
    // Kept in capitals, because FindColorRecord looks up the city in capitals.
    record.key = platform::UCase(field[0]);
    record.firstYear = LeadingWhole(field[1]);
    const int last = LeadingWhole(field[2]);
    // A last year below 1880, which includes an empty field's 0, leaves the span open at the end.
    record.lastYear = last < 1880 ? 9999 : last;
    for (int c = 0; c < 5; ++c) {
      int rgb[3] = {0, 0, 0};
      // A component past 0..255 would spill into the next one's byte: it is held to the range.
      for (int k = 0; k < 3; ++k) rgb[k] = std::clamp(LeadingWhole(field[3 + 3 * c + k]), 0, 255);
      // Red goes in the lowest byte, green in the next and blue in the third: 255, 128, 0 gives
      // 255 + 256 * 128 = 33023.
      record.colors[Z(c)] = rgb[0] + 256 * rgb[1] + 65536 * rgb[2];
    }
    out.records.push_back(std::move(record));
  }
  return out;
}

// Maps other spellings of a city to a key in capitals, as ParseColorFile stores them. The
// comparison is exact, case included, once outer blanks are trimmed.
std::string AlternateColorKey(std::string_view city) {
  static constexpr struct {
    const char* city;
    const char* key;
  } kKeys[] = {{"BOSTON (A)", "BOSTON(A)"},         {"BOSTON (N)", "BOSTON(N)"},
               {"ST. LOUIS (A)", "ST. LOUIS(A)"},   {"ST. LOUIS (N)", "ST. LOUIS(N)"},
               {"ST LOUIS (A)", "ST LOUIS(A)"},     {"ST LOUIS (N)", "ST LOUIS(N)"},
               {"New York (A)", "NEW YORK(A)"},     {"New York(Y)", "NEW YORK(A)"},
               {"New York (Y)", "NEW YORK(A)"},     {"New York (N)", "NEW YORK(N)"},
               {"New York(M)", "NEW YORK(N)"},      {"New York (M)", "NEW YORK(N)"},
               {"Chicago (N)", "CHICAGO(N)"},       {"Chicago(C)", "CHICAGO(N)"},
               {"Chicago (C)", "CHICAGO(N)"},       {"Chicago (A)", "CHICAGO(A)"},
               {"Chicago(W)", "CHICAGO(A)"},        {"Chicago (W)", "CHICAGO(A)"},
               {"Los Angeles (N)", "LOS ANGELES(N)"}, {"Los Angeles(D)", "LOS ANGELES(N)"},
               {"Los Angeles (D)", "LOS ANGELES(N)"}, {"LA-Anaheim", "LOS ANGELES(A)"}};
  const std::string trimmed = platform::Trim(city);
  for (const auto& k : kKeys)
    if (trimmed == k.city) return k.key;
  return {};
}

// The city's own name is tried first, the alternate key only when no record fits it. The result
// points into `records` and is good only while that vector stands unchanged.
const ColorRecord* FindColorRecord(const std::vector<ColorRecord>& records, std::string_view city, int year) {
  const auto find = [&records, year](const std::string& key) {
    const ColorRecord* found = nullptr;
    // The search runs to the end, so of several records that fit the year the last one wins. Both
    // end years count as inside.
    for (const ColorRecord& r : records)
      if (r.key == key && r.firstYear <= year && year <= r.lastYear) found = &r;
    return found;
  };
  const ColorRecord* direct = find(platform::UCase(platform::Trim(city)));
  return direct ? direct : find(AlternateColorKey(city));
}

// Checks and parsing come before the league is locked, so a bad file is turned down without
// touching the clubs.
ColorImportResult ImportHistoricalColors(const std::filesystem::path& file, const std::string& shownName) {
  auto& lg = league::League();
  if (league::Game().GameInProgress)
    return {false, "Team colors cannot be imported while a game is being played."};
  if (!platform::FileExists(file))
    return {false, "Unable to locate " + shownName + " in " + platform::ShownPathOf(file.parent_path())};
  const auto text = platform::ReadWholeFile(file);
  if (!text) return {false, shownName + " could not be read."};
  const ColorFile colors = ParseColorFile(*text);
  if (!league::LockLeagueForRun(lg.folders.LeagueFolder) || !league::RunRefusal().empty())
    return {false, "The colors were not imported: " + league::RunRefusal() + "."};

  namespace tm = records::team;
  namespace mg = records::manager;
  league::LoadLeagueTeams();
  auto& teams = lg.teams.TeamTable;
  auto& managers = lg.teams.ManagerTable;
  // Copies of both tables, so that a failure part of the way can put back the colours already
  // changed in memory.
  const auto teamsBefore = teams;
  const auto managersBefore = managers;
  // Every club in use lands together or not at all.
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  // The one way out for failures inside the loop and in writing the team file: it drops its own
  // transaction and restores the tables.
  const auto fail = [&](const std::string& what) {
    if (!joined) platform::AbortFileTransaction();
    teams = teamsBefore;
    managers = managersBefore;
    return ColorImportResult{false, "The colors could not be saved (" + what + "); the clubs keep the colors they had."};
  };
  int counter = 0;
  for (int t = 1; t <= tm::kLeagueTeams && t < static_cast<int>(teams.size()); ++t) {
    // Clubs not in use are passed over, as are numbers beyond the end of the manager table.
    if (teams[Z(t)].Get(tm::Active) != 1 || t >= static_cast<int>(managers.size())) continue;
    league::Game().SideTeamNumber[1] = t;
    // SaveTeam below works on slot 1, so the club has to be loaded there first. This happens for
    // each club in use, also one without a colour record.
    if (!league::LoadTeam(t, 1, engine::TheGame().Today)) return fail("loading club " + std::to_string(t));
    if (const ColorRecord* r = FindColorRecord(colors.records, teams[Z(t)].Get(tm::City), teams[Z(t)].Get(tm::Year))) {
      ++counter;
      // The file's order is home background, home foreground, road background, road foreground;
      // the fifth colour belongs to the manager record.
      teams[Z(t)].Set(tm::BackgroundColor, r->colors[0]);
      teams[Z(t)].Set(tm::ForegroundColor, r->colors[1]);
      teams[Z(t)].Set(tm::RoadBackgroundColor, r->colors[2]);
      teams[Z(t)].Set(tm::RoadForegroundColor, r->colors[3]);
      managers[Z(t)].Set(mg::ThirdColor, r->colors[4]);
    }
    if (!league::SaveTeam(t, 1)) return fail("saving club " + std::to_string(t));
  }
  if (!league::SaveLeagueTeams()) return fail("writing the team file");
  if (!joined) {
    const platform::CommitResult r = platform::CommitFileTransaction(league::PostingJournalPath());
    // The tables in memory already hold the new colours, so they are set back here to agree with
    // the files.
    if (r.outcome == platform::CommitOutcome::NotWritten) {
      teams = teamsBefore;
      managers = managersBefore;
      return {false, "The colors were not saved: " + r.failedPath + " could not be written."};
    }
  }
  // The counter counts clubs that found a record, not clubs saved; with no match the import still
  // ends well and reports 0.
  return {true, std::to_string(counter) + " teams found and updated!"};
}

ColorImportResult ImportProgramFolderColors() {
  const league::ProgramFile file = league::ProgramFilePath(kHistoricalColorsFileName);
  const std::string name(kHistoricalColorsFileName);
  if (!platform::FileExists(file.host)) platform::TouchFile(file.host);
  std::error_code ec;
  // With the error code a file that cannot be measured ends in the refusal below instead of an
  // exception.
  const auto size = std::filesystem::file_size(file.host, ec);
  // Too short to hold a record worth reading: as good as no file.
  if (ec || size <= 499) return {false, "Unable to locate " + name + " in " + league::League().folders.ProgramFolder};
  return ImportHistoricalColors(file.host, name);
}

}  // namespace halvar::maintenance
