// The draft's windows offscreen on a new draft league of the 1968 season: the
// draft window through a round with a person's pick in it, the order and
// general managers windows, the eligibility ranges typed; pictures saved.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "draft/draft_fixture.h"
#include "draft/draft_order.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/eligibility.h"
#include "draft/managers.h"
#include "draft/pool.h"
#include "records/player_record.h"
#include "league/files/club_colours.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "reports/dispatcher.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "support/game_fixture.h"
#include "support/own_report_window.h"
#include "support/test_dialogs.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "league/files/slot_player.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "league/ratings/salary_value.h"
#include "rosters/card/card_slot.h"
#include "ui/card/card_window.h"
#include "ui/draft/draft_windows.h"
#include "ui/offscreen_app.h"
#include "ui/platform/brand_picture.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::draft {
namespace {

namespace d = halvar::draft;
namespace lf = halvar::draft::log_fields;
namespace tm = records::team;

class DraftWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestApplication();
    ASSERT_TRUE(league_.Ready()) << league_.Result().message;
    ASSERT_TRUE(d::ReadDraftLog());
    auto& log = d::Draft().Log;
    log.Set(lf::RoundCount, 2);
    log.Set(lf::DraftStyle, lf::kLoopStyle);
    log.Set(lf::PauseMode, lf::kPauseAfterRound);
    d::FillOrderByCity();
    d::AllActiveClubs(lf::kComputerManager);
    person_ = d::OrderAt(1, 3);
    d::SetManagerKind(person_, lf::kHumanManager);
    ASSERT_TRUE(d::WriteDraftLog());
  }
  static void Save(QWidget& w, const char* name) {
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/draft-%1.png").arg(name)));
  }
  d::testing::DraftLeague league_;
  int person_ = 0;
};

TEST_F(DraftWindowsTest, ARoundWithAPersonsPickAndThePictures) {
  DraftWindow window;
  window.show();
  window.Activate();
  EXPECT_EQ(window.PickLabel()->text(), "Round:1");
  EXPECT_GT(window.Grid()->rowCount(), 300);
  window.ContinueDraft();
  EXPECT_EQ(d::Draft().DraftTeamNumber, person_) << "two computer picks, then the person's";
  EXPECT_TRUE(window.DraftCommand()->isEnabled());
  EXPECT_EQ(window.TeamLabel()->text().toStdString(),
            platform::RTrim(league::League().teams.TeamTable[static_cast<std::size_t>(person_)].Get(tm::City)));
  const int record = window.Grid()->item(0, 0)->text().toInt();
  window.SelectPlayer(record);
  ASSERT_TRUE(window.DraftSelected());
  EXPECT_EQ(d::PickedAt(1, 3), record);
  // The run went on to the end of the round.
  for (int p = 1; p <= 10; ++p) EXPECT_GT(d::PickedAt(1, p), 0) << p;
  EXPECT_EQ(d::PickedAt(2, 1), 0);
  EXPECT_EQ(d::Draft().DraftRound, 2);
  // Paused after the round, the list is not drawn again: the drafted row is hidden.
  for (int r = 0; r < window.Grid()->rowCount(); ++r)
    if (window.Grid()->item(r, 0)->text().toInt() == record) {
      EXPECT_TRUE(window.Grid()->isRowHidden(r)) << "drafted, off the list";
    }
  Save(window, "window");

  DraftOrderWindow order;
  order.show();
  order.Activate();
  ASSERT_EQ(order.Grid()->columnCount(), 2);
  EXPECT_TRUE(order.Grid()->item(2, 0)->text().contains(" - "));
  EXPECT_FALSE(order.Grid()->item(2, 0)->text().startsWith("*")) << "a made pick reads the club and the player alone";
  EXPECT_FALSE(order.Grid()->item(0, 1)->text().contains(" - "));
  EXPECT_EQ(order.Grid()->verticalHeader()->width(), TwipsToPixels(1000)) << "the pick column 1000 twips wide";
  EXPECT_EQ(order.Grid()->columnWidth(0), TwipsToPixels(1800));
  Save(order, "order");

  GeneralManagersWindow managers;
  managers.show();
  managers.Activate();
  Save(managers, "managers");
}

// Paused after each round, the last round ends the run with the draft complete
// and no message; Continue stays offered, also at the next opening, and its
// press then tells the draft complete.
TEST_F(DraftWindowsTest, ADraftCompleteByRoundsIsToldAtTheNextContinue) {
  halvar::testing::TestDialogs dialogs;
  platform::ScopedBinding<platform::Dialogs> bound(platform::DialogsBinding(), dialogs);
  d::AllActiveClubs(lf::kComputerManager);
  ASSERT_TRUE(d::WriteDraftLog());
  DraftWindow window;
  window.show();
  window.Activate();
  auto* next = window.findChild<QPushButton*>("ContinueCommand");
  ASSERT_NE(next, nullptr);
  next->click();
  EXPECT_EQ(d::Draft().DraftRound, 2);
  next->click();
  EXPECT_EQ(window.TeamLabel()->text(), " Draft Complete ");
  EXPECT_EQ(window.PickLabel()->text(), "Round:3");
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
  window.Exit();
  window.show();
  window.Activate();
  EXPECT_EQ(window.TeamLabel()->text(), " Draft Complete ");
  ASSERT_TRUE(next->isEnabled());
  next->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.back(), "Round-By-Round Draft Is Complete (2 Rounds)!");
}

