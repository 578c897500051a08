// The game screen panels' statistic columns as the column window chooses
// them: the names offered, each column's caption and the choice stored in
// the program setup at once (the setup file gets it when the setup is saved).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::season {

inline constexpr int kPanelColumns = 13;
enum class PanelRow { Batter, Pitcher };

// "-----" first, then the names in their order.
const std::vector<std::string>& PanelColumnChoices(PanelRow row);
// Column 1..13's caption: the stored code, trimmed, and one blank.
std::string PanelColumnCaption(PanelRow row, int column);
// The list's text, trimmed and cut or padded to 4 characters, into column
// 1..13 ("-----" stores "----", a column left empty); returns the label's new caption.
std::string ChoosePanelColumn(PanelRow row, int column, std::string_view text);

}  // namespace halvar::season
