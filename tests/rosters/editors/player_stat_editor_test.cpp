// The one-player statistic editor: what a record shows, the split estimates
// that follow a typed total, the checks and the write-back of Save, and the
// commands that make lines from attributes or scale the playing time.
#include "rosters/editors/player_stat_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/era_record.h"
#include "rosters/editors/player_stat_estimates.h"

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerExtraRecord;
using records::PlayerRecord;

// Tests an editor that holds a player's statistics as text boxes, separate from the record. Show
// fills the boxes and preset choices from a record, Set types into a box and updates the boxes
// that depend on it, and Save checks everything before it writes to the record. The commands that
// create lines or scale playing time read and change the editor alone, so their results reach a
// record through a later Save. Set 1 is the real statistics and set 2 the replay.
PlayerRecord Named(const char* bats = "R", const char* throws = "R") {
  PlayerRecord p;
  p.Set(player::FirstName, "Ed");
  p.Set(player::LastName, "Ruiz");
  p.Set(player::Bats, bats);
  p.Set(player::Throws, throws);
  p.Set(player::BuntSacRating, 105);
  p.Set(player::BaseRunningRating, 4);
  p.Set(player::HitAndRunRating, 6);
  return p;
}

// A total and its left and right boxes share one row number, so a test can go from a total to its
// split by changing the group and keeping the row.
Box BatTot(int row) { return {BoxGroup::BatTotal, row}; }
Box BatLeft(int row) { return {BoxGroup::BatLeft, row}; }
Box BatRight(int row) { return {BoxGroup::BatRight, row}; }
Box PitchTot(int row) { return {BoxGroup::PitchTotal, row}; }
Box PitchLeft(int row) { return {BoxGroup::PitchLeft, row}; }
Box PitchRight(int row) { return {BoxGroup::PitchRight, row}; }
Box PitchMisc(int row) { return {BoxGroup::PitchMisc, row}; }
Box BatMisc(int row) { return {BoxGroup::BatMisc, row}; }
// The first number is the fielding position, with 3 for first base, 4 for second, 5 for third and
// 6 for short. The second picks the column.
Box Field(int pos, int column) { return {BoxGroup::Field, pos, column}; }
Box Single(int which) { return {BoxGroup::Single, which}; }

// The extra record may be null, as in most of these tests. It matters for replay innings in the
// field, which are kept there as outs.
PlayerStatEditor Shown(const PlayerRecord& p, int set = 1, const PlayerExtraRecord* x = nullptr) {
  PlayerStatEditor e;
  e.Show(p, x, set);
  return e;
}

