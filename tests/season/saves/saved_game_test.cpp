// Saved games of the bundled 1927 American League: the film's bytes, the
// names two unfinished games of a pairing keep, each write failed in turn,
// the list and its deletes, and the saves a resume refuses.
#include "season/saves/saved_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/finder_state.h"
#include "records/box_summary_record.h"
#include "engine/manager/manager_state.h"
#include "league/files/game_globals.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/headless_game.h"
#include "engine/scoring/scoring.h"
#include "engine/core/play_values.h"
#include "records/extra_player_record.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/daily_status_state.h"
#include "league/loader/daily_checks.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"
#include "platform/files.h"
#include "platform/seam.h"
#include "records/box_header_record.h"
#include "records/film_entry_record.h"
#include "records/league_rules_record.h"
#include "season/posting/posting_driver.h"
#include "season/saves/resume_game.h"
#include "season/saves/saved_games_list.h"
#include "season/saves/saved_play.h"
#include "season/box/stored_game_teams.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/older_save.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::season {
namespace {

namespace fs = std::filesystem;
namespace fe = records::film_entry;
constexpr int kVisitor = 1, kHome = 2;

std::string Bytes(std::string_view name) { return platform::ReadWholeFile(LeagueFolderFile(name)).value_or(""); }

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(season_.Installed()); }

  // A seeded exhibition with the home side the person's, films kept.
  void StartGame(std::uint64_t seed = 7) {
    formulas::SeedRandom(seed);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = kVisitor, .home = kHome, .reviewRosters = true}).Ok());
    league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::Exhibition;
    league::League().rules.LeagueRules.Set(records::league_rules::GameFilmsHuman, std::uint8_t{1});
    engine::TheGame().ManagerKind[2] = league::ManagerKind::Human;
  }

  testing::SeasonGame season_;
};

TEST_F(SavedGameTest, TheFilmHoldsEachPlayWithTheCountAndDashesInEveryRecord) {
  StartGame();
  PersonStandIn standIn;
  ASSERT_TRUE(SaveGame().ok);
  const std::string filmName = engine::TheGame().SavedFilmFile;
  // No play yet: an empty film.
  EXPECT_TRUE(fs::exists(LeagueFolderFile(filmName)));
  EXPECT_EQ(Bytes(filmName).size(), 0u);

  PlaySaving(30);
  const auto& g = engine::TheGame();
  const int count = g.FilmEntryCount;
  ASSERT_GT(count, 5);
  const std::string film = Bytes(filmName);
  ASSERT_EQ(film.size(), static_cast<std::size_t>(count) * fe::kRecordLength);
  bool dashSeen = false;
  for (int k = 1; k <= count; ++k) {
    const auto* record = reinterpret_cast<const std::uint8_t*>(film.data()) + (k - 1) * fe::kRecordLength;
    const records::ConstView view(record);
    EXPECT_EQ(view.Get(fe::EntryCount), count) << "record " << k;
    EXPECT_EQ(std::string(view.Get(fe::Heading)), std::string(std::as_const(g.GameFilm)[k].Heading()));
    // Lines 1 to 30 a play does not fill hold "-"; 31 to 34 are blank.
    for (int line = 1; line <= 30; ++line)
      if (std::string(view.Get(fe::Lines[line])).starts_with("- ")) dashSeen = true;
    EXPECT_EQ(std::string(view.Get(fe::Lines[34])), std::string(55, ' '));
    for (std::size_t b = fe::kSize; b < fe::kRecordLength; ++b) ASSERT_EQ(record[b], 0) << "record " << k;
  }
  EXPECT_TRUE(dashSeen);
}

TEST_F(SavedGameTest, AFilmAtItsCapKeepsThreeHundredRecordsAndTheLatestPlayLast) {
  StartGame();
  auto& g = engine::TheGame();
  g.FilmEntryCount = engine::kMaxFilmEntries;
  for (int k = 1; k <= engine::kMaxFilmEntries; ++k) g.GameFilm[static_cast<std::size_t>(k)].SetLine(1, "play " + std::to_string(k));
  g.GameFilm[engine::kMaxFilmEntries].SetLine(1, "the latest play");
  ASSERT_TRUE(SaveGame().ok);
  const std::string film = Bytes(g.SavedFilmFile);
  ASSERT_EQ(film.size(), 300u * fe::kRecordLength);
  const records::ConstView last(reinterpret_cast<const std::uint8_t*>(film.data()) + 299 * fe::kRecordLength);
  EXPECT_EQ(last.Get(fe::EntryCount), 300);
  EXPECT_TRUE(std::string(last.Get(fe::Lines[1])).starts_with("the latest play"));
}

// The doubleheader's "-2": the saved game's only for a game started from
// the schedule, the film's from the schedule's game of the day alone; the
// second game or a later one takes it.
TEST_F(SavedGameTest, TheSecondGameOfADayIsNamedWithItsMark) {
  StartGame();
  auto& schedule = league::League().schedule;
  ASSERT_GE(schedule.GamesInTable(), 1);
  auto& daily = league::DailyStatus();
  struct Case {
    bool fromSchedule;
    int gameOfDay;
    bool savedMark, filmMark;
  };
  for (const Case c : {Case{true, 1, false, false}, Case{true, 2, true, true}, Case{true, 3, true, true},
                       Case{false, 2, false, true}}) {
    SCOPED_TRACE(::testing::Message() << "from the schedule " << c.fromSchedule << ", game " << c.gameOfDay);
    schedule.ScheduleTable[1].Set(records::schedule_game::GameOfDay, static_cast<std::uint8_t>(c.gameOfDay));
    daily.ScheduleGameIndex = 1;
    daily.TickerAvailable = c.fromSchedule;
    const std::string saved = engine::SavedGameName();
    EXPECT_EQ(saved.ends_with("-2.hal"), c.savedMark) << saved;
    const std::string film = FilmNameForSave(saved);
    EXPECT_EQ(film.ends_with("-2.flm"), c.filmMark) << film;
  }
  daily.ScheduleGameIndex = 0;
  daily.TickerAvailable = false;
}

