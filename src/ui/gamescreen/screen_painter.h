// The game screen's park view, painted: the park's picture with the fielders,
// runners, batter and fence markers standing where the park's layout puts
// them, the line score with its lights, the batter and pitcher panels, the
// chance grid, the remark and the fatigue phrase. A thin widget over the
// headless painted screen (game/screen_paint_screen.h).
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;

#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "game/dialogs/choices.h"
#include "game/animation/scene.h"
#include "game/game_session.h"
#include "game/screen_paint_screen.h"
#include "game/screen_paint_status.h"

namespace halvar::ui {

class PlayerPopupCard;

// The batter's-day picture's heading and line labels as designed (the
// half-inning's plays stand on the same labels): their type, 8 points (the
// heading bold), the heading's height, and line n (from 0) one line high,
// the first 100 twips under the heading and each next one a line and 100
// twips under the one before.
struct DayLabelPlaces {
  QFont font, headingFont;
  int headingHeight = 0;
  int firstTop = 0, height = 0, step = 0;
  int Top(int n) const { return firstTop + n * step; }
};
DayLabelPlaces DayLabelPlacesOf(const QFont& base, int headingBottom);

class PaintedField : public QWidget {
 public:
  PaintedField(game::GameSession& session, QWidget* parent);
  // A view of a game this program does not play (one followed over a link):
  // painted from the game state alone, its grid from the figures sent; the
  // window that holds it keeps its own title. Until a window lays it out
  // (SetPlaces) the view keeps the park's shape and paints the stat boxes in
  // a strip under it.
  explicit PaintedField(QWidget* parent);

  // What the game screen's layout put on and beside the park, in the view's
  // pixels: the view is then the park picture itself, stretched over it.
  struct Overlay {
    const char* kind;
    QRectF at;
  };
  struct FieldPlaces {
    QPointF scoreboard;    // the line score's own place before the person moves it
    QPointF chances;       // the chance grid's top-left
    double remarkCentre = 0, remarkBottom = 0;  // the remark centred on x, its foot at y
    QRectF nameLine;       // the batter's name line: his plays today pop up from it
    QString nameText;      // its caption and colours, which the list's heading takes
    QColor nameInk, nameBack;
    // The window's pieces standing over the park (the play-call box, the
    // stat boxes, the lineups, the pause), which the labels keep clear of.
    std::vector<Overlay> overlays;
    // By side (1, 2): the lineup box and the stat box the window shows (empty: none).
    std::array<QRectF, 3> lineups{}, statBoxes{};
  };
  void SetPlaces(FieldPlaces places);
  // The line score's and the chance grid's sizes at this paint (pixels), for the layout.
  QSizeF ScoreboardSize() const;
  QSizeF ChanceGridSize() const;
  // The panel of the batter (1) or the pitcher (2) painted into `box`, its
  // caption, grid and bottom line in the fonts given (points).
  // `gridTop` and `gridHeight` place the grid in the box (pixels); a zero
  // height leaves it the room between the caption and the bottom line.
  struct PanelFonts {
    double caption = 8, grid = 7, bottom = 7;
    double gridTop = 0, gridHeight = 0;
    double gridLeft = 0, gridWidth = 0;  // 0 wide: the grid spans the box
  };
  void PaintStatPanel(QPainter& p, int which, const QRectF& box, const PanelFonts& fonts);
  void SetSentChances(const game::SentChances& sent) { sent_ = sent; }
  // The letters of the plate appearance's pitches, shown pitch by pitch.
  void SetPitchSequence(const std::string& letters) { memory_.pitchSequence = letters; }

