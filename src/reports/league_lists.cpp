/*
 * Builds the league-wide lists as vectors of text lines and shows them through the report viewer.
 * The builders read shared league state: the club table, the player table and the extra records
 * beside it. A builder that reads players expects the table to be filled already, which
 * ShowOfPlayerTable sees to by loading the file first, then calling the builder, then handing its
 * lines to WriteAndShow. The manager and injury lists skip that load, as they need just the club
 * table or a text file. Tables and ranked orders count from 1, with entry 0 a filler.
 */
#include "reports/league_lists.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "league/ratings/salary_value.h"
#include "league/ratings/season_usage.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "reports/all_star_vote.h"
#include "reports/dispatcher.h"
#include "reports/player_table_ratings.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"

namespace halvar::reports {

namespace {

using season::ReportText;
using season::RightAligned;
namespace player = records::player;
namespace team = records::team;

// Clubs are numbered 1 to 80; the all-star scope below splits them into 1 to 40 and 41 to 80.
constexpr int kTeams = 80;

// There is no range check here, so a caller holding a player's status must first bring it within 1
// to 80, as TeamCode does.
const records::TeamRecord& Team(int t) { return league::League().teams.TeamTable[static_cast<std::size_t>(t)]; }
bool Active(int t) { return Team(t).Get(team::Active) == 1; }

// The kind is set after the file is written and before the viewer opens. When the write fails the
// user gets a message, the viewer stays shut and the previous kind remains in place.
void WriteAndShow(const std::vector<std::string>& lines, const char* kind) {
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::League().folders.LeagueFolder,
                          "Report Not Written");
    return;
  }
  Viewer().ReportKind = kind;
  StatReportXXX();
}

// The main window's own busy pointer, from the start of a report until its
// window has closed.
class OwnerBusyPointer {
 public:
  OwnerBusyPointer() { platform::CurrentDialogs().SetOwnerBusy(true); }
  ~OwnerBusyPointer() { platform::CurrentDialogs().SetOwnerBusy(false); }
  // A copy would switch the busy pointer off when it was destroyed, while the first object was
  // still meant to hold it on.
  OwnerBusyPointer(const OwnerBusyPointer&) = delete;
  OwnerBusyPointer& operator=(const OwnerBusyPointer&) = delete;
};

// The lines `build` makes of the league player table, under the busy
// pointer, then shown; nothing when the table cannot be read.
void ShowOfPlayerTable(const std::function<std::vector<std::string>()>& build, const char* kind) {
  // Declared outside the inner block, so it is destroyed after WriteAndShow returns, and also on
  // the early return below.
  OwnerBusyPointer owner;
  std::vector<std::string> lines;
  {
    // Until the lines are made; the dispatcher takes the pointer over once the report is shown.
    platform::BusyWhile busy;
    // The load has already told the user why it failed, so nothing is added here. Passing false
    // keeps the clubs as the file has them and skips the fresh ratings.
    if (!LoadLeaguePlayerTable(false)) return;
    lines = build();
  }
  WriteAndShow(lines, kind);
}

std::string Name(const records::PlayerRecord& p) {
  return platform::FieldText(p.Get(player::FirstName)) + " " + platform::FieldText(p.Get(player::LastName));
}

// A status of 101 to 181 is read as a club number plus 100: 105 gives club 5's code. 181 becomes
// 81, above the last club, and gives three blanks like 0 or any other status outside the clubs, so
// the column keeps its width.
std::string TeamCode(int status) {
  if (status >= 101 && status <= 181) status -= 100;
  if (status < 1 || status > kTeams) return "   ";
  return RightAligned(platform::FieldText(Team(status).Get(team::Abbreviation)), 3);
}

}  // namespace

// Ties can come out in another order than they went in. With keys 5, 5, 9 in entries 1 to 3, the 9
// trades places with entry 1 and the result is 3, 2, 1, where a stable sort would give 3, 1, 2.
std::vector<int> ExchangeOrder(const std::vector<double>& keys) {
  // The pairwise exchange is quadratic; a stable sort gives its order only when
  // keys are unique, so run the exchange itself, on indexes.
  const int n = static_cast<int>(keys.size()) - 1;
  // An empty `keys` makes n -1; the max keeps the size at 1, so the result still has its unused
  // entry 0.
  std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)) + 1);
  for (int i = 0; i <= n; ++i) order[static_cast<std::size_t>(i)] = i;
  // The strict comparison leaves equal keys where they stand; making it "less or equal" would
  // change the order of ties in the lists that use it.
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (keys[static_cast<std::size_t>(order[static_cast<std::size_t>(a)])] <
          keys[static_cast<std::size_t>(order[static_cast<std::size_t>(b)])])
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
  return order;
}

