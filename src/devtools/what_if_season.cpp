// What-if and projection seasons.
#include "devtools/what_if_season.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <functional>
#include <limits>
#include <unordered_map>

#include "devtools/devtool_tools.h"
#include "devtools/extrapolate_season.h"
#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/history_folders.h"
#include "devtools/history_people.h"
#include "devtools/league_player_tools.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace lr = records::league_rules;
using records::PlayerRecord;

// Folders in rising year order, without a closing backslash. BuildWhatIf walks the records
// backwards to meet the newest season first, so this order decides the weights. The last season
// alone comes from a "-WHAT-IF" folder.
std::vector<std::string> WhatIfSourceFolders() {
  std::vector<std::string> folders;
  for (int y = kFirstWhatIfSource; y <= kLastWhatIfSource; ++y)
    folders.push_back(platform::JoinWindows(HistorySeasonsFolder,
                                            "BB" + std::to_string(y) + (y == kLastWhatIfSource ? "-WHAT-IF" : "-COMBINED")));
  return folders;
}

// Picks between the two kinds of season by the folder's ending. The closing backslash and the
// capitals count: a path ending in "WHAT-IF" without the backslash is taken as a projection.
bool IsWhatIfLeague(const std::string& leagueFolder) { return leagueFolder.ends_with("WHAT-IF\\"); }

// With these tables no source player is renamed and no last season is overridden; both happen only
// when a caller hands BuildWhatIf filled tables.
const WhatIfNameTables& ShippedWhatIfNameTables() {
  static const WhatIfNameTables tables;  // empty: see the header for why
  return tables;
}

