/*
 * Builds a club's tab by ranking its players through lists of row descriptions and by working out
 * its team figures. BuildTeamTab picks the statistics set and the games behind the minimums,
 * gathers the club's players into a Context and hands that to LeaderGrid twice, with the batting
 * rows and then the pitching rows. The batting rates and the innings row take their figures from
 * the line formatters, which leave their texts in the shared formulas state, so a text must be
 * read before the next player's line is formatted. TeamGrid comes last and may write to the club's
 * record.
 */
#include "rosters/team_tab.h"

#include <functional>
#include <string>

#include "formulas/inputs.h"
#include "formulas/state.h"
#include "formulas/stat_lines.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace tm = records::team;
using records::PlayerRecord;

namespace {

constexpr double kLowFirst = 99999;           // low-first rows rank 99999 less the figure
// Over 162 games the minimum is 502.2, so 502 plate appearances fall short and 503 qualify.
constexpr double kPlateAppearancesPerGame = 3.1;
// Three outs are one inning, so 162 games ask for 486 outs, or 162 innings.
constexpr int kOutsPerGame = 3;

// `record` points into the loader's GamePlayers, so a Player is good only while that storage stays
// in place.
struct Player {
  int place;
  PlayerRecord* record;
};

// What a row's key works from: `set` is 1 for the real statistics and 2 for the replay ones, and
// `games` is what the qualifying minimums are multiplied by.
struct Context {
  int slot, team, set, games;
  std::vector<Player> players;

  // The line formatters fill the player's shown line in place.
  void Line(const Player& p, void (*format)(const formulas::StatSelection&, const formulas::StatLinePlayer&,
                                            const formulas::StatLineFlags&)) const {
    // The player's record, playoff statistics and extra record sit in three tables under the same
    // slot and place; indexing one of them differently would mix two players in a line.
    auto& t = league::TeamLoader();
    formulas::StatSelection s{slot, p.place, set};
    formulas::StatLinePlayer who;
    who.Player = p.record;
    who.Playoff = &t.GamePlayoffStats[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p.place)];
    who.Extra = &t.GamePlayers2[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p.place)];
    formulas::StatLineFlags f;
    f.GameInProgress = league::Game().GameInProgress;
    format(s, who, f);
  }
  void Batting(const Player& p) const { Line(p, formulas::FormatBattingLine); }
  void Pitching(const Player& p) const { Line(p, formulas::FormatPitchingLine); }
};

std::string Name(const PlayerRecord& p) {
  return " " + platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
}

// One leader row: a key for every player (and the text shown for the leader).
struct Row {
  const char* title;
  // Returns the ranking figure, of which only one above 0 can lead. `text` comes in empty for each
  // player and may be filled with what to show.
  std::function<double(const Context&, const Player&, std::string& text)> key;
  // Tells the `shown` function to print the leader's text instead of the key.
  bool textShown = false;
};

// Runs each row's key over the players, keeps the highest, and calls `shown` once for the winner
// to turn key or text into the printed figure. Row 0 carries the heading, so the category at index
// n of `rows` lands in grid row n + 1.
DisplayGrid LeaderGrid(const Context& c, const char* heading, double titleShare, const std::vector<Row>& rows,
                       const std::function<std::string(const Context&, const Player&, const Row&, double, const std::string&)>&
                           shown) {
  DisplayGrid g;
  g.columns = {{"", 0, kDefaultAlignment, titleShare}, {"", 0, kDefaultAlignment, 0.16}, {"", 0, kDefaultAlignment, 0.67}};
  g.AddRow()[2] = std::string(c.set == 1 ? "Real" : "Replay") + heading;
  for (const Row& row : rows) {
    auto& cells = g.AddRow();
    cells[0] = row.title;
    // Starting from 0 means that a category in which nobody has a figure above 0 finds no leader
    // and keeps its title alone.
    double best = 0;
    const Player* leader = nullptr;
    std::string leaderText;
    for (const Player& p : c.players) {
      std::string text;
      const double key = row.key(c, p, text);
      if (key > best) {  // a tie keeps the lower place
        best = key;
        leader = &p;
        leaderText = text;
      }
    }
    if (!leader) continue;
    cells[2] = Name(*leader->record);
    cells[1] = shown(c, *leader, row, best, leaderText);
  }
  return g;
}

// Serves both the PA row and the minimum in Rate, so a change here also moves who qualifies for
// the rates.
int PlateAppearances(const PlayerRecord& p, int s) {
  return p.BattingBothHands(s, bl::AtBats) + p.BattingBothHands(s, bl::Walks) + p.BattingBothHands(s, bl::SacrificeHits) + p.BattingBothHands(s, bl::SacrificeFlies);
}

