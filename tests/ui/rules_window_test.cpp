// "Rules Menu", offscreen, on the bundled 1927 American League: each tab with
// a picture to look at, and a control changed through its widget and saved.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>

#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "maintenance/rules_model.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/logo_file_list.h"
#include "ui/maintenance/rules_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {
namespace {

namespace lr = records::league_rules;

class RulesWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    window_ = std::make_unique<RulesWindow>();
    window_->resize(1100, 720);
    window_->Activate(1);
    // A league's first showing turns to "Quick Setup"; the tests start on "General".
    EXPECT_EQ(window_->Tabs()->currentIndex(), 0);
    window_->Tabs()->setCurrentIndex(1);
    window_->show();
    QApplication::processEvents();
  }
  void TearDown() override { window_.reset(); }
  void Save(const QString& name) {
    QApplication::processEvents();
    EXPECT_TRUE(window_->grab().save(QString(HALVAR_TEST_OUTPUT "/rules-%1.png").arg(name)));
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<RulesWindow> window_;
};

TEST_F(RulesWindowTest, ShowsEachOfItsSevenTabs) {
  ASSERT_EQ(window_->Tabs()->count(), halvar::maintenance::kRulesTabCount);
  for (int tab = 0; tab < window_->Tabs()->count(); ++tab) {
    window_->Tabs()->setCurrentIndex(tab);
    EXPECT_EQ(window_->Model().CurrentTab(), tab);
    Save(QString("tab%1").arg(tab));
  }
  auto* innings = qobject_cast<QComboBox*>(window_->Control("InningList"));
  ASSERT_NE(innings, nullptr);
  EXPECT_EQ(innings->count(), 4);
}

// The limits stand in a grid: a row for each limit, a column for each date.
TEST_F(RulesWindowTest, TheRosterAndPitcherLimitsStandInOneGrid) {
  window_->Tabs()->setCurrentIndex(2);
  window_->show();
  QApplication::processEvents();
  const auto at = [&](const char* name) { return window_->Control(name)->mapTo(window_.get(), QPoint(0, 0)); };
  EXPECT_EQ(at("RosterLimitList").y(), at("PlayOffRosterLimitList").y());
  EXPECT_EQ(at("PitcherMaxOpeningDay").y(), at("PitcherMaxPlayoffs").y());
  EXPECT_EQ(at("RosterLimitList").x(), at("PitcherMaxOpeningDay").x());
  EXPECT_EQ(at("SeptRosterLimitList").x(), at("PitcherMaxSept").x());
  // The mid-season date stands in the roster row, before the limit it starts.
  EXPECT_EQ(at("MidSeasonMonth").y(), at("MidSeasonRosterLimitList").y());
  EXPECT_EQ(at("MidSeasonDayList").y(), at("MidSeasonRosterLimitList").y());
  EXPECT_LT(at("MidSeasonMonth").x(), at("MidSeasonDayList").x());
  EXPECT_LT(at("MidSeasonDayList").x(), at("MidSeasonRosterLimitList").x());
  EXPECT_LE(at("MidSeasonMonth").x(), at("PitcherMaxMidSeason").x());
  EXPECT_GT(at("PitcherMaxOpeningDay").y(), at("RosterLimitList").y());
}

// The pitch-by-pitch commands stand at the right of the lists, "Never" under "Always".
TEST_F(RulesWindowTest, ThePitchByPitchCommandsStandRightOfTheirLists) {
  window_->Tabs()->setCurrentIndex(4);
  window_->show();
  QApplication::processEvents();
  const auto widget = [&](const char* name) -> QWidget* { return window_->findChild<QWidget*>(name); };
  QWidget* always = widget("AlwaysPitchCommand");
  QWidget* never = widget("NeverPitchCommand");
  ASSERT_TRUE(always && never);
  const auto at = [&](QWidget* w) { return w->mapTo(window_.get(), QPoint(0, 0)); };
  for (const char* list : {"BasesEmptyList", "RunnersOnList", "ScoreWithin"}) {
    SCOPED_TRACE(list);
    QWidget* w = window_->Control(list);
    EXPECT_GE(at(always).x(), at(w).x() + w->width());
  }
  EXPECT_EQ(at(always).x(), at(never).x());
  EXPECT_GT(at(never).y(), at(always).y());
}

