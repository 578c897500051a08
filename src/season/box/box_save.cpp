// The box file writer: the game in memory gathered into the six records.
#include "season/box/box_save.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <ctime>
#include <new>
#include <type_traits>
#include <string_view>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/manager/manager_state.h"
#include "engine/scoring/scoring.h"
#include "engine/core/play_values.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "season/box/box_lines.h"
#include "season/box/box_score.h"
#include "season/box/game_places.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"

namespace halvar::season {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace bt = records::box_team;
namespace bf = records::box_file;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pe = records::player_extra;
namespace pr = records::player;

constexpr int kBoxLinesKept = 150;
constexpr int kSummaryLinesKept = 80;
constexpr int kPlayLogLookAhead = 8;
// The scorecard cells run column by column, a hundred places each, up to the
// pitchers' texts.
constexpr std::size_t kScorecardEnd = records::box_team::ScorecardCells(100, bf::kScorecardColumnsKept).offset + 20;
constexpr std::size_t kScorecardStart = records::box_team::ScorecardCells(1, 1).offset;
constexpr std::size_t kScorecardCellWidth = records::box_team::ScorecardCells(2, 1).offset - kScorecardStart;
static_assert(kScorecardEnd == records::box_team::PitcherInTexts.offset && kScorecardCellWidth == 20 &&
              records::box_team::ScorecardCells(1, 2).offset - records::box_team::ScorecardCells(100, 1).offset == 20);

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The box file's six records side by side in the file's order: the file is
// written from them as they stand, with no image copied out of them first.
template <class R>
struct BySide {
  std::array<R, 2> records;
  R& operator[](std::size_t side) { return records[side - 1]; }
  const R& operator[](std::size_t side) const { return records[side - 1]; }
};
struct BoxImage {
  records::BoxSummaryRecord BoxSummary;
  records::BoxHeaderRecord BoxHeader;
  BySide<records::BoxTeamRecord> BoxTeams;
  BySide<records::BoxPlayLogRecord> BoxPlayLog;
};
static_assert(sizeof(BoxImage) == bf::kRecordLength * bf::kRecords);

// Every value is kept to its field: a count beyond a Byte or an Integer is
// held at the field's end, never a reason to leave the game without a box.
std::uint8_t Byte(long long v) { return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255)); }
std::int16_t Integer(long long v) { return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767)); }
std::uint8_t InRange(long long v, long long high) { return v < 0 || v > high ? 0 : static_cast<std::uint8_t>(v); }

records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }
// Read only: a record taken for writing is kept for the posting's undo.
const records::PlayerExtraRecord& Extra(int side, int p) {
  return std::as_const(league::TeamLoader().GamePlayers2[Z(side)])[Z(p)];
}
int TeamOf(int side) { return league::Game().SideTeamNumber[Z(side)]; }

// month-day-year as "07-04-1927".
std::string SaveDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return buffer;
}

// "Short 12-4": the short name, a blank and the season record.
std::string DecisionLine(int side, int p) {
  if (side < 1 || side > 2 || p < 1 || p > 100) return {};
  const auto season = Player(side, p).Pitching(2);
  return platform::RTrim(Player(side, p).Get(pr::ShortName)) + " " + std::to_string(season.Get(pl::Wins)) + "-" +
         std::to_string(season.Get(pl::Losses));
}

// " 45-32 ": the wins right in three, "-", the losses left in three.
std::string TeamRecordText(int team) {
  const auto& club = league::League().teams.TeamTable[Z(std::clamp(team, 0, records::team::kTableTeams - 1))];
  const std::string wins = "  " + SignedText(club.Get(records::team::Wins));
  const std::string losses = std::to_string(club.Get(records::team::Losses)) + "  ";
  return wins.substr(wins.size() - 3) + "-" + losses.substr(0, 3);
}

bool IsBoxPlayer(int side, int p) {
  const auto& r = Player(side, p);
  return r.BattingExtra(3).Get(be::Games) > 0 || r.Pitching(3).Get(pl::BattersFaced) > 0 ||
         engine::TheGame().LineupEntryByPlayer[Z(side)][Z(p)] > 0;
}

template <class Dst, class Src>
void CopyBatting(Dst dst, const Src& src) {
  namespace bb = records::box_batting;
  dst.Set(bb::AtBats, Byte(src.Get(bl::AtBats)));
  dst.Set(bb::HomeRuns, Byte(src.Get(bl::HomeRuns)));
  dst.Set(bb::Triples, Byte(src.Get(bl::Triples)));
  dst.Set(bb::Doubles, Byte(src.Get(bl::Doubles)));
  dst.Set(bb::Hits, Byte(src.Get(bl::Hits)));
  dst.Set(bb::Walks, Byte(src.Get(bl::Walks)));
  dst.Set(bb::Strikeouts, Byte(src.Get(bl::Strikeouts)));
  dst.Set(bb::RunsBattedIn, Byte(src.Get(bl::RunsBattedIn)));
  dst.Set(bb::IntentionalWalks, Byte(src.Get(bl::IntentionalWalks)));
  dst.Set(bb::HitByPitch, Byte(src.Get(bl::HitByPitch)));
  dst.Set(bb::SacrificeHits, Byte(src.Get(bl::SacrificeHits)));
  dst.Set(bb::SacrificeFlies, Byte(src.Get(bl::SacrificeFlies)));
}

