// The league hub, team information, manager settings, transactions list and
// trade windows, offscreen, on the bundled 2019 American League, with
// pictures to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QCheckBox>
#include <QTimer>

#include <functional>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QMouseEvent>
#include <QTabBar>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "league/files/club_face.h"
#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "reports/report_state.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/address_book_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "rosters/transactions/manager_settings.h"
#include "rosters/transactions/team_order.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "rosters/hub/player_ratings.h"
#include "rosters/hub/team_info.h"
#include "rosters/transactions/lineup_names.h"
#include "rosters/transactions/trade.h"
#include "season/schedule/schedule_editing.h"
#include "league/files/schedule.h"
#include "rosters/transactions/transactions_list.h"
#include "support/fixture_league.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/hub/hub_window.h"
#include "ui/hub/teaminfo/team_info_window.h"
#include "ui/transactions/default_manager_window.h"
#include "ui/transactions/manager_window.h"
#include "ui/transactions/rename_lineups_dialog.h"
#include "ui/transactions/trade_dialog.h"
#include "ui/transactions/transactions_window.h"

namespace halvar::ui::hub {
namespace {

constexpr const char* k2019 = "C:\\vantrel-data\\baseball\\Seasons\\BB2019AmericanLeague\\";
constexpr int kHouston = 21;

// A button of a window found by its caption, as a person finds it.
QPushButton* ButtonOf(QWidget& window, const char* caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

class HubWindowsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "2019", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k2019));
  }
  static void Save(QWidget* w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString(HALVAR_TEST_OUTPUT "/hub-%1.png").arg(QString::fromStdString(name))));
  }
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(HubWindowsTest, TheHubShowsEveryClubInItsColoursInStandingsOrder) {
  HubWindow hub;
  hub.show();
  int shown = 0;
  for (int b = 1; b <= 80; ++b)
    if (hub.Box(b)->isVisible()) ++shown;
  EXPECT_EQ(shown, 15);
  EXPECT_EQ(hub.List().itemIndex, 1) << "no game played: the real records";
  EXPECT_NE(hub.Box(1)->text().toStdString().find('-'), std::string::npos);
  // Both league names are offered, the second league's without clubs too.
  auto* first = hub.findChild<QLineEdit*>("LEAGUEText1");
  auto* second = hub.findChild<QLineEdit*>("LEAGUEText2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->isHidden());
  EXPECT_FALSE(second->isHidden());
  // Each column 0.97 of the first league's name box over four, a hundredth of it between columns.
  const int width = static_cast<int>(platform::RoundHalfEven(0.97 * first->width() / 4));
  const int gap = static_cast<int>(platform::RoundHalfEven(0.01 * first->width()));
  EXPECT_EQ(hub.Box(1)->width(), width);
  EXPECT_EQ(hub.Box(2)->x(), hub.Box(1)->x());
  EXPECT_GT(hub.Box(2)->y(), hub.Box(1)->y());
  EXPECT_EQ(hub.Box(11)->x(), hub.Box(1)->x() + width + gap);
  EXPECT_EQ(hub.Box(1)->mapTo(&hub, QPoint()).x(), first->mapTo(&hub, QPoint()).x());
  // The division names stand 1.1 of the name box's height below its top; the first box keeps the
  // place the loading gave it, 1.15 of a division name's height under the division name as it
  // stood then, 1.2 of the name box's height below its top.
  QLineEdit* division = nullptr;
  for (auto* edit : hub.findChildren<QLineEdit*>())
    if (edit->isVisible() && edit->toolTip() == " Modify division  name. " && edit->mapTo(&hub, QPoint()).x() == first->mapTo(&hub, QPoint()).x())
      division = edit;
  ASSERT_NE(division, nullptr);
  const int divisionTop = division->mapTo(&hub, QPoint()).y();
  EXPECT_NEAR(divisionTop - first->mapTo(&hub, QPoint()).y(), 1.1 * first->height(), 1.0);
  EXPECT_NEAR(hub.Box(1)->mapTo(&hub, QPoint()).y() - first->mapTo(&hub, QPoint()).y(),
              1.2 * first->height() + 1.15 * division->height(), 1.0);
  Save(&hub, "hub");
}

// On a screen narrower than their columns (the offscreen one is 800 pixels)
// the hub and its club windows open inside it, their pages scrolling, so
// every command stays in reach.
TEST_F(HubWindowsTest, TheHubAndItsClubWindowsOpenInsideTheScreen) {
  HubWindow hub;
  TeamInfoWindow teamInfo(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  transactions::TransactionsWindow list(nullptr);
  for (QDialog* w : std::initializer_list<QDialog*>{&hub, &teamInfo, &list}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    QApplication::processEvents();
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_LE(w->width(), screen.width());
    EXPECT_LE(w->height(), screen.height());
    EXPECT_NE(w->findChild<QScrollArea*>("ScrollingPage"), nullptr);
  }
  // A screen 1024 pixels wide holds the hub's page without a sideways
  // scroll: the row of commands, Exit last, stands in sight.
  EXPECT_LE(hub.findChild<QScrollArea*>("ScrollingPage")->widget()->minimumSizeHint().width(), 1024);
  // There the recent-folder list shows its folder name whole.
  hub.resize(1024, hub.height());
  QApplication::processEvents();
  auto* recent = hub.findChild<QComboBox*>("RecentList");
  ASSERT_TRUE(recent);
  ASSERT_FALSE(recent->currentText().isEmpty());
  QStyleOptionComboBox option;
  option.initFrom(recent);
  option.rect = QRect(QPoint(0, 0), recent->size());
  const QRect field = recent->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, recent);
  EXPECT_GE(field.width(), recent->fontMetrics().horizontalAdvance(recent->currentText()))
      << recent->currentText().toStdString();
}

TEST_F(HubWindowsTest, TeamInformationShowsAClubWithNoPictureFiles) {
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  window.show();
  EXPECT_EQ(window.Team(), kHouston);
  window.ChooseColour(4, 0x0000FF);
  Save(&window, "teaminfo-logo");
  window.findChild<QTabWidget*>()->setCurrentIndex(3);
  Save(&window, "teaminfo-home-uniform");
  EXPECT_TRUE(window.Ok());
}

// The club list shows each city whole and the code boxes three letters, the
// widest ones included ("Philadelphia" and "BOS" were cut short).
TEST_F(HubWindowsTest, TeamInformationShowsEachCityAndCodeWhole) {
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  window.show();
  QApplication::processEvents();
  auto* list = window.findChild<QListWidget*>("TeamList");
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 0);
  const int room = list->viewport()->width();
  for (int r = 0; r < list->count(); ++r) {
    const QString city = list->item(r)->text().trimmed();
    EXPECT_LE(list->fontMetrics().horizontalAdvance(city) + 4, room) << city.toStdString();
  }
  EXPECT_LE(list->fontMetrics().horizontalAdvance("Philadelphia") + 4, room);
  int codes = 0;
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->maxLength() != 3) continue;
    ++codes;
    const QMargins m = box->textMargins();
    EXPECT_LE(box->fontMetrics().horizontalAdvance("WWW"), box->contentsRect().width() - m.left() - m.right() - 4);
  }
  EXPECT_GE(codes, 4) << "the code and its three other names";
  Save(&window, "teaminfo-whole-names");
}

// The two team commands of the statistical basis say what they set, the park
// read back from the club as saved.
TEST_F(HubWindowsTest, TheTeamBasisCommandsSayWhatTheySet) {
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  window.show();
  auto button = [&](const char* caption) { return ButtonOf(window, caption); };
  ASSERT_NE(button("Assign TEAM To Year"), nullptr);
  button("Assign TEAM To Year")->click();
  const std::string said = rosters::hub::BasisSetText(kHouston);
  EXPECT_NE(said.find(" set to "), std::string::npos) << said;
  EXPECT_TRUE(dialogs.Mentions(said));
  button("Assign TEAM To Park")->click();
  EXPECT_TRUE(dialogs.Mentions(said + "?"));
}

// The basis commands that change many players, and the park command's
// message, carry the stop mark; the questions stop at the first No.
TEST_F(HubWindowsTest, TheBasisQuestionsAndTheParkMessageCarryTheStopMark) {
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  window.show();
  auto button = [&](const char* caption) { return ButtonOf(window, caption); };
  button("Assign TEAM To Park")->click();
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors.front(), rosters::hub::BasisSetText(kHouston) + "?");
  auto* leagues = window.findChild<QComboBox*>("LeagueList");
  ASSERT_NE(leagues, nullptr);
  dialogs.useDefault = false;
  dialogs.answer = false;
  leagues->setCurrentIndex(1);
  emit leagues->activated(1);
  ASSERT_EQ(dialogs.irreversibleQuestions.size(), 1u);
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Assign all players to this original league?");
  button("*Assign PLAYERS To Year")->click();
  ASSERT_EQ(dialogs.irreversibleQuestions.size(), 2u) << "No to the first question ends it";
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Set 2019 as the real life year for all players?");
  dialogs.answer = true;
  button("*Set Above Park As PLAYERS Real Life Park")->click();
  ASSERT_GE(dialogs.irreversibleQuestions.size(), 4u);
  EXPECT_EQ(dialogs.irreversibleQuestions[3].rfind("Warning: Park changes will impact results.", 0), 0u);
  EXPECT_EQ(dialogs.questions.size(), dialogs.irreversibleQuestions.size()) << "every question with the stop mark";
}

