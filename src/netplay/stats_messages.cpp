/*
 * Carries the players' statistics of a head-to-head game from the host to the client. On the host,
 * figures are read out of the game state and the loaded teams, packed into fixed-offset images and
 * handed to the send callback. On the client, Take sorts a frame by keyword, finds the player it
 * belongs to in this computer's own game, and overwrites the records there. A BATTER or PITCHER
 * message has to come before its playoff message, because the client remembers where the first one
 * went and files the second in the same place. Both ends share the offset functions, so writer and
 * reader must change together.
 */
#include "netplay/stats_messages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "netplay/image_fields.h"
#include "netplay/net_game.h"
#include "netplay/situation.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::netplay {
namespace {

using namespace image;
namespace fl = records::fielding_line;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

// The two carriers are also the cut points when a player message is read: the first record takes
// bytes 0 to 1199 after the keyword, the second the 5000 behind it.
constexpr std::size_t kPlayerCarrier = 1200, kExtraCarrier = 5000;
// The batting side follows straight on the runs batted in, whose last byte is 1399. Earned runs
// and runs allowed take 100 bytes each, one a player.
constexpr std::size_t kBattingSideAt = 1400, kFieldingSideAt = 1401, kEarnedRunsAt = 1402, kRunsAllowedAt = 1502;
constexpr std::size_t kNameWidth = 15;

std::size_t Z(int k) { return static_cast<std::size_t>(k); }
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlace(int player) { return player >= 1 && player <= kRosterPlaces; }

// Ten bytes a position and a hundred a set, sets being 2 and 3: set 3, position 4 starts at 10 *
// (3 + 10) = 130. An entry fills nine of its bytes; the tenth stays zero.
std::size_t FieldingAt(int set, int position) { return 10 * Z((position - 1) + 10 * (set - 2)); }
// Bytes 200 to 599, one a player: set 3, side 2, player 5 is at 200 + 200 + 100 + 4 = 504.
std::size_t RunsAt(int set, int side, int player) { return 200 + Z(200 * (set - 2) + 100 * (side - 1) + (player - 1)); }
// Bytes 600 to 1399, with the hand as the outermost step: hand 2, set 2, side 1, player 1 is at
// 600 + 400 = 1000.
std::size_t RunsBattedInAt(int hand, int set, int side, int player) {
  return 600 + Z(400 * (hand - 1) + 200 * (set - 2) + 100 * (side - 1) + (player - 1));
}

// The const view is for reading; code that changes the records goes to league::TeamLoader()
// itself.
const league::TeamLoaderState& Slots() { return std::as_const(league::TeamLoader()); }

FieldingFigures FiguresOf(records::ConstFieldingLineView line) {
  return {line.Get(fl::Games),        line.Get(fl::Putouts),     line.Get(fl::Assists),   line.Get(fl::Errors),
          line.Get(fl::DoublePlays), line.Get(fl::TriplePlays), line.Get(fl::GreatPlays)};
}
// Figures that travel as one byte are clamped to 0 to 255; putouts and assists travel as integers
// and are stored as they come.
void PutFigures(records::FieldingLineView line, const FieldingFigures& f) {
  line.Set(fl::Games, std::clamp(f.games, 0, 255));
  line.Set(fl::Putouts, f.putouts);
  line.Set(fl::Assists, f.assists);
  line.Set(fl::Errors, std::clamp(f.errors, 0, 255));
  line.Set(fl::DoublePlays, std::clamp(f.doublePlays, 0, 255));
  line.Set(fl::TriplePlays, std::clamp(f.triplePlays, 0, 255));
  line.Set(fl::GreatPlays, std::clamp(f.greatPlays, 0, 255));
}

// A byte of 255 stands for 255 or more: a figure this computer holds above it stays.
int Kept(int own, int sent) { return sent == 255 && own > 255 ? own : sent; }

// The name of a player image: last name, a blank, first name; empty when the
// image holds no name or its name is not text.
std::string NameOf(std::string_view image) {
  // Both name fields are scanned, so the image must have at least 30 bytes. Zero bytes pass as
  // padding, and bytes from 0x80 up pass as letters beyond ASCII.
  for (std::size_t k = 0; k < 2 * kNameWidth; ++k) {
    const auto byte = static_cast<unsigned char>(image[k]);
    if ((byte != 0 && byte < 0x20) || byte == 0x7f) return {};
  }
  const std::string last = Text(image, 0, kNameWidth);
  if (last.empty()) return {};
  return last + " " + Text(image, kNameWidth, kNameWidth);
}

std::string What(const Frame& frame) { return std::string(Entry(frame.keyword).text); }

// The place this computer's own game state names for the batter at the plate
// or the pitcher on the mound; player 0 when it names none.
struct Named {
  int side = 0;
  int player = 0;
};
// Two kinds of nothing come back: side 0 when the game has no valid side, and a valid side with
// player 0 when the slot or the mound names nobody. TakePlayer refuses the first but searches the
// side by name for the second.
Named OnThisComputer(bool batter) {
  const auto& g = engine::TheGame();
  Named named;
  const int side = batter ? g.BattingSide : g.FieldingSide;
  if (!IsSide(side)) return named;
  named.side = side;
  if (batter) {
    const int slot = g.BattingSlot[Z(named.side)];
    if (slot >= 1 && slot <= 10) named.player = g.BattingOrder[Z(named.side)][Z(slot)];
  } else {
    // Position 1 is the pitcher's.
    named.player = g.FieldersByPosition[Z(named.side)][1];
  }
  if (!IsPlace(named.player)) named.player = 0;
  return named;
}

}  // namespace