TEST(PlayerStatEditor, AnEmptyRealLineShows) {
  PlayerStatEditor e = Shown(Named());
  EXPECT_EQ(e.Caption(), "Statistics Editor - Ed Ruiz       Bats: R  Throws: R");
  EXPECT_EQ(e.SetLabel(), "  Real Statistics\nEd Ruiz  ");
  EXPECT_EQ(e.Text(BatTot(kRowAB)), "0");
  EXPECT_EQ(e.Text(BatRight(kRowSF)), "0");
  // An empty pitching or fielding box is blank where an empty batting box shows 0, so a blank has
  // to count as zero when boxes are added or compared.
  EXPECT_EQ(e.Text(PitchMisc(5)), "");
  EXPECT_EQ(e.Text(PitchTot(kRowH)), "");
  EXPECT_EQ(e.Text(Field(6, kFieldG)), "");
  // The record stores the bunt rating with 100 added: the helper's 105 is shown as 5.
  EXPECT_EQ(e.Text(Single(kBunt)), "5");
  EXPECT_EQ(e.choices.average, ".000");
  EXPECT_EQ(e.choices.era, "0.00");
  EXPECT_EQ(e.choices.starter, 0);
  EXPECT_EQ(e.choices.role, 4) << "no starts, and no innings per game is below 1.2";
  EXPECT_EQ(e.choices.position, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(e.choices.range, (std::array<int, 3>{5, 5, 5}));
  EXPECT_EQ(e.BattingAverageCaption(), "Avg .000  L .000  R .000");
  EXPECT_EQ(e.EraCaption(), "ERA  0.00");
}

TEST(PlayerStatEditor, InningsTextAndBack) {
  // Whole innings keep their ".0" and zero outs give an empty text. 371 outs are 123 innings with
  // 2 left over.
  const std::pair<int, const char*> shown[] = {{371, "123.2"}, {1, "0.1"}, {2, "0.2"}, {3, "1.0"}, {21, "7.0"}, {0, ""}};
  for (const auto& [outs, text] : shown) EXPECT_EQ(InningsPointText(outs), text) << outs;
  // The digit after the point counts outs and may go above 2: 45.9 is 135 + 9 = 144. For 45.25 the
  // 5 is added, giving 140. The argument is a number, so 12.20 and 12.2 are the same value and
  // both give 38.
  const std::pair<double, double> read[] = {{45, 135}, {45.1, 136}, {45.2, 137}, {45.3, 138}, {45.9, 144},
                                            {123.2, 371}, {45.25, 140}, {12.2, 38}, {12.20, 38}};
  for (const auto& [innings, outs] : read) EXPECT_EQ(InningsOuts(innings), outs) << innings;
}

TEST(PlayerStatEditor, PresetsFromTheRealLine) {
  struct RoleCase {
    const char* name;
    int games, starts, outs, saves, role;
  };
  // The share of starts decides first: 30 of 32 gives role 0, 10 of 40 role 1 and 4 of 40 role 2.
  // Without starts, 30 saves make role 5. With few saves the innings per game decide: 270 outs in
  // 60 games are 1.5 innings, at least 1.2, so role 3, while 36 outs in 12 games are 1 inning, so
  // role 4.
  const RoleCase roles[] = {
      {"30 starts in 32", 32, 30, 600, 0, 0},     {"10 in 40", 40, 10, 300, 0, 1},
      {"4 in 40 (0.09998)", 40, 4, 200, 0, 2},    {"closer", 60, 0, 210, 30, 5},
      {"long relief", 60, 0, 270, 3, 3},          {"4 saves are too few", 12, 0, 36, 4, 4},
  };
  for (const RoleCase& c : roles) {
    PlayerRecord p = Named();
    auto line = p.Pitching(1);
    line.Set(pl::Games, c.games);
    line.Set(pl::GamesStarted, c.starts);
    line.Set(pl::OutsPitched, c.outs);
    line.Set(pl::Saves, c.saves);
    EXPECT_EQ(Shown(p).choices.role, c.role) << c.name;
  }
  // With 149 games, 600 at bats are about 4.03 a game and 150 about 1.01, which give the presets 4
  // and 1.
  const std::pair<int, int> starters[] = {{600, 4}, {150, 1}};
  for (const auto& [atBats, starter] : starters) {
    PlayerRecord p = Named();
    p.RealBattingTotals().Set(bl::AtBats, atBats);
    p.BattingExtra(1).Set(be::Games, 149);
    EXPECT_EQ(Shown(p).choices.starter, starter) << atBats;
  }
  PlayerRecord p = Named();
  // Positions are ranked by games and three are kept, so first base with 5 games drops out. Each
  // range rating equals its position number, which shows that a rating travels with its position.
  const std::pair<int, int> games[] = {{6, 100}, {4, 30}, {5, 30}, {3, 5}};
  for (const auto& [pos, g] : games) {
    p.Fielding(pos, 1).Set(fl::Games, g);
    p.Set(player::RangeRating, static_cast<std::size_t>(pos), pos);
  }
  // Set 2 is shown although the games were stored for set 1, so the position presets come from the
  // real fielding lines whichever set is on screen.
  PlayerStatEditor e = Shown(p, 2);
  EXPECT_EQ(e.choices.position, (std::array<int, 3>{6, 4, 5})) << "2B before 3B on the tie";
  EXPECT_EQ(e.choices.range, (std::array<int, 3>{6, 4, 5}));
}

TEST(PlayerStatEditor, ShowsTheSetsOwnFields) {
  PlayerRecord p = Named();
  // A set's two batting lines lie three apart, here 2 and 5. Their sum of 270 is more than a byte
  // can hold, so the total has to be added up in a wider type.
  p.Batting(2).Set(bl::Doubles, 150);
  p.Batting(5).Set(bl::Doubles, 120);
  p.Pitching(2).Set(pl::OutsPitched, 371);
  // Fielding innings have two homes. The real set reads these 2 whole innings from the player
  // record; the replay set reads the 1 out stored below in the extra record and shows it as 0.1.
  p.Set(player::InningsAtPosition, 3, 2);
  p.Set(player::OutfieldArm, 7);
  PlayerExtraRecord x;
  x.Set(px::DefenseCounts(3, 2), 1);
  PlayerStatEditor e = Shown(p, 2, &x);
  EXPECT_EQ(e.SetLabel(), "  Replay Statistics\nEd Ruiz  ");
  EXPECT_EQ(e.Text(BatTot(kRow2B)), "270") << "worked wide";
  EXPECT_EQ(e.Text(PitchMisc(5)), "123.2");
  EXPECT_EQ(e.Text(Field(3, kFieldInn)), "0.1") << "replay outs";
  EXPECT_EQ(e.Text(Single(kArmOF)), "7");
  e.Show(p, &x, 1);
  EXPECT_EQ(e.Text(Field(3, kFieldInn)), "2.0") << "real whole innings";
  // The same editor is shown again after the arm rating drops to 0. Show has to blank the box, or
  // the 7 from before would stay and be saved.
  p.Set(player::OutfieldArm, 0);
  e.Show(p, &x, 1);
  EXPECT_EQ(e.Text(Single(kArmOF)), "") << "nothing of the player shown before stays";
}

TEST(PlayerStatEditor, AverageLabelsFollowTheBoxes) {
  PlayerStatEditor e = Shown(Named());
  // The total is typed before the left box because typing a total estimates its split again and
  // would overwrite the left value. The right boxes follow as total less left: 400 at bats and 124
  // hits make .310.
  e.Set(BatTot(kRowAB), "500");
  e.Set(BatLeft(kRowAB), "100");
  e.Set(BatTot(kRowH), "149");
  e.Set(BatLeft(kRowH), "25");
  EXPECT_EQ(e.BattingAverageCaption(), "Avg .298  L .250  R .310");
  // 12.2 innings are 38 outs, so 5 earned runs give 5 × 27 / 38 = 3.55. No innings give 0.00
  // instead of a division by zero, and 500 runs in one out would be 13500, which is held at
  // 999.00.
  const std::tuple<const char*, const char*, const char*> eras[] = {
      {"12.2", "5", "ERA  3.55"}, {"12", "5", "ERA  3.75"}, {"", "5", "ERA  0.00"}, {"0.1", "500", "ERA  999.00"}};
  for (const auto& [ip, er, caption] : eras) {
    e.Set(PitchMisc(5), ip);
    e.Set(PitchMisc(7), er);
    EXPECT_EQ(e.EraCaption(), caption) << ip;
  }
}

TEST(PlayerStatEditor, ATypedTotalEstimatesItsSplit) {
  struct Case {
    const char* name;
    const char* bats;
    int realAtBats, realGames;
    int atBats, leftAtBats;  // typed first; 0 leaves the default share
    int row, total, left, right;
  };
  // The real at bats and games choose the share for left-handers: 470 in 149 games is about 3.15 a
  // game. Totals of 1000 make the share readable to three digits, so a switch hitter's at-bat kind
  // uses .260 and his hit kind .264. The last case types 10 of 400 against left, yet the AB row
  // still splits 1000 by the default .310.
  const Case cases[] = {
      {"left-hander, tier 3 to 3.5", "L", 470, 149, 0, 0, kRowAB, 100, 24, 76},
      {"left-hander regular: hits", "L", 600, 150, 400, 100, kRowH, 120, 29, 91},
      {"left-hander regular: home runs", "L", 600, 150, 400, 100, kRowHR, 30, 7, 23},
      {"left-hander regular: strikeouts", "L", 600, 150, 400, 100, kRowK, 80, 20, 60},
      {"switch hitter: at-bat kind", "S", 0, 0, 0, 0, kRowSF, 1000, 260, 740},
      {"switch hitter: hit kind", "S", 0, 0, 0, 0, kRowBB, 1000, 264, 736},
      {"the AB row keeps the default share", "R", 470, 149, 400, 10, kRowAB, 1000, 310, 690},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Named(c.bats);
    p.RealBattingTotals().Set(bl::AtBats, c.realAtBats);
    p.BattingExtra(1).Set(be::Games, c.realGames);
    PlayerStatEditor e = Shown(p);
    // These at bats set the share that later rows follow. The left box comes second, since typing
    // the total replaces it with an estimate.
    if (c.atBats) {
      e.Set(BatTot(kRowAB), std::to_string(c.atBats));
      e.Set(BatLeft(kRowAB), std::to_string(c.leftAtBats));
    }
    e.Set(BatTot(c.row), std::to_string(c.total));
    EXPECT_EQ(e.Text(BatLeft(c.row)), std::to_string(c.left)) << c.name;
    EXPECT_EQ(e.Text(BatRight(c.row)), std::to_string(c.right)) << c.name;
  }
  PlayerStatEditor e = Shown(Named());
  e.Set(BatTot(kRowHR), "5");
  // 5 less 7.5 is -2.5, and the cut goes down to -3, not toward zero as a C++ cast would.
  e.Set(BatLeft(kRowHR), "7.5");
  EXPECT_EQ(e.Text(BatRight(kRowHR)), "-3") << "batting cuts to a whole number";
  // Pitching keeps the fraction: 45.2 less 20.1 stays 25.1.
  e.Set(PitchTot(kRowH), "45.2");
  e.Set(PitchLeft(kRowH), "20.1");
  EXPECT_EQ(e.Text(PitchRight(kRowH)), "25.1") << "pitching does not";
}

// Shared by the two tests of Save. The boxes are typed in list order, so each total stands before
// its left box; the other way round the estimate would replace the left value.
struct RuleCase {
  const char* name;
  std::vector<std::pair<Box, const char*>> typed;
  const char* message;  // "" saves
};

TEST(PlayerStatEditor, SaveChecksTheEightRulesInOrder) {
  // The first broken rule gives the message, so each case must pass the rules before the one it
  // tests. CG 300 of G 300 breaks no CG rule, but G itself is over the limit for totals. Left and
  // right are checked singly: 3 hits in 2 at bats fail although the totals are 5 in 10. Doubles,
  // triples and home runs add up to 42, one too many for 41 hits and just right for 42.
  const RuleCase cases[] = {
      {"a negative hold", {{PitchMisc(15), "-1"}}, "All entries must be greater than or equal to zero!"},
      {"splits off the total", {{BatRight(kRowBB), "3"}}, "Left splits + right splits must equal the total!"},
      {"fielding games 256", {{Field(4, kFieldG), "256"}}, "All fielding stats except A and PO must be below 255!"},
      {"fielding errors 255 pass", {{Field(4, kFieldE), "255"}}, ""},
      {"a split RBI of 256", {{BatTot(kRowRBI), "256"}, {BatLeft(kRowRBI), "256"}},
       "All batting\\pitching splits except AB, BB and K must be below 255!"},
      {"262 hits are exempt", {{BatTot(kRowAB), "700"}, {BatLeft(kRowAB), "200"}, {BatTot(kRowH), "262"}, {BatLeft(kRowH), "62"}}, ""},
      {"holds of 256", {{PitchMisc(15), "256"}}, "All batting\\pitching totals except AB, H, R and IP must be below 255!"},
      {"CG 300 of G 300 fails through G", {{PitchMisc(1), "300"}, {PitchMisc(4), "300"}},
       "All batting\\pitching totals except AB, H, R and IP must be below 255!"},
      {"more hits than at bats against left", {{BatTot(kRowAB), "10"}, {BatLeft(kRowAB), "2"}, {BatTot(kRowH), "5"}, {BatLeft(kRowH), "3"}},
       "H may not exceed AB!"},
      {"2B 10 3B 2 HR 30 of H 41", {{BatTot(kRowAB), "100"}, {BatLeft(kRowAB), "100"}, {BatTot(kRowH), "41"}, {BatLeft(kRowH), "41"},
        {BatTot(kRow2B), "10"}, {BatLeft(kRow2B), "10"}, {BatTot(kRow3B), "2"}, {BatLeft(kRow3B), "2"},
        {BatTot(kRowHR), "30"}, {BatLeft(kRowHR), "30"}},
       "2B + 3B + HR totals may not exceed H totals!"},
      {"the same with H 42", {{BatTot(kRowAB), "100"}, {BatLeft(kRowAB), "100"}, {BatTot(kRowH), "42"}, {BatLeft(kRowH), "42"},
        {BatTot(kRow2B), "10"}, {BatLeft(kRow2B), "10"}, {BatTot(kRow3B), "2"}, {BatLeft(kRow3B), "2"},
        {BatTot(kRowHR), "30"}, {BatLeft(kRowHR), "30"}},
       ""},
      {"CG 5 of G 4", {{PitchMisc(1), "4"}, {PitchMisc(4), "5"}}, "CG totals may not exceed G!"},
  };
  for (const RuleCase& c : cases) {
    PlayerRecord p = Named();
    const PlayerRecord before = p;
    PlayerStatEditor e = Shown(p);
    for (const auto& [box, text] : c.typed) e.Set(box, text);
    const SaveOutcome out = e.Save(p, nullptr);
    EXPECT_EQ(out.saved, std::string(c.message).empty()) << c.name;
    EXPECT_EQ(out.message, c.message) << c.name;
    // A refusal must leave the record as it was, byte for byte, so the checks have to be finished
    // before the first write.
    if (!out.saved) {
      EXPECT_EQ(p.bytes, before.bytes) << c.name;
    }
  }
}

TEST(PlayerStatEditor, AValuePastItsFieldRefusesNamingPlayerAndColumn) {
  // These values pass the eight rules, which exempt at bats, innings and putouts from the 255
  // limit, and are stopped by the size of the stored field. The lines are tested before the total:
  // 40000 against left is named as vsL, while 20000 on each side fit and their total is named.
  // Innings are limited as outs: 10922.1 is 32767 outs and fits, 10922.2 is one more.
  const RuleCase cases[] = {
      {"16-bit at bats", {{BatTot(kRowAB), "40000"}, {BatLeft(kRowAB), "40000"}},
       "Ed Ruiz: Batting vsL AB 40000 is outside 0 to 32767; nothing was saved."},
      {"their total", {{BatTot(kRowAB), "40000"}, {BatLeft(kRowAB), "20000"}},
       "Ed Ruiz: Batting Tot AB 40000 is outside 0 to 32767; nothing was saved."},
      {"innings past 32767 outs", {{PitchMisc(5), "10922.2"}},
       "Ed Ruiz: Pitching IP 10922.2 is outside 0 to 10922.1; nothing was saved."},
      {"putouts", {{Field(3, kFieldPO), "33000"}}, "Ed Ruiz: 1B PO 33000 is outside 0 to 32767; nothing was saved."},
      {"a byte range", {{Field(3, kFieldRange), "300"}}, "Ed Ruiz: 1B Range 300 is outside 0 to 255; nothing was saved."},
      {"innings of 10922.1 fit", {{PitchMisc(5), "10922.1"}}, ""},
  };
  for (const RuleCase& c : cases) {
    PlayerRecord p = Named();
    const PlayerRecord before = p;
    PlayerStatEditor e = Shown(p);
    for (const auto& [box, text] : c.typed) e.Set(box, text);
    const SaveOutcome out = e.Save(p, nullptr);
    EXPECT_EQ(out.message, c.message) << c.name;
    if (!out.saved) {
      EXPECT_EQ(p.bytes, before.bytes) << c.name;
    }
  }
}

TEST(PlayerStatEditor, SaveWritesEveryBoxAndWhatFollowsFromThem) {
  PlayerRecord p = Named("L");
  p.RealBattingTotals().Set(bl::AtBats, 999);  // not the sum of the lines
  p.Batting(1).Set(bl::AtBats, 100);
  p.Batting(4).Set(bl::AtBats, 300);
  {
    // Saved as shown, with no box touched: the totals, the save chances and
    // the batters faced are brought into line with the lines all the same.
    PlayerRecord untouched = p;
    // A pitching total that disagrees with its lines gives way to them: both lines hold no walks,
    // so 50 becomes 0. The 4 saves raise the single opportunity to 4, and the 30 at bats replace 7
    // batters faced.
    untouched.RealPitchingTotals().Set(bl::Walks, 50);  // the lines against him hold none
    untouched.PitchingAllowed(1).Set(bl::AtBats, 30);
    untouched.Pitching(1).Set(pl::Saves, 4);
    untouched.Pitching(1).Set(pl::SaveOpportunities, 1);
    untouched.Pitching(1).Set(pl::BattersFaced, 7);
    // The editor is built from the copy and saved back into it, so p keeps its mismatched total
    // for the second half of the test.
    EXPECT_TRUE(Shown(untouched).Save(untouched, nullptr).saved);
    EXPECT_EQ(untouched.RealBattingTotals().Get(bl::AtBats), 400);
    EXPECT_EQ(untouched.RealPitchingTotals().Get(bl::Walks), 0);
    EXPECT_EQ(untouched.RealPitchingTotals().Get(bl::AtBats), 30);
    EXPECT_EQ(untouched.Pitching(1).Get(pl::SaveOpportunities), 4);
    EXPECT_EQ(untouched.Pitching(1).Get(pl::BattersFaced), 30);
    EXPECT_EQ(untouched.Batting(1).Get(bl::AtBats), 100) << "the lines themselves as they were";
  }
  PlayerStatEditor e = Shown(p);
  // The total box shows 400, the sum of the lines, and not the stored 999. Typing 120 on the left
  // therefore leaves 280 on the right.
  e.Set(BatLeft(kRowAB), "120");
  // 5 saves with 3 opportunities: Save raises the opportunities to 5 and does not refuse the
  // entry.
  e.Set(PitchMisc(12), "5");
  e.Set(PitchMisc(13), "3");
  e.Set(PitchMisc(5), "45.2");
  // Batters faced are not typed. Save works them out from the boxes, here 100 at bats and 10
  // walks, which makes 110.
  e.Set(PitchTot(kRowAB), "100");
  e.Set(PitchTot(kRowBB), "10");
  // The real set stores whole innings, so the fraction is rounded. Two halves are needed to tell
  // the rule: 12.5 goes down to 12 and 13.5 up to 14.
  e.Set(Field(2, kFieldInn), "12.5");
  e.Set(Field(3, kFieldInn), "13.5");
  // A typed 0 is stored as 100, the reverse of the 105 shown as 5.
  e.Set(Single(kBunt), "0");
  e.Set(Single(kBaseRun), "11");
  e.Set(Single(kHitAndRun), "9");
  ASSERT_TRUE(e.Save(p, nullptr).saved);
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 120);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 280);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), 400);
  EXPECT_EQ(p.Pitching(1).Get(pl::SaveOpportunities), 5);
  EXPECT_EQ(p.Pitching(1).Get(pl::OutsPitched), 137);
  EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), 110);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), 100);
  EXPECT_EQ(p.Get(player::InningsAtPosition, 2), 12) << "a half to the even neighbour";
  EXPECT_EQ(p.Get(player::InningsAtPosition, 3), 14);
  EXPECT_EQ(p.Get(player::BuntSacRating), 100);
  EXPECT_EQ(p.Get(player::BaseRunningRating), 4) << "11 is outside 1 to 10 and kept out quietly";
  EXPECT_EQ(p.Get(player::HitAndRunRating), 9);
}

