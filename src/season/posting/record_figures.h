// A slot's figures in the record-book categories, worked out once a game and
// checked against each book it posts to, and the list routines that enter them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/league_records_entry.h"

namespace halvar::season::posting_detail {

// A mark's texts as an entry's fields hold them: cut to the width or padded
// with blanks.
struct MarkTexts {
  std::array<char, 20> holder{};
  std::array<char, 3> team{};
  std::array<char, 3> opponent{};
  std::array<char, 12> date{};
};
MarkTexts TextsOf(std::string_view holder, std::string_view team, std::string_view opponent, std::string_view date);

// Place 5 of the entry takes the mark, which is then carried up to its place:
// a mark equal in every field to one listed (both games of a doubleheader) is
// listed again.
void EnterMark(records::LeagueRecordsEntry& e, std::int16_t value, const MarkTexts& texts);
// One pass that carries a raised place up to where it belongs.
void ReorderMarks(records::LeagueRecordsEntry& e);

// What a season list matches to find a holder already on it (all trimmed):
// his name, his club when `matchTeam`, and the year in the all-time book.
struct HolderKey {
  std::string who;
  std::string club;
  std::string year;
  bool matchTeam = true;
};

// The season rule: a value below the list's last is not entered; a holder
// already listed has his value raised in place; anyone else takes place 5.
void EnterSeasonMark(records::LeagueRecordsEntry& e, std::int16_t value, const HolderKey& key, bool allTime,
                     const MarkTexts& texts);

// The lines' marks of one category entered into one list, one after another,
// as EnterMark (single-game) and EnterSeasonMark would enter them. A
// mark that ties the last value of a list in order changes place 5 at most:
// it is held back and written when a later mark needs the list as it stands,
// or by `Finish`, so a run of ties (most of a day's marks: lists of averages
// nobody qualifies for yet take every line's 0) writes place 5 once.
class MarkRun {
 public:
  MarkRun(records::LeagueRecordsEntry& e, bool allTime) : e_(e), allTime_(allTime) {}
  MarkRun(const MarkRun&) = delete;
  MarkRun& operator=(const MarkRun&) = delete;
  ~MarkRun() { Finish(); }

  void Game(std::int16_t value, const MarkTexts& texts);
  void Season(std::int16_t value, const HolderKey& key, const MarkTexts& texts);
  // Writes the mark held back, if any.
  void Finish();

 private:
  // Whether the values run from high to low: then a tie of the last moves nothing.
  bool InOrder();
  bool MatchesLast(const HolderKey& key) const;

  records::LeagueRecordsEntry& e_;
  bool allTime_;
  const MarkTexts* held_ = nullptr;  // what place 5 holds, not written yet
  int order_ = -1;                    // -1 not known yet, else whether in order
  // Places 1 to 4's texts as a holder is matched on them, trimmed, while ties
  // leave them as they are.
  struct Trimmed {
    std::string_view holder, team, date;
  };
  std::array<Trimmed, records::league_records_entry::kPlaces - 1> above_{};
  bool aboveKnown_ = false;
};

// One player's season (set 2) or game (set 3) line in every player category
// checked, from `first` of `RecordFigures::playerCategories` on (the batting
// categories are left out for a player who did not bat).
struct PlayerLineFigures {
  int set = 0;
  std::size_t first = 0;
  MarkTexts texts;
  HolderKey key;
};

struct TeamFigure {
  std::int16_t category;
  std::int16_t season;
  std::int16_t game;
};

// One set's lines and their values, laid out category by category as the
// check walks them: each list takes only its own set's lines, in order.
struct SetFigures {
  std::vector<std::uint16_t> lines;   // places in `RecordFigures::players`, in order
  std::vector<std::int16_t> values;   // line i's in category k at k x lines + i (from its `first` on)
  std::vector<std::int16_t> firsts;   // each line's `first`
  // By category, the lines' highest value (the type's lowest when no line has
  // one): a list whose last value is above it takes none of them.
  std::vector<std::int16_t> highest;
};

struct RecordFigures {
  bool takesGame = false;
  std::vector<std::int16_t> playerCategories;  // the player categories that have a name, in order
  std::vector<PlayerLineFigures> players;      // by roster place, the season line before the game line
  SetFigures season, game;
  std::vector<TeamFigure> team;            // the club's categories that have a name
  MarkTexts teamSeasonTexts, teamGameTexts;
  HolderKey teamKey;
};

// The figures of side `side`; the second form refills `f`, keeping the
// memory it holds.
RecordFigures SlotRecordFigures(int side);
void SlotRecordFigures(RecordFigures& f, int side);
// The same, of the places `lines` marks alone (index 1 to 100): an imported
// game's players matched to its box lines.
void SlotRecordFigures(RecordFigures& f, int side, const std::array<bool, 101>* lines);
// Whether a category's season value is a streak as it stands, which falls
// back when the streak ends: a season list keeps the holder's best of it.
bool StreakCategory(int category);

// The single-game marks a book's lists take, in the order they take them,
// kept for the lists `lists` marks (by category).
struct GameMarkLog {
  std::vector<bool> lists;
  struct Mark {
    std::int16_t category = 0;
    std::int16_t value = 0;
    MarkTexts texts;
  };
  std::vector<Mark> marks;
  void Took(int category, std::int16_t value, const MarkTexts& texts) {
    if (category >= 0 && static_cast<std::size_t>(category) < lists.size() && lists[static_cast<std::size_t>(category)])
      marks.push_back({static_cast<std::int16_t>(category), value, texts});
  }
};

// Enters the figures into a book's entries (in the layout of the league's
// records table), as the checks of the players and then the club would;
// `allTime` when it is the all-time book. `changed` takes, in order, the file
// records (`league_records_entry::RecordNumber`) whose entries it changed:
// the others are as they were. `lasts`, when given, holds each entry's place
// 5 value as it stands (league::PostingBookLastValues). `before`, when given,
// takes each changed record's entry as it was, in the order of `changed`.
// `log`, when given, takes the single-game marks the lists it names take.
void EnterRecordFigures(const RecordFigures& figures, bool allTime, std::vector<records::LeagueRecordsEntry>& entries,
                        std::vector<std::int64_t>& changed, const std::vector<std::int16_t>* lasts = nullptr,
                        std::vector<records::LeagueRecordsEntry>* before = nullptr, GameMarkLog* log = nullptr);

}  // namespace halvar::season::posting_detail
