// Building the program's park table from the teams file's home parks and park factors.
#include "data_builders/park_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "devtools/csv_reader.h"
#include "league/files/park_repairs.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::devtools {

namespace {
namespace p = records::park;
using records::ParkRecord;

// Teams file columns past the ones the season tools read.
constexpr int kTeamsBattingParkFactor = 44;
constexpr int kTeamsPitchingParkFactor = 45;
constexpr int kHomeYear = home_games::kYear, kHomeTeam = home_games::kTeam, kHomePark = home_games::kPark,
              kHomeGameCount = home_games::kGames;
// Parks file columns.
constexpr int kParkKey = 1, kParkName = 2, kParkCity = 4;

// The park of every club season without a known ground. OwnSlots starts at 2, so no real park is
// given this number.
constexpr int kNeutralPark = 1;
// The loader renames park 10 to this ground and treats its seasons before 1938 as unknown.
constexpr int kDetroitPark = 10;
// SameGround returns this name and BuildParkTable compares with it to assign the reserved slot, so
// both must use the one constant.
constexpr const char* kDetroitName = "Briggs/Tiger Stadium";
constexpr const char* kDefaultPhoto = "Camden.jpg";
constexpr int kNoSizeChange = 2;
// ParkTableName changes a trimmed name only when it is longer than this.
constexpr std::size_t kTableNameLength = 30;  // the width of the park name field

// Names the teams file gives one ground under, kept as one park. The Kansas City
// pair would otherwise lose its name to the loader's clean-up of an old duplicate.
std::string SameGround(std::string name) {
  // Names are compared exactly as spelled, letter case included; all others pass through
  // unchanged.
  if (name == "Briggs Stadium" || name == "Tiger Stadium") return kDetroitName;
  if (name == "Municipal Stadium I" || name == "Municipal Stadium II") return "Municipal Stadium";
  return name;
}

// A name's numeral of configuration ("Fenway Park II" -> 2); 0 when it has none.
std::pair<std::string, int> SplitNumeral(const std::string& name) {
  // The blank in front of each numeral keeps "Park II" from matching " I", so the order of the
  // list does not matter.
  static constexpr std::pair<std::string_view, int> kNumerals[] = {{" I", 1}, {" II", 2}, {" III", 3}, {" IV", 4}, {" V", 5}};
  for (auto [suffix, value] : kNumerals) {
    // The name must be longer than the suffix, so the base returned is never empty.
    if (name.size() > suffix.size() && name.ends_with(suffix)) return {name.substr(0, name.size() - suffix.size()), value};
  }
  return {name, 0};
}

// Lower-cases and drops blanks, so that "Lake Front Park" and "Lakefront park" compare equal.
std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : platform::LCase(text)) {
    if (c != ' ') out += c;
  }
  return out;
}

// True when `later`, a club's name for the ground it played on the season before
// as `earlier`, is that park spelled anew: the teams file's latest rows write some
// names with other letter case and spacing, or drop or lower the numeral (a park
// never goes back to an earlier configuration).
bool SameParkRespelled(const std::string& earlier, const std::string& later) {
  if (Squeezed(earlier) == Squeezed(later)) return true;
  auto [earlierBase, earlierNumeral] = SplitNumeral(earlier);
  auto [laterBase, laterNumeral] = SplitNumeral(later);
  // A missing numeral counts as 0, so "Fenway Park II" followed by "Fenway Park" is a respelling.
  // "Fenway Park I" followed by "Fenway Park II" is not, and stays a new configuration.
  return Squeezed(earlierBase) == Squeezed(laterBase) && laterNumeral < earlierNumeral;
}

// What the club seasons of one ground add up to. Clubs sharing a ground in a year add to the same
// sums, and BuildParkTable divides by the count.
struct ParkSeasons {
  std::string name;
  std::map<int, std::pair<double, double>> factorSums;  // year -> (batting, pitching) sums
  // Club seasons in each year's sums. A year is entered in both maps together, which the later
  // lookup with `at` relies on.
  std::map<int, int> factorCounts;
  std::map<std::string, long long> gamesByKey;  // home games by park key, for city and code
  // A `first` of 0 means that no season has been added yet.
  int first = 0, last = 0;
};

struct ParkInfo {
  std::string name, city;
};

