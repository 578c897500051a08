// The head-to-head messages' payloads: builders for the sender and checked
// readers for the receiver. A reader never trusts the other computer: every
// number that will index a table, every side, slot and flag is checked, and a
// message that fails says what is wrong instead of being applied.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "netplay/frames.h"

namespace halvar::netplay {

// A reader's answer: the value, or what was wrong with the message.
template <class T>
struct Checked {
  std::optional<T> value;
  std::string problem;

  static Checked Refused(std::string why) { return {std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

inline constexpr int kSides = 2;
inline constexpr int kRosterPlaces = 100;   // game-player indexes 1 to 100
inline constexpr int kPitchersCarried = 20; // pitchers used that a LINEUP carries a side
inline constexpr int kChatWidth = 60;
// A chat line that ends the link on the host as it arrives.
inline constexpr const char* kOpponentDisconnected = "Your opponent has disconnected!";
inline constexpr int kLeagueTeams = 80;
inline constexpr int kParks = 1000;

// --- messages without a payload, and the short text ones -------------------------

std::string ControlMessage(Keyword keyword);  // ID-REQUEST, OK, GAMEDONE, ...
std::string HereIsMyNameMessage(std::string_view screenName);
std::string ChatMessage(std::string_view text);  // the first 60 characters
std::string ClientChallengeMessage(bool challenge);
std::string CloseChallengeMessage(int ruling);
std::string BaseCoachChoiceMessage(bool sendRunner);

// The caller's name from HERE IS MY NAME: the last 25 characters, trimmed.
std::string ReadScreenName(const Frame& frame);
// The text of a CHAT: its last 60 characters, trimmed.
std::string ReadChat(const Frame& frame);
// CLIENT-CHALLENGE: true "Y", false "N".
Checked<bool> ReadClientChallenge(const Frame& frame);
// BASECOACHCHOICE: true to send the runner ("Y" or "y"), false to hold him.
Checked<bool> ReadBaseCoachChoice(const Frame& frame);
// CLOSE-CHALLENGE: 0 stands, 1 overturned, 2 not challenged.
Checked<int> ReadCloseChallenge(const Frame& frame);

// --- the base-running question ---------------------------------------------------

struct BaseCoachQuestion {
  std::string question;   // up to 50 characters
  int side = 0;           // 1 or 2: whose manager answers
  int fielder = 0;        // position 1 to 9 handling the ball
  int runner = 0;         // game-player index 0 to 100
  std::string lastPlay;   // up to 50 characters
  int stealChoice = 0;    // 0 or 1
};
std::string BaseCoachMessage(const BaseCoachQuestion& question);
Checked<BaseCoachQuestion> ReadBaseCoach(const Frame& frame);

// --- a replay review --------------------------------------------------------------

struct ReplayReview {
  std::string play;        // the kind of reviewable play, up to 50 characters
  int reversalChance = 0;  // per cent, 0 to 99
  int challengeSide = 0;   // 1 or 2
  bool crewChief = false;
  bool replayBooth = false;
  std::string name;        // up to 15 characters
};
std::string ReplayMessage(const ReplayReview& review);
Checked<ReplayReview> ReadReplay(const Frame& frame);

// --- a roster player of the set-up ------------------------------------------------

inline constexpr std::size_t kPlayerImage = 1200;
inline constexpr std::size_t kExtraPlayerImage = 5000;

struct PlayerGameData {
  std::string playerImage;  // 1200 bytes
  std::string extraImage;   // 5000 bytes
  int slot = 0;             // team slot 1 or 2
  int index = 0;            // roster index 1 to 100
};
std::string PlayerGameDataMessage(const PlayerGameData& data);
Checked<PlayerGameData> ReadPlayerGameData(const Frame& frame);

// --- the game's set-up situation (GAMEDATA) ---------------------------------------

inline constexpr std::size_t kGameDataImage = 665;
// What GAMEDATA's image holds that indexes the receiver's tables; the image
// itself travels on to the receiver once these are checked.
struct GameDataChecks {
  std::array<int, kSides + 1> teams{};  // SideTeamNumber by side
  int clientSide = 0;
  int hostSide = 0;
  int parkIndex = 0;
};
Checked<GameDataChecks> ReadGameData(const Frame& frame);

// --- the client's play call ---------------------------------------------------------

struct PlayCallRecord {
  std::string playCall;          // "1 Pitch", "5 Steal-12", ...
  std::string infieldAlignment;
  std::array<std::array<std::uint8_t, kRosterPlaces + 1>, kSides + 1> warmUpState{};  // [side][player]
  int pickoffBase = 0;           // 0 to 3
  std::string runnerHoldMode;    // "H", "B" or empty
  bool noThrow = false;
  std::string squeezeType;       // "NONE", "SAFETY", "SUICIDE" or empty
  std::string outfieldAlignment;
};
std::string PlayCallMessage(const PlayCallRecord& call);
Checked<PlayCallRecord> ReadPlayCall(const Frame& frame);

// --- what the client needs to offer its play-call panel --------------------------

struct PlayBoxRecord {
  std::string playCallTurn;  // "DEFENSE" or "OFFENSE" (blank arrives as "DEFENSE")
  int battingSide = 1;
  int fieldingSide = 2;
  std::string infieldAlignment;
  std::array<int, kSides + 1> pitchesThrown{};
  std::array<int, kSides + 1> pitcherBalls{};
  std::array<int, 4> stealChance{};  // base 1 to 3
  std::string runnerHoldMode;
  int bullpenWarmUp = 0;
  int rosterLimit = 0;
  int septemberRosterLimit = 0;
  int playoffRosterLimit = 0;
  int pitchByPitchMode = 0;
  int pickoffThrowCount = 0;
  std::string playoffGame = "N";
  int balls = 0;
  int strikes = 0;
  std::array<std::array<int, 10>, kSides + 1> shownSlotPositions{};  // [side][slot 1..9]
  std::string outfieldAlignment;
  int moundTrips = 0;
  int minimumBattersFaced = 0;
  int parkIndex = 0;
  int precipitationCode = 0;
  int rainChance = 0;
  int hideRealStats = 0;
};
std::string PlayBoxMessage(const PlayBoxRecord& box);
Checked<PlayBoxRecord> ReadPlayBox(const Frame& frame);

// --- one side's lineup --------------------------------------------------------------

struct LineupPayload {
  std::array<int, 11> battingOrder{};        // slot 1 to 10
  std::array<int, 11> slotPositions{};       // slot 1 to 10
  std::array<int, 11> fieldersByPosition{};  // position 1 to 10
  std::array<std::array<std::uint8_t, kRosterPlaces + 1>, kSides + 1> warmUpState{};
  std::array<std::array<std::uint8_t, kRosterPlaces + 1>, kSides + 1> boxScoreOrder{};
  std::array<int, kSides + 1> pitchersUsedCount{};
  std::array<std::array<int, kPitchersCarried + 1>, kSides + 1> pitchersUsed{};
  int lineupSize = 10;
  std::array<int, 4> runnerOnBase{};  // base 1 to 3
  std::array<std::string, kSides + 1> sideUsesDh{"", "N", "N"};
  int substitutionKind = 0;           // 0, 91 to 101
  bool moundTrip = false;
  std::array<int, kSides + 1> dhSlot{};
  int pinchRunSlot = 0;
};
// The lineup of `side` (its DH character and slot go at that side's place).
std::string LineupMessage(const LineupPayload& lineup, int side);
Checked<LineupPayload> ReadLineup(const Frame& frame, int senderSide);

}  // namespace halvar::netplay
