// One pass of the roster grid over a loaded club: which players become rows,
// their status texts and the cells of each mode. Outside a game it copies the
// pitches of the four recent dates into the club's player records and works
// out the day's status; a club in a playoff series raises the playoff mark; a
// salary past the cap is lowered in the loaded record.
#include <cmath>

#include "engine/core/game_state.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/roster_review.h"
#include "league/files/rules.h"
#include "formulas/inputs.h"
#include "formulas/random.h"
#include "formulas/state.h"
#include "formulas/stat_lines.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "league/loader/daily_status.h"
#include "league/loader/load_pitch_counts.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_record.h"
#include "records/game_score_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/roster_displays.h"
#include "formulas/random.h"

namespace halvar::rosters {

namespace lr = records::league_rules;
namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

namespace {

constexpr int kPinchRunnerSteals = 10;  // more real steals and no at bats: a pinch runner
constexpr int kDesignatedHitter = 10;
constexpr int kPinchRunner = 12;
constexpr int kTenInningsOuts = 30;     // a pitcher with ten real innings is listed as one
constexpr double kHurtFactor = 0.75;    // a hurt fielder's range
// Penalty steps count from 0 and are used as step + 1, so step 0 stands for 5 percent of real use
// and step 19 for all of it.
constexpr double kPenaltyStepShare = 0.05;

std::string Whole(int n) { return std::to_string(n); }

// Real games fielded, indexed by position number 1 to 9; entry 0 stays 0, so the array can be read
// with the same numbers PositionName takes.
std::array<int, 10> RealGames(const PlayerRecord& p) {
  std::array<int, 10> g{};
  for (int pos = 1; pos <= 9; ++pos) g[static_cast<std::size_t>(pos)] = p.Fielding(pos, 1).Get(fl::Games);
  return g;
}

// A number outside 0 to 12 gets the name in entry 0 instead of reading past the table.
const std::string& PositionName(int pos) {
  return league::League().names.PositionNames[static_cast<std::size_t>(pos >= 0 && pos <= 12 ? pos : 0)];
}

// Only a player whose position came out as 10 can be turned into a pinch runner. With no real at
// bats, 11 steals qualify and 10 do not.
bool PinchRunner(const PlayerRecord& p, int pos) {
  return pos == kDesignatedHitter && p.BattingExtra(1).Get(bx::StolenBases) > kPinchRunnerSteals &&
         p.RealBattingTotals().Get(bl::AtBats) == 0;
}

// Takes any line with these five fields, so regular-season and playoff lines are counted by one
// formula. One call covers one line; callers add the lines of both hands themselves.
template <class Line>
int PlateAppearances(const Line& l) {
  return l.Get(bl::AtBats) + l.Get(bl::Walks) + l.Get(bl::HitByPitch) + l.Get(bl::SacrificeHits) +
         l.Get(bl::SacrificeFlies);
}

// Everything a pass settles before the first row.
struct Pass {
  // Both members refer to objects of the BuildRosterGrid call, so a Pass must not outlive it.
  // Because `out` is a reference, cell functions can still raise a legend through a const Pass.
  const RosterView& view;
  RosterGridResult& out;
  const records::LeagueRulesRecord& rules = league::League().rules.LeagueRules;
  bool hideReal = false;
  bool gameInProgress = false;
  bool playoffMode = false;
  // A step of -1 means that no penalty applies: UsageWarning then gives no warning, and the usage
  // page shows a dash instead of the use that is left.
  int batStep = -1, pitchStep = -1;            // the current half's first penalty steps
  int batStart = -1, pitchStart = -1;          // the regular season's
  // Worked out only for the usage page; on the other pages they stay 0. There, a value of 0 also
  // keeps the pace warning off.
  int batLabelStep = 0, pitchLabelStep = 0;    // the steps the usage panel names
  double usageScale = 1.0;  // the club's usage scale (1 to 1.5), from the team table

