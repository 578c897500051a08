/*
 * Plays playoff games: it finds a series' next game from its wins, dates it, settles which club
 * hosts, and has the engine set it up. Playing for a screen and playing at once share that set-up
 * and the same global playoff context, which must be on while a game is played and posted and must
 * be taken down afterwards. The instant way also plays the game to its end and posts it. A whole
 * block is this repeated, with later series oriented and the next playable one chosen before each
 * game, until none is left or a game fails.
 */
#include "season/playoffs/playoff_play.h"

#include <algorithm>

#include "engine/core/game_state.h"
#include "engine/manager/next_play.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/game_state_reset.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "records/game_score_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/quick_game.h"
#include "season/posting/post_game.h"
#include "season/posting/playoff_series.h"
#include "season/posting/posting_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace po = records::playoff;
namespace gs = records::game_score;

namespace {

// There is no range check, so a caller must have a valid block number before coming here.
records::PlayoffRecord& Block(int block) {
  return league::League().playoffs.PlayoffTable[static_cast<std::size_t>(block)];
}

// October 7 becomes 10007; dividing by 1000 gives the month back and the remainder the day. A
// larger key is a later date within one year.
int DateKey(int month, int day) { return month * 1000 + day; }

// The season year a playoff game's date takes: club 1's, whether or not it plays.
int FirstClubYear() {
  // Entry 1 is the first club, so a table with no more than entry 0 gives year 0.
  const auto& teams = league::League().teams.TeamTable;
  return teams.size() > 1 ? teams[1].Get(records::team::Year) : 0;
}

// Puts the playoff context back however the game ended.
struct PlayoffGameScope {
  PlayoffGameScope() { league::League().playoffs.PlayoffPlayInProgress = 1; }
  // Runs on every way out of PlayPlayoffGame, refusals included. EndPlayoffGameForScreen resets
  // the same four values, so a change to one belongs in the other. CurrentBracket keeps the last
  // block played.
  ~PlayoffGameScope() {
    league::League().playoffs.PlayoffPlayInProgress = 0;
    engine::TheGame().Today.playoff = false;
    Posting().PlayoffSeries = 0;
    Posting().PlayoffRound = 0;
  }
};

}  // namespace

PlayoffGameDate PlayoffDateFor(int block, int series, int game) {
  const records::PlayoffRecord& r = Block(block);
  PlayoffGameDate out;
  out.month = r.Get(po::ScheduledMonths(series, game));
  out.day = r.Get(po::ScheduledDays(series, game));
  // The planned date stands only if the whole series' plan passes the check; otherwise a date is
  // worked out from the scores.
  if (CheckPlayoffDate(r, series, game).empty()) {
    out.planned = true;
    return out;
  }
  // The day after both clubs' last game.
  const auto& s = league::League().schedule;
  const int a = r.Get(po::FirstEntrants, static_cast<std::size_t>(series));
  const int b = r.Get(po::SecondEntrants, static_cast<std::size_t>(series));
  int last = 0;
  for (int k = 1; k <= s.ScoresCount && static_cast<std::size_t>(k) < s.ScoresTable.size(); ++k) {
    const auto& score = s.ScoresTable[static_cast<std::size_t>(k)];
    const int v = score.Get(gs::VisitorTeam), h = score.Get(gs::HomeTeam);
    // Takes the later of the two clubs' last dates, counting games against other clubs too.
    if (v == a || v == b || h == a || h == b) last = std::max(last, DateKey(score.Get(gs::Month), score.Get(gs::Day)));
  }
  // If the clubs last played on October 5 and October 7, the key is 10007 and the game falls on
  // October 8. With no game found, the planned date is kept even though it failed the check.
  CalendarDay next = last > 0 ? NextCalendarDay({last / 1000, last % 1000}) : CalendarDay{out.month, out.day};
  // A travel day the series asked for still stands.
  const int suggested = DateKey(r.Get(po::SeriesMonths, static_cast<std::size_t>(series)),
                                r.Get(po::SeriesDays, static_cast<std::size_t>(series)));
  // The suggestion only ever moves the game later: October 10 replaces October 8, but October 6
  // would not. A month of 0 means that none was given.
  if (suggested > DateKey(next.month, next.day) && r.Get(po::SeriesMonths, static_cast<std::size_t>(series)) != 0)
    next = {suggested / 1000, suggested % 1000};
  out.month = next.month;
  out.day = next.day;
  return out;
}

std::string CheckNextPlayoffGameDate(int block, int series) {
  // An empty answer here does not mean the series exists; SetUpNextPlayoffGame refuses such
  // numbers with its own message.
  if (block < 1 || block > po::kBrackets || series < 1 || series > po::kSeries) return "";
  const records::PlayoffRecord& r = Block(block);
  const auto i = static_cast<std::size_t>(series);
  // Every game adds one win to one side, so at two wins to one the next game is the fourth.
  const int game = r.Get(po::FirstEntrantWins, i) + r.Get(po::SecondEntrantWins, i) + 1;
  // A decided series has no next game to date: the set-up refuses it after this check.
  if (game > po::kGamesPerSeries) return "";
  return CheckPlayoffDate(r, series, game);
}

