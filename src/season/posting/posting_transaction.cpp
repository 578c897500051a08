// A game's posting staged from the visitors' save to the home save, and undone
// in memory and on disk when any part of it fails.
#include "season/posting/posting_transaction.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "league/files/schedule_dates.h"
#include "league/files/league_records.h"
#include "league/files/posting_journal.h"
#include "league/files/schedule.h"
#include "league/loader/daily_status.h"
#include "league/loader/kept_club_records.h"
#include "platform/file_transaction.h"
#include "platform/state_reset.h"
#include "season/posting/game_done.h"
#include "season/posting/posting_driver.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;

namespace {

// The system's reason a commit's file could not be written, as a clause, when it told one.
std::string WhyNotWritten(const platform::CommitResult& result) {
  return result.reason.empty() ? std::string() : " (" + result.reason + ")";
}

// Moves a team table's manager and line-up tables out for as long as it lives,
// then puts them back.
struct TablesAside {
  explicit TablesAside(league::TeamTableState& t)
      : table(t), managers(std::move(t.ManagerTable)), lineups(std::move(t.LineupTable)) {}
  ~TablesAside() {
    table.ManagerTable = std::move(managers);
    table.LineupTable = std::move(lineups);
  }
  TablesAside(const TablesAside&) = delete;
  TablesAside& operator=(const TablesAside&) = delete;
  league::TeamTableState& table;
  std::vector<records::ManagerRecord> managers;
  std::vector<records::LineupRecord> lineups;
};

// A slot table as it was: the places holding anything are copied, in order,
// the empty ones only marked (most of a roster's places are empty). The
// copies' storage is kept from game to game and holds only the places used.
template <class Record, std::size_t Places = league::kPlacesPerSlot>
struct Kept {
  std::array<bool, Places> used{};
  std::vector<Record> records;

  static bool Empty(const Record& r) {
    const auto bytes = r.span();
    return bytes[0] == 0 && std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0;
  }
  void Take(const league::SlotTable<Record, Places>& live) {
    records.clear();
    // Past the places the live table reached every record is empty.
    const std::size_t reached = live.Reached();
    for (std::size_t i = 0; i < Places; ++i)
      if ((used[i] = i < reached && !Empty(live[i]))) records.push_back(live[i]);
  }
  void Restore(league::SlotTable<Record, Places>& live) const {
    std::size_t next = 0;
    for (std::size_t i = 0; i < Places; ++i) {
      if (used[i]) live[i] = records[next++];
      else live[i].Clear();
    }
  }
};

// A slot table's places as they were before the first write to each since
// the watch began: most of a roster comes out of a posting as it went in, and
// a copy of every place was most of the posting's cost of being undoable.
template <class Record, std::size_t Places = league::kPlacesPerSlot>
struct KeptOnWrite final : league::SlotKeeper {
  using Table = league::SlotTable<Record, Places>;
  Table* table = nullptr;
  bool watching = false;
  std::array<bool, Places> kept{};
  std::vector<std::size_t> places;  // kept, in the order of their first write
  std::vector<Record> records;      // their records, as `places`

  KeptOnWrite() = default;
  KeptOnWrite(const KeptOnWrite&) = delete;
  KeptOnWrite& operator=(const KeptOnWrite&) = delete;
  ~KeptOnWrite() { Stop(); }

