// The new-season commands and the ratings import from an earlier season.
#include "devtools/feeds/new_season.h"

#include <functional>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_lines.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "league/corrections/list_files.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
using platform::Trim;

namespace lists = league::corrections::lists;
namespace fl = records::fielding_line;

// Carries the clubs and players of a league over to another year, or copies ratings into them from
// another season. The commands give WalkClubs one change for the club and one for each player, and
// run it inside FeedCommit. WalkClubs brings one club at a time into slot 1, applies the changes
// to the loaded records in place and saves them before the next club takes the slot. The year
// correction afterwards goes through the league-wide player table too, while the ratings import
// uses that table to hold the source season. A change that returns false ends the walk, and the
// command returns 1.
bool CheckInningsRow(const std::vector<std::string>& v, std::string& why) {
  if (v.size() == 1 && !Trim(v[0]).empty()) return true;
  why = "a line holds one last name";
  return false;
}

// The shape is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const lists::ListShape& InningsListShape() {
  static const lists::ListShape shape{.fileName = kProjectionInningsFile,
                                      .tableSections = {""},
                                      .check = &CheckInningsRow,
                                      .form = lists::ListForm::Rows};
  return shape;
}

// A listed player of the projection's year or earlier gets nine innings a game
// at each fielding position (catcher to right field) that has none.
void FillListedInnings(records::PlayerRecord& p) {
  // Tests the record's own year against the fixed 2020, so the caller must set the year first. A
  // correction to 2020 gives players 2019 and they pass; one to 2022 gives 2021 and nothing is
  // filled.
  if (p.Get(pr::Year) > kProjectionYear) return;
  const std::string last = Trim(p.Get(pr::LastName));
  bool listed = false;
  // Only the last name is compared, with its case, so one row covers every player who bears that
  // name.
  for (const auto& row : lists::ProgramCorrectionList(InningsListShape()).Table(""))
    listed = listed || Trim(row.values[0]) == last;
  if (!listed) return;
  // Starts at 2, leaving the pitcher's innings alone. A position with 120 games and no innings
  // gets 1080; innings already there are kept.
  for (std::size_t pos = 2; pos <= 9; ++pos)
    if (p.Get(pr::InningsAtPosition, pos) == 0)
      p.Set(pr::InningsAtPosition, pos, 9 * p.Fielding(static_cast<int>(pos), 1).Get(fl::Games));
}

std::string PlayerNamed(const records::PlayerRecord& p, int team) {
  return Trim(p.Get(pr::FirstName)) + " " + Trim(p.Get(pr::LastName)) + " of team " + std::to_string(team);
}

// Every active club through slot 1: `change` on the club and each place that
// holds a player; false (nothing kept) at the first refusal.
bool WalkClubs(const std::function<bool(int team, records::TeamRecord&, std::string*)>& club,
               const std::function<bool(int team, records::PlayerRecord&, std::string*)>& player, std::string* problem,
               bool emptySlotsFirst = false) {
  auto& teams = league::League().teams.TeamTable;
  auto& players = league::TeamLoader().GamePlayers[1];
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    if (teams[static_cast<std::size_t>(t)].Get(tr::Active) != 1) continue;
    // Clears every slot before the load, so that nothing of the club before can remain in a place
    // the new one does not fill. The ratings import asks for this.
    if (emptySlotsFirst)
      for (std::size_t s = 0; s < league::TeamLoader().GamePlayers.size(); ++s) league::TeamLoader().GamePlayers[s].Clear();
    if (!LoadTeamInto(1, t)) {
      if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
      return false;
    }
    auto& team = teams[static_cast<std::size_t>(t)];
    // The club's change runs before its players', so a refusal here comes before any player of
    // this club is touched.
    if (!club(t, team, problem)) return false;
    for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
      // A record number of zero or less marks an empty place, which must not be changed as if it
      // held a player.
      if (team.Get(tr::RosterRecordNumbers, place) <= 0) continue;
      if (!player(t, players[place], problem)) return false;
    }
    // Saved before the loop reuses slot 1. When a later club refuses, the earlier ones have
    // already been saved here; taking them back is left to the commit around the walk.
    if (!SaveTeamFrom(1, t, problem)) return false;
  }
  return true;
}

// Replaces any narrower span, so limits left by the old season's transactions do not carry over.
void WholeYear(records::PlayerRecord& p) {
  p.Set(pr::AvailableFromMonth, 1);
  p.Set(pr::AvailableFromDay, 1);
  p.Set(pr::AvailableToMonth, 12);
  p.Set(pr::AvailableToDay, 31);
}

