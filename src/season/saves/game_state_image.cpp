// The state image of a saved game.
#include "season/saves/game_state_image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/day_night.h"
#include "league/files/game_kind.h"
#include "league/files/manager_kind.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "season/saves/state_members.h"

namespace halvar::season {

namespace {

// Turns the whole state of a game in progress into one string of bytes and lays such a string back
// over a game resumed from its box. An image runs: mark, version, hash of the saved game it goes
// with, the eleven state structs, the two club numbers, the player tables, the per-side marks, and
// last a hash of everything before it. Put and Get walk the same types in the same order, one
// appending to an Out, the other moving a cursor through an In, so a change to one needs its match
// in the other. Applying reads into copies first and overwrites the live state after the last
// check has passed.
constexpr std::string_view kMagic = "HALVARGS";
// Raised whenever the listed members change: an image of another layout is
// refused, and the game resumes from its box records.
constexpr std::uint32_t kVersion = 11;
// The layout before: a side's pitchers-used list held 30 entries. A game saved
// by the build before reads on from its whole state rather than from its box
// records alone.
constexpr std::uint32_t kVersionWithShortPitcherList = 10;
// The layout before that: its play log entries also carried three more fields
// and the replay snapshot no runner slots.
constexpr std::uint32_t kVersionWithPlayLogExtras = 9;
constexpr std::size_t kShortPitcherListPlaces = 31;  // entries 0 to 30 a side

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
// Arrays of plain numbers go as one block.
template <class T>
struct IsPlainArray : std::false_type {};
// True for bool and floating-point elements too. Put and Get test it before IsArray, which matches
// the same arrays and would go through them element by element.
template <class T, std::size_t N>
struct IsPlainArray<std::array<T, N>> : std::bool_constant<std::is_arithmetic_v<T>> {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsTouched : std::false_type {};
// Picks the branch that writes a count, Reached(), and then that many rows, so the image's length
// follows how much of the table is in use rather than N.
template <class T, std::size_t N>
struct IsTouched<engine::TouchedRows<T, N>> : std::true_type {};
template <class T>
struct IsMade : std::false_type {};
template <class T, std::size_t N>
struct IsMade<engine::MadeOnWrite<T, N>> : std::true_type {};

// Holds for a struct whose members state_members::Each can walk. The null pointer is never
// followed: a requires expression is checked by the compiler and not run.
template <class T>
concept Listed = requires { state_members::Each(static_cast<const T*>(nullptr), [](const char*, auto) {}); };

// The hash that ties an image to the saved game's bytes (FNV-1a).
std::uint64_t Hash(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  // The byte is taken as unsigned: a signed 0xFF would widen to all ones and flip the upper bits
  // of h as well. The multiplication wraps modulo 2^64, as the algorithm expects.
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

struct Out {
  std::string bytes;
  template <class T>
  void Raw(const T& v) {
    // Copies the value as it lies in memory, so width and byte order are the machine's. Callers
    // cast counts and place numbers to a fixed width first, which keeps them the size that In
    // reads.
    bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
};

// Reading cursor with a failure flag that stays down: once ok is false, Raw reads nothing more.
// Callers can therefore run through a whole sequence of reads and test ok once at the end.
struct In {
  std::string_view bytes;
  std::size_t at = 0;
  bool ok = true;
  std::uint32_t version = kVersion;
  template <class T>
  void Raw(T& v) {
    // Tested before the copy, so a short image leaves both v and the cursor as they were.
    if (!ok || bytes.size() - at < sizeof v) {
      ok = false;
      return;
    }
    std::memcpy(&v, bytes.data() + at, sizeof v);
    at += sizeof v;
  }
  // A count that cannot be larger than the room `limit` leaves.
  std::size_t Count(std::size_t limit) {
    // Starts at 0 so that a failed read does not leave a stray number to compare; a failure of
    // either kind gives back 0, and the caller's loop then has nothing to do.
    std::uint32_t n = 0;
    Raw(n);
    if (n > limit) ok = false;
    return ok ? n : 0;
  }
};

// Yes-no members (and per-side pairs) the image keeps as the letter they were once held as ("Y" or
// "N"), so an image reads and writes as it always has.
constexpr std::string_view kFlagsKeptAsLetters[]{
    "GameOver",            "GameDoneShown",       "GameUnderway",        "UseDH",
    "SideUsesDH",          "SpectatorPaused",     "FirstPitchFlag",      "InternetConnected",
    "TickerAvailable",     "ThrowingErrorOnPlay", "CatchingErrorOnPlay", "DoublePlayOnPlay",
    "SingleThrowingError", "ErrorOnPlay",         "DomedPark",           "HalfInningOver",
    "DeflectedOffPitcher", "LinerToOutfield",     "LastPlayDeleted",     "PlainBoxFileName",
    "ReliefWithoutWarmUp", "RunnersForcedAlong",  "ComebackerPlay",      "BangBangPlay",
    "BatterOut",           "HighlightPlay",       "CollisionOnPlay",     "InjuredThisPlay",
    "EjectionThisPlay",    "ChallengeMade",       "RunnerSent",          "ThrowHome",
    "ThrowError",          "TrailRunnerGoes",     "CutoffOffered",       "ThrowOnLeadRunner",
    "RunBeatsOut",         "BadThrow",            "BatterSlotVacated",   "HitErrorFlag",
    "OutAtHome",           "OutfieldErrorOnPlay", "ReachesWall",         "StrikeThreeOnSteal",
    "PitcherCoversFirst",  "SecondBasemanCoversFirst", "ShortstopCoversThird"};

// Matches the member's name alone, not the struct it sits in, so members of the same name in two
// structs are treated alike. Renaming a listed member without changing the table alters the image:
// a letter takes 5 bytes (a 4-byte length and "Y"), a plain bool goes raw.
bool KeptAsLetter(std::string_view name) {
  for (auto kept : kFlagsKeptAsLetters)
    if (kept == name) return true;
  return false;
}

// The closed sets the image keeps as the letters they were once held as, so
// an image reads and writes as it always has.
std::string_view StoredLetter(league::GameKind kind) { return league::GameKindLetter(kind); }
std::string_view StoredLetter(league::ManagerKind kind) { return league::ManagerKindLetter(kind); }
// Another letter a box held has none of its own here: it goes as a blank,
// which reads back as another.
std::string_view StoredLetter(league::DayNight light) {
  // The blank is written out here because DayNight::Other stands for several letters and cannot
  // say which one the box held.
  return light == league::DayNight::Other ? std::string_view(" ") : league::DayNightLetter(light);
}
std::string_view StoredLetter(engine::PlayCallTurn turn) { return engine::PlayCallTurnWord(turn); }
std::string_view StoredLetter(engine::RunnerHold hold) { return engine::RunnerHoldLetter(hold); }
std::string_view StoredLetter(engine::EarlyBreak early) { return engine::EarlyBreakLetter(early); }
std::string_view StoredLetter(engine::DoubleType type) { return engine::DoubleTypeWord(type); }
std::string_view StoredLetter(engine::Closeness closeness) { return engine::ClosenessWord(closeness); }
std::string_view StoredLetter(engine::InfieldAlign align) { return engine::InfieldAlignWord(align); }
std::string_view StoredLetter(engine::OutfieldAlign align) { return engine::OutfieldAlignWord(align); }
std::string_view StoredLetter(engine::MarkerKind kind) { return engine::MarkerKindWord(kind); }
std::string_view StoredLetter(engine::BuntKind kind) { return engine::BuntKindWord(kind); }
std::string_view StoredLetter(engine::FoulKind kind) { return engine::FoulKindWord(kind); }
std::string_view StoredLetter(engine::BuntFoulKind kind) { return engine::BuntFoulKindWord(kind); }
std::string_view StoredLetter(engine::ExtraBaseBallType type) { return engine::ExtraBaseBallTypeWord(type); }
std::string_view StoredLetter(engine::SingleHitKind kind) { return engine::SingleHitKindWord(kind); }
std::string_view StoredLetter(engine::TripleHitKind kind) { return engine::TripleHitKindWord(kind); }
void FromLetter(std::string_view letter, league::GameKind& kind) { kind = league::GameKindOfLetter(letter); }
void FromLetter(std::string_view letter, league::ManagerKind& kind) { kind = league::ManagerKindOfLetter(letter); }
void FromLetter(std::string_view letter, league::DayNight& light) { light = league::DayNightOfLetter(letter); }
void FromLetter(std::string_view letter, engine::RunnerHold& hold) { hold = engine::RunnerHoldOfLetter(letter); }
void FromLetter(std::string_view letter, engine::EarlyBreak& early) { early = engine::EarlyBreakOfLetter(letter); }
void FromLetter(std::string_view word, engine::PlayCallTurn& turn) { turn = engine::PlayCallTurnOfWord(word); }
void FromLetter(std::string_view word, engine::DoubleType& type) { type = engine::DoubleTypeOfWord(word); }
void FromLetter(std::string_view word, engine::Closeness& closeness) { closeness = engine::ClosenessOfWord(word); }
void FromLetter(std::string_view word, engine::InfieldAlign& align) { align = engine::InfieldAlignOfWord(word); }
void FromLetter(std::string_view word, engine::OutfieldAlign& align) { align = engine::OutfieldAlignOfWord(word); }
void FromLetter(std::string_view word, engine::MarkerKind& kind) { kind = engine::MarkerKindOfWord(word); }
void FromLetter(std::string_view word, engine::BuntKind& kind) { kind = engine::BuntKindOfWord(word); }
void FromLetter(std::string_view word, engine::FoulKind& kind) { kind = engine::FoulKindOfWord(word); }
void FromLetter(std::string_view word, engine::BuntFoulKind& kind) { kind = engine::BuntFoulKindOfWord(word); }
void FromLetter(std::string_view word, engine::SingleHitKind& kind) { kind = engine::SingleHitKindOfWord(word); }
void FromLetter(std::string_view word, engine::TripleHitKind& kind) { kind = engine::TripleHitKindOfWord(word); }
void FromLetter(std::string_view word, engine::ExtraBaseBallType& type) {
  type = engine::ExtraBaseBallTypeOfWord(word);
}

// Needs both directions. A type given a StoredLetter but no FromLetter does not satisfy this and
// falls through to a later branch of Put, where an enum would go as its raw number and change the
// layout.
template <class T>
concept StoredAsLetter = requires(T v, std::string_view letter) {
  StoredLetter(v);
  FromLetter(letter, v);
};

template <class T>
void Put(Out& out, const T& v);
// Declared ahead because SkipOldPlayLogFields, an ordinary function, calls it before its
// definition below.
template <class T>
void Get(In& in, T& v);

// The older entry's pitcher, result code and untrimmed bases, read nowhere now.
void SkipOldPlayLogFields(In& in) {
  // The three are read just to move the cursor, in the order they were written after the entry's
  // listed members. With bases of "13" that is 4 + 1 + 4 + 2 = 11 bytes; skipping any of them
  // would shift every later read.
  std::int32_t pitcher = 0;
  std::uint8_t resultCode = 0;
  std::string bases;
  in.Raw(pitcher);
  in.Raw(resultCode);
  Get(in, bases);
}

// The older snapshot ends where the runner slots begin; they keep what they
// held (the next play's reset takes them before any review reads them).
void GetSnapshotWithoutBases(In& in, engine::ReplaySnapshotState& v) {
  constexpr std::size_t kept = offsetof(engine::ReplaySnapshotState, Bases);
  // Also fails to compile if a field is added behind the runner slots, since the older bytes would
  // then no longer be a plain front part of today's struct.
  static_assert(kept + sizeof(engine::BasesSnapshot) == sizeof(engine::ReplaySnapshotState),
                "the runner slots end the snapshot");
  if (!in.ok || in.bytes.size() - in.at < kept) {
    in.ok = false;
    return;
  }
  std::memcpy(static_cast<void*>(&v), in.bytes.data() + in.at, kept);
  in.at += kept;
}

// The one place on the writing side where a member's name is known; Put sees just a value. That is
// why the letters for yes-no members are chosen here and everything else is handed on unchanged.
template <class T>
void PutMember(Out& out, const char* name, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    // Wrapped in a std::string so that Put takes its string branch and writes a length first,
    // which is what GetMember reads back.
    if (KeptAsLetter(name)) return Put(out, std::string(v ? "Y" : "N"));
  } else if constexpr (std::is_same_v<T, engine::BySide<bool>>) {
    // The unused first place was always an empty letter.
    if (KeptAsLetter(name)) {
      Put(out, std::string());
      for (std::size_t side = 1; side < v.size(); ++side) Put(out, std::string(v[side] ? "Y" : "N"));
      return;
    }
  }
  Put(out, v);
}

template <class T>
void GetMember(In& in, const char* name, T& v) {
  // Type and name are both tested: the type lets the copying below compile, the name keeps any
  // other member of that type on the ordinary path.
  if constexpr (std::is_same_v<T, decltype(engine::GameState::PitchersUsed)>) {
    if (in.version <= kVersionWithShortPitcherList && std::string_view(name) == "PitchersUsed") {
      // Entries past the old list's 30th were never listed: they start empty.
      for (auto& side : v) {
        // Emptied first because v starts as a copy of the game in memory, whose later entries
        // would otherwise stay behind the 31 that are read.
        side = {};
        std::array<std::int32_t, kShortPitcherListPlaces> kept{};
        // Reads 31 numbers of 4 bytes, 124 a side, for versions 9 and 10 alike. Reading today's
        // length from such an image would swallow the start of what follows.
        in.Raw(kept);
        std::copy(kept.begin(), kept.end(), side.begin());
      }
      return;
    }
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (KeptAsLetter(name)) {
      std::string letter;
      Get(in, letter);
      // Any text but "Y" reads as false, and so does a failed read, which leaves the letter empty.
      v = letter == "Y";
      return;
    }
  } else if constexpr (std::is_same_v<T, engine::BySide<bool>>) {
    if (KeptAsLetter(name)) {
      std::string letter;
      // Takes the empty string written for place 0; without this read each side would get the
      // letter of the one before it.
      Get(in, letter);
      v[0] = false;
      for (std::size_t side = 1; side < v.size(); ++side) {
        Get(in, letter);
        v[side] = letter == "Y";
      }
      return;
    }
  }
  Get(in, v);
}

// Chooses the form by type, and the order of the tests counts. Letter types come before the raw
// branch, which would accept an enum as well, and plain arrays before other arrays. Get must test
// in the same order.
template <class T>
void Put(Out& out, const T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    out.Raw(static_cast<std::uint32_t>(v.size()));
    out.bytes += v;
  } else if constexpr (std::is_same_v<T, engine::ZoomTarget>) {
    // An unset target goes as "N", a set one as its decimal text, so 3 becomes a length of 1 and
    // the character 3.
    Put(out, v ? std::to_string(*v) : std::string("N"));
  } else if constexpr (StoredAsLetter<T>) {
    Put(out, std::string(StoredLetter(v)));
  } else if constexpr (IsPlainArray<T>::value) {
    out.bytes.append(reinterpret_cast<const char*>(v.data()), sizeof v);
  } else if constexpr (IsArray<T>::value) {
    // No count is written, since the length is part of the type. Changing an array's length
    // therefore changes the layout and calls for a new version.
    for (const auto& e : v) Put(out, e);
  } else if constexpr (IsVector<T>::value) {
    out.Raw(static_cast<std::uint32_t>(v.size()));
    for (const auto& e : v) Put(out, e);
  } else if constexpr (IsTouched<T>::value) {
    out.Raw(static_cast<std::uint32_t>(v.Reached()));
    for (std::size_t k = 0; k < v.Reached(); ++k) Put(out, v[k]);
  } else if constexpr (IsMade<T>::value) {
    out.Raw(static_cast<std::uint32_t>(v.Made()));
    for (std::size_t k = 0; k < v.Made(); ++k) Put(out, v[k]);
  } else if constexpr (Listed<T>) {
    // The order in which Each names the members is their order in the image; reordering that list
    // is a change of layout too.
    state_members::Each(&v, [&](const char* name, auto member) { PutMember(out, name, v.*member); });
  } else {
    // Stops the build for a member with no branch of its own that cannot be copied byte by byte,
    // such as a map, and for a pointer, whose address would mean nothing in a later run.
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>, "a member the image cannot keep");
    out.Raw(v);
  }
}

template <class T>
void Get(In& in, T& v) {
  // After a failure the loops below still run to their end, but each nested call returns here at
  // once.
  if (!in.ok) return;
  if constexpr (std::is_same_v<T, std::string>) {
    const std::size_t n = in.Count(in.bytes.size() - in.at);
    v.assign(in.bytes.data() + in.at, n);
    in.at += n;
  } else if constexpr (std::is_same_v<T, engine::ZoomTarget>) {
    std::string text;
    Get(in, text);
    // Reset first because v holds the value copied from memory, and "N" must leave it unset.
    v.reset();
    if (text != "N") v = static_cast<int>(platform::Val(text));
  } else if constexpr (StoredAsLetter<T>) {
    std::string letter;
    Get(in, letter);
    FromLetter(letter, v);
  } else if constexpr (IsPlainArray<T>::value) {
    in.Raw(v);
  } else if constexpr (IsArray<T>::value) {
    for (auto& e : v) Get(in, e);
  } else if constexpr (IsVector<T>::value) {
    v.resize(in.Count(in.bytes.size() - in.at));
    for (auto& e : v) Get(in, e);
  } else if constexpr (IsTouched<T>::value) {
    // The table's full size is the limit, so a count beyond it fails the image before any row is
    // indexed.
    const std::size_t n = in.Count(T::size());
    v.Clear();
    for (std::size_t k = 0; k < n; ++k) Get(in, v[k]);
  } else if constexpr (IsMade<T>::value) {
    const std::size_t n = in.Count(T::size());
    v.Clear();
    for (std::size_t k = 0; k < n; ++k) Get(in, v[k]);
  } else if constexpr (Listed<T>) {
    state_members::Each(&v, [&](const char* name, auto member) { GetMember(in, name, v.*member); });
    // Done once for each log entry, right after its listed members. Version 10 had already dropped
    // these fields, so the test is for version 9 exactly.
    if constexpr (std::is_same_v<T, engine::PlayLogEntry>)
      if (in.version == kVersionWithPlayLogExtras) SkipOldPlayLogFields(in);
  } else if constexpr (std::is_same_v<T, engine::ReplaySnapshotState>) {
    if (in.version == kVersionWithPlayLogExtras)
      GetSnapshotWithoutBases(in, v);
    else
      in.Raw(v);
  } else {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>, "a member the image cannot keep");
    in.Raw(v);
  }
}

// Both sides' places of a team slot table, the empty ones left out.
template <class Table>
void PutPlaces(Out& out, const Table& table) {
  // Each side is a run of pairs, a 16-bit place number and the record's bytes, closed by 0xFFFF.
  // With places 1 and 4 filled it reads: 1, record, 4, record, 65535. A record counts as empty
  // when all its bytes are zero.
  for (std::size_t side = 1; side <= 2; ++side) {
    const auto& rows = table[side];
    for (std::size_t p = 0; p < league::kStatusPlaces; ++p) {
      const auto& bytes = rows[p].bytes;
      bool empty = true;
      for (auto b : bytes)
        if (b != 0) {
          empty = false;
          break;
        }
      if (empty) continue;
      out.Raw(static_cast<std::uint16_t>(p));
      Put(out, bytes);
    }
    out.Raw(static_cast<std::uint16_t>(0xFFFF));
  }
}

// Sides are 0 and 1 here but 1 and 2 in the loader's tables, hence the "side - 1" wherever the two
// meet.
template <class Record>
using SidesOf = std::array<std::array<Record, league::kStatusPlaces>, 2>;

template <class Record>
void GetPlaces(In& in, SidesOf<Record>& sides) {
  for (auto& side : sides) {
    // PutPlaces leaves empty places out, so each place is cleared beforehand and those not named
    // in the image come back empty.
    for (auto& record : side) record.Clear();
    for (;;) {
      std::uint16_t p = 0;
      in.Raw(p);
      // The end mark is tested before the range check below, which would otherwise refuse it as a
      // place that does not exist. Testing ok here also ends the loop when the bytes run out.
      if (!in.ok || p == 0xFFFF) break;
      if (p >= league::kStatusPlaces) {
        in.ok = false;
        return;
      }
      Get(in, side[p].bytes);
    }
  }
}

// What the image keeps of the team slots: both clubs' players and their
// per-game marks.
struct Slots {
  std::array<std::int32_t, 2> teams{};
  SidesOf<records::PlayerRecord> players{};
  SidesOf<records::PlayerExtraRecord> extras{};
  SidesOf<records::PlayoffStatsRecord> playoff{};
  std::array<std::array<std::int32_t, league::kStatusPlaces>, 2> outOfGame{}, unavailable{};
  std::array<std::array<std::string, league::kStatusPlaces>, 2> nicknames{};
  std::array<std::array<double, league::kStatusPlaces>, 2> hotBatting{}, hotPitching{};
};

// The engine's structs, each as one whole.
struct Engine {
  engine::GameState game;
  engine::FinderState finder;
  engine::RunningState running;
  engine::NextPlayState next;
  engine::PitchingManagerState pitching;
  engine::ComputerManagerState manager;
  engine::SharedPlayValues play;
  engine::SharedGameValues shared;
  league::DailyStatusState daily;
  league::PositionRatingState ratings;
  league::PitchCountLoadState rest;
};

// Visits the parts in the order GameStateImage writes them. A new part goes at the same position
// in both, with a new version; a swap would read one struct's bytes into another.
template <class F>
void EachPart(Engine& e, F&& f) {
  f(e.game);
  f(e.finder);
  f(e.running);
  f(e.next);
  f(e.pitching);
  f(e.manager);
  f(e.play);
  f(e.shared);
  f(e.daily);
  f(e.ratings);
  f(e.rest);
}

}  // namespace

