/*
 * Places series into the rounds of a SeasonPlan, turns the finished plan into dated games of the
 * league's schedule table, and words the refusals for a season already begun. AddSeries and
 * AddSeriesInRound check a pairing and hand it to Place, which writes the series lists and the
 * tallies those checks read. BuildScheduleFromPlan comes after the last series is placed: it
 * shuffles rounds and clubs inside the plan itself, then writes the games. Two rounds make a week,
 * an odd round opening it and the next even round closing it.
 */
#include "season/schedule/season_plan.h"

#include <algorithm>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

bool Club(int team) { return team >= 1 && team <= 80; }
// Divisions are blocks of ten numbers: (10 - 1) / 10 is 0 and (11 - 1) / 10 is 1, so clubs 10 and
// 11 are in different ones.
bool SameDivision(int a, int b) { return (a - 1) / 10 == (b - 1) / 10; }

// Checks nothing: the callers must have found both clubs valid and free in round r, and a slot
// left in the lists. The length is the round's own, so the series placed in one round share it.
void Place(SeasonPlan& plan, int r, int home, int visitor) {
  const int length = plan.RoundSeriesLength[static_cast<std::size_t>(r)];
  ++plan.SeriesInRound[static_cast<std::size_t>(r)];
  // The lists count from 1, so the raised count is the new series' index.
  const auto n = static_cast<std::size_t>(++plan.SeriesCount);
  plan.SeriesHomeTeam[n] = home;
  plan.SeriesVisitorTeam[n] = visitor;
  plan.SeriesLength[n] = length;
  plan.SeriesRound[n] = r;
  plan.TeamRoundBusy[static_cast<std::size_t>(home)][static_cast<std::size_t>(r)] = 1;
  plan.TeamRoundBusy[static_cast<std::size_t>(visitor)][static_cast<std::size_t>(r)] = 1;
  const auto h = static_cast<std::size_t>(home), v = static_cast<std::size_t>(visitor);
  const auto l = static_cast<std::size_t>(length);
  ++plan.HomeSeries[h][l];
  ++plan.RoadSeries[v][l];
  const int homeDivision = TeamDivisionOf(home), visitorDivision = TeamDivisionOf(visitor);
  ++plan.HomeVsDivision(home, visitorDivision, length);
  ++plan.RoadVsDivision(visitor, homeDivision, length);
  // Interleague series and those between divisions of one league have tallies of their own. A
  // series inside a division is in neither and shows only in the general counts.
  if (TeamLeagueOf(home) != TeamLeagueOf(visitor)) {
    ++plan.InterHomeSeries[h][l];
    ++plan.InterRoadSeries[v][l];
  } else if (homeDivision != visitorDivision) {
    ++plan.IntraHomeSeries[h][l];
    ++plan.IntraRoadSeries[v][l];
  }
  ++plan.HomeVsTeam(home, visitor, length);
  ++plan.RoadVsTeam(visitor, home, length);
}

// The strict comparison leaves a free slot for Place, which raises SeriesCount before it writes.
bool Placeable(const SeasonPlan& plan, int home, int visitor) {
  return Club(home) && Club(visitor) && home != visitor && plan.SeriesCount < kMaxSeries;
}

}  // namespace

// Uses the club numbers directly as indexes into TeamRoundBusy, so callers test them first.
bool OpenRound(const SeasonPlan& plan, int r, int home, int visitor, int length) {
  if (r < 1 || r > plan.RoundCount || r == plan.AllStarRound) return false;
  if (plan.RoundSeriesLength[static_cast<std::size_t>(r)] != length) return false;
  return plan.TeamRoundBusy[static_cast<std::size_t>(home)][static_cast<std::size_t>(r)] == 0 &&
         plan.TeamRoundBusy[static_cast<std::size_t>(visitor)][static_cast<std::size_t>(r)] == 0;
}

