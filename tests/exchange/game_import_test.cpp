// The import of game exchange files: a bundled season's played games carried
// back into a copy of the league as it stood before they were played.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "engine/core/game_state.h"
#include "exchange/game_import.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "platform/file_transaction.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/files/playoffs.h"
#include "records/league_records_entry.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "rosters/transactions/trade.h"
#include "season/box/box_file.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"

namespace halvar::exchange {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

// Every file of the league folder but the run's lock and journals.
Snapshot Take(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.ends_with(".lock") || name.ends_with(".jnl") || name.ends_with(".BBX")) continue;
    files[name] = *platform::ReadWholeFile(entry.path());
  }
  return files;
}

void Restore(const fs::path& folder, const Snapshot& files) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && !files.count(name) && !name.ends_with(".lock") && !name.ends_with(".BBX"))
      fs::remove(entry.path());
  }
  for (const auto& [name, bytes] : files) ASSERT_TRUE(platform::WriteFileAtomically(folder / name, bytes)) << name;
}

// The names of the files that differ between two snapshots.
std::string Differences(const Snapshot& a, const Snapshot& b) {
  std::string out;
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    if (it == b.end()) out += " -" + name;
    else if (it->second != bytes) out += " ~" + name;
  }
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) out += " +" + name;
  return out;
}

std::string Standings() {
  std::string out;
  const auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= 8; ++t)
    out += std::to_string(teams[static_cast<std::size_t>(t)].Get(records::team::Wins)) + "-" +
           std::to_string(teams[static_cast<std::size_t>(t)].Get(records::team::Losses)) + " ";
  return out;
}

class GameImport : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    folderName_ = league::League().folders.LeagueFolder;
    folder_ = platform::HostPath(folderName_);
    before_ = Take(folder_);
    ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "1"}, 11), 0);
    league::LoadScores();
    played_ = league::League().schedule.ScoresCount;
    ASSERT_GT(played_, 1);
    standings_ = Standings();
    std::vector<int> all;
    for (int n = 1; n <= played_; ++n) all.push_back(n);
    const ExportOutcome out = ExportGames(all, "Day one");
    ASSERT_TRUE(out.written) << out.message;
    exchange_ = *platform::ReadWholeFile(out.path);
    fs::remove(out.path);
    BackToTheStart();
  }

  void BackToTheStart() {
    Restore(folder_, before_);
    ASSERT_TRUE(league::SwitchLeague(folderName_));
  }

  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
    return path;
  }

  testing::SeasonGame season_{"1927", "AL"};
  std::string folderName_;
  fs::path folder_;
  Snapshot before_;
  int played_ = 0;
  std::string standings_;
  std::string exchange_;
};

TEST_F(GameImport, PostsEveryGameInOneCommitAndDeletesTheFile) {
  const fs::path file = Write("Day one.BBX", exchange_);
  // What a game played here before left in memory is gone once the import
  // begins the file: the game state from its start.
  auto& g = engine::TheGame();
  g.ScorecardColumn = {0, 9, 9};
  const FileImport done = ImportExchangeFile(file);
  EXPECT_EQ(g.ScorecardColumn[1], 1);
  EXPECT_EQ(g.ScorecardColumn[2], 1);
  ASSERT_TRUE(done.committed) << (done.problems.empty() ? "" : done.problems.front());
  EXPECT_EQ(done.posted, played_);
  EXPECT_TRUE(done.refused.empty());
  EXPECT_TRUE(done.deleted);
  EXPECT_FALSE(platform::FileExists(file));
  EXPECT_EQ(Standings(), standings_);
  EXPECT_EQ(league::League().schedule.ScoresCount, played_);
  for (int n = 1; n <= played_; ++n)
    EXPECT_TRUE(platform::FileExists(folder_ / ("BOX" + std::to_string(n) + ".BOX"))) << n;

  // The same games again: each is already played, so none goes in and the file stays.
  const Snapshot posted = Take(folder_);
  const fs::path again = Write("Again.BBX", exchange_);
  const FileImport twice = ImportExchangeFile(again);
  EXPECT_TRUE(twice.committed);
  EXPECT_EQ(twice.posted, 0);
  ASSERT_EQ(static_cast<int>(twice.refused.size()), played_);
  EXPECT_NE(twice.refused.front().find("Game Already Played"), std::string::npos) << twice.refused.front();
  EXPECT_FALSE(twice.deleted);
  EXPECT_TRUE(platform::FileExists(again));
  EXPECT_EQ(Differences(posted, Take(folder_)), "");
}

