// Step 5 of the history collection: the career slices. One player record per
// person of the public database that stands for the best seasons of his
// career, filed by career playing time and by debut decade.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

// Hand-made corrections keyed by players' names. They ship empty: a row is
// added only for a person the public data hold. Full names are the first
// name, one blank and the last name of the people file.
struct SliceNameTables {
  std::map<std::string, std::string> catalogFirstNames;  // "LAST|FIRST" of a catalog entry -> first name
  std::map<std::string, std::string> catalogLastNames;   // full name of a catalog entry -> last name
  std::map<std::string, std::string> peopleLastNames;    // full name of a people row -> last name
  std::set<std::string> pitcherSeasonSurnames;           // pitching seasons before 1925 that get no value
  std::map<std::string, double> pitchingWorkload;        // full name -> multiplier of the pitching totals
  std::map<std::string, std::string> fallbackTeams;      // full name -> team code of an unmatched season
  struct BattingAdjustment {
    int hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0;
  };
  std::map<std::string, BattingAdjustment> battingAdjustments;
  struct FixedPitching {
    int games = 0, started = 0, complete = 0, wins = 0, losses = 0, outs = 0, earnedRuns = 0, runs = 0,
        wildPitches = 0, hits = 0, homeRuns = 0, walks = 0, hitBatsmen = 0, strikeouts = 0;
  };
  std::map<std::string, FixedPitching> fixedPitching;
  std::map<std::string, double> pitchingMultipliers;
  std::map<std::string, int> fixedShortstopRanges;
};
const SliceNameTables& ShippedSliceNameTables();

// What a run filed, the files' bytes in their final order.
struct SliceBuild {
  std::string master, by5000, by500;
  std::vector<std::string> debut;  // kSliceDebutFolders entries, in their order
  long long masterCount = 0, masterPitchers = 0, count5000 = 0, count500 = 0;
  long long people = 0;               // people rows after the last-season supplement
  std::vector<std::string> unmatched;  // "First Last" of each taken season no team was found for
};

// The debut folders' endings: "Pre-1900", then "1900s" to "2020s".
std::vector<std::string> SliceDebutFolders();
// The ending a debut year files under.
std::string SliceDebutFolderOf(int debutYear);

// The slice files' folders (Windows form): the master, 5000 and 500 folders,
// then the debut folders in SliceDebutFolders order.
std::vector<std::string> SliceFileFolders();

// Builds every slice from the public database files and the career catalog.
// False with `error` naming the missing file, the malformed row (file and
// line) or the player and field whose value does not fit; nothing is built then.
bool BuildCareerSlices(const SliceNameTables& tables, SliceBuild* built, std::string* error);

// The closing message: " All:n-p", "5000PA:n", "500PA:n" on three lines.
std::string SliceSummary(const SliceBuild& built);

// "5 - Create BBPlayer-SLICE ...": asks, builds whole, keeps every file it
// replaces beside it, dated, then writes them all in one commit.
int CareerSlicesTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools
