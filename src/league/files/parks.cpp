// Loading, repairing, saving and sorting the park table.
#include "league/files/parks.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "league/files/field_checks.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/park_repairs.h"
#include "league/files/league_file_io.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace p = records::park;
namespace fix = park_repairs;
using records::ParkRecord;

std::string ParkNameInSeason(int park, int season, const std::string& tableName) {
  const std::string name = platform::Trim(tableName);
  if (park == 10) return season <= 1961 ? "Briggs Stadium" : "Tiger Stadium";
  if (name == "Jack Murphy Stadium" && season <= 1980) return "San Diego Stadium";
  return name;
}

namespace {

constexpr int kLastOwnPark = 200;      // parks 1 to 200 and 701 to 1000 are the program's own
constexpr int kLastUserPark = 700;     // parks 201 to 700 are the user's
constexpr int kNeutralPark = 1;
constexpr int kPhotoModelPark = 3;     // lends its day picture to parks without one
// The Miami ground of the program's own table (Pro Player Stadium), whose
// climate and fences its other names (Joe Robbie, Dolphin Stadium) take.
constexpr int kClimateModelPark = 180;
constexpr int kBlankParkYear = 2020;
// A user park file shorter than this has never been filled.
constexpr std::uint64_t kFilledUserFileLength = 1500;

bool IsUserPark(int park) { return park > kLastOwnPark && park <= kLastUserPark; }

bool IsUnusedSlot(const ParkRecord& park) {
  return platform::UCase(platform::Trim(park.Get(p::City))) == "ANYCITY" ||
         (park.Get(p::FirstYear) == 1876 && park.Get(p::LastYear) == 1876);
}

// Steps applied to each park as it is read from "PARKS".
void RepairStoredPark(ParkRecord& park, int number, std::int32_t& keyPark) {
  // The name as read, before the upgrade below.
  if (fix::StartsWith(fix::StoredName(park), "Camden")) keyPark = number;
  if (number == kNeutralPark) park.Set(p::LastYear, p::kLastFactorYear);
  fix::UpgradeParkName(park);
  if (number > kNeutralPark && platform::RTrim(fix::StoredName(park)) == "Neutral Park") park.Set(p::ParkName, "No Name");
  if (number > 800 && fix::TrimmedName(park).empty()) park.Set(p::ParkName, "No Name");
  for (int year = p::kFirstFactorYear; year <= p::kLastFactorYear; ++year) {
    if (park.Get(p::InfieldErrorsFactor, year) < 25) park.Set(p::InfieldErrorsFactor, year, 100);
  }
  fix::CorrectStoredPark(park);
}

// Zero temperatures take the next month's, then park 1's.
void FillTemperatures(ParkRecord& park, const ParkRecord& neutral) {
  for (int m = 3; m <= 9; ++m) {
    if (park.Get(p::AverageTemperature, m) == 0) park.Set(p::AverageTemperature, m, park.Get(p::AverageTemperature, m + 1));
  }
  for (int m = 3; m <= 10; ++m) {
    if (park.Get(p::AverageTemperature, m) == 0) park.Set(p::AverageTemperature, m, neutral.Get(p::AverageTemperature, m));
  }
}

// An unknown fence point takes a neighbour's value, left to right.
template <class Field>
void FillFenceChain(ParkRecord& park, Field field) {
  static constexpr std::pair<int, int> kChain[] = {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 4}, {4, 3}, {4, 5}, {5, 4}};
  for (auto [to, from] : kChain) {
    if (park.Get(field, to) == 0) park.Set(field, to, park.Get(field, from));
  }
}

void NeutraliseUnfilledSeasons(ParkRecord& park) {
  for (int year = p::kFirstFactorYear; year <= p::kLastFactorYear; ++year) {
    if (park.Get(p::HitsFactor(1, year)) < 51 && park.Get(p::HitsFactor(2, year)) < 51) {
      fix::SetSeasonNeutral(park, year, false);
    }
  }
}

