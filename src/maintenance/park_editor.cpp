/*
 * Edits a private copy of the park table and puts it in place of the shared one only when saved.
 * Open copies and sorts the table, the Select methods choose the park, season and era that later
 * calls work on, and SetText, SetChoice and the photo methods change the chosen record. Show also
 * writes: it corrects fields of the copy, so merely visiting a park can change what Save stores.
 * Save needs an open editor and the program folder's lock, and it reads the files back after
 * writing them.
 */
#include "maintenance/park_editor.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/run_access.h"
#include "platform/basic.h"

namespace halvar::maintenance {

namespace {

namespace p = records::park;

constexpr int kNeutralFactor = 100;
constexpr int kLowestStoredFactor = 25;
constexpr int kHighestStoredFactor = 250;

struct Range {
  const char* what;
  int low, high;
};

// Reads the number behind a box name's stem: "AVETEMPtext10" with stem "AVETEMPtext" gives 10. It
// gives -1 for another stem, no digits, a non-digit or more than two digits, so callers need only
// test their own range.
int Index(std::string_view box, std::string_view stem) {
  if (!box.starts_with(stem)) return -1;
  const std::string_view rest = box.substr(stem.size());
  if (rest.empty() || rest.size() > 2) return -1;
  int n = 0;
  for (char c : rest) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The factor box of `box`: its factor and hand (0 for the errors box), or false.
bool FactorBox(std::string_view box, ParkFactor& factor, int& hand) {
  if (box == "Etext") {
    factor = ParkFactor::InfieldErrors;
    hand = 0;
    return true;
  }
  const std::pair<const char*, ParkFactor> stems[] = {
      {"HRText", ParkFactor::HomeRuns}, {"HText", ParkFactor::Hits}, {"DText", ParkFactor::Doubles},
      {"TText", ParkFactor::Triples}};
  for (const auto& [stem, f] : stems) {
    // Only hands 1 and 2 exist, so "HText3" is no factor box and falls through to the end.
    const int h = Index(box, stem);
    if (h == 1 || h == 2) {
      factor = f;
      hand = h;
      return true;
    }
  }
  return false;
}

// The tables are indexed by the season itself, so `year` must lie within the factor years; Open,
// SelectPark and SelectYear keep year_ there. Infield errors have one factor for both hands, and
// `hand` is ignored for them.
records::At<std::uint8_t> FactorField(ParkFactor factor, int hand, int year) {
  switch (factor) {
    case ParkFactor::Hits: return p::HitsFactor(hand, year);
    case ParkFactor::Doubles: return p::DoublesFactor(hand, year);
    case ParkFactor::Triples: return p::TriplesFactor(hand, year);
    case ParkFactor::HomeRuns: return p::HomeRunsFactor(hand, year);
    case ParkFactor::InfieldErrors: break;
  }
  return p::InfieldErrorsFactor[static_cast<std::size_t>(year)];
}

// Ties a list's wording to a byte of the park record. With shift 1, "Average" at position 2 of
// FOULlist is stored as 3.
struct ListSpec {
  std::string_view name;
  std::vector<std::string> items;
  records::At<std::uint8_t> field;
  int shift;        // stored = position + shift
  int fallback;     // the position shown for a stored value outside the list
};

// The table is built once, on the first call, and lives until the program ends, so the pointers
// FindList returns stay valid.
const std::vector<ListSpec>& Lists() {
  static const std::vector<ListSpec> lists = {
      {"FOULlist", {"Very Small", "Small", "Average", "Large", "Very Large"}, p::FoulTerritory, 1, 2},
      {"PRECIPlist", {"None", "Very Dry", "Dry", "Average", "Wet", "Very Wet"}, p::Precipitation, 1, 3},
      {"WINDlist", {"None", "Very Windy", "Windy", "Average", "Calm", "Very Calm"}, p::Wind, 1, 3},
      {"SURFACElist", {"Grass", "Turf"}, p::Surface, 1, 0},
      {"RoofList", {"Open", "Dome", "Retract"}, p::Roof, 0, 0},
  };
  return lists;
}

const ListSpec* FindList(std::string_view name) {
  for (const ListSpec& l : Lists())
    if (l.name == name) return &l;
  return nullptr;
}

}  // namespace

std::uint8_t EncodeParkFactor(std::string_view text) {
  // A text that is no number reads as 0, the neutral factor.
  const double stored = platform::Val(text) + kNeutralFactor;
  // The limits come before the rounding, so the result fits a byte. "8" gives 108, "-90" gives 10
  // and is raised to 25, "200" gives 300 and is lowered to 250, and "12.5" gives 112.5, which
  // rounds to the even 112.
  if (stored < kLowestStoredFactor) return kLowestStoredFactor;
  if (stored >= kHighestStoredFactor) return kHighestStoredFactor;
  return static_cast<std::uint8_t>(platform::RoundHalfEven(stored));
}

std::vector<std::string> ParkEditorModel::ListItems(std::string_view list) {
  const ListSpec* l = FindList(list);
  return l ? l->items : std::vector<std::string>{};
}

void ParkEditorModel::Open(int park, int year) {
  table_ = league::League().parks.ParkTable;
  // Parks are indexed by their own number from 1, so the table has one more slot than there are
  // parks and slot 0 belongs to none.
  table_.resize(league::kParkCount + 1);
  // The sort comes before any selection, because SelectPark looks the park up in order_.
  Sort();
  open_ = true;
  if (park >= 1 && park <= league::kParkCount) {
    SelectPark(park);
  } else {
    // The list's first entry is chosen before the years are there; the editor
    // then opens on the neutral park and its own season, whichever park sorts first.
    SelectPosition(0);
    park_ = kNeutralParkNumber;
    year_ = kFirstShownYear;
  }
  // The default 0 fails this test, as does a season outside the factor table, and the season
  // chosen above then stays.
  if (year >= records::park::kFirstFactorYear && year <= records::park::kLastFactorYear) year_ = year;
  Show();
}

void ParkEditorModel::Sort() { league::BuildParkNameList(table_, keys_, order_); }

std::vector<std::string> ParkEditorModel::Names() const {
  std::vector<std::string> names;
  names.reserve(league::kParkCount);
  for (int i = 1; i <= league::kParkCount; ++i)
    names.push_back(table_[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])].Get(p::ParkName));
  return names;
}

