#include "ui/report/report_window.h"

#include <QAction>
#include <QTextOption>
#include <QFontMetricsF>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "platform/files.h"
#include "reports/dispatcher.h"
#include "reports/print_layout.h"
#include "reports/report_mail.h"
#include "reports/report_state.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/box_pages_view.h"
#include "ui/report/save_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "reports/box_view.h"
#include "reports/recaps.h"
#include "season/box/box_state.h"
#include "league/files/game_globals.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

namespace {

// The window's font, which its printout takes too.
QFont ReportFont(double pointSize) {
  QFont font = FixedFace();
  font.setFamilies(CourierNewFamilies());
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(pointSize);
  return font;
}

constexpr double kTwipsPerPixel = 15;
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// The header's designed sizes: the logos, square (960 twips), and the club
// label under the visitors' logo whose height the box score's header counts.
constexpr int kLogoSide = 64;
constexpr double kTeamLabelHeight = 480;
// Empty lines after the report's last: enough for the last to stand at the
// top of the tallest page.
constexpr int kFillerLines = 100;

// A one-club report's logo: a picture file's name of six characters or more,
// not starting with a blank, of a file of 100 bytes or more in the logos folder.
QPixmap ClubLogo(int club) {
  if (club < 1 || club > records::team::kLeagueTeams) return {};
  const std::string name = league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(records::team::LogoName);
  const std::string trimmed = platform::Trim(name);
  const std::string upper = platform::UCase(trimmed);
  const bool picture = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                       upper.ends_with(".WMF") || upper.ends_with(".JPEG");
  if (!picture || trimmed.size() < 6 || name.empty() || name.front() == ' ' || !platform::IsPlainFileName(trimmed))
    return {};
  const auto path = platform::HostPath(platform::JoinWindows(league::TeamLogosFolderPath(), trimmed));
  if (platform::FileLength(path) < 100) return {};
  return QPixmap(QString::fromStdString(path.string()));
}

QColor FromStored(std::int32_t rgb) {
  const auto v = static_cast<std::uint32_t>(rgb);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

void ShowLogo(QLabel* label, const QPixmap& picture) {
  label->setVisible(!picture.isNull());
  if (!picture.isNull())
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

int ReportFontSize() {
  const int size = league::ProgramSetup().Get(records::game_setup::ReportFontSize);
  return size >= 6 && size <= 20 ? size : 12;
}

int PrintFontSize() {
  const int size = league::ProgramSetup().Get(records::game_setup::ReportPrintFontSize);
  return size >= 6 && size <= 20 ? size : ReportFontSize();
}

QString LeagueFolderOnHost() {
  return QString::fromStdString(platform::HostPath(league::LeagueFolderPath()).string());
}

}  // namespace

QSize ReportWindowSize(QSize screen) {
  constexpr double kWidthShare = 0.96, kWideScreenWidthShare = 0.89, kHeightShare = 0.93;
  const double share = screen.width() > 2 * screen.height() ? kWideScreenWidthShare : kWidthShare;
  return QSize(static_cast<int>(screen.width() * share), static_cast<int>(screen.height() * kHeightShare));
}

ReportWindow::ReportWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Stat Report");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  // The window's area: its controls stand where the twips below put them.
  client_ = new QWidget(this);
  client_->setObjectName("ReportPage");
  layout->addWidget(client_, 1);
  header_ = new QFrame(client_);
  header_->setObjectName("HeaderShape");
  header_->hide();
  for (int k = 0; k < 2; ++k) {
    logos_[k] = new QLabel(client_);
    logos_[k]->setObjectName(QString("TeamImage%1").arg(k + 1));
    logos_[k]->setAlignment(Qt::AlignCenter);
    logos_[k]->resize(kLogoSide, kLogoSide);
    logos_[k]->hide();
  }
  headline_ = new QLabel(client_);
  headline_->setObjectName("HeadlineLabel");
  headline_->setTextFormat(Qt::PlainText);
  QFont big = headline_->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  headline_->setFont(big);
  headline_->hide();
  rule_ = new QFrame(client_);
  rule_->setObjectName("HeadlineUnderline");
  rule_->hide();
  text_ = new QPlainTextEdit(client_);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The window's own scroll bar moves the lines; the wheel list has the keys.
  // The lines are cut at the page's right edge, as wide as the window allows.
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setFocusPolicy(Qt::NoFocus);
  text_->setFrameStyle(QFrame::NoFrame);
  // A right click anywhere in the report closes it, and so does a left click on its lines.
  text_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(text_, &QWidget::customContextMenuRequested, this, [this] { accept(); });
  text_->viewport()->installEventFilter(this);
  searchFrame_ = new QGroupBox("Search", client_);
  searchFrame_->setObjectName("SearchFrame");
  searchFrame_->setAutoFillBackground(true);  // over the lines it stands on
  auto* searchRow = new QHBoxLayout(searchFrame_);
  search_ = new QLineEdit(searchFrame_);
  search_->setObjectName("SearchText");
  search_->setToolTip(" Enter a player, team, or any phrase. ");
  search_->setMinimumWidth(200);
  searchRow->addWidget(search_);
  vscroll_ = new QScrollBar(Qt::Vertical, client_);
  vscroll_->setObjectName("VScroll1");
  vscroll_->setRange(0, 1);
  vscroll_->setSingleStep(1);
  vscroll_->setPageStep(1);
  connect(vscroll_, &QScrollBar::valueChanged, this, [this](int value) { ScrollChanged(value); });
  // The list the wheel turns, out of sight to the left; "1" to "100", none chosen at first.
  wheel_ = new QComboBox(client_);
  wheel_->setObjectName("WheelList");
  for (int k = 1; k <= 100; ++k) wheel_->addItem(QString::number(k));
  wheel_->setCurrentIndex(-1);
  wheel_->move(static_cast<int>(-99999 / kTwipsPerPixel), 0);
  connect(wheel_, &QComboBox::currentIndexChanged, this, [this](int index) { WheelClick(index); });
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& phrase) {
    Search(phrase);
    search_->setFocus();
  });
  BuildMenu();
  client_->installEventFilter(this);
  const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) resize(ReportWindowSize(screen->geometry().size()));
  else OpenFitted(this, {1000, 720});
}