namespace {

// The checks and the set-up both ways of playing share: the sides, the date
// and the playoff context the posting reads. Empty on success.
std::string SetUpNextPlayoffGame(int block, int series, std::optional<std::uint64_t> seed, bool reviewRosters,
                                 PlayoffDates dates, PlayoffGameDate& date, int& game) {
  if (block < 1 || block > po::kBrackets || series < 1 || series > po::kSeries) return "There is no such playoff series.";
  // Only play on planned dates stops at a bad plan. The other mode goes on, and PlayoffDateFor
  // finds a date that fits.
  if (dates == PlayoffDates::Planned)
    if (std::string bad = CheckNextPlayoffGameDate(block, series); !bad.empty()) return bad;
  records::PlayoffRecord& r = Block(block);
  const auto i = static_cast<std::size_t>(series);
  // The next game's planned date and day or night are set before the series
  // is checked: a refusal below leaves them so.
  if (const int next = r.Get(po::FirstEntrantWins, i) + r.Get(po::SecondEntrantWins, i) + 1;
      dates == PlayoffDates::Planned && next <= po::kGamesPerSeries) {
    auto& today = engine::TheGame();
    today.Today.month = r.Get(po::ScheduledMonths(series, next));
    today.Today.day = r.Get(po::ScheduledDays(series, next));
    today.DayNight = r.Get(po::NightGames(series, next)) == 1 ? league::DayNight::Night : league::DayNight::Day;
    today.Today.year = FirstClubYear();
  }
  const int round = po::RoundOf(series);
  const int needed = r.Get(po::WinsNeeded, static_cast<std::size_t>(round));
  // This must come before the winner test, because SeriesWinner answers 0 for a round without a
  // length and the series would look open.
  if (needed == 0) return "You have not specifed the number of games per series for this round!";
  const int homeSlot = r.Get(po::FirstEntrants, i), visitorSlot = r.Get(po::SecondEntrants, i);
  if (homeSlot == 0 || visitorSlot == 0) return "Only one team is listed for this game!";
  if (SeriesWinner(r, series) != 0) return "This series has been played!";
  // `game` and `date` are filled in only from here on; after an earlier refusal they still hold
  // the caller's values.
  game = r.Get(po::FirstEntrantWins, i) + r.Get(po::SecondEntrantWins, i) + 1;
  date = PlayoffDateFor(block, series, game);
  int visitor = visitorSlot, home = homeSlot;
  // The slots stay as they are in the block; only the clubs handed to the engine trade places. In
  // a four-win series with pattern 0, game 3 is at the visitor slot's park.
  if (VisitorSlotHosts(needed, PlayoffPattern(needed), game)) std::swap(visitor, home);

  // From here on shared state is changed, and a failed set-up below leaves it so. Taking it down
  // is the caller's part.
  auto& playoffs = league::League().playoffs;
  playoffs.CurrentBracket = block;
  Posting().PlayoffSeries = series;
  Posting().PlayoffRound = round;
  engine::TheGame().Today.playoff = true;
  league::League().teams.GameType = league::GameKind::League;
  league::DailyStatus().ScheduleGameIndex = 0;
  engine::TheGame().Today.month = date.month;
  engine::TheGame().Today.day = date.day;
  // Each game gets its own number: block 2, series 13, game 4 gives 102134. Games stay below 10
  // and series below 100, so no two games share one, and a game's seed does not depend on the
  // order of play. Without a seed the generator runs on as it is.
  if (seed) formulas::SeedRandom(GameSeed(*seed, 100000 + block * 1000 + series * 10 + game));

  engine::GameSetUp setUp;
  setUp.visitor = visitor;
  setUp.home = home;
  setUp.month = date.month;
  setUp.day = date.day;
  setUp.playoff = true;
  setUp.reviewVisitorRoster = setUp.reviewHomeRoster = reviewRosters;
  // The instant game (the one that reviews rosters) has its weather before its lineups.
  setUp.weatherBeforeLineups = reviewRosters;
  const engine::GameSetUpResult set = engine::SetUpGame(setUp);
  // The result names the club at fault, so the message can say which one is short of players or
  // did not load.
  if (!set.Ok()) {
    league::Game().GameInProgress = false;
    return "The game could not be set up: " + ClubCity(set.team) +
           (set.fault == engine::GameSetUpFault::TooFewPlayers ? " does not have enough players."
                                                               : " could not be loaded.");
  }
  // These values have to be given after SetUpGame, which resets the date, so they cannot be moved
  // up to the first assignments.
  auto& g = engine::TheGame();
  g.GameType = league::GameKind::League;
  engine::TheGame().Today.playoff = true;
  engine::TheGame().Today.month = date.month;
  engine::TheGame().Today.day = date.day;
  g.DayNight = r.Get(po::NightGames(series, game)) == 1 ? league::DayNight::Night : league::DayNight::Day;
  // The set-up cleared the league date's year with the rest of the last game's date.
  g.Today.year = FirstClubYear();
  // The game's block and series, which its box, line score and pre-game words name.
  g.PlayoffRoundIndex = block;
  g.PlayoffSeriesIndex = series;
  engine::StartGameClock();
  return "";
}

}  // namespace

