#include "encyclopedia/browser.h"

#include <algorithm>
#include <cstdlib>

#include "encyclopedia/careers.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::encyclopedia {

void Browser::Activate() {
  league::LoadGameSetup();
  ChooseEncyclopedia(CurrentEncyclopedia());
}

void Browser::ChooseEncyclopedia(int slot) {
  slot_ = std::clamp(slot, 1, kSlots);
  seasons_ = {"None"};
  empty_ = true;
  // The choice is kept at once, and the name without its leading blanks.
  SetCurrentEncyclopedia(slot_);
  SetSlotName(slot_, SlotName(slot_));
  SaveSetup();
  const auto paths = PathsOf(SlotName(slot_));
  if (!paths) return;
  if (careers) {
    // The list is not built for careers: no season is counted and no file made.
    seasons_ = {"------"};
    empty_ = platform::FileLength(paths->players) == 0 && platform::FileLength(paths->teams) == 0;
    return;
  }
  // A chosen encyclopedia has its two season files, empty at first.
  platform::TouchFile(paths->players);
  platform::TouchFile(paths->teams);
  const auto players = ReadFileBytes(paths->players);
  const auto teams = ReadFileBytes(paths->teams);
  if (!players || !teams) return;
  seasons_ = SeasonsIncludedList(CountSeasons(*players, *teams));
  empty_ = players->empty() && teams->empty();
}

void Browser::ChooseSeason(const std::string& entry) {
  // The all-seasons line empties the year boxes; a season's line goes into
  // both whole, and the searches read the year at its start.
  if (entry.starts_with("Seasons")) {
    panel.firstYear.clear();
    panel.lastYear.clear();
  } else {
    panel.firstYear = panel.lastYear = entry;
  }
  Refresh();
}

namespace {

// A cell read as a number when the whole of it is one.
bool NumberOf(const std::string& cell, double& value) {
  const std::string text = platform::Trim(cell);
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0';
}

// The grid's order of two keys: numbers as numbers, other text as text.
bool KeyBefore(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  if (NumberOf(a, x) && NumberOf(b, y)) return x < y;
  return platform::Trim(a) < platform::Trim(b);
}

}  // namespace

bool Browser::SortByColumn(int column, bool firstRowOnly) {
  const bool statistics = tab == BrowserTab::PlayerStats || tab == BrowserTab::TeamStats;
  if (!statistics || grids_.empty()) return totalsHidden_ = false;
  ResultGrid& g = grids_.front();
  if (g.Cols() <= 2 || column < 0 || column >= g.Cols()) return totalsHidden_;
  const bool descending = sortOrder_ == 1;
  sortOrder_ = descending ? 2 : 1;
  if (g.Rows() > 2 && !firstRowOnly) {
    const auto c = static_cast<std::size_t>(column);
    std::stable_sort(g.cells.begin() + 1, g.cells.end(), [&](const auto& a, const auto& b) {
      return descending ? KeyBefore(b[c], a[c]) : KeyBefore(a[c], b[c]);
    });
  }
  // A totals row that is also the last row is shown again as the last row.
  totalsHidden_ = g.Rows() > 2 && IsTotalsRow(g.cells[1]);
  return totalsHidden_;
}

// The careers as the search reads them: the file as it stands, or the
// careers just summed when their build could not be kept.
std::optional<std::string> Browser::Careers() const {
  if (unkeptCareers_) return unkeptCareers_;
  const auto paths = PathsOf(SlotName(slot_));
  if (!paths) return std::nullopt;
  return ReadFileBytes(paths->careers);
}

bool Browser::RebuildCareers() {
  const auto paths = PathsOf(SlotName(slot_));
  if (!paths || CareersCurrent(slot_)) return false;
  CareerBuild built;
  if (BuildCareerEnc(slot_, *paths, &careerNotice_, &built, careerProgress)) return true;
  // Not kept: the careers are summed for this search all the same.
  if (const auto players = ReadFileBytes(paths->players)) unkeptCareers_ = CareerFileBytes(BuildCareers(*players).lines);
  return true;
}

bool Browser::BuildStaleCareers() {
  careerNotice_.clear();
  unkeptCareers_.reset();
  return careers && RebuildCareers();
}

