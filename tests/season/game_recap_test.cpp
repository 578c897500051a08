// The game recap of a box held in the buffers: the half-inning sentences, the
// game notes, the batters' feats and the pitchers of record, built by hand;
// and the recap of seeded games through the real step.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "season/box/box_save.h"
#include "season/box/box_state.h"
#include "season/box/game_recap.h"
#include "season/box/game_reports.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::season {
namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace bp = records::box_pitching;
namespace pr = records::player;

// Writes a made-up game straight into the shared box buffers, tells its recap and compares the
// text word for word. SetUp starts Boston at Chicago, empties the buffers and marks the game as
// over. The helpers then fill in half-innings, roster places and pitching decisions, and each test
// calls GameRecapLines for plain lines or BuildGameRecap with its own receiver. Side 1 is the
// visitor and side 2 the home club throughout. The box, the engine's game and the league tables
// are globals, so a change made in one pass of a loop is still there in the next.
class GameRecapTest : public ::testing::Test {
 protected:
  // A skip or failed assertion here returns from SetUp, and the test body is then not run, so the
  // tests may take the rosters and the started game for granted.
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
    ASSERT_TRUE(season_.Start(1, 2));  // Boston (BOS) at Chicago (CHA)
    auto& box = Box();
    // Clearing comes before the fields below are set; after them it would wipe them out again.
    ClearBoxBuffers(box);
    auto& s = box.BoxSummary;
    // The two club numbers must match the game that was started: with another home club in the box
    // the recap comes back empty.
    s.Set(bs::VisitorTeamNumber, 1);
    s.Set(bs::HomeTeamNumber, 2);
    s.Set(bs::Inning, 9);
    // Without this mark the recap has no lines at all, however full the box is.
    H(bh::RecapMark, bh::kRecapPresent);
    engine::TheGame().GameOver = true;
  }

  // The value's type is deduced from the argument and handed on as it is, which is why callers
  // spell out std::uint8_t or std::string rather than pass a bare literal.
  template <class F, class V>
  void H(F field, V value) {
    auto& h = Box().BoxHeader;
    h.Set(h.Tail(field), value);
  }

  // One half-inning is spread over two records: runs and errors go to BoxSummary, hits, walks and
  // batters to BoxHeader. `side` is the club at bat.
  void HalfInning(int side, int inning, int runs, int hits, int walks, int errors, int batters) {
    auto& s = Box().BoxSummary;
    s.Set(bs::RunsByInning(inning, side), static_cast<std::uint8_t>(runs));
    // Errors are kept under the club that fielded, so the errors that helped side 1 at bat are
    // stored for side 2, and the other way round.
    s.Set(bs::ErrorsByInning(inning, side == 1 ? 2 : 1), static_cast<std::uint8_t>(errors));
    H(bh::HitsByInning(inning, side), static_cast<std::uint8_t>(hits));
    H(bh::WalksByInning(inning, side), static_cast<std::uint8_t>(walks));
    H(bh::BattersByInning(inning, side), static_cast<std::uint8_t>(batters));
  }

  // A reference into the loaded roster, not a copy; writing through it would change the club for
  // the rest of the test.
  records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[side][p]; }
  std::string Name(int side, int p) {
    // The stored names may carry padding, so both are trimmed before they are joined to match the
    // recap's text.
    return platform::Trim(Player(side, p).Get(pr::FirstName)) + " " + platform::Trim(Player(side, p).Get(pr::LastName));
  }

  // Roster place p of the side stands at box place n with a game.
  void Place(int side, int p, int n) {
    auto& s = Box().BoxSummary;
    // The box row is tied to the man by his record number. His roster place p and his box place n
    // are separate: Place(1, 11, 2) puts roster man 11 on row 2.
    s.Set(bs::BoxPlayerRecordNumbers(n, side), Player(side, p).Get(pr::RecordNumber));
    s.GameBattingExtras(n, side).Set(bx::Games, 1);
  }

  // The lines between the header and the batters' paragraph.
  static std::vector<std::string> Innings(const std::vector<std::string>& recap) {
    std::vector<std::string> lines;
    // Entries 0 to 2 are a blank, "Recap" and another blank, so the telling begins at 3. The next
    // blank ends the half-innings; without that stop the batters' lines would be collected too.
    for (std::size_t i = 3; i < recap.size() && !recap[i].empty(); ++i) lines.push_back(recap[i]);
    return lines;
  }

  // Boston's starter won with a solid start; Chicago's reliever lost; a
  // Boston closer saved the game with a 1-2-3 ninth.
  void PitchersOfRecord() {
    auto& s = Box().BoxSummary;
    // The earned runs double as the runs allowed, and all the hits, walks and strikeouts go on the
    // first of the two hands' lines. Tests that split them by hand must overwrite these.
    auto pitch = [&](int side, int p, int n, int outs, int er, int h, int bb, int k, int bf) {
      Place(side, p, n);
      auto line = s.GamePitching(n, side);
      line.Set(bp::OutsPitched, static_cast<std::uint8_t>(outs)), line.Set(bp::EarnedRuns, static_cast<std::uint8_t>(er));
      line.Set(bp::RunsAllowed, static_cast<std::uint8_t>(er)), line.Set(bp::BattersFaced, static_cast<std::uint8_t>(bf));
      auto allowed = s.GamePitchingAllowed(n, side, 1);
      allowed.Set(bb::Hits, static_cast<std::uint8_t>(h)), allowed.Set(bb::Walks, static_cast<std::uint8_t>(bb));
      allowed.Set(bb::Strikeouts, static_cast<std::uint8_t>(k));
    };
    // 22 outs are 7 innings and one out, told as "7.1"; the closer's 3 outs from 3 batters make
    // his 1-2-3 inning, and the loser's single out reads ".1 IP".
    pitch(1, 1, 1, 22, 2, 6, 1, 5, 28);
    pitch(1, 11, 2, 3, 0, 0, 0, 1, 3);
    pitch(2, 12, 1, 1, 1, 1, 0, 0, 2);
    s.Set(bs::PitchersUsedCounts(1), 3);
    s.Set(bs::PitchersUsed(1, 1), 1);
    s.Set(bs::PitchersUsed(2, 2), 13);
    s.Set(bs::PitchersUsedCounts(2), 2);
    s.Set(bs::WinningSide, 1), s.Set(bs::WinningPitcher, 1), s.Set(bs::SavePitcher, 11);
    s.Set(bs::LosingSide, 2), s.Set(bs::LosingPitcher, 12);
    // The game just ended on the screen keeps the same decisions.
    auto& g = engine::TheGame();
    g.LeadingSide = 1, g.TrailingSide = 2, g.WinningPitcher = 1, g.LosingPitcher = 12, g.SavePitcher = 11;
    // Each decision is held twice, as a roster index above and as a record number here. Change one
    // without the other and the two name different men.
    s.Set(bs::WinnerRecordNumber, Player(1, 1).Get(pr::RecordNumber));
    s.Set(bs::SaverRecordNumber, Player(1, 11).Get(pr::RecordNumber));
    s.Set(bs::LoserRecordNumber, Player(2, 12).Get(pr::RecordNumber));
    // The 4-3 score agrees with side 1 as the winner. That matters because the page and paper
    // recaps take the winning side from the runs.
    s.Set(bs::Runs(1), 4), s.Set(bs::Runs(2), 3);
    // The sources of "10-3", "7-9" and "22nd save" in the expected texts; the box carries these
    // counts itself, and the tests do not work them out from the roster.
    H(bh::WinningPitcherWins, std::uint8_t{10}), H(bh::WinningPitcherLosses, std::uint8_t{3});
    H(bh::LosingPitcherWins, std::uint8_t{7}), H(bh::LosingPitcherLosses, std::uint8_t{9});
    H(bh::SavePitcherSaves, std::uint8_t{22});
    H(bh::BattersByInning(9, 2), std::uint8_t{2});  // the batter who ended it is not counted
  }

  testing::SeasonGame season_;
};

