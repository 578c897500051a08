// The statistics an overturned call corrects: the play taken back whole, the
// fielding of an out taken back, a single credited or taken away, a caught
// stealing turned into a stolen base and back.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "engine/results/common/play_snapshot.h"
#include "engine/results/odd_plays/replay_review.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace px = records::player_extra;
namespace po = records::playoff_stats;
using scoring::Bump;
using scoring::Drop;

// Corrects the books after a review in two ways: saved values are written back over the present
// ones, or single counts are stepped up or down by one. A steal call is turned around by gathering
// its players once, moving the counts, then reading the new figures into the box score note, so
// the counts must change before the note is built. Playoff games keep one record per player, while
// other games keep sets 2 and 3, which have to move together.
constexpr int kHeldPitcherSteals = 250;  // a pitcher's steals allowed are held here before they change
constexpr int kFullCatcherSteals = 255;  // a catcher's at the byte's top stay there
constexpr int kBoxNotes = kBoxNotesPerSide;

// Guards the record lookups below: a player number that fails this test is skipped, so an unfilled
// position costs its own credit and not the rest of the correction.
bool Known(int player) { return scoring::IsPlayer(player); }

// +1 or -1 on a count.
template <class Target, class Field>
void Change(Target&& target, Field field, int delta) {
  // Only the sign of the delta counts here: +2 would still call Bump once, and 0 would fall
  // through to Drop. Callers should pass +1 or -1.
  if (delta > 0) Bump(target, field);
  else Drop(target, field);
}

void ChangePitcherSteals(records::PlayerRecord& pitcher, int set, int delta) {
  // The count is one byte, so a value above 250 is first cut back to 250. Adding a steal at 250
  // gives 251, and adding another cuts to 250 and gives 251 again, so the byte cannot wrap round
  // to 0.
  if (pitcher.Get(pr::PitcherStolenBases, Z(set)) > kHeldPitcherSteals)
    pitcher.Set(pr::PitcherStolenBases, Z(set), static_cast<std::uint8_t>(kHeldPitcherSteals));
  Change(pitcher, pr::PitcherStolenBases[Z(set)], delta);
}

void ChangeCatcherSteals(records::PlayerRecord& catcher, int set, int delta) {
  // A catcher at 255 is left alone in both directions, because one more would overflow the byte.
  // Taking a steal back from a full count therefore changes nothing.
  if (catcher.Get(pr::CatcherStolenBases, Z(set)) == kFullCatcherSteals) return;
  Change(catcher, pr::CatcherStolenBases[Z(set)], delta);
}

// The two sides and three players of one steal, read once so that the count changes and the note
// built from them work on the same people.
struct Steal {
  int bs = 0, fs = 0;
  int runner = 0, pitcher = 0, catcher = 0;
};

Steal TheSteal(int runner) {
  const auto& g = G();
  // The values fill Steal in the order of its fields. All five are plain ints, so swapping two of
  // them would still compile and would charge the wrong player. The catcher is whoever stands at
  // position 2 now.
  return {g.BattingSide, g.FieldingSide, runner, g.CurrentPitcher, FielderAt(2)};
}

// The caught stealing (`delta` +1) or its taking back (-1), without the out's fielding.
void ChangeCaughtStealing(const Steal& s, int delta) {
  if (Playoff()) {
    if (Known(s.runner)) {
      auto& r = scoring::Playoff(s.bs, s.runner);
      Change(r.BattingExtra(), be::CaughtStealing, delta);
      Change(r, po::CaughtStealingByBase[1], delta);
    }
    if (Known(s.pitcher)) Change(scoring::Playoff(s.fs, s.pitcher), po::PitcherCaughtStealing, delta);
    if (Known(s.catcher)) Change(scoring::Playoff(s.fs, s.catcher), po::CatcherCaughtStealing, delta);
  } else {
    // Sets 2 and 3 carry the same event and must both change: the box score note reads set 2,
    // while the steal display reads set 3.
    for (int set = 2; set <= 3; ++set) {
      if (Known(s.runner)) Change(scoring::Player(s.bs, s.runner).BattingExtra(set), be::CaughtStealing, delta);
      if (Known(s.pitcher)) Change(scoring::Player(s.fs, s.pitcher), pr::PitcherCaughtStealing[Z(set)], delta);
      if (Known(s.catcher)) Change(scoring::Player(s.fs, s.catcher), pr::CatcherCaughtStealing[Z(set)], delta);
    }
    // The count by base has no set, so it stays outside the loop; inside it, one caught stealing
    // would count twice.
    if (Known(s.runner)) Change(scoring::Player(s.bs, s.runner), pr::CaughtStealingByBase[1], delta);
  }
  // The range check protects the game table's index, separately from the record test above. A
  // take-back on a tally of 0 is skipped, so the tally does not go negative.
  if (s.runner >= 0 && s.runner <= kLineupPlayers) {
    auto& tally = SharedGame().GameCaughtStealing[Z(s.bs)][Z(s.runner)];
    if (delta > 0 || tally > 0) tally += delta;
  }
}

