// Daily lineups from an old season's lineup text file.
#include "devtools/feeds/lineup_text.h"

#include <array>
#include <string_view>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_source.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
using platform::Trim;
using platform::UCase;

// Turns the rows of a lineup text into games, then finds each written name among the loaded club's
// players and stores the roster place with its position code. LineupTextTool reads and checks the
// whole input before its commit begins. Inside the commit WriteLineupTextGames sets the league's
// date, loads a club into a team slot, lets MatchSide fill in that game and saves the club again.
// Matching goes from strict to loose, and the later batter passes read the daily lineup store
// itself to see which spots are still open, so the store has to be emptied beforehand.
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }
bool EndsWith(std::string_view text, std::string_view tail) {
  // The size test must come first: the subtraction is unsigned, so a longer tail would wrap around
  // and substr would throw.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Each full name here is spelled exactly as in one of the two league lists below, because
// LineupTeamLeague looks up the result of this replacement by exact comparison.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kCodes = {{
    {"ATL", "Atlanta Braves"},       {"BOS", "Boston Red Sox"},      {"SLN", "St. Louis Cardinals"},
    {"DET", "Detroit Tigers"},       {"CHN", "Chicago Cubs"},        {"CAL", "California Angels"},
    {"CIN", "Cincinnati Reds"},      {"NYA", "New York Yankees"},    {"NYN", "New York Mets"},
    {"CLE", "Cleveland Indians"},    {"SFN", "San Francisco Giants"}, {"CHA", "Chicago White Sox"},
    {"PHI", "Philadelphia Phillies"}, {"MIN", "Minnesota Twins"},    {"LAN", "Los Angeles Dodgers"},
    {"WS2", "Washington Senators"},  {"PIT", "Pittsburgh Pirates"},  {"OAK", "Oakland Athletics"},
    {"HOU", "Houston Astros"},       {"BAL", "Baltimore Orioles"},
}};

// Compared exactly and with case, which is why upper-case and mixed-case spellings of one city
// both have rows. This list is searched before the second one.
constexpr std::string_view kFirstLeague[] = {
    "ATLANTA", "HOUSTON", "MONTREAL", "PITTSBURGH", "PHILADELPHIA", "CINCINNATI", "COLORADO", "FLORIDA",
    "ST. LOUIS", "SAN DIEGO", "SAN FRANCISCO", "LOS ANGELES", "MILWAUKEE", "Boston Bees", "Arizona Diamondbacks",
    "Colorado Rockies", "Florida Marlins", "Los Angeles Dodgers", "Cincinnati Reds", "San Francisco Giants",
    "Atlanta Braves", "Houston Colt 45's", "Houston Astros", "San Diego Padres", "Montreal Expos", "New York Mets",
    "Philadelphia Phillies", "Chicago Cubs", "Pittsburgh Pirates", "St. Louis Cardinals", "Colorado", "Arizona",
    "Florida", "Los Angeles", "San Francisco", "Houston", "Montreal", "Philadelphia", "Pittsburgh", "Cincinnati",
    "San Diego", "St. Louis", "Atlanta", "Chicago(N)", "New York(N)", "Milwaukee Braves", "Brooklyn Dodgers",
    "New York Giants", "Boston Braves", "Milwaukee"};
// The league decides which half of the team table is searched. "Chicago(N)" and "Chicago(A)" share
// their first five letters, so only these lists tell the two clubs apart.
constexpr std::string_view kSecondLeague[] = {
    "TEXAS", "TAMPA BAY", "CLEVELAND", "OAKLAND", "TORONTO", "DETROIT", "KANSAS CITY", "MINNESOTA", "BOSTON",
    "ANAHEIM", "BALTIMORE", "SEATTLE", "Los Angeles Angels", "Chicago(A)", "New York(A)", "New York Yankees",
    "Washington Senators", "Boston Red Sox", "Baltimore Orioles", "Chicago White Sox", "Oakland Athletics",
    "Cleveland Indians", "Detroit Tigers", "Minnesota Twins", "Kansas City Royals", "Seattle Pilots",
    "California Angels", "Tampa Bay Devil Rays", "Tampa Bay", "Anaheim Angels", "Boston", "Baltimore", "Oakland",
    "Cleveland", "Detroit", "Minnesota", "Seattle", "California", "Kansas City", "Texas", "Toronto", "Anaheim",
    "Texas Rangers", "Milwaukee Brewers", "Seattle Mariners", "Toronto Blue Jays", "Kansas City Athletics",
    "Philadelphia Athletics", "St. Louis Browns", "Washington Nationals"};

// The people the file names otherwise than the league's records do. No such
// person is known for the seasons shipped; a row here acts at once.
constexpr std::span<const LineupNameForm> kBatterNameForms{};
constexpr std::span<const LineupNameForm> kLongFirstNames{};

// The order is the code: index plus one, so "1B" at index 2 is 3. Codes 1 to 9 also serve as
// fielding positions in RealGamesAt, so a row cannot move without changing that lookup.
constexpr std::string_view kPositionCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

// The month or day of "M/D/Y" from `at`: one digit, or two when the second is not "/".
int DatePart(const std::string& date, std::size_t& at) {
  // With "10/3/1968" the first call reads "10" and leaves `at` at 3; the second reads "3", stops
  // before the slash and leaves `at` at 5.
  std::string part = date.substr(at, 1);
  if (at + 1 < date.size() && date[at + 1] != '/') part += date[at + 1];
  const std::size_t slash = date.find('/', at);
  // Without a further slash `at` becomes the text's length, where the next call's substr is still
  // allowed and yields an empty part.
  at = slash == std::string::npos ? date.size() : slash + 1;
  return static_cast<int>(platform::Val(part));
}

// Callers pass 1 to 9 only; the designated hitter's code 10 is kept out by LaterPassMatch.
bool RealGamesAt(const records::PlayerRecord& p, int position) {
  return p.Fielding(position, 1).Get(records::fielding_line::Games) > 0;
}

// In these seasons LineupFirstPassKey leaves the first name as recorded, and a pitcher may also be
// found by a last name at the end of the text.
bool OddYear(int y) { return y == 1992 || y == 1994 || y == 1995; }
bool OddYear(const records::PlayerRecord& p) { return OddYear(p.Get(pr::Year)); }

// Upper-cased and trimmed like the names MatchSide compares with it, so neither case nor padding
// affects a match.
std::string Last(const records::PlayerRecord& p) { return UCase(Trim(p.Get(pr::LastName))); }
std::string First(const records::PlayerRecord& p) { return UCase(Trim(p.Get(pr::FirstName))); }

// Passes 2 and 3: the name begins with `key` (with real games at c for a
// fielding code, `keyDh` for the designated hitter), or the "ST." rule.
bool LaterPassMatch(const records::PlayerRecord& p, const std::string& name, const std::string& key,
                    const std::string& keyDh, int c) {
  const bool fielder = c >= 1 && c <= 9;
  const bool games = fielder && RealGamesAt(p, c);
  if (games && StartsWith(name, key)) return true;
  if (c == 10 && StartsWith(name, keyDh)) return true;
  // Only the "ST." beginning is compared, not what follows it. A fielding code still needs real
  // games at that position; the designated hitter does not.
  return StartsWith(Last(p), "ST.") && StartsWith(name, "ST. ") && (!fielder || games);
}

// Expects `team` to be loaded in `slot` already. No loop stops at a match: every fitting place is
// written, in roster order. A name that fits nobody leaves its spot as it was.
void MatchSide(int slot, int team, const LineupTextGame& g, const LineupTextSide& side,
               bool pitchers) {
  auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  const int teamYear = league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(tr::Year);
  std::vector<int> candidates;
  for (int place = 1; place <= tr::kRosterPlaces; ++place)
    if (players[static_cast<std::size_t>(place)].Get(pr::TeamNumber) == team) candidates.push_back(place);
  const auto write = [&](int s, int place, int code) { SetDailyLineupAt(team, g.month, g.day, g.game, s, place, code); };
  if (pitchers) {
    const std::string name = Trim(side.pitcher);
    for (int place : candidates) {
      const auto& p = players[static_cast<std::size_t>(place)];
      // One trailing period of the recorded last name is dropped, so a record "Smith Jr." with
      // first name "John" equals the text "Smith Jr, John".
      std::string last = Trim(p.Get(pr::LastName));
      if (!last.empty() && last.back() == '.') last.pop_back();
      if (platform::EqualsIgnoreCase(name, last + ", " + Trim(p.Get(pr::FirstName)))) write(kPitcherSlot, place, 1);
    }
    // The looser search runs only from March to October and only while the exact comparison has
    // left the pitcher's spot empty; player 0 means nobody is stored.
    if (g.month >= 3 && g.month <= 10 && DailyLineupAt(team, g.month, g.day, g.game, kPitcherSlot).player == 0) {
      const std::string upper = UCase(name);
      for (int place : candidates) {
        const auto& p = players[static_cast<std::size_t>(place)];
        if (!RealGamesAt(p, 1)) continue;
        const std::string last = Last(p);
        // For a player record of an odd year, "JOHN SMITH" also fits the last name SMITH, since
        // the text may end with it. In other years the text has to begin with the last name.
        if (StartsWith(upper, last) || (OddYear(p) && EndsWith(upper, last)) ||
            (StartsWith(last, "ST.") && StartsWith(upper, "ST. ")))
          write(kPitcherSlot, place, 1);
      }
    }
  }
  // The first pass expects "FIRST LAST" and asks for no games at the position. Only the beginning
  // has to agree, so text after the name does no harm.
  for (int j = 0; j < 9; ++j) {
    const std::string name = UCase(Trim(side.batters[j]));
    for (int place : candidates) {
      const auto& p = players[static_cast<std::size_t>(place)];
      const std::string first = First(p), last = Last(p);
      bool match = StartsWith(name, LineupFirstPassKey(first, last, p.Get(pr::Year), kLongFirstNames));
      // Two looser forms for a club of 1968. For the record JOHN SMITH, "JOHN SMIT" fits through
      // the key "JOHN SMI", and "JOHNNY SMITH" fits because it ends with SMITH and both first
      // names begin with "JO".
      if (!match && teamYear == 1968)
        match = StartsWith(name, first + " " + last.substr(0, 3)) ||
                (EndsWith(name, last) && name.substr(0, 2) == first.substr(0, 2));
      if (match) write(j + 1, place, side.positions[j]);
    }
  }
  // Pass 2 goes through all nine batters before pass 3 starts, so the longer key is tried for
  // everyone before the last name alone is enough.
  for (int pass = 2; pass <= 3; ++pass) {
    for (int j = 0; j < 9; ++j) {
      // A spot filled by an earlier pass is left alone, so a looser key cannot replace a stricter
      // match.
      if (DailyLineupAt(team, g.month, g.day, g.game, j + 1).player != 0) continue;
      const std::string name = UCase(Trim(side.batters[j]));
      const int c = side.positions[j];
      for (int place : candidates) {
        const auto& p = players[static_cast<std::size_t>(place)];
        const std::string first = First(p), last = Last(p);
        // For the record JOHNNY SMITH, pass 2 looks for "SMITH, JOH" at a fielding position but
        // "SMITH, JOHN" for the designated hitter, who has no games to confirm him. Pass 3 uses
        // just "SMITH" for both.
        const bool match = pass == 2 ? LaterPassMatch(p, name, last + ", " + first.substr(0, 3),
                                                      last + ", " + first.substr(0, 4), c)
                                     : LaterPassMatch(p, name, last, last, c);
        if (match) write(j + 1, place, c);
      }
    }
  }
}

}  // namespace

std::string LineupBatterName(const std::string& name, std::span<const LineupNameForm> forms) {
  for (const LineupNameForm& f : forms)
    if (Trim(name) == f.from) return f.to;
  // A name without a row goes back untrimmed; MatchSide trims it before comparing.
  return name;
}

std::string LineupFirstPassKey(const std::string& first, const std::string& last, int playerYear,
                               std::span<const LineupNameForm> forms) {
  const std::string key = first + " " + last;
  if (OddYear(playerYear)) return key;
  // A row's `from` is the whole key and its `to` only the first name: from "BILL SMITH" to
  // "WILLIAM" gives "WILLIAM SMITH". The first fitting row wins.
  for (const LineupNameForm& f : forms)
    if (key == f.from) return std::string(f.to) + " " + last;
  return key;
}

std::string LineupTextFileName(int year) { return "LUF-" + std::to_string(year) + ".txt"; }

