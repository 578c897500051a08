// The batter stat line: averages by pitcher hand and overall for a statistic
// set, and the six situational lines of the replay season.
#include "formulas/line_texts.h"
#include "formulas/lines.h"
#include "formulas/record_access.h"
#include "formulas/runs_created.h"
#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "formulas/text.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::formulas {

namespace {

using detail::Need;
namespace bl = records::batting_line;

constexpr int kDayNightRepairAtBats = 1000;



// Average, on-base and slugging of one line, on-base with the hit-by-pitch
// term on both sides (the pinch, clutch, day and night rows).
void SituationTexts(const LineCounts& c, std::string& average, std::string& onBase, std::string& slugging) {
  average = Average(BattingAverage(c));
  onBase = Average(OnBaseAverage(c));
  slugging = Slugging(SluggingAverage(c));
}

// The playoff flag in the order of its rules, each overriding the ones before.
void DecidePlayoffFlag(int set, const StatLinePlayer& who, const StatLineFlags& flags) {
  FormulaState& f = Formulas();
  f.PlayoffStatsFlag = 0;
  if ((flags.PlayerCardActive && set == 3) || (flags.PlayoffGame && flags.WritingBoxScore && set == 2) ||
      (flags.PlayoffGame && flags.ShowPlayoffLines && set == 2))
    f.PlayoffStatsFlag = 1;
  if (!flags.PlayerCardActive && flags.RosterGridActive) f.PlayoffStatsFlag = 0;
  if (flags.ShowPlayoffLines) f.PlayoffStatsFlag = 1;
  if (flags.PlayoffGame && flags.GameInProgress && set == 3) f.PlayoffStatsFlag = 1;
  if (set == 3) {
    const records::PlayoffStatsRecord& p = Need(who.Playoff);
    if (p.Batting(1).Get(bl::AtBats) + p.Batting(2).Get(bl::AtBats) > 0) f.PlayoffStatsFlag = 1;
    if (p.Batting(1).Get(bl::Walks) + p.Batting(2).Get(bl::Walks) > 0) f.PlayoffStatsFlag = 1;
  }
}

// A day line of more than 1000 at bats is damage: clear it, and the
// pitcher's day line with it (intentional walks stay).
void RepairDayLine(records::PlayerExtraRecord& extra) {
  if (extra.BattingDayNight(1).Get(bl::AtBats) > kDayNightRepairAtBats) {
    ClearCounts(extra.BattingDayNight(1), true);
    ClearCounts(extra.PitchingAllowedDayNight(1), true);
  }
}

// A night line of more than 1000 at bats is damage too; the situations part
// clears it, keeping its strikeouts and runs batted in.
bool NightLineDamaged(const records::PlayerExtraRecord& extra) {
  return extra.BattingDayNight(2).Get(bl::AtBats) > kDayNightRepairAtBats;
}

// The hand and overall lines and the runs created; false at place 101, which
// stops after the averages.
bool FillHands(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags) {
  FormulaState& f = Formulas();
  records::PlayerRecord& player = Need(who.Player);
  for (auto* texts : {&f.AverageTexts, &f.OnBaseTexts, &f.SluggingTexts, &f.RunsCreatedTexts}) texts->fill("");
  const int s = SetOrReal(selection.ItemIndex);

  // The overall line.
  LineCounts total = SumOf(player.Batting(s), player.Batting(s + 3));
  HoldTotals(total);
  DecidePlayoffFlag(s, who, flags);
  if (f.PlayoffStatsFlag == 1) {
    const records::PlayoffStatsRecord& p = Need(who.Playoff);
    total = SumOf(p.Batting(1), p.Batting(2));
    HoldTotals(total);
  }
  if (flags.PlayoffGame && s == 3 && flags.ShowPlayoffLines) {
    // The current playoff game: playoff totals less their copy at its start.
    const records::PlayoffStatsRecord& p = Need(who.Playoff);
    const records::PlayoffStatsRecord& g = Need(who.GameStart);
    total = GainOf(p.Batting(1), p.Batting(2), g.Batting(1), g.Batting(2));
    HoldTotals(total);
  }
  if (s == 1) {
    // The real set's overall figures are the real-life totals.
    LineCounts real = CountsOf(player.RealBattingTotals());
    total.AtBats = real.AtBats;
    total.Hits = real.Hits;
    total.Doubles = real.Doubles;
    total.Triples = real.Triples;
    total.HomeRuns = real.HomeRuns;
    total.Walks = real.Walks;
    total.Strikeouts = real.Strikeouts;
    total.RunsBattedIn = real.RunsBattedIn;
    HoldTotals(total);
  }

  f.LinePlateAppearances = total.AtBats + total.Walks + total.HitByPitch + total.SacrificeHits + total.SacrificeFlies;
  f.LineTotalBases = total.TotalBases();
  const int onBaseCount = total.Hits + total.Walks + total.HitByPitch;
  if (f.LineAtBats < 1) f.LineAtBats = 1;

  auto recordLine = [&](int h) { return CountsOf(player.Batting(s + 3 * (h - 1))); };
  auto playoffLine = [&](int h) { return CountsOf(Need(who.Playoff).Batting(h)); };

  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex) {
    const int h = f.SideIndex;
    LineCounts line = recordLine(h);
    if (s == 3 && !(flags.GameInProgress && !flags.PlayoffGame)) line = playoffLine(h);
    if (!flags.PlayerCardActive && flags.RosterGridActive) line = recordLine(h);
    f.AverageTexts[h - 1] = Average(BattingAverage(line));
  }
  f.AverageTexts[2] = Average(Ratio(f.LineHits, f.LineAtBats));

