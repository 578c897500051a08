// The text box score of the game in memory.
#include "season/box/box_score.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/core/finder_state.h"
#include "formulas/lines.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "engine/scoring/scoring.h"
#include "league/files/team_slots.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "season/box/box_notes.h"
#include "season/box/game_places.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"
#include "league/files/teams.h"

namespace halvar::season {

namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pe = records::player_extra;
using records::player::ShortName;
using records::player::TeamNumber;

// Lineup keys in steps of 20, compared with the player's LineupEntryByPlayer value. A key in this
// list prints the name at the left edge and any other key indents it by one blank: 41 is flush, 42
// is indented.
constexpr int kStarterKeys[] = {21, 41, 61, 81, 101, 121, 141, 161, 181};
constexpr int kLobShownLimit = 20;  // a game count above this is a stale value

// Turns a 1-based game index into a subscript. A negative value would wrap to a huge one, so
// callers check ranges first.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Hands out the record itself, not a copy, so a Set through it changes the loaded game data. Side
// 1 is the visitors and 2 the home club; the loops here run players from 1 to 100.
records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }
records::PlayerExtraRecord& Extra(int side, int p) { return league::TeamLoader().GamePlayers2[Z(side)][Z(p)]; }
// To read: a record taken for writing is kept for the posting's undo.
const records::PlayerExtraRecord& ExtraAsIs(int side, int p) {
  // as_const selects the read-only access, so merely printing a figure does not count as taking
  // the record for writing.
  return std::as_const(league::TeamLoader().GamePlayers2[Z(side)])[Z(p)];
}
const records::TeamRecord& Club(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  // A team number outside the table is clamped to its first or last entry, so the lookup stays
  // within the table.
  return league::League().teams.TeamTable[Z(std::clamp(team, 0, records::team::kTableTeams - 1))];
}
// Decides where season figures come from throughout this code: the separate playoff lines when
// true, otherwise set 2 of the player's own record.
bool Playoff() { return engine::TheGame().Today.playoff; }
// An exhibition is never posted: its clubs' records do not hold the game.
bool Exhibition() { return engine::TheGame().GameType == league::GameKind::Exhibition; }

// In the player record set 3 holds the figures of this game and set 2 the season's. Each is split
// by the hand of the opponent, so a game figure is the sum of both halves: 2 hits against left and
// 1 against right give 3.
int GameBatting(int side, int p, bl::Integer f) {
  const auto& r = Player(side, p);
  return r.BattingVsLeft(3).Get(f) + r.BattingVsRight(3).Get(f);
}
// The same sum for the fields stored as bytes; adding as int keeps the total from being confined
// to a byte.
int GameBatting(int side, int p, bl::Byte f) {
  const auto& r = Player(side, p);
  return r.BattingVsLeft(3).Get(f) + r.BattingVsRight(3).Get(f);
}
int GameAllowed(int side, int p, bl::Integer f) {
  const auto& r = Player(side, p);
  return r.PitchingAllowedVsLeft(3).Get(f) + r.PitchingAllowedVsRight(3).Get(f);
}
int GameAllowed(int side, int p, bl::Byte f) {
  const auto& r = Player(side, p);
  return r.PitchingAllowedVsLeft(3).Get(f) + r.PitchingAllowedVsRight(3).Get(f);
}
// Fielding is kept per position, so a player who moved from second to short has his assists in two
// places; the loop adds all nine.
template <class F>
int GameFielding(int side, int p, F f) {
  int sum = 0;
  for (int position = 1; position <= 9; ++position) sum += Player(side, p).Fielding(position, 3).Get(f);
  return sum;
}

// Season figures a batter's averages come from: the replay set, or the
// playoff line in a playoff game.
struct SeasonCounts : formulas::LineCounts {
  // The three rates return 0.0 when there is nothing to divide by, so a player without at bats
  // prints a zero average.
  double Average() const { return AtBats > 0 ? double(Hits) / double(AtBats) : 0.0; }
  double Slugging() const { return AtBats > 0 ? double(TotalBases()) / double(AtBats) : 0.0; }
  double OnBase() const {
    // Walks and hit batsmen count in both parts of the fraction, sacrifice flies only below. With
    // 500 at bats, 150 hits, 50 walks, 5 hit by pitch and 5 flies this is 205 / 560, about .366.
    const long long chances = static_cast<long long>(AtBats) + Walks + HitByPitch + SacrificeFlies;
    return chances > 0 ? double(Hits + Walks + HitByPitch) / double(chances) : 0.0;
  }
};

// Adds the left and right halves into one set of counts. Rates have to be worked out from these
// sums, since averaging the two halves' rates would weigh them equally whatever their at bats.
SeasonCounts PlayerSeason(int side, int p) {
  SeasonCounts c;
  if (Playoff()) {
    const auto& po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)];
    formulas::AddCounts(c, po.Batting(records::playoff_stats::kVsLeft));
    formulas::AddCounts(c, po.Batting(records::playoff_stats::kVsRight));
  } else {
    formulas::AddCounts(c, Player(side, p).BattingVsLeft(2));
    formulas::AddCounts(c, Player(side, p).BattingVsRight(2));
  }
  return c;
}

