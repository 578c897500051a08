/*
 * Ranks the league's clubs and lays them out as division blocks with ready cell texts.
 * StandingsInputFromLeague gathers the input, and BuildStandings works on it without touching the
 * league's state. The active clubs are sorted once by PercentKey, and each division then takes its
 * own clubs from that order, so the first one met is its leader. Whether any league game has been
 * played is settled for all clubs together, which keeps real and league records from mixing on one
 * page. ApplyOneDivisionRule is the one function here that writes to the league.
 */
#include "opening/standings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::opening {

namespace {

namespace team = records::team;
namespace sg = records::schedule_game;

constexpr int kClubs = team::kLeagueTeams;
constexpr int kFirstSecondLeagueClub = 41;
// Large enough that the percentage normally decides and W − L separates equal percentages: 90-60
// gives 60030 and 6-4 gives 60002.
constexpr double kPercentScale = 100000;
// Games behind below this leave the cell empty.
constexpr double kLeastGamesBehindShown = -9;
// The magic choices 1 to 3: the share of the season that must be played.
constexpr std::array<double, 4> kMagicShares = {0, 0.25, 0.5, 0.75};
// Turns the E column on however little has been played; choice 0 leaves it off.
constexpr int kMagicAlways = 4;
constexpr std::size_t kDivisionNameWidth = 20;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool Active(const records::TeamRecord& r) { return r.Get(team::Active) == 1; }

std::string Whole(int n) { return std::to_string(n); }

// A fixed-width field as shown: blanks from its first NUL on, cut or padded to `width`.
std::string Padded(std::string text, std::size_t width) {
  if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  text.resize(width, ' ');
  return text;
}

}  // namespace

// A club without games is divided by 1 instead of 0 and gets key 0, which ranks it above a club
// that has only lost: 0-2 gives -2.
double PercentKey(const records::TeamRecord& club, bool realRecords) {
  const int w = realRecords ? club.Get(team::RealWins) : club.Get(team::Wins);
  const int l = realRecords ? club.Get(team::RealLosses) : club.Get(team::Losses);
  const int games = w + l == 0 ? 1 : w + l;
  return static_cast<double>(w) / games * kPercentScale + w - l;
}

namespace {

// One active club with a win or a loss is enough to move the whole page from the real records to
// the league's.
bool AnyLeagueGame(std::span<const records::TeamRecord> clubs) {
  for (int t = 1; t <= kClubs && t < static_cast<int>(clubs.size()); ++t)
    if (Active(clubs[At(t)]) && clubs[At(t)].Get(team::Wins) + clubs[At(t)].Get(team::Losses) >= 1) return true;
  return false;
}

}  // namespace

std::vector<int> StandingsOrder(std::span<const records::TeamRecord> clubs) {
  const bool real = !AnyLeagueGame(clubs);
  std::vector<int> order;
  for (int t = 1; t <= kClubs && t < static_cast<int>(clubs.size()); ++t)
    if (Active(clubs[At(t)])) order.push_back(t);
  // The stable sort is what keeps equal keys in club number order, since the list is filled by
  // rising number.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return PercentKey(clubs[At(a)], real) > PercentKey(clubs[At(b)], real);
  });
  return order;
}

// The dash also goes to a club level with the leader. A negative figure arises when the leader has
// the better percentage from fewer games: 6-2 leads 60-40, which is (4 - 20) / 2 = -8 behind and
// is shown; -9.5 would leave the cell empty.
std::string GamesBehindText(double gamesBehind) {
  if (gamesBehind == 0) return "-  ";
  if (gamesBehind < kLeastGamesBehindShown) return "";
  return platform::Format(gamesBehind, "#0.0") + "  ";
}

std::string EliminationText(bool leader, int number) {
  if (leader) return "  - ";
  if (number <= 0) return "  E ";
  return " " + Whole(number) + " ";
}

namespace {

// The order divisions are visited in for the page the scroll bar shows.
std::vector<int> DivisionVisitOrder(const StandingsInput& in, int activeClubs) {
  const int first = in.page == 2 ? 5 : 1;
  const bool twoPages = activeClubs > 40;
  std::vector<int> order;
  for (int p = first; p <= first + 7; ++p) {
    // With more than 40 active clubs a page ends after four divisions: 1 to 4 on the first, 5 to 8
    // on the second.
    if (twoPages && ((first == 1 && p > 4) || (first == 5 && p > 8))) break;
    int d = p > kDivisions ? 1 : p;
    // Each half is reversed within itself, 1 to 4 becoming 4 to 1 and 5 to 8 becoming 8 to 5, so a
    // division stays on its page.
    if (in.reverseDivisionOrder) d = d <= 4 ? 5 - d : 13 - d;
    order.push_back(d);
  }
  return order;
}

}  // namespace