// The one-record file the game-over window sends (a game's summary alone)
// posts its game as the whole game does; the box file stored is that summary.
TEST_F(GameImport, TheSummaryAloneOfAShortLastGamePostsItsGame) {
  ASSERT_TRUE(ImportExchangeFile(Write("Whole.BBX", exchange_.substr(0, kGameLength))).committed);
  const std::string whole = Standings();
  BackToTheStart();
  const fs::path file = Write("Summary.BBX", exchange_.substr(0, kExchangeRecordLength));
  const FileImport done = ImportExchangeFile(file);
  ASSERT_TRUE(done.committed) << (done.problems.empty() ? "" : done.problems.front());
  EXPECT_EQ(done.posted, 1);
  EXPECT_TRUE(done.deleted);
  EXPECT_EQ(Standings(), whole);
  season::BoxState box;
  const season::BoxFileRead read = season::ReadBoxFile(season::LeagueGameBox(1), box);
  EXPECT_EQ(read.fault, season::BoxFileFault::None);
  EXPECT_FALSE(read.complete) << "the records it did not carry are not taken for a box's own";
}

// A game in progress here does not keep the import from its reset: the
// clubs and the game state start afresh for the file, the game is left, and
// the saved game (its own file and state image) stays as it was.
TEST_F(GameImport, AGameInProgressIsLeftAndItsSavedFileKept) {
  const fs::path saved = folder_ / "Boston at New York.hal", state = folder_ / season::StateImageName(saved.filename().string());
  ASSERT_TRUE(platform::WriteFileAtomically(saved, std::string(2000, 'S')));
  ASSERT_TRUE(platform::WriteFileAtomically(state, std::string(300, 'T')));
  league::Game().GameInProgress = true;
  auto& g = engine::TheGame();
  g.ScorecardColumn = {0, 9, 9};
  const FileImport done = ImportExchangeFile(Write("One game.BBX", exchange_.substr(0, kGameLength)));
  ASSERT_TRUE(done.committed) << (done.problems.empty() ? "" : done.problems.front());
  EXPECT_EQ(done.posted, 1);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(g.ScorecardColumn[1], 1);
  EXPECT_EQ(g.ScorecardColumn[2], 1);
  EXPECT_EQ(platform::ReadWholeFile(saved), std::string(2000, 'S'));
  EXPECT_EQ(platform::ReadWholeFile(state), std::string(300, 'T'));
}

TEST_F(GameImport, AnUnscheduledGameMetBeforeIsRefused) {
  // The first game with no schedule game: the first import takes it, the second finds it in the scores.
  std::string one = exchange_.substr(0, kGameLength);
  one[156] = 0;
  one[157] = 0;
  ASSERT_TRUE(ImportExchangeFile(Write("One.BBX", one)).committed);
  const FileImport again = ImportExchangeFile(Write("One again.BBX", one));
  EXPECT_EQ(again.posted, 0);
  ASSERT_EQ(again.refused.size(), 1u);
  EXPECT_NE(again.refused.front().find("Already Imported"), std::string::npos) << again.refused.front();
  EXPECT_EQ(league::League().schedule.ScoresCount, 1);
}

TEST_F(GameImport, AFileThatFailsItsCheckOrZipWritesNothing) {
  const struct {
    const char* name;
    std::string file;
    bool zipped;
    const char* problem;
  } cases[] = {
      {"Cut.BBX", exchange_.substr(0, exchange_.size() - kGameLength + 20000), false, "cut short"},
      // Cut too little into its last game for the count to take it, or a byte or more added.
      {"Cut in.BBX", exchange_.substr(0, exchange_.size() - kGameLength + 1000), false, "1000 bytes past its"},
      {"Past.BBX", exchange_ + "x", false, "1 byte past its"},
      {"Added.BBX", exchange_ + std::string(100, '\0'), false, "100 bytes past its"},
      {"Stranger.BBX", std::string(1, '\x51') + exchange_.substr(1), false, "team number 81"},
      {"Climbs.zip", exchange_, true, "plain name"},
  };
  for (const auto& c : cases) {
    fs::path path;
    if (c.zipped) {
      path = folder_ / c.name;
      ASSERT_TRUE(platform::ZipMembers(path, {{"../Up.BBX", c.file}}, 0));
    } else {
      path = Write(c.name, c.file);
    }
    const FileImport done = ImportExchangeFile(path);
    EXPECT_FALSE(done.committed) << c.name;
    ASSERT_FALSE(done.problems.empty()) << c.name;
    EXPECT_NE(done.problems.front().find(c.problem), std::string::npos) << c.name << ": " << done.problems.front();
    EXPECT_TRUE(platform::FileExists(path)) << c.name;
    // The command names it as damaged and kept, and ends with the code of a file left as it is.
    ::testing::internal::CaptureStderr();
    const int status = ImportGamesCommand({"import-games", path.string()});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 3) << c.name;
    EXPECT_NE(said.find(path.string() + " is damaged and has been left as it is"), std::string::npos) << said;
    EXPECT_TRUE(platform::FileExists(path)) << c.name;
    fs::remove(path);
    EXPECT_EQ(Differences(before_, Take(folder_)), "") << c.name;
  }
  // A zip of the file imports as the file does, and goes once all is in.
  const fs::path zip = folder_ / "Day one.zip";
  ASSERT_TRUE(platform::ZipMembers(zip, {{"Day one.BBX", exchange_}}, 0));
  const FileImport zipped = ImportExchangeFile(zip);
  EXPECT_TRUE(zipped.committed);
  EXPECT_EQ(zipped.posted, played_);
  EXPECT_TRUE(zipped.deleted);
  EXPECT_EQ(Standings(), standings_);
}