  formulas::StatSelection Select(int place, int set) const { return {view.slot, place, set}; }
  // Points into the loaded club's tables without copying, so the figures are those of the moment
  // of the call. The slot is not checked here; BuildRosterGrid has already refused anything but 1
  // and 2.
  formulas::StatLinePlayer Who(int place) const {
    auto& t = league::TeamLoader();
    formulas::StatLinePlayer who;
    who.Player = &t.GamePlayers[static_cast<std::size_t>(view.slot)][static_cast<std::size_t>(place)];
    who.Playoff = &t.GamePlayoffStats[static_cast<std::size_t>(view.slot)][static_cast<std::size_t>(place)];
    who.Extra = &t.GamePlayers2[static_cast<std::size_t>(view.slot)][static_cast<std::size_t>(place)];
    return who;
  }
  formulas::StatLineFlags Flags() const {
    formulas::StatLineFlags f;
    f.GameInProgress = gameInProgress;
    f.RosterGridActive = true;
    return f;
  }
  // The finished texts are left in the shared formulas::Formulas() state, not returned. Cells must
  // read them before the next call of this or PitchingLine formats another set or player.
  void BattingLine(int place, int set) const {
    auto s = Select(place, set);
    formulas::FormatBattingLine(s, Who(place), Flags());
  }
  void PitchingLine(int place, int set) const {
    auto s = Select(place, set);
    formulas::FormatPitchingLine(s, Who(place), Flags());
  }
};

// --- status column ---------------------------------------------------------------

bool InGameLineup(int slot, int place) {
  const auto& g = engine::TheGame();
  if (slot < 1 || slot > 2) return false;
  // Fielders and batting order are both searched, so a pitcher who does not bat is found, and so
  // is a hitter who does not field.
  for (int k = 1; k <= 10; ++k)
    if (g.FieldersByPosition[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] == place ||
        g.BattingOrder[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] == place)
      return true;
  return false;
}

// The test is a plain function pointer, so the lambdas passed in cannot capture and receive slot
// and place as arguments. A slot or a place beyond the game's own arrays answers false before
// anything is read.
bool InGame(int slot, int place, bool (*test)(const engine::GameState&, std::size_t, std::size_t)) {
  if (slot < 1 || slot > 2 || place > engine::kLineupPlayers) return false;
  return test(engine::TheGame(), static_cast<std::size_t>(slot), static_cast<std::size_t>(place));
}

// The usage warning of the batter and pitcher modes: replay use above the penalty limit.
bool UsageWarning(const Pass& pass, const PlayerRecord& p, int place, bool batting) {
  const int step = batting ? pass.batStep : pass.pitchStep;
  if (step == -1) return false;
  const auto& playoff =
      league::TeamLoader().GamePlayoffStats[static_cast<std::size_t>(pass.view.slot)][static_cast<std::size_t>(place)];
  // Set 1 is real use and set 2 replay use. The league's rules choose the unit: at bats or plate
  // appearances for batters, whole innings or batters faced for pitchers.
  auto use = [&](int set) {
    if (batting)
      return pass.rules.Get(lr::AbPa) == 1 ? PlateAppearances(p.Batting(set)) + PlateAppearances(p.Batting(set + 3))
                                           : p.BattingBothHands(set, bl::AtBats);
    return pass.rules.Get(lr::IpBf) == 1 ? p.Pitching(set).Get(pt::BattersFaced)
                                         : p.Pitching(set).Get(pt::OutsPitched) / 3;
  };
  const int u1 = use(1);
  const int r2 = use(2);
  int u2 = r2;
  // In the playoffs the use being judged comes from the playoff lines, while r2 keeps the regular
  // season's replay use for the carry-over below.
  if (pass.playoffMode) {
    if (batting)
      u2 = pass.rules.Get(lr::AbPa) == 1
               ? PlateAppearances(playoff.Batting(1)) + PlateAppearances(playoff.Batting(2))
               : playoff.Batting(1).Get(bl::AtBats) + playoff.Batting(2).Get(bl::AtBats);
    else
      u2 = pass.rules.Get(lr::IpBf) == 1 ? playoff.Pitching().Get(pt::BattersFaced)
                                         : playoff.Pitching().Get(pt::OutsPitched) / 3;
  }
  const int start = batting ? pass.batStart : pass.pitchStart;
  int carry = 0;
  if (pass.rules.Get(lr::UsageCarryOver) == 1 && pass.playoffMode && start > -1)
    carry = static_cast<int>(std::floor(r2 - u1 * kPenaltyStepShare * (start + 1)));
  const double scale = batting ? pass.usageScale : 1.0;  // the pitching limit has no club scale
  // With step 19, 400 real at bats, a club scale of 1.25 and no carry, the limit is floor(20 *
  // 0.05 * 400 * 1.25) = 500. Use equal to the limit is still allowed, so the 501st at bat is the
  // first to warn.
  const int limit = static_cast<int>(std::floor((step + 1) * kPenaltyStepShare * u1 * scale)) + carry;
  if (u2 <= limit) return false;
  // A player with more real-life use than the league's exemption is never penalised.
  const int exemption = pass.rules.Get(batting ? lr::UsageExceptionAb : lr::UsageExceptionIp);
  return !(exemption > 0 && u1 > exemption);
}

// --- mode cells ------------------------------------------------------------------

void BattersCells(const Pass& pass, const PlayerRecord& p, int place, int set, std::vector<std::string>& row) {
  const int pos = PrimaryPosition(PositionRule::Batters, RealGames(p), p.Get(pl::Year), p.Pitching(1).Get(pt::Games));
  row[3] = PinchRunner(p, pos) ? PositionName(kPinchRunner) : PositionName(pos);
  pass.BattingLine(place, set);
  const auto& f = formulas::Formulas();
  row[4] = p.Get(pl::Bats);
  // Entry 2 of these texts is the figure against both hands; entries 0 and 1 are the separate ones
  // that BatLRCells shows.
  row[5] = platform::Format(platform::Val(f.AverageTexts[2]), "#.000");
  int pa = PlateAppearances(p.Batting(set)) + PlateAppearances(p.Batting(set + 3));
  // Interference is kept once per player and not in the split lines, so it is added for the replay
  // set alone. PlateAppearances leaves it out, and so do the usage limits.
  if (set == 2) pa += p.Get(pl::ReachedOnInterference);
  row[6] = Whole(pa);
  row[7] = Whole(p.BattingBothHands(set, bl::AtBats));
  row[8] = Whole(p.BattingBothHands(set, bl::HomeRuns));
  row[9] = Whole(p.BattingBothHands(set, bl::RunsBattedIn));
  row[10] = Whole(p.BattingExtra(set).Get(bx::StolenBases));
  row[11] = platform::Format(platform::Val(f.OnBaseTexts[2]), "#.000");
  row[12] = platform::Format(platform::Val(f.SluggingTexts[2]), "###.000");
  // Summed from the same two texts that fill columns 11 and 12, not worked out again from the
  // counts.
  row[13] = platform::Format(platform::Val(f.SluggingTexts[2]) + platform::Val(f.OnBaseTexts[2]), "#.000");
  row[14] = platform::Format(platform::Val(f.RunsCreatedTexts[2]), "##0.0");
  if (!pass.hideReal) {
    row[15] = Whole(p.Get(pl::BaseRunningRating));
    row[16] = Whole(p.Get(pl::BuntSacRating) - 100);  // stored as 100 plus the rating
  }
  // The hurt mark is kept as text, so an empty entry is ruled out before Val reads the number.
  const bool hurt = InGame(pass.view.slot, place, [](const engine::GameState& g, std::size_t s, std::size_t k) {
    return !g.PlayingHurt[s][k].empty() && platform::Val(g.PlayingHurt[s][k]) == 1;
  });
  const double factor = hurt ? kHurtFactor : 1.0;
  const auto games = RealGames(p);
  // Fresh ratings are worked out only when the rule is on and the player has at least one real
  // game in positions 7 to 9. Otherwise the recorded ratings are used for every position.
  const bool outfieldRule = pass.rules.Get(lr::OutfieldersOutOfPosition) == 1 && games[7] + games[8] + games[9] >= 1;
  const auto fresh = outfieldRule ? league::FreshPositionRatings(p) : league::PositionRatingResult{};
  for (int pos2 = 2; pos2 <= 9; ++pos2) {
    int raw = p.Get(pl::RangeRating, static_cast<std::size_t>(pos2));
    if (pos2 >= 7 && outfieldRule) raw = fresh.range[static_cast<std::size_t>(pos2)];
    // The cast drops the fraction after the hurt factor: a 7 becomes 5.25 and shows 5, a 13
    // becomes 9.75 and shows 9, and a 1 falls to 0 and leaves the cell blank. Anything above 9
    // shows as 10.
    const int value = static_cast<int>(raw * factor);
    std::string text = value <= 0 ? "" : value <= 9 ? Whole(value) : "10";
    // With real figures hidden, the mark tells only that the player has a rating at this position,
    // not how good it is.
    if (pass.hideReal && value > 0) text = " X";
    row[static_cast<std::size_t>(15 + pos2)] = text;
  }
}

void PitchersCells(const Pass& pass, const PlayerRecord& p, int place, int set, std::vector<std::string>& row) {
  pass.PitchingLine(place, set);
  const auto& f = formulas::Formulas();
  const auto line = p.Pitching(set);
  const int outs = line.Get(pt::OutsPitched);
  const double ip = outs / 3.0;
  // A pitcher without an out gets 0 instead of a division by zero. 45 hits in 150 outs, which is
  // 50 innings, give 45 * 9 / 50 = 8.1.
  auto perNine = [&](int n) { return outs > 0 ? n * 9 / ip : 0.0; };
  const int hits = p.PitchingAllowedBothHands(set, bl::Hits);
  const int walks = p.PitchingAllowedBothHands(set, bl::Walks);
  const int atBats = p.PitchingAllowedBothHands(set, bl::AtBats);
  row[3] = p.Get(pl::Throws);
  row[4] = platform::Format(platform::Val(f.NumberText2), "##0.00");
  row[5] = Whole(line.Get(pt::Wins));
  row[6] = Whole(line.Get(pt::Losses));
  row[7] = Whole(line.Get(pt::Saves));
  row[8] = Whole(line.Get(pt::Games));
  row[9] = Whole(line.Get(pt::GamesStarted));
  row[10] = platform::Trim(f.NumberText);
  row[11] = platform::Format(perNine(hits), "#0.0");
  row[12] = platform::Format(perNine(walks), "#0.0");
  row[13] = platform::Format(perNine(p.PitchingAllowedBothHands(set, bl::Strikeouts)), "#0.0");
  row[14] = platform::Format(outs >= 1 ? (walks + hits) / ip : 0.0, "#####.000");
  row[15] = platform::Format(atBats >= 1 ? static_cast<double>(hits) / atBats : 0.0, "#.000");
  const auto& daily = league::DailyStatus();
  const auto slot = static_cast<std::size_t>(pass.view.slot);
  const int epc = daily.PermanentEPC[slot][static_cast<std::size_t>(place)];
  // A league that hides pitch counts still shows a count of 0 or less.
  if (!(epc > 0 && pass.rules.Get(lr::DisplayPitchCounts) != 1)) {
    row[16] = Whole(epc);
    // The mark belongs to a count that is shown. Where the league hides the count, neither the
    // mark nor its legend appears.
    if (daily.ShortRest[slot][static_cast<std::size_t>(place)] == 1) {
      row[16] += "-s";
      pass.out.shortRestLegend = true;
    }
  }
  // These counts were put in the result by BuildRosterGrid before the rows were walked. They fill
  // columns 17 to 20, and a date without pitches stays blank instead of showing 0.
  const auto& recent = pass.out.recentPitches[static_cast<std::size_t>(place)];
  for (int k = 1; k <= 4; ++k)
    if (recent[static_cast<std::size_t>(k)] != 0) row[static_cast<std::size_t>(16 + k)] = Whole(recent[static_cast<std::size_t>(k)]);
}

void BatLRCells(const Pass& pass, const PlayerRecord& p, int place, int set, std::vector<std::string>& row) {
  const int pos = PrimaryPosition(PositionRule::BatLR, RealGames(p), p.Get(pl::Year), p.Pitching(1).Get(pt::Games));
  row[3] = PinchRunner(p, pos) ? PositionName(kPinchRunner) : PositionName(pos);
  pass.BattingLine(place, set);
  const auto& f = formulas::Formulas();
  row[4] = p.Get(pl::Bats);
  for (std::size_t e = 0; e < 2; ++e) {
    // Each hand takes five columns: entry 0 fills 5 to 9 and entry 1 fills 10 to 14, which leaves
    // 15 for the positions.
    const std::size_t c = 5 + e * 5;
    row[c] = platform::Format(platform::Val(f.AverageTexts[e]), "#.000");
    row[c + 1] = platform::Format(platform::Val(f.OnBaseTexts[e]), "#.000");
    row[c + 2] = platform::Format(platform::Val(f.SluggingTexts[e]), "#.000");
    row[c + 3] = platform::Format(platform::Val(f.OnBaseTexts[e]) + platform::Val(f.SluggingTexts[e]), "#.000");
    row[c + 4] = platform::Format(platform::Val(f.RunsCreatedTexts[e]), "##0.0");
  }
  row[15] = " " + platform::Trim(PositionsText(p, pass.hideReal));
}

void PitchLRCells(const Pass& pass, const PlayerRecord& p, int place, int set, std::vector<std::string>& row) {
  pass.PitchingLine(place, set);
  const auto& f = formulas::Formulas();
  row[3] = p.Get(pl::Throws);
  for (std::size_t e = 0; e < 2; ++e) {
    // Three columns a hand: entry 0 fills 4 to 6, entry 1 fills 7 to 9.
    const std::size_t c = 4 + e * 3;
    row[c] = platform::Format(platform::Val(f.OpponentAverageTexts[e]), "#.000");
    row[c + 1] = platform::Format(platform::Val(f.OpponentOnBaseTexts[e]), "#.000");
    row[c + 2] = platform::Format(platform::Val(f.OpponentSluggingTexts[e]), "##.000");
  }
}

void BattingRealRepCells(const Pass& pass, const PlayerRecord& p, int place, std::vector<std::string>& row) {
  // The position with the most real games wins, and on a tie the lower number, since only a
  // greater count replaces it. Position 1 is not looked at, so a player who only pitched keeps the
  // designated hitter's name.
  int pos = kDesignatedHitter;
  int most = 0;
  for (int k = 2; k <= 9; ++k)
    if (p.Fielding(k, 1).Get(fl::Games) > most) {
      pos = k;
      most = p.Fielding(k, 1).Get(fl::Games);
    }
  row[3] = PositionName(pos);
  row[4] = p.Get(pl::Bats);
  const auto& f = formulas::Formulas();
  // Real and replay figures stand side by side, so one set fills every second column: real use
  // starts at 5 and takes the odd columns up to 21, replay use starts at 6 and takes the even ones
  // up to 22.
  auto fill = [&](int set, std::size_t c) {
    pass.BattingLine(place, set);
    row[c] = Whole(p.BattingExtra(set).Get(bx::Games));
    row[c + 2] = Whole(p.BattingBothHands(set, bl::AtBats));
    row[c + 4] = Whole(p.BattingBothHands(set, bl::Doubles));
    row[c + 6] = Whole(p.BattingBothHands(set, bl::Triples));
    row[c + 8] = Whole(p.BattingBothHands(set, bl::HomeRuns));
    row[c + 10] = Whole(p.BattingBothHands(set, bl::RunsBattedIn));
    row[c + 12] = Whole(p.BattingExtra(set).Get(bx::StolenBases));
    row[c + 14] = platform::Format(platform::Val(f.SluggingTexts[2]) + platform::Val(f.OnBaseTexts[2]), "#.000");
    row[c + 16] = platform::Format(platform::Val(f.AverageTexts[2]), "#.000");
  };
  // A set without use leaves its cells blank, so it can be told apart from a line of real zeros.
  if (p.BattingBothHands(2, bl::AtBats) + p.BattingBothHands(2, bl::Walks) > 0) fill(2, 6);
  if (PlateAppearances(p.Batting(1)) + PlateAppearances(p.Batting(4)) > 0) fill(1, 5);
}

void PitchRealRepCells(const Pass& pass, const PlayerRecord& p, int place, std::vector<std::string>& row) {
  row[3] = p.Get(pl::Throws);
  const bool real = p.Pitching(1).Get(pt::Games) != 0;
  const bool replay = p.Pitching(2).Get(pt::Games) != 0;
  if (real) row[4] = Whole(p.Pitching(1).Get(pt::Games));
  if (replay) row[5] = Whole(p.Pitching(2).Get(pt::Games));
  const auto& f = formulas::Formulas();
  // Together with `counts` this fills pairs of real and replay columns: texts go to 6 and 7, 18
  // and 19, 20 and 21, and counts to 8 through 17. As in the batting page, each set's texts must
  // be read before the next set is formatted.
  auto texts = [&](int set, std::size_t c) {
    pass.PitchingLine(place, set);
    row[c] = platform::Trim(f.NumberText);
    row[c + 12] = platform::Trim(f.OpponentAverageTexts[2]);
    row[c + 14] = platform::Format(platform::Val(f.NumberText2), "##0.00");
  };
  auto counts = [&](int set, std::size_t c) {
    row[c] = Whole(p.PitchingAllowedBothHands(set, bl::Walks));
    row[c + 2] = Whole(p.PitchingAllowedBothHands(set, bl::Strikeouts));
    row[c + 4] = Whole(p.Pitching(set).Get(pt::Wins));
    row[c + 6] = Whole(p.Pitching(set).Get(pt::Losses));
    row[c + 8] = Whole(p.Pitching(set).Get(pt::Saves));
  };
  if (real) texts(1, 6);
  texts(2, 7);  // also for no replay games: the texts of an empty line
  if (real) counts(1, 8);
  if (replay) counts(2, 9);
}

// A month outside 0 to 12 gives no name, only the day, so an odd value in the record cannot read
// past the month table. Injury dates use the same text as the availability dates.
std::string AvailabilityText(int month, int day) {
  const auto& months = league::League().names.MonthNames;
  return (month >= 0 && month <= 12 ? months[static_cast<std::size_t>(month)] : std::string()) + platform::Str(day);
}

// The days played in a row, as the game's end counts them; empty when none.
std::string ConsecutiveDays(const PlayerRecord& p) {
  const int days = p.Get(pl::ConsecutiveDaysPlayed);
  return days > 0 ? Whole(days) : std::string();
}

void StatusCells(const Pass& pass, PlayerRecord& p, int place, std::vector<std::string>& row) {
  const int pos = PrimaryPosition(PositionRule::Status, RealGames(p), p.Get(pl::Year), 0);
  row[3] = PinchRunner(p, pos) ? PositionName(kPinchRunner) : PositionName(pos);
  if (p.Get(pl::Age) != 0) row[4] = Whole(p.Get(pl::Age));
  row[5] = p.Get(pl::Bats);
  row[6] = p.Get(pl::Throws);
  row[7] = AvailabilityText(p.Get(pl::AvailableFromMonth), p.Get(pl::AvailableFromDay));
  row[8] = AvailabilityText(p.Get(pl::AvailableToMonth), p.Get(pl::AvailableToDay));
  const int im = p.Get(pl::InjuredUntilMonth);
  const int id = p.Get(pl::InjuredUntilDay);
  auto& extra =
      league::TeamLoader().GamePlayers2[static_cast<std::size_t>(pass.view.slot)][static_cast<std::size_t>(place)];
  // Only a calendar month with a day from 1 to 98 is written as a date. Larger months are rest
  // codes, handled below.
  std::string inj = im >= 1 && im <= 12 && id >= 1 && id <= 98 ? AvailabilityText(im, id) : "";
  // The injury's name follows its date.
  const auto& injuries = league::League().names.InjuryNames;
  const int kind = extra.Get(records::player_extra::InjuryStatus);
  // The kind is checked against the table's size and 0 counts as no name, so a date can stand
  // without one.
  if (!inj.empty() && kind > 0 && static_cast<std::size_t>(kind) < injuries.size())
    inj += "(" + league::InjuryKindName(kind) + ")";
  if (inj.size() < 3) inj = "No";
  // The injury column calls a rest overdue from 103 on (the status column from 102).
  constexpr int kRestDue = 99, kRestOverdue = 103;
  // A rest code cannot also be a date, so what it replaces here is the plain "No". A value of 102
  // still reads "Rest?".
  if (im >= kRestDue) inj = im >= kRestOverdue ? "Rest!" : "Rest?";
  row[9] = inj;
  row[10] = Whole(p.Get(pl::Demotions));
  row[11] = ConsecutiveDays(p);
  const int contract = p.Get(pl::ContractYear);
  if (contract > 0) row[12] = Whole(contract);
  // A salary past the cap is lowered in the loaded record, saved with the slot.
  constexpr std::int64_t kSalaryCap = 999'999'999;
  // This runs before the return for hidden figures, so showing the page lowers such a salary even
  // when the salary columns stay blank.
  if (extra.Get(records::player_extra::Salary) > kSalaryCap)
    extra.Set(records::player_extra::Salary, static_cast<std::int32_t>(kSalaryCap));
  if (pass.hideReal) return;
  constexpr std::int64_t kSalaryUnit = 10'000;
  const auto& values = league::League().teams.RosterSalaryValues[static_cast<std::size_t>(pass.view.slot)];
  const int mode = pass.rules.Get(lr::SalaryValue);
  // Stays -1 when the league uses neither salary mode, and columns 13 and 14 are then left blank;
  // a salary of 0 is still shown.
  std::int64_t salary = -1;
  // The table counts in units of 10,000, so 250 stands for 2,500,000. The 64-bit type keeps a
  // large value from overflowing in the multiplication.
  if (mode == 0) salary = values[static_cast<std::size_t>(place)] * kSalaryUnit;
  if (mode == 1) salary = extra.Get(records::player_extra::Salary);
  if (salary >= 0) {
    row[13] = platform::Format(static_cast<double>(salary), "###,###,###");
    row[14] = std::to_string(salary);
  }
  const int rating = league::League().teams.RosterValueRatings[static_cast<std::size_t>(pass.view.slot)]
                                                              [static_cast<std::size_t>(place)];
  // Ratings are kept in tenths: 87 shows as 8.7.
  row[15] = platform::Format(rating / 10.0, "#0.0");
}

void NotesCells(const PlayerRecord& p, const records::PlayerExtraRecord& extra, std::vector<std::string>& row) {
  row[3] = PositionName(PrimaryPosition(PositionRule::Status, RealGames(p), p.Get(pl::Year), 0));
  row[4] = platform::Trim(extra.Get(records::player_extra::Notes));
}


// The usage block of one kind (batting columns 4 to 9, pitching 11 to 16).
struct UsageBlock {
  // u1 is real use, r2 the regular season's replay use, and u2 the use that is measured. u2 equals
  // r2 until the club has a playoff series; from then on it holds the playoff use.
  int u1 = 0, r2 = 0, u2 = 0;
};

void UsageCells(const Pass& pass, const PlayerRecord& p, int place, std::vector<std::string>& row) {
  const auto games = RealGames(p);
  int g = PrimaryPosition(PositionRule::Status, games, p.Get(pl::Year), 0);
  // A player with no fielding position who pitched in real life is taken as a pitcher. Further
  // down g also decides which kind of overuse may mark his status, so this has to come first.
  if (g >= kDesignatedHitter && p.Pitching(1).Get(pt::Games) != 0) g = 1;
  row[3] = PinchRunner(p, g) ? PositionName(kPinchRunner) : PositionName(g);
  const auto& playoff =
      league::TeamLoader().GamePlayoffStats[static_cast<std::size_t>(pass.view.slot)][static_cast<std::size_t>(place)];
  const RosterGridResult& out = pass.out;
  // The share of the schedule already played, by which use is projected: 81 games of 162 give 0.5.
  // seasonGames is at least 1, so the division holds for a club with no games at all.
  const double portion = out.playoffGamesPossible > 0
                             ? static_cast<double>(out.gamesPlayed) / (out.seasonGames + out.playoffGamesPossible)
                             : static_cast<double>(out.gamesPlayed) / out.seasonGames;
  const double scale = pass.usageScale;
  const bool carryOver = pass.rules.Get(lr::UsageCarryOver) == 1 && pass.playoffMode;
  auto percent = [](double v) { return platform::Format(v, "##0") + "%"; };
  auto block = [&](bool batting, std::size_t c) {
    UsageBlock b;
    const bool other = batting ? pass.rules.Get(lr::AbPa) == 1 : pass.rules.Get(lr::IpBf) == 1;
    auto use = [&](int set) {
      if (batting) return other ? PlateAppearances(p.Batting(set)) + PlateAppearances(p.Batting(set + 3)) : p.BattingBothHands(set, bl::AtBats);
      return other ? p.Pitching(set).Get(pt::BattersFaced) : p.Pitching(set).Get(pt::OutsPitched) / 3;
    };
    b.u1 = use(1);
    b.r2 = use(2);
    b.u2 = b.r2;
    // From the club's first series on, the playoff lines are measured, and the games of its series
    // join the divisor of `portion` above.
    if (out.playoffGamesPossible > 0) {
      if (batting)
        b.u2 = other ? PlateAppearances(playoff.Batting(1)) + PlateAppearances(playoff.Batting(2))
                     : playoff.Batting(1).Get(bl::AtBats) + playoff.Batting(2).Get(bl::AtBats);
      else
        b.u2 = other ? playoff.Pitching().Get(pt::BattersFaced) : playoff.Pitching().Get(pt::OutsPitched) / 3;
    }
    const int start = batting ? pass.batStart : pass.pitchStart;
    int carry = 0;
    if (carryOver && start > -1) carry = static_cast<int>(std::floor(b.r2 - b.u1 * kPenaltyStepShare * (start + 1)));
    // A pitcher with no real innings is measured against one.
    const double divisor = batting ? b.u1 : std::max(b.u1, 1);
    // With neither real nor measured use, the whole block stays blank, the penalty cell included.
    if (b.u1 == 0 && b.u2 == 0) return;
    // For a club in a series with carry-over, the count shown joins both parts of the year: 400
    // regular and 20 playoff at bats show as 420. The percentages still measure b.u2 alone.
    const int shown = carryOver && b.u2 + b.r2 > 0 ? b.u2 + b.r2 : b.u2;
    if (shown > 0) row[c] = Whole(shown);
    if (b.u1 > 0) row[c + 1] = Whole(b.u1);
    const double share = divisor > 0 ? b.u2 / divisor * 100 : 0;
    if (share > 0) row[c + 2] = percent(share);
    const int labelStep = batting ? pass.batLabelStep : pass.pitchLabelStep;
    // More real-life use than the league's exemption: no penalty, no warning.
    const int exemptAbove = pass.rules.Get(batting ? lr::UsageExceptionAb : lr::UsageExceptionIp);
    const bool exempt = exemptAbove > 0 && b.u1 > exemptAbove;
    // Batting needs real use because its divisor is that use itself and could be 0. The pitching
    // divisor is at least 1, so replay use is enough there.
    const bool paceKnown = batting ? portion > 0 && b.u1 > 0 : portion > 0 && b.u2 > 0;
    if (paceKnown) {
      // Projects the use to the full schedule: 200 at bats after half of the games make a pace of
      // 400.
      const int pace = static_cast<int>(std::floor(b.u2 / portion));
      if (pace > 0 || !batting) row[c + 3] = Whole(pace);
      std::string flag;
      // With 400 real at bats, 300 used by mid-season and a scale of 1, the projection is 600 /
      // 400 = 1.5. Label step 20 allows 21 * 0.05 = 1.05, so the flag is set. It is given only
      // before the club has a playoff series.
      if ((b.u2 / portion / divisor) / scale > (labelStep + 1) * kPenaltyStepShare && out.playoffGamesPossible == 0 &&
          labelStep > 0 && !exempt)
        flag = " U!";
      const double q = b.u2 / portion / divisor * 100 / scale;
      if (q > 0) row[c + 4] = percent(q) + flag;
    }
    const int step = batting ? pass.batStep : pass.pitchStep;
    // Without a penalty step there is no limit to count down from. The return also skips the
    // exemption text, so the dash stays for an exempt player.
    if (step == -1) {
      row[c + 5] = "-";
      return;
    }
    // Uses the divisor, not b.u1, so a pitcher without real innings has a limit based on one
    // inning.
    const int limit = static_cast<int>(std::floor((step + 1) * kPenaltyStepShare * scale * divisor));
    if (b.u2 > limit + carry) {
      // The status is filled only when it is still empty, so a text that Walk took from
      // RosterStatusText, such as an injury, is not replaced.
      row[c + 5] = "   Pen!";
      // A batting overuse warns a batter, a pitching one a pitcher.
      if (row[1].empty() && (batting ? g != 1 : g == 1)) row[1] = "Usage!";
    } else {
      // What is left before the penalty: with a limit of 500, 480 used and no carry it shows 20.
      // The floor of 0 keeps a negative number out of the cell.
      row[c + 5] = Whole(std::max(0, limit - b.u2 + carry));
    }
    // The exemption covers the count, not the status warning set above.
    if (exempt) row[c + 5] = "    N/A";
  };
  block(true, 4);
  block(false, 11);
  row[17] = ConsecutiveDays(p);
}

}  // namespace

std::string PositionsText(const PlayerRecord& p, bool hideReal) {
  std::string text;
  // Going from 11 down to 0 lists the best ratings first, and equal ratings by position number.
  // Ratings of 8 at positions 4 and 6 and of 5 at position 3 come out in the order 4, 6, 3. A
  // rating outside 0 to 11 is not listed.
  for (int r = 11; r >= 0; --r)
    for (int pos = 2; pos <= 9; ++pos) {
      const int rating = p.Get(pl::RangeRating, static_cast<std::size_t>(pos));
      // A rating of 0 is listed only where the player has real games; without them it means no
      // ability at that position.
      if ((p.Fielding(pos, 1).Get(fl::Games) > 0 || rating != 0) && rating == r) {
        text += PositionName(pos);
        if (!hideReal) text += "-" + Whole(r);
        text += "  ";
      }
    }
  return text;
}

}  // namespace halvar::rosters

