/*
 * Walks the rosters of the active clubs and writes one report line for each place whose player
 * passes the tests. The club table supplies the roster places, the leader table the player and
 * extra records under the number in such a place, and the league's name tables the position, month
 * and injury texts. The tests come before the text is built, so the month lookup further down
 * stays within 1 to 12.
 */
#include "reports/leaders/injury_report.h"

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "season/box/report_text.h"

namespace halvar::reports::leaders {

namespace pl = records::player;
namespace px = records::player_extra;
namespace fl = records::fielding_line;
namespace tm = records::team;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The position of most real games; the lower number on a tie; 0 for none.
int MainPosition(const records::PlayerRecord& p) {
  int best = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = p.Fielding(pos, records::stat_set::kReal).Get(fl::Games);
    if (g > games) best = pos, games = g;
  }
  return best;
}

}  // namespace

std::vector<std::string> InjuryReportLines(const LeaderTable& table) {
  const auto& lg = league::League();
  season::ReportText t;
  t.Add(kInjuryReportTitle).End();
  for (int team = 1; team <= tm::kLeagueTeams && At(team) < lg.teams.TeamTable.size(); ++team) {
    const auto& club = lg.teams.TeamTable[At(team)];
    if (club.Get(tm::Active) != 1) continue;
    for (int place = 1; place <= 100; ++place) {
      const int entry = club.Get(tm::RosterRecordNumbers, At(place));
      // The roster number is used directly as the index, so the table must hold file record n at
      // entry n, as LoadLeaderTable fills it. Appended combined players lie past fileCount and are
      // refused.
      if (entry < 1 || entry > table.fileCount || At(entry) >= table.players.size()) continue;
      const auto& p = table.players[At(entry)];
      const auto* x = At(entry) < table.extras.size() ? &table.extras[At(entry)] : nullptr;
      const int month = p.Get(pl::InjuredUntilMonth);
      // The player's own club number must agree with the roster that names him.
      if (p.Get(pl::TeamNumber) != team || month < 1 || month > 12) continue;
      if (x && x->Get(px::InjuryFlag) != 0) continue;  // suspended
      std::string name = platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName));
      if (const int pos = MainPosition(p); pos > 0) name += " " + platform::Trim(lg.names.PositionNames[At(pos)]);
      name += " (" + platform::Trim(club.Get(tm::Abbreviation)) + ")";
      // Fixed at 9 characters so that the kind of injury starts in the same column on every line.
      std::string status = platform::FixedText(lg.names.MonthNames[At(month)] +
                                                   season::SignedText(p.Get(pl::InjuredUntilDay)), 9);
      const int kind = x ? x->Get(px::InjuryStatus) : 0;
      // A kind the name table leaves empty shows empty parentheses.
      if (kind > 0 && At(kind) < lg.names.InjuryNames.size())
        status += "(" + platform::Trim(lg.names.InjuryNames[At(kind)]) + ")";
      t.Add(name).Tab(33).Add(status).End();
    }
  }
  return std::move(t).Lines();
}

}  // namespace halvar::reports::leaders
