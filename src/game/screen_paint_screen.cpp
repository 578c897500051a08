// The painted game screen read from the game, the league and the preferences.
#include "game/screen_paint_screen.h"

#include <algorithm>
#include <numeric>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/lines.h"
#include "formulas/state.h"
#include "game/display_options.h"
#include "game/holding.h"
#include "game/ingame_state.h"
#include "game/kept_lines.h"
#include "game/mound_visits.h"
#include "game/park_drawing.h"
#include "game/screen_reads.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/game_kind.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "season/box/box_score.h"
#include "season/setup/weather.h"

namespace halvar::game {

namespace {

namespace gs = records::game_setup;
namespace pr = records::player;
namespace tr = records::team;
namespace lr = records::league_rules;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
using platform::Format;
using platform::Trim;

// Sides, players, slots and innings are held as ints, many counted from 1. A negative value would
// turn into a huge index here, so callers clamp or test a number from the game before passing it.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int s) { return s == 1 || s == 2; }
// A 0 in the lineup or on a base stands for nobody and fails this test. Pass it before calling
// Player with a number taken from the game.
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
// Game and league texts are joined in Windows-1252 and converted once, when the finished text is
// stored for the screen. A second pass would garble accents: E9 becomes C3 A9, and converting that
// again gives C3 83 C2 A9.
std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }
// Reads the live setup at each call, so a preference changed between two paints shows at the next
// one without any refresh step.
int Setup(const auto& field) { return static_cast<int>(league::League().setup.GameSetup.Get(field)); }
int Rule(const auto& field) { return static_cast<int>(league::League().rules.LeagueRules.Get(field)); }

// Returns a reference into the loaded rosters without any check of its own. Take a copy before
// changing anything for display, as the playoff game lines do.
const records::PlayerRecord& Player(int side, int player) { return league::TeamLoader().GamePlayers[Z(side)][Z(player)]; }
// Null when the side has no club in the table; callers test for it and leave names, colours and
// records at their defaults.
const records::TeamRecord* Team(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& table = league::League().teams.TeamTable;
  return team >= 1 && Z(team) < table.size() ? &table[Z(team)] : nullptr;
}

// The setup numbers its columns from 1, the returned vector from 0. All 13 codes are passed on as
// stored, blank ones included, so header and rows are built from the same list.
std::vector<std::string> Columns(const auto& field) {
  std::vector<std::string> codes;
  for (int i = 1; i <= kStatColumns; ++i) codes.push_back(std::string(league::League().setup.GameSetup.Get(field, Z(i))));
  return codes;
}

// A batter's row: his two lines (against left- and right-handed pitchers)
// added, with the averages worked out from them, and his extras.
BatterLine BatterLineFrom(records::ConstBattingLineView vsLeft, records::ConstBattingLineView vsRight,
                          records::ConstBattingExtrasView extra) {
  // The averages have to come from the added counts, not from two averages: 1 for 4 and 3 for 6
  // make 4 for 10, .400, while the mean of .250 and .500 would be .375.
  const formulas::LineCounts c = formulas::BothHandsOf(vsLeft, vsRight);
  BatterLine b;
  b.atBats = c.AtBats;
  b.hits = c.Hits;
  b.doubles = c.Doubles;
  b.triples = c.Triples;
  b.homeRuns = c.HomeRuns;
  b.runsBattedIn = c.RunsBattedIn;
  b.walks = c.Walks;
  b.strikeouts = c.Strikeouts;
  b.sacrificeHits = c.SacrificeHits;
  b.sacrificeFlies = c.SacrificeFlies;
  // These five are not kept by the pitcher's hand, so they come from the extras and need no
  // adding.
  b.games = extra.Get(bx::Games);
  b.runs = extra.Get(bx::Runs);
  b.steals = extra.Get(bx::StolenBases);
  b.caughtStealing = extra.Get(bx::CaughtStealing);
  b.doublePlays = extra.Get(bx::GroundedIntoDoublePlays);
  b.averageText = Format(formulas::BattingAverage(c), "#.000");
  b.onBaseText = Format(formulas::OnBaseAverage(c), "#.000");
  b.sluggingText = Format(formulas::SluggingAverage(c), "#.000");
  return b;
}

// The set number picks the statistics: 1 the real ones, 2 the replay's, 3 today's game. The same
// numbers serve as grid rows in the panels.
BatterLine BatterLineOf(const records::PlayerRecord& p, int set) {
  return BatterLineFrom(p.BattingVsLeft(set), p.BattingVsRight(set), p.BattingExtra(set));
}

// One hand's average alone, for the rating line. No at bats gives .000 rather than a division by
// zero.
std::string HandAverage(const records::PlayerRecord& p, int set, bool left) {
  const auto line = left ? p.BattingVsLeft(set) : p.BattingVsRight(set);
  const int ab = line.Get(bl::AtBats);
  return Format(ab > 0 ? static_cast<double>(line.Get(bl::Hits)) / ab : 0, "#.000");
}

// Mixes two sources: decisions, outs and earned runs from the pitching line, and what batters did
// against him from the two allowed lines added together.
PitcherLine PitcherLineOf(const records::PlayerRecord& p, int set) {
  PitcherLine l;
  const auto line = p.Pitching(set);
  l.wins = line.Get(pl::Wins);
  l.losses = line.Get(pl::Losses);
  l.saves = line.Get(pl::Saves);
  l.outs = line.Get(pl::OutsPitched);
  const int earned = line.Get(pl::EarnedRuns);
  const formulas::LineCounts a = formulas::BothHandsOf(p.PitchingAllowedVsLeft(set), p.PitchingAllowedVsRight(set));
  l.atBats = a.AtBats;
  l.hits = a.Hits;
  l.homeRuns = a.HomeRuns;
  l.walks = a.Walks;
  l.strikeouts = a.Strikeouts;
  // Serves the sets of an ordinary game as well as playoff rows, since it needs nothing but earned
  // runs and outs.
  l.eraText = PlayoffEraText(earned, l.outs);
  // The digit after the point counts outs, not tenths: 20 outs give 20 / 3 = 6 and 20 % 3 = 2,
  // written "6.2".
  l.inningsText = std::to_string(l.outs / 3) + "." + std::to_string(l.outs % 3);
  l.opponentAverageText = Format(l.atBats > 0 ? static_cast<double>(l.hits) / l.atBats : 0, "#.000");
  return l;
}

// A playoff game's row 2: the pitcher's playoff record.
PitcherLine PlayoffPitcherLine(const records::PlayoffStatsRecord& po) {
  // The playoff record holds a single running total, so unlike PitcherLineOf this takes no set
  // number.
  PitcherLine l;
  const auto line = po.Pitching();
  l.wins = line.Get(pl::Wins);
  l.losses = line.Get(pl::Losses);
  l.saves = line.Get(pl::Saves);
  l.outs = line.Get(pl::OutsPitched);
  const formulas::LineCounts a = formulas::BothHandsOf(po.PitchingAllowed(records::playoff_stats::kVsLeft),
                                                       po.PitchingAllowed(records::playoff_stats::kVsRight));
  l.atBats = a.AtBats;
  l.hits = a.Hits;
  l.homeRuns = a.HomeRuns;
  l.walks = a.Walks;
  l.strikeouts = a.Strikeouts;
  l.eraText = PlayoffEraText(line.Get(pl::EarnedRuns), l.outs);
  l.inningsText = std::to_string(l.outs / 3) + "." + std::to_string(l.outs % 3);
  l.opponentAverageText = Format(l.atBats > 0 ? static_cast<double>(l.hits) / l.atBats : 0, "#.000");
  return l;
}

// A playoff game's row 3: the game line as the box score forms it, his
// playoff record less its copy from the game's start, worked on copies.
PitcherLine PlayoffGamePitcherLine(int side, int pitcher) {
  // Copied by value because SetGameStatLinesOf works on the record it is handed. With a reference
  // here, painting the panel would change the loaded player himself.
  records::PlayerRecord p = Player(side, pitcher);
  if (pitcher > engine::kLineupPlayers) return PitcherLineOf(p, 3);
  records::PlayoffStatsRecord po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(pitcher)];
  // Must run before the return below, which reads today's figures from set 3 of the copy. The
  // game's own lines are passed as const, so this step can't alter them.
  season::SetGameStatLinesOf(p, po, std::as_const(engine::TheGame().GameStatLines[Z(side)])[Z(pitcher)]);
  return PitcherLineOf(p, 3);
}

