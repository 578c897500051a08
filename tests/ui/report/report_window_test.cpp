// The report window as a person closes it and uses its File menu, offscreen
// on a seeded 1927 season: a click on the report's lines or on the window's
// grey space, the frame's close box and its one-time advice kept in the
// program setup, and the box score's own commands in the File menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <optional>

#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/league_records.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "reports/box_view.h"
#include "reports/report_mail.h"
#include "reports/report_state.h"
#include "season/box/box_file.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "support/seeded_season_run.h"
#include "support/test_dialogs.h"
#include "ui/platform/drive_folder_lists.h"
#include "ui/report/report_window.h"
#include "ui/report/save_dialogs.h"
#include "ui/offscreen_app.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

class ReportWindowTest : public testing::SeededSeasonRun<1> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    SeededSeasonRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    // A setup that never showed the advice, as a first start leaves it.
    league::EditedProgramSetup().Set(gs::AdviceShownVersion, std::int16_t{0});
    ASSERT_TRUE(league::SaveGameSetup());
  }
  void TearDown() override { dialogsBound_.reset(); }

  // The window shown modally with `act` done on it once it is up; true when
  // that closed it (the modal show returned by itself).
  bool ClosedBy(ReportWindow& window, const std::function<void()>& act) {
    bool closedByAct = false;
    QTimer::singleShot(0, &window, [&] {
      act();
      QApplication::processEvents();
      closedByAct = !window.isVisible();
      if (window.isVisible()) window.reject();  // Esc's way out, which says nothing
    });
    window.exec();
    return closedByAct;
  }

  static void Click(QWidget* target, QPoint at, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }

  // The frame's close box: the windowing system's close of the window.
  static void PressCloseBox(ReportWindow& window) {
    QCloseEvent close;
    QApplication::sendEvent(window.windowHandle(), &close);
  }

  static QMenu* FileMenu(ReportWindow& window) {
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
      for (QAction* a : bar->actions())
        if (a->menu() && a->text() == "&File") return a->menu();
    return nullptr;
  }
  static QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
      if (QString(a->text()).remove('&') == text) return a;
    return nullptr;
  }

  std::int16_t KeptAdviceVersion() {
    // Read from the file, as the next run of the program finds it.
    league::LoadGameSetup();
    return league::ProgramSetup().Get(gs::AdviceShownVersion);
  }

  // The window shown with the report file read in as a report of `kind`.
  static void ShowAs(ReportWindow& window, const char* kind, QSize size) {
    reports::Viewer().ReportKind = kind;
    window.resize(size);
    window.show();
    window.LoadReport();
  }

  // Each modal window `command` opens, in turn, handed to `onModal` (which
  // closes it); the number handled.
  static int WithModals(const std::function<void()>& command, const std::function<void(QWidget*)>& onModal) {
    int seen = 0;
    QWidget* last = nullptr;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == last || !modal->isVisible()) return;
      last = modal;
      ++seen;
      onModal(modal);
      last = modal->isVisible() ? modal : nullptr;
    });
    timer.start();
    command();
    timer.stop();
    return seen;
  }

  testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;
};

