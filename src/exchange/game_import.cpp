/*
 * Brings played games from an exchange file, plain or zipped, into the league whose tables sit in
 * league::League(). A file is first split into parts and checked whole; a file with a problem is
 * turned away before a write begins. Then each game in turn is cut out, read into one reused box,
 * repaired, held against the schedule, and posted to the scores, the clubs, the schedule or
 * playoff brackets, and its own box file. The steps report trouble by throwing, and
 * ImportExchangeFile catches that, drops the open file transaction and reloads the tables, since
 * the steps change memory as well as files. The command at the end runs the same path for several
 * files.
 */
#include "exchange/game_import.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "exchange/exchange_check.h"
#include "exchange/exchange_file.h"
#include "exchange/import_posting.h"
#include "exchange/raw_fields.h"
#include "league/files/command_words.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/posting_journal.h"
#include "league/files/run_access.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/box_header_record.h"
#include "records/box_summary_record.h"
#include "records/game_score_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "season/box/box_file.h"
#include "season/posting/game_news.h"
#include "season/posting/score_record.h"

namespace halvar::exchange {
namespace {

using namespace raw;
namespace sg = records::schedule_game;

// Zero-based byte positions in the box summary record. Where a value exists for both clubs the
// visitor's comes first and the home club's follows, as kRuns and kRuns + 1. The gaps show the
// layouts: the player ids take 8259 - 8159 = 100 bytes, room for 50 two-byte ids, and the three
// pitcher texts are 25 bytes apart, 16259 + 3 * 25 = 16334, where the team texts begin.
constexpr std::size_t kRuns = 2, kHits = 104, kErrors = 106, kWinningSide = 110, kWinningPitcher = 111,
                      kLosingSide = 112, kLosingPitcher = 113, kDay = 115, kMonth = 116, kYear = 117,
                      kSaveDate = 120, kScheduleIndex = 156, kPlayerIds = 8159, kBatting = 8259, kPitcherTexts = 16259,
                      kTeamTexts = 16334, kInning = 16454, kPitchersUsed = 16520, kExtendedMark = 26324,
                      kFormatMark = 28227, kScheduleGameIndex = 28228, kHeadline = 28230, kSummaryLines = 28305,
                      kStarLines = 28405, kStarPlayers = 28765, kRainShortened = 28821, kPlayoffGame = 29873,
                      kResultHeadline = 29919;

// Entry 0 is blank so that a month number 1 to 12 indexes the table directly.
const char* const kMonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};

// Returns the field with its blanks; callers trim where they need to. There is no range check, so
// at + width must stay inside the record.
std::string Text(const records::BoxSummaryRecord& s, std::size_t at, std::size_t width) {
  return std::string(reinterpret_cast<const char*>(s.bytes.data() + at), width);
}
// Fills the whole field: longer text is cut at width, shorter text is followed by blanks, so
// nothing of an earlier value stays behind it. The caller keeps at + width inside the record.
template <class R>
void PutText(R& r, std::size_t at, std::size_t width, const std::string& text) {
  for (std::size_t i = 0; i < width; ++i) r.bytes[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}
template <class R>
void PutBytes(R& r, std::size_t at, const records::BoxSummaryRecord& s, std::size_t from, std::size_t width) {
  std::copy_n(s.bytes.data() + from, width, r.bytes.data() + at);
}

// Gives "" for a number outside the team table as well as for a club with a blank city.
// FactsOfLeague relies on this, taking an empty city to mean there is no such club.
std::string City(int team) {
  if (team < 0 || team >= static_cast<int>(league::League().teams.TeamTable.size())) return "";
  return platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::City));
}
// A month outside 1 to 12 prints as "?", which keeps the table lookup in range; the day is printed
// as it stands.
std::string DateText(int month, int day) {
  return std::string(month >= 1 && month <= 12 ? kMonthNames[month] : "?") + " " + std::to_string(day);
}

// The repairs a game gets before its check: the extended fielding mark for a
// box saved from December 2019 on, and pitchers of record for a box without them.
void Repair(records::BoxSummaryRecord& s) {
  // The year is read from the last four characters of the saved date and the month from the first
  // two, so "12-05-2019" gives 2019 and 12 and sets the mark, while "11-30-2019" leaves it alone.
  // Text shorter than four characters is passed over, because the substr start would otherwise
  // wrap below zero.
  const std::string saved = platform::Trim(Text(s, kSaveDate, 20));
  if (saved.size() >= 4) {
    const int year = std::atoi(saved.substr(saved.size() - 4).c_str());
    const int month = std::atoi(saved.substr(0, 2).c_str());
    if (year >= 2020 || (year == 2019 && month >= 12)) s.bytes[kExtendedMark] = 123;
  }
  // One missing pitcher is enough to set both again. Each is taken from the first entry of that
  // side's pitchers, the sides' lists lying 20 bytes apart. A side number other than 1 or 2 leaves
  // that pitcher as it was, and also keeps the index within the two lists.
  if (s.bytes[kWinningPitcher] == 0 || s.bytes[kLosingPitcher] == 0) {
    const int won = s.bytes[kWinningSide], lost = s.bytes[kLosingSide];
    if (won >= 1 && won <= 2) s.bytes[kWinningPitcher] = s.bytes[kPitchersUsed + 20 * static_cast<std::size_t>(won - 1)];
    if (lost >= 1 && lost <= 2) s.bytes[kLosingPitcher] = s.bytes[kPitchersUsed + 20 * static_cast<std::size_t>(lost - 1)];
  }
}

