// Fuzz targets of the record layouts: the input is one record as a file holds
// it. Every field is read in the kind its layout table gives and written back,
// and the record must come back byte for byte; records with helpers of their
// own (stat lines, daily lineups, the rules' Variants) run those too.
// Built once per record; HALVAR_FUZZ_TARGET names the one this program runs.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/address_book_record.h"
#include "records/era_record.h"
#include "records/extra_player_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/highlight_record.h"
#include "records/league_records_entry.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/news_item_record.h"
#include "records/park_layout_record.h"
#include "records/park_record.h"
#include "records/phrase_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/playoff_stats_record.h"
#include "records/schedule_convert_record.h"
#include "records/schedule_game_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "records/ticker_record.h"

namespace {

using namespace halvar;
using records::Kind;

// A finding: the fuzzer stops here and keeps the input.
void Require(bool holds) {
  // std::abort rather than assert, so the check also holds in a build with NDEBUG set.
  if (!holds) std::abort();
}

// Input past the record's length is left out. An input shorter than the record fills only its
// front, and the bytes after it stay as the Record's construction leaves them.
template <class Record>
Record FromInput(const std::uint8_t* data, std::size_t size) {
  Record r;
  std::memcpy(r.bytes.data(), data, std::min(size, r.bytes.size()));
  return r;
}

// A field may hold several values side by side, so its width is walked in steps of T. A 6-byte
// Integer field gives i = 0, 2 and 4, and stops at 6 because 6 + 2 > 6. Trailing bytes too few for
// one more T are left untouched.
template <class T>
void Scalars(std::uint8_t* at, std::size_t width) {
  for (std::size_t i = 0; i + sizeof(T) <= width; i += sizeof(T)) {
    // The value passes through a variable of type T, so a float or double must keep its exact bits
    // too, those of a NaN included, for the caller's comparison to hold.
    const T value = records::LoadLE<T>(at + i);
    records::StoreLE<T>(at + i, value);
  }
}

// Reads and rewrites every field of `layout` in `bytes`; texts go through the
// trim and the encoding the reports use.
template <std::size_t N>
void EveryField(std::uint8_t* bytes, const std::array<records::FieldSpec, N>& layout) {
  for (const auto& f : layout) {
    // Nothing here checks the offset and width against the record's length: the layout table has
    // to keep every field inside it.
    std::uint8_t* at = bytes + f.offset;
    switch (f.kind) {
      case Kind::Byte: Scalars<std::uint8_t>(at, f.width); break;
      case Kind::Integer: Scalars<std::int16_t>(at, f.width); break;
      case Kind::Long: Scalars<std::int32_t>(at, f.width); break;
      case Kind::Single: Scalars<float>(at, f.width); break;
      case Kind::Double: Scalars<double>(at, f.width); break;
      case Kind::Currency: Scalars<std::int64_t>(at, f.width); break;
      case Kind::Text: {
        // Built with an explicit length, so zero bytes inside the field are kept. The trimmed and
        // converted text is dropped, run only to see that it copes with any bytes; what goes back
        // below is the raw text.
        const std::string text(reinterpret_cast<const char*>(at), f.width);
        (void)platform::Cp1252ToUtf8(platform::Trim(text));
        std::memcpy(at, text.data(), text.size());
        break;
      }
      // Not read here, so the round trip says nothing of these bytes; targets such as Player reach
      // further data through the record's own views.
      case Kind::Nested:
      case Kind::Reserved: break;
    }
  }
}

// The round trip of one layout over the input.
template <class Record, std::size_t N>
Record RoundTrip(const std::uint8_t* data, std::size_t size, const std::array<records::FieldSpec, N>& layout) {
  Record r = FromInput<Record>(data, size);
  // Copied before any field is rewritten, as EveryField works in place on r.
  const Record original = r;
  EveryField(r.bytes.data(), layout);
  Require(r == original);
  return r;
}

// The figures every screen works out of a stat line.
void BattingFigures(records::ConstBattingLineView line) {
  (void)records::TotalBases(line);
  (void)records::PlateAppearances(line);
  (void)records::OnBaseAverage(line);
}
void PitchingFigures(records::ConstPitchingLineView line) {
  (void)records::BlownSaves(line);
  (void)records::EarnedRunAverage(line);
  (void)records::InningsText(line.Get(records::pitching_line::OutsPitched));
}

void Player(const std::uint8_t* data, std::size_t size) {
  const auto p = RoundTrip<records::PlayerRecord>(data, size, records::player::kLayout);
  for (std::size_t k = 1; k <= 6; ++k) {
    BattingFigures(p.Batting(k));
    BattingFigures(p.PitchingAllowed(k));
  }
  // Sets and positions count from 1, and kFielding is itself the last position taken.
  for (int set = 1; set <= 3; ++set) {
    PitchingFigures(p.Pitching(set));
    for (int position = 1; position <= records::position::kFielding; ++position) {
      (void)records::Chances(p.Fielding(position, set));
    }
  }
}

void PlayoffStats(const std::uint8_t* data, std::size_t size) {
  const auto p = RoundTrip<records::PlayoffStatsRecord>(data, size, records::playoff_stats::kLayout);
  for (int position = 1; position <= records::position::kFielding; ++position) (void)records::Chances(p.Fielding(position));
}

// The manager and lineup records of a club, one after the other, and every daily lineup entry of theirs.
void Lineups(const std::uint8_t* data, std::size_t size) {
  const auto manager = RoundTrip<records::ManagerRecord>(data, size, records::manager::kLayout);
  // The manager record takes the front of the input and the lineup record the rest. If the manager
  // record were 100 bytes, an input of 130 would leave 30 for the lineups; one of 60 would make
  // split 60 and leave them none, with data + split just past the end and nothing read from it.
  const std::size_t split = std::min(size, manager.bytes.size());
  const auto lineups = RoundTrip<records::LineupRecord>(data + split, size - split, records::lineup::kLayout);
  records::ManagerRecord m = manager;
  records::LineupRecord l = lineups;
  // Every month runs to day 31, so dates no calendar has, such as February 30, are tried as well:
  // 12 x 31 x 10 x 2 = 7440 entries.
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int slot = 1; slot <= 10; ++slot)
        for (int game = 1; game <= 2; ++game) {
          const auto entry = records::GetDailyLineupEntry(m, l, month, day, slot, game);
          records::SetDailyLineupEntry(m, l, month, day, slot, game, entry);
        }
  // Both records are compared whole, so a write that strays outside its own entry can show up too.
  Require(m == manager && l == lineups);
}