// A save kept whole at its game's end (the scheduled-games window was up)
// holds nothing to resume: the pairing's next game takes its name.
TEST_F(SavedGameTest, AFinishedSaveGivesItsNameToThePairingsNextGame) {
  StartGame(7);
  league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::League;
  ASSERT_TRUE(SaveGame().ok);
  const std::string first = engine::TheGame().SavedGameFile;
  engine::TheGame().GameOver = true;
  ASSERT_TRUE(SaveGame().ok);
  ASSERT_GE(Bytes(first).size(), kSavedGameLeast);
  ASSERT_TRUE(ReadSavedGameSpare(Bytes(first)).finished);

  StartGame(8);
  ASSERT_TRUE(SaveGame().ok);
  EXPECT_EQ(engine::TheGame().SavedGameFile, first);
  EXPECT_FALSE(ReadSavedGameSpare(Bytes(first)).finished);
}

// The same for a save made before a zoom played its game to the end: its
// scheduled game has been played since.
TEST_F(SavedGameTest, ASaveOfAScheduledGamePlayedSinceGivesItsNameToThePairingsNextGame) {
  auto& daily = league::DailyStatus();
  auto& entry = league::League().schedule.ScheduleTable[1];
  StartGame(7);
  daily.ScheduleGameIndex = 1;
  ASSERT_TRUE(SaveGame().ok);
  const std::string first = engine::TheGame().SavedGameFile;
  const std::string status = entry.Get(records::schedule_game::Status);

  StartGame(8);
  daily.ScheduleGameIndex = 1;
  EXPECT_NE(ChooseSavedGameName(), first) << "an unfinished game keeps its name";
  entry.Set(records::schedule_game::Status, "P");
  EXPECT_EQ(ChooseSavedGameName(), first);
  entry.Set(records::schedule_game::Status, status);
  daily.ScheduleGameIndex = 0;
}

TEST_F(SavedGameTest, TwoUnfinishedGamesOfAPairingAreBothKeptEachUnderItsOwnName) {
  StartGame(7);
  ASSERT_TRUE(SaveGame().ok);
  const std::string first = engine::TheGame().SavedGameFile;
  const std::string firstBytes = Bytes(first);
  EXPECT_EQ(first, engine::SavedGameName());

  StartGame(8);
  ASSERT_TRUE(SaveGame().ok);
  const std::string second = engine::TheGame().SavedGameFile;
  EXPECT_NE(second, first);
  EXPECT_EQ(second, first.substr(0, first.size() - 4) + " (2).hal");
  {
    PersonStandIn standIn;
    PlaySaving(10);
  }
  // The second game's saves stay under its name; the first is untouched.
  EXPECT_EQ(engine::TheGame().SavedGameFile, second);
  EXPECT_EQ(Bytes(first), firstBytes);
  EXPECT_NE(engine::TheGame().SavedFilmFile, FilmNameForSave(first));

  // Its end clears its own save only, its state image with it.
  ASSERT_TRUE(fs::exists(LeagueFolderFile(StateImageName(second))));
  ClearSavedGame();
  EXPECT_EQ(Bytes(second).size(), 0u);
  EXPECT_FALSE(fs::exists(LeagueFolderFile(StateImageName(second))));
  EXPECT_TRUE(fs::exists(LeagueFolderFile(StateImageName(first))));
  EXPECT_EQ(Bytes(first), firstBytes);
  // An emptied save is not listed, and its name is free again.
  const auto games = ListSavedGames();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].name, first);
  EXPECT_EQ(ChooseSavedGameName(), second);
}

