// Create, copy, delete and release over a loaded club.
#include "rosters/transactions/player_moves.h"

#include <span>
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/zero_player.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/roster_form.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/record_numbers.h"

namespace halvar::rosters {

namespace player = records::player;
namespace team = records::team;

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kFreeAgent = player::kReleasedTeam;
constexpr int kReplaySet = 2;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Club(int n) { return n >= 1 && n <= team::kLeagueTeams; }
bool FormSlot(int slot) { return slot >= 1 && slot < league::kExtraSlots; }
records::TeamRecord& TeamOf(int n) { return league::League().teams.TeamTable[Z(n)]; }
records::PlayerRecord& PlayerOf(int slot, int p) { return league::TeamLoader().GamePlayers[Z(slot)][Z(p)]; }
std::filesystem::path LeagueFile(std::string_view word) {
  return league::leaguefile::InFolder(league::League().folders.LeagueFolder, word).host;
}
void Refuse(const std::string& text, const std::string& title) { platform::ShowMessage(text, title); }

bool WriteRecord(std::string_view word, std::size_t length, std::int64_t number, std::span<const std::uint8_t> bytes) {
  platform::RecordFile file(LeagueFile(word), length);
  return file.IsOpen() && file.Write(number, bytes);
}

// A released player's own records at `number`: his player record and his extra
// record (his notes, nickname and import key, which nothing else holds for
// him). His playoff and pitch-count records are left where they are.
bool WriteReleasedRecords(std::int64_t number, const records::PlayerRecord& rec, const records::PlayerExtraRecord& extra) {
  return WriteRecord(player::kFileName, player::kRecordLength, number, rec.span()) &&
         WriteRecord(records::player_extra::kFileName, records::PlayerExtraRecord::kRecordLength, number,
                     extra.span());
}

// Fresh extra, playoff and pitch-count records in the place, and no
// nickname in the loaded table beside them: a new player never inherits the
// figures or the nickname of whoever held it.
void FreshSideRecords(int slot, int p) {
  auto& s = league::TeamLoader();
  s.GamePlayers2[Z(slot)][Z(p)] = records::PlayerExtraRecord{};
  s.GamePlayoffStats[Z(slot)][Z(p)] = records::PlayoffStatsRecord{};
  s.PitchCountRecords[Z(slot)][Z(p)] = records::PitchCountRecord{};
  if (Z(p) < s.PlayerNicknames[Z(slot)].size()) s.PlayerNicknames[Z(slot)][Z(p)].clear();
}

std::string Abbreviation(int slot) {
  const int n = league::Game().SideTeamNumber[Z(slot)];
  return Club(n) ? platform::Trim(TeamOf(n).Get(team::Abbreviation)) : "";
}

bool Ready(int slot, int club) { return Club(club) && FormSlot(slot); }
bool PlaceOk(int place) { return place >= 1 && place <= kPlaces; }

// A number for a new record, or false after the refusal was shown.
bool NewNumber(std::int64_t& n, PartRecord part = PartRecord::FromHalf, Reuse reuse = Reuse::Unattached) {
  const NewRecordNumber taken = TakeNewPlayerRecordNumber({}, part, reuse);
  if (taken.number == 0) {
    Refuse(taken.refusal, "Warning!");
    return false;
  }
  n = taken.number;
  return true;
}

// Releases place p: team 99 with the club's abbreviation, charts and daily
// lineups cleared. A player who played stays with the club as club + 100 and
// the free agent takes a new player record (and an empty playoff record);
// with `clearAllDaily` (release all) every player leaves in his own record and
// his place empties.
// Released among `several` (the bulk move): the original team is recorded only
// at a player's first release.
bool Release(int slot, int club, int p, bool clearAllDaily, bool several = false) {
  auto& s = league::TeamLoader();
  records::PlayerRecord& rec = PlayerOf(slot, p);
  const int own = rec.Get(player::RecordNumber);
  rec.Set(player::TeamNumber, std::uint8_t{kFreeAgent});
  constexpr int kOriginalTeamSet = 99;
  if (!several || rec.Get(player::OriginalTeamMark) != kOriginalTeamSet) {
    rec.Set(player::OriginalTeam, Abbreviation(slot));
    if (several) rec.Set(player::OriginalTeamMark, std::uint8_t{kOriginalTeamSet});
  }
  ClearCharts(rec, !clearAllDaily);
  ClearDailyLineups(club, clearAllDaily ? 0 : p);
  // Release all sends every player off in his own record, played or not.
  if (clearAllDaily || !PlayedForClub(slot, p)) {
    TeamOf(club).Set(team::RosterRecordNumbers, Z(p), 0);
    // The place is empty now, so the save passes him by: his records are written
    // here (among several, his player record alone).
    if (own < 1) return true;
    if (several) return WriteRecord(player::kFileName, player::kRecordLength, own, rec.span());
    return WriteReleasedRecords(own, rec, s.GamePlayers2[Z(slot)][Z(p)]);
  }
  std::int64_t freeAgentNumber = 0;
  // Among several released at once the free agent's record is always appended,
  // a part record counting from a tenth.
  if (!(several ? NewNumber(freeAgentNumber, PartRecord::FromTenth, Reuse::Never) : NewNumber(freeAgentNumber)))
    return false;
  records::PlayerRecord freeAgent = rec;
  freeAgent.Set(player::RecordNumber, static_cast<std::int16_t>(freeAgentNumber));
  // The free agent's copy is his player record alone: his extra record (the
  // club's splits among it) stays with the club's copy.
  const bool written =
      WriteRecord(player::kFileName, player::kRecordLength, freeAgentNumber, freeAgent.span()) &&
      // The playoff file must reach every record a roster may name, or a club
      // that signs him leaves a league refused as damaged: an empty one, his
      // figures staying with the club.
      (several || WriteRecord(records::playoff_stats::kFileName, records::PlayoffStatsRecord::kRecordLength,
                              freeAgentNumber, records::PlayoffStatsRecord{}.span()));
  if (!written) return false;
  rec.Set(player::TeamNumber, static_cast<std::uint8_t>(club + kFormerPlayerOffset));
  rec.Set(player::RecordNumber, static_cast<std::int16_t>(own));
  TeamOf(club).Set(team::RosterRecordNumbers, Z(p), own);
  return true;
}

}  // namespace

