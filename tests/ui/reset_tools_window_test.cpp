// "League Reset Tools" offscreen on 1927 AL: the presets of an opening, the
// options read back, a reset asked and answered, and the year edit refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <optional>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QComboBox>
#include <QScrollArea>
#include <QPushButton>
#include <QTimer>

#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/reset_tools_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {
namespace {

class ResetToolsWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // The season is a member, so it is already built when it is asked here. A skip returns before
  // the dialogs are bound, which leaves the optional empty.
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(ResetToolsWindowTest, AnOpeningPresetsTheResetOptionsAndTheRulesDecideTheRosterOnes) {
  // The limit is set before the window is activated because the caption is built from it: 24 here
  // gives "Generate 24 Man Rosters" below.
  league::League().rules.ActiveRosterLimit = 24;
  league::League().rules.LeagueRules.Set(records::league_rules::UseTransactionDates, 0);
  ResetToolsWindow window;
  halvar::maintenance::ResetOptions o;
  o.zeroStatistics = o.deleteInjuries = o.openingDayRosters = true;
  // Three rather than zero, so that the return to 0 after Activate shows as a change.
  o.pitcherRest = 3;
  window.SetOptions(o);
  EXPECT_TRUE(window.Options().openingDayRosters);
  EXPECT_EQ(window.Options().pitcherRest, 3);
  // Activating puts the presets back over whatever SetOptions had placed, so the ticked statistics
  // option and the rest of 3 are both gone afterwards.
  window.Activate();
  EXPECT_EQ(window.RosterCaption(), "Generate 24 Man Rosters");
  EXPECT_FALSE(window.Options().zeroStatistics);
  EXPECT_EQ(window.Options().pitcherRest, 0);
  league::League().rules.LeagueRules.Set(records::league_rules::UseTransactionDates, 1);
  window.Activate();
  EXPECT_FALSE(window.RosterOptionsEnabled());
  // The same options whose openingDayRosters read back true at the start. Only the
  // transaction-dates rule has changed, so the false below comes from that rule.
  window.SetOptions(o);
  EXPECT_FALSE(window.Options().openingDayRosters) << "an option not offered is not taken";
  // The six groups are all in this one window, in its three columns.
  const std::pair<const char*, const char*> groups[] = {
      {"Frame1", "Reset Tools"},        {"Frame3", "Player Availability Tools"}, {"Frame5", "Partial Players"},
      {"Frame2", "Draft Tools"},        {"Frame4", "Player Photo Names"},        {"Frame6", "Team and Player Edits"}};
  for (const auto& [name, title] : groups) {
    auto* group = window.findChild<QGroupBox*>(name);
    // The assertion ends the test on a missing group, before the title is read through a null
    // pointer.
    ASSERT_NE(group, nullptr) << name;
    EXPECT_EQ(group->title(), title);
  }
  EXPECT_EQ(window.findChild<QCheckBox*>("ReleaseALLPlayersCheck")->toolTip(), "Move all players to the draft pool.");
}

TEST_F(ResetToolsWindowTest, AResetAnsweredNoChangesNothingAndYesResets) {
  ResetToolsWindow window;
  window.show();
  // The rule has to be off before Activate, or the opening-day rosters would not be taken by
  // SetOptions and their step would not run.
  league::League().rules.LeagueRules.Set(records::league_rules::UseTransactionDates, 0);
  window.Activate();
  halvar::maintenance::ResetOptions o;
  o.zeroStatistics = o.deleteInjuries = o.preseasonInjuries = o.openingDayRosters = o.zeroAllTimeRecords = true;
  // Set after Activate, which would otherwise clear these options again.
  window.SetOptions(o);
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto before = platform::ReadWholeFile(folder / "BBPLAYER");
  dialogs_.useDefault = false;
  dialogs_.answer = false;
  EXPECT_FALSE(window.BeginReset());
  // Calling back() on an empty vector is undefined, so the list is checked first.
  ASSERT_FALSE(dialogs_.irreversibleQuestions.empty());
  EXPECT_EQ(dialogs_.irreversibleQuestions.back(), "Reset League?") << "asked with the stop sign";
  EXPECT_EQ(platform::ReadWholeFile(folder / "BBPLAYER"), before);
  EXPECT_EQ(dialogs_.busySpells, 0) << "no hourglass after No";
  // One answer serves both questions of the second run: the reset itself and the all-time records.
  dialogs_.answer = true;
  std::vector<std::string> captions;
  // Both flags start true for different reasons. The first is and-ed at each caption, so a single
  // step without the hourglass turns it false for good. The second can become false only if the
  // all-time question is really asked, and asked with the pointer back to normal.
  bool busyInSteps = true, busyAtAllTimeQuestion = true;
  dialogs_.onQuestion = [&](std::string_view q) {
    if (q == "Reset All-Time Records? Are you sure?") busyAtAllTimeQuestion = dialogs_.busy;
  };
  {
    // The listener lives only in this block, so the list is complete and no longer written to when
    // the checks below read it.
    const halvar::maintenance::ResetCaptions heard([&](const std::string& c) {
      captions.push_back(c);
      busyInSteps = busyInSteps && dialogs_.busy;
    });
    ASSERT_TRUE(window.BeginReset()) << window.Progress().toStdString();
  }
  EXPECT_EQ(dialogs_.irreversibleQuestions.back(), "Reset All-Time Records? Are you sure?");
  EXPECT_TRUE(busyInSteps) << "the hourglass while the steps run";
  EXPECT_FALSE(busyAtAllTimeQuestion) << "the ordinary pointer for the all-time question";
  EXPECT_FALSE(dialogs_.busy) << "the default pointer once the reset is over";
  // The count was still 0 after the No, so both spells belong to this run.
  EXPECT_EQ(dialogs_.busySpells, 2) << "one spell before the question, one after";
  EXPECT_EQ(window.Progress(), "Generating Active Rosters..") << "the last step's caption stays";
  // The status line followed the steps.
  auto at = [&](const char* caption) {
    return std::find(captions.begin(), captions.end(), caption) - captions.begin();
  };
  // Presence is checked before order, since a missing later caption would sit at the list's size
  // and pass the less-than checks that follow.
  for (const char* caption : {"Deleting Player Stats..", "Deleting Game Scores..", "Deleting Team Stats..",
                              "Creating Pre-Season Injuries..", "Generating Active Rosters.."})
    EXPECT_LT(at(caption), static_cast<long>(captions.size())) << caption;
  EXPECT_LT(at("Deleting Player Stats.."), at("Deleting Game Scores.."));
  EXPECT_LT(at("Deleting Team Stats.."), at("Generating Active Rosters.."));
  // Lets pending layout and paint events run before the window is drawn into the picture.
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/reset-tools-window.png"));
}

TEST_F(ResetToolsWindowTest, AnAvailabilityToolRunByItsButtonClosesTheWindowAndIsInTheFile) {
  ResetToolsWindow window;
  window.show();
  QCheckBox* active = nullptr;
  // The box is found by its text and by the name of its group. The parent is tested before its
  // name is read.
  for (auto* box : window.findChildren<QCheckBox*>())
    if (box->text() == "Set All Players Active" && box->parentWidget() &&
        box->parentWidget()->objectName() == "Frame3")
      active = box;
  ASSERT_NE(active, nullptr);
  active->setChecked(true);
  QPushButton* run = window.findChild<QPushButton*>("Command2");
  ASSERT_NE(run, nullptr);
  dialogs_.useDefault = false;
  dialogs_.answer = true;
  // The click runs the button's handler before it returns, so the window and the file can be
  // checked straight away.
  run->click();
  EXPECT_FALSE(window.isVisible()) << "a tool that ran hides the window";
  const auto bytes = platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder) / "BBPLAYER");
  ASSERT_TRUE(bytes);
  // Steps through the file one record length at a time and reads the Inactive byte of each record.
  // The index starts at 0 and the message counts from 1, so r = 0 is reported as record 1.
  for (std::size_t r = 0; r * records::player::kRecordLength < bytes->size(); ++r)
    ASSERT_EQ((*bytes)[r * records::player::kRecordLength + records::player::Inactive.offset], 0) << "record " << r + 1;
}

