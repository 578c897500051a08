// Team load stage 6: reads each roster player's extra record, applies its
// one-time upgrades (each guarded by a marker byte in the record, so it runs
// once per player and league), caps implausible values, and ends with the
// club's complete-game and original-team checks. Reads one file, writes none.
#include "league/loader/load_extra_records.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/player_notes.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace extra = records::player_extra;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace hg = records::high_game;
using records::PlayerExtraRecord;
using records::PlayerRecord;
using records::TeamRecord;

// The loader's names for extra-record bytes that the record's own layout names
// after other uses (same offsets and widths).
constexpr extra::Byte HeightFeet{4510};
constexpr extra::Byte HeightInches{4511};
constexpr extra::Integer Weight{4512};
constexpr extra::Byte NewsFlagMarker{4515};
constexpr extra::Byte NewsFlag{4516};
constexpr extra::Byte PitcherUsageMarker{4517};
constexpr auto PitcherUsageCode = extra::PullStarterOpener;
constexpr auto AbsenceMarker = extra::LoaderMark10;
constexpr auto Suspended = extra::InjuryFlag;
constexpr auto DhCountsMarker = extra::LoaderMark11;
constexpr extra::Integers<4> DhCounts{4530};
constexpr auto CatcherInterferenceMarker = extra::LoaderMark12;
constexpr auto CatcherInterference = extra::PlayoffRobbed;
constexpr auto BallsThrown = extra::Balls;
static_assert(HeightFeet.offset == extra::RatingsEditBytes.offset && Weight.offset == extra::RatingsEditValue.offset);
static_assert(PitcherUsageCode.offset == 4518 && Suspended.offset == 4528 && CatcherInterference.offset == 4539);
static_assert(DhCounts.offset + DhCounts.kWidth == CatcherInterferenceMarker.offset);

// The fielding extras: two runs of bytes on either side of the salary.
struct ByteRun {
  std::size_t offset;
  std::size_t width;
};
constexpr ByteRun kFieldingExtrasBeforeSalary{extra::DefenseCounts.offset, extra::DefenseCounts.kWidth};
constexpr ByteRun kFieldingExtrasAfterSalary{extra::GroundBallCounts.offset,
                                             extra::NotesMark.offset - extra::GroundBallCounts.offset};
static_assert(kFieldingExtrasBeforeSalary.offset == 4317 &&
              kFieldingExtrasBeforeSalary.offset + kFieldingExtrasBeforeSalary.width == extra::Salary.offset);
static_assert(kFieldingExtrasAfterSalary.offset == extra::Salary.offset + 4 && kFieldingExtrasAfterSalary.width == 52);

// The six per-opponent byte arrays whose values tell damaged statistics.
constexpr std::array kTestedOpponentArrays = {extra::VsTeamHits,         extra::VsTeamWalks,
                                              extra::VsTeamStrikeouts,   extra::VsTeamHitsAllowed,
                                              extra::VsTeamWalksAllowed, extra::VsTeamStrikeoutsPitched};
static_assert(kTestedOpponentArrays[0].offset == 376 && kTestedOpponentArrays[1].offset == 1016 &&
              kTestedOpponentArrays[2].offset == 1096 && kTestedOpponentArrays[3].offset == 2136 &&
              kTestedOpponentArrays[4].offset == 2616 && kTestedOpponentArrays[5].offset == 2696);
constexpr int kHighestOpponentCount = 210;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Applies `effect` and sets the marker when the marker is not yet `value`.
template <class Effect>
void Upgrade(PlayerExtraRecord& e, extra::Byte marker, int value, Effect effect) {
  if (e.Get(marker) == value) return;
  effect();
  e.Set(marker, value);
}

// The real pitching and batting figures the checks read.
struct RealLine {
  int g, gs, cg, sv, bf, outs;
  int ab, h, bb, sh;
};

