/*
 * Turns the place a tool was told to read from into one path to open and one name to show. A local
 * input passes straight through, while a URL's body is fetched first and the path points at that
 * body. KeepFetched belongs at the very end of a run, so that a failed one leaves the local file
 * as it was.
 */
#include "devtools/imports/import_input.h"

#include <cctype>
#include <sstream>

namespace halvar::devtools::imports {

std::optional<ImportInput> ImportInput::Open(const std::filesystem::path& local, const std::string& shown,
                                             const std::string& url, std::string* error) {
  ImportInput in;
  if (url.empty()) {
    in.path_ = local;
    in.name_ = shown;
    return in;
  }
  // Only a fetch needs somewhere to put its body, so an empty local path is refused here but let
  // through above.
  if (local.empty()) {
    if (error) *error = shown + " is no file a fetched body could be kept as.";
    return std::nullopt;
  }
  auto fetched = feeds::FeedInput::Open(local, shown, url, error);
  if (!fetched) return std::nullopt;
  // Path and name are read before the move below empties the optional's value.
  in.path_ = fetched->Path();
  in.name_ = fetched->Name();
  in.fetched_.emplace(std::move(*fetched));
  return in;
}

bool ImportInput::Keep(std::string* error) {
  if (!fetched_) return true;
  if (!fetched_->Keep(error)) return false;
  // Keeping the body can change where it lies, so the path is taken again.
  path_ = fetched_->Path();
  return true;
}

void KeepFetched(ImportInput& input, DevtoolOutput& out) {
  std::string error;
  if (!input.Keep(&error)) out.Message(error);
}

namespace {

// A file name as a URL's last segment: anything but the unreserved characters escaped.
std::string Escaped(const std::string& name) {
  static const char* hex = "0123456789ABCDEF";
  std::string s;
  // Unsigned, because a negative char is undefined for isalnum and would index outside hex. A
  // space, 0x20, becomes %20.
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      s += static_cast<char>(c);
    } else {
      s += '%';
      s += hex[c >> 4];
      s += hex[c & 15];
    }
  }
  return s;
}

}  // namespace

std::optional<std::vector<std::string>> InputUrls(const std::string& from, const std::vector<std::string>& names,
                                                  std::string* error) {
  std::vector<std::string> words;
  std::istringstream in(from);
  for (std::string w; in >> w;) words.push_back(w);
  // An empty entry makes Open use the local file.
  if (words.empty()) return std::vector<std::string>(names.size());
  // Tested before the folder form, so with a single name a URL ending in "/" is used as it stands.
  if (words.size() == names.size()) return words;
  if (words.size() == 1 && words[0].back() == '/') {
    std::vector<std::string> urls;
    for (const auto& n : names) urls.push_back(words[0] + Escaped(n));
    return urls;
  }
  if (error) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + names[i];
    *error = "The tool reads " + std::to_string(names.size()) + " files (" + list + "): give one URL for each, in that order, "
             "or one URL ending in \"/\" that holds them by name.";
  }
  return std::nullopt;
}

}  // namespace halvar::devtools::imports
