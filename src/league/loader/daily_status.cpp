// The daily roster status of a loaded club: recent dates, recent pitches and
// each pitcher's pitch counts for the day.
#include "league/loader/daily_status.h"

#include <algorithm>
#include <optional>

#include "league/loader/daily_checks.h"
#include "league/loader/pitch_count_figures.h"
#include "league/loader/shared_club_dates.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/lineup_record.h"

namespace halvar::league {
namespace {

namespace pc = records::pitch_count;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;
namespace sg = records::schedule_game;

// Days of a month with no leap years; month 0 (before January) counts 30.
int MonthLength(int month) {
  switch (month) {
    case 2: return 28;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    default: return 30;
  }
}

bool IsCalendarDate(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

int SlotTeam(int slot) {
  const auto& side = Game().SideTeamNumber;
  // A slot outside the table gives team 0.
  return slot >= 0 && slot < static_cast<int>(side.size()) ? side[static_cast<std::size_t>(slot)] : 0;
}

// The scheduled game in progress, when there is one in the table.
const records::ScheduleGameRecord* ScheduledGame() {
  const int index = DailyStatus().ScheduleGameIndex;
  const auto& table = League().schedule.ScheduleTable;
  // Index 0 stands for no scheduled game, so the table's first element is never returned.
  if (index <= 0 || index >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

bool ScheduledGameIsSecondOfDay() {
  const records::ScheduleGameRecord* game = ScheduledGame();
  return game != nullptr && game->Get(sg::GameOfDay) == 2;
}

// True when a posted game of `team` is dated (month, day).
bool PlayedOn(int team, int month, int day) {
  // An answer from the shared club dates is final, even when it is false; the scores are searched
  // only when there is none.
  if (const std::optional<bool> played = SharedClubPlayedOn(team, month, day)) return *played;
  const ScheduleState& s = League().schedule;
  // Scores are numbered from 1, so the last usable index is size - 1. An empty table gives -1 and
  // the loop does not run.
  const int count = std::min<int>(s.ScoresCount, static_cast<int>(s.ScoresTable.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const auto& score = s.ScoresTable[static_cast<std::size_t>(i)];
    if (score.Get(sg::Month) == month && score.Get(sg::Day) == day &&
        (score.Get(sg::VisitorTeam) == team || score.Get(sg::HomeTeam) == team))
      return true;
  }
  return false;
}

// Today's daily lineup names `player` of `team` as its pitcher.
bool NamedDailyStarter(int team, int player, int month, int day) {
  DailyStatusState& d = DailyStatus();
  // Without the ticker, `DailyLineupGame` keeps the value it already had in the shared state,
  // raised to 1 if it was lower.
  if (d.TickerAvailable)
    if (const records::ScheduleGameRecord* game = ScheduledGame()) d.DailyLineupGame = game->Get(sg::GameOfDay);
  if (d.DailyLineupGame < 1) d.DailyLineupGame = 1;
  TeamTableState& t = League().teams;
  if (team < 1 || team > kLeagueTeams) return false;
  const int game = d.DailyLineupGame;
  for (int slot = 1; slot <= 10; ++slot) {
    // A game of the day beyond the second has no daily lineup of its own.
    if (!records::IsDailyLineupEntry(month, day, slot, game)) return false;
    const records::DailyLineupEntry entry = records::GetDailyLineupEntry(
        t.ManagerTable[static_cast<std::size_t>(team)], t.LineupTable[static_cast<std::size_t>(team)], month, day,
        slot, game);
    if (entry.player == player && entry.position == 1) return true;
  }
  return false;
}

}  // namespace

// The same two conditions decide which pitchers `UpdateDailyRosterStatus` judges, so the daily
// draws and emergency counts reach the pitchers judged there. Set 1 is the real line: a man
// without real games is no pitcher here.
bool IsDailyPitcher(int slot, int player) {
  if (slot < 0 || slot >= kExtraSlots || player < 1 || player > kRosterPlaceCount) return false;
  const records::PlayerRecord& rec =
      TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
  return rec.Get(records::player::TeamNumber) == SlotTeam(slot) && rec.Pitching(1).Get(pl::Games) > 0;
}

// Fills the four dates from the most recent backwards. On May 1 they are 4/30, 4/29, 4/28 and
// 4/27; if the club has already played that day they are 5/1, 4/30, 4/29 and 4/28. With no game in
// progress the earlier dates stay.
void SetRecentPitchDates(int slot, const GameDay& today) {
  if (!Game().GameInProgress) return;
  DailyStatusState& d = DailyStatus();

  // The first game of a doubleheader already played today counts as a recent date.
  bool playedToday = false;
  if (!today.headToHead && (slot == 1 || slot == 2)) playedToday = PlayedOn(SlotTeam(slot), today.month, today.day);

  int month = today.month;
  int day = today.day;
  // An unset date counts as April 1, so the walk starts at March 31.
  if (month <= 0 || day <= 0) {
    month = 4;
    day = 1;
  }
  for (int k = 1; k <= 4; ++k) {
    if (!(k == 1 && playedToday)) {
      --day;
      if (day == 0) {
        --month;
        day = MonthLength(month);
      }
    }
    d.RecentPitchMonth[static_cast<std::size_t>(k)] = month;
    d.RecentPitchDay[static_cast<std::size_t>(k)] = day;
  }
}

// Runs in a fixed order: dates, recent pitches, one judgement per pitcher, deductions for today's
// work, the day's draws, emergency counts and last the short-rest marks. Each step reads what the
// earlier ones stored in `DailyStatus()` or the player records.
void UpdateDailyRosterStatus(int club, int slot, const GameDay& today) {
  DailyStatusState& d = DailyStatus();
  if (d.OpeningPagePreview == 1 || d.BoxReportShowing == 1) return;
  SetRecentPitchDates(slot, today);

  // The calendars exist only for the slots a full load fills; a date outside
  // the calendar (January 1 walks back to month 0) leaves everything as it was.
  TeamLoaderState& loader = TeamLoader();
  if (!IsLoadSlot(slot)) return;
  // All four dates must be valid before any calendar is indexed. January 3 gives 1/2, 1/1 and then
  // month 0, so it stops here as well.
  for (int k = 1; k <= 4; ++k)
    if (!IsCalendarDate(d.RecentPitchMonth[static_cast<std::size_t>(k)], d.RecentPitchDay[static_cast<std::size_t>(k)]))
      return;

  const std::size_t s = static_cast<std::size_t>(slot);
  auto& players = loader.GamePlayers[s];
  auto& calendars = loader.PitchCountRecords[s];
  namespace pr = records::player;

  // `RecentPitches` 1 is the latest date and 4 the oldest. It is refilled for every place first,
  // because the count below, the judgement and the emergency counts all read it.
  for (int p = 1; p <= kRosterPlaceCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    for (int k = 1; k <= 4; ++k) {
      const std::size_t kk = static_cast<std::size_t>(k);
      players[i].Set(pr::RecentPitches, kk,
                     calendars[i].Get(pc::PitchesByDate(d.RecentPitchMonth[kk], d.RecentPitchDay[kk])));
    }
  }

  const int team = SlotTeam(slot);
  // `M` is how many of the club's men threw on the latest date. It must be complete before the
  // first pitcher is judged: from 4 up it adds pitches for rested relievers, and above 6 it
  // switches off the trend factor.
  int M = 0;
  for (int p = 1; p <= kRosterPlaceCount; ++p) {
    const auto& rec = players[static_cast<std::size_t>(p)];
    if (rec.Get(pr::TeamNumber) == team && rec.Get(pr::RecentPitches, 1) > 0) ++M;
  }

  const GameGlobals& game = Game();
  LeagueState& league = League();
  const GameKind gameType = league.teams.GameType;
  const bool playoffGame = today.playoff;
  const bool inProgress = game.GameInProgress;
  // When true, `RecentPitches` 1 is taken as work from earlier today: the load weights and the
  // rest windows move back one date, and those pitches come off his allowance.
  const bool secondGameToday = !playoffGame && inProgress && d.TickerAvailable && gameType != GameKind::Exhibition &&
                               ScheduledGameIsSecondOfDay();
  const auto& rules = league.rules.LeagueRules;
  const bool alternateReality = rules.Get(records::league_rules::AlternateRealityRatings) == 1;
  const bool useDaily = rules.Get(records::league_rules::UseDailyLineups) == 1;
  // Games the club has played. It stays 0 for a team outside the table; the pace formula divides
  // by `TG + 0.1`, so 0 does no harm there.
  double TG = 0;
  if (team >= 0 && team < records::team::kTableTeams) {
    const auto& t = league.teams.TeamTable[static_cast<std::size_t>(team)];
    TG = static_cast<double>(t.Get(records::team::Wins)) + t.Get(records::team::Losses);
  }

  std::array<bool, kStatusPlaces> startedWithinRest{};
  for (int p = 1; p <= kRosterPlaceCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    auto& rec = players[i];
    // Cleared before the skips below, so places of other clubs and men without real games end with
    // no count from an earlier update.
    d.PermanentEPC[s][i] = 0;
    d.GameEPC[s][i] = 0;
    d.ShortRest[s][i] = 0;
    if (rec.Get(pr::TeamNumber) != team) continue;
    const auto real = rec.Pitching(1);
    const auto replay = rec.Pitching(2);
    // The estimate divides by real games, so zero must not get past this point.
    if (real.Get(pl::Games) == 0) continue;

    // Usage targets.
    d.UsageTargetExceeded[s][i] = 0;
    const int inningsTarget = rec.Get(pr::InningsTarget);
    const int gamesTarget = rec.Get(pr::GamesTarget);
    // Both targets must be set for either to be tested, with 1 % of leeway. Innings are compared
    // as outs: a target of 200 allows 200 * 1.01 * 3 = 606 outs, and the 607th sets the mark.
    if (!playoffGame && gameType == GameKind::League && inningsTarget >= 1 && gamesTarget != 0 &&
        (replay.Get(pl::OutsPitched) > inningsTarget * 1.01 * 3 || replay.Get(pl::Games) > gamesTarget * 1.01))
      d.UsageTargetExceeded[s][i] = 1;

    PitcherDayInput in;
    PitchEstimateInput& e = in.estimate;
    for (int k = 1; k <= 4; ++k) e.P[static_cast<std::size_t>(k)] = rec.Get(pr::RecentPitches, static_cast<std::size_t>(k));
    e.G = real.Get(pl::Games);
    e.GS = real.Get(pl::GamesStarted);
    e.CG = real.Get(pl::CompleteGames);
    e.SV = real.Get(pl::Saves);
    e.BF = real.Get(pl::BattersFaced);
    e.OUTS = real.Get(pl::OutsPitched);
    e.rG = replay.Get(pl::Games);
    e.rGS = replay.Get(pl::GamesStarted);
    e.rOUTS = replay.Get(pl::OutsPitched);
    e.BB = static_cast<double>(rec.PitchingAllowed(1).Get(bl::Walks)) + rec.PitchingAllowed(4).Get(bl::Walks);
    e.K = static_cast<double>(rec.PitchingAllowed(1).Get(bl::Strikeouts)) + rec.PitchingAllowed(4).Get(bl::Strikeouts);
    e.Year = rec.Get(pr::Year);
    e.League = rec.Get(pr::League);
    e.SG = d.UsageSeasonGames[s][i];
    e.PPB = PitchCountFigure(p, slot, 3);
    e.AlternateReality = alternateReality;
    e.PlayoffGame = playoffGame;
    e.GameInProgress = inProgress;
    e.LeagueGameType = gameType == GameKind::League;
    e.SecondGameOfDay = secondGameToday;
    d.PitchesPerBatter[s][i] = e.PPB;

    in.ArmCondition = rec.Get(pr::ArmCondition);
    in.PlayoffGames = loader.GamePlayoffStats[s][i].Pitching().Get(pl::Games);
    in.TG = TG;
    in.M = M;
    // Only the era lookup uses the clamped year; the estimate keeps the player's own.
    const int eraYear = std::clamp<int>(e.Year, 1880, 2100);
    in.EraGames = league.era.At(eraYear, 1).Get(records::era::Games) * league.teams.SeasonLengthFactor;
    if (!playoffGame && useDaily && IsCalendarDate(today.month, today.day))
      in.DailyLineupStarter = NamedDailyStarter(club, p, today.month, today.day);
    in.ExhibitionInProgress = inProgress && gameType == GameKind::Exhibition;

    const PitcherDay day = JudgePitcherDay(in);
    // A season length of 0 is judged as 162 and stored here, so that the emergency counts, which
    // divide by it, work from the same figure.
    if (d.UsageSeasonGames[s][i] == 0) d.UsageSeasonGames[s][i] = static_cast<std::int32_t>(day.estimate.SG);
    // These two are single values, not one per place: after the loop they belong to the last
    // pitcher judged.
    d.EstimatedPitchCount = day.estimate.E;
    d.CompleteGameRatio = day.estimate.CGR;

    // A real line with more starts than games is repaired for good.
    if (real.Get(pl::Games) < real.Get(pl::GamesStarted)) real.Set(pl::GamesStarted, real.Get(pl::Games));
    // The manual pitch count of older records is cleared once.
    if (rec.Get(pr::PermanentPitchCountMark) != 9) {
      // Has to happen before `ApplyDailyPlayerChecks`, which lets any manual count other than 0
      // replace both of the day's counts.
      rec.Set(pr::PermanentPitchCount, 0);
      rec.Set(pr::PermanentPitchCountMark, 9);
    }
    d.PermanentEPC[s][i] = day.PermanentEPC;
    d.GameEPC[s][i] = day.PermanentEPC;
    startedWithinRest[i] = day.StartedWithinUsualRest;
  }

  // The second game of a league doubleheader: the first game's pitches count against today.
  if (gameType == GameKind::League && ScheduledGameIsSecondOfDay()) {
    for (int p = 1; p <= kRosterPlaceCount; ++p) {
      const std::size_t i = static_cast<std::size_t>(p);
      if (d.PermanentEPC[s][i] <= 0) continue;
      // A count of 100 after 40 pitches in the first game leaves 100 - 26 = 74, which rounds up to
      // 75.
      double left = platform::RoundHalfEven(d.PermanentEPC[s][i] - 0.65 * players[i].Get(pr::RecentPitches, 1));
      if (left < 0) left = 0;
      d.PermanentEPC[s][i] = RoundUpToFive(left);
      d.GameEPC[s][i] = d.PermanentEPC[s][i];
    }
  }

  // A pitcher who has already thrown 75 pitches today is done for the day.
  if (inProgress && today.month > 0 && today.day > 0 &&
      IsCalendarDate(today.month, today.day)) {
    for (int p = 1; p <= kRosterPlaceCount; ++p) {
      const std::size_t i = static_cast<std::size_t>(p);
      // Only `PermanentEPC` needs clearing, since `ApplyDailyPlayerChecks` rebuilds `GameEPC` from
      // it. The 0 also makes him a candidate for an emergency count.
      if (calendars[i].Get(pc::PitchesByDate(today.month, today.day)) >= 75) d.PermanentEPC[s][i] = 0;
    }
  }

  // The draws come first because a manual count may still replace a 0, and the emergency step
  // takes only those left at 0. In the other order the draws would overwrite the poor form and
  // vary the emergency count.
  ApplyDailyPlayerChecks(slot);
  SetEmergencyPitchCounts(slot);
  // Short rest: a starter cleared for a full count today (not a resting arm
  // kept for an emergency) who started sooner than his usual rest.
  for (int p = 1; p <= kRosterPlaceCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    // A count above 0 is not enough by itself, because the emergency step has just given resting
    // pitchers one too.
    if (startedWithinRest[i] && d.PermanentEPC[s][i] > 0 && d.EmergencyOnly[s][i] == 0) d.ShortRest[s][i] = 1;
  }
}

}  // namespace halvar::league
