// The names the program gives the system versions it is told of.
#include <gtest/gtest.h>

#include "platform/system_version.h"

namespace halvar::platform {
namespace {

TEST(SystemVersionTest, EachVersionHasItsName) {
  struct Case {
    SystemVersion version;
    const char* name;
  };
  for (const Case& c : {Case{{3, 51, 2}, "Windows NT 3.x"}, Case{{3, 10, 1}, "Windows 3.x"}, Case{{4, 0, 2}, "Windows NT 4.0"},
                        Case{{4, 0, 1}, "Windows 95"}, Case{{4, 10, 1}, "Windows 98"}, Case{{5, 0, 2}, "Windows 2000"},
                        Case{{5, 1, 2}, "Windows XP"}, Case{{5, 2, 2}, ""}, Case{{6, 1, 2}, "Unknown Windows Version"},
                        Case{{10, 0, 2}, "Unknown Windows Version"}})
    EXPECT_EQ(WindowsVersionNameOf(c.version), c.name) << c.version.major << "." << c.version.minor;
  // This system answers no Windows version: the features that look for an old one find none.
  EXPECT_EQ(GetWindowsVersionName(), "Unknown Windows Version");
}

}  // namespace
}  // namespace halvar::platform
