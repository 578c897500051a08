// Catalog corrections.
#include "devtools/catalog_corrections.h"

#include <cmath>
#include <unordered_map>

#include "devtools/csv_reader.h"
#include "devtools/history_folders.h"
#include "devtools/history_people.h"
#include "devtools/tool_window.h"
#include "league/files/league_file_io.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

namespace {

// One table for the whole process, handed out by reference so that callers fill it in place. The
// registrar below empties it at a state reset, so rows do not outlive one.
std::vector<CatalogNameCorrection> gCorrections;
const platform::StateResetRegistrar kStateReset{"catalog name corrections", [] { gCorrections.clear(); }};

constexpr std::size_t kPeopleFieldLength = 20;
// The lower age is inclusive and the upper one is not: a man born in 1900 fits the seasons 1915 to
// 1949.
constexpr int kYoungestAge = 15, kOldestAge = 50;
constexpr int kUnlistedYear = 2018, kLastUnlistedEarlyYear = 1890, kLastSmallSampleYear = 1950;
constexpr int kSmallSample = 25;
constexpr std::size_t kSuffixLength = 4;  // " Jr." with the blank before it

// The year bounds are inclusive. A first name is compared with the record's side trimmed but the
// row's side as it stands, and case counts, so a row must be written exactly as the catalog spells
// the name.
bool Fits(const CatalogNameCorrection& c, const records::PlayerRecord& p) {
  const int year = p.Get(pr::Year);
  switch (c.condition) {
    case CatalogNameCorrection::Condition::None: return true;
    case CatalogNameCorrection::Condition::FirstName: return platform::Trim(p.Get(pr::FirstName)) == c.firstName;
    case CatalogNameCorrection::Condition::YearIs: return year == c.year;
    case CatalogNameCorrection::Condition::YearFrom: return year >= c.year;
    case CatalogNameCorrection::Condition::YearTo: return year <= c.year;
  }
  return false;
}

// Str of a number: a blank for the sign of a number not below 0.
std::string Str(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// "###.#": no leading zeros, one decimal shown only when it is not zero.
std::string InningsText(int outs) {
  // Outs become innings in tenths, rounded, not in thirds: 200 outs make 667 tenths and "66.7", 1
  // out makes ".3", 3 outs make "1." and none makes ".".
  const long long tenths = std::llround(outs / 3.0 * 10);
  const long long whole = tenths / 10, tenth = tenths % 10;
  return (whole == 0 ? std::string() : std::to_string(whole)) + "." + (tenth == 0 ? "" : std::to_string(tenth));
}

}  // namespace

std::vector<CatalogNameCorrection>& CatalogNameCorrections() { return gCorrections; }

// Cuts the suffix first, then looks up the shortened name, so a correction's key must be written
// without "Jr." or "Sr.".
bool CorrectCatalogName(records::PlayerRecord& p) {
  const std::string before = platform::Trim(p.Get(pr::LastName));
  std::string last = before;
  if (last.size() >= 3) {
    const std::string tail = platform::UCase(last.substr(last.size() - 3));
    if (tail == "JR." || tail == "SR.") {
      // The test read three characters but four go, so that the blank leaves with the suffix:
      // "Smith Jr." becomes "Smith". A name that is nothing but the suffix becomes empty.
      last = last.size() >= kSuffixLength ? last.substr(0, last.size() - kSuffixLength) : std::string();
      p.Set(pr::LastName, last);
    }
  }
  // The first row with the name's key ends the search even when its condition does not fit, so a
  // second row with the same key is not reached.
  for (const auto& c : gCorrections) {
    if (c.key != platform::Trim(last)) continue;
    if (Fits(c, p)) {
      // In a swap the row's firstName becomes the last name and its key the first name. Such a row
      // needs firstName filled even without a condition, or the last name is blanked.
      if (c.swapNames) {
        p.Set(pr::LastName, c.firstName);
        p.Set(pr::FirstName, c.key);
      } else {
        p.Set(pr::LastName, c.lastName);
      }
    }
    break;
  }
  return platform::Trim(p.Get(pr::LastName)) != before;
}

std::string CorrectionsListLine(const records::PlayerRecord& p, long long number) {
  // Right-aligns the number in six columns by keeping the last six characters: 42 becomes four
  // blanks and "42". A seventh digit would be cut off at the left.
  const std::string n = std::string(9, ' ') + Str(number);
  const std::string tail = n.substr(n.size() - 6);
  return tail + " " + Str(p.Get(pr::Year)) + " " + platform::Trim(p.Get(pr::LastName)) + "," +
         platform::Trim(p.Get(pr::FirstName)) + "     " + "AB:" + Str(p.RealBattingTotals().Get(bl::AtBats)) + " " +
         " " + "IP:" + InningsText(p.Pitching(1).Get(pl::OutsPitched)) + "\r\n";
}

bool CorrectCatalog(const std::string& catalog, CatalogCorrectionRun* run, std::string* error) {
  CsvReadOptions options;
  options.fieldCount = kPeopleFields;
  options.maxFieldLength = kPeopleFieldLength;
  const auto people = ReadPublicDatabaseTable(kPeopleFile, options, error);
  if (!people) return false;
  // The birth years of each last name, in people-file order: the search's first fit is any fit.
  std::unordered_map<std::string, std::vector<int>> births;
  // Rows count from 1. People without a birth year are left out, so a name known only from such
  // rows fits no season.
  for (std::int64_t r = 1; r <= people->RowCount(); ++r) {
    const std::string_view born = people->Field(r, people::kBirthYear);
    if (platform::Trim(born).empty()) continue;
    births[platform::UCase(platform::Trim(people->Field(r, people::kLastName)))].push_back(
        static_cast<int>(LeadingNumber(born)));
  }
  // The catalog and the record count are overwritten, but the changed count and the listed lines
  // are added to, so the caller passes a fresh run.
  run->catalog = catalog;
  run->records = static_cast<long long>(pr::RecordCount(catalog.size()));
  for (long long k = 1; k <= run->records; ++k) {
    records::PlayerRecord p;
    league::leaguefile::GetRecord(run->catalog, pr::kRecordLength, k, p.span());
    if (CorrectCatalogName(p)) {
      league::leaguefile::PutRecord(run->catalog, pr::kRecordLength, k, p.span());
      ++run->changed;
    }
    const int year = p.Get(pr::Year);
    bool fits = false;
    // The lookup uses the name as just corrected, so a successful repair also keeps the record off
    // the list.
    const auto it = births.find(platform::UCase(platform::Trim(p.Get(pr::LastName))));
    if (it != births.end())
      for (int born : it->second)
        if (born + kYoungestAge <= year && year < born + kOldestAge) fits = true;
    if (fits || year == kUnlistedYear || year <= kLastUnlistedEarlyYear) continue;
    // Outs pitched and at-bats are added as one measure of playing time. A 1925 record with 10
    // at-bats and 14 outs totals 24 and is not listed; with 15 outs it is, if no birth year fits.
    const int sample = p.Pitching(1).Get(pl::OutsPitched) + p.RealBattingTotals().Get(bl::AtBats);
    if (year <= kLastSmallSampleYear && sample < kSmallSample) continue;
    run->listed += CorrectionsListLine(p, k);
  }
  return true;
}

int CatalogCorrectionsTool(const DevtoolSettings&, DevtoolOutput& out) {
  if (!out.Ask("CORRECT CATALOG?")) return 0;
  out.SetBusy(true);
  const auto catalogFile = platform::HostPath(CareerCatalogFile());
  const auto listFile = platform::HostPath(CatalogCorrectionsFile());
  std::string error;
  CatalogCorrectionRun run;
  // Opening a missing catalog makes it, empty; the step then changes nothing.
  const bool catalogThere = platform::FileExists(catalogFile);
  const std::string catalog = platform::ReadWholeFile(catalogFile).value_or("");
  const bool ok = CorrectCatalog(catalog, &run, &error);
  out.SetBusy(false);
  if (!ok) {
    out.Message(error + " The catalog was left as it was.");
    return 1;
  }
  // Set before anything is written, so the window shows the count even when the write below fails.
  ToolWindow().CatalogRecordCount = run.records;
  // The catalog first, then the list, each written whole: a stop between
  // leaves a corrected catalog, and a run again lists its records again. The
  // records are changed in place, so no copy of the former catalog is left.
  const std::string list = platform::ReadWholeFile(listFile).value_or("") + run.listed;
  const bool written =
      (run.changed == 0 ? catalogThere || platform::WriteFileAtomically(catalogFile, "")
                        : platform::WriteFileAtomically(catalogFile, run.catalog)) &&
      // The list is opened only to add a line: a run that lists nothing leaves no list.
      (run.listed.empty() || platform::WriteFileAtomically(listFile, list));
  if (!written) {
    out.Message("The catalog or its corrections list could not be written in " +
                CareerCatalogFile().substr(0, CareerCatalogFile().rfind('\\')) + ".");
    return 1;
  }
  out.Message("done????");
  return 0;
}

}  // namespace halvar::devtools