// A playoff game's batter rows: 2 his playoff record, 3 his game as the box
// score forms it (the playoff record less its copy from the game's start),
// worked on copies of his records.
BatterLine PlayoffBatterLine(int side, int batter, int row) {
  // The same care as for the pitcher: both records are copies, so forming today's line leaves the
  // loaded rosters alone.
  records::PlayerRecord p = Player(side, batter);
  if (batter > engine::kLineupPlayers) return BatterLineOf(p, row == 2 ? 2 : 3);
  records::PlayoffStatsRecord po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(batter)];
  // Row 2 wants the running playoff total, which the record already holds, so it returns before
  // today's line is formed.
  if (row == 2)
    return BatterLineFrom(po.Batting(records::playoff_stats::kVsLeft), po.Batting(records::playoff_stats::kVsRight),
                          po.BattingExtra());
  season::SetGameStatLinesOf(p, po, std::as_const(engine::TheGame().GameStatLines[Z(side)])[Z(batter)]);
  return BatterLineOf(p, 3);
}

// Fills everything about the man at bat: panel, name line, box beside the plate, on-deck name,
// bunt label and remark. It keeps nothing between paints, but it does draw from the display's
// random source through MilestoneRemark.
void PaintBatter(PaintedScreen& s, int bs, int fs, const UsageMarks& marks) {
  const auto& g = engine::TheGame();
  // The clamp keeps the index inside the nine slots even when no slot is set yet: a 0 reads the
  // leadoff man.
  const int slot = std::clamp(g.BattingSlot[Z(bs)], 1, 9);
  const int batter = g.BattingOrder[Z(bs)][Z(slot)];
  PanelPaint& panel = s.batter;
  panel.shown = true;
  // Without a batter the prompt stands in three places and the rest keeps the defaults of a fresh
  // PaintedScreen, so the code below may use the batter's record without testing again.
  if (!IsPlayer(batter)) {
    panel.caption = panel.ratingLine = "Select Batter!";
    s.batterBox = "  Select Batter! ";
    return;
  }
  const records::PlayerRecord& p = Player(bs, batter);
  const bool playoff = engine::TheGame().Today.playoff;
  // The position comes from his lineup slot, not from his record. Two values matter further down:
  // 1 is the pitcher and 11 a pinch hitter.
  const int position = g.SlotPositions[Z(bs)][Z(slot)];
  const int uniform = p.Get(pr::UniformNumber);
  // Numbers above 99 are left out together with their two blanks, so the caption then begins with
  // the bracketed hand.
  std::string caption = uniform <= 99 ? std::to_string(uniform) + "  " : "";
  caption += Trim("(" + Trim(p.Get(pr::Bats)) + ") " + platform::RTrim(p.Get(pr::FirstName)) + " " +
                  platform::RTrim(p.Get(pr::LastName)) + " " + engine::PositionName(position));
  // Needs three things at once: the preference, the batter's own mark, and a batter who is not the
  // pitcher. PaintPitcher hides its mark too while the pitcher's slot is up.
  if (Setup(gs::ShowUsagePenalty) == 1 && marks.batter && position != 1) caption += "     USAGE!";
  panel.caption = Out(caption);
  s.batterToolTip = Out("Click to view statistics for " + platform::RTrim(p.Get(pr::FirstName)) + " " +
                        platform::RTrim(p.Get(pr::LastName)));

  // The name line: the replay set, the real one in an exhibition, the playoff record in a playoff game.
  NameLineInput name;
  name.boxOnLeft = Setup(gs::FieldOrientation) == 1;
  name.firstName = Trim(p.Get(pr::FirstName));
  name.lastName = Trim(p.Get(pr::LastName));
  name.positionName = engine::PositionName(position);
  if (playoff) {
    const auto& po = league::TeamLoader().GamePlayoffStats[Z(bs)][Z(batter)];
    // The playoff record splits his batting by the pitcher's hand, so both lines are added onto
    // the zeros that NameLineInput starts with.
    for (std::size_t k : {records::playoff_stats::kVsLeft, records::playoff_stats::kVsRight}) {
      name.atBats += po.Batting(k).Get(bl::AtBats);
      name.hits += po.Batting(k).Get(bl::Hits);
      name.homeRuns += po.Batting(k).Get(bl::HomeRuns);
      name.runsBattedIn += po.Batting(k).Get(bl::RunsBattedIn);
    }
  } else {
    const int set = g.GameType == league::GameKind::Exhibition ? 1 : 2;
    name.atBats = p.BattingBothHands(set, bl::AtBats);
    name.hits = p.BattingBothHands(set, bl::Hits);
    name.homeRuns = p.BattingBothHands(set, bl::HomeRuns);
    name.runsBattedIn = p.BattingBothHands(set, bl::RunsBattedIn);
  }
  s.nameLine = Out(NameLine(name));
  // Nobody pinch hits once the game is over: the last one's at bat is in his line now.
  s.pinchHitting = position == 11 && !g.GameOver;
  // The line is filled for a pinch hitter only; for anyone else it stays empty and the flag stays
  // false.
  if (s.pinchHitting) {
    const auto ph = p.PinchHitting();
    s.pinchHittingLine = PinchHittingLine(ph.Get(bl::Hits), ph.Get(bl::AtBats), ph.Get(bl::HomeRuns), ph.Get(bl::RunsBattedIn));
  }
  s.pitcherBatting = position == 1 && !g.GameOver;

  // This league rule takes away both the real row of the grid and the whole rating line, whose
  // split averages and runs created are real figures too.
  const bool hide = Rule(lr::HideRealStats) == 1;
  const auto columns = Columns(gs::BatterStatColumns);
  panel.grid[0] = BatterGridHeader(columns);
  // The index k is at once the row in the grid, the label's number and the statistics set. Row 0
  // is the header.
  for (int k = 1; k <= 3; ++k) {
    // A hidden row is skipped, not closed up: grid[1] stays empty, and rows 2 and 3 keep their
    // places under the header.
    if (k == 1 && hide) continue;
    // The real row is read from the player's record in a playoff game too. Only rows 2 and 3
    // change their source there.
    const BatterLine line = !playoff || k == 1 ? BatterLineOf(p, k) : PlayoffBatterLine(bs, batter, k);
    panel.grid[Z(k)] = BatterGridRow(GridRowLabel(k, playoff), columns, line);
  }
  if (!hide) {
    RatingInput r;
    r.averageLeft = HandAverage(p, 1, true);
    r.averageRight = HandAverage(p, 1, false);
    r.buntHitStored = p.Get(pr::BuntHitRating);
    r.buntSacStored = p.Get(pr::BuntSacRating);
    r.hitAndRun = p.Get(pr::HitAndRunRating);
    {
      // The real line's runs created per 27 outs, as the stat line writes it.
      const KeptLines kept;
      // FormatBatter leaves its texts in the shared formula state, so the one wanted is copied out
      // straight after the call and inside this block, where the KeptLines object still lives.
      FormatBatter(bs, batter, records::stat_set::kReal);
      r.runsCreatedText = formulas::Formulas().RunsCreatedTexts[2];
    }
    // BasesOccupied is a text of base digits: empty with nobody on, "123" with the bases loaded.
    r.runnersOn = !g.BasesOccupied.empty();
    r.outs = g.Outs;
    // Compares player numbers with the batting side's own pitcher, so it holds in whichever lineup
    // slot he bats. The pitch count and estimate below are therefore read for side bs as well.
    r.batterIsPitcher = g.FieldersByPosition[Z(bs)][1] == batter;
    r.pitchesThrown = g.PitchesThrown[Z(bs)][Z(batter)];
    r.showEstimate = Rule(lr::DisplayPitchCounts) == 1;
    r.estimate = league::DailyStatus().PermanentEPC[Z(bs)][Z(batter)];
    r.estimateComputed = league::DailyStatus().EpcEstimated[Z(bs)][Z(batter)] == 1;
    panel.ratingLine = RatingLine(r);
  }

  // The name box on the side of the plate he bats from.
  const int pitcher = g.FieldersByPosition[Z(fs)][1];
  const std::string bats = Trim(p.Get(pr::Bats));
  const bool pitcherLeft = IsPlayer(pitcher) && Trim(Player(fs, pitcher).Get(pr::Throws)) == "L";
  // 1 is the left side and 2 the right. A batter stored as neither L nor R stands opposite the
  // pitcher's arm: a left-hander puts him on side 2, a right-hander on side 1. An empty pitcher's
  // spot counts as right-handed.
  s.batterBoxSide = bats == "L" ? 1 : bats == "R" ? 2 : (pitcherLeft ? 2 : 1);
  const int ab = p.BattingBothHands(3, bl::AtBats);
  // Built from today's set: two hits in three at bats read "2 for 3". With no at bats yet, even
  // after a walk, nothing follows the name.
  const std::string today = ab > 0 ? std::to_string(p.BattingBothHands(3, bl::Hits)) + " for " + std::to_string(ab) : "";
  s.batterBox = Out("  " + Trim(p.Get(pr::ShortName)) + " " + today);
  // The text is prepared before the game starts as well; this flag alone decides whether the box
  // is seen.
  s.batterBoxShown = g.GameUnderway;
  s.batterPhoto = Trim(p.Get(pr::PhotoFile));
  s.mainBatter = {Setup(gs::MainBatterPhoto) == 1, bs, s.batterPhoto,
                  Out(" " + Trim(p.Get(pr::FirstName)) + " " + Trim(p.Get(pr::LastName)) + " "), s.batterBoxSide == 1};
  // The order wraps, so behind the ninth slot comes the first.
  const int next = g.BattingOrder[Z(bs)][Z(slot == 9 ? 1 : slot + 1)];
  s.onDeckSide = bs;
  // A stored 255 is on too; any other value shows nothing.
  const int onDeck = Setup(gs::ShowOnDeckHitter);
  if ((onDeck == 1 || onDeck == 255) && IsPlayer(next))
    s.onDeck = Out(" " + Trim(Player(bs, next).Get(pr::Bats)) + " " + Trim(Player(bs, next).Get(pr::LastName)) + " ");
  s.batterBoxToolTip = Out("Click to pinch hit for " + Trim(p.Get(pr::LastName)) + ".");
  // Any location but 0 asks for the label here. Unlike the rating line, this label does not depend
  // on the rule that hides real statistics.
  if (Setup(gs::BuntRatingLocation) != 0 && g.GameUnderway)
    s.buntLabel = BuntRatingText(!g.BasesOccupied.empty(), g.Outs, p.Get(pr::BuntHitRating), p.Get(pr::BuntSacRating),
                                 p.Get(pr::HitAndRunRating));

  // The remark draws its numbers at every paint; it is not shown while the
  // pitcher bats or the new pitcher's note stands.
  {
    MilestoneInput m;
    m.playoff = playoff;
    m.batterName = p.Get(pr::ShortName);
    const int runner = g.RunnerOnBase[1];
    // Third base may be occupied as well; for the remark only an empty second base counts.
    m.runnerOnFirstAlone = IsPlayer(runner) && g.RunnerOnBase[2] == 0;
    // The runner's record is opened only for a valid number. Otherwise the name stays empty and
    // the steals stay 0.
    if (IsPlayer(runner)) {
      m.runnerName = Player(bs, runner).Get(pr::ShortName);
      m.runnerSeasonSteals = Player(bs, runner).BattingExtra(2).Get(bx::StolenBases);
    }
    // From here on set 2 gives the season's figures and set 3 today's, each added over both
    // pitcher's hands where the line is split.
    m.seasonHomeRuns = p.BattingBothHands(2, bl::HomeRuns);
    m.seasonRunsBattedIn = p.BattingBothHands(2, bl::RunsBattedIn);
    m.seasonHits = p.BattingBothHands(2, bl::Hits);
    m.hitStreak = p.BattingExtra(2).Get(bx::CurrentHitStreak);
    m.grandSlams = p.BattingExtra(2).Get(bx::GrandSlams);
    m.todayStrikeouts = p.BattingBothHands(3, bl::Strikeouts);
    m.todaySteals = p.BattingExtra(3).Get(bx::StolenBases);
    m.todayRunsBattedIn = p.BattingBothHands(3, bl::RunsBattedIn);
    m.todayHits = p.BattingBothHands(3, bl::Hits);
    m.todayHomeRuns = p.BattingBothHands(3, bl::HomeRuns);
    m.runners = static_cast<int>(g.BasesOccupied.size());
    m.basesLoaded = g.BasesOccupied == "123";
    m.inning = g.Inning;
    m.battingSide = bs;
    m.gameWinningRbi = p.Get(pr::GameWinningRbi);
    m.battingRuns = g.RunsBySide[Z(bs)];
    m.fieldingRuns = g.RunsBySide[Z(fs)];
    // Called outside the condition below on purpose of its draws: it uses up the same six numbers
    // whether or not the remark is shown. Moving it inside would shift the numbers that later
    // draws get, such as those for the pitcher's fatigue phrase.
    const std::string remark = MilestoneRemark(m);
    if (position != 1 && !(g.GameUnderway && NewPitcherNoteDue())) s.milestone = Out(remark);
  }
}

