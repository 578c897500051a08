// The quick bullpen's rules.
#include "game/dialogs/bullpen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/club_summary.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "formulas/state.h"
#include "game/ingame_state.h"
#include "game/mound_visits.h"
#include "league/files/daily_status_state.h"
#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::game::dialogs {
namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
namespace lr = records::league_rules;
engine::GameState& G() { return engine::TheGame(); }
// A negative number would wrap to a huge index here, so callers test their side and player with
// IsSide and IsPlayer, or clamp, before indexing with the result.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
int Draw(int n) { return platform::DisplayRandomNumber(n); }
// The loops over this bound look at player numbers 1 to 100 only, and BullpenCandidate turns away
// any higher number even where IsPlayer accepts it.
constexpr int kBullpenPlayers = 100;
constexpr int kPitchingChangeKind = 91;

const records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}
int Rule(records::At<std::uint8_t> field) { return league::League().rules.LeagueRules.Get(field); }

bool AnyRunner() {
  const auto& g = G();
  return g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0;
}
int RunsThisInning(int side) {
  const auto& g = G();
  // The clamp keeps the index inside the row even when the game runs past the last inning the
  // table holds; the runs are then read from that last entry.
  return g.RunsByInning[Z(side)][Z(std::clamp(g.Inning, 0, engine::kMaxInnings))];
}

const char* const kMonthFull[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                    "July", "August",  "September", "October", "November", "December"};

// The per-nine and per-inning rates: 0 without outs.
double PerNine(double count, int outs) { return outs > 0 ? 9.0 * count / (outs / 3.0) : 0; }

// The scan does not stop at the first match, so a player found twice gives his higher slot. 0
// means he is not in the order, which ChangePitcher takes as the sign that the reliever still
// needs a batting spot.
int LastSlotHolding(int side, int player) {
  int slot = 0;
  for (int k = 1; k <= 9; ++k)
    if (G().BattingOrder[Z(side)][Z(k)] == player) slot = k;
  return slot;
}

// He stands in the lineup without a field position (a pinch hitter or runner).
bool InLineupWithoutPosition(int side, int player) {
  const auto& g = G();
  // Position 10, the designated hitter, counts as a position here; only 0 and values above 10 do
  // not.
  for (int k = 1; k <= 9; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == player &&
        (g.SlotPositions[Z(side)][Z(k)] == 0 || g.SlotPositions[Z(side)][Z(k)] > 10))
      return true;
  return false;
}

// The position with the most games in stat set 1 wins. Games start at -1 and the test is strict,
// so a player without any games comes out as 1, a pitcher, and a tie goes to the lower number: 20
// games at both 4 and 6 gives 4.
int MainPosition(const records::PlayerRecord& r) {
  int best = 1, games = -1;
  for (int p = 1; p <= 9; ++p) {
    const int n = r.Fielding(p, 1).Get(fl::Games);
    if (n > games) {
      best = p;
      games = n;
    }
  }
  return best;
}

}  // namespace

// --- the head ---

std::string FatigueVerb() {
  // The trailing space is part of each word, because FatiguePhrase joins the verb straight onto
  // "tired" or "strong".
  const int draw = Draw(10);
  return draw <= 3 ? "appears " : draw <= 6 ? "seems " : "looks ";
}

// The margin picks the band, then each draw that hits overwrites the text before it, so the last
// hit wins and the order of the tests sets the odds. With 92 pitches, an estimate of 80 and a
// noise of 3 the margin is 15, just enough for the top band.
std::string FatiguePhrase(int margin, int pitches, int estimate, const std::string& verb) {
  std::string t;
  if (margin >= 15) {
    t = "is very tired";
    if (Draw(2) == 1) t = verb + "very tired";
    if (Draw(20) == 1) t = "has a sore arm";
    // Both values are drawn before the test, whether or not it needs them. The test uses the true
    // pitch count without the noise: with an estimate of 80 and an extra of 5, the sore arm needs
    // at least 106 pitches.
    const int sore = Draw(3);
    const int extra = Draw(20);
    if (sore == 1 && pitches > estimate + 20 + extra) t = "has a sore arm";
  } else if (margin >= 5) {
    t = "is  tired";
    if (Draw(2) == 1) t = verb + "tired";
    if (Draw(5) == 1) t = "is out of gas";
  } else if (margin >= -4) {
    t = "may be tired";
    if (Draw(2) == 1) t = "might be tired";
    if (Draw(5) == 1) t = "may be out of gas";
  } else if (margin >= -10) {
    t = "is tiring";
    if (Draw(2) == 1) t = verb + "to be tiring";
    if (Draw(5) == 1) t = "has a bit left";
    if (Draw(10) == 1) t = "has some left";
  } else if (margin >= -20) {
    // -12 and -11 lie between the bands; they read as the nearer "okay".
    t = "is okay";
    // Three even draws in a row favour the last: "fine" with the verb comes up half the time,
    // "okay" with the verb a quarter, and "is fine" and "is okay" an eighth each.
    if (Draw(2) == 1) t = "is fine";
    if (Draw(2) == 1) t = verb + "okay";
    if (Draw(2) == 1) t = verb + "fine";
  } else {
    t = "is strong";
    if (Draw(2) == 1) t = verb + "strong";
  }
  return t;
}

