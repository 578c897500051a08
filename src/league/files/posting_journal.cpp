#include "league/files/posting_journal.h"

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/named_deletions.h"
#include "league/files/run_access.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/journal_sequence.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::league {

namespace {
constexpr int kShortSeasonYear = 2020;

// What a person can do about a damaged journal: the league's files cannot
// tell by themselves how far the cut commit reached.
std::string JournalNextStep(const std::string& folder) {
  std::string shown = folder;
  while (shown.size() > 3 && shown.back() == '\\') shown.pop_back();
  return " To go on, put back a copy of the league folder " + shown +
         " from before, or move the journals (" + std::string(kPostingJournalFileName) + ", " +
         std::string(kSecondPostingJournalFileName) + " and " + std::string(kPostingSequenceFileName) +
         ") out of it to open the league as its files stand and then have its games posted again from their boxes "
         "with \"halvar-sim synchronize\".";
}

// A damaged journal is named as any damaged league file: nothing of the league
// is changed, and a command that plays it plays nothing.
void ReportJournalDamage(const std::string& folder, const platform::JournalDamage& damage) {
  const auto file = leaguefile::InFolder(folder, damage.file.filename().string());
  if (damage.kind == platform::JournalDamage::Kind::Record) {
    leaguefile::ReportDamaged(file.windowsPath,
                              "The journal record " + file.windowsPath +
                                  " is damaged: it tells which of the journals beside it is the later, and one of "
                                  "them cannot be read. No journal has been applied and the league's files are left "
                                  "as they are." + JournalNextStep(folder));
    return;
  }
  leaguefile::ReportDamaged(file.windowsPath,
                            "The journal " + file.windowsPath + " is damaged: it held the last commit (number " +
                                std::to_string(damage.sequence) +
                                "), which had not been finished in every file, and it can no longer be read. No "
                                "journal has been applied, so no older commit is put back over it, and the league's "
                                "files are left as they are." + JournalNextStep(folder));
}
// What a writer's replay found and dealt with, told as a repair is: a
// sequence record that could not be read (the journals told their order by
// themselves; the record as it was is kept beside), and a journal that held no
// whole commit, let go. A reader tells neither: a writer may be making them.
void TellWhatTheReplayMended(const std::string& folder, const platform::JournalDamage& found,
                             const std::optional<std::string>& recordBefore) {
  if (CurrentRunAccess() == RunAccess::Reader) return;
  if (found.recordDamaged) {
    const auto record = leaguefile::InFolder(folder, platform::SequenceRecordPath(PostingJournalPath()).filename().string());
    std::string kept;
    if (recordBefore && !recordBefore->empty())
      if (const auto copy = leaguefile::KeepCopyBeside(record, *recordBefore)) kept = leaguefile::KeptCopyTold(*copy);
    leaguefile::Report("The journal record " + record.windowsPath +
                       " was damaged (it could not be read). The journals beside it told by themselves which commit "
                       "came last, and the league was finished from them; the record is made anew with the next "
                       "commit." + kept);
  }
  if (!found.unfinished.empty()) {
    const auto journal = leaguefile::InFolder(folder, found.unfinished.filename().string());
    leaguefile::Report("The journal " + journal.windowsPath +
                       " held no whole commit: a run was cut off while it wrote the journal or waited for the disk, "
                       "before any file was changed (or the journal's file was changed since). It has been let go; "
                       "the league is as its last commit left it, which every run before this one showed.");
  }
}

constexpr int kShortSeasonGames = 60;
constexpr double kFullSeasonGames = 162.0;
}  // namespace

std::filesystem::path PostingJournalPath() {
  return leaguefile::InFolder(League().folders.LeagueFolder, kPostingJournalFileName).host;
}

bool ReplayPostingJournal() {
  const std::string& folder = League().folders.LeagueFolder;
  if (!IsLeagueFolderPath(folder)) return true;
  // Another run writing the league holds its journal: it is neither replayed nor removed.
  if (!LockLeagueForRun(folder)) return false;
  const auto journal = leaguefile::InFolder(folder, kPostingJournalFileName);
  // The journal kept by the postings so far (this league's or the last one's) is let go first.
  platform::CloseFileJournal();
  platform::JournalDamage damage;
  const auto recordPath = platform::SequenceRecordPath(journal.host);
  const std::optional<std::string> recordBefore =
      platform::ReadSequenceRecord(journal.host).state == platform::SequenceRecordState::Damaged
          ? platform::ReadWholeFile(recordPath)
          : std::nullopt;
  const platform::ReplayOutcome outcome = platform::ReplayFileJournal(journal.host, &damage);
  if (outcome != platform::ReplayOutcome::Damaged) TellWhatTheReplayMended(folder, damage, recordBefore);
  if (outcome == platform::ReplayOutcome::Damaged) {
    ReportJournalDamage(folder, damage);
    return false;
  }
  if (outcome == platform::ReplayOutcome::Refused) {
    leaguefile::Report("The journal " + journal.windowsPath + " of the last game posted names files outside the league "
                       "folder (the league was moved or copied while a posting was cut off); it has not been applied "
                       "and is kept as it is.");
    return false;
  }
  if (outcome != platform::ReplayOutcome::Failed) {
    // The deletions a maintenance commit named come after it.
    if (!FinishDeletions(journal.host.parent_path()))
      leaguefile::Report("Files named for deletion in " + folder + std::string(kDeletionListFileName) +
                         " could not all be deleted; the list is kept and finished the next time the league is opened.");
    return true;
  }
  leaguefile::Report("The last game posted was not written to all of its files, and they could not be completed now. "
                     "The journal " + journal.windowsPath + " is kept; it is applied the next time the league is opened.");
  return false;
}

bool StretchedShortSeasonPlayer(const records::PlayerRecord& p) {
  constexpr int kLeastGamesOfAFullSeason = 75;
  const int club = p.Get(records::player::TeamNumber);
  return club >= 1 && club <= records::team::kLeagueTeams && p.Get(records::player::Year) == kShortSeasonYear &&
         p.BattingExtra(1).Get(records::batting_extras::Games) >= kLeastGamesOfAFullSeason;
}

void SettleSeasonLengthFactor() {
  auto& teams = League().teams;
  if (teams.SeasonLengthFactor > 0) return;
  teams.SeasonLengthFactor = 1.0;
  const std::string& folder = League().folders.LeagueFolder;
  if (folder.empty()) return;
  const auto file = leaguefile::InFolder(folder, records::player::kFileName);
  const auto bytes = leaguefile::ReadIfPresent(file.host);
  if (!bytes) return;
  const auto count = static_cast<std::int64_t>(records::player::RecordCount(bytes->size()));
  records::PlayerRecord p;
  for (std::int64_t n = 1; n <= count; ++n) {
    leaguefile::GetRecord(*bytes, records::PlayerRecord::kRecordLength, n, p.span());
    if (StretchedShortSeasonPlayer(p)) {
      teams.SeasonLengthFactor = kFullSeasonGames / kShortSeasonGames;
      return;
    }
  }
}

}  // namespace halvar::league
