// The league logo frame's file rules.
#include "maintenance/league_logo.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/basic.h"

namespace halvar::maintenance {

// A name such as "logo.jpg.bak" is listed, because ".JPG" is looked for anywhere, while
// "logo.gif.bak" is not, because ".GIF" must end the name.
bool LogoFileListed(std::string_view name) {
  const std::string upper = platform::UCase(name);
  const auto endsWith = [&](std::string_view tail) { return upper.ends_with(tail); };
  const auto holds = [&](std::string_view part) { return upper.find(part) != std::string::npos; };
  return endsWith(".GIF") || endsWith(".JPEG") || holds(".JPG") || holds(".WMF") || holds(".BMP");
}

// Narrower than the list: "logo.jpeg" is listed, but its last four characters are "JPEG" without
// the dot, so it gets no preview.
bool LogoPreviewAccepted(std::string_view name, std::uintmax_t bytes) {
  // Without this test the subtraction below would wrap round for a short name and substr would
  // throw.
  if (name.size() < 4) return false;
  const std::string tail = platform::UCase(name.substr(name.size() - 4));
  const bool picture = tail == ".JPG" || tail == ".BMP" || tail == ".GIF" || tail == ".WMF";
  return picture && bytes >= kSmallestLogoBytes;
}

std::vector<std::string> LogoFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // Given an error code, a folder that cannot be opened yields an end iterator, so the list comes
  // back empty.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(ec) && LogoFileListed(name)) files.push_back(name);
  }
  // As a file list shows them: by name, letter case aside.
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return platform::UCase(a) < platform::UCase(b); });
  return files;
}

}  // namespace halvar::maintenance