std::string FatigueReport(int side) {
  const int pitcher = IsSide(side) ? G().FieldersByPosition[Z(side)][1] : 0;
  // The verb and the noise are drawn before the pitcher is checked, so a side without a pitcher
  // uses up display random numbers as well.
  const std::string verb = FatigueVerb();
  int noise = 0;
  if (Draw(5) == 1) {
    // The first draw is stored before the second is made, because C++ does not fix which operand
    // of a subtraction is evaluated first. Draws of 9 and 2 give a noise of 7, which makes him
    // sound more tired than he is; four times in five the noise stays 0.
    const int first = Draw(10);
    noise = first - Draw(10);
  }
  if (!IsPlayer(pitcher)) return "No Pitcher";
  const int pitches = G().PitchesThrown[Z(side)][Z(pitcher)];
  const int estimate = league::DailyStatus().GameEPC[Z(side)][Z(pitcher)];
  return LastName(side, pitcher) + " " + FatiguePhrase(noise + pitches - estimate, pitches, estimate, verb);
}

// The fielding side's report shows only while its half inning is untouched: no run, count, out or
// runner. The batting side's shows at any point, but only under a human manager.
bool FatigueReportShown(int side) {
  const auto& g = G();
  if (side == g.FieldingSide)
    return RunsThisInning(g.BattingSide) == 0 && g.Balls == 0 && g.Strikes == 0 && g.Outs == 0 && !AnyRunner();
  // The comparison with the batting side comes first, so ManagerKind is not indexed with a side
  // that matches neither team.
  return side == g.BattingSide && g.ManagerKind[Z(side)] == league::ManagerKind::Human;
}

std::string MoundTripCaption(int side) {
  if (Rule(lr::MoundTrips) == 0 || !IsSide(side)) return "Mound Trip";
  return "Mound Trip (" + std::to_string(G().MoundTripsLeft[Z(side)]) + ")";
}

bool MoundTripEnabled(int side) {
  if (!IsSide(side) || side != G().FieldingSide) return false;
  return Rule(lr::MoundTrips) == 0 || G().MoundTripsLeft[Z(side)] > 0;
}

std::string GameDateText() {
  const league::GameDay& today = engine::TheGame().Today;
  // A month outside 1 to 12 gives an empty name instead of reading past the table. No gap is added
  // between month and day here, so any space has to come from platform::Str.
  const std::string month = today.month >= 1 && today.month <= 12 ? kMonthFull[today.month] : "";
  return month + platform::Str(today.day);
}

// --- the mound trip ---

void TripWarmUpStep() {
  // One step covers both clubs, not just the side whose manager walks out. The count rises before
  // it is compared, so a pitcher who needs 2 and stands at 1 is ready within this same step.
  auto& g = G();
  auto& daily = league::DailyStatus();
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kBullpenPlayers; ++p) {
      auto& state = g.PitcherWarmUpState[Z(side)][Z(p)];
      auto& count = g.PitcherWarmUpCount[Z(side)][Z(p)];
      // State 2 counts on as well as state 1, so a pitcher left throwing after he is ready keeps
      // moving toward the reductions below.
      if (state != 0) ++count;
      if (count >= WarmUpNeeded(side, p)) state = 2;
      auto& game = daily.GameEPC[Z(side)][Z(p)];
      auto& permanent = daily.PermanentEPC[Z(side)][Z(p)];
      // Long throwing costs 5 pitches of both estimates at each of these counts. From a game
      // estimate of 12 and a permanent one of 14, count 9 leaves 7 and 9; count 14 leaves 2 and 4,
      // and as the game estimate is then under 5, both drop to 0.
      if (count == 9 || count == 14 || count == 19 || count == 24 || count == 29 || count == 34) {
        if (game >= 5) {
          game -= 5;
          permanent -= 5;
        }
        if (game < 5) game = permanent = 0;
      } else if (count >= 40) {
        game = permanent = 0;
      }
    }
  }
}