Standings BuildStandings(const StandingsInput& in) {
  Standings out;
  out.divisionTeamCount = in.divisionTeamCount;
  const auto& clubs = in.clubs;
  auto club = [&](int t) -> const records::TeamRecord& { return clubs[At(t)]; };
  // The highest club number that can be read; an empty span gives -1 and the loops below do
  // nothing.
  const int known = std::min<int>(kClubs, static_cast<int>(clubs.size()) - 1);
  auto active = [&](int t) { return t >= 1 && t <= known && Active(club(t)); };

  // A given input may not have been through the league's rule yet.
  std::array<int, 81> division = in.division;
  // The same split as ApplyOneDivisionRule makes, done on a local copy, so an input already
  // through the rule comes out unchanged.
  if (in.asOneDivision) {
    division.fill(0);
    for (int t = 1; t <= known; ++t)
      if (active(t)) division[At(t)] = t >= kFirstSecondLeagueClub ? 2 : 1;
  }
  std::array<bool, kDivisions + 1> inUse{}, hasGames{};
  for (int t = 1; t <= known; ++t) {
    if (!active(t)) continue;
    ++out.activeClubs;
    const int d = division[At(t)];
    // A club with no valid division gets no row, yet it has been counted as active and so bears on
    // the two-page split.
    if (d < 1 || d > kDivisions) continue;
    inUse[At(d)] = true;
    if (club(t).Get(team::Wins) + club(t).Get(team::Losses) > 0) hasGames[At(d)] = true;
  }
  out.divisionsInUse = static_cast<int>(std::count(inUse.begin() + 1, inUse.end(), true));

  // The won-lost shown and the games left: the real records until a league game is played.
  out.leagueGamesPlayed = AnyLeagueGame(clubs);
  out.realRecords = !out.leagueGamesPlayed;
  std::array<int, 81> w{}, l{}, remaining{};
  for (int t = 1; t <= known; ++t) {
    if (!active(t)) continue;
    w[At(t)] = out.realRecords ? club(t).Get(team::RealWins) : club(t).Get(team::Wins);
    l[At(t)] = out.realRecords ? club(t).Get(team::RealLosses) : club(t).Get(team::Losses);
  }
  int played = 0, unplayed = 0;
  // An "N" game counts towards the season's length but adds nothing to a club's games left; only
  // "U" does both.
  for (std::size_t g = 1; g < in.schedule.size(); ++g) {
    const auto& game = in.schedule[g];
    const std::string status = game.Get(sg::Status);
    if (status == "U" || status == "N") ++unplayed;
    if (status == "P") ++played;
    if (status != "U") continue;
    for (int t : {int{game.Get(sg::VisitorTeam)}, int{game.Get(sg::HomeTeam)}})
      if (t >= 1 && t <= kClubs) ++remaining[At(t)];
  }
  // With 1200 games played and 1200 open, choice 2 compares 1200 with 2400 × 0.5 and shows the
  // column. An empty schedule compares 0 with 0, so choices 1 to 3 show it too.
  if (in.magicChoice == kMagicAlways) out.eColumn = true;
  else if (in.magicChoice >= 1 && in.magicChoice <= 3)
    out.eColumn = played >= (unplayed + played) * kMagicShares[At(in.magicChoice)];
  const int e = out.eColumn ? 1 : 0;

  // The plain percentage for the cell, without the W − L that PercentKey mixes in; 0 when there
  // are no games to divide by.
  auto pct = [&](int t) {
    const int lw = club(t).Get(team::Wins), ll = club(t).Get(team::Losses);
    double p = lw + ll > 0 ? static_cast<double>(lw) / (lw + ll) : 0;
    const int rw = club(t).Get(team::RealWins), rl = club(t).Get(team::RealLosses);
    if (out.realRecords && rw + rl > 0) p = static_cast<double>(rw) / (rw + rl);
    return p;
  };

  const std::vector<int> order = StandingsOrder(clubs);
  std::array<bool, kDivisions + 1> shown{};
  for (int d : DivisionVisitOrder(in, out.activeClubs)) {
    if (static_cast<int>(out.blocks.size()) == kDivisions) break;
    // The visit order can name a division twice; the second visit is dropped here.
    if (!inUse[At(d)] || shown[At(d)]) continue;
    shown[At(d)] = true;
    StandingsBlock block;
    block.division = d;
    block.hasGames = hasGames[At(d)];
    block.headings = {"       " + Padded(in.divisionNames[At(d)], kDivisionNameWidth), "  W ", "  L ", "  Pct ",
                      "  GB  "};
    if (e) block.headings.push_back("  E  ");
    int leader = 0, rank = 0;
    for (int t : order) {
      if (division[At(t)] != d) continue;
      StandingsRow row;
      row.club = t;
      row.wins = w[At(t)];
      row.losses = l[At(t)];
      row.remaining = remaining[At(t)];
      row.pct = pct(t);
      ++rank;
      std::string mark = "   ";
      if (leader == 0) {
        leader = t;
        row.leader = true;
        // The challenger: the most wins plus games left, the lower number on a tie.
        int best = 0, challengerLosses = 0;
        for (int a = 1; a <= known; ++a) {
          if (a == t || !active(a) || division[At(a)] != d) continue;
          if (w[At(a)] + remaining[At(a)] > best) {
            best = w[At(a)] + remaining[At(a)];
            challengerLosses = l[At(a)];
          }
        }
        // Leader with 60 losses and 12 games left, challenger with 70 losses: 60 + 12 + 1 - 70 = 3
        // still to clinch. Without a challenger nothing is subtracted, so the number stays at 1 or
        // more and no mark appears.
        row.clinch = l[At(t)] + remaining[At(t)] + 1 - challengerLosses;
        if (row.clinch <= 0) mark = "x-";
      } else {
        // Half the gap in W − L: 90-60 against 84-66 is (30 - 18) / 2 = 6.
        row.gamesBehind = ((w[At(leader)] - l[At(leader)]) - (w[At(t)] - l[At(t)])) / 2.0;
        // The mean of both clubs' games left, less the games behind, plus one, with halves rounded
        // up: 12 and 11 left at 6 behind gives floor(7.0) = 7.
        row.elimination = static_cast<int>(
            std::floor((remaining[At(leader)] + remaining[At(t)]) / 2.0 - row.gamesBehind + 1 + 0.5));
      }
      // The last seven characters are kept, so "x-" replaces blanks and the city starts at the
      // same character with or without it.
      const std::string marked = (std::string(11, ' ') + mark);
      row.cells = {marked.substr(marked.size() - 7) + platform::ShownField(club(t).Get(team::City)),
                   Whole(row.wins) + " ", Whole(row.losses) + " ", platform::Format(row.pct, "#.000") + " ",
                   row.leader ? "-  " : GamesBehindText(row.gamesBehind)};
      // Depends on the same flag as the "  E  " heading; cells and headings must stay equal in
      // number.
      if (e) row.cells.push_back(EliminationText(row.leader, row.elimination));
      // The division leader's highlight asks for a league win, so a lead on real records alone
      // does not bring it.
      row.inOwnColours = in.favourite[At(t)] || in.highlightAllTeams ||
                         (rank == 1 && club(t).Get(team::Wins) >= 1 && in.highlightDivisionLeaders);
      block.rows.push_back(std::move(row));
    }
    out.blocks.push_back(std::move(block));
  }
  return out;
}