// A click in the logo list previews a picture file of at least 20 bytes and
// clears the preview for anything else; one that cannot be read leaves the
// last picture. "Assign Photo" with no photo chosen stores a blank name.
TEST_F(HubWindowsTest, TheLogoListPreviewsOnlyAPictureAndAssignPhotoStoresABlank) {
  const auto logos = platform::HostPath(rosters::hub::PictureFolder(rosters::hub::Picture::Logo));
  std::filesystem::create_directories(logos);
  QImage red(40, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString((logos / "Aaa Good.jpg").string()), "JPG"));
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(logos / name, std::ios::binary) << bytes;
  };
  write("Bbb Tiny.jpg", "0123456789");
  write("Ccc Broken.jpg", std::string(100, 'x'));
  ASSERT_TRUE(red.save(QString::fromStdString((logos / "Ddd Renamed.jpg.old").string()), "JPG"));
  auto& manager = league::League().teams.ManagerTable[kHouston];
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  window.show();
  auto* list = window.findChild<QListWidget*>("File1");
  auto* preview = window.findChild<QLabel*>("Image1");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(preview, nullptr);
  auto pick = [&](const char* name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    list->setCurrentItem(found.front());
  };
  const struct {
    const char* file;
    bool shown;
  } cases[] = {{"Aaa Good.jpg", true},
               {"Ccc Broken.jpg", true},  // unreadable: the good picture stays
               {"Bbb Tiny.jpg", false},
               {"Aaa Good.jpg", true},
               {"Ddd Renamed.jpg.old", false}};  // listed, but no picture by its ending
  for (const auto& c : cases) {
    pick(c.file);
    EXPECT_EQ(!preview->pixmap().isNull(), c.shown) << c.file;
  }
  pick("Aaa Good.jpg");
  window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
  Save(&window, "teaminfo-logo-preview");

  manager.Set(records::manager::CoachPicture, "Old Coach.jpg");
  window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == "Assign Photo") b->click();
  const auto stored = halvar::testing::FixtureLeague::ReadRecord<records::ManagerRecord>(
      records::manager::kFileName, records::manager::ManagerRecordNumber(kHouston));
  EXPECT_EQ(platform::Trim(stored.Get(records::manager::CoachPicture)), "") << "the blank name is written";
}

// "Delete Logo" clears the picture at once and leaves the logo's name shown
// until the club is shown again; the stored name is blank.
TEST_F(HubWindowsTest, DeleteLogoClearsThePictureButNotItsNameLabel) {
  const auto logos = platform::HostPath(rosters::hub::PictureFolder(rosters::hub::Picture::Logo));
  std::filesystem::create_directories(logos);
  QImage red(40, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString((logos / "Aaa Good.jpg").string()), "JPG"));
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  window.show();
  auto* list = window.findChild<QListWidget*>("File1");
  auto* preview = window.findChild<QLabel*>("Image1");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(preview, nullptr);
  auto button = [&](const char* text) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  list->setCurrentItem(list->findItems("Aaa Good.jpg", Qt::MatchExactly).value(0));
  button("Assign Logo")->click();
  window.ShowTeam(kHouston);
  auto nameShown = [&] {
    for (QLabel* l : window.findChildren<QLabel*>())
      if (l->text() == "Aaa Good.jpg") return true;
    return false;
  };
  ASSERT_TRUE(nameShown());
  ASSERT_FALSE(preview->pixmap().isNull());
  button("Delete Logo")->click();
  EXPECT_TRUE(preview->pixmap().isNull());
  EXPECT_TRUE(nameShown()) << "the label keeps the old name";
  EXPECT_EQ(platform::Trim(league::League().teams.TeamTable[kHouston].Get(records::team::LogoName)), "");
}

// A club shown with no picture files has empty previews (nothing drawn in
// their place); a manager name with no picture ending shows "Coach.jpg" and a
// blank uniform name "Logo.jpg" where those files are.
TEST_F(HubWindowsTest, PicturesWithoutFilesStayEmptyAndBlankNamesTakeTheDefaults) {
  // The club loaded first, so the roster's own window shows the names set here.
  ASSERT_TRUE(rosters::LoadClubInto(kHouston, 1));
  league::League().teams.TeamTable[kHouston].Set(records::team::LogoName, "Nowhere.jpg");
  auto& manager = league::League().teams.ManagerTable[kHouston];
  manager.Set(records::manager::CoachPicture, "");
  manager.Set(records::manager::RoadUniformPicture, "");
  manager.Set(records::manager::HomeUniformPicture, "Gone.jpg");
  auto previews = [](TeamInfoWindow& w) {
    std::vector<bool> shown;
    for (const char* name : {"Image1", "CoachImage", "UniformImage1", "UniformImage2"})
      shown.push_back(!w.findChild<QLabel*>(name)->pixmap().isNull());
    return shown;
  };
  {
    TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::Team, kHouston);
    EXPECT_EQ(previews(window), std::vector<bool>({false, false, false, false}));
  }
  QImage blue(30, 30, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  for (auto picture : {rosters::hub::Picture::Manager, rosters::hub::Picture::RoadUniform}) {
    const auto folder = platform::HostPath(rosters::hub::PictureFolder(picture));
    std::filesystem::create_directories(folder);
    const char* name = picture == rosters::hub::Picture::Manager ? "Coach.jpg" : "Logo.jpg";
    ASSERT_TRUE(blue.save(QString::fromStdString((folder / name).string()), "JPG"));
  }
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::Team, kHouston);
  EXPECT_EQ(previews(window), std::vector<bool>({false, true, true, false}));
}

// A club shown with strict lineups has its two substitution switches off,
// also when the club shown before had strict lineups too.
TEST_F(HubWindowsTest, ManagerSettingsShowStrictLineupsWithoutSubstitutions) {
  const auto clubs = rosters::ActiveTeamsByCity();
  ASSERT_GE(clubs.size(), 2u);
  transactions::ManagerWindow window(nullptr, true);
  ASSERT_TRUE(window.ShowTeam(clubs[0]));
  for (int club : {clubs[0], clubs[1]}) {
    auto& m = rosters::ClubManagerRecord(club);
    m.Set(records::manager::LineupOptionsMarker, std::uint8_t{11});
    m.Set(records::manager::StrictLineup, std::uint8_t{1});
    m.Set(records::manager::PaceToExceedRealLifeUsage, std::uint8_t{1});
    m.Set(records::manager::SubForTiredCatchers, std::uint8_t{1});
    // Stored: a club is shown as "BBManager" holds it.
    ASSERT_TRUE(rosters::SaveManagerRecords(club));
  }
  ASSERT_TRUE(window.ShowTeam(clubs[1], true));
  ASSERT_TRUE(window.ShowTeam(clubs[0], true));
  for (int club : {clubs[0], clubs[1]}) {
    const auto& m = rosters::ClubManagerRecord(club);
    EXPECT_EQ(m.Get(records::manager::PaceToExceedRealLifeUsage), 0) << club;
    EXPECT_EQ(m.Get(records::manager::SubForTiredCatchers), 0) << club;
  }
}

