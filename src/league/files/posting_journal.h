// The journals a game posting leaves while it commits ("Posting.jnl" and
// "Posting-2.jnl" in the league folder, written in turn and kept from one
// posting to the next of a run), and the
// replay that finishes a posting cut off after its journal was written, run
// before the league's files are read.
#pragma once

#include <filesystem>
#include <string_view>

namespace halvar::league {

inline constexpr std::string_view kPostingJournalFileName = "Posting.jnl";
inline constexpr std::string_view kSecondPostingJournalFileName = "Posting-2.jnl";
// Beside them while they are kept: which was last written whole and which
// last applied, so that a damaged one is told and no older one replayed over it.
inline constexpr std::string_view kPostingSequenceFileName = "Posting-sequence.jnl";

// Whether a league folder's file `name` is one of the three.
inline bool IsPostingJournalFile(std::string_view name) {
  return name == kPostingJournalFileName || name == kSecondPostingJournalFileName || name == kPostingSequenceFileName;
}

// The journal of the current league folder.
std::filesystem::path PostingJournalPath();

// Applies a pending journal of the current league; false after a message when
// it could not be applied (it stays for the next try).
bool ReplayPostingJournal();

// `SeasonLengthFactor` as the opening news page sets it, when nothing has set it
// yet: 1, or 162 / 60 for a league of the 2020 season whose schedule is longer
// than that season's 60 games (its statistics are stored scaled up).
void SettleSeasonLengthFactor();

}  // namespace halvar::league