void ReportWindow::BuildMenu() {
  auto* bar = static_cast<QMenuBar*>(layout()->menuBar());
  QMenu* file = bar->addMenu("&File");
  // Each command gives the wheel list the focus back, so the wheel scrolls the report again.
  file->addAction("&Print", this, [this] {
    PrintCommand();
    SetWheelFocus();
  });
  file->addAction("&Disk", this, [this] {
    SaveTextCommand();
    SetWheelFocus();
  });
  file->addAction("&Html", this, [this] {
    SaveHtmlCommand();
    SetWheelFocus();
  });
  fontMenu_ = file->addMenu("Report Font Size");
  for (int size = 6; size <= 20; ++size) {
    QAction* item = fontMenu_->addAction(QString());
    item->setData(size);
    connect(item, &QAction::triggered, this, [this, size] { SetFontSize(size); });
  }
  printFontMenu_ = file->addMenu("Printer Font Size");
  for (int size = 6; size <= 20; ++size) {
    QAction* item = printFontMenu_->addAction(QString());
    item->setData(size);
    connect(item, &QAction::triggered, this, [this, size] {
      league::SetSetupChoice(records::game_setup::ReportPrintFontSize, size);
      league::SaveGameSetup();
      RefreshFontMenu();
      reports::Viewer().ReportScrolled = 0;
      ShowReport();
      SetWheelFocus();
    });
  }
  // The mail command comes with a mail session to send it through.
  QMenu* boxFont = file->addMenu("Box Score Font Size");
  const char* sizes[] = {"Small", "Medium", "Large"};
  for (int k = 0; k < 3; ++k)
    boxFont->addAction(sizes[k], this, [this, k] {
      if (box_) box_->SetFontChoice(k);
      else reports::ChooseBoxFont(k);
    });
  // Sent through the mail session bound when the command is chosen (the program binds it after this window is built).
  file->addAction("&Email League Members", this, [this] {
    reports::MailReportToLeague();
    SetWheelFocus();
  });
  file->addAction("Report Header", this, [this] {
    HeaderCommand();
    SetWheelFocus();
  });
  // Offered for a stored box score, not while a game holds the box in memory.
  boxInformation_ = file->addAction("Boxscore Information", this, [this] {
    platform::ShowMessage(FromQt(BoxscoreInformation()), "Boxscore Information");
  });
  boxInformation_->setEnabled(false);
  QAction* exit = file->addAction("E&xit", this, [this] { accept(); });
  exit->setShortcut(QKeySequence(Qt::Key_Escape));
  RefreshFontMenu();
}

BoxPagesView* ReportWindow::BoxPages() const { return box_ && box_->isVisibleTo(this) ? box_ : nullptr; }

QString ReportWindow::BoxscoreInformation() const { return ToQt(reports::BoxscoreInformationText()); }

void ReportWindow::ShowBoxPages(bool shown) {
  if (box_) box_->setVisible(shown);
  text_->setVisible(!shown);
  searchFrame_->setVisible(!shown);
}

