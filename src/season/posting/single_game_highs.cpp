// The single-game highs: batting and pitching categories, and the fewest hits
// and earned runs in a start of at least 15 outs.
#include "season/posting/single_game_highs.h"

#include <array>

#include "season/posting/posting_internal.h"
#include "season/posting/top_performances.h"

namespace halvar::season {

using namespace posting_detail;
namespace hg = records::high_game;
namespace px = records::player_extra;
namespace pl = records::pitching_line;

namespace {

// Compares a player's figures of the finished game with the entries in his extra record, and
// overwrites an entry, with its opponent, date and game number, when the game equals or beats it.
// Batting categories 1 to 14 come from one array computed beforehand, pitching categories 20 to 28
// are worked out one by one. Categories 26 and 27 keep the lowest value instead of the highest,
// and lean on a second field, the outs of that start.
constexpr int kFewestHits = 26;
constexpr int kFewestEarnedRuns = 27;
constexpr int kPitchingScore = 28;
constexpr int kQualifyingStartOuts = 15;

// The outs of the start each "fewest" entry holds.
constexpr auto FewestHitsStartOuts = px::GameLogValues[1];
constexpr auto FewestEarnedRunsStartOuts = px::GameLogValues[2];
// Stops the build if a change to the record's layout moves these two fields, since outs already
// saved would then be read from the wrong bytes.
static_assert(FewestHitsStartOuts.offset == 4202 && FewestEarnedRunsStartOuts.offset == 4210);

int PitchingValue(int k, int side, int place) {
  const records::PitchingLine line = GamePitching(side, place);
  const auto pitching = line.line();
  const BattingCounts a = GameAllowed(side, place);
  switch (k) {
    case 20: return PitchesThrown(side, place);
    case 21: return pitching.Get(pl::OutsPitched);
    // Most and fewest share one figure; the caller decides which direction is the better one.
    case 22: case kFewestHits: return a.hits;
    case 23: case kFewestEarnedRuns: return pitching.Get(pl::EarnedRuns);
    case 24: return a.walks;
    case 25: return a.strikeouts;
    // A start of 14 outs yields 0 here, whatever its game score would be.
    case kPitchingScore: return pitching.Get(pl::OutsPitched) < kQualifyingStartOuts ? 0 : PitchingGameScore(side, place);
    default: return 0;
  }
}

void Store(records::HighGameView entry, int value, int opponent) {
  entry.Set(hg::Value, Held<std::int16_t>(value));
  entry.Set(hg::OpponentTeam, Held<std::uint8_t>(opponent));
  entry.Set(hg::Month, Held<std::uint8_t>(engine::TheGame().Today.month));
  entry.Set(hg::Day, Held<std::uint8_t>(G().GameDayOfMonth));
  entry.Set(hg::GameNumber, Held<std::int16_t>(S().GameNumber));
}

}  // namespace

void UpdatePlayerSingleGameHighs(int side) {
  const int slot = side;
  const int opponent = SideTeam(Other(slot));
  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (PitchesThrown(slot, place) <= 0 && BoxScoreOrder(slot, place) <= 0) continue;
    if (!SlotPlayer(slot, place)) continue;
    auto& x = Extra(slot, place);
    if (GameBatting(slot, place).PlateAppearances() > 0) {
      // Read once for all the categories: a category's entry is no figure's source.
      const std::array<int, 15> figures = GameBattingFigures(slot, place);
      for (int k = 1; k <= 14; ++k) {
        const int value = figures[At(k)];
        // A tie goes to the later game. The test against 0 keeps a game without a triple, say,
        // from being stored as the high in triples.
        if (value >= x.HighGame(At(k)).Get(hg::Value) && value > 0) Store(x.HighGame(At(k)), value, opponent);
      }
    }
    if (PitchesThrown(slot, place) <= 0) continue;
    const bool starter = place == Starter(slot);
    for (int k = 20; k <= kPitchingScore; ++k) {
      if ((k == kFewestHits || k == kFewestEarnedRuns || k == kPitchingScore) && !starter) continue;
      const int value = PitchingValue(k, slot, place);
      if (k == kFewestHits || k == kFewestEarnedRuns) {
        const int outs = GamePitching(slot, place).Get(pl::OutsPitched);
        if (outs < kQualifyingStartOuts) continue;
        const auto storedOuts = k == kFewestHits ? FewestHitsStartOuts : FewestEarnedRunsStartOuts;
        const auto entry = x.HighGame(At(k));
        const double kept = x.Get(storedOuts);
        const int held = entry.Get(hg::Value);
        // No hits is a real best, so the value cannot show that an entry is empty; outs of 0 can,
        // as a stored start has at least 15. With 3 hits in 18 outs held, 3 hits in 21 outs
        // replace it, 3 in 15 do not, and 2 in 15 do.
        if (kept == 0 || value < held || (value == held && outs >= kept)) {
          Store(entry, value, opponent);
          x.Set(storedOuts, static_cast<double>(outs));
        }
        // Keeps the fewest categories away from the test below, which would store the higher
        // value.
        continue;
      }
      if (value >= x.HighGame(At(k)).Get(hg::Value) && value >= 0) Store(x.HighGame(At(k)), value, opponent);
    }
  }
}

}  // namespace halvar::season
