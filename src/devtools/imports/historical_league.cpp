/*
 * Turns seven CSV files of Negro League statistics into playable season folders, and later
 * corrects the pitching in those folders. The import reads every file whole, builds and checks
 * each season in memory, and only then writes them all inside one journaled commit; the correction
 * rereads two of the files and edits the saved player and team files in place. The writing steps
 * work through shared program state (the league folder, team table, rules, player database and
 * team slot 1), so the folder must be set before any of them runs. Both tools put the open
 * league's folder, teams and rules back afterwards.
 */
#include "devtools/imports/historical_league.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "devtools/csv_reader.h"
#include "devtools/devtool_tools.h"
#include "devtools/imports/club_codes.h"
#include "devtools/imports/program_commit.h"
#include "devtools/imports/season_schedules.h"
#include "engine/core/game_state.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/tactics.h"
#include "league/corrections/split_estimates.h"
#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/ratings/batting.h"
#include "league/ratings/bunting.h"
#include "league/ratings/default_manager.h"
#include "league/ratings/depth_charts.h"
#include "league/ratings/fielding.h"
#include "league/ratings/frame.h"
#include "league/ratings/pitching.h"
#include "league/ratings/running.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/address_book_record.h"
#include "records/era_record.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"

namespace halvar::devtools::imports {

namespace pr = records::player;
namespace tm = records::team;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace sg = records::schedule_game;
using records::PlayerRecord;

// ReadFile joins each file name to this folder at the moment of reading, so a change takes effect
// at the next read without any reload.
std::string HistoricalLeagueFolder = kDefaultHistoricalLeagueFolder;

namespace {

// Constructed at program start; a state reset runs the lambda, so a folder set earlier does not
// carry past the reset.
const platform::StateResetRegistrar kStateReset{"historical league folder",
                                                [] { HistoricalLeagueFolder = kDefaultHistoricalLeagueFolder; }};

// What ReadFile demands of one input file: its name inside the folder, the exact number of fields
// on each row, and the largest number of rows it may hold.
struct FileShape {
  const char* name;
  int fields;
  std::size_t capacity;
};
constexpr FileShape kTeams{"Negro-League-Teams.csv", 53, 1000}, kMaster{"Negro-League-Master.csv", 77, 5000},
    kBatting{"Negro-League-Batting.csv", 19, 2000}, kPitching{"Negro-League-Pitching.csv", 29, 1000},
    kFielding{"Negro-League-Fielding.csv", 17, 3000}, kManagers{"Negro-League-Managers.csv", 12, 100},
    kSchedule{"Negro-League-Schedule.csv", 16, 5000};

// Gives the whole file or nothing: an unreadable file, a row of the wrong width or one row too
// many sets the error and returns nullopt. Every field comes back trimmed, so later comparisons of
// ids and club codes need no trimming on the file's side.
std::optional<HistoricalFile> ReadFile(const FileShape& shape, std::string* error) {
  HistoricalFile file;
  file.name = platform::JoinWindows(HistoricalLeagueFolder, shape.name);
  const auto contents = platform::ReadWholeFile(platform::HostPath(file.name));
  if (!contents) {
    *error = "The file " + file.name + " could not be read.";
    return std::nullopt;
  }
  // A blank row 0 is put in first so that the file's first line is row 1. The row numbers in error
  // messages and the loops from 1 to Count() rely on it.
  file.rows.emplace_back();
  CsvReader reader(*contents);
  std::vector<std::string> f;
  while (reader.Next(f)) {
    if (static_cast<int>(f.size()) != shape.fields) {
      *error = "Line " + std::to_string(reader.LineNumber()) + " of " + file.name + " has " + std::to_string(f.size()) +
               " fields where a row has " + std::to_string(shape.fields) + ".";
      return std::nullopt;
    }
    // The blank row 0 counts in size(), so the limit is exact: with a capacity of 100, size() is
    // 100 when the hundredth row arrives and it is taken; at the next row size() is 101 and the
    // file is refused.
    if (file.rows.size() > shape.capacity) {
      *error = file.name + " holds more than " + std::to_string(shape.capacity) + " rows; nothing of it was used.";
      return std::nullopt;
    }
    for (auto& field : f) field = platform::Trim(field);
    file.rows.push_back(f);
  }
  return file;
}

// A field's count: empty is 0; a text that is not a number refuses the file.
class Numbers {
 public:
  explicit Numbers(std::string* error) : error_(error) {}
  // Once false it stays false. The building loops test it in their conditions, so a bad value ends
  // the pass at the next row rather than in the middle of a record.
  bool ok = true;
  long long operator()(const HistoricalFile& file, std::int64_t row, int field) {
    const std::string& text = file.At(row, field);
    if (text.empty()) return 0;
    const auto v = DirectNumber(text);
    if (!v) {
      Fail("Row " + std::to_string(row) + " of " + file.name + " has \"" + text + "\" in field " +
           std::to_string(field) + ", where a number belongs.");
      return 0;
    }
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(platform::RoundHalfEven(*v));
  }
  // Keeps the first reason only, since later failures are often consequences of it. The error
  // pointer may be null; the failure is then still noted in ok.
  void Fail(const std::string& why) {
    if (ok && error_) *error_ = why;
    ok = false;
  }

