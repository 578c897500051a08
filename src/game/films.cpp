// Stored game films and saved highlights as their windows browse them.
#include "game/films.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "league/files/field_checks.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/team_record.h"
#include "season/box/report_text.h"
#include "season/saves/saved_game.h"

namespace halvar::game {

namespace fe = records::film_entry;
namespace hl = records::highlight;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The one copy of the windows' state, handed out by reference through Films(), so a change made by
// one window is seen by the next.
FilmState gFilms;
// The reset assigns a fresh FilmState, so a field added there needs only a default value to be
// reset with the rest.
const platform::StateResetRegistrar kStateReset{"film viewer and highlight package", [] { gFilms = FilmState{}; }};

// Keeps the sign's place as a blank for zero and above: 7 gives " 7", -1 gives "-1". The headers
// below lean on that blank, so "Boston" + Str(3) reads "Boston 3" with no separator of its own.
std::string Str(std::int64_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

}  // namespace

FilmState& Films() { return gFilms; }

// The count is stored in entry 1 and comes from the file, so it is clamped to 0..300; callers then
// index entries with it unchecked. The size test covers a film that was never loaded, whose
// entries are empty.
int GameFilmFile::EntryCount() const {
  if (entries.size() < 2) return 0;
  return std::clamp<int>(entries[1].Get(fe::EntryCount), 0, kFilmEntries);
}

std::vector<std::string> FilmFileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code passed in, a folder that is missing or cannot be read ends the loop
  // instead of throwing, and the names found so far are returned.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    // The list's pattern is "*.flm*": ".flm" anywhere after the name's start, any case.
    if (platform::LCase(name).find(".flm") != std::string::npos) names.push_back(name);
  }
  // A directory is walked in no set order. The sort compares bytes, so "Z.flm" comes before
  // "a.flm".
  std::sort(names.begin(), names.end());
  return names;
}