// A league game with a person's side, stopped and resumed, played out: it is
// posted as any league game (the schedule's game played, its score and its
// box file), and its save is emptied with its state image gone; a save
// from before the state image was kept (the box alone) too.
TEST_F(SavedGameTest, AResumedLeagueGamePlayedOutIsPostedAndItsSaveCleared) {
  namespace sg = records::schedule_game;
  auto& schedule = league::League().schedule;
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "from the box alone" : "with its state image");
    int game = 0;
    for (int i = 1; i <= schedule.GamesInTable() && game == 0; ++i)
      if (schedule.ScheduleTable[static_cast<std::size_t>(i)].Get(sg::Status) != "P") game = i;
    ASSERT_GT(game, 0);
    const records::ScheduleGameRecord record = schedule.ScheduleTable[static_cast<std::size_t>(game)];
    // Set up as the scheduled-games window hands a game over.
    league::League().teams.GameType = league::GameKind::League;
    league::DailyStatus().ScheduleGameIndex = game;
    league::DailyStatus().TickerAvailable = true;
    formulas::SeedRandom(11);
    ASSERT_TRUE(season_.Start(record.Get(sg::VisitorTeam), record.Get(sg::HomeTeam), record.Get(sg::Month),
                              record.Get(sg::Day)));
    auto& g = engine::TheGame();
    g.GameType = league::GameKind::League;
    engine::TheGame().Today.playoff = false;
    engine::TheGame().Today.month = record.Get(sg::Month);
    engine::TheGame().Today.day = record.Get(sg::Day);
    g.ManagerKind[2] = league::ManagerKind::Human;
    {
      PersonStandIn standIn;
      ASSERT_TRUE(SaveGame().ok);
      PlaySaving(12);
    }
    const std::string name = g.SavedGameFile;
    ASSERT_TRUE(fs::exists(LeagueFolderFile(StateImageName(name))));
    if (older) {
      ASSERT_TRUE(testing::MakeOlderSave(name));
    }
    const int scoresBefore = schedule.ScoresCount;

    // The command's steps around its chooser: nothing of the game before it
    // is left, no ticker, and the schedule as the file holds it.
    g.BoxFileName = "left over";
    league::Game().GameInProgress = false;
    BeginResumeChoice();
    EXPECT_FALSE(league::DailyStatus().TickerAvailable);
    EXPECT_EQ(league::DailyStatus().ScheduleGameIndex, 0);
    EXPECT_TRUE(g.BoxFileName.empty());
    EXPECT_TRUE(league::Game().GameInProgress);
    EXPECT_EQ(league::TeamLoader().GamePlayers[2][1].Get(records::player::RecordNumber), 0);
    schedule.ScheduleTable[static_cast<std::size_t>(game)].Set(sg::Status, "P");
    ReadScoresAndSchedule();
    EXPECT_NE(schedule.ScheduleTable[static_cast<std::size_t>(game)].Get(sg::Status), "P");
    EXPECT_EQ(schedule.ScoresCount, scoresBefore);

    const ResumeOutcome resumed = ResumeGame(name);
    ASSERT_TRUE(resumed.ok) << resumed.message;
    // Its scheduled game comes back as the league game of its day, from the
    // box alone too: the ticker on, so that it posts as played.
    EXPECT_EQ(league::DailyStatus().ScheduleGameIndex, game);
    EXPECT_TRUE(league::DailyStatus().TickerAvailable);
    EXPECT_EQ(g.GameType, league::GameKind::League);
    EXPECT_TRUE(league::Game().GameInProgress);
    {
      PersonStandIn standIn;
      PlaySaving(0);
      ASSERT_TRUE(g.GameOver);
      ASSERT_TRUE(FinishGamePlayedOn());
    }
    EXPECT_EQ(Bytes(name).size(), 0u);
    EXPECT_FALSE(fs::exists(LeagueFolderFile(StateImageName(name))));
    league::LoadSchedule();
    EXPECT_EQ(schedule.ScheduleTable[static_cast<std::size_t>(game)].Get(sg::Status), "P");
    EXPECT_EQ(schedule.ScoresCount, scoresBefore + 1);
    EXPECT_TRUE(fs::exists(BoxFileHostPath(LeagueGameBox(schedule.ScoresCount))));
    // Posted once: a second end finds nothing more to post.
    EXPECT_TRUE(FinishGamePlayedOn());
    league::LoadSchedule();
    EXPECT_EQ(schedule.ScoresCount, scoresBefore + 1);
  }
}

TEST_F(SavedGameTest, EachWriteFailedInTurnIsToldOnceAndLeavesTheEarlierFiles) {
  StartGame();
  PersonStandIn standIn;
  ASSERT_TRUE(SaveGame().ok);
  PlaySaving(3);
  const std::string name = engine::TheGame().SavedGameFile;
  const std::string film = engine::TheGame().SavedFilmFile;
  // The writes of a save, in order: the undo copy, the film, the game.
  for (int failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    const std::string undoBefore = Bytes(kUndoFileName), filmBefore = Bytes(film), gameBefore = Bytes(name);
    const std::size_t told = season_.Dialogs().messages.size();
    {
      int writes = 0;
      const platform::ScopedSeam failed(saves_seam::WriteWholeFile, [&](const fs::path& path, std::string_view bytes) {
        return ++writes % 3 != failing % 3 && platform::WriteFileAtomically(path, bytes);
      });
          EXPECT_FALSE(SaveGame(true).ok);
      EXPECT_FALSE(SaveGame(true).ok);
    }
    EXPECT_EQ(season_.Dialogs().messages.size(), told + 1);  // once, not at every play
    // Each file is whole: the one that failed as it was, none cut short.
    EXPECT_TRUE(Bytes(name) == gameBefore);
    if (failing == 1) {
      EXPECT_TRUE(Bytes(film) == filmBefore);
    }
    EXPECT_EQ(Bytes(kUndoFileName).size(), undoBefore.size());
    // A save that goes through again is told again when it next fails.
    EXPECT_TRUE(SaveGame(true).ok);
    EXPECT_EQ(engine::TheGame().SaveFailureShown, 0);
  }
}

TEST_F(SavedGameTest, TheUndoCopyIsAlwaysTheSaveBeforeTheLatest) {
  StartGame();
  PersonStandIn standIn;
  ASSERT_TRUE(SaveGame().ok);
  std::vector<std::string> saves{Bytes(engine::TheGame().SavedGameFile)};
  int undoWrites = 0, undoWritesOfTheLastSave = 0;
  const platform::ScopedSeam watched(saves_seam::WriteWholeFile, [&](const fs::path& path, std::string_view bytes) {
    if (path.filename() == kUndoFileName) {
      ++undoWrites;
      if (bytes == saves.back()) ++undoWritesOfTheLastSave;
    } else if (path.extension() == ".hal") {
      saves.emplace_back(bytes);
    }
    return platform::WriteFileAtomically(path, bytes);
  });
  PlaySaving(12);
  ASSERT_GT(undoWrites, 5);
  EXPECT_EQ(undoWritesOfTheLastSave, undoWrites);
}

