/*
 * Resets a league for a new season by rewriting its record files, and supplies the frame that
 * makes such a change land whole or not at all. ResetLeague checks its options, then hands a chain
 * of steps to RunLeagueChange, which finishes a pending journal, copies the league when asked,
 * opens a file transaction, runs the steps and commits or aborts. Most steps read a file, change
 * its fixed-length records through ForEachPlayer or ForEachRecord and write it back; those that
 * need a whole club load it into slot 1 through ForEachClub. Files named for deletion are removed
 * after the commit, and the tables in memory are then read again. Progress text goes through one
 * shared caption hook.
 */
#include "maintenance/season_reset.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/game_state.h"
#include "engine/manager/roster_review.h"
#include "formulas/random.h"
#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/named_deletions.h"
#include "league/files/posting_journal.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/kept_club_records.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/loader/zero_player.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "records/won_lost_record.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;
namespace lf = league::leaguefile;
namespace pl = records::player;

namespace {

// Indices are kept as int because records, clubs and roster places count from 1; a negative value
// would wrap to a huge index, so callers pass none.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr std::size_t kPlayerLength = records::player::kRecordLength;
constexpr std::size_t kExtraLength = records::player_extra::kRecordLength;
constexpr std::size_t kPlayoffStatsLength = records::playoff_stats::kRecordLength;
constexpr std::size_t kTeamLength = records::team::kRecordLength;
constexpr std::size_t kManagerLength = records::manager::kRecordLength;
constexpr std::size_t kScheduleLength = 200;
constexpr std::size_t kScoresLength = 1000;
constexpr std::size_t kPitchCountLength = records::pitch_count::kRecordLength;
constexpr std::size_t kBoxNameAt = 92;  // the scores record's box base name, 11 characters
constexpr std::size_t kBoxNameLength = 11;

// Resolves a bare file name against the league folder that is current at the moment of the call,
// so the folder must not change in the middle of a run.
fs::path InLeague(std::string_view name) { return lf::InFolder(league::League().folders.LeagueFolder, name).host; }
fs::path LeagueHost() { return platform::HostPath(league::League().folders.LeagueFolder); }

// Opened for output and closed: there and empty afterwards.
bool Empty(std::string_view name) { return platform::WriteFileAtomically(InLeague(name), ""); }

// The book emptied on the disk and in memory.
bool EmptyRecordBook() {
  // The file goes first: when it cannot be written, the book in memory keeps its entries and still
  // matches the disk.
  if (!Empty(league::kRecordsFileName)) return false;
  for (auto& entry : league::League().records.LeagueRecordsTable) entry = records::LeagueRecordsEntry{};
  return true;
}

std::optional<std::string> Read(std::string_view name) { return lf::ReadIfPresent(InLeague(name)); }

// Unchanged content counts as success without a write, so a step that finds nothing to do adds no
// file to the commit.
bool WriteIfChanged(std::string_view name, const std::string& before, const std::string& after) {
  return before == after || platform::WriteFileAtomically(InLeague(name), after);
}

// Records 1 to Int(length / 1200 + 0.5) of the player file with the extra
// record of the same number (zeros past that file's end), each changed by
// `change` and put back; the extra file is written only when `extraToo`.
bool ForEachPlayer(const std::function<void(records::PlayerRecord&, records::PlayerExtraRecord&)>& change,
                   bool extraToo) {
  // Both files must be there even when `extraToo` is false, because `change` is handed the extra
  // record in either case.
  const auto players = Read(pl::kFileName);
  const auto extras = Read(records::player_extra::kFileName);
  if (!players || !extras) return false;
  std::string p = *players, e = *extras;
  // Half a record of slack rounds the tail: with 1200-byte records a file of 3000 bytes counts 3,
  // one of 2999 bytes counts 2.
  const std::int64_t count = lf::CountWithSlack(p.size(), kPlayerLength, kPlayerLength / 2);
  records::PlayerRecord player;
  records::PlayerExtraRecord extra;
  for (std::int64_t n = 1; n <= count; ++n) {
    lf::GetRecord(p, kPlayerLength, n, player.span());
    lf::GetRecord(e, kExtraLength, n, extra.span());
    change(player, extra);
    lf::PutRecord(p, kPlayerLength, n, player.span());
    // Without `extraToo`, whatever `change` does to the extra record is dropped here, so a change
    // that touches it must pass true.
    if (extraToo) lf::PutRecord(e, kExtraLength, n, extra.span());
  }
  // The player file is written first and a failure there skips the extra file. The two land
  // together only inside a transaction such as the one RunLeagueChange opens.
  return WriteIfChanged(pl::kFileName, *players, p) && (!extraToo || WriteIfChanged(records::player_extra::kFileName, *extras, e));
}

// Changes records 1 to `count` of one file in a copy and writes the copy once at the end. The
// caller fixes `count`: a constant for the tables of clubs, a figure worked out from the file's
// length for the others. A missing file is a failure, not an empty table.
template <class Image>
bool ForEachRecord(std::string_view name, std::size_t length, std::int64_t count,
                   const std::function<void(Image&, std::int64_t)>& change) {
  const auto before = Read(name);
  if (!before) return false;
  std::string after = *before;
  Image image;
  for (std::int64_t n = 1; n <= count; ++n) {
    lf::GetRecord(after, length, n, image.span());
    change(image, n);
    lf::PutRecord(after, length, n, image.span());
  }
  return WriteIfChanged(name, *before, after);
}

// Offsets count from 0 and are not checked against the span, so `at + n` must lie inside the
// record.
void ZeroBytes(std::span<std::uint8_t> bytes, std::size_t at, std::size_t n) {
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n), 0);
}
// Text fields are padded with spaces in the record, so an empty text is written as blanks and not
// as zeros.
void BlankBytes(std::span<std::uint8_t> bytes, std::size_t at, std::size_t n) {
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n), ' ');
}

