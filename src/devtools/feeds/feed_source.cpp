// The feed tools' inputs: local files and URLs fetched over libcurl.
#include "devtools/feeds/feed_source.h"

#include <curl/curl.h>

#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>

namespace halvar::devtools::feeds {

namespace fs = std::filesystem;

namespace {

// Supplies a tool's input either as a local file or as a body downloaded with libcurl to a
// ".fetched" file beside it. During a transfer this struct carries the open file, the byte count
// and the reason for a stop between the write callback and Fetch, which checks them afterwards. A
// FeedInput owns the downloaded file until Keep moves it into the local file's place; without a
// successful Keep, its destructor deletes it. A tool therefore opens the input, reads Path(), and
// calls Keep last.
struct Sink {
  std::FILE* file = nullptr;
  std::uint64_t written = 0;
  std::uint64_t cap = 0;
  bool oversized = false;
  bool writeFailed = false;
};

// Returning fewer bytes than were offered makes libcurl abort the transfer. A chunk that would
// pass the cap is not written even in part: with a cap of 100 and 90 written, 20 more are refused.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* context) {
  Sink& sink = *static_cast<Sink*>(context);
  const std::size_t n = size * count;
  if (sink.written + n > sink.cap) {
    sink.oversized = true;
    return 0;  // ends the transfer
  }
  if (std::fwrite(data, 1, n, sink.file) != n) {
    sink.writeFailed = true;
    return 0;
  }
  sink.written += n;
  return n;
}

// Global set-up must happen once, before the first handle is made; call_once holds this even when
// several threads fetch.
void EnsureCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

NetworkFeedFetcher& NetworkFetcher() {
  static NetworkFeedFetcher fetcher;
  return fetcher;
}

}  // namespace

bool NetworkFeedFetcher::Fetch(const std::string& url, const fs::path& to, const FetchLimits& limits,
                               std::string* error) {
  EnsureCurl();
  // Removes whatever stands at `to`, including a file left from earlier when the address itself is
  // refused. Past the fopen, it is called only once the file is closed.
  const auto fail = [&](const std::string& why) {
    std::error_code ec;
    fs::remove(to, ec);
    if (error) *error = url + ": " + why;
    return false;
  };
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    return fail("only http and https addresses are fetched.");
  std::FILE* file = std::fopen(to.string().c_str(), "wb");
  if (!file) return fail("the body could not be written to " + to.string() + ".");
  Sink sink;
  sink.file = file;
  sink.cap = limits.maxBytes;
  CURL* curl = curl_easy_init();
  if (!curl) {
    std::fclose(file);
    return fail("the network library could not start.");
  }
  char curlError[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.totalSeconds);
  // Stops a body whose announced length is over the cap; the count in WriteBody covers one that
  // announces none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  // Keeps libcurl from using signals for its time-outs, which matters in a program with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
  const CURLcode code = curl_easy_perform(curl);
  // Status and announced length must be read before the cleanup, which frees the handle they come
  // from.
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_off_t expected = -1;
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  curl_easy_cleanup(curl);
  // fclose flushes the last buffered bytes, so a full disk may show up only here.
  const bool closed = std::fclose(file) == 0;
  // The sink's flags are tested before `code`, because a stop by WriteBody reaches libcurl only as
  // a general write error.
  if (sink.oversized || code == CURLE_FILESIZE_EXCEEDED)
    return fail("the body is larger than " + std::to_string(limits.maxBytes) + " bytes; nothing was used.");
  if (sink.writeFailed || !closed) return fail("the body could not be written to " + to.string() + ".");
  if (code == CURLE_OPERATION_TIMEDOUT) return fail("timed out; nothing was used.");
  if (code != CURLE_OK)
    return fail(std::string(curlError[0] ? curlError : curl_easy_strerror(code)) + "; nothing was used.");
  // An error page such as a 404 also arrives with CURLE_OK, so only the status tells it from the
  // wanted body.
  if (status != 200) return fail("the server answered " + std::to_string(status) + "; nothing was used.");
  // The length is -1 when the server gave none, and the comparison is then skipped.
  if (expected >= 0 && static_cast<std::uint64_t>(expected) != sink.written)
    return fail("the body was cut short; nothing was used.");
  return true;
}