  // The repaint: the painted screen worked out again from the game and the
  // preferences, the window's title set, the view redrawn. `ScreenBusy` is
  // set while it runs and cleared on every way out.
  void RefreshGameScreen();
  // The window's title alone worked out again: the weather drawn by the
  // preferences shows in it before the next repaint.
  void RefreshTitle();
  // The runner markers as the base coach's question paints them, until the
  // next repaint: its texts, a marker cut at 1600 twips, and those it hides.
  void ShowCoachMarkers(const game::dialogs::CoachMarkers& markers);
  bool ScreenBusy() const { return busy_; }
  // The batter stands on a base while his play is reviewed: his figure at
  // the plate goes until the next repaint of the game.
  void HideBatterFigure();
  // The clubs' logos stand beside the line score.
  bool TeamPicturesShown() const { return place_.picturesShown; }
  const game::PaintedScreen& Screen() const { return screen_; }
  // The pointer over the batter's name line: his plays today pop up over it
  // (when he has batted) and stay until the pointer crosses the park, the
  // play-by-play or the play-call box, the list is clicked or the screen repainted.
  void HoverBatterName(bool over);
  void HideDayList();
  bool DayListShown() const { return dayListShown_; }
  // The half-inning's plays stand where his plays do, as one picture: a step
  // that puts that picture away puts both away, and his plays pop up only
  // while neither is shown. The scoreboard's hover tells how to hide and read it.
  void SetHalfInningPanel(std::function<void()> hide, std::function<bool()> shown);
  void HideBatterDayPicture();
  bool BatterDayPictureShown() const;
  // Where the park picture stands in the view, in pixels (the whole view once laid out).
  QRect ParkRect() const;
  // Where the weather picture and the wind under it were last painted (empty: not shown).
  QRect WeatherRect() const {
    return place_.weatherShown ? place_.weather.united(place_.wind).toAlignedRect() : QRect();
  }
  // A video replay runs: the pieces of the present (the pitch count, the
  // chance grid, the remark, the phrase, the bunt label, the count letters)
  // are not drawn, nor the line score and the clubs' pictures with `boardHidden`.
  void SetReplaying(bool replaying, bool boardHidden);
  // A play shown with its video and "Hide Stats During Video": the photos,
  // the clubs' pictures, the weather, the pitch counts, the phrase, the bunt
  // label and the bullpen go, the line score too when a person manages a
  // side; at full screen also the stat boxes, the chance grid and the remark.
  void SetVideoHidden(bool hidden);
  // Where the warming-pitchers panel stands (empty while it is not shown).
  QRectF BullpenRect() const { return place_.bullpenShown ? place_.bullpen : QRectF(); }
  // Where the line score was painted last (empty before it is).
  QRect ScoreboardRect() const { return scoreFrame_.toAlignedRect(); }
  // Where its count lights stand (1..3 balls, 4..5 strikes, 6..7 outs), in the view's pixels.
  QRectF ScoreboardLight(int light) const {
    return place_.scoreShown && light >= 1 && light <= game::kScoreLights ? place_.scoreLights[static_cast<std::size_t>(light)] : QRectF();
  }
  // The pointer at `at` (the view's pixels): the player's card pops up over
  // the park when the preference asks for it; off every player it goes.
  void HoverAt(QPointF at);
  // The mouse-over card put away (the next hover draws it again).
  void HideMouseOverPopup();
  // A player's label or figure on the park at rest, as painted: the batter,
  // the on-deck hitter, a runner (index the base) or a fielder (index the
  // position). `picture` when the point is on his figure rather than his label.
  enum class PieceKind { None, Batter, OnDeck, Runner, Fielder };
  struct PlayerPiece {
    PieceKind kind = PieceKind::None;
    int index = 0;
    bool picture = false;
    QRectF label, figure;  // the figure empty when none stands for him
  };
  // The piece at `at` (the view's pixels), the one painted last first; none
  // while a play is animated.
  PlayerPiece PlayerPieceAt(QPointF at);
  // The room kept at the right of the runner on first for the hold label (pixels).
  double HoldLabelWidth() const;
  // A new game: the kept phrase and the loaded pictures go.
  void ResetGameScreen();
  // While a play is animated its icons and the ball stand where `scene` has
  // them (twips); null gives the park back to the laid-out markers.
  void SetAnimationScene(const game::animation::SceneFrame* scene);
  const game::animation::SceneFrame* AnimationScene() const { return scene_; }

