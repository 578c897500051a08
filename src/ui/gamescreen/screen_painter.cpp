// The painted park view of the game screen.
#include "ui/gamescreen/screen_painter.h"

#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "engine/core/game_state.h"
#include "game/animation/animation.h"
#include "game/animation/icons.h"
#include "game/label_spacing.h"
#include "game/player_popup.h"
#include "game/screen_paint.h"
#include "game/screen_paint_status.h"
#include "game/screen_reads.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/manager_kind.h"
#include "platform/basic.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "season/setup/park_picture.h"
#include "ui/gamescreen/bullpen_panel_view.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/gamescreen/player_figures.h"
#include "ui/gamescreen/player_popup_card.h"
#include "ui/gamescreen/scoreboard_place.h"
#include "ui/roster/team_pictures.h"
#include "ui/setup/weather_icons.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

namespace {

namespace gs = records::game_setup;
constexpr double kTwipsPerPixel = 15;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
int Setup(const auto& field) { return static_cast<int>(game::ScreenSetup().Get(field)); }
// A runner's marker cut at its widest, when it has one.
double MarkerWidth(const game::BaseLabel& r, double width) {
  return r.widestTwips > 0 ? std::min(width, r.widestTwips / kTwipsPerPixel) : width;
}
QRectF Pixels(const game::Rect& r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel};
}

// A box moved to where the animation has its piece, its size kept.
QRectF Placed(const QRectF& box, const game::animation::Piece* piece) {
  if (!piece) return box;
  return QRectF(piece->left / kTwipsPerPixel, piece->top / kTwipsPerPixel, box.width(), box.height());
}
// A stored colour: red in the low byte.
QColor FromRgb(unsigned rgb) { return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)); }

