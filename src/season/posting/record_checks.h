// The record book's checks: a player's and a club's season totals against the
// season records and their lines of the finished game against the
// single-game records, with the list routines both share.
#pragma once

namespace halvar::season::posting_detail {
struct RecordFigures;
}

namespace halvar::season {

// Place 5 of entry (`RecordCategory`, `ItemIndex` - 1) takes
// `RecordCandidateValue` and its holder, team, opponent and date; the entry is
// reordered. A single-game mark already standing with the same holder, team,
// opponent, date and value is not entered again (a game posted twice).
void EnterRecordCandidate();
// One pass that carries a raised entry up to its place.
void ReorderRecordEntries();

// The whole check of one book for side `side`: its players (sets 2 and 3) and the
// club, between the book's load and save. False after a message when the book
// could not be written. The figures are the side's (`SlotRecordFigures`): a
// game checks two books against the same.
bool CheckRecordBook(const posting_detail::RecordFigures& figures, int side);
bool CheckRecordBook(int side);

}  // namespace halvar::season
