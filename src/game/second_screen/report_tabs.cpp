/*
 * Makes the text rows of the second screen's report tabs and the game screen's leader lists.
 * ReportTabRows picks a report by tab and puts a left margin on its lines, while
 * GameScreenLeaderLines returns leader lines directly, with no report file and no margin. Both
 * take league figures from Tables, which keeps one built set in gCache and rebuilds it when its
 * keys no longer match. The leader builders rank the grid rows once per category, then
 * LeaderWriter filters them by league and sets them in up to three fixed columns. The figures
 * shown are worked out from the player records, with the grids giving only order and
 * qualification.
 */
#include "game/second_screen/report_tabs.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/game_state.h"
#include "game/ingame_reports.h"
#include "league/files/league_state.h"
#include "opening/news_tables.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "reports/leaders/league_reports.h"
#include "records/game_setup_record.h"
#include "records/stat_lines.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"
#include "season/saves/saved_game.h"

namespace halvar::game::second_screen {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;

// A negative number would turn into a huge index here, so callers test the sign before they
// convert.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Counted from 0, these are the columns where an entry begins. With 14-character names and a
// three-character count an entry is 2+1+14+3+1+3 = 24 wide, so one at 32 ends before 62.
constexpr std::size_t kSecondStop = 32;  // positions 33 and 63, counted from 1
constexpr std::size_t kThirdStop = 62;
constexpr std::size_t kNameWidth = 14;

// The opening page's tables of the league files as they stand; built again
// only when a file of the league has changed since.
struct LeaderCache {
  // Empty until the first build and again after a state reset. The other three fields are the keys
  // it was built under.
  std::optional<opening::NewsTables> tables;
  std::uint64_t changes = 0;
  platform::FileStamp players;
  std::string folder;
};
LeaderCache gCache;
const platform::StateResetRegistrar kCacheReset{"second screen leader tables", [] { gCache = LeaderCache{}; }};

const opening::NewsTables& Tables() {
  const std::string& folder = league::League().folders.LeagueFolder;
  // The stamp and the change count are taken before the build, so a change counted while it runs
  // leaves the stored keys behind and the next call builds again.
  const platform::FileStamp stamp = platform::StampOf(season::LeagueFolderFile(pr::kFileName));
  const std::uint64_t changes = platform::ChangeCountOfLayer();
  // Any one differing key forces a rebuild. A result whose `built` is false is kept too, and is
  // not retried until a key changes.
  if (!gCache.tables || gCache.folder != folder || !(gCache.players == stamp) || gCache.changes != changes) {
    // Shown beside a game: the league's clubs are left as they are.
    gCache.tables = opening::BuildNewsTables(opening::ClubRepairs::kOnCopy);
    gCache.folder = folder;
    gCache.players = stamp;
    gCache.changes = changes;
  }
  // The reference points into the cache: a later rebuild or a state reset replaces what it refers
  // to, so use it at once and don't store it.
  return *gCache.tables;
}

struct Item {
  int player = 0;  // 0: no item
  std::string value;
};

std::string Item2(int rank) {
  std::string n = std::to_string(rank);
  return n.size() < 2 ? " " + n : n;
}
// Right-aligned to three characters so the figures line up: 7 becomes "  7", and 1234 keeps all
// four digits.
std::string Count(long long n) {
  std::string t = std::to_string(n);
  return t.size() < 3 ? std::string(3 - t.size(), ' ') + t : t;
}

// Keeps a reference to the input, which must outlive the writer.
class LeaderWriter {
 public:
  LeaderWriter(const LeaderInput& in, std::size_t nameWidth) : in_(in), nameWidth_(nameWidth) {}
  const records::PlayerRecord& Player(int p) const { return in_.players[Z(p)]; }
  int Set() const { return in_.statisticSet; }

  // Empty when there is no item or the number lies outside the player table; Line relies on that
  // to skip the column. Name and abbreviation are cut or padded to fixed widths so the values
  // align, and a team number out of range gives three blanks.
  std::string Entry(int rank, const Item& item) const {
    if (item.player <= 0 || Z(item.player) >= in_.players.size()) return "";
    const auto& r = Player(item.player);
    std::string name = platform::Left(r.Get(pr::LastName), nameWidth_);
    name.resize(nameWidth_, ' ');
    const int team = r.Get(pr::TeamNumber);
    std::string abbreviation = team >= 0 && Z(team) < in_.clubs.size() ? in_.clubs[Z(team)].Get(records::team::Abbreviation) : "";
    abbreviation.resize(3, ' ');
    return Item2(rank) + " " + name + abbreviation + " " + item.value;
  }

  // One line: a first-column item and items at the two tab stops.
  std::string Line(int rank, const Item& first, const Item& second, const Item& third) const {
    std::string line;
    if (const std::string e = Entry(rank, first); !e.empty()) line = "   " + e;
    // A missing entry adds no padding, yet a later one still lands on its own stop. If the text
    // already reaches the stop, one blank parts the two instead of cutting the earlier entry.
    for (const auto& [stop, item] : {std::pair{kSecondStop, &second}, std::pair{kThirdStop, &third}}) {
      const std::string e = Entry(rank, *item);
      if (e.empty()) continue;
      if (line.size() < stop) line.resize(stop, ' ');
      else line += ' ';
      line += e;
    }
    return line;
  }

