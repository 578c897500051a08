// The three-year weighted projection and the projected-player update.
#include "devtools/feeds/projection.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_lines.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/ratings/batting.h"
#include "league/ratings/bunting.h"
#include "league/ratings/pitching.h"
#include "league/ratings/running.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

// Fields are grouped by the share that divides them: these and the byte list below follow the
// at-bat share, the H lists the hit share. Integer and byte fields need separate arrays because
// their field types differ.
constexpr bl::Integer kShareA[] = {bl::AtBats, bl::Strikeouts};
constexpr bl::Byte kShareAByte[] = {bl::SacrificeHits, bl::SacrificeFlies, bl::HitByPitch};
constexpr bl::Integer kShareH[] = {bl::Hits, bl::RunsBattedIn, bl::Walks};
constexpr bl::Byte kShareHByte[] = {bl::Doubles, bl::Triples, bl::HomeRuns};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Only the left part is rounded; the right part is the remainder, so the two always add up to the
// total. With a share of 0.25, 101 at bats split into 25 and 76.
void Split(records::ConstBattingLineView total, records::BattingLineView left, records::BattingLineView right,
           double a, double h) {
  const auto part = [&](auto f, double share) {
    const int all = total.Get(f);
    const int l = static_cast<int>(std::floor(share * all));
    left.Set(f, l);
    right.Set(f, all - l);
  };
  for (auto f : kShareA) part(f, a);
  for (auto f : kShareAByte) part(f, a);
  for (auto f : kShareH) part(f, h);
  for (auto f : kShareHByte) part(f, h);
}

// Rounds halves up. A weight of 0 keeps the player's own figure and 1 takes the match's: 100 and
// 150 at 0.4 give 120.
int Blend(double place, double match, double w) { return static_cast<int>(std::floor((1 - w) * place + w * match + 0.5)); }

template <class View, class ConstView, class Field>
void BlendField(View to, ConstView from, Field f, double w) {
  to.Set(f, Blend(to.Get(f), from.Get(f), w));
}

}  // namespace

// The base share is 0.37 for 2002 and drops by 0.0015 for each earlier year. A right-handed batter
// of 2002 starts at 0.41 of at bats and 0.427 of hits; at 3.5 or more at bats a game these become
// 0.415 and 0.432. Any value of `bats` other than "L" or "R" returns early, without the
// playing-time step.
std::pair<double, double> BattingShares(int year, const std::string& bats, double g) {
  const double base = 0.37 - (2002 - year) * 0.0015;
  double a, h;
  if (bats == "L") {
    a = std::max(base - 0.03, 0.15);
    h = a - 0.018;
  } else if (bats == "R") {
    a = std::max(base + 0.04, 0.2);
    h = a + 0.017;
  } else {
    a = std::max(base - (1969 - year) * 0.003, 0.2);
    return {Clamp01(a), Clamp01(a + 0.006)};
  }
  // Below 3 at bats a game the two sides move apart: a left-handed batter's shares against
  // left-handers shrink and a right-handed batter's grow, and more so below 2. From 3 up to 3.5
  // nothing changes, hence the empty branch.
  const double sign = bats == "L" ? -1 : 1;
  if (g >= 3.5) {
    a += 0.005;
    h += 0.005;
  } else if (g >= 3) {
  } else if (g >= 2) {
    a += sign * 0.01;
    h += sign * 0.015;
  } else {
    a += sign * 0.02;
    h += sign * 0.025;
  }
  return {Clamp01(a), Clamp01(h)};
}

// For 2003 the base is 0.33, which gives a left-hander 0.31 and 0.28 and a right-hander 0.34 and
// 0.355. The batting hit share `h` is used only when `throws` is neither "L" nor "R".
std::pair<double, double> PitchingShares(int year, const std::string& throws, double h) {
  const double base = 0.33 + (2003 - year) * 0.0005;
  // The hit share from the at-bat share as computed, so the doubles are the ones the split floors.
  if (throws == "L") {
    const double p = base - 0.02;
    return {Clamp01(p), Clamp01(p - 0.03)};
  }
  if (throws == "R") {
    const double p = base + 0.01;
    return {Clamp01(p), Clamp01(p + 0.015)};
  }
  return {Clamp01(base), Clamp01(h)};
}