TEST_F(HubWindowsTest, ManagerSettingsShowTheClubAndItsOpposingPitchers) {
  transactions::ManagerWindow window(nullptr, true);
  ASSERT_TRUE(window.ShowTeam(kHouston));
  window.show();
  EXPECT_GT(window.Grid()->rowCount(), 50);
  // Every list a person sees in the strategy frames carries its caption.
  for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
    if (frame->title() != "Offense" && frame->title() != "Defense") continue;
    auto* form = qobject_cast<QFormLayout*>(frame->layout());
    ASSERT_NE(form, nullptr);
    for (int row = 0; row < form->rowCount(); ++row) {
      auto* field = form->itemAt(row, QFormLayout::FieldRole);
      if (field == nullptr || field->widget() == nullptr || !field->widget()->isVisible()) continue;
      // The offence frame's tenth list stands without a caption of its own.
      if (field->widget()->objectName() == "OffenseList10") continue;
      auto* label = form->itemAt(row, QFormLayout::LabelRole);
      auto* caption = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
      EXPECT_TRUE(caption != nullptr && !caption->text().isEmpty())
          << frame->title().toStdString() << " row " << row << " has no caption";
    }
  }
  EXPECT_GT(window.ChoosePitcherItem(0, 4), 0) << "every pitcher of the club pulled after four runs";
  EXPECT_TRUE(dialogs.Mentions("All Pitchers Have Been Updated!"));
  // The relievers' clear keeps its item shown and says nothing.
  const auto messages = dialogs.messages.size();
  window.ChoosePitcherItem(4, 1);
  EXPECT_EQ(dialogs.messages.size(), messages);
  // The reset command stands in the general manager's frame.
  auto* reset = window.findChild<QPushButton*>("ResetDepthAndLineupsCommand");
  ASSERT_NE(reset, nullptr);
  ASSERT_NE(qobject_cast<QGroupBox*>(reset->parentWidget()), nullptr);
  EXPECT_EQ(qobject_cast<QGroupBox*>(reset->parentWidget())->title(), "GM Roster Preferences");
  // Shown at an opening, the next-lineup lists name the saved lineups; after a
  // team switch in the list, by their places.
  auto* left = window.findChild<QComboBox*>("NextVsLeftList");
  auto* right = window.findChild<QComboBox*>("NextVsRightList");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  const std::string named = platform::Trim(league::League().teams.LineupTable[kHouston].Get(records::lineup::LineupNames, 1));
  EXPECT_EQ(left->itemText(0).toStdString().rfind(named + " (", 0), 0u) << left->itemText(0).toStdString();
  // The switch loads nothing: the slot keeps its club, the counts are its
  // players' and the opposing-pitcher grid stays the one shown before.
  std::vector<QString> counts, pitchers;
  for (int k = 0; k < 5; ++k) counts.push_back(left->itemText(k).mid(left->itemText(k).lastIndexOf(" (")));
  for (int r = 0; r < window.Grid()->rowCount(); ++r) pitchers.push_back(window.Grid()->item(r, 0)->text());
  const int slotClub = league::Game().SideTeamNumber[1];
  auto* teams = window.findChild<QComboBox*>("TeamList");
  const int other = teams->currentIndex() == 0 ? 1 : 0;
  teams->setCurrentIndex(other);
  emit teams->activated(other);
  EXPECT_EQ(league::Game().SideTeamNumber[1], slotClub);
  ASSERT_EQ(left->count(), 5);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(left->itemText(k).toStdString().rfind(std::to_string(k + 1) + " vs L (", 0), 0u) << left->itemText(k).toStdString();
    EXPECT_EQ(right->itemText(k).toStdString().rfind(std::to_string(k + 1) + " vs R (", 0), 0u) << right->itemText(k).toStdString();
    EXPECT_TRUE(left->itemText(k).endsWith(counts[static_cast<std::size_t>(k)])) << left->itemText(k).toStdString();
  }
  ASSERT_EQ(window.Grid()->rowCount(), static_cast<int>(pitchers.size()));
  for (int r = 0; r < window.Grid()->rowCount(); ++r) EXPECT_EQ(window.Grid()->item(r, 0)->text(), pitchers[static_cast<std::size_t>(r)]);
  Save(&window, "manager");
}

// A global pitcher choice answered No stays in its list, and "Set All Teams"
// applies it to every pitcher keeping it there; the next opening puts the
// dashes back. The opposing-pitcher grid's columns are 70 and 30 per cent of
// its width.
TEST_F(HubWindowsTest, SetAllTeamsKeepsThePitcherListsChoicesUntilTheNextOpening) {
  transactions::ManagerWindow window(nullptr, true);
  ASSERT_TRUE(window.Activate(kHouston, true));
  window.resize(1200, 860);
  window.show();
  QApplication::processEvents();
  auto* starters = window.findChild<QComboBox*>("PullStarterList");
  auto* relievers = window.findChild<QComboBox*>("RelieverEpcList");
  ASSERT_NE(starters, nullptr);
  ASSERT_NE(relievers, nullptr);
  dialogs.useDefault = false;
  dialogs.answer = false;
  starters->setCurrentIndex(3);
  emit starters->activated(3);
  relievers->setCurrentIndex(5);
  emit relievers->activated(5);
  ASSERT_EQ(dialogs.questions.size(), 2u);
  dialogs.answer = true;
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == "Set All Teams To Above Settings") b->click();
  ASSERT_EQ(dialogs.questions.back(), "Use " + league::ClubCity(kHouston) + " manager for all teams?");
  EXPECT_EQ(starters->currentText().toStdString(), "3 runs");
  EXPECT_EQ(relievers->currentIndex(), 5);
  EXPECT_TRUE(dialogs.messages.empty()) << "no message closes it";
  const auto* grid = window.Grid();
  const int width = grid->viewport()->width();
  EXPECT_NEAR(grid->columnWidth(0), width * 0.7, 1.0);
  EXPECT_NEAR(grid->columnWidth(1), width * 0.3, 1.0);
  Save(&window, "manager-set-all-teams");
  ASSERT_TRUE(window.Activate(kHouston, true));
  EXPECT_EQ(starters->currentIndex(), 0) << "an opening offers the dashes again";
  EXPECT_EQ(relievers->currentIndex(), 0);
}

// Each activation shows the club's records as "BBManager" holds them: a
// setting changed since the last save point goes back to the stored one.
TEST_F(HubWindowsTest, ManagerSettingsActivationShowsTheStoredRecords) {
  transactions::ManagerWindow window(nullptr, true);
  ASSERT_TRUE(window.Activate(kHouston, true));
  auto* minimum = window.findChild<QComboBox*>("MinimumNumberOfPlayersList");
  ASSERT_TRUE(minimum);
  const int stored = rosters::ClubManagerRecord(kHouston).Get(records::manager::MinimumNumberOfPlayers);
  const int changed = stored == 3 ? 4 : 3;
  rosters::ClubManagerRecord(kHouston).Set(records::manager::MinimumNumberOfPlayers, static_cast<std::uint8_t>(changed));
  ASSERT_TRUE(window.Activate(kHouston, true));
  EXPECT_EQ(rosters::ClubManagerRecord(kHouston).Get(records::manager::MinimumNumberOfPlayers), stored);
  EXPECT_EQ(minimum->currentIndex(), stored - 1);
}

// A double click on an opposing pitcher opens the chooser over the grid; a
// double-clicked lineup is stored and closes it, "X" closes it unchanged, and
// each activation starts with it closed.
TEST_F(HubWindowsTest, TheLineupChooserOpensOverTheGridAndClosesByChoiceXAndActivation) {
  transactions::ManagerWindow window(nullptr, true);
  window.show();
  ASSERT_TRUE(window.Activate(kHouston, true));
  QApplication::processEvents();
  ASSERT_GT(window.Grid()->rowCount(), 0);
  auto* chooser = window.findChild<QGroupBox*>("ChooseLineupAgainstFrame");
  auto* chooserList = window.findChild<QListWidget*>("ChooseLineupList");
  ASSERT_TRUE(chooser && chooserList);
  const QString dashes = window.Grid()->item(0, 1)->text();
  emit window.Grid()->cellDoubleClicked(0, 0);
  ASSERT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->title(), "Choose Lineup Against: " + window.Grid()->item(0, 0)->text());
  EXPECT_EQ(chooser->pos(), QPoint(0, 0)) << "at the top left of the grid's group";
  ASSERT_GE(chooserList->count(), 2);
  EXPECT_EQ(chooserList->item(0)->text(), "No Preference");
  Save(&window, "manager-lineup-chooser");
  emit chooserList->itemDoubleClicked(chooserList->item(1));
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_NE(window.Grid()->item(0, 1)->text(), dashes) << "the first saved lineup is the choice";
  const QString chosen = window.Grid()->item(0, 1)->text();
  emit window.Grid()->cellDoubleClicked(0, 0);
  ButtonOf(*chooser, "X")->click();
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(window.Grid()->item(0, 1)->text(), chosen) << "X changes nothing";
  emit window.Grid()->cellDoubleClicked(0, 0);
  ASSERT_TRUE(window.Activate(kHouston, true));
  EXPECT_FALSE(chooser->isVisible());

  // A club chosen from the team list leaves the chooser's names as the
  // activation filled them; the next activation fills them afresh.
  constexpr int kOther = 22;
  league::League().teams.LineupTable[kHouston].Set(records::lineup::LineupNames, 1, "Houston First");
  league::League().teams.LineupTable[kOther].Set(records::lineup::LineupNames, 1, "Other First");
  ASSERT_TRUE(rosters::SaveManagerRecords(kHouston));
  ASSERT_TRUE(rosters::SaveManagerRecords(kOther));
  ASSERT_TRUE(window.Activate(kHouston, true));
  ASSERT_TRUE(window.ShowTeam(kOther, true));
  EXPECT_EQ(chooserList->item(1)->text(), "Houston First");
  ASSERT_TRUE(window.Activate(kOther, true));
  EXPECT_EQ(chooserList->item(1)->text().toStdString(), rosters::LineupNamesOf(kOther)[0]);
  EXPECT_NE(chooserList->item(1)->text(), "Houston First");
}