// Counts behind the club's average and OPS in the totals row. When summing players, the team
// number test leaves out places whose player belongs to another club.
SeasonCounts ClubSeason(int side) {
  SeasonCounts c;
  // Summed from the players the rows show where the club's record lacks the
  // game: the playoff lines, and an exhibition's clubs.
  if (Playoff() || Exhibition()) {
    const int team = league::Game().SideTeamNumber[Z(side)];
    for (int p = 1; p <= 100; ++p)
      if (Player(side, p).Get(TeamNumber) == team) {
        formulas::AddCounts(c, PlayerSeason(side, p));
      }
    return c;
  }
  namespace t = records::team;
  // The club table numbers its batting columns instead of naming them; the assignments below give
  // each number its meaning. Split 1 and split 2 of set 2 are added, widened first so the sum is
  // made in long long.
  auto column = [&](int k) {
    return static_cast<long long>(Club(side).Get(t::BattingSplits(k, 2, 1))) +
           Club(side).Get(t::BattingSplits(k, 2, 2));
  };
  c.AtBats = column(1), c.HomeRuns = column(2), c.Triples = column(3), c.Doubles = column(4);
  c.Hits = column(5), c.Walks = column(6), c.HitByPitch = column(10), c.SacrificeFlies = column(12);
  return c;
}


// Hits are stored by inning only, so the total is summed here; place 0 is included along with the
// innings up to the limit.
int SideHits(int side) {
  int hits = 0;
  for (int i = 0; i <= engine::kMaxInnings; ++i) hits += engine::TheGame().HitsByInning[Z(side)][Z(i)];
  return hits;
}

// The city as stored: the batting and pitching heads cut it to 14 characters.
std::string City(int side) { return league::StoredClubCity(league::Game().SideTeamNumber[Z(side)]); }

// --- batting ---

// SignedText(n), and RightAligned(SignedText(n), width), written onto the line
// itself: a batting line is mostly small numbers, each of which would
// otherwise be a text of its own.
void AddSigned(std::string& line, long long n) {
  // Room for any 64-bit value, which needs at most 20 characters with its sign, so the conversion
  // cannot run out of space.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  if (n >= 0) line += ' ';
  line.append(digits, static_cast<std::size_t>(end - digits));
}

