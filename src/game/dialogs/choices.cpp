// The small dialogs' rules.
#include "game/dialogs/choices.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "game/dialogs/common.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::game::dialogs {
namespace {

// Supplies the texts, choices and settings behind a set of small game dialogs, reading shared
// league and engine state directly and holding none of its own. Pitch counts go from typed text
// through a parsed entry into the daily status. Steal and pickoff choices are picked by a string
// of occupied bases such as "13". The replay functions read one pending review from the engine's
// shared state, so that state must be filled before they are called. The base coach functions
// build runner markers and keep the window's position in the game setup.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
constexpr int kMostEpc = 255;
constexpr int kWaitWithoutClock = 60;

}  // namespace

// --- today's estimated pitch count ---

EpcEntry ReadEpcEntry(const std::string& text) {
  // Text that does not start with a number reads as 0, which counts as valid, so clearing the box
  // means a count of 0.
  EpcEntry e;
  e.value = platform::Val(text);
  e.valid = e.value >= 0 && e.value <= kMostEpc;
  return e;
}

std::string EpcCaption(int side, int player) { return "Edit estimated pitch count for " + FirstLast(side, player) + "."; }

std::string EpcLabel(int side, int player) {
  const int epc = IsSide(side) && IsPlayer(player) ? league::DailyStatus().PermanentEPC[Z(side)][Z(player)] : 0;
  // Str puts a leading blank before a non-negative number, which is why "is" has no space after
  // it.
  return "Estimated Pitch Count (EPC) for " + FirstLast(side, player) + " is" + platform::Str(epc) + ".";
}

std::string EpcText(int side, int player) {
  return IsSide(side) && IsPlayer(player) ? std::to_string(league::DailyStatus().PermanentEPC[Z(side)][Z(player)]) : "";
}

// Returns the message to show, or an empty string once the count is stored. Out-of-range input is
// not refused: "300" is stored as 0. Halves round to the even number, so "86.5" becomes 86 and
// "87.5" becomes 88.
std::string SaveEpc(int side, int player, const std::string& text) {
  if (!IsSide(side) || !IsPlayer(player)) return "You must highlight a player!";
  const EpcEntry e = ReadEpcEntry(text);
  const int value = e.valid ? static_cast<int>(platform::RoundHalfEven(e.value)) : 0;
  auto& daily = league::DailyStatus();
  // The permanent and the game count are written together so that they agree, and the short-rest
  // mark is cleared with them.
  daily.PermanentEPC[Z(side)][Z(player)] = value;
  daily.GameEPC[Z(side)][Z(player)] = value;
  daily.ShortRest[Z(side)][Z(player)] = 0;
  daily.EpcEstimated[Z(side)][Z(player)] = 0;  // his count is the one entered now
  return "";
}

// --- steal, pickoff, squeeze ---

std::vector<StealRow> StealRows(const std::string& occupied) {
  // The second value names the bases whose runners go, so "12" sends the runners on first and
  // second. A lone runner or empty bases match no case and give an empty list.
  if (occupied == "12") return {{" 3rd only", "2", false}, {" 2nd and 3rd", "12", false}};
  if (occupied == "13")
    return {{" 2nd only", "1", false},
            {" 2nd and Home(straight)", "13", false},
            {" 2nd and Home(delay)", "1", true},
            {" Home only", "3", false}};
  if (occupied == "123")
    return {{" Home only", "3", false}, {" 3rd and Home", "23", false}, {" 2nd, 3rd, and Home", "123", false}};
  if (occupied == "23") return {{" Home only", "3", false}, {" 3rd and Home", "23", false}};
  return {};
}

// Each row must begin with its base's digit, because PickoffBaseOf reads the base back from the
// row's text.
std::vector<std::string> PickoffRows(const std::string& occupied) {
  if (occupied == "12") return {"1st Base", "2nd Base"};
  if (occupied == "13") return {"1st Base", "3rd Base"};
  if (occupied == "123") return {"1st Base", "2nd Base", "3rd Base"};
  if (occupied == "23") return {"2nd Base", "3rd Base"};
  return {};
}

