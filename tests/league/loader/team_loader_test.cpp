// The team load on the fixture league: its guards, what it reads and writes,
// the team record repairs and statistics reset, the checks of every player
// place, the user's word on damaged records, and file problems.
#include "league/loader/team_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {
namespace team = records::team;
namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace tp = records::team_pitching;
using records::PlayerRecord;
using records::TeamRecord;
using testing::FixtureLeague;
using testing::RunPlayerLoadCases;

using Edit = std::function<void(FixtureLeague&)>;
using PlayerEdit = std::function<void(PlayerRecord&)>;

// --- guards, reading and writing ------------------------------------------------

TEST(TeamLoadTest, GuardsReturnBeforeAnythingIsRead) {
  // Each row breaks one condition and keeps the others valid, so a refusal can be put down to that
  // condition: team 81 goes with slot 1, slot 4 goes with team 1.
  struct Guard {
    const char* name;
    int team;
    int slot;
    bool photoWindow;
  };
  for (const Guard& g : {Guard{"team 0", 0, 1, false}, Guard{"team 81", 81, 1, false}, Guard{"team -1", -1, 1, false},
                         Guard{"slot 0", 1, 0, false}, Guard{"slot 4", 1, 4, false},
                         Guard{"photo window", 1, 1, true}}) {
    SCOPED_TRACE(g.name);
    FixtureLeague league;
    league.Write();
    // A load that runs leaves this flag at 0, as the next test expects. A 1 that survives
    // therefore shows that the guard returned before the load touched any shared state.
    League().folders.NewsUpToDateFlag = 1;
    TeamLoader().PlayerPhotoWindowVisible = g.photoWindow;
    EXPECT_FALSE(league.Load(g.team, g.slot));
    EXPECT_EQ(League().folders.NewsUpToDateFlag, 1);
    EXPECT_EQ(FixtureLeague::LoadedTeam(1), TeamRecord{});
    EXPECT_EQ(FixtureLeague::Loaded(1).Get(player::RecordNumber), 0);
    EXPECT_TRUE(league.dialogs.messages.empty());
  }
}

TEST(TeamLoadTest, LoadsTheClubIntoItsSlotAndWritesNothing) {
  FixtureLeague league;
  // Put on file before the load so that the check of GamePlayoffStats below can tell a playoff
  // record that was read from one that is merely blank.
  league.Playoff(2).Pitching().Set(pl::Games, 4);
  league.Write();
  // Taken after the fixture's own write, so the byte comparison at the end sees just what the load
  // did to the two files.
  const std::string teams = FixtureLeague::Contents(team::kFileName);
  const std::string players = FixtureLeague::Contents(player::kFileName);
  // The club a window shows stays selected through a load into another slot.

  ASSERT_TRUE(LoadTeam(1, 2, engine::TheGame().Today));
  // LoadedTeam is indexed by slot and holds a club number: slot 2 now holds club 1.
  EXPECT_EQ(TeamLoader().LoadedTeam[2], 1);
  EXPECT_EQ(League().folders.NewsUpToDateFlag, 0);
  EXPECT_EQ(platform::Trim(FixtureLeague::LoadedTeam(1).Get(team::City)), "Harrowgate");
  for (int place = 1; place <= 5; ++place) {
    const PlayerRecord& p = FixtureLeague::Loaded(place, 2);
    EXPECT_EQ(p.Get(player::RecordNumber), place);
    EXPECT_EQ(p.Get(player::TeamNumber), 1);
    EXPECT_EQ(p.Get(player::LastName), league.Player(place).Get(player::LastName));
  }
  // The roster has nobody in place 6, and an empty place shows as a player without a club.
  EXPECT_EQ(FixtureLeague::Loaded(6, 2).Get(player::TeamNumber), 0);
  EXPECT_EQ(TeamLoader().GamePlayoffStats[2][2].Pitching().Get(pl::Games), 4);
  EXPECT_TRUE(league.dialogs.messages.empty());
  EXPECT_TRUE(league.dialogs.questions.empty());
  // A played club's record and every player record stay as they were on file.
  EXPECT_EQ(FixtureLeague::Contents(team::kFileName), teams);
  EXPECT_EQ(FixtureLeague::Contents(player::kFileName), players);

  // Another club into another slot leaves the first slot alone.
  ASSERT_TRUE(league.Load(41, 3));
  // Club 41 starts with record 11 and club 1 with record 1, so a load that went to the wrong slot
  // would show in one of these two lines.
  EXPECT_EQ(FixtureLeague::Loaded(1, 3).Get(player::RecordNumber), 11);
  EXPECT_EQ(FixtureLeague::Loaded(1, 2).Get(player::RecordNumber), 1);
}

// The empty places of a cleared slot take what the checks gave the first of
// them; the same load with every place already written checks each alone.
TEST(TeamLoadTest, EmptyPlacesOfAClearedSlotLoadAsThoughEachWereChecked) {
  FixtureLeague league;
  // A hole in the middle of the roster.
  league.Roster(1, 5, 0);
  // Player 5 moves from place 5 to place 9, which leaves an empty place with a filled one after
  // it. A load that took the first empty place for the end of the roster would lose him.
  league.Roster(1, 9, 5);
  league.Write();
  auto& s = TeamLoader();
  struct Slot {
    std::vector<PlayerRecord> players;
    std::vector<records::PlayerExtraRecord> extras;
    std::vector<std::int32_t> outOfGame, unavailable;
    std::string message;
  };
  auto load = [&](bool writtenBefore) {
    // Both kinds of run start from the same cleared slot, the same message and the same random
    // seed, so a difference between their results can come from writtenBefore alone.
    ClearTeamSlot(2);
    League().MessageText = "before";
    formulas::SeedRandom(3);
    if (writtenBefore) {
      // The value is thrown away. The non-const subscript of the last place is itself what makes
      // the places count as already written.
      s.GamePlayers[2][kRosterPlaceCount];
      s.GamePlayers2[2][kRosterPlaceCount];
    }
    EXPECT_TRUE(league.Load(1, 2));
    Slot slot{{}, {}, {}, {}, League().MessageText};
    for (std::size_t k = 0; k <= kRosterPlaceCount; ++k) {
      // Read through a const view, because the plain subscript would count as a write to the place
      // being copied.
      slot.players.push_back(std::as_const(s.GamePlayers[2])[k]);
      slot.extras.push_back(std::as_const(s.GamePlayers2[2])[k]);
      slot.outOfGame.push_back(s.OutOfGame[2][k]);
      slot.unavailable.push_back(s.UnavailableToday[2][k]);
    }
    return slot;
  };
  // The first load of a club sets its default manager choices on every place.
  load(true);
  // This run is the yardstick: every place was written beforehand and so checked by itself. It has
  // to follow the run above, or the two slots compared would start from different team records.
  const Slot alone = load(true);
  const Slot shared = load(false);
  for (std::size_t k = 0; k <= kRosterPlaceCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(shared.players[k] == alone.players[k]);
    EXPECT_TRUE(shared.extras[k] == alone.extras[k]);
  }
  EXPECT_EQ(shared.outOfGame, alone.outOfGame);
  EXPECT_EQ(shared.unavailable, alone.unavailable);
  EXPECT_EQ(shared.message, alone.message);
}

