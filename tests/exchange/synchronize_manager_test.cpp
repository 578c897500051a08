// The synchroniser over games that arrived out of calendar order, and the
// manager import of a club's manager file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "engine/core/game_state.h"
#include "exchange/game_import.h"
#include "exchange/manager_import.h"
#include "exchange/synchronize.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/league_swap.h"
#include "league/files/program_files.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/game_score_record.h"
#include "records/league_records_entry.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "rosters/roster_form_plan.h"
#include "season/box/box_file.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"

namespace halvar::exchange {
namespace {

namespace fs = std::filesystem;

fs::path LeagueHost() { return platform::HostPath(league::League().folders.LeagueFolder); }

namespace re = records::league_records_entry;

fs::path LeagueBook() { return LeagueHost() / std::string(league::kRecordsFileName); }
fs::path AllTimeBook() { return platform::HostPath(league::AllTimeRecordsFolder()) / std::string(league::kRecordsFileName); }

// A book file's marks of one set, each as "category value holder team opponent date".
std::multiset<std::string> MarksOf(const fs::path& book, int set) {
  std::multiset<std::string> marks;
  const std::string bytes = platform::ReadWholeFile(book).value_or("");
  for (int c = 1; c <= re::kCategories; ++c) {
    const std::size_t at = static_cast<std::size_t>(re::RecordNumber(c, set) - 1) * re::kRecordLength;
    if (at + re::kSize > bytes.size()) break;
    records::LeagueRecordsEntry e;
    std::memcpy(e.bytes.data(), bytes.data() + at, re::kSize);
    for (std::size_t p = 1; p <= re::kPlaces; ++p)
      if (e.Get(re::Values, p) != 0)
        marks.insert(std::to_string(c) + " " + std::to_string(e.Get(re::Values, p)) + " " +
                     platform::Trim(e.Get(re::Holders, p)) + " " + platform::Trim(e.Get(re::Teams, p)) + " " +
                     platform::Trim(e.Get(re::Opponents, p)) + " " + platform::Trim(e.Get(re::Dates, p)));
  }
  return marks;
}

// Game `n`'s date as the book writes it and its clubs' abbreviations.
struct GameOf {
  std::string date, visitor, home;
};
GameOf ScoredGame(int n) {
  const auto& lg = league::League();
  const auto& s = std::as_const(lg.schedule).ScoresTable[static_cast<std::size_t>(n)];
  auto club = [&](int team) {
    return platform::Trim(lg.teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::Abbreviation));
  };
  return {std::to_string(s.Get(records::game_score::Month)) + "/" + std::to_string(s.Get(records::game_score::Day)) +
              "/" + std::to_string(s.Get(records::game_score::Year)),
          club(s.Get(records::game_score::VisitorTeam)), club(s.Get(records::game_score::HomeTeam))};
}

TEST(Synchronize, PutsGamesThatArrivedLateBackInCalendarOrder) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  // The games of two days, the second day's posted first.
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 3), 0);
  league::LoadScores();
  const int played = league::League().schedule.ScoresCount;
  std::vector<int> all;
  for (int n = 1; n <= played; ++n) all.push_back(n);
  const ExportOutcome out = ExportGames(all, "Both days");
  ASSERT_TRUE(out.written);
  const std::string bytes = *platform::ReadWholeFile(out.path);
  const std::size_t half = static_cast<std::size_t>(played / 2) * kGameLength;
  // A second installation of the season, untouched, takes the two halves late day first.
  testing::SeasonGame statistician{"1927", "AL"};
  const std::string folder = league::League().folders.LeagueFolder;
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "Late.BBX", bytes.substr(half)));
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "Early.BBX", bytes.substr(0, half)));
  ASSERT_TRUE(ImportExchangeFile(LeagueHost() / "Late.BBX").committed);
  ASSERT_TRUE(ImportExchangeFile(LeagueHost() / "Early.BBX").committed);
  auto dates = [] {
    std::vector<int> d;
    const auto& s = std::as_const(league::League().schedule);
    for (int n = 1; n <= s.ScoresCount; ++n) {
      const auto& e = s.ScoresTable[static_cast<std::size_t>(n)];
      d.push_back(e.Get(records::game_score::Month) * 100 + e.Get(records::game_score::Day));
    }
    return d;
  };
  std::vector<int> arrived = dates();
  ASSERT_FALSE(std::is_sorted(arrived.begin(), arrived.end()));

  std::vector<std::string> stages;
  // The games go out and back in through the program folder.
  const fs::path carried = platform::HostPath(league::League().folders.ProgramFolder) / "Synchronize.bbx";
  bool carriedOnImport = false;
  const Synchronization done = SynchronizeLeague([&](const std::string& s) {
    stages.push_back(s);
    if (s == "Importing games...") carriedOnImport = platform::FileExists(carried);
  });
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_EQ(stages, (std::vector<std::string>{"Exporting games...", "Reseting statistics...", "Importing games..."}));
  EXPECT_EQ(done.games, played);
  std::vector<int> now = dates();
  EXPECT_TRUE(std::is_sorted(now.begin(), now.end()));
  EXPECT_EQ(static_cast<int>(now.size()), played);
  EXPECT_EQ(league::League().folders.LeagueFolder, folder);
  EXPECT_TRUE(fs::exists(done.kept));
  EXPECT_TRUE(carriedOnImport);
  EXPECT_FALSE(platform::FileExists(carried));
  EXPECT_FALSE(fs::exists(LeagueHost().string() + ".synchronizing"));
  // Game 1's box is now the first day's.
  season::BoxState box;
  ASSERT_EQ(season::ReadBoxFile(season::LeagueGameBox(1), box).fault, season::BoxFileFault::None);
  EXPECT_EQ(box.BoxSummary.bytes[116] * 100 + box.BoxSummary.bytes[115], now.front());

  // A played game whose box is gone refuses the whole, and nothing changes.
  fs::remove(LeagueHost() / "BOX2.BOX");
  const Synchronization refused = SynchronizeLeague();
  EXPECT_FALSE(refused.done);
  EXPECT_NE(refused.message.find("no box file"), std::string::npos) << refused.message;
  EXPECT_EQ(dates(), now);
}