// The chosen free agent's header: his name and pool position over four labels,
// emptied again once he is drafted.
TEST_F(DraftWindowsTest, TheChosenPlayersHeaderFillsItsFourLabels) {
  DraftWindow window;
  window.show();
  window.Activate();
  const int record = window.Grid()->item(0, 0)->text().toInt();
  window.SelectPlayer(record);
  const auto& p = d::PoolPlayer(record);
  auto label = [&](const char* name) { return window.findChild<QLabel*>(name)->text().toStdString(); };
  EXPECT_EQ(label("BatsLabel"), "Bats: " + p.Get(records::player::Bats));
  EXPECT_EQ(label("ThrowsLabel"), "Throws: " + p.Get(records::player::Throws));
  EXPECT_EQ(label("AgeLabel"), "Age: " + std::to_string(p.Get(records::player::Age)));
  EXPECT_FALSE(label("PositionLabel").empty());
  EXPECT_EQ(window.PlayerFrame()->text().toStdString().rfind(platform::RTrim(p.Get(records::player::FirstName)), 0), 0u);
  QApplication::processEvents();
  Save(window, "player-header");
}

// View Player opens the card on the pool's entry as the draft holds it, not
// on his file record; the card's copy alone loses the range ratings of
// positions he never played and has an out-of-range special pitch worked
// out, and the entry stays as it was.
TEST_F(DraftWindowsTest, ViewPlayerShowsThePoolsEntryWithItsRatingsRepaired) {
  namespace pl = records::player;
  DraftWindow window;
  window.show();
  window.Activate();
  const int record = window.Grid()->item(0, 0)->text().toInt();
  auto& entry = d::PoolPlayer(record);
  entry.Fielding(1, 1).Set(records::fielding_line::Games, 0);
  entry.Set(pl::RangeRating, std::size_t{1}, 6);
  entry.Fielding(5, 1).Set(records::fielding_line::Games, 0);
  entry.Set(pl::RangeRating, std::size_t{5}, 7);
  entry.Set(pl::SpecialtyPitch, 151);
  entry.Set(pl::Age, 44);  // not what his file record holds
  window.SelectPlayer(record);
  EXPECT_EQ(entry.Get(pl::RangeRating, 5), 0) << "the header's own zeroing, of positions 2 to 9";
  EXPECT_EQ(entry.Get(pl::RangeRating, 1), 6);
  records::PlayerRecord shown;
  ASSERT_TRUE(OnModal<card::PlayerCardWindow>(
      [&](card::PlayerCardWindow& card) {
        shown = league::SlotPlayer(rosters::card::kLonePlayerSlot, card.Player());
        SaveWindowPicture(card, "draft-view-player.png");
        card.reject();
      },
      [&] { window.findChild<QPushButton*>("Command4")->click(); }));
  EXPECT_EQ(shown.Get(pl::Age), 44) << "the pool's entry, not the file's record";
  EXPECT_EQ(shown.Get(pl::RangeRating, 1), 0);
  EXPECT_EQ(shown.Get(pl::RangeRating, 5), 0);
  EXPECT_GE(shown.Get(pl::SpecialtyPitch), 100);
  EXPECT_LE(shown.Get(pl::SpecialtyPitch), 150);
  EXPECT_EQ(entry.Get(pl::RangeRating, 1), 6) << "the entry itself unchanged";
  EXPECT_EQ(entry.Get(pl::SpecialtyPitch), 151);
  EXPECT_EQ(d::Draft().SelectedPlayer, record);
}

