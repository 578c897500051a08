// Missed games, the post-game injury and its history line, rest days,
// stamina form and the pitch counts of the days after a game.
#include "season/posting/player_condition.h"

#include "engine/core/game_services.h"
#include "engine/core/play_values.h"
#include "engine/core/this_game_line.h"
#include "engine/results/odd_plays/injuries.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace pr = records::player;
namespace px = records::player_extra;
namespace lr = records::league_rules;
namespace pl = records::pitching_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;

namespace {

constexpr int kNeedsRest = 99;         // an InjuredUntilMonth of 99 or more: needs a rest day
// Ceiling for the rest mark, which grows from 99 each time a tired player is used again.
constexpr int kMostTired = 199;
constexpr int kMostDaysInARow = 250;
constexpr int kInjuryTries = 20;
constexpr int kMostPostGameInjuries = 2;
constexpr int kPitchesBound = 250;
constexpr int kDefaultEraYear = 2010;  // a real season outside the era table
constexpr int kNormalForm = 4;
constexpr std::string_view kInjuryHistoryFile = "BBInjuryHistory.txt";

int R(int n) { return formulas::RandomNumber(n); }
double U() { return formulas::RandomValue(); }
const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
int Month() { return engine::TheGame().Today.month; }
int Day() { return engine::TheGame().Today.day; }

// A month outside 1 to 12, such as a rest mark, gives an empty name instead of an index beyond the
// table.
std::string MonthName(int month) {
  if (month < 1 || month > 12) return {};
  return league::League().names.MonthNames[At(month)];
}

// Sums nine positions, so a game played at two of them can count twice; the rest rules only ask
// whether the sum is above zero.
int FieldingGames(const records::PlayerRecord& p, int set) {
  int games = 0;
  for (int pos = 1; pos <= 9; ++pos) games += p.Fielding(pos, set).Get(fl::Games);
  return games;
}

// Games of a real season of `year` (league 1), as the league's season-length factor scales them.
double EraSeasonGames(int year) {
  if (year < records::era::kFirstYear || year > records::era::kLastYear) year = kDefaultEraYear;
  return league::League().era.At(year, 1).Get(records::era::Games) * league::League().teams.SeasonLengthFactor;
}

// His main position's name for the history line: " P" for a pitcher, else the
// position with the most real games ("DH" with none).
std::string PositionPart(const records::PlayerRecord& p) {
  constexpr int kReal = records::stat_set::kReal;
  if (p.Pitching(kReal).Get(pl::Games) >= p.BattingExtra(kReal).Get(be::Games)) return " P";
  int best = records::position::kDesignatedHitter, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int games = p.Fielding(pos, kReal).Get(fl::Games);
    // A strict comparison: with equal games the lower position number stays.
    if (games > most) {
      most = games;
      best = pos;
    }
  }
  std::string name = league::League().names.PositionNames[At(best)];
  if (name.empty()) name = best == records::position::kDesignatedHitter ? "DH" : std::to_string(best);
  return " " + platform::Trim(name);
}

// Adds one line with the date, city, player, position and return date. It throws when the write
// fails, and by then DrawPostGameInjury has already set the return date and the injury note.
void AppendInjuryHistory(int side, int place, int returnMonth, int returnDay) {
  const auto& p = Player(side, place);
  std::string line = platform::FixedText(MonthName(Month()) + platform::Str(Day()), 8);
  line += SideClub(side).Get(records::team::City);
  line += " " + platform::Trim(p.Text(pr::FirstName)) + " " + platform::Trim(p.Text(pr::LastName));
  line += PositionPart(p);
  line += " (" + MonthName(returnMonth) + platform::Str(returnDay) + ")\r\n";
  const auto path = platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, kInjuryHistoryFile));
  if (!platform::AppendToFile(path, line))
    throw std::runtime_error("the injury history file " + path.string() + " could not be written");
}

// Accepts a batter of this game with an at-bat or a walk who threw no pitch. A month of 0 rules
// out both a dated injury and a rest mark. The place is drawn at random and may be empty, hence
// the first test.
bool InjuryCandidate(int side, int place) {
  if (!SlotPlayer(side, place)) return false;
  const auto& p = Player(side, place);
  const BattingCounts b = GameBatting(side, place);
  return p.Get(pr::InjuredUntilMonth) == 0 && p.Get(pr::Inactive) == 0 && PitchesThrown(side, place) < 1 &&
         b.atBats + b.walks > 0;
}