namespace halvar::rosters {

namespace {

// Whether the club has a result on the display date.
bool PlayedOn(int team, int month, int day) {
  const auto& s = league::League().schedule;
  // Entries start at 1. The second bound stops the loop at the table's end even if the count says
  // more.
  for (int n = 1; n <= s.ScoresCount && n < static_cast<int>(s.ScoresTable.size()); ++n) {
    const auto& r = s.ScoresTable[static_cast<std::size_t>(n)];
    if (r.Get(records::game_score::Month) == month && r.Get(records::game_score::Day) == day &&
        (r.Get(records::game_score::VisitorTeam) == team || r.Get(records::game_score::HomeTeam) == team))
      return true;
  }
  return false;
}

int OpenGames(int team) {
  const auto& s = league::League().schedule;
  int open = 0;
  for (int n = 1; n <= s.GamesInTable(); ++n) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
    const std::string status = g.Get(records::schedule_game::Status);
    // Games with either status count as still to come. BuildRosterGrid adds them to the games
    // played to get the season's length.
    if ((status == "U" || status == "N") &&
        (g.Get(records::schedule_game::VisitorTeam) == team || g.Get(records::schedule_game::HomeTeam) == team))
      ++open;
  }
  return open;
}

// The club's part in the playoff brackets: its standing in a series of
// brackets 1 to 4 raises the playoff mark (never lowers it), the games its
// series may take and the games of its last series (brackets 1 to 5).
void PlayoffPart(int team, bool& playoffMode, int& possible, int& played) {
  namespace po = records::playoff;
  const auto& table = league::League().playoffs.PlayoffTable;
  for (int block = 1; block <= po::kBrackets; ++block)
    for (int s = 1; s <= po::kSeries; ++s) {
      const auto& b = table[static_cast<std::size_t>(block)];
      const auto k = static_cast<std::size_t>(s);
      if (b.Get(po::FirstEntrants, k) != team && b.Get(po::SecondEntrants, k) != team) continue;
      // Bracket 5 adds to the games below but does not raise the mark.
      if (block <= 4) playoffMode = true;
      const int round = po::RoundOf(s);
      // A series that needs 4 wins can last 4 * 2 - 1 = 7 games. The sum runs over all the club's
      // series, so one of 4 wins and one of 3 make 7 + 5 = 12.
      possible += b.Get(po::WinsNeeded, static_cast<std::size_t>(round)) * 2 - 1;
      // Assigned and not added, so after the loops it holds the games of the last series found in
      // bracket and series order.
      played = b.Get(po::FirstEntrantWins, k) + b.Get(po::SecondEntrantWins, k);
    }
}

// Rows, status texts and names; the mode's cells follow for each listed player.
void Walk(Pass& pass) {
  const RosterView& v = pass.view;
  RosterGridResult& out = pass.out;
  auto& t = league::TeamLoader();
  const auto slot = static_cast<std::size_t>(v.slot);
  const int tab = v.tab;
  // The batters' mark is asked by the tab's caption as it stands: " Batting
  // Real/Rep", with its leading blank, is not among them and lists pitchers too.
  const bool batterMode = tab == kBattersTab || tab == kBatLRTab;
  const bool pitcherMode = tab == kPitchersTab || tab == kPitchLRTab || tab == kPitchRealRepTab;
  // Real figures hidden: the modes that set them beside the replay list nobody
  // (" Batting Real/Rep" too, whose caption's blank would let it show them).
  if (pass.hideReal && (tab == kBattingRealRepTab || tab == kPitchRealRepTab || tab == kUsageTab)) return;
  for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
    PlayerRecord& p = t.GamePlayers[slot][static_cast<std::size_t>(place)];
    // Places are checked against the club shown, so a player who has left it gets no row although
    // his record is still loaded.
    if (p.Get(pl::TeamNumber) != v.team) continue;
    if (p.Get(pl::RecordNumber) == 0) continue;
    // The batters' mark alone: the display selections a person edits hold.
    if (batterMode && p.Get(pl::DisplayWithBatters) == 0) continue;
    if (pitcherMode && p.Get(pl::DisplayWithPitchers) == 0 && p.Pitching(1).Get(pt::OutsPitched) < kTenInningsOuts)
      continue;
    const bool inactive = p.Get(pl::Inactive) == 1;
    const bool outOfGame = t.OutOfGame[slot][static_cast<std::size_t>(place)] == 1;
    // Inactive players and those out of the game are listed only on request; the flags are kept
    // for the status text further down.
    if (!v.displayAll && (outOfGame || inactive)) continue;
    // The filter asks for at least one real game at the position. A value outside 1 to 9 filters
    // nothing.
    if (v.positionFilter >= 1 && v.positionFilter <= 9 && p.Fielding(v.positionFilter, 1).Get(fl::Games) == 0) continue;
    const int started = p.Pitching(1).Get(pt::GamesStarted);
    if (v.lowerTab == "Depth" || v.lowerTab == "Pos Depth") {
      // The depth pages count from 0 for position 2, so 4 stands for position 6. A choice that
      // leads past 9 has no fielding line to ask and leaves the list whole.
      const int pos = v.depthPosition + 2;
      if (pos >= 1 && pos <= 9 && v.onlyPosition && p.Fielding(pos, 1).Get(fl::Games) == 0) continue;
    } else if (v.lowerTab == "Rotation" || v.lowerTab == "Daily Starters") {
      const bool only = v.lowerTab == "Rotation" ? v.onlyStartersRotation : v.onlyStartersDaily;
      if (only && started == 0) continue;
    } else if (v.lowerTab == "Bullpen") {
      // Equal games and starts mean no relief work: 30 games with 30 starts are left out, 30 with
      // 29 stay. A player who never pitched has 0 of both and is left out too.
      if (v.onlyRelievers && p.Pitching(1).Get(pt::Games) == started) continue;
    }
    // The place is noted in roster order along with its row. The later sort is given the grid
    // alone, so column 0, and not the row's index, ties a sorted row to its place.
    out.order.push_back(place);
    auto& row = out.grid.AddRow();
    row[0] = Whole(place);
    StatusInput st;
    st.unavailable = t.UnavailableToday[slot][static_cast<std::size_t>(place)] == 1;
    st.inactive = inactive;
    st.injuredMonth = p.Get(pl::InjuredUntilMonth);
    st.suspended = t.GamePlayers2[slot][static_cast<std::size_t>(place)].Get(records::player_extra::InjuryFlag) == 1;
    st.injuredDay = p.Get(pl::InjuredUntilDay);
    st.displayMonth = out.displayMonth;
    st.displayDay = out.displayDay;
    st.gameInProgress = pass.gameInProgress;
    // The game's own arrays are asked only while a game is on; outside one these inputs keep their
    // defaults.
    if (pass.gameInProgress) {
      // Used: he has pitched, or entered the batting order (a substitute taken out again too).
      st.usedInGame = InGame(v.slot, place, [](const engine::GameState& g, std::size_t s, std::size_t k) {
        return g.PitchesThrown[s][k] > 0 || g.LineupEntryByPlayer[s][k] > 0;
      });
      st.inLineup = InGameLineup(v.slot, place);
      st.playingHurt = InGame(v.slot, place, [](const engine::GameState& g, std::size_t s, std::size_t k) {
        return !g.PlayingHurt[s][k].empty() && platform::Val(g.PlayingHurt[s][k]) == 1;
      });
    }
    st.catcherNeedsRest = league::PitchCountLoad().CatcherNeedsRest[slot][static_cast<std::size_t>(place)] == 1;
    StatusText status = RosterStatusText(st);
    // A legend is raised by any row that needs it, and later rows do not take it down.
    out.restLegend = out.restLegend || status.restLegend;
    out.catcherLegend = out.catcherLegend || status.catcherLegend;
    // An injury, rest or game status comes before the usage warning, which only fills an empty
    // cell. The usage page is not in the list because UsageCells sets its own mark.
    if (status.text.empty() && (tab == kBattersTab || tab == kBatLRTab || tab == kPitchersTab || tab == kPitchLRTab) &&
        UsageWarning(pass, p, place, tab == kBattersTab || tab == kBatLRTab))
      status.text = "Usage!";
    row[1] = status.text;
    row[2] = platform::Trim(p.Get(pl::LastName)) + ", " + platform::Trim(p.Get(pl::FirstName));
    const int set = out.statSet;
    switch (tab) {
      case kBattersTab: BattersCells(pass, p, place, set, row); break;
      case kPitchersTab: PitchersCells(pass, p, place, set, row); break;
      case kBatLRTab: BatLRCells(pass, p, place, set, row); break;
      case kPitchLRTab: PitchLRCells(pass, p, place, set, row); break;
      case kBattingRealRepTab: BattingRealRepCells(pass, p, place, row); break;
      case kPitchRealRepTab: PitchRealRepCells(pass, p, place, row); break;
      case kStatusTab: StatusCells(pass, p, place, row); break;
      case kUsageTab: UsageCells(pass, p, place, row); break;
      case kNotesTab: NotesCells(p, t.GamePlayers2[slot][static_cast<std::size_t>(place)], row); break;
      default: break;
    }
  }
}

}  // namespace

