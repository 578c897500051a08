// The roster moves and their one commit each.
#include "rosters/roster_form_moves.h"

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/club_summary.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/kept_club_records.h"
#include "league/loader/team_saver.h"
#include "league/loader/zero_player.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/roster_form.h"
#include "rosters/roster_form_state.h"

namespace halvar::rosters {

namespace player = records::player;
namespace team = records::team;
namespace mr = records::manager;

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kFreeAgent = 99;
constexpr int kReleasedOffset = 100;  // club + 100: released, his club record kept
constexpr int kReplaySet = 2;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
int Slot() { return league::TeamLoader().TeamSlot; }
int Team() { return league::TeamLoader().CurrentTeamNumber; }
bool Club(int n) { return n >= 1 && n <= team::kLeagueTeams; }
bool FormSlot(int slot) { return slot >= 1 && slot < league::kExtraSlots; }
records::TeamRecord& TeamOf(int n) { return league::League().teams.TeamTable[Z(n)]; }
records::PlayerRecord& PlayerOf(int slot, int p) { return league::TeamLoader().GamePlayers[Z(slot)][Z(p)]; }
std::filesystem::path LeagueFile(std::string_view word) {
  return league::leaguefile::InFolder(league::League().folders.LeagueFolder, word).host;
}

// The club's loaded records, kept to put back when a move's commit fails.
struct ClubImage {
  int slot = 0, club = 0;
  std::vector<records::PlayerRecord> players;
  std::vector<records::PlayerExtraRecord> extras;
  std::vector<records::PlayoffStatsRecord> playoffs;
  std::vector<records::PitchCountRecord> pitchCounts;
  records::TeamRecord teamRecord;
  records::ManagerRecord manager;
  records::LineupRecord lineup;
  std::array<std::int32_t, league::kStatusPlaces> outOfGame{}, unavailable{};

