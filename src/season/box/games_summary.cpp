// The league games summary.
#include "season/box/games_summary.h"

#include <algorithm>
#include <tuple>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "season/box/report_text.h"
#include "league/files/teams.h"

namespace halvar::season {

namespace {

namespace gs = records::game_score;
// A game of this length gets blanks where other lengths show their innings.
constexpr int kRegulationInnings = 9;
constexpr std::size_t kDashedLine = 150;
constexpr int kMaxGameOfDay = 5;
constexpr std::size_t kTeamsFieldWidth = 50;

// Sets the text to exactly `width` characters: a shorter one gains blanks, a longer one loses its
// end.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string CityOf(int team) { return platform::Trim(league::StoredClubCity(team)); }

}  // namespace

// The cities come by value because the loop shortens them. With tails "(A) 10, " and "(B) 3"
// taking 13 characters, the cities share 37: lengths of 20 and 19 become 18 and 19, the visitor's
// giving way when both are equal. Once both cities are gone the loop ends, and tails still too
// long are cut by the padding.
std::string TeamsField(std::string visitorCity, const std::string& visitorText, int visitorRuns, std::string homeCity,
                       const std::string& homeText, int homeRuns) {
  const std::string visitorTail = "(" + visitorText + ") " + std::to_string(visitorRuns) + ", ";
  const std::string homeTail = "(" + homeText + ") " + std::to_string(homeRuns);
  // Cutting the field's end would cut the home score: long cities give way
  // first, the longer one a letter at a time, so both scores stay in sight.
  while (visitorCity.size() + homeCity.size() + visitorTail.size() + homeTail.size() > kTeamsFieldWidth &&
         !(visitorCity.empty() && homeCity.empty())) {
    // A reference, so the letter comes off the city itself. The loop runs only while one city has
    // letters, so the longer one is never empty here.
    std::string& longer = visitorCity.size() >= homeCity.size() ? visitorCity : homeCity;
    longer.pop_back();
  }
  return Padded(visitorCity + visitorTail + homeCity + homeTail, kTeamsFieldWidth);
}

// The titles stand over the three pitcher fields of a game line, 19 characters apart. They line up
// when the month's name has three letters: 2 + 3 + 1 + 2 + 1 + 7 + 50 + 2 = 68, where "Win"
// begins.
std::string GamesSummaryHeader() {
  return "  Date " + std::string(61, ' ') + "Win" + std::string(16, ' ') + "Loss" + std::string(15, ' ') + "Save";
}

std::string GamesSummaryLine(const records::GameScoreRecord& game) {
  std::string line = game.Get(gs::GameKind) == "P" ? "P-" : "  ";
  const int month = game.Get(gs::Month);
  const auto& names = league::League().names.MonthNames;
  // A month outside 0 to 12 gives an empty name instead of reading past the table.
  line += platform::Trim(month >= 0 && month <= 12 ? names[static_cast<std::size_t>(month)] : "") + " " +
          RightAligned(std::to_string(game.Get(gs::Day)), 2) + " ";
  const int innings = game.Get(gs::Innings);
  // Both forms are seven characters wide ("11 Inn " or blanks), so the clubs start in the same
  // column.
  line += innings == kRegulationInnings ? std::string(7, ' ') : RightAligned(std::to_string(innings), 2) + " Inn ";
  line += TeamsField(CityOf(game.Get(gs::VisitorTeam)), platform::Trim(game.Get(gs::TeamTexts, 1)),
                     game.Get(gs::TeamTotals, records::schedule_game::kVisitorRuns), CityOf(game.Get(gs::HomeTeam)),
                     platform::Trim(game.Get(gs::TeamTexts, 2)),
                     game.Get(gs::TeamTotals, records::schedule_game::kHomeRuns)) +
          "  ";
  for (std::size_t k = 1; k <= 3; ++k) line += Padded(platform::ShownField(game.Get(gs::PitcherLines, k)), 18) + " ";
  return line;
}

// Entry 0 is never read, so `count` is held to the last index of `scores`; an empty span gives -1
// and an empty summary.
GamesSummary BuildGamesSummary(std::span<const records::GameScoreRecord> scores, int count, bool oldestFirst) {
  struct Key {
    int month, day, gameOfDay, index;
  };
  std::vector<Key> keys;
  count = std::min<int>(count, static_cast<int>(scores.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const auto& game = scores[static_cast<std::size_t>(n)];
    const int month = game.Get(gs::Month), day = game.Get(gs::Day), gameOfDay = game.Get(gs::GameOfDay);
    // An entry without a real month and day, or with a game of the day above 5, gets no line.
    if (month < 1 || month > 12 || day < 1 || day > 31 || gameOfDay > kMaxGameOfDay) continue;
    keys.push_back({month, day, gameOfDay, n});
  }
  // Newest first swaps the operands instead of reversing the sorted list. Entries 4 and 7 with the
  // same date and game of the day therefore stay 4, 7 in both directions.
  std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    const auto ka = std::tie(a.month, a.day, a.gameOfDay), kb = std::tie(b.month, b.day, b.gameOfDay);
    return oldestFirst ? ka < kb : kb < ka;
  });
  GamesSummary summary;
  const Key* last = nullptr;
  for (const auto& key : keys) {
    if (last && (last->month != key.month || last->day != key.day)) {
      summary.lines.push_back(std::string(kDashedLine, '-'));
      // Both vectors grow together, so a line's index also finds its scores entry.
      summary.gameOfLine.push_back(0);
    }
    summary.lines.push_back(GamesSummaryLine(scores[static_cast<std::size_t>(key.index)]));
    summary.gameOfLine.push_back(key.index);
    last = &key;
  }
  return summary;
}

std::vector<int> TeamsByCity() {
  const auto& table = league::League().teams.TeamTable;
  std::vector<int> teams;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    if (table[static_cast<std::size_t>(t)].Get(records::team::Active) == 1) teams.push_back(t);
  auto city = [&](int t) { return table[static_cast<std::size_t>(t)].Get(records::team::City); };
  // A stable or library sort could order equal cities differently. Clubs 1, 2 and 3 with cities B,
  // B and A come out as 3, 2, 1, because the first exchange moves club 1 behind club 2.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (city(teams[i]) > city(teams[j])) std::swap(teams[i], teams[j]);
  return teams;
}

std::vector<std::string> GamesSummaryReport(const GamesSummary& summary) {
  std::vector<std::string> lines{GamesSummaryHeader()};
  lines.insert(lines.end(), summary.lines.begin(), summary.lines.end());
  return lines;
}

bool IsGameSummaryLine(const GamesSummary& summary, std::size_t line) {
  if (line >= summary.lines.size()) return false;
  const std::string& text = summary.lines[line];
  // A game's line starts with "P-" or two blanks, so the three dashes mark only separators.
  return text.size() > 39 && text.rfind("---", 0) != 0;
}

std::string GameOfSummaryLine(const GamesSummary& summary, std::span<const records::GameScoreRecord> scores,
                              std::size_t line) {
  if (!IsGameSummaryLine(summary, line)) return {};
  const int game = summary.gameOfLine[line];
  // The caller passes `scores` again, so the stored entry is checked against this span before it
  // is read.
  if (game < 1 || game >= static_cast<int>(scores.size())) return {};
  return platform::Trim(scores[static_cast<std::size_t>(game)].Get(gs::BoxFileName));
}

}  // namespace halvar::season