// The strong wording is the starting text and stands when f falls below -12 or the side or pitcher
// is not valid. Each lower band replaces it whole.
std::string MoundTripReport(int side, int pitcher) {
  const std::string name = ShortName(side, pitcher);
  const int first = Draw(10);
  std::string text = name + (first == 1 ? " Is Very Strong" : first == 2 ? " Is Not Tired" : " Is Strong");
  if (!IsSide(side) || !IsPlayer(pitcher)) return text;
  const auto& daily = league::DailyStatus();
  const double plus = Draw(7);
  const double minus = Draw(7);
  // The estimate leans four parts to one on the game value. With 90 pitches, a game estimate of 80
  // and a permanent one of 100, the base is 64 + 20 = 84 and f is 6, in the "tired" band; draws of
  // 5 and 1 lift it to 10, into "very tired".
  const double f = G().PitchesThrown[Z(side)][Z(pitcher)] -
                   (0.8 * daily.GameEPC[Z(side)][Z(pitcher)] + 0.2 * daily.PermanentEPC[Z(side)][Z(pitcher)]) + plus -
                   minus;
  if (f >= 30) {
    const int r = Draw(10);
    text = name + (r <= 3 ? " is completely out of gas." : " is completely exhausted.");
    if (Draw(3) == 1) text += " His manager should be fired!";
  } else if (f >= 10) {
    const int r = Draw(10);
    text = name + (r <= 3 ? " is very tired." : r == 4 ? " is out of gas." : " is extremely tired.");
  } else if (f >= -4) {
    const int r = Draw(10);
    text = name + (r <= 2   ? " appears tired."
                   : r == 3 ? " appears to be tiring."
                   : r == 4 ? " may be tired."
                            : " looks tired.");
  } else if (f >= -8) {
    const int r = Draw(10);
    text = name + (r <= 2   ? " appears tired."
                   : r <= 4 ? " looks tired."
                   : r <= 6 ? " may be tired."
                   : r == 7 ? " appears to be tiring."
                   : r == 8 ? " appears to be fine."
                            : " may be tiring.");
  } else if (f >= -12) {
    const int r = Draw(10);
    text = name + (r == 1 ? " is fine." : r <= 3 ? " appears fine" : r <= 5 ? " appears okay." : " is okay.");
  }
  return text;
}

// Refusals come before any count is touched, so a refused trip costs nothing. The side is tested
// first because the later checks index with it.
Trip MakeMoundTrip(bool turnLightRed) {
  auto& g = G();
  Trip trip;
  const int fs = g.FieldingSide;
  if ((HeadToHead() && turnLightRed) || !IsSide(fs)) {
    trip.change = Change::Beep();
    return trip;
  }
  if (g.ManagerKind[Z(fs)] == league::ManagerKind::Computer && !engine::tactics::HumanSubsOnly()) {
    trip.change = Change::Beep();
    return trip;
  }
  // EnterReliever sets this mark back to 0, so the next pitcher can be visited again.
  if (g.MoundVisitMade == 1) {
    trip.change = Change::Refused("You may not make a trip to the mound unless you replace the pitcher!", "Warning!");
    return trip;
  }
  // The count stops at 0 and is left alone when the rule is off.
  if (Rule(lr::MoundTrips) != 0 && g.MoundTripsLeft[Z(fs)] != 0) --g.MoundTripsLeft[Z(fs)];
  ++g.MoundVisitMade;
  // An internet client does not advance the warm-ups itself; it only leaves a pending mark.
  if (!InternetClient())
    TripWarmUpStep();
  else
    InGame().MoundTripPending = 1;
  trip.report = MoundTripReport(fs, g.FieldersByPosition[Z(fs)][1]);
  trip.change.made = true;
  trip.change.sendLineup = HeadToHead();
  return trip;
}

// --- the bullpen grids ---

std::array<int, 24> BullpenColumnTwips() {
  return {460, 1850, 350, 350, 600, 600, 350, 590, 550, 550, 550, 550,
          550, 550, 550, 900, 520, 520, 520, 520, 1500, 520, 520, 520};
}

std::array<std::string, 24> BullpenHeadings(int grid) {
  std::array<std::string, 24> h = {"EPC",     grid == 1 ? "Left Handed" : "Right Handed",
                                   "  G",     "GS",
                                   "      IP", " ERA",
                                   " Sv",     " WHIP",
                                   "   H/9",  " HR/9",
                                   "   W/9",  "    K/9",
                                   "   Avg",  "  vs L",
                                   "  vs R",  "  Warm",
                                   "",        "",
                                   "",        "",
                                   "Next Start", Rule(lr::IpBf) != 0 ? " BF" : "     IP",
                                   "Real",    "Pace"};
  const auto& daily = league::DailyStatus();
  // Columns 16 to 19 are left blank in the list above and get their dates here. BullpenRows fills
  // the same columns from RecentPitches with the same k, so the two loops must stay in step.
  for (int k = 1; k <= 4; ++k)
    h[Z(15 + k)] = platform::Str(daily.RecentPitchMonth[Z(k)]) + "/" + std::to_string(daily.RecentPitchDay[Z(k)]);
  return h;
}