// An unscheduled game (a playoff game, a game outside the schedule) already
// in the scores: the same clubs, date, year, runs and hits. Posting it again
// would count it twice.
int EarlierCopy(const records::BoxSummaryRecord& s) {
  // Returns the number of the matching score, or 0 when there is none. The scores count from 1, so
  // 0 can't be a real game. The loop is held by the table's size as well as by the count, as the
  // two are kept separately.
  const auto& sched = std::as_const(league::League().schedule);
  for (int n = 1; n <= sched.ScoresCount && static_cast<std::size_t>(n) < sched.ScoresTable.size(); ++n) {
    const auto& e = sched.ScoresTable[static_cast<std::size_t>(n)];
    if (e.bytes[0] == s.bytes[0] && e.bytes[1] == s.bytes[1] && e.bytes[5] == s.bytes[kMonth] &&
        e.bytes[6] == s.bytes[kDay] && Int(e, 7) == Int(s, kYear) && e.bytes[72] == s.bytes[kRuns] &&
        e.bytes[73] == s.bytes[kRuns + 1] && e.bytes[74] == s.bytes[kHits] && e.bytes[75] == s.bytes[kHits + 1])
      return n;
  }
  return 0;
}

// The game's injury notes the box keeps, as the posting put them in its score record.
std::string InjuryNotesOf(const records::BoxHeaderRecord& h) { return platform::Trim(h.Get(records::box_header::InjuryNotesText)); }

// Builds the score record from the box alone, except for the game of the day, which comes from the
// schedule. It has to run after CheckAgainstSchedule, which may change both the playoff mark and
// the schedule index read here. The number n goes only into the box name, so n = 57 gives "BOX57".
records::GameScoreRecord ScoresRecordOf(const records::BoxSummaryRecord& s, const records::BoxHeaderRecord& h, int n) {
  records::GameScoreRecord r;
  r.bytes[0] = s.bytes[0];
  r.bytes[1] = s.bytes[1];
  r.bytes[5] = s.bytes[kMonth];
  r.bytes[6] = s.bytes[kDay];
  SetInt(r, 7, Int(s, kYear));
  SetInt(r, 10, 2004);
  // The texts lie 25 bytes apart in the box but 20 apart here, so the first 20 characters of each
  // are kept: the third goes from 16259 + 50 to 12 + 40 = 52.
  for (std::size_t k = 0; k < 3; ++k) PutText(r, 12 + 20 * k, 20, Text(s, kPitcherTexts + 25 * k, 20));
  r.bytes[72] = s.bytes[kRuns];
  r.bytes[73] = s.bytes[kRuns + 1];
  r.bytes[74] = s.bytes[kHits];
  r.bytes[75] = s.bytes[kHits + 1];
  r.bytes[76] = s.bytes[kErrors];
  r.bytes[77] = s.bytes[kErrors + 1];
  PutBytes(r, 78, s, kTeamTexts, 14);
  PutText(r, 92, 11, "BOX" + std::to_string(n));
  // A side's home runs are added up over its 25 batting lines and both hands. A line without a
  // player id is skipped, so whatever its batting bytes hold is not counted.
  for (int side = 1; side <= 2; ++side) {
    int homeRuns = 0;
    for (int line = 1; line <= 25; ++line) {
      if (Int(s, kPlayerIds + 2 * SideLine(side, line)) <= 0) continue;
      for (int hand = 1; hand <= 2; ++hand) homeRuns += s.bytes[kBatting + 12 * HandSideLine(hand, side, line) + 1];
    }
    SetByte(r, 103 + static_cast<std::size_t>(side - 1), homeRuns);
  }
  PutText(r, 109, 10, Text(s, kSaveDate, 10));
  PutText(r, 119, 58, Text(s, kResultHeadline, 58));
  r.Set(records::game_score::InjuryNote, InjuryNotesOf(h));
  // PlayoffStartOfImport looks for this 'P' when it searches for the first playoff date, so the
  // two must agree.
  r.bytes[177] = s.bytes[kPlayoffGame] == 'Y' ? 'P' : 'L';
  r.bytes[199] = s.bytes[kInning];
  r.bytes[200] = s.bytes[kFormatMark];
  SetInt(r, 201, Int(s, kScheduleGameIndex));
  // These blocks lie end to end: 203 + 75 = 278, 278 + 100 = 378, 378 + 360 = 738, where the six
  // star bytes start. Changing one width would run into the next block or leave a gap.
  PutBytes(r, 203, s, kHeadline, 75);
  PutBytes(r, 278, s, kSummaryLines, 100);
  PutBytes(r, 378, s, kStarLines, 360);
  // The star scores where the box keeps them; an older box gives its star players.
  if (s.Get(records::box_summary::StarScoresMark) == records::box_summary::kBlockPresent)
    PutBytes(r, 738, s, records::box_summary::StarScores.offset, 6);
  else
    PutBytes(r, 738, s, kStarPlayers, 6);
  // The game of the day, as the game's own posting numbers it: the game logs
  // order a doubleheader's two games by it.
  const int k = Int(s, kScheduleIndex);
  const auto& sched = std::as_const(league::League().schedule);
  // A game with no schedule entry, such as a playoff game whose index was set to 0, counts as the
  // first of its day.
  r.bytes[195] = k >= 1 && k <= sched.ScheduleCount && static_cast<std::size_t>(k) < sched.ScheduleTable.size()
                     ? sched.ScheduleTable[static_cast<std::size_t>(k)].Get(sg::GameOfDay)
                     : 1;
  return r;
}

// The file is written before the table in memory, so a failed write throws with the table
// unchanged. n becomes the new count, so it must be the next free number; a lower one would hide
// the games after it.
void WriteScoresRecord(const records::GameScoreRecord& r, int n) {
  auto& sched = league::League().schedule;
  const auto path = platform::HostPath(league::League().folders.LeagueFolder + "BBSCORES");
  platform::RecordFile file(path, records::game_score::kRecordLength);
  if (!file.IsOpen() || !file.Write(n, r.span()))
    throw std::runtime_error("the scores file " + platform::ShownPathOf(path) + " could not be written");
  league::ForgetScoresCopy();
  if (static_cast<std::size_t>(n) >= sched.ScoresTable.size()) sched.ScoresTable.resize(static_cast<std::size_t>(n) + 1);
  sched.ScoresTable[static_cast<std::size_t>(n)] = r;
  sched.ScoresCount = n;
}

// An index outside the loaded schedule is passed over without an error. The entry is changed in
// memory before it is written, so after a throw the table is ahead of the file until the
// importer's reload.
void PostScheduleGame(const records::BoxSummaryRecord& s, int k, int n) {
  auto& sched = league::League().schedule;
  if (k < 1 || k > sched.ScheduleCount || static_cast<std::size_t>(k) >= sched.ScheduleTable.size()) return;
  auto& e = sched.ScheduleTable[static_cast<std::size_t>(k)];
  // This "P" is what CheckAgainstSchedule tests, so a second import of the same scheduled game is
  // turned away.
  e.Set(sg::Status, "P");
  e.Set(sg::ResultMark, sg::kResultStored);
  for (std::size_t p = 0; p < 3; ++p) PutText(e, 12 + 20 * p, 20, Text(s, kPitcherTexts + 25 * p, 20));
  e.bytes[72] = s.bytes[kRuns];
  e.bytes[73] = s.bytes[kRuns + 1];
  PutBytes(e, 78, s, kTeamTexts, 14);
  e.Set(sg::BoxFileName, "BOX" + std::to_string(n));
  PutText(e, 119, 58, Text(s, kResultHeadline, 58));
  e.Set(sg::RainShortened, s.bytes[kRainShortened] == 1 ? "Y" : "N");
  e.Set(sg::Innings, s.bytes[kInning]);
  const auto path = platform::HostPath(league::ScheduleFilePath());
  platform::RecordFile file(path, sg::kRecordLength);
  if (!file.IsOpen() || !file.Write(k, e.span()))
    throw std::runtime_error("the schedule file " + league::ScheduleFilePath() + " could not be written");
}

