// The box score's windows offscreen on a seeded 1927 season: the report
// window's tabbed pages on every page, the font menu and a click on a play;
// the box search with its results; the recap reports window; the card
// printer to PDF and to pictures. Each picture is saved in the build folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWheelEvent>
#include <QScrollBar>
#include <QScrollArea>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/paths.h"
#include "engine/pitch/game_setup.h"
#include "records/game_score_record.h"
#include "season/box/report_text.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "reports/box_view.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "rosters/transactions/trade.h"
#include "support/own_report_window.h"
#include "support/seeded_season_run.h"
#include "support/test_dialogs.h"
#include "ui/card/card_printer_window.h"
#include "ui/draft/draft_windows.h"
#include "ui/editors/modify_player_window.h"
#include "ui/editors/player_stat_editor_window.h"
#include "ui/editors/tool_windows.h"
#include "ui/encyclopedia/encyclopedia_window.h"
#include "ui/exchange/exchange_windows.h"
#include "ui/maintenance/database_window.h"
#include "ui/report/box_pages_view.h"
#include "ui/report/box_search_window.h"
#include "ui/report/recap_reports_window.h"
#include "ui/report/report_window.h"
#include "offscreen_app.h"

namespace halvar::ui {
namespace {

class BoxWindowsTest : public testing::SeededSeasonRun<3> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    testing::SeededSeasonRun<3>::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  void TearDown() override { dialogsBound_.reset(); }
  // Game 1's box (or `game`'s) in `window`, of `size`, in the tabbed style: its pages, none when not shown.
  static BoxPagesView* ShowFirstBox(ReportWindow& window, QSize size, int game = 1) {
    league::League().setup.GameSetup.Set(records::game_setup::BoxStyle, std::uint8_t{1});
    const auto view = reports::LoadBoxView(game);
    EXPECT_TRUE(view.ok) << view.message;
    reports::Viewer().ReportKind = "BOX";
    window.resize(size);
    window.show();
    window.LoadReport();
    return window.BoxPages();
  }
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(BoxWindowsTest, APostedBoxOnEveryPage) {
  ReportWindow window;
  BoxPagesView* pages = ShowFirstBox(window, {1280, 860});
  ASSERT_NE(pages, nullptr) << "the tabbed style shows the pages";
  for (int n = 1; n <= reports::kBoxPageCount; ++n) {
    pages->ClickPage(n);
    QApplication::processEvents();
    const QString caption = pages->PageCaption();
    EXPECT_EQ(pages->Button(n)->text(), caption);
    if (caption != "Film") {
      EXPECT_FALSE(pages->Shown().cells.empty()) << caption.toStdString();
    }
    EXPECT_TRUE(window.grab().save(QString(HALVAR_TEST_OUTPUT "/box-page-%1.png").arg(n)));
  }
  {
    // The line score's columns scale with the window's width, its four rows share its height.
    auto* grid = pages->findChild<QTableWidget*>("ScoreGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->rowHeight(0), 21);
    EXPECT_EQ(grid->rowHeight(1), 20);
    EXPECT_EQ(grid->rowHeight(3), 5) << "the empty strip under the clubs";
    const int columns = grid->columnCount();
    const int runs = grid->columnWidth(columns - 4);
    EXPECT_EQ(runs, static_cast<int>(std::lround(std::nearbyint(505.0 * pages->width() * 15 / 26496) / 15)));
    window.resize(1600, 860);
    QApplication::processEvents();
    EXPECT_GT(grid->columnWidth(columns - 4), runs) << "wider with the window";
    EXPECT_EQ(grid->columnWidth(columns - 4),
              static_cast<int>(std::lround(std::nearbyint(505.0 * pages->width() * 15 / 26496) / 15)));
    int total = 0;
    for (int x = 0; x < columns; ++x) total += grid->columnWidth(x);
    EXPECT_LE(total, grid->viewport()->width()) << "every column shows, the E and the strip too";
    window.resize(1280, 860);
    QApplication::processEvents();
    // The chosen page's button: bold text in the others' back colour on black;
    // the others bold black on that colour.
    EXPECT_TRUE(pages->Button(9)->styleSheet().contains("background: black; color: rgb(255, 224, 192); font-weight: bold"))
        << "the film page, chosen last";
    EXPECT_TRUE(pages->Button(4)->styleSheet().contains("background: rgb(255, 224, 192); color: black; font-weight: bold"));
  }
  // The chosen page again does nothing; another font lays the page out again.
  pages->ClickPage(8);
  const int rows = pages->Shown().rowStep;
  pages->SetFontChoice(2);
  EXPECT_GT(pages->Shown().rowStep, rows);
  // A click on a play hands the play and the box's film to the opener.
  std::string film;
  int play = 0;
  BoxPagesView opened(nullptr, [&](const std::string& f, int p) { film = f, play = p; }, [] {});
  opened.SetView(pages->View());
  const auto& cells = pages->Shown().cells;
  const auto third = std::find_if(cells.begin(), cells.end(), [](const reports::BoxCell& c) { return c.play == 3; });
  ASSERT_NE(third, cells.end());
  opened.OpenPlay(third->play);
  EXPECT_EQ(play, 3);
  // The film of the play is named with " at " from the box's date and cities.
  const auto& in = pages->View().input;
  EXPECT_TRUE(std::regex_match(film, std::regex("\\d{4} [A-Z][a-z]{2} \\d{1,2} " + in.sides[1].city + " at " +
                                                    in.sides[2].city + "\\.flm")))
      << film;
  EXPECT_FALSE(window.BoxscoreInformation().isEmpty());
  EXPECT_TRUE(window.BoxscoreInformation().startsWith("Game Completed: "));
  // The page and font chosen are kept in the program setup: a new run opens on them.
  pages->ClickPage(4);
  league::LoadGameSetup();
  EXPECT_EQ(reports::ChosenBoxPage(), 4);
  EXPECT_EQ(reports::BoxFontChoice(), 2);
  reports::Viewer().ReportKind = "BOX";
  ReportWindow reopened;
  reopened.resize(1280, 860);
  reopened.show();
  reopened.LoadReport();
  ASSERT_NE(reopened.BoxPages(), nullptr);
  EXPECT_EQ(reopened.BoxPages()->PageCaption(), "Misc");
  // A stored font choice past Large is set back to Small as a page is drawn,
  // and saved so with the next page chosen.
  namespace gs = records::game_setup;
  league::EditedProgramSetup().Set(gs::BoxFontSizeChoice, std::uint8_t{5});
  reopened.BoxPages()->ClickPage(2);
  EXPECT_EQ(league::ProgramSetup().Get(gs::BoxFontSizeChoice), 0);
  reopened.BoxPages()->ClickPage(3);
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(gs::BoxFontSizeChoice), 0);
}

// The window's scroll bar moves a page taller than its frame 300 twips (20
// pixels) a step past the first, held where its foot meets the frame's; a
// wheel notch turns the hidden wheel list a step, one list step a stretch of
// the bar. A page button starts the bar at 1 and the list at its first item,
// with the focus. The nine buttons stand along the window's foot, each a
// ninth of the page's width.
TEST_F(BoxWindowsTest, APageScrollsInItsStepsAndAPageButtonStartsItAtTheTop) {
  ReportWindow window;
  BoxPagesView* pages = ShowFirstBox(window, {1280, 640});
  ASSERT_NE(pages, nullptr);
  auto* scroll = pages->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  QScrollBar* page = scroll->verticalScrollBar();
  QScrollBar* bar = window.findChild<QScrollBar*>("VScroll1");
  // Each page drawn sets the bar's maximum from its height, in steps of 150 twips.
  EXPECT_EQ(bar->maximum(), pages->Shown().scrollMax);
  int tall = 0;
  for (int n = 1; n <= reports::kBoxPageCount && tall == 0; ++n) {
    pages->ClickPage(n);
    QApplication::processEvents();
    EXPECT_EQ(bar->maximum(), pages->Shown().scrollMax) << n;
    if (page->maximum() > 100) tall = n;
  }
  ASSERT_GT(tall, 0) << "a page taller than the window";
  pages->ClickPage(tall == 1 ? 2 : 1);
  pages->ClickPage(tall);
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(page->value(), 0);
  bar->setValue(3);
  EXPECT_EQ(page->value(), 40) << "two steps of 300 twips";
  bar->setValue(bar->maximum());
  EXPECT_EQ(page->value(), page->maximum()) << "held at the page's foot";
  // A notch down takes the list's next item: its step of the bar.
  window.findChild<QComboBox*>("WheelList")->setCurrentIndex(0);
  const QPoint at(10, 10);
  QWheelEvent notch(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(scroll->viewport(), &notch);
  EXPECT_EQ(window.findChild<QComboBox*>("WheelList")->currentIndex(), 1);
  const int most = bar->maximum(), steps = std::clamp(most, 1, 50);
  EXPECT_EQ(bar->value(), std::max(1, most / steps));
  pages->ClickPage(tall == 1 ? 2 : 1);
  pages->ClickPage(tall);
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(page->value(), 0) << "a page switch starts at the top";
  EXPECT_EQ(window.findChild<QComboBox*>("WheelList")->currentIndex(), 0);
  EXPECT_EQ(window.focusWidget(), window.findChild<QComboBox*>("WheelList")) << "the wheel and keys go to the list";
  const int width = scroll->width();
  for (int i = 1; i <= reports::kBoxPageCount; ++i) {
    const QRect button = pages->Button(i)->geometry();
    EXPECT_NEAR(button.width(), width / 9.0, 1) << i;
    EXPECT_NEAR(button.x(), (i - 1) * width / 9.0, 1) << i;
    EXPECT_NEAR(button.y(), pages->height() - (330 + 20) / 15.0, 1) << i;
  }
}

// The pitchers of record stand under the line score, flush with its edges,
// as high as the band leaves under it; their captions on the inner side end
// level with the batters' captions.
TEST_F(BoxWindowsTest, ThePitchersStandUnderTheLineScore) {
  ReportWindow window;
  BoxPagesView* pages = ShowFirstBox(window, {1400, 860});
  ASSERT_NE(pages, nullptr);
  QApplication::processEvents();
  const QRect grid = pages->LineScore()->geometry();
  auto at = [&](const char* name) {
    auto* w = pages->findChild<QLabel*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? w->geometry() : QRect();
  };
  const QRect left = at("PitcherImage1"), right = at("PitcherImage2");
  const QRect leftCaption = at("PITCHERLabel1"), rightCaption = at("PITCHERLabel2"), batters = at("PlayerImageLabel1");
  const QWidget* band = pages->findChild<QWidget*>("HeaderShape");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(left.left(), grid.left());
  EXPECT_EQ(right.right(), grid.right());
  EXPECT_EQ(left.top(), right.top());
  EXPECT_NEAR(left.top(), grid.bottom() + 1 + 2, 1) << "30 twips under the grid";
  EXPECT_NEAR(left.bottom() + 1, band->height() - 7, 1) << "100 twips above the band's foot";
  EXPECT_NEAR(left.width(), 0.666 * left.height(), 1);
  EXPECT_GT(leftCaption.left(), left.right()) << "the caption on the inner side";
  EXPECT_LT(rightCaption.right(), right.left());
  EXPECT_EQ(leftCaption.bottom(), batters.bottom());
  EXPECT_EQ(rightCaption.top(), leftCaption.top());
  EXPECT_TRUE(SaveWindowPicture(window, "box-pitchers-under-the-line-score.png"));
}

// On a 1024 x 768 screen the window keeps its share of the screen: the page
// buttons share its width with their captions whole, the batters' pictures
// stay clear of the line score, and a side's ten hits are not cut to "...".
TEST_F(BoxWindowsTest, OnASmallScreenTheBoxKeepsItsWidthAndEveryFigure) {
  int game = 1;
  for (int n = 1; n <= league::League().schedule.ScoresCount; ++n) {
    const auto view = reports::LoadBoxView(n);
    if (view.ok && std::max(view.figures.hits[1], view.figures.hits[2]) >= 10) {
      game = n;
      break;
    }
  }
  ReportWindow window;
  const QSize size = ReportWindowSize({1024, 768});
  BoxPagesView* pages = ShowFirstBox(window, size, game);
  ASSERT_NE(pages, nullptr);
  QApplication::processEvents();
  EXPECT_LE(window.width(), size.width()) << "the pages widened the window past its share";
  for (int n = 1; n <= reports::kBoxPageCount; ++n) {
    const QPushButton* b = pages->Button(n);
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
  }
  const QTableWidget* grid = pages->LineScore();
  const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < grid->columnCount(); ++c)
      if (const QTableWidgetItem* item = grid->item(r, c); item && !item->text().isEmpty()) {
        EXPECT_LE(QFontMetrics(grid->font()).horizontalAdvance(item->text()) + margins, grid->columnWidth(c))
            << "row " << r << ", column " << c << ": " << item->text().toStdString();
      }
  const QRect score = grid->geometry();
  for (int c = 1; c <= 6; ++c) {
    const auto* caption = pages->findChild<QLabel*>(QString("PlayerImageLabel%1").arg(c));
    ASSERT_NE(caption, nullptr);
    if (caption->isHidden()) continue;
    EXPECT_FALSE(caption->geometry().intersects(score)) << "picture " << c << " over the line score";
    // A narrowed picture is shorter too: its caption follows it up.
    const auto* picture = pages->findChild<QLabel*>(QString("PlayerImage%1").arg(c));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), caption->width()) << "picture " << c;
    EXPECT_NEAR(caption->y(), picture->y() + picture->height(), 1) << "picture " << c << "'s caption stands apart";
  }
  EXPECT_TRUE(SaveWindowPicture(window, "box-on-a-small-screen.png"));
}