 private:
  std::string* error_;
};

// Stores `value` in a field of a record or line, or notes that it does not fit.
template <class Target, class Field>
void Put(Target&& target, Field field, long long value, Numbers& check, const std::string& who, const char* what) {
  using T = decltype(target.Get(field));
  // The upper limit comes from the type the field's own getter returns, so the check follows the
  // record layout. Negative values are refused as well, even where that type could hold them. On
  // refusal the field keeps its old value and the caller carries on until it looks at check.ok.
  if (value < 0 || value > static_cast<long long>(std::numeric_limits<T>::max())) {
    check.Fail(who + " would have " + std::to_string(value) + " " + what + ", more than the field holds (0 to " +
               std::to_string(static_cast<long long>(std::numeric_limits<T>::max())) + ").");
    return;
  }
  target.Set(field, static_cast<T>(value));
}

double EraRate(int year, records::At<double> figure) {
  return league::League().era.At(year, kHistoricalLeague).Get(figure);
}

// Turns an era rate per thousand at bats into a count, with halves rounded up: 250 at bats at a
// rate of 110 make 27.5, which becomes 28.
long long PerThousand(long long atBats, double rate) {
  return static_cast<long long>(std::floor(static_cast<double>(atBats) * rate / 1000 + 0.5));
}

// A pitching row's line and the batting against him, each checked against its field.
template <class Field>
void PutPitchingRow(PlayerRecord& p, const Field& f, Numbers& num, const std::string& who, double sacrificeFlies) {
  // The callable f maps a field number of the pitching file to its checked count, so the import
  // and the later correction fill a record from the same columns. Values are set, not added: a
  // second row put into the same record replaces the first. Sacrifice flies are not read from the
  // row but estimated from the at bats against, field 15.
  auto line = p.Pitching(1);
  Put(line, pl::Wins, f(6), num, who, "wins");
  Put(line, pl::Losses, f(7), num, who, "losses");
  Put(line, pl::Saves, f(8), num, who, "saves");
  Put(line, pl::Games, f(9), num, who, "games pitched");
  Put(line, pl::GamesStarted, f(10), num, who, "games started");
  Put(line, pl::CompleteGames, f(11), num, who, "complete games");
  Put(line, pl::Shutouts, f(12), num, who, "shutouts");
  Put(line, pl::OutsPitched, f(13), num, who, "outs pitched");
  Put(line, pl::BattersFaced, f(14), num, who, "batters faced");
  Put(line, pl::RunsAllowed, f(20), num, who, "runs allowed");
  Put(line, pl::EarnedRuns, f(21), num, who, "earned runs");
  Put(line, pl::WildPitches, f(26), num, who, "wild pitches");
  auto against = p.RealPitchingTotals();
  Put(against, bl::AtBats, f(15), num, who, "at bats against");
  Put(against, bl::Hits, f(16), num, who, "hits allowed");
  Put(against, bl::Doubles, f(17), num, who, "doubles allowed");
  Put(against, bl::Triples, f(18), num, who, "triples allowed");
  Put(against, bl::HomeRuns, f(19), num, who, "home runs allowed");
  Put(against, bl::Walks, f(22), num, who, "walks allowed");
  Put(against, bl::Strikeouts, f(23), num, who, "strikeouts");
  Put(against, bl::HitByPitch, f(24), num, who, "hit batters");
  Put(against, bl::SacrificeFlies, PerThousand(f(15), sacrificeFlies), num, who, "sacrifice flies allowed");
}

// The share of stolen bases to add as times caught, chosen by steals per 600 at bats. The more
// often a man stole, the smaller the share: 0.22 from 40 upwards, rising to one caught for each
// steal at a rate of 2 or less.
double CaughtShare(double rate) {
  if (rate >= 40) return 0.22;
  if (rate >= 30) return 0.27;
  if (rate >= 20) return 0.31;
  if (rate >= 10) return 0.43;
  if (rate > 4) return 0.5;
  if (rate > 2) return 0.8;
  return 1.0;
}

// The last master row of each player id.
std::unordered_map<std::string, std::int64_t> MasterRows(const HistoricalFile& master) {
  std::unordered_map<std::string, std::int64_t> rows;
  for (std::int64_t r = 1; r <= master.Count(); ++r) rows[master.At(r, 2)] = r;
  return rows;
}


}  // namespace

// Reads the files in the order listed and stops at the first that fails, so the error names that
// file and no partly filled set of inputs is returned.
std::optional<HistoricalInputs> ReadHistoricalInputs(std::string* error) {
  HistoricalInputs in;
  const std::pair<const FileShape*, HistoricalFile*> files[] = {
      {&kTeams, &in.teams},       {&kMaster, &in.master},     {&kBatting, &in.batting}, {&kPitching, &in.pitching},
      {&kFielding, &in.fielding}, {&kManagers, &in.managers}, {&kSchedule, &in.schedule}};
  for (const auto& [shape, file] : files) {
    auto read = ReadFile(*shape, error);
    if (!read) return std::nullopt;
    *file = std::move(*read);
  }
  return in;
}

// Gives 1 to 9 for a fielding position, 0 for a pinch hitter or pinch runner, who has no place in
// the field, and -1 for text it does not know, including empty text. Callers must tell 0, which is
// passed over, from -1, which is an error.
int HistoricalPosition(std::string_view text) {
  static const char* kNames[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  const std::string t = platform::UCase(platform::Trim(text));
  if (t == "PH" || t == "PR") return 0;
  // The loop below compares first letters only and lets the last match win, so any text starting
  // with C ends as 8, the centre fielder. A plain C has to be caught here to come out as 2.
  if (t == "C") return 2;
  int position = -1;
  for (int p = 1; p <= 9 && !t.empty(); ++p)
    if (t[0] == kNames[p - 1][0]) position = p;
  return position;
}

// Import and correction both name the folder through this function, so they meet in the same
// place. The year 1930 gives BB1930NegroLeague under the seasons folder.
std::string HistoricalSeasonFolder(int year) {
  return league::SeasonsFolderPath() + "BB" + std::to_string(year) + "NegroLeague\\";
}

// Builds one season purely in memory, in passes that depend on each other: clubs first, then
// batting, pitching and fielding records, then rosters, then the schedule. Pitching looks for
// records that batting made, fielding needs either, and rosters and schedule look clubs up by
// abbreviation. Returns nullopt with the reason in error as soon as a pass has failed. The inputs
// are not const because one master column is rewritten on the way.
std::optional<HistoricalSeason> BuildHistoricalSeason(HistoricalInputs& in, int year, std::string* error) {
  HistoricalSeason s;
  s.year = year;
  // Index 0 is a blank placeholder, so a player's index equals his record number and 0 can mean
  // that no player was found.
  s.players.resize(1);
  Numbers num(error);
  const auto master = MasterRows(in.master);
  // Does not go through num, so a year field that is not a number cannot refuse the file; the row
  // is passed over unless its year comes out equal to the season.
  const auto yearOf = [](const HistoricalFile& f, std::int64_t r, int field) {
    return static_cast<int>(LeadingNumber(f.At(r, field)));
  };
  const std::string season = " (" + std::to_string(year) + ")";

  // Clubs in blocks of ten by league.
  std::string lastLeague;
  int leagues = 0, number = 0;
  for (std::int64_t r = 1; r <= in.teams.Count() && num.ok; ++r) {
    if (yearOf(in.teams, r, 1) != year) continue;
    const long long wins = num(in.teams, r, 10), losses = num(in.teams, r, 11);
    // A club needs at least ten decisions to be kept: 6-4 is taken, 4-5 is not. Its players may
    // still get records further down, but they find no club when the rosters are filled.
    if (wins + losses < 10) continue;
    // Compares with the previous kept row only, so the rows of one league must stand together
    // within a year. Each change of league starts the next block: the third league's clubs get
    // numbers 21 to 30, whatever the size of the two before it.
    if (in.teams.At(r, 2) != lastLeague) {
      lastLeague = in.teams.At(r, 2);
      if (++leagues > 8) {
        num.Fail("The teams of " + std::to_string(year) + " make more than 8 leagues (row " + std::to_string(r) +
                 " of " + in.teams.name + "); a season holds no more.");
        break;
      }
      // Jumps to the first number of the new block, leaving the unused numbers of the previous
      // league as inactive teams.
      number = (leagues - 1) * 10 + 1;
    } else if (++number > leagues * 10) {
      num.Fail("League " + lastLeague + " of " + std::to_string(year) + " has more than 10 clubs (row " +
               std::to_string(r) + " of " + in.teams.name + "); a league holds no more.");
      break;
    }
    records::TeamRecord& t = s.teams[static_cast<std::size_t>(number)];
    const std::string code = in.teams.At(r, 4);
    const std::string who = "The club " + code + season;
    t.Set(tm::Active, 1);
    t.Set(tm::Year, static_cast<std::int16_t>(year));
    t.Set(tm::City, in.teams.At(r, 26));
    t.Set(tm::Nickname, in.teams.At(r, 26));
    // The abbreviation is the key for the later passes: rosters match it with each player's
    // original team, and the schedule matches it with the codes of both sides.
    t.Set(tm::Abbreviation, code);
    Put(t, tm::RealWins, wins, num, who, "wins");
    Put(t, tm::RealLosses, losses, num, who, "losses");
    t.Set(tm::BackgroundColor, 0);
    t.Set(tm::ForegroundColor, 16777215);
    // The loop does not stop at a match, so where a club has several managers in the year the last
    // one found in the master file gives the name.
    for (std::int64_t m = 2; m <= in.managers.Count(); ++m) {
      if (yearOf(in.managers, m, 2) != year || in.managers.At(m, 3) != code) continue;
      const auto it = master.find(in.managers.At(m, 1));
      if (it == master.end()) {
        continue;
      }
      t.Set(tm::ManagerName, in.master.At(it->second, 15) + " " + in.master.At(it->second, 16));
    }
  }
  if (!num.ok) return std::nullopt;

  // Runs parallel to s.players, with its own placeholder at index 0. The file's player id is kept
  // only here and not in the record, which is why the correction tool has to match by name.
  std::vector<std::string> ids(1);
  const double strikeouts = EraRate(year, records::era::Strikeouts);
  const double sacrificeFlies = EraRate(year, records::era::SacrificeFlies);
  const double doublePlays = EraRate(year, records::era::GroundedIntoDoublePlays);
  // Appends a record and returns a pointer into the vector, valid only until the next player is
  // added, because growth can move the elements. Null means the season is full, and the failure is
  // then already noted in num.
  auto newPlayer = [&](std::int64_t masterRow, const std::string& id, const std::string& code) -> PlayerRecord* {
    if (static_cast<int>(s.players.size()) > kMaxSeasonPlayers) {
      num.Fail(std::to_string(year) + " would need more than " + std::to_string(kMaxSeasonPlayers) +
               " players; a season holds no more.");
      return nullptr;
    }
    PlayerRecord p;
    const int i = static_cast<int>(s.players.size());
    p.Set(pr::RecordNumber, static_cast<std::int16_t>(i));
    // Stands for no club until the rosters are filled. It lies above the 80 clubs, so a player who
    // keeps it is left out wherever only numbers 1 to 80 count.
    p.Set(pr::TeamNumber, 99);
    p.Set(pr::OriginalTeam, code);
    p.Set(pr::OriginalTeamMark, 99);
    p.Set(pr::FirstName, in.master.At(masterRow, 15));
    p.Set(pr::LastName, in.master.At(masterRow, 16));
    p.Set(pr::ShortName, in.master.At(masterRow, 16));
    // Taken by reference, so the change from B to S is made in the loaded master rows and lasts
    // for the seasons built after this one. The file on disk is not touched.
    auto& bats = in.master.rows[static_cast<std::size_t>(masterRow)][24];
    if (bats == "B") bats = "S";
    p.Set(pr::Bats, bats);
    p.Set(pr::Throws, in.master.At(masterRow, 26));
    p.Set(pr::Year, static_cast<std::int16_t>(year));
    p.Set(pr::League, static_cast<std::int16_t>(kHistoricalLeague));
    s.players.push_back(p);
    ids.push_back(id);
    return &s.players.back();
  };
  auto masterOf = [&](const HistoricalFile& f, std::int64_t r) -> std::int64_t {
    const auto it = master.find(f.At(r, 1));
    return it != master.end() ? it->second : 0;
  };
  // Matches id and club together, since a man who played for two clubs has a record for each. It
  // searches from the newest record back and returns an index, not a pointer, so the result
  // survives later additions; 0 means none.
  auto playerOf = [&](const std::string& id, const std::string& code) -> int {
    for (int p = static_cast<int>(s.players.size()) - 1; p >= 1; --p)
      if (ids[static_cast<std::size_t>(p)] == id && platform::Trim(s.players[static_cast<std::size_t>(p)].Get(pr::OriginalTeam)) == code)
        return p;
    return 0;
  };

  // Each batting row of the year whose id is in the master file opens a new record; rows with an
  // unknown id are passed over without an error.
  for (std::int64_t r = 1; r <= in.batting.Count() && num.ok; ++r) {
    if (yearOf(in.batting, r, 2) != year) continue;
    const std::int64_t m = masterOf(in.batting, r);
    if (m == 0) continue;
    PlayerRecord* p = newPlayer(m, in.batting.At(r, 1), in.batting.At(r, 4));
    if (!p) break;
    const std::string who = platform::Trim(p->Get(pr::FirstName)) + " " + platform::Trim(p->Get(pr::LastName)) +
                            " (row " + std::to_string(r) + " of " + in.batting.name + ")";
    const auto b = [&](int field) { return num(in.batting, r, field); };
    auto extra = p->BattingExtra(1);
    Put(extra, bx::Games, b(6), num, who, "games");
    Put(extra, bx::Runs, b(13), num, who, "runs");
    Put(extra, bx::StolenBases, b(18), num, who, "stolen bases");
    auto totals = p->RealBattingTotals();
    const long long atBats = b(8);
    Put(totals, bl::AtBats, atBats, num, who, "at bats");
    Put(totals, bl::Hits, b(9), num, who, "hits");
    Put(totals, bl::Doubles, b(10), num, who, "doubles");
    Put(totals, bl::Triples, b(11), num, who, "triples");
    Put(totals, bl::HomeRuns, b(12), num, who, "home runs");
    Put(totals, bl::RunsBattedIn, b(14), num, who, "runs batted in");
    Put(totals, bl::Walks, b(15), num, who, "walks");
    Put(totals, bl::HitByPitch, b(16), num, who, "hit by pitch");
    Put(totals, bl::SacrificeHits, b(17), num, who, "sacrifice hits");
    const long long steals = b(18);
    // Steals per 600 at bats; the added 1 keeps the division defined for a man without an at bat.
    // With 20 steals in 399 at bats the rate is 30, the share 0.27, and 20 times 0.27 is 5.4,
    // stored as 5 times caught.
    const double rate = static_cast<double>(steals) / static_cast<double>(atBats + 1) * 600;
    Put(extra, bx::CaughtStealing, static_cast<long long>(std::floor(steals * CaughtShare(rate) + 0.5)), num, who,
        "times caught stealing");
    // These three figures are not read from the row; they are estimated from his at bats with the
    // era's rates, so every batter gets the same proportion.
    Put(totals, bl::Strikeouts, PerThousand(atBats, strikeouts), num, who, "strikeouts");
    Put(totals, bl::SacrificeFlies, PerThousand(atBats, sacrificeFlies), num, who, "sacrifice flies");
    Put(extra, bx::GroundedIntoDoublePlays, PerThousand(atBats, doublePlays), num, who, "double plays grounded into");
  }

  for (std::int64_t r = 1; r <= in.pitching.Count() && num.ok; ++r) {
    if (yearOf(in.pitching, r, 2) != year) continue;
    const std::int64_t m = masterOf(in.pitching, r);
    if (m == 0) continue;
    const std::string code = in.pitching.At(r, 4);
    // A man who also batted for this club already has a record and the pitching line goes into it.
    // Only a pitcher without a batting row for the club gets a new one, which is then the last in
    // the vector.
    int i = playerOf(in.pitching.At(r, 1), code);
    if (i == 0) {
      if (!newPlayer(m, in.pitching.At(r, 1), code)) break;
      i = static_cast<int>(s.players.size()) - 1;
    }
    PlayerRecord& p = s.players[static_cast<std::size_t>(i)];
    const std::string who = platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName)) +
                            " (row " + std::to_string(r) + " of " + in.pitching.name + ")";
    const auto f = [&](int field) { return num(in.pitching, r, field); };
    PutPitchingRow(p, f, num, who, sacrificeFlies);
  }