// Fills the pitcher's panel and the fatigue label. The label depends on the paint before: its
// state is read from memory, worked on and written back, so call this once per paint.
void PaintPitcher(PaintedScreen& s, PaintMemory& memory, int bs, int fs, const UsageMarks& marks) {
  const auto& g = engine::TheGame();
  const int pitcher = g.FieldersByPosition[Z(fs)][1];
  PanelPaint& panel = s.pitcher;
  panel.shown = true;
  // With nobody pitching the panel is shown but empty, and the fatigue label in memory is left
  // untouched for the next paint that has a pitcher.
  if (!IsPlayer(pitcher)) return;
  const records::PlayerRecord& p = Player(fs, pitcher);
  const bool playoff = engine::TheGame().Today.playoff;
  const int uniform = p.Get(pr::UniformNumber);
  // The batter's position is looked up again here, since the usage mark is left off the pitcher's
  // caption while the opposing pitcher is at bat.
  const int battingPosition = g.SlotPositions[Z(bs)][Z(std::clamp(g.BattingSlot[Z(bs)], 1, 9))];
  const bool usage = Setup(gs::ShowUsagePenalty) == 1 && marks.pitcher && battingPosition != 1;
  panel.caption = Out((uniform <= 99 ? std::to_string(uniform) + "  " : "") +
                      Trim("(" + Trim(p.Get(pr::Throws)) + ") " + platform::RTrim(p.Get(pr::FirstName)) + " " +
                           platform::RTrim(p.Get(pr::LastName)) + " P") +
                      (usage ? "     USAGE!" : ""));
  s.pitcherToolTip = Out("Click to view statistics for " + platform::RTrim(p.Get(pr::FirstName)) + " " +
                         platform::RTrim(p.Get(pr::LastName)));
  // The last value says whether he throws left-handed, as it says for the main batter whether he
  // stands on the left side.
  s.mainPitcher = {Setup(gs::MainPitcherPhoto) == 1, fs, Trim(p.Get(pr::PhotoFile)),
                   Out(" " + Trim(p.Get(pr::FirstName)) + " " + Trim(p.Get(pr::LastName)) + " "),
                   Trim(p.Get(pr::Throws)) == "L"};
  const auto columns = Columns(gs::PitcherStatColumns);
  panel.grid[0] = PitcherGridHeader(columns);
  const bool hide = Rule(lr::HideRealStats) == 1;
  for (int k = 1; k <= 3; ++k) {
    if (k == 1 && hide) continue;
    // Outside the playoffs the row number is the set number. In a playoff game row 2 is his
    // playoff total and row 3 today's share of it, formed on copies.
    const PitcherLine line = !playoff || k == 1 ? PitcherLineOf(p, k)
                             : k == 2         ? PlayoffPitcherLine(league::TeamLoader().GamePlayoffStats[Z(fs)][Z(pitcher)])
                                              : PlayoffGamePitcherLine(fs, pitcher);
    panel.grid[Z(k)] = PitcherGridRow(GridRowLabel(k, playoff), columns, line);
  }
  const int pitches = g.PitchesThrown[Z(fs)][Z(pitcher)];
  PitcherTodayInput today;
  today.pitches = pitches;
  today.showEstimate = Rule(lr::DisplayPitchCounts) == 1;
  today.estimate = league::DailyStatus().PermanentEPC[Z(fs)][Z(pitcher)];
  const auto game = p.Pitching(3);
  today.outs = game.Get(pl::OutsPitched);
  today.earnedRuns = game.Get(pl::EarnedRuns);
  // Hits, walks and strikeouts are kept on the batters' side of his record, split by their hand,
  // so today's totals have to be added up.
  const formulas::LineCounts allowed = formulas::BothHandsOf(p.PitchingAllowedVsLeft(3), p.PitchingAllowedVsRight(3));
  today.hits = allowed.Hits;
  today.walks = allowed.Walks;
  today.strikeouts = allowed.Strikeouts;
  // The split averages at the end of the line are normally the real ones. Where the league hides
  // those, the replay's set takes their place, so the line keeps its form.
  const int set = hide ? 2 : 1;
  today.atBatsLeft = p.PitchingAllowedVsLeft(set).Get(bl::AtBats);
  today.hitsLeft = p.PitchingAllowedVsLeft(set).Get(bl::Hits);
  today.atBatsRight = p.PitchingAllowedVsRight(set).Get(bl::AtBats);
  today.hitsRight = p.PitchingAllowedVsRight(set).Get(bl::Hits);
  panel.ratingLine = PitcherTodayLine(today);

  FatigueInput f;
  f.labelVisible = memory.fatigue.visible;
  // The clamped inning is for the index into the runs by inning only; the phrase's input further
  // down gets the inning as the game holds it.
  const int inning = std::clamp(g.Inning, 0, engine::kMaxInnings);
  // Runs are stored under the side that scored them, so what this pitcher has given up in the
  // inning stands under the batting side.
  f.runsThisInning = g.RunsByInning[Z(bs)][Z(inning)];
  f.outs = g.Outs;
  f.anyRunner = g.RunnerOnBase[1] != 0 || g.RunnerOnBase[2] != 0 || g.RunnerOnBase[3] != 0;
  f.pitches = pitches;
  // The phrase measures him against GameEPC, while the panel's bottom line above prints
  // PermanentEPC. The two are separate figures and should not be swapped.
  f.estimate = league::DailyStatus().GameEPC[Z(fs)][Z(pitcher)];
  f.pitchByPitch = g.PitchByPitchMode == 1;
  f.balls = g.Balls;
  f.strikes = g.Strikes;
  f.inning = g.Inning;
  f.fieldingComputer = g.ManagerKind[Z(fs)] == league::ManagerKind::Computer;
  // A local side of 0 means no side is tied to this machine. With local side 1 this is true while
  // side 2 fields and false while side 1 does.
  f.peerCalls = g.LocalSide > 0 && g.LocalSide != fs;
  f.lastName = Out(p.Get(pr::LastName));
  FatigueLabel label = PaintFatigue(f);
  // A kept phrase stays as it was drawn, and says it was kept (its place is kept too).
  if (label.keep) {
    label = memory.fatigue;
    label.keep = true;
  } else if (!label.caption.empty()) {
    // A phrase drawn for a pitcher without a pitch is set and hidden at once:
    // the next one is still centred by its width.
    label.previousCaption = memory.fatigueLastCaption;
    // Stored only after the older caption has been handed to the label; the other order would give
    // the label its own text as the previous one. Paints with an empty caption skip this, so the
    // last real phrase is remembered across them.
    memory.fatigueLastCaption = label.caption;
  }
  // The next paint reads its visibility from here, so memory must hold the same label as the
  // screen, kept or new.
  memory.fatigue = label;
  s.fatigue = label;
}

