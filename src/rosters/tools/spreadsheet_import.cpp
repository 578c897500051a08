/*
 * Imports a comma-separated player spreadsheet into the league's files. ReadSheet cuts the text
 * into headers and rows, ImportSheet checks every value and then matches or adds players in tables
 * held in memory, and ImportPlayersFile loads those tables and writes the changed records in a
 * single commit. A cell reaches its field through StoreField, which handles fielding headers
 * itself and looks the others up in the map built by Stores. Index and record number are the same
 * throughout, so players and extras must keep equal length and order. ImportPlayersCommand wraps
 * this for the command line.
 */
#include "rosters/tools/spreadsheet_import.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <unordered_map>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "rosters/tools/spreadsheet_columns.h"
#include "rosters/tools/tool_commands.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;
namespace extra = records::player_extra;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerExtraRecord;
using records::PlayerRecord;

constexpr int kFreeAgent = 99;
// A team number of 105 stands for club 5 here; TeamCode takes the offset off again.
constexpr int kFormerOffset = 100;
// The same limits as the Year column's valid data; a player's year outside them is replaced during
// the import.
constexpr int kEarliestYear = 1880, kLatestYear = 2100, kFallbackYear = 2018;
constexpr int kPlaces = 100;
// Coded ratings are stored with 100 added, so a cell of 7 is kept as 107 and a coded zero is 100.
constexpr int kCodedBunt = 100;
// The largest value a signed 16-bit roster place can hold.
constexpr int kLastRecordNumber = 32767;

// Trimmed and in upper case, so names, headers and clubs match whatever their letter case or outer
// blanks. Both sides of a comparison must go through it.
std::string Key(const std::string& s) { return platform::UCase(platform::Trim(s)); }