// Record n of the file becomes entry n of the table, with nothing skipped. The clubs' rosters hold
// record numbers, so code such as TeamSalaryLines can index the table with them directly after
// this load.
bool LoadLeaguePlayerTable(bool asDatabase) {
  auto& lg = league::League();
  auto& rules = lg.rules;
  // One flag per record number from 1 to 35000, set when some club's roster holds that number. It
  // does not say which club.
  std::vector<char> onRoster(35001, 0);
  for (int t = 1; t <= kTeams; ++t)
    for (int p = 1; p <= 100; ++p) {
      const int number = Team(t).Get(team::RosterRecordNumbers, static_cast<std::size_t>(p));
      if (number >= 1 && number <= 35000) onRoster[static_cast<std::size_t>(number)] = 1;
    }
  const auto file = league::leaguefile::InFolder(lg.folders.LeagueFolder, player::kFileName);
  const auto contents = league::leaguefile::ReadIfPresent(file.host);
  // The table is emptied before the file is checked, so a failed read leaves no players behind
  // from an earlier load.
  rules.DatabasePlayers.assign(1, records::PlayerRecord{});
  rules.DatabasePlayerCount = 0;
  rules.AgentsLoaded = false;
  if (!contents) {
    platform::ShowMessage("The player file " + file.windowsPath + " could not be read.", "Players Not Read");
    return false;
  }
  const auto count = static_cast<std::int64_t>(player::RecordCount(contents->size()));
  rules.DatabasePlayers.resize(static_cast<std::size_t>(count) + 1);
  for (std::int64_t n = 1; n <= count; ++n) {
    auto& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
    league::leaguefile::GetRecord(*contents, player::kRecordLength, n, p.span());
    const int status = p.Get(player::TeamNumber);
    // The change is made to the entry in memory. A status outside 1 to 80 is left alone, and a
    // record past 35000 has no flag, so it counts as unlisted.
    if (asDatabase && status >= 1 && status <= kTeams && (n > 35000 || !onRoster[static_cast<std::size_t>(n)]))
      p.Set(player::TeamNumber, static_cast<std::uint8_t>(player::kReleasedTeam));
  }
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  // The extra records beside them, same entries.
  auto& extras = league::SeasonUsage().DatabasePlayers2;
  // Sized to match the player table even when the extra file is absent; the entries then stay
  // default records and the same index remains valid in both tables.
  extras.assign(static_cast<std::size_t>(count) + 1, records::PlayerExtraRecord{});
  const auto extraFile = league::leaguefile::InFolder(lg.folders.LeagueFolder, records::player_extra::kFileName);
  if (const auto extraContents = league::leaguefile::ReadIfPresent(extraFile.host))
    for (std::int64_t n = 1; n <= count; ++n)
      league::leaguefile::GetRecord(*extraContents, records::PlayerExtraRecord::kRecordLength, n,
                                    extras[static_cast<std::size_t>(n)].span());
  if (asDatabase) RateLeaguePlayerTable();
  return true;
}

// Once `keep` turns records away, an entry's place differs from its record number. If it takes
// records 2 and 5, the result is 0, 2, 5 and record 5 sits in entry 2, so roster numbers must not
// index this table directly. A failed read shows no message; the caller has to act on the missing
// value.
std::optional<std::vector<int>> RefillPlayerTable(const std::function<bool(const records::PlayerRecord&)>& keep,
                                                  std::int64_t readLimit) {
  auto& lg = league::League();
  auto& rules = lg.rules;
  rules.DatabasePlayers.assign(1, records::PlayerRecord{});
  rules.DatabasePlayerCount = 0;
  // The draft's pool is no longer what the table holds.
  rules.AgentsLoaded = false;
  const auto file = league::leaguefile::InFolder(lg.folders.LeagueFolder, player::kFileName);
  const auto contents = league::leaguefile::ReadIfPresent(file.host);
  if (!contents) return std::nullopt;
  std::vector<int> kept(1, 0);
  std::int64_t count = static_cast<std::int64_t>(player::RecordCount(contents->size()));
  // The limit counts records read, not records kept: with a limit of 100 and a `keep` that takes
  // 10 of those, the table ends with 10 players.
  if (readLimit > 0) count = std::min(count, readLimit);
  records::PlayerRecord p;
  for (std::int64_t n = 1; n <= count; ++n) {
    league::leaguefile::GetRecord(*contents, player::kRecordLength, n, p.span());
    if (keep && !keep(p)) continue;
    rules.DatabasePlayers.push_back(p);
    kept.push_back(static_cast<int>(n));
  }
  rules.DatabasePlayerCount = static_cast<std::int32_t>(rules.DatabasePlayers.size()) - 1;
  return kept;
}

