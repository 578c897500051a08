/*
 * Edits the shared phrase table and manages the phrase files by way of the active file name in the
 * game setup. The league's load and save work on the file that name points to, so the order of
 * SetActive, save and load decides which file is read or written. Activate comes first and loads
 * the table; edits then stay in memory until a save, and a load drops them. The file operations
 * end by loading the table from the file that is then active.
 */
#include "maintenance/phrase_editor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "league/files/league_state.h"
#include "league/files/phrases.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPhraseWidth = 40;
constexpr std::string_view kEnding = ".BBp";

auto& Phrases() { return league::League().phrases.PlayByPlayPhrases; }
fs::path ProgramHost() { return platform::HostPath(league::League().folders.ProgramFolder); }

// Changes the setup in memory; the choice outlasts the run once SaveGameSetup is called.
void SetActive(const std::string& name) {
  league::League().setup.GameSetup.Set(records::game_setup::PhraseFileName, name);
}

// The name typed, trimmed, without a ".BBp" it already ends in.
std::string SaveAsName(const std::string& typed) {
  std::string name = platform::Trim(typed);
  // "Night.BBp" becomes "Night", and ".BBp" alone becomes an empty name, which SaveAsRefusal turns
  // down.
  if (name.size() >= kEnding.size() && name.ends_with(kEnding)) name.resize(name.size() - kEnding.size());
  return name;
}

bool IsStandard(const std::string& name) {
  return platform::EqualsIgnoreCase(name, league::kDefaultPhraseFileName) || platform::EqualsIgnoreCase(name, "BASEPBP.PBP");
}

}  // namespace

void PhraseEditor::Activate() {
  groups_ = 400;
  league::LoadPlayByPlayPhrases();
  // Set after the load, which would put the file's own text in its place. It reaches the file with
  // the next save.
  Phrases().Set(83, 2, "with the pitch");
  group_ = 1;
}

std::vector<std::string> PhraseEditor::GroupList() const {
  std::vector<std::string> list;
  // The list names groups 1 to 400 only; 401 and 402 (listed after a delete) show their number alone.
  for (int g = 1; g <= groups_; ++g)
    list.push_back(std::to_string(g) + " " + (g <= 400 ? std::string(league::BuiltInPhraseText(g)) : std::string()));
  return list;
}

// Held to the groups of the file and not to groups_, so group_ is a valid row for Variant and
// SetVariant whatever number comes in.
void PhraseEditor::ChooseGroup(int group) { group_ = std::clamp(group, 1, league::kPhraseGroupsInFile); }

std::string PhraseEditor::Frame() const { return "'" + Variant(1) + "'"; }

std::string PhraseEditor::Variant(int n) const {
  if (n < 1 || n > league::kPhraseVariantsInFile) return "";
  return platform::RTrim(Phrases()[static_cast<std::size_t>(group_)][static_cast<std::size_t>(n)]);
}

// The text is cut to 40 characters first and then loses its trailing blanks; a number outside the
// variants changes nothing.
void PhraseEditor::SetVariant(int n, const std::string& text) {
  if (n < 1 || n > league::kPhraseVariantsInFile) return;
  Phrases().Set(static_cast<std::size_t>(group_), static_cast<std::size_t>(n), platform::RTrim(text.substr(0, kPhraseWidth)));
}

// Looks through groups 1 to 400, so 401 and 402 are not searched. An empty text is found in every
// phrase, which gives 400 times ten lines.
std::vector<std::string> PhraseEditor::Search(const std::string& text) const {
  std::vector<std::string> found;
  const std::string wanted = platform::UCase(platform::Trim(text));
  for (int g = 1; g <= 400; ++g)
    for (int v = 1; v <= league::kPhraseVariantsInFile; ++v) {
      const std::string& phrase = Phrases()[static_cast<std::size_t>(g)][static_cast<std::size_t>(v)];
      if (platform::UCase(phrase).find(wanted) == std::string::npos) continue;
      char number[8];
      // Padded to three places, so group 7 gives "  7" and the phrases line up in the list.
      std::snprintf(number, sizeof number, "%3d", g);
      found.push_back(std::string(number) + " " + platform::RTrim(phrase));
    }
  return found;
}