// The Film page's search box, shown on that page alone: what is typed keeps
// the plays whose lines hold it.
TEST_F(BoxWindowsTest, TheFilmPageKeepsThePlaysTheSearchFinds) {
  auto view = reports::LoadBoxView(1);
  ASSERT_TRUE(view.ok) << view.message;
  // The rules keep no film of a computer's game: the film is the test's own.
  view.input.gameInProgress = false;
  view.input.filmFound = true;
  view.input.film.clear();
  const std::pair<int, const char*> plays[] = {
      {1, "Combs singles to left"}, {1, "Koenig flies out to center"}, {4, "Ruth homers to right"},
      {7, "Gehrig doubles to left"}, {7, "Ruth strikes out swinging"}};
  for (auto [inning, line] : plays) view.input.film.push_back({"Inning: " + std::to_string(inning) + "   Out: 0", {line}});
  BoxPagesView pages(nullptr, [](const std::string&, int) {}, [] {});
  pages.SetView(view);
  // The pitchers of record's captions, "W: " and "L: " with the name.
  const auto pitcherCaptionShown = [&pages] {
    for (QLabel* l : pages.findChildren<QLabel*>())
      if ((l->text().startsWith("W: ") || l->text().startsWith("L: ")) && l->isVisible()) return true;
    return false;
  };
  pages.resize(1100, 760);
  pages.show();
  pages.ClickPage(1);
  QApplication::processEvents();
  EXPECT_FALSE(pages.FilmSearch()->isVisible()) << "only the Film page searches";
  EXPECT_TRUE(pitcherCaptionShown());
  pages.ClickPage(9);
  QApplication::processEvents();
  ASSERT_EQ(pages.PageCaption(), "Film");
  ASSERT_TRUE(pages.FilmSearch()->isVisible());
  // The pitchers of record make way for the search on the Film page, and come back after it.
  EXPECT_FALSE(pitcherCaptionShown());
  auto shownTexts = [&] {
    std::vector<std::string> texts;
    for (const auto& c : pages.Shown().cells)
      if (c.text.find(" to ") != std::string::npos || c.text.find("out") != std::string::npos) texts.push_back(c.text);
    return texts;
  };
  EXPECT_EQ(shownTexts().size(), 5u);
  pages.FilmSearch()->setText("ruth");
  QApplication::processEvents();
  const auto found = shownTexts();
  ASSERT_EQ(found.size(), 2u);
  for (const auto& text : found) EXPECT_NE(text.find("Ruth"), std::string::npos) << text;
  EXPECT_TRUE(pages.grab().save(HALVAR_TEST_OUTPUT "/box-film-search.png"));
  pages.FilmSearch()->setText("");
  QApplication::processEvents();
  EXPECT_EQ(shownTexts().size(), 5u);
  pages.ClickPage(2);
  QApplication::processEvents();
  EXPECT_TRUE(pitcherCaptionShown());
}

