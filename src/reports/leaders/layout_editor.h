// The report layout editor: the user's named column sets (layouts 47 to 90)
// of the program setup, each column a statistic category. The built-in
// layouts are shown but not changed, bar a name that lasts until the standard
// layouts are next written. Columns 26 to 30 are kept as they are.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "records/game_setup_record.h"

namespace halvar::reports::leaders {

inline constexpr int kReportLayouts = 90;
inline constexpr int kBuiltInReportLayouts = 46;  // layouts 1 to 46, indexes 0 to 45
inline constexpr int kEditedColumns = 25;
inline constexpr const char* kBuiltInRefusal = "Reports 1 thru 46 may not be modified!";
inline constexpr const char* kMayNotModify = "This Report May Not Be Modified.";

// One of the fifteen lists of categories a column is chosen from; a choice is
// looked up by its text among numbers first..last (the highest equal one wins).
struct CategoryChoiceList {
  std::string label;
  std::vector<std::string> items;
  int first = 1, last = 700;
};
// The lists over the category names (index n the name of category n).
std::vector<CategoryChoiceList> LayoutCategoryLists(std::span<const std::string> names);

class LayoutEditor {
 public:
  // `setup` and `names` outlive the editor; `layout` the index shown first.
  LayoutEditor(records::GameSetupRecord& setup, std::span<const std::string> names, int layout);

  // " n name" for each layout, "Noname" for a blank name.
  std::vector<std::string> LayoutItems() const;
  int Layout() const { return layout_; }
  void ChooseLayout(int layout);
  bool BuiltIn() const { return layout_ < kBuiltInReportLayouts; }
  std::string Name() const;
  // Any layout's name, cut to 30 characters.
  void Rename(const std::string& name);

  // Row c - 1 of the column grid: "  c-" and the category's name.
  std::vector<std::string> ColumnRows() const;
  int ColumnCategory(int column) const;
  // Chooses column 1..25 for change; false (nothing chosen) on a built-in layout.
  bool ChooseColumn(int column);
  int ChosenColumn() const { return column_; }
  // Puts the category named `text` of `list` into the chosen column; false
  // when nothing changed (a built-in layout, no column, no such name).
  bool Pick(const CategoryChoiceList& list, const std::string& text);
  bool DeleteColumn();

 private:
  records::GameSetupRecord& setup_;
  std::span<const std::string> names_;
  int layout_ = 0;
  int column_ = 0;  // stays chosen across layouts
};

}  // namespace halvar::reports::leaders