RealLine RealOf(const PlayerRecord& p) {
  records::ConstPitchingLineView r = p.Pitching(records::stat_set::kReal);
  records::ConstBattingLineView b = p.RealBattingTotals();
  return {r.Get(pl::Games),       r.Get(pl::GamesStarted), r.Get(pl::CompleteGames), r.Get(pl::Saves),
          r.Get(pl::BattersFaced), r.Get(pl::OutsPitched), b.Get(bl::AtBats),        b.Get(bl::Hits),
          b.Get(bl::Walks),        b.Get(bl::SacrificeHits)};
}

int ReplayGamesPitched(const PlayerRecord& p) { return p.Pitching(records::stat_set::kReplay).Get(pl::Games); }
int ReplayBattingGames(const PlayerRecord& p) {
  return p.BattingExtra(records::stat_set::kReplay).Get(be::Games);
}
bool PlayedInReplay(const PlayerRecord& p) {
  if (ReplayGamesPitched(p) > 0) return true;
  for (int position = 1; position <= records::position::kFielding; ++position)
    if (p.Fielding(position, records::stat_set::kReplay).Get(fl::Games) > 0) return true;
  return false;
}
int RealFieldingGames(const PlayerRecord& p, int position) {
  return p.Fielding(position, records::stat_set::kReal).Get(fl::Games);
}

// A starter who finished his games, or a reliever with a share of saves, is
// not pulled for the closer.
void ApplyCloserRule(PlayerRecord& p) {
  const RealLine r = RealOf(p);
  if (r.cg >= 2) {
    const double perGame = r.outs / (r.g + 0.1);
    const double finished = r.cg / (r.gs + 0.1);
    if (perGame >= 6.5 && finished > 0.3) p.Set(player::PullForCloser, 0);
    if (perGame >= 7 && finished > 0.2) p.Set(player::PullForCloser, 0);
  }
  // A line with more starts than games has no relief share to speak of.
  const int relief = r.g - r.gs;
  if (relief > 0 && r.sv >= 2 && static_cast<double>(r.sv) / relief >= 0.15) p.Set(player::PullForCloser, 0);
}

// The opener limit of a modern starter who went less than two innings a start.
int OpenerCode(const PlayerRecord& p) {
  const RealLine r = RealOf(p);
  const bool modern = r.g >= 1 && p.Get(player::Year) >= 2018;
  if (!modern || r.gs < 1 || r.cg != 0) return 0;
  const double inningsPerGame = r.outs / 3.0 / r.g;
  int code = 0;
  if (inningsPerGame < 2) code = 5;  // "1-2 inn"
  if (inningsPerGame < 1) code = 3;  // "0-1 inn"
  return code;
}

void ApplyDisplayFlags(PlayerRecord& p) {
  const RealLine r = RealOf(p);
  auto batters = [&] { return p.Get(player::DisplayWithBatters); };
  auto pitchers = [&] { return p.Get(player::DisplayWithPitchers); };
  // The season import marks everyone with a pitching line a pitcher first, so a
  // batter who pitched an inning or two is kept with the batters whatever that mark.
  if (r.bf < 15 && r.ab > 15) p.Set(player::DisplayWithBatters, 1);
  // So is an everyday batter who pitched a few mop-up games: more at bats than
  // batters faced, where a pitcher who batted a hundred times faced far more.
  if (r.ab > 100 && r.bf < r.ab) p.Set(player::DisplayWithBatters, 1);
  if (pitchers() == 0 && r.bf == 0) p.Set(player::DisplayWithBatters, 1);
  if (r.bf >= 1) p.Set(player::DisplayWithPitchers, 1);
  if (batters() == 0 && pitchers() == 0) p.Set(player::DisplayWithBatters, 1);
  if (batters() == 1 && r.g == 0) p.Set(player::DisplayWithPitchers, 0);
}

