/*
 * Reads and changes the report layouts kept in the program setup. An editor holds a reference to
 * the setup record, a view of the category names, a current layout index and a current column;
 * changes go straight into that record. The working order is ChooseLayout, ChooseColumn, then Pick
 * or DeleteColumn, and the last three refuse a built-in layout. Pick takes one of the lists from
 * LayoutCategoryLists and turns the chosen text back into a category number.
 */
#include "reports/leaders/layout_editor.h"

#include <algorithm>

#include "platform/basic.h"

namespace halvar::reports::leaders {

namespace gs = records::game_setup;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// `word` must be in capitals, since only the name is converted. The test is on characters, so "VS
// LEFTY" also fits a name ending in "ALLOWED VS LEFTY"; the number ranges passed to `ending` keep
// batting and pitching apart.
bool EndsWithWord(const std::string& name, const std::string& word) {
  const std::string up = platform::UCase(platform::RTrim(name));
  return up.size() >= word.size() && up.compare(up.size() - word.size(), word.size(), word) == 0;
}

}  // namespace

std::vector<CategoryChoiceList> LayoutCategoryLists(std::span<const std::string> names) {
  // A number outside the names gives an empty text, so the loops up to 700 need no bound of their
  // own and a short name list just shortens the choices.
  auto name = [&](int n) { return n >= 0 && At(n) < names.size() ? platform::RTrim(names[At(n)]) : std::string(); };
  std::vector<CategoryChoiceList> lists;
  auto range = [&](CategoryChoiceList& l, int from, int to) {
    for (int n = from; n <= to; ++n)
      if (!name(n).empty()) l.items.push_back(name(n));
  };
  // Two ranges travel together: `from` to `to` is searched for items now, while `first` to `last`
  // is stored with the list for Pick to search later.
  auto ending = [&](const char* label, int from, int to, const char* word, int first, int last) {
    CategoryChoiceList l{label, {}, first, last};
    for (int n = from; n <= to; ++n)
      if (!name(n).empty() && EndsWithWord(name(n), word)) l.items.push_back(name(n));
    lists.push_back(std::move(l));
  };
  {
    CategoryChoiceList all{"All Available Stats", {}, 1, 700};
    if (!name(1).empty()) all.items.push_back(name(1));
    all.items.push_back("Plate Appearances");
    for (int n = 2; n <= 700; ++n)
      if (!name(n).empty() && name(n) != "Real" && name(n) != "Replay") all.items.push_back(name(n));
    lists.push_back(std::move(all));
  }
  {
    CategoryChoiceList bat{"Batting", {}, 1, 700};
    if (!name(1).empty()) bat.items.push_back(name(1));
    bat.items.push_back("Plate Appearances");
    range(bat, 2, 23);
    range(bat, 120, 149);
    bat.items.push_back("Runs Created/27 Outs");
    lists.push_back(std::move(bat));
  }
  {
    CategoryChoiceList pitch{"Pitching", {}, 1, 700};
    range(pitch, 151, 299);
    lists.push_back(std::move(pitch));
  }
  ending("Pinch Hitting", 1, 700, "AS PINCH HITTER", 1, 700);
  ending("Batting At Home", 1, 150, "AT HOME", 1, 700);
  ending("Batting On Road", 1, 150, "ON ROAD", 1, 200);
  ending("Batting vs L", 1, 150, "VS LEFTY", 1, 700);
  ending("Batting vs R", 1, 150, "VS RIGHTY", 1, 700);
  ending("Pitching vs L", 151, 300, "ALLOWED VS LEFTY", 100, 300);
  ending("Pitching vs R", 151, 300, "ALLOWED VS RIGHTY", 100, 300);
  ending("Pitching At Home", 151, 300, "ALLOWED AT HOME", 100, 300);
  ending("Pitching On Road", 101, 300, "ALLOWED ON ROAD", 100, 300);
  {
    CategoryChoiceList total{"Total Fielding", {}, 301, 500};
    range(total, 301, 308);
    range(total, 385, 392);
    lists.push_back(std::move(total));
  }
  {
    CategoryChoiceList byPos{" Fielding By Position", {}, 301, 500};
    range(byPos, 310, 397);
    lists.push_back(std::move(byPos));
  }
  {
    CategoryChoiceList ratings{"Defensive Ratings", {}, 401, 500};
    range(ratings, 421, 440);
    lists.push_back(std::move(ratings));
  }
  return lists;
}

LayoutEditor::LayoutEditor(records::GameSetupRecord& setup, std::span<const std::string> names, int layout)
    : setup_(setup), names_(names) {
  ChooseLayout(layout);
}

std::vector<std::string> LayoutEditor::LayoutItems() const {
  std::vector<std::string> items;
  for (int k = 0; k < kReportLayouts; ++k) {
    const std::string name = platform::RTrim(setup_.Get(gs::DatabaseViewLayoutNames, At(k)));
    items.push_back(" " + std::to_string(k + 1) + " " + (platform::Trim(name).empty() ? "Noname" : name));
  }
  return items;
}

void LayoutEditor::ChooseLayout(int layout) { layout_ = std::clamp(layout, 0, kReportLayouts - 1); }

std::string LayoutEditor::Name() const { return platform::RTrim(setup_.Get(gs::DatabaseViewLayoutNames, At(layout_))); }

void LayoutEditor::Rename(const std::string& name) {
  setup_.Set(gs::DatabaseViewLayoutNames, At(layout_), platform::FixedText(name, 30));
}

int LayoutEditor::ColumnCategory(int column) const {
  // Column 0 and the kept columns 26 to 30 can be read here, although ChooseColumn accepts only 1
  // to 25.
  if (column < 0 || column > 30) return 0;
  return setup_.Get(gs::ReportLayoutColumn(At(layout_), At(column)));
}

std::vector<std::string> LayoutEditor::ColumnRows() const {
  std::vector<std::string> rows;
  for (int c = 1; c <= kEditedColumns; ++c) {
    const int category = ColumnCategory(c);
    std::string label = std::string(c < 10 ? "  " : " ") + std::to_string(c) + "-";
    if (category > 0 && At(category) < names_.size()) label += platform::RTrim(names_[At(category)]);
    rows.push_back(label);
  }
  return rows;
}

bool LayoutEditor::ChooseColumn(int column) {
  // A refusal leaves the earlier column chosen, and on a user layout Pick and DeleteColumn would
  // still act on that one.
  if (BuiltIn() || column < 1 || column > kEditedColumns) return false;
  column_ = column;
  return true;
}

bool LayoutEditor::Pick(const CategoryChoiceList& list, const std::string& text) {
  // With no column chosen nothing is stored: column 0 is never shown.
  if (BuiltIn() || column_ < 1) return false;
  // 0 stands for "not found". The names are trimmed here as they were when the list was made, so
  // equal texts meet; a text that matches no name in the range leaves the column as it was.
  int found = 0;
  for (int n = list.first; n <= list.last && At(n) < names_.size(); ++n)
    if (platform::RTrim(names_[At(n)]) == text) found = n;
  if (found == 0) return false;
  setup_.Set(gs::ReportLayoutColumn(At(layout_), At(column_)), static_cast<std::int16_t>(found));
  return true;
}

bool LayoutEditor::DeleteColumn() {
  if (BuiltIn() || column_ < 1) return false;
  // Category 0 is an empty column: ColumnRows then prints its number without a name.
  setup_.Set(gs::ReportLayoutColumn(At(layout_), At(column_)), std::int16_t{0});
  return true;
}

}  // namespace halvar::reports::leaders
