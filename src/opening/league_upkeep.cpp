/*
 * Repairs and updates a league's player, extras and rules data, then writes back what changed.
 * RunLeagueUpkeep reads both record files into an UpkeepTable, runs the repair passes, has
 * NewsPassTotals count the repaired table, and runs the stored-data updates, which need those
 * counts. The passes edit the table and the live league rules in memory; snapshots taken between
 * the stages decide which records are written and what is restored after a failure. Marks kept in
 * the rules or in a player's extras record stop several passes from repeating work. Record numbers
 * start at 1 and index players and extras alike.
 */
#include "opening/league_upkeep.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formulas/random.h"
#include "league/corrections/split_estimates.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/team_load_stages.h"
#include "opening/news_tables.h"
#include "league/ratings/bunting.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"

namespace halvar::opening {

namespace {

namespace player = records::player;
namespace extra = records::player_extra;
namespace rules = records::league_rules;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

// Selects the real-season lines wherever a record holds more than one set of statistics; the
// passes below read and write no other set.
constexpr int kRealSet = 1;
constexpr int kPositions = 9;
constexpr int kFreeAgent = player::kReleasedTeam;
// Team number 0 marks an entry that is neither on a club nor a free agent. Duplicates are moved
// here, and split-season totals are brought back from here.
constexpr int kOutsidePools = 0;
// The value a marker holds once its pass is done. Any other value means the pass is still due.
constexpr int kDoneMark = 99;
constexpr int kBuntRefreshDone = 111;
constexpr int kSplitMergeDone = 199;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

int TeamOf(const PlayerRecord& p) { return p.Get(player::TeamNumber); }
// Club numbers start at 1, so both 0 and the free-agent number must count as off the clubs.
bool OnClub(int teamNumber) { return teamNumber >= 1 && teamNumber <= team::kLeagueTeams; }
int Year(const PlayerRecord& p) { return p.Get(player::Year); }
int RealAtBats(const PlayerRecord& p) { return p.RealBattingTotals().Get(bl::AtBats); }
int RealWalks(const PlayerRecord& p) { return p.RealBattingTotals().Get(bl::Walks); }
int RealOuts(const PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::OutsPitched); }
int RealPitchingGames(const PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::Games); }
int RealBattingGames(const PlayerRecord& p) { return p.BattingExtra(kRealSet).Get(be::Games); }
// A single measure for batters and pitchers, used only to compare entries: 500 at bats, 60 walks
// and no outs pitched give 560.
int PlayingTime(const PlayerRecord& p) { return RealAtBats(p) + RealWalks(p) + RealOuts(p); }

// One person: first name, last name and age; the names trimmed.
std::string PersonKey(const PlayerRecord& p) {
  // The separator keeps different people apart: without it "AB" and "C" would make the same key as
  // "A" and "BC".
  return platform::Trim(p.Get(player::FirstName)) + '\x01' + platform::Trim(p.Get(player::LastName)) + '\x01' +
         std::to_string(p.Get(player::Age));
}

// The same, the 15-character fields compared whole.
std::string WholeFieldPersonKey(const PlayerRecord& p) {
  // The two names need no separator between them because each field has a fixed width. Blanks
  // count here, so entries that PersonKey puts together may stay apart.
  return p.Get(player::FirstName) + p.Get(player::LastName) + '\x01' + std::to_string(p.Get(player::Age));
}

// The entries of each person, in index order.
std::unordered_map<std::string, std::vector<int>> EntriesByPerson(const UpkeepTable& t,
                                                                  std::string (*key)(const PlayerRecord&)) {
  // Team numbers are no part of either key, so the groups stay valid while a pass moves entries
  // between teams. Each entry's own key is present, which lets callers use at() without a test.
  std::unordered_map<std::string, std::vector<int>> people;
  for (int p = 1; p <= t.Count(); ++p) people[key(t.players[At(p)])].push_back(p);
  return people;
}

}  // namespace

// Has the splits estimated again for a pitcher whose line contradicts itself. One sign is enough:
// hits in total but none against either side, more than 5 runs with no earned run, or fewer at
// bats than hits. Six runs with 0 earned qualify, five do not. Entries without a real pitching
// game are passed over.
void RepairPitchingSplits(UpkeepTable& t) {
  for (int p = 1; p <= t.Count(); ++p) {
    PlayerRecord& r = t.players[At(p)];
    if (RealPitchingGames(r) < 1) continue;
    const int totalHits = r.RealPitchingTotals().Get(bl::Hits);
    const bool noSplitHits = r.PitchingAllowedVsLeft(kRealSet).Get(bl::Hits) == 0 &&
                             r.PitchingAllowedVsRight(kRealSet).Get(bl::Hits) == 0 && totalHits > 0;
    const bool noEarnedRuns =
        r.Pitching(kRealSet).Get(pl::RunsAllowed) > 5 && r.Pitching(kRealSet).Get(pl::EarnedRuns) == 0;
    const bool fewerAtBatsThanHits = totalHits > 0 && r.RealPitchingTotals().Get(bl::AtBats) < totalHits;
    if (noSplitHits || noEarnedRuns || fewerAtBatsThanHits) league::splits::EstimateDatabaseSplits(r);
  }
}

