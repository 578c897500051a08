// The built-in park values and corrections that the park loader applies:
// blank and neutral parks, and the fixes of known parks by name.
#pragma once

#include <string>
#include <string_view>

#include "records/park_record.h"

namespace halvar::league::park_repairs {

// The park's name as stored (30 characters) and trimmed.
std::string StoredName(const records::ParkRecord& park);
std::string TrimmedName(const records::ParkRecord& park);
// True when the first characters of the padded field are `prefix` exactly.
bool StartsWith(const std::string& field, std::string_view prefix);

// The nine factor tables lie together from the hits table to the end of the
// infield errors; blank parks copy them whole from park 1.
inline constexpr std::size_t kFactorsBegin = records::park::HitsFactor.offset;
inline constexpr std::size_t kFactorsEnd =
    records::park::InfieldErrorsFactor.offset + records::park::InfieldErrorsFactor.kWidth;
static_assert(kFactorsEnd == records::park::AverageTemperature.offset);

// The blank-park values with first and last season `year`; the nine factor
// tables are copied from `neutral` (park 1).
void SetBlankPark(records::ParkRecord& park, int year, const records::ParkRecord& neutral);
// Park 1's fixed name, city, climate and dimensions (roof and capacity apart).
void SetNeutralParkValues(records::ParkRecord& park);
// Copies the 20-character name into the 30-character one, once.
void UpgradeParkName(records::ParkRecord& park);

// Hits, doubles, triples and home runs of both hands, and the infield errors, of one season.
struct SeasonFactors {
  int hits[2];
  int doubles[2];
  int triples[2];
  int homeRuns[2];
  int infieldErrors = -1;  // -1: left as it is
};
void SetSeasonFactors(records::ParkRecord& park, int year, const SeasonFactors& f);
// Every factor of both hands (and the infield errors) of one season.
void SetSeasonNeutral(records::ParkRecord& park, int year, bool infieldErrorsToo);

// Corrections of the parks read from "PARKS".
void CorrectStoredPark(records::ParkRecord& park);
// Corrections of every park; `neutral` is park 1 and `model` the Miami ground
// whose climate and dimensions its other names take.
void CorrectAnyPark(records::ParkRecord& park, const records::ParkRecord& neutral, const records::ParkRecord& model);

}  // namespace halvar::league::park_repairs