// Disk: the dialog opens in the league folder with no name, refuses none,
// and saves the name typed in capitals; saved again, the question of the
// file there (no icon, no button the default) adds the report to it. Html
// starts afresh in the league folder, with the pages listed.
TEST_F(ReportWindowTest, TheSavesAskTheNameInTheLeagueFolderAndWhatToDoWithAFileThere) {
  ASSERT_TRUE(season::WriteReportFile({"Standings", "  Boston     10   2"}));
  ReportWindow window;
  ShowAs(window, "STANDINGS", {900, 600});
  QMenu* file = FileMenu(window);
  ASSERT_NE(file, nullptr);
  const auto league = platform::HostPath(league::LeagueFolderPath());
  auto saveAs = [&](const QString& name, bool shoot) {
    return [&, name, shoot](QWidget* modal) {
      auto* dialog = dynamic_cast<SaveAsDialog*>(modal);
      ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
      EXPECT_EQ(dialog->windowTitle(), "Choose file name and location.");
      EXPECT_EQ(dialog->Folders()->Folder(), league::LeagueFolderPath());
      EXPECT_TRUE(dialog->NameText()->text().isEmpty());
      if (shoot) {
        dialog->SaveCommand();  // no name: refused, the dialog stays
        EXPECT_TRUE(dialogs.Titled("You must enter a file name!"));
        EXPECT_TRUE(dialog->isVisible());
        dialog->NameText()->setText(name);
        QApplication::processEvents();
        EXPECT_TRUE(dialog->grab().save(HALVAR_TEST_OUTPUT "/report-window-save-as.png"));
      }
      dialog->NameText()->setText(name);
      dialog->SaveCommand();
    };
  };
  EXPECT_EQ(WithModals([&] { Item(file, "Disk")->trigger(); }, saveAs("standings", true)), 1);
  EXPECT_EQ(platform::ReadWholeFile(league / "STANDINGS.TXT"), "Standings\r\n  Boston     10   2\r\n");
  int step = 0;
  EXPECT_EQ(WithModals([&] { Item(file, "Disk")->trigger(); },
                       [&](QWidget* modal) {
                         if (step++ == 0) return saveAs("standings", false)(modal);
                         EXPECT_EQ(modal->objectName(), "BBDISKCHOICE");
                         EXPECT_EQ(modal->windowTitle(), "Halvar");
                         bool warned = false;
                         for (const QLabel* l : modal->findChildren<QLabel*>()) {
                           warned |= l->text() == "Warning , this file already exists!";
                           EXPECT_TRUE(l->pixmap().isNull()) << "an icon";
                         }
                         EXPECT_TRUE(warned);
                         QPushButton* add = nullptr;
                         for (QPushButton* b : modal->findChildren<QPushButton*>()) {
                           EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
                           if (b->text() == "&Add to existing file") add = b;
                         }
                         EXPECT_TRUE(modal->grab().save(HALVAR_TEST_OUTPUT "/report-window-file-there.png"));
                         ASSERT_NE(add, nullptr);
                         add->click();
                       }),
            2);
  EXPECT_EQ(platform::ReadWholeFile(league / "STANDINGS.TXT"),
            "Standings\r\n  Boston     10   2\r\n\r\n\r\nStandings\r\n  Boston     10   2\r\n");
  ASSERT_TRUE(platform::WriteFileAtomically(league / "OLD.HTML", "<HTML></HTML>"));
  EXPECT_EQ(WithModals([&] { Item(file, "Html")->trigger(); },
                       [&](QWidget* modal) {
                         auto* dialog = dynamic_cast<SaveAsDialog*>(modal);
                         ASSERT_NE(dialog, nullptr);
                         EXPECT_EQ(dialog->Files()->count(), 1) << "the pages, not the text files";
                         saveAs("week one", false)(modal);
                       }),
            1);
  EXPECT_EQ(platform::ReadWholeFile(league / "WEEK ONE.HTM").value_or("").rfind("<HTML>\r\n<HEAD>\r\n", 0), 0u);
}

// Each line shows after one blank; a heading is set in the heading colours
// on a band as wide as the window, in the lines' own weight; a "DAILY"
// report takes 80 per cent of the size, 9.6 points for a chosen 10.
TEST_F(ReportWindowTest, TheLinesFollowABlankAndTheHeadingsTakeTheirColoursAlone) {
  league::SetSetupChoice(gs::ReportFontSize, 10);
  ASSERT_TRUE(league::SaveGameSetup());
  ASSERT_TRUE(season::WriteReportFile({"Daily Roster Status", "  Ruth       RF   Ready"}));
  const auto& setup = league::ProgramSetup();
  auto colour = [&](std::size_t k) {
    const auto rgb = static_cast<std::uint32_t>(setup.Get(gs::ReportColors, k));
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
  };
  for (const auto& [kind, points] : {std::pair{"DAILY", 9.6}, std::pair{"STANDINGS", 12.0}}) {
    ReportWindow window;
    ShowAs(window, kind, {900, 500});
    auto* text = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    const QTextDocument* document = text->document();
    EXPECT_DOUBLE_EQ(document->defaultFont().pointSizeF(), points) << kind;
    // The empty entry before the first line stands at the top while the scroll bar is at 0.
    EXPECT_TRUE(document->firstBlock().text().isEmpty());
    const QTextBlock title = document->firstBlock().next();
    EXPECT_TRUE(title.text().startsWith(" Daily Roster Status")) << title.text().toStdString();
    EXPECT_TRUE(title.next().text().startsWith("   Ruth       RF   Ready")) << title.next().text().toStdString();
    const QTextCharFormat heading = title.begin().fragment().charFormat();
    EXPECT_NE(heading.fontWeight(), QFont::Bold) << "a heading is not set bold";
    EXPECT_EQ(heading.foreground().color(), colour(2));
    EXPECT_EQ(title.blockFormat().background().color(), colour(3));
    EXPECT_EQ(title.next().begin().fragment().charFormat().foreground().color(), colour(0));
    EXPECT_TRUE(window.grab().save(QString(HALVAR_TEST_OUTPUT "/report-window-%1.png").arg(kind)));
  }
}

// The window's scroll bar reaches the report's last line (1 for an empty
// report) and its value is the first line shown, the last one too; the
// wheel list's place k sets it to k x lines / 50 past 50 lines (a line a
// place up to 50), at least 1 and at most the last. The bar stands at the
// right edge at each opening and 300 twips in from it after a resize.
TEST_F(ReportWindowTest, TheScrollBarAndTheWheelListMoveThePage) {
  struct Case {
    int lines;
    int maximum;
    std::vector<std::pair<int, int>> placeToValue;
  };
  const Case cases[] = {
      {0, 1, {{0, 1}, {5, 1}}},
      {30, 30, {{0, 1}, {1, 1}, {7, 7}, {29, 29}, {30, 30}, {99, 30}}},
      {500, 500, {{0, 1}, {25, 250}, {49, 490}, {50, 500}, {99, 500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines");
    std::vector<std::string> lines;
    for (int k = 1; k <= c.lines; ++k) lines.push_back("  line " + std::to_string(k));
    ASSERT_TRUE(season::WriteReportFile(lines));
    ReportWindow window;
    ShowAs(window, "LEAGUE", {900, 600});
    QScrollBar* bar = window.findChild<QScrollBar*>("VScroll1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), c.maximum);
    EXPECT_EQ(bar->value(), 0);
    // Every line here is shown: the document's first visible block is the line at the top.
    QScrollBar* shown = window.findChild<QPlainTextEdit*>()->verticalScrollBar();
    EXPECT_EQ(shown->value(), 0) << "the empty entry before the first line";
    const QWidget* page = bar->parentWidget();
    EXPECT_EQ(bar->x() + bar->width(), page->width()) << "along the right edge";
    EXPECT_EQ(bar->height(), page->height());
    for (const auto& [place, value] : c.placeToValue) {
      window.findChild<QComboBox*>("WheelList")->setCurrentIndex(place);
      EXPECT_EQ(bar->value(), value) << "place " << place;
      if (c.lines > 0) {
        EXPECT_EQ(shown->value(), value) << "place " << place;
      }
    }
    EXPECT_LT(window.findChild<QComboBox*>("WheelList")->x(), -1000) << "out of sight";
    EXPECT_EQ(window.focusWidget(), window.findChild<QComboBox*>("WheelList"));
    window.resize(800, 500);
    QApplication::processEvents();
    EXPECT_EQ(bar->x(), page->width() - 300 / 15);
  }
  // Read before it is first shown, as a report command opens it: the bar still runs its whole height.
  ReportWindow unshown;
  unshown.resize(900, 600);
  unshown.LoadReport();
  EXPECT_GT(unshown.findChild<QScrollBar*>("VScroll1")->height(), 500);
  EXPECT_EQ(unshown.findChild<QScrollBar*>("VScroll1")->height(), unshown.findChild<QScrollBar*>("VScroll1")->parentWidget()->height());
}

// A page holds 29 lines for every 7200 twips of the window's height and one
// more: a window 7200 twips high shows 30 lines in a small type, however
// many more would fit, and the report's lines past them stay out of sight.
TEST_F(ReportWindowTest, APageHoldsTwentyNineLinesForEveryFiveInchesOfWindow) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 100; ++k) lines.push_back("  line " + std::to_string(k));
  ASSERT_TRUE(season::WriteReportFile(lines));
  ReportWindow window;
  ShowAs(window, "LEAGUE", {900, 7200 / 15});
  // The window's outer height, its frame's included.
  window.resize(900, 7200 / 15 - (window.frameGeometry().height() - window.height()));
  window.SetFontSize(6);
  QApplication::processEvents();
  ASSERT_EQ(window.frameGeometry().height(), 7200 / 15);
  auto* text = window.findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  window.findChild<QScrollBar*>("VScroll1")->setValue(10);
  int shown = 0;
  const QTextBlock first = text->cursorForPosition(QPoint(2, 2)).block();
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    QTextCursor at(b);
    if (text->cursorRect(at).bottom() >= text->viewport()->height()) break;
    ++shown;
  }
  EXPECT_EQ(shown, 30) << "lines 10 to 39";
  EXPECT_EQ(first.text().trimmed(), "line 10");
  EXPECT_LT(text->geometry().bottom(), text->parentWidget()->height() - 20) << "the rest of the window is empty";
  SaveWindowPicture(window, "report-window-page.png");
}

// The header by its twips: a box score's logos at (100, 100) and at the
// right short of the scroll bar, the frame at (10, 10) as wide as the window
// short of the bar and 40 twips and as high as twice the logo's top, the
// logo, the club label and 80 twips, the lines 80 twips under it; a one-club
// report's headline the team reports window's club label (with the season
// in front when it does not begin with it) beside the logo, the rule 100
// twips under the logo, the lines 80 under it; any other report's lines 80
// twips from the top.
TEST_F(ReportWindowTest, TheHeaderAndTheFirstLineStandAtTheirTwips) {
  const auto px = [](double twips) { return static_cast<int>(std::lround(twips / 15)); };
  const auto at = [](ReportWindow& w, const char* name) {
    auto* found = w.findChild<QWidget*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? found->geometry() : QRect();
  };
  league::LoadScores();
  ASSERT_TRUE(season::ShowStoredGame(1, season::StoredReport::BoxScore).ok);
  league::League().setup.GameSetup.Set(gs::BoxStyle, std::uint8_t{0});  // "Simple Text"
  ASSERT_TRUE(league::SaveGameSetup());
  {
    ReportWindow window;
    ShowAs(window, "BOX", {1200, 700});
    ASSERT_EQ(window.BoxPages(), nullptr);
    EXPECT_TRUE(window.findChild<QWidget*>("HeaderShape")->isVisible());
    auto* text = window.findChild<QPlainTextEdit*>();
    const double W = window.findChild<QScrollBar*>("VScroll1")->parentWidget()->width() * 15.0, V = window.findChild<QScrollBar*>("VScroll1")->width() * 15.0;
    const QRect logo = at(window, "TeamImage1"), frame = at(window, "HeaderShape");
    EXPECT_EQ(logo.topLeft(), QPoint(px(100), px(100)));
    EXPECT_EQ(at(window, "TeamImage2").topLeft(), QPoint(px(W - logo.width() * 15.0 - V - 95), px(100)));
    const double frameHeight = 2 * 100 + logo.height() * 15.0 + 480 + 80;
    EXPECT_EQ(frame, QRect(px(10), px(10), px(W - V - 40), px(frameHeight)));
    EXPECT_EQ(text->y(), px(frameHeight + 80));
    EXPECT_EQ(text->width(), px(W - V - 160));
    EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/report-window-box-header.png"));
    // As the window opens on screens of 1600 by 1000 and 1024 by 768.
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
      window.resize(ReportWindowSize(screen));
      window.LoadReport();
      QApplication::processEvents();
      EXPECT_TRUE(window.grab().save(QString(HALVAR_TEST_OUTPUT "/report-window-box-header-%1.png").arg(screen.width())));
    }
  }
  {
    ASSERT_TRUE(season::WriteReportFile({"Yankees Batting", "  Ruth  .356"}));
    auto& v = reports::Viewer();
    v.ReportHeaderTeam = 1;
    v.ReportHeaderCaption = "Yankees";
    v.ReportHeaderYear = 1927;
    v.ReportHeaderBackColour = 0x400000;  // navy
    v.ReportHeaderForeColour = 0xFFFFFF;
    ReportWindow window;
    ShowAs(window, "TEAM", {1200, 700});
    auto* headline = window.findChild<QLabel*>("HeadlineLabel");
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->text(), "  1927 Yankees  ");
    const QRect logo = at(window, "TeamImage1");
    EXPECT_EQ(headline->pos(), QPoint(px(2 * 100 + logo.width() * 15.0), px(100)));
    EXPECT_EQ(at(window, "HeadlineUnderline").y(), px(100 + logo.height() * 15.0 + 100));
    EXPECT_EQ(window.findChild<QPlainTextEdit*>()->y(), px(100 + logo.height() * 15.0 + 80));
    EXPECT_FALSE(window.findChild<QWidget*>("TeamImage2")->isVisible());
    // A label that begins with the season is shown as it is.
    v.ReportHeaderCaption = "1927 Yankees";
    window.LoadReport();
    EXPECT_EQ(headline->text(), "  1927 Yankees  ");
    EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/report-window-team-header.png"));
  }
  {
    ReportWindow window;
    ShowAs(window, "LEAGUE", {1200, 700});
    EXPECT_EQ(window.findChild<QPlainTextEdit*>()->y(), px(80));
    EXPECT_FALSE(window.findChild<QWidget*>("HeadlineLabel")->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>("HeaderShape")->isVisible());
  }
}