// Ranks the same players twice, by current and by longest streak, and prints the two rankings side
// by side, so one row usually names two different players.
std::vector<std::string> HittingStreakLines() {
  namespace be = records::batting_extras;
  const auto& players = league::League().rules.DatabasePlayers;
  const int n = league::League().rules.DatabasePlayerCount;
  std::vector<double> current(static_cast<std::size_t>(n) + 1), longest(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    current[static_cast<std::size_t>(i)] = players[static_cast<std::size_t>(i)].BattingExtra(2).Get(be::CurrentHitStreak);
    longest[static_cast<std::size_t>(i)] = players[static_cast<std::size_t>(i)].BattingExtra(2).Get(be::LongestHitStreak);
  }
  const auto byCurrent = ExchangeOrder(current), byLongest = ExchangeOrder(longest);
  ReportText t;
  t.Add(std::string(32, ' ') + " Hitting Streaks").End().End();
  t.Add("    Current Streaks").Tab(41).Add("    Longest Streaks").End();
  // The list has 50 rows whatever the table holds; with fewer players, the rows past n come out
  // blank.
  for (int r = 1; r <= 50; ++r) {
    if (r <= n) {
      const auto& p = players[static_cast<std::size_t>(byCurrent[static_cast<std::size_t>(r)])];
      const int streak = p.BattingExtra(2).Get(be::CurrentHitStreak);
      if (streak != 0) {
        const int status = p.Get(player::TeamNumber);
        t.Add(RightAligned(std::to_string(r), 3) + " " + Name(p)).Tab(31);
        // This half shows a code just for a status up to 80, while the other half passes the
        // status straight to TeamCode. A player with status 105 is blank here and has club 5's
        // code there.
        t.Add(status <= kTeams ? TeamCode(status) : "   ").Add(RightAligned(std::to_string(streak), 4));
      }
    }
    // Done outside the test, so the right half starts at its column even when the left half
    // printed nothing.
    t.Tab(41);
    if (r <= n) {
      const auto& p = players[static_cast<std::size_t>(byLongest[static_cast<std::size_t>(r)])];
      const int streak = p.BattingExtra(2).Get(be::LongestHitStreak);
      if (streak != 0) {
        t.Add(RightAligned(std::to_string(r), 3) + " " + Name(p)).Tab(72);
        t.Add(TeamCode(p.Get(player::TeamNumber))).Add(RightAligned(std::to_string(streak), 4));
      }
    }
    t.End();
  }
  return t.Lines();
}

// For example, the text a,"b, c" x,,d gives the lines a / b, c / an empty line / d: the quoted
// comma stays, the x after the quote is dropped, and two commas in a row make an empty item. A
// delimiter that ends the text adds no further item.
std::vector<std::string> InjuryHistoryLines(const std::string& fileText) {
  // Read as delimited items: an item ends at a comma or a line end, blanks
  // before it are skipped, and a quoted item keeps its commas.
  std::vector<std::string> lines{"League Injury History"};
  const std::size_t size = fileText.size();
  const auto lineEnd = [&](std::size_t i) { return fileText[i] == '\r' || fileText[i] == '\n'; };
  std::size_t at = 0;
  while (at < size) {
    while (at < size && (fileText[at] == ' ' || fileText[at] == '\t')) ++at;
    std::string item;
    if (at < size && fileText[at] == '"') {
      const std::size_t close = fileText.find('"', at + 1);
      // A quote that is not closed takes the rest of the text as its item, line ends included.
      const std::size_t stop = close == std::string::npos ? size : close;
      item = fileText.substr(at + 1, stop - at - 1);
      at = stop == size ? size : stop + 1;
      // What follows the closing quote up to the delimiter is passed over.
      while (at < size && fileText[at] != ',' && !lineEnd(at)) ++at;
    } else {
      const std::size_t from = at;
      while (at < size && fileText[at] != ',' && !lineEnd(at)) ++at;
      // Trailing blanks are trimmed from an unquoted item; a quoted one keeps its blanks as
      // written.
      item = platform::RTrim(fileText.substr(from, at - from));
    }
    if (at < size) {
      if (fileText[at] == ',') {
        ++at;
      } else {
        // A carriage return and line feed pair is passed as one delimiter; taken singly, it would
        // add an empty item after each line.
        at += fileText[at] == '\r' && at + 1 < size && fileText[at + 1] == '\n' ? 2 : 1;
      }
    }
    lines.push_back(item);
  }
  return lines;
}