  void Watch(Table& live) {
    Stop();
    for (std::size_t p : places) kept[p] = false;
    places.clear();
    records.clear();
    // Reserved once: a growth would copy the records kept so far.
    if (records.capacity() < Places) records.reserve(Places);
    if (places.capacity() < Places) places.reserve(Places);
    table = &live;
    watching = true;
    live.Watch(this);
  }
  void Stop() {
    if (watching) league::StopWatchingSlotTable(table, this);
    watching = false;
  }
  void Keep(std::size_t place) override {
    if (place >= Places || kept[place]) return;
    kept[place] = true;
    places.push_back(place);
    records.push_back(std::as_const(*table)[place]);
  }
  void KeepAll() override {
    for (std::size_t p = 0; p < Places; ++p) Keep(p);
  }
  // Every place written since the watch began back as it was.
  void Restore() {
    const bool watched = watching;
    Stop();
    if (!watched) return;
    for (std::size_t i = 0; i < places.size(); ++i) (*table)[places[i]] = records[i];
  }
};

// A batch commits at a date's end once it holds a week or so of a full
// league's games (15 a day); past this many it commits whatever the date.
constexpr std::size_t kMostGamesInBatch = 160;

// What the posting changes in memory, as it was before the visitors' pass.
struct MemoryBefore {
  struct Slot {
    Kept<records::PlayerRecord> players;
    // The extras of most games are kept as they are written; the whole
    // snapshot starts a batch, whose undo may put it back after later games.
    bool extrasWatched = false;
    Kept<records::PlayerExtraRecord> extras;
    KeptOnWrite<records::PlayerExtraRecord> extrasOnWrite;
    Kept<records::PlayoffStatsRecord> playoff;
    Kept<records::PitchCountRecord, league::kStatusPlaces> pitchCounts;
  };
  std::array<Slot, 3> slots;
  // All of the team table but its manager and line-up records, of which only
  // the two clubs' are kept: those are all the posting writes, and the whole
  // tables are megabytes a game. Made by the first copy: a table built
  // empty first would clear those megabytes only to drop them.
  std::optional<league::TeamTableState> teams;
  struct ClubManager {
    int team = 0;
    records::ManagerRecord manager;
    records::LineupRecord lineup;
    // The next lineups as the game found them before its plays moved them
    // on (0: not moved); the batch's undo puts them back with the game.
    std::array<std::int32_t, 2> nextLineupsFound{};
  };
  std::array<ClubManager, 3> managers;
  // The brackets change only in a playoff game's posting: most games' never
  // are copied. The whole snapshot copies them; the others as they are about
  // to change.
  bool playoffsKept = false;
  league::PlayoffState playoffs;
  // The record books are posted through their own entries (the league's
  // records table is left alone): only the folder is set and put back.
  std::string recordsFolder;
  std::int32_t newsCount = 0;
  std::int32_t scoresCount = 0;
  std::int32_t scheduleIndex = 0;
  records::ScheduleGameRecord scheduleEntry;
  PostingState posting;
  bool playoffGame = false;

  void Take(bool whole) {
    auto& loader = L();
    for (int s = 1; s <= 2; ++s) {
      // Member by member: a braced slot would be built aside and copied twice.
      Slot& slot = slots[At(s)];
      slot.players.Take(loader.GamePlayers[At(s)]);
      slot.extrasWatched = !whole;
      if (whole) slot.extras.Take(loader.GamePlayers2[At(s)]);
      else slot.extrasOnWrite.Watch(loader.GamePlayers2[At(s)]);
      slot.playoff.Take(loader.GamePlayoffStats[At(s)]);
      slot.pitchCounts.Take(loader.PitchCountRecords[At(s)]);
    }
    auto& lg = league::League();
    {
      // The big tables step aside while the rest is copied.
      TablesAside aside(lg.teams);
      if (teams) *teams = lg.teams;
      else teams.emplace(lg.teams);
    }
    for (int s = 1; s <= 2; ++s) {
      ClubManager& m = managers[At(s)];
      m.team = SideTeam(s);
      if (m.team < 0 || At(m.team) >= lg.teams.ManagerTable.size() || At(m.team) >= lg.teams.LineupTable.size()) {
        m.team = -1;
        continue;
      }
      m.manager = lg.teams.ManagerTable[At(m.team)];
      m.lineup = lg.teams.LineupTable[At(m.team)];
      m.nextLineupsFound = engine::Finder().NextLineupsFound[At(s)];
    }
    playoffsKept = whole;
    if (whole) playoffs = lg.playoffs;
    else league::WatchPlayoffs(&KeepPlayoffs, this);
    recordsFolder = lg.records.RecordsFolder;
    newsCount = lg.records.NewsCount;
    scoresCount = lg.schedule.ScoresCount;
    scheduleIndex = league::DailyStatus().ScheduleGameIndex;
    if (scheduleIndex > 0 && At(scheduleIndex) < lg.schedule.ScheduleTable.size())
      scheduleEntry = lg.schedule.ScheduleTable[At(scheduleIndex)];
    posting = Posting();
    playoffGame = engine::TheGame().Today.playoff;
  }

