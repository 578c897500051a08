#include "ui/report/box_pages_view.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "league/files/setup.h"
#include "platform/basic.h"
#include "ui/platform/brand_picture.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/window_size.h"

namespace halvar::ui {

namespace {

constexpr double kTwipsPerPixel = 15;
// The line score's height, shared among its four rows.
constexpr int kLineScoreHeight = 66;

// The brand picture under every page, drawn once.
const QPixmap& Brand() {
  static const QPixmap brand = BrandPicture(40);
  return brand;
}

constexpr int kScrollStep = 20;  // 300 twips
constexpr int kButtonPoints = 12;  // the page buttons' designed size

QColor Colour(reports::BoxColour c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString Styled(reports::BoxColour fore, reports::BoxColour back) {
  return QString("color: %1; background: %2;").arg(Colour(fore).name(), Colour(back).name());
}

// A photo file that passes but cannot be read as a picture leaves the picture empty.
QPixmap PictureOf(const reports::BoxPhoto& photo, QSize size) {
  if (!photo.photoPath.empty() && reports::PictureUsable(photo.photoPath, {".BMP", ".GIF", ".JPG", "JPEG"})) {
    QPixmap p(QString::fromStdString(photo.photoPath));
    return p.isNull() ? QPixmap() : p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return GenericPlayerPicture(photo.position, photo.leftThrower, size);
}

}  // namespace

QPixmap GenericPlayerPicture(int position, bool leftThrower, QSize size) {
  QPixmap p(size);
  p.fill(QColor(200, 205, 215));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // A head and shoulders, the cap in the role's colour.
  static const QColor kRole[] = {QColor(90, 90, 90),   QColor(30, 60, 140), QColor(140, 40, 40), QColor(40, 110, 50),
                                 QColor(150, 100, 20), QColor(150, 100, 20), QColor(150, 100, 20), QColor(90, 90, 90)};
  const int role = position == 1 ? 1 : position == 2 ? 2 : position == 3 ? 3 : position >= 4 && position <= 6 ? 4 : 0;
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(70, 80, 100));
  g.drawEllipse(QRectF(w * 0.1, h * 0.62, w * 0.8, h * 0.6));
  g.setBrush(QColor(225, 190, 160));
  g.drawEllipse(QRectF(w * 0.3, h * 0.25, w * 0.4, h * 0.42));
  g.setBrush(kRole[role]);
  g.drawChord(QRectF(w * 0.28, h * 0.2, w * 0.44, h * 0.3), 0, 180 * 16);
  g.drawRect(QRectF(leftThrower ? w * 0.18 : w * 0.5, h * 0.33, w * 0.32, h * 0.04));
  g.setPen(Qt::white);
  QFont f("Arial");
  f.setPixelSize(std::max(8, static_cast<int>(h / 9)));
  f.setBold(true);
  g.setFont(f);
  static const char* kLetters[] = {"", "P", "C", "1B", "IF", "IF", "IF", "OF", "OF", "OF"};
  g.drawText(QRectF(0, h * 0.84, w, h * 0.16), Qt::AlignCenter,
             QString(position >= 1 && position <= 9 ? kLetters[position] : "OF") + (leftThrower ? " L" : " R"));
  return p;
}

// The page: each cell a rectangle of text on its colours.
class BoxPageCanvas : public QWidget {
 public:
  explicit BoxPageCanvas(BoxPagesView* owner) : QWidget(owner), owner_(owner) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    setMouseTracking(true);
  }
  void SetPage(const reports::BoxPage* page) {
    page_ = page;
    resize(parentWidget() ? parentWidget()->width() : width(), std::max(1, static_cast<int>(page->height / kTwipsPerPixel)));
    update();
  }
  const reports::BoxCell* CellAt(QPoint at) const {
    if (!page_) return nullptr;
    for (const reports::BoxCell& c : page_->cells)
      if (Rect(c).contains(at)) return &c;
    return nullptr;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!page_) return;
    QPainter g(this);
    QFont f("Arial");
    f.setPointSizeF(std::max(4, page_->labelFontSize) * 0.75);
    g.setFont(f);
    for (const reports::BoxCell& c : page_->cells) {
      const QRect r = Rect(c);
      if (r.width() <= 0) continue;
      g.fillRect(r, Colour(c.back));
      g.setPen(Colour(c.fore));
      const int align = (c.align == reports::BoxAlign::Left    ? Qt::AlignLeft
                         : c.align == reports::BoxAlign::Right ? Qt::AlignRight
                                                               : Qt::AlignHCenter) |
                        Qt::AlignVCenter;
      g.drawText(r, align | Qt::TextSingleLine, ToQt(c.text));
    }
    // The brand picture under the page.
    if (page_->logoShown)
      g.drawPixmap(static_cast<int>(page_->logoLeft / kTwipsPerPixel), static_cast<int>(page_->logoTop / kTwipsPerPixel),
                   Brand());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton) {
      owner_->close_();
      return;
    }
    const reports::BoxCell* c = CellAt(e->pos());
    if (c && c->play > 0) owner_->OpenPlay(c->play);
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      const auto* help = static_cast<QHelpEvent*>(e);
      const reports::BoxCell* c = CellAt(help->pos());
      setToolTip(c && !c->tooltip.empty() ? ToQt(c->tooltip) : QString());
    }
    return QWidget::event(e);
  }

 private:
  // Edges, not sizes, go to pixels: cells that meet or overlap in twips (the
  // recap's rows overlap by 7) then meet in pixels too, with no seam.
  static QRect Rect(const reports::BoxCell& c) {
    const int left = TwipsToPixels(c.left), top = TwipsToPixels(c.top);
    const int right = TwipsToPixels(static_cast<double>(c.left) + c.width);
    const int bottom = TwipsToPixels(static_cast<double>(c.top) + c.height);
    return QRect(left, top, right - left, std::max(1, bottom - top));
  }
  BoxPagesView* owner_;
  const reports::BoxPage* page_ = nullptr;
};