// Cuts the last four characters, plus a closing backslash if there is one, and appends the year:
// "C:\Leagues\1998\" with 1997 gives "C:\Leagues\1997", without the closing backslash. A name too
// short to hold a year is replaced by the year alone.
std::string SeasonFolderOf(const std::string& folder, int year) {
  const bool slash = !folder.empty() && folder.back() == '\\';
  const std::size_t keep = folder.size() >= (slash ? 5u : 4u) ? folder.size() - (slash ? 5 : 4) : 0;
  return folder.substr(0, keep) + std::to_string(year);
}

double BlendWeight(double w, const records::PlayerRecord& place, const records::PlayerRecord& match) {
  const int ab = place.RealBattingTotals().Get(bl::AtBats), outs = place.Pitching(1).Get(pl::OutsPitched);
  // -1 marks that no ratio could be formed because the player has neither at bats nor outs; the
  // base weight then stands. A ratio of 0 is different: the match did not play, and the weight
  // falls to 0.3 of the base.
  double r = -1;
  if (ab > outs) {
    if (ab >= 1) r = static_cast<double>(match.RealBattingTotals().Get(bl::AtBats)) / ab;
  } else if (outs >= 1) {
    r = static_cast<double>(match.Pitching(1).Get(pl::OutsPitched)) / outs;
  }
  if (r < 0) return w;
  if (r <= 0.3) return w * 0.3;
  if (r >= 1.7) return w * 1.7;
  return w * r;
}

// Changes only the totals, the first extra and pitching lines, fielding and a few ratings. The
// left and right split lines stay as they were until ProjectPlayer rebuilds them from the blended
// totals.
void BlendPlayer(records::PlayerRecord& p, const records::PlayerRecord& m, double w) {
  for (int k = 0; k < 2; ++k) {
    auto to = k == 0 ? p.RealBattingTotals() : p.RealPitchingTotals();
    const auto from = k == 0 ? m.RealBattingTotals() : m.RealPitchingTotals();
    for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn}) BlendField(to, from, f, w);
    for (auto f : {bl::Doubles, bl::Triples, bl::HomeRuns, bl::SacrificeHits, bl::SacrificeFlies, bl::HitByPitch,
                   bl::IntentionalWalks})
      BlendField(to, from, f, w);
  }
  BlendField(p.BattingExtra(1), m.BattingExtra(1), be::Games, w);
  for (auto f : {be::Runs, be::StolenBases, be::CaughtStealing, be::GroundedIntoDoublePlays})
    BlendField(p.BattingExtra(1), m.BattingExtra(1), f, w);
  for (auto f : {pl::Games, pl::GamesStarted, pl::GamesFinished, pl::CompleteGames, pl::Saves, pl::Wins, pl::Losses,
                 pl::Shutouts, pl::WildPitches, pl::Balks})
    BlendField(p.Pitching(1), m.Pitching(1), f, w);
  for (auto f : {pl::EarnedRuns, pl::RunsAllowed, pl::BattersFaced, pl::OutsPitched})
    BlendField(p.Pitching(1), m.Pitching(1), f, w);
  // Each of the nine positions is blended even if only one of the two men played it, so a match's
  // games at a new position bring a weighted part of themselves into the player's record.
  for (int pos = 1; pos <= 9; ++pos) {
    for (auto f : {fl::Games, fl::Errors, fl::DoublePlays, fl::TriplePlays})
      BlendField(p.Fielding(pos, 1), m.Fielding(pos, 1), f, w);
    for (auto f : {fl::Putouts, fl::Assists}) BlendField(p.Fielding(pos, 1), m.Fielding(pos, 1), f, w);
    const auto i = static_cast<std::size_t>(pos);
    p.Set(pr::RangeRating, i, Blend(p.Get(pr::RangeRating, i), m.Get(pr::RangeRating, i), w));
  }
  p.Set(pr::PassedBalls, 1, Blend(p.Get(pr::PassedBalls, 1), m.Get(pr::PassedBalls, 1), w));
  for (auto f : {pr::PassedBallRate, pr::CatcherArm, pr::OutfieldArm}) p.Set(f, Blend(p.Get(f), m.Get(f), w));
}