// No position's range is above that of the position he played most.
void CapRangeRatings(PlayerRecord& p) {
  int primary = 0;
  int best = 0;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const int games = RealFieldingGames(p, pos);
    if (games > best) {
      best = games;
      primary = pos;
    }
  }
  if (primary == 0) return;
  const int cap = p.Get(player::RangeRating, At(primary));
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    if (pos != primary && p.Get(player::RangeRating, At(pos)) > cap) p.Set(player::RangeRating, At(pos), cap);
  }
}

void Zero(PlayerExtraRecord& e, ByteRun run) { e.view().Fill(run.offset, run.width, 0); }

void ClearFieldingExtras(PlayerExtraRecord& e) {
  Zero(e, kFieldingExtrasBeforeSalary);
  Zero(e, kFieldingExtrasAfterSalary);
}

void ClearOpponentStats(PlayerExtraRecord& e) { Zero(e, {extra::kVsTeamOffset, extra::kVsTeamWidth}); }

// Every figure of the four split lines except the intentional walks.
void ClearSplitLines(PlayerExtraRecord& e) {
  for (std::size_t k = 1; k <= 2; ++k) {
    for (records::BattingLineView line : {e.BattingDayNight(k), e.PitchingAllowedDayNight(k)}) {
      // The fields cover the line: zeroed whole, with the walks put back.
      const std::uint8_t intentionalWalks = line.Data()[bl::IntentionalWalks.offset];
      std::memset(line.Data(), 0, records::BattingLine::kSize);
      line.Data()[bl::IntentionalWalks.offset] = intentionalWalks;
    }
  }
}

bool OpponentStatsImplausible(const PlayerExtraRecord& e) {
  // The largest count of each array, without stopping early: every load
  // tests every player, and a sound record is read to its end anyway.
  // Each array is one run of bytes, by opponent 1 to 80.
  std::uint8_t most = 0;
  for (const auto& array : kTestedOpponentArrays) {
    const std::uint8_t* counts = e.bytes.data() + array.OffsetOf(1);
    for (int t = 0; t < extra::kOpponents; ++t) most = std::max(most, counts[t]);
  }
  return most > kHighestOpponentCount;
}

void ClearGameLog(PlayerExtraRecord& e) {
  for (std::size_t k = 1; k <= 2; ++k) e.Set(extra::GameLogTotals, k, 0.0);
  for (std::size_t k = 1; k <= 4; ++k) e.Set(extra::GameLogCounts, k, 0);
  for (int k = 1; k <= extra::kHighGames; ++k) {
    records::HighGameView entry = e.HighGame(At(k));
    entry.Set(hg::Value, 0);
    entry.Set(hg::OpponentTeam, 0);
    entry.Set(hg::Month, 0);
    entry.Set(hg::Day, 0);
    entry.Set(hg::SecondValue, 0);
    entry.Set(hg::ReservedText, "");
  }
}

// A suspension during a game that reaches more than ten days ahead, or into a
// later month after the first week, is taken for an injury instead.
void CheckSuspension(const PlayerRecord& p, PlayerExtraRecord& e, const ExtraCheckContext& c) {
  if (!c.gameInProgress || e.Get(Suspended) == 0) return;
  const int month = p.Get(player::InjuredUntilMonth);
  const int day = p.Get(player::InjuredUntilDay);
  if (month == 0 || day == 0 || month >= 99) return;
  if (day > c.currentDay + 10) e.Set(Suspended, 0);
  if (month > c.currentMonth && c.currentDay > 7) e.Set(Suspended, 0);
}

bool BiographyPlausible(const PlayerRecord& p, const PlayerExtraRecord& e) {
  const int weight = e.Get(Weight);
  return p.Get(player::Year) >= 2018 && e.Get(extra::Salary) >= 500000 && e.Get(HeightFeet) >= 4 &&
         weight >= 100 && weight <= 400 && e.Get(HeightInches) <= 11;
}