// The game's own lines of a batter by situation, from the game's tallies: the
// record's pinch-hitting, two-out and scoring-position lines are season
// totals, and an import posts the box's game lines into them.
void StoreSituations(records::BoxSummaryRecord& s, int side, int p, int n) {
  using engine::BattingEvent;
  using engine::GameSituation;
  const auto& g = engine::TheGame();
  const auto count = [&](const engine::SidePlayerCounts& c) { return c[Z(side)][Z(p)]; };
  const auto tally = [&](GameSituation situation, BattingEvent event) {
    return engine::GameSituationTally(situation, event, side, p);
  };
  const auto line = [&](auto dst, GameSituation situation, int atBats, int rbi) {
    namespace bb = records::box_batting;
    dst.Set(bb::AtBats, Byte(atBats));
    dst.Set(bb::HomeRuns, Byte(tally(situation, BattingEvent::HomeRun)));
    dst.Set(bb::Triples, Byte(tally(situation, BattingEvent::Triple)));
    dst.Set(bb::Doubles, Byte(tally(situation, BattingEvent::Double)));
    dst.Set(bb::Hits, Byte(tally(situation, BattingEvent::Hit)));
    dst.Set(bb::Walks, Byte(tally(situation, BattingEvent::Walk)));
    dst.Set(bb::Strikeouts, Byte(tally(situation, BattingEvent::Strikeout)));
    dst.Set(bb::RunsBattedIn, Byte(rbi));
    dst.Set(bb::HitByPitch, Byte(tally(situation, BattingEvent::HitByPitch)));
  };
  line(s.PinchHitBatting(n, side), GameSituation::PinchHit, count(g.GamePinchHitAtBats), count(g.GamePinchHitRbi));
  {
    namespace bb = records::box_batting;
    const auto allowed = [&](BattingEvent event) {
      return g.GameTwoOutAllowedEvents[Z(static_cast<int>(event))][Z(side)][Z(p)];
    };
    auto dst = s.TwoOutAllowedBatting(n, side);
    s.Set(bs::TwoOutAllowedMark, bs::kBlockPresent);
    dst.Set(bb::AtBats, Byte(count(g.GameTwoOutAllowedAtBats)));
    dst.Set(bb::HomeRuns, Byte(allowed(BattingEvent::HomeRun)));
    dst.Set(bb::Triples, Byte(allowed(BattingEvent::Triple)));
    dst.Set(bb::Doubles, Byte(allowed(BattingEvent::Double)));
    dst.Set(bb::Hits, Byte(allowed(BattingEvent::Hit)));
    dst.Set(bb::RunsBattedIn, Byte(count(g.GameTwoOutAllowedRbi)));
  }
  line(s.TwoOutRispBatting(n, side), GameSituation::TwoOutChance, count(g.GameTwoOutScoringAtBats),
       count(g.GameTwoOutScoringRbi));
  struct Block {
    int first;
    GameSituation situation;
    const engine::SidePlayerCounts& atBats;
    const engine::SidePlayerCounts& rbi;
  };
  const Block blocks[] = {
      {bs::kScoringPositionAtBats, GameSituation::ScoringPosition, g.GameScoringPositionAtBats,
       g.GameScoringPositionRbi},
      {bs::kTwoOutScoringAtBats, GameSituation::ScoringPositionTwoOut, g.GameScoringPositionTwoOutAtBats,
       g.GameScoringPositionTwoOutRbi},
      {bs::kBasesLoadedAtBats, GameSituation::BasesLoaded, g.GameBasesLoadedAtBats, g.GameBasesLoadedRbi},
  };
  for (const Block& b : blocks) {
    s.Set(bs::GameSituationCounts(n, side, b.first), Byte(count(b.atBats)));
    s.Set(bs::GameSituationCounts(n, side, b.first + 1), Byte(tally(b.situation, BattingEvent::Hit)));
    s.Set(bs::GameSituationCounts(n, side, b.first + 2), Byte(tally(b.situation, BattingEvent::HomeRun)));
    s.Set(bs::GameSituationCounts(n, side, b.first + 3), Byte(count(b.rbi)));
  }
}

