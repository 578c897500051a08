// Stand-in lineups from the players' real usage.
#include "engine/pitch/stand_in_lineup.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {

namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace pt = records::pitching_line;

bool OnRoster(const records::PlayerRecord& p) {
  const std::string name = platform::Trim(p.Get(pl::LastName));
  return !name.empty() && name[0] != '\0' && p.Get(pl::TeamNumber) != 0 && p.Get(pl::Inactive) == 0;
}

int RealAtBats(const records::PlayerRecord& p) {
  return p.BattingBothHands(1, bl::AtBats);
}

// His real innings at the position; where the record has none (the public
// data keeps none for most seasons before 1954), nine for each real game there.
int RealInningsAt(const records::PlayerRecord& p, int pos) {
  const int innings = p.Get(pl::InningsAtPosition, static_cast<std::size_t>(pos));
  return innings > 0 ? innings : 9 * p.Fielding(pos, 1).Get(records::fielding_line::Games);
}

}  // namespace

bool PickStandInLineup(int side) {
  if (side < 1 || side > kSides) return false;
  // Read through the const table: a look alone marks no place as written, so
  // the next club load clears only the places a club filled.
  const auto& slot = std::as_const(league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)]);
  GameState& g = TheGame();
  const auto s = static_cast<std::size_t>(side);

  // What the choices below ask of each place, read once: the records do not change here.
  constexpr std::size_t kPlaces = league::kRosterPlaceCount + 1;
  std::array<bool, kPlaces> onRoster{}, fieldsNot{};
  std::array<int, kPlaces> atBats{};
  std::array<std::array<int, 10>, kPlaces> innings{};
  for (std::size_t i = 1; i < kPlaces; ++i) {
    const auto& p = slot[i];
    onRoster[i] = OnRoster(p);
    if (!onRoster[i]) continue;
    atBats[i] = RealAtBats(p);
    fieldsNot[i] = p.Pitching(1).Get(pt::Games) > 0 && atBats[i] < 100;  // pitchers stay off the field
    if (fieldsNot[i]) continue;
    for (int pos = 2; pos <= 9; ++pos) innings[i][static_cast<std::size_t>(pos)] = RealInningsAt(p, pos);
  }

  int pitcher = 0;
  int mostStarts = -1;
  for (std::size_t i = 1; i < kPlaces; ++i) {
    const auto& p = slot[i];
    if (!onRoster[i]) continue;
    const int starts = p.Pitching(1).Get(pt::GamesStarted);
    if (starts > mostStarts && (starts > 0 || p.Pitching(1).Get(pt::Games) > 0)) {
      mostStarts = starts;
      pitcher = static_cast<int>(i);
    }
  }
  if (pitcher == 0) return false;

  std::array<int, 10> fielders{};
  fielders[1] = pitcher;
  std::array<bool, kPlaces> taken{};
  taken[static_cast<std::size_t>(pitcher)] = true;
  for (int pos = 2; pos <= 9; ++pos) {
    int best = 0;
    int bestInnings = -1;
    int bestAtBats = -1;
    for (std::size_t i = 1; i < kPlaces; ++i) {
      if (taken[i] || !onRoster[i] || fieldsNot[i]) continue;
      const int at = innings[i][static_cast<std::size_t>(pos)];
      if (at > bestInnings || (at == bestInnings && atBats[i] > bestAtBats)) {
        best = static_cast<int>(i);
        bestInnings = at;
        bestAtBats = atBats[i];
      }
    }
    if (best == 0) return false;
    fielders[static_cast<std::size_t>(pos)] = best;
    taken[static_cast<std::size_t>(best)] = true;
  }

  std::vector<int> positions = {2, 3, 4, 5, 6, 7, 8, 9};
  std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
    return atBats[static_cast<std::size_t>(fielders[static_cast<std::size_t>(a)])] >
           atBats[static_cast<std::size_t>(fielders[static_cast<std::size_t>(b)])];
  });
  g.BattingOrder[s] = {};
  g.SlotPositions[s] = {};
  g.FieldersByPosition[s] = {};
  for (int k = 0; k < 8; ++k) {
    const int pos = positions[static_cast<std::size_t>(k)];
    g.BattingOrder[s][static_cast<std::size_t>(k + 1)] = fielders[static_cast<std::size_t>(pos)];
    g.SlotPositions[s][static_cast<std::size_t>(k + 1)] = pos;
  }
  g.BattingOrder[s][9] = pitcher;
  g.SlotPositions[s][9] = 1;
  for (int pos = 1; pos <= 9; ++pos) g.FieldersByPosition[s][static_cast<std::size_t>(pos)] = fielders[static_cast<std::size_t>(pos)];
  g.LineupSize[s] = 9;
  g.BattingSlot[s] = 1;
  return true;
}

}  // namespace halvar::engine