void ReportWindow::RefreshFontMenu() {
  // "> 10" marks the size in force, two blanks every other one.
  auto mark = [](QMenu* menu, int current) {
    for (QAction* item : menu->actions()) {
      const int size = item->data().toInt();
      item->setText((size == current ? QString(">") : QString("  ")) + " " + QString::number(size));
    }
  };
  mark(fontMenu_, ReportFontSize());
  mark(printFontMenu_, PrintFontSize());
}

void ReportWindow::LoadReport() {
  auto& v = reports::Viewer();
  leftForOwnWindow_ = false;
  // Placed by the window's size even before it is first shown.
  if (QDialog::layout()) QDialog::layout()->activate();
  // The font sizes and colours last saved, unless a game holds the setup.
  if (!league::Game().GameInProgress) league::LoadGameSetup();
  RefreshFontMenu();
  // A box score's own game: the stored box when it is the one the report
  // holds, else the game in memory.
  const bool boxKind = v.ReportKind.starts_with("BOX");
  boxInformation_->setEnabled(boxKind && !league::Game().GameInProgress);
  // Its top edge near the screen's top (200 twips), across the screen's middle.
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.x() + std::max(0, (area.width() - frameGeometry().width()) / 2), area.y() + Px(200));
  }
  v.ReportWindowActive = 1;
  reports::ReadReportIntoLines();
  v.ReportTopLine = 0;
  // The scroll bar: as far as the report's last line (1 for an empty one),
  // at its top, along the window's right edge and its whole height.
  {
    const QSignalBlocker quiet(vscroll_);
    vscroll_->setRange(0, std::max(1, v.ReportLineTotal));
    vscroll_->setValue(v.ReportTopLine);
  }
  vscroll_->setGeometry(client_->width() - vscroll_->sizeHint().width(), 0, vscroll_->sizeHint().width(),
                        std::max(1, client_->height()));
  boxView_ = reports::BoxView{};
  if (boxKind) {
    std::vector<std::string> lines(v.ReportLines.begin() + 1, v.ReportLines.begin() + 1 + v.ReportLineTotal);
    const std::string& stored = season::Box().ShownBoxName;
    // A stored game's report is captioned by the headline its opening gave
    // it (its entry in the scores or the schedule); the box read again here
    // for the pages leaves that caption as it was.
    const std::string given = platform::RTrim(season::Box().BoxReportCaption);
    bool storedShown = false;
    if (!lines.empty() && !stored.empty()) {
      boxView_ = reports::LoadBoxView(stored);
      season::Box().BoxReportCaption = given;
      for (std::size_t k = 1; boxView_.ok && k <= 3; ++k)
        if (k < boxView_.input.lines.size() && k <= lines.size() &&
            platform::RTrim(boxView_.input.lines[k]) != platform::RTrim(lines[k - 1]))
          boxView_.ok = false;
      storedShown = boxView_.ok;
    }
    // A stored game of an older format is not read: its empty report is
    // shown under its caption, with no game drawn above it.
    const bool unread = lines.empty() && !given.empty();
    if (!boxView_.ok && !unread)
      boxView_ = reports::BoxViewOfLoadedGame(lines, league::Game().GameInProgress, reports::CurrentBoxGameContext());
    if (v.ReportKind == "BOX" && (storedShown || unread) && !given.empty()) v.BoxHeadline = given;
    else if (v.ReportKind == "BOX" && boxView_.ok) v.BoxHeadline = boxView_.headline;
  }
  boxViewShown_ = false;
  documentStale_ = true;
  v.ReportScrolled = 0;
  ShowReport();
  SetWheelFocus();
}

