// Slugging texts of the league-wide player table.
#include "league/ratings/slugging.h"

#include "league/ratings/frame.h"
#include "platform/basic.h"

namespace halvar::league {

namespace bl = records::batting_line;

namespace {
constexpr int kHitsCap = 300;
}  // namespace

namespace ratings {

double LineSluggingAverage(records::ConstBattingLineView line) {
  const int atBats = line.Get(bl::AtBats);
  if (atBats <= 0) return 0;
  return static_cast<double>(records::TotalBases(line)) / atBats;
}

std::string SluggingAverageText(double value) {
  if (!(value > 0)) return " .000";
  // The display mask rounds halves away from zero; the value is then shown as rounded.
  const double v = platform::MaskedValue(value, 3);
  if (!(v > 0)) return " .000";
  const std::string text = platform::Format(v, "0.000");  // "0.300", "1.000", "12.500"
  if (v < 1) return " " + text.substr(1);
  return text;
}

}  // namespace ratings

void FormatDatabaseBattingLine(records::PlayerRecord& p, int set) {
  if (set < 1 || set > records::stat_set::kCount) set = 1;
  for (int hand = 1; hand <= 2; ++hand) {
    records::BattingLineView line = p.Batting(static_cast<std::size_t>(set + 3 * (hand - 1)));
    if (line.Get(bl::Hits) > kHitsCap) line.Set(bl::Hits, kHitsCap);
    Ratings().SluggingTexts[static_cast<std::size_t>(hand - 1)] =
        ratings::SluggingAverageText(ratings::LineSluggingAverage(line));
  }
}

}  // namespace halvar::league