// Gives 2019 players still on park 1 the park of their original team, for the four teams listed.
// Other teams keep park 1. The marker is set before the loop, so the pass runs once for a league
// even when no player matches.
void FixHomeParks(UpkeepTable& t, records::LeagueRulesRecord& r) {
  if (r.Get(rules::HomeParkFixMarker) == kDoneMark) return;
  r.Set(rules::HomeParkFixMarker, kDoneMark);
  static const std::map<std::string, int> kParks = {{"OAK", 802}, {"ATL", 901}, {"SEA", 803}, {"CHA", 902}};
  for (int p = 1; p <= t.Count(); ++p) {
    PlayerRecord& rec = t.players[At(p)];
    if (Year(rec) != 2019 || rec.Get(player::HomePark) != 1) continue;
    const auto park = kParks.find(platform::UCase(platform::Trim(rec.Get(player::OriginalTeam))));
    if (park != kParks.end()) rec.Set(player::HomePark, park->second);
  }
}

// Fills in double plays grounded into from outs made and base running. A rating of 5 gives 8 / (5
// + 3) * 0.03 = 0.03 per out, so 400 outs make 12; a lower rating raises the share. Tables at or
// below the size limit are left alone.
void EstimateDoublePlays(UpkeepTable& t) {
  if (t.Count() <= kDoublePlayEstimateAbove) return;
  constexpr double kPerOut = 0.03;
  constexpr double kSpeedWeight = 8;
  constexpr double kSpeedShift = 3;
  for (int p = 1; p <= t.Count(); ++p) {
    PlayerRecord& r = t.players[At(p)];
    auto line = r.BattingExtra(kRealSet);
    // The first player with a count tells that the table was estimated before.
    if (line.Get(be::GroundedIntoDoublePlays) > 0) return;
    const int outs = RealAtBats(r) - r.RealBattingTotals().Get(bl::Hits);
    const double share = kSpeedWeight / (r.Get(player::BaseRunningRating) + kSpeedShift) * kPerOut;
    // A damaged line with fewer at bats than hits estimates none.
    const double estimate = outs > 0 ? platform::RoundHalfEven(outs * share) : 0;
    // Keeps the stored count between 0 and 255, however many outs a line claims.
    line.Set(be::GroundedIntoDoublePlays, static_cast<int>(std::clamp(estimate, 0.0, 255.0)));
  }
}

// Leaves one free-agent entry for each person with the same at bats and outs pitched, and moves
// the later ones to team 0. Since entries come in index order, the lowest record number stays.
void DropReleasedDuplicates(UpkeepTable& t) {
  if (t.Count() >= kReleasedDuplicatesBelow) return;
  for (auto& [key, entries] : EntriesByPerson(t, PersonKey)) {
    for (std::size_t a = 0; a < entries.size(); ++a)
      for (std::size_t b = a + 1; b < entries.size(); ++b) {
        const PlayerRecord& p = t.players[At(entries[a])];
        PlayerRecord& j = t.players[At(entries[b])];
        // The team numbers are read afresh for each pair, so an entry already moved to team 0 no
        // longer matches as either half. Of three equal entries only the first remains a free
        // agent.
        if (TeamOf(p) == kFreeAgent && TeamOf(j) == kFreeAgent && RealAtBats(p) == RealAtBats(j) &&
            RealOuts(p) == RealOuts(j))
          j.Set(player::TeamNumber, kOutsidePools);
      }
  }
}

// Makes a free agent of each player who names a club but stands on no roster, and returns the
// record numbers, which RunLeagueUpkeep uses for the repair copy and the report. A place on any
// club's roster is enough to keep him, even if it is not the club he names.
std::vector<int> ReleasePlayersOffRosters(UpkeepTable& t, const ClubTable& clubs) {
  std::vector<int> released;
  if (t.Count() > kOffRosterAtMost) return released;
  std::vector<char> onRoster(At(t.Count()) + 1, 0);
  for (int n = 1; n <= team::kLeagueTeams && n < static_cast<int>(clubs.size()); ++n)
    for (int place = 1; place <= team::kRosterPlaces; ++place) {
      const int number = clubs[At(n)].Get(team::RosterRecordNumbers, At(place));
      // Roster places can hold 0 or a number beyond the table; such numbers are skipped because
      // they would index outside onRoster.
      if (number >= 1 && number <= t.Count()) onRoster[At(number)] = 1;
    }
  for (int p = 1; p <= t.Count(); ++p) {
    PlayerRecord& r = t.players[At(p)];
    if (!OnClub(TeamOf(r)) || onRoster[At(p)]) continue;
    r.Set(player::TeamNumber, kFreeAgent);
    released.push_back(p);
  }
  return released;
}

