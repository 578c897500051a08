// The game-over window over the game-over model.
#include "ui/gamescreen/game_over_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/program_files.h"
#include "platform/dialogs.h"
#include "reports/box_view.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "ui/gamescreen/player_popup_card.h"
#include "ui/gamescreen/report_dialog.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {

namespace {

constexpr QSize kPictureSize(96, 112);

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QColor FromRgbLong(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

QLabel* NumberLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(36);
  return label;
}

}  // namespace

void ShowGameOverReport(game::GameOverPage page) {
  const std::string problem = game::WriteGameOverReport(page);
  if (!problem.empty()) {
    platform::ShowMessage(problem, "Game Over!");
    return;
  }
  // The tabbed box opens on the page the command names: the box, the scoresheet or the plays.
  reports::ChooseBoxPage(page == game::GameOverPage::ScoreSheet ? 5 : page == game::GameOverPage::PlayByPlay ? 8 : 1);
  reports::Viewer().ReportKind = "BOX";
  ShowCurrentGameReport();
}

GameOverWindow::GameOverWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGAMEDONE");
  setFont(QFont("Arial", 10));
  // The program's background picture; without its file the window keeps its colour.
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);

  // The line score: team, R, H, E.
  auto* score = new QGridLayout;
  auto* heading = new QLabel(" R     H     E", this);
  score->addWidget(heading, 0, 1, 1, 3, Qt::AlignRight);
  QFont big("Arial", 14, QFont::Bold);
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    teamLabels_[k] = new QLabel(this);
    teamLabels_[k]->setAutoFillBackground(true);
    teamLabels_[k]->setFont(big);
    teamLabels_[k]->setMinimumWidth(300);
    runLabels_[k] = NumberLabel(this);
    hitLabels_[k] = NumberLabel(this);
    errorLabels_[k] = NumberLabel(this);
    for (QLabel* l : {runLabels_[k], hitLabels_[k], errorLabels_[k]}) l->setFont(big);
    score->addWidget(teamLabels_[k], side, 0);
    score->addWidget(runLabels_[k], side, 1);
    score->addWidget(hitLabels_[k], side, 2);
    score->addWidget(errorLabels_[k], side, 3);
  }
  layout->addLayout(score);

  // The pitchers of record and the MVP, each over his picture.
  auto* people = new QHBoxLayout;
  const auto person = [&](QLabel*& label, QLabel*& image) {
    auto* column = new QVBoxLayout;
    image = new QLabel(this);
    image->setFixedSize(kPictureSize);
    image->setFrameShape(QFrame::Box);
    label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(image, 0, Qt::AlignHCenter);
    column->addWidget(label);
    people->addLayout(column);
  };
  person(winnerLabel_, winnerImage_);
  person(loserLabel_, loserImage_);
  person(mvpLabel_, mvpImage_);
  layout->addLayout(people);

  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, game::GameOverPage> reports[] = {{game::kBoxScoreCaption, game::GameOverPage::BoxScore},
                                                                 {game::kScoreSheetCaption, game::GameOverPage::ScoreSheet},
                                                                 {game::kPlayByPlayCaption, game::GameOverPage::PlayByPlay}};
  for (const auto& [caption, page] : reports) {
    auto* b = new QPushButton(caption, this);
    const game::GameOverPage p = page;
    connect(b, &QPushButton::clicked, this, [this, p] { ShowReport(p); });
    reportButtons_[static_cast<std::size_t>(page)] = b;
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  emailFrame_ = new QGroupBox(game::kEmailFrameCaption, this);
  auto* mail = new QHBoxLayout(emailFrame_);
  boxMail_ = new QPushButton(game::kSendBoxScoreCaption, emailFrame_);
  statistician_ = new QPushButton(game::kStatisticianCaption, emailFrame_);
  mail->addWidget(boxMail_);
  mail->addWidget(statistician_);
  connect(boxMail_, &QPushButton::clicked, this, [this] { MailBoxScore(); });
  connect(statistician_, &QPushButton::clicked, this, [this] { SendToStatistician(); });
  layout->addWidget(emailFrame_);

  exit_ = new QPushButton(game::kExitCaption, this);
  connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(exit_, 0, Qt::AlignRight);
  // Exit, the close box and Escape all end here.
  connect(this, &QDialog::finished, this, [] { game::CloseGameOver(); });
}

