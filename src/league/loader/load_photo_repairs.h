// Team load, between the pitch counts and the daily status: usable photo file
// names for the club's own players, the club's real won-lost check, and the
// per-player repairs of hand, depth charts, coded ratings, pitcher type, season,
// home park and availability window.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

// A surname stored as one word that is two: keyed by first and last name (both
// trimmed) and the year of birth (season less age).
struct TwoWordSurnameFix {
  std::string_view firstName;
  std::string_view lastName;
  int birthYear;
  std::string_view corrected;  // the last and short names become this
};

// The built-in entries, from the public record of the players' names.
std::span<const TwoWordSurnameFix> TwoWordSurnameFixes();

// Applies the first entry of `fixes` that is the player's.
void ApplyTwoWordSurnameFix(records::PlayerRecord& p, std::span<const TwoWordSurnameFix> fixes);

// True for a photo file name the loader keeps as it is.
bool PhotoFileUsable(std::string_view photoFile);
// Photo repair of one player: a name that is not usable is rebuilt as
// "First_Last.jpg"; one that cannot serve as a plain file name is blanked.
void RepairPhotoFile(records::PlayerRecord& p);
// "Last_First.jpg", the photo order of one kind of club.
std::string LastFirstPhotoFile(const records::PlayerRecord& p);

// The pitcher type 100 to 108 derived from the extra-base hits he allowed
// against his league's norm (the era table). 0 when the era table holds no
// norm for the season: the type is then left to a later load. A year before
// `firstEraYear` or after 2050, or a league outside 1 and 2, reads the norm of
// 2000's league 1: the load takes the years after 1880, the card any year
// above 0.
inline constexpr int kLoadFirstEraYear = 1881;
inline constexpr int kCardFirstEraYear = 1;
int DerivedPitcherType(const records::PlayerRecord& p, int firstEraYear);

// The repairs of one own player, in order (the exhibition clear excepted).
void RepairOwnPlayer(records::PlayerRecord& p, const records::TeamRecord& club);

}  // namespace halvar::league
