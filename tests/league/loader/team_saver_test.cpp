// The team saver on the fixture league: what reaches each file, the guards, the
// game-end rules and the files it must leave alone.
#include "league/loader/team_saver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/kept_club_records.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "support/fixture_league.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {
namespace team = records::team;
namespace player = records::player;
namespace extra = records::player_extra;
namespace manager = records::manager;
namespace pl = records::pitching_line;
using testing::FixtureLeague;

// Every league file the saver may write, as it is on disk.
struct Snapshot {
  std::vector<std::string> files;
  static Snapshot Take() {
    Snapshot s;
    for (auto word : {team::kFileName, player::kFileName, extra::kFileName, records::pitch_count::kFileName,
                      records::playoff_stats::kFileName, manager::kFileName})
      s.files.push_back(FixtureLeague::Contents(word));
    return s;
  }
  bool operator==(const Snapshot&) const = default;
};

class TeamSaverTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    league_.Write();
    // Bytes past each record's image must survive a save.
    platform::RecordFile extras(FixtureLeague::File(extra::kFileName), records::PlayerExtraRecord::kRecordLength);
    std::vector<std::uint8_t> whole(records::PlayerExtraRecord::kRecordLength, 0x5A);
    std::memcpy(whole.data(), league_.Extra(3).bytes.data(), records::PlayerExtraRecord::kSize);
    ASSERT_TRUE(extras.Write(3, whole));
    extras.Close();
    ASSERT_TRUE(league_.Load(1, 1));
    Game().SideTeamNumber[1] = 1;
    ASSERT_TRUE(league_.dialogs.messages.empty());
    club = slot = 1;
  }
  // The club and slot a case saves (cases move them out of range).
  static inline int club = 1, slot = 1;
  static TeamLoaderState& S() { return TeamLoader(); }
  static records::TeamRecord& Club() { return League().teams.TeamTable[1]; }
  static records::PlayerRecord& Place(int i) { return S().GamePlayers[1][static_cast<std::size_t>(i)]; }
  template <class Record>
  static Record OnDisk(std::string_view word, int number) {
    return FixtureLeague::ReadRecord<Record>(word, number);
  }

  FixtureLeague league_;
};

TEST_F(TeamSaverTest, WritesEveryRecordOfTheSlotAtItsRosterEntry) {
  Club().Set(team::Nickname, "Saved Herons");
  Place(2).Set(player::Age, 41);
  S().GamePlayers2[1][4].Set(extra::Nickname, "'Saved'");
  S().PitchCountRecords[1][5].Set(records::pitch_count::ResetMarker, 77);
  S().GamePlayoffStats[1][1].Pitching().Set(pl::Games, 3);
  League().teams.LineupTable[1].bytes[10] = 0x42;
  S().GamePlayers[1][6].Set(player::Age, 99);  // an empty place: written nowhere
  TeamSaver().PaintSuspended = 1;

  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_TRUE(league_.dialogs.messages.empty());
  EXPECT_EQ(OnDisk<records::TeamRecord>(team::kFileName, 1), Club());
  EXPECT_EQ(OnDisk<records::PlayerRecord>(player::kFileName, 2).Get(player::Age), 41);
  EXPECT_EQ(OnDisk<records::PlayerExtraRecord>(extra::kFileName, 4).Get(extra::Nickname), platform::FixedText("'Saved'", 25));
  EXPECT_EQ(OnDisk<records::PitchCountRecord>(records::pitch_count::kFileName, 5).Get(records::pitch_count::ResetMarker), 77);
  EXPECT_EQ(OnDisk<records::PlayoffStatsRecord>(records::playoff_stats::kFileName, 1).Pitching().Get(pl::Games), 3);
  const auto m = OnDisk<records::ManagerRecord>(manager::kFileName, 1);
  EXPECT_EQ(m.Get(manager::SavedMarker), 33);
  EXPECT_EQ(m, League().teams.ManagerTable[1]);
  EXPECT_EQ(OnDisk<records::LineupRecord>(manager::kFileName, 81).bytes[10], 0x42);
  EXPECT_EQ(OnDisk<records::PlayerRecord>(player::kFileName, 6), league_.Player(6));  // club 2's player
  EXPECT_EQ(TeamSaver().PaintSuspended, 0);
  // The file bytes after the extra record's image are not the record's.
  const std::string extras = FixtureLeague::Contents(extra::kFileName);
  EXPECT_EQ(extras[2 * records::PlayerExtraRecord::kRecordLength + records::PlayerExtraRecord::kSize], 0x5A);
}

