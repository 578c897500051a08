// The game screen arranged by the layout of src/game/screen_layout.h at the
// window's size and the chosen view: the park picture, the play-call box and
// its buttons, the play-by-play box with the batter's name line over it, the
// stat boxes, the lineup boxes, the pitcher notes and the pause; the park's
// own pieces (the line score, the chance grid, the remark) are told where
// the layout put them.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "game/display_options.h"
#include "game/holding.h"
#include "game/ingame_reports.h"
#include "game/mound_visits.h"
#include "game/player_popup.h"
#include "game/screen_layout.h"
#include "game/screen_paint_panels.h"
#include "game/screen_reads.h"
#include "league/files/league_state.h"
#include "league/files/manager_kind.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "game/second_screen/report_tabs.h"
#include "rosters/lineup_peer.h"
#include "ui/gamescreen/box_panel.h"
#include "ui/gamescreen/bullpen_panel_view.h"
#include "ui/gamescreen/scoreboard_place.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/replay_text_list.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/gamescreen/stat_panel_view.h"
#include "ui/gamescreen/ticker_label.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

namespace {

namespace gs = records::game_setup;
constexpr double kTwips = 15;  // twips to a pixel at 96 dots per inch
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }
QRect Pixels(const game::Rect& r, int top = 0) {
  return QRect(Px(r.left), Px(r.top) + top, std::max(0, Px(r.width)), std::max(0, Px(r.height)));
}
game::Rect Twips(const QSizeF& size) { return {0, 0, size.width() * kTwips, size.height() * kTwips}; }
QColor FromRgbLong(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// A control's own size, as the layout reads it.
void SizeFrom(game::Control& c, const QWidget* w) {
  const QSize hint = w->sizeHint();
  c.SetWidth(hint.width() * kTwips);
  c.SetHeight(hint.height() * kTwips);
}

void SetPoints(QWidget* w, double points) {
  if (points <= 0) return;
  QFont f = w->font();
  if (std::abs(f.pointSizeF() - points) < 0.01) return;
  f.setPointSizeF(std::max(4.0, points));
  w->setFont(f);
}

void Place(QWidget* w, const game::Control& c, int top = 0) {
  w->setGeometry(Pixels(c.at, top));
  SetPoints(w, c.fontSize);
}

// The rows of a side's lineup, bench or bullpen list.
constexpr int kPanelRows = 10;

// A button whose caption is wider than the layout made it takes a smaller font
// rather than cut its caption (the layout's sizes are the font's, not the text's).
void FitCaption(QPushButton* b) {
  const auto needed = [b](const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(b->text()) + b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
           2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  };
  QFont f = b->font();
  while (f.pointSizeF() > 4 && needed(f) > b->width()) f.setPointSizeF(f.pointSizeF() - 0.5);
  if (f != b->font()) b->setFont(f);
}

// The stat boxes' grid font, as the park view paints them.
QFont GridFont(double points) {
  QFont mono = FixedFace();
  mono.setPointSizeF(std::max(4.0, points));
  return mono;
}

// The widest of the panels' grid lines at a font (pixels).
// The first lines are measured as the bold measuring label measures them.
double WidestRow(const game::PaintedScreen& s, double points, bool firstOnly) {
  QFont font = GridFont(points);
  font.setBold(firstOnly);
  const QFontMetricsF fm(font);
  double widest = 0;
  for (const game::PanelPaint* panel : {&s.batter, &s.pitcher})
    for (std::size_t row = 0; row < (firstOnly ? 1 : panel->grid.size()); ++row)
      widest = std::max(widest, fm.horizontalAdvance(Q(panel->grid[row]) + (firstOnly ? "XXXX" : "")));
  return widest;
}

}  // namespace

