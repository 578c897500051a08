// The CSV correction lists of the first and the spaced-name passes: one entry
// a line, read by the list reader (list_files.h) into correction entries.
//
//   place,key form,key,qualifiers,patch
// `place` is where in its pass the entry runs; the key is compared, whole and
// exactly, with the key form built afresh from the record; qualifiers are
// "Field op value" items joined by ";" (op = <> < > <= >=, or "=a..b" for a
// range, both ends included), all of which must hold; the patch is a list of
// "Field=value", "Field>=value" (raised to it when below), "Field<=value"
// (lowered to it when above), "Total.F=sum" and "Against.R.F=diff" items,
// applied in their order. The field names are those of `FieldNamed`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/corrections/entries.h"
#include "league/corrections/list_files.h"

namespace halvar::league::corrections::lists {

inline constexpr std::string_view kFirstPassListFileName = "BB-Corrections-First-Pass.txt";
inline constexpr std::string_view kSpacedNameListFileName = "BB-Corrections-Spaced-Names.txt";

// Key forms: "joined-exact", "joined-capitals", "spaced-exact", "spaced-capitals",
// "first", "last", "short" (one trimmed name), "first-last" (key "First|Last",
// both names must match), "short-or-last" (the short name or the last name
// matches) and "team-city" (the trimmed city of the club being loaded).

// A field by its list name, e.g. "Year", "Bats", "Range.SS", "Batting.L.Hits",
// "BattingTotals.Doubles", "Allowed.R.AtBats", "AllowedTotals.Walks",
// "Extras.StolenBases", "Pitching.OutsPitched", "Fielding.CF.Putouts",
// "AvailableFromMonth", "Inactive.StartMonth", "CorrectionsApplied", "Salary",
// "Team.City", "Team.City5", "Team.Year", "Team.Abbreviation", "SlotTeam.City".
std::optional<FieldRef> FieldNamed(std::string_view name);

// One line's values as an entry of one of `places`; nullopt when they do not read as one.
std::optional<Entry> ParsePlaceEntry(const std::vector<std::string>& values,
                                     const std::vector<std::string_view>& places);

// The places of each pass, in the order the pass runs them.
namespace first_pass {
inline constexpr std::string_view kFirst = "first";         // before the general repairs
inline constexpr std::string_view kSecond = "second";       // up to the short-name placeholder
inline constexpr std::string_view kSecondLate = "second-late";  // after it
inline constexpr std::string_view kThird = "third";         // before the 1949 pitchers and the split fitting
}  // namespace first_pass
namespace spaced_pass {
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kPitchersBatting1927 = "pitchers-batting-1927";  // alternatives
inline constexpr std::string_view kBeforeSwitchHitters = "before-switch-hitters";
inline constexpr std::string_view kAfterSwitchHitters = "after-switch-hitters";
inline constexpr std::string_view kSalaries2018 = "salaries-2018";  // alternatives
inline constexpr std::string_view kBeforeDoublePlays = "before-double-plays";
inline constexpr std::string_view kDoublePlays1950 = "double-plays-1950";  // alternatives
inline constexpr std::string_view kBeforeRbiEstimate = "before-rbi-estimate";
inline constexpr std::string_view kAfterRbiEstimate = "after-rbi-estimate";
inline constexpr std::string_view kRunsBattedIn2017 = "rbi-2017";  // alternatives
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kTransactionDates2017 = "transaction-dates-2017";  // behind the league rule
inline constexpr std::string_view kLater = "later";
}  // namespace spaced_pass

const ListShape& FirstPassListShape();
const ListShape& SpacedNameListShape();
// The lists of the two passes, as the program folder holds them.
const CorrectionList& FirstPassList();
const CorrectionList& SpacedNameList();

}  // namespace halvar::league::corrections::lists
