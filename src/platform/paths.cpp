#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/file_staging.h"
#include "platform/kept_check.h"
#include "platform/name_change_batch.h"
#include "platform/state_reset.h"

namespace halvar::platform {
namespace fs = std::filesystem;

namespace {

struct DriveSettings {
  fs::path root;
  std::map<char, fs::path> mappings;
};

DriveSettings& Settings() {
  static DriveSettings settings;
  return settings;
}

fs::path DefaultDriveRoot() {
  if (const char* env = std::getenv("HALVAR_DRIVE_ROOT"); env && *env) return fs::path(env);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "halvar" / "drives";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "halvar" / "drives";
  return fs::temp_directory_path() / "halvar" / "drives";
}

char DriveLetter(std::string_view drive) {
  if (drive.empty() || !std::isalpha(static_cast<unsigned char>(drive[0]))) return 0;
  if (drive.size() > 1 && drive[1] != ':') return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
}

std::string FoldCase(std::string_view text) {
  std::string s(text);
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The names in a folder by their folded case, read once and used again while
// the folder is unchanged (same identity, change and status times, size and
// link count): a name not yet made would otherwise cost a scan of the whole
// folder, and a league folder gains a film and a box file every game.
struct FolderListing {
  struct stat seen {};
  // Raised whenever the names are read or changed (never reused).
  std::uint64_t generation = 0;
  // By folded name: the first spelling in the folder's order, and how many there are.
  std::unordered_map<std::string, std::pair<std::string, int>> names;
};
std::uint64_t gListingGenerations = 0;
std::uint64_t NextListingGeneration() { return ++gListingGenerations; }

struct ListingCache {
  std::unordered_map<std::string, FolderListing> folders;
};
ListingCache gListings;
const StateResetRegistrar kListingCacheReset{"folder listings", [] { gListings.folders.clear(); }};

bool SameFolderState(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_nlink == b.st_nlink &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// What the disk said while looks are kept. Each status also notes the layer's
// count of disk changes to the file, so a write the layer counts without a
// forget still shows.
struct KeptStatus {
  bool found = false;
  struct stat st {};
  std::uint64_t changes = 0;
};
struct KeptLookState {
  int depth = 0;
  std::unordered_map<std::string, KeptStatus> statuses;
  std::unordered_map<std::string, bool> access;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, fs::path, TextHash, std::equal_to<>> hostPaths;
  void Forget() {
    statuses.clear();
    access.clear();
    hostPaths.clear();
  }
};
KeptLookState gKept;
const StateResetRegistrar kKeptLooksReset{"kept looks", [] {
  gKept.Forget();
  gKept.depth = 0;
}};

const FolderListing* KeptListingOf(const fs::path& folder);

// Names a current listing resolved, kept from game to game: one stays good
// while its folder's listing is found current again and unchanged since.
struct ListedName {
  fs::path folder;
  std::uint64_t generation = 0;
  fs::path resolved;
};
struct ListedNames {
  std::unordered_map<std::string, ListedName, KeptLookState::TextHash, std::equal_to<>> names;
  // The drive folders set in the environment when the names were kept.
  std::string driveEnvironment;
};
ListedNames gListed;
const StateResetRegistrar kListedNamesReset{"names resolved from listings", [] {
  gListed.names.clear();
  gListed.driveEnvironment.clear();
}};

std::string DriveEnvironment() {
  std::string all;
  char name[] = "HALVAR_DRIVE_A";
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    name[sizeof(name) - 2] = letter;
    if (const char* env = std::getenv(name)) all += env;
    all += '\0';
  }
  return all;
}

// A name missing from a folder whose listing was found current since the
// looks were last forgotten is missing: a new box or film name costs no look.
bool MissingFromKeptListing(const fs::path& path) {
  if (!path.has_parent_path()) return false;
  const std::string name = path.filename().string();
  if (name.empty() || name == "." || name == "..") return false;
  const FolderListing* listing = KeptListingOf(path.parent_path());
  return listing && !listing->names.contains(FoldCase(name));
}

// The listing of `folder` when it was found current since the looks were last
// forgotten; nullptr when not so known.
const FolderListing* KeptListingOf(const fs::path& folder) {
  if (gKept.depth == 0) return nullptr;
  const auto listing = gListings.folders.find(folder.native());
  if (listing == gListings.folders.end()) return nullptr;
  const auto status = gKept.statuses.find(folder.native());
  if (status == gKept.statuses.end() || !status->second.found || !SameFolderState(status->second.st, listing->second.seen) ||
      status->second.changes != staging::ChangeCountOf(folder))
    return nullptr;
  return &listing->second;
}

// The code page's spelling of a name the host keeps in UTF-8 ("Amérique"),
// or "" when it has none of its own (plain ASCII, or a character the code page
// lacks): the program's paths are in the code page, so an accented folder made
// outside it is found under that spelling.
std::string CodePageAlias(std::string_view name) {
  bool wide = false;
  for (char c : name) wide = wide || static_cast<unsigned char>(c) >= 0x80;
  if (!wide || !IsUtf8(name)) return {};
  std::string alias = Utf8ToCp1252(name);
  return Cp1252ToUtf8(alias) == name ? alias : std::string();
}

// The names of `folder` by folded case; false when it cannot be read.
bool ScanFolder(const fs::path& folder, std::unordered_map<std::string, std::pair<std::string, int>>& names) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    auto [it, added] = names.try_emplace(FoldCase(name), std::string(name), 0);
    ++it->second.second;
    if (const std::string alias = CodePageAlias(name); !alias.empty()) {
      auto [a, fresh] = names.try_emplace(FoldCase(alias), std::string(name), 0);
      ++a->second.second;
    }
  }
  ::closedir(dir);
  return true;
}

// The kept names beside the folder scanned afresh: the folded names and their
// counts (which spelling comes first is the folder's order, not the names').
void CheckKeptListing(const fs::path& folder, const FolderListing& listing) {
  std::unordered_map<std::string, std::pair<std::string, int>> fresh;
  bool same = ScanFolder(folder, fresh) && fresh.size() == listing.names.size();
  for (auto it = fresh.begin(); same && it != fresh.end(); ++it) {
    const auto k = listing.names.find(it->first);
    same = k != listing.names.end() && k->second.second == it->second.second;
  }
  kept::Expect(kept::Kept::FolderListings, same, [&] { return folder.string() + "'s names are not the folder's"; });
}

// The listing of `folder` as it stands; nullptr when it cannot be read.
const FolderListing* ListingOf(const fs::path& folder) {
  struct stat now {};
  auto& folders = gListings.folders;
  if (!LookAt(folder, now) || !S_ISDIR(now.st_mode)) {
    folders.erase(folder.native());
    return nullptr;
  }
  if (auto it = folders.find(folder.native()); it != folders.end() && SameFolderState(it->second.seen, now)) {
    if (kept::Checking()) [[unlikely]]
      CheckKeptListing(folder, it->second);
    return &it->second;
  }
  // The state is taken before the scan, so a change during it shows next time.
  FolderListing listing;
  listing.seen = now;
  listing.generation = NextListingGeneration();
  if (!ScanFolder(folder, listing.names)) {
    folders.erase(folder.native());
    return nullptr;
  }
  return &(folders[folder.native()] = std::move(listing));
}

bool ListingCurrent(const fs::path& folder) {
  const auto it = gListings.folders.find(folder.native());
  struct stat now {};
  // Always the disk's own word: the names are kept up to date from it.
  return it != gListings.folders.end() && ::stat(folder.c_str(), &now) == 0 && SameFolderState(it->second.seen, now);
}

// Appends one component, picking an existing entry that matches without case.
fs::path AppendComponent(const fs::path& base, const std::string& part) {
  fs::path exact = base / part;
  struct stat st {};
  if (LookAt(exact, st)) return exact;
  if (const FolderListing* listing = ListingOf(base)) {
    if (auto it = listing->names.find(FoldCase(part)); it != listing->names.end()) return base / it->second.first;
  }
  return exact;
}

// Folders already found on disk, by the folder they lie in and their name
// without case: each folder of a path is looked up once, not on every open.
// The last component (most often a file, which may come and go) is always
// looked up afresh.
struct FolderCache {
  std::unordered_map<std::string, fs::path> found;
};
FolderCache gFolders;
const StateResetRegistrar kFolderCacheReset{"resolved folders", [] { gFolders.found.clear(); }};

// `found` says whether the folder is there (and so kept).
fs::path AppendFolder(const fs::path& base, const std::string& part, bool& found) {
  std::string key = base.native();
  key += '\0';
  key += UCase(part);
  found = true;
  if (auto it = gFolders.found.find(key); it != gFolders.found.end()) {
    if (kept::Checking()) [[unlikely]] {
      const fs::path fresh = AppendComponent(base, part);
      struct stat st {};
      kept::Expect(kept::Kept::ResolvedFolders, fresh == it->second && ::stat(fresh.c_str(), &st) == 0 && S_ISDIR(st.st_mode),
                   [&] { return it->second.string() + " is kept, the disk resolves " + fresh.string(); });
    }
    return it->second;
  }
  fs::path resolved = AppendComponent(base, part);
  struct stat st {};
  found = LookAt(resolved, st) && S_ISDIR(st.st_mode);
  if (found) gFolders.found.emplace(std::move(key), resolved);
  return resolved;
}

fs::path AppendFolder(const fs::path& base, const std::string& part) {
  bool found = false;
  return AppendFolder(base, part, found);
}

// The folder part of Windows-form paths as resolved, by the drive's folder key
// and the text up to the last separator, when every folder of it was there:
// most paths differ only in their last name, and resolving the folders again
// cost more than the look-up of the file.
struct FolderTextCache {
  std::unordered_map<std::string, fs::path> folders;
};
FolderTextCache gFolderTexts;
const StateResetRegistrar kFolderTextReset{"resolved folder texts", [] { gFolderTexts.folders.clear(); }};

// A folder kept above is gone (removed or renamed, perhaps by another program):
// every kept folder is looked up afresh.
void ForgetKeptFolders() {
  gFolders.found.clear();
  gFolderTexts.folders.clear();
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsHostPath(std::string_view path) { return !path.empty() && path[0] == '/'; }

// The drive a Windows-form path starts with ("D:"); empty when it names none.
std::string_view NamedDrive(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && DriveLetter(path.substr(0, 2))) return path.substr(0, 2);
  return {};
}

// The drive a path is resolved on: the one it names, else C:.
std::string DriveOf(std::string_view path) {
  const std::string_view named = NamedDrive(path);
  return named.empty() ? std::string("C:") : std::string(named);
}

}  // namespace

