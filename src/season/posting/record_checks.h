// The record book's checks: a player's and a club's season totals against the
// season records and their lines of the finished game against the
// single-game records, with the list routines both share.
#pragma once

#include <array>

namespace halvar::season::posting_detail {
struct RecordFigures;
}

namespace halvar::season {

// The whole check of one book for side `side`: its players (sets 2 and 3) and the
// club, between the book's load and save. False after a message when the book
// could not be written. The figures are the side's (`SlotRecordFigures`): a
// game checks two books against the same.
bool CheckRecordBook(const posting_detail::RecordFigures& figures, int side);
bool CheckRecordBook(int side);
// Of an imported game: its side's players matched to the box's lines alone.
bool CheckImportedRecordBook(int side, const std::array<bool, 101>& lines);

}  // namespace halvar::season