TEST(TeamLoadTest, AMissingLeagueFolderIsReportedAndNotCreated) {
  FixtureLeague league;
  // Only the folder's name changes here and nothing is created on disk. An open that made missing
  // directories on its way would leave the folder behind, which the exists check below would
  // catch.
  League().folders.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Gone\\";
  EXPECT_FALSE(league.Load(1));
  EXPECT_TRUE(league.dialogs.Mentions("Gone"));
  EXPECT_TRUE(league.dialogs.Mentions("Teamdata"));
  EXPECT_FALSE(std::filesystem::exists(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons\\Gone")));
  EXPECT_EQ(TeamLoader().LoadedTeam[1], 0);
}

TEST(TeamLoadTest, APlayerFileThatCannotBeOpenedEndsTheLoadIncomplete) {
  FixtureLeague league;
  league.Write();
  // A complete load first, so that LoadedTeam[1] is 1 and its fall to 0 at the end is the work of
  // the failed load and not the starting value.
  ASSERT_TRUE(league.Load(1));
  ASSERT_EQ(TeamLoader().LoadedTeam[1], 1);
  std::filesystem::remove(FixtureLeague::File(player::kFileName));
  // Removing the file is not enough, since a missing player file merely gives blank players, as
  // the "removed" case of a later test shows. A directory under the same name cannot be opened as
  // a file, so the open itself fails.
  std::filesystem::create_directory(FixtureLeague::File(player::kFileName));
  EXPECT_FALSE(league.Load(1));
  EXPECT_TRUE(league.dialogs.Mentions("BBPLAYER"));
  // The slot no longer holds a complete team, so it must not be saved.
  EXPECT_EQ(TeamLoader().LoadedTeam[1], 0);
}

TEST(TeamLoadTest, ARecordReadJudgesTheFileAsItIsNowNotAsItWasOpened) {
  FixtureLeague league;
  league.Write();
  constexpr std::size_t kLength = 8;
  // The order matters: the handle is opened before the records below are written, so a length
  // remembered from the open would make record 2 look as if it lay past the end.
  auto opened = OpenLeagueRecordFile("Growing", kLength);
  ASSERT_TRUE(opened);
  // Another handle adds whole records after the open: they read as written.
  platform::RecordFile other(FixtureLeague::File("Growing"), kLength);
  const std::array<std::uint8_t, kLength> written{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  // Records count from 1, so record 2 fills bytes 8 to 15. Record 1 was never written and becomes
  // a gap of eight zero bytes, which is what the first read below expects.
  ASSERT_TRUE(other.Write(2, written));
  std::array<std::uint8_t, kLength> image{};
  EXPECT_TRUE(ReadLeagueRecord(*opened, 1, image));
  EXPECT_EQ(image, (std::array<std::uint8_t, kLength>{}));
  EXPECT_TRUE(ReadLeagueRecord(*opened, 2, image));
  EXPECT_EQ(image, written);
  EXPECT_TRUE(ReadLeagueRecord(*opened, 5, image));  // past the end: zeros, as ever
  EXPECT_EQ(image, (std::array<std::uint8_t, kLength>{}));
  // Then half a record: a read of it is the damage it is, not zeros.
  ASSERT_TRUE(other.Write(3, std::span<const std::uint8_t>(written).first(3)));
  // Record 3 would fill bytes 16 to 23, but the three bytes just written end the file at 19. A
  // record that starts inside the file and is cut off is refused and reported, unlike record 5,
  // which lies wholly past the end.
  EXPECT_FALSE(ReadLeagueRecord(*opened, 3, image));
  EXPECT_TRUE(league.dialogs.Mentions("ends inside record 3"));
}

// A file kept open between loads is given up when another file takes its name
// (a replace by another program) and while a transaction stages changes; the
// records read ahead are given up after a write through the layer.
TEST(TeamLoadTest, LaterLoadsReadTheFilesAsTheyAreNow) {
  // The change runs between two loads of the same club, and lastName is what place 2 must show
  // after the second one.
  struct Case {
    const char* name;
    std::function<void(FixtureLeague&)> change;
    const char* lastName;
  };
  // Alters the fixture's copy in memory only. Each case must then bring the record to the file in
  // its own way, which is the thing under test.
  const auto rename = [](FixtureLeague& league) {
    league.Player(2).Set(player::LastName, "Renamed");
  };
  const std::vector<Case> cases = {
      {"replaced under its name",
       [&](FixtureLeague& league) {
         rename(league);
         const auto path = FixtureLeague::File(player::kFileName);
         std::string bytes = FixtureLeague::Contents(player::kFileName);
         // Replaces record 2 within the file's bytes and leaves the others as they were.
         leaguefile::PutRecord(bytes, PlayerRecord::kRecordLength, 2, league.Player(2).span());
         std::filesystem::path temp = path;
         temp += ".new";
         { std::ofstream(temp, std::ios::binary) << bytes; }
         // The braces above have closed the stream, so the new file is complete before it takes
         // the name. From here the name leads to a new file, while a handle kept from the first
         // load would still belong to the old one.
         std::filesystem::rename(temp, path);
       },
       "Renamed"},
      {"written in place", [&](FixtureLeague& league) {
         rename(league);
         // The file stays the same one here, so a check of its identity would notice nothing; it
         // is the records read ahead that have to be dropped.
         platform::RecordFile other(FixtureLeague::File(player::kFileName), PlayerRecord::kRecordLength);
         ASSERT_TRUE(other.Write(2, league.Player(2).span()));
       },
       "Renamed"},
      {"staged in an open transaction",
       [&](FixtureLeague& league) {
         rename(league);
         // The transaction is left open on purpose: the second load has to find the staged record
         // although it has not been committed.
         platform::BeginFileTransaction();
         platform::RecordFile staged(FixtureLeague::File(player::kFileName), PlayerRecord::kRecordLength);
         ASSERT_TRUE(staged.Write(2, league.Player(2).span()));
       },
       "Renamed"},
      {"removed", [](FixtureLeague&) { std::filesystem::remove(FixtureLeague::File(player::kFileName)); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    league.Write();
    ASSERT_TRUE(league.LoadPlayerStages(1));
    // Shows that the first load really read the old name, so there is something stale to keep if
    // the second load fails to look again.
    ASSERT_EQ(platform::Trim(FixtureLeague::Loaded(2).Get(player::LastName)), "Moskby");
    c.change(league);
    // The result is not asserted, because the cases include one with no player file at all. The
    // name in place 2 alone decides.
    league.LoadPlayerStages(1);
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(2).Get(player::LastName)), c.lastName);
    // Ends the transaction that the staged case leaves open, so that it cannot reach into the next
    // case. The other cases have none open at this point.
    platform::AbortFileTransaction();
  }
}

// Inside a transaction a file is kept open for that transaction only: what it
// stages later is read, and a load after it ends (in a new transaction or
// none) opens the file afresh instead of reading through the one it dropped.
TEST(TeamLoadTest, FilesKeptOpenInATransactionServeThatTransactionOnly) {
  struct Case {
    const char* name;
    std::function<void(const PlayerRecord&)> change;
  };
  const auto path = [] { return FixtureLeague::File(player::kFileName); };
  // Plain streams and a rename go past platform::RecordFile, so this change is not staged in a
  // transaction but stands on disk at once.
  const auto writeOnDisk = [&](const PlayerRecord& p) {
    std::string bytes = FixtureLeague::Contents(player::kFileName);
    leaguefile::PutRecord(bytes, PlayerRecord::kRecordLength, 2, p.span());
    std::filesystem::path temp = path();
    temp += ".new";
    { std::ofstream(temp, std::ios::binary) << bytes; }
    std::filesystem::rename(temp, path());
  };
  const std::vector<Case> cases = {
      {"staged later in the same transaction",
       [&](const PlayerRecord& p) {
         // A second RecordFile stages the record after the first load has already opened the file
         // in this transaction, so the file kept open must take notice of it.
         platform::RecordFile staged(path(), PlayerRecord::kRecordLength);
         ASSERT_TRUE(staged.Write(2, p.span()));
       }},
      {"replaced after it, loaded outside one",
       [&](const PlayerRecord& p) {
         // The abort comes before the change on disk: the file kept open belonged to the
         // transaction that ends here, and the next load has to open the new one.
         platform::AbortFileTransaction();
         writeOnDisk(p);
       }},
      {"replaced after it, loaded in the next one",
       [&](const PlayerRecord& p) {
         platform::AbortFileTransaction();
         writeOnDisk(p);
         // A new transaction is open when the second load runs. A file remembered merely as
         // "opened in a transaction" would wrongly pass as belonging to this one.
         platform::BeginFileTransaction();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    league.Write();
    // Begun before the first load, so that the player file is opened and kept under this
    // transaction.
    platform::BeginFileTransaction();
    ASSERT_TRUE(league.LoadPlayerStages(1));
    ASSERT_EQ(platform::Trim(FixtureLeague::Loaded(2).Get(player::LastName)), "Moskby");
    // The new name goes into a copy, so it can reach the load only by way of the case's change.
    PlayerRecord renamed = league.Player(2);
    renamed.Set(player::LastName, "Renamed");
    c.change(renamed);
    ASSERT_TRUE(league.LoadPlayerStages(1));
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(2).Get(player::LastName)), "Renamed");
    platform::AbortFileTransaction();
  }
}

TEST(TeamLoadTest, RecordsReadAheadGiveWayToAWriteThroughTheLayer) {
  FixtureLeague league;
  league.Write();
  auto opened = OpenLeagueRecordFile(player::kFileName, PlayerRecord::kRecordLength);
  ASSERT_TRUE(opened);
  // ReadRosterAhead is given just a club number, and no load has run in this test, so the club's
  // roster has to be put into the team table by hand first.
  League().teams.TeamTable[1] = league.Team(1);
  ReadRosterAhead(*opened, 1);
  PlayerRecord p = league.Player(3);
  p.Set(player::LastName, "Later");
  platform::RecordFile other(FixtureLeague::File(player::kFileName), PlayerRecord::kRecordLength);
  // Record 3 is on the roster just read ahead. The write comes from another RecordFile on the same
  // path, so the dropping of stale records cannot depend on which object did the writing.
  ASSERT_TRUE(other.Write(3, p.span()));
  PlayerRecord read;
  ASSERT_TRUE(ReadLeagueRecord(*opened, 3, read.span()));
  EXPECT_EQ(read, p);
  ASSERT_TRUE(ReadLeagueRecord(*opened, 14, read.span()));  // never read ahead
  EXPECT_EQ(read, league.Player(14));
}

// --- the team record --------------------------------------------------------------

TEST(TeamLoadTest, StatisticsAreResetAndWrittenWhenUnplayedOrDamaged) {
  struct Case {
    const char* name;
    std::function<void(TeamRecord&)> edit;
    bool reset;
  };
  // The limits are inclusive: 15000 at bats pass and 15001 cause a reset, as do 5001 triples or
  // 5001 walks against. Only the replay set, number 2, is judged, so 20000 real at bats in set 1
  // change nothing, and walks drawn by the club's own batters have no limit here.
  const std::vector<Case> cases = {
      {"no games",
       [](TeamRecord& r) {
         r.Set(team::Wins, 0);
         r.Set(team::Losses, 0);
       },
       true},
      {"at bats 15001", [](TeamRecord& r) { r.Set(team::BattingSplits(team::kSplitAtBats, 2, 1), 15001); }, true},
      {"at bats 15000", [](TeamRecord& r) { r.Set(team::BattingSplits(team::kSplitAtBats, 2, 1), 15000); }, false},
      {"against at bats 15001", [](TeamRecord& r) { r.Set(team::PitchingSplits(team::kSplitAtBats, 2, 2), 15001); },
       true},
      {"triples 5001", [](TeamRecord& r) { r.Set(team::BattingSplits(team::kSplitTriples, 2, 2), 5001); }, true},
      {"walks against 5001", [](TeamRecord& r) { r.Set(team::PitchingSplits(team::kSplitWalks, 2, 1), 5001); }, true},
      {"walks 5001 (not bounded)", [](TeamRecord& r) { r.Set(team::BattingSplits(team::kSplitWalks, 2, 1), 5001); },
       false},
      {"real set past the bound", [](TeamRecord& r) { r.Set(team::BattingSplits(team::kSplitAtBats, 1, 1), 20000); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    // Each case starts from a played club of 50 wins and 40 losses, so that a reset can only come
    // from its edit. The first case takes these games away again.
    league.Team(1).Set(team::Wins, 50);
    league.Team(1).Set(team::Losses, 40);
    c.edit(league.Team(1));
    league.Write();
    ASSERT_TRUE(league.LoadPlayerStages(1));
    const TeamRecord stored = FixtureLeague::ReadRecord<TeamRecord>(team::kFileName, 1);
    // No case edits this half of the split. It holds the fixture's 420 unless the whole replay set
    // was cleared, so it tells a full reset from the repair of one bad field.
    const int replayAtBats = stored.Get(team::BattingSplits(team::kSplitAtBats, 2, 2));
    EXPECT_EQ(replayAtBats, c.reset ? 0 : 420);
    EXPECT_EQ(FixtureLeague::LoadedTeam(1).Get(team::BattingSplits(team::kSplitAtBats, 2, 2)), c.reset ? 0 : 420);
    // The won-lost record goes with the statistics: a club reset for 15001 at bats loses its 50
    // wins as well.
    EXPECT_EQ(stored.Get(team::Wins), c.reset ? 0 : 50);
    // Names and roster stay in the rewritten record.
    EXPECT_EQ(platform::Trim(stored.Get(team::City)), "Harrowgate");
    EXPECT_EQ(stored.Get(team::RosterRecordNumbers, 3), 3);
  }
}

TEST(TeamLoadTest, AnUnplayedClubIsResetAtEveryLoad) {
  FixtureLeague league;
  league.Team(2).Set(team::Wins, 0);
  league.Team(2).Set(team::Losses, 0);
  league.Write();
  // The second round meets the same unplayed club with its totals on file again, so a load that
  // remembered the club as already reset would fail here.
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_TRUE(league.LoadPlayerStages(2));
    EXPECT_EQ(FixtureLeague::ReadRecord<TeamRecord>(team::kFileName, 2).Get(team::BattingSplits(1, 2, 1)), 0);
    league.Write();  // the file holds the replay totals again
  }
}

TEST(TeamLoadTest, TeamRecordRepairs) {
  // The edit changes the fixture before it is written, and the check is given the club as loaded
  // in memory. The team is 1 unless a row ends with another number.
  struct Case {
    const char* name;
    Edit edit;
    std::function<void(const TeamRecord&)> check;
    int team = 1;
  };
  // The lambda keeps the pointer and not a copy of the text, which is enough for the string
  // literals passed below.
  auto setLogo = [](const char* logo) { return [=](FixtureLeague& l) { l.Team(1).Set(team::LogoName, logo); }; };
  // A refused name is cut back to a bare ".jpg". Another ending, a name of only five characters
  // and a path are refused; "Boston.JPG" stays, so the case of the ending does not matter.
  auto logoIs = [](const char* logo) {
    return [=](const TeamRecord& r) { EXPECT_EQ(platform::Trim(r.Get(team::LogoName)), logo); };
  };
  const std::vector<Case> cases = {
      {"abbreviation with a slash",
       [](FixtureLeague& l) {
         l.Team(1).Set(team::City, "New York");
         // The abbreviation is not repaired by dropping the slash but taken anew from the city:
         // "New York" gives "New".
         l.Team(1).Set(team::Abbreviation, "N/Y");
       },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::Abbreviation), "New"); }},
      {"logo of another kind", setLogo("Sox.gif"), logoIs(".jpg")},
      {"logo of 5 characters", setLogo("A.jpg"), logoIs(".jpg")},
      {"logo with a path", setLogo("Logos\\Sox.jpg"), logoIs(".jpg")},
      {"logo kept", setLogo("Boston.JPG"), logoIs("Boston.JPG")},
      {"shutouts above the games",
       [](FixtureLeague& l) {
         l.Team(1).Set(team::Wins, 6);
         l.Team(1).Set(team::Losses, 4);
         // The club has played 6 + 4 = 10 games. Twelve shutouts are more than that and go to 0,
         // while ten complete games just fit and stay.
         l.Team(1).TeamPitching(2).Set(tp::Shutouts, 12);
         l.Team(1).TeamPitching(2).Set(tp::CompleteGames, 10);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.TeamPitching(2).Get(tp::Shutouts), 0);
         EXPECT_EQ(r.TeamPitching(2).Get(tp::CompleteGames), 10);
       }},
      {"wins against one opponent",
       [](FixtureLeague& l) {
         // The limit lies between the two values: 200 wins against one opponent are cleared and
         // 199 are kept, each entry being judged by itself.
         l.Team(1).Set(team::WinsVsTeam, 3, 200);
         l.Team(1).Set(team::WinsVsTeam, 4, 199);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::WinsVsTeam, 3), 0);
         EXPECT_EQ(r.Get(team::WinsVsTeam, 4), 199);
       }},
      {"negative roster entry", [](FixtureLeague& l) { l.Roster(1, 6, -3); },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::RosterRecordNumbers, 6), 0); }},
      {"replay pitching upgrade",
       [](FixtureLeague& l) {
         // A marker of 0 means that the upgrade is still due. The load then clears the further
         // totals, here the 77 in entry 2, and sets the marker to 99.
         l.Team(1).TeamPitching(2).Set(tp::FurtherTotalsMarker, 0);
         l.Team(1).TeamPitching(2).Set(tp::FurtherTotals, 2, 77);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.TeamPitching(2).Get(tp::FurtherTotalsMarker), 99);
         EXPECT_EQ(r.TeamPitching(2).Get(tp::FurtherTotals, 2), 0);
       }},
      {"season totals out of range",
       [](FixtureLeague& l) {
         l.Team(1).Set(team::DoublePlays, 2, 5201);
         // Lies between two values that are cleared and must survive, which shows that these
         // totals are judged one at a time.
         l.Team(1).Set(team::TriplePlays, 1, 10);
         l.Team(1).Set(team::LeftOnBase, 1, -1);
         // The fielding line is treated differently from the totals above: the errors are out of
         // range, and the 900 putouts are cleared along with them.
         l.Team(1).TeamFielding(2).Set(records::team_fielding::Errors, 1001);
         l.Team(1).TeamFielding(2).Set(records::team_fielding::Putouts, 900);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::DoublePlays, 2), 0);
         EXPECT_EQ(r.Get(team::TriplePlays, 1), 10);
         EXPECT_EQ(r.Get(team::LeftOnBase, 1), 0);
         EXPECT_EQ(r.TeamFielding(2).Get(records::team_fielding::Putouts), 0);
       }},
      {"real record of one season",
       [](FixtureLeague& l) {
         // The correction is found by city and year. The 91 wins give way to 85, and with 77
         // losses that makes 162 games.
         l.Team(1).Set(team::City, "Los Angeles");
         l.Team(1).Set(team::Year, 1969);
         l.Team(1).Set(team::RealWins, 91);
       },
       [](const TeamRecord& r) {
         EXPECT_EQ(r.Get(team::RealWins), 85);
         EXPECT_EQ(r.Get(team::RealLosses), 77);
       }},
      {"missing player of one club",
       [](FixtureLeague& l) {
         // Club 12 takes over club 1's roster, where places 1 to 5 are filled. The load is
         // expected to put record 265 into the next place, number 6.
         l.Team(12) = l.Team(1);
         l.Team(12).Set(team::City, "Los Angeles");
         l.Team(12).Set(team::Year, 1969);
         // Copied first: making room for player 265 moves player 5.
         const records::PlayerRecord model = l.Player(5);
         l.Player(265) = model;
         // The copied player still carries number 5, so he is given the number of the record he
         // now stands in.
         l.Player(265).Set(player::RecordNumber, 265);
       },
       [](const TeamRecord& r) { EXPECT_EQ(r.Get(team::RosterRecordNumbers, 6), 265); }, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    c.edit(league);
    league.Write();
    ASSERT_TRUE(league.LoadPlayerStages(c.team));
    c.check(FixtureLeague::LoadedTeam(c.team));
    // These repairs are made without asking, unlike the damaged player records further down.
    EXPECT_TRUE(league.dialogs.questions.empty());
  }
}

