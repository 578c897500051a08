// The record books' marks of a season's games about to be posted again (the
// synchroniser posts every played game again, in calendar order): the books
// hold them already, and a book must come out as a fresh posting of those
// games onto the marks of other games would leave it, each mark once.
//
// Before the games' statistics are reset, the season marks the clubs hold as
// their totals stand (of a streak, which falls back, the holder's whatever it
// holds) are taken out of each book (not from a list of the league's book
// that holds another season's mark of one of these holders, which its holder
// rule, blind to the year, would write over), and so are, for the time being,
// the single-game marks dated on a day one of the games was played by its two
// clubs. While the games are posted again, each posting's figures tell which
// of those a game makes again, and the marks those lists take are kept in
// order. Afterwards each such list is made again from the list as it stood,
// without the marks the games made again, by the marks it took since: the
// marks no game made (a game left out, another season's of the same date and
// clubs) stand as they would have, had they never been taken out.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "records/league_records_entry.h"
#include "season/posting/record_figures.h"

namespace halvar::season {

namespace posting_detail {
// One place of a record list, its texts byte for byte.
struct ListPlace {
  std::int16_t value = 0;
  MarkTexts texts;
};
}  // namespace posting_detail

class RepostedMarks {
 public:
  // A game that is posted again: its date and clubs (league team numbers).
  void AddGame(int month, int day, int year, int visitor, int home);
  // The season totals of the club in team slot `side` (loaded as posted), as
  // its players' and its own season lines would enter the books.
  void AddClubSeason(int side);

  // Takes the marks above out of the book in `folder` (Windows form), through
  // its load and save; false after a message when it could not be written.
  bool TakeOut(const std::string& folder);
  // After the games are posted again: the single-game lists marks were taken
  // out of, in the book in `folder`, made again as above; false after a
  // message when the book could not be written.
  bool PutBack(const std::string& folder);

  // One side's figures of a game posted again, against the marks taken out of
  // the book in `folder`.
  void Match(const posting_detail::RecordFigures& figures, const std::string& folder);
  // Where the single-game marks the book in `folder` takes while the games are
  // posted again are kept, for the lists marks were taken out of; nullptr for
  // a book none were taken out of.
  posting_detail::GameMarkLog* LogOf(const std::string& folder);

 private:
  struct Clubs {
    std::string visitor, home, visitorCity, homeCity;
  };
  struct Taken {
    int category = 0;
    std::size_t at = 0;  // its place in the list as it stood
    posting_detail::ListPlace place;
    bool made = false;  // a game posted again made it again
  };
  struct Book {
    std::vector<Taken> taken;
    // The single-game lists marks were taken out of, as they stood.
    std::map<int, records::LeagueRecordsEntry> lists;
    posting_detail::GameMarkLog log;
  };
  bool OfTheGames(const posting_detail::ListPlace& place) const;

  std::map<std::string, std::vector<Clubs>> games_;  // by the marks' date text
  std::set<std::string> years_;
  // Each season holder (holder, club) by number.
  std::map<std::pair<std::string, std::string>, std::uint32_t> holders_;
  std::uint32_t HolderOf(const std::string& holder, const std::string& club);
  // By SeasonKey: how many season marks of it the clubs hold; and the
  // holders' streaks (their value 0 in the key).
  std::unordered_map<std::uint64_t, int> season_;
  std::unordered_set<std::uint64_t> streaks_;
  std::map<std::string, Book> books_;  // by book folder
};

// While one lives, every imported game's record-book figures are matched
// against `marks` before they enter a book.
class ScopedRepost {
 public:
  explicit ScopedRepost(RepostedMarks& marks);
  ~ScopedRepost();
  ScopedRepost(const ScopedRepost&) = delete;
  ScopedRepost& operator=(const ScopedRepost&) = delete;
};
// The marks of the re-posting going on; nullptr when none is.
RepostedMarks* ActiveRepost();

}  // namespace halvar::season
