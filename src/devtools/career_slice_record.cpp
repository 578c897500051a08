// The career slice's record: the average of its seasons, its year, league and
// era translation, its team, the named adjustments and splits, and its ratings.
#include <algorithm>
#include <cmath>
#include <limits>

#include "devtools/career_slices_internal.h"
#include "league/corrections/split_estimates.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/ratings/batting.h"
#include "league/ratings/bunting.h"
#include "league/ratings/fielding.h"
#include "league/ratings/pitching.h"
#include "league/ratings/running.h"
#include "platform/basic.h"

namespace halvar::devtools::slices {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace er = records::era;

namespace {

// Builds the record of one career slice in four steps that share one Work and leave their result
// in w.slice. AverageSliceSeasons has to come first: it blends the chosen seasons by weight, and
// its helper settles the slice's year and shifts the hitting figures to that year's league, which
// the other steps read. ChooseSliceTeam then finds the club and finishing fields,
// AdjustAndSplitSlice applies the named corrections and divides the totals into left and right,
// and RateSliceRecord rates the finished totals. Batting and pitching sums stay in doubles until
// they are rounded into the record's narrower fields through Fitting.
struct BattingAcc {
  double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, so = 0, rbi = 0, hbp = 0, sh = 0, sf = 0, ibb = 0;
  double sb = 0, cs = 0, gidp = 0, runs = 0, games = 0;
};
// Sums for the pitcher's own line and for the batting line against him. They are fractional,
// because each season adds only its weighted part.
struct PitchingAcc {
  double g = 0, gs = 0, cg = 0, gf = 0, outs = 0, w = 0, l = 0, sv = 0, bf = 0, er = 0, r = 0;
  double h = 0, hr = 0, d = 0, t = 0, hbp = 0, so = 0, bb = 0, sh = 0, sf = 0;
};
// One for each position, indexed 1 to 9. The sums are whole numbers, since each season's part is
// rounded before it is added.
struct FieldingAcc {
  double games = 0, putouts = 0, assists = 0, errors = 0, doublePlays = 0, triplePlays = 0;
};

// A single measure of how much hitting a league season had: 240 hits, 90 walks and 20 home runs
// give 370. A season without era data gives 0.
double OffenceIndex(int year, int league) {
  if (!league::IsEraSeason(year, league)) return 0;
  const auto& e = league::League().era.At(year, league);
  return e.Get(er::Hits) + e.Get(er::Walks) + 2 * e.Get(er::HomeRuns);
}

// The slice's identity, year and league, and its hitting put in that year's league.
void SetSliceYearAndLeague(Work& w, BattingAcc& b, PitchingAcc& p) {
  auto& s = w.slice;
  const Person& person = *w.person;
  s.Set(pr::FirstName, person.first);
  s.Set(pr::LastName, person.last);
  s.Set(pr::ShortName, person.last);
  s.Set(pr::Bats, person.bats);
  s.Set(pr::Throws, person.throws);
  // Rounds half up, so a mean of 1954.5 becomes 1955. The league is rounded the same way.
  int year = static_cast<int>(std::floor(w.meanYear + 0.5));
  const int league = static_cast<int>(std::floor(w.meanLeague + 0.5));
  // The limits keep both neighbouring years within the tables read below.
  if (year > 1889 && year < kLastYear) {
    const double here = OffenceIndex(year, league);
    // When the hitting level jumps by more than 10 to either side, the slice moves to the
    // neighbour in which the player had more value. With 30 in the year after and 20 in the year
    // before it moves forward; a tie moves it back.
    if (std::abs(OffenceIndex(year - 1, league) - here) > 10 || std::abs(OffenceIndex(year + 1, league) - here) > 10)
      year = w.value[Y(year + 1)] > w.value[Y(year - 1)] ? year + 1 : year - 1;
  }
  s.Set(pr::Year, year);
  s.Set(pr::League, league);
  double hits = 0, doubles = 0, triples = 0, homers = 0, walks = 0;
  // The league rates of the slice's seasons are averaged with the same shares as the player's own
  // figures, so that the two can be compared.
  for (int y = 1880; y <= kLastYear; ++y) {
    const double share = w.share[Y(y)];
    if (share <= 0 || !league::IsEraSeason(y, w.league[Y(y)])) continue;
    const auto& e = league::League().era.At(y, w.league[Y(y)]);
    hits += e.Get(er::Hits) * share;
    doubles += e.Get(er::Doubles) * share;
    triples += e.Get(er::Triples) * share;
    homers += e.Get(er::HomeRuns) * share;
    walks += e.Get(er::Walks) * share;
  }
  // The share total must not be zero when a slice gets here.
  hits /= w.shareTotal;
  doubles /= w.shareTotal;
  triples /= w.shareTotal;
  homers /= w.shareTotal;
  walks /= w.shareTotal;
  // Year and league are already set, so leaving here skips nothing but the translation.
  if (hits <= 150 || !league::IsEraSeason(year, league)) return;
  const auto& e = league::League().era.At(year, league);
  // A rate the slice's own season or its seasons' mean lacks (0) leaves that
  // figure untranslated: no ratio, not an endless one.
  const auto divide = [](double& x, double mean, double there) {
    // Dividing by the ratio scales the figure towards the slice's season: 150 hits from seasons
    // averaging 250, put in a season of 275, become 150 / (250 / 275) = 165.
    if (there > 0 && mean > 0) x /= mean / there;
  };
  divide(b.h, hits, e.Get(er::Hits));
  divide(b.hr, homers, e.Get(er::HomeRuns));
  divide(b.t, triples, e.Get(er::Triples));
  divide(b.d, doubles, e.Get(er::Doubles));
  divide(b.bb, walks, e.Get(er::Walks));
  // What a pitcher allowed moves in the same direction as hitting, so a season with more hits
  // raises his hits allowed too.
  divide(p.h, hits, e.Get(er::Hits));
  divide(p.hr, homers, e.Get(er::HomeRuns));
  divide(p.bb, walks, e.Get(er::Walks));
}

// Rounds half up and stores through Fitting. The limits come from the type the field returns, so
// each field gets its own range, and the name tells Fitting which figure it is handling.
template <class View, class F>
void Put(View line, F field, double x, const Work& w, const char* name) {
  using T = decltype(line.Get(field));
  line.Set(field, Fitting(std::floor(x + 0.5), std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), w, name));
}

// Can only raise the floor, so the order in which seasons are visited does not matter.
void Raise(int& floor, int to) { floor = std::max(floor, to); }

}  // namespace