// Steps applied to every park once both files are in.
void RepairAnyPark(std::vector<ParkRecord>& table, int number) {
  ParkRecord& park = table[number];
  const ParkRecord& neutral = table[kNeutralPark];
  if (park.Get(p::FirstYear) < 1876) park.Set(p::FirstYear, 1876);
  if (park.Get(p::LastYear) < 1876) park.Set(p::LastYear, 1876);
  if (park.Get(p::PhotoMarker) != p::kPhotoMarkerDone) {
    park.Set(p::PhotoMarker, p::kPhotoMarkerDone);
    park.Set(p::DayPhoto, "Camden.jpg");
    park.Set(p::NightPhoto, "Camden.jpg");
    park.Set(p::AlternatePhoto, "Camden.jpg");
  }
  if (park.Get(p::PhotoCopyMarker) != p::kPhotoCopyMarkerDone) {
    park.Set(p::PhotoCopyMarker, p::kPhotoCopyMarkerDone);
    park.Set(p::NightPhoto, park.Get(p::DayPhoto));
    park.Set(p::AlternatePhoto, park.Get(p::DayPhoto));
  }
  fix::CorrectAnyPark(park, neutral, table[kClimateModelPark]);
  FillTemperatures(park, neutral);
  FillFenceChain(park, p::FenceDistance);
  FillFenceChain(park, p::FenceHeight);
  NeutraliseUnfilledSeasons(park);
  if (platform::Trim(park.Get(p::DayPhoto)).size() < 6) park.Set(p::DayPhoto, table[kPhotoModelPark].Get(p::DayPhoto));
  if (IsUnusedSlot(park) && !fix::StartsWith(platform::UCase(fix::StoredName(park)), "NEUTRAL")) {
    fix::SetBlankPark(park, kBlankParkYear, neutral);
  }
}

// Returns true when the configuration pictures were set up for the first time.
bool RepairConfigurations(ParkRecord& park) {
  for (int k = 1; k <= 3; ++k) {
    if (park.Get(p::ConfigToYear, k) < park.Get(p::ConfigFromYear, k)) {
      park.Set(p::ConfigToYear, k, park.Get(p::ConfigFromYear, k));
    }
  }
  if (park.Get(p::ConfigPhotoMarker) == p::kConfigPhotoMarkerDone) return false;
  park.Set(p::ConfigPhotoMarker, p::kConfigPhotoMarkerDone);
  for (int config = 0; config <= 3; ++config) {
    park.Set(p::ConfigPhotos(config, p::kPhotoDay), park.Get(p::DayPhoto));
    park.Set(p::ConfigPhotos(config, p::kPhotoNight), park.Get(p::NightPhoto));
    park.Set(p::ConfigPhotos(config, p::kPhotoAlternate), park.Get(p::AlternatePhoto));
  }
  for (int k = 1; k <= 3; ++k) {
    park.Set(p::ConfigFromYear, k, 0);
    park.Set(p::ConfigToYear, k, 0);
  }
  return true;
}

void ReportUnreadable(const ProgramFile& file) {
  League().parks.UnreadParkFile = file.windowsPath;
  leaguefile::ReportDamaged(file.windowsPath, "The park file " + file.windowsPath +
                                                  " could not be read. The parks were not loaded and no park file"
                                                  " was changed.");
}

void ReportUnwritable(const ProgramFile& file) {
  ReportFileProblem("The park file " + file.windowsPath + " could not be written.");
}

leaguefile::FilePath AsFilePath(const ProgramFile& file) { return {file.windowsPath, file.host}; }

// A file of parks is written whole: 500 records, the last holding its data.
// A park file cut, or holding what no park is: zero bytes alone (the user's
// file may be all unused slots), bytes past its last park, or names that are
// not text. Upgraded from there, its parks would be garbage kept.
std::optional<std::string> ParkFileDamage(const std::string& contents, bool userParks) {
  if (auto cut = leaguefile::RecordLengthDamage(contents.size(), ParkRecord::kRecordLength, ParkRecord::kSize, 500))
    return cut;
  const fieldcheck::FileRule rule{p::kLayout, ParkRecord::kRecordLength, ParkRecord::kSize, 500, false, !userParks};
  return fieldcheck::FileDamage(rule, contents);
}

// The table's parks of one file laid over `base`; the unused bytes of each record stay.
std::string ParkFileImage(bool userParks, std::string base) {
  const auto& table = League().parks.ParkTable;
  for (int park = 1; park <= kParkCount; ++park) {
    if (IsUserPark(park) != userParks) continue;
    leaguefile::PutRecord(base, ParkRecord::kRecordLength, ParkFilePlace(park).record, table[park].span());
  }
  return base;
}

}  // namespace

ParkPlace ParkFilePlace(int park) {
  if (IsUserPark(park)) return {kUserParksFileName, park - kLastOwnPark};
  if (park > kLastUserPark) return {kParksFileName, park - 500};
  return {kParksFileName, park};
}