// Places the labels on the field and fills the runners' and fielders' texts. It also updates the
// animation's shared reference points, so its steps are bound to their order and it must run
// before PaintStatus.
void PaintMarkers(PaintedScreen& s, const PaintMemory& memory, const Rect& parkImage, bool drawn,
                  std::string_view shownPicture, int bs, int fs) {
  const auto& g = engine::TheGame();
  // The layout for the picture, an unarranged one given the default's positions.
  league::ChooseGameParkLayout(league::Game().ParkImageFile, league::Game().ParkIndex);
  const int parkIndex = std::clamp(league::Game().ParkIndex, 1, league::kParkCount);
  // A copy, because a drawn park's layout may be written over it just below. The league's table
  // keeps its own layout, and the copy goes to the screen with the markers.
  records::ParkRecord park = league::League().parks.ParkTable[Z(parkIndex)];
  // A picture that isn't drawn uses the table's layout as it is. For a drawn one an arranged
  // layout is tried first, and the park is drawn to get the positions only when there is none.
  if (drawn && !league::CopyArrangedParkLayout(shownPicture, park)) ApplyDrawnLayout(DrawPark(ParkShapeOf(park)), park);
  s.park = park;
  MarkerSettings ms;
  ms.screenSize = Setup(gs::DiamondDisplay) == 1 ? 1 : 0;
  ms.photoSize = Setup(gs::PlayerPhotoSize);
  ms.labelFont = Setup(gs::PlayerLabelFontSize);
  ms.lastName = Setup(gs::FieldLabelLastName) == 1;
  ms.throwingArm = Setup(gs::FieldLabelThrowingArm) == 1;
  ms.fieldingPct = Setup(gs::FieldLabelFieldingPct) == 1;
  ms.fenceMarkers = Setup(gs::FenceDistanceMarkers) == 1;
  ms.labelBorder = Setup(gs::PhotoBorderStyle);
  ms.runnerShapeWidth = memory.runnerShapeWidth;
  ms.holdLabelWidth = memory.holdLabelWidth;
  // The chalkboard's sizes, worked out at every repaint; the runner labels take the icon's width in the narrow style.
  const int items = Setup(gs::ChalkboardIconPosition) + Setup(gs::ChalkboardIconInitials) + Setup(gs::ChalkboardIconRating) +
                    Setup(gs::ChalkboardIconUniformNumber);
  // Runs after the marker settings above, since FielderBoxWidth reads them, and before the icon
  // size is passed on. The last argument grows with the label font: a size of 8 gives 30 * 8 + 24
  // = 264.
  s.chalkboard = ChalkboardIconMetrics(Setup(gs::ChalkboardSize), items, Setup(gs::ChalkboardCircle) == 1,
                                       FielderBoxWidth(ms), 30.0 * LabelFontSize(ms.labelFont) + 24);
  ms.iconSize = s.chalkboard.iconSize;
  AlignmentInput a;
  a.infield = g.InfieldAlignment;
  a.outfield = g.OutfieldAlignment;
  a.outs = g.Outs;
  a.fullScreen = ms.screenSize == 1;
  // The hold setting alone is not enough: with first base empty the infield is placed as if nobody
  // were being held.
  a.holding = g.RunnerHoldMode == engine::RunnerHold::Holding && g.RunnerOnBase[1] > 0;
  const int slot = std::clamp(g.BattingSlot[Z(bs)], 1, 9);
  const int batter = g.BattingOrder[Z(bs)][Z(slot)];
  const int pitcher = g.FieldersByPosition[Z(fs)][1];
  a.matchUp = IsPlayer(batter) && IsPlayer(pitcher);
  // c_str()[0] gives a zero character when the stored hand is blank, so an empty field needs no
  // test of its own.
  if (IsPlayer(pitcher)) a.pitcherThrows = Trim(Player(fs, pitcher).Get(pr::Throws)).c_str()[0];
  if (IsPlayer(batter)) {
    a.batterBats = Trim(Player(bs, batter).Get(pr::Bats)).c_str()[0];
    a.battedBallType = Player(bs, batter).Get(pr::BattedBallType);
  }
  // The animation's spots: fence and stands before the labels, then from the labels placed.
  ReferencePoints& spots = AnimationPoints();
  // Saved before the next statement overwrites it. HandsOf works from this input and the old
  // value, so swapping the two lines would lose the hand of the last paint.
  a.previousPitcherHand = spots.pitcherHand;
  spots.pitcherHand = HandsOf(a, spots.pitcherHand).pitcher;
  PlaceFenceAndStandPoints(spots, park, parkImage);
  s.markers = PlaceFieldMarkers(park, parkImage, ms, a);
  // Both calls need the placed markers with their original runner labels, so they stand before the
  // swap below, which replaces those with the labels for the screen.
  CaptureLabelPoints(spots, s.markers);
  KeepMarkerGeometry(spots, s.markers, parkImage);
  // The spots keep the placement's runner labels; the screen shows the repaint's.
  s.markers.runnerPlaced = s.markers.runner;
  // The placement's labels have just been put aside in runnerPlaced; assigning in the other order
  // would lose them.
  s.markers.runner = s.markers.runnerShown;
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[Z(base)];
    BaseLabel& label = s.runners[Z(base - 1)];
    // Bases count from 1 and labels from 0, so first base fills runners[0]. An empty base keeps
    // its label's default texts.
    label.occupied = IsPlayer(runner);
    if (label.occupied) {
      const records::PlayerRecord& p = Player(bs, runner);
      RunnerLabelInput in;
      in.shortName = p.Get(pr::ShortName);
      in.firstName = p.Get(pr::FirstName);
      in.lastName = p.Get(pr::LastName);
      in.rating = p.Get(pr::BaseRunningRating);
      in.uniform = p.Get(pr::UniformNumber);
      const std::string& hurt = g.PlayingHurt[Z(bs)][Z(runner)];
      // The state is stored as text, and only the value 1 counts as hurt. An empty text is ruled
      // out before it is read as a number.
      in.hurt = !hurt.empty() && platform::Val(hurt) == 1;
      in.hideReal = Rule(lr::HideRealStats) == 1;
      in.showStealPercent = Rule(lr::ShowSteal) == 1;
      in.stealChance = g.StealSuccessChance[Z(base)];
      // The engine keeps no jump of its own by base: a runner on first the first baseman plays behind has one.
      in.goodJump = base == 1 && g.RunnerHoldMode == engine::RunnerHold::Behind;
      in.outOfGame = league::TeamLoader().OutOfGame[Z(bs)][Z(runner)] == 1;
      // The ejection flag belongs to the play and not to a runner, so it is applied at first base
      // alone.
      in.ejected = base == 1 && engine::Finder().PlayHadEjection == 1;
      label.text = Out(RunnerLabelText(in));
      label.narrow = Out(RunnerIconCaption(in));
      label.toolTip = Out("Click to pinch run for " + platform::RTrim(p.Get(pr::ShortName)) + ".");
      label.photo = Trim(p.Get(pr::PhotoFile));
    }
  }
  for (int position = 1; position <= 9; ++position) {
    const int fielder = g.FieldersByPosition[Z(fs)][Z(position)];
    FielderLabel& label = s.fielders[Z(position - 1)];
    label.vacant = !IsPlayer(fielder);
    // Built anew for each position, so no rating or name carries over from the fielder before.
    FielderLabelInput in;
    in.position = position;
    in.showPosition = Setup(gs::FieldLabelPosition) == 1;
    in.showName = Setup(gs::FieldLabelLastName) == 1;
    in.showRange = Setup(gs::FieldLabelFieldingRange) == 1;
    in.showPct = Setup(gs::FieldLabelFieldingPct) == 1;
    in.showArm = Setup(gs::FieldLabelThrowingArm) == 1;
    in.showUniform = Setup(gs::FieldLabelUniformNumber) == 1;
    in.hideReal = Rule(lr::HideRealStats) == 1;
    if (label.vacant) {
      // An empty spot reads its number only when no part of a name is chosen.
      in.vacant = true;
      // Both forms get the same text, and the loop moves on before any player record is read for
      // the empty spot.
      label.text = label.narrow = Out(PaintFielderLabel(in).text);
      continue;
    }
    const records::PlayerRecord& p = Player(fs, fielder);
    in.positionName = league::League().names.PositionNames[Z(position)];
    in.shortName = p.Get(pr::ShortName);
    in.lastName = p.Get(pr::LastName);
    in.throws = p.Get(pr::Throws);
    in.hold = p.Get(pr::HoldRating);
    in.catcherArm = p.Get(pr::CatcherArm);
    in.outfieldArm = p.Get(pr::OutfieldArm);
    in.uniform = p.Get(pr::UniformNumber);
    // The real fielding line for the position he plays now, not for all his positions together; it
    // supplies the counts for the fielding percentage.
    const auto real = p.Fielding(position, 1);
    in.putouts = real.Get(records::fielding_line::Putouts);
    in.assists = real.Get(records::fielding_line::Assists);
    in.errors = real.Get(records::fielding_line::Errors);
    in.range = league::RangeRatingOf(position, fs, fielder);
    const std::string& hurt = g.PlayingHurt[Z(fs)][Z(fielder)];
    in.hurt = !hurt.empty() && platform::Val(hurt) == 1;
    const FielderLabelText text = PaintFielderLabel(in);
    label.text = Out(text.text);
    label.narrow = Out(text.narrow);
    label.toolTip = Out(text.toolTip);
    label.photo = Trim(p.Get(pr::PhotoFile));
    label.left = Trim(p.Get(pr::Throws)) == "L";
    // The pitcher's label names the bullpen it leads to (the batting side's while the offence calls).
    if (position == 1) {
      const records::TeamRecord* team = Team(OffenceCallsShown() ? bs : fs);
      // Replaces the tooltip set a few lines above. Without a club in the table the fielder's own
      // tooltip stays.
      if (team) label.toolTip = Out(" Click to access " + Trim(team->Get(tr::City)) + " bullpen. ");
    }
  }
}

