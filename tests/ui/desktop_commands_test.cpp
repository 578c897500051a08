// The desktop program's command line where the audit found it misleading: a
// club's snapshot page is named once the league is open, a box page the box
// lacks is refused, and --game last shows the game played last, an
// exhibition's too. Each run is the built program on a drive of its own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/temp_drive.h"

namespace halvar::ui {
namespace {

namespace fs = std::filesystem;

struct Ran {
  int exit = -1;
  std::string out, err;
};

Ran Start(const char* program, const QStringList& words) {
  QProcess process;
  process.start(program, words);
  Ran run;
  if (!process.waitForFinished(300'000)) return run;
  run.exit = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

std::map<std::string, std::string> Files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() == ".lock") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(e.path(), root).generic_string()] = bytes.str();
  }
  return files;
}

QByteArray Picture(const fs::path& file) {
  QFile in(QString::fromStdString(file.string()));
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class DesktopCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = QString::fromStdString((drive_.Root() / "drives").string());
    fs::create_directories(drive_.Root() / "drives" / "C");
    ASSERT_EQ(Sim({"install-season", "1927", "AL"}).exit, 0);
    ASSERT_EQ(Sim({"autoplay", "--days", "2"}).exit, 0);
  }
  Ran Sim(QStringList words) const {
    return Start(HALVAR_SIM_PROGRAM, QStringList{"--drive-root", root_, "--seed", "1"} + words);
  }
  // A picture of the desktop program's window, its file's bytes beside the run.
  Ran Shot(const std::string& name, QStringList words, QByteArray* picture = nullptr) const {
    const fs::path file = drive_.Root() / (name + ".png");
    const Ran run = Start(HALVAR_DESKTOP_PROGRAM, QStringList{"--drive-root", root_, "--seed", "1", "--screenshot",
                                                               QString::fromStdString(file.string())} +
                                                       words);
    if (picture) *picture = Picture(file);
    return run;
  }
  fs::path Drives() const { return drive_.Root() / "drives"; }

  testing::TempDrive drive_;
  QString root_;
};