int OpenRoundCount(const SeasonPlan& plan, int home, int visitor, int length) {
  if (!Club(home) || !Club(visitor)) return 0;
  int open = 0;
  for (int r = 1; r <= plan.RoundCount; ++r) open += OpenRound(plan, r, home, visitor, length) ? 1 : 0;
  return open;
}

// The length is held to 2 to 4 before it serves as an index into Quota and the tallies.
bool AddSeries(SeasonPlan& plan, int home, int visitor, int length) {
  if (!Placeable(plan, home, visitor) || length < 2 || length > 4) return false;
  const int quota = plan.Quota[static_cast<std::size_t>(length)];
  // The quota caps home and road series of a length separately, so the home club is tested on its
  // home count and the visitor on its road count.
  if (plan.HomeSeries[static_cast<std::size_t>(home)][static_cast<std::size_t>(length)] >= quota ||
      plan.RoadSeries[static_cast<std::size_t>(visitor)][static_cast<std::size_t>(length)] >= quota)
    return false;
  int chosen = 0;
  // Picks the open round that already holds the most series, and the earliest of equals, because
  // the loop runs backwards with >=. If rounds 3, 7 and 9 are open with 5, 5 and 4 series, the
  // choice goes from 9 to 7 to 3.
  for (int r = plan.RoundCount; r >= 1; --r) {
    if (!OpenRound(plan, r, home, visitor, length)) continue;
    if (chosen == 0 || plan.SeriesInRound[static_cast<std::size_t>(r)] >= plan.SeriesInRound[static_cast<std::size_t>(chosen)])
      chosen = r;
  }
  if (chosen == 0) return false;
  Place(plan, chosen, home, visitor);
  return true;
}

// The caller names the round, so neither the quotas nor AllStarRound are consulted, and the series
// takes whatever length that round has.
bool AddSeriesInRound(SeasonPlan& plan, int r, int home, int visitor) {
  if (!Placeable(plan, home, visitor) || r < 1 || r > kMaxRounds) return false;
  if (plan.TeamRoundBusy[static_cast<std::size_t>(home)][static_cast<std::size_t>(r)] != 0 ||
      plan.TeamRoundBusy[static_cast<std::size_t>(visitor)][static_cast<std::size_t>(r)] != 0)
    return false;
  Place(plan, r, home, visitor);
  return true;
}

// Gives the two places that meet in pairing i of round g when n places play a round robin. With n
// even, place n stays fixed and the others turn: for n = 4, round 1 gives (4,1) and (3,2), round 2
// gives (4,2) and (1,3). With n odd, place g sits out: for n = 5, round 1 gives (5,2) and (4,3).
std::pair<int, int> CirclePositions(int n, int g, int i) {
  int a = 0, b = 0;
  if (n % 2 == 0) {
    b = g + i - 1;
    if (b >= n) b = b - n + 1;
    a = n;  // the fixed place
    if (i > 1) {
      a = n - i + g;
      if (a >= n) a = a - n + 1;
    }
  } else {
    a = g - i;
    if (a <= 0) a += n;
    b = g + i;
    if (b > n) b -= n;
  }
  return {a, b};
}

PlannedGames PlannedGamesOf(const SeasonPlan& plan, int team) {
  PlannedGames g;
  for (int i = 1; i <= plan.SeriesCount; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (plan.SeriesHomeTeam[n] == team) g.home += plan.SeriesLength[n];
    if (plan.SeriesVisitorTeam[n] == team) g.road += plan.SeriesLength[n];
  }
  g.games = g.home + g.road;
  return g;
}

// Day 1 is the start date itself, hence the loop from 2. From April 1, day 30 is April 30 and day
// 31 is May 1; after December comes January.
std::pair<int, int> SeasonDay(int startMonth, int startDay, int d) {
  // Each entry is one more than the month's last day, the value at which the date rolls over.
  // February has 28 days here in every year.
  static constexpr int kLimit[13] = {0, 32, 29, 32, 31, 32, 31, 32, 32, 31, 32, 31, 32};
  int month = startMonth, day = startDay;
  for (int i = 2; i <= d; ++i) {
    ++day;
    if (day >= kLimit[month]) {
      day = 1;
      month = month == 12 ? 1 : month + 1;
    }
  }
  return {month, day};
}

