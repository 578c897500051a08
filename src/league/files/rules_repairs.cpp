// The rules load's repair table: each one-time default is keyed by a marker
// byte, so a record from an older version is upgraded at its first load and a
// current record is left alone; range repairs run at every load.
#include "league/files/rules_repairs.h"

#include <initializer_list>

#include "platform/basic.h"

namespace halvar::league {

namespace lr = records::league_rules;
using records::LeagueRulesRecord;

namespace {

using records::Byte;

// True (and the marker set) when the default keyed by `marker` is still due.
bool Due(LeagueRulesRecord& r, Byte marker, std::uint8_t value) {
  // Due means "differs from this value", so a zeroed record and one marked with another number
  // both take the default. Changing a value passed in by a caller would therefore overwrite that
  // setting once in leagues already saved.
  if (r.Get(marker) == value) return false;
  r.Set(marker, value);
  return true;
}

// A switch byte outside 0 and 1 becomes `fallback`.
void KeepSwitch(LeagueRulesRecord& r, Byte field, std::uint8_t fallback) {
  // Tells a damaged byte from a choice: a stored 0 or 1 is the user's and stays.
  if (r.Get(field) > 1) r.Set(field, fallback);
}

// Works in two passes, clearing the settings first and then switching on the chosen ones. Several
// fields appear in both, so the order matters.
void ApplyPauseDefaults(LeagueRulesRecord& r) {
  for (int t = 1; t <= 80; ++t) r.Set(lr::PauseTeam, t, 255);
  for (Byte f : {lr::PauseCGShutout, lr::PauseNoHitter, lr::PauseGameHR, lr::PauseGameHit, lr::PauseGameSb,
                 lr::PauseHittingStreak, lr::PauseGamePitcherK, lr::PauseSetting839, lr::PauseTriplePlay,
                 lr::PauseGrandSlam, lr::PauseFight, lr::PauseInjury, lr::PauseEjection, lr::PauseNoHitterInning,
                 lr::GameOverScoreWithin}) {
    r.Set(f, 0);
  }
  for (int k = 1; k <= 5; ++k) r.Set(lr::PauseSettings, k, 0);
  r.Set(lr::BlowoutSkipPause, 1);
  for (int k = 1; k <= 50; ++k) {
    r.Set(lr::PauseBattingMilestone, k, 0);
    r.Set(lr::PitcherMilestone, k, 0);
  }
  // These have to follow the clearing loop above, which sets the same fields to 0.
  r.Set(lr::PauseTriplePlay, 1);
  r.Set(lr::PauseNoHitter, 1);
  r.Set(lr::PauseGameHR, 3);
  r.Set(lr::PauseGameHit, 5);
  r.Set(lr::PauseGameSb, 5);
  r.Set(lr::PauseHittingStreak, 20);
  r.Set(lr::PauseGamePitcherK, 15);
  // Milestones not listed stay off: number 7 keeps the 0 from the loop above, while 8 becomes 1.
  for (int k : {3, 4, 5, 6, 8, 10, 11, 12, 14, 15, 16, 17, 18, 22, 23}) r.Set(lr::PauseBattingMilestone, k, 1);
  for (int k : {1, 2, 4, 5, 6, 8, 9}) r.Set(lr::PitcherMilestone, k, 1);
}

// Stricter than `IsProjectionLeagueFolder`: the word must end the path, with at most one backslash
// after it. Upper and lower case are treated alike.
bool EndsWithProjection(const std::string& folder) {
  std::string up = platform::UCase(folder);
  auto ends = [&](std::string_view tail) {
    // The size is compared first, because the subtraction would wrap round on a path shorter than
    // the tail.
    return up.size() >= tail.size() && up.compare(up.size() - tail.size(), tail.size(), tail) == 0;
  };
  return ends("PROJECTION") || ends("PROJECTION\\");
}

// Turns a table into its running maximum: 0, 5, 3, 8, 2 becomes 0, 5, 5, 8, 8. It is a template so
// that it can serve the different penalty table fields.
template <class Table>
void RaiseSoNoEntryFalls(LeagueRulesRecord& r, Table table) {
  // Entry 0 has nothing before it and is left alone. Going upward matters, since a raised entry
  // must count when the next one is compared.
  for (int p = 1; p <= 39; ++p) {
    if (r.Get(table, p) < r.Get(table, p - 1)) r.Set(table, p, r.Get(table, p - 1));
  }
}

}  // namespace

bool IsProjectionLeagueFolder(const std::string& folder) {
  if (folder.size() <= 12) return false;
  std::string up = platform::UCase(folder);
  // Starting positions 1 to length - 10: a name at the very end is not counted.
  for (std::size_t start = 0; start + 10 < up.size(); ++start) {
    // One character after the word is enough: "C:\BB\PROJECTION\" has 17 characters, so the start
    // at 6 is tried and matches. Without the last backslash there are 16, and that start is left
    // out.
    if (up.compare(start, 10, "PROJECTION") == 0) return true;
  }
  return false;
}

// Has to run before `SetRosterLimitForDate`, which reads the roster choices set at the end. Most
// entries act once, by marker; those without one test the stored value and run at each load.
void ApplyRulesRepairsBeforeLimits(LeagueRulesRecord& r, const RulesRepairFacts& facts) {
  const int year = facts.team1Year;
  if (Due(r, lr::PauseDefaultsMark, 99)) ApplyPauseDefaults(r);
  if (Due(r, lr::EjectionsMark, 99)) r.Set(lr::Ejections, 1);
  if (Due(r, lr::UniversalDurabilityMark, 99)) r.Set(lr::UniversalDurability, 0);
  // Club 1's year decides: 2020 gives 3 and 2019 gives 1.
  if (Due(r, lr::MinimumBattersFacedMark, 77)) r.Set(lr::MinimumBattersFaced, year > 2019 ? 3 : 1);
  // Goes by the club in side slot 1: 2021 gives 5 and 2018 gives 6. For 2016 or earlier the stored
  // value stays, but the marker is set all the same, so a later year does not bring the default
  // back.
  if (Due(r, lr::MoundTripsMark, 99)) {
    if (facts.slot1Year > 2019) r.Set(lr::MoundTrips, 5);
    else if (facts.slot1Year > 2016) r.Set(lr::MoundTrips, 6);
  }
  if (Due(r, lr::UsageCarryOverMark, 99)) r.Set(lr::UsageCarryOver, 0);
  if (Due(r, lr::ExtraInningsMark, 99)) r.Set(lr::ExtraInningsRunnerOnSecond, 0);
  if (Due(r, lr::HideRealStatsMark, 99)) r.Set(lr::HideRealStats, 0);
  if (Due(r, lr::PitcherLimitMark, 111)) {
    // The side slot's year is used here too, not club 1's, and one test settles the four limits
    // together.
    bool modern = facts.slot1Year > 2019;
    r.Set(lr::PitcherMaxOpeningDay, modern ? 13 : 0);
    r.Set(lr::PitcherMaxMidSeason, modern ? 13 : 0);
    r.Set(lr::PitcherMaxSept, modern ? 14 : 0);
    r.Set(lr::PitcherMaxPlayoffs, modern ? 13 : 0);
  }
  if (Due(r, lr::RecapMark, 99)) {
    r.Set(lr::RecapSettings, 1, 0);
    r.Set(lr::RecapSettings, 2, 1);
    r.Set(lr::RecapSettings, 3, 0);
  }
  if (Due(r, lr::SalaryValueMark, 99)) r.Set(lr::SalaryValue, year >= 2018 ? 1 : 0);
  if (Due(r, lr::LeagueLogoMark, 99)) r.Set(lr::LeagueLogoName, "LeagueLogo.jpg");
  if (Due(r, lr::BoxDateTimeStampMark, 99)) r.Set(lr::BoxDateTimeStamp, 1);
  if (Due(r, lr::DraftEligibilityMark, 199)) {
    const int bounds[8] = {0, 9999, 0, 9999, 0, 99, 0, 9999};
    // The field counts from 1 and the array from 0, so entry 6 takes `bounds[5]`, which is 99.
    for (int k = 1; k <= 8; ++k) r.Set(lr::DraftEligibility, k, bounds[k - 1]);
  }
  if (Due(r, lr::RulesWindowMark, 11)) r.Set(lr::RulesWindowSetting993, 0);
  if (Due(r, lr::QuickPitchHitMark, 99)) r.Set(lr::AllowQuickPitchHit, 1);
  if (Due(r, lr::NoPitchIBBMark, 99)) {
    // A folder ending in the word counts as modern whatever club 1's year is.
    r.Set(lr::NoPitchIBB, (year > 2016 || EndsWithProjection(facts.leagueFolder)) ? 1 : 0);
  }
  if (Due(r, lr::ReplayReviewMark, 44)) {
    r.Set(lr::AllowReplayReviews, 0);
    r.Set(lr::HrReviewsOnly, 0);
    // Three cases by year: 2005 has no reviews, 2010 has them from the booth setting and the
    // manager, and 2014 adds the crew chief. `CrewChiefReviews` is written in the last case and
    // otherwise keeps what the record holds.
    if (year < 2008) {
      r.Set(lr::BoothReviewsInning, 0);
      r.Set(lr::ManagerReviews, 0);
    } else {
      r.Set(lr::AllowReplayReviews, 1);
      r.Set(lr::BoothReviewsInning, 8);
      r.Set(lr::ManagerReviews, 1);
      if (year > 2013) r.Set(lr::CrewChiefReviews, 1);
    }
  }
  if (Due(r, lr::OutfieldersOutOfPositionMark, 99)) r.Set(lr::OutfieldersOutOfPosition, 0);
  if (Due(r, lr::DiveAndRiskyPlayMark, 99)) r.Set(lr::DiveAndRiskyPlayManager, 1);
  if (Due(r, lr::GenericSplitMark, 99)) r.Set(lr::GenericSplit, 1);
  if (Due(r, lr::DisplayMark, 99)) {
    r.Set(lr::ShowChance, 1);
    r.Set(lr::BaseCoachDisplay, 1);
    r.Set(lr::ShowSteal, 1);
    r.Set(lr::Clock, 0);
    r.Set(lr::DisplayPitchCounts, 1);
  }
  if (Due(r, lr::TickerMark, 99)) r.Set(lr::Ticker, 0);
  // Needs no marker, because the swap undoes its own condition: afterwards entry 1 reads "NL" and
  // the next load passes it by.
  if (platform::Trim(r.Get(lr::DivisionNames, 5)) == "NL" && platform::Trim(r.Get(lr::DivisionNames, 1)) == "AL" &&
      year < 1980) {
    r.Set(lr::DivisionNames, 1, "NL");
    r.Set(lr::DivisionNames, 5, "AL");
  }
  if (Due(r, lr::BaseAdvancementMark, 99)) r.Set(lr::OfferBaseAdvancementOption, 3);
  // Not a one-time default: the year is taken from the clubs at each load and replaces the stored
  // one.
  r.Set(lr::SeasonYear, facts.seasonYear);
  // The value is checked along with the marker. With the marker in place a stored 7 stays, while 5
  // or 12 goes back to 9.
  if (r.Get(lr::InningMark) != 11 || r.Get(lr::Inning) < 6 || r.Get(lr::Inning) > 9) {
    r.Set(lr::Inning, 9);
    r.Set(lr::InningMark, 11);
  }
  if (Due(r, lr::InningDoubleHeaderMark, 99)) r.Set(lr::InningListDoubleHeader, 9);
  if (Due(r, lr::TeamFlagsMark, 99)) {
    for (int t = 1; t <= 80; ++t) r.Set(lr::TeamFlags, t, 0);
  }
  if (r.Get(lr::HighlightAllTeams) > 1) r.Set(lr::HighlightAllTeams, 0);
  if (Due(r, lr::PostGameInjuryMark, 99)) r.Set(lr::PostGameInjury, 0);
  KeepSwitch(r, lr::PrivateLeaguePhotoFolder, 0);
  KeepSwitch(r, lr::BullpenWarmUp, 0);
  KeepSwitch(r, lr::DontUseAdditionalTransactionDates, 0);
  // Limited to club 1's year being 1958, and like the division swap it ends its own condition.
  // League 2's name is replaced without being looked at.
  if (platform::Trim(r.Get(lr::LeagueNames, 1)) == "AL" && year == 1958) {
    r.Set(lr::LeagueNames, 1, "NL");
    r.Set(lr::LeagueNames, 2, "AL");
  }
  if (Due(r, lr::GameEraResetMark, 99)) r.Set(lr::GameEra, 0);
  if (Due(r, lr::PauseChoiceMark, 1)) {
    r.Set(lr::BasesEmpty, 0);
    r.Set(lr::ScoreWithin, 0);
    r.Set(lr::RunnersOn, 0);
    r.Set(lr::LeaguePitchByPitch, 0);
  }
  if (Due(r, lr::AllTimeRecordsMark, 1)) r.Set(lr::AllTimeRecords, 1);
  // General defaults come first and the year's own values after them, so the order must stay. For
  // 2021 the choices 12 and 14 mean 26 players, 28 in September and 2 more on a doubleheader day.
  // For 2017 it is 25, 40 and 1 more.
  if (Due(r, lr::RosterLimitMark, 97)) {
    r.Set(lr::RosterLimitIndex, 11);  // 25 players
    r.Set(lr::SeptRosterLimitIndex, 26);  // 40 players
    r.Set(lr::MidSeasonMonth, 0);
    r.Set(lr::MidSeasonDay, 0);
    r.Set(lr::MidSeasonRosterLimit, 0);
    r.Set(lr::PlayOffRosterLimitIndex, 11);
    r.Set(lr::AdditionalPlayerForDoubleheaders, 0);
    r.Set(lr::Option, 0);
    if (year > 2019) {
      r.Set(lr::RosterLimitIndex, 12);
      r.Set(lr::SeptRosterLimitIndex, 14);
      r.Set(lr::AdditionalPlayerForDoubleheaders, 2);
    } else if (year > 2015) {
      r.Set(lr::AdditionalPlayerForDoubleheaders, 1);
    }
  }
}

// None of the fields handled here feeds the roster or pitcher limits, so running after them leaves
// those limits valid.
void ApplyRulesRepairsAfterLimits(LeagueRulesRecord& r) {
  if (Due(r, lr::PlayoffFormatMark, 111)) {
    // The table is cleared before entry 5 is switched on, so the default leaves exactly one of the
    // nine set.
    for (int k = 1; k <= 9; ++k) r.Set(lr::PlayoffFormat, k, 0);
    r.Set(lr::PlayoffFormat, 5, 1);
  }
  if (r.Get(lr::AlternateRealityRatings) > 1) r.Set(lr::AlternateRealityRatings, 0);
  if (Due(r, lr::AlternateRealityMark, 99)) r.Set(lr::AlternateRealityRatings, 0);
  KeepSwitch(r, lr::IpBf, 0);
}

void ApplyLateRulesRepairs(LeagueRulesRecord& r, const RulesRepairFacts& facts) {
  const int year = facts.team1Year;
  if (Due(r, lr::OneGameInjuryMark, 99)) r.Set(lr::OneGameInjury, 1);
  if (Due(r, lr::WarningPregameMark, 99)) r.Set(lr::WarningPregame, 1);
  if (Due(r, lr::WarningRosterMark, 99)) r.Set(lr::WarningRoster, 1);
  if (Due(r, lr::WarningHighMark, 99)) r.Set(lr::WarningHigh, 1);
  if (Due(r, lr::WarningExceededRealLifeMark, 99)) r.Set(lr::WarningExceededRealLife, 1);
  if (Due(r, lr::WarningRestMark, 99)) r.Set(lr::WarningRest, 1);
  if (Due(r, lr::WarningCatcherMark, 99)) r.Set(lr::WarningCatcher, 1);
  if (Due(r, lr::RequireRestMark, 99)) r.Set(lr::RequireRest, 1);
  if (Due(r, lr::ComputerGMMark, 99)) r.Set(lr::ComputerGM, 1);
  // The fallback matches the one-time default above, so a damaged byte ends up where a new league
  // starts.
  KeepSwitch(r, lr::ComputerGM, 1);
  // Must stay ahead of the conversion below. A record with neither mark is zeroed here and then
  // filled from its old tables; the other way round the converted values would be lost.
  if (Due(r, lr::PenaltyTablesMark, 177)) {
    for (int p = 0; p <= 39; ++p) {
      r.Set(lr::BatPenalties, p, 0);
      r.Set(lr::BatPenaltiesSecond, p, 0);
      r.Set(lr::PitchingPenalties, p, 0);
      r.Set(lr::PitchingPenaltiesSecond, p, 0);
    }
  }
  if (Due(r, lr::PenaltyConversionMark, 123)) {
    // Overrides the 0 that the early repairs may have given this rule in the same load.
    r.Set(lr::UsageCarryOver, 1);
    for (int p = 0; p <= 39; ++p) {
      // The low byte of each old entry is carried over, so values up to 255 arrive whole. The two
      // second tables have no old counterpart here and keep what they hold.
      r.Set(lr::BatPenalties, p, r.OldBatPenalties[p].LowByte());
      r.Set(lr::PitchingPenalties, p, r.OldPitchingPenalties[p].LowByte());
    }
  }
  // Comes after the clearing and the conversion, so converted tables are put in order as well.
  // With no marker, a table changed since the last load is corrected too.
  RaiseSoNoEntryFalls(r, lr::BatPenalties);
  RaiseSoNoEntryFalls(r, lr::BatPenaltiesSecond);
  RaiseSoNoEntryFalls(r, lr::PitchingPenalties);
  RaiseSoNoEntryFalls(r, lr::PitchingPenaltiesSecond);
  KeepSwitch(r, lr::AbPa, 0);
  KeepSwitch(r, lr::Outcome, 0);
  KeepSwitch(r, lr::ShowChance, 0);
  // Choices 0 to 5 are kept; a larger number goes back to 0.
  if (r.Get(lr::Clock) > 5) r.Set(lr::Clock, 0);
  KeepSwitch(r, lr::DisplayPitchCounts, 1);
  KeepSwitch(r, lr::BaseCoachDisplay, 1);
  KeepSwitch(r, lr::ShowSteal, 1);
  // Remembering the year makes this happen once for each new year of club 1. A user who turns
  // daily lineups on again keeps them until that year changes.
  if (IsProjectionLeagueFolder(facts.leagueFolder) && r.Get(lr::ProjectionYear) != year) {
    r.Set(lr::UseDailyLineups, 0);
    r.Set(lr::ProjectionYear, year);
  }
  // Here 0, 1 and 2 are valid, so the switch helper would not do; anything above becomes 1.
  if (r.Get(lr::AutoplaySetting) > 2) r.Set(lr::AutoplaySetting, 1);
  if (Due(r, lr::SuspensionsMark, 99)) r.Set(lr::Suspensions, 1);
  if (Due(r, lr::GameFilmsMark, 123)) {
    r.Set(lr::GameFilmsComputer, 1);
    r.Set(lr::GameFilmsHuman, 1);
  }
  // `GameEra` is cleared under two separate markers, this one and one in the early repairs, so a
  // record that has one of them still takes the other reset.
  if (Due(r, lr::GameEraCheckMark, 1)) r.Set(lr::GameEra, 0);
  // Club 1's year decides: 1899 gives 1 and 1900 gives 0. A missing club, with year 0, counts as
  // early.
  if (Due(r, lr::StandingsMark, 222)) r.Set(lr::StandingsAsOneDivision, year <= 1899 ? 1 : 0);
  if (Due(r, lr::ParkEffectMark, 99)) r.Set(lr::ParkEffect, 1);
  if (Due(r, lr::RainMark, 99)) {
    r.Set(lr::RainDelays, 1);
    r.Set(lr::Rainouts, 1);
  }
  if (Due(r, lr::EditEPCMark, 99)) r.Set(lr::EditEPC, 1);
  // Checked after the one-time default, so it matters for records that already carry the mark.
  KeepSwitch(r, lr::EditEPC, 1);
}

}  // namespace halvar::league