// Closes whichever modal window is up as soon as it is, so a command that
// opens one returns.
void CloseNextModal() {
  QTimer::singleShot(50, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
    else CloseNextModal();
  });
}

TEST_F(HubWindowsTest, ATradeInTheDialogMovesThePlayer) {
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.ShowTeam(kHouston));
  list.show();
  list.SelectPlayer(0);
  const int place = list.SelectedPlayer();
  ASSERT_GT(place, 0);
  Save(&list, "transactions");
  const std::string last =
      platform::Trim(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(records::player::LastName));
  transactions::TradeDialog trade(nullptr, kHouston, {place});
  trade.show();
  ASSERT_TRUE(trade.ChooseTeam(22));
  Save(&trade, "trade");
  ASSERT_TRUE(trade.Trade());
  ASSERT_TRUE(list.ShowTeam(22));
  bool found = false;
  for (int p : rosters::TransactionRosterOrder(22))
    if (platform::Trim(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::LastName)) == last)
      found = true;
  EXPECT_TRUE(found);
  // A new run opens the league the trade left, checks it and plays a day.
  for (const QStringList& args : {QStringList{"standings"}, QStringList{"autoplay", "--days", "1", "--seed", "2"}}) {
    QProcess run;
    run.start(HALVAR_SIM_PROGRAM, QStringList{"--drive-root", QString::fromStdString(drive.Root().string()), "--league",
                                              "BB2019AmericanLeague"} + args);
    ASSERT_TRUE(run.waitForFinished(120000));
    const std::string err = run.readAllStandardError().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << err;
    EXPECT_EQ(err.find("damaged"), std::string::npos) << err;
  }
}

// The trade window lists every club, the one the players come from too,
// whose choice is refused.
TEST_F(HubWindowsTest, TheTradeWindowListsEveryClubAndRefusesTheOwnOne) {
  ASSERT_TRUE(rosters::ShowTransactionTeam(kHouston));
  // A second club of one city, as a league of both majors has.
  auto& teams = league::League().teams.TeamTable;
  int chicago = 0, other = 0;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    const std::string city = platform::Trim(teams[static_cast<std::size_t>(t)].Get(records::team::City));
    if (city == "Chicago") chicago = t;
    if (city == "Minnesota") other = t;
  }
  ASSERT_GT(chicago, 0);
  ASSERT_GT(other, 0);
  teams[static_cast<std::size_t>(other)].Set(records::team::City, "Chicago");
  transactions::TradeDialog trade(nullptr, kHouston, {1});
  ASSERT_TRUE(trade.ChooseTeam(kHouston));
  dialogs.messages.clear();
  EXPECT_FALSE(trade.Trade());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.front(), "You must select a new team!");
  EXPECT_EQ(dialogs.titles.front(), "No team selected!");
  EXPECT_TRUE(dialogs.questions.empty()) << "refused before the question";
  EXPECT_TRUE(trade.ChooseTeam(22));
  auto* list = trade.findChild<QListWidget*>("TeamList");
  EXPECT_EQ(list->count(), 15);
  // Clubs of one city are told apart: every club reads once.
  std::set<std::string> names;
  for (int r = 0; r < list->count(); ++r) names.insert(list->item(r)->text().toStdString());
  EXPECT_EQ(names.size(), 15u);
  EXPECT_EQ(names.count("Chicago White Sox"), 1u);
  EXPECT_EQ(names.count("Chicago Twins"), 1u);
  EXPECT_EQ(names.count("Detroit"), 1u) << "a city of one club is named alone";
}

// Cancel only hides the trade window: the next opening is the same window,
// its activation naming the new players and choosing no club.
TEST_F(HubWindowsTest, TheTradeWindowIsKeptAndActivatedForEachTrade) {
  ASSERT_TRUE(rosters::ShowTransactionTeam(kHouston));
  QWidget owner;
  std::vector<QWidget*> shown;
  std::vector<int> chosenAtOpening;
  std::vector<QString> captions;
  std::string refusal;
  const std::vector<std::vector<int>> trades = {{1}, {1, 2}};
  for (const auto& places : trades) {
    QTimer::singleShot(100, [&] {
      auto* trade = dynamic_cast<transactions::TradeDialog*>(QApplication::activeModalWidget());
      if (!trade) return;
      shown.push_back(trade);
      chosenAtOpening.push_back(static_cast<int>(trade->TeamList()->selectedItems().size()));
      captions.push_back(trade->findChild<QPushButton*>("TradeCommand")->text());
      if (shown.size() == 2) {
        // Trade with the list only focused: no club is highlighted.
        dialogs.messages.clear();
        trade->findChild<QPushButton*>("TradeCommand")->click();
        refusal = dialogs.messages.empty() ? "" : dialogs.messages.front();
      }
      trade->ChooseTeam(22);
      ButtonOf(*trade, "&Cancel")->click();
    });
    EXPECT_FALSE(transactions::OpenTradeDialog(&owner, kHouston, places));
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_EQ(chosenAtOpening[1], 0) << "the club chosen before is cleared";
  EXPECT_TRUE(captions[0].startsWith("Trade ") && !captions[0].endsWith("Players")) << captions[0].toStdString();
  EXPECT_EQ(captions[1], "Trade 2 Players");
  EXPECT_EQ(refusal, "You must select a new team!");
  EXPECT_FALSE(shown[1]->isVisible()) << "Cancel hides it";
}

// The trade window's questions carry the stop mark, and a receiving club
// with no open place is refused before the statistics are asked about.
TEST(TradeDialogTest, AFullRosterIsRefusedBeforeTheStatisticsQuestion) {
  EnsureTestApplication();
  halvar::testing::FixtureLeague league;
  for (int p = 6; p <= 100; ++p) league.Roster(2, p, 10);
  league.Write();
  for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
  ASSERT_TRUE(rosters::LoadClubInto(1, 1));
  const std::string players = halvar::testing::FixtureLeague::Contents(records::player::kFileName);
  transactions::TradeDialog trade(nullptr, 1, {3});
  ASSERT_TRUE(trade.ChooseTeam(2));
  EXPECT_FALSE(trade.Trade());
  auto& d = league.dialogs;
  ASSERT_EQ(d.questions.size(), 1u) << "no statistics question";
  EXPECT_EQ(d.questions.front().rfind("Trade ", 0), 0u);
  EXPECT_EQ(d.irreversibleQuestions, d.questions);
  ASSERT_FALSE(d.messages.empty());
  EXPECT_EQ(d.messages.back(), "Pell River roster is full!");
  EXPECT_EQ(halvar::testing::FixtureLeague::Contents(records::player::kFileName), players);
  // With room the statistics are asked about, with the stop mark too.
  halvar::testing::FixtureLeague open;
  open.Write();
  for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = open.Team(n);
  ASSERT_TRUE(rosters::LoadClubInto(1, 1));
  transactions::TradeDialog again(nullptr, 1, {3});
  ASSERT_TRUE(again.ChooseTeam(2));
  EXPECT_TRUE(again.Trade());
  ASSERT_EQ(open.dialogs.irreversibleQuestions.size(), 2u);
  EXPECT_EQ(open.dialogs.irreversibleQuestions.back(), "Would you like to set statistics with the new team to zero?");
}

// The transactions list's two editors open on the player chosen, and say so
// when none is.
TEST_F(HubWindowsTest, TheListsEditorsOpenOnTheChosenPlayer) {
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.ShowTeam(kHouston));
  list.show();
  dialogs.messages.clear();
  EXPECT_FALSE(list.ModifyRatings());
  EXPECT_TRUE(dialogs.Mentions("You Must Select A Player!"));
  list.SelectPlayer(0);
  for (const char* command : {"ModifyRatingsCommand", "ModifyREALStatsCommand"}) {
    SCOPED_TRACE(command);
    QString title;
    QTimer::singleShot(50, [&] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        title = w->windowTitle();
        Save(w, std::string("transactions-") + command);
        w->close();
      }
    });
    list.findChild<QPushButton*>(command)->click();
    EXPECT_FALSE(title.isEmpty());
  }
}

