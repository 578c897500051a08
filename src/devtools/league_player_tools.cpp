// Sacrifice estimates and the range ratings of old seasons.
#include "devtools/league_player_tools.h"

#include <array>
#include <cmath>

#include "devtools/devtool_tools.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

// The number is the caller's position in the file, not one read from the record.
std::string PlayerNamed(const records::PlayerRecord& p, long long number) {
  return platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName)) + " (record " +
         std::to_string(number) + ")";
}

// Each record is read into the league-wide table, changed there and written back from the same
// memory, so table and file agree record by record. Run it inside a commit, as the tools do: when
// record n is refused, the records before it have already been written.
bool ChangeLeaguePlayers(const std::function<bool(records::PlayerRecord&, long long, std::string*)>& change,
                         std::string* problem) {
  const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
  if (!platform::FileExists(file.host)) {
    *problem = "The league has no player file " + file.windowsPath + ".";
    return false;
  }
  platform::RecordFile players(file.host, pr::kRecordLength);
  const auto count = static_cast<long long>(pr::RecordCount(players.Length()));
  // The league-wide table is the file as changed, so a pool or a pick read
  // from it after the tool carries the new figures.
  auto& rules = league::League().rules;
  // One entry more than the count, because records are numbered from 1 and element 0 stays blank.
  // References into the old table are invalid after this.
  rules.DatabasePlayers.assign(static_cast<std::size_t>(count) + 1, records::PlayerRecord{});
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  rules.AgentsLoaded = false;
  for (long long n = 1; n <= count; ++n) {
    // `change` gets this reference into the table, so it must not resize DatabasePlayers.
    records::PlayerRecord& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
    if (!players.Read(n, p.span())) {
      *problem = "Record " + std::to_string(n) + " of " + file.windowsPath + " could not be read.";
      return false;
    }
    if (!change(p, n, problem)) return false;
    if (!players.Write(n, p.span())) {
      *problem = "Record " + std::to_string(n) + " of " + file.windowsPath + " could not be written.";
      return false;
    }
  }
  return true;
}

// --- sacrifices ----------------------------------------------------------------

namespace {

constexpr int kLargestByte = 255;
// The weights add up, since doubles and home runs are hits as well: a double is worth 0.065 of a
// fly and a home run 0.105.
constexpr double kFlyPerHit = 0.005, kFlyPerDouble = 0.06, kFlyPerHomeRun = 0.1;
constexpr int kOutsPerHomeRun = 10, kOutsPerDouble = 5;
constexpr double kBatterBuntRate = 0.025, kPitcherBuntRate = 0.15, kAllowedBuntRate = 0.04;
constexpr int kPitchingGamesOfAPitcher = 2;

struct Line {
  bool batting;
  std::size_t element;
  const char* name;
};
// The order matters: batting lines stand at 0 and 2, allowed lines at 1 and 3, and the totals
// below are summed by those places.
constexpr std::array<Line, 4> kLines = {{{true, 1, "batting against left-handers"},
                                         {false, 1, "allowed to left-handers"},
                                         {true, 4, "batting against right-handers"},
                                         {false, 4, "allowed to right-handers"}}};

// The view writes through to the player's record, so Set on it changes `p`.
records::BattingLineView LineOf(records::PlayerRecord& p, const Line& l) {
  return l.batting ? p.Batting(l.element) : p.PitchingAllowed(l.element);
}

// The byte conversion: the nearest whole number, halves to the even one.
bool ToByte(double value, int* out) {
  // 2.5 becomes 2 and 3.5 becomes 4. 255.4 still fits as 255, while 255.5 becomes 256 and is
  // refused with `out` untouched.
  const double whole = platform::RoundHalfEven(value);
  if (whole < 0 || whole > kLargestByte) return false;
  *out = static_cast<int>(whole);
  return true;
}

}  // namespace

