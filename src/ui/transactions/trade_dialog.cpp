/*
 * Lets the user pick a receiving club for players already loaded in slot 1 and carries out the
 * trade through the rosters calls. Activate sets the offer and rebuilds the club list; Trade turns
 * the highlighted row back into a club number, asks, checks and executes. A trade that is refused
 * or declined leaves the dialog open for another choice. OpenTradeDialog reuses one kept dialog,
 * so Activate has to run before each exec.
 */
#include "ui/platform/screen_fit.h"
#include "ui/transactions/trade_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/slot_player.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/transactions/team_order.h"
#include "rosters/transactions/trade.h"
#include "ui/platform/kept_window.h"

namespace halvar::ui::transactions {

namespace {

QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
// Two clubs of one city are told apart by their nicknames.
std::string City(int t) { return rosters::ListedClubName(t); }
// Names are read from slot 1, so the club the players leave must stay loaded there while the
// dialog is in use.
const records::PlayerRecord& Player(int place) { return league::SlotPlayer(1, place); }

}  // namespace

TradeDialog::TradeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Trade Player");
  setObjectName("BBTRADEPLAYER");
  auto* page = new QVBoxLayout(this);
  question_ = new QLabel(this);
  question_->setObjectName("Label1");
  page->addWidget(question_);
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  page->addWidget(teamList_, 1);
  page->addWidget(new QLabel("Highlight a new team, and select trade.", this));
  auto* row = new QHBoxLayout;
  tradeCommand_ = new QPushButton(this);
  tradeCommand_->setObjectName("TradeCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  row->addWidget(tradeCommand_);
  row->addWidget(cancel);
  page->addLayout(row);
  connect(tradeCommand_, &QPushButton::clicked, this, [this] {
    if (Trade()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {360, 420});
}

TradeDialog::TradeDialog(QWidget* parent, int from, std::vector<int> places) : TradeDialog(parent) {
  Activate(from, std::move(places));
}

void TradeDialog::Activate(int from, std::vector<int> places) {
  from_ = from;
  places_ = std::move(places);
  const std::string count = std::to_string(places_.size());
  // One player is named in the captions, several are counted: three places give "Trade 3 to what
  // team?" and "Trade 3 Players".
  if (places_.size() == 1) {
    const std::string name = platform::Trim(Player(places_.front()).Get(records::player::ShortName));
    question_->setText(Qt("Trade " + name + " to what team?"));
    tradeCommand_->setText(Qt("Trade " + name));
  } else {
    question_->setText(Qt("Trade " + count + " to what team?"));
    tradeCommand_->setText(Qt("Trade " + count + " Players"));
  }
  // Every active club is listed, the one the players come from too (choosing it is refused).
  teams_ = rosters::ActiveTeamsByCity();
  teamList_->clear();
  // List row i stands for teams_[i]; ChooseTeam and Trade rely on both keeping this order.
  for (int t : teams_) teamList_->addItem(Qt(City(t)));
  teamList_->clearSelection();
}

bool TradeDialog::ChooseTeam(int team) {
  for (std::size_t i = 0; i < teams_.size(); ++i)
    if (teams_[i] == team) {
      // In a single-selection list this also highlights the row, which is what Trade looks for.
      teamList_->setCurrentRow(static_cast<int>(i));
      return true;
    }
  return false;
}

bool TradeDialog::Trade() {
  // Only a highlighted entry counts: the list's focus marks a row current without highlighting it.
  const auto highlighted = teamList_->selectedItems();
  const int row = highlighted.isEmpty() ? -1 : teamList_->row(highlighted.front());
  // 0 stands for no club, so a missing highlight and a row outside teams_ end in the same refusal
  // below as the players' own club.
  const int to = row >= 0 && row < static_cast<int>(teams_.size()) ? teams_[static_cast<std::size_t>(row)] : 0;
  if (to == 0 || to == from_) {
    platform::ShowMessage("You must select a new team!", "No team selected!");
    return false;
  }
  const std::string question =
      places_.size() == 1
          ? "Trade " + platform::Trim(Player(places_.front()).Get(records::player::LastName)) + " to " + City(to) + "?"
          : "Trade " + std::to_string(places_.size()) + " players to " + City(to) + "?";
  if (!platform::AskYesNoIrreversible(question, question, true)) return false;
  // A full roster is refused before the statistics are asked about.
  rosters::TradeRequest request{.fromTeam = from_, .places = places_, .toTeam = to};
  if (const auto check = rosters::CheckTrade(request); !check.message.empty()) {
    platform::ShowMessage(check.message, check.title);
    return false;
  }
  const char* zeroQuestion = "Would you like to set statistics with the new team to zero?";
  // Answering No does not stop the trade; it goes ahead with zeroStatistics false.
  request.zeroStatistics = platform::AskYesNoIrreversible(zeroQuestion, zeroQuestion, false);
  // The trade itself can still refuse after CheckTrade has passed, so its own message is shown and
  // the dialog stays open.
  const auto out = rosters::TradePlayers(request);
  if (!out.done) {
    platform::ShowMessage(out.message, out.title);
    return false;
  }
  return true;
}

bool OpenTradeDialog(QWidget* parent, int from, const std::vector<int>& places) {
  if (places.empty()) {
    platform::ShowMessage("You must highlight a player to trade!", "No player highlighted!");
    return false;
  }
  // The refusals of the list's own Trade command, before the window opens.
  const auto check = rosters::CheckTradeSource({.fromTeam = from, .places = places});
  if (!check.message.empty()) {
    platform::ShowMessage(check.message, check.title);
    return false;
  }
  // Kept for the run: Trade and Cancel only hide it.
  static QPointer<TradeDialog> kept;
  // QPointer turns null when the dialog is destroyed, for instance along with its parent, so the
  // static never points at a dead window.
  TradeDialog& dialog = KeptWindow(kept, parent, [](QWidget* owner) { return new TradeDialog(owner); });
  dialog.Activate(from, places);
  // Accepted comes from a completed Trade; Cancel and closing the window both reject.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui::transactions