struct NameCase {
  const char* name;
  bool saved;
  bool older;
};

TEST(SavedGameNames, OnlyPlainHalAndHa2NamesAreSavedGames) {
  const NameCase cases[] = {
      {"Boston at New York.hal", true, false}, {"BOSTON AT NEW YORK.HAL", true, false},
      {"old game.HA2", true, true},            {"x.hal.bak", false, false},
      {"x.halx", false, false},                {"Last-Play.hal", false, false},
      {"last-play.HAL", false, false},         {"..\\x.hal", false, false},
      {"sub/x.hal", false, false},             {".hal", false, false},
  };
  for (const auto& c : cases) {
    bool older = false;
    EXPECT_EQ(IsSavedGameName(c.name, &older), c.saved) << c.name;
    if (c.saved) {
      EXPECT_EQ(older, c.older) << c.name;
    }
  }
}

TEST_F(SavedGameTest, ClearingDeletesTheSavedGamesAndNothingBeside) {
  for (const char* name : {"a.hal", "B.HAL", "c.ha2", "x.hal.bak", "d.hal"})
    ASSERT_TRUE(platform::WriteFileAtomically(LeagueFolderFile(name), std::string(2000, 'x')));
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueFolderFile("d.hal"), ""));
  const auto games = ListSavedGames();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].name, "B.HAL");
  EXPECT_EQ(games[1].name, "a.hal");
  EXPECT_TRUE(games[2].older);

  EXPECT_FALSE(DeleteSavedGame("x.hal.bak").ok);
  EXPECT_FALSE(DeleteSavedGame("../a.hal").ok);
  EXPECT_TRUE(fs::exists(LeagueFolderFile("x.hal.bak")));
  EXPECT_TRUE(DeleteSavedGame("a.hal").ok);
  EXPECT_FALSE(fs::exists(LeagueFolderFile("a.hal")));

  EXPECT_TRUE(ClearSavedGames().ok);
  EXPECT_TRUE(ListSavedGames().empty());
  EXPECT_FALSE(fs::exists(LeagueFolderFile("d.hal")));
  EXPECT_TRUE(fs::exists(LeagueFolderFile("x.hal.bak")));
}

TEST_F(SavedGameTest, AFinishedShortOrDamagedSaveIsRefusedAndChangesNothing) {
  StartGame();
  ASSERT_TRUE(SaveGame().ok);
  const std::string name = engine::TheGame().SavedGameFile;
  const std::string good = Bytes(name);

  std::string finished = good;
  SavedGameSpare spare = ReadSavedGameSpare(finished);
  ASSERT_TRUE(spare.present);
  spare.finished = true;
  LaySavedGameSpare(finished, spare);
  std::string damaged = good;
  damaged.resize(5000);

  struct Case {
    const char* what;
    std::string bytes;
    const char* title;
    bool critical;  // the refusal carries the stop icon
  };
  const Case cases[] = {
      {"finished", finished, "Game Already Completed!", true},
      {"short", std::string(500, 'x'), "Game unavailable!", false},
      {"cut short", damaged, "Game unavailable!", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(platform::WriteFileAtomically(LeagueFolderFile(name), c.bytes));
    const auto innings = engine::TheGame().Inning;
    const auto teams = league::Game().SideTeamNumber;
    const auto stream = formulas::CurrentRandomStream();
    league::Game().GameInProgress = true;
    const ResumeOutcome resumed = ResumeGame(name);
    EXPECT_FALSE(resumed.ok);
    // The game the command put in progress ends with the refusal.
    EXPECT_FALSE(league::Game().GameInProgress);
    EXPECT_EQ(resumed.title, c.title);
    EXPECT_EQ(resumed.critical, c.critical);
    EXPECT_FALSE(resumed.message.empty());
    EXPECT_EQ(Bytes(name), c.bytes);
    EXPECT_EQ(engine::TheGame().Inning, innings);
    EXPECT_EQ(league::Game().SideTeamNumber, teams);
    EXPECT_EQ(formulas::CurrentRandomStream(), stream);
  }
}

// A resume takes the stream back to the save, an undo leaves it where the
// game has it; from there both draw the day's checks of both clubs afresh.
TEST_F(SavedGameTest, AResumeTakesTheStreamBackAndAnUndoDoesNotAndBothDrawTheDaysChecks) {
  StartGame();
  PersonStandIn standIn;
  ASSERT_TRUE(SaveGame().ok);
  formulas::RandomStreamPosition atSave;
  PlaySaving(12, [&] { atSave = formulas::CurrentRandomStream(); });
  const std::string name = engine::TheGame().SavedGameFile;
  for (int k = 0; k < 1000; ++k) formulas::RandomNumber(6);

  // The checks drawn from `from` over the resumed clubs: the stream and the day's figures they leave.
  const auto checksFrom = [](const formulas::RandomStreamPosition& from) {
    const auto resumed = formulas::CurrentRandomStream();
    const auto daily = league::DailyStatus();
    formulas::RestoreRandomStream(from);
    for (int slot = 1; slot <= 2; ++slot) league::ApplyDailyPlayerChecks(slot);
    EXPECT_EQ(formulas::CurrentRandomStream(), resumed);
    EXPECT_NE(formulas::CurrentRandomStream(), from) << "no draw made";
    EXPECT_EQ(league::DailyStatus().DailyForm, daily.DailyForm);
    EXPECT_EQ(league::DailyStatus().GameEPC, daily.GameEPC);
    EXPECT_EQ(league::DailyStatus().DailySpeedAdjustment, daily.DailySpeedAdjustment);
  };
  ASSERT_TRUE(ResumeGame(name).ok);
  checksFrom(atSave);
  EXPECT_EQ(engine::TheGame().SavedGameFile, name);

  for (int k = 0; k < 10; ++k) formulas::RandomNumber(6);
  const auto later = formulas::CurrentRandomStream();
  ASSERT_TRUE(ResumeGame(std::string(kUndoFileName), true).ok);
  checksFrom(later);
  // The game taken back is still saved under its own name.
  EXPECT_EQ(engine::TheGame().SavedGameFile, name);
}

TEST_F(SavedGameTest, AnExhibitionsSaveIsEmptiedAtItsEnd) {
  StartGame();
  PersonStandIn standIn;
  ASSERT_TRUE(SaveGame().ok);
  const std::string name = engine::TheGame().SavedGameFile;
  PlaySaving(0);
  ASSERT_TRUE(engine::TheGame().GameOver);
  EXPECT_TRUE(fs::exists(LeagueFolderFile(name)));
  EXPECT_EQ(Bytes(name).size(), 0u);
  EXPECT_TRUE(ListSavedGames().empty());
}

}  // namespace
}  // namespace halvar::season

