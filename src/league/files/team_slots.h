// The team loader's globals: the current selection, the five team slots with
// their players, and the working values of a team load. One instance for the
// run, reached through `TeamLoader()`.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/zero_filled_table.h"
#include "records/extra_player_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"

namespace halvar::league {

inline constexpr int kPlayerSlots = 5;        // GamePlayers, GamePlayoffStats, nicknames, form factors: slots 0 to 4
inline constexpr int kExtraSlots = 4;         // GamePlayers2, OutOfGame, UnavailableToday: slots 0 to 3
inline constexpr int kFirstLoadSlot = 1;      // a full load goes into slot 1, 2 or 3
inline constexpr int kLastLoadSlot = 3;
inline constexpr int kPlacesPerSlot = 301;    // player index 0 to 300
inline constexpr int kStatusPlaces = 102;     // player index 0 to 101
inline constexpr int kRosterPlaceCount = 100; // roster places 1 to 100
inline constexpr int kPlayerIdQueueSize = 101;

// Keeps the places of a watched slot table as they were before their first
// write, so that a change made since (a posting that fails) can be put back
// place by place instead of from a copy of the whole table.
class SlotKeeper {
 public:
  virtual void Keep(std::size_t place) = 0;
  virtual void KeepAll() = 0;

 protected:
  ~SlotKeeper() = default;
};

// The tables watched, by address: a copy of a watched table is not watched,
// and a whole table assigned over a watched one is not seen.
void WatchSlotTable(const void* table, SlotKeeper* keeper);
void StopWatchingSlotTable(const void* table, const SlotKeeper* keeper);
SlotKeeper* KeeperOfSlotTable(const void* table);

// One slot's records by player index, indexed as a std::array. It remembers
// the highest place reached for writing; every place past it is still zero
// bytes, so emptying a slot for the next club costs the places the last club
// used rather than all of them (a roster fills fifty of the 301).
//
// Records of several kilobytes are emptied on demand instead: a cleared place
// is marked and zeroed at its first use, unless its first use writes it whole
// (`Overwritten`). A club's load writes every roster place of them whole, and
// zeroing them beforehand cost as much as the load's own copies.
template <class Record, std::size_t Places = kPlacesPerSlot>
class SlotTable {
  static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) == Record::kSize,
                "a record image is its bytes alone, zero when default-built");
  static constexpr bool kClearedOnDemand = sizeof(Record) >= 4096;

 public:
  using value_type = Record;

  // The place to write (or read through a non-const table).
  Record& operator[](std::size_t k) {
    if (k >= open_) [[unlikely]] Reach(k);
    return rows_[k];
  }
  const Record& operator[](std::size_t k) const {
    if constexpr (kClearedOnDemand)
      if (stale_ != 0) [[unlikely]] Settle(k);
    return rows_[k];
  }
  Record& at(std::size_t k) { return (*this)[Checked(k)]; }
  const Record& at(std::size_t k) const { return (*this)[Checked(k)]; }
  static constexpr std::size_t size() { return Places; }
  // Going through all places for writing reaches them all.
  Record* begin() {
    SettleAll();
    KeepAll();
    reached_ = Places;
    return rows_.data();
  }
  Record* end() { return begin() + Places; }
  const Record* begin() const {
    SettleAll();
    return rows_.data();
  }
  const Record* end() const { return begin() + Places; }
  Record* data() { return begin(); }
  const Record* data() const { return begin(); }
  void fill(const Record& value) {
    SettleAll();
    KeepAll();
    rows_.fill(value);
    reached_ = Places;
  }
  // Equal when every place holds the same bytes, however far each was reached.
  friend bool operator==(const SlotTable& a, const SlotTable& b) {
    a.SettleAll();
    b.SettleAll();
    return a.rows_ == b.rows_;
  }
  // From now on the first write to each place is told to `keeper` first.
  void Watch(SlotKeeper* keeper) {
    open_ = 0;
    WatchSlotTable(this, keeper);
  }
  // Places from this one on hold zero bytes only.
  std::size_t Reached() const { return reached_; }
  // Whether place `k` holds zero bytes only, known without reading it.
  bool KnownZero(std::size_t k) const { return k >= reached_ || IsStale(k); }
  // Every place back to zero bytes. Only the places reached are looked at,
  // and only those holding a byte written: reading a clean record costs less
  // than writing it over.
  void Clear() {
    KeepAll();
    if constexpr (kClearedOnDemand) {
      for (std::size_t k = 0; k < reached_; ++k) MarkStale(k);
    } else {
      for (std::size_t k = 0; k < reached_; ++k) ZeroRow(k);
    }
    reached_ = 0;
    open_ = 0;
  }
  // Place `k` for a caller that writes every byte of it before it reads any:
  // a place cleared on demand is not zeroed first.
  Record& Overwritten(std::size_t k) {
    if constexpr (kClearedOnDemand)
      if (k < Places && IsStale(k) && !KeeperOfSlotTable(this)) Unmark(k);
    return (*this)[k];
  }
  // Zeroes the places cleared on demand that are still waiting for their first use.
  void SettleAll() const {
    if constexpr (kClearedOnDemand)
      for (std::size_t w = 0; stale_ != 0 && w < staleWords_.size(); ++w)
        while (staleWords_[w] != 0) Settle(w * 64 + static_cast<std::size_t>(std::countr_zero(staleWords_[w])));
  }

 private:
  // A place at or past `open_` is written for the first time, or the table is
  // watched (`open_` stays 0 then, and every write is told to the keeper), or
  // places cleared on demand are waiting (`open_` stays 0 until none is).
  void Reach(std::size_t k) {
    if constexpr (kClearedOnDemand)
      if (stale_ != 0 && k < Places) Settle(k);
    if (k >= reached_) reached_ = k + 1;
    if (SlotKeeper* keeper = KeeperOfSlotTable(this)) keeper->Keep(k);
    else open_ = stale_ != 0 ? 0 : reached_;
  }
  void KeepAll() {
    if (open_ == 0)
      if (SlotKeeper* keeper = KeeperOfSlotTable(this)) keeper->KeepAll();
  }
  void ZeroRow(std::size_t k) const {
    static const Record kZero{};
    if (std::memcmp(&rows_[k], &kZero, sizeof(Record)) != 0) rows_[k] = kZero;
  }
  bool IsStale(std::size_t k) const {
    if constexpr (kClearedOnDemand) return (staleWords_[k / 64] >> (k % 64)) & 1u;
    return false;
  }
  void MarkStale(std::size_t k) {
    if (IsStale(k)) return;
    staleWords_[k / 64] |= std::uint64_t{1} << (k % 64);
    ++stale_;
  }
  void Unmark(std::size_t k) const {
    staleWords_[k / 64] &= ~(std::uint64_t{1} << (k % 64));
    --stale_;
  }
  void Settle(std::size_t k) const {
    if (!IsStale(k)) return;
    Unmark(k);
    ZeroRow(k);
  }
  static std::size_t Checked(std::size_t k) {
    if (k >= Places) throw std::out_of_range("slot place out of range");
    return k;
  }
  // Mutable for the places cleared on demand: a read through a const table
  // zeroes a waiting place first, which is what it holds.
  mutable std::array<Record, Places> rows_{};
  std::size_t reached_ = 0;
  std::size_t open_ = 0;  // places below it are written without a look (never past `reached_`)
  mutable std::array<std::uint64_t, kClearedOnDemand ? (Places + 63) / 64 : 0> staleWords_{};
  mutable std::size_t stale_ = 0;  // places waiting to be zeroed
};

