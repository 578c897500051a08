// Spring training adjustments and the projection report.
#include "devtools/feeds/spring_training.h"

#include <cmath>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_source.h"
#include "devtools/feeds/projection.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/ratings/default_manager.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
using platform::Trim;
using platform::UCase;

// The number columns are checked by the list reader: the header's titles stand in them.
FeedLayout SpringLayout(bool pitchers) {
  return FeedLayout{pitchers ? kSpringPitcherFields : kSpringBatterFields, 0, 0, kSpringEntries, {}};
}

// Ages may differ by up to 3 either way: a listed 25 fits players of 22 to 28. With
// `leagueClubOnly` a player outside the league's clubs never matches, which the moves and
// additions rely on; the report asks without it, having checked the club already.
bool Matches(const SpringEntry& e, const records::PlayerRecord& p, bool leagueClubOnly) {
  if (leagueClubOnly && (p.Get(pr::TeamNumber) < 1 || p.Get(pr::TeamNumber) > tr::kLeagueTeams)) return false;
  return platform::EqualsIgnoreCase(Trim(e.givenName), Trim(p.Get(pr::FirstName))) &&
         platform::EqualsIgnoreCase(Trim(e.surname), Trim(p.Get(pr::LastName))) && std::abs(e.age - p.Get(pr::Age)) <= 3;
}

}  // namespace

// Gives one entry per row, the header row included, so entry 0 is the header and the loops that
// add players start at 1. A name that can't be split or an unknown club refuses the whole list.
std::optional<std::vector<SpringEntry>> ReadSpringList(const FeedRows& rows, bool pitchers, std::string* error) {
  std::vector<SpringEntry> list;
  const auto& teams = league::League().teams.TeamTable;
  // Fields 5 to this one are kept as figures, so field c sits at index c - 5: thirteen figures for
  // a pitcher, five for a batter.
  const int lastFigure = pitchers ? 17 : 9;
  for (std::size_t r = 0; r < rows.Count(); ++r) {
    SpringEntry e;
    std::string name(rows.Text(r, 2));
    // Drops whatever follows a backslash; without one, `find` returns npos and the name stays
    // whole.
    name = name.substr(0, name.find('\\'));
    e.hand = "R";
    // The mark has to come off before the name is split, or it would stay on the given name and
    // spoil every comparison. An unmarked name is right-handed; "#" is read in the batters' list
    // only.
    if (!name.empty() && name.back() == '*') {
      e.hand = "L";
      name.pop_back();
    } else if (!pitchers && !name.empty() && name.back() == '#') {
      e.hand = "S";
      name.pop_back();
    }
    if (name != "Name") {
      // Split at the last blank, so a surname may have several words: "De La Cruz Juan" gives "De
      // La Cruz" and "Juan".
      const std::size_t blank = name.rfind(' ');
      if (blank == std::string::npos) {
        if (error) *error = rows.Where(r, 2) + ": \"" + name + "\" is not a surname and a given name. The file was refused whole.";
        return std::nullopt;
      }
      e.surname = Trim(name.substr(0, blank));
      e.givenName = Trim(name.substr(blank + 1));
    }
    // Each figure is its field's leading number ("25y" is 25; the header's titles 0).
    e.age = platform::Val(rows.Text(r, 3));
    const std::string field4(rows.Text(r, 4));
    if (field4 == "Tm") {
      // The header row needs some team number to get past the lookup below.
      e.team = 1;
    } else {
      // The last three characters count, so "TOR,NYY" gives "NYY", which the table below turns
      // into "NYA". No replacement is itself a code to be replaced, so one pass over the table is
      // enough.
      std::string code = Trim(field4.size() > 3 ? field4.substr(field4.size() - 3) : field4);
      static const std::pair<const char*, const char*> kCodes[] = {{"LAD", "LAN"}, {"NYM", "NYN"}, {"NYY", "NYA"},
                                                                   {"CWS", "CHA"}, {"CHC", "CHN"}, {"WSH", "WAS"}};
      for (const auto& [from, to] : kCodes)
        if (code == from) code = to;
      // The search covers every team number, active or not, and does not stop at a hit: where two
      // share an abbreviation, the higher number is taken.
      for (int t = 1; t <= tr::kLeagueTeams; ++t)
        if (platform::EqualsIgnoreCase(Trim(teams[static_cast<std::size_t>(t)].Get(tr::Abbreviation)), code)) e.team = t;
      if (e.team == 0) {
        if (error) *error = "Missing Team: " + code;
        return std::nullopt;
      }
    }
    for (int c = 5; c <= lastFigure; ++c) e.figures.push_back(platform::Val(rows.Text(r, c)));
    list.push_back(std::move(e));
  }
  return list;
}

int SpringTrainingTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  auto& league = league::League();
  // The first team's year picks the files: 2020 leads to "BB2020SpringBatters.txt" and
  // "BB2020SpringPitchers.txt".
  const int year = league.teams.TeamTable[1].Get(tr::Year);
  const std::string folder = league.folders.ProgramFolder;
  std::string error;
  DevtoolSettings local = settings;
  local.from.clear();  // two files: each from the folder
  std::optional<std::vector<SpringEntry>> lists[2];
  out.SetBusy(true);
  // Batters on the first pass, pitchers on the second. Opening, reading and parsing all fail into
  // the one test on `lists[k]`, with `error` set by the step that failed, and nothing has been
  // changed by then.
  for (int k = 0; k < 2; ++k) {
    const std::string file = "BB" + std::to_string(year) + (k == 0 ? "SpringBatters.txt" : "SpringPitchers.txt");
    auto input = OpenToolInput(local, folder, file, &error);
    const auto rows = input ? ReadFeedRows(input->Path(), input->Name(), SpringLayout(k == 1), &error) : std::nullopt;
    if (rows) lists[k] = ReadSpringList(*rows, k == 1, &error);
    if (!lists[k]) {
      out.SetBusy(false);
      out.Message(error);
      return 1;
    }
  }
  const auto& batters = *lists[0];
  const auto& pitchers = *lists[1];
  // No question: the lists read, the clubs change at once.
  const bool ok = FeedCommit("spring training adjustments", out, ClubFiles(), [&](std::string* problem) {
    if (!LoadWholePlayerFile(problem)) return false;
    auto& rules = league.rules;
    auto& players = rules.DatabasePlayers;
    // A reference to the league's own count, so the players added below are counted for the whole
    // program at once.
    int& count = rules.DatabasePlayerCount;
    // Moves to the listed clubs.
    for (int h = 1; h <= count; ++h) {
      auto& p = players[static_cast<std::size_t>(h)];
      bool moved = false;
      for (const auto* list : {&batters, &pitchers})
        for (const auto& e : *list)
          if (Matches(e, p, true)) {
            p.Set(pr::TeamNumber, e.team);
            moved = true;
          }
      if (moved && !WritePlayerRecord(h, problem)) return false;
    }
    // The listed players the league lacks: pitchers first.
    const auto add = [&](const SpringEntry& e, bool pitcher) {
      // A player already in the league counts as success. This also keeps someone in both lists
      // from being added twice: pitchers are added first, and the batters' pass then finds him
      // here.
      for (int h = 1; h <= count; ++h)
        if (Matches(e, players[static_cast<std::size_t>(h)], true)) return true;
      if (count >= kMostPlayers) {
        if (problem) *problem = "The league would have more than " + std::to_string(kMostPlayers) + " players.";
        return false;
      }
      ++count;
      // Enlarging the table may move it, so the reference to the new entry is taken only
      // afterwards.
      if (static_cast<int>(players.size()) <= count) players.resize(static_cast<std::size_t>(count) + 1);
      auto& p = players[static_cast<std::size_t>(count)];
      p = records::PlayerRecord{};
      p.Set(pr::TeamNumber, e.team);
      if (pitcher) p.Pitching(1).Set(records::pitching_line::Games, 0);
      p.Set(pr::DisplayWithPitchers, pitcher ? 1 : 0);
      p.Set(pr::DisplayWithBatters, pitcher ? 0 : 1);
      p.Set(pr::FirstName, e.givenName);
      p.Set(pr::LastName, e.surname);
      p.Set(pr::ShortName, e.surname);
      p.Set(pr::Age, std::clamp<long long>(RoundHalfEven(e.age), 0, 255));
      p.Set(pr::Throws, e.hand);
      p.Set(pr::Bats, e.hand);
      // The pitchers' list gives one hand, used for throwing and batting alike. If the same name,
      // spelled identically, is among the batters, the batting hand comes from there: a pitcher
      // marked R but listed as S with the batters throws R and bats S.
      if (pitcher)
        for (std::size_t b = 1; b < batters.size(); ++b)
          if (batters[b].surname == e.surname && batters[b].givenName == e.givenName) p.Set(pr::Bats, batters[b].hand);
      // The record number equals the table index, so the write on the next line appends the player
      // right after the last counted one.
      p.Set(pr::RecordNumber, count);
      return WritePlayerRecord(count, problem);
    };
    // Both limits must be met, field 11 at least 3 and field 17 at least 5: a pitcher with 3 and 4
    // is not added. `add` runs only for those who pass, so a false from it is a real failure and
    // ends the commit.
    for (std::size_t i = 1; i < pitchers.size(); ++i)
      if (pitchers[i].figures[11 - 5] >= 3 && pitchers[i].figures[17 - 5] >= 5 && !add(pitchers[i], true)) return false;
    for (std::size_t i = 1; i < batters.size(); ++i)
      if (batters[i].figures[8 - 5] >= 15 && !add(batters[i], false)) return false;
    // Rosters from the team numbers, each club read as the file holds it (not as memory last had it).
    auto& teams = league.teams.TeamTable;
    const auto teamFile = league::leaguefile::InLeagueFolder(tr::kFileName);
    {
      platform::RecordFile teamRecords(teamFile.host, records::TeamRecord::kRecordLength);
      for (int t = 1; t <= tr::kLeagueTeams; ++t) {
        auto& team = teams[static_cast<std::size_t>(t)];
        if (team.Get(tr::Active) != 1) continue;
        if (!teamRecords.Read(t, team.span())) {
          if (problem) *problem = teamFile.windowsPath + " could not be read at team " + std::to_string(t) + ".";
          return false;
        }
        const std::string code = UCase(Trim(team.Get(tr::Abbreviation)));
        std::size_t k = 0;
        // All places are emptied before refilling, so no former player is left behind when the new
        // roster is shorter.
        for (std::size_t r = 1; r <= tr::kRosterPlaces; ++r) team.Set(tr::RosterRecordNumbers, r, 0);
        for (int h = 1; h <= count; ++h) {
          const auto& p = players[static_cast<std::size_t>(h)];
          const int n = p.Get(pr::TeamNumber);
          // Players are gathered by the club's abbreviation, not its number, so two team numbers
          // with the same abbreviation get the same players. The range test comes first because n
          // indexes the team table.
          if (n < 1 || n > tr::kLeagueTeams ||
              UCase(Trim(teams[static_cast<std::size_t>(n)].Get(tr::Abbreviation))) != code)
            continue;
          // Past the roster's 100 places a player stays in the file with his team number, off the roster.
          if (++k > tr::kRosterPlaces) continue;
          team.Set(tr::RosterRecordNumbers, k, p.Get(pr::RecordNumber));
        }
        if (!teamRecords.Write(t, team.span())) {
          if (problem) *problem = teamFile.windowsPath + " could not be written at team " + std::to_string(t) + ".";
          return false;
        }
      }
    }
    // Has to follow the roster rewrite, so that it works from the clubs' new players, and comes
    // before the clubs are loaded and saved below.
    if (!UpdateProjectedPlayers(problem)) return false;
    // Every team number, in use or not.
    for (int t = 1; t <= tr::kLeagueTeams; ++t) {
      if (!LoadTeamInto(1, t)) {
        if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
        return false;
      }
      // Acts on slot 1, so it belongs between loading the club and saving it.
      league::SetNewRosterManagerDefaults(t, 1);
      if (!SaveTeamFrom(1, t, problem)) return false;
    }
    return true;
  });
  out.SetBusy(false);
  if (!ok) return 1;
  // The report of the rostered players to look at.
  std::string text = "Guys that may have been traded, released or other?\r\n\r\n\r\n";
  const auto& teams = league.teams.TeamTable;
  // Refilled by each `LoadTeamInto(1, t)` in the report loop below, so it shows the club of the
  // current pass.
  auto& slot = league::TeamLoader().GamePlayers[1];
  const auto line = [&](int t, const records::PlayerRecord& p, const char* label) {
    std::string name = Trim(p.Get(pr::LastName)) + "," + Trim(p.Get(pr::FirstName));
    // Pads or cuts the name to 20 characters so the labels line up: "Smith,Joe" gets 11 blanks.
    name.resize(20, ' ');
    text += platform::FixedText(teams[static_cast<std::size_t>(t)].Get(tr::City), 15) + " " + name + label + "\r\n";
  };
  // Every team number gets its closing blank line, in use or not.
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    // The changes are already committed, so a club that can't be loaded costs only its own lines,
    // not the report.
    if (!LoadTeamInto(1, t)) {
      text += " \r\n";
      continue;
    }
    for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
      const auto& p = slot[place];
      // Needs no games in both lines, so a pitcher who pitched but never batted isn't reported.
      // The two checks are independent, and one player can appear under both labels.
      if (p.Get(pr::TeamNumber) == t && p.Pitching(1).Get(records::pitching_line::Games) == 0 &&
          p.BattingExtra(1).Get(records::batting_extras::Games) == 0)
        line(t, p, " No Spring Batting");
    }
    for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
      const auto& p = slot[place];
      if (p.Get(pr::TeamNumber) != t) continue;
      bool listed = false;
      for (const auto* list : {&batters, &pitchers})
        for (const auto& e : *list) listed = listed || Matches(e, p, false);
      if (!listed) line(t, p, " No Spring Pitching");
    }
    text += " \r\n";
  }
  const auto report = league::leaguefile::InFolder(folder, kProjectionReportFile);
  // The folder may not exist yet, so it is made before the report is written into it.
  platform::MakeDirectory(report.host.parent_path());
  // A report that can't be written is only announced: the league's changes stand and the tool
  // still returns 0.
  if (!platform::WriteFileAtomically(report.host, text)) out.Message("The report " + report.windowsPath + " could not be written.");
  out.Message("Done! Check " + std::string(kProjectionReportFile) + " in " + folder +
              "\rImport Schedule and verify it is accurate!");
  return 0;
}

}  // namespace halvar::devtools::feeds