// Works from the totals outward, and the order matters: batters faced must be settled before at
// bats allowed, and those before the pitching split, since each step reads what the one before
// wrote.
void ProjectPlayer(records::PlayerRecord& p) {
  const int year = p.Get(pr::Year);
  const auto tb = p.RealBattingTotals();
  // The added 1.0 keeps a player without games from dividing by zero, and lowers the rate
  // slightly: 350 at bats in 99 games give 3.5, just enough for the top step of BattingShares.
  const double g = tb.Get(bl::AtBats) / (p.BattingExtra(1).Get(be::Games) + 1.0);
  const auto [a, h] = BattingShares(year, p.Get(pr::Bats), g);
  Split(tb, p.Batting(1), p.Batting(4), a, h);
  auto line = p.Pitching(1);
  auto tp = p.RealPitchingTotals();
  if (line.Get(pl::BattersFaced) == 0 &&
      (line.Get(pl::OutsPitched) > 0 || tp.Get(bl::Hits) > 0 || tp.Get(bl::Walks) > 0)) {
    // When batters faced is missing though he pitched, it is estimated as 2.7 batters for each
    // inning's outs plus those who reached or sacrificed. For 90 outs, 30 hits and 10 walks that
    // is 81 + 40 = 121.
    const double bf = line.Get(pl::OutsPitched) / 3.0 * 2.7 + tp.Get(bl::Hits) + tp.Get(bl::Walks) +
                      tp.Get(bl::HitByPitch) + tp.Get(bl::SacrificeHits) + tp.Get(bl::SacrificeFlies);
    line.Set(pl::BattersFaced, RoundHalfEven(bf));
  }
  const int bf = line.Get(pl::BattersFaced);
  // At bats allowed are always recomputed from batters faced, whatever the record held: 121 faced
  // with 10 walks leave 111. The floor of 0 covers records whose walks and sacrifices exceed the
  // batters faced.
  tp.Set(bl::AtBats, bf > 0 ? std::max(0, bf - tp.Get(bl::SacrificeHits) - tp.Get(bl::SacrificeFlies) -
                                              tp.Get(bl::HitByPitch) - tp.Get(bl::Walks))
                            : 0);
  const auto [ps, qs] = PitchingShares(year, p.Get(pr::Throws), h);
  Split(tp, p.PitchingAllowed(1), p.PitchingAllowed(4), ps, qs);
  p.Set(pr::AvailableFromMonth, 1);
  p.Set(pr::AvailableFromDay, 1);
  p.Set(pr::AvailableToMonth, 12);
  p.Set(pr::AvailableToDay, 31);
  // Done before the team number is read below, so such a player counts as being on no club and his
  // original team is left alone.
  if (p.Get(pr::TeamNumber) >= 99) p.Set(pr::TeamNumber, 0);
  for (std::size_t k = 1; k <= 5; ++k) {
    p.Set(pr::InactiveStartMonth, k, 0);
    p.Set(pr::InactiveStartDay, k, 0);
    p.Set(pr::InactiveStopMonth, k, 0);
    p.Set(pr::InactiveStopDay, k, 0);
  }
  const int team = p.Get(pr::TeamNumber);
  // ProjectionSetupTool blanks this field on its rosters; the later update gives it the
  // abbreviation of the player's present club.
  if (team >= 1 && team <= tr::kLeagueTeams)
    p.Set(pr::OriginalTeam, league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(tr::Abbreviation));
  const int ab = tb.Get(bl::AtBats), games = p.BattingExtra(1).Get(be::Games);
  const int pitched = line.Get(pl::Games), outs = line.Get(pl::OutsPitched);
  // Any one test makes him active. 350 at bats in 79 games is not enough by itself, but 201 at
  // bats with 3 games at catcher (position 2) is; a pitcher needs 25 games with 100 outs, or 50
  // games.
  const bool regular = ab > 350 || games >= 80 || (p.Fielding(2, 1).Get(fl::Games) >= 3 && ab > 200) ||
                       (pitched >= 25 && outs >= 100) || pitched >= 50;
  p.Set(pr::Inactive, regular ? 0 : 1);
}