int PickoffBaseOf(const std::string& row) {
  // Val stops at the first character that is not part of a number, so "3rd Base" gives 3; anything
  // outside 1 to 3 becomes 0.
  const int base = static_cast<int>(platform::Val(row));
  return base >= 1 && base <= 3 ? base : 0;
}

// --- the base coach's decision clock ---

int ClockSeconds() {
  const int rule = league::League().rules.LeagueRules.Get(records::league_rules::Clock);
  // The rule counts in steps of five seconds: 3 gives 15. Values outside 1 to 5 give 0, meaning no
  // clock.
  return rule >= 1 && rule <= 5 ? rule * 5 : 0;
}

std::string ClockCaption(int seconds) { return seconds < 10 ? ":0" + std::to_string(seconds) : ":" + std::to_string(seconds); }

int AnswerWaitSeconds() {
  const int clock = ClockSeconds();
  return clock > 0 ? clock : kWaitWithoutClock;
}

// Takes one second off. From 1 the count reaches 0, which answers no and sets -1, so later ticks
// do nothing and the answer is given once. Starting from 0 goes straight to -1 without an answer.
ClockTick TickClock(int left) {
  ClockTick t;
  if (left < 0) return t;
  t.left = left - 1;
  if (t.left == 0) {
    t.answerNo = true;
    t.left = -1;
  }
  return t;
}

// --- the replay challenge ---

std::string ChallengeCallText() {
  const auto& f = engine::Finder();
  const auto& s = engine::SharedPlay();
  const std::string& kind = f.ReplayReviewPlay;
  // Second base is assumed when no base was named.
  std::string base = s.ReviewBaseName.empty() ? "2nd" : s.ReviewBaseName;
  if (base == "Home") base = "home";
  std::string text;
  if (kind == "STEAL-OUT") text = f.BatterName + " out at 2nd";
  else if (kind == "STEAL-SAFE") text = f.BatterName + " safe at 2nd";
  else if (kind == "BANGBANG-OUT") text = f.BatterName + " out at 1st";
  else if (kind == "BANGBANG-SAFE") text = f.BatterName + " safe at 1st";
  else if (kind.rfind("BASEPLAY-OUT", 0) == 0) text = s.RunnerName + " out at " + base;
  else if (kind.rfind("BASEPLAY-SAFE", 0) == 0) text = s.RunnerName + " safe at " + base;
  else if (kind == "FOUL-D" || kind == "FOUL-T" || kind == "FOUL-HR") text = f.BatterName + " hit a fair ball";
  // A review kind that matches no case leaves only the question mark.
  return platform::Trim(text) + "?";
}

namespace {
bool UmpiresReview() {
  const auto& s = engine::SharedPlay();
  return s.CrewChiefReview == 1 || s.BoothReview == 1;
}
// In a head-to-head game a computer manager counts here only when the crew chief or the booth
// called the review.
bool ComputerReviews(int side) {
  return IsSide(side) && engine::TheGame().ManagerKind[Z(side)] == league::ManagerKind::Computer &&
         (UmpiresReview() || !HeadToHead());
}
}  // namespace

std::string ChallengeHeading() {
  const auto& s = engine::SharedPlay();
  const int side = engine::Finder().ReviewingSide;
  // This test comes first, so a computer side keeps the challenge heading even during an umpires'
  // review.
  if (ComputerReviews(side)) return CityOf(side) + " is challenging the ruling on the field.";
  if (s.CrewChiefReview == 1) return "Crew Chief Review..";
  if (s.BoothReview == 1) return "Replay Booth Review..";
  return CityOf(side) + " challenge the ruling on the field?";
}

ChallengeControls ChallengeState() {
  const int side = engine::Finder().ReviewingSide;
  const auto& g = engine::TheGame();
  ChallengeControls c;
  // The other computer of a head-to-head game decides its own side's call.
  c.decidesHere = !(HeadToHead() && side != g.LocalSide);
  // Overrides the head-to-head result above, so it has to come before the two buttons take their
  // state from decidesHere.
  if (ComputerReviews(side)) c.decidesHere = false;
  c.challengeEnabled = c.decidesHere;
  // A review called by the crew chief or the booth cannot be cancelled, even by the side that
  // decides here.
  c.cancelEnabled = c.decidesHere && !UmpiresReview();
  const auto& s = engine::SharedPlay();
  c.acceptsItself = IsSide(side) && g.ManagerKind[Z(side)] == league::ManagerKind::Computer &&
                    (s.ComputerChallenge == 1 || UmpiresReview());
  return c;
}