// Each row gets an inning of its own, all for Boston, so one recap covers the whole table and also
// proves the order of the sentences.
TEST_F(GameRecapTest, NotableHalfInningsAreToldInTheirWords) {
  struct Case {
    int runs, hits, walks, errors, batters;
    const char* sentence;  // empty: not notable
  };
  // Seven batters are enough for the "Sent 7 batters" opening, while six still start with
  // "Scored". Without a run, four hits, two errors, or a hit with a walk and an error are told,
  // but two walks alone are not. A single hit or error is written "a hit" or "an error", a single
  // walk "one walk".
  const Case cases[] = {
      {4, 3, 1, 1, 9, "Sent 9 batters to the plate scoring 4 runs on 3 hits, one walk and an error."},
      {0, 4, 0, 0, 8, "Sent 8 batters to the plate Failed to score on 4 hits."},
      {2, 3, 0, 1, 6, "Scored 2 runs on 3 hits, and an error."},
      {1, 0, 1, 1, 4, "Scored 1 run on one walk and an error."},
      {1, 0, 0, 0, 7, "Sent 7 batters to the plate scoring 1 run."},
      {0, 1, 1, 1, 5, "Failed to score on a hit, one walk and an error."},
      {0, 0, 0, 2, 5, "Failed to score on 2 errors."},
      {0, 0, 2, 0, 5, ""},  // two walks and nothing more is not a story
      {1, 2, 2, 0, 6, "Scored 1 run on 2 hits and 2 walks."},
      {0, 0, 0, 0, 3, ""},
      {3, 1, 0, 0, 4, "Scored 3 runs on a hit."},
  };
  std::vector<std::string> want;
  int inning = 0;
  for (const auto& c : cases) {
    // The inning is advanced in this call, so the first row is inning 1 and the label below uses
    // the same number. A row without a sentence still uses up its inning: the tenth row leaves a
    // gap and the last is the 11th.
    HalfInning(1, ++inning, c.runs, c.hits, c.walks, c.errors, c.batters);
    const std::string label = league::OrdinalText(inning) + ":";
    if (*c.sentence) want.push_back("BOS " + label + " " + c.sentence);
  }
  // Raised from the 9 of SetUp to match the eleven rows written above.
  Box().BoxSummary.Set(bs::Inning, 11);
  const auto recap = GameRecapLines();
  // Stops the test here if the recap is shorter, since the next three checks index it directly.
  ASSERT_GE(recap.size(), 3u);
  EXPECT_EQ(recap[0], "");
  EXPECT_EQ(recap[1], "Recap");
  EXPECT_EQ(recap[2], "");
  EXPECT_EQ(Innings(recap), want);
}