BoxPagesView::BoxPagesView(QWidget* parent, PlayOpener openPlay, std::function<void()> close)
    : QWidget(parent), openPlay_(std::move(openPlay)), close_(std::move(close)) {
  setObjectName("BoxPages");
  BuildHeader();
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("BackgroundPicture");
  scroll_->setWidgetResizable(false);
  scroll_->setStyleSheet("QScrollArea { background: rgb(255, 224, 192); }");
  // The page is moved by the report window's scroll bar and wheel list, in
  // steps of 300 twips (ScrollPageTo): the area shows no bar of its own.
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  canvas_ = new BoxPageCanvas(this);
  canvas_->setObjectName("BoxPicture");
  scroll_->setWidget(canvas_);
  // The page is laid out to the width the scroll area shows: the first time a
  // window opens, that width comes only once the window is on the screen,
  // after this view's own resize.
  scroll_->viewport()->installEventFilter(this);
  for (int i = 1; i <= reports::kBoxPageCount; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString("BoxButton%1").arg(i));
    b->setFont(QFont("Arial", kButtonPoints, QFont::Bold));
    b->setFlat(true);
    b->setAutoFillBackground(true);
    connect(b, &QPushButton::clicked, this, [this, i] { ClickPage(i); });
    buttons_[static_cast<std::size_t>(i)] = b;
  }
  PlaceFrame();
}

namespace {

// The header band's designed places, in pixels of twips / 15: the team labels
// and logos in the corners, the picture captions and the pitchers' captions.
constexpr int kBandMargin = 7;                     // 100 twips: the team labels' corner
constexpr QSize kTeamLabelSize{100, 32};
constexpr QSize kLogoSize{100, 100};
constexpr QSize kPhotoCaptionSize{76, 30};
constexpr int kNarrowestCaption = 44;              // a picture's caption on a small screen
constexpr int kCellPadding = 2;                    // a line score cell's room beside its figure and margins
constexpr double kPhotoHeightShare = 1.5;          // a batter's picture, as high to its width
constexpr double kPitcherWidthShare = 0.666;       // a pitcher's picture, as wide to its height
constexpr double kPitcherCaptionToLogo = 1.3;      // the pitcher captions, to the logo's width
constexpr double kPitcherCaptionToGrid = 0.4;      // at most this share of the line score's width
constexpr double kCaptionRowUnderBand = 0.7;       // the band ends 0.7 of a caption below the logo
constexpr int kHeadlineDesignedHeight = 435;
int Px(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// The band lays its pictures out itself whenever its size changes.
class HeaderBand : public QWidget {
 public:
  HeaderBand(QWidget* parent, std::function<void()> place) : QWidget(parent), place_(std::move(place)) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    place_();
  }

 private:
  std::function<void()> place_;
};

}  // namespace