void ParkEditorModel::SelectPosition(int position) {
  if (position < 0 || position >= league::kParkCount) return;
  // Positions count from 0 but order_ from 1, so position 0 is order_[1].
  SelectPark(order_[static_cast<std::size_t>(position + 1)]);
}

void ParkEditorModel::SelectPark(int park) {
  if (park < 1 || park > league::kParkCount) return;
  park_ = park;
  // Finds the park's place in the sorted list, so that position_ follows a park chosen by number.
  for (int i = 1; i <= league::kParkCount; ++i)
    if (order_[static_cast<std::size_t>(i)] == park) position_ = i - 1;
  era_ = 0;
  records::ParkRecord& r = Park_();
  // Both corrections are written to the copy. First season 1990 with last season 0 becomes 1990 to
  // 1990; a last season still before the factor table is raised to the table's first.
  if (r.Get(p::LastYear) < r.Get(p::FirstYear)) r.Set(p::LastYear, r.Get(p::FirstYear));
  if (r.Get(p::LastYear) < records::park::kFirstFactorYear) r.Set(p::LastYear, records::park::kFirstFactorYear);
  // A last season past the factor table shows the table's last season.
  year_ = std::min<int>(r.Get(p::LastYear), records::park::kLastFactorYear);
  Show();
}

void ParkEditorModel::SelectYear(int year) {
  if (year < records::park::kFirstFactorYear || year > records::park::kLastFactorYear) return;
  year_ = year;
  Show();
}

void ParkEditorModel::Show() {
  records::ParkRecord& r = Park_();
  // The neutral park's factors are put back to 100 in the shown season alone, each time the park
  // is shown; a factor entered there lasts only until the next Show in that season.
  if (park_ == kNeutralParkNumber) {
    for (int hand = 1; hand <= 2; ++hand)
      for (ParkFactor f : {ParkFactor::Hits, ParkFactor::Doubles, ParkFactor::Triples, ParkFactor::HomeRuns})
        r.Set(FactorField(f, hand, year_), kNeutralFactor);
    r.Set(FactorField(ParkFactor::InfieldErrors, 0, year_), kNeutralFactor);
  }
  // Roof 0 is "Open". The rule runs on every Show, so another roof chosen for a park with such a
  // name does not last.
  if (platform::RTrim(r.Get(p::ParkName)).starts_with("Dolphins")) r.Set(p::Roof, 0);
  // A stored value outside its list is shown, and kept, as the list's default.
  for (const ListSpec& l : Lists()) {
    // A foul territory stored as 0 gives position -1, which is outside the list, so it becomes
    // fallback 2 plus shift 1: a stored 3, "Average".
    const int position = r.Get(l.field) - l.shift;
    if (position < 0 || position >= static_cast<int>(l.items.size()))
      r.Set(l.field, static_cast<std::uint8_t>(l.fallback + l.shift));
  }
}