  for (std::int64_t r = 1; r <= in.fielding.Count() && num.ok; ++r) {
    if (yearOf(in.fielding, r, 2) != year) continue;
    if (masterOf(in.fielding, r) == 0) continue;
    const int i = playerOf(in.fielding.At(r, 1), in.fielding.At(r, 4));
    // Fielding never creates a player: a row whose man neither batted nor pitched for that club is
    // passed over.
    if (i == 0) continue;
    const std::string& text = in.fielding.At(r, 6);
    const int position = HistoricalPosition(text);
    if (position == 0) continue;
    if (position < 0) {
      num.Fail("Missing Position:" + text + " (row " + std::to_string(r) + " of " + in.fielding.name + ")");
      break;
    }
    PlayerRecord& p = s.players[static_cast<std::size_t>(i)];
    const std::string who = platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName)) +
                            " (row " + std::to_string(r) + " of " + in.fielding.name + ")";
    const auto f = [&](int field) { return num(in.fielding, r, field); };
    auto line = p.Fielding(position, 1);
    Put(line, fl::Games, f(7), num, who, "games in the field");
    Put(line, fl::Putouts, f(10), num, who, "putouts");
    Put(line, fl::Assists, f(11), num, who, "assists");
    Put(line, fl::Errors, f(12), num, who, "errors");
    Put(line, fl::DoublePlays, f(13), num, who, "double plays");
    if (position == 2) {
      // Only a catcher's row gives passed balls. The field is set with an index, which Put does
      // not handle, so the one-byte range is checked here by hand.
      const long long passed = f(14);
      if (passed < 0 || passed > 255) num.Fail(who + " would have " + std::to_string(passed) + " passed balls, more than the field holds (0 to 255).");
      else p.Set(pr::PassedBalls, 1, static_cast<std::uint8_t>(passed));
    }
  }
  if (!num.ok) return std::nullopt;

  // Rosters: each player on the last club of his code, in the lowest free place.
  for (std::size_t i = 1; i < s.players.size(); ++i) {
    PlayerRecord& p = s.players[i];
    const std::string code = platform::Trim(p.Get(pr::OriginalTeam));
    int club = 0;
    for (int t = 1; t <= 80; ++t)
      if (s.teams[static_cast<std::size_t>(t)].Get(tm::Active) == 1 &&
          platform::Trim(s.teams[static_cast<std::size_t>(t)].Get(tm::Abbreviation)) == code)
        club = t;
    // No active club carries his code, for example because it had fewer than ten decisions. The
    // record stays in the season but on no roster.
    if (club == 0) continue;
    auto& team = s.teams[static_cast<std::size_t>(club)];
    int place = 0;
    for (int k = 1; k <= 100 && place == 0; ++k)
      if (team.Get(tm::RosterRecordNumbers, static_cast<std::size_t>(k)) == 0) place = k;
    // A full roster takes no further player; he stays on no club rather than
    // naming a club whose roster does not hold him.
    if (place == 0) continue;
    p.Set(pr::TeamNumber, static_cast<std::uint8_t>(club));
    team.Set(tm::RosterRecordNumbers, static_cast<std::size_t>(place), static_cast<std::int16_t>(i));
  }

  // Every second row of the schedule file, from the first.
  for (std::int64_t r = 1; r <= in.schedule.Count(); r += 2) {
    if (yearOf(in.schedule, r, 1) != year) continue;
    const std::string& d = in.schedule.At(r, 2);
    // The month has one digit when the second character is a slash, and the day then starts at the
    // third character, otherwise at the fourth. From 7/4/1930 the day text is "4/" and
    // LeadingNumber reads 4; from 10/12/1930 the month is 10 and the day 12.
    const bool oneDigit = d.size() > 1 && d[1] == '/';
    const int month = static_cast<int>(LeadingNumber(oneDigit ? d.substr(0, 1) : platform::Left(d, 2)));
    const int day = static_cast<int>(LeadingNumber(oneDigit ? platform::Mid(d, 3, 2) : platform::Mid(d, 4, 2)));
    if (month < 1 || month > 12 || day < 1 || day > 31) {
      if (error) *error = "Row " + std::to_string(r) + " of " + in.schedule.name + " has the date \"" + d + "\", which is not month/day/year.";
      return std::nullopt;
    }
    // 0 means not found. Field 4 names the home club and field 5 the visitor, the reverse of the
    // order in this array, and both are compared without regard to case.
    int sides[2] = {0, 0};  // visitor, home
    for (int t = 1; t <= 80; ++t) {
      const auto& team = s.teams[static_cast<std::size_t>(t)];
      if (team.Get(tm::Active) != 1) continue;
      const std::string code = platform::UCase(platform::Trim(team.Get(tm::Abbreviation)));
      if (code == platform::UCase(in.schedule.At(r, 4))) sides[1] = t;
      if (code == platform::UCase(in.schedule.At(r, 5))) sides[0] = t;
    }
    // A game is kept only when both clubs are in the season, so games against clubs dropped above
    // leave no trace in the schedule.
    if (sides[0] == 0 || sides[1] == 0) continue;
    s.schedule.push_back(NewScheduleGame(sides[0], sides[1], month, day, 0,
                                         LeadingNumber(in.schedule.At(r, 3)) == 2 ? 2 : 1));
  }
  if (s.schedule.size() > static_cast<std::size_t>(league::kMaxScheduleGames)) {
    if (error) *error = std::to_string(year) + " has more than 10000 games; a schedule holds no more.";
    return std::nullopt;
  }
  return s;
}

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The saver writes slot 1 back only under the club it holds.
void PutInSlotOne(int t) { league::Game().SideTeamNumber[1] = t; }