// The length of an injury and the date it ends.
struct InjuryLength {
  int days = 0;
  int month = 0;
  int day = 0;
};

// The post-game injury's length and return date come from the in-game
// injury's own rules (his ratings, the league's longest injury, the date).
InjuryLength PostGameInjuryLength(int side, int place) {
  // The call leaves its results in shared state, the days in the game and the date in the play, so
  // they are read right after it.
  engine::CheckPlayerInjury(side, place);
  const auto& play = engine::SharedPlay();
  return {G().InjuryDays, play.InjuryUntilMonth, play.InjuryUntilDay};
}

}  // namespace

void CountMissedGames(int side) {
  const int slot = side;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(slot, place)) continue;
    auto& p = Player(slot, place);
    const auto& x = ExtraAsIs(slot, place);
    // One sign of four is enough, so a player in the box score without a counted game has still
    // appeared.
    const bool appeared = p.Pitching(records::stat_set::kGame).Get(pl::Games) > 0 ||
                          p.BattingExtra(records::stat_set::kGame).Get(be::Games) > 0 ||
                          PitchesThrown(slot, place) >= 1 || BoxScoreOrder(slot, place) >= 1;
    if (!appeared) {
      // Both halves of the date must be set: a rest mark puts 99 in the month alone, and sitting
      // out with no day set is no missed game.
      if (p.Get(pr::InjuredUntilMonth) != 0 && p.Get(pr::InjuredUntilDay) != 0) {
        if (x.Get(px::InjuryFlag) == 1)
          AddHeld(Extra(slot, place), px::MissedSuspended, 1);
        else
          AddHeld(Extra(slot, place), px::MissedInjured, 1);
      }
      continue;
    }
    // Ejected in this game, as the strikeout, walk or hit-batter result marked him.
    if (engine::SharedGame().EjectedInGame[At(slot)][At(place)] > 0)
      AddHeld(Extra(slot, place), px::Ejections, 1);
    // Reached only by a player who appeared. On the return date itself, month and day are cleared
    // together.
    if (p.Get(pr::InjuredUntilMonth) == Month() && p.Get(pr::InjuredUntilDay) == Day()) {
      p.Set(pr::InjuredUntilMonth, 0);
      p.Set(pr::InjuredUntilDay, 0);
    }
  }
}

// Acts on side 1's pass only, so a game gets one draw, and that draw can pick a player of either
// side. Both games of a doubleheader are left out.
void DrawPostGameInjury(int postingSide) {
  engine::GameState& g = G();
  // Both numbers are drawn before any exit, so every call uses them up whatever the league's rules
  // say.
  const int a = R(30);
  const int b = R(7);
  const bool firstOfPair = g.DoubleheaderGame == 1;
  if (postingSide != 1 || Rules().Get(lr::UseDailyLineups) == 1 || Rules().Get(lr::PostGameInjury) != 1 ||
      firstOfPair || engine::SecondGameOfDay())
    return;
  // Long injury notes mean the game already had its injuries: with a at 12, the notes must be
  // shorter than 22 characters.
  if (!(g.InjuryNotes.size() < static_cast<std::size_t>(10 + a) && b == 1)) return;

  int side = 0, place = 0;
  // Each try draws a new place and side; when no try finds a candidate, nobody is hurt.
  for (int tries = 0; tries < kInjuryTries && side == 0; ++tries) {
    const int p = R(100);
    const int s = R(2);
    if (InjuryCandidate(s, p)) {
      side = s;
      place = p;
    }
  }
  if (side == 0) return;
  auto& p = Player(side, place);
  const int durability = R(9);
  // A rating above the draw escapes: with 4 drawn, 5 and up are spared. A player with two
  // post-game injuries can have a third, but no fourth.
  if (p.Get(pr::Durability) > durability || p.Get(pr::PostGameInjuries) > kMostPostGameInjuries) return;

  const InjuryLength length = PostGameInjuryLength(side, place);
  PostingState& s = S();
  s.InjuryDays = length.days;
  s.InjuryReturnMonth = length.month;
  s.InjuryReturnDay = length.day;
  // Month times 100 plus day compares as a date: June 28 is 628, July 3 is 703. A shorter injury,
  // or one already over today, sets no return date.
  if (length.days >= 2 && length.month * 100 + length.day > Month() * 100 + Day()) {
    p.Set(pr::InjuredUntilMonth, Held<std::uint8_t>(length.month));
    p.Set(pr::InjuredUntilDay, Held<std::uint8_t>(length.day));
    AddHeld(p, pr::PostGameInjuries, 1);
    g.InjuryNotes = platform::Trim(g.InjuryNotes + "    " + platform::Trim(p.Text(pr::ShortName)) + "(" +
                                   MonthName(length.month) + platform::Str(length.day) + ")");
    AppendInjuryHistory(side, place, length.month, length.day);
  }
  // Later draws override earlier ones, and a long injury has the last word: if R(20) gives 8, it
  // takes 29 days or more.
  int type = R(21);
  if (R(10) == 1) type = 50 + R(10);
  if (length.days > 20 + R(20)) type = 79 + R(22);
  Extra(side, place).Set(px::InjuryStatus, Held<std::uint8_t>(type));
}