namespace {

// A meeting with home and visitor reversed counts too. If a is itself next to b, a series of round
// a finds itself in that neighbour, so adjoining rounds that hold series are not exchanged.
bool MeetsNear(const SeasonPlan& plan, int a, int b) {
  // A series of round a meets the same clubs in round b - 1 or b + 1.
  for (int j = 1; j <= plan.SeriesCount; ++j) {
    if (plan.SeriesRound[static_cast<std::size_t>(j)] != a) continue;
    const int h = plan.SeriesHomeTeam[static_cast<std::size_t>(j)], v = plan.SeriesVisitorTeam[static_cast<std::size_t>(j)];
    for (int k = 1; k <= plan.SeriesCount; ++k) {
      const int r = plan.SeriesRound[static_cast<std::size_t>(k)];
      if (r != b - 1 && r != b + 1) continue;
      const int kh = plan.SeriesHomeTeam[static_cast<std::size_t>(k)], kv = plan.SeriesVisitorTeam[static_cast<std::size_t>(k)];
      if ((kh == h && kv == v) || (kh == v && kv == h)) return true;
    }
  }
  return false;
}

bool ExchangeAllowed(const SeasonPlan& plan, const std::array<int, kMaxRounds + 2>& friday, int a, int b,
                     bool twoGameRoundsMove) {
  // The -1 for a round off the plan equals no length, so looking at a - 1 or b + 1 needs no range
  // check of its own.
  const auto L = [&](int r) { return r >= 1 && r <= plan.RoundCount ? plan.RoundSeriesLength[static_cast<std::size_t>(r)] : -1; };
  switch (L(a)) {
    case 2:
      // Depends on the order of the draw: a two-game round drawn as a may trade with a three-game
      // b, but not the other way round.
      return twoGameRoundsMove && L(b) == 3;
    case 3:
      return L(b) == 3 || (L(a + 1) == 4 && L(b + 1) == 4 && friday[static_cast<std::size_t>(a)] == 1 &&
                           friday[static_cast<std::size_t>(b)] == 1);
    case 4:
      // Four-game rounds trade only between even places whose weeks are alike, so that both keep
      // their starting day: either a three-game round comes before each, or both carry the friday
      // mark.
      return L(b) == 4 && a % 2 == 0 && b % 2 == 0 &&
             ((L(a - 1) == 3 && L(b - 1) == 3) ||
              (friday[static_cast<std::size_t>(a)] == 1 && friday[static_cast<std::size_t>(b)] == 1));
    default:
      return false;
  }
}

}  // namespace

