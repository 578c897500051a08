// A league folder as a user names it on a command line.
#pragma once

#include <string>
#include <string_view>

namespace halvar::league {

// The forms a league folder may be given in: its drive form
// ("C:\vantrel-data\baseball\Seasons\BB1927AmericanLeague"), a host path to it
// (anything with a "/": "~/.local/share/halvar/drives/C/vantrel-data/..."), or the
// bare name of a folder of the seasons folder ("BB1927AmericanLeague").
enum class LeagueArgumentForm { DriveForm, HostPath, FolderName };
LeagueArgumentForm FormOfLeagueArgument(std::string_view given);

struct LeagueArgument {
  std::string folder;   // drive form, no final backslash; empty when refused
  std::string problem;  // when refused: one line naming what was wrong and what is taken (code page text)
};

// The folder `given` (code page text) names, checked to be there and to hold a
// league (its team file). A bare name needs the program's setup loaded (the
// seasons folder lies on its data drive); the other forms need only the drives.
LeagueArgument ResolveLeagueArgument(std::string_view given);

// The folders of the seasons folder that hold a league, for a message (code
// page text):
// "BB1927AmericanLeague, BB2019MajorLeagues"; "none" when there are none.
std::string InstalledLeagueNames();

}  // namespace halvar::league
