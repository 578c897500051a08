// The team history's seasons and columns.
#include "encyclopedia/team_history.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "encyclopedia/files.h"
#include "encyclopedia/team_line.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::encyclopedia {

namespace tm = records::team;

namespace {

// Each history page reads set 2. Wins, losses and place come out the same for either set, because
// TeamLineOf reads them without a set number.
constexpr int kReplaySet = 2;

std::string N(long long v) { return std::to_string(v); }
std::string F(double v, std::string_view mask) { return platform::Format(v, mask); }
// A zero or negative denominator gives 0, so a season without at-bats shows .000 instead of
// dividing by zero.
double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }
// The form in which names and titles are compared: " Bos " and "BOS" both become "BOS", so padding
// and letter case in a record do not matter.
std::string Key(std::string_view text) { return platform::UCase(platform::Trim(text)); }

// The default report layouts' abbreviations: batting columns 1 to 17, pitching 1 to 18.
constexpr std::array<const char*, 17> kBattingNames = {"G",  "PA", "AB", "H", "2B", "3B", "HR", "TB", "R",
                                                       "RBI", "BB", "K",  "IB", "SH", "SF", "SB", "CS"};
constexpr std::array<const char*, 18> kPitchingNames = {"G",  "GS", "CG", "IP", "H", "R", "ER", "HR", "SH",
                                                        "SF", "HP", "BB", "K",  "IB", "W", "L", "Pct", "Sv"};

// The title of column `column` (from 1) of report layout `layout`, as the
// program setup's layouts name it; `fallback` when the setup names none.
std::string LayoutTitle(int layout, int column, const char* fallback) {
  const auto& L = league::League();
  const int stat = L.setup.GameSetup.Get(
      records::game_setup::ReportLayoutColumn(static_cast<std::size_t>(layout), static_cast<std::size_t>(column)));
  // Number 0 counts as no statistic. A number past the end of StatNames, or one whose name is
  // blank, also ends in the fallback, so the table is indexed only within its size.
  if (stat >= 1 && static_cast<std::size_t>(stat) < L.names.StatNames.size()) {
    std::string name = platform::Trim(L.names.StatNames[static_cast<std::size_t>(stat)]);
    if (!name.empty()) return name;
  }
  return fallback;
}

constexpr int kExpandedBattingLayout = 1;
constexpr int kExpandedPitchingLayout = 3;