std::string GameStateImage(std::string_view savedImage) {
  Out out;
  out.bytes += kMagic;
  out.Raw(kVersion);
  // Ties the state to one save: if the saved game is written again with different bytes,
  // ApplyGameStateImage refuses this image.
  out.Raw(Hash(savedImage));
  Put(out, engine::TheGame());
  Put(out, engine::Finder());
  Put(out, engine::Running());
  Put(out, engine::NextPlay());
  Put(out, engine::PitchingManager());
  Put(out, engine::ComputerManager());
  Put(out, engine::SharedPlay());
  Put(out, engine::SharedGame());
  Put(out, league::DailyStatus());
  Put(out, league::PositionRatings());
  Put(out, league::PitchCountLoad());
  const auto& loader = league::TeamLoader();
  const auto& sides = league::Game().SideTeamNumber;
  out.Raw(sides[1]);
  out.Raw(sides[2]);
  PutPlaces(out, loader.GamePlayers);
  PutPlaces(out, loader.GamePlayers2);
  PutPlaces(out, loader.GamePlayoffStats);
  // Each of these is read back into a Slots array of kStatusPlaces entries, so the loader's arrays
  // must keep that length and element type for the bytes to line up.
  for (std::size_t side = 1; side <= 2; ++side) {
    Put(out, loader.OutOfGame[side]);
    Put(out, loader.UnavailableToday[side]);
    Put(out, loader.PlayerNicknames[side]);
    Put(out, loader.HotColdBatting[side]);
    Put(out, loader.HotColdPitching[side]);
  }
  // The hash is worked out before it is appended, so it covers everything from the mark on but not
  // itself.
  out.Raw(Hash(out.bytes));
  // Moved explicitly, because returning a member of a local object would otherwise copy the whole
  // string.
  return std::move(out.bytes);
}