TEST_F(GameRecapTest, GameNotesFollowTheirHalfInningWithTheScoreAfterThePlay) {
  HalfInning(2, 9, 2, 2, 0, 0, 5);
  HalfInning(1, 10, 0, 0, 0, 0, 3);  // a note alone takes the label
  // Writes all seven fields of note n, which counts from 1. `visitor` and `home` are the score
  // after the play, whichever side was batting.
  auto note = [&](int n, int inning, int side, int player, const char* text, int effect, int visitor, int home) {
    H(bh::GameNoteInnings[n], static_cast<std::uint8_t>(inning));
    H(bh::GameNoteSides[n], static_cast<std::uint8_t>(side));
    H(bh::GameNotePlayers[n], static_cast<std::uint8_t>(player));
    H(bh::GameNoteTexts[n], std::string(text));
    H(bh::GameNoteEffects[n], static_cast<std::uint8_t>(effect));
    H(bh::GameNoteVisitorScores[n], static_cast<std::uint8_t>(visitor));
    H(bh::GameNoteHomeScores[n], static_cast<std::uint8_t>(home));
  };
  // Effect 1 reads "to tie the score". The blanks around the text are there on purpose: the
  // expected line has a single blank on either side of it.
  note(1, 9, 2, 4, "  singled scoring 1 ", 1, 3, 3);
  // Effect 2 for the home club in the 9th reads "to win the game"; the same effect for the visitor
  // in the 3rd reads "to take the lead" in a later test.
  note(2, 9, 2, 5, "doubled scoring 1", 2, 3, 4);
  note(3, 10, 1, 0, "", 0, 0, 0);
  note(4, 12, 1, 3, "homered", 2, 5, 4);  // an inning nobody batted in is not told
  Box().BoxSummary.Set(bs::Inning, 9);
  // A half-inning's sentence comes before its notes, which are indented to the width of "CHA 9th:
  // ", nine characters. The 10th has no sentence and its note has neither player nor text, so just
  // the label and the closing punctuation are left.
  const std::vector<std::string> want = {
      "CHA 9th: Scored 2 runs on 2 hits.",
      "CHA      " + Name(2, 4) + " singled scoring 1 to tie the score.  BOS  3 CHA 3.",
      "CHA      " + Name(2, 5) + " doubled scoring 1 to win the game.  BOS  3 CHA 4.",
      "BOS 10th:. ",
  };
  EXPECT_EQ(Innings(GameRecapLines()), want);
}

TEST_F(GameRecapTest, NotableBattersListTheirFeats) {
  auto& s = Box().BoxSummary;
  auto bat = [&](int n, int side, int ab, int h, int d, int t, int hr, int bb, int k, int rbi) {
    auto b = s.GameBatting(n, side, 2);
    b.Set(bb::AtBats, static_cast<std::uint8_t>(ab)), b.Set(bb::Hits, static_cast<std::uint8_t>(h));
    b.Set(bb::Doubles, static_cast<std::uint8_t>(d)), b.Set(bb::Triples, static_cast<std::uint8_t>(t));
    b.Set(bb::HomeRuns, static_cast<std::uint8_t>(hr)), b.Set(bb::Walks, static_cast<std::uint8_t>(bb));
    b.Set(bb::Strikeouts, static_cast<std::uint8_t>(k)), b.Set(bb::RunsBattedIn, static_cast<std::uint8_t>(rbi));
  };
  Place(1, 2, 1);
  // Three hits in five at bats with a double and a homer leave one single, which the line does not
  // mention; it shows in the "3 for 5" alone.
  bat(1, 1, 5, 3, 1, 0, 1, 0, 0, 4);
  Place(1, 3, 2);
  bat(2, 1, 4, 0, 0, 0, 0, 0, 4, 0);
  Place(1, 4, 3);
  bat(3, 1, 4, 1, 0, 0, 0, 0, 1, 0);  // an ordinary game is not told
  Place(2, 6, 1);
  // Four hits less a double, a triple and a homer leave the single that completes the cycle. The
  // recap has no word for the cycle and simply lists the parts.
  bat(1, 2, 4, 4, 1, 1, 1, 0, 0, 3);  // the cycle
  s.GameBattingExtras(1, 2).Set(bx::Runs, 3);
  s.GameBattingExtras(1, 2).Set(bx::StolenBases, 2);
  const auto recap = GameRecapLines(true);
  const std::vector<std::string> want = {
      "BOS  " + Name(1, 2) + ": 3 for 5, double, HR, 4 RBI.",
      "BOS  " + Name(1, 3) + ": 4 K.",
      "CHA  " + Name(2, 6) + ": 4 for 4, double, triple, HR, 3 RBI, 3 runs, 2 SB.",
  };
  // No half-inning was written, so the batters start at index 4, after the three heading lines and
  // the blank that ends the empty innings part. The check keeps begin() + 4 inside the vector.
  ASSERT_GE(recap.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(recap.begin() + 4, recap.end()), want)
      << "the current game's report stops after the batters";
}

