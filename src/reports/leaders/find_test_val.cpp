/*
 * Works out the number that ranks a player in a category given by name. FindTestVal gathers the
 * player's batting lines in a Ctx, looks the name up in the table that Categories builds once, and
 * runs the function stored there. The Value it returns says whether its number stands, the batting
 * average set beforehand stands, or there is no figure. Playing-time minimums and the rule for
 * steals by base come last and can turn the number into 0. Many figures where less is better are
 * held as 1000 minus the figure, so that the larger number is the better one.
 */
#include "reports/leaders/find_test_val.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/basic.h"

namespace halvar::reports::leaders {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;

namespace {

using Wide = std::int64_t;
constexpr int kReal = records::stat_set::kReal;
// Turns a figure round for ranking: earned run averages of 2.50 and 4.00 become 997.50 and 996.00,
// so the better one is larger. Whoever shows the figure must subtract it from 1000 again.
constexpr double kLowerIsBetter = 1000.0;

double D(Wide v) { return static_cast<double>(v); }
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A batting line's counts, summed in a wide type so no pair of lines overflows.
struct Line {
  // The two operators below fill a Line by position, so a field added or moved here must be added
  // or moved in both of their lists as well.
  Wide ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, so = 0, rbi = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;

  static Line Of(records::ConstBattingLineView v) {
    Line l;
    l.ab = v.Get(bl::AtBats);
    l.h = v.Get(bl::Hits);
    l.d = v.Get(bl::Doubles);
    l.t = v.Get(bl::Triples);
    l.hr = v.Get(bl::HomeRuns);
    l.bb = v.Get(bl::Walks);
    l.so = v.Get(bl::Strikeouts);
    l.rbi = v.Get(bl::RunsBattedIn);
    l.ibb = v.Get(bl::IntentionalWalks);
    l.hbp = v.Get(bl::HitByPitch);
    l.sh = v.Get(bl::SacrificeHits);
    l.sf = v.Get(bl::SacrificeFlies);
    return l;
  }
  Line operator+(const Line& o) const {
    return {ab + o.ab, h + o.h, d + o.d, t + o.t, hr + o.hr, bb + o.bb, so + o.so,
            rbi + o.rbi, ibb + o.ibb, hbp + o.hbp, sh + o.sh, sf + o.sf};
  }
  // Nothing is held at zero, so a count larger in `o` comes out negative; the road figures test
  // for that.
  Line operator-(const Line& o) const {
    return {ab - o.ab, h - o.h, d - o.d, t - o.t, hr - o.hr, bb - o.bb, so - o.so,
            rbi - o.rbi, ibb - o.ibb, hbp - o.hbp, sh - o.sh, sf - o.sf};
  }
  // Intentional walks are left out of the sum.
  Wide Pa() const { return ab + bb + hbp + sh + sf; }
  // A hit is counted once in `h`, so the longer hits add just their extra bases: 1 for a double, 2
  // for a triple, 3 for a homer.
  Wide Tb() const { return h + d + 2 * t + 3 * hr; }
  double Ba() const { return ab >= 1 ? D(h) / D(ab) : 0; }
  // Sacrifice flies are in the divisor and sacrifice hits are not: 150 hits, 60 walks and 5 hit
  // batsmen over 500 at bats and 5 flies give 215 / 570 = .377.
  double Obp() const {
    const Wide opp = ab + bb + hbp + sf;
    return opp > 0 ? D(h + bb + hbp) / D(opp) : 0;
  }
  double Slg() const { return ab > 0 ? D(Tb()) / D(ab) : 0; }
};

// Everything one evaluation reads, worked out once per call.
struct Ctx {
  // Both references point into the caller's data, so a Ctx must not outlive the subject or its
  // player. The constructor dereferences the player unchecked; FindTestVal tests it first.
  const TestSubject& s;
  const records::PlayerRecord& p;
  // The order of these members matters: they are initialized as declared, and `both` is the sum of
  // `left` and `right`. `home` comes from a single line that takes no statistic set, so it is the
  // same whichever set is asked for.
  Line left, right, both, home;
  Ctx(const TestSubject& subject)
      : s(subject),
        p(*subject.player),
        left(Line::Of(p.BattingVsLeft(subject.set))),
        right(Line::Of(p.BattingVsRight(subject.set))),
        both(left + right),
        home(Line::Of(p.BattingHome())) {}
  // A subject without the extra record reads as 0 for these fields.
  Wide Extra(records::At<std::int16_t> f) const { return s.extra ? s.extra->Get(f) : 0; }
  template <class F>
  Wide Bat(F f) const { return p.BattingExtra(s.set).Get(f); }
  template <class F>
  Wide Pit(F f) const { return p.Pitching(s.set).Get(f); }
  // What batters did against this pitcher, held in the same Line as his own batting, so the
  // averages are worked out by the same code.
  Line AllowedL() const { return Line::Of(p.PitchingAllowedVsLeft(s.set)); }
  Line AllowedR() const { return Line::Of(p.PitchingAllowedVsRight(s.set)); }
  Wide Outs() const { return Pit(pt::OutsPitched); }
};

// How a category ends: its value stored; the preset kept, the playing-time
// rules still to run; a step that cannot be worked out (a missing norm, a
// count below zero in its byte), the preset standing and no rule run; or no
// figure at all, for the ratings that are texts.
struct Value {
  enum class End { Store, Keep, Fail, None };
  End end = End::Store;
  double v = 0;
  // Not explicit, so a category can return a plain double and have it count as Store.
  Value(double x) : v(x) {}
  static Value Ending(End e) {
    Value r(0);
    r.end = e;
    return r;
  }
};
// Keep and Fail both leave the preset standing, but after Keep the closing rules still run. A
// pitcher with no outs gets Keep for "EARNED RUN AVERAGE+", and the innings minimum then makes it
// 0 once his team has played; a missing norm gives Fail and the preset is returned at once.
const Value kKeep = Value::Ending(Value::End::Keep);
const Value kFail = Value::Ending(Value::End::Fail);
const Value kNoFigure = Value::Ending(Value::End::None);
using Eval = std::function<Value(const Ctx&)>;

// Rounded as the display format rounds it and read back.
double Rounded(double v, int decimals) { return platform::MaskedValue(v, decimals); }

// 1000 minus the stolen-base success of runners against him, per cent to two decimals.
double StealPctAgainst(Wide sb, Wide cs) {
  // 30 stolen and 10 caught are 75.00 per cent and give 925. With no attempts the percentage is 0
  // and the result is 1000.
  const Wide att = sb + cs;
  const double pct = att > 0 ? D(sb) / D(att) * 100.0 : 0.0;
  return kLowerIsBetter - Rounded(pct, 2);
}

// Indexed by fielding position from 1, with an empty entry for 0. The loops over positions read it
// up to kFielding, so it must have an entry for every position to there.
constexpr const char* kPositionCodes[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

struct Family {
  const char* suffix;
  int kind;  // 0 vs left, 1 vs right, 2 pinch hitting, 3 home, 4 road
};

// No road line is read: road is the whole set less the home line, so 500 at bats with 240 at home
// leave 260. As the home line does not follow the set, this difference can fall below zero.
Line FamilyLine(const Ctx& c, int kind) {
  switch (kind) {
    case 0: return c.left;
    case 1: return c.right;
    case 2: return Line::Of(c.p.PinchHitting());
    case 3: return c.home;
    default: return c.both - c.home;
  }
}

using Table = std::unordered_map<std::string, Eval>;

// Fills in the batter's categories. The names are the lookup keys and must match the caller's text
// to the letter, spaces and case included.
void AddBatting(Table& t) {
  // The member pointer picks which count of the two hands' sum the category returns, so one
  // function serves all the plain totals.
  auto count = [&t](const char* name, Wide Line::*field) {
    t[name] = [field](const Ctx& c) -> Value { return D(c.both.*field); };
  };
  // The two rates are added before rounding, and rounded once: .3504 and .4504 give .801, where
  // rounding them first would give .800.
  t["ON BASE + SLUG"] = [](const Ctx& c) -> Value { return Rounded(c.both.Obp() + c.both.Slg(), 3); };
  t["ON BASE + SLUG VS L"] = [](const Ctx& c) -> Value { return Rounded(c.left.Obp() + c.left.Slg(), 3); };
  t["ON BASE + SLUG VS R"] = [](const Ctx& c) -> Value { return Rounded(c.right.Obp() + c.right.Slg(), 3); };
  t["GAMES PLAYED"] = [](const Ctx& c) -> Value { return D(c.Bat(bx::Games)); };
  count("AT BATS", &Line::ab);
  count("HITS", &Line::h);
  count("DOUBLES", &Line::d);
  count("TRIPLES", &Line::t);
  count("HOME RUNS", &Line::hr);
  t["RUNS"] = [](const Ctx& c) -> Value { return D(c.Bat(bx::Runs)); };
  count("RUNS BATTED IN", &Line::rbi);
  count("BASE ON BALLS", &Line::bb);
  count("STRIKEOUTS", &Line::so);
  count("HIT BY PITCH", &Line::hbp);
  count("INTENTIONAL WALKS", &Line::ibb);
  t["STOLEN BASES"] = [](const Ctx& c) -> Value { return D(c.Bat(bx::StolenBases)); };
  t["CAUGHT STEALING"] = [](const Ctx& c) -> Value { return D(c.Bat(bx::CaughtStealing)); };
  t["BATTING AVERAGE"] = [](const Ctx& c) -> Value { return Rounded(c.both.Ba(), 3); };
  t["ON BASE PCT"] = [](const Ctx& c) -> Value { return Rounded(c.both.Obp(), 3); };
  t["SLUGGING PCT"] = [](const Ctx& c) -> Value { return Rounded(c.both.Slg(), 3); };
  t["STOLEN BASE PCT"] = [](const Ctx& c) -> Value {
    const Wide sb = c.Bat(bx::StolenBases), cs = c.Bat(bx::CaughtStealing);
    // A whole per cent: 20 steals and 5 times caught give 80. The test for no steals also keeps
    // the division from a zero divisor.
    return sb != 0 ? Rounded(100.0 * D(sb) / D(sb + cs), 0) : 0.0;
  };
  count("SACRIFICE HITS", &Line::sh);
  count("SACRIFICE FLIES", &Line::sf);
  t["GRAND SLAMS"] = [](const Ctx& c) -> Value { return D(c.Bat(bx::GrandSlams)); };
  t["TOTAL BASES"] = [](const Ctx& c) -> Value { return D(c.both.Tb()); };
  t["GROUND INTO DOUBLE PLAY"] = [](const Ctx& c) -> Value { return D(c.Bat(bx::GroundedIntoDoublePlays)); };

  // Runners in scoring position, two out and the bases loaded.
  struct Situation {
    const char* suffix;
    int which;  // 0 scoring position, 1 two out, 2 bases loaded
  };
  for (const Situation sit : {Situation{" WITH RISP", 0}, Situation{" WITH RISP - 2 OUT", 1},
                              Situation{" WITH BASES LOADED", 2}}) {
    // Gives the three situations one numbering: `k` is 1 for at bats, 2 for hits, 3 for home runs
    // and 4 for runs batted in. The first situation has separate fields, the other two are read
    // from arrays with `k` as the index. None of them takes a statistic set, so the figures are
    // the same for every set.
    auto part = [which = sit.which](const Ctx& c, int k) -> Wide {
      if (which == 0) {
        switch (k) {
          case 1: return c.p.Get(pl::RispAtBats);
          case 2: return c.p.Get(pl::RispHits);
          case 3: return c.p.Get(pl::RispHomeRuns);
          default: return c.p.Get(pl::RispRunsBattedIn);
        }
      }
      return which == 1 ? c.p.Get(pl::Risp2OutLine, At(k)) : c.p.Get(pl::BasesLoadedLine, At(k));
    };
    const std::string s = sit.suffix;
    t["AT BATS" + s] = [part](const Ctx& c) -> Value { return D(part(c, 1)); };
    t["HITS" + s] = [part](const Ctx& c) -> Value { return D(part(c, 2)); };
    t["HOME RUNS" + s] = [part](const Ctx& c) -> Value { return D(part(c, 3)); };
    t["RUNS BATTED IN" + s] = [part](const Ctx& c) -> Value { return D(part(c, 4)); };
    t["BATTING AVERAGE" + s] = [part](const Ctx& c) -> Value {
      const Wide ab = part(c, 1);
      return ab > 0 ? Rounded(D(part(c, 2)) / D(ab), 3) : 0.0;
    };
  }

  // Steals by base: second, third, home.
  const char* bases[] = {"2ND", "3RD", "HOME"};
  // `b` is the index into the stored arrays, which are read from 1, while the names start at 0,
  // hence `b - 1`.
  for (int b = 1; b <= 3; ++b) {
    const std::string base = bases[b - 1];
    t["STEALS OF " + base] = [b](const Ctx& c) -> Value { return D(c.p.Get(pl::StealsByBase, At(b))); };
    t["CAUGHT STEALING " + base] = [b](const Ctx& c) -> Value { return D(c.p.Get(pl::CaughtStealingByBase, At(b))); };
    t["STEALS OF " + base + " PCT"] = [b](const Ctx& c) -> Value {
      const Wide sb = c.p.Get(pl::StealsByBase, At(b)), cs = c.p.Get(pl::CaughtStealingByBase, At(b));
      // Not rounded, unlike "STOLEN BASE PCT": 2 steals in 3 tries stay 66.666...
      return sb + cs == 0 ? 0.0 : 100.0 * D(sb) / D(sb + cs);
    };
  }

  // The split families.
  for (const Family f : {Family{" VS LEFTY", 0}, Family{" VS RIGHTY", 1}, Family{" AS PINCH HITTER", 2},
                         Family{" AT HOME", 3}, Family{" ON ROAD", 4}}) {
    const std::string s = f.suffix;
    const int kind = f.kind;
    // An empty result means the split does not exist for this set, which `add` turns into 0 and
    // not into the preset.
    auto line = [kind](const Ctx& c) -> std::optional<Line> {
      // Pinch hitting is kept for the replays only.
      if (kind == 2 && c.s.set == kReal) return std::nullopt;
      return FamilyLine(c, kind);
    };
    using Bytes = std::vector<Wide Line::*>;
    // `bytes`: the byte-wide counts the measure reads.
    auto add = [&](const char* word, std::function<double(const Line&)> v, Bytes bytes = {}) {
      // The key is the word plus the split, such as "HITS ON ROAD". Everything is captured by
      // value because the stored function is called long after this loop's locals are gone.
      t[word + s] = [line, v, kind, bytes](const Ctx& c) -> Value {
        const auto l = line(c);
        if (!l) return 0.0;
        // The home line is the replay's: a real set short of it in a byte-wide
        // count has no road figure of that count.
        if (kind == 4)
          for (const auto field : bytes)
            if ((*l).*field < 0) return kFail;
        return v(*l);
      };
    };
    add("AT BATS", [](const Line& l) { return D(l.ab); });
    add("HITS", [](const Line& l) { return D(l.h); });
    add("DOUBLES", [](const Line& l) { return D(l.d); }, {&Line::d});
    add("TRIPLES", [](const Line& l) { return D(l.t); }, {&Line::t});
    add("HOME RUNS", [](const Line& l) { return D(l.hr); }, {&Line::hr});
    add("BASE ON BALLS", [](const Line& l) { return D(l.bb); });
    add("STRIKEOUTS", [](const Line& l) { return D(l.so); });
    add("RUNS BATTED IN", [](const Line& l) { return D(l.rbi); });
    add("SACRIFICE HITS", [](const Line& l) { return D(l.sh); }, {&Line::sh});
    add("SACRIFICE FLIES", [](const Line& l) { return D(l.sf); }, {&Line::sf});
    add("HIT BY PITCH", [](const Line& l) { return D(l.hbp); }, {&Line::hbp});
    add("INTENTIONAL WALKS", [](const Line& l) { return D(l.ibb); }, {&Line::ibb});
    add("BATTING AVERAGE", [](const Line& l) { return Rounded(l.Ba(), 3); });
    // The list must name the byte-wide counts that the rate reads, and no others, or a road figure
    // would fail over a count it does not use.
    add("ON BASE PCT", [](const Line& l) { return Rounded(l.Obp(), 3); }, {&Line::hbp, &Line::sf});
    // Extra-base hits are all byte-wide here, so a shortfall in one fails the whole rate: 3
    // triples in the set against 5 at home leave -2, and the preset is returned.
    add("SLUGGING PCT", [](const Line& l) { return Rounded(l.Slg(), 3); }, {&Line::d, &Line::t, &Line::hr});
    add("TOTAL BASES", [](const Line& l) { return D(l.Tb()); }, {&Line::d, &Line::t, &Line::hr});
  }
}

// Fills in the pitcher's categories. Counts and most rates come from the pitching line of the
// subject's set; what batters did against him comes from the allowed lines for both hands added
// together.
void AddPitching(Table& t) {
  t["QUALITY STARTS"] = [](const Ctx& c) -> Value {
    // Quality starts are read for sets 1 and 2; another set fails before the array is indexed.
    if (c.s.set < 1 || c.s.set > 2) return kFail;
    return D(c.p.Get(pl::QualityStarts, At(c.s.set)));
  };
  auto count = [&t](const char* name, auto field) {
    t[name] = [field](const Ctx& c) -> Value { return D(c.Pit(field)); };
  };
  count("GAMES PITCHED", pt::Games);
  count("GAMES STARTED", pt::GamesStarted);
  count("GAMES FINISHED", pt::GamesFinished);
  count("SAVES", pt::Saves);
  t["BLOWN SAVES"] = [](const Ctx& c) -> Value {
    const Wide sv = c.Pit(pt::Saves), svo = c.Pit(pt::SaveOpportunities);
    // Where fewer chances than saves are recorded the answer is 0 and not a negative count. The
    // real set gives 0 too.
    return c.s.set == kReal || svo < sv ? 0.0 : D(svo - sv);
  };
  t["SAVE%"] = [](const Ctx& c) -> Value {
    const Wide sv = c.Pit(pt::Saves);
    // The board raises the chances to the saves first (RaiseSaveChances).
    const Wide svo = std::max(c.Pit(pt::SaveOpportunities), sv);
    const double x = svo != 0 ? D(sv) / D(svo) : 0.0;
    const int year = c.p.Get(pl::Year);
    // The least share of team games that must be save chances, by the player's year. For 1985 and
    // 162 games it is 0.15 * 162 = 24.3, so 24 chances give 0 and 25 are ranked.
    const double f = year <= 1970 ? 0.1 : year <= 1990 ? 0.15 : 0.2;
    if (D(svo) < f * *c.s.teamGames || c.s.set == kReal) return 0.0;
    return 100.0 * x;
  };
  count("SAVE OPPORTUNITIES", pt::SaveOpportunities);
  count("WINS", pt::Wins);
  count("LOSSES", pt::Losses);
  count("SHUTOUTS", pt::Shutouts);
  count("WILD PITCHES", pt::WildPitches);
  count("BALKS", pt::Balks);
  count("COMPLETE GAMES", pt::CompleteGames);
  // One signed field holds both streaks, wins above zero and losses below. A value of -4 is a loss
  // streak of 4 and leaves the preset for this category; 0, also read when there is no extra
  // record, leaves it for both.
  t["PITCHER WIN STREAK"] = [](const Ctx& c) -> Value {
    const Wide streak = c.Extra(px::CurrentWinStreak);
    if (streak < 1) return kKeep;
    return D(streak);
  };
  t["PITCHER LOSS STREAK"] = [](const Ctx& c) -> Value {
    const Wide streak = c.Extra(px::CurrentWinStreak);
    if (streak >= 0) return kKeep;
    return D(-streak);
  };
  t["INNINGS PITCHED"] = [](const Ctx& c) -> Value {
    const Wide outs = c.Outs();
    // The digit after the point is outs and not a fraction: 200 outs are 66 innings and 2 outs,
    // written 66.2.
    return Rounded(D(outs / 3) + D(outs % 3) / 10.0, 1);
  };
  t["EARNED RUN AVERAGE"] = [](const Ctx& c) -> Value {
    const Wide outs = c.Outs();
    // 30 earned runs in 270 outs are 30 * 9 / 90 = 3.00, returned as 997. With no outs the figure
    // is 1000, which the innings minimum turns into 0 once the team has played a game.
    const double era = outs >= 1 ? D(c.Pit(pt::EarnedRuns)) * 9.0 / (D(outs) / 3.0) : 0.0;
    return kLowerIsBetter - Rounded(era, 2);
  };
  t["WINNING PCT"] = [](const Ctx& c) -> Value {
    const Wide w = c.Pit(pt::Wins), l = c.Pit(pt::Losses);
    // Its own minimum, a tenth of the team's games in decisions: over 162 games 16 decisions give
    // 0 and 17 are ranked. The result is a share, not a per cent, and is not rounded.
    if (w + l <= 0 || D(w + l) < 0.1 * *c.s.teamGames) return 0.0;
    return D(w) / D(w + l);
  };

  // Adds the lines against left- and right-handed batters before picking the count.
  auto allowed = [&t](const char* name, Wide Line::*field) {
    t[name] = [field](const Ctx& c) -> Value { return D((c.AllowedL() + c.AllowedR()).*field); };
  };
  allowed("AT BATS ALLOWED", &Line::ab);
  allowed("HITS ALLOWED", &Line::h);
  allowed("DOUBLES ALLOWED", &Line::d);
  allowed("TRIPLES ALLOWED", &Line::t);
  allowed("HOME RUNS ALLOWED", &Line::hr);
  t["RUNS ALLOWED"] = [](const Ctx& c) -> Value { return D(c.Pit(pt::RunsAllowed)); };
  t["EARNED RUNS"] = [](const Ctx& c) -> Value { return D(c.Pit(pt::EarnedRuns)); };
  allowed("RUNS BATTED IN ALLOWED", &Line::rbi);
  allowed("BASE ON BALLS ALLOWED", &Line::bb);
  allowed("STRIKEOUTS ALLOWED", &Line::so);
  allowed("HIT BY PITCH ALLOWED", &Line::hbp);
  allowed("INTENTIONAL WALKS ALLOWED", &Line::ibb);
  allowed("SACRIFICE HITS ALLOWED", &Line::sh);
  allowed("SACRIFICE FLIES ALLOWED", &Line::sf);
  // The per-nine innings: a pitcher with no out counts a third of an inning.
  auto ip9 = [](const Ctx& c) { return c.Outs() > 0 ? D(c.Outs()) / 3.0 : 0.3333; };
  // More is better, so this one is not turned round: 200 strikeouts in 600 outs are 9.0.
  t["STRIKEOUTS/9 INNINGS"] = [ip9](const Ctx& c) -> Value {
    return Rounded(D((c.AllowedL() + c.AllowedR()).so) * 9.0 / ip9(c), 1);
  };
  // Turned round, since fewer walks are better: 60 in 540 outs are 3.0 for nine innings, returned
  // as 997.0.
  t["WALKS/9 INNINGS"] = [ip9](const Ctx& c) -> Value {
    return Rounded(kLowerIsBetter - D((c.AllowedL() + c.AllowedR()).bb) * 9.0 / ip9(c), 1);
  };
  t["HITS/9 INNINGS"] = [ip9](const Ctx& c) -> Value {
    return Rounded(kLowerIsBetter - D((c.AllowedL() + c.AllowedR()).h) * 9.0 / ip9(c), 1);
  };
  t["WALKS + HITS/9 INNINGS"] = [ip9](const Ctx& c) -> Value {
    const Line a = c.AllowedL() + c.AllowedR();
    return Rounded(kLowerIsBetter - D(a.bb + a.h) * 9.0 / ip9(c), 1);
  };
  t["OPPONENT BATTING AVERAGE ALLOWED"] = [](const Ctx& c) -> Value {
    return Rounded(kLowerIsBetter - (c.AllowedL() + c.AllowedR()).Ba(), 3);
  };
  // Three names lead to the same figure, so a change here reaches all of them.
  for (const char* name : {"OPPONENT ON BASE PCT", "OPPONENT ON BASE PCT ALLOWED", "ON BASE%"})
    t[name] = [](const Ctx& c) -> Value { return Rounded(kLowerIsBetter - (c.AllowedL() + c.AllowedR()).Obp(), 3); };
  t["OPPONENT SLUGGING PCT ALLOWED"] = [](const Ctx& c) -> Value {
    return Rounded(kLowerIsBetter - (c.AllowedL() + c.AllowedR()).Slg(), 3);
  };
  // Against each hand of batter.
  for (const auto& [suffix, left] : {std::pair{" VS LEFTY", true}, std::pair{" VS RIGHTY", false}}) {
    const std::string s = suffix;
    const bool l = left;
    // The hand is the batter's, not the pitcher's.
    auto side = [l](const Ctx& c) { return l ? c.AllowedL() : c.AllowedR(); };
    t["OPPONENT BATTING AVERAGE ALLOWED" + s] = [side](const Ctx& c) -> Value {
      return Rounded(kLowerIsBetter - side(c).Ba(), 3);
    };
    t["OPPONENT ON BASE PCT ALLOWED" + s] = [side](const Ctx& c) -> Value {
      return Rounded(kLowerIsBetter - side(c).Obp(), 3);
    };
    t["OPPONENT SLUGGING PCT ALLOWED" + s] = [side](const Ctx& c) -> Value {
      return Rounded(kLowerIsBetter - side(c).Slg(), 3);
    };
    t["AT BATS ALLOWED" + s] = [side](const Ctx& c) -> Value { return D(side(c).ab); };
    t["HITS ALLOWED" + s] = [side](const Ctx& c) -> Value { return D(side(c).h); };
    t["HOME RUNS ALLOWED" + s] = [side](const Ctx& c) -> Value { return D(side(c).hr); };
    t["STRIKEOUTS ALLOWED" + s] = [side](const Ctx& c) -> Value { return D(side(c).so); };
    t["BASE ON BALLS ALLOWED" + s] = [side](const Ctx& c) -> Value { return D(side(c).bb); };
  }
}

void AddFielding(Table& t) {
  // The steal and passed-ball counts are arrays with one entry for a statistic set; this gives the
  // index.
  auto set = [](const Ctx& c) { return At(c.s.set); };
  t["CATCHER STOLEN BASES"] = [set](const Ctx& c) -> Value { return D(c.p.Get(pl::CatcherStolenBases, set(c))); };
  t["CATCHER CAUGHT STEALING"] = [set](const Ctx& c) -> Value {
    return D(c.p.Get(pl::CatcherCaughtStealing, set(c)));
  };
  t["CATCHER STOLEN BASE ATTEMPTS"] = [set](const Ctx& c) -> Value {
    return D(Wide{c.p.Get(pl::CatcherStolenBases, set(c))} + c.p.Get(pl::CatcherCaughtStealing, set(c)));
  };
  t["CATCHER STOLEN BASE PCT"] = [set](const Ctx& c) -> Value {
    return StealPctAgainst(c.p.Get(pl::CatcherStolenBases, set(c)), c.p.Get(pl::CatcherCaughtStealing, set(c)));
  };
  t["PITCHER STOLEN BASES"] = [set](const Ctx& c) -> Value { return D(c.p.Get(pl::PitcherStolenBases, set(c))); };
  t["PITCHER CAUGHT STEALING"] = [set](const Ctx& c) -> Value {
    return D(c.p.Get(pl::PitcherCaughtStealing, set(c)));
  };
  t["PITCHER STOLEN BASE ATTEMPTS"] = [set](const Ctx& c) -> Value {
    return D(Wide{c.p.Get(pl::PitcherStolenBases, set(c))} + c.p.Get(pl::PitcherCaughtStealing, set(c)));
  };
  t["PITCHER STOLEN BASE PCT"] = [set](const Ctx& c) -> Value {
    return StealPctAgainst(c.p.Get(pl::PitcherStolenBases, set(c)), c.p.Get(pl::PitcherCaughtStealing, set(c)));
  };
  t["PASSED BALLS"] = [set](const Ctx& c) -> Value { return D(c.p.Get(pl::PassedBalls, set(c))); };
  t["CATCHER ARM"] = [](const Ctx& c) -> Value { return D(c.p.Get(pl::CatcherArm)); };
  t["OUTFIELD ARM"] = [](const Ctx& c) -> Value { return D(c.p.Get(pl::OutfieldArm)); };
  t["DOUBLE PLAY PIVOT"] = [](const Ctx& c) -> Value { return D(c.p.Get(pl::DoublePlayPivot)); };

  // Pairs a word with the way to read its count from a fielding line, so the same function serves
  // the total and every position: "ERRORS/TOTAL" and "ERRORS/SS" differ just in the lines they
  // pass to it.
  struct Count {
    const char* word;
    std::function<Wide(records::ConstFieldingLineView)> of;
  };
  const std::vector<Count> counts = {
      {"GAMES", [](auto f) -> Wide { return f.Get(fl::Games); }},
      {"ASSISTS", [](auto f) -> Wide { return f.Get(fl::Assists); }},
      {"PUTOUTS", [](auto f) -> Wide { return f.Get(fl::Putouts); }},
      {"ERRORS", [](auto f) -> Wide { return f.Get(fl::Errors); }},
      {"DOUBLE PLAYS", [](auto f) -> Wide { return f.Get(fl::DoublePlays); }},
      {"TRIPLE PLAYS", [](auto f) -> Wide { return f.Get(fl::TriplePlays); }},
      {"GREAT PLAYS", [](auto f) -> Wide { return f.Get(fl::GreatPlays); }},
      {"CHANCES",
       [](auto f) -> Wide { return Wide{f.Get(fl::Putouts)} + f.Get(fl::Assists) + f.Get(fl::Errors); }},
  };
  for (const auto& cnt : counts) {
    const auto of = cnt.of;
    t[std::string(cnt.word) + "/TOTAL"] = [of](const Ctx& c) -> Value {
      Wide sum = 0;
      for (int pos = 1; pos <= records::position::kFielding; ++pos) sum += of(c.p.Fielding(pos, c.s.set));
      return D(sum);
    };
    // The name table spells the total block's double plays "Douple": without
    // this its column would rank batting averages under that heading.
    if (std::string(cnt.word) == "DOUBLE PLAYS") t["DOUPLE PLAYS/TOTAL"] = t["DOUBLE PLAYS/TOTAL"];
    for (int pos = 1; pos <= records::position::kFielding; ++pos)
      t[std::string(cnt.word) + "/" + kPositionCodes[pos]] = [of, pos](const Ctx& c) -> Value {
        return D(of(c.p.Fielding(pos, c.s.set)));
      };
  }
  // Putouts and assists over all chances: 200 putouts, 300 assists and 10 errors give 500 / 510 =
  // .980. A position with no chances is 0.
  auto pct = [](Wide po, Wide a, Wide e) { return po + a + e > 0 ? Rounded(D(po + a) / D(po + a + e), 3) : 0.0; };
  // Over all positions: the putouts, assists and errors summed, then as at one position.
  t["FIELDING PCT/TOTAL"] = [pct](const Ctx& c) -> Value {
    Wide po = 0, a = 0, e = 0;
    for (int pos = 1; pos <= records::position::kFielding; ++pos) {
      const auto f = c.p.Fielding(pos, c.s.set);
      po += f.Get(fl::Putouts);
      a += f.Get(fl::Assists);
      e += f.Get(fl::Errors);
    }
    return pct(po, a, e);
  };
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const std::string code = kPositionCodes[pos];
    t["RANGE/" + code] = [pos](const Ctx& c) -> Value { return D(c.p.Get(pl::RangeRating, At(pos))); };
    // Poor plays are kept for the replays.
    t["POOR PLAYS/" + code] = [pos](const Ctx& c) -> Value {
      return D(c.Extra(px::PoorPlays(At(pos), At(records::stat_set::kReplay))));
    };
    t["FIELDING PCT/" + code] = [pos, pct](const Ctx& c) -> Value {
      const auto f = c.p.Fielding(pos, c.s.set);
      return pct(f.Get(fl::Putouts), f.Get(fl::Assists), f.Get(fl::Errors));
    };
  }
}

// The ratings and the figures derived from several counts.
void AddDerived(Table& t) {
  t["PLATE APPEARANCES"] = [](const Ctx& c) -> Value { return D(c.both.Pa()); };
  auto rating = [&t](const char* name, records::At<std::uint8_t> f) {
    t[name] = [f](const Ctx& c) -> Value { return D(c.p.Get(f)); };
  };
  // Held as 100 plus the rating; a byte below 100 is no rating.
  auto above100 = [&t](const char* name, records::At<std::uint8_t> f) {
    t[name] = [f](const Ctx& c) -> Value {
      // A byte of 145 is a rating of 45 and 100 is a true rating of 0; at 99 or less the preset is
      // kept.
      const int v = c.p.Get(f);
      if (v < 100) return kKeep;
      return D(v - 100);
    };
  };
  rating("DURABILITY", pl::Durability);
  above100("SB JUMP", pl::StealJumpRating);
  above100("BUNT RATING - HIT", pl::BuntHitRating);
  above100("BUNT RATING - SAC", pl::BuntSacRating);
  rating("HIT AND RUN", pl::HitAndRunRating);
  rating("POWER VS LEFTY", pl::PowerVsLeft);
  rating("POWER VS RIGHTY", pl::PowerVsRight);
  rating("BASE RUNNING", pl::BaseRunningRating);
  rating("FASTBALL SPEED", pl::FastballSpeed);
  rating("HOLD RUNNERS RATE", pl::HoldRating);
  rating("CLUTCH PITCHING", pl::ClutchPitching);
  rating("PASSED BALL RATE", pl::PassedBallRate);
  // Shown as texts; there is nothing to rank them by.
  for (const char* name : {"BATTER TYPE", "PITCHER TYPE", "SPECIALTY PITCH", "STARTER RATING", "RELIEF RATING",
                           "CLOSER RATING"})
    t[name] = [](const Ctx&) -> Value { return kNoFigure; };

  for (const char* name : {"RC/27 OUTS", "RUNS CREATED/27 OUTS"})
    t[name] = [](const Ctx& c) -> Value {
      // The sources may be absent, or present without this function; both are tested before the
      // call, and an empty answer from it fails in the same way.
      if (!c.s.sources || !c.s.sources->runsCreatedPer27) return kFail;
      const auto rc = c.s.sources->runsCreatedPer27(c.p, c.s.set);
      if (!rc) return kFail;
      // Its own minimum: 3.1 plate appearances a team game, the rate rounded to tenths first.
      const double q = std::floor(D(c.both.Pa()) * 10.0 / *c.s.teamGames + 0.5);
      // `q` is in tenths, so 31 stands for 3.1. Over 162 games 495 plate appearances give 31 and
      // are ranked, while 494 give 30 and become 0; the rounding sets this bar lower than the
      // 502.2 of the plate-appearance rule in BelowMinimum.
      return q < 31 ? 0.0 : Rounded(*rc, 1);
    };

  t["EARNED RUN AVERAGE+"] = [](const Ctx& c) -> Value {
    const Wide outs = c.Outs();
    if (outs < 1) return kKeep;
    if (!c.s.sources || !c.s.sources->plus) return kFail;
    const auto in = c.s.sources->plus(c.p, c.s.set);
    // An adjustment of zero or less is refused here because the next line divides by it.
    if (!in || in->eraParkAdjustment <= 0) return kFail;
    const double adjusted = D(c.Pit(pt::EarnedRuns)) * 9.0 / (D(outs) / 3.0) / in->eraParkAdjustment;
    // League over player, so a lower earned run average gives a higher figure and nothing needs
    // turning round. An average of 3.00 with an adjustment of 1.2 becomes 2.50, and against a
    // league 4.50 that is 180. An adjusted average of 0 would divide by zero and is given as 999.
    return adjusted == 0 ? 999.0 : Rounded(in->leagueEra / adjusted * 100.0, 0);
  };
  struct PlusKind {
    const char* name;
    int which;  // 0 average, 1 on base, 2 slugging, 3 the two combined
  };
  for (const PlusKind k : {PlusKind{"BATTING AVERAGE+", 0}, PlusKind{"ON BASE+", 1}, PlusKind{"SLUGGING+", 2},
                           PlusKind{"ON BASE + SLUGGING+", 3}}) {
    // All four measures are computed on every call, and `which` picks the value and its norm at
    // the end.
    t[k.name] = [which = k.which](const Ctx& c) -> Value {
      if (!c.s.sources || !c.s.sources->plus) return kFail;
      const auto in = c.s.sources->plus(c.p, c.s.set);
      const int year = c.p.Get(pl::Year);
      // The year is tested before the factor tables are read, since it is used to find their
      // entries.
      if (!in || !in->park || year < records::park::kFirstFactorYear || year > records::park::kLastFactorYear)
        return kFail;
      // Both norms divide the combined figure, so either at 0 leaves all four without a value.
      if (in->leagueObp <= 0 || in->leagueSlg <= 0) return kFail;
      const Line& l = c.both;
      // The share of at bats against left-handers, used below to weigh the park factors for each
      // hand. Inside this function the name hides the fielding namespace `fl`.
      const double fl = l.ab >= 1 ? D(c.left.ab) / D(l.ab) : 1.0;
      auto factor = [&](records::park::HandYearTable table) {
        // A stored factor of 100 is neutral, and adding 100 and dividing by 200 takes half of its
        // effect: 110 becomes 1.05. With 110 in table 1, 100 in table 2 and a quarter of the at
        // bats against left-handers, the result is (0.75 * 200 + 0.25 * 210) / 200 = 1.0125.
        return ((1 - fl) * (in->park->Get(table(2, year)) + 100.0) + fl * (in->park->Get(table(1, year)) + 100.0)) / 200.0;
      };
      const double fh = factor(records::park::HitsFactor), f2 = factor(records::park::DoublesFactor);
      const double f3 = factor(records::park::TriplesFactor), fhr = factor(records::park::HomeRunsFactor);
      // Hits are divided by the park's factor, so a park that favours hitters lowers them. Walks
      // and hit batsmen go into the on-base figure unadjusted.
      const double hits = D(l.h) / fh;
      const Wide opp = l.ab + l.bb + l.hbp + l.sf;
      const double ba = l.ab >= 1 ? hits / D(l.ab) : 0;
      const double obp = opp >= 1 ? (hits + D(l.bb) + D(l.hbp)) / D(opp) : 0;
      // All hits share one factor, and the extra bases of doubles, triples and homers are then
      // divided by their own.
      const double slg = l.ab >= 1 ? (hits + D(l.d) / f2 + 2.0 * D(l.t) / f3 + 3.0 * D(l.hr) / fhr) / D(l.ab) : 0;
      const double r1 = obp / in->leagueObp, r2 = slg / in->leagueSlg;
      // The two rates are weighted by how they compare with the league. At the league's level both
      // powers are 1 and the result is 100 after the division below. An on-base ratio of 0.9
      // weighs about 0.858 and one of 1.1 about 1.073, so a shortfall counts more than an equal
      // surplus.
      const double combined = obp * std::pow(r1, r1 < 1 ? 1.45 : 0.74) + slg * std::pow(r2, r2 < 1 ? 1.65 : 0.54);
      double value = 0, norm = 0;
      switch (which) {
        case 0: value = ba, norm = in->leagueBa; break;
        case 1: value = obp, norm = in->leagueObp; break;
        case 2: value = slg, norm = in->leagueSlg; break;
        default: value = combined, norm = in->leagueObp + in->leagueSlg; break;
      }
      // By now the on-base and slugging norms are known to be above zero, so these two tests
      // concern the league batting average.
      if (norm == 0) return kFail;
      if (norm < 0) return kKeep;
      // Capped at 999, the same top figure as "EARNED RUN AVERAGE+".
      value = std::min(value / norm * 100.0, 999.0);
      if (value <= 0) return kKeep;
      return Rounded(value, 0);
    };
  }

  // The streaks are kept for the replays only.
  t["CURRENT HIT STREAK"] = [](const Ctx& c) -> Value {
    return D(c.p.BattingExtra(records::stat_set::kReplay).Get(bx::CurrentHitStreak));
  };
  t["LONG HIT STREAK"] = [](const Ctx& c) -> Value {
    return D(c.p.BattingExtra(records::stat_set::kReplay).Get(bx::LongestHitStreak));
  };
  t["INHERITED RUNNERS"] = [](const Ctx& c) -> Value { return D(c.Extra(px::InheritedRunners)); };
  t["INHERITED RUNNERS SCORED"] = [](const Ctx& c) -> Value { return D(c.Extra(px::InheritedRunnersScored)); };
  t["INHERITED RUNNERS SCORED%"] = [](const Ctx& c) -> Value {
    const Wide on = c.Extra(px::InheritedRunners);
    return on < 1 ? 0.0 : Rounded(D(c.Extra(px::InheritedRunnersScored)) / D(on) * 100.0, 1);
  };
  t["PITCHES"] = [](const Ctx& c) -> Value { return D(c.Extra(px::Pitches)); };
  t["STRIKE%"] = [](const Ctx& c) -> Value {
    const Wide n = c.Extra(px::Pitches);
    // Every pitch that was not a ball counts as a strike: 1500 pitches with 540 balls give 64.0.
    return n < 1 ? 0.0 : Rounded(D(n - c.Extra(px::Balls)) / D(n) * 100.0, 1);
  };
  // The pitch counts are the replay's, whatever the set.
  t["PITCHES/G"] = [](const Ctx& c) -> Value {
    const Wide g = c.p.Pitching(records::stat_set::kReplay).Get(pt::Games);
    if (g == 0) return kKeep;
    return Rounded(D(c.Extra(px::Pitches)) / D(g), 1);
  };
  t["PITCHES/IP"] = [](const Ctx& c) -> Value {
    const Wide outs = c.p.Pitching(records::stat_set::kReplay).Get(pt::OutsPitched);
    if (outs < 1) return kKeep;
    // Three outs make an inning: 1500 pitches over 300 outs are 15.0.
    return Rounded(D(c.Extra(px::Pitches)) / D(outs) * 3.0, 1);
  };
  // Adds three categories for the catcher or pitcher from one pair of arrays, keyed by the name in
  // front, such as "CATCHER SB%".
  auto steals = [&t](const std::string& who, auto sbField, auto csField) {
    t[who + " SB"] = [sbField](const Ctx& c) -> Value { return D(c.p.Get(sbField, At(c.s.set))); };
    t[who + " CS"] = [csField](const Ctx& c) -> Value { return D(c.p.Get(csField, At(c.s.set))); };
    t[who + " SB%"] = [sbField, csField](const Ctx& c) -> Value {
      const Wide sb = c.p.Get(sbField, At(c.s.set)), cs = c.p.Get(csField, At(c.s.set));
      // The plain percentage to one decimal, not turned round as in the "STOLEN BASE PCT"
      // categories: 30 stolen and 10 caught are 75.0 here and 925 there.
      return sb == 0 ? 0.0 : Rounded(D(sb) / D(sb + cs) * 100.0, 1);
    };
  };
  steals("CATCHER", pl::CatcherStolenBases, pl::CatcherCaughtStealing);
  steals("PITCHER", pl::PitcherStolenBases, pl::PitcherCaughtStealing);
  t["CATCHER PICKOFFS"] = [](const Ctx& c) -> Value {
    // Position 2 is the catcher. A player with no games there in this set keeps the preset and
    // does not get a count of 0.
    if (c.p.Fielding(2, c.s.set).Get(fl::Games) == 0) return kKeep;
    return D(c.s.extra ? c.s.extra->Get(px::CatcherBytes, At(c.s.set)) : 0);
  };
  t["PITCHER PICKOFFS"] = [](const Ctx& c) -> Value { return D(c.Pit(pt::Pickoffs)); };
  t["PITCHER RUN SUPPORT"] = [](const Ctx& c) -> Value {
    const Wide outs = c.Extra(px::RunSupport);
    return outs < 1 ? 0.0 : Rounded(D(c.Extra(px::RunSupportGames)) * 9.0 / (D(outs) / 3.0), 2);
  };
  // Extra bases for each at bat: a slugging figure of .500 on an average of .300 leaves .200.
  t["ISOLATED POWER"] = [](const Ctx& c) -> Value { return Rounded(c.both.Slg() - c.both.Ba(), 3); };
  t["HOME RUN%"] = [](const Ctx& c) -> Value {
    return c.both.ab < 1 ? 0.0 : Rounded(D(c.both.hr) / D(c.both.ab) * 10.0, 1);
  };
  t["TOTAL AVERAGE"] = [](const Ctx& c) -> Value {
    const Line& l = c.both;
    // The outs the batter made, with those on the bases and in double plays added: 500 at bats,
    // 150 hits, 5 caught stealing and 10 double plays are 365. Against 335 bases from hits, walks,
    // hit by pitch and steals the result is 335 / 365 = .918.
    const Wide over = l.ab - l.h + c.Bat(bx::CaughtStealing) + c.Bat(bx::GroundedIntoDoublePlays);
    if (over <= 0) return 0.0;
    return Rounded(D(l.Tb() + l.bb + l.hbp + c.Bat(bx::StolenBases)) / D(over), 3);
  };
  t["HOLDS"] = [](const Ctx& c) -> Value { return D(c.Pit(pt::Holds)); };
}

// Batting against a pitcher by each hand of batter and in his home games.
void AddPitchingSplits(Table& t) {
  struct Split {
    const char* suffix;
    int kind;  // 0 left-handed batters, 1 right-handed, 2 home games (one line for every set)
  };
  for (const Split sp : {Split{" VS LEFTY", 0}, Split{" VS RIGHTY", 1}, Split{" AT HOME", 2}}) {
    const int kind = sp.kind;
    // Chooses the line when the category is evaluated, because the subject is not known while the
    // table is being filled.
    auto line = [kind](const Ctx& c) {
      return kind == 0 ? c.AllowedL() : kind == 1 ? c.AllowedR() : Line::Of(c.p.PitchingAllowedHome());
    };
    // "ALLOWED" goes before the split, so the keys read "HITS ALLOWED VS LEFTY" or "HITS ALLOWED
    // AT HOME".
    const std::string s = std::string(" ALLOWED") + sp.suffix;
    auto count = [&](const char* word, Wide Line::*field) {
      t[word + s] = [line, field](const Ctx& c) -> Value { return D(line(c).*field); };
    };
    count("AT BATS", &Line::ab);
    count("HITS", &Line::h);
    count("DOUBLES", &Line::d);
    count("TRIPLES", &Line::t);
    count("HOME RUNS", &Line::hr);
    count("BASE ON BALLS", &Line::bb);
    count("STRIKEOUTS", &Line::so);
    count("RUNS BATTED IN", &Line::rbi);
    count("SACRIFICE HITS", &Line::sh);
    count("SACRIFICE FLIES", &Line::sf);
    count("HIT BY PITCH", &Line::hbp);
    count("INTENTIONAL WALKS", &Line::ibb);
    t["TOTAL BASES" + s] = [line](const Ctx& c) -> Value { return D(line(c).Tb()); };
    // Each hand's average comes under both spellings, with and without "OPPONENT".
    for (const char* prefix : {"", "OPPONENT "}) {
      const std::string p = prefix;
      t[p + "BATTING AVERAGE" + s] = [line](const Ctx& c) -> Value { return Rounded(kLowerIsBetter - line(c).Ba(), 3); };
      t[p + "ON BASE PCT" + s] = [line](const Ctx& c) -> Value { return Rounded(kLowerIsBetter - line(c).Obp(), 3); };
      t[p + "SLUGGING PCT" + s] = [line](const Ctx& c) -> Value { return Rounded(kLowerIsBetter - line(c).Slg(), 3); };
    }
  }
  t["BATTING AVERAGE ALLOWED"] = [](const Ctx& c) -> Value {
    return Rounded(kLowerIsBetter - (c.AllowedL() + c.AllowedR()).Ba(), 3);
  };
  t["TOTAL BASES ALLOWED"] = [](const Ctx& c) -> Value { return D((c.AllowedL() + c.AllowedR()).Tb()); };
}

const Table& Categories() {
  // Built on the first call and shared by all later ones. A name set twice keeps the later entry:
  // "HITS ALLOWED VS LEFTY" is set by AddPitching and then again by AddPitchingSplits, so a change
  // to that figure has to be made in the second.
  static const Table table = [] {
    Table t;
    AddBatting(t);
    AddPitching(t);
    AddPitchingSplits(t);
    AddFielding(t);
    AddDerived(t);
    return t;
  }();
  return table;
}

// The playing-time minimum of a category: a rate of too little play is 0.
enum class Minimum { None, StealAttempts, SecondSteals, ThirdSteals, HomeSteals, PlateAppearances, HomePa, RoadPa, Innings };

// A name must be spelled here as it is in the category table, or no minimum applies to it.
// "SAVE%", "WINNING PCT" and the runs created figures are not listed, since they test their own
// minimum. The keys are views of string literals, which last as long as the program.
Minimum MinimumOf(std::string_view name) {
  static const std::unordered_map<std::string_view, Minimum> rows = [] {
    std::unordered_map<std::string_view, Minimum> m;
    m["STOLEN BASE PCT"] = Minimum::StealAttempts;
    m["STEALS OF 2ND PCT"] = Minimum::SecondSteals;
    m["STEALS OF 3RD PCT"] = Minimum::ThirdSteals;
    m["STEALS OF HOME PCT"] = Minimum::HomeSteals;
    for (const char* n : {"BATTING AVERAGE", "ON BASE PCT", "SLUGGING PCT", "BATTING AVERAGE+", "ON BASE+", "SLUGGING+",
                          "ON BASE + SLUGGING+", "BATTING AVERAGE VS LEFTY", "ON BASE PCT VS LEFTY",
                          "SLUGGING PCT VS LEFTY", "BATTING AVERAGE VS RIGHTY", "ON BASE PCT VS RIGHTY",
                          "SLUGGING PCT VS RIGHTY", "ON BASE + SLUG", "ON BASE + SLUG VS L", "ON BASE + SLUG VS R"})
      m[n] = Minimum::PlateAppearances;
    for (const char* n : {"BATTING AVERAGE AT HOME", "ON BASE PCT AT HOME", "SLUGGING PCT AT HOME"}) m[n] = Minimum::HomePa;
    for (const char* n : {"BATTING AVERAGE ON ROAD", "ON BASE PCT ON ROAD", "SLUGGING PCT ON ROAD"}) m[n] = Minimum::RoadPa;
    for (const char* n : {"EARNED RUN AVERAGE", "WALKS/9 INNINGS", "WALKS + HITS/9 INNINGS", "STRIKEOUTS/9 INNINGS",
                          "HITS/9 INNINGS", "OPPONENT BATTING AVERAGE ALLOWED", "OPPONENT ON BASE PCT ALLOWED",
                          "OPPONENT SLUGGING PCT ALLOWED", "EARNED RUN AVERAGE+"})
      m[n] = Minimum::Innings;
    return m;
  }();
  const auto it = rows.find(name);
  return it == rows.end() ? Minimum::None : it->second;
}

bool BelowMinimum(Minimum m, const Ctx& c) {
  // The caller must have checked that the team's games are known. At 0 games the limits that
  // depend on them are 0, and counts of zero or more pass.
  const double g = *c.s.teamGames;
  switch (m) {
    case Minimum::None: return false;
    case Minimum::StealAttempts: return D(c.Bat(bx::StolenBases) + c.Bat(bx::CaughtStealing)) < 0.1 * g;
    // The rules by base look at steals made, without the times caught: a tenth of the team's games
    // for second base, a single one for third and home.
    case Minimum::SecondSteals: return D(c.p.Get(pl::StealsByBase, 1)) < 0.1 * g;
    case Minimum::ThirdSteals: return c.p.Get(pl::StealsByBase, 2) == 0;
    case Minimum::HomeSteals: return c.p.Get(pl::StealsByBase, 3) == 0;
    // The comparison is strict, so a player exactly at the limit is ranked. Over 162 games the
    // limit is 502.2, which takes 503 plate appearances.
    case Minimum::PlateAppearances: return D(c.both.Pa()) < 3.1 * g;
    case Minimum::HomePa: return D(c.home.Pa()) < g;
    case Minimum::RoadPa: return D(c.both.Pa() - c.home.Pa()) < g;
    // One inning for each team game: 486 outs over 162 games.
    case Minimum::Innings: return D(c.Outs()) / 3.0 < g;
  }
  return false;
}

// The by-base steals exist once per player, with no statistic set: the real set has none.
bool ReplayOnlyStealCategory(std::string_view name) {
  // The keys alone matter; the lookup asks whether a name is there and never reads the value.
  static const std::unordered_map<std::string_view, bool> names = {
      {"STEALS OF 2ND", true},       {"STEALS OF 3RD", true},       {"STEALS OF HOME", true},
      {"CAUGHT STEALING 2ND", true}, {"CAUGHT STEALING 3RD", true}, {"CAUGHT STEALING HOME", true},
      {"STEALS OF 2ND PCT", true},   {"STEALS OF 3RD PCT", true},   {"STEALS OF HOME PCT", true}};
  return names.contains(name);
}

}  // namespace

// Returns nothing for a missing player, a set out of range or a category shown as text; every
// other path gives a number.
std::optional<double> FindTestVal(std::string_view name, const TestSubject& subject) {
  // This has to come before the Ctx, whose constructor dereferences the player and reads his lines
  // by set number.
  if (!subject.player || subject.set < 1 || subject.set > records::stat_set::kCount) return std::nullopt;
  const Ctx c(subject);
  // Every category that stores nothing, and every name no category knows, is the set's batting average.
  const double preset = c.both.ab > 0 ? D(c.both.h) / D(c.both.ab) : 0.0;
  // A base that could not be worked out ends the evaluation before any category.
  if (!subject.teamGames) return preset;
  // The table is keyed by std::string, so the view is copied for the lookup. The match is exact,
  // and a misspelled name returns the preset without any sign of it.
  const auto& table = Categories();
  const auto it = table.find(std::string(name));
  if (it == table.end()) return preset;
  const Value value = it->second(c);
  double v = value.v;
  switch (value.end) {
    case Value::End::None: return std::nullopt;
    // Returns here, ahead of the two rules below.
    case Value::End::Fail: return preset;
    case Value::End::Keep: v = preset; break;
    case Value::End::Store: break;
  }
  // Runs for stored and kept values alike, so a kept preset can also become 0.
  if (BelowMinimum(MinimumOf(name), c)) v = 0.0;
  if (subject.set == kReal && ReplayOnlyStealCategory(name)) v = 0.0;
  return v;
}

// Changes the record itself: 12 saves with 10 chances become 12 chances. "SAVE%" and "BLOWN SAVES"
// come out the same before and after, but "SAVE OPPORTUNITIES" returns the raised count once this
// has run.
void RaiseSaveChances(records::PlayerRecord& player, int set) {
  auto line = player.Pitching(set);
  if (line.Get(pt::SaveOpportunities) < line.Get(pt::Saves)) line.Set(pt::SaveOpportunities, line.Get(pt::Saves));
}

}  // namespace halvar::reports::leaders
