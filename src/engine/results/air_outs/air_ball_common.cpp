// The draw, lines, players, fly words and season scoring the air-ball outs share.
#include "engine/results/air_outs/air_ball_common.h"

#include <algorithm>
#include <cstdlib>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/scoring/scoring.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/common/credits.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/runner_slots.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::engine::air_outs {

namespace {

// Gives the air-ball outs their shared tools: random draws, play lines with their sound and
// fielder cues, player lookups, location words and the scoring of a run on a caught fly. Most work
// directly on the shared game state, while values for one out live in the AirOutState behind
// AirOuts(). The lookups answer 0, null or an empty text when a position, side or player is out of
// range, and the cue setters ignore such a line, so callers can pass on what they have. Sacrifice
// scoring starts with ScoringSeason, whose year RunOnCaughtFly turns into the kind of credit.
constexpr int kLastCuedLine = 99;      // banners and fielder moves hold lines 0..99
constexpr std::size_t kLogTextWidth = 120;
constexpr int kModernScoring = 1954;   // the season every game is scored as under the modern rule
// Out lines are kept from index 1 up to this one; index 0 is not filled here.
constexpr int kLastOutLine = 9;

// Sounds and the banner or fielder cues have different last lines, so each setter must use the
// test that fits its array.
bool SoundLine(int line) { return line >= 0 && line <= kLastSoundLine; }
bool CuedLine(int line) { return line >= 0 && line <= kLastCuedLine; }

AirOutState gState;
const platform::StateResetRegistrar kStateReset{"air-ball out values", [] { gState = AirOutState{}; }};

}  // namespace

AirOutState& AirOuts() { return gState; }
// Assigns into the same object, so a reference taken earlier from AirOuts() stays valid and sees
// the cleared values.
void ResetAirOutPlay() { gState = AirOutState{}; }

int R(int n) { return formulas::RandomNumber(n); }
float Uniform() { return static_cast<float>(formulas::RandomValue()); }
std::string SP(int group) { return StoredPhrase(group); }

void Append(std::string_view text) { AppendPlayLine(text); }
void Write(std::string_view text) { WritePlayLine(text); }
// Appends first and reads the number afterwards, so the caller gets the line as it stands after
// the append and can hang cues on it.
int Reserve() {
  AppendPlayLine("");
  return Line();
}
std::string LineText() { return CurrentPlayLineText(); }

void SetCrowdSound(int line, int sound) {
  if (SoundLine(line)) G().LineCrowdSound[Z(line)] = sound;
}
void SetCrowdLevel(int line, double level) {
  if (SoundLine(line)) G().LineCrowdLevel[Z(line)] = level;
}
// A line outside the sound range reads as level 0, matching the setter that stored nothing for it.
double CrowdLevel(int line) { return SoundLine(line) ? G().LineCrowdLevel[Z(line)] : 0; }
void SetUmpireSound(int line, int sound) {
  if (SoundLine(line)) G().LineUmpireSound[Z(line)] = sound;
}
void SetHitSound(int line, int sound) {
  if (SoundLine(line)) G().LineHitSound[Z(line)] = sound;
}
void SetFielderToBall(int line, int position) {
  if (CuedLine(line)) G().LineFielderToBall[Z(line)] = position;
}
void SetBanner(int line, int banner) {
  if (CuedLine(line)) G().LineFieldingBanner[Z(line)] = banner;
}

void RecordOutLine() {
  auto& g = G();
  // Once nine out lines are held, further ones are dropped without notice.
  if (g.CatchLineCount >= kLastOutLine) return;
  ++g.CatchLineCount;
  g.CatchLines[Z(g.CatchLineCount)] = g.PlayLineCount;
}

void MoveNewestOutLineHere() {
  auto& g = G();
  if (g.CatchLineCount < 1) {
    RecordOutLine();
    return;
  }
  g.CatchLines[Z(g.CatchLineCount)] = g.PlayLineCount;
}

void StorePlayLogText() {
  auto& g = G();
  // The text goes to the log entry numbered by the current count; a count outside the log stores
  // nothing.
  if (g.PlayLogCount < 0 || g.PlayLogCount > kMaxPlayLog) return;
  g.PlayLog[Z(g.PlayLogCount)].Description = g.PlayDescription.substr(0, kLogTextWidth);
}

