// The match-up inputs and lines of the result finder: hands, names, seasons,
// the working statistic lines, the samples, and the pitcher-role factor.
#include "engine/finder/setup.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/finder/stages.h"
#include "engine/core/after_play_view.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/splits.h"
#include "formulas/state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/state_reset.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

namespace bl = records::batting_line;
namespace lr = records::league_rules;
namespace ar = records::alternate_reality;
namespace era = records::era;

namespace {

// The hit-by-pitch rate per at bat of a season.
double HbpRate(int year, const records::EraRecord& row) {
  // The row holds the figure per 1000 at bats, so 8 becomes 0.008. A figure of 0 counts as missing
  // and takes the fixed rate for the year.
  const double stored = row.Get(era::HitByPitch);
  if (stored > 0) return stored / 1000;
  return year >= 1980 ? 0.009 : 0.006;
}

// Copies the counts into a line of its own, so that the factors applied later never touch the
// player's record.
MatchupLine LineOf(records::ConstBattingLineView v) {
  MatchupLine l;
  l.AtBats = v.Get(bl::AtBats);
  l.Hits = v.Get(bl::Hits);
  l.Doubles = v.Get(bl::Doubles);
  l.Triples = v.Get(bl::Triples);
  l.HomeRuns = v.Get(bl::HomeRuns);
  l.Walks = v.Get(bl::Walks);
  l.HitByPitch = v.Get(bl::HitByPitch);
  l.Strikeouts = v.Get(bl::Strikeouts);
  l.SacrificeHits = v.Get(bl::SacrificeHits);
  l.SacrificeFlies = v.Get(bl::SacrificeFlies);
  l.IntentionalWalks = v.Get(bl::IntentionalWalks);
  return l;
}

// Joins the lines against left- and right-handers. A field added to LineOf must be added here too,
// or it is lost from every summed line.
MatchupLine Sum(const MatchupLine& a, const MatchupLine& b) {
  MatchupLine s;
  s.AtBats = a.AtBats + b.AtBats;
  s.Hits = a.Hits + b.Hits;
  s.Doubles = a.Doubles + b.Doubles;
  s.Triples = a.Triples + b.Triples;
  s.HomeRuns = a.HomeRuns + b.HomeRuns;
  s.Walks = a.Walks + b.Walks;
  s.HitByPitch = a.HitByPitch + b.HitByPitch;
  s.Strikeouts = a.Strikeouts + b.Strikeouts;
  s.SacrificeHits = a.SacrificeHits + b.SacrificeHits;
  s.SacrificeFlies = a.SacrificeFlies + b.SacrificeFlies;
  s.IntentionalWalks = a.IntentionalWalks + b.IntentionalWalks;
  return s;
}

// Intentional walks are not added as a separate item.
double LinePlateAppearances(records::ConstBattingLineView v) {
  return static_cast<double>(v.Get(bl::AtBats)) + v.Get(bl::Walks) + v.Get(bl::HitByPitch) +
         v.Get(bl::SacrificeHits) + v.Get(bl::SacrificeFlies);
}

// Platoon factor of the generic splits by the batter's Bats letter.
double PlatoonFactor(char bats, int pitcherHand) {
  // An unknown hand gives 1, which leaves the line as it is.
  if (pitcherHand != 1 && pitcherHand != 2) return 1;
  const bool vsLeft = pitcherHand == 1;
  // Above 1 favours the batter. A left-handed batter gets 0.86 against a left-hander, so 100 hits
  // become 86, while strikeouts, which the caller divides, rise from 100 to about 116.
  switch (bats) {
    case 'L': return vsLeft ? 0.86 : 1.05;
    case 'R': return vsLeft ? 1.04 : 0.98;
    case 'S':
    case 'B': return vsLeft ? 0.96 : 1.04;
    default: return 1;
  }
}

// Year and league of an alternate-reality season as the record holds them.
void AlternateSeason(const records::PlayerRecord& p, int& year, int& league) {
  // Values out of range are replaced rather than refused: a year of 0 becomes 2011 and a league of
  // 3 becomes 1, so the era row is always looked up with a plausible season.
  year = p.Get(records::player::Year);
  if (year < 1875 || year > 2050) year = 2011;
  league = p.Get(records::player::League);
  if (league != 1 && league != 2) league = 1;
}

// A blank stands for a missing letter, so the tests for L and R simply fail and the callers take
// their default branch.
char FirstLetter(const std::string& text) { return text.empty() || text[0] == '\0' ? ' ' : text[0]; }

// The folder's name ends in "projection", any case, with or without the
// closing backslash. Only the ending is upper-cased: this is asked every pitch.
bool IsProjectionFolder(std::string_view folder) {
  if (folder.ends_with('\\')) folder.remove_suffix(1);
  constexpr std::string_view kWord = "PROJECTION";
  // Without this check the subtraction below would wrap around for a name shorter than the word.
  if (folder.size() < kWord.size()) return false;
  folder = folder.substr(folder.size() - kWord.size());
  // The cast is needed because toupper is undefined for negative values, which a plain char can
  // give for letters outside ASCII.
  for (std::size_t i = 0; i < kWord.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(folder[i])) != kWord[i]) return false;
  return true;
}

}  // namespace

