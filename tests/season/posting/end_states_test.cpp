// Finished games of the bundled 1927 American League in each end state the
// posting tells apart, and the files and decisions each leaves. The end states
// a seed reaches are found by seed (so a change in the game's course finds
// another); the pitching changes the computer manager makes are set by hand
// on a finished game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/game_state.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/results/odd_plays/delays.h"
#include "league/files/league_records.h"
#include "league/files/posting_journal.h"
#include "league/files/schedule.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/won_lost_record.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "support/posted_league.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace gs = records::game_score;
namespace sg = records::schedule_game;
namespace pl = records::pitching_line;
namespace po = records::playoff;
using testing::LeagueFiles;

constexpr int kVisitor = testing::PostedLeagueTest::kVisitor;
constexpr int kHome = testing::PostedLeagueTest::kHome;
constexpr int kSeedsTried = 300;
constexpr std::size_t kWonLostPair = 2 * 36;

enum class Kind { League, Playoff, Exhibition };

int Runs(int side) { return G().RunsBySide[At(side)]; }
int Winner() { return Runs(1) > Runs(2) ? 1 : 2; }
bool Decided() { return Runs(1) != Runs(2); }
// The winners' starter pitched the whole game: the relief is then set by hand.
bool CompleteGameWin() { return Decided() && PitchersUsedCount(Winner()) == 1; }

// A pitcher of the side's roster who has not pitched in this game.
int FreshPitcher(int side) {
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!SlotPlayer(side, p) || p == Starter(side)) continue;
    const auto& rec = Player(side, p);
    if (rec.Pitching(records::stat_set::kReal).Get(pl::Games) > 0 && rec.Pitching(records::stat_set::kGame).Get(pl::Games) == 0)
      return p;
  }
  return 0;
}

template <class Field>
void AddToGameAndSeason(int side, int place, Field field, int delta) {
  for (int set : {records::stat_set::kReplay, records::stat_set::kGame}) {
    auto line = Player(side, place).Pitching(set);
    line.Set(field, line.Get(field) + delta);
  }
}

// The finished game as if the side's manager had brought in a fresh pitcher
// for its last `outs` outs: the starter's line is cut to `starterOuts`, the
// reliever is the second and last pitcher used and the one on the mound.
int Relieve(int side, int starterOuts, int outs) {
  engine::GameState& g = G();
  const int starter = Starter(side), reliever = FreshPitcher(side);
  if (starter == 0 || reliever == 0) return 0;
  const int had = Player(side, starter).Pitching(records::stat_set::kGame).Get(pl::OutsPitched);
  AddToGameAndSeason(side, starter, pl::OutsPitched, starterOuts - had);
  AddToGameAndSeason(side, reliever, pl::OutsPitched, outs);
  AddToGameAndSeason(side, reliever, pl::BattersFaced, outs);
  Player(side, reliever).Pitching(records::stat_set::kGame).Set(pl::Games, 1);
  g.PitchersUsed[At(side)][2] = reliever;
  g.PitchersUsedCount[At(side)] = 2;
  g.FieldersByPosition[At(side)][1] = reliever;
  return reliever;
}

// The stand-in plays count no pitcher's outs: a side's lone pitcher is given
// those of the half innings he pitched, as a real game credits them, so that
// his win does not hang on the five-inning rule.
void CreditLonePitchersOuts() {
  const engine::GameState& g = G();
  for (int side = 1; side <= 2; ++side) {
    if (PitchersUsedCount(side) != 1) continue;
    const int outs = side == 2 ? 3 * g.Inning : 3 * (g.Inning - 1) + (g.BattingSide == 2 ? g.Outs : 0);
    if (g.Today.playoff) {
      auto line = PlayoffLine(side, Starter(side)).Pitching();
      line.Set(pl::OutsPitched, line.Get(pl::OutsPitched) + outs);
    } else {
      AddToGameAndSeason(side, Starter(side), pl::OutsPitched, outs);
    }
  }
}

// The save opportunity the game gives a reliever who comes in to hold a lead.
void GiveSaveOpportunity(int side, int reliever) { AddToGameAndSeason(side, reliever, pl::SaveOpportunities, 1); }