// Packs the record into a zero-filled image, so bytes that no field covers travel as zero. Nothing
// is checked here; a record with bad sides is refused by the reader.
std::string FieldingBaserunningMessage(Keyword keyword, const FieldingBaserunningRecord& r) {
  std::string image(kFieldingBaserunningImage, '\0');
  for (int set = 2; set <= 3; ++set) {
    for (int position = 1; position <= 10; ++position) {
      const FieldingFigures& f = r.fielding[Z(set)][Z(position)];
      const std::size_t at = FieldingAt(set, position);
      PutByte(image, at, f.games);
      PutInteger(image, at + 1, f.putouts);
      PutInteger(image, at + 3, f.assists);
      PutByte(image, at + 5, f.errors);
      PutByte(image, at + 6, f.doublePlays);
      PutByte(image, at + 7, f.triplePlays);
      PutByte(image, at + 8, f.greatPlays);
    }
    for (int side = 1; side <= kSides; ++side)
      for (int player = 1; player <= kRosterPlaces; ++player) {
        PutByte(image, RunsAt(set, side, player), r.runs[Z(set)][Z(side)][Z(player)]);
        for (int hand = 1; hand <= 2; ++hand)
          PutByte(image, RunsBattedInAt(hand, set, side, player), r.runsBattedIn[Z(hand)][Z(set)][Z(side)][Z(player)]);
      }
  }
  PutByte(image, kBattingSideAt, r.battingSide);
  PutByte(image, kFieldingSideAt, r.fieldingSide);
  for (int player = 1; player <= kRosterPlaces; ++player) {
    PutByte(image, kEarnedRunsAt + Z(player - 1), r.earnedRuns[Z(player)]);
    PutByte(image, kRunsAllowedAt + Z(player - 1), r.runsAllowed[Z(player)]);
  }
  return RecordFrame(keyword, {{image, kFieldingBaserunningCarrier}});
}