// The window's page of an exhibition still being played lists a batter whose
// game is not counted yet; other pages, paper and the file never do.
TEST_F(GameRecapTest, OnlyThePageOfAnExhibitionInPlayListsABatterWithNoGame) {
  // A receiver that keeps the text of the batters' section and drops everything else, so its size
  // is the number of batters told.
  struct Batters : RecapOutput {
    std::vector<std::string> lines;
    void WriteRecapHeading(const std::string&) override {}
    void WriteRecapNotice(const std::string&) override {}
    void WriteRecapSectionBreak() override {}
    void WriteRecapLine(RecapSection section, int, const std::string&, const std::string&, const std::string& text,
                        bool) override {
      if (section == RecapSection::Batters) lines.push_back(text);
    }
  };
  auto& s = Box().BoxSummary;
  Place(1, 3, 2);
  // Must follow Place, which sets the count to 1. His four strikeouts in four at bats are a feat
  // that is told elsewhere, so the missing game is all that can keep him out.
  s.GameBattingExtras(2, 1).Set(bx::Games, 0);
  s.GameBatting(2, 1, 2).Set(bb::AtBats, std::uint8_t{4});
  s.GameBatting(2, 1, 2).Set(bb::Strikeouts, std::uint8_t{4});
  // Saved because the game kind belongs to the league's global state; it is put back after the
  // loop.
  const auto kind = league::League().teams.GameType;
  struct Case {
    RecapMedium medium;
    bool exhibition, inProgress;
    std::size_t listed;
  } cases[] = {{RecapMedium::Page, true, true, 1},  {RecapMedium::Page, true, false, 0},
               {RecapMedium::Page, false, true, 0}, {RecapMedium::Paper, true, true, 0},
               {RecapMedium::File, true, true, 0}};
  for (const Case& c : cases) {
    league::League().teams.GameType = c.exhibition ? league::GameKind::Exhibition : league::GameKind::League;
    league::Game().GameInProgress = c.inProgress;
    Batters out;
    BuildGameRecap(out, {.medium = c.medium, .currentGameReport = true, .gameDone = false, .queuedDraws = {}});
    EXPECT_EQ(out.lines.size(), c.listed) << static_cast<int>(c.medium) << c.exhibition << c.inProgress;
  }
  league::Game().GameInProgress = false;
  league::League().teams.GameType = kind;
}

TEST_F(GameRecapTest, ThePitchersOfRecordCloseTheRecap) {
  PitchersOfRecord();
  // Part of the wording is drawn at random; the seed makes a failure repeatable.
  formulas::SeedRandom(5);
  const auto recap = GameRecapLines();
  ASSERT_GE(recap.size(), 3u);
  // The pitchers come last, in the order winner, saver, loser, so they are counted from the end
  // and the lines before them do not matter.
  const std::string winner = recap[recap.size() - 3], saver = recap[recap.size() - 2], loser = recap.back();
  const std::string w = "BOS  " + Name(1, 1) + " pitched a solid 7.1 innings for the win: 2 earned runs, 6 hits, 1 BB, 5 K.";
  // Compared up to the end of his figures, because the season words that follow depend on the
  // draws.
  EXPECT_EQ(winner.substr(0, w.size()), w) << winner;
  EXPECT_EQ(winner.back(), '!') << "10-3 is above three wins a loss";
  EXPECT_NE(winner.find(" 10-3 on the "), std::string::npos) << winner;
  // rfind with position 0 can match at the very start and nowhere else, so this is a starts-with
  // test.
  EXPECT_EQ(saver.rfind("BOS  " + Name(1, 11) + " pitched a 1-2-3 9th to ", 0), 0u) << saver;
  EXPECT_NE(saver.find("22nd save"), std::string::npos) << saver;
  const std::string l = "CHA  " + Name(2, 12) + " took the loss: .1 IP, 1 earned run, 1 hit.";
  const std::string alternative = "CHA  " + Name(2, 12) + " was the loser: .1 IP, 1 earned run, 1 hit.";
  // The loser's clause has two wordings for these figures, and the draw decides which appears.
  EXPECT_TRUE(loser.rfind(l, 0) == 0 || loser.rfind(alternative, 0) == 0) << loser;
  EXPECT_NE(loser.find("7-9"), std::string::npos) << loser;
  // Whole innings carry no fraction and a fraction alone no leading zero: 21 outs give "7", 2 outs
  // ".2", and no outs "0".
  EXPECT_EQ(RecapInningsText(0), "0");
  EXPECT_EQ(RecapInningsText(2), ".2");
  EXPECT_EQ(RecapInningsText(21), "7");
}