  // A null caption leaves its column out. Unlike in Line, the resize also cuts a caption that runs
  // past the next stop.
  static std::string Header(const char* first, const char* second, const char* third) {
    std::string line = first;
    if (second) {
      line.resize(kSecondStop, ' ');
      line += second;
    }
    if (third) {
      line.resize(kThirdStop, ' ');
      line += third;
    }
    return line;
  }

  // Whether the player's real league is one the opening page's leaders cover.
  bool Covered(int p) const {
    if (p <= 0 || Z(p) >= in_.players.size()) return false;
    const int league = Player(p).Get(pr::League);
    // The test of the choice governs the whole conditional: 1 or 2 admits that league alone, and
    // any other choice admits both.
    return in_.leagueChoice == 1 || in_.leagueChoice == 2 ? league == in_.leagueChoice : league == 1 || league == 2;
  }

  // Row `rank` of a category ranked on `column`, counting only the covered leagues' rows;
  // `count` its shown figure.
  Item Counted(const std::vector<const opening::GridRow*>& ranked, int rank,
               const std::function<long long(const records::PlayerRecord&)>& count) const {
    // Rows outside the covered leagues don't advance `seen`. For rank 2 over covered A, uncovered
    // B and covered C, the result is C. A figure of zero or less gives no item, so the place stays
    // blank.
    int seen = 0;
    for (const auto* row : ranked) {
      if (!Covered(row->player) || ++seen < rank) continue;
      const long long n = count(Player(row->player));
      return n > 0 ? Item{row->player, Count(n)} : Item{};
    }
    return {};
  }

  // Player numbers in ranking order, at most kLeaderRows of them. Covered has checked each against
  // the player table, so callers may pass them to Player, which does no check.
  std::vector<int> Qualified(const std::vector<const opening::GridRow*>& ranked) const {
    std::vector<int> list;
    for (const auto* row : ranked) {
      if (list.size() >= Z(kLeaderRows)) break;
      if (row->qualified && Covered(row->player)) list.push_back(row->player);
    }
    return list;
  }

 private:
  const LeaderInput& in_;
  std::size_t nameWidth_;
};

template <class F>
long long Hands(const records::PlayerRecord& r, int u, F field) {
  return r.BattingBothHands(u, field);
}

}  // namespace

// The result has 2 * kLeaderRows + 5 lines whatever the data holds, as places without an entry
// still push a line.
std::vector<std::string> BattingLeaderLines(const LeaderInput& in) {
  const LeaderWriter w(in, kNameWidth);
  const int u = in.statisticSet;
  const auto rank = [&](int column) { return opening::RankBatters(in.batters, column); };
  const std::vector<int> qualified = w.Qualified(rank(opening::kBatAverage));
  const auto homeRuns = rank(opening::kBatHomeRuns), rbi = rank(opening::kBatRunsBattedIn);
  const auto doubles = rank(opening::kBatDoubles), triples = rank(opening::kBatTriples);
  const auto steals = rank(opening::kBatStolenBases);
  std::vector<std::string> lines{"", LeaderWriter::Header("      Batting Average", "   Home Runs", "   RBI")};
  for (int i = 1; i <= kLeaderRows; ++i) {
    Item average;
    if (Z(i) <= qualified.size()) {
      const auto& r = w.Player(qualified[Z(i - 1)]);
      const long long ab = Hands(r, u, bl::AtBats);
      // The casts keep the fraction: 150 hits in 500 at bats give .300. No at bats count as 0, and
      // a zero average leaves the place blank.
      const double v = ab >= 1 ? static_cast<double>(Hands(r, u, bl::Hits)) / static_cast<double>(ab) : 0;
      if (v > 0) average = {qualified[Z(i - 1)], platform::Format(v, "#.000")};
    }
    lines.push_back(w.Line(i, average,
                           w.Counted(homeRuns, i, [&](const auto& r) { return Hands(r, u, bl::HomeRuns); }),
                           w.Counted(rbi, i, [&](const auto& r) { return Hands(r, u, bl::RunsBattedIn); })));
  }
  lines.push_back("");
  lines.push_back(LeaderWriter::Header("     Doubles", "   Triples", "   Stolen Bases"));
  for (int i = 1; i <= kLeaderRows; ++i)
    lines.push_back(w.Line(i, w.Counted(doubles, i, [&](const auto& r) { return Hands(r, u, bl::Doubles); }),
                           w.Counted(triples, i, [&](const auto& r) { return Hands(r, u, bl::Triples); }),
                           w.Counted(steals, i, [&](const auto& r) -> long long {
                             return r.BattingExtra(u).Get(bx::StolenBases);
                           })));
  lines.push_back("");
  return lines;
}

