// `halvar-sim news`: the opening page as text, from the same model the
// desktop program paints.
#pragma once

#include <string>
#include <vector>

namespace halvar::opening {

// args[0] is "news"; then [--view recent|headlines|upcoming] [--standings 1|2]
// (the standings' scroll page) [--page NAME] (a snapshot page instead of the
// games grid) [--labels]. Without --view, the games grid shows the view the
// setup chose last. Exit code 0, or 2 after a line naming a wrong argument.
int NewsCommand(const std::vector<std::string>& args);

// The page's text: the header, the standings blocks and the games grid (or,
// with `page`, that snapshot page); with `labels`, the placed labels instead.
std::string NewsText(int standingsPage, int view, bool labels = false, const std::string& page = "");

}  // namespace halvar::opening
