// The leaders record: its format mark, the values of its categories, the merge
// of a player by name and club, and the sort of a category.
#include "season/posting/league_leaders.h"

#include <algorithm>

#include "league/files/league_file_io.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "season/posting/kept_file_record.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace ld = records::leaders;
namespace pr = records::player;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

namespace {

// The values come from the replay set; the game set only tells who took part, so the game's
// figures must already be added to the replay set before this step.
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kGame = records::stat_set::kGame;
constexpr int kCategoriesKept = 16;
constexpr int kLastRank = 10;
// Asked per club game for the batting average and, counted as on-base chances, for category 7:
// after 50 games a batter needs 155.
constexpr double kPlateAppearancesPerGame = 3.1;
constexpr int kOutsPerGame = 3;

// The rate categories, written for every player who took part.
bool RateCategory(int c) { return c == 0 || c == 7 || c == 8; }

KeptFileRecord<records::LeadersRecord, platform::kept::Kept::KeptLeaders> gKeptLeaders;
const platform::StateResetRegistrar kKeptLeadersReset{"kept leaders record", [] { gKeptLeaders.Forget(); }};

std::filesystem::path LeadersFile() {
  return leaguefile::InFolder(league::League().folders.LeagueFolder, ld::kFileName).host;
}

// Runs when the format mark does not match, and empties every list. With all values at 0, a
// counting category takes its first entry only from a value above 0.
void Initialise(records::LeadersRecord& r) {
  r.Set(ld::FormatMark, ld::kFormat);
  for (int c = 0; c < ld::kCategories; ++c)
    for (int rank = 1; rank <= kLastRank; ++rank) {
      r.Set(ld::Names, ld::Entry(c, rank), "");
      r.Set(ld::Teams, ld::Entry(c, rank), "0");
      r.Set(ld::Values, ld::Entry(c, rank), 0);
    }
}

}  // namespace

namespace {

// A player's replay lines as the categories read them, summed once for all sixteen.
struct LeaderLines {
  BattingCounts b;
  records::ConstBattingExtrasView x;
  records::ConstPitchingLineView pitching;
  int strikeoutsAllowed;
};

// The views read the player's own record, so the result is for immediate use while that record
// stays in place.
LeaderLines LinesOf(int slot, int place) {
  const auto& p = Player(slot, place);
  return {Batting(p, kReplay), p.BattingExtra(kReplay), p.Pitching(kReplay), Allowed(p, kReplay).strikeouts};
}

// Puts every category on a scale where higher is better, so that one sort serves all. A rate below
// its playing-time minimum returns 0, which lets a listed player who no longer qualifies sink.
std::int16_t ValueIn(int category, const LeaderLines& lines, int teamGames) {
  const BattingCounts& b = lines.b;
  const auto& x = lines.x;
  const auto& pitching = lines.pitching;
  const double games = teamGames;
  switch (category) {
    case 0:
      // Scaled by 1000 and rounded by adding a half: 50 hits in 160 at-bats give 312.5 + 0.5, kept
      // as 313.
      if (b.atBats > 0 && b.PlateAppearances() >= kPlateAppearancesPerGame * games)
        return Held<std::int16_t>(static_cast<long long>(platform::Int(1000.0 * b.hits / b.atBats + 0.5)));
      return 0;
    case 1: return Held<std::int16_t>(b.homeRuns);
    case 2: return Held<std::int16_t>(b.runsBattedIn);
    case 3: return Held<std::int16_t>(x.Get(be::StolenBases));
    case 4: return Held<std::int16_t>(b.doubles);
    case 5: return Held<std::int16_t>(b.triples);
    case 6: return Held<std::int16_t>(x.Get(be::Runs));
    case 7: {
      // Sacrifice flies count as chances here. With 100 at-bats, 30 hits, 10 walks and 50 total
      // bases, 40/110 + 50/100 is kept as 864.
      const double onBaseChances = b.atBats + b.walks + b.hitByPitch + b.sacrificeFlies;
      if (b.atBats > 0 && onBaseChances >= kPlateAppearancesPerGame * games) {
        const double ops = (b.hits + b.walks + b.hitByPitch) / onBaseChances + double(b.TotalBases()) / b.atBats;
        return Held<std::int16_t>(static_cast<long long>(platform::Int(1000.0 * ops + 0.5)));
      }
      return 0;
    }
    case 8: {
      const int outs = pitching.Get(pl::OutsPitched);
      // Three outs for each club game and one game more: after 20 games a pitcher needs 63 outs.
      if (outs > 0 && outs >= kOutsPerGame * (teamGames + 1)) {
        // A low average is the good one, so it is taken from 10000 to sort first: 20 earned runs
        // in 180 outs are 3.00, kept as 9700. Whoever shows the value has to undo this.
        const double era = 9.0 * pitching.Get(pl::EarnedRuns) / (outs / 3.0);
        return Held<std::int16_t>(10000 - static_cast<long long>(platform::Int(100 * era + 0.5)));
      }
      return 0;
    }
    case 9: return pitching.Get(pl::Wins);
    case 10: return pitching.Get(pl::Saves);
    case 11: return pitching.Get(pl::OutsPitched);
    case 12: return Held<std::int16_t>(lines.strikeoutsAllowed);
    case 13: return pitching.Get(pl::Games);
    case 14: return pitching.Get(pl::CompleteGames);
    case 15: return pitching.Get(pl::Shutouts);
    default: return 0;
  }
}

}  // namespace

