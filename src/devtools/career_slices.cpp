// The career slices: the run's inputs, the per-person loop, the filing and the tool.
#include "devtools/career_slices.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "devtools/career_slices_internal.h"
#include "devtools/history_folders.h"
#include "devtools/history_people.h"
#include "devtools/tool_window.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using namespace slices;

// The tables are built on the first call and shared by reference afterwards. Tables not filled
// here stay empty, so lookups in them find nothing and the names and figures they could correct
// pass through as read.
const SliceNameTables& ShippedSliceNameTables() {
  // The shortstop ranges are the only rows named by hand: two shortstops
  // whose fielding lines misjudge their range, one each way.
  static const SliceNameTables tables = [] {
    SliceNameTables t;
    t.fixedShortstopRanges = {{"Ozzie Smith", 10}, {"Derek Jeter", 6}};
    return t;
  }();
  return tables;
}

// Fourteen endings: "Pre-1900" and thirteen decades. The order matters beyond the names, because a
// position in this list is also the index into SliceBuild::debut and, three places further on,
// into SliceFileFolders.
std::vector<std::string> SliceDebutFolders() {
  std::vector<std::string> folders = {"Pre-1900"};
  for (int d = 1900; d <= 2020; d += 10) folders.push_back(std::to_string(d) + "s");
  return folders;
}

// The result is one of the SliceDebutFolders endings, and BuildCareerSlices relies on that when it
// turns it into an index. 1954 passes the test at d = 1950 and gives "1950s". A year no decade
// covers, such as 1899 or 2030, falls through to "Pre-1900". Extending the decades means changing
// the loop here and the one in SliceDebutFolders together.
std::string SliceDebutFolderOf(int debutYear) {
  for (int d = 1900; d <= 2020; d += 10)
    if (debutYear >= d && debutYear <= d + 9) return std::to_string(d) + "s";
  return "Pre-1900";
}

// CareerSlicesTool picks these folders by position: 0 is the master, 1 the 5000 file, 2 the 500
// file, and 3 + d the debut folder d. The year in the first three is one past RetirementYear, so a
// retirement year of 2020 would give "BBHistory2021-Master".
std::vector<std::string> SliceFileFolders() {
  const std::string y = std::to_string(RetirementYear + 1);
  const auto in = [](const std::string& rest) { return platform::JoinWindows(HistorySeasonsFolder, rest); };
  std::vector<std::string> folders = {in("BBHistory" + y + "-Master"), in("BBHistory" + y + "-5000PA-2000IP-500GP"),
                                      in("BBHistory" + y + "-500PA-200IP-50GP")};
  // The debut folders keep 2020 in their names whatever the retirement year.
  for (const auto& d : SliceDebutFolders()) folders.push_back(in("BBHistory2020-Debut-" + d));
  return folders;
}

// Lines are parted by a bare carriage return. The three counts overlap: whoever reaches the 5000
// limits also reaches the lower 500 limits, and the master count covers everyone filed.
std::string SliceSummary(const SliceBuild& b) {
  return " All:" + std::to_string(b.masterCount) + "-" + std::to_string(b.masterPitchers) + "\r5000PA:" +
         std::to_string(b.count5000) + "\r500PA:" + std::to_string(b.count500);
}