KeptLooks::KeptLooks() {
  if (gKept.depth++ != 0) return;
  gKept.Forget();
  if (std::string environment = DriveEnvironment(); environment != gListed.driveEnvironment) {
    gListed.names.clear();
    gListed.driveEnvironment = std::move(environment);
  }
}

KeptLooks::~KeptLooks() {
  if (gKept.depth > 0 && --gKept.depth == 0) gKept.Forget();
}

void ForgetLooks() {
  if (gKept.depth > 0) gKept.Forget();
}

bool LookAt(const fs::path& path, struct stat& st) {
  if (gKept.depth == 0) return ::stat(path.c_str(), &st) == 0;
  const std::uint64_t changes = staging::ChangeCountOf(path);
  auto [it, fresh] = gKept.statuses.try_emplace(path.native());
  KeptStatus& kept = it->second;
  if (fresh || kept.changes != changes) {
    kept.changes = changes;
    kept.found = !MissingFromKeptListing(path) && ::stat(path.c_str(), &kept.st) == 0;
    if (!kept.found) kept.st = {};
  } else if (kept::Checking()) [[unlikely]] {
    struct stat now {};
    const bool found = ::stat(path.c_str(), &now) == 0;
    kept::Expect(kept::Kept::KeptLooks,
                 found == kept.found && (!found || (now.st_ino == kept.st.st_ino && now.st_size == kept.st.st_size &&
                                                    now.st_mode == kept.st.st_mode)),
                 [&] { return path.string() + " is not as it was looked at"; });
  }
  st = kept.st;
  return kept.found;
}

