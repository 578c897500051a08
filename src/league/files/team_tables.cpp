// The colour, logo and time-zone tables, the historic codes and the procedures
// that apply them to the current club.
#include "league/files/team_tables.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace team = records::team;
namespace manager = records::manager;

namespace {

// Both bounds are ordinary numbers that the same two inclusive comparisons can test, so open-ended
// rows need no special case in the lookups.
constexpr int kEarliest = -32768;  // "up to": every season before
constexpr int kLatest = 32767;     // "on": every season after

// --- colour table ---------------------------------------------------------------

struct Colour {
  // Held as separate channels so the table stays readable; a row's colours are only packed once
  // FindTeamColorRow has chosen it.
  int r, g, b;
  constexpr std::int32_t Value() const { return Rgb(r, g, b); }
};

// One span of seasons for one city. FindTeamColorRow copies a matching row into a TeamColorRow,
// and ApplyColourRow writes that into the club's records.
struct ColourRow {
  // Compared exactly, including case, blanks and any league mark, with the key that ColourKey
  // returns.
  std::string_view city;
  // Both ends are inclusive, so neighbouring rows of a city must meet without sharing a year: 1997
  // ends one row and 1998 begins the next.
  int from, to;
  std::string_view abbreviation;
  // False means the row sets the abbreviation only. The flag is needed because the unset colours
  // below are 0, 0, 0, the same as a real black such as Pittsburgh's.
  bool hasColours;
  Colour background, foreground, roadBackground, roadForeground, third;
};

// Builds a row for seasons in which the club keeps the colours already in its record; only the
// abbreviation is written.
constexpr ColourRow Keep(std::string_view city, int from, int to, std::string_view abbreviation) {
  return {city, from, to, abbreviation, false, {}, {}, {}, {}, {}};
}
// Takes the colours in the order of the struct's fields: home background and foreground, road
// background and foreground, then the third colour. Swapping two of them still compiles.
constexpr ColourRow Row(std::string_view city, int from, int to, std::string_view abbreviation, Colour background,
                        Colour foreground, Colour roadBackground, Colour roadForeground, Colour third) {
  return {city, from, to, abbreviation, true, background, foreground, roadBackground, roadForeground, third};
}

constexpr Colour kGrey{192, 192, 192};

// The rows of each city run from kEarliest to kLatest without gap or overlap, so a listed city has
// exactly one row for a year within those bounds. Keep this when splitting a span: to add a change
// in 2010 to Arizona's 2007 to 2015 row, end that row at 2009 and start the new one at 2010. The
// abbreviation may change with the span too, as New York(N) goes from NYG in 1957 to NYM in 1958.
constexpr ColourRow kColourRows[] = {
    Keep("Arizona", kEarliest, 1997, "Ari"),
    Row("Arizona", 1998, 2006, "Ari", {64, 128, 128}, {128, 0, 128}, kGrey, {128, 0, 128}, {250, 176, 5}),
    Row("Arizona", 2007, 2015, "Ari", {187, 0, 0}, {0, 0, 0}, kGrey, {176, 0, 0}, {192, 192, 192}),
    Keep("Arizona", 2016, kLatest, "Ari"),
    Row("Atlanta", kEarliest, 1971, "Atl", {155, 0, 0}, {255, 255, 255}, kGrey, {155, 0, 0}, {0, 64, 128}),
    Row("Atlanta", 1972, 2015, "Atl", {0, 64, 128}, {255, 0, 0}, kGrey, {0, 64, 128}, {255, 255, 255}),
    Keep("Atlanta", 2016, kLatest, "Atl"),
    Row("Chicago(N)", kEarliest, 1916, "ChC", {0, 0, 160}, {255, 255, 255}, kGrey, {0, 0, 160}, {255, 255, 255}),
    Row("Chicago(N)", 1917, 1940, "ChC", {0, 0, 160}, {255, 0, 0}, kGrey, {0, 0, 160}, {255, 0, 0}),
    Row("Chicago(N)", 1941, kLatest, "ChC", {0, 0, 213}, {255, 255, 255}, kGrey, {0, 0, 213}, {255, 0, 0}),
    Row("Cincinnati", kEarliest, 1930, "Cin", {217, 0, 0}, {255, 255, 255}, kGrey, {217, 0, 0}, {255, 255, 255}),
    Row("Cincinnati", 1931, 1953, "Cin", {217, 0, 0}, {255, 255, 255}, kGrey, {217, 0, 0}, {0, 70, 140}),
    Row("Cincinnati", 1954, 1960, "Cin", {217, 0, 0}, {255, 255, 255}, kGrey, {217, 0, 0}, {255, 255, 255}),
    Row("Cincinnati", 1961, 1966, "Cin", {217, 0, 0}, {0, 0, 0}, kGrey, {217, 0, 0}, {0, 0, 0}),
    Row("Cincinnati", 1967, kLatest, "Cin", {217, 0, 0}, {255, 255, 255}, kGrey, {217, 0, 0}, {255, 255, 255}),
    Row("Colorado", kEarliest, kLatest, "Col", {38, 1, 116}, {207, 207, 207}, kGrey, {64, 0, 128}, {0, 0, 0}),
    Keep("Florida", kEarliest, 1992, "Fla"),
    Row("Florida", 1993, 2003, "Fla", {56, 158, 153}, {255, 255, 255}, kGrey, {56, 158, 153}, {0, 0, 0}),
    Row("Florida", 2004, 2015, "Fla", {0, 0, 0}, {71, 141, 131}, kGrey, {71, 141, 131}, {207, 207, 207}),
    Keep("Florida", 2016, kLatest, "Fla"),
    Row("Houston", kEarliest, 1993, "Hou", {255, 128, 0}, {0, 64, 128}, kGrey, {255, 128, 0}, {255, 255, 255}),
    Row("Houston", 1994, 1999, "Hou", {0, 64, 128}, {128, 128, 64}, kGrey, {128, 128, 64}, {255, 255, 255}),
    Row("Houston", 2000, 2015, "Hou", {146, 32, 3}, {145, 145, 72}, kGrey, {146, 32, 3}, {0, 0, 0}),
    Keep("Houston", 2016, kLatest, "Hou"),
    Row("Los Angeles", kEarliest, kLatest, "LAD", {0, 83, 166}, {255, 255, 255}, kGrey, {0, 83, 166}, {255, 255, 255}),
    Row("Milwaukee", kEarliest, 1900, "Mil", {0, 0, 138}, {128, 128, 0}, kGrey, {0, 0, 132}, {255, 255, 255}),
    Row("Milwaukee", 1901, 1901, "Mil", {0, 0, 160}, {255, 255, 255}, kGrey, {0, 0, 160}, {255, 255, 255}),
    Row("Milwaukee", 1902, 1952, "Mil", {0, 0, 138}, {128, 128, 0}, kGrey, {0, 0, 132}, {255, 255, 255}),
    Row("Milwaukee", 1953, 1965, "MBr", {170, 0, 0}, {255, 255, 255}, kGrey, {170, 0, 0}, {0, 64, 128}),
    Row("Milwaukee", 1966, 1969, "Mil", {0, 0, 138}, {128, 128, 0}, kGrey, {0, 0, 132}, {255, 255, 255}),
    Row("Milwaukee", 1970, 1993, "Mil", {0, 0, 196}, {255, 255, 0}, kGrey, {0, 0, 221}, {255, 255, 0}),
    Row("Milwaukee", 1994, 1999, "Mil", {0, 64, 128}, {147, 147, 0}, kGrey, {0, 0, 160}, {0, 128, 0}),
    Row("Milwaukee", 2000, kLatest, "Mil", {0, 0, 138}, {128, 128, 0}, kGrey, {0, 0, 132}, {255, 255, 255}),
    Row("New York(N)", kEarliest, 1918, "NYG", {0, 49, 98}, {255, 255, 255}, kGrey, {0, 45, 89}, {255, 128, 0}),
    Row("New York(N)", 1919, 1939, "NYG", {255, 128, 0}, {0, 0, 0}, kGrey, {255, 128, 0}, {0, 0, 0}),
    Row("New York(N)", 1940, 1946, "NYG", {0, 0, 160}, {255, 0, 0}, kGrey, {217, 0, 0}, {255, 0, 0}),
    Row("New York(N)", 1947, 1957, "NYG", {255, 128, 0}, {0, 0, 0}, kGrey, {255, 128, 0}, {0, 0, 0}),
    Row("New York(N)", 1958, 1998, "NYM", {0, 0, 160}, {255, 128, 0}, kGrey, {0, 0, 160}, {255, 128, 0}),
    Row("New York(N)", 1999, kLatest, "NYM", {0, 0, 160}, {255, 128, 0}, kGrey, {0, 0, 160}, {0, 0, 0}),
    Row("Philadelphia", kEarliest, 1972, "Phi", {223, 0, 0}, {255, 255, 255}, kGrey, {223, 0, 0}, {0, 0, 183}),
    Row("Philadelphia", 1973, 1991, "Phi", {151, 32, 55}, {255, 255, 255}, kGrey, {151, 32, 55}, {255, 255, 255}),
    Row("Philadelphia", 1992, kLatest, "Phi", {255, 0, 0}, {255, 255, 255}, kGrey, {255, 0, 0}, {0, 0, 183}),
    Row("Pittsburgh", kEarliest, 1947, "Pit", {0, 0, 0}, {255, 255, 255}, kGrey, {0, 0, 0}, {255, 255, 255}),
    Row("Pittsburgh", 1948, 1986, "Pit", {253, 216, 2}, {0, 0, 0}, kGrey, {0, 0, 0}, {0, 0, 0}),
    Row("Pittsburgh", 1987, kLatest, "Pit", {0, 0, 0}, {249, 176, 6}, kGrey, {0, 0, 0}, {245, 109, 10}),
    Row("San Diego", kEarliest, 1990, "SD", {91, 46, 0}, {252, 177, 3}, kGrey, {91, 46, 0}, {255, 255, 0}),
    Row("San Diego", 1991, 2003, "SD", {0, 40, 81}, {255, 128, 0}, kGrey, {0, 45, 89}, {255, 255, 255}),
    Row("San Diego", 2004, kLatest, "SD", {0, 35, 70}, {150, 150, 75}, {219, 219, 183}, {0, 31, 62}, {255, 255, 255}),
    Row("San Francisco", kEarliest, kLatest, "SF", {255, 128, 0}, {0, 0, 0}, kGrey, {255, 128, 0}, {174, 87, 0}),
    Row("St. Louis", kEarliest, 1919, "StL", {128, 0, 0}, {255, 255, 255}, kGrey, {128, 0, 0}, {255, 255, 0}),
    Row("St. Louis", 1920, 1972, "StL", {234, 0, 0}, {255, 255, 255}, kGrey, {234, 0, 0}, {255, 255, 0}),
    Row("St. Louis", 1973, 1984, "StL", {234, 0, 0}, {255, 255, 255}, {191, 223, 255}, {234, 0, 0}, {255, 255, 0}),
    Row("St. Louis", 1985, kLatest, "StL", {234, 0, 0}, {255, 255, 255}, kGrey, {234, 0, 0}, {255, 255, 0}),
    Row("Washington", kEarliest, 1960, "Was", {0, 0, 160}, {223, 223, 223}, kGrey, {0, 0, 160}, {255, 0, 0}),
    Row("Washington", 1961, kLatest, "Was", {223, 0, 0}, {223, 223, 223}, kGrey, {223, 0, 0}, {0, 0, 255}),
    Row("Baltimore", kEarliest, kLatest, "Bal", {0, 0, 0}, {255, 128, 0}, kGrey, {255, 128, 0}, {255, 128, 0}),
    Row("Chicago(A)", kEarliest, 1948, "CWS", {0, 0, 147}, {255, 255, 255}, kGrey, {0, 0, 147}, {255, 255, 255}),
    Row("Chicago(A)", 1949, 1970, "CWS", {0, 0, 0}, {255, 255, 255}, kGrey, {0, 0, 0}, {255, 255, 128}),
    Row("Chicago(A)", 1971, 1986, "CWS", {0, 0, 147}, {255, 255, 255}, kGrey, {0, 0, 147}, {235, 0, 0}),
    Row("Chicago(A)", 1987, kLatest, "CWS", {0, 0, 0}, {255, 255, 255}, kGrey, {0, 0, 0}, {255, 255, 255}),
    Row("Cleveland", kEarliest, 1927, "Cle", {0, 35, 70}, {255, 255, 255}, kGrey, {0, 35, 70}, {255, 255, 255}),
    Row("Cleveland", 1928, kLatest, "Cle", {0, 0, 91}, {255, 0, 0}, kGrey, {0, 0, 102}, {207, 207, 207}),
    Row("Detroit", kEarliest, 1928, "Det", {0, 47, 94}, {255, 255, 255}, kGrey, {0, 47, 94}, {255, 128, 0}),
    Row("Detroit", 1929, kLatest, "Det", {0, 47, 94}, {255, 128, 0}, kGrey, {0, 47, 94}, {255, 128, 0}),
    Row("Kansas City", kEarliest, 1954, "KC", {255, 255, 255}, {0, 0, 255}, kGrey, {0, 0, 255}, {0, 128, 255}),
    Row("Kansas City", 1955, 1962, "KC", {0, 64, 128}, {255, 255, 255}, kGrey, {0, 64, 128}, {230, 0, 0}),
    Row("Kansas City", 1963, 1967, "KC", {0, 128, 0}, {255, 255, 128}, kGrey, {0, 128, 0}, {255, 255, 128}),
    Row("Kansas City", 1968, kLatest, "KC", {255, 255, 255}, {0, 0, 255}, kGrey, {0, 0, 255}, {0, 128, 255}),
    Row("LA-Anaheim", kEarliest, kLatest, "LAA", {227, 2, 24}, {255, 255, 255}, kGrey, {227, 2, 24}, {0, 0, 160}),
    Row("Minnesota", kEarliest, kLatest, "Min", {0, 41, 83}, {255, 0, 0}, kGrey, {0, 41, 83}, {255, 255, 255}),
    Row("New York(A)", kEarliest, kLatest, "NYY", {0, 39, 79}, {255, 255, 255}, kGrey, {0, 39, 79}, {255, 255, 255}),
    Row("Oakland", kEarliest, kLatest, "Oak", {0, 64, 0}, {255, 255, 0}, kGrey, {0, 64, 0}, {255, 255, 255}),
    Row("Seattle", kEarliest, 1968, "Sea", {0, 79, 157}, {255, 255, 0}, kGrey, {16, 220, 15}, {255, 255, 0}),
    Row("Seattle", 1969, 1969, "SeP", {0, 79, 157}, {255, 255, 0}, kGrey, {16, 220, 15}, {255, 255, 0}),
    Row("Seattle", 1970, 1980, "Sea", {0, 79, 157}, {255, 255, 0}, kGrey, {16, 220, 15}, {255, 255, 0}),
    Row("Seattle", 1981, 1992, "Sea", {0, 0, 160}, {255, 255, 0}, kGrey, {0, 0, 160}, {255, 255, 0}),
    Row("Seattle", 1993, kLatest, "Sea", {0, 50, 100}, {56, 112, 105}, kGrey, {60, 115, 95}, {56, 112, 105}),
    Row("Tampa Bay", kEarliest, 1997, "TB", {0, 64, 128}, {255, 255, 255}, kGrey, {0, 64, 128}, {128, 255, 255}),
    Row("Tampa Bay", 1998, 2007, "TB", {2, 87, 64}, {0, 0, 0}, kGrey, {2, 87, 64}, {64, 0, 128}),
    Row("Tampa Bay", 2008, kLatest, "TB", {0, 64, 128}, {255, 255, 255}, kGrey, {0, 64, 128}, {128, 255, 255}),
    Row("Texas", kEarliest, 1985, "Tex", {201, 1, 16}, {255, 255, 255}, kGrey, {201, 1, 16}, {0, 0, 230}),
    Row("Texas", 1986, kLatest, "Tex", {0, 64, 128}, {255, 255, 255}, kGrey, {0, 64, 128}, {213, 0, 0}),
    Row("Toronto", kEarliest, 1997, "Tor", {0, 128, 192}, {0, 0, 160}, kGrey, {0, 128, 192}, {255, 0, 0}),
    Row("Toronto", 1998, 2003, "Tor", {0, 0, 160}, {0, 128, 192}, kGrey, {0, 0, 160}, {255, 0, 0}),
    Row("Toronto", 2004, kLatest, "Tor", {0, 0, 0}, {0, 128, 192}, kGrey, {0, 128, 192}, {191, 191, 191}),
    Row("Anaheim", kEarliest, kLatest, "Ana", {0, 64, 128}, {255, 0, 0}, kGrey, {255, 0, 0}, {0, 128, 192}),
    Row("California", kEarliest, kLatest, "Cal", {225, 0, 0}, {255, 255, 255}, kGrey, {225, 0, 0}, {0, 0, 160}),
    Row("Los Angeles(A)", kEarliest, kLatest, "LAA", {221, 0, 0}, {255, 255, 255}, kGrey, {221, 0, 0}, {0, 0, 225}),
    Row("Philadelphia(A)", kEarliest, kLatest, "PhA", {0, 0, 168}, {255, 255, 255}, kGrey, {0, 0, 168}, {255, 255, 255}),
    Row("St. Louis(A)", kEarliest, kLatest, "StB", {111, 55, 0}, {255, 128, 0}, kGrey, {111, 55, 0}, {255, 128, 0}),
    Row("Boston", kEarliest, 1960, "Bos", {187, 0, 0}, {255, 255, 255}, kGrey, {187, 0, 0}, {0, 45, 89}),
    Row("Boston", 1961, kLatest, "Bos", {0, 45, 89}, {255, 0, 0}, kGrey, {187, 0, 0}, {255, 255, 255}),
    Row("Brooklyn", kEarliest, 1913, "Bro", {0, 75, 151}, {255, 255, 255}, kGrey, {0, 64, 128}, {192, 192, 192}),
    Row("Brooklyn", 1914, 1931, "Bro", {0, 75, 151}, {255, 255, 255}, kGrey, {0, 75, 151}, {155, 155, 255}),
    Row("Brooklyn", 1932, kLatest, "Bro", {0, 75, 151}, {255, 255, 255}, kGrey, {0, 64, 128}, {192, 192, 192}),
    Row("Montreal", kEarliest, kLatest, "Mon", {255, 255, 255}, {0, 0, 196}, {217, 236, 255}, {0, 0, 196}, {255, 0, 0}),
};

// City spellings that share the rows of another key.
struct CityAlias {
  std::string_view alias;
  // Must be a city spelled as in kColourRows, because ColourKey resolves an alias once and does
  // not look the result up again.
  std::string_view key;
};
// The National League clubs of Los Angeles and St. Louis have their rows under the bare city name,
// while their American League namesakes carry "(A)". Boston has a single set of rows, so both of
// its marked spellings lead to the bare name.
constexpr CityAlias kCityAliases[] = {
    {"Chicago (N)", "Chicago(N)"},   {"Los Angeles(N)", "Los Angeles"}, {"Los Angeles (N)", "Los Angeles"},
    {"New York (N)", "New York(N)"}, {"St. Louis(N)", "St. Louis"},     {"St. Louis (N)", "St. Louis"},
    {"Chicago (A)", "Chicago(A)"},   {"New York (A)", "New York(A)"},   {"Los Angeles (A)", "Los Angeles(A)"},
    {"St.Louis (A)", "St. Louis(A)"}, {"St. Louis (A)", "St. Louis(A)"}, {"Boston(A)", "Boston"},
    {"Boston (A)", "Boston"},
};

// Returns a view of either a table literal or the caller's own text, so the result must not
// outlive the argument.
std::string_view ColourKey(std::string_view city) {
  for (const auto& a : kCityAliases)
    if (a.alias == city) return a.key;
  // An unknown spelling passes through unchanged; the row search then decides whether it names a
  // city.
  return city;
}

// --- logo table -----------------------------------------------------------------

struct LogoRow {
  // Up to four codes for the same club. Unused places are empty views, which TeamLogoNameFor skips
  // so that a blank abbreviation cannot match them.
  std::array<std::string_view, 4> abbreviations;
  int from, to;
  // The file name without its extension; TeamLogoNameFor appends ".jpg".
  std::string_view baseName;
};

// First matching row wins, so a span comes before the "other years" row of the same clubs.
constexpr LogoRow kLogoRows[] = {
    {{"Ana", "LAA"}, kEarliest, 1964, "LosAngelesA"},
    {{"Ana", "LAA"}, 1965, kLatest, "Anaheim"},
    {{"Ari"}, kEarliest, 2006, "Arizona2"},
    {{"Ari"}, 2007, kLatest, "Arizona1"},
    {{"Atl"}, kEarliest, kLatest, "Atlanta"},
    {{"Bal"}, kEarliest, kLatest, "Baltimore"},
    {{"Bos"}, kEarliest, kLatest, "Boston"},
    {{"Bro"}, kEarliest, kLatest, "Brooklyn"},
    {{"Cal"}, kEarliest, kLatest, "California"},
    {{"ChC", "ChN"}, kEarliest, kLatest, "ChicagoC"},
    {{"CWS", "ChA", "ChW", "CWA"}, 1976, 1990, "ChicagoW2"},
    {{"CWS", "ChA", "ChW", "CWA"}, kEarliest, kLatest, "ChicagoW"},
    {{"Cin"}, kEarliest, kLatest, "Cincinnati"},
    {{"Cle"}, kEarliest, kLatest, "Cleveland"},
    {{"Col"}, kEarliest, kLatest, "Colorado"},
    {{"Det"}, kEarliest, kLatest, "Detroit"},
    {{"Fla", "Flo"}, kEarliest, kLatest, "Florida"},
    {{"Hou"}, 1965, 1993, "Houston3"},
    {{"Hou"}, 1994, 1999, "Houston2"},
    {{"Hou"}, 2000, kLatest, "Houston1"},
    {{"KC", "KCA", "KCR"}, 1955, 1962, "KansasCity3"},
    {{"KC", "KCA", "KCR"}, 1963, 1967, "KansasCity2"},
    {{"KC", "KCA", "KCR"}, 1968, kLatest, "KansasCity1"},
    {{"LA", "LAD", "LAN"}, kEarliest, kLatest, "LosAngelesD"},
    {{"Mil", "MBr"}, 1953, 1966, "Milwaukee4"},
    {{"Mil", "MBr"}, 1970, 1993, "Milwaukee3"},
    {{"Mil", "MBr"}, 1994, 1999, "Milwaukee2"},
    {{"Mil", "MBr"}, 2000, kLatest, "Milwaukee1"},
    {{"Min"}, kEarliest, kLatest, "Minnesota"},
    {{"Mon"}, kEarliest, kLatest, "Montreal"},
    {{"NYG"}, kEarliest, kLatest, "NewYorkG"},
    {{"NYM", "NYN"}, kEarliest, kLatest, "NewYorkM"},
    {{"NYY", "NYA", "NY"}, kEarliest, kLatest, "NewYorkY"},
    {{"Oak"}, kEarliest, kLatest, "Oakland"},
    {{"Phi"}, 1984, 1991, "Philadelphia2"},
    {{"Phi"}, kEarliest, kLatest, "Philadelphia1"},
    {{"PhA"}, kEarliest, kLatest, "PhiladelphiaA"},
    {{"Pit"}, kEarliest, kLatest, "Pittsburgh"},
    {{"SD"}, kEarliest, 1990, "SanDiego3"},
    {{"SD"}, 1991, 2003, "SanDiego2"},
    {{"SD"}, 2004, kLatest, "SanDiego1"},
    {{"SG", "SFG", "SF"}, kEarliest, kLatest, "SanFrancisco"},
    {{"Sea"}, 1977, 1992, "Seattle2"},
    {{"Sea"}, 1993, kLatest, "Seattle1"},
    {{"StL"}, kEarliest, kLatest, "StLouis"},
    {{"TB"}, 1998, 2007, "TampaBay2"},
    {{"TB"}, 2008, kLatest, "TampaBay1"},
    {{"Tex"}, kEarliest, kLatest, "Texas"},
    {{"Tor"}, 1977, 2003, "Toronto2"},
    {{"Tor"}, 2004, kLatest, "Toronto1"},
    {{"Was"}, kEarliest, kLatest, "Washington"},
};

// --- time-zone rules ------------------------------------------------------------

struct ZoneList {
  std::uint8_t zone;
  // Views of string literals, so they stay valid for the life of the program.
  std::vector<std::string_view> names;
};

// Whole city names. Only the first match of the group counts.
const std::vector<ZoneList>& CityZones() {
  // Built on the first call and kept, so the vectors are allocated once and later calls share
  // them.
  static const std::vector<ZoneList> lists = {
      {manager::kCentral,
       {"Chicago", "Milwaukee", "Minnesota", "Kansas City", "San Antonio", "Dallas", "Houston", "Oklahoma City",
        "Memphis", "New Orleans", "Winnepeg"}},
      {manager::kMountain, {"Denver", "Utah", "Edmonton", "Calgary"}},
      {manager::kPacific,
       {"Golden State", "San Francisco", "Oakland", "Sacramento", "Los Angeles", "Seattle", "Portland", "Phoenix",
        "San Diego", "San Jose", "Vancouver", "Anaheim", "LA-Anaheim", "California"}},
  };
  return lists;
}

// College names; those named after a person are colleges of the zone's own cities.
const std::vector<ZoneList>& CollegeZones() {
  // Searched after CityZones, and a hit here replaces the zone found there. A name in both groups,
  // such as "Milwaukee" or "Seattle", should therefore carry the same zone in both.
  static const std::vector<ZoneList> lists = {
      {manager::kCentral,
       {"St. Louis", "Wisconsin", "Minnesota", "Northwestern", "Ohio State", "Nebraska", "Milwaukee", "Evansville",
        "Wichita State", "Vanderbilt", "Baylor", "Creighton", "Bradley", "Rice", "Tulane"}},
      {manager::kMountain,
       {"Idaho", "Idaho State", "Montana", "Montana State", "North Dakota", "South Dakota", "Arizona",
        "Arizona State", "TCU", "Air Force", "UNLV", "Wyoming", "BYU"}},
      {manager::kPacific,
       {"UCLA", "Hawaii", "Fresno State", "San Diego", "San Jose State", "Seattle", "Portland", "Portland State"}},
  };
  return lists;
}

// Begins suits words that count only at the front, such as "New York". BeginsOrEnds also catches
// names like "Northern Illinois", but neither test finds a word in the middle of a name.
enum class WordTest { Begins, BeginsOrEnds };
struct WordRule {
  // Matched as plain characters, not as a whole word, so a blank in it counts: "UC " fits "UC
  // Davis" but not "UCLA", which gets its zone from the college list.
  std::string_view word;
  WordTest test;
  std::uint8_t zone;
};
// Order matters: TimeZoneOfCity goes through all the rules and the last one that fits wins, so a
// narrower exception must stand below the broader rule it overrides. These rules also override
// both name lists. They are what places marked cities: "Chicago(N)" is in no list, but begins with
// "Chicago" and becomes Central.
constexpr WordRule kWordRules[] = {
    {"Cal", WordTest::Begins, manager::kPacific},
    {"UC ", WordTest::Begins, manager::kPacific},
    {"Arizona", WordTest::BeginsOrEnds, manager::kMountain},
    {"Indiana", WordTest::BeginsOrEnds, manager::kCentral},
    {"Illinois", WordTest::BeginsOrEnds, manager::kCentral},
    {"Michigan", WordTest::BeginsOrEnds, manager::kCentral},
    {"Los Angeles", WordTest::Begins, manager::kPacific},
    {"New York", WordTest::Begins, manager::kEastern},
    {"Oklahoma", WordTest::BeginsOrEnds, manager::kCentral},
    {"Texas", WordTest::BeginsOrEnds, manager::kCentral},
    {"Iowa", WordTest::BeginsOrEnds, manager::kCentral},
    {"Missouri", WordTest::BeginsOrEnds, manager::kCentral},
    {"Chicago", WordTest::BeginsOrEnds, manager::kCentral},
    {"Kansas", WordTest::BeginsOrEnds, manager::kCentral},
    {"Colorado", WordTest::BeginsOrEnds, manager::kMountain},
    {"Boise", WordTest::BeginsOrEnds, manager::kMountain},
    {"New Mexico", WordTest::BeginsOrEnds, manager::kMountain},
    {"Nevada", WordTest::BeginsOrEnds, manager::kMountain},
    {"Utah", WordTest::BeginsOrEnds, manager::kMountain},
    {"Florida", WordTest::BeginsOrEnds, manager::kEastern},
    {"Carolina", WordTest::BeginsOrEnds, manager::kMountain},
    {"Tennessee", WordTest::BeginsOrEnds, manager::kCentral},
    {"Arkansas", WordTest::BeginsOrEnds, manager::kCentral},
    {"Georgia", WordTest::BeginsOrEnds, manager::kEastern},
    {"Oregon", WordTest::BeginsOrEnds, manager::kPacific},
    {"Dakota St", WordTest::BeginsOrEnds, manager::kMountain},
    {"Dakota", WordTest::BeginsOrEnds, manager::kMountain},
};

// Whole-name, case-sensitive comparison; "Chicago(N)" does not match a list entry "Chicago".
bool InList(const std::vector<std::string_view>& names, std::string_view city) {
  for (auto n : names)
    if (n == city) return true;
  return false;
}

// The first list of the group that holds the city.
std::optional<std::uint8_t> FirstListZone(const std::vector<ZoneList>& lists, std::string_view city) {
  // Stops at the first list with a hit, so a name entered under two zones of one group would take
  // the earlier zone.
  for (const auto& l : lists)
    if (InList(l.names, city)) return l.zone;
  // No value, rather than a default zone, lets the caller keep what an earlier step has found.
  return std::nullopt;
}

// Creates the state on first use, so it does not depend on the order in which global objects are
// initialised. The pointer is not replaced afterwards, so references from TeamTables stay good.
std::unique_ptr<TeamTablesState>& TablesInstance() {
  static std::unique_ptr<TeamTablesState> state = std::make_unique<TeamTablesState>();
  return state;
}

}  // namespace

