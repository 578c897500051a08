/*
 * Builds the texts, colours and usage figures at the top of a player's card, and holds the small
 * record corrections and actions that go with it. BuildHeader gathers values from the player
 * record, its optional extra record and the shared league state. It then hands them, mostly as
 * plain figure structs, to functions such as HighlightText, InjuryLine and BuildUsagePace, which
 * turn them into display text without reading the league. BuildHeader leaves the record as it
 * found it. Changes are made by separate functions, and those that return a bool report whether
 * they acted.
 */
#include "rosters/card/card_header.h"
#include "rosters/card/ratings_page.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/game_state.h"
#include "league/files/club_colours.h"
#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/parks.h"
#include "league/files/team_slots.h"
#include "league/corrections/split_estimates.h"
#include "league/loader/derived_values.h"
#include "league/loader/team_load_stages.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
namespace lr = records::league_rules;
using records::stat_set::kGame;
using records::stat_set::kReal;
using records::stat_set::kReplay;

namespace {

// Games caught in a row allowed per point of durability. Durability 20 allows 30, while durability
// 2 gives 3 and is raised to the floor of 5.
constexpr double kCatcherLimitPerDurability = 1.5;
constexpr double kLowestCatcherLimit = 5;
// The injury label's click takes any month past December for a rest-day
// mark; the lines read only the mark itself (99 and up), so an injury
// reaching past December still reads as one.
constexpr int kNeedsRestMonth = 13;
constexpr int kRestDayMark = 99;
// Highest value taken as a colour, inclusive; 0xFFFFFF (16777215) lies within it.
// RepairThirdColour and BuildHeader test against the same limit, so the card shows 0 for exactly
// the values the repair would reset.
constexpr std::int32_t kLastThirdColour = 16800000;
// Both limits must be passed, not just reached: a pace of exactly 100 or a share of exactly 20
// gives no warning.
constexpr double kWarnAbove = 100, kWarnShareAbove = 20;
// The batting warnings are for real batters: more than 3 real pitching games, or 10 or fewer real
// at-bats, keeps them silent.
constexpr int kMostPitchingGamesOfABatter = 3;
constexpr int kFewestRealAtBats = 10;

bool OneOf(std::int64_t v, std::initializer_list<std::int64_t> list) {
  for (auto x : list)
    if (v == x) return true;
  return false;
}


// Adds both hands' lines for one stat set. Times reached on interference are not in the sum;
// PaceFiguresOf carries them separately.
std::int64_t PlateAppearances(const records::PlayerRecord& p, int set) {
  return p.BattingBothHands(set, bl::AtBats) + p.BattingBothHands(set, bl::Walks) + p.BattingBothHands(set, bl::HitByPitch) +
         p.BattingBothHands(set, bl::SacrificeHits) + p.BattingBothHands(set, bl::SacrificeFlies);
}

// The empty entry at index 0 lets month 1 index its own name. A month outside 1 to 12 gives an
// empty text instead of reading past the table.
std::string MonthName(int month) {
  static constexpr const char* kNames[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kNames[month] : "";
}

// Points into the league's own table, so the result is not the caller's to keep or free. Number 0
// is accepted when the table has that row; callers that need a league club test for 1 to
// kLeagueTeams themselves.
const records::TeamRecord* Club(int team) {
  const auto& table = league::League().teams.TeamTable;
  return team >= 0 && team < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(team)] : nullptr;
}

std::string ParkName(int park) {
  const auto& parks = league::League().parks.ParkTable;
  if (park < 1 || park >= static_cast<int>(parks.size())) return "";
  return platform::RTrim(parks[static_cast<std::size_t>(park)].Get(records::park::ParkName));
}

// The mark is kept as text per game slot (1 or 2) and lineup place, and counts only when its
// numeric value is 1. Places outside those ranges read as not hurt.
bool PlayingHurtInGame(int slot, int player) {
  if (slot < 1 || slot > 2 || player < 0 || player > engine::kLineupPlayers) return false;
  const std::string& mark = engine::TheGame().PlayingHurt[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
  return !mark.empty() && platform::Val(mark) == 1;
}

// One game in either the pitching or the batting line is enough, so a man used only as a pitcher
// or only as a batter still counts.
bool HasReplayGames(const records::PlayerRecord& p) {
  return p.Pitching(kReplay).Get(pt::Games) != 0 || p.BattingExtra(kReplay).Get(bx::Games) != 0;
}

}  // namespace

// The comparison is exact, capitals included, so the caller must pass the trimmed first and last
// names joined by one blank, as BuildHeader does.
bool WoreNumberZero(const std::string& name) {
  // Zero is also the blank of an unknown number, so only a known wearer shows it.
  static constexpr const char* kWearers[] = {"Al Oliver"};
  for (const char* wearer : kWearers)
    if (name == wearer) return true;
  return false;
}

// A row applies only when name, real at-bats and year all agree, which keeps namesakes and other
// seasons of the same man apart. The result is true when a row matched, even if the record already
// held that figure.
bool CorrectSeasonDoublePlays(records::PlayerRecord& p, std::span<const DoublePlayCorrection> table) {
  const std::string name = platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
  const int atBats = p.RealBattingTotals().Get(bl::AtBats), year = p.Get(pl::Year);
  bool changed = false;
  for (const auto& c : table)
    if (name == c.name && atBats == c.realAtBats && year == c.year) {
      // Double plays are stored in one byte, so a table row has to stay within 0 to 255.
      p.BattingExtra(kReal).Set(bx::GroundedIntoDoublePlays, static_cast<std::uint8_t>(c.doublePlays));
      changed = true;
    }
  return changed;
}

bool CorrectSeasonDoublePlays(records::PlayerRecord& p) {
  // No stored season is known yet to need one; a row added here acts on the next showing.
  static constexpr std::array<DoublePlayCorrection, 0> kCorrections{};
  return CorrectSeasonDoublePlays(p, kCorrections);
}

// Without replay games there are no statistics for the mark to describe, so it is cleared. Returns
// true only when the mark was set and has been removed.
bool ForgetEmptyTradeMark(records::PlayerRecord& p) {
  if (HasReplayGames(p) || p.Get(pl::StatsIncludePreviousTeam) == 0) return false;
  p.Set(pl::StatsIncludePreviousTeam, std::uint8_t{0});
  return true;
}

// Runs once per record: the mark 99 makes later calls return false and leave the stored team
// alone. The abbreviation is kept only if the record's own team is the one being shown; otherwise
// an empty original team is stored, and the mark is set all the same.
bool MarkOriginalTeam(records::PlayerRecord& p, int currentTeam, const std::string& sideAbbreviation) {
  constexpr int kOriginalTeamSet = 99;
  if (p.Get(pl::OriginalTeamMark) == kOriginalTeamSet) return false;
  p.Set(pl::OriginalTeamMark, std::uint8_t{kOriginalTeamSet});
  p.Set(pl::OriginalTeam, p.Get(pl::TeamNumber) != currentTeam ? std::string() : platform::Trim(sideAbbreviation));
  return true;
}

// Checks an old pitcher's batters faced against his innings. Batters faced less hits, walks and
// hit batsmen should come to about 2.7 per inning; if they fall short by more than 10, the totals
// are recomputed. With 300 outs (100 innings) the mark is 270: 250 such batters give 260 and
// trigger it, 265 give 275 and do not.
bool RecomputeOldPitcherTotals(records::PlayerRecord& p) {
  namespace pt = records::pitching_line;
  namespace bt = records::batting_line;
  constexpr int kLastOldSeason = 1930;
  const int outs = p.Pitching(1).Get(pt::OutsPitched);
  // Fewer than 10 outs is too little to judge by, and seasons after 1930 are left as stored.
  if (outs < 10 || p.Get(pl::Year) > kLastOldSeason) return false;
  const auto allowed = p.RealPitchingTotals();
  const double faced = static_cast<double>(p.Pitching(1).Get(pt::BattersFaced)) - allowed.Get(bt::Hits) -
                       allowed.Get(bt::Walks) - allowed.Get(bt::HitByPitch);
  if (!(faced + 10 < outs / 3.0 * 2.7)) return false;
  league::RecomputePlayerTotals(p);
  return true;
}

// The team table must already reach the row of released players, since it is indexed directly.
// White on black is also what BuildHeader uses for team 99.
void SetUpFreeAgentClub() {
  auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(pl::kReleasedTeam)];
  club.Set(tm::City, "Free Agent");
  club.Set(tm::Nickname, "Free Agent");
  club.Set(tm::ForegroundColor, std::int32_t{0xFFFFFF});
  club.Set(tm::BackgroundColor, std::int32_t{0});
}

