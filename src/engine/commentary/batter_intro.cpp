// The batter's introduction before a pitch: a long at bat, the inning's
// opening lines, the no-hitter watch, a mound visit, the batter-up line and
// the remarks on the situation, his season, his day and what comes next.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/commentary/commentary_common.h"
#include "engine/commentary/commentary_parts.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/commentary.h"
#include "engine/phrasing/earlier_at_bats.h"
#include "engine/phrasing/play_lines.h"
#include "league/files/daily_status_state.h"
#include "league/files/leader_lists.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

namespace commentary {

namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
using enum ResultCode;

// The one player the rumour is about: the first baseman his own clubs
// suspected, in public, of throwing games in the seasons before 1920.
constexpr std::string_view kRumourPlayerName = "Hal Chase";

// Facts about one trip to the plate, gathered once by AddBatterIntroCommentary and then passed as
// const to the remark functions. The spoken names are drawn once, so a nickname chosen for the
// batter stays the same through the whole introduction.
struct Intro {
  int bs = 0, fs = 0, batter = 0, pitcher = 0, catcher = 0;
  // Borrowed from the record Player returns, not owned. The caller leaves before any remark runs
  // when it is null, so the remark functions dereference it without a test.
  const records::PlayerRecord* b = nullptr;
  std::string nextBatter, pitcherSpoken, catcherName, batterSpoken;
  BattingTotals today, season;
  // Zero means his first time up today; the season and monthly lines are held to that case.
  int todayPA = 0;
};

// The nickname in place of the last name now and then (the favoured side far more often).
std::string Spoken(int side, int player, int k) {
  const std::string last = LastName(side, player);
  const std::string nick = Nickname(side, player);
  // Both draws come before the test, so the same number is used up whether or not the player has a
  // nickname. k matters only for side 2 when it is not the favoured side: a larger k makes the
  // nickname rarer there.
  const int a = R(k);
  const int b = R(7);
  if (!nick.empty() && nick.size() > 3 && b == 1 && (side == Bias() || (side == 2 && a == 1)))
    return league::TeamLoader().PlayerNicknames[Z(side)][Z(player)];
  return last;
}

// An average as its three-decimal text reads: the tests compare what is said.
double AsSaid(double average) { return std::lround(average * 1000.0) / 1000.0; }

// RunnerOnBase holds the runner's player number, so above zero means the base is taken.
bool RunnerInScoringPosition() { return G().RunnerOnBase[2] > 0 || G().RunnerOnBase[3] > 0; }

// Used in pitch-by-pitch play once the count has begun, in place of the full introduction.
void PitchCountRemarks() {
  // The pitches so far to this batter; one when none has been counted.
  const int n = std::max(1, Finder().PlateAppearancePitches);
  const int a = R(3), b = R(2), c = R(5);
  // Two separate ways in: one draw lets the remark through from 8 pitches, the other from 10 + c,
  // so with c = 3 from 13.
  if ((a == 1 && n >= 8) || (b == 1 && n >= 10 + c)) {
    const int r = R(10);
    // Always "th", the 21st pitch too: the announcer's own habit.
    if (r <= 3) NewLine(std::to_string(n + 1) + "th pitch of the at bat coming up");
    else if (r == 4) NewLine("pitch number " + std::to_string(n + 1) + " coming up");
    else if (r <= 6) NewLine(std::to_string(n) + " pitch battle");
    else NewLine(std::to_string(n) + " pitch at bat");
    const int d = R(3), e = R(5);
    // Nested under the first remark, so it never stands alone; with e = 2 it needs 11 pitches.
    if (d == 1 && n >= 9 + e) NewLine("quite a battle!");
  }
}

// Settles a visit in stages: pitch count and trouble raise it, later tests withdraw it. The visit
// is charged and flagged only after the last test, so a withdrawn one costs nothing.
void MoundVisit(const Intro& in) {
  auto& g = G();
  auto& s = State();
  const int fs = in.fs, p = g.CurrentPitcher;
  // p indexes the per-pitcher tables below, so a number outside them ends the matter here.
  if (p < 0 || p > kLineupPlayers) return;
  const int thrown = g.PitchesThrown[Z(fs)][Z(p)];
  // The estimate is kept only for sides below kExtraSlots; any other side gets 0, and the limits
  // taken as a share of it then drop to 0.
  const int estimate = fs < league::kExtraSlots ? league::DailyStatus().PermanentEPC[Z(fs)][Z(p)] : 0;
  // BasesOccupied holds one character for each runner ("123" is bases loaded), so its length is
  // the number of men on.
  const int runners = static_cast<int>(g.BasesOccupied.size());
  const ResultCode previous = Finder().PreviousResultCode;
  const auto previousIn = [previous](std::initializer_list<ResultCode> list) {
    return std::find(list.begin(), list.end(), previous) != list.end();
  };
  bool visit = false;
  {
    const int a = R(20), b = R(3);
    if (thrown > 10 + a && g.Inning >= 2 + b) {
      const int c = R(3), d = R(15);
      // A tiring pitcher: with an estimate of 90 and d = 10, the visit becomes possible from 76
      // pitches, given at least c runners.
      if (runners >= c && thrown + 5 + d > estimate) visit = true;
      if (previousIn({Walk, WildPitch, Balk, Single, Double, Triple, HomeRun})) {
        const double x = Rnd();
        const int e = R(3), f = R(3);
        // Right after a walk, wild pitch, balk or hit the limit is lower: with an estimate of 100
        // and x = 0.5 it is 52.5, so 53 pitches are enough.
        if (thrown > (0.5 + 0.05 * x) * estimate && e == 1 && runners >= f) visit = true;
      }
    }
  }
  {
    const int a = R(2), b = R(2);
    // Calls the visit off when few are on: a = 1 cancels only with the bases empty, a = 2 also
    // with one runner.
    if (b == 1 && runners <= a - 1) visit = false;
  }
  {
    const double x = Rnd();
    const int need = 1 + R(2);
    if (visit && thrown > (0.5 + 0.05 * x) * estimate) {
      if (runners >= need) {
        int k = 0;
        if (previousIn({Walk, WildPitch, Balk})) k = 5;
        else if (previousIn({Single, Double, Triple, HomeRun})) k = 10;
        // Clearing the flag allows a second visit to the same pitcher. It has to come before the
        // flag is tested below, and it is likelier after a walk, wild pitch or balk (k = 5) than
        // after a hit (k = 10).
        if (k > 0 && R(k) == 1) s.CatcherVisitMade[Z(fs)][Z(p)] = 0;
      }
    }
  }
  if (s.CatcherVisitMade[Z(fs)][Z(p)] == 1) visit = false;
  // No visit at the top of a clean inning: nobody on, nobody out and no run in yet.
  if (runners == 0 && g.Outs == 0 && g.RunsByInning[Z(in.bs)][Z(std::clamp(g.Inning, 0, kMaxInnings))] == 0)
    visit = false;
  // A limit of 0 means the league does not count trips, and the trip counter is then neither
  // tested nor lowered.
  const int limit = league::League().rules.LeagueRules.Get(records::league_rules::MoundTrips);
  const int trips = R(3);
  // Holds some trips in reserve: with trips = 2 the catcher stays put unless at least 3 are left.
  if (limit != 0 && g.MoundTripsLeft[Z(fs)] <= trips) visit = false;
  if (!visit) return;
  if (limit != 0 && g.MoundTripsLeft[Z(fs)] != 0) --g.MoundTripsLeft[Z(fs)];
  s.CatcherVisitMade[Z(fs)][Z(p)] = 1;
  const std::string& c = in.catcherName;
  const std::string& pitcher = Finder().PitcherName;
  const int r = R(10);
  if (r <= 2) NewLine(c + " out to visit " + pitcher);
  else if (r <= 4) NewLine(c + " to the mound");
  else if (r <= 6) NewLine(c + " visiting " + pitcher);
  else if (r == 7) NewLine(c + " heads to the mound to chat");
  else if (r == 8) NewLine(c + " out to chat with " + pitcher);
  else NewLine(c + " wants to talk with " + pitcher);
  // Taken right after the visit line is written, so the cue and the crowd sound attach to that
  // line and not to the "now they're ready" line that follows.
  const int line = LineCount();
  if (league::League().setup.GameSetup.Get(records::game_setup::LimitVideoExtras) == 0) SetPlayLineCue(line, 222);
  // The line number indexes the crowd arrays, hence the range test; the sound is set only while
  // side 1 is in the field.
  if (fs == 1 && line >= 0 && line <= kMaxPlayLines) {
    g.LineCrowdSound[Z(line)] = 90;
    g.LineCrowdLevel[Z(line)] = 0.2 + 0.2 * Rnd();
  }
  NewLine(R(10) <= 3 ? "now they're ready" : "now they're set");
}

// Returns true when the pinch-hitter path was taken.
bool BatterUpLine(const Intro& in) {
  auto& g = G();
  auto& s = State();
  const std::string& b = in.batterSpoken;
  const std::string& p = in.pitcherSpoken;
  const std::string& name = Finder().BatterName;
  {
    // This block adds the batter's line. Most of the later ones replace it through Rewrite, so the
    // last choice that comes up is the one heard.
    const int r = R(10);
    if (r <= 3) NewLine(b + " " + Phrase(141));
    else if (r == 4) NewLine(b + " steps in");
    else if (r == 5) NewLine(b + " now batting");
    else {
      NewLine(b + " " + Phrase(142) + " " + p);
      s.PitcherNamedThisPlay = 1;
    }
  }
  // A second, wider choice of wordings that replaces the first line about half the time.
  if (R(2) == 1) {
    const int r = R(10);
    if (r == 1) {
      Rewrite(b + " to face " + p);
      s.PitcherNamedThisPlay = 1;
    } else if (r == 2) Rewrite(b + " digs in against " + p);
    else if (r == 3) Rewrite(b + " to the plate");
    else if (r == 4) Rewrite(b + " at the plate");
    else if (r == 5) Rewrite(b + " against " + p);
    else if (r == 6) Rewrite(b + " comes up against " + p);
    else Rewrite(b + " " + Phrase(142) + " " + p);
  }
  {
    const int r = R(15);
    const int u = in.b->Get(pr::UniformNumber);
    // Only numbers 1 to 99 are announced. This form takes two lines, the number and then the full
    // name.
    if (r == 1 && u > 0 && u < 100) {
      Rewrite("now batting, number" + Spaced(u));
      NewLine(FirstName(in.bs, in.batter) + " " + LastName(in.bs, in.batter));
    }
  }
  // The lead-off phrase replaces whichever line is last, the full name too.
  if (s.LeadoffBatterUp == 1) Rewrite(b + " " + Phrase(143));
  if (g.PinchHitterBatting == 1) {
    // Uses the plain last name from the finder state, not the nickname that may be in b.
    Rewrite(R(10) <= 3 ? name + " steps in to pinch hit" : name + " will pinch hit");
    const auto line = in.b->PinchHitting();
    const int a = line.Get(bl::AtBats), h = line.Get(bl::Hits), k = line.Get(bl::HomeRuns);
    if (a >= 1) {
      std::string prefix = R(2) == 1 ? "" : "he's ";
      std::string figures = std::to_string(h) + " for " + std::to_string(a);
      const int c = R(10);
      // A longer record is given as an average, a short one as counts: with c = 3, 4 hits in 13 at
      // bats are read as an average, but 4 in 12 as "4 for 12". A hitless man keeps his counts
      // however many at bats he has.
      if (a >= 10 + c && h > 0) {
        const int r = R(10);
        prefix = r <= 2 ? "he's batting " : r <= 4 ? "hitting " : r <= 6 ? "batting " : r <= 8 ? "" : "he's hitting ";
        figures = AverageText(static_cast<double>(h) / a);
      }
      if (k == 1) figures += " with a homer";
      else if (k > 1) figures += " with " + std::to_string(k) + " homers";
      NewLine(prefix + figures);
      // Extend adds to the figures line just written, so it has to follow that NewLine directly.
      Extend(R(10) <= 3 ? " pinch hitting" : " as a pinch hitter");
    }
    // Tells the caller to leave out the situation, season, today and clutch remarks for a pinch
    // hitter.
    return true;
  }
  {
    const int a = R(3);
    const int slot = g.BattingSlot[Z(in.bs)];
    // First time through the order only, and not for the lead-off slot, which has its own phrase.
    if (a == 1 && slot >= 2 && g.Inning == 1) {
      const std::string o = Ordinal(slot);
      const int r = R(10);
      if (r == 1) Rewrite("batting " + o + ", here's " + name);
      else if (r == 2) Rewrite(name + " steps in, batting " + o);
      else if (r == 3) Rewrite("batting " + o + ", it's " + name);
      else if (r == 4) Rewrite("hitting " + o + ", it's " + name);
      else if (r == 5) Rewrite("hitting " + o + ", it will be " + name);
      else if (r == 6) Rewrite("in the " + o + " spot, it's " + name);
      else Rewrite("hitting " + o + ", here's " + name);
    }
    const int c = R(5);
    const int slotNow = std::clamp(slot, 0, 10);
    const int x = g.SlotPositions[Z(in.bs)][Z(slotNow)];
    // Only positions 1 to 9 are announced; any other value leaves the line as it was.
    if (c == 1 && x >= 1 && x <= 9) {
      Rewrite("the " + platform::LCase(platform::Trim(league::League().names.PositionFullNames[Z(x)])) + ", " + name +
              " steps in");
      // The position line has just replaced the lead-off phrase, so the phrase is put back.
      if (s.LeadoffBatterUp == 1) Rewrite(b + " " + Phrase(143));
    }
  }
  return false;
}

// Remarks on what this at bat could do to the score. The first three situations each have a flag
// set once spoken, which keeps them from being repeated; the winning-run remarks are kept to one
// for each half inning.
void SituationRemarks(const Intro& in) {
  auto& g = G();
  auto& s = State();
  const int bs = in.bs, fs = in.fs;
  const auto runs = [&g](int side) { return g.RunsBySide[Z(side)]; };
  const int runners = static_cast<int>(g.BasesOccupied.size());
  const int slot = g.BattingSlot[Z(bs)];
  const std::string& name = Finder().BatterName;
  const int inning = std::clamp(g.Inning, 0, kMaxInnings);
  {
    const int a = R(100);
    const std::string full = FirstName(bs, in.batter) + " " + LastName(bs, in.batter);
    // The match is on the full name, so another player who shares only the last name is never
    // picked.
    if (a == 1 && !kRumourPlayerName.empty() && in.b->BattingExtra(2).Get(records::batting_extras::Games) > 10 &&
        in.today.atBats == 0 && in.b->Get(pr::Year) < 1920 && full == kRumourPlayerName) {
      const std::string last = LastName(bs, in.batter);
      NewLine(R(10) <= 2 ? "rumor has it " + last + " threw a game last week" : "rumored " + last + " threw a game last week");
    }
  }
  // Every draw a condition names is made whenever it is tested.
  const int early = R(3);
  if (s.EarlyLeadRemarkMade == 0 && g.Inning == 1 && runs(1) == 0 && runs(2) == 0 && RunnerInScoringPosition() &&
      slot <= 5 + early && R(3) == 1) {
    s.EarlyLeadRemarkMade = 1;
    const int r = R(10);
    if (r == 1) NewLine("looking to grab an early lead");
    else if (r <= 3) NewLine("he has a chance to grab " + City(bs) + " an early lead");
    else if (r <= 5) NewLine("a chance to grab an early lead");
    else NewLine("looking to give " + City(bs) + " an early lead");
  }
  const int boardA = R(3), boardB = R(3), boardC = R(3);
  // Still scoreless late and well behind: with boardA = 1 and boardB = 2, from the 6th inning
  // against 5 runs or more.
  if (s.BoardRemarkMade == 0 && runs(bs) == 0 && g.Inning >= 5 + boardA && runs(fs) >= 3 + boardB &&
      RunnerInScoringPosition() && slot <= 5 + boardC && R(3) == 1) {
    s.BoardRemarkMade = 1;
    const int r = R(10);
    if (r <= 2) NewLine("a chance to finally get on the board");
    else if (r <= 4) NewLine(name + " with a chance to finally get on the board");
    else NewLine("looking to finally get " + City(bs) + " on the board");
  }
  const int awayA = R(2), awayB = R(2), awayC = R(2);
  if (s.PutAwayRemarkMade == 0 && runs(bs) > runs(fs) && g.Inning >= 6 + awayA && runners >= 1 + awayB &&
      slot <= 6 + awayC && R(3) == 1) {
    const int d = std::abs(runs(1) - runs(2));
    const int margin = R(3);
    // A lead of at least 3 but not already a rout: with margin = 2 the lead must be 3 to 5. The
    // flag is set inside this test, so a lead that does not fit leaves the remark for a later
    // batter.
    if (d > 2 && d <= 3 + margin) {
      s.PutAwayRemarkMade = 1;
      Rewrite(R(10) <= 3 ? name + " has a chance to put the game away" : name + " has a chance to put this one out of reach");
    }
  }
  {
    const int a = R(2), b = R(3);
    // The announcer cheers only for his favoured side, when it is level or behind and nothing has
    // happened yet in the inning.
    if (a == 1 && g.Inning >= 4 + b && runs(fs) >= runs(bs) && Bias() == bs && g.RunsByInning[Z(bs)][Z(inning)] == 0 &&
        runners == 0 && g.Outs == 0) {
      const std::string f = FirstName(bs, in.batter);
      const int r = R(10);
      if (r == 1) NewLine("get it started " + f);
      else if (r == 2) NewLine("let's get a rally going " + f);
      else if (r == 3) NewLine("let's get something started " + f);
      else if (r == 4) NewLine("let's go " + f + ", get it started");
      else if (r == 5) NewLine("let's go " + f);
      else if (r == 6) NewLine("rally time " + f);
      else NewLine("let's get something started " + f);
    }
  }
  // One number for each half inning: side 2 in the 9th gives 20, side 1 in the 10th gives 21.
  const int half = g.Inning * 2 + bs;
  if (s.WalkOffRemarkHalf == half) return;
  const int realHomers = in.b->RealBattingTotals().Get(bl::HomeRuns);
  // An empty base rates 0, which fails the speed tests below without a separate check.
  const auto rating = [&g, bs](int base) {
    const auto* runner = Player(bs, g.RunnerOnBase[Z(base)]);
    return runner ? static_cast<int>(runner->Get(pr::BaseRunningRating)) : 0;
  };
  bool made = false;
  const int flyA = R(15), flyB = R(4);
  // Side 2 bats last, so past the 8th inning its go-ahead run ends the game. A fly ball helps only
  // with fewer than two out, a batter with some power and a runner on third who can run: flyA = 5
  // asks for 15 homers, flyB = 2 for a rating of 6.
  if (runs(bs) == runs(fs) && g.RunnerOnBase[3] > 0 && g.Outs < 2 && bs == 2 && g.Inning > 8 &&
      realHomers >= 10 + flyA && rating(3) >= 4 + flyB) {
    NewLine(R(10) <= 3 ? "a fly ball should win it" : "a fly ball, if deep enough, will win it");
    made = true;
  }
  // Drawn only while nothing has been said, as is the homer draw below; at most one of the three
  // remarks is made.
  const int hitA = made ? 0 : R(4);
  // A hit wins it when the man on second is the winning run or can follow him in: a tie with
  // second taken, or one run behind with second and third taken.
  if (!made && g.RunnerOnBase[2] > 0 && g.Inning > 8 &&
      (runs(bs) == runs(fs) || (runs(fs) == runs(bs) + 1 && g.RunnerOnBase[3] > 0)) && bs == 2 &&
      rating(2) >= 6 + hitA) {
    NewLine(R(10) <= 3 ? "a base hit could win it" : "a base hit could bring in the winning run");
    const int hitB = R(2);
    // With third empty the man on second is himself the winning run, so a fast one is named.
    if (g.RunnerOnBase[3] == 0 && rating(2) >= 8 + hitB)
      Rewrite("a base hit should score " + LastName(bs, g.RunnerOnBase[2]));
    made = true;
  }
  const int homerA = made ? 0 : R(10);
  // A homer brings in every runner and the batter. Two behind with two on qualifies (5 < 3 + 2 +
  // 1), two behind with one on does not (5 < 3 + 1 + 1 fails).
  if (!made && g.Inning > 8 && runs(fs) >= runs(bs) && runs(fs) < runs(bs) + runners + 1 && bs == 2 &&
      realHomers >= 20 + homerA) {
    const int r = R(10);
    NewLine(r <= 2 ? "a Home Run would win it" : r == 3 ? "he can win it with one swing" : "he can win it with a homer");
    made = true;
  }
  // Marked only when something was said, so a later batter in the same half can still draw the
  // remark.
  if (made) s.WalkOffRemarkHalf = half;
}

// The batter's place in one of the league leader lists.
int LeaderRank(const Intro& in, int list, int places) {
  // Players are looked up by record number; the callers take 0 as not on the list.
  return in.b == nullptr ? 0 : league::LeaderPlace(list, in.b->Get(pr::RecordNumber), places);
}

// Season figures for a man's first trip to the plate, then his record against today's opponent.
// Each early return also drops the opponent's part.
void SeasonRemarks(const Intro& in) {
  auto& g = G();
  const int a = R(3), b = R(10);
  // Tests the number of lines already written, so a busy introduction is not made longer; playoff
  // games and pinch hitters are left out.
  if (!(in.todayPA == 0 && LineCount() < a && b >= 7 && !Playoff() && g.PinchHitterBatting != 1)) return;
  const int seasonPA = in.season.PlateAppearances() + in.todayPA;
  const int enough = R(20);
  // A small sample is passed over: with enough = 10 he needs 31 plate appearances.
  if (seasonPA == 0 || !(seasonPA > 20 + enough)) return;
  // Rounded first, so the cold and hot tests agree with the figure the listener hears.
  const double average = AsSaid(in.season.Average());
  const std::string avg = AverageText(average);
  {
    const int r = R(10);
    if (r <= 2) NewLine(avg + " average on the season");
    else if (r == 3) NewLine("hitting " + avg);
    else if (r == 4) NewLine("batting " + avg);
    else if (r == 5) NewLine("batting " + avg + " on the year");
    else NewLine("hitting " + avg + " on the year");
  }
  if (R(2) == 1) {
    const double thousandths = average * 1000;
    // The cut-offs move with the draw: with 30 drawn, a .170 hitter is under the 180 mark, and the
    // hot phrase would need more than .350.
    if (150 + R(50) > thousandths) Rewrite(Phrase(146) + " " + avg + " on the year");
    else if (320 + R(50) < thousandths) Rewrite(Phrase(147) + " " + avg + " on the season");
  }
  const auto ordinalLead = [](int rank, const std::string& rest) {
    return rank == 1 ? "leads the league with " + rest : Ordinal(rank) + " in the league with " + rest;
  };
  const int leadAtBats = R(50);
  if (in.todayPA == 0 && in.season.atBats > 30 + leadAtBats) {
    // Asks for 20 places, but only the first ten are spoken of.
    const int rank = LeaderRank(in, league::kAverageLeaders, 20);
    if (rank >= 1 && rank <= 10) Rewrite(ordinalLead(rank, "a " + avg + " average"));
  }
  const int k = in.season.homeRuns, d = in.season.rbi;
  if (k == 1) NewLine("with a Home Run and" + Spaced(d) + " runs batted in");
  else if (k > 1)
    NewLine(R(10) <= 2 ? std::to_string(k) + " Home Runs and" + Spaced(d) + " RBI's on the season"
                       : "with" + Spaced(k) + " Home Runs and" + Spaced(d) + " runs batted in");
  {
    const int rank = LeaderRank(in, league::kHomeRunLeaders, 10);
    const int least = R(5);
    // Replaces the home run line written just above. More than 3 homers are required here, so that
    // line is sure to exist.
    if (in.todayPA == 0 && rank > 0 && k > 3 + least) Rewrite(ordinalLead(rank, std::to_string(k) + " HR's"));
  }
  {
    const int rank = LeaderRank(in, league::kRbiLeaders, 10);
    const int least = R(5);
    if (in.todayPA == 0 && rank > 0 && d > 15 + least) NewLine(ordinalLead(rank, std::to_string(d) + " RBI"));
  }
  // Doubles and triples are extras, said only while the introduction is short. The count is tested
  // again before the triples because the doubles may have added a line.
  if (LineCount() <= 6) {
    const int rank = LeaderRank(in, league::kDoublesLeaders, 10);
    if (in.todayPA == 0 && rank > 0 && in.season.doubles > 5)
      NewLine(ordinalLead(rank, std::to_string(in.season.doubles) + " doubles"));
    const int rank3 = LeaderRank(in, league::kTriplesLeaders, 10);
    if (LineCount() <= 6 && in.todayPA == 0 && rank3 > 0 && in.season.triples > 2)
      NewLine(ordinalLead(rank3, std::to_string(in.season.triples) + " triples"));
  }
  {
    const int streak = in.b->BattingExtra(2).Get(records::batting_extras::CurrentHitStreak);
    const int least = R(5);
    // With least = 2 a streak is mentioned from 8 games on.
    if (in.todayPA == 0 && streak > 5 + least) {
      const std::string& bb = in.batterSpoken;
      const std::string an = streak == 11 || streak == 18 ? "an" : "a";
      const int r = R(10);
      if (r <= 2) NewLine(bb + " riding " + an + Spaced(streak) + " game hit streak");
      else if (r == 3) NewLine(bb + " has hit safely in" + Spaced(streak) + " straight games");
      else if (r <= 5) NewLine(std::to_string(streak) + " game hitting streak for " + bb);
      else NewLine(bb + " has " + an + Spaced(streak) + " game hitting streak");
    }
  }
  const int n = SideTeam(in.fs);
  // The opponent's number picks the fields in the player's extra record and the side picks the
  // table row, so both are checked before use.
  if (n < 1 || n > records::player_extra::kOpponents || in.bs > 3) return;
  namespace px = records::player_extra;
  const auto& extra = league::TeamLoader().GamePlayers2[Z(in.bs)][Z(in.batter)];
  const int atBats = extra.Get(px::VsTeamAtBats(Z(n))), hits = extra.Get(px::VsTeamHits(Z(n)));
  const int homers = extra.Get(px::VsTeamHomeRuns(Z(n))), rbi = extra.Get(px::VsTeamRunsBattedIn(Z(n)));
  // At least 10 at bats and one hit against this club, which also keeps the division below away
  // from zero.
  if (!(atBats > 9 && hits != 0 && !Playoff())) return;
  const double v = AsSaid(static_cast<double>(hits) / atBats);
  const double s = average;
  const int c = R(5), e = R(4);
  // Said on a lucky draw or when the figure stands out: for a .240 hitter, anything above .341 is
  // far enough over his season average.
  if (!(c == 1 || v > s + 0.101 || v > 0.35 || v < 0.15 || (e == 1 && atBats > 19))) return;
  if (v > s + 0.05 && v >= 0.4 && homers >= 10 && rbi >= 5) NewLine("he's owned " + City(in.fs) + " pitching");
  NewLine(std::string(v < 0.185 ? " just " : "") + AverageText(v) + " against " + City(in.fs));
  // Homers are left out when the average was introduced with "just", since praise would not fit
  // that line.
  if (v >= 0.185 && homers > 0) {
    Extend(homers == 1 ? std::string(" with a home run ") : " with " + std::to_string(homers) + " homers ");
    if (rbi > 1) Extend(" and " + std::to_string(rbi) + " RBI's");
  }
}

void TodayRemarks(const Intro& in) {
  auto& g = G();
  const int fsPitcher = Fielder(in.fs, 1);
  const auto* pitcher = Player(in.fs, fsPitcher);
  // A missing pitcher counts as not left-handed.
  const bool lefty = pitcher && pitcher->Get(pr::Throws) == "L";
  {
    const BattingTotals hand = BattingHand(*in.b, 2, lefty);
    const double w = AsSaid(hand.Average());
    const int a = R(5), b = R(50), c = R(3);
    if (w < 1 && hand.hits >= a && hand.atBats > 5 + b && LineCount() < 4 + c && !Playoff()) {
      const int d = R(10), e = R(5), f = R(3), h = R(3);
      // An ordinary split needs the first draw; one above .451 or below .151 has a further draw of
      // its own, so striking figures come up more often.
      if ((d == 1 && in.todayPA < e) || (f == 1 && w > 0.451) || (h == 1 && w < 0.151)) {
        const std::string t = pitcher && pitcher->Get(pr::Throws) == "R" ? "right handers" : "lefties";
        const std::string avg = AverageText(w);
        const int r = R(10);
        if (r == 1) NewLine("batting " + avg + " against " + t);
        else if (r == 2) NewLine(avg + " against " + t + " on the year");
        else if (r == 4) NewLine("hitting " + avg + " versus " + t);
        else NewLine(avg + " against " + t);
      }
    }
  }
  // Adds to the latest line, so it is called straight after the NewLine it completes.
  const auto ending = [] {
    const int r = R(10);
    Extend(r <= 2 ? " in the ballgame" : r == 3 ? " in the game" : r <= 5 ? " on the day" : " today");
  };
  static constexpr const char* kWords[] = {"", "one", "two", "three", "four", "five", "six", "seven"};
  // A perfect day needs at least two at bats; the hitless line below needs three.
  if (R(2) == 1 && !Playoff() && in.today.hits == in.today.atBats && in.today.atBats > 1) {
    const int n = in.today.atBats;
    // Past seven the count is said in figures rather than left out.
    NewLine(n <= 7 ? std::string(kWords[n]) + " for " + kWords[n] : std::to_string(n) + " for " + std::to_string(n));
    ending();
  }
  if (R(4) == 1 && !Playoff() && in.today.atBats > 2 && in.today.hits == 0) {
    const std::string zero = R(3) == 1 ? "nothing" : "0";
    const int n = in.today.atBats;
    NewLine(zero + " for " + (n <= 7 ? std::string(kWords[n]) : std::to_string(n)));
    ending();
  }
  static constexpr const char* kStrikeouts[3][3] = {
      {"he's struck out twice today", "he's whiffed twice today", "twice a strikeout victim"},
      {"he's struck out three times today", "he's whiffed three times today", "three strikeouts today"},
      {"he's struck out four times today", "he's whiffed four times today", "four strikeouts today"}};
  for (int n = 2; n <= 4; ++n)
    if (R(3) == 1 && in.today.strikeouts == n && in.today.atBats == n) {
      const int r = R(10);
      NewLine(kStrikeouts[n - 2][r <= 3 ? 0 : r == 4 ? 1 : 2]);
    }
  for (int n = 2; n <= 4; ++n)
    if (R(3) == 1 && in.today.walks == n && in.today.atBats == n) {
      const int r = R(10);
      if (n == 2) NewLine(r <= 3 ? "he's walked twice today" : r == 4 ? "walked twice today" : "two walks today");
      else if (n == 3) NewLine(r <= 4 ? "he's walked three times today" : "three walks today");
      else NewLine(r <= 4 ? "he's walked four times today!" : "four walks today!");
    }
  if (R(10) == 1 && in.b->Get(pr::Bats) == "L" && lefty && g.BattingSlot[Z(in.bs)] < 9)
    NewLine(R(10) <= 2 ? "lefty versus lefty" : "lefty against lefty");
  const int slot = std::clamp(g.BattingSlot[Z(in.bs)], 0, 10);
  // Not a remark: this sets the shared current batter from the batting order. It is not reached
  // for a pinch hitter, because the caller skips this function then.
  g.CurrentBatter = g.BattingOrder[Z(in.bs)][Z(slot)];
}

// Builds the average with an optional lead-in and homers. Each lead-in starts again from the plain
// figure, so when several draws succeed the last one wins and they never pile up.
std::string RispFigures(int hits, int atBats, bool homerWord, int homers) {
  std::string x = AverageText(atBats > 0 ? static_cast<double>(hits) / atBats : 0.0);
  const std::string plain = x;
  if (R(3) == 1) x = "he's hitting " + plain;
  if (R(3) == 1) x = "hitting " + plain;
  if (R(3) == 1) x = "batting " + plain;
  if (homers == 1) x += homerWord && R(10) <= 3 ? " with a homer" : " with a Home Run";
  else if (homers > 1)
    x += homerWord && R(10) <= 3 ? " with " + std::to_string(homers) + " homers"
                                 : " with " + std::to_string(homers) + " Home Runs";
  return x;
}

// His record in the present base situation: bases loaded, runners in scoring position, or the same
// with two out. One kind is chosen, and its figures are given only if he has enough at bats in it.
void ClutchRemark(const Intro& in) {
  auto& g = G();
  const int c = R(4);
  if (!(g.Inning > 2 && LineCount() < 3 + c && State().BatterFollowsInInning != 1)) return;
  enum Kind { None, Scoring, ScoringTwoOut, Loaded } kind = None;
  if (RunnerInScoringPosition()) kind = g.Outs == 2 ? ScoringTwoOut : Scoring;
  // Comes after the scoring-position test on purpose: loaded bases satisfy that one too, and the
  // narrower case should win whatever the outs.
  if (g.BasesOccupied == "123") kind = Loaded;
  const int a = R(10), b = R(3);
  // Drops the remark unless a is above 8 and few lines have been written.
  if (a <= 8 || LineCount() >= 3 + b) kind = None;
  const auto& p = *in.b;
  if (kind == Loaded) {
    // The line's places are read as 1 at bats, 2 hits, 3 home runs; the two-out line below uses
    // the same order.
    const int ab = p.Get(pr::BasesLoadedLine, 1), h = p.Get(pr::BasesLoadedLine, 2), k = p.Get(pr::BasesLoadedLine, 3);
    if (ab != 0) {
      NewLine("he's " + std::to_string(h) + " for " + std::to_string(ab));
      if (k != 0) NewLine(k == 1 ? std::string("with a Home Run") : "with " + std::to_string(k) + " Home Runs");
      NewLine("with the bases loaded");
    }
  } else if (kind == Scoring) {
    if (p.Get(pr::RispAtBats) > 3) {
      // Opens an empty line for Rewrite to fill. Without it the figures would overwrite the line
      // before.
      NewLine("");
      const std::string x = RispFigures(p.Get(pr::RispHits), p.Get(pr::RispAtBats), true, p.Get(pr::RispHomeRuns));
      Rewrite(x);
      // Short figures share one line with the explanation, longer ones are split. "he's hitting "
      // and " with a homer" are 13 characters each, so together with the average they always take
      // two lines.
      if (LastLine().size() < 26) {
        Rewrite(x + " with runners in scoring position");
      } else {
        Extend("..");
        NewLine("with runners in scoring position");
      }
    }
  } else if (kind == ScoringTwoOut) {
    if (p.Get(pr::Risp2OutLine, 1) > 3) {
      NewLine("");
      const std::string x =
          RispFigures(p.Get(pr::Risp2OutLine, 2), p.Get(pr::Risp2OutLine, 1), false, p.Get(pr::Risp2OutLine, 3));
      Rewrite(x + "..");
      NewLine("with 2 out and runners in scoring position");
    }
  }
}

void MonthlyForm(const Intro& in) {
  auto& g = G();
  const int c = R(2);
  const int d = R(2);
  // The monthly line is dropped on d = 1, or when the introduction already has 2 + c lines.
  if (State().BatterFollowsInInning == 1 || LineCount() >= 2 + c || d == 1) return;
  const int m = g.SeasonMonthIndex;
  if (!(m > 1 && m <= 6 && in.todayPA == 0)) return;
  const int a = in.b->Get(pr::MonthAtBats, Z(m)), h = in.b->Get(pr::MonthHits, Z(m));
  const double v = a > 0 ? AsSaid(static_cast<double>(h) / a) : 0.0;
  bool worth = v > 0.3 || v < 0.2;
  // The order of these two tests matters: too few at bats cancels a striking average, but enough
  // hits then bring it back. With 12 hits in 24 at bats, a draw of 2 in the second test restores
  // what the first took away.
  if (a < 25 + R(10)) worth = false;
  if (h >= 10 + R(3)) worth = true;
  if (!worth) return;
  const std::string x = AverageText(v);
  const auto& months = league::League().names.MonthFullNames;
  // Month index m is found at place m + 3 of the name table, so m = 2 reads place 5; a table too
  // short gives an empty name.
  const std::string month = m + 3 < static_cast<int>(months.size()) ? platform::Trim(months[Z(m + 3)]) : std::string{};
  NewLine("he's hitting " + x + " in " + month);
  // Each stronger wording replaces the one before: "hitting", then "hitting just", then "hitless".
  // The at bats line is added only after the last of these.
  if (v < 0.2) Rewrite("he's hitting just " + x + " in " + month);
  if (h == 0) {
    Rewrite("he's hitless in " + month);
    NewLine("in " + std::to_string(a) + " trips");
  }
  if (v >= 0.4) {
    Rewrite("he's red hot in " + month);
    NewLine("hitting " + x + " for the month");
  }
}

void ClosingRemarks(const Intro& in) {
  auto& g = G();
  const auto& p = *in.b;
  {
    const int a = R(3), b = R(3), c = R(3);
    // A bunt makes sense only in a close game (within two runs), with a man on and fewer than two
    // out, from a batter rated for it.
    if (a == 1 && g.Inning > 2 + b && std::abs(g.RunsBySide[1] - g.RunsBySide[2]) < 3 && g.Outs < 2 &&
        !g.BasesOccupied.empty() && p.Get(pr::BuntSacRating) >= 107 + c) {
      const std::string& bb = in.batterSpoken;
      const int r = R(10);
      NewLine(r == 1   ? bb + " bunts well"
              : r == 2 ? bb + " may drop a bunt down"
              : r == 3 ? bb + " may bunt here"
                       : bb + " is a good bunter");
    }
  }
  // An empty or very short name is not announced.
  if (R(5) == 1 && in.nextBatter.size() > 2) {
    NewLine(in.nextBatter + " " + Phrase(144));
    // Reads back the on-deck line just written and replaces it with the same text plus the two-out
    // phrase.
    if (g.Outs == 2) Rewrite(platform::RTrim(PlayLineText(LineCount())) + " " + Phrase(145));
  }
  {
    const BattingTotals& t = in.today;
    const int singles = t.hits - t.doubles - t.triples - t.homeRuns;
    const int kinds[4] = {singles, t.doubles, t.triples, t.homeRuns};
    int have = 0, missing = -1;
    for (int k = 0; k < 4; ++k) {
      if (kinds[k] > 0) ++have;
      else missing = k;
    }
    // One hit short of the cycle. missing holds the last kind he lacks, which is the only one when
    // have is 3: a single, a double and a triple leave the homer, index 3, so phrase 365 is used.
    if (have == 3) NewLine(Phrase(362 + missing));
  }
  if (R(1000) == 1 && p.Get(pr::Year) >= 1950) {
    const std::string park = ParkName().substr(0, 4);
    // Only the first four letters of the park's name are compared, so any longer form of the name
    // matches too.
    if (park == "Shea" || park == "Wrig" || park == "Comi" || park == "Yank") {
      const int r = R(10);
      NewLine(r <= 2 ? "aircraft overhead" : r <= 4 ? "plane overhead" : "plane flying overhead");
      NewLine("..");
      NewLine("now " + Finder().PitcherName + " is ready");
    }
  }
  if (R(3) == 1 || in.todayPA == 1) {
    // Both draws are made for every batter tested, pull hitter or not.
    const std::string bats = p.Get(pr::Bats);
    const int left = R(3), right = R(6);
    // A left-handed pull hitter sees the shift on a draw from 3, a right-handed one on a draw from
    // 6; a batter listed as neither L nor R gets none.
    const bool shift =
        p.Get(pr::BattedBallType) == 2 && ((bats == "L" && left == 1) || (bats == "R" && right == 1));
    if (shift) {
      const int r = R(10);
      const std::string& name = Finder().BatterName;
      NewLine(r == 1 ? "big shift for " + name : r == 2 ? "infield shift for " + name : "the shift is on for " + name);
    }
  }
}

}  // namespace

}  // namespace commentary