// Brings a team 0 entry back as a free agent when it is the total of a season split between teams.
// Its playing time must equal the sum of two or more other entries of that person, on clubs or
// released: 500 beside 300 and 200 is restored.
void RestoreSplitSeasonTotals(UpkeepTable& t) {
  if (t.Count() > kSplitSeasonAtMost) return;
  const auto people = EntriesByPerson(t, PersonKey);
  for (int p = 1; p <= t.Count(); ++p) {
    PlayerRecord& r = t.players[At(p)];
    if (TeamOf(r) != kOutsidePools || RealAtBats(r) < 0 || RealWalks(r) < 0 || RealOuts(r) < 0) continue;
    const int own = PlayingTime(r);
    int found = 0, sum = 0;
    bool oneEquals = false;
    for (int j : people.at(PersonKey(r))) {
      const PlayerRecord& other = t.players[At(j)];
      if (j == p || !(OnClub(TeamOf(other)) || TeamOf(other) == kFreeAgent)) continue;
      ++found;
      sum += PlayingTime(other);
      // A single entry with the same playing time makes this one a copy, not a total. With 500
      // beside 500 and 0 the sum fits too, but the entry stays at team 0. The same test holds back
      // an entry with no playing time whose namesakes have none.
      if (PlayingTime(other) == own) oneEquals = true;
    }
    if (!oneEquals && found >= 2 && sum == own) r.Set(player::TeamNumber, kFreeAgent);
  }
}

namespace {

// The repair is for older leagues: clubs 1, 11, 41 and 51 all before 2009.
bool OldSampleClubs(std::span<const records::TeamRecord> clubs) {
  constexpr int kNewerSeasons = 2009;
  // All four sample numbers must lie within the table; a shorter club table counts as not old, so
  // it is never read past its end.
  for (int sample : {1, 11, 41, 51})
    if (sample >= static_cast<int>(clubs.size()) || clubs[At(sample)].Get(team::Year) >= kNewerSeasons) return false;
  return true;
}

}  // namespace

// Asks the questions CorrectFreeAgentParks asks, but changes nothing, so the answer is known
// before the pass runs. The two must keep the same conditions, and this must be called first,
// since the pass sets the marker.
bool FreeAgentParkRepairDue() {
  const auto& lg = league::League();
  if (lg.rules.LeagueRules.Get(rules::FreeAgentParkFixMarker) == kDoneMark) return false;
  return OldSampleClubs(lg.teams.TeamTable);
}

// Gives each free agent the home park of his busiest namesake who is not a free agent. The marker
// is set before the clubs are looked at, so a league with newer clubs is marked as well and is not
// considered again.
void CorrectFreeAgentParks(UpkeepTable& t, const ClubTable& clubs, records::LeagueRulesRecord& r) {
  if (r.Get(rules::FreeAgentParkFixMarker) == kDoneMark) return;
  r.Set(rules::FreeAgentParkFixMarker, kDoneMark);
  if (!OldSampleClubs(clubs)) return;
  // Upper-cased names with their blanks, age, bats and throws.
  auto key = [](const PlayerRecord& p) {
    return platform::UCase(p.Get(player::FirstName)) + platform::UCase(p.Get(player::LastName)) +
           std::to_string(p.Get(player::Age)) + platform::UCase(p.Get(player::Bats)) +
           platform::UCase(p.Get(player::Throws));
  };
  // The namesake with the most playing time for each person, the earlier on a tie.
  std::unordered_map<std::string, std::pair<int, int>> best;  // key -> playing time, park
  for (int j = 1; j <= t.Count(); ++j) {
    const PlayerRecord& p = t.players[At(j)];
    // Only free agents and entries without playing time are passed over; an entry at team 0 can
    // therefore supply the park too.
    if (TeamOf(p) == kFreeAgent || PlayingTime(p) <= 0) continue;
    auto [it, added] = best.try_emplace(key(p), PlayingTime(p), p.Get(player::HomePark));
    if (!added && PlayingTime(p) > it->second.first) it->second = {PlayingTime(p), p.Get(player::HomePark)};
  }
  for (int i = 1; i <= t.Count(); ++i) {
    PlayerRecord& p = t.players[At(i)];
    if (TeamOf(p) != kFreeAgent) continue;
    // One without a namesake on a club takes park 1; a namesake's park 0 leaves his own.
    const auto found = best.find(key(p));
    const int park = found != best.end() ? found->second.second : 1;
    if (park > 0) p.Set(player::HomePark, static_cast<std::int16_t>(park));
  }
}

