// The box file reader: a stored game restored from its six records.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/core/finder_state.h"
#include "engine/core/play_values.h"
#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/box/box_save.h"

namespace halvar::season {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace bt = records::box_team;
namespace bf = records::box_file;
namespace le = records::box_play_log_entry;

// Widens a game index for a container's subscript. The index must not be negative: the cast would
// turn -1 into the largest size_t.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr int kHitByPitchNotesKept = 10;
constexpr int kAccountingLimit = 10;

// Steps 6 to 23 of the reader, from the buffers into `g` and its side values.
void RestoreGame(const BoxState& box, engine::GameState& g, const BoxSideTargets& to) {
  // TakeRead calls this once the read came back without a fault and, for an incomplete box, once
  // records 2 to 6 were cleared, so nothing here asks about either. Blocks that carry a mark are
  // taken only when it is set; otherwise the value is zeroed, taken from elsewhere or left as `g`
  // had it.
  const auto& s = box.BoxSummary;
  const auto& h = box.BoxHeader;
  // A caller that restores a game aside passes its own finder and shared values, and the
  // process-wide ones then stay untouched here. With none given the globals are filled, which is
  // where BattingNotesLines and GameInformationLines look for the note texts and the weather.
  engine::FinderState& f = to.finder != nullptr ? *to.finder : engine::Finder();
  engine::SharedGameValues& shared = to.shared != nullptr ? *to.shared : engine::SharedGame();

  // The count is cut to what the record keeps, but the loop below copies every kept place whatever
  // the count, so notes of a game loaded earlier are overwritten too.
  g.GameNoteCount = std::min<int>(h.Get(h.Tail(bh::GameNoteCount)), bf::kGameNotesKept);
  for (int k = 1; k <= bf::kGameNotesKept; ++k) {
    g.GameNoteInning[Z(k)] = h.Get(h.Tail(bh::GameNoteInnings[Z(k)]));
    g.GameNotePlayer[Z(k)] = h.Get(h.Tail(bh::GameNotePlayers[Z(k)]));
    g.GameNoteSide[Z(k)] = h.Get(h.Tail(bh::GameNoteSides[Z(k)]));
    g.GameNoteText[Z(k)] = platform::RTrim(h.Get(h.Tail(bh::GameNoteTexts[Z(k)])));
    g.GameNoteScores[1][Z(k)] = h.Get(h.Tail(bh::GameNoteVisitorScores[Z(k)]));
    g.GameNoteScores[2][Z(k)] = h.Get(h.Tail(bh::GameNoteHomeScores[Z(k)]));
    g.GameNoteKind[Z(k)] = h.Get(h.Tail(bh::GameNoteEffects[Z(k)]));
  }

  // The stolen-base and caught-stealing notes, each place by its side and kind.
  shared.StolenBaseLineCount = {};
  // Counts and lines are emptied first because the loop below counts up from what it finds;
  // without this a second load would append to the first game's lines.
  shared.CaughtStealingLineCount = {};
  for (auto& line : shared.StolenBaseLines) line = {};
  for (auto& line : shared.CaughtStealingLines) line = {};
  for (int place = 1; place <= 10; ++place) {
    const int side = h.Get(h.Tail(bh::BaseNoteSides[Z(place)]));
    const int kind = h.Get(h.Tail(bh::BaseNoteKinds[Z(place)]));
    // A place with another side or kind is passed over, and the rest are numbered afresh per side
    // and kind. Stored places (side 1, kind 1), (side 2, kind 1), (side 1, kind 1) leave
    // StolenBaseLineCount at 2 for side 1 and 1 for side 2, with the third text in
    // StolenBaseLines[2][1].
    if ((side != 1 && side != 2) || (kind != 1 && kind != 2)) continue;
    auto& count = (kind == 1 ? shared.StolenBaseLineCount : shared.CaughtStealingLineCount)[Z(side)];
    auto& lines = kind == 1 ? shared.StolenBaseLines : shared.CaughtStealingLines;
    ++count;
    lines[Z(count)][Z(side)] = platform::RTrim(h.Get(h.Tail(bh::BaseNoteTexts[Z(place)])));
  }

  // Without the mark these bytes are not taken for slot marks: every mark is set to zero instead.
  if (h.Get(h.Tail(bh::SlotMarksMark)) == bh::kSlotMarksPresent) {
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 10; ++k) g.SideSlotMarks[Z(side)][Z(k)] = h.Get(h.Tail(bh::SideSlotMarkBytes(k, side)));
  } else {
    g.SideSlotMarks = {};
  }

