// The headline's verb by the margin, the late rally, extra innings, the
// shutout and no-hitter forms, and the batting or strikeout clause.
#include "season/posting/result_headline.h"

#include <cstdlib>

#include "formulas/random.h"
#include "platform/basic.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;

namespace {

constexpr std::size_t kClauseRoom = 35;  // a headline this long takes no further clause
constexpr int kPoundingMargin = 7;       // plus a draw of 1 to 3
constexpr int kStrikeoutFeat = 10;
// The headline's own reading of a game's length, whatever the league's
// regulation: a rally in the ninth, extra words past it.
constexpr int kNinthInning = 9;

int R(int n) { return formulas::RandomNumber(n); }
std::string City(int side) { return platform::Trim(SideClub(side).Get(records::team::City)); }
std::string LastName(int side, int p) { return platform::Trim(Player(side, p).Get(records::player::LastName)); }

std::string Verb(int margin) {
  if (margin == 1) {
    switch (R(10)) {
      case 1: return " Nips ";
      case 2: return " Slips Past ";
      case 3: return " Over ";
      default: return " Edges ";
    }
  }
  switch (R(10)) {
    case 1: return " Defeats ";
    case 2: return " Upends ";
    case 3: return " Tops ";
    case 4: return " Over ";
    default: return " Beats ";
  }
}

// The batting clause of the winners: the best of the RBI, hits and home-run
// feats by score, the first in roster order on a tie. Returns its score.
int BattingClause(std::string& clause, const std::string& headline, bool loserScored) {
  const int side = S().WinningSide;
  int best = 0;
  auto rbiPart = [](int rbi) { return rbi > 3 ? ", " + Digits(rbi) + " RBI's" : std::string(); };
  // The text is made only for an offer taken: most players offer nothing.
  auto offer = [&](int score, bool candidate, auto text) {
    if (candidate && score > best) {
      best = score;
      clause = text();
    }
  };
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!SlotPlayer(side, p)) continue;
    const int rbi = GameBatting(side, p).runsBattedIn;
    offer(2 * rbi, 2 * rbi >= 10 && loserScored, [&] { return LastName(side, p) + " " + Digits(rbi) + " RBI's"; });
  }
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!SlotPlayer(side, p)) continue;
    const BattingCounts b = GameBatting(side, p);
    offer(b.TotalBases(), b.hits >= 3 && loserScored && headline.size() < kClauseRoom,
          [&] { return LastName(side, p) + " " + Digits(b.hits) + " Hits" + rbiPart(b.runsBattedIn); });
  }
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!SlotPlayer(side, p)) continue;
    const BattingCounts b = GameBatting(side, p);
    offer(10 * b.homeRuns + 1, b.homeRuns >= 2 && headline.size() < kClauseRoom,
          [&] { return LastName(side, p) + " " + Digits(b.homeRuns) + " HRs" + rbiPart(b.runsBattedIn); });
  }
  return best;
}

std::string StrikeoutVerb() {
  switch (R(10)) {
    case 1: case 2: return " Fans ";
    case 3: case 4: return " K's ";
    case 5: case 6: return " Whiffs ";
    default: return " Fans ";
  }
}

}  // namespace

void BuildResultHeadline() {
  const engine::GameState& g = G();
  PostingState& s = S();
  const int ws = s.WinningSide, ls = s.LosingSide;
  const int winRuns = g.RunsBySide[At(ws)], loseRuns = g.RunsBySide[At(ls)];
  const std::string W = City(ws), L = City(ls);
  const std::string score = Digits(winRuns) + "-" + Digits(loseRuns);
  const bool extra = g.Inning > kNinthInning;
  std::string& headline = s.ResultHeadline;

  if (s.TieGame) {
    headline = City(1) + " Ties " + City(2) + " " + score;
    if (extra) headline += " in" + platform::Str(g.Inning);
    return;
  }

  // 1. The verb by the margin.
  const int margin = std::abs(winRuns - loseRuns);
  std::string phrase;
  if (margin >= kPoundingMargin + R(3)) {
    R(10);  // drawn and not used
    phrase = W + " Pounds " + L;
  } else {
    phrase = W + Verb(margin) + L;
  }
  // 2. A comeback in the last regulation inning.
  const int inning = std::clamp(g.Inning, 0, engine::kMaxInnings);
  const int winBefore = winRuns - g.RunsByInning[At(ws)][At(inning)];
  const int loseBefore = loseRuns - g.RunsByInning[At(ls)][At(inning)];
  if (winBefore < loseBefore && g.Inning == kNinthInning)
    phrase = R(10) <= 3 ? "Late " + W + " Rally Beats " + L : W + " Rallies To Beat " + L;
  // 3 and 4. The score and extra innings.
  headline = phrase + " " + score;
  if (extra) headline += " in" + platform::Str(g.Inning);
  // 5. The shutout forms.
  const bool onePitcher = PitchersUsedCount(ws) == 1;
  if (loseRuns == 0) {
    const std::string subject = onePitcher ? LastName(ws, g.WinningPitcher) : W;
    const int hits = HitsBySide(ls);
    if (hits < 4 && onePitcher)
      headline = hits == 0 ? subject + " no hits " + L : subject + " " + Digits(hits) + " hits " + L;
    else
      headline = R(10) <= 3 ? subject + " Shuts Out " + L : subject + " Blanks " + L;
    headline += " " + score;
    if (hits == 0 && onePitcher) return;
  }
  // 6 and 7. The batting clause.
  std::string clause;
  const int best = BattingClause(clause, headline, loseRuns > 0);
  if (clause.size() > 5) headline += ", " + clause;
  // 8. The starter's strikeouts.
  if (best < 8 && headline.size() < kClauseRoom) {
    const int starter = Starter(ws);
    const int strikeouts = starter > 0 ? GameAllowed(ws, starter).strikeouts : 0;
    if (strikeouts >= kStrikeoutFeat) headline += ", " + LastName(ws, starter) + StrikeoutVerb() + Digits(strikeouts);
  }
}

}  // namespace halvar::season