FeedFetcher& CurrentFeedFetcher() { return NetworkFetcher(); }
// The reference is to one shared object, so a limit changed through it holds for later fetches in
// the process.
FetchLimits& CurrentFetchLimits() {
  static FetchLimits limits;
  return limits;
}

fs::path FetchedPathBeside(const fs::path& local) {
  fs::path p = local;
  p += ".fetched";
  return p;
}

std::optional<fs::path> KeepBesideDated(const fs::path& file, std::string* error) {
  std::error_code ec;
  // A missing file counts as success and returns its own path, so Keep works on a first download
  // with nothing to replace.
  if (!fs::exists(file, ec)) return file;
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  fs::path kept = file;
  kept += std::string(".") + stamp;
  for (int n = 2; fs::exists(kept, ec); ++n) {
    kept = file;
    kept += std::string(".") + stamp + "-" + std::to_string(n);
  }
  fs::rename(file, kept, ec);
  if (ec) {
    if (error) *error = file.string() + " could not be kept beside itself: " + ec.message();
    return std::nullopt;
  }
  return kept;
}

std::optional<FeedInput> FeedInput::Open(const fs::path& local, const std::string& display, const std::string& url,
                                         std::string* error) {
  FeedInput in;
  in.local_ = local;
  if (url.empty()) {
    std::error_code ec;
    if (!fs::is_regular_file(local, ec)) {
      if (error) *error = "The input file " + display + " is missing.";
      return std::nullopt;
    }
    in.path_ = local;
    in.name_ = display;
    return in;
  }
  std::error_code ec;
  fs::create_directories(local.parent_path(), ec);
  const fs::path fetched = FetchedPathBeside(local);
  std::string why;
  if (!CurrentFeedFetcher().Fetch(url, fetched, CurrentFetchLimits(), &why)) {
    fs::remove(fetched, ec);
    // Relies on Fetch starting its message with the URL, which gives "The fetch of <url>:
    // <reason>".
    if (error) *error = "The fetch of " + why;
    return std::nullopt;
  }
  in.path_ = fetched;
  in.name_ = url;
  in.fetched_ = true;
  return in;
}

// Ownership of the downloaded file passes on: with the flag cleared, the source's destructor
// deletes nothing when Open returns its local object.
FeedInput::FeedInput(FeedInput&& o) noexcept
    : path_(std::move(o.path_)), local_(std::move(o.local_)), name_(std::move(o.name_)), fetched_(o.fetched_) {
  o.fetched_ = false;
}

FeedInput::~FeedInput() {
  if (!fetched_) return;
  std::error_code ec;
  fs::remove(path_, ec);  // a body never used in full goes
}

// The old file is moved aside first, then the download is renamed to its name. Clearing fetched_
// afterwards stops the destructor from deleting the new local file and makes a second call do
// nothing. Name() still gives the URL.
bool FeedInput::Keep(std::string* error) {
  if (!fetched_) return true;
  if (!KeepBesideDated(local_, error)) return false;
  std::error_code ec;
  fs::rename(path_, local_, ec);
  if (ec) {
    if (error) *error = path_.string() + " could not take the place of " + local_.string() + ": " + ec.message();
    return false;
  }
  path_ = local_;
  fetched_ = false;
  return true;
}

}  // namespace halvar::devtools::feeds

#include "platform/paths.h"

namespace halvar::devtools::feeds {

// The Windows form is kept as the display name while the host path is used to open the file. An
// empty settings.from selects the local file.
std::optional<FeedInput> OpenToolInput(const DevtoolSettings& settings, const std::string& folder,
                                       const std::string& fileName, std::string* error) {
  std::string dir = settings.feeds.empty() ? folder : settings.feeds;
  // A feed folder may be given with or without its closing backslash: "D:\feeds" and "D:\feeds\"
  // lead to the same path.
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  const std::string windows = dir + fileName;
  return FeedInput::Open(platform::HostPath(windows), windows, settings.from, error);
}

}  // namespace halvar::devtools::feeds
