/*
 * Turns a block's seeds into series and byes, reads winners out of the win counts, and moves clubs
 * between the home and visitor slots as the hosting rules ask. The steps build on each other: seed
 * a block, pair it, then orient later series as their entrants become known; seeding and pairing
 * refuse once a series of the block has a win. These work on the loaded league's playoff table,
 * and refusals come back as text, with an empty string for success. Clearing the playoffs is the
 * one operation here that also writes league files, as one file transaction, with the old table
 * put back in memory on failure.
 */
#include "season/playoffs/playoff_bracket.h"

#include <algorithm>
#include <array>
#include <set>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/posting_journal.h"
#include "league/files/schedule.h"
#include "league/loader/zero_player.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace po = records::playoff;
namespace gs = records::game_score;
namespace lr = records::league_rules;

namespace {

// Blocks count from 1 and entry 0 is not reachable here. The pointer goes into the loaded league's
// own table, so a write through it changes the league at once.
records::PlayoffRecord* Block(int block) {
  auto& table = league::League().playoffs.PlayoffTable;
  if (block < 1 || block > po::kBrackets) return nullptr;
  return &table[static_cast<std::size_t>(block)];
}

// The first entrant is the home slot and the second the visitor slot. A slot belongs to the whole
// series; who hosts a single game comes from VisitorSlotHosts.
int Home(const records::PlayoffRecord& r, int s) { return r.Get(po::FirstEntrants, static_cast<std::size_t>(s)); }
int Visitor(const records::PlayoffRecord& r, int s) { return r.Get(po::SecondEntrants, static_cast<std::size_t>(s)); }
int HomeWins(const records::PlayoffRecord& r, int s) { return r.Get(po::FirstEntrantWins, static_cast<std::size_t>(s)); }
int VisitorWins(const records::PlayoffRecord& r, int s) {
  return r.Get(po::SecondEntrantWins, static_cast<std::size_t>(s));
}
// Length is stored per round, so the series of one round share it. 0 means it was not set.
int Needed(const records::PlayoffRecord& r, int s) {
  return r.Get(po::WinsNeeded, static_cast<std::size_t>(po::RoundOf(s)));
}

// Only wins count as a start: a round that is paired and dated but has no result may still change
// its length.
bool RoundBegun(const records::PlayoffRecord& r, int round) {
  for (int s = 1; s <= po::kSeries; ++s)
    if (po::RoundOf(s) == round && (HomeWins(r, s) > 0 || VisitorWins(r, s) > 0)) return true;
  return false;
}

// Seed positions run 1 to 16 across both halves, so in the final a top-half club ranks ahead of a
// bottom-half one: position 8 beats position 9. An unseeded club gets 99 and ranks behind them
// all.
int SeedOf(const records::PlayoffRecord& r, int team) {
  for (int p = 1; p <= 16; ++p)
    if (r.Get(po::SeedTeams, static_cast<std::size_t>(p)) == team) return p;
  return 99;
}

// An empty seed position copies 0, which is an empty slot.
void Put(records::PlayoffRecord& r, int seed, int series, bool home) {
  const int team = r.Get(po::SeedTeams, static_cast<std::size_t>(seed));
  r.Set(home ? po::FirstEntrants : po::SecondEntrants, static_cast<std::size_t>(series), team);
}

// One half's pairings by its count of seeds; `offset` 0 for the top, 8 for the bottom.
void PairHalf(records::PlayoffRecord& r, int n, int offset) {
  // A row is picked by the number of seeds and names positions 1 to that number, so a half must be
  // filled without gaps. With five seeds, 4 and 5 meet in series 2, 2 and 3 meet in series 10, and
  // seed 1 waits in series 9 for the winner of series 2.
  struct Slot {
    int seed, series;
    bool home;
  };
  // The top half's table; the bottom takes seeds + 8 and series + 4 (13 becomes 14, the final's visitor slot).
  static const std::vector<Slot> kTable[9] = {
      {},
      {{1, 15, true}},
      {{1, 13, true}, {2, 13, false}},
      {{1, 13, true}, {2, 9, true}, {3, 9, false}},
      {{1, 9, true}, {4, 9, false}, {2, 10, true}, {3, 10, false}},
      {{1, 9, true}, {4, 2, true}, {5, 2, false}, {2, 10, true}, {3, 10, false}},
      {{1, 9, true}, {3, 2, true}, {6, 2, false}, {2, 10, true}, {4, 3, true}, {5, 3, false}},
      {{1, 9, true}, {2, 2, true}, {7, 2, false}, {4, 3, true}, {5, 3, false}, {3, 4, true}, {6, 4, false}},
      {{1, 1, true}, {8, 1, false}, {4, 2, true}, {5, 2, false}, {2, 3, true}, {7, 3, false}, {3, 4, true},
       {6, 4, false}},
  };
  // A half without seeds places nobody; the test also keeps the index inside the table.
  if (n < 1 || n > 8) return;
  for (const Slot& slot : kTable[n]) {
    int series = slot.series;
    bool home = slot.home;
    // Series 15 and 13 are also 9 or more, so they must be tested before the general shift. For
    // the bottom half, {2, 9, true} puts position 10 into the home slot of series 11, and a pair
    // in series 2 moves to series 6.
    if (offset > 0) {
      if (series == 15) home = false;
      else if (series == 13) series = 14;
      else if (series >= 9) series += 2;
      else series += 4;
    }
    Put(r, slot.seed + offset, series, home);
  }
}

}  // namespace