namespace halvar::season {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;

// The game's figures of every player of both clubs, as the lines compare.
std::string GameFigures(int set) {
  std::string bytes;
  const auto& loader = league::TeamLoader();
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) {
      const auto& r = loader.GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
      for (const auto& line : {r.BattingVsLeft(set), r.BattingVsRight(set), r.PitchingAllowedVsLeft(set),
                               r.PitchingAllowedVsRight(set)})
        for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn})
          bytes += std::to_string(line.Get(f)) + ",";
    }
  return bytes;
}

TEST_F(SavedGameTest, BothClubsComeBackWithTheirFiguresAfterEveryPlay) {
  StartGame();
  PersonStandIn standIn;
  ASSERT_TRUE(SaveGame().ok);
  const std::string name = engine::TheGame().SavedGameFile;
  for (int play = 1; play <= 15; ++play) {
    SCOPED_TRACE(play);
    PlaySaving(1);
    if (engine::TheGame().GameOver) break;
    const std::string game = GameFigures(3), season = GameFigures(2);
    const int runs1 = engine::TheGame().RunsBySide[1], runs2 = engine::TheGame().RunsBySide[2];
    ASSERT_TRUE(ResumeGame(name).ok);
    EXPECT_EQ(GameFigures(3), game);
    EXPECT_EQ(GameFigures(2), season);  // the season's share added back once
    EXPECT_EQ(engine::TheGame().RunsBySide[1], runs1);
    EXPECT_EQ(engine::TheGame().RunsBySide[2], runs2);
  }
}

TEST_F(SavedGameTest, AFinishedGamesClubsTakeTheGameFiguresOnly) {
  StartGame();
  {
    PersonStandIn standIn;
    ASSERT_TRUE(SaveGame().ok);
    PlaySaving(20);
  }
  const std::string name = engine::TheGame().SavedGameFile;
  ASSERT_EQ(ReadBoxFile({name, true}, Box()).fault, BoxFileFault::None);
  const std::string game = GameFigures(3);
  ASSERT_TRUE(LoadStoredGameClubs());
  const std::string fromFiles = GameFigures(2);
  ASSERT_TRUE(LoadStoredGameTeams(true));
  EXPECT_EQ(GameFigures(3), game);
  EXPECT_EQ(GameFigures(2), fromFiles);
}

// The figures the engine credits at each play beyond the hands' lines: the
// two-out chances, the pinch hitting, the day's or night's lines, the holds,
// the game's pickoffs by pitcher and catcher.
std::string PlayFigures() {
  std::string bytes;
  const auto& loader = league::TeamLoader();
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) {
      const auto& r = loader.GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
      const auto& x = loader.GamePlayers2[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
      for (const auto& line : {r.ClutchBatting(), r.PinchHitting(), x.BattingDayNight(1), x.BattingDayNight(2),
                               x.PitchingAllowedDayNight(1), x.PitchingAllowedDayNight(2)})
        for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn})
          bytes += std::to_string(line.Get(f)) + ",";
      bytes += std::to_string(r.Pitching(2).Get(records::pitching_line::Holds)) + "/" +
               std::to_string(r.Pitching(3).Get(records::pitching_line::Pickoffs)) + "/" +
               std::to_string(x.Get(records::player_extra::CatcherBytes, 3)) + ";";
    }
  return bytes;
}