namespace {

// --- inputs --------------------------------------------------------------------

bool ReadTable(const char* file, int fields, bool shortLastRow, CsvTable* table, std::string* error) {
  CsvReadOptions options;
  options.fieldCount = fields;
  auto read = ReadPublicDatabaseTable(file, options, error);
  if (!read) return false;
  for (const auto line : read->IrregularLines()) {
    // The fielding files may end on a short row; any other row of the wrong width stops the run.
    if (shortLastRow && line == read->IrregularLines().back()) continue;
    *error = "Line " + std::to_string(line) + " of " + platform::JoinWindows(PublicDatabaseFolder, file) +
             " does not hold " + std::to_string(fields) + " fields.";
    return false;
  }
  *table = std::move(*read);
  return true;
}

// Brings a people row to the forms the rest of the run compares against. Batting "B" becomes "S",
// and a hand that is blank or unknown counts as "R", so afterwards bats is L, R or S and throws is
// L or R. MatchPerson compares these letters with those of the catalog. For the initials, "J. T."
// keeps characters 0-1 and 3-4 and becomes "J.T."; what follows the fifth character is kept.
Person PersonOf(const CsvTable& t, std::int64_t r) {
  Person p;
  p.key = std::string(t.Field(r, people::kKey));
  p.birth = std::string(t.Field(r, people::kBirthYear));
  p.first = std::string(t.Field(r, people::kFirstName));
  p.last = std::string(t.Field(r, people::kLastName));
  p.bats = std::string(t.Field(r, people::kBats));
  p.throws = std::string(t.Field(r, people::kThrows));
  p.debut = std::string(t.Field(r, people::kDebut));
  if (p.bats == "B") p.bats = "S";
  if (p.bats != "L" && p.bats != "R" && p.bats != "S") p.bats = "R";
  if (p.throws != "L" && p.throws != "R") p.throws = "R";
  // Two initials with a blank between them ("J. T.") lose the blank.
  if (p.first.size() >= 5 && p.first[1] == '.' && p.first[2] == ' ' && p.first[4] == '.')
    p.first = p.first.substr(0, 2) + p.first.substr(3, 2) + p.first.substr(5);
  return p;
}

bool ReadCatalog(Run& run, std::string* error) {
  const auto bytes = platform::ReadWholeFile(platform::HostPath(CareerCatalogFile()));
  if (!bytes) {
    *error = "The career catalog " + CareerCatalogFile() + " could not be read.";
    return false;
  }
  const auto count = static_cast<std::int64_t>(pr::RecordCount(bytes->size()));
  // Catalog entries are numbered from 1 like the records in the file, so the vector gets one slot
  // more and slot 0 stays blank. Loops over the catalog start at 1 for this reason.
  run.catalog.resize(static_cast<std::size_t>(count) + 1);
  for (std::int64_t n = 1; n <= count; ++n) {
    auto& e = run.catalog[static_cast<std::size_t>(n)];
    league::leaguefile::GetRecord(*bytes, pr::kRecordLength, n, e.span());
    e.Set(pr::LastName, platform::Trim(e.Get(pr::LastName)));
    e.Set(pr::FirstName, platform::Trim(e.Get(pr::FirstName)));
    // Both keys are made from the names as read, before either correction is stored. A corrected
    // first name therefore does not change the key of the last-name lookup, and an entry listed in
    // both tables gets both corrections.
    const std::string last = platform::Trim(e.Get(pr::LastName)), first = platform::Trim(e.Get(pr::FirstName));
    if (const auto it = run.tables->catalogFirstNames.find(last + "|" + first); it != run.tables->catalogFirstNames.end())
      e.Set(pr::FirstName, it->second);
    if (const auto it = run.tables->catalogLastNames.find(first + " " + last); it != run.tables->catalogLastNames.end())
      e.Set(pr::LastName, it->second);
  }
  return true;
}

// Names are compared without regard to case.
bool Same(std::string_view a, std::string_view b) { return platform::UCase(a) == platform::UCase(b); }

// The people row of a last-season catalog player, appended when none matches.
std::size_t MatchPerson(Run& run, records::PlayerRecord& c) {
  // A linear scan from row 1. Row 0 stands for no person, which lets 0 mean that nothing matched.
  const auto passes = [&](const auto& test) -> std::size_t {
    for (std::size_t r = 1; r < run.people.size(); ++r)
      if (test(run.people[r])) return r;
    return 0;
  };
  // Age and birth year may disagree by one, since a birthday can fall on either side of the date
  // the age is counted from. Age 30 in 2020 fits births in 1989, 1990 and 1991.
  const auto birthYearFits = [&](const Person& p) {
    return std::abs(c.Get(pr::Age) - (c.Get(pr::Year) - std::abs(LeadingNumber(p.birth)))) <= 1;
  };
  const auto first = [&] { return platform::Trim(c.Get(pr::FirstName)); };
  const auto last = [&] { return platform::Trim(c.Get(pr::LastName)); };
  const auto pass1 = [&](const Person& p) {
    return Same(first(), p.first) && Same(last(), p.last) && platform::Trim(p.bats) == c.Get(pr::Bats) &&
           platform::Trim(p.throws) == c.Get(pr::Throws);
  };
  if (const auto r = passes(pass1)) return r;
  const std::string l = last();
  if (l.ends_with("Jr.") || l.ends_with("Sr.") || l.ends_with("III")) {
    // Four characters go: the three of the suffix and the one before it, so "Griffey Jr." becomes
    // "Griffey". The shorter name stays in `c` for the looser tests below and for the row appended
    // at the end.
    c.Set(pr::LastName, l.size() >= 4 ? l.substr(0, l.size() - 4) : std::string());
    if (const auto r = passes(pass1)) return r;
  }
  // PersonOf reduces throws to L or R, so a catalog thrower marked "S" cannot agree with a people
  // row from the file on that hand. The batting hand is compared instead, with the birth year to
  // make up for the missing first name.
  if (c.Get(pr::Throws) == "S") {
    if (const auto r = passes([&](const Person& p) {
          return Same(last(), p.last) && platform::Trim(p.bats) == c.Get(pr::Bats) && birthYearFits(p);
        }))
      return r;
  }
  if (const auto r = passes([&](const Person& p) {
        return Same(last(), p.last) && platform::Trim(p.throws) == c.Get(pr::Throws) && birthYearFits(p);
      }))
    return r;
  // Nobody matched, so a new person is made from the catalog entry. The key joins the names, age
  // and hands, and the supplement rows carry the same key, which is how the person finds his
  // seasons later. The birth year is the season less the age: 2020 and 30 give 1990.
  Person p;
  p.key = c.Get(pr::LastName) + c.Get(pr::FirstName) + std::to_string(c.Get(pr::Age)) + c.Get(pr::Bats) +
          c.Get(pr::Throws);
  p.birth = std::to_string(c.Get(pr::Year) - c.Get(pr::Age));
  p.first = platform::Trim(c.Get(pr::FirstName));
  p.last = platform::Trim(c.Get(pr::LastName));
  p.bats = platform::Trim(c.Get(pr::Bats));
  p.throws = platform::Trim(c.Get(pr::Throws));
  run.people.push_back(p);
  return run.people.size() - 1;
}

// The people keys with a row of the last season in `t`.
std::unordered_set<std::string> KeysOfLastSeason(const CsvTable& t) {
  std::unordered_set<std::string> keys;
  for (std::int64_t r = 1; r <= t.RowCount(); ++r)
    if (static_cast<int>(LeadingNumber(t.Field(r, 2))) == RetirementYear) keys.emplace(t.Field(r, 1));
  return keys;
}

// The catalog's season of `RetirementYear` for the files that end before it.
// Where the public database holds that season of the person already (its
// files now run past it), the catalog's lines are not added a second time:
// summed twice, his fielding and pitching of the season were doubled.
void LastSeasonSupplement(Run& run) {
  // The keys are collected before any row is added, so they show what the files themselves hold.
  // Each table is judged separately: a person whose batting is already there can still receive
  // pitching or fielding rows from the catalog.
  const auto batted = KeysOfLastSeason(run.batting), pitched = KeysOfLastSeason(run.pitching),
             fielded = KeysOfLastSeason(run.fielding);
  for (std::size_t n = 1; n < run.catalog.size(); ++n) {
    // A copy, because MatchPerson may cut the suffix from the last name and the catalog entry has
    // to keep its own.
    records::PlayerRecord c = run.catalog[n];
    if (c.Get(pr::Year) != RetirementYear) continue;
    const std::string key = run.people[MatchPerson(run, c)].key;
    const std::string year = std::to_string(RetirementYear);
    const auto text = [](long long v) { return std::to_string(v); };
    const auto tot = c.RealBattingTotals();
    const auto x = c.BattingExtra(1);
    // The sum approximates plate appearances. At least one is needed, so a pitcher who did not bat
    // gets no empty batting row.
    if (!batted.count(key) && tot.Get(bl::AtBats) + tot.Get(bl::Walks) + tot.Get(bl::HitByPitch) +
                                      tot.Get(bl::SacrificeHits) + tot.Get(bl::SacrificeFlies) >=
                                  1) {
      // The column constants count from 1 and the vector from 0, hence the - 1 on each. Cells not
      // set here stay empty strings.
      std::vector<std::string> f(kBattingFields);
      f[0] = key;
      f[1] = year;
      f[batting::kGames - 1] = text(x.Get(bx::Games));
      f[batting::kRuns - 1] = text(x.Get(bx::Runs));
      f[batting::kStolenBases - 1] = text(x.Get(bx::StolenBases));
      f[batting::kCaughtStealing - 1] = text(x.Get(bx::CaughtStealing));
      f[batting::kGroundedIntoDoublePlays - 1] = text(x.Get(bx::GroundedIntoDoublePlays));
      f[batting::kAtBats - 1] = text(tot.Get(bl::AtBats));
      f[batting::kHits - 1] = text(tot.Get(bl::Hits));
      f[batting::kDoubles - 1] = text(tot.Get(bl::Doubles));
      f[batting::kTriples - 1] = text(tot.Get(bl::Triples));
      f[batting::kHomeRuns - 1] = text(tot.Get(bl::HomeRuns));
      f[batting::kRunsBattedIn - 1] = text(tot.Get(bl::RunsBattedIn));
      f[batting::kWalks - 1] = text(tot.Get(bl::Walks));
      f[batting::kStrikeouts - 1] = text(tot.Get(bl::Strikeouts));
      f[batting::kIntentionalWalks - 1] = text(tot.Get(bl::IntentionalWalks));
      f[batting::kHitByPitch - 1] = text(tot.Get(bl::HitByPitch));
      f[batting::kSacrificeHits - 1] = text(tot.Get(bl::SacrificeHits));
      f[batting::kSacrificeFlies - 1] = text(tot.Get(bl::SacrificeFlies));
      run.batting.AddRow(f, 0);
    }
    const auto p = c.Pitching(1);
    const auto pa = c.RealPitchingTotals();
    if (!pitched.count(key) && p.Get(pl::Games) >= 1) {
      std::vector<std::string> f(kPitchingFields);
      f[0] = key;
      f[1] = year;
      namespace q = pitching;
      const std::pair<int, long long> cells[] = {
          {q::kWins, p.Get(pl::Wins)},           {q::kLosses, p.Get(pl::Losses)},
          {q::kGames, p.Get(pl::Games)},         {q::kGamesStarted, p.Get(pl::GamesStarted)},
          {q::kCompleteGames, p.Get(pl::CompleteGames)}, {q::kShutouts, p.Get(pl::Shutouts)},
          {q::kSaves, p.Get(pl::Saves)},         {q::kOuts, p.Get(pl::OutsPitched)},
          {q::kEarnedRuns, p.Get(pl::EarnedRuns)}, {q::kWildPitches, p.Get(pl::WildPitches)},
          {q::kBalks, p.Get(pl::Balks)},         {q::kBattersFaced, p.Get(pl::BattersFaced)},
          {q::kGamesFinished, p.Get(pl::GamesFinished)}, {q::kRuns, p.Get(pl::RunsAllowed)},
          {q::kHits, pa.Get(bl::Hits)},          {q::kHomeRuns, pa.Get(bl::HomeRuns)},
          {q::kWalks, pa.Get(bl::Walks)},        {q::kStrikeouts, pa.Get(bl::Strikeouts)},
          {q::kIntentionalWalks, pa.Get(bl::IntentionalWalks)}, {q::kHitBatsmen, pa.Get(bl::HitByPitch)},
          {q::kSacrificeHits, pa.Get(bl::SacrificeHits)}};
      // The same shift from 1-based columns to 0-based cells as in the batting row.
      for (const auto& [column, value] : cells) f[static_cast<std::size_t>(column - 1)] = text(value);
      run.pitching.AddRow(f, 0);
    }
    static constexpr const char* kCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    // The position number runs from 1 to 9 and kCodes turns it into the code the fielding file
    // uses, so 6 becomes "SS". One row is added for each position with at least one game. The key
    // test sits in the loop condition, so a person already in the file skips the whole loop.
    for (int pos = 1; pos <= 9 && !fielded.count(key); ++pos) {
      const auto line = c.Fielding(pos, 1);
      if (line.Get(fl::Games) < 1) continue;
      std::vector<std::string> f(kFieldingFields);
      f[0] = key;
      f[1] = year;
      f[fielding::kPosition - 1] = kCodes[pos - 1];
      f[fielding::kGames - 1] = text(line.Get(fl::Games));
      f[fielding::kPutouts - 1] = text(line.Get(fl::Putouts));
      f[fielding::kAssists - 1] = text(line.Get(fl::Assists));
      f[fielding::kErrors - 1] = text(line.Get(fl::Errors));
      f[fielding::kDoublePlays - 1] = text(line.Get(fl::DoublePlays));
      // Position 2 is the catcher, the one position that gets passed balls here.
      if (pos == 2) f[fielding::kPassedBalls - 1] = text(c.Get(pr::PassedBalls[1]));
      run.fielding.AddRow(f, 0);
    }
  }
}

// Maps each key to its row numbers in file order. A person with several rows of a table, for
// different seasons or teams, finds them all without another scan.
void Index(const CsvTable& t, RowIndex* index) {
  for (std::int64_t r = 1; r <= t.RowCount(); ++r) (*index)[std::string(t.Field(r, 1))].push_back(r);
}

// The order of the steps matters. The supplement matches catalog players against the people and
// adds rows to three tables, so all of these must be loaded first, and the indexes must be built
// last or they would miss the added rows.
bool LoadRun(Run& run, std::string* error) {
  CsvTable people;
  if (!ReadTable(kPeopleFile, kPeopleFields, false, &people, error)) return false;
  for (std::int64_t r = 1; r <= people.RowCount(); ++r) run.people.push_back(PersonOf(people, r));
  if (!ReadCatalog(run, error)) return false;
  if (!ReadTable(kBattingFile, kBattingFields, false, &run.batting, error) ||
      !ReadTable(kPitchingFile, kPitchingFields, false, &run.pitching, error) ||
      !ReadTable(kFieldingFile, kFieldingFields, true, &run.fielding, error) ||
      !ReadTable(kFieldingOfSplitFile, kFieldingFields, true, &run.outfieldSplit, error) ||
      !ReadTable(kFieldingOfFile, kFieldingOfFields, true, &run.outfieldGames, error))
    return false;
  // This can also append people, so the number of people is final after this call.
  LastSeasonSupplement(run);
  for (std::size_t n = 1; n < run.catalog.size(); ++n) {
    const int y = run.catalog[n].Get(pr::Year);
    // The year serves as an array index below, so a year outside the bounds is skipped.
    if (y < 0 || y > kLastYear) continue;
    auto& first = run.firstOfYear[static_cast<std::size_t>(y)];
    // Catalog numbers start at 1, which leaves 0 free to mean that the year has no entry yet. The
    // last number is simply overwritten by each later entry of the year.
    if (!first) first = static_cast<std::int64_t>(n);
    run.lastOfYear[static_cast<std::size_t>(y)] = static_cast<std::int64_t>(n);
  }
  Index(run.batting, &run.battingOf);
  Index(run.pitching, &run.pitchingOf);
  Index(run.fielding, &run.fieldingOf);
  Index(run.outfieldSplit, &run.outfieldSplitOf);
  Index(run.outfieldGames, &run.outfieldGamesOf);
  return true;
}

// Takes the last four characters of the cell, so the year has to stand at its end: "5/1/1986"
// gives 1986. The five blanks in front keep the subtraction from going below zero when the cell is
// empty or short.
int DebutYearOf(const std::string& cell) {
  const std::string padded = "     " + cell;
  return static_cast<int>(LeadingNumber(std::string_view(padded).substr(padded.size() - 4)));
}

// Stamps the number into the caller's record before copying its bytes. The same record goes to
// several files in turn and is renumbered for each, so the copy must be taken at once.
void Append(std::string& file, records::PlayerRecord& p, long long number) {
  p.Set(pr::RecordNumber, static_cast<int>(number));
  file.append(p.bytes.begin(), p.bytes.end());
}

// The file's records in season-year order, each year's in filing order; a
// record whose year lies outside the run's years is not kept.
std::string InYearOrder(const std::string& file) {
  const std::size_t n = file.size() / pr::kRecordLength;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < n; ++i) {
    records::PlayerRecord p;
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(i * pr::kRecordLength), pr::kRecordLength, p.bytes.begin());
    const int y = p.Get(pr::Year);
    if (y >= kFirstYear && y <= kLastYear) order.push_back(i);
  }
  const auto yearOf = [&](std::size_t i) {
    records::PlayerRecord p;
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(i * pr::kRecordLength), pr::kRecordLength, p.bytes.begin());
    return p.Get(pr::Year);
  };
  // A stable sort is what keeps records of one year in filing order; a plain sort could shuffle
  // them.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return yearOf(a) < yearOf(b); });
  std::string sorted;
  sorted.reserve(file.size());
  for (const auto i : order) sorted.append(file, i * pr::kRecordLength, pr::kRecordLength);
  return sorted;
}

}  // namespace