// Lineups 1 (against a left-handed starter) and 6 from the computer's defence
// and batting order; a pitcher's batting slot is left out.
void BuildSavedLineups() {
  auto& players = league::TeamLoader().GamePlayers[1];
  engine::GameState& g = engine::TheGame();
  league::Game().GameInProgress = false;
  auto& hand = engine::ComputerManager().lineups.LineupHand;
  const std::int32_t keptHand = hand;
  for (const int lineup : {1, 6}) {
    // Cleared before each lineup so that nothing of the previous club or of the other lineup is
    // carried into this one.
    g.BattingOrder[1].fill(0);
    g.SlotPositions[1].fill(0);
    g.FieldersByPosition[1].fill(0);
    hand = lineup == 1 ? 1 : 2;
    engine::AssignComputerDefense(1);
    engine::SetComputerBattingOrder(1);
    // All 100 places are reset first, so a man the computer leaves out this time does not keep an
    // old slot in the lineup.
    for (int p = 1; p <= 100; ++p) {
      players[Z(p)].Set(pr::SavedLineupOrder, Z(lineup), 0);
      players[Z(p)].Set(pr::SavedLineupPosition, Z(lineup), 0);
    }
    for (int slot = 1; slot <= 9; ++slot) {
      const int p = g.BattingOrder[1][Z(slot)];
      const int position = g.SlotPositions[1][Z(slot)];
      // Passes over empty slots and the pitcher, who is position 1. If he bats ninth, slot 9 of
      // the saved lineup belongs to nobody.
      if (p < 1 || p > 100 || position == 1) continue;
      players[Z(p)].Set(pr::SavedLineupOrder, Z(lineup), static_cast<std::uint8_t>(slot));
      players[Z(p)].Set(pr::SavedLineupPosition, Z(lineup), static_cast<std::uint8_t>(position));
    }
  }
  // The hand is shared manager state, so the value found on entry is put back.
  hand = keptHand;
}