// The card's place carries the list's value and rating of the pool's entry:
// a hitter good enough to rate past 100 on a roster row reads 100, as the
// list rates him, and the place is put back when the card closes.
TEST_F(DraftWindowsTest, ViewPlayerCarriesTheListsValueAndCappedRating) {
  namespace bl = records::batting_line;
  DraftWindow window;
  window.show();
  window.Activate();
  const int record = window.Grid()->item(0, 0)->text().toInt();
  auto& entry = d::PoolPlayer(record);
  for (int hand : {1, 4}) {
    auto line = entry.Batting(hand);
    line.Set(bl::AtBats, 300);
    line.Set(bl::Hits, 150);
    line.Set(bl::HomeRuns, 60);
    line.Set(bl::Walks, 80);
  }
  window.SelectPlayer(record);
  const league::SalaryFigures figures = league::ValuePlayer(entry);
  ASSERT_TRUE(figures.valued);
  ASSERT_GT(figures.rosterRating, 100) << "the fixture must rate past the cap on a roster row";
  auto& teams = league::League().teams;
  const auto slot = static_cast<std::size_t>(rosters::card::kLonePlayerSlot);
  const auto place = static_cast<std::size_t>(rosters::card::kLonePlayerIndex);
  const int ratingBefore = teams.RosterValueRatings[slot][place];
  int value = 0, rating = 0;
  ASSERT_TRUE(OnModal<card::PlayerCardWindow>(
      [&](card::PlayerCardWindow& card) {
        value = teams.RosterSalaryValues[slot][static_cast<std::size_t>(card.Player())];
        rating = teams.RosterValueRatings[slot][static_cast<std::size_t>(card.Player())];
        card.reject();
      },
      [&] { window.findChild<QPushButton*>("Command4")->click(); }));
  EXPECT_EQ(rating, 100);
  EXPECT_EQ(value, figures.value);
  EXPECT_EQ(teams.RosterValueRatings[slot][place], ratingBefore);
}

// The draft window is kept for the run: the list's sort and a typed filter
// are there again at the next opening.
TEST_F(DraftWindowsTest, TheDraftWindowKeepsItsSortAndFiltersBetweenOpenings) {
  QWidget owner;
  int column = -1;
  QString first;
  ASSERT_TRUE(OnModal<DraftWindow>(
      [&](DraftWindow& w) {
        for (int c = 0; c < w.Grid()->columnCount(); ++c)
          if (w.Grid()->horizontalHeaderItem(c)->text().trimmed() == "AB") column = c;
        ASSERT_GE(column, 0);
        w.Grid()->horizontalHeader()->sectionClicked(column);
        first = w.Grid()->item(0, 0)->text();
        w.findChild<QLineEdit*>()->setText("1968");  // the first year box
        w.Exit();
      },
      [&] { OpenDraftWindow(&owner); }));
  QString again, year;
  ASSERT_TRUE(OnModal<DraftWindow>(
      [&](DraftWindow& w) {
        again = w.Grid()->item(0, 0)->text();
        year = w.findChild<QLineEdit*>()->text();
        w.Exit();
      },
      [&] { OpenDraftWindow(&owner); }));
  EXPECT_EQ(again, first) << "sorted by at bats as it was left";
  EXPECT_EQ(year, "1968");
}

// Who picks in a manual draft as each opener leaves it: a club's own opening
// names it, the hub leaves the last picking club, the main menu starts with none.
TEST_F(DraftWindowsTest, EachOpenerLeavesThePickingClubAsItSays) {
  QWidget owner;
  d::Draft().Log.Set(lf::DraftMode, lf::kManualDraft);
  ASSERT_TRUE(d::WriteDraftLog());
  const struct {
    int team;
    bool mainMenu;
    int before, after;
  } cases[] = {{person_, false, 0, person_}, {0, false, person_, person_}, {0, true, person_, 0}};
  for (const auto& c : cases) {
    d::Draft().DraftTeamNumber = c.before;
    int shown = -1;
    ASSERT_TRUE(OnModal<DraftWindow>(
        [&](DraftWindow& w) {
          shown = d::Draft().DraftTeamNumber;
          w.Exit();
        },
        [&] { OpenDraftWindow(&owner, c.team, c.mainMenu); }));
    EXPECT_EQ(shown, c.after) << "team " << c.team << (c.mainMenu ? " from the main menu" : "");
  }
}

