#include "platform/system_version.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace halvar::platform {
namespace {

// The name the system gives itself: the distribution's, where it has an
// os-release file naming it, without its quotes.
TEST(SystemVersionTest, TheSystemsOwnNameStandsForTheWindowsVersion) {
  const std::string& name = GetWindowsVersionName();
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name.find('"'), std::string::npos) << name;
  for (const char* old : {"Windows XP", "Windows 95", "Windows 98", "Windows 2000"}) EXPECT_NE(name, old);
  std::ifstream release("/etc/os-release");
  for (std::string line; std::getline(release, line);)
    if (line.starts_with("PRETTY_NAME=\"") && line.size() > 14) {
      EXPECT_EQ(name, line.substr(13, line.size() - 14));
    }
}

}  // namespace
}  // namespace halvar::platform