bool Playoff() { return engine::TheGame().Today.playoff; }

int FielderAt(int position) {
  const auto& g = G();
  // The 0 returned here also stands for nobody: SidePlayer turns it into null and the name lookups
  // into an empty text, so they need no range check of their own.
  if (position < 1 || position > 9 || g.FieldingSide < 1 || g.FieldingSide > kSides) return 0;
  return g.FieldersByPosition[Z(g.FieldingSide)][Z(position)];
}

namespace {
// The pointer leads into the loader's own roster; callers read through it and do not own it.
const records::PlayerRecord* SidePlayer(int side, int player) {
  if (side < 1 || side > kSides || player < 1 || player > kLineupPlayers) return nullptr;
  return &league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}
std::string LastNameOf(int side, int player) {
  const auto* p = SidePlayer(side, player);
  return p ? platform::Trim(p->Text(records::player::LastName)) : std::string();
}
}  // namespace

const records::PlayerRecord* FielderRecord(int position) { return SidePlayer(G().FieldingSide, FielderAt(position)); }
std::string FielderName(int position) { return LastNameOf(G().FieldingSide, FielderAt(position)); }
std::string FielderFirstName(int position) {
  const auto* p = FielderRecord(position);
  return p ? platform::Trim(p->Text(records::player::FirstName)) : std::string();
}
std::string RunnerName(int base) {
  if (base < 0 || base > kRunnerSlots) return {};
  // An empty base holds player 0 and so gives an empty name.
  return LastNameOf(G().BattingSide, G().RunnerOnBase[Z(base)]);
}
std::string BatterLastName() { return LastNameOf(G().BattingSide, G().CurrentBatter); }

int Range(int position) {
  const int side = G().FieldingSide;
  const int player = FielderAt(position);
  if (position < 1 || position > league::kPositions || side < 0 || side >= league::kRatingSlots || player < 0 ||
      player >= league::kRatingPlayers)
    return 0;
  return league::PositionRatings().PositionRangeRatings[Z(position)][Z(side)][Z(player)];
}

// The first position picks the man, the second the place whose games are counted: RealGames(7, 8)
// is the current left fielder's games in center.
int RealGames(int position, int atPosition) {
  const auto* p = FielderRecord(position);
  if (!p || atPosition < 1 || atPosition > 9) return 0;
  return p->Fielding(atPosition, records::stat_set::kReal).Get(records::fielding_line::Games);
}

int RealOutfieldGames(int position) { return RealGames(position, 7) + RealGames(position, 8) + RealGames(position, 9); }

void LowerPlayRollForPoorRange(int position) {
  const int draw = R(9);
  // The lower the range, the more draws cut the roll: range 6 is caught by 6 to 9, range 9 by 9
  // alone, and an unknown range of 0 by every draw. The roll is then scaled by a random factor and
  // a half goes to the even number: 25 at 0.5 gives 12.
  if (Range(position) <= draw) {
    auto& roll = F().PlayRoll;
    roll = static_cast<std::int32_t>(platform::RoundHalfEven(static_cast<double>(Uniform()) * roll));
  }
}

// Clamped so that the result is always a single digit: 12 gives "9" and -1 gives "0".
std::string Digit(int position) { return std::string(1, static_cast<char>('0' + std::clamp(position, 0, 9))); }

std::string Ordinal(int base) {
  switch (base) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return {};
  }
}

bool GameAboutToEnd() {
  const auto& g = G();
  // Side 2 bats last, so when it trails with two out this late, one more out ends the game.
  return g.RunsBySide[Z(g.FieldingSide)] > g.RunsBySide[Z(g.BattingSide)] && g.Inning >= 9 && g.Outs == 2 &&
         g.BattingSide == 2;
}

void MoveRunnerStraight(int from, int to) {
  if (from < 1 || from > 3 || to < 1 || to > 3) return;
  MoveRunnerSlot(G(), from, to);
}

void ScoreRunnerStraightFrom(int base) {
  if (base < 1 || base > 3) return;
  auto& g = G();
  // RecordScoringPlay takes no argument, so the base must be set before the call. The slot is
  // emptied afterwards.
  g.BaseNumber = base;
  RecordScoringPlay();
  // A runner with an error mark waits at home for the review; the base is his no more.
  EmptyRunnerSlot(g, base);
}