// A club's picks report greys Draft Player; the program's report window
// closed, the window is active again: a manual draft offers Draft Player once
// more, a round-by-round one waits for Continue Draft, and the draft option
// stored stays.
TEST_F(DraftWindowsTest, AfterThePicksReportDraftPlayerIsOfferedAsTheDraftOptionSays) {
  auto& setup = league::League().setup.GameSetup;
  const auto style = setup.Get(records::game_setup::ReportStyle);
  setup.Set(records::game_setup::ReportStyle, std::uint8_t{reports::kTraditionalStyle});
  DraftWindow window;
  window.show();
  window.Activate();
  auto* picks = window.findChild<QComboBox*>("ViewDraftPicksList");
  auto* next = window.findChild<QPushButton*>("ContinueCommand");
  ASSERT_TRUE(picks && next);
  QRadioButton* manual = nullptr;
  QRadioButton* byRounds = nullptr;
  for (auto* b : window.findChildren<QRadioButton*>()) {
    if (b->text() == "Manual Draft") manual = b;
    if (b->text() == "Round-By-Round") byRounds = b;
  }
  ASSERT_TRUE(manual && byRounds);
  manual->click();
  ASSERT_TRUE(d::WriteDraftLog());  // as a filter change would: the activation after the report reads it back
  window.ChooseTeam(person_);
  ASSERT_TRUE(window.DraftCommand()->isEnabled());
  picks->activated(0);
  EXPECT_TRUE(window.DraftCommand()->isEnabled()) << "manual draft: offered again once the report is closed";
  EXPECT_TRUE(manual->isChecked());
  EXPECT_FALSE(next->isEnabled());
  SaveWindowPicture(window, "draft-after-picks-report.png");

  byRounds->click();
  next->click();
  ASSERT_EQ(d::Draft().DraftTeamNumber, person_);
  ASSERT_TRUE(window.DraftCommand()->isEnabled());
  picks->activated(0);
  EXPECT_FALSE(window.DraftCommand()->isEnabled()) << "round by round: Continue Draft offers it again";
  EXPECT_TRUE(byRounds->isChecked());
  EXPECT_TRUE(next->isEnabled());
  next->click();
  EXPECT_TRUE(window.DraftCommand()->isEnabled());

  // A report opened in another program activates nothing here: Draft Player stays greyed.
  setup.Set(records::game_setup::ReportStyle, std::uint8_t{reports::kDocumentStyle});
  manual->click();
  window.ChooseTeam(person_);
  ASSERT_TRUE(window.DraftCommand()->isEnabled());
  picks->activated(0);
  EXPECT_FALSE(window.DraftCommand()->isEnabled()) << "no window of the program's closed over this one";
  // With no desktop program for the file the program's own window shows it,
  // and its closing is a return like the Traditional style's.
  {
    halvar::testing::OwnReportWindowInstead ownWindow;
    const platform::ScopedBinding<reports::ReportPresenter> bound{reports::ReportPresenterBinding(), ownWindow};
    ASSERT_TRUE(d::WriteDraftLog());
    window.ChooseTeam(person_);
    picks->activated(0);
    EXPECT_TRUE(window.DraftCommand()->isEnabled()) << "the own report window closed over this one";
  }
  setup.Set(records::game_setup::ReportStyle, style);
}

// A new draft league over a folder already there is refused with the stop sign.
TEST_F(DraftWindowsTest, ANewDraftLeagueOverAFolderThereIsRefusedWithTheStopSign) {
  NewDraftLeagueWindow window;
  window.show();
  window.Activate();
  window.findChild<QLineEdit*>("LeagueFolderLabel")->setText("Draft68");
  EXPECT_FALSE(window.Create());
  auto& dialogs = league_.Dialogs();
  ASSERT_FALSE(dialogs.errors.empty());
  EXPECT_TRUE(dialogs.errors.back().ends_with("Draft68 already exists!")) << dialogs.errors.back();
  EXPECT_EQ(dialogs.titles.back(), "Folder already exists!");
}

// A new draft league is made only by its button, under the hourglass, and the
// message comes under the default pointer; the window takes its owner's icon.
TEST_F(DraftWindowsTest, ANewDraftLeagueIsMadeByItsButtonUnderTheHourglass) {
  QWidget owner;
  QPixmap mark(16, 16);
  mark.fill(Qt::red);
  owner.setWindowIcon(QIcon(mark));
  auto* window = new NewDraftLeagueWindow(&owner);
  EXPECT_EQ(window->windowIcon().cacheKey(), owner.windowIcon().cacheKey());
  window->show();
  window->Activate();
  auto* name = window->findChild<QLineEdit*>("LeagueFolderLabel");
  name->setText("ByEnter");
  name->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  auto& dialogs = league_.Dialogs();
  const int spells = dialogs.busySpells;
  const std::size_t shown = dialogs.messages.size();
  QApplication::sendEvent(name, &enter);
  EXPECT_EQ(dialogs.messages.size(), shown) << "Enter in the folder name creates nothing: " << dialogs.messages.back();
  bool busyAtMessage = true;
  dialogs.onMessage = [&](std::string_view) { busyAtMessage = dialogs.busy; };
  ASSERT_TRUE(window->Create());
  dialogs.onMessage = nullptr;
  EXPECT_EQ(dialogs.messages.back(), "New Folder Created!");
  EXPECT_EQ(dialogs.busySpells, spells + 1);
  EXPECT_FALSE(busyAtMessage);
  EXPECT_TRUE(window->isHidden());
  delete window;
}

// A scroll bar moved to show another club writes the log as a moved one does,
// so a kind chosen before it is kept though the window is not left by Ok.
TEST_F(DraftWindowsTest, ShowingAClubWhoseScrollBarsMoveWritesTheLog) {
  const std::vector<int> clubs = d::TeamsByCity();
  ASSERT_GE(clubs.size(), 2u);
  ASSERT_TRUE(d::SetPriority(clubs[1], 3, 7));
  GeneralManagersWindow managers;
  managers.show();
  managers.Activate();
  QRadioButton* human = nullptr;
  for (QRadioButton* b : managers.findChildren<QRadioButton*>())
    if (b->text() == "Human") human = b;
  ASSERT_NE(human, nullptr);
  human->click();
  auto* list = managers.findChild<QListWidget*>("TeamList");
  ASSERT_NE(list, nullptr);
  list->setCurrentRow(1);
  EXPECT_EQ(managers.findChild<QScrollBar*>("Scroll3")->value(), 7);
  ASSERT_TRUE(d::ReadDraftLog());
  EXPECT_EQ(d::Draft().Log.Get(lf::GeneralManagerKind, static_cast<std::size_t>(clubs[0])), lf::kHumanManager);
}