// The leading blank of a non-negative number is part of the text being aligned, so it uses up one
// column of the width: 7 in three columns is two blanks and the digit.
void AddSignedRight(std::string& line, long long n, std::size_t width) {
  char text[24];
  char* end = text;
  if (n >= 0) *end++ = ' ';
  end = std::to_chars(end, text + sizeof text, n).ptr;
  AddRightAligned(line, std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

// Reserved up front so a row grows without reallocating. With every preference on a row has 15
// columns of name and 52 of figures, 67 in all, which leaves slack for oversized numbers.
constexpr std::size_t kBattingLineRoom = 96;
constexpr std::size_t kBattingNameWidth = 15;

// Builds one player's row. The figures must appear in the order and widths of BoxBattingHeader,
// and BattingTotals repeats them, so a column added or widened here has to change in all three.
std::string BattingLine(int side, int p, int key, const BoxPreferences& pref, bool compact) {
  auto& g = engine::TheGame();
  std::string line;
  line.reserve(kBattingLineRoom);
  if (std::find(std::begin(kStarterKeys), std::end(kStarterKeys), key) == std::end(kStarterKeys)) line += ' ';
  line += platform::RTrimmedView(TextIn(Player(side, p), ShortName));
  line += ' ';
  line += g.PositionsPlayedByPlayer[Z(side)][Z(p)];
  // Pads and also cuts: a long name with several positions loses its end, so the at bats start in
  // column 16 under the heading.
  line.resize(kBattingNameWidth, ' ');
  AddSignedRight(line, GameBatting(side, p, bl::AtBats), 2);
  line += ' ';
  AddSigned(line, Player(side, p).BattingExtra(3).Get(be::Runs));
  line += ' ';
  AddSigned(line, GameBatting(side, p, bl::Hits));
  AddSignedRight(line, GameBatting(side, p, bl::RunsBattedIn), 3);
  if (pref.WalksStrikeouts) {
    line += ' ';
    AddSigned(line, GameBatting(side, p, bl::Walks));
    line += ' ';
    AddSigned(line, GameBatting(side, p, bl::Strikeouts));
  }
  // The compact form ends here, at the same point where BoxBattingHeader stops adding headings.
  if (compact) return line;
  if (pref.ExtraBaseHits) {
    line += ' ';
    AddSigned(line, GameBatting(side, p, bl::Doubles));
    line += ' ';
    AddSigned(line, GameBatting(side, p, bl::Triples));
    line += ' ';
    AddSigned(line, GameBatting(side, p, bl::HomeRuns));
  }
  const auto& extra = ExtraAsIs(side, p);
  // The stored count itself is reset, whether or not the column is shown, so a later reader of the
  // record does not find the stale value. The record is taken for writing only in that case; 20
  // stays, 21 becomes 0.
  if (extra.Get(pe::LeftOnBaseGame) > kLobShownLimit) Extra(side, p).Set(pe::LeftOnBaseGame, 0);
  if (pref.BatterLob) {
    line += ' ';
    AddSignedRight(line, extra.Get(pe::LeftOnBaseGame), 3);
  }
  const SeasonCounts season = PlayerSeason(side, p);
  if (pref.Average) line += ' ', AddRightAligned(line, Thousandths(season.Average()), 5);
  // A batter's OPS adds his slugging and on-base figures as his line shows them, to the thousandth.
  if (pref.Ops)
    line += ' ', AddRightAligned(line, Thousandths(platform::Val(Thousandths(season.Slugging())) +
                                                   platform::Val(Thousandths(season.OnBase()))), 5);
  if (pref.Fielding) {
    line += "  ";
    AddSignedRight(line, GameFielding(side, p, fl::Putouts), 2);
    line += ' ';
    AddSignedRight(line, GameFielding(side, p, fl::Assists), 2);
    line += ' ';
    AddSignedRight(line, GameFielding(side, p, fl::Errors), 2);
  }
  return line;
}

// The side's game totals: only the places holding a figure of the game add any.
std::string BattingTotals(int side, const BoxPreferences& pref, bool compact, const GamePlaces& places) {
  auto& g = engine::TheGame();
  const int team = league::Game().SideTeamNumber[Z(side)];
  long long ab = 0, rbi = 0, w = 0, k = 0, d = 0, t = 0, hr = 0, po = 0, a = 0, lob = 0;
  for (const int p : places.Of(side)) {
    // A place can hold a game figure yet belong to a player of another club; he is left out of the
    // sums.
    if (Player(side, p).Get(TeamNumber) != team) continue;
    ab += GameBatting(side, p, bl::AtBats), rbi += GameBatting(side, p, bl::RunsBattedIn);
    w += GameBatting(side, p, bl::Walks), k += GameBatting(side, p, bl::Strikeouts);
    d += GameBatting(side, p, bl::Doubles), t += GameBatting(side, p, bl::Triples);
    hr += GameBatting(side, p, bl::HomeRuns);
    po += GameFielding(side, p, fl::Putouts), a += GameFielding(side, p, fl::Assists);
    const auto& extra = ExtraAsIs(side, p);
    if (engine::TheGame().Today.headToHead &&
        (extra.Get(pe::LeftOnBaseGame) < 0 || extra.Get(pe::LeftOnBaseGame) > 9))
      Extra(side, p).Set(pe::LeftOnBaseGame, 0);
    lob += extra.Get(pe::LeftOnBaseGame);
  }
  const SeasonCounts season = ClubSeason(side);
  std::string line(15, ' ');
  line.reserve(kBattingLineRoom);
  auto two = [&](long long n) { AddTwoWide(line, n); };
  two(ab), line += ' ', two(g.RunsBySide[Z(side)]), line += ' ', two(SideHits(side)), line += ' ', two(rbi);
  if (pref.WalksStrikeouts) line += ' ', two(w), line += ' ', two(k), line += ' ';
  if (!compact) {
    if (pref.ExtraBaseHits) {
      // The conditional blanks from here on keep the totals under headings whose position depends
      // on which groups are shown. Every combination of preferences matters, so changing one blank
      // needs checking against the others.
      if (!pref.WalksStrikeouts && pref.Average) line += ' ';
      two(d), line += ' ', two(t), line += ' ', two(hr);
    }
    if (pref.BatterLob) {
      line += ' ';
      // With both groups on, the figures after the name take 26 columns so far and the LOB heading
      // ends in column 30. Two blanks and a two-wide total end there too.
      if (pref.ExtraBaseHits && pref.WalksStrikeouts) line += ' ';
      two(lob), line += ' ';
    }
    if (pref.Average) {
      if (!pref.WalksStrikeouts) line += ' ';
      if (pref.WalksStrikeouts && pref.ExtraBaseHits && !pref.Fielding && !pref.BatterLob) line += ' ';
      AddRightAligned(line, Thousandths(season.Average()), 5);
    }
    if (!pref.WalksStrikeouts && !pref.Fielding) line += ' ';
    // The two rates are added before formatting, unlike a batter's OPS, so the last digit can
    // differ from the sum of the two rates formatted separately.
    if (pref.Ops) line += ' ', AddRightAligned(line, Thousandths(season.Slugging() + season.OnBase()), 5);
    if (pref.Fielding) {
      line.append(pref.Ops ? 3 : 2, ' ');
      two(po), line += ' ', two(a), line += ' ', two(g.ErrorsBySide[Z(side)]);
    }
  }
  return line;
}

// One row per player in lineup order, then the totals as the last line. BoxScoreLines writes these
// same lines to the side files and places them side by side in the report.
std::vector<std::string> SideBattingLines(int side, const BoxPreferences& pref, bool compact, const GamePlaces& places) {
  auto& g = engine::TheGame();
  std::vector<std::string> lines;
  for (const int p : PlayersInLineupOrder(side)) lines.push_back(BattingLine(side, p, g.LineupEntryByPlayer[Z(side)][Z(p)], pref, compact));
  lines.push_back(BattingTotals(side, pref, compact, places));
  return lines;
}

// --- title and line score ---

void DateAndLineScore(ReportText& out) {
  auto& g = engine::TheGame();
  out.Append(LineScoreLines(30, true));
  if (!platform::Trim(g.RainDelayNote).empty()) out.End().Add(g.RainDelayNote).End();
  if (g.GameCalledByRain == 1) out.End().Add("Game called due to rain.").End();
}

// --- pitching ---

// A count in three columns (" 12", "  7"); nothing for a negative one.
void AddThreeCount(std::string& line, long long n) {
  // A negative count adds nothing at all, not three blanks, so the rest of the row moves left. A
  // count of 100 or more takes four columns and moves it right.
  if (n < 0) return;
  if (n <= 9) line += ' ';
  AddSigned(line, n);
}

// RightAligned(InningsText(outs), width) for a width of 4 or more: the blank
// InningsText puts in front of a short text is one the alignment adds anyway.
void AddInnings(std::string& line, int outs, std::size_t width) {
  if (outs < 0) outs = 0;
  char text[24];
  // Two characters are held back for the point and the last digit. That digit is outs left over,
  // not a decimal: 20 outs print as 6.2.
  char* end = std::to_chars(text, text + sizeof text - 2, outs / 3).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + outs % 3);
  AddRightAligned(line, std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

std::string TwoDecimals(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// The ERA field: earned runs over nine innings in 7 columns, "0.00" without
// outs, and "INF" for earned runs with no out at all (0.00 would read as
// perfect).
void AddEra(std::string& line, long long earnedRuns, long long outs) {
  if (outs <= 0 && earnedRuns > 0) {
    AddRightAligned(line, "INF", 7);
    return;
  }
  const double era = outs > 0 ? earnedRuns * 9.0 / (outs / 3.0) : 0.0;
  // The leading blanks make up seven columns: three before 3.60, two before 12.34, one before
  // 108.00. Two earned runs in 15 outs are 2 * 9 / 5 = 3.60.
  line.append(era < 10 ? 3 : era < 100 ? 2 : 1, ' ').append(TwoDecimals(era));
}

// A pitcher's season earned runs and outs (his playoff line in a playoff game).
std::pair<int, int> SeasonEarnedRunsAndOuts(int side, int p) {
  if (Playoff()) {
    const auto& line = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].Pitching();
    return {line.Get(pl::EarnedRuns), line.Get(pl::OutsPitched)};
  }
  const auto line = Player(side, p).Pitching(2);
  return {line.Get(pl::EarnedRuns), line.Get(pl::OutsPitched)};
}

struct SeasonDecisions {
  int wins = 0, losses = 0, saves = 0, opportunities = 0, holds = 0;
};

SeasonDecisions SeasonOf(int side, int p) {
  SeasonDecisions d;
  // Generic because the playoff line and the player's pitching line come from different records
  // but answer to the same fields.
  auto read = [&](const auto& line) {
    d.wins = line.Get(pl::Wins), d.losses = line.Get(pl::Losses), d.saves = line.Get(pl::Saves);
    d.opportunities = line.Get(pl::SaveOpportunities), d.holds = line.Get(pl::Holds);
  };
  if (Playoff())
    read(league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].Pitching());
  else
    read(Player(side, p).Pitching(2));
  return d;
}

// A head-to-head game: this computer credits its own side's decisions, once
// for the game however often its box score is written.
void CreditHeadToHeadDecisions() {
  auto& g = engine::TheGame();
  // Only a finished league game played head to head is credited; an exhibition or a game still
  // under way leaves the season lines alone.
  if (!g.GameOver || g.GameType != league::GameKind::League || !engine::TheGame().Today.headToHead) return;
  if (g.HeadToHeadDecisionsCredited == 1 || g.LocalSide < 1 || g.LocalSide > 2) return;
  // Side 2 wins only with more runs, so an even score counts for side 1. DecisionMarks uses the
  // same test, and the two must agree or a credited pitcher would get no mark.
  const int winningSide = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
  const int side = g.LocalSide;
  auto credit = [&](int p, pl::Byte field) {
    // A pitcher number of 0 means nobody to credit; the guard also keeps the index within the 100
    // places.
    if (p < 1 || p > 100) return;
    if (Playoff()) {
      auto line = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].Pitching();
      line.Set(field, line.Get(field) + 1);
    } else {
      auto line = Player(side, p).Pitching(2);
      line.Set(field, line.Get(field) + 1);
    }
  };
  if (side == winningSide) {
    credit(g.WinningPitcher, pl::Wins);
    if (g.SavePitcher > 0) credit(g.SavePitcher, pl::Saves);
  } else {
    credit(g.LosingPitcher, pl::Losses);
  }
  // Set last and kept with the game, so writing the report again cannot add a second win.
  g.HeadToHeadDecisionsCredited = 1;
}

// Text put after a pitcher's name, empty until the game is over. League marks carry season
// figures, which is why CreditHeadToHeadDecisions has to run first: a pitcher who stood at 9-4 and
// won then shows W(10-4).
std::string DecisionMarks(int side, int p) {
  auto& g = engine::TheGame();
  if (!g.GameOver) return {};
  const auto game = Player(side, p).Pitching(3);
  const SeasonDecisions season = SeasonOf(side, p);
  std::string marks;
  const int winningSide = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
  const bool onWinningSide = side == winningSide;
  if (g.GameType == league::GameKind::League) {
    if (onWinningSide && p == g.WinningPitcher)
      marks += " W(" + std::to_string(season.wins) + "-" + std::to_string(season.losses) + ")";
    if (onWinningSide && p == g.SavePitcher) marks += " S(" + std::to_string(season.saves) + ")";
    if (!onWinningSide && p == g.LosingPitcher)
      marks += " L(" + std::to_string(season.wins) + "-" + std::to_string(season.losses) + ")";
    // A save opportunity that did not end in the save is a blown one. The season count is derived:
    // 20 opportunities and 17 saves print BS(3). Playoff games leave the mark out.
    if (!Playoff() && game.Get(pl::SaveOpportunities) == 1 && !(onWinningSide && p == g.SavePitcher))
      marks += " BS(" + std::to_string(season.opportunities - season.saves) + ")";
    // A pitcher who got no out loses his hold here, in the record and not just in the text. The
    // test below reads the record afresh, after this change.
    if (game.Get(pl::OutsPitched) == 0) Player(side, p).Pitching(3).Set(pl::Holds, 0);
    if (Player(side, p).Pitching(3).Get(pl::Holds) != 0) marks += " H(" + std::to_string(season.holds) + ")";
  } else if (g.GameType == league::GameKind::Exhibition) {
    // Exhibition marks carry no figures, and the saver is kept from also showing a hold or a blown
    // save.
    const bool saver = onWinningSide && p == g.SavePitcher;
    if (game.Get(pl::Holds) != 0 && !saver) marks += " H";
    if (onWinningSide && p == g.WinningPitcher) marks += " W";
    if (saver) marks += " S";
    if (!onWinningSide && p == g.LosingPitcher) marks += " L";
    if (game.Get(pl::SaveOpportunities) == 1 && !saver) marks += " BS";
  }
  return marks;
}

// The pitcher's estimated pitch count for the day and for this game (the
// count set for the game in brackets) with "s" on short rest, in 10 columns, a
// blank, and his form of the day ("--", " -", " +", "++"; two blanks on a
// normal day).
std::string EpcAndStuff(int side, int p) {
  const auto& daily = league::DailyStatus();
  const std::string epc = std::to_string(daily.PermanentEPC[Z(side)][Z(p)]) + "(" +
                          std::to_string(daily.GameEPC[Z(side)][Z(p)]) + ")" +
                          (daily.ShortRest[Z(side)][Z(p)] == 1 ? "s" : " ");
  // Ten columns, a blank and two for the form make 13, the width of the EPC and Stf headings. An
  // example is "85(30)s", padded with three blanks in front.
  std::string out = RightAligned(epc, 10);
  out += ' ';
  switch (daily.DailyForm[Z(side)][Z(p)]) {
    case -2: out += "--"; break;
    case -1: out += " -"; break;
    case 1: out += " +"; break;
    case 2: out += "++"; break;
    default: out += "  "; break;
  }
  return out;
}

// Keeps a pitcher who is listed as used but has no figure at all out of the report. Steals and
// balks are tested too, because they can happen before a pitch or an out is counted.
bool TookPart(int side, int p) {
  auto& g = engine::TheGame();
  const auto& r = Player(side, p);
  return r.Get(records::player::PitcherStolenBases, 3) > 0 || g.PitchesThrown[Z(side)][Z(p)] > 0 ||
         r.Pitching(3).Get(pl::OutsPitched) > 0 || r.Get(records::player::PitcherCaughtStealing, 3) > 0 ||
         r.Pitching(3).Get(pl::Balks) > 0;
}

// For each side writes the heading, one row per pitcher in order of use, and the totals, then the
// game's closing note and the substitutions. The column order and widths must match
// BoxPitchingHeader.
void PitchingBlock(ReportText& out, const BoxPreferences& pref) {
  auto& g = engine::TheGame();
  // The heading depends on the game being over because the EPC and form columns are added to the
  // rows only then.
  const std::string header = BoxPitchingHeader(pref, g.GameOver);
  for (int side = 1; side <= 2; ++side) {
    std::array<bool, engine::kLineupPlayers + 1> written{};
    out.End();
    out.Add(LeftCut(City(side), 14)).Tab(28).Add(header).End();
    long long outs = 0, bf = 0, pitches = 0, er = 0, runs = 0, w = 0, k = 0, h = 0, hr = 0;
    for (int v = 1; v <= g.PitchersUsedCount[Z(side)] && v <= engine::kPitchersUsedPlaces; ++v) {
      const int p = g.PitchersUsed[Z(side)][Z(v)];
      // A pitcher can appear twice in the list if he left the mound and came back. His figures
      // cover the whole game, so a second row would also double them in the totals.
      if (p < 1 || p > 100 || written[Z(p)] || !TookPart(side, p)) continue;
      written[Z(p)] = true;
      const auto game = Player(side, p).Pitching(3);
      // Written onto the open line itself: the name and marks in 27 columns, then the figures.
      std::string& line = out.Open();
      // The open line may already hold text, so the 27 columns for name and marks are measured
      // from here and not from the start of the string.
      const std::size_t start = line.size();
      const std::string_view shortName = TextIn(Player(side, p), ShortName);
      // The first pitcher stands flush with at most 12 characters of name; later ones are set in
      // by a blank and get 13.
      if (v == 1) {
        line += platform::RTrimmedView(shortName.substr(0, 12));
      } else {
        line += ' ';
        line += platform::RTrimmedView(shortName.substr(0, 13));
      }
      line += DecisionMarks(side, p);
      // Pads short entries and cuts long ones, so a pitcher with several marks cannot push the
      // innings out of their column.
      line.resize(start + 27, ' ');
      const int o = game.Get(pl::OutsPitched);
      const int hits = GameAllowed(side, p, bl::Hits), homers = GameAllowed(side, p, bl::HomeRuns);
      const int walks = GameAllowed(side, p, bl::Walks), strikeouts = GameAllowed(side, p, bl::Strikeouts);
      AddInnings(line, o, 6);
      AddThreeCount(line, hits);
      AddThreeCount(line, game.Get(pl::RunsAllowed));
      AddThreeCount(line, game.Get(pl::EarnedRuns));
      if (pref.HomeRunsAllowed) AddThreeCount(line, homers);
      AddThreeCount(line, walks);
      AddThreeCount(line, strikeouts);
      line += ' ';
      const int thrown = g.PitchesThrown[Z(side)][Z(p)];
      const int balls = g.PitcherBalls[Z(side)][Z(p)];
      AddNumberRight(line, thrown, 4);
      if (pref.BallsStrikes) {
        line += ' ';
        // Strikes are not stored but derived as pitches less balls: 95 thrown with 33 balls shows
        // 62 and 33.
        AddNumberRight(line, thrown - balls, 3);
        line += ' ';
        AddNumberRight(line, balls, 3);
      }
      if (pref.Era) {
        const auto [seasonEr, seasonOuts] = SeasonEarnedRunsAndOuts(side, p);
        AddEra(line, seasonEr, seasonOuts);
      }
      line += ' ';
      AddThreeCount(line, game.Get(pl::BattersFaced));
      if (g.GameOver && pref.EpcStuff) line += EpcAndStuff(side, p);
      if (pref.GameScore) {
        // Only the first pitcher, or one marked as having started, gets a game score; the others
        // get five blanks so the row keeps its width.
        if (v == 1 || game.Get(pl::GamesStarted) == 1)
          AddNumberRight(line, GameScore(o, strikeouts, hits, walks, game.Get(pl::EarnedRuns), game.Get(pl::RunsAllowed)),
                         5);
        else
          line.append(5, ' ');
      }
      out.End();
      outs += o, bf += game.Get(pl::BattersFaced), pitches += thrown, er += game.Get(pl::EarnedRuns);
      runs += game.Get(pl::RunsAllowed), w += walks, k += strikeouts, h += hits, hr += homers;
    }
    // Nine columns of innings starting at column 25 end at 33, the same place as a pitcher's 27
    // columns of name and 6 of innings.
    out.Tab(25);
    std::string& totals = out.Open();
    AddInnings(totals, static_cast<int>(outs), 9);
    AddThreeCount(totals, h);
    AddThreeCount(totals, runs);
    AddThreeCount(totals, er);
    if (pref.HomeRunsAllowed) AddThreeCount(totals, hr);
    AddThreeCount(totals, w);
    AddThreeCount(totals, k);
    totals += ' ';
    AddNumberRight(totals, pitches, 4);
    if (pref.BallsStrikes) {
      long long balls = 0;
      for (int p = 1; p <= 100; ++p) balls += g.PitcherBalls[Z(side)][Z(p)];
      totals += ' ';
      AddNumberRight(totals, pitches - balls, 3);
      totals += ' ';
      AddNumberRight(totals, balls, 3);
    }
    if (pref.Era) {
      // The club's season ERA: its record's replay totals, which hold the
      // pitchers it traded away too; in a playoff game its players' playoff lines.
      long long seasonEr = 0, seasonOuts = 0;
      // Earned runs and outs are summed first and divided once, because an average of the
      // pitchers' own ERAs would ignore how much each one pitched.
      if (Playoff()) {
        const int team = league::Game().SideTeamNumber[Z(side)];
        for (int p = 1; p <= 100; ++p) {
          if (Player(side, p).Get(TeamNumber) != team) continue;
          const auto [er, o] = SeasonEarnedRunsAndOuts(side, p);
          seasonEr += er, seasonOuts += o;
        }
      } else {
        const auto club = Club(side).TeamPitching(2);
        seasonEr = club.Get(records::team_pitching::EarnedRuns);
        seasonOuts = club.Get(records::team_pitching::OutsPitched);
      }
      // The side's ERA right-aligned in seven, 0.00 without outs.
      AddRightAligned(totals, TwoDecimals(seasonOuts > 0 ? double(seasonEr) * 9.0 / (double(seasonOuts) / 3.0) : 0.0), 7);
    }
    totals += ' ';
    AddThreeCount(totals, bf);
    out.End();
  }
  out.End();
  const std::string walkOff = platform::Trim(g.GameEndNote);
  // A note beginning with 3 is replaced by the fixed sentence; any other is printed as it stands.
  // Reading the first character relies on the test for an empty note.
  if (!walkOff.empty()) out.Add(walkOff[0] == '3' ? "2 out when winning run scored" : walkOff).End();
  if (pref.SubDescriptions) {
    out.End();
    const auto& f = engine::Finder();
    for (int side = 1; side <= 2; ++side)
      for (int n = 1; n <= f.SubstitutionNoteCount[Z(side)] && n <= 40; ++n) {
        // The first note of a side carries its abbreviation in three columns, a colon and a blank;
        // the following ones get five blanks, so all notes line up.
        out.Add(n == 1 ? RightAligned(platform::Trim(Club(side).Get(records::team::Abbreviation)), 3) + ": "
                       : std::string(5, ' '));
        out.Add(f.SubstitutionNotes[Z(side)][Z(n)]).End();
      }
  }
}

}  // namespace

