/*
 * Builds the league standings as lines of text and runs the league-report command, which prints
 * the standings or one of the other league reports. A standings request first checks the split
 * counters in the manager file. Active clubs then become StandingsClub entries, the schedule adds
 * their games left, and one sorted order of clubs feeds both the division tables and the wild card
 * lists. Standings on a date take the same path with replayed club records and that date's splits.
 * The command reads all its options before it loads anything, and the report it picks returns
 * lines that are converted and printed in one place at the end.
 */
#include "reports/leaders/league_reports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/loader/team_totals.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/lineup_record.h"
#include "records/team_record.h"
#include "reports/leaders/injury_report.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/quick_report.h"
#include "reports/leaders/team_reports.h"
#include "reports/leaders/web_pages.h"
#include "reports/league_lists.h"
#include "rosters/transactions/club_commit.h"
#include "season/box/report_text.h"
#include "season/playoffs/standings_by_date.h"

namespace halvar::reports::leaders {

namespace tm = records::team;
namespace lr = records::league_rules;
namespace mr = records::manager;
namespace sg = records::schedule_game;
using platform::FieldText;
using platform::FixedText;
using platform::Format;
using season::RightAligned;

namespace {

// Clubs are numbered from 1, so arrays indexed by club number hold kClubs + 1 entries and slot 0
// stays empty.
constexpr int kClubs = 80;
std::size_t At(int i) { return static_cast<std::size_t>(i); }
// R sets a number against the right edge of its column and L against the left, so a won-lost pair
// meets at its dash: R(7, 3) + "-" + L(12, 3) gives "  7-12 ".
std::string R(long long n, std::size_t w) { return RightAligned(std::to_string(n), w); }
std::string L(long long n, std::size_t w) { return FixedText(std::to_string(n), w); }

// The winning share in thousandths plus the games over or under even: 60-40 gives 600 + 20 = 620.
// The second part sets apart clubs with the same share but different numbers of games. A club
// without a game gets 0 and so ranks above one at 0-5, whose key is -5.
double SortKey(const StandingsClub& c) {
  const int g = c.wins + c.losses;
  return g == 0 ? 0 : 1000.0 * c.wins / g + c.wins - c.losses;
}

}  // namespace

// Returns club numbers, best key first. The result does not depend on the order of the input,
// because the copy is put in number order before it is ranked.
std::vector<int> StandingsOrder(const std::vector<StandingsClub>& clubs) {
  std::vector<StandingsClub> list = clubs;
  std::sort(list.begin(), list.end(), [](const StandingsClub& a, const StandingsClub& b) { return a.number < b.number; });
  // Equal keys are not swapped with each other, but a swap can carry a club past its equals: clubs
  // 1 and 2 at 5-5 and club 3 at 6-4 come out as 3, 2, 1. Another sorting method here could change
  // the order in which tied clubs are shown, and which of them counts as division leader.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (SortKey(list[i]) < SortKey(list[j])) std::swap(list[i], list[j]);
  std::vector<int> order;
  for (const auto& c : list) order.push_back(c.number);
  return order;
}

// The pursuer is the club that can still reach the most wins (wins plus games left), the lower
// number on a tie. It need not be the club in second place. The leader is skipped by number, so he
// may be in the list.
int MagicNumber(const StandingsClub& leader, const std::vector<StandingsClub>& division) {
  const StandingsClub* pursuer = nullptr;
  for (const auto& c : division) {
    if (c.number == leader.number || c.wins + c.gamesLeft <= 0) continue;
    if (!pursuer || c.wins + c.gamesLeft > pursuer->wins + pursuer->gamesLeft ||
        (c.wins + c.gamesLeft == pursuer->wins + pursuer->gamesLeft && c.number < pursuer->number))
      pursuer = &c;
  }
  // With nobody behind him the pursuer's losses count as none: a club alone
  // in its division keeps a magic number of at least 1.
  const int pursuerLosses = pursuer ? pursuer->losses : 0;
  // The leader's season length plus 1, less his wins and the pursuer's losses. With a 162-game
  // season, 90 wins and a pursuer with 70 losses this is 163 - 90 - 70 = 3. Zero or less means the
  // division is won.
  const double magic = leader.wins + leader.losses + leader.gamesLeft + 1 - leader.wins - pursuerLosses;
  return static_cast<int>(std::floor(magic + 0.5));
}

namespace {

// These limits are inclusive: a split counter of 150 stands, while 151 makes the check clear all
// eight counters of that club, not just the one that is out of range.
constexpr int kMostSplitGames = 150;    // wins or losses against left- or right-handed starters
constexpr int kMostCloseGames = 50;     // one-run and extra-inning wins or losses
constexpr int kMostPlayoffGames = 50;

// The standings counters of every club's manager record, read from the
// manager file: a club without a game (outside `dateMode`) or with a counter
// out of range has its eight counters set to 0 and both records written back,
// one commit; playoff counters out of range are set to 0 in memory. The
// tables take the records as read.
void CheckStandingsCounters(bool dateMode) {
  auto& teams = league::League().teams;
  const std::string& folder = league::League().folders.LeagueFolder;
  const auto path = league::leaguefile::InFolder(folder, mr::kFileName).host;
  // A league without its manager file has no counters to mend, and gets no file made.
  if (folder.empty() || !platform::FileExists(path)) return;
  std::vector<int> reset;
  {
    // This block only reads and collects; the file object goes out of scope before the file is
    // opened again for writing. A failed read leaves the whole check, so no club is written from a
    // partial pass.
    platform::RecordFile file(path, records::ManagerRecord::kRecordLength);
    if (!file.IsOpen()) return;
    for (int t = 1; t <= kClubs; ++t) {
      auto& m = teams.ManagerTable[At(t)];
      auto& l = teams.LineupTable[At(t)];
      if (!file.Read(mr::ManagerRecordNumber(t), m.span()) || !file.Read(mr::LineupRecordNumber(t), l.span())) return;
      for (auto field : {mr::PlayoffWins, mr::PlayoffLosses})
        if (m.Get(field) < 0 || m.Get(field) > kMostPlayoffGames) m.Set(field, std::int16_t{0});
      // Won and lost come from the team table in memory, while the counters come from the file
      // just read.
      const auto& club = teams.TeamTable[At(t)];
      // On a date only the test for a club without a game is dropped; the range tests below still
      // apply.
      bool out = !dateMode && club.Get(tm::Wins) == 0 && club.Get(tm::Losses) == 0;
      for (auto field : {mr::WinsVsLeft, mr::LossesVsLeft, mr::WinsVsRight, mr::LossesVsRight})
        out = out || m.Get(field) < 0 || m.Get(field) > kMostSplitGames;
      // These counters are stored as unsigned bytes, so only the upper limit needs a test.
      for (auto field : {mr::OneRunWins, mr::OneRunLosses, mr::ExtraInningWins, mr::ExtraInningLosses})
        out = out || m.Get(field) > kMostCloseGames;
      if (!out) continue;
      const records::ManagerRecord before = m;
      for (auto field : {mr::WinsVsLeft, mr::LossesVsLeft, mr::WinsVsRight, mr::LossesVsRight}) m.Set(field, std::int16_t{0});
      for (auto field : {mr::OneRunWins, mr::OneRunLosses, mr::ExtraInningWins, mr::ExtraInningLosses})
        m.Set(field, std::uint8_t{0});
      // Records that already hold what a reset gives are left as they are.
      if (m.bytes != before.bytes) reset.push_back(t);
    }
  }
  if (reset.empty()) return;
  // The transaction is opened before the first write, so the records of all the reset clubs are
  // committed or dropped together.
  rosters::ChangeTransaction transaction;
  bool staged = false;
  {
    platform::RecordFile file(path, records::ManagerRecord::kRecordLength);
    staged = file.IsOpen();
    // Once a write fails, `staged` stays false and the short circuit skips the writes that remain.
    for (int t : reset)
      staged = staged && file.Write(mr::ManagerRecordNumber(t), teams.ManagerTable[At(t)].span()) &&
               file.Write(mr::LineupRecordNumber(t), teams.LineupTable[At(t)].span());
  }
  if (!staged) {
    transaction.Drop();
    platform::ShowMessage("The standings counters of the manager file " + path.string() + " could not be repaired.",
                          "Standings");
    return;
  }
  transaction.CommitAndTell("standings counters");
}

// The standings of `teams` (the league's table, or one replayed to a date);
// `dateKey` month x 100 + day counts the games after it as still to play.
// `dateSplits`, on a date, gives the splits columns that date's figures in
// place of the manager records' running totals.
std::vector<std::string> StandingsLines(int reportLeague, std::span<const records::TeamRecord> teams,
                                        const std::string& title, int dateKey,
                                        const std::array<season::DateSplits, 81>* dateSplits = nullptr) {
  const auto& lg = league::League();
  const auto& rules = lg.rules.LeagueRules;
  const bool oneDivision = rules.Get(lr::StandingsAsOneDivision) == 1;
  std::array<StandingsClub, kClubs + 1> by{};
  std::array<int, kClubs + 1> division{};
  std::vector<StandingsClub> active;
  // League 1 is clubs 1 to 40 and league 2 clubs 41 to 80; 0 takes both ranges.
  const int from = reportLeague == 2 ? 41 : 1, to = reportLeague == 1 ? 40 : kClubs;
  for (int t = from; t <= to; ++t) {
    const auto& r = teams[At(t)];
    if (r.Get(tm::Active) != 1) continue;
    by[At(t)] = {t, r.Get(tm::Wins), r.Get(tm::Losses), 0};
    // Ten club numbers make a division: club 10 gives 19 / 10 = 1, club 11 gives 2, club 41 gives
    // 5 and club 80 gives 8. With each league as one division the numbers are only 1 and 2.
    // Inactive clubs keep 0, which matches no division.
    division[At(t)] = oneDivision ? (t <= 40 ? 1 : 2) : (t + 9) / 10;
  }
  for (int g = 1; g <= lg.schedule.ScheduleCount; ++g) {
    const auto& game = lg.schedule.ScheduleTable[At(g)];
    // Month x 100 + day makes dates compare as plain numbers: for July 4 the key is 704, and a
    // game on July 5 has 705. On a date a later game counts whether it is marked "U" or "P",
    // because in standings as of that day it is still ahead; without a date only "U" counts.
    const bool left = dateKey > 0 ? game.Get(sg::Month) * 100 + game.Get(sg::Day) > dateKey &&
                                        (game.Get(sg::Status) == "U" || game.Get(sg::Status) == "P")
                                  : game.Get(sg::Status) == "U";
    if (!left) continue;
    // Each game left counts for both its clubs, and a club number outside 1 to 80 is passed over,
    // since it would index outside the array.
    for (int t : {int{game.Get(sg::VisitorTeam)}, int{game.Get(sg::HomeTeam)}})
      if (t >= 1 && t <= kClubs) ++by[At(t)].gamesLeft;
  }
  // The entries are copied only now, when their games left are complete. An inactive club may have
  // gained games left from the schedule, but its number is still 0, and that keeps it out.
  for (int t = 1; t <= kClubs; ++t)
    if (by[At(t)].number) active.push_back(by[At(t)]);
  const std::vector<int> order = StandingsOrder(active);

  season::ReportText t;
  t.Add(title).End().End();
  // A name never typed may hold zero bytes: the text ends there.
  auto named = [](std::string text) { return text.substr(0, text.find('\0')); };
  // The headings write the names as stored, 20 characters.
  const std::string first = FixedText(named(rules.Get(lr::LeagueNames, 1)), 20);
  const std::string second = FixedText(named(rules.Get(lr::LeagueNames, 2)), 20);
  // Filled while the division tables are written and read by the wild card lists afterwards, so
  // the divisions have to come first.
  std::array<bool, kClubs + 1> leader{};
  // These flags write each league's name once, above the first of its divisions that has clubs,
  // whichever division that is.
  bool firstHeading = false, secondHeading = false;
  const auto& setup = league::ProgramSetup();
  const bool reversed = setup.Get(records::game_setup::ReverseDivisionOrder) != 0;
  const int magicChoice = setup.Get(records::game_setup::StandingsMagicChoice);
  for (int i = 1; i <= 8; ++i) {
    // Reversed, the divisions run 4, 3, 2, 1 and then 8, 7, 6, 5: the order turns round within
    // each league, and the first league still comes first.
    const int d = !reversed ? i : i <= 4 ? 5 - i : 13 - i;
    // Members are picked in the overall order, so they are already ranked and the front one is the
    // division leader.
    std::vector<StandingsClub> members;
    for (int n : order)
      if (division[At(n)] == d) members.push_back(by[At(n)]);
    if (members.empty()) continue;
    const bool secondLeague = oneDivision ? d == 2 : d >= 5;
    if (oneDivision) {
      t.End();
    } else {
      if (!secondLeague && !firstHeading) {
        t.Add("  " + first);
        firstHeading = true;
      } else if (secondLeague) {
        t.End();
        if (!secondHeading) {
          t.Add("  " + second);
          secondHeading = true;
        }
      }
      t.End();
    }
    const std::string name = oneDivision ? (d == 1 ? first : second) : named(rules.Get(lr::DivisionNames, At(d)));
    t.Add("  " + platform::Left(name, 13)).Tab(20).Add("  W    L    Pct    GB");
    const StandingsClub& top = members.front();
    leader[At(top.number)] = true;
    // The elimination numbers show as the game preference asks: never, from a share of the leader's season on, or always.
    const double played = top.wins + top.losses, season = played + top.gamesLeft;
    // Choices 1 to 3 are quarters of the leader's season: choice 2 in a 162-game season shows the
    // column once he has played 0.25 x 2 x 162 = 81 games. Choice 4 always shows it, and other
    // values never do.
    const bool showElimination = magicChoice == 4 || (magicChoice >= 1 && magicChoice <= 3 && played >= 0.25 * magicChoice * season);
    if (showElimination) t.Add("    E# ");
    t.Add("  L10  Stk Runs  Opp  Diff   Home    Road     Div     vsL     vsR    1Run      EI").End();
    // Worked out once for the division, since only the leader's row can carry the "x-". A club
    // alone in its division does not get the mark, as its number stays at 1 or more.
    const bool clinched = MagicNumber(top, members) <= 0;
    for (const auto& c : members) {
      const auto& r = teams[At(c.number)];
      const auto& m = lg.teams.ManagerTable[At(c.number)];
      // Half the difference in games over even: 60-40 against 55-44 gives (20 - 11) / 2 = 4.5. The
      // order goes by the sort key, not by this figure, so it can be negative: behind a 10-2
      // leader a 20-9 club stands at -1.5.
      const double gb = ((top.wins - top.losses) - (c.wins - c.losses)) / 2.0;
      t.Add((c.number == top.number && clinched ? "x-" : "  ") + FixedText(r.Get(tm::City), 15));
      t.Tab(20).Add(R(c.wins, 3)).Tab(24).Add(R(c.losses, 4));
      t.Add(RightAligned(Format(c.wins + c.losses > 0 ? static_cast<double>(c.wins) / (c.wins + c.losses) : 0, "#.000"), 7));
      t.Add(gb == 0 ? std::string("     -") : RightAligned(Format(gb, "##0.0"), 6));
      if (showElimination) {
        if (c.number == top.number) {
          t.Add("     -");
        } else {
          // The leader's wins plus this club's losses that would put it out. At 90-60 and 85-65
          // with 12 games left each, it is 12 - 5 + 1 = 8. Halves, possible when the two seasons
          // differ in length, round up, and 0 or less prints "E".
          const int elimination = static_cast<int>(std::floor((top.gamesLeft + c.gamesLeft) / 2.0 - gb + 1 + 0.5));
          t.Add(elimination > 0 ? R(elimination, 6) : std::string("     E"));
        }
        t.Add(" ");
      }
      int lastWins = 0, lastLosses = 0;
      for (std::size_t k = 1; k <= 10; ++k) {
        // In the last ten results 2 is a win and 1 a loss; any other value adds to neither, so the
        // two figures can come to less than ten.
        lastWins += r.Get(tm::LastTenResults, k) == 2;
        lastLosses += r.Get(tm::LastTenResults, k) == 1;
      }
      t.Add(R(lastWins, 3) + "-" + L(lastLosses, 3));
      // Positive is a winning streak, negative a losing one. The cell is four characters wide in
      // each case, " W3 " or "W12 ", so that the runs columns stay in line.
      const int streak = r.Get(tm::Streak);
      t.Add(streak == 0 ? std::string("    ")
                        : (std::abs(streak) < 10 ? " " : "") + std::string(streak > 0 ? "W" : "L") +
                              FixedText(std::to_string(std::abs(streak)), 2) + (std::abs(streak) >= 10 ? " " : ""));
      const long long runs = r.TeamBattingTotals(2).Get(records::team_batting::Runs);
      const long long opp = r.TeamPitching(2).Get(records::team_pitching::RunsAllowed);
      t.Add(R(runs, 4) + R(opp, 5) + RightAligned(std::to_string(runs - opp), 6));
      const int homeWins = r.Get(tm::HomeWins), homeLosses = r.Get(tm::HomeLosses);
      t.Add(R(homeWins, 5) + "-" + L(homeLosses, 4));
      // The road record is what the total leaves after the home games: 60-40 with 35-15 at home
      // prints 25-25.
      t.Add(R(c.wins - homeWins, 3) + "-" + L(c.losses - homeLosses, 3));
      t.Add(R(r.Get(tm::DivisionWins), 4) + "-" + L(r.Get(tm::DivisionLosses), 4));
      // Both branches must end the row themselves: this one closes it and goes to the next club,
      // so the manager record's running totals are not added after the date's splits.
      if (dateSplits) {
        // A club with a game whose box is gone shows no splits rather than wrong ones.
        const season::DateSplits& d = (*dateSplits)[At(c.number)];
        if (d.known) {
          t.Add(R(d.winsVsLeft, 3) + "-" + L(d.lossesVsLeft, 4) + R(d.winsVsRight, 3) + "-" + L(d.lossesVsRight, 4));
          t.Add(R(d.oneRunWins, 3) + "-" + L(d.oneRunLosses, 4) + R(d.extraWins, 3) + "-" + std::to_string(d.extraLosses));
        }
        t.End();
        continue;
      }
      // The counters as the check before the report left them.
      t.Add(R(m.Get(mr::WinsVsLeft), 3) + "-" + L(m.Get(mr::LossesVsLeft), 4));
      t.Add(R(m.Get(mr::WinsVsRight), 3) + "-" + L(m.Get(mr::LossesVsRight), 4));
      t.Add(R(m.Get(mr::OneRunWins), 3) + "-" + L(m.Get(mr::OneRunLosses), 4));
      t.Add(R(m.Get(mr::ExtraInningWins), 3) + "-" + std::to_string(m.Get(mr::ExtraInningLosses))).End();
    }
  }
  if (rules.Get(lr::WildCard) != 0) {
    // The divisions (the two leagues, shown as one division each) that hold clubs.
    auto divisionsWithClubs = [&](int first, int last) {
      // Counts divisions with at least one club in the report, not all divisions of the league.
      // When only one league is reported, the other league's clubs are not in `order`.
      int used = 0;
      for (int d = first; d <= last; ++d)
        used += std::any_of(order.begin(), order.end(), [&](int n) { return division[At(n)] == d; });
      return used;
    };
    auto wildCard = [&](int from, int to, const std::string& leagueName, bool firstLeague) {
      // A wild card list needs at least two divisions with clubs, because with one there is no
      // race between divisions. When the leagues are shown as one division each, divisions 1 and 2
      // are the leagues themselves, and the second list is not held to this test.
      if (firstLeague ? divisionsWithClubs(1, 4) < 2 : !oneDivision && divisionsWithClubs(5, 8) < 2) return;
      t.End();
      if (firstLeague) t.Add("  Wild Card Standings").End();
      t.Add("  " + platform::Left(leagueName, 13)).Tab(17).Add("    W   L   Pct    GB ").End();
      const StandingsClub* wcLeader = nullptr;
      for (int n : order) {
        if (n < from || n > to) continue;
        // A division leader is left out; in the first league only once he has a win.
        if (leader[At(n)] && (!firstLeague || by[At(n)].wins > 0)) continue;
        const auto& c = by[At(n)];
        // The first club that passes the filters heads the list, and games behind are measured
        // from it, not from a division leader.
        if (!wcLeader) wcLeader = &c;
        const double gb = ((wcLeader->wins - wcLeader->losses) - (c.wins - c.losses)) / 2.0;
        t.Add("  " + platform::Left(teams[At(n)].Get(tm::City), 15));
        t.Tab(19).Add(RightAligned(Format(c.wins, "##0"), 3)).Tab(23).Add(RightAligned(Format(c.losses, "##0"), 3));
        t.Tab(27).Add(RightAligned(Format(c.wins + c.losses > 0 ? static_cast<double>(c.wins) / (c.wins + c.losses) : 0, "#.000"), 5));
        t.Tab(33).Add(gb == 0 ? std::string("    -") : RightAligned(Format(gb, "##0.0"), 5)).End();
      }
    };
    wildCard(1, 40, first, true);
    wildCard(41, 80, second, false);
  }
  return std::move(t).Lines();
}

}  // namespace

// The steps depend on their order: the counters are mended in the file first, and the reload after
// it brings the team tables in line with the files. When there is no team file, the report uses
// the tables already in memory.
std::vector<std::string> LeagueStandingsReportLines(int reportLeague) {
  // The league's name for the title, as the address book holds it.
  league::LoadAddressBook();
  CheckStandingsCounters(false);
  // The clubs and managers as the files now hold them.
  if (const std::string& folder = league::League().folders.LeagueFolder;
      !folder.empty() && platform::FileExists(league::leaguefile::InFolder(folder, tm::kFileName).host))
    league::LoadLeagueTeams();
  return LoadedStandingsReportLines(reportLeague);
}

// Works from the tables in memory, without the counter check or the reload, so the splits show
// whatever those tables hold. The date key of 0 leaves games left to the schedule status alone.
std::vector<std::string> LoadedStandingsReportLines(int reportLeague) {
  const auto& lg = league::League();
  return StandingsLines(reportLeague, std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size()),
                        FieldText(lg.records.LeagueDisplayName) + " Standings", 0);
}