// A rate row: the text, emptied below the plate-appearance minimum.
Row Rate(const char* title, std::function<std::string()> text) {
  // The formatter must run first: `text` only reads what that call left in the shared state, and
  // without it would return the figure of whichever line was formatted before.
  return {title, [text](const Context& c, const Player& p, std::string& out) {
            c.Batting(p);
            out = text();
            if (PlateAppearances(*p.record, c.set) < kPlateAppearancesPerGame * c.games) out.clear();
            // The key is the value of the shown text, not of the exact figure, so two players who
            // differ only beyond its last decimal tie.
            out = platform::Trim(out);
            return platform::Val(out);
          },
          true};
}

// Leaves the text empty and `textShown` false, so the whole number itself is printed.
Row Count(const char* title, std::function<int(const PlayerRecord&, int)> value) {
  return {title, [value](const Context& c, const Player& p, std::string&) { return double(value(*p.record, c.set)); }};
}

std::vector<Row> BattingRows() {
  // The rate lambdas hold a reference to the shared state and not a copy of its texts, so each
  // call sees the line formatted last.
  const auto& f = formulas::Formulas();
  return {
      Rate("Avg", [&f] { return f.AverageTexts[2]; }),
      Count("G", [](const PlayerRecord& p, int s) { return p.BattingExtra(s).Get(bx::Games); }),
      Count("PA", [](const PlayerRecord& p, int s) { return PlateAppearances(p, s); }),
      Count("AB", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::AtBats); }),
      Count("H", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::Hits); }),
      Count("D", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::Doubles); }),
      Count("T", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::Triples); }),
      Count("HR", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::HomeRuns); }),
      Count("R", [](const PlayerRecord& p, int s) { return p.BattingExtra(s).Get(bx::Runs); }),
      Count("RBI", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::RunsBattedIn); }),
      Count("BB", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::Walks); }),
      Count("K", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::Strikeouts); }),
      Count("HBP", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::HitByPitch); }),
      Count("IBB", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::IntentionalWalks); }),
      Count("SH", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::SacrificeHits); }),
      Count("SF", [](const PlayerRecord& p, int s) { return p.BattingBothHands(s, bl::SacrificeFlies); }),
      Count("SB", [](const PlayerRecord& p, int s) { return p.BattingExtra(s).Get(bx::StolenBases); }),
      Count("TB",
            [](const PlayerRecord& p, int s) {
              // A hit already counts one base, so a double adds one more, a triple two and a home
              // run three: 10 hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 =
              // 17.
              return p.BattingBothHands(s, bl::Hits) + p.BattingBothHands(s, bl::Doubles) + 2 * p.BattingBothHands(s, bl::Triples) + 3 * p.BattingBothHands(s, bl::HomeRuns);
            }),
      Rate("Ob", [&f] { return f.OnBaseTexts[2]; }),
      Rate("Slug", [&f] { return f.SluggingTexts[2]; }),
      Rate("OPS", [&f] { return platform::Format(platform::Val(f.SluggingTexts[2]) + platform::Val(f.OnBaseTexts[2]), "#.000"); }),
  };
}

Row PitchCount(const char* title, std::function<int(const PlayerRecord&, int)> value) { return Count(title, std::move(value)); }

// A low-first rate: 99999 less the figure, for qualified pitchers only.
Row PerInning(const char* title, std::function<double(const PlayerRecord&, int)> figure, const char* mask) {
  // With 180 hits over 600 outs, H/9 is 1620 / 200 = 8.1 and the key 99990.9; a lower figure gives
  // a higher key, which is what LeaderGrid's search for the largest needs.
  return {title, [figure, mask](const Context& c, const Player& p, std::string& out) {
            const int outs = p.record->Pitching(c.set).Get(pt::OutsPitched);
            // Outs become innings in floating point, so part innings count; the test for no outs
            // avoids a division by zero.
            const double x = outs < 1 ? 0 : figure(*p.record, c.set) / (outs / 3.0);
            out = platform::Trim(platform::Format(x, mask));
            if (outs < kOutsPerGame * c.games) out.clear();
            // Without the test for an empty text, an unqualified pitcher could get a key near
            // 99999 and beat the qualified ones; 0 keeps him from leading.
            return out.empty() ? 0.0 : kLowFirst - platform::Val(out);
          },
          true};
}

