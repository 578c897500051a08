// "Edit Ballparks" and the field layout editor, offscreen, on the program's
// park table: entries held or kept out silently, a field saved, a marker dropped and saved;
// the pictures the program drew laid out on their drawings, and the game
// screen following a layout arranged for one.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formulas/random.h"
#include "game/park_drawing.h"
#include "game/screen_reads.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/park_layout_record.h"
#include "records/park_record.h"
#include "season/setup/park_picture.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/main/main_window.h"
#include "ui/maintenance/open_rules.h"
#include "ui/maintenance/parks_window.h"

namespace halvar::ui::maintenance {
namespace {

class ParksWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(ParksWindowTest, AParkEditedAndSavedWithOutOfRangeEntriesHeldOrKeptOutSilently) {
  ParksWindow window;
  window.Activate(5);
  window.show();
  const int year = window.Model().ShownYear();
  // The factors' frame carries the park's name in its own caption.
  EXPECT_EQ(window.findChild<QGroupBox*>("STATFRAME")->title().toStdString(),
            platform::RTrim(league::League().parks.ParkTable[5].Get(records::park::ParkName)) + " Statistical Impact");
  window.Box("HRText1")->setText("300");
  window.Enter("HRText1", "300");
  EXPECT_EQ(window.Model().Current().Get(records::park::HomeRunsFactor(1, year)), 250);
  EXPECT_EQ(window.Box("HRText1")->text(), "300");  // the box is not corrected
  // A photo assigned shows the park again whole: the box then shows the stored factor.
  window.findChild<QPushButton*>("DayPhotoCommand")->click();
  EXPECT_EQ(window.Box("HRText1")->text(), "150");
  EXPECT_EQ(window.findChild<QLabel*>("DayImageLabel")->text(), "Day: ");
  const QString distance = window.Box("DISTANCEText3")->text();
  window.Box("DISTANCEText3")->setText("50");
  window.Enter("DISTANCEText3", "50");
  EXPECT_EQ(window.Box("DISTANCEText3")->text(), distance);
  EXPECT_TRUE(dialogs_.messages.empty());
  for (const QLabel* label : window.findChildren<QLabel*>())
    EXPECT_FALSE(label->text().contains("must be a number")) << label->text().toStdString();
  // A temperature is taken at each change of its text, without leaving the box:
  // one digit left of it is refused at once, another digit typed is stored.
  QLineEdit* may = window.Box("AVETEMPtext5");
  const QString stored = may->text();
  Q_EMIT may->textEdited("5");
  EXPECT_EQ(may->text(), stored);
  Q_EMIT may->textEdited("119");
  EXPECT_EQ(window.Model().Current().Get(records::park::AverageTemperature, 5), 119);
  window.Enter("CITYText", "Elsewhere");
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/parks-edited.png"));
  window.SaveParks();
  EXPECT_EQ(platform::RTrim(league::League().parks.ParkTable[5].Get(records::park::City)), "Elsewhere");
}

TEST_F(ParksWindowTest, AMarkerDroppedOnThePictureIsSavedInItsLayout) {
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Aa Window Park.JPG", std::string(64, 'x')));
  ParkLayoutWindow window;
  window.Activate();
  window.show();
  ASSERT_EQ(window.Model().PictureName(), "Aa Window Park.JPG");
  window.DropMarker("Dlab8", QPoint(400, 150));
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/park-layout-edited.png"));
  // The drop rule is in twips: 2250 + 2250 x 800 / 12000 - 10 = 2390 twips, 159 pixels down.
  QLabel* centre = window.findChild<QLabel*>("Dlab8");
  EXPECT_EQ(centre->pos(), QPoint(400, 159));
  // Let go beside the picture, a dragged marker goes back where it stood.
  const auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(local), centre->mapToGlobal(QPointF(local)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(centre, &e);
  };
  const QPoint beside = centre->mapFromParent(QPoint(window.findChild<QLabel*>("ParkImage")->width() + 40, 100));
  send(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
  send(QEvent::MouseMove, beside, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, beside, Qt::NoButton);
  EXPECT_EQ(centre->pos(), QPoint(400, 159));
  // The markers take their designed sizes (twips at 15 a pixel); "Reset
  // Scoreboard" centres the scoreboard by its own width.
  const struct {
    const char* marker;
    QSize size;
  } sizes[] = {{"ScorePictureLabel", {297, 43}}, {"Baserunner1", {25, 16}}, {"BatterLabel2", {25, 16}},
               {"OnDeck1", {82, 16}},            {"FenceTopLabel3", {31, 13}}, {"GrandStandBackstop", {34, 16}}};
  for (const auto& c : sizes) EXPECT_EQ(window.findChild<QLabel*>(c.marker)->size(), c.size) << c.marker;
  const QLabel* pitcher = window.findChild<QLabel*>("Dlab1");
  for (int i = 2; i <= 9; ++i) EXPECT_EQ(window.findChild<QLabel*>(QString("Dlab%1").arg(i))->size(), pitcher->size());
  EXPECT_EQ(pitcher->height(), 304 / 15);
  window.findChild<QPushButton*>("ResetScoreboardCommand")->click();
  const QLabel* scoreboard = window.findChild<QLabel*>("ScorePictureLabel");
  const QLabel* picture = window.findChild<QLabel*>("ParkImage");
  EXPECT_EQ(scoreboard->x(), static_cast<int>(picture->width() / 2.0 - 297 / 2.0));
  ASSERT_TRUE(window.SaveLayout());
  auto& parks = league::League().parks;
  parks.ParkLayoutsKept = false;
  league::LoadParkLayouts();
  const auto& layout = parks.ParkLayoutTable[static_cast<std::size_t>(window.Model().LayoutIndex())];
  EXPECT_EQ(layout.Get(records::park_layout::Data, records::park_layout::kFielderX + 7), 50);
}

namespace lay = records::park_layout;

std::uint8_t At(const records::ParkLayoutRecord& r, std::size_t k) { return r.Get(lay::Data, k); }

// Before any game: Ballparks > Park Layouts draws the league's parks, and a
// picture the program drew opens with its markers where its drawing puts them
// (a person's own picture keeps the row of starting positions); "Reset Labels"
// goes back to the drawing.
TEST_F(ParksWindowTest, ADrawnPictureIsLaidOutOnItsDrawingAndAPersonsOwnStartsInARow) {
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Zz Own Park.JPG", std::string(64, 'x')));
  DrawLeagueParkPictures();
  ParkLayoutWindow window(nullptr, DrawnPictureMarkers);
  window.Activate();
  window.show();
  ASSERT_EQ(window.Model().PictureName(), season::kDefaultParkPicture);
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/park-layout-drawn.png"));
  // Each fence point's two markers stand apart, the top of the wall's above its foot's.
  for (int i = 1; i <= 5; ++i) {
    const auto* top = window.findChild<QLabel*>(QString("FenceTopLabel%1").arg(i));
    const auto* foot = window.findChild<QLabel*>(QString("FenceBottomLabel%1").arg(i));
    ASSERT_TRUE(top && foot) << i;
    EXPECT_FALSE(top->geometry().intersects(foot->geometry())) << top->text().toStdString();
    EXPECT_LT(top->geometry().top(), foot->geometry().top()) << top->text().toStdString();
  }
  const auto drawing = game::DrawnLayoutBytes(game::DrawPark(game::DefaultParkShape()));
  auto& parks = league::League().parks;
  const auto layout = [&] { return parks.ParkLayoutTable[static_cast<std::size_t>(window.Model().LayoutIndex())]; };
  for (std::size_t k = lay::kFielderX; k < lay::kFielderY + 9; ++k) EXPECT_EQ(At(layout(), k), drawing[k]) << k;
  EXPECT_NE(At(layout(), lay::kFielderY), At(layout(), lay::kFielderY + 8)) << "the fielders stand in one row";

  // Moved, saved, then put back by "Reset Labels": the drawing's spots again.
  window.DropMarker("Dlab8", QPoint(300, 100));
  ASSERT_TRUE(window.SaveLayout());
  EXPECT_NE(At(layout(), lay::kFielderX + 7), drawing[lay::kFielderX + 7]);
  window.Activate();  // opened again: the saved layout read back
  dialogs_.useDefault = false;
  dialogs_.answer = true;
  window.findChild<QPushButton*>("ResetLabelsCommand")->click();
  EXPECT_EQ(At(layout(), lay::kFielderX + 7), drawing[lay::kFielderX + 7]);
  EXPECT_EQ(At(layout(), lay::kFielderY + 7), drawing[lay::kFielderY + 7]);
  // Left unsaved, the reset is gone at the next opening: the saved spot is back.
  const std::uint8_t savedX = [&] {
    std::string kept = platform::ReadWholeFile(league::ProgramFilePath(league::kParkLayoutsFileName).host).value_or("");
    const std::size_t at = static_cast<std::size_t>(window.Model().LayoutIndex() - 1) * records::ParkLayoutRecord::kRecordLength +
                           100 + lay::kFielderX + 7;
    return at < kept.size() ? static_cast<std::uint8_t>(kept[at]) : std::uint8_t{0};
  }();
  EXPECT_NE(savedX, drawing[lay::kFielderX + 7]);
  window.Activate();
  EXPECT_EQ(At(layout(), lay::kFielderX + 7), savedX);

  // A park's own drawn picture lays out that park, not the default one.
  const auto& pictures = window.Model().Pictures();
  const auto drawnPark = std::find_if(pictures.begin(), pictures.end(), [](const std::string& n) { return n.starts_with("Park-"); });
  ASSERT_NE(drawnPark, pictures.end());
  window.ChoosePicture(QString::fromStdString(*drawnPark));
  const auto parkDrawing =
      game::DrawnLayoutBytes(game::DrawPark(game::ParkShapeOf(game::Parks()[static_cast<std::size_t>(std::stoi(drawnPark->substr(5, 4)))])));
  for (std::size_t k = lay::kFenceTopX; k < lay::kFenceBottomY + 5; ++k) EXPECT_EQ(At(layout(), k), parkDrawing[k]) << k;

  // A person's own picture starts from the default layout, or the row when that is itself.
  // This one cannot be loaded: the drawn picture shown before stays.
  const QImage before = window.findChild<QLabel*>("ParkImage")->pixmap().toImage();
  ASSERT_FALSE(before.isNull());
  window.ChoosePicture("Zz Own Park.JPG");
  EXPECT_EQ(window.findChild<QLabel*>("ParkImage")->pixmap().toImage(), before);
  EXPECT_EQ(window.windowTitle(), "Zz Own Park.JPG");
  const int model = parks.KeyParkIndex, own = window.Model().LayoutIndex();
  EXPECT_FALSE(DrawnPictureMarkers("Zz Own Park.JPG"));
  for (int i = 0; i < 9; ++i) {
    const auto& from = parks.ParkLayoutTable[static_cast<std::size_t>(model)];
    const bool fromDefault = model >= 1 && model < own;
    EXPECT_EQ(At(layout(), lay::kFielderX + i), fromDefault ? At(from, lay::kFielderX + i) : 10 * (i + 1));
    EXPECT_EQ(At(layout(), lay::kFielderY + i), fromDefault ? At(from, lay::kFielderY + i) : 50);
  }
}

// "Edit Ballparks" shows the default picture the parks name before any game
// drew it, and is one window until its close box: it opens again on the park,
// season, photo era and search text Save or Cancel left; the close box starts
// afresh.
TEST_F(ParksWindowTest, ParkDataShowsTheDefaultPictureAndOpensAgainWhereSaveLeftIt) {
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::error_code ec;
  std::filesystem::remove(folder / season::kDefaultParkPicture, ec);
  struct Seen {
    int park = 0, year = 0, era = 0;
    QRgb corner = 0;
    QString search;
  };
  const auto open = [](const std::function<void(ParksWindow&)>& leave) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<ParksWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      seen.park = w->Model().Park();
      seen.year = w->Model().ShownYear();
      seen.era = w->Model().PhotoEra();
      seen.search = w->findChild<QLineEdit*>("SearchText")->text();
      const QLabel* day = w->findChild<QLabel*>("ParkImage0");
      if (day && !day->pixmap().isNull()) seen.corner = day->pixmap().toImage().pixel(2, 2);
      leave(*w);
    });
    OpenParksWindow(nullptr, 0, [] { MakeDefaultParkPicture(); });
    return seen;
  };
  const Seen first = open([](ParksWindow& w) {
    w.ParkList()->setCurrentRow(3);
    w.findChild<QComboBox*>("YearList")->setCurrentText("1990");
    w.findChild<QRadioButton*>("OptionParkEra2")->click();
    w.findChild<QLineEdit*>("SearchText")->setText("Ya");
    w.SaveParks();
  });
  EXPECT_EQ(first.park, 1);
  EXPECT_EQ(first.year, 2009);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / season::kDefaultParkPicture));
  EXPECT_NE(first.corner, QColor(40, 110, 50).rgb()) << "the plain field drawn for a missing picture";

  const Seen second = open([](ParksWindow& w) { w.reject(); });  // the close box
  EXPECT_NE(second.park, 1);
  EXPECT_EQ(second.year, 1990);
  EXPECT_EQ(second.era, 2);
  EXPECT_EQ(second.search, "Ya");
  const Seen third = open([](ParksWindow& w) { w.reject(); });
  EXPECT_EQ(third.park, 1);
  EXPECT_EQ(third.year, 2009);
  EXPECT_EQ(third.era, 0);
  EXPECT_EQ(third.search, "");
}