// Counts rest marks only, not dated injuries. PostRestAndFatigue takes the number as
// `needingRest`, where a higher one makes it harder to mark another player of the side.
int PlayersNeedingRest(int side) {
  const int slot = side;
  int count = 0;
  for (int place = 1; place <= kRosterPlaces; ++place)
    if (SlotPlayer(slot, place) && Player(slot, place).Get(pr::InjuredUntilMonth) >= kNeedsRest) ++count;
  return count;
}

// Settles the days in a row and the rest mark, then draws the arm condition, which is done for a
// player who sat out as well.
void PostRestAndFatigue(int side, int place, int needingRest) {
  const int slot = side;
  auto& p = Player(slot, place);
  constexpr int kGame = records::stat_set::kGame;
  if (BoxScoreOrder(slot, place) < 1) {
    // Only a rest mark lies above 12, so the date of a real injury stays.
    if (p.Get(pr::InjuredUntilMonth) > 12) p.Set(pr::InjuredUntilMonth, 0);  // he has rested
    p.Set(pr::ConsecutiveDaysPlayed, 0);
  } else {
    const int pa = GameBatting(slot, place).PlateAppearances();
    const int fg = FieldingGames(p, kGame);
    int days = p.Get(pr::ConsecutiveDaysPlayed);
    // The run grows only when he both batted and fielded. A designated hitter or a late fielder
    // who never batted keeps his number, neither raised nor reset.
    if (pa > 0 && fg > 0) days = std::min(days + 1, kMostDaysInARow);
    p.Set(pr::ConsecutiveDaysPlayed, days);
    // Playing on while marked raises the number, which stays at 99 or more and so still reads as a
    // rest mark.
    if (pa + fg > 0 && p.Get(pr::InjuredUntilMonth) >= kNeedsRest)
      p.Set(pr::InjuredUntilMonth, std::min(p.Get(pr::InjuredUntilMonth) + R(3), kMostTired));

    if (Rules().Get(lr::UseDailyLineups) == 0 && p.Get(pr::InjuredUntilMonth) == 0 && pa + fg > 0 &&
        Rules().Get(lr::RequireRest) == 1) {
      const int durability = p.Get(pr::Durability);
      const int realGames = p.BattingExtra(records::stat_set::kReal).Get(be::Games);
      bool need = false;
      // Example: durability 6 draws from R(9); with 5 drawn and one teammate already marked, the
      // limit is 5 + 3.6 + 3 + 2 = 13.6, so the 14th day in a row asks for rest.
      const double limitDays = R(static_cast<int>(platform::Int(durability * 1.5))) + durability * 0.6 + 3 + 2 * needingRest;
      if (days > limitDays) need = true;
      const double played = SideClub(slot).Get(records::team::Wins) + SideClub(slot).Get(records::team::Losses);
      const double season = Rules().Get(lr::SeasonGames);
      const double eraGames = EraSeasonGames(p.Get(pr::Year));
      const int c = R(3);
      const int d = R(2);
      if (days > 2 && days >= durability * 0.7 + d && needingRest < c) {
        const double q = season > 0 ? played / season : 0;
        const double real = Batting(p, records::stat_set::kReal).atBats;
        const double replay = Batting(p, records::stat_set::kReplay).atBats;
        // At-bats used so far against his real ones; the 1 added keeps a player without real
        // at-bats from dividing by zero. With both seasons equally long, 300 against 599 is 0.5.
        const double usage = eraGames > 0 ? replay / (real + 1) * (season / eraGames) : 0;
        double limit = 0;
        // The allowance grows as the season goes on. With every U() at 0.5, the steps lie at 0.15,
        // 0.35 and 0.65 of the season and the limits are 0.25, 0.4, 0.65 and 1.15, so at
        // mid-season a usage of 0.5 is still within bounds.
        if (q <= 0.2 * U() + 0.05) {
          limit = 0.2 * U() + 0.15;
        } else if (q <= 0.2 * U() + 0.25) {
          limit = 0.2 * U() + 0.3;
        } else {
          const double u = U();
          const double v = U();
          limit = q <= 0.2 * u + 0.55 ? 0.2 * v + 0.55 : 0.3 * v + 1;
        }
        if (usage > limit && days >= 3 + R(2)) need = true;
      }
      if (PitchesThrown(slot, place) > 0) need = false;
      // The top rating replaces whatever the tests above decided: he needs more than 20 + e days
      // in a row, a real season at least f games short, and the draw of h.
      if (durability == 10) {
        const int e = R(20), f = R(5), h = R(3);
        need = days > 20 + e && realGames <= eraGames - f && h == 1;
      }
      // Comes last so that it overrules every test before it: a man who really played about every
      // day is not marked.
      if (realGames >= 150 + R(5)) need = false;
      if (need) p.Set(pr::InjuredUntilMonth, kNeedsRest);
    }
  }
  int form = kNormalForm;
  if (R(5) == 1) {
    // Drawn in a statement of its own because C++ does not fix the order in which two calls in one
    // expression run. Draws of 3 and then 1 give a form of 6.
    const int up = R(3);
    form = kNormalForm + up - R(3);
  }
  if (R(10) == 1) form = R(7);
  if (form < 1 || form > 7) form = kNormalForm;
  p.Set(pr::ArmCondition, form);
}

