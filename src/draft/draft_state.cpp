/*
 * Holds the one draft state and moves its log between memory and the league folder. The other
 * draft code reaches the log through the small queries at the end, and restarts the random
 * generator through the two seed functions. Changing the log in memory does not save it:
 * `WriteDraftLog` must follow.
 */
#include "draft/draft_state.h"

#include <algorithm>

#include "formulas/random.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/state_reset.h"

namespace halvar::draft {

namespace {

DraftState& State() {
  // Built at first use, so it is ready even if another static object asks for it during start-up.
  static DraftState state;
  return state;
}
const platform::StateResetRegistrar kReset{"draft", [] { platform::ResetInPlace(State()); }};

std::filesystem::path LogPath() {
  return league::leaguefile::InFolder(league::League().folders.LeagueFolder, log_fields::kFileName).host;
}
std::string LogWindowsPath() {
  return league::leaguefile::InFolder(league::League().folders.LeagueFolder, log_fields::kFileName).windowsPath;
}

// splitmix64: well spread seeds from nearby numbers.
std::uint64_t Mix(std::uint64_t x) {
  // Unsigned arithmetic wraps at 64 bits, and each step can be reversed, so different inputs give
  // different results.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

DraftState& Draft() { return State(); }
void ResetDraftState() { platform::ResetInPlace(State()); }

bool ReadDraftLog() {
  auto& log = Draft().Log;
  // Cleared first, so a league without a log file starts from zeros and not from the log read
  // before.
  log.Clear();
  if (!platform::FileExists(LogPath())) return true;
  platform::RecordFile file(LogPath(), log_fields::kRecordLength);
  if (!file.IsOpen() || !file.Read(1, log.span())) {
    league::leaguefile::Report("The draft log " + LogWindowsPath() + " could not be read.");
    return false;
  }
  return true;
}

bool WriteDraftLog() {
  platform::RecordFile file(LogPath(), log_fields::kRecordLength);
  if (!file.IsOpen() || !file.Write(1, Draft().Log.span())) {
    league::leaguefile::Report("The draft log " + LogWindowsPath() + " could not be written.");
    return false;
  }
  return true;
}

void SeedPickStream(int round, int pick) {
  const auto& seed = Draft().Seed;
  // Round 3, pick 12 adds 312; the numbers stay distinct while picks are below 100. The pool uses
  // another base, far from this one, so its inputs do not meet these.
  if (seed) formulas::SeedRandom(Mix(*seed ^ Mix(0x5049434Bull + static_cast<std::uint64_t>(round) * 100 +
                                                   static_cast<std::uint64_t>(pick))));
}

void SeedPoolStream(int record) {
  const auto& seed = Draft().Seed;
  if (seed) formulas::SeedRandom(Mix(*seed ^ Mix(0x504F4F4C00000000ull + static_cast<std::uint64_t>(record))));
}

// No range check here or in `PickedAt`: callers pass rounds and picks within the record.
int OrderAt(int round, int pick) { return Draft().Log.Get(log_fields::DraftOrder(round, pick)); }
int PickedAt(int round, int pick) { return Draft().Log.Get(log_fields::DraftedPlayer(round, pick)); }
// An order entry of 0 belongs to no club, so such a place is not open even though no player is
// logged.
bool PickOpen(int round, int pick) { return OrderAt(round, pick) > 0 && PickedAt(round, pick) == 0; }
int RoundsInUse() { return std::min<int>(Draft().Log.Get(log_fields::RoundCount), log_fields::kRounds); }

}  // namespace halvar::draft