// A playoff game into its series: the winner's win, the next slot when the
// series is decided, and the game's result in the series' game list.
void PostPlayoffSeries(const records::BoxSummaryRecord& s, int n) {
  namespace po = records::playoff;
  // Brackets are blocks 1 to 5, each with series slots 1 to 15, and a series is found by its two
  // clubs in either order. A slot number also tells the round and which slot the winner moves to.
  auto& table = league::League().playoffs.PlayoffTable;
  const int visitor = s.bytes[0], home = s.bytes[1];
  int block = 0, slot = 0;
  for (int b = 1; b <= 5; ++b) {
    for (int k = 1; k <= 15; ++k) {
      const auto& r = table[static_cast<std::size_t>(b)];
      const int first = r.Get(po::FirstEntrants, static_cast<std::size_t>(k)),
                second = r.Get(po::SecondEntrants, static_cast<std::size_t>(k));
      // The search runs on after a match, so when the same clubs stand in more than one slot the
      // last one found is used.
      if ((first == home && second == visitor) || (first == visitor && second == home)) block = b, slot = k;
    }
  }
  if (block == 0) return;  // the clubs stand in no series: the brackets stay as they are
  // Called only once a series has been found, and ahead of the first change to the table.
  league::PlayoffsAboutToChange();
  auto& r = table[static_cast<std::size_t>(block)];
  const auto k = static_cast<std::size_t>(slot);
  // Slots 1 to 8 are round 1, 9 to 12 round 2, 13 and 14 round 3, and 15 round 4; the round picks
  // how many wins a series takes.
  const int round = slot <= 8 ? 1 : slot <= 12 ? 2 : slot <= 14 ? 3 : 4;
  const int needed = r.Get(po::WinsNeeded, static_cast<std::size_t>(round));
  const int winner = s.bytes[kRuns] < s.bytes[kRuns + 1] ? home : visitor;
  bool decided = false;
  if (winner == r.Get(po::SecondEntrants, k)) {
    r.Set(po::SecondEntrantWins, k, r.Get(po::SecondEntrantWins, k) + 1);
    // The test is for equality, so only the win that reaches the number decides the series. With 4
    // needed, the fourth win moves the club on and a fifth would not enter it in the next slot
    // again.
    decided = r.Get(po::SecondEntrantWins, k) == needed;
  } else if (winner == r.Get(po::FirstEntrants, k)) {
    r.Set(po::FirstEntrantWins, k, r.Get(po::FirstEntrantWins, k) + 1);
    decided = r.Get(po::FirstEntrantWins, k) == needed;
  }
  const int month = s.bytes[kMonth], day = s.bytes[kDay];
  // Slot 15 has no slot after it. For the others, integer halving sends neighbours to the same
  // place: slots 5 and 6 give 9 + 4 / 2 and 9 + 5 / 2, both 11, and slots 11 and 12 both give 14.
  if (decided && slot != 15) {
    // Slots 1-8 feed 9-12, 9-12 feed 13-14, 13-14 feed 15.
    const std::size_t to = slot <= 8 ? static_cast<std::size_t>(9 + (slot - 1) / 2)
                           : slot <= 12 ? static_cast<std::size_t>(13 + (slot - 9) / 2)
                                        : 15;
    // The club that gets there first becomes the first entrant and the next one the second, so
    // order of arrival counts, not the slot it came from. An entrant of 0 means the place is still
    // free.
    if (r.Get(po::FirstEntrants, to) != 0)
      r.Set(po::SecondEntrants, to, winner);
    else
      r.Set(po::FirstEntrants, to, winner);
    if (month * 100 + day > r.Get(po::SeriesMonths, k) * 100 + r.Get(po::SeriesDays, k)) {
      r.Set(po::SeriesMonths, to, month);
      r.Set(po::SeriesDays, to, day);
    }
  }
  // The game's entry is numbered by the games played, the first game's being 1,
  // as the series' list reads them and a game posted here writes them.
  const int played = r.Get(po::FirstEntrantWins, k) + r.Get(po::SecondEntrantWins, k);
  if (played <= po::kGamesPerSeries) {
    const std::size_t game = po::GameIndex(slot, played);
    r.Set(po::GameScoreLines, game,
          City(visitor) + " " + std::to_string(s.bytes[kRuns]) + " " + City(home) + " " +
              std::to_string(s.bytes[kRuns + 1]));
    r.Set(po::GameBoxFiles, game, "BOX" + std::to_string(n));
    r.Set(po::PlayedMonths(slot, played), static_cast<std::uint8_t>(month));
    r.Set(po::PlayedDays(slot, played), static_cast<std::uint8_t>(day));
  }
  // Saved once, after all changes to the series. If it fails, the importer's reload takes the
  // brackets back from the file.
  if (!league::SavePlayoffs()) throw std::runtime_error("the playoff brackets could not be written");
}

// One exchange file held whole in memory, with the name used for it in messages.
struct Part {
  std::string name;
  std::string bytes;
};

// The exchange files a file holds: itself, or the ".BBX" members of a zip,
// each a plain name; anything else in the zip refuses it.
bool PartsOf(const std::filesystem::path& file, std::vector<Part>& parts, std::string& problem) {
  // On false, `problem` says why and `parts` may already hold some members, so the caller must not
  // use them. A name needs something before ".ZIP" to count as a zip.
  const std::string name = file.filename().string();
  if (name.size() > 4 && platform::UCase(name.substr(name.size() - 4)) == ".ZIP") {
    std::string error;
    const auto members = platform::ReadZipMembers(file, &error);
    if (!members) {
      problem = "the zip file could not be read: " + error;
      return false;
    }
    for (const auto& m : *members) {
      const bool plain = m.name.find('/') == std::string::npos && m.name.find('\\') == std::string::npos &&
                         m.name != "." && m.name != "..";
      const bool exchange = m.name.size() > 4 && platform::UCase(m.name.substr(m.name.size() - 4)) == ".BBX";
      if (!plain || !exchange) {
        problem = "the zip holds \"" + m.name + "\", which is no game exchange file of a plain name";
        return false;
      }
      parts.push_back({m.name, m.bytes});
    }
    if (parts.empty()) {
      problem = "the zip holds no game exchange file";
      return false;
    }
    return true;
  }
  // Any name that doesn't end in ".ZIP" is taken as one exchange file, whatever its extension; its
  // content is judged later by CheckExchangeFile.
  const auto bytes = platform::ReadWholeFile(file);
  if (!bytes) {
    problem = "the file could not be read";
    return false;
  }
  parts.push_back({name, *bytes});
  return true;
}

// The club test reads the team table each time it is called, while the schedule count is copied
// now, so the schedule has to be loaded before this runs.
LeagueFacts FactsOfLeague() {
  LeagueFacts facts;
  facts.clubExists = [](int team) { return !City(team).empty(); };
  facts.scheduleCount = league::League().schedule.ScheduleCount;
  return facts;
}

}  // namespace

