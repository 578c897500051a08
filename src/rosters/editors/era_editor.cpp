/*
 * Shows and edits one league's averages for one year, each typed box going straight into the
 * loaded era table. Choose picks the row that the other methods look up afresh on each call. Box
 * numbers index both the field table and the box table, with the games box handled apart.
 */
#include "rosters/editors/era_editor.h"

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/era_record.h"

namespace halvar::rosters::editors {

namespace {

namespace era = records::era;

constexpr int kGamesBox = 12;
constexpr int kDoublesBox = 1, kTriplesBox = 2, kHomeRunsBox = 3;
constexpr double kMostValue = 400;
constexpr const char* kInvalid = "Invalid Data!";

// Must keep the order of EraBoxes, since one box number indexes both.
const std::array<records::At<double>, kEraBoxes> kFields = {
    era::Hits,  era::Doubles, era::Triples, era::HomeRuns, era::Walks, era::Strikeouts, era::HitByPitch, era::SacrificeHits,
    era::SacrificeFlies, era::StolenBases, era::Errors, era::GroundedIntoDoublePlays,
    era::Hits,  // box 12 is the games, an integer field of its own
    era::RunsPerGame, era::EarnedRunAverage};

// Counts the characters after the point: "##0.00" gives 2, "##0" gives 0.
int Decimals(const char* mask) {
  const std::string m = mask;
  const auto dot = m.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(m.size() - dot - 1);
}

records::EraRecord& Row(int year, int league) { return league::League().era.At(year, league); }

}  // namespace

// The mask both formats the shown value and sets how many decimals a typed one keeps.
const std::array<EraBox, kEraBoxes>& EraBoxes() {
  static const std::array<EraBox, kEraBoxes> boxes = {{{"Hits", "##0.0"}, {"2B", "##0.0"}, {"3B", "##0.0"},
                                                       {"HR", "##0.0"}, {"W", "##0.0"}, {"K", "##0.0"},
                                                       {"HBP", "##0.0"}, {"SH", "##0.0"}, {"SF", "##0.0"},
                                                       {"SB", "##0.0"}, {"E", "##0.0"}, {"GIDP", "##0.0"},
                                                       {"Games", "##0"}, {"Runs/G", "##0.0"}, {"ERA", "##0.00"}}};
  return boxes;
}

EraEditor::EraEditor() = default;

// Year and league are checked separately, so a bad one keeps its old value while the other still
// changes.
void EraEditor::Choose(int year, int league) {
  if (year >= era::kFirstYear && year <= era::kLastYear) year_ = year;
  if (league >= 1 && league <= era::kLeagues) league_ = league;
}

std::string EraEditor::Name() const { return platform::Trim(Row(year_, league_).Get(era::LeagueName)); }

std::string EraEditor::BoxText(int box) const {
  const auto& r = Row(year_, league_);
  const double value = box == kGamesBox ? r.Get(era::Games) : r.Get(kFields[static_cast<std::size_t>(box)]);
  return platform::Format(value, EraBoxes()[static_cast<std::size_t>(box)].mask);
}

// OPS adds the unrounded parts, so .3304 and .4004 can show as .330 and .400 but total .731.
std::string EraEditor::Summary() const {
  const auto& r = Row(year_, league_);
  const double ob = r.Get(era::OnBasePercentage), slug = r.Get(era::SluggingPercentage);
  return " Avg: " + platform::Format(r.Get(era::BattingAverage), "#.000") + "  OB: " + platform::Format(ob, "#.000") +
         "  Slug: " + platform::Format(slug, "#.000") + "  OPS: " + platform::Format(ob + slug, "#.000") + " ";
}

std::string EraEditor::FrameCaption(const std::string& listedName) const {
  return std::to_string(year_) + " - " + platform::Trim(listedName) + " (" + std::to_string(league_) + ")";
}

// Out-of-range input stores 0 and sets emptied; exactly 400 is accepted.
std::string EraEditor::Type(int box, const std::string& text, bool& emptied) {
  emptied = false;
  double v = platform::Val(platform::Trim(text));
  if (v < 0 || v > kMostValue) {
    emptied = true;
    v = 0;  // the box is emptied, and an empty box stores 0
  }
  auto& r = Row(year_, league_);
  const EraBox& b = EraBoxes()[static_cast<std::size_t>(box)];
  const double stored = platform::MaskedValue(v, Decimals(b.mask));
  if (box == kGamesBox) {
    // The range check above keeps this well within 16 bits.
    r.Set(era::Games, static_cast<std::int16_t>(stored));
    return emptied ? kInvalid : "";
  }
  // Extra-base hits may not exceed hits: with 9.0 hits, 1.5 doubles and 0.3 triples, typing 8.0
  // home runs makes 9.8 and is refused. Emptied stays false for such an entry, telling the caller
  // that the old value stands.
  if (box == kDoublesBox || box == kTriplesBox || box == kHomeRunsBox) {
    double extra = stored;
    for (int other : {kDoublesBox, kTriplesBox, kHomeRunsBox})
      if (other != box) extra += r.Get(kFields[static_cast<std::size_t>(other)]);
    if (extra > r.Get(era::Hits)) return kInvalid;  // the field keeps its value
  }
  r.Set(kFields[static_cast<std::size_t>(box)], stored);
  return emptied ? kInvalid : "";
}

// Written to the chosen row at the field's 30 characters; Name trims it when reading back.
void EraEditor::TypeName(const std::string& text) {
  Row(year_, league_).Set(era::LeagueName, platform::FixedText(text, 30));
}

}  // namespace halvar::rosters::editors