TEST(TeamLoadTest, TheLastMarlinsParkReplacesTheOldParkOfClubAndPlayers) {
  FixtureLeague league;
  auto& parks = League().parks.ParkTable;
  parks[7].Set(records::park::ParkName, "Sun Life Stadium");
  parks[300].Set(records::park::ParkName, "Marlins Park");
  // The name counts as a match in spite of the leading space and the other ending. As 420 comes
  // after 300 in the table, it is the one that club and player get.
  parks[420].Set(records::park::ParkName, " Marlins Field");
  league.Team(1).Set(team::Year, 2017);
  league.Team(1).Set(team::ParkNumber, 7);
  league.Player(3).Set(player::Year, 2017);
  league.Player(3).Set(player::HomePark, 7);
  league.Write();
  ASSERT_TRUE(league.LoadPlayerStages(1));
  EXPECT_EQ(FixtureLeague::LoadedTeam(1).Get(team::ParkNumber), 420);
  EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::HomePark), 420);
  // Player 4 was given neither the year 2017 nor park 7, so his home park must stay as the fixture
  // set it.
  EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::HomePark), FixtureLeague::kHomePark);
}

// --- first checks of each player ----------------------------------------------------

TEST(TeamLoadTest, FirstChecksOfAPlayerJustRead) {
  // A row gives a name, the player's number, the edit made to his record before the load and the
  // check of the loaded record. A fifth entry, used in later tests, prepares the league.
  RunPlayerLoadCases({
      {"hands", 3,
       [](PlayerRecord& p) {
         // Neither letter is accepted: "B" is not the sign for a switch hitter, which a later row
         // shows to be "S", and the lower-case "l" is not read as "L". Both fall back to "R".
         p.Set(player::Bats, "B");
         p.Set(player::Throws, "l");
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::Bats), "R");
         EXPECT_EQ(p.Get(player::Throws), "R");
       }},
      // The estimate re-splits what the two lines hold together: the
      // right-handed line's 800 at bats and the damaged -1.
      {"suspect real splits are re-split from their sum", 3,
       [](PlayerRecord& p) { p.Batting(1).Set(bl::AtBats, -1); },
       [](const PlayerRecord& p) {
         EXPECT_GE(p.Batting(1).Get(bl::AtBats), 0);
         EXPECT_GE(p.Batting(4).Get(bl::AtBats), 0);
         EXPECT_EQ(p.Batting(1).Get(bl::AtBats) + p.Batting(4).Get(bl::AtBats), 799);
       }},
      {"switch hitter kept", 3, [](PlayerRecord& p) { p.Set(player::Bats, "S"); },
       [](const PlayerRecord& p) { EXPECT_EQ(p.Get(player::Bats), "S"); }},
      {"placeholder short name", 3, [](PlayerRecord& p) { p.Set(player::ShortName, "NoName 12"); },
       [](const PlayerRecord& p) { EXPECT_EQ(p.Get(player::ShortName), p.Get(player::LastName)); }},
      {"short name test is case-sensitive", 3, [](PlayerRecord& p) { p.Set(player::ShortName, "Noname"); },
       [](const PlayerRecord& p) { EXPECT_EQ(platform::Trim(p.Get(player::ShortName)), "Noname"); }},
      {"workhorse of 1974", 2,
       [](PlayerRecord& p) {
         p.Set(player::Year, 1974);
         // Exactly at the limit: with 100 games in 1974 DontPitchWhenBehind is cleared and
         // PullWhenTired set. The next row has 99 games and keeps both as they were.
         p.Pitching(1).Set(pl::Games, 100);
         p.Set(player::DontPitchWhenBehind, 1);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::DontPitchWhenBehind), 0);
         EXPECT_EQ(p.Get(player::PullWhenTired), 1);
         EXPECT_EQ(p.Fielding(1, 1).Get(fl::Games), 100);  // his pitcher games
       }},
      {"99 games of 1974", 2,
       [](PlayerRecord& p) {
         p.Set(player::Year, 1974);
         p.Pitching(1).Set(pl::Games, 99);
         p.Set(player::DontPitchWhenBehind, 1);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::DontPitchWhenBehind), 1);
         EXPECT_EQ(p.Get(player::PullWhenTired), 0);
       }},
      {"year 1799", 3, [](PlayerRecord& p) { p.Set(player::Year, 1799); },
       [](const PlayerRecord& p) { EXPECT_EQ(p.Get(player::Year), FixtureLeague::kYear); }},
      {"year 1800", 3, [](PlayerRecord& p) { p.Set(player::Year, 1800); },
       [](const PlayerRecord& p) { EXPECT_EQ(p.Get(player::Year), 1800); }},
      {"year 2050 and league 21", 3,
       [](PlayerRecord& p) {
         // The year 2050 is still accepted and stays, while league 21 is not and becomes 1. At the
         // lower end the rows above keep 1800 and replace 1799.
         p.Set(player::Year, 2050);
         p.Set(player::League, 21);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::Year), 2050);
         EXPECT_EQ(p.Get(player::League), 1);
       }},
      {"incomplete inactive period", 3,
       [](PlayerRecord& p) {
         // Only the start of period 3 is given. Without an end the period means nothing, so month
         // and day are both cleared.
         p.Set(player::InactiveStartMonth, 3, 5);
         p.Set(player::InactiveStartDay, 3, 1);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::InactiveStartMonth, 3), 0);
         EXPECT_EQ(p.Get(player::InactiveStartDay, 3), 0);
       }},
      {"batters faced from outs and real totals", 1,
       [](PlayerRecord& p) {
         // The estimate is not the plain sum. Outs, hits, walks and the hit batter make 60 + 15 +
         // 6 + 1 = 82, but the load arrives at 76, so a change to the formula must be checked
         // against this number.
         p.Pitching(1).Set(pl::OutsPitched, 60);
         p.Pitching(1).Set(pl::BattersFaced, 0);
         records::BattingLineView t = p.RealPitchingTotals();
         t.Set(bl::Hits, 15);
         t.Set(bl::Walks, 6);
         t.Set(bl::HitByPitch, 1);
       },
       [](const PlayerRecord& p) { EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), 76); }},
      {"ratings of positions never played", 3,
       [](PlayerRecord& p) {
         p.Set(player::CatcherArm, 5);
         p.Set(player::PassedBallRate, 3);
         p.Set(player::OutfieldArm, 4);
         // The index comes before the value: this is a rating of 5 at position 8. He never played
         // there, so it is cleared, while his rating at position 5 stays.
         p.Set(player::RangeRating, 8, 5);
         p.Set(player::DoublePlayPivot, 7);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::CatcherArm), 0);
         EXPECT_EQ(p.Get(player::PassedBallRate), 0);
         EXPECT_EQ(p.Get(player::OutfieldArm), 0);
         EXPECT_EQ(p.Get(player::RangeRating, 8), 0);
         EXPECT_EQ(p.Get(player::DoublePlayPivot), 0);
         EXPECT_EQ(p.Get(player::RangeRating, 5), 6);  // his own position, third base
       }},
      {"no real at bats leaves the hitting charts", 3,
       [](PlayerRecord& p) {
         // A player without real at bats loses his place 3 in the chart of position 10 and his
         // pinch-hitting place, but the fielding chart of position 5 keeps him.
         p.RealBattingTotals().Set(bl::AtBats, 0);
         p.Set(player::PositionDepth(10, 1), 3);
         p.Set(player::PinchHitDepth, 2, 15);
         p.Set(player::PositionDepth(5, 1), 1);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::PositionDepth(10, 1)), 0);
         EXPECT_EQ(p.Get(player::PinchHitDepth, 2), 0);
         EXPECT_EQ(p.Get(player::PositionDepth(5, 1)), 1);
       }},
      {"ranges of ratings and preferences", 3,
       [](PlayerRecord& p) {
         // Values out of range are not all treated alike: a sacrifice rating of 99 goes to 0, a
         // bunt-hit rating of 111 is held at 110, and a PullForCloser of 3 becomes 1.
         p.Set(player::BuntSacRating, 99);
         p.Set(player::BuntHitRating, 111);
         p.Set(player::ArmCondition, 9);
         p.Set(player::PullForCloser, 3);
         p.Set(player::DontPitchWhenLeading, 2);
         p.Set(player::ReachedOnInterference, 21);
         p.Set(player::Demotions, 100);
         p.Set(player::ContractYear, 1849);
         p.Set(player::ConsecutiveGames, 171);
         // A negative count here loses its sign and is not cleared, so -5 becomes 5.
         p.PitchingAllowed(1).Set(bl::RunsBattedIn, -5);
         // The two settings contradict each other, and the "never" wins: PullForPinchRunner is
         // cleared.
         p.Set(player::NeverPullForPinchRunner, 1);
         p.Set(player::PullForPinchRunner, 1);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::BuntSacRating), 0);
         EXPECT_EQ(p.Get(player::BuntHitRating), 110);
         EXPECT_EQ(p.Get(player::ArmCondition), 0);
         EXPECT_EQ(p.Get(player::PullForCloser), 1);
         EXPECT_EQ(p.Get(player::DontPitchWhenLeading), 0);
         EXPECT_EQ(p.Get(player::ReachedOnInterference), 0);
         EXPECT_EQ(p.Get(player::Demotions), 0);
         EXPECT_EQ(p.Get(player::ContractYear), 0);
         EXPECT_EQ(p.Get(player::ConsecutiveGames), 0);
         EXPECT_EQ(p.PitchingAllowed(1).Get(bl::RunsBattedIn), 5);
         EXPECT_EQ(p.Get(player::PullForPinchRunner), 0);
       }},
      {"one-time upgrades", 3,
       [](PlayerRecord& p) {
         // A marker of 0 has the value beside it cleared and is then set to 99. Both pairs, A and
         // BooOnRoad, follow this pattern.
         p.Set(player::UpgradeMarkerA, 0);
         p.Set(player::UpgradeValueA, 8);
         p.Set(player::BooOnRoadMarker, 0);
         p.Set(player::BooOnRoad, 1);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::UpgradeMarkerA), 99);
         EXPECT_EQ(p.Get(player::UpgradeValueA), 0);
         EXPECT_EQ(p.Get(player::BooOnRoadMarker), 99);
         EXPECT_EQ(p.Get(player::BooOnRoad), 0);
       }},
  });
}

