// `halvar-sim leaders`: the leader board report (or a custom leader report)
// of the current league printed on the terminal, with the boards' saved
// choices; nothing is written.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"

namespace halvar::reports::leaders {

// The counts and filter the leader board window keeps in the program setup,
// repaired where a damaged record holds one outside its list.
struct SavedBoardChoices {
  int set = 1;  // 0 as stored: no list entry, the real figures
  int teamChoice = 0;
  int primaryCount = 20, pitchingCount = 20, fieldingCount = 10, subCount = 10;
  // The entries of the four length lists as stored and repaired; one outside
  // its list leaves the list without a choice and counts 0.
  int battingEntry = 4, pitchingEntry = 4, fieldingEntry = 2, subEntry = 2;
};
SavedBoardChoices SavedChoices();
// The window's lists as it leaves them (list indexes, set 1 or 2): kept in the
// program setup, which is written only when one changed.
struct BoardListChoices {
  int set = 1, teamChoice = 0, tab = 0, batting = 0, pitching = 0, fielding = 0, subList = 0, report = 0;
};
void KeepBoardChoices(const BoardListChoices& c);
// The same held in the setup record alone, left for a later save to write;
// true when one changed.
bool StoreBoardChoices(const BoardListChoices& c);
// A web site's leaders page drives the window's lists: replay figures, top 10
// batting and pitching, top 5 secondary, the page's tab (the batting or the
// pitching one); the club filter, fielding list and report are left as they are.
void KeepWebLeadersPageChoices(bool batting);
// The tab and the custom report the window showed last.
int SavedBoardTab();
int SavedCustomReport();
// Slot 1 to 60 of custom report `report` takes statistic `number`, written at
// once; clearing zeroes every slot in memory.
void PlaceCustomReportStatistic(int report, int slot, int number);
void ClearCustomReportSlots(int report);
// A slot of report `report` holding a number above 800 is set to 0 in memory, as its layout is shown.
void MendCustomReportSlots(int report);
// A user's report (12 to 50) takes `name`, cut or padded to 20 characters,
// written at once. The refusal for a standard report, else empty.
std::string RenameCustomReport(int report, const std::string& name);

// `args` from the command word on: "leaders", then `--set real|replay`,
// `--custom N` (report 0 to 50) and `--team N` (the club filter's entry 0 to
// 10). 0 when printed, 1 when the player file could not be read, 2 for a
// wrong option.
int LeadersCommand(const std::vector<std::string>& args);

}  // namespace halvar::reports::leaders