bool Accessible(const fs::path& path, int mode) {
  if (gKept.depth == 0) return ::access(path.c_str(), mode) == 0;
  std::string key = path.native();
  key += '\0';
  key += std::to_string(mode);
  auto [it, fresh] = gKept.access.try_emplace(std::move(key));
  if (fresh) it->second = ::access(path.c_str(), mode) == 0;
  return it->second;
}

std::string FolderReadProblem(const fs::path& folder) {
  if (::access(folder.c_str(), R_OK | X_OK) == 0) return {};
  return std::strerror(errno);
}

std::string ReachProblem(const fs::path& path) {
  if (::access(path.c_str(), F_OK) == 0 || errno == ENOENT || errno == ENOTDIR) return {};
  return std::strerror(errno);
}

std::string FileReadProblem(const fs::path& path) {
  if (::access(path.c_str(), R_OK) == 0 || errno == ENOENT || errno == ENOTDIR) return {};
  return std::strerror(errno);
}

bool ChangeNameKeepingListing(const fs::path& path, NameChange change, const std::function<bool()>& make) {
  // A batch of one: its end brings the folder's names up to date at once.
  NameChangeBatch names;
  return names.Change(path, change, make);
}

NameChangeBatch::Folder& NameChangeBatch::Touch(const fs::path& folder) {
  for (Folder& f : folders_)
    if (f.folder == folder.native()) return f;
  Folder& f = folders_.emplace_back();
  f.folder = folder.native();
  f.current = ListingCurrent(folder);
  if (auto it = gListings.folders.find(f.folder); it != gListings.folders.end()) f.generation = it->second.generation;
  return f;
}