// A field added to a box line here is added to the spare lines' table
// (box_lines.cpp) too; the situational lines have no room there.
void StoreBoxPlayer(BoxImage& box, int side, int p, int n) {
  auto& g = engine::TheGame();
  auto& s = box.BoxSummary;
  auto& h = box.BoxHeader;
  auto& r = Player(side, p);
  const auto& x = Extra(side, p);
  const auto& shared = engine::SharedGame();
  s.Set(bs::BoxPlayersMark, bs::kBlockPresent);
  s.Set(bs::BoxPlayerRecordNumbers(n, side), r.Get(pr::RecordNumber));
  s.Set(bs::EjectedFlagsMark, bs::kBlockPresent);
  s.Set(bs::EjectedFlags(n, side), shared.EjectedInGame[Z(side)][Z(p)] ? 1 : 0);
  s.Set(bs::ReachedOnInterferenceMark, bs::kBlockPresent);
  s.Set(bs::ReachedOnInterference(n, side), shared.GameReachedOnInterference[Z(side)][Z(p)]);
  s.Set(bs::InterferenceCommittedMark, bs::kBlockPresent);
  s.Set(bs::InterferenceCommitted(n, side), shared.GameCatcherInterferences[Z(side)][Z(p)]);
  s.Set(bs::CatcherStolenBases(n, side), Byte(r.Get(pr::CatcherStolenBases, 3)));
  s.Set(bs::CatcherCaughtStealing(n, side), Byte(r.Get(pr::CatcherCaughtStealing, 3)));
  s.Set(bs::PassedBalls(n, side), Byte(r.Get(pr::PassedBalls, 3)));
  s.Set(bs::PitcherStolenBases(n, side), Byte(r.Get(pr::PitcherStolenBases, 3)));
  s.Set(bs::PitcherCaughtStealing(n, side), Byte(r.Get(pr::PitcherCaughtStealing, 3)));
  s.Set(bs::BoxPlayerLeftOnBase(n, side), InRange(x.Get(pe::LeftOnBaseGame), 50));
  const auto inherited = x.Get(pe::InheritedRunnersGame);
  h.Set(h.Tail(bh::InheritedRunners(n, side)), InRange(inherited, 50));
  h.Set(h.Tail(bh::InheritedRunnersScored(n, side)),
        inherited < 0 || inherited > 50 ? 0 : InRange(x.Get(pe::InheritedRunnersScoredGame), 50));
  h.Set(h.Tail(bh::OutsPitched(n, side)), Byte(r.Pitching(3).Get(pl::OutsPitched)));
  // What a re-posting of the box cannot work out from its lines: the longest
  // home run of the game, a game as the designated hitter, the catcher's plays.
  s.Set(bs::ExtraGameCountsA(n, side), std::max<std::int16_t>(0, x.Get(pe::LongHomeRunGame)));
  s.Set(bs::ExtraGameFlags(n, side), x.Get(pe::DesignatedHitterGameMark) > 0 ? 1 : 0);
  s.Set(bs::ExtraGameCountsB(n, side), x.Get(pe::CatcherFieldingPlays(3)));
  h.Set(h.Tail(bh::RunSupport(n, side)), InRange(x.Get(pe::RunSupportGameRuns), 50));
  s.Set(bs::InjuredUntilMonths(n, side), r.Get(pr::InjuredUntilMonth));
  s.Set(bs::InjuredUntilDays(n, side), r.Get(pr::InjuredUntilDay));
  for (int hand = 1; hand <= 2; ++hand) {
    CopyBatting(s.GameBatting(n, side, hand), hand == 1 ? r.BattingVsLeft(3) : r.BattingVsRight(3));
    CopyBatting(s.GamePitchingAllowed(n, side, hand), hand == 1 ? r.PitchingAllowedVsLeft(3) : r.PitchingAllowedVsRight(3));
  }
  {
    namespace bx = records::box_extras;
    auto dst = s.GameBattingExtras(n, side);
    const auto src = r.BattingExtra(3);
    dst.Set(bx::Games, Byte(src.Get(be::Games)));
    dst.Set(bx::Runs, Byte(src.Get(be::Runs)));
    dst.Set(bx::StolenBases, Byte(src.Get(be::StolenBases)));
    dst.Set(bx::CaughtStealing, Byte(src.Get(be::CaughtStealing)));
    dst.Set(bx::GrandSlams, Byte(src.Get(be::GrandSlams)));
    dst.Set(bx::GroundedIntoDoublePlays, Byte(src.Get(be::GroundedIntoDoublePlays)));
  }
  s.Set(bs::BoxPlayerPitches(n, side), Integer(g.PitchesThrown[Z(side)][Z(p)]));
  {
    namespace bp = records::box_pitching;
    auto dst = s.GamePitching(n, side);
    const auto src = r.Pitching(3);
    const int count = g.PitchersUsedCount[Z(side)];
    // A game finished is a reliever's, as the posting counts it: a starter who went the distance finished none.
    const bool finished = count >= 2 && count <= engine::kPitchersUsedPlaces && g.PitchersUsed[Z(side)][Z(count)] == p;
    dst.Set(bp::Games, Byte(src.Get(pl::Games)));
    dst.Set(bp::GamesStarted, Byte(src.Get(pl::GamesStarted)));
    dst.Set(bp::GamesFinished, finished ? 1 : 0);
    dst.Set(bp::CompleteGames, Byte(src.Get(pl::CompleteGames)));
    dst.Set(bp::SaveOpportunities, Byte(src.Get(pl::SaveOpportunities)));
    dst.Set(bp::Holds, Byte(src.Get(pl::Holds)));
    dst.Set(bp::EarnedRuns, Byte(src.Get(pl::EarnedRuns)));
    dst.Set(bp::RunsAllowed, Byte(src.Get(pl::RunsAllowed)));
    dst.Set(bp::Shutouts, Byte(src.Get(pl::Shutouts)));
    dst.Set(bp::WildPitches, Byte(src.Get(pl::WildPitches)));
    dst.Set(bp::Balks, Byte(src.Get(pl::Balks)));
    dst.Set(bp::BattersFaced, Byte(src.Get(pl::BattersFaced)));
    dst.Set(bp::OutsPitched, Byte(src.Get(pl::OutsPitched)));
  }
  for (int position = 1; position <= 9; ++position) {
    namespace bfl = records::box_fielding;
    auto dst = s.GameFielding(n, side, position);
    const auto src = r.Fielding(position, 3);
    dst.Set(bfl::Games, Byte(src.Get(fl::Games)));
    dst.Set(bfl::Putouts, Byte(src.Get(fl::Putouts)));
    dst.Set(bfl::Assists, Byte(src.Get(fl::Assists)));
    dst.Set(bfl::Errors, Byte(src.Get(fl::Errors)));
    dst.Set(bfl::DoublePlays, Byte(src.Get(fl::DoublePlays)));
    // Position 9's byte carries the pitcher's double plays induced (the box has no place of its own for them).
    dst.Set(bfl::TriplePlays, Byte(position == 9 ? r.Pitching(3).Get(pl::DoublePlaysInduced) : src.Get(fl::TriplePlays)));
    dst.Set(bfl::GreatPlays, Byte(src.Get(fl::GreatPlays)));
  }
  // The game's per-position counters of the extra record: poor plays, outs
  // in the field, grounders handled away from his spot, and the outfielders'
  // robbed home runs and bases given up.
  s.Set(bs::PositionBlocksMark, bs::kPositionBlocksPresent);
  for (int position = 1; position <= 9; ++position) {
    const auto pos = Z(position);
    h.Set(h.Tail(bh::PoorPlaysByPosition(n, side, position)), Byte(x.Get(pe::PoorPlays(pos, 3))));
    s.Set(bs::ExtraGameBytesByPosition(n, side, position), Byte(x.Get(pe::DefenseCounts(pos, 3))));
    s.Set(bs::ExtraGameCountsByPosition(n, side, position), x.Get(pe::OffSpotPlays(pos, 3)));
    if (position < 7) continue;
    s.Set(bs::ExtraGameBytesC(n, side, position), x.Get(pe::HomeRunsRobbed(pos, 3)));
    s.Set(bs::ExtraGameCountsC(n, side, position), static_cast<std::int16_t>(x.Get(pe::OutfieldAdvances(pos, 3))));
  }
  // The steals and the situational counts of the game, by base and situation.
  const std::array<int, 6> byBase = {shared.GameStealsOfSecond[Z(side)][Z(p)], shared.GameStealsOfThird[Z(side)][Z(p)],
                                     shared.GameStealsOfHome[Z(side)][Z(p)],   shared.GameCaughtAtSecond[Z(side)][Z(p)],
                                     shared.GameCaughtAtThird[Z(side)][Z(p)],  shared.GameCaughtAtHome[Z(side)][Z(p)]};
  for (int k = 1; k <= 6; ++k) s.Set(bs::GameSituationCounts(n, side, k), Byte(byBase[Z(k - 1)]));
  StoreSituations(s, side, p, n);
}