// 100 leaves play unchanged. Every factor year is filled for both hands, so a year without data
// stays neutral.
void SetNeutralFactors(ParkRecord& park) {
  for (int year = p::kFirstFactorYear; year <= p::kLastFactorYear; ++year) {
    for (int hand = 1; hand <= 2; ++hand) {
      park.Set(p::HitsFactor(hand, year), 100);
      park.Set(p::DoublesFactor(hand, year), 100);
      park.Set(p::TriplesFactor(hand, year), 100);
      park.Set(p::HomeRunsFactor(hand, year), 100);
    }
    park.Set(p::InfieldErrorsFactor, year, 100);
  }
}

// One figure serves all four kinds of hit, because the teams file has no split by kind. Infield
// errors are left as they are. ApplyGameLogFactors can later replace the figure with one for each
// kind.
void SetSeasonFactor(ParkRecord& park, int year, int factor) {
  for (int hand = 1; hand <= 2; ++hand) {
    park.Set(p::HitsFactor(hand, year), factor);
    park.Set(p::DoublesFactor(hand, year), factor);
    park.Set(p::TriplesFactor(hand, year), factor);
    park.Set(p::HomeRunsFactor(hand, year), factor);
  }
}

// The one-time upgrades the loader makes, made here already, so that the shipped
// file loads as it stands.
void SetUpgradeMarkers(ParkRecord& park) {
  // Copies the name the record holds now. A caller that renames the park afterwards must set both
  // names, as BuildParkTable does.
  park.Set(p::OldName, park.Get(p::ParkName));
  park.Set(p::NameMarker, p::kNameMarkerDone);
  park.Set(p::PhotoMarker, p::kPhotoMarkerDone);
  park.Set(p::DayPhoto, kDefaultPhoto);
  park.Set(p::NightPhoto, kDefaultPhoto);
  park.Set(p::AlternatePhoto, kDefaultPhoto);
  park.Set(p::PhotoCopyMarker, p::kPhotoCopyMarkerDone);
  park.Set(p::ConfigPhotoMarker, p::kConfigPhotoMarkerDone);
  for (int config = 0; config <= 3; ++config) {
    for (int kind = p::kPhotoDay; kind <= p::kPhotoAlternate; ++kind) park.Set(p::ConfigPhotos(config, kind), kDefaultPhoto);
  }
  park.Set(p::PlayByPlayBoxSize, kNoSizeChange);
  park.Set(p::FieldPhotoSize, kNoSizeChange);
  park.Set(p::MainPhotoSize, kNoSizeChange);
}

// The factors are filled before the repair routines run, since the record is also passed to
// SetBlankPark where later calls pass the finished neutral park. The last year, capacity and
// markers follow, so that these values stand.
ParkRecord NeutralPark() {
  ParkRecord park;
  SetNeutralFactors(park);
  league::park_repairs::SetBlankPark(park, p::kFirstFactorYear, park);
  league::park_repairs::SetNeutralParkValues(park);
  park.Set(p::LastYear, p::kLastFactorYear);
  park.Set(p::Capacity, 50000);
  SetUpgradeMarkers(park);
  return park;
}

// Park numbers in the program's own slots, in order: 2 to 200, then 701 to 1000.
std::vector<int> OwnSlots() {
  // This gives 199 + 300 = 499 numbers. Park 1 is the neutral park, and 201 to 700 belong to the
  // user.
  std::vector<int> slots;
  for (int n = 2; n <= 200; ++n) slots.push_back(n);
  for (int n = 701; n <= 1000; ++n) slots.push_back(n);
  return slots;
}

}  // namespace

// Turns a club's season-long run factors into a factor for hits in its park. The average is taken
// as half home games and half neutral ones, so the park's own effect is twice the deviation. With
// 110 and 106 the season is 1.08, the park 1.16, its square root 1.077 and the result 108.
int HitFactorFromTeamFactors(double battingFactor, double pitchingFactor) {
  double season = (battingFactor + pitchingFactor) / 200;
  double inPark = 2 * season - 1;
  // A season of 0.5 or less would put zero or a negative number under the root; it becomes 0 and
  // then the lower bound of 51.
  double factor = inPark > 0 ? 100 * std::sqrt(inPark) : 0;
  return static_cast<int>(std::clamp(platform::RoundHalfEven(factor), 51.0, 250.0));
}