void GameScreenWindow::BuildArrangedControls() {
  layout_ = std::make_unique<game::ScreenLayout>();
  callPanel_->setObjectName("PlayCallPicture");
  box_ = new QPushButton("B", callPanel_);
  box_->setObjectName("BoxCommand");
  box_->setToolTip(" Box Score ");
  connect(box_, &QPushButton::clicked, this, [this] { ShowReport(game::InGameReport::BoxScore); });
  // The video replay is the call box's, beside the text replay.
  replay_->setParent(callPanel_);
  replay_->setObjectName("VideoReplayCommand");
  replay_->show();
  dateLabel_ = new QLabel("Today", callPanel_);
  dateLabel_->setObjectName("DateLabel");
  dateLabel_->setAlignment(Qt::AlignCenter);
  extraInfield_ = new QLabel(callPanel_);
  extraOutfield_ = new QLabel(callPanel_);
  turn_->hide();
  batterLine_ = new QLabel(this);
  batterLine_->setObjectName("BatterLabel2011");
  batterLine_->setAutoFillBackground(true);
  batterLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  batterLine_->installEventFilter(this);
  tinyBatter_ = new QLabel(batterLine_);
  tinyBatter_->setObjectName("TinyBatterImage");
  tinyBatter_->hide();
  pinchHitting_ = new QLabel(this);
  pinchHitting_->setObjectName("PinchHittingLabel");
  pinchHitting_->setAlignment(Qt::AlignCenter);
  pinchHitting_->setAutoFillBackground(true);
  pinchHitting_->hide();
  pitcherBatting_ = new QLabel(" * Pitcher Batting * ", this);
  pitcherBatting_->setObjectName("PitcherBattingLabel");
  pitcherBatting_->setStyleSheet("background: #ffffc0; color: #000000;");
  pitcherBatting_->hide();
  newPitcher_ = new QLabel(" * New Pitcher * ", this);
  newPitcher_->setObjectName("NewPitcherLabel");
  newPitcher_->setStyleSheet("background: #ffffc0; color: #c00000;");
  newPitcher_->hide();
  for (int side = 1; side <= 2; ++side) {
    statPanels_[Z(side)] = new StatPanelView(*field_, side, this, [this](int s) {
      const int which = statPanels_[Z(s)]->Shows();
      if (which == 0) return;
      game::PopupRequest request;
      request.show = true;
      request.side = s;
      request.player = which == 1 ? game::BatterAtPlate() : game::PitcherOnMound();
      request.position = which == 1 ? 0 : 1;
      request.heading = which == 1 ? "At Bat:" : "P";
      ClickPlayerLabel(request);
    });
    statPanels_[Z(side)]->setObjectName(side == 1 ? "Picture1-1" : "Picture1-2");
    statPanels_[Z(side)]->setMouseTracking(true);
    statPanels_[Z(side)]->installEventFilter(this);
    statPanels_[Z(side)]->hide();
    auto* box = new QFrame(this);
    box->setObjectName(side == 1 ? "TeamBox1" : "TeamBox2");
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    panelHeaders_[Z(side)]->setParent(box);
    panels_[Z(side)]->setParent(box);
    for (QPushButton* b : panelButtons_[Z(side)]) b->setParent(box);
    teamBoxes_[Z(side)] = box;
  }
  // The warming pitchers over the park.
  bullpenPanel_ = new BullpenPanelView(field_, {[this](int side) { BullpenRowChosen(side); }, [this] { SitAllPitchers(); },
                                                [this] {
                                                  game::CloseBullpenPanel();
                                                  Refresh();
                                                },
                                                [this](QPointF topLeft) {
                                                  if (!KeepBullpenDrop(*field_, topLeft))
                                                    platform::ShowMessage("The bullpen panel's place could not be saved in the game preferences.", "Warning!");
                                                  Refresh();
                                                }});
  // The hold label stands beside the runner on first, over the park.
  holding_[0]->setParent(this);
  holding_[0]->setObjectName("HoldLabel");
  holding_[0]->hide();
  pbp_->hide();
}

