// The game-over window's content: an exhibition and a posted league game,
// the pictures by photo size and hand, the combined report and the mailings.
#include <gtest/gtest.h>

#include <cstdio>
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
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/address_book_record.h"
#include "league/files/league_records.h"
#include "league/files/game_session.h"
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
  season::MailOutcome MailBoxScore(const std::string& subject, const std::string& text) override {
    boxSubject = subject;
    boxText = text;
    return {true, ""};
  }
  season::MailOutcome SendStatisticianZip(const std::string& zip, const std::string& subject,
                                          const std::string& text) override {
    zipPath = zip;
    zipSubject = subject;
    zipText = text;
    ++sent;
    return {true, ""};
  }
  std::string boxSubject, boxText, zipPath, zipSubject, zipText;
  int sent = 0;
};

// A mailer whose server turns the sign-in down.
class RefusingMailer : public season::GameMailer {
 public:
  season::MailOutcome MailBoxScore(const std::string&, const std::string&) override {
    return {false, "the server refused the sign-in (535)"};
  }
  season::MailOutcome SendStatisticianZip(const std::string&, const std::string&, const std::string&) override {
    return {false, "the server refused the sign-in (535)"};
  }
};

// A statistician among the members of the league's address book.
void NameAStatistician() {
  namespace ab = records::address_book;
  league::LoadAddressBook();
  auto& book = league::League().records.AddressBook[1];
  book.Set(ab::TeamFlags, 3, 1);
  book.Set(ab::ContactNames, 3, "Pat Member");
  book.Set(ab::Emails, 3, "pat@example.org");
  book.Set(ab::LeagueStatistician, 3);
  ASSERT_TRUE(league::SaveAddressBook());
}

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

  // Pressed without a statistician: told so, and the button goes all the same.
  EXPECT_EQ(SendGameToStatistician(), "You must specify a statistician in your league address book!");
  EXPECT_FALSE(ActivateGameOver().statisticianEnabled);
  // With one but no mail set up: the game's files are made, and the reason given.
  NameAStatistician();
  EXPECT_EQ(SendGameToStatistician(),
            "The game could not be sent to the league statistician: no mail is set up in this program "
            "(Utilities > League Mail Settings).");
  const std::string gameText = session.TeamCity(1) + " " + std::to_string(g.RunsBySide[1]) + " " +
                               session.TeamCity(2) + " " + std::to_string(g.RunsBySide[2]);
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "D%05d", league::Session().CurrentMonth * 100 + league::Session().CurrentDay);
  const std::string folder = league::League().folders.LeagueFolder;
  const std::string exchange = std::string(prefix) + " " + gameText + ".BBx";
  EXPECT_EQ(season::Posting().ExchangeFileName, exchange);
  const auto game = platform::ReadWholeFile(platform::HostPath(folder + exchange));
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(*game, *platform::ReadWholeFile(platform::HostPath(folder + g.BoxFileName + ".BOX")));
  const auto zipped = platform::ReadZipMembers(platform::HostPath(folder + gameText + ".zip"));
  ASSERT_TRUE(zipped.has_value());
  ASSERT_EQ(zipped->size(), 1u);
  EXPECT_EQ(zipped->front().name, exchange);
  EXPECT_EQ(zipped->front().bytes, *game);

  // A mailer that fails says why, in its own words, on both buttons.
  RefusingMailer refusing;
  season::SetGameMailer(&refusing);
  EXPECT_EQ(SendGameToStatistician(),
            "The game could not be sent to the league statistician: the server refused the sign-in (535)");
  EXPECT_EQ(MailBoxScoreToMembers(), "The box score could not be sent: the server refused the sign-in (535)");
  CountingMailer mailer;
  season::SetGameMailer(&mailer);
  EXPECT_EQ(SendGameToStatistician(), "The game was sent to the league statistician.");
  EXPECT_EQ(mailer.zipSubject, gameText + " .BBx game file");
  EXPECT_EQ(mailer.zipText, "Attached please find the following .BBx file in zipped format:\r\n" + gameText);
  EXPECT_EQ(mailer.zipPath, platform::HostPath(folder + gameText + ".zip").string());
  EXPECT_NE(MailBoxScoreToMembers().find("was sent"), std::string::npos);
  EXPECT_NE(mailer.boxText.find(session.TeamCity(2)), std::string::npos);
  EXPECT_TRUE(mailer.boxText.starts_with("\r\n"));
  EXPECT_TRUE(mailer.boxText.ends_with(std::string(12, ' ')));
  EXPECT_EQ(mailer.boxSubject, platform::Trim(season::Posting().ResultHeadline));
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