// Lowers range ratings of 2018 regulars whose fielding does not bear them out. At shortstop, 400
// putouts and assists in 1200 innings make 3.0 per nine; against the norm of 3.9 that is 0.77,
// which falls under the 0.8 bound and gives cap 5. A ratio above 1.1 brings no cap, and a main
// position rated above 7 is left alone.
void CapRangeRatings2018(UpkeepTable& t) {
  constexpr int kSeason = 2018;
  constexpr int kMostPitchingGames = 5;
  constexpr int kLeastBattingGames = 100;
  constexpr int kLeastPositionGames = 50;
  constexpr int kHighestRatingCapped = 7;
  constexpr int kLeastInnings = 100;
  constexpr int kNoCap = 99;
  // Putouts plus assists per nine innings by position (2B to RF; none for P, C, 1B).
  constexpr std::array<double, 10> kNorms = {0, 0, 0, 0, 4.21, 2.59, 3.9, 1.91, 2.51, 2.01};
  // The ratio bounds of caps 4 to 7.
  constexpr std::array<std::pair<double, int>, 4> kCaps = {{{0.7, 4}, {0.8, 5}, {0.9, 6}, {1.1, 7}}};
  // Players of that season whose cap is set by name: the first row also by
  // its first name (cap 6), and its last name waives the games and innings
  // floors; kNoCap leaves a player alone. No public record gives the names,
  // so no row is shipped; a row put here acts as the rules above say.
  struct NamedCap {
    const char* lastName;
    const char* firstName;  // the first row only
    int cap;
  };
  static constexpr std::array<NamedCap, 0> kNamedCaps{};
  const auto lastNameOf = [](const PlayerRecord& r) { return platform::Trim(r.Get(player::LastName)); };
  // The test for an empty table must come first, because an array without rows has no row 0 to
  // read.
  const auto firstRow = [&](const PlayerRecord& r) { return !kNamedCaps.empty() && lastNameOf(r) == kNamedCaps[0].lastName; };
  // Player and extras records share one number, so the loop stops at the shorter table.
  const int count = std::min(t.Count(), static_cast<int>(t.extras.size()) - 1);
  for (int p = 1; p <= count; ++p) {
    PlayerRecord& r = t.players[At(p)];
    records::PlayerExtraRecord& e = t.extras[At(p)];
    if (Year(r) != kSeason || RealPitchingGames(r) > kMostPitchingGames || e.Get(extra::RangeCapMarker) == kDoneMark ||
        (RealBattingGames(r) < kLeastBattingGames && !firstRow(r)))
      continue;
    // Starting from the pitching games and asking for strictly more means that a tie goes to
    // pitching, or to the lower position. Catcher and first base are not compared, as they have no
    // norm.
    int best = 1, bestGames = RealPitchingGames(r);
    for (int pos = 4; pos <= kPositions; ++pos)
      if (r.Fielding(pos, kRealSet).Get(fl::Games) > bestGames) {
        best = pos;
        bestGames = r.Fielding(pos, kRealSet).Get(fl::Games);
      }
    const int innings = r.Get(player::InningsAtPosition, At(best));
    if (best < 4 || bestGames < kLeastPositionGames || r.Get(player::RangeRating, At(best)) > kHighestRatingCapped ||
        (innings < kLeastInnings && !firstRow(r)))
      continue;
    int cap = kNoCap;
    if (innings > 0) {
      const double factor =
          (r.Fielding(best, kRealSet).Get(fl::Putouts) + r.Fielding(best, kRealSet).Get(fl::Assists)) * 9.0 / innings;
      const double ratio = factor / kNorms[At(best)];
      // The bounds rise, so the first one that holds gives the lowest cap that fits; the break is
      // what keeps a later bound from replacing it.
      for (const auto& [bound, value] : kCaps)
        if (ratio <= bound) {
          cap = value;
          break;
        }
    }
    for (std::size_t k = 0; k < kNamedCaps.size(); ++k) {
      if (lastNameOf(r) != kNamedCaps[k].lastName) continue;
      if (k > 0) cap = kNamedCaps[k].cap;
      else if (platform::Trim(r.Get(player::FirstName)) == kNamedCaps[k].firstName) cap = kNamedCaps[k].cap;
      break;
    }
    // A player without a cap leaves here as well: his rating is at most 7 by now, well under
    // kNoCap.
    if (r.Get(player::RangeRating, At(best)) <= cap) continue;
    // Marked only with a cap: a player left alone is looked at again next time.
    e.Set(extra::RangeCapMarker, kDoneMark);
    // The cap comes from the main position but applies to all nine, so a higher rating elsewhere
    // comes down with it.
    for (int pos = 1; pos <= kPositions; ++pos)
      if (r.Get(player::RangeRating, At(pos)) > cap) r.Set(player::RangeRating, At(pos), cap);
  }
}

// Recomputes each player's bunting rating once and marks his extras record. Players of year 2020
// are skipped without a mark, so they are passed over again on each run.
void RefreshBuntingRatings(UpkeepTable& t) {
  constexpr int kNeverRefreshed = 2020;
  const int count = std::min(static_cast<int>(t.players.size()), static_cast<int>(t.extras.size())) - 1;
  for (int p = 1; p <= count; ++p) {
    records::PlayerExtraRecord& e = t.extras[At(p)];
    if (e.Get(extra::BuntRefreshMark) == kBuntRefreshDone || Year(t.players[At(p)]) == kNeverRefreshed) continue;
    e.Set(extra::BuntRefreshMark, kBuntRefreshDone);
    league::SetPlayerBuntingRating(t.players[At(p)]);
  }
  // Cleared on each run, whether or not a rating was recomputed.
  league::League().rules.AgentsLoaded = false;
}