TEST(PlayerStatEditor, AReplaySaveKeepsTheRealTotalsAndStoresOuts) {
  PlayerRecord p = Named();
  p.RealBattingTotals().Set(bl::Hits, 77);
  PlayerExtraRecord x;
  // Two outs at third base are shown as an innings text and left alone, so the save has to turn
  // that text back into exactly 2 outs.
  x.Set(px::DefenseCounts(5, 2), 2);
  PlayerStatEditor e = Shown(p, 2, &x);
  // At bats are typed before the hits because Save refuses more hits than at bats, in the total
  // and in either split.
  e.Set(BatTot(kRowAB), "100");
  e.Set(BatTot(kRowH), "10");
  // Replay innings are stored as outs in the extra record, so 123.2 becomes 371 with no rounding
  // to whole innings. Save needs the pointer to x for this.
  e.Set(Field(4, kFieldInn), "123.2");
  e.Set(Single(kSBvsCatcher), "12");
  ASSERT_TRUE(e.Save(p, &x).saved);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::Hits), 77);
  EXPECT_EQ(p.Batting(2).Get(bl::Hits) + p.Batting(5).Get(bl::Hits), 10);
  EXPECT_EQ(x.Get(px::DefenseCounts(4, 2)), 371);
  EXPECT_EQ(x.Get(px::DefenseCounts(5, 2)), 2) << "an unchanged box keeps its outs";
  EXPECT_EQ(p.Get(player::CatcherStolenBases, 2), 12);
}