void ApplyOneDivisionRule() {
  auto& lg = league::League();
  if (lg.rules.LeagueRules.Get(records::league_rules::StandingsAsOneDivision) != 1) return;
  // Clearing first leaves inactive clubs at 0, whatever division they had before.
  lg.teams.TeamDivision.fill(0);
  for (int t = 1; t <= kClubs; ++t)
    if (Active(lg.teams.TeamTable[At(t)])) lg.teams.TeamDivision[At(t)] = t >= kFirstSecondLeagueClub ? 2 : 1;
}

StandingsInput StandingsInputFromLeague(int page) {
  const auto& lg = league::League();
  namespace lr = records::league_rules;
  namespace gs = records::game_setup;
  StandingsInput in;
  in.clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  for (int t = 1; t <= kClubs; ++t) in.division[At(t)] = lg.teams.TeamDivision[At(t)];
  for (int d = 1; d <= kDivisions; ++d) {
    in.divisionTeamCount[At(d)] = lg.teams.DivisionTeamCount[At(d)];
    in.divisionNames[At(d)] = lg.rules.LeagueRules.Get(lr::DivisionNames, At(d));
  }
  const int games = lg.schedule.GamesInTable();
  // One more than the games, because entry 0 is unused; without games the span holds that entry
  // alone and the count in BuildStandings starts past it.
  in.schedule = std::span<const records::ScheduleGameRecord>(lg.schedule.ScheduleTable.data(), At(games) + 1);
  const auto& rules = lg.rules.LeagueRules;
  in.asOneDivision = rules.Get(lr::StandingsAsOneDivision) == 1;
  in.highlightAllTeams = rules.Get(lr::HighlightAllTeams) == 1;
  for (int t = 1; t <= kClubs; ++t) in.favourite[At(t)] = rules.Get(lr::TeamFlags, At(t)) != 0;
  const auto& setup = lg.setup.GameSetup;
  in.magicChoice = setup.Get(gs::StandingsMagicChoice);
  in.reverseDivisionOrder = setup.Get(gs::ReverseDivisionOrder) == 1;
  in.highlightDivisionLeaders = setup.Get(gs::HighlightDivisionLeaders) == 1;
  in.page = page;
  return in;
}

}  // namespace halvar::opening