  static std::unique_ptr<ClubImage> Of(int slot, int club) {
    auto image = std::make_unique<ClubImage>();
    image->slot = slot;
    image->club = club;
    auto& s = league::TeamLoader();
    for (int p = 0; p <= kPlaces; ++p) {
      image->players.push_back(s.GamePlayers[Z(slot)][Z(p)]);
      image->extras.push_back(s.GamePlayers2[Z(slot)][Z(p)]);
      image->playoffs.push_back(s.GamePlayoffStats[Z(slot)][Z(p)]);
      image->pitchCounts.push_back(s.PitchCountRecords[Z(slot)][Z(p)]);
    }
    image->teamRecord = TeamOf(club);
    image->manager = league::League().teams.ManagerTable[Z(club)];
    image->lineup = league::League().teams.LineupTable[Z(club)];
    image->outOfGame = s.OutOfGame[Z(slot)];
    image->unavailable = s.UnavailableToday[Z(slot)];
    return image;
  }
  void PutBack() const {
    auto& s = league::TeamLoader();
    for (int p = 0; p <= kPlaces; ++p) {
      s.GamePlayers[Z(slot)][Z(p)] = players[Z(p)];
      s.GamePlayers2[Z(slot)][Z(p)] = extras[Z(p)];
      s.GamePlayoffStats[Z(slot)][Z(p)] = playoffs[Z(p)];
      s.PitchCountRecords[Z(slot)][Z(p)] = pitchCounts[Z(p)];
    }
    TeamOf(club) = teamRecord;
    league::League().teams.ManagerTable[Z(club)] = manager;
    league::League().teams.LineupTable[Z(club)] = lineup;
    s.OutOfGame[Z(slot)] = outOfGame;
    s.UnavailableToday[Z(slot)] = unavailable;
  }
};

void Refuse(const std::string& text, const std::string& title) { platform::ShowMessage(text, title); }

// One move: `change` alters the loaded club and stages the records it adds;
// the club's save and the commit follow. Inside a transaction someone else
// holds open, the move joins it and that one's commit carries it.
bool CommitMove(const std::function<bool()>& change) {
  const int slot = Slot(), club = Team();
  const std::unique_ptr<ClubImage> before = ClubImage::Of(slot, club);
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  if (!change() || !league::SaveTeam()) {
    if (!joined) platform::AbortFileTransaction();
    before->PutBack();
    league::TeamLoader().TeamSlot = slot;
    league::TeamLoader().CurrentTeamNumber = club;
    ForgetKeptClub(club);
    return false;
  }
  league::TeamLoader().TeamSlot = slot;
  league::TeamLoader().CurrentTeamNumber = club;
  if (!joined) {
    const platform::CommitResult r = platform::CommitFileTransaction(league::PostingJournalPath());
    if (r.outcome == platform::CommitOutcome::NotWritten) {
      before->PutBack();
      ForgetKeptClub(club);
      Refuse("The roster change was not saved: " + r.failedPath + " could not be written." +
                 (r.reason.empty() ? "" : " " + r.reason),
             "Warning!");
      return false;
    }
    if (r.outcome == platform::CommitOutcome::Pending)
      Refuse("The roster change is saved in the league's journal and finished when " + r.failedPath +
                 " can be written.",
             "Warning!");
  }
  ForgetKeptClub(club);
  return true;
}

bool WriteRecord(std::string_view word, std::size_t length, std::int64_t number, std::span<const std::uint8_t> bytes) {
  platform::RecordFile file(LeagueFile(word), length);
  return file.IsOpen() && file.Write(number, bytes);
}

// A new player's own records at `number` in all four player files.
bool WriteNewPlayer(std::int64_t number, const records::PlayerRecord& rec, const records::PlayerExtraRecord& extra,
                    const records::PlayoffStatsRecord& playoff, const records::PitchCountRecord& pitches) {
  return WriteRecord(player::kFileName, player::kRecordLength, number, rec.span()) &&
         WriteRecord(records::player_extra::kFileName, records::PlayerExtraRecord::kRecordLength, number,
                     extra.span()) &&
         WriteRecord(records::playoff_stats::kFileName, records::PlayoffStatsRecord::kRecordLength, number,
                     playoff.span()) &&
         WriteRecord(records::pitch_count::kFileName, records::PitchCountRecord::kRecordLength, number,
                     pitches.span());
}

// Fresh extra, playoff and pitch-count records in the place: a new player
// never inherits the figures of whoever held it.
void FreshSideRecords(int slot, int p) {
  auto& s = league::TeamLoader();
  s.GamePlayers2[Z(slot)][Z(p)] = records::PlayerExtraRecord{};
  s.GamePlayoffStats[Z(slot)][Z(p)] = records::PlayoffStatsRecord{};
  s.PitchCountRecords[Z(slot)][Z(p)] = records::PitchCountRecord{};
}

int LowestEmptyPlace(const records::TeamRecord& t) {
  for (int p = 1; p <= kPlaces; ++p)
    if (t.Get(team::RosterRecordNumbers, Z(p)) == 0) return p;
  return 0;
}

void ZeroSet(int slot, int p, int set) {
  auto& s = league::TeamLoader();
  league::ZeroPlayerRecords(s.GamePlayers[Z(slot)][Z(p)], s.GamePlayers2[Z(slot)][Z(p)], set,
                            {.gameInProgress = league::Game().GameInProgress == "Y",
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

// Clears the club's daily-lineup entries naming `index`, or every entry when `index` is 0.
void ClearDailyLineups(int club, int index) {
  records::ManagerRecord& m = league::League().teams.ManagerTable[Z(club)];
  records::LineupRecord& l = league::League().teams.LineupTable[Z(club)];
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int slot = 1; slot <= 10; ++slot)
        for (int game = 1; game <= 2; ++game)
          if (index == 0 || records::GetDailyLineupEntry(m, l, month, day, slot, game).player == index)
            records::SetDailyLineupEntry(m, l, month, day, slot, game, {});
}

std::string Abbreviation(int slot) {
  const int n = league::Game().SideTeamNumber[Z(slot)];
  return Club(n) ? platform::Trim(TeamOf(n).Get(team::Abbreviation)) : "";
}

bool Picked(const char* what, int& p) {
  p = RosterForm().HighlightedPlayer;
  if (p >= 1 && p <= kPlaces) return true;
  Refuse(std::string("You must highlight a player to ") + what + "!", "No player highlighted!");
  return false;
}

void DropPick() {
  RosterForm().HighlightedPlayer = 0;
  league::TeamLoader().PlayerIndex = 0;
}

bool Ready() { return Club(Team()) && FormSlot(Slot()); }

// Releases place p: team 99 with the club's abbreviation, charts and daily
// lineups cleared. A player who played stays with the club as club + 100 and
// the free agent takes record `freeAgentNumber` in all four files.
bool Release(int slot, int club, int p, std::int64_t freeAgentNumber, bool clearAllDaily) {
  auto& s = league::TeamLoader();
  records::PlayerRecord& rec = PlayerOf(slot, p);
  const int own = rec.Get(player::RecordNumber);
  rec.Set(player::TeamNumber, std::uint8_t{kFreeAgent});
  rec.Set(player::OriginalTeam, Abbreviation(slot));
  ClearCharts(rec, !clearAllDaily);
  ClearDailyLineups(club, clearAllDaily ? 0 : p);
  if (!PlayedForClub(slot, p)) {
    TeamOf(club).Set(team::RosterRecordNumbers, Z(p), 0);
    // The place is empty now, so the save passes him by: his records are written here.
    return own < 1 || WriteNewPlayer(own, rec, s.GamePlayers2[Z(slot)][Z(p)], s.GamePlayoffStats[Z(slot)][Z(p)],
                                     s.PitchCountRecords[Z(slot)][Z(p)]);
  }
  records::PlayerRecord freeAgent = rec;
  freeAgent.Set(player::RecordNumber, static_cast<std::int16_t>(freeAgentNumber));
  if (!WriteNewPlayer(freeAgentNumber, freeAgent, s.GamePlayers2[Z(slot)][Z(p)], s.GamePlayoffStats[Z(slot)][Z(p)],
                      s.PitchCountRecords[Z(slot)][Z(p)]))
    return false;
  rec.Set(player::TeamNumber, static_cast<std::uint8_t>(club + kReleasedOffset));
  rec.Set(player::RecordNumber, static_cast<std::int16_t>(own));
  TeamOf(club).Set(team::RosterRecordNumbers, Z(p), own);
  return true;
}

}  // namespace

std::int64_t NextPlayerRecordNumber() {
  return static_cast<std::int64_t>(player::RecordCount(platform::FileLength(LeagueFile(player::kFileName)))) + 1;
}

bool PlayedForClub(int slot, int p) {
  const records::PlayerRecord& rec = PlayerOf(slot, p);
  return rec.Pitching(kReplaySet).Get(records::pitching_line::Games) +
             rec.BattingExtra(kReplaySet).Get(records::batting_extras::Games) >
         0;
}

void ForgetKeptClub(int team) {
  league::DropKeptRecordsOfClub(team);
  for (int side = 1; side <= 2; ++side)
    if (league::Game().SideTeamNumber[Z(side)] == team) engine::RenewFixedForGame(side);
}

int CreatePlayer(int tab) {
  if (!Ready()) return 0;
  const int slot = Slot(), club = Team();
  // Only a place with no record: a former player's place keeps his record.
  const int p = LowestEmptyPlace(TeamOf(club));
  if (p == 0) {
    league::League().MessageText = "This Team Is Full!";
    Refuse("This Team Is Full!", "Warning!");
    return 0;
  }
  const bool made = CommitMove([&] {
    records::PlayerRecord rec;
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
    for (auto f : {player::SpecialtyPitch, player::BuntSacRating, player::BuntHitRating, player::BatterType,
                   player::PitcherType, player::StealJumpRating})
      rec.Set(f, std::uint8_t{100});
    rec.Set(player::DisplayWithBatters, static_cast<std::uint8_t>(tab == kBattersTab ? 1 : 0));
    rec.Set(player::DisplayWithPitchers, static_cast<std::uint8_t>(tab == kPitchersTab ? 1 : 0));
    // The whole year, as the load makes a missing window.
    rec.Set(player::AvailableFromMonth, std::uint8_t{1});
    rec.Set(player::AvailableFromDay, std::uint8_t{1});
    rec.Set(player::AvailableToMonth, std::uint8_t{12});
    rec.Set(player::AvailableToDay, std::uint8_t{31});
    const std::int64_t n = NextPlayerRecordNumber();
    rec.Set(player::RecordNumber, static_cast<std::int16_t>(n));
    PlayerOf(slot, p) = rec;
    FreshSideRecords(slot, p);
    TeamOf(club).Set(team::RosterRecordNumbers, Z(p), static_cast<int>(n));
    return true;
  });
  if (made) league::TeamLoader().PlayerIndex = p;
  return made ? p : 0;
}

int CopyPlayer() {
  int from = 0;
  if (!Picked("copy", from) || !Ready()) return 0;
  const int slot = Slot(), club = Team();
  const std::string name = PlayerFullName(slot, from);
  league::League().MessageText = name;
  if (!platform::AskYesNo("Copy " + name + "?", "Copy " + name + "?", true)) return 0;
  const int p = LowestEmptyPlace(TeamOf(club));
  if (p == 0) {
    Refuse("This team is full!", "This team is full!");
    return 0;
  }
  const bool made = CommitMove([&] {
    // The player as last saved, not as edited since.
    records::PlayerRecord rec;
    platform::RecordFile file(LeagueFile(player::kFileName), player::kRecordLength);
    if (!file.IsOpen() || !file.Read(PlayerOf(slot, from).Get(player::RecordNumber), rec.span())) return false;
    const std::int64_t n = NextPlayerRecordNumber();
    rec.Set(player::ShortName, platform::Trim(rec.Get(player::ShortName)) + "(2)");
    rec.Set(player::LastName, platform::Trim(rec.Get(player::LastName)) + "(2)");
    rec.Set(player::TeamNumber, static_cast<std::uint8_t>(club));
    rec.Set(player::RecordNumber, static_cast<std::int16_t>(n));
    PlayerOf(slot, p) = rec;
    FreshSideRecords(slot, p);
    TeamOf(club).Set(team::RosterRecordNumbers, Z(p), static_cast<int>(n));
    return true;
  });
  return made ? p : 0;
}

bool DeletePlayer() {
  int p = 0;
  if (!Picked("delete", p) || !Ready()) return false;
  const int slot = Slot(), club = Team();
  if (PlayedForClub(slot, p)) {
    const std::string shortName = platform::Trim(PlayerOf(slot, p).Get(player::ShortName));
    league::League().MessageText = shortName + " has already played games and may not be deleted!";
    Refuse(league::League().MessageText, shortName + " may not be deleted!");
    return false;
  }
  const std::string question = "Delete " + PlayerFullName(slot, p) + "?";
  bool done = false;
  if (platform::AskYesNo(question, question, true)) {
    done = CommitMove([&] {
      records::PlayerRecord& rec = PlayerOf(slot, p);
      rec.Set(player::TeamNumber, std::uint8_t{0});
      TeamOf(club).Set(team::RosterRecordNumbers, Z(p), 0);
      ZeroSet(slot, p, 1);
      ZeroSet(slot, p, 2);
      ClearCharts(rec, false);
      ClearDailyLineups(club, p);
      const int own = rec.Get(player::RecordNumber);
      return own < 1 || WriteRecord(player::kFileName, player::kRecordLength, own, rec.span());
    });
  }
  DropPick();
  return done;
}

bool ReleasePlayer() {
  int p = 0;
  if (!Picked("release", p) || !Ready()) return false;
  const int slot = Slot(), club = Team();
  const std::string question = "Release " + PlayerFullName(slot, p) + "?";
  bool done = false;
  if (platform::AskYesNo(question, question, true)) {
    // A place with no record number has nothing to release.
    if (PlayerOf(slot, p).Get(player::RecordNumber) <= 0) return false;
    done = CommitMove([&] { return Release(slot, club, p, NextPlayerRecordNumber(), false); });
  }
  DropPick();
  return done;
}

bool ReleaseAllPlayers() {
  if (!Ready()) return false;
  if (!platform::AskYesNo("Release all players?", "Release all players?", true) ||
      !platform::AskYesNo("Please confirm..Release all players?", "Please confirm..Release all players?", true))
    return false;
  const int slot = Slot(), club = Team();
  const bool done = CommitMove([&] {
    for (int p = 1; p <= kPlaces; ++p) {
      if (PlayerOf(slot, p).Get(player::TeamNumber) != club) continue;
      if (!Release(slot, club, p, NextPlayerRecordNumber(), true)) return false;
    }
    return true;
  });
  RosterForm().HighlightedPlayer = 0;
  return done;
}

bool ResetStats() {
  if (!Ready()) return false;
  if (!platform::AskYesNo("Set all player and team stats to zero?", "Reset Stats?", true)) return false;
  const int slot = Slot();
  return CommitMove([&] {
    for (int p = 1; p <= kPlaces; ++p) {
      ZeroSet(slot, p, kReplaySet);
      league::TeamLoader().GamePlayoffStats[Z(slot)][Z(p)] = records::PlayoffStatsRecord{};
    }
    const int keptIndex = league::TeamLoader().PlayerIndex;
    league::ZeroTeam();
    league::TeamLoader().PlayerIndex = keptIndex;
    return true;
  });
}

void SetAllPlayersActive() {
  const int slot = Slot();
  if (!FormSlot(slot)) return;
  const int club = league::Game().SideTeamNumber[Z(slot)];
  for (int p = 1; p <= kPlaces; ++p)
    if (PlayerOf(slot, p).Get(player::TeamNumber) == club) PlayerOf(slot, p).Set(player::Inactive, std::uint8_t{0});
}

}  // namespace halvar::rosters