  g.FilmEntryCount = h.Get(bh::FilmEntryCount);
  g.InjuryNotes = platform::Trim(h.Get(bh::InjuryNotesText));
  g.EjectionNotes = platform::Trim(h.Get(bh::EjectionNotesText));
  f.SkyCondition = platform::Trim(h.Get(h.Tail(bh::SkyConditionText)));
  f.GameStartWeather.Temperature = h.Get(h.Tail(bh::StartTemperature));
  f.GameStartWeather.WindSpeed = h.Get(h.Tail(bh::StartWindSpeed));
  f.GameStartWeather.WindDirection = platform::Trim(h.Get(h.Tail(bh::StartWindDirection)));
  f.GameStartWeather.Precipitation = platform::Trim(h.Get(h.Tail(bh::StartPrecipitation)));
  f.GameStartWeather.SkyCondition = platform::Trim(h.Get(h.Tail(bh::StartSky)));
  // A box without the mark gives a clock of 0. The side play counters below have a mark of their
  // own; without it they keep the values `g` came in with.
  g.GameClock = s.Get(bs::GameClockMark) == bs::kBlockPresent ? s.Get(bs::GameClock) : 0;
  if (s.Get(bs::SidePlayCountersMark) == bs::kBlockPresent)
    for (int side = 1; side <= 2; ++side) g.SidePlayCounter[Z(side)] = s.Get(bs::SidePlayCounters(side));

  // The hit batters' notes, ten at most.
  const int hitBatters = std::min<int>(h.Get(bh::HitByPitchNoteCount), kHitByPitchNotesKept);
  shared.HitByPitchCount = hitBatters;
  // All texts are cleared, not just those up to the count, so a game with two hit batters does not
  // keep a third note from the one before.
  for (auto& text : shared.HitByPitchTexts) text.clear();
  for (int k = 1; k <= hitBatters; ++k) shared.HitByPitchTexts[Z(k)] = platform::RTrim(h.Get(bh::HitByPitchNoteTexts, Z(k)));

  // The run accounting: a value of 10 or more is none the game could hold.
  if (const int outs = h.Get(h.Tail(bh::RunAccountingOuts)); outs < kAccountingLimit) g.OutsWithoutErrors = outs;
  // Each flag is judged by itself: a stored 3 is taken, a stored 12 leaves that flag as `g` holds
  // it.
  for (int k = 1; k <= engine::kRunnerAccountingFlags; ++k)
    if (const int flag = h.Get(h.Tail(bh::RunnerAccountingFlags[Z(k)])); flag < kAccountingLimit)
      g.RunnerAccountingFlags[Z(k)] = flag;

  // The game's date and its day or night.
  g.Today.month = s.Get(bs::GameMonth);
  g.Today.day = s.Get(bs::GameDay);
  g.Today.year = s.Get(bs::GameYear);
  g.Inning = s.Get(bs::Inning);
  // Who batted last: the line score leaves out a home half never played.
  g.BattingSide = s.Get(bs::BattingSide);
  g.FieldingSide = s.Get(bs::FieldingSide);
  g.DayNight = league::DayNightOfLetter(s.Get(bs::DayNight));
  // Night gives 2; day and the kind that GameInformationLines captions as a playoff game both give
  // 1.
  g.DayNightCode = g.DayNight == league::DayNight::Night ? 2 : 1;
  g.GameType = league::GameKindOfLetter(platform::Trim(s.Get(bs::GameType)));
  for (int side = 1; side <= 2; ++side) {
    // A count above 10 reads as none left: 2 stays 2, while 255 becomes 0.
    const int left = s.Get(bs::ChallengesLeft(side));
    g.ChallengesLeft[Z(side)] = left > 10 ? 0 : left;
  }

  const int injuries = std::min<int>(h.Get(h.Tail(bh::InjuryLineCount)), 7);
  g.InjuryTextCount = injuries;
  for (int k = 1; k <= injuries; ++k) g.InjuryTexts[Z(k)] = platform::RTrim(h.Get(h.Tail(bh::InjuryLineTexts[Z(k)])));

  for (int base = 1; base <= 3; ++base) {
    // Only 1 to 100 passes as a chance; 101 becomes 0. The steal flag beside it is set by a stored
    // 1 and otherwise left alone.
    const int chance = s.Get(bs::StealChances(base));
    g.StealSuccessChance[Z(base)] = chance >= 1 && chance <= 100 ? chance : 0;
    if (s.Get(bs::StealFlags(base)) == 1) g.RunnerStealFlag[Z(base)] = 1;
  }