// A photo counts by its name's kind and its length: a file of a kind the row
// does not take gives the generic picture, one that passes but reads as no
// picture leaves the picture empty. Both pitchers' pictures stand once the
// row is built, a side without a pitcher of record's empty.
TEST_F(BoxWindowsTest, APhotoThatCannotBeReadStandsEmptyAndBothPitchersStand) {
  auto view = reports::LoadBoxView(1);
  ASSERT_TRUE(view.ok) << view.message;
  const std::filesystem::path folder = platform::HostPath(league::League().folders.LeagueFolder) / "photo-rule";
  std::filesystem::create_directories(folder);
  QPixmap drawn(40, 60);
  drawn.fill(Qt::darkGreen);
  ASSERT_TRUE(drawn.save(QString::fromStdString((folder / "drawn.png").string()), "PNG"));
  {
    std::ofstream junk(folder / "junk.jpg", std::ios::binary);
    junk << std::string(80, 'x');
  }
  view.photos[1].assign(1, reports::BoxPhoto{"Someone\n2-4", " Some One ", "", 7, false});
  view.photos[2].clear();
  view.photos[1][0].photoPath = (folder / "junk.jpg").string();
  view.pitchers[1].photoPath = (folder / "drawn.png").string();
  view.pitcherCaptions[1] = "W: Someone";
  view.pitcherCaptions[2].clear();
  view.photoRowBuilt = true;
  BoxPagesView pages(nullptr, [](const std::string&, int) {}, [] {});
  pages.resize(1100, 760);
  pages.SetView(view);
  pages.show();
  QApplication::processEvents();
  auto picture = [&](const char* name) { return pages.findChild<QLabel*>(name)->pixmap(); };
  EXPECT_TRUE(picture("PlayerImage1").isNull()) << "80 bytes named .jpg that are no picture";
  const QImage generic = picture("PitcherImage1").toImage();
  ASSERT_FALSE(generic.isNull()) << "a .png photo is of no kind the row takes: the generic picture";
  EXPECT_NE(generic.pixelColor(generic.width() / 2, 2), QColor(Qt::darkGreen));
  EXPECT_TRUE(pages.findChild<QLabel*>("PitcherImage2")->isVisible());
  EXPECT_TRUE(picture("PitcherImage2").isNull());
  std::filesystem::remove_all(folder);
}

