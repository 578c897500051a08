// Transaction registration from the transactions text file.
#include "devtools/feeds/transactions_text.h"

#include "devtools/csv_reader.h"
#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_source.h"
#include "devtools/feeds/saved_lineup_tools.h"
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

// February has 28 days whatever the year, so the day before March 1 is February 28.
int MonthEnd(int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return 28;
    default: return 30;
  }
}

// The date's month or day from `text`: one character when the second is "/", else two.
int DatePart(std::string_view text, std::string_view& rest) {
  // "4/15" and "04/15" both give 4 and leave "15": the separator is skipped along with the digits.
  const bool one = text.size() >= 2 && text[1] == '/';
  const std::string part(text.substr(0, one ? 1 : 2));
  // The length test keeps substr from starting past the end, which would throw; a text that is
  // used up leaves an empty rest.
  rest = text.size() > (one ? 2u : 3u) ? text.substr(one ? 2 : 3) : std::string_view();
  return static_cast<int>(platform::Val(part));
}

// An end passed as nullopt keeps its stored date, so a period can be closed without losing its
// start; {0, 0} clears an end.
void SetPeriod(records::PlayerRecord& p, std::size_t k, std::optional<MonthDay> start, std::optional<MonthDay> stop) {
  if (start) {
    p.Set(pr::InactiveStartMonth, k, start->month);
    p.Set(pr::InactiveStartDay, k, start->day);
  }
  if (stop) {
    p.Set(pr::InactiveStopMonth, k, stop->month);
    p.Set(pr::InactiveStopDay, k, stop->day);
  }
}

// A period is free when both its months are 0. With all five taken the fifth is returned and its
// dates get overwritten.
std::size_t FreePeriod(const records::PlayerRecord& p) {
  for (std::size_t k = 1; k <= 5; ++k)
    if (p.Get(pr::InactiveStartMonth, k) == 0 && p.Get(pr::InactiveStopMonth, k) == 0) return k;
  return 5;
}

// A stop month of 12 marks a period still open, because departures are stored with a provisional
// stop of December 31. The first open or unused period wins, and the fifth is the fallback.
std::size_t OpenOrFreePeriod(const records::PlayerRecord& p) {
  for (std::size_t k = 1; k <= 5; ++k) {
    const int stop = p.Get(pr::InactiveStopMonth, k);
    if (stop == 0 || stop == 12 || p.Get(pr::InactiveStartMonth, k) == 0) return k;
  }
  return 5;
}

// The result is compared with the club's abbreviation in the team table; codes outside the table
// pass through trimmed and upper-cased.
std::string ConvertClub(std::string code) {
  code = UCase(Trim(code));
  static const std::pair<const char*, const char*> kTable[] = {{"CHA", "CHW"}, {"CHN", "CHC"}, {"NYA", "NYY"},
                                                               {"NYN", "NYM"}, {"PHL", "PHI"}, {"SL", "STL"}};
  for (const auto& [from, to] : kTable)
    if (code == from) return to;
  return code;
}

// Gives "SMITH, J", which a row's name has to begin with. Two Smiths of one club with the same
// initial therefore both match.
std::string NameKey(const records::PlayerRecord& p) {
  return UCase(Trim(p.Get(pr::LastName))) + ", " + UCase(p.Get(pr::FirstName).substr(0, 1));
}

}  // namespace

MonthDay DayBefore(MonthDay d) {
  if (d.day > 1) return {d.month, d.day - 1};
  return {d.month - 1, MonthEnd(d.month - 1)};
}

MonthDay DayAfter(MonthDay d) {
  const int day = d.day + 1;
  if (day > MonthEnd(d.month)) return {d.month + 1, 1};
  return {d.month, day};
}

