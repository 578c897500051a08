/*
 * Wraps the finished game's box image for sending and checks one that arrives. ReadGameBox loads
 * the image into a temporary box, then tests in turn that it is whole, that it belongs to the
 * expected clubs and that its numbers are in range. The first failure gives the reason for
 * refusal; on success the image bytes are returned, not the parsed box.
 */
#include "netplay/game_box.h"

#include <memory>

#include "records/box_header_record.h"
#include "records/box_play_log_record.h"
#include "records/box_summary_record.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"

namespace halvar::netplay {
namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace bf = records::box_file;
namespace le = records::box_play_log_entry;

constexpr int kLastInning = 99;  // the game state's innings
// Play-log entries may hold these in place of an inning. 99 already passes as an inning, so only
// 199 widens the range.
constexpr int kPlayLogSeparator = 99, kPlayLogNote = 199;
constexpr int kPinchRunnerPosition = 12;
// The second entry in slot 3 has key 3 x 20 + 2 = 62; dividing by 20 gives back the slot, and the
// remainder the count.
constexpr int kSlotKeyStep = 20;  // a batting-order key is 20 x the slot + the entry's count

Checked<std::string> Refuse(const std::string& why) { return Checked<std::string>::Refused("GAMEBOX: " + why); }

// 0 passes, so a place that names nobody is accepted.
bool Player(int value) { return value >= 0 && value <= kRosterPlaces; }

// What of the box would index the client's tables once taken into its copy.
std::string OutOfRange(const season::BoxState& box) {
  // Stops at the first value out of range and returns its description; an empty string means that
  // all the tests passed.
  const auto& s = box.BoxSummary;
  const auto& h = box.BoxHeader;
  if (s.Get(bs::BattingSide) < 1 || s.Get(bs::BattingSide) > kSides || s.Get(bs::FieldingSide) < 1 ||
      s.Get(bs::FieldingSide) > kSides)
    return "a side is not 1 or 2";
  if (s.Get(bs::Inning) < 1 || s.Get(bs::Inning) > kLastInning) return "the inning is out of range";
  for (const auto field : {bs::WinningPitcher, bs::LosingPitcher, bs::SavePitcher, bs::MvpPlayer, bs::GwrbiPlayer})
    if (!Player(s.Get(field))) return "a pitcher of record or the game's player is past 100";
  // 0 is accepted here, unlike for the batting and fielding sides above, which must be 1 or 2.
  if (s.Get(bs::GwrbiSide) > kSides) return "the game-winning hit's side is past 2";
  for (int side = 1; side <= kSides; ++side) {
    // A column count one past the kept number still passes.
    if (s.Get(bs::ScorecardColumns(side)) > bf::kScorecardColumnsKept + 1) return "a scorecard column is past the kept ones";
    for (int k = 1; k <= bf::kPitchersKept; ++k)
      if (!Player(s.Get(bs::PitchersUsed(k, side)))) return "a pitcher used is past 100";
    for (int k = 1; k <= 10; ++k) {
      if (!Player(s.Get(bs::BattingOrders(k, side))) || !Player(s.Get(bs::Fielders(k, side))))
        return "a lineup place names a player past 100";
      if (s.Get(bs::SlotPositions(k, side)) > kPinchRunnerPosition) return "a slot's position is past 12";
    }
    for (int p = 1; p <= kRosterPlaces; ++p) {
      const int key = s.Get(bs::BattingOrderKeys(p, side));
      // 0 means no key. Otherwise the slot must be 1 to 9 and the count at least 1: 21 and 199
      // pass, while 15 (slot 0), 40 (count 0) and 201 (slot 10) are refused.
      if (key != 0 && (key / kSlotKeyStep < 1 || key / kSlotKeyStep > 9 || key % kSlotKeyStep == 0))
        return "a batting-order key names no slot";
    }
  }
  for (int base = 1; base <= 3; ++base)
    if (!Player(s.Get(bs::Runners(base)))) return "a runner is past 100";
  for (int k = 1; k <= bf::kGameNotesKept; ++k) {
    if (h.Get(h.Tail(bh::GameNoteSides[static_cast<std::size_t>(k)])) > kSides ||
        !Player(h.Get(h.Tail(bh::GameNotePlayers[static_cast<std::size_t>(k)]))) ||
        h.Get(h.Tail(bh::GameNoteInnings[static_cast<std::size_t>(k)])) > kLastInning)
      return "a game note names no side, player or inning of the game";
  }
  for (int rec = 1; rec <= 2; ++rec)
    for (int k = 1; k <= records::box_play_log::kEntriesPerRecord; ++k) {
      // Both play-log records are checked in full, whatever number of entries the game used.
      const auto e = box.BoxPlayLog[static_cast<std::size_t>(rec)].Entry(k);
      const int inning = e.Get(le::Inning);
      if (!Player(e.Get(le::Batter)) || e.Get(le::BattingSide) > kSides ||
          (inning > kLastInning && inning != kPlayLogNote && inning != kPlayLogSeparator))
        return "a play-log entry names no batter, side or inning of the game";
    }
  return {};
}

}  // namespace

// A longer image is cut to 180000 bytes; a shorter one is filled up with blanks by MakeFrame.
std::string GameBoxMessage(std::string_view image) { return MakeFrame(Keyword::GameBox, image.substr(0, kGameBoxImage)); }

Checked<std::string> ReadGameBox(const Frame& frame, int visitor, int home) {
  const std::string_view image = std::string_view(frame.bytes).substr(kKeywordWidth);
  if (image.size() < kGameBoxImage) return Refuse("the box is cut short");
  // The parsed box is needed only for the checks and is freed on return.
  auto box = std::make_unique<season::BoxState>();
  const season::BoxFileRead read = season::ReadBoxImage(image.substr(0, kGameBoxImage), *box);
  if (read.fault != season::BoxFileFault::None || !read.complete) return Refuse("the records hold no whole box");
  // The clubs are compared only once the records have read as a whole box. The order counts: the
  // same two clubs with visitor and home exchanged are refused.
  if (box->BoxSummary.Get(bs::VisitorTeamNumber) != visitor || box->BoxSummary.Get(bs::HomeTeamNumber) != home)
    return Refuse("the box is of another game's clubs");
  if (const std::string why = OutOfRange(*box); !why.empty()) return Refuse(why);
  return {std::string(image.substr(0, kGameBoxImage)), {}};
}

}  // namespace halvar::netplay
