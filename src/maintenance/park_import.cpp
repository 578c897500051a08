/*
 * Copies chosen parts of another folder's park data into the program's own files. ImportParks
 * checks the request, takes the lock, replaces the layouts if asked, and then builds the new park
 * table in a copy, which becomes the shared table only once every source check has passed. Each
 * file is kept under a dated name before it is overwritten, and files are put back when a write
 * fails. The layouts and the parks are separate steps: a refusal over the parks does not undo
 * layouts already taken.
 */
#include "maintenance/park_import.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "league/files/run_access.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::maintenance {

namespace {

namespace p = records::park;
using records::ParkRecord;

constexpr int kImportedParks = 700;
constexpr int kOwnFileParks = 200;   // source "PARKS" records 1 to 200: parks 1 to 200
constexpr int kUserFileParks = 500;  // source "Parks-User" records 1 to 500: parks 201 to 700
constexpr std::size_t kShortestLayouts = records::ParkLayoutRecord::kSize;  // one whole layout
constexpr int kLowestStored = 25;
constexpr int kHighestStored = 250;

ParkOutcome Refuse(std::string text) { return {false, std::move(text)}; }

// Records 1 to `count` of a park file read whole, or a refusal naming it.
std::optional<std::string> ReadParkFile(const std::filesystem::path& path, int count, std::string& why) {
  const auto contents = platform::ReadWholeFile(path);
  // Records start kRecordLength apart, but the last one needs only its kSize bytes, so a file that
  // ends right after that data is long enough.
  const std::size_t needed = static_cast<std::size_t>(count - 1) * ParkRecord::kRecordLength + ParkRecord::kSize;
  if (!contents) {
    why = "The park file " + platform::ShownPathOf(path) + " is missing or cannot be read; no park was imported.";
    return std::nullopt;
  }
  if (contents->size() < needed) {
    why = "The park file " + platform::ShownPathOf(path) + " holds " + std::to_string(contents->size()) + " bytes, too few for the " +
          std::to_string(count) + " parks the import reads; no park was imported.";
    return std::nullopt;
  }
  return contents;
}

// Record `record` of a park file; what lies past the file's end reads as zeros.
ParkRecord RecordOf(const std::string& file, int record) {
  ParkRecord r{};
  const std::size_t at = static_cast<std::size_t>(record - 1) * ParkRecord::kRecordLength;
  // Testing the start first keeps the subtraction below from wrapping round. A record cut off by
  // the file's end keeps zeros in its remaining bytes.
  if (at >= file.size()) return r;
  const std::size_t n = std::min<std::size_t>(ParkRecord::kSize, file.size() - at);
  std::copy_n(reinterpret_cast<const std::uint8_t*>(file.data()) + at, n, r.bytes.begin());
  return r;
}

// The local date as year, month and day with leading zeros. Imports on the same day share one
// stamp, and so one name for each kept file.
std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text;
}

// The factor of season `year` outside 25 to 250, named, or "".
std::string BadFactor(const ParkRecord& r, int park, int year) {
  const auto check = [&](records::At<std::uint8_t> f, const char* what, const char* hand) -> std::string {
    const int v = r.Get(f);
    if (v >= kLowestStored && v <= kHighestStored) return {};
    return "The " + std::string(what) + " factor" + hand + " of source park " + std::to_string(park) + " (" +
           platform::RTrim(r.Get(p::ParkName)) + ") in " + std::to_string(year) + " is " + std::to_string(v) +
           ", outside 25 to 250; no park was imported.";
  };
  for (int hand = 1; hand <= 2; ++hand) {
    const char* h = hand == 1 ? " for left-handed batters" : " for right-handed batters";
    for (const auto& [f, what] : {std::pair{p::HitsFactor(hand, year), "hits"}, std::pair{p::DoublesFactor(hand, year), "doubles"},
                                  std::pair{p::TriplesFactor(hand, year), "triples"},
                                  std::pair{p::HomeRunsFactor(hand, year), "home runs"}})
      if (auto why = check(f, what, h); !why.empty()) return why;
  }
  return check(p::InfieldErrorsFactor[static_cast<std::size_t>(year)], "infield errors", "");
}