// A majority of an odd number of games, (games + 1) / 2. The 0 for other counts is a value
// SetPlayoffRoundLength refuses.
int WinsForGames(int games) {
  switch (games) {
    case 1: return 1;
    case 3: return 2;
    case 5: return 3;
    case 7: return 4;
    case 9: return 5;
    default: return 0;
  }
}

int SeriesWinner(const records::PlayoffRecord& r, int series) {
  // Without this test an unset length would make 0 wins enough, and the home club would win a
  // series nobody played.
  const int needed = Needed(r, series);
  if (needed < 1) return 0;
  // Wins in an empty slot decide nothing, since 0 as a result means "undecided".
  if (HomeWins(r, series) >= needed && Home(r, series) != 0) return Home(r, series);
  if (VisitorWins(r, series) >= needed && Visitor(r, series) != 0) return Visitor(r, series);
  return 0;
}

// The last series is the final, so its winner is the block's champion, or 0 while it is open.
int BlockChampion(const records::PlayoffRecord& r) { return SeriesWinner(r, po::kSeries); }

bool BlockBegun(const records::PlayoffRecord& r) {
  for (int s = 1; s <= po::kSeries; ++s)
    if (HomeWins(r, s) > 0 || VisitorWins(r, s) > 0) return true;
  return false;
}

// Every check comes before the first write, so a refusal leaves the old seeds whole. The series
// keep their old entrants until SetPlayoffPairings runs.
std::string SeedPlayoffBlock(int block, const std::vector<int>& top, const std::vector<int>& bottom) {
  records::PlayoffRecord* r = Block(block);
  if (!r) return "There is no playoff block " + std::to_string(block) + ".";
  if (BlockBegun(*r)) return "You may not clear seedings after playoffs have begun!";
  if (top.size() > 8 || bottom.size() > 8) return "A half of the bracket holds at most eight clubs.";
  // One set serves both halves, so a club listed in the top and in the bottom is caught as well.
  // Other blocks are not looked at here; SetPlayoffPairings does that.
  std::set<int> seen;
  for (const auto* half : {&top, &bottom})
    for (int team : *half) {
      if (!ClubActive(team)) return "Club " + std::to_string(team) + " is not an active club of the league.";
      if (!seen.insert(team).second)
        return ClubCity(team) + " is seeded more than once or in more than one bracket!";
    }
  // All sixteen positions are emptied first, or a shorter list would leave clubs of the earlier
  // seeding behind it.
  for (int p = 1; p <= 16; ++p) r->Set(po::SeedTeams, static_cast<std::size_t>(p), 0);
  for (std::size_t k = 0; k < top.size(); ++k) r->Set(po::SeedTeams, k + 1, top[k]);
  for (std::size_t k = 0; k < bottom.size(); ++k) r->Set(po::SeedTeams, k + 9, bottom[k]);
  return {};
}