// --- lookups ----------------------------------------------------------------------

std::optional<TeamColorRow> FindTeamColorRow(std::string_view city, int year) {
  // The view may point into the city argument, which stays alive for the whole call.
  const std::string_view key = ColourKey(city);
  for (const auto& r : kColourRows) {
    // The year test includes both ends. For Seattle in 1969 the rows up to 1968 and from 1970 are
    // passed over, and the one-year row gives "SeP".
    if (r.city != key || year < r.from || year > r.to) continue;
    TeamColorRow row;
    row.abbreviation = r.abbreviation;
    row.hasColours = r.hasColours;
    // For a Keep row the packed colours are left alone, and the caller must check hasColours
    // before using them.
    if (r.hasColours) {
      row.background = r.background.Value();
      row.foreground = r.foreground.Value();
      row.roadBackground = r.roadBackground.Value();
      row.roadForeground = r.roadForeground.Value();
      row.third = r.third.Value();
    }
    return row;
  }
  // Reached for a city without rows, or a year outside the range from kEarliest to kLatest.
  return std::nullopt;
}

namespace {

// Shared by both public colour procedures. The key is passed in separately from the record's own
// city, so that a league-marked key can be looked up without changing the club's name.
void ApplyColourRow(records::TeamRecord& t, records::ManagerRecord& m, std::string_view key) {
  // Stays empty when no row is found or the row carries no colours, which selects the fallback at
  // the end.
  std::optional<std::int32_t> third;
  if (auto row = FindTeamColorRow(key, t.Get(team::Year))) {
    // Written for Keep rows as well: Atlanta in 2016 gets "Atl" although its colours are left
    // untouched.
    t.Set(team::Abbreviation, row->abbreviation);
    if (row->hasColours) {
      t.Set(team::BackgroundColor, row->background);
      t.Set(team::ForegroundColor, row->foreground);
      t.Set(team::RoadBackgroundColor, row->roadBackground);
      t.Set(team::RoadForegroundColor, row->roadForeground);
      third = row->third;
    }
  }
  // The third colour is written on every path. Without one from the table it becomes the
  // foreground colour the club already has, so the manager record does not keep the third colour
  // of an earlier season or club.
  m.Set(manager::ThirdColor, third.value_or(t.Get(team::ForegroundColor)));
}

}  // namespace