// The loser's clause from his figures, his line with its zero forms and his
// season words, each row with the draws after the winner's two.
TEST_F(GameRecapTest, TheLosersLineFollowsHisFiguresAndTheDraws) {
  PitchersOfRecord();
  // With no save, no saver's line is told, and the loser's draws come straight after the winner's
  // two in the queue.
  Box().BoxSummary.Set(bs::SavePitcher, 0);
  // Zero earned runs and zero hits drop out of the line. Zero walks and strikeouts drop out only
  // after the plain "took the loss" or "was the loser"; the fuller clauses keep "0 BB, 0 K".
  struct Case {
    int outs, er, h, bb, k;
    bool started, complete, playoff;
    std::vector<double> draws;  // the loser's: his clause's when he draws one, then the season's two
    const char* text;           // after his name
  };
  // The last two draws of a row make the season words. The first picks the ending, r1 "on the
  // season" and r5 "on the year"; the second picks the verb: r1 "He's", r2 "He goes to", r5 "He's
  // now", r8 "He drops to". A row with three draws spends its first on the clause, as r8 gives "an
  // outstanding complete game".
  const double r1 = 0.05, r2 = 0.15, r4 = 0.35, r5 = 0.45, r8 = 0.75;
  // Many neighbouring rows differ by one figure to pin where the words change: 17 outs with 6
  // earned runs is "pitched poorly" but 18 is not; 20 outs with 3 earned runs is plain but 21 is
  // "solid"; 24 outs with 5 hits is "great" but with 6 "solid".
  const Case cases[] = {
      {20, 4, 9, 2, 5, true, false, false, {r5, r8},
       " pitched 6.2 innings and took the loss: 4 earned runs, 9 hits, 2 BB, 5 K. He drops to 7-9 on the year."},
      {0, 0, 0, 0, 0, false, false, false, {r1, r1, r1}, " was the loser: 0 IP. He's 7-9 on the season."},
      {3, 1, 2, 0, 0, false, false, false, {r4, r5, r5}, " took the loss: 1 IP, 1 earned run, 2 hits. He's now 7-9 on the year."},
      {4, 0, 0, 0, 0, false, false, false, {r1, r2},
       " pitched 1.1 innings and took the loss: 1.1 IP, 0 BB, 0 K. He goes to 7-9 on the season."},
      {9, 1, 3, 1, 2, false, false, false, {r1, r1},
       " pitched 3 solid innings and took the loss: 3 IP, 1 earned run, 3 hits, 1 BB, 2 K. He's 7-9 on the season."},
      {9, 2, 3, 1, 1, false, false, false, {r1, r1},
       " pitched 3 innings and took the loss: 3 IP, 2 earned runs, 3 hits, 1 BB, 1 K. He's 7-9 on the season."},
      {7, 6, 7, 1, 0, true, false, false, {r1, r1},
       " was bombed, lasted only 2.1 innings and took the loss: 6 earned runs, 7 hits, 1 BB, 0 K. He's 7-9 on the season."},
      {7, 6, 8, 2, 0, true, false, false, {r1, r1},
       " pitched poorly for 2.1 innings and took the loss: 6 earned runs, 8 hits, 2 BB, 0 K. He's 7-9 on the season."},
      {17, 6, 8, 2, 1, true, false, false, {r1, r1},
       " pitched poorly for 5.2 innings and took the loss: 6 earned runs, 8 hits, 2 BB, 1 K. He's 7-9 on the season."},
      {18, 6, 8, 2, 1, true, false, false, {r1, r1},
       " pitched 6 innings and took the loss: 6 earned runs, 8 hits, 2 BB, 1 K. He's 7-9 on the season."},
      {21, 3, 8, 1, 1, true, false, false, {r1, r1},
       " pitched 7 solid innings but took the loss: 3 earned runs, 8 hits, 1 BB, 1 K. He's 7-9 on the season."},
      {20, 3, 8, 1, 1, true, false, false, {r1, r1},
       " pitched 6.2 innings and took the loss: 3 earned runs, 8 hits, 1 BB, 1 K. He's 7-9 on the season."},
      {24, 2, 5, 1, 1, true, false, false, {r1, r1},
       " pitched a great 8 innings but took the loss: 2 earned runs, 5 hits, 1 BB, 1 K. He's 7-9 on the season."},
      {24, 2, 6, 1, 1, true, false, false, {r1, r1},
       " pitched 8 solid innings but took the loss: 2 earned runs, 6 hits, 1 BB, 1 K. He's 7-9 on the season."},
      {24, 0, 0, 0, 0, true, false, false, {r1, r1},
       " pitched a great 8 innings but took the loss: 0 BB, 0 K. He's 7-9 on the season."},
      {24, 1, 3, 2, 4, true, true, false, {r8, r1, r1},
       " pitched an outstanding complete game but took the loss: 1 earned run, 3 hits, 2 BB, 4 K. He's 7-9 on the season."},
      {24, 2, 5, 2, 4, true, true, false, {r1, r1, r1},
       " pitched a solid complete game but took the loss: 2 earned runs, 5 hits, 2 BB, 4 K. He's 7-9 on the season."},
      {24, 3, 5, 0, 4, true, true, false, {r1, r1, r1},
       " went the distance and took the loss: 3 earned runs, 5 hits, 0 BB, 4 K. He's 7-9 on the season."},
      {24, 3, 5, 0, 4, true, true, false, {r4, r1, r1},
       " pitched a complete game but took the loss: 3 earned runs, 5 hits, 0 BB, 4 K. He's 7-9 on the season."},
      {3, 0, 1, 0, 1, false, false, true, {r8, r8, r2}, " took the loss: 1 IP, 1 hit, 1 K. He goes to 0-1 in the playoffs."},
  };
  struct Pitchers : RecapOutput {
    void WriteRecapHeading(const std::string&) override {}
    void WriteRecapNotice(const std::string&) override {}
    void WriteRecapSectionBreak() override {}
    void WriteRecapLine(RecapSection section, int, const std::string&, const std::string&, const std::string& t,
                        bool) override {
      // Each pitcher's line overwrites the one before, and the loser is told last, so his line is
      // what remains.
      if (section == RecapSection::Pitchers) last = t;
    }
    std::string last;
  };
  auto& s = Box().BoxSummary;
  for (const Case& c : cases) {
    // Row 1 of side 2 is where PitchersOfRecord placed the loser. Each case overwrites his figures
    // there.
    auto line = s.GamePitching(1, 2);
    line.Set(bp::OutsPitched, static_cast<std::uint8_t>(c.outs)), line.Set(bp::EarnedRuns, static_cast<std::uint8_t>(c.er));
    line.Set(bp::GamesStarted, std::uint8_t{c.started}), line.Set(bp::CompleteGames, std::uint8_t{c.complete});
    // The hits, walks and strikeouts split over the two hands' lines.
    for (int hand = 1; hand <= 2; ++hand) {
      auto allowed = s.GamePitchingAllowed(1, 2, hand);
      // The odd one goes to the first hand: 9 hits become 5 and 4. The two shares add up to n
      // again, so the recap must sum both hands to get the figure right.
      auto share = [hand](int n) { return static_cast<std::uint8_t>(hand == 1 ? n - n / 2 : n / 2); };
      allowed.Set(bb::Hits, share(c.h)), allowed.Set(bb::Walks, share(c.bb)), allowed.Set(bb::Strikeouts, share(c.k));
    }
    // Written in each pass, blank included, because the box keeps the mark from one case to the
    // next.
    s.Set(bs::PlayoffGame, std::string(c.playoff ? "Y" : " "));
    H(bh::LosingPitcherWins, static_cast<std::uint8_t>(c.playoff ? 0 : 7));
    H(bh::LosingPitcherLosses, static_cast<std::uint8_t>(c.playoff ? 1 : 9));
    Pitchers out;
    RecapRun run;
    run.medium = RecapMedium::Paper;
    // The queue takes the place of random draws and is used in the order of telling, so the
    // winner's two must come first or the loser's words would shift.
    run.queuedDraws = {0.0, 0.0};  // the winner's season words
    run.queuedDraws.insert(run.queuedDraws.end(), c.draws.begin(), c.draws.end());
    BuildGameRecap(out, run);
    EXPECT_EQ(out.last, " " + Name(2, 12) + c.text) << c.outs << " outs, " << c.er << " ER";
  }
}