// Record 1's identity, line score and game-state snapshot; record 2's notes.
void StoreGame(BoxImage& box, int gameYear, const std::string& caption, const GamePlaces& places) {
  auto& g = engine::TheGame();
  auto& f = engine::Finder();
  auto& s = box.BoxSummary;
  auto& h = box.BoxHeader;
  const auto& shared = engine::SharedGame();
  const league::GameDay& today = engine::TheGame().Today;

  s.Set(bs::FormatMark, bs::kBlockPresent);
  s.Set(bs::Headline, g.GameHeadline);
  for (int side = 1; side <= 2; ++side) {
    s.Set(bs::TeamSummaryLines(side), g.TeamSummaryLines[Z(side)]);
    for (int k = 1; k <= 3; ++k) {
      // A place without a star holds code 0 throughout, as in the score record.
      const std::string& star = g.StarLines[Z(side)][Z(k)];
      const auto field = bs::StarLines(side, k);
      if (star.empty()) s.view().Fill(field.offset, field.kWidth, 0);
      else s.Set(field, star);
      s.Set(bs::StarPlayers(side, k), Byte(g.StarPlayers[Z(side)][Z(k)]));
    }
  }

  h.SetManagerKinds(league::ManagerKindLetter(g.ManagerKind[1]), league::ManagerKindLetter(g.ManagerKind[2]));

  // Read only: a scorecard column reached for writing is one the next game clears.
  const auto& cells = std::as_const(g).PlateAppearanceTexts;
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= 100; ++p) {
      box.BoxTeams[Z(side)].Set(bt::PitcherInTexts, Z(p), g.PitcherInTexts[Z(side)][Z(p)]);
      box.BoxTeams[Z(side)].Set(bt::PitcherOutTexts, Z(p), g.PitcherOutTexts[Z(side)][Z(p)]);
    }
    // Every cell is blanks but for its text, and most cells hold none: the
    // blanks are laid in one go, then the texts written over them, column
    // by column as the cells lie in the game and in the record. The columns
    // the game never reached hold empty texts.
    const records::View team = box.BoxTeams[Z(side)].view();
    team.Fill(kScorecardStart, kScorecardEnd - kScorecardStart, ' ');
    const int reached = static_cast<int>(cells[Z(side)].Reached());
    const int texts = std::clamp(reached - 1, 0, bf::kScorecardColumnsKept);
    for (int column = 1; column <= texts; ++column)
      for (int p = 1; p <= 100; ++p)
        if (const std::string& text = cells[Z(side)][Z(column)][Z(p)]; !text.empty())
          std::memcpy(team.Data() + bt::ScorecardCells(p, column).offset, text.data(),
                      std::min(text.size(), kScorecardCellWidth));
  }

  // Game notes, then the steal notes: stolen bases of both sides before any caught stealing.
  h.Set(h.Tail(bh::GameNoteCount), Byte(g.GameNoteCount));
  for (int k = 1; k <= bf::kGameNotesKept; ++k) {
    h.Set(h.Tail(bh::GameNoteInnings[Z(k)]), Byte(g.GameNoteInning[Z(k)]));
    h.Set(h.Tail(bh::GameNotePlayers[Z(k)]), Byte(g.GameNotePlayer[Z(k)]));
    h.Set(h.Tail(bh::GameNoteSides[Z(k)]), Byte(g.GameNoteSide[Z(k)]));
    h.Set(h.Tail(bh::GameNoteTexts[Z(k)]), g.GameNoteText[Z(k)]);
    h.Set(h.Tail(bh::GameNoteVisitorScores[Z(k)]), g.GameNoteScores[1][Z(k)]);
    h.Set(h.Tail(bh::GameNoteHomeScores[Z(k)]), g.GameNoteScores[2][Z(k)]);
    h.Set(h.Tail(bh::GameNoteEffects[Z(k)]), Byte(g.GameNoteKind[Z(k)]));
  }
  for (int k = 1; k <= 10; ++k) h.Set(h.Tail(bh::BaseNoteTexts[Z(k)]), "0");
  int place = 0;
  auto notes = [&](int kind, const auto& counts, const auto& lines) {
    for (int side = 1; side <= 2; ++side)
      for (int j = 1; j <= 10 && j <= counts[Z(side)] && place < 10; ++j) {
        ++place;
        h.Set(h.Tail(bh::BaseNoteSides[Z(place)]), side);
        h.Set(h.Tail(bh::BaseNoteKinds[Z(place)]), kind);
        h.Set(h.Tail(bh::BaseNoteTexts[Z(place)]), lines[Z(j)][Z(side)]);
      }
  };
  notes(1, shared.StolenBaseLineCount, shared.StolenBaseLines);
  notes(2, shared.CaughtStealingLineCount, shared.CaughtStealingLines);

  for (int base = 1; base <= 3; ++base) {
    s.Set(bs::StealChances(base), Byte(g.StealSuccessChance[Z(base)]));
    s.Set(bs::StealFlags(base), Byte(g.RunnerStealFlag[Z(base)]));
    s.Set(bs::Runners(base), Byte(g.RunnerOnBase[Z(base)]));
    h.Set(h.Tail(bh::BaseRunnerCodes[Z(base)]), Byte(g.BaseRunnerCode[Z(base)]));
    h.Set(h.Tail(bh::ResponsiblePitchers[Z(base)]), Byte(g.ResponsiblePitcher[Z(base)]));
  }
  h.Set(h.Tail(bh::RunnersMark), bh::kRunnersPresent);
  for (int side = 1; side <= 2; ++side) s.Set(bs::ChallengesLeft(side), Byte(g.ChallengesLeft[Z(side)]));
  s.Set(bs::CalledByRain, g.GameCalledByRain == 1 ? 1 : 0);
  s.Set(bs::Balls, Byte(g.Balls));
  s.Set(bs::Strikes, Byte(g.Strikes));
  s.Set(bs::ResultHeadline, caption);
  const bool playoff = today.playoff;
  s.Set(bs::PlayoffGame, playoff ? "Y" : " ");
  s.Set(bs::PlayoffSeries, Byte(g.PlayoffSeriesIndex));
  s.Set(bs::PlayoffRoundKind, Byte(g.PlayoffRoundKind));
  if (playoff) {
    s.Set(bs::PlayoffRoundMark, bs::kBlockPresent);
    s.Set(bs::PlayoffRound, Byte(g.PlayoffRoundIndex));
  }
  s.Set(bs::GameType, league::GameKindLetter(g.GameType));
  s.Set(bs::VisitorTeamNumber, Byte(TeamOf(1)));
  s.Set(bs::HomeTeamNumber, Byte(TeamOf(2)));
  s.Set(bs::Inning, Byte(g.Inning));
  s.Set(bs::Outs, Integer(g.Outs));
  s.Set(bs::BattingSide, Byte(g.BattingSide));
  s.Set(bs::FieldingSide, Byte(g.FieldingSide));
  s.Set(bs::UseDH, g.UseDH ? "Y" : "N");
  s.Set(bs::ParkIndex, Integer(league::Game().ParkIndex));
  s.Set(bs::Temperature, Byte(g.Temperature));
  s.Set(bs::WindDirection, engine::WindWords());
  s.Set(bs::WindSpeed, Byte(g.WindSpeed));
  s.Set(bs::Precipitation, g.Precipitation);
  s.Set(bs::MvpPlayer, Byte(g.MvpPlayer));
  s.Set(bs::GwrbiSide, Byte(g.GameWinningRbiBatter[0]));
  s.Set(bs::GwrbiPlayer, Byte(g.GameWinningRbiBatter[1]));
  s.Set(bs::SidePlayCountersMark, bs::kBlockPresent);
  s.Set(bs::GameClockMark, bs::kBlockPresent);
  s.Set(bs::GameClock, Integer(g.GameClock));
  s.Set(bs::GameYear, Integer(std::max(0, gameYear)));

  h.Set(h.Tail(bh::InjuryLineCount), Byte(std::min(g.InjuryTextCount, 7)));
  for (int k = 1; k <= std::min(g.InjuryTextCount, 7); ++k) h.Set(h.Tail(bh::InjuryLineTexts[Z(k)]), g.InjuryTexts[Z(k)]);
  for (int side = 1; side <= 2; ++side) {
    const int homers = g.HomeRunCount[Z(side)];
    h.Set(h.Tail(bh::HomeRunNoteCounts(side)), Byte(homers));
    for (int k = 1; k <= std::min(homers, 10); ++k) h.Set(h.Tail(bh::HomeRunNoteTexts(side, k)), g.HomeRunNotes[Z(side)][Z(k)]);
    const int walks = shared.IntentionalWalkCount[Z(side)];
    h.Set(h.Tail(bh::IntentionalWalkNoteCounts(side)), Byte(walks));
    for (int k = 1; k <= std::min(walks, 10); ++k)
      h.Set(h.Tail(bh::IntentionalWalkNoteTexts(side, k)), shared.IntentionalWalkTexts[Z(side)][Z(k)]);
  }

  for (int side = 1; side <= 2; ++side) {
    const int other = 3 - side;
    const int opener = g.PitchersUsed[Z(other)][1];
    s.Set(bs::OpposingStarterThrows(side), opener >= 1 && opener <= 100 ? Player(other, opener).Get(pr::Throws) : " ");
    // The two bytes behind the marker hold the saved lineup each side plays with.
    s.Set(bs::SidePlayCounters(side), Byte(engine::Finder().SavedLineupInUse[Z(side)]));
    s.Set(bs::SideResumeValues(side), Byte(g.SideResumeValue[Z(side)]));
    s.Set(bs::SideUsesDH(side), g.SideUsesDH[Z(side)] ? "Y" : "N");
    s.Set(bs::BattingSlots(side), Byte(g.BattingSlot[Z(side)]));
    for (int slot = 1; slot <= 9; ++slot) {
      const int entries = g.SlotEntryCount[Z(side)][Z(slot)];
      s.Set(bs::SlotEntryCounts(slot, side), entries >= 250 ? 0 : Byte(entries));
    }
    s.Set(bs::Runs(side), Byte(g.RunsBySide[Z(side)]));
    int hits = 0;
    for (int i = 0; i <= engine::kMaxInnings; ++i) hits += g.HitsByInning[Z(side)][Z(i)];
    s.Set(bs::Hits(side), Byte(hits));
    s.Set(bs::Errors(side), Byte(g.ErrorsBySide[Z(side)]));
    s.Set(bs::LeftOnBase(side), Byte(g.LeftOnBase[Z(side)]));
    s.Set(bs::ScorecardColumns(side), Byte(g.ScorecardColumn[Z(side)]));
    for (int i = 1; i <= bf::kRunInnings; ++i) {
      s.Set(bs::RunsByInning(i, side), Byte(g.RunsByInning[Z(side)][Z(i)]));
      s.Set(bs::ErrorsByInning(i, side), Byte(g.ErrorsByInning[Z(side)][Z(i)]));
    }
    for (int i = 1; i <= bf::kCountInnings; ++i) {
      h.Set(h.Tail(bh::HitsByInning(i, side)), Byte(g.HitsByInning[Z(side)][Z(i)]));
      h.Set(h.Tail(bh::BattersByInning(i, side)), Byte(g.BattersByInning[Z(side)][Z(i)]));
      h.Set(h.Tail(bh::WalksByInning(i, side)), Byte(g.WalksByInning[Z(side)][Z(i)]));
    }
    for (int p = 1; p <= 100; ++p) {
      s.Set(bs::BattingOrderKeys(p, side), Byte(g.LineupEntryByPlayer[Z(side)][Z(p)]));
      s.Set(bs::OutOfGameFlags(p, side), Byte(league::TeamLoader().OutOfGame[Z(side)][Z(p)]));
      s.Set(bs::PitchCounts(p, side), Byte(std::min(g.PitchesThrown[Z(side)][Z(p)], 250)));
      s.Set(bs::PermanentEpcs(p, side), Byte(league::DailyStatus().PermanentEPC[Z(side)][Z(p)]));
      s.Set(bs::PositionTexts(p, side), g.PositionsPlayedByPlayer[Z(side)][Z(p)]);
      s.Set(bs::WarmUpCounts(p, side), Byte(g.PitcherWarmUpCount[Z(side)][Z(p)]));
      s.Set(bs::WarmUpStates(p, side), Byte(g.PitcherWarmUpState[Z(side)][Z(p)]));
      s.Set(bs::EngineCounters(p, side), Byte(g.PlayerEngineCounter[Z(side)][Z(p)]));
    }
    for (int k = 1; k <= 10; ++k) {
      s.Set(bs::Fielders(k, side), Byte(g.FieldersByPosition[Z(side)][Z(k)]));
      s.Set(bs::SlotPositions(k, side), Byte(g.SlotPositions[Z(side)][Z(k)]));
      s.Set(bs::BattingOrders(k, side), Byte(g.BattingOrder[Z(side)][Z(k)]));
    }
    const int pitchers = std::clamp(g.PitchersUsedCount[Z(side)], 0, engine::kPitchersUsedPlaces);
    s.Set(bs::PitchersUsedCounts(side), Byte(std::min(pitchers, bf::kPitchersKept)));
    for (int k = 1; k <= bf::kPitchersKept; ++k) s.Set(bs::PitchersUsed(k, side), Byte(g.PitchersUsed[Z(side)][Z(k)]));
    for (int k = 1; k <= std::min(pitchers, bf::kPitcherBallsKept); ++k) {
      const int p = g.PitchersUsed[Z(side)][Z(k)];
      if (p >= 1 && p <= 100) s.Set(bs::PitcherBalls(k, side), Byte(g.PitcherBalls[Z(side)][Z(p)]));
    }
    // The starters by position (10 the designated hitter), as an import counts their starts.
    for (int k = 1; k <= 10; ++k)
      h.Set(h.Tail(bh::SideSlotMarkBytes(k, side)), Byte(engine::Finder().StartingFielders[Z(side)][Z(k)]));
  }
  h.Set(h.Tail(bh::RecapMark), bh::kRecapPresent);
  h.Set(h.Tail(bh::SlotMarksMark), bh::kSlotMarksPresent);
  h.Set(h.Tail(bh::PickoffsMark), bh::kPickoffsPresent);

  // The box players: each side's who took part, in roster order; past the
  // 25 the summary numbers, as lines of a record pair of their own packed
  // into its spare block.
  std::unique_ptr<BoxImage> spare;
  int spareLines[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side) {
    int n = 0;
    const int team = TeamOf(side);
    for (int p = 1; p <= 100; ++p) {
      auto& r = Player(side, p);
      if (r.Get(pr::TeamNumber) != team) continue;
      s.Set(bs::InjuryCodesMark, bs::kBlockPresent);
      s.Set(bs::InjuredFlagsMark, bs::kBlockPresent);
      s.Set(bs::InjuryCodes(p, side), Extra(side, p).Get(pe::InjuryStatus));
      const bool idle = g.PitchesThrown[Z(side)][Z(p)] == 0 && r.Pitching(3).Get(pl::Games) == 0 &&
                        r.BattingExtra(3).Get(be::Games) == 0 && g.LineupEntryByPlayer[Z(side)][Z(p)] == 0;
      if (idle && r.Get(pr::InjuredUntilMonth) > 0 && r.Get(pr::InjuredUntilDay) > 0) {
        if (Extra(side, p).Get(pe::InjuryFlag) == 1)
          s.Set(bs::SuspendedFlags(p, side), 1);
        else
          s.Set(bs::InjuredFlags(p, side), 1);
      }
      if (!IsBoxPlayer(side, p)) continue;
      if (n < bf::kBoxPlayers) {
        StoreBoxPlayer(box, side, p, ++n);
      } else if (spareLines[side] < bs::kSpareLinesPerSide) {
        if (!spare) spare = std::make_unique<BoxImage>();
        StoreBoxPlayer(*spare, side, p, ++spareLines[side]);
      }
    }
    s.Set(bs::DoublePlays(side), Byte(g.DoublePlaysTurned[Z(side)]));
    s.Set(bs::TriplePlays(side), Byte(g.TriplePlaysTurned[Z(side)]));
    // Pickoffs of the game: in a playoff game the playoff count less the
    // game's snapshot, never below 0. A place holding no figure of a league
    // game has none to store over the zero bytes.
    for (const int p : places.Of(side)) {
      if (playoff) {
        const int now = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].Pitching().Get(pl::Pickoffs);
        const int then = g.GameStatLines[Z(side)][Z(p)].Pitching().Get(pl::Pickoffs);
        h.Set(h.Tail(bh::PickoffCounts(p, side)), Byte(std::max(0, now - then)));
      } else {
        h.Set(h.Tail(bh::PickoffCounts(p, side)), Byte(Player(side, p).Pitching(3).Get(pl::Pickoffs)));
        h.Set(h.Tail(bh::CatcherPickoffCounts(p, side)), Byte(Extra(side, p).Get(pe::CatcherBytes, 3)));
      }
    }
  }

  if (spare) PackSpareLines(spare->BoxSummary, spare->BoxHeader, spareLines, s);

  s.Set(bs::GameDay, Byte(today.day));
  s.Set(bs::GameMonth, Byte(today.month));
  // Another letter stays as the box the game was read from holds it: the
  // buffers keep that box until this one is written.
  s.Set(bs::DayNight, g.DayNight == league::DayNight::Other ? Box().BoxSummary.Get(bs::DayNight)
                                                             : std::string(league::DayNightLetter(g.DayNight)));
  // One reading of the clock for both records' dates: they name the same save.
  const std::string saveDate = SaveDateText();
  s.Set(bs::SaveDateText, saveDate);
  s.Set(bs::HeadScheduleGameIndex, Integer(league::DailyStatus().ScheduleGameIndex));
  s.Set(bs::ScheduleGameIndex, Integer(league::DailyStatus().ScheduleGameIndex));

  // The play log, 200 entries a record.
  box.BoxPlayLog[1].Set(records::box_play_log::EntryCount, Integer(g.PlayLogCount));
  const auto& log = std::as_const(g).PlayLog;  // read only, as the cells above
  // An entry the game never reached is a default one: zero figures, which
  // the image holds already, and blank texts.
  const std::size_t logReached = log.Reached();
  for (int rec = 1; rec <= 2; ++rec)
    for (int k = 1; k <= records::box_play_log::kEntriesPerRecord; ++k) {
      namespace le = records::box_play_log_entry;
      auto dst = box.BoxPlayLog[Z(rec)].Entry(k);
      if (Z((rec - 1) * 200 + k) >= logReached) {
        dst.Set(le::Bases, std::string_view());
        dst.Set(le::Description, std::string_view());
        continue;
      }
      const auto& e = log[Z((rec - 1) * 200 + k)];
      // The descriptions' texts lie apart from the entries: asked for a few
      // entries ahead rather than waited for one by one.
      if (const std::size_t ahead = Z((rec - 1) * 200 + k + kPlayLogLookAhead);
          ahead <= Z(2 * records::box_play_log::kEntriesPerRecord))
        __builtin_prefetch(log[ahead].Description.data());
      dst.Set(le::Inning, Byte(e.Inning));
      dst.Set(le::Balls, Byte(e.Balls));
      dst.Set(le::Strikes, Byte(e.Strikes));
      dst.Set(le::Outs, Byte(e.Outs));
      dst.Set(le::Batter, Byte(e.Batter));
      dst.Set(le::BattingSide, Byte(e.BattingSide));
      dst.Set(le::VisitorRuns, Byte(e.VisitorRuns));
      dst.Set(le::HomeRuns, Byte(e.HomeRuns));
      dst.Set(le::Bases, e.Bases);
      dst.Set(le::Description, e.Description);
    }

  h.Set(h.Tail(bh::SaveDate), saveDate);
  h.Set(h.Tail(bh::HostMark), bh::kHostPresent);
  static const std::string version = "Version: " + std::to_string(league::kProgramMinorVersion) + "-" +
                                     std::to_string(league::kProgramRevision) + "-" +
                                     std::to_string(league::kProgramMajorVersion);
  h.Set(h.Tail(bh::ProgramVersion), version);
  const std::string host =
      g.InternetConnected && g.InternetHostTeam >= 1 && g.InternetHostTeam <= 80
          ? platform::Trim(league::League().teams.TeamTable[Z(g.InternetHostTeam)].Get(records::team::City))
          : "N/A";
  h.Set(h.Tail(bh::GameHost), host);
  h.Set(bh::FilmEntryCount, Integer(g.FilmEntryCount));
  h.Set(bh::InjuryNotesText, g.InjuryNotes);
  h.Set(bh::EjectionNotesText, g.EjectionNotes);
  h.Set(bh::ReservedNotesText, "");
  h.Set(h.Tail(bh::SkyConditionText), f.SkyCondition);
  h.Set(h.Tail(bh::StartTemperature), Byte(f.GameStartWeather.Temperature));
  h.Set(h.Tail(bh::StartWindSpeed), Byte(f.GameStartWeather.WindSpeed));
  h.Set(h.Tail(bh::StartWindDirection), f.GameStartWeather.WindDirection);
  h.Set(h.Tail(bh::StartPrecipitation), f.GameStartWeather.Precipitation);
  h.Set(h.Tail(bh::StartSky), f.GameStartWeather.SkyCondition);
  const int hitBatters = std::min(shared.HitByPitchCount, 10);
  h.Set(bh::HitByPitchNoteCount, Byte(hitBatters));
  // All ten places are written: the stored notes, the rest blank.
  for (int k = 1; k <= 10; ++k)
    h.Set(bh::HitByPitchNoteTexts, Z(k), k <= hitBatters ? std::string_view(shared.HitByPitchTexts[Z(k)]) : std::string_view());
  h.Set(h.Tail(bh::RunAccountingOuts), Byte(std::max(0, g.OutsWithoutErrors)));
  for (int k = 1; k <= engine::kRunnerAccountingFlags; ++k)
    h.Set(h.Tail(bh::RunnerAccountingFlags[Z(k)]), Byte(g.RunnerAccountingFlags[Z(k)]));
}

