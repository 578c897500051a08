// Runs created per 26 outs for the loaded players and the league-wide table.
#include "formulas/runs_created.h"

#include <algorithm>

#include "formulas/lines.h"
#include "formulas/record_access.h"
#include "formulas/state.h"
#include "formulas/text.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::formulas {

namespace {

namespace bx = records::batting_extras;

constexpr int kLastDatabasePlayer = 35000;
constexpr int kLastSlotPlace = 300;
constexpr int kLastSlot = 4;

using detail::Need;

// The clutch rating's estimate: a walk or hit batter is worth 0.26 of a base,
// a sacrifice 0.52, and a game is 26 outs; its figure is taken over 1.2.
constexpr double kClutchWalkBases = 0.26;
constexpr double kClutchSacrificeBases = 0.52;
constexpr double kClutchOutsPerGame = 26.0;
constexpr double kClutchScale = 1.2;

RunsCreatedLine LineFor(const LineCounts& c, records::ConstBattingExtrasView extras, double weight) {
  RunsCreatedLine l;
  l.AtBats = c.AtBats;
  l.Hits = c.Hits;
  l.Doubles = c.Doubles;
  l.Triples = c.Triples;
  l.HomeRuns = c.HomeRuns;
  l.UnintentionalWalks = c.Walks - c.IntentionalWalks;
  l.HitByPitch = c.HitByPitch;
  l.SacrificeHits = c.SacrificeHits;
  l.SacrificeFlies = c.SacrificeFlies;
  l.Strikeouts = c.Strikeouts;
  l.StolenBases = weight * extras.Get(bx::StolenBases);
  l.CaughtStealing = weight * extras.Get(bx::CaughtStealing);
  l.GroundedIntoDoublePlays = weight * extras.Get(bx::GroundedIntoDoublePlays);
  return l;
}

// The line of the hand index being computed goes into the shared totals.
void HoldLine(const LineCounts& c, bool withRunsBattedIn) {
  FormulaState& f = Formulas();
  f.LineAtBats = c.AtBats;
  f.LineHits = c.Hits;
  f.LineDoubles = c.Doubles;
  f.LineTriples = c.Triples;
  f.LineHomeRuns = c.HomeRuns;
  f.LineWalks = c.Walks - c.IntentionalWalks;
  f.LineStrikeouts = c.Strikeouts;
  f.LineSacrificeHits = c.SacrificeHits;
  f.LineSacrificeFlies = c.SacrificeFlies;
  f.LineHitByPitch = c.HitByPitch;
  if (withRunsBattedIn) f.LineRunsBattedIn = c.RunsBattedIn;
}

// Rules b and c of the batter stat line's playoff flag; otherwise it keeps its value.
void ApplyPlayoffFlagRule(int set, const StatLineFlags& flags) {
  FormulaState& f = Formulas();
  if ((flags.PlayerCardActive && set == 3) ||
      (flags.PlayoffGame && set == 2 && (flags.WritingBoxScore || flags.ShowPlayoffLines)))
    f.PlayoffStatsFlag = 1;
  if (!flags.PlayerCardActive && flags.RosterGridActive) f.PlayoffStatsFlag = 0;
}

// The three entries from a player record (sets 1 and 2) or a playoff record
// (set 3); `unwritable` is the text for a value below 0, or none to leave the entry.
void FillRunsCreated(int set, const records::PlayerRecord* player, const records::PlayoffStatsRecord* playoff,
                     bool withRunsBattedIn, const char* unwritable) {
  FormulaState& f = Formulas();
  for (f.SideIndex = 1; f.SideIndex <= 3; ++f.SideIndex) {
    const int j = f.SideIndex;
    LineCounts counts;
    RunsCreatedLine line;
    if (set == 3) {
      const records::PlayoffStatsRecord& p = Need(playoff);
      counts = SumOf(p.Batting(1), p.Batting(2), true);
      line = LineFor(counts, p.BattingExtra(), 1.0);
    } else {
      const records::PlayerRecord& r = Need(player);
      if (j == 3) {
        counts = SumOf(r.Batting(set), r.Batting(set + 3), true);
        line = LineFor(counts, r.BattingExtra(set), 1.0);
      } else {
        counts = CountsOf(r.Batting(set + 3 * (j - 1)));
        double weight = j == 1 ? f.LeftHandedAtBatShare : 1 - f.LeftHandedAtBatShare;
        line = LineFor(counts, r.BattingExtra(set), weight);
      }
    }
    HoldLine(counts, withRunsBattedIn);
    f.WorkDouble = RunsCreatedPer26Outs(line);
    if (auto text = RunsCreatedText(f.WorkDouble)) {
      f.RunsCreatedTexts[j - 1] = *text;
    } else if (unwritable) {
      f.RunsCreatedTexts[j - 1] = unwritable;
    }
  }
}

// At bats against left-handed pitchers over LineAtBats (at least 1 by now).
double LeftShare(const records::PlayerRecord& player, int set) {
  return static_cast<double>(player.Batting(set).Get(records::batting_line::AtBats)) / Formulas().LineAtBats;
}

}  // namespace