void AverageSliceSeasons(const Run& run, Work& w) {
  BattingAcc b;
  PitchingAcc p;
  FieldingAcc f[10];
  double passedBalls = 0;
  // Both are built up as sums in the loop, so a value left from before would be added in.
  w.meanYear = w.meanLeague = 0;
  w.speedFloor = 0;
  double workload = 1;
  // A person not listed in the workload table keeps the factor 1.
  if (const auto it = run.tables->pitchingWorkload.find(w.person->FullName()); it != run.tables->pitchingWorkload.end())
    workload = it->second;
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    if (w.value[Y(y)] <= 0) continue;
    // The season's part of the whole: a share of 30 in a total of 120 is 0.25, so 40 doubles add
    // 10.
    const double wt = w.share[Y(y)] / w.shareTotal;
    const auto& s = w.seasons[Y(y)];
    w.meanYear += y * wt;
    w.meanLeague += w.league[Y(y)] * wt;
    // Takes down the hits of early seasons, and the doubles, triples and home runs with them: 200
    // hits in 1885 count as 188. Walks, strikeouts and at bats are not reduced.
    const double early = y <= 1889 ? 0.94 : y <= 1899 ? 0.96 : 1;
    const auto tot = s.RealBattingTotals();
    const auto x = s.BattingExtra(1);
    b.ab += tot.Get(bl::AtBats) * wt;
    b.h += tot.Get(bl::Hits) * wt * early;
    b.d += tot.Get(bl::Doubles) * wt * early;
    b.t += tot.Get(bl::Triples) * wt * early;
    b.hr += tot.Get(bl::HomeRuns) * wt * early;
    b.bb += tot.Get(bl::Walks) * wt;
    b.so += tot.Get(bl::Strikeouts) * wt;
    b.rbi += tot.Get(bl::RunsBattedIn) * wt;
    b.hbp += tot.Get(bl::HitByPitch) * wt;
    b.sh += tot.Get(bl::SacrificeHits) * wt;
    b.sf += tot.Get(bl::SacrificeFlies) * wt;
    b.ibb += tot.Get(bl::IntentionalWalks) * wt;
    b.sb += x.Get(bx::StolenBases) * wt;
    b.cs += x.Get(bx::CaughtStealing) * wt;
    b.gidp += x.Get(bx::GroundedIntoDoublePlays) * wt;
    b.runs += x.Get(bx::Runs) * wt;
    b.games += x.Get(bx::Games) * wt;
    // The speed floor looks at the season's real counts, not the weighted ones, so one fast season
    // is enough. 35 steals pass the marks at 10, 20 and 30 and give 8. RateSliceRecord applies the
    // floor.
    if (tot.Get(bl::Triples) >= 10) Raise(w.speedFloor, 7);
    const int steals = x.Get(bx::StolenBases);
    for (const auto& [at, floor] : {std::pair{10, 6}, {20, 7}, {30, 8}, {40, 9}, {50, 10}})
      if (steals >= at) Raise(w.speedFloor, floor);
    double factor = 1;
    // Older pitching seasons count for less: 1950 gives 1 - 0.0015 * 30 = 0.955, and 1900 gives
    // 0.88 * 0.7 = 0.616.
    if (y < 1980) {
      factor = 1 - 0.0015 * (1980 - y);
      if (y <= 1900) factor *= 0.7;
    }
    // Every pitching figure of the season gets this same weight, so the workload shrinks or grows
    // while its earned runs per inning stay as they were.
    const double pw = wt * factor * workload;
    const auto pi = s.Pitching(1);
    const auto pa = s.RealPitchingTotals();
    p.g += pi.Get(pl::Games) * pw;
    p.gs += pi.Get(pl::GamesStarted) * pw;
    p.cg += pi.Get(pl::CompleteGames) * pw;
    p.gf += pi.Get(pl::GamesFinished) * pw;
    p.outs += pi.Get(pl::OutsPitched) * pw;
    p.w += pi.Get(pl::Wins) * pw;
    p.l += pi.Get(pl::Losses) * pw;
    p.sv += pi.Get(pl::Saves) * pw;
    p.bf += pi.Get(pl::BattersFaced) * pw;
    p.er += pi.Get(pl::EarnedRuns) * pw;
    p.r += pi.Get(pl::RunsAllowed) * pw;
    p.h += pa.Get(bl::Hits) * pw;
    p.hr += pa.Get(bl::HomeRuns) * pw;
    p.d += pa.Get(bl::Doubles) * pw;
    p.t += pa.Get(bl::Triples) * pw;
    p.hbp += pa.Get(bl::HitByPitch) * pw;
    p.so += pa.Get(bl::Strikeouts) * pw;
    p.bb += pa.Get(bl::Walks) * pw;
    p.sh += pa.Get(bl::SacrificeHits) * pw;
    p.sf += pa.Get(bl::SacrificeFlies) * pw;
    // Fielding takes the plain season weight, without the early-hits or pitching factors.
    for (int pos = 1; pos <= 9; ++pos) {
      const auto line = s.Fielding(pos, 1);
      if (line.Get(fl::Games) < 1) continue;
      // Rounds up nearly always, so that rare events survive the averaging: one triple play at
      // weight 0.2 gives floor(1.1) = 1, while at weight 0.05 it is lost.
      const auto part = [&](double v) { return std::floor(v * wt + 0.9); };
      f[pos].games += part(line.Get(fl::Games));
      f[pos].putouts += part(line.Get(fl::Putouts));
      f[pos].assists += part(line.Get(fl::Assists));
      f[pos].errors += part(line.Get(fl::Errors));
      f[pos].doublePlays += part(line.Get(fl::DoublePlays));
      f[pos].triplePlays += part(line.Get(fl::TriplePlays));
      if (pos == 2) passedBalls += part(s.Get(pr::PassedBalls[1]));
    }
  }
  // Needs the finished means and changes the sums in place, so it has to stand between the loop
  // and the storing below.
  SetSliceYearAndLeague(w, b, p);

  auto& s = w.slice;
  auto tot = s.RealBattingTotals();
  auto x = s.BattingExtra(1);
  Put(tot, bl::AtBats, b.ab, w, "at bats");
  Put(tot, bl::Hits, b.h, w, "hits");
  Put(tot, bl::Doubles, b.d, w, "doubles");
  Put(tot, bl::Triples, b.t, w, "triples");
  Put(tot, bl::HomeRuns, b.hr, w, "home runs");
  Put(tot, bl::Walks, b.bb, w, "walks");
  Put(tot, bl::Strikeouts, b.so, w, "strikeouts");
  Put(tot, bl::RunsBattedIn, b.rbi, w, "runs batted in");
  Put(tot, bl::HitByPitch, b.hbp, w, "hit by pitch");
  // Power hitters do not bunt in the slice: from 40 home runs on there are no sacrifice hits, from
  // 30 to 39 at most one. The test reads the stored, translated home runs, so those must be put
  // first.
  if (tot.Get(bl::HomeRuns) >= 40) b.sh = 0;
  else if (tot.Get(bl::HomeRuns) >= 30 && b.sh > 1) b.sh = 1;
  Put(tot, bl::SacrificeHits, b.sh, w, "sacrifice hits");
  Put(tot, bl::SacrificeFlies, b.sf, w, "sacrifice flies");
  Put(tot, bl::IntentionalWalks, b.ibb, w, "intentional walks");
  Put(x, bx::StolenBases, b.sb, w, "stolen bases");
  Put(x, bx::GroundedIntoDoublePlays, b.gidp, w, "grounded into double plays");
  Put(x, bx::Runs, b.runs, w, "runs");
  Put(x, bx::Games, b.games, w, "batting games");
  // Kept aside unrounded. ChooseSliceTeam decides by the slice's year whether to use it or to
  // estimate the figure from the steals.
  w.caughtStealing = b.cs;
  auto pi = s.Pitching(1);
  auto pa = s.RealPitchingTotals();
  Put(pi, pl::Games, p.g, w, "pitching games");
  Put(pi, pl::GamesStarted, p.gs, w, "games started");
  Put(pi, pl::CompleteGames, p.cg, w, "complete games");
  Put(pi, pl::GamesFinished, p.gf, w, "games finished");
  Put(pi, pl::OutsPitched, p.outs, w, "outs pitched");
  Put(pi, pl::Wins, p.w, w, "wins");
  Put(pi, pl::Losses, p.l, w, "losses");
  Put(pi, pl::Saves, p.sv, w, "saves");
  Put(pi, pl::BattersFaced, p.bf, w, "batters faced");
  Put(pi, pl::EarnedRuns, p.er, w, "earned runs");
  Put(pi, pl::RunsAllowed, p.r, w, "runs allowed");
  Put(pa, bl::Hits, p.h, w, "hits allowed");
  Put(pa, bl::HomeRuns, p.hr, w, "home runs allowed");
  Put(pa, bl::Doubles, p.d, w, "doubles allowed");
  Put(pa, bl::Triples, p.t, w, "triples allowed");
  Put(pa, bl::HitByPitch, p.hbp, w, "hit batsmen");
  Put(pa, bl::Strikeouts, p.so, w, "strikeouts");
  Put(pa, bl::Walks, p.bb, w, "walks allowed");
  Put(pa, bl::SacrificeHits, p.sh, w, "sacrifice hits allowed");
  Put(pa, bl::SacrificeFlies, p.sf, w, "sacrifice flies allowed");
  for (int pos = 1; pos <= 9; ++pos) {
    // A position without games is not written, so the slice keeps whatever that line held.
    if (f[pos].games < 1) continue;
    auto line = s.Fielding(pos, 1);
    Put(line, fl::Games, f[pos].games, w, "fielding games");
    Put(line, fl::Putouts, f[pos].putouts, w, "putouts");
    Put(line, fl::Assists, f[pos].assists, w, "assists");
    Put(line, fl::Errors, f[pos].errors, w, "errors");
    Put(line, fl::DoublePlays, f[pos].doublePlays, w, "fielding double plays");
    Put(line, fl::TriplePlays, f[pos].triplePlays, w, "triple plays");
    if (pos == 2) s.Set(pr::PassedBalls[1], Fitting(passedBalls, 0, 255, w, "passed balls"));
  }
}

