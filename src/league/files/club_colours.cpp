/*
 * Decides whether a club's text colour can be read on its background and puts black or white in
 * its place where it cannot. Each colour becomes a luminance, two luminances a contrast ratio, and
 * a channel-by-channel comparison keeps pairs of like lightness but different hue.
 */
#include "league/files/club_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace halvar::league {

namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

// One channel of 0..255 as the display's linear light.
double Linear(std::uint32_t channel) {
  const double c = static_cast<double>(channel & 0xFF) / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(std::uint32_t colour) {
  // Red is the low byte, so the shifts pick green, then blue. The weights add up to 1: white gives
  // 1.05 / 0.05 = 21 against black.
  return 0.2126 * Linear(colour) + 0.7152 * Linear(colour >> 8) + 0.0722 * Linear(colour >> 16);
}

bool NearInEveryChannel(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) >= kNearChannels) return false;
  }
  return true;
}

}  // namespace

double ColourContrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t ReadableTextColour(std::uint32_t fore, std::uint32_t back, double floor) {
  fore &= 0xFFFFFF;
  back &= 0xFFFFFF;
  if (ColourContrast(fore, back) >= floor || !NearInEveryChannel(fore, back)) return fore;
  return ColourContrast(kBlack, back) >= ColourContrast(kWhite, back) ? kBlack : kWhite;
}

}  // namespace halvar::league
