// The playoff series of a posted playoff game.
#include "season/posting/playoff_series.h"

#include <algorithm>
#include <initializer_list>

#include "league/files/playoffs.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "season/box/playoff_totals.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace po = records::playoff;
namespace lr = records::league_rules;

namespace {

// Series 15 is the last, so its winner is entered nowhere.
constexpr int kFinal = 15;

int MonthLength(int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return 28;
    default: return 30;
  }
}

bool In(int value, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), value) != set.end(); }

// The series moves on in the home club's pass, which sums that club's totals.
constexpr int kHomeSlot = 2;

// The home club's starter and finisher are filled in whatever the result, but the winner, save or
// loser only when that decision is the home club's own. Those are roster places without a side,
// and would otherwise credit a home player with a visitor's decision.
PlayoffGameCredits PostedCredits() {
  const int slot = kHomeSlot;
  const PostingState& s = S();
  PlayoffGameCredits c;
  c.starter = Starter(slot);
  c.finisher = Finisher(slot);
  if (!s.TieGame && slot == s.WinningSide) {
    c.winningPitcher = G().WinningPitcher;
    c.savePitcher = G().SavePitcher;
  }
  if (!s.TieGame && slot == s.LosingSide) c.losingPitcher = G().LosingPitcher;
  return c;
}

}  // namespace

// February 28 becomes day 29, passes 28 and turns into March 1. The carry is one month at most, so
// the date passed in must be a valid one.
CalendarDay NextCalendarDay(CalendarDay date) {
  ++date.day;
  if (date.day > MonthLength(date.month)) {
    date.day = 1;
    ++date.month;
  }
  if (date.month > 12) date.month = 1;
  return date;
}

// The sets hold the counts of games played after which a day is added. For "2-3-2" they are the
// pattern's running sums, 2 and 2 + 3 = 5.
bool TravelDayAfter(int winsNeeded, int format, int played) {
  switch (winsNeeded) {
    case 2: return (format == 0 || format == 1) && In(played, {1, 2});  // "1-1-1" and "1-2" alike
    case 3:
      if (format == 0) return played == 2;              // "2-3"
      if (format == 1) return In(played, {2, 4});       // "2-2-1"
      if (format == 2) return In(played, {1, 3});       // "1-2-2"
      return false;
    case 4:
      if (format == 0) return In(played, {2, 5});       // "2-3-2"
      if (format == 1) return In(played, {2, 4, 5, 6, 7});  // "2-2-1-1-1"
      return false;
    case 5:
      if (format == 0) return In(played, {2, 4, 6, 8});  // "2-2-2-2-1"
      if (format == 1) return In(played, {3, 7});        // "3-4-2"
      return false;
    default: return false;
  }
}

void PostPlayoffSeries() {
  const PostingState& s = S();
  auto& playoffs = league::League().playoffs;
  const int series = s.PlayoffSeries;
  const int bracket = playoffs.CurrentBracket;
  if (series < 1 || series > po::kSeries || bracket < 0 || bracket >= static_cast<int>(playoffs.PlayoffTable.size()))
    throw std::runtime_error("the playoff game names series " + Digits(series) + " of playoff " + Digits(bracket) +
                             ", which the playoffs do not hold");
  // Called once the series and bracket have passed the check and before the table is first
  // touched.
  league::PlayoffsAboutToChange();
  records::PlayoffRecord& r = playoffs.PlayoffTable[At(bracket)];
  const auto i = At(series);
  // The round indexes WinsNeeded: the posted one if set, else the one worked out from the series
  // number.
  const int round = std::clamp(s.PlayoffRound > 0 ? s.PlayoffRound : po::RoundOf(series), 1, 4);
  const int needed = r.Get(po::WinsNeeded, At(round));
  // With 0 for a tie, neither entrant matches below: no win is counted and the series cannot be
  // decided.
  const int winner = s.TieGame ? 0 : SideTeam(s.WinningSide);
  const int month = engine::TheGame().Today.month;
  const int day = engine::TheGame().Today.day;

  SumTeamPlayoffTotals(kHomeSlot, PostedCredits());
  r.Set(po::LastGameMonths, i, Held<std::uint8_t>(month));
  r.Set(po::LastGameDays, i, Held<std::uint8_t>(day));
  CalendarDay next = NextCalendarDay({month, day});

  int decided = 0;
  if (winner != 0 && winner == r.Get(po::SecondEntrants, i)) {
    AddHeld(r, po::SecondEntrantWins, i, 1);
    // Equality holds just on the win that reaches the number needed, and that win sends the club
    // on.
    if (r.Get(po::SecondEntrantWins, i) == needed) decided = winner;
  } else if (winner != 0 && winner == r.Get(po::FirstEntrants, i)) {
    AddHeld(r, po::FirstEntrantWins, i, 1);
    if (r.Get(po::FirstEntrantWins, i) == needed) decided = winner;
  }
  const int played = r.Get(po::FirstEntrantWins, i) + r.Get(po::SecondEntrantWins, i);
  // The format is looked up by the longest possible length of the series: 4 wins needed gives 2 *
  // 4 - 1 = 7.
  const int format = league::League().rules.LeagueRules.Get(lr::PlayoffFormat, At(std::clamp(2 * needed - 1, 1, 9)));
  // In a "2-3-2" at 1-1 after a game on October 5, `played` is 2, so the next date moves from the
  // 6th to the 7th.
  if (needed != 1 && decided == 0 && TravelDayAfter(needed, format, played)) next = NextCalendarDay(next);
  r.Set(po::SeriesMonths, i, next.month);
  r.Set(po::SeriesDays, i, next.day);

  const int game = std::clamp(played, 0, po::kGamesPerSeries);
  const auto slot = po::GameIndex(series, game);
  r.Set(po::GameScoreLines, slot,
        platform::Trim(SideClub(1).Get(records::team::City)) + platform::Str(G().RunsBySide[1]) + " " +
            platform::Trim(SideClub(2).Get(records::team::City)) + platform::Str(G().RunsBySide[2]));
  r.Set(po::GameBoxFiles, slot, G().BoxFileName);
  r.Set(po::PlayedMonths(series, game), Held<std::uint8_t>(month));
  r.Set(po::PlayedDays(series, game), Held<std::uint8_t>(day));

  if (decided != 0 && series < kFinal) {
    const auto n = At(po::NextSeries(series));
    // The first winner to arrive takes the empty first place and the later one the second, so the
    // order of entry follows the order in which the series end.
    if (r.Get(po::FirstEntrants, n) != 0)
      r.Set(po::SecondEntrants, n, decided);
    else
      r.Set(po::FirstEntrants, n, decided);
    r.Set(po::SeriesMonths, n, 0);
    r.Set(po::SeriesDays, n, 0);
  }
  if (!league::SavePlayoffs()) throw std::runtime_error("the playoff file could not be written");
}

}  // namespace halvar::season
