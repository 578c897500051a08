/*
 * Fills a form from a player's two records and nickname, and writes an edited form back to them.
 * Most fields travel as list positions: Position turns a stored value into one, and StoreChoice
 * turns it back with the same first value, so the two calls for a field must agree. Displaying
 * already repairs some stored codes in the record, whereas saving works on copies and commits them
 * together. The rest finds photo files and builds the photo search address.
 */
#include "rosters/editors/modify_player.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <span>
#include <system_error>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "rosters/card/card_header.h"
#include "rosters/editors/clutch.h"

namespace halvar::rosters::editors {

namespace {

namespace player = records::player;
namespace px = records::player_extra;
namespace pl = records::pitching_line;
using records::PlayerExtraRecord;
using records::PlayerRecord;

using px::HeightFeet;
using px::HeightInches;
using px::Weight;

constexpr int kFirstYear = 1876, kLastYear = 2050;
constexpr int kCodeBase = 100;  // coded ratings and types keep 100 + the list position
constexpr int kSlowestFastball = 50, kFastestFastball = 110;
// Stands for no number: the form shows it as an empty text, and an empty text is saved as it.
constexpr int kNoUniform = 101;
constexpr int kTopRating = 10;
constexpr std::size_t kPhotoWidth = 30;

// Only converts the type and subtracts nothing; callers take off the 1 themselves for the form's
// zero-based arrays.
std::size_t At(int oneBased) { return static_cast<std::size_t>(oneBased); }

// The list position of `value` over items first..last, or none.
int Position(int value, int first, int last) { return value >= first && value <= last ? value - first : kNoSelection; }

// A list's choice stored as first + position; no choice keeps the stored value.
template <class Field>
void StoreChoice(PlayerRecord& p, Field f, int position, int first) {
  // Age position 24 with first 1 stores 25. A stored value outside its list was shown as no
  // choice, so it survives a save untouched.
  if (position != kNoSelection) p.Set(f, position + first);
}

std::string Trimmed(const std::string& text) { return platform::Trim(text); }

}  // namespace

std::vector<std::string> ModifyPlayerLists::Counts(int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
  return out;
}
const std::vector<std::string>& ModifyPlayerLists::BattedBall() {
  static const std::vector<std::string> kItems = {"Spray", "Pull", "Dead Pull"};
  return kItems;
}
// The order of these lists is the stored code: an entry's index plus 100 goes into the record, so
// Fly is 103 here. Inserting or moving an entry would change what existing records mean.
const std::vector<std::string>& ModifyPlayerLists::BatterTypes() {
  static const std::vector<std::string> kItems = {"Neutral", "GB+", "GB", "Fly", "Fly+"};
  return kItems;
}
const std::vector<std::string>& ModifyPlayerLists::PitcherTypes() {
  static const std::vector<std::string> kItems = {"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"};
  return kItems;
}
// Eleven entries for the codes 100 to 110, the span DisplayModifyPlayer accepts; a new pitch needs
// that span widened too.
const std::vector<std::string>& ModifyPlayerLists::PitchNames() {
  static const std::vector<std::string> kItems = {"fastball", "change", "curve",    "knuckle", "screw",   "slider",
                                                  "spit",     "cutter", "splitter", "sinker",  "forkball"};
  return kItems;
}
// With None in front the index equals the day; without it the index is the day minus 1. Inactive
// periods are stored by the first numbering and availability dates by the second.
std::vector<std::string> ModifyPlayerLists::Days(bool withNone) {
  std::vector<std::string> out;
  if (withNone) out.emplace_back("None");
  for (int d = 1; d <= 31; ++d) out.push_back(" " + std::to_string(d));
  return out;
}

// Takes the records by non-const reference because it corrects them while reading, so they can
// change even when the form is never saved.
ModifyPlayerForm DisplayModifyPlayer(PlayerRecord& p, PlayerExtraRecord& x, const std::string& nickname,
                                     int salaryValue) {
  ModifyPlayerForm f;
  f.firstName = Trimmed(p.Get(player::FirstName));
  f.lastName = Trimmed(p.Get(player::LastName));
  f.shortName = Trimmed(p.Get(player::ShortName));
  f.caption = "Modify " + f.firstName + " " + f.lastName;
  f.searchCaption = "Search the web for photos of " + f.lastName;
  f.originalTeam = Trimmed(p.Get(player::OriginalTeam));
  f.displayWithBatters = p.Get(player::DisplayWithBatters) != 0;
  f.displayWithPitchers = p.Get(player::DisplayWithPitchers) != 0;
  f.age = Position(p.Get(player::Age), 1, 99);
  // 1927 becomes position 51; a year outside the list becomes no selection.
  f.year = Position(p.Get(player::Year), kFirstYear, kLastYear);
  // Codes below their lists are raised to the first entry, in the record too.
  if (p.Get(player::FastballSpeed) < kSlowestFastball) p.Set(player::FastballSpeed, kSlowestFastball);
  f.fastball = Position(p.Get(player::FastballSpeed), kSlowestFastball, kFastestFastball);
  f.specialty = Position(p.Get(player::SpecialtyPitch), kCodeBase, kCodeBase + 10);
  f.nickname = nickname;
  const int uniform = p.Get(player::UniformNumber);
  f.uniform = uniform == kNoUniform ? std::string() : std::to_string(uniform);
  f.battedBall = Position(p.Get(player::BattedBallType), 0, 2);
  f.pivot = Position(p.Get(player::DoublePlayPivot), 0, kTopRating);
  f.passedBallRate = Position(p.Get(player::PassedBallRate), 0, kTopRating);
  f.outfieldArm = Position(p.Get(player::OutfieldArm), 0, kTopRating);
  f.catcherArm = Position(p.Get(player::CatcherArm), 0, kTopRating);
  f.hold = Position(p.Get(player::HoldRating), 0, kTopRating);
  f.clutch = Position(p.Get(player::ClutchPitching), 0, kTopRating);
  f.buntSac = Position(p.Get(player::BuntSacRating), kCodeBase, kCodeBase + kTopRating);
  f.buntHit = Position(p.Get(player::BuntHitRating), kCodeBase, kCodeBase + kTopRating);
  f.hitAndRun = Position(p.Get(player::HitAndRunRating), 0, kTopRating);
  if (p.Get(player::StealJumpRating) < kCodeBase) p.Set(player::StealJumpRating, kCodeBase);
  f.stealJump = Position(p.Get(player::StealJumpRating), kCodeBase, kCodeBase + kTopRating);
  f.baseRun = Position(p.Get(player::BaseRunningRating), 0, kTopRating);
  const std::string bats = p.Get(player::Bats);
  // Any hand other than L or R is shown as the third choice, which SaveModifyPlayer stores as S.
  f.bats = bats == "L" ? 0 : bats == "R" ? 1 : 2;
  if (p.Get(player::BatterType) < kCodeBase) p.Set(player::BatterType, kCodeBase);
  f.batterType = Position(p.Get(player::BatterType), kCodeBase, kCodeBase + 4);
  if (p.Get(player::PitcherType) < kCodeBase) p.Set(player::PitcherType, kCodeBase);
  f.pitcherType = Position(p.Get(player::PitcherType), kCodeBase, kCodeBase + 8);
  f.throws = p.Get(player::Throws) == "L" ? 0 : 1;
  f.photoFile = Trimmed(p.Get(player::PhotoFile));
  f.startMonth = Position(p.Get(player::AvailableFromMonth), 1, 12);
  f.startDay = Position(p.Get(player::AvailableFromDay), 1, 31);
  f.endMonth = Position(p.Get(player::AvailableToMonth), 1, 12);
  f.endDay = Position(p.Get(player::AvailableToDay), 1, 31);
  for (int k = 1; k <= kInactivePeriods; ++k) {
    const int stop = p.Get(player::InactiveStopMonth, At(k));
    // The stop month decides whether the period counts: when it is 0 or above 12, all four fields
    // are zeroed in the record, even if a start date was present.
    if (stop == 0 || stop > 12)
      for (auto field : {player::InactiveStartMonth, player::InactiveStartDay, player::InactiveStopMonth, player::InactiveStopDay})
        p.Set(field, At(k), 0);
    const auto i = static_cast<std::size_t>(k - 1);
    // The first value is 0 here, so an unused period selects position 0 instead of showing no
    // selection.
    f.inactiveStartMonth[i] = Position(p.Get(player::InactiveStartMonth, At(k)), 0, 12);
    f.inactiveStartDay[i] = Position(p.Get(player::InactiveStartDay, At(k)), 0, 31);
    f.inactiveStopMonth[i] = Position(p.Get(player::InactiveStopMonth, At(k)), 0, 12);
    f.inactiveStopDay[i] = Position(p.Get(player::InactiveStopDay, At(k)), 0, 31);
  }
  for (int pos = 1; pos <= 9; ++pos) f.range[At(pos - 1)] = Position(p.Get(player::RangeRating, At(pos)), 0, kTopRating);
  f.pitchingEnabled = p.Pitching(1).Get(pl::Games) >= 1;
  // Done after the lists were filled, so the blanks win. SaveModifyPlayer skips these four fields,
  // and the clutch rating, when pitching is off.
  if (!f.pitchingEnabled) f.specialty = f.fastball = f.pitcherType = f.hold = kNoSelection;
  f.suggestedClutch = SuggestedClutch(p);
  f.clutchCaption = ClutchCaption(p.Get(player::ClutchPitching), f.suggestedClutch);
  f.clutchDiffers = p.Get(player::ClutchPitching) != f.suggestedClutch;
  // Showing the form is enough to mark a rating that differs from the suggestion as edited; the
  // mark is not taken back here when the two agree.
  if (f.clutchDiffers) p.Set(player::ClutchRatingEdited, 1);
  // Widened before multiplying: a value of 3,000,000 gives 3,000,000,000, more than a 32-bit int
  // holds.
  f.zrqValue = std::to_string(static_cast<long long>(salaryValue) * 1000);
  f.salary = std::to_string(x.Get(px::Salary));
  f.notes = Trimmed(x.Get(px::Notes));
  f.heightFeet = std::to_string(x.Get(HeightFeet));
  f.heightInches = std::to_string(x.Get(HeightInches));
  f.weight = std::to_string(x.Get(Weight));
  return f;
}

namespace {

// The nickname as stored: in apostrophes, each added only where the typed text lacks it.
std::string Quoted(const std::string& typed) {
  std::string t = Trimmed(typed);
  // Both ends are tested before either apostrophe is added, so an empty nickname still gets two.
  // Doc becomes 'Doc', and 'Doc gains only the closing one.
  const bool opens = !t.empty() && t.front() == '\'';
  const bool closes = !t.empty() && t.back() == '\'';
  if (!opens) t = "'" + t;
  if (!closes) t += "'";
  return t;
}

}  // namespace

// Uniform and salary are the two entries that can refuse the save, and both are tested before
// anything is written. Other values out of range are passed over.
SaveOutcome SaveModifyPlayer(const ModifyPlayerForm& f, PlayerRecord& p, PlayerExtraRecord& x, std::string& nickname) {
  std::string shortName = Trimmed(f.shortName);
  if (platform::UCase(shortName) == "NONAME") shortName = Trimmed(f.lastName);
  const std::string quoted = Quoted(f.nickname);
  const double uniform = f.uniform.empty() ? kNoUniform : platform::RoundHalfEven(platform::Val(f.uniform));
  if (uniform < 0 || uniform > 255) return {false, RefusalMessage(p, "Uniform", uniform, 0, 255)};
  const double salary = platform::RoundHalfEven(platform::Val(f.salary));
  constexpr double kMostSalary = std::numeric_limits<std::int32_t>::max();
  // Compared as doubles before the cast below, because converting a double that does not fit an
  // int32 is undefined.
  if (salary < -kMostSalary || salary > kMostSalary) return {false, RefusalMessage(p, "Salary", salary, -kMostSalary, kMostSalary)};
  const bool photo = PhotoChoiceStored(f.photoChoice);

  // Texts take their fields' widths, cut or padded with blanks.
  PlayerRecord q = p;
  // All changes go to these copies, so the caller's records stay whole until the end.
  PlayerExtraRecord e = x;
  q.Set(player::OriginalTeam, Trimmed(f.originalTeam));
  e.Set(px::Salary, static_cast<std::int32_t>(salary));
  e.Set(px::Notes, Trimmed(f.notes));
  // Height and weight outside their ranges keep the stored values.
  auto bounded = [&](const std::string& text, double top, auto field) {
    // Rounding comes before the test, so 11.2 inches is stored as 11 while 12 is dropped. An
    // emptied text reads as 0 and is stored.
    const double v = platform::RoundHalfEven(platform::Val(text));
    if (v >= 0 && v <= top) e.Set(field, static_cast<int>(v));
  };
  bounded(f.heightFeet, 9, HeightFeet);
  bounded(f.heightInches, 11, HeightInches);
  bounded(f.weight, 999, Weight);
  q.Set(player::DisplayWithBatters, f.displayWithBatters ? 1 : 0);
  q.Set(player::DisplayWithPitchers, f.displayWithPitchers ? 1 : 0);
  if (f.pitchingEnabled) {
    StoreChoice(q, player::SpecialtyPitch, f.specialty, kCodeBase);
    StoreChoice(q, player::FastballSpeed, f.fastball, kSlowestFastball);
  }
  StoreChoice(q, player::BuntSacRating, f.buntSac, kCodeBase);
  StoreChoice(q, player::BuntHitRating, f.buntHit, kCodeBase);
  StoreChoice(q, player::HitAndRunRating, f.hitAndRun, 0);
  StoreChoice(q, player::StealJumpRating, f.stealJump, kCodeBase);
  StoreChoice(q, player::BaseRunningRating, f.baseRun, 0);
  if (f.pitchingEnabled) {
    StoreChoice(q, player::HoldRating, f.hold, 0);
    // The mark is set only for a choice that differs from the suggestion carried in the form;
    // choosing the suggested value leaves the mark as it was.
    if (f.clutch != kNoSelection && f.clutch != f.suggestedClutch) q.Set(player::ClutchRatingEdited, 1);
    StoreChoice(q, player::ClutchPitching, f.clutch, 0);
  }
  q.Set(player::FirstName, Trimmed(f.firstName));
  q.Set(player::LastName, Trimmed(f.lastName));
  q.Set(player::ShortName, shortName);
  e.Set(px::Nickname, quoted);
  q.Set(player::UniformNumber, static_cast<int>(uniform));
  StoreChoice(q, player::Age, f.age, 1);
  StoreChoice(q, player::Year, f.year, kFirstYear);
  if (f.bats != kNoSelection) q.Set(player::Bats, f.bats == 0 ? "L" : f.bats == 1 ? "R" : "S");
  if (f.throws != kNoSelection) q.Set(player::Throws, f.throws == 0 ? "L" : "R");
  StoreChoice(q, player::DoublePlayPivot, f.pivot, 0);
  StoreChoice(q, player::PassedBallRate, f.passedBallRate, 0);
  StoreChoice(q, player::OutfieldArm, f.outfieldArm, 0);
  StoreChoice(q, player::CatcherArm, f.catcherArm, 0);
  StoreChoice(q, player::BattedBallType, f.battedBall, 0);
  StoreChoice(q, player::BatterType, f.batterType, kCodeBase);
  if (f.pitchingEnabled) StoreChoice(q, player::PitcherType, f.pitcherType, kCodeBase);
  // A longer picked name is cut to the field, as every text of the record is.
  if (photo) q.Set(player::PhotoFile, f.photoChoice.substr(0, kPhotoWidth));
  StoreChoice(q, player::AvailableFromMonth, f.startMonth, 1);
  StoreChoice(q, player::AvailableFromDay, f.startDay, 1);
  StoreChoice(q, player::AvailableToMonth, f.endMonth, 1);
  StoreChoice(q, player::AvailableToDay, f.endDay, 1);
  for (int k = 1; k <= kInactivePeriods; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const std::pair<decltype(player::InactiveStartMonth), int> periods[] = {
        {player::InactiveStartMonth, f.inactiveStartMonth[i]}, {player::InactiveStartDay, f.inactiveStartDay[i]},
        {player::InactiveStopMonth, f.inactiveStopMonth[i]}, {player::InactiveStopDay, f.inactiveStopDay[i]}};
    // Positions are stored unshifted, since these lists start at 0: position 0 is month or day 0,
    // and position 5 is 5.
    for (const auto& [field, position] : periods)
      if (position != kNoSelection) q.Set(field, At(k), position);
  }
  for (int pos = 1; pos <= 9; ++pos)
    if (f.range[At(pos - 1)] != kNoSelection) q.Set(player::RangeRating, At(pos), f.range[At(pos - 1)]);
  // Records and nickname are replaced together, which keeps the nickname text equal to the one
  // inside the extra record.
  p = q;
  x = e;
  nickname = quoted;
  return {true, {}};
}

// The slot and place must be valid in all four tables, which are read in parallel; the same pair
// has to be given to SaveModifyPlayerAt.
ModifyPlayerForm DisplayModifyPlayerAt(int slot, int place) {
  auto& loader = league::TeamLoader();
  const auto s = static_cast<std::size_t>(slot), p = static_cast<std::size_t>(place);
  return DisplayModifyPlayer(loader.GamePlayers[s][p], loader.GamePlayers2[s][p], loader.PlayerNicknames[s][p],
                             league::League().teams.RosterSalaryValues[s][p]);
}

SaveOutcome SaveModifyPlayerAt(const ModifyPlayerForm& f, int slot, int place) {
  auto& loader = league::TeamLoader();
  const auto s = static_cast<std::size_t>(slot), p = static_cast<std::size_t>(place);
  return SaveModifyPlayer(f, loader.GamePlayers[s][p], loader.GamePlayers2[s][p], loader.PlayerNicknames[s][p]);
}

bool PhotoChoiceStored(std::string_view choice) {
  // Names of five characters or fewer are turned down, so a.jpg fails and ab.jpg passes. This also
  // keeps the size minus 4 below from wrapping around.
  if (choice.size() <= 5) return false;
  const std::string four = platform::UCase(std::string(choice.substr(choice.size() - 4)));
  // JPEG has no dot because only the last four characters are compared.
  return four == ".BMP" || four == ".JPG" || four == "JPEG" || four == ".WMF";
}

std::vector<std::string> PhotoFilesIn(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    std::string ext = platform::UCase(entry.path().extension().string());
    if (ext == ".JPG" || ext == ".JPEG" || ext == ".WMF" || ext == ".BMP" || ext == ".GIF") out.push_back(name);
  }
  // Directory order is unspecified, so the names are sorted, by character code and with capitals
  // before small letters.
  std::sort(out.begin(), out.end());
  return out;
}

std::string PhotoFolder() {
  std::string folder = league::League().folders.PlayerPhotoFolder;
  // An empty result means no folder is set, and PhotoPath then gives no path either.
  if (folder.empty()) return {};
  return platform::HostPath(folder).string();
}

std::string PhotoPath(std::string_view name) {
  const std::string t = platform::Trim(name);
  const std::string folder = PhotoFolder();
  // The name has to be tested before the join: appending an absolute path to a filesystem path
  // replaces the folder altogether.
  if (t.empty() || folder.empty() || !platform::IsPlainFileName(t)) return {};
  return (std::filesystem::path(folder) / t).string();
}

std::string PhotoSearchAddress(std::string_view host, const PlayerRecord& p) {
  const std::string query = Trimmed(p.Get(player::FirstName)) + " " + Trimmed(p.Get(player::LastName)) + " Baseball Images";
  // The text is converted to UTF-8 first because the encoding for the address works on bytes; an
  // accented letter would otherwise go out as its Windows-1252 byte.
  return std::string(host) + "/search?q=" + card::UrlEncoded(platform::Cp1252ToUtf8(query));
}

}  // namespace halvar::rosters::editors