TEST_F(TeamSaverTest, SilentGuardsWriteAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void()> set;
  };
  const std::vector<Case> cases = {
      {"club 0", [] { club = 0; }},
      {"club 81", [] { club = 81; }},
      {"game-over window shown during the game",
       [] {
         TeamSaver().GameDoneShown = true;
         Game().GameInProgress = true;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    club = 1;
    TeamSaver().GameDoneShown = false;
    Game().GameInProgress = false;
    Club().Set(team::City, "Harrowgate*");
    TeamSaver().PaintSuspended = 1;
    const Snapshot before = Snapshot::Take();
    c.set();
    EXPECT_FALSE(SaveTeam(club, slot));
    EXPECT_EQ(Snapshot::Take(), before);
    EXPECT_EQ(TeamSaver().PaintSuspended, 1);
    EXPECT_EQ(platform::Trim(Club().Get(team::City)), "Harrowgate*");
  }
  EXPECT_TRUE(league_.dialogs.messages.empty());

  // The game-over flag alone does not stop a save outside a game.
  club = 1;
  TeamSaver().GameDoneShown = true;
  Game().GameInProgress = false;
  EXPECT_TRUE(SaveTeam(club, slot));
}

TEST_F(TeamSaverTest, ASlotThatDoesNotHoldTheClubIsReportedAndNotSaved) {
  struct Case {
    const char* name;
    std::function<void()> set;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"side holds another club", [] { Game().SideTeamNumber[1] = 2; }, "holds team 2"},
      {"slot 0", [] { slot = 0; }, "slot 0"},
      {"slot 4", [] { slot = 4; }, "slot 4"},
      {"load did not go through", [] { S().LoadedTeam[1] = 0; }, "complete load"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    league_.dialogs.messages.clear();
    slot = 1;
    S().LoadedTeam[1] = 1;
    Game().SideTeamNumber[1] = 1;
    const Snapshot before = Snapshot::Take();
    c.set();
    EXPECT_FALSE(SaveTeam(club, slot));
    EXPECT_EQ(Snapshot::Take(), before);
    EXPECT_TRUE(league_.dialogs.Mentions(c.mentions));
    EXPECT_TRUE(league_.dialogs.Mentions("Harrowgate"));
  }
}

TEST_F(TeamSaverTest, CityEndingInAStarIsSavedWithAnX) {
  const struct {
    const char* city;
    const char* saved;
  } cases[] = {{"Harrowgate*", "Harrowgatex"}, {"  Harrowgate*  ", "Harrowgatex"}, {"Harrow*gate", "Harrow*gate"}, {"*", "x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.city);
    Club().Set(team::City, c.city);
    ASSERT_TRUE(SaveTeam(club, slot));
    EXPECT_EQ(OnDisk<records::TeamRecord>(team::kFileName, 1).Get(team::City), platform::FixedText(c.saved, 15));
  }
}

// Roster entries out of order, two places at one record and one past the end
// of the files: each record is what a save record by record in roster order
// leaves, and a file grown by a short-image record ends at that image, even an
// image of zero bytes.
TEST_F(TeamSaverTest, EntriesOutOfOrderSharedOrPastTheEndLandAsRecordByRecord) {
  Club().Set(team::RosterRecordNumbers, 3, 2);
  Club().Set(team::RosterRecordNumbers, 4, 20);
  for (int place = 1; place <= 5; ++place)
    S().GamePlayers2[1][static_cast<std::size_t>(place)].Set(extra::Nickname, "'Place " + std::to_string(place) + "'");
  {
    // The zero image past the end alone first.
    const auto kept = S().GamePlayers2[1][4];
    S().GamePlayers2[1][4].Clear();
    ASSERT_TRUE(SaveTeam(club, slot));
    EXPECT_EQ(FixtureLeague::Contents(extra::kFileName).size(),
              19 * records::PlayerExtraRecord::kRecordLength + records::PlayerExtraRecord::kSize);
    S().GamePlayers2[1][4] = kept;
  }
  ASSERT_TRUE(SaveTeam(club, slot));
  constexpr auto kLength = records::PlayerExtraRecord::kRecordLength;
  const std::string extras = FixtureLeague::Contents(extra::kFileName);
  EXPECT_EQ(extras.size(), 19 * kLength + records::PlayerExtraRecord::kSize);
  struct Case {
    int record;
    const char* nickname;
  } const cases[] = {{1, "'Place 1'"}, {2, "'Place 3'"}, {5, "'Place 5'"}, {20, "'Place 4'"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(OnDisk<records::PlayerExtraRecord>(extra::kFileName, c.record).Get(extra::Nickname),
              platform::FixedText(c.nickname, 25));
  }
  EXPECT_EQ(OnDisk<records::PlayerExtraRecord>(extra::kFileName, 3), league_.Extra(3));
  EXPECT_EQ(extras[2 * kLength + records::PlayerExtraRecord::kSize], 0x5A);
  EXPECT_EQ(extras[14 * kLength], 0);  // the gap before record 20
}

TEST_F(TeamSaverTest, EmptyAndNegativeRosterEntriesWriteNothing) {
  Club().Set(team::RosterRecordNumbers, 5, -5);
  Place(5).Set(player::Age, 77);
  S().GamePlayers2[1][5].Set(extra::Nickname, "'Gone'");
  const Snapshot before = Snapshot::Take();
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(OnDisk<records::PlayerRecord>(player::kFileName, 5), league_.Player(5));
  EXPECT_EQ(Snapshot::Take().files[2].substr(4 * records::PlayerExtraRecord::kRecordLength,
                                             records::PlayerExtraRecord::kRecordLength),
            before.files[2].substr(4 * records::PlayerExtraRecord::kRecordLength,
                                   records::PlayerExtraRecord::kRecordLength));
  // Cleared in memory after the team record was written: on disk at the next save.
  EXPECT_EQ(Club().Get(team::RosterRecordNumbers, 5), 0);
  EXPECT_EQ(OnDisk<records::TeamRecord>(team::kFileName, 1).Get(team::RosterRecordNumbers, 5), -5);
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(OnDisk<records::TeamRecord>(team::kFileName, 1).Get(team::RosterRecordNumbers, 5), 0);
}

// A finished game's save in its two parts: the checks mark the club in memory
// (the game's earned runs capped) and write nothing, so a posting between
// them sees the files as they were; the writes then carry the marks.
TEST_F(TeamSaverTest, AGamesSaveWritesNothingUntilItsWritesAndCapsEarnedRuns) {
  Game().GameInProgress = true;
  League().teams.GameType = league::GameKind::League;
  TeamSaverState& g = TeamSaver();
  g.PitchersUsedCount[1] = 2;
  g.PitchersUsed[1][1] = 1;
  g.PitchersUsed[1][2] = 2;
  g.PitchesThrown[1][1] = 80;
  g.PitchesThrown[1][2] = 0;  // warmed up, threw no pitch
  for (int p : {1, 2}) {
    Place(p).Pitching(3).Set(pl::EarnedRuns, 5);
    Place(p).Pitching(3).Set(pl::RunsAllowed, 3);
  }
  const Snapshot before = Snapshot::Take();
  ClubSave save;
  ASSERT_EQ(save.Check(club, slot, /*transactionFollows=*/true), ClubSave::Checked::Ready);
  EXPECT_EQ(Snapshot::Take(), before);
  EXPECT_EQ(Place(1).Pitching(3).Get(pl::EarnedRuns), 3);
  ASSERT_TRUE(save.Write());
  EXPECT_EQ(OnDisk<records::PlayerRecord>(player::kFileName, 1).Pitching(3).Get(pl::EarnedRuns), 3);
  EXPECT_EQ(OnDisk<records::PlayerRecord>(player::kFileName, 2).Pitching(3).Get(pl::EarnedRuns), 5);

  // A slot that cannot hold a club is refused before any mark.
  ClubSave refused;
  EXPECT_EQ(refused.Check(club, 4, true), ClubSave::Checked::Refused);
}

// A long game's list past its 30th pitcher: every one who threw has his
// game's earned runs capped, however late he came in.
TEST_F(TeamSaverTest, ALongGamesEveryPitcherHasHisEarnedRunsCapped) {
  Game().GameInProgress = true;
  League().teams.GameType = league::GameKind::League;
  TeamSaverState& g = TeamSaver();
  constexpr int kUsed = 40;
  g.PitchersUsedCount[1] = kUsed;
  for (int k = 1; k <= kUsed; ++k) {
    g.PitchersUsed[1][static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
    g.PitchesThrown[1][static_cast<std::size_t>(k)] = k == kUsed ? 0 : 12;  // the last warmed up only
    Place(k).Pitching(3).Set(pl::EarnedRuns, 5);
    Place(k).Pitching(3).Set(pl::RunsAllowed, 3);
  }
  ClubSave save;
  ASSERT_EQ(save.Check(club, slot, /*transactionFollows=*/true), ClubSave::Checked::Ready);
  for (int k = 1; k <= kUsed; ++k) EXPECT_EQ(Place(k).Pitching(3).Get(pl::EarnedRuns), k == kUsed ? 5 : 3) << k;
  ClubSave::Finish();
}

TEST_F(TeamSaverTest, PitchCountsOfOtherClubsPlayersStayDuringAGame) {
  // Place 4 holds a player of another club (a loan, a trade mid-game).
  Place(4).Set(player::TeamNumber, 2);
  S().PitchCountRecords[1][4].Set(records::pitch_count::ResetMarker, 66);
  S().PitchCountRecords[1][1].Set(records::pitch_count::ResetMarker, 66);
  auto marker = [](int number) {
    return OnDisk<records::PitchCountRecord>(records::pitch_count::kFileName, number).Get(records::pitch_count::ResetMarker);
  };
  const auto before4 = marker(4);

  // An exhibition game: no posting, but the game rules still hold.
  Game().GameInProgress = true;
  League().teams.GameType = league::GameKind::Exhibition;
  TeamSaver().PitchersUsedCount[1] = 1;
  TeamSaver().PitchersUsed[1][1] = 1;
  TeamSaver().PitchesThrown[1][1] = 12;
  Place(1).Pitching(3).Set(pl::EarnedRuns, 4);
  Place(1).Pitching(3).Set(pl::RunsAllowed, 2);
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(marker(1), 66);
  EXPECT_EQ(marker(4), before4);
  EXPECT_EQ(OnDisk<records::PlayerRecord>(player::kFileName, 1).Pitching(3).Get(pl::EarnedRuns), 2);

  // Outside a game every roster player's calendar is written.
  Game().GameInProgress = false;
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(marker(4), 66);
}

TEST_F(TeamSaverTest, FilesThatCannotBeWrittenAreReportedBeforeAnythingChanges) {
  Game().GameInProgress = true;
  League().teams.GameType = league::GameKind::League;
  Place(1).Set(player::Age, 50);

  // The extra-player file is a folder: no file of the club may change.
  const auto extras = FixtureLeague::File(extra::kFileName);
  std::filesystem::rename(extras, extras.string() + ".kept");
  std::filesystem::create_directory(extras);
  const Snapshot before = Snapshot::Take();
  // Found by the checks, before a posting could begin.
  EXPECT_EQ(ClubSave{}.Check(club, slot, true), ClubSave::Checked::Failed);
  EXPECT_EQ(Snapshot::Take(), before);
  EXPECT_TRUE(league_.dialogs.Mentions("BBPLAYER2"));
  league_.dialogs.messages.clear();
  EXPECT_FALSE(SaveTeam(club, slot));
  EXPECT_EQ(Snapshot::Take(), before);
  EXPECT_TRUE(league_.dialogs.Mentions("BBPLAYER2"));
  EXPECT_TRUE(league_.dialogs.Mentions("Harrowgate"));

  // A league folder that is gone is reported, and not made again.
  league_.dialogs.messages.clear();
  League().folders.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Gone";
  EXPECT_FALSE(SaveTeam(club, slot));
  EXPECT_TRUE(league_.dialogs.Mentions("Gone"));
  EXPECT_EQ(League().folders.LeagueFolder.back(), '\\');  // normalised first
  EXPECT_FALSE(std::filesystem::exists(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons\\Gone")));
}

}  // namespace
}  // namespace halvar::league

namespace halvar::league {
namespace {

// Once a load's repairs are saved and have settled, loading and saving again
// changes no byte of any of the club's files. (The fixture's pitchers are
// inconsistent, so the first load re-splits their lines after the clutch
// rating was taken; the next load settles that.)
TEST_F(TeamSaverTest, LoadSaveLoadSaveGivesTheSameFiles) {
  ASSERT_TRUE(SaveTeam(club, slot));
  ASSERT_TRUE(league_.Load(1, 1));
  ASSERT_TRUE(SaveTeam(club, slot));
  const std::string_view words[] = {team::kFileName, player::kFileName, extra::kFileName,
                                    records::playoff_stats::kFileName, records::pitch_count::kFileName,
                                    manager::kFileName};
  std::vector<std::string> first;
  for (std::string_view w : words) first.push_back(FixtureLeague::Contents(w));
  ASSERT_TRUE(league_.Load(1, 1));
  ASSERT_TRUE(SaveTeam(club, slot));
  for (std::size_t i = 0; i < std::size(words); ++i) {
    EXPECT_EQ(FixtureLeague::Contents(words[i]), first[i]) << words[i];
  }
  EXPECT_TRUE(league_.dialogs.messages.empty());
}

// A load inside a transaction keeps the club's records for its save and its
// next load there; writes made to them since, and a roll-back, must still show.
TEST_F(TeamSaverTest, InATransactionTheSaveAndNextLoadSeeWritesSinceTheLoad) {
  auto writeAge = [](int record, int age) {
    auto p = OnDisk<records::PlayerRecord>(player::kFileName, record);
    p.Set(player::Age, age);
    platform::RecordFile f(FixtureLeague::File(player::kFileName), records::PlayerRecord::kRecordLength);
    ASSERT_TRUE(f.Write(record, p.span()));
  };
  auto ageOnFile = [](int record) { return OnDisk<records::PlayerRecord>(player::kFileName, record).Get(player::Age); };
  auto reload = [&] {
    return league_.Load(1, 1);
  };
  platform::BeginFileTransaction();
  ASSERT_TRUE(reload());
  const int loadedAge = Place(2).Get(player::Age);
  // Another write to the club's record and to club 2's record 6 after the load.
  writeAge(2, loadedAge + 10);
  writeAge(6, 66);
  S().GamePlayers2[1][3].Set(extra::Nickname, "'Tail'");
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(ageOnFile(2), loadedAge);
  EXPECT_EQ(ageOnFile(6), 66);
  const auto extras = platform::ReadWholeFile(FixtureLeague::File(extra::kFileName)).value_or("");
  ASSERT_GT(extras.size(), 2 * records::PlayerExtraRecord::kRecordLength + records::PlayerExtraRecord::kSize);
  EXPECT_EQ(extras[2 * records::PlayerExtraRecord::kRecordLength + records::PlayerExtraRecord::kSize], 0x5A);

  // A write after the save reaches the next load.
  writeAge(2, loadedAge + 20);
  ASSERT_TRUE(reload());
  EXPECT_EQ(Place(2).Get(player::Age), loadedAge + 20);

  // A save rolled back leaves the next load with the bytes before it.
  platform::SetFileSavepoint();
  Place(2).Set(player::Age, loadedAge + 30);
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(ageOnFile(2), loadedAge + 30);
  platform::RollBackToSavepoint();
  ASSERT_TRUE(reload());
  EXPECT_EQ(Place(2).Get(player::Age), loadedAge + 20);
  // And a save after that writes what memory holds.
  Place(2).Set(player::Age, loadedAge);
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(ageOnFile(2), loadedAge);

  // Carried through a commit, the records give way to a change made after it,
  // through the file layer or by another program.
  const auto journal = FixtureLeague::File("KeptJournal");
  auto commit = [&] {
    KeepClubRecordsThroughCommit();
    const bool committed = platform::CommitFileTransaction(journal).outcome == platform::CommitOutcome::Committed;
    ClubRecordsCommitted(committed);
    return committed;
  };
  ASSERT_TRUE(commit());
  EXPECT_EQ(ageOnFile(2), loadedAge);
  writeAge(2, loadedAge + 40);
  platform::BeginFileTransaction();
  ASSERT_TRUE(reload());
  EXPECT_EQ(Place(2).Get(player::Age), loadedAge + 40);
  ASSERT_TRUE(SaveTeam(club, slot));
  ASSERT_TRUE(commit());
  {
    auto p = OnDisk<records::PlayerRecord>(player::kFileName, 2);
    p.Set(player::Age, loadedAge + 50);
    std::fstream other(FixtureLeague::File(player::kFileName), std::ios::in | std::ios::out | std::ios::binary);
    other.seekp(static_cast<std::streamoff>(records::PlayerRecord::kRecordLength));
    other.write(reinterpret_cast<const char*>(p.span().data()), static_cast<std::streamsize>(p.span().size()));
    // It also lengthens the file: its change may fall within the disk's clock tick of the commit.
    other.seekp(0, std::ios::end);
    other.write("\0", 1);
  }
  platform::BeginFileTransaction();
  ASSERT_TRUE(reload());
  EXPECT_EQ(Place(2).Get(player::Age), loadedAge + 50);
  platform::AbortFileTransaction();
  EXPECT_TRUE(league_.dialogs.messages.empty());
}

// A save in a transaction over records an earlier save there staged: changes
// far apart in one record must all land, a roll-back must take each back, and
// the commit must leave the files as the save left them.
TEST_F(TeamSaverTest, InATransactionChangesAcrossARecordLandAndRollBackWhole) {
  constexpr auto kExtraLength = records::PlayerExtraRecord::kRecordLength;
  constexpr auto kExtraSize = records::PlayerExtraRecord::kSize;
  constexpr auto kPlayerLength = records::PlayerRecord::kRecordLength;
  constexpr auto kPlayerSize = records::PlayerRecord::kSize;
  auto reload = [&] {
    return league_.Load(1, 1);
  };
  auto flip = [](std::span<std::uint8_t> bytes, std::initializer_list<std::size_t> at) {
    for (const std::size_t i : at) bytes[i] ^= 0xA5;
  };
  platform::BeginFileTransaction();
  ASSERT_TRUE(reload());
  ASSERT_TRUE(SaveTeam(club, slot));
  const Snapshot before = Snapshot::Take();
  platform::SetFileSavepoint();
  // Places 2 and 3 hold records 2 and 3; record 3's extra has a tail of its own.
  flip(Place(2).span(), {0, kPlayerSize / 2, kPlayerSize - 1});
  flip(S().GamePlayers2[1][3].span(), {1, 700, 701, kExtraSize / 2, kExtraSize - 1});
  flip(S().GamePlayers2[1][2].span(), {kExtraSize - 2});
  ASSERT_TRUE(SaveTeam(club, slot));
  std::string players = before.files[1];
  std::string extras = before.files[2];
  std::memcpy(players.data() + kPlayerLength, Place(2).span().data(), kPlayerSize);
  std::memcpy(extras.data() + kExtraLength, S().GamePlayers2[1][2].span().data(), kExtraSize);
  std::memcpy(extras.data() + 2 * kExtraLength, S().GamePlayers2[1][3].span().data(), kExtraSize);
  Snapshot after = before;
  after.files[1] = players;
  after.files[2] = extras;
  EXPECT_EQ(Snapshot::Take(), after);
  EXPECT_EQ(extras[2 * kExtraLength + kExtraSize], 0x5A);

  platform::RollBackToSavepoint();
  EXPECT_EQ(Snapshot::Take(), before);
  // Saved again from memory, and committed: the disk holds the save's bytes.
  ASSERT_TRUE(SaveTeam(club, slot));
  EXPECT_EQ(Snapshot::Take(), after);
  KeepClubRecordsThroughCommit();
  const bool committed =
      platform::CommitFileTransaction(FixtureLeague::File("KeptJournal")).outcome == platform::CommitOutcome::Committed;
  ClubRecordsCommitted(committed);
  ASSERT_TRUE(committed);
  EXPECT_EQ(Snapshot::Take(), after);
  EXPECT_TRUE(league_.dialogs.messages.empty());
}

}  // namespace
}  // namespace halvar::league