// The pitchers of record: their record numbers, lines and season figures.
void StoreDecisions(BoxImage& box, BoxDecisionSides sides) {
  auto& g = engine::TheGame();
  auto& s = box.BoxSummary;
  auto& h = box.BoxHeader;
  if (sides.winning == 0) {
    sides.winning = g.RunsBySide[2] >= g.RunsBySide[1] ? 2 : 1;
    sides.losing = 3 - sides.winning;
  }
  s.Set(bs::WinningSide, Byte(sides.winning));
  s.Set(bs::LosingSide, Byte(sides.losing));
  s.Set(bs::WinningPitcher, Byte(g.WinningPitcher));
  s.Set(bs::LosingPitcher, Byte(g.LosingPitcher));
  s.Set(bs::SavePitcher, Byte(g.SavePitcher));
  auto recordNumber = [](int side, int p) {
    return side >= 1 && side <= 2 && p >= 1 && p <= 100 ? Player(side, p).Get(pr::RecordNumber) : std::int16_t{0};
  };
  s.Set(bs::WinnerRecordNumber, recordNumber(sides.winning, g.WinningPitcher));
  s.Set(bs::LoserRecordNumber, recordNumber(sides.losing, g.LosingPitcher));
  s.Set(bs::SaverRecordNumber, recordNumber(sides.winning, g.SavePitcher));
  s.Set(bs::Complete, bs::kComplete);

  const bool playoff = engine::TheGame().Today.playoff;
  auto season = [&](int side, int p, auto field) -> int {
    if (side < 1 || side > 2 || p < 1 || p > 100) return 0;
    if (playoff) return league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].Pitching().Get(field);
    return Player(side, p).Pitching(2).Get(field);
  };
  h.Set(h.Tail(bh::SavePitcherSaves), Byte(g.SavePitcher >= 1 ? season(sides.winning, g.SavePitcher, pl::Saves) : 0));
  h.Set(h.Tail(bh::WinningPitcherWins), Byte(season(sides.winning, g.WinningPitcher, pl::Wins)));
  h.Set(h.Tail(bh::WinningPitcherLosses), Byte(season(sides.winning, g.WinningPitcher, pl::Losses)));
  h.Set(h.Tail(bh::LosingPitcherWins), Byte(season(sides.losing, g.LosingPitcher, pl::Wins)));
  h.Set(h.Tail(bh::LosingPitcherLosses), Byte(season(sides.losing, g.LosingPitcher, pl::Losses)));
  h.Set(h.Tail(bh::WinnerLine), DecisionLine(sides.winning, g.WinningPitcher));
  if (g.LosingPitcher > 0) h.Set(h.Tail(bh::LoserLine), DecisionLine(sides.losing, g.LosingPitcher));

  if (g.GameOver) {
    s.Set(bs::WinLossSaveTexts, 1, DecisionLine(sides.winning, g.WinningPitcher));
    s.Set(bs::WinLossSaveTexts, 2, DecisionLine(sides.losing, g.LosingPitcher));
    std::string save;
    // The replay season's saves, as the two lines above take its wins and losses.
    if (g.SavePitcher > 0 && g.SavePitcher <= 100)
      save = platform::RTrim(Player(sides.winning, g.SavePitcher).Get(pr::ShortName)) + " " +
             std::to_string(Player(sides.winning, g.SavePitcher).Pitching(2).Get(pl::Saves));
    s.Set(bs::WinLossSaveTexts, 3, save);
    for (int side = 1; side <= 2; ++side) s.Set(bs::TeamRecordTexts(side), TeamRecordText(TeamOf(side)));
  }
}