namespace {

constexpr double kWhatIfBoost = 1.25;
// About 0.741. The 60.0 matters: in whole numbers 60 / 162 would be 0.
constexpr double kShortLastSeason = 60.0 / 162 * 2;
constexpr double kOverriddenWeight = 0.2;

// Weight of one matched season. `before` is the sum of the weights already given to this player
// and `previous` the latest of them, so the result depends on the seasons being met newest first.
double WeightOf(int year, int games, bool whatIf, bool overridden, double before, double previous) {
  const double m = whatIf ? kWhatIfBoost : 1;
  if (year == kLastWhatIfSource) {
    if (!whatIf) return 1;
    // In a what-if season the last year counts 0.741, or nothing without games. The override is
    // tested last and so wins over both: an overridden player without games still gets 0.2.
    double w = kShortLastSeason;
    if (games == 0) w = 0;
    if (overridden) w = kOverriddenWeight;
    return w;
  }
  // Until the weights reach 1 the next older season counts in full. In a what-if season the year
  // before the last therefore gets 1 after a last year of 0.741, not 0.4 of it.
  if (before < 1) return 1;
  // The older seasons count as a share of the total so far. A projection has m = 1, which leaves
  // 0.4, 0.25 and 0.15. A what-if has m = 1.25, which raises them by 1.25, 1.125 and 1.1, to 0.5,
  // 0.28125 and 0.165.
  if (year == kLastWhatIfSource - 1) return before * 0.4 * m;
  if (year == kLastWhatIfSource - 2) return before * 0.25 * (m + 1) / 2;
  if (year == kLastWhatIfSource - 3) return before * 0.15 * (m + 1.5) / 2.5;
  return previous;  // a season outside the four keeps the weight of the match before
}

// One averaged field: read from a source record's real set, written to the league player's.
struct Slot {
  std::function<double(const PlayerRecord&)> get;
  std::function<void(PlayerRecord&, int)> set;
  // Used in the overflow messages, and BuildWhatIf finds the two games slots by it.
  std::string name;
  // The largest value the record's field can hold; BuildWhatIf refuses a result above it.
  long long hi = 0;
  // Ratings are averaged but not scaled by the playing-time factor.
  bool rating = false;
};

// The table of fields to average. The batting and pitching totals are not in it, because SumTotals
// remakes them from the rounded halves; averaged on their own they could differ from the sum by
// one.
std::vector<Slot> Slots() {
  std::vector<Slot> s;
  // The accessors outlive this helper, so they capture `k` and `f` by value. The limit comes from
  // the field's own type, read off an empty record.
  const auto batting = [&s](std::size_t k, const char* side) {
    const auto add = [&](auto f, const char* what) {
      using T = decltype(PlayerRecord{}.Batting(k).Get(f));
      s.push_back({[k, f](const PlayerRecord& p) { return double(p.Batting(k).Get(f)); },
                   [k, f](PlayerRecord& p, int v) { p.Batting(k).Set(f, v); }, std::string(what) + side,
                   std::numeric_limits<T>::max(), false});
    };
    add(bl::AtBats, "at bats");
    add(bl::Hits, "hits");
    add(bl::Walks, "walks");
    add(bl::Strikeouts, "strikeouts");
    add(bl::RunsBattedIn, "runs batted in");
    add(bl::HomeRuns, "home runs");
    add(bl::Triples, "triples");
    add(bl::Doubles, "doubles");
    add(bl::IntentionalWalks, "intentional walks");
    add(bl::HitByPitch, "hit by pitch");
    add(bl::SacrificeHits, "sacrifice hits");
    add(bl::SacrificeFlies, "sacrifice flies");
  };
  const auto allowed = [&s](std::size_t k, const char* side) {
    const auto add = [&](auto f, const char* what) {
      using T = decltype(PlayerRecord{}.PitchingAllowed(k).Get(f));
      s.push_back({[k, f](const PlayerRecord& p) { return double(p.PitchingAllowed(k).Get(f)); },
                   [k, f](PlayerRecord& p, int v) { p.PitchingAllowed(k).Set(f, v); },
                   std::string(what) + " allowed" + side, std::numeric_limits<T>::max(), false});
    };
    add(bl::AtBats, "at bats");
    add(bl::Hits, "hits");
    add(bl::Walks, "walks");
    add(bl::Strikeouts, "strikeouts");
    add(bl::RunsBattedIn, "runs batted in");
    add(bl::HomeRuns, "home runs");
    add(bl::Triples, "triples");
    add(bl::Doubles, "doubles");
    add(bl::IntentionalWalks, "intentional walks");
    add(bl::HitByPitch, "hit batsmen");
    add(bl::SacrificeHits, "sacrifice hits");
    add(bl::SacrificeFlies, "sacrifice flies");
  };
  batting(1, " against left-handers");
  batting(4, " against right-handers");
  allowed(1, " to left-handers");
  allowed(4, " to right-handers");
  const auto extra = [&s](auto f, const char* what) {
    using T = decltype(PlayerRecord{}.BattingExtra(1).Get(f));
    s.push_back({[f](const PlayerRecord& p) { return double(p.BattingExtra(1).Get(f)); },
                 [f](PlayerRecord& p, int v) { p.BattingExtra(1).Set(f, v); }, what, std::numeric_limits<T>::max(),
                 false});
  };
  // BuildWhatIf looks for this exact name and for "pitching games" below. If one is renamed, its
  // lookup falls back to slot 0, the at-bats.
  extra(bx::Games, "batting games");
  extra(bx::Runs, "runs");
  extra(bx::StolenBases, "stolen bases");
  extra(bx::CaughtStealing, "caught stealing");
  extra(bx::GroundedIntoDoublePlays, "grounded into double plays");
  const auto pitching = [&s](auto f, const char* what) {
    using T = decltype(PlayerRecord{}.Pitching(1).Get(f));
    s.push_back({[f](const PlayerRecord& p) { return double(p.Pitching(1).Get(f)); },
                 [f](PlayerRecord& p, int v) { p.Pitching(1).Set(f, v); }, what, std::numeric_limits<T>::max(), false});
  };
  pitching(pl::EarnedRuns, "earned runs");
  pitching(pl::RunsAllowed, "runs allowed");
  pitching(pl::BattersFaced, "batters faced");
  pitching(pl::OutsPitched, "outs pitched");
  pitching(pl::Games, "pitching games");
  pitching(pl::GamesStarted, "games started");
  pitching(pl::GamesFinished, "games finished");
  pitching(pl::CompleteGames, "complete games");
  pitching(pl::Saves, "saves");
  pitching(pl::Wins, "wins");
  pitching(pl::Losses, "losses");
  pitching(pl::Shutouts, "shutouts");
  pitching(pl::WildPitches, "wild pitches");
  pitching(pl::Balks, "balks");
  pitching(pl::DoublePlaysInduced, "double plays induced");
  // Each position has its own six slots, so a player's games at one position are never mixed with
  // those at another.
  for (int pos = 1; pos <= 9; ++pos) {
    const auto add = [&s, pos](auto f, const char* what) {
      using T = decltype(PlayerRecord{}.Fielding(pos, 1).Get(f));
      s.push_back({[pos, f](const PlayerRecord& p) { return double(p.Fielding(pos, 1).Get(f)); },
                   [pos, f](PlayerRecord& p, int v) { p.Fielding(pos, 1).Set(f, v); },
                   std::string(what) + " at position " + std::to_string(pos), std::numeric_limits<T>::max(), false});
    };
    add(fl::Putouts, "putouts");
    add(fl::Assists, "assists");
    add(fl::Games, "games");
    add(fl::Errors, "errors");
    add(fl::DoublePlays, "double plays");
    add(fl::GamesStarted, "games started");
  }
  // Ratings sit directly on the record instead of in a stat line, and their limit is given as 255,
  // not taken from the type.
  const auto rating = [&s](auto f, std::string what) {
    s.push_back({[f](const PlayerRecord& p) { return double(p.Get(f)); }, [f](PlayerRecord& p, int v) { p.Set(f, v); },
                 std::move(what), 255, true});
  };
  for (std::size_t pos = 1; pos <= 9; ++pos) rating(pr::RangeRating[pos], "range rating " + std::to_string(pos));
  rating(pr::OutfieldArm, "outfield arm");
  rating(pr::CatcherArm, "catcher arm");
  rating(pr::BaseRunningRating, "base-running rating");
  rating(pr::DoublePlayPivot, "double-play pivot");
  rating(pr::PassedBallRate, "passed-ball rate");
  rating(pr::Durability, "durability");
  rating(pr::BuntHitRating, "bunt-hit rating");
  rating(pr::StealJumpRating, "steal jump");
  rating(pr::BuntSacRating, "sacrifice bunt rating");
  rating(pr::BatterType, "batter type");
  rating(pr::HitAndRunRating, "hit-and-run rating");
  rating(pr::BattedBallType, "batted-ball type");
  rating(pr::PitcherType, "pitcher type");
  rating(pr::Reserved600, "reserved rating");
  rating(pr::HoldRating, "hold rating");
  rating(pr::CloserRating, "closer rating");
  rating(pr::ClutchPitching, "clutch pitching");
  rating(pr::StarterRating, "starter rating");
  rating(pr::FastballSpeed, "fastball speed");
  return s;
}

// What joins a league player to his source records: names without regard to case, plus both hands.
// Players alike in all of these share a key, and their records are averaged together.
std::string Key(const PlayerRecord& p) {
  return platform::UCase(p.Get(pr::LastName)) + "|" + platform::UCase(p.Get(pr::FirstName)) + "|" + p.Get(pr::Throws) +
         p.Get(pr::Bats);
}

// "First Last" with the case kept, as the name tables and the override list are searched; an entry
// there must match it exactly.
std::string FullName(const PlayerRecord& p) {
  return platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName));
}