std::vector<Row> PitchingRows() {
  return {
      {"ERA", [](const Context& c, const Player& p, std::string&) {
         const auto line = p.record->Pitching(c.set);
         const int outs = line.Get(pt::OutsPitched);
         // Below the minimum the key is 0, which can't lead.
         if (outs < kOutsPerGame * c.games) return 0.0;
         // Ranks on the unrounded ratio, unlike the per-inning rows: 60 earned runs in 539 outs
         // give 60 / 540 = 0.111 and a key of 99998.889, ahead of 80 in as many outs at 99998.852.
         return EarnedRunKey(line.Get(pt::EarnedRuns), outs);
       }},
      PitchCount("G", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::Games); }),
      PitchCount("CG", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::CompleteGames); }),
      {"IP", [](const Context& c, const Player& p, std::string& out) {
         // Ranks by the value of the formatter's own innings text, so the order and the figure
         // shown come from the same source.
         c.Pitching(p);
         out = platform::Trim(formulas::Formulas().NumberText);
         return platform::Val(out);
       }, true},
      PitchCount("H", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::Hits); }),
      PitchCount("R", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::RunsAllowed); }),
      PitchCount("ER", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::EarnedRuns); }),
      PitchCount("HR", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::HomeRuns); }),
      PitchCount("HBP", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::HitByPitch); }),
      PitchCount("BB", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::Walks); }),
      PitchCount("K", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::Strikeouts); }),
      PitchCount("WP", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::WildPitches); }),
      PitchCount("W", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::Wins); }),
      PitchCount("L", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::Losses); }),
      PitchCount("Sv", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::Saves); }),
      PitchCount("Hold", [](const PlayerRecord& p, int s) { return s == 2 ? p.Pitching(2).Get(pt::Holds) : 0; }),
      PitchCount("Sh", [](const PlayerRecord& p, int s) { return p.Pitching(s).Get(pt::Shutouts); }),
      PitchCount("QS", [](const PlayerRecord& p, int s) { return s == 2 ? p.Get(pl::QualityStarts, 2) : 0; }),
      PerInning("H/9", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::Hits) * 9.0; }, "#0.0"),
      PerInning("W/9", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::Walks) * 9.0; }, "#0.0"),
      PerInning("Whip", [](const PlayerRecord& p, int s) { return p.PitchingAllowedBothHands(s, bl::Walks) + p.PitchingAllowedBothHands(s, bl::Hits) + 0.0; },
                "#####.000"),
  };
}

