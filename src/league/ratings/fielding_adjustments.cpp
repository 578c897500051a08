// Outfield arm floors and the historical players' fielding corrections.
#include "league/ratings/fielding_adjustments.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace player = records::player;
namespace fl = records::fielding_line;
namespace pos = records::position;

namespace {

// Raises weak outfield arms to what games and assists support, then applies at most one correction
// per player from a program file. The corrections are parsed once into a table kept for the
// current program folder and looked up by a key of first and last name. ParseFieldingAdjustments
// and FieldingNameKey must build that key alike, or entries silently stop matching. A reset
// empties the table, and the next player rated loads it again.
constexpr int kReal = records::stat_set::kReal;
constexpr std::size_t kNameWidth = 15;  // the record's name fields

// Built on first use, so a reset can reach it whatever the order in which static objects are
// constructed.
FieldingAdjustmentState& Instance() {
  static FieldingAdjustmentState state;
  return state;
}

// Matches exactly, including case; an unknown name makes the parser skip the line.
std::optional<AdjustedRating> RatingNamed(std::string_view name) {
  if (name == "PitcherRange") return AdjustedRating::PitcherRange;
  if (name == "FirstBaseRange") return AdjustedRating::FirstBaseRange;
  if (name == "Hold") return AdjustedRating::Hold;
  if (name == "OutfieldArm") return AdjustedRating::OutfieldArm;
  if (name == "DoublePlayPivot") return AdjustedRating::DoublePlayPivot;
  return std::nullopt;
}

std::optional<AdjustmentRule> RuleNamed(std::string_view name) {
  if (name == "=") return AdjustmentRule::Set;
  if (name == ">=") return AdjustmentRule::AtLeast;
  if (name == "<=") return AdjustmentRule::AtMost;
  return std::nullopt;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    // The separator needs its spaces, so a hyphen inside a name does not split it. A line such as
    // "First - Last - Hold - >= - 7" gives five fields.
    const std::size_t at = line.find(" - ", start);
    fields.push_back(platform::Trim(line.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) return fields;
    start = at + 3;
  }
}

// The rating an entry corrects.
records::At<std::uint8_t> FieldOf(AdjustedRating rating) {
  switch (rating) {
    case AdjustedRating::PitcherRange: return player::RangeRating[pos::kPitcher];
    case AdjustedRating::FirstBaseRange: return player::RangeRating[pos::kFirstBase];
    case AdjustedRating::Hold: return player::HoldRating;
    case AdjustedRating::OutfieldArm: return player::OutfieldArm;
    case AdjustedRating::DoublePlayPivot: break;
  }
  // The pivot case breaks out to here, which gives every path a return value.
  return player::DoublePlayPivot;
}

void RaiseTo(records::PlayerRecord& p, records::At<std::uint8_t> field, int floor) {
  if (p.Get(field) < floor) p.Set(field, static_cast<std::uint8_t>(floor));
}

}  // namespace

void ResetFieldingAdjustments() { Instance() = FieldingAdjustmentState{}; }

std::string FieldingNameKey(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(player::FirstName)) + platform::Trim(p.Get(player::LastName));
}

// Drops a malformed line without a report and goes on with the next, so one bad entry does not
// cost the rest.
std::vector<FieldingAdjustment> ParseFieldingAdjustments(std::string_view text) {
  std::vector<FieldingAdjustment> table;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack a newline; it then runs to the end of the text.
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Converting first turns each character into one byte, so the cut at kNameWidth counts
    // characters and cannot split one.
    const std::string line = platform::Trim(platform::Utf8ToCp1252(raw));
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> f = Fields(line);
    if (f.size() != 5 || f[0].empty() || f[1].empty()) continue;
    const auto rating = RatingNamed(f[2]);
    const auto rule = RuleNamed(f[3]);
    int value = -1;
    auto [at, ec] = std::from_chars(f[4].data(), f[4].data() + f[4].size(), value);
    // The number must fill the whole field and lie from 0 to 10: "7" passes, "7x" and "11" do not.
    if (!rating || !rule || ec != std::errc() || at != f[4].data() + f[4].size() || value < 0 || value > 10) continue;
    // The record keeps fifteen characters of each name; so does the key.
    const std::string first = platform::Trim(f[0].substr(0, kNameWidth));
    const std::string last = platform::Trim(f[1].substr(0, kNameWidth));
    table.push_back({first + last, *rating, *rule, value});
  }
  return table;
}

