// The second screen's game view: for each side its title, lineup, bench and
// bullpen grids and the batter or pitcher panel, and the line score with the
// count line, as cell texts built from a snapshot. Building reads the game
// and changes nothing of it (the formatters' shared texts are put back).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/second_screen/game_snapshot.h"

namespace halvar::game::second_screen {

using Cells = std::vector<std::vector<std::string>>;  // [row][column]

// A grid's texts and its columns' shares of the grid's width.
struct GridView {
  Cells cells;
  std::vector<double> widths;
  double rowShare = 0;  // each row's share of the grid's height; 0: rows keep their own
  std::vector<int> players;  // the player of each row (0 for the header and empty rows)
};

struct SideView {
  std::string title;          // "1927 Boston"
  std::string abbreviation;   // the badge
  std::int32_t fore = 0, back = 0xFFFFFF, third = 0;
  GridView lineup;            // 11 rows: the header, slots 1..9, the pitcher
  GridView bench, bullpen;    // the header row and one row a player
  // The player panel: the batter on the side at bat, the pitcher on the other.
  bool batterPanel = false;
  std::string nameLine, toolTip, summary;
  GridView panel;             // 4 rows: the header and the lines "R", "C" (or "P"), "G"
  int panelPlayer = 0;
  std::string photo;          // the photo file as a league path; empty: none shown
};

struct GameView {
  bool painted = false;  // false while a quick zoom runs: nothing is repainted
  std::array<SideView, 3> side{};
  GridView lineScore;    // 3 rows × 17 columns
  std::string countLine;
};

GameView BuildGameView(const GameSnapshot& snapshot);

// --- number texts of the tabs ---
std::string SignedText(long long n);  // " 5", "-5"
// `text` padded on the left to `width`; a wider one shows whole, its
// surrounding blanks dropped.
std::string RightFitted(std::string text, std::size_t width);
// "1.000" for exactly 1, else a blank and ".000" in five characters.
std::string AverageText(double v);
// The first inning of the nine the line score shows.
int FirstInningShown(int inning);

}  // namespace halvar::game::second_screen