void OwnPlayerChecks(PlayerRecord& p, PlayerExtraRecord& e, const ExtraCheckContext& c) {
  records::PitchingLineView replay = p.Pitching(records::stat_set::kReplay);
  const bool pitchedInReplay = ReplayGamesPitched(p) >= 1;
  if (replay.Get(pl::DoublePlaysInduced) > 150) replay.Set(pl::DoublePlaysInduced, 150);
  if (ReplayGamesPitched(p) == 0) replay.Set(pl::DoublePlaysInduced, 0);

  Upgrade(e, extra::StreaksMarker, 99, [&] {
    for (std::size_t k = 1; k <= 4; ++k) e.Set(extra::PitcherStreaks, k, 0);
  });
  Upgrade(e, extra::InheritedRunnersMarker, 99, [&] {
    e.Set(extra::InheritedRunnersLate, pitchedInReplay ? 1 : 0);
    e.Set(extra::InheritedRunners, 0);
    e.Set(extra::InheritedRunnersScored, 0);
  });
  Upgrade(e, extra::PitchTotalsMarker, 99, [&] {
    e.Set(extra::PitchTotalsLate, pitchedInReplay ? 1 : 0);
    e.Set(extra::PitchesThrown, 0);
    e.Set(BallsThrown, 0);
  });
  if (p.Get(player::PostGameInjuriesMarker) != 99) {
    p.Set(player::PostGameInjuries, 0);
    p.Set(player::PostGameInjuriesMarker, 99);
  }
  Upgrade(e, extra::GamesStartedMarker, 111, [&] {
    const bool unplayed = ReplayGamesPitched(p) == 0 && ReplayBattingGames(p) <= 0 && c.clubGames <= 0;
    e.Set(extra::GamesStartedLate, unplayed ? 0 : 1);
    for (int pos = 1; pos <= records::position::kFielding; ++pos) {
      for (int set : {records::stat_set::kReal, records::stat_set::kReplay})
        p.Fielding(pos, set).Set(fl::GamesStarted, 0);
    }
  });
  Upgrade(e, extra::GameLogMarker, 33, [&] { ClearGameLog(e); });
}

}  // namespace

int NotesVersionFor(int year) { return year >= 2019 ? year - 2018 : 155; }

int PitcherBuntRating(const PlayerRecord& p) {
  const RealLine r = RealOf(p);
  int primary = r.g == 0 ? 10 : 1;
  int best = r.g;
  for (int pos = 2; pos <= records::position::kFielding; ++pos) {
    const int games = RealFieldingGames(p, pos);
    if (games > best) {
      best = games;
      primary = pos;
    }
  }
  if (primary != records::position::kPitcher) return 0;
  int rating = 3;
  if (r.ab + r.bb >= 20) rating = 4;
  // Hits without at bats give no average: the step is not met.
  if (r.h >= 2 && r.ab > 0 && static_cast<double>(r.h) / r.ab >= 0.2) rating += 1;
  return 100 + std::min(rating, 5);
}