TEST_F(RulesWindowTest, AControlChangedAndSavedReachesTheRulesFileAndCancelLeavesIt) {
  const auto file = platform::HostPath(league::LeagueRulesFilePath());
  const std::string before = platform::ReadWholeFile(file).value_or("");
  auto* innings = qobject_cast<QComboBox*>(window_->Control("InningList"));
  auto* parks = qobject_cast<QCheckBox*>(window_->Control("ParkEffectCheck"));
  ASSERT_NE(innings, nullptr);
  ASSERT_NE(parks, nullptr);
  innings->setCurrentIndex(1);
  window_->CancelRules();
  EXPECT_EQ(platform::ReadWholeFile(file).value_or(""), before);

  window_->Activate(1);
  innings = qobject_cast<QComboBox*>(window_->Control("InningList"));
  innings->setCurrentIndex(1);
  parks->setChecked(!parks->isChecked());
  const int parkEffect = parks->isChecked() ? 1 : 0;
  Save("edited");
  window_->SaveRules();
  const auto& rules = league::League().rules.LeagueRules;
  EXPECT_EQ(rules.Get(lr::Inning), 7);
  EXPECT_EQ(rules.Get(lr::ParkEffect), parkEffect);
  EXPECT_NE(platform::ReadWholeFile(file).value_or(""), before);
}

// A press on the tab control's bare face writes the rules as a tab change
// does; a press on a frame standing on the page does not.
TEST_F(RulesWindowTest, APressOnTheBarePageWritesTheRulesAndOneOnAFrameDoesNot) {
  window_->Tabs()->setCurrentIndex(4);
  QApplication::processEvents();
  const auto file = platform::HostPath(league::LeagueRulesFilePath());
  auto* page = qobject_cast<QScrollArea*>(window_->Tabs()->currentWidget())->widget();
  const auto press = [](QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  const auto bare = [](QWidget* w) -> std::optional<QPoint> {
    for (int y = 1; y < w->height(); y += 3)
      for (int x = 1; x < w->width(); x += 3)
        if (!w->childAt(x, y)) return QPoint(x, y);
    return std::nullopt;
  };
  auto* clock = qobject_cast<QComboBox*>(window_->Control("ClockList"));
  ASSERT_NE(clock, nullptr);
  const int shown = clock->currentIndex();
  clock->setCurrentIndex(shown == 1 ? 2 : 1);
  const std::string before = platform::ReadWholeFile(file).value_or("");

  auto* frame = window_->Control("ClockList")->parentWidget();
  const std::optional<QPoint> onFrame = bare(frame);
  ASSERT_TRUE(onFrame);
  press(frame, *onFrame);
  EXPECT_EQ(platform::ReadWholeFile(file).value_or(""), before) << "a press on a frame writes nothing";

  const std::optional<QPoint> onPage = bare(page);
  ASSERT_TRUE(onPage);
  press(page, *onPage);
  EXPECT_NE(platform::ReadWholeFile(file).value_or(""), before);
  EXPECT_EQ(league::League().rules.LeagueRules.Get(lr::Clock), clock->currentIndex());
}

// At the size the window opens at on a screen large enough for it, every
// caption of the General and Usage tabs shows whole: none runs past the
// tab's edge, is squeezed, or lies under another.
TEST_F(RulesWindowTest, TheGeneralAndUsageTabsShowEveryCaptionWholeAtTheOpeningSize) {
  window_->resize(window_->WholeSize());
  for (int tab : {1, 3}) {
    window_->Tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(window_->Tabs()->currentWidget());
    ASSERT_NE(scroll, nullptr) << tab;
    const QWidget* view = scroll->viewport();
    std::vector<std::pair<QRect, std::string>> seen;
    for (QWidget* w : scroll->widget()->findChildren<QWidget*>()) {
      auto* label = qobject_cast<QLabel*>(w);
      if (!w->isVisible() || !(label || qobject_cast<QAbstractButton*>(w))) continue;
      const std::string what = (label ? label->text() : qobject_cast<QAbstractButton*>(w)->text()).toStdString();
      const QRect at(w->mapTo(view, QPoint(0, 0)), w->size());
      EXPECT_TRUE(view->rect().contains(at)) << tab << ": " << what;
      if (!label || !label->wordWrap()) {
        EXPECT_GE(w->width(), w->sizeHint().width()) << tab << ": " << what;
      }
      for (const auto& [other, name] : seen) EXPECT_FALSE(at.intersects(other)) << what << " over " << name;
      seen.emplace_back(at, what);
    }
    EXPECT_GT(seen.size(), 15u) << tab;
    Save(QString("whole-tab%1").arg(tab));
  }
}

// A screen smaller than every tab whole gets the window inside it, its tabs
// scrolling: the size worked out for every tab leaves no minimum behind.
TEST_F(RulesWindowTest, ItOpensInsideTheScreen) {
  RulesWindow opened;
  opened.Activate(0);
  opened.show();
  QApplication::processEvents();
  const QScreen* screen = opened.screen() ? opened.screen() : QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QSize room = screen->availableGeometry().size();
  EXPECT_LE(opened.width(), room.width());
  EXPECT_LE(opened.height(), room.height());
  EXPECT_EQ(opened.size(), opened.WholeSize().boundedTo(FreeRoom(&opened)));
}

// The Usage tab holds its penalty lists on two inner tabs, the regular
// season's first; each tab's lists change their own set of penalties.
TEST_F(RulesWindowTest, TheUsageTabsInnerTabsHoldEachSeasonsLists) {
  window_->Tabs()->setCurrentIndex(3);
  QTabWidget* seasons = window_->UsageSeasonTabs();
  ASSERT_NE(seasons, nullptr);
  ASSERT_EQ(seasons->count(), 2);
  EXPECT_EQ(seasons->tabText(0), "Regular Season");
  EXPECT_EQ(seasons->tabText(1), "Playoffs");
  EXPECT_EQ(seasons->currentIndex(), 0);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    for (const char* list : {"BatUsageList", "BatPenaltyList", "PitchingUsageList", "PitchingPenaltyList"}) {
      QWidget* w = window_->Control(std::string(list) + std::to_string(k));
      ASSERT_NE(w, nullptr) << list;
      EXPECT_TRUE(seasons->widget(k)->isAncestorOf(w)) << list;
      EXPECT_FALSE(seasons->widget(1 - k)->isAncestorOf(w)) << list;
    }
  }
  Save("usage-regular-season");
  seasons->setCurrentIndex(1);
  Save("usage-playoffs");
  window_->Activate(3);
  EXPECT_EQ(window_->UsageSeasonTabs()->currentIndex(), 1) << "a later showing keeps the inner tab last shown";
}