std::string SetPlayoffPairings(int block) {
  records::PlayoffRecord* rp = Block(block);
  if (!rp) return "There is no playoff block " + std::to_string(block) + ".";
  records::PlayoffRecord& r = *rp;
  if (BlockBegun(r)) return "The playoffs have already started!";
  // Positions 1 and 9 are the first seeds of the two halves; without either, one side of the final
  // could never be filled.
  if (r.Get(po::SeedTeams, 1) == 0 || r.Get(po::SeedTeams, 9) == 0)
    return "Top and bottom brackets must have at least one team!";
  // Seeds are counted over blocks 1 to 4 only. The finals block is left out, so a club may stand
  // both in its own bracket and in the finals.
  for (int team = 1; team <= 80; ++team) {
    if (!ClubActive(team)) continue;
    int count = 0;
    for (int b = 1; b <= 4; ++b)
      for (int p = 1; p <= 16; ++p)
        if (Block(b)->Get(po::SeedTeams, static_cast<std::size_t>(p)) == team) ++count;
    if (count >= 2) return ClubCity(team) + " is seeded more than once or in more than one bracket!";
  }
  // Later rounds are emptied too, because byes are written straight into series 9 to 15 and one
  // from an earlier pairing would otherwise stay.
  for (int s = 0; s <= po::kSeries; ++s) {
    r.Set(po::FirstEntrants, static_cast<std::size_t>(s), 0);
    r.Set(po::SecondEntrants, static_cast<std::size_t>(s), 0);
  }
  int n = 0, m = 0;
  for (int p = 1; p <= 8; ++p) n += r.Get(po::SeedTeams, static_cast<std::size_t>(p)) != 0 ? 1 : 0;
  for (int p = 9; p <= 16; ++p) m += r.Get(po::SeedTeams, static_cast<std::size_t>(p)) != 0 ? 1 : 0;
  PairHalf(r, n, 0);
  PairHalf(r, m, 8);
  // Element 5 is the pattern of a three-win series, the one PlayoffPattern(3) returns. Under
  // pattern 0 the visitor slot hosts games 3, 4 and 5.
  const int fiveGame = league::League().rules.LeagueRules.Get(lr::PlayoffFormat, 5);
  for (int s = 1; s <= po::kSeries; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // With that pattern the visitor slot has three of five home games, so the better seed, which
    // PairHalf put in the home slot, trades places. A club waiting on a bye is not moved: its
    // opponent is unknown, and OrientPlayoffSeries settles the slots later.
    if (Needed(r, s) == 3 && fiveGame == 0 && Home(r, s) != 0 && Visitor(r, s) != 0) {
      const int h = Home(r, s);
      r.Set(po::FirstEntrants, i, Visitor(r, s));
      r.Set(po::SecondEntrants, i, h);
    }
    // Dates belonging to the former pairing must not carry over to the new clubs.
    r.Set(po::SeriesMonths, i, 0);
    r.Set(po::SeriesDays, i, 0);
    r.Set(po::LastGameMonths, i, 0);
    r.Set(po::LastGameDays, i, 0);
  }
  return {};
}

std::string SetPlayoffRoundLength(int block, int round, int winsNeeded) {
  records::PlayoffRecord* r = Block(block);
  if (!r || round < 1 || round > 4 || winsNeeded < 1 || winsNeeded > 5) return "No such round or series length.";
  // Only the named round is examined, so round 2 can still be lengthened while round 1 is being
  // played.
  if (RoundBegun(*r, round)) return "You may not change series length after the round has started!";
  r->Set(po::WinsNeeded, static_cast<std::size_t>(round), winsNeeded);
  return {};
}