TEST_F(DesktopCommands, AClubsSnapshotPageIsNamedOnceTheLeagueIsOpen) {
  QByteArray club, again, snapshot;
  const Ran shown = Shot("new-york", {"--page", "New York"}, &club);
  EXPECT_EQ(shown.exit, 0) << shown.err;
  EXPECT_EQ(shown.err.find("--page takes"), std::string::npos) << shown.err;
  EXPECT_FALSE(club.isEmpty());
  EXPECT_EQ(Shot("new-york-again", {"--page", "new york"}, &again).exit, 0);
  EXPECT_EQ(Shot("snapshot", {"--page", "Snapshot"}, &snapshot).exit, 0);
  EXPECT_EQ(club, again) << "the club's page, however its name is cased";
  EXPECT_NE(club, snapshot) << "the club's page is not the default snapshot";

  // A name the league lacks is refused before any window, with the pages it has, and writes nothing.
  const auto before = Files(Drives());
  const Ran refused = Shot("nowhere", {"--page", "Nowhere"});
  EXPECT_EQ(refused.exit, 2);
  EXPECT_NE(refused.err.find("halvar: --page takes a snapshot page's name (Snapshot, Leaders, "), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("Playoffs, Boston, Chicago, Cleveland, Detroit, New York, Philadelphia, St. Louis, "
                             "Washington), not 'Nowhere'"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(drive_.Root() / "nowhere.png"));
  EXPECT_EQ(Files(Drives()), before) << "a refused page changed the league";
}

// The rules window's tab asked for on the command line is the one shown,
// also on a league whose rules window opens for the first time (on Quick Setup).
TEST_F(DesktopCommands, TheRulesTabAskedForIsShownFromTheFirstOpening) {
  QByteArray first, again, quick;
  const Ran shown = Shot("rules-usage", {"--window", "rules", "--tab", "3"}, &first);
  ASSERT_EQ(shown.exit, 0) << shown.err;
  EXPECT_EQ(Shot("rules-usage-again", {"--window", "rules", "--tab", "3"}, &again).exit, 0);
  EXPECT_EQ(Shot("rules-quick", {"--window", "rules", "--tab", "0"}, &quick).exit, 0);
  EXPECT_FALSE(first.isEmpty());
  EXPECT_EQ(first, again) << "the first opening shows the tab asked for, as later ones do";
  EXPECT_NE(first, quick) << "not Quick Setup";
}

TEST_F(DesktopCommands, ABoxPageTheBoxLacksIsRefused) {
  const Ran refused = Shot("box-nonsense", {"--window", "box", "--game", "3", "--page", "Nonsense"});
  EXPECT_EQ(refused.exit, 2);
  EXPECT_NE(refused.err.find("halvar: --page: the box has no page 'Nonsense' (its pages: Complete, Batting, "
                             "Pitching, Misc, Scoresheet-"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(drive_.Root() / "box-nonsense.png"));
  QByteArray complete, pitching;
  EXPECT_EQ(Shot("box-complete", {"--window", "box", "--game", "3", "--page", "Complete"}, &complete).exit, 0);
  EXPECT_EQ(Shot("box-pitching", {"--window", "box", "--game", "3", "--page", "pitching"}, &pitching).exit, 0);
  EXPECT_FALSE(pitching.isEmpty());
  EXPECT_NE(complete, pitching);
}

TEST_F(DesktopCommands, TheLastGamesBoxIsTheGamePlayedLast) {
  QByteArray last, eighth, exhibition;
  const Ran posted = Shot("box-last", {"--window", "box", "--game", "last"}, &last);
  ASSERT_EQ(posted.exit, 0) << posted.err;
  ASSERT_EQ(Shot("box-8", {"--window", "box", "--game", "8"}, &eighth).exit, 0);
  EXPECT_FALSE(last.isEmpty());
  EXPECT_EQ(last, eighth) << "the last of the eight games posted";

  ASSERT_EQ(Sim({"play-game", "NYA", "BOS"}).exit, 0);
  const Ran played = Shot("box-exhibition", {"--window", "box", "--game", "last"}, &exhibition);
  ASSERT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(played.err.find("no posted game"), std::string::npos) << played.err;
  EXPECT_FALSE(exhibition.isEmpty());
  EXPECT_NE(exhibition, eighth) << "the exhibition's box, not the last posted game's";
}

// A draft league made from the 1927 clubs: the command says it is now the
// current league; the desktop opens it at this start and the next, with no
// address book of its own (none is refused as damaged); its clubs keep the
// real won-lost their team records came with.
TEST_F(DesktopCommands, ANewDraftLeagueOpensAsTheCurrentLeague) {
  const Ran made = Sim({"draft", "new-league", "DraftLeague", "--teams-from", "BB1927AmericanLeague", "--players-from",
                        "BB1927AmericanLeague"});
  ASSERT_EQ(made.exit, 0) << made.err;
  EXPECT_NE(made.out.find("New Folder Created!"), std::string::npos) << made.out;
  EXPECT_NE(made.out.find("it is now the current league"), std::string::npos) << made.out;
  for (const char* name : {"draft-league-first", "draft-league-again"}) {
    QByteArray picture;
    const Ran shown = Shot(name, {}, &picture);
    EXPECT_EQ(shown.exit, 0) << name << ": " << shown.err;
    EXPECT_EQ(shown.err.find("has not been opened"), std::string::npos) << name << ": " << shown.err;
    EXPECT_EQ(shown.err.find("is damaged"), std::string::npos) << name << ": " << shown.err;
    EXPECT_FALSE(picture.isEmpty()) << name;
  }
  const fs::path seasons = Drives() / "C" / "vantrel-data" / "baseball" / "Seasons";
  const std::map<std::string, std::string> files = Files(seasons / "DraftLeague");
  const std::map<std::string, std::string> source = Files(seasons / "BB1927AmericanLeague");
  ASSERT_TRUE(files.count("Teamdata") && source.count("Teamdata"));
  const std::string& teams = files.at("Teamdata");
  ASSERT_GE(teams.size(), 8u * 1000u);
  for (int club = 1; club <= 8; ++club) {
    const std::size_t at = static_cast<std::size_t>(club - 1) * 1000u;
    EXPECT_EQ(teams.substr(at + 869, 4), source.at("Teamdata").substr(at + 869, 4)) << "club " << club << "'s real won-lost";
  }
}

// The options are told on a machine with no display, as on one with: the
// window system is not reached for them.
TEST(DesktopHelp, TheOptionsAreToldWithoutADisplay) {
  for (const char* asked : {"--help", "-h"}) {
    SCOPED_TRACE(asked);
    QProcess process;
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) bare.remove(name);
    process.setProcessEnvironment(bare);
    process.start(HALVAR_DESKTOP_PROGRAM, QStringList{asked});
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("usage: halvar "));
  }
}

}  // namespace
}  // namespace halvar::ui