// A click in a scroll bar's trough moves it one step and writes the log at
// once; a kind chosen alone waits for Ok.
TEST_F(DraftWindowsTest, AScrollBarStepsByOneAndWritesAtOnce) {
  const auto first = static_cast<std::size_t>(d::TeamsByCity().front());
  const int stored = d::Draft().Log.Get(lf::GeneralManagerKind, first);
  const int other = stored == lf::kComputerManager ? lf::kHumanManager : lf::kComputerManager;
  GeneralManagersWindow managers;
  managers.show();
  managers.Activate();
  managers.SetKind(other);
  ASSERT_TRUE(d::ReadDraftLog());
  EXPECT_EQ(d::Draft().Log.Get(lf::GeneralManagerKind, first), stored);
  managers.Activate();
  managers.SetKind(other);
  auto* bar = managers.findChild<QScrollBar*>("Scroll5");
  ASSERT_NE(bar, nullptr);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), 1);
  ASSERT_TRUE(d::ReadDraftLog());
  EXPECT_EQ(d::Draft().Log.Get(lf::GeneralManagerPriority(static_cast<int>(first), 5)), 1);
  EXPECT_EQ(d::Draft().Log.Get(lf::GeneralManagerKind, first), other);
}

// The three column boxes come from the setup and go back to it when the
// window is left; the opening box sets and clears the draft as opening screen.
TEST_F(DraftWindowsTest, TheColumnAndOpeningBoxesAreKeptInTheSetup) {
  namespace gs = records::game_setup;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::DraftAgeFilter, std::uint8_t{0});
  setup.Set(gs::DraftSalaryFilter, std::uint8_t{1});
  setup.Set(gs::DraftOriginalTeamFilter, std::uint8_t{0});
  setup.Set(gs::OpeningScreen, std::uint8_t{5});
  DraftWindow window;
  window.show();
  window.Activate();
  auto* age = window.findChild<QCheckBox*>("AgeCheck");
  auto* salary = window.findChild<QCheckBox*>("SalaryCheck");
  auto* original = window.findChild<QCheckBox*>("OriginalTeamCheck");
  ASSERT_TRUE(age && salary && original);
  EXPECT_FALSE(age->isChecked());
  EXPECT_TRUE(salary->isChecked());
  EXPECT_FALSE(original->isChecked());
  EXPECT_TRUE(window.OpeningCheck()->isChecked());
  age->click();
  salary->click();
  window.OpeningCheck()->click();
  EXPECT_EQ(setup.Get(gs::OpeningScreen), 0);
  window.Exit();
  EXPECT_EQ(setup.Get(gs::DraftAgeFilter), 1);
  EXPECT_EQ(setup.Get(gs::DraftSalaryFilter), 0);
  EXPECT_EQ(setup.Get(gs::DraftOriginalTeamFilter), 0);
  // What was saved is what a fresh load reads.
  setup.Set(gs::DraftAgeFilter, std::uint8_t{7});
  league::LoadGameSetup();
  EXPECT_EQ(setup.Get(gs::DraftAgeFilter), 1);
  EXPECT_EQ(setup.Get(gs::OpeningScreen), 0);
  window.show();
  window.Activate();
  window.OpeningCheck()->click();
  EXPECT_EQ(setup.Get(gs::OpeningScreen), 5);
  // View/Print keeps the boxes in the saved setup before its report, not only when the window is left.
  window.findChild<QCheckBox*>("OriginalTeamCheck")->click();
  window.findChild<QPushButton*>("Command7")->click();
  setup.Set(gs::DraftOriginalTeamFilter, std::uint8_t{7});
  league::LoadGameSetup();
  EXPECT_EQ(setup.Get(gs::DraftOriginalTeamFilter), 1);
}