// Blank lines and rows of other years still advance `line`, so the number in an error is the
// line's place in the file.
std::optional<std::vector<TransactionRow>> ReadTransactionRows(const std::string& text, const std::string& name,
                                                               int year, std::string* error,
                                                               const std::function<void(std::size_t)>& counted) {
  std::vector<TransactionRow> rows;
  std::size_t at = 0;
  std::int64_t line = 0;
  const auto refuse = [&](int field, const std::string& why) {
    if (error)
      *error = name + ", line " + std::to_string(line) + ", field " + std::to_string(field) + ": " + why +
               " The file was refused whole.";
    return std::nullopt;
  };
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a newline ends at the text's end; `at` then lies past the size and stops
    // the loop.
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(at, end - at);
    at = end + 1;
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (Trim(raw).empty()) continue;
    // A row of another year, a heading among them, is passed over whatever it holds.
    {
      std::vector<std::string> first;
      CsvReader(raw).Next(first);
      if (first.empty() || static_cast<int>(platform::Val(Trim(first[0]))) != year) continue;
    }
    // Eight fields, then the rest of the line as it stands.
    std::size_t cut = 0;
    int commas = 0;
    bool quoted = false;
    // Commas inside quotes do not count, so "Smith, John" stays one field. The loop ends with
    // `cut` one past the eighth comma, where the ninth field begins.
    for (; cut < raw.size() && commas < 8; ++cut) {
      if (raw[cut] == '"') quoted = !quoted;
      else if (raw[cut] == ',' && !quoted) ++commas;
    }
    if (commas < 8) return refuse(commas + 1, std::to_string(commas + 1) + " fields where at least 9 belong.");
    std::vector<std::string> fields;
    // The eighth comma is left off, since it would otherwise open a further, empty field and break
    // the count of eight.
    CsvReader reader(raw.substr(0, cut - 1));
    reader.Next(fields);
    if (fields.size() != 8) return refuse(1, "the first eight fields could not be read.");
    for (auto& f : fields) f = Trim(f);
    // Checked before the row is added, so 2500 rows of the year pass and the 2501st refuses the
    // file.
    if (static_cast<int>(rows.size()) >= kTransactionRows)
      return refuse(1, "more than " + std::to_string(kTransactionRows) + " rows of " + std::to_string(year) +
                           "; none was read.");
    TransactionRow row;
    row.line = line;
    std::string_view rest = fields[1];
    // `text` is passed by value, so the same view can serve as input and as `rest`; the second
    // call reads what the first left.
    row.month = DatePart(rest, rest);
    row.day = DatePart(rest, rest);
    if (row.month < 1 || row.month > 12 || row.day < 1 || row.day > 31)
      return refuse(2, "\"" + fields[1] + "\" is not a date.");
    row.club = ConvertClub(fields[3]);
    row.name = UCase(fields[4]);
    row.side = fields[7];
    const std::string tail = raw.substr(cut);
    if (tail.empty()) return refuse(9, "no transaction code.");
    // A bare T is taken as it is; a quoted "T" starts with the quote mark, so its second character
    // is the code.
    row.code = tail.size() == 1 ? tail[0] : tail[1];
    // A departure is kept as the last day with the club: a "D" row of June 10 becomes June 9,
    // which serves directly as the end of the availability window.
    if (row.side == "D") {
      const MonthDay back = DayBefore({row.month, row.day});
      row.month = back.month;
      row.day = back.day;
    }
    rows.push_back(std::move(row));
    if (counted) counted(rows.size());
  }
  return rows;
}

// Pass one handles only "T" rows, which set the availability window; pass two handles the other
// codes. A combination that no branch names leaves the player unchanged and still returns true.
bool ApplyTransaction(const TransactionRow& row, records::PlayerRecord& p, bool firstPass, std::string* problem) {
  const MonthDay d{row.month, row.day};
  if (firstPass) {
    if (row.code != 'T') return true;
    if (row.side == "A") {
      p.Set(pr::AvailableFromMonth, d.month);
      p.Set(pr::AvailableFromDay, d.day);
    } else if (row.side == "D") {
      p.Set(pr::AvailableToMonth, d.month);
      p.Set(pr::AvailableToDay, d.day);
    } else {
      if (problem) *problem = row.side + " is an unrecognized transaction!!!";
      return false;
    }
    return true;
  }
  if (row.side == "D" && (row.code == 'O' || row.code == 'M')) {
    // DayAfter undoes the day taken off when the row was read, so a "D" row of May 3 starts the
    // period on May 3. December 31 holds until a return closes it.
    SetPeriod(p, FreePeriod(p), DayAfter(d), MonthDay{12, 31});
  } else if (row.side == "A" && (row.code == 'C' || row.code == 'A')) {
    // `k` is found once and reused, because the new stop date could make a second search pick
    // another period. A return on May 20 stops the period at May 19.
    const std::size_t k = OpenOrFreePeriod(p);
    SetPeriod(p, k, std::nullopt, DayBefore(d));
    // A return without an earlier departure means he was out from the start, so the period runs
    // from January 1.
    if (p.Get(pr::InactiveStartMonth, k) == 0) SetPeriod(p, k, MonthDay{1, 1}, std::nullopt);
  } else if (row.side == "D" && row.code == 'D') {
    // Unlike codes O and M, this one takes over a period still open, replacing its start, before
    // it uses an unused one.
    SetPeriod(p, OpenOrFreePeriod(p), DayAfter(d), MonthDay{12, 31});
  } else if (row.side == "A" && row.code == 'F') {
    p.Set(pr::AvailableFromMonth, d.month);
    p.Set(pr::AvailableFromDay, d.day);
  }
  return true;
}

