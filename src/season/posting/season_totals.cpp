// The game's lines of the slot's players added into the club's replay totals.
#include "season/posting/season_totals.h"

#include "season/box/playoff_totals.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace team = records::team;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
namespace pr = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

namespace {

// Walks the roster places once, adding the players' game lines to the club's totals, then adds the
// figures the game state holds per side. Who won and lost is settled before the walk, and the
// decisions are credited inside it by roster place. The sums go straight into the club's record
// and nothing marks the game as added, so a second call for the same game would add it again.
constexpr int kReplay = team::kReplaySet;
constexpr int kGame = records::stat_set::kGame;
constexpr std::uint8_t kTriplePlayByteCap = 3;

}  // namespace

void PostTeamSeasonTotals(int side) {
  const int slot = side;
  const engine::GameState& g = G();
  const PostingState& s = S();
  records::TeamRecord& club = SideClub(slot);
  // Handles into the club's record, not copies: what is added through them needs no storing back
  // at the end.
  const auto batting = club.TeamBattingTotals(kReplay);
  const auto pitching = club.TeamPitching(kReplay);
  const auto fielding = club.TeamFielding(kReplay);
  // After a tie both flags are false, so no win, loss or save is added.
  const bool winner = !s.TieGame && slot == s.WinningSide;
  const bool loser = !s.TieGame && slot == s.LosingSide;

  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(slot, place)) continue;
    const auto& p = Player(slot, place);
    for (int hand = 1; hand <= 2; ++hand) {
      // Hand 1 reads the player's set 3 and hand 2 his set 6; the flag tells batting (false) from
      // batting allowed (true).
      AddToClubSplits(club, false, kReplay, hand, p.Batting(static_cast<std::size_t>(3 * hand)));
      AddToClubSplits(club, true, kReplay, hand, p.PitchingAllowed(static_cast<std::size_t>(3 * hand)));
    }
    const auto extras = p.BattingExtra(kGame);
    AddHeld(batting, tb::Runs, extras.Get(be::Runs));
    AddHeld(batting, tb::StolenBases, extras.Get(be::StolenBases));
    AddHeld(batting, tb::CaughtStealing, extras.Get(be::CaughtStealing));
    AddHeld(batting, tb::GrandSlams, extras.Get(be::GrandSlams));
    AddHeld(batting, tb::GroundedIntoDoublePlays, extras.Get(be::GroundedIntoDoublePlays));

    const auto game = p.Pitching(kGame);
    AddHeld(pitching, tp::BattersFaced, game.Get(pl::BattersFaced));
    AddHeld(pitching, tp::Balks, game.Get(pl::Balks));
    // The same man must start and finish, so at most one place of the side can meet this.
    if (place == Starter(slot) && place == Finisher(slot)) AddHeld(pitching, tp::CompleteGames, 1);
    AddHeld(pitching, tp::EarnedRuns, game.Get(pl::EarnedRuns));
    AddHeld(pitching, tp::ReservedTotal, game.Get(pl::Reserved));
    AddHeld(pitching, tp::Holds, game.Get(pl::Holds));
    AddHeld(pitching, tp::OutsPitched, game.Get(pl::OutsPitched));
    // The losing pitcher is held as a roster place without his side. Without the test of the
    // side's result, the man at the same place on the winning club would be charged with the loss
    // too.
    if (loser && place == g.LosingPitcher) AddHeld(pitching, tp::Losses, 1);
    AddHeld(pitching, tp::RunsAllowed, game.Get(pl::RunsAllowed));
    if (winner && place == g.SavePitcher) AddHeld(pitching, tp::Saves, 1);
    AddHeld(pitching, tp::SaveOpportunities, game.Get(pl::SaveOpportunities));
    if (winner && place == g.WinningPitcher) AddHeld(pitching, tp::Wins, 1);
    AddHeld(pitching, tp::WildPitches, game.Get(pl::WildPitches));

    // Earned runs count even without an out: a reliever charged with 2 earned runs and 0 outs
    // still adds 2 to the relievers' earned runs.
    if (game.Get(pl::OutsPitched) >= 1 || game.Get(pl::EarnedRuns) >= 1) {
      const bool started = game.Get(pl::GamesStarted) == 1;
      AddHeld(pitching, tp::FurtherTotals, started ? tp::kStarterOuts : tp::kRelieverOuts, game.Get(pl::OutsPitched));
      AddHeld(pitching, tp::FurtherTotals, started ? tp::kStarterEarnedRuns : tp::kRelieverEarnedRuns,
              game.Get(pl::EarnedRuns));
    }

    const auto& x = ExtraAsIs(slot, place);
    for (int pos = 1; pos <= records::position::kFielding; ++pos) {
      const auto f = p.Fielding(pos, kGame);
      AddHeld(fielding, tf::Errors, f.Get(fl::Errors));
      AddHeld(fielding, tf::Putouts, f.Get(fl::Putouts));
      AddHeld(fielding, tf::Assists, f.Get(fl::Assists));
      AddHeld(fielding, tf::GreatPlays, f.Get(fl::GreatPlays));
      // Outfield assists are also part of the assists added above, so they go into both totals.
      if (pos >= records::position::kLeftField)
        AddHeld(club, team::FieldingExtras(kReplay, team::kOutfieldAssists), f.Get(fl::Assists));
      AddHeld(club.TeamPitching(team::kRealSet), tp::ExtraTotal, x.Get(px::PoorPlays(pos, kGame)));
    }
    AddHeld(club, team::FieldingExtras(kReplay, team::kPassedBalls), p.Get(pr::PassedBalls, kGame));
    AddHeld(club, team::FieldingExtras(kReplay, team::kFieldingExtraB), p.Get(pr::CatcherStolenBases, kGame));
    AddHeld(club, team::FieldingExtras(kReplay, team::kFieldingExtraC), p.Get(pr::CatcherCaughtStealing, kGame));
  }

  // Tested once for the club, after the walk, and on the opponents' runs alone: how many pitchers
  // shared the work does not matter.
  if (g.RunsBySide[At(Other(slot))] == 0) AddHeld(pitching, tp::Shutouts, 1);
  if (fielding.Get(tf::TriplePlays) > kTriplePlayByteCap) fielding.Set(tf::TriplePlays, kTriplePlayByteCap);
  AddHeld(club, team::DoublePlays, kReplay, g.DoublePlaysTurned[At(slot)]);
  AddHeld(club, team::TriplePlays, kReplay, g.TriplePlaysTurned[At(slot)]);
  AddHeld(club, team::LeftOnBase, kReplay, g.LeftOnBase[At(slot)]);
}

}  // namespace halvar::season
