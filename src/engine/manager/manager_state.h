// The computer manager's own globals: the bench tallies, the roster count by
// role, the general manager's targets and marks, the lineup tools' working
// values and the few settings the tactics read. One instance for the run,
// reached through `ComputerManager()`; every call that fills a part
// overwrites it, so nothing here carries a decision from one pass to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "league/files/team_slots.h"
#include "records/team_record.h"

namespace halvar::engine {

inline constexpr int kManagerSlots = 5;  // team slots 0 to 4

// What the bench count leaves beside the game state's own bench outputs
// (`BenchAtPosition`, `RelieversAvailable`, `NoRelieverAvailable`,
// `NoBenchAvailable`), for the side it last counted.
struct BenchTallies {
  std::int32_t AvailablePinchHitters = 0;
  std::int32_t ComputedEPCRelieverCounted = 0;
  std::int32_t BlowoutGame = 0;
  // Relievers counted outside a game, by team slot (the game state keeps the two sides').
  std::array<std::int32_t, kManagerSlots> AvailableRelievers{};
  // [team slot][player 0..101]: 1 for one of the last substitutes at one of his positions.
  std::array<std::array<std::int32_t, league::kStatusPlaces>, kManagerSlots> BenchReserve{};
};

// The roster count by role of the club in the slot last counted.
struct RosterCounts {
  std::int32_t RosterPlayerCount = 0;
  std::int32_t AvailablePlayerCount = 0;
  std::int32_t AvailablePitcherCount = 0;
  std::int32_t AvailableStarterCount = 0;
  std::int32_t AvailableCatcherCount = 0;
  std::int32_t AvailableInfielderCount = 0;
  std::int32_t AvailableOutfielderCount = 0;
  std::array<std::int32_t, league::kRosterPlaceCount + 1> PlayerRole{};        // 1..9, 0 none
  std::array<std::string_view, league::kRosterPlaceCount + 1> PlayerRoleText{};  // "RP", "SP", "C", "IF", "OF"
  std::array<std::int32_t, 10> PositionDepth{};  // positions 2..9: available players who can play there
  std::array<std::int32_t, 10> PositionLoad{};   // positions 2..9: 1 plus their used playing time there
  std::int32_t AveragePositionLoad = 0;
  std::int32_t WorkhorseStarter = 0;
  std::int32_t RotationStarts = 0;
  std::int32_t ThinRotation = 0;
  std::array<std::int32_t, 2> PitchingWorkload{};  // real, replay of the player last examined
  std::array<std::int32_t, 2> BattingWorkload{};
};

// The computer general manager's targets and marks.
struct GeneralManagerState {
  double PitcherShare = 0;
  std::int32_t PitcherTarget = 0;
  std::int32_t StarterTarget = 0;
  std::int32_t CatcherTarget = 0;
  std::int32_t InfielderTarget = 0;
  std::int32_t OutfielderTarget = 0;
  std::int32_t ExtraSendDowns = 0;
  std::array<std::int32_t, league::kRosterPlaceCount + 1> InDailyLineup{};
  // Each club's own marks as its last review left them, by club 1..80: the
  // places are the club's roster places, so one club's marks never fall on
  // another club's players.
  std::array<std::array<std::uint8_t, league::kRosterPlaceCount + 1>, records::team::kLeagueTeams + 1> DailyLineupMarks{};
  std::array<std::int32_t, league::kRosterPlaceCount + 1> DepthChartScore{};
  std::array<std::int32_t, league::kRosterPlaceCount + 1> MovedThisReview{};
  std::vector<std::int32_t> CallUpCandidates;  // roster places, in place order
  std::int32_t CallUpCandidateCount = 0;
  std::string CallUpRole;    // "P", "SP", "C", "IF", "OF", or empty for any
  std::string SendDownRole;
  std::int32_t ForceComputerGM = 0;  // the roster window's limit command sets it around its call
};

// The lineup tools' working values before a game.
struct LineupToolState {
  std::array<std::int32_t, 13> UsableSavedLineups{};  // 1 for each saved lineup that passed
  std::int32_t SavedLineupUsable = 0;
  std::int32_t LineupKeptCount = 0;
  std::array<std::int32_t, kManagerSlots> DHBattingSlot{};
  std::array<std::string, kManagerSlots> LineupComplete{};  // "Y"/"N" by team slot
  bool ComputerLineupRequest = false;  // while the roster window builds a computer lineup
  // The hand (1 left, 2 right) of the starter a lineup is built against; 0 takes the game's.
  std::int32_t LineupHand = 0;
  // Record numbers of pitchers named as probable starters of upcoming games.
  std::unordered_set<std::int32_t> SlatedStarters;
};

// The in-game substitutions' answers.
struct SubstitutionState {
  std::int32_t ChosenPinchRunner = 0;
  std::int32_t PinchRunnerPosition = 0;  // the runner's position, kept while he stays in his slot
  std::int32_t ComputerChangeAccepted = 1;
  std::string SqueezeChoice;  // "SAFETY" or "SUICIDE" for an ordered bunt
};

// The windows whose visibility the tactics test, and the settings that stand
// for the player-specific constants of a lineup rule: a player matched by them
// gets the rule's special treatment. Empty names match nobody.
struct ComputerManagerSettings {
  bool RosterWindowShowing = false;  // the roster window is on screen
  std::int32_t RosterDateMonth = 0;  // its display date
  std::int32_t RosterDateDay = 0;
  bool LeagueResetToolsShowing = false;  // the league reset window admits inactive players
  // The fielder whose score is tripled in the field his club's park favours:
  // the slugger who played right field at home and left field on the road.
  std::string FavouredFielderFirstName = "Babe";
  std::string FavouredFielderLastName = "Ruth";
  // The batter-season always worth an intentional walk with first base open
  // late: the season's leader in intentional walks (120 of them).
  std::string WalkAlwaysLastName = "Bonds";
  std::int32_t WalkAlwaysYear = 2004;
};

struct ComputerManagerState {
  BenchTallies bench;
  RosterCounts roster;
  GeneralManagerState gm;
  LineupToolState lineups;
  SubstitutionState subs;
  ComputerManagerSettings settings;
};

ComputerManagerState& ComputerManager();
void ResetComputerManagerState();

}  // namespace halvar::engine
