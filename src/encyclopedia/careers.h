// The career file: each player's seasons joined into one line of replay
// sums. Seasons join by name and a birth year within 25 years, or, where
// both carry one, by the public person key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "encyclopedia/files.h"

namespace halvar::encyclopedia {

inline constexpr int kJoinYears = 25;

struct CareerBuild {
  std::vector<records::CareerLineRecord> lines;  // in the order first met
  int seasonsJoined = 0;
  bool truncated = false;  // more than kMaxCareers careers: the rest were left out
};

// Sums the careers of a player-season file's bytes. `progress`, when given,
// hears the share done (0 to 100, rounded) once in 500 seasons.
CareerBuild BuildCareers(std::string_view playerBytes, const std::function<void(int)>& progress = {});

// The career file's bytes of `lines`.
std::string CareerFileBytes(const std::vector<records::CareerLineRecord>& lines);

// The careers of one club: the seasons whose team abbreviation is
// `abbreviation` (any case, blanks trimmed), joined as BuildCareers joins a
// player's seasons, each line then marked with the club's abbreviation.
CareerBuild BuildTeamCareers(std::string_view playerBytes, std::string_view abbreviation);
// The team career file of `abbreviation` beside the encyclopedia's own career
// file: its name followed by "-" and the abbreviation in capitals.
std::filesystem::path TeamCareerPath(const Paths& paths, std::string_view abbreviation);
// "Build Encyclopedia" of the team career window: the club's careers of the
// encyclopedia at `paths` written whole into its team career file. False with
// `message` naming what is wrong (no abbreviation, no season of the club, a
// file not read or written).
bool BuildTeamCareerEnc(const Paths& paths, std::string_view abbreviation, std::string* message,
                        CareerBuild* built = nullptr);

// Builds encyclopedia `slot`'s career file anew from its player seasons and
// writes it whole (no line of an older build is left behind), marks it
// current and saves the setup. False with `message` naming what failed;
// "Career Encyclopedia Updated!" when it was written. `progress` hears the
// share of the seasons read (0 to 100) about once in 500 seasons.
bool BuildCareerEnc(int slot, const Paths& paths, std::string* message, CareerBuild* built = nullptr,
                    const std::function<void(int)>& progress = {});

}  // namespace halvar::encyclopedia
