// The provider's transaction registration.
#include "devtools/feeds/provider_transactions.h"

#include <algorithm>
#include <cmath>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_lines.h"
#include "devtools/feeds/feed_source.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "devtools/feeds/transactions_text.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
using platform::Trim;
using platform::UCase;

bool In(int kind, std::initializer_list<int> kinds) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

// The last day before a move takes effect: 10 May gives 9 May, and 1 May gives 30 April.
MonthDay Before(MonthDay d) {
  if (d.day > 1) return {d.month, d.day - 1};
  const int m = d.month - 1;
  return {m, m == 2 ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31};
}

}  // namespace

// The trimmed, upper-cased name must match in full. Several names may share a number, as both
// Marlins names give 22, so a renamed club can be added beside its old row. Other names give 0,
// which is no club's number, since teams count from 1.
int ProviderClubTeam(const std::string& name) {
  static const std::pair<const char*, int> kClubs[] = {
      {"ARIZONA DIAMONDBACKS", 1},  {"COLORADO ROCKIES", 2},     {"LOS ANGELES DODGERS", 3}, {"SAN DIEGO PADRES", 4},
      {"SAN FRANCISCO GIANTS", 5},  {"CHICAGO CUBS", 11},        {"CINCINNATI REDS", 12},    {"MILWAUKEE BREWERS", 13},
      {"PITTSBURGH PIRATES", 14},   {"ST. LOUIS CARDINALS", 15}, {"ATLANTA BRAVES", 21},     {"FLORIDA MARLINS", 22},
      {"MIAMI MARLINS", 22},        {"NEW YORK METS", 23},       {"PHILADELPHIA PHILLIES", 24},
      {"WASHINGTON NATIONALS", 25}, {"HOUSTON ASTROS", 41},      {"LOS ANGELES ANGELS", 42}, {"OAKLAND ATHLETICS", 43},
      {"SEATTLE MARINERS", 44},     {"TEXAS RANGERS", 45},       {"CHICAGO WHITE SOX", 51},  {"CLEVELAND INDIANS", 52},
      {"DETROIT TIGERS", 53},       {"KANSAS CITY ROYALS", 54},  {"MINNESOTA TWINS", 55},    {"BALTIMORE ORIOLES", 61},
      {"BOSTON RED SOX", 62},       {"NEW YORK YANKEES", 63},    {"TAMPA BAY DEVIL RAYS", 64},
      {"TAMPA BAY RAYS", 64},       {"TORONTO BLUE JAYS", 65}};
  const std::string up = UCase(Trim(name));
  for (const auto& [club, team] : kClubs)
    if (up == club) return team;
  return 0;
}

std::optional<std::vector<ProviderTransaction>> ReadProviderTransactions(const std::string& text,
                                                                         const std::string& name, std::string* error) {
  std::vector<ProviderTransaction> rows;
  std::size_t at = 0;
  std::int64_t line = 0;
  const auto refuse = [&](int field, const std::string& why) {
    if (error)
      *error = name + ", line " + std::to_string(line) + ", field " + std::to_string(field) + ": " + why +
               " The file was refused whole.";
    return std::nullopt;
  };
  static const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(at, end - at);
    at = end + 1;
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ProviderTransaction t;
    t.line = line;
    t.fields.assign(7, "");
    std::size_t f = 0;
    // Splits at commas and semicolons alike, with no regard for quotes. Text after a seventh
    // separator is dropped, and a short line leaves its later fields empty, so all seven can be
    // read below.
    for (char c : raw) {
      if (c == ',' || c == ';') {
        if (++f >= 7) break;
        continue;
      }
      t.fields[f] += c;
    }
    rows.push_back(std::move(t));
  }
  if (!rows.empty()) rows.pop_back();  // the last line is not carried over
  if (static_cast<int>(rows.size()) > kProviderTransactionRows) {
    // The refuse lambda holds `line` by reference, so it is set first, here to the first row over
    // the limit.
    line = rows[kProviderTransactionRows].line;
    return refuse(1, "more than " + std::to_string(kProviderTransactionRows) + " rows; none was read.");
  }
  for (auto& t : rows) {
    line = t.line;
    // The third field goes before the second without a space, the form in which
    // ApplyProviderTransaction joins a record's first and last names. A difference in case or
    // spelling means no match.
    t.name = Trim(t.fields[2]) + Trim(t.fields[1]);
    const std::string& date = t.fields[3];
    t.day = static_cast<int>(platform::Val(date.substr(0, 2)));
    // "09-OCT-17" gives day 9 and month 10. The month must stand in capitals at characters 4 to 6;
    // a shorter date or another abbreviation leaves the row's month at its initial value.
    const std::string month = date.size() >= 6 ? date.substr(3, 3) : std::string();
    for (int m = 0; m < 12; ++m)
      if (month == kMonths[m]) t.month = m + 1;
    // An empty kind (a short or blank line) reads as 0, as an empty field does.
    const auto kind = Trim(t.fields[4]).empty() ? std::optional<double>(0) : FieldNumber(t.fields[4]);
    if (!kind || *kind != std::floor(*kind)) return refuse(5, "\"" + t.fields[4] + "\" is not a transaction kind.");
    t.kind = static_cast<int>(*kind);
    // A club outside the table (a minor-league affiliate, a club abroad) is no league team.
    t.fromTeam = ProviderClubTeam(t.fields[5]);
    t.toTeam = ProviderClubTeam(t.fields[6]);
  }
  // ApplyProviderTransaction builds a player's periods in the order it gets the rows, so a file
  // with the newest moves first has to be turned round to run forward in time.
  std::reverse(rows.begin(), rows.end());
  return rows;
}