std::vector<std::string> PhraseEditor::Files() const {
  std::vector<std::string> names;
  std::error_code ec;
  // The error code forms end the list at a folder that cannot be read instead of throwing.
  for (fs::directory_iterator it(ProgramHost(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // symlink_status looks at the entry itself, so a link to a phrase file is not listed.
    if (it->symlink_status(ec).type() == fs::file_type::regular && league::IsPhraseFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return platform::UCase(a) < platform::UCase(b);
  });
  return names;
}

std::string PhraseEditor::ActiveFile() const { return league::PhraseFileName(); }

bool PhraseEditor::Save() { return league::SavePlayByPlayPhrases(); }

void PhraseEditor::Cancel() { league::LoadPlayByPlayPhrases(); }

// The flag is cleared before the checks, so it is false whenever the name is refused.
std::string PhraseEditor::SaveAsRefusal(const std::string& typed, bool* exists) const {
  if (exists) *exists = false;
  const std::string name = SaveAsName(typed);
  if (name.empty()) return "Type a name for the new play-by-play file.";
  const std::string file = name + std::string(kEnding);
  if (!platform::IsPlainFileName(file) || name.find_first_of("\\/:*?\"<>|") != std::string::npos || name == "." || name == "..")
    return "The name \"" + name + "\" must be a plain file name, without \\ / : * ? \" < > |.";
  if (exists) {
    std::error_code ec;
    *exists = fs::exists(platform::ResolveCase(ProgramHost() / file), ec);
  }
  return "";
}

// The edits go to the active file first, and a failure there ends the call with the active name
// unchanged. Then the active name is lent to the new file for one write and set to the file the
// list stands on.
bool PhraseEditor::SaveAs(const std::string& typed, const std::string& selected, std::string* message) {
  const std::string refusal = SaveAsRefusal(typed);
  if (!refusal.empty()) {
    if (message) *message = refusal;
    return false;
  }
  const std::string active = ActiveFile();
  if (!Save()) {
    if (message) *message = "The phrases could not be written to " + active + ".";
    return false;
  }
  const std::string file = SaveAsName(typed) + std::string(kEnding);
  // An existing file of another letter case is written under its own name.
  const std::string onDisk = platform::ResolveCase(ProgramHost() / file).filename().string();
  SetActive(onDisk);
  // The result is kept until the end, so that the active name is put back and the phrases are read
  // again even when this write failed.
  const bool written = league::SavePlayByPlayPhrases();
  // The file the list stands on is the active one afterwards.
  SetActive(platform::Trim(selected).empty() ? active : selected);
  // Saved after the name is put back, so the name lent for the write is not what this call stores
  // in the setup.
  league::SaveGameSetup();
  league::LoadPlayByPlayPhrases();
  groups_ = 400;
  if (!written) {
    if (message) *message = "The new play-by-play file " + file + " could not be written.";
    return false;
  }
  return true;
}

bool PhraseEditor::SaveAsNameEmpty(const std::string& typed) { return SaveAsName(typed).empty(); }

std::string PhraseEditor::DeleteRefusal() const {
  return IsStandard(ActiveFile()) ? "You may not delete the standard play-by-play file!" : "";
}

bool PhraseEditor::DeleteActive(std::string* message) {
  const std::string refusal = DeleteRefusal();
  if (!refusal.empty()) {
    if (message) *message = refusal;
    return false;
  }
  // Copied now, because SetActive below changes what ActiveFile returns while the messages and the
  // path still need the old name.
  const std::string name = ActiveFile();
  // Only the one file named, in the program folder, and never through a link.
  const fs::path path = ProgramHost() / name;
  std::error_code ec;
  const auto type = fs::symlink_status(path, ec).type();
  // There are three cases: a regular file is removed, one already gone counts as deleted, and a
  // link or folder is refused below. The active name changes after this, so a failure leaves it as
  // it was.
  if (type == fs::file_type::regular && !fs::remove(path, ec)) {
    if (message) *message = "The play-by-play file " + name + " could not be deleted.";
    return false;
  }
  if (type != fs::file_type::regular && type != fs::file_type::not_found) {
    if (message) *message = name + " is no plain file; it is left as it is.";
    return false;
  }
  SetActive(std::string(league::kDefaultPhraseFileName));
  league::LoadPlayByPlayPhrases();
  league::SaveGameSetup();
  // The list then runs through the last groups of the file, 401 and 402, until another operation
  // sets it back to 400.
  groups_ = league::kPhraseGroupsInFile;
  return true;
}

bool PhraseEditor::ChangeFile(const std::string& name, std::string* message) {
  const auto files = Files();
  // The name must match a listed one letter for letter, so a path or a link cannot become the
  // active file.
  if (std::find(files.begin(), files.end(), name) == files.end()) {
    if (message) *message = "There is no play-by-play file " + name + " in the program folder.";
    return false;
  }
  // Must come before SetActive: afterwards the same save would write the old file's phrases over
  // the newly chosen one.
  if (!Save()) {
    if (message) *message = "The phrases could not be written to " + ActiveFile() + ".";
    return false;
  }
  SetActive(name);
  league::SaveGameSetup();
  league::LoadPlayByPlayPhrases();
  groups_ = 400;
  return true;
}

}  // namespace halvar::maintenance