bool ParkEditorModel::Search(std::string_view text) {
  // An empty text matches the first key and so selects position 0. A key shorter than the text
  // cannot match.
  const std::string wanted = platform::UCase(text);
  for (int i = 1; i <= league::kParkCount; ++i) {
    const std::string& key = keys_[static_cast<std::size_t>(i)];
    if (platform::UCase(key.substr(0, wanted.size())) == wanted) {
      SelectPosition(i - 1);
      return true;
    }
  }
  return false;
}

ParkOutcome ParkEditorModel::Number(std::string_view what, std::string_view text, int low, int high, int& out) const {
  const std::string name = platform::RTrim(Current().Get(p::ParkName));
  // The entry as read is held to the range; only a value let in is rounded.
  const double read = platform::Val(text);
  const double v = platform::RoundHalfEven(read);
  // With limits 100 to 600, 600.4 is refused although it would round to 600, and 330.5 is let in
  // and stored as 330. `out` is left alone on a refusal, so callers must look at the outcome
  // first.
  if (read < low || read > high)
    return {false, "The " + std::string(what) + " of " + name + " must be a number from " + std::to_string(low) +
                       " to " + std::to_string(high) + ", not '" + std::string(text) + "'; the stored value is kept."};
  out = static_cast<int>(v);
  return {};
}

// Finds the field by the box name and stores the entry in the chosen park. Factors are forced into
// their range, names are cut to their field, and the other numbers are refused when out of range.
// All but the factor boxes end in a new selection, which puts the era back to 0 and the season
// back to the park's last.
ParkOutcome ParkEditorModel::SetText(std::string_view box, std::string_view text) {
  records::ParkRecord& r = Park_();
  ParkFactor factor;
  int hand = 0;
  if (FactorBox(box, factor, hand)) {
    r.Set(FactorField(factor, hand, year_), EncodeParkFactor(text));
    return {};
  }
  if (box == "NameText" || box == "CITYText") {
    const bool isName = box == "NameText";
    if (isName) r.Set(p::ParkName, platform::FixedText(text, 30));
    else r.Set(p::City, platform::FixedText(text, 20));
    // The list position stays; after a re-sort it may hold another park.
    const int position = Position();
    Sort();
    SelectPosition(position);
    return {};
  }
  int n = 0;
  ParkOutcome outcome;
  // Leaving the box refreshes the park, an entry refused or not.
  const auto refresh = [&](auto&& store) {
    // The store runs only for an entry let in, and before the selection, so that the selection's
    // corrections see the new value.
    if (outcome.ok) store();
    SelectPosition(position_);
    return outcome;
  };
  if (box == "FirstYearText" || box == "LastYearText") {
    const bool last = box == "LastYearText";
    outcome = Number(last ? "last season" : "first season", text, 0, kLastEditableSeason, n);
    // The two seasons are not compared here. A last season of 1950 under a first season of 1960 is
    // stored, then raised to 1960 by the refresh.
    return refresh([&] { r.Set(last ? p::LastYear : p::FirstYear, static_cast<std::int16_t>(n)); });
  }
  if (box == "CapacityText") {
    outcome = Number("capacity", text, 0, 200000, n);
    return refresh([&] { r.Set(p::Capacity, n); });
  }
  // A number outside 1 to 5 matches no branch, so "DISTANCEText6" reaches the refusal at the end.
  if (const int i = Index(box, "DISTANCEText"); i >= 1 && i <= 5) {
    outcome = Number("fence distance", text, 100, 600, n);
    return refresh([&] { r.Set(p::FenceDistance, static_cast<std::size_t>(i), static_cast<std::int16_t>(n)); });
  }
  if (const int i = Index(box, "HEIGHTText"); i >= 1 && i <= 5) {
    outcome = Number("fence height", text, 2, 60, n);
    return refresh([&] { r.Set(p::FenceHeight, static_cast<std::size_t>(i), static_cast<std::uint8_t>(n)); });
  }
  if (const int m = Index(box, "AVETEMPtext"); m >= 3 && m <= 10) {
    outcome = Number("average temperature", text, 30, 120, n);
    return refresh([&] { r.Set(p::AverageTemperature, static_cast<std::size_t>(m), static_cast<std::uint8_t>(n)); });
  }
  return {false, "The ballpark editor has no box " + std::string(box) + "."};
}