// Sets the busy mark for the repaint and clears it however the repaint ends.
class BusyMark {
 public:
  explicit BusyMark(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyMark() { busy_ = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

 private:
  bool& busy_;
};

QFont Mono(int points) {
  static const QFont fixed = FixedFace();
  QFont f = fixed;
  f.setPointSize(points);
  return f;
}

QFont StatusFont(const QWidget& w) {
  QFont f = w.font();
  f.setPointSize(8);
  f.setBold(true);
  return f;
}

// A label in its box; `shape` the preference's border: 0 a rectangle, 1 a
// rounded one, 2 an oval, 3 none (the fill alone).
void Boxed(QPainter& p, const QRectF& at, const QString& text, const QColor& fill, const QColor& ink, const QColor& border,
           int shape = 0) {
  p.setPen(shape == 3 ? QPen(Qt::NoPen) : QPen(border, 1));
  p.setBrush(fill);
  if (shape == 1) p.drawRoundedRect(at, at.height() / 3, at.height() / 3);
  else if (shape == 2) p.drawEllipse(at);
  else p.drawRect(at);
  p.setPen(ink);
  p.drawText(at, Qt::AlignCenter, text);
}

// A club's shirt in its colours, drawn when it has no uniform picture.
void DrawUniform(QPainter& p, const QRectF& at, const QColor& fill, const QColor& trim) {
  const double w = at.width(), h = at.height(), x = at.left(), y = at.top();
  QPainterPath shirt;
  shirt.moveTo(x + 0.32 * w, y + 0.06 * h);
  shirt.lineTo(x + 0.05 * w, y + 0.20 * h);
  shirt.lineTo(x + 0.12 * w, y + 0.40 * h);
  shirt.lineTo(x + 0.24 * w, y + 0.34 * h);
  shirt.lineTo(x + 0.24 * w, y + 0.94 * h);
  shirt.lineTo(x + 0.76 * w, y + 0.94 * h);
  shirt.lineTo(x + 0.76 * w, y + 0.34 * h);
  shirt.lineTo(x + 0.88 * w, y + 0.40 * h);
  shirt.lineTo(x + 0.95 * w, y + 0.20 * h);
  shirt.lineTo(x + 0.68 * w, y + 0.06 * h);
  shirt.quadTo(x + 0.5 * w, y + 0.22 * h, x + 0.32 * w, y + 0.06 * h);
  p.setPen(QPen(trim, std::max(1.0, w / 20)));
  p.setBrush(fill);
  p.drawPath(shirt);
  p.drawLine(QPointF(x + 0.5 * w, y + 0.16 * h), QPointF(x + 0.5 * w, y + 0.94 * h));
}

}  // namespace

PaintedField::PaintedField(game::GameSession& session, QWidget* parent) : PaintedField(parent) {
  session_ = &session;
}

PaintedField::PaintedField(QWidget* parent) : QWidget(parent) {
  setMinimumSize(420, 360);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

namespace {
// The panels' strip under the park: a caption, four grid rows and the bottom line.
int PanelStripHeight() {
  static const int height = QFontMetrics(Mono(7)).height() * 6 + 14;
  return height;
}
// Narrower than this the two stat boxes stand one over the other under the park.
int SideBySidePanelsWidth() {
  static const int width = 2 * QFontMetrics(Mono(7)).horizontalAdvance(QString(50, 'X'));
  return width;
}
}  // namespace

// The full-screen arrangement needs room for a stat box beside the park;
// a narrower view keeps the boxes in the strip under it.
bool PaintedField::FullScreen() const {
  if (Setup(gs::DiamondDisplay) != 1 || laidOut_) return false;
  const QRect park = ParkRect();
  static const double box = QFontMetrics(Mono(7)).horizontalAdvance(QString(44, 'X'));
  return std::min(park.left(), width() - park.right()) >= box;
}

const game::StatBox& PaintedField::ArrangedBox(int side, double width, double height) {
  std::array<game::StatBox, 3> boxes{};
  // Both boxes have one size: the wider of the two.
  const double w = std::max(width, boxWidth_) * kTwipsPerPixel, h = height * kTwipsPerPixel;
  boxWidth_ = std::max(width, boxWidth_);
  for (int s = 1; s <= 2; ++s) boxes[Z(s)] = {{0, 0, w, h}, false};
  game::StatBoxInput in;
  in.pitcherBox = Setup(gs::PitcherStatisticsDisplay);
  in.batterBox = Setup(gs::BatterStatisticsDisplay);
  // A bottom-corner box goes to the side away from the play-call box.
  in.playCallSide = Setup(gs::FieldOrientation);
  in.fieldingSide = screen_.fieldingSide;
  in.battingSide = screen_.battingSide;
  in.windowWidth = this->width() * kTwipsPerPixel;
  in.windowHeight = this->height() * kTwipsPerPixel;
  in.scoreboard = {scoreFrame_.left() * kTwipsPerPixel, scoreFrame_.top() * kTwipsPerPixel,
                   scoreFrame_.width() * kTwipsPerPixel, scoreFrame_.height() * kTwipsPerPixel};
  in.parkHeight = ParkRect().height() * kTwipsPerPixel;
  game::ArrangeGamePanels(in, boxes);
  arranged_ = boxes[Z(side)];
  return arranged_;
}

QRect PaintedField::ParkRect() const {
  if (laidOut_) return rect();
  // The park's picture keeps its shape, as large as the view allows above the panels.
  const double aspect = static_cast<double>(kParkPictureWidth) / kParkPictureHeight;
  const int strips = width() < SideBySidePanelsWidth() ? 2 : 1;
  const int room = std::max(1, height() - strips * PanelStripHeight());
  int w = width(), h = static_cast<int>(std::lround(width() / aspect));
  if (h > room) {
    h = room;
    w = static_cast<int>(std::lround(room * aspect));
  }
  return QRect((width() - w) / 2, 0, w, h);
}

void PaintedField::ResetGameScreen() {
  memory_ = {};
  screen_ = {};
  photos_.clear();
  figures_.clear();
}

void PaintedField::LoadPark() {
  // The picture the game's start (or its resume) chose; a screen before either, the park's of the hour.
  std::string picture = platform::Trim(league::Game().ParkImageFile);
  if (picture.empty())
    picture = season::GameParkPicture(game::GamePark(), game::ParkConfiguration(),
                                      game::NightGame() ? season::kNightPicture : season::kDayPicture);
  const ScreenParkPicture shown = ParkPictureForScreen(picture);
  if (shown.file != parkFile_ || park_.isNull()) {
    parkFile_ = shown.file;
    parkDrawn_ = shown.drawn;
    if (!shown.file.empty()) park_.load(Q(shown.file));
    // The default picture that could not be written nor read is drawn on the spot.
    if (shown.file.empty() || park_.isNull()) {
      park_ = DrawParkPicture(game::DefaultParkShape(), ParkVersion::Day);
      parkDrawn_ = true;
    }
    scaledPark_ = QPixmap();
  }
}

void PaintedField::HideBatterFigure() {
  batterHidden_ = true;
  update();
}

void PaintedField::RefreshGameScreen() {
  BusyMark busy(busy_);
  // The batter's plays, or a half-inning's, are put away at every repaint; the pointer shows them again.
  HideBatterDayPicture();
  batterHidden_ = false;
  // A followed game keeps its phrase until ResetGameScreen.
  if (session_ && session_->PitchesPlayed() == 0 && !session_->Underway()) memory_ = {};
  LoadPark();
  const QRect park = ParkRect();
  const game::Rect twips{park.left() * kTwipsPerPixel, park.top() * kTwipsPerPixel, park.width() * kTwipsPerPixel,
                         park.height() * kTwipsPerPixel};
  if (session_) memory_.firstPlayButtonEnabled = session_->Options().buttons[0].enabled;
  screen_ = game::PaintGameScreen(memory_, twips, parkDrawn_, session_ ? nullptr : &sent_,
                                  std::filesystem::path(parkFile_).filename().string());
  ArrangeScreen();
  if (screen_.painted && session_ && window()) window()->setWindowTitle(Q(screen_.title));
  update();
}

void PaintedField::RefreshTitle() {
  if (!screen_.painted || !session_ || !window()) return;
  screen_.title = game::CurrentGameTitle();
  window()->setWindowTitle(Q(screen_.title));
}

void PaintedField::ShowCoachMarkers(const game::dialogs::CoachMarkers& markers) {
  constexpr double kWidestMarker = 1600;
  for (int base = 1; base <= 3; ++base) {
    game::BaseLabel& r = screen_.runners[Z(base - 1)];
    r.occupied = markers.shown[Z(base)];
    if (!r.occupied) continue;
    r.text = markers.text[Z(base)];
    r.widestTwips = kWidestMarker;
  }
  ArrangeScreen();
  update();
}

void PaintedField::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  scaledPark_ = QPixmap();
  RefreshGameScreen();
}

const QImage* PaintedField::Photo(const std::string& name, const std::string& folder, int kind) {
  if (name.empty() || folder.empty()) return nullptr;
  // A name is looked for on the disk once a game: every paint asks for a dozen.
  std::string asked = folder;
  asked.append(1, '|').append(name).append(1, '|').append(1, static_cast<char>('0' + kind));
  const auto look = [&] {
    QImage image;
    const auto host = platform::HostPath(folder);
    // A metafile passes the test but is hidden: no reader for it is part of the program.
    if (game::PicturePasses(name, static_cast<game::PictureKind>(kind), host) && game::PictureDrawable(name))
      image.load(Q((host / platform::Trim(name)).string()));
    return image;
  };
  auto found = photos_.find(asked);
  if (found == photos_.end()) {
    found = photos_.emplace(asked, look()).first;
  } else if (platform::kept::Checking()) {
    platform::kept::Expect(platform::kept::Kept::PhotoLooks, look().isNull() == found->second.isNull(),
                           [&] { return asked + " is there now: " + (found->second.isNull() ? "yes" : "no"); });
  }
  return found->second.isNull() ? nullptr : &found->second;
}

namespace {
// Colours as a key's words.
QString KeyOf(const QColor& c) { return QString::number(c.rgba(), 16); }
// A few plays' worth: the line score and the stat boxes change at every pitch.
constexpr int kMostCachedPieces = 120;
}  // namespace

double PaintedField::Advance(const QFontMetrics& fm, const QString& text) const {
  // The font told apart by its height and mean width: the view uses a handful.
  const QString key = QString::number(fm.height()) + '/' + QString::number(fm.averageCharWidth()) + '|' + text;
  auto found = advances_.find(key);
  if (found == advances_.end()) {
    if (advances_.size() > kMostCachedPieces * 4) advances_.clear();
    found = advances_.insert(key, fm.horizontalAdvance(text));
  } else if (platform::kept::Checking()) {
    const double fresh = fm.horizontalAdvance(text);
    platform::kept::Expect(platform::kept::Kept::TextWidths, fresh == *found,
                           [&] { return "\"" + text.toStdString() + "\" " + std::to_string(*found) + " for " + std::to_string(fresh); });
  }
  return *found;
}

void PaintedField::DrawCached(QPainter& p, const QRectF& at, const QString& key,
                              const std::function<void(QPainter&)>& draw) {
  // Drawn on whole pixels, the fraction of the place kept inside the picture.
  const QPointF origin(std::floor(at.left()), std::floor(at.top()));
  const QPointF fraction = at.topLeft() - origin;
  const QSize size(static_cast<int>(std::ceil(at.width() + fraction.x())) + 2,
                   static_cast<int>(std::ceil(at.height() + fraction.y())) + 2);
  // The place's own size and fraction, not only the picture's: two places a
  // little apart in either draw their edges on other pixels.
  const QString whole = key + QString("|%1x%2|%3|%4|%5")
                                  .arg(at.width(), 0, 'f', 3)
                                  .arg(at.height(), 0, 'f', 3)
                                  .arg(fraction.x(), 0, 'f', 3)
                                  .arg(fraction.y(), 0, 'f', 3)
                                  .arg(p.font().key());
  const auto drawn = [&] {
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter q(&picture);
    q.setRenderHints(p.renderHints());
    q.setFont(p.font());
    q.translate(-origin);
    draw(q);
    return picture;
  };
  auto found = pieces_.find(whole);
  if (found == pieces_.end()) {
    if (pieces_.size() > kMostCachedPieces) pieces_.clear();
    found = pieces_.insert(whole, drawn());
  } else if (platform::kept::Checking()) {
    platform::kept::Expect(platform::kept::Kept::PaintedPieces, drawn().toImage() == found->toImage(),
                           [&] { return whole.toStdString() + " draws otherwise now"; });
  }
  p.drawPixmap(origin, *found);
}

void PaintedField::BoxedCached(QPainter& p, const QRectF& at, const QString& text, const QColor& fill, const QColor& ink,
                               const QColor& border, int shape) {
  DrawCached(p, at, "box|" + text + "|" + KeyOf(fill) + KeyOf(ink) + KeyOf(border) + QString::number(shape),
             [&](QPainter& q) { Boxed(q, at, text, fill, ink, border, shape); });
}

void PaintedField::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(18, 24, 20));
  const QRect park = ParkRect();
  if (scaledPark_.isNull() || scaledPark_.size() != park.size())
    scaledPark_ = QPixmap::fromImage(park_.scaled(park.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.drawPixmap(park.topLeft(), scaledPark_);
  if (!screen_.painted) return;
  // A scoreboard dragged since the arrangement: everything is placed again round it.
  if (place_.scoreShown && PlaceScoreboard(*this, place_.score.size(), ScoreboardHome()) != place_.score) ArrangeScreen();
  p.setRenderHint(QPainter::Antialiasing);
  PaintMarkers(p);
  // The photos are pictures the line score stands over.
  if (!replaying_ && !video_.hidden) PaintMainPhotos(p);
  if (!boardHidden_ && !(video_.hidden && video_.board)) PaintScoreboard(p);
  if (!replaying_) {
    PaintPanels(p);
    PaintStatus(p);
    if (!video_.hidden) PaintBullpen(p);
  }
  // The ball in the air passes over everything on the park.
  if (scene_) PaintBall(p);
}

void PaintedField::PaintMarkers(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const game::FieldMarkers& m = s.markers;
  const QFont label = LabelFont(), fielderLabel = LabelFont(true);
  p.setFont(label);
  const QFontMetrics fm(label);
  // The players' labels take the border the preference chooses.
  const int shape = std::clamp(Setup(gs::PhotoBorderStyle), 0, 3);
  const double photoW = m.photoWidth / kTwipsPerPixel, photoH = m.photoHeight / kTwipsPerPixel;
  const std::string& photoFolder = game::PlayerPhotoFolder();
  const bool generic = Setup(gs::GenericPhotoIfMissing) == 1;
  const bool labelsWithPhoto = Setup(gs::PlayerLabelsWithPhoto) != 0;
  const auto figureAt = [&](const QRectF& at, const QImage* photo, PlayerFigure figure, const QImage* uniform = nullptr) {
    if (uniform) p.drawImage(at, *uniform);
    else if (photo) p.drawImage(at, *photo);
    else if (generic) {
      const auto key = std::make_tuple(static_cast<int>(figure), static_cast<int>(photoW) + 1, static_cast<int>(photoH) + 1);
      auto found = figures_.find(key);
      if (found == figures_.end())
        found = figures_.emplace(key, DrawPlayerFigure(figure, std::get<1>(key), std::get<2>(key))).first;
      p.drawImage(at, found->second);
    }
  };
  // Whether a picture stands for the player: his own, his side's uniform, or the generic one.
  // A fielder's uniform only replaces a picture that stands: his own photo or the generic one.
  const auto stands = [&](const QImage* photo, const QImage* uniform, bool wanted, bool fielder) {
    return wanted && (photo != nullptr || (uniform != nullptr && !fielder) || generic);
  };
  // A shown play draws the icons in the chosen style: no photos in the two
  // label styles, the photo framed in place of the label in "Player Photo",
  // the photo on the label in "Player Photo + Name".
  const int iconStyle = scene_ ? std::clamp(Setup(gs::ChalkboardSize), 0, 3) : -1;
  const auto icon = [&](const QRectF& box, const QString& text, const QImage* photo, PlayerFigure figure, bool wanted,
                        game::animation::IconKind kind, int index, const QColor& fill, const QColor& ink,
                        const QColor& border, bool withPhoto, int who, const QImage* uniform) {
    if (iconStyle < 0) {
      const bool shown = withPhoto && stands(photo, uniform, wanted, kind == game::animation::IconKind::Fielder);
      if (shown) figureAt(FigureRect(box, who), photo, figure, uniform);
      // Without "Player Labels With Photo" the picture stands in for the label (a runner keeps his).
      // Before the game is under way a fielder's label shows only beside his picture.
      const bool fielder = who >= 1 && who <= 9;
      const bool labelShown = fielder ? (shown ? labelsWithPhoto : s.gameUnderway) : !shown || labelsWithPhoto || who == 10;
      if (labelShown) BoxedCached(p, box, text, fill, ink, border, shape);
      return;
    }
    const game::animation::IconPhoto placed = game::animation::PlaceIconPhoto(
        iconStyle, kind, index, {box.left(), box.top(), box.width(), box.height()}, photoW, photoH);
    const QRectF at(placed.at.left, placed.at.top, placed.at.width, placed.at.height);
    if (placed.shown && withPhoto) figureAt(at, photo, figure, uniform);
    if (placed.textShown) {
      BoxedCached(p, box, text, fill, ink, border, shape);
    } else if (withPhoto) {
      p.setPen(QPen(border, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(at);
    }
  };

  // Fence distances.
  if (m.fenceShown) {
    QFont small = label;
    small.setPointSize(7);
    p.setFont(small);
    for (int k = 0; k < 5; ++k)
      BoxedCached(p, place_.fence[Z(k)], Q(m.fenceCaption[Z(k)]), QColor(20, 20, 20, 200), Qt::white, Qt::white);
    p.setFont(label);
  }

  const int fs = s.fieldingSide, bs = s.battingSide;
  // An animated play keeps the colours of the sides as it began.
  const bool kept = scene_ && scene_->coloured;
  const QColor fieldFill = FromRgb(kept ? scene_->fieldFill : s.teamColours[Z(fs)]);
  const QColor fieldInk = FromRgb(kept ? scene_->fieldInk : s.teamTextColours[Z(fs)]);
  const QColor batFill = FromRgb(kept ? scene_->batFill : s.teamColours[Z(bs)]);
  const QColor batInk = FromRgb(kept ? scene_->batInk : s.teamTextColours[Z(bs)]);
  // The home side's labels are bordered in its third colour.
  const QColor fieldBorder = fs == 2 ? FromRgb(s.homeThirdColour) : fieldInk;
  const QColor batBorder = bs == 2 ? FromRgb(s.homeThirdColour) : batInk;
  // A shown play's icons as its style step left them; one that has moved is
  // laid out round its label box where it now stands.
  if (const game::animation::FieldIconLooks* looks = scene_ ? scene_->looks.get() : nullptr) {
    namespace an = game::animation;
    // A fielder's own label keeps its border, its text centred (wider text widens it about the middle).
    const auto styled = [&](const an::IconLook& setUp, const an::Piece& piece, auto placed, const QImage* photo,
                            PlayerFigure figure, const QColor& fill, const QColor& ink, const QColor& border,
                            bool bordered = false) {
      if (!piece.visible) return;
      const bool moved = piece.left != std::lround(setUp.labelBox.left) || piece.top != std::lround(setUp.labelBox.top);
      const an::IconLook look = moved ? placed(piece.left, piece.top) : setUp;
      const auto at = [&](const an::Box& b) {
        return QRectF(b.left / kTwipsPerPixel, b.top / kTwipsPerPixel, b.width / kTwipsPerPixel, b.height / kTwipsPerPixel);
      };
      if (look.photoShown && !piece.photoHidden) figureAt(at(look.photo), photo, figure);
      if (look.shapeShown) {
        const QRectF r = at(look.shape);
        p.setPen(QPen(border, std::max(1, look.borderWidth) + (look.filled ? 1 : 0)));
        p.setBrush(look.filled ? QBrush(Qt::NoBrush) : QBrush(fill));
        if (look.kind == an::ShapeKind::Circle) p.drawEllipse(r);
        else if (look.kind == an::ShapeKind::RoundedSquare) p.drawRoundedRect(r, 25, 25, Qt::RelativeSize);
        else p.drawRect(r);
      }
      if (look.textShown && !piece.labelHidden) {
        QRectF box = at(look.text);
        QFont font = label;
        font.setPointSizeF(std::max(5.0, look.fontSize));
        p.setFont(font);
        const QString text = QString::fromStdString(look.caption);
        const double fitted = QFontMetrics(font).horizontalAdvance(text) + 8.0;
        if (look.fitText && bordered) box = QRectF(box.center().x() - std::max(box.width(), fitted) / 2, box.top(),
                                                   std::max(box.width(), fitted), box.height());
        else if (look.fitText) box.setWidth(fitted);
        if (look.filled) {
          BoxedCached(p, box, text, fill, ink, border);
        } else {
          p.setPen(ink);
          p.drawText(box, Qt::AlignCenter, text);
        }
        p.setFont(label);
      }
    };
    for (int position = 1; position <= 9; ++position) {
      const game::FielderLabel& f = s.fielders[Z(position - 1)];
      styled(looks->fielder[Z(position)], scene_->Fielder(position),
             [&](double x, double y) { return an::PlacedFielderIcon(*looks, position, x, y); },
             f.vacant ? nullptr : Photo(looks->fielderPhoto[Z(position)], photoFolder, static_cast<int>(game::PictureKind::Fielder)),
             FielderFigure(position, f.left), fieldFill, fieldInk, fieldInk, true);
    }
    for (int base = 1; base <= 3; ++base)
      styled(looks->runner[Z(base)], scene_->Runner(base),
             [&](double x, double y) { return an::PlacedRunnerIcon(*looks, base, x, y); },
             Photo(looks->runnerPhoto[Z(base)], photoFolder, static_cast<int>(game::PictureKind::Runner)),
             PlayerFigure::BaseRunner, batFill, batInk, batBorder);
    for (int side = 1; side <= 2; ++side)
      styled(looks->batter[Z(side)], scene_->Batter(side),
             [&](double x, double y) { return an::PlacedBatterIcon(*looks, side, x, y); },
             Photo(looks->batterPhoto, photoFolder, static_cast<int>(game::PictureKind::Batter)),
             side == 1 ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight, batFill, batInk, batInk);
  }
  const bool pitcherPhoto = Setup(gs::PhotoPitcher) == 1, fielderPhoto = Setup(gs::PhotoFielders) == 1;
  p.setFont(fielderLabel);
  for (int position = 1; position <= 9 && !(scene_ && scene_->looks); ++position) {
    const game::FielderLabel& f = s.fielders[Z(position - 1)];
    const QString text = scene_ ? QString::fromStdString(scene_->caption[Z(position + 1)]) : Q(f.text);
    const QRectF box = FielderLabelRect(position, text, scene_ ? &scene_->Fielder(position) : nullptr);
    icon(box, text, f.vacant ? nullptr : Photo(f.photo, photoFolder, static_cast<int>(game::PictureKind::Fielder)),
         FielderFigure(position, f.left), position == 1 ? pitcherPhoto : fielderPhoto,
         game::animation::IconKind::Fielder, position, fieldFill, fieldInk, fieldBorder, !f.vacant, position,
         UniformFigure(fs));
  }

  p.setFont(label);
  const bool runnerPhoto = Setup(gs::PhotoBaseRunners) == 1;
  for (int base = 1; base <= 3 && !(scene_ && scene_->looks); ++base) {
    const game::BaseLabel& r = s.runners[Z(base - 1)];
    if (scene_ ? !scene_->Runner(base).visible : !r.occupied) continue;
    QRectF box = Placed(Pixels(m.runner[Z(base - 1)]), scene_ ? &scene_->Runner(base) : nullptr);
    const QString text = scene_ ? QString::fromStdString(scene_->caption[Z(10 + base)]) : Q(" " + r.text + " ");
    box.setWidth(MarkerWidth(r, Advance(fm, text) + LabelPad()));
    icon(box, text, Photo(r.photo, photoFolder, static_cast<int>(game::PictureKind::Runner)), PlayerFigure::BaseRunner,
         runnerPhoto, game::animation::IconKind::Runner, base, batFill, batInk, batBorder, true, 10,
         UniformFigure(bs));
  }

  // The batter by the side of the plate he bats from, and the on-deck hitter.
  const int boxSide = scene_ ? (scene_->Batter(1).visible ? 1 : 2) : s.batterBoxSide;
  const bool left = boxSide == 1;
  QRectF box = Pixels(m.batterBox[Z(boxSide - 1)]);
  const QString batter = scene_ ? QString::fromStdString(scene_->caption[Z(13 + boxSide)]) : Q(s.batterBox);
  const double width = Advance(fm, batter) + LabelPad();
  if (!left) box.setLeft(m.rightBatterBoxEdge / kTwipsPerPixel - width);
  box.setWidth(width);
  if (scene_) box = Placed(box, &scene_->Batter(boxSide));
  const QImage* batterPhoto = Photo(s.batterPhoto, photoFolder, static_cast<int>(game::PictureKind::Batter));
  const PlayerFigure batterFigure = left ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight;
  if (!(scene_ && scene_->looks) && !batterHidden_) {
    if (scene_ || s.batterBoxShown) {
      icon(box, batter, batterPhoto, batterFigure, Setup(gs::PhotoBatter) == 1, game::animation::IconKind::Batter, boxSide,
           batFill, batInk, batBorder, true, 11, UniformFigure(bs));
    } else if (stands(batterPhoto, UniformFigure(bs), Setup(gs::PhotoBatter) == 1, false)) {
      // Before the game is under way his photo stands without the box.
      figureAt(FigureRect(box, 11), batterPhoto, batterFigure, UniformFigure(bs));
    }
  }
  // The on-deck hitter in the batter's colours and border.
  if (!s.onDeck.empty()) BoxedCached(p, OnDeckRect(), Q(s.onDeck), batFill, batInk, batBorder, shape);

  if (replaying_) return;
  // The batter's bunt and hit-and-run ratings.
  if (!s.buntLabel.empty() && !scene_ && !video_.hidden)
    BoxedCached(p, place_.bunt, Q(s.buntLabel), QColor(255, 255, 235), Qt::black, Qt::darkGray);
  // The remark on the park, the phrase under the pitcher.
  if (place_.milestoneShown && !(video_.hidden && video_.full))
    BoxedCached(p, place_.milestone, Q(s.milestone), QColor(255, 250, 205), Qt::black, Qt::black);
  if (place_.fatigueShown && !video_.hidden)
    BoxedCached(p, place_.fatigue, Q(s.fatigue.caption), QColor(255, 255, 225), Qt::black, Qt::darkGray);
}

QRectF PaintedField::FigureRect(const QRectF& label, int who) const {
  const double w = screen_.markers.photoWidth / kTwipsPerPixel, h = screen_.markers.photoHeight / kTwipsPerPixel;
  const double left = label.center().x() - w / 2;
  if (Setup(gs::PlayerLabelsWithPhoto) != 0 || who == 10)
    return QRectF(left, who == 2 ? label.bottom() : label.top() - h, w, h);
  // In the label's place: the batter's bottom level with his box's, a
  // fielder's 300 twips below his label's middle.
  const double bottom = who == 11 ? label.bottom() : label.center().y() + 300.0 / kTwipsPerPixel;
  return QRectF(left, bottom - h, w, h);
}

const QImage* PaintedField::UniformFigure(int side) {
  if (Setup(gs::UniformInsteadOfPhoto) != 1 || (side != 1 && side != 2)) return nullptr;
  const std::string name = game::UniformPicture(side);
  return name.empty() ? nullptr : Photo(name, game::UniformsFolder(), static_cast<int>(game::PictureKind::Uniform));
}

// An oval border takes more room round the text than a box.
double PaintedField::LabelPad() const { return Setup(gs::PhotoBorderStyle) == 2 ? 22.0 : 8.0; }

double PaintedField::HoldLabelWidth() const { return QFontMetrics(LabelFont()).horizontalAdvance("H") + 12; }

QFont PaintedField::LabelFont(bool fielder) const {
  QFont label = font();
  label.setPointSize(std::max(6, screen_.markers.fontSize - 3));
  // The fielders' labels are bold by the preference ("Font Bold"); the runners' and batters' always.
  label.setBold(!fielder || Setup(gs::FielderFontBold) == 1);
  return label;
}

// The count beside the pitcher: two points over the fielders' labels, bold.
QFont PaintedField::PitcherCountFont() const {
  QFont f = LabelFont(true);
  f.setPointSize(f.pointSize() + 2);
  f.setBold(true);
  return f;
}

// A fielder's label as painted: the border the placement gave it, its text
// centred in it; a text wider than the border widens it about its middle.
QRectF PaintedField::FielderLabelRect(int position, const QString& text, const game::animation::Piece* piece) const {
  const QRectF border = Placed(Pixels(screen_.markers.fielder[Z(position - 1)]), piece);
  const double w = std::max(border.width(), Advance(QFontMetrics(LabelFont(true)), text) + LabelPad());
  return QRectF(border.center().x() - w / 2, border.top(), w, border.height());
}

// The on-deck hitter's box: as wide as his text, as high as a batter's name line.
QRectF PaintedField::OnDeckRect() const {
  const game::PaintedScreen& s = screen_;
  QRectF deck = Pixels(s.markers.onDeck[Z(s.onDeckSide - 1)]);
  deck.setWidth(Advance(QFontMetrics(LabelFont()), Q(s.onDeck)));
  deck.setHeight(30.0 * s.markers.fontSize / kTwipsPerPixel);
  return deck;
}

// The labels on the park at rest, each with its figure above it. The
// players' markers, the fences' distances, the bunt label and the fatigue
// phrase and the pitch counts stand where their placement puts them; the
// remark and the chance grid stand at their own places, moved only off a
// text they would cover there.
void PaintedField::ArrangeLabels() {
  game::PaintedScreen& s = screen_;
  game::FieldMarkers& m = s.markers;
  const QRect park = ParkRect();
  const QFont label = LabelFont();
  const QFontMetrics fm(label);
  const std::string& folder = game::PlayerPhotoFolder();
  const bool generic = Setup(gs::GenericPhotoIfMissing) == 1;
  auto& shown = place_.boxes;
  shown.clear();
  // The texts the movable labels keep off: a label stands where it is placed
  // unless it would cover one of them, and pictures never move it.
  std::vector<game::SpacedBox> boxes;
  // What each box is: -1 fixed, 40 the remark, 50 the chance grid; and its
  // entry among the boxes shown.
  std::vector<int> whose;
  std::vector<std::size_t> shownAt;
  const auto add = [&](const char* kind, int index, const QRectF& r, bool fixed, int who, const QRectF& text) {
    shown.push_back({kind, index, r, text});
    if (text.isEmpty()) return;
    boxes.push_back({{text.left(), text.top(), text.width(), text.height()}, fixed});
    whose.push_back(who);
    shownAt.push_back(shown.size() - 1);
  };
  const auto fixed = [&](const char* kind, int index, const QRectF& r) { add(kind, index, r, true, -1, r); };
  const auto picture = [&](const char* kind, int index, const QRectF& r) { add(kind, index, r, true, -1, {}); };
  const auto movable = [&](const char* kind, const QRectF& r, int who) { add(kind, 0, r, false, who, r); };
  if (place_.scoreShown) fixed("scoreboard", 0, place_.score);
  for (int k = 0; k < 2; ++k) {
    if (place_.picturesShown) picture("team picture", k, place_.pictures[Z(k)]);
    if (place_.uniformsShown) picture("uniform", k, place_.uniforms[Z(k)]);
  }
  if (place_.weatherShown) {
    fixed("weather", 0, place_.weather);
    fixed("wind", 0, place_.wind);
  }
  for (int k = 0; k < 2; ++k)
    if (place_.mainPhotoShown[Z(k)]) picture("main photo", k + 1, place_.mainPhoto[Z(k)]);
  for (int which = 1; which <= 2; ++which)
    if (place_.panelShown[Z(which)]) fixed(which == 1 ? "batter panel" : "pitcher panel", 0, place_.panel[Z(which)]);
  if (place_.countShown) fixed("pitch letters", 0, place_.count);
  // Laid out, the infield's note is the play-call box's.
  if (!laidOut_) fixed("infield", 0, place_.infield);
  if (place_.controlShown) picture("turn light", 0, place_.control);
  if (place_.bullpenShown) fixed("bullpen", 0, place_.bullpen);
  for (const Overlay& over : places_.overlays)
    if (over.at.intersects(QRectF(park))) fixed(over.kind, 0, over.at);

  // A label and the figure standing on it, as one.
  const auto withFigure = [&](const QRectF& box, bool figure, int who) {
    return figure ? box.united(FigureRect(box, who)) : box;
  };
  const auto figureShown = [&](bool wanted, const std::string& photo, game::PictureKind kind, int side) {
    const bool uniform = kind != game::PictureKind::Fielder && UniformFigure(side) != nullptr;
    return wanted && (generic || uniform || Photo(photo, folder, static_cast<int>(kind)) != nullptr);
  };
  // The batter in his box, his bunt and hit-and-run ratings 20 twips beside it or right under it.
  {
    const bool left = s.batterBoxSide == 1;
    QRectF box = Pixels(m.batterBox[Z(s.batterBoxSide - 1)]);
    const double w = Advance(fm, Q(s.batterBox)) + LabelPad();
    if (!left) box.setLeft(m.rightBatterBoxEdge / kTwipsPerPixel - w);
    box.setWidth(w);
    const bool figure = figureShown(Setup(gs::PhotoBatter) == 1, s.batterPhoto, game::PictureKind::Batter, s.battingSide);
    if (s.batterBoxShown) add("batter", 0, withFigure(box, figure, 11), true, -1, box);
    else if (figure) picture("batter photo", 0, FigureRect(box, 11));
    if (!s.buntLabel.empty()) {
      constexpr double kGap = 20 / kTwipsPerPixel;
      const double bw = Advance(fm, Q(s.buntLabel)) + 6, bh = fm.height() + 2;
      place_.bunt = Setup(gs::BuntRatingLocation) == 2 ? QRectF(box.left(), box.bottom(), bw, bh)
                    : left                              ? QRectF(box.right() + kGap, box.top() + kGap, bw, bh)
                                                        : QRectF(box.left() - bw - kGap, box.top() + kGap, bw, bh);
      fixed("bunt", 0, place_.bunt);
    }
  }
  const bool pitcherPhoto = Setup(gs::PhotoPitcher) == 1, fielderPhoto = Setup(gs::PhotoFielders) == 1;
  for (int position = 1; position <= 9; ++position) {
    const game::FielderLabel& f = s.fielders[Z(position - 1)];
    const QRectF box = FielderLabelRect(position, Q(f.text));
    const bool figure = !f.vacant && figureShown(position == 1 ? pitcherPhoto : fielderPhoto, f.photo,
                                                 game::PictureKind::Fielder, s.fieldingSide);
    add("fielder", position, withFigure(box, figure, position), true, -1, box);
  }
  const bool runnerPhoto = Setup(gs::PhotoBaseRunners) == 1;
  for (int base = 1; base <= 3; ++base) {
    const game::BaseLabel& r = s.runners[Z(base - 1)];
    if (!r.occupied) continue;
    QRectF box = Pixels(m.runner[Z(base - 1)]);
    box.setWidth(MarkerWidth(r, Advance(fm, Q(" " + r.text + " ")) + LabelPad()));
    // The next placement keeps the runner's label and the hold label inside the picture by this width.
    memory_.runnerShapeWidth[Z(base - 1)] = box.width() * kTwipsPerPixel;
    QRectF at = withFigure(box, figureShown(runnerPhoto, r.photo, game::PictureKind::Runner, s.battingSide), 10);
    // The window's hold label stands at the right of the runner on first.
    QRectF text = box;
    if (base == 1 && laidOut_) {
      at.setRight(at.right() + HoldLabelWidth());
      text.setRight(text.right() + HoldLabelWidth());
    }
    add("runner", base, at, true, -1, text);
  }
  memory_.holdLabelWidth = HoldLabelWidth() * kTwipsPerPixel;
  if (!s.onDeck.empty()) fixed("on deck", 0, OnDeckRect());
  // The phrase under the pitcher's label, its top 1.1 label heights below
  // the label box's: placed when it is drawn, and a kept one stays where it
  // was drawn beside the label. The label is moved before its new caption is
  // set, so it is centred by the width of the phrase before.
  place_.fatigueShown = s.fatigue.visible;
  if (s.fatigue.visible) {
    const QRectF shape = Pixels(m.fielder[0]), box = Pixels(m.fielderBox[0]);
    const double w = Advance(fm, Q(s.fatigue.caption)) + 8, h = fm.height() + 4;
    if (!s.fatigue.keep) {
      const double before = s.fatigue.previousCaption.empty() ? 0 : Advance(fm, Q(s.fatigue.previousCaption)) + 8;
      fatigueOffset_ = -before / 2 + 10 / kTwipsPerPixel;
      fatigueDrop_ = 1.1 * box.height();
    }
    place_.fatigue = QRectF(shape.center().x() + fatigueOffset_, box.top() + fatigueDrop_, w, h);
    fixed("fatigue", 0, place_.fatigue);
  }

  // The fences' distances stand at their fence points; the chance grid makes way.
  if (m.fenceShown) {
    QFont small = label;
    small.setPointSize(7);
    const QFontMetrics sm(small);
    for (int k = 0; k < 5; ++k) {
      const QRectF at = Pixels(m.fence[Z(k)]);
      place_.fence[Z(k)] = QRectF(at.left(), at.top(), Advance(sm, Q(m.fenceCaption[Z(k)])) + 4, 14);
      fixed("fence", k, place_.fence[Z(k)]);
    }
  }
  if (place_.chancesShown) movable("chances", place_.chances, 50);
  // The remark on the park, high on its left, where nothing else stands.
  place_.milestoneShown = !s.milestone.empty();
  if (place_.milestoneShown) {
    const double w = Advance(fm, Q(s.milestone)) + 10, h = fm.height() + 4;
    // Where the layout puts the news line: centred over the play-by-play box.
    QRectF at(park.left() + 8, park.top() + park.height() * 0.12, w, h);
    if (laidOut_)
      at = QRectF(std::clamp(places_.remarkCentre - w / 2, 0.0, std::max(0.0, park.width() - w)),
                  std::clamp(places_.remarkBottom - h, 0.0, std::max(0.0, park.height() - h)), w, h);
    movable("remark", at, 40);
  }
  // The pitch count over the pitcher's label, right-aligned with it 5 twips
  // above, in his label's font; the count beside the label, a little right
  // of it and down. Both stand at their spots whatever is there.
  const QRectF pitcher = FielderLabelRect(1, Q(s.fielders[0].text));
  const game::StatusLabels& st = s.status;
  place_.pitchCountShown = st.pitchCountShown;
  if (st.pitchCountShown) {
    const double w = Advance(QFontMetrics(LabelFont(true)), Q(st.pitchCount)) + 4;
    const double h = std::max(1.0, pitcher.height() - 10 / kTwipsPerPixel);
    place_.pitchCount = QRectF(pitcher.right() - w, pitcher.top() - h - 5 / kTwipsPerPixel, w, h);
    fixed("pitch count", 0, place_.pitchCount);
  }
  place_.pitcherCountShown = !s.pitcherCount.empty();
  if (place_.pitcherCountShown) {
    const QFontMetrics cf(PitcherCountFont());
    place_.pitcherCount = QRectF(pitcher.right() + 50 / kTwipsPerPixel, pitcher.top() + 15 / kTwipsPerPixel,
                                 Advance(cf, Q(s.pitcherCount)) + 6, cf.height() + 2);
    fixed("pitcher count", 0, place_.pitcherCount);
  }
  const game::Rect bounds{static_cast<double>(park.left()), static_cast<double>(park.top()),
                          static_cast<double>(park.width()), static_cast<double>(park.height())};
  constexpr double kStep = 2;
  const double reach = std::max(park.width(), park.height());
  game::SpaceLabels(boxes, bounds, kStep, reach);

  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const int who = whose[k];
    if (who < 0) continue;
    const QRectF at(boxes[k].at.left, boxes[k].at.top, boxes[k].at.width, boxes[k].at.height);
    shown[shownAt[k]].at = at;
    shown[shownAt[k]].text = at;
    if (who == 40) place_.milestone = at;
    else if (who == 50) place_.chances = at;
  }
}

void PaintedField::ArrangeScreen() {
  if (!screen_.painted) return;
  ArrangeScoreboard();
  ArrangePanels();
  ArrangeStatus();
  ArrangeLabels();
}

void PaintedField::SetVideoHidden(bool hidden) {
  const auto& g = engine::TheGame();
  video_.hidden = hidden;
  video_.full = Setup(gs::DiamondDisplay) == 1;
  video_.board = g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human;
  update();
}

void PaintedField::SetReplaying(bool replaying, bool boardHidden) {
  replaying_ = replaying;
  boardHidden_ = replaying && boardHidden;
  update();
}

void PaintedField::SetAnimationScene(const game::animation::SceneFrame* scene) {
  scene_ = scene;
  update();
}

// The ball's shadow on the field, then the ball over it.
void PaintedField::PaintBall(QPainter& p) {
  const game::animation::Piece& track = scene_->Track();
  const game::animation::Piece& ball = scene_->Ball();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  if (track.visible && track.left > -9000) {
    const double d = std::max(7.0, track.width / kTwipsPerPixel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 10, 200));
    p.drawEllipse(QRectF(track.left / kTwipsPerPixel, track.top / kTwipsPerPixel + d / 4, d, d * 0.7));
  }
  if (ball.visible && ball.left > -9000) {
    const double d = std::max(8.0, ball.width / kTwipsPerPixel);
    const unsigned c = ball.colour;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
    p.drawEllipse(QRectF(ball.left / kTwipsPerPixel, ball.top / kTwipsPerPixel, d, d));
  }
  p.restore();
}

// Where the line score stands until the person moves it: where the layout
// put it, or centred on the park's top edge.
QPointF PaintedField::ScoreboardHome() const {
  if (laidOut_) return places_.scoreboard;
  const QRect park = ParkRect();
  return QPointF(park.left() + park.width() / 2.0 - place_.scoreTotal / 2, park.top() + 2);
}

namespace {

// The line score's picture in twips: the grid as wide as its columns and 40
// more, three rows each 0.96 of a third of its designed height, the count's
// strip under it (the picture as high as both and 50 more), its top 30 past
// where it would end level with the picture's foot.
constexpr double kScoreGridHeight = 705, kScoreStripHeight = 250;
constexpr double kScoreGridBorder = 20;  // the grid's own edge before its first column and row
struct BoardTwips {
  double width = 0, height = 0, rowHeight = 0, stripTop = 0;
};
BoardTwips ScoreboardTwips(const game::ScoreboardCells& b) {
  BoardTwips t;
  t.width = b.gridWidth;
  t.rowHeight = std::floor(kScoreGridHeight / 3 * 0.96);
  t.height = std::floor(kScoreGridHeight + kScoreStripHeight + 50);
  t.stripTop = std::floor(t.height - kScoreStripHeight) + 30;
  return t;
}

}  // namespace

QSizeF PaintedField::ScoreboardSize() const {
  const game::ScoreboardCells& b = screen_.scoreboard;
  if (!screen_.painted || !b.visible) return {};
  const BoardTwips t = ScoreboardTwips(b);
  return QSizeF(t.width / kTwipsPerPixel, t.height / kTwipsPerPixel);
}

QSizeF PaintedField::ChanceGridSize() const {
  const QFontMetrics fm(Mono(7));
  return QSizeF(Advance(fm, "StrikeXXX100.0%  "), fm.height() * 6 + 6);
}

void PaintedField::SetPlaces(FieldPlaces places) {
  const bool first = !laidOut_;
  laidOut_ = true;
  places_ = std::move(places);
  if (first) scaledPark_ = QPixmap();
  ArrangeScreen();
  update();
}

// The line score's frame, the clubs' pictures and uniforms beside it and the
// weather by them, where they stand at this size.
void PaintedField::ArrangeScoreboard() {
  const game::ScoreboardCells& b = screen_.scoreboard;
  const QRect park = ParkRect();
  scoreBottom_ = park.top();
  place_.scoreShown = b.visible;
  place_.weatherShown = false;
  place_.uniformsShown = false;
  QFont f = Mono(8);
  f.setBold(true);
  const QFontMetrics fm(f);
  const BoardTwips twipsOf = ScoreboardTwips(b);
  const double rowH = twipsOf.rowHeight / kTwipsPerPixel;
  place_.scoreTotal = twipsOf.width / kTwipsPerPixel;
  place_.scoreRowH = rowH;
  // Centred on the park unless the person has placed it. A board switched
  // off keeps its place unseen: the clubs' pictures and the weather stand by it.
  const QRectF frame =
      PlaceScoreboard(*this, QSizeF(place_.scoreTotal, twipsOf.height / kTwipsPerPixel), ScoreboardHome());
  place_.score = frame;
  if (b.visible) {
    scoreBottom_ = frame.bottom();
    scoreFrame_ = frame;
  }
  // The count's strip under the grid: the balls from the left, the strikes
  // about the middle and the outs against the right edge, so no light is
  // cut however narrow the board (the distances are the form's twips).
  {
    constexpr double kLight = 9, kBallsLeft = 65 / kTwipsPerPixel, kAfterCaption = 30 / kTwipsPerPixel;
    constexpr double kBetweenLights = 25 / kTwipsPerPixel, kRightMargin = 10 / kTwipsPerPixel;
    const double strip = frame.width(), y = frame.top() + twipsOf.stripTop / kTwipsPerPixel;
    const QString captions[3] = {Q(b.ballsCaption), Q(b.strikesCaption), "Out:"};
    double w[3];
    for (int g = 0; g < 3; ++g) w[g] = Advance(fm, captions[g]);
    const double lefts[3] = {kBallsLeft, strip / 2 - w[1] / 2 - kLight - kRightMargin,
                             strip - w[2] - 2 * (kLight + kBetweenLights) - kRightMargin};
    const int first[3] = {1, 4, 6}, count[3] = {3, 2, 2};
    for (int g = 0; g < 3; ++g) {
      const QRectF caption(frame.left() + lefts[g], y, w[g], std::min<double>(fm.height(), kScoreStripHeight / kTwipsPerPixel));
      place_.scoreCaptions[Z(g)] = caption;
      double x = caption.right() + kAfterCaption;
      for (int k = 0; k < count[g]; ++k) {
        place_.scoreLights[Z(first[g] + k)] = QRectF(x, caption.center().y() - kLight / 2, kLight, kLight);
        x += kLight + kBetweenLights;
      }
    }
  }
  // The clubs' pictures, square and as high as the board, on each side of it;
  // the uniform beside each when the option is on. They are placed before
  // this arrangement's main photos, so they make way for the photos where
  // those stood until now.
  const double twips = kTwipsPerPixel;
  game::TeamPictureInput placement;
  placement.scoreboard = {frame.left() * twips, frame.top() * twips, frame.width() * twips, frame.height() * twips};
  placement.battingSide = screen_.battingSide;
  if (laidOut_) {
    // At full screen they make way for a stat box in a top corner.
    placement.fullScreen = Setup(gs::DiamondDisplay) == 1;
    placement.batterBox = Setup(gs::BatterStatisticsDisplay);
    placement.pitcherBox = Setup(gs::PitcherStatisticsDisplay);
    placement.parkWidth = park.width() * twips;
    const auto photo = [&](int k) {
      const QRectF& at = place_.mainPhoto[Z(k)];
      return game::Rect{at.left() * twips, at.top() * twips, at.width() * twips, at.height() * twips};
    };
    placement.batterPhoto = photo(0);
    placement.pitcherPhoto = photo(1);
    placement.batterPhotoShown = place_.mainPhotoShown[0];
    placement.pitcherPhotoShown = place_.mainPhotoShown[1];
  }
  const auto pictures = game::PlaceTeamPictures(placement);
  ArrangeMainPhotos();
  place_.uniformsShown = Setup(gs::TeamUniformPhoto) == 1;
  place_.picturesShown = true;
  // The uniform stands 10 twips off the outer side of its club's picture.
  const double uniformGap = 10 / kTwipsPerPixel;
  for (int side = 1; side <= 2; ++side) {
    QRectF at = Pixels(pictures[Z(side - 1)]);
    if (!laidOut_) at.moveTop(frame.top());
    place_.pictures[Z(side - 1)] = at;
    const double uw = 0.666 * at.height();
    place_.uniforms[Z(side - 1)] = QRectF(side == 1 ? at.left() - uw - uniformGap : at.right() + uniformGap, at.top(), uw, at.height());
  }
  // The weather by the board's right edge, past the home club's picture and
  // its uniform (a uniform kept out of sight still counts), the wind under it.
  place_.weatherShown = screen_.weatherShown;
  if (!place_.weatherShown) return;
  const std::string homeUniform = game::UniformPicture(2);
  const bool uniformLoaded =
      place_.uniformsShown ||
      (!homeUniform.empty() && Photo(homeUniform, game::UniformsFolder(), static_cast<int>(game::PictureKind::Uniform)));
  const double side = 0.55 * frame.height();
  const double rightmost = frame.right() + (place_.picturesShown ? place_.pictures[1].width() : 0) +
                           (uniformLoaded ? place_.uniforms[1].width() : 0);
  place_.weather = QRectF(std::round((rightmost + 0.05 * side) * twips) / twips, frame.top(), side, side);
  const double windGap = 20 / kTwipsPerPixel;
  place_.wind = QRectF(place_.weather.left(), place_.weather.bottom() + windGap, side,
                       std::max(0.0, frame.height() - side - windGap));
  // A box of the window standing over the middle of both the icon and the
  // wind would leave the weather report's click out of reach: they go under it.
  for (int pass = 0; pass < 2; ++pass)
    for (const Overlay& over : places_.overlays)
      if (over.at.contains(place_.weather.center()) && over.at.contains(place_.wind.center())) {
        const double down = over.at.bottom() + 3 - place_.weather.top();
        place_.weather.translate(0, down);
        place_.wind.translate(0, down);
      }
}

void PaintedField::PaintScoreboard(QPainter& p) {
  const game::ScoreboardCells& b = screen_.scoreboard;
  QFont f = Mono(8);
  f.setBold(true);
  p.setFont(f);
  // The clubs' pictures and the weather, pictures the board stands over;
  // they give the park to a play's video.
  const auto pictures = [&] {
    if (video_.hidden) return;
    for (int side = 1; side <= 2 && place_.picturesShown; ++side) {
      const QRectF& at = place_.pictures[Z(side - 1)];
      const int edge = std::max(8, static_cast<int>(at.height()));
      const int team = game::SideClub(side);
      const auto key = std::make_tuple(-100 - team, edge, edge);
      auto found = figures_.find(key);
      if (found == figures_.end())
        found = figures_.emplace(key, roster::TeamLogoPicture(team, QSize(edge, edge)).toImage()).first;
      p.drawImage(at.topLeft(), found->second);
      if (place_.uniformsShown) {
        const QRectF& shirt = place_.uniforms[Z(side - 1)];
        DrawCached(p, shirt,
                   QString("uniform|%1|%2|%3").arg(side).arg(screen_.teamColours[Z(side)]).arg(screen_.teamTextColours[Z(side)]),
                   [&](QPainter& q) { PaintUniform(q, shirt, side); });
      }
    }
    if (!place_.weatherShown) return;
    const QRectF& icon = place_.weather;
    const int side = static_cast<int>(icon.width());
    const auto key = std::make_tuple(-1 - screen_.weatherIcon, side, side);
    auto found = figures_.find(key);
    if (found == figures_.end()) found = figures_.emplace(key, WeatherIconPixmap(screen_.weatherIcon, side).toImage()).first;
    p.drawImage(icon, found->second);
    QString wind = Q(screen_.wind);
    wind.replace('\r', '\n');
    QFont small = f;
    small.setPointSize(7);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(place_.wind, Qt::AlignHCenter | Qt::AlignTop, wind);
  };
  pictures();
  p.setFont(f);
  if (!place_.scoreShown) return;
  const double scale = 1 / kTwipsPerPixel;  // the columns at their twips
  const double rowH = place_.scoreRowH;
  const QRectF frame = place_.score;
  const double left = frame.left() + kScoreGridBorder / kTwipsPerPixel, top = frame.top() + kScoreGridBorder / kTwipsPerPixel;
  QString board = "score|" + Q(b.ballsCaption) + "|" + Q(b.strikesCaption);
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < game::kScoreColumns; ++c) board += "|" + Q(b.cell[Z(row)][Z(c)]) + QString::number(b.width[Z(c)]);
  for (const bool light : b.light) board += light ? QChar(u'1') : QChar(u'0');
  // The preferences' colours; the same two read as white on black.
  unsigned fore = static_cast<unsigned>(Setup(gs::ScoreboardForeColor)), back = static_cast<unsigned>(Setup(gs::ScoreboardBackColor));
  if (fore == back) {
    fore = 0xFFFFFF;
    back = 0;
  }
  const QColor ink = FromRgb(fore), ground = FromRgb(back);
  board += "|" + KeyOf(ink) + KeyOf(ground);
  DrawCached(p, frame, board, [&](QPainter& p) {
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.setBrush(ground);
  p.drawRect(frame);
  for (int row = 0; row < 3; ++row) {
    double x = left;
    for (int c = 0; c < game::kScoreColumns; ++c) {
      const double w = b.width[Z(c)] * scale;
      if (w > 0) {
        p.setPen(ink);
        p.drawText(QRectF(x, top + row * rowH, w, rowH),
                   (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, Q(b.cell[Z(row)][Z(c)]));
      }
      x += w;
    }
  }
  // The count and the outs, where the arrangement put them.
  const QString captions[3] = {Q(b.ballsCaption), Q(b.strikesCaption), "Out:"};
  for (int g = 0; g < 3; ++g) {
    p.setPen(ink);
    p.drawText(place_.scoreCaptions[Z(g)], Qt::AlignLeft | Qt::AlignVCenter, captions[g]);
  }
  for (int k = 1; k <= game::kScoreLights; ++k) {
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(b.light[Z(k)] ? QColor(255, 0, 0) : QColor(0, 0, 0));
    p.drawEllipse(ScoreboardLight(k));
  }
  });
}

namespace {
// The stat boxes' mono font, its line height and the box's height and photo.
struct PanelMetrics {
  QFont mono = Mono(7);
  QFontMetrics fm{mono};
  double lineH = fm.height();
  // Room for four rows of the line height when each takes 0.95 of a quarter.
  double gridH = std::ceil((lineH + 1) * 4 / 0.95);
  double h = lineH + 3 + gridH + lineH + 7;
  double photoH = h - lineH - 5;
  double photoW = 0.75 * photoH;
};

// Each of the grid's four rows is a quarter of its height less a twentieth,
// in whole twips, halves to the even twip as every placed figure.
double GridRowHeight(double gridHeight) {
  return platform::RoundHalfEven(gridHeight * kTwipsPerPixel / 4 * 0.95) / kTwipsPerPixel;
}

// The grid's rows from `top`, each in its row height; a font taller than the
// row is made smaller rather than have a row's text cut.
void DrawGridRows(QPainter& p, QFont mono, double left, double top, double width, double gridHeight,
                  const std::array<std::string, 4>& rows) {
  const double rowH = GridRowHeight(gridHeight);
  while (mono.pointSizeF() > 4 && QFontMetricsF(mono).height() > rowH) mono.setPointSizeF(mono.pointSizeF() - 0.5);
  p.setFont(mono);
  for (int row = 0; row < 4; ++row)
    p.drawText(QRectF(left, top + rowH * row, width, rowH), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               Q(rows[Z(row)]));
}
}  // namespace

// The batter's and the pitcher's boxes under the park (over it at full
// screen, where the preferences put them) and the chance grid.
void PaintedField::ArrangePanels() {
  const game::PaintedScreen& s = screen_;
  const QRect park = ParkRect();
  const PanelMetrics pm;
  // Laid out by the window, the stat boxes are its own; the grid stands where it put it.
  if (laidOut_) {
    place_.panelShown = {};
    place_.chancesShown = s.chanceShown && s.chances.ok;
    place_.chances = QRectF(places_.chances, ChanceGridSize());
    return;
  }
  const auto widthOf = [&](const game::PanelPaint& panel, bool photo) {
    double w = Advance(pm.fm, Q(panel.grid[0]) + "XXXX");
    for (const std::string& row : panel.grid) w = std::max(w, Advance(pm.fm, Q(row)) + 12.0);
    if (photo) w += pm.photoW + 4;
    return w;
  };
  const bool photo = Setup(gs::MainBatterPhoto) == 1;
  const double batterW = s.batter.shown ? widthOf(s.batter, photo) : 0;
  const double pitcherW = s.pitcher.shown ? widthOf(s.pitcher, false) : 0;
  const bool full = FullScreen();
  const auto sideBySide = [&](double w) { return std::min(w, width() * 0.495); };
  // At full screen both boxes have one size: the wider of the two.
  boxWidth_ = full ? std::max(sideBySide(batterW), sideBySide(pitcherW)) : 0;
  // Too narrow for the two side by side, they stand one over the other where there is the room.
  const bool stacked = !full && batterW + pitcherW + 6 > width() && height() - park.bottom() >= 2 * pm.h + 9;
  const auto place = [&](int which, const game::PanelPaint& panel, int side, double w, bool atLeft) {
    place_.panelShown[Z(which)] = panel.shown;
    if (!panel.shown) return;
    QRectF box(atLeft ? 2 : width() - w - 2, park.bottom() + 3, w, pm.h);
    if (stacked) box = QRectF(2, park.bottom() + 3 + (atLeft ? 0 : pm.h + 3), std::min<double>(w, width() - 4), pm.h);
    if (full) {
      // At full screen the boxes stand where the preferences put them, over the park.
      const game::StatBox& placed = ArrangedBox(side, w, pm.h);
      place_.panelShown[Z(which)] = placed.visible;
      box = Pixels(placed.at);
    }
    place_.panel[Z(which)] = box;
    if (which == 1) batterCaption_ = QRectF(box.left(), box.top(), box.width(), pm.lineH + 3);
  };
  // A batter's box cut to its half of the strip has no room for his photo over its figures.
  place_.batterPhoto = photo && (stacked || sideBySide(batterW) >= batterW);
  const double batterShownW = place_.batterPhoto || !photo ? batterW : widthOf(s.batter, false);
  place(1, s.batter, s.battingSide, stacked ? batterShownW : sideBySide(batterShownW), true);
  place(2, s.pitcher, s.fieldingSide, stacked ? pitcherW : sideBySide(pitcherW), false);
  place_.chancesShown = s.chanceShown && s.chances.ok;
  if (place_.chancesShown) {
    const double w = Advance(pm.fm, "StrikeXXX100.0%  ");
    place_.chances = QRectF(park.right() - w - 4, park.top() + park.height() * 0.2, w, pm.lineH * 6 + 6);
  }
}

void PaintedField::PaintStatPanel(QPainter& p, int which, const QRectF& box, const PanelFonts& fonts) {
  const game::PaintedScreen& s = screen_;
  if (!s.painted || (which != 1 && which != 2)) return;
  const game::PanelPaint& panel = which == 1 ? s.batter : s.pitcher;
  const int side = which == 1 ? s.battingSide : s.fieldingSide;
  QFont mono = Mono(7);
  mono.setPointSizeF(std::max(4.0, fonts.grid));
  QFont bold = font();
  bold.setPointSizeF(std::max(4.0, fonts.caption));
  bold.setBold(true);
  QFont bottom = mono;
  bottom.setPointSizeF(std::max(4.0, fonts.bottom));
  const double captionH = std::max(QFontMetricsF(bold).height() + 2, box.height() * 304.0 / 1506.0);
  // The batter's and the pitcher's photos stand at the park's top corners, not in the box.
  QString key = QString("panel|%1|%2|%3|%4|%5|%6|%7|%8|").arg(which).arg(s.teamColours[Z(side)]).arg(s.teamTextColours[Z(side)])
                    .arg(fonts.caption).arg(fonts.grid).arg(fonts.bottom).arg(fonts.gridTop).arg(fonts.gridHeight) +
                QString("%1|%2|").arg(fonts.gridLeft).arg(fonts.gridWidth) +
                Q(panel.caption) + "|" + Q(panel.ratingLine);
  for (const std::string& row : panel.grid) key += "|" + Q(row);
  DrawCached(p, box, key, [&](QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    const QRectF caption(box.left(), box.top(), box.width(), captionH);
    p.fillRect(caption, FromRgb(s.teamColours[Z(side)]));
    p.setFont(bold);
    p.setPen(FromRgb(s.teamTextColours[Z(side)]));
    p.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(panel.caption));
    p.setPen(Qt::black);
    // The grid stands where the layout put it, under the caption however tall that came out.
    const double gridTop = std::max(caption.bottom(), box.top() + fonts.gridTop);
    const double gridH = fonts.gridHeight > 0 ? fonts.gridHeight
                                              : box.height() * (1 - (304.0 + 240.0) / 1506.0) - 20 / kTwipsPerPixel;
    if (fonts.gridWidth > 0) DrawGridRows(p, mono, box.left() + fonts.gridLeft, gridTop, fonts.gridWidth, gridH, panel.grid);
    else DrawGridRows(p, mono, box.left() + 4, gridTop, box.width() - 8, gridH, panel.grid);
    p.setFont(bottom);
    const double ratingTop = gridTop + gridH;
    p.drawText(QRectF(box.left() + 4, ratingTop, box.width() - 8, std::max(0.0, box.bottom() - ratingTop - 1)),
               Qt::AlignLeft | Qt::AlignVCenter, Q(panel.ratingLine));
  });
}

