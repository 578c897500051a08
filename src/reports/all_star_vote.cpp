#include "reports/all_star_vote.h"

#include <algorithm>
#include <cmath>

#include "platform/basic.h"

namespace halvar::reports {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;
using records::PlayerRecord;

constexpr int kReplay = 2;
constexpr int kDesignatedHitter = 10;
constexpr double kLeastShareAtPosition = 0.2;
constexpr double kWinsBase = 150;
constexpr int kOldFrom = 29;
constexpr int kAgeBase = 28;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

int AllStarLeague(int t) { return t <= 40 ? 1 : 2; }

int PositionOf(const PlayerRecord& r) {
  int best = kDesignatedHitter, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = r.Fielding(pos, kReplay).Get(fl::Games);
    if (g > most) most = g, best = pos;
  }
  if (best != 1 && best != kDesignatedHitter && most < kLeastShareAtPosition * r.BattingExtra(kReplay).Get(be::Games))
    best = kDesignatedHitter;
  return best;
}

double SaveWeight(int year) { return year < 1950 ? 7 : year <= 1974 ? 6 : 5; }

double PitcherValue(const PlayerRecord& r) {
  const auto line = r.Pitching(kReplay);
  const double ip = line.Get(pl::OutsPitched) / 3.0;
  const double qs = r.Get(player::QualityStarts, At(kReplay));
  const double gs = line.Get(pl::GamesStarted), w = line.Get(pl::Wins), l = line.Get(pl::Losses);
  const double k = static_cast<double>(r.PitchingAllowedVsLeft(kReplay).Get(bl::Strikeouts)) +
                   r.PitchingAllowedVsRight(kReplay).Get(bl::Strikeouts);
  const double part = std::pow(qs / (gs + 1), 2) * qs + 3.5 * line.Get(pl::Shutouts) + std::max(2.1 * w - 0.7 * l, 0.5 * w) +
                      SaveWeight(r.Get(player::Year)) * line.Get(pl::Saves);
  double value = part * ip + k / 3;
  const double perGame = ip / (line.Get(pl::Games) + 1);
  if (perGame < 1.5) value *= 0.5;
  else if (perGame < 2.5) value *= 0.6;
  const double era = 9 * line.Get(pl::EarnedRuns) / (ip + 1);
  const double factor = era != 0 ? 7.25 / (era + 3) : 0;
  return value * factor * 0.25;
}

}  // namespace

int AllStarVote::MostValuable() const {
  int best = 0;
  long long most = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    const int p = Leader(pos);
    if (VotesOf(p) > most) most = VotesOf(p), best = p;
  }
  return best;
}

AllStarVote ComputeAllStarVote(std::span<const PlayerRecord> players, std::span<const records::TeamRecord> clubs,
                               const AllStarScope& scope) {
  AllStarVote out;
  out.votes.assign(players.size(), 0);
  const int n = static_cast<int>(players.size()) - 1;
  for (int p = 1; p <= n; ++p) {
    const PlayerRecord& r = players[At(p)];
    const int t = r.Get(player::TeamNumber);
    if (t < 1 || t > team::kLeagueTeams || !scope.teamIncluded[At(t)] || !scope.leagueIncluded[At(AllStarLeague(t))])
      continue;
    const int pos = PositionOf(r);
    auto both = [&](auto f) { return static_cast<double>(r.BattingVsLeft(kReplay).Get(f)) + r.BattingVsRight(kReplay).Get(f); };
    auto against = [&](auto f) {
      return static_cast<double>(r.PitchingAllowedVsLeft(kReplay).Get(f)) + r.PitchingAllowedVsRight(kReplay).Get(f);
    };
    double value;
    if (pos == 1) {
      value = PitcherValue(r);
    } else {
      const double h = both(bl::Hits), hr = both(bl::HomeRuns);
      const double tb = h + both(bl::Doubles) + 2 * both(bl::Triples) + 3 * hr;
      value = (1.2 * tb + h + 7 * hr + r.BattingExtra(kReplay).Get(be::StolenBases)) * 6.5;
    }
    double m = clubs[At(t)].Get(team::Wins) + kWinsBase;
    const int age = r.Get(player::Age);
    if (age > kOldFrom) m *= 1 + 0.01 * (age - kAgeBase);
    value = value * m + 2 * both(bl::AtBats) - 2 * against(bl::AtBats) + 2 * both(bl::Hits) - 2 * against(bl::Hits);
    out.votes[At(p)] = static_cast<long long>(std::floor(value));
    auto& ranks = out.top[At(pos)];
    if (value > static_cast<double>(out.VotesOf(ranks[kAllStarRanks]))) {
      ranks[kAllStarRanks] = p;
      for (int i = 1; i <= kAllStarRanks; ++i)
        for (int j = i; j <= kAllStarRanks; ++j)
          if (out.VotesOf(ranks[At(i)]) < out.VotesOf(ranks[At(j)])) std::swap(ranks[At(i)], ranks[At(j)]);
    }
  }
  return out;
}

std::vector<std::string> AllStarVotingLines(const AllStarVote& vote, std::span<const PlayerRecord> players,
                                            std::span<const records::TeamRecord> clubs,
                                            std::span<const std::string> positionNames, int positions) {
  std::vector<std::string> lines = {"Halvar! PC Baseball All-Star Voting", ""};
  auto name = [&](int p) {
    return platform::Trim(players[At(p)].Get(player::FirstName)) + " " + platform::Trim(players[At(p)].Get(player::LastName));
  };
  auto club = [&](int p) -> const records::TeamRecord& { return clubs[At(players[At(p)].Get(player::TeamNumber))]; };
  if (const int mvp = vote.MostValuable(); mvp > 0) {
    std::string line = "MVP: " + name(mvp) + " - " + platform::Trim(club(mvp).Get(team::City)) + "      ";
    if (const int pitcher = vote.Leader(1); pitcher > 0) {
      lines.push_back(line + "Varsen: " + name(pitcher) + " - " + platform::ShownField(club(pitcher).Get(team::City)));
      line.clear();
    }
    lines.push_back(line);
  }
  auto fit = [](const std::string& text, std::size_t width) {
    std::string t = text.substr(0, std::min(text.size(), width));
    return t + std::string(width - t.size(), ' ');
  };
  for (int pos = 1; pos <= std::max(positions, 9); ++pos) {
    lines.push_back(At(pos) < positionNames.size() ? positionNames[At(pos)] : std::string());
    for (int rank = 1; rank <= kAllStarRanks; ++rank) {
      const int p = vote.top[At(pos)][At(rank)];
      // The short name and the club's code as stored, their leading blanks kept.
      std::string line = fit(p > 0 ? platform::ShownField(players[At(p)].Get(player::ShortName)) : "", 15) + " " +
                         fit(p > 0 ? platform::ShownField(club(p).Get(team::Abbreviation)) : "", 3) + " ";
      if (vote.VotesOf(p) > 0) {
        const std::string total = platform::Format(static_cast<double>(vote.VotesOf(p)), "##,###,##0");
        line += std::string(total.size() < 15 ? 15 - total.size() : 0, ' ') + total;
      }
      lines.push_back(line);
    }
    lines.push_back("");
  }
  return lines;
}

}  // namespace halvar::reports
