// The lines after a finished hit about the batter: his hitting streak, a big
// day, a milestone season hit, a high average, his hitting against today's
// opponent.
#include <array>

#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "formulas/state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"

namespace halvar::engine {

using namespace hits;

namespace {

// Compared with the streak as it is stored, before the spoken line adds today's game.
constexpr std::array kHighlightStreaks = {20, 25, 30, 35, 40, 45, 50, 55, 56, 57, 60, 65, 70};
constexpr std::array kMilestoneHits = {200, 250, 252, 300, 350, 400};

// An exact match, so a count that jumps past a value in the set is not caught.
template <std::size_t N>
bool Among(int v, const std::array<int, N>& set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

// A line of its own, or the last line again when it holds next to nothing.
void StartLine(const std::string& text) {
  // Two characters or fewer, such as "..", count as next to nothing and are overwritten. With no
  // line written yet there is nothing to rewrite, so the text is appended.
  if (platform::Trim(CurrentLine()).size() > 2 || G().PlayLineCount == 0) Append(text);
  else Replace(text);
}

// The pattern forces no digit before the point, so 0.3756 reads ".376".
std::string AverageText(double v) {
  std::string text = platform::Trim(platform::Format(v, "#.000"));
  return text;
}

// Told on the batter's first hit of the game only, and only when the opponent's number has a place
// in the per-opponent table. He needs ten hits against that team, a rate above .350, and a rate
// more than .050 above the parsed average. With an average of .340, 10 for 25 (.400) passes; with
// .360 it fails.
void VersusOpponentLine(int gameHits) {
  auto& g = G();
  auto& loader = league::TeamLoader();
  const int opponent = FieldingTeamNumber();
  if (gameHits != 1 || opponent < 1 || opponent > records::player_extra::kOpponents) return;
  const auto& extra = loader.GamePlayers2[static_cast<std::size_t>(g.BattingSide)][static_cast<std::size_t>(g.CurrentBatter)];
  const int atBats = extra.Get(records::player_extra::VsTeamAtBats(static_cast<std::size_t>(opponent)));
  const int hits = extra.Get(records::player_extra::VsTeamHits(static_cast<std::size_t>(opponent)));
  if (atBats <= 9 || hits <= 9) return;
  const double r = static_cast<double>(hits) / atBats;
  const double average = platform::Val(formulas::Formulas().AverageTexts[2]);
  if (r <= average + 0.05 || r <= 0.35) return;
  const std::string& batter = Finder().BatterName;
  const std::string city = TeamCity(opponent);
  const int v = R(10);
  if (v <= 2) Append(batter + " continues to rip " + city + " pitching!");
  else if (v == 3) Append(batter + " continues to rake " + city + " pitching!");
  else Append(batter + " continues his hot hitting against " + city + "!");
}

}  // namespace

// Nothing is said in a playoff, after the third out, or once side 2 leads in the ninth or later.
// The streak line and the big-day line exclude each other; the milestone, average and opponent
// lines are judged separately and may all follow. The hit must be credited before this runs, since
// a game count of 1 is taken as the first hit.
void AnnounceHitStreak() {
  auto& g = G();
  if (Playoff() || g.Outs == 3 || (g.RunsBySide[2] > g.RunsBySide[1] && g.Inning >= 9 && g.Outs <= 2)) return;
  const std::string& batter = Finder().BatterName;
  const int gameHits = GameBatting(bl::Hits);
  const int streak = BatterRecord().BattingExtra(2).Get(records::batting_extras::CurrentHitStreak);
  // Only the first hit extends the streak, so later hits stay silent: a stored 9 is told as 10
  // straight games.
  if (gameHits == 1 && streak > 8) {
    StartLine(batter + " has hit safely in " + std::to_string(streak + 1) + " straight games");
    if (Among(streak, kHighlightStreaks)) g.HighlightPlay = true;
  } else if (gameHits >= 4) {
    std::string name = batter;
    const std::string nick = Nickname(g.BattingSide, g.CurrentBatter);
    const int r = R(2);
    // A nickname needs more than three characters. It is used freely unless the announcer's bias
    // is to the fielding side; then only side 2 batting with a draw of 1 allows it.
    if (!platform::Trim(nick).empty() && nick.size() > 3 &&
        (phrasing::BiasSide() != g.FieldingSide || (r == 1 && g.BattingSide == 2)))
      name = nick;
    StartLine("that's " + std::to_string(gameHits) + " hits today for " + name);
    if (gameHits >= 5) g.HighlightPlay = true;
  }
  const int seasonHits = SeasonBatting(bl::Hits);
  if (Among(seasonHits, kMilestoneHits)) {
    Append("that's hit number " + std::to_string(seasonHits) + "!");
    g.HighlightPlay = true;
  }
  const int atBats = SeasonBatting(bl::AtBats);
  const double average = atBats > 0 ? static_cast<double>(seasonHits) / atBats : 0;
  // The at-bat floor is drawn again on each hit, so the line comes and goes while he is a little
  // over 300. 115 for 300 is .383 and clears the average test.
  if (atBats >= 300 + R(100) && average > 0.375) {
    league::League().MessageText = AverageText(average);
    Append(batter + " now at " + league::League().MessageText + " on the year");
    if (atBats > 500 && average >= 0.4) Bang();
  }
  VersusOpponentLine(gameHits);
}

}  // namespace halvar::engine
