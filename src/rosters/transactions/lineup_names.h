// "Rename Saved Lineups": the ten names of a club's saved lineups (1 to 5
// against left-handed starters, 6 to 10 against right-handed), their
// defaults, and their one save into the club's lineup record.
#pragma once

#include <array>
#include <string>

namespace halvar::rosters {

inline constexpr int kLineupNames = 10;
using LineupNames = std::array<std::string, kLineupNames>;

// "1 vs Left" to "5 vs Left", then "1 vs Right" to "5 vs Right".
LineupNames DefaultLineupNames();
// The club's names as stored, trimmed; all empty for no club.
LineupNames LineupNamesOf(int team);
// "Set To Default Names": the defaults into the club's lineup record, in
// memory only (a later save of the club writes them).
void SetDefaultLineupNames(int team);
// A name that starts with a blank (a blank name included) takes its default
// in the club's lineup record, in memory only; the others are kept.
void DefaultBlankLineupNames(int team);
// "Save": a name blank after trimming refuses the whole save with "Missing
// Lineup Name!" and stores nothing; otherwise the trimmed names (cut to 15
// characters) go into the lineup record and it is written, one commit. The
// refusal or the failure's words; empty when saved.
std::string SaveLineupNames(int team, const LineupNames& names);

}  // namespace halvar::rosters