namespace {

// The real-set fielding figures, ratings and arms a merge rebuilds.
struct MergeSums {
  // Each sum holds rating times games, position by position for range, so that SettleMergedRatings
  // can divide by the games and get a weighted average.
  std::array<int, kPositions + 1> range{};
  int outfieldArm = 0, pivot = 0, catcherArm = 0, passedBall = 0;
};

// Must run before the first AddClubSeason, which adds to the fielding lines already in the record;
// old figures left there would be counted twice.
void ClearMergedFields(PlayerRecord& p) {
  for (auto field : {player::OutfieldArm, player::CatcherArm, player::PassedBallRate, player::DoublePlayPivot})
    p.Set(field, 0);
  for (int pos = 1; pos <= kPositions; ++pos) {
    p.Set(player::RangeRating, At(pos), 0);
    auto line = p.Fielding(pos, kRealSet);
    for (auto field : {fl::Games, fl::Errors, fl::DoublePlays}) line.Set(field, 0);
    for (auto field : {fl::Putouts, fl::Assists}) line.Set(field, 0);
  }
}

// Adds one season's fielding to the merged entry, position by position. A position is taken whole
// or not at all: with 150 games merged, a season of 60 would pass 200 and is left out there, while
// a later one of 40 still fits. More games at a position than the player's pitching or batting
// games also rules it out.
void AddClubSeason(PlayerRecord& p, const PlayerRecord& j, MergeSums& sums) {
  constexpr int kMostGames = 200;
  constexpr int kMostErrors = 250;
  constexpr int kMostDoublePlays = 255;
  // Remembers which positions were added, so that arm, pivot and catcher ratings are weighted only
  // by games that also reached the merged line.
  std::array<bool, kPositions + 1> taken{};
  for (int pos = 1; pos <= kPositions; ++pos) {
    auto mine = p.Fielding(pos, kRealSet);
    const auto theirs = j.Fielding(pos, kRealSet);
    const int games = theirs.Get(fl::Games);
    const int played = pos == 1 ? RealPitchingGames(j) : RealBattingGames(j);
    if (games > played || mine.Get(fl::Games) + games > kMostGames ||
        mine.Get(fl::Errors) + theirs.Get(fl::Errors) > kMostErrors)
      continue;
    taken[At(pos)] = true;
    mine.Set(fl::Games, mine.Get(fl::Games) + games);
    mine.Set(fl::Putouts, mine.Get(fl::Putouts) + theirs.Get(fl::Putouts));
    mine.Set(fl::Assists, mine.Get(fl::Assists) + theirs.Get(fl::Assists));
    mine.Set(fl::Errors, mine.Get(fl::Errors) + theirs.Get(fl::Errors));
    // Double plays are cut off at 255, whereas too many games or errors leave the whole position
    // out.
    mine.Set(fl::DoublePlays, std::min(mine.Get(fl::DoublePlays) + theirs.Get(fl::DoublePlays), kMostDoublePlays));
    sums.range[At(pos)] += j.Get(player::RangeRating, At(pos)) * games;
  }
  auto games = [&](int pos) { return j.Fielding(pos, kRealSet).Get(fl::Games); };
  for (int pos : {7, 8, 9})
    if (taken[At(pos)]) sums.outfieldArm += games(pos) * j.Get(player::OutfieldArm);
  for (int pos : {4, 6})
    if (taken[At(pos)]) sums.pivot += games(pos) * j.Get(player::DoublePlayPivot);
  if (taken[2]) {
    sums.catcherArm += games(2) * j.Get(player::CatcherArm);
    sums.passedBall += games(2) * j.Get(player::PassedBallRate);
  }
}

// Int(sum / games + 0.5): a half goes up.
int Average(int sum, int games) { return static_cast<int>(static_cast<double>(sum) / games + 0.5); }

// Divides the weighted sums by the merged games. Those games were added together with the sums,
// starting from zero, so the divisor matches the weights. A position without games keeps the 0 set
// by ClearMergedFields.
void SettleMergedRatings(PlayerRecord& p, const MergeSums& sums) {
  auto games = [&](int pos) { return p.Fielding(pos, kRealSet).Get(fl::Games); };
  for (int pos = 1; pos <= kPositions; ++pos)
    if (games(pos) > 0) p.Set(player::RangeRating, At(pos), Average(sums.range[At(pos)], games(pos)));
  if (const int outfield = games(7) + games(8) + games(9); outfield > 0)
    p.Set(player::OutfieldArm, Average(sums.outfieldArm, outfield));
  if (const int middle = games(4) + games(6); middle > 0) p.Set(player::DoublePlayPivot, Average(sums.pivot, middle));
  if (games(2) > 0) {
    p.Set(player::CatcherArm, Average(sums.catcherArm, games(2)));
    p.Set(player::PassedBallRate, Average(sums.passedBall, games(2)));
  }
}

}  // namespace