// Uses the city as the record spells it, and replaces the club's abbreviation with the table's
// whenever a row is found.
void ApplyTeamColorTable(records::TeamRecord& t, records::ManagerRecord& m) {
  ApplyColourRow(t, m, platform::Trim(t.Get(team::City)));
}

void ApplyTeamColoursOfLeague(records::TeamRecord& t, records::ManagerRecord& m, char league) {
  // ApplyColourRow overwrites the abbreviation, so the club's own is copied first and put back
  // afterwards. Here the table supplies colours only.
  const std::string code = t.Get(team::Abbreviation);
  // The league picks between clubs that share a city: "St. Louis" with 'A' is looked up as "St.
  // Louis(A)", with 'N' under the bare name. If the key finds no row, only the third colour
  // changes.
  ApplyColourRow(t, m, ColourKeyOfClub(platform::Trim(t.Get(team::City)), league, t.Get(team::Year)));
  t.Set(team::Abbreviation, code);
}

// Returns the logo file name for an abbreviation in a given year. "CWS" in 1980 meets the 1976 to
// 1990 row and gives "ChicagoW2.jpg"; in 1995 that row is passed over and the open one gives
// "ChicagoW.jpg".
std::string TeamLogoNameFor(std::string_view abbreviation, int year) {
  for (const auto& r : kLogoRows) {
    if (year < r.from || year > r.to) continue;
    for (auto a : r.abbreviations)
      if (!a.empty() && a == abbreviation) return std::string(r.baseName) + ".jpg";
  }
  // Some clubs have years without a row, for example "Mil" in 1968. These and unknown
  // abbreviations get the bare extension, so a caller can't take a non-empty result as proof of a
  // logo.
  return ".jpg";
}

