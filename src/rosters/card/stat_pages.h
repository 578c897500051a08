// The player card's statistics pages as grids of cell texts: batting,
// pitching, fielding, ratings and the versus-team page. Every sum is formed in
// 64 bits, so no season's figures can overflow a page or leave a grid half
// filled; nothing is written to the records.
#pragma once

#include <string>
#include <vector>

#include "rosters/card/card_source.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

struct CardGrid {
  std::string name;  // the grid's role: "BatGrid", "vsTeamBatGrid", ...
  DisplayGrid grid;
};

struct CardPage {
  std::vector<CardGrid> grids;
  std::vector<std::string> lines;  // the page's own labels, in order

  const DisplayGrid* Find(const std::string& name) const;
};

CardPage BattingPage(const CardSource& s);
CardPage PitchingPage(const CardSource& s);
CardPage FieldingPage(const CardSource& s);
CardPage RatingsPage(const CardSource& s);
CardPage VersusTeamPage(const CardSource& s);

// The versus-team grids' sort on a clicked header: opponents and the
// averages allowed ascending, every other figure descending.
void SortVersusTeam(DisplayGrid& grid, bool pitching, int column);

// A runs-created-per-27-outs cell: under 100 to one decimal and a blank, from
// 100 on the figure's first four characters, a negative figure one blank.
std::string RunsCreatedCell(double rc);

// Innings of the pitching lines from outs: Int(o / 3) + the thirds as tenths.
std::string OutsAsInnings(std::int64_t outs);

}  // namespace halvar::rosters::card