// The window takes any text: a number too large to hold is met by no line
// when every item must be, and by every line when one is enough.
TEST_F(BoxWindowsTest, TheBoxSearchMeetsNoLineWithANumberTooLargeToHold) {
  BoxSearchWindow window;
  window.Item("HR")->setText("1");
  window.OneOrMore()->setChecked(true);
  window.Search();
  const int homers = window.Result().matches;
  ASSERT_GT(homers, 0);
  window.Item("H")->setText("1e400");
  window.Search();
  EXPECT_GT(window.Result().matches, homers) << "one is enough: the huge number is met by every line";
  window.findChild<QRadioButton*>("QualifierOption0")->setChecked(true);
  window.Search();
  EXPECT_EQ(window.Result().matches, 0);
  EXPECT_EQ(window.Status()->text(), "No Matches Found");
  EXPECT_TRUE(window.Grid()->isEnabled()) << "a search run to its end enables the grid";
  window.resize(1280, 820);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/box-search-too-large.png"));
  // Nothing typed: the refusal under the program's own title.
  window.ClearFilter();
  window.Search();
  ASSERT_FALSE(dialogs_.messages.empty());
  EXPECT_EQ(dialogs_.messages.back(), "You Must Select At Least One Search Item!");
  EXPECT_EQ(dialogs_.titles.back(), "");
  EXPECT_FALSE(window.Grid()->isEnabled()) << "after a refusal the grid stays disabled";
}