bool NameChangeBatch::Change(const fs::path& path, NameChange change, const std::function<bool()>& make) {
  Folder& folder = Touch(path.has_parent_path() ? path.parent_path() : fs::path("."));
  const bool made = make();
  ForgetLooks();
  if (!made) folder.spoiled = true;
  else folder.edits.push_back({path.filename().string(), change});
  return made;
}

bool NameChangeBatch::Rename(const fs::path& from, const fs::path& to, bool toIsNew, const std::function<bool()>& make) {
  Folder& folder = Touch(from.has_parent_path() ? from.parent_path() : fs::path("."));
  const bool made = make();
  ForgetLooks();
  if (!made) {
    folder.spoiled = true;
    return false;
  }
  // A name this batch made (so new in its folder) and now moves away leaves
  // the names as they were: the two edits go, and the listing keeps no entry
  // to make and drop again. A commit does this for every new file.
  std::string fromName = from.filename().string();
  const auto earlier = std::find_if(folder.edits.rbegin(), folder.edits.rend(),
                                    [&](const Edit& edit) { return edit.name == fromName; });
  if (earlier != folder.edits.rend() && earlier->change == NameChange::Created)
    folder.edits.erase(std::next(earlier).base());
  else folder.edits.push_back({std::move(fromName), NameChange::Removed});
  if (toIsNew) folder.edits.push_back({to.filename().string(), NameChange::Created});
  return true;
}

void NameChangeBatch::Finish() {
  for (Folder& f : folders_) {
    auto it = gListings.folders.find(f.folder);
    if (it == gListings.folders.end() || (f.edits.empty() && !f.spoiled)) continue;
    struct stat now {};
    // Read again or changed by another path since the first change: its names are not ours to edit.
    if (!f.current || f.spoiled || it->second.generation != f.generation || !LookAt(fs::path(f.folder), now)) {
      gListings.folders.erase(it);
      continue;
    }
    auto& names = it->second.names;
    bool kept = true;
    for (const Edit& edit : f.edits) {
      // A name with a code-page spelling of its own is listed twice: read the folder again.
      if (!CodePageAlias(edit.name).empty()) {
        kept = false;
        break;
      }
      if (edit.change == NameChange::Created) {
        auto [added, fresh] = names.try_emplace(FoldCase(edit.name), edit.name, 0);
        ++added->second.second;
        continue;
      }
      // A removal leaves another spelling of the name, if any, unknown: read the folder again.
      const auto entry = names.find(FoldCase(edit.name));
      if (entry == names.end() || entry->second.second != 1) {
        kept = false;
        break;
      }
      names.erase(entry);
    }
    if (!kept) {
      gListings.folders.erase(it);
      continue;
    }
    it->second.seen = now;
    it->second.generation = NextListingGeneration();
  }
  folders_.clear();
}

fs::path DriveRoot() {
  auto& s = Settings();
  if (s.root.empty()) s.root = DefaultDriveRoot();
  return s.root;
}