// The box keeps each inning's errors by the club that fielded: an error by
// the batting club (made while it fielded the top of the ninth) leaves the
// closer's 1-2-3 ninth standing, one by his own club does not.
TEST_F(GameRecapTest, OnlyTheClosersOwnErrorsSpoilTheOneTwoThreeInning) {
  PitchersOfRecord();
  struct Case {
    int erringSide;
    const char* words;
  };
  // Boston's closer pitches to Chicago in the 9th, so side 2's error there was made in the other
  // half of the inning, while side 1's was made behind him.
  const Case cases[] = {{0, " pitched a 1-2-3 9th"}, {2, " pitched a 1-2-3 9th"}, {1, " pitched a shutout 9th"}};
  for (const Case& c : cases) {
    auto& s = Box().BoxSummary;
    // Both sides are cleared first; otherwise the error of the case before would still count.
    s.Set(bs::ErrorsByInning(9, 1), std::uint8_t{0}), s.Set(bs::ErrorsByInning(9, 2), std::uint8_t{0});
    if (c.erringSide != 0) s.Set(bs::ErrorsByInning(9, c.erringSide), std::uint8_t{1});
    const auto recap = GameRecapLines();
    ASSERT_GE(recap.size(), 3u);
    const std::string saver = recap[recap.size() - 2];
    EXPECT_EQ(saver.rfind("BOS  " + Name(1, 11) + c.words + " to ", 0), 0u) << "errors by side " << c.erringSide << ": " << saver;
  }
}