// Adds to the day's entry instead of replacing it, so two games on one date are summed, up to 255:
// 180 and 90 are kept as 255. A date outside the calendar is ignored.
void PostPitchCounts(int side, int place) {
  const int slot = side;
  const int pitches = std::clamp(PitchesThrown(slot, place), 0, kPitchesBound);
  if (Month() < 1 || Month() > 12 || Day() < 1 || Day() > 31) return;
  auto& calendar = PitchCounts(slot, place);
  const auto date = records::pitch_count::PitchesByDate(Month(), Day());
  calendar.Set(date, std::min(calendar.Get(date) + pitches, 255));
}

void PostRecentPitches(int side, int place) {
  const int slot = side;
  const int pitches = std::clamp(PitchesThrown(slot, place), 0, kPitchesBound);
  auto& p = Player(slot, place);
  // The second game of a day belongs to the same entry: 60 pitches and then 20 make 80, and the
  // older entries do not move.
  if (league::DailyStatus().TickerAvailable && engine::SecondGameOfDay()) {
    p.Set(pr::RecentPitches, 1, std::min(p.Get(pr::RecentPitches, 1) + pitches, kPitchesBound));
    return;
  }
  // Moves from the oldest entry down, since the other direction would copy entry 1 into all of
  // them. 90, 0, 15, 30 followed by 20 pitches becomes 20, 90, 0, 15; a game without pitches
  // pushes in a 0.
  for (std::size_t i = 4; i >= 2; --i) p.Set(pr::RecentPitches, i, p.Get(pr::RecentPitches, i - 1));
  p.Set(pr::RecentPitches, 1, pitches);
}

void PostGamesCaught(int side, int place) {
  const int slot = side;
  auto& p = Player(slot, place);
  const auto at = [&](auto field) {
    return engine::this_game::Fielding(slot, place, records::position::kCatcher, field);
  };
  // Catching is judged by a putout, assist or error at the position; without one, the run of games
  // caught starts again at 0.
  if (at(fl::Putouts) + at(fl::Assists) + at(fl::Errors) == 0)
    p.Set(pr::ConsecutiveGamesCaught, 0);
  else
    AddHeld(p, pr::ConsecutiveGamesCaught, 1);
}

}  // namespace halvar::season