// Shortens in stages, going no further than needed for the abbreviations: tidy the strokes,
// abbreviate common words, then cut at a word end. A name that fits keeps even the blanks around
// its stroke.
std::string ParkTableName(std::string_view teamsParkName) {
  std::string name = platform::Trim(teamsParkName);
  if (name.size() <= kTableNameLength) return name;
  // Parks of one season, "A / B": no blanks around the stroke, and one ground's
  // configurations as "Lake Front Park I/II".
  std::vector<std::string> parts;
  // Without a stroke this yields the whole name as one part, so such names take the same path.
  for (std::size_t from = 0;;) {
    std::size_t stroke = name.find('/', from);
    parts.push_back(platform::Trim(name.substr(from, stroke == std::string::npos ? std::string::npos : stroke - from)));
    if (stroke == std::string::npos) break;
    from = stroke + 1;
  }
  name.clear();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto [base, numeral] = SplitNumeral(parts[i]);
    auto [lastBase, lastNumeral] = i ? SplitNumeral(parts[i - 1]) : std::pair<std::string, int>{};
    // Only a part with the same base as the one before it, both with numerals, shrinks to its
    // numeral. "Lake Front Park I / Lake Front Park II" has 38 characters and becomes "Lake Front
    // Park I/II"; the extra 1 skips the blank before the numeral.
    if (i && numeral && lastNumeral && base == lastBase) {
      name += "/" + parts[i].substr(base.size() + 1);
    } else {
      name += (i ? "/" : "") + parts[i];
    }
  }
  // The order decides which word gives way first: "Milwaukee County Stadium Grounds" (32) becomes
  // "Milwaukee Co. Stadium Grounds" (29) and keeps the rest. A short form must not contain its own
  // long word, or the loop below would find it again without end.
  static constexpr std::pair<std::string_view, std::string_view> kShortWords[] = {
      {"County", "Co."}, {"Stadium", "Stad."}, {"Grounds", "Gds."}, {"Park", "Pk."}};
  for (auto [word, shortWord] : kShortWords) {
    for (std::size_t at; name.size() > kTableNameLength && (at = name.find(word)) != std::string::npos;) {
      name.replace(at, word.size(), shortWord);
    }
  }
  if (name.size() > kTableNameLength) {
    // Whole words only: a cut numeral would name another configuration.
    std::size_t cut = name.find_last_of(" /", kTableNameLength);
    // The search includes the character just past the limit, so a word ending exactly at 30 is
    // kept whole. A name without any break is cut at 30.
    name.resize(cut != std::string::npos && cut > 0 ? cut : kTableNameLength);
  }
  return platform::RTrim(name);
}