// The stored rules: read, and what reads is written out again as it was read.
void Rules(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> stored(data, data + std::min<std::size_t>(size, records::LeagueRulesRecord::kRecordLength));
  // A short input is filled up with zeros, so the decoder is given a full record's length each
  // time.
  stored.resize(records::LeagueRulesRecord::kRecordLength, 0);
  records::LeagueRulesRecord rules;
  // Rules the decoder refuses are no finding; the checks below are for those it accepts.
  if (!records::DecodeLeagueRules(stored, rules)) return;
  const std::vector<std::uint8_t> encoded = records::EncodeLeagueRules(rules);
  // The comparison runs for as many bytes as were encoded, so the encoder must not give more than
  // kRecordLength.
  Require(std::equal(encoded.begin(), encoded.end(), stored.begin()));
  for (const auto* variants : {&rules.UnusedVariantsA, &rules.UnusedVariantsB}) {
    for (const auto& v : *variants) {
      (void)v.Number();
      (void)v.LowByte();
    }
  }
  for (const auto& v : rules.OldBatPenalties) (void)v.LowByte();
  for (const auto& v : rules.OldPitchingPenalties) (void)v.LowByte();
  records::LeagueRulesRecord again;
  // Equal bytes are not enough: decoding them a second time must succeed and give equal rules.
  Require(records::DecodeLeagueRules(encoded, again) && again == rules);
}

// Record has to be named by the caller, while N comes from the table. The function returned keeps
// a reference to the layout, not a copy, so the table must outlive it; the kLayout tables last for
// the whole run.
template <class Record, std::size_t N>
std::function<void(const std::uint8_t*, std::size_t)> Plain(const std::array<records::FieldSpec, N>& layout) {
  return [&layout](const std::uint8_t* data, std::size_t size) { RoundTrip<Record>(data, size, layout); };
}

// The names are matched exactly against HALVAR_FUZZ_TARGET. The manager record has no name of its
// own here: its layout runs under lineup_record.
const std::map<std::string_view, std::function<void(const std::uint8_t*, std::size_t)>>& Targets() {
  namespace r = records;
  static const std::map<std::string_view, std::function<void(const std::uint8_t*, std::size_t)>> targets = {
      {"address_book_record", Plain<r::AddressBookRecord>(r::address_book::kLayout)},
      {"era_record", Plain<r::EraRecord>(r::era::kLayout)},
      {"extra_player_record", Plain<r::PlayerExtraRecord>(r::player_extra::kLayout)},
      {"game_score_record", Plain<r::GameScoreRecord>(r::game_score::kLayout)},
      {"game_setup_record", Plain<r::GameSetupRecord>(r::game_setup::kLayout)},
      {"highlight_record", Plain<r::HighlightRecord>(r::highlight::kLayout)},
      {"league_records_entry", Plain<r::LeagueRecordsEntry>(r::league_records_entry::kLayout)},
      {"league_rules_record", Rules},
      {"lineup_record", Lineups},
      {"news_item_record", Plain<r::NewsItemRecord>(r::news_item::kLayout)},
      {"park_layout_record", Plain<r::ParkLayoutRecord>(r::park_layout::kLayout)},
      {"park_record", Plain<r::ParkRecord>(r::park::kLayout)},
      {"phrase_record", Plain<r::PhraseRecord>(r::phrase_record::kLayout)},
      {"pitch_count_record", Plain<r::PitchCountRecord>(r::pitch_count::kLayout)},
      {"player_record", Player},
      {"playoff_record", Plain<r::PlayoffRecord>(r::playoff::kLayout)},
      {"playoff_stats_record", PlayoffStats},
      {"schedule_convert_record", Plain<r::ScheduleConvertRecord>(r::schedule_convert::kLayout)},
      {"schedule_game_record", Plain<r::ScheduleGameRecord>(r::schedule_game::kLayout)},
      {"team_record", Plain<r::TeamRecord>(r::team::kLayout)},
      {"ticker_record", Plain<r::TickerRecord>(r::ticker::kLayout)},
  };
  return targets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Looked up at the first input only. A name the map lacks makes at() throw, which ends the run
  // there; the reference stays good because the map is static and never changed.
  static const auto& target = Targets().at(HALVAR_FUZZ_TARGET);
  target(data, size);
  return 0;
}
