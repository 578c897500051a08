// Stored game films and saved highlights as their windows browse them: a
// film read from its ".flm" file, the entry the viewer stands at, the film's
// export as a text report, the highlights counted and shown one by one, and
// the highlight package built from the chosen ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/film_entry_record.h"
#include "records/highlight_record.h"

namespace halvar::game {

inline constexpr int kFilmEntries = 300;
inline constexpr int kFilmRows = 30;  // the viewer's and the export's lines of an entry

// What the film and highlight windows keep for the whole run: the entry the
// viewer stands at (also where a box score's clicked play opens it) and
// whether a highlight package has been started.
struct FilmState {
  std::int32_t FilmViewPosition = 1;
  std::int32_t HighlightPackageStarted = 0;
};
FilmState& Films();

struct GameFilmFile {
  std::string fileName;                           // without folder
  std::vector<records::FilmEntryRecord> entries;  // [0] unused, 1..300
  std::string problem;                            // why it could not be read (UTF-8)
  int EntryCount() const;                         // entry 1's count, 0..300
};
// The film files of the folder, by name (".flm" in any case).
std::vector<std::string> FilmFileNames(const std::filesystem::path& folder);
// Records 1..300 of the file; those past its end stay empty.
GameFilmFile LoadGameFilm(const std::filesystem::path& folder, const std::string& fileName);
// Whether a play clicked on a box score opens the film file `fileName`: a
// file under 5000 bytes (or none) opens nothing.
bool FilmOpensAtClickedPlay(const std::filesystem::path& folder, const std::string& fileName);

// The viewer's entry, brought into 1..count (1 for an empty film).
int ClampFilmPosition(int position, int entryCount);
// Row 0 the heading, rows 1..30 the lines (a line beginning "-" holds none).
std::vector<std::string> FilmGridRows(const records::FilmEntryRecord& entry);
// The export: "Viewing: NAME", a blank line, then each entry's heading as
// stored, a blank line, its lines and 80 underscores.
std::vector<std::string> FilmExportLines(const GameFilmFile& film);

// `halvar-sim film [NAME]`: the export of the league's film NAME (".flm"
// may be left off) printed in UTF-8; with no NAME the films are listed.
int FilmCommand(const std::vector<std::string>& args);

// --- highlights ---

// Highlights of the "Highlights" file: a short last record counts once a
// tenth of it is there.
std::int64_t WholeHighlightCount(std::uint64_t fileLength);
// Record `number` of the file (1-based), a short last one read as far as it
// goes; false when it is not counted.
bool ReadHighlight(const std::filesystem::path& file, std::int64_t number, records::HighlightRecord& record);
struct HighlightHeaders {
  std::string date;       // "Jun 5        Boston 3  New York 4"
  std::string situation;  // "Inning:  7       Outs:  2        Bases: 1st & 3rd "
};
// `cities` by team number (right-padded records' City, any padding).
HighlightHeaders HighlightHeadersOf(const records::HighlightRecord& record, const std::vector<std::string>& cities,
                                    const std::vector<std::string>& monthNames);
// The same with the league's cities and month names.
HighlightHeaders LeagueHighlightHeaders(const records::HighlightRecord& record);
// The grid's rows 0..29: the record's lines as stored.
std::vector<std::string> HighlightRows(const records::HighlightRecord& record);
// One block of the package: the two headers, a blank line, the rows that
// are not blank (trimmed) and 50 underscores.
std::vector<std::string> HighlightBlock(const HighlightHeaders& headers, const std::vector<std::string>& rows);
inline constexpr const char* kPackageTitle = "Baseball Highlight Package";
inline constexpr const char* kNoHighlightsText = "You Have Not Selected Any Highlights For This Package!";
inline constexpr const char* kNoHighlightsTitle = "No Highlights Selected!";

// The package's steps as the window takes them; each writes through the
// report file of the league folder. Empty on success, else what went wrong.
// Opening from the main window starts a new package.
void StartHighlightPackage();
// Each activation: the report file is emptied while no package is started.
std::string ActivateHighlightPackage();
// Appends the block to the report file (made anew with the title first in a
// new package) and rewrites "Highlights.txt" with the title and this block alone.
std::string SaveToHighlightPackage(const std::vector<std::string>& block);
// True when there is a package to show (the report file holds 50 bytes or more).
bool HighlightPackageReady();

}  // namespace halvar::game
