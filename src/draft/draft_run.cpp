/*
 * Walks the draft order and makes the computer managers' picks. Each turn of `ContinueDraft` scans
 * for the club on the clock, tests the reasons to stop, asks for a suggestion and hands it to
 * `MakePick`, which joins the transaction already open. The position of the run lives in the
 * shared draft state and is found again from the log by each scan. Memory and files must change
 * together, so images of the old records are kept until the commit has gone through.
 */
#include "draft/draft_run.h"

#include <set>

#include "draft/draft_state.h"
#include "draft/pool.h"
#include "draft/suggestion.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "platform/file_transaction.h"
#include "records/team_record.h"

namespace halvar::draft {

namespace pl = records::player;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The memory a pick changes, to put back when it is not written.
struct PickImage {
  int team = 0, record = 0, round = 0, pick = 0;
  records::TeamRecord club;
  records::PlayerRecord player;
  int logged = 0;
  // Copies the whole club and player records before anything changes them. Team and record must
  // already be valid indexes; with round 0 there is no log entry to keep.
  static PickImage Of(int team, int record, int round, int pick) {
    PickImage i{team, record, round, pick, {}, {}, 0};
    i.club = league::League().teams.TeamTable[Z(team)];
    i.player = league::League().rules.DatabasePlayers[Z(record)];
    if (round > 0) i.logged = PickedAt(round, pick);
    return i;
  }
  // Restores memory alone; staged file writes are undone separately through the transaction.
  void PutBack() const {
    league::League().teams.TeamTable[Z(team)] = club;
    league::League().rules.DatabasePlayers[Z(record)] = player;
    if (round > 0) Draft().Log.Set(log_fields::DraftedPlayer(round, pick), logged);
  }
};

// Uses the same two conditions as the scan, so an open pick of a full club does not hold the round
// open.
bool RoundHasLaterOpenPick(int round, int pick) {
  for (int q = pick + 1; q <= log_fields::kPicks; ++q)
    if (PickOpen(round, q) && FirstEmptyPlace(OrderAt(round, q)) > 0) return true;
  return false;
}

}  // namespace

// Starts at round 1, pick 1 on each call and keeps no place of its own, so a full club's pick is
// met again by later scans and is taken up if a roster place has come free.
void ScanForOpenPick(std::vector<std::pair<int, int>>* passed, const std::function<void(int round)>& roundDone) {
  auto& d = Draft();
  d.DraftTeamNumber = 0;
  const int rounds = RoundsInUse();
  for (int r = 1; r <= rounds; ++r) {
    for (int p = 1; p <= log_fields::kPicks; ++p) {
      if (!PickOpen(r, p)) continue;
      const int team = OrderAt(r, p);
      if (FirstEmptyPlace(team) == 0) {
        if (passed) passed->emplace_back(r, p);
        continue;
      }
      d.DraftTeamNumber = team;
      d.DraftRound = r;
      d.DraftPick = p;
      return;
    }
    // Reached when no pick of the round stopped the scan; the round of the pick found is not
    // reported.
    if (roundDone) roundDone(r);
  }
  d.DraftRound = rounds + 1;
  d.DraftPick = 0;
}

// The checks come before the image is taken, because the image indexes the tables by team and
// record.
Placement MakePick(int round, int pick, int team, int record) {
  if (team < 1 || team > records::team::kLeagueTeams) return Placement::NoTeam;
  if (record <= 0) return Placement::NoPlayer;
  if (record > kLastDraftableRecord) return Placement::NotDraftable;
  if (!IsDraftable(record)) return Placement::NotFreeAgent;
  const PickImage before = PickImage::Of(team, record, round, pick);
  // Inside a caller's transaction this neither commits nor aborts: the writes stay staged, and the
  // caller decides what becomes of them.
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  Placement placed = PutPlayerOnTeam(record, team, round > 0 ? round : Draft().DraftRound);
  // The log names the player after he is on the roster, and a failed log write counts as a failed
  // pick, so the two cannot disagree.
  if (placed == Placement::Placed && round > 0) {
    Draft().Log.Set(log_fields::DraftedPlayer(round, pick), record);
    if (!WriteDraftLog()) placed = Placement::NotWritten;
  }
  if (placed != Placement::Placed) {
    if (!joined) platform::AbortFileTransaction();
    before.PutBack();
    return placed;
  }
  if (!joined) {
    const auto r = platform::CommitFileTransaction(league::PostingJournalPath());
    // A journal written but not applied is finished by the next start: the pick stands.
    if (r.outcome == platform::CommitOutcome::NotWritten) {
      before.PutBack();
      return Placement::NotWritten;
    }
  }
  return Placement::Placed;
}

std::string CompletionMessage() {
  return "Round-By-Round Draft Is Complete (" + std::to_string(Draft().Log.Get(log_fields::RoundCount)) +
         " Rounds)!";
}