// Gathers the input for the status labels. It reads the placed pitcher's label, so PaintMarkers
// must have run on the same screen first.
void PaintStatus(PaintedScreen& s, int fs, const PaintMemory& memory) {
  const std::string& pitchSequence = memory.pitchSequence;
  const auto& g = engine::TheGame();
  const int pitcher = g.FieldersByPosition[Z(fs)][1];
  StatusInput in;
  in.pitchByPitch = g.PitchByPitchMode == 1;
  in.pitchSequence = pitchSequence;
  in.fullScreen = Setup(gs::DiamondDisplay) == 1;
  in.wideCallBox = Setup(gs::PlayCallBoxType) == 1;
  in.pitcherPresent = IsPlayer(pitcher);
  in.showPitchCount = Setup(gs::ShowPitchCount) == 1;
  in.displayEstimates = Rule(lr::DisplayPitchCounts) == 1;
  // Without a pitcher the counts, hand and name keep the defaults of StatusInput, and Player is
  // not called with an invalid number.
  if (in.pitcherPresent) {
    in.pitches = g.PitchesThrown[Z(fs)][Z(pitcher)];
    in.estimate = league::DailyStatus().PermanentEPC[Z(fs)][Z(pitcher)];
    in.pitcherThrows = Trim(Player(fs, pitcher).Get(pr::Throws));
    in.pitcherLastName = Out(Player(fs, pitcher).Get(pr::LastName));
  }
  in.infield = g.InfieldAlignment;
  in.localSide = g.LocalSide;
  in.decidingSide = engine::NextPlay().DecidingSide;
  in.firstPlayButtonEnabled = memory.firstPlayButtonEnabled;
  // True only when the computer manages both sides, so there is nobody here to call plays and the
  // game is merely watched.
  in.bothComputer = g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer;
  in.viewPlays = in.bothComputer;
  in.scoreboardShown = Setup(gs::ScoreboardType) != 0;
  in.fielderNamesShown = Setup(gs::FieldLabelLastName) == 1;
  in.pitcherLabel = s.markers.fielder[0];
  s.status = PaintStatusLabels(in);
}