bool GameStateImageWhole(std::string_view image) {
  // The least size is 8 for the mark, 12 for version (4) and tie (8), and 8 for the closing hash:
  // 28 bytes. Testing it first keeps the subtraction below from wrapping round.
  if (image.size() < kMagic.size() + 12 + 8 || image.substr(0, kMagic.size()) != kMagic) return false;
  const std::string_view body = image.substr(0, image.size() - 8);
  std::uint64_t check = 0;
  // Copied out rather than read through a cast pointer, since the hash can start at any offset and
  // need not be aligned.
  std::memcpy(&check, image.data() + body.size(), sizeof check);
  return check == Hash(body);
}

bool ApplyGameStateImage(std::string_view image, std::string_view savedImage) {
  // A save without a state file arrives here with no bytes and is refused like a damaged one;
  // ResumeOrRefuse then goes on from the box records.
  if (!GameStateImageWhole(image)) return false;
  const std::string_view body = image.substr(0, image.size() - 8);
  // The cursor starts behind the mark, and the body ends before the closing hash, so no read can
  // take the hash for data.
  In in{body, kMagic.size()};
  std::uint32_t version = 0;
  std::uint64_t tie = 0;
  in.Raw(version);
  in.Raw(tie);
  // Versions 9, 10 and 11 are read; 8 or 12 is refused.
  if (version < kVersionWithPlayLogExtras || version > kVersion || tie != Hash(savedImage)) return false;
  // Set before the first Get, because GetMember and Get choose the older layouts by it; until then
  // it holds the current version.
  in.version = version;

  // Read over copies of what is in memory, so a member the image leaves out
  // keeps its value and a failure changes nothing.
  auto e = std::make_unique<Engine>();
  e->game = engine::TheGame();
  e->finder = engine::Finder();
  e->running = engine::Running();
  e->next = engine::NextPlay();
  e->pitching = engine::PitchingManager();
  e->manager = engine::ComputerManager();
  e->play = engine::SharedPlay();
  e->shared = engine::SharedGame();
  e->daily = league::DailyStatus();
  e->ratings = league::PositionRatings();
  e->rest = league::PitchCountLoad();
  EachPart(*e, [&](auto& part) { Get(in, part); });
  auto slots = std::make_unique<Slots>();
  in.Raw(slots->teams[0]);
  in.Raw(slots->teams[1]);
  GetPlaces(in, slots->players);
  GetPlaces(in, slots->extras);
  GetPlaces(in, slots->playoff);
  for (std::size_t k = 0; k < 2; ++k) {
    Get(in, slots->outOfGame[k]);
    Get(in, slots->unavailable[k]);
    Get(in, slots->nicknames[k]);
    Get(in, slots->hotBatting[k]);
    Get(in, slots->hotPitching[k]);
  }
  // The one test for all the reads above. The body must also be used up exactly: bytes left over
  // mean the members read were not those written, as when the list changed without a new version.
  if (!in.ok || in.at != body.size()) return false;

  // The players must be the clubs' now in the slots, place by place.
  auto& loader = league::TeamLoader();
  const auto& sides = league::Game().SideTeamNumber;
  for (std::size_t side = 1; side <= 2; ++side) {
    // Compared side by side, so the same two clubs with home and visitor exchanged are refused as
    // well.
    if (slots->teams[side - 1] != sides[side]) return false;
    // Compares record numbers from place 1 to the roster's end; place 0 and the places beyond are
    // not compared, though they are restored below.
    for (std::size_t p = 1; p <= league::kRosterPlaceCount; ++p)
      if (slots->players[side - 1][p].Get(records::player::RecordNumber) !=
          loader.GamePlayers[side][p].Get(records::player::RecordNumber))
        return false;
  }

  // What belongs to this run, not to the game, stays as the resume set it.
  const auto& now = engine::TheGame();
  // These lines must come before the moves below: "now" refers to the live game, which the first
  // move overwrites.
  auto& g = e->game;
  // The caller has already set the file names for this resume; those inside the image may belong
  // to another name, as when a play is taken back from the undo file.
  g.SavedGameFile = now.SavedGameFile;
  g.SavedFilmFile = now.SavedFilmFile;
  g.BoxFileName = now.BoxFileName;
  g.QuickPlayOn = now.QuickPlayOn;
  g.InternetConnected = now.InternetConnected;
  g.SaveFailureShown = now.SaveFailureShown;
  g.WindowsVersionText = now.WindowsVersionText;
  g.RestoringLastPlay = now.RestoringLastPlay;
  g.NewsPageTeamsLoaded = now.NewsPageTeamsLoaded;
  g.Today = now.Today;  // the resume took it from the box
  e->daily.OpeningPagePreview = league::DailyStatus().OpeningPagePreview;
  e->daily.BoxReportShowing = league::DailyStatus().BoxReportShowing;

  // Every refusal lies above this line. From here on the live state is replaced part by part, so a
  // new check placed further down could return false with the game half changed.
  engine::TheGame() = std::move(e->game);
  engine::Finder() = std::move(e->finder);
  engine::Running() = std::move(e->running);
  engine::NextPlay() = std::move(e->next);
  engine::PitchingManager() = std::move(e->pitching);
  engine::ComputerManager() = std::move(e->manager);
  engine::SharedPlay() = std::move(e->play);
  engine::SharedGame() = std::move(e->shared);
  league::DailyStatus() = std::move(e->daily);
  league::PositionRatings() = e->ratings;
  league::PitchCountLoad() = e->rest;
  for (std::size_t side = 1; side <= 2; ++side) {
    const std::size_t k = side - 1;
    // Runs over every status place from 0, not just the roster, so a place that is empty in the
    // image also clears what the clubs' load left there.
    for (std::size_t p = 0; p < league::kStatusPlaces; ++p) {
      loader.GamePlayers[side][p] = slots->players[k][p];
      loader.GamePlayers2[side][p] = slots->extras[k][p];
      loader.GamePlayoffStats[side][p] = slots->playoff[k][p];
    }
    loader.OutOfGame[side] = slots->outOfGame[k];
    loader.UnavailableToday[side] = slots->unavailable[k];
    loader.PlayerNicknames[side] = slots->nicknames[k];
    loader.HotColdBatting[side] = slots->hotBatting[k];
    loader.HotColdPitching[side] = slots->hotPitching[k];
  }
  // On true the caller leaves out its box-only steps: crediting the starters again, taking up the
  // playoff lines and repairing the scorecard columns.
  return true;
}

}  // namespace halvar::season