// A new run of the headless program on the drive: its standard output.
std::string SimOutput(const halvar::testing::TempDrive& drive, const QStringList& args) {
  QProcess run;
  run.start(HALVAR_SIM_PROGRAM, QStringList{"--drive-root", QString::fromStdString(drive.Root().string()), "--league",
                                            "BB2019AmericanLeague"} + args);
  if (!run.waitForFinished(120000)) {
    run.kill();
    run.waitForFinished();
    return {};
  }
  EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  return run.readAllStandardOutput().toStdString();
}

// A double click on a player of the list opens his card; what the card
// changed is saved with the club and the player is shown again. Shown with a
// club, the commands name the player they act on.
TEST_F(HubWindowsTest, TheListsDoubleClickOpensThePlayersCardAndKeepsWhatItChanged) {
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.ShowTeam(kHouston));
  list.show();
  for (const char* caption : {"Delete Player", "Release Player", "Trade Player", "Modify Player Ratings", "Modify REAL Stats"}) {
    bool found = false;
    for (QPushButton* b : list.findChildren<QPushButton*>()) found = found || b->text() == caption;
    EXPECT_TRUE(found) << caption;
  }
  const int row = 2;
  std::string opened;
  int place = 0;
  QTimer::singleShot(50, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      opened = w->windowTitle().toStdString();
      place = list.SelectedPlayer();
      // As the card's usage page sets his target.
      league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Set(records::player::AtBatsTarget,
                                                                              std::int16_t{321});
      Save(w, "transactions-card");
      w->close();
    }
  });
  emit list.PlayerList()->itemDoubleClicked(list.PlayerList()->item(row));
  ASSERT_GT(place, 0);
  const std::string last =
      platform::Trim(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(records::player::LastName));
  EXPECT_NE(opened.find(last), std::string::npos) << opened;
  EXPECT_EQ(list.SelectedPlayer(), place) << "shown again on him";
  EXPECT_EQ(list.PlayerList()->currentRow(), row);
  const std::string card = SimOutput(drive, {"card", "21", std::to_string(place).c_str(), "--page", "usage"});
  EXPECT_NE(card.find("Target At Bats: 321"), std::string::npos) << card.substr(0, 600);
}

// A listing flag ticked on the list is stored in the player and leaves him
// shown on the same row once the list is filled again.
TEST_F(HubWindowsTest, TheListsListingFlagsAreStoredAndKeepThePlayerShown) {
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.ShowTeam(kHouston));
  list.show();
  const int row = 3;
  list.SelectPlayer(row);
  const int place = list.SelectedPlayer();
  ASSERT_GT(place, 0);
  const auto& player = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  struct Case {
    const char* box;
    records::player::Byte field;
  };
  for (const Case& c : {Case{"DisplayWithBattersCheck", records::player::DisplayWithBatters},
                        Case{"DisplayWithPitchersCheck", records::player::DisplayWithPitchers}}) {
    SCOPED_TRACE(c.box);
    auto* box = list.findChild<QCheckBox*>(c.box);
    ASSERT_NE(box, nullptr);
    const int before = player.Get(c.field);
    box->click();
    EXPECT_EQ(player.Get(c.field), before == 1 ? 0 : 1);
    EXPECT_EQ(list.SelectedPlayer(), place);
    EXPECT_EQ(list.PlayerList()->currentRow(), row);
    EXPECT_EQ(box->isChecked(), before != 1);
  }
}

// A change of picture tab keeps the names typed so far, and a new
// abbreviation is carried into the original team of the club's players who
// had the old one: their cards name no other club after the save.
TEST_F(HubWindowsTest, ATabChangeKeepsTheTypedNamesAndCarriesTheAbbreviation) {
  TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  window.show();
  auto& players = league::TeamLoader().GamePlayers[1];
  ASSERT_EQ(league::Game().SideTeamNumber[1], kHouston);
  int carried = 0, other = 0;
  for (int p = 1; p <= 50 && (carried == 0 || other == 0); ++p) {
    if (players[static_cast<std::size_t>(p)].Get(records::player::TeamNumber) != kHouston) continue;
    (carried == 0 ? carried : other) = p;
  }
  ASSERT_GT(other, 0);
  for (int p : {carried, other}) players[static_cast<std::size_t>(p)].Set(records::player::OriginalTeamMark, std::uint8_t{99});
  players[static_cast<std::size_t>(carried)].Set(records::player::OriginalTeam, "HOU");
  players[static_cast<std::size_t>(other)].Set(records::player::OriginalTeam, "NYA");
  QLineEdit* abbreviation = nullptr;
  QLineEdit* manager = nullptr;
  for (QLineEdit* e : window.findChildren<QLineEdit*>()) {
    if (e->text() == "HOU") abbreviation = e;
    if (e->maxLength() == 20 && e->text() == QString::fromStdString(platform::Trim(league::ClubRecord(kHouston).Get(records::team::ManagerName))))
      manager = e;
  }
  ASSERT_NE(abbreviation, nullptr);
  ASSERT_NE(manager, nullptr);
  abbreviation->setText("HOX");
  manager->clear();
  // A won-lost record and a phone typed but not stored return to the stored ones.
  auto* wins = window.findChild<QLineEdit*>("WINText");
  auto* phone = window.findChild<QLineEdit*>("PhoneText");
  ASSERT_NE(wins, nullptr);
  ASSERT_NE(phone, nullptr);
  const QString storedWins = wins->text(), storedPhone = phone->text();
  wins->setText("99");
  phone->setText("555");
  QTabBar* tabs = window.findChild<QTabWidget*>("SSTab1")->tabBar();
  const QPoint at = tabs->tabRect(1).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(tabs->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(tabs, &press);
  QApplication::processEvents();
  ASSERT_EQ(window.findChild<QTabWidget*>("SSTab1")->currentIndex(), 1);
  EXPECT_EQ(wins->text(), storedWins);
  EXPECT_NE(storedWins, "99");
  EXPECT_EQ(phone->text(), storedPhone);
  const auto& club = league::ClubRecord(kHouston);
  EXPECT_EQ(platform::Trim(club.Get(records::team::Abbreviation)), "HOX");
  EXPECT_EQ(platform::Trim(club.Get(records::team::ManagerName)), "") << "the manager's name cleared as typed";
  EXPECT_EQ(platform::Trim(players[static_cast<std::size_t>(carried)].Get(records::player::OriginalTeam)), "HOX");
  EXPECT_EQ(platform::Trim(players[static_cast<std::size_t>(other)].Get(records::player::OriginalTeam)), "NYA");
  Save(&window, "teaminfo-manager-tab");
  ASSERT_TRUE(window.Ok());
  auto header = [&](int place) {
    const std::string card = SimOutput(drive, {"card", "HOX", std::to_string(place).c_str(), "--page", "usage"});
    return card.substr(0, card.find("=="));
  };
  EXPECT_EQ(header(carried).find("(HOU)"), std::string::npos) << header(carried);
  EXPECT_NE(header(other).find("(NYA)"), std::string::npos) << header(other);
}

// The hub's Database item opens the player table rated by the hub's own rule.
TEST_F(HubWindowsTest, TheHubsDatabaseItemOpensTheTableWithItsRatings) {
  HubWindow hub;
  hub.show();
  QAction* database = hub.findChild<QAction*>("DatabaseMenu");
  ASSERT_NE(database, nullptr);
  bool rated = true;
  int entries = 0;
  QTimer::singleShot(50, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      const auto& rules = league::League().rules;
      entries = rules.DatabasePlayerCount;
      for (int n = 1; n <= entries; ++n) {
        auto copy = rules.DatabasePlayers[static_cast<std::size_t>(n)];
        rosters::hub::DeriveDatabasePlayerRatings(copy);
        rated = rated && copy.bytes == rules.DatabasePlayers[static_cast<std::size_t>(n)].bytes;
      }
      Save(w, "database");
      w->close();
    }
  });
  database->trigger();
  EXPECT_GT(entries, 500);
  EXPECT_TRUE(rated);
}

// The hub's Leaders item leaves the league's player table empty, before the
// boards open and after they close, so the draft builds its pool again.
TEST_F(HubWindowsTest, TheHubsLeadersItemEmptiesThePlayerTable) {
  HubWindow hub;
  hub.show();
  auto& rules = league::League().rules;
  rules.DatabasePlayers.assign(3, records::PlayerRecord{});
  rules.DatabasePlayerCount = 2;
  rules.AgentsLoaded = true;
  int during = -1;
  QTimer::singleShot(50, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      during = league::League().rules.DatabasePlayerCount;
      rules.DatabasePlayers.assign(2, records::PlayerRecord{});
      rules.DatabasePlayerCount = 1;
      w->close();
    }
  });
  hub.findChild<QAction*>("LeadersMenu")->trigger();
  EXPECT_EQ(during, 0);
  EXPECT_EQ(rules.DatabasePlayerCount, 0);
  EXPECT_EQ(rules.DatabasePlayers.size(), 1u);
  EXPECT_FALSE(rules.AgentsLoaded);
}

