// The draft's state, owned here: the one draft log in memory, the free-agent
// pool's value tables and the draft's selection (the club on the clock, the
// chosen free agent, the pick in hand). Every window and command works on
// this one copy; each change of the log is written when it is made.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/draft_log_record.h"

namespace halvar::draft {

// Record numbers above this do not fit the roster's and the log's 16-bit fields.
inline constexpr int kLastDraftableRecord = 32767;
// The player table's reach.
inline constexpr int kPoolLimit = 35000;
inline constexpr int kFreeAgent = 99;

struct DraftState {
  records::DraftLogRecord Log;

  // --- the pool (`DatabasePlayers` holds the records; `AgentsLoaded` beside it) ---
  // By pool entry: position values 0..9 (2..9 used), starter and reliever values, primary position.
  std::vector<std::array<double, 10>> AgentPositionValue;
  std::vector<double> AgentStarterValue;
  std::vector<double> AgentRelieverValue;
  std::vector<int> AgentPrimaryPosition;
  // Beside each entry: the stored salary of his extra record.
  std::vector<std::int32_t> AgentSalary;

  // --- the selection ---
  int DraftTeamNumber = 0;  // the club on the clock, 0 none
  int SelectedPlayer = 0;   // the chosen free agent's record number, 0 none
  int DraftRound = 0;
  int DraftPick = 0;
  int SuggestedPlayer = 0;
  // Set while a window is set up or a child window is open: the next redraw
  // of the free-agent list does nothing but clear it.
  bool SkipNextAgentDisplay = false;

  // With a seed, each pick draws from a stream set by the seed, its round and
  // pick, and the pool's draws from one set by the seed and the record number.
  std::optional<std::uint64_t> Seed;
};

DraftState& Draft();
void ResetDraftState();

namespace log_fields = records::draft_log;

// Reads record 1 of the league's "DRAFTLOG" into the log; a missing or short
// file reads as zeros. False, after a message naming the file, when it cannot be read.
bool ReadDraftLog();
// Writes the log as record 1 (inside the caller's transaction when one is open).
// False, after a message, when it could not be written.
bool WriteDraftLog();

// The draw streams of a seeded draft: the generator restarted for a pick or
// for one record of the pool; nothing without a seed.
void SeedPickStream(int round, int pick);
void SeedPoolStream(int record);

// --- the log's questions ---
int OrderAt(int round, int pick);
int PickedAt(int round, int pick);
bool PickOpen(int round, int pick);
// The rounds the stored count names, within the record's 50.
int RoundsInUse();

}  // namespace halvar::draft