void ChangeStolenBase(const Steal& s, int delta) {
  if (Playoff()) {
    if (Known(s.runner)) {
      auto& r = scoring::Playoff(s.bs, s.runner);
      Change(r.BattingExtra(), be::StolenBases, delta);
      Change(r, po::StealsByBase[1], delta);
    }
    if (Known(s.pitcher)) {
      auto& p = scoring::Playoff(s.fs, s.pitcher);
      // The playoff record gets the same hold at 250 as ChangePitcherSteals, written out here
      // because its field has no set.
      if (p.Get(po::PitcherStolenBases) > kHeldPitcherSteals)
        p.Set(po::PitcherStolenBases, static_cast<std::uint8_t>(kHeldPitcherSteals));
      Change(p, po::PitcherStolenBases, delta);
    }
    if (Known(s.catcher)) {
      auto& c = scoring::Playoff(s.fs, s.catcher);
      if (c.Get(po::CatcherStolenBases) != kFullCatcherSteals) Change(c, po::CatcherStolenBases, delta);
    }
  } else {
    for (int set = 2; set <= 3; ++set) {
      if (Known(s.runner)) Change(scoring::Player(s.bs, s.runner).BattingExtra(set), be::StolenBases, delta);
      if (Known(s.pitcher)) ChangePitcherSteals(scoring::Player(s.fs, s.pitcher), set, delta);
      if (Known(s.catcher)) ChangeCatcherSteals(scoring::Player(s.fs, s.catcher), set, delta);
    }
    if (Known(s.runner)) {
      // The steals against one opponent are changed only when the fielding side has an opponent
      // number; 0 means there is no column to credit. Like the count by base, this one has no set
      // and changes once.
      if (const int opponent = scoring::Opponent(s.fs); opponent != 0)
        Change(scoring::Extra(s.bs, s.runner), px::VsTeamStolenBases(opponent), delta);
      Change(scoring::Player(s.bs, s.runner), pr::StealsByBase[1], delta);
    }
  }
  if (s.runner >= 0 && s.runner <= kLineupPlayers) {
    auto& tally = SharedGame().GameStolenBases[Z(s.bs)][Z(s.runner)];
    if (delta > 0 || tally > 0) tally += delta;
  }
}

// A steal figure of the replay set (or the playoff record).
int RunnerFigure(const Steal& s, records::LineAt<records::BattingExtras, std::uint8_t> field) {
  // An unknown runner reads as 0, so a note can still be written for him. The figure is whatever
  // the record holds now, which is why the callers change the counts first.
  if (!Known(s.runner)) return 0;
  return Playoff() ? scoring::Playoff(s.bs, s.runner).BattingExtra().Get(field)
                   : scoring::Player(s.bs, s.runner).BattingExtra(2).Get(field);
}

// The flag picks the figure: true gives steals allowed, false gives caught stealings. The 2 in the
// regular-season reads is the set, matching RunnerFigure, so the figures in one note come from the
// same set.
int PitcherFigure(const Steal& s, bool steals) {
  if (!Known(s.pitcher)) return 0;
  if (Playoff()) {
    const auto& p = scoring::Playoff(s.fs, s.pitcher);
    return steals ? p.Get(po::PitcherStolenBases) : p.Get(po::PitcherCaughtStealing);
  }
  const auto& p = scoring::Player(s.fs, s.pitcher);
  return steals ? p.Get(pr::PitcherStolenBases, 2) : p.Get(pr::PitcherCaughtStealing, 2);
}

int CatcherFigure(const Steal& s, bool steals) {
  if (!Known(s.catcher)) return 0;
  if (Playoff()) {
    const auto& c = scoring::Playoff(s.fs, s.catcher);
    return steals ? c.Get(po::CatcherStolenBases) : c.Get(po::CatcherCaughtStealing);
  }
  const auto& c = scoring::Player(s.fs, s.catcher);
  return steals ? c.Get(pr::CatcherStolenBases, 2) : c.Get(pr::CatcherCaughtStealing, 2);
}