void Browser::ClearBooks() {
  // The career leaders keep their lists.
  if (tab != BrowserTab::PlayerRecords && tab != BrowserTab::TeamRecords) return;
  for (ResultGrid& g : grids_)
    if (g.Rows() > 1) g.cells.resize(1);
}

void Browser::ForgetPlayerRows() {
  if (tab != BrowserTab::PlayerStats) return;
  // The grid keeps its columns under a blank heading row.
  if (!grids_.empty()) {
    grids_.resize(1);
    ResultGrid& g = grids_.front();
    g.cells.assign(1, std::vector<std::string>(g.widths.size()));
  }
  totalsHidden_ = false;
  // The found list and its totals flag stay as the last search left them;
  // only its rows go.
  if (last_) last_->grid = ResultGrid{};
}

void Browser::Refresh(bool rebuildStaleCareers) {
  if (rebuildStaleCareers) {
    BuildStaleCareers();
  } else {
    careerNotice_.clear();
    unkeptCareers_.reset();
  }
  Search();
}

void Browser::Search() {
  grids_.clear();
  totalsHidden_ = false;
  // A record book lists no found records: the last statistics search's stay.
  const bool listsBook = tab == BrowserTab::PlayerRecords || tab == BrowserTab::TeamRecords || tab == BrowserTab::CareerLeaders;
  if (!listsBook) last_.reset();
  // Only the player season search colours the label; the others keep it.
  labelRed_ = seasonLabelRed_;
  std::string problem;
  const auto paths = PathsOf(SlotName(slot_), &problem);
  if (!paths) {
    label_ = " " + problem + " ";
    labelRed_ = true;
    return;
  }
  auto set = [&](SearchResult r) {
    label_ = r.label;
    if (r.source == SearchSource::PlayerSeasons && !r.readFailed) seasonLabelRed_ = r.labelRed;
    labelRed_ = r.readFailed ? r.labelRed : seasonLabelRed_;
    grids_ = {r.grid};
    last_ = std::move(r);
  };
  switch (tab) {
    case BrowserTab::PlayerStats: {
      if (careers) {
        // Opened as a random-access file is: a missing one is made empty.
        if (!unkeptCareers_) platform::TouchFile(paths->careers);
        const auto bytes = Careers();
        set(CareerDisplay(bytes ? *bytes : std::string(), panel, bytes.has_value()));
      } else {
        // Opened as a random-access file is: a missing one is made empty.
        platform::TouchFile(paths->players);
        const auto bytes = ReadFileBytes(paths->players);
        set(SeasonDisplayPlayer(bytes ? *bytes : std::string(), panel, bytes.has_value()));
      }
      break;
    }
    case BrowserTab::TeamStats: {
      platform::TouchFile(paths->teams);
      const auto bytes = ReadFileBytes(paths->teams);
      set(SeasonDisplayTeam(bytes ? *bytes : std::string(), panel, bytes.has_value()));
      break;
    }
    case BrowserTab::PlayerRecords:
    case BrowserTab::TeamRecords:
    case BrowserTab::CareerLeaders: {
      std::optional<std::string> a, b;
      RecordBook result;
      if (tab == BrowserTab::CareerLeaders) {
        // A missing career file is made empty, as a random-access open makes it.
        if (!unkeptCareers_) platform::TouchFile(paths->careers);
        a = Careers();
        if (a) result = CareerLeaders(*a, panel, book);
      } else {
        // The team book opens its file as the random-access open does: made empty when missing.
        if (tab == BrowserTab::TeamRecords) platform::TouchFile(paths->teams);
        a = ReadFileBytes(paths->teams);
        b = tab == BrowserTab::PlayerRecords ? ReadFileBytes(paths->players) : std::optional<std::string>(std::string());
        if (a && b) result = tab == BrowserTab::TeamRecords ? TeamRecords(*a, panel, book) : PlayerRecords(*b, *a, panel, book);
      }
      if (!a || (tab != BrowserTab::CareerLeaders && !b)) {
        label_ = " The encyclopedia's files could not be read: nothing is listed. ";
        labelRed_ = true;
        return;
      }
      // The book's progress line is emptied and hidden at its end.
      grids_ = result.books;
      label_.clear();
      break;
    }
  }
}

}  // namespace halvar::encyclopedia