TEST(TeamLoadTest, InjuriesHealDuringAGameOnly) {
  auto injured = [](int month, int day) {
    return [=](PlayerRecord& p) {
      p.Set(player::InjuredUntilMonth, month);
      p.Set(player::InjuredUntilDay, day);
    };
  };
  auto inGameOnJune10 = [](FixtureLeague&) {
    // The date and the running game are global state and not part of the player's record, so they
    // are set by the row's last entry. The final row leaves it out and so shows the load with no
    // game in progress.
    Game().GameInProgress = true;
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 10;
  };
  auto injuredUntil = [](int month, int day) {
    return [=](const PlayerRecord& p) {
      EXPECT_EQ(p.Get(player::InjuredUntilMonth), month);
      EXPECT_EQ(p.Get(player::InjuredUntilDay), day);
    };
  };
  // The date an injury lasts until is already a healthy day: on June 10 an injury until 6/10 is
  // cleared and one until 6/11 stays. Month 99 is no calendar month and is left alone, though its
  // day has passed.
  RunPlayerLoadCases({
      {"until today", 3, injured(6, 10), injuredUntil(0, 0), inGameOnJune10},
      {"until tomorrow", 3, injured(6, 11), injuredUntil(6, 11), inGameOnJune10},
      {"needs rest", 3, injured(99, 1), injuredUntil(99, 1), inGameOnJune10},
      {"no game in progress", 3, injured(6, 10), injuredUntil(6, 10)},
  });
}