// The import window lists the names of its pattern "*.BBX*" alone; a zip of
// that name counts its members' games.
TEST_F(GameImport, TheListHoldsTheNamesOfThePattern) {
  const fs::path folder = folder_ / "Listed";
  fs::create_directory(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "a.BBX", exchange_));
  ASSERT_TRUE(platform::ZipMembers(folder / "b.bbx.zip", {{"b.BBX", exchange_}}, 0));
  ASSERT_TRUE(platform::ZipMembers(folder / "c.zip", {{"c.BBX", exchange_}}, 0));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "d.txt", exchange_));
  const auto rows = ListExchangeFiles(folder);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "a.BBX");
  EXPECT_EQ(rows[1].name, "b.bbx.zip");
  EXPECT_EQ(rows[1].games, static_cast<std::uint64_t>(played_));
  fs::remove_all(folder);
}

TEST_F(GameImport, AWriteFailedAnywhereLeavesTheLeagueBeforeOrAfterTheWholeFile) {
  const fs::path file = Write("Day one.BBX", exchange_);
  platform::ResetDiskWriteCount();
  ASSERT_TRUE(ImportExchangeFile(file).committed);
  const std::uint64_t writes = platform::DiskWriteCount();
  const Snapshot after = Take(folder_);
  ASSERT_GT(writes, 0u);
  const std::uint64_t step = std::max<std::uint64_t>(1, writes / 30);
  for (std::uint64_t n = 1; n <= writes; n += step) {
    BackToTheStart();
    Write("Day one.BBX", exchange_);
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    const std::string opened = Standings();
    const FileImport tried = ImportExchangeFile(file);
    platform::FailDiskWrite(0);
    if (!tried.committed) {
      EXPECT_EQ(Standings(), opened) << "write " << n << ": the tables kept games not in the files";
    }
    // What the next run finds: a journal left is finished first.
    platform::ReplayFileJournal(league::PostingJournalPath());
    platform::CloseFileJournal();
    const Snapshot now = Take(folder_);
    const std::string fromBefore = Differences(before_, now), fromAfter = Differences(after, now);
    EXPECT_TRUE(fromBefore.empty() || fromAfter.empty()) << "write " << n << ":" << fromBefore << " |" << fromAfter;
    EXPECT_TRUE(platform::FileExists(file) || fromAfter.empty()) << "write " << n << ": the file went with games not in";
  }
}

// The replay at bats of the player with record `id` on club `team`, or -1 when he is not on it.
int ReplayAtBats(int team, int id) {
  auto& loader = league::TeamLoader();
  if (!league::LoadTeam(team, 1, engine::TheGame().Today)) return -1;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = loader.GamePlayers[1][static_cast<std::size_t>(p)];
    if (r.Get(records::player::RecordNumber) == id && r.Get(records::player::TeamNumber) == team)
      return r.Batting(2).Get(records::batting_line::AtBats) + r.Batting(5).Get(records::batting_line::AtBats);
  }
  return -1;
}

TEST_F(GameImport, ALineIsPostedToItsPlayerUnlessNoOneGameCouldHoldIt) {
  std::string one = exchange_.substr(0, kGameLength);
  const int visitor = static_cast<unsigned char>(one[0]);
  const int id = static_cast<unsigned char>(one[8159]) | (static_cast<unsigned char>(one[8160]) << 8);
  const int atBats = static_cast<unsigned char>(one[8259]) + static_cast<unsigned char>(one[8259 + 50 * 12]);
  ASSERT_GT(atBats, 0) << "the visitors' first box line bats";
  const FileImport whole = ImportExchangeFile(Write("One.BBX", one));
  ASSERT_TRUE(whole.committed);
  EXPECT_EQ(ReplayAtBats(visitor, id), atBats);

  // 31 at bats against one hand cannot be one game's: the line is left out, silently.
  BackToTheStart();
  one[8259] = 31;
  const FileImport odd = ImportExchangeFile(Write("Odd.BBX", one));
  ASSERT_TRUE(odd.committed);
  EXPECT_EQ(ReplayAtBats(visitor, id), 0);

  // The command reports the game imported and says nothing of the line.
  BackToTheStart();
  const fs::path again = Write("Odd.BBX", one);
  ::testing::internal::CaptureStdout();
  const int status = ImportGamesCommand({"import-games", again.string()});
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_NE(said.find("1 games imported"), std::string::npos) << said;
  EXPECT_EQ(said.find("player line"), std::string::npos) << said;
}

