// Wins, losses, saves and streaks of pitchers, clubs and managers.
#include "season/posting/decisions.h"

#include <cstdlib>

#include "league/files/teams.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace team = records::team;
namespace mg = records::manager;
namespace px = records::player_extra;
namespace pl = records::pitching_line;

namespace {

// Books a finished game's result one side at a time. CreditGameDecisions compares the side it is
// given with the posting's WinningSide and LosingSide and hands it to CreditWinner or CreditLoser.
// Both fill their part of the box summary before asking LeagueGame, because a playoff game leaves
// early with just the playoff lines and the managers' playoff record. A league game goes on to
// season lines, streaks, opponent splits and club records. The totals are added to, so a side must
// be passed once per game.
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kGame = records::stat_set::kGame;

bool Decidable(int place) { return place >= 1 && place <= kRosterPlaces; }
// A club number outside 1 to kOpponents skips the counters kept per opponent, while the main
// totals are still booked.
bool IsOpponent(int team) { return team >= 1 && team <= px::kOpponents; }

// The empty answer for a place off the roster matches neither "L" nor "R", so such a starter
// leaves both of a manager's hand splits alone.
std::string Throws(int side, int place) {
  if (!Decidable(place)) return {};
  return Player(side, place).Get(records::player::Throws);
}

void CreditWinnersPitchers(int side, int opponent) {
  engine::GameState& g = G();
  const int winner = g.WinningPitcher;
  const int saver = g.SavePitcher;
  // One pitcher cannot take both the win and the save: with winner 7 and saver 7 the save is
  // dropped.
  const bool save = saver > 0 && saver != winner && Decidable(saver);
  if (LeagueGame()) {
    if (Decidable(winner)) {
      auto& rec = Player(side, winner);
      auto& x = Extra(side, winner);
      AddHeld(rec.Pitching(kReplay), pl::Wins, 1);
      const int streak = x.Get(px::CurrentWinStreak);
      // The sign carries the kind of run: CreditLoser counts losses in a row below zero. A win
      // turns -3 into 1, and 4 into 5.
      x.Set(px::CurrentWinStreak, streak < 0 ? 1 : Held<std::int16_t>(streak + 1));
      // Compared after the update, so the win that beats the old best is counted in it: a best of
      // 5 and a new streak of 6 store 6.
      if (x.Get(px::LongestWinStreak) < x.Get(px::CurrentWinStreak))
        x.Set(px::LongestWinStreak, x.Get(px::CurrentWinStreak));
      if (IsOpponent(opponent)) AddHeld(x, px::VsTeamWins(opponent), 1);
    }
    if (save) {
      auto& rec = Player(side, saver);
      AddHeld(rec.Pitching(kReplay), pl::Saves, 1);
      if (IsOpponent(opponent)) AddHeld(Extra(side, saver), px::VsTeamSaves(opponent), 1);
      // A save always counts as a save opportunity.
      if (rec.Pitching(kGame).Get(pl::SaveOpportunities) == 0) {
        // The game line doubles as the mark that this opportunity is counted. Total and mark must
        // change together, or a later look at the mark would count it again or miss it.
        AddHeld(rec.Pitching(kReplay), pl::SaveOpportunities, 1);
        rec.Pitching(kGame).Set(pl::SaveOpportunities, 1);
      }
    }
    return;
  }
  if (Decidable(winner)) AddHeld(PlayoffLine(side, winner).Pitching(), pl::Wins, 1);
  if (save) {
    AddHeld(PlayoffLine(side, saver).Pitching(), pl::Saves, 1);
    auto& rec = Player(side, saver);
    // The mark stays on the player's own game line even in a playoff game, while the total goes to
    // the playoff line.
    if (rec.Pitching(kGame).Get(pl::SaveOpportunities) == 0) {
      AddHeld(PlayoffLine(side, saver).Pitching(), pl::SaveOpportunities, 1);
      rec.Pitching(kGame).Set(pl::SaveOpportunities, 1);
    }
  }
}

void CreditWinner(int side) {
  engine::GameState& g = G();
  const int club = SideTeam(side);
  const int opponent = SideTeam(Other(side));
  PostingState& s = S();
  s.BoxSummary.WinningSide = side;
  s.BoxSummary.WinningPitcher = g.WinningPitcher;
  if (g.SavePitcher > 0) s.BoxSummary.SavePitcher = g.SavePitcher;
  s.BoxSummary.GameWinningRbiSide = g.GameWinningRbiBatter[0];
  s.BoxSummary.GameWinningRbiPlayer = g.GameWinningRbiBatter[1];
  s.BoxSummary.MvpPlayer = g.MvpPlayer;

  CreditWinnersPitchers(side, opponent);
  auto& manager = Manager(club);
  if (!LeagueGame()) {
    AddHeld(manager, mg::PlayoffWins, 1);
    return;
  }
  // The split goes by the hand of the other side's starter, not by the pitcher who took the
  // decision.
  const std::string hand = Throws(Other(side), Starter(Other(side)));
  if (hand == "L") AddHeld(manager, mg::WinsVsLeft, 1);
  if (hand == "R") AddHeld(manager, mg::WinsVsRight, 1);
  if (g.Inning > g.RegulationInnings) AddHeld(manager, mg::ExtraInningWins, 1);
  // The absolute difference fits either side's win: 5 to 4 and 4 to 5 both give 1.
  if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) == 1) AddHeld(manager, mg::OneRunWins, 1);

  auto& r = Club(club);
  AddHeld(r, team::Wins, 1);
  const int streak = r.Get(team::Streak);
  r.Set(team::Streak, streak < 0 ? 1 : Held<std::int16_t>(streak + 1));
  if (league::DivisionOf(club) == league::DivisionOf(opponent)) AddHeld(r, team::DivisionWins, 1);
  if (side == 2) AddHeld(r, team::HomeWins, 1);
  if (IsOpponent(opponent)) AddHeld(r, team::WinsVsTeam, static_cast<std::size_t>(opponent), 1);
}