// Team 1 stands for the whole league's year, whether or not it is active.
int TeamOneYear() { return league::League().teams.TeamTable[1].Get(tr::Year); }

}  // namespace

// Runs at once and says nothing; each run takes the league on a year again.
int NewYearTool(const DevtoolSettings&, DevtoolOutput& out) {
  const bool ok = FeedCommit("new year", out, ClubFiles(), [&](std::string* problem) {
    return WalkClubs(
        [](int t, records::TeamRecord& team, std::string* why) {
          // 32767 is the largest signed 16-bit number. Testing before adding lets 32766 go on to
          // 32767 and refuses the step after it.
          if (team.Get(tr::Year) >= 32767) {
            if (why) *why = "Team " + std::to_string(t) + "'s year 32767 cannot go on a year.";
            return false;
          }
          team.Set(tr::Year, team.Get(tr::Year) + 1);
          return true;
        },
        [](int t, records::PlayerRecord& p, std::string* why) {
          // Both limits are tested before either field is set, so a refused player keeps his age
          // and year together.
          if (p.Get(pr::Age) >= 255 || p.Get(pr::Year) >= 32767) {
            if (why) *why = PlayerNamed(p, t) + ": an age of 255 or a year of 32767 cannot go on a year.";
            return false;
          }
          p.Set(pr::Age, p.Get(pr::Age) + 1);
          p.Set(pr::Year, p.Get(pr::Year) + 1);
          WholeYear(p);
          return true;
        },
        problem);
  });
  return ok ? 0 : 1;
}

int ProjectionFirstStepTool(const DevtoolSettings&, DevtoolOutput& out) {
  out.SetBusy(true);
  // WalkClubs takes the active clubs and their years from this table, so it is read in before the
  // walk.
  league::LoadLeagueTeams();
  const bool ok = FeedCommit("projection's first step", out, ClubFiles(), [&](std::string* problem) {
    // Only the clubs go on a year here. Unlike in the new year's run, the players keep their age
    // and year.
    return WalkClubs(
        [](int t, records::TeamRecord& team, std::string* why) {
          if (team.Get(tr::Year) >= 32767) {
            if (why) *why = "Team " + std::to_string(t) + "'s year 32767 cannot go on a year.";
            return false;
          }
          team.Set(tr::Year, team.Get(tr::Year) + 1);
          return true;
        },
        [](int, records::PlayerRecord& p, std::string*) {
          WholeYear(p);
          p.Set(pr::OriginalTeam, std::string("   "));
          p.Set(pr::OriginalTeamMark, 99);
          p.Set(pr::DraftRound, 0);
          p.Set(pr::AcquiredFromTeam, std::string("   "));
          p.Set(pr::GameCounters, 1, 0);  // the mark of a player who came by a trade
          return true;
        },
        problem);
  });
  out.SetBusy(false);
  if (!ok) return 1;
  out.Message("DONE!");
  return 0;
}

int CorrectPlayerYearTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  int year = kProjectionYear;
  if (!settings.args.empty()) {
    const auto v = FieldNumber(settings.args[0]);
    if (!v || *v < 1871 || *v > 2100) {
      // A bad year returns 2 before anything is asked or changed; a declined question returns 0
      // and a failed commit 1.
      out.Message("\"" + settings.args[0] + "\" is not a season's year.");
      return 2;
    }
    year = static_cast<int>(*v);
  }
  if (!out.Ask("Correct Years? Projection Year=" + std::to_string(year), {})) return 0;
  // Upper-casing makes the folder test ignore case, and both endings are tried because the path
  // may or may not close with a backslash.
  const std::string folder = platform::UCase(league::League().folders.LeagueFolder);
  const bool projection = folder.ends_with("PROJECTION\\") || folder.ends_with("PROJECTION");
  const bool ok = FeedCommit("year correction", out, ClubFiles(), [&](std::string* problem) {
    if (!WalkClubs(
            [&](int, records::TeamRecord& team, std::string*) {
              team.Set(tr::Year, year);
              return true;
            },
            [&](int, records::PlayerRecord& p, std::string*) {
              // Players carry the season before the projection: for 2020 the clubs get 2020 and
              // their players 2019.
              p.Set(pr::Year, year - 1);
              return true;
            },
            problem))
      return false;
    // Read only after the walk has saved the clubs. A table loaded earlier would put the old
    // player records back when each one is written below.
    if (!LoadWholePlayerFile(problem)) return false;
    auto& rules = league::League().rules;
    for (int n = 1; n <= rules.DatabasePlayerCount; ++n) {
      auto& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
      // The walk has already set team 1's year if that club is active, so this gives the same year
      // as the rosters got. It must come before FillListedInnings, which tests it.
      p.Set(pr::Year, TeamOneYear() - 1);
      if (projection) {
        p.Set(pr::LastName, platform::LTrim(p.Get(pr::LastName)));
        FillListedInnings(p);
      }
      // Records are written one by one, from 1 to the count; the first failure ends the
      // correction.
      if (!WritePlayerRecord(n, problem)) return false;
    }
    return true;
  });
  if (!ok) return 1;
  out.Message("Complete!");
  return 0;
}

int RatingsImportTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  // The button's season is the fixed one; a headless run may name another.
  std::string source = settings.args.empty() ? std::string(kRatingsSourceFolder) : settings.args[0];
  // An argument that reads as a number from 1871 to 2100 is taken for a season and becomes its
  // folder, "1998" ending in "BB1998\". Anything else is used as a folder path.
  if (const auto v = FieldNumber(source); v && *v >= 1871 && *v <= 2100)
    source = "c:\\vantrel-data\\baseball\\seasons\\BB" + std::to_string(static_cast<int>(*v)) + "\\";
  const std::string folder = !source.empty() && source.back() != '\\' ? source + '\\' : source;
  const auto file = league::leaguefile::InFolder(folder, pr::kFileName);
  if (!platform::FileExists(file.host)) {
    out.Message("The season " + source + " has no player file " + file.windowsPath + "; nothing was imported.");
    return 1;
  }
  if (!out.Ask("Import ratings FROM..." + source + "    FOR....." + league::League().folders.LeagueFolder)) return 0;
  // The source season fills the league-wide table, which holds it afterwards;
  // whoever wants the league's own players there reloads them.
  const std::uint64_t length = platform::FileLength(file.host);
  // A cut-off last record counts when at least 600 bytes of it are there: two full records and 600
  // bytes more make 3, with 599 bytes more it stays 2.
  const std::int64_t count = static_cast<std::int64_t>(length / records::PlayerRecord::kRecordLength +
                                                        (length % records::PlayerRecord::kRecordLength >= 600 ? 1 : 0));
  // Tested before the table is replaced, so a refusal leaves the players already in memory as they
  // were.
  if (count > kMostPlayers) {
    out.Message(file.windowsPath + " holds more than " + std::to_string(kMostPlayers) + " players; nothing was imported.");
    return 1;
  }
  auto& rules = league::League().rules;
  // One entry more than the count, because records are numbered from 1 and entry 0 stays blank.
  rules.DatabasePlayers.assign(static_cast<std::size_t>(count) + 1, records::PlayerRecord{});
  rules.AgentsLoaded = false;
  {
    // The inner block ends the file object's life before the commit starts.
    platform::RecordFile f(file.host, records::PlayerRecord::kRecordLength);
    for (std::int64_t k = 1; k <= count; ++k) f.Read(k, rules.DatabasePlayers[static_cast<std::size_t>(k)].span());
  }
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  const auto& sourcePlayers = rules.DatabasePlayers;
  const auto key = [](const records::PlayerRecord& p) { return Trim(p.Get(pr::FirstName)) + Trim(p.Get(pr::LastName)); };
  const bool ok = FeedCommit("ratings import", out, ClubFiles(), [&](std::string* problem) {
    return WalkClubs([](int, records::TeamRecord&, std::string*) { return true; },
                     [&](int t, records::PlayerRecord& p, std::string*) {
                       // A record that names another club is passed over; returning true lets the
                       // walk go on.
                       if (p.Get(pr::TeamNumber) != t) return true;
                       const std::string k = key(p);
                       // The search does not stop at the first namesake. If two source players
                       // share the name, the later one's non-zero ratings win: 3 then 4 leaves 4,
                       // while 3 then 0 leaves 3.
                       for (std::int64_t s = 1; s <= count; ++s) {
                         const auto& q = sourcePlayers[static_cast<std::size_t>(s)];
                         if (key(q) != k) continue;
                         // Zero in the source counts as no rating, so the league's own value
                         // stays.
                         for (std::size_t pos = 1; pos <= 9; ++pos)
                           if (q.Get(pr::RangeRating, pos) != 0) p.Set(pr::RangeRating, pos, q.Get(pr::RangeRating, pos));
                         for (auto f : {pr::OutfieldArm, pr::CatcherArm, pr::HoldRating, pr::DoublePlayPivot})
                           if (q.Get(f) != 0) p.Set(f, q.Get(f));
                       }
                       return true;
                     },
                     problem, true);
  });
  // No closing box: the tool ends as its last club is saved.
  return ok ? 0 : 1;
}

}  // namespace halvar::devtools::feeds