// The rating routines work on the shared player database, so the season is copied in, rated there
// and copied back at the end. Range comes last because its norms are computed here from this
// season's own fielders, after the other ratings.
void RateSeason(std::vector<PlayerRecord>& players, const std::array<records::TeamRecord, 100>& teams) {
  auto& rules = league::League().rules;
  rules.DatabasePlayers = players;
  rules.DatabasePlayerCount = static_cast<std::int32_t>(players.size() - 1);
  rules.AgentsLoaded = false;
  // The historical league's short seasons are rated as its window rates them, headless or not.
  auto& ratings = league::Ratings();
  const bool shown = ratings.BbImportNegroLeagueDataFormVisible;
  ratings.BbImportNegroLeagueDataFormVisible = true;
  league::GenerateDefaultRatingsButRange();
  // The whole real lines stand in the left-hand lines until the clubs' splits divide them.
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) {
    PlayerRecord& p = rules.DatabasePlayers[Z(i)];
    p.Set(pr::AvailableFromMonth, 1);
    p.Set(pr::AvailableFromDay, 1);
    p.Set(pr::AvailableToMonth, 12);
    p.Set(pr::AvailableToDay, 31);
    for (std::size_t k = 1; k <= 5; ++k) {
      p.Set(pr::InactiveStartMonth, k, 0);
      p.Set(pr::InactiveStartDay, k, 0);
      p.Set(pr::InactiveStopMonth, k, 0);
      p.Set(pr::InactiveStopDay, k, 0);
    }
    p.Batting(1).CopyFrom(std::as_const(p).RealBattingTotals());
    p.PitchingAllowed(1).CopyFrom(std::as_const(p).RealPitchingTotals());
    p.Set(pr::AtBatsTarget, p.RealBattingTotals().Get(bl::AtBats));
    // Whole innings: 400 outs make 133, and the odd out is dropped.
    p.Set(pr::InningsTarget, static_cast<std::int16_t>(p.Pitching(1).Get(pl::OutsPitched) / 3));
    p.Set(pr::GamesTarget, p.Pitching(1).Get(pl::Games));
    p.Set(pr::GamesStartedTarget, p.Pitching(1).Get(pl::GamesStarted));
  }
  // Chances per game at each position, from the clubs' fielders of five games or more.
  std::array<double, 10> time{}, chances{};
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) {
    const PlayerRecord& p = rules.DatabasePlayers[Z(i)];
    const int t = p.Get(pr::TeamNumber);
    // Men without an active club, such as those still at 99, do not count towards the norms.
    if (t < 1 || t > 80 || teams[Z(t)].Get(tm::Active) != 1) continue;
    for (int pos = 1; pos <= 9; ++pos) {
      const auto f = p.Fielding(pos, 1);
      if (f.Get(fl::Games) < 5) continue;
      time[Z(pos)] += f.Get(fl::Games);
      chances[Z(pos)] += f.Get(fl::Putouts) + f.Get(fl::Assists);
    }
  }
  ratings.RangeByInningsMode = 0;
  // If the qualifying shortstops have 200 games together with 1000 putouts and assists, the norm
  // is 5 chances a game; errors are not counted. A position without a qualifying fielder gets 0,
  // which avoids dividing by zero.
  for (int pos = 1; pos <= 9; ++pos) ratings.PositionRangeNorms[Z(pos)] = time[Z(pos)] > 0 ? chances[Z(pos)] / time[Z(pos)] : 0;
  league::GenerateDefaultFieldingRangeRatings();
  ratings.BbImportNegroLeagueDataFormVisible = shown;
  // The end is one past the count because the placeholder at index 0 is copied back too, keeping
  // index and record number equal.
  players.assign(rules.DatabasePlayers.begin(), rules.DatabasePlayers.begin() + rules.DatabasePlayerCount + 1);
}

