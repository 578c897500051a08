// A small league on a temporary drive, written with the project's own record
// codecs: three clubs (1 "Harrowgate", 2 "Pell River", 41 "Oskana") of 1990
// with five, five and four players, their extra, playoff and pitch-count
// records and manager records, an era season and a home park. Tests change
// what they need in memory, call `Write()` and load a club with `Load()`.
//
// Header-only so that the test program of every layer can use it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/team_load_stages.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::testing {

// Built from a fresh program state, and leaves one behind.
class FixtureLeague : private FreshProgramState {
 public:
  static constexpr const char* kLeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Fixture League\\";
  static constexpr int kYear = 1990;
  static constexpr int kHomePark = 5;
  static constexpr int kPlayerCount = 14;  // records 1 to 14 of the player files

  FixtureLeague() {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    auto& f = league::League().folders;
    f.ProgramFolder = "C:\\Halvar";
    f.DataDrive = "C:";
    f.LeagueFolder = kLeagueFolder;
    std::filesystem::create_directories(platform::HostPath(f.LeagueFolder));
    league::League().teams.GameType = league::GameKind::League;
    SetEraSeason(kYear, 1, 260, 45, 6, 20);
    SetEraSeason(kYear, 2, 255, 44, 5, 22);
    league::League().parks.ParkTable[kHomePark].Set(records::park::ParkName, "Fixture Field");

    players_.resize(kPlayerCount + 1);
    AddClub(1, "Harrowgate", "Herons", "HAR", 10, 8);
    AddClub(2, "Pell River", "Pikes", "PEL", 8, 10);
    AddClub(41, "Oskana", "Owls", "OSK", 9, 9);
    // Each club: two pitchers (a starter, a reliever), then position players.
    const char* names[kPlayerCount + 1][2] = {
        {"", ""},
        {"Quintrand", "Arvel"}, {"Moskby", "Tavin"}, {"Pellow", "Orrin"}, {"Varsh", "Delmont"}, {"Ickerby", "Joss"},
        {"Tremmel", "Hode"}, {"Arnquist", "Fenn"}, {"Blaycroft", "Ulric"}, {"Sorrow", "Kedd"}, {"Wimbish", "Lars"},
        {"Dunnage", "Pim"}, {"Ferrault", "Oskar"}, {"Gallibrand", "Teo"}, {"Holloway", "Brisk"},
    };
    int number = 1;
    for (int club : {1, 2, 41}) {
      const int count = club == 41 ? 4 : 5;
      for (int place = 1; place <= count; ++place, ++number) {
        Player(number) = MakePlayer(number, club, names[number][0], names[number][1], place <= 2, place == 1);
        Roster(club, place, number);
      }
    }
  }
  FixtureLeague(const FixtureLeague&) = delete;
  FixtureLeague& operator=(const FixtureLeague&) = delete;

  // What the files will hold (before `Write`).
  records::TeamRecord& Team(int n) { return teams_[n]; }
  records::ManagerRecord& Manager(int n) { return managers_[n]; }
  records::PlayerRecord& Player(int number) { return Stored(number).player; }
  records::PlayerExtraRecord& Extra(int number) { return Stored(number).extra; }
  records::PlayoffStatsRecord& Playoff(int number) { return Stored(number).playoff; }
  records::PitchCountRecord& PitchCounts(int number) { return Stored(number).pitches; }
  void Roster(int n, int place, int number) {
    Team(n).Set(records::team::RosterRecordNumbers, static_cast<std::size_t>(place), number);
  }

  // Writes every file of the league folder and puts the manager records in
  // the manager table, as the league's team load leaves them.
  void Write() {
    WriteRecords(records::team::kFileName, records::TeamRecord::kRecordLength, teams_);
    platform::RecordFile players(File(records::player::kFileName), records::PlayerRecord::kRecordLength);
    platform::RecordFile extras(File(records::player_extra::kFileName), records::PlayerExtraRecord::kRecordLength);
    platform::RecordFile playoffs(File(records::playoff_stats::kFileName), records::PlayoffStatsRecord::kRecordLength);
    platform::RecordFile pitches(File(records::pitch_count::kFileName), records::PitchCountRecord::kRecordLength);
    for (int n = 1; n < static_cast<int>(players_.size()); ++n) {
      ASSERT_TRUE(players.Write(n, players_[n].player.span()));
      ASSERT_TRUE(extras.Write(n, players_[n].extra.span()));
      ASSERT_TRUE(playoffs.Write(n, players_[n].playoff.span()));
      ASSERT_TRUE(pitches.Write(n, players_[n].pitches.span()));
    }
    platform::RecordFile managers(File(records::manager::kFileName), records::ManagerRecord::kRecordLength);
    for (auto& [n, m] : managers_) {
      ASSERT_TRUE(managers.Write(records::manager::ManagerRecordNumber(n), m.span()));
      league::League().teams.ManagerTable[static_cast<std::size_t>(n)] = m;
    }
  }

