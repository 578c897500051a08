// Loading, repairing and saving the league rules, and the roster and pitcher
// limits they set for a date.
#include "league/files/team_slots.h"
#include "league/files/rules.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "league/files/era.h"
#include "league/files/field_checks.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/rules_internal.h"
#include "league/files/rules_repairs.h"
#include "league/files/schedule.h"
#include "league/files/schedule_dates.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace lr = records::league_rules;
using records::LeagueRulesRecord;

namespace {

// --- what the rules read of the neighbouring modules -------------------------

bool PlayingHeadToHead() { return League().rules.HostRulesInForce; }

// The pointer leads into the live team table, not to a copy. A number outside the table gives
// null, so the helpers below can pass a club number on without checking it first.
const records::TeamRecord* Team(int team) {
  auto& table = League().teams.TeamTable;
  if (team < 0 || team >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(team)];
}
// A number with no record gives year 0, which falls on the early side of the repairs' year
// comparisons.
int TeamYear(int team) {
  const auto* t = Team(team);
  return t ? t->Get(records::team::Year) : 0;
}
bool TeamActive(int team) {
  const auto* t = Team(team);
  return t && t->Get(records::team::Active) == 1;
}

// Collects what the repairs need from outside the rules record. The years of club 1 and of the
// club in side slot 1 are kept apart, because some defaults go by one and some by the other.
RulesRepairFacts CurrentFacts() {
  RulesRepairFacts facts;
  facts.team1Year = TeamYear(1);
  facts.slot1Year = TeamYear(Game().SideTeamNumber[1]);
  // The lowest-numbered active club gives the season year: with clubs 1 and 2 inactive and 3
  // active, club 3's year is taken. With no active club the field keeps its initial value.
  for (int t = 1; t <= 80; ++t) {
    if (TeamActive(t)) {
      facts.seasonYear = TeamYear(t);
      break;
    }
  }
  facts.leagueFolder = League().folders.LeagueFolder;
  return facts;
}

// The box shows the stored copy, because `text` has been moved from by then.
void Report(std::string text) {
  League().MessageText = std::move(text);
  platform::ShowMessage(League().MessageText, "Warning!");
}

// --- the load's own steps ------------------------------------------------------

// The schedule file named by the rules, when it is a plain ".SKD" name in the league folder.
// The comparison is exact: a lower-case ".skd" does not count.
void TakeScheduleFileName(const RulesState& s) {
  std::string name = platform::Trim(s.LeagueRules.Get(lr::ScheduleFileNameRule));
  // The length test has to come first: on a shorter name `size() - 3` would wrap round to a huge
  // position.
  bool skd = name.size() >= 3 && name.compare(name.size() - 3, 3, "SKD") == 0;
  // A name with the right ending that is not a plain file name is worth a message; a blank name or
  // another ending falls to the default silently.
  if (skd && !platform::IsPlainFileName(name)) {
    Report("The league rules name \"" + name + "\" as the schedule file, which is not a file in the league folder. \"" +
           std::string(kDefaultScheduleFileName) + "\" is used instead.");
  }
  // Assigned in both cases, so the name of a league loaded earlier cannot linger. The rule inside
  // the record is left as it was read.
  League().schedule.ScheduleFileName =
      (skd && platform::IsPlainFileName(name)) ? name : std::string(kDefaultScheduleFileName);
}

// Zero stands for "not set" here; a number of games already in the rules is kept.
void FillSeasonGamesFromEra(RulesState& s, int team1Year) {
  if (s.LeagueRules.Get(lr::SeasonGames) != 0) return;
  // Keeps the lookup to years 1876 to 2050. A missing club 1 has year 0, so the rule then stays at
  // 0.
  if (team1Year < 1876 || team1Year > 2050) return;
  s.LeagueRules.Set(lr::SeasonGames, League().era.At(team1Year, 1).Get(records::era::Games));
}

// Every repair of the load, in its order, on `LeagueRules` as it stands.
void RepairLoadedRules(RulesState& s) {
  // Taken once, so the early and late repairs work from the same years and folder.
  RulesRepairFacts facts = CurrentFacts();
  ApplyRulesRepairsBeforeLimits(s.LeagueRules, facts);
  // The limits come after the first group, which can still replace the roster choices and the
  // mid-season date they are worked out from. The call may itself change the mid-season day in the
  // record. The last arguments are used again, as a load brings no date of its own.
  SetRosterLimitForDate(League().rules.LimitsGameDay, League().rules.LimitsClub);
  ApplyRulesRepairsAfterLimits(s.LeagueRules);
  TakeScheduleFileName(s);
  FillSeasonGamesFromEra(s, facts.team1Year);
  ApplyLateRulesRepairs(s.LeagueRules, facts);
}

void SetPhotoFolder() {
  SetPlayerPhotoFolder(League().rules.LeagueRules.Get(lr::PrivateLeaguePhotoFolder) == 1);
}

// Reads record 1 of the rules file; false with the reason when it cannot be had.
// A missing file in an existing league folder is created empty and reads as zeros.
bool ReadRulesFile(const std::string& windowsPath, LeagueRulesRecord& out, std::string& why) {
  // Tested before anything else, so that the step creating an empty file below is not tried in a
  // folder that is not there.
  if (!platform::DirectoryExists(platform::HostPath(League().folders.LeagueFolder))) {
    why = "the league folder does not exist";
    return false;
  }
  const auto host = platform::HostPath(windowsPath);
  std::error_code ec;
  // Something other than a file under this name, such as a directory, is refused before the
  // creation step. The `error_code` form keeps a failed lookup from throwing.
  if (std::filesystem::exists(host, ec) && !platform::FileExists(host)) {
    why = "it is not a file";
    return false;
  }
  // Nothing is created inside the seasons folder; a rules file missing there is still read as
  // empty by the next step.
  if (!platform::FileExists(host) && !leaguefile::InSeasonsFolder(host)) platform::TouchFile(host);
  std::optional<std::string> contents =
      platform::FileExists(host) ? platform::ReadWholeFile(host) : std::optional<std::string>(std::string{});
  if (!contents) {
    why = "it could not be read";
    return false;
  }
  // The buffer is zeroed at full record length, so a short or empty file decodes with zeros for
  // what it lacks, and the `min` keeps a longer file from running past the end.
  std::vector<std::uint8_t> stored(LeagueRulesRecord::kRecordLength, 0);
  std::memcpy(stored.data(), contents->data(), std::min(contents->size(), stored.size()));
  std::string damage;
  if (!records::DecodeLeagueRules(stored, out, &damage)) {
    why = "it is damaged (" + damage + ")";
    return false;
  }
  // An empty file is a new league's; one cut inside its record would lose the rest
  // of the user's rules at the next save.
  const std::size_t length = records::EncodeLeagueRules(out).size();
  if (!contents->empty() && contents->size() < length) {
    why = "it is damaged (it ends at byte " + std::to_string(contents->size()) + " of its " + std::to_string(length) +
          "-byte record)";
    return false;
  }
  // Past the stored form, up to the record's length, lies what a longer
  // stored form left (a save keeps it); past the record there is nothing.
  if (auto tail = fieldcheck::TrailingBytes(*contents, LeagueRulesRecord::kRecordLength,
                                            LeagueRulesRecord::kRecordLength, 1)) {
    why = "it is damaged (" + *tail + ")";
    return false;
  }
  return true;
}

// February has 28 days whatever the year, as the month is all that is passed in. A number outside
// 1 to 12 gets 31.
int LastDayOfMonth(int month) {
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

// The last count taken while a `KeptGamesOnDay` is held.
struct GamesOnDayKept {
  // A count and not a flag, so holds may be nested; the kept count lasts until the last of them
  // ends.
  int holders = 0;
  // Needed because zeros in the key fields below could not be told from a real request for zeros.
  bool known = false;
  int team = 0, month = 0, day = 0, count = 0;
};
GamesOnDayKept& KeptCount() {
  static GamesOnDayKept kept;
  return kept;
}
// The reset clears `holders` too, even while a `KeptGamesOnDay` is alive; its destructor allows
// for that.
const platform::StateResetRegistrar kKeptCountReset{"kept games on a day", [] { KeptCount() = {}; }};

int CountGamesOnDay(int team, int m, int d);

// Games of `team` on month m, day d in the schedule.
int GamesOnDay(int team, int m, int d) {
  GamesOnDayKept& k = KeptCount();
  // With no holder the schedule may change between calls, so the count is taken afresh and nothing
  // is kept.
  if (k.holders <= 0) return CountGamesOnDay(team, m, d);
  // There is room for one answer: asking for another club or date replaces it, and going back to
  // the first counts again.
  if (!k.known || k.team != team || k.month != m || k.day != d) {
    k.count = CountGamesOnDay(team, m, d);
    k.team = team, k.month = m, k.day = d;
    k.known = true;
  } else if (platform::kept::Checking()) [[unlikely]] {
    // In checking mode the count is taken again and compared, which shows up a schedule changed
    // during a hold. The kept value is still the one returned.
    const int fresh = CountGamesOnDay(team, m, d);
    platform::kept::Expect(platform::kept::Kept::GamesOnDay, fresh == k.count, [&] {
      return "club " + std::to_string(team) + " on " + std::to_string(m) + "/" + std::to_string(d) + " kept at " +
             std::to_string(k.count) + " games, " + std::to_string(fresh) + " in the schedule";
    });
  }
  return k.count;
}

int CountGamesOnDay(int team, int m, int d) {
  const ScheduleState& sched = League().schedule;
  int count = 0;
  for (const int g : GamesByDate().GamesOn(ScheduleDateKey(m, d))) {
    const auto& game = sched.ScheduleTable[static_cast<std::size_t>(g)];
    // The date index narrows the search by key; the game's own month and day must agree as well
    // before it counts.
    if (game.Get(records::schedule_game::Month) != m || game.Get(records::schedule_game::Day) != d) continue;
    // Either side will do: a club that visits in one game and is at home in another on the same
    // day has 2.
    if (game.Get(records::schedule_game::VisitorTeam) == team || game.Get(records::schedule_game::HomeTeam) == team) {
      ++count;
    }
  }
  return count;
}

// A rules file that failed to load stays untouched while it is there.
bool HeldBack(const RulesState& s, const std::string& path, const std::filesystem::path& host) {
  // A lookup that fails counts as "not there". Once the user moves the file away, saving is
  // possible again although its name is still remembered.
  std::error_code ec;
  return !s.UnreadableRulesFile.empty() && platform::EqualsIgnoreCase(s.UnreadableRulesFile, path) &&
         std::filesystem::exists(host, ec);
}

}  // namespace

KeptGamesOnDay::KeptGamesOnDay() { ++KeptCount().holders; }
// A reset of the program's state while one is held has dropped the count already.
KeptGamesOnDay::~KeptGamesOnDay() {
  GamesOnDayKept& k = KeptCount();
  // After a reset `holders` is already 0, and the first test keeps it from going negative. When
  // the last hold ends the count is forgotten, since the schedule may change before the next.
  if (k.holders > 0 && --k.holders == 0) k.known = false;
}

// Besides setting the limits this may change the rules record, and it remembers its arguments so
// that a later load or save can repeat the call.
void SetRosterLimitForDate(const GameDay& gameDay, int club) {
  RulesState& s = League().rules;
  LeagueRulesRecord& r = s.LeagueRules;
  if (r.Get(lr::MidSeasonMonth) == 0) r.Set(lr::MidSeasonDay, 0);
  // A month without a day means the end of that month: month 6 with day 0 becomes June 30. The
  // line above has already cleared a day that has no month.
  if (r.Get(lr::MidSeasonDay) == 0 && r.Get(lr::MidSeasonMonth) != 0) {
    r.Set(lr::MidSeasonDay, LastDayOfMonth(r.Get(lr::MidSeasonMonth)));
  }

  const bool inGame = Game().GameInProgress;
  // Stored outside a game too, although the roster window's date is then used in place of this
  // one.
  s.LimitsGameDay = gameDay;
  s.LimitsClub = club;
  const int m = inGame ? gameDay.month : s.RosterMonth;
  const int d = inGame ? gameDay.day : s.RosterDay;
  const int midMonth = r.Get(lr::MidSeasonMonth);
  const int midDay = r.Get(lr::MidSeasonDay);
  // The change holds from its date onward. With June 15 set, June 14 is before it, while June 15
  // and July 1 are past it. Either part at 0 turns it off.
  const bool midSeason = midMonth != 0 && midDay != 0 && (m > midMonth || (m == midMonth && d >= midDay));
  const bool september = m >= 9;
  const bool playoffGame = inGame && gameDay.playoff;

  // Choices are stored 14 below the number of players, so 11 means 25 and 26 means 40. Each later
  // line that applies overwrites the one before, which ranks playoffs over September, September
  // over mid-season and mid-season over opening day.
  int roster = r.Get(lr::RosterLimitIndex) + 14;
  if (midSeason) roster = r.Get(lr::MidSeasonRosterLimit) + 14;
  if (september) roster = r.Get(lr::SeptRosterLimitIndex) + 14;
  if (playoffGame) roster = r.Get(lr::PlayOffRosterLimitIndex) + 14;
  // Tested on the final choice, so "No Limit" for September lifts a lower opening-day limit. A
  // choice of 32 would make 46 and is cut to 45.
  if (roster == 14 || roster > 45) roster = 45;  // choice 0 is "No Limit"

  int pitchers = r.Get(lr::PitcherMaxOpeningDay) + 4;
  if (midSeason) pitchers = r.Get(lr::PitcherMaxMidSeason) + 4;
  if (september) pitchers = r.Get(lr::PitcherMaxSept) + 4;
  if (playoffGame) pitchers = r.Get(lr::PitcherMaxPlayoffs) + 4;
  // Choice 0 adds up to 4 and becomes 45, as an open roster does.
  if (pitchers <= 4 || pitchers > 45) pitchers = 45;

  const int extra = r.Get(lr::AdditionalPlayerForDoubleheaders);
  // Outside a game the count needs a full roster date and a club number; during a game it is taken
  // with what the caller passed.
  if (extra != 0 && ((m > 0 && d > 0) || inGame) && (inGame || club > 0)) {
    // The allowance comes after the cap, so a doubleheader day may pass 45.
    if (GamesOnDay(club, m, d) >= 2) roster += extra;
  }
  s.ActiveRosterLimit = roster;
  s.ActivePitcherLimit = pitchers;
}

std::string LeagueRulesFilePath() { return platform::JoinWindows(League().folders.LeagueFolder, kRulesFileName); }

void RunRatingRegeneration() { rules_seam::RegenerateRatings(); }

const records::LeagueRulesRecord& CurrentRules() { return League().rules.LeagueRules; }
// Gives out the live record, so edits take effect in memory at once, but the active limits stay as
// last computed until `SetRosterLimitForDate` runs, which a save sees to.
records::LeagueRulesRecord& EditedRules() { return League().rules.LeagueRules; }
bool RealStatsHidden() { return CurrentRules().Get(records::league_rules::HideRealStats) == 1; }
// The number is used as the index as it stands, so the caller must keep to 1 or 2.
std::string LeagueName(int league) {
  return CurrentRules().Get(records::league_rules::LeagueNames, static_cast<std::size_t>(league));
}
int ActiveRosterLimit() { return League().rules.ActiveRosterLimit; }

void LoadLeagueRules() {
  if (PlayingHeadToHead()) return;
  RulesState& s = League().rules;
  const std::string path = LeagueRulesFilePath();

  // Read into a local record, so a read that fails halfway leaves nothing of itself in the rules
  // in force.
  LeagueRulesRecord read;
  std::string why;
  bool loaded = false;
  // An exception becomes the reason in the message, and the load goes on with default rules.
  try {
    if (League().folders.LeagueFolder.empty()) why = "no league folder is chosen";
    else loaded = ReadRulesFile(path, read, why);
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (loaded) {
    s.LeagueRules = std::move(read);
    s.UnreadableRulesFile.clear();
  } else {
    // Run on the defaults a fresh league gets, and keep the file for repair.
    s.LeagueRules = LeagueRulesRecord{};
    // This name is what makes the saves leave the file alone.
    s.UnreadableRulesFile = path;
  }
  // Default rules go through the same repairs, which fill in the marked defaults. Nothing is
  // written to the rules file here.
  RepairLoadedRules(s);
  SetPhotoFolder();
  if (!loaded) {
    std::string text = "The league rules file " + path + " could not be loaded: " + why +
                       ". The league uses default rules for now; the file has been left as it is.";
    // Without a folder there is no damaged file to name, so a plain message is enough.
    if (League().folders.LeagueFolder.empty()) Report(std::move(text));
    else leaguefile::ReportDamaged(path, std::move(text));
  } else {
    // May rewrite the player file, so it is left out when the rules themselves did not load.
    CheckPlayerRatings();
  }
  SetPhotoFolder();
}

bool TenMinuteTickerOn() { return League().rules.LeagueRules.Get(records::league_rules::Ticker) == 1; }

void SetTenMinuteTicker(bool on) { League().rules.LeagueRules.Set(records::league_rules::Ticker, on ? 1 : 0); }

// The paths are compared, so choosing another league folder makes this false. Unlike `HeldBack` it
// does not ask whether the file still exists.
bool LeagueRulesLeftDamaged() {
  const RulesState& s = League().rules;
  return !s.UnreadableRulesFile.empty() && platform::EqualsIgnoreCase(s.UnreadableRulesFile, LeagueRulesFilePath());
}

bool SaveLeagueRulesAtLoad() {
  // Having nothing to write counts as success, so a caller does not take a head-to-head game for a
  // failed save.
  if (PlayingHeadToHead()) return true;
  RulesState& s = League().rules;
  const std::string path = LeagueRulesFilePath();
  const auto host = platform::HostPath(path);
  // Returns without a message, because a failed load has already told the user.
  if (League().folders.LeagueFolder.empty() || HeldBack(s, path, host)) return false;
  std::vector<std::uint8_t> stored = records::EncodeLeagueRules(s.LeagueRules);
  const bool exists = platform::FileExists(host);
  std::optional<std::string> existing = exists ? platform::ReadWholeFile(host) : std::string{};
  // An unreadable file or an oversized record goes to the ordinary save, which has the messages
  // for both.
  if (!existing || stored.size() > LeagueRulesRecord::kRecordLength) return SaveLeagueRules();
  std::string contents = *existing;
  if (contents.size() < stored.size()) contents.resize(stored.size(), '\0');
  contents.replace(0, stored.size(), reinterpret_cast<const char*>(stored.data()), stored.size());
  // The schedule load sets its two one-time marks and the season year; anything
  // else that differs from the file is a repair the rules load made of it.
  LeagueRulesRecord asRead;
  std::vector<std::uint8_t> old(LeagueRulesRecord::kRecordLength, 0);
  std::memcpy(old.data(), existing->data(), std::min(existing->size(), old.size()));
  bool repaired = false;
  // An empty file belongs to a new league, so filling it is routine and not a repair.
  if (!existing->empty() && records::DecodeLeagueRules(old, asRead)) {
    // A copy of the current rules takes back the file's own marks and year; whatever still differs
    // after that was changed by the repairs.
    LeagueRulesRecord withOwnMarks = s.LeagueRules;
    for (auto field : {lr::DoubleheaderRepairMark, lr::ChicagoDayGameMark}) withOwnMarks.Set(field, asRead.Get(field));
    withOwnMarks.Set(lr::SeasonYear, asRead.Get(lr::SeasonYear));
    // Both sides go through the same encoder, so bytes outside the stored form cannot look like a
    // repair.
    repaired = records::EncodeLeagueRules(withOwnMarks) != records::EncodeLeagueRules(asRead);
  }
  const bool written = leaguefile::WriteLoadedFile(
      {path, host}, "league rules file", *existing, contents,
      repaired ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
      "rules out of range or without their marks were given their defaults");
  SetRosterLimitForDate(League().rules.LimitsGameDay, League().rules.LimitsClub);
  return written;
}

bool SaveLeagueRules() {
  if (PlayingHeadToHead()) return true;
  RulesState& s = League().rules;
  const std::string path = LeagueRulesFilePath();
  const auto host = platform::HostPath(path);
  bool written = false;
  if (League().folders.LeagueFolder.empty()) {
    Report("The league rules were not saved: no league folder is chosen.");
  } else if (HeldBack(s, path, host)) {
    Report("The league rules were not saved: the rules file " + path +
           " could not be read when the league was loaded and is kept as it is. Move it away to save new rules.");
  } else {
    std::vector<std::uint8_t> stored = records::EncodeLeagueRules(s.LeagueRules);
    const bool exists = platform::FileExists(host);
    std::optional<std::string> existing = exists ? platform::ReadWholeFile(host) : std::string{};
    if (stored.size() > LeagueRulesRecord::kRecordLength) {
      Report("The league rules were not saved to " + path + ": they do not fit in one rules record.");
    } else if (!existing) {
      Report("The league rules were not saved: the rules file " + path + " could not be read.");
    } else {
      // The record replaces the start of the file; whatever follows it stays.
      std::string contents = *existing;
      if (contents.size() < stored.size()) contents.resize(stored.size(), '\0');
      contents.replace(0, stored.size(), reinterpret_cast<const char*>(stored.data()), stored.size());
      // An existing file with the same bytes counts as saved without being touched.
      written = (exists && contents == *existing) || platform::WriteFileAtomically(host, contents);
      // Getting here means that no unreadable file is in the way any longer, so the hold ends with
      // the first good write.
      if (written) s.UnreadableRulesFile.clear();
      else Report("The league rules could not be saved to " + path + ".");
    }
  }
  // Runs after a failed save too, because the limits follow the rules in memory and not the file.
  SetRosterLimitForDate(League().rules.LimitsGameDay, League().rules.LimitsClub);
  return written;
}

namespace {
}  // namespace

}  // namespace halvar::league