// Reads back what FieldingBaserunningMessage wrote, from the same offsets. The frame must be long
// enough to hold the keyword and the image.
Checked<FieldingBaserunningRecord> ReadFieldingBaserunning(const Frame& frame) {
  using Result = Checked<FieldingBaserunningRecord>;
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  FieldingBaserunningRecord r;
  r.battingSide = Byte(p, kBattingSideAt);
  r.fieldingSide = Byte(p, kFieldingSideAt);
  // The two sides are the only values checked, and they have to be: TakeDigest uses the fielding
  // side as an array index.
  if (!IsSide(r.battingSide) || !IsSide(r.fieldingSide) || r.battingSide == r.fieldingSide)
    return Result::Refused(What(frame) + ": the batting side " + std::to_string(r.battingSide) + " and fielding side " +
                           std::to_string(r.fieldingSide) + " are not 1 and 2");
  for (int set = 2; set <= 3; ++set) {
    for (int position = 1; position <= 10; ++position) {
      const std::size_t at = FieldingAt(set, position);
      r.fielding[Z(set)][Z(position)] = {Byte(p, at),     Integer(p, at + 1), Integer(p, at + 3), Byte(p, at + 5),
                                         Byte(p, at + 6), Byte(p, at + 7),    Byte(p, at + 8)};
    }
    for (int side = 1; side <= kSides; ++side)
      for (int player = 1; player <= kRosterPlaces; ++player) {
        r.runs[Z(set)][Z(side)][Z(player)] = Byte(p, RunsAt(set, side, player));
        for (int hand = 1; hand <= 2; ++hand)
          r.runsBattedIn[Z(hand)][Z(set)][Z(side)][Z(player)] = Byte(p, RunsBattedInAt(hand, set, side, player));
      }
  }
  for (int player = 1; player <= kRosterPlaces; ++player) {
    r.earnedRuns[Z(player)] = Byte(p, kEarnedRunsAt + Z(player - 1));
    r.runsAllowed[Z(player)] = Byte(p, kRunsAllowedAt + Z(player - 1));
  }
  return {std::move(r), {}};
}

// --- the host ---------------------------------------------------------------------

FieldingBaserunningRecord FieldingBaserunningNow(bool playoff) {
  const auto& g = engine::TheGame();
  const auto& slots = Slots();
  FieldingBaserunningRecord r;
  r.battingSide = g.BattingSide;
  r.fieldingSide = g.FieldingSide;
  const int fielding = g.FieldingSide;
  for (int set = 2; set <= 3; ++set) {
    // The side test stands in the loop condition so that the arrays below are never indexed with a
    // bad side. Position 10 has room in the image but is left at zero.
    for (int position = 1; position <= 9 && IsSide(fielding); ++position) {
      const int player = g.FieldersByPosition[Z(fielding)][Z(position)];
      if (!IsPlace(player)) continue;
      r.fielding[Z(set)][Z(position)] =
          FiguresOf(playoff ? slots.GamePlayoffStats[Z(fielding)][Z(player)].Fielding(position)
                            : slots.GamePlayers[Z(fielding)][Z(player)].Fielding(position, set));
    }
    for (int side = 1; side <= kSides; ++side)
      for (int player = 1; player <= kRosterPlaces; ++player) {
        const auto& record = slots.GamePlayers[Z(side)][Z(player)];
        const auto& lines = slots.GamePlayoffStats[Z(side)][Z(player)];
        r.runs[Z(set)][Z(side)][Z(player)] = playoff ? lines.BattingExtra().Get(be::Runs) : record.BattingExtra(set).Get(be::Runs);
        r.runsBattedIn[1][Z(set)][Z(side)][Z(player)] =
            playoff ? lines.Batting(1).Get(bl::RunsBattedIn) : record.Batting(Z(set)).Get(bl::RunsBattedIn);
        r.runsBattedIn[2][Z(set)][Z(side)][Z(player)] =
            playoff ? lines.Batting(2).Get(bl::RunsBattedIn) : record.Batting(Z(set) + 3).Get(bl::RunsBattedIn);
      }
  }
  // Runs and runs batted in cover both sides, but the pitching figures cover the fielding side
  // alone, for all its places and not just the man on the mound.
  for (int player = 1; player <= kRosterPlaces && IsSide(fielding); ++player) {
    const auto line = playoff ? slots.GamePlayoffStats[Z(fielding)][Z(player)].Pitching()
                              : slots.GamePlayers[Z(fielding)][Z(player)].Pitching(records::stat_set::kGame);
    r.earnedRuns[Z(player)] = line.Get(pl::EarnedRuns);
    r.runsAllowed[Z(player)] = line.Get(pl::RunsAllowed);
  }
  return r;
}

// Gives an empty string for a bad side, a bad place or another keyword, which SendMessage then
// drops. Batter and pitcher messages have the same contents; the keyword alone tells the client
// whose place to look up.
std::string PlayerStatsMessage(Keyword keyword, int side, int player) {
  if (!IsSide(side) || !IsPlace(player)) return {};
  const auto& slots = Slots();
  switch (keyword) {
    case Keyword::Batter:
    case Keyword::Pitcher:
      return RecordFrame(keyword, {{ImageOf(slots.GamePlayers[Z(side)][Z(player)]), kPlayerCarrier},
                                   {ImageOf(slots.GamePlayers2[Z(side)][Z(player)]), kExtraCarrier}});
    case Keyword::BatterPlayoff:
    case Keyword::PitcherPlayoff:
      return RecordFrame(keyword, {{ImageOf(slots.GamePlayoffStats[Z(side)][Z(player)]), kPlayoffStatsCarrier}});
    default:
      return {};
  }
}

