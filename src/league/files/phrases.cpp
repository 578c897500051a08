// Loading and writing the play-by-play phrase file. A file that cannot be read
// is never written back: the built-in phrases stand in until it can be.
#include "league/files/phrases.h"

#include <optional>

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
  for (int g = 1; g <= kPhraseGroups; ++g) {
    auto& cells = phrases.PlayByPlayPhrases[static_cast<std::size_t>(g)];
    const std::string& builtIn = phrases.BuiltInPhrases[static_cast<std::size_t>(g)];
    for (int v = 1; v <= kPhraseVariantsInFile; ++v) {
      rec.Clear();
      std::size_t at = static_cast<std::size_t>(phrase_record::RecordNumber(g, v) - 1) * phrase_record::kSize;
      if (at < bytes.size()) {
        std::string_view part = bytes.substr(at, phrase_record::kSize);
        std::copy(part.begin(), part.end(), rec.bytes.begin());
      }
      std::string text = platform::Trim(rec.Get(phrase_record::Text));
      cells[static_cast<std::size_t>(v)] = (text.empty() || g > kPhraseGroupsInFile) ? builtIn : text;
    }
    cells[1] = builtIn;
  }
}

}  // namespace

std::string PhraseFileName() {
  std::string name = platform::Trim(League().setup.GameSetup.Get(records::game_setup::PhraseFileName));
  // The name comes from a file: only a plain name inside the program folder is taken.
  if (!platform::IsPlainFileName(name)) return std::string(kDefaultPhraseFileName);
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

  PhraseFile file = CurrentPhraseFile();
  std::optional<std::string> bytes;
  bool writable = true;
  if (platform::FileLength(file.host) < kShortestUsableFile) {
    // Missing or short: rebuilt from the built-in phrases, whatever it held.
    bytes = BuiltInFileImage(phrases);
    if (!platform::WriteFileAtomically(file.host, *bytes)) {
      Warn("The play-by-play phrase file " + file.windowsPath +
           " could not be written. The built-in phrases are used for now.");
      writable = false;
    }
  } else {
    bytes = platform::ReadWholeFile(file.host);
    if (!bytes) {
      Warn("The play-by-play phrase file " + file.windowsPath +
           " could not be read. The built-in phrases are used for now and the file is left as it is.");
      writable = false;
    }
  }

  FillTable(phrases, bytes ? std::string_view(*bytes) : std::string_view{});
  ApplyPhraseUpgradeRules(phrases);
  if (writable) SavePlayByPlayPhrases();
}

void SavePlayByPlayPhrases() {
  const PhraseState& phrases = League().phrases;
  PhraseFile file = CurrentPhraseFile();

  // The records after 4020 carry no meaning but stay as they are; the whole file
  // is replaced at once, so a failed write leaves the old one whole.
  std::string contents;
  if (platform::FileExists(file.host)) {
    auto old = platform::ReadWholeFile(file.host);
    if (!old) {
      Warn("The play-by-play phrase file " + file.windowsPath + " could not be read, so the phrases were not saved.");
      return;
    }
    contents = std::move(*old);
  }
  std::string image = PhraseFileImage(phrases, kPhraseGroupsInFile);
  if (contents.size() < image.size()) contents.resize(image.size());
  contents.replace(0, image.size(), image);
  if (!platform::WriteFileAtomically(file.host, contents))
    Warn("The play-by-play phrase file " + file.windowsPath + " could not be written. The phrases were not saved.");
}

void RestorePhraseFileFromBackup() {
  const std::string& folder = League().folders.ProgramFolder;
  std::string workingPath = platform::JoinWindows(folder, kDefaultPhraseFileName);
  std::string backupPath = platform::JoinWindows(folder, kPhraseBackupFileName);
  auto working = platform::HostPath(workingPath);
  auto backup = platform::HostPath(backupPath);
  if (platform::FileLength(working) >= 1000 || platform::FileLength(backup) <= 50000) return;
  auto copy = platform::ReadWholeFile(backup);
  if (!copy) {
    Warn("The backup phrase file " + backupPath + " could not be read, so " + workingPath + " was not restored.");
    return;
  }
  if (!platform::WriteFileAtomically(working, *copy))
    Warn("The play-by-play phrase file " + workingPath + " could not be restored from its backup.");
}

}  // namespace halvar::league
