// Built-in corrections of historical records that the team load applies, keyed
// by the names of the people they concern. They ship empty: an entry belongs
// here only when the correction can be shown from the league data themselves.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace halvar::league {

// A manager name stored wrongly for one club-season (trimmed name, season, team number).
struct ManagerNameBySeasonFix {
  std::string_view name;
  int year;
  int team;
  std::string_view corrected;
};
// A manager name misspelt wherever it appears (trimmed name).
struct ManagerNameSpellingFix {
  std::string_view name;
  std::string_view corrected;
};
// A manager name keyed by its first five characters, the first eight of the
// club's city and the season.
struct ManagerNameByCityFix {
  std::string_view namePrefix;
  std::string_view cityPrefix;
  int year;
  std::string_view corrected;
};
// A 2017 player whose stored age (above 50) shows a record that belongs to no
// club (trimmed last name): he is taken off the club.
struct NoClubPlayerFix {
  std::string_view lastName;
};
// A player of the 1969 Los Angeles club (team 12) whose real lines against him
// are known to be wrong (trimmed short name): they are cleared.
struct ClearedAllowedLinesFix {
  std::string_view shortName;
};
// A surname stored wrongly (trimmed last name), corrected in the last and short names.
struct SurnameFix {
  std::string_view lastName;
  std::string_view corrected;
};
// A 1950 catcher stored without a throwing rating (trimmed last name): it becomes 5.
struct CatcherArmFix {
  std::string_view lastName;
};
// A value listed for one player (first name, a blank, last name; and a key
// that tells players of one name apart).
struct PlayerCorrectionValue {
  std::string_view name;
  std::int32_t key;
  std::int32_t value;
};

// A fault of historical player data that the player search puts right in
// its own copy of a record before it judges the record: keyed by the trimmed
// last name, first name or both (an empty one matches any) and the season,
// with the conditions that are set. It corrects a first name, or a last name
// with the short name; sets a rating left 0 (the pitcher's range or the
// catcher's arm); replaces the real batting line; or hides a duplicate.
struct PlayerSearchFix {
  enum class Kind : std::uint8_t { FirstName, LastName, PitcherRange, CatcherArm, BattingLine, Hidden };
  Kind kind;
  std::string_view lastName, firstName;
  int year;
  int realAtBats = -1;                // only for these real at bats, when not -1
  std::string_view firstClubCity{};   // only while league team 1 is of this city ...
  int firstClubYear = 0;              // ... and this season, when set
  std::string_view corrected{};       // the name
  int rating = 0;                     // the rating, set only while it is 0
  // The real batting line: at bats, hits, doubles, triples, home runs, runs
  // batted in, walks, strikeouts, hit by pitch, sacrifice hits and flies.
  std::array<std::int16_t, 11> line{};
};

inline constexpr std::array<ManagerNameBySeasonFix, 0> kManagerNameBySeasonFixes{};
inline constexpr std::array<ManagerNameSpellingFix, 0> kManagerNameSpellingFixes{};
inline constexpr std::array<ManagerNameByCityFix, 0> kManagerNameByCityFixes{};
inline constexpr std::array<NoClubPlayerFix, 0> kNoClubPlayerFixes{};
inline constexpr std::array<ClearedAllowedLinesFix, 0> kClearedAllowedLinesFixes{};
inline constexpr std::array<SurnameFix, 0> kSurnameFixes{};
inline constexpr std::array<CatcherArmFix, 0> kCatcherArmFixes{};
inline constexpr std::array<PlayerCorrectionValue, 0> kPlayerCorrectionValues{};
inline constexpr std::array<PlayerSearchFix, 0> kPlayerSearchFixes{};

}  // namespace halvar::league
