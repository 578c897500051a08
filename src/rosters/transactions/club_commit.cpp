// Snapshots of loaded clubs and their one commit.
#include "rosters/transactions/club_commit.h"

#include <array>
#include <memory>

#include "engine/core/club_summary.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "league/loader/kept_club_records.h"
#include "league/loader/team_saver.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// A club's loaded records, kept to put back when a change's commit fails and
// to tell whether anything changed them.
struct ClubImage {
  // `slot` indexes the loader's arrays and `club` the league's tables. `side` is the club number
  // the slot carried when the image was taken, which need not be `club`.
  int slot = 0, club = 0, side = 0;
  std::vector<records::PlayerRecord> players;
  std::vector<records::PlayerExtraRecord> extras;
  std::vector<records::PlayoffStatsRecord> playoffs;
  std::vector<records::PitchCountRecord> pitchCounts;
  records::TeamRecord teamRecord;
  records::ManagerRecord manager;
  records::LineupRecord lineup;
  std::array<std::int32_t, league::kStatusPlaces> outOfGame{}, unavailable{};
  // A change that loads the club into a slot holding another puts that one's
  // load mark and figures back with its places.
  std::int32_t loaded = 0;
  std::array<std::int32_t, 102> values{}, ratings{};

  // Copies everything by value, so later edits in the slot or the tables do not reach the image.
  // It must run before the change does, or the changed state is what would be put back.
  static std::unique_ptr<ClubImage> Of(LoadedClub c) {
    auto image = std::make_unique<ClubImage>();
    image->slot = c.slot;
    image->club = c.club;
    auto& s = league::TeamLoader();
    image->side = league::Game().SideTeamNumber[Z(c.slot)];
    // Place 0 is copied too, so each vector holds kPlaces + 1 entries and a place number is its
    // own index in it.
    for (int p = 0; p <= kPlaces; ++p) {
      image->players.push_back(s.GamePlayers[Z(c.slot)][Z(p)]);
      image->extras.push_back(s.GamePlayers2[Z(c.slot)][Z(p)]);
      image->playoffs.push_back(s.GamePlayoffStats[Z(c.slot)][Z(p)]);
      image->pitchCounts.push_back(s.PitchCountRecords[Z(c.slot)][Z(p)]);
    }
    image->teamRecord = league::League().teams.TeamTable[Z(c.club)];
    image->manager = league::League().teams.ManagerTable[Z(c.club)];
    image->lineup = league::League().teams.LineupTable[Z(c.club)];
    image->outOfGame = s.OutOfGame[Z(c.slot)];
    image->unavailable = s.UnavailableToday[Z(c.slot)];
    image->loaded = s.LoadedTeam[Z(c.slot)];
    image->values = league::League().teams.RosterSalaryValues[Z(c.slot)];
    image->ratings = league::League().teams.RosterValueRatings[Z(c.slot)];
    return image;
  }
  // Compares the raw bytes of the player, team, manager and lineup records only. The out-of-game
  // and unavailable marks, the load mark, the side number and the salary and rating figures are
  // left out, so a change to those alone does not count as a difference.
  bool Differs() const {
    const auto& s = league::TeamLoader();
    for (int p = 0; p <= kPlaces; ++p)
      if (s.GamePlayers[Z(slot)][Z(p)].bytes != players[Z(p)].bytes ||
          s.GamePlayers2[Z(slot)][Z(p)].bytes != extras[Z(p)].bytes ||
          s.GamePlayoffStats[Z(slot)][Z(p)].bytes != playoffs[Z(p)].bytes ||
          s.PitchCountRecords[Z(slot)][Z(p)].bytes != pitchCounts[Z(p)].bytes)
        return true;
    const auto& t = league::League().teams;
    return t.TeamTable[Z(club)].bytes != teamRecord.bytes || t.ManagerTable[Z(club)].bytes != manager.bytes ||
           t.LineupTable[Z(club)].bytes != lineup.bytes;
  }
  // Restores memory only, and all that `Of` took, including the marks and figures `Differs` passes
  // over. A field added to the image has to be added in both places.
  void PutBack() const {
    auto& s = league::TeamLoader();
    for (int p = 0; p <= kPlaces; ++p) {
      s.GamePlayers[Z(slot)][Z(p)] = players[Z(p)];
      s.GamePlayers2[Z(slot)][Z(p)] = extras[Z(p)];
      s.GamePlayoffStats[Z(slot)][Z(p)] = playoffs[Z(p)];
      s.PitchCountRecords[Z(slot)][Z(p)] = pitchCounts[Z(p)];
    }
    league::League().teams.TeamTable[Z(club)] = teamRecord;
    league::League().teams.ManagerTable[Z(club)] = manager;
    league::League().teams.LineupTable[Z(club)] = lineup;
    league::Game().SideTeamNumber[Z(slot)] = side;
    s.OutOfGame[Z(slot)] = outOfGame;
    s.UnavailableToday[Z(slot)] = unavailable;
    s.LoadedTeam[Z(slot)] = loaded;
    league::League().teams.RosterSalaryValues[Z(slot)] = values;
    league::League().teams.RosterValueRatings[Z(slot)] = ratings;
  }
};

