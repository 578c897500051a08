/*
 * Archives are built with libzip on a temporary drive, unpacked by UnzipAll, and judged by the
 * result it returns and, in the first two tests, by the files on disk. AddMember only queues a
 * member; zip_close writes the archive out, so it must succeed before anything is unpacked.
 */
#include "platform/zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::platform {
namespace {

void AddMember(zip_t* za, const char* name, const std::string& data) {
  auto* copy = new std::string(data);
  // The final 0 tells libzip not to free the buffer, so the string stays owned here and must
  // outlive the close.
  zip_source_t* src = zip_source_buffer(za, copy->data(), copy->size(), 0);
  ASSERT_GE(zip_file_add(za, name, src, ZIP_FL_OVERWRITE), 0);
  // libzip reads the buffer at close; keep it alive until then.
  static std::vector<std::unique_ptr<std::string>> keep;
  keep.emplace_back(copy);
}

TEST(Zip, UnpacksMembersAndRefusesEscapes) {
  testing::TempDrive drive;
  auto archive = drive.Root() / "pack.zip";
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  AddMember(za, "a.txt", "alpha");
  AddMember(za, "sub/b.txt", "beta");
  AddMember(za, "../evil.txt", "no");
  AddMember(za, "/abs.txt", "no");
  ASSERT_EQ(zip_close(za), 0);

  auto target = drive.Root() / "out";
  UnzipResult r = UnzipAll(archive, target);
  // Every member is checked before any is written: with two escapes, nothing is.
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.extracted, 0);
  EXPECT_EQ(r.refused.size(), 2u);
  EXPECT_FALSE(FileExists(target / "a.txt"));
  // Seen from "out", the member "../evil.txt" would land one level up, in the drive's root, so
  // that is where its absence is checked.
  EXPECT_FALSE(FileExists(drive.Root() / "evil.txt"));
}

TEST(Zip, UnpacksEveryMemberOfASafeArchive) {
  testing::TempDrive drive;
  auto archive = drive.Root() / "pack.zip";
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  AddMember(za, "a.txt", "alpha");
  AddMember(za, "sub/b.txt", "beta");
  ASSERT_EQ(zip_close(za), 0);

  auto target = drive.Root() / "out";
  UnzipResult r = UnzipAll(archive, target);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.extracted, 2);
  EXPECT_EQ(*ReadWholeFile(target / "a.txt"), "alpha");
  EXPECT_EQ(*ReadWholeFile(target / "sub" / "b.txt"), "beta");
}

TEST(Zip, DamagedMemberFailsTheExtraction) {
  testing::TempDrive drive;
  auto archive = drive.Root() / "pack.zip";
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  AddMember(za, "a.txt", std::string(4000, 'a'));
  ASSERT_EQ(zip_close(za), 0);
  // Flip a byte of the stored data: the member no longer matches its checksum.
  std::string bytes = *ReadWholeFile(archive);
  // The name first occurs in the member's local header, ahead of the data: 5 steps over its
  // letters and 10 goes on from there. XOR with a nonzero value is certain to change the byte.
  const std::size_t at = bytes.find("a.txt") + 5 + 10;
  ASSERT_LT(at, bytes.size());
  bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
  ASSERT_TRUE(WriteFileAtomically(archive, bytes));
  EXPECT_FALSE(UnzipAll(archive, drive.Root() / "out").ok);
}

TEST(Zip, MissingArchiveFails) {
  testing::TempDrive drive;
  EXPECT_FALSE(UnzipAll(drive.Root() / "none.zip", drive.Root() / "o").ok);
}

}  // namespace
}  // namespace halvar::platform