struct Decisions {
  int winner = 0, loser = 0, saver = 0;  // places of the pitchers of record after the posting
};

// The winners' starter relieved for the last inning of a game the rain
// called, the reliever in line for the save as he came in: `byInningsLeft` 1
// when only the innings then left made it a save situation.
bool RainShortenedSave(Decisions& expected, int byInningsLeft) {
  const int side = Winner();
  expected.winner = Starter(side);
  const int reliever = Relieve(side, 15, 3);
  if (reliever == 0) return false;
  GiveSaveOpportunity(side, reliever);
  Player(side, reliever).Pitching(records::stat_set::kGame).Set(pl::Holds, 1);
  G().WinningPitcher = expected.winner;
  G().SavePitcher = reliever;
  G().SaveByInningsLeft = byInningsLeft;
  expected.saver = byInningsLeft == 1 ? 0 : reliever;
  return true;
}

// What a posted game leaves, read back where the posting put it.
struct Posted {
  LeagueFiles before, after;
  Decisions decisions;
  int winningSide = 0;
  std::string headline;
  records::GameScoreRecord score;
  records::ScheduleGameRecord scheduled;

  bool Changed(const std::string& name) const {
    const auto b = before.find(name), a = after.find(name);
    if (b == before.end() || a == after.end()) return b != a;
    return b->second != a->second;
  }
  std::size_t Grown(const std::string& name) const {
    const auto b = before.count(name) ? before.at(name).size() : 0;
    const auto a = after.count(name) ? after.at(name).size() : 0;
    return a - b;
  }
};

struct EndState {
  const char* name;
  Kind kind = Kind::League;
  // Whether a seeded game reached the state; empty takes any decided game.
  std::function<bool()> reached{};
  // Hand-set changes to the finished game before it is saved; false when the
  // clubs cannot take them.
  std::function<bool(Decisions& expected)> shape{};
  std::function<void(const Posted&, const Decisions& expected)> check{};
  // A result forced on the step while the game is played.
  std::function<bool()> rainOut{};
};

std::string ShortName(int side, int place) {
  return platform::RTrim(Player(side, place).Get(records::player::ShortName));
}

void ExpectPitcherLine(const records::GameScoreRecord& score, std::size_t line, const std::string& name) {
  const std::string text = platform::RTrim(score.Get(gs::PitcherLines, line));
  if (name.empty())
    EXPECT_EQ(text, "") << "pitcher line " << line;
  else
    EXPECT_TRUE(text.starts_with(name + " ")) << "pitcher line " << line << ": " << text;
}