RosterGridResult BuildRosterGrid(const RosterView& view) {
  RosterGridResult out;
  // A bad slot or club, or a page without a grid, returns a result whose `shown` was never raised.
  // Everything below, the functions it calls included, relies on this check when it indexes by
  // slot and club.
  if (view.slot < 1 || view.slot > 2 || view.team < 1 || view.team > records::team::kLeagueTeams) return out;
  if (!RosterGridShown(view.tab)) return out;
  Pass pass{view, out};
  const auto& L = league::League();
  pass.hideReal = pass.rules.Get(lr::HideRealStats) == 1;
  pass.gameInProgress = league::Game().GameInProgress;
  // The league's playoff mark, as the scores' load left it, raised by the club's own series.
  bool& playoffMode = league::League().schedule.PlayoffMode;
  // The mark is passed by reference, so a raise changes the league's own value and lasts beyond
  // this display. The pass copies it afterwards, because its penalty steps depend on the raised
  // value.
  PlayoffPart(view.team, playoffMode, out.playoffGamesPossible, out.playoffGamesPlayed);
  pass.playoffMode = playoffMode;
  // Hiding real figures forces the replay set whatever the view asks for. Otherwise any value but
  // 2 means the real set.
  out.statSet = pass.hideReal ? 2 : (view.statSet == 2 ? 2 : 1);
  out.shown = true;
  pass.usageScale = L.teams.TeamSeasonFactor[static_cast<std::size_t>(view.team)];

  const auto& club = L.teams.TeamTable[static_cast<std::size_t>(view.team)];
  out.gamesPlayed = club.Get(records::team::Wins) + club.Get(records::team::Losses);
  // Played and open games make the season's length: 81 and 81 give 162. The floor of 1 matters
  // because UsageCells divides by it.
  out.seasonGames = std::max(1, out.gamesPlayed + OpenGames(view.team));

  // The pitch counts of the four dates before the display date. Outside a
  // game a date not chosen becomes April 1 (the club's result is looked for
  // on the date as it stood).
  const bool played = PlayedOn(view.team, view.displayMonth, view.displayDay);
  out.displayMonth = view.displayMonth;
  out.displayDay = view.displayDay;
  // The replacement date serves the status texts. The recent dates below are still worked out from
  // the view's own date.
  if (!pass.gameInProgress && (out.displayMonth == 0 || out.displayDay == 0)) {
    out.displayMonth = 4;
    out.displayDay = 1;
  }
  const auto& counts = league::TeamLoader().PitchCountRecords[static_cast<std::size_t>(view.slot)];
  auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(view.slot)];
  if (pass.gameInProgress) {
    // During a game the dates and counts are those the game's load set.
    const auto& daily = league::DailyStatus();
    // The result's dates count from 0 and the day's status from 1, hence the k - 1.
    for (std::size_t k = 1; k <= 4; ++k) out.recentDates[k - 1] = {daily.RecentPitchMonth[k], daily.RecentPitchDay[k]};
    for (int place = 1; place <= league::kRosterPlaceCount; ++place)
      for (std::size_t k = 1; k <= 4; ++k)
        out.recentPitches[static_cast<std::size_t>(place)][k] = players[static_cast<std::size_t>(place)].Get(pl::RecentPitches, k);
  } else {
    out.recentDates = RecentDates(view.displayMonth, view.displayDay, played);
    for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
      // Places of another club are passed over and keep counts of 0. The loop further down then
      // writes those zeros into their records.
      if (players[static_cast<std::size_t>(place)].Get(pl::TeamNumber) != view.team) continue;
      for (int k = 1; k <= 4; ++k) {
        const auto [m, d] = out.recentDates[static_cast<std::size_t>(k - 1)];
        out.recentPitches[static_cast<std::size_t>(place)][static_cast<std::size_t>(k)] =
            counts[static_cast<std::size_t>(place)].Get(records::pitch_count::PitchesByDate(m, d));
      }
    }
  }
  // Outside a game the four recent dates are the grid's own, and the day's
  // status is worked out on them as a load in a game does (a load outside a
  // game has no dates, and left every pitcher's count at 0). Its draws of the
  // day's form are the display's: looking at a roster changes no game.
  if (!pass.gameInProgress) {
    // Dates and counts must be in place before UpdateDailyRosterStatus runs, and that call must
    // come before Walk, because PitchersCells reads the expected count and the short-rest mark
    // from this shared state.
    auto& daily = league::DailyStatus();
    for (int k = 1; k <= 4; ++k) {
      const auto [m, d] = out.recentDates[static_cast<std::size_t>(k - 1)];
      daily.RecentPitchMonth[static_cast<std::size_t>(k)] = m;
      daily.RecentPitchDay[static_cast<std::size_t>(k)] = d;
    }
    // A place no longer the club's keeps no counts.
    for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
      auto& player = players[static_cast<std::size_t>(place)];
      for (std::size_t k = 1; k <= 4; ++k)
        player.Set(pl::RecentPitches, k, out.recentPitches[static_cast<std::size_t>(place)][k]);
    }
    // The object has a name so that it lives to the end of the block and covers the call below; an
    // unnamed temporary would be gone before it.
    const formulas::DisplayDraws shown;
    league::UpdateDailyRosterStatus(view.team, view.slot, engine::TheGame().Today);
  }

  // The columns need the recent dates settled above and have to be there before Walk adds rows.
  out.grid.columns = RosterColumns(view.tab, pass.rules, view.gridWidth, out.recentDates);
  pass.batStep = FirstPenaltyStep(pass.rules, true, pass.playoffMode);
  pass.pitchStep = FirstPenaltyStep(pass.rules, false, pass.playoffMode);
  // The regular season's steps are asked for apart because the carry-over needs them during the
  // playoffs. Outside the playoffs they equal the two above.
  pass.batStart = FirstPenaltyStep(pass.rules, true, false);
  pass.pitchStart = FirstPenaltyStep(pass.rules, false, false);
  if (view.tab == kUsageTab) {
    out.usagePanelShown = true;
    out.usage = UsagePanelLines(pass.rules, pass.playoffMode, pass.usageScale, out.seasonGames,
                                club.Get(records::team::City));
    auto label = [&](bool batting) {
      int b = FirstPenaltyStep(pass.rules, batting, pass.playoffMode);
      // With carry-over, a playoff step of 3 and a regular-season step of 19 are named as 3 + 19 +
      // 1 = 23. A missing regular step is -1 and adds nothing. A missing step overall is raised to
      // 0, which switches the pace warning off.
      if (pass.playoffMode && pass.rules.Get(lr::UsageCarryOver) == 1) b += FirstPenaltyStep(pass.rules, batting, false) + 1;
      return std::max(b, 0);
    };
    pass.batLabelStep = label(true);
    pass.pitchLabelStep = label(false);
  }
  // Runs after the steps, dates and counts are settled, since the cells read all of them from the
  // pass and its result.
  Walk(pass);

  ScaleWidths(out.grid, view.fontPoints);
  // The sort column is shared by pages of different widths. Column 20 kept from a wide page falls
  // back to 0 on a page with ten columns, so the sort does not reach past the row.
  out.sortColumn = view.sortColumn > out.grid.ColumnCount() - 1 ? 0 : view.sortColumn;
  // The notes keep the roster's order (a title click sorts the rows shown).
  if (view.tab <= kUsageTab) SortRows(out.grid, out.sortColumn, view.sortOrder);
  return out;
}

}  // namespace halvar::rosters