bool CheckExtraRecord(PlayerRecord& p, PlayerExtraRecord& e, const ExtraCheckContext& c) {
  const RealLine real = RealOf(p);
  const int year = p.Get(player::Year);

  if (e.Get(extra::MissedSuspended) > 15) e.Set(extra::MissedSuspended, 1);
  CheckSuspension(p, e, c);
  Upgrade(e, extra::CloserRuleMarker, 88, [&] {
    if (year > 1980) return;
    p.Set(player::PullForCloser, 1);
    ApplyCloserRule(p);
  });
  Upgrade(e, extra::EraBreakdownMarker, 99, [&] {
    records::ZeroField(e.view(), extra::BreakdownOuts);
    records::ZeroField(e.view(), extra::BreakdownEarnedRuns);
  });
  Upgrade(e, extra::NoHitterMarker, 99, [&] {
    e.Set(extra::NoHitters, 0);
    e.Set(extra::PerfectGames, 0);
  });
  // Set only once a rating is derived, so a non-pitcher is tested at every load.
  if (e.Get(extra::BuntRatingMarker) != 123 && real.g >= 1 && real.sh == 0) {
    if (const int rating = PitcherBuntRating(p)) {
      p.Set(player::BuntSacRating, rating);
      e.Set(extra::BuntRatingMarker, 123);
    }
  }
  Upgrade(e, CatcherInterferenceMarker, 99, [&] { e.Set(CatcherInterference, 0); });
  Upgrade(e, DhCountsMarker, 199, [&] { records::ZeroField(e.view(), DhCounts); });
  Upgrade(e, NewsFlagMarker, 99, [&] { e.Set(NewsFlag, 0); });
  Upgrade(e, PitcherUsageMarker, 99, [&] { e.Set(PitcherUsageCode, OpenerCode(p)); });
  if (BiographyPlausible(p, e)) e.Set(extra::BiographyMarker, 88);
  Upgrade(e, extra::BiographyMarker, 88, [&] {
    e.Set(extra::Salary, 0);
    e.Set(HeightFeet, 0);
    e.Set(HeightInches, 0);
    e.Set(Weight, 0);
    ClearFieldingExtras(e);
  });
  // Only a player with no replay game of any kind: a pitcher who never bats
  // (a designated hitter's league, a reliever gone before his turn) keeps
  // his outs in the field, which were wiped at every load of his club.
  if (ReplayBattingGames(p) == 0 && !PlayedInReplay(p)) ClearFieldingExtras(e);

  bool notesDue = false;
  const int version = NotesVersionFor(year);
  if (e.Get(extra::NotesVersion) != version) {
    e.Set(extra::NotesVersion, version);
    notesDue = true;
  }

  Upgrade(e, extra::MonthlyMarker, 99, [&] {
    records::ZeroField(e.view(), extra::PitchingByMonth);
    records::ZeroField(e.view(), extra::PitchingByMonthOuts);
    records::ZeroField(e.view(), extra::PitchingByMonthExtra);
  });
  Upgrade(e, AbsenceMarker, 55, [&] {
    e.Set(extra::Ejections, 0);
    e.Set(extra::MissedSuspended, 0);
    e.Set(extra::MissedInjured, 0);
    e.Set(Suspended, 0);
  });
  e.Set(extra::ImportKey, "");
  Upgrade(e, extra::PoorPlaysMarker, 99, [&] {
    for (int pos = 1; pos <= records::position::kFielding; ++pos) e.Set(extra::PoorPlays(pos, 2), 0);
  });
  const bool runSupportSound = e.Get(extra::RunSupportGames) <= 1000 && e.Get(extra::RunSupportMarker) == 99 &&
                               e.Get(extra::RunSupportRuns) <= 2000;
  if (!runSupportSound) {
    e.Set(extra::RunSupportMarker, 99);
    e.Set(extra::RunSupportGames, 0);
    e.Set(extra::RunSupportRuns, 0);
  }
  Upgrade(e, extra::LineupDisplayMarker, 99, [&] { ApplyDisplayFlags(p); });
  if (p.Get(player::TeamNumber) == c.club) OwnPlayerChecks(p, e, c);
  Upgrade(e, extra::RangeCapMarker, 99, [&] { CapRangeRatings(p); });
  Upgrade(e, extra::OpponentStatsMarker, 123, [&] {
    ClearSplitLines(e);
    ClearOpponentStats(e);
  });
  if (OpponentStatsImplausible(e)) ClearOpponentStats(e);
  return notesDue;
}