// Saved, the editor shows again where the person had moved it, not centred anew.
TEST_F(ParksWindowTest, ASecondOpeningShowsTheEditorWhereItWasLeft) {
  QPoint left, shown;
  QTimer::singleShot(0, [&] {
    auto* w = dynamic_cast<ParksWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    w->move(w->pos() + QPoint(41, 27));
    w->setAttribute(Qt::WA_Moved, false);  // as a move by the window manager leaves it
    left = w->pos();
    w->SaveParks();
  });
  OpenParksWindow(nullptr, 0, {});
  QTimer::singleShot(0, [&] {
    auto* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    shown = w->pos();
    w->close();
  });
  OpenParksWindow(nullptr, 0, {});
  EXPECT_EQ(shown, left);
}

// A box is taken each time it is left, changed or not: the refresh brings
// the season back to the park's last and the photos to the default era. A
// popup taking the focus is no leaving, nor is Return.
TEST_F(ParksWindowTest, LeavingABoxTakesItEvenUnchanged) {
  ParksWindow window;
  window.Activate(5);
  window.show();
  const int last = window.Model().ShownYear();
  const auto leave = [&](QLineEdit* box, Qt::FocusReason why) {
    QFocusEvent out(QEvent::FocusOut, why);
    QApplication::sendEvent(box, &out);
  };
  window.findChild<QComboBox*>("YearList")->setCurrentIndex(1950 - 1876);
  ASSERT_EQ(window.Model().ShownYear(), 1950);
  leave(window.Box("NameText"), Qt::PopupFocusReason);
  EXPECT_EQ(window.Model().ShownYear(), 1950);
  window.findChild<QRadioButton*>("OptionParkEra2")->click();
  leave(window.Box("NameText"), Qt::TabFocusReason);
  EXPECT_EQ(window.Model().ShownYear(), last);
  EXPECT_EQ(window.Model().PhotoEra(), 0);
  EXPECT_TRUE(window.findChild<QRadioButton*>("OptionParkEra0")->isChecked());
  // Return stores nothing until the box is left, and no button answers it:
  // Cancel asks nothing and the window stays.
  const int capacity = window.Model().Current().Get(records::park::Capacity);
  window.Box("CapacityText")->setText(QString::number(capacity + 1));
  window.Box("CapacityText")->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window.Box("CapacityText"), &enter);
  EXPECT_EQ(window.Model().Current().Get(records::park::Capacity), capacity);
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_TRUE(window.isVisible());
  leave(window.Box("CapacityText"), Qt::TabFocusReason);
  EXPECT_EQ(window.Model().Current().Get(records::park::Capacity), capacity + 1);
}