void BoxPagesView::BuildHeader() {
  auto* band = new HeaderBand(this, [this] { PlaceHeader(); });
  band_ = band;
  band->setObjectName("HeaderShape");
  band->setAutoFillBackground(true);
  QPalette white = band->palette();
  white.setColor(QPalette::Window, Qt::white);
  band->setPalette(white);
  // Its height: the logo's foot and most of a picture caption under it.
  band->setFixedHeight(kBandMargin + kTeamLabelSize.height() + Px(20) + kLogoSize.height() +
                       static_cast<int>(kCaptionRowUnderBand * kPhotoCaptionSize.height()) + Px(100));
  headline_ = new QLabel(band);
  headline_->setFont(QFont("Arial", 18, QFont::Bold));
  headline_->setAlignment(Qt::AlignCenter);
  grid_ = new QTableWidget(band);
  grid_->setObjectName("ScoreGrid");
  grid_->setFont(QFont("Arial", 9, QFont::Bold));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // Columns and rows as narrow as the window's scale makes them.
  grid_->horizontalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The film's search: a frame captioned "Search" holding its text box.
  searchFrame_ = new QGroupBox("Search", band);
  searchFrame_->setObjectName("SearchFrame");
  search_ = new QLineEdit(searchFrame_);
  search_->setObjectName("SearchText");
  search_->setFixedWidth(260);
  auto* searchLayout = new QVBoxLayout(searchFrame_);
  searchLayout->setContentsMargins(6, 2, 6, 4);
  searchLayout->addWidget(search_);
  searchFrame_->adjustSize();
  searchFrame_->hide();
  connect(search_, &QLineEdit::textChanged, this, [this] {
    if (PageCaption() != "Film") return;
    ShowPage(page_);
    search_->setFocus();
  });
  for (int s = 1; s <= 2; ++s) {
    const auto k = static_cast<std::size_t>(s);
    teams_[k] = new QLabel(band);
    teams_[k]->setFont(QFont("Arial", 9, QFont::Bold));
    teams_[k]->setAlignment(Qt::AlignCenter);
    teams_[k]->setFixedSize(kTeamLabelSize);
    logos_[k] = new QLabel(band);
    logos_[k]->setAlignment(Qt::AlignCenter);
    logos_[k]->setFixedSize(kLogoSize);
    pitcherPictures_[k] = new QLabel(band);
    pitcherPictures_[k]->setObjectName(QString("PitcherImage%1").arg(s));
    pitcherCaptions_[k] = new QLabel(band);
    pitcherCaptions_[k]->setObjectName(QString("PITCHERLabel%1").arg(s));
    pitcherCaptions_[k]->setFont(QFont("Arial", 8, QFont::Bold));
    pitcherCaptions_[k]->setAlignment(Qt::AlignCenter);
    for (int j = 1; j <= 3; ++j) {
      const std::size_t c = static_cast<std::size_t>((s - 1) * 3 + j);
      photos_[c] = new QLabel(band);
      photos_[c]->setObjectName(QString("PlayerImage%1").arg(c));
      photoCaptions_[c] = new QLabel(band);
      photoCaptions_[c]->setObjectName(QString("PlayerImageLabel%1").arg(c));
      photoCaptions_[c]->setFont(QFont("Arial", 7, QFont::Bold));
      photoCaptions_[c]->setAlignment(Qt::AlignCenter);
      photoCaptions_[c]->setFixedSize(kPhotoCaptionSize);
      // A picture as wide as its caption and half as high again.
      photos_[c]->setFixedSize(kPhotoCaptionSize.width(),
                               static_cast<int>(kPhotoHeightShare * kPhotoCaptionSize.width()));
      photos_[c]->setScaledContents(true);
    }
  }
}