TEST(TeamLoadTest, PowerRatingsFromSluggingAgainstTheEra) {
  // Against left-handers .450, against right-handers .600.
  auto slugging = [](int year, int stored = 0) {
    return [=](PlayerRecord& p) {
      p.Set(player::Year, year);
      p.Set(player::PowerVsLeft, stored);
      p.Set(player::PowerVsRight, stored);
      records::BattingLineView left = p.Batting(1);
      // The line is emptied first, as triples or other hits left over from the fixture would shift
      // the slugging worked out below.
      left.Clear();
      left.Set(bl::AtBats, 100);
      // Total bases are 30 hits, 6 more for the doubles and 3 x 3 for the home runs: 45 in 100 at
      // bats, or .450.
      left.Set(bl::Hits, 30);
      left.Set(bl::Doubles, 6);
      left.Set(bl::HomeRuns, 3);
      records::BattingLineView right = p.Batting(4);
      right.Clear();
      right.Set(bl::AtBats, 100);
      // Here 36 hits, 6 for the doubles, 3 x 2 for the triples and 4 x 3 for the home runs make 60
      // total bases, or .600.
      right.Set(bl::Hits, 36);
      right.Set(bl::Doubles, 6);
      right.Set(bl::Triples, 3);
      right.Set(bl::HomeRuns, 4);
    };
  };
  // Ratings are whole numbers up to 10. In 1990 the right-handed side comes to 5 x (.600 / .377)^2
  // = 12.66 and is held at 10.
  auto power = [](int left, int right) {
    return [=](const PlayerRecord& p) {
      EXPECT_EQ(p.Get(player::PowerVsLeft), left);
      EXPECT_EQ(p.Get(player::PowerVsRight), right);
    };
  };
  RunPlayerLoadCases({
      // Era slugging .400 in 1880: 5 x 1.265625 = 6.33; 5 x 2.25 = 11.25, held at 10.
      {"season before the era table", 3, slugging(1870), power(6, 10),
       [](FixtureLeague&) { FixtureLeague::SetEraSeason(1880, 1, 300, 50, 10, 10); }},
      // The fixture's 1990 slugging is .377: 5 x (.450 / .377)^2 = 7.12.
      {"season of the era table", 3, slugging(1990), power(7, 10)},
      // Whatever the file holds, the load rates him from his real slugging.
      {"ratings the file holds", 3, slugging(1990, 2), power(7, 10)},
  });
}