// A box the export could not read again refuses the whole before anything
// is written; a game the import refuses is told as it is refused, and the
// league as it was, kept beside, is the one copy of it.
TEST(Synchronize, RefusesADamagedBoxAndTellsEachRefusedGameAsItComes) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 3), 0);
  league::LoadScores();
  const int played = league::League().schedule.ScoresCount;
  const fs::path seasons = LeagueHost().parent_path();
  auto beside = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(seasons)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = beside();
  const std::string box3 = *platform::ReadWholeFile(LeagueHost() / "BOX3.BOX");
  for (const std::string& cut : {box3.substr(0, 1000), std::string(), std::string(box3.size(), '\x41')}) {
    ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "BOX3.BOX", cut));
    const Synchronization refused = SynchronizeLeague();
    EXPECT_FALSE(refused.done);
    EXPECT_TRUE(refused.damaged) << cut.size();
    EXPECT_NE(refused.message.find("BOX3.BOX of the played game 3 is damaged"), std::string::npos) << refused.message;
    EXPECT_EQ(beside(), before) << "no copy made";
  }
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "BOX3.BOX", box3));

  // The first game's scheduled visitor changed: its box no longer matches the schedule.
  season::BoxState box;
  ASSERT_EQ(season::ReadBoxFile(season::LeagueGameBox(1), box).fault, season::BoxFileFault::None);
  const int k = box.BoxSummary.bytes[156] | (box.BoxSummary.bytes[157] << 8);
  auto& game = league::League().schedule.ScheduleTable[static_cast<std::size_t>(k)];
  const int visitor = game.Get(records::schedule_game::VisitorTeam);
  game.Set(records::schedule_game::VisitorTeam, visitor == 8 ? 7 : 8);
  ASSERT_TRUE(league::SaveSchedule());
  // Its single-game marks in the league's book: no game posted again makes them, and they stay.
  const GameOf refusedGame = ScoredGame(1);
  std::vector<std::string> itsMarks;
  for (const std::string& mark : MarksOf(LeagueBook(), 2))
    if (mark.ends_with(" " + refusedGame.visitor + " " + refusedGame.home + " " + refusedGame.date) ||
        mark.ends_with(" " + refusedGame.home + " " + refusedGame.visitor + " " + refusedGame.date))
      itsMarks.push_back(mark);
  ASSERT_FALSE(itsMarks.empty());
  std::vector<std::string> heard;
  const Synchronization done = SynchronizeLeague(
      [&](const std::string& stage) { heard.push_back(stage); },
      [&](const std::string& line, const std::string& message) {
        EXPECT_NE(line.find("Will Not Be Imported!"), std::string::npos);
        heard.push_back("refused: " + message);
      });
  ASSERT_TRUE(done.done) << done.message;
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[2], "Importing games...");
  EXPECT_NE(heard[3].find("do not match the schedule"), std::string::npos) << heard[3];
  EXPECT_EQ(done.games, played - 1);
  EXPECT_EQ(done.refused.size(), 1u);
  // The game left out is in the league as it was, whole.
  EXPECT_EQ(*platform::ReadWholeFile(fs::path(done.kept) / "BOX3.BOX"), box3);
  EXPECT_TRUE(platform::FileExists(fs::path(done.kept) / ("BOX" + std::to_string(played) + ".BOX")));
  EXPECT_FALSE(platform::FileExists(LeagueHost() / ("BOX" + std::to_string(played) + ".BOX")));
  EXPECT_FALSE(platform::FileExists(LeagueHost() / league::kSwapMarkFileName));
  const auto after = MarksOf(LeagueBook(), 2);
  for (const std::string& mark : itsMarks) EXPECT_EQ(after.count(mark), 1u) << mark;
}

// Both books after a synchronisation are as a posting of the same games into
// books without them leaves them: each mark of the games entered once, and
// the marks no game posted again makes (another season's, one of the same
// date and clubs from elsewhere) kept where they stand.
TEST(Synchronize, LeavesEachRecordBookAsAFreshPostingOfTheGames) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "3"}, 5), 0);
  ASSERT_EQ(league::League().rules.LeagueRules.Get(records::league_rules::AllTimeRecords), 1);
  league::LoadScores();
  const GameOf first = ScoredGame(1);
  // Books with no mark of these games: a category the games entered holds
  // three planted marks, one of a single game on the first game's date
  // between its clubs, one of an earlier season, and a season mark.
  const std::string played = *platform::ReadWholeFile(LeagueBook());
  int category = 0;
  for (int c = 1; c <= re::kCategories && category == 0; ++c) {
    const std::size_t at = static_cast<std::size_t>(re::RecordNumber(c, 2) - 1) * re::kRecordLength;
    if (played[at] != 0 || played[at + 1] != 0) category = c;
  }
  ASSERT_NE(category, 0);
  std::string planted(static_cast<std::size_t>(re::kCategories * re::kSets) * re::kRecordLength, '\0');
  auto plant = [&](int set, std::size_t place, int value, const std::string& date) {
    records::LeagueRecordsEntry e;
    const std::size_t at = static_cast<std::size_t>(re::RecordNumber(category, set) - 1) * re::kRecordLength;
    std::memcpy(e.bytes.data(), planted.data() + at, re::kSize);
    e.Set(re::Values, place, value);
    e.Set(re::Holders, place, "Oldfield");
    e.Set(re::Teams, place, first.visitor);
    e.Set(re::Opponents, place, set == 2 ? first.home : std::string());
    e.Set(re::Dates, place, date);
    std::memcpy(planted.data() + at, e.bytes.data(), re::kSize);
  };
  plant(2, 1, 90, first.date);
  plant(2, 2, 80, first.date.substr(0, first.date.size() - 4) + "1926");
  plant(1, 1, 900, "1926");
  const std::vector<std::string> plantedMarks = {
      std::to_string(category) + " 90 Oldfield " + first.visitor + " " + first.home + " " + first.date,
      std::to_string(category) + " 80 Oldfield " + first.visitor + " " + first.home + " " +
          first.date.substr(0, first.date.size() - 4) + "1926"};
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueBook(), planted));
  ASSERT_TRUE(platform::WriteFileAtomically(AllTimeBook(), planted));

  const Synchronization fresh = SynchronizeLeague();
  ASSERT_TRUE(fresh.done) << fresh.message;
  EXPECT_EQ(fresh.note, "");
  const std::string leagueFresh = *platform::ReadWholeFile(LeagueBook());
  const std::string allTimeFresh = *platform::ReadWholeFile(AllTimeBook());
  for (const fs::path& book : {LeagueBook(), AllTimeBook()}) {
    const auto games = MarksOf(book, 2);
    EXPECT_GT(games.size(), plantedMarks.size()) << book;
    for (const std::string& mark : plantedMarks) EXPECT_EQ(games.count(mark), 1u) << book << ": " << mark;
    EXPECT_EQ(MarksOf(book, 1).count(std::to_string(category) + " 900 Oldfield " + first.visitor + "  1926"), 1u)
        << book;
  }

  // Posted again over the books that hold them, the games leave both as they were.
  const Synchronization again = SynchronizeLeague();
  ASSERT_TRUE(again.done) << again.message;
  EXPECT_EQ(*platform::ReadWholeFile(LeagueBook()), leagueFresh);
  EXPECT_EQ(*platform::ReadWholeFile(AllTimeBook()), allTimeFresh);
}

// The league's book finds a season holder by name and club of any year (a
// new season goes on in the same book): an earlier season's mark of a player
// who plays on, in a list of this season's marks his total never reaches,
// keeps its value, and he enters no second time.
TEST(Synchronize, KeepsAnEarlierSeasonsMarkOfAPlayerWhoPlaysOn) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "3"}, 5), 0);
  std::string book = *platform::ReadWholeFile(LeagueBook());
  const auto& names = league::League().names.RecordCategoryNames;
  // A count that only grows, its list full and its fifth below its fourth.
  int category = 0;
  records::LeagueRecordsEntry e;
  std::size_t at = 0;
  for (int c = 1; c <= re::kCategories && category == 0; ++c) {
    const std::string name = platform::Trim(names[static_cast<std::size_t>(c)]);
    if (name != "At Bats" && name != "Hits" && name != "Runs" && name != "Total Bases") continue;
    at = static_cast<std::size_t>(re::RecordNumber(c, 1) - 1) * re::kRecordLength;
    std::memcpy(e.bytes.data(), book.data() + at, re::kSize);
    if (e.Get(re::Values, re::kPlaces) > 0 && e.Get(re::Values, re::kPlaces - 1) > e.Get(re::Values, re::kPlaces))
      category = c;
  }
  ASSERT_NE(category, 0);
  // The fifth's holder held the list's best a season before, and has no more than that fifth now.
  const std::string holder = platform::Trim(e.Get(re::Holders, re::kPlaces));
  const std::string team = platform::Trim(e.Get(re::Teams, re::kPlaces));
  const int best = e.Get(re::Values, 1) + 100;
  for (std::size_t p = re::kPlaces; p > 1; --p) {
    e.Set(re::Values, p, e.Get(re::Values, p - 1));
    e.Set(re::Holders, p, platform::Trim(e.Get(re::Holders, p - 1)));
    e.Set(re::Teams, p, platform::Trim(e.Get(re::Teams, p - 1)));
    e.Set(re::Opponents, p, platform::Trim(e.Get(re::Opponents, p - 1)));
    e.Set(re::Dates, p, platform::Trim(e.Get(re::Dates, p - 1)));
  }
  e.Set(re::Values, 1, best);
  e.Set(re::Holders, 1, holder);
  e.Set(re::Teams, 1, team);
  e.Set(re::Opponents, 1, std::string());
  e.Set(re::Dates, 1, "1926");
  std::memcpy(book.data() + at, e.bytes.data(), re::kSize);
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueBook(), book));

  const Synchronization done = SynchronizeLeague();
  ASSERT_TRUE(done.done) << done.message;
  const auto marks = MarksOf(LeagueBook(), 1);
  const std::string his = std::to_string(category) + " " + std::to_string(best) + " " + holder + " " + team + "  1926";
  EXPECT_EQ(marks.count(his), 1u) << his;
  const std::string prefix = std::to_string(category) + " ";
  EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                          [&](const std::string& m) {
                            return m.starts_with(prefix) && m.find(" " + holder + " " + team + " ") != std::string::npos;
                          }),
            1);
}