void LoadParks() {
  auto& state = League().parks;
  const ProgramFile parksFile = ProgramFilePath(kParksFileName);
  const ProgramFile userFile = ProgramFilePath(kUserParksFileName);
  const bool ownExisted = platform::FileExists(parksFile.host);
  const bool userExisted = platform::FileExists(userFile.host);
  auto own = ReadTableFile(parksFile.host);
  if (!own) return ReportUnreadable(parksFile);
  auto user = ReadTableFile(userFile.host);
  if (!user) return ReportUnreadable(userFile);
  state.UnreadParkFile.clear();

  // A damaged file is loaded as far as it goes, and neither file is written:
  // the user's parks take park 1's tables, which a damaged "PARKS" would spoil.
  const bool userFileNew = user->size() < kFilledUserFileLength;
  const auto ownDamage = ownExisted ? ParkFileDamage(*own, false) : std::nullopt;
  const auto userDamage = userFileNew ? std::nullopt : ParkFileDamage(*user, true);
  for (const auto& [file, damage] : {std::pair{&parksFile, &ownDamage}, std::pair{&userFile, &userDamage}}) {
    if (!*damage) continue;
    if (state.UnreadParkFile.empty()) state.UnreadParkFile = file->windowsPath;
    leaguefile::ReportDamaged(file->windowsPath, "The park file " + file->windowsPath + " is damaged: " + **damage +
                                                     ". It has been left as it is, and no park file was changed.");
  }

  state.KeyParkIndex = 1;
  auto& table = state.ParkTable;
  table.assign(kParkCount + 1, ParkRecord{});

  // 1. The program's own parks.
  for (int park = 1; park <= kParkCount; ++park) {
    if (IsUserPark(park)) continue;
    leaguefile::GetRecord(*own, ParkRecord::kRecordLength, ParkFilePlace(park).record, table[park].span());
    RepairStoredPark(table[park], park, state.KeyParkIndex);
  }

  // 2. The user's parks; unused slots (all of them in a file never filled) are
  // reset to blank parks and written back.
  std::string userImage = *user;
  for (int park = kLastOwnPark + 1; park <= kLastUserPark; ++park) {
    const std::int64_t record = ParkFilePlace(park).record;
    leaguefile::GetRecord(*user, ParkRecord::kRecordLength, record, table[park].span());
    fix::UpgradeParkName(table[park]);
    if (!IsUnusedSlot(table[park]) && !userFileNew) continue;
    fix::SetBlankPark(table[park], kBlankParkYear, table[kNeutralPark]);
    leaguefile::PutRecord(userImage, ParkRecord::kRecordLength, record, table[park].span());
  }

  // 3. Park 1 is the neutral park.
  ParkRecord& neutral = table[kNeutralPark];
  fix::SetNeutralParkValues(neutral);
  neutral.Set(p::Roof, 0);
  neutral.Set(p::Capacity, 50000);

  // 4. The list is sorted by the names as they stand before the repairs below.
  BuildParkNameList();

  // 5. Repairs of every park.
  for (int park = 1; park <= kParkCount; ++park) RepairAnyPark(table, park);

  // Park 10's early seasons are played neutral under its later name.
  ParkRecord& park10 = table[10];
  for (int year = 1901; year <= 1937; ++year) fix::SetSeasonNeutral(park10, year, true);
  park10.Set(p::ParkName, "Briggs/Tiger Stadium");

  // 6. Configurations; the first set-up of their pictures saves every park.
  bool upgraded = false;
  for (int park = 1; park <= kParkCount; ++park) upgraded = RepairConfigurations(table[park]) || upgraded;
  if (ownDamage || userDamage) return;

  std::string ownImage = *own;
  if (upgraded) {
    fix::SetNeutralParkValues(table[kNeutralPark]);
    for (int park = 1; park <= kParkCount; ++park) fix::UpgradeParkName(table[park]);
    ownImage = ParkFileImage(false, ownImage);
    userImage = ParkFileImage(true, userImage);
  }
  using leaguefile::LoadChange;
  leaguefile::WriteLoadedFile(AsFilePath(parksFile), "park file", *own, ownImage,
                              ownExisted ? LoadChange::Repair : LoadChange::Routine,
                              "parks upgraded: " + leaguefile::ChangedRecords(*own, ownImage, ParkRecord::kRecordLength));
  // Unused slots made blank again are the file's own upkeep; a file too short
  // to hold its parks, or one upgraded, is kept beside as it was.
  const bool userRepaired = userExisted && (upgraded || (userFileNew && !user->empty()));
  leaguefile::WriteLoadedFile(AsFilePath(userFile), "park file", *user, userImage,
                              userRepaired ? LoadChange::Repair : LoadChange::Routine,
                              (userFileNew ? std::string("a file too short to hold its parks filled with blank parks")
                                           : "unused parks reset or parks upgraded: " +
                                                 leaguefile::ChangedRecords(*user, userImage, ParkRecord::kRecordLength)));
}