  for (int side = 1; side <= 2; ++side) {
    g.RunsBySide[Z(side)] = s.Get(bs::Runs(side));
    g.ErrorsBySide[Z(side)] = s.Get(bs::Errors(side));
    g.LeftOnBase[Z(side)] = s.Get(bs::LeftOnBase(side));
    g.ScorecardColumn[Z(side)] = s.Get(bs::ScorecardColumns(side));
    // Cut before use because the count bounds the loop below. The list is emptied first, so places
    // past the count hold no pitcher of an earlier game.
    const int pitchers = std::min<int>(s.Get(bs::PitchersUsedCounts(side)), bf::kPitchersKept);
    g.PitchersUsedCount[Z(side)] = pitchers;
    g.PitchersUsed[Z(side)] = {};
    for (int k = 1; k <= pitchers; ++k) g.PitchersUsed[Z(side)][Z(k)] = s.Get(bs::PitchersUsed(k, side));
    // The inning tables are emptied whole, place 0 included. That place matters for the hits: a
    // box without innings' counts puts the side's total there, and if it stayed it would be added
    // to the next game's innings.
    g.RunsByInning[Z(side)] = {};
    g.ErrorsByInning[Z(side)] = {};
    g.HitsByInning[Z(side)] = {};
    g.BattersByInning[Z(side)] = {};
    g.WalksByInning[Z(side)] = {};
    for (int i = 1; i <= bf::kRunInnings; ++i) {
      g.RunsByInning[Z(side)][Z(i)] = s.Get(bs::RunsByInning(i, side));
      g.ErrorsByInning[Z(side)][Z(i)] = s.Get(bs::ErrorsByInning(i, side));
    }
    if (h.Get(h.Tail(bh::RecapMark)) == bh::kRecapPresent) {
      for (int i = 1; i <= bf::kCountInnings; ++i) {
        g.HitsByInning[Z(side)][Z(i)] = h.Get(h.Tail(bh::HitsByInning(i, side)));
        g.BattersByInning[Z(side)][Z(i)] = h.Get(h.Tail(bh::BattersByInning(i, side)));
        g.WalksByInning[Z(side)][Z(i)] = h.Get(h.Tail(bh::WalksByInning(i, side)));
      }
    } else {
      // An older box keeps no innings' counts, only the side's hits: they
      // stand where the sum that is the side's hits finds them.
      g.HitsByInning[Z(side)][0] = s.Get(bs::Hits(side));
    }
    // The scorecard is turned on the way: the team record keeps its cells by place and column, the
    // game by side, column and place.
    for (int p = 1; p <= 100; ++p) {
      g.LineupEntryByPlayer[Z(side)][Z(p)] = s.Get(bs::BattingOrderKeys(p, side));
      g.PositionsPlayedByPlayer[Z(side)][Z(p)] = platform::Trim(s.Get(bs::PositionTexts(p, side)));
      g.PitcherInTexts[Z(side)][Z(p)] = box.BoxTeams[Z(side)].Get(bt::PitcherInTexts, Z(p));
      g.PitcherOutTexts[Z(side)][Z(p)] = box.BoxTeams[Z(side)].Get(bt::PitcherOutTexts, Z(p));
      for (int column = 1; column <= bf::kScorecardColumnsKept; ++column)
        g.PlateAppearanceTexts[Z(side)][Z(column)][Z(p)] =
            platform::RTrim(box.BoxTeams[Z(side)].Get(bt::ScorecardCells(p, column)));
    }
  }

  g.WinningPitcher = s.Get(bs::WinningPitcher);
  g.LosingPitcher = s.Get(bs::LosingPitcher);
  g.SavePitcher = s.Get(bs::SavePitcher);

  // The count is taken from the first record alone and held within the entries kept, as a damaged
  // one could be negative or too large.
  g.PlayLogCount = std::clamp<int>(box.BoxPlayLog[1].Get(records::box_play_log::EntryCount), 0, bf::kPlayLogEntries);
  for (int rec = 1; rec <= 2; ++rec)
    for (int k = 1; k <= records::box_play_log::kEntriesPerRecord; ++k) {
      // The second record continues the first: its entry 1 lands at (2 - 1) * 200 + 1 = 201. Both
      // records are copied whole whatever the count, so old entries past it are replaced.
      auto& e = g.PlayLog[Z((rec - 1) * 200 + k)];
      const auto src = box.BoxPlayLog[Z(rec)].Entry(k);
      e.Inning = src.Get(le::Inning);
      e.Balls = src.Get(le::Balls);
      e.Strikes = src.Get(le::Strikes);
      e.Outs = src.Get(le::Outs);
      e.Batter = src.Get(le::Batter);
      e.BattingSide = src.Get(le::BattingSide);
      e.VisitorRuns = src.Get(le::VisitorRuns);
      e.HomeRuns = src.Get(le::HomeRuns);
      e.Bases = platform::RTrim(src.Get(le::Bases));
      e.Description = platform::RTrim(src.Get(le::Description));
    }
}

}  // namespace

