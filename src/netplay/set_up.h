// The game's set-up as the host sends it in one burst (rules, the game's
// situation, both clubs, every roster place of both sides, the playoff lines,
// both managers, the play lines, the scorecard texts and the fatigue figures)
// and as the client keeps it: in this computer's in-game tables, and in two
// files of fixed names in its league folder (no league record is written).
// The other computer names no path.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "netplay/frames.h"

namespace halvar::netplay {

// The client's files of the game in its league folder: the host's rules, and
// the one-record copy file its club players' records pass through (no league
// record file).
inline constexpr const char* kReceivedRules = "IntRules";
inline constexpr const char* kReceivedPlayers = "TempPlayer";

// Removes the copies a client killed during its writes left of those files,
// of its report and of its finished game's box in its league folder
// ("IntRules.tmp123456") a minute or more ago; the number removed.
int RemoveLeftGameFileCopies();

inline constexpr std::size_t kGameDataCarrier = 1000;
inline constexpr int kPregameLogEntries = 220;
inline constexpr int kScorecardTextColumns = 14;

// Where the burst's PLAYERGAMEDATA messages stand: after RULES, GAMEDATA and
// TEAMGAMEDATA, one for each place of both slots.
inline constexpr std::size_t kFirstPlayerMessage = 3;
inline constexpr std::size_t kPlayerMessages = 200;

// The burst for the game set up on this computer (the engine's game state and
// the two team slots), the client managing `clientSide`; UPDATE is not in it.
std::vector<std::string> SetUpBurst(int clientSide);
// GAMEDATA alone, from the same state.
std::string GameDataMessage(int clientSide);
// RULES alone: the league rules as they now stand.
std::string RulesMessage();

// The client's keeping of a set-up. Each message has passed its session's
// checks of keyword and place; `Take` checks the rest before anything is kept.
// The copy of a game begins afresh: the game state and the play's back to
// their start values (this computer's own league's files left alone).
void ResetClientGame();
// The connect window's activation (`emptyPlayers`: the loaded players go
// too) and its Connect: the game state from its start for the game to join.
// A game in progress on this computer is left as it stands.
void ResetForJoining(bool emptyPlayers);

class SetUpStore {
 public:
  explicit SetUpStore(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}

  const std::filesystem::path& Scratch() const { return scratch_; }
  // Makes the folder the screen's drawn park pictures go in (none of the league's).
  bool Begin(std::string& error);
  // Keeps one set-up message; what was wrong, or empty.
  std::string Take(const Frame& frame);
  int ClientSide() const { return clientSide_; }
  bool Complete() const { return tired_; }

 private:
  std::string TakeGameData(const Frame& frame);
  std::string WriteLeagueFile(const char* name, const std::string& bytes);

  std::filesystem::path scratch_;
  int clientSide_ = 0;
  bool tired_ = false;
};

// A head-to-head game begins or ends: the game's kind (`Today.headToHead` of
// the engine's game state) and the host's rules in force (the league's rules
// file is left alone meanwhile) go together.
void BeginHeadToHead();
void EndHeadToHead();
// True while a head-to-head game is being played.
bool PlayingHeadToHead();

}  // namespace halvar::netplay
