// The league logo frame's file rules: what the list shows, what a highlight
// previews, and the folder listed in name order.
#include "maintenance/league_logo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::maintenance {
namespace {

// Letter case does not matter, but what follows the ending does: "Club.jpg.bak" and "Club.bmpx"
// are still listed, while "club.gif.old" is not. A bare "JPG" lacks the dot and stays out.
TEST(LeagueLogo, TheListShowsPictureNamesAsTheFrameReadsThem) {
  struct Case {
    const char* name;
    bool listed;
  };
  for (const Case& c : {Case{"Club.GIF", true}, Case{"club.gif.old", false}, Case{"Club.jpeg", true},
                        Case{"Club.JPG", true}, Case{"Club.jpg.bak", true}, Case{"Club.Wmf", true},
                        Case{"Club.bmpx", true}, Case{"Club.png", false}, Case{"JPG", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LogoFileListed(c.name), c.listed);
  }
}

TEST(LeagueLogo, AHighlightPreviewsOnlyAPictureEndingOfTwentyBytesOrMore) {
  struct Case {
    const char* name;
    std::uintmax_t bytes;
    bool previewed;
  };
  // The preview is stricter than the list: "Club.jpeg" and "Club.jpg.bak" are listed yet never
  // previewed, whatever their size. The size limit is inclusive, so 19 bytes fail and 20 pass.
  for (const Case& c : {Case{"Club.JPG", 19, false}, Case{"Club.jpg", 20, true}, Case{"Club.jpeg", 4000, false},
                        Case{"Club.gif", 4000, true}, Case{"Club.jpg.bak", 4000, false}, Case{"gif", 4000, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LogoPreviewAccepted(c.name, c.bytes), c.previewed);
  }
}

TEST(LeagueLogo, TheFolderIsListedByNameInAnyCase) {
  testing::TempDrive drive;
  for (const char* name : {"b.gif", "A.JPG", "c.txt", "C.bmp"})
    ASSERT_TRUE(platform::WriteFileAtomically(drive.Root() / name, std::string(30, 'x')));
  // A plain byte order would put "C.bmp" ahead of "b.gif"; the expected order needs a comparison
  // that ignores case.
  EXPECT_EQ(LogoFiles(drive.Root().string()), (std::vector<std::string>{"A.JPG", "b.gif", "C.bmp"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(LogoFiles((drive.Root() / "missing").string()).empty());
}

}  // namespace
}  // namespace halvar::maintenance