// Failure is told only through problem, which callers test before showing anything. The entries
// are sized to 301 before the file is opened, so indexes 1..300 are valid on the failure paths
// too.
GameFilmFile LoadGameFilm(const std::filesystem::path& folder, const std::string& fileName) {
  GameFilmFile film;
  film.fileName = fileName;
  film.entries.resize(Z(kFilmEntries + 1));
  std::ifstream in(folder / fileName, std::ios::binary);
  if (!in) {
    film.problem = "The game film " + fileName + " could not be opened.";
    return film;
  }
  // A film holding what no play is (zero bytes alone, bytes past its last
  // play, lines that are not text) is named, not shown.
  if (const auto bytes = platform::ReadWholeFile(folder / fileName)) {
    static const league::fieldcheck::FileRule kRule{fe::kLayout, fe::kRecordLength, fe::kSize,
                                                    static_cast<std::size_t>(kFilmEntries)};
    if (auto damage = league::fieldcheck::FileDamage(kRule, *bytes)) {
      film.problem = "The game film " + fileName + " is damaged: " + *damage + ".";
      return film;
    }
  }
  // The file is read in steps of kRecordLength, while at most kSize bytes of each step are copied
  // into the entry.
  std::vector<char> record(fe::kRecordLength);
  for (int n = 1; n <= kFilmEntries; ++n) {
    in.read(record.data(), static_cast<std::streamsize>(record.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // A last record cut short keeps what it holds; past the end the entries stay empty.
    std::copy_n(record.begin(), std::min(got, fe::kSize), film.entries[Z(n)].bytes.begin());
    if (got < record.size()) break;
  }
  return film;
}

bool FilmOpensAtClickedPlay(const std::filesystem::path& folder, const std::string& fileName) {
  constexpr std::uint64_t kShortest = 5000;
  return !fileName.empty() && platform::IsPlainFileName(fileName) && platform::FileLength(folder / fileName) >= kShortest;
}

// The lower bound is applied last, so an empty film still gives 1: position 5 with count 0 becomes
// 0, then 1. std::clamp would not do here, as its low bound may not exceed its high one.
int ClampFilmPosition(int position, int entryCount) { return std::max(1, std::min(position, entryCount)); }

std::vector<std::string> FilmGridRows(const records::FilmEntryRecord& entry) {
  std::vector<std::string> rows(Z(kFilmRows + 1));
  rows[0] = platform::Trim(entry.Get(fe::Heading));
  // A line beginning "-" leaves its row empty rather than being skipped, so row i stays line i of
  // the entry.
  for (int i = 1; i <= kFilmRows; ++i) {
    const std::string line = entry.Get(fe::Lines, Z(i));
    if (!line.starts_with('-')) rows[Z(i)] = platform::Trim(line);
  }
  return rows;
}

// Unlike the grid, the export drops a line beginning "-" altogether and the next one moves up.
// Lines that are merely blank are kept.
std::vector<std::string> FilmExportLines(const GameFilmFile& film) {
  std::vector<std::string> lines = {"Viewing: " + film.fileName, ""};
  const int count = film.EntryCount();
  for (int n = 1; n <= count; ++n) {
    const records::FilmEntryRecord& entry = film.entries[Z(n)];
    lines.push_back(entry.Get(fe::Heading));
    lines.emplace_back();
    for (int i = 1; i <= kFilmRows; ++i) {
      const std::string line = entry.Get(fe::Lines, Z(i));
      if (!line.starts_with('-')) lines.push_back(platform::Trim(line));
    }
    lines.emplace_back(80, '_');
  }
  return lines;
}

// Returns the exit code: 0 for a listing or an export, 2 for wrong usage or an unknown name, 1 for
// a film that is there but cannot be read. Errors go to stderr, so redirected output holds the
// report alone.
int FilmCommand(const std::vector<std::string>& args) {
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const std::vector<std::string> names = FilmFileNames(folder);
  if (args.size() < 2) {
    if (names.empty()) std::printf("No game films in this league.\n");
    for (const std::string& name : names) std::printf("%s\n", platform::Cp1252ToUtf8(name).c_str());
    return 0;
  }
  if (args.size() > 2) {
    std::fprintf(stderr, "usage: halvar-sim film [NAME]\n");
    return 2;
  }
  // File names are compared in code page 1252, so the argument is converted first; without that a
  // name with an accented letter would not match. The match minds case: "opener" finds
  // "opener.flm", but "opener.FLM" has to be typed in full.
  const std::string wanted = platform::Utf8ToCp1252(args[1]);
  std::string found;
  for (const std::string& name : names)
    if (name == wanted || name == wanted + ".flm") found = name;
  if (found.empty()) {
    std::fprintf(stderr, "halvar-sim film: the league has no game film named %s (halvar-sim film lists them)\n",
                 args[1].c_str());
    // A name the league does not hold, as a club or player that is not there.
    return 2;
  }
  const GameFilmFile film = LoadGameFilm(folder, found);
  if (!film.problem.empty()) {
    std::fprintf(stderr, "halvar-sim film: %s\n", platform::Cp1252ToUtf8(film.problem).c_str());
    return 1;
  }
  for (const std::string& line : FilmExportLines(film)) std::printf("%s\r\n", platform::Cp1252ToUtf8(line).c_str());
  return 0;
}

std::int64_t WholeHighlightCount(std::uint64_t fileLength) {
  // A last record of at least a tenth of its length still counts, as the
  // save counts it when it appends the next.
  constexpr std::size_t n = records::HighlightRecord::kRecordLength;
  // The last argument is the part of a record that may be missing. Were a record 1000 bytes, it
  // would be 900: a file of 2100 bytes counts 3 highlights, one of 2099 counts 2.
  return league::leaguefile::CountWithSlack(fileLength, n, n - n / 10);
}

// The record is cleared before any test, so a caller that gets false holds a blank record and not
// the previous highlight.
bool ReadHighlight(const std::filesystem::path& file, std::int64_t number, records::HighlightRecord& record) {
  record.Clear();
  if (number < 1 || number > WholeHighlightCount(platform::FileLength(file))) return false;
  std::ifstream in(file, std::ios::binary);
  // Numbers start at 1 and offsets at 0: highlight 1 lies at byte 0, highlight 3 at twice kSize.
  in.seekg(static_cast<std::streamoff>((number - 1) * static_cast<std::int64_t>(hl::kSize)));
  in.read(reinterpret_cast<char*>(record.bytes.data()), static_cast<std::streamsize>(hl::kSize));
  // A short last record reads as far as it goes, the rest left blank.
  return in.gcount() > 0;
}

HighlightHeaders HighlightHeadersOf(const records::HighlightRecord& r, const std::vector<std::string>& cities,
                                    const std::vector<std::string>& monthNames) {
  // A team number outside the list gives an empty city, so a highlight whose club is no longer
  // there still shows its runs.
  const auto city = [&](int team) { return team >= 0 && Z(team) < cities.size() ? platform::Trim(cities[Z(team)]) : ""; };
  const int month = r.Get(hl::GameMonth);
  // A negative month turns into a huge index in Z, so the one comparison rejects both ends. The
  // month indexes the names as it is, with nothing subtracted.
  const std::string monthName = Z(month) < monthNames.size() ? monthNames[Z(month)] : "";
  HighlightHeaders h;
  h.date = monthName + Str(r.Get(hl::GameDay)) + std::string(8, ' ') + city(r.Get(hl::VisitorTeamNumber)) +
           Str(r.Get(hl::VisitorRuns)) + "  " + city(r.Get(hl::HomeTeamNumber)) + Str(r.Get(hl::HomeRuns));
  h.situation = "Inning: " + Str(r.Get(hl::Inning)) + "       Outs: " + Str(r.Get(hl::Outs)) + "        Bases: " +
                std::string(r.Get(hl::RunnersText));
  return h;
}

HighlightHeaders LeagueHighlightHeaders(const records::HighlightRecord& record) {
  std::vector<std::string> cities;
  // Every team goes in, in table order, because HighlightHeadersOf looks a city up by its
  // position.
  for (const auto& team : league::League().teams.TeamTable) cities.push_back(team.Get(records::team::City));
  const auto& months = league::League().names.MonthNames;
  return HighlightHeadersOf(record, cities, std::vector<std::string>(months.begin(), months.end()));
}

std::vector<std::string> HighlightRows(const records::HighlightRecord& record) {
  std::vector<std::string> rows;
  // The record's lines count from 1 and the rows from 0, so line i lands in row i - 1.
  for (int i = 1; i <= hl::kLines; ++i) rows.push_back(record.Get(hl::Lines, Z(i)));
  return rows;
}

std::vector<std::string> HighlightBlock(const HighlightHeaders& headers, const std::vector<std::string>& rows) {
  std::vector<std::string> block = {headers.date, headers.situation, ""};
  for (const std::string& row : rows)
    if (const std::string t = platform::Trim(row); !t.empty()) block.push_back(t);
  block.emplace_back(50, '_');
  return block;
}

// Only the mark is cleared; the old report stays on disk until the next activation or save
// replaces it.
void StartHighlightPackage() { gFilms.HighlightPackageStarted = 0; }

std::string ActivateHighlightPackage() {
  // Once a block has been saved, returning to the window must leave the report alone, or the
  // blocks gathered so far would be lost.
  if (gFilms.HighlightPackageStarted != 0) return {};
  if (!season::WriteReportFile({})) return "The report file " + platform::ShownPathOf(season::ReportFilePath()) + " could not be written.";
  return {};
}

std::string SaveToHighlightPackage(const std::vector<std::string>& block) {
  const auto report = season::ReportFilePath();
  const std::string unwritten = "The report file " + platform::ShownPathOf(report) + " could not be written.";
  if (gFilms.HighlightPackageStarted == 0 && !season::WriteReportFile({kPackageTitle, ""})) return unwritten;
  // Set once the title is written and before the block is appended, so a later save adds to this
  // report instead of starting it over.
  gFilms.HighlightPackageStarted = 1;
  std::string text;
  for (const std::string& line : block) {
    platform::AppendCp1252AsUtf8(text, line);
    text += "\r\n";
  }
  // The report comes first: if the append fails, "Highlights.txt" keeps its previous block.
  if (!platform::AppendToFile(report, text)) return unwritten;
  const std::string last = std::string(kPackageTitle) + "\r\n\r\n" + text;
  const auto path = season::LeagueFolderFile("Highlights.txt");
  if (!platform::WriteFileAtomically(path, last)) return "The file " + platform::ShownPathOf(path) + " could not be written.";
  return {};
}

// The title is 26 characters and stays below the mark with its blank line, while a block from
// HighlightBlock passes it by its 50 underscores alone.
bool HighlightPackageReady() { return platform::FileLength(season::ReportFilePath()) >= 50; }

}  // namespace halvar::game