TEST(TeamLoadTest, AProjectionLeagueCountsInningsFromGames) {
  FixtureLeague league;
  League().folders.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Spring Projection\\";
  // The folder has to exist before the fixture writes into it, for the league folder was changed
  // after the fixture was set up.
  std::filesystem::create_directories(platform::HostPath(League().folders.LeagueFolder));
  records::FieldingLineView third = league.Player(3).Fielding(5, 1);
  // A number other than the expected 120, so that innings worked out from the starts would show as
  // 900 and not 1080.
  third.Set(fl::GamesStarted, 100);
  league.Write();
  ASSERT_TRUE(league.LoadPlayerStages(1));
  const PlayerRecord& p = FixtureLeague::Loaded(3);
  EXPECT_EQ(p.Fielding(5, 1).Get(fl::GamesStarted), 0);
  // Nine innings for each of his 120 games at position 5, which is 1080.
  EXPECT_EQ(p.Get(player::PositionInnings, 5), 9 * 120);
}

TEST(TeamLoadTest, AProjectionLeagueIsKnownByItsFolderEnding) {
  FixtureLeague league;
  struct Case {
    const char* folder;
    bool projection;
  };
  // The name must end in the word itself: letter case and one closing backslash do not matter, but
  // a further "s" or a year after it does. The lone backslash leaves nothing to compare and must
  // simply answer false.
  for (const Case& c : {Case{"C:\\Seasons\\Spring Projection\\", true}, Case{"C:\\Seasons\\Spring Projection", true},
                        Case{"C:\\Seasons\\spring PROJECTION", true}, Case{"C:\\Seasons\\Projections\\", false},
                        Case{"C:\\Seasons\\Projection 2020\\", false}, Case{"PROJECTION", true}, Case{"\\", false}}) {
    SCOPED_TRACE(c.folder);
    League().folders.LeagueFolder = c.folder;
    EXPECT_EQ(IsProjectionLeague(), c.projection);
  }
}