namespace {

// What the reader does once the records are in the buffers: steps 3 to 23.
BoxLoadResult TakeRead(const BoxFileRead& read, std::string message, engine::GameState& into, bool fast,
                       const BoxSideTargets& to) {
  // Box() is the one buffer both loaders have just read into, so a good read has already replaced
  // the box held there before.
  auto& box = Box();
  BoxLoadResult result{read.fault, read.complete, std::move(message)};
  // `into` has not been touched yet, so after a failed read the caller still has its game as it
  // was.
  if (!result.Ok()) return result;

  const auto& s = box.BoxSummary;
  for (int side = 1; side <= 2; ++side) {
    box.BoxTeamNumbers[Z(side)] = side == 1 ? s.Get(bs::VisitorTeamNumber) : s.Get(bs::HomeTeamNumber);
    box.BoxRuns[Z(side)] = s.Get(bs::Runs(side));
  }
  into.GameWinningRbiBatter[1] = s.Get(bs::GwrbiPlayer);
  const int gwrbiSide = s.Get(bs::GwrbiSide);
  // Place 0 holds the side and place 1 the batter. A side other than 1 or 2 is kept as 0, for
  // which GameInformationLines leaves the name blank.
  into.GameWinningRbiBatter[0] = gwrbiSide == 1 || gwrbiSide == 2 ? gwrbiSide : 0;
  // A fast load ends here with the team numbers, the runs and the game-winning batter taken; the
  // rest of `into` keeps what it held.
  if (fast) return result;

  box.GameYear = s.Get(bs::GameYear);
  // Records 2 to 6 of a box not marked complete count as empty.
  if (!read.complete) {
    // This has to come before RestoreGame, which reads the header, the teams and the log without
    // asking whether they were complete.
    box.BoxHeader.Clear();
    box.BoxHeader.SetManagerKinds("", "");
    for (auto& team : box.BoxTeams) team.Clear();
    for (auto& log : box.BoxPlayLog) log.Clear();
  }
  RestoreGame(box, into, to);
  // A record of an older layout holds other figures where the pitchers'
  // season figures stand now.
  if (box.BoxHeader.Get(box.BoxHeader.Tail(bh::RecapMark)) != bh::kRecapPresent)
    for (const auto field : {bh::SavePitcherSaves, bh::WinningPitcherWins, bh::WinningPitcherLosses,
                             bh::LosingPitcherWins, bh::LosingPitcherLosses})
      box.BoxHeader.Set(box.BoxHeader.Tail(field), std::uint8_t{0});
  return result;
}

// The day's game is the box's scheduled one; the report of it is captioned by
// its schedule entry's headline.
void TakeScheduleEntry(const BoxState& box) {
  // LoadBoxScore comes here after a full load from a league file. LoadBoxImage does not, so a game
  // held in memory leaves the day's schedule place alone.
  auto& daily = league::DailyStatus();
  daily.ScheduleGameIndex = box.BoxSummary.Get(bs::HeadScheduleGameIndex);
  const auto& schedule = league::League().schedule;
  const int index = daily.ScheduleGameIndex;
  // An index of 0 or less, past the count or past the table leaves the caption as it was;
  // ScheduleGameIndex has been set by then.
  if (index > 0 && index <= schedule.ScheduleCount && Z(index) < schedule.ScheduleTable.size())
    Box().BoxReportCaption = schedule.ScheduleTable[Z(index)].Get(records::schedule_game::Headline);
}

}  // namespace

// A stored result settles it alone. Otherwise the league's season decides: four places of the team
// table are sampled, those past its end are skipped, and one club of 2003 or later is enough.
// Samples of 1998 and then 2005 give true at the second.
bool BoxInCurrentLayout(int resultMark) {
  if (resultMark == records::schedule_game::kResultStored) return true;
  constexpr int kCurrentLayoutSeason = 2003;
  const auto& clubs = league::League().teams.TeamTable;
  for (const int sample : {1, 11, 41, 51})
    if (Z(sample) < clubs.size() && clubs[Z(sample)].Get(records::team::Year) >= kCurrentLayoutSeason) return true;
  return false;
}

