// Ejections of the pitch and plate-discipline results: who can be put out of
// the game, and the marks an ejection leaves for the step after the play.
//
// A side is never left without a player for a position: a player is ejected
// only when the bench builder of the computer manager finds a substitute for
// him (a reliever for the pitcher, a bench player for his position, any bench
// player for a batter) that no earlier ejection of the same play has taken.
// When there is none, the umpire lets him stay: the argument lines stand and
// no ejection mark is set. The pitch step then replaces the ejected players
// after the play through the computer manager's moves.
#pragma once

#include <array>
#include <string_view>

namespace halvar::engine::count {

class EjectionBench {
 public:
  // True when `side` has a substitute for a player ejected from `position`
  // (1 the pitcher, 2..9 a fielder, 10 or 0 a batter without a position of
  // the field); the substitute is then counted as taken.
  bool Reserve(int side, int position);
  // The relievers the bench builder found for `side`.
  int Relievers(int side);
  // True when `side` has no bench player fit to bat.
  bool NoBenchPlayer(int side);

 private:
  void Build(int side);
  std::array<bool, 3> built_{};
  std::array<int, 3> relievers_{};
  std::array<int, 3> noBench_{};
  std::array<std::array<int, 11>, 3> atPosition_{};
  std::array<int, 3> relieversTaken_{};
  std::array<int, 3> playersTaken_{};
};

// OutOfGame, EjectedInGame, EjectionOnPlay and the play's ejection mark for the player.
void MarkEjected(int side, int player);
// Suspended until `day` of the current month: the injured-until date and the
// suspension mark of his extra record.
void Suspend(int side, int player, int day);
// When the current play-log entry takes the play description of an ejection.
enum class EjectionLog { Untouched, BeforeTheEjection, AfterIt };
// The play description with ", <name> ejected".
void DescribeEjection(std::string_view name, EjectionLog log);

}  // namespace halvar::engine::count