// Lists the pitchers of both sides who have begun to warm up, side 1 first and by player number
// within a side.
void PaintBullpenPanel(PaintedScreen& s) {
  const auto& g = engine::TheGame();
  std::vector<BullpenPitcher> pitchers;
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Game().SideTeamNumber[Z(side)];
    const records::TeamRecord* club = Team(side);
    // The count of pitchers used is also the place of the latest one, so clamping it keeps the
    // lookup below inside the list.
    const int used = std::clamp(g.PitchersUsedCount[Z(side)], 0, engine::kPitchersUsedPlaces);
    const int current = g.PitchersUsed[Z(side)][Z(used)];
    for (int p = 1; p <= 100; ++p) {
      // State 0 means he is not warming up; any other state puts him on the list, even if he turns
      // out to be barred below.
      if (g.PitcherWarmUpState[Z(side)][Z(p)] == 0) continue;
      const records::PlayerRecord& player = Player(side, p);
      BullpenPitcher b;
      b.side = side;
      b.player = p;
      b.abbreviation = club ? Out(club->Get(tr::Abbreviation)) : "";
      b.throws = Out(player.Get(pr::Throws));
      b.shortName = Out(player.Get(pr::ShortName));
      b.warmState = g.PitcherWarmUpState[Z(side)][Z(p)];
      b.warmCount = g.PitcherWarmUpCount[Z(side)][Z(p)];
      b.estimate = league::DailyStatus().PermanentEPC[Z(side)][Z(p)];
      b.estimateComputed = league::DailyStatus().EpcEstimated[Z(side)][Z(p)] == 1;
      bool inLineup = false;
      for (int slot = 1; slot <= 9; ++slot) inLineup = inLineup || g.BattingOrder[Z(side)][Z(slot)] == p;
      // He stays listed but is marked when he belongs to another club, is the latest pitcher used
      // or the one on the mound, bats in the lineup, has already pitched today, or has no real
      // pitching games.
      b.cannotWarm = player.Get(pr::TeamNumber) != team || p == current || g.FieldersByPosition[Z(side)][1] == p ||
                     inLineup || player.Pitching(3).Get(pl::Games) >= 1 || player.Pitching(1).Get(pl::Games) == 0;
      pitchers.push_back(std::move(b));
    }
  }
  s.bullpen = PaintBullpen(pitchers, Rule(lr::BullpenWarmUp) == 1, InGame().BullpenPanelClosed == 1,
                           Rule(lr::DisplayPitchCounts) == 1);
  // Both conditions must hold. It comes after PaintBullpen because the second one needs to know
  // whether any lines were made.
  s.bullpen.shown = s.bullpen.shown && BullpenPanelShown(!s.bullpen.lines.empty());
}