// SetMatchupLines asks without a note; SetMatchupInputs passes one and keeps its text in
// EraFallbackNote.
const records::EraRecord& MatchupEraRow(int year, int league, std::string* note) {
  return league::EraRowWith(year, league, era::Hits, note);
}

void GameEraSeasonOf(int gameEra, int& year, int& league) {
  // Codes below 2 name no season, which year 0 tells the readers.
  if (gameEra < 2) {
    year = 0;
    league = 1;
    return;
  }
  // Each year takes two codes, the even one for league 1 and the odd one for league 2. Code 2 is
  // 1876 league 1, code 3 is 1876 league 2, and code 4 is 1877 league 1, since the division drops
  // the remainder.
  year = (gameEra - 2) / 2 + 1876;
  league = gameEra % 2 == 0 ? 1 : 2;
}

void DeriveGameEraSeason() {
  FinderState& f = Finder();
  f.ActiveGameEra = TheGame().GameEraCode;
  GameEraSeasonOf(f.ActiveGameEra, f.GameEraYear, f.GameEraLeague);
  if (f.GameEraLeague < 1) f.GameEraLeague = 1;
}

// Returns the loaded record itself, not a copy, so a change made through it stays with the player.
// Negative numbers are tested before the casts, which would turn them into huge indexes.
records::PlayerRecord& MatchupPlayer(int side, int player) {
  auto& slots = league::TeamLoader().GamePlayers;
  if (side < 0 || static_cast<std::size_t>(side) >= slots.size() || player < 0 ||
      static_cast<std::size_t>(player) >= slots[static_cast<std::size_t>(side)].size())
    throw std::out_of_range("match-up player out of range");
  return slots[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

records::PlayerRecord& CurrentBatterRecord() {
  const GameState& g = TheGame();
  return MatchupPlayer(g.BattingSide, g.CurrentBatter);
}

// The pitcher belongs to the fielding side, the batter to the batting side; both sides must be set
// before either record is asked for.
records::PlayerRecord& CurrentPitcherRecord() {
  const GameState& g = TheGame();
  return MatchupPlayer(g.FieldingSide, g.CurrentPitcher);
}

// The pitcher's hand is settled first because a switch hitter's side depends on it. A Throws
// letter other than L or R leaves the pitcher's hand as it was.
void TakeMatchupHands() {
  GameState& g = TheGame();
  const char throws = FirstLetter(CurrentPitcherRecord().Get(records::player::Throws));
  const char bats = FirstLetter(CurrentBatterRecord().Get(records::player::Bats));
  if (throws == 'L') g.PitcherHand = 1;
  else if (throws == 'R') g.PitcherHand = 2;
  // A batter who is neither L nor R bats from the side opposite the pitcher's hand: right (2)
  // against a left-hander, otherwise left (1).
  if (bats == 'L') g.BatterHand = 1;
  else if (bats == 'R') g.BatterHand = 2;
  else g.BatterHand = g.PitcherHand == 1 ? 2 : 1;
}

void RepaintGameScreen() {
  // While a quick zoom target is set, the hands stay as they are and only the screen is refreshed.
  if (!TheGame().QuickZoomTarget.has_value()) TakeMatchupHands();
  TheAfterPlayView().RefreshGameScreen();
}

std::string LastNameOf(const records::PlayerRecord& player) {
  // Cut in place, as RTrim cuts: asked on every play.
  const auto field = records::player::LastName;
  // The field has a fixed width and is read by that width, not up to a terminator. The trimmed
  // view points into the record, so it is copied into a string before returning.
  return std::string(platform::RTrimmedView(
      std::string_view(reinterpret_cast<const char*>(player.bytes.data() + field.offset), field.kWidth)));
}

// Writes into the loaded record, so the filled line is there for later readers as well.
void FillEmptyRealRightHandedLines(int side, int player) {
  formulas::DeriveRealRightHandedLines(&MatchupPlayer(side, player));
}

// Needs the hands from TakeMatchupHands and the filled right-handed lines. Each working line comes
// from one of three sources: the real split against the opponent's hand, both splits summed when
// the batter's sample is thin, or ratings applied to an era row.
void SetMatchupLines() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const auto& rules = league::League().rules.LeagueRules;
  const records::PlayerRecord& batter = CurrentBatterRecord();
  const records::PlayerRecord& pitcher = CurrentPitcherRecord();
  const bool alternate = rules.Get(lr::AlternateRealityRatings) == 1;

  f.BatterRealPlateAppearances = LinePlateAppearances(batter.BattingVsLeft(1)) + LinePlateAppearances(batter.BattingVsRight(1));
  // With a setting of 2, batters below 100 plate appearances count as generic. With 0 the first
  // test never holds, but 20 or fewer still do.
  const bool generic = f.BatterRealPlateAppearances < 50.0 * rules.Get(lr::GenericSplit) ||
                       f.BatterRealPlateAppearances <= 20;
  const double pf = PlatoonFactor(FirstLetter(batter.Get(records::player::Bats)), g.PitcherHand);

  MatchupLine b;
  if (generic || alternate) {
    b = Sum(LineOf(batter.BattingVsLeft(1)), LineOf(batter.BattingVsRight(1)));
    // At bats stay unscaled, so the factor changes the rates and not the size of the sample.
    for (double* v : {&b.Hits, &b.Doubles, &b.Triples, &b.HomeRuns, &b.Walks, &b.HitByPitch, &b.SacrificeHits,
                      &b.SacrificeFlies, &b.IntentionalWalks})
      *v *= pf;
    b.Strikeouts /= pf;
  } else {
    b = LineOf(g.PitcherHand == 1 ? batter.BattingVsLeft(1) : batter.BattingVsRight(1));
  }
  if (alternate) {
    // The second table is read with the same side and player numbers as the first, but without
    // MatchupPlayer's range check; that check has already passed for this batter above.
    const auto& extra = league::TeamLoader().GamePlayers2[static_cast<std::size_t>(g.BattingSide)]
                                                           [static_cast<std::size_t>(g.CurrentBatter)];
    const auto ratings = extra.AlternateReality();
    AlternateSeason(batter, f.BatterYear, f.BatterLeague);
    const auto& row = MatchupEraRow(f.BatterYear, f.BatterLeague);
    b = MatchupLine{};
    // On 1000 at bats the era row's per-1000 figures can be used directly as counts.
    b.AtBats = 1000;
    // A rating of 100 means the season's own figure. With a rating of 120, a factor of 1.05 and
    // 260 hits in the row, this gives 1.05 * 1.2 * 260 * 1.04, about 341.
    b.Hits = pf * (ratings.Get(ar::BatterHits) / 100.0) * row.Get(era::Hits) * 1.04;
    b.Doubles = pf * (ratings.Get(ar::BatterDoubles) / 100.0) * row.Get(era::Doubles);
    b.Triples = pf * (ratings.Get(ar::BatterTriples) / 100.0) * row.Get(era::Triples) * 1.04;
    b.HomeRuns = pf * (ratings.Get(ar::BatterHomeRuns) / 100.0) * row.Get(era::HomeRuns) * 1.07;
    b.Walks = pf * (ratings.Get(ar::BatterWalks) / 100.0) * row.Get(era::Walks) * 0.95;
    b.Strikeouts = (ratings.Get(ar::BatterStrikeouts) / 100.0) * row.Get(era::Strikeouts) / pf;
  }
  // Keeps at bats usable as a divisor for a player without a record.
  if (b.AtBats < 1) b.AtBats = 1;
  f.BatterWorkingLine = b;

  MatchupLine p;
  // The batter's sample decides here too, so both lines are either split or summed. The platoon
  // factor is not applied again, as the batter's line already carries it.
  if (generic || alternate)
    p = Sum(LineOf(pitcher.PitchingAllowedVsLeft(1)), LineOf(pitcher.PitchingAllowedVsRight(1)));
  else
    p = LineOf(g.BatterHand == 1 ? pitcher.PitchingAllowedVsLeft(1) : pitcher.PitchingAllowedVsRight(1));
  if (alternate) {
    const auto& extra = league::TeamLoader().GamePlayers2[static_cast<std::size_t>(g.FieldingSide)]
                                                           [static_cast<std::size_t>(g.CurrentPitcher)];
    const auto ratings = extra.AlternateReality();
    AlternateSeason(pitcher, f.PitcherYear, f.PitcherLeague);
    const auto& row = MatchupEraRow(f.PitcherYear, f.PitcherLeague);
    p = MatchupLine{};
    p.AtBats = 1000;
    // Unlike the batter's figures, these take no platoon factor and no extra constants.
    p.Hits = ratings.Get(ar::PitcherHits) / 100.0 * row.Get(era::Hits);
    p.Doubles = ratings.Get(ar::PitcherDoubles) / 100.0 * row.Get(era::Doubles);
    p.Triples = ratings.Get(ar::PitcherTriples) / 100.0 * row.Get(era::Triples);
    p.HomeRuns = ratings.Get(ar::PitcherHomeRuns) / 100.0 * row.Get(era::HomeRuns);
    p.Walks = ratings.Get(ar::PitcherWalks) / 100.0 * row.Get(era::Walks);
    p.Strikeouts = ratings.Get(ar::PitcherStrikeouts) / 100.0 * row.Get(era::Strikeouts);
  }
  if (p.AtBats < 1) p.AtBats = 1;
  f.PitcherWorkingLine = p;
}

// Prepares FinderState for one batter and pitcher. The steps depend on each other: hands and
// filled split lines come before the working lines, the adjusted seasons before the era rows, and
// the working lines and rows before the samples and rates.
void SetMatchupInputs() {
  FinderState& f = Finder();
  GameState& g = TheGame();
  const auto& rules = league::League().rules.LeagueRules;
  records::PlayerRecord& batter = CurrentBatterRecord();
  records::PlayerRecord& pitcher = CurrentPitcherRecord();

  // 1. Hands, then the working lines.
  const char throws = FirstLetter(pitcher.Get(records::player::Throws));
  const char bats = FirstLetter(batter.Get(records::player::Bats));
  TakeMatchupHands();
  // The same rule as for the hands, in letters: a switch hitter bats L against an R pitcher,
  // otherwise R. The batter's letter comes first, so "LR" is a left-handed batter against a
  // right-hander.
  const char side = bats == 'L' || bats == 'R' ? bats : (throws == 'R' ? 'L' : 'R');
  f.MatchupHands = std::string(1, side) + throws;

  // 5 (first half). Empty real split lines against right-handers are filled
  // from the totals before any line is read.
  if (pitcher.PitchingAllowedVsRight(1).Get(bl::AtBats) == 0) FillEmptyRealRightHandedLines(g.FieldingSide, g.CurrentPitcher);
  if (batter.BattingVsRight(1).Get(bl::AtBats) == 0) FillEmptyRealRightHandedLines(g.BattingSide, g.CurrentBatter);

  SetMatchupLines();

  // 2. Names.
  f.PitcherName = LastNameOf(pitcher);
  f.BatterName = LastNameOf(batter);
  f.SubjectName = f.BatterName;
  g.DescriptionBatterName = f.BatterName;  // the name the play's description begins with
  const std::int32_t catcher = g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)][2];
  // With no catcher in place the name stays empty; without the test, place 0 would give the name
  // of the side's record 0.
  f.FielderName = catcher > 0 ? LastNameOf(MatchupPlayer(g.FieldingSide, catcher)) : std::string();

  // 3. Seasons.
  f.BatterYear = batter.Get(records::player::Year);
  f.BatterLeague = batter.Get(records::player::League);
  f.BatterHomePark = batter.Get(records::player::HomePark);
  f.PitcherYear = pitcher.Get(records::player::Year);
  f.PitcherLeague = pitcher.Get(records::player::League);
  f.PitcherHomePark = pitcher.Get(records::player::HomePark);

  // 4. A projection league's players carry the year before the club's.
  if (f.BatterYear <= 2015 && IsProjectionFolder(league::League().folders.LeagueFolder)) {
    --f.BatterYear;
    --f.PitcherYear;
  }

  // 5 (second half). Missing seasons.
  const auto fixSeason = [](std::int32_t& year, std::int32_t& leagueNo) {
    const league::EraSeason season = league::EraSeasonOf(year, leagueNo);
    year = season.Year;
    leagueNo = season.League;
  };
  // Runs after the projection step, so the season is looked up with the lowered year.
  fixSeason(f.BatterYear, f.BatterLeague);
  fixSeason(f.PitcherYear, f.PitcherLeague);

  std::string batterNote, pitcherNote;
  const auto& batterEra = MatchupEraRow(f.BatterYear, f.BatterLeague, &batterNote);
  const auto& pitcherEra = MatchupEraRow(f.PitcherYear, f.PitcherLeague, &pitcherNote);
  f.EraFallbackNote = batterNote;
  // The separator appears only when both players have a note.
  if (!pitcherNote.empty()) f.EraFallbackNote += (f.EraFallbackNote.empty() ? "" : "; ") + pitcherNote;

  // 6. Samples.
  const MatchupLine& bw = f.BatterWorkingLine;
  const MatchupLine& pw = f.PitcherWorkingLine;
  double bs = bw.Walks + bw.AtBats + bw.HitByPitch;
  if (bs < 1) bs = 1;
  const auto real = batter.RealBattingTotals();
  const double realPa = static_cast<double>(real.Get(bl::AtBats)) + real.Get(bl::Walks);
  // The more real plate appearances, the further the replay must run ahead before the sample is
  // stretched: 320 give 2.5, 200 or fewer give 1.2.
  const double u = realPa > 350 ? 3.0 : realPa > 300 ? 2.5 : realPa > 250 ? 2.0 : realPa > 200 ? 1.5 : 1.2;
  const auto replay = g.PitcherHand == 1 ? batter.BattingVsLeft(2) : batter.BattingVsRight(2);
  const double replayUse = static_cast<double>(replay.Get(bl::AtBats)) + replay.Get(bl::Walks) + replay.Get(bl::HitByPitch);
  if (rules.Get(lr::AlternateRealityRatings) == 0 && u * bs < replayUse) {
    // Small samples gain the most: 10 becomes 16, 25 becomes 32 and 50 becomes 56, while more than
    // 50 stays. A sample of 40 with a multiplier of 1.2 and 60 replayed appearances passes the
    // test (48 < 60) and becomes 45.
    if (bs <= 10) bs = bs * 1.3 + 3;
    else if (bs <= 25) bs = bs * 1.2 + 2;
    else if (bs <= 50) bs = bs * 1.1 + 1;
  }
  f.BatterSample = bs;
  double ps = pw.Walks + pw.AtBats + pw.HitByPitch;
  f.PitcherSample = ps < 1 ? 1 : ps;
  // Counts the appearances against the pitcher from the current batter's side only.
  const auto use = [&](int set) {
    const auto v = g.BatterHand == 1 ? pitcher.PitchingAllowedVsLeft(set) : pitcher.PitchingAllowedVsRight(set);
    return static_cast<double>(v.Get(bl::AtBats)) + v.Get(bl::Walks) + v.Get(bl::HitByPitch);
  };
  f.PitcherUse = use(2) + use(3);

  // 7. Hit-by-pitch rates and plate appearances per 1000 at bats.
  f.BatterHbpRate = HbpRate(f.BatterYear, batterEra);
  f.PitcherHbpRate = HbpRate(f.PitcherYear, pitcherEra);
  // With 90 walks and a rate of 0.009 this is 90 + 1000 + 9 = 1099.
  f.BatterEraPlateAppearances = batterEra.Get(era::Walks) + 1000 + f.BatterHbpRate * 1000;
  f.PitcherEraPlateAppearances = pitcherEra.Get(era::Walks) + 1000 + f.PitcherHbpRate * 1000;
}