void OrientPlayoffSeries(records::PlayoffRecord& r) {
  const auto& rules = league::League().rules.LeagueRules;
  const int fiveGame = rules.Get(lr::PlayoffFormat, 5);
  // Swaps the hosting order of the final alone; it has no effect on rounds 2 and 3.
  const bool finalSwap = r.Get(po::WindowFlag) == 1;
  // This pass repairs doubled clubs and must finish before the second one, which compares the
  // seeds of both slots.
  for (int s = 9; s <= po::kSeries; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (Home(r, s) == 0 || Home(r, s) != Visitor(r, s)) continue;
    // One club twice: a feeding series' winner found in no series of this one's group takes the home slot
    // (9 and 10 are a group, 11 and 12 another; 13, 14 and 15 stand alone).
    const int groupFirst = s <= 12 ? (s % 2 == 1 ? s : s - 1) : s;
    const int groupLast = s <= 12 ? groupFirst + 1 : s;
    auto inGroup = [&](int team) {
      for (int g = groupFirst; g <= groupLast; ++g)
        if (Home(r, g) == team || Visitor(r, g) == team) return true;
      return false;
    };
    // Each later series is fed by two neighbours: series 9 by 1 and 2, series 13 by 9 and 10,
    // series 15 by 13 and 14. For 13 this gives 2 * 5 - 1 = 9.
    const int first = 2 * (s - 8) - 1;
    // The winner already standing in the group is passed over, so it is the missing one that
    // replaces one copy of the doubled club. An undecided feeding series gives 0 and changes
    // nothing.
    for (int feed : {first, first + 1}) {
      const int w = SeriesWinner(r, feed);
      if (w != 0 && !inGroup(w)) r.Set(po::FirstEntrants, i, w);
    }
  }
  for (int s = 9; s <= po::kSeries; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // Wins are kept by slot, so swapping the clubs of a series under way would hand each the
    // other's wins.
    if (Home(r, s) == 0 || Visitor(r, s) == 0 || HomeWins(r, s) + VisitorWins(r, s) > 0) continue;
    const int round = po::RoundOf(s);
    // `best` says that the better seed belongs in the home slot. The five-game pattern reverses
    // the rule, and in a swapped final the two reversals cancel, so the better seed is at home
    // again.
    bool best = !(round == 4 && finalSwap);
    if (Needed(r, s) == 3 && fiveGame == 0) best = round == 4 && finalSwap;
    const int hs = SeedOf(r, Home(r, s)), vs = SeedOf(r, Visitor(r, s));
    // Once a series stands the right way round neither test holds, so calling this before every
    // game does no harm. Two unseeded clubs, 99 each, stay where they are.
    if ((best && vs < hs) || (!best && hs < vs)) {
      const int h = Home(r, s);
      r.Set(po::FirstEntrants, i, Visitor(r, s));
      r.Set(po::SecondEntrants, i, h);
    }
  }
}

int PlayoffPattern(int winsNeeded) {
  // A single game has no pattern. The others sit at the series' greatest number of games: four
  // wins reads element 7, five wins element 9.
  if (winsNeeded < 2 || winsNeeded > 5) return 0;
  return league::League().rules.LeagueRules.Get(lr::PlayoffFormat, static_cast<std::size_t>(2 * winsNeeded - 1));
}

bool VisitorSlotHosts(int winsNeeded, int pattern, int game) {
  // The lists hold the games at the visitor slot's park; the rest are at the home slot's. Four
  // wins with pattern 0 gives two games at home, three away, two at home; pattern 1 gives
  // 2-2-1-1-1. A single game, or a pattern not listed, stays at the home slot's park throughout.
  auto in = [game](std::initializer_list<int> games) { return std::find(games.begin(), games.end(), game) != games.end(); };
  switch (winsNeeded) {
    case 2: return pattern == 0 ? in({2}) : pattern == 1 ? in({2, 3}) : false;
    case 3: return pattern == 0 ? in({3, 4, 5}) : pattern == 1 ? in({3, 4}) : pattern == 2 ? in({2, 3}) : false;
    case 4: return pattern == 0 ? in({3, 4, 5}) : pattern == 1 ? in({3, 4, 6}) : false;
    case 5: return pattern == 0 ? in({3, 4, 7, 8}) : pattern == 1 ? in({4, 5, 6, 7}) : false;
    default: return false;
  }
}