// Writes one built season into the folder that is the open league at the time of the call, so the
// caller must have set it and made it. The order matters: blank files first, then teams, rules and
// ratings, then the player files, and only then the clubs one by one, because each is loaded from
// what has been written before. False comes with the reason in problem.
bool WriteSeason(HistoricalSeason& s, std::string* problem) {
  auto& lg = league::League();
  using league::leaguefile::InLeagueFolder;
  for (std::string_view name : {pr::kFileName, records::player_extra::kFileName, records::manager::kFileName,
                                std::string_view(league::kRulesFileName), league::kAddressBookFileName})
    if (!ReplaceKeepingCopy(InLeagueFolder(name), "", problem)) return false;
  // A team file always holds its 80 clubs: blank ones here.
  if (!ReplaceKeepingCopy(InLeagueFolder(records::team::kFileName),
                          std::string(static_cast<std::size_t>(league::kLeagueTeams) * records::TeamRecord::kRecordLength, '\0'),
                          problem))
    return false;
  lg.teams.TeamTable = {};
  league::LoadLeagueTeams();
  for (int t = 1; t <= 80; ++t) lg.teams.TeamTable[Z(t)] = s.teams[Z(t)];

  league::LoadLeagueRules();
  // The assignment binds tighter than the comma, so this sets the message and returns false. The
  // same form is used for the other failures below.
  if (!league::SaveLeagueRules()) return *problem = "The rules could not be written.", false;
  league::LoadLeagueRules();
  auto& rules = lg.rules.LeagueRules;
  rules.Set(records::league_rules::UseDH, 1, 0);
  rules.Set(records::league_rules::UseDH, 2, 0);
  // The season's length is the greatest number of decisions of any active club: with clubs at
  // 30-20 and 41-22 it becomes 63.
  int longest = 0;
  for (int t = 1; t <= 80; ++t)
    if (s.teams[Z(t)].Get(tm::Active) == 1)
      longest = std::max(longest, s.teams[Z(t)].Get(tm::RealWins) + s.teams[Z(t)].Get(tm::RealLosses));
  rules.Set(records::league_rules::SeasonGames, static_cast<std::int16_t>(longest));
  rules.Set(records::league_rules::AllTimeRecords, 0);
  if (!league::SaveLeagueRules()) return *problem = "The rules could not be written.", false;
  lg.records.AddressBook[1].Set(records::address_book::LeagueName, std::to_string(s.year) + " Negro League");
  if (!league::SaveAddressBook() || !league::SaveLeagueTeams())
    return *problem = "The address book or the team file could not be written. " + lg.MessageText, false;

  // Must come before the records are written out, since it fills their ratings, availability and
  // targets.
  RateSeason(s.players, s.teams);
  std::string players, extras;
  // Starts at 1, so the placeholder is not written and player n stands at (n - 1) times the record
  // length, the place CorrectSeason reads him from.
  for (std::size_t i = 1; i < s.players.size(); ++i) {
    std::string record(pr::kRecordLength, '\0');
    std::copy(s.players[i].bytes.begin(), s.players[i].bytes.end(), record.begin());
    players += record;
  }
  // One zeroed extra record for each player, so both files hold the same number of records.
  extras.assign((s.players.size() - 1) * records::PlayerExtraRecord::kRecordLength, '\0');
  if (!platform::WriteFileAtomically(InLeagueFolder(pr::kFileName).host, players) ||
      !platform::WriteFileAtomically(InLeagueFolder(records::player_extra::kFileName).host, extras))
    return *problem = "The player files could not be written.", false;

  for (int t = 1; t <= 80; ++t) {
    if (s.teams[Z(t)].Get(tm::Active) != 1) continue;
    PutInSlotOne(t);
    if (!league::LoadTeam(t, 1, engine::TheGame().Today)) return *problem = "The club " + std::to_string(t) + " could not be loaded.", false;
    for (int place = 1; place <= 100; ++place) {
      auto& p = league::TeamLoader().GamePlayers[1][Z(place)];
      // Leaves alone any place whose record does not belong to this club.
      if (p.Get(pr::TeamNumber) != t) continue;
      p.Set(pr::Inactive, 0);
      league::EstimatePlayerSplits(p);
    }
    auto& lineups = lg.teams.LineupTable[Z(t)];
    // Clears every pairing of a lineup with a particular opposing pitcher, so none is in force for
    // the new club.
    for (std::size_t k = 1; k <= 1000; ++k) {
      lineups.Set(records::lineup::OpposingPitchers, k, 0);
      lineups.Set(records::lineup::LineupVsPitcher, k, 0);
    }
    league::BuildPositionDepthChart(t, 1);
    league::BuildPitchingDepthChart(t, 1);
    league::BuildPinchHittingDepthChart(t, 1);
    league::SetDefaultManagerPreferences(t);
    league::SetEraStrategyDefaults(t);
    BuildSavedLineups();
    // Named once more just before saving, after the chart and lineup routines have run, because
    // the save depends on slot 1 holding this club.
    PutInSlotOne(t);
    if (!league::SaveTeam(t, 1)) return *problem = "The club " + std::to_string(t) + " could not be saved.", false;
  }

  auto& sched = lg.schedule;
  sched.ScheduleFileName = std::string(league::kDefaultScheduleFileName);
  if (!ReplaceKeepingCopy(InLeagueFolder(sched.ScheduleFileName), ScheduleImage(s.schedule), problem)) return false;
  league::LoadSchedule();
  return true;
}

}  // namespace

// Returns 0 when the seasons were made or the user declined, and 1 after any failure. No season
// folder is touched before all seasons have been built, so a bad row in the last year stops the
// import before the first is written.
int HistoricalLeagueImportTool(const DevtoolSettings&, DevtoolOutput& out) {
  std::string error;
  auto in = ReadHistoricalInputs(&error);
  if (!in) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  if (!out.Ask("Done Loading Data! Create Seasons?", {})) return 0;
  out.SetBusy(true);
  // Every season is built and checked before the first is written.
  std::vector<HistoricalSeason> seasons;
  for (int year = kFirstHistoricalSeason; year <= kLastHistoricalSeason; ++year) {
    auto s = BuildHistoricalSeason(*in, year, &error);
    if (!s) {
      out.SetBusy(false);
      out.Message(error + " Nothing was written.");
      return 1;
    }
    seasons.push_back(std::move(*s));
  }
  auto& lg = league::League();
  // The five seasons in one commit, through a journal of the seasons folder;
  // the league open before stays open.
  const std::string open = lg.folders.LeagueFolder;
  // WriteSeason overwrites the shared team table and rules season by season, so copies are taken
  // here to bring back the open league's.
  const auto teams = lg.teams;
  const auto rules = lg.rules;
  const auto journal = platform::HostPath(league::SeasonsFolderPath()) / "Seasons.jnl";
  const bool ok = InJournalCommit(
      journal,
      [&](std::string* problem) {
        for (HistoricalSeason& s : seasons) {
          const std::string folder = HistoricalSeasonFolder(s.year);
          if (!platform::MakeDirectory(platform::HostPath(folder))) {
            *problem = "The season folder " + folder + " could not be made.";
            return false;
          }
          // File paths and loaders resolve against this folder, so it has to change before
          // WriteSeason is called.
          lg.folders.LeagueFolder = folder;
          if (!WriteSeason(s, problem)) return false;
        }
        return true;
      },
      &error);
  // Restored before the result is looked at, so a failed import also leaves the earlier league
  // open.
  lg.folders.LeagueFolder = open;
  lg.teams = teams;
  lg.rules = rules;
  // WriteSeason has left the last season's schedule loaded. It is replaced by the open league's
  // own, but only if that folder holds a team file.
  if (platform::FileExists(league::leaguefile::InLeagueFolder(records::team::kFileName).host)) league::LoadSchedule();
  if (!ok) {
    out.SetBusy(false);
    out.Message(error + " Nothing of the seasons was written.");
    return 1;
  }
  league::SaveGameSetup();
  out.SetBusy(false);
  out.Message("Finished Creating Negro League Seasons!");
  out.HideToolWindow();
  return 0;
}

int HistoricalLeagueToolsTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Where no window can be opened, the message names the commands that do the same work; the
  // return value is 0 either way.
  if (!out.OpenWindow(DevtoolWindow::HistoricalLeague))
    out.Message("The Negro League Tools are a window of the desktop program; here run devtool negro-league-import, "
                "negro-league-pitching or negro-league-switch-hitters.");
  return 0;
}

int HistoricalSwitchHitterListTool(const DevtoolSettings&, DevtoolOutput& out) {
  std::string error;
  // Reads the master file afresh, so switch hitters still carry the B that building a season turns
  // into S in its own copy.
  auto master = ReadFile(kMaster, &error);
  if (!master) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  std::string text;
  // Adds one line for each switch hitter, last name first, in file order. With none in the file an
  // empty list is still written.
  for (std::int64_t r = 1; r <= master->Count(); ++r)
    if (master->At(r, 25) == "B")
      text += "Case XXX:" + master->At(r, 16) + " " + master->At(r, 15) + "XXX: p(x,y).bats=S\r\n";
  const auto file = league::leaguefile::InFolder(league::League().folders.ProgramFolder, kSwitchHitterListFile);
  if (!InProgramCommit([&](std::string* why) { return ReplaceKeepingCopy(file, text, why); }, &error)) {
    out.Message(error + " The switch-hitter list was not written.");
    return 1;
  }
  out.Message("Done!");
  return 0;
}

namespace {

// The pitching lines of the pitching file given again to every player of the
// season who carries the pitcher's name and fielded as a pitcher.
bool AssignPitching(std::vector<PlayerRecord>& players, const HistoricalInputs& in, int year, std::string* problem) {
  Numbers num(problem);
  const auto master = MasterRows(in.master);
  // Every player is cleared before any row is assigned, so a man who matches no row ends without
  // pitching figures instead of keeping those from the import.
  for (std::size_t i = 1; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    p.Set(pr::DisplayWithPitchers, 0);
    auto line = p.Pitching(1);
    for (auto f : {pl::Games, pl::GamesStarted, pl::CompleteGames, pl::Saves, pl::Wins, pl::Losses, pl::Shutouts,
                   pl::WildPitches})
      line.Set(f, 0);
    // A braced list in a range-for takes elements of one type only, so a field added here must go
    // into the list whose type it shares.
    for (auto f : {pl::OutsPitched, pl::BattersFaced, pl::RunsAllowed, pl::EarnedRuns}) line.Set(f, 0);
    auto against = p.RealPitchingTotals();
    for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts}) against.Set(f, 0);
    for (auto f : {bl::Doubles, bl::Triples, bl::HomeRuns, bl::HitByPitch, bl::SacrificeFlies}) against.Set(f, 0);
    p.PitchingAllowed(1).Clear();
    p.Set(pr::InningsTarget, 0);
    p.Set(pr::GamesTarget, 0);
    p.Set(pr::GamesStartedTarget, 0);
  }
  const double sacrificeFlies = EraRate(year, records::era::SacrificeFlies);
  for (std::int64_t r = 1; r <= in.pitching.Count() && num.ok; ++r) {
    if (static_cast<int>(LeadingNumber(in.pitching.At(r, 2))) != year) continue;
    const auto it = master.find(in.pitching.At(r, 1));
    const std::string first = it == master.end() ? "" : in.master.At(it->second, 15);
    const std::string last = it == master.end() ? "" : in.master.At(it->second, 16);
    const auto f = [&](int field) { return num(in.pitching, r, field); };
    // Matches by first and last name and does not stop at the first hit, so each record of that
    // name with games as a pitcher gets the complete line, whatever its club. CorrectClub then
    // removes the doubles this can leave within one club.
    for (std::size_t j = 1; j < players.size() && num.ok; ++j) {
      PlayerRecord& p = players[j];
      if (p.Get(pr::Year) != year || p.Fielding(1, 1).Get(fl::Games) == 0 ||
          platform::Trim(p.Get(pr::FirstName)) != first || platform::Trim(p.Get(pr::LastName)) != last)
        continue;
      const std::string who = first + " " + last + " (row " + std::to_string(r) + " of " + in.pitching.name + ")";
      p.Set(pr::DisplayWithPitchers, 1);
      PutPitchingRow(p, f, num, who, sacrificeFlies);
      // Read only after PutPitchingRow has filled it, because the targets below are taken from the
      // new figures.
      const auto line = p.Pitching(1);
      p.PitchingAllowed(1).CopyFrom(std::as_const(p).RealPitchingTotals());
      p.Set(pr::InningsTarget, static_cast<std::int16_t>(line.Get(pl::OutsPitched) / 3));
      p.Set(pr::GamesTarget, line.Get(pl::Games));
      p.Set(pr::GamesStartedTarget, line.Get(pl::GamesStarted));
    }
  }
  return num.ok;
}

// Adds the games at all nine positions; a man who played two positions in one game counts twice,
// which does not matter to a caller that only asks whether there are any.
int FieldingGames(const PlayerRecord& p) {
  int games = 0;
  for (int pos = 1; pos <= 9; ++pos) games += p.Fielding(pos, 1).Get(fl::Games);
  return games;
}