bool PlayedForClub(int slot, int p) {
  const records::PlayerRecord& rec = PlayerOf(slot, p);
  return rec.Pitching(kReplaySet).Get(records::pitching_line::Games) +
             rec.BattingExtra(kReplaySet).Get(records::batting_extras::Games) >
         0;
}

int LowestEmptyPlace(int club) {
  const records::TeamRecord& t = TeamOf(club);
  for (int p = 1; p <= kPlaces; ++p)
    if (t.Get(team::RosterRecordNumbers, Z(p)) == 0) return p;
  return 0;
}

int LowestFreePlace(int slot, int club) {
  if (!Ready(slot, club)) return 0;
  const records::TeamRecord& t = TeamOf(club);
  for (int p = 1; p <= kPlaces; ++p) {
    const records::PlayerRecord& rec = PlayerOf(slot, p);
    if (rec.Get(player::TeamNumber) != club || rec.Get(player::RecordNumber) != t.Get(team::RosterRecordNumbers, Z(p)))
      return p;
  }
  return 0;
}

void ZeroStatSet(int slot, int p, int set) {
  auto& s = league::TeamLoader();
  league::ZeroPlayerRecords(s.GamePlayers[Z(slot)][Z(p)], s.GamePlayers2[Z(slot)][Z(p)], set,
                            {.gameInProgress = league::Game().GameInProgress,
                             .statsSyncInProgress = s.StatsSyncInProgress == 1});
}

void ClearCharts(records::PlayerRecord& rec, bool starterLimits) {
  rec.Set(player::RotationSlot, std::uint8_t{0});
  for (std::size_t k = 1; k <= 2; ++k) {
    rec.Set(player::ReliefRole, k, 0);
    rec.Set(player::SetupRole, k, 0);
    rec.Set(player::CloserRole, k, 0);
    rec.Set(player::PinchHitChoice, k, 0);
  }
  for (std::size_t pos = 2; pos <= 10; ++pos)
    for (std::size_t chart = 1; chart <= 3; ++chart) rec.bytes[player::PositionDepth.OffsetOf(pos, chart)] = 0;
  if (!starterLimits) return;
  rec.Set(player::StarterLimitMark, std::uint8_t{0});
  for (std::size_t k = 1; k <= 4; ++k) rec.Set(player::StarterDontPitchPast, k, 0);
}