// The nearer the chance is to the middle, the more dots are likely. A chance of 5 lies below every
// window and adds none, while 50 lies inside the first three whatever the offsets, each then
// adding a dot when its first draw is 1.
int SuspenseDots(int chance) {
  int dots = 1 + platform::DisplayRandomNumber(2);
  const int pairs[4][2] = {{10, 80}, {20, 70}, {30, 60}, {40, 50}};
  for (const auto& pair : pairs) {
    // All three numbers are drawn before the test, so every call uses the same number of display
    // draws whatever the chance.
    const int first = platform::DisplayRandomNumber(2);
    const int low = platform::DisplayRandomNumber(10);
    const int high = platform::DisplayRandomNumber(10);
    if (first == 1 && chance > pair[0] + low && chance < pair[1] + high) ++dots;
  }
  return dots;
}

std::string BaseCoachManagerCaption(int side) {
  if (side != 1 && side != 2) return "  ";
  const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  const auto& teams = league::League().teams.TeamTable;
  if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return "  ";
  return " " + platform::Trim(teams[static_cast<std::size_t>(team)].Get(records::team::ManagerName)) + " ";
}

CoachMarkers BaseCoachMarkers() {
  CoachMarkers m;
  const auto& lg = league::League();
  // With the chalkboard on, the markers come back with paint unset.
  if (lg.setup.GameSetup.Get(records::game_setup::ShowChalkboard) != 0) return m;
  m.paint = true;
  const auto& g = engine::TheGame();
  const int bs = g.BattingSide;
  // Ratings appear only if the league shows chances and real statistics are not hidden.
  const bool rated = !HideRealStats() && lg.rules.LeagueRules.Get(records::league_rules::ShowChance) == 1;
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[static_cast<std::size_t>(base)];
    // A runner is a lineup number, with 0 for an empty base; the range is checked before it
    // indexes the players.
    if (runner == 0 || (bs != 1 && bs != 2) || runner < 0 || runner > engine::kLineupPlayers) continue;
    const auto& p = league::TeamLoader().GamePlayers[static_cast<std::size_t>(bs)][static_cast<std::size_t>(runner)];
    std::string text = platform::Trim(p.Get(records::player::LastName));
    if (rated) text = std::to_string(p.Get(records::player::BaseRunningRating)) + " " + text;
    m.shown[static_cast<std::size_t>(base)] = true;
    m.text[static_cast<std::size_t>(base)] = text;
  }
  const std::string third = platform::Trim(m.text[3]), second = platform::Trim(m.text[2]);
  // Second's marker is dropped when its text begins with third's and third's is longer than five
  // characters: "Johnson" on both leaves only third, while "Smith" on both keeps the two.
  if (third.size() > 5 && m.shown[3] && second.starts_with(third)) m.shown[2] = false;
  return m;
}

Place BaseCoachPlace(int screenWidth, int screenHeight) {
  const auto& setup = league::League().setup.GameSetup;
  const int left = setup.Get(records::game_setup::BaseCoachLeft), top = setup.Get(records::game_setup::BaseCoachTop);
  // A stored place too near the right or bottom edge, or off the screen, yields the default place.
  // On a screen 1920 wide, a left of 1719 is kept and 1720 is not.
  if (left < 0 || top < 0 || left >= screenWidth - 200 || top >= screenHeight - 200) return {};
  return {left, top};
}

void KeepBaseCoachPlace(int left, int top) {
  // The setup fields hold 16 bits; clamping turns 40000 into 32767 where a bare cast would wrap to
  // a negative number.
  const auto fit = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::BaseCoachLeft, fit(left));
  setup.Set(records::game_setup::BaseCoachTop, fit(top));
  // Saved at once, after both coordinates are set.
  league::SaveGameSetup();
}

}  // namespace halvar::game::dialogs