// The hub's League menu opens the new draft league's window, its team sizes
// under their captions.
TEST_F(HubWindowsTest, TheHubsLeagueMenuOpensTheNewDraftLeague) {
  HubWindow hub;
  hub.show();
  QAction* item = nullptr;
  for (QAction* a : hub.findChildren<QAction*>())
    if (a->text() == "Create New Draft League") item = a;
  ASSERT_NE(item, nullptr);
  std::string title;
  std::vector<std::string> captions;
  QTimer::singleShot(50, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      title = w->windowTitle().toStdString();
      for (QLabel* l : w->findChildren<QLabel*>()) captions.push_back(l->text().toStdString());
      Save(w, "new-draft-league");
      w->close();
    }
  });
  item->trigger();
  EXPECT_EQ(title, "Create New Draft League");
  for (const char* caption : {"Leagues", "Divisions/League", "Teams/Division"})
    EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
}

// The hub is built anew at each opening; the league tools it opens are the
// one window of the run, so a year chosen in them is there from the next hub.
TEST_F(HubWindowsTest, TheLeagueToolsOpenedFromTheHubKeepTheirBoxesForTheNextHub) {
  QWidget main;
  const auto openTools = [&](const std::function<void(QWidget&)>& act) {
    HubWindow hub(&main);
    hub.show();
    auto* tools = hub.findChild<QPushButton*>("LeagueResetCommand");
    ASSERT_NE(tools, nullptr);
    bool seen = false;
    QTimer::singleShot(50, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w->objectName() != "BBLEAGUERESETTOOLS") return;
      seen = true;
      act(*w);
      w->findChild<QPushButton*>("EXITCommand")->click();
    });
    tools->click();
    EXPECT_TRUE(seen);
  };
  openTools([](QWidget& w) { w.findChild<QComboBox*>("YearList")->setCurrentText("1933"); });
  QString year;
  openTools([&](QWidget& w) { year = w.findChild<QComboBox*>("YearList")->currentText(); });
  EXPECT_EQ(year, "1933");
}

// Every window of the hub fits a 1366 x 768 screen.
TEST_F(HubWindowsTest, EachWindowFitsA1366By768Screen) {
  ASSERT_TRUE(rosters::ShowTransactionTeam(kHouston));
  HubWindow hub;
  TeamInfoWindow info(nullptr, rosters::hub::TeamEditContext::League, kHouston);
  transactions::TransactionsWindow list;
  transactions::ManagerWindow manager(nullptr, true);
  transactions::TradeDialog trade(nullptr, kHouston, {1});
  for (QWidget* w : std::initializer_list<QWidget*>{&hub, &info, &list, &manager, &trade}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_LE(w->minimumSizeHint().width(), 1366);
    EXPECT_LE(w->minimumSizeHint().height(), 768 - 40);
    EXPECT_LE(w->size().width(), 1366);
    EXPECT_LE(w->size().height(), 768 - 40);
  }
}

// The hub is kept for the run: the second opening shows the window of the
// first (only hidden by Exit), its boxes built again from the league.
TEST_F(HubWindowsTest, TheHubIsKeptForTheRunAndRebuiltAtEachShowing) {
  QWidget owner;
  std::vector<QWidget*> shown;
  std::vector<bool> markedBefore;
  std::vector<QString> firstBox;
  for (int opening = 0; opening < 2; ++opening) {
    QTimer::singleShot(100, [&] {
      auto* hub = dynamic_cast<HubWindow*>(QApplication::activeModalWidget());
      if (!hub) return;
      shown.push_back(hub);
      markedBefore.push_back(hub->property("seen").toBool());
      hub->setProperty("seen", true);
      firstBox.push_back(hub->Box(1)->text());
      if (opening == 0) hub->Box(1)->setText("changed");
      ButtonOf(*hub, "Exit")->click();
    });
    OpenLeagueHub(&owner);
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_FALSE(markedBefore[0]);
  EXPECT_TRUE(markedBefore[1]);
  EXPECT_EQ(firstBox[1], firstBox[0]) << "the showing rebuilds the boxes";
  EXPECT_FALSE(shown[1]->isVisible()) << "Exit hides it";
}

// Each activation starts from no game and no club in either side, and
// centres the brand across the window in its frame a twentieth larger.
TEST_F(HubWindowsTest, AnActivationClearsTheGameAndTheSidesAndCentresTheBrand) {
  HubWindow hub;
  hub.resize(1100, 700);
  hub.show();
  QApplication::processEvents();
  auto& game = league::Game();
  game.GameInProgress = true;
  game.SideTeamNumber[1] = 3;
  game.SideTeamNumber[2] = 4;
  hub.Activate();
  EXPECT_FALSE(game.GameInProgress);
  EXPECT_EQ(game.SideTeamNumber[1], 0);
  EXPECT_EQ(game.SideTeamNumber[2], 0);
  auto* brand = hub.findChild<QLabel*>("ZRQImage");
  auto* frame = hub.findChild<QWidget*>("ZrqShape");
  ASSERT_NE(brand, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(brand->width(), brand->height() * 3478.0 / 1095.0, 1.0);
  const QRect b(brand->mapTo(&hub, QPoint()), brand->size()), f(frame->mapTo(&hub, QPoint()), frame->size());
  EXPECT_NEAR(b.center().x(), hub.width() / 2, 1);
  EXPECT_NEAR(f.width(), 1.05 * b.width(), 1.0);
  EXPECT_NEAR(f.height(), 1.05 * b.height(), 1.0);
  EXPECT_NEAR(f.center().x(), b.center().x(), 1);
  EXPECT_NEAR(f.center().y(), b.center().y(), 1);
  EXPECT_FALSE(brand->pixmap().isNull());
}

// The league's name read afresh at each activation is shown as a change of
// its box, which stores it trimmed and saves the address book; a team-list
// click of the team information window with no team shown saves the address
// book too.
TEST_F(HubWindowsTest, TheLeaguesNameAndTheTeamListSaveTheAddressBook) {
  namespace ab = records::address_book;
  auto& book = league::League().records.AddressBook[1];
  const auto storedName = [&] {
    league::LoadAddressBook();
    return book.Get(ab::LeagueName);
  };
  HubWindow hub;
  hub.show();
  QApplication::processEvents();
  book.Set(ab::LeagueName, "  Gulf Coast League");
  ASSERT_TRUE(league::SaveAddressBook());
  hub.Activate();
  EXPECT_EQ(hub.findChild<QLineEdit*>("MainLeagueNameText")->text().toStdString(), "Gulf Coast League");
  EXPECT_EQ(storedName().substr(0, 4), "Gulf") << "stored trimmed by the box's change";

  book.Set(ab::LeagueName, "Typed Not Saved");
  { TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::League, 0); }
  EXPECT_EQ(platform::Trim(storedName()), "Typed Not Saved");
  book.Set(ab::LeagueName, "Team Context");
  { TeamInfoWindow window(nullptr, rosters::hub::TeamEditContext::Team, kHouston); }
  EXPECT_EQ(platform::Trim(storedName()), "Typed Not Saved") << "a club's own window saves nothing at its opening";
}

// Unticking the hub's "Opening Screen" keeps the program setup without the
// hub at start; ticking it again puts it back.
TEST_F(HubWindowsTest, TheOpeningScreenBoxIsKeptInTheProgramSetup) {
  HubWindow hub;
  hub.show();
  auto* opening = hub.findChild<QCheckBox*>("OpeningCheck");
  ASSERT_NE(opening, nullptr);
  const auto setupFile = platform::HostPath("C:\\vantrel-data\\baseball\\BaseballSetup.dat");
  auto stored = [&] { return static_cast<unsigned char>(platform::ReadWholeFile(setupFile).value_or("").at(26687)); };
  ASSERT_TRUE(opening->isChecked()) << "the hub is the first start's opening screen";
  opening->click();
  EXPECT_EQ(stored(), 0);
  opening->click();
  EXPECT_EQ(stored(), 2);
}

// The list's Draft Players: a club with a playoff game is refused by name;
// otherwise the draft window opens and the club is shown again after it.
TEST_F(HubWindowsTest, TheListsDraftPlayersRefusesAPlayoffClubAndElseOpensTheDraft) {
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.ShowTeam(kHouston));
  list.show();
  const std::string city =
      platform::Trim(league::League().teams.TeamTable[kHouston].Get(records::team::City));
  auto& slot = league::TeamLoader();
  int place = 0;
  for (int p = 1; p <= 100 && place == 0; ++p)
    if (slot.GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::TeamNumber) == kHouston) place = p;
  ASSERT_GT(place, 0);
  auto& playoff = slot.GamePlayoffStats[1][static_cast<std::size_t>(place)];
  playoff.BattingExtra().Set(records::batting_extras::Games, std::int16_t{1});
  dialogs.messages.clear();
  EXPECT_FALSE(list.DraftPlayers());
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), city + " has already played a playoff game!");
  // The refusal saved the club; with the game taken back it is saved again.
  playoff.BattingExtra().Set(records::batting_extras::Games, std::int16_t{0});
  ASSERT_TRUE(list.ShowTeam(kHouston));
  dialogs.messages.clear();
  CloseNextModal();
  EXPECT_TRUE(list.DraftPlayers());
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  EXPECT_EQ(league::Game().SideTeamNumber[1], list.FirstTeam()) << "back from the draft on the first club of the list";
}