  if (selection.PlayerIndex == 101) return false;

  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex) {
    const int h = f.SideIndex;
    f.OnBaseTexts[h - 1] = Average(OnBaseAverage(s == 3 ? playoffLine(h) : recordLine(h)));
  }
  // Over the true at bats, not the at bats raised to 1.
  f.OnBaseTexts[2] = Average(Ratio(onBaseCount, f.LinePlateAppearances - f.LineSacrificeHits));
  for (f.SideIndex = 1; f.SideIndex <= 2; ++f.SideIndex) {
    const int h = f.SideIndex;
    f.SluggingTexts[h - 1] = Slugging(SluggingAverage(s == 3 ? playoffLine(h) : recordLine(h)));
  }
  f.SluggingTexts[2] = Slugging(Ratio(f.LineTotalBases, f.LineAtBats));

  FormatRunsCreated(selection, who, flags);
  return true;
}

// The pinch, clutch, home, road, day and night rows.
void FillSituations(const StatLinePlayer& who) {
  FormulaState& f = Formulas();
  records::PlayerRecord& player = Need(who.Player);
  records::PlayerExtraRecord& extra = Need(who.Extra);
  SituationTexts(CountsOf(player.PinchHitting()), f.PinchBattingAverageText, f.PinchOnBaseText, f.PinchSluggingText);
  SituationTexts(CountsOf(player.ClutchBatting()), f.ClutchBattingAverageText, f.ClutchOnBaseText,
                 f.ClutchSluggingText);

  // Home and road: the home on-base has no hit-by-pitch term above the line,
  // the road one none at all.
  LineCounts home = CountsOf(player.BattingHome());
  f.LineAtBats = home.AtBats;
  f.LineHits = home.Hits;
  f.HomeBattingAverageText = Average(BattingAverage(home));
  f.HomeOnBaseText = Average(Ratio(home.Hits + home.Walks, home.AtBats + home.Walks + home.HitByPitch + home.SacrificeFlies));
  f.HomeSluggingText = Slugging(SluggingAverage(home));

  LineCounts road = RoadOf(player.Batting(2), player.Batting(5), player.BattingHome());
  f.LineAtBats = road.AtBats;
  f.LineHits = road.Hits;
  f.RoadBattingAverageText = Average(BattingAverage(road));
  f.RoadOnBaseText = Average(Ratio(road.Hits + road.Walks, road.AtBats + road.Walks + road.SacrificeFlies));
  f.RoadSluggingText = Slugging(SluggingAverage(road));

  SituationTexts(CountsOf(extra.BattingDayNight(1)), f.DayBattingAverageText, f.DayOnBaseText, f.DaySluggingText);
  if (NightLineDamaged(extra)) ClearCounts(extra.BattingDayNight(2), false);
  SituationTexts(CountsOf(extra.BattingDayNight(2)), f.NightBattingAverageText, f.NightOnBaseText,
                 f.NightSluggingText);
}

void FillBattingLine(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags) {
  Need(who.Player);
  RepairDayLine(Need(who.Extra));
  if (FillHands(selection, who, flags)) FillSituations(who);
}

}  // namespace

void FormatBattingLine(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags) {
  if (selection.PlayerIndex < 1 || selection.PlayerIndex > 101 || selection.TeamSlot < 1 || selection.TeamSlot > 2)
    return;
  detail::Quietly([&] { FillBattingLine(selection, who, flags); });
}

bool FormatBattingLineHands(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags) {
  if (selection.PlayerIndex < 1 || selection.PlayerIndex > 100 || selection.TeamSlot < 1 || selection.TeamSlot > 2)
    return false;
  bool whole = false;
  detail::Quietly([&] {
    Need(who.Player);
    RepairDayLine(Need(who.Extra));
    whole = FillHands(selection, who, flags);
  });
  return whole;
}

bool FormatBattingLineSituations(const StatLinePlayer& who) {
  bool whole = false;
  detail::Quietly([&] {
    FillSituations(who);
    whole = true;
  });
  return whole;
}

void RepairBattingDayLine(const StatLinePlayer& who) {
  if (who.Extra) RepairDayLine(*who.Extra);
}

bool BattingNightLineDamaged(const StatLinePlayer& who) { return who.Extra && NightLineDamaged(*who.Extra); }

}  // namespace halvar::formulas