// View/Print: the program's own report window closing activates the window
// over the setup as it then stands in memory, and only after that is the setup
// read back from its file (here saved anew, as another run of the program
// would, while the report is open).
TEST_F(DraftWindowsTest, ViewPrintActivatesAtTheReportsCloseBeforeTheSetupIsReadBack) {
  namespace gs = records::game_setup;
  auto& setup = league::League().setup.GameSetup;
  const auto style = setup.Get(gs::ReportStyle);
  setup.Set(gs::ReportStyle, std::uint8_t{reports::kTraditionalStyle});
  setup.Set(gs::DraftSalaryFilter, std::uint8_t{0});
  struct SavedElsewhere : reports::HeadlessReportPresenter {
    int shown = 0;
    void ShowReportWindow() override {
      ++shown;
      auto& s = league::League().setup.GameSetup;
      const records::GameSetupRecord kept = s;
      s.Set(gs::DraftSalaryFilter, std::uint8_t{0});
      league::SaveGameSetup();
      s = kept;
    }
  } presenter;
  const platform::ScopedBinding<reports::ReportPresenter> bound{reports::ReportPresenterBinding(), presenter};
  DraftWindow window;
  window.show();
  window.Activate();
  auto* salary = window.findChild<QCheckBox*>("SalaryCheck");
  ASSERT_NE(salary, nullptr);
  ASSERT_FALSE(salary->isChecked());
  salary->click();
  window.findChild<QPushButton*>("Command7")->click();
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_TRUE(salary->isChecked()) << "activated over the setup View/Print saved, before the reload";
  EXPECT_EQ(setup.Get(gs::DraftSalaryFilter), 0) << "the setup read back from its file after the activation";
  setup.Set(gs::ReportStyle, style);
}

TEST_F(DraftWindowsTest, TheEligibilityBoxesAreStoredSettled) {
  EligibilityWindow window;
  window.show();
  window.Activate();
  EXPECT_EQ(window.Boxes()[1]->text(), "9999");
  const char* typed[] = {"300", "200", "0", "9999", "18", "40", "1960", "1968"};
  for (int k = 0; k < 8; ++k) window.Boxes()[static_cast<std::size_t>(k)]->setText(typed[k]);
  ASSERT_TRUE(window.Ok());
  const d::EligibilityRanges r = d::CurrentEligibility();
  EXPECT_EQ(r.PaMin, 0);
  EXPECT_EQ(r.PaMax, 200);
  EXPECT_EQ(r.AgeMin, 18);
  EXPECT_EQ(r.YearMax, 1968);
  // Enter in a box stores nothing: only "Ok" does.
  window.show();
  window.Boxes()[4]->setText("21");
  window.Boxes()[4]->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window.Boxes()[4], &enter);
  EXPECT_EQ(d::CurrentEligibility().AgeMin, 18);
  EXPECT_TRUE(window.isVisible());
  window.Boxes()[0]->setText("40000");
  EXPECT_FALSE(window.Ok()) << "past 16 bits: refused with a message";
  Save(window, "eligibility");
}

// A league that has no draft order: the scan finds no open pick, so round 1
// and the draft complete; Continue stays offered (its press tells the draft
// complete). Esc leaves the window up: it is left by Exit alone.
TEST(DraftWindowNoOrder, ALeagueWithNoDraftOrderShowsRoundOneAndTheDraftComplete) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  d::ReadDraftLog();
  DraftWindow window;
  window.show();
  window.Activate();
  EXPECT_EQ(window.TeamLabel()->text(), " Draft Complete ");
  EXPECT_EQ(window.PickLabel()->text(), "Round:1");
  auto* next = window.findChild<QPushButton*>("ContinueCommand");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->isEnabled());
  // The heading cells in white on a ground white reads on.
  EXPECT_TRUE(window.Grid()->horizontalHeader()->styleSheet().contains("color: white"));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &esc);
  EXPECT_TRUE(window.isVisible()) << "Esc runs nothing";
  EXPECT_TRUE(window.grab().save(QString(HALVAR_TEST_OUTPUT "/draft-no-order.png")));
}

// With the texture picture behind the window (as the program always has it)
// the heading cells still take the window's own colour, or the navy where
// white cannot be told from it; the picture's brush holds no colour (black).
TEST(DraftWindowHeadings, TheTextureLeavesTheHeadingsOnTheWindowsColour) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(200, 190, 160));
  const auto file = league::ProgramFilePath(league::kTextureFile).host;
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  DraftWindow window;
  std::filesystem::remove(file);
  ASSERT_EQ(window.palette().window().style(), Qt::TexturePattern);
  window.show();
  window.Activate();
  const QColor ground = QApplication::palette().color(QPalette::Window);
  const auto rgb = static_cast<std::uint32_t>(ground.red()) | static_cast<std::uint32_t>(ground.green()) << 8 |
                   static_cast<std::uint32_t>(ground.blue()) << 16;
  const QString expected =
      league::ReadableTextColour(0xFFFFFF, rgb) == 0xFFFFFF ? ground.name() : QColor(kBrandColour).name();
  const QString style = window.Grid()->horizontalHeader()->styleSheet();
  EXPECT_TRUE(style.contains("background: " + expected + "; color: white")) << style.toStdString();
}