namespace {

// Every entry of one daily-lineup grid naming `index` (all with 0) emptied:
// a grid's positions lie element for element beside its players, so the
// bytes are walked once rather than each date looked up.
template <class Grid>
void ClearGrid(std::span<std::uint8_t> bytes, Grid players, Grid positions, int index) {
  for (std::size_t e = 0; e < Grid::kCount; ++e) {
    std::uint8_t& who = bytes[players.offset + e];
    if (index != 0 && who != index) continue;
    who = 0;
    bytes[positions.offset + e] = 0;
  }
}

}  // namespace

void ClearDailyLineups(int club, int index) {
  namespace mr = records::manager;
  namespace lr = records::lineup;
  std::span<std::uint8_t> m = league::League().teams.ManagerTable[Z(club)].bytes;
  std::span<std::uint8_t> l = league::League().teams.LineupTable[Z(club)].bytes;
  ClearGrid(m, mr::DailyLineupPlayers, mr::DailyLineupPositions, index);
  ClearGrid(l, lr::EarlyDailyLineupPlayers, lr::EarlyDailyLineupPositions, index);
  ClearGrid(l, lr::LateDailyLineupPlayers, lr::LateDailyLineupPositions, index);
}

int CreatePlayerIn(int slot, int club, int tab) {
  if (!Ready(slot, club)) return 0;
  const int p = LowestFreePlace(slot, club);
  if (p == 0) {
    league::League().MessageText = "This Team Is Full!";
    Refuse("This Team Is Full!", "Warning!");
    return 0;
  }
  const bool made = CommitClubChange({{slot, club}}, [&] {
    std::int64_t n = 0;
    if (!NewNumber(n)) return false;
    // The place's record is the start: what the steps below do not set keeps
    // what the place held (a former player's, for one).
    ZeroStatSet(slot, p, 1);
    ZeroStatSet(slot, p, kReplaySet);
    records::PlayerRecord& rec = PlayerOf(slot, p);
    const records::TeamRecord& t = TeamOf(club);
    rec.Set(player::LastName, "NoName");
    rec.Set(player::FirstName, "NoName");
    rec.Set(player::ShortName, "Noname");
    rec.Set(player::Bats, "R");
    rec.Set(player::Throws, "R");
    rec.Set(player::TeamNumber, static_cast<std::uint8_t>(club));
    rec.Set(player::HomePark, static_cast<std::int16_t>(t.Get(team::ParkNumber)));
    rec.Set(player::League, static_cast<std::int16_t>(t.Get(team::League)));
    rec.Set(player::Year, static_cast<std::int16_t>(t.Get(team::Year)));
    rec.Set(player::Age, std::uint8_t{20});
    for (auto f : {player::Durability, player::BaseRunningRating, player::ClutchPitching, player::HitAndRunRating})
      rec.Set(f, std::uint8_t{5});
    for (auto f : {player::HoldRating, player::OutfieldArm, player::CatcherArm}) rec.Set(f, std::uint8_t{0});
    for (auto f : {player::SpecialtyPitch, player::BuntSacRating, player::BuntHitRating, player::BatterType,
                   player::PitcherType, player::StealJumpRating})
      rec.Set(f, std::uint8_t{100});
    rec.RealBattingTotals().Clear();
    rec.RealPitchingTotals().Clear();
    namespace fl = records::fielding_line;
    for (int pos = 1; pos <= 9; ++pos) {
      rec.Set(player::RangeRating, Z(pos), 0);
      for (int set = 1; set <= kReplaySet; ++set) {
        auto line = rec.Fielding(pos, set);
        line.Set(fl::Games, 0);
        line.Set(fl::Putouts, 0);
        line.Set(fl::Assists, 0);
        line.Set(fl::Errors, 0);
        line.Set(fl::DoublePlays, 0);
        line.Set(fl::TriplePlays, 0);
      }
    }
    // The tab's own list flag is raised and the other kept; any other tab lowers both.
    if (tab == kBattersTab) {
      rec.Set(player::DisplayWithBatters, std::uint8_t{1});
    } else if (tab == kPitchersTab) {
      rec.Set(player::DisplayWithPitchers, std::uint8_t{1});
    } else {
      rec.Set(player::DisplayWithBatters, std::uint8_t{0});
      rec.Set(player::DisplayWithPitchers, std::uint8_t{0});
    }
    rec.Set(player::RecordNumber, static_cast<std::int16_t>(n));
    // A new player never takes over the figures of the extra, playoff and
    // pitch-count records of whoever held the place.
    FreshSideRecords(slot, p);
    ZeroStatSet(slot, p, 1);
    ZeroStatSet(slot, p, kReplaySet);
    TeamOf(club).Set(team::RosterRecordNumbers, Z(p), static_cast<int>(n));
    return true;
  });
  return made ? p : 0;
}