void GameOverWindow::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
  // Only the frame's close box unloads it: the next game builds it again.
  if (e->spontaneous()) deleteLater();
}

void ShowGameOverWindow(QWidget* parent, const std::function<void()>& silence) {
  static QPointer<GameOverWindow> kept;
  GameOverWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new GameOverWindow(owner); });
  window.Fill();
  // Exit and the close box end the game screen's sounds; a hide from elsewhere does not.
  const QMetaObject::Connection closing = QObject::connect(&window, &QDialog::finished, &window, [silence] {
    if (silence) silence();
  });
  window.exec();
  QObject::disconnect(closing);
}

QPushButton* GameOverWindow::Button(game::GameOverPage page) const {
  return reportButtons_[static_cast<std::size_t>(page)];
}

void GameOverWindow::ShowPicture(QLabel* label, const game::GameOverPicture& picture) {
  label->clear();
  QPixmap pixmap;
  if (!picture.photoPath.empty() && pixmap.load(Q(picture.photoPath)))
    pixmap = pixmap.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  else if (picture.stock != game::StockPicture::None)
    pixmap = StockPicturePixmap(picture.stock, kPictureSize);
  // A photo that will not load leaves the picture empty.
  if (!pixmap.isNull()) label->setPixmap(pixmap);
}

void GameOverWindow::Fill() {
  view_ = game::ActivateGameOver();
  setWindowTitle(Q(view_.caption));
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    const game::GameOverSide& s = view_.side[k];
    teamLabels_[k]->setText(Q(s.team));
    QPalette palette = teamLabels_[k]->palette();
    palette.setColor(QPalette::WindowText, FromRgbLong(s.foreground));
    palette.setColor(QPalette::Window, FromRgbLong(s.background));
    teamLabels_[k]->setPalette(palette);
    runLabels_[k]->setText(Q(s.runs));
    hitLabels_[k]->setText(Q(s.hits));
    errorLabels_[k]->setText(Q(s.errors));
  }
  winnerLabel_->setText(Q(view_.winner));
  loserLabel_->setText(Q(view_.loser));
  mvpLabel_->setText(Q(view_.mvp));
  ShowPicture(winnerImage_, view_.winnerPicture);
  ShowPicture(loserImage_, view_.loserPicture);
  ShowPicture(mvpImage_, view_.mvpPicture);
  emailFrame_->setEnabled(view_.mailFrameEnabled);
  boxMail_->setEnabled(view_.boxMailEnabled);
  statistician_->setEnabled(view_.statisticianEnabled);
}

void GameOverWindow::ShowReport(game::GameOverPage page) {
  ShowGameOverReport(page);
  // The report window closed over this one: its activation runs again.
  Fill();
}

void GameOverWindow::MailBoxScore() {
  // The hourglass while the mail goes; after a failure it goes back once the message is read.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const game::MailNotice notice = game::MailBoxScoreToMembers();
  if (!notice.text.empty()) platform::ShowMessage(notice.text, notice.title);
  QApplication::restoreOverrideCursor();
  Fill();
  // Sent once: the button comes back only when the window is shown again.
  if (notice.sent) boxMail_->setEnabled(false);
}

void GameOverWindow::SendToStatistician() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const game::MailNotice notice = game::SendGameToStatistician();
  // What failed before the zip (no statistician, the box or the game file)
  // is told with the usual pointer; a failed zip or sending under the hourglass.
  if (!notice.busy) QApplication::restoreOverrideCursor();
  if (!notice.text.empty()) platform::ShowMessage(notice.text, notice.title);
  if (notice.busy) QApplication::restoreOverrideCursor();
  Fill();
}

}  // namespace halvar::ui