// Compares each active club's winning percentage with the one its runs suggest, runs squared over
// runs squared plus runs allowed squared. 800 runs scored and 600 allowed give 640000 / 1000000,
// or .640.
std::vector<std::string> ManagerOfTheYearLines() {
  struct Club {
    int number, wins, losses;
    double pct, expected, bonus;
  };
  std::vector<Club> clubs{{}};
  for (int t = 1; t <= kTeams; ++t) {
    if (!Active(t)) continue;
    const auto& r = Team(t);
    Club c{t, r.Get(team::Wins), r.Get(team::Losses), 0, 0, 0};
    // A club that has not played keeps 0 in all three figures, which avoids dividing by zero
    // games.
    if (c.wins + c.losses >= 1) {
      const double runs = r.TeamBattingTotals(2).Get(records::team_batting::Runs);
      const double allowed = r.TeamPitching(2).Get(records::team_pitching::RunsAllowed);
      c.pct = static_cast<double>(c.wins) / (c.wins + c.losses);
      // No runs either way gives no expectation to beat: the club is expected
      // to play as it did.
      const double both = runs * runs + allowed * allowed;
      c.expected = both > 0 ? runs * runs / both : c.pct;
      c.bonus = (c.pct - c.expected) * 0.5;
    }
    clubs.push_back(c);
  }
  const int n = static_cast<int>(clubs.size()) - 1;
  // Works on a copy, so both rankings start from club-number order and the first does not affect
  // how the second leaves its ties.
  auto sorted = [&](auto key) {
    // The list's own exchange: i against every j from i on, j ahead when greater.
    std::vector<Club> list = clubs;
    for (int i = 1; i <= n; ++i)
      for (int j = i; j <= n; ++j)
        if (key(list[static_cast<std::size_t>(j)]) > key(list[static_cast<std::size_t>(i)]))
          std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    return list;
  };
  ReportText t;
  // Writes the columns both lists share and leaves the line open; the caller adds its own figures
  // and ends it.
  auto head = [&](int rank, const Club& c) {
    const auto& r = Team(c.number);
    t.Add(RightAligned(std::to_string(rank), 2) + " " + platform::FixedText(platform::FieldText(r.Get(team::ManagerName)), 20) + " " +
          platform::FixedText(platform::FieldText(r.Get(team::City)), 15));
    t.Tab(41).Add(RightAligned(std::to_string(c.wins), 3) + " " + RightAligned(std::to_string(c.losses), 3) + "  ");
    if (c.losses > 0) t.Add(" ");
  };
  t.Add("Manager Of The Year").Tab(25).Add("Team").Tab(41).Add("  W   L    Pct").End();
  // The score is the percentage plus half of its excess over expectation, times 1000, plus the
  // wins. A 60-40 club with equal runs scored and allowed has .600 and a bonus of .050, so 650 +
  // 60 = 710.
  auto byScore = sorted([](const Club& c) { return (c.bonus + c.pct) * 1000 + c.wins; });
  for (int i = 1; i <= n; ++i) {
    const Club& c = byScore[static_cast<std::size_t>(i)];
    head(i, c);
    if (c.wins + c.losses != 0) t.Add(platform::Format(c.pct, "#.000"));
    t.End();
  }
  t.End();
  // A club without games has an excess of 0 here, so it ranks above clubs that fell short of
  // expectation.
  auto byExcess = sorted([](const Club& c) { return c.pct - c.expected; });
  t.Add("Exceeded Expectations").Tab(25).Add("Team").Tab(41).Add("  W   L    Pct   Expected").End();
  for (int i = 1; i <= n; ++i) {
    const Club& c = byExcess[static_cast<std::size_t>(i)];
    head(i, c);
    const double g = c.wins + c.losses;
    t.Add(platform::Format(c.pct, "#.000") + "   ");
    // Adding 0.5 before the floor rounds to the nearest whole game: 162 games at .640 are 103.68
    // expected wins, shown as 104, and 58.32 losses, shown as 58.
    t.Add(RightAligned(std::to_string(static_cast<long long>(std::floor(g * c.expected + 0.5))), 3) + " ");
    t.Add(RightAligned(std::to_string(static_cast<long long>(std::floor(g - g * c.expected + 0.5))), 3) + " ");
    t.End();
  }
  return t.Lines();
}

