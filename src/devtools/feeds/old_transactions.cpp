// The old-season transaction import.
#include "devtools/feeds/old_transactions.h"

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_lines.h"
#include "devtools/feeds/feed_source.h"
#include "devtools/feeds/transactions_text.h"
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

// Cities are compared on five upper-cased characters only, so "Chicago" and "CHICAGO" both give
// "CHICA". A row's two clubs and the team's city must all pass through here before they are
// compared.
std::string Key5(const std::string& text) { return UCase(platform::FixedText(text, 15).substr(0, 5)); }

// Must build the same form as the key ReadOldTransactions stores in each row: John Smith gives
// "SMITHJOH" on both sides. Change one and the other has to follow, or no row finds its player.
std::string PlayerKey(const records::PlayerRecord& p) {
  return UCase(Trim(p.Get(pr::LastName))) + UCase(Trim(p.Get(pr::FirstName)).substr(0, 3));
}

// The lowest period with no stop month; 0 when every period has one.
std::size_t OpenPeriod(const records::PlayerRecord& p) {
  for (std::size_t k = 1; k <= 5; ++k)
    if (p.Get(pr::InactiveStopMonth, k) == 0) return k;
  // Callers test the result as a condition, so once all five periods are closed a further
  // disabled-list move leaves the player's periods as they are.
  return 0;
}

}  // namespace

std::optional<std::vector<OldTransaction>> ReadOldTransactions(const std::string& text, const std::string& name,
                                                               int year, std::string* error) {
  const auto rows = ReadFeedText(text, name, {5, 0, 1, 0, {}}, error);
  if (!rows) return std::nullopt;
  std::vector<OldTransaction> out;
  for (std::size_t r = 0; r < rows->Count(); ++r) {
    // The date is read by fixed positions: the year from the last four characters, the month from
    // the first two and the day from the fourth and fifth, so 04/15/1998 gives 1998, 4 and 15. The
    // year is tested first, so a malformed month or day refuses the file only on a row of the
    // wanted year.
    const std::string date(rows->Text(r, 1));
    // A row whose date ends in no year is of no season: passed over like another year's.
    if (static_cast<int>(platform::Val(date.size() >= 4 ? date.substr(date.size() - 4) : date)) != year) continue;
    OldTransaction t;
    t.line = rows->Line(r);
    t.month = static_cast<int>(platform::Val(date.substr(0, 2)));
    t.day = static_cast<int>(platform::Val(date.size() > 3 ? date.substr(3, 2) : std::string()));
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) {
      if (error)
        *error = rows->Where(r, 1) + ": \"" + date + "\" is not a date written MM/DD/YYYY. The file was refused whole.";
      return std::nullopt;
    }
    // Only rows kept for the year count towards the limit. The test comes before the append, so
    // exactly kMasterTransactionRows rows pass and the next one refuses the file.
    if (static_cast<int>(out.size()) >= kMasterTransactionRows) {
      if (error)
        *error = rows->Where(r, 1) + ": more than " + std::to_string(kMasterTransactionRows) + " rows of " +
                 std::to_string(year) + "; none was read. The file was refused whole.";
      return std::nullopt;
    }
    t.key = UCase(std::string(rows->Text(r, 3))) + UCase(std::string(rows->Text(r, 2)).substr(0, 3));
    t.from = std::string(rows->Text(r, 4));
    t.to = std::string(rows->Text(r, 5));
    out.push_back(std::move(t));
  }
  return out;
}