// Pitching and batting games are added, so a player with 30 of one and 25 of the other counts 55.
int GamesOf(const PlayerRecord& p) { return p.Pitching(1).Get(pl::Games) + p.BattingExtra(1).Get(bx::Games); }

// Writes left plus right into the real totals of `p`, for batting or for pitching allowed. `n` is
// the record number from 1, for the message. On failure some totals may already be set, so the
// caller must drop the record.
bool SumTotals(PlayerRecord& p, bool batting, long long n, std::string* problem) {
  const auto left = batting ? p.Batting(1) : p.PitchingAllowed(1);
  const auto right = batting ? p.Batting(4) : p.PitchingAllowed(4);
  auto total = batting ? p.RealBattingTotals() : p.RealPitchingTotals();
  bool ok = true;
  const auto sum = [&](auto f, const char* name) {
    using T = decltype(total.Get(f));
    // Added as int, so the sum is whole before it is compared: 200 + 100 is seen as 300 even if
    // the field holds no more than 255.
    const int v = left.Get(f) + right.Get(f);
    if (ok && v > std::numeric_limits<T>::max()) {
      *problem = "The total " + std::string(name) + " of " + PlayerNamed(p, n) + " would be " + std::to_string(v) +
                 ", more than the field holds (" + std::to_string(std::numeric_limits<T>::max()) + ").";
      ok = false;
    }
    // After the first overflow nothing more is set, and the first message stands.
    if (ok) total.Set(f, v);
  };
  sum(bl::AtBats, "at bats");
  sum(bl::Hits, "hits");
  sum(bl::Doubles, "doubles");
  sum(bl::Triples, "triples");
  sum(bl::HomeRuns, "home runs");
  sum(bl::RunsBattedIn, "runs batted in");
  sum(bl::Walks, "walks");
  sum(bl::Strikeouts, "strikeouts");
  sum(bl::IntentionalWalks, "intentional walks");
  sum(bl::HitByPitch, "hit by pitch");
  sum(bl::SacrificeHits, "sacrifice hits");
  sum(bl::SacrificeFlies, "sacrifice flies");
  return ok;
}

}  // namespace