void ShowHittingStreaks() { ShowOfPlayerTable(HittingStreakLines, "LEAGUE"); }

void ShowInjuryHistory() {
  const auto path =
      platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, "BBInjuryHistory.txt"));
  // A league with no history yet is given an empty one; a missing league folder is not made for it.
  if (!platform::FileExists(path) && platform::DirectoryExists(path.parent_path())) platform::AppendToFile(path, "");
  // No history yet is a report of its title alone; one that is there but unreadable is told.
  std::string text;
  if (platform::FileExists(path)) {
    const auto read = platform::ReadWholeFile(path);
    if (!read) {
      platform::ShowMessage("The injury history " + path.string() + " could not be read.", "Injury History");
      return;
    }
    text = *read;
  }
  WriteAndShow(InjuryHistoryLines(text), "LEAGUE");
}

void ShowManagerOfTheYear() { WriteAndShow(ManagerOfTheYearLines(), "MANAGER-OF-YEAR"); }

std::vector<std::string> AllStarVotingReportLines(int which) {
  const auto& lg = league::League();
  AllStarScope scope;
  for (int t = 1; t <= kTeams; ++t)
    scope.teamIncluded[static_cast<std::size_t>(t)] = which == 1 || (which == 2 && t <= 40) || (which == 3 && t > 40);
  // Both leagues stay marked whichever report is asked for; `teamIncluded` does the narrowing to
  // one league's clubs.
  scope.leagueIncluded = {false, true, true};
  const auto& rules = lg.rules.LeagueRules;
  // League 1's setting counts at exactly 1, league 2's at any value but 0.
  const bool dh1 = rules.Get(records::league_rules::UseDH, 1) == 1;
  const bool dh2 = rules.Get(records::league_rules::UseDH, 2) != 0;
  const bool dh = which == 1 ? dh1 || dh2 : which == 2 ? dh1 : dh2;
  const auto& players = lg.rules.DatabasePlayers;
  const std::span<const records::TeamRecord> clubs(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  const AllStarVote vote = ComputeAllStarVote(players, clubs, scope);
  // Without the designated hitter the listing stops at 9 positions; the vote itself is computed
  // the same way in both cases.
  return AllStarVotingLines(vote, players, clubs, lg.names.PositionFullNames, dh ? kAllStarPositions : 9);
}

void ShowAllStarVoting(int which) {
  ShowOfPlayerTable([which] { return AllStarVotingReportLines(which); }, "ALLSTAR");
}

}  // namespace halvar::reports

