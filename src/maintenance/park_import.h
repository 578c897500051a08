// "Import Park Layouts": layouts, photo assignments, general information and
// statistic factors taken over from a previous edition's program folder. The
// source's files are read and checked whole first; only then are the
// layouts and the park files replaced, together, the old ones kept beside
// them with the date.
#pragma once

#include <filesystem>
#include <string>

#include "maintenance/park_editor.h"

namespace halvar::maintenance {

struct ParkImportChoice {
  bool layouts = false;
  bool photos = false;
  bool info = false;
  bool factors = false;
  std::string startYear = "1876";
  std::string lastYear = "2019";
};

// Parks 1 to 700 take what is chosen from `source`; 701 to 1000 are left alone.
ParkOutcome ImportParks(const std::filesystem::path& source, const ParkImportChoice& choice);

}  // namespace halvar::maintenance
