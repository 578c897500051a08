// Name changes made in a run (a commit's new files), whose folders' listings
// are brought up to date once, at `Finish` (or the end): one look at a folder
// before its first change and one after the last, instead of two a name. A
// change another program makes to a folder meanwhile is not seen until the
// folder changes again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace halvar::platform {

class NameChangeBatch {
 public:
  NameChangeBatch() = default;
  ~NameChangeBatch() { Finish(); }
  NameChangeBatch(const NameChangeBatch&) = delete;
  NameChangeBatch& operator=(const NameChangeBatch&) = delete;
  // As ChangeNameKeepingListing.
  bool Change(const std::filesystem::path& path, NameChange change, const std::function<bool()>& make);
  // `make` renames `from` to `to` in the same folder; `toIsNew` when no file has that name.
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool toIsNew,
              const std::function<bool()>& make);
  void Finish();

 private:
  struct Edit {
    std::string name;
    NameChange change;
  };
  struct Folder {
    std::string folder;
    bool current = false;  // its listing was up to date before the first change
    bool spoiled = false;  // a change failed: the names are not known
    std::uint64_t generation = 0;
    std::vector<Edit> edits;
  };
  Folder& Touch(const std::filesystem::path& folder);
  std::vector<Folder> folders_;
};

}  // namespace halvar::platform
