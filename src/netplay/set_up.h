// The game's set-up as the host sends it in one burst (rules, the game's
// situation, both clubs, every roster place of both sides, the playoff lines,
// both managers, the play lines, the scorecard texts and the fatigue figures)
// and as the client keeps it: in this computer's in-game tables and in a
// scratch folder of its own, never in its league files. The other computer
// names no path: the scratch files have fixed names.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "netplay/frames.h"

namespace halvar::netplay {

// The scratch files of the client.
inline constexpr const char* kReceivedRules = "IntRules";
inline constexpr const char* kReceivedPlayers = "TempPlayer";
inline constexpr const char* kClientBox = "Box-Game-Done.BOX";

inline constexpr std::size_t kGameDataCarrier = 1000;
inline constexpr int kPregameLogEntries = 220;
inline constexpr int kScorecardTextColumns = 14;

// The burst for the game set up on this computer (the engine's game state and
// the two team slots), the client managing `clientSide`; UPDATE is not in it.
std::vector<std::string> SetUpBurst(int clientSide);
// GAMEDATA alone, from the same state.
std::string GameDataMessage(int clientSide);
// RULES alone: the league rules as they now stand.
std::string RulesMessage();

// The client's keeping of a set-up. Each message has passed its session's
// checks of keyword and place; `Take` checks the rest before anything is kept.
class SetUpStore {
 public:
  explicit SetUpStore(std::filesystem::path scratch) : scratch_(std::move(scratch)) {}

  const std::filesystem::path& Scratch() const { return scratch_; }
  // Makes the scratch folder and empties it of the last game's files.
  bool Begin(std::string& error);
  // Keeps one set-up message; what was wrong, or empty.
  std::string Take(const Frame& frame);
  int ClientSide() const { return clientSide_; }
  bool Complete() const { return tired_; }

 private:
  std::string TakeGameData(const Frame& frame);
  std::string WriteScratch(const char* name, const std::string& bytes);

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
