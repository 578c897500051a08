// The shared stat-line texts, kept while a panel or dialog
// formats a player's lines and put back after, so showing a line never
// changes what the game reads.
#pragma once

#include <memory>

namespace halvar::game {

class KeptLines {
 public:
  KeptLines();
  ~KeptLines();
  KeptLines(const KeptLines&) = delete;
  KeptLines& operator=(const KeptLines&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The stat-line texts of `player` of `side` in statistic set `set`.
void FormatBatter(int side, int player, int set);
void FormatPitcher(int side, int player, int set);

}  // namespace halvar::game