// Returns true only when a value outside the colours was replaced by 0. A team outside the league
// or without a manager record is left alone.
bool RepairThirdColour(int team) {
  auto& managers = league::League().teams.ManagerTable;
  if (team < 1 || team > tm::kLeagueTeams || static_cast<std::size_t>(team) >= managers.size()) return false;
  auto& m = managers[static_cast<std::size_t>(team)];
  const std::int32_t third = m.Get(records::manager::ThirdColor);
  if (third >= 0 && third <= kLastThirdColour) return false;
  m.Set(records::manager::ThirdColor, std::int32_t{0});
  return true;
}

// The test comes first because the estimate changes the record; split lines that pass it are kept
// as they are.
bool EstimateSuspectSplits(records::PlayerRecord& p) {
  if (!league::SplitLinesSuspect(p, league::IsProjectionLeague())) return false;
  league::EstimatePlayerSplits(p);
  return true;
}

// Picks a single line by precedence: streaks first, then home runs, runs batted in, steals,
// average, wins and strikeouts. The first total that qualifies hides the ones after it.
std::string HighlightText(const HighlightFigures& f) {
  std::string text;
  if (f.hitStreak >= 10) text = std::to_string(f.hitStreak) + " Game Hitting Streak";
  // Overwrites a hitting streak found just before. The sign carries the kind: a hit streak of 12
  // with a decision streak of -3 shows "3 Game Losing Streak".
  if (std::abs(f.decisionStreak) >= 3)
    text = std::to_string(std::abs(f.decisionStreak)) + " Game " + (f.decisionStreak > 0 ? "Winning" : "Losing") +
           " Streak";
  if (!text.empty()) return text;
  // Shows a total one short of 40 or 50, and any from 50 up. A total of 44 passes on to the later
  // tests.
  if (OneOf(f.homeRuns, {39, 49}) || f.homeRuns >= 50) return std::to_string(f.homeRuns) + " Home Runs";
  if ((f.runsBattedIn >= 97 && f.runsBattedIn <= 99) || f.runsBattedIn >= 180)
    return std::to_string(f.runsBattedIn) + " Rbi";
  if (f.steals >= 97) return std::to_string(f.steals) + " SB";
  // The 250 at-bats are also what keeps the division from meeting zero. 98 hits in 250 (.392)
  // qualify, 97 (.388) do not.
  if (f.atBats >= 250 && static_cast<double>(f.hits) / static_cast<double>(f.atBats) > 0.39)
    return "Batting " + Rate3(static_cast<double>(f.hits) / static_cast<double>(f.atBats));
  if (f.wins >= 19) return std::to_string(f.wins) + " Wins";
  const auto k = f.strikeouts;
  // Like the home runs, this looks for totals just short of a round number: 197 shows, 200 does
  // not, and from 350 each total does.
  if ((k >= 195 && k <= 199) || (k >= 295 && k <= 299) || k >= 350) return std::to_string(k) + " Strikeouts";
  return "";
}

// Perfect games are taken as part of the no-hitters, so they appear only as an addition in
// brackets, joined without a blank: 1 and 1 give "1 No Hitter(Perfect Game)".
std::string NoHitterText(int noHitters, int perfectGames) {
  if (noHitters <= 0) return "";
  std::string text = noHitters == 1 ? "1 No Hitter" : std::to_string(noHitters) + " No Hitters";
  std::string perfect;
  if (perfectGames != 0) {
    // When all of them were perfect the count is left out, as the no-hitter count already says it.
    if (perfectGames == noHitters) perfect = perfectGames == 1 ? "(Perfect Game)" : "(Perfect Games)";
    // The count runs into its word: "(2Perfect Games)".
    else perfect = perfectGames == 1 ? "(1 Perfect Game)" : "(" + std::to_string(perfectGames) + "Perfect Games)";
  }
  return platform::Trim(text + perfect);
}

// Mode 0 shows the roster value, held in units of 10,000: 125 reads "Value: 1,250,000". Mode 1
// shows the salary as stored, with 0 as "NA". Another mode, or hidden real statistics, gives an
// empty line.
std::string MoneyLine(bool hideRealStats, int mode, std::int64_t rosterValue, std::int64_t salary) {
  if (hideRealStats) return "";
  if (mode == 0) return rosterValue >= 1 ? "Value: " + platform::Format(static_cast<double>(rosterValue) * 10000, "###,###,##0") : "";
  if (mode == 1) return salary != 0 ? "Salary: " + platform::Format(static_cast<double>(salary), "###,###,##0") : "Salary: NA";
  return "";
}

// The order of the tests matters. The rest-day mark of 99 is greater than any calendar month, so
// it has to be caught before the date comparison, which would otherwise print it as a date.
std::string InjuryLine(const InjuryFigures& f) {
  if (f.playingHurtInGame) return "Playing Hurt";
  if (f.untilMonth >= kRestDayMark) return "Injury Status: Needs Rest Day";
  // The until day is the first day back: a player out until 6/10 is still out on 6/9 and healthy
  // on 6/10. Only month and day are compared, with no year.
  const bool out = f.currentMonth < f.untilMonth || (f.untilMonth == f.currentMonth && f.currentDay < f.untilDay);
  if (!out) return "Injury Status: Healthy";
  std::string text = std::string(f.suspended ? "Suspended" : "Injured") + " until " + std::to_string(f.untilMonth) +
                     "/" + std::to_string(f.untilDay);
  if (f.kind) text += "(" + *f.kind + ")";
  return text;
}

// The floor of 5 is applied before the season cap, so a season of fewer than 5 games can still
// bring the limit below it. An era length of 0 means no cap.
CatcherLimit CatcherWorkload(int durability, int eraSeasonGames, int caughtInRow, bool caughtInRealLife,
                             bool fatigueRule) {
  CatcherLimit c;
  c.limit = durability * kCatcherLimitPerDurability;
  if (c.limit < kLowestCatcherLimit) c.limit = kLowestCatcherLimit;
  if (eraSeasonGames > 0 && c.limit > eraSeasonGames) c.limit = eraSeasonGames;
  // The limit keeps its fraction here while the text cuts it. Durability 5 gives 7.5: the card
  // says "7 max", and rest is needed from the 8th game in a row.
  c.needsRest = caughtInRow > c.limit;
  // Only the text depends on these two conditions; the need for rest is worked out either way.
  if (caughtInRealLife && fatigueRule)
    c.text = "Caught " + std::to_string(caughtInRow) + " in a row (" +
             std::to_string(static_cast<std::int64_t>(c.limit)) + " max)";
  return c;
}

// Works from the given figures alone and fills two grids whose rows the code addresses by number:
// replay total, real total, share, projected total and pace. Rows without a figure stay blank.
UsagePace BuildUsagePace(const PaceFigures& f) {
  UsagePace u;
  // Sets up the labels for either grid. The row order must match the indexes 0 to 4 used below.
  auto frame = [](DisplayGrid& g, const char* title, const char* unit, const char* real) {
    // Seven tenths of the grid for the labels, three for the figures.
    g.columns = {{title, 1260}, {"", 540}};
    g.rows = {{unit, ""}, {real, ""}, {"%", ""}, {"On Pace For", ""}, {"Pace%", ""}};
  };
  frame(u.batting, "Batting", f.abPa == 1 ? "PA" : "AB", f.abPa == 1 ? "Real PA" : "Real AB");
  frame(u.pitching, "Pitching", f.ipBf == 1 ? "BF" : "IP", f.ipBf == 1 ? "Real BF" : "Real IP");
  // Keeps the division from meeting zero. With no games played the part is 0, and the projections
  // are skipped.
  const int season = f.season > 0 ? f.season : 1;
  const double part = static_cast<double>(f.played) / season;

  // Batting: the share is rounded. The replay figure with its interference
  // count decides whether the panel runs; the share leaves that count out.
  const std::int64_t shown = f.replayBat + (f.abPa == 1 ? f.replayInterference : 0);
  if ((f.abPa == 0 || f.abPa == 1) && (f.realBat > 0 || shown > 0)) {
    if (shown > 0) u.batting.rows[0][1] = Count(shown);
    if (f.realBat > 0) u.batting.rows[1][1] = Count(f.realBat);
    // No real at-bats count as 1 so that the share can be divided. The real total's own row stays
    // blank in that case.
    const double d = f.realBat < 1 ? 1.0 : static_cast<double>(f.realBat);
    // Adding a half before the floor rounds to the nearest percent: 150 of 600 gives 25, and 5 of
    // 8 (62.5) gives 63.
    const std::int64_t pct = static_cast<std::int64_t>(std::floor(100 * static_cast<double>(f.replayBat) / d + 0.5));
    if (pct > 0) u.batting.rows[2][1] = platform::Format(static_cast<double>(pct), "##0") + "%";
    double pace = static_cast<double>(pct);
    // Projects the present total over the whole season: 150 after 40 of 160 games is a part of
    // 0.25, so 600 is projected, which against 600 real is a pace of 100.
    if (part > 0 && f.replayBat >= 1) {
      const double projection = static_cast<double>(shown) / part;
      u.batting.rows[3][1] = Count(static_cast<std::int64_t>(projection));
      pace = 100 * projection / d;
      // The club's season factor enters only the plate-appearance display; the warning below reads
      // the pace before that division.
      u.batting.rows[4][1] = f.abPa == 0 ? platform::Format(pace, "###") + "%"
                                         : platform::Format(pace / f.teamSeasonFactor, "##0") + "%";
    }
    if (f.realPitchingGames <= kMostPitchingGamesOfABatter && f.realBattingTotalsAtBats > kFewestRealAtBats) {
      if (pace > kWarnAbove && pct > kWarnShareAbove) u.battingWarning = "On Pace To Exceed Real Life!";
      // Comes second so that it replaces the pace warning once the real total has been passed.
      if (pct > 100) u.battingWarning = "Exceed Real Life Total!";
    }
  }

  // Pitching: the share is cut, and the season-length factor applies.
  const std::int64_t real = f.ipBf == 0 ? f.realOuts / 3 : f.realFaced;
  const std::int64_t replay = f.ipBf == 0 ? f.replayOuts / 3 : f.replayFaced;
  const double factor = f.factor > 0 ? f.factor : 1.0;
  double pct = 0, pace = 0;
  if (real > 0 || replay > 0) {
    if (replay > 0) u.pitching.rows[0][1] = Count(replay);
    if (real > 0) u.pitching.rows[1][1] = Count(real);
    // The real total is scaled by the factor for the comparison, and the shown percentage divides
    // it out again. With 200 real, factor 0.5 and 50 in the replay, the base is 400, the share 12
    // and the text "24%". The warnings use the scaled share.
    const double a = (real < 1 ? 1.0 : static_cast<double>(real)) / factor;
    pct = std::floor(100 * static_cast<double>(replay) / a);
    if (pct > 0) u.pitching.rows[2][1] = platform::Format(pct / factor, "##0") + "%";
    pace = pct;
    if (part > 0 && replay > 0) {
      const double projection = static_cast<double>(replay) / part;
      pace = 100 * projection / a;
      u.pitching.rows[3][1] = Count(static_cast<std::int64_t>(projection));
      u.pitching.rows[4][1] = platform::Format(pace / factor / f.teamSeasonFactor, "##0") + "%";
    }
  }
  // Less than one real inning gives no pitching warning, so a batter's rare appearance on the
  // mound stays quiet.
  if (f.realOuts >= 3) {
    if (pace > kWarnAbove && pct > kWarnShareAbove) u.pitchingWarning = "On Pace To Exceed Real Life!";
    // Compares outs, not innings, so 601 against 600 counts as exceeded although both show as 200.
    const bool exceeded = f.ipBf == 0 ? f.replayOuts > f.realOuts : f.ipBf == 1 && f.replayFaced > f.realFaced;
    if (exceeded) u.pitchingWarning = "Exceeded Real Life Total!";
  }

  // Done last so that nothing filled in above survives. The labels stay; the replay figures go as
  // well, since percentages and projections beside them would give the real totals away.
  if (f.hideRealStats) {
    for (auto* g : {&u.batting, &u.pitching})
      for (auto& row : g->rows) row[1].clear();
    u.battingWarning.clear();
    u.pitchingWarning.clear();
  }
  return u;
}