// Printed, each line of a report wider than the page stands on one line of
// its own, its columns whole, under the header the window shows; a report
// of several pages holds each line on one page alone, read back in order.
TEST_F(ReportWindowTest, APrintedWideReportKeepsEachLineWhole) {
  for (const int games : {80, 200}) {
    SCOPED_TRACE(std::to_string(games) + " games");
    std::vector<std::string> lines = {"Gehrig Game Log"};
    for (int game = 1; game <= games; ++game) {
      std::string line = "   G" + std::to_string(game) + " Apr " + std::to_string(game % 30 + 1) + " NYA";
      while (line.size() < 112) line += "   " + std::to_string(game % 10);
      lines.push_back(line.substr(0, 116));
    }
    ASSERT_TRUE(season::WriteReportFile(lines));
    ReportWindow window;
    ShowAs(window, "DATABASE", {900, 600});
    const auto pdf = platform::HostPath(league::LeagueFolderPath()) / "log.pdf";
    ASSERT_TRUE(window.PrintToPdf(QString::fromStdString(pdf.string())));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed to read the printout";
    const auto text = pdf.parent_path() / "log.txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
    // The text read back has its own blanks between the figures: lines are
    // compared word by word, each printed line holding one report line.
    auto words = [](const std::string& line) { return QString::fromStdString(line).simplified().toStdString(); };
    const QString read = QString::fromStdString(platform::ReadWholeFile(text).value_or(""));
    std::vector<std::string> printed;
    for (const QString& line : read.split('\n'))
      if (!line.trimmed().isEmpty()) printed.push_back(words(line.toStdString()));
    ASSERT_EQ(printed.size(), lines.size()) << "a line printed on two pages, or none";
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(printed[i], words(lines[i])) << "line " << i;
    if (games == 200) {
      EXPECT_GE(read.count('\f'), 2) << "one page";
    }
    if (games == 80 && !QStandardPaths::findExecutable("pdftoppm").isEmpty())
      std::system(("pdftoppm -png -r 60 -f 1 -l 1 '" + pdf.string() + "' '" HALVAR_TEST_OUTPUT "/report-window-printed'").c_str());
  }
}