// Takes the source by value, because a record without the marker is first brought to the
// photo-per-era form, and that must not change the caller's record.
void CopyPhotos(ParkRecord& to, ParkRecord from) {
  to.Set(p::DayPhoto, from.Get(p::DayPhoto));
  to.Set(p::NightPhoto, from.Get(p::NightPhoto));
  to.Set(p::AlternatePhoto, from.Get(p::AlternatePhoto));
  if (from.Get(p::ConfigPhotoMarker) != p::kConfigPhotoMarkerDone) {
    // An older record's single photos serve every era.
    for (int era = 0; era <= 3; ++era) {
      from.Set(p::ConfigPhotos(era, p::kPhotoDay), from.Get(p::DayPhoto));
      from.Set(p::ConfigPhotos(era, p::kPhotoNight), from.Get(p::NightPhoto));
      from.Set(p::ConfigPhotos(era, p::kPhotoAlternate), from.Get(p::AlternatePhoto));
    }
    // A record without the marker has no era seasons to trust, so all three eras get 0 for both
    // ends.
    for (std::size_t e = 1; e <= 3; ++e) {
      from.Set(p::ConfigFromYear, e, 0);
      from.Set(p::ConfigToYear, e, 0);
    }
  }
  // The target now holds photos for each era. Without the marker, a later import from it would
  // overwrite them with the single photos.
  to.Set(p::ConfigPhotoMarker, p::kConfigPhotoMarkerDone);
  for (int era = 0; era <= 3; ++era)
    for (int kind = 0; kind <= 2; ++kind) to.Set(p::ConfigPhotos(era, kind), from.Get(p::ConfigPhotos(era, kind)));
  for (std::size_t e = 1; e <= 3; ++e) {
    to.Set(p::ConfigFromYear, e, from.Get(p::ConfigFromYear, e));
    to.Set(p::ConfigToYear, e, from.Get(p::ConfigToYear, e));
  }
}

// Months are indexed by their own number, 3 to 10, and fence points from 1 to 5, so both loops
// start above 0.
void CopyInformation(ParkRecord& to, const ParkRecord& from) {
  to.Set(p::ParkName, from.Get(p::ParkName));
  to.Set(p::City, from.Get(p::City));
  for (auto f : {p::FirstYear, p::LastYear}) to.Set(f, from.Get(f));
  for (auto f : {p::Roof, p::Surface, p::Wind, p::Precipitation, p::FoulTerritory}) to.Set(f, from.Get(f));
  for (std::size_t m = 3; m <= 10; ++m) to.Set(p::AverageTemperature, m, from.Get(p::AverageTemperature, m));
  for (std::size_t i = 1; i <= 5; ++i) {
    to.Set(p::FenceDistance, i, from.Get(p::FenceDistance, i));
    to.Set(p::FenceHeight, i, from.Get(p::FenceHeight, i));
  }
}

// Copies the nine factors of one season: four for each hand and one for infield errors. Other
// seasons of the target stay as they are.
void CopyFactors(ParkRecord& to, const ParkRecord& from, int year) {
  for (int hand = 1; hand <= 2; ++hand)
    for (auto f : {p::HitsFactor(hand, year), p::DoublesFactor(hand, year), p::TriplesFactor(hand, year),
                   p::HomeRunsFactor(hand, year)})
      to.Set(f, from.Get(f));
  const auto e = p::InfieldErrorsFactor[static_cast<std::size_t>(year)];
  to.Set(e, from.Get(e));
}

}  // namespace

