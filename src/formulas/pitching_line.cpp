// The pitcher stat line: the opponents' averages by batter hand and overall,
// earned run average, per-nine rates, innings, and the opponents' home, road,
// day and night averages.
#include "formulas/line_texts.h"
#include "formulas/lines.h"
#include "formulas/record_access.h"
#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "formulas/text.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::formulas {

namespace {

using detail::Need;
namespace pl = records::pitching_line;


// `outs / 3.0` turns outs into innings, so 50 hits in 150 outs give 50 * 9 / 50 = 9.0; with no
// outs the rate is 0 instead of a division by zero. The unrounded rate stays in `WorkDouble`, so
// each call overwrites the one before.
std::string PerNine(int count, int outs) {
  double v = outs < 1 ? 0.0 : count * 9.0 / (outs / 3.0);
  Formulas().WorkDouble = v;
  return OneDecimalText(v);
}

// Runs in order under `Quietly`: a missing record throws out of `Need`, and whatever was written
// before that point stays. The counts held in the shared state are reused from step to step, so
// the blocks can't be reordered freely.
void FillPitchingLine(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags) {
  FormulaState& f = Formulas();
  const int s = selection.ItemIndex;
  records::PlayerRecord& player = Need(who.Player);

  // A set's two batter hands lie three apart: set 2 is entries 2 and 5. `recordTotal` stays the
  // player record's sum for the per-nine rates, while `total` may be replaced below.
  const LineCounts recordTotal = SumOf(player.PitchingAllowed(s), player.PitchingAllowed(s + 3));
  LineCounts total = recordTotal;
  HoldTotals(total);

  // The flag starts cleared here: a 1 left by an earlier batter's line must
  // not switch this pitcher's set 3 to his playoff record.
  f.PlayoffStatsFlag = 0;
  if (flags.GameInProgress && flags.PlayoffGame && s == 3) f.PlayoffStatsFlag = 1;
  // For set 3 the playoff record is needed even when the flag is already 1; without one the line
  // ends here, before any average is written.
  if (s == 3 && Need(who.Playoff).Pitching().Get(pl::Games) > 0) f.PlayoffStatsFlag = 1;
  const bool fromPlayoffs = (f.PlayoffStatsFlag == 1 || flags.PlayerCardActive) && s == 3;

  if (fromPlayoffs) {
    const records::PlayoffStatsRecord& p = Need(who.Playoff);
    // The playoff record holds one set, so its hands are simply 1 and 2.
    total = SumOf(p.PitchingAllowed(1), p.PitchingAllowed(2));
    HoldTotals(total);
  }
  if (s == 1) {
    // Set 1 takes its overall figures from the real totals, but its by-hand averages still come
    // from entries 1 and 4.
    total = CountsOf(player.RealPitchingTotals());
    HoldTotals(total);
  }

  f.LinePlateAppearances = total.AtBats + total.HitByPitch + total.Walks + total.SacrificeHits + total.SacrificeFlies;
  f.LineTotalBases = total.TotalBases();
  // The divisor of the overall average and slugging: at least 1, so a pitcher without opposing at
  // bats divides by 1.
  if (f.LineAtBats < 1) f.LineAtBats = 1;

  auto handLine = [&](int h) {
    return fromPlayoffs ? CountsOf(Need(who.Playoff).PitchingAllowed(h)) : CountsOf(player.PitchingAllowed(s + 3 * (h - 1)));
  };
  // The loop counter is the shared `SideIndex` itself, which is left at 3 after each of these
  // loops.
  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex)
    f.OpponentAverageTexts[f.SideIndex - 1] = Average(BattingAverage(handLine(f.SideIndex)));
  f.OpponentAverageTexts[2] = Average(Ratio(total.Hits, f.LineAtBats));
  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex)
    f.OpponentOnBaseTexts[f.SideIndex - 1] = Average(OnBaseAverage(handLine(f.SideIndex)));
  f.OpponentOnBaseTexts[2] = Average(Ratio(total.Hits + total.Walks + total.HitByPitch, f.LinePlateAppearances));
  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex)
    f.OpponentSluggingTexts[f.SideIndex - 1] = Slugging(SluggingAverage(handLine(f.SideIndex)));
  f.OpponentSluggingTexts[2] = Slugging(Ratio(f.LineTotalBases, f.LineAtBats));

  // The earned run average and the rates always come from the player record's set.
  const int outs = player.Pitching(s).Get(pl::OutsPitched);
  const int earnedRuns = player.Pitching(s).Get(pl::EarnedRuns);
  f.WorkDouble = outs < 1 ? 0.0 : earnedRuns * 9.0 / (outs / 3.0);
  f.NumberText2 = EarnedRunAverageText(f.WorkDouble);
  f.HitsPerNineText = PerNine(recordTotal.Hits, outs);
  f.HomeRunsPerNineText = PerNine(recordTotal.HomeRuns, outs);
  f.WalksPerNineText = PerNine(recordTotal.Walks, outs);
  f.StrikeoutsPerNineText = PerNine(recordTotal.Strikeouts, outs);

  int inningsOuts = outs;
  // Only the innings text moves to the playoff outs; the rates above keep the player record's.
  if (flags.PlayoffGame && s == 3 && !flags.WritingBoxScore) inningsOuts = Need(who.Playoff).Pitching().Get(pl::OutsPitched);
  f.NumberText = InningsPitchedText(inningsOuts);

  // Home and road of the replay set: the home on-base has no hit-by-pitch
  // term above the line, the road one none at all.
  LineCounts home = CountsOf(player.PitchingAllowedHome());
  // Overwrites the overall at bats and hits, so it must follow the overall averages; after the
  // road block the shared fields hold the road figures.
  f.LineAtBats = home.AtBats;
  f.LineHits = home.Hits;
  f.HomeBattingAverageText = Average(BattingAverage(home));
  f.HomeOnBaseText = Average(Ratio(home.Hits + home.Walks, home.AtBats + home.HitByPitch + home.Walks + home.SacrificeFlies));
  f.HomeSluggingText = Slugging(SluggingAverage(home));

  // Worked out from both hands of set 2 and the home counts, whichever set was selected.
  LineCounts road = RoadOf(player.PitchingAllowed(2), player.PitchingAllowed(5), player.PitchingAllowedHome());
  f.LineAtBats = road.AtBats;
  f.LineHits = road.Hits;
  f.RoadBattingAverageText = Average(BattingAverage(road));
  f.RoadOnBaseText = Average(Ratio(road.Hits + road.Walks, road.AtBats + road.Walks + road.SacrificeFlies));
  f.RoadSluggingText = Slugging(SluggingAverage(road));

  // Read last: without this record the line ends with all earlier texts written and the day and
  // night texts untouched.
  const records::PlayerExtraRecord& extra = Need(who.Extra);  // none for team slot 4
  LineCounts day = CountsOf(extra.PitchingAllowedDayNight(1));
  f.DayBattingAverageText = Average(BattingAverage(day));
  f.DayOnBaseText = Average(OnBaseAverage(day));
  f.DaySluggingText = Slugging(SluggingAverage(day));
  LineCounts night = CountsOf(extra.PitchingAllowedDayNight(2));
  f.NightBattingAverageText = Average(BattingAverage(night));
  f.NightOnBaseText = Average(OnBaseAverage(night));
  f.NightSluggingText = Slugging(SluggingAverage(night));
}

}  // namespace

void FormatPitchingLine(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags) {
  FormulaState& f = Formulas();
  // Cleared before the range check, so a rejected selection shows these texts empty; the other
  // texts keep their previous content.
  for (auto* texts : {&f.OpponentAverageTexts, &f.OpponentOnBaseTexts, &f.OpponentSluggingTexts}) texts->fill("");
  f.NumberText2.clear();
  if (selection.PlayerIndex < 0 || selection.PlayerIndex > 300 || selection.TeamSlot < 0 || selection.TeamSlot > 4 ||
      selection.ItemIndex < 1 || selection.ItemIndex > 3)
    return;
  detail::Quietly([&] { FillPitchingLine(selection, who, flags); });
}

}  // namespace halvar::formulas
