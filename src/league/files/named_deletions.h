// Deletions that go with a commit of the league's journal: the files to
// delete are named in a list file staged in the same transaction, so the list
// reaches the disk with the commit or not at all. After the commit they are
// deleted and the list removed; a run cut off between leaves the list, which
// the next opening of the league finishes. Only plain files directly in the
// league folder are deleted, each by its exact name (letter case aside):
// never by a pattern, through a link, in a sub-folder or outside the folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/seam.h"

namespace halvar::league {

inline constexpr std::string_view kDeletionListFileName = "Deletions.lst";

// Why `name` may not be deleted from `folder` (a host path), or "" when it may:
// one path element with no wildcard, naming a plain file there (not a link,
// not a folder).
std::string DeletionRefusal(const std::filesystem::path& folder, const std::string& name);

// The files of `folder` whose names end in `extension` (letter case aside),
// each as found: the names a deletion is then given one by one.
std::vector<std::string> FilesEndingIn(const std::filesystem::path& folder, std::string_view extension);

// Stages the list of `names` in the open transaction; a name refused is left
// out and told in `refused`. False when no transaction is open.
bool StageDeletions(const std::filesystem::path& folder, const std::vector<std::string>& names,
                    std::vector<std::string>* refused = nullptr);

// Deletes the files the list of `folder` names, then the list. False (the
// list kept for the next try) when one could not be deleted.
bool FinishDeletions(const std::filesystem::path& folder);

// The removal of one listed file; a test fails it to see the list kept.
extern platform::Seam<bool(const std::filesystem::path&)> RemoveListedFile;

// Whether a list is waiting in `folder`.
bool DeletionsPending(const std::filesystem::path& folder);

}  // namespace halvar::league