void PaintedField::PaintPanels(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const PanelMetrics pm;
  const double lineH = pm.lineH;
  const auto panel = [&](int which, const game::PanelPaint& panel, int side, bool photo) {
    if (!place_.panelShown[Z(which)]) return;
    const QRectF box = place_.panel[Z(which)];
    QString key = QString("panel|%1|%2|%3|%4|").arg(which).arg(s.teamColours[Z(side)]).arg(s.teamTextColours[Z(side)]).arg(photo) +
                  Q(panel.caption) + "|" + Q(panel.ratingLine);
    for (const std::string& row : panel.grid) key += "|" + Q(row);
    if (photo) key += "|" + Q(s.batterPhoto) + QString::number(s.batterBoxSide);
    DrawCached(p, box, key, [&](QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(250, 250, 245, 235));
    p.drawRect(box);
    const QRectF caption(box.left(), box.top(), box.width(), lineH + 3);
    p.fillRect(caption, FromRgb(s.teamColours[Z(side)]));
    QFont bold = font();
    bold.setPointSize(8);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(FromRgb(s.teamTextColours[Z(side)]));
    p.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(panel.caption));
    p.setPen(Qt::black);
    DrawGridRows(p, pm.mono, box.left() + 4, caption.bottom(), box.width() - 8, pm.gridH, panel.grid);
    p.setFont(pm.mono);
    p.drawText(QRectF(box.left() + 4, caption.bottom() + pm.gridH, box.width() - 8, box.bottom() - caption.bottom() - pm.gridH),
               Qt::AlignLeft | Qt::AlignVCenter, Q(panel.ratingLine));
    if (photo) PaintMainBatterPhoto(p, QRectF(box.right() - pm.photoW - 2, caption.bottom() + 2, pm.photoW, pm.photoH));
    });
  };
  // At full screen a play's video has the park to itself.
  if (video_.hidden && video_.full) return;
  panel(1, s.batter, s.battingSide, place_.batterPhoto);
  panel(2, s.pitcher, s.fieldingSide, false);

  if (place_.chancesShown) {
    const QRectF box = place_.chances;
    QString key = "chances";
    for (int row = 0; row < 6; ++row) key += "|" + Q(s.chances.label[Z(row)]) + "=" + Q(s.chances.value[Z(row)]);
    DrawCached(p, box, key, [&](QPainter& p) {
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0, 0, 0, 210));
    p.drawRect(box);
    p.setFont(pm.mono);
    // The labels' column is 0.45 of the grid's width and the values' 0.56,
    // the second running past the grid's edge, which cuts it; each row is
    // 0.157 of its height, the black below the sixth row left bare.
    const double labelWidth = std::round(box.width() * 0.45);
    const double valueWidth = std::round(box.width() * 0.56);
    const double rowH = std::round(box.height() * 0.157);
    p.setClipRect(box);
    for (int row = 0; row < 6; ++row) {
      const double top = box.top() + rowH * row;
      p.drawText(QRectF(box.left() + 3, top, labelWidth - 3, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                 Q(s.chances.label[Z(row)]));
      p.drawText(QRectF(box.left() + labelWidth, top, std::min(valueWidth, box.width() - labelWidth) - 4, rowH),
                 Qt::AlignRight | Qt::AlignVCenter, Q(s.chances.value[Z(row)]));
    }
    p.setClipping(false);
    });
  }
}