TEST(ManagerImport, TakesTheClubsSettingsFromItsFileAndDeletesIt) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& loader = league::TeamLoader();
  ASSERT_TRUE(league::LoadTeam(2, 1, engine::TheGame().Today));
  const int opener = loader.GamePlayers2[1][3].Get(records::player_extra::PullStarterOpener);
  const auto written = rosters::ExportManager({1, 2}, {5, 1, 1927});
  ASSERT_TRUE(written);
  const fs::path file = platform::HostPath(*written);
  std::string bytes = *platform::ReadWholeFile(file);
  // Place 3: runs before the starter is pulled 7, an opener code past the list.
  bytes[records::manager::ExportPullStarterAfterRuns.offset + 2] = 7;
  bytes[records::manager::ExportPitcherUsageCode.offset + 2] = 20;
  // Its set-up value against left-handers 9 and its rotation value 15, which
  // no chart shows, and its closer value 4, which one does: all go in as the
  // file carries them (the charts clear theirs when they are shown).
  bytes[records::manager::ExportPitchingDepth.OffsetOf(3, 4)] = 9;
  bytes[records::manager::ExportPitchingDepth.OffsetOf(3, 1)] = 15;
  bytes[records::manager::ExportPitchingDepth.OffsetOf(3, 6)] = 4;
  ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));

  const struct {
    int team;
    const char* problem;
  } refused[] = {{0, "no club 1 to 80"}, {81, "no club 1 to 80"}, {20, "does not field"}};
  for (const auto& c : refused) {
    std::string other = bytes;
    other[records::manager::ExportTeamNumber.offset] = static_cast<char>(c.team);
    const fs::path path = LeagueHost() / "Other.MAN";
    ASSERT_TRUE(platform::WriteFileAtomically(path, other));
    const ManagerImport done = ImportManagerFile(path);
    EXPECT_FALSE(done.done) << c.team;
    EXPECT_NE(done.message.find(c.problem), std::string::npos) << c.team << ": " << done.message;
    EXPECT_TRUE(platform::FileExists(path)) << c.team;
    fs::remove(path);
  }

  const ManagerImport done = ImportManagerFile(file);
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_NE(done.message.find("manager is updated."), std::string::npos);
  EXPECT_TRUE(done.deleted);
  EXPECT_FALSE(platform::FileExists(file));
  // The program folder's scratch copy keeps the file's two records, each at its 20000-byte place.
  const auto scratch = platform::ReadWholeFile(league::ProgramFilePath("TEMPCOACH").host);
  ASSERT_TRUE(scratch);
  const std::size_t managerSize = league::League().teams.ManagerTable[2].bytes.size();
  const std::size_t lineupSize = league::League().teams.LineupTable[2].bytes.size();
  ASSERT_GE(scratch->size(), 20000 + lineupSize);
  EXPECT_EQ(scratch->substr(0, managerSize), bytes.substr(0, managerSize));
  EXPECT_EQ(scratch->substr(20000, lineupSize), bytes.substr(20000, lineupSize));
  // The club saved from team slot 1 as the import left it: no range test of its own.
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::SetupRole, 1), 9);
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::RotationSlot), 15);
  ASSERT_TRUE(league::LoadTeam(2, 1, engine::TheGame().Today));
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::PullStarterAfterRuns), 7);
  // The club's next load sets a rotation value past 14 and a bullpen value past 7 back to 0.
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::SetupRole, 1), 0);
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::RotationSlot), 0);
  EXPECT_EQ(loader.GamePlayers[1][3].Get(records::player::CloserRole, 1), 4);
  EXPECT_EQ(loader.GamePlayers2[1][3].Get(records::player_extra::PullStarterOpener), opener);
  EXPECT_EQ(league::League().teams.ManagerTable[2].Get(records::manager::ExportPitcherUsageCode, 3), 0);
}

}  // namespace
}  // namespace halvar::exchange
