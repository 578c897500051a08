/*
 * Prints the opening page as text for a command line. NewsCommand settles its arguments first,
 * then prints what NewsText returns, turned from Windows-1252 into UTF-8 in that one step.
 * NewsText starts with the header and the standings and ends with at most one of three lower
 * parts: a snapshot page, the placed labels of the panel, or the rows of the games grid. The small
 * helpers before it each shape one kind of line and keep no state.
 */
#include "opening/news_command.h"

#include <cstdio>

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "opening/games_grid.h"
#include "opening/standings.h"
#include "opening/news_panel.h"
#include "opening/news_tables.h"
#include "opening/page_layout.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::opening {

namespace {

namespace team = records::team;

// The panel of a window of the page's design size, in twips.
constexpr int kPanelWidth = 7620;
constexpr int kPanelHeight = 8957;

// Twips of a snapshot label per character of its text form.
constexpr int kTwipsPerTextColumn = 60;

// Characters a cell takes in the text, by the page's share of width.
constexpr std::array<int, 6> kStandingsWidths = {29, 5, 5, 7, 7, 5};

// Pads but never cuts: a text of `width` characters or more comes back whole and pushes the later
// columns along. The early return also keeps the unsigned subtraction below from wrapping to a
// huge count. Bytes are counted as characters, which holds because the text stays Windows-1252
// until NewsCommand prints it.
std::string Cell(const std::string& text, int width, bool right) {
  std::string t = text;
  if (static_cast<int>(t.size()) >= width) return t;
  return right ? std::string(width - t.size(), ' ') + t : t + std::string(width - t.size(), ' ');
}

// The widths are looked up by position without a check, so a row may have six cells at the most.
// The first column is set left, the rest right; a trailing star marks a row shown in its own
// colours.
std::string StandingsLine(const std::vector<std::string>& cells, bool ownColours) {
  std::string line;
  for (std::size_t c = 0; c < cells.size(); ++c) line += Cell(cells[c], kStandingsWidths[c], c > 0);
  if (ownColours) line += "  *";
  return platform::RTrim(line);
}

// The cells are joined by single blanks with no padding added, so any alignment of the columns
// must already be in the cell texts.
std::string GridLine(const GamesGridRow& row) {
  if (row.separator) return std::string(60, '-');
  std::string line;
  for (const auto& cell : row.cells) line += cell + " ";
  return platform::RTrim(line);
}

std::string SnapshotText(const SnapshotPage& page) {
  // Labels one after another on one top make a line; a bold label alone on
  // its line is a heading, a bold one among others a figure in bold (a club
  // page's leaders), kept in its place in the line.
  std::string out;
  const auto& labels = page.labels;
  // No sorting is done: labels of one line must stand next to each other in the page's list. `end`
  // starts one past `first`, so every round moves on by at least one label.
  for (std::size_t first = 0; first < labels.size();) {
    std::size_t end = first + 1;
    while (end < labels.size() && labels[end].place.top == labels[first].place.top) ++end;
    if (end == first + 1 && labels[first].bold) {
      out += "\n" + platform::Trim(labels[first].text) + "\n";
    } else {
      std::string line;
      for (std::size_t i = first; i < end; ++i) {
        const PageLabel& l = labels[i];
        // A label 900 twips wide gets 900 / 60 = 15 columns. The division drops the remainder, and
        // a label under 60 twips gets 0, which leaves its text unpadded.
        line += Cell(l.text, l.place.width / kTwipsPerTextColumn, l.align == LabelAlign::Right);
      }
      if (!platform::RTrim(line).empty()) out += platform::RTrim(line) + "\n";
    }
    first = end;
  }
  return out;
}

}  // namespace