// Changes the plan as well as the table. SeriesRound and the two team lists are rewritten, while
// TeamRoundBusy and the tallies still describe the plan as it was placed, so series are to be
// added before this call.
int BuildScheduleFromPlan(SeasonPlan& plan, int startMonth, int startDay, bool twoGameRoundsMove) {
  if (startMonth < 1 || startMonth > 12) startMonth = 4;
  if (startDay < 1) startDay = 1;
  // SeasonDay knows no February 29, so the start moves to the 28th.
  if (startMonth == 2 && startDay == 29) startDay = 28;
  std::array<int, kMaxRounds + 2> friday{};
  std::vector<std::uint8_t> doubleheader(static_cast<std::size_t>(plan.SeriesCount) + 1, 0);
  for (int i = 1; i <= plan.SeriesCount; ++i) {
    const int r = plan.SeriesRound[static_cast<std::size_t>(i)];
    // Two four-game rounds in one week make eight games for seven days. The second one therefore
    // starts on the week's fifth day and plays its last two games on one day.
    if (plan.SeriesLength[static_cast<std::size_t>(i)] == 4 && r % 2 == 0 && r >= 2 &&
        plan.RoundSeriesLength[static_cast<std::size_t>(r - 1)] == 4) {
      doubleheader[static_cast<std::size_t>(i)] = 1;
      friday[static_cast<std::size_t>(r)] = 1;
    }
  }
  // Rounds exchanged: the last never moves, neighbours never meet twice
  // running. A plan of one or two rounds still makes every draw (both give 1).
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // Drawing up to RoundCount - 1 is what keeps the last round in place.
    const int a = formulas::RandomNumber(plan.RoundCount - 1);
    const int b = formulas::RandomNumber(plan.RoundCount - 1);
    if (a == b || !ExchangeAllowed(plan, friday, a, b, twoGameRoundsMove)) continue;
    if (MeetsNear(plan, a, b) || MeetsNear(plan, b, a)) continue;
    // The friday mark follows the series to their new round. doubleheader is indexed by series and
    // needs no move.
    std::swap(friday[static_cast<std::size_t>(a)], friday[static_cast<std::size_t>(b)]);
    for (int i = 1; i <= plan.SeriesCount; ++i) {
      int& r = plan.SeriesRound[static_cast<std::size_t>(i)];
      if (r == a) r = b;
      else if (r == b) r = a;
    }
  }
  // Clubs of one division exchange their schedule lines.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const int x = formulas::RandomNumber(80);
    const int y = formulas::RandomNumber(80);
    if (x == y || !ClubActive(x) || !ClubActive(y) || !SameDivision(x, y)) continue;
    // Renames x and y throughout the plan, so each takes over the other's opponents and dates. The
    // else keeps a club just renamed from being turned back.
    for (int i = 1; i <= plan.SeriesCount; ++i) {
      for (auto* side : {&plan.SeriesHomeTeam, &plan.SeriesVisitorTeam}) {
        int& t = (*side)[static_cast<std::size_t>(i)];
        if (t == x) t = y;
        else if (t == y) t = x;
      }
    }
  }
  // The games' year is the league's, given them by the next load.
  auto& s = league::League().schedule;
  const bool begun = [&] {
    for (int i = 1; i <= s.GamesInTable(); ++i)
      if (GameStatus(s.ScheduleTable[static_cast<std::size_t>(i)]) == 'P') return true;
    return false;
  }();
  int at = 0;
  if (begun) {
    KeepOnlyPostedGames();
    at = s.GamesInTable();
  } else {
    for (int i = 1; i <= s.GamesInTable(); ++i) s.ScheduleTable[static_cast<std::size_t>(i)] = {};
  }
  int written = 0;
  // A full table ends the writing early, and the returned count then falls short of the plan's
  // games.
  for (int i = 1; i <= plan.SeriesCount && at < league::kMaxScheduleGames; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const int r = plan.SeriesRound[n];
    const int length = plan.SeriesLength[n];
    enum { kMonday, kThursday, kFriday } start = kMonday;
    if (friday[static_cast<std::size_t>(r)] == 1) start = kFriday;
    else if (r % 2 == 0) start = length == 4 ? kThursday : kFriday;
    // The offset is the number of days before the series' first game, with the start date counted
    // as the week's Monday whatever day it is. Round 3 gets 7; round 4 gets 10 for a Thursday
    // start and 11 for a Friday one.
    int offset = r == 1 ? 0 : 7 * ((r - 1) / 2) + (start == kThursday ? 3 : start == kFriday ? 4 : 0);
    for (int g = 1; g <= length && at < league::kMaxScheduleGames; ++g) {
      // The last game of a doubleheader series keeps the day before it: in round 2 the offset
      // starts at 4 and the games fall on days 5, 6, 7 and 7.
      if (!(g == length && doubleheader[n] == 1)) ++offset;
      const auto [month, day] = SeasonDay(startMonth, startDay, offset);
      records::ScheduleGameRecord& e = s.ScheduleTable[static_cast<std::size_t>(++at)];
      e = {};
      e.Set(sg::VisitorTeam, plan.SeriesVisitorTeam[n]);
      e.Set(sg::HomeTeam, plan.SeriesHomeTeam[n]);
      e.Set(sg::ManagerKinds, 1, "C");
      e.Set(sg::ManagerKinds, 2, "C");
      e.Set(sg::Month, month);
      e.Set(sg::Day, day);
      e.Set(sg::Status, "U");
      // Beside a begun season's kept games the new ones read as added since
      // the load, so deleting one asks nothing; a whole new schedule leaves it blank.
      if (begun) e.Set(sg::StatusAtLoad, "X");
      // The second game of a doubleheader is numbered by the next load.
      e.Set(sg::GameOfDay, 1);
      e.Set(sg::DayNight, "N");
      e.Set(sg::ParkNumber, sg::kHomePark);
      ++written;
    }
  }
  s.ScheduleCount = at;
  return written;
}