// Both picture lists go by name, letter case aside, and the layout editor opens on the first.
TEST_F(ParksWindowTest, PictureListsGoByNameLetterCaseAside) {
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  for (const char* name : {"bb Park.JPG", "Ab Park.JPG", "aa Park.bmp"})
    ASSERT_TRUE(platform::WriteFileAtomically(folder / name, std::string(64, 'x')));
  const std::vector<std::string> wanted = {"aa Park.bmp", "Ab Park.JPG", "bb Park.JPG"};
  ParkLayoutWindow layout;
  layout.Activate();
  EXPECT_EQ(layout.Model().Pictures(), wanted);
  EXPECT_EQ(layout.Model().PictureName(), "aa Park.bmp");
  ParksWindow parks;
  parks.Activate(5);
  auto* files = parks.findChild<QListWidget*>("ImageFile");
  ASSERT_EQ(files->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(files->item(i)->text().toStdString(), wanted[static_cast<std::size_t>(i)]);
}

// A missing photo leaves its picture empty with its name still in the label; a
// click on a file of the list previews it.
TEST_F(ParksWindowTest, AMissingPhotoShowsEmptyAndAClickedFileIsPreviewed) {
  MakeDefaultParkPicture();
  ParksWindow window;
  window.Activate(5);
  window.show();
  window.Model().AssignPhoto(0, "Missing Park.jpg");
  window.Refresh();
  EXPECT_TRUE(window.findChild<QLabel*>("ParkImage0")->pixmap().isNull());
  EXPECT_EQ(window.findChild<QLabel*>("DayImageLabel")->text(), "Day: Missing Park.jpg");
  auto* files = window.findChild<QListWidget*>("ImageFile");
  const auto found = files->findItems(season::kDefaultParkPicture, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty());
  emit files->itemClicked(found.front());
  EXPECT_FALSE(window.findChild<QLabel*>("TempImage")->pixmap().isNull());
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/parks-missing-photo.png"));
}

// "Import Park Layouts" left by Cancel opens again with its boxes and years as they were.
TEST_F(ParksWindowTest, TheParkImportWindowKeepsItsChoicesForTheNextOpening) {
  struct Seen {
    bool layouts = false;
    QString last;
  };
  const auto open = [](const std::function<void(QDialog&)>& act) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      auto boxes = w->findChildren<QCheckBox*>();
      auto years = w->findChildren<QLineEdit*>();
      ASSERT_FALSE(boxes.isEmpty());
      ASSERT_GE(years.size(), 2);
      seen.layouts = boxes.front()->isChecked();
      seen.last = years[1]->text();
      act(*w);
      w->findChild<QPushButton*>("Command1")->click();
    });
    OpenParkImportWindow(nullptr);
    return seen;
  };
  const Seen first = open([](QDialog& w) {
    w.findChildren<QCheckBox*>().front()->setChecked(true);
    w.findChildren<QLineEdit*>()[1]->setText("1999");
  });
  EXPECT_FALSE(first.layouts);
  EXPECT_EQ(first.last, "2019");
  const Seen second = open([](QDialog&) {});
  EXPECT_TRUE(second.layouts);
  EXPECT_EQ(second.last, "1999");
}