// Sets the titles and widths of one page. Columns 0 to 3 are shared by the pages and the
// statistics start at column 4. FillRow writes to the same fixed positions, so a column moved here
// has to move there too.
void Columns(TeamHistory& h, HistoryPage page) {
  auto set = [&](std::size_t cols, int width) {
    h.titles.assign(cols, "");
    h.widths.assign(cols, width);
  };
  switch (page) {
    case HistoryPage::General:
      set(16, 600);
      for (std::size_t c = 4; const char* t : {"       W", "       L", "   Pct", "Place", "  Avg", "   OB", " Slug", " OPS",
                                               "   HR", "   SB", "Runs", " ERA"})
        h.titles[c++] = t;
      break;
    case HistoryPage::Fielding:
      set(18, 580);
      for (std::size_t c = 4; const char* t : {"     G", "    PO", "       A", "   OfA", "       E", "    TC", "     DP",
                                               "     TP", "Great", "    PB", "    SB", "    CS", "  SB%", "     %"})
        h.titles[c++] = t;
      break;
    case HistoryPage::Batting:
      set(24, 560);
      // The 17 names go to columns 4 to 20, but two are replaced below: "IB" in column 16 by "
      // Hbp", and "CS" in column 20 by the first rate. What remains lines up with the 16 counts
      // and four rates FillRow writes.
      for (std::size_t k = 0; k < kBattingNames.size(); ++k) {
        const std::string s = LayoutTitle(kExpandedBattingLayout, static_cast<int>(k) + 1, kBattingNames[k]);
        // Names shorter than three characters are padded to three behind two blanks: "H" gets four
        // blanks in front, "RBI" two.
        h.titles[k + 4] = std::string(2 + (s.size() < 3 ? 3 - s.size() : 0), ' ') + s;
      }
      h.titles[16] = " Hbp";
      // The three rates take their names from the statistic names, as the layout titles do.
      for (std::size_t k = 0; k < 3; ++k) {
        const auto& names = league::League().names.StatNames;
        // A names table too short for entries 15 to 17 leaves just a blank as the title.
        h.titles[20 + k] = " " + (15 + k < names.size() ? names[15 + k] : std::string());
      }
      h.titles[23] = " OPS";
      h.widths[20] = h.widths[21] = h.widths[22] = 525;
      h.widths[23] = 550;
      break;
    case HistoryPage::Pitching:
      set(25, 450);
      for (std::size_t k = 0; k < kPitchingNames.size(); ++k) {
        const std::string s = LayoutTitle(kExpandedPitchingLayout, static_cast<int>(k) + 1, kPitchingNames[k]);
        // Pads to four characters behind one blank, so "G" gets four blanks in front and "Pct"
        // two. The width tests below look at the unpadded name.
        std::string title = " " + std::string(s.size() < 4 ? 4 - s.size() : 0, ' ') + s;
        if (s == "IP") title = "   " + title;
        if (s == "ERA") title = " " + title;
        const std::size_t c = k + 4;
        h.titles[c] = title;
        // Width 0 hides the column without shifting the ones after it, so FillRow still writes its
        // value at index 5.
        if (s == "GS") h.widths[c] = 0;
        if (Key(s) == "IP") h.widths[c] = 650;
        if (Key(s) == "ERA" || Key(s) == "PCT") h.widths[c] = 575;
      }
      h.titles[22] = " WHIP", h.widths[22] = 625;
      h.titles[23] = "  Avg", h.widths[23] = 575;
      h.titles[24] = "  ERA", h.widths[24] = 575;
      break;
  }
  // This has to follow the switch, where set() gives all columns one width. Column 3 is hidden on
  // each page, and its title stays empty.
  h.widths[0] = 560, h.widths[1] = 1500, h.widths[2] = 530, h.widths[3] = 0;
  for (std::size_t c = 3; c < h.titles.size(); ++c) {
    // Hiding goes by the title shown, not by position, so a statistic renamed in the layouts is
    // hidden or shown according to its new name.
    const std::string t = Key(h.titles[c]);
    if (t == "SF" || t == "SH" || t == "IB" || t == "HBP") h.widths[c] = 0;
  }
}

std::string InningsText(long long outs) {
  // Whole innings, then the left-over outs as a decimal digit: 400 outs are 133 innings and 1 out,
  // shown as 133.1, while 399 outs show as plain 133.
  const long long w = outs / 3, t = outs - 3 * w;
  return t == 0 ? N(w) : F(static_cast<double>(w) + static_cast<double>(t) / 10.0, "#####.#");
}

