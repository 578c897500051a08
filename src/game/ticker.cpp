// The out-of-town scoreboard's rows and geometry.
#include "game/ticker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "records/ticker_record.h"

namespace halvar::game {
namespace {

namespace tk = records::ticker;

// Builds the text rows of the out-of-town scoreboard, decides when it may be shown, and works out
// where its panel and grid go. TickerRows decodes the game's stored records one at a time, filters
// them by clock and by club, and turns each game it keeps into three rows. The layout is plain
// arithmetic on the sizes passed in and shares no state with the rows.
constexpr double kInset = 45;
constexpr double kBelowScoreboard = 90;
constexpr double kInningColumn = 500;
constexpr double kPanelWidths = 1.5;  // scoreboards

records::TickerRecord RecordAt(std::size_t index) {
  records::TickerRecord rec;
  const std::string& image = engine::TheGame().TickerRecords[index];
  // The shorter length bounds the copy: a longer image is cut, and a shorter one fills only the
  // front of the record.
  std::copy_n(image.begin(), std::min(image.size(), rec.bytes.size()), rec.bytes.begin());
  return rec;
}

std::string TeamField(int team, bool abbreviation) {
  const auto& table = league::League().teams.TeamTable;
  // A negative or too large team number gives an empty name instead of reading outside the table.
  if (team < 0 || static_cast<std::size_t>(team) >= table.size()) return "";
  const auto& t = table[static_cast<std::size_t>(team)];
  return platform::Trim(abbreviation ? t.Get(records::team::Abbreviation) : t.Get(records::team::City));
}

}  // namespace

Permission TickerMenuTest(const ScreenTurn& turn) {
  if (turn.turnLightRed) return {Verdict::Beep, "", "", 0};
  const bool rule = league::League().rules.LeagueRules.Get(records::league_rules::Ticker) == 1;
  // Both the game's own availability and the league rule are needed; either one missing brings the
  // same message.
  if (!league::DailyStatus().TickerAvailable || !rule)
    return {Verdict::Message, kTickerNotAvailable, "Invalid Choice!", 0};
  return {Verdict::Allowed, "", "", 0};
}

bool TickerShownAfterZoom() {
  return engine::TheGame().GameType != league::GameKind::Exhibition &&
         league::League().rules.LeagueRules.Get(records::league_rules::Ticker) == 1;
}

std::vector<TickerRow> TickerRows() {
  const auto& g = engine::TheGame();
  std::vector<TickerRow> rows{{{"Inn", "Score", "Pitching"}, false}};
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // number; the table's size then caps it.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(g.TickerCount, 0)), g.TickerRecords.size());
  const auto& sides = league::Game().SideTeamNumber;
  // Indexed by game number from 0 to kMaxEntries inclusive, hence the extra place.
  std::vector<bool> shown(tk::kMaxEntries + 1, false);
  for (std::size_t i = 0; i < count; ++i) {
    const records::TickerRecord rec = RecordAt(i);
    const int game = rec.Get(tk::GameNumber);
    if (game < 0 || game > tk::kMaxEntries || shown[static_cast<std::size_t>(game)]) continue;
    const int clock = rec.Get(tk::ClockTime);
    const bool final = rec.Get(tk::Final) == 1;
    // With the game clock at 130, a record stamped 130 is kept, one stamped 120 only if final, and
    // one stamped 140 not at all.
    if (!(clock == g.GameClock || (final && clock < g.GameClock))) continue;
    const int visitor = rec.Get(tk::TeamNumbers, 1), home = rec.Get(tk::TeamNumbers, 2);
    if (visitor == sides[1] || visitor == sides[2] || home == sides[1] || home == sides[2]) continue;
    // Marked only once every test has passed, so a rejected record does not hide a later one of
    // the same game.
    shown[static_cast<std::size_t>(game)] = true;

    TickerRow first;
    // A final game shows F; otherwise half 2 of inning 7 gives B7 and any other half value T7.
    first.cells[0] = final ? " F" : (rec.Get(tk::HalfInning) == 2 ? "B" : "T") + std::to_string(rec.Get(tk::Inning));
    first.cells[1] = " " + TeamField(visitor, false) + platform::Str(rec.Get(tk::Runs, 1)) + " " +
                     TeamField(home, false) + platform::Str(rec.Get(tk::Runs, 2));
    first.cells[2] = TeamField(visitor, true) + ": " + platform::Trim(rec.Get(tk::PitcherTexts, 1)) + "    " +
                     TeamField(home, true) + ": " + platform::Trim(rec.Get(tk::PitcherTexts, 2));
    rows.push_back(first);
    rows.push_back({{"", " " + platform::Trim(rec.Get(tk::Text1)), " " + platform::Trim(rec.Get(tk::Text2))}, false});
    rows.push_back({{"", "", ""}, true});
  }
  return rows;
}

TickerPanelLayout LayOutTickerPanel(const Rect& scorePicture, double panelHeight, double labelWidth,
                                    double labelHeight, double closeMarkWidth, double closeMarkHeight) {
  TickerPanelLayout l;
  l.panel.width = kPanelWidths * scorePicture.width;
  l.panel.height = panelHeight;
  l.label = {kInset, kInset, labelWidth, labelHeight};
  l.closeMark = {l.panel.width - closeMarkWidth - kInset, l.label.top, closeMarkWidth, closeMarkHeight};
  l.grid.width = std::max(0.0, l.panel.width - 2 * kInset);
  // Leaves one inset above the grid and one below. A panel 3000 high with a label 300 high gives
  // 3000 - 300 - 45 - 90 = 2565; the grid starts at 390 and ends at 2955.
  l.grid.height = std::max(0.0, l.panel.height - l.label.height - l.label.top - 2 * kInset);
  l.grid.left = kInset;
  l.grid.top = l.label.top + l.label.height + kInset;
  // Lines up the two centres. A picture 4000 wide at left 1000 gets a panel 6000 wide at 2000 +
  // 1000 - 3000 = 0.
  l.panel.left = scorePicture.width / 2 + scorePicture.left - l.panel.width / 2;
  l.panel.top = scorePicture.top + scorePicture.height + kBelowScoreboard;
  // The two text columns share what the inning column leaves: a grid of 5910 gives 2705 each.
  // Rounding can put the total up to one unit off the grid's width.
  const double score = std::round((l.grid.width - kInningColumn) / 2);
  l.columnWidths = {kInningColumn, std::max(0.0, score), std::max(0.0, score)};
  return l;
}

}  // namespace halvar::game