// The year of the last active club in table order, so with differing years the highest numbered
// club decides. Returns 0 when no club is active.
int LeagueYear() {
  int year = 0;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    const auto& club = league::League().teams.TeamTable[Z(t)];
    if (club.Get(records::team::Active) == 1) year = club.Get(records::team::Year);
  }
  return year;
}

// Headings for the rows of BattingLine, starting in column 16 after the name. BoxScoreLines also
// takes its length to place the home side, so trailing blanks count.
std::string BoxBattingHeader(const BoxPreferences& pref, bool compact) {
  std::string h = "AB  R  H BI ";
  if (pref.WalksStrikeouts) h += " W  K ";
  if (compact) return h;
  if (pref.ExtraBaseHits) h += "2B 3B HR ";
  if (pref.BatterLob) h += "LOB ";
  if (pref.Average) h += "  Avg ";
  if (pref.Ops) h += "  OPS ";
  if (pref.Fielding) h += " PO  A  E";
  return h;
}

std::string BoxPitchingHeader(const BoxPreferences& pref, bool gameOver) {
  std::string h = "    IP  H  R ER";
  if (pref.HomeRunsAllowed) h += " HR";
  h += "  W  K ";
  h += "  Ct ";
  if (pref.BallsStrikes) h += "  S   B ";
  if (pref.Era) h += "   ERA";
  h += "  BF";
  if (gameOver && pref.EpcStuff) h += "     EPC  Stf";
  if (pref.GameScore) h += "  GSc";
  return h;
}