TEST_F(ReportWindowTest, AClickOnTheLinesOrTheGreySpaceClosesTheReport) {
  struct Case {
    const char* what;
    Qt::MouseButton button;
    bool onLines;
    bool closes;
  };
  const Case cases[] = {
      {"left click on a line", Qt::LeftButton, true, true},
      {"right click on the grey space", Qt::RightButton, false, true},
      {"left click on the grey space", Qt::LeftButton, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(season::WriteReportFile({"Standings", "  New York    5   1", "  Boston      1   5"}));
    reports::Viewer().ReportKind = "STANDINGS";
    ReportWindow window;
    window.resize(900, 600);
    window.LoadReport();
    auto* text = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ClosedBy(window,
                       [&] {
                         // The lines fill the text's white page; the layout's margin is the window's own.
                         if (c.onLines) Click(text->viewport(), {40, 8}, c.button);
                         else Click(&window, {1, window.height() / 2}, c.button);
                       }),
              c.closes);
  }
  // No way of closing but the close box says anything.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReportWindowTest, TheCloseBoxAdvisesOncePerVersionAndTheSetupKeepsIt) {
  ASSERT_TRUE(season::WriteReportFile({"Hitting Streaks", "  Gehrig, Lou  12"}));
  reports::Viewer().ReportKind = "LEAGUE";
  ReportWindow window;
  window.resize(900, 600);
  window.LoadReport();
  EXPECT_TRUE(ClosedBy(window, [&] { PressCloseBox(window); }));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "For faster report loading, always right-click any white or gray space to close this report.");
  EXPECT_EQ(dialogs.titles[0], "Fast Loading Advice");
  EXPECT_EQ(KeptAdviceVersion(), league::kProgramMajorVersion);
  // The next report, the setup read again from its file: the close box closes it silently.
  window.LoadReport();
  EXPECT_TRUE(ClosedBy(window, [&] { PressCloseBox(window); }));
  EXPECT_EQ(dialogs.messages.size(), 1u);
  // A setup of another version shows it once more.
  league::EditedProgramSetup().Set(gs::AdviceShownVersion, std::int16_t{league::kProgramMajorVersion - 1});
  ASSERT_TRUE(league::SaveGameSetup());
  window.LoadReport();
  EXPECT_TRUE(ClosedBy(window, [&] { PressCloseBox(window); }));
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(ReportWindowTest, TheFileMenuHoldsTheBoxScoresCommands) {
  league::LoadScores();
  ASSERT_GE(league::League().schedule.ScoresCount, 1);
  const auto stored = season::ShowStoredGame(1, season::StoredReport::BoxScore);
  ASSERT_TRUE(stored.ok) << stored.message;
  ReportWindow window;
  ShowAs(window, "BOX", {1000, 700});
  QMenu* file = FileMenu(window);
  ASSERT_NE(file, nullptr);
  QStringList items;
  for (QAction* a : file->actions())
    if (!a->isSeparator()) items << QString(a->text()).remove('&');
  EXPECT_EQ(items, QStringList({"Print", "Disk", "Html", "Report Font Size", "Printer Font Size",
                                "Box Score Font Size", "Email League Members", "Report Header",
                                "Boxscore Information", "Exit"}));
  // The File menu is the window's one menu.
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) EXPECT_EQ(bar->actions().size(), 1);

  // The stored game's information, its edition the program's.
  QAction* information = Item(file, "Boxscore Information");
  ASSERT_NE(information, nullptr);
  EXPECT_TRUE(information->isEnabled());
  information->trigger();
  ASSERT_EQ(dialogs.titles.size(), 1u);
  EXPECT_EQ(dialogs.titles[0], "Boxscore Information");
  EXPECT_TRUE(dialogs.messages[0].starts_with("Game Completed: ")) << dialogs.messages[0];
  EXPECT_NE(dialogs.messages[0].find("Game Edition: Version: 1-0-2021"), std::string::npos) << dialogs.messages[0];

  // The box font chosen there is kept in the program setup file.
  QAction* fonts = Item(file, "Box Score Font Size");
  ASSERT_NE(fonts, nullptr);
  ASSERT_NE(fonts->menu(), nullptr);
  QAction* large = Item(fonts->menu(), "Large");
  ASSERT_NE(large, nullptr);
  large->trigger();
  league::LoadGameSetup();
  EXPECT_EQ(reports::BoxFontChoice(), 2);

  // A picture of the menu to look at.
  file->popup(window.mapToGlobal(QPoint(0, 0)));
  fonts->menu()->popup(file->mapToGlobal(file->actionGeometry(fonts).topRight()));
  QApplication::processEvents();
  EXPECT_TRUE(file->grab().save(HALVAR_TEST_OUTPUT "/report-window-file-menu.png"));
  fonts->menu()->hide();
  file->hide();

  // Another report, or a box while a game holds it, offers no box information.
  struct Case {
    const char* kind;
    bool gameInProgress;
  };
  for (const Case c : {Case{"STANDINGS", false}, Case{"BOX", true}}) {
    SCOPED_TRACE(c.kind);
    reports::Viewer().ReportKind = c.kind;
    league::Game().GameInProgress = c.gameInProgress;
    window.LoadReport();
    EXPECT_FALSE(information->isEnabled());
  }
  league::Game().GameInProgress = false;
}