// Fills the columns from 4 on for one page; the caller has already set year, city and abbreviation
// in 0 to 2. The row must be as long as the page's titles, since cells are written by index.
void FillRow(std::vector<std::string>& row, const TeamLine& s, HistoryPage page) {
  // Hits already count one base each, so a double adds one more, a triple two and a home run
  // three: 10 hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
  const long long games = s.wins + s.losses, tb = s.h + s.d + 2 * s.t + 3 * s.hr;
  const long long pa = s.ab + s.bb + s.hbp + s.sh + s.sf;
  const double avg = Ratio(double(s.h), double(s.ab));
  const double ob = Ratio(double(s.h + s.bb + s.hbp), double(s.ab + s.bb + s.hbp + s.sf));
  const double slg = Ratio(double(tb), double(s.ab));
  const double innings = double(s.outs) / 3.0;
  // Earned runs per nine innings: 40 earned runs in 270 outs, or 90 innings, give 4.00. Without
  // outs it is 0, which avoids a division by zero.
  const double era = s.outs > 0 ? 9.0 * double(s.er) / innings : 0.0;
  switch (page) {
    case HistoryPage::General:
      row[4] = N(s.wins), row[5] = N(s.losses);
      row[6] = F(Ratio(double(s.wins), double(games)), "#.000");
      row[7] = s.place >= 1 && s.place <= 999 ? league::OrdinalText(static_cast<int>(s.place)) : "";
      row[8] = F(avg, "#.000"), row[9] = F(ob, "#.000"), row[10] = F(slg, "###.000"), row[11] = F(ob + slg, "#.000");
      row[12] = N(s.hr), row[13] = N(s.sb);
      row[14] = F(Ratio(double(s.runs), double(games)), "#0.00");
      row[15] = F(era, "####0.00") + " ";
      break;
    case HistoryPage::Batting: {
      row[3] = "";
      // The order must match the titles set in Columns, because value i lands in column 4 + i; hit
      // by pitch is therefore thirteenth, at column 16.
      const std::array<long long, 16> c = {games, pa,    s.ab, s.h,  s.d,  s.t,  s.hr, tb,
                                           s.runs, s.rbi, s.bb, s.k, s.hbp, s.sh, s.sf, s.sb};
      for (std::size_t i = 0; i < c.size(); ++i) row[4 + i] = N(c[i]);
      row[20] = F(avg, "#.000"), row[21] = F(ob, "#.000"), row[22] = F(slg, "###.000"), row[23] = F(ob + slg, "#.000");
      break;
    }
    case HistoryPage::Pitching: {
      row[4] = N(games), row[5] = N(s.gs), row[6] = N(s.cg), row[7] = InningsText(std::max(0LL, s.outs));
      const std::array<long long, 12> c = {s.oh, s.ra, s.er, s.ohr, s.osh, s.osf, s.ohbp, s.obb, s.ok, s.oibb, s.pw, s.pl};
      for (std::size_t i = 0; i < c.size(); ++i) row[8 + i] = N(c[i]);
      row[20] = F(Ratio(double(s.pw), double(s.pw + s.pl)), "#.000");
      row[21] = N(s.sv);
      row[22] = F(s.outs >= 1 ? double(s.obb + s.oh) / innings : 0.0, "#####.000");
      row[23] = F(s.oab >= 1 ? double(s.oh) / double(s.oab) : 0.0, "#.000");
      row[24] = F(era, "####0.00") + " ";
      break;
    }
    case HistoryPage::Fielding: {
      const long long tc = s.po + s.a + s.e;
      const std::array<long long, 12> c = {games, s.po, s.a, s.ofa, s.e, tc, s.dp, s.tp, s.gp, s.pb, s.osb, s.ocs};
      for (std::size_t i = 0; i < c.size(); ++i) row[4 + i] = N(c[i]);
      row[16] = F(Ratio(100.0 * double(s.osb), double(s.osb + s.ocs)), "###.0");
      // Chances handled without an error: 4200 putouts, 1700 assists and 100 errors make 6000
      // chances, and 5900 / 6000 shows as .983.
      row[17] = F(Ratio(double(tc - s.e), double(tc)), "#.000");
      break;
    }
  }
}

bool Matches(const records::TeamRecord& rec, const HistoryClub& club) {
  const std::string abbreviation = Key(rec.Get(tm::Abbreviation));
  // The club's own abbreviation counts only together with its city. Its other abbreviations,
  // below, match on their own, which finds seasons stored under a different city; blank ones are
  // skipped so they cannot match a record with a blank abbreviation.
  if (Key(rec.Get(tm::City)) == Key(club.city) && abbreviation == Key(club.abbreviation)) return true;
  for (const std::string& other : club.otherAbbreviations)
    if (!Key(other).empty() && abbreviation == Key(other)) return true;
  return false;
}

}  // namespace

HistoryPage HistoryPageOf(std::string_view caption) {
  // The caption's index is cast straight to the enum, so kHistoryPageCaptions must keep the order
  // of HistoryPage. Index 0 is left out because General is the answer anyway.
  for (std::size_t k = 1; k < kHistoryPageCaptions.size(); ++k)
    if (caption == kHistoryPageCaptions[k]) return static_cast<HistoryPage>(k);
  return HistoryPage::General;
}