// Always uses the planned dates, without a seed or a roster review. On success the playoff context
// stays on for the screen, which must call EndPlayoffGameForScreen when done; on refusal it is
// already taken down.
std::string SetUpPlayoffGameForScreen(int block, int series) {
  league::League().playoffs.PlayoffPlayInProgress = 1;
  PlayoffGameDate date;
  int game = 0;
  const std::string refused = SetUpNextPlayoffGame(block, series, std::nullopt, false, PlayoffDates::Planned, date, game);
  if (!refused.empty()) EndPlayoffGameForScreen();
  return refused;
}

void EndPlayoffGameForScreen() {
  league::League().playoffs.PlayoffPlayInProgress = 0;
  engine::TheGame().Today.playoff = false;
  Posting().PlayoffSeries = 0;
  Posting().PlayoffRound = 0;
}

PlayoffGamePlayed PlayPlayoffGame(int block, int series, std::optional<std::uint64_t> seed, PlayoffDates dates) {
  PlayoffGamePlayed out;
  // Declared before the set-up so that it outlives the posting below, which reads the series and
  // round it resets.
  const PlayoffGameScope scope;
  PlayoffGameDate date;
  int game = 0;
  out.message = SetUpNextPlayoffGame(block, series, seed, true, dates, date, game);
  if (!out.message.empty()) return out;
  auto& g = engine::TheGame();
  g.QuickPlayOn = 1;
  engine::PlayOnUntilTheChainStops(Autoplay().MaxPitchesPerGame);
  // Play can stop at the pitch limit with the game still open. Nothing is posted then, so the
  // series keeps its wins and the same game comes up next time.
  if (!g.GameOver) {
    league::Game().GameInProgress = false;
    out.message = "The playoff game did not end; it is left unplayed.";
    return out;
  }
  // Must run while `scope` is alive and before GameOver is cleared.
  const bool saved = PostGame(GameInHand());
  g.GameOver = false;
  if (!saved) {
    out.message = "The playoff game was played but a club could not be saved.";
    return out;
  }
  // Success is told by `played`, not by an empty message: a played game's message is its score
  // line.
  out.played = true;
  out.month = date.month;
  out.day = date.day;
  out.message = Block(block).Get(po::GameScoreLines, po::GameIndex(series, game));
  return out;
}

PlayoffBlockRun PlayPlayoffBlock(int block, std::optional<std::uint64_t> seed) {
  PlayoffBlockRun run;
  if (block < 1 || block > po::kBrackets) {
    run.message = "There is no playoff block " + std::to_string(block) + ".";
    return run;
  }
  // Bounded: a block holds 15 series of at most 9 games.
  for (int guard = 0; guard < po::kSeries * po::kGamesPerSeries; ++guard) {
    // The last game may have sent a winner into a later series, so slots are settled again before
    // the next game's host is worked out.
    OrientPlayoffSeries(Block(block));
    // The lowest round first; within it the series in order, one game each in turn.
    int chosen = 0;
    // The search starts at series 1 for every game and takes the first one that can be played, so
    // a series goes to its end before a higher-numbered one gets a game.
    for (int s = 1; s <= po::kSeries && chosen == 0; ++s) {
      const records::PlayoffRecord& r = Block(block);
      const auto i = static_cast<std::size_t>(s);
      // Passes over series still waiting for a club and those already decided.
      if (r.Get(po::FirstEntrants, i) == 0 || r.Get(po::SecondEntrants, i) == 0 || SeriesWinner(r, s) != 0) continue;
      // A series waits while a series of an earlier round can still feed its round.
      bool earlierOpen = false;
      for (int t = 1; t < s; ++t) {
        if (po::RoundOf(t) >= po::RoundOf(s)) continue;
        const auto ti = static_cast<std::size_t>(t);
        // An earlier series holds up this one only if it has both clubs and no winner; series left
        // empty by byes do not.
        if (r.Get(po::FirstEntrants, ti) != 0 && r.Get(po::SecondEntrants, ti) != 0 && SeriesWinner(r, t) == 0)
          earlierOpen = true;
      }
      if (!earlierOpen) chosen = s;
    }
    // Nothing playable is a normal end, with the message left empty.
    if (chosen == 0) break;
    // One seed serves the whole block, as the set-up mixes in block, series and game.
    const PlayoffGamePlayed p = PlayPlayoffGame(block, chosen, seed);
    if (!p.played) {
      run.message = p.message;
      break;
    }
    ++run.games;
  }
  // Read even after an early stop; it is 0 unless the final is decided.
  run.champion = BlockChampion(Block(block));
  return run;
}

}  // namespace halvar::season