// The record pointer must be set, while the extra record may be absent. During a game its running
// figures are added to the replay totals; the two streaks and the wins come from the stored values
// alone.
HighlightFigures HighlightFiguresOf(const CardSource& s) {
  const auto& p = *s.record;
  HighlightFigures f;
  f.hitStreak = p.BattingExtra(kReplay).Get(bx::CurrentHitStreak);
  if (s.extra) f.decisionStreak = s.extra->Get(px::CurrentWinStreak);
  // The flag chooses between what the player allowed as a pitcher and what he did as a batter. The
  // strikeouts pass true, so they are those he threw.
  auto withGame = [&](auto field, bool allowed) {
    std::int64_t v = allowed ? p.PitchingAllowedBothHands(kReplay, field) : p.BattingBothHands(kReplay, field);
    if (s.gameInProgress) v += allowed ? p.PitchingAllowedBothHands(kGame, field) : p.BattingBothHands(kGame, field);
    return v;
  };
  f.homeRuns = p.BattingBothHands(kReplay, bl::HomeRuns) + (s.gameInProgress ? p.BattingBothHands(kGame, bl::HomeRuns) : 0);
  f.runsBattedIn = withGame(bl::RunsBattedIn, false);
  f.steals = std::int64_t{p.BattingExtra(kReplay).Get(bx::StolenBases)} +
             (s.gameInProgress ? p.BattingExtra(kGame).Get(bx::StolenBases) : 0);
  f.atBats = withGame(bl::AtBats, false);
  f.hits = withGame(bl::Hits, false);
  f.wins = p.Pitching(kReplay).Get(pt::Wins);
  f.strikeouts = withGame(bl::Strikeouts, true);
  return f;
}