void ReportWindow::ShowReport() {
  auto& v = reports::Viewer();
  // Its headline captions a box score; every other report takes the program's caption.
  const std::string& caption = v.ReportKind == "BOX" && !v.ReportHeadline.empty() ? v.ReportHeadline : v.BoxHeadline;
  setWindowTitle(v.ReportKind == "BOX" && !caption.empty() ? ToQt(caption) : QString("Halvar! PC Baseball Stat Report"));
  const bool boxKind = v.ReportKind.starts_with("BOX");
  // A box score in "Complete Tabbed Box" style shows in its pages.
  const bool tabbed = boxKind && league::ProgramSetup().Get(records::game_setup::BoxStyle) == 1;
  if (v.ReportScrolled == 0) ShowHeader(boxKind && boxView_.ok ? &boxView_ : nullptr);
  // The lines are laid out under the box pages too: their text is the report's.
  if (documentStale_) {
    Layout();
    text_->resize(text_->width(), PageHeight(text_->y()));
  }
  if (!tabbed) {
    ShowBoxPages(false);
    // The lines from the scroll bar's value; a line not shown gives way to the next shown one.
    const int top = std::clamp(v.ReportTopLine, 0, static_cast<int>(blockOfLine_.size()) - 1);
    if (!blockOfLine_.empty()) text_->verticalScrollBar()->setValue(blockOfLine_[static_cast<std::size_t>(top)]);
    text_->resize(text_->width(), PageHeight(text_->y()));
    return;
  }
  HideHeader();
  if (!box_) {
    box_ = new BoxPagesView(
        client_,
        [this](const std::string& film, int play) {
          if (!film.empty()) OpenBoxFilm(this, film, play, [this] { skipNextActivation_ = true; });
        },
        [this] { accept(); });
    // A page chosen starts the scroll bar and the wheel list again.
    box_->SetPageChosen([this] {
      vscroll_->setValue(1);
      wheel_->setCurrentIndex(0);
      SetWheelFocus();
    });
    box_->SetScrollRange([this](int most) { vscroll_->setMaximum(most); });
    box_->PageArea()->installEventFilter(this);
  }
  box_->SetScrollBarWidth(vscroll_->width());
  box_->setGeometry(0, 0, std::max(1, vscroll_->x()), std::max(1, client_->height()));
  vscroll_->raise();
  ShowBoxPages(true);
  if (!boxViewShown_) {
    box_->SetView(boxView_);
    boxViewShown_ = true;
  }
}

void ReportWindow::ScrollChanged(int value) {
  auto& v = reports::Viewer();
  v.ReportScrolled = 1;
  v.ReportTopLine = value;
  // Tabbed box pages move their page; every other report lays its lines out from the new top.
  if (box_ && box_->isVisibleTo(this) && v.ReportKind.starts_with("BOX")) box_->ScrollPageTo(value);
  else ShowReport();
}

void ReportWindow::WheelClick(int index) {
  if (index < 0) return;
  // Up to 50 lines a list step is a line; past that the list's first 51
  // places span the whole report in equal steps.
  const int most = vscroll_->maximum();
  const int steps = std::clamp(most, 1, 50);
  const long long value = std::clamp<long long>(static_cast<long long>(index) * most / steps, 1, std::max(1, most));
  vscroll_->setValue(static_cast<int>(value));
  auto& v = reports::Viewer();
  v.ReportScrolled = 1;
  if (!v.ReportKind.starts_with("BOX")) ShowReport();
}

void ReportWindow::WheelTurned(int notches) {
  // A notch down takes the list's next item, one up its item before.
  const int index = std::clamp(wheel_->currentIndex() - notches, 0, wheel_->count() - 1);
  wheel_->setCurrentIndex(index);
  SetWheelFocus();
}

void ReportWindow::SetWheelFocus() { wheel_->setFocus(Qt::OtherFocusReason); }

void ReportWindow::PlaceOnResize() {
  // The scroll bar's left edge 300 twips from the window's right edge.
  vscroll_->move(client_->width() - Px(300), vscroll_->y());
  // The search frame in the page's bottom right corner, by the scroll bar.
  searchFrame_->adjustSize();
  searchFrame_->move(std::max(0, vscroll_->x() - searchFrame_->width() - Px(100)),
                     std::max(0, client_->height() - searchFrame_->height() - Px(100)));
  searchFrame_->raise();
  text_->resize(text_->width(), PageHeight(text_->y()));
}

int ReportWindow::PageHeight(int top) const {
  // A page holds 29 lines for every 7200 twips of the window's outer height,
  // and one more: what lies below them stays empty.
  const double outerTwips = frameGeometry().height() * kTwipsPerPixel;
  const int lines = static_cast<int>((outerTwips + 1) / 7200 * 29) + 1;
  // A line as the page lays it out (whole pixels), the type's own spacing before that.
  const QTextDocument& document = *text_->document();
  double spacing = QFontMetricsF(document.defaultFont()).lineSpacing();
  if (const QTextBlock line = document.firstBlock().next(); line.isValid() && document.documentLayout())
    spacing = std::max(spacing, document.documentLayout()->blockBoundingRect(line).height());
  // The document's margin stands above its first line alone, shown at the top.
  const double margin = text_->verticalScrollBar()->value() == 0 ? document.documentMargin() : 0;
  const int page = static_cast<int>(std::ceil(lines * spacing + margin));
  return std::max(1, std::min(client_->height() - top, page));
}

void ReportWindow::HideHeader() {
  header_->hide();
  headline_->hide();
  rule_->hide();
  for (QLabel* logo : logos_) logo->hide();
}