// The image is built in the bytes the file layer is handed: an open
// transaction keeps them as they are, with no copy taken of 180000 bytes.
// A new image's records are all zero bytes, as the bytes start: the image is
// taken over them as they stand rather than cleared a second time.
BoxImage* FreshBoxImage(std::string& bytes) {
  bytes.assign(sizeof(BoxImage), '\0');
  return std::launder(reinterpret_cast<BoxImage*>(bytes.data()));
}
static_assert(std::is_aggregate_v<BoxImage> && std::is_trivially_copyable_v<BoxImage> && alignof(BoxImage) == 1);

}  // namespace

// A longer report keeps its first 149 lines and says where it was cut,
// rather than writing each further line over the last place.
void StoreBoxScoreLines(records::BoxSummaryRecord& summary, records::BoxHeaderRecord& header,
                        const std::vector<std::string>& lines) {
  // Past the last place every further line is written into it: a longer
  // report ends with its own last line there.
  int kept = 0;
  for (const std::string& line : lines) {
    kept = std::min(kept + 1, kBoxLinesKept);
    header.Set(bh::BoxLines(kept), line);
    if (kept <= kSummaryLinesKept) summary.Set(bs::BoxLines(kept), line);
  }
  summary.Set(bs::BoxLineCount, Byte(std::min(kept, kSummaryLinesKept)));
  header.Set(bh::BoxLineCount, Byte(kept));
}