// Collects the input of BuildUsagePace from the record, the league rules, the club and the
// schedule. Batting is counted in plate appearances or at-bats by the league's rule.
PaceFigures PaceFiguresOf(const CardSource& s) {
  const auto& p = *s.record;
  const auto& L = league::League();
  const auto& rules = L.rules.LeagueRules;
  PaceFigures f;
  f.abPa = rules.Get(lr::AbPa);
  f.ipBf = rules.Get(lr::IpBf);
  f.hideRealStats = s.hideRealStats;
  if (f.abPa == 1) {
    f.realBat = PlateAppearances(p, kReal);
    f.replayBat = PlateAppearances(p, kReplay);
    f.replayInterference = p.Get(pl::ReachedOnInterference);
  } else {
    f.realBat = p.BattingBothHands(kReal, bl::AtBats);
    f.replayBat = p.BattingBothHands(kReplay, bl::AtBats);
  }
  f.realPitchingGames = p.Pitching(kReal).Get(pt::Games);
  f.realBattingTotalsAtBats = p.RealBattingTotals().Get(bl::AtBats);
  f.realOuts = p.Pitching(kReal).Get(pt::OutsPitched);
  f.replayOuts = p.Pitching(kReplay).Get(pt::OutsPitched);
  f.realFaced = p.Pitching(kReal).Get(pt::BattersFaced);
  f.replayFaced = p.Pitching(kReplay).Get(pt::BattersFaced);
  const records::TeamRecord* club = Club(s.team);
  const int wonLost = club ? club->Get(tm::Wins) + club->Get(tm::Losses) : 0;
  // Only league clubs have games played for this purpose; for others the part played is 0 and no
  // pace is projected.
  f.played = s.team >= 1 && s.team <= tm::kLeagueTeams ? wonLost : 0;
  // The season length is the club's decisions so far plus its schedule entries with status U or N.
  // A 60-40 club with 62 such entries has a season of 162.
  int season = wonLost;
  const auto& schedule = L.schedule;
  for (int g = 1; g <= schedule.GamesInTable(); ++g) {
    const auto& game = schedule.ScheduleTable[static_cast<std::size_t>(g)];
    const std::string status = game.Get(records::schedule_game::Status);
    if ((status == "U" || status == "N") &&
        (game.Get(records::schedule_game::VisitorTeam) == s.team || game.Get(records::schedule_game::HomeTeam) == s.team))
      ++season;
  }
  f.season = season == 0 ? 1 : season;
  if (rules.Get(lr::SeasonGames) != 0) {
    // The factor is the club's season against that of the player's era: 81 games against 162 gives
    // 0.5. An unknown era length gives 1.
    const int real = league::EraSeasonGames(p.Get(pl::Year), p.Get(pl::League));
    const double q = real > 0 ? static_cast<double>(f.season) / real : 0;
    f.factor = q == 0 ? 1.0 : q;
  }
  if (s.team >= 0 && s.team <= tm::kLeagueTeams) f.teamSeasonFactor = L.teams.TeamSeasonFactor[static_cast<std::size_t>(s.team)];
  // BuildUsagePace divides by this factor, so zero or less is replaced by 1.
  if (f.teamSeasonFactor <= 0) f.teamSeasonFactor = 1.0;
  return f;
}

