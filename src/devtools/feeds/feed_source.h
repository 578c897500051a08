// Where a feed tool's input comes from: a file of the tool's folder (a
// setting) or, when the user names one, a URL fetched over the network.
// A fetched body is written beside the local file under a name of its own
// and is read only once it has arrived whole; the local file is replaced by
// it only after the tool has read it cleanly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace halvar::devtools::feeds {

struct FetchLimits {
  long connectSeconds = 20;
  long totalSeconds = 300;
  std::uint64_t maxBytes = 256ull << 20;  // the largest season file with room to spare
};

// Fetches one URL. The headless default is the network one; tests set another.
class FeedFetcher {
 public:
  virtual ~FeedFetcher() = default;
  // Writes the whole body of `url` to `to` (created or replaced). False, with
  // `error` naming the URL and what went wrong, when the body did not arrive
  // whole with a success status within the limits; `to` is then removed.
  virtual bool Fetch(const std::string& url, const std::filesystem::path& to, const FetchLimits& limits,
                     std::string* error) = 0;
};

// Over libcurl: http and https only (redirects too), TLS peers and host names
// verified, the connect and total time-outs and the size cap in force.
class NetworkFeedFetcher : public FeedFetcher {
 public:
  bool Fetch(const std::string& url, const std::filesystem::path& to, const FetchLimits& limits,
             std::string* error) override;
};

FeedFetcher& CurrentFeedFetcher();
FetchLimits& CurrentFetchLimits();

// One input of a tool. `local` is the host path of the file in the tool's
// folder and `display` the name the user knows it by (its Windows form).
class FeedInput {
 public:
  // A local input: nullopt, with `error` naming the file, when it is missing.
  // A URL input: the body fetched beside `local` first; nullopt with `error`
  // naming the URL when the fetch failed (nothing else changed then).
  static std::optional<FeedInput> Open(const std::filesystem::path& local, const std::string& display,
                                       const std::string& url, std::string* error);
  FeedInput(FeedInput&&) noexcept;
  FeedInput& operator=(FeedInput&&) = delete;
  ~FeedInput();

  // The file the tool reads.
  const std::filesystem::path& Path() const { return path_; }
  // What messages call the input: the file's name, or the URL.
  const std::string& Name() const { return name_; }
  bool Fetched() const { return fetched_; }
  // After a clean run: a fetched body takes the local file's place (the one
  // it replaces kept beside it, dated). Nothing for a local input.
  bool Keep(std::string* error);

 private:
  FeedInput() = default;
  std::filesystem::path path_, local_;
  std::string name_;
  bool fetched_ = false;
};

// The name a fetched body is written under beside `local`.
std::filesystem::path FetchedPathBeside(const std::filesystem::path& local);
// Renames `file` to "<name>.<yyyymmdd-hhmmss>" beside it (a number added when
// taken); the new path, or nullopt when it could not be moved. Nothing when missing.
std::optional<std::filesystem::path> KeepBesideDated(const std::filesystem::path& file, std::string* error);

}  // namespace halvar::devtools::feeds

#include "devtools/devtool_registry.h"

namespace halvar::devtools::feeds {

// The input `fileName` of a tool whose own folder is `folder` (Windows form,
// ending in "\"): the settings' feed folder takes the folder's place, and
// their URL the file's.
std::optional<FeedInput> OpenToolInput(const DevtoolSettings& settings, const std::string& folder,
                                       const std::string& fileName, std::string* error);

}  // namespace halvar::devtools::feeds
