// The shared pieces of the hit results.
#include "engine/results/hits/hit_common.h"

#include <algorithm>
#include <cmath>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/running/continuation.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/playoff_stats_record.h"
#include "records/park_record.h"
#include "records/team_record.h"

namespace halvar::engine::hits {

namespace {

constexpr int kLastSoundLine = 50;  // crowd and umpire marks stop here
// A negative number would turn into a huge index, so callers check the sign before they convert.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Any negative line stands for the current one, which lets the helpers below share one default.
int Line(int line) { return line < 0 ? G().PlayLineCount : line; }

// One record is shared by all failed lookups and wiped at each call. Whatever is written to it is
// lost at the next failed lookup, so do not hold on to the reference.
records::PlayerRecord& Blank() {
  static records::PlayerRecord blank;  // an out-of-range read sees an empty record
  blank = records::PlayerRecord{};
  return blank;
}

// Table entry 0 does not count as a park. Callers must handle null, and those below fall back to
// blanks, zeros or common fences.
const records::ParkRecord* Park() {
  const auto& parks = league::League().parks.ParkTable;
  const int index = league::Game().ParkIndex;
  if (index < 1 || Z(index) >= parks.size()) return nullptr;
  return &parks[Z(index)];
}

}  // namespace

// --- lines ---------------------------------------------------------------------------

int Append(std::string_view text) { return AppendPlayLine(text); }
void Replace(std::string_view text) { WritePlayLine(text); }
// Trailing blanks are cut first so that the mark sits right against the last word.
void Bang() { WritePlayLine(platform::RTrim(PlayLineText(G().PlayLineCount)) + "!"); }
std::string CurrentLine() { return platform::RTrim(PlayLineText(G().PlayLineCount)); }
// An empty append moves on to a new line without giving it text.
void RaiseLine() { AppendPlayLine(""); }
std::string Phrase(int group) { return StoredPhrase(group); }
// A stored phrase comes trimmed already: trimming again changes nothing.
std::string PhraseTrimmed(int group) { return StoredPhrase(group); }
std::string PhraseRTrimmed(int group) { return StoredPhrase(group); }

// A line past the last sound line is dropped silently, so a long play simply goes without further
// crowd marks.
void CrowdSound(int sound, int line) {
  line = Line(line);
  if (line >= 0 && line <= kLastSoundLine) G().LineCrowdSound[Z(line)] = sound;
}
void CrowdLevel(double level, int line) {
  line = Line(line);
  if (line >= 0 && line <= kLastSoundLine) G().LineCrowdLevel[Z(line)] = level;
}
void UmpireSound(int sound, int line) {
  line = Line(line);
  if (line >= 0 && line <= kLastSoundLine) G().LineUmpireSound[Z(line)] = sound;
}
void Cue(int cue, int line) { SetPlayLineCue(Line(line), cue); }
// The line is resolved once, before the test, so that the check and the write concern the same
// line even if the current one was meant.
void CueIfNone(int cue, int line) {
  line = Line(line);
  if (PlayLineCue(line) == 0) SetPlayLineCue(line, cue);
}
// Unlike the setters, this takes the number as given: a negative line is not turned into the
// current one.
int CueOf(int line) { return PlayLineCue(line); }
void BallTo(int base, int line) {
  line = Line(line);
  TargetBall(line, base);
}
// The bound is the one for cued lines, not the one for sounds, because the arrays differ.
void FielderToBall(int position, int line) {
  line = Line(line);
  if (line >= 0 && line <= kLastCuedPlayLine) G().LineFielderToBall[Z(line)] = position;
}
void Banner(int value, int line) {
  line = Line(line);
  if (line >= 0 && line <= kLastCuedPlayLine) G().LineFieldingBanner[Z(line)] = value;
}


// Does nothing unless side 2 bats. The busy level applies with a runner on second or third and
// only if above 0. With no level above 0, the sound is set and the loudness left alone.
void HomeCheer(double level, double busyLevel) {
  if (G().BattingSide != 2) return;
  CrowdSound(60);
  const double chosen = (RunnerOn(2) || RunnerOn(3)) && busyLevel > 0 ? busyLevel : level;
  if (chosen > 0) CrowdLevel(chosen);
}

// --- players --------------------------------------------------------------------------

int FielderAt(int position) {
  // A result of 0 means nobody; LastName turns it into an empty name, so a vacant position needs
  // no check by the caller.
  const auto& g = G();
  if (position < 1 || position > 10 || g.FieldingSide < 1 || g.FieldingSide > 2) return 0;
  return g.FieldersByPosition[Z(g.FieldingSide)][Z(position)];
}

// Gives the live record, so changes through it stick. The side is checked before players[0] is
// read, which keeps an empty table from being touched. Player 0 passes the check and reads slot 0.
records::PlayerRecord& SidePlayer(int side, int player) {
  auto& players = league::TeamLoader().GamePlayers;
  if (side < 0 || Z(side) >= players.size() || player < 0 || Z(player) >= players[0].size()) return Blank();
  return players[Z(side)][Z(player)];
}
records::PlayerRecord& BatterRecord() { return SidePlayer(G().BattingSide, G().CurrentBatter); }
records::PlayerRecord& PitcherRecord() { return SidePlayer(G().FieldingSide, G().CurrentPitcher); }

std::string LastName(int side, int player) {
  if (player <= 0) return {};
  return platform::RTrim(SidePlayer(side, player).Get(records::player::LastName));
}
std::string FirstName(int side, int player) {
  if (player <= 0) return {};
  return platform::Trim(SidePlayer(side, player).Get(records::player::FirstName));
}
std::string FielderName(int position) { return LastName(G().FieldingSide, FielderAt(position)); }
std::string RunnerLastName(int base) {
  if (base < 0 || base > 4) return {};
  return LastName(G().BattingSide, G().RunnerOnBase[Z(base)]);
}
std::string Nickname(int side, int player) {
  const auto& names = league::TeamLoader().PlayerNicknames;
  if (side < 0 || Z(side) >= names.size() || player < 0 || Z(player) >= names[0].size()) return {};
  return names[Z(side)][Z(player)];
}
// The name goes into shared state and the result refers to it, so the next call changes what the
// reference shows. Copy it if it must outlast another call.
const std::string& NameBallFielder(int position) {
  G().ChasingFielderName = FielderName(position);
  return G().ChasingFielderName;
}

// Ratings are indexed by position, then side, then player, and the side is whichever is in the
// field now. Anything out of bounds rates 0, the poorest in checks that compare range with a roll.
int RangeOf(int position, int player) {
  const auto& r = league::PositionRatings().PositionRangeRatings;
  const int side = G().FieldingSide;
  if (position < 0 || position > league::kPositions || side < 0 || side >= league::kRatingSlots || player < 0 ||
      player >= league::kRatingPlayers)
    return 0;
  return r[Z(position)][Z(side)][Z(player)];
}
int RangeAt(int position) { return RangeOf(position, FielderAt(position)); }
double FieldingValueOf(int position, int player) {
  const auto& r = league::PositionRatings().PositionFieldingValues;
  const int side = G().FieldingSide;
  if (position < 0 || position > league::kPositions || side < 0 || side >= league::kRatingSlots || player < 0 ||
      player >= league::kRatingPlayers)
    return 0;
  return r[Z(position)][Z(side)][Z(player)];
}
int BaseRunning(int side, int player) { return SidePlayer(side, player).Get(records::player::BaseRunningRating); }
int BatterSpeed() { return BaseRunning(G().BattingSide, G().CurrentBatter); }

// Player 0 is turned away first; otherwise an unfilled slot holding 0 would count as a match.
// Slots run from 1 to 9.
bool InBattingOrder(int side, int player) {
  if (player <= 0 || side < 1 || side > 2) return false;
  const auto& order = G().BattingOrder[Z(side)];
  for (int slot = 1; slot <= 9; ++slot)
    if (order[Z(slot)] == player) return true;
  return false;
}

// --- situation ---------------------------------------------------------------------------

bool RunnerOn(int base) { return base >= 1 && base <= 3 && G().RunnerOnBase[Z(base)] > 0; }
bool Playoff() { return engine::TheGame().Today.playoff; }
bool Watched() { return !NobodyWatchesPlay(); }

// Five characters of the park name and five of the city make the key, as in "FenwaBosto". With no
// park it is ten blanks, which keeps the length and matches none of the keys in ParkWallText.
std::string ParkKey() {
  const auto* park = Park();
  if (!park) return std::string(10, ' ');
  return platform::FixedText(park->Get(records::park::ParkName), 5) + platform::FixedText(park->Get(records::park::City), 5);
}
// Zones run from 1 to 5 and entry 0 of the common list is filler. Zone 3 with 0 on record gives
// 400; a zone outside the range gives 0.
int FenceDistance(int zone) {
  // A park without fences on record plays to a common one, so no ball clears a fence of nothing.
  static constexpr int kCommonFences[] = {0, 330, 375, 400, 375, 330};
  if (zone < 1 || zone > 5) return 0;
  const auto* park = Park();
  const int feet = park ? park->Get(records::park::FenceDistance, zone) : 0;
  return feet > 0 ? feet : kCommonFences[zone];
}

void PlaceBall(int fielder, int location) {
  G().BallFielder = fielder;
  G().BallLocation = location;
}

// With the common fences and BatterHand 1, a ball of 390 at location 8 is short of 400 and moves
// to 89. It is not short of 375, so it stays there and the fielder is unchanged. At 370 it moves
// on to location 9 with fielder 9. Another hand mirrors this through 78 and 7.
void PullShortDriveOffTheFence(double d) {
  auto& g = G();
  if (g.BallLocation == 8 && d < FenceDistance(3)) {
    if (g.BatterHand == 1) {
      g.BallLocation = 89;
      if (d < FenceDistance(4)) PlaceBall(9, 9);
    } else {
      g.BallLocation = 78;
      if (d < FenceDistance(2)) PlaceBall(7, 7);
    }
  }
  // These two also catch balls that arrived at 78 or 89. For a ball just moved by the block above
  // they repeat its test and change nothing more.
  if (g.BallLocation == 78 && d < FenceDistance(2)) PlaceBall(7, 7);
  if (g.BallLocation == 89 && d < FenceDistance(4)) PlaceBall(9, 9);
}
int WallHeight(int zone) {
  const auto* park = Park();
  return park && zone >= 1 && zone <= 5 ? park->Get(records::park::FenceHeight, zone) : 0;
}
int ParkSurface() {
  const auto* park = Park();
  return park ? park->Get(records::park::Surface) : 0;
}

namespace {
const records::TeamRecord* Team(int number) {
  const auto& teams = league::League().teams.TeamTable;
  if (number < 1 || Z(number) >= teams.size()) return nullptr;
  return &teams[Z(number)];
}
// An invalid side gives 0, which Team refuses, so a bad side ends as year 0 or an empty city
// instead of a stray read.
int SideTeam(int side) {
  const auto& numbers = league::Game().SideTeamNumber;
  return side >= 0 && Z(side) < numbers.size() ? numbers[Z(side)] : 0;
}
}  // namespace

int BattingTeamNumber() { return SideTeam(G().BattingSide); }
int FieldingTeamNumber() { return SideTeam(G().FieldingSide); }
// Year 0 stands for no team, and it fails the year tests in ParkWallText.
int BattingTeamYear() {
  const auto* team = Team(BattingTeamNumber());
  return team ? team->Get(records::team::Year) : 0;
}
std::string TeamCity(int number) {
  const auto* team = Team(number);
  return team ? platform::Trim(team->Get(records::team::City)) : std::string();
}
// Codes not listed, such as 64, give an empty text, so a caller must be ready for no words.
std::string ExtraBaseLocationWords(int location) {
  switch (location) {
    case 7: return "to left";
    case 8: return "to center";
    case 9: return "to right";
    case 30: return "down the first base line";
    case 43: return "between first and second";
    case 50: return "down the third base line";
    case 56: return "between short and third";
    case 70: return "down the left field line";
    case 78: return "to left center";
    case 89: return "to right center";
    case 90: return "down the right field line";
    default: return {};
  }
}

// The league's own text wins when there is one. The fallback looks at the last two digits first:
// 112 leaves 12 and takes "th", while 122 leaves 22 and takes "nd".
std::string Ordinal(int n) {
  const auto& ordinals = league::League().names.OrdinalTexts;
  if (n >= 0 && Z(n) < ordinals.size() && !ordinals[Z(n)].empty()) return ordinals[Z(n)];
  const int tens = n % 100;
  const char* suffix = tens >= 11 && tens <= 19 ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

// Turns "to left" into "in left" by dropping the first three characters. The length check guards a
// bare "to". Texts such as "down the left field line" pass unchanged.
std::string WallWords(std::string_view words) {
  if (words.substr(0, 2) == "to") return "in " + std::string(words.size() > 3 ? words.substr(3) : std::string_view{});
  return std::string(words);
}

void RangeCheck() { RangeCheckOf(FielderAt(G().BallFielder)); }

// A range no higher than the roll scales PlayRoll: 80 with a factor of 0.25 becomes 20. Halves
// round to the even number, so 2.5 gives 2. The player is passed in, so someone other than the man
// at the position can be rated.
void RangeCheckOf(int player) {
  auto& g = G();
  if (g.BallFielder <= 0) return;
  const int range = RangeOf(g.BallFielder, player);
  if (range <= R(9)) Finder().PlayRoll = static_cast<std::int32_t>(platform::RoundHalfEven(Rnd() * Finder().PlayRoll));
}

// --- counts ---------------------------------------------------------------------------------

int GameBatting(records::LineAt<records::BattingLine, std::uint8_t> field) {
  // The first argument picks the set of counts: 3 for this game, 2 for the season, 1 for the real
  // figures. Overloads exist because some counts are stored in one byte and others in two.
  const auto& p = BatterRecord();
  return p.BattingBothHands(3, field);
}
int GameBatting(records::LineAt<records::BattingLine, std::int16_t> field) {
  const auto& p = BatterRecord();
  return p.BattingBothHands(3, field);
}
int SeasonBatting(records::LineAt<records::BattingLine, std::uint8_t> field) {
  const auto& p = BatterRecord();
  return p.BattingBothHands(2, field);
}
int SeasonBatting(records::LineAt<records::BattingLine, std::int16_t> field) {
  const auto& p = BatterRecord();
  return p.BattingBothHands(2, field);
}
int RealBatting(records::LineAt<records::BattingLine, std::uint8_t> field) {
  const auto& p = BatterRecord();
  return p.BattingBothHands(1, field);
}

// A double or homer is credited twice, as a hit and as its own kind, and CycleCompleted relies on
// that. Passing Hit means a single and adds no second credit.
void CreditHit(BattingEvent extra) {
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  if (extra != BattingEvent::Hit) CreditBattingEvent(extra);
  CountAtBat();
}

// Skipped in the playoffs and below three hits. The flag settles where the blank before the count
// comes from, so 3 hits in 4 at bats reads " 3/4" after the name.
void NoteTickerHits(bool blankBeforeHits) {
  if (Playoff()) return;
  const int hits = GameBatting(bl::Hits);
  if (hits < 3) return;
  const std::string count = blankBeforeHits ? platform::Str(hits) : std::to_string(hits);
  G().TickerFeatText = Finder().BatterName + (blankBeforeHits ? "" : " ") + count + "/" +
                       std::to_string(GameBatting(bl::AtBats));
}

// Singles have no count here, so they are what remains of the hits. Four hits with one of each
// long kind leave 1 and complete it; three hits leave 0 and do not.
bool CycleCompleted() {
  const int hits = GameBatting(bl::Hits);
  const int doubles = GameBatting(bl::Doubles);
  const int triples = GameBatting(bl::Triples);
  const int homers = GameBatting(bl::HomeRuns);
  return homers >= 1 && doubles >= 1 && triples >= 1 && hits - doubles - triples - homers >= 1;
}

// The engine:: prefix is needed, or the function would call itself. The banner gets the negated
// position, and only when the charge went through.
bool ChargePoorPlay(int position) {
  if (!engine::ChargePoorPlay(position)) return false;
  Banner(-position);
  return true;
}

void Note(std::string_view token) { NoteInBatterCell(token); }

}  // namespace halvar::engine::hits
