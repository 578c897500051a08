// The film of a posted game: one record an entry, each entry's image at the
// start of its record with zero bytes after it, and the file ending at the
// last entry's image.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "records/film_entry_record.h"
#include "records/league_rules_record.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "season/posting/won_lost_film.h"
#include "support/posted_league.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace fe = records::film_entry;

class GameFilmTest : public testing::PostedLeagueTest {};

TEST_F(GameFilmTest, EveryEntryLandsAtItsRecordAndTheFileEndsAtTheLastImage) {
  PlayGame(1927);
  league::League().rules.LeagueRules.Set(records::league_rules::GameFilmsComputer, 1);
  league::League().rules.LeagueRules.Set(records::league_rules::GameFilmsHuman, 1);
  const int count = G().FilmEntryCount;
  ASSERT_GT(count, 2);
  ASSERT_TRUE(PostBothClubs());

  const auto path = league::leaguefile::InFolder(league::League().folders.LeagueFolder, Posting().FilmFileName).host;
  const auto film = platform::ReadWholeFile(path);
  ASSERT_TRUE(film);
  ASSERT_EQ(film->size(), static_cast<std::size_t>(count - 1) * fe::kRecordLength + fe::kSize);
  for (int k = 1; k <= count; ++k) {
    SCOPED_TRACE(k);
    const std::size_t at = static_cast<std::size_t>(k - 1) * fe::kRecordLength;
    records::FilmEntryRecord r;
    std::memcpy(r.bytes.data(), film->data() + at, fe::kSize);
    EXPECT_EQ(r.Get(fe::EntryCount), count);
    EXPECT_EQ(r.Get(fe::Heading), std::string(std::as_const(G().GameFilm)[At(k)].Heading()));
    if (k < count) {
      EXPECT_EQ(film->substr(at + fe::kSize, fe::kRecordLength - fe::kSize), std::string(73, '\0'));
    }
  }
}

// A film of the same clubs on the same date is written over in place, under
// the one name the box and the zip build: the entries land at their records
// and an older, longer film's later records stay as they were.
TEST_F(GameFilmTest, AFilmOfTheSameClubsThatDayIsWrittenOverInPlace) {
  auto keepFilms = [] {
    league::League().rules.LeagueRules.Set(records::league_rules::GameFilmsComputer, 1);
    league::League().rules.LeagueRules.Set(records::league_rules::GameFilmsHuman, 1);
  };
  PlayGame(1927);
  keepFilms();
  ASSERT_TRUE(PostBothClubs());
  const std::string first = Posting().FilmFileName;
  EXPECT_EQ(first.find("-2.flm"), std::string::npos) << first;
  const auto host = league::leaguefile::InFolder(league::League().folders.LeagueFolder, first).host;
  // An older film longer than any game's: every record filled.
  constexpr std::size_t kOldRecords = 301;
  const std::string older(kOldRecords * fe::kRecordLength, 'A');
  ASSERT_TRUE(platform::WriteFileAtomically(host, older));
  pristine_ = testing::SnapshotLeague();
  PlayGame(1927);
  keepFilms();
  const int count = G().FilmEntryCount;
  ASSERT_GT(count, 2);
  ASSERT_TRUE(PostBothClubs());
  EXPECT_EQ(Posting().FilmFileName, first);
  const auto film = platform::ReadWholeFile(host);
  ASSERT_TRUE(film);
  ASSERT_EQ(film->size(), older.size());
  for (int k = 1; k <= count; ++k) {
    SCOPED_TRACE(k);
    records::FilmEntryRecord r;
    std::memcpy(r.bytes.data(), film->data() + static_cast<std::size_t>(k - 1) * fe::kRecordLength, fe::kSize);
    EXPECT_EQ(r.Get(fe::EntryCount), count);
    EXPECT_EQ(r.Get(fe::Heading), std::string(std::as_const(G().GameFilm)[At(k)].Heading()));
  }
  const std::size_t rest = static_cast<std::size_t>(count) * fe::kRecordLength;
  EXPECT_EQ(film->substr(rest), older.substr(rest));
}

// The film is named by the clubs' trimmed cities, also where another active
// club shares one: the box's clicked play, the film page and the zip look
// for it by them.
TEST_F(GameFilmTest, AFilmIsNamedByTheCitiesAlsoWhereAnotherClubSharesOne) {
  PlayGame(1927);
  league::League().rules.LeagueRules.Set(records::league_rules::GameFilmsComputer, 1);
  league::League().rules.LeagueRules.Set(records::league_rules::GameFilmsHuman, 1);
  auto& clubs = league::League().teams.TeamTable;
  const int visitor = league::Game().SideTeamNumber[1], home = league::Game().SideTeamNumber[2];
  int other = 0;
  for (int t = 1; t < static_cast<int>(clubs.size()) && other == 0; ++t)
    if (t != visitor && t != home && clubs[At(t)].Get(records::team::Active) == 1) other = t;
  ASSERT_NE(other, 0);
  clubs[At(other)].Set(records::team::City, clubs[At(visitor)].Get(records::team::City));
  const std::string cities = platform::Trim(clubs[At(visitor)].Get(records::team::City)) + " at " +
                             platform::Trim(clubs[At(home)].Get(records::team::City));
  ASSERT_TRUE(PostBothClubs());
  EXPECT_NE(Posting().FilmFileName.find(" " + cities), std::string::npos) << Posting().FilmFileName;
}

}  // namespace
}  // namespace halvar::season
