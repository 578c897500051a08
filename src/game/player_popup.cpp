// The mouse-over player card.
#include "game/player_popup.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "game/ingame_state.h"
#include "game/panel_rows.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "league/loader/current_stat_lines.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::game {
namespace {

// Finds the player under the pointer or on a panel row and builds the finished texts of his card.
// A PopupRequest carries side, player, heading and position from HoverPopupRequest or PanelRowCard
// to BuildPopupCard, which checks the option, or straight to BuildClickedCard. Averages and rates
// are read from the shared formulas state, so a format call for one stat set must come before the
// column that shows it. The in-game state remembers the last hovered player and side until
// HideMouseOverPopup clears the player.
engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;

// A third colour above this holds no colour.
constexpr std::int32_t kLastColour = 24000000;
constexpr double kParkMargin = 100;
constexpr double kAboveGap = 280;

// «x»: the number with a blank for its sign; R5(x) right-aligned in five.
std::string Signed(double x) { return platform::Str(x); }
std::string R5(double x) { return RightAligned(Signed(x), 5); }
// Right-aligns a text that is already formatted: "9.1" becomes "  9.1", and a longer text keeps
// its last five characters. The size test keeps the unsigned subtraction from wrapping round on a
// short text.
std::string R5T(const std::string& t) {
  const std::string padded = "   " + t;
  return padded.substr(padded.size() >= 5 ? padded.size() - 5 : 0);
}
std::string Whole(int x) { return std::to_string(x); }

const records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

int OnDeckBatter(int side) {
  const auto& g = G();
  const int slot = g.BattingSlot[Z(side)];
  // The order wraps after nine: slot 4 gives 5, slot 9 gives 1. The clamp lifts a negative slot to
  // 1.
  return g.BattingOrder[Z(side)][Z(slot >= 9 ? 1 : std::clamp(slot + 1, 1, 10))];
}

std::string PositionName(int position) {
  const auto& names = league::League().names.PositionNames;
  return position >= 0 && position < static_cast<int>(names.size()) ? names[Z(position)] : "";
}

StockPicture StockFor(int position, bool rightHanded) {
  const auto hand = [rightHanded](StockPicture left, StockPicture right) { return rightHanded ? right : left; };
  switch (position) {
    case 1: return hand(StockPicture::PitcherLeft, StockPicture::PitcherRight);
    case 2: return hand(StockPicture::CatcherLeft, StockPicture::CatcherRight);
    case 3: return hand(StockPicture::FirstBasemanLeft, StockPicture::FirstBasemanRight);
    case 4: case 5: case 6: return hand(StockPicture::FielderLeft, StockPicture::FielderRight);
    case 7: case 8: case 9: return hand(StockPicture::OutfielderLeft, StockPicture::OutfielderRight);
    // Position 0 ignores rightHanded: the hand held in the game state decides, 1 giving the
    // left-handed picture.
    default: return G().BatterHand == 1 ? StockPicture::BatterLeft : StockPicture::BatterRight;
  }
}

// The heading chooses the strip: bunt and hit-and-run ratings for a batter, running ratings for a
// man on base, range and arm ratings for any other heading, an empty one included.
std::string BattingStrip(const PopupRequest& r, const records::PlayerRecord& p) {
  const auto& g = G();
  std::string heading = r.heading;
  // Headings arrive in mixed case ("At Bat:") and are compared in capitals. The unsigned char cast
  // matters because toupper is undefined for a negative char.
  for (char& c : heading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto& f = formulas::Formulas();
  if (heading == "AT BAT:" || heading == "ON DECK:") {
    const bool runners = !platform::Trim(g.BasesOccupied).empty();
    // These ratings are stored 100 too high: 112 shows as 12 and 95 as -5.
    const int hit = p.Get(pr::BuntHitRating) - 100, sac = p.Get(pr::BuntSacRating) - 100;
    std::string strip;
    // The sacrifice rating is shown only with a runner on and fewer than two out; with the bases
    // empty or two out the bunt-for-a-hit rating takes its place.
    if (!runners) strip = "Bunt:" + Signed(hit) + "  H/R:" + Signed(p.Get(pr::HitAndRunRating));
    else if (g.Outs != 2) strip = "Bunt:" + Signed(sac) + "  H/R:" + Signed(p.Get(pr::HitAndRunRating));
    else strip = "Bunt:" + Signed(hit) + "   H/R:" + Signed(p.Get(pr::HitAndRunRating));
    return strip + "  Avg: " + f.AverageTexts[0] + "/" + f.AverageTexts[1];
  }
  if (heading == "ON 1ST:" || heading == "ON 2ND:" || heading == "ON 3RD:") {
    const auto extra = p.BattingExtra(records::stat_set::kReal);
    const int sb = extra.Get(bx::StolenBases), cs = extra.Get(bx::CaughtStealing);
    // Adding 0.5 before the cast rounds to the nearest whole: 7 steals and 2 caught give 77.8,
    // shown as 78. Testing sb first also avoids dividing by zero when he never tried.
    const int pct = sb == 0 ? 0 : static_cast<int>(100.0 * sb / (sb + cs) + 0.5);
    return "Run:" + Signed(p.Get(pr::BaseRunningRating)) + "  Jump:" + Signed(p.Get(pr::StealJumpRating) - 100) +
           "  SB%:" + Signed(pct);
  }
  std::string strip;
  // Lists each position with real games, whatever he plays now; the arm ratings below go by where
  // he stands in the field at this moment.
  for (int k = 1; k <= 9; ++k)
    if (p.Fielding(k, records::stat_set::kReal).Get(records::fielding_line::Games) != 0)
      strip += PositionName(k) + "-" + Whole(league::RangeRatingOf(k, r.side, r.player)) + " ";
  const auto& fielders = g.FieldersByPosition[Z(r.side)];
  if (fielders[7] == r.player || fielders[8] == r.player || fielders[9] == r.player)
    strip += " Arm-" + Whole(p.Get(pr::OutfieldArm));
  if (fielders[2] == r.player) strip += " Arm-" + Whole(p.Get(pr::CatcherArm));
  return strip;
}

// The real and replay columns have seven lines each in the same order, so they read across; only
// the real one carries labels. The parameter `set` selects just the counts taken from the record.
// The averages come from the formulas state, so the caller must have formatted the same set first.
std::vector<std::string> BattingColumn(const records::PlayerRecord& p, int set, bool real) {
  const auto& f = formulas::Formulas();
  const std::string lead = real ? "" : "  ";
  return {real ? "       Real" : " Replay",
          (real ? " Avg " : lead) + f.AverageTexts[2],
          (real ? "  HR " : lead) + R5(p.BattingBothHands(set, bl::HomeRuns)),
          (real ? " Rbi " : lead) + R5(p.BattingBothHands(set, bl::RunsBattedIn)),
          (real ? "  SB " : lead) + R5(p.BattingExtra(set).Get(bx::StolenBases)),
          (real ? "  OB " : lead) + f.OnBaseTexts[2],
          (real ? "Slug " : lead) + f.SluggingTexts[2]};
}

// Takes no player or stat set: all its numbers are those the last FormatPitchingLine call left in
// the formulas state.
std::vector<std::string> PitchingColumn(bool real) {
  const auto& f = formulas::Formulas();
  const std::string lead = "  ";
  return {real ? "       Real" : " Replay",
          (real ? "  Avg " : lead) + f.OpponentAverageTexts[2],
          (real ? "   Ob " : lead) + f.OpponentOnBaseTexts[2],
          (real ? " Slug " : lead) + f.OpponentSluggingTexts[2],
          (real ? "  H/9 " : lead) + R5T(f.HitsPerNineText),
          (real ? " HR/9 " : lead) + R5T(f.HomeRunsPerNineText),
          (real ? "  W/9 " : lead) + R5T(f.WalksPerNineText),
          (real ? "  K/9 " : lead) + R5T(f.StrikeoutsPerNineText)};
}

std::string Fixed(double value, int decimals) {
  char buffer[32];
  // snprintf cuts the text to fit the buffer and rounds: 3.456 with two decimals gives "3.46".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

// The early returns leave `show` false, even where some fields are already filled, so callers must
// test it before using the rest.
PopupRequest HoverPopupRequest(HoverTarget target, int index, bool screenBusy) {
  PopupRequest r;
  if (screenBusy) return r;
  auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  // Both sides index the per-side tables below, so neither may be anything but 1 or 2.
  if ((bs != 1 && bs != 2) || (fs != 1 && fs != 2)) return r;
  switch (target) {
    case HoverTarget::BatterPicture:
    case HoverTarget::BatterLabel: {
      // Hovering the batter also sets CurrentBatter in the game state from the batting order. An
      // entry of 0 means nobody is up and ends the request.
      g.CurrentBatter = g.BattingOrder[Z(bs)][Z(std::clamp(g.BattingSlot[Z(bs)], 0, 10))];
      if (g.CurrentBatter == 0) return r;
      const bool onDeck = target == HoverTarget::BatterLabel && index == bs + 2;
      r.player = onDeck ? OnDeckBatter(bs) : g.CurrentBatter;
      r.side = bs;
      r.heading = target == HoverTarget::BatterLabel && index > 2 ? "On Deck:" : "At Bat:";
      break;
    }
    case HoverTarget::RunnerLabel: {
      if (index < 1 || index > 3) return r;
      static const char* const kBases[] = {"", "On 1st:", "On 2nd:", "On 3rd:"};
      // An empty base gives player 0, for whom BuildClickedCard draws nothing.
      r.player = g.RunnerOnBase[Z(index)];
      r.side = bs;
      r.heading = kBases[index];
      break;
    }
    case HoverTarget::FielderLabel:
    case HoverTarget::FielderPicture:
      if (index < 1 || index > 9) return r;
      r.player = g.FieldersByPosition[Z(fs)][Z(index)];
      r.side = fs;
      r.heading = PositionName(index);
      r.position = index;
      break;
  }
  auto& s = InGame();
  // Player numbers repeat between the two sides, so the side must match too before a card counts
  // as already showing.
  if (s.LastPopupPlayer == r.player && s.LastPopupSlot == r.side) return PopupRequest{};
  s.LastPopupPlayer = r.player;
  s.LastPopupSlot = r.side;
  r.show = true;
  return r;
}

// Clearing the player alone is enough, since a real player's number is at least 1 and cannot match
// 0.
void HideMouseOverPopup() { InGame().LastPopupPlayer = 0; }

PopupRequest PanelRowCard(int side, int player, bool bullpenList) {
  PopupRequest r;
  if ((side != 1 && side != 2) || player < 1 || player > 100) return r;
  // Only a pitcher gets a heading here, because BuildClickedCard picks the pitching card by it.
  // Anyone else goes out with an empty heading and gets the batting card with his fielding strip.
  const bool pitching = bullpenList || G().FieldersByPosition[Z(side)][1] == player;
  r.show = true;
  r.side = side;
  r.player = player;
  r.position = pitching ? 1 : 0;
  r.heading = pitching ? PositionName(1) : "";
  return r;
}

PopupCard BuildPopupCard(const PopupRequest& r) {
  if (league::League().setup.GameSetup.Get(records::game_setup::MouseOverPlayerDisplay) == 0) return {};
  return BuildClickedCard(r);
}

PopupCard BuildClickedCard(const PopupRequest& r) {
  PopupCard card;
  const auto& rules = league::League().rules.LeagueRules;
  // These range tests must come before the table lookups below, which index by side and player
  // unchecked.
  if (!r.show || rules.Get(records::league_rules::HideRealStats) == 1 || (r.side != 1 && r.side != 2) ||
      r.player < 1 || r.player > 100)
    return card;
  const int team = league::Game().SideTeamNumber[Z(r.side)];
  const auto& p = Player(r.side, r.player);
  // The record in the slot must belong to the team now playing on that side, or no card is drawn.
  if (p.Get(pr::TeamNumber) != team) return card;
  card.drawn = true;

  // A third colour that holds no colour draws black and is put right in
  // the manager table in memory, the first card of the team that shows it.
  auto& managers = league::League().teams.ManagerTable;
  const std::int32_t third =
      team >= 1 && Z(team) < managers.size() ? managers[Z(team)].Get(records::manager::ThirdColor) : 0;
  card.borderColour = third > kLastColour ? 0 : third;
  // The index needs no second check: a colour this high can only have been read from the table, as
  // a team outside it gives 0.
  if (third > kLastColour) managers[Z(team)].Set(records::manager::ThirdColor, std::int32_t{0});

  const int uniform = p.Get(pr::UniformNumber);
  const std::string number = uniform >= 1 && uniform <= 99 ? Whole(uniform) + " " : "";
  const std::string name = platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName));
  // A player of the fielding side has his position after his name; otherwise the heading leads, as
  // in "At Bat: 27" and the name.
  card.title = r.side == G().FieldingSide ? number + name + " " + r.heading : r.heading + " " + number + name;
  card.photoFile = platform::Trim(p.Get(pr::PhotoFile));
  card.stock = StockFor(r.position, platform::Trim(p.Get(pr::Throws)) == "R");

  // The heading decides, not r.position, so the pitching card depends on the position table naming
  // position 1 "P".
  if (r.heading == "P") {
    card.pitching = true;
    league::FormatPitchingLine(r.side, r.player, records::stat_set::kReal, engine::TheGame().Today.playoff);
    const auto& g = G();
    // atof yields 0 for a text that is no number, so the strip then shows 0.00. It must be read
    // before the replay call below formats new numbers.
    std::string strip = "ERA: " + Fixed(std::atof(formulas::Formulas().NumberText2.c_str()), 2) +
                        "  Hold:" + Signed(p.Get(pr::HoldRating)) + "  Pitches:" +
                        Signed(g.PitchesThrown[Z(r.side)][Z(r.player)]);
    if (rules.Get(records::league_rules::DisplayPitchCounts) == 1)
      strip += "(" + Whole(league::DailyStatus().PermanentEPC[Z(r.side)][Z(r.player)]) + ")";
    card.strip = platform::Trim(strip);
    card.realColumn = PitchingColumn(true);
    int sum = 0, count = 0;
    for (int k = 1; k <= 5 && (r.side == 1 || r.side == 2); ++k)
      if (g.RecentPitchSpeeds[Z(r.side)][Z(k)] > 0) {
        // Entries of zero or less are left out of both sum and count: 92, 91 and three zeros
        // average 91.5, not 36.6.
        sum += g.RecentPitchSpeeds[Z(r.side)][Z(k)];
        ++count;
      }
    std::string fastball = "Fastball " + Whole(p.Get(pr::FastballSpeed));
    // Without the cast the integer division would lose the tenth, giving 91.0 for 183 / 2.
    if (count > 0) fastball += " Avg: " + Fixed(static_cast<double>(sum) / count, 1);
    card.realColumn.push_back(fastball);
    // Must follow the finished real column, since both columns read the same shared texts.
    league::FormatPitchingLine(r.side, r.player, records::stat_set::kReplay, engine::TheGame().Today.playoff);
    card.replayColumn = PitchingColumn(false);
  } else {
    league::FormatBattingLine(r.side, r.player, records::stat_set::kReal, engine::TheGame().Today.playoff);
    card.strip = platform::Trim(BattingStrip(r, p));
    card.realColumn = BattingColumn(p, records::stat_set::kReal, true);
    league::FormatBattingLine(r.side, r.player, records::stat_set::kReplay, engine::TheGame().Today.playoff);
    card.replayColumn = BattingColumn(p, records::stat_set::kReplay, false);
  }
  return card;
}

PopupPlace PlacePopup(const Rect& anchor, double belowTop, const Rect& parkImage, double width, double height) {
  PopupPlace at{anchor.left + anchor.width / 2 - width / 2, belowTop};
  // A card running past the right edge is set 100 in from it: at left 800 and 300 wide on a 1000
  // wide picture, it moves to 600.
  if (at.left + width > parkImage.width) at.left = parkImage.width - width - kParkMargin;
  // A card too low goes above instead: top 700 and height 200 on an 800 high picture give 700 -
  // 200 - 280 = 220.
  if (at.top + height > parkImage.height) at.top = at.top - height - kAboveGap;
  // Comes last so that the left margin wins when the card is too wide for both edges.
  if (at.left < kParkMargin) at.left = kParkMargin;
  return at;
}

}  // namespace halvar::game
