// A league club's past seasons as the chosen encyclopedia holds them, for the
// roster window's "History" tab: one row per season of the club (by city and
// abbreviation, or one of its other abbreviations), in year order, with the
// statistics of one of four pages and the all-time record over the rows.
// A missing team file is made empty (no seasons); nothing else is written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/team_record.h"

namespace halvar::encyclopedia {

enum class HistoryPage { General, Batting, Pitching, Fielding };
// By the page's caption; any other caption is the general page.
HistoryPage HistoryPageOf(std::string_view caption);
inline constexpr std::array<const char*, 4> kHistoryPageCaptions = {"General", "Batting", "Pitching", "Fielding"};

// Row numbers past this take no record number: a click on them reads nothing.
inline constexpr std::int64_t kHistoryRecordLimit = 9999;

struct HistoryClub {
  std::string city, abbreviation;
  int year = 0;
  std::array<std::string, 3> otherAbbreviations;  // blank: not used
};

struct TeamHistory {
  std::vector<std::string> titles;
  std::vector<int> widths;                     // twips; 0 hides the column
  std::vector<std::vector<std::string>> rows;  // the seasons, by year
  std::vector<std::int64_t> recordNumbers;     // by row: the season's record, 0 none
  long long wins = 0, losses = 0;
  std::string allTimeRecord;  // "  All-Time Record: 812-700   .537 "; empty when no games
  std::string note;           // why no season is listed, when none is
};

// The club's seasons in the team file's bytes. `previousOnly` keeps the years
// up to the club's own. Widths grow with a font above 9 points.
TeamHistory BuildTeamHistory(std::string_view teamBytes, const HistoryClub& club, HistoryPage page, bool previousOnly,
                             double fontPoints = 9);

// League club `team` (1 to 80) in the current encyclopedia: its city,
// abbreviation and year from the team table, its other abbreviations from its
// manager record. The note tells when no encyclopedia is named, its file
// cannot be read, it holds no team seasons at all, or none of the club's.
TeamHistory TeamHistoryOfClub(int team, HistoryPage page, bool previousOnly, double fontPoints = 9);

// The current encyclopedia's team season at `recordNumber` (a row's entry of
// `recordNumbers`); nullopt for no record or a file that cannot be read.
std::optional<records::TeamRecord> StoredTeamSeason(std::int64_t recordNumber);

}  // namespace halvar::encyclopedia
