// The encyclopedia window's model: its five tabs, the search panel, the
// seasons list and the refresh that runs the tab's search or book on the
// current encyclopedia (building the careers again first when they are stale).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "encyclopedia/files.h"
#include "encyclopedia/record_books.h"
#include "encyclopedia/search.h"

namespace halvar::encyclopedia {

enum class BrowserTab { PlayerStats = 0, TeamStats = 1, PlayerRecords = 2, TeamRecords = 3, CareerLeaders = 4 };
inline constexpr std::array<const char*, 5> kTabCaptions = {"Player-Stats", "Team-Stats", "Player-Records", "Team-Records",
                                                            "Career-Leaders"};

class Browser {
 public:
  // Chooses the setup's current encyclopedia and lists its seasons.
  void Activate();
  // Makes `slot` current in the setup (saved at once), creates its missing
  // season files empty and lists its seasons.
  void ChooseEncyclopedia(int slot);
  int Slot() const { return slot_; }
  std::string Name() const { return SlotName(slot_); }
  const std::vector<std::string>& SeasonsList() const { return seasons_; }
  bool Empty() const { return empty_; }

  BrowserTab tab = BrowserTab::PlayerStats;
  bool careers = false;  // the player tab lists careers rather than seasons
  SearchPanel panel;
  BookOptions book;

  // Runs the tab's search or book; the result stays until the next search.
  // The Refresh button's search (`rebuildStaleCareers`) first builds a stale
  // career file again when "Career" is chosen, whatever the tab; a change of
  // tab or a season chosen searches the files as they stand.
  void Refresh(bool rebuildStaleCareers = false);
  // The Refresh button's two halves, for a window that reports between
  // them: a stale career file built again when "Career" is chosen (true
  // when it was built), then the tab's search on what that left.
  bool BuildStaleCareers();
  void Search();
  // Hears the career build's share done while it runs.
  std::function<void(int)> careerProgress;
  // What the last search's career build said ("Career Encyclopedia
  // Updated!", or why it failed); empty when it built nothing.
  const std::string& CareerNotice() const { return careerNotice_; }
  // The record books are emptied down to their titles (each return to the
  // window); the statistics grids, the career leaders and the found-records
  // line keep what they show.
  void ClearBooks();
  // After a tool cut the encyclopedia: the player statistics rows are gone,
  // under a blank heading row, so a later header click sorts nothing back
  // into view (it still turns the direction). The found list and the
  // totals flag are kept.
  void ForgetPlayerRows();
  const std::vector<ResultGrid>& Grids() const { return grids_; }
  const std::string& Label() const { return label_; }
  bool LabelRed() const { return labelRed_; }
  const std::optional<SearchResult>& LastSearch() const { return last_; }
  // A season of the seasons list clicked: the search is limited to its year.
  void ChooseSeason(const std::string& entry);

  // A click on a header of the statistics grid: its result rows sorted by
  // `column`, ascending and descending in turn (one direction for both
  // grids, kept across searches); a grid of two columns or fewer is left
  // alone. True when the first row is then the totals row, which is hidden.
  // A click on a cell of the first result row is such a sort over that row
  // alone (`firstRowOnly`): nothing moves, but the direction still turns and
  // the totals row is judged again.
  bool SortByColumn(int column, bool firstRowOnly = false);
  bool TotalsRowHidden() const { return totalsHidden_; }

 private:
  std::optional<std::string> Careers() const;
  bool RebuildCareers();
  int slot_ = 1;
  bool empty_ = true;
  std::vector<std::string> seasons_;
  std::vector<ResultGrid> grids_;
  std::string label_;
  bool labelRed_ = false;
  // The colour the last player season search gave the label: the team and
  // career searches set none and keep it.
  bool seasonLabelRed_ = false;
  std::optional<SearchResult> last_;
  int sortOrder_ = 0;
  bool totalsHidden_ = false;
  std::string careerNotice_;
  // The careers summed by a build that could not be kept, for this search.
  std::optional<std::string> unkeptCareers_;
};

}  // namespace halvar::encyclopedia
