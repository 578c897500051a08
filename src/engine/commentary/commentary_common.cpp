// The announcer's shared state, line writes, names and number texts.
#include "engine/commentary/commentary_common.h"
#include "engine/core/this_game_line.h"

#include <cmath>
#include <cstdio>

#include "engine/phrasing/commentary.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "formulas/lines.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace commentary {

void NewLine(std::string_view text) { AppendPlayLine(text); }

void Rewrite(std::string_view text) { WritePlayLine(text); }

// The old line loses its trailing blanks here, so a caller that wants a gap must start `text` with
// one, as Spaced does.
void Extend(std::string_view text) { WritePlayLine(platform::Trim(PlayLineText(G().PlayLineCount)) + std::string(text)); }

std::string LastLine() { return platform::Trim(PlayLineText(G().PlayLineCount)); }

int LineCount() { return G().PlayLineCount; }

std::string Phrase(int group) { return platform::Trim(StoredPhraseView(group)); }

// Sides and players count from 1, and 0 stands for nobody, so a missing fielder ends here as null.
// The pointer leads into the loader's own table: a write through it changes the game's player.
// Callers must test it before use.
records::PlayerRecord* Player(int side, int player) {
  if (side < 1 || side > kSides || player < 1 || player > kLineupPlayers) return nullptr;
  return &league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

std::string LastName(int side, int player) {
  const auto* p = Player(side, player);
  return p ? platform::Trim(p->Text(records::player::LastName)) : std::string{};
}

std::string FirstName(int side, int player) {
  const auto* p = Player(side, player);
  return p ? platform::Trim(p->Text(records::player::FirstName)) : std::string{};
}

// Position 1 is the pitcher and 2 the catcher. The 0 given for a bad side or position flows on
// into Player, which turns it into null, so the name lookups then yield an empty string.
int Fielder(int side, int position) {
  if (side < 1 || side > kSides || position < 1 || position > 10) return 0;
  return G().FieldersByPosition[Z(side)][Z(position)];
}

// The bounds are those of the nickname table and start at 0, wider than the check in Player, so a
// valid index here need not be a valid player there.
std::string Nickname(int side, int player) {
  if (side < 0 || side >= league::kPlayerSlots || player < 0 || player >= league::kStatusPlaces) return {};
  return platform::Trim(league::TeamLoader().PlayerNicknames[Z(side)][Z(player)]);
}

int Bias() { return G().PlayByPlayBiasSide; }

// A side outside the table gives 0, which TeamCity and HomeTeamYear reject as no team.
int SideTeam(int side) {
  const auto& sides = league::Game().SideTeamNumber;
  return side >= 0 && side < static_cast<int>(sides.size()) ? sides[Z(side)] : 0;
}

std::string TeamCity(int team) {
  const auto& table = league::League().teams.TeamTable;
  if (team < 1 || team >= static_cast<int>(table.size())) return {};
  return platform::Trim(table[Z(team)].Get(records::team::City));
}

std::string City(int side) { return TeamCity(SideTeam(side)); }

int HomeTeamYear() {
  const auto& table = league::League().teams.TeamTable;
  const int team = SideTeam(2);
  if (team < 1 || team >= static_cast<int>(table.size())) return 0;
  return table[Z(team)].Get(records::team::Year);
}

std::string ParkName() {
  const auto& parks = league::League().parks.ParkTable;
  const int park = league::Game().ParkIndex;
  if (park < 1 || park >= static_cast<int>(parks.size())) return {};
  return platform::Trim(parks[Z(park)].Get(records::park::ParkName));
}

bool Playoff() { return engine::TheGame().Today.playoff; }

// Rounding to whole thousandths comes before the choice of form. 0.2996 becomes 300 and prints
// ".300", while 0.9996 becomes 1000 and must take the first branch to print "1.000"; a test on the
// raw value would send it to the short form.
std::string AverageText(double value) {
  const long thousandths = std::lround(value * 1000.0);
  if (thousandths >= 1000) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld.%03ld", thousandths / 1000, thousandths % 1000);
    return buffer;
  }
  // Only 0 to 999 gets this far, with negatives shown as 0, so the text is a point and three
  // digits and fits with its terminator.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, ".%03ld", thousandths < 0 ? 0 : thousandths);
  return buffer;
}