// A stored game opened by its number is captioned by its headline as the
// scores keep it; one whose result lacks the current mark (a league of
// seasons before 2003) shows an empty report under the same caption and no
// game above it; a game opened by its box name after it takes its own.
TEST_F(ReportWindowTest, AStoredGameIsCaptionedByItsHeadline) {
  league::LoadScores();
  auto& schedule = league::League().schedule;
  ASSERT_GE(schedule.ScoresCount, 2);
  const auto headline = [&](int game) {
    return QString::fromStdString(platform::RTrim(schedule.ScoresTable[static_cast<std::size_t>(game)].Get(records::game_score::Headline)));
  };
  ASSERT_NE(headline(1), headline(2));
  ReportWindow window;
  const auto shownAs = [&](const season::StoredGameReport& stored) {
    EXPECT_TRUE(stored.ok) << stored.message;
    ShowAs(window, "BOX", {1000, 700});
    return window.windowTitle();
  };
  EXPECT_EQ(shownAs(season::ShowStoredGame(1, season::StoredReport::BoxScore)), headline(1));
  const auto kept = schedule.ScoresTable[2].Get(records::game_score::ResultMark);
  schedule.ScoresTable[2].Set(records::game_score::ResultMark, std::int16_t{0});
  EXPECT_EQ(shownAs(season::ShowStoredGame(2, season::StoredReport::BoxScore)), headline(2));
  EXPECT_EQ(reports::Viewer().ReportLineTotal, 0);
  schedule.ScoresTable[2].Set(records::game_score::ResultMark, kept);
  EXPECT_EQ(shownAs(season::ShowStoredGame(season::LeagueGameBox(1), season::StoredReport::BoxScore)), headline(1));
}