struct TeamLoaderState {
  // 1 while the league statistics synchronisation wipes and re-imports the games.
  std::int32_t StatsSyncInProgress = 0;

  // --- the team slots (on the heap: several megabytes together, left
  // untouched by the system until a club is loaded) ---
  // [slot 0..4][player 0..300]
  platform::ZeroFilledTable<SlotTable<records::PlayerRecord>> GamePlayers =
      platform::ZeroFilledTable<SlotTable<records::PlayerRecord>>(kPlayerSlots);
  // [slot 0..3][player 0..300]
  platform::ZeroFilledTable<SlotTable<records::PlayerExtraRecord>> GamePlayers2 =
      platform::ZeroFilledTable<SlotTable<records::PlayerExtraRecord>>(kExtraSlots);
  // [slot 0..4][player 0..300]
  platform::ZeroFilledTable<SlotTable<records::PlayoffStatsRecord>> GamePlayoffStats =
      platform::ZeroFilledTable<SlotTable<records::PlayoffStatsRecord>>(kPlayerSlots);
  // [slot 1..3][place 1..101]; slot 0 and place 0 are never used.
  platform::ZeroFilledTable<SlotTable<records::PitchCountRecord, kStatusPlaces>> PitchCountRecords =
      platform::ZeroFilledTable<SlotTable<records::PitchCountRecord, kStatusPlaces>>(kLastLoadSlot + 1);
  // [slot 0..3][player 0..101]: 1 when the player may not take part in the
  // current game / may not play on the current league date.
  std::array<std::array<std::int32_t, kStatusPlaces>, kExtraSlots> OutOfGame{};
  std::array<std::array<std::int32_t, kStatusPlaces>, kExtraSlots> UnavailableToday{};
  // [slot 0..4][player 0..101]: the nickname shown in the game.
  std::array<std::array<std::string, kStatusPlaces>, kPlayerSlots> PlayerNicknames{};
  // [slot 0..4][player 0..101]: form factors, 1.0 meaning none.
  std::array<std::array<double, kStatusPlaces>, kPlayerSlots> HotColdBatting = Ones();
  std::array<std::array<double, kStatusPlaces>, kPlayerSlots> HotColdPitching = Ones();
  // By club 0 to 80: the three-letter historic code of each loaded club.
  std::array<std::string, records::team::kLeagueTeams + 1> HistoricTeamCodes{};

