// Taking back the last play of a seeded game of the bundled 1927 American
// League: the game and its save as they stood before the play, the deleted
// play kept in the film and the log, and the league's other files as they are.
#include "game/undo.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "game/ingame_state.h"
#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/files.h"
#include "records/highlight_record.h"
#include "records/league_rules_record.h"
#include "season/saves/resume_game.h"
#include "season/saves/saved_game.h"
#include "season/saves/saved_play.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::game {
namespace {

constexpr int kVisitor = 1, kHome = 2;

// What a play changes and an undo must put back.
struct Situation {
  int inning = 0, battingSide = 0, outs = 0, balls = 0, strikes = 0;
  engine::BySide<std::int32_t> runs{}, slots{};
  std::array<std::int32_t, 4> runners{};
  engine::BySide<std::array<std::int32_t, 11>> order{}, fielders{};
  engine::BySide<std::array<std::int32_t, engine::kLineupPlayers + 1>> pitches{};
  bool operator==(const Situation&) const = default;
};

Situation Now() {
  const auto& g = engine::TheGame();
  Situation s;
  s.inning = g.Inning;
  s.battingSide = g.BattingSide;
  s.outs = g.Outs;
  s.balls = g.Balls;
  s.strikes = g.Strikes;
  s.runs = g.RunsBySide;
  s.slots = g.BattingSlot;
  for (int b = 1; b <= 3; ++b) s.runners[static_cast<std::size_t>(b)] = g.RunnerOnBase[static_cast<std::size_t>(b)];
  s.order = g.BattingOrder;
  s.fielders = g.FieldersByPosition;
  s.pitches = g.PitchesThrown;
  return s;
}

// The saves of the undo, and a look at the game as each save holds it (the
// step after a play may move on before the next play).
struct WatchedSaver : engine::GameSaver {
  std::function<void()> atSave;
  bool keptUndo = false;
  void SaveGame(bool keepUndo) override {
    UndoSaver().SaveGame(keepUndo);
    keptUndo = keepUndo;
    if (atSave) atSave();
  }
};

// The headless step hands the person's next call to the computer for one
// play; between plays on the screen his side is his.
void PersonsSideBack() {
  auto& g = engine::TheGame();
  g.ManagerKind[kHome] = league::ManagerKind::Human;
  g.ComputerForOnePlay[kHome] = 0;
}

// Plays `plays` plays as the game screen does: the engine saves after each.
int Play(int plays) {
  auto& next = engine::NextPlay();
  int played = 0;
  bool due = engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  while (due && played < plays) {
    const int stepsBefore = next.SetUpsRun;
    engine::PlayNextPitch();
    ++played;
    due = next.SetUpsRun != stepsBefore ? next.PitchDue == 1 : engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  }
  return played;
}

std::uint64_t Length(std::string_view name) { return platform::FileLength(season::LeagueFolderFile(name)); }

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(season_.Installed()); }

  // A seeded exhibition with the home side the person's (the stand-in calls
  // its plays), saved after each play with the undo's marks.
  void StartGame() {
    formulas::SeedRandom(11);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = kVisitor, .home = kHome, .reviewRosters = true}).Ok());
    league::League().teams.GameType = engine::TheGame().GameType = league::GameKind::Exhibition;
    league::League().rules.LeagueRules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{1});
    engine::TheGame().ManagerKind[2] = league::ManagerKind::Human;
    standIn_ = std::make_unique<season::PersonStandIn>();
    saverBound_.emplace(engine::GameSaverBinding(), saver_);
    ASSERT_TRUE(season::SaveGame().ok);
  }

  void TearDown() override {
    saverBound_.reset();
    standIn_.reset();
  }

  testing::SeasonGame season_;
  std::unique_ptr<season::PersonStandIn> standIn_;
  WatchedSaver saver_;
  std::optional<platform::ScopedBinding<engine::GameSaver>> saverBound_;
};