void SortLeaderCategory(int category) {
  records::LeadersRecord& r = S().LeadersTable;
  gKeptLeaders.Touched();
  // The exchange moves only a value above one before it: ranks already from
  // high to low stay as they are, as they mostly do after a rate's rewrite.
  bool ordered = true;
  for (int i = 1; i < kLastRank && ordered; ++i)
    ordered = r.Get(ld::Values, ld::Entry(category, i + 1)) <= r.Get(ld::Values, ld::Entry(category, i));
  if (ordered) return;
  // Pass i brings the highest value of ranks i to 10 up to rank i. Of 40, 35, 30, 38, the second
  // pass gives 40, 38, 30, 35 and the third 40, 38, 35, 30.
  for (int i = 1; i <= kLastRank; ++i)
    for (int j = i; j <= kLastRank; ++j) {
      const auto a = ld::Entry(category, i), b = ld::Entry(category, j);
      if (r.Get(ld::Values, b) <= r.Get(ld::Values, a)) continue;
      // Name, club and value are separate fields of an entry and must change places together, or a
      // value would stand beside the wrong player.
      SwapFieldBytes(r, ld::Names, a, b);
      SwapFieldBytes(r, ld::Teams, a, b);
      SwapFieldBytes(r, ld::Values, a, b);
    }
}

void UpdateLeagueLeaders(int club, int side) {
  records::LeadersRecord& r = S().LeadersTable;
  const auto path = LeadersFile();
  platform::RecordFile file(path, ld::kRecordLength);
  if (!file.IsOpen() || !gKeptLeaders.Read(path, file, r)) return;  // left as it is
  if (r.Get(ld::FormatMark) != ld::kFormat) Initialise(r);

  const int slot = side;
  const auto& team = Club(club);
  // Wins and losses only, so a tied game does not raise the playing-time minimums.
  const int games = team.Get(records::team::Wins) + team.Get(records::team::Losses);
  const std::string code = platform::Trim(team.Get(records::team::Abbreviation));
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const auto& p = Player(slot, place);
    if (p.Get(pr::TeamNumber) != club) continue;
    if (p.Pitching(kGame).Get(pl::Games) + p.BattingExtra(kGame).Get(be::Games) == 0) continue;
    // The name in this cut form is half of the key an entry is found by, the club's code the other
    // half. Another length would no longer match longer names already in the file, and a player
    // who changes clubs starts a new entry.
    const std::string name =
        platform::Left(platform::Trim(p.Text(pr::FirstName)) + " " + platform::Trim(p.Text(pr::LastName)), 25);
    const LeaderLines lines = LinesOf(slot, place);
    for (int c = 0; c < kCategoriesKept; ++c) {
      const std::int16_t value = ValueIn(c, lines, games);
      // A counting value not above rank 10 has nothing to change in the list. A rate can fall from
      // game to game, so it is written even when it is lower.
      if (!RateCategory(c) && value <= r.Get(ld::Values, ld::Entry(c, kLastRank))) continue;
      // His own entry among ranks 1 to 9 (the last one found), else rank 10.
      int target = kLastRank;
      for (int rank = 1; rank < kLastRank; ++rank)
        if (TrimmedIs(FieldText(r, ld::Names, ld::Entry(c, rank)), name) &&
            TrimmedIs(FieldText(r, ld::Teams, ld::Entry(c, rank)), code))
          target = rank;
      // All three fields are set because rank 10 may still hold another player.
      r.Set(ld::Values, ld::Entry(c, target), value);
      r.Set(ld::Teams, ld::Entry(c, target), code);
      r.Set(ld::Names, ld::Entry(c, target), name);
      // Sorted at once, because the next player's test reads rank 10 as the lowest value of the
      // category.
      SortLeaderCategory(c);
    }
  }
  if (!file.Write(1, r.span())) {
    // The record in memory now differs from the file, so the kept copy is dropped before the error
    // leaves.
    gKeptLeaders.Forget();
    throw std::runtime_error("the leaders file " + path.string() + " could not be written");
  }
  gKeptLeaders.Written(path, r);
}

}  // namespace halvar::season