HostStatistics::HostStatistics(Send send) : send_(std::move(send)) {}

HostStatistics::~HostStatistics() = default;

void HostStatistics::SendMessage(const std::string& message) {
  // A message that cannot go (no such player, the link gone) is left out.
  if (!message.empty()) send_(message);
}

// Sets the flag that lets the next SendGameUpdate through. The playoff message below does not set
// it.
void HostStatistics::SendFieldingBaserunningStats() {
  statisticsSent_ = true;
  SendMessage(FieldingBaserunningMessage(Keyword::FieldBaserun, FieldingBaserunningNow(false)));
}
void HostStatistics::SendPlayoffFieldingBaserunningStats() {
  SendMessage(FieldingBaserunningMessage(Keyword::FieldBaserunPlayoff, FieldingBaserunningNow(true)));
}
void HostStatistics::SendBatterData() {
  const auto& g = engine::TheGame();
  SendMessage(PlayerStatsMessage(Keyword::Batter, g.BattingSide, g.CurrentBatter));
}
void HostStatistics::SendPlayoffBatterData() {
  const auto& g = engine::TheGame();
  SendMessage(PlayerStatsMessage(Keyword::BatterPlayoff, g.BattingSide, g.CurrentBatter));
}
namespace {
// The pitcher of the plate appearance: the one on the mound, or, when the
// play took him out (hurt) and nobody stands there yet, the one who pitched it.
int PitcherOfThePlay() {
  const auto& g = engine::TheGame();
  const int onMound = g.FieldersByPosition[Z(g.FieldingSide)][1];
  return onMound > 0 ? onMound : g.CurrentPitcher;
}
}  // namespace

void HostStatistics::SendPitcherData() {
  const auto& g = engine::TheGame();
  // Needed although PlayerStatsMessage checks the side too: PitcherOfThePlay runs before that call
  // and would index with it.
  if (!IsSide(g.FieldingSide)) return;
  SendMessage(PlayerStatsMessage(Keyword::Pitcher, g.FieldingSide, PitcherOfThePlay()));
}
void HostStatistics::SendPlayoffPitcherData() {
  const auto& g = engine::TheGame();
  if (!IsSide(g.FieldingSide)) return;
  SendMessage(PlayerStatsMessage(Keyword::PitcherPlayoff, g.FieldingSide, PitcherOfThePlay()));
}

void HostStatistics::SendGameUpdate() {
  // Taking the flag down here allows one update for each time the statistics went out; a second
  // call in a row sends nothing.
  if (!std::exchange(statisticsSent_, false)) return;
  // Building the situation evens out a count below 0 in the game state; the
  // game in the middle of its step keeps its own, as it would with no link.
  auto& g = engine::TheGame();
  const auto leftOnBase = g.LeftOnBase;
  const std::string update = UpdateMessage(SituationNow());
  // Put back before the send, so whatever the callback runs sees the game's own counts.
  g.LeftOnBase = leftOnBase;
  SendMessage(update);
}

// Runs once, as the flag goes up on the first call. Each playoff message follows its BATTER or
// PITCHER, the order in which the client can match them.
void HostStatistics::SendGameEnd() {
  if (std::exchange(gameEndSent_, true)) return;
  SendBatterData();
  SendPlayoffBatterData();
  SendPitcherData();
  SendPlayoffPitcherData();
}

