// A loaded player's award notes from the notes table of the program folder.
#include "league/loader/player_notes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/files/league_file_fixture.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "support/kept_differences.h"

namespace halvar::league {
namespace {
namespace player = records::player;
namespace extra = records::player_extra;

constexpr int kSlot = 2;
constexpr int kPlace = 5;

class PlayerNotesTest : public testing::LeagueFileTest {
 protected:
  static void SetPlayer(std::string_view first, std::string_view last, int year) {
    auto& p = TeamLoader().GamePlayers[kSlot][kPlace];
    p.Set(player::FirstName, first);
    p.Set(player::LastName, last);
    p.Set(player::Year, year);
  }
  static records::PlayerExtraRecord& Extra() { return TeamLoader().GamePlayers2[kSlot][kPlace]; }
  static void Attach() { AttachPlayerNotes(TeamLoader().GamePlayers[kSlot][kPlace], Extra()); }
  static std::string Notes() { return platform::RTrim(Extra().Get(extra::Notes)); }
  void WriteTable(std::string_view rows, std::string_view seasons = {}) {
    WriteFile(ProgramFile(kAwardNotesFileName), rows);
    if (!seasons.empty()) WriteFile(ProgramFile(kAwardNotesSeasonsFileName), seasons);
  }
};

TEST_F(PlayerNotesTest, NotesTextFollowsTheTableRows) {
  const std::vector<std::string> table = {
      "Ann - Lee - ROY - 1975",
      "Ann - Lee - MVP - 1975",
      "Ann - Leeson - HOF - 1990",  // another player whose last name begins with "Lee"
      "Ann-Lee-HOF-1980",           // no blanks round the hyphens: never a key
      "ann - lee - HOF - 1981",     // capitals differ
      "An",
      "Ann - Lee - CYA - 1977",     // the best-pitcher award shows its first two letters
      "Bob - Ray - HOF - 1950",
  };
  const auto index = IndexNotesRows(table);
  // The load looks rows up by key; it must give what a pass over the table gives.
  auto indexed = [&](const std::string& key) {
    auto rows = index.find(key);
    return rows == index.end() ? std::string() : NotesTextFor(table, rows->second, key.size());
  };
  const struct {
    std::string key;
    std::string text;
  } cases[] = {
      {"Ann - Lee", "ROY-1975 MVP-1975 CY-1977 "},
      {"Bob - Ray", "HOF-1950 "},
      {"Cid - Nobody", ""},
      {"Ann - Leeson", "HOF-1990 "},
      {"Ann", "Lee-1975 Lee-1975 Lee-1990 Lee-1977 "},  // a key ending at any separator matches
      {"Ann - Lee - ROY", "197-1975 "},
      {"An", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NotesTextFor(table, c.key), c.text) << c.key;
    EXPECT_EQ(indexed(c.key), c.text) << c.key;
  }
}

TEST_F(PlayerNotesTest, AttachSetsTheTrimmedNotesAndLeavesTheTextInTheMessage) {
  WriteTable("# credit line\r\nAnn - Lee - ROY - 1975\r\nAnn - Lee - MVP - 1975\r\n\r\n");
  SetPlayer("Ann   ", "Lee  ", 1980);  // stored names carry trailing blanks
  Extra().Set(extra::Notes, "old notes");
  Attach();
  EXPECT_EQ(Notes(), "ROY-1975 MVP-1975");
  EXPECT_EQ(League().MessageText, "ROY-1975 MVP-1975 ");
  Attach();  // a second run rebuilds the same line
  EXPECT_EQ(Notes(), "ROY-1975 MVP-1975");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlayerNotesTest, PlayerWithoutRowsLosesEarlierNotes) {
  WriteTable("Ann - Lee - ROY - 1975\r\n");
  SetPlayer("Bob", "Ray", 1980);
  Extra().Set(extra::Notes, "HOF-1900");
  Attach();
  EXPECT_EQ(Extra().Get(extra::Notes), std::string(100, ' '));
}

TEST_F(PlayerNotesTest, NotesAreCutToTheirField) {
  std::string rows;
  for (int y = 1950; y < 1980; ++y) rows += "Ann - Lee - MVP - " + std::to_string(y) + "\r\n";
  WriteTable(rows);
  SetPlayer("Ann", "Lee", 1980);
  Attach();
  const std::string notes = Extra().Get(extra::Notes);
  EXPECT_EQ(notes.size(), 100u);
  EXPECT_EQ(notes.substr(0, 18), "MVP-1950 MVP-1951 ");
}

TEST_F(PlayerNotesTest, RestrictedNamePairsKeepTheirNotesOutsideTheirSeasons) {
  WriteTable("Ann - Lee - HOF - 2010\r\nBob - Ray - HOF - 1980\r\n",
             "# seasons\r\nAnn - Lee - 1967 - 9999\r\nBob - Ray - 0 - 1975\r\n");
  struct Case {
    const char* first;
    const char* last;
    int year;
    const char* notes;
  };
  const Case cases[] = {
      {"Ann", "Lee", 1966, "kept"}, {"Ann", "Lee", 1967, "HOF-2010"},
      {"Bob", "Ray", 1975, "HOF-1980"}, {"Bob", "Ray", 1976, "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.year));
    SetPlayer(c.first, c.last, c.year);
    Extra().Set(extra::Notes, "kept");
    Attach();
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(PlayerNotesTest, WithoutItsTableNotesAreLeftAsTheyAre) {
  SetPlayer("Ann", "Lee", 1980);
  Extra().Set(extra::Notes, "HOF-1990");
  Attach();  // no file: nothing to go by
  EXPECT_EQ(Notes(), "HOF-1990");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(ProgramFile(kAwardNotesFileName)));

  ResetPlayerNotes();
  std::filesystem::create_directories(ProgramFile(kAwardNotesFileName));  // cannot be read
  Attach();
  EXPECT_EQ(Notes(), "HOF-1990");
  EXPECT_TRUE(MessageMentions(kAwardNotesFileName));

  ResetPlayerNotes();
  std::filesystem::remove(ProgramFile(kAwardNotesFileName));
  WriteTable("Ann - Lee - MVP - 1980\r\n");
  std::filesystem::create_directories(ProgramFile(kAwardNotesSeasonsFileName));  // the season limits cannot be read
  Attach();
  EXPECT_EQ(Notes(), "HOF-1990");
  EXPECT_TRUE(MessageMentions(kAwardNotesSeasonsFileName));
}

TEST_F(PlayerNotesTest, AnotherProgramFolderHasItsTableReadAgain) {
  WriteTable("Ann - Lee - MVP - 1980\r\n");
  SetPlayer("Ann", "Lee", 1980);
  Attach();
  EXPECT_EQ(Notes(), "MVP-1980");
  League().folders.ProgramFolder = "C:\\Other Program";
  std::filesystem::create_directories(ProgramFile(""));
  WriteTable("Ann - Lee - ROY - 1979\r\n");
  Attach();
  EXPECT_EQ(Notes(), "ROY-1979");
}

// The table edited in place, its length kept, and the season limits added
// beside it, in the same program folder: each is read again at the next use.
TEST_F(PlayerNotesTest, ATableEditedInTheSameFolderIsReadAgain) {
  WriteTable("Ann - Lee - MVP - 1980\r\n");
  SetPlayer("Ann", "Lee", 1980);
  Attach();
  EXPECT_EQ(Notes(), "MVP-1980");
  WriteTable("Ann - Lee - ROY - 1979\r\n");
  Attach();
  EXPECT_EQ(Notes(), "ROY-1979");
  // Outside the seasons now limited to his name, his notes are left as they are.
  WriteTable("Ann - Lee - ROY - 1979\r\n", "Ann - Lee - 1990 - 2000\r\n");
  Extra().Set(extra::Notes, "kept");
  Attach();
  EXPECT_EQ(Notes(), "kept");
}

TEST_F(PlayerNotesTest, AHeldSourceKeepsItsTableUntilItEnds) {
  WriteTable("Ann - Lee - MVP - 1980\r\n");
  SetPlayer("Ann", "Lee", 1980);
  const std::string first = League().folders.ProgramFolder;
  {
    const HeldPlayerNotesSource held;
    Attach();
    EXPECT_EQ(Notes(), "MVP-1980");
    League().folders.ProgramFolder = "C:\\Other Program";
    std::filesystem::create_directories(ProgramFile(""));
    WriteTable("Ann - Lee - ROY - 1979\r\n");
    {
      // Nothing in a load moves the program folder: the check mode says so when something does.
      platform::kept::CheckKeptValues check;
      Attach();
      EXPECT_TRUE(testing::DiffersNamed(check.Differences(), platform::kept::Kept::HeldSources));
    }
    EXPECT_EQ(Notes(), "MVP-1980");
    // A reset while held forgets the table: it is read again, from the new folder.
    ResetPlayerNotes();
    Attach();
    EXPECT_EQ(Notes(), "ROY-1979");
    League().folders.ProgramFolder = first;
    Attach();
    EXPECT_EQ(Notes(), "ROY-1979");
  }
  Attach();
  EXPECT_EQ(Notes(), "MVP-1980");
}

// A table kept by its files' stamps is what the files hold; one edited in
// place behind the file layer while looks are kept (its stamp unseen) is
// named by the check mode.
TEST_F(PlayerNotesTest, ATableLeftStaleIsSeenByTheCheckMode) {
  WriteTable("Ann - Lee - MVP - 1980\r\n");
  SetPlayer("Ann", "Lee", 1980);
  Attach();
  platform::kept::CheckKeptValues check;
  Attach();
  EXPECT_EQ(check.Differences(), std::vector<std::string>{});
  {
    const platform::KeptLooks looks;
    Attach();
    std::fstream(ProgramFile(kAwardNotesFileName), std::ios::binary | std::ios::in | std::ios::out)
        << "Ann - Lee - CYA - 1978\r\n";
    Attach();
  }
  EXPECT_TRUE(testing::DiffersNamed(check.Differences(), platform::kept::Kept::PlayerNotes));
}

TEST_F(PlayerNotesTest, ShippedTableGivesTheAwardsOfItsPlayers) {
  const std::filesystem::path shipped = std::filesystem::path(HALVAR_SOURCE_DATA) / "program";
  for (auto name : {kAwardNotesFileName, kAwardNotesSeasonsFileName}) {
    auto text = platform::ReadWholeFile(shipped / name);
    ASSERT_TRUE(text);
    WriteFile(ProgramFile(name), *text);
  }
  struct Case {
    const char* first;
    const char* last;
    int year;
    const char* notes;
  };
  const Case cases[] = {
      {"Fred", "Lynn", 1975, "ROY-1975 MVP-1975"},
      {"Sandy", "Koufax", 1963, "HOF-1972 MVP-1963 CY-1963 CY-1965 CY-1966"},
      {"Frank", "Thomas", 1995, "HOF-2014 MVP-1993 MVP-1994"},
      {"Frank", "Thomas", 1958, "kept"},  // his namesake of the 1950s
      {"Bob", "Gibson", 1968, "HOF-1981 MVP-1968 CY-1968 CY-1970"},
      {"Bob", "Gibson", 1985, "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.last + " " + std::to_string(c.year));
    SetPlayer(c.first, c.last, c.year);
    Extra().Set(extra::Notes, "kept");
    Attach();
    EXPECT_EQ(Notes(), c.notes);
  }
  EXPECT_EQ(PlayerNotes().PlayerNotesTable.size(), 792u);
}

}  // namespace
}  // namespace halvar::league