std::string TwoDecimals(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

std::string Ordinal(int n) { return league::OrdinalText(n); }

std::string Spaced(int n) { return " " + std::to_string(n); }

// Slots 1 to 3 are the bases and hold a positive player number when occupied; slot 0 is not
// counted.
int Runners() {
  const auto& r = G().RunnerOnBase;
  return (r[1] > 0 ? 1 : 0) + (r[2] > 0 ? 1 : 0) + (r[3] > 0 ? 1 : 0);
}

bool Code(ResultCode code) { return G().ResultCode == code; }

bool CodeIn(std::initializer_list<ResultCode> list) {
  for (ResultCode c : list)
    if (G().ResultCode == c) return true;
  return false;
}

namespace {
BattingTotals TotalsOf(const formulas::LineCounts& c) {
  return {.atBats = c.AtBats, .hits = c.Hits, .doubles = c.Doubles, .triples = c.Triples, .homeRuns = c.HomeRuns,
          .walks = c.Walks, .strikeouts = c.Strikeouts, .rbi = c.RunsBattedIn, .hbp = c.HitByPitch,
          .sacHits = c.SacrificeHits, .sacFlies = c.SacrificeFlies};
}
}  // namespace

// Both hands are added before an average is taken, so it is weighted by at bats: 30 for 100 and 10
// for 50 give 40 for 150, .267, not the .250 midway between .300 and .200.
BattingTotals Batting(const records::PlayerRecord& p, int set) {
  return TotalsOf(formulas::BothHandsOf(p.BattingVsLeft(set), p.BattingVsRight(set)));
}

BattingTotals TodayBatting(int side, int player) {
  namespace bl = records::batting_line;
  const auto n = [&](auto field) { return this_game::Batting(side, player, field); };
  return {.atBats = n(bl::AtBats), .hits = n(bl::Hits), .doubles = n(bl::Doubles), .triples = n(bl::Triples),
          .homeRuns = n(bl::HomeRuns), .walks = n(bl::Walks), .strikeouts = n(bl::Strikeouts),
          .rbi = n(bl::RunsBattedIn), .hbp = n(bl::HitByPitch), .sacHits = n(bl::SacrificeHits),
          .sacFlies = n(bl::SacrificeFlies)};
}

BattingTotals BattingHand(const records::PlayerRecord& p, int set, bool vsLeft) {
  return TotalsOf(formulas::CountsOf(vsLeft ? p.BattingVsLeft(set) : p.BattingVsRight(set)));
}

double EarnedRunAverage(const records::PlayerRecord& p, int set) {
  namespace pl = records::pitching_line;
  const int outs = p.Pitching(set).Get(pl::OutsPitched);
  // Nine innings are 27 outs: 3 earned runs in 18 outs give 3 * 27 / 18 = 4.50. The 27.0 also
  // keeps the division out of whole numbers.
  return outs > 0 ? p.Pitching(set).Get(pl::EarnedRuns) * 27.0 / outs : 0.0;
}

int MoundPitcher() { return Fielder(G().FieldingSide, 1); }

}  // namespace commentary

// State() is the commentary part of the game state, so this assignment puts that part back to its
// defaults and leaves the rest of the game alone.
void ResetCommentaryForGame() { commentary::State() = CommentaryState{}; }

// Only these three values belong to one play; the other commentary flags last until
// ResetCommentaryForGame. Clearing PitcherNamedThisPlay is what lets the delivery lines name the
// pitcher again.
void ResetCommentaryForPlay() {
  auto& s = commentary::State();
  s.PitcherNamedThisPlay = 0;
  s.PitchSpeedLine = 0;
  s.InningRecapSpeech.clear();
}

// constinit has these seams set up at compile time, so they already point at the real procedures
// when run-time initializers begin.
constinit platform::Seam<void()> commentary_seam::AddNewPitcherCommentary{&engine::AddNewPitcherCommentary};
constinit platform::Seam<void()> commentary_seam::AddInfieldAlignmentCommentary{&engine::AddInfieldAlignmentCommentary};
constinit platform::Seam<void()> commentary_seam::AddBatterIntroCommentary{&engine::AddBatterIntroCommentary};
constinit platform::Seam<void()> commentary_seam::AddOutfieldAlignmentCommentary{&engine::AddOutfieldAlignmentCommentary};
constinit platform::Seam<void()> commentary_seam::AddGreatPlayReaction{&engine::AddGreatPlayReaction};
constinit platform::Seam<void()> commentary_seam::AddHalfInningWrapUpCommentary{&engine::AddHalfInningWrapUpCommentary};

int PitchSpeedLine() { return commentary::State().PitchSpeedLine; }
// The reference is to the live state, so a caller that needs the text beyond the next reset must
// copy it.
const std::string& InningRecapSpeech() { return commentary::State().InningRecapSpeech; }

}  // namespace halvar::engine
