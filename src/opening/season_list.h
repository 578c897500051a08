// The seasons of the data root for the opening page's season chooser: the
// league folders of the seasons folder, by name.
#pragma once

#include <string>
#include <vector>

namespace halvar::opening {

inline constexpr std::size_t kKeptSeasonNames = 998;

struct SeasonList {
  std::vector<std::string> items;  // every league folder's name, sorted
  std::vector<std::string> kept;   // the first 998 of them, for the windows that list seasons
  std::string text;                // the chooser's text: the current league's folder and its backslash
};

// The folders of the seasons folder of the data drive (plain files left out),
// sorted without regard to case; `currentText` is the chooser's text now.
// The first 998 are also kept in the league's folder state for the new draft
// league's lists. A folder or entry that cannot be read ends the list where
// it got to, the text left as it was.
SeasonList OpeningSeasonList(const std::string& currentText = "");

// The same folders, by the same scan, for another window's list: the names
// the new draft league's lists read are left as the opening page kept them.
std::vector<std::string> SeasonFolderList();

}  // namespace halvar::opening
