// The players' statistics during a head-to-head game. The client runs no
// engine, so the host sends the records of the batter and the pitcher whole
// (and their playoff lines), and a digest of both clubs' fielding, runs, runs
// batted in and runs allowed, at the end of every plate appearance and at the
// game's end. The client keeps them in its game-only copy of the host's
// players, never in its league files.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_services_more.h"
#include "engine/manager/game_end_step.h"
#include "netplay/messages.h"
#include "platform/binding.h"

namespace halvar::netplay {

inline constexpr std::size_t kPlayoffStatsImage = 448;
inline constexpr std::size_t kPlayoffStatsCarrier = 500;
inline constexpr std::size_t kFieldingBaserunningImage = 1602;
inline constexpr std::size_t kFieldingBaserunningCarrier = 6300;
// A runs-allowed figure of this or more is not taken: the record's byte
// cannot be told from a damaged one.
inline constexpr int kRunsAllowedLimit = 20;

// The seven figures of a fielding line that travel; its last byte does not.
struct FieldingFigures {
  int games = 0, putouts = 0, assists = 0, errors = 0, doublePlays = 0, triplePlays = 0, greatPlays = 0;
  bool operator==(const FieldingFigures&) const = default;
};

template <class T>
using ByPlace = std::array<T, kRosterPlaces + 1>;  // players 1 to 100
template <class T>
using BySet = std::array<T, 4>;  // sets 2 (replay) and 3 (this game)

// The payload of FIELDBASERUN and FIELDBASERUNPLAYOFF.
struct FieldingBaserunningRecord {
  BySet<std::array<FieldingFigures, 11>> fielding{};          // [set][position 1..10]
  BySet<std::array<ByPlace<int>, kSides + 1>> runs{};         // [set][side][player]
  std::array<BySet<std::array<ByPlace<int>, kSides + 1>>, 3> runsBattedIn{};  // [hand 1 left, 2 right][set][side][player]
  int battingSide = 0;
  int fieldingSide = 0;
  ByPlace<int> earnedRuns{};   // the fielding side's players
  ByPlace<int> runsAllowed{};
  bool operator==(const FieldingBaserunningRecord&) const = default;
};

// A figure above a byte's 255 goes as 255.
std::string FieldingBaserunningMessage(Keyword keyword, const FieldingBaserunningRecord& record);
Checked<FieldingBaserunningRecord> ReadFieldingBaserunning(const Frame& frame);

// --- the host ---------------------------------------------------------------------

// The digest from the host's game state and team slots 1 and 2 (the playoff
// lines when `playoff`).
FieldingBaserunningRecord FieldingBaserunningNow(bool playoff);
// BATTER or PITCHER: the player and extra records of `player` of `side`;
// BATTERPLAYOFF or PITCHERPLAYOFF: his playoff line. Empty for a place
// that holds no game player.
std::string PlayerStatsMessage(Keyword keyword, int side, int player);

// The host's sender of the statistics while it is in force: the engine calls
// it at the end of each plate appearance and at the game's end.
class HostStatistics : private engine::HeadToHeadLink, private engine::GameDonePeer {
 public:
  using Send = std::function<bool(std::string_view)>;
  explicit HostStatistics(Send send);
  ~HostStatistics() override;
  HostStatistics(const HostStatistics&) = delete;
  HostStatistics& operator=(const HostStatistics&) = delete;

  // The batter's and the pitcher's messages of the game's end; once a game.
  void SendGameEnd();
  bool GameEndSent() const { return gameEndSent_; }

 private:
  void SendFieldingBaserunningStats() override;
  void SendPlayoffFieldingBaserunningStats() override;
  void SendBatterData() override;
  void SendPlayoffBatterData() override;
  void SendPitcherData() override;
  void SendPlayoffPitcherData() override;
  // Only the one that closes the statistics: after each pitch the game sends
  // the situation itself, once the play has been shown.
  void SendGameUpdate() override;
  void SendGameDoneMessages() override { SendGameEnd(); }
  void SendMessage(const std::string& message);

  Send send_;
  bool statisticsSent_ = false;
  bool gameEndSent_ = false;
  // The engine's link and game-done peer while the host's game is played.
  platform::ScopedBinding<engine::HeadToHeadLink> linkBound_{engine::HeadToHeadLinkBinding(), *this};
  platform::ScopedBinding<engine::GameDonePeer> doneBound_{engine::GameDonePeerBinding(), *this};
};

// The batter due and the pitcher on the mound by this computer's game state,
// each his name and a digest of his player, extra and playoff records: the
// two computers' lines agree when the client's copies are the host's.
std::string BatterAndPitcherRecordsText();

// --- the client -------------------------------------------------------------------

// The client's keeping of the six messages in team slots 1 and 2 and the
// game state, each checked before anything is kept.
class ClientStatistics {
 public:
  // What was wrong with the message, or empty once it is kept.
  std::string Take(const Frame& frame);

 private:
  struct Place {
    int side = 0;
    int player = 0;
  };
  std::string TakePlayer(const Frame& frame, bool batter);
  std::string TakePlayoff(const Frame& frame, bool batter);
  std::string TakeDigest(const Frame& frame, bool playoff);

  // The player the last BATTER and PITCHER were kept for; their playoff
  // lines, which carry no name, go to the same man (none after a refusal).
  static constexpr int kRefused = -1;
  Place batter_, pitcher_;
};

}  // namespace halvar::netplay