int ScoreDifference() { return std::abs(G().RunsBySide[1] - G().RunsBySide[2]); }

void EnsureLocationWords() {
  auto& g = G();
  const int at = g.BallLocation;
  // Words already present are kept, so each location is filled once. A location without a case
  // below stays empty.
  if (at < 0 || at >= static_cast<int>(g.LocationText.size()) || !g.LocationText[Z(at)].empty()) return;
  int group = 0;
  switch (at) {
    case 1: case 3: case 4: case 5: case 6: case 7: case 8: case 9: group = at; break;
    case 30: group = 14; break;
    case 43: group = 13; break;
    case 50: group = 10; break;
    case 56: group = 11; break;
    case 64: group = 12; break;
    case 70: group = 15; break;
    case 78: group = 16; break;
    case 89: group = 17; break;
    case 90: group = 18; break;
    case 2: g.LocationText[Z(at)] = "in front of the plate"; return;
    default: return;
  }
  const auto& phrases = league::League().phrases.PlayByPlayPhrases;
  // Takes the phrase's first variant without a draw, so the same location gets the same words.
  if (Z(group) < phrases.size()) g.LocationText[Z(at)] = platform::Trim(phrases[Z(group)][1]);
}

std::string DepthLetter(std::string_view depth) {
  if (depth == "S") return "s";
  if (depth == "L") return "d";
  if (depth == "L+" || depth == "L++") return "vd";
  return {};
}

// Ends where DirectionWord goes on: "L" at 78 gives "to deep " before "left center", and at 70
// "deep down the " before "left field line".
std::string DepthWords(std::string_view depth, int location) {
  const bool line = location == 70 || location == 90;
  if (depth == "S") return line ? "shallow down " : "to shallow ";
  if (depth == "L") return line ? "deep down the " : "to deep ";
  if (depth == "L+") return line ? "very deep down the " : "to very deep ";
  return line ? "down the " : "to ";
}

std::string DirectionWord(int location, int fielder) {
  switch (location) {
    case 7: return "left";
    case 8: return "center";
    case 9: return "right";
    case 70: return "left field line";
    case 78: return "left center";
    case 89: return "right center";
    case 90: return "right field line";
    default: break;
  }
  // Any other code: the fielder's own field, never a word left from an earlier play.
  return fielder == 7 ? "left" : fielder == 9 ? "right" : "center";
}

std::string OutfieldPopWords(int location, int fielder) {
  switch (location) {
    case 70: return "down the left field line";
    case 78: return "to left center";
    case 89: return "to right center";
    case 90: return "down the right field line";
    // Locations without words of their own go by the fielder: 56 with fielder 9 reads "to right".
    default: return "to " + DirectionWord(location, fielder);
  }
}

// Option 1 scores every club by the modern rule, and option 0 uses the batting club's own year.
// Any other option, or a club outside the table, gives 0, for which RunOnCaughtFly grants no
// credit.
int ScoringSeason() {
  const int option = league::League().rules.LeagueRules.Get(records::league_rules::SacrificeOption);
  if (option == 1) return kModernScoring;
  if (option != 0) return 0;
  const int club = league::Game().SideTeamNumber[Z(G().BattingSide)];
  const auto& teams = league::League().teams.TeamTable;
  if (club < 0 || Z(club) >= teams.size()) return 0;
  return teams[Z(club)].Get(records::team::Year);
}

FlyRunCredit RunOnCaughtFly(int season) {
  if (season >= kModernScoring) return FlyRunCredit::SacrificeFly;
  // The years between are left out on purpose of the rule: 1930 and 1939 give a sacrifice hit,
  // 1935 and 1945 nothing.
  if (season == 1939 || (season >= 1908 && season <= 1930)) return FlyRunCredit::SacrificeHit;
  return FlyRunCredit::None;
}

void CreditSacrificeFly() {
  CreditBattingEvent(BattingEvent::SacrificeFly);
  // A sacrifice fly is no time at bat, so the at-bat is taken back along with the credit.
  UncountAtBat();
  NoteInBatterCell("/SF");
}

void CreditSacrificeHit(std::string_view token) {
  // Sets the play's sacrifice flag and marks the cell; unlike the fly above, no batting event or
  // at-bat is changed here.
  F().SacrificePlay = 1;
  NoteInBatterCell(token);
}

}  // namespace halvar::engine::air_outs