// League norms shared by the batting and pitching commands. The expected boxes in both tests are
// worked from these figures, so changing one value here moves many of them.
records::EraRecord ExampleEra() {
  namespace era = records::era;
  records::EraRecord r;
  const std::pair<records::At<double>, double> values[] = {
      {era::Hits, 260}, {era::Doubles, 45}, {era::Triples, 7}, {era::HomeRuns, 20}, {era::Walks, 85},
      {era::Strikeouts, 150}, {era::HitByPitch, 6}, {era::SacrificeHits, 8}, {era::SacrificeFlies, 7},
      {era::StolenBases, 15}, {era::GroundedIntoDoublePlays, 18}, {era::EarnedRunAverage, 4.0}, {era::RunsPerGame, 4.5}};
  for (const auto& [field, v] : values) r.Set(field, v);
  return r;
}

// Compares the box texts, so "0" and an empty box are different results. A failure names the case
// and the row, not the group.
void ExpectBoxes(const PlayerStatEditor& e, const std::vector<std::pair<Box, const char*>>& expected, const char* name) {
  for (const auto& [box, text] : expected) EXPECT_EQ(e.Text(box), text) << name << " row " << box.row;
}

TEST(PlayerStatEditor, BattingLinesFromAttributes) {
  const records::EraRecord era = ExampleEra();
  PlayerStatEditor e = Shown(Named());
  // The commands take their input from the choices, not from the record shown. The average is a
  // text, and 505 at bats at .260 give 131.3, so 131 hits.
  e.choices.battingGames = 150;
  e.choices.starter = 4;
  e.choices.average = ".260";
  ASSERT_TRUE(CreateBattingStats(e, &era).done);
  ExpectBoxes(e, {{BatMisc(1), "150"}, {BatTot(kRowBB), "43"}, {BatTot(kRowAB), "505"}, {BatTot(kRowH), "131"},
                  {BatTot(kRow2B), "23"}, {BatTot(kRow3B), "4"}, {BatTot(kRowHR), "10"}, {BatTot(kRowK), "76"},
                  {BatTot(kRowHBP), "3"}, {BatTot(kRowSH), "4"}, {BatTot(kRowSF), "4"}, {BatMisc(3), "8"},
                  {BatMisc(4), "4"}, {BatMisc(2), "65"}, {BatMisc(5), "9"}},
              "worked example");
  // The command fills totals and splits together. They must add up in each row, or Save would
  // refuse the lines it made.
  for (int row = 1; row <= kStatSplitRows; ++row)
    EXPECT_EQ(e.Value(BatLeft(row)) + e.Value(BatRight(row)), e.Value(BatTot(row))) << row;

  e.choices.average = ".300";
  // The first attribute at 0 and the second at 6 are the "no power, all speed" of the label below:
  // home runs fall to 0 and 32 steals are expected.
  e.choices.battingAttributes = {0, 6, 3, 3};
  ASSERT_TRUE(CreateBattingStats(e, &era).done);
  ExpectBoxes(e, {{BatTot(kRowHR), "0"}, {BatTot(kRowSH), "0"}, {BatMisc(3), "32"}, {BatMisc(4), "8"}},
              "no power, all speed");

  const PlayerStatEditor before = e;
  // Each entry spoils one input and keeps the other two valid: no games, an average of .460, or no
  // row of norms. The at bats must still be those of the last successful run.
  const std::tuple<int, const char*, const records::EraRecord*, const char*> refusals[] = {
      {0, ".260", &era, "Missing Games Played!"},
      {150, ".460", &era, "Invalid Batting Average!"},
      {150, ".260", nullptr, "No league norms for this player's season!"},
  };
  for (const auto& [games, average, row, message] : refusals) {
    e.choices.battingGames = games;
    e.choices.average = average;
    const CommandOutcome out = CreateBattingStats(e, row);
    EXPECT_EQ(out.message, message);
    EXPECT_EQ(e.Text(BatTot(kRowAB)), before.Text(BatTot(kRowAB))) << "no box changed";
  }
}

