// The score record of a posted game and the result of its schedule entry.
#include "season/posting/score_record.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/schedule.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/game_score_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace gs = records::game_score;
namespace sg = records::schedule_game;
namespace po = records::playoff;
namespace pl = records::pitching_line;

namespace {

// A tail of 10 bytes or more at the end of the file therefore still takes up a game number, while
// a shorter one is passed over and the next record is written from where it starts.
constexpr std::size_t kScoreSlack = gs::kRecordLength - 10;  // a piece shorter than 10 bytes is not a record

// Built from the league folder in use at the time of the call. The host form opens the file, the
// Windows form goes into messages.
leaguefile::FilePath ScoresFile() {
  return leaguefile::InFolder(league::League().folders.LeagueFolder, league::kScoresFileName);
}

std::uint8_t ByteTotal(long long value) { return Held<std::uint8_t>(value); }

// The day of posting by the computer's local clock, not the day the game was played. Months count
// from 0 and years from 1900 in tm, so month 3, day 7, year 125 gives "04-07-2025".
std::string PostedDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return text;
}

// A side's wins and losses after this game: the season's in a league game,
// the current series' in a playoff game.
std::pair<int, int> SideRecord(int side) {
  const PostingState& s = S();
  // The club's totals are returned as they stand, so they must already include this game. The
  // playoff branch below adds the game itself, so there the series table must not yet include it.
  if (LeagueGame()) {
    const auto& club = SideClub(side);
    return {club.Get(records::team::Wins), club.Get(records::team::Losses)};
  }
  const int series = s.PlayoffSeries;
  const int bracket = league::League().playoffs.CurrentBracket;
  // A series or bracket outside the table gives 0-0 instead of a read past its end.
  if (series < 0 || series > po::kSeries || bracket < 0 || bracket > 6) return {0, 0};
  const auto& r = league::League().playoffs.PlayoffTable[At(bracket)];
  const auto i = static_cast<std::size_t>(series);
  // The table keeps wins by entrant, not by side, and one entrant's wins are the other's losses.
  // With 2 wins for the first entrant and 1 for the second, the second reads 2-1, is swapped to
  // 1-2, and stands at 2-2 after winning this game. A tie adds to neither.
  int wins = r.Get(po::FirstEntrantWins, i), losses = r.Get(po::SecondEntrantWins, i);
  if (r.Get(po::SecondEntrants, i) == SideTeam(side)) std::swap(wins, losses);
  if (!s.TieGame) (side == s.WinningSide ? wins : losses) += 1;
  return {wins, losses};
}

// "  5-12 ": the wins right-aligned in three characters, the losses left-aligned in three.
std::string ScoreTeamText(int wins, int losses) {
  // Padding before cutting keeps the text at seven characters: 100 wins and 62 losses give "100-62
  // ".
  return platform::Right("  " + platform::Str(wins), 3) + "-" + platform::Left(Digits(losses) + "  ", 3);
}

}  // namespace

// A place off the roster, such as 0 for no pitcher, gives an empty line. The wins, losses or saves
// are printed as the pitcher's line holds them at the call, so this game's decision shows only if
// it was added before. A decision ends like "12-4", a save in a single number like "9".
std::string PitcherDecisionLine(int side, int place, bool saves) {
  if (place < 1 || place > kRosterPlaces) return {};
  const auto& rec = Player(side, place);
  const auto line = LeagueGame() ? rec.Pitching(records::stat_set::kReplay) : PlayoffLine(side, place).Pitching();
  const std::string name = platform::RTrim(rec.Text(records::player::ShortName));
  if (saves) return name + " " + Digits(line.Get(pl::Saves));
  return name + " " + Digits(line.Get(pl::Wins)) + "-" + Digits(line.Get(pl::Losses));
}

namespace {

int NextGameNumberIn(const std::filesystem::path& scores) {
  const auto length = platform::FileLength(scores);
  return static_cast<int>(leaguefile::CountWithSlack(length, gs::kRecordLength, kScoreSlack)) + 1;
}

}  // namespace