using namespace commentary;

// Entry point for the lines before a pitch. It decides whether this pitch opens a plate
// appearance, fills Intro and the finder names, then runs the remarks in a fixed order, as many of
// them replace the line written last.
void AddBatterIntroCommentary() {
  auto& g = G();
  auto& s = State();
  if (g.PickoffThrowCount > 0 || g.PitchingMode == PitchingMode::Pickoff) return;
  if (g.PitchByPitchMode == 1) {
    // Once there is a ball or a strike the batter has already been introduced, so only the length
    // of the at bat may be remarked on.
    if (g.Strikes + g.Balls > 0) {
      PitchCountRemarks();
      return;
    }
  } else if (Finder().PlateAppearancePitchCount > 1) {
    // A plate appearance a play left open (a steal, a wild pitch) goes on.
    return;
  }
  Intro in;
  in.bs = g.BattingSide;
  in.fs = g.FieldingSide;
  // Both sides index the game tables from here on, so an unset side ends the introduction.
  if (in.bs < 1 || in.bs > kSides || in.fs < 1 || in.fs > kSides) return;
  const int inning = std::clamp(g.Inning, 0, kMaxInnings);
  // The inning's opening lines must come before the batter's, and only once for each side and
  // inning.
  if (s.InningStartDone[Z(in.bs)][Z(inning)] == 0) AddInningStartCommentary();
  in.batter = g.CurrentBatter;
  in.b = Player(in.bs, in.batter);
  if (in.b == nullptr) return;
  in.pitcher = Fielder(in.fs, 1);
  {
    int hits = 0;
    for (int h : g.HitsByInning[Z(in.bs)]) hits += h;
    // Said for a single pitcher who has gone all the way, in the 9th exactly, with his side ahead;
    // a game in extra innings does not get it.
    if (hits == 0 && g.PitchersUsedCount[Z(in.fs)] == 1 && g.Inning == 9 && g.Outs == 2 &&
        g.RunsBySide[Z(in.fs)] > g.RunsBySide[Z(in.bs)])
      NewLine("one out to go for the no hitter!");
  }
  {
    const int slot = g.BattingSlot[Z(in.bs)];
    // After the ninth slot the order starts again at slot 1.
    const int next = slot >= 9 ? g.BattingOrder[Z(in.bs)][1] : g.BattingOrder[Z(in.bs)][Z(std::clamp(slot + 1, 0, 10))];
    in.nextBatter = LastName(in.bs, next);
  }
  const auto* pitcher = Player(in.fs, in.pitcher);
  // The finder names are set before the remarks run: MoundVisit reads PitcherName, and
  // BatterUpLine and later remarks read BatterName.
  Finder().PitcherName = pitcher ? platform::RTrim(pitcher->Text(records::player::LastName)) : std::string{};
  in.pitcherSpoken = Spoken(in.fs, in.pitcher, 10);
  in.catcher = Fielder(in.fs, 2);
  const auto* catcher = Player(in.fs, in.catcher);
  in.catcherName = catcher ? platform::RTrim(catcher->Text(records::player::LastName)) : std::string{};
  Finder().FielderName = in.catcherName;
  Finder().BatterName = platform::RTrim(in.b->Get(records::player::LastName));
  in.batterSpoken = Spoken(in.bs, in.batter, 50);
  in.today = TodayBatting(in.bs, in.batter);
  in.season = Batting(*in.b, 2);
  in.todayPA = in.today.PlateAppearances();
  // Goes before the batter-up line, which adds a line of its own first, so its rewrites cannot
  // wipe out the visit.
  MoundVisit(in);
  const bool pinch = BatterUpLine(in);
  if (!pinch) {
    SituationRemarks(in);
    SeasonRemarks(in);
    TodayRemarks(in);
    ClutchRemark(in);
  }
  // The month, the earlier at bats and the closing remarks follow for pinch hitters as well.
  MonthlyForm(in);
  DescribeBatterEarlierAtBats();
  ClosingRemarks(in);
}

}  // namespace halvar::engine
