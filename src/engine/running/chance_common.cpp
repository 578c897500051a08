// The chance decisions' shared pieces.
#include "engine/running/chance_common.h"

#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/pitch/scoring_internal.h"
#include "formulas/random.h"
#include "platform/basic.h"
#include "records/player_record.h"

namespace halvar::engine::chance {

namespace pr = records::player;

// Short forms and lookups that the chance decisions share, resting on the game state, the finder
// and the scoring helpers. Names are found in steps, from position or base to player index to
// trimmed last name. A bad side, position or player gives 0 or an empty text along the way, so
// callers need not check first.
int R(int n) { return formulas::RandomNumber(n); }
double Uniform() { return formulas::RandomValue(); }
std::string Phrase(int group) { return StoredPhrase(group); }

GameState& G() { return TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool PlayoffGame() { return scoring::PlayoffGame(); }

int FielderAt(int position) {
  const auto& g = G();
  // Gives 0 for a bad side or position, which LastName and RangeRating in turn treat as no player.
  if (!scoring::IsSide(g.FieldingSide) || position < 1 || position > 9) return 0;
  return g.FieldersByPosition[Z(g.FieldingSide)][Z(position)];
}

std::string LastName(int side, int player) {
  if (!scoring::IsSide(side) || !scoring::IsPlayer(player)) return {};
  return platform::Trim(scoring::Player(side, player).Get(pr::LastName));
}
std::string FielderName(int position) { return LastName(G().FieldingSide, FielderAt(position)); }
std::string RunnerName(int base) {
  // Accepts 0 to 4, not just the three bases. An empty base gives an empty name through LastName.
  if (base < 0 || base > 4) return {};
  return LastName(G().BattingSide, G().RunnerOnBase[Z(base)]);
}
std::string BatterName() {
  // The finder's name wins when it has one; otherwise the name comes from the current batter's
  // record.
  const std::string& name = Finder().BatterName;
  return name.empty() ? LastName(G().BattingSide, G().CurrentBatter) : platform::Trim(name);
}

int RangeRating(int player, int position) {
  // A result of 0 can mean that there was no such player or position, not only a rating of 0.
  if (!scoring::IsSide(G().FieldingSide) || !scoring::IsPlayer(player) || position < 1 || position > 9) return 0;
  return scoring::Player(G().FieldingSide, player).Get(pr::RangeRating[Z(position)]);
}

std::string_view OutfieldDirection(int location) {
  switch (location) {
    case 7: return "to left";
    case 8: return "to center";
    case 9: return "to right";
    // Two-digit codes join neighbouring positions, as 78 for left center; 70 and 90 are the lines.
    case 70: return "down the left field line";
    case 78: return "to left center";
    case 89: return "to right center";
    case 90: return "down the right field line";
    default: return {};
  }
}

std::string_view InfieldLocation(int location) {
  switch (location) {
    case 1: return "to the pitcher";
    case 2: return "to the catcher";
    case 3: return "to first";
    case 4: return "to second";
    case 5: return "to third";
    case 6: return "to short";
    case 30: return "down the first base line";
    case 43: return "between second and first";
    case 50: return "down the third base line";
    case 56: return "between third and short";
    case 64: return "behind second";
    // Falls back on the outfield words, so one call serves both kinds: 64 gives "behind second",
    // 78 gives "to left center", and an unknown code gives an empty text.
    default: return OutfieldDirection(location);
  }
}

// Unlike the lookups above, the two run counts index by side without a check, so the sides must
// already be set.
int FieldingRuns() { return G().RunsBySide[Z(G().FieldingSide)]; }
int BattingRuns() { return G().RunsBySide[Z(G().BattingSide)]; }

}  // namespace halvar::engine::chance
