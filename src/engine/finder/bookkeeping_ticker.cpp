// The league ticker: a score snapshot of the game appended to "BBTICKER", and
// the one-line score of another game of the day shown under the scoreboard.
#include <algorithm>
#include <string>

#include "engine/finder/bookkeeping.h"
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/display_random.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "records/ticker_record.h"

namespace halvar::engine {

namespace {

namespace tk = records::ticker;

TickerView g_defaultTickerView;
platform::Binding<TickerView> g_tickerView{g_defaultTickerView};

// Clamps instead of letting the cast wrap, so 300 is stored as 255 and -1 as 0.
std::uint8_t AsByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// "Smith(10-5)": last name and the season's wins and losses before this game.
std::string PitcherRecordText(int side, int pitcher) {
  if (!bookkeeping::IsPlayer(pitcher)) return "";
  const auto& rec = bookkeeping::SidePlayer(side, pitcher);
  const auto line = rec.Pitching(2);
  return platform::Trim(rec.Text(records::player::LastName)) + "(" +
         std::to_string(line.Get(records::pitching_line::Wins)) + "-" +
         std::to_string(line.Get(records::pitching_line::Losses)) + ")";
}

void AdvanceClock(GameState& g) {
  // The clock holds still while the visitors' first turn at bat has neither a runner on base nor a
  // run; the test reads the game's state, not a count of snapshots.
  const bool firstSnapshot = g.Inning == 1 && g.BattingSide == 1 && platform::Trim(g.BasesOccupied).empty() &&
                             g.RunsByInning[1][1] == 0;
  if (firstSnapshot) return;
  // The last two digits are minutes, and 60 of them carry into the hour: 655 becomes 660 and then
  // 700. The test looks for exactly 60, so it relies on minutes that stay multiples of five.
  g.GameClock += 5;
  if (g.GameClock % 100 == 60) g.GameClock += 40;
}

records::TickerRecord EntryAt(const GameState& g, int entry) {
  records::TickerRecord rec;
  // Entries are numbered from 1. A number outside the stored list gives a freshly made record, and
  // an image shorter than the record fills only its front.
  if (entry < 1 || static_cast<std::size_t>(entry) > g.TickerRecords.size()) return rec;
  const std::string& image = g.TickerRecords[static_cast<std::size_t>(entry - 1)];
  std::copy_n(image.begin(), std::min(image.size(), rec.bytes.size()), rec.bytes.begin());
  return rec;
}

}  // namespace

platform::Binding<TickerView>& TickerViewBinding() { return g_tickerView; }
TickerView& CurrentTickerView() { return g_tickerView.Get(); }

void WriteTickerRecord() {
  GameState& g = TheGame();
  // The clock moves first, so the entry carries the new time; ShowTickerScore later compares
  // entries with this same clock.
  AdvanceClock(g);

  // At the maximum the count stops growing, and each further snapshot replaces the last entry, in
  // memory and in the file alike.
  g.TickerCount = std::min(g.TickerCount + 1, tk::kMaxEntries);
  const bool over = g.GameOver;
  const league::GameDay& today = engine::TheGame().Today;
  records::TickerRecord rec;
  rec.Set(tk::GameNumber, league::League().schedule.ScoresCount + 1);
  rec.Set(tk::GameMonth, AsByte(today.month));
  rec.Set(tk::GameDay, AsByte(today.day));
  rec.Set(tk::ClockTime, g.GameClock);
  rec.Set(tk::Inning, AsByte(g.Inning));
  rec.Set(tk::HalfInning, AsByte(g.BattingSide));
  rec.Set(tk::Final, over ? 1 : 0);
  rec.Set(tk::Text1, g.TickerFeatText);
  rec.Set(tk::Text2, g.TickerStrikeoutText);

  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const int other = g.RunsBySide[3 - s];
    rec.Set(tk::TeamNumbers, s, AsByte(league::Game().SideTeamNumber[s]));
    rec.Set(tk::Runs, s, AsByte(g.RunsBySide[s]));
    std::string text;
    if (g.FieldersByPosition[s][1] > 0) {
      // The last pitcher used; the one on the mound while the list names none.
      const int count = g.PitchersUsedCount[s];
      // PitchersUsed is read from index 1, so the count is itself the index of the last pitcher;
      // the bounds test keeps a count past the array from being used.
      const bool listed = count >= 1 && count < static_cast<int>(g.PitchersUsed[s].size());
      const int used = listed ? g.PitchersUsed[s][static_cast<std::size_t>(count)] : 0;
      text = PitcherRecordText(side, used > 0 ? used : g.FieldersByPosition[s][1]);
    }
    // A finished game replaces the text just built with the decision: the side with more runs
    // shows the winner, the other the loser. Level scores match neither test and keep the current
    // pitcher.
    if (over && g.RunsBySide[s] > other) text = "W:" + PitcherRecordText(side, g.WinningPitcher);
    if (over && g.RunsBySide[s] < other) text = "L:" + PitcherRecordText(side, g.LosingPitcher);
    rec.Set(tk::PitcherTexts, s, text);
  }

