/*
 * Turns one player's card into text lines, the header first and then one tab, and collects his
 * game logs from the league schedule. CardText leads: it gets the header from BuildHeader, then
 * passes the tab to a page builder, whose grids go through GridText and RowsText to become aligned
 * columns. The usage tab also prints the pace tables already built with the header. CardGameLogs
 * reloads the shared scores and may change them in memory before it builds the logs, so it is more
 * than a read.
 */
#include "rosters/card/card_pages.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "rosters/card/history.h"
#include "rosters/card/usage_page.h"

namespace halvar::rosters::card {

namespace {

// In the order of CardTab, whose value is the index here: a tab added or moved there needs its
// caption at the same place.
constexpr const char* kCaptions[] = {"Batting", "Pitching", "Fielding", "vs Team", "Game Logs", "Manager", "Usage", "History"};
constexpr std::size_t kNarrowestColumn = 4;

// Two passes, since a cell can only be padded once the widest cell of its column is known. Rows
// may differ in length; a column exists as soon as one row reaches it.
std::vector<std::string> RowsText(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (widths.size() <= c) widths.resize(c + 1, kNarrowestColumn);
      widths[c] = std::max(widths[c], platform::Trim(row[c]).size());
    }
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string cell = platform::Trim(row[c]);
      // Names left, figures and the titles over them right.
      const bool figure = cell.find_first_of("0123456789") != std::string::npos &&
                          cell.find_first_not_of("0123456789.-%/ ") == std::string::npos;
      // The top row holds the titles: the first stands left, the others right. Below it the cell's
      // content decides: "12.5" goes right, while "3B", with its letter, and "-", without a digit,
      // go left.
      const bool left = r == 0 ? c == 0 : !figure;
      // The widths were measured on the same trimmed text, so this difference can't fall below
      // zero and wrap round.
      const std::string pad(widths[c] - cell.size(), ' ');
      line += (left ? cell + pad : pad + cell) + " ";
    }
    lines.push_back(platform::RTrim(line));
  }
  return lines;
}

void Add(std::vector<std::string>& out, const std::vector<std::string>& more) { out.insert(out.end(), more.begin(), more.end()); }

void AddPage(std::vector<std::string>& out, const CardPage& page) {
  for (const auto& g : page.grids) Add(out, GridText(g.name, g.grid));
  for (const auto& line : page.lines) out.push_back(line);
}

std::vector<std::string> HeaderText(const CardHeader& h) {
  std::vector<std::string> out{h.name};
  // The name is printed even when blank; a blank line among these is left out.
  for (const std::string* line : {&h.nickname, &h.bats, &h.throws, &h.realHome, &h.currentHome, &h.originalTeam, &h.draft,
                                  &h.acquiredFrom, &h.availability, &h.notes, &h.highlight, &h.money, &h.injury, &h.catcher,
                                  &h.position, &h.heightWeight, &h.rating, &h.contract})
    if (!platform::Trim(*line).empty()) out.push_back(platform::Trim(*line));
  return out;
}

std::vector<std::string> UsageText(const CardSource& s) {
  const UsageView v = BuildUsageView(s);
  std::vector<std::string> out{v.personalManager};
  auto line = [&](const std::string& label, const std::string& value) {
    if (!value.empty()) out.push_back(label + ": " + value);
  };
  line("Target At Bats", v.atBatsTarget);
  line("Target Innings", v.inningsTarget);
  line("Target Games", v.gamesTarget);
  line("Target Starts", v.startsTarget);
  out.push_back(std::string("Active Roster: ") + (v.active ? "Yes" : "No"));
  if (v.alwaysActive) out.push_back("Always Active If Available");
  if (v.emergencyOnly) out.push_back("Only Activate In Emergencies");
  line("Roster moves", v.demotions);
  // Either month alone is enough to show the range, so an end left unset prints as 0/0.
  if (v.fromMonth != 0 || v.toMonth != 0)
    out.push_back("Available: " + std::to_string(v.fromMonth) + "/" + std::to_string(v.fromDay) + " to " +
                  std::to_string(v.toMonth) + "/" + std::to_string(v.toDay));
  for (std::size_t i = 0; i < v.inactive.size(); ++i) {
    const auto& p = v.inactive[i];
    // A period without a stop month is skipped but keeps its number: with just the second one set,
    // the text says "Inactive 2".
    if (p.stopMonth != 0)
      out.push_back("Inactive " + std::to_string(i + 1) + ": " + std::to_string(p.startMonth) + "/" +
                    std::to_string(p.startDay) + " to " + std::to_string(p.stopMonth) + "/" + std::to_string(p.stopDay));
  }
  line("Permanent EPC", v.permanentEpc.value_or(""));
  for (std::size_t k = 0; k < UsageSwitches().size(); ++k)
    if (v.switches[k]) out.push_back(UsageSwitches()[k].caption);
  for (const auto& info : UsageLists()) {
    // Item 0 of a list is its unset choice here and prints nothing.
    const int index = v.lists[static_cast<std::size_t>(info.list)];
    if (index > 0) out.push_back(info.label + ": " + info.items[static_cast<std::size_t>(index)]);
  }
  return out;
}

}  // namespace

const char* TabCaption(CardTab tab) { return kCaptions[static_cast<int>(tab)]; }

// The two short names are tested first; everything else has to equal a whole caption, so " usage "
// finds Usage and "use" finds nothing.
std::optional<CardTab> TabFromName(std::string_view name) {
  const std::string n = platform::UCase(platform::Trim(name));
  if (n == "VS") return CardTab::VsTeam;
  if (n == "LOGS") return CardTab::GameLogs;
  for (int t = 0; t < kCardTabCount; ++t)
    if (n == platform::UCase(kCaptions[t])) return static_cast<CardTab>(t);
  return std::nullopt;
}

