// Step 4 of the history collection: the career catalog's last names repaired
// against the people file, and the records no person fits listed.
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

// A row of the last-name corrections, tried in order; the first whose key is
// the record's trimmed last name applies, and no other.
struct CatalogNameCorrection {
  enum class Condition { None, FirstName, YearIs, YearFrom, YearTo };
  std::string key;
  Condition condition = Condition::None;
  std::string firstName;  // Condition::FirstName
  int year = 0;           // the year conditions
  std::string lastName;   // the replacement; empty with `swapNames`
  bool swapNames = false; // the key is a first name kept as the last name
};
// The table ships empty: no row names a person the public data lacks.
std::vector<CatalogNameCorrection>& CatalogNameCorrections();

// The record's last name with a "Jr."/"Sr." cut and the first fitting
// correction applied; true when the trimmed last name changed.
bool CorrectCatalogName(records::PlayerRecord& p);

// The line the corrections list gets for record `number`.
std::string CorrectionsListLine(const records::PlayerRecord& p, long long number);

struct CatalogCorrectionRun {
  std::string catalog;  // the corrected records
  std::string listed;   // the lines to append to the corrections list
  long long changed = 0, records = 0;
};
// Works on `catalog` (records of 1200 bytes) against the people file. False
// with `error` when the people file is missing or cannot be read.
bool CorrectCatalog(const std::string& catalog, CatalogCorrectionRun* run, std::string* error);

int CatalogCorrectionsTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools
