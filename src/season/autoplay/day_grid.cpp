// The day grid of the scheduled games.
#include "season/autoplay/day_grid.h"

#include <filesystem>

#include "engine/core/game_state.h"
#include "league/files/rules.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/game_score_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/calendar.h"
#include "season/autoplay/queue.h"

namespace halvar::season {

namespace sg = records::schedule_game;
namespace gs = records::game_score;

namespace {

// Turns the loaded schedule, scores and club tables into display data for one date. `DisplaySked`
// first decides which games are shown, then walks the start slots and adds a tile from `GameTile`
// and a row from `TableRow` for each game, so the two lists stay in step, and last counts the
// whole season. Building is not read-only: on the way it changes the shown date, game marks,
// managers' time zones and third colours in the held league state. The schedule must be loaded
// first; the scores are reloaded before a tile looks up its score line.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }
// `DisplaySked` lays out slots 0 to 20 only; a game with another start order gets no tile or row
// but still counts in the season's totals.
constexpr int kLastStartSlot = 20;
constexpr int kTilesWithoutScrolling = 12;
constexpr int kRegulationInnings = 9;
// Both third-colour limits lie above 16777215, the largest 0x00BBGGRR value, so `Outline` resets
// no real colour.
constexpr std::int32_t kVisitorThirdColourLimit = 25000000;
constexpr std::int32_t kHomeThirdColourLimit = 17000000;
constexpr int kStarRatingForLine = 7;

// The club number indexes the table unchecked; `DisplaySked` drops games whose visitor or home
// club is 0 before building tiles.
const records::TeamRecord& Team(int team) { return league::League().teams.TeamTable[Index(team)]; }
records::ManagerRecord& Manager(int team) { return league::League().teams.ManagerTable[Index(team)]; }
std::string Number(int n) { return std::to_string(n); }
bool Ticker() { return league::TenMinuteTickerOn(); }

// Returns a reference, so a month outside 1 to 12 gets a static empty string that outlives the
// call.
const std::string& MonthName(int month) {
  static const std::string none;
  const auto& names = league::League().names.MonthNames;
  return month >= 1 && month <= 12 ? names[Index(month)] : none;
}
const std::string& MonthFullName(int month) {
  static const std::string none;
  const auto& names = league::League().names.MonthFullNames;
  return month >= 1 && month <= 12 ? names[Index(month)] : none;
}

// Other games of the same date between the same clubs that are second games.
int LaterGamesOfDoubleheader(int game) {
  const auto& g = ScheduledGame(game);
  int n = 0;
  for (int j = 1; j <= league::League().schedule.ScheduleCount; ++j) {
    // The game itself is skipped, so a second game does not count itself as its own later game.
    if (j == game) continue;
    const auto& o = ScheduledGame(j);
    // Visitor and home must match in the same roles; a game with the clubs swapped does not count.
    if (o.Get(sg::GameOfDay) >= 2 && GameDateKey(j) == GameDateKey(game) &&
        o.Get(sg::VisitorTeam) == g.Get(sg::VisitorTeam) && o.Get(sg::HomeTeam) == g.Get(sg::HomeTeam))
      ++n;
  }
  return n;
}

// The first matching score row wins. Rows count from 1, which leaves 0 free to mean that the game
// has no score line.
int ScoreLineOf(int game) {
  const auto& s = league::League().schedule;
  for (int r = 1; r <= s.ScoresCount; ++r)
    if (s.ScoresTable[Index(r)].Get(gs::ScheduleGameIndex) == game) return r;
  return 0;
}

std::string StatusLine(int game) {
  const auto& g = ScheduledGame(game);
  const std::string save = platform::FieldText(g.Get(sg::PitcherLines, 3));
  const std::string line1 =
      "W: " + platform::FieldText(g.Get(sg::PitcherLines, 1)) + "  L: " + platform::FieldText(g.Get(sg::PitcherLines, 2));
  // A save text of one or two characters counts as no save and leaves the second line empty.
  std::string line2 = save.size() > 2 ? "Sv: " + save : "";
  int innings = 0;
  if (const int r = ScoreLineOf(game); r != 0) {
    const auto& score = league::League().schedule.ScoresTable[Index(r)];
    // The first star of either side: the visitors' unless the home star rates higher.
    const bool home = score.Get(gs::StarFlags, 2) > score.Get(gs::StarFlags, 1);
    const int rating = score.Get(gs::StarFlags, home ? 2 : 1);
    // The star's line replaces the save when its rating is 7 or more, or when the save text is
    // shorter than 6 characters. A star rated 6 beside an 8-character save leaves the save
    // standing.
    if (rating >= kStarRatingForLine || save.size() < 6) line2 = platform::Trim(score.Get(gs::StarLines, home ? 2 : 1));
    // A summary longer than 4 characters overrides both save and star. The home side is looked at
    // last, so its summary wins when both sides have one.
    for (int side = 1; side <= 2; ++side) {
      const std::string summary = platform::Trim(score.Get(gs::SummaryLines, static_cast<std::size_t>(side)));
      if (summary.size() > 4) line2 = summary;
    }
    innings = score.Get(gs::Innings);
  }
  std::string text = line1 + "\n" + line2;
  // Without a score line `innings` is still 0, so no prefix appears. A 12-inning game starts with
  // "12 Inn W: ".
  if (innings > kRegulationInnings) text = Number(innings) + " Inn " + text;
  return text;
}

// The outline of a name bar: the manager's third colour, repaired in memory,
// and the text colour where the outline would vanish into the fill.
std::int32_t Outline(int team, std::int32_t limit, bool alwaysTaken, std::int32_t text, std::int32_t fill) {
  auto& manager = Manager(team);
  std::int32_t third = manager.Get(records::manager::ThirdColor);
  // The reset to 0 goes into the held manager record, so later tiles for this club start from the
  // repaired colour.
  if (third < 0 || third > limit) {
    third = 0;
    manager.Set(records::manager::ThirdColor, 0);
  }
  // The visitors' bar keeps its designed outline at the limit itself.
  std::int32_t outline = alwaysTaken || third < limit ? third : 0x0000FF;
  if (outline == fill) outline = text;
  return outline;
}

}  // namespace

// Gives an empty string on every refusal, so a caller needs to test only for empty.
std::string UsableLogo(const std::string& logoName) {
  const std::string name = platform::RTrim(logoName);
  if (name.empty() || !platform::IsPlainFileName(name)) return {};
  // The last four characters are compared without regard to case. That is why "JPEG" stands
  // without its dot, and a name shorter than four characters matches nothing.
  const std::string ending = name.size() >= 4 ? platform::UCase(name.substr(name.size() - 4)) : "";
  if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return {};
  const auto path = platform::ResolveCase(platform::HostPath(league::League().folders.TeamLogosFolder + name));
  std::error_code ec;
  // The error-code overload reports a missing or unreadable file through `ec` instead of throwing,
  // so a lost logo leaves the tile without one.
  const auto size = std::filesystem::file_size(path, ec);
  constexpr std::uintmax_t kSmallestLogo = 10;
  if (ec || size <= kSmallestLogo) return {};
  return path.string();
}

DayTile GameTile(int game) {
  const auto& g = ScheduledGame(game);
  DayTile t;
  t.game = game;
  t.played = GameStatus(game) == kPlayed;
  const bool ticker = Ticker();
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? g.Get(sg::VisitorTeam) : g.Get(sg::HomeTeam);
    const auto& club = Team(team);
    std::string runs, record;
    // With the ticker on, the runs are masked and the record stays empty whether or not the game
    // was played, so the tile gives no result away.
    if (ticker) {
      runs = "*********";
    } else if (!t.played) {
      // An unplayed game shows the club's current wins and losses; a played one shows the text
      // stored with the game, which later results do not move.
      record = Number(club.Get(records::team::Wins)) + "-" + Number(club.Get(records::team::Losses));
    } else {
      runs = Number(g.Get(sg::TeamTotals, side == 1 ? sg::kVisitorRuns : sg::kHomeRuns));
      record = platform::Trim(g.Get(sg::TeamTexts, static_cast<std::size_t>(side)));
    }
    // The outer trim removes the blank left after the city when there are no runs to show.
    const std::string name = platform::Trim(platform::Trim(club.Get(records::team::City)) + " " + runs);
    const std::int32_t fill = club.Get(records::team::BackgroundColor);
    const std::int32_t text = club.Get(records::team::ForegroundColor);
    const std::string logo = UsableLogo(club.Get(records::team::LogoName));
    if (side == 1) {
      t.visitorName = name, t.visitorRecord = platform::Trim(record), t.visitorText = text, t.visitorFill = fill;
      t.visitorOutline = Outline(team, kVisitorThirdColourLimit, false, text, fill);
      t.visitorManagerLetter = platform::ShownField(g.Get(sg::ManagerKinds, 1));
      t.visitorManager = league::ManagerKindOfLetter(t.visitorManagerLetter);
      t.visitorLogo = logo;
    } else {
      t.homeName = name, t.homeRecord = platform::Trim(record), t.homeText = text, t.homeFill = fill;
      t.homeOutline = Outline(team, kHomeThirdColourLimit, true, text, fill);
      t.homeManagerLetter = platform::ShownField(g.Get(sg::ManagerKinds, 2));
      t.homeManager = league::ManagerKindOfLetter(t.homeManagerLetter);
      t.homeLogo = logo;
    }
  }
  if (t.played && !ticker) t.status = StatusLine(game);
  // Any value other than "D", a blank included, makes a night game here, whereas `TableRow` shows
  // dashes for a letter that is neither D nor N.
  t.night = g.Get(sg::DayNight) != "D";
  t.dayNight = t.night ? " Night " : " Day ";
  // The trailing blank is dropped before the number is added: " Day " with game 1 becomes " Day(1)
  // ".
  if (league::League().schedule.DoubleheaderFlags[Index(game)] == 1)
    t.dayNight = platform::RTrim(t.dayNight) + "(" + Number(g.Get(sg::GameOfDay)) + ") ";
  return t;
}