// Games are numbered from 1. A number outside the scores, such as 11 with ScoresCount at 10, gives
// 0 rather than a read past the table.
int ScoreResultMark(int gameNumber) {
  const auto& schedule = league::League().schedule;
  if (gameNumber < 1 || gameNumber > schedule.ScoresCount || Z(gameNumber) >= schedule.ScoresTable.size()) return 0;
  return schedule.ScoresTable[Z(gameNumber)].Get(records::game_score::ResultMark);
}

// The layout is asked before the file is opened, so a refused box leaves the buffers and `into`
// alone and comes back with `read` false. The schedule entry is taken last because it reads the
// summary that this load has put in the buffer.
BoxLoadResult LoadBoxScore(const BoxFileName& name, engine::GameState& into, bool fast, const BoxSideTargets& to,
                           int resultMark) {
  if (!BoxInCurrentLayout(resultMark)) {
    BoxLoadResult closed;
    closed.read = false;
    return closed;
  }
  const BoxFileRead read = ReadBoxFile(name, Box());
  BoxLoadResult result = TakeRead(read, BoxFileFaultMessage(name, read.fault), into, fast, to);
  if (result.Ok() && !fast) TakeScheduleEntry(Box());
  return result;
}

// There is no layout check and no schedule step here. The load is a full one, and with no targets
// passed on, the finder and shared values it fills are the process-wide ones.
BoxLoadResult LoadBoxImage(std::string_view image, engine::GameState& into) {
  const BoxFileRead read = ReadBoxImage(image, Box());
  return TakeRead(read, read.fault == BoxFileFault::None ? "" : "The box does not hold a whole game.", into, false, {});
}

// Adds the played part of a resumed playoff game to the players' playoff totals, so that the notes
// can measure the game as total minus snapshot. A player with 5 hits before the game and 2 in it
// ends with a snapshot of 5 and a total of 7, which BattingFigure reads as 2 and 7. Outside the
// playoffs, or once done, nothing happens.
void SnapshotPlayoffStatLines() {
  auto& g = engine::TheGame();
  if (!engine::TheGame().Today.playoff || g.PlayoffLinesRestored == 1) return;
  namespace bl = records::batting_line;
  namespace be = records::batting_extras;
  namespace pl = records::pitching_line;
  namespace fl = records::fielding_line;
  namespace ps = records::playoff_stats;
  // The snapshot comes before the first addition; taken later it would already hold this game's
  // part, and the notes' difference would lose it.
  engine::TakePlayoffSnapshot(g);
  auto add = [](auto dst, const auto& src, auto field) { dst.Set(field, dst.Get(field) + src.Get(field)); };
  auto& loader = league::TeamLoader();
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) {
      const auto& player = loader.GamePlayers[Z(side)][Z(p)];
      auto& po = loader.GamePlayoffStats[Z(side)][Z(p)];
      for (int hand = 1; hand <= 2; ++hand) {
        // Set 3 goes to the playoff line against left and set 6 to the one against right; the same
        // pair serves what a pitcher allowed.
        const std::size_t set = hand == 1 ? 3 : 6;
        const std::size_t entry = hand == 1 ? ps::kVsLeft : ps::kVsRight;
        // A braced list in a range-for takes fields of one type, so a field of another type needs
        // a list or a call of its own, as below.
        for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn}) {
          add(po.Batting(entry), player.Batting(set), f);
          add(po.PitchingAllowed(entry), player.PitchingAllowed(set), f);
        }
        for (auto f : {bl::HomeRuns, bl::Triples, bl::Doubles, bl::HitByPitch, bl::SacrificeHits, bl::SacrificeFlies}) {
          add(po.Batting(entry), player.Batting(set), f);
          add(po.PitchingAllowed(entry), player.PitchingAllowed(set), f);
        }
      }
      for (auto f : {be::Runs, be::StolenBases, be::CaughtStealing}) add(po.BattingExtra(), player.BattingExtra(3), f);
      for (auto f : {pl::EarnedRuns, pl::RunsAllowed, pl::BattersFaced, pl::OutsPitched})
        add(po.Pitching(), player.Pitching(3), f);
      add(po.Pitching(), player.Pitching(3), pl::DoublePlaysInduced);
      // Each position is added by itself because the errors, assists and great plays of the notes
      // are measured position by position against the snapshot.
      for (int position = 1; position <= 9; ++position) {
        for (auto f : {fl::Putouts, fl::Assists}) add(po.Fielding(position), player.Fielding(position, 3), f);
        for (auto f : {fl::Games, fl::Errors, fl::DoublePlays, fl::TriplePlays, fl::GreatPlays})
          add(po.Fielding(position), player.Fielding(position, 3), f);
      }
    }
  // A second resume of the same game must not add the played part again.
  g.PlayoffLinesRestored = 1;
}

}  // namespace halvar::season