// Weights for one player's matches, newest first; `years` and `games` must be equally long. Four
// seasons of a projection give 1, 0.4, 1.4 * 0.25 = 0.35 and 1.75 * 0.15 = 0.2625. `carried` is
// used only if the first season met lies outside the four and the total is already 1, or is passed
// on unchanged by later ones.
std::vector<double> WhatIfWeights(const std::vector<int>& years, const std::vector<int>& games, bool whatIf,
                                  bool overridden, double carried) {
  std::vector<double> out;
  double total = 0, previous = carried;
  for (std::size_t i = 0; i < years.size(); ++i) {
    previous = WeightOf(years[i], games[i], whatIf, overridden, total, previous);
    out.push_back(previous);
    total += previous;
  }
  return out;
}

// Pulls the averaged playing time towards the last season: `g` is its games, `x` the averaged
// games. With g = 60 and x = 100 the factor is (42 + 30) / 100 = 0.72. Without games on either
// side it is 1, which also keeps `x` from dividing as zero.
double PlayingTimeFactor(int g, int x) {
  if (g <= 0 || x <= 0) return 1;
  double f = (0.7 * g + 0.3 * x) / x;
  // Under ten games the factor shrinks further, from 0.9 at nine games to 0.5 at one.
  if (g < 10) f *= 1 - 0.05 * (11 - g);
  // Both cuts apply above 1.2 times the average: g = 150 and x = 100 give 1.35 * 0.99 * 0.99,
  // about 1.323.
  if (g > 1.1 * x) f *= 0.99;
  if (g > 1.2 * x) f *= 0.99;
  return f;
}