// The injury status a game leaves is taken from a game of the club's latest
// date or later: a doubleheader's second game keeps the injury it brought.
TEST_F(GameImport, AGameOfTheClubsLatestDateSetsTheInjuryStatusAnOlderOneDoesNot) {
  const std::string one = exchange_.substr(0, kGameLength);
  const int visitor = static_cast<unsigned char>(one[0]);
  const int id = static_cast<unsigned char>(one[8159]) | (static_cast<unsigned char>(one[8160]) << 8);
  const int day = static_cast<unsigned char>(one[115]);
  ASSERT_GT(day, 1) << "the older copy needs the day before in the same month";
  int copies = 0;
  auto copy = [&](int onDay, int injuredMonth, int injuredDay) {
    std::string game = one;
    game[156] = game[157] = 0;  // no schedule game
    game[104] = static_cast<char>(game[104] + copies++);  // another line score: not the same game again
    game[115] = static_cast<char>(onDay);
    game[16159] = static_cast<char>(injuredMonth);
    game[16209] = static_cast<char>(injuredDay);
    return game;
  };
  auto injuredUntil = [&] {
    if (!league::LoadTeam(visitor, 1, engine::TheGame().Today)) return -1;
    for (int p = 1; p <= 100; ++p) {
      const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
      if (r.Get(records::player::RecordNumber) == id && r.Get(records::player::TeamNumber) == visitor)
        return r.Get(records::player::InjuredUntilMonth) * 100 + r.Get(records::player::InjuredUntilDay);
    }
    return -1;
  };
  struct Step {
    const char* what;
    int onDay, month, dayOfMonth, status;
  };
  const Step steps[] = {
      {"the first game", day, 0, 0, 0},
      {"the same date's second game", day, 7, 4, 704},
      {"an older game", day - 1, 8, 8, 704},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(ImportExchangeFile(Write("Game.BBX", copy(s.onDay, s.month, s.dayOfMonth))).committed) << s.what;
    EXPECT_EQ(injuredUntil(), s.status) << s.what;
  }
}

// The roster's last place never takes a box line: 99 does, 100 does not.
TEST_F(GameImport, ALineMatchedAtTheLastRosterPlaceIsNotPosted) {
  const std::string one = exchange_.substr(0, kGameLength);
  const int visitor = static_cast<unsigned char>(one[0]);
  const int id = static_cast<unsigned char>(one[8159]) | (static_cast<unsigned char>(one[8160]) << 8);
  const int atBats = static_cast<unsigned char>(one[8259]) + static_cast<unsigned char>(one[8259 + 50 * 12]);
  ASSERT_GT(atBats, 0) << "the visitors' first box line bats";
  struct Case {
    int place;
    int posted;
  };
  for (const Case c : {Case{99, atBats}, Case{100, 0}}) {
    BackToTheStart();
    auto& s = league::TeamLoader();
    ASSERT_TRUE(rosters::LoadClubInto(visitor, 1));
    int from = 0;
    for (int p = 1; p <= 100 && from == 0; ++p)
      if (s.GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::RecordNumber) == id) from = p;
    ASSERT_GT(from, 0);
    auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(visitor)];
    const auto to = static_cast<std::size_t>(c.place), at = static_cast<std::size_t>(from);
    ASSERT_EQ(club.Get(records::team::RosterRecordNumbers, to), 0) << "place " << c.place << " is free";
    club.Set(records::team::RosterRecordNumbers, to, club.Get(records::team::RosterRecordNumbers, at));
    club.Set(records::team::RosterRecordNumbers, at, std::int16_t{0});
    std::swap(s.GamePlayers[1][at], s.GamePlayers[1][to]);
    std::swap(s.GamePlayers2[1][at], s.GamePlayers2[1][to]);
    std::swap(s.GamePlayoffStats[1][at], s.GamePlayoffStats[1][to]);
    std::swap(s.PitchCountRecords[1][at], s.PitchCountRecords[1][to]);
    ASSERT_TRUE(league::SaveTeam(visitor, 1));
    ASSERT_TRUE(ImportExchangeFile(Write("Last.BBX", one)).committed);
    EXPECT_EQ(ReplayAtBats(visitor, id), c.posted) << "matched at place " << c.place;
  }
}