TEST(PlayerStatEditor, PitchingLinesFromAttributes) {
  const records::EraRecord era = ExampleEra();
  PlayerStatEditor e = Shown(Named());
  // 32 games in role 0 become 32 starts and 192 innings, 6 a game. Earned runs follow from the
  // typed ERA: 3.50 × 192 / 9 is 74.67, so 75.
  e.choices.pitchingGames = 32;
  e.choices.role = 0;
  e.choices.era = "3.50";
  ASSERT_TRUE(CreatePitchingStats(e, &era).done);
  ExpectBoxes(e, {{PitchMisc(2), "32"}, {PitchMisc(4), "3"}, {PitchMisc(5), "192"}, {PitchMisc(7), "75"},
                  {PitchMisc(6), "84"}, {PitchMisc(10), "13"}, {PitchMisc(11), "9"}, {PitchMisc(12), "0"},
                  {PitchMisc(13), "0"}, {PitchMisc(14), "1"}, {PitchTot(kRowAB), "689"}, {PitchTot(kRowH), "171"},
                  {PitchTot(kRow2B), "29"}, {PitchTot(kRow3B), "5"}, {PitchTot(kRowHR), "13"},
                  {PitchTot(kRowBB), "44"}, {PitchTot(kRowK), "105"}, {PitchTot(kRowHBP), "4"},
                  {PitchTot(kRowSH), "6"}, {PitchTot(kRowSF), "5"}},
              "starter");
  // The same editor is used again, so the closer's lines must replace the starter's. 68 innings at
  // 2.50 give 18.9 earned runs, rounded to 19.
  e.choices.pitchingGames = 65;
  e.choices.role = 5;
  e.choices.era = "2.50";
  ASSERT_TRUE(CreatePitchingStats(e, &era).done);
  ExpectBoxes(e, {{PitchMisc(5), "68"}, {PitchMisc(7), "19"}, {PitchMisc(6), "21"}, {PitchMisc(10), "5"},
                  {PitchMisc(11), "3"}, {PitchMisc(12), "30"}, {PitchMisc(13), "33"}},
              "closer");
  e.choices.pitchingGames = -1;
  EXPECT_EQ(CreatePitchingStats(e, &era).message, "You Must Select A Number Of Games Pitched!");
  // A valid number of games is needed here, as the missing-games message would otherwise come
  // before the ERA is looked at.
  e.choices.pitchingGames = 10;
  e.choices.era = "10.5";
  EXPECT_EQ(CreatePitchingStats(e, &era).message, "Invalid ERA!");
  EXPECT_EQ(e.Text(PitchMisc(1)), "65") << "no box changed";
}

