// The preferences window's samples, from the stored preferences.
#include "season/setup/preference_samples.h"

#include "platform/basic.h"

namespace halvar::season {
namespace {

namespace gs = records::game_setup;

// The smallest picture file worth loading.
constexpr long long kSmallestPicture = 50;
// LogoUsable cuts the last four characters off the name to get its ending, so this floor also
// keeps that cut from starting before the name does.
constexpr std::size_t kShortestLogoName = 6;

}  // namespace

FielderLabelSample SampleFielderLabel(const records::GameSetupRecord& setup) {
  std::string text;
  if (setup.Get(gs::FieldLabelPosition) == 1) text += "SS ";
  if (setup.Get(gs::FieldLabelLastName) == 1) text += "Smith ";
  if (setup.Get(gs::FieldLabelFieldingRange) == 1) text += "10 ";
  if (setup.Get(gs::FieldLabelFieldingPct) == 1) text += " .985 ";
  if (setup.Get(gs::FieldLabelThrowingArm) == 1) text += " a10 ";
  if (setup.Get(gs::FieldLabelUniformNumber) == 1) text += "19 ";
  FielderLabelSample s;
  // With no piece chosen the caption is just the two added spaces.
  s.caption = " " + platform::Trim(text) + " ";
  static constexpr int kPoints[] = {10, 8, 9, 12, 14};
  const int size = setup.Get(gs::PlayerLabelFontSize);
  // The setting is an index in the font list's order, not a size: 0 gives 10 points, 1 gives 8 and
  // 4 gives 14. Anything above 4 falls back to 10, which keeps the lookup inside the table.
  s.pointSize = size <= 4 ? kPoints[size] : kPoints[0];
  s.bold = setup.Get(gs::FielderFontBold) != 0;
  switch (setup.Get(gs::PhotoBorderStyle)) {
    case 1: s.border = SampleShape::RoundedRectangle; break;
    case 2: s.border = SampleShape::Oval; break;
    default: s.border = SampleShape::Rectangle; break;
  }
  // Style 3 is the list's None. The switch above leaves it a rectangle, so this flag alone tells
  // it from style 0.
  s.firstBorderShown = setup.Get(gs::PhotoBorderStyle) != 3;
  return s;
}

std::string PhotoIconsSummary(const records::GameSetupRecord& setup) {
  std::string text;
  if (setup.Get(gs::PhotoBatter) == 1) text += "Batter\r";
  if (setup.Get(gs::PhotoPitcher) == 1) text += "Pitcher\r";
  if (setup.Get(gs::PhotoFielders) == 1) text += "Fielders\r";
  if (setup.Get(gs::PhotoBaseRunners) == 1) text += "Runners";
  return text.empty() ? "Photo Icons:\rNone" : text;
}

ChalkboardSample SampleChalkboardIcon(const records::GameSetupRecord& setup) {
  ChalkboardSample s;
  // The circle wins when both shapes are on, and with neither on the struct's default stands,
  // which is the circle too.
  if (setup.Get(gs::ChalkboardCircle) == 1) s.shape = SampleShape::Circle;
  else if (setup.Get(gs::ChalkboardSquare) == 1) s.shape = SampleShape::RoundedSquare;
  std::string text;
  if (setup.Get(gs::ChalkboardIconPosition) == 1) text += "SS-";
  if (setup.Get(gs::ChalkboardIconInitials) == 1) text += "JS-";
  if (setup.Get(gs::ChalkboardIconRating) == 1) text += "10-";
  if (setup.Get(gs::ChalkboardIconUniformNumber) == 1) text += "19-";
  // Each piece brings its own dash, so position and rating give "SS-10-" and the last dash goes
  // here.
  if (!text.empty() && text.back() == '-') text.pop_back();
  s.text = platform::Trim(text);
  return s;
}

bool LogoUsable(std::string_view logoName, long long fileSize) {
  const std::string name = platform::Trim(logoName);
  if (name.size() < kShortestLogoName) return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  // "JPEG" is compared without its dot because only four characters are cut.
  const std::string ending = platform::UCase(name.substr(name.size() - 4));
  if (ending != ".JPG" && ending != ".BMP" && ending != ".GIF" && ending != ".WMF" && ending != "JPEG") return false;
  return fileSize >= kSmallestPicture;
}

int ParkEffectYear(int homeYear, int pitcherYear) {
  constexpr int kFirstShown = 1880, kLastShown = 2050;
  // A 1996 club facing a 1995 pitcher shows 1995; facing a 1994 pitcher it keeps 1996.
  if (homeYear == pitcherYear + 1 && pitcherYear > 0) homeYear = pitcherYear;
  // Both years must be in range: a pitcher year of 0 gives 0 even when the club's year is good.
  const bool inRange = homeYear >= kFirstShown && homeYear <= kLastShown && pitcherYear >= kFirstShown &&
                       pitcherYear <= kLastShown;
  return inRange ? homeYear : 0;
}

ParkEffects ParkEffectsIn(const records::ParkRecord& park, int year) {
  namespace pk = records::park;
  constexpr int kNeutral = 100;
  ParkEffects e;
  // Factors centre on 100, so a stored 112 becomes 12 and 95 becomes -5.
  e.infieldErrors = park.Get(pk::InfieldErrorsFactor, static_cast<std::size_t>(year)) - kNeutral;
  // Hands count from 1, so element 0 of each array stays 0.
  for (int hand = 1; hand <= 2; ++hand) {
    e.hits[hand] = park.Get(pk::HitsFactor(hand, year)) - kNeutral;
    e.doubles[hand] = park.Get(pk::DoublesFactor(hand, year)) - kNeutral;
    e.triples[hand] = park.Get(pk::TriplesFactor(hand, year)) - kNeutral;
    e.homeRuns[hand] = park.Get(pk::HomeRunsFactor(hand, year)) - kNeutral;
  }
  return e;
}

}  // namespace halvar::season