namespace halvar::reports {

namespace {

// Relies on the extra records lying beside the player table under the same numbers, as
// LoadLeaguePlayerTable leaves them; RefillPlayerTable does not renew them. A number outside the
// extras costs 0.
std::int64_t StoredSalary(int n) {
  const auto& extras = league::SeasonUsage().DatabasePlayers2;
  if (n < 1 || static_cast<std::size_t>(n) >= extras.size()) return 0;
  return extras[static_cast<std::size_t>(n)].Get(records::player_extra::Salary);
}

// What a player costs as the league's rule reckons it: the stored salary, or
// his computed value in units of 10000.
double SalaryAmount(int n) {
  if (LeagueUsesStoredSalaries()) return static_cast<double>(StoredSalary(n));
  const auto& players = league::League().rules.DatabasePlayers;
  if (n < 1 || static_cast<std::size_t>(n) >= players.size()) return 0;
  const league::SalaryFigures figures = league::ValuePlayer(players[static_cast<std::size_t>(n)]);
  // A computed value of 25 becomes 250,000; a player the valuation does not rate costs 0.
  return figures.valued ? figures.value * 10000.0 : 0;
}

std::string Money(double amount, std::string_view mask, std::size_t width) {
  return RightAligned(platform::Format(amount, mask), width);
}

}  // namespace

bool LeagueUsesStoredSalaries() {
  return league::League().rules.LeagueRules.Get(records::league_rules::SalaryValue) == 1;
}

// Needs the table as LoadLeaguePlayerTable fills it, because roster record numbers are used as its
// indexes.
std::vector<std::string> TeamSalaryLines() {
  const auto& lg = league::League();
  const auto& players = lg.rules.DatabasePlayers;
  std::vector<std::pair<int, double>> payrolls;  // club, payroll
  for (int t = 1; t <= kTeams; ++t) {
    if (!Active(t)) continue;
    double payroll = 0;
    for (int place = 1; place <= 100; ++place) {
      const int number = Team(t).Get(team::RosterRecordNumbers, static_cast<std::size_t>(place));
      if (number < 1 || number > lg.rules.DatabasePlayerCount) continue;
      // The player's own record must name this club too, so a man still listed on another club's
      // roster is not charged to both payrolls.
      if (players[static_cast<std::size_t>(number)].Get(player::TeamNumber) != t) continue;
      payroll += SalaryAmount(number);
    }
    payrolls.emplace_back(t, payroll);
  }
  for (std::size_t i = 0; i < payrolls.size(); ++i)
    for (std::size_t j = i; j < payrolls.size(); ++j)
      if (payrolls[i].second < payrolls[j].second) std::swap(payrolls[i], payrolls[j]);
  std::vector<std::string> lines{"League Salary Report"};
  double sum = 0;
  for (const auto& [t, payroll] : payrolls) {
    lines.push_back(platform::FixedText(platform::FieldText(Team(t).Get(team::City)), 15) + " " + Money(payroll, "###,###,###,##0", 15));
    sum += payroll;
  }
  // With no active club there is nothing to divide by, and the report is its title alone.
  if (!payrolls.empty()) {
    lines.push_back("");
    lines.push_back("League Average  " + Money(sum / static_cast<double>(payrolls.size()), "###,###,###,##0", 15));
  }
  return lines;
}

// Each player's amount goes into one of two full-length lists and leaves 0 in the other. An index
// therefore means the same player in both, and the zeros sink below the paid players, where
// `entry` passes over them.
std::vector<std::string> TopPlayerSalaryLines() {
  const auto& lg = league::League();
  const auto& players = lg.rules.DatabasePlayers;
  const int n = lg.rules.DatabasePlayerCount;
  std::vector<double> batters(static_cast<std::size_t>(n) + 1), pitchers(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    // More than two real games pitched makes a pitcher.
    const bool pitcher = players[static_cast<std::size_t>(i)].Pitching(1).Get(records::pitching_line::Games) > 2;
    (pitcher ? pitchers : batters)[static_cast<std::size_t>(i)] = SalaryAmount(i);
  }
  const auto byBatter = ExchangeOrder(batters), byPitcher = ExchangeOrder(pitchers);
  // Writes one half of a row, or nothing when the rank is past the table or the amount is not
  // above 0; the caller's tab keeps the other half in its column.
  auto entry = [&](ReportText& t, const std::vector<int>& order, const std::vector<double>& amounts, int r, std::size_t codeColumn) {
    if (r > n) return;
    const int i = order[static_cast<std::size_t>(r)];
    const double amount = amounts[static_cast<std::size_t>(i)];
    if (amount <= 0) return;
    const auto& p = players[static_cast<std::size_t>(i)];
    const int status = p.Get(player::TeamNumber);
    t.Add(RightAligned(std::to_string(r), 3) + " " + Name(p)).Tab(codeColumn);
    // Unlike TeamCode, this takes no 100 off: a status of 105 is shown as FA.
    t.Add(status >= 1 && status <= kTeams ? RightAligned(platform::FieldText(Team(status).Get(team::Abbreviation)), 3) : " FA");
    t.Add(Money(amount, "###,###,###", 12));
  };
  ReportText t;
  t.Tab(41).Add("        Player Salaries").End().End();
  t.Add("    Top Batter Salaries").Tab(58).Add("    Top Pitcher Salaries").End();
  for (int r = 1; r <= 50; ++r) {
    entry(t, byBatter, batters, r, 39);
    t.Tab(58);
    entry(t, byPitcher, pitchers, r, 80);
    t.End();
  }
  return t.Lines();
}

void ShowTeamSalaries() { ShowOfPlayerTable(TeamSalaryLines, "LEAGUE"); }

void ShowTopPlayerSalaries() { ShowOfPlayerTable(TopPlayerSalaryLines, "LEAGUE"); }

}  // namespace halvar::reports