// Nothing is reserved: the number is worked out from the file's length, so calls without an append
// between them give the same one.
int NextGameNumber() { return NextGameNumberIn(ScoresFile().host); }

// Sets the game number and box file name in the shared state as well as writing the record.
// PostScheduleResult copies that box name, so it has to run after this.
void AppendScoreRecord() {
  engine::GameState& g = G();
  PostingState& s = S();
  auto& schedule = league::League().schedule;
  const auto& daily = league::DailyStatus();
  // Looked up once: the number, the write and its message all name this file.
  const leaguefile::FilePath scores = ScoresFile();
  const int n = NextGameNumberIn(scores.host);
  s.GameNumber = n;
  records::GameScoreRecord r;
  r.Set(gs::ResultMark, sg::kResultStored);
  r.Set(gs::GameKind, PlayoffGame() ? "P" : "L");
  // A game without a usable schedule entry counts as the first of its day.
  int gameOfDay = 1;
  if (daily.TickerAvailable && daily.ScheduleGameIndex > 0 && At(daily.ScheduleGameIndex) < schedule.ScheduleTable.size())
    gameOfDay = schedule.ScheduleTable[At(daily.ScheduleGameIndex)].Get(sg::GameOfDay);
  r.Set(gs::GameOfDay, gameOfDay);
  r.Set(gs::Month, Held<std::uint8_t>(engine::TheGame().Today.month));
  r.Set(gs::Day, Held<std::uint8_t>(engine::TheGame().Today.day));
  r.Set(gs::Year, Held<std::int16_t>(GameYear()));
  r.Set(gs::PostedDate, PostedDate());
  r.Set(gs::Headline, s.ResultHeadline);
  r.Set(gs::InjuryNote, g.InjuryNotes);
  r.Set(gs::Innings, ByteTotal(g.Inning));
  r.Set(gs::FormatMark, gs::kExtendedLayout);
  r.Set(gs::ScheduleGameIndex, Held<std::int16_t>(daily.ScheduleGameIndex));
  r.Set(gs::GameHeadline, g.GameHeadline);
  for (int side = 1; side <= 2; ++side) {
    r.Set(gs::SummaryLines, At(side), g.TeamSummaryLines[At(side)]);
    for (int star = 1; star <= 3; ++star) {
      // The record interleaves the sides star by star: star 1 takes places 1 and 2, star 2 takes 3
      // and 4, star 3 takes 5 and 6. The sources are indexed in opposite orders, lines by side
      // then star, scores by star then side.
      const std::size_t k = At(2 * (star - 1) + side);
      const std::string& line = g.StarLines[At(side)][At(star)];
      // A place without a star holds character code 0 throughout.
      if (line.empty())
        r.view().Fill(gs::StarLines[k].offset, gs::StarLines[k].kWidth, 0);
      else
        r.Set(gs::StarLines, k, line);
      r.Set(gs::StarFlags, k, ByteTotal(s.StarScores[At(star)][At(side)]));
    }
  }
  for (int side = 1; side <= 2; ++side) {
    const auto i = At(side);
    r.Set(side == 1 ? gs::VisitorTeam : gs::HomeTeam, Held<std::uint8_t>(SideTeam(side)));
    // Six totals in pairs, visitor first: runs in 1 and 2, hits in 3 and 4, errors in 5 and 6.
    r.Set(gs::TeamTotals, i, ByteTotal(g.RunsBySide[i]));
    r.Set(gs::TeamTotals, i + 2, ByteTotal(HitsBySide(side)));
    r.Set(gs::TeamTotals, i + 4, ByteTotal(g.ErrorsBySide[i]));
    r.Set(gs::HomeRunsBySide, i, ByteTotal(s.TeamHomeRuns[i]));
    const auto [wins, losses] = SideRecord(side);
    r.Set(gs::TeamTexts, i, ScoreTeamText(wins, losses));
  }
  // The save line is blanks unless there is a save; the schedule's keeps what it held.
  r.Set(gs::PitcherLines, 3, "");
  if (!s.TieGame) {
    r.Set(gs::PitcherLines, 1, PitcherDecisionLine(s.WinningSide, g.WinningPitcher, false));
    r.Set(gs::PitcherLines, 2, PitcherDecisionLine(s.LosingSide, g.LosingPitcher, false));
    if (g.SavePitcher > 0) r.Set(gs::PitcherLines, 3, PitcherDecisionLine(s.WinningSide, g.SavePitcher, true));
  }
  g.BoxFileName = "BOX" + Digits(n);
  r.Set(gs::BoxFileName, g.BoxFileName);

  // Asked before the write changes the file. Only a copy that matched until then can be kept up by
  // adding this one record; any other is dropped.
  const bool keptCurrent = league::ScoresCopyCurrent();
  platform::RecordFile file(scores.host, gs::kRecordLength);
  if (!file.IsOpen() || !file.Write(n, r.span())) {
    // A failed write may have left part of a record behind, so the copy can't be relied on. The
    // table in memory is not touched yet.
    league::ForgetScoresCopy();
    throw std::runtime_error("the scores file " + scores.windowsPath + " could not be written");
  }
  if (keptCurrent)
    league::KeepScoreWritten(n, r.span());
  else
    league::ForgetScoresCopy();
  // The table is indexed by game number from 1, so game 57 needs 58 places.
  if (At(n) >= schedule.ScoresTable.size()) schedule.ScoresTable.resize(At(n) + 1);
  schedule.ScoresTable[At(n)] = r;
  schedule.ScoresCount = n;
}

