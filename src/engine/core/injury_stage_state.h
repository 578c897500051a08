// Game-state members kept by the injury stage and the lines that mark the moment of a play.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/game_state_types.h"

namespace halvar::engine {

inline constexpr int kMaxFilmEntries = 300;   // film entries of one game
inline constexpr int kFilmLines = 34;         // lines of one film entry (1..30 written)
inline constexpr int kFilmLineWidth = 55;
inline constexpr int kMaxGameInjuryLines = 8;  // injury history lines kept in InjuryTexts

// One play of the game's film: its heading and its lines, 55 characters each,
// held blank-padded end to end as the film file lays them, so a play stores
// its texts in one block and the save copies the block whole.
struct FilmEntry {
  static constexpr std::size_t kTextsSize = static_cast<std::size_t>(kFilmLines + 1) * kFilmLineWidth;
  std::array<char, kTextsSize> Texts;

  FilmEntry() { Texts.fill(' '); }
  std::string_view Heading() const { return Slot(0); }
  std::string_view Line(int n) const { return Slot(static_cast<std::size_t>(n)); }  // 1..34
  void SetHeading(std::string_view text) { Lay(0, text); }
  void SetLine(int n, std::string_view text) { Lay(static_cast<std::size_t>(n), text); }
  bool operator==(const FilmEntry&) const = default;

 private:
  static constexpr std::size_t kWidth = kFilmLineWidth;
  std::string_view Slot(std::size_t slot) const { return {Texts.data() + slot * kWidth, kWidth}; }
  // Cut to the width, blanks after: what the film file holds for the text.
  void Lay(std::size_t slot, std::string_view text) {
    char* at = Texts.data() + slot * kWidth;
    const std::size_t n = std::min(text.size(), kWidth);
    if (n) std::memcpy(at, text.data(), n);
    std::memset(at + n, ' ', kWidth - n);
  }
};

// What a film entry made again from the memory of an old one starts from.
// A member added to the entry must be cleared here too.
static_assert(sizeof(FilmEntry) == FilmEntry::kTextsSize);
inline void ClearKeepingRoom(FilmEntry& entry) { entry.Texts.fill(' '); }

using GameFilmEntries = MadeOnWrite<FilmEntry, kMaxFilmEntries + 1>;

struct InjuryStageState {
  // --- the candidate handed to the multi-game injury resolver ---
  std::int32_t InjuryCandidateSide = 0;
  std::int32_t InjuryCandidatePlayer = 0;
  std::int32_t InjuryCandidatePosition = 0;  // 1..9, 10 designated hitter

  // --- what the bench builder found for a side (set by BuildAvailableBench) ---
  BySide<std::int32_t> RelieversAvailable{};
  std::array<std::int32_t, 11> BenchAtPosition{};  // positions 1..10
  std::int32_t NoRelieverAvailable = 0;
  std::int32_t NoBenchAvailable = 0;

  // --- the players who took part in the play (set by the result procedures) ---
  std::int32_t DivingFielder = 0;         // game-player index of the fielder who dove
  std::int32_t OutfieldCollision = 0;     // 1 when two outfielders collided
  std::int32_t CollidingOutfielder = 0;   // the outfielder hurt in that collision
  std::int32_t PivotFielder = 0;          // the middle infielder taken out at second
  std::int32_t TaggingFielder = 0;        // the fielder who applied a tag
  std::int32_t SlidingRunner = 0;         // the runner hurt sliding
  std::int32_t SlidingRunnerBase = 0;     // 1..3, 100 the batter-runner
  std::int32_t RunnerDecisionMade = 0;    // a base-running decision was played out
  std::int32_t PickoffMadePlay = 0;       // the pickoff throw produced a play
  std::int32_t CatcherPickoffMadePlay = 0;

  // --- who was hurt on this play, for the lines and the presenter ---
  std::string InjuredPlayerName;
  std::array<std::int32_t, kMaxPlayLines + 1> InjuryLineMarks{};  // by play line
  std::int32_t InjuredPosition = 0;  // 100 batter or runner, 1 pitcher, 2 catcher, else the position
  std::int32_t InjuryDays = 0;
  std::int32_t InjuryKindCode = 0;   // injury-name code (11 shoulder, 12 arm, 66 blister ...)

  // --- the game's film and the undo of the last play ---
  GameFilmEntries GameFilm{};  // entries 1..FilmEntryCount, made as written
  bool LastPlayDeleted = false;
  std::int32_t LastPlayRestoring = 0;
  bool operator==(const InjuryStageState&) const = default;
};

// The injury-stage members a new game starts with (the game-state reset's).
void ResetInjuryStageState();
// The players who took part in the last play, read by the injury checks after
// it: cleared before every play so no check reads an earlier play's fielder.
void ResetInjuryPlayMarks();

}  // namespace halvar::engine
