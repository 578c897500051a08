// The game-over window's changes to the game state, and the mailings' seam.
#include "season/posting/game_done.h"

#include "league/loader/team_saver.h"
#include "platform/state_reset.h"
#include "season/posting/game_mvp.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;

namespace {

struct MailerSeam {
  GameMailer headless;
  GameMailer* current = &headless;
};

MailerSeam& Mailer() {
  static MailerSeam seam;
  return seam;
}

const platform::StateResetRegistrar kStateReset{"game-over mailer", [] { Mailer().current = &Mailer().headless; }};

}  // namespace

void SetGameMailer(GameMailer* mailer) { Mailer().current = mailer ? mailer : &Mailer().headless; }
GameMailer& TheGameMailer() { return *Mailer().current; }

void MarkGameDone() {
  engine::GameState& g = G();
  PostingState& s = S();
  s.GameDoneActive = 1;
  g.GameDoneShown.assign(1, 'Y');  // not = "Y": g++ 12 -O2 warns falsely (-Wrestrict) here
  if (g.MvpName.empty()) ChooseGameMVP();
  // The close.
  league::Game().GameInProgress = false;
  s.SkipNewsRefresh = 0;
  s.OpeningPageBusy = 0;
  s.GameDoneActive = 0;
}

}  // namespace halvar::season