// --- team and finishing fields -------------------------------------------------

namespace {

std::string Upper(std::string_view text) { return platform::UCase(platform::Trim(text)); }

std::string PhotoName(const std::string& first, const std::string& last) {
  std::string name = platform::Trim(first) + "_" + platform::Trim(last);
  // The cut comes before the extension is added, so the whole name has at most 30 characters. The
  // trim after it removes a blank the cut may have left at the end.
  if (name.size() > 26) name.resize(26);
  return platform::Trim(name) + ".jpg";
}

}  // namespace

// Each season credits the clubs found for the player in the catalog, and the club with the most
// credit becomes the slice's team. Returns false for a mean year before 1880; the team fields are
// set by then, but age, photo and display fields are not.
bool ChooseSliceTeam(const Run& run, Work& w) {
  const Person& person = *w.person;
  // A list rather than a map, because the order of first credit settles ties below.
  std::vector<std::pair<std::string, double>> credits;
  const auto credit = [&](const std::string& code, double amount) {
    for (auto& c : credits)
      if (Upper(c.first) == Upper(code)) {
        c.second += amount;
        return;
      }
    credits.emplace_back(code, amount);
  };
  const std::string first = Upper(person.first), last = Upper(person.last);
  const std::string bats = platform::Trim(person.bats), throws = platform::Trim(person.throws);
  for (int y = 1880; y <= kLastYear; ++y) {
    if (!w.taken[Y(y)]) continue;
    const auto& season = w.seasons[Y(y)];
    const double ab = season.RealBattingTotals().Get(bl::AtBats), bb = season.RealBattingTotals().Get(bl::Walks);
    const double outs = season.Pitching(1).Get(pl::OutsPitched);
    bool found = false;
    // Goes through the catalog records of one year. Records are numbered from 1, so a first number
    // below 1 means the year has none and the loop does not start.
    const auto pass = [&](auto matches) {
      for (std::int64_t n = run.firstOfYear[static_cast<std::size_t>(y)];
           n >= 1 && n <= run.lastOfYear[static_cast<std::size_t>(y)]; ++n) {
        const auto& e = run.catalog[static_cast<std::size_t>(n)];
        if (e.Get(pr::Year) != y || !matches(e)) continue;
        if (ab < 1 && bb < 1 && outs < 1) continue;
        const std::string code = platform::Trim(e.Get(pr::OriginalTeam));
        if (code.size() < 2) continue;
        found = true;
        // The amount comes from the slice's season and not from the catalog record, so in a season
        // with two clubs both get the same credit.
        credit(code, ab + bb + outs);
      }
    };
    const auto names = [&](const records::PlayerRecord& e) {
      return Upper(e.Get(pr::FirstName)) == first && Upper(e.Get(pr::LastName)) == last;
    };
    // This pass and the next both run: a record matching in name and hands is credited twice, one
    // matching in name alone once, which favours the surer match.
    pass([&](const records::PlayerRecord& e) {
      return names(e) && e.Get(pr::Throws) == throws && e.Get(pr::Bats) == bats;
    });
    pass(names);
    // The looser matches are tried only while nothing has been found: first surname and both
    // hands, then two letters of the first name, three of the surname and the throwing hand.
    if (!found)
      pass([&](const records::PlayerRecord& e) {
        return Upper(e.Get(pr::LastName)) == last && e.Get(pr::Throws) == throws && e.Get(pr::Bats) == bats;
      });
    if (!found)
      pass([&](const records::PlayerRecord& e) {
        return Upper(e.Get(pr::FirstName)).substr(0, 2) == first.substr(0, 2) &&
               Upper(e.Get(pr::LastName)).substr(0, 3) == last.substr(0, 3) && e.Get(pr::Throws) == throws;
      });
    if (found) continue;
    // Last resort, after every catalog search: the club listed for this person. Without one the
    // name goes to the unmatched list, once for each such season.
    if (const auto it = run.tables->fallbackTeams.find(person.FullName()); it != run.tables->fallbackTeams.end()) {
      if (!(ab < 1 && bb < 1 && outs < 1)) credit(it->second, ab + bb + outs);
    } else {
      w.unmatched.push_back(person.FullName());
    }
  }
  std::string team;
  double best = 0;
  for (const auto& c : credits)
    if (c.second > best) {
      best = c.second;
      team = c.first;
    }
  for (const char* proper : {"Det", "Cle", "Pit", "Phi", "Cin", "Hou"})
    if (Upper(team) == Upper(proper)) team = proper;
  auto& s = w.slice;
  s.Set(pr::OriginalTeam, team);
  s.Set(pr::OriginalTeamMark, 99);
  s.Set(pr::TeamNumber, 99);  // the club number of a slice: none
  // With no season averaged the mean year is still 0 and ends here.
  if (w.meanYear < 1880) return false;

  auto x = s.BattingExtra(1);
  const int sb = x.Get(bx::StolenBases);
  if (s.Get(pr::Year) <= 1950) {
    // Up to 1950 the figure is worked out from an assumed success rate: 30 steals at 0.71 are
    // 42.25 attempts, so 12 times caught. No steals give none.
    const double r = sb > 40 ? 0.78 : sb > 35 ? 0.73 : sb > 25 ? 0.71 : sb > 20 ? 0.69 : sb > 10 ? 0.67 : sb > 4 ? 0.66 : 0.60;
    x.Set(bx::CaughtStealing, Fitting(platform::RoundHalfEven(sb / r - sb), 0, 255, w, "caught stealing"));
  } else {
    x.Set(bx::CaughtStealing, Fitting(std::floor(w.caughtStealing + 0.5), 0, 255, w, "caught stealing"));
  }
  // The age stays 0 when the birth year cannot be used. Born in 1920, a slice of 1948 gets 28; a
  // birth year read as 0 fails the test of less than 99 years.
  s.Set(pr::Age, 0);
  const double born = LeadingNumber(person.birth);
  const int year = s.Get(pr::Year);
  if (year - born < 99 && born < year) s.Set(pr::Age, static_cast<int>(year - born));
  s.Set(pr::PhotoFile, PhotoName(person.first, person.last));
  s.Set(pr::HomePark, 1);
  // Outs pitched against at bats decide the list he is shown in; equal figures put him with the
  // pitchers.
  if (s.Pitching(1).Get(pl::OutsPitched) < s.RealBattingTotals().Get(bl::AtBats)) s.Set(pr::DisplayWithBatters, 1);
  else s.Set(pr::DisplayWithPitchers, 1);
  return true;
}