// The two ends of a row are judged separately, and the caller must pass only rows that name this
// club on at least one end. A row between two other clubs would otherwise move both ends of the
// player's window.
void ApplyOldTransaction(const OldTransaction& row, const std::string& cityKey, records::PlayerRecord& p) {
  if (Key5(row.from) != cityKey) {
    if (UCase(Trim(row.from)) == "DL") {
      if (const std::size_t k = OpenPeriod(p)) {
        // Back from the disabled list on 5/10, the open period stops on 5/9. If no earlier row
        // started it, he was out since the season began, so it starts on 1/1.
        const MonthDay stop = DayBefore({row.month, row.day});
        p.Set(pr::InactiveStopMonth, k, stop.month);
        p.Set(pr::InactiveStopDay, k, stop.day);
        if (p.Get(pr::InactiveStartMonth, k) == 0) {
          p.Set(pr::InactiveStartMonth, k, 1);
          p.Set(pr::InactiveStartDay, k, 1);
        }
      }
    } else {
      p.Set(pr::AvailableFromMonth, row.month);
      p.Set(pr::AvailableFromDay, row.day);
    }
  }
  if (Key5(row.to) != cityKey) {
    if (UCase(row.to) == "DL") {
      if (const std::size_t k = OpenPeriod(p)) {
        // The stop month stays 0, which keeps the period open for a later return row to close.
        // This is why rows must be applied in file order; a second "DL" row before a return
        // rewrites the start of the same period.
        p.Set(pr::InactiveStartMonth, k, row.month);
        p.Set(pr::InactiveStartDay, k, row.day);
      }
    } else {
      // The move's date is the first day with the new club, so the window here closes the day
      // before.
      const MonthDay end = DayBefore({row.month, row.day});
      p.Set(pr::AvailableToMonth, end.month);
      p.Set(pr::AvailableToDay, end.day);
    }
  }
}

int OldSeasonTransactionsTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  std::string error;
  auto input = OpenToolInput(settings, league::League().folders.ProgramFolder, kMasterTransactionFile, &error);
  if (!input) {
    out.Message(error);
    return 1;
  }
  const auto text = platform::ReadWholeFile(input->Path());
  // The first team's year decides the season for the whole import; rows of other years are dropped
  // while reading.
  const auto& teams = league::League().teams.TeamTable;
  const auto rows = text ? ReadOldTransactions(*text, input->Name(), teams[1].Get(tr::Year), &error) : std::nullopt;
  if (!rows) {
    out.Message(text ? error : input->Name() + " could not be read.");
    return 1;
  }
  out.SetBusy(true);
  const bool ok = FeedCommit("old-season transactions", out, ClubFiles(), [&](std::string* problem) {
    auto& players = league::TeamLoader().GamePlayers[1];
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      const auto& team = teams[static_cast<std::size_t>(t)];
      if (team.Get(tr::Active) != 1) continue;
      if (!LoadTeamInto(1, t)) {
        if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
        return false;
      }
      const std::string city = Key5(team.Get(tr::City));
      // Every roster place goes back to a full-year window and five empty periods before the rows
      // are applied. A repeated import therefore starts from the same state, and players without a
      // row are available all year.
      for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
        auto& p = players[place];
        p.Set(pr::AvailableFromMonth, 1);
        p.Set(pr::AvailableFromDay, 1);
        p.Set(pr::AvailableToMonth, 12);
        p.Set(pr::AvailableToDay, 31);
        for (std::size_t k = 1; k <= 5; ++k)
          for (auto f : {pr::InactiveStartMonth, pr::InactiveStartDay, pr::InactiveStopMonth, pr::InactiveStopDay})
            p.Set(f, k, 0);
      }
      for (const auto& row : *rows) {
        if (Key5(row.from) != city && Key5(row.to) != city) continue;
        for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place)
          if (PlayerKey(players[place]) == row.key) ApplyOldTransaction(row, city, players[place]);
      }
      if (!SaveTeamFrom(1, t, problem)) return false;
    }
    return true;
  });
  out.SetBusy(false);
  if (!ok) return 1;
  // The commit has already succeeded here, so a failure to keep the input is reported but does not
  // change the result. The count in the last message is of rows read for the year, not of players
  // changed.
  if (!input->Keep(&error)) out.Message(error);
  out.Message(std::to_string(rows->size()) + " Transactions Completed!");
  return 0;
}

}  // namespace halvar::devtools::feeds