void CheckClubExtraTotals(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int n = target.club;
  auto& slot = s.GamePlayers[At(target.slot)];
  TeamRecord& club = League().teams.TeamTable[At(n)];

  int ownCompleteGames = 0;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const PlayerRecord& p = slot[At(k)];
    if (p.Get(player::TeamNumber) == n)
      ownCompleteGames += p.Pitching(records::stat_set::kReplay).Get(pl::CompleteGames);
  }
  records::View replay = club.TeamPitching(team::kReplaySet);
  if (replay.Get(records::team_pitching::CompleteGames) > ownCompleteGames)
    replay.Set(records::team_pitching::CompleteGames, ownCompleteGames);

  // The club being loaded is the own players' club by definition; the slot's
  // recorded club may be unset or left from an earlier game.
  const std::string abbreviation = platform::Trim(club.Get(team::Abbreviation));
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    PlayerRecord& p = slot[At(k)];
    if (p.Get(player::TeamNumber) != n) continue;
    if (platform::Trim(p.Get(player::OriginalTeam)).empty() || p.Get(player::OriginalTeamMarker) != 99) {
      p.Set(player::OriginalTeamMarker, 99);
      p.Set(player::OriginalTeam, abbreviation);
    }
  }
}

bool LoadExtraRecordsStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int slot = target.slot;
  const int n = target.club;
  if (s.SkipExtraRecordsFlag != 1) {
    auto file = OpenLeagueRecordFile(extra::kFileName, PlayerExtraRecord::kRecordLength);
    if (!file) return false;
    const TeamRecord& club = League().teams.TeamTable[At(n)];
    ExtraCheckContext context;
    context.club = n;
    context.clubGames = club.Get(team::Wins) + club.Get(team::Losses);
    context.gameInProgress = Game().GameInProgress;
    context.currentMonth = target.today.month;
    context.currentDay = target.today.day;
    ReadRosterAhead(*file, n);
    const HeldPlayerNotesSource heldNotes;
    // An empty place whose extra record is still all zero bytes (its slot was
    // cleared and nothing wrote the place since) comes out of the checks as
    // the last such place did when its player record is the same: half the
    // places of a roster are empty, and the checks' clears and notes look-up
    // of a blank record cost more than copying what they gave.
    auto& extras = s.GamePlayers2[At(slot)];
    struct BlankPlace {
      bool known = false;
      bool notesDue = false;
      PlayerRecord before, after;
      PlayerExtraRecord extra;
      std::string message;
    };
    BlankPlace blank;
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      PlayerRecord& p = s.GamePlayers[At(slot)][At(k)];
      const int number = club.Get(team::RosterRecordNumbers, At(k));
      const bool blankExtra = number <= 0 && extras.KnownZero(At(k));
      if (blankExtra && blank.known && p.bytes == blank.before.bytes) {
        p = blank.after;
        extras.Overwritten(At(k)) = blank.extra;
        if (blank.notesDue) League().MessageText = blank.message;
        continue;
      }
      // A record read ahead is copied over the place whole: the place is not
      // zeroed for it first.
      const std::uint8_t* ahead = number > 0 ? ReadAheadRecord(*file, number, PlayerExtraRecord::kSize) : nullptr;
      PlayerExtraRecord& e = ahead ? extras.Overwritten(At(k)) : extras[At(k)];
      if (ahead) CopyRecordImage(ahead, file->File().RecordLength(), e.span());
      else if (number > 0 && !ReadLeagueRecord(*file, number, e.span())) return false;
      if (blankExtra) blank.before = p;
      const bool notesDue = CheckExtraRecord(p, e, context);
      if (notesDue) AttachPlayerNotes(p, e);
      if (blankExtra) {
        blank.known = true;
        blank.notesDue = notesDue;
        blank.after = p;
        blank.extra = e;
        if (notesDue) blank.message = League().MessageText;
      }
    }
  }
  // The places past the roster a clear left waiting are zeroed now, so that
  // the game's reads of the slot take the short way.
  s.GamePlayers2[At(slot)].SettleAll();
  CheckClubExtraTotals(target);
  return true;
}

}  // namespace halvar::league
