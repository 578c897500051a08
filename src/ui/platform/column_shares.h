// Grid columns laid as shares of the grid's width, kept as the grid is resized.
#pragma once

#include <vector>

class QTableWidget;

namespace halvar::ui {

// Sets column c of `grid` to `shares[c]` of its visible width now.
void SpreadColumns(QTableWidget* grid, const std::vector<double>& shares);
// Keeps the shares at every resize of the grid (owned by the grid).
void KeepColumnShares(QTableWidget* grid, std::vector<double> shares);

}  // namespace halvar::ui