// Rebuilds the fielding and fielding ratings of a free agent's entry from before 2005 out of the
// same person's other entries that are not free agents. Those entries are only read. The size
// limit counts combinedEntries too, so NewsPassTotals must have filled that in before.
void MergeFreeAgentSeasons(UpkeepTable& t) {
  if (t.Count() + t.combinedEntries >= kSeasonMergeBelow) return;
  constexpr int kOlderThan = 2005;
  const int count = std::min(t.Count(), static_cast<int>(t.extras.size()) - 1);
  const auto people = EntriesByPerson(t, WholeFieldPersonKey);
  for (int p = 1; p <= count; ++p) {
    PlayerRecord& r = t.players[At(p)];
    records::PlayerExtraRecord& e = t.extras[At(p)];
    if (TeamOf(r) != kFreeAgent || Year(r) >= kOlderThan || e.Get(extra::SplitMergeMark) == kSplitMergeDone) continue;
    std::vector<int> seasons;
    for (int j : people.at(WholeFieldPersonKey(r)))
      if (j != p && TeamOf(t.players[At(j)]) != kFreeAgent) seasons.push_back(j);
    // Too few club entries: looked at again next time, so unmarked.
    if (seasons.size() < 2) continue;
    e.Set(extra::SplitMergeMark, kSplitMergeDone);
    ClearMergedFields(r);
    MergeSums sums;
    for (int j : seasons) AddClubSeason(r, t.players[At(j)], sums);
    SettleMergedRatings(r, sums);
  }
}

// Settles whether the league counts as user-created, judged by its number of imported players, and
// draws its offense level once. Falling below the limit clears all three fields, so a league that
// later reaches it again gets a new draw.
void ApplyUserCreatedLeagueRule(int importedPlayers, const ClubTable& clubs, records::LeagueRulesRecord& r) {
  if (importedPlayers < kUserLeagueImportedLeast) {
    r.Set(rules::UserCreatedLeague, 0);
    r.Set(rules::UserLeagueLevelDrawn, 0);
    r.Set(rules::UserLeagueOffenseLevel, 0);
    return;
  }
  constexpr std::size_t kCityPrefix = 6;
  constexpr int kMostSharedCities = 3;
  constexpr int kLevels = 5;
  auto active = [&](int n) { return n < static_cast<int>(clubs.size()) && clubs[At(n)].Get(team::Active) == 1; };
  int pairs = 0;
  for (int a = 1; a <= 40; ++a)
    for (int b = 41; b <= team::kLeagueTeams; ++b)
      if (active(a) && active(b) &&
          clubs[At(a)].Get(team::City).substr(0, kCityPrefix) == clubs[At(b)].Get(team::City).substr(0, kCityPrefix))
        ++pairs;
  bool draw = false;
  if (r.Get(rules::UserCreatedLeague) == 0) {
    r.Set(rules::UserCreatedLeague, 1);
    draw = true;
  } else if (r.Get(rules::UserCreatedLeague) == 1 && r.Get(rules::UserLeagueLevelDrawn) != kDoneMark) {
    draw = true;
  }
  // The mark is stored with the level, so later runs keep the drawn value instead of changing it
  // at each opening.
  if (draw) {
    r.Set(rules::UserLeagueLevelDrawn, kDoneMark);
    r.Set(rules::UserLeagueOffenseLevel, formulas::RandomNumber(kLevels));
  }
  // Comes after the draw so that it overrides a level drawn in this run as well as one stored
  // earlier.
  if (pairs >= kMostSharedCities) r.Set(rules::UserLeagueOffenseLevel, 0);
}

// One stretched short-season player is enough to set the factor for the league: 162 / 60 = 2.7.
// Without one it is 1.
double SeasonLengthFactorOf(const UpkeepTable& t) {
  for (int p = 1; p <= t.Count(); ++p)
    if (league::StretchedShortSeasonPlayer(t.players[At(p)])) return 162.0 / 60.0;
  return 1.0;
}

// The order matters. Duplicates are dropped before rosters are checked, so players released in
// this run are not compared as duplicates. Releasing comes before the split-season pass, which
// counts free agents, and the park pass comes last so that it reaches those released or restored
// just before.
std::vector<int> RunRepairPasses(UpkeepTable& t, const ClubTable& clubs, records::LeagueRulesRecord& rules) {
  RepairPitchingSplits(t);
  FixHomeParks(t, rules);
  EstimateDoublePlays(t);
  DropReleasedDuplicates(t);
  auto& teams = league::League().teams;
  teams.SeasonLengthFactor = SeasonLengthFactorOf(t);
  league::SettleTeamSeasonFactors();
  std::vector<int> released = ReleasePlayersOffRosters(t, clubs);
  RestoreSplitSeasonTotals(t);
  CorrectFreeAgentParks(t, clubs, rules);
  return released;
}

