// Blank and neutral park values and the corrections of known parks by name.
#include "league/files/park_repairs.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/basic.h"

namespace halvar::league::park_repairs {
namespace p = records::park;
using records::ParkRecord;

namespace {

constexpr std::array<int, 8> kBlankTemperatures = {55, 60, 65, 75, 80, 80, 70, 60};  // March to October
constexpr std::array<int, 5> kBlankDistances = {320, 370, 410, 370, 320};
constexpr int kBlankHeight = 8;

// All five arguments are plain ints, so the compiler can't catch two that are swapped. The order
// is roof, surface, wind, precipitation, foul territory.
void SetClimate(ParkRecord& park, int roof, int surface, int wind, int precipitation, int foul) {
  park.Set(p::Roof, roof);
  park.Set(p::Surface, surface);
  park.Set(p::Wind, wind);
  park.Set(p::Precipitation, precipitation);
  park.Set(p::FoulTerritory, foul);
}

// Months index the record directly, while the array starts at March: July (7) reads values[4],
// which is 80 in the blank table.
void SetTemperatures(ParkRecord& park, const std::array<int, 8>& values) {
  for (int m = 3; m <= 10; ++m) park.Set(p::AverageTemperature, m, values[m - 3]);
}

void SetDistances(ParkRecord& park, const std::array<int, 5>& values) {
  for (int i = 1; i <= 5; ++i) park.Set(p::FenceDistance, i, values[i - 1]);
}

void SetHeights(ParkRecord& park, const std::array<int, 5>& values) {
  for (int i = 1; i <= 5; ++i) park.Set(p::FenceHeight, i, values[i - 1]);
}

void SetBlankDimensions(ParkRecord& park) {
  SetTemperatures(park, kBlankTemperatures);
  SetDistances(park, kBlankDistances);
  SetHeights(park, {kBlankHeight, kBlankHeight, kBlankHeight, kBlankHeight, kBlankHeight});
}

// Only the five fence points are taken; roof, climate and factors of `park` stay as they were.
void CopyDimensions(ParkRecord& park, const ParkRecord& from) {
  for (int i = 1; i <= 5; ++i) {
    park.Set(p::FenceHeight, i, from.Get(p::FenceHeight, i));
    park.Set(p::FenceDistance, i, from.Get(p::FenceDistance, i));
  }
}

}  // namespace

std::string StoredName(const ParkRecord& park) { return park.Get(p::ParkName); }
std::string TrimmedName(const ParkRecord& park) { return platform::Trim(park.Get(p::ParkName)); }

// The comparison is case-sensitive and padding counts. A field shorter than the prefix gives
// false.
bool StartsWith(const std::string& field, std::string_view prefix) {
  return field.size() >= prefix.size() && std::string_view(field).substr(0, prefix.size()) == prefix;
}

// Capacity and pictures are not touched, so a reset slot keeps those it had.
void SetBlankPark(ParkRecord& park, int year, const ParkRecord& neutral) {
  park.Set(p::ParkName, "No Name");
  park.Set(p::City, "Anycity");
  park.Set(p::FirstYear, year);
  park.Set(p::LastYear, year);
  SetClimate(park, 0, 1, 4, 4, 3);
  SetBlankDimensions(park);
  // Park 1 may be passed as both arguments. Its factor tables are then already in place, and
  // memcpy must not be given overlapping ranges.
  if (&park != &neutral) {
    std::memcpy(park.bytes.data() + kFactorsBegin, neutral.bytes.data() + kFactorsBegin, kFactorsEnd - kFactorsBegin);
  }
}

void SetNeutralParkValues(ParkRecord& park) {
  park.Set(p::ParkName, "Neutral Park");
  park.Set(p::City, "Anycity");
  park.Set(p::Surface, 1);
  park.Set(p::Wind, 4);
  park.Set(p::Precipitation, 4);
  park.Set(p::FoulTerritory, 3);
  SetBlankDimensions(park);
}

// The marker limits the copy to one time. Loading and saving both call this, and without the
// marker a later rename would be overwritten by the old name.
void UpgradeParkName(ParkRecord& park) {
  if (park.Get(p::NameMarker) == p::kNameMarkerDone) return;
  park.Set(p::NameMarker, p::kNameMarkerDone);
  park.Set(p::ParkName, park.Get(p::OldName));
}

void SetSeasonFactors(ParkRecord& park, int year, const SeasonFactors& f) {
  for (int hand = 1; hand <= 2; ++hand) {
    park.Set(p::HitsFactor(hand, year), f.hits[hand - 1]);
    park.Set(p::DoublesFactor(hand, year), f.doubles[hand - 1]);
    park.Set(p::TriplesFactor(hand, year), f.triples[hand - 1]);
    park.Set(p::HomeRunsFactor(hand, year), f.homeRuns[hand - 1]);
  }
  // A negative value leaves the stored one, while 0 would be written like any other factor.
  if (f.infieldErrors >= 0) park.Set(p::InfieldErrorsFactor, year, f.infieldErrors);
}

void SetSeasonNeutral(ParkRecord& park, int year, bool infieldErrorsToo) {
  // With `infieldErrorsToo` false the -1 keeps the season's infield errors, even though the other
  // factors become 100.
  SeasonFactors neutral{{100, 100}, {100, 100}, {100, 100}, {100, 100}, infieldErrorsToo ? 100 : -1};
  SetSeasonFactors(park, year, neutral);
}

void CorrectStoredPark(ParkRecord& park) {
  const std::string name = StoredName(park);
  // The test on the last season lets the correction apply only while the record ends at 2017, so
  // 2018 factors in a record already extended are kept.
  if (StartsWith(name, "SunTrust") && park.Get(p::LastYear) == 2017) {
    park.Set(p::LastYear, 2018);
    SetSeasonFactors(park, 2018, {{97, 105}, {97, 99}, {67, 95}, {74, 88}, 141});
  }
  if (StartsWith(name, "Guarante") && park.Get(p::LastYear) == 2017) {
    park.Set(p::LastYear, 2018);
    SetSeasonFactors(park, 2018, {{82, 101}, {97, 86}, {116, 43}, {97, 96}, 100});
  }
  if (StartsWith(name, "Dolphins")) park.Set(p::Roof, 0);
  if (StartsWith(name, "Anaheim")) park.Set(p::FenceDistance, 1, 330);
  if (StartsWith(name, "Great Am")) park.Set(p::Roof, 0);
  if (StartsWith(name, "No Name")) park.Set(p::Roof, 0);
  // This has to come before the temperature test, which may still set the roof to 1, even for
  // parks whose roof was just cleared by name.
  if (park.Get(p::Roof) > 2) park.Set(p::Roof, 0);
  // A constant climate through the season means a roof over it.
  auto temp = [&](int month) { return park.Get(p::AverageTemperature, month); };
  // Zero means no temperature yet, and the gaps are filled only later, so an empty record must not
  // pass as constant. The blank table does not match either: March is 55 and May 65.
  if (temp(7) != 0 && temp(3) != 0 && temp(3) == temp(5) && temp(4) == temp(9)) park.Set(p::Roof, 1);
  const std::string defaultDay = park.Get(p::ConfigPhotos(0, p::kPhotoDay));
  // A field whose first and last four characters agree, such as one repeated character throughout,
  // is emptied. The field must be at least four characters wide, or the start of the second substr
  // wraps round.
  if (defaultDay.substr(0, 4) == defaultDay.substr(defaultDay.size() - 4)) park.Set(p::ConfigPhotos(0, p::kPhotoDay), "");
  // The new factor of 165 is above the limit of 70, so a corrected record no longer matches.
  // Infield errors are not given and stay.
  if (platform::Trim(name) == "Yankee Stadium I" && park.Get(p::HomeRunsFactor(1, 1940)) < 70) {
    SetSeasonFactors(park, 1940, {{97, 102}, {73, 85}, {67, 110}, {165, 105}});
  }
  if (StartsWith(name, "Tropicana") && park.Get(p::HomeRunsFactor(1, 2017)) < 60) {
    SetSeasonFactors(park, 2017, {{94, 98}, {82, 90}, {108, 120}, {78, 107}, 84});
  }
}

// The loader runs this in park order, before it fills zero temperatures and fence points, so zeros
// copied from `model` are still filled afterwards. `park` may itself be `neutral` or `model`.
void CorrectAnyPark(ParkRecord& park, const ParkRecord& neutral, const ParkRecord& model) {
  // The name is asked at every repair but changes only where a repair renames
  // the park; those take it again.
  std::string name = TrimmedName(park);
  const auto renamed = [&] { name = TrimmedName(park); };
  auto city = [&] { return park.Get(p::City); };
  // The whole trimmed name must match, case included, unlike the prefix tests on the stored name.
  auto is = [&](std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };

  if (is({"Jack Murphy Stadium"})) SetSeasonFactors(park, 1996, {{98, 103}, {80, 99}, {124, 88}, {98, 111}});
  if (is({"Guaranteed Rate Field"}) && park.Get(p::HitsFactor(1, 2017)) == 111) {
    SetSeasonFactors(park, 2017, {{89, 96}, {85, 91}, {91, 94}, {131, 111}, 131});
  }
  if (is({"Guaranteed Rate Field"}) && park.Get(p::HitsFactor(1, 2019)) != 92) {
    SetSeasonFactors(park, 2019, {{92, 96}, {60, 101}, {56, 28}, {150, 112}});
  }
  // The literal is exactly 30 characters, the full width of the stored name, so the longer name is
  // matched as it was cut.
  if (StoredName(park) == "Polo Grounds II (Southwest Dia") {
    SetBlankPark(park, 2013, neutral);
    renamed();
  }
  if (is({"U.S. Cellular Field"})) park.Set(p::Roof, 0);
  if (StartsWith(StoredName(park), "Griffith") && park.Get(p::Capacity) == 10500) park.Set(p::Capacity, 29023);
  // The city is changed too, so the next Kansas test no longer matches. The name now starts with
  // "Neutral", which keeps the loader from blanking the park as an unused slot; its factors and
  // fences remain.
  if (StartsWith(city(), "Kansas") && is({"Municipal Stadium I"})) {
    park.Set(p::ParkName, neutral.Get(p::ParkName));
    park.Set(p::City, neutral.Get(p::City));
    renamed();
  }
  if (StartsWith(city(), "Kansas") && is({"Municipal Stadium II"})) {
    park.Set(p::ParkName, "Municipal Stadium");
    renamed();
  }
  if (is({"South Side Park"})) {
    park.Set(p::FirstYear, 1901);
    park.Set(p::LastYear, 1910);
  }
  if (is({"Jack Murphy Stadium"})) park.Set(p::LastYear, 1996);
  if (is({"Polo Grounds IV"})) park.Set(p::LastYear, 1910);
  if (is({"League Park Cinc-I"})) park.Set(p::LastYear, 1900);
  if (is({"Qualcomm Stadium"})) {
    park.Set(p::FirstYear, 1997);
    park.Set(p::LastYear, 2003);
    park.Set(p::InfieldErrorsFactor, 2004, 100);
  }
  if (is({"Veterans Stadium"})) {
    park.Set(p::LastYear, 2003);
    park.Set(p::InfieldErrorsFactor, 2004, 100);
  }
  if (is({"Dolphin Stadium", "Land Shark Stadium"})) {
    park.Set(p::Roof, 0);
    park.Set(p::Surface, 0);
    park.Set(p::Wind, model.Get(p::Wind));
    park.Set(p::Precipitation, model.Get(p::Precipitation));
    for (int m = 3; m <= 10; ++m) park.Set(p::AverageTemperature, m, model.Get(p::AverageTemperature, m));
  }
  // The two lists overlap on purpose of the data: Dolphin Stadium takes climate and fences, Land
  // Shark Stadium only the climate, and Joe Robbie Stadium only the fences.
  if (is({"Dolphin Stadium", "Joe Robbie Stadium"})) CopyDimensions(park, model);
  if (is({"Joe Robbie Stadium"})) park.Set(p::InfieldErrorsFactor, 1993, park.Get(p::InfieldErrorsFactor, 1992));
  if (is({"Busch Stadium II"})) park.Set(p::FirstYear, 1995);
  if (is({"Huntington Avenue Grounds"})) SetDistances(park, {350, 440, 530, 375, 280});
  if (is({"Redfield Field"})) SetHeights(park, {18, 18, 18, 18, 8});
  // A first distance under 250 marks the record as uncorrected; the 368 written here ends the
  // match.
  if (is({"Zeraveman's Park III", "Zeraveman's Park II", "Zeraveman's Park I"}) &&
      park.Get(p::FenceDistance, 1) < 250) {
    SetDistances(park, {368, 379, 430, 354, 335});
    SetHeights(park, {12, 12, 12, 33, 33});
  }
  if (is({"Comiskey Park I"})) {
    park.Set(p::LastYear, 1990);
    park.Set(p::InfieldErrorsFactor, 1997, 100);
  }
  // No stored value is tested first, so climate, temperatures and fences of a park with this name
  // are overwritten at each load. Factors and seasons are left alone.
  if (is({"Busch Stadium III"})) {
    SetClimate(park, 0, 1, 4, 4, 3);
    SetTemperatures(park, {55, 68, 77, 85, 90, 87, 80, 69});
    SetDistances(park, {336, 388, 400, 385, 336});
    SetHeights(park, {9, 9, 9, 9, 9});
  }
}

}  // namespace halvar::league::park_repairs