// The team figures. Implausible totals are repaired in the club's record
// itself, in memory, so the next save of the club writes them cleared.
DisplayGrid TeamGrid(records::TeamRecord& club, int set, int games) {
  namespace tb = records::team_batting;
  namespace tp = records::team_pitching;
  namespace tf = records::team_fielding;
  DisplayGrid g;
  g.columns = {{"", 0, kDefaultAlignment, 0.69}, {"", 0, kDefaultAlignment, 0.26}};
  // The rows are made up front because `put` writes by fixed index; rows 7 and 14 are never filled
  // and stay as blank separators.
  for (int r = 0; r < 16; ++r) g.AddRow();
  auto put = [&](int row, const char* title, std::string value) {
    g.rows[static_cast<std::size_t>(row)][0] = title;
    g.rows[static_cast<std::size_t>(row)][1] = std::move(value);
  };
  g.rows[0][0] = "Team Stats";
  // Adds the club's batting splits over both hands; `opponents` below reads one hand at a time, as
  // the check for implausible totals tests each hand by itself.
  auto split = [&](tm::SplitItem item) {
    int n = 0;
    for (int hand = 1; hand <= 2; ++hand) n += club.Get(tm::BattingSplits(item, set, hand));
    return n;
  };
  auto opponents = [&](tm::SplitItem item, int hand) { return int{club.Get(tm::PitchingSplits(item, set, hand))}; };
  int ab = split(tm::kSplitAtBats);
  const int h = split(tm::kSplitHits), bb = split(tm::kSplitWalks), hbp = split(tm::kSplitHitByPitch),
            sf = split(tm::kSplitSacrificeFlies);
  const int totalBases = h + split(tm::kSplitDoubles) + 2 * split(tm::kSplitTriples) + 3 * split(tm::kSplitHomeRuns);
  // Keeps the average and slugging divisions defined for a club without at-bats.
  if (ab == 0) ab = 1;
  auto bat = club.TeamBattingTotals(set);
  put(1, "Avg", platform::Format(static_cast<double>(h) / ab, "#.000"));
  put(2, "Runs/G", platform::Format(games < 1 ? 0.0 : static_cast<double>(bat.Get(tb::Runs)) / games, "##0.0"));
  const int onBaseChances = ab + bb + sf + hbp;
  const double onBase = onBaseChances == 0 ? 0 : static_cast<double>(h + bb + hbp) / onBaseChances;
  const double slugging = static_cast<double>(totalBases) / ab;
  put(3, "Ob%", platform::Format(onBase, "#.000"));
  put(4, "Slug%", platform::Format(slugging, "#.000"));
  // Adds the unrounded figures, so the last digit can differ from the sum of the two rows above:
  // .3334 and .4334 show as .333 and .433 but give .767.
  put(5, "OPS", platform::Format(onBase + slugging, "#.##0"));
  // Must come before the counts are read for SB%; a stolen-base count outside 0 to 999 clears the
  // caught-stealing count with it, and the row then shows 0.0.
  if (const int sb = bat.Get(tb::StolenBases); sb < 0 || sb > 999) {
    bat.Set(tb::StolenBases, std::int16_t{0});
    bat.Set(tb::CaughtStealing, std::int16_t{0});
  }
  const int sb = bat.Get(tb::StolenBases), cs = bat.Get(tb::CaughtStealing);
  put(6, "SB%", platform::Format(sb + cs == 0 ? 0.0 : 100.0 * sb / (sb + cs), "##0.0"));
  auto pitch = club.TeamPitching(set);
  if (pitch.Get(tp::EarnedRuns) > 3000)
    for (auto f : {tp::EarnedRuns, tp::RunsAllowed, tp::OutsPitched}) pitch.Set(f, std::int16_t{0});
  // The starters' and relievers' totals of the set shown.
  auto further = club.TeamPitching(set);
  // The starters' earned runs alone decide for all four totals, so both rows are cleared together.
  if (const int ser = further.Get(tp::FurtherTotals, tp::kStarterEarnedRuns); ser < 0 || ser > 3000)
    for (auto k : {tp::kStarterOuts, tp::kStarterEarnedRuns, tp::kRelieverOuts, tp::kRelieverEarnedRuns})
      further.Set(tp::FurtherTotals, k, std::int16_t{0});
  auto total = [&](tp::FurtherTotal k) { return int{further.Get(tp::FurtherTotals, k)}; };
  const int outs = pitch.Get(tp::OutsPitched);
  // Nine times the earned runs over innings: 600 in 4200 outs, or 1400 innings, is 3.86. With no
  // outs the innings count as 1, so the division stays defined.
  auto era = [](int earned, int o) {
    const double innings = o / 3.0 == 0 ? 1 : o / 3.0;
    return platform::Format(earned * 9 / innings, "##0.00");
  };
  put(8, "ERA", era(pitch.Get(tp::EarnedRuns), outs));
  const int so = total(tp::kStarterOuts), ro = total(tp::kRelieverOuts);
  // Both rows get the mark when the starters' and relievers' outs don't add up to the staff's, as
  // with 2800 and 1300 against 4200.
  const std::string mark = ro + so != outs ? "-i" : "";
  put(9, "Starter", era(total(tp::kStarterEarnedRuns), so) + mark);
  put(10, "Bullpen", era(total(tp::kRelieverEarnedRuns), ro) + mark);
  // Opponents' totals past any real season clear the replay figures and the won-lost record.
  if (set == 2 && (opponents(tm::kSplitAtBats, 2) > 10000 || opponents(tm::kSplitAtBats, 1) > 10000 ||
                   opponents(tm::kSplitHits, 2) > 10000 || opponents(tm::kSplitHits, 1) > 10000))
    league::ZeroTeam(club);
  // Summed only after the check above, so a clearing is reflected in the opponents' rows.
  int oppAb = opponents(tm::kSplitAtBats, 1) + opponents(tm::kSplitAtBats, 2);
  const int oppH = opponents(tm::kSplitHits, 1) + opponents(tm::kSplitHits, 2);
  if (oppAb == 0) oppAb = 1;
  put(11, "Opp Avg", platform::Format(static_cast<double>(oppH) / oppAb, "#.000"));
  const int runs = pitch.Get(tp::RunsAllowed);
  put(12, "Opp Runs/G", platform::Format(games < 1 ? 0.0 : static_cast<double>(runs) / games, "##0.0"));
  // Counts past any season are damage, cleared.
  for (auto k : {tm::kFieldingExtraB, tm::kFieldingExtraC})
    if (club.Get(tm::FieldingExtras(set, k)) > 2000) club.Set(tm::FieldingExtras(set, k), std::int16_t{0});
  // Read after the loop above, so a count it cleared enters the percentage as 0.
  const int oppSb = club.Get(tm::FieldingExtras(set, tm::kFieldingExtraB));
  const int oppCs = club.Get(tm::FieldingExtras(set, tm::kFieldingExtraC));
  put(13, "Opp SB%", platform::Format(oppSb + oppCs == 0 ? 0.0 : 100.0 * oppSb / (oppSb + oppCs), "##0.0"));
  auto field = club.TeamFielding(set);
  if (field.Get(tf::Errors) > 1000 || field.Get(tf::Assists) > 10000)
    for (auto f : {tf::Putouts, tf::Assists, tf::Errors}) field.Set(f, std::int16_t{0});
  // Putouts and assists over all chances: 4300 and 1700 with 120 errors give 6000 / 6120, or
  // 0.980. Damaged counts were zeroed just before, which leads to the zero case here.
  const int po = field.Get(tf::Putouts), a = field.Get(tf::Assists), e = field.Get(tf::Errors);
  put(15, "Fielding%", platform::Format(po + a + e == 0 ? 0.0 : static_cast<double>(po + a) / (po + a + e), "#.##0"));
  return g;
}

}  // namespace