double RunsCreatedPer26Outs(const RunsCreatedLine& l) {
  double singles = l.Hits - l.Doubles - l.Triples - l.HomeRuns;
  double a = l.Hits + l.UnintentionalWalks + l.HitByPitch - l.CaughtStealing - l.GroundedIntoDoublePlays;
  double b = 1.125 * singles + 1.69 * l.Doubles + 3.02 * l.Triples + 3.73 * l.HomeRuns +
             0.29 * (l.UnintentionalWalks + l.HitByPitch) + 0.492 * (l.StolenBases + l.SacrificeHits + l.SacrificeFlies);
  double c = l.AtBats + l.UnintentionalWalks + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies;
  if (c < 1) c = 1;
  // The strikeout term comes off after the product, not inside B.
  double runs = (a * b - 0.04 * l.Strikeouts) / c;
  double games = (l.AtBats - l.Hits + l.CaughtStealing + l.GroundedIntoDoublePlays) / 26;
  if (games < 1) games = 1;
  return runs / games;
}

double ClutchRunsAllowedPerGame(const LineCounts& c) {
  const double appearances =
      std::max(1.0, static_cast<double>(c.AtBats + c.Walks + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies));
  const double totalBases = c.TotalBases();
  const double created = (c.Hits + c.Walks + c.HitByPitch) *
                         (totalBases + kClutchWalkBases * (c.Walks + c.HitByPitch) +
                          kClutchSacrificeBases * (c.SacrificeHits + c.SacrificeFlies)) /
                         appearances;
  return created / std::max(1.0, (c.AtBats - c.Hits) / kClutchOutsPerGame) / kClutchScale;
}

void FormatRunsCreated(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags) {
  if (selection.PlayerIndex < 1 || selection.PlayerIndex > 100 || selection.TeamSlot < 1 || selection.TeamSlot > 2) return;
  const int set = SetOrReal(selection.ItemIndex);
  FormulaState& f = Formulas();
  detail::Quietly([&] {
    ApplyPlayoffFlagRule(set, flags);
    if (f.LineAtBats < 1) f.LineAtBats = 1;
    const records::PlayerRecord& player = Need(who.Player);
    f.LeftHandedAtBatShare = LeftShare(player, set);
    FillRunsCreated(set, &player, who.Playoff, false, nullptr);
  });
}

void ComputeRunsCreatedPer27Outs(const StatSelection& selection, const records::PlayerRecord* databasePlayer,
                                 const records::PlayoffStatsRecord* playoff, const StatLineFlags& flags) {
  FormulaState& f = Formulas();
  const int set = selection.ItemIndex;
  detail::Quietly([&] {
    ApplyPlayoffFlagRule(set, flags);
    if (f.LineAtBats < 1) f.LineAtBats = 1;
    if (set < 1 || set > 3) return;
    if (set == 3) {
      if (selection.PlayerIndex < 0 || selection.PlayerIndex > kLastSlotPlace || selection.TeamSlot < 0 ||
          selection.TeamSlot > kLastSlot)
        return;
    } else if (selection.PlayerIndex < 0 || selection.PlayerIndex > kLastDatabasePlayer) {
      return;
    }
    // The share is read from the table's player in every set; set 3 does not use it.
    if (databasePlayer || set != 3) f.LeftHandedAtBatShare = LeftShare(Need(databasePlayer), set);
    // A negative figure shows as none: the entry must not keep another player's text.
    FillRunsCreated(set, databasePlayer, playoff, set != 3, " 0.0");
  });
}

}  // namespace halvar::formulas