int LineupPositionCode(const std::string& text) {
  // The comparison is exact, so "1b" or a padded "1B" gives 0, which LineupTextGames treats as no
  // position.
  for (int i = 0; i < 10; ++i)
    if (text == kPositionCodes[i]) return i + 1;
  return 0;
}

std::string LineupTeamText(const std::string& text) {
  // Trimming comes before the code lookup and also serves LineupTeamLeague, which compares without
  // trimming.
  const std::string t = Trim(text);
  for (const auto& [code, name] : kCodes)
    if (t == code) return std::string(name);
  return t;
}

int LineupTeamLeague(const std::string& text) {
  for (std::string_view t : kFirstLeague)
    if (text == t) return 1;
  for (std::string_view t : kSecondLeague)
    if (text == t) return 2;
  return 0;
}

int LineupTeamNumber(const std::string& text, int league) {
  const auto& teams = league::League().teams.TeamTable;
  const std::string head = UCase(text.substr(0, 5));
  int found = 0;
  // League 1 holds places 1 to 40 of the team table and league 2 places 41 to 80. "New York Mets"
  // and "New York Yankees" both reduce to "NEW Y", so the range alone separates them.
  for (int t = league == 1 ? 1 : 41, last = league == 1 ? 40 : 80; t <= last; ++t) {
    const auto& rec = teams[static_cast<std::size_t>(t)];
    if (rec.Get(tr::Active) != 1) continue;
    if (UCase(platform::Left(rec.Get(tr::City), 5)) == head) found = t;
  }
  return found;
}

std::optional<std::vector<LineupTextGame>> LineupTextGames(const FeedRows& rows, std::string* error) {
  std::vector<LineupTextGame> games;
  // Lives outside the row loop, so a pair without a valid position takes the code of the pair
  // before it, even across the two sides or from the previous row. After "SS" an unreadable
  // position becomes 6.
  int lastCode = 0;
  for (std::size_t r = 0; r < rows.Count(); ++r) {
    const auto refuse = [&](int field, const std::string& why) {
      if (error) *error = rows.Where(r, field) + ": " + why + " The file was refused whole.";
      return std::nullopt;
    };
    LineupTextGame g;
    const std::string date(rows.Text(r, 1));
    std::size_t at = 0;
    // Both calls move `at` forward, so the month has to be read before the day. The year in the
    // text is not read.
    g.month = DatePart(date, at);
    g.day = DatePart(date, at);
    if (g.month < 1 || g.month > 12 || g.day < 1 || g.day > 31)
      return refuse(1, "\"" + date + "\" is not a date of the season.");
    g.game = static_cast<int>(rows.Whole(r, 2));
    // Zero or less counts as the first game of the day; only numbers above 2 are refused.
    if (g.game < 1) g.game = 1;
    if (g.game > 2) return refuse(2, "game " + std::to_string(g.game) + " of a day; only 1 and 2 are played.");
    for (int s = 0; s < 2; ++s) {
      LineupTextSide& side = g.sides[s];
      side.teamText = LineupTeamText(std::string(rows.Text(r, 3 + s)));
      const int league = LineupTeamLeague(side.teamText);
      if (league == 0) {
        if (error)
          *error = platform::Trim(side.teamText) + " not represented!  Game/LineupCT: " + std::to_string(r + 1);
        return std::nullopt;
      }
      // A known league without a matching active club leaves 0 here. That is no error:
      // WriteLineupTextGames skips such a side.
      side.team = LineupTeamNumber(side.teamText, league);
      // Fields 5 and 7 hold the pitchers; 6 and 8 are not read here.
      side.pitcher = std::string(rows.Text(r, 5 + 2 * s));
      for (int j = 0; j < 9; ++j) {
        // Side 0 starts at field 9 and side 1 at field 27. The last name is at 9 + 18 + 16 = 43
        // and its position at 44, the end of the row.
        const int field = 9 + 18 * s + 2 * j;
        side.batters[j] = LineupBatterName(std::string(rows.Text(r, field)), kBatterNameForms);
        int code = LineupPositionCode(std::string(rows.Text(r, field + 1)));
        if (code == 0) {
          if (lastCode == 0)
            return refuse(field + 1, "\"" + std::string(rows.Text(r, field + 1)) +
                                         "\" is no position, and no pair before it gives one.");
          code = lastCode;
        }
        side.positions[j] = lastCode = code;
      }
    }
    // Row order must be kept, because a game's index plus one is later used as its number in the
    // schedule.
    games.push_back(std::move(g));
  }
  return games;
}