// Playoff games and games without a valid schedule entry leave the schedule as it was.
void PostScheduleResult() {
  const engine::GameState& g = G();
  const PostingState& s = S();
  auto& schedule = league::League().schedule;
  const int index = league::DailyStatus().ScheduleGameIndex;
  if (PlayoffGame() || index <= 0 || index > schedule.ScheduleCount || At(index) >= schedule.ScheduleTable.size())
    return;
  records::ScheduleGameRecord& e = schedule.ScheduleTable[At(index)];
  e.Set(sg::Headline, s.ResultHeadline);
  e.Set(sg::ResultMark, sg::kResultStored);
  e.Set(sg::Innings, ByteTotal(g.Inning));
  // Rain that only held the game up leaves it a full game.
  e.Set(sg::RainShortened, g.ResultCode == engine::ResultCode::RainedOut || g.GameCalledByRain == 1 ? "Y" : "N");
  for (int side = 1; side <= 2; ++side) {
    const auto i = At(side);
    e.Set(sg::TeamTotals, i, ByteTotal(g.RunsBySide[i]));
    e.Set(sg::TeamTotals, i + 2, ByteTotal(HitsBySide(side)));
    e.Set(sg::TeamTotals, i + 4, ByteTotal(g.ErrorsBySide[i]));
    const auto& club = SideClub(side);
    // Unpadded here, "5-12", unlike the fixed-width text of the score record.
    e.Set(sg::TeamTexts, i, Digits(club.Get(records::team::Wins)) + "-" + Digits(club.Get(records::team::Losses)));
  }
  // The entry is edited in place, so after a tie all three pitcher lines keep what they held.
  if (!s.TieGame) {
    e.Set(sg::PitcherLines, 1, PitcherDecisionLine(s.WinningSide, g.WinningPitcher, false));
    if (g.SavePitcher > 0) e.Set(sg::PitcherLines, 3, PitcherDecisionLine(s.WinningSide, g.SavePitcher, true));
    e.Set(sg::PitcherLines, 2, PitcherDecisionLine(s.LosingSide, g.LosingPitcher, false));
  }
  e.Set(sg::Status, "P");
  e.Set(sg::InjuryNote, g.InjuryNotes);
  e.Set(sg::BoxFileName, g.BoxFileName);
  // Only this game's record is rewritten, at its own number. An exception is the only sign of
  // failure the caller gets.
  const auto path = platform::HostPath(league::ScheduleFilePath());
  platform::RecordFile file(path, sg::kRecordLength);
  if (!file.IsOpen() || !file.Write(index, e.span()))
    throw std::runtime_error("the schedule file " + league::ScheduleFilePath() + " could not be written");
}

}  // namespace halvar::season