TEST_F(BoxWindowsTest, TheBoxSearchListsItsMatches) {
  BoxSearchWindow window;
  window.Item("HR")->setText("1");
  window.OneOrMore()->setChecked(true);
  window.Search();
  EXPECT_GT(window.Result().matches, 0);
  EXPECT_EQ(window.Grid()->rowCount(), static_cast<int>(window.Result().rows.size()));
  EXPECT_TRUE(window.Status()->text().endsWith("Found"));
  window.resize(1280, 820);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/box-search-window.png"));
  window.ClearFilter();
  EXPECT_TRUE(window.Item("HR")->text().isEmpty());
}

// The lists take typed texts, and a typed text chooses none of their items,
// even one that reads as an item (no view: the columns stay without their
// headings); a pick from the list chooses again.
TEST_F(BoxWindowsTest, TheBoxSearchListsTakeATypedText) {
  BoxSearchWindow window;
  ASSERT_TRUE(window.View()->isEditable());
  const auto type = [&](const char* text) {
    window.View()->lineEdit()->setText(text);
    window.View()->lineEdit()->setModified(true);  // as a typing leaves it
  };
  type("Pitching");
  EXPECT_EQ(window.Criteria().view, -1) << "an item's text typed chooses nothing";
  window.View()->setCurrentIndex(2);
  EXPECT_EQ(window.Criteria().view, 2);
  type("Everything");
  EXPECT_EQ(window.Criteria().view, -1);
  window.Item("HR")->setText("1");
  window.OneOrMore()->setChecked(true);
  window.Search();
  ASSERT_EQ(window.Grid()->columnCount(), 19);
  EXPECT_EQ(window.Grid()->horizontalHeaderItem(2)->text(), "Player");
  for (int c = 5; c < 19; ++c)
    EXPECT_TRUE(!window.Grid()->horizontalHeaderItem(c) || window.Grid()->horizontalHeaderItem(c)->text().isEmpty()) << c;
  EXPECT_GT(window.Result().matches, 0);
}