void SetDriveRoot(const fs::path& root) {
  Settings().root = root;
  ForgetLooks();
  gListed.names.clear();
}

void MapDrive(std::string_view drive, const fs::path& directory) {
  if (char letter = DriveLetter(drive)) Settings().mappings[letter] = directory;
  ForgetLooks();
  gListed.names.clear();
}

void ClearDriveMappings() {
  Settings().mappings.clear();
  ForgetLooks();
  gListed.names.clear();
}

fs::path DriveDirectory(std::string_view drive) {
  char letter = DriveLetter(drive);
  if (!letter) return {};
  auto& s = Settings();
  if (auto it = s.mappings.find(letter); it != s.mappings.end()) return it->second;
  std::string envName = std::string("HALVAR_DRIVE_") + letter;
  if (const char* env = std::getenv(envName.c_str()); env && *env) return fs::path(env);
  return DriveRoot() / std::string(1, letter);
}

bool DriveUsable(std::string_view drive) {
  char letter = DriveLetter(drive);
  if (!letter) return false;
  fs::path dir = DriveDirectory(drive);
  std::error_code ec;
  if (letter == 'C') fs::create_directories(dir, ec);
  return fs::is_directory(dir, ec);
}

std::string WindowsFormOf(const fs::path& hostPath) {
  std::error_code ec;
  // Matched as the files are, without regard to case ("drives/c" is drive C's folder).
  const fs::path wanted = ResolveCase(fs::weakly_canonical(fs::absolute(hostPath, ec), ec).lexically_normal());
  if (ec) return {};
  std::string best;
  std::size_t bestDepth = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive = std::string(1, letter) + ":";
    std::error_code dec;
    const fs::path dir = fs::weakly_canonical(fs::absolute(DriveDirectory(drive), dec), dec).lexically_normal();
    if (dec || dir.empty()) continue;
    const fs::path rel = wanted.lexically_relative(dir);
    if (rel.empty() || *rel.begin() == "..") continue;
    // A drive inside another drive's folder: the deeper one names it.
    const std::size_t depth = static_cast<std::size_t>(std::distance(dir.begin(), dir.end()));
    if (!best.empty() && depth <= bestDepth) continue;
    std::string text = drive;
    for (const auto& part : rel)
      if (part != ".") text += "\\" + part.string();
    if (text == drive) text += "\\";
    best = text;
    bestDepth = depth;
  }
  return best;
}

TypedPath PathFromCommandLine(std::string_view typed) {
  TypedPath out;
  const bool drive = typed.size() >= 2 && typed[1] == ':' && DriveLetter(typed.substr(0, 2));
  out.windowsForm = typed.find('/') == std::string_view::npos && (drive || typed.starts_with("\\"));
  if (!out.windowsForm) {
    out.host = fs::path(std::string(typed));
    return out;
  }
  const std::string text(typed);
  const fs::path root = DriveRoot();
  const std::string outside = "the path " + text + " lies outside the data drives (the folders of " + root.string() + ")";
  if (!drive && typed.starts_with("\\\\")) {
    out.problem = outside;
    return out;
  }
  // HostPath stops a ".." at the drive's folder: a path that climbs above it
  // would name another file than the one typed.
  int depth = 0;
  std::string part;
  for (std::size_t i = drive ? 2 : 0; i <= typed.size(); ++i) {
    if (i < typed.size() && typed[i] != '\\') {
      part += typed[i];
      continue;
    }
    if (part == "..") --depth;
    else if (!part.empty() && part != ".") ++depth;
    if (depth < 0) {
      out.problem = outside;
      return out;
    }
    part.clear();
  }
  const std::string_view letter = drive ? typed.substr(0, 2) : std::string_view("C:");
  std::error_code ec;
  if (const fs::path folder = DriveDirectory(letter); !fs::is_directory(folder, ec)) {
    out.problem = "the path " + text + " is on drive " + std::string(1, DriveLetter(letter)) +
                  ":, which has no folder (" + folder.string() + ")";
    return out;
  }
  out.host = HostPath(Utf8ToCp1252(text));
  return out;
}

std::string ShownPathOf(const fs::path& hostPath) {
  const std::string windows = WindowsFormOf(hostPath);
  return windows.empty() ? hostPath.string() : windows;
}

