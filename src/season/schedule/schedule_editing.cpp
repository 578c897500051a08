/*
 * Edits the schedule table in memory and writes it to the league's schedule file. Single edits
 * change fields or mark games deleted without moving them, because scores refer to games by table
 * number. Only a save closes the gaps, and it repoints those scores in the same step. Both saves
 * run through SaveScheduleInOrder and differ just in the order they pass; the table is compacted
 * only once the write has succeeded. Clicks, added series and bulk tools write no file, so a save
 * must follow them, while choosing another schedule file reloads the table.
 */
#include "season/schedule/schedule_editing.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "league/files/file_lengths.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/rules.h"
#include "records/league_rules_record.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_score_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace sg = records::schedule_game;
namespace gs = records::game_score;

// A month outside 1 to 12 has 0 days, so no day fits in it.
int EditorMonthLength(int month) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 ? kDays[month] : 0;
}

// Clubs 1 to 40 form league 1 and higher numbers league 2. Club 12 at club 55 gives 3, club 55 at
// club 60 gives 2. When either number is 0 the home club alone decides.
int LeagueKindOf(int visitor, int home) {
  const bool visitorFirst = visitor >= 1 && visitor <= 40;
  const bool homeFirst = home >= 1 && home <= 40;
  if (visitorFirst != homeFirst && visitor > 0 && home > 0) return 3;
  return homeFirst ? 1 : 2;
}

bool ScheduleSeasonBegun() {
  const auto& s = league::League().schedule;
  // One played game is enough. GameStatus folds small letters, so a stored "p" counts too.
  for (int i = 1; i <= s.GamesInTable(); ++i)
    if (GameStatus(s.ScheduleTable[i]) == 'P') return true;
  return false;
}

// Every check comes before the first write to the table, so a refused series leaves no part of
// itself behind.
ScheduleEdit AddScheduleSeries(int month, int day, int visitor, int home, int length) {
  if (month == 0) return {false, "You must select a month for this game."};
  if (day == 0) return {false, "You must select a day for this game."};
  if (visitor == 0 || home == 0) return {false, "You must select both a Visiting and Home team"};
  if (visitor == home) return {false, "Visiting and Home teams must be different."};
  if (length < 1) length = 1;
  auto& s = league::League().schedule;
  if (s.ScheduleCount + length > league::kMaxScheduleGames)
    return {false, "The schedule holds at most " + std::to_string(league::kMaxScheduleGames) +
                       " games: this series of " + std::to_string(length) + " games does not fit."};
  // The dates first: a series that would run past December 31 adds nothing.
  std::vector<std::pair<int, int>> dates;
  int m = month, d = day;
  for (int g = 0; g < length; ++g) {
    // Tests the date about to be used. Three games from September 29 fall on 9/29, 9/30 and 10/1.
    // A series may end on December 31, since the step to 13/1 after its last game is never tested;
    // one more game would be refused.
    if (m > 12 || d > EditorMonthLength(m))
      return {false, "The series runs past December 31: it was not added."};
    dates.emplace_back(m, d);
    if (++d > EditorMonthLength(m)) {
      ++m;
      d = 1;
    }
  }
  const int kind = LeagueKindOf(visitor, home);
  for (const auto& [gm, gd] : dates) {
    // Games are numbered from 1, so the count is raised first and is then the new game's own
    // number.
    records::ScheduleGameRecord& g = s.ScheduleTable[static_cast<std::size_t>(++s.ScheduleCount)];
    // Clears whatever an earlier game left in this slot; fields not set below stay blank or zero.
    g = {};
    g.Set(sg::VisitorTeam, visitor);
    g.Set(sg::HomeTeam, home);
    g.Set(sg::LeagueKind, kind);
    g.Set(sg::Month, gm);
    g.Set(sg::Day, gd);
    g.Set(sg::ManagerKinds, 1, "C");
    g.Set(sg::ManagerKinds, 2, "C");
    g.Set(sg::GameOfDay, 1);
    // A marker, not a park number: the day grid looks up the home club's own park when it shows
    // the game.
    g.Set(sg::ParkNumber, sg::kHomePark);
    g.Set(sg::DayNight, "N");
    g.Set(sg::Status, "U");
    // Marks a game that did not come from the file, which ClickScheduleCell then deletes without
    // the begun-season questions.
    g.Set(sg::StatusAtLoad, "X");
    // ScheduleYear reads game 1. In an empty table that is this very record, just cleared, so its
    // year is 0 and the first active club's year is used; the series' later games then take it
    // from game 1.
    g.Set(sg::Year, ScheduleYear());
  }
  return {true, ""};
}

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Side 1 is the visitor, 2 the home club. A kind other than "C" or "H" is left alone.
void FlipManager(records::ScheduleGameRecord& g, std::size_t side) {
  const char kind = g.Get(sg::ManagerKinds, side)[0];
  if (kind == 'C') g.Set(sg::ManagerKinds, side, "H");
  else if (kind == 'H') g.Set(sg::ManagerKinds, side, "C");
}