// The record pointer must be set; the extra record may be null, and the texts drawn from it are
// then left out. The order matters in places, since later steps overwrite the highlight, original
// team and catcher lines.
CardHeader BuildHeader(const CardSource& s) {
  const auto& p = *s.record;
  const auto& L = league::League();
  const auto& rules = L.rules.LeagueRules;
  CardHeader h;
  const std::string first = platform::Trim(p.Get(pl::FirstName)), last = platform::Trim(p.Get(pl::LastName));
  // The title and the name line drop the names' trailing blanks only; the
  // line as a whole is trimmed below.
  const std::string stored = platform::RTrim(p.Get(pl::FirstName)) + " " + platform::RTrim(p.Get(pl::LastName));
  h.caption = stored + " Statistics and Ratings";
  h.name = stored;
  const records::TeamRecord* club = Club(s.team);
  if (s.team >= 1 && s.team <= tm::kLeagueTeams && club) h.name += " - " + platform::Trim(club->Get(tm::Nickname));
  const int uniform = p.Get(pl::UniformNumber);
  // 0 and 101 are not shown as numbers; the next line brings the zero back for a known wearer.
  if (uniform != 0 && uniform != 101) h.name = std::to_string(uniform) + " " + h.name;
  if (uniform == 0 && WoreNumberZero(first + " " + last)) h.name = "0 " + h.name;
  h.name = platform::Trim(h.name);
  if (s.team == 99) {
    h.backColour = 0;
    h.foreColour = 0xFFFFFF;
  } else if (club) {
    h.backColour = static_cast<std::uint32_t>(club->Get(tm::BackgroundColor));
    h.foreColour = league::ReadableTextColour(static_cast<std::uint32_t>(club->Get(tm::ForegroundColor)), h.backColour);
  }
  // The third colour of its manager record; one outside the colours reads as none.
  if (s.team >= 1 && s.team <= tm::kLeagueTeams && static_cast<std::size_t>(s.team) < L.teams.ManagerTable.size()) {
    const std::int32_t third = L.teams.ManagerTable[static_cast<std::size_t>(s.team)].Get(records::manager::ThirdColor);
    h.thirdColour = third < 0 || third > kLastThirdColour ? 0 : static_cast<std::uint32_t>(third);
  }
  h.throws = " Throws: " + p.Get(pl::Throws) + " ";
  h.bats = " Bats: " + p.Get(pl::Bats) + " ";
  const int year = p.Get(pl::Year);
  if (year != 0) h.realHome = "Real Home: " + std::to_string(year) + " " + ParkName(p.Get(pl::HomePark));
  const int own = p.Get(pl::TeamNumber);
  if (own >= 1 && own <= tm::kLeagueTeams) {
    if (const auto* home = Club(own)) h.currentHome = "(Current: " + platform::Trim(ParkName(home->Get(tm::ParkNumber))) + " )";
  }
  if (s.extra) h.notes = platform::Trim(s.extra->Get(px::Notes));

  // Original team: shown as the first showing would mark it, without the mark.
  std::string original = platform::Trim(p.Get(pl::OriginalTeam));
  // An unmarked record yields either nothing or the shown club's own abbreviation, and the test
  // below drops both. So the line stays empty until a mark is set, except in the draft view.
  if (p.Get(pl::OriginalTeamMark) != 99) original = own == s.team && club ? platform::Trim(club->Get(tm::Abbreviation)) : "";
  if (club && s.team >= 1 && s.team <= tm::kLeagueTeams &&
      platform::UCase(original) != platform::UCase(platform::Trim(club->Get(tm::Abbreviation))) && !original.empty())
    h.originalTeam = "(" + original + ")";
  // The draft shows where a free agent came from, whatever club the card names.
  if (s.draftView && !platform::Trim(p.Get(pl::OriginalTeam)).empty())
    h.originalTeam = "(" + platform::Trim(p.Get(pl::OriginalTeam)) + ")";
  if (p.Get(pl::DraftRound) != 0) h.draft = "Drafted: Round " + std::to_string(p.Get(pl::DraftRound));
  const std::string from = p.Get(pl::AcquiredFromTeam);
  const bool statsWithFrom = HasReplayGames(p) && p.Get(pl::StatsIncludePreviousTeam) == 1 && !platform::Trim(from).empty();
  // The header's first part writes the club code as stored; its body writes
  // the line again with the code trimmed, and that is what stays.
  if (statsWithFrom) h.acquiredFrom = "Stats include games with " + from + ".";
  if (statsWithFrom) h.acquiredFrom = "Stats include games with " + platform::Trim(from) + ".";
  // Slot and place are checked against the nickname table before it is read, and a player outside
  // the league's clubs gets no nickname.
  if (own >= 1 && own <= tm::kLeagueTeams && s.slot < league::kPlayerSlots && s.player < league::kStatusPlaces) {
    const std::string& nick = league::TeamLoader().PlayerNicknames[static_cast<std::size_t>(s.slot)][static_cast<std::size_t>(s.player)];
    if (nick.size() >= 2) h.nickname = platform::Trim(nick);
  }
  const int fromMonth = p.Get(pl::AvailableFromMonth), toMonth = p.Get(pl::AvailableToMonth);
  // January through December means no restriction and is not shown; only the months are tested for
  // that, not the days.
  if (!(fromMonth == 1 && toMonth == 12) && rules.Get(lr::UseTransactionDates) != 0)
    h.availability = "Available: " + MonthName(fromMonth) + " " + std::to_string(p.Get(pl::AvailableFromDay)) + " thru " +
                     MonthName(toMonth) + " " + std::to_string(p.Get(pl::AvailableToDay));
  h.internetCaption = last + " on the Web";
  const RatingsLabels labels = RatingsHeader(s);
  h.heightWeight = labels.heightWeight;
  h.rating = labels.rating;
  h.position = labels.position;
  h.positionPlacedBy = labels.positionPlacedBy;
  h.contract = labels.contract;

  // A pitcher is counted by his real pitching games; a later position must exceed them.
  int most = p.Pitching(kReal).Get(pt::Games);
  if (most > 0) h.primaryPosition = 1;
  // A position must have more games than the best so far, so ties go to the lower number: 40 games
  // at both 2 and 3 give 2.
  for (int pos = 2; pos <= 9; ++pos)
    if (const int games = p.Fielding(pos, 1).Get(records::fielding_line::Games); games > most) {
      most = games;
      h.primaryPosition = pos;
    }
  // The photograph, when its file is there.
  const std::string photo = platform::Trim(p.Get(pl::PhotoFile));
  if (!photo.empty()) {
    std::string folder = L.folders.PlayerPhotoFolder;
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    // With an error code the file test does not throw; a folder that cannot be read counts as no
    // photograph.
    std::error_code ec;
    const auto path = platform::HostPath(folder + photo);
    if (!folder.empty() && std::filesystem::is_regular_file(path, ec)) h.photoFile = path.string();
  }

  // Highlight, no-hitter, money, injury, days, catcher.
  h.highlight = HighlightText(HighlightFiguresOf(s));
  if (s.extra) {
    h.noHitter = NoHitterText(s.extra->Get(px::NoHitters), s.extra->Get(px::PerfectGames));
    // A no-hitter takes the place of whatever highlight was chosen above.
    if (!h.noHitter.empty()) h.highlight = h.noHitter;
  }
  // A place outside the table counts as 0, which MoneyLine shows as no value at all.
  const std::int64_t value = s.slot < league::kTeamSlots && s.player < 102
                                 ? L.teams.RosterSalaryValues[static_cast<std::size_t>(s.slot)][static_cast<std::size_t>(s.player)]
                                 : 0;
  h.money = MoneyLine(s.hideRealStats, rules.Get(lr::SalaryValue), value, s.extra ? s.extra->Get(px::Salary) : 0);
  InjuryFigures inj;
  inj.untilMonth = p.Get(pl::InjuredUntilMonth);
  inj.untilDay = p.Get(pl::InjuredUntilDay);
  inj.currentMonth = s.currentMonth;
  inj.currentDay = s.currentDay;
  if (s.extra) {
    inj.suspended = s.extra->Get(px::InjuryFlag) == 1;
    const int kind = s.extra->Get(px::InjuryStatus);
    const auto& names = L.names.InjuryNames;
    // An unknown or zero kind leaves the name unset, and InjuryLine then omits the brackets.
    if (kind > 0 && kind < static_cast<int>(names.size())) inj.kind = platform::Trim(names[static_cast<std::size_t>(kind)]);
  }
  // The game keeps its own mark of a player who stays in hurt; the record's byte is another count.
  inj.playingHurtInGame = s.gameInProgress && PlayingHurtInGame(s.slot, s.player);
  h.injury = InjuryLine(inj);
  const int days = p.Get(pl::ConsecutiveDaysPlayed);
  if (days >= 1) h.consecutiveDays = std::to_string(days) + " consecutive day(s) played";
  // The days played stand in the catcher's line until a workload text replaces them below.
  h.catcher = h.consecutiveDays;
  // Without a season year there is no era to measure against, so the catcher's limit and the usage
  // panel are left out. Whatever a card without a year must show has to be set before this return.
  if (year == 0) return h;
  const auto limit = CatcherWorkload(p.Get(pl::Durability), league::EraSeasonGames(year, p.Get(pl::League) == 0 ? 1 : p.Get(pl::League)),
                                     p.Get(pl::ConsecutiveGamesCaught), p.Fielding(2, kReal).Get(fl::Games) != 0,
                                     rules.Get(lr::CatcherFatigue) != 0);
  h.catcherNeedsRest = limit.needsRest;
  if (!limit.text.empty()) h.catcher = limit.text;

  h.pace = BuildUsagePace(PaceFiguresOf(s));
  if (days != 0) {
    h.usageConsecutive = std::to_string(days) + " consecutive day(s) played";
    // The day count turns red when the record carries the rest-day mark.
    h.usageConsecutiveRed = p.Get(pl::InjuredUntilMonth) >= kRestDayMark;
  }
  return h;
}

