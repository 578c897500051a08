// A throw-away data root with encyclopedia slot 1 named "Enc", and small
// player and team seasons made to order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "encyclopedia/files.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::testing {

// Makes player and team records to order and gives tests a temporary drive to keep them on. A test
// names only the figures it cares about in a SeasonSpec, MakeSeason turns that into a record,
// AppendImage strings records together and Write puts the string on disk. The order of appending
// sets the record numbers, counted from 1. Left alone, a spec is a right-hander of club 1, aged 27
// in 1927, and so born in 1900.
struct SeasonSpec {
  std::string last{}, first{};
  int team = 1, year = 1927, age = 27;
  int atBats = 0, hits = 0, homeRuns = 0, games = 0;  // replay and real alike
  int pitcherGames = 0, outs = 0, earnedRuns = 0, wins = 0, losses = 0;
  int fieldingPosition = 0, fieldingGames = 0;
  std::string bats = "R", throws = "R";
  std::string abbreviation = "NYA";
};

inline records::PlayerRecord MakeSeason(const SeasonSpec& s) {
  namespace pl = records::player;
  namespace bl = records::batting_line;
  namespace bx = records::batting_extras;
  namespace pt = records::pitching_line;
  namespace fl = records::fielding_line;
  records::PlayerRecord r;
  r.Set(pl::LastName, s.last);
  r.Set(pl::FirstName, s.first);
  r.Set(pl::ShortName, s.last);
  r.Set(pl::TeamNumber, s.team);
  r.Set(pl::Bats, s.bats);
  r.Set(pl::Throws, s.throws);
  r.Set(pl::Age, s.age);
  r.Set(pl::Year, s.year);
  r.Set(encyclopedia::kSeasonTeam, s.abbreviation);
  // Both sets get the same figures, so a test reads the spec's numbers whichever set the code
  // under test uses.
  for (int set = 1; set <= 2; ++set) {
    // Everything against right-handers keeps the sums plain.
    r.BattingVsRight(set).Set(bl::AtBats, s.atBats);
    r.BattingVsRight(set).Set(bl::Hits, s.hits);
    r.BattingVsRight(set).Set(bl::HomeRuns, s.homeRuns);
    r.BattingExtra(set).Set(bx::Games, s.games);
    r.Pitching(set).Set(pt::Games, s.pitcherGames);
    r.Pitching(set).Set(pt::OutsPitched, s.outs);
    r.Pitching(set).Set(pt::EarnedRuns, s.earnedRuns);
    r.Pitching(set).Set(pt::Wins, s.wins);
    r.Pitching(set).Set(pt::Losses, s.losses);
    // Position 0 means that no fielding was asked for, and the fielding lines are then left
    // untouched.
    if (s.fieldingPosition > 0) r.Fielding(s.fieldingPosition, set).Set(fl::Games, s.fieldingGames);
  }
  return r;
}

// Copies the record's bytes exactly as they lie in memory, with nothing between records, so the
// string has the layout of a file of fixed-length records.
template <class R>
void AppendImage(std::string& bytes, const R& r) {
  bytes.append(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
}

// The club is always marked active; for an unused place in the team file, append a blank
// TeamRecord instead.
inline records::TeamRecord MakeTeam(std::string_view city, std::string_view abbreviation, int year, int wins, int losses) {
  namespace tm = records::team;
  records::TeamRecord t;
  t.Set(tm::City, city);
  t.Set(tm::Abbreviation, abbreviation);
  t.Set(tm::Year, year);
  t.Set(tm::Active, 1);
  t.Set(tm::Wins, wins);
  t.Set(tm::Losses, losses);
  return t;
}

class EncyclopediaTest : public FreshStateTest {
 protected:
  // The members are built before this body runs, so the temporary drive already exists. The slot
  // must have its name before PathsOf is asked for that name's paths.
  EncyclopediaTest() {
    league::League().folders.DataDrive = "C:";
    auto& setup = league::League().setup.GameSetup;
    setup.Set(records::game_setup::EncyclopediaChoice, 1);
    setup.Set(records::game_setup::EncyclopediaNames[1], "Enc");
    platform::MakeDirectory(DataRoot());
    paths = *encyclopedia::PathsOf("Enc");
  }
  std::filesystem::path DataRoot() const { return drive.Drive('C') / "vantrel-data" / "baseball"; }
  static void Write(const std::filesystem::path& path, std::string_view bytes) {
    // Season folders do not exist beforehand, so the parents are made first.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
  }
  // A file that cannot be read comes back as an empty string, the same as an empty file, so a size
  // check fails in the ordinary way.
  static std::string Read(const std::filesystem::path& path) { return platform::ReadWholeFile(path).value_or(""); }

  TempDrive drive;
  encyclopedia::Paths paths;
};

}  // namespace halvar::testing