// From the box alone (a save without its state image), an unfinished game's
// clubs stand as they stood: the play-by-play credits back once, the holds
// left to the posting.
TEST_F(SavedGameTest, FromTheBoxAloneThePlaysCreditsComeBackOnce) {
  StartGame();
  {
    PersonStandIn standIn;
    ASSERT_TRUE(SaveGame().ok);
    PlaySaving(14);
  }
  ASSERT_FALSE(engine::TheGame().GameOver);
  const std::string name = engine::TheGame().SavedGameFile;
  const std::string played = PlayFigures(), game = GameFigures(3), season = GameFigures(2);
  ASSERT_EQ(ReadBoxFile({name, true}, Box()).fault, BoxFileFault::None);
  ASSERT_TRUE(LoadStoredGameTeams(false));
  EXPECT_EQ(GameFigures(3), game);
  EXPECT_EQ(GameFigures(2), season);
  EXPECT_EQ(PlayFigures(), played);

  // The pickoffs the box keeps go back to their places; a count past 9 is none.
  auto& h = Box().BoxHeader;
  namespace bh = records::box_header;
  h.Set(h.Tail(bh::PickoffCounts(3, 1)), std::uint8_t{2});
  h.Set(h.Tail(bh::CatcherPickoffCounts(3, 1)), std::uint8_t{12});
  ASSERT_TRUE(LoadStoredGameTeams(false));
  const auto& loader = league::TeamLoader();
  EXPECT_EQ(loader.GamePlayers[1][3].Pitching(3).Get(records::pitching_line::Pickoffs), 2);
  EXPECT_EQ(loader.GamePlayers2[1][3].Get(records::player_extra::CatcherBytes, 3), 0);

  // The saved lineup each side plays with comes back; a box without its
  // marker reads as none, and its bytes are cleared.
  auto& inUse = engine::Finder().SavedLineupInUse;
  namespace bs = records::box_summary;
  auto& s = Box().BoxSummary;
  s.Set(bs::SidePlayCounters(1), std::uint8_t{3});
  s.Set(bs::SidePlayCounters(2), std::uint8_t{7});
  ASSERT_TRUE(LoadStoredGameTeams(false));
  EXPECT_EQ(inUse[1], 3);
  EXPECT_EQ(inUse[2], 7);
  s.Set(bs::SidePlayCountersMark, std::uint8_t{0});
  ASSERT_TRUE(LoadStoredGameTeams(false));
  EXPECT_EQ(inUse[1], 0);
  EXPECT_EQ(inUse[2], 0);
  EXPECT_EQ(s.Get(bs::SidePlayCounters(2)), 0);
}

// The box writes the saved lineup in use behind its marker.
TEST_F(SavedGameTest, TheSavedLineupInUseTravelsInTheBox) {
  StartGame();
  auto& inUse = engine::Finder().SavedLineupInUse;
  inUse[1] = 4;
  inUse[2] = 9;
  {
    PersonStandIn standIn;
    ASSERT_TRUE(SaveGame().ok);
  }
  const std::string name = engine::TheGame().SavedGameFile;
  inUse = {};
  ASSERT_EQ(ReadBoxFile({name, true}, Box()).fault, BoxFileFault::None);
  ASSERT_TRUE(LoadStoredGameTeams(false));
  EXPECT_EQ(inUse[1], 4);
  EXPECT_EQ(inUse[2], 9);
}

// The counters beyond the lines: left on base, the reliever's inherited
// runners, the runs of support, the lines against the other club and the
// per-position counts (extra record), and the game's per-player tallies the
// box is written from.
std::string CounterFigures() {
  namespace px = records::player_extra;
  std::string bytes;
  const auto& loader = league::TeamLoader();
  const auto& g = engine::TheGame();
  const auto& shared = engine::SharedGame();
  for (int side = 1; side <= 2; ++side) {
    const auto opponent = static_cast<std::size_t>(league::Game().SideTeamNumber[static_cast<std::size_t>(3 - side)]);
    for (int p = 1; p <= 100; ++p) {
      const auto sz = static_cast<std::size_t>(side), pz = static_cast<std::size_t>(p);
      const auto& x = loader.GamePlayers2[sz][pz];
      for (auto f : {px::LeftOnBase, px::LeftOnBaseGame, px::InheritedRunners, px::InheritedRunnersGame,
                     px::InheritedRunnersScored, px::InheritedRunnersScoredGame, px::RunSupportGameRuns})
        bytes += std::to_string(x.Get(f)) + ",";
      for (auto f : {px::VsTeamAtBats, px::VsTeamAtBatsAgainst})
        bytes += std::to_string(x.Get(f(opponent))) + ",";
      for (auto f : {px::VsTeamHits, px::VsTeamDoubles, px::VsTeamTriples, px::VsTeamHomeRuns, px::VsTeamRunsBattedIn,
                     px::VsTeamRuns, px::VsTeamStolenBases, px::VsTeamWalks, px::VsTeamStrikeouts,
                     px::VsTeamSacrificeHits, px::VsTeamSacrificeFlies, px::VsTeamHitsAllowed,
                     px::VsTeamDoublesAllowed, px::VsTeamTriplesAllowed, px::VsTeamHomeRunsAllowed,
                     px::VsTeamEarnedRuns, px::VsTeamRunsAllowed, px::VsTeamWalksAllowed,
                     px::VsTeamStrikeoutsPitched, px::VsTeamSacrificeHitsAllowed, px::VsTeamSacrificeFliesAllowed})
        bytes += std::to_string(x.Get(f(opponent))) + ",";
      for (const auto* c : {&g.GameScoringPositionAtBats, &g.GameScoringPositionRbi, &g.GameBasesLoadedAtBats,
                            &g.GamePinchHitAtBats, &g.GameTwoOutScoringAtBats, &g.GameTwoOutAllowedAtBats,
                            &shared.GameStealsOfSecond, &shared.GameCaughtAtSecond})
        bytes += std::to_string((*c)[sz][pz]) + ",";
      for (std::size_t set = 2; set <= 3; ++set)
        for (std::size_t position = 1; position <= 9; ++position) {
          bytes += std::to_string(x.Get(px::PoorPlays(position, set))) + "/" +
                   std::to_string(x.Get(px::DefenseCounts(position, set))) + ",";
          if (position >= 7)
            bytes += std::to_string(x.Get(px::HomeRunsRobbed(position, set))) + "/" +
                     std::to_string(x.Get(px::OutfieldAdvances(position, set))) + ",";
        }
      for (auto situation : {engine::GameSituation::ScoringPosition, engine::GameSituation::TwoOutChance})
        for (auto event : {engine::BattingEvent::Hit, engine::BattingEvent::Walk})
          bytes += std::to_string(engine::GameSituationTally(situation, event, side, p)) + ",";
      bytes += ";";
    }
  }
  return bytes;
}