const std::vector<EndState>& EndStates() {
  static const std::vector<EndState> states = {
      {.name = "WalkOff",
       .reached =
           [] {
             // The home side went ahead in its last half inning.
             const int last = G().RunsByInning[2][At(std::clamp(G().Inning, 0, engine::kMaxInnings))];
             return Runs(2) > Runs(1) && last > 0 && Runs(2) - last <= Runs(1);
           },
       .check =
           [](const Posted& p, const Decisions&) {
             EXPECT_EQ(p.winningSide, 2);
             EXPECT_EQ(SideClub(2).Get(records::team::LastTenResults, 1), 2);
             EXPECT_GE(p.score.Get(gs::Innings), G().RegulationInnings);
           }},
      {.name = "ExtraInnings",
       .reached = [] { return Decided() && G().Inning > G().RegulationInnings; },
       .check =
           [](const Posted& p, const Decisions&) {
             EXPECT_EQ(p.score.Get(gs::Innings), G().Inning);
             EXPECT_EQ(p.scheduled.Get(sg::Innings), G().Inning);
             if (Runs(3 - p.winningSide) > 0) {
               EXPECT_TRUE(p.headline.find(" in" + platform::Str(G().Inning)) != std::string::npos) << p.headline;
             }
           }},
      {.name = "Shutout",
       .reached = [] { return Decided() && Runs(3 - Winner()) == 0 && PitchersUsedCount(Winner()) == 1; },
       .check =
           [](const Posted& p, const Decisions&) {
             EXPECT_EQ(p.decisions.winner, Starter(p.winningSide));
             const auto season = Player(p.winningSide, p.decisions.winner).Pitching(records::stat_set::kReplay);
             EXPECT_EQ(season.Get(pl::Shutouts), 1);
             EXPECT_EQ(season.Get(pl::CompleteGames), 1);
             const bool shutOut = p.headline.find("Shuts Out") != std::string::npos ||
                                  p.headline.find("Blanks") != std::string::npos ||
                                  p.headline.find(" hits ") != std::string::npos;
             EXPECT_TRUE(shutOut) << p.headline;
           }},
      {.name = "Save",
       .reached = [] { return CompleteGameWin() && std::abs(Runs(1) - Runs(2)) <= 3; },
       .shape =
           [](Decisions& expected) {
             const int side = Winner();
             expected.winner = Starter(side);
             const int reliever = Relieve(side, 24, 3);
             if (reliever == 0) return false;
             GiveSaveOpportunity(side, reliever);
             G().WinningPitcher = expected.winner;
             G().SavePitcher = expected.saver = reliever;
             return true;
           },
       .check =
           [](const Posted& p, const Decisions& expected) {
             ExpectPitcherLine(p.score, 3, ShortName(p.winningSide, expected.saver));
             EXPECT_EQ(Player(p.winningSide, expected.saver).Pitching(records::stat_set::kGame).Get(pl::SaveOpportunities), 1);
           }},
      {.name = "BlownSaveThenWin",
       .reached = CompleteGameWin,
       .shape =
           [](Decisions& expected) {
             // The reliever let the lead go, then his side took it back while he pitched.
             const int side = Winner();
             const int reliever = Relieve(side, 21, 6);
             if (reliever == 0) return false;
             GiveSaveOpportunity(side, reliever);
             G().WinningPitcher = expected.winner = reliever;
             G().SavePitcher = 0;
             return true;
           },
       .check =
           [](const Posted& p, const Decisions& expected) {
             ExpectPitcherLine(p.score, 3, "");
             const auto game = Player(p.winningSide, expected.winner).Pitching(records::stat_set::kGame);
             EXPECT_EQ(game.Get(pl::SaveOpportunities), 1);
             EXPECT_EQ(records::BlownSaves(game), 1);
           }},
      {.name = "StarterKnockedOutEarly",
       .reached = CompleteGameWin,
       .shape =
           [](Decisions& expected) {
             const int side = Winner();
             const int starter = Starter(side);
             const int reliever = Relieve(side, 6, 21);
             if (reliever == 0) return false;
             // The game left the win with the starter, whose side led from the start.
             G().WinningPitcher = starter;
             G().SavePitcher = 0;
             expected.winner = reliever;
             return true;
           },
       .check = [](const Posted& p, const Decisions& expected) { ExpectPitcherLine(p.score, 1, ShortName(p.winningSide, expected.winner)); }},
      {.name = "RainShortened",
       .reached = [] { return Decided() && G().Inning < G().RegulationInnings; },
       .check =
           [](const Posted& p, const Decisions&) {
             EXPECT_EQ(p.scheduled.Get(sg::RainShortened), "Y");
             EXPECT_EQ(p.scheduled.Get(sg::Innings), G().Inning);
             EXPECT_EQ(p.score.Get(gs::Innings), G().Inning);
           },
       .rainOut = [] { return G().Inning == 7 && G().BattingSide == 1 && G().Outs == 0 && Runs(1) != Runs(2); }},
      // A reliever who came in when only the innings left made it a save
      // situation closes a game the rain calls after his one inning: no save.
      {.name = "RainShortenedSaveOfTheInningsLeft",
       .reached = [] { return CompleteGameWin() && G().Inning < G().RegulationInnings; },
       .shape = [](Decisions& expected) { return RainShortenedSave(expected, 1); },
       .check =
           [](const Posted& p, const Decisions&) {
             EXPECT_EQ(p.decisions.saver, 0);
             ExpectPitcherLine(p.score, 3, "");
             const auto& rec = Player(p.winningSide, PitcherUsed(p.winningSide, 2));
             EXPECT_EQ(rec.Pitching(records::stat_set::kReplay).Get(pl::Saves), 0);
             EXPECT_EQ(rec.Pitching(records::stat_set::kReplay).Get(pl::Holds), 0) << "nor a hold for the finisher";
           },
       .rainOut = [] { return G().Inning == 7 && G().BattingSide == 1 && G().Outs == 0 && Runs(1) != Runs(2); }},
      // One who came in to a save situation by the score keeps it.
      {.name = "RainShortenedSaveOfTheScore",
       .reached = [] { return CompleteGameWin() && G().Inning < G().RegulationInnings; },
       .shape = [](Decisions& expected) { return RainShortenedSave(expected, 0); },
       .check =
           [](const Posted& p, const Decisions& expected) {
             ExpectPitcherLine(p.score, 3, ShortName(p.winningSide, expected.saver));
           },
       .rainOut = [] { return G().Inning == 7 && G().BattingSide == 1 && G().Outs == 0 && Runs(1) != Runs(2); }},
      {.name = "Playoff",
       .kind = Kind::Playoff,
       .check =
           [](const Posted& p, const Decisions&) {
             EXPECT_EQ(p.score.Get(gs::GameKind), "P");
             const auto& bracket = league::League().playoffs.PlayoffTable[1];
             const bool visitorWon = p.winningSide == 1;
             EXPECT_EQ(bracket.Get(po::FirstEntrantWins, 1), visitorWon ? 1 : 0);
             EXPECT_EQ(bracket.Get(po::SecondEntrantWins, 1), visitorWon ? 0 : 1);
             const int winner = p.decisions.winner;
             EXPECT_EQ(PlayoffLine(p.winningSide, winner).Pitching().Get(pl::Wins), 1);
             // The replay season and its records stay as they were.
             EXPECT_EQ(SideClub(p.winningSide).Get(records::team::Wins), 0);
             EXPECT_EQ(Player(p.winningSide, winner).Pitching(records::stat_set::kReplay).Get(pl::Wins), 0);
             EXPECT_FALSE(p.Changed(std::string(league::kRecordsFileName)));
           }},
  };
  return states;
}

