// The dialogs' pictures and the base coach's double-play and indicator cells.
#include "game/dialogs/pictures.h"

#include <cmath>
#include <cstddef>

#include "engine/core/game_state.h"
#include "engine/core/result_codes.h"
#include "engine/results/grounders/play_state.h"
#include "engine/running/base_coach.h"
#include "game/screen_paint.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::game::dialogs {

namespace {

namespace pr = records::player;
// Chooses the picture a dialog shows for a player, manager or club, and fills the base coach's
// double-play label and indicator light. The player functions look up the record, pick a stock
// figure by hand and position, and let WithPhoto add a photo path. Photos, manager pictures and
// logos all pass through PassingPath, whose empty result means there is no file to show. The two
// base coach functions read the engine's current play instead, and nothing here changes the game
// or the league.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
constexpr std::uint32_t kGreen = 0x00FF00, kRed = 0xFF0000, kBlue = 0x0000FF;  // RGB

// The host path of `name` in `folder` when the screen's test for `kind`
// passes it and the window can draw it; the name's case follows the disk.
std::string PassingPath(const std::string& folder, const std::string& rawName, PictureKind kind) {
  const std::string name = platform::Trim(rawName);
  // Only a bare file name is accepted; one with a slash of either kind would point outside the
  // given folder.
  if (name.empty() || name.find_first_of("\\/") != std::string::npos) return "";
  const auto path = platform::ResolveCase(platform::HostPath(folder + name));
  // The screen's test gets the name as the disk spells it, with its folder, while the drawing test
  // gets the name as the record holds it. Both must pass.
  if (!PicturePasses(path.filename().string(), kind, path.parent_path()) || !PictureDrawable(name)) return "";
  return path.string();
}

// Points into the loaded team table, so the caller owns nothing; null for a side or player out of
// range.
const records::PlayerRecord* Player(int side, int player) {
  if ((side != 1 && side != 2) || player < 1 || player > engine::kLineupPlayers) return nullptr;
  return &league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

// Anything but "L" counts as right, so a switch hitter gets the right-handed figure.
bool Left(const records::PlayerRecord& p, bool byThrows) {
  return platform::Trim(p.Get(byThrows ? pr::Throws : pr::Bats)) == "L";
}

DialogPicture WithPhoto(const records::PlayerRecord& p, StockPicture stock) {
  DialogPicture picture;
  // The stock figure is set even when a photo is found, so the window has both at hand.
  picture.stock = stock;
  // Pitchers and fielders are put to the Batter photo test too; the kind does not follow the
  // player's role.
  picture.photoPath = PassingPath(league::League().folders.PlayerPhotoFolder, p.Get(pr::PhotoFile), PictureKind::Batter);
  return picture;
}

}  // namespace

DialogPicture PitcherPicture(int side, int player) {
  const auto* p = Player(side, player);
  if (!p) return {"", StockPicture::PitcherRight};
  return WithPhoto(*p, Left(*p, true) ? StockPicture::PitcherLeft : StockPicture::PitcherRight);
}

DialogPicture BatterPicture(int side, int player) {
  const auto* p = Player(side, player);
  if (!p) return {"", StockPicture::BatterRight};
  return WithPhoto(*p, Left(*p, false) ? StockPicture::BatterLeft : StockPicture::BatterRight);
}

DialogPicture FielderPicture(int side, int position, int player) {
  const auto* p = Player(side, player);
  // A missing player counts as right-handed, and still gets the figure for his position.
  const bool left = p && Left(*p, true);
  // The general fielder stands unless a test below replaces it, so positions 4 to 6 keep it. A
  // left-handed thrower at 8 ends as OutfielderLeft.
  StockPicture stock = left ? StockPicture::FielderLeft : StockPicture::FielderRight;
  if (position == 1) stock = left ? StockPicture::PitcherLeft : StockPicture::PitcherRight;
  if (position == 2) stock = left ? StockPicture::CatcherLeft : StockPicture::CatcherRight;
  if (position == 3) stock = left ? StockPicture::FirstBasemanLeft : StockPicture::FirstBasemanRight;
  if (position >= 7 && position <= 9) stock = left ? StockPicture::OutfielderLeft : StockPicture::OutfielderRight;
  if (!p) return {"", stock};
  return WithPhoto(*p, stock);
}

std::string CoachPicturePath(int team) {
  if (team < 1 || team > records::team::kLeagueTeams) return "";
  const auto& m = league::League().teams.ManagerTable[Z(team)];
  // Manager pictures lie in the player photo folder but must pass the Uniform test, not the one
  // for player photos.
  return PassingPath(league::League().folders.PlayerPhotoFolder, m.Get(records::manager::CoachPicture),
                     PictureKind::Uniform);
}

std::string TeamLogoPath(int team) {
  if (team < 1 || team > records::team::kLeagueTeams) return "";
  const auto& t = league::League().teams.TeamTable[Z(team)];
  return PassingPath(league::League().folders.TeamLogosFolder, t.Get(records::team::LogoName), PictureKind::TeamLogo);
}

DoublePlayLabel BaseCoachDoublePlay() {
  DoublePlayLabel label;
  const int chance = engine::GrounderPlay().DoublePlayChance;
  constexpr int kNoChance = -99;
  // This value marks a play without a chance and leaves the label empty and hidden; a chance of 0
  // is still shown as "DP% 0".
  if (chance == kNoChance) return label;
  label.text = "DP% " + std::to_string(chance);
  label.toolTip = engine::TheGame().InitialResultCode == engine::ResultCode::InfieldChance
                      ? " Double Play Chance. "
                      : " Double Play Chance If Not Throwing Home. ";
  // With two out the text and tool tip are filled but the label stays hidden.
  label.shown = engine::TheGame().Outs <= 1;
  return label;
}

IndicatorLight BaseCoachIndicator() {
  const int local = engine::TheGame().LocalSide;
  // A local side of 0 means no head-to-head game, so there is no side to compare with the deciding
  // one.
  if (local == 0) return {false, kBlue};
  return {true, engine::BaseCoach().BaseCoachSide == local ? kGreen : kRed};
}

}  // namespace halvar::game::dialogs