void BoxPagesView::PlaceHeader() {
  if (!band_) return;
  const int width = band_->width(), height = band_->height();
  const int gap = Px(30);
  // The clubs in the corners, each logo under its club's label.
  teams_[1]->move(kBandMargin, kBandMargin);
  teams_[2]->move(width - kBandMargin - kTeamLabelSize.width(), kBandMargin);
  for (int s = 1; s <= 2; ++s) logos_[static_cast<std::size_t>(s)]->move(teams_[static_cast<std::size_t>(s)]->x(), kBandMargin + kTeamLabelSize.height() + Px(20));
  // The headline at the top, the line score 20 under it, both centred on the
  // window's half width less its scroll bar (the view ends at the bar). Under
  // the headline's designed place (950 down) the pitchers' captions, level
  // with the batters' captions, would cover the home side's line.
  const int centre = this->width() / 2 - scrollBarWidth_ / 2 - band_->x();
  const int headlineWidth = std::min(width, headline_->sizeHint().width());
  headline_->setGeometry(centre - headlineWidth / 2, Px(20), headlineWidth,
                         std::max(Px(kHeadlineDesignedHeight), headline_->sizeHint().height()));
  grid_->move(centre - grid_->width() / 2, headline_->y() + headline_->height() + Px(20));
  // The batters' pictures outward from the logos, their captions under them:
  // the visitors' rightward from the visiting logo, the home side's leftward.
  // Three pictures a side between its logo and the line score: narrower
  // than designed where the window is (a small screen), never past the score.
  const int room = std::min(grid_->x(), width - grid_->x() - grid_->width()) - (kBandMargin + kLogoSize.width() + Px(100)) - 3 * gap;
  const int photoWidth = std::clamp(room / 3, kNarrowestCaption, kPhotoCaptionSize.width());
  for (int c = 1; c <= 6; ++c) {
    photoCaptions_[static_cast<std::size_t>(c)]->setFixedSize(photoWidth, kPhotoCaptionSize.height());
    photos_[static_cast<std::size_t>(c)]->setFixedSize(photoWidth, static_cast<int>(kPhotoHeightShare * photoWidth));
  }
  const int captionTop = kBandMargin + photos_[1]->height() + Px(10);
  for (int c = 1; c <= 6; ++c) {
    QLabel* caption = photoCaptions_[static_cast<std::size_t>(c)];
    int left;
    if (c == 1) left = logos_[1]->x() + logos_[1]->width() + Px(100);
    else if (c == 4) left = logos_[2]->x() - caption->width() - Px(100);
    else if (c < 4) left = photoCaptions_[static_cast<std::size_t>(c - 1)]->x() + photoCaptions_[static_cast<std::size_t>(c - 1)]->width() + gap;
    else left = photoCaptions_[static_cast<std::size_t>(c - 1)]->x() - caption->width() - gap;
    caption->move(left, captionTop);
    QLabel* picture = photos_[static_cast<std::size_t>(c)];
    picture->move(left + caption->width() / 2 - picture->width() / 2, teams_[1]->y());
  }
  // The pitchers under the line score, flush with its edges, as high as the
  // band leaves under it; their captions on the inner side, level at the foot
  // with the batters' captions.
  const int pitcherHeight = std::max(1, height - grid_->y() - grid_->height() - Px(30) - Px(100));
  const int pitcherWidth = static_cast<int>(kPitcherWidthShare * pitcherHeight);
  int captionWidth = static_cast<int>(kPitcherCaptionToLogo * kLogoSize.width());
  if (kPitcherCaptionToGrid * grid_->width() < captionWidth) captionWidth = static_cast<int>(kPitcherCaptionToGrid * grid_->width());
  const QSize captionSize(captionWidth, 32);
  const int pitcherTop = height - pitcherHeight - Px(100);
  const int pitcherCaptionTop = captionTop + kPhotoCaptionSize.height() - captionSize.height();
  pitcherPictures_[1]->setGeometry(grid_->x(), pitcherTop, pitcherWidth, pitcherHeight);
  pitcherPictures_[2]->setGeometry(grid_->x() + grid_->width() - pitcherWidth, pitcherTop, pitcherWidth, pitcherHeight);
  pitcherCaptions_[1]->setGeometry(pitcherPictures_[1]->x() + pitcherWidth + gap, pitcherCaptionTop, captionSize.width(),
                                   captionSize.height());
  pitcherCaptions_[2]->setGeometry(pitcherPictures_[2]->x() - captionSize.width() - gap, pitcherCaptionTop,
                                   captionSize.width(), captionSize.height());
  // Each picture cleared first: a side with no pitcher of record stands empty.
  for (int s = 1; s <= 2; ++s) {
    const auto k = static_cast<std::size_t>(s);
    const bool named = !view_.pitcherCaptions[k].empty();
    pitcherPictures_[k]->setPixmap(named ? PictureOf(view_.pitchers[k], pitcherPictures_[k]->size()) : QPixmap());
    pitcherPictures_[k]->setToolTip(named ? ToQt(view_.pitchers[k].tooltip) : QString());
  }
  // The film's search box takes the pitchers' place, centred under the line score.
  searchFrame_->move(grid_->x() + grid_->width() / 2 - searchFrame_->width() / 2, height - searchFrame_->height() - Px(40));
}