class EndStateTest : public testing::PostedLeagueTest, public ::testing::WithParamInterface<std::size_t> {
 protected:
  // The first entry of the schedule between the two clubs.
  int ScheduledGame() {
    const auto& schedule = league::League().schedule;
    for (int i = 1; i <= schedule.ScheduleCount; ++i) {
      const auto& e = schedule.ScheduleTable[At(i)];
      if (e.Get(sg::VisitorTeam) == kVisitor && e.Get(sg::HomeTeam) == kHome) return i;
    }
    return 0;
  }

  void MakeScheduled(int index) {
    league::DailyStatus().ScheduleGameIndex = index;
    const auto& e = league::League().schedule.ScheduleTable[At(index)];
    engine::TheGame().Today.month = e.Get(sg::Month);
    engine::TheGame().Today.day = e.Get(sg::Day);
  }

  // Series 1 of the first playoff between the two clubs, a best of seven.
  void MakePlayoff() {
    MakeFirstPlayoffSeries();
    league::DailyStatus().ScheduleGameIndex = 0;
  }

  // Plays seeded games until one reaches the state; false when none did.
  bool Reach(const EndState& state, int scheduled) {
    for (int seed = 1; seed <= kSeedsTried; ++seed) {
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));  // the set-up's roster reviews draw too
      SetUpGame();
      if (state.kind == Kind::Playoff) MakePlayoff();
      if (state.kind == Kind::League) MakeScheduled(scheduled);
      std::optional<platform::ScopedSeam<void()>> rainFinder;
      if (state.rainOut) {
        constexpr engine::ResultCode kRainOut[] = {engine::ResultCode::RainedOut};
        dispatchStandIns_.PutBuiltIn(kRainOut);
        league::League().rules.LeagueRules.Set(records::league_rules::Rainouts, 1);
        rainFinder.emplace(engine::step_seam::FindResult, [rain = state.rainOut] {
          if (rain())
            engine::TheGame().ResultCode = engine::ResultCode::RainedOut;
          else
            testing::DrawPlateAppearance();
        });
      }
      PlaySetUpGame(static_cast<std::uint64_t>(seed));
      if (::testing::Test::HasFatalFailure()) return false;
      if (state.reached ? state.reached() : Decided()) return true;
    }
    return false;
  }
};