// A tick changes the record, not the list: its items and scroll stay.
TEST_F(RulesWindowTest, ATickLeavesTheMilestoneListWhereItWasScrolled) {
  window_->Tabs()->setCurrentIndex(5);
  QApplication::processEvents();
  auto* list = qobject_cast<QListWidget*>(window_->Control("BatterMilestoneList"));
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 20);
  QListWidgetItem* last = list->item(list->count() - 1);
  list->scrollToItem(last);
  const int scrolled = list->verticalScrollBar()->value();
  const bool tick = last->checkState() != Qt::Checked;
  last->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
  QApplication::processEvents();
  EXPECT_EQ(list->item(list->count() - 1), last);
  EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(window_->Model().Control("BatterMilestoneList").ticks.back(), tick);
}

// Where the captions and tool tips stand: a tip given to a label is on the
// label, the list beside it carrying it only where it shares it; the
// sacrifice fly tip on its frame, the batting team era's rule on top.
TEST_F(RulesWindowTest, ToolTipsAndLabelsStandWhereTheWindowPutsThem) {
  const auto labelOf = [&](QWidget* w) -> QWidget* {
    for (auto* form : window_->findChildren<QFormLayout*>())
      if (QWidget* label = form->labelForField(w)) return label;
    return nullptr;
  };
  struct Case {
    const char* control;
    bool tipOnControl;
    bool tipOnLabel;
  };
  for (const Case& c : {Case{"MinimumBattersFacedList", false, true}, Case{"GenericSplitList", true, true},
                        Case{"GameEraList", true, false}}) {
    SCOPED_TRACE(c.control);
    QWidget* w = window_->Control(c.control);
    ASSERT_NE(w, nullptr);
    QWidget* label = labelOf(w);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(!w->toolTip().isEmpty(), c.tipOnControl);
    EXPECT_EQ(!label->toolTip().isEmpty(), c.tipOnLabel);
  }
  EXPECT_TRUE(window_->Control("UsageExceptionAbText")->toolTip().isEmpty()) << "the tip is on its AB/PA label";
  for (const char* bare : {"SalaryValueList", "PauseTeamList", "BatUsageList0", "PitchingPenaltyList1"})
    EXPECT_EQ(labelOf(window_->Control(bare)), nullptr) << bare;
  for (auto* label : window_->findChildren<QLabel*>()) EXPECT_NE(label->text(), "Pause Teams");

  QGroupBox* sacrifice = nullptr;
  for (auto* box : window_->findChildren<QGroupBox*>())
    if (box->title() == "Sacrifice Fly Scoring Rules") sacrifice = box;
  ASSERT_NE(sacrifice, nullptr);
  EXPECT_EQ(sacrifice->toolTip(), "Choose scoring rules for sacrifice flies.");
  const auto options = sacrifice->findChildren<QRadioButton*>();
  ASSERT_EQ(options.size(), 2);
  const auto top = [&](const QString& text) {
    for (auto* o : options)
      if (o->text() == text) return o->mapTo(sacrifice, QPoint(0, 0)).y();
    return -1;
  };
  EXPECT_LT(top("Rules For Batting Team Era"), top("Modern Rules(1954 to present)"));

  // The Info tab's left half: one frame without a caption, the films and
  // salary frames inside it.
  auto* left = window_->findChild<QGroupBox*>("Frame18");
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->title().isEmpty());
  for (const char* inside : {"LeagueNameText", "HideRealStatsCheck", "GameFilmsHuman", "SalaryValueList"})
    EXPECT_TRUE(left->isAncestorOf(window_->Control(inside))) << inside;
  EXPECT_TRUE(window_->isSizeGripEnabled());
}

