// Team information: the typed-name checks, the store step's rules, the
// basis carried to the players, pictures and the third colour.
#include "rosters/hub/team_info.h"

#include <gtest/gtest.h>

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/address_book_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/transactions/trade.h"
#include "support/fixture_league.h"

namespace halvar::rosters::hub {
namespace {

namespace team = records::team;
namespace player = records::player;
using testing::FixtureLeague;

// The team table as the league's start-up leaves it, from the fixture's clubs.
void TableOf(FixtureLeague& league) {
  // Fills just these three places of the global table; Write puts the clubs in the files but the
  // tests need them in memory too.
  for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
}

TEST(TeamInfoTest, TypedNamesAreChecked) {
  // Each text goes through both checks, which refuse different characters: "#" and "=" spoil an
  // abbreviation but not a city, while "/" spoils both. The city's refusal names the character it
  // met.
  const struct {
    const char* text;
    bool abbreviationRefused;
    const char* cityRefusal;
  } cases[] = {
      {"NYA", false, ""},
      {"NY#", true, ""},
      {"N=Y", true, ""},
      {"NYAB#", false, ""},  // only the first three characters count
      {"New/York", false, "Invalid Team Name: /!"},
      {"N/Y", true, "Invalid Team Name: /!"},
      {"Old*Town", false, "Invalid Team Name: *!"},
      {"Back\\Bay", false, "Invalid Team Name: \\!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An empty refusal means the text is accepted, so the table compares emptiness here; the
    // wording is checked once, below.
    EXPECT_EQ(!AbbreviationRefusal(c.text).empty(), c.abbreviationRefused);
    EXPECT_EQ(CityRefusal(c.text), c.cityRefusal);
  }
  EXPECT_EQ(AbbreviationRefusal("a?b"), "Invalid abbreviation!");
}

TEST(TeamInfoTest, TheStoreStepKeepsBlankNamesAndReadsLeadingNumbers) {
  FixtureLeague league;
  // Set before Write, so the bad value 7 reaches the manager file and ShowTeam has to deal with
  // it.
  league.Manager(1).Set(records::manager::TimeZone, std::uint8_t{7});
  league.Write();
  TableOf(league);
  TeamInfoFields f = ShowTeam(1);
  EXPECT_EQ(f.timeZone, 0) << "a time zone above 3 shows Eastern";
  EXPECT_EQ(f.city, "Harrowgate");
  // A nickname of blanks counts as not typed, and the stored "Herons" stays.
  f.nickname = "   ";
  f.wins = "93abc";
  f.losses = "x";
  f.statistician = false;
  StoreTeamFields(1, f);
  const auto& r = league::League().teams.TeamTable[1];
  EXPECT_EQ(platform::Trim(r.Get(team::Nickname)), "Herons");
  EXPECT_EQ(r.Get(team::RealWins), 93);
  EXPECT_EQ(r.Get(team::RealLosses), 0);
  // The corrected zone is stored with the other fields, so the 7 is gone from the record after one
  // show and store.
  EXPECT_EQ(league::League().teams.ManagerTable[1].Get(records::manager::TimeZone), 0);
}

TEST(TeamInfoTest, WonLostEntriesAreRoundedToWholeNumbers) {
  // A half goes to the even number, so 2.5 gives 2 and not 3. Reading stops at the first character
  // that is no part of a number, and a text without one gives 0.
  for (const auto& [text, value] : std::initializer_list<std::pair<const char*, int>>{
           {"9.6", 10}, {"2.5", 2}, {" 77", 77}, {"93abc", 93}, {"x", 0}})
    EXPECT_EQ(LeadingNumber(text), value) << text;
}

TEST(TeamInfoTest, OkWritesTheClubAndTheAddressBookInOneCommit) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  TeamInfoFields f = ShowTeam(1);
  f.manager = "New Skipper";
  f.phone = "555-0100";
  ASSERT_TRUE(SaveTeamInformation(1, f));
  // Read back from the file, as the table in memory would show the new name even if nothing had
  // been written.
  EXPECT_EQ(platform::Trim(FixtureLeague::ReadRecord<records::TeamRecord>(team::kFileName, 1).Get(team::ManagerName)),
            "New Skipper");
  records::AddressBookRecord book;
  platform::RecordFile file(FixtureLeague::File(league::kAddressBookFileName), records::address_book::kRecordLength);
  // The club's number is also its record number in the address book, and the phone typed goes to
  // the first of its places.
  ASSERT_TRUE(file.Read(1, book.span()));
  EXPECT_EQ(platform::Trim(book.Get(records::address_book::Phones, 1)), "555-0100");
}

TEST(TeamInfoTest, TheDraftTestAndTheBasisCarriedToThePlayers) {
  FixtureLeague league;
  league.Player(1).Set(player::Year, 0);  // a 0 before the first value does not mix
  league.Write();
  TableOf(league);
  // Loads club 1 into slot 1; the mix test and the assignments below work on the players of that
  // slot.
  ASSERT_TRUE(LoadClubInto(1, 1));
  EXPECT_FALSE(PlayersBasisMix(1).years);
  // Changed in memory alone: the mix is found from the loaded players, not from the file.
  league::TeamLoader().GamePlayers[1][4].Set(player::HomePark, std::int16_t{9});
  EXPECT_TRUE(PlayersBasisMix(1).parks);
  // Writes park 7 to the whole club, which also overwrites the 9 just set for place 4.
  ASSERT_TRUE(AssignPlayersToPark(1, 7));
  for (std::int64_t n = 1; n <= 5; ++n)
    EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, n).Get(player::HomePark), 7);
  // Gives the year to the club; its players take it over only through AssignPlayersToYear further
  // down.
  ASSERT_TRUE(AssignTeamToYear(1, 1951));
  // The message names the park of the club as reloaded and saved.
  const int park = league::League().teams.TeamTable[1].Get(team::ParkNumber);
  // A park number below 1 must not index the table, and the message then ends after the year with
  // an empty name.
  const std::string parkName =
      park >= 1 ? platform::Trim(league::League().parks.ParkTable[static_cast<std::size_t>(park)].Get(records::park::ParkName)) : "";
  EXPECT_EQ(BasisSetText(1), platform::Trim(league::League().teams.TeamTable[1].Get(team::City)) + " set to 1951 " + parkName);
  ASSERT_TRUE(AssignPlayersToYear(1));
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, 2).Get(player::Year), 1951);
}

