// Zip League Files: chosen groups of the league folder's files and the box
// and film files of the marked games packed into one zip in the league
// folder. The zip is written beside under a temporary name and renamed
// into place once whole; a file the folder lacks is skipped without a word.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace halvar::maintenance {

// One played game of the scores, as the game grid lists it.
struct ZipGame {
  int number = 0;          // its entry in the scores
  std::string scoreLine;   // "Avon 5  Brill 3 "
  std::string date;        // "7/4/2021"
  std::string played;      // the posting date
  std::string boxFile;     // "BOX123.BOX"
  std::string filmFile;    // "0704 Jul 4 Avon at Brill.flm"
};

// The league's played games, newest first (grid row 1 is the last game).
std::vector<ZipGame> ZipGames();

// "0704 Jul 4 Avon at Brill.flm", "-2" before ".flm" for a second game of the day.
std::string FilmFileName(int month, int day, const std::string& visitorCity, const std::string& homeCity, int gameOfDay);

// "BB" + the league's name + "-LeagueFile-" + mm-dd-yyyy + ".zip", dated `now` (local time).
std::string ProposedZipName(const std::string& leagueName, std::time_t now);

// The "Select Most Recent" counts: 25, 50, ... up to the games played.
std::vector<int> MostRecentCounts(int games);

struct ZipChoices {
  bool players = true, schedule = true, managers = true, rules = true, records = true, addressBook = true,
       boxScores = true, logos = true;
  std::vector<int> markedGames;  // score entries, in grid order (newest first)
};

// The member names in the order they are added ("BBPLAYOFFS" and "DRAFTLOG" always).
std::vector<std::string> ZipMemberNames(const ZipChoices& choices);

// Why `typed` cannot name the zip ("" when it can): empty, or not one plain
// file name (a folder separator, a drive, "..").
std::string ZipNameRefusal(const std::string& typed);
// The trimmed name with ".zip" unless it ends so in any case.
std::string ZipFileName(const std::string& typed);
// Whether a zip of that name is already in the league folder.
bool ZipExists(const std::string& fileName);

struct ZipOutcome {
  bool written = false;
  std::string path;                  // the zip's Windows-form path
  std::vector<std::string> missing;  // members that were not in the folder (not reported)
  std::string message;               // the closing message, or what failed
};

// Writes the zip `fileName` (already checked) into the league folder; one of
// that name is replaced only with `replace`. Missing files are left out and
// named in the message.
ZipOutcome ZipLeague(const ZipChoices& choices, const std::string& fileName, bool replace, std::time_t now);

}  // namespace halvar::maintenance
