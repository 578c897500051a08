// The league folder windows offscreen on 1927 AL: a package installed as a
// new league and opened, the folder name's leading characters dropped, a
// league folder replaced only on Yes; a blank league made; a league folder
// deleted after two questions, the open one refused.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/startup.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/second_screen_window.h"
#include "ui/maintenance/league_folder_windows.h"
#include "ui/maintenance/parks_window.h"
#include "ui/maintenance/reset_tools_window.h"
#include "ui/platform/drive_folder_list.h"

namespace halvar::ui::maintenance {
namespace {

bool Asked(const testing::TestDialogs& dialogs, const std::string& text) {
  for (const auto& q : dialogs.questions)
    if (q.find(text) != std::string::npos) return true;
  return false;
}

bool AskedWithStop(const testing::TestDialogs& dialogs, const std::string& text) {
  for (const auto& q : dialogs.irreversibleQuestions)
    if (q.find(text) != std::string::npos) return true;
  return false;
}

namespace fs = std::filesystem;

fs::path Seasons() { return platform::HostPath(league::SeasonsFolderPath()); }

class LeagueFolderWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    dialogs_.useDefault = false;
    dialogs_.answer = true;
  }
  void Save(QWidget& w, const char* name) {
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/") + name));
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(LeagueFolderWindowsTest, APackageBecomesTheCurrentLeagueAndAFullFolderIsReplacedOnlyOnYes) {
  InstallSeasonWindow window;
  window.LookIn(QString::fromStdString(std::string(HALVAR_SOURCE_DATA "/seasons")));
  ASSERT_TRUE(window.Packages().contains("BB1927NationalLeague.zip"));
  window.Highlight("BB1927NationalLeague.zip");
  EXPECT_EQ(window.FolderName(), "BB1927NationalLeague");
  for (const auto& [typed, kept] : {std::pair{"--#My League", "My League"}, std::pair{"My-League", "My-League"}}) {
    window.SetFolderName(typed);
    EXPECT_EQ(window.FolderName(), kept);
  }
  window.SetFolderName("Installed 1927");
  Save(window, "install-season-window.png");
  ASSERT_TRUE(window.Install()) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  EXPECT_TRUE(dialogs_.Mentions("Season Installed!"));
  EXPECT_TRUE(league::League().folders.LeagueFolder.ends_with("Installed 1927\\"));
  EXPECT_EQ(league::League().folders.RecentLeagues[1], league::League().folders.LeagueFolder);
  int clubs = 0;
  for (int t = 1; t <= 80; ++t) clubs += league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1;
  EXPECT_EQ(clubs, 8);
  // Every player has a photo name now.
  const auto players = *platform::ReadWholeFile(Seasons() / "Installed 1927" / "BBPLAYER");
  records::PlayerRecord p;
  league::leaguefile::GetRecord(players, records::player::kRecordLength, 1, p.span());
  EXPECT_FALSE(platform::Trim(p.Get(records::player::PhotoFile)).empty());

  // The folder holds files now: No keeps it as it is.
  const auto before = *platform::ReadWholeFile(Seasons() / "Installed 1927" / "Teamdata");
  InstallSeasonWindow again;
  again.LookIn(QString::fromStdString(std::string(HALVAR_SOURCE_DATA "/seasons")));
  again.Highlight("BB1927AmericanLeague.zip");
  again.SetFolderName("Installed 1927");
  dialogs_.answer = false;
  EXPECT_FALSE(again.Install());
  EXPECT_TRUE(AskedWithStop(dialogs_, "Directory already exists, overwrite?"));
  EXPECT_EQ(*platform::ReadWholeFile(Seasons() / "Installed 1927" / "Teamdata"), before);
  // No name: refused.
  again.SetFolderName("   ");
  EXPECT_FALSE(again.Install());
  EXPECT_TRUE(dialogs_.Mentions("You must select a season to install!"));
}

// The install keeps a package's players with their names trimmed and gives
// every one the photo name of his names, whatever the package held.
TEST_F(LeagueFolderWindowsTest, BeginInstallationTrimsThePlayersNamesAndNamesEveryPhoto) {
  namespace pl = records::player;
  auto members = platform::ReadZipMembers(fs::path(HALVAR_SOURCE_DATA "/seasons") / "BB1927NationalLeague.zip");
  ASSERT_TRUE(members);
  bool changed = false;
  for (auto& m : *members) {
    if (fs::path(m.name).filename() != "BBPLAYER") continue;
    records::PlayerRecord p;
    league::leaguefile::GetRecord(m.bytes, pl::kRecordLength, 1, p.span());
    p.Set(pl::FirstName, "  Jesse");
    p.Set(pl::LastName, " Barnes");
    p.Set(pl::PhotoFile, "");
    league::leaguefile::PutRecord(m.bytes, pl::kRecordLength, 1, p.span());
    league::leaguefile::GetRecord(m.bytes, pl::kRecordLength, 2, p.span());
    p.Set(pl::FirstName, "Jimmy");
    p.Set(pl::LastName, "Ring");
    p.Set(pl::PhotoFile, "Own Picture.jpg");
    league::leaguefile::PutRecord(m.bytes, pl::kRecordLength, 2, p.span());
    changed = true;
  }
  ASSERT_TRUE(changed);
  const fs::path folder = Seasons() / "Padded Packages";
  fs::create_directories(folder);
  ASSERT_TRUE(platform::ZipMembers(folder / "BBPadded1927.zip", *members, 0));

  InstallSeasonWindow window;
  window.LookIn(QString::fromStdString(folder.string()));
  window.Highlight("BBPadded1927.zip");
  auto* begin = window.findChild<QPushButton*>("Command1");
  ASSERT_NE(begin, nullptr);
  EXPECT_EQ(begin->text(), "Begin &Installation");
  begin->click();
  ASSERT_TRUE(dialogs_.Mentions("Season Installed!")) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());

  const auto players = *platform::ReadWholeFile(Seasons() / "BBPadded1927" / "BBPLAYER");
  records::PlayerRecord p;
  league::leaguefile::GetRecord(players, pl::kRecordLength, 1, p.span());
  EXPECT_EQ(players.substr(pl::FirstName.offset, 15), "Jesse          ");
  EXPECT_EQ(players.substr(pl::LastName.offset, 15), "Barnes         ");
  EXPECT_EQ(platform::Trim(p.Get(pl::PhotoFile)), "Jesse_Barnes.jpg");
  league::leaguefile::GetRecord(players, pl::kRecordLength, 2, p.span());
  EXPECT_EQ(platform::Trim(p.Get(pl::PhotoFile)), "Jimmy_Ring.jpg");
  fs::remove_all(folder);
}

// Each showing opens on the program folder, its list empty or not, with the
// downloads command offered; the seasons command names the folder under the drive.
TEST_F(LeagueFolderWindowsTest, TheWindowOpensOnTheProgramFolderAndNamesTheSeasonsFolderUnderTheDrive) {
  InstallSeasonWindow window;
  window.Activate();
  const QString program = QString::fromStdString(platform::HostPath(league::ProgramFolderPath()).string());
  EXPECT_EQ(window.Folder(), program);
  auto* downloads = window.findChild<QPushButton*>("LookInDownloadsFolderCommand");
  ASSERT_NE(downloads, nullptr);
  EXPECT_TRUE(downloads->isEnabled());
  auto* label = window.findChild<QLabel*>("GameDirLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), league::SeasonsFolderPath());
  window.LookInSeasonsFolder();
  EXPECT_EQ(label->text(), "\\vantrel-data\\baseball\\seasons\\");
  window.LookInGameFolder();
  window.LookInDownloadsFolder();
  EXPECT_EQ(label->text(), "\\vantrel-data\\baseball\\seasons\\");
  EXPECT_TRUE(dialogs_.messages.empty()) << "a missing downloads folder is passed over without a word";
}

// The list offers the season packages ("BB" names) of the folder, and every
// zip file once "Display All Zip Files" is ticked.
TEST_F(LeagueFolderWindowsTest, DisplayAllZipFilesListsTheOtherPackagesToo) {
  const fs::path folder = Seasons() / "Packages Here";
  fs::create_directories(folder);
  fs::copy_file(fs::path(HALVAR_SOURCE_DATA "/seasons") / "BB1927AmericanLeague.zip", folder / "BB1927AmericanLeague.zip");
  fs::copy_file(folder / "BB1927AmericanLeague.zip", folder / "My Own League.zip");
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Notes.txt", "not a package"));
  InstallSeasonWindow window;
  window.LookIn(QString::fromStdString(folder.string()));
  EXPECT_EQ(window.Packages(), QStringList{"BB1927AmericanLeague.zip"});
  window.DisplayAll(true);
  EXPECT_TRUE(window.findChild<QCheckBox*>("ZipDisplayAllZipFilesCheck")->isChecked());
  EXPECT_EQ(window.Packages(), (QStringList{"BB1927AmericanLeague.zip", "My Own League.zip"}));
  Save(window, "install-season-display-all.png");
  window.DisplayAll(false);
  EXPECT_EQ(window.Packages(), QStringList{"BB1927AmericanLeague.zip"});
  fs::remove_all(folder);
}

TEST_F(LeagueFolderWindowsTest, ABlankLeagueAndAFolderDeletedAfterTwoQuestions) {
  const std::string played = league::League().folders.LeagueFolder;
  BlankLeagueWindow blank;
  // No name is the seasons folder, there already: refused with the stop sign.
  blank.SetName("  ");
  EXPECT_FALSE(blank.Create());
  ASSERT_FALSE(dialogs_.errors.empty());
  EXPECT_EQ(dialogs_.errors.back(), league::SeasonsFolderPath() + " already exists!");
  EXPECT_TRUE(dialogs_.Titled("Folder already exists!"));
  dialogs_.errors.clear();
  blank.SetName("A Blank One");
  Save(blank, "blank-league-window.png");
  ASSERT_TRUE(blank.Create());
  EXPECT_TRUE(blank.Name().endsWith("A Blank One\\"));
  EXPECT_TRUE(platform::FileExists(Seasons() / "A Blank One" / "BBRULES"));
  blank.SetName("A Blank One");
  EXPECT_FALSE(blank.Create());
  ASSERT_FALSE(dialogs_.errors.empty()) << "a folder there is refused with the stop sign";
  EXPECT_TRUE(dialogs_.errors.back().ends_with(" already exists!"));

  DeleteLeagueFoldersWindow window;
  // A folder list alone: no drive list to leave the seasons folder's drive by.
  ASSERT_NE(window.findChild<QComboBox*>("Drive1"), nullptr);
  EXPECT_FALSE(window.findChild<QComboBox*>("Drive1")->isVisibleTo(&window));
  EXPECT_TRUE(window.Folders().contains("A Blank One"));
  window.Highlight("A Blank One");
  EXPECT_FALSE(window.DeleteHighlighted());
  EXPECT_TRUE(dialogs_.Mentions("You Can't Delete The Active League Folder!"));
  ASSERT_TRUE(league::SwitchLeague(played));
  window.Activate();
  window.Highlight("A Blank One");
  dialogs_.answer = false;
  EXPECT_FALSE(window.DeleteHighlighted());
  EXPECT_TRUE(fs::exists(Seasons() / "A Blank One"));
  dialogs_.answer = true;
  Save(window, "delete-league-folders-window.png");
  ASSERT_TRUE(window.DeleteHighlighted());
  EXPECT_TRUE(Asked(dialogs_, "Please Confirm!"));
  EXPECT_FALSE(fs::exists(Seasons() / "A Blank One"));
  EXPECT_FALSE(window.Folders().contains("A Blank One"));

  // The folder the list stands on goes: not the seasons folder nor one
  // outside it, a folder deeper in it as well.
  EXPECT_EQ(window.Dir()->HostFolder(), Seasons());
  dialogs_.messages.clear();
  EXPECT_FALSE(window.DeleteHighlighted());
  EXPECT_TRUE(dialogs_.Mentions("Double-Click A Valid Season Folder!"));
  ASSERT_TRUE(window.Dir()->SetHostFolder(Seasons().parent_path()));
  dialogs_.messages.clear();
  EXPECT_FALSE(window.DeleteHighlighted());
  EXPECT_TRUE(dialogs_.Mentions("Double-Click A Valid Season Folder!"));
  const fs::path nested = Seasons() / "Old Seasons" / "Old League";
  fs::create_directories(nested);
  ASSERT_TRUE(platform::WriteFileAtomically(nested / "Teamdata", std::string(1000, ' ')));
  ASSERT_TRUE(window.Dir()->SetHostFolder(nested));
  dialogs_.questions.clear();
  ASSERT_TRUE(window.DeleteHighlighted()) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  EXPECT_TRUE(AskedWithStop(dialogs_, "Delete?\r" + league::SeasonsFolderPath() + "Old Seasons\\Old League"));
  EXPECT_FALSE(fs::exists(nested));
  EXPECT_TRUE(fs::exists(Seasons() / "Old Seasons"));
  EXPECT_EQ(window.Dir()->HostFolder(), Seasons());
  fs::remove_all(Seasons() / "Old Seasons");
}

// With the data on another drive, the install, the blank league and the
// deletion still work in the seasons folder of the program's drive; a target
// folder that holds only a folder is used without the overwrite question.
TEST_F(LeagueFolderWindowsTest, TheFolderWindowsWorkOnTheProgramDrive) {
  auto& folders = league::League().folders;
  const std::string played = folders.LeagueFolder, dataDrive = folders.DataDrive;
  const std::string programSeasons = league::ProgramSeasonsFolderPath();
  folders.DataDrive = programSeasons.substr(0, 2) == "D:" ? "E:" : "D:";
  struct Restore {
    std::string& drive;
    std::string was;
    ~Restore() {
      drive = was;
      league::SaveDataDrive();
    }
  } restore{folders.DataDrive, dataDrive};
  ASSERT_NE(league::SeasonsFolderPath(), programSeasons);
  const fs::path programHost = platform::HostPath(programSeasons);
  const fs::path dataHost = platform::HostPath(league::SeasonsFolderPath());
  // The data drive's tree, and its file naming it, as a person's choice of drive leaves them.
  fs::create_directories(dataHost);
  fs::create_directories(dataHost.parent_path() / "Backups");
  ASSERT_TRUE(league::SaveDataDrive());

  InstallSeasonWindow install;
  install.Activate();
  EXPECT_EQ(install.findChild<QLabel*>("GameDirLabel")->text().toStdString(), programSeasons);
  install.LookInSeasonsFolder();
  EXPECT_EQ(install.Folder().toStdString(), programHost.string());
  fs::create_directories(programHost / "On Program Drive" / "Backups");
  install.LookIn(QString::fromStdString(std::string(HALVAR_SOURCE_DATA "/seasons")));
  install.Highlight("BB1927AmericanLeague.zip");
  install.SetFolderName("On Program Drive");
  ASSERT_TRUE(install.Install()) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  EXPECT_FALSE(AskedWithStop(dialogs_, "Directory already exists, overwrite?"));
  EXPECT_TRUE(platform::FileExists(programHost / "On Program Drive" / "Teamdata"));
  EXPECT_FALSE(fs::exists(dataHost / "On Program Drive"));
  EXPECT_EQ(folders.LeagueFolder, programSeasons + "On Program Drive\\");
  // The new league goes in front once, the one open before it next.
  EXPECT_EQ(folders.RecentLeagues[1], folders.LeagueFolder);
  EXPECT_EQ(folders.RecentLeagues[2], played);
  EXPECT_EQ(std::count(folders.RecentLeagues.begin(), folders.RecentLeagues.end(), folders.LeagueFolder), 1);

  BlankLeagueWindow blank;
  blank.SetName("Blank On Program Drive");
  ASSERT_TRUE(blank.Create());
  EXPECT_TRUE(platform::FileExists(programHost / "Blank On Program Drive" / "BBRULES"));
  EXPECT_FALSE(fs::exists(dataHost / "Blank On Program Drive"));

  ASSERT_TRUE(league::SwitchLeague(played));
  DeleteLeagueFoldersWindow deletion;
  EXPECT_EQ(deletion.Dir()->HostFolder(), programHost);
  for (const char* name : {"Blank On Program Drive", "On Program Drive"}) {
    deletion.Highlight(name);
    ASSERT_TRUE(deletion.DeleteHighlighted()) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  }
  EXPECT_TRUE(AskedWithStop(dialogs_, "Delete?\r" + programSeasons + "On Program Drive"));
  EXPECT_FALSE(fs::exists(programHost / "Blank On Program Drive"));
  fs::remove_all(programHost / "On Program Drive");
  fs::remove_all(programHost / "On Program Drive.old-1");
}

// Opened from the menu: after an install the window is only hidden, so the
// next opening keeps "Display All Zip Files"; Cancel lets it go.
TEST_F(LeagueFolderWindowsTest, AnInstallKeepsTheWindowForTheNextOpeningAndCancelLetsItGo) {
  auto open = [](auto act, QWidget* parent = nullptr) {
    bool allShown = false;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<InstallSeasonWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      for (auto* box : w->findChildren<QCheckBox*>())
        if (box->text() == "Display All Zip Files") allShown = box->isChecked();
      act(*w);
    });
    OpenInstallSeasonWindow(parent);
    return allShown;
  };
  // Installed from the league chooser, a dialog that is gone afterwards.
  QWidget main;
  auto chooser = std::make_unique<QDialog>(&main);
  EXPECT_FALSE(open([](InstallSeasonWindow& w) {
    w.DisplayAll(true);
    w.LookIn(QString::fromStdString(std::string(HALVAR_SOURCE_DATA "/seasons")));
    w.Highlight("BB1927AmericanLeague.zip");
    w.SetFolderName("Kept Window 1927");
    ASSERT_TRUE(w.Install());
  }, chooser.get()));
  chooser.reset();
  EXPECT_TRUE(open([](InstallSeasonWindow& w) { w.reject(); }, &main)) << "the installing window was kept";
  EXPECT_FALSE(open([](InstallSeasonWindow& w) { w.reject(); }, &main)) << "Cancel let it go";
  fs::remove_all(Seasons() / "Kept Window 1927");
}

// A "BaseballTexture.jpg" in the program folder tiles the backgrounds of the
// season installation, the reset tools, the park editor and the second screen.
TEST_F(LeagueFolderWindowsTest, TheProgramFoldersTextureTilesTheToolWindows) {
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(90, 140, 60));
  const auto file = league::ProgramFilePath(league::kTextureFile).host;
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  InstallSeasonWindow install;
  ResetToolsWindow reset;
  ParksWindow parks;
  SecondScreenWindow second(nullptr, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{&install, &reset, &parks, &second})
    EXPECT_FALSE(w->palette().brush(QPalette::Window).texture().isNull()) << w->windowTitle().toStdString();
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace halvar::ui::maintenance