// The record book judges the imported game's whole line, its intentional
// walks too, though the season posting's own copy of the game leaves them out,
// dated by its box.
TEST_F(GameImport, TheRecordBookReadsTheWholeLineOfTheImportedGame) {
  std::string one = exchange_.substr(0, kGameLength);
  constexpr std::size_t kIntentional = 8;  // of a box batting line
  one[8259 + kIntentional] = 3;
  one[8259 + 50 * 12 + kIntentional] = 4;
  // The book dates the game by its box's year.
  constexpr std::size_t kYear = 117;
  one[kYear] = static_cast<char>(1931 & 0xff);
  one[kYear + 1] = static_cast<char>(1931 >> 8);
  ASSERT_TRUE(ImportExchangeFile(Write("One.BBX", one)).committed);
  league::League().records.RecordsFolder = league::League().folders.LeagueFolder;
  league::LoadLeagueRecords();
  constexpr int kIntentionalWalks = 16, kSingleGame = 2;
  const auto& entry = league::League().records.Entry(kIntentionalWalks, kSingleGame);
  EXPECT_EQ(entry.Get(records::league_records_entry::Values, 1), 7);
  EXPECT_TRUE(platform::RTrim(entry.Get(records::league_records_entry::Dates, 1)).ends_with("/1931"))
      << entry.Get(records::league_records_entry::Dates, 1);
}

// What the visitors' roster players hold after an import: replay pickoffs
// (the pitching line's byte +22).
struct PlaceCounts {
  int pickoffs = 0;
};
std::vector<PlaceCounts> VisitorCounts(int team) {
  std::vector<PlaceCounts> out(101);
  if (!league::LoadTeam(team, 1, engine::TheGame().Today)) return out;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
    if (r.Get(records::player::TeamNumber) != team) continue;
    out[static_cast<std::size_t>(p)] = {r.bytes[516 + 26 + 22]};
  }
  return out;
}

TEST_F(GameImport, PickoffsAboveNineInOneGameAreNoCount) {
  std::string one = exchange_.substr(0, kGameLength);
  const int visitor = static_cast<unsigned char>(one[0]);
  constexpr std::size_t kHeader = 30000;
  one[kHeader + 29411] = 1;  // the pickoff counts are filled
  struct Case {
    int thrown;
    int added;
  };
  for (const Case c : {Case{10, 0}, Case{2, 2}}) {
    BackToTheStart();
    for (std::size_t p = 0; p < 100; ++p) one[kHeader + 29412 + p] = static_cast<char>(c.thrown);
    ASSERT_TRUE(ImportExchangeFile(Write("Pickoffs.BBX", one)).committed);
    const auto counts = VisitorCounts(visitor);
    int listed = 0;
    for (int p = 1; p <= 100; ++p) {
      if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::TeamNumber) != visitor)
        continue;
      ++listed;
      EXPECT_EQ(counts[static_cast<std::size_t>(p)].pickoffs, c.added) << "place " << p << ", " << c.thrown << " thrown";
    }
    ASSERT_GT(listed, 0);
  }
}

TEST_F(GameImport, TheLineOfAPlayerTradedSinceGoesToHisNewClub) {
  std::string one = exchange_.substr(0, kGameLength);
  // He caught the game and batted twice: his new record counts a game caught.
  constexpr std::size_t kCatcherLine = 13009 + 7 * (1 * 50 + 0);
  one[kCatcherLine] = 1;
  if (static_cast<unsigned char>(one[8259]) + static_cast<unsigned char>(one[8259 + 50 * 12]) < 2) one[8259] = 2;
  const int visitor = static_cast<unsigned char>(one[0]), home = static_cast<unsigned char>(one[1]);
  const int id = static_cast<unsigned char>(one[8159]) | (static_cast<unsigned char>(one[8160]) << 8);
  const int atBats = static_cast<unsigned char>(one[8259]) + static_cast<unsigned char>(one[8259 + 50 * 12]);
  // His new record is the file's last; cut to its first 400 bytes it still
  // holds his names, club and age, and the search still reaches it.
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "his record cut short at the end of the file" : "his record whole");
    BackToTheStart();
    int place = 0;
    ASSERT_TRUE(rosters::LoadClubInto(visitor, 1));
    for (int p = 1; p <= 100 && place == 0; ++p)
      if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::RecordNumber) == id)
        place = p;
    ASSERT_GT(place, 0);
    int to = 1;
    while (to == visitor || to == home) ++to;
    const rosters::TradeOutcome traded = rosters::TradePlayers({.fromTeam = visitor, .places = {place}, .toTeam = to});
    ASSERT_TRUE(traded.done) << traded.message;
    const int moved = traded.newRecords.front();
    if (cut) {
      const fs::path players = folder_ / "BBPLAYER";
      std::string bytes = *platform::ReadWholeFile(players);
      ASSERT_EQ(bytes.size(), static_cast<std::size_t>(moved) * 1200);
      bytes.resize(bytes.size() - 800);
      ASSERT_TRUE(platform::WriteFileAtomically(players, bytes));
    }
    const int gamesBefore = league::League().teams.TeamTable[static_cast<std::size_t>(visitor)].Get(records::team::Wins) +
                           league::League().teams.TeamTable[static_cast<std::size_t>(visitor)].Get(records::team::Losses);
    ASSERT_TRUE(ImportExchangeFile(Write("One.BBX", one)).committed);
    EXPECT_EQ(ReplayAtBats(to, moved), atBats) << "his record on the new club has the game";
    for (int p = 1; p <= 100; ++p) {
      const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
      if (r.Get(records::player::RecordNumber) != moved || r.Get(records::player::TeamNumber) != to) continue;
      EXPECT_EQ(r.bytes[907] | (r.bytes[908] << 8), 1) << "games caught, his at bats as a batter counted";
    }
    EXPECT_EQ(ReplayAtBats(visitor, id), -1) << "nobody on the old club took it";
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(visitor)];
    EXPECT_EQ(club.Get(records::team::Wins) + club.Get(records::team::Losses), gamesBefore + 1);
  }
}

