// Loading "BBSCORES": the upgrade of old records and the correction of which
// posted games count as playoff games.
#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "league/files/field_checks.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/scores_basis.h"
#include "league/files/schedule_internal.h"
#include "league/files/teams.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"

namespace halvar::league {
namespace gs = records::game_score;
namespace sg = records::schedule_game;
using records::GameScoreRecord;
using namespace schedule_detail;

namespace {

// The count's rounding: a trailing fragment of ten bytes or more counts as a score.
constexpr std::size_t kScoreSlack = gs::kRecordLength - 10;

// Date, pairing and runs: what makes a posted game one of the schedule's.
template <class Rec>
std::uint64_t MatchKey(const Rec& r) {
  return (std::uint64_t{r.Get(sg::Month)} << 40) | (std::uint64_t{r.Get(sg::Day)} << 32) |
         (std::uint64_t{r.Get(sg::HomeTeam)} << 24) | (std::uint64_t{r.Get(sg::VisitorTeam)} << 16) |
         (std::uint64_t{r.Get(sg::TeamTotals, sg::kVisitorRuns)} << 8) |
         std::uint64_t{r.Get(sg::TeamTotals, sg::kHomeRuns)};
}

void UpgradeOldLayout(GameScoreRecord& r) {
  r.Set(gs::FormatMark, gs::kExtendedLayout);
  r.Set(gs::ScheduleGameIndex, 0);
  r.Set(gs::GameHeadline, "");
  for (std::size_t k = 1; k <= 2; ++k) r.Set(gs::SummaryLines, k, "");
  for (std::size_t k = 1; k <= 6; ++k) r.Set(gs::StarLines, k, "");
  for (std::size_t k = 1; k <= 6; ++k) r.Set(gs::StarFlags, k, 0);
}

// A score posted as a playoff game that the schedule holds is a league game; once
// the playoffs have begun, a game the schedule does not hold is a playoff game.
void CorrectGameKinds() {
  auto& s = League().schedule;
  std::unordered_set<std::uint64_t> scheduled;
  for (int i = 1; i <= s.ScheduleCount; ++i) scheduled.insert(MatchKey(s.ScheduleTable[static_cast<std::size_t>(i)]));

  int start = 99999;
  for (int n = 1; n <= s.ScoresCount; ++n) {
    const GameScoreRecord& r = s.ScoresTable[static_cast<std::size_t>(n)];
    if (r.Get(gs::GameKind) == "P") start = std::min(start, r.Get(gs::Month) * 100 + r.Get(gs::Day));
  }
  for (int n = 1; n <= s.ScoresCount; ++n) {
    GameScoreRecord& r = s.ScoresTable[static_cast<std::size_t>(n)];
    if (r.Get(gs::GameKind) == "P" && scheduled.count(MatchKey(r))) r.Set(gs::GameKind, "L");
  }
  if (start <= 0 || start >= 99999) return;
  int startMonth = start / 100, startDay = start % 100;
  for (int n = 1; n <= s.ScoresCount; ++n) {
    GameScoreRecord& r = s.ScoresTable[static_cast<std::size_t>(n)];
    int month = r.Get(gs::Month), day = r.Get(gs::Day);
    bool onOrAfter = month > startMonth || (month == startMonth && day >= startDay);
    if (onOrAfter && r.Get(gs::GameKind) != "P" && !scheduled.count(MatchKey(r))) r.Set(gs::GameKind, "P");
  }
}

// The scores file's bytes as last read or written, with the stamp they held
// then: game set-up loads the scores at every game, and between two games the
// posting only adds one score, written here as well.
using ScoresFileCopy = leaguefile::KeptFileCopy;
ScoresFileCopy gScoresFile;
const platform::StateResetRegistrar kScoresFileReset{"scores file copy", [] { gScoresFile = ScoresFileCopy{}; }};

// How far the scores table was left matching the copy by the last load that
// changed none of its entries: entries 1 to `count` then held the copy's
// records, each with its year and the extended layout. They still do below
// the table's write mark and the lowest record written into the copy since,
// while the copy has not been read again.
struct ScoresInStep {
  bool known = false;
  std::uint64_t readSerial = 0;
  std::size_t count = 0;
  std::size_t copyWrittenFrom = 0;
  std::uint64_t serial = 0;  // names the step, for `AnchorScoresHere`
};
ScoresInStep gScoresInStep;
// From the step `anchor` on, every reading started from the step the one
// before it ended in (the last is `at`), and none looked at the entries
// below `first` again: they still hold what they held at the anchor.
struct ScoresSteps {
  std::uint64_t last = 0;
  std::uint64_t anchor = 0;
  std::uint64_t at = 0;
  std::size_t first = platform::MarkedZeroFilledTable<GameScoreRecord>::kUnwritten;
};
ScoresSteps gScoresSteps;
const platform::StateResetRegistrar kScoresInStepReset{"scores table in step with the copy", [] {
                                                         gScoresInStep = ScoresInStep{};
                                                         gScoresSteps = ScoresSteps{};
                                                       }};

// The first entry the load must look at again.
std::size_t FirstScoreToLook(const ScheduleState& s, const std::string* contents) {
  const ScoresInStep& step = gScoresInStep;
  if (!step.known || contents != &gScoresFile.bytes || !gScoresFile.known ||
      gScoresFile.readSerial != step.readSerial)
    return 1;
  return std::max<std::size_t>(1, std::min({step.count + 1, step.copyWrittenFrom, s.ScoresTable.WrittenFrom()}));
}

// True when writing the table's scores over `contents` would change it: a
// score that differs, or one the file ends inside (its write would lengthen it).
bool ScoresDifferFromFile(const std::string& contents, const ScheduleState& s) {
  for (int n = 1; n <= s.ScoresCount; ++n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * gs::kRecordLength;
    const auto& bytes = s.ScoresTable[static_cast<std::size_t>(n)].bytes;
    if (start + bytes.size() > contents.size() || std::memcmp(contents.data() + start, bytes.data(), bytes.size()) != 0)
      return true;
  }
  return false;
}

// The entries a load leaves as they are beside the file's records read
// afresh: each already with its year and the extended layout.
void CheckScoresInStep(const ScheduleState& s, const std::string& contents, std::size_t firstToLook) {
  const auto& table = s.ScoresTable;  // read only: the write mark stays
  const std::size_t last = std::min(firstToLook - 1, static_cast<std::size_t>(std::max(s.ScoresCount, 0)));
  for (std::size_t n = 1; n <= last && n < table.size(); ++n) {
    GameScoreRecord fresh;
    leaguefile::GetRecord(contents, gs::kRecordLength, static_cast<std::int64_t>(n), fresh.span());
    const GameScoreRecord& kept = table[n];
    const bool same = fresh.bytes == kept.bytes && kept.Get(gs::Year) != 0 &&
                      kept.Get(gs::FormatMark) == gs::kExtendedLayout;
    platform::kept::Expect(platform::kept::Kept::ScoresInStep, same, [&] {
      return "score " + std::to_string(n) + " is left as it was loaded, the file's record is not the same";
    });
    if (!same) return;
  }
}

}  // namespace

void LoadScores() {
  auto& s = League().schedule;
  // Looked up only for a score without its year: it walks the team table.
  int leagueYear = -1;
  leaguefile::FilePath file = leaguefile::InFolder(League().folders.LeagueFolder, kScoresFileName);
  const bool existed = platform::FileExists(file.host);
  const std::string* contents = nullptr;
  // While the league's other files are left damaged nothing is written, not even a new empty file.
  const bool held = LeagueLoadWritesHeld();
  if (IsLeagueFolderPath(League().folders.LeagueFolder)) {
    contents = leaguefile::KeptFileBytes(gScoresFile, file.host, held, platform::kept::Kept::ScoresFileCopy);
  }
  // A last record cut inside its data would lose the rest of that game's score.
  std::optional<std::string> damage;
  if (contents) {
    const std::size_t tail = contents->size() % gs::kRecordLength;
    if (tail >= gs::kRecordLength - kScoreSlack && tail < gs::kSize) {
      damage = leaguefile::RecordLengthDamage(contents->size(), gs::kRecordLength, gs::kSize, 0);
    }
  }
  const std::size_t firstToLook = FirstScoreToLook(s, contents);
  if (firstToLook > 1 && gScoresSteps.anchor != 0 && gScoresInStep.serial == gScoresSteps.at)
    gScoresSteps.first = std::min(gScoresSteps.first, firstToLook);
  else
    gScoresSteps.anchor = 0;
  gScoresInStep.known = false;
  if (platform::kept::Checking() && contents && firstToLook > 1) [[unlikely]]
    CheckScoresInStep(s, *contents, firstToLook);
  if (!contents) {
    gScoresSteps.anchor = 0;
    s.ScoresCount = 0;
    for (auto& r : s.ScoresTable) r.Clear();
    s.ScoresClearedAbove = 0;
    leaguefile::ReportDamaged(file.windowsPath, "The scores file " + file.windowsPath +
                                                    " could not be read. The scores have not been loaded and the file"
                                                    " has been left as it is.");
    LoadPlayoffFile();
    if (PlayoffsSetUp()) s.PlayoffMode = true;
    return;
  }
  if (damage) {
    leaguefile::ReportDamaged(file.windowsPath, "The scores file " + file.windowsPath + " is damaged: " + *damage +
                                                    ". Its scores are shown as far as they go, and the file has been"
                                                    " left as it is.");
  }

  // A last record holding only its data counts; a fragment of fewer than ten bytes does not.
  std::int64_t count = leaguefile::CountWithSlack(contents->size(), gs::kRecordLength, kScoreSlack);
  // Entries past the last score stay empty: the poster fills the next one field
  // by field. Clearing the whole table at every team load cost more than the
  // load itself, so only entries that may hold data are cleared.
  const std::size_t used = std::max(s.ScoresClearedAbove, static_cast<std::size_t>(std::max(s.ScoresCount, 0)) + 1);
  s.ScoresCount = static_cast<std::int32_t>(count);
  s.ScoresTable.resize(static_cast<std::size_t>(std::max<std::int64_t>(kMaxScores, count)) + 1);
  // Entries 1 to `count` are filled from the file below, the rest cleared here.
  for (std::size_t n = static_cast<std::size_t>(count) + 1; n <= std::min(used, s.ScoresTable.size() - 1); ++n)
    s.ScoresTable[n].Clear();
  s.ScoresClearedAbove = static_cast<std::size_t>(count) + 1;
  // Whether a score may now differ from its bytes in the file.
  bool touched = false;
  std::optional<std::string> garbage;  // a score no repair can mend
  for (int n = static_cast<int>(std::min<std::size_t>(firstToLook, static_cast<std::size_t>(count) + 1));
       n <= s.ScoresCount; ++n) {
    GameScoreRecord& r = s.ScoresTable[static_cast<std::size_t>(n)];
    // Most entries already hold their record from the last load.
    const std::size_t start = static_cast<std::size_t>(n - 1) * gs::kRecordLength;
    if (start + r.bytes.size() > contents->size() ||
        std::memcmp(contents->data() + start, r.bytes.data(), r.bytes.size()) != 0)
      leaguefile::GetRecord(*contents, gs::kRecordLength, n, r.span());
    // A score to mend is one written before its year or its layout: zero bytes
    // alone, or names that are not text, are none to mend.
    const bool toMend = r.Get(gs::Year) == 0 || r.Get(gs::FormatMark) != gs::kExtendedLayout;
    if (toMend && !garbage) {
      const std::string_view image(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
      if (fieldcheck::OnlyZeroBytes(image)) garbage = "score " + std::to_string(n) + " is nothing but zero bytes";
      else if (auto field = fieldcheck::FirstNonTextField(gs::kLayout, image))
        garbage = "score " + std::to_string(n) + "'s " + std::string(*field) + " is not text";
    }
    if (garbage) continue;
    if (r.Get(gs::Year) == 0) {
      if (leagueYear < 0) leagueYear = LeagueYearFromTeams();
      r.Set(gs::Year, leagueYear);
      touched = true;
    }
    if (r.Get(gs::FormatMark) != gs::kExtendedLayout) {
      UpgradeOldLayout(r);
      touched = true;
    }
  }

  if (garbage) {
    leaguefile::ReportDamaged(file.windowsPath, "The scores file " + file.windowsPath + " is damaged: " + *garbage +
                                                    ". The file has been left as it is.");
    damage = garbage;
  }
  if (!touched && !damage) {
    gScoresInStep = {true, gScoresFile.readSerial, static_cast<std::size_t>(count),
                     platform::MarkedZeroFilledTable<GameScoreRecord>::kUnwritten, ++gScoresSteps.last};
    gScoresSteps.at = gScoresInStep.serial;
    s.ScoresTable.ClearWriteMark();
  } else {
    gScoresSteps.anchor = 0;
  }

  LoadPlayoffFile();
  if (PlayoffsSetUp()) {
    s.PlayoffMode = true;
    gScoresInStep.known = false;
    gScoresSteps.anchor = 0;
    CorrectGameKinds();
    touched = true;
  }

  // The kinds and years come from the team table and the schedule: not while either is left damaged.
  if (damage || held || !s.UnreadScheduleFile.empty()) return;
  // Most loads change no score: the file is copied and compared only when one would be written.
  if (!touched || !ScoresDifferFromFile(*contents, s)) return;
  std::string updated = *contents;
  for (int n = 1; n <= s.ScoresCount; ++n) {
    leaguefile::PutRecord(updated, gs::kRecordLength, n, s.ScoresTable[static_cast<std::size_t>(n)].span());
  }
  leaguefile::WriteLoadedFile(file, "scores file", *contents, updated,
                              existed ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
                              leaguefile::ChangedRecords(*contents, updated, gs::kRecordLength) +
                                  " upgraded or given their game kind or year");
}

std::uint64_t AnchorScoresHere() {
  ScoresSteps& steps = gScoresSteps;
  if (!gScoresInStep.known) return steps.anchor = 0;
  steps.anchor = steps.at = gScoresInStep.serial;
  steps.first = platform::MarkedZeroFilledTable<GameScoreRecord>::kUnwritten;
  return steps.anchor;
}

std::size_t ScoresUnchangedSince(std::uint64_t anchor) {
  const ScoresSteps& steps = gScoresSteps;
  if (anchor == 0 || anchor != steps.anchor || !gScoresInStep.known || gScoresInStep.serial != steps.at) return 0;
  return std::min(steps.first, League().schedule.ScoresTable.WrittenFrom()) - 1;
}

bool ScoresCopyCurrent() {
  const ScoresFileCopy& kept = gScoresFile;
  if (!kept.known) return false;
  return kept.host == leaguefile::InFolder(League().folders.LeagueFolder, kScoresFileName).host.native() &&
         platform::StampOf(kept.host) == kept.stamp;
}

void KeepScoreWritten(std::int64_t number, std::span<const std::uint8_t> image) {
  ScoresFileCopy& kept = gScoresFile;
  if (!kept.known || number < 1) return;
  const std::size_t start = static_cast<std::size_t>(number - 1) * gs::kRecordLength;
  const std::size_t length = std::min(image.size(), gs::kRecordLength);
  // A write past the end leaves a zero-filled gap.
  if (kept.bytes.size() < start + length) kept.bytes.resize(start + length, '\0');
  std::memcpy(kept.bytes.data() + start, image.data(), length);
  auto& written = gScoresInStep.copyWrittenFrom;
  written = std::min(written, static_cast<std::size_t>(number));
  // The disk's part of the stamp stays the one checked before the write: a
  // change by another program since then shows at the next look.
  const platform::FileStamp now = platform::StampOf(kept.host);
  kept.stamp.scope = now.scope;
  kept.stamp.changes = now.changes;
}

void ForgetScoresCopy() { gScoresFile.known = false; }

void RestampScoresCopy() {
  ScoresFileCopy& kept = gScoresFile;
  if (kept.known) kept.stamp = platform::StampOf(kept.host);
}

}  // namespace halvar::league
