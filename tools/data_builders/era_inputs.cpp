// Summing the database rows into league-season lines for the era import.
#include "data_builders/era_inputs.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "devtools/csv_reader.h"
#include "devtools/era_import.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::devtools {

namespace {

using Key = std::pair<std::string, int>;  // (era prefix, year)

// Sums of whole-number columns of one league-season.
struct Totals {
  // Keyed by the column's number in its source file. A column not handed to SumRows has no entry
  // and reads as 0 below.
  std::map<int, long long> sums;
  // Distinct values of a row's first field: a player with two rows in one league-season counts
  // once here and twice in `rows`.
  std::set<std::string> people;
  long long rows = 0;
  // Looks up with find, since the map's own operator[] would insert the missing column and could
  // not be used on a const Totals.
  long long operator[](int column) const {
    auto it = sums.find(column);
    return it == sums.end() ? 0 : it->second;
  }
};

// Games are summed club by club, so a game between two clubs of the league counts twice: 8 clubs
// of 154 games give 1232. Runs divided by it are therefore runs per club per game.
struct TeamTotals {
  long long teams = 0, games = 0;
};

constexpr int kTeamsGames = 7;

std::string Number(long long v) { return std::to_string(v); }
std::string Fixed(double v, int decimals) {
  char buf[64];
  // A value that is not finite prints as zero, so no "nan" or "inf" reaches the files.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::isfinite(v) ? v : 0.0);
  return buf;
}
// A zero denominator gives 0, so a season without at bats or outs prints zero rates.
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// Gathers one file into a total per league-season. Leagues without an era prefix are dropped;
// nullopt means the table could not be read.
std::optional<std::map<Key, Totals>> SumRows(const char* file, int fieldCount, std::initializer_list<int> columns,
                                             int yearColumn, int leagueColumn, std::string* error) {
  CsvReadOptions options;
  options.fieldCount = fieldCount;
  auto table = ReadPublicDatabaseTable(file, options, error);
  if (!table) return std::nullopt;
  std::map<Key, Totals> totals;
  for (std::int64_t r = 1; r <= table->RowCount(); ++r) {
    std::string_view prefix = EraPrefixOfLeague(table->Field(r, leagueColumn));
    if (prefix.empty()) continue;
    // The first row of a league-season creates its entry. The key sorts by prefix and then year.
    Totals& t = totals[{std::string(prefix), static_cast<int>(LeadingNumber(table->Field(r, yearColumn)))}];
    ++t.rows;
    t.people.insert(std::string(table->Field(r, 1)));
    // Each listed column is rounded to a whole number row by row before it is added. A column
    // listed twice would be added twice.
    for (int c : columns) t.sums[c] += std::llround(LeadingNumber(table->Field(r, c)));
  }
  return totals;
}

std::string Line(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += fields[i];
  }
  // Fields are joined without quoting, so a caller must pass none that holds a comma; the three
  // line builders pass only formatted numbers.
  return line + "\r\n";
}

std::string BattingLine(int year, const TeamTotals& tm, const Totals& b) {
  namespace c = batting;
  long long ab = b[c::kAtBats], h = b[c::kHits], d = b[c::kDoubles], t = b[c::kTriples], hr = b[c::kHomeRuns];
  long long bb = b[c::kWalks], hbp = b[c::kHitByPitch], sh = b[c::kSacrificeHits], sf = b[c::kSacrificeFlies];
  // Hits already count one base for every hit, so only the extra bases are added: 10 hits with 2
  // doubles, 1 triple and 1 home run give 10 + 2 + 2 + 3 = 17.
  long long tb = h + d + 2 * t + 3 * hr;
  // Sacrifice flies count in the on-base denominator, sacrifice hits do not; the plate appearances
  // printed below include both.
  double obp = Ratio(h + bb + hbp, ab + bb + hbp + sf), slg = Ratio(tb, ab);
  // The fields must stand in the order of kBattingHeader. OPS is rounded from the full sum, so
  // .3334 and .4334 print as 0.333, 0.433 and 0.767.
  return Line({Number(year), Number(tm.teams), Number(static_cast<long long>(b.people.size())), Number(b.rows),
               Fixed(Ratio(b[c::kRuns], tm.games), 2), Number(tm.games), Number(ab + bb + hbp + sh + sf), Number(ab),
               Number(b[c::kRuns]), Number(h), Number(d), Number(t), Number(hr), Number(b[c::kRunsBattedIn]),
               Number(b[c::kStolenBases]), Number(b[c::kCaughtStealing]), Number(bb), Number(b[c::kStrikeouts]),
               Fixed(Ratio(h, ab), 3), Fixed(obp, 3), Fixed(slg, 3), Fixed(obp + slg, 3), Number(tb),
               Number(b[c::kGroundedIntoDoublePlays]), Number(hbp), Number(sh), Number(sf),
               Number(b[c::kIntentionalWalks])});
}

std::string PitchingLine(int year, const TeamTotals& tm, const Totals& p) {
  namespace c = pitching;
  // Innings are outs over three, so 27 times earned runs over outs equals nine per inning pitched:
  // 500 earned runs in 4050 outs give 3.33.
  long long outs = p[c::kOuts];
  double innings = outs / 3.0;
  auto per9 = [&](long long v) { return Fixed(Ratio(9.0 * v, innings), 2); };
  return Line({Number(year), Number(tm.teams), Number(static_cast<long long>(p.people.size())), Number(p.rows),
               Fixed(Ratio(p[c::kRuns], tm.games), 2), Fixed(Ratio(27.0 * p[c::kEarnedRuns], outs), 2),
               Number(tm.games), Number(p[c::kWins]), Number(p[c::kLosses]), Number(p[c::kGamesStarted]),
               Number(p[c::kGamesFinished]), Number(p[c::kCompleteGames]), Number(p[c::kShutouts]),
               Number(p[c::kSaves]), Number(outs), Number(p[c::kHits]), Number(p[c::kRuns]),
               Number(p[c::kEarnedRuns]), Number(p[c::kHomeRuns]), Number(p[c::kWalks]),
               Number(p[c::kIntentionalWalks]), Number(p[c::kStrikeouts]), Number(p[c::kHitBatsmen]),
               Number(p[c::kBalks]), Number(p[c::kWildPitches]), Number(p[c::kBattersFaced]),
               Fixed(Ratio(p[c::kHits] + p[c::kWalks], innings), 3), per9(p[c::kHits]), per9(p[c::kHomeRuns]),
               per9(p[c::kWalks]), per9(p[c::kStrikeouts]), Number(p[c::kSacrificeHits]),
               Number(p[c::kSacrificeFlies])});
}

// Fielding file columns past the Part's list that this line carries.
constexpr int kFieldingGamesStarted = 8, kFieldingOuts = 9, kFieldingWildPitches = 15, kFieldingSteals = 16,
              kFieldingCaught = 17;

// Runs allowed come from the pitching totals, because no runs column is summed from the fielding
// file.
std::string FieldingLine(int year, const TeamTotals& tm, const Totals& f, long long runsAllowed) {
  namespace c = fielding;
  // Chances are putouts, assists and errors together. With 27, 10 and 1 the fielding average is 37
  // / 38, printed as 0.974.
  long long po = f[c::kPutouts], a = f[c::kAssists], e = f[c::kErrors];
  return Line({Number(year), Number(tm.teams), Number(static_cast<long long>(f.people.size())), Number(f.rows),
               Fixed(Ratio(runsAllowed, tm.games), 2), Number(tm.games), Number(f[kFieldingOuts]),
               Number(po + a + e), Number(po), Number(a), Number(f[c::kDoublePlays]), Number(e),
               Fixed(Ratio(po + a, po + a + e), 3), Number(f[c::kPassedBalls]), Number(f[kFieldingWildPitches]),
               Number(f[kFieldingSteals]), Number(f[kFieldingCaught]), Number(f[kFieldingGamesStarted]),
               Fixed(Ratio(po, tm.games), 2), Fixed(Ratio(a, tm.games), 2), Fixed(Ratio(e, tm.games), 2)});
}

// Each header's names must keep the order of the fields in its line builder; nothing checks one
// against the other.
constexpr const char* kBattingHeader =
    "Year,Teams,Batters,Stints,R/G,G,PA,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,BA,OBP,SLG,OPS,TB,GDP,HBP,SH,SF,IBB\r\n";
constexpr const char* kPitchingHeader =
    "Year,Teams,Pitchers,Stints,RA/G,ERA,G,W,L,GS,GF,CG,SHO,SV,Outs,H,R,ER,HR,BB,IBB,SO,HBP,BK,WP,BF,WHIP,H9,HR9,BB9,"
    "SO9,SH,SF\r\n";
constexpr const char* kFieldingHeader =
    "Year,Teams,Fielders,Stints,RA/G,G,Outs,Ch,PO,A,DP,E,Fld%,PB,WP,SB,CS,GS,PO/G,A/G,E/G\r\n";

}  // namespace

// The code is compared exactly, letter case included. The views returned point at string literals,
// so they outlive the argument.
std::string_view EraPrefixOfLeague(std::string_view code) {
  if (code == "NL") return "NL";
  if (code == "AL") return "AL";
  if (code == "AA") return "AA";
  if (code == "FL") return "Federal";
  if (code == "UA") return "Union";
  if (code == "PL") return "Players";
  return {};
}