// Opened twice from the menu in one run: the draft box and the year stay as
// left, the reset options come back unchecked.
TEST_F(ResetToolsWindowTest, ASecondOpeningKeepsTheToolBoxesAndPresetsTheResetOnes) {
  struct Seen {
    bool release = false, zero = false;
    QString year;
  };
  // Opening the window blocks until it is closed, so the work is queued first and runs inside the
  // dialog's own event loop. It notes the state as found, lets the caller change it, then closes
  // the dialog, and only then does the opening return.
  auto open = [](auto act, QWidget* parent = nullptr) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      seen.release = w->findChild<QCheckBox*>("ReleaseALLPlayersCheck")->isChecked();
      seen.zero = w->findChild<QCheckBox*>("ZEROCheck")->isChecked();
      seen.year = w->findChild<QComboBox*>("YearList")->currentText();
      act(*w);
      w->findChild<QPushButton*>("EXITCommand")->click();
    });
    OpenResetToolsWindow(parent);
    return seen;
  };
  const Seen first = open([](QDialog& w) {
    w.findChild<QCheckBox*>("ReleaseALLPlayersCheck")->setChecked(true);
    w.findChild<QCheckBox*>("ZEROCheck")->setChecked(true);
    w.findChild<QComboBox*>("YearList")->setCurrentText("1931");
  });
  EXPECT_FALSE(first.release);
  // The state is noted before the box is unticked, so `second` still shows the tick left by the
  // first opening. Unticking leaves the box clear for the openings below.
  const Seen second = open([](QDialog& w) { w.findChild<QCheckBox*>("ReleaseALLPlayersCheck")->setChecked(false); });
  EXPECT_TRUE(second.release);
  EXPECT_EQ(second.year, "1931");
  EXPECT_FALSE(second.zero);

  // Opened from the league hub, a dialog built anew each time: the same window.
  QWidget main;
  {
    // This hub is destroyed with the block, so a year found under the next hub cannot have been
    // kept by the dialog or its parent. 1932 also differs from the 1931 left earlier.
    QDialog hub(&main);
    open([](QDialog& w) { w.findChild<QComboBox*>("YearList")->setCurrentText("1932"); }, &hub);
  }
  QDialog hub(&main);
  EXPECT_EQ(open([](QDialog&) {}, &hub).year, "1932");
}

