// The game-over window's content: an exhibition and a posted league game,
// the pictures by photo size and hand, the combined report and the mailings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/game_over.h"
#include "game/game_session.h"
#include "game/ingame_reports.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "season/box/report_text.h"
#include "season/posting/game_done.h"
#include "season/posting/posting_state.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;

records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

// A computer game played to its end in one activation, closed as the screen closes it.
void PlayToEnd(GameSession& session) {
  session.WatchComputerGame(false);
  ASSERT_EQ(session.Activate(), Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  ASSERT_EQ(session.Activate(), Activation::GameOver);
  ASSERT_FALSE(session.FinishGame().empty());
}

int WinningSide() { return engine::TheGame().RunsBySide[1] > engine::TheGame().RunsBySide[2] ? 1 : 2; }

// An exhibition: no mail, no season records, and the MVP chosen here takes
// nothing of the game's random sequence.
TEST(GameOver, AnExhibitionOffersNoMailAndNoRecords) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  auto& g = engine::TheGame();
  g.MvpName.clear();
  const formulas::RandomStreamPosition before = formulas::CurrentRandomStream();
  const GameOverView view = ActivateGameOver();
  EXPECT_EQ(formulas::CurrentRandomStream(), before);
  EXPECT_EQ(g.GameDoneShown, "Y");
  EXPECT_EQ(season::Posting().FinalScoreAnnounced, 1);
  EXPECT_EQ(view.caption, session.FinalText());
  EXPECT_FALSE(view.mailFrameEnabled);
  EXPECT_FALSE(view.boxMailEnabled);
  EXPECT_FALSE(view.statisticianEnabled);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(view.side[static_cast<std::size_t>(side)].team, "  " + session.TeamCity(side));
    EXPECT_EQ(view.side[static_cast<std::size_t>(side)].runs, std::to_string(g.RunsBySide[static_cast<std::size_t>(side)]) + " ");
  }
  ASSERT_NE(g.WinningPitcher, 0);
  EXPECT_EQ(view.winner, "W: " + platform::Trim(Player(WinningSide(), g.WinningPitcher).Get(pr::LastName)));
  EXPECT_EQ(view.mvp.substr(0, 5), "MVP: ");
  CloseGameOver();
  EXPECT_EQ(league::Game().GameInProgress, "N");
}

class CountingMailer : public season::GameMailer {
 public:
  bool MailBoxScore(const std::string& text) override {
    boxText = text;
    return true;
  }
  bool SendExchangeFile(const std::string&) override { return ++sent > 0; }
  std::string boxText;
  int sent = 0;
};

// A posted league game: the clubs' records and the pitchers' won-lost records
// are shown; the statistician's button goes once the game was sent, and the
// headless mailer says nothing went.
TEST(GameOver, APostedLeagueGameShowsRecordsAndOffersTheMailings) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(8);
  GameSession session;
  ASSERT_EQ(session.SetUpScheduledGame(1), "");
  PlayToEnd(session);
  ASSERT_FALSE(session.SaveFailed());
  const auto& g = engine::TheGame();
  GameOverView view = ActivateGameOver();
  EXPECT_TRUE(view.mailFrameEnabled);
  EXPECT_TRUE(view.statisticianEnabled);
  const auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[1])];
  EXPECT_EQ(view.side[1].team, "  " + session.TeamCity(1) + " " + std::to_string(team.Get(records::team::Wins)) + "-" +
                                   std::to_string(team.Get(records::team::Losses)));
  const auto& winner = Player(WinningSide(), g.WinningPitcher);
  EXPECT_EQ(view.winner, "W: " + platform::Trim(winner.Get(pr::LastName)) + " " +
                             std::to_string(winner.Pitching(2).Get(pl::Wins)) + "-" +
                             std::to_string(winner.Pitching(2).Get(pl::Losses)));
  EXPECT_GE(winner.Pitching(2).Get(pl::Wins), 1);  // this game's win is in it

  EXPECT_NE(SendGameToStatistician().find("could not be sent"), std::string::npos);
  EXPECT_TRUE(ActivateGameOver().statisticianEnabled);
  CountingMailer mailer;
  season::SetGameMailer(&mailer);
  EXPECT_EQ(SendGameToStatistician(), "The game was sent to the league statistician.");
  EXPECT_NE(MailBoxScoreToMembers().find("was sent"), std::string::npos);
  EXPECT_NE(mailer.boxText.find(session.TeamCity(2)), std::string::npos);
  season::SetGameMailer(nullptr);
  // The posted game is in the clubs' logs against each other.
  const VersusLogs logs = TeamVersusTeamLogs(league::Game().SideTeamNumber[1], league::Game().SideTeamNumber[2]);
  EXPECT_EQ(logs.problem, "");
  EXPECT_FALSE(logs.lines.empty());
  view = ActivateGameOver();
  EXPECT_FALSE(view.statisticianEnabled);
  EXPECT_TRUE(view.boxMailEnabled);
}