// The pieces at the park's foot and under the line score: the pitch letters,
// the infield's depth, the head-to-head light and the bullpen.
void PaintedField::ArrangeStatus() {
  const game::StatusLabels& st = screen_.status;
  const QRect park = ParkRect();
  const QFontMetrics fm(StatusFont(*this));
  place_.countShown = st.countShown;
  if (st.countShown) {
    const double w = Advance(fm, Q(st.count)) + 6, h = fm.height() + 2;
    place_.count = QRectF(park.left() + (park.width() - w) / 2, park.top() + park.height() - h - 40 / kTwipsPerPixel, w, h);
  }
  const double iw = Advance(fm, Q(st.extraInfield)) + 8, ih = fm.height() + 2;
  place_.infield = QRectF(park.right() - iw - 24, park.bottom() - ih - 3, iw, ih);
  // Laid out, the light is the play-by-play box's.
  place_.controlShown = st.controlShown && !laidOut_;
  place_.control = QRectF(park.right() - 18, park.bottom() - 18, 12, 12);
  const game::BullpenPanel& pen = screen_.bullpen;
  place_.bullpenShown = pen.shown;
  if (pen.shown) {
    const QFontMetrics mono(Mono(7));
    double w = 0;
    for (const game::BullpenLine& line : pen.lines) w = std::max<double>(w, Advance(mono, Q(line.text)));
    w += 10;
    double h = mono.height() * static_cast<double>(pen.lines.size()) + 6;
    // Laid out, the window's panel holds the rows under its title, "S" and "X".
    if (laidOut_) {
      w = std::max(w + 6, Advance(mono, "Bullpen") + 4.0 * mono.height() + 16);
      h = BullpenPanelView::HeightFor(static_cast<int>(pen.lines.size()));
    }
    // Centred under the line score (and the ticker's switch under it).
    double ticker = 0;
    for (const Overlay& over : places_.overlays)
      if (std::string_view(over.kind) == "ticker") ticker = over.at.height() + 45 / kTwipsPerPixel;
    const bool full = laidOut_ && Setup(gs::DiamondDisplay) == 1;
    place_.bullpen = QRectF(park.left() + (park.width() - w) / 2,
                            scoreBottom_ + (full ? 10 : 30) / kTwipsPerPixel + ticker, w, h);
    if (laidOut_) place_.bullpen.moveLeft(place_.score.center().x() - w / 2);
    bool corner = false;
    if (full) {
      // At full screen under the stat box below the line score; with both
      // there, in the bottom corner away from the play-call box, the chance
      // grid just above it.
      const int batterBox = Setup(gs::BatterStatisticsDisplay), pitcherBox = Setup(gs::PitcherStatisticsDisplay);
      const auto under = [&](int side) {
        if (side == 1 || side == 2) place_.bullpen.moveTop(places_.statBoxes[Z(side)].bottom() + 20 / kTwipsPerPixel);
      };
      if (batterBox == 1 && pitcherBox != 1 && !places_.statBoxes[Z(std::clamp(screen_.battingSide, 1, 2))].isEmpty())
        under(screen_.battingSide);
      if (pitcherBox == 1 && batterBox != 1 && !places_.statBoxes[Z(std::clamp(screen_.fieldingSide, 1, 2))].isEmpty())
        under(screen_.fieldingSide);
      corner = batterBox == 1 && pitcherBox == 1;
      if (corner) {
        const double margin = 10 / kTwipsPerPixel;
        place_.bullpen.moveTo(Setup(gs::FieldOrientation) == 1 ? width() - w - margin : margin, height() - h - margin);
      }
    }
    // The Pause button stands over the panel's title and its "S" and "X",
    // and the panel over the ticker's switch: where either would be out of
    // reach the panel goes just under it.
    for (int pass = 0; pass < 2 && !corner; ++pass)
      for (const Overlay& over : places_.overlays) {
        const std::string_view kind = over.kind;
        if ((kind == "button" || kind == "ticker") && over.at.intersects(place_.bullpen))
          place_.bullpen.moveTop(over.at.bottom() + 3);
      }
    // Where the person dropped it, once he has.
    const QRectF own = place_.bullpen;
    place_.bullpen = PlaceBullpen(*this, place_.bullpen);
    if (corner && place_.bullpen == own) {
      const QSizeF grid = place_.chances.size();
      place_.chances.moveTo(own.left(), own.top() - 1.01 * grid.height());
    }
  }
}

void PaintedField::PaintStatus(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const game::StatusLabels& st = s.status;
  p.setFont(StatusFont(*this));
  // The white ball at his throwing hand, with his label, and the pitch count over it.
  const double ball = std::max(4.0, 120 / kTwipsPerPixel);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(st.ballLeft / kTwipsPerPixel, st.ballTop / kTwipsPerPixel, ball, ball));
  if (place_.pitchCountShown && !video_.hidden) {
    p.save();
    p.setFont(LabelFont(true));
    BoxedCached(p, place_.pitchCount, Q(st.pitchCount), FromRgb(st.pitchCountBack), Qt::black, Qt::black);
    p.restore();
  }
  if (place_.pitcherCountShown && !video_.hidden) {
    p.save();
    p.setFont(PitcherCountFont());
    BoxedCached(p, place_.pitcherCount, Q(s.pitcherCount), QColor(255, 255, 225), Qt::black, Qt::darkGray);
    p.restore();
  }
  // The pitch letters at the bottom centre of the park.
  if (place_.countShown) BoxedCached(p, place_.count, Q(st.count), Qt::white, Qt::black, Qt::black);
  // The infield's depth in the park's bottom-right corner, red when not normal.
  if (!laidOut_)
    BoxedCached(p, place_.infield, Q(st.extraInfield), QColor(245, 245, 235), FromRgb(st.extraInfieldColour), Qt::darkGray);
  // Whose turn it is in a head-to-head game.
  if (place_.controlShown) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(FromRgb(st.controlColour));
    p.drawRect(place_.control);
  }
}

void PaintedField::PaintBullpen(QPainter& p) {
  const game::BullpenPanel& pen = screen_.bullpen;
  if (!place_.bullpenShown || laidOut_) return;
  const QFont mono = Mono(7);
  p.setFont(mono);
  const QFontMetrics fm(mono);
  const QRectF box = place_.bullpen;
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 255, 240, 235));
  p.drawRect(box);
  p.setPen(Qt::black);
  for (std::size_t k = 0; k < pen.lines.size(); ++k)
    p.drawText(QPointF(box.left() + 5, box.top() + 3 + fm.ascent() + fm.height() * static_cast<double>(k)),
               Q(pen.lines[k].text));
}

QRectF PaintedField::BatterCaptionRect() const {
  if (laidOut_) return places_.nameLine;
  if (!batterCaption_.isEmpty()) return batterCaption_;
  const QRect park = ParkRect();
  const QFontMetrics fm(Mono(7));
  return QRectF(2, park.bottom() + 3, width() * 0.495, fm.height() + 3);
}

void PaintedField::HoverBatterName(bool over) {
  // Leaving the name keeps the list: the park, the plays or the call box crossed, or a click, puts it away.
  if (!over || busy_ || BatterDayPictureShown() || !screen_.dayList.batted || screen_.dayList.lines.empty()) return;
  ShowDayList();
}