void CreditLoser(int side) {
  engine::GameState& g = G();
  const int club = SideTeam(side);
  const int opponent = SideTeam(Other(side));
  PostingState& s = S();
  s.BoxSummary.LosingSide = side;
  s.BoxSummary.LosingPitcher = g.LosingPitcher;
  // Nobody held the loss during play: the pitcher who finished takes it.
  if (g.LosingPitcher == 0) g.LosingPitcher = Finisher(side);
  // Second fallback, for when Finisher gives nobody: the man now standing at position 1 for this
  // side.
  if (g.LosingPitcher == 0) g.LosingPitcher = G().FieldersByPosition[At(side)][1];
  // The game state itself goes back to 0 here, so later readers see no loser either. The club's
  // and manager's losses are still booked.
  if (!Decidable(g.LosingPitcher)) g.LosingPitcher = 0;
  const int loser = g.LosingPitcher;

  auto& manager = Manager(club);
  if (!LeagueGame()) {
    if (Decidable(loser)) AddHeld(PlayoffLine(side, loser).Pitching(), pl::Losses, 1);
    AddHeld(manager, mg::PlayoffLosses, 1);
    return;
  }
  if (Decidable(loser)) {
    AddHeld(Player(side, loser).Pitching(kReplay), pl::Losses, 1);
    auto& x = Extra(side, loser);
    const int streak = x.Get(px::CurrentWinStreak);
    // Mirror of the winner's rule: 4 falls straight to -1, 0 becomes -1 and -2 becomes -3.
    // LongestWinStreak needs no change on a loss.
    x.Set(px::CurrentWinStreak, streak > 0 ? -1 : Held<std::int16_t>(streak - 1));
    if (IsOpponent(opponent)) AddHeld(x, px::VsTeamLosses(opponent), 1);
  }
  auto& r = Club(club);
  AddHeld(r, team::Losses, 1);
  const int streak = r.Get(team::Streak);
  r.Set(team::Streak, streak < 0 ? Held<std::int16_t>(streak - 1) : -1);
  if (league::DivisionOf(club) == league::DivisionOf(opponent)) AddHeld(r, team::DivisionLosses, 1);
  if (side == 2) AddHeld(r, team::HomeLosses, 1);
  const std::string hand = Throws(Other(side), Starter(Other(side)));
  if (hand == "L") AddHeld(manager, mg::LossesVsLeft, 1);
  if (hand == "R") AddHeld(manager, mg::LossesVsRight, 1);
  if (g.Inning > g.RegulationInnings) AddHeld(manager, mg::ExtraInningLosses, 1);
  if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) == 1) AddHeld(manager, mg::OneRunLosses, 1);
}

}  // namespace

void CreditGameDecisions(int side) {
  const int slot = side;
  PostingState& s = S();
  // A tie leaves before the sides are compared, so no pitcher, club or manager total moves.
  if (s.TieGame) {
    s.BoxSummary.WinningSide = s.BoxSummary.LosingSide = 0;
    s.BoxSummary.MvpPlayer = G().MvpPlayer;
    return;
  }
  if (slot == s.WinningSide) CreditWinner(slot);
  if (slot == s.LosingSide) CreditLoser(slot);
}

}  // namespace halvar::season