  std::string image(tk::kRecordLength, '\0');
  std::copy(rec.bytes.begin(), rec.bytes.end(), image.begin());
  if (g.TickerRecords.size() < static_cast<std::size_t>(g.TickerCount))
    g.TickerRecords.resize(static_cast<std::size_t>(g.TickerCount), std::string(tk::kRecordLength, '\0'));
  g.TickerRecords[static_cast<std::size_t>(g.TickerCount - 1)] = image;

  const std::string& folder = league::League().folders.LeagueFolder;
  // Without a league folder the snapshot stays in memory only, which is where ShowTickerScore
  // reads it.
  if (folder.empty()) return;
  const auto path = platform::HostPath(platform::JoinWindows(folder, std::string(tk::kFileName)));
  platform::RecordFile file(path, tk::kRecordLength);
  // The record number in the file is the entry's number in memory. A failed open or write only
  // warns; the entry in memory stays.
  if (!file.IsOpen() || !file.Write(g.TickerCount, rec.span()))
    platform::ShowMessage("The ticker file " + platform::ShownPathOf(path) + " could not be written.", "Warning!");
}

void ShowTickerScore() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  if (g.QuickZoomTarget.has_value()) return;

  if (g.TickerCount >= 2) {
    const auto& sides = league::Game().SideTeamNumber;
    const auto& teams = league::League().teams.TeamTable;
    bool last = false;
    // Which other game is shown is the screen's choice: its draws come from
    // the display's source, so a game watched plays as one played unseen.
    while (!last) {
      // The end of the search is drawn at the top of the pass, before the lines that skip an
      // entry, so a search that finds nothing still ends: each pass has 1 chance in 100 of being
      // the final one.
      last = platform::DisplayRandomNumber(100) == 1;
      const records::TickerRecord entry = EntryAt(g, platform::DisplayRandomNumber(g.TickerCount));
      if (entry.Get(tk::ClockTime) != g.GameClock) continue;
      const int visitor = entry.Get(tk::TeamNumbers, 1);
      const int home = entry.Get(tk::TeamNumbers, 2);
      if (visitor == sides[1] || visitor == sides[2] || home == sides[1] || home == sides[2]) continue;
      // A damaged entry naming a club outside the table is never shown.
      if (static_cast<std::size_t>(visitor) >= teams.size() || static_cast<std::size_t>(home) >= teams.size()) continue;
      std::string text = entry.Get(tk::Final) == 1 ? "Final " : "(" + std::to_string(entry.Get(tk::Inning)) + ")   ";
      text += platform::Trim(teams[static_cast<std::size_t>(visitor)].Get(records::team::City)) + " " +
              std::to_string(entry.Get(tk::Runs, 1)) + " " +
              platform::Trim(teams[static_cast<std::size_t>(home)].Get(records::team::City)) + " " +
              std::to_string(entry.Get(tk::Runs, 2));
      f.TickerCaption = "  " + text + "    ";
      CurrentTickerView().SetTickerCaption(f.TickerCaption);
      break;
    }
  }
  // Runs even when the search found no entry, in which case the earlier caption is left standing.
  CurrentTickerView().CentreTickerLabel();
}

}  // namespace halvar::engine