// Names a ground for every club season, gathers the seasons by that name, numbers the grounds by
// age and fills their records. The club seasons are mapped to numbers last, once every ground has
// one.
std::optional<BuiltParkTable> BuildParkTable(std::string* error) {
  CsvReadOptions teamsOptions{kTeamsFields};
  CsvReadOptions homeOptions{kHomeGamesFields};
  CsvReadOptions parksOptions{kParksListFields};
  auto teamsTable = ReadPublicDatabaseTable(kTeamsFile, teamsOptions, error);
  if (!teamsTable) return std::nullopt;
  auto homeTable = ReadPublicDatabaseTable(kHomeGamesFile, homeOptions, error);
  if (!homeTable) return std::nullopt;
  auto parksTable = ReadPublicDatabaseTable(kParksListFile, parksOptions, error);
  if (!parksTable) return std::nullopt;

  std::map<std::string, ParkInfo> parkList;  // park key -> name and city
  for (std::int64_t r = 1; r <= parksTable->RowCount(); ++r) {
    parkList[std::string(parksTable->Field(r, kParkKey))] = {platform::Trim(parksTable->Field(r, kParkName)),
                                                             platform::Trim(parksTable->Field(r, kParkCity))};
  }
  std::map<std::pair<int, std::string>, std::map<std::string, long long>> homeGames;  // club season -> key -> games
  for (std::int64_t r = 1; r <= homeTable->RowCount(); ++r) {
    int year = static_cast<int>(LeadingNumber(homeTable->Field(r, kHomeYear)));
    // Adds up, since a club season can have several rows for the same ground.
    homeGames[{year, std::string(homeTable->Field(r, kHomeTeam))}][std::string(homeTable->Field(r, kHomePark))] +=
        std::llround(LeadingNumber(homeTable->Field(r, kHomeGameCount)));
  }
  // The ground with the most games. On a tie the key that sorts first wins, and no games at all
  // give an empty key. Starting from -1 lets a ground listed with 0 games be chosen.
  auto mainKey = [](const std::map<std::string, long long>& games) {
    std::string best;
    long long most = -1;
    for (const auto& [key, count] : games) {
      if (count > most) best = key, most = count;
    }
    return best;
  };

  // The park a club season called home: the teams file's name, else the park of
  // most of its home games; empty when neither is known.
  auto homeParkName = [&](std::int64_t row, decltype(homeGames)::const_iterator home) {
    std::string name = platform::Trim(teamsTable->Field(row, teams::kPark));
    if (name.empty() && home != homeGames.end()) {
      auto listed = parkList.find(mainKey(home->second));
      if (listed != parkList.end()) name = listed->second.name;
    }
    // A name taken from the parks list goes through SameGround too, so both sources lead to the
    // same park.
    return name.empty() ? name : SameGround(name);
  };

  // Each club season's park, in year order so that a respelled name can be
  // matched with the club's park of the season before.
  std::vector<std::int64_t> rows;
  for (std::int64_t r = 1; r <= teamsTable->RowCount(); ++r) rows.push_back(r);
  auto yearOf = [&](std::int64_t r) { return static_cast<int>(LeadingNumber(teamsTable->Field(r, teams::kYear))); };
  // The stable sort keeps the file's order within a year, so the result does not change between
  // runs.
  std::stable_sort(rows.begin(), rows.end(), [&](auto a, auto b) { return yearOf(a) < yearOf(b); });
  struct ClubSeason {
    int year;
    std::string key, park;
  };
  std::map<std::string, ClubSeason> previous;  // by team code
  // Indexed by row number, which starts at 1, hence the extra element. Rows that are skipped keep
  // an empty name.
  std::vector<std::string> parkOfRow(static_cast<std::size_t>(teamsTable->RowCount()) + 1);

  BuiltParkTable built;
  std::map<std::string, ParkSeasons> seasons;  // by park name
  int lastDataYear = 0;
  for (std::int64_t r : rows) {
    int year = yearOf(r);
    lastDataYear = std::max(lastDataYear, year);
    if (year < p::kFirstFactorYear) continue;  // before the seasons a park table holds
    std::string team(teamsTable->Field(r, teams::kTeam));
    auto home = homeGames.find({year, team});
    std::string name = homeParkName(r, home);
    if (name.empty()) {
      // Such a club season gets no entry in homePark, and HomeParkNumber then answers with the
      // neutral park.
      built.notes.push_back(std::to_string(year) + " " + team + ": no home park is known; it plays in the neutral park.");
      continue;
    }
    std::string key = home != homeGames.end() ? mainKey(home->second) : std::string();
    // The older spelling is kept only if the same club played the season directly before with the
    // same main ground. A gap of a year, a missing key or another key leaves the new name as a
    // park of its own.
    if (auto before = previous.find(team); before != previous.end() && before->second.year == year - 1 &&
                                           !key.empty() && before->second.key == key &&
                                           SameParkRespelled(before->second.park, name)) {
      name = before->second.park;
    }
    // Stored after the replacement above, so several respellings in a row all lead back to the
    // first name.
    previous[team] = {year, key, name};
    parkOfRow[static_cast<std::size_t>(r)] = name;

    ParkSeasons& park = seasons[name];
    park.name = name;
    park.first = park.first ? std::min(park.first, year) : year;
    park.last = std::max(park.last, year);
    if (home != homeGames.end()) {
      // Counts every ground the club used, not only its main one; the park's code and city later
      // come from the key with the most games.
      for (const auto& [homeKey, count] : home->second) park.gamesByKey[homeKey] += count;
    }
    double batting = LeadingNumber(teamsTable->Field(r, kTeamsBattingParkFactor));
    double pitching = LeadingNumber(teamsTable->Field(r, kTeamsPitchingParkFactor));
    // A missing factor borrows the other: 0 and 104 count as 104 and 104. If both are missing, the
    // year gets no sums and the factor stays undetermined.
    if (batting <= 0) batting = pitching;
    if (pitching <= 0) pitching = batting;
    if (batting > 0) {
      auto& sums = park.factorSums[year];
      sums.first += batting;
      sums.second += pitching;
      ++park.factorCounts[year];
    }
  }

  // Points into `seasons`, which must not change while `order` is in use.
  std::vector<const ParkSeasons*> order;
  for (const auto& [name, park] : seasons) order.push_back(&park);
  // Oldest ground first, ties by name. This order hands out the park numbers, so changing it would
  // renumber the parks.
  std::stable_sort(order.begin(), order.end(), [](const ParkSeasons* a, const ParkSeasons* b) {
    return a->first != b->first ? a->first < b->first : a->name < b->name;
  });

  const ParkRecord neutral = NeutralPark();
  for (int n = 1; n <= 1000; ++n) {
    if (n > 200 && n <= 700) continue;  // the user's parks
    built.parks[n] = neutral;
    if (n != kNeutralPark) {
      // Every slot but the neutral park is blanked, so numbers without a ground still hold a
      // complete record.
      league::park_repairs::SetBlankPark(built.parks[n], 2020, neutral);
      // Keeps a slot from claiming the neutral park's 50000 seats. ApplyParkFacts fills in the
      // real figure.
      built.parks[n].Set(p::Capacity, 0);
      SetUpgradeMarkers(built.parks[n]);
    }
  }

  std::vector<int> slots = OwnSlots();
  // Taken out before numbers are dealt, so no other ground can land on it. The others get 2 to 9,
  // 11 to 200, then 701 onwards.
  std::erase(slots, kDetroitPark);
  std::size_t nextSlot = 0;
  std::map<std::string, int> numberOfName;
  std::map<std::string, std::string> nameOfTableName;
  for (const ParkSeasons* park : order) {
    int number;
    if (park->name == kDetroitName) {
      number = kDetroitPark;
    } else if (nextSlot < slots.size()) {
      number = slots[nextSlot++];
    } else {
      if (error) *error = "The parks of the teams file do not fit the program's park slots.";
      return std::nullopt;
    }
    std::string tableName = ParkTableName(park->name);
    // Two long names can shorten to the same text. That is refused, because ApplyParkFacts finds a
    // park by its table name alone.
    if (auto [it, fresh] = nameOfTableName.emplace(tableName, park->name); !fresh) {
      if (error) *error = "The parks \"" + it->second + "\" and \"" + park->name + "\" have one table name.";
      return std::nullopt;
    }
    numberOfName[park->name] = number;

    ParkRecord& record = built.parks[number];
    record.Set(p::ParkName, tableName);
    record.Set(p::OldName, tableName);
    record.Set(p::FirstYear, park->first);
    record.Set(p::LastYear, park->last);
    std::string key = mainKey(park->gamesByKey);
    // ApplyGameLogFactors compares this code with a game's ground to tell real home games from
    // those played elsewhere.
    record.Set(p::ParkCode, key);
    auto listed = parkList.find(key);
    record.Set(p::City, listed != parkList.end() ? listed->second.city : std::string());
    // Carries the latest known factor through the loop, for the years after the data ends.
    int factor = 100;
    for (int year = park->first; year <= p::kLastFactorYear; ++year) {
      auto sums = park->factorSums.find(year);
      if (sums != park->factorSums.end()) {
        double count = park->factorCounts.at(year);
        // The average over the clubs that shared the ground: batting factors of 102 and 106 sum to
        // 208 and count as 104. A gap year inside the park's span is not filled from its
        // neighbours and keeps the neutral values.
        factor = HitFactorFromTeamFactors(sums->second.first / count, sums->second.second / count);
        SetSeasonFactor(record, year, factor);
      } else if (year > lastDataYear && park->last == lastDataYear) {
        SetSeasonFactor(record, year, factor);  // a park still in use keeps its last factor
      }
    }
    ++built.parkCount;
  }

  for (std::int64_t r : rows) {
    // Rows skipped earlier have an empty name, which no park bears, so they add no entry.
    auto number = numberOfName.find(parkOfRow[static_cast<std::size_t>(r)]);
    if (number != numberOfName.end()) {
      built.homePark[{yearOf(r), std::string(teamsTable->Field(r, teams::kTeam))}] = number->second;
    }
  }
  return built;
}