// Gives one line for the batter and one for the pitcher, each with the name and a hash over the
// three records of that player. Equal records give equal lines, so the texts of two computers can
// be compared.
std::string BatterAndPitcherRecordsText() {
  const auto digest = [](std::uint64_t hash, std::string_view bytes) {
    // This is 64-bit FNV-1a. The multiplication is meant to wrap, which unsigned arithmetic
    // allows.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
  };
  std::string text;
  for (const bool batter : {true, false}) {
    const Named named = OnThisComputer(batter);
    text += batter ? "Batter record: " : "Pitcher record: ";
    if (named.player == 0) {
      text += "none\n";
      continue;
    }
    const auto& slots = Slots();
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // The hash runs on from one record to the next, so the order of the three is part of the
    // result.
    hash = digest(hash, ImageOf(slots.GamePlayers[Z(named.side)][Z(named.player)]));
    hash = digest(hash, ImageOf(slots.GamePlayers2[Z(named.side)][Z(named.player)]));
    hash = digest(hash, ImageOf(slots.GamePlayoffStats[Z(named.side)][Z(named.player)]));
    // Sixteen hex digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    text += Plain(NameOf(ImageOf(slots.GamePlayers[Z(named.side)][Z(named.player)]))) + " " + hex + "\n";
  }
  return text;
}

// --- the client -------------------------------------------------------------------

std::string ClientStatistics::Take(const Frame& frame) {
  switch (frame.keyword) {
    case Keyword::Batter: return TakePlayer(frame, true);
    case Keyword::Pitcher: return TakePlayer(frame, false);
    case Keyword::BatterPlayoff: return TakePlayoff(frame, true);
    case Keyword::PitcherPlayoff: return TakePlayoff(frame, false);
    case Keyword::FieldBaserun: return TakeDigest(frame, false);
    case Keyword::FieldBaserunPlayoff: return TakeDigest(frame, true);
    default: return What(frame) + " is no statistics message";
  }
}

// Finds the player by name, since the two computers may be a step apart, and replaces both his
// records. The place is marked refused first and set only at the end, so every early return leaves
// the following playoff message without a player.
std::string ClientStatistics::TakePlayer(const Frame& frame, bool batter) {
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  const std::string_view image = p.substr(0, kPlayerCarrier), extra = p.substr(kPlayerCarrier, kExtraCarrier);
  // Until it is kept, the playoff line behind it has no man to go to.
  (batter ? batter_ : pitcher_) = {kRefused, 0};
  const std::string name = NameOf(image);
  if (name.empty()) return What(frame) + ": the player record holds no name; it is not a player's record";
  Named named = OnThisComputer(batter);
  if (named.side == 0)
    return What(frame) + ": no side is " + (batter ? "batting" : "fielding") + " in this computer's game";
  auto& slots = league::TeamLoader();
  // Both names go through NameOf, so they are put together alike and can be compared whole.
  const auto holds = [&](int player) { return NameOf(ImageOf(Slots().GamePlayers[Z(named.side)][Z(player)])) == name; };
  // The host names its batter by its own state; this computer's batting slot
  // may be a step behind (a pinch hitter): the man of that name then.
  if (named.player == 0 || !holds(named.player)) {
    named.player = 0;
    for (int player = 1; player <= kRosterPlaces; ++player) {
      if (!holds(player)) continue;
      // A second match makes the name ambiguous, and the search ends with player 0. With the name
      // at places 7 and 31, 7 is noted, then 31 clears it and the message is refused. When the
      // expected man already bears the name, this search is not run and a namesake does no harm.
      if (named.player != 0) {
        named.player = 0;
        break;
      }
      named.player = player;
    }
  }
  if (named.player == 0)
    return What(frame) + ": " + Plain(name) + " is not one player of side " + std::to_string(named.side) + " in this computer's game";
  TakeImage(slots.GamePlayers[Z(named.side)][Z(named.player)], image);
  TakeImage(slots.GamePlayers2[Z(named.side)][Z(named.player)], extra);
  // The batter's message, not the pitcher's, marks the game as under way.
  if (batter) engine::TheGame().GameUnderway = true;
  (batter ? batter_ : pitcher_) = {named.side, named.player};
  return {};
}

std::string ClientStatistics::TakePlayoff(const Frame& frame, bool batter) {
  // The place is used up by reading it, so a refusal or a match counts for one playoff message and
  // not for later ones.
  Place place = std::exchange(batter ? batter_ : pitcher_, Place{});
  if (place.side == kRefused)
    return What(frame) + ": the " + (batter ? "BATTER" : "PITCHER") + " before it was refused, so it has no player to go to";
  if (place.side == 0) {
    // No BATTER or PITCHER before it: the man this computer has at the plate or on the mound.
    const Named named = OnThisComputer(batter);
    place = {named.side, named.player};
  }
  // Catches the case where OnThisComputer found no side or no player, before either is used as an
  // index.
  if (!IsSide(place.side) || !IsPlace(place.player))
    return What(frame) + ": this computer's game has no " + (batter ? "batter" : "pitcher") + " to keep it for";
  auto& slots = league::TeamLoader();
  TakeImage(slots.GamePlayoffStats[Z(place.side)][Z(place.player)],
            std::string_view(frame.bytes).substr(kKeywordWidth, kPlayoffStatsImage));
  if (batter) engine::TheGame().GameUnderway = true;
  return {};
}