namespace halvar::rosters {

CountLine CountLineAsLimitsStand(const RosterView& view, bool pitcherLimit) {
  // A display: the count draws from the display's source and its figures are
  // given back, so looking at a roster during a game never changes its course.
  const formulas::DisplayDraws shown;
  // CountRosterByRole leaves its figures in the computer manager's shared state. They are saved
  // first, read after the count and put back at once, so the manager goes on with the figures it
  // had.
  const engine::RosterCounts kept = engine::ComputerManager().roster;
  engine::CountRosterByRole(view.slot);
  const engine::RosterCounts m = engine::ComputerManager().roster;
  engine::ComputerManager().roster = kept;
  const auto& rules = league::League().rules;
  // Uses the limits as they stand in the league rules, so a caller that wants those of a certain
  // date must set them first. Without `pitcherLimit` a 0 is passed in place of the pitchers'
  // limit.
  return RosterCountLine(m.RosterPlayerCount, m.AvailablePlayerCount, m.AvailablePitcherCount, rules.ActiveRosterLimit,
                         pitcherLimit ? rules.ActivePitcherLimit : 0);
}

CountLine RosterCountOf(const RosterView& view) {
  // Must come before the count line, which reads the active limit from the league rules. The limit
  // stays set for today's date afterwards.
  league::SetRosterLimitForDate(engine::TheGame().Today, view.team);
  return CountLineAsLimitsStand(view, false);
}

}  // namespace halvar::rosters