// The order of the tests matters: the early ones drop a man, the lineup test can bring him back,
// and the last two can drop him again. Being off the club or having no games in stat set 1 ends
// the matter at once.
bool BullpenCandidate(int side, int p, bool starters) {
  if (!IsSide(side) || !IsPlayer(p) || p > kBullpenPlayers) return false;
  const auto& g = G();
  const auto& r = Player(side, p);
  const int games = r.Pitching(1).Get(pl::Games);
  if (!engine::tactics::OnClub(side, p) || games == 0) return false;
  bool listed = true;
  // The clamp keeps both the loop and the later direct look at the last entry inside the list.
  // With nobody used yet, the loop does not run and that look reads entry 0.
  const int used = std::clamp(g.PitchersUsedCount[Z(side)], 0, static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1);
  for (int k = 1; k <= used; ++k)
    if (g.PitchersUsed[Z(side)][Z(k)] == p) listed = false;
  if (g.PitchesThrown[Z(side)][Z(p)] > 0) listed = false;
  if (engine::tactics::LineupEntry(side, p) > 0) listed = false;
  if (g.PitchersUsed[Z(side)][Z(used)] == p) listed = false;
  if (engine::tactics::OutOfGame(side, p) == 1) listed = false;
  if (g.FieldersByPosition[Z(side)][1] == p) listed = false;
  // A pinch hitter or runner without a position may still go in to pitch, so this overrides every
  // earlier reason for dropping him, including his place in the batting order.
  if (InLineupWithoutPosition(side, p)) listed = true;
  // The added 1 tilts the share toward relief: 20 starts in 40 games is 0.488, and even a single
  // start in a single game is exactly 0.5, so both stay listed. 21 starts in 40 games is 0.512 and
  // needs the starters option.
  const double startShare = r.Pitching(1).Get(pl::GamesStarted) / (games + 1.0);
  if (startShare > 0.5 && !starters) listed = false;
  const int main = MainPosition(r);
  // This drops fielders who have pitched once or twice. A shortstop with 2 games pitched is left
  // out from 13 games at short upward; with 3 games pitched he stays.
  if (main != 1 && games < 3 && r.Fielding(main, 1).Get(fl::Games) > games + 10) listed = false;
  return listed;
}