// On the box page and on paper a stored game's winner is the side that
// scored more runs, whatever sides the box names; the recap file keeps the box's.
TEST_F(GameRecapTest, ThePageTakesTheWinningSideFromTheRuns) {
  PitchersOfRecord();
  auto& s = Box().BoxSummary;
  // The runs now favour Chicago while the box still names side 1 as the winner, so the two sources
  // disagree and each medium shows which it follows.
  s.Set(bs::Runs(1), 3), s.Set(bs::Runs(2), 4);
  s.Set(bs::WinningPitcher, 12), s.Set(bs::LosingPitcher, 1), s.Set(bs::SavePitcher, 0);
  struct Lines : RecapOutput {
    void WriteRecapHeading(const std::string&) override {}
    void WriteRecapNotice(const std::string&) override {}
    void WriteRecapSectionBreak() override {}
    void WriteRecapLine(RecapSection section, int side, const std::string&, const std::string&,
                        const std::string& text, bool) override {
      if (section == RecapSection::Pitchers) pitchers.push_back({side, text});
    }
    std::vector<std::pair<int, std::string>> pitchers;
  };
  for (const auto& [medium, winningSide] : {std::pair{RecapMedium::Page, 2}, std::pair{RecapMedium::Paper, 2},
                                            std::pair{RecapMedium::File, 1}}) {
    Lines out;
    RecapRun run;
    run.medium = medium;
    BuildGameRecap(out, run);
    ASSERT_FALSE(out.pitchers.empty()) << static_cast<int>(medium);
    // The winner's line is told first, so its side is the winning side that was chosen.
    EXPECT_EQ(out.pitchers.front().first, winningSide) << out.pitchers.front().second;
  }
}

// A complete game without a hit is perfect only when nobody reached: a hit batsman makes it a no hitter.
TEST_F(GameRecapTest, AHitBatsmanSpoilsThePerfectGame) {
  auto& s = Box().BoxSummary;
  Place(1, 1, 1);
  auto line = s.GamePitching(1, 1);
  // 27 outs from 27 batters, and this stays the same in both passes below. The hit batsman alone
  // must change the words.
  line.Set(bp::OutsPitched, std::uint8_t{27}), line.Set(bp::BattersFaced, std::uint8_t{27});
  line.Set(bp::GamesStarted, std::uint8_t{1}), line.Set(bp::CompleteGames, std::uint8_t{1});
  s.Set(bs::WinningSide, 1), s.Set(bs::WinningPitcher, 1), s.Set(bs::LosingSide, 2);
  s.Set(bs::WinnerRecordNumber, Player(1, 1).Get(pr::RecordNumber));
  s.Set(bs::Runs(1), 2), s.Set(bs::Runs(2), 0);
  // The engine's game gets the same decisions as the box, as PitchersOfRecord does for the other
  // tests.
  engine::TheGame().LeadingSide = 1, engine::TheGame().TrailingSide = 2, engine::TheGame().WinningPitcher = 1;
  for (const auto& [hitBatters, words] : {std::pair{0, " pitched a perfect game"}, std::pair{1, " threw a no hitter"}}) {
    s.GamePitchingAllowed(1, 1, 1).Set(bb::HitByPitch, static_cast<std::uint8_t>(hitBatters));
    const auto recap = GameRecapLines();
    ASSERT_FALSE(recap.empty());
    // No losing or saving pitcher was set, so the winner's line is the last of the recap.
    EXPECT_EQ(recap.back().rfind("BOS  " + Name(1, 1) + words, 0), 0u) << recap.back();
  }
}

// An exhibition's pitchers of record are told as a league game's: the
// records and the save count the box keeps.
TEST_F(GameRecapTest, AnExhibitionTellsTheSeasonRecordsAndSaveCount) {
  PitchersOfRecord();
  engine::TheGame().GameType = league::GameKind::Exhibition;
  // Twenty seeds run through various wordings; whichever is drawn must still carry the records and
  // the save count.
  for (int seed = 1; seed <= 20; ++seed) {
    formulas::SeedRandom(seed);
    const auto recap = GameRecapLines();
    ASSERT_GE(recap.size(), 3u);
    const std::string winner = recap[recap.size() - 3], saver = recap[recap.size() - 2], loser = recap.back();
    EXPECT_NE(winner.find("10-3"), std::string::npos) << winner;
    EXPECT_NE(loser.find("7-9"), std::string::npos) << loser;
    EXPECT_TRUE(saver.find("22nd") != std::string::npos || saver.find("save number 22.") != std::string::npos)
        << saver;
    EXPECT_EQ(saver.find("the save."), std::string::npos) << saver;
  }
}

TEST_F(GameRecapTest, NoRecapWithoutItsBlocksDuringAGameOrForAnotherGame) {
  HalfInning(1, 1, 1, 1, 0, 0, 4);
  // Proves first that this box does give a recap, so the empty results below come from the one
  // thing changed each time. Each change is undone before the next.
  EXPECT_FALSE(GameRecapLines().empty());
  H(bh::RecapMark, std::uint8_t{0});
  EXPECT_TRUE(GameRecapLines().empty()) << "a box written before the recap's blocks";
  H(bh::RecapMark, bh::kRecapPresent);
  engine::TheGame().GameOver = false;
  league::Game().GameInProgress = true;
  EXPECT_TRUE(GameRecapLines().empty()) << "a game still being played";
  engine::TheGame().GameOver = true;
  Box().BoxSummary.Set(bs::HomeTeamNumber, 3);
  EXPECT_TRUE(GameRecapLines().empty()) << "the buffers hold another game";
  Box().BoxSummary.Set(bs::HomeTeamNumber, 2);
  Box().BoxSummary.Set(bs::Inning, 0);
  // An inning count of 0 is not the same as no recap: the three heading lines still come.
  EXPECT_EQ(GameRecapLines(), (std::vector<std::string>{"", "Recap", ""}));
}

