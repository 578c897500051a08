// A seeded game with a person's side, stopped and resumed in a fresh program
// state: its whole state after the resume is the state at the save but for
// the day's checks the resume draws afresh, and a game killed (SIGKILL) at
// random points and resumed each time ends the same (line score, play log,
// box file) for the same kills. On the 1927 American League and on 2019's (the DH).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/daily_status_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "league/loader/daily_checks.h"
#include "league/loader/load_pitch_counts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/seam.h"
#include "platform/state_reset.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "season/box/box_save.h"
#include "season/saves/game_state_image.h"
#include "season/saves/resume_game.h"
#include "season/saves/saved_game.h"
#include "season/saves/saved_games_list.h"
#include "season/saves/saved_play.h"
#include "support/game_fixture.h"
#include "support/older_save.h"
#include "support/state_diff.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::season {
namespace {

namespace fs = std::filesystem;
constexpr std::uint64_t kSeed = 5;
constexpr std::string_view kFinalBox = "Resumed.box";

// What the game keeps of itself beyond the box records, as it stands.
struct Snapshot {
  engine::GameState game;
  engine::FinderState finder;
  engine::RunningState running;
  engine::NextPlayState next;
  engine::PitchingManagerState pitching;
  engine::SharedPlayValues play;
  engine::SharedGameValues shared;
  league::DailyStatusState daily;
  league::PitchCountLoadState rest;
  std::unique_ptr<league::PositionRatingState> ratings = std::make_unique<league::PositionRatingState>();
  std::vector<std::string> players;  // both sides' records and extra records, places 1 to 100
  formulas::RandomStreamPosition random;
};

template <class Record>
std::string Bytes(const Record& r) {
  return std::string(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
}

std::unique_ptr<Snapshot> Take() {
  auto s = std::make_unique<Snapshot>();
  s->game = engine::TheGame();
  s->finder = engine::Finder();
  s->running = engine::Running();
  s->next = engine::NextPlay();
  s->pitching = engine::PitchingManager();
  s->play = engine::SharedPlay();
  s->shared = engine::SharedGame();
  s->daily = league::DailyStatus();
  s->rest = league::PitchCountLoad();
  *s->ratings = league::PositionRatings();
  const auto& loader = league::TeamLoader();
  for (std::size_t side = 1; side <= 2; ++side)
    for (std::size_t p = 1; p <= 100; ++p) {
      s->players.push_back(Bytes(loader.GamePlayers[side][p]));
      s->players.push_back(Bytes(loader.GamePlayers2[side][p]));
    }
  s->random = formulas::CurrentRandomStream();
  return s;
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
  for (const auto& n : testing::Differing(a.game, b.game)) ADD_FAILURE() << "game state: " << n;
  for (const auto& n : testing::Differing(a.finder, b.finder)) ADD_FAILURE() << "finder: " << n;
  for (const auto& n : testing::Differing(a.running, b.running)) ADD_FAILURE() << "running: " << n;
  for (const auto& n : testing::Differing(a.next, b.next)) ADD_FAILURE() << "next play: " << n;
  for (const auto& n : testing::Differing(a.pitching, b.pitching)) ADD_FAILURE() << "pitching manager: " << n;
  for (const auto& n : testing::Differing(a.play, b.play)) ADD_FAILURE() << "play values: " << n;
  for (const auto& n : testing::Differing(a.shared, b.shared)) ADD_FAILURE() << "game values: " << n;
  for (const auto& n : testing::Differing(a.daily, b.daily)) ADD_FAILURE() << "daily status: " << n;
  for (const auto& n : testing::Differing(a.rest, b.rest)) ADD_FAILURE() << "catchers' rest: " << n;
  for (const auto& n : testing::Differing(*a.ratings, *b.ratings)) ADD_FAILURE() << "position ratings: " << n;
  for (std::size_t k = 0; k < a.players.size(); ++k)
    EXPECT_EQ(a.players[k] == b.players[k], true) << (k % 2 ? "extra record" : "player record") << " of side "
                                                  << k / 200 + 1 << " place " << k % 200 / 2 + 1;
  EXPECT_TRUE(a.random == b.random) << "the random stream";
}

std::string PlayLogText() {
  const auto& g = engine::TheGame();
  std::string text;
  for (int k = 1; k <= g.PlayLogCount; ++k) {
    const auto& e = g.PlayLog[static_cast<std::size_t>(k)];
    text += std::to_string(e.Inning) + " " + std::to_string(e.Balls) + "-" + std::to_string(e.Strikes) + " " +
            std::to_string(e.Outs) + " " + std::to_string(e.BattingSide) + ":" + std::to_string(e.Batter) + " " + std::to_string(e.VisitorRuns) + "-" + std::to_string(e.HomeRuns) + " [" +
            e.Bases + "] " + e.Description + "\n";
  }
  return text;
}

struct Season {
  const char* year;
  const char* league;
};

class ResumeExactTest : public ::testing::TestWithParam<Season> {
 protected:
  void SetUp() override {
    season_ = std::make_unique<testing::SeasonGame>(GetParam().year, GetParam().league);
    ASSERT_TRUE(season_->Installed());
    folder_ = league::League().folders.LeagueFolder;
    root_ = platform::DriveRoot();
  }

  // The seeded exhibition with the home side the person's, saved at its start.
  void StartGame() {
    formulas::SeedRandom(kSeed);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::Exhibition;
    engine::TheGame().ManagerKind[2] = league::ManagerKind::Human;
    PersonStandIn standIn;
    ASSERT_TRUE(SaveGame().ok);
  }

  // The program as a new run finds it: nothing in memory, the league opened again.
  void NewRun() {
    platform::ResetAllState();
    platform::SetDriveRoot(root_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_TRUE(league::SwitchLeague(folder_));
  }

  std::string Resume() {
    const auto games = ListSavedGames();
    if (games.size() != 1) return "saved games: " + std::to_string(games.size());
    const ResumeOutcome resumed = ResumeGame(games[0].name);
    return resumed.ok ? std::string() : resumed.message;
  }

  // The finished game's line score and play log, and its box file beside them.
  void WriteResult(const fs::path& to) {
    EXPECT_TRUE(SaveBoxScore({std::string(kFinalBox), false}).ok);
    platform::WriteFileAtomically(to, engine::LineScoreText() + PlayLogText());
    platform::WriteFileAtomically(fs::path(to).replace_extension(".box"),
                                  platform::ReadWholeFile(LeagueFolderFile(kFinalBox)).value_or("no box"));
  }

  // Runs `segment` in a child process; true when it ended by a kill.
  bool InChild(const std::function<void()>& segment) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      segment();
      _exit(::testing::Test::HasFailure() ? 3 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), SIGKILL);
      return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a segment failed";
    return false;
  }

  std::unique_ptr<testing::SeasonGame> season_;
  std::string folder_;
  fs::path root_;
};

TEST_P(ResumeExactTest, TheStateAfterAResumeIsTheStateAtTheSave) {
  std::unique_ptr<Snapshot> atSave;
  StartGame();
  {
    PersonStandIn standIn;
    const platform::ScopedSeam watched(saves_seam::WriteWholeFile, [&](const fs::path& path, std::string_view bytes) {
      if (path.extension() == ".hal" && path.filename() != kUndoFileName) atSave = Take();
      return platform::WriteFileAtomically(path, bytes);
    });
    PlaySaving(40);
  }
  NewRun();
  ASSERT_EQ(Resume(), "");
  const auto resumed = Take();
  // The day's checks of both clubs are drawn afresh from the saved stream:
  // drawn again from it over the resumed game, they come out the same.
  formulas::RestoreRandomStream(atSave->random);
  for (int slot = 1; slot <= 2; ++slot) league::ApplyDailyPlayerChecks(slot);
  ExpectSame(*resumed, *Take());
  // The rest is the state at the save.
  atSave->daily.DailyForm = resumed->daily.DailyForm;
  atSave->daily.GameEPC = resumed->daily.GameEPC;
  atSave->daily.PermanentEPC = resumed->daily.PermanentEPC;
  atSave->daily.DailySpeedAdjustment = resumed->daily.DailySpeedAdjustment;
  atSave->random = resumed->random;
  ExpectSame(*atSave, *resumed);
}

// Each resume draws the day's checks afresh, so a game killed and resumed is
// not the unbroken game; killed at the same points, it is the same game.
TEST_P(ResumeExactTest, AGameKilledAtRandomPointsAndResumedEachTimeEndsTheSameForTheSameKills) {
  const fs::path once = root_ / "once.txt", again = root_ / "again.txt";
  for (const fs::path& resumed : {once, again}) {
  ASSERT_TRUE(ClearSavedGames().ok);
  StartGame();
  std::mt19937 pick(50);  // the test's own choice of where to kill, not the game's stream
  int kills = 0;
  for (bool first = true;; first = false) {
    // Killed at a whole-file write of its saves: between plays, or part way through a save.
    const int killAt = std::uniform_int_distribution<int>(1, 60)(pick);
    SCOPED_TRACE("segment " + std::to_string(kills + 1) + ", killed at write " + std::to_string(killAt));
    const bool killed = InChild([&] {
      if (!first) {
        NewRun();
        ASSERT_EQ(Resume(), "");
      }
      int writes = 0;
      const platform::ScopedSeam killer(saves_seam::WriteWholeFile, [&](const fs::path& path, std::string_view bytes) {
        if (++writes == killAt) std::raise(SIGKILL);
        return platform::WriteFileAtomically(path, bytes);
      });
      PersonStandIn standIn;
      PlaySaving(0);
      ASSERT_TRUE(engine::TheGame().GameOver);
      WriteResult(resumed);
    });
    if (!killed) break;
    ++kills;
    ASSERT_LT(kills, 100);
  }
  EXPECT_GE(kills, 3);
  }
  auto read = [](const fs::path& path) { return platform::ReadWholeFile(path).value_or("none"); };
  EXPECT_NE(read(once), "none") << "the game ends";
  EXPECT_EQ(read(again), read(once));
  const fs::path box = fs::path(again).replace_extension(".box"), onceBox = fs::path(once).replace_extension(".box");
  EXPECT_TRUE(read(box) == read(onceBox)) << "the box files differ";
}

TEST_P(ResumeExactTest, ASaveWithoutItsOwnStateImageResumesFromItsBoxRecords) {
  StartGame();
  PersonStandIn standIn;
  PlaySaving(10);
  const std::string name = engine::TheGame().SavedGameFile;
  const fs::path state = LeagueFolderFile(StateImageName(name));
  const std::string earlier = platform::ReadWholeFile(state).value_or("");
  PlaySaving(10);
  const int logged = engine::TheGame().PlayLogCount;
  const std::string own = platform::ReadWholeFile(state).value_or("");
  ASSERT_FALSE(own.empty());
  const fs::path saved = LeagueFolderFile(name), film = LeagueFolderFile(engine::TheGame().SavedFilmFile);
  const std::string savedBytes = platform::ReadWholeFile(saved).value_or(""), filmBytes = platform::ReadWholeFile(film).value_or("");
  const struct {
    const char* what;
    std::string image;  // empty: no image file
    const char* refusal;  // refused, the image named (and left as it is, when there)
  } cases[] = {
      {"an older save, with none", "", nullptr},
      {"another save's image", earlier, nullptr},
      {"its own image missing", "", " is missing"},
      {"an image cut short", own.substr(0, own.size() / 2), " is damaged and has been left as it is"},
      {"an image with a byte changed", std::string(own).replace(own.size() / 3, 1, 1, own[own.size() / 3] ^ 0x20),
       " is damaged and has been left as it is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The game as saved after its twentieth play, each time.
    ASSERT_TRUE(platform::WriteFileAtomically(saved, savedBytes));
    ASSERT_TRUE(platform::WriteFileAtomically(film, filmBytes));
    if (c.image.empty()) {
      platform::RemoveFile(state);
    } else {
      ASSERT_TRUE(platform::WriteFileAtomically(state, c.image));
    }
    if (c.image.empty() && !c.refusal) {
      ASSERT_TRUE(testing::MakeOlderSave(name));
    }
    NewRun();
    if (c.refusal) {
      const ResumeOutcome refused = ResumeGame(name);
      EXPECT_FALSE(refused.ok);
      EXPECT_TRUE(refused.damaged);
      EXPECT_NE(refused.message.find("The state file " + StateImageName(name) + " of the saved game " + name + c.refusal),
                std::string::npos)
          << refused.message;
      EXPECT_EQ(platform::ReadWholeFile(state).value_or(""), c.image);
      EXPECT_EQ(platform::ReadWholeFile(saved).value_or(""), savedBytes);
      // Made an older save, the game is resumed from its box records.
      ASSERT_TRUE(testing::MakeOlderSave(name));
      NewRun();
    }
    ASSERT_EQ(Resume(), "");
    EXPECT_EQ(engine::TheGame().PlayLogCount, logged);
    PersonStandIn again;
    PlaySaving(0);
    EXPECT_TRUE(engine::TheGame().GameOver);
  }
}

// From the box alone a scorecard column that disagrees with the side's plate
// appearances is put back: one column for each nine.
TEST_P(ResumeExactTest, FromTheBoxAloneAWrongScorecardColumnIsPutRight) {
  StartGame();
  PersonStandIn standIn;
  PlaySaving(40);
  const std::string name = engine::TheGame().SavedGameFile;
  // The repair counts nine appearances to a column: a side whose ninth
  // batter has just batted keeps that column until its next batter bats.
  int columns[3] = {0, engine::TheGame().ScorecardColumn[1], engine::TheGame().ScorecardColumn[2]};
  for (int side = 1; side <= 2; ++side)
    if (engine::TheGame().BattingSlot[static_cast<std::size_t>(side)] == 1) --columns[side];
  const fs::path saved = LeagueFolderFile(name);
  std::string bytes = platform::ReadWholeFile(saved).value_or("");
  ASSERT_GT(bytes.size(), 29907u);
  bytes[29906] = static_cast<char>(columns[1] + 5);
  bytes[29907] = static_cast<char>(columns[2] + 5);
  ASSERT_TRUE(platform::WriteFileAtomically(saved, bytes));
  ASSERT_TRUE(testing::MakeOlderSave(name));
  NewRun();
  ASSERT_EQ(Resume(), "");
  EXPECT_EQ(engine::TheGame().ScorecardColumn[1], columns[1]);
  EXPECT_EQ(engine::TheGame().ScorecardColumn[2], columns[2]);
}

// A playoff game's lines hold what it has played so far; resumed
// without its state image, the lines read again from the files get the game's
// played part back from its box records.
TEST_P(ResumeExactTest, APlayoffGameResumedFromItsBoxRecordsKeepsItsPlayedPartInThePlayoffLines) {
  namespace bl = records::batting_line;
  namespace pl = records::pitching_line;
  namespace ps = records::playoff_stats;
  // The playoff lines' at bats, hits and batters faced of both sides.
  const auto lines = [] {
    long long atBats = 0, hits = 0, faced = 0;
    const auto& loader = league::TeamLoader();
    for (std::size_t side = 1; side <= 2; ++side)
      for (std::size_t p = 1; p <= 100; ++p) {
        const auto& po = loader.GamePlayoffStats[side][p];
        for (std::size_t entry : {ps::kVsLeft, ps::kVsRight}) {
          atBats += po.Batting(entry).Get(bl::AtBats);
          hits += po.Batting(entry).Get(bl::Hits);
        }
        faced += po.Pitching().Get(pl::BattersFaced);
      }
    return std::to_string(atBats) + " at bats " + std::to_string(hits) + " hits " + std::to_string(faced) + " faced";
  };
  // Set up as the playoffs set up a game: a playoff game before the set-up
  // (its reset takes the lines' snapshot) and after it.
  engine::TheGame().Today.playoff = true;
  formulas::SeedRandom(kSeed);
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
  engine::TheGame().Today.playoff = true;
  league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::League;
  engine::TheGame().ManagerKind[2] = league::ManagerKind::Human;
  const std::string before = lines();
  PersonStandIn standIn;
  ASSERT_TRUE(SaveGame().ok);
  PlaySaving(25);
  const std::string atSave = lines();
  ASSERT_NE(atSave, before) << "the game's plays reach the playoff lines";
  ASSERT_TRUE(testing::MakeOlderSave(engine::TheGame().SavedGameFile));
  NewRun();
  ASSERT_EQ(Resume(), "");
  EXPECT_TRUE(engine::TheGame().Today.playoff);
  EXPECT_EQ(lines(), atSave);
  EXPECT_EQ(engine::TheGame().PlayoffLinesRestored, 1);
  // The game plays on to its end from there.
  PersonStandIn again;
  PlaySaving(0);
  EXPECT_TRUE(engine::TheGame().GameOver);
}

INSTANTIATE_TEST_SUITE_P(Seasons, ResumeExactTest, ::testing::Values(Season{"1927", "AL"}, Season{"2019", "AL"}),
                         [](const auto& info) { return std::string(info.param.year) + info.param.league; });

}  // namespace
}  // namespace halvar::season