// Files the host's fielding, runs and pitching figures in this computer's records. The whole
// record is read and checked before the first write, so a refused message changes nothing.
std::string ClientStatistics::TakeDigest(const Frame& frame, bool playoff) {
  const auto read = ReadFieldingBaserunning(frame);
  if (!read) return read.problem;
  const FieldingBaserunningRecord& r = *read.value;
  const auto& g = engine::TheGame();
  auto& slots = league::TeamLoader();
  // The fielding side the record names: the figures are of its players.
  const int fielding = r.fieldingSide;
  for (int set = 2; set <= 3; ++set) {
    // By this computer's own fielders: a man who moved keeps the line of the position he left.
    for (int position = 1; position <= 9; ++position) {
      // The message carries figures by position and not by player, so this computer's own line-up
      // decides who gets them. A position with nobody in it is passed over.
      const int player = g.FieldersByPosition[Z(fielding)][Z(position)];
      if (!IsPlace(player)) continue;
      const FieldingFigures& f = r.fielding[Z(set)][Z(position)];
      if (playoff) PutFigures(slots.GamePlayoffStats[Z(fielding)][Z(player)].Fielding(position), f);
      else PutFigures(slots.GamePlayers[Z(fielding)][Z(player)].Fielding(position, set), f);
    }
    for (int side = 1; side <= kSides; ++side)
      for (int player = 1; player <= kRosterPlaces; ++player) {
        // Runs and runs batted in are bytes, so they pass through Kept; writing them straight
        // would cut an own figure above 255 down to 255.
        const int runs = r.runs[Z(set)][Z(side)][Z(player)];
        const int left = r.runsBattedIn[1][Z(set)][Z(side)][Z(player)], right = r.runsBattedIn[2][Z(set)][Z(side)][Z(player)];
        if (playoff) {
          // One line in both halves; the first is taken.
          if (set != 2) continue;
          auto& lines = slots.GamePlayoffStats[Z(side)][Z(player)];
          lines.BattingExtra().Set(be::Runs, Kept(lines.BattingExtra().Get(be::Runs), runs));
          lines.Batting(1).Set(bl::RunsBattedIn, Kept(lines.Batting(1).Get(bl::RunsBattedIn), left));
          lines.Batting(2).Set(bl::RunsBattedIn, Kept(lines.Batting(2).Get(bl::RunsBattedIn), right));
        } else {
          auto& record = slots.GamePlayers[Z(side)][Z(player)];
          record.BattingExtra(set).Set(be::Runs, Kept(record.BattingExtra(set).Get(be::Runs), runs));
          record.Batting(Z(set)).Set(bl::RunsBattedIn, Kept(record.Batting(Z(set)).Get(bl::RunsBattedIn), left));
          record.Batting(Z(set) + 3).Set(bl::RunsBattedIn, Kept(record.Batting(Z(set) + 3).Get(bl::RunsBattedIn), right));
        }
      }
  }
  for (int player = 1; player <= kRosterPlaces; ++player) {
    const auto line = playoff ? slots.GamePlayoffStats[Z(fielding)][Z(player)].Pitching()
                              : slots.GamePlayers[Z(fielding)][Z(player)].Pitching(records::stat_set::kGame);
    // A figure at or over kRunsAllowedLimit is not stored, and this computer's own stays. The two
    // figures are tested apart, so one can be taken without the other.
    if (r.earnedRuns[Z(player)] < kRunsAllowedLimit) line.Set(pl::EarnedRuns, r.earnedRuns[Z(player)]);
    if (r.runsAllowed[Z(player)] < kRunsAllowedLimit) line.Set(pl::RunsAllowed, r.runsAllowed[Z(player)]);
  }
  return {};
}

}  // namespace halvar::netplay