// Sets the kind of the fielding team, then scales hits by how well the pitcher is rated for the
// role he is in. It needs HitsPer1000 to be set already, as it only multiplies it.
void ApplyPitcherRoleFactor() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const records::PlayerRecord& pitcher = CurrentPitcherRecord();
  const auto fs = static_cast<std::size_t>(g.FieldingSide);

  // An assembled team: any fielder from another home park or season than the pitcher's.
  f.FieldingTeamKind = "PRO";
  // Starts at 2 because the pitcher is the one compared against; a single mismatch is enough.
  for (int pos = 2; pos <= 9; ++pos) {
    // An empty place reads the side's record 0, as any other fielder's.
    const std::int32_t player = g.FieldersByPosition[fs][static_cast<std::size_t>(pos)];
    const records::PlayerRecord& fielder = MatchupPlayer(g.FieldingSide, player);
    if (fielder.Get(records::player::HomePark) != pitcher.Get(records::player::HomePark) ||
        fielder.Get(records::player::Year) != pitcher.Get(records::player::Year))
      f.FieldingTeamKind = "DRAFT";
  }

  const int starter = pitcher.Get(records::player::StarterRating);
  const int relief = pitcher.Get(records::player::ReliefRating);
  const int closer = pitcher.Get(records::player::CloserRating);
  const int used = g.PitchersUsedCount[fs];
  // From 250 hits, a rating of 0 gives 275 and a rating of 1 gives 257.5. A 2 gives 247.5 only if
  // the other role is rated 1; anything else changes nothing.
  const auto rated = [&](int rating, int otherRating) {
    if (rating == 0) f.HitsPer1000 *= 1.1;
    else if (rating == 1) f.HitsPer1000 *= 1.03;
    else if (rating == 2 && otherRating == 1) f.HitsPer1000 *= 0.99;
  };
  // With one pitcher used he is judged as the starter, later ones by relief, or by the closer
  // rating if he is the save pitcher.
  if (used == 1) {
    rated(starter, relief);
  } else if (used >= 2 && g.SavePitcher != 0 && g.SavePitcher == g.CurrentPitcher) {
    if (closer == 0) f.HitsPer1000 *= 1.1;
    else if (closer == 1) f.HitsPer1000 *= 1.03;
  } else if (used >= 2) {
    // The ratings change places here, so relief is judged and starting is the other role.
    rated(relief, starter);
  }
}

