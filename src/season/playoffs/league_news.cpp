/*
 * Gathers one calendar day's news from two sources and lays it out as text: players' moves come
 * from the player file, read afresh on each call, and headlines and games to play from the
 * schedule already in memory. LatestPlayedDate scans that schedule for a date, but NewsOfDate
 * takes whatever date it is given and doesn't depend on it. The text lines carry the headlines and
 * scheduled games; joins and leaves stay in the DayNews alone.
 */
#include "season/playoffs/league_news.h"

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "season/box/report_text.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace sg = records::schedule_game;
namespace pl = records::player;

namespace {

std::string ShortMonth(int month) {
  static constexpr const char* kNames[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kNames[month] : "";
}

}  // namespace

// Dates compare as month * 100 + day, so April 5 (405) comes before October 1 (1001). With no
// played game the result is December 31, and a latest date in January or February becomes March
// 30.
std::pair<int, int> LatestPlayedDate() {
  const auto& s = league::League().schedule;
  int month = 12, day = 31, key = 0;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    if (GameStatus(g) != 'P') continue;
    const int k = g.Get(sg::Month) * 100 + g.Get(sg::Day);
    if (k > key) {
      key = k;
      month = g.Get(sg::Month);
      day = g.Get(sg::Day);
    }
  }
  if (month < 3) return {3, 30};
  return {month, day};
}

DayNews NewsOfDate(int month, int day) {
  DayNews news;
  news.date = ShortMonth(month) + SignedText(day);
  // The league's players straight from the player file: the news changes nothing it reads.
  const auto file = platform::HostPath(league::League().folders.LeagueFolder + std::string(pl::kFileName));
  // A file that can't be read counts as empty: the player lists stay empty and the schedule part
  // still runs.
  const std::string bytes = platform::ReadWholeFile(file).value_or("");
  // Whole-number division drops an incomplete last record, so the copy below stays inside `bytes`.
  const std::size_t count = bytes.size() / pl::kRecordLength;
  records::PlayerRecord p;
  for (std::size_t n = 0; n < count && n < 35000; ++n) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(n * pl::kRecordLength), pl::kRecordLength, p.bytes.begin());
    const int team = p.Get(pl::TeamNumber);
    if (team < 1 || team > 80) continue;
    const std::string row = TrimBlanks(p.Get(pl::FirstName)) + " " + TrimBlanks(p.Get(pl::LastName));
    const std::string city = ClubCity(team);
    if (p.Get(pl::AvailableFromMonth) == month && p.Get(pl::AvailableFromDay) == day)
      news.joins.push_back(row + " joins " + city);
    if (p.Get(pl::AvailableToMonth) == month && p.Get(pl::AvailableToDay) == day)
      news.leaves.push_back(row + " leaves " + city);
    // An inactive span's start is a leave and its stop a join. Repeats aren't merged, so a player
    // whose dates coincide can be listed twice.
    for (std::size_t k = 1; k <= 5; ++k) {
      if (p.Get(pl::InactiveStartMonth, k) == month && p.Get(pl::InactiveStartDay, k) == day)
        news.leaves.push_back(row + " leaves " + city);
      if (p.Get(pl::InactiveStopMonth, k) == month && p.Get(pl::InactiveStopDay, k) == day)
        news.joins.push_back(row + " joins " + city);
    }
  }
  const auto& s = league::League().schedule;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.Get(sg::Month) != month || g.Get(sg::Day) != day) continue;
    const char status = GameStatus(g);
    if (status == 'P') {
      std::string text = g.Get(sg::Headline);
      const std::string note = TrimBlanks(g.Get(sg::InjuryNote));
      if (note.size() >= 3) {
        const std::string raw = g.Get(sg::InjuryNote);
        // Keeps what stands before the first bracket, or the whole note without one: "Abcd (12
        // days)" adds "  Injury: Abcd". The length test that follows counts blanks, as trimming
        // comes later.
        const std::string before = raw.substr(0, raw.find('('));
        if (before.size() > 3) text += "  Injury: " + TrimBlanks(before);
      }
      news.headlines.push_back({i, text});
    } else if (status == 'U' || status == 'N') {
      news.scheduled.push_back(ClubCity(g.Get(sg::VisitorTeam)) + " @ " + ClubCity(g.Get(sg::HomeTeam)));
    }
  }
  return news;
}

std::vector<std::string> NewsReportLines(const DayNews& news) {
  std::vector<std::string> lines = {"News for " + news.date, "", "Headlines"};
  for (const auto& h : news.headlines) lines.push_back(h.text);
  lines.emplace_back();
  lines.push_back("Scheduled Games");
  for (const auto& g : news.scheduled) lines.push_back(g);
  return lines;
}

}  // namespace halvar::season
