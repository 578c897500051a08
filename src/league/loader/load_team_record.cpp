// Team load stages 2 and 3: the club's team record with its repairs and its
// statistics reset, and the playoff statistics of the roster.
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/corrections/load_correction_data.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "platform/basic.h"
#include "records/park_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::league {

namespace {
namespace team = records::team;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
using platform::Left;
using platform::Trim;
using records::TeamRecord;

// Upper bound of the search in MarlinsParkFor, which stops earlier if the park table is shorter.
constexpr int kMarlinsSearchParks = 700;

// Gives the shared table entry itself, so every change through it is seen by the later load
// stages. The club number is not checked.
TeamRecord& Club(int club) { return League().teams.TeamTable[static_cast<std::size_t>(club)]; }

std::string City(const TeamRecord& r) { return Trim(r.Get(team::City)); }

// Turns every negative roster entry into an empty place.
void ClearNegativeRosterEntries(TeamRecord& r) {
  // Places count from 1 up to and including kRosterPlaceCount; element 0 is not touched.
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (r.Get(team::RosterRecordNumbers, static_cast<std::size_t>(k)) < 0)
      r.Set(team::RosterRecordNumbers, static_cast<std::size_t>(k), 0);
  }
}

bool IsSunLifePark(int park) {
  // Park numbers come from player and team records, so a number outside the table is answered with
  // false before it is used as an index.
  if (park < 1 || park > kParkCount) return false;
  return Left(League().parks.ParkTable[static_cast<std::size_t>(park)].Get(records::park::ParkName), 8) == "Sun Life";
}

}  // namespace

// Replaces a park named Sun Life with the park whose name begins with Marlins. Other numbers,
// including invalid ones, are returned unchanged, and so is the given park when no such name is
// found.
int MarlinsParkFor(int park) {
  if (!IsSunLifePark(park)) return park;
  int found = park;
  // The loop does not stop at a match, so the highest number wins: with matches at 31 and 612 the
  // result is 612.
  for (int i = 1; i <= kMarlinsSearchParks && i <= kParkCount; ++i) {
    if (Left(Trim(League().parks.ParkTable[static_cast<std::size_t>(i)].Get(records::park::ParkName)), 7) == "Marlins")
      found = i;
  }
  return found;
}

// True for a club without a win or loss, or when a replay total is too large to be believed. One
// bad total is enough, and the caller then resets the club's statistics as a whole.
bool TeamStatisticsNeedReset(const TeamRecord& r) {
  if (r.Get(team::Wins) + r.Get(team::Losses) == 0) return true;
  constexpr int set = team::kReplaySet;
  for (int hand = 1; hand <= 2; ++hand) {
    if (r.Get(team::BattingSplits(team::kSplitAtBats, set, hand)) > 15000) return true;
    if (r.Get(team::PitchingSplits(team::kSplitAtBats, set, hand)) > 15000) return true;
    // The batting and pitching sides test different items against the same limit: 5000 still
    // passes, 5001 asks for a reset.
    for (int item : {team::kSplitTriples, team::kSplitSacrificeHits, team::kSplitSacrificeFlies, team::kSplitStrikeouts}) {
      if (r.Get(team::BattingSplits(item, set, hand)) > 5000) return true;
    }
    for (int item : {team::kSplitDoubles, team::kSplitHitByPitch, team::kSplitIntentionalWalks, team::kSplitWalks}) {
      if (r.Get(team::PitchingSplits(item, set, hand)) > 5000) return true;
    }
  }
  return false;
}

// Zeroes the record in memory first and then writes it, so after a failed write memory and file
// differ until the next save.
bool ResetTeamStatistics(int club) {
  ZeroTeam(Club(club));
  return WriteLeagueRecord(team::kFileName, TeamRecord::kRecordLength, club, Club(club).span());
}

