// The head-to-head messages: each keyword with the way it travels and its
// fixed total length. A frame carries no length of its own, so this one table
// is what both readers cut the stream by.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace halvar::netplay {

// The keyword field that opens every message.
inline constexpr std::size_t kKeywordWidth = 20;

enum class Keyword {
  IdRequest,
  CallAccepted,
  Rules,
  GameData,
  TeamGameData,
  PlayerGameData,
  PlayerPlayoffData,
  Manager1,
  Manager2,
  PregamePlayLines,
  AtBatTexts,
  Tired,
  Update,
  PlayByPlay,
  QuickPrint,
  ChanceGrid,
  GameDone,
  Batter,
  Pitcher,
  BatterPlayoff,
  PitcherPlayoff,
  FieldBaserun,
  FieldBaserunPlayoff,
  PlayBox,
  BaseCoach,
  CloseBaseChoice,
  Lineup,
  Chat,
  GameReady,
  Replay,
  CloseChallenge,
  HereIsMyName,
  PlayCall,
  BaseCoachChoice,
  Ok,
  ClientGotReplay,
  ClientChallenge,
  ClientViewedPlay,
  GameBox,
};

// Which way a message travels; CHAT and LINEUP go both ways.
enum class Direction { HostToClient, ClientToHost };

struct KeywordEntry {
  Keyword keyword;
  std::string_view text;    // as it stands in the keyword field, blanks stripped
  std::size_t totalLength;  // keyword field included
  bool hostToClient;
  bool clientToHost;
};

// The entry of `keyword`.
const KeywordEntry& Entry(Keyword keyword);

// The entry whose text is `text` (compared exactly) among the messages that
// travel `direction`; none for any other text.
std::optional<KeywordEntry> FindKeyword(Direction direction, std::string_view text);


}  // namespace halvar::netplay