// The whole file is parsed before the commit begins, so a bad row returns 1 with no player record
// changed.
int TransactionsTextTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  std::string error;
  auto input = OpenToolInput(settings, league::League().folders.ProgramFolder, kTransactionsFile, &error);
  if (!input) {
    out.Message(error);
    return 1;
  }
  const auto text = platform::ReadWholeFile(input->Path());
  if (!text) {
    out.Message(input->Name() + " could not be read.");
    return 1;
  }
  const auto& teams = league::League().teams.TeamTable;
  // The first club's year stands for the league's and decides which rows are kept.
  const int year = teams[1].Get(tr::Year);
  const auto rows = ReadTransactionRows(*text, input->Name(), year, &error, [&](std::size_t count) {
    out.Progress(std::to_string(count) + " transactions..");
  });
  if (!rows) {
    out.Message(error);
    return 1;
  }
  // No question: the registration runs at once. A row of a club outside the
  // league (the other league's, in a one-league season) is passed over.
  auto& loader = league::TeamLoader();
  // Clubs without rows are collected here and announced only after the commit has succeeded.
  std::vector<std::string> quiet;
  const bool ok = FeedCommit("transactions", out, ClubFiles(), [&](std::string* problem) {
    loader.TransactionsInProgress = false;
    if (!LoadWholePlayerFile(problem)) return false;
    auto& rules = league::League().rules;
    // Each player goes back to a full-year window and five empty periods first, so running the
    // same file again does not stack periods on old ones.
    for (int n = 1; n <= rules.DatabasePlayerCount; ++n) {
      auto& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
      p.Set(pr::AvailableFromMonth, 1);
      p.Set(pr::AvailableFromDay, 1);
      p.Set(pr::AvailableToMonth, 12);
      p.Set(pr::AvailableToDay, 31);
      for (std::size_t k = 1; k <= 5; ++k) SetPeriod(p, k, MonthDay{0, 0}, MonthDay{0, 0});
      if (!WritePlayerRecord(n, problem)) return false;
    }
    loader.TransactionsInProgress = true;
    out.Progress("Registering transactions..");
    auto& players = loader.GamePlayers[1];
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      const auto& team = teams[static_cast<std::size_t>(t)];
      if (team.Get(tr::Active) != 1) continue;
      if (!LoadTeamInto(1, t)) {
        if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
        return false;
      }
      const std::string club = UCase(Trim(team.Get(tr::Abbreviation)));
      bool found = false;
      // The club's rows are walked twice, "T" rows first, so an "F" row of pass two can still move
      // the start of the window a "T" row set.
      for (bool first : {true, false}) {
        for (const auto& row : *rows) {
          if (row.club != club) continue;
          // Set on the club code alone: a club whose rows match no player is not reported as
          // having no transactions.
          found = true;
          for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
            auto& p = players[place];
            if (p.Get(pr::TeamNumber) != t || row.name.rfind(NameKey(p), 0) != 0) continue;
            if (!ApplyTransaction(row, p, first, problem)) return false;
          }
        }
      }
      // Saved before the next club is loaded, because all clubs share slot 1.
      if (!SaveTeamFrom(1, t, problem)) return false;
      if (!found) quiet.push_back(Trim(team.Get(tr::City)));
    }
    return true;
  });
  // The flag sits on the shared loader and the work above can leave early, so it is cleared here
  // on success and failure alike.
  loader.TransactionsInProgress = false;
  if (!ok) return 1;
  for (const auto& city : quiet) out.Message("No Transactions for " + city);
  // A failure here is only reported: the transactions are already committed and the tool still
  // returns 0.
  if (!input->Keep(&error)) out.Message(error);
  out.Message(std::to_string(rows->size()) + " transactions Completed!");
  return 0;
}

}  // namespace halvar::devtools::feeds
