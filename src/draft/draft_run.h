// The round-by-round run: the order is walked from round 1, pick 1; each
// computer general manager's pick is made at once, a round's picks committed
// as one file transaction (club records, player records and log), until a person is
// on the clock, the pause point is reached, the pool is empty or the draft
// is complete. A club whose roster is full is passed over: its pick stays open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "draft/placing.h"

namespace halvar::draft {

// The on-the-clock scan: the first open pick, in round and pick order, of a
// club with a free roster place; `DraftTeamNumber` 0 when there is none
// (`DraftRound` is then the round count + 1). Picks of full clubs scanned
// past are added to `passed` as (round, pick) when given; `roundDone` hears
// each round found to have no open pick, as the scan leaves it.
void ScanForOpenPick(std::vector<std::pair<int, int>>* passed = nullptr,
                     const std::function<void(int round)>& roundDone = {});

// One pick made and committed: `record` to the club that owns (`round`,
// `pick`); with `round` 0 a manual pick for `DraftTeamNumber`, which leaves
// the log alone. The files and the memory are left as before on any refusal
// or failure.
Placement MakePick(int round, int pick, int team, int record);

enum class RunStop { Paused, PersonOnClock, Complete, NoFreeAgents, OddManager, Failed };

struct RunEvent {
  enum Kind { Picked, Passed } kind = Picked;
  int round = 0, pick = 0, team = 0, record = 0;
};

struct RunResult {
  RunStop stop = RunStop::Complete;
  std::string message;  // the system's words for how it stopped
};

// What the window shows while the run goes on: the club on the clock after
// each scan, and the pick just placed (its round) after each placement.
enum class RunShow { Scanned, Placed };

// "&Continue Draft": runs from the next open pick by the log's pause mode.
// `onEvent` hears each pick made and each pick passed, in order, once its
// round is committed; a round that cannot be written is put back whole.
// `onShow` is called at once, uncommitted, for the labels only.
RunResult ContinueDraft(const std::function<void(const RunEvent&)>& onEvent = {},
                        const std::function<void(RunShow, int round)>& onShow = {});

// The text a run's end shows, as the window's message box would.
std::string CompletionMessage();

}  // namespace halvar::draft
