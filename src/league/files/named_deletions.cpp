/*
 * Keeps a text file of names, one per line, in a league folder and later deletes the files it
 * names. StageDeletions checks each new name with DeletionRefusal and writes the merged list while
 * a transaction is open. FinishDeletions reads the list back, checks each name again and removes
 * the list only when no deletion failed, so it can be run again after an interruption. Names are
 * matched by exact spelling first, then with letter case folded.
 */
#include "league/files/named_deletions.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char matters because toupper is undefined for negative char values other
// than EOF.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The entry of `folder` whose name equals `name`, letter case aside; the exact
// spelling wins over another case.
std::optional<fs::path> EntryNamed(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link whose target is gone still counts as found
  // and DeletionRefusal can refuse it.
  if (fs::symlink_status(folder / name, ec).type() != fs::file_type::not_found) return folder / name;
  const std::string wanted = Upper(name);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (Upper(it->path().filename().string()) == wanted) return it->path();
  return std::nullopt;
}

std::vector<std::string> ReadList(const fs::path& folder) {
  std::vector<std::string> names;
  const auto text = platform::ReadWholeFile(folder / std::string(kDeletionListFileName));
  if (!text) return names;
  std::size_t at = 0;
  while (at < text->size()) {
    std::size_t end = text->find('\n', at);
    // A last line without a newline still counts; since carriage returns and blank lines are
    // dropped, "A.DAT\r\n\r\nB.DAT" gives A.DAT and B.DAT.
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) names.push_back(line);
    at = end + 1;
  }
  return names;
}

bool RemovePlainFile(const fs::path& path) { return platform::RemoveFile(path); }

}  // namespace

constinit platform::Seam<bool(const fs::path&)> RemoveListedFile{&RemovePlainFile};

std::string DeletionRefusal(const fs::path& folder, const std::string& name) {
  if (name.empty() || name == "." || name == "..") return "the name \"" + name + "\" names no file";
  // Separators and the colon are refused before the disk is touched, so folder / name stays
  // directly inside the folder.
  if (name.find_first_of("/\\:") != std::string::npos) return "the name \"" + name + "\" is not a plain file name";
  if (name.find_first_of("*?") != std::string::npos) return "the name \"" + name + "\" holds a wildcard";
  std::error_code ec;
  if (fs::is_symlink(folder, ec)) return "the folder " + platform::ShownPathOf(folder) + " is a link";
  const auto entry = EntryNamed(folder, name);
  if (!entry) return "";  // nothing there: nothing to delete
  const fs::file_status st = fs::symlink_status(*entry, ec);
  if (st.type() == fs::file_type::symlink) return name + " is a link";
  if (st.type() == fs::file_type::directory) return name + " is a folder";
  if (st.type() != fs::file_type::regular) return name + " is not a plain file";
  return "";
}

std::vector<std::string> FilesEndingIn(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  const std::string tail = Upper(extension);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
    const std::string name = it->path().filename().string();
    if (name.size() >= tail.size() && Upper(name).ends_with(tail)) names.push_back(name);
  }
  // Directory order is unspecified; sorting gives callers a repeatable one.
  std::sort(names.begin(), names.end());
  return names;
}

bool StageDeletions(const fs::path& folder, const std::vector<std::string>& names, std::vector<std::string>* refused) {
  if (!platform::FileTransactionOpen()) return false;
  // Names already waiting are carried over, because the write below replaces the whole list.
  std::vector<std::string> listed = ReadList(folder);
  for (const std::string& name : names) {
    const std::string why = DeletionRefusal(folder, name);
    if (!why.empty()) {
      if (refused) refused->push_back(why);
      continue;
    }
    // Duplicates are compared by exact spelling, so two case variants of one name may both be
    // listed.
    if (std::find(listed.begin(), listed.end(), name) == listed.end()) listed.push_back(name);
  }
  if (listed.empty()) return true;
  std::string text;
  for (const std::string& name : listed) text += name + "\n";
  return platform::WriteFileAtomically(folder / std::string(kDeletionListFileName), text);
}

bool FinishDeletions(const fs::path& folder) {
  const fs::path list = folder / std::string(kDeletionListFileName);
  if (!platform::FileExists(list)) return true;
  bool all = true;
  // One failure does not stop the loop. On a later run, names already deleted are passed over
  // because EntryNamed finds nothing for them.
  for (const std::string& name : ReadList(folder)) {
    // Looked at again: the folder may have changed since the list was made.
    if (!DeletionRefusal(folder, name).empty()) continue;
    const auto entry = EntryNamed(folder, name);
    if (!entry) continue;
    std::error_code ec;
    // A removal that reports success but leaves the entry in place also counts as a failure.
    if (!RemoveListedFile(*entry) || fs::exists(*entry, ec)) all = false;
  }
  if (!all) return false;
  platform::RemoveFile(list);
  return !platform::FileExists(list);
}

bool DeletionsPending(const fs::path& folder) {
  return platform::FileExists(folder / std::string(kDeletionListFileName));
}

}  // namespace halvar::league