// The box score's lines of one kind lose their last, which the play wrote,
// and those of the other get the new one, within the side's 50 notes.
using BoxLines = std::array<BySide<std::string>, kBoxNotes + 1>;
void MoveBoxNote(BySide<std::int32_t>& fewerCount, BoxLines& fewer, BySide<std::int32_t>& moreCount, BoxLines& more,
                 int side, const std::string& text) {
  if (fewerCount[Z(side)] > 0) fewer[Z(fewerCount[Z(side)]--)][Z(side)].clear();
  if (moreCount[Z(side)] >= kBoxNotes) return;
  more[Z(++moreCount[Z(side)])][Z(side)] = text;
}

std::string Ordinal() { return G().InningOrdinal; }

// Must follow the change of the stolen base count, since it shows the record's present figure.
// Playoff games skip the display.
void ShowSteals(const Steal& s) {
  if (!Playoff() && Known(s.runner))
    TheReplayChallengeView().ShowStealDisplay(s.runner,
                                              scoring::Player(s.bs, s.runner).BattingExtra(3).Get(be::StolenBases));
}

// The out the caught stealing made, fielding and all: the catcher's assist,
// the putout of the fielder who took the throw, the pitcher's out.
void TakeBackStealOut(const Steal& s) {
  // When no throw taker was recorded the putout is taken from position 6, the shortstop. The
  // position also picks the fielding line, so the putout has to come off the line it was credited
  // to.
  const int taker = SharedPlay().ThrowTakerPosition > 0 ? SharedPlay().ThrowTakerPosition : 6;
  const int takerPlayer = FielderAt(taker);
  if (Playoff()) {
    if (Known(s.catcher)) Drop(scoring::Playoff(s.fs, s.catcher).Fielding(2), fl::Assists);
    if (Known(takerPlayer)) Drop(scoring::Playoff(s.fs, takerPlayer).Fielding(taker), fl::Putouts);
    if (Known(s.pitcher)) Drop(scoring::Playoff(s.fs, s.pitcher).Pitching(), pl::OutsPitched);
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    if (Known(s.catcher)) Drop(scoring::Player(s.fs, s.catcher).Fielding(2, set), fl::Assists);
    if (Known(takerPlayer)) Drop(scoring::Player(s.fs, takerPlayer).Fielding(taker, set), fl::Putouts);
    if (Known(s.pitcher)) Drop(scoring::Player(s.fs, s.pitcher).Pitching(set), pl::OutsPitched);
  }
}

}  // namespace

// The whole play goes back first, because the comparison below needs the runners as that restore
// left them. The count is written last and comes from the finder's copy even when no whole play
// was kept.
void RestoreSituationBeforePlay() {
  auto& g = G();
  const bool taken = RestoreWholePlay();
  // The count as it stood before the pitch (a count a plate appearance made up included).
  const auto& before = Finder().ReplaySnapshot;
  // The runners as the reset kept them: the play's snapshot came after the
  // finder had moved the scored runners and cleared their error marks for it.
  // A copy that names other runners on the bases is not this play's.
  bool samePlay = taken;
  // One differing base is enough to reject the copy. If the restore put runner 7 on first and the
  // copy names runner 12 there, the bases stay as the restore left them.
  for (int base = 1; base <= 3; ++base)
    if (before.Bases.Slots[Z(base)].Runner != g.RunnerOnBase[Z(base)]) samePlay = false;
  if (samePlay) RestoreBases(g, before.Bases);
  g.Balls = before.Balls;
  g.Strikes = before.Strikes;
}

// Writes the saved totals back instead of subtracting, so it need not know what the play credited:
// a fielder who had 4 putouts before and 5 after returns to 4, and a second call changes nothing
// more. The totals are saved by position but written to whoever stands there now, so it must run
// while the same fielders hold their positions.
void RestoreFieldingBeforePlay() {
  auto& g = G();
  const auto& before = Finder().ReplaySnapshot;
  const int fs = g.FieldingSide;
  for (int position = 1; position <= 9; ++position) {
    const int player = FielderAt(position);
    if (!Known(player)) continue;
    const auto p = Z(position);
    // A playoff record has a single fielding line, and its saved totals sit in slot 2 of the copy.
    // The continue keeps the regular-season records out of it.
    if (Playoff()) {
      auto& record = scoring::Playoff(fs, player);
      auto line = record.Fielding(position);
      line.Set(fl::Putouts, static_cast<std::int16_t>(before.Putouts[p][2]));
      line.Set(fl::Assists, static_cast<std::int16_t>(before.Assists[p][2]));
      line.Set(fl::DoublePlays, static_cast<std::uint8_t>(before.DoublePlays[p][2]));
      record.Set(po::DefensiveOuts, p, static_cast<std::int16_t>(before.DefensiveOuts[p][2]));
      continue;
    }
    auto& extra = scoring::Extra(fs, player);
    for (int set = 2; set <= 3; ++set) {
      auto line = scoring::Player(fs, player).Fielding(position, set);
      line.Set(fl::Putouts, static_cast<std::int16_t>(before.Putouts[p][Z(set)]));
      line.Set(fl::Assists, static_cast<std::int16_t>(before.Assists[p][Z(set)]));
      line.Set(fl::DoublePlays, static_cast<std::uint8_t>(before.DoublePlays[p][Z(set)]));
      extra.Set(px::DefenseCounts(p, Z(set)), static_cast<std::int16_t>(before.DefensiveOuts[p][Z(set)]));
    }
  }
  // The pitcher's outs only: a run that scored on the play still scored.
  const int pitcher = FielderAt(1);
  if (!Known(pitcher)) return;
  if (Playoff()) {
    scoring::Playoff(fs, pitcher).Pitching().Set(pl::OutsPitched, static_cast<std::int16_t>(before.OutsPitched[2]));
    return;
  }
  for (int set = 2; set <= 3; ++set)
    scoring::Player(fs, pitcher).Pitching(set).Set(pl::OutsPitched, static_cast<std::int16_t>(before.OutsPitched[Z(set)]));
}