// Runs only after NewsPassTotals, which supplies importedPlayers and the combinedEntries the merge
// tests. The merge takes years before 2005 and the cap only 2018, so those two do not rewrite the
// same player.
void RunStoredDataUpdates(UpkeepTable& t, const ClubTable& clubs, records::LeagueRulesRecord& rules, int importedPlayers) {
  RefreshBuntingRatings(t);
  MergeFreeAgentSeasons(t);
  ApplyUserCreatedLeagueRule(importedPlayers, clubs, rules);
  CapRangeRatings2018(t);
}

namespace {

// Writes the records of `after` that differ from `before`; the count written,
// or -1 when a write failed.
template <class Record>
int WriteChanged(const std::filesystem::path& path, const std::vector<Record>& before,
                 const std::vector<Record>& after) {
  platform::RecordFile file(path, Record::kRecordLength);
  if (!file.IsOpen()) return -1;
  int written = 0;
  // Starts at 1 because element 0 of the tables stands for no record in the file.
  for (std::size_t n = 1; n < after.size() && n < before.size(); ++n) {
    if (after[n].bytes == before[n].bytes) continue;
    // Records written before a failure are not taken back here; that is left to the transaction
    // the caller works in.
    if (!file.WriteOver(static_cast<std::int64_t>(n), after[n].span(), before[n].span())) return -1;
    ++written;
  }
  return written;
}

// The form of std::equal with both ends also answers false for tables of different length, instead
// of reading past the shorter one.
template <class Record>
bool SameBytes(const std::vector<Record>& a, const std::vector<Record>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Record& x, const Record& y) { return x.bytes == y.bytes; });
}

// "player record 4 (Bennett)", or "player records 4 (Bennett), 9 (Ruth) and 3 more".
std::string RecordsNamed(const std::vector<int>& numbers, const UpkeepTable& t) {
  constexpr std::size_t kNamed = 5;
  std::string text = numbers.size() == 1 ? "player record " : "player records ";
  for (std::size_t i = 0; i < numbers.size() && i < kNamed; ++i) {
    // Compares with the whole list, not with the five named. With six numbers the fifth still gets
    // a comma, and "and 1 more" closes the text.
    const bool last = i + 1 == numbers.size();
    if (i > 0) text += last ? " and " : ", ";
    const std::string name = platform::Trim(t.players[At(numbers[i])].Get(player::LastName));
    text += std::to_string(numbers[i]) + (name.empty() ? "" : " (" + name + ")");
  }
  if (numbers.size() > kNamed) text += " and " + std::to_string(numbers.size() - kNamed) + " more";
  return text;
}

// The seasons folder also has to be told apart from a league, ignoring case and outer blanks, so
// that upkeep leaves its files alone.
bool IsLeagueOfItsOwn(const std::string& folder) {
  return !folder.empty() && league::IsLeagueFolderPath(folder) &&
         !platform::EqualsIgnoreCase(platform::Trim(folder), platform::Trim(league::SeasonsFolderPath()));
}

}  // namespace