  // League team number whose load into the slot went through to the end; 0
  // while the slot holds no complete load (never loaded, or a load that ended
  // on a file error). Saving a slot that is not complete would write half a team.
  std::array<std::int32_t, kPlayerSlots> LoadedTeam{};

  // --- working values of a load ---
  // 1 when the load queued corrections of player record numbers; the queue is
  // indexed by roster place 0 to 100 and holds the record number each place
  // should carry (0 = nothing queued).
  std::int32_t PlayerIdCorrectionPending = 0;
  std::array<std::int32_t, kPlayerIdQueueSize> PlayerIdCorrections{};
  // Roster places whose player record turned out unusable in this load; the
  // user decides after the player loop whether they leave the roster.
  std::vector<std::int32_t> UnusablePlaces;
  // Places whose team number was cleared only because the record number was missing.
  std::array<bool, kRosterPlaceCount + 1> TeamNumberClearedForMissingId{};
  // Inside a team load the scores file is read once: 0 outside a load, 1 in a
  // load that has not read it yet, 2 once it has been read without damage,
  // 3 once it has been read damaged or without a score (not shared).
  std::int32_t ScoresReadInLoad = 0;
  // True while a game's set-up loads its two clubs: the scores read (without
  // damage) by the first load serve the second, as nothing saves in between.
  bool ScoresKeptAcrossLoads = false;

  // --- inputs set by other windows and tools, kept here until they hold them ---
  std::int32_t SkipExtraRecordsFlag = 0;   // 1: the opening page's quick loads skip the extra records
  std::int32_t GameImportRunning = 0;      // 1 while the game import imports games
  bool PlayerPhotoWindowVisible = false;   // no load happens while the photo window is shown
  bool StatsTransactionsInProgress = false;  // while the statistics-transactions tool runs
  bool TransactionsInProgress = false;       // while real-life transactions are registered
  // Input and result of the historical correction lookup.
  std::string CorrectionLookupName;
  std::int32_t CorrectionLookupSum = 0;
  std::int32_t CorrectionLookupValue = 0;

  // The league-wide player table (`DatabasePlayers`) lives with the league
  // rules (RulesState), which fill it.

 private:
  static std::array<std::array<double, kStatusPlaces>, kPlayerSlots> Ones() {
    std::array<std::array<double, kStatusPlaces>, kPlayerSlots> t{};
    for (auto& slot : t) slot.fill(1.0);
    return t;
  }
};

// Made on first use; inline, as every player lookup of the engine asks it.
extern constinit TeamLoaderState* teamLoaderState;
TeamLoaderState& MakeTeamLoader();
inline TeamLoaderState& TeamLoader() {
  if (teamLoaderState == nullptr) [[unlikely]] return MakeTeamLoader();
  return *teamLoaderState;
}

// Back to the state of a fresh start (tests use this between cases).
void ResetTeamLoader();

// Empties what team slot `slot` holds (players, extras, playoff lines, pitch
// counts, availability, nicknames, form factors, the completed-load mark), as
// before any load, so a club loaded next finds nothing of the last one. The
// selection and the other slots stay; a slot out of range changes nothing.
void ClearTeamSlot(int slot);

// True for the slots a full team load may fill (1 to 3).
constexpr bool IsLoadSlot(int slot) { return slot >= kFirstLoadSlot && slot <= kLastLoadSlot; }

}  // namespace halvar::league