TEST(PlayerStatEditor, FieldingLinesFromAttributes) {
  struct Entry {
    int position, range;
  };
  struct Case {
    const char* name;
    int starter;
    std::array<Entry, 3> entries;
    std::vector<std::pair<Box, const char*>> expected;
  };
  // An entry of position 0 is an unused slot, whatever its range says. One position gets all 150
  // games, while two share them at 75 each. With the arm box blank, the better of the outfield
  // ranges 4 and 7 is put in.
  const Case cases[] = {
      {"one shortstop", 4, {{{6, 8}, {0, 5}, {0, 5}}},
       {{Field(6, kFieldG), "150"}, {Field(6, kFieldA), "427"}, {Field(6, kFieldPO), "207"},
        {Field(6, kFieldDP), "93"}, {Field(6, kFieldE), "17"}, {Field(6, kFieldRange), "8"}}},
      {"second and short at 60%", 3, {{{4, 6}, {6, 5}, {0, 5}}},
       {{Field(4, kFieldG), "75"}, {Field(4, kFieldA), "156"}, {Field(4, kFieldPO), "102"}, {Field(4, kFieldDP), "40"},
        {Field(4, kFieldE), "5"}, {Field(6, kFieldA), "166"}, {Field(6, kFieldPO), "80"}, {Field(6, kFieldDP), "36"},
        {Field(6, kFieldE), "7"}}},
      {"an empty arm takes the best outfield range", 4, {{{7, 4}, {8, 7}, {0, 5}}}, {{Single(kArmOF), "7"}}},
  };
  for (const Case& c : cases) {
    PlayerStatEditor e = Shown(Named());
    // The games box has to be filled as well as the choices: without it the command stops with the
    // message tested at the end.
    e.Set(BatMisc(1), "150");
    e.choices.battingGames = 150;
    e.choices.battingGamesText = "150";  // the fielding command reads the list's text
    e.choices.starter = c.starter;
    for (std::size_t i = 0; i < 3; ++i) {
      e.choices.position[i] = c.entries[i].position;
      e.choices.range[i] = c.entries[i].range;
    }
    ASSERT_TRUE(CreateFieldingStats(e).done) << c.name;
    ExpectBoxes(e, c.expected, c.name);
  }
  // Each row holds three pairs of position and range. Refused are the same position picked twice,
  // a position with range 0, and no position at all.
  const std::array<std::array<int, 6>, 3> refused = {{{6, 8, 6, 5, 0, 5}, {6, 0, 0, 5, 0, 5}, {0, 5, 0, 5, 0, 5}}};
  for (const auto& r : refused) {
    PlayerStatEditor e = Shown(Named());
    e.Set(BatMisc(1), "150");
    e.choices.position = {r[0], r[2], r[4]};
    e.choices.range = {r[1], r[3], r[5]};
    const CommandOutcome out = CreateFieldingStats(e);
    EXPECT_EQ(out.message, "You Must Enter At Least One Position With A Range Rating!");
    EXPECT_EQ(out.title, "Invalid Selection!");
  }
  PlayerStatEditor e = Shown(Named());
  EXPECT_EQ(CreateFieldingStats(e).message, "Player Must Have Games Played Entered!");
}