// On paper and in the recap file a note's score carries the visitor's
// abbreviation as the field stores it and a blank; the page trims it. A box
// without an inning still tells its sections there.
TEST_F(GameRecapTest, PaperKeepsTheStoredAbbreviationAndEveryBoxItsSections) {
  // Records the receiver's calls in order, with headings, notices and breaks marked, so both the
  // text and the sequence can be checked.
  struct Calls : RecapOutput {
    void WriteRecapHeading(const std::string& t) override { calls.push_back("heading " + t); }
    void WriteRecapNotice(const std::string& t) override { calls.push_back("notice " + t); }
    void WriteRecapSectionBreak() override { calls.push_back("break"); }
    void WriteRecapLine(RecapSection, int, const std::string&, const std::string&, const std::string& t,
                        bool) override {
      calls.push_back(t);
    }
    std::vector<std::string> calls;
  };
  HalfInning(1, 3, 1, 1, 0, 0, 4);
  H(bh::GameNoteInnings[1], std::uint8_t{3}), H(bh::GameNoteSides[1], std::uint8_t{1});
  H(bh::GameNoteEffects[1], std::uint8_t{2});
  H(bh::GameNoteVisitorScores[1], std::uint8_t{1}), H(bh::GameNoteHomeScores[1], std::uint8_t{0});
  auto& club = league::League().teams.TeamTable[1];
  const std::string kept = club.Get(records::team::Abbreviation);
  // The leading blank makes the difference visible: kept, it gives "   NY  1", trimmed "  NY 1".
  club.Set(records::team::Abbreviation, std::string(" NY"));
  const std::pair<RecapMedium, const char*> cases[] = {
      {RecapMedium::Paper, " to take the lead.   NY  1 CHA 0."},
      {RecapMedium::File, " to take the lead.   NY  1 CHA 0."},
      {RecapMedium::Page, " to take the lead.  NY 1 CHA 0."}};
  for (const auto& [medium, want] : cases) {
    Calls out;
    BuildGameRecap(out, {.medium = medium, .currentGameReport = true, .gameDone = false, .queuedDraws = {}});
    // The note is the third call, so the list must reach that far before it is indexed.
    ASSERT_GE(out.calls.size(), 3u);
    EXPECT_EQ(out.calls[2], want) << static_cast<int>(medium);
  }
  // The team table is shared league state, so the club gets its stored abbreviation back.
  club.Set(records::team::Abbreviation, kept);
  Box().BoxSummary.Set(bs::Inning, 0);
  for (RecapMedium medium : {RecapMedium::Paper, RecapMedium::File}) {
    Calls out;
    BuildGameRecap(out, {.medium = medium, .currentGameReport = true, .gameDone = false, .queuedDraws = {}});
    EXPECT_EQ(std::count(out.calls.begin(), out.calls.end(), "break"), 1) << "the stop test follows the batters";
  }
}

// A seeded game played through the real step and saved: its play-by-play
// ends with the recap, whose lines all carry a side prefix.
TEST_F(GameRecapTest, ASeededGamesPlayByPlayEndsWithItsRecap) {
  formulas::SeedRandom(11);
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
  ASSERT_GT(engine::PlayHeadlessGame(2000), 0);
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(1)).ok);
  // The recap draws its words when it is told, not when the game is played, so the generator is
  // seeded again just before each telling that is compared.
  formulas::SeedRandom(3);
  const auto plays = PlayByPlayLines();
  std::size_t at = 0;
  while (at < plays.size() && plays[at] != "Recap") ++at;
  // If no line is "Recap", the search ends at the size of the list and the test stops here.
  ASSERT_LT(at, plays.size());
  int pitchers = 0;
  // Begins past the "Recap" line and the one after it.
  for (std::size_t i = at + 2; i < plays.size(); ++i) {
    if (plays[i].empty()) continue;
    const std::string prefix = plays[i].substr(0, 4);
    EXPECT_TRUE(prefix == "BOS " || prefix == "CHA ") << plays[i];
    // A complete-game shutout is the winner's line too.
    for (const char* decision : {"the win", "threw a shutout", "the loss", "the loser"})
      if (plays[i].find(decision) != std::string::npos) ++pitchers;
  }
  // One line for the winner and one for the loser. A line holding two of the phrases would count
  // twice, so the phrases must stay distinct.
  EXPECT_EQ(pitchers, 2);
  // The game's first run put its side ahead, and the box kept how.
  bool ahead = false;
  // A home club that scores first in the last inning wins at once, so "to win the game" also
  // counts as going ahead.
  for (std::size_t i = at; i < plays.size(); ++i)
    ahead = ahead || plays[i].find(" to take the lead. ") != std::string::npos ||
            plays[i].find(" to win the game. ") != std::string::npos;
  EXPECT_TRUE(ahead);
  formulas::SeedRandom(3);
  EXPECT_EQ(PlayByPlayLines(), plays) << "the same seed tells the same recap";
}

}  // namespace
}  // namespace halvar::season