constexpr const char* kBegun = "The season has already begun! Delete this game?";

}  // namespace

GridClick ClickScheduleCell(int game, int column) {
  auto& s = league::League().schedule;
  // Starts as unchanged and without a message, so an early return tells the caller that nothing
  // happened.
  GridClick out;
  if (game < 1 || game > s.GamesInTable()) return out;
  records::ScheduleGameRecord& g = s.ScheduleTable[static_cast<std::size_t>(game)];
  const char status = GameStatus(g);
  const bool played = status == 'P';
  // The columns whose click would alter the game. The rest, apart from the status column, ask for
  // the box score and so stay open to played games.
  const bool changing = column == kTimeColumn || column == kVisitorManagerColumn || column == kHomeManagerColumn ||
                        column == kLocationColumn || column == kGameOfDayColumn;
  if (column == kStatusColumn) {
    if (ScheduleSeasonBegun() && g.Get(sg::StatusAtLoad) != "X") {
      if (!platform::AskYesNoIrreversible(kBegun, kBegun, false)) return out;
      if (!platform::AskYesNoIrreversible("Please Confirm!", kBegun, false)) return out;
    }
    // Deleting only marks the game, so its number holds until the next save and a second click can
    // bring it back. A game that was "N" comes back as "U".
    if (status == 'U' || status == 'N') g.Set(sg::Status, "D");
    else if (status == 'D') g.Set(sg::Status, "U");
    else return out;
    out.edit.changed = true;
    return out;
  }
  if (changing && played) {
    out.edit.message = "This game has been played";
    return out;
  }
  switch (column) {
    case kTimeColumn:
      // Whatever is not day becomes day, a blank included.
      g.Set(sg::DayNight, Upper(g.Get(sg::DayNight)[0]) == 'D' ? "N" : "D");
      break;
    case kVisitorManagerColumn:
      FlipManager(g, 1);
      break;
    case kHomeManagerColumn:
      FlipManager(g, 2);
      break;
    case kLocationColumn:
      if (platform::AskYesNo("Are you sure you want to change the location for this game?",
                             "Are you sure you want to change the location for this game?", true))
        out.wantsLocation = true;
      return out;
    case kGameOfDayColumn:
      // Any value other than 1 goes back to 1.
      g.Set(sg::GameOfDay, g.Get(sg::GameOfDay) == 1 ? 2 : 1);
      break;
    default:
      if (!played) {
        out.edit.message = "This game has not been played";
      } else if (league::League().rules.LeagueRules.Get(records::league_rules::Ticker) == 1) {
        // The box would give away the result that the day grid hides behind asterisks.
        out.edit.message = "Game has been played but may not be viewed while the ten minute ticker is turned on.";
      } else {
        out.wantsBox = true;
      }
      return out;
  }
  // Reached only by the cases that set a field; the others have returned.
  out.edit.changed = true;
  return out;
}

// Writes every row, whatever its status, and does not check the letter; FlipManager knows only "C"
// and "H".
void SetAllManagers(char kind) {
  auto& s = league::League().schedule;
  const std::string k(1, kind);
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    s.ScheduleTable[i].Set(sg::ManagerKinds, 1, k);
    s.ScheduleTable[i].Set(sg::ManagerKinds, 2, k);
  }
}

