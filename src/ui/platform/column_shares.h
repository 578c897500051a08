// A grid whose columns are shares of its width, kept so as it is resized.
#pragma once

#include <vector>

class QTableView;

namespace halvar::ui {

// Down keeps the shares within the room; Nearest is for a window whose widths
// are the nearest whole number of the share.
enum class ShareRounding { Down, Nearest };

// Sets the columns of `grid` to `shares` of its width (inside its frame, less
// a vertical scroll bar; rounded as `rounding` says), the row headings to `headingShare` of it when that
// is above 0, and sets them again at every resize of the grid and whenever
// its columns are made afresh.
void KeepColumnShares(QTableView* grid, std::vector<double> shares, double headingShare = 0,
                      ShareRounding rounding = ShareRounding::Down);
// Sets the columns of `grid` to `shares` of its width once, now.
void SpreadColumns(QTableView* grid, const std::vector<double>& shares, ShareRounding rounding = ShareRounding::Down);

}  // namespace halvar::ui