// True means the game may be posted, and `message` is then empty. The box itself may be changed:
// the playoff mark can be set, and the schedule index cleared or moved to another entry. The score
// record, the schedule posting and the stored box read those values later, so this must come
// before them.
bool CheckAgainstSchedule(season::BoxState& box, bool playoffsBegun, int firstPlayoffDate, std::string& message) {
  auto& s = box.BoxSummary;
  const auto& sched = std::as_const(league::League().schedule);
  const int month = s.bytes[kMonth], day = s.bytes[kDay];
  const int visitor = s.bytes[0], home = s.bytes[1];
  message.clear();
  // Dates compare as month * 100 + day, without the year. With a first playoff date of 1002, a
  // game of October 5 (1005) becomes a playoff game and one of September 30 (930) does not.
  if (playoffsBegun && s.bytes[kPlayoffGame] != 'Y' && month * 100 + day >= firstPlayoffDate)
    s.bytes[kPlayoffGame] = 'Y';
  int k = Int(s, kScheduleIndex);
  // Playoff games stand outside the schedule. Clearing the index sends them to the search for an
  // earlier copy below and keeps them from marking a schedule entry as played.
  if (s.bytes[kPlayoffGame] == 'Y' && k > 0) {
    k = 0;
    SetInt(s, kScheduleIndex, 0);
  }
  if (k == 0) {
    if (const int n = EarlierCopy(s); n != 0) {
      message = "Game Already Imported: " + DateText(month, day) + ", " + City(visitor) + " @ " + City(home) +
                " is the league's game " + std::to_string(n) + ".";
      return false;
    }
    return true;
  }
  bool accepted = true;
  // The cast makes a negative index a huge number, so it fails the size test and is refused as not
  // in the schedule.
  const bool inSchedule = k <= sched.ScheduleCount && static_cast<std::size_t>(k) < sched.ScheduleTable.size();
  if (inSchedule) {
    const auto& e = sched.ScheduleTable[static_cast<std::size_t>(k)];
    const int sv = e.Get(sg::VisitorTeam), sh = e.Get(sg::HomeTeam);
    if (e.Get(sg::Status) == "P") {
      accepted = false;
      message = "Game Already Played: " + DateText(month, day) + ", " + City(visitor) + " @ " + City(home) +
                "\rGame Results: " + DateText(e.Get(sg::Month), e.Get(sg::Day)) + ", " + City(sv) + " " +
                std::to_string(e.Get(sg::TeamTotals, 1)) + " " + City(sh) + " " +
                std::to_string(e.Get(sg::TeamTotals, 2));
    }
    // Tested after the played status, so when both apply the message about the clubs is the one
    // that remains.
    if (sv != visitor || sh != home) {
      accepted = false;
      message = "Teams for the game to be imported do not match the schedule!\rSchedule: " +
                DateText(e.Get(sg::Month), e.Get(sg::Day)) + ", " + City(sv) + " @ " + City(sh) + "\rImport: " +
                DateText(month, day) + ", " + City(visitor) + " @ " + City(home);
    }
  } else {
    accepted = false;
    message = "Teams for the game to be imported do not match the schedule!\rSchedule: no game " + std::to_string(k) +
              "\rImport: " + DateText(month, day) + ", " + City(visitor) + " @ " + City(home);
  }
  if (!accepted) {
    // The other unplayed game of the same date and clubs (a doubleheader's).
    for (int i = 1; i <= sched.GamesInTable(); ++i) {
      const auto& e = sched.ScheduleTable[static_cast<std::size_t>(i)];
      if (e.Get(sg::Status) != "P" && e.Get(sg::Day) == day && e.Get(sg::Month) == month &&
          e.Get(sg::HomeTeam) == home && e.Get(sg::VisitorTeam) == visitor)
        k = i, accepted = true;
    }
    if (accepted) {
      // The new index goes back into the box, because PostScheduleGame, the game of the day and
      // the stored box file all take it from there. The refusal text is dropped with it.
      SetInt(s, kScheduleIndex, k);
      message.clear();
    }
  }
  return accepted;
}

namespace {

// The file's parts read and each checked whole; what is wrong goes into `problems`.
std::vector<Part> CheckedParts(const std::filesystem::path& file, std::vector<std::string>& problems) {
  // All parts are checked even after one has failed, so the caller gets the whole list of problems
  // at once. Parts come back even when some are damaged: callers must go by `problems`, not by
  // whether the result is empty.
  std::vector<Part> parts;
  std::string problem;
  if (!PartsOf(file, parts, problem)) {
    problems.push_back(problem);
    return {};
  }
  const LeagueFacts facts = FactsOfLeague();
  for (const Part& part : parts) {
    const ExchangeCheck check = CheckExchangeFile(part.bytes, facts);
    for (const auto& p : check.problems) problems.push_back(part.name + ": " + p);
  }
  return parts;
}

}  // namespace

// An empty list means the file may be imported. The answer depends on the loaded teams and
// schedule, so those must be in memory first.
std::vector<std::string> ExchangeFileProblems(const std::filesystem::path& file) {
  std::vector<std::string> problems;
  CheckedParts(file, problems);
  return problems;
}