// One pass over the records collects the matching seasons and adds up their wins and losses; the
// seasons are then sorted and split into rows and record numbers. Empty bytes give a page with
// titles, widths and a note but no rows.
TeamHistory BuildTeamHistory(std::string_view bytes, const HistoryClub& club, HistoryPage page, bool previousOnly,
                             double fontPoints) {
  TeamHistory h;
  Columns(h, page);
  struct Season {
    int year;
    std::int64_t record;
    std::vector<std::string> row;
  };
  std::vector<Season> seasons;
  bool anyTeamLine = false;
  const std::int64_t count = RecordCount(bytes.size(), kTeamRecordLength);
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto rec = RecordAt<records::TeamRecord>(bytes, n);
    const long long games = static_cast<long long>(rec.Get(tm::Wins)) + rec.Get(tm::Losses);
    // Noted before the year and club filters, so that the note can tell a file without team
    // seasons from one that merely lacks this club.
    if (games > 0) anyTeamLine = true;
    const int year = rec.Get(tm::Year);
    if (previousOnly && club.year < year) continue;
    if (games <= 0 || !Matches(rec, club)) continue;
    const TeamLine s = TeamLineOf(rec, kReplaySet);
    h.wins += s.wins;
    h.losses += s.losses;
    // The record number is taken from the file position before sorting. From 9999 on it is stored
    // as 0, which StoredTeamSeason refuses.
    Season season{year, n < kHistoryRecordLimit ? n : 0, std::vector<std::string>(h.titles.size())};
    season.row[0] = N(year);
    season.row[1] = platform::Trim(rec.Get(tm::City));
    season.row[2] = rec.Get(tm::Abbreviation);
    FillRow(season.row, s, page);
    seasons.push_back(std::move(season));
  }
  // By year; a year's seasons stay in file order.
  std::stable_sort(seasons.begin(), seasons.end(), [](const Season& a, const Season& b) { return a.year < b.year; });
  // Rows and record numbers are pushed together, so the same index in both means the same season.
  for (Season& s : seasons) {
    h.rows.push_back(std::move(s.row));
    h.recordNumbers.push_back(s.record);
  }
  if (h.wins + h.losses > 0)
    h.allTimeRecord = "  All-Time Record: " + N(h.wins) + "-" + N(h.losses) + "   " +
                      F(double(h.wins) / double(h.wins + h.losses), "#.000") + " ";
  if (h.rows.empty())
    h.note = !anyTeamLine ? "This encyclopedia holds no team seasons."
                          : "This encyclopedia holds no season of " + platform::Trim(club.city) + ".";
  // At 18 points the factor is 2 and a width of 560 becomes 1120. Fonts below 9 points keep the
  // base widths, and hidden columns stay at 0.
  const double factor = std::max(1.0, fontPoints / 9.0);
  for (int& w : h.widths) w = static_cast<int>(std::nearbyint(w * factor));
  return h;
}

TeamHistory TeamHistoryOfClub(int team, HistoryPage page, bool previousOnly, double fontPoints) {
  auto note = [&](std::string text) {
    // Building from no bytes still lays out the page's titles and widths, so the grid keeps its
    // shape; the note made there is then replaced by this one.
    TeamHistory h = BuildTeamHistory({}, {}, page, previousOnly, fontPoints);
    h.note = std::move(text);
    return h;
  };
  if (team < 1 || team > tm::kLeagueTeams) return note("No team is chosen.");
  std::string problem;
  const auto paths = CurrentPaths(&problem);
  if (!paths) return note("No encyclopedia can be read: " + problem);
  // A missing team file is made empty, as a random-access open makes it; the
  // name was checked above to be a plain file name of the data folder.
  platform::TouchFile(paths->teams);
  const auto bytes = ReadFileBytes(paths->teams);
  if (!bytes) return note("The encyclopedia's team seasons could not be read.");
  const auto& t = league::League().teams.TeamTable[static_cast<std::size_t>(team)];
  const auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
  HistoryClub club{platform::Trim(t.Get(tm::City)), t.Get(tm::Abbreviation), t.Get(tm::Year), {}};
  // The record's abbreviations are numbered from 1, the array from 0.
  for (std::size_t k = 1; k <= 3; ++k) club.otherAbbreviations[k - 1] = m.Get(records::manager::AkaAbbreviations, k);
  TeamHistory h = BuildTeamHistory(*bytes, club, page, previousOnly, fontPoints);
  if (!h.note.empty()) h.note = "\"" + SlotName(CurrentEncyclopedia()) + "\": " + h.note;
  return h;
}

std::optional<records::TeamRecord> StoredTeamSeason(std::int64_t recordNumber) {
  // Turns away the 0 that BuildTeamHistory stores for rows without a usable record number, before
  // any file is read.
  if (recordNumber < 1 || recordNumber >= kHistoryRecordLimit) return std::nullopt;
  const auto paths = CurrentPaths();
  if (!paths) return std::nullopt;
  const auto bytes = ReadFileBytes(paths->teams);
  // The file is read afresh here and may hold fewer records than when the row was built, so the
  // number is checked against its present size.
  if (!bytes || recordNumber > RecordCount(bytes->size(), kTeamRecordLength)) return std::nullopt;
  return RecordAt<records::TeamRecord>(*bytes, recordNumber);
}

}  // namespace halvar::encyclopedia