void LoadFieldingAdjustments() {
  FieldingAdjustmentState& s = Instance();
  // Asked once per rated player: only another program folder reads again.
  const std::string& folder = League().folders.ProgramFolder;
  if (s.Loaded && s.ProgramFolder == folder) return;
  s = FieldingAdjustmentState{};
  // Set before reading, so a missing or unreadable file is tried, and its problem reported, once
  // per folder rather than for every player.
  s.Loaded = true;
  s.ProgramFolder = folder;
  const ProgramFile file = ProgramFilePath(kFieldingAdjustmentsFileName);
  std::error_code ec;
  // A missing file is normal and leaves the table empty. If the check itself fails, ec is set and
  // control goes on to the report below.
  if (!std::filesystem::exists(file.host, ec) && !ec) return;
  std::optional<std::string> text;
  if (!ec && !ExistsButUnreadable(file.host)) text = platform::ReadWholeFile(file.host);
  if (!text) {
    ReportFileProblem("The fielding corrections file " + file.windowsPath +
                      " could not be read. Ratings are derived without its corrections.");
    return;
  }
  s.Table = ParseFieldingAdjustments(*text);
}

// The floors come before the file's entry, so a "=" or "<=" entry can still lower an arm they
// raised. RateRange calls this ahead of its final caps, which may in turn cut a corrected range.
void ApplyHistoricalFieldingRanges(records::PlayerRecord& p) {
  // A strong arm shows in right field first.
  const int rightFieldGames = p.Fielding(pos::kRightField, kReal).Get(fl::Games);
  // The tests build on each other: 60 games in right field pass the first two and give at least 4.
  if (rightFieldGames > 20) RaiseTo(p, player::OutfieldArm, 3);
  if (rightFieldGames > 50) RaiseTo(p, player::OutfieldArm, 4);
  if (rightFieldGames > 100) RaiseTo(p, player::OutfieldArm, 5);

  int assists = 0;
  for (int k = pos::kLeftField; k <= pos::kRightField; ++k) assists += p.Fielding(k, kReal).Get(fl::Assists);
  // Assists are summed over the three outfield positions: 11 or more give at least 4, 6 to 10 give
  // 3, and 3 to 5 give 2.
  if (assists > 10) RaiseTo(p, player::OutfieldArm, 4);
  else if (assists >= 6) RaiseTo(p, player::OutfieldArm, 3);
  else if (assists >= 3) RaiseTo(p, player::OutfieldArm, 2);

  LoadFieldingAdjustments();
  const std::string key = FieldingNameKey(p);
  const auto& table = Instance().Table;
  // The first entry with the key wins; a second line for the same player has no effect, even for
  // another rating.
  const auto entry = std::find_if(table.begin(), table.end(), [&](const FieldingAdjustment& a) { return a.key == key; });
  if (entry == table.end()) return;
  const auto field = FieldOf(entry->rating);
  const int now = p.Get(field);
  switch (entry->rule) {
    case AdjustmentRule::Set: p.Set(field, static_cast<std::uint8_t>(entry->value)); break;
    case AdjustmentRule::AtLeast: if (now < entry->value) p.Set(field, static_cast<std::uint8_t>(entry->value)); break;
    case AdjustmentRule::AtMost: if (now > entry->value) p.Set(field, static_cast<std::uint8_t>(entry->value)); break;
  }
}

namespace {
// Constructing this object registers the reset under its name, so it needs no explicit call at
// startup.
const platform::StateResetRegistrar kStateReset{"fielding adjustments", &ResetFieldingAdjustments};
}  // namespace

}  // namespace halvar::league