fs::path ResolveCase(const fs::path& hostPath) {
  fs::path result = hostPath.root_path();
  std::vector<std::string> parts;
  for (const auto& part : hostPath.relative_path()) parts.push_back(part.string());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& s = parts[i];
    if (s.empty() || s == ".") continue;
    if (s == "..") {
      result = result.parent_path();
      continue;
    }
    result = i + 1 < parts.size() ? AppendFolder(result, s) : AppendComponent(result, s);
  }
  return result;
}

fs::path DriveDirectoryOf(std::string_view windowsPath) {
  if (IsHostPath(windowsPath)) return {};
  return DriveDirectory(DriveOf(windowsPath));
}

std::string DriveDirectoryKeyOf(std::string_view windowsPath) {
  if (IsHostPath(windowsPath)) return {};
  // The same three sources as DriveDirectory, marked apart so no two agree by chance.
  const char letter = DriveLetter(DriveOf(windowsPath));
  if (!letter) return {};
  auto& s = Settings();
  if (auto it = s.mappings.find(letter); it != s.mappings.end()) return "m" + it->second.native();
  const char envName[] = {'H', 'A', 'L', 'V', 'A', 'R', '_', 'D', 'R', 'I', 'V', 'E', '_', letter, '\0'};
  if (const char* env = std::getenv(envName); env && *env) return std::string("e") + env;
  if (s.root.empty()) s.root = DefaultDriveRoot();
  std::string key = "r" + s.root.native();
  key += '\0';
  key += letter;
  return key;
}

namespace {

// Resolves `text` (a Windows-form path without its drive) from the drive's
// folder, component by component; `allFound` says whether every folder of it
// was there.
fs::path ResolveFromDrive(const fs::path& driveDirectory, std::string_view text, bool& allFound) {
  fs::path result = driveDirectory;
  allFound = true;
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (IsSeparator(c)) parts.emplace_back();
    else parts.back() += c;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Never climb above the drive's own directory.
      if (result != driveDirectory) result = result.parent_path();
      continue;
    }
    if (i + 1 < parts.size()) {
      bool found = false;
      result = AppendFolder(result, part, found);
      allFound = allFound && found;
    } else {
      result = AppendComponent(result, part);
    }
  }
  return result;
}

}  // namespace

namespace {
// `listedIn`, when given, is set to the folder whose current listing gave the answer.
fs::path ResolveHostPath(std::string_view windowsPath, const fs::path** listedIn = nullptr);

// `part` in `base` as the disk has it now, with nothing kept: as spelt when
// there, else the first spelling without case, else as spelt.
fs::path FreshComponent(const fs::path& base, const std::string& part) {
  fs::path exact = base / part;
  struct stat st {};
  if (::stat(exact.c_str(), &st) == 0) return exact;
  std::unordered_map<std::string, std::pair<std::string, int>> names;
  if (ScanFolder(base, names))
    if (const auto it = names.find(FoldCase(part)); it != names.end()) return base / it->second.first;
  return exact;
}

// The kept answer for a listed name beside the name looked for afresh in its folder.
void CheckListedName(std::string_view windowsPath, const ListedName& listed) {
  std::size_t cut = windowsPath.size();
  while (cut > 0 && !IsSeparator(windowsPath[cut - 1])) --cut;
  const fs::path fresh = FreshComponent(listed.folder, std::string(windowsPath.substr(cut)));
  kept::Expect(kept::Kept::ListedNames, fresh == listed.resolved, [&] {
    return std::string(windowsPath) + " is kept as " + listed.resolved.string() + ", its folder now gives " +
           fresh.string();
  });
}

// The folder part of a Windows path as kept beside it resolved afresh from
// the drive's folder, component by component, as ResolveFromDrive would.
void CheckKeptFolderText(std::string_view windowsPath, std::string_view folderText, const fs::path& kept) {
  const fs::path driveDirectory = DriveDirectoryOf(windowsPath);
  fs::path fresh = driveDirectory;
  std::string part;
  for (std::size_t i = 0; i <= folderText.size(); ++i) {
    if (i < folderText.size() && !IsSeparator(folderText[i])) {
      part += folderText[i];
      continue;
    }
    if (part == "..") {
      if (fresh != driveDirectory) fresh = fresh.parent_path();
    } else if (!part.empty() && part != ".") {
      fresh = FreshComponent(fresh, part);
    }
    part.clear();
  }
  kept::Expect(kept::Kept::ResolvedFolders, fresh == kept, [&] {
    return std::string(folderText) + " is kept as " + kept.string() + ", the disk resolves " + fresh.string();
  });
}
}  // namespace