TEST_P(EndStateTest, LeavesTheFilesAndDecisionsOfItsKind) {
  const EndState& state = EndStates()[GetParam()];
  const int scheduled = ScheduledGame();
  ASSERT_GT(scheduled, 0);
  ASSERT_TRUE(Reach(state, scheduled)) << "no seed up to " << kSeedsTried << " reached " << state.name;
  CreditLonePitchersOuts();

  Decisions expected;
  if (state.shape && !state.shape(expected)) GTEST_SKIP() << "the clubs have no fresh pitcher to bring in";
  Posted p;
  p.before = testing::SnapshotLeague();
  ASSERT_TRUE(PostBothClubs());
  p.after = testing::SnapshotLeague();
  p.winningSide = Posting().WinningSide;
  p.headline = Posting().ResultHeadline;
  p.decisions = {G().WinningPitcher, G().LosingPitcher, G().SavePitcher};
  const int n = Posting().GameNumber;
  ASSERT_EQ(n, 1);

  // The score record and the won-lost pair of every league and playoff game.
  platform::RecordFile scores(testing::LeagueDir() / std::string(league::kScoresFileName), gs::kRecordLength);
  ASSERT_TRUE(scores.Read(n, p.score.span()));
  EXPECT_EQ(platform::RTrim(p.score.Get(gs::BoxFileName)), "BOX" + std::to_string(n));
  EXPECT_EQ(p.score.Get(gs::TeamTotals, 1), Runs(1));
  EXPECT_EQ(p.score.Get(gs::TeamTotals, 2), Runs(2));
  EXPECT_EQ(p.Grown(std::string(records::won_lost::kFileName)), kWonLostPair);
  EXPECT_TRUE(p.Changed(std::string(league::kNewsFileName)));
  bool box = false;
  for (const auto& [name, contents] : p.after)
    if (platform::UCase(name).starts_with("BOX" + std::to_string(n)) && !p.before.contains(name)) box = true;
  EXPECT_TRUE(box) << "no box file";
  EXPECT_FALSE(platform::FileJournalPending(league::PostingJournalPath()));
  EXPECT_TRUE(G().GameDoneShown);
  EXPECT_FALSE(league::Game().GameInProgress);

  // The schedule's entry: posted for a league game, left alone for a playoff game.
  const auto scheduleFile = platform::HostPath(league::ScheduleFilePath());
  platform::RecordFile schedule(scheduleFile, sg::kRecordLength);
  ASSERT_TRUE(schedule.Read(scheduled, p.scheduled.span()));
  if (state.kind == Kind::League) {
    EXPECT_EQ(p.scheduled.Get(sg::Status), "P");
    EXPECT_EQ(platform::RTrim(p.scheduled.Get(sg::BoxFileName)), "BOX" + std::to_string(n));
    EXPECT_EQ(p.scheduled.Get(sg::TeamTotals, 1), Runs(1));
    EXPECT_EQ(p.scheduled.Get(sg::TeamTotals, 2), Runs(2));
    EXPECT_EQ(SideClub(p.winningSide).Get(records::team::Wins), 1);
    EXPECT_EQ(SideClub(3 - p.winningSide).Get(records::team::Losses), 1);
    EXPECT_FALSE(p.Changed(std::string(po::kFileName)));
  } else {
    EXPECT_FALSE(p.Changed(scheduleFile.filename().string()));
    EXPECT_TRUE(p.Changed(std::string(po::kFileName)));
  }

  // One winning and one losing pitcher, of the right sides; no save to the winner.
  const Decisions& d = p.decisions;
  ASSERT_GT(d.winner, 0);
  ASSERT_GT(d.loser, 0);
  EXPECT_TRUE(SlotPlayer(p.winningSide, d.winner));
  EXPECT_TRUE(SlotPlayer(3 - p.winningSide, d.loser));
  EXPECT_NE(d.saver, d.winner);
  if (expected.winner) {
    EXPECT_EQ(d.winner, expected.winner);
  }
  EXPECT_EQ(d.saver, expected.saver);
  ExpectPitcherLine(p.score, 1, ShortName(p.winningSide, d.winner));
  ExpectPitcherLine(p.score, 2, ShortName(3 - p.winningSide, d.loser));
  if (state.kind == Kind::League) {
    const auto won = Player(p.winningSide, d.winner).Pitching(records::stat_set::kReplay);
    const auto lost = Player(3 - p.winningSide, d.loser).Pitching(records::stat_set::kReplay);
    EXPECT_EQ(won.Get(pl::Wins), 1);
    EXPECT_EQ(lost.Get(pl::Losses), 1);
    if (d.saver > 0) {
      const auto saved = Player(p.winningSide, d.saver).Pitching(records::stat_set::kReplay);
      EXPECT_EQ(saved.Get(pl::Saves), 1);
      EXPECT_GE(saved.Get(pl::SaveOpportunities), saved.Get(pl::Saves));
    }
  }
  state.check(p, expected);
}