// The controls the layout reads but does not size, as they stand now.
void GameScreenWindow::MeasureForLayout(int menuHeight) {
  game::ScreenLayout& L = *layout_;
  game::ScreenControls& c = L.controls;
  c.window = {0, 0, width() * kTwips, std::max(0, height() - menuHeight) * kTwips};
  L.settings = game::LayoutSettingsOf(game::ScreenSetup());
  // The park as its picture lays it out: a drawn picture has its own scoreboard spot.
  if (field_->Screen().painted) {
    L.park = game::ParkPlacementOf(field_->Screen().park);
  } else {
    const auto& parks = game::Parks();
    const int park = std::clamp(game::GamePark(), 1, static_cast<int>(parks.size()) - 1);
    if (park >= 1) L.park = game::ParkPlacementOf(parks[Z(park)]);
  }
  game::LayoutGame& g = L.game;
  g.zoomRunning = game::Zooming();
  g.gameUnderway = session_.Underway();
  g.parkIndex = game::GamePark();
  for (int side = 1; side <= 2; ++side) g.sideTeamNumber[Z(side - 1)] = game::SideClub(side);
  g.battingSide = game::BattingSide();
  g.fieldingSide = game::FieldingSide();
  g.managerKind = {session_.ManagerKind(1), session_.ManagerKind(2)};

  QSizeF board = field_->ScoreboardSize();
  if (board.isEmpty()) board = QSizeF(420, 80);
  const game::Rect boardAt = Twips(board);
  c.scorePicture.SetWidth(boardAt.width);
  c.scorePicture.SetHeight(boardAt.height);
  for (game::Control& picture : c.teamImage) {
    picture.SetWidth(boardAt.height);
    picture.SetHeight(boardAt.height);
  }
  const game::Rect chance = Twips(field_->ChanceGridSize());
  c.chanceGrid.SetWidth(chance.width);
  c.chanceGrid.SetHeight(chance.height);
  // The remark sizes itself on the park: its centre and foot are what is placed.
  c.newsLabel.SetWidth(0);
  c.newsLabel.SetHeight(0);
  c.dateLabel.SetHeight(dateLabel_->sizeHint().height() * kTwips);
  SizeFrom(c.noThrowCheck, noThrow_);
  SizeFrom(c.extraInfieldLabel, extraInfield_);
  SizeFrom(c.extraOutfieldLabel, extraOutfield_);
  SizeFrom(c.pitcherBattingLabel, pitcherBatting_);
  SizeFrom(c.newPitcherLabel, newPitcher_);
  c.tinyBatterImage.SetHeight(0);

  // Both stat boxes of one size, from the wider first grid line.
  const game::PaintedScreen& s = field_->Screen();
  const int diamond = L.settings.screenSize;
  const double scale = c.window.height / game::kReferenceHeight;
  // Measured at the grid's own size; the three-quarter grid's extra point is its alone.
  const int gridFont = game::PanelGridFont(scale, L.settings.statBoxSize);
  const double measured = WidestRow(s, gridFont, true) * kTwips;
  const game::PanelSizes sizes = game::SizeGamePanels(c.window.width, c.window.height, diamond, L.settings.statBoxSize, measured);
  for (game::Control& panel : c.picture1) {
    panel.SetWidth(sizes.width);
    panel.SetHeight(sizes.height);
  }
  L.arrangeGamePanels = [](game::ScreenLayout& layout) {
    game::ScreenControls& k = layout.controls;
    game::StatBoxInput in;
    in.pitcherBox = layout.settings.pitcherStatBox;
    in.batterBox = layout.settings.batterStatBox;
    in.playCallSide = layout.settings.playCallBoxSide;
    in.fieldingSide = layout.game.fieldingSide;
    in.battingSide = layout.game.battingSide;
    in.windowWidth = k.window.width;
    in.windowHeight = k.window.height;
    in.scoreboard = k.scorePicture.at;
    in.parkHeight = k.parkImage.at.height;
    std::array<game::StatBox, 3> boxes{};
    for (int side = 1; side <= 2; ++side) boxes[Z(side)] = {k.picture1[Z(side - 1)].at, k.picture1[Z(side - 1)].visible};
    game::ArrangeGamePanels(in, boxes);
    for (int side = 1; side <= 2; ++side) {
      k.picture1[Z(side - 1)].at = boxes[Z(side)].at;
      k.picture1[Z(side - 1)].visible = boxes[Z(side)].visible;
    }
  };
}

void GameScreenWindow::LayOut() {
  const int top = menus_->sizeHint().height();
  menus_->setGeometry(0, 0, width(), top);
  if (!layout_) return;
  MeasureForLayout(top);
  // Shown again at each pass: the layout hides what its view does not show.
  for (game::Control& panel : layout_->controls.picture1) panel.visible = true;
  // During a quick zoom, or in an underway window too low, nothing moves.
  if (!game::DisplayPlayCallPanel(*layout_)) return;
  game::TakeLayoutSides(layout_->game);
  ApplyLayout(top);
  laidOut_ = true;
}

