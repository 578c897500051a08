#include "platform/system_version.h"

#include <sys/utsname.h>

#include <fstream>
#include <string_view>

#include "platform/encoding.h"

namespace halvar::platform {

namespace {

// PRETTY_NAME of an os-release file, its quotes taken off; "" when it has none.
std::string PrettyName(const char* file) {
  std::ifstream in(file);
  constexpr std::string_view kKey = "PRETTY_NAME=";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string value = line.substr(kKey.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

std::string LookUp() {
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"})
    if (std::string name = PrettyName(file); !name.empty()) return Utf8ToCp1252(name);
  utsname system{};
  if (::uname(&system) == 0) return Utf8ToCp1252(std::string(system.sysname) + " " + system.release);
  return "Linux";
}

}  // namespace

const std::string& GetWindowsVersionName() {
  static const std::string name = LookUp();
  return name;
}

}  // namespace halvar::platform