// Splits a line into its fields: commas, and double quotes around a field
// that holds commas (the quotes are not part of the value).
std::vector<std::string> Fields(std::string_view line) {
  // Starting with one empty field means a line always has one field more than its unquoted commas:
  // "a,,b" gives three, the middle one empty.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// The part of a season total that goes to the first of a player's two split lines; the rest goes
// to the second. At-bats and hits have separate shares, and the other counts borrow one or the
// other.
struct Shares {
  double atBats, hits;
};

// Switch hitters take the switch hitter's hit-share offset the batting
// editor uses (+0.004), so both tools split a switch hitter alike.
Shares BatterShares(const PlayerRecord& p) {
  // Needs the batting hand already settled in the record, because anything but "L" or "R" takes
  // the last pair.
  const std::string bats = p.Get(player::Bats);
  if (bats == "L") return {0.24, 0.227};
  if (bats == "R") return {0.31, 0.323};
  return {0.27, 0.274};
}
Shares PitcherShares(const PlayerRecord& p) {
  // The share shifts by 0.0005 for each year away from 2003. For 1983 that is 0.01, so a
  // left-handed pitcher gets 0.32 of the at-bats and 0.295 of the hits.
  const double age = 0.0005 * (2003 - p.Get(player::Year));
  if (p.Get(player::Throws) == "L") {
    const double ab = 0.31 + age;
    return {ab, ab - 0.025};
  }
  const double ab = 0.34 + age;
  return {ab, ab + 0.01};
}

// A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int Whole(double x) { return static_cast<int>(platform::RoundHalfEven(x)); }

// 3 outs an inning, and the digit after the point: ".1" one more, ".2" two.
int OutsOf(const std::string& text, double x) {
  const std::string t = platform::Trim(text);
  // "180.2" gives 540 outs for the whole innings and 2 more, 542. The extra outs are read from the
  // text because .1 and .2 are outs here, not decimal fractions.
  int outs = 3 * static_cast<int>(platform::Int(x));
  if (t.ends_with(".1")) outs += 1;
  else if (t.ends_with(".2")) outs += 2;
  return outs;
}

// Holds references into the player tables, so it must not outlive a change in their size. `set` is
// 1 for the real statistics and 2 for the replay set.
struct Row {
  PlayerRecord& p;
  PlayerExtraRecord& x;
  int set;
};
using Store = std::function<void(Row&, double, const std::string&)>;

// What each header stores; the name, team, year, hands and Pitch-HBB columns store nothing here.
const std::map<std::string, Store>& Stores() {
  // Built once, on the first call. The keys are in upper case because callers look them up with a
  // header that has passed through Key. The stored functions capture their field by value, so they
  // stay valid after the helpers below are gone.
  static const std::map<std::string, Store> stores = [] {
    std::map<std::string, Store> m;
    auto pitch = [&](const char* h, auto field) {
      m[h] = [field](Row& r, double v, const std::string&) { r.p.Pitching(r.set).Set(field, Whole(v)); };
    };
    auto extraBat = [&](const char* h, auto field) {
      m[h] = [field](Row& r, double v, const std::string&) { r.p.BattingExtra(r.set).Set(field, Whole(v)); };
    };
    // Splits a pitcher's total over the lines `set` and `set` + 3. For a right-hander of 2003, 100
    // hits at a share of 0.35 put 35 in the first line and 65 in the second.
    auto allowed = [&](const char* h, auto field, bool atBatShare) {
      m[h] = [field, atBatShare](Row& r, double v, const std::string&) {
        const Shares s = PitcherShares(r.p);
        const double share = atBatShare ? s.atBats : s.hits;
        const double l = platform::Int(v * share + 0.5);
        // The second line gets what the first left over, not a share of its own, so the two add up
        // to the whole number in the sheet.
        r.p.PitchingAllowed(static_cast<std::size_t>(r.set)).Set(field, static_cast<int>(l));
        r.p.PitchingAllowed(static_cast<std::size_t>(r.set) + 3).Set(field, static_cast<int>(platform::Int(v - l + 0.5)));
      };
    };
    // The same split for a batter: 150 hits at a right-handed batter's 0.323 come to 48.45, so 48
    // go to the first line and 102 to the second.
    auto batting = [&](const char* h, auto field, bool atBatShare) {
      m[h] = [field, atBatShare](Row& r, double v, const std::string&) {
        const Shares s = BatterShares(r.p);
        const double share = atBatShare ? s.atBats : s.hits;
        const double l = platform::Int(v * share + 0.5);
        r.p.Batting(static_cast<std::size_t>(r.set)).Set(field, static_cast<int>(l));
        r.p.Batting(static_cast<std::size_t>(r.set) + 3).Set(field, static_cast<int>(platform::Int(v - l + 0.5)));
      };
    };
    // Ratings belong to the player and not to a set, so an import into either set replaces the
    // same value.
    auto rating = [&](const char* h, auto field, int add) {
      m[h] = [field, add](Row& r, double v, const std::string&) { r.p.Set(field, Whole(v) + add); };
    };
    m["HEIGHT-FT"] = [](Row& r, double v, const std::string&) { r.x.Set(extra::HeightFeet, Whole(v)); };
    m["HEIGHT-IN"] = [](Row& r, double v, const std::string&) { r.x.Set(extra::HeightInches, Whole(v)); };
    m["WEIGHT"] = [](Row& r, double v, const std::string&) { r.x.Set(extra::Weight, Whole(v)); };
    m["SALARY"] = [](Row& r, double v, const std::string&) { r.x.Set(extra::Salary, static_cast<std::int32_t>(platform::RoundHalfEven(v))); };
    pitch("PITCH-G", pl::Games);
    pitch("PITCH-GS", pl::GamesStarted);
    pitch("PITCH-GF", pl::GamesFinished);
    pitch("PITCH-CG", pl::CompleteGames);
    // Needs the cell's text as well as its number, for the outs after the point.
    m["PITCH-IP"] = [](Row& r, double v, const std::string& t) { r.p.Pitching(r.set).Set(pl::OutsPitched, OutsOf(t, v)); };
    pitch("PITCH-BF", pl::BattersFaced);
    allowed("PITCH-AB", bl::AtBats, true);
    allowed("PITCH-H", bl::Hits, false);
    pitch("PITCH-R", pl::RunsAllowed);
    pitch("PITCH-ER", pl::EarnedRuns);
    allowed("PITCH-2B", bl::Doubles, false);
    allowed("PITCH-3B", bl::Triples, false);
    allowed("PITCH-HR", bl::HomeRuns, false);
    allowed("PITCH-HBP", bl::HitByPitch, false);
    allowed("PITCH-BB", bl::Walks, false);
    allowed("PITCH-IBB", bl::IntentionalWalks, false);
    allowed("PITCH-K", bl::Strikeouts, true);
    allowed("PITCH-SH", bl::SacrificeHits, true);
    allowed("PITCH-SF", bl::SacrificeFlies, true);
    pitch("PITCH-WP", pl::WildPitches);
    pitch("PITCH-BK", pl::Balks);
    pitch("PITCH-WIN", pl::Wins);
    pitch("PITCH-LOSS", pl::Losses);
    pitch("PITCH-SAVE", pl::Saves);
    pitch("PITCH-SHUTOUT", pl::Shutouts);
    extraBat("BAT-G", be::Games);
    batting("BAT-AB", bl::AtBats, true);
    batting("BAT-H", bl::Hits, false);
    batting("BAT-2B", bl::Doubles, false);
    batting("BAT-3B", bl::Triples, false);
    batting("BAT-HR", bl::HomeRuns, false);
    extraBat("BAT-R", be::Runs);
    batting("BAT-RBI", bl::RunsBattedIn, false);
    batting("BAT-BB", bl::Walks, false);
    batting("BAT-IBB", bl::IntentionalWalks, false);
    batting("BAT-K", bl::Strikeouts, true);
    batting("BAT-HBP", bl::HitByPitch, true);
    batting("BAT-SH", bl::SacrificeHits, true);
    batting("BAT-SF", bl::SacrificeFlies, true);
    extraBat("BAT-SB", be::StolenBases);
    extraBat("BAT-CS", be::CaughtStealing);
    extraBat("BAT-GIDP", be::GroundedIntoDoublePlays);
    // Kept in one array indexed by the set, unlike the ratings that follow.
    m["PASSED BALLS"] = [](Row& r, double v, const std::string&) {
      r.p.Set(player::PassedBalls, static_cast<std::size_t>(r.set), Whole(v));
    };
    rating("RATE-FASTBALL", player::FastballSpeed, 0);
    rating("RATE-BASE RUN", player::BaseRunningRating, 0);
    rating("RATE-BUNT-SAC", player::BuntSacRating, kCodedBunt);
    rating("RATE-BUNT-HIT", player::BuntHitRating, kCodedBunt);
    rating("RATE-HIT-RUN", player::HitAndRunRating, 0);
    rating("RATE-OF-ARM", player::OutfieldArm, 0);
    rating("RATE-C-ARM", player::CatcherArm, 0);
    rating("RATE-PB", player::PassedBallRate, 0);
    rating("RATE-DP-PIVOT", player::DoublePlayPivot, 0);
    // Notes are text, so the numeric value is ignored.
    m["NOTES"] = [](Row& r, double, const std::string& t) { r.x.Set(extra::Notes, platform::FixedText(t, 100)); };
    return m;
  }();
  return stores;
}

// "-P" 1, "-C" 2, "1B" 3 ... "RF" 9, by the header's last two characters.
int PositionOf(const std::string& header) {
  // Pitcher and catcher have one-letter codes, so their dash is included to make two characters
  // like the rest. The index plus one is the position number.
  static const char* kEnds[] = {"-P", "-C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  const std::string end = header.size() >= 2 ? header.substr(header.size() - 2) : header;
  for (int k = 0; k < 9; ++k)
    if (end == kEnds[k]) return k + 1;
  return 0;
}

// Expects a header in upper case and already known to the column list; for the fielding headers
// that guarantees a position from 1 to 9.
bool StoreField(Row& r, const std::string& header, double v, const std::string& text) {
  if (header.starts_with("FIELD-")) {
    const int pos = PositionOf(header);
    auto line = r.p.Fielding(pos, r.set);
    // The kind without the position: "FIELD-G-" of "FIELD-G-SS" and of "FIELD-G-P".
    const std::string kind = header.substr(0, header.size() - (pos <= 2 ? 1 : 2));
    if (kind == "FIELD-GS-") line.Set(fl::GamesStarted, Whole(v));
    else if (kind == "FIELD-G-") line.Set(fl::Games, Whole(v));
    else if (kind == "FIELD-PO-") line.Set(fl::Putouts, Whole(v));
    else if (kind == "FIELD-AST-") line.Set(fl::Assists, Whole(v));
    else if (kind == "FIELD-E-") line.Set(fl::Errors, Whole(v));
    else if (kind == "FIELD-DP-") line.Set(fl::DoublePlays, Whole(v));
    else if (kind == "FIELD-TP-") line.Set(fl::TriplePlays, Whole(v));
    else if (kind == "FIELD-RANGE-") r.p.Set(player::RangeRating, static_cast<std::size_t>(pos), Whole(v));
    else if (kind == "FIELD-INN-") {
      if (r.set == 1) {
        r.p.Set(player::InningsAtPosition, static_cast<std::size_t>(pos), Whole(v));
      } else {
        // The replay set's place holds the outs played there (the card, the
        // editor and the box writer read it so): the innings go in as outs.
        r.x.Set(extra::DefenseCounts(pos, 2), std::min(OutsOf(text, v), 32767));
      }
    }
    return true;
  }
  // A header missing from the map is passed over without a change; the team, year and hand columns
  // take effect in ImportSheet instead.
  const auto it = Stores().find(header);
  if (it != Stores().end()) it->second(r, v, text);
  return true;
}

std::string TeamCode(const PlayerRecord& p, std::span<const records::TeamRecord> teams) {
  // The free-agent number is tested before the offset is removed. A former number such as 105
  // yields the same code as club 5, and a number outside both ranges yields an empty code.
  int n = p.Get(player::TeamNumber);
  if (n == kFreeAgent) return "FREE-AGENT";
  if (n > kFormerOffset && n <= kFormerOffset + team::kLeagueTeams) n -= kFormerOffset;
  if (n >= 1 && n <= team::kLeagueTeams && static_cast<std::size_t>(n) < teams.size())
    return Key(teams[static_cast<std::size_t>(n)].Get(team::Abbreviation));
  return {};
}

}  // namespace

// Any earlier content of `out` is dropped. On false, `error` tells what is wrong, and `out` may
// already hold the rows before the bad line, so it must not be used.
bool ReadSheet(std::string_view text, Sheet& out, std::string& error) {
  out = {};
  std::size_t at = 0;
  int lineNumber = 0;
  bool first = true;
  while (at <= text.size()) {
    // The last line may lack a line break; the end of the text then closes it.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Counted before blank lines are skipped, so a reported number is the line's place in the
    // file.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      first = false;
      std::string_view headers = line;
      // A byte-order mark, which some spreadsheet programs put before the first header, is no part of it.
      if (headers.starts_with("\xEF\xBB\xBF")) headers.remove_prefix(3);
      // An empty header line holds no header at all.
      if (headers.empty()) continue;
      // "Name-First,Name-Last," therefore gives two headers, not two and an empty third.
      if (!headers.empty() && headers.back() == ',') headers.remove_suffix(1);  // a comma at the end adds no column
      // Headers are cut at every comma: quotes and blanks are part of a header.
      std::size_t from = 0;
      for (;;) {
        const std::size_t comma = headers.find(',', from);
        out.headers.emplace_back(headers.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
      }
      continue;
    }
    if (platform::Trim(line).empty()) continue;
    std::vector<std::string> fields = Fields(line);
    // Every row must have as many fields as there are headers, because ImportSheet indexes each
    // row by header position without checking again.
    if (fields.size() != out.headers.size()) {
      error = "Line " + std::to_string(lineNumber) + " holds " + std::to_string(fields.size()) + " fields where the header line has " +
              std::to_string(out.headers.size()) + "; nothing was imported.";
      return false;
    }
    out.rows.push_back(std::move(fields));
    // Runs parallel to `rows`, so a refused value can be traced to its line.
    out.lines.push_back(lineNumber);
    if (end == text.size()) break;
  }
  return true;
}

// Changes only the tables it is given and writes no file. The value checks refuse before any table
// is touched, but the record limit in step 3 can refuse after earlier rows were applied, so the
// caller must discard the tables whenever `done` is false.
ImportResult ImportSheet(const Sheet& sheet, int set, ImportTables& t) {
  ImportResult result;
  const auto& columns = SpreadsheetColumns();
  // A header line past 1000 fields is no spreadsheet of the program's.
  if (sheet.headers.size() > 1000) return {false, "Error Loading Spreadsheet!"};
  // Step 1: every header known, the names first.
  std::string unknown;
  std::vector<std::string> validData;
  for (const std::string& h : sheet.headers) {
    const int i = SpreadsheetColumnIndex(h);
    // All unknown headers are gathered before refusing, so the user sees them together. Each
    // follows a carriage return, the line break of the message box.
    if (i < 0) unknown += "\r" + h;
    validData.push_back(i < 0 ? std::string() : columns[static_cast<std::size_t>(i)].validData);
  }
  if (!unknown.empty()) return {false, "Invalid spreadsheet column header(s): \r" + unknown};
  if (sheet.headers.empty() || Key(sheet.headers[0]) != "NAME-FIRST") return {false, "The 1st column must be NAME-FIRST"};
  if (sheet.headers.size() < 2 || Key(sheet.headers[1]) != "NAME-LAST") return {false, "The 2nd column must be NAME-LAST"};
  if (sheet.rows.size() > static_cast<std::size_t>(kMostSheetRows)) return {false, "A maximum of 5000 players may be imported!"};
  // Step 2: every value checked before anything changes.
  const std::size_t rows = sheet.rows.size();
  std::vector<std::string> rowTeams(rows), rowYears(rows), rowBats(rows), rowThrows(rows);
  // A working copy, because the value check may rewrite a cell: "B" for bats becomes "S" here
  // while the sheet keeps what was typed.
  std::vector<std::vector<std::string>> cells = sheet.rows;
  // Goes column by column, so the refusal reported is the topmost bad row of the leftmost bad
  // column.
  for (std::size_t v = 0; v < sheet.headers.size(); ++v) {
    const std::string header = Key(sheet.headers[v]);
    for (std::size_t p = 0; p < rows; ++p) {
      std::string& value = cells[p][v];
      // A blank cell is allowed everywhere but in the two names, which go on to the check and are
      // refused there.
      if (value.empty() && v >= 2) continue;
      // Kept so that the message shows the value as it was typed.
      const std::string given = value;
      if (!SpreadsheetValueAccepted(validData[v], value)) {
        ImportResult refused{false, std::string(v < 2 ? "Invalid name data for " : "Invalid data for ") + cells[p][0] +
                                        " " + cells[p][1] + ": " +
                                        columns[static_cast<std::size_t>(SpreadsheetColumnIndex(sheet.headers[v]))].header +
                                        "-" + given};
        refused.line = p < sheet.lines.size() ? sheet.lines[p] : 0;
        return refused;
      }
      if (header == "TEAM") {
        for (int n = 1; n <= team::kLeagueTeams && static_cast<std::size_t>(n) < t.teams.size(); ++n) {
          const auto& club = t.teams[static_cast<std::size_t>(n)];
          if (club.Get(team::Active) != 1) continue;
          // City and abbreviation both end up as the abbreviation, the form TeamCode gives for the
          // players. A cell that names no active club leaves the entry empty, and the team then
          // plays no part in the match.
          if (Key(value) == Key(club.Get(team::City)) || Key(value) == Key(club.Get(team::Abbreviation)))
            rowTeams[p] = Key(club.Get(team::Abbreviation));
        }
      } else if (header == "BATS") {
        rowBats[p] = platform::UCase(value);
      } else if (header == "THROWS") {
        rowThrows[p] = platform::UCase(value);
      } else if (header == "YEAR") {
        rowYears[p] = value;
      }
    }
  }
  // Step 3: matching and writing, row by row, in memory.
  const std::size_t fileCount = t.players.size();
  std::vector<std::string> teamCodes(fileCount);
  std::unordered_map<std::string, std::vector<int>> byName;
  // Starts at 1 because index 0 is no player, which leaves 0 free to mean "no match" below.
  for (std::size_t o = 1; o < fileCount; ++o) {
    teamCodes[o] = TeamCode(t.players[o], t.teams);
    byName[Key(t.players[o].Get(player::LastName)) + "|" + Key(t.players[o].Get(player::FirstName))].push_back(static_cast<int>(o));
  }
  std::vector<std::uint8_t> changed;
  for (std::size_t p = 0; p < rows; ++p) {
    const std::string nameKey = Key(cells[p][1]) + "|" + Key(cells[p][0]);
    int match = 0;
    if (auto it = byName.find(nameKey); it != byName.end())
      for (int o : it->second) {
        const PlayerRecord& c = t.players[static_cast<std::size_t>(o)];
        // A player added by an earlier row has no entry here and gets an empty code, so a row that
        // names a team does not match that player.
        const std::string code = static_cast<std::size_t>(o) < teamCodes.size() ? teamCodes[static_cast<std::size_t>(o)] : "";
        // Each of the four checks applies only if the row fills that cell, so a sheet with nothing
        // but names matches by name alone.
        if (!rowTeams[p].empty() && rowTeams[p] != code) continue;
        if (!rowYears[p].empty() && platform::Val(rowYears[p]) != c.Get(player::Year)) continue;
        if (!rowBats[p].empty() && rowBats[p] != c.Get(player::Bats)) continue;
        if (!rowThrows[p].empty() && rowThrows[p] != c.Get(player::Throws)) continue;
        match = o;  // the last in record order
      }
    bool created = false;
    if (match == 0) {
      created = true;
      ++result.newPlayers;
      // The next free index is also the new record number.
      match = static_cast<int>(t.players.size());
      // Roster places hold 16-bit record numbers: no record past the last of them.
      if (match > kLastRecordNumber)
        return {false, "The player file would pass " + std::to_string(kLastRecordNumber) +
                           " records; nothing was imported."};
      result.newRecords.push_back(match);
      PlayerRecord np;
      np.Set(player::FirstName, platform::FixedText(cells[p][0], 15));
      np.Set(player::LastName, platform::FixedText(cells[p][1], 15));
      np.Set(player::ShortName, platform::FixedText(cells[p][1], 15));
      np.Set(player::RecordNumber, match);
      // Starts as a free agent; the loop below replaces this if the row names an active club.
      np.Set(player::TeamNumber, kFreeAgent);
      np.Set(player::HomePark, 1);
      np.Set(player::League, 1);
      // The coded ratings at their coded zero: a blank 0 reads as the old coding,
      // and the next start would work out every player's ratings again.
      for (auto coded : {player::StealJumpRating, player::PitcherType, player::BatterType, player::BuntHitRating,
                         player::BuntSacRating})
        np.Set(coded, kCodedBunt);
      for (int n = 1; n <= team::kLeagueTeams && static_cast<std::size_t>(n) < t.teams.size(); ++n)
        if (!rowTeams[p].empty() && rowTeams[p] == Key(t.teams[static_cast<std::size_t>(n)].Get(team::Abbreviation)) &&
            t.teams[static_cast<std::size_t>(n)].Get(team::Active) == 1)
          np.Set(player::TeamNumber, n);
      t.players.push_back(np);
      // Keeps both tables the same length, so one number finds a player's record in each.
      t.extras.emplace_back();
      // Lets a later row of the same sheet find this player.
      byName[nameKey].push_back(match);
    }
    // Taken only after the tables may have grown, since growing a vector invalidates references
    // into it.
    PlayerRecord& pr = t.players[static_cast<std::size_t>(match)];
    PlayerExtraRecord& xr = t.extras[static_cast<std::size_t>(match)];
    const std::string bats = platform::Trim(pr.Get(player::Bats));
    // A valid hand already in the record is kept; the row's hand, or else "R", fills in only where
    // there is none. This and the year must be settled before any cell is stored, because the
    // split shares depend on them.
    if (bats != "L" && bats != "R" && bats != "S") pr.Set(player::Bats, rowBats[p].empty() ? "R" : rowBats[p]);
    const std::string throws = platform::Trim(pr.Get(player::Throws));
    if (throws != "L" && throws != "R") pr.Set(player::Throws, rowThrows[p].empty() ? "R" : rowThrows[p]);
    auto badYear = [&] { return pr.Get(player::Year) < kEarliestYear || pr.Get(player::Year) > kLatestYear; };
    // The fallbacks run in order and stop at the first usable year: the record's own, the row's,
    // that of club 1, then 2018.
    if (badYear()) pr.Set(player::Year, static_cast<int>(platform::Val(rowYears[p])));
    if (badYear() && t.teams.size() > 1) pr.Set(player::Year, t.teams[1].Get(team::Year));
    if (badYear()) pr.Set(player::Year, kFallbackYear);
    Row row{pr, xr, set};
    // The two name columns only identify the player and are not stored again for a match.
    for (std::size_t v = 2; v < sheet.headers.size(); ++v) {
      const std::string& text = cells[p][v];
      if (text.empty()) continue;  // a blank cell leaves the field as it was
      const std::string header = Key(sheet.headers[v]);
      const double value = platform::Val(text);
      // A row that brings real counts marks its player as holding imported statistics.
      if (value > 0 && (header == "BAT-AB" || header == "BAT-H" || header == "PITCH-G" || header == "PITCH-AB" ||
                        header == "PITCH-H")) {
        xr.Set(extra::ImportedStatsMark, 99);
        xr.Set(extra::ImportedStatsFlag, 1);
      }
      StoreField(row, header, value, text);
    }
    // The real totals follow the real set alone and are always the sum of its two lines, 1 and 4.
    // They are worked out again for every row, after all its cells are in.
    if (set == 1) {
      for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts}) {
        pr.RealBattingTotals().Set(f, pr.Batting(1).Get(f) + pr.Batting(4).Get(f));
        pr.RealPitchingTotals().Set(f, pr.PitchingAllowed(1).Get(f) + pr.PitchingAllowed(4).Get(f));
      }
      pr.RealBattingTotals().Set(bl::RunsBattedIn, pr.Batting(1).Get(bl::RunsBattedIn) + pr.Batting(4).Get(bl::RunsBattedIn));
      for (auto f : {bl::Doubles, bl::Triples, bl::HomeRuns, bl::IntentionalWalks, bl::HitByPitch, bl::SacrificeHits,
                     bl::SacrificeFlies}) {
        // These totals stop at 255: lines of 200 and 100 would give 255, not 300.
        pr.RealBattingTotals().Set(f, std::min(255, pr.Batting(1).Get(f) + pr.Batting(4).Get(f)));
        pr.RealPitchingTotals().Set(f, std::min(255, pr.PitchingAllowed(1).Get(f) + pr.PitchingAllowed(4).Get(f)));
      }
    }
    if (created) {
      const int tn = pr.Get(player::TeamNumber);
      if (tn == kFreeAgent) {
        ++result.newFreeAgents;
      } else {
        auto& club = t.teams[static_cast<std::size_t>(tn)];
        // Replaces the 1 and 1 the record started with by the club's own park and a league taken
        // from its number: clubs up to 40 are in league 1, the others in league 2.
        pr.Set(player::HomePark, club.Get(team::ParkNumber));
        pr.Set(player::League, tn <= 40 ? 1 : 2);
        int place = 0;
        // Takes the first of the 100 places that holds 0, the sign of an empty place.
        for (int j = 1; j <= kPlaces && place == 0; ++j)
          if (club.Get(team::RosterRecordNumbers, static_cast<std::size_t>(j)) == 0) place = j;
        // The cast cannot lose anything, as record numbers past 32767 were refused above.
        if (place > 0) club.Set(team::RosterRecordNumbers, static_cast<std::size_t>(place), static_cast<std::int16_t>(match));
        else pr.Set(player::TeamNumber, kFreeAgent);
        if (std::find(result.changedTeams.begin(), result.changedTeams.end(), tn) == result.changedTeams.end())
          result.changedTeams.push_back(tn);
      }
    }
    if (static_cast<std::size_t>(match) >= changed.size()) changed.resize(static_cast<std::size_t>(match) + 1, 0);
    // Several rows may match one player; the flag lists the player once, so the record is written
    // once in its final state.
    if (!changed[static_cast<std::size_t>(match)]) {
      changed[static_cast<std::size_t>(match)] = 1;
      result.changedPlayers.push_back(match);
    }
  }
  result.done = true;
  result.rows = static_cast<int>(rows);
  result.message = "Import Complete:\r\rTotal Players Imported: " + std::to_string(rows) + "\rNew Players: " +
                   std::to_string(result.newPlayers) + " (" + std::to_string(result.newFreeAgents) + " Free Agents)";
  return result;
}