std::string DayTableStatus(int game) {
  const char status = GameStatus(game);
  // Any status other than played or marked reads as "Unplayed".
  std::string text = status == kPlayed ? "Played" : status == kMarked ? "Play Now" : "Unplayed";
  if (ScheduledGame(game).Get(sg::GameOfDay) == 2) text += " (2)";
  // The first game of a pair finds its second game once and gets " (1)"; the second finds none and
  // keeps just " (2)".
  for (int n = LaterGamesOfDoubleheader(game); n > 0; --n) text += " (1)";
  return text;
}

namespace {

DayTableRow TableRow(int game) {
  const auto& g = ScheduledGame(game);
  const bool played = GameStatus(game) == kPlayed;
  DayTableRow row;
  row[0] = DayTableStatus(game);
  const std::string dn = platform::UCase(g.Get(sg::DayNight));
  row[1] = dn == "D" || dn == "N" ? dn : "-----";
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? g.Get(sg::VisitorTeam) : g.Get(sg::HomeTeam);
    std::string name = platform::Trim(Team(team).Get(records::team::City));
    if (played) name += " " + g.Get(sg::TeamTexts, static_cast<std::size_t>(side));
    row[Index(side == 1 ? 2 : 4)] = name;
    row[Index(side == 1 ? 3 : 5)] = platform::UCase(g.Get(sg::ManagerKinds, static_cast<std::size_t>(side)));
  }
  if (played) {
    row[6] = Number(g.Get(sg::TeamTotals, sg::kVisitorRuns)) + "-" + Number(g.Get(sg::TeamTotals, sg::kHomeRuns));
    // Innings are added only past nine: an 11-inning game reads "5-4  (11)".
    if (g.Get(sg::Innings) > kRegulationInnings) row[6] += "  (" + Number(g.Get(sg::Innings)) + ")";
    if (g.Get(sg::RainShortened) == "Y") row[6] += " (Rain)";
    row[7] = platform::ShownField(g.Get(sg::PitcherLines, 1));
    row[8] = platform::ShownField(g.Get(sg::PitcherLines, 2));
    if (platform::FieldText(g.Get(sg::PitcherLines, 3)).size() > 2) row[9] = "S: " + platform::ShownField(g.Get(sg::PitcherLines, 3));
  }
  // The ticker pass overwrites what was filled above: names, manager letters as stored, and for a
  // played game columns 6 to 9. Status and day or night stay readable.
  if (Ticker()) {
    for (int side = 1; side <= 2; ++side) {
      const int team = side == 1 ? g.Get(sg::VisitorTeam) : g.Get(sg::HomeTeam);
      row[Index(side == 1 ? 2 : 4)] = platform::RTrim(Team(team).Get(records::team::City)) + (played ? " *****" : "");
      row[Index(side == 1 ? 3 : 5)] = g.Get(sg::ManagerKinds, static_cast<std::size_t>(side));
    }
    if (played)
      for (int c = 6; c < kDayTableColumns; ++c) row[Index(c)] = std::string(22, '*');
  }
  return row;
}

}  // namespace

