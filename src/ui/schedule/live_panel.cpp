// The Live tab: the run's quick game a pitch at a time.
#include "ui/schedule/live_panel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "game/screen_paint.h"
#include "game/screen_paint_screen.h"
#include "league/files/club_face.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/day_grid.h"
#include "season/autoplay/run_controls.h"

namespace halvar::ui {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The line score as fixed-width text: names, innings, R H E.
QString LineScoreText(const game::ScoreboardCells& b) {
  QString text;
  for (int row = 0; row < 3; ++row) {
    QString line = Q(b.cell[static_cast<std::size_t>(row)][0]).leftJustified(16, ' ', true);
    for (int c = 1; c < game::kScoreColumns; ++c) {
      if (b.width[static_cast<std::size_t>(c)] <= 0) continue;
      const QString cell = Q(b.cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)]);
      line += (c == 4 || c == 8 || c == 12) ? QString(" ") : cell.rightJustified(c >= 13 ? 4 : 2);
    }
    text += line + "\n";
  }
  const season::LiveCount count = season::LiveGameCount();
  text += QString("Ball: %1  Strike: %2  Out: %3")
              .arg(QString::number(count.balls), QString::number(count.strikes))
              .arg(std::min(count.outs, 3));
  return text;
}

}  // namespace

LivePanel::LivePanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setStyleSheet("font: bold 12pt;");
  score_ = new QLabel(this);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPointSize(10);
  score_->setFont(mono);
  score_->setStyleSheet("background: #101010; color: #f0f0f0; padding: 4px;");
  plays_ = new QListWidget(this);
  plays_->setObjectName("LivePlays");
  layout->addWidget(title_);
  auto* clubs = new QGridLayout;
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    marker_[k] = new QLabel(QString::fromUtf8("\u25B6"), this);
    marker_[k]->setObjectName(side == 1 ? "ScoreboardBK1" : "ScoreboardBK2");
    logo_[k] = new QLabel(this);
    logo_[k]->setFixedSize(28, 28);
    logo_[k]->setScaledContents(true);
    team_[k] = new QLabel(this);
    team_[k]->setObjectName(side == 1 ? "TeamLabel1" : "TeamLabel2");
    runs_[k] = new QLabel(this);
    runs_[k]->setObjectName(side == 1 ? "ScoreLabel1" : "ScoreLabel2");
    for (QLabel* l : {team_[k], runs_[k]}) {
      l->setAutoFillBackground(true);
      l->setStyleSheet("font: bold 11pt; padding: 2px;");
    }
    clubs->addWidget(marker_[k], side - 1, 0);
    clubs->addWidget(logo_[k], side - 1, 1);
    clubs->addWidget(team_[k], side - 1, 2);
    clubs->addWidget(runs_[k], side - 1, 3);
  }
  clubs->setColumnStretch(2, 1);
  layout->addLayout(clubs);
  inning_ = new QLabel(this);
  inning_->setObjectName("QUARTERLABEL");
  inning_->setStyleSheet("font: bold 10pt;");
  layout->addWidget(inning_);
  layout->addWidget(score_);
  layout->addWidget(plays_, 1);
  auto* row = new QHBoxLayout;
  const char* captions[kCommands] = {"Pause", "Continue", "Next", "Finish", "Join", "Exit"};
  for (int k = 0; k < kCommands; ++k) {
    auto* b = new QPushButton(captions[k], this);
    buttons_[static_cast<std::size_t>(k)] = b;
    row->addWidget(b);
  }
  layout->addLayout(row);
  // The commands only set the run's flags; the next turn reads them.
  connect(Button(PauseCommand), &QPushButton::clicked, this, [this] {
    season::Autoplay().NowPlayingHold = 1;
    Paint();
  });
  connect(Button(ContinueCommand), &QPushButton::clicked, this, [this] {
    season::ContinueCommand();
    Paint();
  });
  connect(Button(NextCommand), &QPushButton::clicked, this, [this] {
    season::NextPlayCommand();
    Paint();
  });
  connect(Button(FinishCommand), &QPushButton::clicked, this, [this] {
    season::FinishGameCommand();
    Paint();
  });
  connect(Button(ExitCommand), &QPushButton::clicked, this, [this] {
    exitAsked_ = true;
    Paint();
  });
  hide();
}

void LivePanel::Start() {
  game_.TakeBegunGame();
  plays_->clear();
  linesShown_ = 0;
  exitAsked_ = false;
  ended_ = false;
  show();
  Paint();
}

bool LivePanel::Paused() const { return Following() && season::LivePauseDue(); }

bool LivePanel::Turn() {
  if (!Following()) return false;
  if (exitAsked_) return false;
  if (Paused()) return true;
  if (ended_) return false;
  const int before = game_.Pitches();
  check_.BeforePitch();
  const bool more = game_.Step();
  auto& a = season::Autoplay();
  // After the pitch: the league's pauses, and a "Next" that let this one go.
  const bool next = a.NowPlayingStep == 1;
  a.NowPlayingStep = 0;
  if (game_.Pitches() != before && check_.AfterPitch(next, a.FinishRequested == 1)) a.NowPlayingHold = 1;
  ended_ = !more;
  Paint();
  return more || Paused();
}

bool LivePanel::Joinable() const { return Paused() && !ended_ && !season::LiveGameOver(); }

void LivePanel::Paint() {
  if (!Following()) {
    title_->setText("  No Games Selected  ");
    return;
  }
  const auto city = [&](int side) {
    const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
    return team >= 1 ? Q(platform::Cp1252ToUtf8(league::ClubCity(team))) : QString();
  };
  title_->setText(QString("Now Playing: %1 @ %2%3").arg(city(1), city(2), Paused() ? "   (paused)" : ""));
  const auto& g = engine::TheGame();
  const auto& teams = league::League().teams.TeamTable;
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    const int team = league::Game().SideTeamNumber[k];
    if (team >= 1 && static_cast<std::size_t>(team) < teams.size()) {
      // The clubs' home colours, on both sides.
      const auto& club = teams[static_cast<std::size_t>(team)];
      const auto colour = [](std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); };
      for (QLabel* l : {team_[k], runs_[k]}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, colour(club.Get(records::team::BackgroundColor)));
        pal.setColor(QPalette::WindowText, colour(club.Get(records::team::ForegroundColor)));
        l->setPalette(pal);
      }
      QPixmap logo;
      const std::string path = season::NowPlayingLogo(club.Get(records::team::LogoName));
      if (!path.empty()) logo.load(Q(path));
      logo_[k]->setPixmap(logo);
      logo_[k]->setVisible(!logo.isNull());
    }
    team_[k]->setText(" " + city(side));
    runs_[k]->setText(QString::number(g.RunsBySide[k]) + "  ");
    marker_[k]->setVisible(g.BattingSide == side && !season::LiveGameOver());
  }
  std::string bases;
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[static_cast<std::size_t>(base)] > 0) bases += static_cast<char>('0' + base);
  inning_->setText(Q(game::NowPlayingLine(g.Inning, g.Outs, bases, season::LiveGameOver())));
  score_->setText(LineScoreText(game::PaintScoreboardCells(game::ScoreboardOfGame())));
  for (const std::string& line : season::LivePlayLines(linesShown_)) plays_->addItem(Q(platform::Cp1252ToUtf8(platform::Trim(line))));
  linesShown_ = std::max(linesShown_, season::LivePlayLogCount());
  plays_->scrollToBottom();
  Button(PauseCommand)->setEnabled(!Paused());
  Button(ContinueCommand)->setEnabled(Paused());
  Button(JoinCommand)->setEnabled(Joinable());
}

}  // namespace halvar::ui
