// Number-to-text rules of the stat lines, built on the platform number masks.
#include "formulas/text.h"

#include <cmath>

#include "platform/basic.h"

namespace halvar::formulas {

using platform::Format;
using platform::NumberText;
using platform::Val;

double Ratio(double num, double den) { return den > 0 ? num / den : 0.0; }

namespace {

// The mask's text holds exactly rounded / scale, so reading it back is the
// same division while the whole number is exact.
constexpr double kExactWhole = 1e15;

int Places(int places) { return places == 1 || places == 2 ? places : 3; }

}  // namespace

double RoundForDisplay(double value, int places) {
  if (!(value > 0)) return value;
  const int digits = Places(places);
  const double rounded = platform::MaskRounded(value, digits);
  // digits is 1 to 3: the exact powers of ten, without a pow call.
  static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3};
  if (rounded < kExactWhole) return rounded / kScales[digits];
  switch (places) {
    case 1: return Val(Format(value, "###0.0"));
    case 2: return Val(Format(value, "#0.00"));
    default: return Val(Format(value, "#.###"));
  }
}

std::string ThreeDecimalText(double value) {
  double v = RoundForDisplay(value, 3);
  if (v >= 1) return "1.000";
  if (!(v > 0)) return " .000";
  // " .250": the thousandths as the mask "0.000" writes them, without its "0".
  const double rounded = platform::MaskRounded(v, 3);
  if (rounded >= 1000) return " " + Format(v, "0.000").substr(1);
  const int n = static_cast<int>(rounded);
  const char text[] = {' ', '.', static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                       static_cast<char>('0' + n % 10)};
  return std::string(text, sizeof text);
}

std::string SluggingText(double value) {
  double v = RoundForDisplay(value, 3);
  if (v > 1) return Format(v, "0.000");
  return ThreeDecimalText(v);
}

std::optional<std::string> RunsCreatedText(double value) {
  if (value < 0) return std::nullopt;
  double v = value < 100 ? RoundForDisplay(value, 1) : value;
  if (v == 0) return " 0.0";
  std::string d = NumberText(v);
  if (v >= 10) return d.substr(0, 4);
  return " " + d.substr(0, 3);
}

std::string OneDecimalText(double value) { return Format(value, "#0.0"); }

std::string EarnedRunAverageText(double value) { return NumberText(RoundForDisplay(value, 2)); }

std::string InningsPitchedText(int outs) {
  // Whole innings (cut down) and the remaining outs as the tenths digit.
  double innings = std::floor(outs / 3.0) + (outs % 3) / 10.0;
  std::string text = " " + Format(innings, "##0.0");
  while (text.size() < 4) text.insert(0, 1, ' ');
  return text;
}

}  // namespace halvar::formulas
