// The game exchange file: whole played games, each the six 30000-byte records
// of its box file, one after another with no header. A member exports games
// into one; the league statistician imports them.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace halvar::exchange {

inline constexpr std::uint64_t kExchangeRecordLength = 30000;
inline constexpr std::uint64_t kRecordsPerGame = 6;
inline constexpr std::uint64_t kGameLength = kExchangeRecordLength * kRecordsPerGame;

// Games in a file of `length` bytes: the whole part of length / 180000 + 0.9,
// so a file whose last record is short still counts its last game.
std::uint64_t ExchangeGameCount(std::uint64_t length);

// The name as typed, right-trimmed, with ".BBX" after it unless it ends so
// (in any case).
std::string ExchangeFileName(const std::string& typed);

// "Export " + the league's name without blanks, ":", "?", "/", "\" and "@",
// a blank and the date as mm-dd-yyyy.
std::string DefaultExportName(const std::string& leagueName, std::time_t now);

// The export window's list: the played games (score numbers) with both clubs
// set, the latest first, and a game's row ("City 5  City 3 ", "m/d/yyyy",
// the date it was posted).
// They read the scores as loaded.
std::vector<int> ExportableGames();
struct ExportRow {
  std::string score, date, posted;
  std::string matchup;  // "Visitor @ Home", as a missing box is named
};
ExportRow ExportRowOf(int number);
// The played games the scores hold.
int PlayedGameCount();

struct ExportOutcome {
  bool written = false;
  int games = 0;                     // games in the file
  std::vector<int> writtenGames;     // the games written; a marked game dated outside the calendar is not
  std::vector<int> missingBoxes;     // marked games with no box name: not written
  std::vector<int> unreadBoxes;      // marked games whose box file could not be read
  std::string path;                  // the file's host path
  std::string message;               // what went wrong, for a person
};

// Writes the played games `marked` (score numbers) into the exchange file
// `fileName` in `folder` (a host folder; the league folder when empty), in calendar order of their box dates (month
// and day; games of a date by number), replacing a file of that name once the
// new one is whole; with no game to write the file of that name is deleted and
// none is left. A name with a folder in it is refused. The name is stored in
// the program setup after every export that has one.
ExportOutcome ExportGames(const std::vector<int>& marked, const std::string& fileName,
                          const std::filesystem::path& folder = {});

// halvar-sim export-games FILE [--games N,N...]: every played game (or those
// listed) into FILE.
int ExportGamesCommand(const std::vector<std::string>& args);

}  // namespace halvar::exchange
