// Helpers the posting's steps share: the sides and their clubs, the slot's own
// players, a player's figures of the finished game summed over both hands, and
// the additions that hold a count at its field's limit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "season/posting/posting_state.h"

namespace halvar::season::posting_detail {

namespace leaguefile = league::leaguefile;

inline constexpr int kRosterPlaces = 100;  // the places the posting looks at

inline std::size_t At(int i) { return static_cast<std::size_t>(i < 0 ? 0 : i); }
inline engine::GameState& G() { return engine::TheGame(); }
inline league::TeamLoaderState& L() { return league::TeamLoader(); }
inline PostingState& S() { return Posting(); }

inline int Other(int side) { return side == 2 ? 1 : 2; }
inline bool IsSide(int side) { return side == 1 || side == 2; }
inline bool PlayoffGame() { return engine::TheGame().Today.playoff; }
inline bool LeagueGame() { return !PlayoffGame(); }

// The league club of a side (team slot 1 or 2).
inline int SideTeam(int side) { return IsSide(side) ? league::Game().SideTeamNumber[At(side)] : 0; }
// A club's record; a number outside the table reads a blank spare.
records::TeamRecord& Club(int team);
records::TeamRecord& SideClub(int side);
// A club's manager record (clubs 1 to 80); a spare outside that range.
records::ManagerRecord& Manager(int team);

// Inline: the posting reaches these some hundred thousand times a game.
inline records::PlayerRecord& Player(int slot, int place) { return L().GamePlayers[At(slot)][At(place)]; }
inline records::PlayerExtraRecord& Extra(int slot, int place) { return L().GamePlayers2[At(slot)][At(place)]; }
// The extra record to read: the posting keeps each record taken for writing
// as it was, to be put back should the posting fail.
inline const records::PlayerExtraRecord& ExtraAsIs(int slot, int place) {
  return std::as_const(L().GamePlayers2[At(slot)])[At(place)];
}
records::PlayoffStatsRecord& PlayoffLine(int slot, int place);
records::PitchCountRecord& PitchCounts(int slot, int place);
// Roster place 1 to 100 of the slot whose team byte is the slot's club.
inline bool SlotPlayer(int slot, int place) {
  if (!IsSide(slot) || place < 1 || place > kRosterPlaces) return false;
  return Player(slot, place).Get(records::player::TeamNumber) == SideTeam(slot);
}

// The side's pitchers in order of appearance (1 the starter); 0 outside the list.
int PitcherUsed(int side, int k);
int PitchersUsedCount(int side);
inline int Starter(int side) { return PitcherUsed(side, 1); }
inline int Finisher(int side) { return PitcherUsed(side, PitchersUsedCount(side)); }
int PitchesThrown(int side, int player);
int BoxScoreOrder(int side, int player);
int HitsBySide(int side);

// A batting line's counts (two hands added).
struct BattingCounts {
  int atBats = 0, homeRuns = 0, triples = 0, doubles = 0, hits = 0, walks = 0, strikeouts = 0, runsBattedIn = 0,
      intentionalWalks = 0, hitByPitch = 0, sacrificeHits = 0, sacrificeFlies = 0;
  int PlateAppearances() const { return atBats + walks + hitByPitch + sacrificeHits + sacrificeFlies; }
  int TotalBases() const { return hits + doubles + 2 * triples + 3 * homeRuns; }
};
BattingCounts Sum(records::ConstBattingLineView a, records::ConstBattingLineView b);
// Statistic set `set` of the player, against both pitcher hands / as a pitcher against both batter hands.
BattingCounts Batting(const records::PlayerRecord& p, int set);
BattingCounts Allowed(const records::PlayerRecord& p, int set);

// The player's batting, and his pitching against batters, of this game: set 3
// in a league game, his playoff line less its copy at the game's start in a
// playoff game (a playoff game writes no set 3 while it is played).
BattingCounts GameBatting(int side, int player);
BattingCounts GameAllowed(int side, int player);
// The same game's batting extras (the counts; no streaks), pitching line and
// errors at every position.
records::BattingExtras GameExtras(int side, int player);
records::PitchingLine GamePitching(int side, int player);
int GameErrors(int side, int player);

// A pitcher's outs and earned runs of this game: his game line in a league
// game, his playoff line less its copy at the game's start in a playoff game.
struct GameOuts {
  int outs = 0;
  int earnedRuns = 0;
};
GameOuts PitcherGame(int side, int player);

// Whether the record book takes this game: every league game, and a playoff
// game when its playoff updates the records.
bool BookTakesThisGame();
// Whether the book loaded is the all-time book rather than the league's own.
bool AllTimeBook();

// The year of the game: its schedule entry's, else the league's season, else the home club's.
int GameYear();

// A value stored into a whole-number field: held at the field's limits.
template <class T>
T Held(long long value) {
  return static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Adds to a field of a record image or line, holding the sum at the field's
// limits: a count that would overflow stops there and the posting goes on.
template <class V, class F>
void AddHeld(V&& view, F field, long long delta) {
  using T = decltype(view.Get(field));
  view.Set(field, Held<T>(static_cast<long long>(view.Get(field)) + delta));
}
template <class V, class F>
void AddHeld(V&& view, F field, std::size_t index, long long delta) {
  using T = decltype(view.Get(field, index));
  view.Set(field, index, Held<T>(static_cast<long long>(view.Get(field, index)) + delta));
}

// AddHeld on a field of the slot's extra record, taken for writing only when
// the sum changes the field: most of a roster's counts grow by nothing.
template <class F>
void AddHeldToExtra(int slot, int place, F field, long long delta) {
  const auto now = ExtraAsIs(slot, place).Get(field);
  using T = std::remove_const_t<decltype(now)>;
  const T sum = Held<T>(static_cast<long long>(now) + delta);
  if (sum != now) Extra(slot, place).Set(field, sum);
}
template <class F>
void AddHeldToExtra(int slot, int place, F field, std::size_t index, long long delta) {
  const auto now = ExtraAsIs(slot, place).Get(field, index);
  using T = std::remove_const_t<decltype(now)>;
  const T sum = Held<T>(static_cast<long long>(now) + delta);
  if (sum != now) Extra(slot, place).Set(field, index, sum);
}

// Whether `field`, trimmed as platform::Trim trims (blanks at both ends, NULs
// at the end), reads `text`, itself trimmed; no string is made, for lists
// searched thousands of times a game.
inline bool TrimmedIs(std::string_view field, std::string_view text) {
  std::size_t from = 0;
  // A list's empty places are all blanks: they are passed eight at a time.
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  for (std::uint64_t word; from + sizeof word <= field.size(); from += sizeof word) {
    std::memcpy(&word, field.data() + from, sizeof word);
    if (word != kBlanks) break;
  }
  while (from < field.size() && field[from] == ' ') ++from;
  if (!text.empty() && (from == field.size() || field[from] != text.front())) return false;
  std::size_t to = field.size();
  while (to > from && (field[to - 1] == ' ' || field[to - 1] == '\0')) --to;
  return field.substr(from, to - from) == text;
}

// A text field of a record as it stands in its bytes, without a copy.
template <class R, std::size_t L, std::size_t C, std::size_t F>
std::string_view FieldText(const R& r, records::TextArrayAt<L, C, F> field, std::size_t index) {
  return {reinterpret_cast<const char*>(r.bytes.data() + field[index].offset), L};
}

// Two entries of a record's field change places byte for byte, as reading and
// writing back each value would.
template <class R, class Field>
void SwapFieldBytes(R& r, Field field, std::size_t a, std::size_t b) {
  constexpr std::size_t width = decltype(field[a])::kWidth;
  std::uint8_t* x = r.bytes.data() + field[a].offset;
  std::swap_ranges(x, x + width, r.bytes.data() + field[b].offset);
}

// Decimal digits of a whole number with no blanks ("12", "-3").
inline std::string Digits(long long n) { return std::to_string(n); }

}  // namespace halvar::season::posting_detail