// Returns an empty text when the plan fits. Judged by the active club with the most posted games:
// with a season of 162 and 100 posted, 62 more games a club pass, while 70 are refused with room
// for 62.
std::string BegunSeasonRefusal(int gamesPerClub) {
  const auto& s = league::League().schedule;
  std::vector<int> posted(81, 0), scheduled(81, 0);
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    const char status = GameStatus(g);
    if (status == 'D' || status == 'X') continue;
    for (int team : {static_cast<int>(g.Get(sg::VisitorTeam)), static_cast<int>(g.Get(sg::HomeTeam))}) {
      if (team < 1 || team > 80) continue;
      ++scheduled[static_cast<std::size_t>(team)];
      if (status == 'P') ++posted[static_cast<std::size_t>(team)];
    }
  }
  int length = league::League().rules.LeagueRules.Get(records::league_rules::SeasonGames);
  // Without a season length in the rules, the largest number of games any club has in the table
  // stands in.
  if (length <= 0) length = *std::max_element(scheduled.begin(), scheduled.end());
  int busiest = 0;
  for (int team = 1; team <= 80; ++team)
    if (ClubActive(team) && posted[static_cast<std::size_t>(team)] > posted[static_cast<std::size_t>(busiest)]) busiest = team;
  const int most = posted[static_cast<std::size_t>(busiest)];
  if (busiest == 0 || most + gamesPerClub <= length) return "";
  const int room = std::max(0, length - most);
  return "the season has begun: " + ClubCity(busiest) + " has " + std::to_string(most) + " games posted, and " +
         std::to_string(gamesPerClub) + " more a club would pass the season's " + std::to_string(length) +
         (room > 0 ? "; build a plan of at most " + std::to_string(room) + " games a club, or reset the season first"
                   : "; reset the season first");
}

// Gives {0, 0} when nothing is posted. Pairs compare by month and then day, and the whole table is
// scanned because it need not be in date order.
std::pair<int, int> LastPostedDate() {
  const auto& s = league::League().schedule;
  std::pair<int, int> last{0, 0};
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    if (GameStatus(g) != 'P') continue;
    last = std::max(last, std::pair<int, int>(g.Get(sg::Month), g.Get(sg::Day)));
  }
  return last;
}

std::string BegunSeasonStartRefusal(int month, int day, bool movable) {
  const auto [lastMonth, lastDay] = LastPostedDate();
  // The start must be strictly later: with games posted through 6/14, a start on 6/14 is refused
  // and one on 6/15 passes.
  if (lastMonth == 0 || std::pair(month, day) > std::pair(lastMonth, lastDay)) return "";
  // A club would play a new game on or before a day it has already played.
  const std::string through = std::to_string(lastMonth) + "/" + std::to_string(lastDay);
  return "the season has begun: games are posted through " + through + ", and new games from " +
         std::to_string(month) + "/" + std::to_string(day) + " would fall among them; " +
         (movable ? "start them after " + through + ", or reset the season first" : "reset the season first");
}

}  // namespace halvar::season