// Mends the club's record in place in the shared table. The result is false only when a needed
// reset could not be written. That write carries just the repairs made above it; those below are
// in memory alone at that point.
bool RepairTeamRecordOnLoad(int club) {
  const int n = club;
  TeamRecord& r = Club(n);
  const int year = r.Get(team::Year);

  if (year == 2017 && r.Get(team::ParkNumber) > 0) r.Set(team::ParkNumber, MarlinsParkFor(r.Get(team::ParkNumber)));

  const std::string abbreviation = r.Get(team::Abbreviation);
  // Has to precede the logo step, which takes its name from the abbreviation. "L/A" for Los
  // Angeles becomes "Los".
  if (abbreviation.find_first_of("/\\*!@?#=") != std::string::npos)
    r.Set(team::Abbreviation, Trim(Left(r.Get(team::City), 3)));

  // Testing for the 91 wins makes the repair harmless on a record already mended, and 85 and 77
  // add up to 162 games.
  if (City(r) == "Los Angeles" && year == 1969 && r.Get(team::RealWins) == 91) {
    r.Set(team::RealWins, 85);
    r.Set(team::RealLosses, 77);
  }

  bool written = true;
  if (TeamStatisticsNeedReset(r)) written = ResetTeamStatistics(n);

  if (City(r) == "Colorado" && year == 2016 && r.Get(team::RealWins) == 78) r.Set(team::RealWins, 75);

  // Fills the last place only if it is empty, so no player is pushed out. This must happen before
  // the player stage, which reads the records by these numbers.
  if (Left(r.Get(team::City), 11) == "Los Angeles" && year == 1963 && n > 40 &&
      r.Get(team::RosterRecordNumbers, kRosterPlaceCount) == 0)
    r.Set(team::RosterRecordNumbers, kRosterPlaceCount, 463);

  records::View replayPitching = r.TeamPitching(team::kReplaySet);
  // The mark 99 shows that the four totals after it have been set up, so they are zeroed once and
  // then kept. The view writes into the club's record.
  if (replayPitching.Get(tp::FurtherTotalsMarker) != 99) {
    replayPitching.Set(tp::FurtherTotalsMarker, 99);
    for (std::size_t i = 1; i <= 4; ++i) replayPitching.Set(tp::FurtherTotals, i, 0);
  }

  const std::string logo = Trim(r.Get(team::LogoName));
  const std::string ending = platform::UCase(platform::Right(logo, 4));
  // A usable logo is a bare file name with a known ending. The length of 6 asks for two characters
  // before a short ending: "AB.JPG" passes, "A.JPG" does not.
  const bool usableLogo = (ending == ".JPG" || ending == "JPEG" || ending == ".WMF" || ending == ".BMP") &&
                          logo.find_first_of("\\/") == std::string::npos && logo.size() >= 6;
  // The built-in logo name of the club's abbreviation.
  if (!usableLogo) SetTeamLogoName(n);

  if (!Game().GameInProgress) GetHistoricTeamCode(n);

  for (std::size_t i = 1; i <= 80; ++i) {
    // Only the entry that is out of range is cleared; the results against other clubs stay.
    if (r.Get(team::WinsVsTeam, i) > 199) r.Set(team::WinsVsTeam, i, 0);
  }

  for (std::size_t set = 1; set <= 2; ++set) {
    // Each of these totals is judged and cleared alone, in both sets.
    const int doublePlays = r.Get(team::DoublePlays, set);
    if (doublePlays < 0 || doublePlays > 5200) r.Set(team::DoublePlays, set, 0);
    const int triplePlays = r.Get(team::TriplePlays, set);
    if (triplePlays < 0 || triplePlays > 10) r.Set(team::TriplePlays, set, 0);
    const int leftOnBase = r.Get(team::LeftOnBase, set);
    if (leftOnBase < 0 || leftOnBase > 3000) r.Set(team::LeftOnBase, set, 0);
  }
  const int earnedRuns = replayPitching.Get(tp::EarnedRuns);
  // Runs and outs are cleared along with bad earned runs, so no average is later worked out from a
  // mix of cleared and kept numbers.
  if (earnedRuns < 0 || earnedRuns > 3000) {
    replayPitching.Set(tp::EarnedRuns, 0);
    replayPitching.Set(tp::RunsAllowed, 0);
    replayPitching.Set(tp::OutsPitched, 0);
  }
  records::View replayFielding = r.TeamFielding(team::kReplaySet);
  if (replayFielding.Get(tf::Errors) > 1000 || replayFielding.Get(tf::Assists) > 10000) {
    replayFielding.Set(tf::Errors, 0);
    replayFielding.Set(tf::Assists, 0);
    replayFielding.Set(tf::Putouts, 0);
  }

  const int games = r.Get(team::Wins) + r.Get(team::Losses);
  // A staff cannot have more shutouts or complete games than the club has decisions, so a larger
  // count is dropped and not cut down to the limit.
  if (replayPitching.Get(tp::Shutouts) > games) replayPitching.Set(tp::Shutouts, 0);
  if (replayPitching.Get(tp::CompleteGames) > games) replayPitching.Set(tp::CompleteGames, 0);

  // Read once before the three passes, so each compares the name as loaded and not an earlier
  // pass's correction. If several match, the last one stands.
  const std::string manager = Trim(r.Get(team::ManagerName));
  for (const auto& fix : kManagerNameBySeasonFixes) {
    if (manager == fix.name && r.Get(team::Year) == fix.year && n == fix.team) r.Set(team::ManagerName, fix.corrected);
  }
  for (const auto& fix : kManagerNameSpellingFixes) {
    if (manager == fix.name) r.Set(team::ManagerName, fix.corrected);
  }
  for (const auto& fix : kManagerNameByCityFixes) {
    // The prefixes are compared with exactly five and eight characters, so a longer prefix in the
    // table would never match.
    if (Left(manager, 5) == fix.namePrefix && Left(r.Get(team::City), 8) == fix.cityPrefix &&
        r.Get(team::Year) == fix.year)
      r.Set(team::ManagerName, fix.corrected);
  }

  if (City(r) == "Los Angeles" && r.Get(team::Year) == 1969 && n == 12) {
    // Searches the whole roster first, so record 265 is never entered twice. It then takes the
    // first empty place; a full roster is left as it is.
    bool onRoster = false;
    for (std::size_t k = 1; k <= kRosterPlaceCount; ++k) onRoster = onRoster || r.Get(team::RosterRecordNumbers, k) == 265;
    if (!onRoster) {
      for (std::size_t k = 1; k <= kRosterPlaceCount; ++k) {
        if (r.Get(team::RosterRecordNumbers, k) == 0) {
          r.Set(team::RosterRecordNumbers, k, 265);
          break;
        }
      }
    }
  }
  return written;
}