std::string CheckPlayoffDateAt(const records::PlayoffRecord& r, int series, int game, int month, int day) {
  const auto& scores = league::League().schedule;
  const int a = Home(r, series), b = Visitor(r, series);
  // Bounded by both the count and the table's size, so a count larger than the table reads nothing
  // past its end.
  for (int k = 1; k <= scores.ScoresCount && static_cast<std::size_t>(k) < scores.ScoresTable.size(); ++k) {
    const auto& s = scores.ScoresTable[static_cast<std::size_t>(k)];
    const int v = s.Get(gs::VisitorTeam), h = s.Get(gs::HomeTeam);
    // A game matters if either club of the series took part, on either side and against any
    // opponent.
    if (v != a && v != b && h != a && h != b) continue;
    const int m = s.Get(gs::Month), d = s.Get(gs::Day);
    // The same day is refused too: after a game on October 5, October 6 is the earliest good date.
    // Months compare as plain numbers, without a year.
    if (m > month || (m == month && d >= day))
      return "Game " + std::to_string(game) +
             " must be played later than this date. One or more teams has already played past this date.";
  }
  return {};
}

std::string CheckPlayoffDate(const records::PlayoffRecord& r, int series, int game) {
  // The greatest length of the series, 7 games for four wins; an unset length is checked as one
  // game.
  const int games = 2 * std::max(1, Needed(r, series)) - 1;
  for (int n = 1; n <= games; ++n) {
    const int m = r.Get(po::ScheduledMonths(series, n)), d = r.Get(po::ScheduledDays(series, n));
    // February is allowed 29 days whatever the year, as no year is stored with these dates.
    const int most = (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12) ? 31 : m == 2 ? 29 : 30;
    if (d > most) return "Invalid Game " + std::to_string(n) + " Date!";
  }
  for (int n = 1; n < games; ++n) {
    // Month times 1000 plus day sorts as a date: September 30 is 9030 and October 1 is 10001. Two
    // games on one day pass, because only an earlier date is refused.
    const int now = r.Get(po::ScheduledMonths(series, n)) * 1000 + r.Get(po::ScheduledDays(series, n));
    const int next = r.Get(po::ScheduledMonths(series, n + 1)) * 1000 + r.Get(po::ScheduledDays(series, n + 1));
    if (next < now) return "Game Dates Must Be In Chronologic Order!";
  }
  return CheckPlayoffDateAt(r, series, game, r.Get(po::ScheduledMonths(series, game)),
                            r.Get(po::ScheduledDays(series, game)));
}