  // A piece of the park view as the last arrangement placed it at rest (the
  // labels with the figures on them), in the view's pixels.
  struct PlacedBox {
    const char* kind;
    int index;
    QRectF at;
    QRectF text;  // its text's part (empty for a picture): what a movable label keeps off
  };
  const std::vector<PlacedBox>& PlacedBoxes() const { return place_.boxes; }
  // The main batter photo's picture at `size` (his own, or the generic one
  // when that option is on), for its small copy in the name line's corner;
  // null when none stands for him or a replay is shown.
  QImage MainBatterPicture(QSize size);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  // Over a fence's distance, its tool tip.
  bool event(QEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  // Where everything at rest stands, worked out at each repaint of the game.
  struct Places {
    QRectF score;
    std::array<QRectF, 3> scoreCaptions{};             // "Ball:", "Strike:", "Out:"
    std::array<QRectF, game::kScoreLights + 1> scoreLights{};  // 1..3 balls, 4..5 strikes, 6..7 outs
    double scoreRowH = 0, scoreTotal = 0;
    bool scoreShown = false;
    std::array<QRectF, 2> pictures{}, uniforms{};
    bool picturesShown = false, uniformsShown = false;
    QRectF weather, wind;
    bool weatherShown = false;
    std::array<QRectF, 3> panel{};  // 1 the batter's, 2 the pitcher's
    std::array<bool, 3> panelShown{};
    bool batterPhoto = false;  // the batter's photo in his stat box
    QRectF chances;
    bool chancesShown = false;
    QRectF pitchCount, count, infield, control, bullpen, milestone, fatigue, bunt;
    bool pitchCountShown = false, countShown = false, controlShown = false, bullpenShown = false;
    bool milestoneShown = false, fatigueShown = false;
    QRectF pitcherCount;
    bool pitcherCountShown = false;
    std::array<QRectF, 5> fence{};
    std::vector<PlacedBox> boxes;
    std::array<QRectF, 2> mainPhoto{};  // 0 the batter's, 1 the pitcher's
    std::array<bool, 2> mainPhotoShown{}, mainPhotoOwn{};  // shown; his own photo, not the generic figure
  };
  void ArrangeScreen();
  void ArrangeScoreboard();
  QPointF ScoreboardHome() const;
  void ArrangePanels();
  void ArrangeStatus();
  void ArrangeMainPhotos();
  void PaintMainPhotos(QPainter& p);
  void ArrangeLabels();
  // A fielder's label (position 1 to 9) painted with `text`, where `piece` has it while a play is animated.
  QRectF FielderLabelRect(int position, const QString& text, const game::animation::Piece* piece = nullptr) const;
  QRectF OnDeckRect() const;
  QFont LabelFont(bool fielder = false) const;
  QFont PitcherCountFont() const;
  double LabelPad() const;
  // Where a player's picture stands by his label: `who` is the position 1 to
  // 9, 10 a runner, 11 the batter; "Player Labels With Photo" keeps the label
  // and stands the picture on it (the catcher's under it), without it the
  // picture takes the label's place.
  QRectF FigureRect(const QRectF& label, int who) const;
  // The side's uniform picture when it stands in for the players' pictures.
  const QImage* UniformFigure(int side);
  void LoadPark();
  const QImage* Photo(const std::string& name, const std::string& folder, int kind);
  void PaintMarkers(QPainter& p);
  void PaintBall(QPainter& p);
  void PaintScoreboard(QPainter& p);
  void PaintPanels(QPainter& p);
  void PaintStatus(QPainter& p);
  void PaintBullpen(QPainter& p);
  void ShowDayList();
  void PaintMainBatterPhoto(QPainter& p, const QRectF& at);
  void PaintUniform(QPainter& p, const QRectF& at, int side);
  // The batter panel's caption line, where the plays of his day pop up.
  QRectF BatterCaptionRect() const;
  bool FullScreen() const;
  // Where a side's stat box of this size stands at full screen.
  const game::StatBox& ArrangedBox(int side, double width, double height);
  bool laidOut_ = false;  // a window laid the view out: it is the park
  bool replaying_ = false, boardHidden_ = false;
  struct VideoHidden {
    bool hidden = false, full = false, board = false;
  } video_;
  PlayerPopupCard* hoverCard_ = nullptr;
  FieldPlaces places_;

  game::GameSession* session_ = nullptr;  // null: a followed game
  game::SentChances sent_;
  game::PaintMemory memory_;
  game::PaintedScreen screen_;
  const game::animation::SceneFrame* scene_ = nullptr;
  bool busy_ = false;
  bool batterHidden_ = false;
  bool dayListShown_ = false;
  std::function<void()> hideHalfInning_;
  std::function<bool()> halfInningShown_;
  QFrame* dayPicture_ = nullptr;  // the batter's plays today, over his name line
  QLabel* dayHeader_ = nullptr;
  std::vector<QLabel*> dayLines_;
  double fatigueOffset_ = 0;  // the phrase's left from the pitcher's label's middle, as drawn
  double fatigueDrop_ = 0;    // its top below the pitcher's label box's top, as drawn
  double scoreBottom_ = 0;
  QRectF scoreFrame_;
  QRectF batterCaption_;    // where the batter's name line was painted last
  double boxWidth_ = 0;     // the stat boxes' shared width at this paint
  game::StatBox arranged_;  // where the line score ended at the last paint, in pixels
  // A piece drawn once into a picture and used again while it shows the same
  // (`key` names all it shows; the drawing is in the view's coordinates).
  void DrawCached(QPainter& p, const QRectF& at, const QString& key, const std::function<void(QPainter&)>& draw);
  // A boxed label, through the cache.
  void BoxedCached(QPainter& p, const QRectF& at, const QString& text, const QColor& fill, const QColor& ink,
                   const QColor& border, int shape = 0);
  QHash<QString, QPixmap> pieces_;
  // A text's width in a font, worked out once.
  double Advance(const QFontMetrics& fm, const QString& text) const;
  mutable QHash<QString, double> advances_;
  Places place_;
  std::string parkFile_;
  bool parkDrawn_ = true;
  QImage park_;
  QPixmap scaledPark_;
  std::map<std::string, QImage> photos_;  // by folder, name and kind; a null image: none to draw
  std::map<std::tuple<int, int, int>, QImage> figures_;  // drawn figures by kind and size
};

}  // namespace halvar::ui