void GameScreenWindow::ApplyLayout(int top) {
  const game::ScreenLayout& L = *layout_;
  const game::ScreenControls& c = L.controls;
  const bool full = L.settings.screenSize == 1;
  const QRect park = Pixels(c.parkImage.at, top);
  field_->setGeometry(park);

  // The play-call box and what it holds.
  Place(callPanel_, c.playCallPicture, top);
  callPanel_->show();
  for (int b = 0; b < 8; ++b) Place(buttons_[Z(b)], c.command2[Z(b)]);
  Place(box_, c.boxCommand);
  Place(replayText_, c.replayCommand);
  Place(replay_, c.videoReplayCommand);
  Place(quick_, c.quickPitchHitCommand);
  Place(cpu_, c.cpuCommand);
  if (!c.cpuCommand.caption.empty()) cpu_->setText(Q(c.cpuCommand.caption));
  cpu_->setToolTip(" Computer Play Call ");
  for (QPushButton* b : buttons_) FitCaption(b);
  for (QPushButton* b : {box_, replayText_, replay_, quick_, cpu_, holding_[1], holding_[2]}) FitCaption(b);
  holdingCaptionSize_ = full ? 1 : 0;
  Place(holding_[1], c.infieldLabel);
  Place(holding_[2], c.outfieldLabel);
  SetPoints(noThrow_, c.noThrowCheck.fontSize);
  noThrow_->move(Px(c.noThrowCheck.at.left), Px(c.noThrowCheck.at.top));
  const int noThrowRoom = std::max(0, callPanel_->width() - noThrow_->x() - 2);
  for (QFont f = noThrow_->font(); f.pointSizeF() > 4 && noThrow_->sizeHint().width() > noThrowRoom;) {
    f.setPointSizeF(f.pointSizeF() - 0.5);
    noThrow_->setFont(f);
  }
  noThrow_->resize(noThrow_->sizeHint());
  SetPoints(extraInfield_, c.extraInfieldLabel.fontSize);
  extraInfield_->move(Px(c.extraInfieldLabel.at.left), Px(c.extraInfieldLabel.at.top));
  extraInfield_->adjustSize();
  SetPoints(extraOutfield_, c.extraOutfieldLabel.fontSize > 0 ? c.extraOutfieldLabel.fontSize : c.extraInfieldLabel.fontSize);
  extraOutfield_->move(Px(c.extraOutfieldLabel.at.left), Px(c.extraOutfieldLabel.at.top));
  extraOutfield_->adjustSize();
  // The date, centred in the box at three-quarter view; none at full screen.
  SetPoints(dateLabel_, c.infieldLabel.fontSize);
  dateLabel_->adjustSize();
  dateLabel_->move(callPanel_->width() / 2 - dateLabel_->width() / 2, Px(c.dateLabel.at.top));
  dateLabel_->setVisible(c.dateLabel.visible);
  // The mode caption: over the date at three-quarter view, at the box's foot at full screen.
  SetPoints(pitchMode_, full ? std::min(10.0, c.pitchByPitchLabel.fontSize) : c.pitchByPitchLabel.fontSize);
  PlacePitchModeLabel(full, L.settings.playCallBoxType == 1);

  // The play-by-play box and the name line over it; the pitcher notes over that.
  rows_->setGeometry(Pixels(c.pbpPicture.at, top));
  Place(batterLine_, c.batterLabel2011, top);
  nameLinePoints_ = c.batterLabel2011.fontSize;
  {
    // The small photo fills the name line's height less 60 twips above and
    // below; the layout placed its corner for no height.
    const game::Rect name = c.batterLabel2011.at, tiny = c.tinyBatterImage.at;
    const double h = std::max(0.0, name.height - 120), w = 0.6666 * h;
    const bool leftCorner = std::abs(tiny.left - (name.left + 60)) < 1;
    const game::Rect at{(leftCorner ? tiny.left : tiny.left - w) - name.left, tiny.top - h - name.top, w, h};
    tinyBatter_->setGeometry(Pixels(at, 0));
  }
  pitcherBatting_->move(Px(c.pitcherBattingLabel.at.left), Px(c.pitcherBattingLabel.at.top) + top);
  newPitcher_->move(Px(c.newPitcherLabel.at.left), Px(c.newPitcherLabel.at.top) + top);
  pinchHitting_->setGeometry(batterLine_->x(), batterLine_->y() - batterLine_->height(), batterLine_->width(),
                             batterLine_->height());

  // The stat boxes: at three-quarter view each painter shows its side's; at
  // full screen where the preferences put them.
  const game::PaintedScreen& s = field_->Screen();
  const double scale = c.window.height / game::kReferenceHeight;
  const double measured = WidestRow(s, game::PanelGridFont(scale, L.settings.statBoxSize), true) * kTwips;
  const game::PanelSizes sizes =
      game::SizeGamePanels(c.window.width, c.window.height, L.settings.screenSize, L.settings.statBoxSize, measured);
  // The grid keeps its font and is centred on the panel, overhanging it when its first line is wider.
  PaintedField::PanelFonts fonts{static_cast<double>(sizes.frameFont), static_cast<double>(sizes.gridFont),
                                 static_cast<double>(sizes.ratingFont), c.grid[0].at.top / kTwips,
                                 c.grid[0].at.height / kTwips, sizes.gridLeft / kTwips, sizes.gridWidth / kTwips};
  for (int side = 1; side <= 2; ++side) {
    StatPanelView* panel = statPanels_[Z(side)];
    panel->setGeometry(Pixels(c.picture1[Z(side - 1)].at, top));
    const int which = side == s.battingSide ? 1 : side == s.fieldingSide ? 2 : 0;
    const game::PanelPaint& paint = which == 1 ? s.batter : s.pitcher;
    const bool shown = s.painted && which != 0 && paint.shown && L.game.gameUnderway &&
                       (full ? c.picture1[Z(side - 1)].visible : true);
    panel->Show(shown ? which : 0, fonts, Q(which == 1 ? s.batterToolTip : s.pitcherToolTip));
    panel->raise();
  }

  // The lineup boxes: header, list and the three buttons, each box filled,
  // the lines in the preferences' lineup font size.
  for (int side = 1; side <= 2; ++side) {
    // The box's width sets the size (a thirteenth, in 35ths of a point per
    // twip); the three-quarter screen's font preference below 10 scales it by
    // tenths. Lines wider than the box are cut by its edge, not shrunk.
    const double W = c.teamBox[Z(side - 1)].at.width, H = c.teamBox[Z(side - 1)].at.height;
    double points = W / 13 / 35 - 1;
    if (L.settings.screenSize == 0 && L.settings.lineupFontSize <= 9) points = points * L.settings.lineupFontSize / 10;
    QListWidget* list = panels_[Z(side)];
    SetPoints(list, points);
    SetPoints(panelHeaders_[Z(side)], points);
    for (QPushButton* b : panelButtons_[Z(side)]) SetPoints(b, points);
    // A row given its own font (the bold batter's) when the list had another
    // size keeps that size unless told: a game taken up again fills its rows
    // before the first layout fits them.
    for (int row = 0; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      if (!item->font().bold()) continue;
      QFont bold = list->font();
      bold.setBold(true);
      if (item->font() != bold) item->setFont(bold);
    }
    QWidget* box = teamBoxes_[Z(side)];
    const QRect at = Pixels(c.teamBox[Z(side - 1)].at, top);
    box->setGeometry(at);
    box->setVisible(c.teamBox[Z(side - 1)].visible);
    // A twelfth of the box to each row: the header and tabs nearly that, the
    // ten rows 10 twips less with 4 between; header and rows half as wide
    // again as the box, which clips them.
    const double R = H / 12;
    const int headerHeight = std::max(0, Px(R - 3));
    panelHeaders_[Z(side)]->setGeometry(Px(-10), Px(1), Px(W * 1.5), headerHeight);
    const double rowsTop = 1 + (R - 3) + 5;
    const int rowHeight = std::max(1, Px(R - 10 + 4));
    list->setGeometry(Px(1), Px(rowsTop), Px(W * 1.5), std::max(0, Px(rowsTop + kPanelRows * (R - 6)) - Px(rowsTop)));
    // Laid out now, not when the list's own timer comes round: the rows were
    // just filled, and without a scroll bar nothing else asks for them.
    list->setProperty("panelRowHeight", rowHeight);
    list->doItemsLayout();
    // Lineup at the left, Bench centred, Bullpen at the right: a third, a
    // little more than a third and a third of the box, at its foot.
    const int tabHeight = std::max(0, Px(R - 1));
    const int tabTop = Px(H) - tabHeight;
    // Their edges meet within a twip; rounded to pixels, each starts where the one before ends.
    const int lineupLeft = Px(1), lineupRight = Px(1 + W * 0.33);
    const int benchLeft = std::max(lineupRight, Px(W / 2 - W * 0.34 / 2)), benchRight = Px(W / 2 + W * 0.34 / 2);
    const int bullpenRight = Px(W - 1), bullpenLeft = std::max(benchRight, Px(W - 1 - W * 0.33));
    panelButtons_[Z(side)][0]->setGeometry(lineupLeft, tabTop, lineupRight - lineupLeft, tabHeight);
    panelButtons_[Z(side)][1]->setGeometry(benchLeft, tabTop, benchRight - benchLeft, tabHeight);
    panelButtons_[Z(side)][2]->setGeometry(bullpenLeft, tabTop, bullpenRight - bullpenLeft, tabHeight);
    if (full) box->raise();
  }

  // The spectator's pause 20 twips under the line score, as wide as it in a
  // watched computer game; without a line score at the park's top centre.
  // 20 twips under the line score, centred on it (the park's top centre with no board).
  const auto pauseAt = [&](const QRectF& board) {
    const int pauseWidth = session_.Watched() ? static_cast<int>(board.width()) : pause_->sizeHint().width();
    const int pauseHeight = pause_->sizeHint().height();
    const int pauseGap = Px(20);
    return game::DisplaySetting("ScoreboardSize") != 0
               ? QRect(park.left() + static_cast<int>(board.center().x()) - pauseWidth / 2,
                       park.top() + static_cast<int>(board.bottom()) + pauseGap, pauseWidth, pauseHeight)
               : QRect(park.left() + park.width() / 2 - pauseWidth / 2, top + pauseGap, pauseWidth, pauseHeight);
  };
  const QRectF board = field_->ScoreboardRect().isEmpty()
                           ? QRectF(Pixels(c.scorePicture.at))
                           : QRectF(field_->ScoreboardRect());
  QRect pause = pauseAt(board);
  ticker_->CentreTickerLabel();
  // The league's ticker rule shows the switch under the line score at every
  // paint (1) or hides it (0); another value leaves it as it is.
  if (const int ticker = league::League().rules.LeagueRules.Get(records::league_rules::Ticker); ticker == 0)
    ticker_->Label()->hide();
  else if (ticker == 1 && !tickerHidden_)
    ticker_->Label()->show();
  pause_->setGeometry(pause);
  pause_->raise();
  for (QWidget* w : std::initializer_list<QWidget*>{callPanel_, rows_, batterLine_, pinchHitting_, pitcherBatting_, newPitcher_})
    if (full) w->raise();

  PaintArrangedLabels();
  // What the park shows where the layout put it, and what stands over it.
  PaintedField::FieldPlaces places;
  places.scoreboard = QPointF(Px(c.scorePicture.at.left) - park.left(), Px(c.scorePicture.at.top) + top - park.top());
  places.chances = QPointF(Px(c.chanceGrid.at.left) - park.left(), Px(c.chanceGrid.at.top) + top - park.top());
  places.remarkCentre = Px(c.newsLabel.at.left) - park.left();
  places.remarkBottom = Px(c.newsLabel.at.top) + top - park.top();
  places.nameLine = QRectF(batterLine_->geometry().translated(-park.topLeft()));
  places.nameText = batterLine_->text();
  places.nameInk = batterLine_->palette().color(QPalette::WindowText);
  places.nameBack = batterLine_->palette().color(QPalette::Window);
  const auto over = [&](const char* kind, QWidget* w) {
    if (w->isVisibleTo(this)) places.overlays.push_back({kind, QRectF(w->geometry().translated(-park.topLeft()))});
  };
  over("play-call box", callPanel_);
  over("play-by-play", rows_);
  over("name line", batterLine_);
  over("pinch hitting", pinchHitting_);
  over("pitcher batting", pitcherBatting_);
  over("new pitcher", newPitcher_);
  for (int side = 1; side <= 2; ++side) {
    over(statPanels_[Z(side)]->Shows() == 2 ? "pitcher panel" : "batter panel", statPanels_[Z(side)]);
    over("lineup", teamBoxes_[Z(side)]);
  }
  over("button", pause_);
  for (int side = 1; side <= 2; ++side) {
    const auto at = [&](QWidget* w) { return w->isVisibleTo(this) ? QRectF(w->geometry().translated(-park.topLeft())) : QRectF(); };
    places.lineups[Z(side)] = at(teamBoxes_[Z(side)]);
    places.statBoxes[Z(side)] = at(statPanels_[Z(side)]);
  }
  if (ticker_->Label()->isVisible()) places.overlays.push_back({"ticker", QRectF(ticker_->Label()->geometry())});
  field_->SetPlaces(std::move(places));
  // The park has placed its board for this size only now: after a resize the
  // button would still stand under the board's old place.
  if (!field_->ScoreboardRect().isEmpty()) pause_->setGeometry(pauseAt(QRectF(field_->ScoreboardRect())));
  bullpenPanel_->Show(s.bullpen, field_->BullpenRect());
  PlaceHoldLabel();
  // A report on the box panel and the replay list stand over everything
  // the layout raised until they are hidden; the list keeps to its box.
  if (boxPanel_ && boxPanel_->isVisible()) boxPanel_->raise();
  if (replayList_->isVisible()) {
    replayList_->move(rows_->pos());
    replayList_->raise();
  }
}