// --- named adjustments and left/right splits ----------------------------------------

namespace {

// The right side gets what the left leaves, so the two always add up to the total: 101 at a share
// of 0.35 gives 35 and 66.
template <class F>
void Split(records::BattingLineView total, records::BattingLineView left, records::BattingLineView right, F field,
           double share) {
  const int t = total.Get(field);
  const int l = static_cast<int>(std::floor(t * share));
  left.Set(field, l);
  right.Set(field, t - l);
}

}  // namespace

// The named corrections come before the splits, because the halves are cut from the totals and
// would no longer add up if those changed later.
void AdjustAndSplitSlice(const Run& run, Work& w) {
  auto& s = w.slice;
  const std::string name = w.person->FullName();
  auto tot = s.RealBattingTotals();
  auto pi = s.Pitching(1);
  auto pa = s.RealPitchingTotals();
  const auto add = [&](auto line, auto field, int amount, const char* what) {
    using T = decltype(line.Get(field));
    // The sum is formed as an int and limited afterwards, so it cannot wrap round in the field's
    // narrower type.
    line.Set(field, Fitting(line.Get(field) + amount, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), w,
                            what));
  };
  if (const auto it = run.tables->battingAdjustments.find(name); it != run.tables->battingAdjustments.end()) {
    add(tot, bl::Hits, it->second.hits, "hits");
    add(tot, bl::Doubles, it->second.doubles, "doubles");
    add(tot, bl::Triples, it->second.triples, "triples");
    add(tot, bl::HomeRuns, it->second.homeRuns, "home runs");
    add(tot, bl::Walks, it->second.walks, "walks");
  }
  // A fixed pitching line replaces the averaged one. The multiplier belongs to the other branch
  // and is not applied to it.
  if (const auto it = run.tables->fixedPitching.find(name); it != run.tables->fixedPitching.end()) {
    const auto& f = it->second;
    pi.Set(pl::Games, f.games);
    pi.Set(pl::GamesStarted, f.started);
    pi.Set(pl::CompleteGames, f.complete);
    pi.Set(pl::Wins, f.wins);
    pi.Set(pl::Losses, f.losses);
    pi.Set(pl::OutsPitched, f.outs);
    pi.Set(pl::EarnedRuns, f.earnedRuns);
    pi.Set(pl::RunsAllowed, f.runs);
    pi.Set(pl::WildPitches, f.wildPitches);
    pa.Set(bl::Hits, f.hits);
    pa.Set(bl::HomeRuns, f.homeRuns);
    pa.Set(bl::Walks, f.walks);
    pa.Set(bl::HitByPitch, f.hitBatsmen);
    pa.Set(bl::Strikeouts, f.strikeouts);
    // Worked out from the line's own parts: 60 walks, 200 hits, 750 outs and 5 hit batsmen give
    // 1015.
    pi.Set(pl::BattersFaced, f.walks + f.hits + f.outs + f.hitBatsmen);
  } else {
    // Without an entry the factor is 1 and the four figures scaled below keep their values.
    double m = 1;
    if (const auto jt = run.tables->pitchingMultipliers.find(name); jt != run.tables->pitchingMultipliers.end())
      m = jt->second;
    const auto scale = [&](auto line, auto field, const char* what) {
      using T = decltype(line.Get(field));
      line.Set(field, Fitting(platform::RoundHalfEven(line.Get(field) * m), std::numeric_limits<T>::min(),
                              std::numeric_limits<T>::max(), w, what));
    };
    scale(pa, bl::Hits, "hits allowed");
    scale(pa, bl::Walks, "walks allowed");
    scale(pi, pl::EarnedRuns, "earned runs");
    scale(pi, pl::RunsAllowed, "runs allowed");
  }

  const int year = s.Get(pr::Year);
  const double ab = tot.Get(bl::AtBats), games = s.BattingExtra(1).Get(bx::Games);
  // The starting share of at bats for the left split, smaller in older years: 1953 gives 0.37 -
  // 0.0015 * 50 = 0.295.
  double a = 0.37 - 0.0015 * (2003 - year), p = 0;
  const std::string bats = s.Get(pr::Bats), throws = s.Get(pr::Throws);
  // The added 1 keeps a slice without games from dividing by zero.
  const double perGame = ab / (games + 1);
  if (bats == "L" || bats == "R") {
    const double sign = bats == "L" ? -1 : 1;
    // A left-handed batter gets a smaller left share and a right-handed one a larger, each with a
    // lower limit. From 0.295 they become 0.265 and 0.335, and the share for hits lies another
    // 0.013 out in the same direction.
    a = bats == "L" ? std::max(a - 0.03, 0.15) : std::max(a + 0.04, 0.2);
    p = a + sign * 0.013;
    // Regulars move up slightly whichever way they bat. Below 3 at bats a game the shares move
    // further in the batter's own direction, and below 2 further still; from 3 up to 3.5 they
    // stay.
    if (perGame >= 3.5) {
      a += 0.005;
      p += 0.005;
    } else if (perGame < 3 && perGame >= 2) {
      a += sign * 0.01;
      p += sign * 0.015;
    } else if (perGame < 2) {
      a += sign * 0.02;
      p += sign * 0.025;
    }
  } else {
    // Batters listed as neither L nor R: 1953 gives 0.295 - 0.048 = 0.247. After 1969 the term
    // changes sign and raises the share.
    a = std::max(a - 0.003 * (1969 - year), 0.2);
    p = a + 0.004;
  }
  // Two shares are used: hits, runs batted in and walks follow the performance share, while at
  // bats, strikeouts, sacrifices and hit by pitch follow the at-bat share.
  const auto splitBatting = [&](double atBatShare, double performance) {
    auto l = s.Batting(1), r = s.Batting(4);
    Split(tot, l, r, bl::AtBats, atBatShare);
    Split(tot, l, r, bl::Hits, performance);
    Split(tot, l, r, bl::Doubles, performance);
    Split(tot, l, r, bl::Triples, performance);
    Split(tot, l, r, bl::HomeRuns, performance);
    Split(tot, l, r, bl::RunsBattedIn, performance);
    Split(tot, l, r, bl::Walks, performance);
    Split(tot, l, r, bl::Strikeouts, atBatShare);
    Split(tot, l, r, bl::SacrificeHits, atBatShare);
    Split(tot, l, r, bl::SacrificeFlies, atBatShare);
    Split(tot, l, r, bl::HitByPitch, atBatShare);
  };
  splitBatting(a, p);

  const double outs = pi.Get(pl::OutsPitched), h = pa.Get(bl::Hits), bb = pa.Get(bl::Walks);
  const double hb = pa.Get(bl::HitByPitch), sh = pa.Get(bl::SacrificeHits), sf = pa.Get(bl::SacrificeFlies);
  // Fills in a missing count only. Each out counts 0.9 batters, so 600 outs with 180 hits and 60
  // walks give 540 + 240 = 780 before hit batsmen and sacrifices.
  if (pi.Get(pl::BattersFaced) == 0 && (outs > 0 || h > 0 || bb > 0))
    pi.Set(pl::BattersFaced, Fitting(platform::RoundHalfEven(outs / 3 * 2.7 + h + bb + hb + sh + sf), 0,
                                     std::numeric_limits<std::int16_t>::max(), w, "batters faced"));
  const double bf = pi.Get(pl::BattersFaced);
  // Comes after the estimate above, because at bats against are the batters faced less those who
  // walked, were hit or sacrificed.
  pa.Set(bl::AtBats, bf > 0 ? Fitting(bf - sh - sf - hb - bb, std::numeric_limits<std::int16_t>::min(),
                                      std::numeric_limits<std::int16_t>::max(), w, "at bats against")
                            : 0);
  // For pitchers the left share grows in older years, the opposite of the batters' share: 1953
  // gives 0.355, then 0.335 for a left-hander and 0.365 for a right-hander.
  a = 0.33 + 0.0005 * (2003 - year);
  // A pitcher whose throwing hand is neither is split as a right-hander's
  // league average would be: his hits share is his at-bats share.
  if (throws == "L") {
    a -= 0.02;
    p = a - 0.025;
  } else if (throws == "R") {
    a += 0.01;
    p = a + 0.01;
  } else {
    p = a;
  }
  auto l = s.PitchingAllowed(1), r = s.PitchingAllowed(4);
  // Here hit batsmen follow the hits share, unlike the batting split, where they go with the at
  // bats.
  Split(pa, l, r, bl::AtBats, a);
  Split(pa, l, r, bl::Hits, p);
  Split(pa, l, r, bl::Doubles, p);
  Split(pa, l, r, bl::Triples, p);
  Split(pa, l, r, bl::HomeRuns, p);
  Split(pa, l, r, bl::RunsBattedIn, p);
  Split(pa, l, r, bl::Walks, p);
  Split(pa, l, r, bl::Strikeouts, a);
  Split(pa, l, r, bl::SacrificeHits, a);
  Split(pa, l, r, bl::SacrificeFlies, a);
  Split(pa, l, r, bl::HitByPitch, p);
}