// Whole innings and leftover outs, at least four characters for innings below 100: 20 outs give "
// 6.2" and 31 give "10.1". Negative outs are treated as none.
std::string InningsText(int outs) {
  if (outs < 0) outs = 0;
  std::string text = std::to_string(outs / 3) + "." + std::to_string(outs % 3);
  return text.size() < 4 ? " " + text : text;
}

// Starts at 50, adds a point per out and two for each full inning after the fourth. For 27 outs,
// 10 strikeouts, 4 hits, 1 walk and 2 runs of which 1 was earned: 50 + 27 + 10 + 10 - 8 - 1 - 4 -
// 2 = 82.
int GameScore(int outs, int strikeouts, int hits, int walks, int earnedRuns, int runs) {
  int score = 50 + outs;
  // Integer division counts full innings only, so 15, 16 and 17 outs all add 2 and 18 outs add 4.
  if (outs >= 15) score += 2 * (outs / 3 - 4);
  return score + strikeouts - 2 * hits - 4 * earnedRuns - 2 * (runs - earnedRuns) - walks;
}

// Recovers one player's game figures in a playoff game as the playoff line now less the snapshot
// `snap`. They are set and not added, so running it again with the same inputs gives the same
// result.
void SetGameStatLinesOf(records::PlayerRecord& player, records::PlayoffStatsRecord& po,
                        const records::PlayoffStatsRecord& snap) {
  namespace ps = records::playoff_stats;
  auto take = [](auto dst, const auto& from, const auto& start, auto field) {
    const int diff = from.Get(field) - start.Get(field);
    using Value = typename decltype(field)::Value;
    // Only one-byte fields skip a negative difference; wider fields take it as it is.
    if (sizeof(Value) == 1 && diff < 0) return;  // a byte count keeps its game figure
    dst.Set(field, diff);
  };
  for (int hand = 1; hand <= 2; ++hand) {
    // Set 3 of the player record takes the figures against left-handers and set 6 those against
    // right-handers.
    const std::size_t set = hand == 1 ? 3 : 6;
    const int entry = hand == 1 ? ps::kVsLeft : ps::kVsRight;
    // The fields are looped in groups because a braced list must hold a single type; the other
    // counts have a different field type.
    for (auto f : {bl::AtBats, bl::Hits, bl::RunsBattedIn, bl::Strikeouts, bl::Walks}) {
      take(player.Batting(set), po.Batting(entry), snap.Batting(entry), f);
      take(player.PitchingAllowed(set), po.PitchingAllowed(entry), snap.PitchingAllowed(entry), f);
    }
    for (auto f : {bl::Doubles, bl::Triples, bl::HomeRuns}) {
      take(player.Batting(set), po.Batting(entry), snap.Batting(entry), f);
      take(player.PitchingAllowed(set), po.PitchingAllowed(entry), snap.PitchingAllowed(entry), f);
    }
  }
  for (auto f : {be::Runs, be::StolenBases, be::CaughtStealing})
    take(player.BattingExtra(3), po.BattingExtra(), snap.BattingExtra(), f);
  for (auto f : {pl::EarnedRuns, pl::RunsAllowed, pl::BattersFaced, pl::OutsPitched})
    take(player.Pitching(3), po.Pitching(), snap.Pitching(), f);
  take(player.Pitching(3), po.Pitching(), snap.Pitching(), pl::DoublePlaysInduced);
  for (int position = 1; position <= 9; ++position) {
    auto pf = po.Fielding(position);
    const auto sf = snap.Fielding(position);
    for (auto f : {fl::Putouts, fl::Assists}) {
      // Unlike the batting and pitching lines, a fielding figure below the snapshot is raised to
      // it in the playoff record itself. With 10 now and 12 at the start, the playoff line becomes
      // 12 and the game figure 0.
      if (pf.Get(f) < sf.Get(f)) pf.Set(f, sf.Get(f));
      take(player.Fielding(position, 3), pf, sf, f);
    }
    for (auto f : {fl::Errors, fl::DoublePlays, fl::TriplePlays, fl::GreatPlays}) {
      if (pf.Get(f) < sf.Get(f)) pf.Set(f, sf.Get(f));
      take(player.Fielding(position, 3), pf, sf, f);
    }
  }
}