fs::path HostPath(std::string_view windowsPath) {
  if (gKept.depth == 0) return ResolveHostPath(windowsPath);
  // Kept looks change only with a forget, which drops these too.
  if (const auto it = gKept.hostPaths.find(windowsPath); it != gKept.hostPaths.end()) return it->second;
  if (const auto it = gListed.names.find(windowsPath); it != gListed.names.end()) {
    struct stat st {};
    const ListedName& listed = it->second;
    LookAt(listed.folder, st);
    if (const FolderListing* listing = KeptListingOf(listed.folder); listing && listing->generation == listed.generation) {
      if (kept::Checking()) [[unlikely]]
        CheckListedName(windowsPath, listed);
      gKept.hostPaths.emplace(std::string(windowsPath), listed.resolved);
      return listed.resolved;
    }
  }
  const fs::path* listedIn = nullptr;
  fs::path resolved = ResolveHostPath(windowsPath, &listedIn);
  gKept.hostPaths.emplace(std::string(windowsPath), resolved);
  if (const FolderListing* listing = listedIn ? KeptListingOf(*listedIn) : nullptr) {
    // New names come every game: the oldest are of no more use.
    if (gListed.names.size() >= 4096) gListed.names.clear();
    gListed.names.insert_or_assign(std::string(windowsPath), ListedName{*listedIn, listing->generation, resolved});
  }
  return resolved;
}

namespace {

fs::path ResolveHostPath(std::string_view windowsPath, const fs::path** listedIn) {
  if (IsHostPath(windowsPath)) return ResolveCase(fs::path(std::string(windowsPath)));
  const std::string_view text = windowsPath.substr(NamedDrive(windowsPath).size());
  std::size_t cut = text.size();
  while (cut > 0 && !IsSeparator(text[cut - 1])) --cut;
  const std::string_view folderText = text.substr(0, cut);
  const std::string name(text.substr(cut));
  bool allFound = false;
  // A path ending in a folder word is resolved whole, as it always was.
  if (name.empty() || name == "." || name == "..")
    return ResolveFromDrive(DriveDirectoryOf(windowsPath), text, allFound);
  std::string key = DriveDirectoryKeyOf(windowsPath);
  key += '\0';
  key += folderText;
  if (auto it = gFolderTexts.folders.find(key); it != gFolderTexts.folders.end()) {
    const fs::path& folder = it->second;
    if (kept::Checking()) [[unlikely]]
      CheckKeptFolderText(windowsPath, folderText, folder);
    fs::path exact = folder / name;
    // A file the open transaction found there needs no look: a posting opens each many times.
    if (staging::KnownOnDisk(exact)) return exact;
    // A listing known current answers for a name that is not there or is there
    // as spelt, without a look at the disk.
    if (const FolderListing* listing = KeptListingOf(folder)) {
      const auto found = listing->names.find(FoldCase(name));
      if (found == listing->names.end() || (found->second.second == 1 && found->second.first == name)) {
        if (listedIn) *listedIn = &folder;
        return exact;
      }
    }
    struct stat st {};
    if (LookAt(exact, st)) return exact;
    if (const FolderListing* listing = ListingOf(folder)) {
      if (auto found = listing->names.find(FoldCase(name)); found != listing->names.end())
        return folder / found->second.first;
      return exact;
    }
    ForgetKeptFolders();
  }
  const fs::path folder = ResolveFromDrive(DriveDirectoryOf(windowsPath), folderText, allFound);
  if (allFound) gFolderTexts.folders.emplace(std::move(key), folder);
  return AppendComponent(folder, name);
}

}  // namespace

std::string JoinWindows(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != '\\') out += '\\';
  out += name;
  return out;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (c == '\\' || c == '/' || c == ':' || c == '\0') return false;
  }
  std::string trimmed(name);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  return trimmed != "." && trimmed != ".." && !trimmed.empty();
}

}  // namespace halvar::platform
