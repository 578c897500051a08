// Step 3 of the history collection: the career catalog, one player record per
// player season of the season packages, in season order, each with its
// team's catalog code.
#pragma once

#include <functional>

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools {

// Where the season packages are kept (Windows form); a setting. A year's
// packages are "BB<year>.zip" (clubs 1 to 80) and "BB<year><league>.zip" for
// the second and third leagues; where "BB<year>.zip" is not there the main
// package is the season import's own "BB<year>MajorLeagues.zip".
inline constexpr const char* kDefaultSeasonPackagesFolder = "c:\\aaaaBaseball\\";
extern std::string SeasonPackagesFolder;

// The packages of a year, in the order the catalog takes them.
std::vector<std::string> CatalogPackagesOfYear(int year);

// A team's catalog code, from its abbreviation, city, year and team number
// ("NYG", "Stl", "WSS" and the like).
std::string CatalogTeamCode(const std::string& abbreviation, const std::string& city, int year, int team);

struct CatalogBuild {
  std::string catalog;        // the records, 1200 bytes each
  std::string abbreviations;  // "Catalog Abbreviations.txt"
  long long records = 0;
  std::vector<std::string> missing;  // packages not found, by name
};

// Builds the catalog of the seasons `firstYear` to `lastYear` from the
// packages, each season's clubs passed once through the team loader and saver
// in the scratch folder. False with `error` when a folder is missing or a
// package cannot be read. The current league is as it was afterwards.
// `shown` is told the scratch folder each season is worked in (the tool window's caption).
bool BuildCareerCatalog(int firstYear, int lastYear, CatalogBuild* built, std::string* error,
                        const std::function<void(const std::string&)>& shown = nullptr);

// "3 - Create BBPlayer-CATALOG ...": asks, builds whole, keeps the catalog it
// replaces beside it, dated, then writes it. Words: [FIRST-YEAR LAST-YEAR].
int CareerCatalogTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools
