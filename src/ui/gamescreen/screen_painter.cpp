// The painted park view of the game screen.
#include "ui/gamescreen/screen_painter.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "engine/core/game_state.h"
#include "game/animation/animation.h"
#include "game/animation/icons.h"
#include "game/screen_paint.h"
#include "game/screen_paint_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/gamescreen/player_figures.h"
#include "ui/gamescreen/scoreboard_place.h"
#include "ui/roster/team_pictures.h"
#include "ui/setup/weather_icons.h"

namespace halvar::ui {

namespace {

namespace gs = records::game_setup;
constexpr double kTwipsPerPixel = 15;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
int Setup(const auto& field) { return static_cast<int>(league::League().setup.GameSetup.Get(field)); }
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
  static const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  QFont f = fixed;
  f.setPointSize(points);
  return f;
}

void Boxed(QPainter& p, const QRectF& at, const QString& text, const QColor& fill, const QColor& ink, const QColor& border) {
  p.setPen(QPen(border, 1));
  p.setBrush(fill);
  p.drawRect(at);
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
int PanelStripHeight() { return QFontMetrics(Mono(7)).height() * 6 + 14; }
}  // namespace

// The full-screen arrangement needs room for a stat box beside the park;
// a narrower view keeps the boxes in the strip under it.
bool PaintedField::FullScreen() const {
  if (Setup(gs::DiamondDisplay) != 1) return false;
  const QRect park = ParkRect();
  const double box = QFontMetrics(Mono(7)).horizontalAdvance(QString(44, 'X'));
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
  // The park's picture keeps its shape, as large as the view allows above the panels.
  const double aspect = static_cast<double>(kParkPictureWidth) / kParkPictureHeight;
  const int room = std::max(1, height() - PanelStripHeight());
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
  const auto& g = engine::TheGame();
  const int park = std::clamp(league::Game().ParkIndex, 1, league::kParkCount);
  const int kind = g.DayNightCode == 2 ? 1 : 0;
  const ScreenParkPicture shown = ParkPictureForScreen(park, league::League().parks.ParkConfiguration, kind);
  if (shown.file != parkFile_ || park_.isNull()) {
    parkFile_ = shown.file;
    parkDrawn_ = shown.drawn;
    if (!shown.file.empty()) park_.load(Q(shown.file));
    // Without a picture that loads, the park is drawn on the spot.
    if (shown.file.empty() || park_.isNull()) {
      park_ = DrawParkPicture(game::ParkShapeOf(league::League().parks.ParkTable[Z(park)]),
                              kind == 1 ? ParkVersion::Night : ParkVersion::Day);
      parkDrawn_ = true;
    }
    scaledPark_ = QPixmap();
  }
}

void PaintedField::RefreshGameScreen() {
  BusyMark busy(busy_);
  dayListShown_ = false;
  // A followed game keeps its phrase until ResetGameScreen.
  if (session_ && session_->PitchesPlayed() == 0 && !session_->Underway()) memory_ = {};
  LoadPark();
  const QRect park = ParkRect();
  const game::Rect twips{park.left() * kTwipsPerPixel, park.top() * kTwipsPerPixel, park.width() * kTwipsPerPixel,
                         park.height() * kTwipsPerPixel};
  screen_ = game::PaintGameScreen(memory_, twips, parkDrawn_, session_ ? nullptr : &sent_);
  if (screen_.painted && session_ && window()) window()->setWindowTitle(Q(screen_.title));
  update();
}

void PaintedField::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  scaledPark_ = QPixmap();
  RefreshGameScreen();
}

const QImage* PaintedField::Photo(const std::string& name, const std::string& folder, int kind) {
  if (name.empty() || folder.empty()) return nullptr;
  const auto host = platform::HostPath(folder);
  if (!game::PicturePasses(name, static_cast<game::PictureKind>(kind), host)) return nullptr;
  const std::string path = (host / platform::Trim(name)).string();
  auto found = photos_.find(path);
  if (found == photos_.end()) {
    // A metafile passes the test but is hidden: no reader for it is part of the program.
    QImage image;
    if (game::PictureDrawable(name)) image.load(Q(path));
    found = photos_.emplace(path, image).first;
  }
  return found->second.isNull() ? nullptr : &found->second;
}

void PaintedField::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(18, 24, 20));
  const QRect park = ParkRect();
  if (scaledPark_.isNull() || scaledPark_.size() != park.size())
    scaledPark_ = QPixmap::fromImage(park_.scaled(park.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.drawPixmap(park.topLeft(), scaledPark_);
  if (!screen_.painted) return;
  p.setRenderHint(QPainter::Antialiasing);
  PaintMarkers(p);
  PaintScoreboard(p);
  boxWidth_ = 0;
  PaintPanels(p);
  PaintStatus(p);
  PaintBullpen(p);
  PaintDayList(p);
  // The ball in the air passes over everything on the park.
  if (scene_) PaintBall(p);
}

void PaintedField::PaintMarkers(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const game::FieldMarkers& m = s.markers;
  QFont label = font();
  label.setPointSize(std::max(6, m.fontSize - 3));
  label.setBold(true);
  p.setFont(label);
  const QFontMetrics fm(label);
  const double photoW = m.photoWidth / kTwipsPerPixel, photoH = m.photoHeight / kTwipsPerPixel;
  const std::string& photoFolder = league::League().folders.PlayerPhotoFolder;
  const bool generic = Setup(gs::GenericPhotoIfMissing) == 1;
  const auto figureAt = [&](const QRectF& at, const QImage* photo, PlayerFigure figure) {
    if (photo) p.drawImage(at, *photo);
    else if (generic) {
      const auto key = std::make_tuple(static_cast<int>(figure), static_cast<int>(photoW) + 1, static_cast<int>(photoH) + 1);
      auto found = figures_.find(key);
      if (found == figures_.end())
        found = figures_.emplace(key, DrawPlayerFigure(figure, std::get<1>(key), std::get<2>(key))).first;
      p.drawImage(at, found->second);
    }
  };
  const auto figureAbove = [&](const QRectF& box, const QImage* photo, PlayerFigure figure, bool wanted) {
    if (wanted) figureAt(QRectF(box.center().x() - photoW / 2, box.top() - photoH, photoW, photoH), photo, figure);
  };
  // A shown play draws the icons in the chosen style: no photos in the two
  // label styles, the photo framed in place of the label in "Player Photo",
  // the photo on the label in "Player Photo + Name".
  const int iconStyle = scene_ ? std::clamp(Setup(gs::ChalkboardSize), 0, 3) : -1;
  const auto icon = [&](const QRectF& box, const QString& text, const QImage* photo, PlayerFigure figure, bool wanted,
                        game::animation::IconKind kind, int index, const QColor& fill, const QColor& ink,
                        const QColor& border, bool withPhoto) {
    if (iconStyle < 0) {
      if (withPhoto) figureAbove(box, photo, figure, wanted);
      Boxed(p, box, text, fill, ink, border);
      return;
    }
    const game::animation::IconPhoto placed = game::animation::PlaceIconPhoto(
        iconStyle, kind, index, {box.left(), box.top(), box.width(), box.height()}, photoW, photoH);
    const QRectF at(placed.at.left, placed.at.top, placed.at.width, placed.at.height);
    if (placed.shown && withPhoto) figureAt(at, photo, figure);
    if (placed.textShown) {
      Boxed(p, box, text, fill, ink, border);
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
    for (int k = 0; k < 5; ++k) {
      const QRectF at = Pixels(m.fence[Z(k)]);
      const QString text = Q(m.fenceCaption[Z(k)]);
      Boxed(p, QRectF(at.left(), at.top(), QFontMetrics(small).horizontalAdvance(text) + 4, 14), text,
            QColor(20, 20, 20, 200), Qt::white, Qt::white);
    }
    p.setFont(label);
  }

  const int fs = s.fieldingSide, bs = s.battingSide;
  // An animated play keeps the colours of the sides as it began.
  const bool kept = scene_ && scene_->coloured;
  const QColor fieldFill = FromRgb(kept ? scene_->fieldFill : s.teamColours[Z(fs)]);
  const QColor fieldInk = FromRgb(kept ? scene_->fieldInk : s.teamTextColours[Z(fs)]);
  const QColor batFill = FromRgb(kept ? scene_->batFill : s.teamColours[Z(bs)]);
  const QColor batInk = FromRgb(kept ? scene_->batInk : s.teamTextColours[Z(bs)]);
  const std::string& batterPhotoName = s.batterPhoto;
  // A shown play's icons as its style step left them, each moved with its label box.
  if (const game::animation::FieldIconLooks* looks = scene_ ? scene_->looks.get() : nullptr) {
    namespace an = game::animation;
    const auto styled = [&](const an::IconLook& look, const an::Piece& piece, const QImage* photo, PlayerFigure figure,
                            const QColor& fill, const QColor& ink, const QColor& border) {
      if (!piece.visible) return;
      const double dx = (piece.left - look.labelBox.left) / kTwipsPerPixel, dy = (piece.top - look.labelBox.top) / kTwipsPerPixel;
      const auto at = [&](const an::Box& b) {
        return QRectF(b.left / kTwipsPerPixel + dx, b.top / kTwipsPerPixel + dy, b.width / kTwipsPerPixel,
                      b.height / kTwipsPerPixel);
      };
      if (look.photoShown) figureAt(at(look.photo), photo, figure);
      if (look.shapeShown) {
        const QRectF r = at(look.shape);
        p.setPen(QPen(border, std::max(1, look.borderWidth) + (look.filled ? 1 : 0)));
        p.setBrush(look.filled ? QBrush(Qt::NoBrush) : QBrush(fill));
        if (look.kind == an::ShapeKind::Circle) p.drawEllipse(r);
        else if (look.kind == an::ShapeKind::RoundedSquare) p.drawRoundedRect(r, 25, 25, Qt::RelativeSize);
        else p.drawRect(r);
      }
      if (look.textShown) {
        QRectF box = at(look.text);
        QFont font = label;
        font.setPointSizeF(std::max(5.0, look.fontSize));
        p.setFont(font);
        const QString text = QString::fromStdString(look.caption);
        if (look.fitText) box.setWidth(QFontMetrics(font).horizontalAdvance(text) + 8.0);
        if (look.filled) {
          Boxed(p, box, text, fill, ink, border);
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
             f.vacant ? nullptr : Photo(f.photo, photoFolder, static_cast<int>(game::PictureKind::Fielder)),
             FielderFigure(position, f.left), fieldFill, fieldInk, fieldInk);
    }
    for (int base = 1; base <= 3; ++base)
      styled(looks->runner[Z(base)], scene_->Runner(base),
             Photo(s.runners[Z(base - 1)].photo, photoFolder, static_cast<int>(game::PictureKind::Runner)),
             PlayerFigure::BaseRunner, batFill, batInk, QColor(250, 220, 40));
    for (int side = 1; side <= 2; ++side)
      styled(looks->batter[Z(side)], scene_->Batter(side),
             Photo(batterPhotoName, photoFolder, static_cast<int>(game::PictureKind::Batter)),
             side == 1 ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight, batFill, batInk, batInk);
  }
  const bool pitcherPhoto = Setup(gs::PhotoPitcher) == 1, fielderPhoto = Setup(gs::PhotoFielders) == 1;
  for (int position = 1; position <= 9 && !(scene_ && scene_->looks); ++position) {
    const game::FielderLabel& f = s.fielders[Z(position - 1)];
    QRectF box = Placed(Pixels(m.fielder[Z(position - 1)]), scene_ ? &scene_->Fielder(position) : nullptr);
    const QString text = scene_ ? QString::fromStdString(scene_->caption[Z(position + 1)]) : Q(f.text);
    box.setWidth(fm.horizontalAdvance(text) + 8.0);
    icon(box, text, f.vacant ? nullptr : Photo(f.photo, photoFolder, static_cast<int>(game::PictureKind::Fielder)),
         FielderFigure(position, f.left), position == 1 ? pitcherPhoto : fielderPhoto,
         game::animation::IconKind::Fielder, position, fieldFill, fieldInk, fieldInk, !f.vacant);
  }

  const bool runnerPhoto = Setup(gs::PhotoBaseRunners) == 1;
  for (int base = 1; base <= 3 && !(scene_ && scene_->looks); ++base) {
    const game::BaseLabel& r = s.runners[Z(base - 1)];
    if (scene_ ? !scene_->Runner(base).visible : !r.occupied) continue;
    QRectF box = Placed(Pixels(m.runner[Z(base - 1)]), scene_ ? &scene_->Runner(base) : nullptr);
    const QString text = scene_ ? QString::fromStdString(scene_->caption[Z(10 + base)]) : Q(" " + r.text + " ");
    box.setWidth(fm.horizontalAdvance(text) + 8.0);
    icon(box, text, Photo(r.photo, photoFolder, static_cast<int>(game::PictureKind::Runner)), PlayerFigure::BaseRunner,
         runnerPhoto, game::animation::IconKind::Runner, base, batFill, batInk, QColor(250, 220, 40), true);
  }

  // The batter by the side of the plate he bats from, and the on-deck hitter.
  const int boxSide = scene_ ? (scene_->Batter(1).visible ? 1 : 2) : s.batterBoxSide;
  const bool left = boxSide == 1;
  QRectF box = Pixels(m.batterBox[Z(boxSide - 1)]);
  const QString batter = scene_ ? QString::fromStdString(scene_->caption[Z(13 + boxSide)]) : Q(s.batterBox);
  const double width = fm.horizontalAdvance(batter) + 8.0;
  if (!left) box.setLeft(m.rightBatterBoxEdge / kTwipsPerPixel - width);
  box.setWidth(width);
  if (scene_) box = Placed(box, &scene_->Batter(boxSide));
  if (!(scene_ && scene_->looks))
    icon(box, batter, Photo(s.batterPhoto, photoFolder, static_cast<int>(game::PictureKind::Batter)),
         left ? PlayerFigure::BatterLeft : PlayerFigure::BatterRight, Setup(gs::PhotoBatter) == 1,
         game::animation::IconKind::Batter, boxSide, batFill, batInk, batInk, true);
  if (!s.onDeck.empty()) {
    QRectF deck = Pixels(m.onDeck[Z(s.onDeckSide - 1)]);
    const QString text = Q(s.onDeck);
    deck.setWidth(fm.horizontalAdvance(text) + 8.0);
    Boxed(p, deck, text, batFill.lighter(120), batInk, batInk);
  }

  // The remark on the park, the phrase under the pitcher.
  if (!s.milestone.empty()) {
    const QRect park = ParkRect();
    const QString text = Q(s.milestone);
    Boxed(p, QRectF(park.left() + 8, park.top() + park.height() * 0.12, fm.horizontalAdvance(text) + 10, fm.height() + 4),
          text, QColor(255, 250, 205), Qt::black, Qt::black);
  }
  if (s.fatigue.visible) {
    const QRectF pitcher = Pixels(m.fielder[0]);
    const QString text = Q(s.fatigue.caption);
    Boxed(p, QRectF(pitcher.left(), pitcher.bottom() + 4, fm.horizontalAdvance(text) + 8, fm.height() + 4), text,
          QColor(255, 255, 225), Qt::black, Qt::darkGray);
  }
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

void PaintedField::PaintScoreboard(QPainter& p) {
  const game::ScoreboardCells& b = screen_.scoreboard;
  scoreBottom_ = ParkRect().top();
  if (!b.visible) return;
  const QRect park = ParkRect();
  QFont f = Mono(8);
  f.setBold(true);
  p.setFont(f);
  const QFontMetrics fm(f);
  const double scale = 0.85 / kTwipsPerPixel;  // the grid's columns a little tighter than the form's
  double total = 0;
  for (double w : b.width) total += w * scale;
  const double rowH = fm.height() + 2;
  // Centred on the park unless the person has placed it.
  const QRectF frame = PlaceScoreboard(*this, QSizeF(total + 8, rowH * 4 + 6),
                                       QPointF(park.left() + (park.width() - total) / 2 - 4, park.top() + 2));
  const double left = frame.left() + 4;
  p.setPen(QPen(QColor(200, 200, 200), 1));
  p.setBrush(QColor(10, 10, 10, 230));
  p.drawRect(frame);
  scoreBottom_ = frame.bottom();
  scoreFrame_ = frame;
  for (int row = 0; row < 3; ++row) {
    double x = left;
    for (int c = 0; c < game::kScoreColumns; ++c) {
      const double w = b.width[Z(c)] * scale;
      if (w > 0) {
        p.setPen(row == 0 ? QColor(255, 214, 90) : QColor(235, 235, 235));
        p.drawText(QRectF(x, frame.top() + 2 + row * rowH, w, rowH),
                   (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, Q(b.cell[Z(row)][Z(c)]));
      }
      x += w;
    }
  }
  // The count and the outs.
  const double y = frame.top() + 2 + 3 * rowH;
  const QString captions[3] = {Q(b.ballsCaption), Q(b.strikesCaption), "Out:"};
  const int first[3] = {1, 4, 6}, count[3] = {3, 2, 2};
  double x = left + 6;
  for (int g = 0; g < 3; ++g) {
    p.setPen(QColor(235, 235, 235));
    p.drawText(QRectF(x, y, fm.horizontalAdvance(captions[g]) + 4, rowH), Qt::AlignVCenter, captions[g]);
    x += fm.horizontalAdvance(captions[g]) + 6;
    for (int k = 0; k < count[g]; ++k) {
      p.setPen(QPen(QColor(120, 120, 120), 1));
      p.setBrush(b.light[Z(first[g] + k)] ? QColor(255, 0, 0) : QColor(0, 0, 0));
      p.drawEllipse(QPointF(x + 5, y + rowH / 2), 4.5, 4.5);
      x += 13;
    }
    x += total / 6;
  }
  // The weather beside the board.
  // The clubs' pictures, square and as high as the board, on each side of it;
  // the uniform beside each when the option is on.
  const double twips = kTwipsPerPixel;
  game::TeamPictureInput placement;
  placement.scoreboard = {frame.left() * twips, frame.top() * twips, frame.width() * twips, frame.height() * twips};
  placement.battingSide = screen_.battingSide;
  const auto pictures = game::PlaceTeamPictures(placement);
  const bool uniforms = Setup(gs::TeamUniformPhoto) == 1;
  double rightmost = frame.right();
  for (int side = 1; side <= 2; ++side) {
    QRectF at = Pixels(pictures[Z(side - 1)]);
    at.moveTop(frame.top());
    const int edge = std::max(8, static_cast<int>(at.height()));
    const int team = league::Game().SideTeamNumber[Z(side)];
    const auto key = std::make_tuple(-100 - team, edge, edge);
    auto found = figures_.find(key);
    if (found == figures_.end())
      found = figures_.emplace(key, roster::TeamLogoPicture(team, QSize(edge, edge)).toImage()).first;
    p.drawImage(at.topLeft(), found->second);
    if (side == 2) rightmost = at.right();
    if (!uniforms) continue;
    const double uw = 0.666 * at.height();
    const QRectF shirt(side == 1 ? at.left() - uw : at.right(), at.top(), uw, at.height());
    PaintUniform(p, shirt, side);
    if (side == 2) rightmost = shirt.right();
  }

  // The weather beside the board: the icon over the wind.
  weatherAt_ = QRect();
  if (screen_.weatherShown) {
    const int side = std::max(12, static_cast<int>(std::lround(0.55 * frame.height())));
    QRectF icon(rightmost + 0.05 * side, frame.top(), side, side);
    // Kept inside the view: under the home club's pictures when they reach its edge.
    if (icon.right() + 20 > width()) icon.moveTo(std::min(frame.right() + 4.0, width() - side - 22.0), frame.bottom() + 2);
    const auto key = std::make_tuple(-1 - screen_.weatherIcon, side, side);
    auto found = figures_.find(key);
    if (found == figures_.end()) found = figures_.emplace(key, WeatherIconPixmap(screen_.weatherIcon, side).toImage()).first;
    p.drawImage(icon, found->second);
    QString wind = Q(screen_.wind);
    wind.replace('\r', ' ');
    QFont small = f;
    small.setPointSize(7);
    p.setFont(small);
    p.setPen(Qt::white);
    const QRectF windAt(icon.left() - 20, icon.bottom() + 1, side + 40, frame.height() - side);
    p.drawText(windAt, Qt::AlignHCenter | Qt::AlignTop, wind);
    weatherAt_ = icon.united(windAt).toAlignedRect();
  }
}

void PaintedField::PaintPanels(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const QRect park = ParkRect();
  QFont mono = Mono(7);
  const QFontMetrics fm(mono);
  const double lineH = fm.height();
  const double h = lineH * 6 + 10;
  const double photoH = h - lineH - 5, photoW = 0.75 * photoH;
  const auto panel = [&](const game::PanelPaint& panel, int side, bool atLeft, bool photo) {
    if (!panel.shown) return;
    double w = fm.horizontalAdvance(Q(panel.grid[0]) + "XXXX");
    for (const std::string& row : panel.grid) w = std::max(w, fm.horizontalAdvance(Q(row)) + 12.0);
    if (photo) w += photoW + 4;
    w = std::min(w, width() * 0.495);
    QRectF box(atLeft ? 2 : width() - w - 2, park.bottom() + 3, w, h);
    if (FullScreen()) {
      // At full screen the boxes stand where the preferences put them, over the park.
      const game::StatBox& placed = ArrangedBox(side, w, h);
      if (!placed.visible) return;
      box = Pixels(placed.at);
    }
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(250, 250, 245, 235));
    p.drawRect(box);
    const QRectF caption(box.left(), box.top(), box.width(), lineH + 3);
    if (atLeft) batterCaption_ = caption;
    p.fillRect(caption, FromRgb(s.teamColours[Z(side)]));
    QFont bold = font();
    bold.setPointSize(8);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(FromRgb(s.teamTextColours[Z(side)]));
    p.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(panel.caption));
    p.setFont(mono);
    p.setPen(Qt::black);
    for (int row = 0; row < 4; ++row)
      p.drawText(QPointF(box.left() + 4, caption.bottom() + lineH * (row + 1)), Q(panel.grid[Z(row)]));
    p.drawText(QPointF(box.left() + 4, caption.bottom() + lineH * 5 + 2), Q(panel.ratingLine));
    if (photo) PaintMainBatterPhoto(p, QRectF(box.right() - photoW - 2, caption.bottom() + 2, photoW, photoH));
  };
  panel(s.batter, s.battingSide, true, Setup(gs::MainBatterPhoto) == 1);
  panel(s.pitcher, s.fieldingSide, false, false);

  if (s.chanceShown && s.chances.ok) {
    const double w = fm.horizontalAdvance("StrikeXXX100.0%  ");
    const QRectF box(park.right() - w - 4, park.top() + park.height() * 0.2, w, lineH * 6 + 6);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0, 0, 0, 210));
    p.drawRect(box);
    p.setFont(mono);
    for (int row = 0; row < 6; ++row) {
      const double y = box.top() + 3 + lineH * (row + 1) - fm.descent();
      p.drawText(QPointF(box.left() + 3, y), Q(s.chances.label[Z(row)]));
      p.drawText(QRectF(box.left(), y - lineH + fm.descent(), box.width() - 4, lineH), Qt::AlignRight,
                 Q(s.chances.value[Z(row)]));
    }
  }
}

void PaintedField::PaintStatus(QPainter& p) {
  const game::PaintedScreen& s = screen_;
  const game::StatusLabels& st = s.status;
  const QRect park = ParkRect();
  QFont f = font();
  f.setPointSize(8);
  f.setBold(true);
  p.setFont(f);
  const QFontMetrics fm(f);
  const QRectF pitcher = Pixels(s.markers.fielder[0]);

  // The pitch count just above the pitcher's label, right-aligned with it.
  if (st.pitchCountShown) {
    const QString text = Q(st.pitchCount);
    const double w = fm.horizontalAdvance(text) + 4, h = fm.height();
    Boxed(p, QRectF(pitcher.right() - w, pitcher.top() - h - 1, w, h), text, FromRgb(st.pitchCountBack), Qt::black,
          Qt::black);
  }
  // The white ball at his throwing hand.
  const double ball = std::max(4.0, 120 / kTwipsPerPixel);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(st.ballLeft / kTwipsPerPixel, st.ballTop / kTwipsPerPixel, ball, ball));

  // The pitch letters at the bottom centre of the park.
  if (st.countShown) {
    const QString text = Q(st.count);
    const double w = fm.horizontalAdvance(text) + 6, h = fm.height() + 2;
    Boxed(p, QRectF(park.left() + (park.width() - w) / 2, park.bottom() - h - 3, w, h), text, Qt::white, Qt::black,
          Qt::black);
  }
  // The infield's depth in the park's bottom-left corner, red when not normal.
  const QString infield = Q(st.extraInfield);
  const double iw = fm.horizontalAdvance(infield) + 8, ih = fm.height() + 2;
  Boxed(p, QRectF(park.right() - iw - 24, park.bottom() - ih - 3, iw, ih), infield, QColor(245, 245, 235),
        FromRgb(st.extraInfieldColour), Qt::darkGray);
  // Whose turn it is in a head-to-head game.
  if (st.controlShown) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(FromRgb(st.controlColour));
    p.drawRect(QRectF(park.right() - 18, park.bottom() - 18, 12, 12));
  }
}

void PaintedField::PaintBullpen(QPainter& p) {
  const game::BullpenPanel& pen = screen_.bullpen;
  if (!pen.shown) return;
  const QRect park = ParkRect();
  const QFont mono = Mono(7);
  p.setFont(mono);
  const QFontMetrics fm(mono);
  double w = 0;
  for (const game::BullpenLine& line : pen.lines) w = std::max<double>(w, fm.horizontalAdvance(Q(line.text)));
  w += 10;
  const double h = fm.height() * static_cast<double>(pen.lines.size()) + 6;
  // Centred under the line score.
  const QRectF box(park.left() + (park.width() - w) / 2, scoreBottom_ + 3, w, h);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 255, 240, 235));
  p.drawRect(box);
  p.setPen(Qt::black);
  for (std::size_t k = 0; k < pen.lines.size(); ++k)
    p.drawText(QPointF(box.left() + 5, box.top() + 3 + fm.ascent() + fm.height() * static_cast<double>(k)),
               Q(pen.lines[k].text));
}

QRectF PaintedField::BatterCaptionRect() const {
  if (!batterCaption_.isEmpty()) return batterCaption_;
  const QRect park = ParkRect();
  const QFontMetrics fm(Mono(7));
  return QRectF(2, park.bottom() + 3, width() * 0.495, fm.height() + 3);
}

void PaintedField::HoverBatterName(bool over) {
  const bool show = over && screen_.dayList.batted && !screen_.dayList.lines.empty();
  if (show == dayListShown_) return;
  dayListShown_ = show;
  update();
}

void PaintedField::mouseMoveEvent(QMouseEvent* e) {
  QWidget::mouseMoveEvent(e);
  if (busy_) return;
  HoverBatterName(BatterCaptionRect().contains(e->position()));
}

void PaintedField::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  HoverBatterName(false);
}

void PaintedField::PaintDayList(QPainter& p) {
  if (!dayListShown_) return;
  const game::DayList& day = screen_.dayList;
  const QRectF name = BatterCaptionRect();
  const QFont mono = Mono(7);
  const QFontMetrics fm(mono);
  const double h = fm.height() * (static_cast<double>(day.lines.size()) + 1) + 8;
  // It grows upwards, its foot just above the foot of the name line.
  const QRectF box(name.left(), name.bottom() - h - 1, name.width(), h);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 255, 225));
  p.drawRect(box);
  const QRectF header(box.left() + 3, box.top() + 3, box.width() - 6, fm.height());
  p.fillRect(header, FromRgb(screen_.teamColours[Z(screen_.battingSide)]));
  p.setFont(mono);
  p.setPen(FromRgb(screen_.teamTextColours[Z(screen_.battingSide)]));
  p.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, Q(screen_.batter.caption));
  p.setPen(Qt::black);
  for (std::size_t k = 0; k < day.lines.size(); ++k)
    p.drawText(QPointF(box.left() + 5, header.bottom() + 2 + fm.ascent() + fm.height() * static_cast<double>(k)),
               Q(day.lines[k]));
}

void PaintedField::PaintMainBatterPhoto(QPainter& p, const QRectF& at) {
  const game::PaintedScreen& s = screen_;
  const int bs = s.battingSide;
  // The uniform in place of the photo, when both options ask for it.
  if (Setup(gs::UniformInsteadOfPhoto) == 1 && Setup(gs::TeamUniformPhoto) == 1) {
    PaintUniform(p, at, bs);
    return;
  }
  const QImage* photo =
      Photo(s.batterPhoto, league::League().folders.PlayerPhotoFolder, static_cast<int>(game::PictureKind::MainBatter));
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
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& managers = league::League().teams.ManagerTable;
  if (team >= 1 && Z(team) < managers.size()) {
    const auto& manager = managers[Z(team)];
    const std::string name =
        platform::Trim(manager.Get(side == 2 ? records::manager::HomeUniformPicture : records::manager::RoadUniformPicture));
    if (const QImage* picture =
            Photo(name, league::League().folders.UniformsFolder, static_cast<int>(game::PictureKind::Uniform))) {
      p.drawImage(at, *picture);
      return;
    }
  }
  DrawUniform(p, at, FromRgb(screen_.teamColours[Z(side)]), FromRgb(screen_.teamTextColours[Z(side)]));
}

}  // namespace halvar::ui