void ReportWindow::ShowHeader(const reports::BoxView* view) {
  const auto& v = reports::Viewer();
  // The window's width W and its scroll bar's V, in twips.
  const double W = client_->width() * kTwipsPerPixel, V = vscroll_->width() * kTwipsPerPixel;
  const auto place = [](QWidget* w, double left, double top) { w->move(Px(left), Px(top)); };
  // The headline reset: no fill, no border, black text, its left at the
  // middle of the window short of the scroll bar, 20 twips down; the rule
  // hidden; the frame's border solid.
  headline_->setAutoFillBackground(false);
  QPalette black = palette();
  black.setColor(QPalette::WindowText, Qt::black);
  headline_->setPalette(black);
  headline_->setFrameStyle(QFrame::NoFrame);
  place(headline_, (W - V) / 2, 20);
  rule_->hide();
  header_->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The logos square; the frame's height and the first line's top come from the kind.
  const double imageSide = logos_[0]->height() * kTwipsPerPixel;
  double frameHeight = 0, textTop = 80;
  bool framed = false;
  if (v.ReportKind == "BOX" && view) {
    // The clubs' logos in the top corners, the score between them.
    for (int side = 1; side <= 2; ++side) {
      const std::string& path = view->teamLogoPaths[static_cast<std::size_t>(side)];
      ShowLogo(logos_[side - 1], path.empty() ? QPixmap() : QPixmap(QString::fromStdString(path)));
    }
    headline_->setText(ToQt(view->headline));
    headline_->adjustSize();
    place(logos_[0], 100, 100);
    place(logos_[1], W - logos_[1]->width() * kTwipsPerPixel - V - 95, 100);
    headline_->show();
    frameHeight = 2 * 100 + imageSide + kTeamLabelHeight + 80;
    place(headline_, (W / 2 - V) - headline_->width() * kTwipsPerPixel / 2, headline_->y() * kTwipsPerPixel);
    framed = true;
    textTop = frameHeight + 80;
  } else if (v.ReportKind == "TEAM") {
    // The club's logo at the left, the team reports window's club label
    // beside it in the label's colours, its season in front where the label
    // does not begin with it, over a rule of the label's colour.
    const int club = v.ReportHeaderTeam;
    const bool oneTeam = club >= 1 && club <= records::team::kLeagueTeams;
    if (oneTeam) {
      logos_[1]->hide();
      ShowLogo(logos_[0], ClubLogo(club));
    }
    place(logos_[0], 100, 100);
    std::string text = v.ReportHeaderCaption;
    if (static_cast<int>(platform::Val(text)) != v.ReportHeaderYear) text = std::to_string(v.ReportHeaderYear) + " " + text;
    headline_->setText(ToQt("  " + text + "  "));
    const QColor back = FromStored(static_cast<std::int32_t>(v.ReportHeaderBackColour));
    const QColor fore = FromStored(static_cast<std::int32_t>(v.ReportHeaderForeColour));
    QPalette colours = headline_->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, fore);
    headline_->setPalette(colours);
    headline_->setAutoFillBackground(true);
    headline_->setFrameStyle(QFrame::Box | QFrame::Plain);
    headline_->adjustSize();
    place(headline_, 2 * 100 + logos_[0]->width() * kTwipsPerPixel, 100);
    headline_->show();
    rule_->setStyleSheet(QString("background: %1;").arg(back.name()));
    rule_->show();
    header_->setFrameStyle(QFrame::NoFrame);
    if (oneTeam) {
      frameHeight = 2 * 100 + imageSide;
      framed = true;
    }
    textTop = 100 + imageSide + 80;
  } else {
    rule_->hide();
    for (QLabel* logo : logos_) logo->hide();
    headline_->hide();
  }
  // The frame round the header at (10, 10), as wide as the window short of its scroll bar and 40 twips.
  header_->setVisible(framed);
  if (framed) header_->setGeometry(Px(10), Px(10), std::max(1, Px(W - V - 40)), std::max(1, Px(frameHeight)));
  // The rule across the window, 100 twips under the logo, three pixels thick.
  rule_->setGeometry(0, Px(100 + imageSide + 100), std::max(1, client_->width()), 3);
  // The first line at its top, as wide as the window short of the scroll bar and 160 twips.
  text_->setGeometry(0, Px(textTop), std::max(1, Px(W - V - 160)), PageHeight(Px(textTop)));
  for (QWidget* w : std::initializer_list<QWidget*>{header_, rule_, logos_[0], logos_[1], headline_}) w->raise();
  searchFrame_->raise();
  vscroll_->raise();
}