// --- damaged records and the user's word ----------------------------------------------

TEST(TeamLoadTest, ADamagedRecordLeavesTheRosterOnlyOnTheUsersWord) {
  // The flag negativeAtBats tells the two kinds of damage apart, because a player who stays is
  // repaired differently for each.
  struct Case {
    const char* name;
    PlayerEdit damage;
    bool useDefault;
    bool answer;
    bool removed;
    bool negativeAtBats;
  };
  // The replay line: a real split this bad is rebuilt from the real totals first.
  auto negativeAtBats = [](PlayerRecord& p) { p.Batting(2).Set(bl::AtBats, -1); };
  auto noRecordNumber = [](PlayerRecord& p) { p.Set(player::RecordNumber, 0); };
  for (const Case& c : {Case{"negative at bats, yes", negativeAtBats, false, true, true, true},
                        Case{"negative at bats, no", negativeAtBats, false, false, false, true},
                        Case{"negative at bats, no one to ask", negativeAtBats, true, false, false, true},
                        Case{"no record number, yes", noRecordNumber, false, true, true, false},
                        Case{"no record number, no", noRecordNumber, false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    // With useDefault nobody answers the question. The row expects the player to stay, just as
    // after a "no", so a load without a user never takes him off the roster.
    league.dialogs.useDefault = c.useDefault;
    league.dialogs.answer = c.answer;
    c.damage(league.Player(4));
    league.Write();
    ASSERT_TRUE(league.LoadPlayerStages(1));
    // One question for one damaged player, and it has to name him, since the user decides on his
    // place by it.
    ASSERT_EQ(league.dialogs.questions.size(), 1u);
    EXPECT_NE(league.dialogs.questions[0].find("Delmont Varsh"), std::string::npos);
    const PlayerRecord& p = FixtureLeague::Loaded(4);
    // After a "yes" the place is emptied in memory on both sides: the roster entry goes to 0, and
    // the slot holds a player without number or club.
    if (c.removed) {
      EXPECT_EQ(FixtureLeague::LoadedTeam(1).Get(team::RosterRecordNumbers, 4), 0);
      EXPECT_EQ(p.Get(player::RecordNumber), 0);
      EXPECT_EQ(p.Get(player::TeamNumber), 0);
    } else {
      EXPECT_EQ(FixtureLeague::LoadedTeam(1).Get(team::RosterRecordNumbers, 4), 4);
      EXPECT_EQ(p.Get(player::RecordNumber), 4);
      EXPECT_EQ(p.Get(player::TeamNumber), 1);
      // A player who stays is made usable: his number comes back from the roster, and negative at
      // bats become 0. In the rows without a record number his at bats were sound and must come
      // through unchanged.
      EXPECT_EQ(p.Batting(2).Get(bl::AtBats), c.negativeAtBats ? 0 : league.Player(4).Batting(2).Get(bl::AtBats));
    }
    // The roster on file is never changed by the load.
    EXPECT_EQ(FixtureLeague::ReadRecord<TeamRecord>(team::kFileName, 1).Get(team::RosterRecordNumbers, 4), 4);
  }
}

TEST(TeamLoadTest, AFreshClubsPlayerGetsHisMissingRecordNumberBack) {
  FixtureLeague league;
  // Without wins or losses the club counts as unplayed, which is the condition for the silent
  // repair. In the test above the club has played, and the same missing number leads to a
  // question.
  league.Team(1).Set(team::Wins, 0);
  league.Team(1).Set(team::Losses, 0);
  for (int place = 3; place <= 4; ++place) {
    league.Player(place).Set(player::RecordNumber, 0);
    // The repair also needs the player himself to have no replay games, so both start from 0 and
    // place 4 gets his one game afterwards.
    league.Player(place).BattingExtra(2).Set(be::Games, 0);
  }
  league.Player(4).BattingExtra(2).Set(be::Games, 1);  // he has played: no repair
  league.Write();
  ASSERT_TRUE(league.LoadPlayerStages(1));
  EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::RecordNumber), 3);
  EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::TeamNumber), 1);
  EXPECT_EQ(league.dialogs.questions.size(), 1u);  // only about place 4
}