// Runs in three stages over the whole player table: every record is projected, then the ratings
// are generated, and only then is anything written back. A failed load therefore leaves before any
// record has been changed.
bool UpdateProjectedPlayers(std::string* problem) {
  if (!LoadWholePlayerFile(problem)) return false;
  auto& rules = league::League().rules;
  for (int n = 1; n <= rules.DatabasePlayerCount; ++n) ProjectPlayer(rules.DatabasePlayers[static_cast<std::size_t>(n)]);
  league::GenerateDefaultPitcherHoldRatings();
  league::GenerateDefaultBaseRunningRatings();
  league::GenerateDefaultBuntingRatings();
  league::GenerateDefaultPitcherRatings();
  league::GenerateDefaultBatterGBFlyRatings();
  league::GenerateDefaultClutchPitchingRatings();
  league::GenerateDefaultDPPivotRatings();
  league::GenerateDefaultBattingTypes();
  league::GenerateDefaultInjuryRatings();
  league::GenerateDefaultPowerRatings();
  league::GenerateDefaultHitAndRunRatings();
  league::GenerateDefaultSBJumpRatings();
  for (int n = 1; n <= rules.DatabasePlayerCount; ++n)
    if (!WritePlayerRecord(n, problem)) return false;
  // Height and weight cleared in the extra records (the file grows to the player count).
  const auto extras = league::leaguefile::InLeagueFolder(records::player_extra::kFileName);
  platform::RecordFile f(extras.host, records::PlayerExtraRecord::kRecordLength);
  // The extra table keeps the rewritten records beside the players, as the
  // lists read after the tool take them entry by entry.
  auto& table = league::SeasonUsage().DatabasePlayers2;
  if (table.size() < static_cast<std::size_t>(rules.DatabasePlayerCount) + 1)
    table.resize(static_cast<std::size_t>(rules.DatabasePlayerCount) + 1);
  // Records are numbered from 1, which is why the table holds one entry more than the player
  // count. Each is read straight into its table entry, cleared and written back, so file and
  // memory end up alike.
  for (int n = 1; n <= rules.DatabasePlayerCount; ++n) {
    records::PlayerExtraRecord& x = table[static_cast<std::size_t>(n)];
    if (!f.Read(n, x.span())) {
      if (problem) *problem = extras.windowsPath + " could not be read at record " + std::to_string(n) + ".";
      return false;
    }
    x.Set(records::player_extra::HeightFeet, 0);
    x.Set(records::player_extra::HeightInches, 0);
    x.Set(records::player_extra::Weight, 0);
    if (!f.Write(n, x.span())) {
      if (problem) *problem = extras.windowsPath + " could not be written at record " + std::to_string(n) + ".";
      return false;
    }
  }
  return true;
}