namespace {

// A list file's lines that are not comments, each with its line number.
std::optional<std::vector<std::pair<int, std::string>>> ListLines(const std::filesystem::path& file, std::string* error) {
  auto text = platform::ReadWholeFile(file);
  if (!text) {
    if (error) *error = "The list " + file.string() + " cannot be read.";
    return std::nullopt;
  }
  std::vector<std::pair<int, std::string>> lines;
  int number = 0;
  for (std::size_t from = 0; from < text->size();) {
    std::size_t end = text->find('\n', from);
    // The last line may end without a line break.
    if (end == std::string::npos) end = text->size();
    std::string line = platform::Trim(std::string_view(*text).substr(from, end - from));
    // Counted before blank and comment lines are dropped, so the numbers match what an editor
    // shows for the file.
    ++number;
    from = end + 1;
    if (!line.empty() && line.front() != '#') lines.emplace_back(number, line);
  }
  return lines;
}

// Empty fields are kept, so "a;;b" has three parts, and even an empty text yields one part.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    std::size_t at = text.find(by, from);
    parts.push_back(platform::Trim(text.substr(from, at == std::string::npos ? std::string::npos : at - from)));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// `count` whole numbers of `low` to `high` (0 always allowed: not known) in `text`, blank-separated.
std::optional<std::vector<int>> Numbers(const std::string& text, std::size_t count, int low, int high) {
  std::vector<int> values;
  for (const std::string& word : Split(text, ' ')) {
    // Several blanks in a row split into empty words, which do not count as values.
    if (word.empty()) continue;
    // Digits only, so signs and decimals are refused, and at most six of them, so stoi cannot
    // overflow.
    if (word.find_first_not_of("0123456789") != std::string::npos || word.size() > 6) return std::nullopt;
    const int v = std::stoi(word);
    if (v != 0 && (v < low || v > high)) return std::nullopt;
    values.push_back(v);
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

}  // namespace

// Fills in what the database lacks, from climates.txt and then parks.txt, whose lines refer to the
// climates by name. It needs a table already built. Records are written line by line, so after a
// false return the table may hold the facts of earlier lines.
bool ApplyParkFacts(BuiltParkTable& table, const std::filesystem::path& factsFolder, std::string* error) {
  auto fail = [&](const std::filesystem::path& file, int line, const std::string& why) {
    if (error) *error = file.filename().string() + " line " + std::to_string(line) + ": " + why;
    return false;
  };
  const auto climateFile = factsFolder / "climates.txt";
  const auto climateLines = ListLines(climateFile, error);
  if (!climateLines) return false;
  std::map<std::string, std::vector<int>> climates;
  for (const auto& [number, line] : *climateLines) {
    const auto f = Split(line, ';');
    auto temperatures = f.size() == 2 ? Numbers(f[1], 8, 1, 120) : std::nullopt;
    // Numbers lets 0 through as not known, but a climate must have all eight temperatures, so a
    // zero is refused here.
    if (!temperatures || std::count(temperatures->begin(), temperatures->end(), 0)) {
      return fail(climateFile, number, "not CLIMATE;eight temperatures");
    }
    climates[f[0]] = *temperatures;
  }

  std::map<std::string, int> numberOfName;
  for (int n : OwnSlots()) {
    const ParkRecord& park = table.parks[static_cast<std::size_t>(n)];
    // Slots whose city is "Anycity" are left out. The remaining parks are listed by table name, so
    // parks.txt must use the shortened form that ParkTableName gives.
    if (platform::Trim(park.Get(p::City)) != "Anycity") numberOfName[platform::Trim(park.Get(p::ParkName))] = n;
  }
  const auto parkFile = factsFolder / "parks.txt";
  const auto parkLines = ListLines(parkFile, error);
  if (!parkLines) return false;
  // Serves twice: it refuses a second line for the same park, and afterwards shows which parks had
  // none.
  std::map<int, int> lineOfPark;
  static constexpr std::pair<std::string_view, int> kRoofs[] = {{"open", 0}, {"dome", 1}, {"retractable", 2}};
  static constexpr std::pair<std::string_view, int> kSurfaces[] = {{"grass", 1}, {"turf", 2}};
  // Gives -1 for an unknown word, since 0 is a real value ("open").
  auto word = [](std::span<const std::pair<std::string_view, int>> words, const std::string& text) {
    for (auto [w, value] : words)
      if (w == text) return value;
    return -1;
  };
  for (const auto& [number, line] : *parkLines) {
    const auto f = Split(line, ';');
    // Eight fields are required, though only the first seven are read here.
    if (f.size() != 8) return fail(parkFile, number, "not the eight fields of a park");
    const auto park = numberOfName.find(f[0]);
    if (park == numberOfName.end()) return fail(parkFile, number, "no park of the table is named \"" + f[0] + "\"");
    if (!lineOfPark.emplace(park->second, number).second) return fail(parkFile, number, f[0] + " stands twice");
    const auto seats = Numbers(f[1], 1, 1000, 200000);
    const int roof = word(kRoofs, f[2]), surface = word(kSurfaces, f[3]);
    const auto distances = Numbers(f[4], 5, 150, 600);
    const auto heights = Numbers(f[5], 5, 1, 70);
    const auto climate = climates.find(f[6]);
    // All figures are checked before the record is touched, so a refused line changes nothing in
    // its own park.
    if (!seats || roof < 0 || surface < 0 || !distances || !heights) {
      return fail(parkFile, number, "a figure of " + f[0] + " is not one a park has");
    }
    if (climate == climates.end()) return fail(parkFile, number, "no climate is named \"" + f[6] + "\"");
    ParkRecord& record = table.parks[static_cast<std::size_t>(park->second)];
    record.Set(p::Capacity, (*seats)[0]);
    record.Set(p::Roof, roof);
    record.Set(p::Surface, surface);
    for (int i = 1; i <= 5; ++i) {
      record.Set(p::FenceDistance, i, (*distances)[static_cast<std::size_t>(i - 1)]);
      record.Set(p::FenceHeight, i, (*heights)[static_cast<std::size_t>(i - 1)]);
    }
    // The eight temperatures stand for months 3 to 10: month 3 takes the first, month 10 the last.
    for (int m = 3; m <= 10; ++m) record.Set(p::AverageTemperature, m, climate->second[static_cast<std::size_t>(m - 3)]);
  }
  for (const auto& [name, n] : numberOfName) {
    // A park without a line is no error; it keeps its values and is named in the notes.
    if (!lineOfPark.contains(n)) table.notes.push_back("Park " + std::to_string(n) + ", " + name + ": no line in " + parkFile.string() + ".");
  }
  return true;
}

namespace {

// Game log fields (from 0): the clubs, the park, and each side's batting line
// (at bats, hits, doubles, triples, home runs, then sacrifices, hit batsmen and walks).
constexpr std::size_t kLogVisitor = 3, kLogHome = 6, kLogPark = 16, kLogVisitorBatting = 21, kLogHomeBatting = 49;
constexpr std::size_t kLogFields = 161;

struct TypeCounts {
  double plateAppearances = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0;
  // `at` is the field of the side's at bats, and the rest are counted from there. Runs batted in,
  // at offset 5, are passed over. 34 at bats, 1 sacrifice hit, 1 hit batsman and 4 walks make 40
  // plate appearances.
  void Add(const std::vector<std::string>& f, std::size_t at) {
    auto n = [&](std::size_t k) { return LeadingNumber(f[at + k]); };
    // AB, H, 2B, 3B, HR, RBI, SH, SF, HBP, BB: at bats and the four that make a plate appearance.
    plateAppearances += n(0) + n(6) + n(7) + n(8) + n(9);
    hits += n(1);
    doubles += n(2);
    triples += n(3);
    homeRuns += n(4);
  }
};

// Compares rates per plate appearance, so unequal numbers of games do not matter: 60 home runs in
// 3000 trips against 50 in 3100 give 0.02 / 0.01613, or 124.
int TypeFactor(double atHome, double homeTrips, double onRoad, double roadTrips, int low) {
  // Without events on either side there is nothing to compare, and the factor stays neutral
  // instead of falling to a bound or dividing by zero.
  if (!(atHome > 0) || !(onRoad > 0) || !(homeTrips > 0) || !(roadTrips > 0)) return 100;
  const double factor = 100 * (atHome / homeTrips) / (onRoad / roadTrips);
  return static_cast<int>(std::clamp(platform::RoundHalfEven(factor), static_cast<double>(low), 250.0));
}

}  // namespace

// Replaces the factors drawn from the teams file with ones counted from games, for each park
// season the logs cover; others keep what they had. BuildParkTable must have run first, since its
// homePark and park codes are used here.
bool ApplyGameLogFactors(BuiltParkTable& table, const std::filesystem::path& gameLogFolder, std::string* error) {
  CsvReadOptions teamsOptions{kTeamsFields};
  auto teamsTable = ReadPublicDatabaseTable(kTeamsFile, teamsOptions, error);
  if (!teamsTable) return false;
  // The game logs' club codes are the teams file's own column of them.
  std::map<std::pair<int, std::string>, std::string> clubOfLogCode;
  for (std::int64_t r = 1; r <= teamsTable->RowCount(); ++r) {
    const int year = static_cast<int>(LeadingNumber(teamsTable->Field(r, teams::kYear)));
    clubOfLogCode[{year, std::string(teamsTable->Field(r, teams::kCodeThreeLetter))}] = std::string(teamsTable->Field(r, teams::kTeam));
  }
  std::error_code ec;
  std::vector<std::pair<int, std::filesystem::path>> logs;
  // With the error code passed, a folder that cannot be opened gives an empty loop, and the
  // failure is reported after it.
  for (const auto& entry : std::filesystem::directory_iterator(gameLogFolder, ec)) {
    const std::string name = entry.path().filename().string();
    // Accepts names like "GL1998.TXT": ten characters, the extension in any letter case, the "GL"
    // in capitals.
    if (name.size() != 10 || !name.starts_with("GL") || platform::UCase(name.substr(6)) != ".TXT") continue;
    const int year = static_cast<int>(LeadingNumber(name.substr(2, 4)));
    if (year >= p::kFirstFactorYear && year <= p::kLastFactorYear) logs.emplace_back(year, entry.path());
  }
  if (ec) {
    if (error) *error = "The game log folder " + gameLogFolder.string() + " cannot be read.";
    return false;
  }
  // A directory lists its files in no set order; sorting makes the earliest year the first to be
  // read and to report an error.
  std::sort(logs.begin(), logs.end());
  for (const auto& [year, path] : logs) {
    auto reader = CsvReader::Open(path, error);
    if (!reader) return false;
    std::map<int, std::pair<TypeCounts, TypeCounts>> byPark;  // park -> (home games, its clubs' road games)
    auto parkOf = [&](const std::string& logCode) {
      auto club = clubOfLogCode.find({year, logCode});
      // An unknown code gives park 1, as does a club without a known ground. The tests for numbers
      // above 1 below then leave its side of the game out.
      return club == clubOfLogCode.end() ? 1 : HomeParkNumber(table, year, club->second);
    };
    for (std::vector<std::string> f; reader->Next(f);) {
      // Factors are set only once a whole file is read, so a bad line leaves its own year
      // unchanged, while earlier years are already replaced.
      if (f.size() < kLogFields) {
        if (error) *error = path.filename().string() + " line " + std::to_string(reader->LineNumber()) + ": not a game log line";
        return false;
      }
      const int home = parkOf(f[kLogHome]), visitor = parkOf(f[kLogVisitor]);
      // Games at another ground (a neutral site) tell nothing of the club's park.
      if (home > 1 && platform::Trim(table.parks[static_cast<std::size_t>(home)].Get(p::ParkCode)) == f[kLogPark]) {
        // Both sides' batting is counted, at home and on the road, so the comparison is between
        // grounds and does not rest on one club's hitters alone.
        byPark[home].first.Add(f, kLogVisitorBatting);
        byPark[home].first.Add(f, kLogHomeBatting);
      }
      // The same game counts as a road game for the visitor's own park, so one line can feed two
      // parks.
      if (visitor > 1) {
        byPark[visitor].second.Add(f, kLogVisitorBatting);
        byPark[visitor].second.Add(f, kLogHomeBatting);
      }
    }
    for (const auto& [park, counts] : byPark) {
      const auto& [atHome, onRoad] = counts;
      // A park with only home or only road games in the log keeps its earlier factors.
      if (!(atHome.plateAppearances > 0) || !(onRoad.plateAppearances > 0)) continue;
      ParkRecord& record = table.parks[static_cast<std::size_t>(park)];
      const double h = atHome.plateAppearances, r = onRoad.plateAppearances;
      // Hits have the lower bound of 51 that HitFactorFromTeamFactors uses; the rarer kinds may go
      // down to 25.
      const int hits = TypeFactor(atHome.hits, h, onRoad.hits, r, 51);
      const int doubles = TypeFactor(atHome.doubles, h, onRoad.doubles, r, 25);
      const int triples = TypeFactor(atHome.triples, h, onRoad.triples, r, 25);
      const int homeRuns = TypeFactor(atHome.homeRuns, h, onRoad.homeRuns, r, 25);
      // The counts are not split by batting hand, so both hands get the same figures.
      for (int hand = 1; hand <= 2; ++hand) {
        record.Set(p::HitsFactor(hand, year), hits);
        record.Set(p::DoublesFactor(hand, year), doubles);
        record.Set(p::TriplesFactor(hand, year), triples);
        record.Set(p::HomeRunsFactor(hand, year), homeRuns);
      }
    }
  }
  return true;
}

int HomeParkNumber(const BuiltParkTable& table, int year, std::string_view teamCode) {
  auto it = table.homePark.find({year, std::string(teamCode)});
  // Never fails: a club season not in the table plays in the neutral park.
  return it == table.homePark.end() ? kNeutralPark : it->second;
}

std::string ParksFileImage(const BuiltParkTable& table) {
  constexpr std::size_t kLength = ParkRecord::kRecordLength;
  // Room for 500 records, zero-filled: the 200 low numbers and the 300 from 701 on.
  std::string image(500 * kLength, '\0');
  auto put = [&](int record, const ParkRecord& park) {
    // Records are numbered from 1 in the file, so record 1 starts at byte 0.
    std::memcpy(image.data() + static_cast<std::size_t>(record - 1) * kLength, park.bytes.data(), park.bytes.size());
  };
  for (int n = 1; n <= 200; ++n) put(n, table.parks[n]);
  // Closes the gap left by the user's parks: park 701 becomes record 201 and park 1000 record 500.
  for (int n = 701; n <= 1000; ++n) put(n - 500, table.parks[n]);
  return image;
}

}  // namespace halvar::devtools