bool SaveParks() {
  auto& state = League().parks;
  if (!state.UnreadParkFile.empty()) {
    // The table in memory is not what the files hold: writing it would lose them.
    ReportFileProblem("The parks were not saved: the park file " + state.UnreadParkFile +
                      " was damaged or could not be read when the parks were loaded.");
    return false;
  }
  auto& table = state.ParkTable;
  fix::SetNeutralParkValues(table[kNeutralPark]);
  for (int park = 1; park <= kParkCount; ++park) fix::UpgradeParkName(table[park]);

  // One spelling of the user file for reading and writing; names are matched without regard to case.
  struct Target {
    const char* word;
    bool userParks;
  };
  for (const Target target : {Target{kParksFileName, false}, Target{kUserParksFileName, true}}) {
    const ProgramFile file = ProgramFilePath(target.word);
    std::optional<std::string> contents;
    if (!ExistsButUnreadable(file.host)) {
      contents = platform::FileExists(file.host) ? platform::ReadWholeFile(file.host) : std::string();
    }
    if (!contents) {
      ReportUnwritable(file);
      return false;
    }
    const std::string image = ParkFileImage(target.userParks, *contents);
    if (image == *contents && platform::FileExists(file.host)) continue;
    if (!platform::WriteFileAtomically(file.host, image)) {
      ReportUnwritable(file);
      return false;
    }
  }
  return true;
}

void BuildParkNameList() {
  auto& state = League().parks;
  BuildParkNameList(state.ParkTable, state.ParkSortKeys, state.ParkSortOrder);
}

void BuildParkNameList(const std::vector<ParkRecord>& table, std::vector<std::string>& keys,
                       std::vector<std::int32_t>& order) {
  keys.assign(kParkCount + 1, std::string());
  order.assign(kParkCount + 1, 0);
  for (int park = 1; park <= kParkCount; ++park) {
    keys[park] = platform::RTrim(table[static_cast<std::size_t>(park)].Get(p::ParkName));
    order[park] = park;
    if (park == kNeutralPark) keys[park] = "00000000000";
    else if (fix::StartsWith(keys[park], "No Name")) keys[park] = "ZZZZZZZZZ";
  }
  // The exchange loop below only compares keys, so it runs on each key's rank
  // among the distinct keys (equal texts, equal ranks): a million text
  // comparisons and string swaps become integer ones, with the same outcome.
  std::vector<int> byKey(kParkCount);
  for (int park = 1; park <= kParkCount; ++park) byKey[static_cast<std::size_t>(park - 1)] = park;
  std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<int> rank(kParkCount + 1, 0);
  std::vector<std::string> distinct;
  for (int park : byKey) {
    if (distinct.empty() || distinct.back() != keys[park]) distinct.push_back(keys[park]);
    rank[park] = static_cast<int>(distinct.size()) - 1;
  }
  // This exchange loop fixes the order of equal keys; the lists rely on it.
  // Its first pass leaves the largest key in place 1, and each later pass i
  // brings the largest into place i by place i - 1: past that no key is
  // larger, so a later pass ends there.
  for (int i = 1; i <= kParkCount; ++i) {
    for (int j = 1; j <= (i == 1 ? kParkCount : i - 1); ++j) {
      if (rank[i] < rank[j]) {
        std::swap(rank[i], rank[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  for (int i = 1; i <= kParkCount; ++i) keys[i] = distinct[static_cast<std::size_t>(rank[i])];
}

std::vector<NamedPark> ParksInOrder(std::size_t entries) {
  const auto& parks = League().parks;
  std::vector<NamedPark> listed;
  for (std::size_t n = 1; n < parks.ParkSortOrder.size() && n <= entries; ++n) {
    const int park = parks.ParkSortOrder[n];
    if (park < 1 || park >= static_cast<int>(parks.ParkTable.size())) continue;
    listed.push_back({park, parks.ParkTable[static_cast<std::size_t>(park)].Get(records::park::ParkName)});
  }
  return listed;
}

}  // namespace halvar::league
