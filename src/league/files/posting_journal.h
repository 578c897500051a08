// The journals a game posting leaves while it commits ("Posting.jnl" and
// "Posting-2.jnl" in the league folder, written in turn and kept from one
// posting to the next of a run), and the
// replay that finishes a posting cut off after its journal was written, run
// before the league's files are read.
#pragma once

#include <filesystem>
#include <string_view>

#include "records/player_record.h"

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

// A club's player of the 2020 season with 75 real games or more: his league
// holds that short season's lines stretched to a full one.
bool StretchedShortSeasonPlayer(const records::PlayerRecord& player);

// `SeasonLengthFactor` as the opening news page sets it, when nothing has set it
// yet: 162 / 60 when the player file holds a stretched 2020 player, else 1.
void SettleSeasonLengthFactor();

}  // namespace halvar::league