void ForgetKeptClub(int team) {
  league::DropKeptRecordsOfClub(team);
  // Both sides are tried without stopping at the first match, so a club that stands on both is
  // renewed on both.
  for (int side = 1; side <= 2; ++side)
    if (league::Game().SideTeamNumber[Z(side)] == team) engine::RenewFixedForGame(side);
}

// Whether a transaction is already open is asked once, here, and the answer holds for this
// object's life: it decides whether Commit and Drop act at all.
ChangeTransaction::ChangeTransaction() : joined_(platform::FileTransactionOpen()) {
  if (!joined_) platform::BeginFileTransaction();
}

ChangeTransaction::~ChangeTransaction() { Drop(); }

platform::CommitResult ChangeTransaction::Commit() {
  // A joined transaction, or one already committed or dropped, gives a default result and touches
  // no file, so a second call is harmless.
  if (joined_ || finished_) return {};
  // Set before the commit runs, so that whatever its outcome the destructor does not abort
  // afterwards.
  finished_ = true;
  return platform::CommitFileTransaction(league::PostingJournalPath());
}

std::string ChangeTransaction::CommitOrRefusal(const std::string& what) {
  const platform::CommitResult r = Commit();
  if (r.outcome == platform::CommitOutcome::NotWritten)
    return "The " + what + " was not saved: " + r.failedPath + " could not be written." +
           (r.reason.empty() ? "" : " " + r.reason);
  // Pending counts as success: the user is told, but the text returned is empty, so callers keep
  // the change in memory instead of putting the old records back.
  if (r.outcome == platform::CommitOutcome::Pending)
    platform::ShowMessage("The " + what + " is saved in the league's journal and finished when " + r.failedPath +
                              " can be written.",
                          "Warning!");
  return {};
}

bool ChangeTransaction::CommitAndTell(const std::string& what) {
  const std::string refusal = CommitOrRefusal(what);
  if (refusal.empty()) return true;
  platform::ShowMessage(refusal, "Warning!");
  return false;
}

void ChangeTransaction::Drop() {
  if (joined_ || finished_) return;
  finished_ = true;
  platform::AbortFileTransaction();
}

// The transaction member is built before this body runs, so the images are taken with the
// transaction already begun or joined.
ClubChange::ClubChange(const std::vector<LoadedClub>& clubs) : clubs_(clubs) {
  for (const LoadedClub& c : clubs_) before_.push_back(ClubImage::Of(c));
}

// Defined here because destroying the unique_ptr members needs the whole of ClubImage, which the
// header only declares.
ClubChange::~ClubChange() = default;

void ClubChange::PutBack() {
  // All the images go back before any club is forgotten, since ForgetKeptClub looks at the side
  // numbers and renews from what is then loaded.
  for (auto it = before_.rbegin(); it != before_.rend(); ++it) (*it)->PutBack();
  for (const LoadedClub& c : clubs_) ForgetKeptClub(c.club);
}

bool ClubChange::Finish(bool changed, const std::string& what) {
  // Starting from `changed` lets a change that gave up skip the saves and take the same way out as
  // a failed save.
  bool ok = changed;
  // Saved last first.
  for (auto it = clubs_.rbegin(); ok && it != clubs_.rend(); ++it) {
    // The slot is marked with the club it is saved as; a failure later returns the earlier number
    // through PutBack. With clubs 5 and 9 given in that order, 9 is saved first, and if that fails
    // 5 is not tried.
    league::Game().SideTeamNumber[Z(it->slot)] = it->club;
    ok = league::SaveTeam(it->club, it->slot);
  }
  if (!ok) {
    // Drops the staged files if this change began the transaction; a joined one stays open for its
    // opener to settle. The loaded clubs are put back in both cases.
    transaction_.Drop();
    PutBack();
    return false;
  }
  // No Drop is needed after a refusal, because Commit has already marked the transaction finished.
  if (!transaction_.CommitAndTell(what)) {
    PutBack();
    return false;
  }
  // What was kept of these clubs predates the change, so it is dropped on success as well.
  for (const LoadedClub& c : clubs_) ForgetKeptClub(c.club);
  return true;
}

ClubSnapshot::ClubSnapshot() = default;
ClubSnapshot::~ClubSnapshot() = default;
ClubSnapshot::ClubSnapshot(ClubSnapshot&&) noexcept = default;
ClubSnapshot& ClubSnapshot::operator=(ClubSnapshot&&) noexcept = default;

// Replaces an image taken earlier, so Changed measures from the latest Take.
void ClubSnapshot::Take(LoadedClub c) { image_ = ClubImage::Of(c); }
void ClubSnapshot::Drop() { image_.reset(); }
bool ClubSnapshot::Changed() const {
  // A slot that no longer holds a whole load of the club has nothing of it to keep.
  if (!image_) return false;
  const auto s = Z(image_->slot);
  // Both the side number and the load mark must still name the club. If club 5 was taken in slot 1
  // and club 9 has since been loaded there, comparing would count 9's players as changes to 5.
  if (league::Game().SideTeamNumber[s] != image_->club || league::TeamLoader().LoadedTeam[s] != image_->club) return false;
  return image_->Differs();
}
int ClubSnapshot::Club() const { return image_ ? image_->club : 0; }

}  // namespace halvar::rosters