std::string ParkEditorModel::Shown(std::string_view box) const {
  const records::ParkRecord& r = Current();
  ParkFactor factor;
  int hand = 0;
  if (FactorBox(box, factor, hand)) return std::to_string(r.Get(FactorField(factor, hand, year_)) - kNeutralFactor);
  if (box == "NameText") return platform::RTrim(r.Get(p::ParkName));
  if (box == "CITYText") return platform::RTrim(r.Get(p::City));
  if (box == "FirstYearText") return std::to_string(r.Get(p::FirstYear));
  if (box == "LastYearText") return std::to_string(r.Get(p::LastYear));
  if (box == "CapacityText") return std::to_string(r.Get(p::Capacity));
  // A fence distance or height of 0 counts as not entered and shows as "na".
  const auto orNone = [](int v) { return v == 0 ? std::string("na") : std::to_string(v); };
  if (const int i = Index(box, "DISTANCEText"); i >= 1 && i <= 5)
    return orNone(r.Get(p::FenceDistance, static_cast<std::size_t>(i)));
  if (const int i = Index(box, "HEIGHTText"); i >= 1 && i <= 5)
    return orNone(r.Get(p::FenceHeight, static_cast<std::size_t>(i)));
  if (const int m = Index(box, "AVETEMPtext"); m >= 3 && m <= 10)
    return std::to_string(r.Get(p::AverageTemperature, static_cast<std::size_t>(m)));
  if (box == "STATFRAME") return platform::RTrim(r.Get(p::ParkName)) + " Statistical Impact";
  // An unknown box reads as an empty text, where SetText would refuse it.
  return {};
}

ParkOutcome ParkEditorModel::SetChoice(std::string_view list, int position) {
  const ListSpec* l = FindList(list);
  if (!l) return {false, "The ballpark editor has no list " + std::string(list) + "."};
  if (position < 0 || position >= static_cast<int>(l->items.size()))
    return {false, std::string(list) + " takes a choice from 0 to " + std::to_string(l->items.size() - 1) + "."};
  // Only the field is stored; the corrections of Show wait until the park is next shown.
  Park_().Set(l->field, static_cast<std::uint8_t>(position + l->shift));
  return {};
}

int ParkEditorModel::Choice(std::string_view list) const {
  const ListSpec* l = FindList(list);
  return l ? Current().Get(l->field) - l->shift : -1;
}

void ParkEditorModel::SelectEra(int era) {
  if (era >= 0 && era <= 3) era_ = era;
}

void ParkEditorModel::AssignPhoto(int kind, std::string_view fileName) {
  // Kinds 0, 1 and 2 are the day, night and alternate photo; any other is ignored.
  if (kind < 0 || kind > 2) return;
  Park_().Set(p::ConfigPhotos(era_, kind), platform::FixedText(platform::Trim(fileName), 30));
  // The park is shown again whole, in the same era.
  Show();
}

std::string ParkEditorModel::Photo(int kind) const {
  return kind < 0 || kind > 2 ? std::string() : platform::Trim(Current().Get(p::ConfigPhotos(era_, kind)));
}

void ParkEditorModel::SetEraYear(int era, bool last, std::string_view text) {
  // Era 0, the default, has no seasons of its own, so only eras 1 to 3 are taken.
  if (era < 1 || era > 3) return;
  double n = platform::Val(text);
  // The limit is tested before rounding, so 9999.4 becomes 0 and not 9999. What passes fits the
  // 16-bit field.
  if (n < 0 || n > kEraYearLimit) n = 0;
  Park_().Set(last ? p::ConfigToYear : p::ConfigFromYear, static_cast<std::size_t>(era),
              static_cast<std::int16_t>(platform::RoundHalfEven(n)));
}

// Refusals come before the shared table is touched. A failed save leaves the editor open with its
// changes, so Save can be called again.
ParkOutcome ParkEditorModel::Save() {
  if (!open_) return {false, "The ballpark editor is not open."};
  if (league::CurrentRunAccess() == league::RunAccess::Reader)
    return {false, "This run only reads the program's files: the parks were not saved."};
  // The park files serve every league: one writer of the program folder at a time.
  if (!league::LockProgramFolderForRun() || !league::RunRefusal().empty())
    return {false, "The parks were not saved: " + league::RunRefusal() + "."};
  auto& parks = league::League().parks;
  // Kept so that a failed write can put the shared table back; otherwise the rest of the program
  // would work with parks that were not saved.
  const std::vector<records::ParkRecord> before = parks.ParkTable;
  parks.ParkTable = table_;
  if (!league::SaveParks()) {
    parks.ParkTable = before;
    return {false, "The parks could not be saved; the park files are as they were."};
  }
  league::LoadParks();
  open_ = false;
  return {};
}

}  // namespace halvar::maintenance
