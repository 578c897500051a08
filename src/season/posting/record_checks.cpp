// The list routines of the record book and the walk of a book for one slot.
#include "season/posting/record_checks.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "league/files/league_records.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/league_records_entry.h"
#include "records/playoff_record.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_transaction.h"
#include "season/posting/record_figures.h"
#include "season/posting/repost_marks.h"

namespace halvar::season {

using namespace posting_detail;
namespace re = records::league_records_entry;
namespace pr = records::player;

namespace {

// Places count from 1, so this is both the index of the last place and the number of places.
constexpr int kLastPlace = re::kPlaces;

// The records a check changed and their entries before, kept so that each
// check reuses their memory.
struct ChangedRecords {
  // Parallel lists: `before[i]` is the old entry of the record numbered `records[i]`.
  std::vector<std::int64_t> records;
  std::vector<records::LeagueRecordsEntry> before;
};
ChangedRecords gChanges;
const platform::StateResetRegistrar kChangesReset{"record book check changes", [] { gChanges = ChangedRecords{}; }};

// Each byte of the field is set, so nothing of an earlier text remains: in a width of 3, "AB"
// becomes "AB " and "ABCD" becomes "ABC".
template <std::size_t N>
void Fill(std::array<char, N>& field, std::string_view text) {
  const std::size_t n = std::min(N, text.size());
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (n > 0) std::memcpy(field.data(), text.data(), n);
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

template <std::size_t L, std::size_t C, std::size_t F>
std::uint8_t* FieldAt(records::LeagueRecordsEntry& e, records::TextArrayAt<L, C, F> field, std::size_t place) {
  return e.bytes.data() + field[place].offset;
}

// The array's length must equal the field's width `L`, so a text of the wrong width does not
// compile and the whole field is overwritten.
template <std::size_t L, std::size_t C, std::size_t F>
void Put(records::LeagueRecordsEntry& e, records::TextArrayAt<L, C, F> field, std::size_t place,
         const std::array<char, L>& text) {
  std::memcpy(FieldAt(e, field, place), text.data(), L);
}

// Exchanges `place` with the one below it, so `place` must be less than `kLastPlace`.
template <std::size_t L, std::size_t C, std::size_t F>
void SwapDown(records::LeagueRecordsEntry& e, records::TextArrayAt<L, C, F> field, std::size_t place) {
  posting_detail::SwapFieldBytes(e, field, place, place + 1);
}

template <std::size_t L, std::size_t C, std::size_t F>
bool HoldsTrimmed(const records::LeagueRecordsEntry& e, records::TextArrayAt<L, C, F> field, std::size_t place,
               std::string_view text) {
  return posting_detail::TrimmedIs(posting_detail::FieldText(e, field, place), text);
}

}  // namespace

namespace posting_detail {

MarkTexts TextsOf(std::string_view holder, std::string_view team, std::string_view opponent, std::string_view date) {
  MarkTexts t;
  Fill(t.holder, holder);
  Fill(t.team, team);
  Fill(t.opponent, opponent);
  Fill(t.date, date);
  return t;
}

// Works from the bottom up, so one raised mark can climb the whole list in a single pass: 30, 25,
// 20, 18, 27 becomes 30, 27, 25, 20, 18. It is not a full sort; a list with several places out of
// order may stay so.
void ReorderMarks(records::LeagueRecordsEntry& e) {
  for (std::size_t i = kLastPlace - 1; i >= 1; --i) {
    // Equal values are not swapped, so a new mark stays below the older ones it ties.
    if (e.Get(re::Values, i + 1) <= e.Get(re::Values, i)) continue;
    const auto value = e.Get(re::Values, i);
    e.Set(re::Values, i, e.Get(re::Values, i + 1));
    e.Set(re::Values, i + 1, value);
    // The texts must move along with the value, or a mark would show under another holder.
    SwapDown(e, re::Holders, i);
    SwapDown(e, re::Teams, i);
    SwapDown(e, re::Opponents, i);
    SwapDown(e, re::Dates, i);
  }
}

// The value is not compared here: whatever stood in the last place is lost, even to a lower mark.
void EnterMark(records::LeagueRecordsEntry& e, std::int16_t value, const MarkTexts& texts) {
  e.Set(re::Values, kLastPlace, value);
  Put(e, re::Holders, kLastPlace, texts.holder);
  Put(e, re::Dates, kLastPlace, texts.date);
  Put(e, re::Teams, kLastPlace, texts.team);
  Put(e, re::Opponents, kLastPlace, texts.opponent);
  ReorderMarks(e);
}

void EnterSeasonMark(records::LeagueRecordsEntry& e, std::int16_t value, const HolderKey& key, bool allTime,
                     const MarkTexts& texts) {
  // A tie goes on, so an unlisted holder with the same value as the last place replaces the one
  // there.
  if (value < e.Get(re::Values, kLastPlace)) return;
  std::size_t match = 0;
  // There is no early exit: when the key fits several places, the lowest on the list is the one
  // updated.
  for (std::size_t p = 1; p <= kLastPlace; ++p) {
    if (!HoldsTrimmed(e, re::Holders, p, key.who)) continue;
    if (key.matchTeam && !HoldsTrimmed(e, re::Teams, p, key.club)) continue;
    if (allTime && !HoldsTrimmed(e, re::Dates, p, key.year)) continue;
    match = p;
  }
  if (match == 0) {
    EnterMark(e, value, texts);
    return;
  }
  // Only the value is written; the texts already listed for the holder stay.
  e.Set(re::Values, match, value);
  ReorderMarks(e);
}

// Worked out on first need and kept until an entry resets `order_` to -1. Holding a mark back
// leaves the values alone, so the answer stays good through a run of ties.
bool MarkRun::InOrder() {
  if (order_ < 0) {
    order_ = 1;
    for (std::size_t p = 1; p < kLastPlace; ++p)
      if (e_.Get(re::Values, p + 1) > e_.Get(re::Values, p)) order_ = 0;
  }
  return order_ == 1;
}

// Whether place 5 as it stands (the mark held back, or the entry's own) is the key's holder.
bool MarkRun::MatchesLast(const HolderKey& key) const {
  // A held mark stands in for place 5, whose texts in the entry are out of date until `Finish`.
  if (!held_) {
    return HoldsTrimmed(e_, re::Holders, kLastPlace, key.who) &&
           (!key.matchTeam || HoldsTrimmed(e_, re::Teams, kLastPlace, key.club)) &&
           (!allTime_ || HoldsTrimmed(e_, re::Dates, kLastPlace, key.year));
  }
  const auto view = [](const auto& field) { return std::string_view(field.data(), field.size()); };
  return TrimmedIs(view(held_->holder), key.who) && (!key.matchTeam || TrimmedIs(view(held_->team), key.club)) &&
         (!allTime_ || TrimmedIs(view(held_->date), key.year));
}

// Only the pointer to `texts` is kept for a tie, so they must outlive the run or its next
// `Finish`. A later tie simply replaces the held one, as a second write to place 5 would.
void MarkRun::Game(std::int16_t value, const MarkTexts& texts) {
  const std::int16_t last = e_.Get(re::Values, kLastPlace);
  if (value == last && InOrder()) {
    // Only place 5 can change: it takes the mark's texts.
    held_ = &texts;
    return;
  }
  // This also clears `held_`; left set, its texts would later be written over whichever mark had
  // reached place 5 by then.
  Finish();
  EnterMark(e_, value, texts);
  // The entry may have moved marks, so the order and the views of places 1 to 4 must be worked out
  // afresh.
  order_ = -1;
  aboveKnown_ = false;
}

void MarkRun::Season(std::int16_t value, const HolderKey& key, const MarkTexts& texts) {
  const std::int16_t last = e_.Get(re::Values, kLastPlace);
  if (value < last) return;
  if (value == last && InOrder()) {
    // The holder found last counts: place 5's takes the value it has.
    if (MatchesLast(key)) return;
    // The views point into the entry's own bytes. They hold while marks are only held back, since
    // that touches no place above the last.
    if (!aboveKnown_) {
      for (std::size_t p = 1; p < kLastPlace; ++p)
        above_[p - 1] = {platform::TrimmedView(FieldText(e_, re::Holders, p)),
                         platform::TrimmedView(FieldText(e_, re::Teams, p)),
                         platform::TrimmedView(FieldText(e_, re::Dates, p))};
      aboveKnown_ = true;
    }
    std::size_t match = 0;
    for (std::size_t p = 1; p < kLastPlace; ++p) {
      const Trimmed& t = above_[p - 1];
      if (t.holder == key.who && (!key.matchTeam || t.team == key.club) && (!allTime_ || t.date == key.year)) match = p;
    }
    if (match == 0) {
      held_ = &texts;
      return;
    }
    // The holder already has this value higher up, so entering it would change nothing.
    if (e_.Get(re::Values, match) == value) return;
  }
  // The held mark has to be in the entry first, because `EnterSeasonMark` looks for the holder in
  // the entry's own fields, place 5 included.
  Finish();
  EnterSeasonMark(e_, value, key, allTime_, texts);
  order_ = -1;
  aboveKnown_ = false;
}

// No value is written, because a mark is held only when it equals the last one. Calling it again
// does nothing, so the destructor may follow an explicit call.
void MarkRun::Finish() {
  if (!held_) return;
  const MarkTexts& texts = *held_;
  held_ = nullptr;
  Put(e_, re::Holders, kLastPlace, texts.holder);
  Put(e_, re::Dates, kLastPlace, texts.date);
  Put(e_, re::Teams, kLastPlace, texts.team);
  Put(e_, re::Opponents, kLastPlace, texts.opponent);
}

}  // namespace posting_detail

bool CheckRecordBook(const RecordFigures& figures, int side) {
  auto& book = league::RecordBookForPosting();
  ChangedRecords& changes = gChanges;
  RepostedMarks* reposting = ActiveRepost();
  // Changes the loaded book in memory and fills both lists of `changes`, which the save below
  // relies on.
  EnterRecordFigures(figures, AllTimeBook(), book, changes.records, league::PostingBookLastValues(book), &changes.before,
                     reposting ? reposting->LogOf(league::League().records.RecordsFolder) : nullptr);
  // The visitors' changes are written with the home club's, at its pass: a
  // game writes each book once, and both clubs mostly change the same lists.
  // A batch of games writes them once, at its commit: a game's roll-back
  // takes only its own, by the entries kept as they were before it.
  const bool later = GamePostingOpen() && (side == 1 || PostingBatchOn());
  // Only the records the figures changed differ from the file.
  return league::SaveRecordBookForPosting(book, changes.records, later, changes.before);
}

bool CheckRecordBook(int side) { return CheckRecordBook(SlotRecordFigures(side), side); }

bool CheckImportedRecordBook(int side, const std::array<bool, 101>& lines) {
  posting_detail::RecordFigures figures;
  // Figures are built from the marked lines alone, then take the same path as any other game's.
  posting_detail::SlotRecordFigures(figures, side, &lines);
  if (RepostedMarks* marks = ActiveRepost()) marks->Match(figures, league::League().records.RecordsFolder);
  return CheckRecordBook(figures, side);
}

namespace posting_detail {

// Games outside the playoffs always count; a playoff game counts only if its bracket's
// `UpdateRecords` is not zero.
bool BookTakesThisGame() {
  if (!PlayoffGame()) return true;
  const auto& playoffs = league::League().playoffs;
  const int bracket = playoffs.CurrentBracket;
  // A bracket number outside the table means no, and must be caught before it is used as an index.
  if (bracket < 0 || bracket >= static_cast<int>(playoffs.PlayoffTable.size())) return false;
  return playoffs.PlayoffTable[At(bracket)].Get(records::playoff::UpdateRecords) != 0;
}

// The book is all-time when its folder differs from the league's own. Case and outer blanks are
// ignored, so "Main " and "MAIN" are the same folder and give false.
bool AllTimeBook() {
  return !platform::EqualsIgnoreCase(platform::Trim(league::League().records.RecordsFolder),
                                     platform::Trim(league::League().folders.LeagueFolder));
}

}  // namespace posting_detail

}  // namespace halvar::season