void BoxPagesView::SetView(reports::BoxView view) {
  view_ = std::move(view);
  lineScoreWidth_ = 0;
  const auto& in = view_.input;
  headline_->setText(ToQt(platform::Trim(view_.headline)));
  for (int s = 1; s <= 2; ++s) {
    const auto k = static_cast<std::size_t>(s);
    teams_[k]->setText(ToQt(view_.teamLabels[k]));
    teams_[k]->setStyleSheet(Styled(in.sides[k].fore, in.sides[k].back));
    QPixmap logo(QString::fromStdString(view_.teamLogoPaths[k]));
    logos_[k]->setVisible(!view_.teamLogoPaths[k].empty() && !logo.isNull());
    if (!logo.isNull()) logos_[k]->setPixmap(logo.scaled(80, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The pitcher captions by the colour scheme.
    const int scheme = in.colourScheme;
    const QString style = scheme == 0   ? Styled(in.sides[k].fore, in.sides[k].back)
                          : scheme == 1 ? Styled(reports::kBoxWhite, reports::kBoxBlack)
                                        : Styled(reports::kBoxWhite, reports::kBoxNavy);
    pitcherCaptions_[k]->setText(ToQt(view_.pitcherCaptions[k]));
    // Any other scheme leaves the pitchers' captions as they are.
    if (scheme >= 0 && scheme <= 2) pitcherCaptions_[k]->setStyleSheet(style);
    pitcherPictures_[k]->setVisible(view_.photoRowBuilt);
    for (int j = 1; j <= 3; ++j) {
      const std::size_t c = static_cast<std::size_t>((s - 1) * 3 + j);
      const bool shown = static_cast<std::size_t>(j) <= view_.photos[k].size();
      photos_[c]->setVisible(shown);
      photoCaptions_[c]->setVisible(shown);
      if (!shown) continue;
      const auto& photo = view_.photos[k][static_cast<std::size_t>(j - 1)];
      photos_[c]->setPixmap(PictureOf(photo, photos_[c]->size()));
      photos_[c]->setToolTip(ToQt(photo.tooltip));
      photoCaptions_[c]->setText(ToQt(photo.caption));
      photoCaptions_[c]->setStyleSheet(pitcherCaptions_[k]->styleSheet());  // the colours of the side's pitcher caption
    }
  }
  FillLineScore();
  PlaceHeader();
  const auto captions = reports::BoxButtonCaptions(in.sides[1].abbreviation, in.sides[2].abbreviation);
  for (int i = 1; i <= reports::kBoxPageCount; ++i) buttons_[static_cast<std::size_t>(i)]->setText(ToQt(captions[static_cast<std::size_t>(i)]));
  FitButtonCaptions();
  markedByClick_ = false;
  ShowPage(reports::ChosenBoxPage());
}

// The line score, its columns scaled by the window's width; built again as the
// width changes.
void BoxPagesView::FillLineScore() {
  const auto& in = view_.input;
  const int windowWidth = std::max(1, width()), windowHeight = std::max(1, height());
  if (windowWidth == lineScoreWidth_ && grid_->columnCount() > 0) return;
  lineScoreWidth_ = windowWidth;
  const reports::LineScoreGrid g =
      reports::BuildLineScore(in.lines, view_.figures, windowWidth * kTwipsPerPixel, windowHeight * kTwipsPerPixel);
  grid_->clear();
  grid_->setRowCount(4);
  grid_->setColumnCount(g.columns);
  int total = 0;
  const QFontMetrics metrics(grid_->font());
  // The view draws a cell's text inside the style's focus margin on either side.
  const int padding = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + kCellPadding;
  for (int x = 0; x < g.columns; ++x) {
    int w = std::max(1, static_cast<int>(std::lround(g.rows[0][static_cast<std::size_t>(x)].width / kTwipsPerPixel)));
    for (int r = 0; r < 4; ++r) {
      const std::string& text = g.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)].text;
      auto* item = new QTableWidgetItem(ToQt(x == 0 ? platform::RTrim(text) : platform::Trim(text)));
      item->setTextAlignment(x == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      grid_->setItem(r, x, item);
      // On a narrow window the scaled column would cut its figures ("10"
      // hits shown as "..."): a column is at least as wide as they are.
      if (!item->text().isEmpty()) w = std::max(w, metrics.horizontalAdvance(item->text()) + padding);
    }
    grid_->setColumnWidth(x, w);
    total += w;
  }
  // Shares of the grid's height: headings, the two clubs, the strip under them.
  const double shares[4] = {0.32, 0.3, 0.3, 0.08};
  int rows = 0;
  for (int r = 0; r < 4; ++r) {
    const int h = std::max(1, static_cast<int>(std::lround(kLineScoreHeight * shares[r])));
    grid_->setRowHeight(r, h);
    rows += h;
  }
  grid_->setFixedSize(total + 2 * grid_->frameWidth(), rows + 2 * grid_->frameWidth());
  // Room for both clubs' pictures, at their narrowest, on either side of the line score.
  band_->setMinimumWidth(2 * (kBandMargin + kLogoSize.width() + Px(100) + 3 * kNarrowestCaption + 3 * Px(30)) +
                         grid_->width());
}

QString BoxPagesView::PageCaption() const {
  return ToQt(reports::BoxPageCaption(page_, view_.input.sides[1].abbreviation, view_.input.sides[2].abbreviation));
}

void BoxPagesView::ClickPage(int number) {
  if (number == page_ && !shown_.cells.empty()) return;  // the chosen page already
  reports::ChooseBoxPage(number);
  markedByClick_ = true;
  // The new page from its top: the window's scroll bar back to 1 and its
  // wheel list to its first item, with the focus.
  scroll_->verticalScrollBar()->setValue(0);
  if (pageChosen_) pageChosen_();
  ShowPage(number);
}

QWidget* BoxPagesView::PageArea() const { return scroll_->viewport(); }

void BoxPagesView::ScrollPageTo(int value) {
  // The page's top 300 twips up for each step past the first, held where its
  // foot meets the frame's; a page no taller than the frame stays at the top.
  QScrollBar* bar = scroll_->verticalScrollBar();
  bar->setValue(std::clamp(kScrollStep * (value - 1), 0, bar->maximum()));
}

void BoxPagesView::SetScrollBarWidth(int width) {
  if (width == scrollBarWidth_) return;
  scrollBarWidth_ = width;
  PlaceHeader();
}

void BoxPagesView::PlaceFrame() {
  const auto px = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
  const double width = this->width() * kTwipsPerPixel, height = this->height() * kTwipsPerPixel;
  // The header band at (10, 10), as wide as the window short of its scroll
  // bar and 40 twips; the page's frame 20 under it, down to the buttons.
  constexpr double kBandCorner = 10, kUnderBand = 20, kButtonHeight = 330;
  band_->setGeometry(px(kBandCorner), px(kBandCorner), std::max(1, px(width - 40)), band_->height());
  const double bandHeight = band_->height() * kTwipsPerPixel;
  const double frameHeight = (height + 50) - bandHeight - kBandCorner - kButtonHeight - 110;
  scroll_->setGeometry(band_->x(), px(kBandCorner + bandHeight + kUnderBand), band_->width(), std::max(1, px(frameHeight)));
  // The nine page buttons along the window's foot, 20 twips above it: an
  // eighth of the page's width each, then, as the set-up lays them, a ninth.
  const double pageWidth = scroll_->width() * kTwipsPerPixel;
  for (const double share : {8.0, 9.0})
    for (int i = 1; i <= reports::kBoxPageCount; ++i) {
      const double w = pageWidth / share;
      buttons_[static_cast<std::size_t>(i)]->setGeometry(px((i - 1) * w), px(height - kButtonHeight - 20), px(w),
                                                          px(kButtonHeight));
    }
}

void BoxPagesView::ShowPage(int number) {
  page_ = number >= 1 && number <= reports::kBoxPageCount ? number : 1;
  for (int i = 1; i <= reports::kBoxPageCount; ++i) {
    const bool chosen = i == page_;
    buttons_[static_cast<std::size_t>(i)]->setStyleSheet(
        chosen ? QString("QPushButton { background: black; color: %1; font-weight: bold; border: 1px solid gray; padding: 0px 4px; }")
                     .arg(markedByClick_ ? "rgb(255, 224, 192)" : "white")
               : "QPushButton { background: rgb(255, 224, 192); color: black; font-weight: bold; border: 1px solid gray; padding: 0px 4px; }");
  }
  const bool film = PageCaption() == "Film";
  searchFrame_->setVisible(film);
  // The film page takes the pitchers' place under the line score for its search.
  for (int s = 1; s <= 2; ++s) {
    const auto k = static_cast<std::size_t>(s);
    pitcherCaptions_[k]->setVisible(!film);
    pitcherPictures_[k]->setVisible(!film && view_.photoRowBuilt);
  }
  Relayout();
}

void BoxPagesView::SetFontChoice(int choice) {
  reports::ChooseBoxFont(choice);
  Relayout();
}

void BoxPagesView::Relayout() {
  // The frame takes the page's own ground, the pale cream giving way as a page is drawn.
  const QString ground = QString("QScrollArea { background: %1; }").arg(canvas_->palette().color(QPalette::Window).name());
  if (scroll_->styleSheet() != ground) scroll_->setStyleSheet(ground);
  reports::BoxPageInput in = view_.input;
  const int widthPx = std::max(200, scroll_->viewport()->width());
  in.width = widthPx * kTwipsPerPixel;
  in.fontChoice = reports::BoxFontChoice();
  in.visibleHeight = static_cast<int>(scroll_->viewport()->height() * kTwipsPerPixel);
  in.logoWidth = static_cast<int>(Brand().width() * kTwipsPerPixel);
  in.logoHeight = static_cast<int>(Brand().height() * kTwipsPerPixel);
  in.filmSearch = FromQt(search_->text());
  // The film's message stands centred under the line score.
  const QPoint gridMiddle = canvas_->mapFrom(this, grid_->mapTo(this, QPoint(grid_->width() / 2, 0)));
  in.lineScoreCentre = gridMiddle.x() * kTwipsPerPixel;
  shown_ = reports::BuildBoxPage(in, FromQt(PageCaption()));
  canvas_->resize(widthPx, std::max(1, static_cast<int>(shown_.height / kTwipsPerPixel)));
  canvas_->SetPage(&shown_);
  // Every drawing starts the page at its top and sets the window's scroll range from the page's height.
  scroll_->verticalScrollBar()->setValue(0);
  if (scrollRange_) scrollRange_(shown_.scrollMax);
}

void BoxPagesView::FitButtonCaptions() {
  constexpr double kSmallest = 6, kStep = 0.5;
  constexpr int kRoom = 10;  // the style's padding and border beside a caption
  for (int i = 1; i <= reports::kBoxPageCount; ++i) {
    QPushButton* b = buttons_[static_cast<std::size_t>(i)];
    QFont f = b->font();
    f.setPointSizeF(kButtonPoints);
    while (f.pointSizeF() > kSmallest && QFontMetrics(f).horizontalAdvance(b->text()) + kRoom > b->width())
      f.setPointSizeF(f.pointSizeF() - kStep);
    if (f != b->font()) b->setFont(f);
  }
}

void BoxPagesView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PlaceFrame();
  FitButtonCaptions();
  if (view_.ok) {
    FillLineScore();
    PlaceHeader();
    Relayout();
  }
}

bool BoxPagesView::eventFilter(QObject* watched, QEvent* e) {
  if (watched == scroll_->viewport() && e->type() == QEvent::Resize && view_.ok &&
      canvas_->width() != std::max(200, scroll_->viewport()->width()))
    Relayout();
  return QWidget::eventFilter(watched, e);
}

}  // namespace halvar::ui