void ReportWindow::FillDocument(QTextDocument& document, double pointSize, bool forPrint) {
  const auto& v = reports::Viewer();
  document.clear();
  document.setDefaultFont(ReportFont(pointSize));
  QTextCursor cursor(&document);
  bool firstBlock = true;
  auto line = [&](const reports::PrintedLine& printed) {
    if (!firstBlock) cursor.insertBlock();
    firstBlock = false;
    QTextCharFormat format;
    if (printed.bold) format.setFontWeight(QFont::Bold);
    format.setFontUnderline(printed.underline);
    cursor.insertText(ToQt(printed.text), format);
  };
  if (forPrint) {
    // A box score prints the sections the game preferences choose.
    for (const auto& printed : reports::PrintedReportWithRecap(league::ProgramSetup())) line(printed);
    return;
  }
  // The screen shows the report's lines on their colours, headings as full-width bands.
  const auto& setup = league::ProgramSetup();
  auto colour = [&](std::size_t k) {
    // Stored as red in the low byte, then green and blue.
    const auto rgb = static_cast<std::uint32_t>(setup.Get(records::game_setup::ReportColors, k));
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
  };
  QTextCharFormat text, heading;
  text.setForeground(colour(0));
  heading.setForeground(colour(2));
  QTextBlockFormat band;
  band.setBackground(colour(3));
  // Each line is one blank and the line cut at 150 columns; the lines are
  // filled to the longest one's length, so the heading bands are of one
  // length and no blanks past the report's right edge make the window scroll
  // sideways.
  constexpr std::size_t kMostColumns = 150;
  std::size_t columns = 0;
  for (int i = 1; i <= v.ReportLineTotal; ++i) {
    const std::string& lineText = v.ReportLines[static_cast<std::size_t>(i)];
    if (reports::ShownOnScreen(v.ReportKind, lineText))
      columns = std::max(columns, std::min(kMostColumns, platform::RTrim(lineText).size()));
  }
  // Entry 0, the empty line before the first, stands at the top while the
  // scroll bar is at 0; each report line then has its block, a line not
  // shown the block of the next shown one.
  cursor.insertText(QString(), text);
  firstBlock = false;
  blockOfLine_.assign(static_cast<std::size_t>(v.ReportLineTotal) + 1, 0);
  lineOfBlock_.assign(1, 0);
  for (int i = 1; i <= v.ReportLineTotal; ++i) {
    const std::string& lineText = v.ReportLines[static_cast<std::size_t>(i)];
    blockOfLine_[static_cast<std::size_t>(i)] = static_cast<int>(lineOfBlock_.size());
    if (!reports::ShownOnScreen(v.ReportKind, lineText)) continue;
    const bool isHeading = reports::ScreenHeading(v.ReportKind, v.ReportLines, i);
    cursor.insertBlock(isHeading ? band : QTextBlockFormat());
    lineOfBlock_.push_back(i);
    cursor.insertText(ToQt(" " + platform::FixedText(lineText, columns)), isHeading ? heading : text);
  }
  // The lines past the report's last are empty, so that it too can stand at the top.
  for (int k = 0; k < kFillerLines; ++k) {
    cursor.insertBlock(QTextBlockFormat());
    lineOfBlock_.push_back(v.ReportLineTotal + 1 + k);
  }
  fillers_ = kFillerLines;
  background_ = colour(1);
}

void ReportWindow::Layout() {
  // Lines are laid out two points above the chosen size; the daily roster report at 80 per cent of that.
  const double size = ReportFontSize() + 2;
  FillDocument(*text_->document(), reports::Viewer().ReportKind == "DAILY" ? size * 0.8 : size, false);
  documentStale_ = false;
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, background_);
  text_->setPalette(palette);
  text_->moveCursor(QTextCursor::Start);
}

QString ReportWindow::ShownText() const {
  // The report's lines as shown, without the blanks that fill them to their
  // columns, nor the empty entry before them and the empty lines after.
  QStringList lines = text_->toPlainText().split('\n');
  if (!lines.isEmpty()) lines.removeFirst();
  for (int k = 0; k < fillers_ && !lines.isEmpty(); ++k) lines.removeLast();
  for (QString& line : lines) {
    while (line.endsWith(' ')) line.chop(1);
  }
  return lines.join('\n');
}

void ReportWindow::Search(const QString& phrase) {
  // The first line holding the phrase is brought to the top and picked out.
  text_->moveCursor(QTextCursor::Start);
  if (phrase.isEmpty() || !text_->find(phrase)) return;
  const int block = text_->textCursor().blockNumber();
  if (block >= 0 && block < static_cast<int>(lineOfBlock_.size()))
    vscroll_->setValue(std::min(vscroll_->maximum(), lineOfBlock_[static_cast<std::size_t>(block)]));
}