TEST_F(UndoTest, EachPlayTakenBackLeavesTheGameAndItsSaveAsBefore) {
  StartGame();
  // The situation as each save holds it: the step after a play may move on.
  Situation before;
  int logBefore = 0, filmBefore = 0;
  saver_.atSave = [&] {
    before = Now();
    logBefore = engine::TheGame().PlayLogCount;
    filmBefore = engine::TheGame().FilmEntryCount;
  };
  const auto watch = saver_.atSave;
  Play(3);
  const std::string name = engine::TheGame().SavedGameFile;
  int undone = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    saver_.atSave = nullptr;
    const auto undoPath = season::LeagueFolderFile(season::kUndoFileName);
    const bool undoBefore = platform::FileExists(undoPath);
    const std::uint64_t undoLength = undoBefore ? platform::FileLength(undoPath) : 0;
    ASSERT_EQ(Play(1), 1);
    const std::string description = engine::TheGame().PlayDescription;
    PersonsSideBack();

    const Permission asked = DeleteLastPlayTest();
    if (!saver_.keptUndo) {
      // The pitcher in the field had not thrown: the undo point stays at the earlier play.
      ASSERT_EQ(platform::FileExists(undoPath), undoBefore);
      if (undoBefore) {
        EXPECT_EQ(platform::FileLength(undoPath), undoLength);
      }
      saver_.atSave = watch;
      Play(1);
      continue;
    }
    ++undone;
    ASSERT_TRUE(asked.Allowed());
    EXPECT_EQ(asked.text, "Delete last play?\r\r" + description);
    EXPECT_EQ(asked.title, "Delete Last Play?");
    ASSERT_TRUE(DeleteLastPlay().ok);

    const auto& g = engine::TheGame();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(g.PlayCallTurn, engine::PlayCallTurn::Defense);
    EXPECT_TRUE(g.LastPlayDeleted);
    // The deleted play stays in the log, marked, and in the film.
    ASSERT_EQ(g.PlayLogCount, logBefore + 1);
    EXPECT_EQ(g.PlayLog[static_cast<std::size_t>(g.PlayLogCount)].Description, description + " *DELETED*");
    EXPECT_EQ(g.FilmEntryCount, std::min(filmBefore + 1, engine::kMaxFilmEntries));
    // One level: the copy is gone, and a second undo is refused.
    EXPECT_FALSE(platform::FileExists(season::LeagueFolderFile(season::kUndoFileName)));
    EXPECT_EQ(DeleteLastPlayTest().text, "Unable to delete last play!");

    // The saved game no longer holds the deleted play.
    ASSERT_TRUE(season::ResumeGame(name).ok);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(engine::TheGame().PlayLog[static_cast<std::size_t>(engine::TheGame().PlayLogCount)].Description,
              description + " *DELETED*");
    engine::TheGame().ScreenlessPlay = 0;  // shown on the screen again
    saver_.atSave = watch;
    Play(2);
  }
  EXPECT_GE(undone, 5);
}

// The undo takes back the game alone: a highlight saved before the play and
// what the play itself wrote to the highlights and the injury history stay.
TEST_F(UndoTest, TheLeaguesHighlightsAndInjuryHistoryStayAsTheyAre) {
  StartGame();
  const auto append = [](std::size_t bytes) {
    platform::AppendToFile(season::LeagueFolderFile(records::highlight::kFileName), std::string(bytes, 'h'));
    platform::AppendToFile(season::LeagueFolderFile("BBInjuryHistory.txt"), "04/05   Boston line\r\n");
  };
  Play(2);
  // Onto a play with an undo point (its pitcher had thrown before it), a
  // highlight saved by hand before it and the play's own lines after it.
  for (int tries = 0; tries < 10; ++tries) {
    append(1700);
    Play(1);
    if (saver_.keptUndo) break;
  }
  ASSERT_TRUE(saver_.keptUndo);
  append(1700);
  const std::uint64_t highlights = Length(records::highlight::kFileName);
  const std::uint64_t injuries = Length("BBInjuryHistory.txt");
  const UndoOutcome undone = DeleteLastPlay();
  ASSERT_TRUE(undone.ok) << undone.message;
  EXPECT_EQ(Length(records::highlight::kFileName), highlights);
  EXPECT_EQ(Length("BBInjuryHistory.txt"), injuries);
}

TEST_F(UndoTest, TheOpponentOfAHeadToHeadGameGetsTheCorrectedSituation) {
  struct CountingLink : engine::HeadToHeadLink {
    int updates = 0;
    void SendGameUpdate() override { ++updates; }
  } link;
  StartGame();
  Play(3);
  // Onto a play with an undo point (its pitcher had thrown before it).
  for (int tries = 0; tries < 10 && !saver_.keptUndo; ++tries) Play(1);
  ASSERT_TRUE(saver_.keptUndo);
  const platform::ScopedBinding<engine::HeadToHeadLink> bound{engine::HeadToHeadLinkBinding(), link};
  engine::TheGame().InternetConnected = true;
  PersonsSideBack();
  ASSERT_TRUE(DeleteLastPlay().ok);
  EXPECT_EQ(link.updates, 1);
  EXPECT_TRUE(engine::TheGame().InternetConnected);
}

TEST_F(UndoTest, NoUndoBeforeTheFirstPlayInAPlayoffGameOrWhileTheLightIsRed) {
  StartGame();
  EXPECT_EQ(DeleteLastPlayTest().verdict, Verdict::Message);
  EXPECT_EQ(DeleteLastPlayTest().text, "Unable to delete last play!");
  EXPECT_EQ(DeleteLastPlayTest().title, "Warning!");
  EXPECT_FALSE(DeleteLastPlay().ok);
  Play(3);
  for (int tries = 0; tries < 10 && !saver_.keptUndo; ++tries) Play(1);
  ASSERT_TRUE(saver_.keptUndo);
  EXPECT_TRUE(DeleteLastPlayTest().Allowed());
  EXPECT_EQ(DeleteLastPlayTest({.turnLightRed = true}).verdict, Verdict::Beep);
  engine::TheGame().Today.playoff = true;
  EXPECT_EQ(DeleteLastPlayTest().text, "Unable to delete last play!");
}

}  // namespace
}  // namespace halvar::game
