// The MVP's points: hitting, running, pitching and fielding of the game, a few
// pitching rules that multiply the score or lift it to the top.
#include "engine/pitch/game_mvp.h"

#include "engine/core/game_state.h"
#include "engine/core/this_game_line.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

namespace {

// Places are counted from 1, so the loop in `ChooseGameMVP` reads indexes 1 to 100 and never index
// 0.
constexpr int kRosterPlaces = 100;       // the places considered
constexpr double kScoreCap = 32000;
constexpr double kGemScore = 32222;      // rules D and F: above the cap, so the gem ends at the cap
constexpr double kShutdownScore = 32221; // rule E
constexpr double kRuleMultiplier = 5;

// The indexes are used unchecked: `side` must be 1 or 2 and `place` must lie within the loaded
// roster.
const records::PlayerRecord& Player(int side, int place) {
  return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(place)];
}

int SideTeam(int side) { return league::Game().SideTeamNumber[static_cast<std::size_t>(side)]; }

// `LineupEntryByPlayer` is read only up to `kLineupPlayers`; a higher place counts as having
// appeared only through its outs pitched. The team number must also match the side's club, so a
// record left under another club is passed over.
bool Candidate(int side, int p) {
  const auto& rec = Player(side, p);
  const int order = p <= kLineupPlayers ? TheGame().LineupEntryByPlayer[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] : 0;
  const bool appeared = order != 0 || rec.Pitching(records::stat_set::kReal).Get(pl::OutsPitched) != 0;
  return appeared && rec.Get(records::player::TeamNumber) == SideTeam(side);
}

}  // namespace

// Equal runs give side 1, since side 2 needs strictly more.
int MvpSide() { return TheGame().RunsBySide[2] > TheGame().RunsBySide[1] ? 2 : 1; }

double MvpScore(int side, int player) {
  using namespace this_game;
  const double hr = Batting(side, player, bl::HomeRuns);
  const double outs = Pitching(side, player, pl::OutsPitched);
  const double er = Pitching(side, player, pl::EarnedRuns);
  const double ha = Allowed(side, player, bl::Hits);
  // Thirds stay as fractions: 20 outs make 6.67 innings and miss the 7-inning rule, 21 outs meet
  // it.
  const double ip = outs / 3;
  const bool playoff = TheGame().Today.playoff;
  double s = hr * 7;
  // The bonuses add up: three home runs earn 21 + 15 + 30 = 66 here, before their hits and runs
  // batted in.
  if (hr >= 2) s += 15;
  if (hr >= 3) s += 30;
  if (hr >= 4) s += 50;
  s += Batting(side, player, bl::Triples) * 4.0 + Batting(side, player, bl::Doubles) * 3.0 +
       Batting(side, player, bl::Hits) * 3.0 + Batting(side, player, bl::RunsBattedIn) * 4.0;
  s = s + Extra(side, player, be::StolenBases) * 3.0 - Extra(side, player, be::CaughtStealing) * 1.5;
  // Only batting and running are scaled, so this must come before the pitching terms. A lone solo
  // home run gives (7 + 3 + 4) * 1.5 = 21.
  s *= 1.5;
  // With 7 innings, 1 earned run, 4 hits, 2 walks and 8 strikeouts, pitching adds 24 + 1 + 4 = 29,
  // which rule C then makes 145.
  s += (ip - er) * 4;
  s += ip - ha - (Allowed(side, player, bl::Walks) + Allowed(side, player, bl::HitByPitch));
  s += Allowed(side, player, bl::Strikeouts) * 0.5;
  // A: the closer.
  const int closer = formulas::RandomNumber(3);
  const bool saver = player == TheGame().SavePitcher;
  // The playoff test counts innings, the other counts outs. Rules A, B and C stack, so meeting two
  // multiplies by 25.
  if (saver && er == 0 && ha <= 1 && (playoff ? ip >= 3 + closer : outs >= 2 + closer)) s *= kRuleMultiplier;
  // B: the short gem.
  const int gem = formulas::RandomNumber(playoff ? 3 : 5);
  if (ip >= 2 + gem && er < ip * 0.5 && ha <= 1) s *= kRuleMultiplier;
  // C to F: the long outings.
  if (ip >= 7 && er <= 1 && ha <= 5) s *= kRuleMultiplier;
  // From here the score is replaced, not multiplied, and batting no longer matters. The order
  // counts: a later rule overwrites an earlier one.
  if (ip >= 8 && er <= 2 && ha <= 7) s = kGemScore;
  if (ip >= 8 && er == 0) s = kShutdownScore;
  if (ip >= 8 && er == 0 && ha == 0) s = kGemScore;
  // Fielding is added after the multipliers, so it is never scaled by them.
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    s += Fielding(side, player, pos, fl::GreatPlays);
    s -= Fielding(side, player, pos, fl::Errors) * 3.0;
    // Pitcher, catcher and first baseman get nothing for their plays.
    if (pos >= records::position::kSecondBase)
      s += Fielding(side, player, pos, fl::Assists) + Fielding(side, player, pos, fl::Putouts) * 0.5;
  }
  return s > kScoreCap ? kScoreCap : s;
}

void ChooseGameMVP() {
  auto& g = TheGame();
  g.MvpName.clear();
  g.MvpPlayer = 0;
  g.MvpPoints = 0;
  const int side = MvpSide();
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!Candidate(side, p)) continue;
    const double score = MvpScore(side, p);
    // Strictly greater: of two players at the cap the lower place stays, and a score of zero or
    // less is never chosen.
    if (score > g.MvpPoints) {
      g.MvpPlayer = p;
      g.MvpPoints = static_cast<int>(platform::RoundHalfEven(score));
      const auto& rec = Player(side, p);
      g.MvpName = platform::Trim(rec.Text(records::player::FirstName)) + " " +
                  platform::Trim(rec.Text(records::player::LastName));
    }
  }
}

}  // namespace halvar::engine