// Works in two passes: the first computes and checks all values in local arrays, the second stores
// them. Setting fields during the first would leave a refused player half changed.
bool EstimateSacrifices(records::PlayerRecord& p, long long number, std::string* problem) {
  const bool pitcher = p.Pitching(1).Get(pl::Games) >= kPitchingGamesOfAPitcher;
  std::array<int, 4> flies{}, hits{};
  auto refuse = [&](const char* field, const Line& l, double value) {
    *problem = "The " + std::string(field) + " " + l.name + " of " + PlayerNamed(p, number) + " would be " +
               std::to_string(static_cast<long long>(std::llround(value))) + ", more than the field holds (255).";
    return false;
  };
  for (std::size_t k = 0; k < kLines.size(); ++k) {
    const auto line = LineOf(p, kLines[k]);
    // 150 hits with 30 doubles and 20 home runs give 0.75 + 1.8 + 2.0 = 4.55, stored as 5.
    const double sf = line.Get(bl::Hits) * kFlyPerHit + line.Get(bl::Doubles) * kFlyPerDouble +
                      line.Get(bl::HomeRuns) * kFlyPerHomeRun;
    if (!ToByte(sf, &flies[k])) return refuse("sacrifice flies", kLines[k], sf);
    // Estimates bunts from the outs, less an allowance for power. 500 at bats, 140 hits, 10 home
    // runs and 20 doubles leave 500 - 140 - 100 - 100 = 160; at 0.025 that is 4 sacrifice hits for
    // a batter, at 0.04 it is 6.4, so 6, on an allowed line.
    int x = line.Get(bl::AtBats) - line.Get(bl::Hits) - kOutsPerHomeRun * line.Get(bl::HomeRuns) -
            kOutsPerDouble * line.Get(bl::Doubles);
    // A strong hitter can fall below zero: 100 at bats, 40 hits, 6 home runs and 6 doubles give
    // -30. Times 0.025 that rounds to -1, which ToByte would refuse, ending the whole run.
    if (x < 0) x = 0;
    const double rate = kLines[k].batting ? (pitcher ? kPitcherBuntRate : kBatterBuntRate) : kAllowedBuntRate;
    if (!ToByte(x * rate, &hits[k])) return refuse("sacrifice hits", kLines[k], x * rate);
  }
  // The totals are checked too before any field changes.
  const int battingFlies = flies[0] + flies[2], battingHits = hits[0] + hits[2];
  const int allowedFlies = flies[1] + flies[3], allowedHits = hits[1] + hits[3];
  // Two halves that fit can still be too much together: 130 and 130 make 260.
  for (int total : {battingFlies, battingHits, allowedFlies, allowedHits})
    if (total > kLargestByte) {
      *problem = "A sacrifice total of " + PlayerNamed(p, number) + " would be " + std::to_string(total) +
                 ", more than the field holds (255).";
      return false;
    }
  for (std::size_t k = 0; k < kLines.size(); ++k) {
    auto line = LineOf(p, kLines[k]);
    line.Set(bl::SacrificeFlies, flies[k]);
    line.Set(bl::SacrificeHits, hits[k]);
  }
  // The totals are sums of the rounded halves, not estimates of their own, so the halves always
  // add up to them.
  p.RealBattingTotals().Set(bl::SacrificeHits, battingHits);
  p.RealBattingTotals().Set(bl::SacrificeFlies, battingFlies);
  p.RealPitchingTotals().Set(bl::SacrificeHits, allowedHits);
  p.RealPitchingTotals().Set(bl::SacrificeFlies, allowedFlies);
  return true;
}

// Answering no is not a failure and returns 0. After a yes, a single refused player ends the walk
// and the tool returns 1.
int SacrificeEstimatesTool(const DevtoolSettings&, DevtoolOutput& out) {
  if (!out.Ask("Create SF and SH Stats?", "IMPORTANT!")) return 0;
  out.SetBusy(true);
  const bool ok = tools::InLeagueCommit("sacrifice estimate", out, [](std::string* problem) {
    return ChangeLeaguePlayers(EstimateSacrifices, problem);
  });
  out.SetBusy(false);
  if (!ok) return 1;
  out.Message("DONE!");
  return 0;
}

// --- range ratings -------------------------------------------------------------

namespace {

constexpr int kPositions = 9;

// The highest range a position's games allow; -1 for no cap.
int GamesCap(int games) {
  // 12 games give a cap of 5, and 40 or more give none. Since 0 is a real cap, callers must test
  // for a negative value, not for zero.
  if (games <= 0) return 0;
  if (games == 1) return 2;
  if (games <= 3) return 3;
  if (games <= 9) return 4;
  if (games <= 19) return 5;
  if (games <= 39) return 6;
  return -1;
}

}  // namespace

void CapRangeRatings(records::PlayerRecord& p) {
  // The main position is the one with the most games; on a tie the lower number keeps it, as only
  // a greater count replaces it. It stays 0 for a player without games, which turns off the
  // comparison below.
  int main = 0, most = 0;
  for (int pos = 1; pos <= kPositions; ++pos) {
    const int games = p.Fielding(pos, 1).Get(fl::Games);
    if (games > most) {
      most = games;
      main = pos;
    }
  }
  auto rating = [&](int pos) { return p.Get(pr::RangeRating, static_cast<std::size_t>(pos)); };
  auto set = [&](int pos, int value) { p.Set(pr::RangeRating, static_cast<std::size_t>(pos), value); };
  // Take a shortstop (6) with 120 games rated 7. At second base (4), 25 games cap an 8 at 6,
  // already below 7. At third base (5), 50 games bring no cap, but a 9 is above 7 and becomes 6. A
  // rating equal to the main one stays, and a main rating of 1 lowers nothing, so this step never
  // sets a 0.
  for (int pos = 1; pos <= kPositions; ++pos) {
    const int cap = GamesCap(p.Fielding(pos, 1).Get(fl::Games));
    if (cap >= 0 && rating(pos) > cap) set(pos, cap);
    // The main position's rating of this moment: before its own cap for the
    // positions ahead of it, after it for those behind.
    if (main != 0 && pos != main && rating(main) > 1 && rating(pos) > 1 && rating(main) < rating(pos))
      set(pos, rating(main) - 1);
  }
}

int OldRangeRatingsTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Runs unasked, as its button always has; still one commit, whole or not at all.
  const bool ok = tools::InLeagueCommit("range rating correction", out, [](std::string* problem) {
    // CapRangeRatings cannot refuse a player, so only the file or the commit can make this fail.
    return ChangeLeaguePlayers(
        [](records::PlayerRecord& p, long long, std::string*) {
          CapRangeRatings(p);
          return true;
        },
        problem);
  });
  return ok ? 0 : 1;
}

}  // namespace halvar::devtools