void PaintedField::HideDayList() {
  dayListShown_ = false;
  if (dayPicture_) dayPicture_->hide();
}

void PaintedField::SetHalfInningPanel(std::function<void()> hide, std::function<bool()> shown) {
  hideHalfInning_ = std::move(hide);
  halfInningShown_ = std::move(shown);
}

void PaintedField::HideBatterDayPicture() {
  HideDayList();
  if (hideHalfInning_) hideHalfInning_();
}

bool PaintedField::BatterDayPictureShown() const { return dayListShown_ || (halfInningShown_ && halfInningShown_()); }

namespace {
// The batter's plays: a click on it, its heading or a line puts it away.
class DayPicture : public QFrame {
 public:
  DayPicture(QWidget* parent, std::function<void()> clicked) : QFrame(parent), clicked_(std::move(clicked)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    clicked_();
  }

 private:
  std::function<void()> clicked_;
};
}  // namespace

DayLabelPlaces DayLabelPlacesOf(const QFont& base, int headingBottom) {
  const auto px = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
  DayLabelPlaces places;
  places.font = base;
  places.font.setPointSize(8);
  places.headingFont = places.font;
  places.headingFont.setBold(true);
  places.headingHeight = QFontMetrics(places.headingFont).height() + 4;
  places.height = QFontMetrics(places.font).height() + 2;
  places.firstTop = headingBottom + 1 + px(100);
  places.step = places.height + px(100);
  return places;
}

// Over the name line and as wide, its foot 20 twips above the line's; the
// heading and the lines 55 twips in and 240 narrower, the foot 250 twips under the last.
void PaintedField::ShowDayList() {
  QWidget* holder = window();
  if (!dayPicture_) {
    dayPicture_ = new DayPicture(holder, [this] { HideDayList(); });
    dayPicture_->setObjectName("BatterTodayPicture");
    dayPicture_->setFrameShape(QFrame::Box);
    dayPicture_->setStyleSheet("QFrame#BatterTodayPicture { background: rgb(255, 255, 225); }");
    dayHeader_ = new QLabel(dayPicture_);
    dayHeader_->setObjectName("BatterTodayHeader");
    dayHeader_->setAutoFillBackground(true);
    for (int k = 0; k < game::kDayLines; ++k) {
      auto* line = new QLabel(dayPicture_);
      line->setObjectName("BatterTodayLabel");
      line->setTextFormat(Qt::PlainText);
      line->setStyleSheet("color: black;");
      dayLines_.push_back(line);
    }
  }
  const game::PaintedScreen& s = screen_;
  const QRectF name = BatterCaptionRect();
  const auto px = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
  const int inset = px(55), width = std::max(1, static_cast<int>(name.width()) - px(240));
  DayLabelPlaces places = DayLabelPlacesOf(this->font(), 0);
  dayHeader_->setFont(places.headingFont);
  const QString caption = laidOut_ ? places_.nameText : Q(s.batter.caption);
  dayHeader_->setText(caption);
  QPalette palette = dayHeader_->palette();
  palette.setColor(QPalette::Window, laidOut_ ? places_.nameBack : FromRgb(s.teamColours[Z(s.battingSide)]));
  palette.setColor(QPalette::WindowText, laidOut_ ? places_.nameInk : FromRgb(s.teamTextColours[Z(s.battingSide)]));
  dayHeader_->setPalette(palette);
  dayHeader_->setGeometry(inset, inset, width, places.headingHeight);
  places = DayLabelPlacesOf(this->font(), dayHeader_->geometry().bottom());
  int bottom = dayHeader_->geometry().bottom() + 1;
  for (std::size_t k = 0; k < dayLines_.size(); ++k) {
    QLabel* line = dayLines_[k];
    line->setFont(places.font);
    line->setVisible(k < s.dayList.lines.size());
    if (k >= s.dayList.lines.size()) continue;
    line->setText(Q(s.dayList.lines[k]));
    line->setGeometry(inset, places.Top(static_cast<int>(k)), width, places.height);
    bottom = line->geometry().bottom() + 1;
  }
  const int height = bottom + px(250);
  const QPoint corner = mapTo(holder, QPoint(static_cast<int>(name.left()), 0));
  const int nameBottom = mapTo(holder, QPoint(0, static_cast<int>(std::lround(name.bottom())))).y();
  // Kept inside the window, where a long list would rise past its top.
  dayPicture_->setGeometry(corner.x(), std::max(0, nameBottom - height - px(20)), static_cast<int>(name.width()), height);
  dayPicture_->show();
  dayPicture_->raise();
  dayListShown_ = true;
}

void PaintedField::mouseMoveEvent(QMouseEvent* e) {
  QWidget::mouseMoveEvent(e);
  if (busy_) {
    // Off the players the card and his plays go even while the screen is
    // busy; only the players' own cards wait for it.
    if (PlayerPieceAt(e->position()).kind == PieceKind::None) {
      HideMouseOverPopup();
      if (dayListShown_ && (laidOut_ || ParkRect().contains(e->position().toPoint()))) HideDayList();
    }
    return;
  }
  // Onto the park the batter's plays go; in a view not laid out his name is its caption under the park.
  const bool onName = !laidOut_ && BatterCaptionRect().contains(e->position());
  if (onName) HoverBatterName(true);
  else if (dayListShown_ && (laidOut_ || ParkRect().contains(e->position().toPoint()))) HideDayList();
  HoverAt(e->position());
}