// The pitchers of record's runs of decisions and the clubs' streaks: a win
// after losses starts again at one, a loss after wins at minus one, and a loss
// leaves the longest winning run as it stands (here an old file's -4).
TEST_F(GameImport, ADecisionTurnsTheStreaksAndALossLeavesTheLongestWinningRun) {
  const std::string one = exchange_.substr(0, kGameLength);
  auto byte = [&](std::size_t at) { return static_cast<int>(static_cast<unsigned char>(one[at])); };
  const int winningSide = byte(2) < byte(3) ? 2 : 1, losingSide = 3 - winningSide;
  const int winner = byte(static_cast<std::size_t>(winningSide - 1)), loser = byte(static_cast<std::size_t>(losingSide - 1));
  const int winningPitcher = byte(111), losingPitcher = byte(113);
  ASSERT_GT(winningPitcher, 0);
  ASSERT_GT(losingPitcher, 0);
  constexpr std::size_t kDecisionStreak = 3923, kLongestWinStreak = 3925;
  auto setInt = [](auto& r, std::size_t at, int v) {
    r.bytes[at] = static_cast<std::uint8_t>(v & 0xff);
    r.bytes[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
  };
  auto getInt = [](const auto& r, std::size_t at) { return static_cast<std::int16_t>(r.bytes[at] | (r.bytes[at + 1] << 8)); };
  struct Side {
    int team, pitcher, streak, longest, clubStreak;
  };
  for (const Side& s : {Side{winner, winningPitcher, -3, 0, -3}, Side{loser, losingPitcher, 2, -4, 2}}) {
    ASSERT_TRUE(rosters::LoadClubInto(s.team, 1));
    auto& x = league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(s.pitcher)];
    setInt(x, kDecisionStreak, s.streak);
    setInt(x, kLongestWinStreak, s.longest);
    league::League().teams.TeamTable[static_cast<std::size_t>(s.team)].Set(records::team::Streak, s.clubStreak);
    ASSERT_TRUE(league::SaveTeam(s.team, 1));
  }
  ASSERT_TRUE(ImportExchangeFile(Write("One.BBX", one)).committed);
  struct After {
    int team, pitcher, streak, longest, clubStreak;
  };
  for (const After& a : {After{winner, winningPitcher, 1, 1, 1}, After{loser, losingPitcher, -1, -4, -1}}) {
    SCOPED_TRACE(a.team == winner ? "the winner" : "the loser");
    ASSERT_TRUE(league::LoadTeam(a.team, 1, engine::TheGame().Today));
    const auto& x = league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(a.pitcher)];
    EXPECT_EQ(getInt(x, kDecisionStreak), a.streak);
    EXPECT_EQ(getInt(x, kLongestWinStreak), a.longest);
    EXPECT_EQ(league::League().teams.TeamTable[static_cast<std::size_t>(a.team)].Get(records::team::Streak), a.clubStreak);
  }
}