int CopyPlayerAt(int slot, int club, int from) {
  if (!Ready(slot, club) || !PlaceOk(from)) return 0;
  const std::string name = PlayerFullName(slot, from);
  league::League().MessageText = name;
  if (!platform::AskYesNoIrreversible("Copy " + name + "?", "Copy " + name + "?", true)) return 0;
  const int p = LowestEmptyPlace(club);
  if (p == 0) {
    Refuse("This team is full!", "This team is full!");
    return 0;
  }
  const bool made = CommitClubChange({{slot, club}}, [&] {
    // The player as last saved, not as edited since.
    records::PlayerRecord rec;
    platform::RecordFile file(LeagueFile(player::kFileName), player::kRecordLength);
    if (!file.IsOpen() || !file.Read(PlayerOf(slot, from).Get(player::RecordNumber), rec.span())) return false;
    std::int64_t n = 0;
    if (!NewNumber(n)) return false;
    rec.Set(player::ShortName, platform::Trim(rec.Get(player::ShortName)) + "(2)");
    rec.Set(player::LastName, platform::Trim(rec.Get(player::LastName)) + "(2)");
    rec.Set(player::TeamNumber, static_cast<std::uint8_t>(club));
    rec.Set(player::RecordNumber, static_cast<std::int16_t>(n));
    PlayerOf(slot, p) = rec;
    FreshSideRecords(slot, p);
    // The copy has played for nobody: the player's replay games stay his, or
    // the club would count them twice.
    ZeroStatSet(slot, p, kReplaySet);
    TeamOf(club).Set(team::RosterRecordNumbers, Z(p), static_cast<int>(n));
    return true;
  });
  return made ? p : 0;
}

bool DeletePlayerAt(int slot, int club, int p) {
  if (!Ready(slot, club) || !PlaceOk(p)) return false;
  if (PlayedForClub(slot, p)) {
    const std::string shortName = platform::Trim(PlayerOf(slot, p).Get(player::ShortName));
    league::League().MessageText = shortName + " has already played games and may not be deleted!";
    Refuse(league::League().MessageText, shortName + " may not be deleted!");
    return false;
  }
  const std::string question = "Delete " + PlayerFullName(slot, p) + "?";
  if (!platform::AskYesNoIrreversible(question, question, true)) return false;
  return CommitClubChange({{slot, club}}, [&] {
    records::PlayerRecord& rec = PlayerOf(slot, p);
    rec.Set(player::TeamNumber, std::uint8_t{0});
    TeamOf(club).Set(team::RosterRecordNumbers, Z(p), 0);
    ZeroStatSet(slot, p, 1);
    ZeroStatSet(slot, p, 2);
    ClearCharts(rec, false);
    ClearDailyLineups(club, p);
    const int own = rec.Get(player::RecordNumber);
    return own < 1 || WriteRecord(player::kFileName, player::kRecordLength, own, rec.span());
  });
}

ReleaseOutcome ReleasePlace(int slot, int club, int p) {
  if (!Ready(slot, club) || !PlaceOk(p)) return ReleaseOutcome::NotReleased;
  const std::string question = "Release " + PlayerFullName(slot, p) + "?";
  if (!platform::AskYesNoIrreversible(question, question, true)) return ReleaseOutcome::NotReleased;
  // A place with no record number has nothing to release.
  if (PlayerOf(slot, p).Get(player::RecordNumber) <= 0) return ReleaseOutcome::NoRecord;
  return CommitClubChange({{slot, club}}, [&] { return Release(slot, club, p, false); }) ? ReleaseOutcome::Released
                                                                                         : ReleaseOutcome::NotReleased;
}