TEST(TeamLoadTest, RecordNumberCorrectionsAreQueuedForOldSeasons) {
  struct Case {
    const char* name;
    int clubYear;
    int importRunning;
    bool queued;
  };
  // The limit is the club's year: 1979 is queued and 1980 is not. A running game import holds the
  // correction back even for 1979.
  for (const Case& c : {Case{"1979", 1979, 0, true}, Case{"1980", 1980, 0, false},
                        Case{"during a game import", 1979, 1, false}}) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    league.Team(1).Set(team::Year, c.clubYear);
    // The record in place 3 claims number 7 while the roster names record 3 there. This mismatch
    // is what gets queued.
    league.Player(3).Set(player::RecordNumber, 7);
    league.Write();
    TeamLoader().GameImportRunning = c.importRunning;
    ASSERT_TRUE(league.LoadPlayerStages(1));
    EXPECT_EQ(TeamLoader().PlayerIdCorrectionPending, c.queued ? 1 : 0);
    // The queue holds the number the roster gives, 3, and not the 7 found in the record; 0 means
    // nothing to correct, as for player 4, whose numbers agree.
    EXPECT_EQ(TeamLoader().PlayerIdCorrections[3], c.queued ? 3 : 0);
    EXPECT_EQ(TeamLoader().PlayerIdCorrections[4], 0);
  }
}

}  // namespace
}  // namespace halvar::league
