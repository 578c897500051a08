// Star scores, star lines and the winners' team line.
#include "season/posting/summary_lines.h"

#include <array>

#include "platform/basic.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace be = records::batting_extras;
namespace pr = records::player;

namespace {

// Ranks each side's batters by a star score and turns the best three into short lines, then writes
// one line about the winning club. The results go into the game state, the scores behind the
// ranking into the posting state. Both sides are cleared before anything is built, so a side with
// fewer than three stars keeps no text of an earlier game. It has to run before the game is
// posted, because the streak is read as it stood before this game.
constexpr std::size_t kGameHeadlineWidth = 75;
constexpr std::size_t kSummaryWidth = 50;
constexpr std::size_t kStarWidth = 60;
constexpr std::size_t kShortLine = 10;  // only a line this short takes the smaller feats
constexpr int kStreakLine = 10;
constexpr int kStars = 3;

long Nearest(double x) { return static_cast<long>(platform::RoundHalfEven(x)); }

// One of a kind is shown without its number: 1 gives " HR", 2 gives "  2 HR", or " 2 BB" with a
// single blank.
std::string Count(const std::string& suffix, int n, bool twoBlanks = true) {
  if (n == 1) return " " + suffix;
  return std::string(twoBlanks ? "  " : " ") + Digits(n) + " " + suffix;
}

std::string StarLine(int side, int place) {
  const auto& p = Player(side, place);
  const BattingCounts b = GameBatting(side, place);
  const records::BattingExtras x = GameExtras(side, place);
  std::string line;
  if (b.hits > 0) line = Digits(b.hits) + "-" + Digits(b.atBats);
  if (b.homeRuns >= 1) line += Count("HR", b.homeRuns);
  if (b.homeRuns >= 1) line += "(" + Digits(Batting(p, records::stat_set::kReplay).homeRuns) + ")";
  if (b.runsBattedIn >= 2) line += "  " + Digits(b.runsBattedIn) + " Rbi";
  // The length is tested before a feat is added, so the line may end up longer than 10. "2-4"
  // grows to "2-4 3B", "2-4 3B 2B" (9) and "2-4 3B 2B SB" (12), and then takes no more.
  if (line.size() <= kShortLine && b.triples >= 1) line += Count("3B", b.triples);
  if (line.size() <= kShortLine && b.doubles >= 1) line += Count("2B", b.doubles);
  const int steals = x.Get(be::StolenBases);
  if (line.size() <= kShortLine && steals >= 1) line += Count("SB", steals);
  if (line.size() <= kShortLine && b.hits == 1 && b.walks >= 1) line += Count("BB", b.walks, false);
  // A star without a hit has no "hits-at bats" part, so his line starts with blanks; trimming
  // leaves one blank after the name.
  return platform::Trim(p.Text(pr::LastName)) + " " + platform::Trim(line);
}

std::string TeamLine(int side) {
  const engine::GameState& g = G();
  const int other = Other(side);
  const auto& club = SideClub(side);
  std::string text;
  // The stored streak does not hold this win yet: 9 before the game reads as a 10 game streak.
  const int streak = club.Get(records::team::Streak) + 1;
  if (streak >= kStreakLine)
    text = platform::Trim(club.Get(records::team::City)) + " " + Digits(streak) + " game win streak";
  const bool onePitcher = PitchersUsedCount(side) == 1;
  // The winning pitcher is a place on the winners' roster, so this function may be called only for
  // the side that won.
  const int strikeouts = GameAllowed(side, g.WinningPitcher).strikeouts;
  const std::string pitcher = platform::Trim(Player(side, g.WinningPitcher).Get(pr::LastName));
  if (HitsBySide(other) <= 2 && g.RunsBySide[At(other)] == 0 && onePitcher && strikeouts != 0)
    text = pitcher + " CG " + Digits(strikeouts) + " K";
  // Comes last because each text replaces the one before: a no-hitter outranks the strikeout line,
  // and that one the streak.
  if (g.RunsBySide[At(other)] == 0 && onePitcher && HitsBySide(other) == 0) text = pitcher + " No Hitter";
  return text;
}

}  // namespace

// Rounds after each fractional step, halves to the even number, so the order of the steps affects
// the result. For 3 hits in 4 at bats with a double, a home run, 2 runs and a strikeout: 2 + 1 =
// 3, plus 7.5 rounds to 10, plus 4 is 14, less 0.2 rounds to 14, less 2 gives 12.
int StarScore(int side, int place) {
  const BattingCounts b = GameBatting(side, place);
  const records::BattingExtras x = GameExtras(side, place);
  long s = 0;
  const int extraBases = b.doubles + b.triples + b.homeRuns;
  if (b.hits > extraBases && b.triples >= 1 && b.doubles >= 1 && b.homeRuns >= 1) s += 40;  // the cycle
  if (b.homeRuns == 2) s += 10;
  if (b.homeRuns >= 3) s += 30;
  s += x.Get(be::Runs) + x.Get(be::StolenBases) + b.doubles + b.walks + b.hitByPitch;
  s = Nearest(b.hits * 2.5 + s);
  s += b.triples * 3;
  s += b.homeRuns * 4;
  s -= x.Get(be::CaughtStealing);
  s = Nearest(s - b.strikeouts * 0.2);
  s = Nearest(s - b.atBats * 0.5);
  s -= x.Get(be::GroundedIntoDoublePlays);
  return static_cast<int>(s);
}

void BuildGameSummaryLines() {
  PostingState& s = S();
  // The game's own texts: the score record and the box file both take them.
  engine::GameState& g = G();
  g.GameHeadline = std::string(kGameHeadlineWidth, ' ');
  for (int side = 1; side <= 2; ++side) {
    g.TeamSummaryLines[At(side)].clear();
    for (int star = 1; star <= kStars; ++star) {
      g.StarLines[At(side)][At(star)].clear();
      g.StarPlayers[At(side)][At(star)] = 0;
      s.StarScores[At(star)][At(side)] = 0;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    std::array<int, kRosterPlaces + 1> scores{};
    std::array<bool, kRosterPlaces + 1> scored{};
    int best = 0;
    for (int p = 1; p <= kRosterPlaces; ++p) {
      // A batter who only walked has no at bat and cannot be a star, whatever else he did.
      if (!SlotPlayer(side, p) || GameBatting(side, p).atBats < 1) continue;
      scores[At(p)] = StarScore(side, p);
      scored[At(p)] = true;
      best = std::max(best, scores[At(p)]);
    }
    int count = 1;
    // Counts down from the best score and takes places in roster order at each value, so ties go
    // to the lower place. With 12 at place 4 and 7 at places 2 and 9 the stars are 4, 2 and 9.
    // Scores below 1 are not reached.
    for (int v = best; v >= 1 && count <= kStars; --v)
      for (int p = 1; p <= kRosterPlaces && count <= kStars; ++p) {
        if (!scored[At(p)] || scores[At(p)] != v) continue;
        g.StarLines[At(side)][At(count)] = platform::Left(StarLine(side, p), kStarWidth);
        g.StarPlayers[At(side)][At(count)] = p;
        // The star comes first and the side second here, the reverse of the two arrays above.
        s.StarScores[At(count)][At(side)] = v;
        ++count;
      }
  }
  // A tie gives 0, which matches neither side, so both team lines are made from an empty text.
  const int winner = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 0;
  for (int side = 1; side <= 2; ++side)
    g.TeamSummaryLines[At(side)] = platform::FixedText(side == winner ? TeamLine(side) : std::string(), kSummaryWidth);
}

}  // namespace halvar::season