bool TransactionDatesInUse() {
  return league::League().rules.LeagueRules.Get(records::league_rules::UseTransactionDates) == 1;
}

// The window's status line while a reset runs (nothing when none listens).
std::function<void(const std::string&)>& CaptionHook() {
  // A function-local static is built at its first use, so the hook exists whoever asks first. It
  // is one hook for the whole program; ResetCaptions swaps it and puts it back.
  static std::function<void(const std::string&)> hook;
  return hook;
}
void Caption(const std::string& text) {
  if (CaptionHook()) CaptionHook()(text);
}

// The box files the scores name that start with "BOX": those of more than 10
// bytes to delete, and those missing, which the wipe's look at their length
// leaves there empty.
struct ScoredBoxes {
  std::vector<std::string> toDelete;
  std::vector<std::string> missing;
};

// Must run while the scores still hold their records: ZeroStats calls it before it empties
// BBSCORES. ResetDeletions uses it too, so a listener also hears the captions when the names are
// merely being listed. No scores file gives two empty lists.
ScoredBoxes BoxFilesOfScores() {
  ScoredBoxes boxes;
  const auto scores = Read("BBSCORES");
  if (!scores) return boxes;
  // A slack of 990 lets a tail of 10 bytes count as a record: 1010 bytes give 2 records, 1009
  // bytes give 1.
  const std::int64_t count = lf::CountWithSlack(scores->size(), kScoresLength, 990);
  std::array<std::uint8_t, kScoresLength> image{};
  for (std::int64_t n = 1; n <= count; ++n) {
    Caption("Deleting Box " + std::to_string(n) + " Of " + std::to_string(count) + "..");
    lf::GetRecord(*scores, kScoresLength, n, image);
    // The name field has a fixed width, so the padding, blanks or NULs, is cut from its end before
    // ".BOX" is added; otherwise the padding would end up inside the file name.
    std::string base(reinterpret_cast<const char*>(image.data() + kBoxNameAt), kBoxNameLength);
    while (!base.empty() && (base.back() == ' ' || base.back() == '\0')) base.pop_back();
    if (!base.starts_with("BOX")) continue;
    const std::string name = base + ".BOX";
    const fs::path path = InLeague(name);
    // With an error code, fs::exists reports trouble instead of throwing. A path that cannot be
    // looked at is then not taken for missing, and a file of 10 bytes or less that is there goes
    // into neither list.
    std::error_code ec;
    if (platform::FileLength(path) > 10) boxes.toDelete.push_back(name);
    else if (!platform::FileExists(path) && !fs::exists(path, ec) && !ec) boxes.missing.push_back(name);
  }
  return boxes;
}

// A missing box is made empty in the league folder only: a name that is no
// plain file name is left alone (a NUL inside would make the file under the
// name's first part).
bool CreateEmptyBoxes(const std::vector<std::string>& names) {
  // The length is given because the set ends in a NUL: built from the literal alone, the view
  // would stop before it and hold 5 characters instead of 6.
  constexpr std::string_view kNotInAName{"/\\:*?\0", 6};
  for (const std::string& name : names) {
    // A skipped name is no failure; the remaining names are still handled.
    if (name.find_first_of(kNotInAName) != std::string::npos) continue;
    if (!Empty(name)) return false;
  }
  return true;
}

std::vector<std::string> SavedGamesAndFilms() {
  std::vector<std::string> names;
  // Listed as the reset window lists them when it opens: saved games, their second files, films.
  for (std::string_view ext : {".HAL", ".HA2", ".flm"}) {
    for (const std::string& name : league::FilesEndingIn(LeagueHost(), ext)) names.push_back(name);
  }
  return names;
}

// Step 5 of the wipe: a place naming a player of another club is emptied; the
// player keeps his club.
bool UnlinkStrayPlaces() {
  // Works from the team file's list of places and checks each against the player file, which is
  // only read. For example, club 3 names record 50 in a place, but record 50 has team number 7:
  // the place becomes 0 and the player stays with club 7.
  const auto teams = Read(records::team::kFileName);
  const auto players = Read(pl::kFileName);
  if (!teams || !players) return false;
  std::string t = *teams;
  const std::int64_t count = lf::CountWithSlack(players->size(), kPlayerLength, kPlayerLength / 2);
  records::TeamRecord team;
  records::PlayerRecord player;
  for (int n = 1; n <= records::team::kLeagueTeams; ++n) {
    lf::GetRecord(t, kTeamLength, n, team.span());
    // Clubs that are not active are passed over before the record is put back, so their places
    // keep what they hold.
    if (team.Get(records::team::Active) != 1) continue;
    for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
      const int r = team.Get(records::team::RosterRecordNumbers, Z(place));
      if (r <= 0) continue;
      // A record number past the end of the player file leaves `club` at 0. Clubs count from 1, so
      // such a place never matches and is emptied as well.
      int club = 0;
      if (r <= count) {
        lf::GetRecord(*players, kPlayerLength, r, player.span());
        club = player.Get(pl::TeamNumber);
      }
      if (club != n) team.Set(records::team::RosterRecordNumbers, Z(place), 0);
    }
    lf::PutRecord(t, kTeamLength, n, team.span());
  }
  return WriteIfChanged(records::team::kFileName, *teams, t);
}