// --- ratings -------------------------------------------------------------------

void RateSliceRecord(const Run& run, Work& w) {
  auto& s = w.slice;
  s.Set(pr::AvailableFromMonth, 1);
  s.Set(pr::AvailableFromDay, 1);
  s.Set(pr::AvailableToMonth, 12);
  s.Set(pr::AvailableToDay, 31);
  s.Set(pr::FirstName, platform::Trim(s.Get(pr::FirstName)));
  s.Set(pr::LastName, platform::Trim(s.Get(pr::LastName)));
  s.Set(pr::PhotoFile, PhotoName(s.Get(pr::FirstName), s.Get(pr::LastName)));

  auto& rules = league::League().rules;
  // The generators below take no argument and work on this list, so the slice is placed in slot 1
  // as its only player. Slot 1 needs a size of at least 2, and the list is never shortened. The
  // resize must come before the reference is taken, since it may move the records.
  rules.DatabasePlayers.resize(std::max<std::size_t>(rules.DatabasePlayers.size(), 2));
  rules.DatabasePlayerCount = 1;
  auto& c = rules.DatabasePlayers[1];
  // From here on the work is done on this copy; w.slice gets the results at the very end.
  c = s;
  league::GenerateDefaultPitcherHoldRatings();
  league::GenerateDefaultBaseRunningRatings();
  // Raised as soon as the rating exists, so that later readers, such as the double-play estimate
  // near the end, see the raised value.
  if (c.Get(pr::BaseRunningRating) < w.speedFloor) c.Set(pr::BaseRunningRating, w.speedFloor);
  league::GenerateDefaultOutfieldArmRatings();
  league::GenerateDefaultCatcherArmRatings();
  league::GenerateDefaultPassedBallRates();
  league::GenerateDefaultBuntingRatings();
  league::GenerateDefaultPitcherRatings();
  league::GenerateDefaultBatterGBFlyRatings();
  league::GenerateDefaultClutchPitchingRatings();
  league::GenerateDefaultDPPivotRatings();
  league::GenerateDefaultBattingTypes();
  league::GenerateDefaultInjuryRatings();
  league::GenerateDefaultPowerRatings();
  league::GenerateDefaultHitAndRunRatings();
  league::GenerateDefaultSBJumpRatings();
  league::GenerateDefaultFieldingRangeRatings();

  const int ab = c.RealBattingTotals().Get(bl::AtBats);
  const auto pi = c.Pitching(1);
  const double g = pi.Get(pl::Games), gs = pi.Get(pl::GamesStarted), sv = pi.Get(pl::Saves);
  c.Set(pr::AtBatsTarget, ab);
  // Whole innings only: 650 outs give 216.
  c.Set(pr::InningsTarget, pi.Get(pl::OutsPitched) / 3);
  c.Set(pr::GamesTarget, static_cast<int>(g));
  c.Set(pr::GamesStartedTarget, static_cast<int>(gs));
  int starter = 0, relief = 0, closer = 0;
  if (g >= 1) {
    // The share of starts and of relief games sets each role. With 40 games, 8 starts and 7 saves,
    // 0.2 gives starter 1, 0.8 gives relief 2, and 7 saves in 32 relief games give closer 2.
    if (gs / g > 0.25) starter = 2;
    else if (gs / g > 0.05) starter = 1;
    if ((g - gs) / g > 0.3) relief = 2;
    else if ((g - gs) / g > 0.05) relief = 1;
    // The test for at least one relief game also guards the division.
    if (g - gs >= 1) closer = sv / (g - gs) > 0.2 ? 2 : sv / (g - gs) > 0.05 ? 1 : 0;
    if (sv == 0) closer = 0;
    if (gs == 0) starter = 0;
    if (gs == g) {
      relief = closer = 0;
      starter = 2;
    }
    // A closer works in relief, so his relief rating is never below his closer rating.
    if (closer > relief) relief = closer;
  }
  c.Set(pr::StarterRating, starter);
  c.Set(pr::ReliefRating, relief);
  c.Set(pr::CloserRating, closer);

  // Positions played in fewer than 3 per cent of his games are dropped. With
  // no batting games there is nothing to measure them against: all stay.
  const double battingGames = c.BattingExtra(1).Get(bx::Games);
  // Starts at 2, so pitching is never dropped. Of 150 games, 4 at a position are 0.027 and go,
  // while 5 are 0.033 and stay.
  for (int p = 2; p <= 9 && battingGames > 0; ++p) {
    auto line = c.Fielding(p, 1);
    if (line.Get(fl::Games) > 0 && line.Get(fl::Games) / battingGames < 0.03) {
      c.Set(pr::RangeRating[static_cast<std::size_t>(p)], 0);
      for (const auto f : {fl::Games, fl::Errors, fl::DoublePlays, fl::TriplePlays}) line.Set(f, 0);
      line.Set(fl::Putouts, 0);
      line.Set(fl::Assists, 0);
    }
  }

  double catcherWeight = 0, catcherSum = 0, passedSum = 0, outfieldWeight = 0, outfieldSum = 0;
  double rangeWeight[10] = {}, rangeSum[10] = {};
  int peak[10] = {};
  const std::string last = platform::UCase(w.person->last);
  // Read after the rare positions were dropped, so a catcher's or outfielder's line removed above
  // counts as no games here.
  const double gc = c.Fielding(2, 1).Get(fl::Games);
  const double of = c.Fielding(7, 1).Get(fl::Games) + c.Fielding(8, 1).Get(fl::Games) + c.Fielding(9, 1).Get(fl::Games);
  for (int y = 1880; y <= kLastYear; ++y) {
    const double share = w.share[Y(y)];
    if (share <= 0 || !w.taken[Y(y)]) continue;
    for (std::int64_t n = run.firstOfYear[static_cast<std::size_t>(y)];
         n >= 1 && n <= run.lastOfYear[static_cast<std::size_t>(y)]; ++n) {
      const auto& e = run.catalog[static_cast<std::size_t>(n)];
      if (e.Get(pr::Year) != y || platform::UCase(platform::Trim(e.Get(pr::LastName))) != last) continue;
      // An arm rating of 0 means there is none, so it is left out instead of pulling the mean
      // down.
      if (e.Get(pr::CatcherArm) > 0 && gc > 0) {
        catcherWeight += gc * share;
        catcherSum += share * e.Get(pr::CatcherArm) * gc;
        passedSum += c.Get(pr::PassedBallRate) * gc;
      }
      if (e.Get(pr::OutfieldArm) > 0 && of > 0) {
        outfieldWeight += of * share;
        outfieldSum += share * e.Get(pr::OutfieldArm) * of;
      }
      for (int p = 1; p <= 9; ++p) {
        if (c.Fielding(p, 1).Get(fl::Games) <= 0) continue;
        const double eg = e.Fielding(p, 1).Get(fl::Games);
        const int range = e.Get(pr::RangeRating[static_cast<std::size_t>(p)]);
        // A season's range weighs by the games played there as well as by its share, so a few
        // games at a position hardly move the mean.
        rangeWeight[p] += eg * share;
        rangeSum[p] += share * range * eg;
        // Fewer than 10 games do not count towards the best range.
        if (eg >= 10 && range > peak[p]) peak[p] = range;
      }
    }
  }
  const auto halfUp = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  // The mean of the catalog ratings replaces the generated one, with 10 as the top. Without any
  // weight the generated rating stands.
  if (outfieldWeight > 0) c.Set(pr::OutfieldArm, std::min(halfUp(outfieldSum / outfieldWeight), 10));
  if (catcherWeight > 0) {
    c.Set(pr::CatcherArm, std::min(halfUp(catcherSum / catcherWeight), 10));
    c.Set(pr::PassedBallRate, Fitting(halfUp(passedSum / catcherWeight), 0, 255, w, "passed-ball rate"));
  }
  for (int p = 1; p <= 9; ++p) {
    if (rangeWeight[p] <= 0) continue;
    int range = halfUp(rangeSum[p] / rangeWeight[p]);
    // The mean may fall at most 3 below the best season: a mean of 5 with a best of 9 gives 6.
    if (range + 3 < peak[p]) range = peak[p] - 3;
    c.Set(pr::RangeRating[static_cast<std::size_t>(p)], std::min(range, 10));
  }
  int primary = 0, most = 0;
  for (int p = 1; p <= 9; ++p) {
    const int games = c.Fielding(p, 1).Get(fl::Games);
    const auto range = [&](int q) { return c.Get(pr::RangeRating[static_cast<std::size_t>(q)]); };
    // Most games make the main position, and the better range settles a tie. If that is equal too,
    // the lower position number stays.
    if (games > most || (games == most && most > 0 && range(p) > range(primary))) {
      most = games;
      primary = p;
    }
  }
  // No position may be rated above the main one. This has to wait until all ranges are final.
  if (primary) {
    const int top = c.Get(pr::RangeRating[static_cast<std::size_t>(primary)]);
    for (int p = 1; p <= 9; ++p)
      if (c.Get(pr::RangeRating[static_cast<std::size_t>(p)]) > top) c.Set(pr::RangeRating[static_cast<std::size_t>(p)], top);
  }
  // Set after the limit above, so a listed shortstop range stands even when it is higher than that
  // of the main position.
  if (const auto it = run.tables->fixedShortstopRanges.find(w.person->FullName());
      it != run.tables->fixedShortstopRanges.end())
    c.Set(pr::RangeRating[6], it->second);

  if (pi.Get(pl::Games) >= 1) {
    const auto real = c.RealPitchingTotals();
    // Signs that a pitching line does not hold together: hits missing from both splits, more than
    // 5 runs with none earned, fewer at bats than hits, or fewer batters faced than walks and hits
    // together. Any one of them has the splits estimated anew.
    const bool repair =
        (c.PitchingAllowed(1).Get(bl::Hits) + c.PitchingAllowed(4).Get(bl::Hits) == 0 && real.Get(bl::Hits) > 0) ||
        (pi.Get(pl::RunsAllowed) > 5 && pi.Get(pl::EarnedRuns) == 0) ||
        (real.Get(bl::Hits) > 0 && real.Get(bl::AtBats) < real.Get(bl::Hits)) ||
        (pi.Get(pl::BattersFaced) < real.Get(bl::Walks) + real.Get(bl::Hits));
    if (repair) {
      league::EstimateDatabasePlayerSplits(c);
    }
  }
  auto x = c.BattingExtra(1);
  if (x.Get(bx::GroundedIntoDoublePlays) == 0) {
    const double abh = c.RealBattingTotals().Get(bl::AtBats) - c.RealBattingTotals().Get(bl::Hits);
    // Estimated from the at bats without a hit, with fewer for fast runners: 400 of them at a
    // running rating of 5 give 400 * 8 / 8 * 0.03 = 12. The 3 added to the rating keeps the
    // divisor above zero at a rating of 0.
    x.Set(bx::GroundedIntoDoublePlays,
          Fitting(platform::RoundHalfEven(abh * 8 / (c.Get(pr::BaseRunningRating) + 3) * 0.03), 0, 255, w,
                  "grounded into double plays"));
  }
  // Without this copy back, none of the ratings would reach the slice.
  s = c;
}

}  // namespace halvar::devtools::slices