namespace {

// " Jun 5": the first planned start of `p` in the side's daily lineups from
// the game's date to the year's end; empty without one, in an exhibition, or
// when the league keeps no daily lineups.
std::string NextStartText(int side, int p) {
  static const char* const kMonthShort[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (Rule(lr::UseDailyLineups) == 0 || G().GameType == league::GameKind::Exhibition) return "";
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams;
  if (team < 1 || team > records::team::kLeagueTeams) return "";
  const auto& manager = teams.ManagerTable[Z(team)];
  const auto& lineups = teams.LineupTable[Z(team)];
  const league::GameDay& today = engine::TheGame().Today;
  // January and February start the search in March. A month of 13 or more skips the loop and gives
  // an empty text.
  const int firstMonth = std::clamp(today.month, 3, 13);
  for (int m = firstMonth; m <= 12; ++m) {
    // Only March to December get this far, so February needs no case of its own.
    const int last = (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
    for (int d = m == today.month ? std::max(today.day, 1) : 1; d <= last; ++d)
      for (int slot = 1; slot <= 10; ++slot)
        for (int game = 1; game <= 2; ++game) {
          const auto e = records::GetDailyLineupEntry(manager, lineups, m, d, slot, game);
          // Days are walked in order, so the first match is the earliest start, today's included.
          // Which slot or game matched does not matter, since only the date is shown.
          if (e.position == 1 && e.player == p) return std::string(" ") + kMonthShort[m] + " " + std::to_string(d);
        }
  }
  return "";
}

// The league's season length, or that of the pitcher's real season in the era
// table; 0 when neither gives one.
int PaceSeasonLength(const records::PlayerRecord& r) {
  const int length = league::League().rules.LeagueRules.Get(lr::SeasonGames);
  if (length != 0) return length;
  const int year = r.Get(pr::Year), lg = r.Get(pr::League);
  // The era table is read only once IsEraSeason has accepted the year and league; otherwise 0 goes
  // back and BullpenRows leaves the pace blank.
  return league::IsEraSeason(year, lg) ? league::League().era.At(year, lg).Get(records::era::Games) : 0;
}

}  // namespace

// FormatPitcher leaves its results in the shared formula texts, where the next pitcher's replace
// them. The first pass therefore takes only the sort key right after each call, and the second
// formats each pitcher again before filling his cells.
std::vector<BullpenRow> BullpenRows(int side, int group, bool starters) {
  std::vector<BullpenRow> rows;
  if (!IsSide(side) || (group != 1 && group != 2)) return rows;
  KeptLines kept;
  const int set = ShownSet();
  const auto& texts = formulas::Formulas();
  for (int p = 1; p <= kBullpenPlayers; ++p) {
    if (!BullpenCandidate(side, p, starters)) continue;
    const bool right = std::string(Player(side, p).Get(pr::Throws)) == "R";
    // Anything other than "R" counts as left-handed, so each candidate lands in exactly one of the
    // two groups.
    if ((group == 2) != right) continue;
    FormatPitcher(side, p, set);
    // The key is the same text that later fills the ERA column, so the lowest ERA comes first.
    rows.push_back({p, platform::Val(texts.NumberText2), {}});
  }
  // The exchange sort of the grid: equal keys stay where the swaps leave them.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i; j < rows.size(); ++j)
      if (rows[i].key > rows[j].key) std::swap(rows[i], rows[j]);

  const auto& daily = league::DailyStatus();
  const bool showCounts = Rule(lr::DisplayPitchCounts) == 1;
  const bool hide = HideRealStats();
  const bool byBatters = Rule(lr::IpBf) != 0;
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams.TeamTable;
  // This stays 0 when the side has no valid team number, and the pace column is then left empty.
  int teamGames = 0;
  if (team >= 1 && Z(team) < teams.size())
    teamGames = teams[Z(team)].Get(records::team::Wins) + teams[Z(team)].Get(records::team::Losses);
  for (BullpenRow& row : rows) {
    const int p = row.player;
    const auto& r = Player(side, p);
    FormatPitcher(side, p, set);
    auto& c = row.cells;
    const int e = daily.PermanentEPC[Z(side)][Z(p)];
    // The estimate is rounded to the nearest 5: 52 gives 10.9, cut to 10 and shown as 50, while 53
    // gives 11.1 and shows 55.
    const std::string rounded = std::to_string(static_cast<int>(std::floor(e / 5.0 + 0.5)) * 5);
    // With pitch counts hidden, a positive estimate becomes blanks but a 0 is still shown, so a
    // pitcher with nothing left can be told apart.
    c[0] = showCounts ? rounded + (daily.ShortRest[Z(side)][Z(p)] == 1 ? "-s" : "") : e > 0 ? "   " : rounded;
    c[1] = (InLineupWithoutPosition(side, p) ? "*" : "") + LastName(side, p) + "," +
           platform::Trim(r.Get(pr::FirstName)) + (r.Pitching(1).Get(pl::GamesStarted) > 0 ? " (sp)" : "");
    const auto line = r.Pitching(set);
    c[2] = std::to_string(line.Get(pl::Games));
    c[3] = std::to_string(line.Get(pl::GamesStarted));
    // These two texts, and the opponent averages further down, belong to this pitcher only because
    // of the FormatPitcher call at the top of the loop. Another call in between would put someone
    // else's numbers in the row.
    c[4] = platform::Format(platform::Val(texts.NumberText), "##0.0");
    c[5] = platform::Format(platform::Val(texts.NumberText2), "##0.00") + " ";
    c[6] = std::to_string(line.Get(pl::Saves));
    const int outs = line.Get(pl::OutsPitched);
    const auto both = [&](auto field) { return static_cast<double>(r.PitchingAllowedBothHands(set, field)); };
    const double hits = both(bl::Hits), walks = both(bl::Walks);
    // Outs become innings by dividing by 3.0: 6 hits and 3 walks in 18 outs is 9 over 6 innings,
    // or 1.500, and the hits per nine are 9 * 6 / 6 = 9.0.
    c[7] = platform::Format(outs > 0 ? (hits + walks) / (outs / 3.0) : 0, "#####.000");
    c[8] = platform::Format(PerNine(hits, outs), "#0.0");
    c[9] = platform::Format(PerNine(both(bl::HomeRuns), outs), "##.0");
    c[10] = platform::Format(PerNine(walks, outs), "##.0");
    c[11] = platform::Format(PerNine(both(bl::Strikeouts), outs), "#0.0");
    c[12] = platform::Format(platform::Val(texts.OpponentAverageTexts[2]), "#.##0");
    // The texts are stored left, right, overall, while the grid shows the overall average first;
    // hence index 2 before 0 and 1.
    c[13] = platform::Format(platform::Val(texts.OpponentAverageTexts[0]), "#.##0");
    c[14] = platform::Format(platform::Val(texts.OpponentAverageTexts[1]), "#.##0");
    const int warm = G().PitcherWarmUpState[Z(side)][Z(p)];
    c[15] = warm == 1 ? "Warming" : warm == 2 ? "  Ready" : "";
    for (int k = 1; k <= 4; ++k) c[Z(15 + k)] = std::to_string(r.Get(pr::RecentPitches, Z(k)));
    c[20] = NextStartText(side, p);
    // The innings are whole ones, since the division is between integers: 200 outs count as 66.
    // One or two outs give 0, which leaves that column blank.
    const auto usage = [&](int s) {
      return byBatters ? r.Pitching(s).Get(pl::BattersFaced) : r.Pitching(s).Get(pl::OutsPitched) / 3;
    };
    const int real = usage(1), replay = usage(2);
    if (real > 0 || replay > 0) {
      if (replay > 0 && !hide) c[21] = std::to_string(replay);
      if (real > 0 && !hide) c[22] = std::to_string(real);
      // No pace without a season length to spread it over.
      const int length = PaceSeasonLength(r);
      if (replay > 0 && !hide && length > 0 && teamGames > 0) {
        // The pace stretches the replay usage to a full season: 100 innings after 81 of 162 games
        // is 100 / 0.5 = 200. The tests for a positive length and team games keep the divisor
        // above 0.
        const double pace = static_cast<double>(teamGames) / length;
        c[23] = std::to_string(static_cast<int>(replay / pace));
      }
    }
  }
  return rows;
}

// --- warm-ups ---

int WarmUpNeeded(int side, int player) {
  // The fallback of 2 is the short warm-up; WarmUpCommand treats only a need above 2 as a
  // starter's.
  if (!IsSide(side) || !IsPlayer(player)) return 2;
  const auto line = Player(side, player).Pitching(1);
  return WarmUpThreshold(line.Get(pl::GamesStarted), line.Get(pl::Games));
}

Change WarmUpCommand(int side, int p, const Person& person) {
  auto& g = G();
  if (!IsSide(side) || !IsPlayer(p)) return {};
  if (!WarmUpRuleOn()) return Change::Refused("Bullpen rule is not in use!");
  auto& state = g.PitcherWarmUpState[Z(side)][Z(p)];
  if (state == 0) {
    // Ready pitchers count toward the two as well as those still warming, so one has to sit down
    // or enter the game before a third can start.
    int throwing = 0;
    for (int k = 1; k <= kBullpenPlayers; ++k)
      if (g.PitcherWarmUpState[Z(side)][Z(k)] != 0) ++throwing;
    if (throwing >= 2) return Change::Refused("You may only warm-up a maximum of two pitchers!");
    const std::string start = "Start warming up " + FirstLast(side, p) + "?";
    if (!person.Ask(start, start)) return {};
    const std::string last = LastName(side, p);
    if (WarmUpNeeded(side, p) > 2) {
      const std::string q = last + " is typically a starter and will require more warm-up time. Continue?";
      if (!person.Ask(q, q)) return {};
    }
    if (g.WarmUpStartCount[Z(side)][Z(p)] >= 2) {
      const std::string q =
          last + " has already been warmed at least twice and his estimated pitch count will be reduced. Continue?";
      if (!person.Ask(q, q)) return {};
    }
    // The state changes only after every question has been accepted; a "no" to any of them leaves
    // him sitting.
    state = 1;
  } else {
    const std::string q = "Sit " + FirstLast(side, p) + " down?";
    if (!person.Ask(q, q)) return {};
    state = 0;
    // The count has to go along with the state. TripWarmUpStep compares the count even for a
    // seated pitcher, so an old count that had reached his need would mark him ready again.
    g.PitcherWarmUpCount[Z(side)][Z(p)] = 0;
  }
  Change c;
  c.made = true;
  c.sendLineup = g.LocalSide > 0;
  return c;
}

Change SitAll(int side, const Person& person) {
  if (!IsSide(side) || !person.Ask(kSitAllQuestion, kSitAllQuestion)) return {};
  SitAllPitchers(side);
  Change c;
  c.made = true;  // the peer hears of it with the lineup the Ok button sends
  return c;
}

// --- the pitching change ---

namespace {

bool HalfInningUnderWay() {
  const auto& g = G();
  if (g.Strikes > 0 || g.Balls > 0 || g.Outs > 0 || g.RunnerOnBase[3] > 0) return true;
  if (g.RunnerOnBase[1] > 0 || RunsThisInning(g.BattingSide) > 0) return true;
  // In extra innings with the placed-runner rule, a man on second alone does not show that play
  // has begun. In the 10th of a nine-inning game he is ignored, while a runner on first, a ball or
  // an out still counts.
  const bool placedRunner = g.Inning > g.RegulationInnings && Rule(lr::ExtraInningsRunnerOnSecond) == 1;
  return g.RunnerOnBase[2] > 0 && !placedRunner;
}

// The reliever's entry with the computer manager's bookkeeping.
void EnterReliever(int side, int p, int slot, int outgoing) {
  auto& g = G();
  // The pitcher taken out leaves for good: with the designated hitter he has
  // no batting entry, and only this mark keeps him off the pinch-hitter list.
  if (outgoing > 0 && outgoing != p) engine::TakePlayerOutOfGame(side, outgoing);
  // Slot 10 is his only with the designated hitter, when it is his batting slot.
  // The log entry carries the lineup change's mark in its inning byte too.
  engine::PutPlayerInGame(
      {.side = side, .player = p, .position = 1, .slot = slot, .kind = engine::EntryKind::Reliever, .noteInning = true});
  g.FieldersByPosition[Z(side)][1] = p;
  g.CurrentPitcher = p;
  // Set 3 holds this game's line, so his games are set to 1 rather than added to.
  league::TeamLoader().GamePlayers[Z(side)][Z(p)].Pitching(3).Set(pl::Games, std::uint8_t{1});
  // The list of pitchers used grows by one until it is full; after that the last entry is
  // overwritten. BullpenCandidate reads this list to keep used pitchers out of the grids.
  auto& count = g.PitchersUsedCount[Z(side)];
  if (count < static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1) ++count;
  g.PitchersUsed[Z(side)][Z(count)] = p;
  g.PitcherBalls[Z(side)][Z(p)] = 0;
  g.RecentPitchSpeeds[Z(side)] = {};
  g.PitcherWarmUpState[Z(side)][Z(p)] = 0;
  g.PitcherWarmUpCount[Z(side)][Z(p)] = 0;
  g.MoundVisitMade = 0;
  engine::PitchingManager().LastSubstitutionKind = kPitchingChangeKind;
  if (!InternetClient()) {
    engine::SetRunnerStealChances();
    const auto& rec = Player(side, p);
    TellSubstitution(platform::RTrim(rec.Get(pr::FirstName)) + " " + platform::RTrim(rec.Get(pr::LastName)) +
                     " is now pitching for " + CityOf(side));
  }
}

}  // namespace

// The flow is refusals, then questions, then the lineup moves, and EnterReliever last. The batting
// order and the field are untouched until the slot is settled, so backing out before then leaves
// the lineup as it was.
Change ChangePitcher(int s, int p, const Person& person) {
  auto& g = G();
  auto& finder = engine::Finder();
  if (!IsSide(s) || !IsPlayer(p)) return Change::Beep();
  if (s == g.BattingSide) return Change::Refused("You may not change pitchers while at bat!");
  // The last pitcher used being hurt or out marks the change an injury
  // relief, whether or not it is made.
  if (const int used = g.PitchersUsedCount[Z(s)]; used >= 1 && Z(used) < g.PitchersUsed[Z(s)].size()) {
    const int q = g.PitchersUsed[Z(s)][Z(used)];
    if (IsPlayer(q) && (Player(s, q).Get(pr::InjuredUntilDay) != 0 || engine::tactics::OutOfGame(s, q) == 1))
      finder.PitcherInjuryRelief = 1;
  }
  const int current = g.FieldersByPosition[Z(s)][1];
  const bool ejected = g.ReliefWithoutWarmUp;
  const bool delayed = engine::SharedPlay().RainDelayOnPlay != 0;
  const bool hurt = finder.PitcherInjuryRelief > 0 || g.PitcherForcedOut != 0;
  // An ejection, a rain delay or an injury lifts this rule. A pitcher who has recorded an out has
  // met it even with no batter faced, because both numbers must be 0 for the refusal.
  if (IsPlayer(current) && !ejected && !delayed && !hurt && finder.RainDelaySide != s) {
    const auto line = engine::pitching::PitcherGameLine(s, current);
    if (line.BF == 0 && line.OUTS == 0) return Change::Refused(ShortName(s, current) + " must face at least one batter!");
  }
  // The minimum binds only while a half inning is under way and the current pitcher is still in
  // the game. With a minimum of 3, a man who has faced 2 is held with one out, but may be replaced
  // before anything happens in a fresh half inning.
  const int minimum = Rule(lr::MinimumBattersFaced);
  if (g.GameUnderway && minimum >= 1 && IsPlayer(current) && engine::tactics::OutOfGame(s, current) == 0 &&
      Player(s, current).Pitching(3).Get(pl::BattersFaced) < minimum && HalfInningUnderWay())
    return Change::Refused(ShortName(s, current) + " must face at least " + std::to_string(minimum) + " batters!");

  const std::string enter = "Enter " + FirstLast(s, p) + " to pitch?";
  if (!person.Ask(enter, enter)) return {};
  auto& warm = g.PitcherWarmUpState[Z(s)][Z(p)];
  if (finder.RainDelaySide == s) warm = 2;
  // This is a copy, taken before anything below writes to the array, so that a cancelled slot
  // choice can put the values back.
  const auto coldnessBefore = finder.NewPitcherColdness;
  const bool rule = WarmUpRuleOn();
  if (rule && !delayed && warm != 2 && !hurt && !ejected) {
    const std::string q = ShortName(s, p) + " is not warmed up. Enter him anyway?";
    if (!person.Ask(q, q)) return {};
    // Coldness is what he lacks of the ready state 2: a pitcher who never threw gets 2, one still
    // warming gets 1.
    finder.NewPitcherColdness[Z(s)] = 2 - warm;
  }
  if (ejected || hurt || delayed) {
    const std::string note = ShortName(s, p) + " will be given time to warm-up.";
    person.Tell(note, note);
  }
  if (warm == 2 && rule) finder.NewPitcherColdness[Z(s)] = 0;
  if (!rule) finder.NewPitcherColdness = {};

  // The new pitcher's batting spot.
  const int pitcherSlot = PitcherBattingSlot(s);
  // A reliever already in the order, as a pinch hitter for example, keeps his slot and is not
  // asked about one. Anyone else takes the pitcher's slot; when that is 10, with the designated
  // hitter, the slot box is skipped too.
  int slot = LastSlotHolding(s, p);
  SwitchChoice choice;
  if (slot == 0) {
    slot = pitcherSlot;
    if (pitcherSlot <= 9) {
      choice = person.chooseSlot ? person.chooseSlot(s, p, 1) : SwitchChoice{pitcherSlot, 0, 0};
      // The box's -99 for staying open falls outside 1 to 9 and ends the change here. Without a
      // chooseSlot callback the pitcher's own slot is used and passes.
      if (choice.slot < 1 || choice.slot > 9) {
        // A dropped double switch leaves the current pitcher as cold as he was.
        finder.NewPitcherColdness = coldnessBefore;
        return {};
      }
      slot = choice.slot;
    }
  }

  // The picture must be taken before the moves below, which can clear both the mound and the
  // pitcher's slot; the outgoing pitcher and the changed players are read from it afterwards.
  const LineupPicture before = PictureOf(s);
  const int outgoing = before.fielders[1];
  if (choice.slot >= 1 && choice.slot <= 9) {
    // The double switch: slot k's player leaves the field, unless the box
    // put a pinch hitter or runner at the position he leaves.
    auto& fielders = g.FieldersByPosition[Z(s)];
    auto& positions = g.SlotPositions[Z(s)];
    const bool moved = choice.moveSlot >= 1 && choice.moveSlot <= 9 && choice.movePosition >= 2 && choice.movePosition <= 9;
    if (moved) {
      fielders[Z(choice.movePosition)] = g.BattingOrder[Z(s)][Z(choice.moveSlot)];
      positions[Z(choice.moveSlot)] = choice.movePosition;
    } else {
      // Both positions being given up are emptied. If the reliever takes the slot of the shortstop
      // and the old pitcher bats ninth, positions 6 and 1 are cleared, and EnterReliever then
      // fills 1.
      for (const int position : {positions[Z(slot)], positions[Z(pitcherSlot)]})
        if (position >= 1 && position <= 10) fielders[Z(position)] = 0;
    }
    // This test comes after the move above on purpose: if the man in the pitcher's slot has just
    // been given a position from 2 to 9, he is no longer at 1 and keeps his place in the order.
    if (positions[Z(pitcherSlot)] == 1) {
      positions[Z(pitcherSlot)] = 0;
      g.BattingOrder[Z(s)][Z(pitcherSlot)] = 0;
    }
    // The names come from the earlier picture, because the pitcher's slot may already read 0 in
    // the live order.
    for (int k = 1; k <= 9; ++k)
      if (const int changed = before.order[Z(k)]; IsPlayer(changed)) engine::RenewFixedForGame(s, changed);
  }
  EnterReliever(s, p, slot, outgoing);
  Change c;
  c.made = true;
  c.sendLineup = g.LocalSide > 0;
  return c;
}

}  // namespace halvar::game::dialogs