// White headings stay on the window's own colour wherever white can be told
// from it (a mid grey too, which white reads on only faintly); only a window
// near white puts them on the navy.
TEST(DraftWindowHeadings, WhiteHeadingsStayOnTheWindowsColourUnlessNearWhite) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  const struct {
    QColor ground;
    bool kept;
  } cases[] = {{QColor(160, 160, 160), true}, {QColor(64, 96, 160), true}, {QColor(240, 240, 240), false}};
  for (const auto& c : cases) {
    DraftWindow window;
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, QBrush(c.ground));
    window.setPalette(palette);
    window.show();
    window.Activate();
    const QString expected = c.kept ? c.ground.name() : QColor(kBrandColour).name();
    const QString style = window.Grid()->horizontalHeader()->styleSheet();
    EXPECT_TRUE(style.contains("background: " + expected + "; color: white")) << c.ground.name().toStdString() << " " << style.toStdString();
  }
}

// A club chosen in the manual draft's team list is loaded into team slot 1.
TEST(DraftWindowTeamList, AClubChosenIsLoadedIntoTheFirstSlot) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  DraftWindow window;
  window.show();
  window.Activate();
  window.SetMode(lf::kManualDraft);
  const int team = d::TeamsByCity().back();
  window.ChooseTeam(team);
  EXPECT_EQ(league::Game().SideTeamNumber[1], team);
  EXPECT_EQ(league::TeamLoader().LoadedTeam[1], team);
}

// Each activation empties the round and the club on the clock first: a
// manual draft after a round-by-round one shows no round left over.
TEST_F(DraftWindowsTest, AManualDraftActivationLeavesNoRoundFromTheLastOne) {
  DraftWindow window;
  window.show();
  window.Activate();
  EXPECT_EQ(window.PickLabel()->text(), "Round:1");
  d::Draft().Log.Set(lf::DraftMode, lf::kManualDraft);
  ASSERT_TRUE(d::WriteDraftLog());
  d::Draft().DraftTeamNumber = 0;
  window.Activate();
  EXPECT_EQ(window.PickLabel()->text(), "");
  EXPECT_EQ(window.TeamLabel()->text(), " Select Draft Team ");
}

// A manual pick hides the drafted player's row, not the grid's current row,
// draws the list no further and leaves the log's picks alone.
TEST_F(DraftWindowsTest, AManualPickHidesTheDraftedRowOnly) {
  d::Draft().Log.Set(lf::DraftMode, lf::kManualDraft);
  ASSERT_TRUE(d::WriteDraftLog());
  d::Draft().DraftTeamNumber = d::OrderAt(1, 1);
  DraftWindow window;
  window.show();
  window.Activate();
  const int rows = window.Grid()->rowCount();
  ASSERT_GT(rows, 3);
  window.Grid()->setCurrentCell(0, 1);
  const int record = window.Grid()->item(2, 0)->text().toInt();
  window.SelectPlayer(record);
  ASSERT_TRUE(window.DraftSelected());
  EXPECT_EQ(window.Grid()->rowCount(), rows) << "not drawn again";
  EXPECT_TRUE(window.Grid()->isRowHidden(2));
  EXPECT_FALSE(window.Grid()->isRowHidden(0));
  EXPECT_EQ(d::PickedAt(1, 1), 0);
  EXPECT_EQ(d::Draft().SelectedPlayer, 0);
  window.DisplayAgents();
  for (int r = 0; r < window.Grid()->rowCount(); ++r) EXPECT_FALSE(window.Grid()->isRowHidden(r)) << r;
}

// A display choice past the last list item shows "General" and is stored so.
TEST_F(DraftWindowsTest, ADisplayChoicePastTheListIsStoredAsGeneral) {
  d::Draft().Log.Set(lf::DisplayChoice, 7);
  ASSERT_TRUE(d::WriteDraftLog());
  DraftWindow window;
  window.show();
  window.Activate();
  EXPECT_EQ(window.findChild<QComboBox*>("DisplayList")->currentText(), "General");
  window.Exit();
  ASSERT_TRUE(d::ReadDraftLog());
  EXPECT_EQ(d::Draft().Log.Get(lf::DisplayChoice), 2);
}

// Opening the window stores what it shows of the log at once: the draft
// option and the display choice mended, the pause choice as it was read.
TEST_F(DraftWindowsTest, ActivationWritesTheShownDraftOptionBeforeThePauseChoice) {
  auto& log = d::Draft().Log;
  log.Set(lf::DraftMode, 0);
  log.Set(lf::DisplayChoice, 7);
  log.Set(lf::PauseMode, 0);
  ASSERT_TRUE(d::WriteDraftLog());
  DraftWindow window;
  window.show();
  window.Activate();
  EXPECT_EQ(log.Get(lf::PauseMode), lf::kPauseAfterDraft);
  ASSERT_TRUE(d::ReadDraftLog());
  EXPECT_EQ(log.Get(lf::DraftMode), lf::kRoundByRound);
  EXPECT_EQ(log.Get(lf::DisplayChoice), 2);
  EXPECT_EQ(log.Get(lf::PauseMode), 0);
}

