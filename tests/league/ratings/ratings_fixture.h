// A league-wide player table for the rating generators, with the era season
// of 1985, league 1, and a builder for players from real season lines.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "league/files/era.h"
#include "league/ratings/fielding_adjustments.h"
#include "league/files/league_state.h"
#include "league/ratings/frame.h"
#include "league/files/team_slots.h"
#include "records/era_record.h"
#include "records/player_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"

namespace halvar::testing {

namespace ratings_fixture {
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace era = records::era;
}  // namespace ratings_fixture

// The league rates per 1000 at bats of league 1 in 1985, summed from the
// public database's team and batting tables.
struct EraRates {
  double hits = 252.15, doubles = 43.468, triples = 6.64, homeRuns = 21.635, walks = 96.828, strikeouts = 162.174,
         hitByPitch = 4.254, sacrificeHits = 13.689, sacrificeFlies = 7.384;
  int games = 162;
};

inline void SetEra(int year, int league, const EraRates& r) {
  namespace era = ratings_fixture::era;
  records::EraRecord& row = league::League().era.At(year, league);
  row.Set(era::Games, r.games);
  row.Set(era::Hits, r.hits);
  row.Set(era::Doubles, r.doubles);
  row.Set(era::Triples, r.triples);
  row.Set(era::HomeRuns, r.homeRuns);
  row.Set(era::Walks, r.walks);
  row.Set(era::Strikeouts, r.strikeouts);
  row.Set(era::HitByPitch, r.hitByPitch);
  row.Set(era::SacrificeHits, r.sacrificeHits);
  row.Set(era::SacrificeFlies, r.sacrificeFlies);
}
inline void ClearEra(int year, int league) { league::League().era.At(year, league) = records::EraRecord{}; }

// One real season's batting line. The public tables have no hand splits: the
// builder puts three tenths of each count (rounded half to even) against
// left-handed pitchers and the rest against right-handed.
struct SeasonLine {
  int games = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, steals = 0, caught = 0,
      walks = 0, strikeouts = 0, hitByPitch = 0, sacrificeHits = 0, sacrificeFlies = 0;
};

inline int LeftShare(int v) { return static_cast<int>(std::nearbyint(v * 0.3)); }

inline void SetBatting(records::PlayerRecord& p, const SeasonLine& s) {
  namespace bl = ratings_fixture::bl;
  namespace be = ratings_fixture::be;
  records::BattingLineView t = p.RealBattingTotals();
  t.Set(bl::AtBats, s.atBats);
  t.Set(bl::Hits, s.hits);
  t.Set(bl::Doubles, s.doubles);
  t.Set(bl::Triples, s.triples);
  t.Set(bl::HomeRuns, s.homeRuns);
  t.Set(bl::RunsBattedIn, s.rbi);
  t.Set(bl::Walks, s.walks);
  t.Set(bl::Strikeouts, s.strikeouts);
  t.Set(bl::HitByPitch, s.hitByPitch);
  t.Set(bl::SacrificeHits, s.sacrificeHits);
  t.Set(bl::SacrificeFlies, s.sacrificeFlies);
  auto both = [&](auto field, int v) {
    p.Batting(1).Set(field, LeftShare(v));
    p.Batting(4).Set(field, v - LeftShare(v));
  };
  both(bl::AtBats, s.atBats);
  both(bl::Hits, s.hits);
  both(bl::Doubles, s.doubles);
  both(bl::Triples, s.triples);
  both(bl::HomeRuns, s.homeRuns);
  both(bl::RunsBattedIn, s.rbi);
  both(bl::Walks, s.walks);
  both(bl::Strikeouts, s.strikeouts);
  both(bl::HitByPitch, s.hitByPitch);
  both(bl::SacrificeHits, s.sacrificeHits);
  both(bl::SacrificeFlies, s.sacrificeFlies);
  records::BattingExtrasView x = p.BattingExtra(1);
  x.Set(be::Games, s.games);
  x.Set(be::StolenBases, s.steals);
  x.Set(be::CaughtStealing, s.caught);
}

inline void SetFielding(records::PlayerRecord& p, int position, int games, int putouts, int assists,
                        int doublePlays = 0) {
  namespace fl = ratings_fixture::fl;
  records::FieldingLineView f = p.Fielding(position, 1);
  f.Set(fl::Games, games);
  f.Set(fl::Putouts, putouts);
  f.Set(fl::Assists, assists);
  f.Set(fl::DoublePlays, doublePlays);
}

inline records::PlayerRecord MakePlayer(int year = 1985, int league = 1, int team = 1) {
  records::PlayerRecord p;
  p.Set(records::player::Year, year);
  p.Set(records::player::League, league);
  p.Set(records::player::TeamNumber, team);
  p.Set(records::player::Bats, "R");
  p.Set(records::player::Throws, "R");
  return p;
}

// A fresh league state with the 1985 league-1 season and an empty player table.
class RatingsTable : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    drive_ = std::make_unique<TempDrive>();  // the program folder's tables are read from an empty drive
    SetEra(1985, 1, EraRates{});
    Table().assign(1, records::PlayerRecord{});
    league::League().rules.DatabasePlayerCount = 0;
  }
  void TearDown() override {
    drive_.reset();
  }
  static std::vector<records::PlayerRecord>& Table() { return league::League().rules.DatabasePlayers; }
  // Adds a player at the end of the table; gives his entry number.
  static int Add(const records::PlayerRecord& p) {
    Table().push_back(p);
    league::League().rules.DatabasePlayerCount = static_cast<std::int32_t>(Table().size() - 1);
    return league::League().rules.DatabasePlayerCount;
  }
  static records::PlayerRecord& Entry(int n) { return Table()[static_cast<std::size_t>(n)]; }

 private:
  std::unique_ptr<TempDrive> drive_;
};

}  // namespace halvar::testing