// "Import Players" refuses a club with a playoff game before it saves
// anything: a change held in memory is not written by the refusal.
TEST_F(HubWindowsTest, TheListsImportRefusesAPlayoffClubBeforeAnySave) {
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.ShowTeam(kHouston));
  auto& slot = league::TeamLoader();
  int place = 0;
  for (int p = 1; p <= 100 && place == 0; ++p)
    if (slot.GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::TeamNumber) == kHouston) place = p;
  ASSERT_GT(place, 0);
  slot.GamePlayoffStats[1][static_cast<std::size_t>(place)].BattingExtra().Set(records::batting_extras::Games,
                                                                              std::int16_t{1});
  slot.GamePlayers[1][static_cast<std::size_t>(place)].Set(records::player::AtBatsTarget, std::int16_t{321});
  const std::string players = halvar::testing::FixtureLeague::Contents(records::player::kFileName);
  dialogs.messages.clear();
  EXPECT_FALSE(list.ImportPlayers());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.front(), league::ClubCity(kHouston) + " has already played a playoff game!");
  EXPECT_EQ(dialogs.titles.front(), "Invalid Choice!");
  EXPECT_EQ(halvar::testing::FixtureLeague::Contents(records::player::kFileName), players) << "nothing saved";
}

// The list opens on the first club of its list; the at-bats target stands in
// "Batting", the games, starts and innings in "Pitching", each read as the
// card reads it (an emptied box clears the target); another club puts the
// dates label back; Exit writes the targets.
TEST_F(HubWindowsTest, TheListOpensOnItsFirstClubAndTakesTargetsAsTheCardDoes) {
  // The lowest-numbered club's city sorts last: the list begins with another club.
  int lowest = 0;
  for (int t = 80; t >= 1; --t)
    if (league::ClubFaceOf(t).active) lowest = t;
  ASSERT_GT(lowest, 0);
  league::League().teams.TeamTable[static_cast<std::size_t>(lowest)].Set(records::team::City, "Zanzibar");
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.Activate());
  ASSERT_NE(list.FirstTeam(), lowest);
  list.show();
  auto* teams = list.findChild<QComboBox*>("TeamList");
  ASSERT_NE(teams, nullptr);
  EXPECT_EQ(teams->currentIndex(), 0);
  EXPECT_EQ(league::Game().SideTeamNumber[1], list.FirstTeam()) << "the first club of the list, not the lowest number";
  auto* batting = list.findChild<QGroupBox*>("Frame3");
  auto* pitching = list.findChild<QGroupBox*>("Frame4");
  ASSERT_NE(batting, nullptr);
  ASSERT_NE(pitching, nullptr);
  EXPECT_EQ(batting->title().toStdString(), "Batting");
  EXPECT_EQ(pitching->title().toStdString(), "Pitching");
  EXPECT_NE(batting->findChild<QLineEdit*>("ABText"), nullptr);
  for (const char* name : {"Gtext", "GStext", "IPtext"}) EXPECT_NE(pitching->findChild<QLineEdit*>(name), nullptr) << name;
  list.SelectPlayer(0);
  const int place = list.SelectedPlayer();
  ASSERT_GT(place, 0);
  auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  auto type = [&](const char* name, const char* text) {
    auto* box = list.findChild<QLineEdit*>(name);
    box->setText(text);
    emit box->editingFinished();
  };
  namespace pl = records::player;
  using Read = int (*)(const records::PlayerRecord&);
  const struct {
    const char* box;
    const char* first;
    const char* then;
    Read stored;
    int expected;
  } cases[] = {{"ABText", "400", "12.5", [](const records::PlayerRecord& r) -> int { return r.Get(pl::AtBatsTarget); }, 12},
               {"IPtext", "150", "abc", [](const records::PlayerRecord& r) -> int { return r.Get(pl::InningsTarget); }, 0},
               {"Gtext", "40", "", [](const records::PlayerRecord& r) -> int { return r.Get(pl::GamesTarget); }, 0},
               {"GStext", "30", "13.5", [](const records::PlayerRecord& r) -> int { return r.Get(pl::GamesStartedTarget); }, 14}};
  for (const auto& c : cases) {
    type(c.box, c.first);
    type(c.box, c.then);
    EXPECT_EQ(c.stored(p), c.expected) << c.box << " \"" << c.then << "\"";
  }
  auto* label = list.findChild<QLabel*>("PlayerLabel");
  EXPECT_NE(label->text().toStdString(), " Available Dates ");
  Save(&list, "transactions-targets");
  const int record = p.Get(records::player::RecordNumber);
  list.Exit();
  const auto stored = halvar::testing::FixtureLeague::ReadRecord<records::PlayerRecord>(records::player::kFileName, record);
  EXPECT_EQ(stored.Get(records::player::AtBatsTarget), 12);
  EXPECT_EQ(stored.Get(records::player::GamesStartedTarget), 14);
  EXPECT_EQ(stored.Get(records::player::GamesTarget), 0);
  teams->setCurrentIndex(1);
  emit teams->activated(1);
  EXPECT_EQ(label->text().toStdString(), " Available Dates ");
}

// The modal window `command` opens, handed to `seen` and closed (by its
// close box unless `seen` ends it itself).
void WhileModal(const std::function<void()>& command, const std::function<void(QWidget*)>& seen, bool closeIt = true) {
  bool handled = false;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || handled) return;
    handled = true;
    seen(modal);
    if (closeIt) modal->close();
  });
  timer.start();
  command();
  EXPECT_TRUE(handled) << "no window came up";
}

// Play opens the scheduled games on no game over or in progress, the
// spectator paused, no ticker and no game played without the screen, the
// clubs' daily status worked out; afterwards the opening page paints again
// and the clubs' in-game marks are gone.
TEST_F(HubWindowsTest, PlayOpensTheScheduledGamesInTheHubsPlaceAndToolsIsThere) {
  HubWindow hub;
  hub.show();
  EXPECT_TRUE(hub.ToolsButton()->isEnabled());
  Save(&hub, "hub-buttons");
  auto& g = engine::TheGame();
  auto& daily = league::DailyStatus();
  g.GameOver = true;
  g.SpectatorPaused = false;
  g.QuickPlayOn = 1;
  daily.TickerAvailable = true;
  daily.OpeningPagePreview = 1;
  reports::Viewer().NewsRefreshHeld = 1;
  g.ClubInGameMarker[3] = 1;
  WhileModal([&] { hub.Play(); },
             [&](QWidget*) {
               EXPECT_FALSE(g.GameOver);
               EXPECT_FALSE(league::Game().GameInProgress);
               EXPECT_TRUE(g.SpectatorPaused);
               EXPECT_EQ(g.QuickPlayOn, 0);
               EXPECT_FALSE(daily.TickerAvailable);
               EXPECT_EQ(daily.OpeningPagePreview, 0);
             });
  EXPECT_FALSE(hub.isVisible()) << "the hub stays closed after the scheduled games";
  EXPECT_EQ(reports::Viewer().NewsRefreshHeld, 0);
  EXPECT_EQ(g.ClubInGameMarker[3], 0) << "the clubs' in-game marks end with the window";
}