// A warming pitcher's row: his side's bullpen, where the person may change it.
void GameScreenWindow::BullpenRowChosen(int side) {
  const game::Permission permission = game::BullpenRowClickTest(side, {LinkedTurn()});
  if (Presenting() || !permission.Allowed()) {
    if (permission.verdict == game::Verdict::Message) platform::ShowMessage(permission.text, permission.title);
    else QApplication::beep();
    return;
  }
  // The row's own tests stand: the bullpen menus' tests are not made again.
  game::QuickBullpenOpened();
  QuickBullpen(side, false);
}

// "S": every pitcher of the side the call serves stops throwing, after the question.
void GameScreenWindow::SitAllPitchers() {
  const int side = game::SitAllSide({LinkedTurn()});
  if (side == 0 || Presenting()) {
    QApplication::beep();
    return;
  }
  if (!platform::AskYesNo(game::kSitAllQuestion, game::kSitAllQuestion, false)) return;
  game::SitAllPitchers(side);
  rosters::SendLineupWhenHeadToHead();
  Refresh();
}

BoxPanel* GameScreenWindow::TheBoxPanel() {
  if (!boxPanel_) boxPanel_ = new BoxPanel(this);
  return static_cast<BoxPanel*>(boxPanel_);
}

void GameScreenWindow::ShowReportOnPanel(game::InGameReport report) {
  BoxPanel* panel = TheBoxPanel();
  const QPushButton* hide = panel->HideCommand();
  const int top = menus_->sizeHint().height();
  const game::BoxPanelLayout at =
      game::LayOutBoxPanel(report, width() * kTwips, (height() - top) * kTwips, hide->sizeHint().width() * kTwips,
                           hide->sizeHint().height() * kTwips);
  const bool leaders = report == game::InGameReport::BattingLeaders || report == game::InGameReport::PitchingLeaders;
  const std::vector<std::string> lines =
      leaders ? game::second_screen::GameScreenLeaderLines(report == game::InGameReport::BattingLeaders)
              : game::InGameReportLines(report);
  panel->ShowLines(lines, Pixels(at.panel, top), QPoint(Px(at.hideLeft), Px(at.hideTop)));
}

