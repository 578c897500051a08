// Ejections of the pitch and plate-discipline results: the bench counts the
// umpire's tests read, and the marks an ejection leaves for the step after the
// play. An ejected player is replaced after the play by the computer manager's
// moves (or by the person's own).
#pragma once

#include <array>
#include <string_view>

namespace halvar::engine::count {

class EjectionBench {
 public:
  // The relievers the bench builder found for `side`.
  int Relievers(int side);
  // True when `side` has no bench player fit to bat.
  bool NoBenchPlayer(int side);

 private:
  void Build(int side);
  std::array<bool, 3> built_{};
  std::array<int, 3> relievers_{};
  std::array<int, 3> noBench_{};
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