  MemoryBefore() = default;
  MemoryBefore(const MemoryBefore&) = delete;
  MemoryBefore& operator=(const MemoryBefore&) = delete;
  ~MemoryBefore() { league::StopWatchingPlayoffs(this); }

  static void KeepPlayoffs(void* who) {
    auto& before = *static_cast<MemoryBefore*>(who);
    before.playoffs = league::League().playoffs;
    before.playoffsKept = true;
  }

  // The watches end: what is written from now on stays.
  void EndWatch() {
    for (Slot& slot : slots) slot.extrasOnWrite.Stop();
    league::StopWatchingPlayoffs(this);
  }

  void Restore() {
    auto& loader = L();
    for (int s = 1; s <= 2; ++s) {
      slots[At(s)].players.Restore(loader.GamePlayers[At(s)]);
      if (slots[At(s)].extrasWatched) slots[At(s)].extrasOnWrite.Restore();
      else slots[At(s)].extras.Restore(loader.GamePlayers2[At(s)]);
      slots[At(s)].playoff.Restore(loader.GamePlayoffStats[At(s)]);
      slots[At(s)].pitchCounts.Restore(loader.PitchCountRecords[At(s)]);
    }
    auto& lg = league::League();
    {
      TablesAside aside(lg.teams);
      if (teams) lg.teams = *teams;
    }
    for (const ClubManager& m : managers) {
      if (m.team < 0 || At(m.team) >= lg.teams.ManagerTable.size() || At(m.team) >= lg.teams.LineupTable.size())
        continue;
      lg.teams.ManagerTable[At(m.team)] = m.manager;
      lg.teams.LineupTable[At(m.team)] = m.lineup;
    }
    if (playoffsKept) lg.playoffs = playoffs;
    lg.records.RecordsFolder = recordsFolder;
    lg.records.NewsCount = newsCount;
    lg.schedule.ScoresCount = scoresCount;
    if (scheduleIndex > 0 && At(scheduleIndex) < lg.schedule.ScheduleTable.size()) {
      lg.schedule.ScheduleTable[At(scheduleIndex)] = scheduleEntry;
      league::ScheduleDatesChanged();
    }
    Posting() = posting;
    engine::TheGame().Today.playoff = playoffGame;
  }
};

struct TransactionState {
  bool open = false;       // between the visitors' pass and the home save
  bool active = false;     // the current save posts
  bool failed = false;
  bool visitorsSaved = false;
  std::string failure;
  std::unique_ptr<MemoryBefore> before;
  // The snapshots' storage, kept between games: a fresh one each game would
  // clear and fault in its megabytes before the copy overwrote them.
  std::vector<std::unique_ptr<MemoryBefore>> spares;
  // A batch: the memory as it was before the first game posted into the open
  // file transaction since its last commit, and what each later game changed
  // beyond the team table, to undo them all should the commit fail.
  bool batching = false;
  std::size_t batched = 0;
  std::unique_ptr<MemoryBefore> batchStart;
  struct GameBefore {
    // Spelled out: not every compiler we build with makes an aggregate from
    // emplace_back's arguments.
    GameBefore(std::int32_t index, const records::ScheduleGameRecord& entry) : scheduleIndex(index), scheduleEntry(entry) {}
    std::int32_t scheduleIndex = 0;
    records::ScheduleGameRecord scheduleEntry;
  };
  std::vector<GameBefore> laterGames;
  // The manager and line-up records of each club as a later game found them
  // before any earlier game of the batch had posted it: undone latest first,
  // a club's records end as its earliest game found them, so only that one
  // copy counts (a club plays a dozen games of a batch).
  std::vector<MemoryBefore::ClubManager> laterClubs;
  std::array<bool, records::team::kTableTeams> clubKept{};
  std::size_t undone = 0;  // batched games undone by failed commits, ever
};

// Hands the snapshot back to be reused by a later game.
void DropSnapshot(TransactionState& t) {
  if (!t.before) return;
  t.before->EndWatch();
  t.spares.push_back(std::move(t.before));
}

std::unique_ptr<MemoryBefore> TakeSpare(TransactionState& t) {
  if (t.spares.empty()) return std::make_unique<MemoryBefore>();
  auto spare = std::move(t.spares.back());
  t.spares.pop_back();
  return spare;
}

// The game just posted joins the batch: the first one's whole snapshot is the
// batch's; of a later one only what the first snapshot does not cover.
void AddToBatch(TransactionState& t) {
  if (!t.before) return;
  // Marks a club's records as kept; true the first time in the batch.
  const auto firstOfClub = [&t](const MemoryBefore::ClubManager& m) {
    if (m.team < 0 || At(m.team) >= t.clubKept.size() || t.clubKept[At(m.team)]) return false;
    t.clubKept[At(m.team)] = true;
    return true;
  };
  if (t.batched++ == 0) {
    if (t.batchStart) t.spares.push_back(std::move(t.batchStart));
    t.before->EndWatch();
    t.batchStart = std::move(t.before);
    // The first game's are in its snapshot: only marked.
    for (const MemoryBefore::ClubManager& m : t.batchStart->managers) firstOfClub(m);
    return;
  }
  if (t.laterGames.capacity() < kMostGamesInBatch) t.laterGames.reserve(kMostGamesInBatch);
  t.laterGames.emplace_back(t.before->scheduleIndex, t.before->scheduleEntry);
  for (const MemoryBefore::ClubManager& m : t.before->managers)
    if (firstOfClub(m)) t.laterClubs.push_back(m);
  DropSnapshot(t);
}

// An undone game's club gets back the next lineups its plays moved on.
void PutBackNextLineups(const MemoryBefore::ClubManager& m) {
  auto& table = league::League().teams.ManagerTable;
  if (m.nextLineupsFound[0] <= 0 || m.team < 0 || At(m.team) >= table.size()) return;
  auto& manager = table[At(m.team)];
  manager.Set(records::manager::NextLineupVsLeft, static_cast<std::uint8_t>(m.nextLineupsFound[0]));
  manager.Set(records::manager::NextLineupVsRight, static_cast<std::uint8_t>(m.nextLineupsFound[1]));
}

// Puts memory back as it was before the batch, the latest game first.
void UndoBatchInMemory(TransactionState& t) {
  auto& lg = league::League();
  for (const MemoryBefore::ClubManager& m : t.laterClubs) {
    if (m.team < 0 || At(m.team) >= lg.teams.ManagerTable.size() || At(m.team) >= lg.teams.LineupTable.size())
      continue;
    lg.teams.ManagerTable[At(m.team)] = m.manager;
    lg.teams.LineupTable[At(m.team)] = m.lineup;
    PutBackNextLineups(m);
  }
  for (auto it = t.laterGames.rbegin(); it != t.laterGames.rend(); ++it) {
    if (it->scheduleIndex > 0 && At(it->scheduleIndex) < lg.schedule.ScheduleTable.size()) {
      lg.schedule.ScheduleTable[At(it->scheduleIndex)] = it->scheduleEntry;
      league::ScheduleDatesChanged();
    }
  }
  if (t.batchStart) {
    t.batchStart->Restore();
    for (const MemoryBefore::ClubManager& m : t.batchStart->managers) PutBackNextLineups(m);
  }
}

void ClearBatch(TransactionState& t) {
  t.batched = 0;
  t.laterGames.clear();
  t.laterClubs.clear();
  t.clubKept.fill(false);
}

TransactionState& T() {
  static TransactionState state;
  return state;
}

void Report(const std::string& text) {
  T().failure = text;
  league::leaguefile::Report(text);
}

// Commits the open file transaction, keeping the records and scores copies
// when they were its staged files.
platform::CommitResult CommitKeepingCopies() {
  const bool scoresCurrent = league::ScoresCopyCurrent();
  league::KeepClubRecordsThroughCommit();
  const auto result = league::CommitKeepingRecordsCopy(league::PostingJournalPath());
  league::ClubRecordsCommitted(result.outcome == platform::CommitOutcome::Committed);
  if (scoresCurrent && result.outcome == platform::CommitOutcome::Committed)
    league::RestampScoresCopy();
  else
    league::ForgetScoresCopy();
  return result;
}

// Commits the batch's games; false after a message when they could not be
// written, and then they are undone in memory too, latest first, so memory
// agrees with the files again. While the batch goes on, its next transaction
// opens at once: what the run writes before the next game's posting joins it.
bool CommitBatch() {
  TransactionState& t = T();
  if (!platform::FileTransactionOpen()) {
    ClearBatch(t);
    if (t.batching) platform::BeginFileTransaction();
    return true;
  }
  const auto result = CommitKeepingCopies();
  bool ok = true;
  switch (result.outcome) {
    case platform::CommitOutcome::Committed:
      break;
    case platform::CommitOutcome::NotWritten:
      // Changes the run made besides the postings are lost as well: never a success.
      ok = false;
      if (t.batched > 0) {
        UndoBatchInMemory(t);
        t.undone += t.batched;
        Report("The last " + std::to_string(t.batched) + " games could not be posted: the file " + result.failedPath +
               " could not be written" + WhyNotWritten(result) +
               ". No file of the league has been changed by them; they can be played again.");
      } else {
        Report("The league's latest changes could not be saved: the file " + result.failedPath +
               " could not be written" + WhyNotWritten(result) + ". No file of the league has been changed by them.");
      }
      break;
    case platform::CommitOutcome::Pending:
      if (platform::ReplayFileJournal(league::PostingJournalPath()) != platform::ReplayOutcome::Applied) {
        Report("The games were posted, but the file " + result.failedPath +
               " could not be written yet" + WhyNotWritten(result) +
               ". It is completed the next time the league is opened.");
        ok = false;
      }
      break;
  }
  ClearBatch(t);
  if (t.batching) platform::BeginFileTransaction();
  return ok;
}

void Undo() {
  TransactionState& t = T();
  // In a batch only this game's changes go; the games before it are committed.
  const bool batched = t.batching && platform::FileSavepointSet();
  if (batched) platform::RollBackToSavepoint();
  else platform::AbortFileTransaction();
  if (t.before) t.before->Restore();
  t.open = t.active = t.visitorsSaved = false;
  DropSnapshot(t);
  if (batched) {
    const std::string failure = t.failure;
    CommitBatch();
    t.failure = failure;
  }
}

void Fail(const std::string& why) {
  T().failure = why;
  Undo();
  Report("The game could not be posted: " + why + ". No file of the league has been changed; the game can be posted again.");
}

const platform::StateResetRegistrar kStateReset{"posting transaction", [] {
                                                  platform::AbortFileTransaction();
                                                  T() = TransactionState{};
                                                }};


}  // namespace