namespace {

// Opens the file anew for each record and returns false if either the opening or the writing
// fails, which makes the caller give up the commit.
bool WriteRecord(std::string_view word, std::size_t length, std::int64_t number, std::span<const std::uint8_t> bytes) {
  platform::RecordFile file(league::leaguefile::InFolder(league::League().folders.LeagueFolder, word).host, length);
  return file.IsOpen() && file.Write(number, bytes);
}

}  // namespace

// Either the whole sheet is imported or the league stays as it was. The order carries this: read,
// check in memory, ask to write, commit, and only then update the clubs in memory.
ImportResult ImportPlayersFile(const std::filesystem::path& file, int set) {
  ImportResult failed;
  // The clubs as their file holds them now: a row's team and a new player's place are read from them.
  league::LoadLeagueTeams();
  const auto text = platform::ReadWholeFile(file);
  if (!text) {
    failed.message = file.filename().string() + " could not be read; nothing was imported.";
    return failed;
  }
  if (platform::Trim(*text).empty()) {
    failed.message = file.filename().string() + " is empty; nothing was imported.";
    return failed;
  }
  Sheet sheet;
  if (!ReadSheet(*text, sheet, failed.message)) return failed;
  const std::string& folder = league::League().folders.LeagueFolder;
  ImportTables tables;
  tables.players = ReadPlayerTable();
  // Sized to the players first, so a missing or shorter extras file leaves blank records at the
  // end, and every player still has one.
  tables.extras.assign(tables.players.size(), records::PlayerExtraRecord{});
  if (const auto bytes = league::leaguefile::ReadIfPresent(league::leaguefile::InFolder(folder, extra::kFileName).host)) {
    const auto count = static_cast<std::int64_t>(bytes->size() / extra::kRecordLength);
    for (std::int64_t n = 1; n <= count && static_cast<std::size_t>(n) < tables.extras.size(); ++n)
      league::leaguefile::GetRecord(*bytes, extra::kRecordLength, n, tables.extras[static_cast<std::size_t>(n)].span());
  }
  auto& clubs = league::League().teams.TeamTable;
  // The import works on a copy of the clubs, so a refusal or a failed write leaves the league's
  // own table untouched.
  std::vector<records::TeamRecord> teams(clubs.begin(), clubs.end());
  tables.teams = teams;
  ImportResult result = ImportSheet(sheet, set, tables);
  if (!result.done) return result;
  // The whole file checked: only now is anything written.
  if (!league::StartWriting()) {
    failed.message = "The league could not be written; nothing was imported.";
    return failed;
  }
  // Every record of the import in one commit: cut off anywhere, the league is as before or after.
  const bool written = InOneCommit([&] {
    // The player and extra records go out together for each number, so the two files stay matched.
    for (int n : result.changedPlayers)
      if (!WriteRecord(player::kFileName, player::kRecordLength, n, tables.players[static_cast<std::size_t>(n)].span()) ||
          !WriteRecord(extra::kFileName, extra::kRecordLength, n, tables.extras[static_cast<std::size_t>(n)].span()))
        return false;
    // A new player's playoff and pitch-count records start clear.
    for (int n : result.newRecords)
      if (!WriteRecord(records::playoff_stats::kFileName, records::PlayoffStatsRecord::kRecordLength, n,
                       records::PlayoffStatsRecord{}.span()) ||
          !WriteRecord(records::pitch_count::kFileName, records::PitchCountRecord::kRecordLength, n,
                       records::PitchCountRecord{}.span()))
        return false;
    for (int tn : result.changedTeams)
      if (!WriteRecord(team::kFileName, records::TeamRecord::kRecordLength, tn, teams[static_cast<std::size_t>(tn)].span()))
        return false;
    return true;
  }, "player import");
  if (!written) {
    failed.message = "The league could not be written; nothing was imported.";
    return failed;
  }
  // The commit has succeeded, so the clubs in memory can now follow their file.
  for (int tn : result.changedTeams) clubs[static_cast<std::size_t>(tn)] = teams[static_cast<std::size_t>(tn)];
  return result;
}