INSTANTIATE_TEST_SUITE_P(Posting, EndStateTest, ::testing::Range<std::size_t>(0, EndStates().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(EndStates()[info.param].name);
                         });

class ExhibitionTest : public testing::PostedLeagueTest {};

// An exhibition game ends without a club save: no file of the league changes
// but the game's own saved game and the highlights it kept.
TEST_F(ExhibitionTest, LeavesEveryLeagueFileAsItWas) {
  SetUpGame();
  league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::Exhibition;
  league::DailyStatus().ScheduleGameIndex = 0;
  // The set-up settles the clubs' manager defaults; the game itself writes nothing.
  const LeagueFiles before = testing::SnapshotLeague();
  PlaySetUpGame(3, true);
  const LeagueFiles now = testing::SnapshotLeague();
  std::set<std::string> changed;
  for (const auto& [name, contents] : now)
    if (!before.contains(name) || before.at(name) != contents) changed.insert(name);
  for (const auto& [name, contents] : before)
    if (!now.contains(name)) changed.insert(name);
  std::erase_if(changed, [](const std::string& name) { return name.ends_with(".hal"); });
  // A highlight play (a walk-off, a grand slam) is kept in any game: the
  // highlights file may only have grown, its earlier records as they were.
  if (changed.erase("Highlights") > 0) {
    const std::string old = before.contains("Highlights") ? before.at("Highlights") : std::string{};
    ASSERT_TRUE(now.contains("Highlights"));
    EXPECT_GT(now.at("Highlights").size(), old.size());
    EXPECT_EQ(now.at("Highlights").substr(0, old.size()), old);
  }
  EXPECT_EQ(changed, std::set<std::string>{});
  EXPECT_EQ(SideClub(1).Get(records::team::Wins) + SideClub(1).Get(records::team::Losses), 0);
  EXPECT_EQ(SideClub(2).Get(records::team::Wins) + SideClub(2).Get(records::team::Losses), 0);
}

}  // namespace
}  // namespace halvar::season

namespace halvar::season {
namespace {

class DamagedWonLostTest : public testing::PostedLeagueTest {};

// A won-lost file that does not end at a record's data is not extended: the
// game's standings would follow the garbage, and every later reader would take
// the garbage for a record.
TEST_F(DamagedWonLostTest, APostingIsRefusedAndLeavesEveryFileAsItWas) {
  SetUpGame();
  const std::filesystem::path wonLost = testing::LeagueDir() / std::string(records::won_lost::kFileName);
  std::string bytes = platform::ReadWholeFile(wonLost).value_or(std::string());
  bytes += "zzz";
  ASSERT_TRUE(platform::WriteFileAtomically(wonLost, bytes));
  const testing::LeagueFiles before = testing::SnapshotLeague();
  PlaySetUpGame(3, true);
  const testing::LeagueFiles now = testing::SnapshotLeague();
  EXPECT_EQ(now.at(std::string(records::won_lost::kFileName)), bytes);
  EXPECT_EQ(now.at("BBSCORES"), before.at("BBSCORES"));
}

}  // namespace
}  // namespace halvar::season
