#include "ui/report/report_window.h"

#include <QAction>
#include <QTextOption>
#include <QFontMetricsF>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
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
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QVBoxLayout>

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

constexpr int kLogoSide = 64;  // the header's logos, square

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
  layout->setContentsMargins(4, 4, 4, 4);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  searchRow_ = new QWidget(this);
  auto* searchRow = new QFormLayout(searchRow_);
  searchRow->setContentsMargins(0, 0, 0, 0);
  search_ = new QLineEdit(this);
  search_->setToolTip(" Enter a player, team, or any phrase. ");
  searchRow->addRow("Search", search_);
  layout->addWidget(searchRow_);
  header_ = new QFrame(this);
  header_->setObjectName("HeaderShape");
  auto* headerRow = new QHBoxLayout(header_);
  for (int k = 0; k < 2; ++k) {
    logos_[k] = new QLabel(header_);
    logos_[k]->setObjectName(QString("TeamImage%1").arg(k + 1));
    logos_[k]->setFixedSize(kLogoSide, kLogoSide);
    logos_[k]->setAlignment(Qt::AlignCenter);
  }
  headline_ = new QLabel(header_);
  headline_->setObjectName("HeadlineLabel");
  headline_->setTextFormat(Qt::PlainText);
  QFont big = headline_->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  headline_->setFont(big);
  auto* middle = new QVBoxLayout;
  middle->addStretch();
  middle->addWidget(headline_);
  rule_ = new QFrame(header_);
  rule_->setObjectName("HeadlineUnderline");
  rule_->setFixedHeight(3);
  middle->addWidget(rule_);
  middle->addStretch();
  headerRow->addWidget(logos_[0]);
  headerRow->addLayout(middle, 1);
  headerRow->addWidget(logos_[1]);
  header_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout->addWidget(header_);
  header_->hide();
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A right click anywhere in the report closes it, and so does a left click on its lines.
  text_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(text_, &QWidget::customContextMenuRequested, this, [this] { accept(); });
  text_->viewport()->installEventFilter(this);
  layout->addWidget(text_, 1);
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& phrase) { Search(phrase); });
  BuildMenu();
  const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) resize(ReportWindowSize(screen->geometry().size()));
  else OpenFitted(this, {1000, 720});
}

void ReportWindow::BuildMenu() {
  auto* bar = static_cast<QMenuBar*>(layout()->menuBar());
  QMenu* file = bar->addMenu("&File");
  file->addAction("&Print", this, [this] { PrintCommand(); });
  file->addAction("&Disk", this, [this] { SaveTextCommand(); });
  file->addAction("&Html", this, [this] { SaveHtmlCommand(); });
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
  file->addAction("&Email League Members", this, [] { reports::MailReportToLeague(); });
  file->addAction("Report Header", this, [this] { HeaderCommand(); });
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
  searchRow_->setVisible(!shown);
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
  // The font sizes and colours last saved, unless a game holds the setup.
  if (!league::Game().GameInProgress) league::LoadGameSetup();
  reports::ReadReportIntoLines();
  // Its top edge near the screen's top (200 twips), across the screen's middle.
  if (const QScreen* screen = this->screen()) {
    constexpr int kTopEdge = 200 / 15;
    const QRect area = screen->geometry();
    move(area.x() + std::max(0, (area.width() - frameGeometry().width()) / 2), area.y() + kTopEdge);
  }
  v.ReportTopLine = 0;
  v.ReportWindowActive = 1;
  v.ReportScrolled = 0;
  // A box score's own game: the stored box when it is the one the report
  // holds, else the game in memory. Its headline captions the window.
  const bool boxKind = v.ReportKind.starts_with("BOX");
  boxInformation_->setEnabled(boxKind && !league::Game().GameInProgress);
  std::vector<std::string> lines;
  reports::BoxView view;
  if (boxKind) {
    lines.assign(v.ReportLines.begin() + 1, v.ReportLines.begin() + 1 + v.ReportLineTotal);
    const std::string& stored = season::Box().ShownBoxName;
    // A stored game's report is captioned by the headline its opening gave
    // it (its entry in the scores or the schedule); the box read again here
    // for the pages leaves that caption as it was.
    const std::string given = platform::RTrim(season::Box().BoxReportCaption);
    bool storedShown = false;
    if (!lines.empty() && !stored.empty()) {
      view = reports::LoadBoxView(stored);
      season::Box().BoxReportCaption = given;
      for (std::size_t k = 1; view.ok && k <= 3; ++k)
        if (k < view.input.lines.size() && k <= lines.size() &&
            platform::RTrim(view.input.lines[k]) != platform::RTrim(lines[k - 1]))
          view.ok = false;
      storedShown = view.ok;
    }
    // A stored game of an older format is not read: its empty report is
    // shown under its caption, with no game drawn above it.
    const bool unread = lines.empty() && !given.empty();
    if (!view.ok && !unread)
      view = reports::BoxViewOfLoadedGame(lines, league::Game().GameInProgress, reports::CurrentBoxGameContext());
    if (v.ReportKind == "BOX" && (storedShown || unread) && !given.empty()) v.BoxHeadline = given;
    else if (v.ReportKind == "BOX" && view.ok) v.BoxHeadline = view.headline;
  }
  const std::string& caption = v.ReportKind == "BOX" && !v.ReportHeadline.empty() ? v.ReportHeadline : v.BoxHeadline;
  setWindowTitle(v.ReportKind == "BOX" && !caption.empty() ? ToQt(caption) : QString("Halvar! PC Baseball Stat Report"));
  RefreshFontMenu();
  Layout();
  ShowHeader(boxKind && view.ok ? &view : nullptr);
  // A box score in "Complete Tabbed Box" style shows in its pages.
  const bool tabbed = boxKind && league::ProgramSetup().Get(records::game_setup::BoxStyle) == 1;
  if (!tabbed) {
    ShowBoxPages(false);
    return;
  }
  header_->hide();
  if (!box_) {
    box_ = new BoxPagesView(
        this,
        [this](const std::string& film, int play) {
          if (!film.empty()) OpenBoxFilm(this, film, play);
        },
        [this] { accept(); });
    static_cast<QVBoxLayout*>(QDialog::layout())->addWidget(box_, 1);
  }
  ShowBoxPages(true);
  box_->SetView(std::move(view));
}

