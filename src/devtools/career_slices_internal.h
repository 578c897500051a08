// The career slices' run state, shared by the steps of one person's slice.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "devtools/career_slices.h"
#include "devtools/csv_reader.h"
#include "records/player_record.h"

namespace halvar::devtools::slices {

inline constexpr int kFirstYear = 1870, kLastYear = 2050;
inline constexpr int kYears = kLastYear - kFirstYear + 1;
inline constexpr std::size_t Y(int year) { return static_cast<std::size_t>(year - kFirstYear); }

// A value that does not fit its field: the run stops with this text.
struct SliceStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Person {
  std::string key, birth, first, last, bats, throws, debut;
  std::string FullName() const { return first + " " + last; }
};

// Rows of one statistics table by person key, in file order.
using RowIndex = std::unordered_map<std::string, std::vector<std::int64_t>>;

struct Run {
  const SliceNameTables* tables = nullptr;
  std::vector<Person> people{1};  // from 1
  CsvTable batting, pitching, fielding, outfieldSplit, outfieldGames;
  RowIndex battingOf, pitchingOf, fieldingOf, outfieldSplitOf, outfieldGamesOf;
  std::vector<records::PlayerRecord> catalog{1};  // entry n is catalog record n
  std::array<std::int64_t, kLastYear + 1> firstOfYear{}, lastOfYear{};
};

// One person's work tables, reset before each person.
struct Work {
  const Person* person = nullptr;
  std::vector<records::PlayerRecord> seasons = std::vector<records::PlayerRecord>(kYears);
  std::array<int, kYears> league{};
  std::array<double, kYears> value{}, share{};
  std::array<bool, kYears> taken{};
  std::array<double, kYears> ofGames{}, ofPutouts{}, ofAssists{}, ofErrors{}, ofDoublePlays{};
  double careerAtBatsWalks = 0, careerOuts = 0, careerPitchingGames = 0, careerSaves = 0, careerStarts = 0,
         careerComplete = 0;
  double shareTotal = 0.01;
  double meanYear = 0, meanLeague = 0;
  int speedFloor = 0;
  double caughtStealing = 0;  // the accumulated caught stealing, for slices after 1950
  records::PlayerRecord slice;
  std::vector<std::string> unmatched;
};

// The steps of one person, in the order the run calls them.
void BuildSeasonRecords(const Run& run, Work& w);
bool SelectSliceSeasons(const Run& run, Work& w);  // false: the person is skipped
void AverageSliceSeasons(const Run& run, Work& w);  // with the year, league and era translation inside
bool ChooseSliceTeam(const Run& run, Work& w);      // false: the person is dropped
void AdjustAndSplitSlice(const Run& run, Work& w);
void RateSliceRecord(const Run& run, Work& w);

// The league number of a public database league code.
int LeagueNumber(std::string_view code);
// The whole number of `value` stored in a field of `max` at most, or a stop naming the player and field.
long long Fitting(double rounded, long long lo, long long hi, const Work& w, const char* field, int year = 0);

}  // namespace halvar::devtools::slices