RunResult ContinueDraft(const std::function<void(const RunEvent&)>& onEvent,
                        const std::function<void(RunShow, int round)>& onShow) {
  auto& d = Draft();
  if (!league::League().rules.AgentsLoaded && !LoadAgents()) return {RunStop::Failed, "The free agents could not be loaded."};
  // One commit (one wait for the disk) a round, not a pick: a kill loses the
  // round in hand, and the seeded picks make it again the same. What the run
  // tells is held until it is committed, so nothing told is lost.
  const bool own = !platform::FileTransactionOpen();
  std::vector<PickImage> staged;
  std::vector<RunEvent> held;
  int stagedRound = 0;
  auto flush = [&]() -> bool {
    if (own && platform::FileTransactionOpen()) {
      const auto r = platform::CommitFileTransaction(league::PostingJournalPath());
      // A journal written but not applied is finished by the next start: the picks stand.
      if (r.outcome == platform::CommitOutcome::NotWritten) {
        // Newest first, because a club can pick twice in a round. With picks 3 and 9, undoing 9
        // restores the club as it stood after 3, and undoing 3 then restores it as it stood before
        // both.
        for (auto it = staged.rbegin(); it != staged.rend(); ++it) it->PutBack();
        staged.clear();
        held.clear();
        return false;
      }
    }
    staged.clear();
    if (onEvent)
      for (const auto& e : held) onEvent(e);
    held.clear();
    return true;
  };
  // Commits what is staged before giving the reason for stopping; if that write fails, the failure
  // replaces the reason.
  auto finish = [&](RunResult result) -> RunResult {
    if (!flush()) return {RunStop::Failed, "The picks of round " + std::to_string(stagedRound) + " could not be written."};
    return result;
  };
  bool stopAtNext = false;
  // Each scan starts from the top and meets the same passed picks again; this set lets each be
  // told once a run.
  std::set<std::pair<int, int>> told;
  for (;;) {
    std::vector<std::pair<int, int>> passed;
    ScanForOpenPick(&passed);
    if (onShow) onShow(RunShow::Scanned, d.DraftRound);
    for (const auto& rp : passed)
      if (told.insert(rp).second) held.push_back({RunEvent::Passed, rp.first, rp.second, OrderAt(rp.first, rp.second), 0});
    // The pause takes effect after the next scan, so the state already names the next club on the
    // clock. It is tested before completion: a pause after the last pick reports Paused, and the
    // next run reports Complete.
    if (stopAtNext) return finish({RunStop::Paused, ""});
    if (d.DraftTeamNumber == 0) return finish({RunStop::Complete, CompletionMessage()});
    const int kind = d.Log.Get(log_fields::GeneralManagerKind, Z(d.DraftTeamNumber));
    if (kind == log_fields::kHumanManager) {
      // A person on the clock sees the pool afresh, reloaded from the picks
      // just written (the load's draws with it); not after each computer pick.
      const RunResult waiting = finish({RunStop::PersonOnClock, ""});
      if (waiting.stop == RunStop::PersonOnClock && !LoadAgents())
        return {RunStop::Failed, "The free agents could not be loaded."};
      return waiting;
    }
    if (kind != log_fields::kComputerManager) return finish({RunStop::OddManager, ""});
    const int round = d.DraftRound, pick = d.DraftPick, team = d.DraftTeamNumber;
    // The first pick of a new round commits the round before it, so a failure here names the ended
    // round.
    if (!staged.empty() && round != stagedRound) {
      const int ended = stagedRound;
      if (!flush()) return {RunStop::Failed, "The picks of round " + std::to_string(ended) + " could not be written."};
    }
    stagedRound = round;
    // Must come before the suggestion, whose draws then depend on the seed, round and pick and not
    // on how many draws went before.
    SeedPickStream(round, pick);
    ComputerSuggestPlayer();
    d.SelectedPlayer = d.SuggestedPlayer;
    if (d.SelectedPlayer == 0) return finish({RunStop::NoFreeAgents, "There are no more available free agents!"});
    // The flush closes the transaction, so a new one opens at the next round's first pick. The
    // savepoint needs it open, and lets one failed pick be undone without losing the earlier ones.
    if (own && !platform::FileTransactionOpen()) platform::BeginFileTransaction();
    if (own) platform::SetFileSavepoint();
    // `MakePick` drops its own image when it returns; this one is kept in case the whole round
    // must be put back.
    const PickImage before = PickImage::Of(team, d.SelectedPlayer, round, pick);
    const Placement placed = MakePick(round, pick, team, d.SelectedPlayer);
    if (placed != Placement::Placed) {
      // MakePick put its memory back; its staged writes go back to the mark.
      if (own) platform::RollBackToSavepoint();
      // The round's earlier picks are still committed here, and their events told.
      return finish({RunStop::Failed, PlacementMessage(placed)});
    }
    if (own) platform::ReleaseFileSavepoint();
    if (onShow) onShow(RunShow::Placed, round);
    staged.push_back(before);
    held.push_back({RunEvent::Picked, round, pick, team, d.SelectedPlayer});
    d.SelectedPlayer = 0;
    const int pause = d.Log.Get(log_fields::PauseMode);
    if (pause == log_fields::kPauseAfterPick) stopAtNext = true;
    else if (pause == log_fields::kPauseAfterRound && !RoundHasLaterOpenPick(round, pick)) stopAtNext = true;
  }
}

}  // namespace halvar::draft