// Earned runs per out, one out added so that a pitcher without outs still has a key.
double EarnedRunKey(int earnedRuns, int outs) { return kLowFirst - static_cast<double>(earnedRuns) / (outs + 1); }

// A slot or club out of range returns an empty tab with no grid rows, before any table is indexed.
TeamTab BuildTeamTab(int slot, int team) {
  TeamTab out;
  if (slot < 1 || slot > 2 || team < 1 || team > tm::kLeagueTeams) return out;
  auto& L = league::League();
  auto& club = L.teams.TeamTable[static_cast<std::size_t>(team)];
  out.games = club.Get(tm::Wins) + club.Get(tm::Losses);
  // One decided game is enough to switch to the replay set: a 1-0 club is measured on one game, a
  // 0-0 club on its real season.
  out.statSet = out.games >= 1 ? 2 : 1;
  if (out.statSet == 1) {
    // The real season's length comes from the era record of the club's year. A year outside the
    // era table leaves `games` at 0, and then the minimums are 0 too and rule nobody out.
    const int year = club.Get(tm::Year);
    if (year >= records::era::kFirstYear && year <= records::era::kLastYear) out.games = L.era.At(year, 1).Get(records::era::Games);
  }
  Context c{slot, team, out.statSet, out.games, {}};
  auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  // Places count from 1 and are gathered in rising order, which LeaderGrid relies on to settle
  // ties. The club number is tested for each place, so only this club's players are ranked.
  for (int place = 1; place <= league::kRosterPlaceCount; ++place)
    if (players[static_cast<std::size_t>(place)].Get(pl::TeamNumber) == team)
      c.players.push_back({place, &players[static_cast<std::size_t>(place)]});

  out.batting = LeaderGrid(c, " Batting Leaders", 0.14, BattingRows(),
                           [](const Context&, const Player&, const Row& row, double best, const std::string& text) {
                             // Keys of rows without text are whole counts held as doubles, so the
                             // cast loses nothing and keeps decimals off the grid.
                             if (!row.textShown) return std::to_string(static_cast<long long>(best));
                             std::string t = text;
                             // Drops the zero before the point, so "0.312" shows as ".312" while
                             // an OPS of "1.012" stays whole.
                             if (!t.empty() && t[0] == '0') t.erase(0, 1);
                             return platform::Trim(t);
                           });
  out.pitching = LeaderGrid(c, " Pitching Leaders", 0.15, PitchingRows(),
                            [](const Context& ctx, const Player& p, const Row& row, double best, const std::string& text) {
                              // This row's key is 99999 less a ratio and can't be printed, and its
                              // key function formats no line. The leader's line is therefore
                              // formatted here, right before its text is read.
                              if (std::string_view(row.title) == "ERA") {
                                ctx.Pitching(p);
                                return platform::Format(platform::Val(formulas::Formulas().NumberText2), "##0.00");
                              }
                              if (row.textShown) return platform::Trim(text);
                              return std::to_string(static_cast<long long>(best));
                            });
  // Takes the club by reference so that its repairs reach the table; `games` was counted before
  // them.
  out.team = TeamGrid(club, out.statSet, out.games);
  return out;
}

}  // namespace halvar::rosters
