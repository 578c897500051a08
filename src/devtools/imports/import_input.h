// Where an import tool's input comes from: its own file, or the body of a URL
// the user names for the run, fetched beside that file and read only once it
// has arrived whole (the feed tools' source).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/feeds/feed_source.h"

namespace halvar::devtools::imports {

class ImportInput {
 public:
  // Without a URL, `local` as it stands (the tool reports a missing file its
  // own way); with one, its body fetched beside `local`: nullopt, `error`
  // naming the URL, when the fetch failed.
  static std::optional<ImportInput> Open(const std::filesystem::path& local, const std::string& shown,
                                         const std::string& url, std::string* error);
  const std::filesystem::path& Path() const { return path_; }
  // What messages call it: the file's Windows name, or the URL.
  const std::string& Name() const { return name_; }
  bool Fetched() const { return fetched_.has_value(); }
  // After a clean run: a fetched body takes the local file's place (the file
  // it replaces kept beside it, dated). Nothing for a local input.
  bool Keep(std::string* error);

 private:
  std::filesystem::path path_;
  std::string name_;
  std::optional<feeds::FeedInput> fetched_;
};

// Keeps a fetched input after a clean run; a failure to is reported, the run's work stands.
void KeepFetched(ImportInput& input, DevtoolOutput& out);

// The URLs of a tool with one input per entry of `names`: `from` holds one URL
// a name, separated by blanks, or one URL ending in "/" under which each file
// sits by its name. Empty `from`: every entry empty. nullopt, with `error`
// saying what is wanted, for another count.
std::optional<std::vector<std::string>> InputUrls(const std::string& from, const std::vector<std::string>& names,
                                                  std::string* error);

}  // namespace halvar::devtools::imports