bool WriteLineupTextGames(const std::vector<LineupTextGame>& games, std::string* problem, DevtoolOutput* out) {
  league::LoadSchedule();
  // Must come before any matching: a lineup left in the store would look like a match already made
  // and close the later passes.
  if (!ClearDailysOfActiveTeams(problem)) return false;
  // Each game's date becomes the league's date, which the loader reads; the
  // last one stays.
  league::GameDay& today = engine::TheGame().Today;
  const auto& teams = league::League().teams.TeamTable;
  const auto& schedule = league::League().schedule;
  // The year of place 41, the first of the second league, decides this for the whole run.
  const bool modern = teams[41].Get(tr::Year) >= 1973;
  bool ok = true;
  for (std::size_t n = 0; n < games.size() && ok; ++n) {
    const LineupTextGame& g = games[n];
    today.month = g.month;
    today.day = g.day;
    const int number = static_cast<int>(n) + 1;
    if (out) out->Progress("Building game number: " + std::to_string(number));
    // A game beyond the end of the schedule table gets home team 0, so the club's own number
    // decides alone about the pitcher's spot.
    const int scheduledHome =
        number <= schedule.GamesInTable() ? schedule.ScheduleTable[static_cast<std::size_t>(number)].Get(records::schedule_game::HomeTeam) : 0;
    for (int s = 0; s < 2 && ok; ++s) {
      const int team = g.sides[s].team;
      if (team == 0) continue;
      const int slot = s + 1;
      if (!LoadTeamInto(slot, team)) {
        if (problem) *problem = "Team " + std::to_string(team) + " could not be loaded.";
        ok = false;
        break;
      }
      // From 1973 on, the pitcher is matched separately when the home club or this club is at 41
      // or higher. With home club 12, club 45 gets its pitcher and club 12 does not; with home
      // club 45 both do.
      MatchSide(slot, team, g, g.sides[s], (scheduledHome >= 41 || team >= 41) && modern);
      // Saved at once, since the next game loads other clubs into the same two slots.
      ok = SaveTeamFrom(slot, team, problem);
    }
  }
  if (!ok) return false;
  // Loaded just before the change, so that the rest of the record is saved back as it was read.
  league::LoadLeagueRules();
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::Injuries, std::string("N"));
  rules.Set(records::league_rules::UseDailyLineups, 1);
  rules.Set(records::league_rules::UseTransactionDates, 1);
  if (!league::SaveLeagueRules()) {
    if (problem) *problem = "The league rules could not be saved: " + league::League().MessageText;
    return false;
  }
  return true;
}

int LineupTextTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  // Team 1's year picks the input: 1968 asks for "LUF-1968.txt".
  const int year = league::League().teams.TeamTable[1].Get(tr::Year);
  std::string error;
  auto input = OpenToolInput(settings, kLineupTextFolder, LineupTextFileName(year), &error);
  if (!input) {
    out.Message(error);
    return 1;
  }
  FeedLayout layout{kLineupTextFields, 0, 0, kLineupTextGames, {{2, FieldKind::Number, "game of the day"}}, true};
  const auto rows = ReadFeedRows(input->Path(), input->Name(), layout, &error);
  if (!rows) {
    out.Message(error);
    return 1;
  }
  const auto games = LineupTextGames(*rows, &error);
  if (!games) {
    out.Message(error);
    return 1;
  }
  // No question: the file read whole, the lineups are written at once.
  out.SetBusy(true);
  std::vector<std::string> files = ClubFiles();
  // Listed besides the clubs because the same write also saves the league rules.
  files.push_back("BBRULES");
  const bool ok = FeedCommit("daily lineups import", out, files,
                             [&](std::string* problem) { return WriteLineupTextGames(*games, problem, &out); });
  out.SetBusy(false);
  if (!ok) return 1;
  // By now the lineups are committed, so a failure here is only reported and the tool still
  // returns 0.
  if (!input->Keep(&error)) out.Message(error);
  out.Message("Imported " + std::to_string(games->size()) + " games. Schedule count is: " +
              std::to_string(league::League().schedule.ScheduleCount));
  return 0;
}

}  // namespace halvar::devtools::feeds
