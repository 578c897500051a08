// A loaded player for the stat-line tests: his four records and a terse way
// to fill a batting line.
#pragma once

#include <memory>

#include "formulas/inputs.h"
#include "formulas/state.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"

namespace halvar::formulas::testing {

// Designated initializers must follow this declaration order, and a count left out is zero.
struct Counts {
  int ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;
};

// Writes all twelve counts each time, so a second Put on the same line clears whatever it does not
// name: {.sh = 4} leaves one 4 and eleven zeros. The view is passed by value, but the writes reach
// the record behind it.
inline void Put(records::BattingLineView line, const Counts& c) {
  namespace bl = records::batting_line;
  line.Set(bl::AtBats, c.ab);
  line.Set(bl::Hits, c.h);
  line.Set(bl::Doubles, c.d);
  line.Set(bl::Triples, c.t);
  line.Set(bl::HomeRuns, c.hr);
  line.Set(bl::Walks, c.bb);
  line.Set(bl::Strikeouts, c.k);
  line.Set(bl::RunsBattedIn, c.rbi);
  line.Set(bl::IntentionalWalks, c.ibb);
  line.Set(bl::HitByPitch, c.hbp);
  line.Set(bl::SacrificeHits, c.sh);
  line.Set(bl::SacrificeFlies, c.sf);
}

// These counts go through a view of their own and have no defaults, so a caller states all three.
inline void PutRunning(records::BattingExtrasView extras, int sb, int cs, int gidp) {
  namespace bx = records::batting_extras;
  extras.Set(bx::StolenBases, sb);
  extras.Set(bx::CaughtStealing, cs);
  extras.Set(bx::GroundedIntoDoublePlays, gidp);
}

// One player of a team slot, records zeroed.
struct LoadedPlayer {
  std::unique_ptr<records::PlayerRecord> player = std::make_unique<records::PlayerRecord>();
  std::unique_ptr<records::PlayoffStatsRecord> playoff = std::make_unique<records::PlayoffStatsRecord>();
  std::unique_ptr<records::PlayoffStatsRecord> gameStart = std::make_unique<records::PlayoffStatsRecord>();
  std::unique_ptr<records::PlayerExtraRecord> extra = std::make_unique<records::PlayerExtraRecord>();

  // Hands out raw pointers while this object keeps ownership, so it must outlive any use of the
  // result. Passing false gives a null extra record.
  StatLinePlayer Who(bool withExtra = true) const {
    return StatLinePlayer{player.get(), playoff.get(), gameStart.get(), withExtra ? extra.get() : nullptr};
  }
};

}  // namespace halvar::formulas::testing