// Works in memory on copies of both lists. `run->players` is set only on success, while the report
// and the unmatched count may already be filled when it returns false with `problem` set.
bool BuildWhatIf(const std::vector<PlayerRecord>& given, std::vector<PlayerRecord> league, bool whatIf,
                 const WhatIfNameTables& tables, WhatIfRun* run, std::string* problem) {
  std::vector<PlayerRecord> sources = given;
  std::unordered_map<std::string, std::vector<std::size_t>> byName;
  // The last season's records are met first, the first season's last.
  for (std::size_t i = sources.size(); i-- > 0;) {
    auto& s = sources[i];
    if (const auto it = tables.sourceFirstNames.find(FullName(s)); it != tables.sourceFirstNames.end())
      s.Set(pr::FirstName, it->second);
    // Looked up by the full name as it stands after the first-name change above, so an entry here
    // must use the new first name.
    if (const auto it = tables.sourceLastNames.find(FullName(s)); it != tables.sourceLastNames.end())
      s.Set(pr::LastName, it->second);
    const int club = s.Get(pr::TeamNumber);
    // Source records outside clubs 1 to 80 are not indexed and so match no one.
    if (club >= 1 && club <= 80) byName[Key(s)].push_back(i);
  }
  const auto slots = Slots();
  const std::size_t batGames = [&] {
    for (std::size_t k = 0; k < slots.size(); ++k)
      if (slots[k].name == "batting games") return k;
    return std::size_t{0};
  }();
  const std::size_t pitchGames = [&] {
    for (std::size_t k = 0; k < slots.size(); ++k)
      if (slots[k].name == "pitching games") return k;
    return std::size_t{0};
  }();
  run->report = "Possible Missing Players or Name Changes!\r\n\r\n";
  run->unmatched = 0;
  double carried = 0;  // the weight of the run's last match
  std::vector<double> sums(slots.size());
  for (std::size_t n = 0; n < league.size(); ++n) {
    PlayerRecord& p = league[n];
    // The vector is reused for each player; without this the sums of the one before would run on.
    std::fill(sums.begin(), sums.end(), 0.0);
    double total = 0;
    int lastGames = 0;
    const bool overridden = std::find(tables.lastSeasonOverrides.begin(), tables.lastSeasonOverrides.end(),
                                      FullName(p)) != tables.lastSeasonOverrides.end();
    const auto it = byName.find(Key(p));
    const bool found = it != byName.end();
    if (found) {
      std::vector<int> years, games;
      for (const std::size_t i : it->second) {
        const auto& s = sources[i];
        years.push_back(s.Get(pr::Year));
        games.push_back(GamesOf(s));
        // An overridden player keeps 0 here, which also switches off the playing-time factor
        // below.
        if (whatIf && years.back() == kLastWhatIfSource) lastGames = overridden ? 0 : games.back();
      }
      const std::vector<double> weights = WhatIfWeights(years, games, whatIf, overridden, carried);
      for (std::size_t j = 0; j < weights.size(); ++j) {
        total += weights[j];
        // The weights stand in the order of the matches, so index j serves both lists.
        for (std::size_t k = 0; k < slots.size(); ++k) sums[k] += slots[k].get(sources[it->second[j]]) * weights[j];
      }
      if (!weights.empty()) carried = weights.back();
    }
    const int club = p.Get(pr::TeamNumber);
    // Only players on clubs 1 to 80 are reported as missing, but the others without a match go
    // through the steps below as well.
    if (!found && club >= 1 && club <= 80) {
      run->report += platform::Trim(p.Get(pr::LastName)) + "," + platform::Trim(p.Get(pr::FirstName)) + "\r\n";
      ++run->unmatched;
    }
    // Without a match, or with a total weight of 0, the sums are 0 as well, so each averaged field
    // becomes 0 / 0.0001 = 0.
    const double w = total == 0 ? 0.0001 : total;
    double f = 1;
    if (whatIf && lastGames > 0) {
      // The averaged games rounded to whole ones, the two kinds at different points: 100.5 batting
      // games count 101, but 20.5 pitching games count 20.
      const int x = static_cast<int>(std::floor(sums[batGames] / w + 0.55)) +
                    static_cast<int>(std::floor(sums[pitchGames] / w + 0.45));
      f = PlayingTimeFactor(lastGames, x);
    }
    // Starts from the league's own record, so names, club and other fields outside the slots stay
    // as they were.
    PlayerRecord c = p;
    for (std::size_t k = 0; k < slots.size(); ++k) {
      // Weighted mean, scaled and rounded to the nearest. 150 and 100 hits weighted 1 and 0.4 give
      // 190 / 1.4 = 135.7, so 136; with a factor of 0.72 it is 97.7, so 98.
      const double v = std::floor(sums[k] / w * (slots[k].rating ? 1 : f) + 0.5);
      if (v > slots[k].hi) {
        *problem = "The " + slots[k].name + " of " + PlayerNamed(p, static_cast<long long>(n) + 1) + " would be " +
                   std::to_string(static_cast<long long>(v)) + ", more than the field holds (" +
                   std::to_string(slots[k].hi) + ").";
        return false;
      }
      slots[k].set(c, static_cast<int>(v));
    }
    // Has to follow the loop above, since the totals are built from the halves just set.
    if (!SumTotals(c, true, static_cast<long long>(n) + 1, problem) ||
        !SumTotals(c, false, static_cast<long long>(n) + 1, problem))
      return false;
    c.Set(pr::PitcherTypeMark, 0);
    p = c;
  }
  run->players = std::move(league);
  return true;
}

namespace {

// Reads a whole player file, or returns nullopt with `problem` set. Record numbers in the file
// start at 1, the vector's at 0.
std::optional<std::vector<PlayerRecord>> ReadPlayers(const league::leaguefile::FilePath& file, std::string* problem) {
  const auto bytes = platform::ReadWholeFile(file.host);
  if (!bytes) {
    *problem = "The player file " + file.windowsPath + " could not be read.";
    return std::nullopt;
  }
  std::vector<PlayerRecord> players(static_cast<std::size_t>(pr::RecordCount(bytes->size())));
  for (std::size_t r = 0; r < players.size(); ++r)
    league::leaguefile::GetRecord(*bytes, pr::kRecordLength, static_cast<long long>(r) + 1, players[r].span());
  return players;
}

}  // namespace