CardTab OpeningTab(const records::PlayerRecord& p) { return MainPosition(p) == 1 ? CardTab::Pitching : CardTab::Batting; }

season::PlayerGameLogs CardGameLogs(const CardSource& s, const season::GameLogFilter& filter) {
  // A card of no league club (a free agent) has two empty logs.
  if (s.team < 1 || s.team > records::team::kLeagueTeams) return {};
  // The scores as the file holds them now; on a day the club played, a game
  // of the day other than 1 or 2 counts as the first, in memory too.
  league::LoadScores();
  auto& schedule = league::League().schedule;
  namespace gs = records::game_score;
  // Entry 0 of the table is passed over, so the last valid index is its size less one, and a
  // stored count above that is cut down to it.
  const int count = std::min<int>(schedule.ScoresCount, static_cast<int>(schedule.ScoresTable.size()) - 1);
  std::array<std::array<bool, 32>, 13> played{};
  // Gives null for a month or day outside the array, so a damaged date is passed over instead of
  // written out of bounds.
  auto dayOf = [&](const records::GameScoreRecord& g) -> bool* {
    const int month = g.Get(gs::Month), day = g.Get(gs::Day);
    return month >= 0 && month <= 12 && day >= 0 && day <= 31 ? &played[std::size_t(month)][std::size_t(day)] : nullptr;
  };
  // This pass has to finish before the next one: the club's game may stand later in the table than
  // another game of the same date.
  for (int i = 1; i <= count; ++i) {
    const auto& g = schedule.ScoresTable[std::size_t(i)];
    if (bool* mark = dayOf(g); mark && (g.Get(gs::VisitorTeam) == s.team || g.Get(gs::HomeTeam) == s.team)) *mark = true;
  }
  // Covers the games of all clubs on a marked date, not just the card's club. A game of the day of
  // 0 or 3 becomes 1; 1 and 2 stay.
  for (int i = 1; i <= count; ++i) {
    auto& g = schedule.ScoresTable[std::size_t(i)];
    const int gameOfDay = g.Get(gs::GameOfDay);
    // Only the days 1 to 31 of a marked date are scanned.
    if (const bool* mark = dayOf(g); mark && *mark && g.Get(gs::Day) >= 1 && (gameOfDay == 0 || gameOfDay > 2))
      g.Set(gs::GameOfDay, std::uint8_t{1});
  }
  // Newest or oldest game first as the game preferences say.
  season::GameLogFilter ordered = filter;
  // The preference replaces the order the caller's filter asked for; a value other than 1 counts
  // as 0.
  ordered.sortOrder = league::League().setup.GameSetup.Get(records::game_setup::GameLogSortOrder) == 1 ? 1 : 0;
  return season::BuildLeaguePlayerGameLogs(s.team, s.player, ordered, season::GameLogLayout::Card, s.slot);
}

// The titles become row 0, as RowsText expects, and hidden columns are taken out before it
// measures, so they leave no gap.
std::vector<std::string> GridText(const std::string& name, const DisplayGrid& grid) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> titles;
  for (const auto& c : grid.columns) titles.push_back(c.width == 0 && c.title.empty() ? "" : c.title);
  rows.push_back(titles);
  for (const auto& row : grid.rows) rows.push_back(row);
  // A column of width 0 is kept for sorting and clicks, not shown.
  for (auto& row : rows) {
    std::vector<std::string> shown;
    // Cells beyond the last declared column have no width to go by and are dropped.
    for (std::size_t c = 0; c < row.size() && c < grid.columns.size(); ++c)
      if (grid.columns[c].width != 0) shown.push_back(row[c]);
    row = shown;
  }
  std::vector<std::string> out{"[" + name + "]"};
  Add(out, RowsText(rows));
  return out;
}

std::vector<std::string> CardText(const CardSource& s, CardTab tab) {
  const CardHeader header = BuildHeader(s);
  std::vector<std::string> out = HeaderText(header);
  out.push_back("");
  out.push_back(std::string("== ") + TabCaption(tab) + " ==");
  switch (tab) {
    case CardTab::Batting: AddPage(out, BattingPage(s)); break;
    case CardTab::Pitching: AddPage(out, PitchingPage(s)); break;
    case CardTab::Fielding:
      AddPage(out, FieldingPage(s));
      AddPage(out, RatingsPage(s));
      break;
    case CardTab::VsTeam: AddPage(out, VersusTeamPage(s)); break;
    case CardTab::GameLogs: {
      const auto logs = CardGameLogs(s, season::GameLogSearchFilter());
      const bool pitcher = MainPosition(*s.record) == 1;
      // Written before the logs are tested, so a player without games still shows which log was
      // meant.
      out.push_back(pitcher ? "[PitchLogGrid]" : "[BatLogGrid]");
      // No game of his: the page's log stays empty.
      if (!logs.ok) break;
      Add(out, season::GameLogReport(pitcher ? logs.pitching : logs.batting));
      break;
    }
    case CardTab::Manager:
    case CardTab::Usage:
      Add(out, UsageText(s));
      out.push_back("");
      Add(out, GridText("BattingUsageGrid", header.pace.batting));
      if (!header.pace.battingWarning.empty()) out.push_back(header.pace.battingWarning);
      Add(out, GridText("PitchingUsageGrid", header.pace.pitching));
      if (!header.pace.pitchingWarning.empty()) out.push_back(header.pace.pitchingWarning);
      if (!header.usageConsecutive.empty()) out.push_back(header.usageConsecutive);
      break;
    case CardTab::History: {
      const HistoryPage page = BuildHistory(*s.record, HistoryOptionsFor(s));
      Add(out, HistoryReport(*s.record, page));
      break;
    }
  }
  return out;
}

}  // namespace halvar::rosters::card