void SetAllHomeManagers(char kind) {
  auto& s = league::League().schedule;
  for (int i = 1; i <= s.GamesInTable(); ++i) s.ScheduleTable[i].Set(sg::ManagerKinds, 2, std::string(1, kind));
}

// Pass 'D' or 'N': the day grid lists no game with another letter.
void SetAllGameTimes(char dayOrNight) {
  auto& s = league::League().schedule;
  for (int i = 1; i <= s.GamesInTable(); ++i) s.ScheduleTable[i].Set(sg::DayNight, std::string(1, dayOrNight));
}

void MakeTeamHumanManaged(int team) {
  // Team 0 stands for an unset club and would match every game that lacks one.
  if (team <= 0) return;
  auto& s = league::League().schedule;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    auto& g = s.ScheduleTable[i];
    if (g.Get(sg::VisitorTeam) == team) g.Set(sg::ManagerKinds, 1, "H");
    if (g.Get(sg::HomeTeam) == team) g.Set(sg::ManagerKinds, 2, "H");
  }
}

ScheduleEdit EraseSchedule() {
  // Marks the games to drop; the save that follows takes them out and repoints the scores.
  const int kept = KeepOnlyPostedGames();
  // `changed` is true even here, because the marks are already in the table.
  if (!SaveSortedSchedule()) return {true, "The schedule was emptied in memory but its file could not be written."};
  if (kept == 0) return {true, ""};
  return {true, "The season has begun: " + std::to_string(kept) + " posted game" + (kept == 1 ? " was" : "s were") +
                    " kept with their results."};
}