  // Loads club `n` into `slot` the way callers do, for the game's day.
  bool Load(int n, int slot = 1) {
    return league::LoadTeam(n, slot, engine::TheGame().Today);
  }
  // Runs the load only up to and including the player records and their
  // checks, so a test sees what those stages leave before the later ones.
  bool LoadPlayerStages(int n, int slot = 1) {
    const league::LoadTarget target{n, slot, engine::TheGame().Today};
    return league::CheckLoadGuards(target) && league::LoadTeamRecordStage(target) &&
           league::LoadPlayoffStatsStage(target) && league::LoadPlayersStage(target);
  }
  static records::PlayerRecord& Loaded(int place, int slot = 1) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  }
  static records::TeamRecord& LoadedTeam(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }

  static std::filesystem::path File(std::string_view word) {
    return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, word));
  }
  static std::string Contents(std::string_view word) { return platform::ReadWholeFile(File(word)).value_or(""); }
  template <class Record>
  static Record ReadRecord(std::string_view word, std::int64_t number) {
    platform::RecordFile f(File(word), Record::kRecordLength);
    Record r;
    f.Read(number, r.span());
    return r;
  }

  static void SetEraSeason(int year, int league, double hits, double doubles, double triples, double homeRuns) {
    namespace era = records::era;
    records::EraRecord& r = league::League().era.At(year, league);
    r.Set(era::Games, 162);
    r.Set(era::Hits, hits);
    r.Set(era::Doubles, doubles);
    r.Set(era::Triples, triples);
    r.Set(era::HomeRuns, homeRuns);
  }

  TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives

 private:
  struct StoredPlayer {
    records::PlayerRecord player;
    records::PlayerExtraRecord extra;
    records::PlayoffStatsRecord playoff;
    records::PitchCountRecord pitches;
  };

  StoredPlayer& Stored(int number) {
    if (number >= static_cast<int>(players_.size())) players_.resize(static_cast<std::size_t>(number) + 1);
    return players_[static_cast<std::size_t>(number)];
  }

  void AddClub(int n, std::string_view city, std::string_view nickname, std::string_view abbreviation, int wins,
               int losses) {
    namespace team = records::team;
    records::TeamRecord& r = teams_[n];
    r.Set(team::City, city);
    r.Set(team::Nickname, nickname);
    r.Set(team::ManagerName, "Fixture Manager");
    r.Set(team::Year, kYear);
    r.Set(team::League, n <= 40 ? 1 : 2);
    r.Set(team::ParkNumber, kHomePark);
    r.Set(team::Active, 1);
    r.Set(team::Abbreviation, abbreviation);
    r.Set(team::LogoName, std::string(city.substr(0, 4)) + "Logo.jpg");
    r.Set(team::Wins, wins);
    r.Set(team::Losses, losses);
    r.Set(team::RealWins, 85);
    r.Set(team::RealLosses, 77);
    r.Set(team::BattingSplits(team::kSplitAtBats, team::kReplaySet, 1), 180);
    r.Set(team::BattingSplits(team::kSplitAtBats, team::kReplaySet, 2), 420);
    r.TeamPitching(team::kReplaySet).Set(records::team_pitching::FurtherTotalsMarker, 99);
    r.TeamPitching(team::kReplaySet).Set(records::team_pitching::Shutouts, 1);
    r.TeamPitching(team::kReplaySet).Set(records::team_pitching::CompleteGames, 2);
    records::ManagerRecord& m = managers_[n];
    m.Set(records::manager::ParkRepairMarker, 55);
    m.Set(records::manager::TimeZoneMarker, 55);
  }

  static records::PlayerRecord MakePlayer(int number, int club, std::string_view last, std::string_view first,
                                          bool pitcher, bool starter) {
    namespace player = records::player;
    namespace bl = records::batting_line;
    namespace pl = records::pitching_line;
    namespace fl = records::fielding_line;
    records::PlayerRecord p;
    p.Set(player::LastName, last);
    p.Set(player::FirstName, first);
    p.Set(player::ShortName, last);
    p.Set(player::TeamNumber, club);
    p.Set(player::Bats, number % 3 == 0 ? "L" : "R");
    p.Set(player::Throws, number % 4 == 0 ? "L" : "R");
    p.Set(player::Age, 24 + number % 10);
    p.Set(player::Year, kYear);
    p.Set(player::League, club <= 40 ? 1 : 2);
    p.Set(player::HomePark, kHomePark);
    p.Set(player::RecordNumber, number);
    p.Set(player::BuntSacRating, 104);
    p.Set(player::BuntHitRating, 102);
    p.Set(player::ArmCondition, 4);
    p.Set(player::AvailableFromMonth, 1);
    p.Set(player::AvailableFromDay, 1);
    p.Set(player::AvailableToMonth, 12);
    p.Set(player::AvailableToDay, 31);
    p.Set(player::InactivePeriodsMarker, 99);
    p.Set(player::PlatoonLimitsMarker, 11);
    p.Set(player::UpgradeMarkerA, 99);
    p.Set(player::BooOnRoadMarker, 99);
    p.Set(player::ContractYear, kYear);
    p.Set(player::PowerVsLeft, 5);
    p.Set(player::PowerVsRight, 5);
    // A real and a replay line against each hand, and real totals to match.
    for (std::size_t e : {std::size_t{1}, std::size_t{2}, std::size_t{4}, std::size_t{5}}) {
      const bool real = e == 1 || e == 4;
      const int scale = (e <= 3 ? 1 : 2) * (real ? 5 : 1) * (pitcher ? 1 : 4);
      records::BattingLineView b = p.Batting(e);
      b.Set(bl::AtBats, 20 * scale);
      b.Set(bl::Hits, 5 * scale);
      b.Set(bl::Doubles, scale);
      b.Set(bl::HomeRuns, scale / 2);
      b.Set(bl::Walks, 2 * scale);
      b.Set(bl::Strikeouts, 4 * scale);
      records::BattingLineView a = p.PitchingAllowed(e);
      if (pitcher) {
        a.Set(bl::AtBats, 60 * scale);
        a.Set(bl::Hits, 15 * scale);
        a.Set(bl::Walks, 6 * scale);
        a.Set(bl::Strikeouts, 12 * scale);
      }
    }
    records::BattingLineView realBatting = p.RealBattingTotals();
    for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts}) realBatting.Set(f, p.Batting(1).Get(f) + p.Batting(4).Get(f));
    for (auto f : {bl::Doubles, bl::HomeRuns}) realBatting.Set(f, p.Batting(1).Get(f) + p.Batting(4).Get(f));
    if (pitcher) {
      records::BattingLineView realAgainst = p.RealPitchingTotals();
      for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts})
        realAgainst.Set(f, p.PitchingAllowed(1).Get(f) + p.PitchingAllowed(4).Get(f));
      for (int set : {1, 2}) {
        records::PitchingLineView line = p.Pitching(set);
        const int games = set == 1 ? 30 : 6;
        line.Set(pl::Games, games);
        line.Set(pl::GamesStarted, starter ? games : 0);
        line.Set(pl::OutsPitched, starter ? games * 18 : games * 3);
        line.Set(pl::BattersFaced, starter ? games * 26 : games * 4);
        line.Set(pl::EarnedRuns, games * 2);
      }
      p.Fielding(1, 1).Set(fl::Games, 30);
      p.Fielding(1, 2).Set(fl::Games, 6);
    } else {
      const int position = 2 + number % 8;
      p.Fielding(position, 1).Set(fl::Games, 120);
      p.Fielding(position, 2).Set(fl::Games, 18);
      p.Set(player::RangeRating, static_cast<std::size_t>(position), 6);
    }
    p.BattingExtra(1).Set(records::batting_extras::Games, pitcher ? 30 : 120);
    p.BattingExtra(2).Set(records::batting_extras::Games, pitcher ? 6 : 18);
    return p;
  }

  template <class Record>
  static void WriteRecords(std::string_view word, std::size_t length, std::map<int, Record>& records) {
    platform::RecordFile f(File(word), length);
    for (auto& [n, r] : records) ASSERT_TRUE(f.Write(n, r.span()));
  }

  TempDrive drive_;
  std::map<int, records::TeamRecord> teams_;
  std::map<int, records::ManagerRecord> managers_;
  // A deque: growing it keeps every reference handed out, so Player(15) = Player(3) copies a live record.
  std::deque<StoredPlayer> players_;
};

// One player case for a table of load tests: a place of club 1 (1 starter,
// 2 reliever, 3 to 5 position players; the record number equals the place),
// what to set before the load, the player's edit, and what the loaded place holds.
struct PlayerLoadCase {
  const char* name;
  int place;
  std::function<void(records::PlayerRecord&)> edit;
  std::function<void(const records::PlayerRecord&)> check;
  std::function<void(FixtureLeague&)> setup = [](FixtureLeague&) {};
};

// Runs each case on a fresh fixture league, loading club 1 into slot 1 up to
// the player checks.
inline void RunPlayerLoadCases(const std::vector<PlayerLoadCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    c.setup(league);
    c.edit(league.Player(c.place));
    league.Write();
    ASSERT_TRUE(league.LoadPlayerStages(1));
    c.check(FixtureLeague::Loaded(c.place));
  }
}

}  // namespace halvar::testing