namespace {

// A game's records as read: the records a short last game lacks read as
// empty ones. Without its header record it is its summary alone (as the
// one-record file of the game-over window holds it), marked so, and the box
// file stored holds that summary.
std::string ShortGameRead(std::string image) {
  // Both limits must hold: an image as long as a complete game, or one reaching a second whole
  // record, is not cut to its summary.
  if (image.size() < kCompleteGameLength && image.size() < 2 * kExchangeRecordLength) {
    image.resize(kExchangeRecordLength, '\0');
    image[records::box_summary::Complete.offset] = 0;
    return image;
  }
  // Zero bytes stand for the records that are lacking: an image of 75000 bytes grows to 180000.
  image.resize(kGameLength, '\0');
  return image;
}

// The loaded clubs emptied and the game state from its start, once for the
// file, as the import of played games begins each file, a game in progress
// here or not: the posting takes empty slots and a fresh state. A game that
// was saved keeps its own file and resumes from it. The reset takes the
// games for no league game of today, so it leaves the league's ticker alone.
void ResetForImport() {
  for (int slot = 0; slot < league::kPlayerSlots; ++slot) league::ClearTeamSlot(slot);
  auto& g = engine::TheGame();
  const league::GameKind kind = g.GameType;
  // The kind is changed only for the length of the reset and put back after it, so later code
  // finds the one that was set.
  g.GameType = league::GameKind::Exhibition;
  engine::ResetGameState();
  g.GameType = kind;
}

}  // namespace

// The playoffs count as begun as soon as any series in any block has a win. The date is that of
// the earliest score marked 'P', and stays 0 when there is none. It reads the league as it stands,
// so it belongs before the first game is posted; playoff games from the import itself would
// otherwise move the date.
PlayoffStart PlayoffStartOfImport() {
  auto& lg = league::League();
  league::LoadScores();
  league::LoadPlayoffs();
  PlayoffStart start;
  for (int b = 1; b <= 5; ++b)
    for (std::size_t k = 1; k <= 15; ++k) {
      const auto& r = lg.playoffs.PlayoffTable[static_cast<std::size_t>(b)];
      if (r.Get(records::playoff::FirstEntrantWins, k) != 0 || r.Get(records::playoff::SecondEntrantWins, k) != 0)
        start.begun = true;
    }
  if (start.begun) {
    const auto& sched = std::as_const(lg.schedule);
    for (int n = 1; n <= sched.ScoresCount; ++n) {
      const auto& e = sched.ScoresTable[static_cast<std::size_t>(n)];
      if (e.bytes[177] != 'P') continue;
      // Month and day become one number, October 2 being 1002, the same form CheckAgainstSchedule
      // compares with. The year plays no part.
      const int date = e.bytes[5] * 100 + e.bytes[6];
      if (start.firstDate == 0 || date < start.firstDate) start.firstDate = date;
    }
  }
  return start;
}