// The game's tallies as a resume finds them before the box is read.
void ClearGameTallies() {
  auto& g = engine::TheGame();
  auto& shared = engine::SharedGame();
  for (auto* c : {&g.GameScoringPositionAtBats, &g.GameScoringPositionRbi, &g.GameScoringPositionTwoOutAtBats,
                  &g.GameScoringPositionTwoOutRbi, &g.GameBasesLoadedAtBats, &g.GameBasesLoadedRbi,
                  &g.GamePinchHitAtBats, &g.GamePinchHitRbi, &g.GameTwoOutScoringAtBats, &g.GameTwoOutScoringRbi,
                  &g.GameTwoOutAllowedAtBats, &g.GameTwoOutAllowedRbi, &shared.GameStealsOfSecond,
                  &shared.GameStealsOfThird, &shared.GameStealsOfHome, &shared.GameCaughtAtSecond,
                  &shared.GameCaughtAtThird, &shared.GameCaughtAtHome})
    *c = {};
  for (auto& c : g.GameTwoOutAllowedEvents) c = {};
  for (auto& situation : g.GameSituationEvents)
    for (auto& c : situation) c = {};
}

// Deep into a game (relievers in, runners left), from the box alone: the
// counters stand as the game had them, the season's shares added back once.
TEST_F(SavedGameTest, FromTheBoxAloneTheGamesCountersComeBackOnce) {
  namespace px = records::player_extra;
  // The game's counts of a counter over both clubs.
  const auto total = [](auto field) {
    int sum = 0;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 100; ++p)
        sum += league::TeamLoader().GamePlayers2[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)].Get(field);
    return sum;
  };
  // The first seeded game whose relief comes in with runners on: on until a
  // reliever inherited runners, so that every counter has a count to lose.
  for (std::uint64_t seed = 4; seed < 40; ++seed) {
    StartGame(seed);
    PersonStandIn standIn;
    ASSERT_TRUE(SaveGame().ok);
    for (int play = 0; play < 400 && !engine::TheGame().GameOver; ++play) {
      PlaySaving(1);
      if (total(px::InheritedRunnersGame) > 0 && total(px::RunSupportGameRuns) > 0) break;
    }
    if (!engine::TheGame().GameOver) break;
  }
  ASSERT_FALSE(engine::TheGame().GameOver);
  ASSERT_GT(total(px::InheritedRunnersGame), 0);
  ASSERT_GT(total(px::LeftOnBaseGame), 0);
  const std::string name = engine::TheGame().SavedGameFile;
  const std::string counters = CounterFigures();
  ASSERT_EQ(ReadBoxFile({name, true}, Box()).fault, BoxFileFault::None);
  ClearGameTallies();
  ASSERT_TRUE(LoadStoredGameTeams(false));
  EXPECT_EQ(CounterFigures(), counters);
}

// The stored bytes of the writer's own packing go back where they came from:
// the pitcher's double plays induced (in position 9's triple-play byte), not
// the right fielder's triple plays; the game's longest home run behind its mark.
TEST_F(SavedGameTest, FromTheBoxAloneThePitchersDoublePlaysAndTheLongHomeRunComeBack) {
  namespace px = records::player_extra;
  namespace pl = records::pitching_line;
  namespace fl = records::fielding_line;
  struct Figures {
    int inducedGame = 0, inducedSeason = 0, rightFieldTriples = 0, rightFieldTriplesSeason = 0, longHomeRun = 0;
    bool operator==(const Figures&) const = default;
  };
  const auto figures = [] {
    Figures f;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 100; ++p) {
        const auto sz = static_cast<std::size_t>(side), pz = static_cast<std::size_t>(p);
        const auto& r = league::TeamLoader().GamePlayers[sz][pz];
        f.inducedGame += r.Pitching(3).Get(pl::DoublePlaysInduced);
        f.inducedSeason += r.Pitching(2).Get(pl::DoublePlaysInduced);
        f.rightFieldTriples += r.Fielding(9, 3).Get(fl::TriplePlays);
        f.rightFieldTriplesSeason += r.Fielding(9, 2).Get(fl::TriplePlays);
        f.longHomeRun += league::TeamLoader().GamePlayers2[sz][pz].Get(px::LongHomeRunGame);
      }
    return f;
  };
  // The first seeded game with a double play and a home run before its end.
  for (std::uint64_t seed = 1; seed < 40; ++seed) {
    StartGame(seed);
    PersonStandIn standIn;
    ASSERT_TRUE(SaveGame().ok);
    for (int play = 0; play < 400 && !engine::TheGame().GameOver; ++play) {
      PlaySaving(1);
      const Figures f = figures();
      if (f.inducedGame > 0 && f.longHomeRun > 0) break;
    }
    if (!engine::TheGame().GameOver) break;
  }
  ASSERT_FALSE(engine::TheGame().GameOver);
  const Figures played = figures();
  ASSERT_GT(played.inducedGame, 0);
  ASSERT_GT(played.longHomeRun, 0);
  const std::string name = engine::TheGame().SavedGameFile;
  ASSERT_EQ(ReadBoxFile({name, true}, Box()).fault, BoxFileFault::None);
  ASSERT_TRUE(LoadStoredGameTeams(false));
  EXPECT_EQ(figures(), played);
}

