// Photo assignments from a past season: the pairwise name rule and its count.
#include "rosters/tools/photo_assignments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
using records::PlayerRecord;

PlayerRecord Named(const char* first, const char* last, const char* photo) {
  PlayerRecord p;
  p.Set(player::FirstName, first);
  p.Set(player::LastName, last);
  p.Set(player::PhotoFile, photo);
  return p;
}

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
  const PhotoAssignment a = AssignPhotos(source, target);
  EXPECT_EQ(a.count, 3);
  EXPECT_EQ(a.changed, (std::vector<int>{1, 2}));
  EXPECT_EQ(Photo(target[1]), "gehrig.jpg");
  EXPECT_EQ(Photo(target[2]), "ruth2.jpg");
  EXPECT_EQ(Photo(target[3]), "tony.jpg");
  EXPECT_EQ(Photo(target[4]), "kept.jpg");

  std::vector<PlayerRecord> self = target;
  const PhotoAssignment own = AssignPhotos(target, self);
  EXPECT_EQ(own.count, 4) << "every player matches himself";
  EXPECT_TRUE(own.changed.empty());
  EXPECT_EQ(AssignPhotos({{}}, self).count, 0);
}

}  // namespace
}  // namespace halvar::rosters::tools