// The program folder's texture tiles the backgrounds of the windows that
// load it (the search, the editors, the draft, exchange, encyclopedia and
// database windows); without it each keeps its own.
TEST_F(BoxWindowsTest, TheProgramFoldersTextureTilesTheToolWindows) {
  ASSERT_TRUE(rosters::LoadClubInto(1, 1));
  int place = 1;
  while (place < 100 && league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(records::player::TeamNumber) != 1) ++place;
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
      {"box search", [] { return std::make_unique<BoxSearchWindow>(); }},
      {"player stat editor", [&] { return std::make_unique<editors::PlayerStatEditorWindow>(nullptr, 1, 1, place, 1); }},
      {"modify player", [&] { return std::make_unique<editors::ModifyPlayerWindow>(nullptr, 1, 1, place, true); }},
      {"player search", [] { return std::make_unique<editors::PlayerSearchWindow>(); }},
      {"roster analysis", [] { return std::make_unique<editors::RosterAnalysisWindow>(); }},
      {"draft", [] { return std::make_unique<draft::DraftWindow>(); }},
      {"draft order", [] { return std::make_unique<draft::DraftOrderWindow>(); }},
      {"draft managers", [] { return std::make_unique<draft::GeneralManagersWindow>(); }},
      {"export games", [] { return std::make_unique<exchange::ExportGamesWindow>(); }},
      {"import games", [] { return std::make_unique<exchange::ImportGamesWindow>(); }},
      {"encyclopedia", [] { return std::make_unique<encyclopedia::EncyclopediaWindow>(); }},
      {"database", [] { return std::make_unique<maintenance::DatabaseWindow>(); }},
  };
  auto textured = [](QWidget& w) { return !w.palette().brush(QPalette::Window).texture().isNull(); };
  const auto file = league::ProgramFilePath(league::kTextureFile).host;
  std::filesystem::remove(file);
  for (const auto& [name, make] : windows) EXPECT_FALSE(textured(*make())) << name << " without the picture";
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(90, 140, 60));
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  for (const auto& [name, make] : windows) EXPECT_TRUE(textured(*make())) << name;
  std::filesystem::remove(file);
}

// Runs `act` on the box search window once Reports > Games > "Box Score
// Search" has shown it, modally.
void WithBoxSearch(const std::function<void(BoxSearchWindow&)>& act) {
  QTimer look;
  look.setInterval(10);
  bool seen = false;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* w = dynamic_cast<BoxSearchWindow*>(QApplication::activeModalWidget());
    if (!w) return;
    look.stop();
    seen = true;
    act(*w);
  });
  look.start();
  OpenBoxSearch(nullptr);
  EXPECT_TRUE(seen);
}

// "E&xit" hides the window with what was typed; its close box unloads it,
// so the next showing starts with every box empty.
TEST_F(BoxWindowsTest, TheBoxSearchKeepsItsBoxesAfterExitButNotAfterTheCloseBox) {
  auto exitButton = [](BoxSearchWindow& w) {
    for (auto* b : w.findChildren<QPushButton*>())
      if (b->text() == "E&xit") return b;
    return static_cast<QPushButton*>(nullptr);
  };
  WithBoxSearch([&](BoxSearchWindow& w) {
    w.Item("HR")->setText("2");
    ASSERT_NE(exitButton(w), nullptr);
    exitButton(w)->click();
  });
  WithBoxSearch([&](BoxSearchWindow& w) {
    EXPECT_EQ(w.Item("HR")->text(), "2") << "kept after Exit";
    w.close();
  });
  WithBoxSearch([&](BoxSearchWindow& w) {
    EXPECT_TRUE(w.Item("HR")->text().isEmpty()) << "the close box unloaded it";
    exitButton(w)->click();
  });
}

// Back from the report window of a box the search window is active again: the
// team lists start on their first items and the stored qualifier is chosen,
// while the boxes and the results stay, after Exit and the next showing too.
TEST_F(BoxWindowsTest, TheBoxSearchKeepsItsResultsAndResetsItsTeamListsOnEachActivation) {
  league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{reports::kTraditionalStyle});
  league::League().setup.GameSetup.Set(records::game_setup::BoxSearchSetting, std::uint8_t{0});
  std::vector<std::vector<std::string>> rows;
  WithBoxSearch([&](BoxSearchWindow& w) {
    w.Item("HR")->setText("1");
    w.Search();
    rows = w.Result().rows;
    ASSERT_GT(rows.size(), 1u);
    auto* team = w.findChildren<QComboBox*>().at(0);
    for (auto* box : w.findChildren<QComboBox*>())
      if (box->itemText(0) == "Any Team") team = box;
    ASSERT_EQ(team->itemText(0), "Any Team");
    team->setCurrentIndex(3);
    w.OneOrMore()->setChecked(true);
    w.OpenRow(0);
    EXPECT_EQ(team->currentIndex(), 0) << "the team list is built again";
    EXPECT_FALSE(w.OneOrMore()->isChecked()) << "the stored qualifier is chosen again";
    EXPECT_EQ(w.Result().rows, rows);
    EXPECT_EQ(w.Grid()->rowCount(), static_cast<int>(rows.size()));
    EXPECT_FALSE(season::ReadReportFile().empty()) << "the listed game's box";
    {
      // With no desktop program for the file the program's own window shows
      // it, and its closing is a return like the Traditional style's.
      halvar::testing::OwnReportWindowInstead ownWindow;
      const platform::ScopedBinding<reports::ReportPresenter> bound{reports::ReportPresenterBinding(), ownWindow};
      league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{reports::kDocumentStyle});
      team->setCurrentIndex(3);
      w.OpenRow(0);
      EXPECT_EQ(team->currentIndex(), 0) << "the team list is built again";
      league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{reports::kTraditionalStyle});
    }
    // A game whose result lacks the stored mark, in a league of seasons before
    // 2003, has a box of an older layout: its report is empty.
    auto& scores = league::League().schedule.ScoresTable;
    const auto game = static_cast<std::size_t>(std::atoi(rows[0][0].c_str()));
    ASSERT_LT(game, scores.size());
    const auto mark = scores[game].Get(records::game_score::ResultMark);
    scores[game].Set(records::game_score::ResultMark, std::int16_t{0});
    w.OpenRow(0);
    scores[game].Set(records::game_score::ResultMark, mark);
    EXPECT_TRUE(season::ReadReportFile().empty());
    for (auto* b : w.findChildren<QPushButton*>())
      if (b->text() == "E&xit") b->click();
  });
  WithBoxSearch([&](BoxSearchWindow& w) {
    EXPECT_EQ(w.Result().rows, rows) << "the last results are shown again";
    EXPECT_EQ(w.Grid()->rowCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(w.Item("HR")->text(), "1");
    w.close();
  });
}

