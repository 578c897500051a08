// Photo assignments from a past season: the pairwise name rule and its count.
#include "rosters/tools/photo_assignments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/files/posting_journal.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "support/fixture_league.h"

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
using records::PlayerRecord;

// Only the names and the photo are set, the fields that the assignment matches on and copies.
PlayerRecord Named(const char* first, const char* last, const char* photo) {
  PlayerRecord p;
  p.Set(player::FirstName, first);
  p.Set(player::LastName, last);
  p.Set(player::PhotoFile, photo);
  return p;
}

// Trimmed, so that blanks around the stored name play no part in the comparisons.
std::string Photo(const PlayerRecord& p) { return platform::Trim(p.Get(player::PhotoFile)); }

TEST(PhotoAssignments, NamesakesByThePairwiseRule) {
  const std::vector<PlayerRecord> source = {
      {},
      Named("Lou", "Gehrig", "gehrig.jpg"),
      Named("Babe", "Ruth", "ruth1.jpg"),
      Named("BABE", "RUTH", "ruth2.jpg"),  // a second namesake: the later photo wins, both count
      Named("Tony", "Lazzeri Jr", "lazzerijr.jpg"),
  };
  std::vector<PlayerRecord> target = {
      {},
      Named("lou", "gehrig", "old.jpg"),
      Named("Babe", "Ruth", ""),
      Named("Tony", "Lazzeri", "tony.jpg"),  // a suffix is another name
      Named("Lou", " Gehrig", "kept.jpg"),   // a leading blank is another name
  };
  // The count is of matching pairs, not of players: Gehrig gives one pair and Ruth two, hence 3,
  // while the changed list names each target record once. Case is ignored, but a suffix or a
  // leading blank makes another name.
  const PhotoAssignment a = AssignPhotos(source, target);
  EXPECT_EQ(a.count, 3);
  EXPECT_EQ(a.changed, (std::vector<int>{1, 2}));
  EXPECT_EQ(Photo(target[1]), "gehrig.jpg");
  EXPECT_EQ(Photo(target[2]), "ruth2.jpg");
  EXPECT_EQ(Photo(target[3]), "tony.jpg");
  EXPECT_EQ(Photo(target[4]), "kept.jpg");

  // The copy is taken after the assignment, so each photo found is the one already there and no
  // record is reported as changed. Records 1 and 4 differ by the leading blank; if they matched
  // each other, the count would be 6 instead of 4.
  std::vector<PlayerRecord> self = target;
  const PhotoAssignment own = AssignPhotos(target, self);
  EXPECT_EQ(own.count, 4) << "every player matches himself";
  EXPECT_TRUE(own.changed.empty());
  EXPECT_EQ(AssignPhotos({{}}, self).count, 0);
}

TEST(PhotoAssignments, CutOffAtAnyWriteLeavesThePlayerFileBeforeOrAfter) {
  using testing::FixtureLeague;
  // The source: the fixture's own players with photos of their own.
  auto run = [](std::uint64_t failAt, std::string& before) {
    FixtureLeague league;
    league.Write();
    // The past season lies beside the league folder, not in it, so its player file cannot be
    // mistaken for the league's own.
    const auto source = FixtureLeague::File(player::kFileName).parent_path().parent_path() / "Past Season";
    std::filesystem::create_directories(source);
    std::string images;
    // The file has no placeholder in front: record 1 is its first image, although the tables in
    // memory start at element 0.
    for (int n = 1; n <= FixtureLeague::kPlayerCount; ++n) {
      PlayerRecord p = league.Player(n);
      p.Set(player::PhotoFile, "past" + std::to_string(n) + ".jpg");
      images.append(reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
    }
    EXPECT_TRUE(platform::WriteFileAtomically(source / std::string(player::kFileName), images));
    before = FixtureLeague::Contents(player::kFileName);
    // Reset after the source file is written, so that the numbered write is one of the import's.
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(failAt, true);
    PhotoAssignment done;
    std::string error;
    // The outcome and the error text are not checked, since a cut-off import may report either;
    // the file after the replay decides.
    ImportPhotoAssignments(source, done, error);
    // Read before the replay, whose own writes could raise the count and hide that the failing
    // write was never reached.
    const bool reached = platform::DiskWriteCount() < failAt;
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    // Hands back both states in one string, the file before and after '|'. The callers split at
    // the first '|', so the file before the import must not contain that character.
    before += "|" + FixtureLeague::Contents(player::kFileName);
    return reached;
  };
  std::string reference;
  run(0, reference);
  // The uncut run supplies the finished file that each cut-off run is compared with.
  const std::string after = reference.substr(reference.find('|') + 1);
  bool reachedTheEnd = false;
  for (std::uint64_t n = 1; !reachedTheEnd && n < 100; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    std::string both;
    reachedTheEnd = run(n, both);
    const std::string before = both.substr(0, both.find('|')), now = both.substr(both.find('|') + 1);
    // The whole file is compared, so a mixture of old and new photos matches neither side and
    // fails.
    EXPECT_TRUE(now == before || now == after);
  }
  EXPECT_TRUE(reachedTheEnd);
  // Guards the loop above: if the import changed nothing, before and after would be equal and
  // every cut-off would pass without proving anything.
  EXPECT_NE(after, reference.substr(0, reference.find('|')));
}

}  // namespace
}  // namespace halvar::rosters::tools