bool GamePostingOpen() { return T().open; }

void BeginPostingBatch() {
  TransactionState& t = T();
  if (t.batching) return;
  // A posting left open by a save that never came is dropped first.
  if (t.open) Undo();
  t.batching = true;
  if (!platform::FileTransactionOpen()) platform::BeginFileTransaction();
}

bool CommitPostingBatch() {
  TransactionState& t = T();
  if (!t.batching) return true;
  // A posting still open is not part of what is committed.
  if (t.open) Undo();
  return CommitBatch();
}

bool EndPostingBatch() {
  TransactionState& t = T();
  if (!t.batching) return true;
  if (t.open) Undo();
  t.batching = false;
  return CommitBatch();
}

void DropPostingBatch() {
  TransactionState& t = T();
  if (!t.batching) return;
  if (t.open) Undo();
  t.batching = false;
  if (platform::FileTransactionOpen()) platform::AbortFileTransaction();
  ClearBatch(t);
}

std::size_t BatchedGamesUndone() { return T().undone; }

std::size_t GamesInPostingBatch() { return T().batched; }

bool PostingBatchOn() { return T().batching; }

bool BeginGamePosting(int side) {
  TransactionState& t = T();
  t.failed = false;
  const int slot = side;
  if (slot == 1) {
    // A posting left open by a save that never came is dropped first.
    if (t.open) Undo();
    t.active = GameReadyToPost();
    if (!t.active) return true;
    t.failure.clear();
    t.before = TakeSpare(t);
    // The game that would start a batch keeps the whole snapshot.
    t.before->Take(t.batching && t.batched == 0);
    // A batch keeps its transaction open from game to game: each game's
    // posting starts at a savepoint of it instead.
    if (!t.batching || !platform::FileTransactionOpen()) platform::BeginFileTransaction();
    if (t.batching) platform::SetFileSavepoint();
    t.open = true;
    return true;
  }
  if (t.open && t.visitorsSaved) {
    t.active = true;
    return true;
  }
  t.active = false;
  if (!GameReadyToPost()) return true;
  // Posting the home club alone would leave the game half posted.
  if (t.failure.empty()) Report("The game has not been posted: the visitors' club must be saved first.");
  return false;
}