struct PictureCase {
  const char* name;
  int photoBytes;  // -1: no file
  const char* throws;
  bool photo;
  StockPicture stock;
};

// A photo of more than ten bytes is shown; a missing or tiny one gives the
// stock pitcher of his hand, and a missing one is not made as an empty file.
TEST(GameOver, PicturesFollowThePhotoAndTheHand) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  const int side = WinningSide();
  auto& winner = Player(side, engine::TheGame().WinningPitcher);
  const std::string folder = league::League().folders.PlayerPhotoFolder;
  ASSERT_FALSE(folder.empty());
  std::filesystem::create_directories(platform::HostPath(folder));
  const PictureCase cases[] = {
      {"no file, left", -1, "L", false, StockPicture::PitcherLeft},
      {"ten bytes, right", 10, "R", false, StockPicture::PitcherRight},
      {"a photo", 200, "L", true, StockPicture::None},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = std::string("gameover") + std::to_string(c.photoBytes + 1) + ".jpg";
    const auto path = platform::HostPath(folder + file);
    if (c.photoBytes >= 0) std::ofstream(path, std::ios::binary) << std::string(static_cast<std::size_t>(c.photoBytes), 'x');
    winner.Set(pr::PhotoFile, file);
    winner.Set(pr::Throws, c.throws);
    const GameOverPicture picture = ActivateGameOver().winnerPicture;
    EXPECT_EQ(!picture.photoPath.empty(), c.photo);
    EXPECT_EQ(picture.stock, c.stock);
    if (c.photoBytes < 0) {
      EXPECT_FALSE(std::filesystem::exists(path));
    }
  }
}

// The combined report holds the box score, the score sheet and the
// play-by-play; each button opens the same report on its own part, and the report file
// holds every line padded as the box view reads it.
TEST(GameOver, TheReportButtonsShowOneCombinedReport) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  PlayToEnd(session);
  const GameOverReport box = BuildGameOverReport(GameOverPage::BoxScore);
  const GameOverReport sheet = BuildGameOverReport(GameOverPage::ScoreSheet);
  const GameOverReport plays = BuildGameOverReport(GameOverPage::PlayByPlay);
  // Its phrase variants take nothing of the game's sequence, so each button shows the same report.
  EXPECT_EQ(box.lines, sheet.lines);
  EXPECT_EQ(box.lines, plays.lines);
  EXPECT_EQ(box.firstLine, 0);
  EXPECT_GT(sheet.firstLine, 0);
  EXPECT_GT(plays.firstLine, sheet.firstLine);
  EXPECT_LT(plays.firstLine, static_cast<int>(plays.lines.size()));
  EXPECT_EQ(WriteGameOverReport(GameOverPage::ScoreSheet), "");
  const std::vector<std::string> written = season::ReadReportFile();
  ASSERT_EQ(written.size(), box.lines.size());
  EXPECT_EQ(platform::RTrim(written[1]), platform::RTrim(box.lines[1]));
  EXPECT_EQ(written[0].size(), box.lines[0].size() + 120);
}

}  // namespace
}  // namespace halvar::game