ClearedPlayoffs ClearPlayoffs() {
  ClearedPlayoffs out;
  auto& league = league::League();
  auto& s = league.schedule;
  // Only the playoff games after the last league game go: a number of the
  // scores is its box file's, so no league game may move.
  int keep = 0;
  int between = 0;
  // `keep` ends as the number of the last game that is not a playoff game. For league, league,
  // playoff, league, playoff, playoff it is 4; one playoff game lies between, and two are removed.
  for (int k = 1; k <= s.ScoresCount && static_cast<std::size_t>(k) < s.ScoresTable.size(); ++k)
    if (s.ScoresTable[static_cast<std::size_t>(k)].Get(gs::GameKind) != "P") keep = k;
  for (int k = 1; k <= keep; ++k)
    if (s.ScoresTable[static_cast<std::size_t>(k)].Get(gs::GameKind) == "P") ++between;
  const int removed = s.ScoresCount - keep;

  // Each series' games planned afresh for October 3, 4, 6, 7, 9, 10, 12, 13 and 15.
  static constexpr int kDays[10] = {0, 3, 4, 6, 7, 9, 10, 12, 13, 15};

  league::PlayoffsAboutToChange();
  auto& table = league.playoffs.PlayoffTable;
  // The table is changed in memory before it is saved, so this copy is the way back if a file
  // cannot be written.
  const auto before = table;
  const int current = league.playoffs.CurrentBracket;
  // The current block may be none at all, hence the range test. This drops the final's swap that
  // OrientPlayoffSeries reads.
  if (current >= 1 && current <= po::kBrackets) table[static_cast<std::size_t>(current)].Set(po::WindowFlag, 0);
  // Seeds and round lengths are not touched, but the entrants go, so SetPlayoffPairings has to run
  // again before play.
  for (int b = 1; b <= po::kBrackets; ++b) {
    auto& r = table[static_cast<std::size_t>(b)];
    for (int x = 0; x <= po::kSeries; ++x) {
      const auto i = static_cast<std::size_t>(x);
      for (auto f : {po::FirstEntrants, po::SecondEntrants, po::SpareSeriesValues}) r.Set(f, i, 0);
      for (auto f : {po::FirstEntrantWins, po::SecondEntrantWins, po::SeriesMonths, po::SeriesDays,
                     po::LastGameMonths, po::LastGameDays})
        r.Set(f, i, 0);
      for (int g = 1; g <= po::kGamesPerSeries; ++g) {
        r.Set(po::GameBoxFiles, po::GameIndex(x, g), "");
        r.Set(po::GameScoreLines, po::GameIndex(x, g), "");
        r.Set(po::ScheduledMonths(x, g), 10);
        r.Set(po::ScheduledDays(x, g), kDays[g]);
      }
    }
  }

  // Inside a transaction someone else opened, the writes join it, and commit or abort stays with
  // its owner.
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  // Each later write is tried only while `ok` holds, so the first failure skips the rest.
  bool ok = league::SavePlayoffs();
  const std::string folder = league.folders.LeagueFolder;
  if (ok && removed > 0) {
    const auto scores = platform::HostPath(folder + std::string(league::kScoresFileName));
    std::string contents = platform::ReadWholeFile(scores).value_or("");
    // Records have a fixed length, so cutting the file after `keep` of them removes the tail and
    // moves no earlier record. The minimum keeps a shorter file from being padded.
    contents.resize(std::min(contents.size(), static_cast<std::size_t>(keep) * gs::kRecordLength));
    ok = platform::WriteFileAtomically(scores, contents);
  }
  if (ok) {
    const auto stats = platform::HostPath(folder + std::string(records::playoff_stats::kFileName));
    if (platform::FileExists(stats)) {
      // Each record loses its figures only: the pitching text and the fielding lines' last bytes stay.
      const std::string contents = platform::ReadWholeFile(stats).value_or("");
      std::string cleared = contents;
      const auto length = records::playoff_stats::kRecordLength;
      // Adding 0.9 before cutting off the fraction counts an incomplete last record: 3.5 records
      // become 4, while exactly 3 stay 3.
      const auto count = static_cast<std::int64_t>(static_cast<double>(contents.size()) / length + 0.9);
      for (std::int64_t n = 1; n <= count; ++n) {
        records::PlayoffStatsRecord rec;
        league::leaguefile::GetRecord(cleared, length, n, rec.span());
        league::ZeroPlayoffs(rec);
        league::leaguefile::PutRecord(cleared, length, n, rec.span());
      }
      // An unchanged file is not written again.
      if (cleared != contents) ok = platform::WriteFileAtomically(stats, cleared);
    }
  }
  // The managers' playoff won-lost goes with the results it counted.
  if (ok) {
    const auto file = platform::HostPath(folder + std::string(records::manager::kFileName));
    if (platform::FileExists(file)) {
      const std::string contents = platform::ReadWholeFile(file).value_or("");
      std::string cleared = contents;
      for (int t = 1; t <= 80; ++t) {
        records::ManagerRecord m;
        league::leaguefile::GetRecord(cleared, records::manager::kRecordLength, records::manager::ManagerRecordNumber(t),
                                      m.span());
        // Records already at zero are not put back, so their bytes stay exactly as read.
        if (m.Get(records::manager::PlayoffWins) == 0 && m.Get(records::manager::PlayoffLosses) == 0) continue;
        m.Set(records::manager::PlayoffWins, 0);
        m.Set(records::manager::PlayoffLosses, 0);
        league::leaguefile::PutRecord(cleared, records::manager::kRecordLength,
                                      records::manager::ManagerRecordNumber(t), m.span());
      }
      if (cleared != contents) ok = platform::WriteFileAtomically(file, cleared);
    }
  }
  if (!joined) {
    if (ok) {
      const auto c = platform::CommitFileTransaction(league::PostingJournalPath());
      // Only NotWritten counts as failure; any other outcome goes on to bring memory into line
      // with the files.
      ok = c.outcome != platform::CommitOutcome::NotWritten;
    } else {
      platform::AbortFileTransaction();
    }
  }
  // The playoff table is the only one of the tables cleared here that has changed so far, so
  // restoring it is enough. The managers and scores in memory must therefore be changed after this
  // point.
  if (!ok) {
    table = before;
    out.message = "The playoffs could not be cleared: a league file could not be written. Nothing was changed.";
    return out;
  }
  for (int t = 1; t <= 80; ++t) {
    auto& m = league.teams.ManagerTable[static_cast<std::size_t>(t)];
    m.Set(records::manager::PlayoffWins, 0);
    m.Set(records::manager::PlayoffLosses, 0);
  }
  // This loop needs the old count as its bound, so the entries are blanked before ScoresCount
  // drops to `keep`.
  for (int k = keep + 1; k <= s.ScoresCount && static_cast<std::size_t>(k) < s.ScoresTable.size(); ++k)
    s.ScoresTable[static_cast<std::size_t>(k)] = {};
  s.ScoresCount = keep;
  league::ForgetScoresCopy();
  out.done = true;
  out.keptBetween = between;
  out.message = "The playoffs were cleared: " + std::to_string(removed) + " playoff game" +
                (removed == 1 ? "" : "s") + " taken out of the scores.";
  if (between > 0)
    out.message += " " + std::to_string(between) + " playoff game" + (between == 1 ? " lies" : "s lie") +
                   " between league games and " + (between == 1 ? "stays" : "stay") +
                   " in the scores, so that no league game's box loses its score.";
  return out;
}

