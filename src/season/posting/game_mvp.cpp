// The MVP's points: hitting, running, pitching and fielding of the game, a few
// pitching rules that multiply the score or lift it to the top.
#include "season/posting/game_mvp.h"

#include <array>
#include <utility>

#include "formulas/random.h"
#include "platform/basic.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

namespace {

constexpr double kScoreCap = 32000;
constexpr double kGemScore = 32222;      // rules D and F: above the cap, so the gem ends at the cap
constexpr double kShutdownScore = 32221; // rule E
constexpr double kRuleMultiplier = 5;

// A candidate's line of the game.
struct MvpLine {
  double hr = 0, triples = 0, doubles = 0, hits = 0, rbi = 0, sb = 0, cs = 0;
  double outs = 0, er = 0, ha = 0, bba = 0, hbpa = 0, ka = 0;
  std::array<double, 10> gp{}, e{}, po{}, a{};
};

void AddBatting(MvpLine& m, records::ConstBattingLineView line, double sign) {
  m.hr += sign * line.Get(bl::HomeRuns);
  m.triples += sign * line.Get(bl::Triples);
  m.doubles += sign * line.Get(bl::Doubles);
  m.hits += sign * line.Get(bl::Hits);
  m.rbi += sign * line.Get(bl::RunsBattedIn);
}

void AddAllowed(MvpLine& m, records::ConstBattingLineView line, double sign) {
  m.ha += sign * line.Get(bl::Hits);
  m.bba += sign * line.Get(bl::Walks);
  m.hbpa += sign * line.Get(bl::HitByPitch);
  m.ka += sign * line.Get(bl::Strikeouts);
}

void AddRest(MvpLine& m, records::ConstBattingExtrasView extras, records::ConstPitchingLineView pitching,
             double sign) {
  m.sb += sign * extras.Get(be::StolenBases);
  m.cs += sign * extras.Get(be::CaughtStealing);
  m.outs += sign * pitching.Get(pl::OutsPitched);
  m.er += sign * pitching.Get(pl::EarnedRuns);
}

void AddFielding(MvpLine& m, int position, records::ConstFieldingLineView line, double sign) {
  const auto i = At(position);
  m.gp[i] += sign * line.Get(fl::GreatPlays);
  m.e[i] += sign * line.Get(fl::Errors);
  m.po[i] += sign * line.Get(fl::Putouts);
  m.a[i] += sign * line.Get(fl::Assists);
}

// Set 3 in a league game; the playoff line less its copy at the game's start in a playoff game.
MvpLine LineOfGame(int side, int player) {
  MvpLine m;
  if (LeagueGame()) {
    const auto& p = Player(side, player);
    constexpr int k = records::stat_set::kGame;
    AddBatting(m, p.BattingVsLeft(k), 1);
    AddBatting(m, p.BattingVsRight(k), 1);
    AddAllowed(m, p.PitchingAllowedVsLeft(k), 1);
    AddAllowed(m, p.PitchingAllowedVsRight(k), 1);
    AddRest(m, p.BattingExtra(k), p.Pitching(k), 1);
    for (int pos = 1; pos <= 9; ++pos) AddFielding(m, pos, p.Fielding(pos, k), 1);
    return m;
  }
  const auto& now = PlayoffLine(side, player);
  const auto& start = G().GameStatLines[At(side)][At(player)];
  using Signed = std::pair<const records::PlayoffStatsRecord*, double>;
  for (const auto& [rec, sign] : {Signed{&now, 1.0}, Signed{&start, -1.0}}) {
    for (std::size_t hand = 1; hand <= 2; ++hand) {
      AddBatting(m, rec->Batting(hand), sign);
      AddAllowed(m, rec->PitchingAllowed(hand), sign);
    }
    AddRest(m, rec->BattingExtra(), rec->Pitching(), sign);
    for (int pos = 1; pos <= 9; ++pos) AddFielding(m, pos, rec->Fielding(pos), sign);
  }
  return m;
}

bool Candidate(int side, int p) {
  const auto& rec = Player(side, p);
  const bool appeared = BoxScoreOrder(side, p) != 0 || rec.Pitching(records::stat_set::kReal).Get(pl::OutsPitched) != 0;
  return appeared && rec.Get(records::player::TeamNumber) == SideTeam(side);
}

}  // namespace

double MvpScore(int side, int player) {
  const MvpLine m = LineOfGame(side, player);
  const bool playoff = PlayoffGame();
  const double ip = m.outs / 3;
  double s = m.hr * 7;
  if (m.hr >= 2) s += 15;
  if (m.hr >= 3) s += 30;
  if (m.hr >= 4) s += 50;
  s += m.triples * 4 + m.doubles * 3 + m.hits * 3 + m.rbi * 4;
  s = s + m.sb * 3 - m.cs * 1.5;
  s *= 1.5;
  s += (ip - m.er) * 4;
  s += ip - m.ha - (m.bba + m.hbpa);
  s += m.ka * 0.5;
  // A: the closer.
  const int closer = formulas::RandomNumber(3);
  const bool saver = player == G().SavePitcher;
  if (saver && m.er == 0 && m.ha <= 1 && (playoff ? ip >= 3 + closer : m.outs >= 2 + closer)) s *= kRuleMultiplier;
  // B: the short gem.
  const int gem = formulas::RandomNumber(playoff ? 3 : 5);
  if (ip >= 2 + gem && m.er < ip * 0.5 && m.ha <= 1) s *= kRuleMultiplier;
  // C to F: the long outings.
  if (ip >= 7 && m.er <= 1 && m.ha <= 5) s *= kRuleMultiplier;
  if (ip >= 8 && m.er <= 2 && m.ha <= 7) s = kGemScore;
  if (ip >= 8 && m.er == 0) s = kShutdownScore;
  if (ip >= 8 && m.er == 0 && m.ha == 0) s = kGemScore;
  for (int pos = 1; pos <= 9; ++pos) {
    const auto i = At(pos);
    s += m.gp[i];
    s -= m.e[i] * 3;
    if (pos >= records::position::kSecondBase) s += m.a[i] + m.po[i] * 0.5;
  }
  return s > kScoreCap ? kScoreCap : s;
}

void ChooseGameMVP() {
  engine::GameState& g = G();
  PostingState& s = S();
  s.WinningSide = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
  if (g.MvpChosen == 1) return;
  g.MvpName.clear();
  g.MvpPlayer = 0;
  g.MvpPoints = 0;
  const int side = s.WinningSide;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!Candidate(side, p)) continue;
    const double score = MvpScore(side, p);
    if (score > g.MvpPoints) {
      g.MvpPlayer = p;
      g.MvpPoints = static_cast<int>(platform::RoundHalfEven(score));
      const auto& rec = Player(side, p);
      g.MvpName = platform::Trim(rec.Get(records::player::FirstName)) + " " +
                  platform::Trim(rec.Get(records::player::LastName));
    }
  }
  g.MvpChosen = 1;
}

bool ChooseUnpostedGameMVP() {
  if (!G().MvpName.empty()) return false;
  // Part of the game's result, as a posted game's: drawn from the game's
  // source once, at its end, whether it is watched or not.
  ChooseGameMVP();
  return true;
}

}  // namespace halvar::season