void ReportWindow::SetFontSize(int size) {
  league::SetSetupChoice(records::game_setup::ReportFontSize, size);
  league::SaveGameSetup();
  RefreshFontMenu();
  auto& v = reports::Viewer();
  v.ReportScrolled = 0;
  documentStale_ = true;
  ShowReport();
  SetWheelFocus();
}

void ReportWindow::closeEvent(QCloseEvent* e) {
  // Only the frame's close box: the window's own ways of closing hide it without this.
  if (e->spontaneous()) {
    unloaded_ = true;  // the advice's return is no activation of a report
    auto& setup = league::EditedProgramSetup();
    if (setup.Get(records::game_setup::AdviceShownVersion) != league::kProgramMajorVersion) {
      platform::ShowMessage("For faster report loading, always right-click any white or gray space to close this report.",
                            "Fast Loading Advice");
      setup.Set(records::game_setup::AdviceShownVersion, static_cast<std::int16_t>(league::kProgramMajorVersion));
      league::SaveGameSetup();
    }
  }
  QDialog::closeEvent(e);
}

void ReportWindow::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) {
    if (!isActiveWindow()) {
      // The program's active window is already the new one; none when another program took over.
      // A message box, or the file picker that stands in for the printer, is
      // none of the program's windows: back from it the page stays.
      const QWidget* now = QApplication::activeWindow();
      leftForOwnWindow_ = isVisible() && !unloaded_ && now != nullptr && !qobject_cast<const QMessageBox*>(now) &&
                          !qobject_cast<const QFileDialog*>(now);
    } else if (std::exchange(leftForOwnWindow_, false) && !std::exchange(skipNextActivation_, false) && isVisible() &&
               !unloaded_) {
      LoadReport();
    }
  }
  QDialog::changeEvent(e);
}

void ReportWindow::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    accept();
    return;
  }
  QDialog::mousePressEvent(e);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == text_->viewport() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    reports::Viewer().ReportScrolled = 0;
    accept();
    return true;
  }
  // The wheel turns the hidden wheel list, wherever over the page it is turned;
  // a fine wheel's parts of a notch add up.
  const bool page = watched == client_ || watched == text_->viewport() || (box_ && watched == box_->PageArea());
  if (page && e->type() == QEvent::Wheel) {
    wheelRest_ += static_cast<QWheelEvent*>(e)->angleDelta().y();
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    if (notches != 0) WheelTurned(notches);
    return true;
  }
  if (watched == client_ && e->type() == QEvent::Resize) {
    PlaceOnResize();
    if (box_ && box_->isVisibleTo(this)) box_->setGeometry(0, 0, std::max(1, vscroll_->x()), std::max(1, client_->height()));
    ShowReport();
  }
  return QDialog::eventFilter(watched, e);
}

void ReportWindow::SetHeaderAndFooter(const QString& header, const QString& footer) {
  auto& v = reports::Viewer();
  v.ReportHeaderText = platform::RTrim(FromQt(header));
  v.ReportFooterText = platform::RTrim(FromQt(footer));
}

namespace {

// The header dialog knows its close box from Cancel and Esc.
class HeaderDialog : public QDialog {
 public:
  using QDialog::QDialog;
  bool closedByBox = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    closedByBox = true;
    QDialog::closeEvent(e);
  }
};

}  // namespace