TEST_F(RulesWindowTest, TheQuestionMarkShowsTheAlternateRealityPanelAndXHidesIt) {
  QGroupBox* help = window_->HelpPanel();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->isVisible());
  auto* ask = window_->findChild<QToolButton*>("Label36");
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->text(), "?");
  ask->click();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->title(), "Alternate Realiity");
  auto* text = help->findChild<QLabel*>("ModeLabel0");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->text().startsWith("Alternate reality mode enables"));
  // Kept on the tab, over the "Basic Rules" frame.
  const QWidget* page = help->parentWidget();
  EXPECT_TRUE(page->rect().contains(help->geometry()));
  Save("alternate-reality-help");
  // A later showing keeps it open; only its "X" hides it.
  window_->Activate(1);
  EXPECT_TRUE(help->isVisible());
  help->findChild<QToolButton*>("Label39")->click();
  EXPECT_FALSE(help->isVisible());
}

// The logo list reads the logos folder each showing, finds a name typed with
// Ctrl held, and previews only what the frame's rule accepts.
TEST_F(RulesWindowTest, TheLogoFileListFindsATypedNameAndPreviewsIt) {
  const auto folder = platform::HostPath(league::League().folders.TeamLogosFolder);
  std::filesystem::create_directories(folder);
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(QColor(20, 60, 160));
  ASSERT_TRUE(logo.save(QString::fromStdString((folder / "Zz League.bmp").string()), "BMP"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Zy Tiny.jpg", std::string(19, 'j')));
  window_->Activate(6);
  LogoFileList* list = window_->LogoFiles();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Highlighted(), "");
  // "Assign Logo" with nothing highlighted: the message is its own title, and nothing is stored.
  const std::string stored = league::League().rules.LeagueRules.Get(lr::LeagueLogoName);
  window_->findChild<QPushButton*>("USELOGOCommand")->click();
  ASSERT_FALSE(dialogs_.messages.empty());
  EXPECT_EQ(dialogs_.messages.back(), "You must highlight a logo!");
  EXPECT_EQ(dialogs_.titles.back(), "You must highlight a logo!");
  EXPECT_EQ(league::League().rules.LeagueRules.Get(lr::LeagueLogoName), stored);
  // Ctrl+Z types a control character; the key names the letter.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)));
  QApplication::sendEvent(list, &press);
  ASSERT_FALSE(list->Highlighted().empty());
  EXPECT_EQ(std::toupper(static_cast<unsigned char>(list->Highlighted()[0])), 'Z');
  const auto pick = [&](const char* name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    list->setCurrentItem(found.front());
  };
  pick("Zz League.bmp");
  EXPECT_FALSE(window_->LogoPreview()->pixmap().isNull());
  Save("logo-previewed");
  pick("Zy Tiny.jpg");
  EXPECT_TRUE(window_->LogoPreview()->pixmap().isNull()) << "a 19-byte picture is not previewed";
}

}  // namespace
}  // namespace halvar::ui::maintenance