void PaintDayList(PaintedScreen& s, int bs) {
  const auto& g = engine::TheGame();
  const int slot = std::clamp(g.BattingSlot[Z(bs)], 1, 9);
  const int batter = g.BattingOrder[Z(bs)][Z(slot)];
  if (!IsPlayer(batter)) return;
  std::vector<DayPlay> log;
  // The log counts its plays from 1. The clamp keeps a stored count from reading beyond the log's
  // places, and a count of 0 gives an empty list.
  const int count = std::clamp(g.PlayLogCount, 0, engine::kMaxPlayLog);
  log.reserve(Z(count));
  for (int k = 1; k <= count; ++k) {
    const auto& e = g.PlayLog[Z(k)];
    // The values are given by position, so they have to follow the order of DayPlay's fields.
    log.push_back({e.Inning, e.Batter, e.BattingSide, e.Description});
  }
  // Descriptions and last name go in unconverted, so an accented name has the same bytes in both.
  // The finished lines are converted afterwards.
  s.dayList = BatterDayList(log, batter, bs, Player(bs, batter).Get(pr::LastName));
  for (std::string& line : s.dayList.lines) line = Out(line);
}

void PaintMenus(PaintedScreen& s) {
  const auto& g = engine::TheGame();
  // A setup stored with both chalkboard markers on, or neither, is put right here.
  KeepOneChalkboardShape();
  const bool joining = engine::TheGame().Today.headToHead;
  // A head-to-head game counts as connected even when the connection flag is not set.
  s.menus = PaintMenuState(g.Inning, Setup(gs::DiamondDisplay) == 1, joining || g.InternetConnected, joining,
                           g.PitchByPitchMode == 1);
  for (int side = 1; side <= 2; ++side) {
    const records::TeamRecord* club = Team(side);
    for (int slot = 1; slot <= 9; ++slot) {
      const int p = g.BattingOrder[Z(side)][Z(slot)];
      const bool empty = p < 1 || !IsPlayer(p);
      // Side 1 takes items 10 to 18 and side 2 items 19 to 27, so the array must reach index 27;
      // the first ten are not filled here.
      ZoomBatterItem& item = s.zoomBatters[Z(9 * side + slot)];
      item.caption = Out(ZoomBatterCaption(club ? club->Get(tr::City) : "", slot, empty ? "" : Player(side, p).Get(pr::FirstName),
                                           empty ? "" : Player(side, p).Get(pr::LastName), empty));
      item.enabled = g.Inning < 9;
    }
  }
}

}  // namespace

// Collects the scoreboard's figures without touching the paint memory. Before a batting side is
// set it takes side 1, so it can be called at any stage of the game.
ScoreboardInput ScoreboardOfGame() {
  const auto& g = engine::TheGame();
  const int bs = IsSide(g.BattingSide) ? g.BattingSide : 1;
  const bool playoff = engine::TheGame().Today.playoff;
  ScoreboardInput sb;
  sb.inning = std::clamp(g.Inning, 1, engine::kMaxInnings);
  sb.battingSide = bs;
  sb.playoff = playoff;
  // A stored style outside 0 to 2 is drawn as the nearest of these.
  sb.style = std::clamp(Setup(gs::ScoreboardType), 0, 2);
  sb.lob = Setup(gs::ScoreboardLobDisplay) == 1;
  sb.records = Setup(gs::DisplayTeamRecords) == 1;
  for (int side = 1; side <= 2; ++side) {
    ScoreboardSide& out = sb.side[Z(side - 1)];
    // Without a club only the names and the season record stay at their defaults; runs, hits and
    // errors below come from the game and are filled regardless.
    if (const records::TeamRecord* team = Team(side)) {
      out.city = Out(team->Get(tr::City));
      out.nickname = Out(team->Get(tr::Nickname));
      out.wins = team->Get(tr::Wins);
      out.losses = team->Get(tr::Losses);
    }
    out.runsByInning.assign(g.RunsByInning[Z(side)].begin(), g.RunsByInning[Z(side)].end());
    out.runs = g.RunsBySide[Z(side)];
    const auto& hits = g.HitsByInning[Z(side)];
    // Hits are added up from the innings at each call, while runs and errors are read from totals
    // the game keeps.
    out.hits = std::accumulate(hits.begin(), hits.end(), 0);
    out.errors = g.ErrorsBySide[Z(side)];
    out.leftOnBase = g.LeftOnBase[Z(side)];
    sb.nameChoice[Z(side - 1)] = Setup(records::game_setup::ScoreboardNameChoices[Z(side)]) == 1 ? 1 : 0;
  }
  // The lights show the count and the outs as the game holds them, over or not.
  sb.balls = g.Balls;
  sb.strikes = g.Strikes;
  sb.outs = g.Outs;
  return sb;
}

std::string CurrentDateCaption() {
  const auto& g = engine::TheGame();
  const league::GameDay& today = g.Today;
  const auto& names = league::League().names.MonthFullNames;
  // Keeps the index inside the month table, whose place 0 is what a game without a month reads.
  const int month = std::clamp(today.month, 0, 12);
  return DateCaption(names[Z(month)], today.day, g.DayNightCode == 2 ? "N" : "D");
}

// Gathers teams, date, park and weather for the title. It reads the game and league alone, so it
// doesn't depend on a paint having run.
std::string CurrentGameTitle() {
  const auto& g = engine::TheGame();
  const bool playoff = g.Today.playoff;
  const int parkIndex = std::clamp(league::Game().ParkIndex, 1, league::kParkCount);
  const records::ParkRecord& park = league::League().parks.ParkTable[Z(parkIndex)];
  TitleInput t;
  // Before the first pitch fixes them, the day's schedule says which game of a pair this is.
  const engine::TodaysDoubleheader pending =
      g.RegulationInningsFixed == 99 ? engine::TodaysDoubleheader{} : engine::DoubleheaderOfToday();
  // Either source is enough: the game's own flags or what the schedule says before the first
  // pitch. Once the game is fixed, pending is empty and the flags decide alone.
  t.doubleheaderFirst = g.DoubleheaderGame == 1 || pending.first;
  t.doubleheaderSecond = g.DoubleheaderGame2 == 1 || pending.second;
  t.playoff = playoff;
  for (int side = 1; side <= 2; ++side) {
    if (const records::TeamRecord* team = Team(side)) {
      t.side[Z(side - 1)] = {Out(team->Get(tr::City)), team->Get(tr::Wins), team->Get(tr::Losses)};
    }
  }
  t.dateCaption = CurrentDateCaption();
  t.parkName = Out(park.Get(records::park::ParkName));
  t.parkIndex = parkIndex;
  if (const records::TeamRecord* home = Team(2)) t.homeSeason = home->Get(tr::Year);
  // The second game's title shows the first one's score. While the schedule still decides, the
  // runs come from there, otherwise from the game. Index 1 is the visitors and 2 the home side.
  const auto& firstGameRuns = pending.second ? pending.firstGameRuns : g.DoubleheaderFirstGameRuns;
  t.firstGameVisitorRuns = firstGameRuns[1];
  t.firstGameHomeRuns = firstGameRuns[2];
  // The park's factors for the season, the home pitcher's when his is the one before.
  t.parkEffects = Rule(lr::ParkEffect) == 1;
  if (t.parkEffects) {
    const int pitcher = g.FieldersByPosition[2][1];
    // An empty mound passes 0 for the pitcher's year. The season chosen here is kept in the title
    // as it is; only the lookup below uses a clamped one.
    t.effectsSeason = EffectsSeason(t.homeSeason, IsPlayer(pitcher) ? Player(2, pitcher).Get(pr::Year) : 0);
    // The park keeps factors for a fixed span of years, so an earlier or later season uses the
    // nearest year it has.
    const int season = std::clamp(t.effectsSeason, records::park::kFirstFactorYear, records::park::kLastFactorYear);
    namespace pk = records::park;
    // In the factor tables 1 is the left-handed batters' column and 2 the right-handed ones'.
    t.avgLeft = park.Get(pk::HitsFactor(1, season));
    t.hrLeft = park.Get(pk::HomeRunsFactor(1, season));
    t.avgRight = park.Get(pk::HitsFactor(2, season));
    t.hrRight = park.Get(pk::HomeRunsFactor(2, season));
  }
  t.temperature = g.Temperature;
  t.windSpeed = g.WindSpeed;
  t.windDirection = g.WindDirection;
  // An empty text has to become "None" before the next line compares it, or the sky would be left
  // out on dry days as well.
  t.precipitation = g.Precipitation.empty() ? "None" : g.Precipitation;
  t.skyCondition = t.precipitation == "None" ? engine::Finder().SkyCondition : "";
  return GameTitle(t);
}

