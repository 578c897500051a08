// PLAYBYPLAY: one play as the host shows it, for the client to show the same
// way, and the client's checked reading of it. The image is the host's record
// layout byte for byte; what this program keeps no value of travels as zeros.
#pragma once

#include <array>
#include <string>

#include "netplay/messages.h"

namespace halvar::netplay {

inline constexpr int kPlayLinesSent = 40;        // the host shows at most these of a play
inline constexpr std::size_t kPlayLineSent = 50; // characters of a line on the wire
inline constexpr std::size_t kPlayLineShown = 45;// what the client shows of it
inline constexpr std::size_t kPlayByPlayImage = 6131;
inline constexpr std::size_t kPlayByPlayCarrier = 6960;

struct PlayByPlayRecord {
  int lineCount = 0;                              // 0 to 40
  std::array<std::string, kPlayLinesSent + 1> lines{};  // lines 1 to lineCount
  std::array<int, kPlayLinesSent + 1> cues{};     // lines 1 to 40
  std::string continuationCode;                   // a result code's word, or empty
  int pitchSpeed = 0, balls = 0, strikes = 0;
  int batterHand = 0;
  std::string initialResult, result;              // result code words
  std::array<int, 8> runnerOnBase{};              // entries 1 to 7
  std::string basesOccupied;
  std::string pitchingMode;                       // "", "NORMAL", "PITCHOUT", ...
  bool stealOn = false;
  std::string infieldAlignment, outfieldAlignment;
  double playRoll = 0;
  std::array<int, 4> runnersBeforePlay{};         // bases 1 to 3
  std::string basesBeforePlay;                    // the occupied bases before the play ("", "13" ...)
  int relayFielder = 0;                           // the client works out its own
  bool operator==(const PlayByPlayRecord&) const = default;
};

// The play, lines past 40 left out and each cut to 50 characters.
std::string PlayByPlayMessage(const PlayByPlayRecord& play);
// Lines capped at 40 and shown to 45 characters, a runner index past 100 read
// as none, the relay fielder dropped; a result code, count or hand this
// program does not know refuses the message.
Checked<PlayByPlayRecord> ReadPlayByPlay(const Frame& frame);

}  // namespace halvar::netplay
