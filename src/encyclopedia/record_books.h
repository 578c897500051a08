// The encyclopedia's record books: one leader list per category, filled in
// one pass over the player seasons (single-season player records), the team
// seasons (team records) or the careers (career leaders), then listed as
// books of a heading row and its entries per category.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "encyclopedia/search.h"

namespace halvar::encyclopedia {

// The category names, in the order every book shows them.
const std::vector<std::string>& BattingCategories();
const std::vector<std::string>& PitchingCategories();
const std::vector<std::string>& FieldingCategories();  // kind + "-" + position, position by position
bool LowestFirst(std::string_view category);

inline constexpr const char* kAscendingPlaceholder = "999999";

// The best entries of one category, best first; an entry is its value as
// text and who or what holds it.
class LeaderList {
 public:
  struct Entry {
    std::string value;
    std::vector<std::string> identity;
  };
  LeaderList(std::string name, int size);
  const std::string& Name() const { return name_; }
  // Takes the value when it is above 0 and at least as good as the last entry;
  // an equal value offered later takes the last place.
  void Offer(const std::string& valueText, const std::vector<std::string>& identity);
  // The same for a figure not yet written: a count when `mask` is empty, else
  // a rate written with it. A figure that cannot reach the list is never written.
  void Offer(double value, std::string_view mask, const std::vector<std::string>& identity);
  const std::vector<Entry>& Entries() const { return rows_; }
  bool HasEntries() const;

 private:
  std::string name_;
  bool ascending_;
  std::vector<Entry> rows_;
  double lastValue_ = 0;  // the last entry's value as its text reads
};

struct RecordBook {
  std::vector<ResultGrid> books;  // batting, pitching (and fielding for player seasons)
};

struct BookOptions {
  int leaders = 5;          // entries per category, 1 to 20
  int fieldingLeaders = 5;  // the same for fielding
};

// Single-season player records of a set (`panel.statSet`); `teamBytes` give
// the season length of years the era table does not hold.
RecordBook PlayerRecords(std::string_view playerBytes, std::string_view teamBytes, SearchPanel& panel, const BookOptions& o);
// Team-season records of the replay set.
RecordBook TeamRecords(std::string_view teamBytes, SearchPanel& panel, const BookOptions& o);
// Career leaders; `ab` and `ip` boxes replace the qualifying minimums.
RecordBook CareerLeaders(std::string_view careerBytes, SearchPanel& panel, const BookOptions& o);

// The games a club played in a season: the era table's, or for a year it
// does not hold, the most any club of that year played in `teamBytes`.
int SeasonGames(int year, int league, std::string_view teamBytes);

}  // namespace halvar::encyclopedia