std::uint8_t TimeZoneOfCity(std::string_view city) {
  // Eastern is the answer for any name that no list and no word rule covers, which is why the
  // lists have no Eastern group.
  std::uint8_t zone = manager::kEastern;
  if (auto z = FirstListZone(CityZones(), city)) zone = *z;
  // Runs after the city lists on purpose, so a college entry has the last word between the two.
  if (auto z = FirstListZone(CollegeZones(), city)) zone = *z;
  // There is no early exit; each fitting rule overwrites the zone, so the last one in the table
  // decides.
  for (const auto& rule : kWordRules) {
    const std::size_t n = rule.word.size();
    // Must come before the substr calls: with a name shorter than the word, city.size() - n would
    // wrap round to a huge position and substr would throw.
    if (city.size() < n) continue;
    const bool begins = city.substr(0, n) == rule.word;
    const bool ends = city.substr(city.size() - n) == rule.word;
    if (begins || (rule.test == WordTest::BeginsOrEnds && ends)) zone = rule.zone;
  }
  return zone;
}

// --- historic codes ---------------------------------------------------------------

std::vector<HistoricCodeRow> ParseHistoricCodes(std::string_view text) {
  std::vector<HistoricCodeRow> rows;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack a line break; it then runs to the end of the text, and the next pos
    // lies past the end and stops the loop.
    if (end == std::string_view::npos) end = text.size();
    std::string line = platform::Trim(text.substr(pos, end - pos));
    pos = end + 1;
    // Files with Windows line endings leave a carriage return at the end of each line. It is cut
    // off, and the second trim removes blanks that stood before it.
    if (!line.empty() && line.back() == '\r') line = platform::Trim(line.substr(0, line.size() - 1));
    // Blank lines and lines starting with '#' are notes, not rows.
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> f;
    std::size_t start = 0;
    // The field is stored before the test for a further comma, so the last field is kept too, and
    // a trailing comma yields an empty last field instead of vanishing.
    while (true) {
      std::size_t comma = line.find(',', start);
      f.push_back(platform::Trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    // A row is city, league, first year, last year, code, as in "Boston,A,1901,1950,BOS". A line
    // of any other shape is skipped without a message, and the rest of the text is still read.
    // There is no quoting, so a field cannot contain a comma.
    if (f.size() != 5 || f[0].empty() || (f[1] != "N" && f[1] != "A") || f[4].empty()) continue;
    char* stop = nullptr;
    const long first = std::strtol(f[2].c_str(), &stop, 10);
    // strtol stops at the first character that is not part of the number, so "19x8" is refused
    // here. An empty field also ends at the terminator and would pass as 0, hence the second test.
    if (*stop != '\0' || f[2].empty()) continue;
    const long last = std::strtol(f[3].c_str(), &stop, 10);
    // A span that ends before it begins is dropped; equal years are allowed and mean a single
    // season.
    if (*stop != '\0' || f[3].empty() || last < first) continue;
    // The file's text is taken as UTF-8 and stored as Windows-1252. The league is already known to
    // be a plain N or A and needs no conversion.
    rows.push_back({platform::Utf8ToCp1252(f[0]), f[1][0], static_cast<int>(first), static_cast<int>(last),
                    platform::Utf8ToCp1252(f[4])});
  }
  return rows;
}

namespace {

// Lets names match whatever their spacing: "St. Louis" and "St.Louis" both become "St.Louis". Only
// the space character is dropped, and case still counts.
std::string WithoutBlanks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// City and league of a trimmed city: "Chicago(N)" and "Chicago (N)" name the
// league; a bare city stands for the club the colour table gives it.
std::optional<std::pair<std::string, char>> CityAndLeague(std::string_view city) {
  // The length test comes first: it keeps the index size() - 3 valid and demands at least one
  // character before the bracket.
  if (city.size() > 3 && city.back() == ')' && city[city.size() - 3] == '(') {
    const char league = city[city.size() - 2];
    // "Chicago (N)" has 11 characters; the first 8 are "Chicago " with its blank, which the trim
    // removes, giving "Chicago" and 'N'.
    if (league == 'N' || league == 'A') return std::make_pair(platform::Trim(city.substr(0, city.size() - 3)), league);
    // Another letter in the brackets names no league known here, so the city is not guessed from
    // the rest.
    return std::nullopt;
  }
  // These bare names agree with kColourRows, where St. Louis and Philadelphia without a mark are
  // the National League clubs. A change on either side needs the same change on the other.
  if (city == "Boston") return std::make_pair(std::string(city), 'A');
  if (city == "St. Louis" || city == "Philadelphia") return std::make_pair(std::string(city), 'N');
  // Any other bare city gives no league. HistoricCodeFor then keeps the club's own abbreviation,
  // and ColourKeyOfClub uses the city as it stands.
  return std::nullopt;
}

}  // namespace

// Picks the row of the same city and league whose span is nearest to the year. The city must
// arrive trimmed, because CityAndLeague looks for the closing bracket as the very last character.
std::string HistoricCodeFor(const std::vector<HistoricCodeRow>& rows, std::string_view city, int year,
                            std::string_view abbreviation) {
  const std::string fallback = platform::Trim(abbreviation);
  auto key = CityAndLeague(city);
  if (!key) return fallback;
  const std::string base = WithoutBlanks(key->first);
  const HistoricCodeRow* best = nullptr;
  int bestDistance = 0;
  for (const auto& r : rows) {
    if (r.league != key->second || WithoutBlanks(r.city) != base) continue;
    // Zero inside the span, otherwise the number of years to its nearer end. With spans 1900 to
    // 1910 and 1920 to 1930, the year 1913 lies 3 from the first and 7 from the second, so the
    // first is taken.
    const int distance = year < r.firstYear ? r.firstYear - year : year > r.lastYear ? year - r.lastYear : 0;
    // The strict comparison keeps the earlier row on a tie: 1915 is 5 years from both spans above
    // and gets the first. Overlapping spans are settled by file order in the same way.
    if (!best || distance < bestDistance) {
      best = &r;
      bestDistance = distance;
    }
  }
  // There is no limit on the distance; the fallback is used only when no row has this city and
  // league.
  return best ? best->code : fallback;
}

// Turns a city and a league into a key for FindTeamColorRow, trying the marked name first because
// that is the more specific one.
std::string ColourKeyOfClub(std::string_view city, char league, int year) {
  if (league == 'A' || league == 'N') {
    std::string marked = std::string(city) + "(" + league + ")";
    // The returned name may itself be an alias, such as "Boston(A)"; the later lookup resolves it
    // again in ColourKey.
    if (FindTeamColorRow(marked, year)) return marked;
  }
  // Stops a club from wearing the colours of its namesake in the other league. "Boston" with 'N'
  // has no marked row, and the bare name stands for the American League club, so Boston's rows are
  // not used.
  if (auto bare = CityAndLeague(city); bare && bare->second != league) return "";
  // Covers cities without a league of their own, like "Cleveland", and names already marked for
  // the right league: "Chicago(N)" with 'N' fails as "Chicago(N)(N)" above and is returned
  // unchanged.
  return std::string(city);
}

TeamTablesState& TeamTables() { return *TablesInstance(); }
// Resets the existing object instead of making a new one, so references from TeamTables still
// refer to the live state.
void ResetTeamTables() { platform::ResetInPlace(*TablesInstance()); }

// --- procedures -------------------------------------------------------------------

void SetTeamColorsAndAbbreviation(int club) {
  // The check comes before the cast to an unsigned index, since a negative club number would turn
  // into a huge one. The other club procedures follow the same order.
  if (!manager::IsManagerTeam(club)) return;
  auto& teams = League().teams;
  const auto n = static_cast<std::size_t>(club);
  // The same index must be used for both tables, because the team and manager records of a club
  // belong together.
  ApplyTeamColorTable(teams.TeamTable[n], teams.ManagerTable[n]);
}

// Reads the abbreviation stored in the record, so it should run after SetTeamColorsAndAbbreviation
// when the logo is to follow the table: New York(N) in 1958 first becomes "NYM" and then gets
// "NewYorkM.jpg".
void SetTeamLogoName(int club) {
  if (!manager::IsManagerTeam(club)) return;
  auto& t = League().teams.TeamTable[static_cast<std::size_t>(club)];
  t.Set(team::LogoName, TeamLogoNameFor(platform::Trim(t.Get(team::Abbreviation)), t.Get(team::Year)));
}

void GetTimeZone(int club) {
  if (!manager::IsManagerTeam(club)) return;
  auto& teams = League().teams;
  const auto n = static_cast<std::size_t>(club);
  // Depends on the city alone, not on year or abbreviation, so it only needs repeating when the
  // city changes.
  teams.ManagerTable[n].Set(manager::TimeZone, TimeZoneOfCity(platform::Trim(teams.TeamTable[n].Get(team::City))));
}

void LoadHistoricTeamCodes() {
  TeamTablesState& s = TeamTables();
  const ProgramFile file = ProgramFilePath(kHistoricCodesFileName);
  // Set before the file is touched, so a missing or unreadable file counts as loaded. Otherwise
  // GetHistoricTeamCode would try again, and report the problem again, for each club.
  s.HistoricCodesLoaded = true;
  // Remembered so that GetHistoricTeamCode can tell when the program file path has moved to
  // another place.
  s.HistoricCodesSource = file.host.string();
  // Emptied before the early returns, so that a failed load does not leave the rows of a previous
  // file in use.
  s.HistoricCodeRows.clear();
  std::error_code ec;
  // A file that is simply not there is a normal case and passes silently. An error while checking
  // is not the same thing and goes on to the report below.
  if (!std::filesystem::exists(file.host, ec) && !ec) return;
  // A failed check, an unreadable file and a failed read all end as an empty optional, so one
  // message serves the three.
  auto text = ec || ExistsButUnreadable(file.host) ? std::nullopt : platform::ReadWholeFile(file.host);
  if (!text) {
    ReportFileProblem("The team code file " + file.windowsPath +
                      " could not be read. Clubs keep their own abbreviations as codes.");
    // The rows are empty at this point, which makes HistoricCodeFor return each club's trimmed
    // abbreviation, as the message says.
    return;
  }
  s.HistoricCodeRows = ParseHistoricCodes(*text);
}

void GetHistoricTeamCode(int club) {
  if (!manager::IsManagerTeam(club)) return;
  const auto n = static_cast<std::size_t>(club);
  TeamTablesState& s = TeamTables();
  // Loads on first use and again whenever the path differs from the one last read. The load fills
  // the same object that s refers to, so the new rows are visible below.
  if (!s.HistoricCodesLoaded || s.HistoricCodesSource != ProgramFilePath(kHistoricCodesFileName).host.string())
    LoadHistoricTeamCodes();
  const auto& t = League().teams.TeamTable[n];
  // The code goes into the loader's array under the club's number; the abbreviation in the team
  // record is not altered.
  TeamLoader().HistoricTeamCodes[n] =
      HistoricCodeFor(s.HistoricCodeRows, platform::Trim(t.Get(team::City)), t.Get(team::Year), t.Get(team::Abbreviation));
}

namespace {
// Registers the reset function during program start-up. Passing its address does not call it, so
// the tables are still created only on first use.
const platform::StateResetRegistrar kStateReset{"team tables", &ResetTeamTables};
}  // namespace

}  // namespace halvar::league