// Runs at once, asking nothing, and ends with its one box.
int ProjectionSetupTool(const DevtoolSettings&, DevtoolOutput& out) {
  out.SetBusy(true);
  // The team table is loaded before anything else because the clubs' active flags and years below
  // steer the whole run.
  league::LoadLeagueTeams();
  const std::string folder = league::League().folders.LeagueFolder;
  // Each past season read once, only read; a missing one gives no match (named on a headless run).
  std::map<int, std::vector<records::PlayerRecord>> seasons;
  std::vector<std::string> missing;
  // Loads a season at its first request and serves later ones from memory. The returned reference
  // stays valid while other years are added, since a std::map does not move its elements.
  const auto season = [&](int year) -> const std::vector<records::PlayerRecord>& {
    auto it = seasons.find(year);
    if (it != seasons.end()) return it->second;
    // The entry is made before the file is looked for, so a missing season is remembered as an
    // empty table and listed in `missing` only once.
    auto& table = seasons[year];
    const auto file = league::leaguefile::InFolder(SeasonFolderOf(folder, year), pr::kFileName);
    if (!platform::FileExists(file.host)) {
      missing.push_back(file.windowsPath);
      return table;
    }
    // Integer division drops an incomplete record at the end of the file, and kMostPlayers caps
    // the table.
    const std::int64_t n = std::min<std::int64_t>(
        kMostPlayers, static_cast<std::int64_t>(platform::FileLength(file.host) / records::PlayerRecord::kRecordLength));
    table.resize(static_cast<std::size_t>(n) + 1);
    platform::RecordFile f(file.host, records::PlayerRecord::kRecordLength);
    for (std::int64_t k = 1; k <= n; ++k) f.Read(k, table[static_cast<std::size_t>(k)].span());
    return table;
  };
  std::vector<std::string> files = ClubFiles();
  const bool ok = FeedCommit("projection", out, files, [&](std::string* problem) {
    auto& teams = league::League().teams.TeamTable;
    auto& players = league::TeamLoader().GamePlayers[1];
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      auto& team = teams[static_cast<std::size_t>(t)];
      if (team.Get(tr::Active) != 1) continue;
      if (!LoadTeamInto(1, t)) {
        if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
        return false;
      }
      // Checked before the year is raised, since one more than 32767 does not fit a 16-bit
      // integer.
      if (team.Get(tr::Year) >= 32767) {
        if (problem) *problem = "Team " + std::to_string(t) + "'s year 32767 cannot go on a year.";
        return false;
      }
      // A club of 1998 becomes 1999, and its players are looked up in 1998, 1997 and 1996.
      const int year = team.Get(tr::Year) + 1;
      team.Set(tr::Year, year);
      for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
        auto& p = players[place];
        p.Set(pr::Year, year);
        p.Set(pr::AvailableFromMonth, 1);
        p.Set(pr::AvailableFromDay, 1);
        p.Set(pr::AvailableToMonth, 12);
        p.Set(pr::AvailableToDay, 31);
        p.Set(pr::OriginalTeam, std::string("   "));
        p.Set(pr::OriginalTeamMark, 99);
        p.Set(pr::DraftRound, 0);
        p.Set(pr::AcquiredFromTeam, std::string("   "));
        p.Set(pr::GameCounters, 1, 0);  // the mark of a player who came by a trade
        // The weights apply one after another, so each blend thins the earlier ones. With equal
        // playing time and a match in every season, the player's own line ends at 0.6 x 0.75 x
        // 0.85 = 0.3825, and the seasons back from the nearest at 0.255, 0.2125 and 0.15. A season
        // without a match takes no share.
        const double bases[] = {0.4, 0.25, 0.15};
        for (int back = 1; back <= 3; ++back) {
          const auto& table = season(year - back);
          const records::PlayerRecord* match = nullptr;
          // A match needs a team number other than 0, the same names regardless of case, the same
          // throwing and batting hands, and an age within 6 years. The search does not stop at the
          // first hit, so of several matches the last in the file is used.
          for (std::size_t i = 1; i < table.size(); ++i) {
            const auto& q = table[i];
            if (q.Get(pr::TeamNumber) == 0 || platform::UCase(q.Get(pr::LastName)) != platform::UCase(p.Get(pr::LastName)) ||
                platform::UCase(q.Get(pr::FirstName)) != platform::UCase(p.Get(pr::FirstName)) ||
                q.Get(pr::Throws) != p.Get(pr::Throws) || q.Get(pr::Bats) != p.Get(pr::Bats) ||
                std::abs(q.Get(pr::Age) - p.Get(pr::Age)) > 6)
              continue;
            match = &q;
          }
          // The weight is worked out before the blend, on a record that already contains the
          // nearer seasons. The playing-time ratio for two years back therefore uses the blended
          // at bats or outs.
          if (match) BlendPlayer(p, *match, BlendWeight(bases[back - 1], p, *match));
        }
        // Only an occupied roster place is refused at age 255; on an empty place the limit below
        // simply holds the value. The age goes up after the matching, which compares the age as
        // loaded.
        if (team.Get(tr::RosterRecordNumbers, place) > 0 && p.Get(pr::Age) >= 255) {
          if (problem)
            *problem = platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName)) + " of team " +
                       std::to_string(t) + ": an age of 255 cannot go on a year.";
          return false;
        }
        p.Set(pr::Age, std::min(255, p.Get(pr::Age) + 1));
      }
      if (!SaveTeamFrom(1, t, problem)) return false;
    }
    // The pointer is back once the clubs are done; the update and the clearing follow.
    out.SetBusy(false);
    // The update reads the player file afresh, so it has to follow the saving of every club. The
    // daily lineups are emptied only if the update succeeded.
    return UpdateProjectedPlayers(problem) && ClearDailys(problem);
  });
  // Repeated for the runs that left the commit early, before the pointer was restored inside it.
  out.SetBusy(false);
  if (!ok) return 1;
  // Missing seasons are not an error; they are named only after a successful commit.
  for (const auto& file : missing) out.Note("No earlier season " + file + ": no player was matched in it.");
  out.Message("Three Year Weighted Projection Complete!\rBe sure to verify team and player years are correct\rNext "
              "Update WithSpring Training Stuff!");
  return 0;
}

}  // namespace halvar::devtools::feeds