std::string NewsText(int standingsPage, int view, bool labels, const std::string& page) {
  auto& lg = league::League();
  std::string out;
  std::string name = platform::Trim(lg.records.LeagueDisplayName);
  if (name.empty()) name = platform::Trim(lg.folders.LeagueFolder);
  const int year = lg.rules.LeagueRules.Get(records::league_rules::SeasonYear);
  out += name + (year > 0 ? "   " + std::to_string(year) : std::string()) + "\n";

  const NewsModel model = BuildNewsModel(view, standingsPage);
  const Standings& s = model.standings;
  if (s.realRecords && s.activeClubs > 0) out += " Real Life Standings \n";
  for (const StandingsBlock& b : s.blocks) {
    out += "\n" + StandingsLine(b.headings, false) + "\n";
    for (const StandingsRow& r : b.rows) out += StandingsLine(r.cells, r.inOwnColours) + "\n";
  }
  const GamesGrid& grid = model.grid;
  if (!page.empty()) {
    const SnapshotPage snapshot = BuildSnapshotPage(BuildNewsTables(), page, kPanelWidth, kPanelHeight);
    return out + "\n" + (labels ? DumpSnapshot(snapshot) : SnapshotText(snapshot));
  }
  if (labels) {
    const auto clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
    return out + "\n" + DumpPanel(LayoutNewsPanel(s, grid, clubs, kPanelWidth, kPanelHeight));
  }
  if (s.activeClubs == 0 || grid.header.empty()) return out;
  out += "\n" + platform::Trim(grid.header) + "\n";
  for (const GamesGridRow& row : grid.rows) out += GridLine(row) + "\n";
  return out;
}

int NewsCommand(const std::vector<std::string>& args) {
  int standingsPage = 1;
  bool labels = false;
  std::string page;
  int view = league::League().setup.GameSetup.Get(records::game_setup::NewsPanelChoice);
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option standing last without its value fails this test and falls through to the message
    // for arguments not understood.
    const bool hasValue = i + 1 < args.size();
    if (a == "--view" && hasValue) {
      const std::string v = args[++i];
      if (v == "recent") view = 0;
      else if (v == "headlines") view = 1;
      else if (v == "upcoming") view = 2;
      else {
        std::fprintf(stderr, "halvar-sim: news --view: '%s' is none of recent, headlines, upcoming\n", v.c_str());
        return 2;
      }
    } else if (a == "--page" && hasValue) {
      // The name is replaced by the chooser's own spelling before it is tested, since the page
      // makers are looked up by exact name. An empty result means an unknown name and passes over
      // the first message to the second.
      page = SnapshotPageName(args[++i]);
      if (!page.empty() && !SnapshotPageBuilt(page)) {
        std::string drawn;
        for (const char* n : kSnapshotPages)
          if (SnapshotPageBuilt(n)) drawn += std::string(drawn.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "halvar-sim: news --page: the '%s' page is not drawn yet; these are: %s\n", page.c_str(),
                     drawn.c_str());
        return 2;
      }
      if (page.empty()) {
        // The clubs' pages are the league's own, named with the fixed ones.
        std::fprintf(stderr, "halvar-sim: news --page: '%s' is none of %s\n", args[i].c_str(),
                     platform::Cp1252ToUtf8(SnapshotPageList()).c_str());
        return 2;
      }
    } else if (a == "--labels") {
      labels = true;
    } else if (a == "--standings" && hasValue) {
      const std::string v = args[++i];
      if (v != "1" && v != "2") {
        std::fprintf(stderr, "halvar-sim: news --standings: '%s' is not a standings page (1 or 2)\n", v.c_str());
        return 2;
      }
      standingsPage = v == "1" ? 1 : 2;
    } else {
      std::fprintf(stderr, "halvar-sim: news: '%s' is not understood (--view recent|headlines|upcoming, --standings 1|2, --page NAME, --labels)\n",
                   a.c_str());
      return 2;
    }
  }
  league::LoadAddressBook();
  std::fputs(platform::Cp1252ToUtf8(NewsText(standingsPage, view, labels, page)).c_str(), stdout);
  return 0;
}

}  // namespace halvar::opening