TEST(PlayerStatEditor, PlayingTimeScalesTheTotals) {
  struct Case {
    const char* name;
    const char* percent;
    bool raise;
    std::vector<std::pair<Box, const char*>> before, after;
    const char* message;
  };
  // Results are rounded to the nearest whole number: 1% more turns 5 into 5.05 and back to 5, but
  // 60 into 60.6 and so 61. 10% less turns 505 into 454.5, which goes up to 455, unlike the
  // fielding innings, where a half goes to the even neighbour. Lowering by -5% raises 100 to 105.
  const Case cases[] = {
      {"1% keeps 5 home runs", "1", true, {{BatTot(kRowAB), "500"}, {BatTot(kRowHR), "5"}}, {{BatTot(kRowHR), "5"}}, ""},
      {"and raises 60 to 61", "1", true, {{BatTot(kRowAB), "500"}, {BatTot(kRowHR), "60"}}, {{BatTot(kRowHR), "61"}}, ""},
      {"10% lower", "10", false, {{BatTot(kRowAB), "505"}, {BatTot(kRowH), "131"}, {BatTot(kRowHR), "10"}},
       {{BatTot(kRowAB), "455"}, {BatTot(kRowH), "118"}, {BatTot(kRowHR), "9"}}, ""},
      {"a negative percentage turns round", "-5", false, {{BatTot(kRowAB), "100"}}, {{BatTot(kRowAB), "105"}}, ""},
      {"0 writes empty boxes as 0", "0", true, {}, {{PitchMisc(3), "0"}, {Field(5, kFieldTP), "0"}}, ""},
      {"760 plate appearances", "1", false, {{BatTot(kRowAB), "700"}, {BatTot(kRowBB), "60"}}, {{BatTot(kRowAB), "700"}},
       "Invalid Adjustment!"},
      {"more than 99% lower", "99.5", false, {}, {}, "To much adjustment!"},
  };
  for (const Case& c : cases) {
    PlayerStatEditor e = Shown(Named());
    for (const auto& [box, text] : c.before) e.Set(box, text);
    e.choices.projection = c.percent;
    const CommandOutcome out = AdjustPlayingTime(e, c.raise);
    EXPECT_EQ(out.message, c.message) << c.name;
    ExpectBoxes(e, c.after, c.name);
    // Left and right must still add up to the total, after a refusal too, since a half-applied
    // change would break the sum.
    EXPECT_EQ(e.Value(BatLeft(kRowAB)) + e.Value(BatRight(kRowAB)), e.Value(BatTot(kRowAB))) << c.name;
  }
}

}  // namespace
}  // namespace halvar::rosters::editors
