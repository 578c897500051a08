// Picture folder cleaning: which files count as damaged, in the picture
// folders and in the photo folder, and that only those are deleted, by name,
// never through a link.
#include "rosters/tools/picture_cleaning.h"
#include "rosters/tools/player_photos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace halvar::rosters::tools {
namespace {

namespace fs = std::filesystem;

// Makes a file of exactly the given size. Opening it empties an existing file, so a second call
// replaces the content instead of adding to it. The bytes are no real image: the tests depend on
// size and name alone.
void Write(const fs::path& file, std::size_t bytes) {
  std::ofstream out(file, std::ios::binary);
  out << std::string(bytes, 'x');
}

// Gives each test a folder tree of its own under the temporary directory, named after the test,
// and removes it afterwards.
class PictureCleaningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("halvar-clean-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, since a leftover file would show up in the
    // reports; a folder that does not exist is no error here.
    fs::remove_all(root);
    fs::create_directories(root / "logos");
    fs::create_directories(root / "photos");
    fs::create_directories(root / "elsewhere");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(PictureCleaningTest, OnlySmallPlainPicturesGo) {
  struct File {
    const char* name;
    std::size_t bytes;
    bool deleted;
  };
  // The limit lies between 10 and 11 bytes. A picture extension counts in any case and anywhere in
  // the name, so a.JPG.old goes, while short.txt stays in spite of its 5 bytes.
  const File files[] = {
      {"empty.jpg", 0, true},   {"ten.GIF", 10, true},  {"eleven.bmp", 11, false}, {"short.txt", 5, false},
      {"big.jpeg", 5000, false}, {"a.JPG.old", 0, true}, {"x.wmf", 3, true},
  };
  for (const File& f : files) Write(root / "logos" / f.name, f.bytes);
  // A link to a damaged picture elsewhere, and a folder with a picture's name.
  Write(root / "elsewhere" / "target.jpg", 0);
  // The target has 0 bytes, so judging the link by what it points to would list it as damaged.
  // Both the link and its target must survive.
  fs::create_symlink(root / "elsewhere" / "target.jpg", root / "logos" / "link.jpg");
  fs::create_directories(root / "logos" / "folder.jpg");

  // The second folder does not exist; it must add nothing and must not keep the first from being
  // searched.
  const auto damaged = DamagedPictures({root / "logos", root / "missing"});
  const CleanReport report = DeletePictures(damaged);
  for (const File& f : files) EXPECT_EQ(!fs::exists(root / "logos" / f.name), f.deleted) << f.name;
  // The names come in alphabetical order although the files were made in another; a directory is
  // read in no fixed order, so the list has to be sorted to be predictable.
  EXPECT_EQ(report.deleted, (std::vector<std::string>{"a.JPG.old", "empty.jpg", "ten.GIF", "x.wmf"}));
  EXPECT_TRUE(fs::is_symlink(root / "logos" / "link.jpg"));
  EXPECT_TRUE(fs::exists(root / "elsewhere" / "target.jpg"));
  EXPECT_TRUE(fs::is_directory(root / "logos" / "folder.jpg"));
}

TEST_F(PictureCleaningTest, ThePhotoFolderIsJudgedBySizeAndNameLengthAlone) {
  struct File {
    const char* name;
    std::size_t bytes;
    bool deleted;
  };
  // Here the extension does not matter: short.txt and abcde go for their size, while ab.j stays at
  // 0 bytes because its name has only four characters. At 11 bytes ruiz.jpg is above the limit.
  const File files[] = {{"short.txt", 5, true}, {"ab.j", 0, false}, {"abcde", 0, true}, {"ruiz.jpg", 11, false},
                        {"later.jpg", 0, false}};
  for (const File& f : files) Write(root / "photos" / f.name, f.bytes);
  Write(root / "logos" / "short.txt", 5);
  // The photos window's shared listing is given other names than the call below, to show that the
  // cleaning goes by the names passed to it and leaves that listing loaded.
  PhotoListing() = {true, {"abcde", "ruiz.jpg"}};
  // "later.jpg" came after the window listed the folder: it is not judged.
  std::vector<DamagedFile> damaged = DamagedPictures({root / "logos"});
  for (DamagedFile& f : DamagedListedPhotos(root / "photos", {"short.txt", "ab.j", "abcde", "ruiz.jpg"}))
    damaged.push_back(std::move(f));
  const CleanReport report = DeletePictures(damaged);
  for (const File& f : files) EXPECT_EQ(!fs::exists(root / "photos" / f.name), f.deleted) << f.name;
  EXPECT_TRUE(PhotoListing().loaded) << "the photos window keeps its own listing";
  EXPECT_TRUE(fs::exists(root / "logos" / "short.txt")) << "no picture name in the logo folder";
  // Listed photos keep the order in which they were passed, not the alphabetical one of the folder
  // search.
  EXPECT_EQ(report.deleted, (std::vector<std::string>{"short.txt", "abcde"}));
}

TEST_F(PictureCleaningTest, AFileChangedSinceTheListingIsKept) {
  Write(root / "photos" / "ruiz.jpg", 0);
  const auto damaged = DamagedListedPhotos(root / "photos", {"ruiz.jpg"});
  ASSERT_EQ(damaged.size(), 1u);
  // The list still holds the file as damaged, so the deletion itself must look at the file again.
  // At 400 bytes it no longer matches and is reported as kept.
  Write(root / "photos" / "ruiz.jpg", 400);  // the photo arrived meanwhile
  const CleanReport report = DeletePictures(damaged);
  EXPECT_TRUE(report.deleted.empty());
  EXPECT_EQ(report.kept, (std::vector<std::string>{"ruiz.jpg"}));
  EXPECT_TRUE(fs::exists(root / "photos" / "ruiz.jpg"));
}

}  // namespace
}  // namespace halvar::rosters::tools