// Replays the standings to the date and hands them on; a caller that already has them can use the
// other overload and spare the replay.
std::vector<std::string> StandingsOnDateReportLines(int month, int day) {
  return StandingsOnDateReportLines(season::StandingsOnDate(month, day), month, day);
}

std::vector<std::string> StandingsOnDateReportLines(const season::DateStandings& standings, int month, int day) {
  // A refusal becomes the whole report, and it returns before the check below can write to the
  // manager file.
  if (!standings.refusal.empty()) return {standings.refusal};
  // Slot 0 is empty so that the month number indexes directly; `month` must be 1 to 12.
  static constexpr const char* kMonths[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  league::LoadAddressBook();
  CheckStandingsCounters(true);
  return StandingsLines(0, std::span<const records::TeamRecord>(standings.teams.data(), standings.teams.size()),
                        FieldText(league::League().records.LeagueDisplayName) + " Standings on " + kMonths[month] +
                            season::SignedText(day),
                        month * 100 + day, &standings.splits);
}

// Answers from the words alone, without checking the options. The standings count as writing even
// with a date, because the counter check runs there too and may mend the manager file.
bool LeagueReportCommandWrites(const std::vector<std::string>& args) {
  if (args.size() < 2) return false;
  if (args[1] == "standings" || args[1] == "quick") return true;
  // A playoff grid leaves the clubs' playoff totals in "TeamPlf".
  const bool grid = args[1] == "batting" || args[1] == "pitching" || args[1] == "fielding";
  return grid && std::find(args.begin(), args.end(), "--playoffs") != args.end();
}

// Returns 0 when the report was printed, 1 when the tables it needs could not be loaded, and 2 for
// a wrong call or when the quick report answers with a message. Report text goes to standard
// output, errors to standard error.
int LeagueReportCommand(const std::vector<std::string>& args) {
  auto usage = [](const std::string& what) {
    std::fprintf(stderr,
                 "halvar-sim league-report: %s\n"
                 "usage: halvar-sim league-report standings|batting|pitching|fielding|allstar|injuries|quick\n"
                 "         [--set real|replay] [--playoffs] [--team 0-10] [--leagues 1,2,3] [--sections S,...]\n"
                 "         [--date M/D]\n"
                 "  --date: the standings as they stood at the end of that day\n"
                 "  --team: 0 all clubs, 1 and 2 a league, 3 to 10 a division (the grids; 1 or 2 for standings)\n"
                 "  --playoffs: the grids from the playoff lines\n"
                 "  quick: --leagues 1 the first, 2 the second, 3 both combined (default 3);\n"
                 "         --sections standings,scores,rankings,leaders,boxes (default all but boxes)\n",
                 what.c_str());
    return 2;
  };
  if (args.size() < 2) return usage("which report?");
  const std::string kind = args[1];
  int set = 2, leagueChoice = 0;
  bool playoffs = false;
  int dateMonth = 0, dateDay = 0;
  QuickReportChoice quick;
  // The added comma lets the last word end like the others, and empty words are dropped: "1,,3"
  // becomes "1" and "3".
  auto list = [](const std::string& text) {
    std::vector<std::string> words;
    std::string rest = text + ",";
    for (std::size_t at = 0, comma; (comma = rest.find(',', at)) != std::string::npos; at = comma + 1)
      if (comma > at) words.push_back(rest.substr(at, comma - at));
    return words;
  };
  for (std::size_t i = 2; i < args.size(); ++i) {
    // An option that needs a value but stands last matches no branch and ends as an unknown
    // option, as does --set with a word other than real or replay.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--set" && hasValue && (args[i + 1] == "real" || args[i + 1] == "replay")) {
      set = args[++i] == "real" ? 1 : 2;
    } else if (args[i] == "--playoffs") {
      playoffs = true;
    } else if (args[i] == "--date" && hasValue) {
      const std::string& v = args[++i];
      // Month 0 stands for no date given, so the range test also keeps a typed 0 from being taken
      // for that.
      if (std::sscanf(v.c_str(), "%d/%d", &dateMonth, &dateDay) != 2 || dateMonth < 1 || dateMonth > 12 ||
          dateDay < 1 || dateDay > 31)
        return usage("--date takes a month and day as M/D, not '" + v + "'");
    } else if (args[i] == "--team" && hasValue) {
      const std::string& v = args[++i];
      // Length and digits are tested before the conversion, so std::stoi gets one or two digits
      // and cannot throw.
      if (v.empty() || v.size() > 2 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
          std::stoi(v) > 10)
        return usage("--team takes 0 to 10, not '" + v + "'");
      leagueChoice = std::stoi(v);
    } else if (args[i] == "--leagues" && hasValue) {
      // The list replaces the default choice instead of adding to it, and --sections works the
      // same way.
      quick.leagues = {};
      for (const auto& w : list(args[++i])) {
        if (w != "1" && w != "2" && w != "3") return usage("--leagues takes 1, 2 and 3, not '" + w + "'");
        quick.leagues[At(w[0] - '0')] = true;
      }
    } else if (args[i] == "--sections" && hasValue) {
      quick.standings = quick.scores = quick.rankings = quick.leaders = quick.boxScores = false;
      for (const auto& w : list(args[++i])) {
        if (w == "standings") quick.standings = true;
        else if (w == "scores") quick.scores = true;
        else if (w == "rankings") quick.rankings = true;
        else if (w == "leaders") quick.leaders = true;
        else if (w == "boxes") quick.boxScores = true;
        else return usage("no section is called '" + w + "'");
      }
    } else {
      return usage("unknown option '" + args[i] + "'");
    }
  }
  std::vector<std::string> lines;
  if (kind == "standings" && dateMonth != 0) {
    lines = StandingsOnDateReportLines(dateMonth, dateDay);
  } else if (kind == "standings") {
    // Standings know only whole leagues, so a division choice of 3 to 10 gives the report for all
    // clubs.
    lines = LeagueStandingsReportLines(leagueChoice == 1 || leagueChoice == 2 ? leagueChoice : 0);
  } else if (kind == "batting" || kind == "pitching" || kind == "fielding" || kind == "injuries" || kind == "quick") {
    std::string problem;
    const auto table = LoadLeaderTable(&problem);
    if (!table) {
      std::fprintf(stderr, "halvar-sim league-report: %s\n", platform::Cp1252ToUtf8(problem).c_str());
      return 1;
    }
    if (kind == "injuries") lines = InjuryReportLines(*table);
    else if (kind == "quick") {
      // The last played day starts the box range, as the window chooses it.
      const auto [month, day] = LastPlayedDate();
      if (month != 0) quick.boxRange = {month, day, month, day};
      std::string message;
      lines = QuickLeagueReportLines(*table, quick, &message);
      if (!message.empty()) {
        std::fprintf(stderr, "halvar-sim league-report: %s\n", message.c_str());
        return 2;
      }
    } else {
      const auto ctx = CurrentBoardContext(*table, set, 0);
      const auto grid = kind == "batting" ? LeagueGridKind::Batting : kind == "pitching" ? LeagueGridKind::Pitching
                                                                                         : LeagueGridKind::Fielding;
      if (playoffs) {
        const auto& lg = league::League();
        // Playoff totals lie in the replay fields, so the grid below is built with set 2 whatever
        // --set says.
        const auto clubs = PlayoffClubTable(ctx.clubs, lg.teams.ManagerTable, *table, LoadPlayoffLines());
        WritePlayoffTeamFile(ctx.clubs, clubs, leagueChoice);
        lines = TeamComparisonLines(BuildLeagueStatisticsGrid(clubs, grid, 2, leagueChoice), grid);
      } else {
        // The real figures summed from the players first, as the window's opening does.
        std::vector<records::TeamRecord> clubs(ctx.clubs.begin(), ctx.clubs.end());
        // Only the real set is summed again from the players; replay totals are used as the club
        // records hold them. The sums go into the local copy, so the league's own table keeps its
        // figures.
        if (ctx.set == 1)
          for (int t = 1; t <= records::team::kLeagueTeams && static_cast<std::size_t>(t) < clubs.size(); ++t)
            league::SumTeamTotals(clubs[static_cast<std::size_t>(t)], t, table->players);
        lines = TeamComparisonLines(BuildLeagueStatisticsGrid(clubs, grid, ctx.set, leagueChoice),
                                    grid);
      }
    }
  } else if (kind == "allstar") {
    if (!LoadLeaguePlayerTable(false)) return 1;
    lines = AllStarVotingReportLines(1);
  } else {
    return usage("no report is called '" + kind + "'");
  }
  // Report lines are in code page 1252 up to this point; converting them only here lets the
  // reports count columns one byte to a character.
  for (const auto& l : lines) std::printf("%s\n", platform::Cp1252ToUtf8(l).c_str());
  return 0;
}

}  // namespace halvar::reports::leaders