// The year edit: its refusals change nothing, a No to the team question stops
// the other edits too, and a run holds the busy pointer until "Edits complete!".
TEST_F(ResetToolsWindowTest, TheYearEditRefusesStopsOnNoAndRunsUnderTheBusyPointer) {
  ResetToolsWindow window;
  window.Activate();
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto players = platform::ReadWholeFile(folder / "BBPLAYER");
  const auto teams = platform::ReadWholeFile(folder / "Teamdata");
  auto* year = window.findChild<QComboBox*>("YearList");
  // Sets all three boxes on each call, so no tick is carried over from the case before.
  auto tick = [&](bool previous, bool player, bool team) {
    window.findChild<QCheckBox*>("ClearPlayerPreviousTeamAbbreviationsCheck")->setChecked(previous);
    window.findChild<QCheckBox*>("PlayerYearResetCheck")->setChecked(player);
    window.findChild<QCheckBox*>("TeamYearResetCheck")->setChecked(team);
  };
  // Each case has one reason to be refused: 1950 comes with no box ticked, while 1879 and 2051
  // each come with one box ticked, player and then team.
  struct Refusal {
    const char* year;
    bool previous, player, team;
    const char* message;
  } refusals[] = {{"1950", false, false, false, "You must select at least one option!"},
                  {"1879", false, true, false, "Invalid year!"},
                  {"2051", false, false, true, "Invalid year!"}};
  for (const Refusal& r : refusals) {
    year->setCurrentText(r.year);
    tick(r.previous, r.player, r.team);
    // Cleared for each case, so that the count of one covers this refusal alone.
    dialogs_.messages.clear();
    EXPECT_FALSE(window.EditTeamsAndPlayers()) << r.year;
    ASSERT_EQ(dialogs_.messages.size(), 1u) << r.year;
    EXPECT_EQ(dialogs_.messages[0], r.message);
  }
  dialogs_.useDefault = false;
  dialogs_.answer = false;
  year->setCurrentText("1931");
  // With all three ticked, an unchanged BBPLAYER after the No shows that the player edits were
  // held back along with the team edit.
  tick(true, true, true);
  EXPECT_FALSE(window.EditTeamsAndPlayers());
  EXPECT_EQ(dialogs_.irreversibleQuestions.back(), "Change all TEAM years to 1931?");
  EXPECT_EQ(platform::ReadWholeFile(folder / "BBPLAYER"), players);
  EXPECT_EQ(platform::ReadWholeFile(folder / "Teamdata"), teams);
  EXPECT_EQ(dialogs_.busySpells, 0);

  dialogs_.answer = true;
  // Starts true, so the check below passes only if a message was shown with the pointer already
  // released. A later message overwrites the value, leaving that of the last.
  bool busyAtEnd = true;
  dialogs_.onMessage = [&](std::string_view) { busyAtEnd = dialogs_.busy; };
  ASSERT_TRUE(window.EditTeamsAndPlayers()) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  EXPECT_EQ(dialogs_.messages.back(), "Edits complete!");
  EXPECT_EQ(dialogs_.busySpells, 1);
  EXPECT_FALSE(busyAtEnd) << "the arrow is back before the message";
  records::PlayerRecord first;
  const auto edited = platform::ReadWholeFile(folder / "BBPLAYER");
  // The file must hold at least one whole record, or the copy below would read past its end.
  ASSERT_TRUE(edited && edited->size() >= first.span().size());
  std::copy_n(edited->begin(), first.span().size(), first.span().begin());
  EXPECT_EQ(first.Get(records::player::Year), 1931);
  EXPECT_EQ(first.Get(records::player::OriginalTeamMark), 99);
  // The team year is read from the league in memory, while the player fields above come from the
  // file on disk.
  EXPECT_EQ(league::League().teams.TeamTable[1].Get(records::team::Year), 1931);
}