// The order of the steps decides what a refusal leaves behind: up to the lock nothing is written,
// after step 3 the layouts may be replaced, and the park files are not touched before step 9
// unless only layouts were chosen.
ParkOutcome ImportParks(const std::filesystem::path& source, const ParkImportChoice& choice) {
  // 1. What to take, and from which seasons.
  if (!choice.layouts && !choice.photos && !choice.info && !choice.factors)
    return Refuse("No Import Categories Selected!");
  int start = 0, last = 0;
  if (choice.factors) {
    start = static_cast<int>(platform::Val(choice.startYear));
    last = static_cast<int>(platform::Val(choice.lastYear));
    if (start < p::kFirstFactorYear) return Refuse("Start Year Must Be 1876 Or Later!");
    if (last > p::kLastFactorYear) return Refuse("Last Year Must Be 2050 Or Earlier!");
    // Equal years pass and import that one season; "1990-1995" covers six, as both ends count.
    if (last < start) return Refuse("Start Year Must Be Earlier Than Last Year!");
  }
  // 2. The layouts file, whole.
  std::optional<std::string> layouts;
  // The source is read and measured before anything is written, so a missing or cut-off file
  // cannot replace the program's layouts.
  if (choice.layouts) {
    const auto f = source / league::kParkLayoutsFileName;
    layouts = platform::ReadWholeFile(f);
    if (!layouts || layouts->size() < kShortestLayouts)
      return Refuse("Parklayouts file not found in " + platform::ShownPathOf(f) + "!");
  }
  if (league::CurrentRunAccess() == league::RunAccess::Reader)
    return Refuse("This run only reads the program's files: nothing was imported.");
  if (!league::LockProgramFolderForRun() || !league::RunRefusal().empty())
    return Refuse("Nothing was imported: " + league::RunRefusal() + ".");
  if (!league::StartWriting()) return Refuse("Nothing was imported: the files could not be written.");

  // Each file replaced is first kept beside itself with the date.
  const std::string stamp = Today();
  // The two optionals tell two cases apart. An empty outer one means that the copy could not be
  // written, and the import must stop; an empty inner one means that there was no file yet, so
  // there is nothing to keep or restore.
  const auto keep = [&](const char* name) -> std::optional<std::optional<std::string>> {
    const league::ProgramFile file = league::ProgramFilePath(name);
    std::optional<std::string> old = platform::ReadWholeFile(file.host);
    if (old && !platform::WriteFileAtomically(file.host.string() + "-" + stamp, *old)) return std::nullopt;
    return old;
  };
  auto& state = league::League().parks;
  // 3. The layouts are taken before the park files are looked at: a refusal of those keeps them.
  if (layouts) {
    const league::ProgramFile file = league::ProgramFilePath(league::kParkLayoutsFileName);
    const auto old = keep(league::kParkLayoutsFileName);
    if (!old) return Refuse("The park file " + file.windowsPath + " could not be kept beside itself; nothing was imported.");
    if (!platform::WriteFileAtomically(file.host, *layouts)) {
      // Puts the former layouts back, if there were any.
      if (*old) platform::WriteFileAtomically(file.host, **old);
      return Refuse("The park layouts file could not be written; nothing was imported.");
    }
  }
  // 4. The parks and layouts as the program folder now holds them.
  league::LoadParks();
  state.ParkLayoutsKept = false;
  league::LoadParkLayouts();
  const bool parks = choice.photos || choice.info || choice.factors;
  if (!parks) {
    // The table is saved and read again even when no park field was chosen.
    if (!league::SaveParks()) return Refuse("The park files could not be written; the park layouts were taken.");
    league::LoadParks();
    return {true, "Import Complete!"};
  }

  // 5. The source parks; a missing file or record reads as an empty park.
  const auto ownFile = platform::ReadWholeFile(source / league::kParksFileName);
  const auto userFile = platform::ReadWholeFile(source / league::kUserParksFileName);
  // Slot 0 is unused, so that a park's number is its index. Record 1 of the user file becomes park
  // 201 and record 500 becomes park 700.
  std::vector<ParkRecord> from(kImportedParks + 1);
  for (int n = 1; n <= kOwnFileParks; ++n) from[static_cast<std::size_t>(n)] = RecordOf(ownFile.value_or(""), n);
  for (int n = 1; n <= kUserFileParks; ++n)
    from[static_cast<std::size_t>(kOwnFileParks + n)] = RecordOf(userFile.value_or(""), n);
  // Park 1 must be the neutral park. A missing first file is refused here, as its zeroed record
  // has no such name.
  if (!from[1].Get(p::ParkName).starts_with("Neutral")) return Refuse("Invalid Park File In This Folder!");
  // Parks past the end of a short file would be copied empty.
  std::string why;
  // Called for the refusal text alone; the records were already taken from the files above.
  if (!ReadParkFile(source / league::kParksFileName, kOwnFileParks, why) ||
      !ReadParkFile(source / league::kUserParksFileName, kUserFileParks, why))
    return Refuse(why);
  // All 700 parks are checked over the whole range before any is copied, so one bad factor refuses
  // the import instead of leaving it half done.
  if (choice.factors)
    for (int n = 1; n <= kImportedParks; ++n)
      for (int y = start; y <= last; ++y)
        if (auto bad = BadFactor(from[static_cast<std::size_t>(n)], n, y); !bad.empty()) return Refuse(bad);

  // 6 to 8. The chosen fields of parks 1 to 700.
  std::vector<ParkRecord> table = state.ParkTable;
  for (int n = 1; n <= kImportedParks; ++n) {
    ParkRecord& to = table[static_cast<std::size_t>(n)];
    const ParkRecord& src = from[static_cast<std::size_t>(n)];
    if (choice.photos) CopyPhotos(to, src);
    if (choice.info) CopyInformation(to, src);
    if (choice.factors)
      for (int y = start; y <= last; ++y) CopyFactors(to, src, y);
  }

  // 9. The park files written.
  std::vector<std::pair<std::filesystem::path, std::optional<std::string>>> kept;
  for (const char* name : {league::kParksFileName, league::kUserParksFileName}) {
    const league::ProgramFile file = league::ProgramFilePath(name);
    auto old = keep(name);
    if (!old) return Refuse("The park file " + file.windowsPath + " could not be kept beside itself; no park was imported.");
    kept.emplace_back(file.host, std::move(*old));
  }
  state.ParkTable = table;
  if (!league::SaveParks()) {
    // A file that did not exist before has no former contents and is passed over.
    for (const auto& [path, old] : kept)
      if (old) platform::WriteFileAtomically(path, *old);
    // Reads the restored files, so that the table in memory drops the imported values assigned
    // before the failed save.
    league::LoadParks();
    return Refuse("The park files could not be written; no park was imported.");
  }
  league::LoadParks();
  return {true, "Import Complete!"};
}

}  // namespace halvar::maintenance