int ImportPlayersCommand(const std::vector<std::string>& args) {
  std::string fileName;
  int set = 1;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--replay") set = 2;
    else if (args[i].starts_with("--") || !fileName.empty()) fileName.clear(), i = args.size();
    else fileName = args[i];
  }
  if (fileName.empty()) {
    std::fprintf(stderr, "usage: halvar-sim import-players FILE [--replay]\n");
    return 2;
  }
  const platform::TypedPath typed = platform::PathFromCommandLine(fileName);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: import-players: %s\n", typed.problem.c_str());
    return 2;
  }
  std::filesystem::path file = typed.host;
  // A bare file name is looked for in the league folder; one given with a folder is used as it is.
  if (!file.has_parent_path()) file = platform::HostPath(league::League().folders.LeagueFolder) / file;
  const ImportResult result = ImportPlayersFile(file, set);
  if (!result.done) {
    // Every refusal names the file, and a refused value its line of it too.
    const std::string name = file.filename().string();
    // The place is put in front only if the message does not already begin with the file's name,
    // so the name is not printed twice.
    const std::string where = result.message.starts_with(name + " ") ? std::string()
                              : result.line > 0 ? name + " line " + std::to_string(result.line) + ": "
                                                : name + ": ";
    // Keeps the closing "nothing was imported" from appearing twice.
    const bool told = result.message.find("nothing was imported") != std::string::npos;
    // The message box's lines (the unknown headers, one a line) on one line: a
    // carriage return would write the rest over the start on a terminal.
    std::string line;
    std::size_t from = 0;
    while (from <= result.message.size()) {
      const std::size_t cr = std::min(result.message.find('\r', from), result.message.size());
      const std::string piece = result.message.substr(from, cr - from);
      // Empty pieces are dropped and the others joined by commas, but not straight after a colon:
      // the unknown headers "Foo" and "Bar" print as "Invalid spreadsheet column header(s): Foo,
      // Bar".
      if (!piece.empty()) line += (line.empty() || line.ends_with(": ") ? "" : ", ") + piece;
      from = cr + 1;
    }
    std::fprintf(stderr, "halvar-sim: import-players: %s%s%s\n", where.c_str(), platform::Cp1252ToUtf8(line).c_str(),
                 told ? "" : "; nothing was imported");
    return 1;
  }
  std::string shown = result.message;
  // On success the message keeps its separate lines, with line feeds in place of the carriage
  // returns.
  for (char& c : shown)
    if (c == '\r') c = '\n';
  std::printf("%s\n", platform::Cp1252ToUtf8(shown).c_str());
  return 0;
}

}  // namespace halvar::rosters::tools