// The three columns are wider than a 1024-pixel screen: they scroll there,
// so the window itself still fits with its Cancel button in view.
TEST_F(ResetToolsWindowTest, TheWindowFitsANarrowScreenByScrollingItsColumns) {
  ResetToolsWindow window;
  // Leaves 20 pixels of the screen's width free, so the window may ask for at most 1004.
  EXPECT_LE(window.minimumSizeHint().width(), 1024 - 20);
  const auto* columns = window.findChild<QScrollArea*>();
  ASSERT_NE(columns, nullptr);
  EXPECT_TRUE(columns->isAncestorOf(window.findChild<QWidget*>("SetTeamBaseYearCommand")));
  EXPECT_FALSE(columns->isAncestorOf(window.findChild<QWidget*>("EXITCommand")));
}

// The program draws its own background picture where the program folder has
// none, the same bytes each time, and leaves a picture already there; the
// window then opens on it rather than on plain grey.
TEST_F(ResetToolsWindowTest, TheWindowOpensOnTheProgramsOwnBackgroundPicture) {
  const std::filesystem::path texture = league::TexturePicture();
  std::filesystem::remove(texture);
  ASSERT_TRUE(MakeTexturePicture(texture));
  const auto drawn = platform::ReadWholeFile(texture);
  ASSERT_TRUE(drawn && !drawn->empty());
  // Removed again so that the second call has to draw, since it would leave an existing picture
  // alone and the comparison would prove nothing.
  std::filesystem::remove(texture);
  ASSERT_TRUE(MakeTexturePicture(texture));
  EXPECT_EQ(platform::ReadWholeFile(texture), drawn);
  // A small plain picture, unlike the drawn one, so that an overwrite would change the bytes.
  QImage own(8, 8, QImage::Format_RGB32);
  own.fill(Qt::darkGreen);
  ASSERT_TRUE(own.save(QString::fromStdString(texture.string()), "JPG"));
  const auto kept = platform::ReadWholeFile(texture);
  ASSERT_TRUE(MakeTexturePicture(texture));
  EXPECT_EQ(platform::ReadWholeFile(texture), kept) << "a picture of the person's own stays";
  // The drawn picture goes back before the window is built, or the window would open on the green
  // one.
  ASSERT_TRUE(platform::WriteFileAtomically(texture, *drawn));
  ResetToolsWindow window;
  const QBrush background = window.palette().brush(QPalette::Window);
  EXPECT_FALSE(background.texture().isNull());
  const QRgb middle = background.texture().toImage().pixel(128, 128);
  // The tolerance admits red from 202 to 242 and blue from 170 to 210. The dark green picture has
  // 0 in both and would fail.
  EXPECT_NEAR(qRed(middle), 222, 20);
  EXPECT_NEAR(qBlue(middle), 190, 20);
}

}  // namespace
}  // namespace halvar::ui::maintenance