namespace {

// The games of the table, 1 to its end, in table order.
std::vector<int> GamesInTableOrder() {
  std::vector<int> order(static_cast<std::size_t>(league::League().schedule.GamesInTable()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
  return order;
}

// The new number of each game in a file written in `order`.
std::vector<int> ScheduleNumbers(const std::vector<int>& order) {
  // The result is indexed by old number, and 0 means the game is not written. With order 3, 1, 2,
  // 4 and game 2 deleted, game 3 becomes 1, game 1 becomes 2, game 4 becomes 3 and game 2 stays 0.
  // A game missing from `order` also stays 0.
  const auto& s = league::League().schedule;
  const int count = s.GamesInTable();
  std::vector<int> numbers(static_cast<std::size_t>(count) + 1, 0);
  int n = 0;
  for (const int i : order) {
    const auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.Get(sg::HomeTeam) == 0 || g.Get(sg::VisitorTeam) == 0) continue;
    const char status = GameStatus(g);
    if (status == 'D' || status == 'X') continue;
    numbers[static_cast<std::size_t>(i)] = ++n;
  }
  return numbers;
}

bool SaveScheduleInOrder(const std::vector<int>& order);

}  // namespace

bool SaveSortedSchedule() { return SaveScheduleInOrder(GamesByDate()); }

bool SaveScheduleInTableOrder() { return SaveScheduleInOrder(GamesInTableOrder()); }

namespace {

// The games of the busiest active club, counted as the start-up check counts.
int MostGamesOfAClub(const std::vector<records::ScheduleGameRecord>& games) {
  const auto& teams = league::League().teams.TeamTable;
  // One counter for each team number. Inactive clubs are counted too but passed over when the
  // largest is picked.
  std::vector<int> count(teams.size(), 0);
  for (const auto& g : games) {
    for (const int side : {g.Get(sg::VisitorTeam), g.Get(sg::HomeTeam)})
      if (side >= 1 && static_cast<std::size_t>(side) < count.size()) ++count[static_cast<std::size_t>(side)];
  }
  int most = 0;
  for (std::size_t n = 1; n < teams.size(); ++n)
    if (teams[n].Get(records::team::Active) == 1) most = std::max(most, count[n]);
  return most;
}

}  // namespace

namespace {

// Works out the new numbers, writes the schedule, the rules if needed and the changed scores in
// one transaction, and only then moves games and scores in memory. The order matters: the old
// places must stand until every score has been matched to its new number.
bool SaveScheduleInOrder(const std::vector<int>& order) {
  auto& s = league::League().schedule;
  league::CheckScheduleFileName();
  const std::string windowsPath = league::ScheduleFilePath();
  const auto host = platform::HostPath(windowsPath);
  // A file that could not be read has games the table does not hold, so writing over it would lose
  // them.
  if (!s.UnreadScheduleFile.empty() && s.UnreadScheduleFile == host.string()) {
    platform::ShowMessage("The schedule file " + windowsPath +
                          " could not be read when the league was loaded, so it has not been written over.");
    return false;
  }
  const std::vector<int> numbers = ScheduleNumbers(order);
  const int count = s.GamesInTable();
  // ScheduleNumbers drops "D" and "X" alike, so this does not alter what is written.
  for (int i = 1; i <= count; ++i)
    if (GameStatus(s.ScheduleTable[i]) == 'X') s.ScheduleTable[i].Set(sg::Status, "D");
  // Follows the same order as ScheduleNumbers, so the game numbered n is at sorted[n - 1].
  std::vector<records::ScheduleGameRecord> sorted;
  for (const int i : order)
    if (numbers[static_cast<std::size_t>(i)] > 0) sorted.push_back(s.ScheduleTable[static_cast<std::size_t>(i)]);
  std::string contents;
  contents.reserve(sorted.size() * sg::kRecordLength);
  // Records go end to end with nothing between them, so a game's place in the file is its number.
  for (const auto& g : sorted) contents.append(reinterpret_cast<const char*>(g.bytes.data()), g.bytes.size());

  // Each score that names its schedule game follows the game to its new place.
  std::vector<std::pair<int, int>> renumbered;  // score, new schedule number
  for (int k = 1; k <= s.ScoresCount && static_cast<std::size_t>(k) < s.ScoresTable.size(); ++k) {
    const auto& r = s.ScoresTable[static_cast<std::size_t>(k)];
    if (r.Get(gs::FormatMark) != 99) continue;
    const int old = r.Get(gs::ScheduleGameIndex);
    if (old <= 0) continue;
    // If two games ahead of game 12 are dropped and the order is otherwise kept, its score now
    // names 10. A number past the table's end becomes 0, as for a dropped game.
    const int now = old <= count ? numbers[static_cast<std::size_t>(old)] : 0;
    if (now != old) renumbered.emplace_back(k, now);
  }

  // A schedule saved whole that gives every club far fewer games than the
  // season's length would read as a cut file at the next start-up, and the
  // league would be refused: the season's length follows it down.
  auto& rules = league::League().rules.LeagueRules;
  const int seasonWas = rules.Get(records::league_rules::SeasonGames);
  const int most = MostGamesOfAClub(sorted);
  // An emptied schedule has no busiest club and must not bring the season's length down to 0.
  const bool shorten = most > 0 && league::ScheduleShortForSeason(most, seasonWas);

  // If a caller already has a transaction open, this save joins it and leaves the commit or abort
  // to that caller.
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  bool written = platform::WriteFileAtomically(host, contents);
  if (written && shorten) {
    // Set before the save, which takes no value of its own; the old length is put back below if
    // any step fails.
    rules.Set(records::league_rules::SeasonGames, most);
    written = league::SaveLeagueRules();
  }
  // The changed scores wait here, so a failed write leaves the score table as it was.
  std::vector<records::GameScoreRecord> scores;
  if (written && !renumbered.empty()) {
    platform::RecordFile file(platform::HostPath(league::League().folders.LeagueFolder + std::string(league::kScoresFileName)),
                              gs::kRecordLength);
    for (const auto& [k, now] : renumbered) {
      records::GameScoreRecord r = s.ScoresTable[static_cast<std::size_t>(k)];
      r.Set(gs::ScheduleGameIndex, now);
      if (!file.IsOpen() || !file.Write(k, r.span())) {
        written = false;
        break;
      }
      scores.push_back(r);
    }
  }
  if (!joined) {
    if (!written) {
      platform::AbortFileTransaction();
    } else {
      const platform::CommitResult c = platform::CommitFileTransaction(league::PostingJournalPath());
      // Only NotWritten counts as a failure; with any other outcome the save goes on to update
      // memory.
      if (c.outcome == platform::CommitOutcome::NotWritten) written = false;
    }
  }
  if (!written) {
    if (shorten) rules.Set(records::league_rules::SeasonGames, seasonWas);
    platform::ShowMessage("The schedule file " + windowsPath + " could not be written. It has been left as it was.");
    return false;
  }
  if (shorten) {
    platform::ShowMessage("The league's season is now " + std::to_string(most) + " games a club (it was " +
                              std::to_string(seasonWas) + "), as no club has more in the schedule.",
                          "Schedule");
  }
  // The two lists run in step: each renumbered score pushed one record, and a loop cut short has
  // already returned false.
  for (std::size_t j = 0; j < renumbered.size(); ++j)
    s.ScoresTable[static_cast<std::size_t>(renumbered[j].first)] = scores[j];
  if (!renumbered.empty()) league::ForgetScoresCopy();
  s.ScheduleCount = static_cast<int>(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) s.ScheduleTable[i + 1] = sorted[i];
  // Clears the slots left over at the end. `count` is the size before the save: going from 162
  // games to 150 blanks 151 to 162.
  for (std::size_t i = sorted.size() + 1; i < s.ScheduleTable.size() && i <= static_cast<std::size_t>(count); ++i)
    s.ScheduleTable[i] = {};
  return true;
}

}  // namespace

ScheduleEdit NewScheduleFile(const std::string& name, bool copyCurrent) {
  const std::string base = TrimBlanks(name);
  // An empty name gives ".skd", as typed; a name that reaches out of the league folder is refused.
  if (base.find_first_of("\\/:*?\"<>|") != std::string::npos || base == "." || base == "..")
    return {false, "\"" + base + "\" is not a schedule name: give a plain file name."};
  const std::string file = base + ".skd";
  // The limit of 30 includes the four characters of ".skd", hence 26 in the message.
  if (file.size() > 30) return {false, "A schedule name holds at most 26 letters."};
  auto& league = league::League();
  const auto target = platform::HostPath(league.folders.LeagueFolder + file);
  // The copy is made from the file on disk, so unsaved edits are not in it, and it replaces a file
  // already under that name. Without a copy, an existing file is kept and simply taken into use.
  if (copyCurrent) {
    const auto from = platform::HostPath(league::ScheduleFilePath());
    const auto contents = platform::ReadWholeFile(from);
    if (!contents || !platform::WriteFileAtomically(target, *contents))
      return {false, "The schedule could not be copied to " + file + ". The league keeps its schedule " +
                         league.schedule.ScheduleFileName + "."};
  } else if (!platform::FileExists(target) && !platform::WriteFileAtomically(target, "")) {
    return {false, "The schedule " + file + " could not be created. The league keeps its schedule " +
                       league.schedule.ScheduleFileName + "."};
  }
  // Comes after the file is known to exist, so a failure above leaves the league on its old
  // schedule. The name is set before LoadSchedule, which is given none.
  league.rules.LeagueRules.Set(records::league_rules::ScheduleFileNameRule, file);
  league::SaveLeagueRules();
  league.schedule.ScheduleFileName = file;
  league::LoadSchedule();
  return {true, ""};
}

std::vector<std::string> LeagueScheduleFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  // With the error code passed, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string name = e.path().filename().string();
    if (platform::UCase(name).find(".SKD") != std::string::npos) files.push_back(name);
  }
  // Compared in capitals, so "april.skd" comes before "May.skd"; by plain character codes it would
  // come after.
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return platform::UCase(a) < platform::UCase(b); });
  return files;
}

ScheduleEdit UseScheduleFile(const std::string& file) {
  const std::string name = TrimBlanks(file);
  // An empty name would point at the folder itself, and one with a separator could lead out of it.
  // The length limit is the one NewScheduleFile keeps.
  if (name.empty() || name.find_first_of("\\/:*?\"<>|") != std::string::npos || name.size() > 30)
    return {false, "\"" + name + "\" is not a schedule file of the league folder."};
  auto& league = league::League();
  if (!platform::FileExists(platform::HostPath(league.folders.LeagueFolder + name)))
    return {false, "The schedule " + name + " is not in the league folder."};
  league.rules.LeagueRules.Set(records::league_rules::ScheduleFileNameRule, name);
  league::SaveLeagueRules();
  league.schedule.ScheduleFileName = name;
  league::LoadSchedule();
  return {true, ""};
}

}  // namespace halvar::season