// The mode caption at the call box's foot at full screen, over the date otherwise.
void GameScreenWindow::PlacePitchModeLabel(bool full, bool wide) {
  // The caption's height follows its font: 260 twips at 8 points, less a twentieth.
  const int height = std::max(1, static_cast<int>(std::lround(260.0 / 8 * pitchMode_->font().pointSizeF() * 0.95 / kTwips)));
  const QSize mode(pitchMode_->sizeHint().width(), height);
  if (full) {
    // Right-aligned from the second column to the alignment note beside it.
    const QRect fifth = buttons_[4]->geometry(), third = buttons_[2]->geometry();
    const int left = wide ? third.center().x() - mode.width() / 2 : fifth.left();
    const int right = wide ? left + mode.width() : std::max(left + mode.width(), extraInfield_->x() - 4);
    pitchMode_->setGeometry(left, callPanel_->height() - static_cast<int>(1.1 * mode.height()), right - left, mode.height());
  } else {
    const QRect date = dateLabel_->geometry();
    pitchMode_->setGeometry(date.center().x() - mode.width() / 2, date.top() - static_cast<int>(1.1 * mode.height()),
                            mode.width(), mode.height());
  }
}

// The hold label beside the runner on first, as his label was placed.
void GameScreenWindow::PlaceHoldLabel() {
  QPushButton* hold = holding_[0];
  const game::PaintedScreen& s = field_->Screen();
  if (!s.painted || !s.runners[0].occupied) {
    hold->hide();
    return;
  }
  for (const PaintedField::PlacedBox& box : field_->PlacedBoxes()) {
    if (std::string_view(box.kind) != "runner" || box.index != 1) continue;
    // In the room the runner's box keeps at its right, 20 twips over and under his label.
    const game::Rect& label = s.markers.runner[0];
    const int labelHeight = static_cast<int>(std::lround(label.height / kTwips));
    const int h = static_cast<int>(std::lround((label.height + 40) / kTwips));
    const int w = static_cast<int>(field_->HoldLabelWidth());
    const QRect at = box.at.toAlignedRect();
    hold->setGeometry(field_->x() + at.right() - w + 1, field_->y() + at.bottom() - labelHeight + 1 - Px(20), w, h);
    hold->show();
    hold->raise();
    return;
  }
  hold->hide();
}