// Releases a club's second records of one person, then re-splits its lines
// and rebuilds its staff.
bool CorrectClub(int t, std::string* problem) {
  // Slot 1 is named before loading and again before saving, as in WriteSeason.
  PutInSlotOne(t);
  if (!league::LoadTeam(t, 1, engine::TheGame().Today)) return *problem = "The club " + std::to_string(t) + " could not be loaded.", false;
  auto& players = league::TeamLoader().GamePlayers[1];
  for (int k = 1; k <= 100; ++k) {
    PlayerRecord& pk = players[Z(k)];
    if (pk.Get(pr::TeamNumber) != t) continue;
    const int fk = FieldingGames(pk), gk = pk.Pitching(1).Get(pl::Games), ak = pk.RealBattingTotals().Get(bl::AtBats),
              ok = pk.Pitching(1).Get(pl::OutsPitched);
    bool duplicate = false;
    for (int j = 1; j <= 100 && !duplicate; ++j) {
      const PlayerRecord& pj = players[Z(j)];
      if (j == k || pj.Get(pr::TeamNumber) != t || pj.Get(pr::FirstName) != pk.Get(pr::FirstName) ||
          pj.Get(pr::LastName) != pk.Get(pr::LastName))
        continue;
      const int fj = FieldingGames(pj), gj = pj.Pitching(1).Get(pl::Games), aj = pj.RealBattingTotals().Get(bl::AtBats),
                oj = pj.Pitching(1).Get(pl::OutsPitched);
      // Place k is the spare record in three cases: it has neither fielding nor pitching while j
      // has some; both agree in at bats, games pitched and outs; or k pitched and j has at least
      // as many games pitched and at bats.
      duplicate = (fk == 0 && gk == 0 && (fj > 0 || gj != 0)) || (aj == ak && gj == gk && oj == ok) ||
                  (gk != 0 && gj >= gk && aj >= ak);
    }
    // Released at once, not after the loop, because the inner test passes over men no longer on
    // the club. If places 4 and 9 are equal, 4 is released against 9, and 9 then finds no partner
    // and stays. Otherwise both would go.
    if (duplicate) pk.Set(pr::TeamNumber, 0);
  }
  for (int k = 1; k <= 100; ++k) {
    PlayerRecord& p = players[Z(k)];
    if (p.Get(pr::TeamNumber) == t) league::EstimatePlayerSplits(p);
    // Every place, a released second record too, keeps no fielding at pitcher without pitching.
    if (p.Pitching(1).Get(pl::Games) == 0) {
      auto f = p.Fielding(1, 1);
      for (auto field : {fl::Games, fl::Errors, fl::DoublePlays, fl::TriplePlays}) f.Set(field, 0);
      f.Set(fl::Putouts, 0);
      f.Set(fl::Assists, 0);
    }
  }
  league::BuildPitchingDepthChart(t, 1);
  league::SetEraStrategyDefaults(t);
  PutInSlotOne(t);
  if (!league::SaveTeam(t, 1)) return *problem = "The club " + std::to_string(t) + " could not be saved.", false;
  return true;
}

// Points the shared league folder at the season and leaves it there; the calling tool restores it.
// The player file must already exist, so the seasons have to be built first.
bool CorrectSeason(const HistoricalInputs& in, int year, std::string* problem) {
  auto& lg = league::League();
  lg.folders.LeagueFolder = HistoricalSeasonFolder(year);
  const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
  auto image = platform::ReadWholeFile(file.host);
  if (!image) return *problem = "The season " + std::to_string(year) + " has no player file " + file.windowsPath + ".", false;
  const auto count = static_cast<std::size_t>(pr::RecordCount(image->size()));
  std::vector<PlayerRecord> players(count + 1);
  for (std::size_t n = 1; n <= count; ++n) {
    const std::size_t from = (n - 1) * pr::kRecordLength;
    // The shorter of the record and the bytes left in the file is copied, so a short last record
    // is not read past its end.
    std::copy_n(image->begin() + static_cast<std::ptrdiff_t>(from),
                std::min(players[n].bytes.size(), image->size() - from), players[n].bytes.begin());
  }
  // The new lines must be in place before the hold and pitcher ratings are generated, as the
  // ratings are made from the database copy taken just below.
  if (!AssignPitching(players, in, year, problem)) return false;
  auto& rules = lg.rules;
  rules.DatabasePlayers = players;
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  rules.AgentsLoaded = false;
  league::GenerateDefaultPitcherHoldRatings();
  league::GenerateDefaultPitcherRatings();
  for (std::size_t n = 1; n <= count; ++n) {
    const std::size_t from = (n - 1) * pr::kRecordLength;
    // Taken from the shared database, where the ratings were written, and not from the local
    // players. The bytes go back into the image that was read, so the file keeps its length.
    std::copy_n(rules.DatabasePlayers[n].bytes.begin(), std::min(players[n].bytes.size(), image->size() - from),
                image->begin() + static_cast<std::ptrdiff_t>(from));
  }
  // The file has to be on disk before the clubs are corrected, because CorrectClub loads each team
  // anew and saves it again.
  if (!platform::WriteFileAtomically(file.host, *image))
    return *problem = "The player file " + file.windowsPath + " could not be written.", false;
  league::LoadLeagueTeams();
  for (int t = 1; t <= 80; ++t)
    if (lg.teams.TeamTable[Z(t)].Get(tm::Active) == 1 && !CorrectClub(t, problem)) return false;
  return true;
}

}  // namespace

int HistoricalPitchingCorrectionTool(const DevtoolSettings&, DevtoolOutput& out) {
  std::string error;
  // The correction reads the master and pitching files alone.
  std::optional<HistoricalInputs> in(std::in_place);
  auto master = ReadFile(kMaster, &error);
  // The pitching file is tried only if the master file was read, so one test covers both and the
  // error speaks of the first failure.
  auto pitching = master ? ReadFile(kPitching, &error) : std::nullopt;
  if (!pitching) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  in->master = std::move(*master);
  in->pitching = std::move(*pitching);
  // All seasons are looked for before any is changed, so one that is missing stops the tool before
  // the commit begins.
  for (int year = kFirstHistoricalSeason; year <= kLastHistoricalSeason; ++year) {
    if (!platform::FileExists(platform::HostPath(HistoricalSeasonFolder(year) + std::string(pr::kFileName)))) {
      out.Message("The season folder " + HistoricalSeasonFolder(year) +
                  " holds no players: build the seasons first. Nothing was written.");
      return 1;
    }
  }
  out.SetBusy(true);
  auto& lg = league::League();
  // Kept for the same reason as in the import: CorrectSeason moves the league folder and loads
  // other teams and players into the shared state.
  const std::string open = lg.folders.LeagueFolder;
  const auto teams = lg.teams;
  const auto rules = lg.rules;
  const auto journal = platform::HostPath(league::SeasonsFolderPath()) / "Seasons.jnl";
  const bool ok = InJournalCommit(
      journal,
      [&](std::string* problem) {
        // The first season that fails ends the loop and fails the commit for all of them.
        for (int year = kFirstHistoricalSeason; year <= kLastHistoricalSeason; ++year)
          if (!CorrectSeason(*in, year, problem)) return false;
        return true;
      },
      &error);
  lg.folders.LeagueFolder = open;
  lg.teams = teams;
  lg.rules = rules;
  out.SetBusy(false);
  if (!ok) {
    out.Message(error + " Nothing of the seasons was written.");
    return 1;
  }
  out.Message("Done!");
  return 0;
}

}  // namespace halvar::devtools::imports
