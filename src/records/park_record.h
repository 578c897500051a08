// One ballpark of the "PARKS" / "Parks-User" files: names, climate, dimensions,
// yearly park factors by batter's hand, picture names, marker positions and
// up to three dated configurations.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"

namespace halvar::records {

// 2331 bytes of fields in a 2500-byte file record; the tail is left as the file has it.
struct ParkRecord : Image<2331> {
  // Distance from one record to the next in the file, not the size of the image: 2500 - 2331
  // leaves 169 bytes after the fields, so stepping by the image size would drift off the record
  // boundaries.
  static constexpr std::size_t kRecordLength = 2500;
};

namespace park {

inline constexpr int kFirstFactorYear = 1876;
inline constexpr int kLastFactorYear = 2050;
// The literal offsets below depend on this count: a two-hand table takes 350 bytes, so hits at 40
// are followed by doubles at 390. Changing either year bound moves every field after the first
// table and breaks existing files.
inline constexpr std::size_t kFactorYears = kLastFactorYear - kFirstFactorYear + 1;  // 175

// A Byte table by batter's hand (1 left, 2 right) and season, hand 1 first.
struct HandYearTable {
  std::size_t offset;
  static constexpr std::size_t kWidth = 2 * kFactorYears;
  // HitsFactor(2, 1900) gives 40 + 175 + 24 = byte 239. The caller must keep hand to 1 or 2 and
  // year to 1876 through 2050: year 2051 for hand 1 would address hand 2's 1876.
  constexpr At<std::uint8_t> operator()(int hand, int year) const {
    return {offset + static_cast<std::size_t>(hand - 1) * kFactorYears + static_cast<std::size_t>(year - kFirstFactorYear)};
  }
};
// Describes both hands as a single 350-byte run. Declaring this overload hides the outer Spec from
// ordinary lookup, hence the using-declaration that follows.
constexpr FieldSpec Spec(std::string_view name, HandYearTable t) { return {name, t.offset, HandYearTable::kWidth, Kind::Byte}; }
using records::Spec;

// Picture names by configuration (0 default, 1 to 3 dated) and kind (0 day,
// 1 night, 2 alternate); the kind varies fastest.
inline constexpr int kPhotoDay = 0;
inline constexpr int kPhotoNight = 1;
inline constexpr int kPhotoAlternate = 2;
struct ConfigPhotoTable {
  std::size_t offset;
  static constexpr std::size_t kWidth = 4 * 3 * 30;
  // ConfigPhotos(2, kPhotoNight) gives 1914 + (2 * 3 + 1) * 30 = byte 2124. Configuration counts
  // from 0 here, while the year arrays count from 1, so the default has no years of its own.
  constexpr TextAt<30> operator()(int configuration, int kind) const {
    return {offset + static_cast<std::size_t>(configuration * 3 + kind) * 30};
  }
};
// All twelve names form one 360-byte Text entry, so code walking the layout must not take it for a
// single string.
constexpr FieldSpec Spec(std::string_view name, ConfigPhotoTable t) { return {name, t.offset, ConfigPhotoTable::kWidth, Kind::Text}; }

inline constexpr TextAt<20> OldName{0};
inline constexpr TextAt<20> City{20};
inline constexpr HandYearTable HitsFactor{40};
inline constexpr HandYearTable DoublesFactor{390};
inline constexpr HandYearTable TriplesFactor{740};
inline constexpr HandYearTable HomeRunsFactor{1090};
// Not split by hand, and indexed by the season itself: 1900 is byte 1440 + 24 = 1464.
inline constexpr ArrayAt<std::uint8_t, kFactorYears, kFirstFactorYear> InfieldErrorsFactor{1440};
// Indexed by calendar month, so July (7) is byte 1615 + 4 = 1619.
inline constexpr ArrayAt<std::uint8_t, 8, 3> AverageTemperature{1615};  // March to October
inline constexpr TextAt<30> DayPhoto{1623};
inline constexpr At<std::uint8_t> Precipitation{1653};
inline constexpr At<std::uint8_t> Wind{1654};
// Two-byte values from an odd offset; CF, element 3, is at 1659. Don't assume they are aligned for
// direct access.
inline constexpr ArrayAt<std::int16_t, 5, 1> FenceDistance{1655};  // LF, LCF, CF, RCF, RF
inline constexpr ArrayAt<std::uint8_t, 5, 1> FenceHeight{1665};
inline constexpr At<std::uint8_t> FoulTerritory{1670};
inline constexpr At<std::uint8_t> Surface{1671};  // 2 turf, else grass
inline constexpr At<std::int16_t> FirstYear{1672};
inline constexpr At<std::int16_t> LastYear{1674};
inline constexpr At<std::uint8_t> Roof{1740};  // 0 open, 1 dome, 2 retractable
inline constexpr ArrayAt<std::uint8_t, 9, 1> FielderX{1741};
inline constexpr ArrayAt<std::uint8_t, 9, 1> FielderY{1750};
inline constexpr ArrayAt<std::uint8_t, 3, 1> RunnerX{1759};
inline constexpr ArrayAt<std::uint8_t, 3, 1> RunnerY{1762};
// Y comes before X here, the reverse of the other marker pairs.
inline constexpr ArrayAt<std::uint8_t, 2, 1> BatterY{1765};
inline constexpr ArrayAt<std::uint8_t, 2, 1> BatterX{1767};
inline constexpr ArrayAt<std::uint8_t, 5, 1> FenceTopX{1769};
inline constexpr ArrayAt<std::uint8_t, 5, 1> FenceTopY{1774};
inline constexpr ArrayAt<std::uint8_t, 5, 1> FenceBottomX{1779};
inline constexpr ArrayAt<std::uint8_t, 5, 1> FenceBottomY{1784};
inline constexpr At<std::uint8_t> PhotoMarker{1789};
// The three single picture names lie apart, at 1623, 1790 and 1821, so they can't be indexed by
// kind as ConfigPhotos can.
inline constexpr TextAt<30> NightPhoto{1790};
inline constexpr At<std::uint8_t> PhotoCopyMarker{1820};
inline constexpr TextAt<30> AlternatePhoto{1821};
inline constexpr ArrayAt<std::uint8_t, 10, 1> GrandstandPositions{1851};
inline constexpr At<std::uint8_t> ScoreboardX{1861};
inline constexpr At<std::uint8_t> ScoreboardY{1862};
// Ten characters longer than OldName, so a name that fits here may not fit there.
inline constexpr TextAt<30> ParkName{1864};
inline constexpr At<std::uint8_t> NameMarker{1894};
inline constexpr At<std::int32_t> Capacity{1895};
inline constexpr TextAt<5> ParkCode{1900};
inline constexpr At<std::uint8_t> PlayByPlayBoxSize{1905};
inline constexpr At<std::uint8_t> FieldPhotoSize{1906};
inline constexpr At<std::uint8_t> MainPhotoSize{1907};
inline constexpr ArrayAt<std::uint8_t, 2, 1> OnDeckX{1909};
inline constexpr ArrayAt<std::uint8_t, 2, 1> OnDeckY{1911};
inline constexpr At<std::uint8_t> ConfigPhotoMarker{1913};
inline constexpr ConfigPhotoTable ConfigPhotos{1914};
// All three first years precede the last years, rather than alternating: configuration 2 uses
// bytes 2276 and 2282.
inline constexpr ArrayAt<std::int16_t, 3, 1> ConfigFromYear{2274};
inline constexpr ArrayAt<std::int16_t, 3, 1> ConfigToYear{2280};

// Values of the one-time upgrade markers.
inline constexpr std::uint8_t kPhotoMarkerDone = 99;
// Compare as an unsigned byte; as a signed one, 222 would read as -34 and never match.
inline constexpr std::uint8_t kPhotoCopyMarkerDone = 222;
inline constexpr std::uint8_t kNameMarkerDone = 123;
inline constexpr std::uint8_t kConfigPhotoMarkerDone = 77;

// Entries run in offset order, with unused bytes listed as Reserved, so a new field carved from a
// gap must shrink or split that entry.
inline constexpr std::array kLayout = {
    Spec("OldName", OldName),
    Spec("City", City),
    Spec("HitsFactor", HitsFactor),
    Spec("DoublesFactor", DoublesFactor),
    Spec("TriplesFactor", TriplesFactor),
    Spec("HomeRunsFactor", HomeRunsFactor),
    Spec("InfieldErrorsFactor", InfieldErrorsFactor),
    Spec("AverageTemperature", AverageTemperature),
    Spec("DayPhoto", DayPhoto),
    Spec("Precipitation", Precipitation),
    Spec("Wind", Wind),
    Spec("FenceDistance", FenceDistance),
    Spec("FenceHeight", FenceHeight),
    Spec("FoulTerritory", FoulTerritory),
    Spec("Surface", Surface),
    Spec("FirstYear", FirstYear),
    Spec("LastYear", LastYear),
    Reserved(1676, 64),
    Spec("Roof", Roof),
    Spec("FielderX", FielderX),
    Spec("FielderY", FielderY),
    Spec("RunnerX", RunnerX),
    Spec("RunnerY", RunnerY),
    Spec("BatterY", BatterY),
    Spec("BatterX", BatterX),
    Spec("FenceTopX", FenceTopX),
    Spec("FenceTopY", FenceTopY),
    Spec("FenceBottomX", FenceBottomX),
    Spec("FenceBottomY", FenceBottomY),
    Spec("PhotoMarker", PhotoMarker),
    Spec("NightPhoto", NightPhoto),
    Spec("PhotoCopyMarker", PhotoCopyMarker),
    Spec("AlternatePhoto", AlternatePhoto),
    Spec("GrandstandPositions", GrandstandPositions),
    Spec("ScoreboardX", ScoreboardX),
    Spec("ScoreboardY", ScoreboardY),
    Reserved(1863, 1),
    Spec("ParkName", ParkName),
    Spec("NameMarker", NameMarker),
    Spec("Capacity", Capacity),
    Reserved(1899, 1),
    Spec("ParkCode", ParkCode),
    Spec("PlayByPlayBoxSize", PlayByPlayBoxSize),
    Spec("FieldPhotoSize", FieldPhotoSize),
    Spec("MainPhotoSize", MainPhotoSize),
    Reserved(1908, 1),
    Spec("OnDeckX", OnDeckX),
    Spec("OnDeckY", OnDeckY),
    Spec("ConfigPhotoMarker", ConfigPhotoMarker),
    Spec("ConfigPhotos", ConfigPhotos),
    Spec("ConfigFromYear", ConfigFromYear),
    Spec("ConfigToYear", ConfigToYear),
    Reserved(2286, 45),
};
// The last entry ends at 2286 + 45 = 2331, the image size; the file record's tail is outside this
// check.
static_assert(Contiguous(kLayout, ParkRecord::kSize));

}  // namespace park
}  // namespace halvar::records