// Exhibition opens the clubs' choice on an exhibition in progress with no
// clubs, no schedule game, nothing under way and the last game over.
TEST_F(HubWindowsTest, ExhibitionOpensTheChoiceOfClubsOnAnExhibitionInProgress) {
  HubWindow hub;
  hub.show();
  league::Game().SideTeamNumber = {0, kHouston, kHouston + 1, 0, 0};
  league::DailyStatus().ScheduleGameIndex = 12;
  engine::TheGame().GameOver = false;
  engine::TheGame().GameUnderway = true;
  WhileModal([&] { hub.Exhibition(); },
             [&](QWidget* modal) {
               EXPECT_EQ(modal->windowTitle(), "Choose Teams For An Exhibition Game.");
               EXPECT_TRUE(league::Game().GameInProgress);
               EXPECT_EQ(league::League().teams.GameType, league::GameKind::Exhibition);
               EXPECT_EQ(league::Game().SideTeamNumber[1], 0);
               EXPECT_EQ(league::Game().SideTeamNumber[2], 0);
               EXPECT_EQ(league::DailyStatus().ScheduleGameIndex, 0);
               EXPECT_TRUE(engine::TheGame().GameOver);
               EXPECT_FALSE(engine::TheGame().GameUnderway);
             });
  EXPECT_FALSE(hub.isVisible());
  EXPECT_FALSE(league::Game().GameInProgress) << "closed without a game";
  // Cancel and Esc end it without a game too: the main window is no game's.
  for (const char* way : {"Cancel", "Esc"}) {
    // The window the close box let go is gone before the next opening, as it is between a person's clicks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HubWindow again;
    again.show();
    WhileModal([&] { again.Exhibition(); },
               [&](QWidget* modal) {
                 EXPECT_TRUE(league::Game().GameInProgress) << way;
                 if (std::string(way) == "Esc") {
                   QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                   QApplication::sendEvent(modal, &esc);
                   return;
                 }
                 for (QPushButton* b : modal->findChildren<QPushButton*>())
                   if (b->text() == "&Cancel") b->click();
               },
               false);
    EXPECT_FALSE(league::Game().GameInProgress) << way;
  }
}

// The hub's commands: its buttons and menu items, the team commands refused
// by the count of clubs, and Schedule's warning once games were played.
TEST_F(HubWindowsTest, TheCommandsAreThereAndTheTeamCommandsAreGuarded) {
  HubWindow hub;
  hub.show();
  for (const char* name : {"PlayCommand", "ExhibitionCommand", "ScheduleCommand", "FreeAgentsCommand", "LeagueResetCommand",
                           "RulesCommand"})
    EXPECT_NE(hub.findChild<QPushButton*>(name), nullptr) << name;
  const struct {
    const char* name;
    const char* caption;
  } items[] = {{"ModifyTeamsMenu", "Modify Teams"},
               {"CreateNewTeamsMenu", "Create New Teams"},
               {"ImportTeamsMenu", "Import Teams"},
               {"MoveTeamsMenu", "Move Teams"},
               {"DeleteTeamsMenu", "Delete Teams"},
               {"CreateNewDraftLeagueMenu", "Create New Draft League"},
               {"FreeAgentsMenu", "Free Agents"},
               {"LeadersMenu", "Leaders"}};
  for (const auto& item : items) {
    auto* a = hub.findChild<QAction*>(item.name);
    ASSERT_NE(a, nullptr) << item.name;
    EXPECT_EQ(a->text().toStdString(), item.caption);
  }
  Save(&hub, "commands");
  auto& teams = league::League().teams.TeamTable;
  auto refusal = [&](const char* name) {
    dialogs.messages.clear();
    hub.findChild<QAction*>(name)->trigger();
    return dialogs.messages.empty() ? std::string() : dialogs.messages.back();
  };
  // A full league: creating and importing are refused.
  const auto kept = teams;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) teams[static_cast<std::size_t>(t)].Set(records::team::Active, 1);
  for (const char* name : {"CreateNewTeamsMenu", "ImportTeamsMenu"}) EXPECT_EQ(refusal(name), "This league is full!") << name;
  // An empty league: modifying, moving and deleting are refused.
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) teams[static_cast<std::size_t>(t)].Set(records::team::Active, 0);
  for (const char* name : {"ModifyTeamsMenu", "MoveTeamsMenu", "DeleteTeamsMenu"})
    EXPECT_EQ(refusal(name), "This league does not contain any teams!") << name;
  teams = kept;
  // A game played: Schedule asks first, and No leaves the hub as it was.
  league::LoadSchedule();
  league::League().schedule.ScheduleTable[1].Set(records::schedule_game::Status, "P");
  ASSERT_TRUE(season::SaveSortedSchedule());
  dialogs.useDefault = false;
  dialogs.answer = false;
  const auto asked = dialogs.questions.size();
  EXPECT_FALSE(hub.Schedule());
  ASSERT_EQ(dialogs.questions.size(), asked + 1) << "asked once";
  EXPECT_EQ(dialogs.questions.back(), "Warning: Games have already been played! Continue?");
  ASSERT_FALSE(dialogs.irreversibleQuestions.empty());
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), dialogs.questions.back()) << "with the stop mark";
  EXPECT_TRUE(hub.isVisible());
}

TEST_F(HubWindowsTest, AUsagePreferenceChangeAsksBothRebuildQuestions) {
  transactions::ManagerWindow window(nullptr, true);
  ASSERT_TRUE(window.ShowTeam(kHouston));
  window.show();
  dialogs.useDefault = false;
  dialogs.answer = false;
  const int loaded = league::League().teams.ManagerTable[kHouston].Get(records::manager::PlayerUsagePreference);
  auto* usage = window.findChild<QComboBox*>("PlayerUsagePreferenceList");
  ASSERT_NE(usage, nullptr);
  usage->setCurrentIndex(1 - loaded);
  emit usage->activated(1 - loaded);
  EXPECT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.irreversibleQuestions.size(), 2u) << "both with the stop mark";
  EXPECT_NE(window.findChild<QPushButton*>("ResetDepthAndLineupsCommand"), nullptr);
  Save(&window, "manager-usage");
}

TEST_F(HubWindowsTest, TheDefaultManagerWindowBuildsTheRosterClubsSavedLineups) {
  ASSERT_TRUE(rosters::LoadClubInto(kHouston, 1));
  transactions::DefaultManagerWindow window(nullptr, "ONE", {1, kHouston});
  window.show();
  EXPECT_NE(window.GenerateButton()->text().toStdString().find("Houston"), std::string::npos);
  window.Category(6)->setChecked(true);  // "Create Lineups"
  Save(&window, "default-manager");
  dialogs.useDefault = false;
  dialogs.answer = true;
  ASSERT_TRUE(window.Generate());
  // All ten, each the designated hitter's nine.
  for (std::size_t k = 1; k <= 10; ++k) {
    int placed = 0, hitter = 0;
    for (int p = 1; p <= 100; ++p) {
      const auto& rec = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
      if (rec.Get(records::player::SavedLineupOrder, k) > 0) ++placed;
      if (rec.Get(records::player::SavedLineupOrder, k) > 0 && rec.Get(records::player::SavedLineupPosition, k) == 10) ++hitter;
    }
    EXPECT_EQ(placed, 9) << k;
    EXPECT_EQ(hitter, 1) << k;
  }
}

TEST_F(HubWindowsTest, TheDefaultManagerWindowBuildsEveryClubsSavedLineups) {
  transactions::DefaultManagerWindow window(nullptr, "ALL");
  window.Category(5)->setChecked(true);  // "Erase Saved Lineups"
  window.Category(6)->setChecked(true);  // "Create Lineups"
  dialogs.useDefault = false;
  dialogs.answer = true;
  ASSERT_TRUE(window.Generate());
  // Read back from the files: each club was saved with its new lineups.
  for (int club = 1; club <= records::team::kLeagueTeams; ++club) {
    if (league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(records::team::Active) != 1) continue;
    SCOPED_TRACE(club);
    ASSERT_TRUE(rosters::LoadClubInto(club, 1));
    for (std::size_t k = 1; k <= 10; ++k) {
      int placed = 0;
      for (int p = 1; p <= 100; ++p)
        if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::SavedLineupOrder, k) > 0)
          ++placed;
      EXPECT_EQ(placed, 9) << "lineup " << k;
    }
  }
}

TEST_F(HubWindowsTest, RenameLineupsRefusesABlankNameAndSavesTheRest) {
  transactions::RenameLineupsDialog window(nullptr, kHouston);
  window.show();
  QApplication::processEvents();
  // The boxes stand beside the numbers 1 to 5 alone, in two columns.
  QStringList captions;
  for (const QLabel* label : window.findChildren<QLabel*>()) captions << label->text();
  captions.sort();
  EXPECT_EQ(captions, QStringList({"1", "1", "2", "2", "3", "3", "4", "4", "5", "5"}));
  window.NameBox(3)->setText("Platoon A");
  window.NameBox(8)->setText("  ");
  EXPECT_FALSE(window.Save());
  EXPECT_TRUE(dialogs.Mentions("Missing Lineup Name!"));
  window.NameBox(8)->setText("Bench Day");
  Save(&window, "rename-lineups");
  ASSERT_TRUE(window.Save());
  const rosters::LineupNames names = rosters::LineupNamesOf(kHouston);
  EXPECT_EQ(names[2], "Platoon A");
  EXPECT_EQ(names[7], "Bench Day");
  window.SetToDefaults();
  EXPECT_EQ(window.NameBox(3)->text().toStdString(), "3 vs Left");
}

}  // namespace
}  // namespace halvar::ui::hub