TEST(TeamInfoTest, ListsOfYearsAndLeagues) {
  FixtureLeague league;
  EXPECT_EQ(YearItem(1876), 0);
  // Items run one per year from 1876, so 2025 is item 2025 - 1876 = 149, the last.
  EXPECT_EQ(YearItem(2025), 149);
  EXPECT_EQ(YearItem(1850), 149) << "outside the list: the last item";
  const auto items = LeagueItems(0);
  ASSERT_EQ(items.size(), 20u);
  // Items count from 0 but their numbers from 1, so items[2] is league 3, which has no name of its
  // own.
  EXPECT_EQ(items[0], "1-National");
  EXPECT_EQ(items[2], "3-NoName");
}

TEST(TeamInfoTest, APictureNameLongerThanItsFieldIsRefused) {
  // This name has exactly 20 characters and still fits; the next has 22, too long for the logo but
  // within the manager's 30.
  EXPECT_EQ(PictureNameRefusal(Picture::Logo, "TwentyCharsLogo1.jpg"), "");
  EXPECT_NE(PictureNameRefusal(Picture::Logo, "TwentyOneCharsLogo.jpg"), "");
  EXPECT_EQ(PictureNameRefusal(Picture::Manager, "TwentyOneCharsLogo.jpg"), "") << "the manager's field holds 30";
}

TEST(TeamInfoTest, AThirdColourPastItsLimitShowsBlackAndIsStoredAsZero) {
  FixtureLeague league;
  // A reference into the table, so the last check sees what TeamColour has written there.
  auto& m = league::League().teams.ManagerTable[1];
  m.Set(records::manager::ThirdColor, 17000000);
  EXPECT_EQ(TeamColour(1, 4), 17000000) << "the limit itself stays";
  m.Set(records::manager::ThirdColor, 17000001);
  // One past the limit is treated like a negative value: black is returned. Reading the colour
  // also mends the record, which is why it holds 0 at the end and not -5.
  EXPECT_EQ(TeamColour(1, 4), 0);
  m.Set(records::manager::ThirdColor, -5);
  EXPECT_EQ(TeamColour(1, 4), 0);
  EXPECT_EQ(m.Get(records::manager::ThirdColor), 0);
}

}  // namespace
}  // namespace halvar::rosters::hub