bool BuildCareerSlices(const SliceNameTables& tables, SliceBuild* built, std::string* error) {
  Run run;
  run.tables = &tables;
  if (!LoadRun(run, error)) return false;
  *built = SliceBuild{};
  built->people = static_cast<long long>(run.people.size()) - 1;
  built->debut.assign(SliceDebutFolders().size(), std::string());
  const auto debutFolders = SliceDebutFolders();
  // The rating generators work on the league-wide table: it is put back after.
  auto& rules = league::League().rules;
  // The table is moved out, not copied, and a small one takes its place while the records are
  // rated. LoadRun has already succeeded by now, so its failure needs no restoring.
  auto table = std::move(rules.DatabasePlayers);
  const auto tableCount = rules.DatabasePlayerCount;
  rules.DatabasePlayers = std::vector<records::PlayerRecord>(2);
  // Has to run on both ways out, after the loop and on a SliceStop, or the league would be left
  // with the small working table. It moves the saved table back, so it can serve once per run.
  const auto putBack = [&] {
    rules.DatabasePlayers = std::move(table);
    rules.DatabasePlayerCount = tableCount;
  };
  try {
    // One Work serves all people and is reset for each, so nothing of one person reaches the next.
    auto w = std::make_unique<Work>();
    for (std::size_t r = 1; r < run.people.size(); ++r) {
      Person& person = run.people[r];
      // The correction is looked up under the uncorrected full name and made before the seasons
      // are built, so the later steps see the new last name.
      if (const auto it = tables.peopleLastNames.find(person.FullName()); it != tables.peopleLastNames.end())
        person.last = it->second;
      const int debutYear = DebutYearOf(person.debut);
      *w = Work{};
      w->person = &person;
      BuildSeasonRecords(run, *w);
      if (!SelectSliceSeasons(run, *w)) continue;
      AverageSliceSeasons(run, *w);
      // The result is kept aside and tested after the next loop, so that the unmatched seasons of
      // a person who is then dropped are still reported.
      const bool kept = ChooseSliceTeam(run, *w);
      for (auto& u : w->unmatched) built->unmatched.push_back(std::move(u));
      if (!kept) continue;
      AdjustAndSplitSlice(run, *w);
      RateSliceRecord(run, *w);
      auto& s = w->slice;
      ++built->masterCount;
      // A person counts as a pitcher when his slice has fewer at bats than outs pitched: 60 at
      // bats and 600 outs is a pitcher, 500 at bats and no outs is not.
      if (s.RealBattingTotals().Get(bl::AtBats) < s.Pitching(1).Get(pl::OutsPitched)) ++built->masterPitchers;
      Append(built->master, s, built->masterCount);
      // Any one of the three limits is enough. 6000 outs are 2000 innings, in line with the folder
      // name's 2000IP.
      if (w->careerAtBatsWalks >= 5000 || w->careerOuts >= 6000 || w->careerPitchingGames >= 500)
        Append(built->by5000, s, ++built->count5000);
      // The same test at a tenth of the limits; 600 outs are 200 innings.
      if (w->careerAtBatsWalks >= 500 || w->careerOuts >= 600 || w->careerPitchingGames >= 50)
        Append(built->by500, s, ++built->count500);
      // The search succeeds for any year, since SliceDebutFolderOf returns an ending from this
      // same list, so the index stays within built->debut.
      const auto d = static_cast<std::size_t>(
          std::find(debutFolders.begin(), debutFolders.end(), SliceDebutFolderOf(debutYear)) - debutFolders.begin());
      auto& debut = built->debut[d];
      // The number comes from the file's length before this record is added: an empty file gives
      // 1, one holding three records gives 4.
      Append(debut, s, static_cast<long long>(debut.size() / pr::kRecordLength) + 1);
    }
  } catch (const SliceStop& stop) {
    putBack();
    *error = std::string(stop.what()) + " Nothing was written.";
    return false;
  }
  putBack();
  // These three files are put in season order. The debut files are left in the order of the
  // people.
  built->master = InYearOrder(built->master);
  built->by5000 = InYearOrder(built->by5000);
  built->by500 = InYearOrder(built->by500);
  return true;
}