TEST_F(BoxWindowsTest, TheRecapReportsWindowWritesItsFile) {
  RecapReportsWindow window;
  window.Activate();
  ASSERT_GT(window.Games()->count(), 1);
  // The default name carries the season folder's name and today's date.
  EXPECT_TRUE(window.FileName()->text().startsWith("Recap-BB1927AmericanLeague ")) << window.FileName()->text().toStdString();
  const QString defaultName = window.FileName()->text();
  // A refused name marks no report: the next activation sets the window up afresh.
  window.Games()->item(0)->setSelected(true);
  window.FileName()->setText("ab");
  EXPECT_TRUE(window.Create([](const QString&) { return true; }).isEmpty());
  EXPECT_EQ(dialogs_.messages.back(), "Please specify a recap file name!");
  window.Activate();
  EXPECT_EQ(window.FileName()->text(), defaultName);
  EXPECT_TRUE(window.Games()->selectedItems().isEmpty());
  window.Games()->item(0)->setSelected(true);
  window.FileName()->setText("recaps-test");
  const QString path = window.Create([](const QString&) { return true; });
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(std::filesystem::exists(path.toStdString()));
  // After a report one activation keeps the lists and the name; the next sets up.
  window.Activate();
  EXPECT_EQ(window.FileName()->text(), "recaps-test");
  EXPECT_EQ(window.Games()->selectedItems().size(), 1);
  window.Activate();
  EXPECT_EQ(window.FileName()->text(), defaultName);
  // Choosing the club chosen already lists its games afresh.
  window.Games()->item(0)->setSelected(true);
  emit window.Teams()->activated(window.Teams()->currentIndex());
  EXPECT_TRUE(window.Games()->selectedItems().isEmpty());
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/recap-reports-window.png"));
  // Exit keeps the boxes in the league's rules and the file type in the program's setup.
  window.BoxScoreCheck()->setChecked(false);
  window.RecapCheck()->setChecked(true);
  window.FileType()->setCurrentIndex(1);
  window.Exit();
  league::LoadLeagueRules();
  league::LoadGameSetup();
  RecapReportsWindow again;
  again.Activate();
  EXPECT_FALSE(again.BoxScoreCheck()->isChecked());
  EXPECT_TRUE(again.RecapCheck()->isChecked());
  EXPECT_EQ(again.FileType()->currentIndex(), 1);
  // The opening chooses the kept file type as a click would: a stored value
  // the list does not have is stored again as the text file.
  league::SetSetupChoice(records::game_setup::RecapSetting, 7);
  ASSERT_TRUE(league::SaveGameSetup());
  RecapReportsWindow third;
  league::LoadGameSetup();
  EXPECT_EQ(third.FileType()->currentIndex(), 0);
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::RecapSetting), 0);
  // The opening writes the setup record even when the kept type is unchanged:
  // a choice held only in memory reaches the file.
  league::SetSetupChoice(records::game_setup::RecapSetting, 1);
  RecapReportsWindow fourth;
  league::LoadGameSetup();
  EXPECT_EQ(fourth.FileType()->currentIndex(), 1);
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::RecapSetting), 1);
}

// Club 1 loaded into team slot 1, and its players' places in roster order.
std::vector<int> ClubOneLoaded() {
  std::vector<int> order;
  if (!engine::LoadGameClub(1, 1)) return order;
  const auto& players = league::TeamLoader().GamePlayers[1];
  for (int p = 1; p <= 100; ++p)
    if (players[static_cast<std::size_t>(p)].Get(records::player::TeamNumber) == 1) order.push_back(p);
  return order;
}