PaintedField::PlayerPiece PaintedField::PlayerPieceAt(QPointF at) {
  if (!screen_.painted || scene_) return {};
  const game::PaintedScreen& s = screen_;
  const game::FieldMarkers& m = s.markers;
  const QFontMetrics names(LabelFont());
  const std::string& folder = game::PlayerPhotoFolder();
  const bool generic = Setup(gs::GenericPhotoIfMissing) == 1;
  const bool labelsWithPhoto = Setup(gs::PlayerLabelsWithPhoto) != 0;
  struct Shown {
    PlayerPiece piece;
    bool labelShown = true;
  };
  std::vector<Shown> painted;  // in the order they are painted
  // `figure`: a picture stands for him (his photo, the uniform or the generic figure).
  const auto add = [&](PieceKind kind, int index, const QRectF& label, bool figure, int who) {
    Shown shown{{kind, index, false, label, figure ? FigureRect(label, who) : QRectF()}, true};
    // Without "Player Labels With Photo" the picture takes the label's place; a runner keeps his.
    shown.labelShown = !figure || labelsWithPhoto || who == 10;
    painted.push_back(shown);
  };
  const auto stands = [&](bool wanted, const std::string& photo, game::PictureKind kind, int side) {
    const bool uniform = kind != game::PictureKind::Fielder && UniformFigure(side) != nullptr;
    return wanted && (generic || uniform || Photo(photo, folder, static_cast<int>(kind)) != nullptr);
  };
  for (int position = 1; position <= 9; ++position) {
    const game::FielderLabel& f = s.fielders[Z(position - 1)];
    const QRectF label = FielderLabelRect(position, Q(f.text));
    const bool wanted = Setup(position == 1 ? gs::PhotoPitcher : gs::PhotoFielders) == 1;
    add(PieceKind::Fielder, position, label,
        !f.vacant && stands(wanted, f.photo, game::PictureKind::Fielder, s.fieldingSide), position);
  }
  for (int base = 1; base <= 3; ++base) {
    const game::BaseLabel& r = s.runners[Z(base - 1)];
    if (!r.occupied) continue;
    QRectF label = Pixels(m.runner[Z(base - 1)]);
    label.setWidth(MarkerWidth(r, Advance(names, Q(" " + r.text + " ")) + LabelPad()));
    add(PieceKind::Runner, base, label,
        stands(Setup(gs::PhotoBaseRunners) == 1, r.photo, game::PictureKind::Runner, s.battingSide), 10);
  }
  if (!batterHidden_) {
    QRectF label = Pixels(m.batterBox[Z(s.batterBoxSide - 1)]);
    const double w = Advance(names, Q(s.batterBox)) + LabelPad();
    if (s.batterBoxSide != 1) label.setLeft(m.rightBatterBoxEdge / kTwipsPerPixel - w);
    label.setWidth(w);
    add(PieceKind::Batter, s.batterBoxSide, label,
        stands(Setup(gs::PhotoBatter) == 1, s.batterPhoto, game::PictureKind::Batter, s.battingSide), 11);
    painted.back().labelShown = painted.back().labelShown && s.batterBoxShown;
  }
  if (!s.onDeck.empty()) add(PieceKind::OnDeck, s.onDeckSide, OnDeckRect(), false, 0);
  // A label stands over its own figure.
  for (auto k = painted.rbegin(); k != painted.rend(); ++k) {
    PlayerPiece piece = k->piece;
    if (k->labelShown && piece.label.contains(at)) return piece;
    piece.picture = true;
    if (!piece.figure.isEmpty() && piece.figure.contains(at)) return piece;
  }
  return {};
}

void PaintedField::HideMouseOverPopup() {
  if (hoverCard_) hoverCard_->hide();
  game::HideMouseOverPopup();
}

void PaintedField::HoverAt(QPointF at) {
  if (!session_ || !screen_.painted) return;
  const PlayerPiece piece = PlayerPieceAt(at);
  game::HoverTarget target = game::HoverTarget::FielderLabel;
  int index = piece.index;
  // The card goes centred under the label; a fielder's picture has it 20 twips under the picture.
  double below = piece.label.bottom();
  switch (piece.kind) {
    case PieceKind::None:
      HideMouseOverPopup();
      return;
    case PieceKind::Fielder:
      target = piece.picture ? game::HoverTarget::FielderPicture : game::HoverTarget::FielderLabel;
      if (piece.picture) below = piece.figure.bottom() + 20 / kTwipsPerPixel;
      break;
    case PieceKind::Runner:
      // A runner's picture has no card of its own.
      if (piece.picture) return;
      target = game::HoverTarget::RunnerLabel;
      break;
    case PieceKind::Batter:
      target = piece.picture ? game::HoverTarget::BatterPicture : game::HoverTarget::BatterLabel;
      break;
    case PieceKind::OnDeck:
      target = game::HoverTarget::BatterLabel;
      index = piece.index + 2;
      break;
  }
  const game::PopupRequest request = game::HoverPopupRequest(target, index, busy_ || scene_ != nullptr);
  if (!request.show) return;
  const game::PopupCard card = game::BuildPopupCard(request);
  if (!card.drawn) return;
  if (!hoverCard_) hoverCard_ = new PlayerPopupCard(this);
  const int side = std::clamp(request.side, 1, 2);
  // In the side's lineup header's colours (the club's own, also on the road).
  const auto [ink, back] = session_->TeamColours(side);
  hoverCard_->ShowCard(card, FromRgb(static_cast<unsigned>(back)), FromRgb(static_cast<unsigned>(ink)),
                       QString::fromStdString(game::PlayerPhotoPath().string()));
  const double twips = kTwipsPerPixel;
  const QRectF& anchor = piece.label;
  const game::PopupPlace place = game::PlacePopup(
      {anchor.left() * twips, anchor.top() * twips, anchor.width() * twips, anchor.height() * twips}, below * twips,
      {0, 0, width() * twips, height() * twips}, hoverCard_->width() * twips, hoverCard_->height() * twips);
  hoverCard_->move(static_cast<int>(place.left / twips), static_cast<int>(place.top / twips));
}

bool PaintedField::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  const QPointF at = static_cast<QHelpEvent*>(e)->pos();
  // The fences tell their feet, the batter and the runners how to replace
  // them, the fielders their ratings.
  for (const PlacedBox& box : PlacedBoxes()) {
    if (!box.at.contains(at)) continue;
    const std::string_view kind(box.kind);
    std::string tip;
    if (kind == "fence" && box.index >= 0 && box.index < 5) tip = screen_.markers.fenceToolTip[Z(box.index)];
    else if (kind == "batter") tip = screen_.batterBoxToolTip;
    else if (kind == "runner" && box.index >= 1 && box.index <= 3) tip = screen_.runners[Z(box.index - 1)].toolTip;
    else if (kind == "fielder" && box.index >= 1 && box.index <= 9) tip = screen_.fielders[Z(box.index - 1)].toolTip;
    else if (kind == "weather") tip = " Click for weather report. ";
    else if (kind == "pitch letters") tip = "Pitch-By-Pitch Breakdown";
    else if (kind == "on deck") tip = " On Deck Hitter ";
    else if (kind == "main photo" && (box.index == 1 || box.index == 2) && place_.mainPhotoOwn[Z(box.index - 1)])
      tip = (box.index == 1 ? screen_.mainBatter : screen_.mainPitcher).toolTip;
    if (tip.empty()) continue;
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), Q(tip), this);
    return true;
  }
  QToolTip::hideText();
  e->ignore();
  return true;
}

void PaintedField::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  HoverAt(QPointF(-1, -1));
}

// The batter's and the pitcher's large photos at the park's top corners
// (the laid-out screen's), under the lineup or stat box at full screen; the
// window's boxes and the line score stand over a photo they reach.
void PaintedField::ArrangeMainPhotos() {
  place_.mainPhotoShown = {};
  place_.mainPhotoOwn = {};
  if (!laidOut_) return;
  const game::PaintedScreen& s = screen_;
  const QRect park = ParkRect();
  const auto twips = [](const QRectF& r) {
    return game::Rect{r.left() * kTwipsPerPixel, r.top() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
                      r.height() * kTwipsPerPixel};
  };
  for (int k = 0; k < 2; ++k) {
    const game::PaintedScreen::MainPhoto& m = k == 0 ? s.mainBatter : s.mainPitcher;
    if (!m.wanted || (m.side != 1 && m.side != 2)) continue;
    const bool own = Photo(m.photo, game::PlayerPhotoFolder(), static_cast<int>(game::PictureKind::MainBatter)) != nullptr;
    if (!own && Setup(gs::GenericPhotoIfMissing) != 1) continue;
    game::MainPhotoInput in;
    in.parkLeft = park.left() * kTwipsPerPixel;
    in.parkWidth = park.width() * kTwipsPerPixel;
    in.parkAdjust = std::clamp<int>(s.park.Get(records::park::MainPhotoSize), 0, 4);
    in.size = std::clamp(Setup(gs::MainPhotoSize), 0, 4);
    in.side = m.side;
    in.fullScreen = Setup(gs::DiamondDisplay) == 1;
    in.statBox = Setup(k == 0 ? gs::BatterStatisticsDisplay : gs::PitcherStatisticsDisplay);
    const QRectF lineup = places_.lineups[Z(m.side)], box = places_.statBoxes[Z(m.side)];
    in.lineupShown = !lineup.isEmpty();
    in.lineup = twips(lineup);
    in.statBoxShown = !box.isEmpty();
    in.statBoxAt = twips(box);
    const QRectF at = Pixels(game::PlaceMainPhoto(in));
    place_.mainPhoto[Z(k)] = at;
    place_.mainPhotoShown[Z(k)] = true;
    place_.mainPhotoOwn[Z(k)] = own;
  }
}

void PaintedField::PaintMainPhotos(QPainter& p) {
  for (int k = 0; k < 2; ++k) {
    if (!place_.mainPhotoShown[Z(k)]) continue;
    const game::PaintedScreen::MainPhoto& m = k == 0 ? screen_.mainBatter : screen_.mainPitcher;
    const QRectF at = place_.mainPhoto[Z(k)];
    if (place_.mainPhotoOwn[Z(k)]) {
      if (const QImage* photo = Photo(m.photo, game::PlayerPhotoFolder(), static_cast<int>(game::PictureKind::MainBatter))) {
        p.drawImage(at, *photo);
        continue;
      }
    }
    const PlayerFigure figure = k == 0 ? (m.left ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight)
                                       : (m.left ? PlayerFigure::PitcherLeft : PlayerFigure::PitcherRight);
    const auto key = std::make_tuple(static_cast<int>(figure), static_cast<int>(at.width()) + 1, static_cast<int>(at.height()) + 1);
    auto found = figures_.find(key);
    if (found == figures_.end()) found = figures_.emplace(key, DrawPlayerFigure(figure, std::get<1>(key), std::get<2>(key))).first;
    p.fillRect(at, QColor(205, 220, 235));
    p.drawImage(at, found->second);
  }
}

QImage PaintedField::MainBatterPicture(QSize size) {
  const game::PaintedScreen::MainPhoto& m = screen_.mainBatter;
  if (replaying_ || !m.wanted || size.isEmpty()) return {};
  if (const QImage* photo = Photo(m.photo, game::PlayerPhotoFolder(), static_cast<int>(game::PictureKind::MainBatter)))
    return photo->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (Setup(gs::GenericPhotoIfMissing) != 1) return {};
  QImage figure(size, QImage::Format_ARGB32_Premultiplied);
  figure.fill(QColor(205, 220, 235));
  QPainter p(&figure);
  p.drawImage(QPoint(0, 0),
              DrawPlayerFigure(m.left ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight, size.width(), size.height()));
  return figure;
}

void PaintedField::PaintMainBatterPhoto(QPainter& p, const QRectF& at) {
  // The photo or its generic figure: the uniform stands in for players on the field only.
  const game::PaintedScreen& s = screen_;
  const QImage* photo =
      Photo(s.batterPhoto, game::PlayerPhotoFolder(), static_cast<int>(game::PictureKind::MainBatter));
  if (photo) {
    p.drawImage(at, *photo);
    return;
  }
  if (Setup(gs::GenericPhotoIfMissing) != 1) return;
  const PlayerFigure figure = s.batterBoxSide == 1 ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight;
  const auto key = std::make_tuple(static_cast<int>(figure), static_cast<int>(at.width()) + 1, static_cast<int>(at.height()) + 1);
  auto found = figures_.find(key);
  if (found == figures_.end()) found = figures_.emplace(key, DrawPlayerFigure(figure, std::get<1>(key), std::get<2>(key))).first;
  p.fillRect(at, QColor(205, 220, 235));
  p.drawImage(at, found->second);
}

// The club's uniform picture of the side (home or road) from the uniforms
// folder, or a shirt drawn in its colours.
void PaintedField::PaintUniform(QPainter& p, const QRectF& at, int side) {
  if (const std::string name = game::UniformPicture(side); !name.empty()) {
    if (const QImage* picture = Photo(name, game::UniformsFolder(), static_cast<int>(game::PictureKind::Uniform))) {
      p.drawImage(at, *picture);
      return;
    }
  }
  DrawUniform(p, at, FromRgb(screen_.teamColours[Z(side)]), FromRgb(screen_.teamTextColours[Z(side)]));
}

}  // namespace halvar::ui