// Nine lines a row: the seven fields as read, each in quotes, then two empty ones. Ten rows make
// 90 lines.
std::string WorkingTransactionsText(const std::vector<ProviderTransaction>& rows) {
  std::string out;
  for (const auto& t : rows) {
    for (const auto& f : t.fields) out += "\"" + f + "\"\r\n";
    out += "\"\"\r\n\"\"\r\n";
  }
  return out;
}

// Applies one row to one player at one club. The rows must come in date order with the same state,
// which carries the number of the latest inactive period and the previous kind. A row that fails
// one of the first tests returns before the state changes.
void ApplyProviderTransaction(const ProviderTransaction& row, int team, records::PlayerRecord& p,
                              ProviderPlayerState& s) {
  if (row.month >= 11 || (row.month == 10 && row.day >= 9)) return;
  // Together with the test above, rows from 2 March to 8 October count; kinds 29 and 33 may also
  // be earlier.
  if (row.kind != 29 && row.kind != 33 && (row.month <= 2 || (row.month == 3 && row.day <= 1))) return;
  if (row.fromTeam != team && row.toTeam != team) return;
  if (row.name != Trim(p.Get(pr::FirstName)) + Trim(p.Get(pr::LastName))) return;
  // This return leaves previousKind at 40, so a run of kind 2 rows straight after a 40 is skipped
  // whole.
  if (s.previousKind == 40 && row.kind == 2) return;
  const MonthDay d{row.month, row.day}, b = Before(d);
  // With a period on record, a row of 1 June sets its stop to 31 May. With none, and orStart true,
  // the player becomes available from 1 June itself.
  const auto closeOrStart = [&](bool orStart) {
    if (s.period != 0) {
      p.Set(pr::InactiveStopMonth, static_cast<std::size_t>(s.period), b.month);
      p.Set(pr::InactiveStopDay, static_cast<std::size_t>(s.period), b.day);
    } else if (orStart) {
      p.Set(pr::AvailableFromMonth, d.month);
      p.Set(pr::AvailableFromDay, d.day);
    }
  };
  // Also taken when both clubs are this one, so the other branch sees only arrivals from
  // elsewhere.
  if (row.fromTeam == team) {
    if (In(row.kind, {0, 5, 9, 14, 18, 49})) {
      p.Set(pr::AvailableToMonth, b.month);
      p.Set(pr::AvailableToDay, b.day);
    } else if (In(row.kind, {2, 11, 17, 20, 22, 24, 29, 41, 50, 51, 55, 58, 64, 67, 75})) {
      const auto k = static_cast<std::size_t>(s.period);
      // Period 0 means none yet and is tested first, because the record's periods count from 1. A
      // stop month of 0 or 12 means still open. A row of 10 May sets 10 May to 31 December, and
      // another on 20 May changes nothing. After a return on 1 June has set the stop to 31 May,
      // the next absence starts period 2.
      const bool open = s.period != 0 && p.Get(pr::InactiveStartMonth, k) > 0 &&
                        (p.Get(pr::InactiveStopMonth, k) == 0 || p.Get(pr::InactiveStopMonth, k) == 12);
      if (!open) {
        // The record holds five periods; a sixth absence overwrites the fifth.
        s.period = std::min(5, s.period + 1);
        const auto n = static_cast<std::size_t>(s.period);
        p.Set(pr::InactiveStartMonth, n, d.month);
        p.Set(pr::InactiveStartDay, n, d.day);
        p.Set(pr::InactiveStopMonth, n, 12);
        p.Set(pr::InactiveStopDay, n, 31);
      }
    } else if (In(row.kind, {34, 36, 76})) {
      closeOrStart(false);
    }
  } else {
    if (In(row.kind, {5, 10, 13, 49, 72})) {
      p.Set(pr::AvailableFromMonth, d.month);
      p.Set(pr::AvailableFromDay, d.day);
    } else if (In(row.kind, {3, 34, 36, 37, 39, 41, 51, 56, 59, 66, 68, 71, 76})) {
      closeOrStart(true);
    }
  }
  s.previousKind = row.kind;
}

int ProviderTransactionsTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  std::string error;
  out.SetBusy(true);
  auto input = OpenToolInput(settings, league::League().folders.LeagueFolder, kProviderTransactionsFile, &error);
  if (!input) {
    out.SetBusy(false);
    out.Message(error);
    return 1;
  }
  const auto text = platform::ReadWholeFile(input->Path());
  const auto rows = text ? ReadProviderTransactions(*text, input->Name(), &error) : std::nullopt;
  if (!rows) {
    out.SetBusy(false);
    out.Message(text ? error : input->Name() + " could not be read.");
    return 1;
  }
  auto& loader = league::TeamLoader();
  std::vector<std::string> files = ClubFiles();
  files.push_back(kWorkingTransactionsFile);
  const bool ok = FeedCommit("provider transactions", out, files, [&](std::string* problem) {
    if (!LoadWholePlayerFile(problem)) return false;
    auto& rules = league::League().rules;
    // Availability goes back to the full year, on file, before the clubs are loaded, so a repeated
    // run starts afresh and does not add to earlier periods.
    for (int n = 1; n <= rules.DatabasePlayerCount; ++n) {
      auto& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
      p.Set(pr::AvailableFromMonth, 1);
      p.Set(pr::AvailableFromDay, 1);
      p.Set(pr::AvailableToMonth, 12);
      p.Set(pr::AvailableToDay, 31);
      for (std::size_t k = 1; k <= 5; ++k)
        for (auto f : {pr::InactiveStartMonth, pr::InactiveStartDay, pr::InactiveStopMonth, pr::InactiveStopDay})
          p.Set(f, k, 0);
      if (!WritePlayerRecord(n, problem)) return false;
    }
    const auto working = league::leaguefile::InLeagueFolder(kWorkingTransactionsFile);
    if (!platform::WriteFileAtomically(working.host, WorkingTransactionsText(*rows))) {
      if (problem) *problem = working.windowsPath + " could not be written.";
      return false;
    }
    loader.StatsTransactionsInProgress = true;
    const auto& teams = league::League().teams.TeamTable;
    auto& players = loader.GamePlayers[1];
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      if (teams[static_cast<std::size_t>(t)].Get(tr::Active) != 1) continue;
      if (!LoadTeamInto(1, t)) {
        if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
        return false;
      }
      for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
        auto& p = players[place];
        if (p.Get(pr::TeamNumber) != t) continue;
        // The state starts anew for each player, and the whole list then runs past him;
        // ApplyProviderTransaction picks out his rows.
        ProviderPlayerState state;
        for (const auto& row : *rows) ApplyProviderTransaction(row, t, p, state);
      }
      if (!SaveTeamFrom(1, t, problem)) return false;
    }
    return true;
  });
  // Cleared after the commit and not inside it, because the lambda can return early at several
  // points once the flag is set.
  loader.StatsTransactionsInProgress = false;
  out.SetBusy(false);
  if (!ok) return 1;
  if (!input->Keep(&error)) out.Message(error);
  out.Message("Done With" + std::to_string(rows->size()) + " Transactions!");
  return 0;
}

}  // namespace halvar::devtools::feeds