// Builds the schedule anew instead of changing it in place, so the games that stay move up: when
// record 2 is dropped, record 3 becomes record 2. Anything that holds a game's record number from
// before is out of date afterwards.
bool ClearSchedule() {
  const fs::path path = platform::HostPath(league::ScheduleFilePath());
  const auto before = lf::ReadIfPresent(path);
  if (!before) return false;
  const std::int64_t count = lf::CountHalfEven(before->size(), kScheduleLength);
  std::string after;
  records::ScheduleGameRecord game;
  namespace sg = records::schedule_game;
  for (std::int64_t n = 1; n <= count; ++n) {
    lf::GetRecord(*before, kScheduleLength, n, game.span());
    const std::string status = game.Get(sg::Status);
    // A game of no club, or deleted, leaves the schedule, as its save does;
    // every other game, whatever its mark, is unplayed again.
    if (game.Get(sg::VisitorTeam) == 0 || game.Get(sg::HomeTeam) == 0 || status == "D") continue;
    game.Set(sg::Status, "U");
    for (std::size_t k = 1; k <= 3; ++k) game.Set(sg::PitcherLines, k, "");
    for (std::size_t k = 1; k <= 2; ++k) game.Set(sg::TeamTexts, k, "");
    for (std::size_t k = 1; k <= 6; ++k) game.Set(sg::TeamTotals, k, 0);
    // The record's 200 bytes are taken from the old file first and the changed image is laid over
    // them, so bytes the image does not cover keep their old content.
    std::array<std::uint8_t, kScheduleLength> record{};
    lf::GetRecord(*before, kScheduleLength, n, record);
    std::copy(game.span().begin(), game.span().end(), record.begin());
    after.append(reinterpret_cast<const char*>(record.data()), record.size());
  }
  return *before == after || platform::WriteFileAtomically(path, after);
}

// Clears the results in the bracket records by byte offset, so the numbers below are bound to the
// record's layout and must change with it.
bool ClearBrackets() {
  namespace po = records::playoff;
  return ForEachRecord<records::PlayoffRecord>(
      po::kFileName, po::kRecordLength, po::kBrackets, [](records::PlayoffRecord& b, std::int64_t) {
        auto bytes = b.span();
        // Sixteen entries stand side by side in each table: the two-byte fields starting at 17
        // fill bytes 17 to 48, the next table starts at 49 and the third at 81.
        for (std::size_t i = 0; i < 16; ++i) {
          ZeroBytes(bytes, 17 + 2 * i, 2);   // first entrants
          ZeroBytes(bytes, 49 + 2 * i, 2);   // second entrants
          ZeroBytes(bytes, 81 + 2 * i, 2);
          for (std::size_t at : {113u, 129u, 155u, 171u, 11387u, 11403u}) ZeroBytes(bytes, at + i, 1);
          // `j` starts at 1, so the first 16 entries of both text tables keep their text. The
          // first one blanked in the 20-character table lies at 187 + 20 * 16 = 507, the last at
          // 187 + 20 * 127 = 2727.
          for (std::size_t j = 1; j <= 7; ++j) {
            BlankBytes(bytes, 187 + 20 * (16 * j + i), 20);
            BlankBytes(bytes, 3387 + 50 * (16 * j + i), 50);
          }
        }
      });
}

// Goes over the records of all league clubs, active or not. The managers are left alone when the
// clubs could not be written.
bool ZeroClubsAndManagers() {
  const bool teams = ForEachRecord<records::TeamRecord>(
      records::team::kFileName, kTeamLength, records::team::kLeagueTeams,
      [](records::TeamRecord& t, std::int64_t) { league::ZeroTeam(t); });
  if (!teams) return false;
  return ForEachRecord<records::ManagerRecord>(
      records::manager::kFileName, kManagerLength, records::team::kLeagueTeams,
      [](records::ManagerRecord& m, std::int64_t) {
        auto bytes = m.span();
        ZeroBytes(bytes, 417, 4);      // the season's playoff counters
        ZeroBytes(bytes, 16268, 2);    // the roster date
        ZeroBytes(bytes, 19729, 12);   // won-lost against left- and right-handed starters
      });
}

// The clubs of the league, loaded one at a time into slot 1, changed and saved.
bool ForEachClub(const std::function<bool(int)>& wanted, const std::function<void(int)>& change) {
  // Uses slot 1 as its workbench, so whatever club was there is lost; ReloadLeague clears the slot
  // at the end. A failure stops at that club with the earlier ones already saved, which the
  // caller's transaction has to take back.
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    if (!wanted(t)) continue;
    league::Game().SideTeamNumber[1] = t;
    if (!league::LoadTeam(t, 1, engine::TheGame().Today)) return false;
    change(t);
    // Set again before the save, so that slot 1 is tied to club `t` whatever `change` left there.
    league::Game().SideTeamNumber[1] = t;
    if (!league::SaveTeam(t, 1)) return false;
    // Records kept from before the save would now be stale, so they are dropped once the club is
    // written.
    league::DropKeptRecordsOfClub(t);
  }
  return true;
}

// Reads the table in memory, not the file. That is why ResetLeague loads the league's teams again
// just before the steps that rely on it.
bool ClubActive(int t) { return league::League().teams.TeamTable[Z(t)].Get(records::team::Active) == 1; }

bool DrawPreseasonInjuries() {
  auto& slots = league::TeamLoader();
  return ForEachClub(ClubActive, [&](int t) {
    for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
      auto& player = slots.GamePlayers[1][Z(p)];
      // A place whose player carries another team number is skipped, so nobody is drawn for on
      // behalf of a club that is not his.
      if (player.Get(pl::TeamNumber) != t) continue;
      DrawPreseasonInjury(player, slots.GamePlayers2[1][Z(p)]);
    }
  });
}

// Needs the injuries settled first: a player with an injury month is marked out of the game before
// the computer's review runs. Everyone starts active and without demotions, so the review does not
// begin from last season's choices.
bool BuildOpeningDayRosters() {
  auto& slots = league::TeamLoader();
  auto& rules = league::League().rules;
  return ForEachClub(ClubActive, [&](int) {
    for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
      auto& player = slots.GamePlayers[1][Z(p)];
      slots.OutOfGame[1][Z(p)] = player.Get(pl::InjuredUntilMonth) != 0 ? 1 : 0;
      player.Set(pl::Inactive, 0);
      player.Set(pl::Demotions, 0);
    }
    // A limit of 0 or above 40 is taken as unset and becomes 25; a limit of 26 stays 26.
    if (rules.ActiveRosterLimit == 0 || rules.ActiveRosterLimit > 40) rules.ActiveRosterLimit = 25;
    // In memory only: the rules are read again at the end of the reset.
    rules.LeagueRules.Set(records::league_rules::ComputerGM, 1);
    slots.UnavailableToday[1] = {};
    engine::CountRosterByRole(1);
    engine::ReviewComputerRoster(1);
  });
}

// Brings memory back in line with the files. RunLeagueChange calls it after a commit and also
// after an aborted, unwritten or pending one, since the steps may already have altered the tables,
// the rules and slot 1.
void ReloadLeague() {
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) league::DropKeptRecordsOfClub(t);
  league::ForgetScoresCopy();
  league::LoadLeagueTeams();
  league::LoadLeagueRules();
  league::LoadSchedule();
  league::LoadScores();
  // An earlier reset may have left the all-time folder here; clearing the name keeps the load
  // below from going on with it.
  league::League().records.RecordsFolder.clear();
  league::LoadLeagueRecords();
  league::ClearTeamSlot(1);
}

}  // namespace

// Installs a caption listener for as long as the object lives. The one before is kept twice: in
// the member, to be put back, and in the new hook, to be called after it. Nested objects must end
// in reverse order, or an ended listener comes back.
ResetCaptions::ResetCaptions(std::function<void(const std::string&)> caption) : before_(CaptionHook()) {
  // A listener already there hears them too.
  CaptionHook() = [caption = std::move(caption), before = before_](const std::string& text) {
    caption(text);
    if (before) before(text);
  };
}
ResetCaptions::~ResetCaptions() { CaptionHook() = std::move(before_); }

// Clears the replay results step by step and stops at the first failure. It has no rollback of its
// own: run outside a transaction, a failure halfway leaves the earlier files already cleared.
bool ZeroStats() {
  Caption("Deleting Player Stats..");
  // Read once, so the player records and the brackets are treated alike: while a sync is in
  // progress, the brackets further down are left as they are.
  const bool sync = league::TeamLoader().StatsSyncInProgress == 1;
  const league::ZeroPlayerOptions options{.gameInProgress = false, .statsSyncInProgress = sync};
  if (!ForEachPlayer(
          [&](records::PlayerRecord& p, records::PlayerExtraRecord& e) {
            const int club = p.Get(pl::TeamNumber);
            // Players whose team number lies outside 1 to 180, such as 0, keep their records.
            if (club >= 1 && club <= 180) league::ZeroPlayerRecords(p, e, 2, options);
          },
          true))
    return false;
  // Read here for its length alone, from which the record count is worked out; ForEachRecord reads
  // the file again for the change.
  const auto playoffs = Read(records::playoff_stats::kFileName);
  if (!playoffs) return false;
  if (!ForEachRecord<records::PlayoffStatsRecord>(
          records::playoff_stats::kFileName, kPlayoffStatsLength,
          lf::CountWithSlack(playoffs->size(), kPlayoffStatsLength, 450),
          [](records::PlayoffStatsRecord& r, std::int64_t) { league::ZeroPlayoffs(r); }))
    return false;
  if (!sync && !ClearBrackets()) return false;
  if (!UnlinkStrayPlaces()) return false;
  if (!Empty(records::won_lost::kFileName)) return false;
  Caption("Deleting Game Scores..");
  if (!ClearSchedule()) return false;
  // The box names exist only in the scores, so they are gathered before BBSCORES is emptied below;
  // the other way round the list would be empty and the boxes would stay behind.
  const ScoredBoxes boxes = BoxFilesOfScores();
  // Staging only names the files. RunLeagueChange has them removed after the commit, so an aborted
  // reset still has its boxes.
  if (!league::StageDeletions(LeagueHost(), boxes.toDelete) || !CreateEmptyBoxes(boxes.missing)) return false;
  for (std::string_view name : {"BBSCORES", "Highlights", "TEMPLEAD"})
    if (!Empty(name)) return false;
  Caption("Deleting Team Stats..");
  // The result is held so that the status line is cleared whether or not this last step worked.
  const bool zeroed = ZeroClubsAndManagers();
  Caption("");
  return zeroed;
}

// Picks clubs by a city that is not blank instead of by the active mark, so an inactive club that
// has a city is healed too.
bool DeleteInjuries() {
  auto& slots = league::TeamLoader();
  return ForEachClub(
      [](int t) { return !platform::Trim(league::League().teams.TeamTable[Z(t)].Get(records::team::City)).empty(); },
      [&](int) {
        for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
          slots.GamePlayers[1][Z(p)].Set(pl::InjuredUntilMonth, 0);
          slots.GamePlayers[1][Z(p)].Set(pl::InjuredUntilDay, 0);
          slots.GamePlayers2[1][Z(p)].Set(records::player_extra::InjuryStatus, 0);
        }
      });
}

// Moves the rest into two places: the recent pitches in the player records and the dated counts in
// the pitch count file. Zero days is a success with nothing done, which ResetLeague relies on
// because it calls this in every run.
bool RestPitchers(int days) {
  if (days <= 0) return true;
  Caption("Resting Pitchers..");
  if (!ForEachPlayer(
          [&](records::PlayerRecord& p, records::PlayerExtraRecord&) {
            for (int d = 0; d < days; ++d) {
              // Runs from the oldest entry down so that each value is copied before it is
              // overwritten. Two days turn 30, 0, 15, 20 into 0, 30, 0, 15 and then 0, 0, 30, 0;
              // four days or more leave nothing but zeros.
              for (std::size_t k = 4; k >= 2; --k) p.Set(pl::RecentPitches, k, p.Get(pl::RecentPitches, k - 1));
              p.Set(pl::RecentPitches, 1, 0);
            }
            p.Set(pl::ConsecutiveGamesCaught, 0);
          },
          false))
    return false;
  namespace pc = records::pitch_count;
  // Each pass removes the latest date on which anyone has a count, so days without pitches in
  // between use up no rest: with counts on April 10 and 15, two days remove both. The file is read
  // again in each pass because the search must no longer find the date just cleared.
  for (int d = 0; d < days; ++d) {
    const auto file = Read(pc::kFileName);
    if (!file) return false;
    const std::int64_t count = lf::CountWithSlack(file->size(), kPitchCountLength, 360);
    records::PitchCountRecord r;
    int latest = 0;
    for (std::int64_t n = 1; n <= count; ++n) {
      lf::GetRecord(*file, kPitchCountLength, n, r.span());
      // Dates are compared as 100 * month + day, so April 15 is 415 and May 1 is 501, and the
      // larger number is the later date. The bytes lie month by month within a day, 12 to a day.
      for (int m = 1; m <= 12; ++m)
        for (int day = 1; day <= 31; ++day)
          if (r.span()[Z((m - 1) + 12 * (day - 1))] != 0) latest = std::max(latest, 100 * m + day);
    }
    // No counts are left, so further days have nothing to remove; this is still a success.
    if (latest == 0) break;
    // Takes the date apart again: 415 gives month 4 and day 15, hence byte 3 + 12 * 14 = 171,
    // which is cleared in all the records.
    const std::size_t at = Z((latest / 100 - 1) + 12 * (latest % 100 - 1));
    if (!ForEachRecord<records::PitchCountRecord>(pc::kFileName, kPitchCountLength, count,
                                                   [&](records::PitchCountRecord& c, std::int64_t) { c.span()[at] = 0; }))
      return false;
  }
  return true;
}

bool SetAllPlayersOriginalActive() {
  Caption("Setting all players active status..");
  return ForEachPlayer(
      [](records::PlayerRecord& p, records::PlayerExtraRecord& e) {
        // Values other than 0 and 99 are not carried over: a 7 in the extra record becomes 0 in
        // the player record. The extra file is only read.
        const int s = e.Get(records::player_extra::OriginalStatus);
        p.Set(pl::OriginalStatus, s == 0 || s == 99 ? s : 0);
      },
      false);
}