void ReportWindow::HeaderCommand() {
  HeaderDialog dialog(this);
  dialog.setWindowTitle("Report Header/Footer");
  if (parentWidget()) dialog.setWindowIcon(parentWidget()->window()->windowIcon());
  // Each caption stands over its box.
  auto* form = new QVBoxLayout(&dialog);
  auto* header = new QLineEdit(&dialog);
  auto* footer = new QLineEdit(&dialog);
  header->setObjectName("HeaderText");
  footer->setObjectName("FooterText");
  for (const auto& [caption, box] : {std::pair{"Report Header", header}, std::pair{"Report Footer", footer}}) {
    form->addWidget(new QLabel(caption, &dialog));
    form->addWidget(box);
  }
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton("&Ok", QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  form->addWidget(buttons);
  // Ok takes both boxes (empty ones remove the texts); Cancel and Esc remove
  // both; the close box leaves them as they were.
  connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (dialog.exec() == QDialog::Accepted)
    SetHeaderAndFooter(header->text(), footer->text());
  else if (!dialog.closedByBox)
    SetHeaderAndFooter(QString(), QString());
}

SaveAsDialog& ReportWindow::SaveDialog() {
  if (!saveAs_) saveAs_ = new SaveAsDialog(this);
  return *saveAs_;
}

reports::DiskChoice ReportWindow::AskDiskChoice() {
  if (!diskChoice_) diskChoice_ = new DiskChoiceDialog(this);
  return diskChoice_->Ask();
}

reports::SaveResult ReportWindow::SaveAsText(const QString& path) {
  // The text save beeps before it asks.
  return reports::SaveReportAsText(path.toStdString(), [this](const std::filesystem::path&, bool) {
    QApplication::beep();
    return AskDiskChoice();
  });
}

reports::SaveResult ReportWindow::SaveAsHtml(const QString& path) {
  return reports::SaveReportAsHtml(path.toStdString(), [this](const std::filesystem::path&, bool) { return AskDiskChoice(); });
}

void ReportWindow::SaveTextCommand() {
  const SaveAsDialog::Choice chosen = SaveDialog().Ask(".txt");
  if (chosen.folder.empty() || chosen.fileName.empty()) return;
  SaveAsText(QString::fromStdString(reports::ChosenReportPath(chosen.folder, chosen.fileName, ".txt").string()));
}

void ReportWindow::SaveHtmlCommand() {
  const SaveAsDialog::Choice chosen = SaveDialog().Ask(".htm");
  if (chosen.folder.empty() || chosen.fileName.empty()) return;
  SaveAsHtml(QString::fromStdString(reports::ChosenReportPath(chosen.folder, chosen.fileName, ".htm").string()));
}

void ReportWindow::PrintTo(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
  // The printout is the report's text alone: the header and footer texts, the lines.
  double top = 0;
  // Each report line one printed line: a line is never wrapped, and a report
  // too wide for the page at the chosen size prints smaller, its columns whole.
  QTextDocument document;
  document.documentLayout()->setPaintDevice(&printer);
  QTextOption oneLine;
  oneLine.setWrapMode(QTextOption::NoWrap);
  document.setDefaultTextOption(oneLine);
  double size = PrintFontSize();
  FillDocument(document, PrintFontSize(), true);
  double widest = 0;
  const QFontMetricsF metrics(ReportFont(PrintFontSize()), &printer);
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    widest = std::max(widest, metrics.horizontalAdvance(b.text()));
  if (widest > page.width()) {
    constexpr double kSmallestPrint = 4.0;
    size = std::max(kSmallestPrint, std::floor(size * page.width() / widest * 2) / 2);
    QFont font = ReportFont(PrintFontSize());
    font.setPointSizeF(size);
    document.setDefaultFont(font);
    // The lines' own formats carry no size: they take the smaller one.
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat smaller;
    smaller.setFontPointSize(size);
    all.mergeCharFormat(smaller);
  }
  document.setTextWidth(page.width());
  document.setDocumentMargin(0);
  // Pages break between lines. A page draws its own lines alone: a line
  // drawn past the foot and clipped would still be text of that page to a
  // reader's search and copy.
  auto* layout = document.documentLayout();
  double pageStart = 0, room = page.height() - top;
  painter.setPen(Qt::black);
  auto drawPage = [&](QTextBlock first, const QTextBlock& end) {
    for (QTextBlock b = first; b.isValid() && b != end; b = b.next())
      b.layout()->draw(&painter, QPointF(0, top - pageStart));  // a block's layout keeps its own position
  };
  QTextBlock pageFirst = document.begin();
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const QRectF line = layout->blockBoundingRect(b);
    if (line.bottom() - pageStart > room && line.top() > pageStart) {
      drawPage(pageFirst, b);
      printer.newPage();
      pageStart = line.top();
      pageFirst = b;
      top = 0;
      room = page.height();
    }
  }
  drawPage(pageFirst, QTextBlock());
  painter.end();
}

bool ReportWindow::PrintToPdf(const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  PrintTo(printer);
  return QFileInfo::exists(path);
}

void ReportWindow::PrintCommand() {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer set up: the printout goes to a PDF file of the user's choice.
    const QString path =
        QFileDialog::getSaveFileName(this, "Print to PDF file", LeagueFolderOnHost() + "/report.pdf", "PDF (*.pdf)");
    if (!path.isEmpty() && !PrintToPdf(path))
      QMessageBox::warning(this, "Report Not Printed", "The report could not be printed to " + path + ".");
    return;
  }
  // The system's default printer, asked nothing: the command prints at once.
  QPrinter printer(QPrinter::HighResolution);
  if (const QPrinterInfo chosen = QPrinterInfo::defaultPrinter(); !chosen.isNull())
    printer.setPrinterName(chosen.printerName());
  else
    printer.setPrinterName(QPrinterInfo::availablePrinters().front().printerName());
  PrintTo(printer);
}

}  // namespace halvar::ui