TEST_F(GameImport, APlayoffGameDecidesItsSeriesAndGoesToThePlayersPlayoffLines) {
  namespace po = records::playoff;
  std::string one = exchange_.substr(0, kGameLength);
  one[29873] = 'Y';
  one[156] = one[157] = 0;
  const int visitor = static_cast<unsigned char>(one[0]), home = static_cast<unsigned char>(one[1]);
  const int winner = static_cast<unsigned char>(one[2]) < static_cast<unsigned char>(one[3]) ? home : visitor;
  const int id = static_cast<unsigned char>(one[8159]) | (static_cast<unsigned char>(one[8160]) << 8);
  // The visitors' first line turned a triple play in right field: the sixth
  // byte of its position 9 fielding line.
  constexpr std::size_t kRightFieldLine = 13009 + 7 * (8 * 50 + 0);
  const std::uint8_t rightFieldTriplePlays = static_cast<std::uint8_t>(one[kRightFieldLine + 5]);
  one[kRightFieldLine + 5] = static_cast<char>(rightFieldTriplePlays + 1);
  // Twelve steals of second cannot be one game's: the playoff line takes none, as a season line.
  constexpr std::size_t kStealsOfSecond = 18870;
  one[kStealsOfSecond] = 12;
  // He caught the game without a chance there, after five games caught in a
  // row: the first update starts the counter again, the game caught makes it
  // one. A hit in an at bat starts his playoff streak.
  constexpr std::size_t kCatcherLine = 13009 + 7 * (1 * 50 + 0), kFirstLineVsLeft = 8259;
  one[kCatcherLine] = 1;
  one[kCatcherLine + 1] = one[kCatcherLine + 2] = one[kCatcherLine + 3] = 0;
  one[kFirstLineVsLeft] = 4;  // at bats against left-handers
  one[kFirstLineVsLeft + 4] = 1;  // a hit
  constexpr std::size_t kGamesCaught = 907;
  ASSERT_TRUE(rosters::LoadClubInto(visitor, 1));
  for (int p = 1; p <= 100; ++p) {
    auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
    if (r.Get(records::player::RecordNumber) == id) r.bytes[kGamesCaught] = 5;
  }
  ASSERT_TRUE(league::SaveTeam(visitor, 1));
  // Series 3 of the first bracket, one win deciding it; series 10 waits for its winner.
  league::LoadPlayoffs();
  auto& bracket = league::League().playoffs.PlayoffTable[1];
  bracket = records::PlayoffRecord{};
  bracket.Set(po::FirstEntrants, 3, visitor);
  bracket.Set(po::SecondEntrants, 3, home);
  bracket.Set(po::WinsNeeded, 1, 1);
  ASSERT_TRUE(league::SavePlayoffs());
  const FileImport done = ImportExchangeFile(Write("Playoff.BBX", one));
  ASSERT_TRUE(done.committed) << (done.problems.empty() ? "" : done.problems.front());
  ASSERT_EQ(done.posted, 1);
  const auto& after = league::League().playoffs.PlayoffTable[1];
  EXPECT_EQ(after.Get(winner == home ? po::SecondEntrantWins : po::FirstEntrantWins, 3), 1);
  EXPECT_EQ(after.Get(po::FirstEntrants, 10), winner) << "the winner of series 3 waits in series 10";
  // The series' first game, where its list of games reads it.
  EXPECT_EQ(platform::Trim(after.Get(po::GameBoxFiles, po::GameIndex(3, 1))), "BOX1");
  EXPECT_EQ(platform::Trim(after.Get(po::GameBoxFiles, po::GameIndex(3, 0))), "");
  EXPECT_EQ(after.Get(po::PlayedMonths(3, 1)), static_cast<unsigned char>(one[116]));
  EXPECT_EQ(after.Get(po::PlayedDays(3, 1)), static_cast<unsigned char>(one[115]));
  const auto city = [](int team) {
    return platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::City));
  };
  EXPECT_EQ(platform::Trim(after.Get(po::GameScoreLines, po::GameIndex(3, 1))),
            city(visitor) + " " + std::to_string(static_cast<unsigned char>(one[2])) + " " + city(home) + " " +
                std::to_string(static_cast<unsigned char>(one[3])));
  EXPECT_EQ(Standings(), "0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 ") << "a playoff game is no regular-season result";
  EXPECT_EQ(ReplayAtBats(visitor, id), 0);
  // His playoff record, read back from the league's files: the triple play at
  // right field, none in his playoff pitching's double plays induced.
  ASSERT_TRUE(league::LoadTeam(visitor, 1, engine::TheGame().Today));
  int place = 0;
  for (int p = 1; p <= 100 && place == 0; ++p)
    if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::RecordNumber) == id) place = p;
  ASSERT_GT(place, 0);
  const auto& playoff = league::TeamLoader().GamePlayoffStats[1][static_cast<std::size_t>(place)];
  constexpr std::size_t kPlayoffRightField = 298 + 10 * 8, kPlayoffPitching = 272;
  EXPECT_EQ(playoff.bytes[kPlayoffRightField + 7], rightFieldTriplePlays + 1);
  EXPECT_EQ(playoff.bytes[kPlayoffPitching + 21], 0);
  constexpr std::size_t kPlayoffStealsOfSecond = 396, kPlayoffHitStreak = 128 + 5, kPlayoffLongestStreak = 128 + 6;
  EXPECT_EQ(playoff.bytes[kPlayoffStealsOfSecond], 0);
  EXPECT_EQ(playoff.bytes[kPlayoffHitStreak], 1);
  EXPECT_EQ(playoff.bytes[kPlayoffLongestStreak], 1);
  const auto& record = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  EXPECT_EQ(record.bytes[kGamesCaught] | (record.bytes[kGamesCaught + 1] << 8), 1);
}