namespace {

// The six records of the game in memory, built in `bytes` apart from the
// buffers. The report file gets the scorecard only when `reportFile` is set.
BoxImage* BuildBoxImage(std::string& bytes, BoxDecisionSides sides, bool reportFile) {
  auto& box = Box();
  // Asked once for the box score and the store: neither adds a figure of the game.
  const GamePlaces places = PlacesWithGameFigures();
  // Every box written, a game's saved in progress too, rewrites the side files.
  const auto lines = BoxScoreLines(CurrentBoxPreferences(), false, places, SideFiles::Written);
  // The report file is the scorecard's, written below: the box score's own
  // lines would be written over at once.
  // The image is built apart and put into the buffers whole once written.
  // Its records are zeroed once by their own initial values.
  BoxImage* fresh = FreshBoxImage(bytes);
  StoreBoxScoreLines(fresh->BoxSummary, fresh->BoxHeader, lines);
  // The scorecard is closed before it is stored, whether or not it goes to
  // the report file.
  CloseScorecard();
  if (reportFile) WriteReportFile(ScorecardLines());
  StoreGame(*fresh, box.GameYear, box.BoxReportCaption, places);
  if (std::any_of(box.StarScores.begin(), box.StarScores.end(), [](std::uint8_t v) { return v != 0; })) {
    fresh->BoxSummary.Set(bs::StarScoresMark, bs::kBlockPresent);
    for (std::size_t k = 1; k <= box.StarScores.size(); ++k) fresh->BoxSummary.Set(bs::StarScores, k, box.StarScores[k - 1]);
  }
  StoreDecisions(*fresh, sides);
  return fresh;
}

void TakeImage(const BoxImage& image) {
  auto& box = Box();
  box.BoxSummary = image.BoxSummary;
  box.BoxHeader = image.BoxHeader;
  for (std::size_t side = 1; side <= 2; ++side) {
    box.BoxTeams[side] = image.BoxTeams[side];
    box.BoxPlayLog[side] = image.BoxPlayLog[side];
  }
  UnpackSpareLines(box);
}

}  // namespace