// Returns 0 when the user declines or the files are written, and 1 otherwise. The checks come
// first, then the build in memory, then the copies of the old files, and the writing last, so a
// failure in the earlier stages leaves the slice files untouched.
int CareerSlicesTool(const DevtoolSettings&, DevtoolOutput& out) {
  if (!out.Ask("Create Career Slices?")) return 0;
  // Every folder is there before anything is read; the 2020s debut folder,
  // which the first step does not make, is made here.
  const auto folders = SliceFileFolders();
  for (const auto& folder : folders) {
    const auto host = platform::HostPath(folder);
    if (folder.ends_with("2020s") && !platform::DirectoryExists(host)) platform::MakeDirectory(host);
    // This second look also catches a 2020s folder that could not be made just above.
    if (!platform::DirectoryExists(host)) {
      out.Message("The folder " + folder + " does not exist; run step 1 first. Nothing was written.");
      return 1;
    }
  }
  // These two files lie outside the slice folders list, so their folders, the part before the last
  // backslash, are checked separately.
  for (const auto& file : {CatalogMissingFile(), CareerSlicePlayerFile()}) {
    const std::string folder = file.substr(0, file.rfind('\\'));
    if (!platform::DirectoryExists(platform::HostPath(folder))) {
      out.Message("The folder " + folder + " does not exist. Nothing was written.");
      return 1;
    }
  }
  out.SetBusy(true);
  SliceBuild built;
  std::string error;
  const bool ok = BuildCareerSlices(ShippedSliceNameTables(), &built, &error);
  out.SetBusy(false);
  if (!ok) {
    out.Message(error);
    return 1;
  }
  // The files in one commit: each ends as it was or as this run left it.
  std::vector<std::pair<std::string, const std::string*>> files;
  files.emplace_back(folders[0] + "\\BBPlayer", &built.master);
  files.emplace_back(folders[1] + "\\BBPlayer", &built.by5000);
  files.emplace_back(folders[2] + "\\BBPlayer", &built.by500);
  // The debut folders start at index 3, after the master, 5000 and 500 folders.
  for (std::size_t d = 0; d < built.debut.size(); ++d) files.emplace_back(folders[3 + d] + "\\BBPlayer", &built.debut[d]);
  static const std::string kEmpty;
  // The last two files are written with no content, which clears whatever they held. The list
  // stores pointers, so `built` and kEmpty must stay alive and unchanged until the writes are
  // done.
  files.emplace_back(CatalogMissingFile(), &kEmpty);
  files.emplace_back(CareerSlicePlayerFile(), &kEmpty);
  std::vector<std::string> kept;
  // Removes the copies this run has made so far, for the exits where the originals stay in place.
  const auto undoKept = [&] {
    for (const auto& k : kept) platform::RemoveFile(k);
  };
  // Every old file is kept before the first write, in a loop of its own, so a copy that fails can
  // still end the run with nothing replaced.
  for (const auto& [name, bytes] : files) {
    std::string aside;
    if (!KeepReplacedBeside(platform::HostPath(name), &aside)) {
      undoKept();
      out.Message("The file " + name + " could not be kept beside itself. Nothing was written.");
      return 1;
    }
    if (!aside.empty()) kept.push_back(aside);
  }
  platform::BeginFileTransaction();
  for (const auto& [name, bytes] : files) {
    if (!platform::WriteFileAtomically(platform::HostPath(name), *bytes)) {
      platform::AbortFileTransaction();
      undoKept();
      out.Message("The file " + name + " could not be written. Nothing was written.");
      return 1;
    }
  }
  const auto journal = platform::HostPath(platform::JoinWindows(HistorySeasonsFolder, "History.jnl"));
  // There are three outcomes. NotWritten removes the copies, because the old files still stand.
  // Pending keeps them, because the journal will replace the files later. Otherwise the commit is
  // done and the copies stay beside the new files.
  const platform::CommitResult r = platform::CommitFileTransaction(journal);
  if (r.outcome == platform::CommitOutcome::NotWritten) {
    undoKept();
    out.Message("The career slices were not written: " + r.failedPath + " could not be written.");
    return 1;
  }
  if (r.outcome == platform::CommitOutcome::Pending) {
    out.Message("The career slices are in the journal " + journal.string() + " and are finished when " + r.failedPath +
                " can be written.");
    return 1;
  }
  // The names of people with an unmatched season are added to the window's notes after a finished
  // commit, so a failed run leaves the notes as they were.
  std::string caption;
  for (const auto& u : built.unmatched) caption += u + " -- ";
  ToolWindow().CaptionNotes += caption;
  out.Message(SliceSummary(built));
  return 0;
}

}  // namespace halvar::devtools