// Reads into a local record and copies it to the table only on success, so a failed read leaves
// the club as it was. The file is released before the repairs, which may write to it.
bool LoadTeamRecordStage(const LoadTarget& target) {
  const int n = target.club;
  {
    auto file = OpenLeagueRecordFile(team::kFileName, TeamRecord::kRecordLength);
    if (!file) return false;
    records::TeamRecord read;
    // Kept with the club's other records: its next load in the transaction,
    // and its save, then need not read it again.
    const std::int64_t numbers[] = {n};
    ReadClubRecordsAhead(*file, n, numbers);
    if (!ReadLeagueRecord(*file, n, read.span())) return false;
    League().teams.TeamTable[static_cast<std::size_t>(n)] = read;
  }
  // A reset that could not be written leaves the file as it was; the load goes on.
  RepairTeamRecordOnLoad(n);
  return true;
}

// Needs the club's record loaded first, because its roster says which records to read. Empty
// places keep what the slot held, and a failed read ends the stage with the earlier places already
// filled.
bool LoadPlayoffStatsStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  TeamRecord& r = League().teams.TeamTable[static_cast<std::size_t>(target.club)];
  auto file = OpenLeagueRecordFile(records::playoff_stats::kFileName, records::PlayoffStatsRecord::kRecordLength);
  if (!file) return false;
  ClearNegativeRosterEntries(r);
  auto& slot = s.GamePlayoffStats[static_cast<std::size_t>(target.slot)];
  ReadRosterAhead(*file, target.club);
  for (std::size_t k = 1; k <= kRosterPlaceCount; ++k) {
    const int number = r.Get(team::RosterRecordNumbers, k);
    if (number > 0 && !ReadLeagueRecord(*file, number, slot[k].span())) return false;
  }
  return true;
}

// Opens the file-local clearing to the player stage, which knows the club by number.
void ClearNegativeRosterEntriesOfClub(int club) { ClearNegativeRosterEntries(Club(club)); }

}  // namespace halvar::league