// Moves each fielder's defensive outs by one step per call, whatever the size of delta, so two
// outs need two calls. It goes by the fielders noted before the play, so a change of fielders
// since then does not shift the credit to a newcomer.
void AdjustDefensiveOuts(int delta) {
  const auto& g = G();
  for (int position = 1; position <= 9; ++position) {
    const int fielder = g.FieldersBeforePlay[Z(position)];
    if (!Known(fielder)) continue;
    if (Playoff()) {
      Change(scoring::Playoff(g.FieldingSide, fielder), po::DefensiveOuts[Z(position)], delta);
      continue;
    }
    auto& extra = scoring::Extra(g.FieldingSide, fielder);
    for (int set = 2; set <= 3; ++set) Change(extra, px::DefenseCounts(Z(position), Z(set)), delta);
  }
}

// A hit has two homes, the inning's line score and the batting records, and a call turned into a
// hit needs both.
void CreditReviewHit() {
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
}

void RemoveReviewHit() { WithdrawBattingEvent(BattingEvent::Hit); }

// The caught stealing and its out come off before the steal goes on, and the note is built last so
// that it shows the corrected figures: a runner with 12 steals before the review appears with 13.
void TurnCaughtStealingIntoStolenBase(int runner) {
  auto& g = G();
  const Steal s = TheSteal(runner);
  ChangeCaughtStealing(s, -1);
  TakeBackStealOut(s);
  ChangeStolenBase(s, +1);
  ShowSteals(s);
  g.PlayDescription += ", Review: stole 2nd";
  auto& box = SharedGame();
  const std::string note = LastNameOf(s.bs, s.runner) + "(" + std::to_string(RunnerFigure(s, be::StolenBases)) + ")" +
                           " off " + Finder().PitcherName + "(" + std::to_string(PitcherFigure(s, true)) + ") / " +
                           Finder().FielderName + "(" + std::to_string(CatcherFigure(s, true)) + ")" + ", " + Ordinal();
  MoveBoxNote(box.CaughtStealingLineCount, box.CaughtStealingLines, box.StolenBaseLineCount, box.StolenBaseLines, s.bs,
              note);
}

// Moves the steal and caught stealing counts and the box notes, but no assist, putout or out
// pitched.
void TurnStolenBaseIntoCaughtStealing(int runner) {
  auto& g = G();
  const Steal s = TheSteal(runner);
  ChangeCaughtStealing(s, +1);
  ChangeStolenBase(s, -1);
  ShowSteals(s);
  g.PlayDescription += ", Review: Caught stealing 2nd";
  auto& box = SharedGame();
  // The runner's name kept with the play is preferred; the lookup by side and player number serves
  // when that name is empty.
  const std::string name = SharedPlay().RunnerName.empty() ? LastNameOf(s.bs, s.runner) : SharedPlay().RunnerName;
  const std::string note = name + "(" + std::to_string(RunnerFigure(s, be::CaughtStealing)) + ")" + " by " +
                           Finder().PitcherName + "(" + std::to_string(PitcherFigure(s, false)) + ")" + " and " +
                           Finder().FielderName + "(" + std::to_string(CatcherFigure(s, false)) + ")" + ", " + Ordinal();
  MoveBoxNote(box.StolenBaseLineCount, box.StolenBaseLines, box.CaughtStealingLineCount, box.CaughtStealingLines, s.bs,
              note);
}

}  // namespace halvar::engine