TEST_F(BoxWindowsTest, TheCardPrinterToPdfAndToPictures) {
  const std::vector<int> order = ClubOneLoaded();
  ASSERT_GE(order.size(), 11u);
  // A stored size that names neither card opens on the large one, and is taken as large in memory.
  league::SetSetupChoice(records::game_setup::PlayerCardPrinterOption, 2);
  ASSERT_TRUE(league::SaveGameSetup());
  card::CardPrinterWindow window(nullptr, 1, 1, order);
  EXPECT_EQ(window.Size(), rosters::card::CardSize::Large);
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::PlayerCardPrinterOption), 1);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/card-printer-window.png"));
  for (int k = 0; k < 11; ++k) window.Players()->item(k)->setSelected(true);
  window.SetSize(rosters::card::CardSize::Small);
  const auto small = window.PrintToPictures();
  EXPECT_EQ(small.size(), 2u) << "eleven small cards, two sheets";
  window.Unselect();
  for (int k = 0; k < 5; ++k) window.Players()->item(k)->setSelected(true);
  window.SetSize(rosters::card::CardSize::Large);
  // The main window's logo stands at the foot of every large card, at half its size.
  QWidget mainWindow;
  auto* brand = new QLabel(&mainWindow);
  brand->setObjectName("ZRQImage");
  QPixmap logo(110, 30);
  logo.fill(QColor(0, 200, 0));
  brand->setPixmap(logo);
  const auto large = window.PrintToPictures();
  ASSERT_EQ(large.size(), 2u) << "five large cards, two sheets";
  const double twip = 96.0 / 1440.0, width = 12240.0 / 2 * 0.95, height = 15840.0 / 2;
  const QPoint foot(static_cast<int>((rosters::card::kSheetMargin + 1 + width / 2) * twip),
                    static_cast<int>((rosters::card::kSheetMargin + 1 + height - 475 - 225.0 / 2) * twip));
  EXPECT_EQ(large[0].pixelColor(foot), QColor(0, 200, 0)) << "the logo under the first card";
  ASSERT_FALSE(small.empty());
  EXPECT_TRUE(small[0].save(HALVAR_TEST_OUTPUT "/cards-small-sheet-1.png"));
  EXPECT_TRUE(large[0].save(HALVAR_TEST_OUTPUT "/cards-large-sheet-1.png"));
  const QString pdf = HALVAR_TEST_OUTPUT "/cards-large.pdf";
  EXPECT_TRUE(window.PrintToPdf(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf.toStdString()), 1000u);
  window.Invert();
  EXPECT_FALSE(window.Players()->item(0)->isSelected());
  EXPECT_TRUE(window.Players()->item(6)->isSelected());
}

// The roster's "Print Player Cards" keeps its window for the run: Exit hides
// it, and the next opening shows the same window with the players of that
// moment, none selected, the real set chosen and the stored size.
TEST_F(BoxWindowsTest, TheCardPrinterIsKeptAndEachOpeningStartsItAfresh) {
  const std::vector<int> order = ClubOneLoaded();
  ASSERT_GE(order.size(), 5u);
  QWidget roster;
  struct Seen {
    QWidget* window = nullptr;
    int rows = 0, selected = 0, set = -1;
    bool small = false;
  };
  auto open = [&](const std::vector<int>& listed, bool change) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<card::CardPrinterWindow*>(QApplication::activeModalWidget());
      if (!w) return;
      seen = {w, w->Players()->count(), static_cast<int>(w->Players()->selectedItems().size()),
              w->findChild<QComboBox*>("Zlist")->currentIndex(), w->Size() == rosters::card::CardSize::Small};
      if (change) {
        w->SelectAll();
        w->findChild<QComboBox*>("Zlist")->setCurrentIndex(1);
        w->findChildren<QRadioButton*>().back()->click();  // the small size, stored at once
      }
      for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == "E&xit") b->click();
    });
    card::OpenCardPrinter(&roster, 1, 1, listed);
    return seen;
  };
  const Seen first = open(order, true);
  ASSERT_NE(first.window, nullptr);
  EXPECT_EQ(first.rows, static_cast<int>(order.size()));
  const std::vector<int> fewer(order.begin(), order.begin() + 3);
  const Seen second = open(fewer, false);
  EXPECT_EQ(second.window, first.window) << "the same window, only hidden between openings";
  EXPECT_EQ(second.rows, 3) << "the list is the roster's order of that moment";
  EXPECT_EQ(second.selected, 0);
  EXPECT_EQ(second.set, 0) << "back to the real statistics";
  EXPECT_TRUE(second.small) << "the size chosen stays, through the setup record";
}

}  // namespace
}  // namespace halvar::ui