void LoadScheduledGames() {
  league::LoadSchedule();
  league::LoadScores();
  league::LoadNews();
  league::LoadGameSetup();
  Autoplay().AutoplayOn = false;
}

DayGrid DisplaySked() {
  // A reference into the game state, so the month repair below moves the shown date for the other
  // users of `Today` too.
  league::GameDay& today = engine::TheGame().Today;
  auto& lg = league::League();
  auto& a = Autoplay();
  DayGrid grid;
  // Both assignments belong to the `if`: month 13, day 20 becomes December 1. The day alone is not
  // checked.
  if (today.month < 1 || today.month > 12) today.month = 12, today.day = 1;
  const int month = today.month, day = today.day;
  grid.month = month;
  grid.day = day;
  grid.dateLabel = DateLabelText(month, day);
  DayTableRow header;
  header[0] = MonthFullName(month).substr(0, 3) + " " + Number(day);
  header[1] = "T", header[2] = "Visitor", header[4] = "Home", header[6] = "Score", header[7] = "Win", header[8] = "Loss";
  grid.table.push_back(header);
  grid.leagueName = platform::Trim(lg.records.AddressBook[1].Get(records::address_book::LeagueName));
  grid.leagueAndDate = grid.dateLabel + "\n" + grid.leagueName;
  // Day 0 returns just the captions and the table header. `ScheduleShown`, the scores and the
  // counts are left alone, and `seasonComplete` stays false.
  if (day == 0) return grid;
  const std::string shortMonth = MonthName(month).substr(0, 3);
  // Entry 0 is a filler so that the captions can be indexed from 1.
  grid.playCaptions = {"", "Play " + shortMonth + " " + Number(day), "Play Through\n" + shortMonth + " " + Number(day),
                       "Play " + MonthFullName(month), "Play All Games"};

  const int count = lg.schedule.ScheduleCount;
  // Games are numbered from 1, hence one entry more than the count. `assign` also clears flags
  // left from an earlier league display.
  a.ScheduleShown.assign(Index(count) + 1, 0);
  for (int g = 1; g <= count; ++g) {
    const auto& r = ScheduledGame(g);
    // Games with status 'X' or without a club stay hidden, and their status is not touched.
    if (GameStatus(g) == 'X' || r.Get(sg::VisitorTeam) == 0 || r.Get(sg::HomeTeam) == 0) continue;
    if (LeagueDisplayKeeps(g, a.LeagueDisplay))
      a.ScheduleShown[Index(g)] = 1;
    else if (GameStatus(g) == kMarked)
      SetGameStatus(g, kUnplayed);
  }

  // Must come before the tiles are built, since `StatusLine` searches the score table for each
  // played game.
  league::LoadScores();
  const int key = DateKey(month, day);
  // The slot decides the order first. Within a slot the inner loop runs downwards, so games 4 and
  // 9 of one slot appear as 9, then 4.
  for (int slot = 0; slot <= kLastStartSlot; ++slot) {
    for (int g = count; g >= 1; --g) {
      if (a.ScheduleShown[Index(g)] != 1 || GameDateKey(g) != key) continue;
      const int home = ScheduledGame(g).Get(sg::HomeTeam);
      // A time zone above 3 is set back to 0 in the held manager record.
      if (Manager(home).Get(records::manager::TimeZone) > 3) Manager(home).Set(records::manager::TimeZone, 0);
      const char status = GameStatus(g);
      if ((status == kMarked || status == kPlayed || status == kUnplayed) && lg.schedule.GameStartOrder[Index(g)] == slot) {
        // Tile and row are added together; table row r describes tile r - 1 only while these two
        // calls stay paired.
        grid.tiles.push_back(GameTile(g));
        grid.table.push_back(TableRow(g));
      }
    }
  }
  const int tiles = static_cast<int>(grid.tiles.size());
  // Rounds up to whole rows of three past the first twelve tiles: 12 give 0, 13 give 1 and 16 give
  // 2.
  grid.scrollMaximum = tiles >= kTilesWithoutScrolling ? (tiles - kTilesWithoutScrolling + 2) / 3 : 0;

  // These counts cover the shown games of every date, not just the date laid out above.
  for (int g = 1; g <= count; ++g) {
    if (a.ScheduleShown[Index(g)] != 1) continue;
    const char status = GameStatus(g);
    grid.played += status == kPlayed ? 1 : 0;
    // A marked game counts as unplayed and as to play, so the three numbers do not add up to the
    // games shown.
    grid.unplayed += status == kUnplayed || status == kMarked ? 1 : 0;
    grid.toPlay += status == kMarked ? 1 : 0;
  }
  grid.statusText = "Played: " + Number(grid.played) + "\nTo Play: " + Number(grid.toPlay) +
                    "\nUnplayed: " + Number(grid.unplayed);
  // Also true when the league display leaves no game at all.
  grid.seasonComplete = grid.unplayed == 0;
  return grid;
}

}  // namespace halvar::season