bool ReleasePlayerAt(int slot, int club, int p) { return ReleasePlace(slot, club, p) == ReleaseOutcome::Released; }

bool ReleaseAllPlayersOf(int slot, int club) {
  if (!Ready(slot, club)) return false;
  if (!platform::AskYesNo("Release all players?", "Release all players?", true) ||
      !platform::AskYesNo("Please confirm..Release all players?", "Please confirm..Release all players?", true))
    return false;
  return CommitClubChange({{slot, club}}, [&] {
    for (int p = 1; p <= kPlaces; ++p) {
      if (PlayerOf(slot, p).Get(player::TeamNumber) != club) continue;
      if (!Release(slot, club, p, true)) return false;
    }
    return true;
  });
}

std::string BulkMoveQuestion(BulkMove move, int count) {
  const bool one = count == 1;
  const std::string n = " " + std::to_string(count);
  switch (move) {
    case BulkMove::Activate: return one ? "Make 1 Player Active?" : "Make" + n + " Players Active?";
    case BulkMove::Deactivate: return one ? "Make 1 Player Inactive?" : "Make" + n + " Players Inactive?";
    case BulkMove::Delete:
      return one ? "Delete 1 Player From The League Folder?" : "Delete" + n + " Players From The League Folder?";
    case BulkMove::Release:
      return one ? "Release 1 Player To The Free Agent Pool?" : "Release" + n + " Players To The Free Agent Pool?";
    case BulkMove::Trade: return one ? "Trade 1 player?" : "Trade" + n + " players?";
  }
  return {};
}

bool AskBulkMove(BulkMove move, const std::string& question) {
  return move == BulkMove::Release ? platform::AskYesNo(question, question, true)
                                   : platform::AskYesNoIrreversible(question, question, true);
}

std::vector<int> BulkMovePlaces(int slot, int club, std::span<const int> order) {
  std::vector<int> places;
  if (!Ready(slot, club)) return places;
  for (int p : order)
    if (PlaceOk(p) && PlayerOf(slot, p).Get(player::TeamNumber) == club) places.push_back(p);
  return places;
}

bool ApplyBulkMove(int slot, int club, const std::vector<int>& places, BulkMove move) {
  if (!Ready(slot, club) || move == BulkMove::Trade) return false;
  if (places.empty()) {
    Refuse("No Players Selected!", "No Players Selected!");
    return false;
  }
  for (int p : places)
    if (!PlaceOk(p)) return false;
  const std::string question = BulkMoveQuestion(move, static_cast<int>(places.size()));
  if (!AskBulkMove(move, question)) return false;
  if (move == BulkMove::Delete && !AskBulkMove(move, "Please confirm. " + question)) return false;
  auto& s = league::TeamLoader();
  return CommitClubChange({{slot, club}}, [&] {
    for (int p : places) {
      records::PlayerRecord& rec = PlayerOf(slot, p);
      switch (move) {
        case BulkMove::Activate:
        case BulkMove::Deactivate: {
          const bool inactive = move == BulkMove::Deactivate;
          rec.Set(player::Inactive, static_cast<std::uint8_t>(inactive ? 1 : 0));
          s.OutOfGame[Z(slot)][Z(p)] = inactive ? 1 : 0;
          if (inactive) rec.Set(player::AlwaysActiveIfAvailable, std::uint8_t{0});
          break;
        }
        case BulkMove::Delete: {
          rec.Set(player::TeamNumber, std::uint8_t{0});
          const int own = rec.Get(player::RecordNumber);
          if (own >= 1 && !WriteRecord(player::kFileName, player::kRecordLength, own, rec.span())) return false;
          TeamOf(club).Set(team::RosterRecordNumbers, Z(p), 0);
          ClearDailyLineups(club, p);
          break;
        }
        case BulkMove::Release:
          if (rec.Get(player::RecordNumber) > 0 && !Release(slot, club, p, false, true)) return false;
          break;
        case BulkMove::Trade: return false;
      }
    }
    return true;
  }, "roster change");
}

}  // namespace halvar::rosters