void ReportWindow::ShowHeader(const reports::BoxView* view) {
  const auto& v = reports::Viewer();
  header_->setStyleSheet(QString());
  rule_->hide();
  headline_->setAutoFillBackground(false);
  headline_->setPalette(palette());
  headline_->setFrameStyle(QFrame::NoFrame);
  headline_->setAlignment(Qt::AlignCenter);
  if (v.ReportKind == "BOX" && view) {
    // The logos at either side, the score between them, a frame round all.
    for (int side = 1; side <= 2; ++side) {
      const std::string& path = view->teamLogoPaths[static_cast<std::size_t>(side)];
      ShowLogo(logos_[side - 1], path.empty() ? QPixmap() : QPixmap(QString::fromStdString(path)));
    }
    headline_->setText(ToQt(view->headline));
    header_->setFrameStyle(QFrame::Box | QFrame::Plain);
    header_->show();
    return;
  }
  const int club = v.ReportHeaderTeam;
  if (v.ReportKind == "TEAM" && club >= 1 && club <= records::team::kLeagueTeams) {
    const auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(club)];
    ShowLogo(logos_[0], ClubLogo(club));
    logos_[1]->hide();
    // The club's name under its season, in its colours, over a rule of its colour.
    std::string text = platform::Trim(team.Get(records::team::City)) + " " + platform::Trim(team.Get(records::team::Nickname));
    const int year = team.Get(records::team::Year);
    if (year > 0 && std::atoi(text.c_str()) != year) text = std::to_string(year) + " " + text;
    headline_->setText(ToQt("  " + text + "  "));
    const QColor back = FromStored(team.Get(records::team::BackgroundColor));
    const QColor fore = FromStored(team.Get(records::team::ForegroundColor));
    QPalette colours = headline_->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, fore);
    headline_->setPalette(colours);
    headline_->setAutoFillBackground(true);
    headline_->setFrameStyle(QFrame::Box | QFrame::Plain);
    headline_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rule_->setStyleSheet(QString("background: %1;").arg(back.name()));
    rule_->show();
    header_->setFrameStyle(QFrame::NoFrame);
    header_->show();
    return;
  }
  header_->hide();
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
  for (int i = 1; i <= v.ReportLineTotal; ++i) {
    const std::string& lineText = v.ReportLines[static_cast<std::size_t>(i)];
    if (!reports::ShownOnScreen(v.ReportKind, lineText)) continue;
    const bool isHeading = reports::ScreenHeading(v.ReportKind, v.ReportLines, i);
    if (!firstBlock) cursor.insertBlock(isHeading ? band : QTextBlockFormat());
    else if (isHeading) cursor.setBlockFormat(band);
    firstBlock = false;
    cursor.insertText(ToQt(" " + platform::FixedText(lineText, columns)), isHeading ? heading : text);
  }
  background_ = colour(1);
}

void ReportWindow::Layout() {
  // Lines are laid out two points above the chosen size; the daily roster report at 80 per cent of that.
  const double size = ReportFontSize() + 2;
  FillDocument(*text_->document(), reports::Viewer().ReportKind == "DAILY" ? size * 0.8 : size, false);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, background_);
  text_->setPalette(palette);
  text_->moveCursor(QTextCursor::Start);
  if (!search_->text().isEmpty()) Search(search_->text());
}

QString ReportWindow::ShownText() const {
  // The lines as shown, without the blanks that fill them to their columns.
  QStringList lines = text_->toPlainText().split('\n');
  for (QString& line : lines) {
    while (line.endsWith(' ')) line.chop(1);
  }
  return lines.join('\n');
}

void ReportWindow::Search(const QString& phrase) {
  text_->moveCursor(QTextCursor::Start);
  if (!phrase.isEmpty()) text_->find(phrase);
}

void ReportWindow::SetFontSize(int size) {
  league::SetSetupChoice(records::game_setup::ReportFontSize, size);
  league::SaveGameSetup();
  RefreshFontMenu();
  Layout();
}

void ReportWindow::closeEvent(QCloseEvent* e) {
  // Only the frame's close box: the window's own ways of closing hide it without this.
  if (e->spontaneous()) {
    auto& setup = league::EditedProgramSetup();
    if (setup.Get(records::game_setup::AdviceShownVersion) != league::kProgramMajorVersion) {
      platform::ShowMessage("For faster report loading, always right-click any white or gray space to close this report.",
                            "Fast Loading Advice");
      setup.Set(records::game_setup::AdviceShownVersion, static_cast<std::int16_t>(league::kProgramMajorVersion));
      league::SaveGameSetup();
    }
    unloaded_ = true;
  }
  QDialog::closeEvent(e);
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
  // The club's or the game's header, as the window shows it, at the top of the first page.
  double top = 0;
  if (header_ && header_->isVisibleTo(this) && header_->width() > 0) {
    const double scale = std::min(page.width() / header_->width(), printer.resolution() / 96.0);
    painter.save();
    painter.scale(scale, scale);
    header_->render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    painter.restore();
    top = header_->height() * scale + printer.resolution() / 8.0;
  }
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
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

}  // namespace halvar::ui