// `checked` tells that the file passed its check, `committed` that its games went in; problems
// explain either one staying false. The two callbacks may be empty and are then not called. A null
// `start` makes the function work out the playoff start itself.
FileImport ImportExchangeFile(const std::filesystem::path& file, int gamesPerCommit,
                              const std::function<void(int)>& progress,
                              const std::function<void(const std::string&, const std::string&)>& told,
                              const PlayoffStart* start) {
  FileImport out;
  out.file = file.string();
  const std::vector<Part> parts = CheckedParts(file, out.problems);
  if (!out.problems.empty()) return out;
  out.checked = true;

  auto& lg = league::League();
  const PlayoffStart playoffs = start ? *start : PlayoffStartOfImport();
  // A caller that passes its own start skips the loading in PlayoffStartOfImport, so the tables
  // are read again here, after whatever an earlier file posted.
  league::LoadScores();
  league::LoadPlayoffs();
  const bool begun = playoffs.begun;
  const int firstPlayoff = playoffs.firstDate;
  // The import posts as a league game whatever kind the last game set up here was.
  const league::GameKind kind = lg.teams.GameType;
  lg.teams.GameType = league::GameKind::League;
  // One box serves all games, which is why its buffers are cleared before each read: a short game
  // would otherwise keep records of the one before it.
  auto box = std::make_unique<season::BoxState>();
  std::vector<int> numbers;
  std::vector<std::string> refused, refusals;
  std::string failure;
  platform::BeginFileTransaction();
  try {
    ResetForImport();
    for (const Part& part : parts) {
      // A length of 210000 gives 1.17 + 0.9, so 2 games. The second image is then only the 30000
      // bytes left, as substr stops at the end, and ShortGameRead brings it to size.
      const std::uint64_t games = ExchangeGameCount(part.bytes.size());
      for (std::uint64_t g = 0; g < games; ++g) {
        // The number starts again at 1 for each member of a zip.
        if (progress) progress(static_cast<int>(g + 1));
        std::string image = ShortGameRead(part.bytes.substr(static_cast<std::size_t>(g * kGameLength), kGameLength));
        season::ClearBoxBuffers(*box);
        // An unreadable box ends the whole import through the catch below, unlike a refused game,
        // which is merely left out.
        if (season::ReadBoxImage(image, *box).fault != season::BoxFileFault::None)
          throw std::runtime_error(part.name + ": game " + std::to_string(g + 1) + " holds no box");
        // Done before the game is posted, so the posting and the stored box both work with the
        // repaired summary.
        Repair(box->BoxSummary);
        std::string message;
        if (!CheckAgainstSchedule(*box, begun, firstPlayoff, message)) {
          // The two lists run in step: `refused` holds the full line with the game's number and
          // `refusals` the bare reason. The number counts within the part, not across a zip.
          refused.push_back("Game " + std::to_string(g + 1) + " Will Not Be Imported! " + message);
          refusals.push_back(message);
          if (told) told(refused.back(), message);
          continue;
        }
        // Taken only once the game is accepted, so a refused game uses up no number.
        const int n = season::NextGameNumber();
        WriteScoresRecord(ScoresRecordOf(box->BoxSummary, box->BoxHeader, n), n);
        const int month = box->BoxSummary.bytes[kMonth];
        const ImportedGame game{box.get(), n, static_cast<int>(records::player::MonthIndex(month))};
        if (!PostImportedGame(game)) throw std::runtime_error("game " + std::to_string(g + 1) + " names no club");
        const bool playoff = box->BoxSummary.bytes[kPlayoffGame] == 'Y';
        if (!playoff) {
          for (int side = 1; side <= 2; ++side) season::WriteGameNews(side);
        }
        // Read again from the box because CheckAgainstSchedule may have changed it. A game goes
        // either to the schedule or to a playoff series, and an unscheduled regular game to
        // neither.
        const int k = Int(box->BoxSummary, kScheduleIndex);
        if (!playoff && k > 0) PostScheduleGame(box->BoxSummary, k, n);
        if (playoff) PostPlayoffSeries(box->BoxSummary, n);
        if (!season::WriteBoxFile(season::LeagueGameBox(n), *box))
          throw std::runtime_error("the box file BOX" + std::to_string(n) + ".BOX could not be written");
        numbers.push_back(n);
        // With gamesPerCommit at 0 the whole file stays in one transaction. Otherwise each full
        // group is committed, 10 meaning after the 10th, 20th and so on, and a new transaction is
        // opened at once for the games that follow and the final commit.
        if (gamesPerCommit > 0 && numbers.size() % static_cast<std::size_t>(gamesPerCommit) == 0) {
          const platform::CommitResult part = platform::CommitFileTransaction(league::PostingJournalPath());
          if (part.outcome != platform::CommitOutcome::Committed)
            throw std::runtime_error(part.failedPath + " could not be written");
          platform::BeginFileTransaction();
        }
      }
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // The tables in memory go back to the files when the file's games did not go in.
  auto reload = [&] {
    // Posting has changed these tables in memory as it went along, so dropping the files' changes
    // is not enough; the tables are read back too.
    league::LoadLeagueTeams();
    league::LoadScores();
    league::LoadSchedule();
    league::LoadPlayoffs();
    lg.teams.GameType = kind;
  };
  if (!failure.empty()) {
    // The transaction is dropped before the reload, so that the tables are read from files without
    // the pending writes.
    platform::AbortFileTransaction();
    out.problems.push_back("Nothing of the file was imported: " + failure + ".");
    reload();
    return out;
  }
  const platform::CommitResult done = platform::CommitFileTransaction(league::PostingJournalPath());
  if (done.outcome == platform::CommitOutcome::NotWritten) {
    out.problems.push_back("Nothing of the file was imported: " + done.failedPath + " could not be written.");
    reload();
    return out;
  }
  lg.teams.GameType = kind;
  out.committed = true;
  out.posted = static_cast<int>(numbers.size());
  out.gameNumbers = numbers;
  out.refused = refused;
  out.refusals = refusals;
  // The file goes only when every game in it was posted and the commit finished fully. A refused
  // game may exist nowhere else, so one refusal keeps the whole file, a zip with all its members
  // included.
  if (refused.empty() && done.outcome == platform::CommitOutcome::Committed) {
    out.deleted = platform::RemoveFile(file);
  }
  league::LoadScores();
  return out;
}


// A folder that is missing or can't be opened gives an empty list, since the error goes to `ec`
// instead of being thrown. Subfolders are not searched.
std::vector<ExchangeFileRow> ListExchangeFiles(const std::filesystem::path& folder) {
  std::vector<ExchangeFileRow> rows;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::string upper = platform::UCase(name);
    // The window's pattern "*.BBX*"; a zip it takes in (a mailed "x.BBX.zip")
    // counts the games of its members, not of its packed bytes.
    if (upper.find(".BBX") == std::string::npos) continue;
    const bool zip = upper.size() > 4 && upper.substr(upper.size() - 4) == ".ZIP";
    ExchangeFileRow row{name, 0};
    if (zip) {
      // A zip that can't be read still gets its row, with 0 games.
      const auto members = platform::ReadZipMembers(entry.path());
      if (members)
        for (const auto& m : *members) row.games += ExchangeGameCount(m.bytes.size());
    } else {
      row.games = ExchangeGameCount(entry.file_size(ec));
    }
    rows.push_back(row);
  }
  // The directory gives its entries in no set order. The names compare by character code, so
  // capitals come before small letters.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return rows;
}

// Errors while looking count as "not there", so the next choice is tried. The program folder, the
// last one, is returned without a test that it exists.
std::filesystem::path DownloadsFolder() {
  std::error_code ec;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
    const std::filesystem::path downloads = std::filesystem::path(home) / "Downloads";
    if (std::filesystem::is_directory(downloads, ec)) return downloads;
  }
  // No downloads folder: the league seasons folder, else the program folder.
  const std::filesystem::path seasons = platform::HostPath(league::SeasonsFolderPath());
  if (std::filesystem::is_directory(seasons, ec)) return seasons;
  return platform::HostPath(league::ProgramFolderPath());
}