// A resume from the box alone reads the clubs afresh: the starters the box
// keeps by position are credited their starts again, once, as in the game
// before it was saved; with the state beside the box nothing is added twice.
TEST_F(SavedGameTest, AResumedGameCreditsItsStartersOnce) {
  namespace fl = records::fielding_line;
  StartGame();
  {
    PersonStandIn standIn;
    ASSERT_TRUE(SaveGame().ok);
    PlaySaving(12);
  }
  ASSERT_FALSE(engine::TheGame().GameOver);
  const std::string name = engine::TheGame().SavedGameFile;
  const auto starters = engine::Finder().StartingFielders;
  auto starts = [](int side, int position, int player) {
    return int{league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)]
                   .Fielding(position, 2)
                   .Get(fl::GamesStarted)};
  };
  std::array<std::array<int, 10>, 3> before{};
  for (int side = 1; side <= 2; ++side)
    for (int pos = 1; pos <= 9; ++pos) {
      const int p = starters[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
      ASSERT_GE(p, 1) << "side " << side << ", position " << pos;
      before[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] = starts(side, pos, p);
    }
  const std::string state = Bytes(StateImageName(name));
  for (const bool withState : {true, false}) {
    SCOPED_TRACE(withState ? "with the state" : "from the box alone");
    if (withState) ASSERT_TRUE(platform::WriteFileAtomically(LeagueFolderFile(StateImageName(name)), state));
    else ASSERT_TRUE(testing::MakeOlderSave(name));
    engine::Finder().StartingFielders = {};
    const ResumeOutcome resumed = ResumeGame(name);
    ASSERT_TRUE(resumed.ok) << resumed.message;
    EXPECT_EQ(engine::Finder().StartingFielders, starters);
    EXPECT_EQ(engine::Finder().GamesStartedCounted, 1);
    for (int side = 1; side <= 2; ++side)
      for (int pos = 1; pos <= 9; ++pos) {
        const int p = starters[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
        EXPECT_EQ(starts(side, pos, p), before[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)])
            << "side " << side << ", position " << pos;
        EXPECT_EQ(league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)]
                      .Fielding(pos, 3)
                      .Get(fl::GamesStarted),
                  1);
      }
  }
}

}  // namespace
}  // namespace halvar::season

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace halvar::season {
namespace {

// The whole-file writes of the seeded game played to `plays` plays with
// nothing killed: for each, the play log's length when it is the saved
// game's, -1 for the undo copy's and the film's.
std::vector<int> LogLengthAtEachWrite(int plays) {
  std::vector<int> lengths;
  const platform::ScopedSeam watched(saves_seam::WriteWholeFile, [&](const fs::path& path, std::string_view bytes) {
    const bool game = path.extension() == ".hal" && path.filename() != kUndoFileName;
    lengths.push_back(game ? engine::TheGame().PlayLogCount : -1);
    return platform::WriteFileAtomically(path, bytes);
  });
  PersonStandIn standIn;
  EXPECT_TRUE(SaveGame().ok);
  PlaySaving(plays);
  return lengths;
}

TEST_F(SavedGameTest, AGameKilledAtAnyWriteResumesFromItsLastWholeSave) {
  constexpr int kPlays = 25;
  StartGame();
  const std::vector<int> writes = LogLengthAtEachWrite(kPlays);
  ASSERT_GT(writes.size(), 30u);
  std::mt19937 pick(50);  // the test's own choice of where to kill, not the game's stream
  for (int round = 0; round < 4; ++round) {
    // The first write is the game's own at its start: killed after it.
    const int killAt = std::uniform_int_distribution<int>(3, static_cast<int>(writes.size()))(pick);
    SCOPED_TRACE(killAt);
    ClearSavedGames();
    StartGame();
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child plays the game and is killed at its killAt-th whole-file write, as it starts.
      int writes = 0;
      const platform::ScopedSeam killed(saves_seam::WriteWholeFile, [&](const fs::path& path, std::string_view bytes) {
        if (++writes == killAt) std::raise(SIGKILL);
        return platform::WriteFileAtomically(path, bytes);
      });
      PersonStandIn standIn;
      SaveGame();
      PlaySaving(kPlays);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The saved game is whole and holds the last save that was written.
    const auto games = ListSavedGames();
    ASSERT_EQ(games.size(), 1u);
    const ResumeOutcome resumed = ResumeGame(games[0].name);
    ASSERT_TRUE(resumed.ok) << resumed.message;
    // Writes 1 to killAt - 1 went through: the last of the game's among them is what resumes.
    int expected = -1;
    for (int k = 0; k < killAt - 1; ++k)
      if (writes[static_cast<std::size_t>(k)] >= 0) expected = writes[static_cast<std::size_t>(k)];
    EXPECT_EQ(engine::TheGame().PlayLogCount, expected);
    // And plays on to its end.
    PersonStandIn standIn;
    PlaySaving(0);
    EXPECT_TRUE(engine::TheGame().GameOver);
  }
}

}  // namespace
}  // namespace halvar::season
