/*
 * Two console commands check their arguments, run a search or an analysis, and print the resulting
 * rows as UTF-8 though the league's text is held in code page 1252. The player search reads the
 * whole player file into a table indexed by record number and takes its folder, clubs and position
 * names from the shared league state, so that state has to be filled first. Bad arguments end in a
 * message on stderr and 2; a finished run gives 0.
 */
#include "rosters/tools/tool_commands.h"

#include <cstdio>
#include <span>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "rosters/tools/player_search.h"
#include "rosters/tools/roster_analysis.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;

std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

int SearchUsage() {
  std::fprintf(stderr,
               "usage: halvar-sim player-search NAME [--first FIRST] [--min-games N] [--min-pitched N]"
               " [--position P|All]\n");
  return 2;
}

// A count option: digits only, as the window's three-character boxes take them.
bool Count(const std::string& text, int& out) {
  // The three-digit limit keeps stoi within range, and the empty check keeps it from throwing.
  // "007" gives 7, while "-1", "1.5" and "1000" are refused with `out` untouched.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoi(text);
  return true;
}

}  // namespace

std::vector<records::PlayerRecord> ReadPlayerTable() {
  return ReadPlayerTable(league::leaguefile::InFolder(league::League().folders.LeagueFolder, player::kFileName).host);
}

std::vector<records::PlayerRecord> ReadPlayerTable(const std::filesystem::path& hostFile) {
  const auto bytes = league::leaguefile::ReadIfPresent(hostFile);
  std::vector<records::PlayerRecord> table(1);
  if (!bytes) return table;
  const auto count = static_cast<std::int64_t>(player::RecordCount(bytes->size()));
  // One entry more than the file has records, so that a record number is its own index: 3 records
  // give 4 entries, filled from 1 to 3.
  table.resize(static_cast<std::size_t>(count) + 1);
  for (std::int64_t n = 1; n <= count; ++n)
    league::leaguefile::GetRecord(*bytes, records::PlayerRecord::kRecordLength, n, table[static_cast<std::size_t>(n)].span());
  return table;
}

int PlayerSearchCommand(const std::vector<std::string>& args) {
  SearchKeys keys;
  bool named = false;
  // Entry 0 is the command's own name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--first" || a == "--min-games" || a == "--min-pitched" || a == "--position";
    // Checked once here so that each branch below can step to its value with ++i without running
    // past the end.
    if (takesValue && i + 1 >= args.size()) return SearchUsage();
    if (a == "--first") {
      keys.first = platform::Utf8ToCp1252(args[++i]);
    } else if (a == "--min-games" || a == "--min-pitched") {
      double& target = a == "--min-games" ? keys.minGames : keys.minPitched;
      int count = 0;
      if (Count(args[++i], count)) {
        target = count;
      } else {
        std::fprintf(stderr, "halvar-sim: player-search: %s takes a count of 0 to 999, not '%s'\n", a.c_str(),
                     args[i].c_str());
        return 2;
      }
    } else if (a == "--position") {
      keys.position = PositionByName(args[++i], league::League().names.PositionNames);
      if (keys.position < 0) {
        std::fprintf(stderr, "halvar-sim: player-search: '%s' is no position (All, P, C, 1B, 2B, 3B, SS, LF, CF, RF)\n",
                     args[i].c_str());
        return 2;
      }
    } else if (a.starts_with("--") || named) {
      // The known options are handled above, so whatever still begins with "--" is unknown; a
      // second bare name is refused as well.
      return SearchUsage();
    } else {
      named = true;
      const std::string name = platform::Utf8ToCp1252(a);
      const auto comma = name.find(',');
      // Without a comma `find` gives npos and substr takes the whole text. "SMITH,JO" gives last
      // "SMITH" and first "JO"; a blank after the comma stays in the first name. --first writes
      // the same key, so the later of the two arguments stands.
      keys.last = name.substr(0, comma);
      if (comma != std::string::npos) keys.first = name.substr(comma + 1);
    }
  }
  if (!named) return SearchUsage();
  const std::vector<records::PlayerRecord> table = ReadPlayerTable();
  const auto& clubs = league::League().teams.TeamTable;
  const auto found = SearchPlayers(keys, table, std::span<const records::TeamRecord>(clubs.data(), clubs.size()),
                                   league::League().names.PositionNames);
  for (const FoundPlayer& f : found) std::printf("%s\n", Out(f.row).c_str());
  std::printf("%zu player%s found\n", found.size(), found.size() == 1 ? "" : "s");
  // Finding nobody is still a finished search and gives 0.
  return 0;
}

int RosterAnalysisCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: halvar-sim roster-analysis\n");
    return 2;
  }
  for (const std::string& line : AnalysisReportLines(AnalyseLeague())) std::printf("%s\n", Out(platform::RTrim(line)).c_str());
  return 0;
}

}  // namespace halvar::rosters::tools