// An empty text means there is nothing to ask. Months up to 12 are real injury dates and are not
// offered for clearing.
std::string RestDayQuestion(const records::PlayerRecord& p) {
  if (p.Get(pl::InjuredUntilMonth) < kNeedsRestMonth) return "";
  return platform::Trim(p.Get(pl::LastName)) + " needs a day of rest. Clear this setting?";
}

// Month 0 comes before any calendar month, so InjuryLine then reads the player as healthy. The
// stored day is left, as it has no meaning without a month.
void ClearRestDay(records::PlayerRecord& p) { p.Set(pl::InjuredUntilMonth, std::uint8_t{0}); }

// Works byte by byte, so the text must already be in the encoding the address needs. A blank
// becomes "+", and "&" becomes "%26".
std::string UrlEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a negative char would be invalid for isalnum and would index
  // outside the hex digits. The UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The host is given without a closing slash, since the path begins with one. A record year of 1975
// gives a query starting "Baseball+1975+", followed by the first and last names.
std::string WebSearchAddress(const std::string& host, const records::PlayerRecord& p) {
  const std::string query = "Baseball " + std::to_string(p.Get(pl::Year)) + " " + platform::Trim(p.Get(pl::FirstName)) +
                            " " + platform::Trim(p.Get(pl::LastName));
  // The record's names are code-page text; the address carries UTF-8.
  return host + "/search?q=" + UrlEncoded(platform::Cp1252ToUtf8(query));
}

}  // namespace halvar::rosters::card