// The first set-up stores the lists' places in the log, also for a league
// with no club, whose activation stops before the log is read.
TEST_F(DraftWindowsTest, TheFirstSetUpStoresTheListsEvenWithNoClub) {
  d::Draft().Log.Set(lf::DisplayChoice, 7);
  ASSERT_TRUE(d::WriteDraftLog());
  auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) teams[static_cast<std::size_t>(t)].Set(records::team::Active, 0);
  DraftWindow window;
  window.show();
  window.Activate();
  EXPECT_EQ(window.findChild<QComboBox*>("DisplayList")->currentText(), "General");
  ASSERT_TRUE(d::ReadDraftLog());
  EXPECT_EQ(d::Draft().Log.Get(lf::DisplayChoice), 2);
}

// A redraw asked while a child window was open is skipped once (a player
// chosen, the window comes back without its activation); Refresh draws. A
// window not on the screen draws nothing.
TEST_F(DraftWindowsTest, ARedrawAfterAChildWindowIsSkippedOnceAndRefreshDraws) {
  namespace gs = records::game_setup;
  league::League().setup.GameSetup.Set(gs::DraftAgeFilter, std::uint8_t{1});
  DraftWindow window;
  window.Activate();
  EXPECT_EQ(window.Grid()->rowCount(), 0) << "drawn while hidden";
  window.show();
  window.Activate();
  ASSERT_GT(window.Grid()->rowCount(), 0);
  constexpr int kAgeColumn = 4;
  ASSERT_FALSE(window.Grid()->isColumnHidden(kAgeColumn));
  d::Draft().SkipNextAgentDisplay = true;  // as the general managers window leaves it
  window.findChild<QCheckBox*>("AgeCheck")->click();
  EXPECT_FALSE(window.Grid()->isColumnHidden(kAgeColumn)) << "the first redraw only clears the flag";
  EXPECT_FALSE(d::Draft().SkipNextAgentDisplay);
  d::Draft().SkipNextAgentDisplay = true;
  window.findChild<QPushButton*>("Command6")->click();
  EXPECT_TRUE(window.Grid()->isColumnHidden(kAgeColumn)) << "Refresh draws";
}
// The order window reads the log at every activation: an opening after Ok,
// and the report window closing (the edit not yet written is lost). The club
// chosen before stays the one a click enters; a round count past the list's
// 50 is stored as 50; a made pick clicked is taken back on the box's default.
TEST_F(DraftWindowsTest, TheOrderWindowReadsTheLogAtEachActivationAndKeepsItsClub) {
  halvar::testing::TestDialogs dialogs;
  platform::ScopedBinding<platform::Dialogs> bound(platform::DialogsBinding(), dialogs);
  ASSERT_TRUE(d::LoadAgents());
  const std::vector<int> teams = d::TeamsByCity();
  const int owner = d::OrderAt(2, 1);
  const int other = teams[0] == owner ? teams[1] : teams[0];
  DraftOrderWindow order;
  order.show();
  order.Activate();
  order.ChooseTeam(other);
  order.Ok();
  order.show();
  order.Activate();
  order.CellClicked(1, 2);
  EXPECT_TRUE(dialogs.messages.empty()) << "the club chosen before the opening is entered";
  EXPECT_EQ(d::OrderAt(2, 1), other);
  EXPECT_TRUE(order.Grid()->item(0, 1)->text().toStdString() == platform::RTrim(league::ClubRecord(other).Get(tm::City)));

  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, std::uint8_t{reports::kTraditionalStyle});
  QAction* results = nullptr;
  for (QAction* a : order.findChildren<QAction*>())
    if (a->text() == "View Draft Results") results = a;
  ASSERT_NE(results, nullptr);
  results->trigger();
  EXPECT_EQ(d::OrderAt(2, 1), owner) << "the report window closed: the log is read again";

  d::Draft().Log.Set(lf::RoundCount, 60);
  ASSERT_TRUE(d::WriteDraftLog());
  order.Activate();
  ASSERT_TRUE(d::ReadDraftLog());
  EXPECT_EQ(d::Draft().Log.Get(lf::RoundCount), 50);
  EXPECT_EQ(order.Grid()->columnCount(), 50);

  int agent = 0;
  for (int n = 1; n <= d::PoolSize() && agent == 0; ++n)
    if (d::IsDraftable(n)) agent = n;
  ASSERT_GT(agent, 0);
  ASSERT_EQ(d::MakePick(1, 1, d::OrderAt(1, 1), agent), d::Placement::Placed);
  ASSERT_TRUE(d::WriteDraftLog());
  order.Activate();
  order.CellClicked(1, 1);
  ASSERT_FALSE(dialogs.questions.empty());
  EXPECT_EQ(dialogs.questions.back(), "Cancel This Selection?");
  EXPECT_EQ(dialogs.questionTitles.back(), d::PoolShortName(agent) + " was selected here!");
  EXPECT_TRUE(d::PickOpen(1, 1)) << "taken back on the box's default answer";
  EXPECT_FALSE(dialogs.busy);
}
}  // namespace
}  // namespace halvar::ui::draft