// An era season typed out of 0 to 9999 turns the box to "0" and stores 0;
// one in range stays as typed and is stored to the nearest whole season.
TEST_F(ParksWindowTest, AnEraSeasonOutOfRangeTurnsTheBoxToZero) {
  ParksWindow window;
  window.Activate(5);
  struct Case {
    const char* typed;
    const char* shown;
    int stored;
  };
  for (const Case c : {Case{"12345", "0", 0}, Case{"-5", "0", 0}, Case{"1990.5", "1990.5", 1990}, Case{"2001", "2001", 2001}}) {
    QLineEdit* box = window.Box("ParkEraFirstYearText1");
    ASSERT_NE(box, nullptr);
    box->setText(c.typed);
    emit box->textEdited(c.typed);  // as typed by a person
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(window.Model().Current().Get(records::park::ConfigFromYear, 1), c.stored) << c.typed;
  }
}

// A layout saved for a picture the program drew is where the game screen
// places the fielders; an unarranged one (fielders in a row) leaves the drawing's.
TEST_F(ParksWindowTest, TheGameScreenFollowsALayoutArrangedForADrawnPicture) {
  formulas::SeedRandom(11);
  const auto fielderOnScreen = [] {
    GameScreenWindow screen;
    EXPECT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Both), "");
    screen.SetAskPreferences(false);
    screen.resize(1280, 800);
    screen.show();
    screen.Activate();
    QApplication::processEvents();
    const auto& park = screen.Field()->Screen().park;
    return std::pair<int, int>(park.Get(records::park::FielderX, 8), park.Get(records::park::FielderY, 8));
  };
  const auto drawn = fielderOnScreen();

  // Arrange the centre fielder on the game's own picture and save it.
  const auto shown = ParkPictureForScreen(league::Game().ParkImageFile);
  ASSERT_TRUE(shown.drawn);
  ParkLayoutWindow window(nullptr, DrawnPictureMarkers);
  window.Activate();
  window.ChoosePicture(QString::fromStdString(std::filesystem::path(shown.file).filename().string()));
  window.DropMarker("Dlab8", QPoint(100, 60));
  ASSERT_TRUE(window.SaveLayout());
  const auto& saved = league::League().parks.ParkLayoutTable[static_cast<std::size_t>(window.Model().LayoutIndex())];
  const std::pair<int, int> arranged(At(saved, lay::kFielderX + 7), At(saved, lay::kFielderY + 7));
  ASSERT_NE(arranged, drawn);
  league::League().parks.ParkLayoutsKept = false;
  EXPECT_EQ(fielderOnScreen(), arranged);
}

}  // namespace
}  // namespace halvar::ui::maintenance