void SetGameStatLines() {
  auto& g = engine::TheGame();
  auto& loader = league::TeamLoader();
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p)
      SetGameStatLinesOf(Player(side, p), loader.GamePlayoffStats[Z(side)][Z(p)], g.GameStatLines[Z(side)][Z(p)]);
}

std::vector<std::string> BoxScoreLines(const BoxPreferences& pref, bool compact, SideFiles sideFiles) {
  return BoxScoreLines(pref, compact, PlacesWithGameFigures(), sideFiles);
}

// Builds the whole report as lines. Besides reading, it changes game state: the starting weather,
// the game figures of a playoff and the head-to-head credits. These steps come first because the
// rows below print what they set.
std::vector<std::string> BoxScoreLines(const BoxPreferences& pref, bool compact, const GamePlaces& places,
                                       SideFiles sideFiles) {
  auto& box = Box();
  auto& g = engine::TheGame();
  auto& f = engine::Finder();
  box.BoxWriterActive = 1;
  // A temperature of 0 stands for weather not yet noted. Once filled it is left alone, so later
  // reports keep the first values even if the game's weather changes.
  if (f.GameStartWeather.Temperature == 0) {
    f.GameStartWeather.Temperature = g.Temperature;
    f.GameStartWeather.WindSpeed = g.WindSpeed;
    f.GameStartWeather.WindDirection = engine::WindWords();
    f.GameStartWeather.Precipitation = g.Precipitation;
    f.GameStartWeather.SkyCondition = f.SkyCondition;
  }
  // Must come before any row is built, since the rows read the game figures from set 3.
  if (Playoff()) SetGameStatLines();
  CreditHeadToHeadDecisions();
  const auto visitors = SideBattingLines(1, pref, compact, places);
  const auto home = SideBattingLines(2, pref, compact, places);
  // A side file that cannot be written costs the report nothing.
  if (sideFiles == SideFiles::Written) {
    WriteFileBesideReport("TEAM 1.TXT", visitors);
    WriteFileBesideReport("TEAM 2.TXT", home);
  }
  box.GameYear = LeagueYear();

  ReportText out;
  DateAndLineScore(out);
  const std::string header = BoxBattingHeader(pref, compact);
  // The home half is placed from this width: 15 columns of name, the figures, and a gap of three.
  // With all headings shown it is 52, so the home city starts in column 71 and its headings in 86.
  const std::size_t width = header.size();
  out.End();
  out.Add(LeftCut(City(1), 14)).Tab(16).Add(header).Tab(width + 19).Add(LeftCut(City(2), 14)).Tab(width + 34).Add(header).End();
  // Runs to the longer side; the shorter one is filled with empty text, and the tab still puts the
  // home rows in their column.
  for (std::size_t i = 0; i < std::max(visitors.size(), home.size()); ++i) {
    out.Add(i < visitors.size() ? visitors[i] : "").Tab(width + 19).Add(i < home.size() ? home[i] : "").End();
  }
  PitchingBlock(out, pref);
  out.Append(BattingNotesLines(pref, places));
  out.Append(PitchingNotesLines(pref, places));
  out.Append(GameInformationLines());
  box.BoxWriterActive = 0;
  return std::move(out).Lines();
}

// Writes the report with the current preferences and returns whether the report file could be
// written.
bool WriteBoxScore() {
  auto& box = Box();
  const BoxPreferences pref = CurrentBoxPreferences();
  const bool compact = box.CompactBoxScore == 1;
  return WriteReportFile(BoxScoreLines(pref, compact));
}

}  // namespace halvar::season