void GameScreenWindow::FitNameLine() {
  constexpr double kSmallest = 5, kStep = 0.5;
  constexpr int kEdge = 4;  // 60 twips: the photo's place in from the line's corner
  int room = batterLine_->contentsRect().width() - kEdge;
  // The photo in the right corner covers the line's end.
  if (!tinyBatter_->isHidden() && tinyBatter_->x() > batterLine_->width() / 2) room -= batterLine_->width() - tinyBatter_->x();
  QFont f = batterLine_->font();
  if (nameLinePoints_ > 0) f.setPointSizeF(std::max(4.0, nameLinePoints_));
  while (f.pointSizeF() > kSmallest && QFontMetricsF(f).horizontalAdvance(batterLine_->text()) > room)
    f.setPointSizeF(f.pointSizeF() - kStep);
  if (f != batterLine_->font()) batterLine_->setFont(f);
}

// The labels the layout placed, filled from the painted screen.
void GameScreenWindow::PaintArrangedLabels() {
  const game::PaintedScreen& s = field_->Screen();
  const bool underway = session_.Underway() && s.painted;
  const int bs = s.battingSide;
  batterLine_->setText(Q(s.nameLine));
  batterLine_->setVisible(underway);
  {
    const QImage picture = underway ? field_->MainBatterPicture(tinyBatter_->size()) : QImage();
    tinyBatter_->setPixmap(QPixmap::fromImage(picture));
    tinyBatter_->setToolTip(Q(s.mainBatter.toolTip));
    tinyBatter_->setVisible(!picture.isNull());
  }
  FitNameLine();
  if (bs == 1 || bs == 2) {
    const auto colours = session_.TeamColours(bs);
    QPalette palette = batterLine_->palette();
    palette.setColor(QPalette::WindowText, FromRgbLong(colours.first));
    palette.setColor(QPalette::Window, FromRgbLong(colours.second));
    batterLine_->setPalette(palette);
    pinchHitting_->setPalette(palette);
  }
  pinchHitting_->setText(Q(s.pinchHittingLine));
  pinchHitting_->setVisible(underway && s.pinchHitting);
  const game::ShownCaptions& shown = game::CurrentShownCaptions();
  pitcherBatting_->setVisible(underway && shown.pitcherBatting.value_or(s.pitcherBatting));
  newPitcher_->setVisible(underway && game::NewPitcherNoteDue());
  dateLabel_->setText(Q(s.date));
  const std::string extraInfield = shown.extraInfield.value_or(s.painted ? s.status.extraInfield : game::ExtraInfieldCaption());
  extraInfield_->setText(Q(extraInfield));
  const bool normal = extraInfield.ends_with(": NORMAL");
  extraInfield_->setStyleSheet(normal ? "color: #000000;" : "color: #ff0000;");
  extraInfield_->adjustSize();
  extraOutfield_->setText(Q(game::ExtraOutfieldCaption()));
  extraOutfield_->adjustSize();
  // The defence sets its depths on the buttons; the offence sees them as notes.
  const bool offence = session_.OffenceCalls();
  const bool lateInnings = shown.outfieldShown.value_or(game::OutfieldDepthOffered());
  holding_[1]->setVisible(!offence);
  holding_[2]->setVisible(!offence && lateInnings && !shown.outfieldButtonHidden.value_or(false));
  extraInfield_->setVisible(offence);
  extraOutfield_->setVisible(offence && lateInnings && !extraOutfield_->text().isEmpty());
  // At full screen the mode caption stands and goes with the outfield button.
  if (game::FullScreenLayout()) pitchMode_->setVisible(!holding_[2]->isHidden());
  if (offence) noThrow_->hide();
  QPushButton* hold = holding_[0];
  hold->setText(Q(shown.hold.value_or(game::HoldCaption())));
  hold->setToolTip(Q(shown.holdTip.value_or(game::HoldToolTip())));
}

}  // namespace halvar::ui