namespace {
FirstPitchCount gFirstPitchCount;
// Registers the clearing of the count with the common state reset, apart from the per-game reset
// below.
const platform::StateResetRegistrar kFirstPitchReset{"first pitch count", [] { gFirstPitchCount = {}; }};
}  // namespace

FirstPitchCount& PitchCountAtFirstPitch() { return gFirstPitchCount; }

// Clears what must not outlast a game. A new field kept in FinderState for one game belongs here
// too, or its value carries over into the next.
void ResetFinderGameValues() {
  FinderState& f = Finder();
  PitchCountAtFirstPitch() = {};
  f.FirstPitchChecksDone = 0;
  f.GamesStartedCounted = 0;
  f.ReliefEntryMark = {};
  f.SubstitutionNotes = {};
  f.SubstitutionNoteCount = {};
  f.BatterLastInning = {};
  f.PlateAppearanceBatter = 0;
  f.PlateAppearanceSide = 0;
  f.PlateAppearanceRunners = 0;
  f.PlateAppearanceMark = 0;
  f.PlateAppearancePitchCount = 0;
  f.PlateAppearancePitches = 0;
  f.UnearnedRunnerPitcher = {};
  f.GameStartWeather = StartWeather{};
  f.InningStarterSaid = {};
  f.RainDelaySide = 0;
  f.RainDelayHappened = 0;
  f.NextLineupsFound = {};
}

namespace {
// The default peer must stand before the binding, which is built on it, so that TheFinderPeer has
// an object to return before another is bound.
FinderPeer gNoPeer;
platform::Binding<FinderPeer> gPeer{gNoPeer};
}  // namespace

platform::Binding<FinderPeer>& FinderPeerBinding() { return gPeer; }
FinderPeer& TheFinderPeer() { return gPeer.Get(); }

}  // namespace halvar::engine