// Returns 0 when the user declines or the season is done, 1 on failure. Everything is read and
// worked out first; the league's player file, daily lineups and rules change only inside the
// commit.
int WhatIfSeasonTool(const DevtoolSettings&, DevtoolOutput& out) {
  if (!out.AskWithStop("Create WHAT IF?", "Create WHAT IF?")) return 0;
  out.SetBusy(true);
  std::vector<PlayerRecord> sources;
  std::string problem;
  for (const auto& folder : WhatIfSourceFolders()) {
    const auto file = league::leaguefile::InFolder(folder + "\\", pr::kFileName);
    // One missing source season ends the run, since the weights would otherwise shift to the
    // seasons left.
    if (!platform::FileExists(file.host)) {
      out.SetBusy(false);
      out.Message("The source season " + file.windowsPath + " is missing. Nothing was changed.");
      return 1;
    }
    auto read = ReadPlayers(file, &problem);
    if (!read) {
      out.SetBusy(false);
      out.Message(problem + " Nothing was changed.");
      return 1;
    }
    sources.insert(sources.end(), read->begin(), read->end());
  }
  const std::string folder = league::League().folders.LeagueFolder;
  const bool whatIf = IsWhatIfLeague(folder);
  const auto players = league::leaguefile::InLeagueFolder(pr::kFileName);
  // Ends the busy state, tells the reason and returns the tool's failure code, so callers can
  // return its result directly.
  const auto refuse = [&out](const std::string& why) {
    out.SetBusy(false);
    out.Message(why + " Nothing of the what-if season was written.");
    return 1;
  };
  if (!platform::FileExists(players.host)) return refuse("The league has no player file " + players.windowsPath + ".");
  auto league = ReadPlayers(players, &problem);
  // The run's result comes from the files alone, so it is whole before anything is written.
  WhatIfRun run;
  // The test of `league` comes first, so a failed read is never dereferenced; `problem` then holds
  // the reader's message.
  if (!league || !BuildWhatIf(sources, std::move(*league), whatIf, ShippedWhatIfNameTables(), &run, &problem))
    return refuse(problem);
  // The players no source record matched are shown before the league's files change.
  const auto report = league::leaguefile::InLeagueFolder("QVT.txt");
  if (!platform::WriteFileAtomically(report.host, run.report))
    return refuse("The report file " + report.windowsPath + " could not be written.");
  out.ShowReport();
  // Declared outside the commit so that the path of the kept file is still known when the commit
  // fails.
  std::string kept;
  const bool ok = tools::InLeagueCommit("what-if season", out, [&](std::string* why) {
    std::string bytes;
    for (const auto& p : run.players) bytes.append(p.bytes.begin(), p.bytes.end());
    // The old file is kept before the write below replaces it.
    if (!KeepReplacedBeside(players.host, &kept)) {
      *why = "The player file " + players.windowsPath + " could not be kept beside itself.";
      return false;
    }
    if (!platform::WriteFileAtomically(players.host, bytes)) {
      *why = "The player file " + players.windowsPath + " could not be written.";
      return false;
    }
    if (!feeds::ClearDailys(why)) return false;
    // The rules are loaded before the three changes, so saving them writes the other rules back as
    // loaded.
    league::LoadLeagueRules();
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(lr::UseDailyLineups, 0);
    rules.Set(lr::UseTransactionDates, 0);
    rules.Set(lr::SeasonGames, 162);
    if (!league::SaveLeagueRules()) {
      *why = "The league rules could not be written.";
      return false;
    }
    return true;
  });
  out.SetBusy(false);
  if (!ok) {
    // After a failure the kept file is removed again; the path is empty if the commit stopped
    // before keeping one.
    if (!kept.empty()) platform::RemoveFile(kept);
    return 1;
  }
  auto& table = league::League().rules;
  // The table in memory follows only after the commit succeeded. A blank entry goes first, so
  // record n stands at index n; the count leaves the blank out.
  table.DatabasePlayers.assign(1, PlayerRecord{});
  table.DatabasePlayers.insert(table.DatabasePlayers.end(), run.players.begin(), run.players.end());
  table.DatabasePlayerCount = static_cast<std::int32_t>(run.players.size());
  table.AgentsLoaded = false;
  out.Message("Done with WHAT IF!");
  return 0;
}

}  // namespace halvar::devtools