BoxSaveResult SaveBoxScore(const BoxFileName& name, BoxDecisionSides sides) {
  auto& box = Box();
  box.BoxSaveInProgress = 1;
  std::string bytes;
  BoxImage* fresh = BuildBoxImage(bytes, sides, true);
  BoxSaveResult result;
  // The buffers take the box only once it is written; the image is theirs
  // to copy before the file layer takes the bytes.
  result.ok = WriteBoxFileImage(name, std::move(bytes), [&](std::string_view) { TakeImage(*fresh); });
  if (!result.ok) {
    result.message = "The box file " + BoxFileWindowsPath(name) + " could not be written.";
  } else {
    box.BoxFileName = name.base;
  }
  box.BoxSaveInProgress = 0;
  return result;
}

std::string GameBoxImage() {
  auto& box = Box();
  box.BoxSaveInProgress = 1;
  std::string bytes;
  BuildBoxImage(bytes, {}, false);
  box.BoxSaveInProgress = 0;
  return bytes;
}

void TakeBoxImage(std::string_view image) {
  if (image.size() != sizeof(BoxImage)) return;
  auto copy = std::make_unique<BoxImage>();
  std::memcpy(static_cast<void*>(copy.get()), image.data(), sizeof(BoxImage));
  TakeImage(*copy);
}

BoxSaveResult WriteBoxFileOfGame(int gameNumber, BoxDecisionSides sides) {
  return SaveBoxScore(LeagueGameBox(gameNumber), sides);
}

}  // namespace halvar::season
