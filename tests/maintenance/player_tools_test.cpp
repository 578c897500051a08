// The bulk player tools over the 1927 American League: availability, photo
// names built from a table of formats, and partial records of a player
// whose combined record is in the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "maintenance/player_tools.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;
namespace lf = league::leaguefile;
namespace pl = records::player;
namespace tm = records::team;

// Arranges player records in an installed season, runs the bulk tools, and checks what they leave
// in the league's files. The helpers read from disk on each call, so a record held in a variable
// is a snapshot that counts for a tool only once it is put back. The photo-name table needs no
// league; the other tests share a fixture and choose their players by record number or by roster
// place.
fs::path InLeague(const char* name) { return platform::HostPath(league::League().folders.LeagueFolder) / name; }
// The file must exist, since the optional is dereferenced untested.
std::string Bytes(const char* name) { return *platform::ReadWholeFile(InLeague(name)); }
records::PlayerRecord Player(int r) {
  records::PlayerRecord p;
  lf::GetRecord(Bytes("BBPLAYER"), pl::kRecordLength, r, p.span());
  return p;
}
// Replaces one record in a copy of the whole file and writes that back. Number count + 1 appends,
// which the combined-record test relies on. A failed ASSERT leaves only this helper, not the test
// that called it.
void PutPlayer(int r, const records::PlayerRecord& p) {
  std::string file = Bytes("BBPLAYER");
  lf::PutRecord(file, pl::kRecordLength, r, p.span());
  ASSERT_TRUE(platform::WriteFileAtomically(InLeague("BBPLAYER"), file));
}
// Reads the club from disk, not from the TeamTable in memory, so it shows what a tool has saved.
records::TeamRecord Team(int t) {
  records::TeamRecord r;
  lf::GetRecord(Bytes("Teamdata"), tm::kRecordLength, t, r.span());
  return r;
}
// Places count from 1, which leaves 0 free to mean that the record is not on the roster.
int PlaceOf(const records::TeamRecord& t, int record) {
  for (int k = 1; k <= tm::kRosterPlaces; ++k)
    if (t.Get(tm::RosterRecordNumbers, static_cast<std::size_t>(k)) == record) return k;
  return 0;
}

TEST(PhotoNamesTest, FormatsAdditionsAndTheThirtyCharacterCut) {
  struct Case {
    PhotoNameFormat format;
    const char* first;
    const char* last;
    std::optional<std::string> team;
    const char* name;
  };
  // The three flags are year in front, year at the end, and club in front. With club and leading
  // year both set the club comes first, as the sample below shows with "NYY-1957-".
  const Case cases[] = {
      {{PhotoNameOrder::FirstLast, false, false, false, "jpg"}, "  Babe ", "Ruth  ", "NYY", "Babe_Ruth.jpg"},
      {{PhotoNameOrder::LastFirst, false, false, false, "bmp"}, "Babe", "Ruth", "NYY", "Ruth_Babe.bmp"},
      {{PhotoNameOrder::FirstCommaLast, true, false, false, "jpg"}, "Babe", "Ruth", "NYY", "1927-Babe,Ruth.jpg"},
      {{PhotoNameOrder::LastCommaFirst, false, true, true, "jpg"}, "Babe", "Ruth", "NYY", "NYY-Ruth,Babe-1927.jpg"},
      // The pool has no team prefix; a club with a blank abbreviation has its dash.
      {{PhotoNameOrder::FirstLast, false, false, true, "jpg"}, "Babe", "Ruth", std::nullopt, "Babe_Ruth.jpg"},
      {{PhotoNameOrder::FirstLast, false, false, true, "jpg"}, "Babe", "Ruth", "   ", "-Babe_Ruth.jpg"},
      // The extension stands as typed.
      {{PhotoNameOrder::FirstLast, false, false, false, " png"}, "Babe", "Ruth", "NYY", "Babe_Ruth. png"},
      // 28 characters and ".jpg": the last two letters go.
      {{PhotoNameOrder::FirstLast, false, false, false, "jpg"}, "Abcdefghijklmn", "Opqrstuvwxyza", std::nullopt, "Abcdefghijklmn_Opqrstuvwxyza.j"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PhotoName(c.format, c.first, c.last, 1927, c.team), c.name);
  }
  EXPECT_EQ(PhotoNameSample({PhotoNameOrder::FirstLast, true, false, true, "jpg"}), "NYY-1957-John_Smith.jpg");
  // The argument is how many formats are ticked. Exactly one is accepted, and an empty text means
  // no refusal.
  EXPECT_EQ(PhotoFormatRefusal(0), "You must select a photo format!");
  EXPECT_EQ(PhotoFormatRefusal(2), "You may select only one photo format!");
  EXPECT_EQ(PhotoFormatRefusal(1), "");
}

class PlayerToolsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(season_.Installed()); }
  halvar::testing::SeasonGame season_;
};

TEST_F(PlayerToolsTest, PhotoNamesGoToClubsAndThePoolOnly) {
  // Club number 85 lies above the 1 to 80 that count as clubs here, so this player's photo name
  // has to survive the run.
  records::PlayerRecord loose = Player(3);
  loose.Set(pl::TeamNumber, 85);
  loose.Set(pl::PhotoFile, "kept.jpg");
  PutPlayer(3, loose);
  const records::PlayerRecord first = Player(1);
  // Player 1 must belong to a club, or the tool would pass him over and the expected name below
  // would have no abbreviation to start with.
  ASSERT_GE(first.Get(pl::TeamNumber), 1);
  ASSERT_LE(first.Get(pl::TeamNumber), 80);
  int named = 0;
  const ResetOutcome out = AssignPhotoNames({PhotoNameOrder::LastFirst, false, false, true, "jpg"}, 0, &named);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.message, "Player Photos Have Been Reset!");
  EXPECT_GT(named, 100);
  const std::string team = platform::Trim(league::League().teams.TeamTable[first.Get(pl::TeamNumber)].Get(tm::Abbreviation));
  // The expected name is put together by hand as club, dash, last name, underscore, first name and
  // extension, then cut to 30 characters like the names in the table test.
  EXPECT_EQ(platform::Trim(Player(1).Get(pl::PhotoFile)),
            (team + "-" + platform::Trim(first.Get(pl::LastName)) + "_" + platform::Trim(first.Get(pl::FirstName)) + ".jpg").substr(0, 30));
  EXPECT_EQ(platform::Trim(Player(3).Get(pl::PhotoFile)), "kept.jpg");
}

TEST_F(PlayerToolsTest, AvailabilityOptions) {
  records::PlayerRecord p = Player(2);
  // Each field gets a value that differs from its reset one, so that an option that does nothing
  // shows up.
  p.Set(pl::Inactive, 1);
  p.Set(pl::AvailableFromMonth, 6);
  p.Set(pl::InactiveStartMonth, 2, 7);
  PutPlayer(2, p);
  EXPECT_EQ(AvailabilityRefusal({}), "You must select at least one option!");
  EXPECT_FALSE(RunAvailabilityTools({}, 0).done);
  // Inactive dates alone keep the window and the status.
  ASSERT_TRUE(RunAvailabilityTools({false, false, true, false}, 0).done);
  EXPECT_EQ(Player(2).Get(pl::InactiveStartMonth, 2), 0);
  EXPECT_EQ(Player(2).Get(pl::AvailableFromMonth), 6);
  EXPECT_EQ(Player(2).Get(pl::Inactive), 1);
  ASSERT_TRUE(RunAvailabilityTools({true, true, false, true}, 0).done);
  EXPECT_EQ(Player(2).Get(pl::Inactive), 0);
  // The reset window is the whole year, from month 1 to day 31 of month 12.
  EXPECT_EQ(Player(2).Get(pl::AvailableFromMonth), 1);
  EXPECT_EQ(Player(2).Get(pl::AvailableToMonth), 12);
  EXPECT_EQ(Player(2).Get(pl::AvailableToDay), 31);
  // Every club's lineups by date are empty, those of unused places too.
  const std::string managers = Bytes("BBManager");
  for (int t : {1, 50}) {
    // Clubs count from 1, so club 1 starts at offset 0. The two blocks checked are adjacent: 747 +
    // 4960 = 5707.
    const std::size_t base = records::manager::kRecordLength * static_cast<std::size_t>(t - 1);
    EXPECT_EQ(managers.substr(base + 747, 4960), std::string(4960, '\0')) << t;
    EXPECT_EQ(managers.substr(base + 5707, 4960), std::string(4960, '\0')) << t;
  }
}