std::vector<std::string> PitchingLeaderLines(const LeaderInput& in) {
  const LeaderWriter w(in, in.pitcherNameWidth);
  const int u = in.statisticSet;
  const auto rank = [&](int column) { return opening::RankPitchers(in.pitchers, column); };
  const std::vector<int> qualified = w.Qualified(rank(opening::kPitEra));
  const auto wins = rank(opening::kPitWins), saves = rank(opening::kPitSaves), ks = rank(opening::kPitStrikeouts);
  std::vector<std::string> lines{"", LeaderWriter::Header("      Earned Run Average", "   Wins", "   Saves")};
  for (int i = 1; i <= kLeaderRows; ++i) {
    Item era;
    if (Z(i) <= qualified.size()) {
      const auto& line = w.Player(qualified[Z(i - 1)]).Pitching(u);
      const int outs = line.Get(pl::OutsPitched);
      // Outs are thirds of an inning, so nine innings are 27 outs: 20 earned runs in 180 outs give
      // 20 * 27 / 180 = 3.00. Unlike a zero batting average, a zero here is listed, as 0.00.
      const double v = outs > 0 ? line.Get(pl::EarnedRuns) * 27.0 / outs : 0;
      era = {qualified[Z(i - 1)], platform::Format(v, "#0.00")};
    }
    lines.push_back(w.Line(i, era, w.Counted(wins, i, [&](const auto& r) -> long long { return r.Pitching(u).Get(pl::Wins); }),
                           w.Counted(saves, i, [&](const auto& r) -> long long { return r.Pitching(u).Get(pl::Saves); })));
  }
  lines.push_back("");
  lines.push_back(LeaderWriter::Header("     Strikeouts", nullptr, nullptr));
  for (int i = 1; i <= kLeaderRows; ++i)
    lines.push_back(w.Line(i, w.Counted(ks, i, [&](const auto& r) -> long long {
                             return r.PitchingAllowedBothHands(u, bl::Strikeouts);
                           }),
                           {}, {}));
  lines.push_back("");
  return lines;
}

// Empty when the tables could not be built. Players come from the cached tables, but clubs and the
// league choice from the league in memory. Pitchers' names get this screen's own width, where
// ReportTabRows leaves the input's default.
std::vector<std::string> GameScreenLeaderLines(bool batting) {
  const opening::NewsTables& t = Tables();
  if (!t.built) return {};
  auto& lg = league::League();
  LeaderInput in{t.grids.batters, t.grids.pitchers, t.players, lg.teams.TeamTable, t.statisticSet};
  in.pitcherNameWidth = kGameScreenPitcherNameWidth;
  in.leagueChoice = lg.setup.GameSetup.Get(records::game_setup::LeaderLeagueChoice);
  return batting ? BattingLeaderLines(in) : PitchingLeaderLines(in);
}

std::vector<std::string> ReportTabRows(Tab tab) {
  std::vector<std::string> lines;
  std::string lead = " ";
  auto& lg = league::League();
  // Each report is written to the report file and listed as read back from
  // it; where the file cannot be written the lines are listed as made.
  const auto listed = [](std::vector<std::string> made) {
    // The read has to follow its own write directly, since the other tabs' reports are read back
    // through the same call.
    return season::WriteReportFile(made) ? season::ReadReportFile() : made;
  };
  switch (tab) {
    // Redrawn after every pitch, the side files with it.
    case Tab::Box:
      if (season::WriteBoxScore()) {
        lines = season::ReadReportFile();
      } else {
        // Reached when the write failed: the lines are made in memory with the side files skipped.
        lines = season::BoxScoreLines(season::CurrentBoxPreferences(), season::Box().CompactBoxScore == 1,
                                      season::SideFiles::Skipped);
      }
      break;
    case Tab::Scoresheet:
      lines = season::WriteScorecardReport() ? season::ReadReportFile() : ScorecardLinesForDisplay();
      break;
    case Tab::Standings:
      // The league's standings report, from the tables in memory: a reread
      // of the team and manager files at each refresh would reload the
      // league's tables under the game. The file is emptied and takes the
      // standings report alone.
      lines = listed(reports::leaders::LoadedStandingsReportLines());
      lead = "  ";
      break;
    case Tab::BattingLeaders:
    case Tab::PitchingLeaders: {
      const opening::NewsTables& t = Tables();
      // Without tables the tab has no rows, and the report file is left untouched.
      if (!t.built) break;
      LeaderInput in{t.grids.batters, t.grids.pitchers, t.players, lg.teams.TeamTable, t.statisticSet};
      in.leagueChoice = lg.setup.GameSetup.Get(records::game_setup::LeaderLeagueChoice);
      lines = listed(tab == Tab::BattingLeaders ? BattingLeaderLines(in) : PitchingLeaderLines(in));
      break;
    }
    case Tab::Game: break;
  }
  // The margin goes on last, blank lines included, so it shows on the screen but is not part of
  // the report file.
  for (std::string& line : lines) line = lead + line;
  return lines;
}

}  // namespace halvar::game::second_screen