// Draws one player's injury in stages: whether he is hurt, a return date from his durability, then
// adjustments that move it. Any earlier injury is wiped first, so a player who escapes the draw
// ends up healthy. The order of the stages matters, as each works on the month and day the last
// one left.
void DrawPreseasonInjury(records::PlayerRecord& player, records::PlayerExtraRecord& extra) {
  using formulas::RandomNumber;
  player.Set(pl::InjuredUntilMonth, 0);
  player.Set(pl::InjuredUntilDay, 0);
  extra.Set(records::player_extra::InjuryStatus, 0);
  // A season the era table may lack is judged against a full modern one.
  const int year = player.Get(pl::Year) < 1876 || player.Get(pl::Year) > 2010 ? 2014 : player.Get(pl::Year);
  const int durability = player.Get(pl::Durability);
  const int realGames = player.BattingExtra(1).Get(records::batting_extras::Games);
  const int pitchingGames = player.Pitching(1).Get(records::pitching_line::Games);
  const int outs = player.Pitching(1).Get(records::pitching_line::OutsPitched);
  const int atBats = player.RealBattingTotals().Get(records::batting_line::AtBats);
  // All three numbers are drawn before the test, so the count of draws at this point is the same
  // for each player.
  const int a = RandomNumber(10), b = RandomNumber(6), c = RandomNumber(15);
  // With draws from 1 to n, durability 4 passes the first test in 6 of 10 cases and then 1 of 6,
  // about one in ten; durability 10 cannot pass it. The second way in is a 1 in 15 chance for a
  // player who missed games that season and pitched in fewer than 3.
  const bool hurt = (a <= 10 - durability && b == 1) ||
                    (c == 1 && realGames < league::EraSeasonGames(year, 1) && pitchingGames < 3);
  if (!hurt) return;
  int m = 0, d = 0;
  // Half the time replaces the month with a later one and draws the day anew; otherwise the date
  // stands.
  auto maybeLater = [&](int later) {
    if (RandomNumber(2) == 1) {
      m = later;
      d = RandomNumber(30);
    }
  };
  // The lower the durability, the later the return, from early April at 10 to August at 0. A
  // durability outside 0 to 10 leaves month and day at 0, and no injury is stored.
  switch (durability) {
    case 10: m = 4; d = RandomNumber(5); break;
    case 9: m = 4; d = RandomNumber(15); break;
    case 8: m = 4; d = RandomNumber(30); break;
    case 7: m = 4; d = RandomNumber(30); maybeLater(5); break;
    case 6: m = 5; d = RandomNumber(30); break;
    case 5: m = 5; d = RandomNumber(30); maybeLater(6); break;
    case 4: m = 6; d = RandomNumber(30); break;
    case 3: m = 6; d = RandomNumber(30); maybeLater(7); break;
    case 2: m = 7; d = RandomNumber(30); break;
    case 1: m = 7; d = RandomNumber(30); maybeLater(8); break;
    case 0: m = 8; d = RandomNumber(30); break;
    default: break;
  }
  const int e = RandomNumber(10);
  // The bar lies between 6 and 15 games, so more than 15 always clears it. Such a player may come
  // back a month sooner, and half the time his injury is dropped; the stages below then do
  // nothing, since they ask for month 4 or later.
  if (player.Fielding(2, 1).Get(records::fielding_line::Games) > e + 5) {
    const int f = RandomNumber(2);
    if (m >= 5 && f == 1) --m;
    if (RandomNumber(2) == 1) m = d = 0;
  }
  const int g = RandomNumber(10), h = RandomNumber(4);
  // A date late in the month may slip into the next one: April 28 with g = 5 meets 28 >= 25 and,
  // when h is 1, becomes a day from 1 to 10 in May.
  if (m >= 4 && d >= g + 20 && h == 1) {
    ++m;
    d = RandomNumber(10);
  }
  const int k = RandomNumber(4);
  if (k == 1 && m >= 5) {
    // Takes off at least one month but never goes below April: from month 7 it subtracts 1 to 3,
    // which gives 6, 5 or 4.
    m -= RandomNumber(m - 4);
    if (RandomNumber(3) == 1 && durability < 9) d = RandomNumber(30);
  }
  // Players with a heavy real workload are held to an April return, whatever the stages above made
  // of the date.
  if ((atBats > 300 || outs > 400 || pitchingGames > 39) && m >= 5) {
    m = 4;
    d = RandomNumber(29);
  }
  // The draws above stop at 30, so the 31st can come only from here, and only in a month that has
  // one.
  if (m == 5 || m == 7 || m == 8 || m == 10) {
    const int q = RandomNumber(10) + 20, r = RandomNumber(10);
    if (d >= q && r == 1) d = 31;
  }
  // Both parts must be set for an injury to be stored. The injury status in the extra record stays
  // 0, so the month and day alone tell that he is hurt.
  if (m > 0 && d > 0) {
    player.Set(pl::InjuredUntilMonth, m);
    player.Set(pl::InjuredUntilDay, d);
  }
}

// Tells in words what ResetLeague would do with the same options and changes nothing. A step added
// there needs its line here, or the user is not told of it.
std::vector<std::string> DescribeReset(const ResetOptions& o) {
  std::vector<std::string> lines;
  const bool dates = TransactionDatesInUse();
  if (o.originalActive) lines.push_back("set every player to his season-start active or inactive status");
  if (o.zeroStatistics) {
    lines.push_back("delete the saved games and game films");
    lines.push_back("empty the news; set every replay and playoff statistic, the brackets, won-lost, scores, "
                    "highlights and the clubs' season figures to zero; delete the box files");
  }
  if (o.deleteInjuries) lines.push_back("heal every injured player");
  if (o.pitcherRest > 0) lines.push_back("rest the pitchers " + std::to_string(o.pitcherRest) + " days");
  if (o.clearPreviousTeams) lines.push_back("clear the players' previous team abbreviations");
  if (o.zeroLeagueRecords) lines.push_back("empty the league's record book");
  if (o.seasonFiles) lines.push_back("empty the top performances, ticker, injury history and leaders");
  if (o.zeroAllTimeRecords) lines.push_back("empty the all-time record book");
  if (o.zeroStatistics) lines.push_back("clear the pitch counts");
  if (o.allActive) lines.push_back("put every player on the active roster");
  if (o.preseasonInjuries)
    lines.push_back(dates ? "(no pre-season injuries: the league uses transaction dates)" : "draw pre-season injuries");
  if (o.openingDayRosters)
    lines.push_back(dates ? "(no opening-day rosters: the league uses transaction dates)"
                          : "let the computer general manager choose each club's opening-day roster");
  if (o.year > 0 && (o.teamYear || o.playerYear))
    lines.push_back("make " + std::to_string(o.year) + " the season year of every " +
                    (o.teamYear && o.playerYear ? "club and player" : o.teamYear ? "club" : "player"));
  return lines;
}

// Builds its list from the same two sources the reset uses, so the names shown agree with those
// staged as long as the folder and the scores do not change in between.
std::vector<std::string> ResetDeletions(const ResetOptions& o) {
  std::vector<std::string> names;
  if (!o.zeroStatistics) return names;
  names = SavedGamesAndFilms();
  // Binding the loop to a member of the returned struct keeps the whole struct alive until the
  // loop ends.
  for (const std::string& box : BoxFilesOfScores().toDelete) names.push_back(box);
  return names;
}

ResetOutcome ResetLeague(const ResetOptions& o, std::time_t when) {
  ResetOutcome out;
  // Year 0 means that no year was chosen and passes; 1879 or 2051 is refused before a backup is
  // made or a file is touched.
  if (o.year != 0 && (o.year < 1880 || o.year > 2050)) {
    out.message = "Invalid year! (" + std::to_string(o.year) + ": a season year is 1880 to 2050)";
    return out;
  }
  if (o.pitcherRest < 0 || o.pitcherRest > 5) {
    out.message = "The pitcher rest is 0 to 5 days, not " + std::to_string(o.pitcherRest) + ".";
    return out;
  }
  const bool dates = TransactionDatesInUse();
  const std::vector<std::string> games = o.zeroStatistics ? SavedGamesAndFilms() : std::vector<std::string>{};
  const fs::path host = LeagueHost();
  // Becomes true only when the all-time book was really emptied. If the user declines at the
  // question, the step still counts as done and the reset goes on with the book untouched.
  bool allTimeEmptied = false;
  // The tool's name goes into the call for the backup and into the messages; runs that leave the
  // season's work files alone are called an edit.
  out = RunDestructiveTool(o.seasonFiles ? "reset" : "edit", when, [&]() -> std::string {
    auto& g = league::Game();
    const bool wasInProgress = g.GameInProgress;
    // The mark is off while the steps run and is put back below whether they succeed or fail.
    g.GameInProgress = false;
    std::string failed;
    // Keeps the name of the first step that failed and returns false from then on. Together with
    // the && chain this skips all later steps, and the name left in `failed` makes RunLeagueChange
    // abort.
    auto step = [&](bool ok, const char* what) {
      if (!ok && failed.empty()) failed = what;
      return failed.empty();
    };
    // The order carries meaning. Old injuries are healed before new ones are drawn; the players'
    // year is set before the draw, which reads it; the draw comes before the rosters, which leave
    // out the injured. The teams are loaded again before those last two steps because the earlier
    // ones changed the files behind the table in memory.
    step(!o.originalActive || SetAllPlayersOriginalActive(), "setting the season-start status") &&
        step(league::StageDeletions(host, games), "listing the saved games") &&
        step(!o.zeroStatistics || Empty(league::kNewsFileName), "emptying the news") &&
        step(!o.zeroStatistics || ZeroStats(), "setting the statistics to zero") &&
        step(!o.deleteInjuries || DeleteInjuries(), "deleting the injuries") &&
        step(RestPitchers(o.pitcherRest), "resting the pitchers") &&
        step(!o.clearPreviousTeams || ForEachPlayer(
                                           [](records::PlayerRecord& p, records::PlayerExtraRecord&) {
                                             p.Set(pl::OriginalTeam, "");
                                             p.Set(pl::OriginalTeamMark, 99);
                                           },
                                           false),
             "clearing the previous teams") &&
        step(!o.zeroLeagueRecords || EmptyRecordBook(), "emptying the record book") &&
        step(!o.seasonFiles || (Empty("BbTop") && Empty("BBTICKER") && Empty("BBInjuryHistory.txt") && Empty("BbLeaders")),
             "emptying the season's work files") &&
        step(!o.zeroAllTimeRecords || (o.confirmAllTime && !o.confirmAllTime()) ||
                 (allTimeEmptied = platform::WriteFileAtomically(
                      lf::InFolder(league::AllTimeRecordsFolder(), league::kRecordsFileName).host, "")),
             "emptying the all-time record book") &&
        step(!o.zeroStatistics || Empty(records::pitch_count::kFileName), "emptying the pitch counts") &&
        (!o.allActive || (Caption("Activating All Players.."), true)) &&
        step(!o.allActive || ForEachPlayer([](records::PlayerRecord& p, records::PlayerExtraRecord&) { p.Set(pl::Inactive, 0); },
                                           false),
             "activating the players") &&
        step(o.year == 0 || !o.playerYear || ForEachPlayer([&](records::PlayerRecord& p, records::PlayerExtraRecord&) { p.Set(pl::Year, o.year); },
                                          false),
             "setting the players' year") &&
        step(o.year == 0 || !o.teamYear || ForEachRecord<records::TeamRecord>(
                                records::team::kFileName, kTeamLength, records::team::kLeagueTeams,
                                [&](records::TeamRecord& t, std::int64_t) { t.Set(records::team::Year, o.year); }),
             "setting the clubs' year") &&
        step(!o.preseasonInjuries || dates ||
                 (Caption("Creating Pre-Season Injuries.."), league::LoadLeagueTeams(), DrawPreseasonInjuries()),
             "drawing the pre-season injuries") &&
        step(!o.openingDayRosters || dates ||
                 (Caption("Generating Active Rosters.."), league::LoadLeagueTeams(), BuildOpeningDayRosters()),
             "building the opening-day rosters");
    g.GameInProgress = wasInProgress;
    return failed;
  });
  // The book emptied last stays the one in memory, read from its folder
  // after the league's tables are read again.
  if (out.done && allTimeEmptied) {
    league::League().records.RecordsFolder = league::AllTimeRecordsFolder();
    league::LoadLeagueRecords();
  }
  return out;
}