TEST_F(PlayerToolsTest, PartialRecordsLeaveTheirClubsAndTheCombinedOneJoinsTheClubHePlayedMostFor) {
  // Two clubs' records of one player, and his combined record in the pool.
  const records::TeamRecord a = Team(1), b = Team(2);
  const int ra = a.Get(tm::RosterRecordNumbers, 1), rb = b.Get(tm::RosterRecordNumbers, 1);
  records::PlayerRecord pa = Player(ra), pb = Player(rb);
  // With name and age made equal, the two records describe one player on two clubs.
  pb.Set(pl::FirstName, pa.Get(pl::FirstName));
  pb.Set(pl::LastName, pa.Get(pl::LastName));
  pb.Set(pl::Age, pa.Get(pl::Age));
  pa.Batting(1).Set(records::batting_line::AtBats, 10);
  // 300 at-bats against 10 make club 2 the one he played most for, so the combined record must end
  // there.
  pb.Batting(1).Set(records::batting_line::AtBats, 300);
  PutPlayer(ra, pa);
  PutPlayer(rb, pb);
  // The count gives the last record in use, so the combined record goes directly behind it and
  // overwrites nobody.
  const int count = static_cast<int>(lf::CountWithSlack(Bytes("BBPLAYER").size(), pl::kRecordLength, 600));
  records::PlayerRecord combined = pa;
  combined.Set(pl::TeamNumber, 99);
  PutPlayer(count + 1, combined);

  int removed = 0;
  const ResetOutcome out = DeletePartialPlayers(true, 0, &removed);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.message, "Partial Players Deleted!");
  // Only a lower bound, because the season's own players may add to the two arranged here.
  EXPECT_GE(removed, 2);
  EXPECT_EQ(Player(ra).Get(pl::TeamNumber), 0);
  EXPECT_EQ(Player(rb).Get(pl::TeamNumber), 0);
  EXPECT_EQ(PlaceOf(Team(1), ra), 0);
  EXPECT_EQ(PlaceOf(Team(2), rb), 0);
  EXPECT_EQ(Player(count + 1).Get(pl::TeamNumber), 2);
  const int place = PlaceOf(Team(2), count + 1);
  EXPECT_GT(place, 0);
  EXPECT_LT(place, 100);
  // The combined record began as a copy of club 1's player, so the park has to be set anew when he
  // joins club 2.
  EXPECT_EQ(Player(count + 1).Get(pl::HomePark), Team(2).Get(tm::ParkNumber));
}

TEST_F(PlayerToolsTest, OfTwoEqualPlayersOnOneClubTheLowerPlaceStaysAndTheOtherOnlyLosesHisClubNumber) {
  // Equal weights: the later place goes. His record is the file's with no
  // club: the switch hitter's "B" and an at-bat count out of range stay.
  const records::TeamRecord club = Team(3);
  const int first = club.Get(tm::RosterRecordNumbers, 1), second = club.Get(tm::RosterRecordNumbers, 2);
  records::PlayerRecord twin = Player(first);
  twin.Set(pl::Bats, "B");
  twin.Batting(4).Set(records::batting_line::AtBats, 2000);
  PutPlayer(first, twin);
  // The second place receives the first player's whole record, club number included, so nothing
  // but the place tells the two apart.
  PutPlayer(second, twin);

  ASSERT_TRUE(DeletePartialPlayers(false, 0).done);
  EXPECT_EQ(Player(first).Get(pl::TeamNumber), 3);
  EXPECT_EQ(PlaceOf(Team(3), first), 1);
  EXPECT_EQ(PlaceOf(Team(3), second), 2) << "his place stays, as the club's save leaves it";
  // The expected record is the twin with only its club number cleared. Comparing all the bytes
  // catches a save that tidies any other field on the way.
  records::PlayerRecord dropped = twin;
  dropped.Set(pl::TeamNumber, 0);
  const records::PlayerRecord now = Player(second);
  EXPECT_EQ(now.Get(pl::Bats), "B");
  EXPECT_EQ(now.Batting(4).Get(records::batting_line::AtBats), 2000);
  EXPECT_TRUE(std::equal(now.span().begin(), now.span().end(), dropped.span().begin()));
}

}  // namespace
}  // namespace halvar::maintenance
