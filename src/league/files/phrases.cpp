// Loading and writing the play-by-play phrase file. A file that cannot be read
// is never written back: the built-in phrases stand in until it can be.
#include "league/files/phrases.h"

#include <optional>

#include "league/files/field_checks.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/phrase_record.h"

namespace halvar::league {

namespace {

namespace phrase_record = records::phrase_record;

// The stamps of the phrase tables: never reset, so a stamp seen before a write
// never matches one after it, whatever was reset between.
std::uint64_t g_lastPhraseStamp = 0;

// A file this long or longer is taken as it stands; a shorter one is rebuilt.
constexpr std::uint64_t kShortestUsableFile = 151000;

struct PhraseFile {
  std::string windowsPath;
  std::filesystem::path host;
};

PhraseFile CurrentPhraseFile() {
  PhraseFile f;
  f.windowsPath = PhraseFileWindowsPath();
  f.host = platform::HostPath(f.windowsPath);
  return f;
}

void Warn(std::string text) {
  League().MessageText = std::move(text);
  platform::ShowMessage(League().MessageText, "Warning!");
}

void SetBuiltInTexts(PhraseState& phrases) {
  for (int i = 1; i <= kReviewPhraseCount; ++i) phrases.ReviewPhrases[static_cast<std::size_t>(i)] = std::string(ReviewPhraseText(i));
  for (auto& text : phrases.BuiltInPhrases) text.clear();
  for (int g = 1; g <= kPhraseGroupsInFile; ++g) phrases.BuiltInPhrases[static_cast<std::size_t>(g)] = std::string(BuiltInPhraseText(g));
}

// Every record of groups 1 to 500 holding its group's built-in phrase.
std::string BuiltInFileImage(const PhraseState& phrases) {
  std::string image;
  image.reserve(std::size_t{kPhraseGroups} * kPhraseVariantsInFile * phrase_record::kSize);
  for (int g = 1; g <= kPhraseGroups; ++g)
    for (int v = 1; v <= kPhraseVariantsInFile; ++v)
      image += platform::FixedText(phrases.BuiltInPhrases[static_cast<std::size_t>(g)], phrase_record::kSize);
  return image;
}

// Fills the table from the file's bytes; records the bytes lack read as empty.
void FillTable(PhraseState& phrases, std::string_view bytes) {
  records::PhraseRecord rec;
  auto& table = phrases.PlayByPlayPhrases;
  for (int g = 1; g <= kPhraseGroups; ++g) {
    const std::string& builtIn = phrases.BuiltInPhrases[static_cast<std::size_t>(g)];
    for (int v = 1; v <= kPhraseVariantsInFile; ++v) {
      rec.Clear();
      std::size_t at = static_cast<std::size_t>(phrase_record::RecordNumber(g, v) - 1) * phrase_record::kSize;
      if (at < bytes.size()) {
        std::string_view part = bytes.substr(at, phrase_record::kSize);
        std::copy(part.begin(), part.end(), rec.bytes.begin());
      }
      std::string text = platform::Trim(rec.Get(phrase_record::Text));
      table.Set(static_cast<std::size_t>(g), static_cast<std::size_t>(v),
                (text.empty() || g > kPhraseGroupsInFile) ? builtIn : std::move(text));
    }
    table.Set(static_cast<std::size_t>(g), 1, builtIn);
  }
}

}  // namespace

void PhraseTable::Set(std::size_t group, std::size_t variant, std::string text) {
  rows_[group][variant] = std::move(text);
  stamp_ = ++g_lastPhraseStamp;
}

bool IsPhraseFileName(std::string_view name) {
  // The set-up window lists "*.BBp*": a plain name whose extension begins with BBp.
  if (!platform::IsPlainFileName(name)) return false;
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0 &&
         platform::UCase(std::string(name.substr(dot + 1, 3))) == "BBP";
}

std::string PhraseFileName() {
  std::string name = platform::Trim(League().setup.GameSetup.Get(records::game_setup::PhraseFileName));
  // The name comes from a file: anything but a phrase file of the program folder
  // (the era table, the parks) would be written over with phrases.
  if (!IsPhraseFileName(name)) return std::string(kDefaultPhraseFileName);
  return name;
}

std::string PhraseFileWindowsPath() { return platform::JoinWindows(League().folders.ProgramFolder, PhraseFileName()); }

std::string PhraseFileImage(const PhraseState& phrases, int groups) {
  std::string image;
  image.reserve(static_cast<std::size_t>(groups) * kPhraseVariantsInFile * phrase_record::kSize);
  for (int g = 1; g <= groups; ++g)
    for (int v = 1; v <= kPhraseVariantsInFile; ++v)
      image += platform::FixedText(phrases.PlayByPlayPhrases[static_cast<std::size_t>(g)][static_cast<std::size_t>(v)],
                                   phrase_record::kSize);
  return image;
}

void LoadPlayByPlayPhrases() {
  PhraseState& phrases = League().phrases;
  SetBuiltInTexts(phrases);

  const std::string stored = platform::Trim(League().setup.GameSetup.Get(records::game_setup::PhraseFileName));
  if (!stored.empty() && !IsPhraseFileName(stored)) {
    Warn("The program settings name \"" + stored + "\" as the play-by-play phrase file, which is not a phrase file. \"" +
         std::string(kDefaultPhraseFileName) + "\" is used instead.");
  }

  PhraseFile file = CurrentPhraseFile();
  const bool existed = platform::FileExists(file.host);
  std::optional<std::string> before = existed ? platform::ReadWholeFile(file.host) : std::string();
  if (!before) {
    leaguefile::ReportDamaged(file.windowsPath,
                              "The play-by-play phrase file " + file.windowsPath +
                                  " could not be read. The built-in phrases are used for now and the file is left"
                                  " as it is.");
    FillTable(phrases, {});
    ApplyPhraseUpgradeRules(phrases);
    return;
  }
  // Phrases that are not text are no phrases to mend, nor bytes after them
  // that are (the records past the table's carry no meaning, but are phrases).
  static const fieldcheck::FileRule kRule{records::phrase_record::kLayout, phrase_record::kSize, phrase_record::kSize,
                                          0, false, false};
  if (auto damage = fieldcheck::FileDamage(kRule, *before)) {
    leaguefile::ReportDamaged(file.windowsPath, "The play-by-play phrase file " + file.windowsPath + " is damaged: " +
                                                    *damage + ". The built-in phrases are used for now and the file "
                                                    "is left as it is.");
    FillTable(phrases, {});
    ApplyPhraseUpgradeRules(phrases);
    return;
  }
  // Missing or short: rebuilt from the built-in phrases, whatever it held.
  const bool rebuilt = before->size() < kShortestUsableFile;
  const std::string bytes = rebuilt ? BuiltInFileImage(phrases) : *before;

  FillTable(phrases, bytes);
  const std::string filled = PhraseFileImage(phrases, kPhraseGroupsInFile);
  ApplyPhraseUpgradeRules(phrases);

  // Every load saves groups 1 to 402; the file changes where the upgrade rules
  // drew new wording (its upkeep), or where the load mended it.
  std::string after = bytes;
  const std::string image = PhraseFileImage(phrases, kPhraseGroupsInFile);
  if (after.size() < image.size()) after.resize(image.size());
  after.replace(0, image.size(), image);
  // A file long enough to be used may still lack its last phrases: they are filled in.
  const bool lacking = before->size() < image.size();
  // Outside the records the rules rewrote, a change is a text the load put back.
  // In place of a variant the editor saved blank it is the file's upkeep, and so
  // is a wording only trimmed of its blanks; over a stored wording (variant 1's)
  // or zero bytes it is a repair.
  bool mended = false;
  for (std::size_t at = 0; !mended && at < image.size(); at += phrase_record::kSize) {
    auto record = [&](std::string_view s) { return at < s.size() ? s.substr(at, phrase_record::kSize) : std::string_view{}; };
    const std::string_view stored = record(*before);
    const bool blank = !stored.empty() && stored.find_first_not_of(' ') == std::string_view::npos;
    const bool trimmedOnly = platform::TrimmedView(stored) == platform::TrimmedView(record(after));
    mended = !blank && !trimmedOnly && stored != record(after) && record(filled) == record(image);
  }
  std::string repairs = "the built-in phrases were put back in place of other wordings";
  if (rebuilt) repairs = "it was too short to hold its phrases and has been rebuilt from the built-in phrases";
  else if (lacking) repairs = "it lacked its last phrases, which are now the built-in ones";
  leaguefile::WriteLoadedFile({file.windowsPath, file.host}, "play-by-play phrase file", *before, after,
                              existed && (lacking || mended) ? leaguefile::LoadChange::Repair
                                                             : leaguefile::LoadChange::Routine,
                              repairs);
}

bool SavePlayByPlayPhrases() {
  const PhraseState& phrases = League().phrases;
  PhraseFile file = CurrentPhraseFile();

  // The records after 4020 carry no meaning but stay as they are; the whole file
  // is replaced at once, so a failed write leaves the old one whole.
  std::string contents;
  if (platform::FileExists(file.host)) {
    auto old = platform::ReadWholeFile(file.host);
    if (!old) {
      Warn("The play-by-play phrase file " + file.windowsPath + " could not be read, so the phrases were not saved.");
      return false;
    }
    contents = std::move(*old);
  }
  const std::string old = contents;
  std::string image = PhraseFileImage(phrases, kPhraseGroupsInFile);
  if (contents.size() < image.size()) contents.resize(image.size());
  contents.replace(0, image.size(), image);
  if (contents == old && platform::FileExists(file.host)) return true;
  if (platform::WriteFileAtomically(file.host, contents)) return true;
  Warn("The play-by-play phrase file " + file.windowsPath + " could not be written. The phrases were not saved.");
  return false;
}

void RestorePhraseFileFromBackup() {
  const std::string& folder = League().folders.ProgramFolder;
  std::string workingPath = platform::JoinWindows(folder, kDefaultPhraseFileName);
  std::string backupPath = platform::JoinWindows(folder, kPhraseBackupFileName);
  auto working = platform::HostPath(workingPath);
  auto backup = platform::HostPath(backupPath);
  if (platform::FileLength(working) >= 1000) return;
  // The backup is looked for as the working file is: one not there is made, empty.
  if (!platform::FileExists(backup)) platform::TouchFile(backup);
  if (platform::FileLength(backup) <= 50000) return;
  auto copy = platform::ReadWholeFile(backup);
  if (!copy) {
    Warn("The backup phrase file " + backupPath + " could not be read, so " + workingPath + " was not restored.");
    return;
  }
  const bool existed = platform::FileExists(working);
  auto before = existed ? platform::ReadWholeFile(working) : std::string();
  if (!before) {
    Warn("The play-by-play phrase file " + workingPath + " could not be read, so it was not restored from its backup.");
    return;
  }
  leaguefile::WriteLoadedFile({workingPath, working}, "play-by-play phrase file", *before, *copy,
                              existed ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
                              "it was too short and has been restored from its backup " + backupPath);
}

}  // namespace halvar::league