// All four tables are read and summed before the first file is written, so a read failure leaves
// the folder untouched. A write failure leaves the files already written in place.
bool WriteEraInputFiles(const std::string& folder, std::string* error) {
  CsvReadOptions teamOptions;
  teamOptions.fieldCount = kTeamsFields;
  auto teamsTable = ReadPublicDatabaseTable(kTeamsFile, teamOptions, error);
  if (!teamsTable) return false;
  // These entries decide which seasons get a line. Batting, pitching or fielding totals without a
  // teams entry are not written.
  std::map<Key, TeamTotals> teamTotals;
  for (std::int64_t r = 1; r <= teamsTable->RowCount(); ++r) {
    std::string_view prefix = EraPrefixOfLeague(teamsTable->Field(r, teams::kLeague));
    if (prefix.empty()) continue;
    TeamTotals& t = teamTotals[{std::string(prefix), static_cast<int>(LeadingNumber(teamsTable->Field(r, teams::kYear)))}];
    ++t.teams;
    t.games += std::llround(LeadingNumber(teamsTable->Field(r, kTeamsGames)));
  }

  namespace b = batting;
  namespace p = pitching;
  namespace f = fielding;
  // Every column that BattingLine prints must be in this list; one left out would print as 0
  // without an error.
  auto battingTotals = SumRows(kBattingFile, kBattingFields,
                               {b::kAtBats, b::kRuns, b::kHits, b::kDoubles, b::kTriples, b::kHomeRuns,
                                b::kRunsBattedIn, b::kStolenBases, b::kCaughtStealing, b::kWalks, b::kStrikeouts,
                                b::kIntentionalWalks, b::kHitByPitch, b::kSacrificeHits, b::kSacrificeFlies,
                                b::kGroundedIntoDoublePlays},
                               b::kYear, b::kLeague, error);
  if (!battingTotals) return false;
  // The runs summed here serve twice, in the pitching line and as the runs allowed of the fielding
  // line.
  auto pitchingTotals =
      SumRows(kPitchingFile, kPitchingFields,
              {p::kWins, p::kLosses, p::kGamesStarted, p::kCompleteGames, p::kShutouts, p::kSaves, p::kOuts, p::kHits,
               p::kEarnedRuns, p::kHomeRuns, p::kWalks, p::kStrikeouts, p::kIntentionalWalks, p::kWildPitches,
               p::kHitBatsmen, p::kBalks, p::kBattersFaced, p::kGamesFinished, p::kRuns, p::kSacrificeHits,
               p::kSacrificeFlies},
              p::kYear, p::kLeague, error);
  if (!pitchingTotals) return false;
  auto fieldingTotals = SumRows(kFieldingFile, kFieldingFields,
                                {f::kPutouts, f::kAssists, f::kErrors, f::kDoublePlays, f::kPassedBalls,
                                 kFieldingGamesStarted, kFieldingOuts, kFieldingWildPitches, kFieldingSteals,
                                 kFieldingCaught},
                                f::kYear, f::kLeague, error);
  if (!fieldingTotals) return false;

  for (const EraImportPass& pass : kEraImportPasses) {
    // Started afresh for each pass. A prefix with no seasons still gets its three files, holding
    // the header alone.
    std::string bat = kBattingHeader, pit = kPitchingHeader, fld = kFieldingHeader;
    std::string prefix(pass.prefix);
    // Within one prefix the map runs by year, which puts the lines in year order without a sort.
    for (const auto& [key, tm] : teamTotals) {
      if (key.first != prefix) continue;
      // Static, so that the reference `find` returns for a season missing from a file stays valid;
      // its counts all read as 0.
      static const Totals kNone;
      // Named again for the lambda: clang 14 cannot capture a structured binding.
      const Key& row = key;
      auto find = [&](const std::map<Key, Totals>& m) -> const Totals& {
        auto it = m.find(row);
        return it == m.end() ? kNone : it->second;
      };
      const Totals& pitchingRows = find(*pitchingTotals);
      bat += BattingLine(key.second, tm, find(*battingTotals));
      pit += PitchingLine(key.second, tm, pitchingRows);
      fld += FieldingLine(key.second, tm, find(*fieldingTotals), pitchingRows[p::kRuns]);
    }
    const std::pair<std::string, const std::string*> files[] = {
        {EraBattingFileName(prefix), &bat}, {EraPitchingFileName(prefix), &pit}, {EraFieldingFileName(prefix), &fld}};
    for (const auto& [name, contents] : files) {
      std::string path = platform::JoinWindows(folder, name);
      // The path is built in Windows form and turned into the host's form only for writing; the
      // error message shows the Windows form.
      if (!platform::WriteFileAtomically(platform::HostPath(path), *contents)) {
        if (error) *error = "The era input file " + path + " could not be written.";
        return false;
      }
    }
  }
  return true;
}

}  // namespace halvar::devtools
