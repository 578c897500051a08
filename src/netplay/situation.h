// UPDATE: the game situation the host sends after every pitch, and the
// client's checked reading of it. The image is the host's record layout, byte
// for byte; the fields this program keeps no value of travel as zero bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "netplay/messages.h"

namespace halvar::netplay {

inline constexpr int kUpdateInnings = 50;        // line-score room a side
// The innings a game may run to: past the line score's room the inning still
// travels, the line score keeps its first fifty.
inline constexpr int kUpdateLastInning = 99;
inline constexpr int kUpdatePitchers = 99;       // pitchers used a side the image has room for
// The count travels as it stands; past the list's hundred entries it would
// read past the list.
inline constexpr int kUpdatePitchersUsedCount = 100;
inline constexpr int kUpdateOrderPlayers = 99;   // players whose box order and first position travel
inline constexpr std::size_t kUpdateImage = 5319;
inline constexpr std::size_t kUpdateCarrier = 6300;

// One play-log entry as the box files and the set-up keep it.
struct PlayLogItem {
  int inning = 0, balls = 0, strikes = 0, outs = 0, batter = 0, battingSide = 0;
  int visitorRuns = 0, homeRuns = 0;
  std::string bases;        // "-" when empty
  std::string description;  // up to 120 characters
  bool operator==(const PlayLogItem&) const = default;
};

template <class T>
using PerSide = std::array<T, kSides + 1>;  // elements 1 and 2

struct GameUpdate {
  int inning = 1, outs = 0, balls = 0, strikes = 0;
  int battingSide = 1, fieldingSide = 2;
  PerSide<std::array<int, kUpdateInnings + 1>> runsByInning{};
  std::array<int, 4> runnerOnBase{};  // base 1..3, game-player index or 0
  PerSide<int> battingSlot{};
  PerSide<std::array<int, kUpdatePitchers + 1>> pitchersUsed{};
  PerSide<int> pitchersUsedCount{};
  PerSide<int> runs{}, hits{}, errors{};
  PerSide<int> pitchesThrown{}, pitcherBalls{};  // of the side's pitcher
  std::string injuryNotes, ejectionNotes;
  bool gameOver = false;
  int winningPitcher = 0, losingPitcher = 0, savePitcher = 0;
  PerSide<int> doublePlays{}, leftOnBase{};
  PerSide<std::array<int, 11>> battingOrder{}, slotPositions{}, fieldersByPosition{};
  std::string precipitation, windDirection;
  int temperature = 0, windSpeed = 0;
  int bullpenWarmUp = 0, clock = 0, displayPitchCounts = 0;
  int playLogCount = 0;
  std::array<PlayLogItem, 3> newest{};  // entries playLogCount, -1, -2 (those at 1 or above)
  int parkIndex = 0;                    // 0: the receiver keeps its park
  PerSide<int> hitsThisInning{}, errorsThisInning{}, plateAppearancesThisInning{};
  PerSide<std::string> city, nickname, abbreviation;
  PerSide<std::int32_t> foreground{}, background{};
  PerSide<int> challenges{};
  // [side][player 1..100]: the day's and the game's pitch counts, the form, out of the game.
  PerSide<std::array<int, kRosterPlaces + 1>> permanentEpc{}, gameEpc{}, dailyForm{}, outOfGame{};
  // [side][player 1..100]: the bullpen (0 sitting, 1 warming, 2 ready; the
  // steps warmed; the times begun) and who plays hurt (0 or 1).
  PerSide<std::array<int, kRosterPlaces + 1>> warmUpState{}, warmUpCount{}, warmUpTimes{}, playingHurt{};
  std::array<int, 4> stealChance{};  // base 1..3, per cent
  // The weather at the first pitch.
  int startTemperature = 0, startWindSpeed = 0;
  std::string startSky, startWindDirection, startPrecipitation;
  // The box score's hit batters: the count and the first five texts.
  int hitByPitchCount = 0;
  std::array<std::string, 6> hitByPitchNotes{};
  int gameWinningRbiSide = 0, gameWinningRbiBatter = 0;
  int pitcherForcedOut = 0;  // 1 just forced out (injury), 2 a step later, 0
  bool reliefWithoutWarmUp = false;
  int rainDelayHappened = 0;  // 1 once a rain delay interrupted the game
  int rainDelaySide = 0;
  // The scorecard: each side's column, and the cell the host filled last.
  PerSide<int> scorecardColumn{};
  int cellColumn = 0, cellSide = 0, cellBatter = 0;
  std::string cellText;
  // [side][n 1..20]: the scorecard texts of the n-th pitcher used coming in and going out.
  PerSide<std::array<std::string, 21>> pitcherInTexts{}, pitcherOutTexts{};
  // The newest game note (count 0: none, the receiver keeps its notes).
  int gameNoteCount = 0, gameNoteInning = 0, gameNotePlayer = 0, gameNoteSide = 0;
  std::string gameNoteText;
  int gameNoteMark = 0;        // the note's mark: 0 plain, 1 it tied the game, 2 it gave the lead
  PerSide<int> gameNoteScore{};  // each side's runs when the note was made
  // [side][player 1..99]: the box order each player got when he first took
  // part (0 before), and the first position he played ("" before).
  PerSide<std::array<int, kUpdateOrderPlayers + 1>> boxScoreOrder{};
  PerSide<std::array<std::string, kUpdateOrderPlayers + 1>> firstPosition{};
  // The sides of the pitchers of record for the win and the loss (0 while tied).
  int winningSide = 0, losingSide = 0;
  bool operator==(const GameUpdate&) const = default;
};

std::string UpdateMessage(const GameUpdate& update);
// Every side, count, index and length checked; a runner index past 100
// empties the base and a park outside 1..1000 reads 0, as the host's own
// receiver reads them; anything else out of range refuses the message.
Checked<GameUpdate> ReadUpdate(const Frame& frame);

// The 143-byte play-log entry, shared with the set-up's play lines.
inline constexpr std::size_t kPlayLogEntry = 143;
void PutPlayLogEntry(std::string& image, std::size_t at, const PlayLogItem& item);
PlayLogItem PlayLogEntryAt(std::string_view image, std::size_t at);

}  // namespace halvar::netplay