std::vector<std::string> PlayoffBlockLines(int block) {
  std::vector<std::string> lines;
  const records::PlayoffRecord* r = Block(block);
  if (!r) return lines;
  lines.push_back(block == kFinalsBlock ? "Finals" : "Bracket " + std::to_string(block));
  std::string seeds = "Seeds:";
  for (int p = 1; p <= 16; ++p) {
    const int team = r->Get(po::SeedTeams, static_cast<std::size_t>(p));
    if (team != 0) seeds += " " + std::to_string(p) + "." + ClubCity(team);
  }
  lines.push_back(seeds);
  // Indexed by wins needed, not by round; five wins lies beyond the table and is handled
  // separately below.
  static const char* kRounds[5] = {"", "One Game", "Best Of 3", "Best Of 5", "Best Of 7"};
  for (int round = 1; round <= 4; ++round) {
    const int needed = r->Get(po::WinsNeeded, static_cast<std::size_t>(round));
    lines.push_back("Round " + std::to_string(round) + ": " +
                    (needed == 5 ? "Best Of 9" : needed >= 1 && needed <= 4 ? kRounds[needed] : "not set"));
  }
  for (int s = 1; s <= po::kSeries; ++s) {
    const int h = Home(*r, s), v = Visitor(*r, s);
    // A bye has one club and is still listed, with "-" for the empty slot.
    if (h == 0 && v == 0) continue;
    // Visitor and home here are the slots of the series, not the hosts of its next game.
    std::string line = "Series " + std::to_string(s) + ": " + (v ? ClubCity(v) : "-") + " " +
                       std::to_string(VisitorWins(*r, s)) + " at " + (h ? ClubCity(h) : "-") + " " +
                       std::to_string(HomeWins(*r, s));
    if (const int w = SeriesWinner(*r, s)) line += "  won by " + ClubCity(w);
    lines.push_back(line);
  }
  if (const int c = BlockChampion(*r)) lines.push_back("Champion: " + ClubCity(c));
  return lines;
}

}  // namespace halvar::season