namespace {

// The change of a tool in one commit, after any pending commit is finished;
// with `when`, the league is first copied into the backups folder.
ResetOutcome RunLeagueChange(const std::string& tool, std::optional<std::time_t> when,
                             const std::function<std::string()>& change) {
  // `done` turns true only at the very end, so each early return reports a run that is not
  // complete, with the reason in `message`.
  ResetOutcome out;
  const std::string folder = league::League().folders.LeagueFolder;
  const fs::path host = LeagueHost();
  // A commit cut off before is finished first, so the copy is of the league as it stands.
  if (platform::FileJournalPending(league::PostingJournalPath()) || league::DeletionsPending(host)) {
    if (!league::ReplayPostingJournal()) {
      out.message = "The league's journal could not be finished; nothing was changed.";
      return out;
    }
  }
  if (when) {
    out.backup = BackUpLeague(folder, tool, *when);
    if (!out.backup.ok) {
      out.message = "Nothing was changed: " + out.backup.error + ".";
      return out;
    }
  }
  // Whatever the tool changes or a failure reloads, the draft's pool is rebuilt from the files.
  league::League().rules.AgentsLoaded = false;
  // From here to the commit, the steps' file writes belong to one transaction, which is what lets
  // a failed step leave the league's files as they were.
  platform::BeginFileTransaction();
  const std::string failed = change();
  if (!failed.empty()) {
    platform::AbortFileTransaction();
    ReloadLeague();
    out.message = "The " + tool + " stopped at " + failed + "; nothing was changed." +
                  (when ? " The copy " + out.backup.windowsPath + " holds the league as it was." : "");
    return out;
  }
  const platform::CommitResult r = platform::CommitFileTransaction(league::PostingJournalPath());
  if (r.outcome == platform::CommitOutcome::NotWritten) {
    ReloadLeague();
    out.message = "The " + tool + " was not saved: " + r.failedPath + " could not be written" +
                  (r.reason.empty() ? "" : " (" + r.reason + ")") + "; nothing was changed.";
    return out;
  }
  // Here the change is not lost: it stands in the journal and is completed later. `done` stays
  // false all the same, so a caller has to show the message to tell this case from a refusal.
  if (r.outcome == platform::CommitOutcome::Pending) {
    ReloadLeague();
    out.message = "The " + tool + " is in the league's journal and is finished when " + r.failedPath +
                  " can be written (the next time the league is opened).";
    return out;
  }
  std::vector<std::string> listed;
  // The list is read before FinishDeletions works through it, so that the outcome can name the
  // files that went.
  if (league::DeletionsPending(host)) {
    const auto text = platform::ReadWholeFile(host / std::string(league::kDeletionListFileName));
    if (text) {
      std::size_t at = 0;
      while (at < text->size()) {
        // A last line without a line break ends at the text's end, and empty lines are skipped:
        // "A.BOX", a blank line and "B.HAL" give two names.
        const std::size_t end = std::min(text->find('\n', at), text->size());
        if (end > at) listed.push_back(text->substr(at, end - at));
        at = end + 1;
      }
    }
  }
  const bool deleted = league::FinishDeletions(host);
  // Comes before the test of `deleted` because the change is committed either way and memory must
  // show it.
  ReloadLeague();
  if (!deleted) {
    out.message = "The " + tool + " is saved, but some files it names for deletion could not be deleted yet; they go "
                  "the next time the league is opened.";
    return out;
  }
  out.deleted = std::move(listed);
  out.done = true;
  return out;
}

}  // namespace

ResetOutcome RunDestructiveTool(const std::string& tool, std::time_t when, const std::function<std::string()>& change) {
  return RunLeagueChange(tool, when, change);
}

// For changes that need no copy of the league: an empty `when` skips the backup, while the
// journal, transaction and reload work the same.
ResetOutcome RunToolInOneCommit(const std::string& tool, const std::function<std::string()>& change) {
  return RunLeagueChange(tool, std::nullopt, change);
}

ResetOutcome EditTeamsAndPlayers(bool clearPreviousTeams, bool teamYear, bool playerYear, int year, std::time_t when) {
  ResetOptions o;
  // Keeps the tickers, leaders and other season files from being emptied, and makes ResetLeague
  // call the run an edit.
  o.seasonFiles = false;
  o.clearPreviousTeams = clearPreviousTeams;
  o.teamYear = teamYear;
  o.playerYear = playerYear;
  // A year typed without either year option is dropped, so ResetLeague does not refuse the run
  // over a number that would not be used.
  o.year = teamYear || playerYear ? year : 0;
  if (!clearPreviousTeams && !teamYear && !playerYear) {
    ResetOutcome out;
    out.message = "You must select at least one option!";
    return out;
  }
  // Checked here as well because ResetLeague takes 0 as no year chosen and would pass over the
  // change without a word.
  if ((teamYear || playerYear) && (year < 1880 || year > 2050)) {
    ResetOutcome out;
    out.message = "Invalid year!";
    return out;
  }
  return ResetLeague(o, when);
}

}  // namespace halvar::maintenance