// The header dialog: Enter takes both boxes as typed, Esc presses Cancel and
// removes both texts, the close box leaves them as they were.
TEST_F(ReportWindowTest, TheReportHeaderDialogsKeysAndCloseBox) {
  ASSERT_TRUE(season::WriteReportFile({"Hitting Streaks"}));
  reports::Viewer().ReportKind = "LEAGUE";
  ReportWindow window;
  window.LoadReport();
  QAction* header = Item(FileMenu(window), "Report Header");
  ASSERT_NE(header, nullptr);
  auto& v = reports::Viewer();
  struct Case {
    const char* what;
    std::function<void(QDialog*)> answer;
    const char* header;
    const char* footer;
  };
  auto key = [](QWidget* to, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
  };
  const Case cases[] = {
      {"a footer typed and Enter",
       [&](QDialog* d) {
         auto boxes = d->findChildren<QLineEdit*>();
         ASSERT_EQ(boxes.size(), 2);
         boxes[1]->setText("Week 2  ");
         key(boxes[1], Qt::Key_Return);
       },
       "", "Week 2"},
      {"Esc", [&](QDialog* d) { key(d->findChildren<QLineEdit*>()[0], Qt::Key_Escape); }, "", ""},
      {"the close box",
       [&](QDialog* d) {
         QCloseEvent close;
         QApplication::sendEvent(d->windowHandle(), &close);
       },
       "Week 1", "Final"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.SetHeaderAndFooter("Week 1", "Final");
    bool answered = false;
    QTimer::singleShot(0, &window, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      c.answer(dialog);
      answered = true;
      if (dialog->isVisible()) dialog->done(QDialog::Accepted);  // a case that left it open fails below
    });
    header->trigger();
    EXPECT_TRUE(answered);
    EXPECT_EQ(v.ReportHeaderText, c.header);
    EXPECT_EQ(v.ReportFooterText, c.footer);
  }
}