// Builds one complete screen from the current game. The memory is carried from paint to paint and
// holds the chance grid, the fatigue label and measured widths. A paint is not a pure read: it may
// also correct stored setup values and moves the animation's points.
PaintedScreen PaintGameScreen(PaintMemory& memory, const Rect& parkImage, bool drawnPicture, const SentChances* sent,
                              std::string_view shownPicture) {
  PaintedScreen s;
  const auto& g = engine::TheGame();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  // Returns before anything is changed: painted stays false, and memory and setup are left alone,
  // so the caller can tell this screen from a real one.
  if (g.ZoomToInning.has_value() || !IsSide(bs) || !IsSide(fs)) return s;
  s.painted = true;
  s.gameUnderway = g.GameUnderway;
  ForgetInfieldCaptions();
  s.battingSide = bs;
  s.fieldingSide = fs;

  // Date, title and weather.
  s.date = CurrentDateCaption();
  s.title = CurrentGameTitle();
  // A scoreboard in one colour would show nothing: the pair goes back to white on black, and stays so.
  auto& setup = league::League().setup.GameSetup;
  if (setup.Get(gs::ScoreboardBackColor) == setup.Get(gs::ScoreboardForeColor)) {
    setup.Set(gs::ScoreboardBackColor, 0);
    setup.Set(gs::ScoreboardForeColor, 0xFFFFFF);
  }
  s.weatherShown = Setup(gs::ShowCurrentWeather) == 1;
  s.weatherIcon = season::WeatherIconIndex();
  s.wind = WindCaption(g.WindSpeed, g.WindDirection, g.Precipitation);

  s.scoreboard = PaintScoreboardCells(ScoreboardOfGame());

  // The chance grid, from the finder's chances-only pass.
  // It is shown once the game is under way; before that it keeps the
  // visibility it had. The rules that hide it hide it at any time.
  if (Rule(lr::HideRealStats) == 1 || Rule(lr::AlternateRealityRatings) == 1 || Rule(lr::Outcome) != 1) {
    // The flag is put down in memory, not just for this paint. If the rules allow the grid again
    // before the game is under way, it stays hidden until play starts.
    memory.chanceShown = false;
  } else {
    if (g.GameUnderway) memory.chanceShown = true;
    if (memory.chanceShown) {
      // Chances received from outside take precedence over the ones worked out here; a null
      // pointer means there are none.
      ChanceGridText fresh = ChanceGridTexts(sent ? sent->values : CurrentChances(), g.PitchByPitchMode == 1, g.Balls, g.Strikes);
      // A zero denominator stops the values: the new labels stand over the
      // values as they were, and the grid stays in sight.
      if (!fresh.ok) {
        fresh.value = memory.chances.value;
        fresh.ok = true;
      }
      memory.chances = fresh;
    }
  }
  // The last texts are copied even while the grid is hidden, so visibility must be judged by the
  // flag and not by whether there are texts.
  s.chanceShown = memory.chanceShown;
  s.chances = memory.chances;

  // The painters are called in a fixed order. PaintStatus needs the markers placed here, and the
  // batter's remark and the pitcher's phrase draw from one random source, so swapping those two
  // would change both.
  PaintMarkers(s, memory, parkImage, drawnPicture, shownPicture, bs, fs);
  // Worked out once and handed to both panels, so batter and pitcher are marked from the same
  // reading.
  const UsageMarks marks = CurrentUsageMarks();
  PaintBatter(s, bs, fs, marks);
  PaintPitcher(s, memory, bs, fs, marks);
  PaintStatus(s, fs, memory);
  // The count is shown only in pitch-by-pitch play, once the game is under way, with a pitcher on
  // the mound and real statistics not hidden. Two balls and one strike read "2-1".
  if (g.PitchByPitchMode == 1 && Rule(lr::HideRealStats) != 1 && g.GameUnderway && IsPlayer(g.FieldersByPosition[Z(fs)][1]))
    s.pitcherCount = std::to_string(g.Balls) + "-" + std::to_string(g.Strikes);
  PaintBullpenPanel(s);
  PaintDayList(s, bs);
  PaintMenus(s);
  for (int side = 1; side <= 2; ++side) {
    if (const records::TeamRecord* team = Team(side)) {
      const bool home = side == 2;
      // Side 2 is the home club and gets its home colours; the visitors get their road set.
      s.teamColours[Z(side)] = static_cast<unsigned>(team->Get(home ? tr::BackgroundColor : tr::RoadBackgroundColor));
      s.teamTextColours[Z(side)] = static_cast<unsigned>(team->Get(home ? tr::ForegroundColor : tr::RoadForegroundColor));
      s.teamLogo[Z(side)] = Trim(team->Get(tr::LogoName));
    }
  }
  // Must follow the loop, which fills the home text colour. It is the fallback when the manager's
  // record below gives no usable third colour.
  s.homeThirdColour = s.teamTextColours[2];
  const auto& managers = league::League().teams.ManagerTable;
  if (const int home = SideClub(2); home >= 1 && Z(home) < managers.size()) {
    // Kept signed so that a negative value can be recognised. Anything outside 0 to 0xFFFFFF is no
    // colour and leaves the fallback in place.
    const std::int32_t third = managers[Z(home)].Get(records::manager::ThirdColor);
    if (third >= 0 && third <= 0xFFFFFF) s.homeThirdColour = static_cast<unsigned>(third);
  }
  return s;
}

}  // namespace halvar::game