// Whether the playoffs have begun is settled at the start of an import of
// several files: a playoff win the first file posts does not turn the second
// file's game of that date into a playoff game.
TEST_F(GameImport, WhetherThePlayoffsHaveBegunIsSettledOnceForTheImport) {
  namespace po = records::playoff;
  std::string first = exchange_.substr(0, kGameLength);
  first[29873] = 'Y';
  first[156] = first[157] = 0;
  league::LoadPlayoffs();
  auto& bracket = league::League().playoffs.PlayoffTable[1];
  bracket = records::PlayoffRecord{};
  bracket.Set(po::FirstEntrants, 3, static_cast<unsigned char>(first[0]));
  bracket.Set(po::SecondEntrants, 3, static_cast<unsigned char>(first[1]));
  bracket.Set(po::WinsNeeded, 1, 4);
  ASSERT_TRUE(league::SavePlayoffs());
  const PlayoffStart start = PlayoffStartOfImport();
  EXPECT_FALSE(start.begun);
  ASSERT_TRUE(ImportExchangeFile(Write("First.BBX", first), 0, {}, {}, &start).committed);
  EXPECT_TRUE(PlayoffStartOfImport().begun) << "the first file's game is a win of series 3";
  const FileImport second = ImportExchangeFile(Write("Second.BBX", exchange_.substr(kGameLength, kGameLength)), 0, {}, {}, &start);
  ASSERT_TRUE(second.committed) << (second.problems.empty() ? "" : second.problems.front());
  ASSERT_EQ(second.posted, 1);
  league::LoadScores();
  EXPECT_EQ(league::League().schedule.ScoresTable[2].bytes[177], 'L') << "a regular-season game as the import began";
}

TEST_F(GameImport, ASeasonLineKeepsTheCountersAndTheClubItsFieldingTotals) {
  std::string one = exchange_.substr(0, kGameLength);
  auto byte = [&](std::size_t at) { return static_cast<int>(static_cast<unsigned char>(one[at])); };
  const int visitor = byte(0);
  const int id = byte(8159) | (byte(8160) << 8);
  // The visitors' first line: a game at catcher without a chance, no plate
  // appearance and no hit, after five games caught and a three-game streak.
  constexpr std::size_t kCatcherLine = 13009 + 7 * (1 * 50 + 0);
  one[kCatcherLine] = 1;
  one[kCatcherLine + 1] = one[kCatcherLine + 2] = one[kCatcherLine + 3] = 0;
  for (std::size_t hand = 0; hand < 2; ++hand)
    for (std::size_t c = 0; c < 12; ++c) one[8259 + 12 * (hand * 50) + c] = 0;
  constexpr std::size_t kGamesCaught = 907, kHitStreak = 260 + 12 + 5, kPlayingHurt = 1193;
  ASSERT_TRUE(rosters::LoadClubInto(visitor, 1));
  for (int p = 1; p <= 100; ++p) {
    auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
    if (r.Get(records::player::RecordNumber) != id) continue;
    r.bytes[kGamesCaught] = 5;
    r.bytes[kHitStreak] = 3;
  }
  ASSERT_TRUE(league::SaveTeam(visitor, 1));
  // What the club's totals take from the box: every line's games in the
  // field, the side's double and triple plays, and the outs of the lines that
  // started the game as the starters'.
  int fieldingGames = 0, starterOuts = 0;
  for (std::size_t line = 0; line < 25; ++line) {
    for (std::size_t pos = 0; pos < 9; ++pos) fieldingGames += byte(13009 + 7 * (pos * 50 + line));
    const std::size_t pitching = 12159 + 17 * line;
    if (byte(pitching + 1) != 0) starterOuts += byte(pitching + 16);
  }
  const int doublePlays = byte(18580), triplePlays = byte(18583);

  ASSERT_TRUE(ImportExchangeFile(Write("One.BBX", one)).committed);
  const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(visitor)];
  const auto fielding = club.TeamFielding(2);
  EXPECT_EQ(fielding.Get(records::team_fielding::Games), fieldingGames);
  EXPECT_EQ(fielding.Get(records::team_fielding::DoublePlays), doublePlays);
  EXPECT_EQ(fielding.Get(records::team_fielding::TriplePlays), triplePlays);
  EXPECT_EQ(club.bytes[971] | (club.bytes[972] << 8), doublePlays) << "double plays turned";
  EXPECT_EQ(club.bytes[795 + 35] | (club.bytes[795 + 36] << 8), starterOuts) << "starters' outs";
  ASSERT_TRUE(league::LoadTeam(visitor, 1, engine::TheGame().Today));
  int found = 0;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
    if (r.Get(records::player::RecordNumber) != id || r.Get(records::player::TeamNumber) != visitor) continue;
    ++found;
    EXPECT_EQ(r.bytes[kGamesCaught] | (r.bytes[kGamesCaught + 1] << 8), 1) << "a game caught counts, chances or not";
    EXPECT_EQ(r.bytes[kHitStreak], 0) << "no hit ends the streak, also without an at bat";
    EXPECT_EQ(r.bytes[kPlayingHurt], 1) << "he played: one day in a row after the opening day's rest";
  }
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace halvar::exchange