bool PostingStepDue() {
  const TransactionState& t = T();
  return t.active && !t.failed;
}

void FailPostingStep(std::string why) {
  TransactionState& t = T();
  t.failed = true;
  t.failure = std::move(why);
}

bool PostingHolds() {
  TransactionState& t = T();
  if (!t.active || !t.failed) return true;
  Fail(t.failure);
  return false;
}

bool FinishGamePosting(bool written, int side) {
  TransactionState& t = T();
  if (!t.active) return written;
  t.active = false;
  if (!written) {
    Fail("a club's records could not be written");
    return false;
  }
  if (side == 1) {
    t.visitorsSaved = true;
    return true;
  }
  if (t.batching) {
    // Committed with the rest of the batch; what the run writes until then
    // joins it.
    t.open = t.visitorsSaved = false;
    platform::ReleaseFileSavepoint();
    AddToBatch(t);
    G().GamePosted = 1;
    MarkGameDone();
    if (t.batched >= kMostGamesInBatch) return CommitBatch();
    return true;
  }
  // The kept scores copy, when it was the staged file, is what the commit puts on the disk.
  const auto result = CommitKeepingCopies();
  t.open = t.visitorsSaved = false;
  switch (result.outcome) {
    case platform::CommitOutcome::Committed:
      break;
    case platform::CommitOutcome::NotWritten:
      if (t.before) t.before->Restore();
      DropSnapshot(t);
      Report("The game could not be posted: the file " + result.failedPath +
             " could not be written" + WhyNotWritten(result) +
             ". No file of the league has been changed; the game can be posted again.");
      return false;
    case platform::CommitOutcome::Pending:
      // The journal holds the whole posting: one more try now, else at the next start.
      if (platform::ReplayFileJournal(league::PostingJournalPath()) != platform::ReplayOutcome::Applied) {
        DropSnapshot(t);
        G().GamePosted = 1;
        MarkGameDone();
        Report("The game was posted, but the file " + result.failedPath +
               " could not be written yet" + WhyNotWritten(result) +
               ". It is completed the next time the league is opened.");
        return false;
      }
      break;
  }
  DropSnapshot(t);
  G().GamePosted = 1;
  MarkGameDone();
  return true;
}

}  // namespace halvar::season