// args[0] is the command word and the files start at args[1]. The run returns 0 when no file
// failed, 2 for a wrong call, and otherwise 1 or the code for a damaged file.
int ImportGamesCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) {
    std::fputs("usage: halvar-sim import-games FILE...\n", stderr);
    return 2;
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      std::fputs("usage: halvar-sim import-games FILE...\n", stderr);
      return 2;
    }
  }
  // Each file is found and checked whole before the first write: when none
  // can be imported, nothing is written.
  int failed = 0, damaged = 0;
  // Each name as typed goes with the path found for it: messages show the first, the import opens
  // the second.
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  // A path the program printed (its Windows form) is taken back; one outside
  // the drives is refused before anything is read.
  std::vector<platform::TypedPath> typed;
  // All paths are resolved before any file is opened, so one bad path stops the run with nothing
  // read. typed[i - 1] belongs to args[i].
  for (std::size_t i = 1; i < args.size(); ++i) {
    typed.push_back(platform::PathFromCommandLine(args[i]));
    if (!typed.back().problem.empty()) {
      std::fprintf(stderr, "halvar-sim: import-games: %s; nothing was imported\n", typed.back().problem.c_str());
      return 2;
    }
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::filesystem::path path = typed[i - 1].host;
    // A bare name is looked for in the league folder when it is not where the run stands.
    if (!typed[i - 1].windowsForm && !platform::FileExists(path) && path.filename() == path)
      path = platform::HostPath(league::League().folders.LeagueFolder + platform::Utf8ToCp1252(args[i]));
    if (!platform::FileExists(path)) {
      std::fprintf(stderr, "halvar-sim: import-games: %s: no such file\n", args[i].c_str());
      ++failed;
      continue;
    }
    const std::vector<std::string> problems = ExchangeFileProblems(path);
    for (const auto& p : problems) {
      // A plain file's problems name it already; a zip's name its member.
      const std::string own = path.filename().string() + ": ";
      // For the argument "in/week3.BBX" a problem "week3.BBX: text" loses its first part, so the
      // line shows the name once, as typed.
      const std::string line = p.starts_with(own) && own == std::filesystem::path(args[i]).filename().string() + ": "
                                   ? p.substr(own.size())
                                   : p;
      std::fprintf(stderr, "halvar-sim: import-games: %s: %s\n", args[i].c_str(), platform::Cp1252ToUtf8(line).c_str());
    }
    if (!problems.empty()) {
      std::fprintf(stderr, "halvar-sim: import-games: %s is damaged and has been left as it is; nothing of it was imported\n",
                   args[i].c_str());
      ++failed;
      ++damaged;
      continue;
    }
    files.emplace_back(args[i], path);
  }
  // A file found damaged and kept ends the run with that code, as every damaged file does.
  const int failure = damaged > 0 ? league::kExitFileLeftDamaged : 1;
  if (files.empty()) return failure;
  if (!league::StartWriting()) return 1;
  // As the window's "&Begin Import": no game is in progress while games come in.
  league::Game().GameInProgress = false;
  // Taken once, before the first file, and given to each import. Playoff games posted from one
  // file therefore don't change how the next file's games are judged.
  const PlayoffStart playoffs = PlayoffStartOfImport();
  for (const auto& [name, path] : files) {
    const FileImport done = ImportExchangeFile(path, 0, {}, {}, &playoffs);
    for (const auto& p : done.problems)
      std::fprintf(stderr, "halvar-sim: import-games: %s: %s\n", name.c_str(), platform::Cp1252ToUtf8(p).c_str());
    for (const auto& r : done.refused) {
      std::string line = platform::Cp1252ToUtf8(r);
      // The refusal messages part their lines with '\r', which on a terminal would send the cursor
      // back over the text already printed.
      std::replace(line.begin(), line.end(), '\r', ' ');
      std::printf("%s: %s\n", name.c_str(), line.c_str());
    }
    // A file that didn't go in is counted and the run goes on with the next; files already
    // committed stay.
    if (!done.committed) {
      ++failed;
      continue;
    }
    std::printf("%s: %d games imported", name.c_str(), done.posted);
    if (!done.gameNumbers.empty())
      std::printf(" as games %d to %d", done.gameNumbers.front(), done.gameNumbers.back());
    std::printf("%s\n", done.deleted ? "; the file is deleted" : "; the file is kept (a game was left out)");
  }
  // Refused games alone don't make the run fail: a file whose other games were committed counts as
  // imported.
  return failed == 0 ? 0 : failure;
}

}  // namespace halvar::exchange
