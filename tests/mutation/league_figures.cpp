/*
 * Counts a league's games from the schedule, the scores, the club records and the box files, so
 * that a test can hold one source against another. PostedIn only gathers the counts;
 * ExpectConsistent judges them. The files are read one after another, so no run should be writing
 * the league meanwhile.
 */
#include "mutation/league_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "mutation/sim_runs.h"
#include "records/game_score_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::testing {
namespace fs = std::filesystem;

namespace {

// Copies the bytes out because a field may lie unaligned in its record. Nothing is bounds-checked
// here: the caller must know that the record is whole.
template <class Field>
auto FieldOf(const std::string& bytes, std::size_t record, std::size_t length, Field field) {
  typename Field::Value value{};
  std::memcpy(&value, bytes.data() + record * length + field.offset, sizeof value);
  return value;
}

}  // namespace

Posted PostedIn(const fs::path& league) {
  namespace sg = records::schedule_game;
  namespace t = records::team;
  Posted p;
  const std::string schedule = Slurp(league / "SKED.SKD");
  for (std::size_t i = 0; i + sg::kRecordLength <= schedule.size(); i += sg::kRecordLength) {
    if (schedule[i + sg::VisitorTeam.offset] == 0) continue;
    ++p.scheduled;
    p.played += schedule[i + sg::Status.offset] == 'P';
  }
  // The last score may end at its image, short of a whole record.
  const auto scoreBytes = fs::file_size(league / "BBSCORES");
  // Rounds up, so a short last record counts as a game: two records and one byte give 3, an empty
  // file 0.
  p.scores = static_cast<int>((scoreBytes + records::game_score::kRecordLength - 1) / records::game_score::kRecordLength);
  const std::string teams = Slurp(league / "Teamdata");
  for (std::size_t n = 0; n < static_cast<std::size_t>(t::kLeagueTeams) && (n + 1) * t::kRecordLength <= teams.size();
       ++n) {
    if (FieldOf(teams, n, t::kRecordLength, t::Active) != 1) continue;
    p.wins += FieldOf(teams, n, t::kRecordLength, t::Wins);
    p.losses += FieldOf(teams, n, t::kRecordLength, t::Losses);
  }
  for (const auto& e : fs::directory_iterator(league)) {
    std::string ext = e.path().extension().string();
    // Lets .box count as .BOX does.
    std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
    p.boxes += ext == ".BOX";
  }
  return p;
}

// Leaves `scheduled` unchecked, as a season stopped midway has played fewer.
void ExpectConsistent(const Posted& p, int played) {
  EXPECT_EQ(p.played, played);
  EXPECT_EQ(p.scores, p.played);
  EXPECT_EQ(p.wins, p.played);
  EXPECT_EQ(p.losses, p.played);
  EXPECT_EQ(p.boxes, p.played);
}

}  // namespace halvar::testing