// Returns with ran false when there is nothing it may work on, and with ran true once the passes
// have run, even if nothing changed or the writing failed; problem then tells the failure. The
// live rules are edited during the passes, so each path that leaves the files as they were must
// also put rulesBefore back.
UpkeepOutcome RunLeagueUpkeep() {
  UpkeepOutcome outcome;
  auto& lg = league::League();
  const std::string& folder = lg.folders.LeagueFolder;
  // A league whose rules were left damaged is not touched: its rules could not
  // be saved. Nor one whose team file was: its rosters are not known.
  if (!IsLeagueOfItsOwn(folder) || league::LeagueRulesLeftDamaged() || !lg.teams.UnreadTeamFile.empty())
    return outcome;
  const auto players = league::leaguefile::InFolder(folder, player::kFileName);
  const auto extras = league::leaguefile::InFolder(folder, extra::kFileName);
  const auto playerBytes = league::leaguefile::ReadIfPresent(players.host);
  if (!playerBytes) return outcome;  // no player file: nothing to keep up
  const auto extraBytes = league::leaguefile::ReadIfPresent(extras.host);
  const auto count = static_cast<std::int64_t>(player::RecordCount(playerBytes->size()));

  UpkeepTable table;
  // One element more than the file has records, so that record n sits at index n.
  table.players.resize(At(static_cast<int>(count)) + 1);
  table.extras.resize(table.players.size());
  for (std::int64_t n = 1; n <= count; ++n) {
    league::leaguefile::GetRecord(*playerBytes, PlayerRecord::kRecordLength, n, table.players[At(static_cast<int>(n))].span());
    if (extraBytes)
      league::leaguefile::GetRecord(*extraBytes, records::PlayerExtraRecord::kRecordLength, n,
                                    table.extras[At(static_cast<int>(n))].span());
  }
  // Holds the records as read. Comparing with it picks the records to write, and the closing
  // report takes from it the club a released player named before.
  const UpkeepTable before = table;
  const records::LeagueRulesRecord rulesBefore = lg.rules.LeagueRules;
  const ClubTable clubs(lg.teams.TeamTable.begin(), lg.teams.TeamTable.end());
  const std::vector<int> released = RunRepairPasses(table, clubs, lg.rules.LeagueRules);
  // The page's player pass over the repaired table: the league's sums, and the
  // count of imported players the user-created-league rule goes by.
  std::vector<std::pair<int, int>> missingYears;
  const LeagueTotals totals = NewsPassTotals(table.players, table.extras, &missingYears, &table.combinedEntries);
  KeepLeagueSums(totals);
  // A second snapshot, taken after the repairs, because the years below may go only into records
  // the updates changed, not into those the repairs alone touched.
  const UpkeepTable beforeUpdates = table;
  RunStoredDataUpdates(table, clubs, lg.rules.LeagueRules, totals.importedPlayers);
  // A year the pass read as 2014 reaches the file only with a record the
  // updates write; the others keep the year they hold.
  for (const auto& [p, year] : missingYears) {
    const auto n = At(p);
    // Either half is enough: a new mark in the extras record also lets the year into the player
    // record.
    if (table.players[n].bytes == beforeUpdates.players[n].bytes && table.extras[n].bytes == beforeUpdates.extras[n].bytes)
      table.players[n].Set(player::Year, static_cast<std::int16_t>(year));
  }
  outcome.ran = true;

  const bool rulesChanged = !(lg.rules.LeagueRules == rulesBefore);
  const bool playersChanged = !SameBytes(table.players, before.players);
  const bool extrasChanged = !SameBytes(table.extras, before.extras);
  if (!rulesChanged && !playersChanged && !extrasChanged) return outcome;

  // Players the rosters lost are a repair of the player file: it is kept as
  // it was beside it first, and the user told which were released.
  std::optional<league::leaguefile::FilePath> copy;
  if (!released.empty()) {
    // Made from the bytes first read and before any write. If it fails, nothing is written at all,
    // not even changes unrelated to the released players.
    copy = league::leaguefile::KeepRepairCopy(players, *playerBytes);
    if (!copy) {
      lg.rules.LeagueRules = rulesBefore;
      outcome.problem = "The player file " + players.windowsPath +
                        " needs repairs, but no copy of it could be kept beside it, so it has been left as it is.";
      league::leaguefile::ReportDamaged(players.windowsPath, outcome.problem);
      return outcome;
    }
  }

  // One commit: the files end either as they were or with every change.
  const bool own = !platform::FileTransactionOpen() || platform::ChangesHeldInMemory();
  if (own) platform::BeginFileTransaction();
  bool ok = true;
  if (playersChanged) {
    outcome.playersWritten = WriteChanged(players.host, before.players, table.players);
    ok = outcome.playersWritten >= 0;
  }
  // Without an extras file there are no records to write over, so the new marks stay in memory
  // only.
  if (ok && extrasChanged && extraBytes) {
    outcome.extrasWritten = WriteChanged(extras.host, before.extras, table.extras);
    ok = outcome.extrasWritten >= 0;
  }
  if (ok && rulesChanged) ok = outcome.rulesWritten = league::SaveLeagueRules();
  if (!ok) {
    if (own) platform::AbortFileTransaction();
    lg.rules.LeagueRules = rulesBefore;
    outcome = {true, 0, 0, false, "The league's player files could not be brought up to date; they are left as they were."};
    league::leaguefile::Report(outcome.problem);
    return outcome;
  }
  if (own) {
    const platform::CommitResult result = platform::CommitFileTransaction(league::PostingJournalPath());
    // Nothing reached the files, so the rules in memory go back too. In the pending case below
    // they stay as changed, since the remaining writes follow at the next opening.
    if (result.outcome == platform::CommitOutcome::NotWritten) {
      lg.rules.LeagueRules = rulesBefore;
      outcome = {true, 0, 0, false,
                 "The league's player files could not be brought up to date (" + result.failedPath +
                     (result.reason.empty() ? "" : ": " + result.reason) + "); they are left as they were."};
      league::leaguefile::Report(outcome.problem);
      return outcome;
    }
    if (result.outcome == platform::CommitOutcome::Pending) {
      outcome.problem = "The league's player files were not all written (" + result.failedPath +
                        "); the rest is written the next time the league is opened.";
      league::leaguefile::Report(outcome.problem);
    }
  }
  // Told only at the end, because the return paths above leave the player file unrepaired and the
  // message would be untrue.
  if (copy) {
    league::leaguefile::Report("The player file " + players.windowsPath + " " + league::leaguefile::RepairedWhenLoaded() + " (" +
                               RecordsNamed(released, before) +
                               (released.size() == 1
                                    ? " names club " + std::to_string(TeamOf(before.players[At(released[0])])) +
                                          ", whose roster does not hold him"
                                    : std::string(" name clubs whose rosters do not hold them")) +
                               ", and so " + (released.size() == 1 ? "is a free agent" : "are free agents") +
                               " now)." + league::leaguefile::KeptCopyTold(*copy));
  }
  return outcome;
}

}  // namespace halvar::opening