// A dialog opened from the window and closed again activates it anew: the
// report file is read again and the page starts from its top.
TEST_F(ReportWindowTest, ADialogClosedReadsTheReportAgainFromTheTop) {
  // The window system's events, waited for a while at most.
  auto waitFor = [](const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  };
  std::vector<std::string> lines = {"Hitting Streaks"};
  for (int i = 1; i <= 80; ++i) lines.push_back("  streak " + std::to_string(i));
  ASSERT_TRUE(season::WriteReportFile(lines));
  ReportWindow window;
  ShowAs(window, "LEAGUE", {900, 600});
  window.activateWindow();
  if (!waitFor([&] { return window.isActiveWindow(); })) GTEST_SKIP() << "this platform activates no window";
  auto* bar = window.findChild<QScrollBar*>("VScroll1");
  ASSERT_NE(bar, nullptr);
  bar->setValue(40);
  ASSERT_EQ(reports::Viewer().ReportTopLine, 40);
  ASSERT_TRUE(season::WriteReportFile({"Injuries", "  Ruth"}));
  // A message box is none of the program's windows: back from it the page stays.
  {
    QMessageBox message(QMessageBox::Information, "Boxscore Information", "Game Completed:", QMessageBox::Ok, &window);
    QTimer::singleShot(0, &message, [&] {
      waitFor([&] { return !window.isActiveWindow(); });
      message.done(QMessageBox::Ok);
    });
    message.exec();
    window.activateWindow();
    waitFor([&] { return window.isActiveWindow(); });
    QApplication::processEvents();
    EXPECT_EQ(reports::Viewer().ReportTopLine, 40);
    EXPECT_EQ(bar->value(), 40);
  }
  QTimer::singleShot(0, &window, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    waitFor([&] { return !window.isActiveWindow(); });
    dialog->done(QDialog::Accepted);
  });
  Item(FileMenu(window), "Report Header")->trigger();
  // The window manager's part, where there is none: the window active again.
  window.activateWindow();
  if (!waitFor([] { return reports::Viewer().ReportLineTotal == 2; }))
    GTEST_SKIP() << "this platform gives the window no activation back from its dialog";
  EXPECT_EQ(window.ShownText(), " Injuries\n   Ruth");
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(reports::Viewer().ReportTopLine, 0);
}

// The mail session the program binds once its windows are built.
class RecordingMailer : public reports::ReportMailer {
 public:
  bool Send(const reports::ReportMail& mail) override {
    sent.push_back(mail);
    return true;
  }
  std::vector<reports::ReportMail> sent;
};

TEST_F(ReportWindowTest, EmailLeagueMembersSendsTheReportThroughTheSessionBoundAfterTheWindow) {
  namespace ab = records::address_book;
  auto& book = league::League().records.AddressBook[1];
  book.Set(ab::TeamFlags, 5, std::uint8_t{1});
  book.Set(ab::AutoReports, 5, std::uint8_t{1});
  book.Set(ab::ContactNames, 5, "Miller Huggins");
  book.Set(ab::Emails, 5, "manager@yankees.example");
  ASSERT_TRUE(league::SaveAddressBook());
  ASSERT_TRUE(season::WriteReportFile({"Hitting Streaks", "  Gehrig, Lou  12"}));
  reports::Viewer().ReportKind = "LEAGUE";
  ReportWindow window;
  RecordingMailer mailer;
  const platform::ScopedBinding<reports::ReportMailer> bound(reports::ReportMailerBinding(), mailer);
  window.LoadReport();
  QAction* mail = Item(FileMenu(window), "Email League Members");
  ASSERT_NE(mail, nullptr);
  mail->trigger();
  ASSERT_EQ(mailer.sent.size(), 1u);
  EXPECT_EQ(mailer.sent[0].recipients, std::vector<std::string>{"manager@yankees.example"});
  EXPECT_EQ(mailer.sent[0].text, "\r\nHitting Streaks\r\n  Gehrig, Lou  12" + std::string(12, ' '));
}

}  // namespace
}  // namespace halvar::ui
