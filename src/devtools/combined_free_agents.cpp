// Combined free-agent records.
#include "devtools/combined_free_agents.h"

#include <algorithm>
#include <map>

#include "devtools/devtool_tools.h"
#include "devtools/league_player_tools.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

namespace {

constexpr int kFreeAgent = 99;
constexpr int kLastClub = 80;
constexpr int kBuntFloor = 100, kBuntTop = 110;  // bunt ratings are kept as 100 plus 0 to 10
constexpr double kGamesDivisor = 3;
constexpr int kLargestByte = 255;

// Sums field by field into `to`, each checked against its width first.
class Adder {
 public:
  // `player` is held by reference and read again when a message is built, so it must outlive the
  // Adder. It only names the player; the sums go into whatever `to` is passed.
  Adder(const PlayerRecord& player, long long number, std::string* problem)
      : player_(player), number_(number), problem_(problem) {}

  template <class View, class From, class Field>
  void Add(View to, From from, const Field& field, const char* name) {
    // After the first sum that does not fit, each further add does nothing. Callers can therefore
    // run a long list of adds and test ok() once, and the message still names the first field that
    // failed.
    if (!ok_) return;
    const int sum = to.Get(field) + from.Get(field);
    if (sum > Largest(field)) {
      *problem_ = "The " + std::string(name) + " of " + PlayerNamed(player_, number_) + " would add up to " +
                  std::to_string(sum) + ", more than the field holds (" + std::to_string(Largest(field)) + ").";
      ok_ = false;
      return;
    }
    to.Set(field, sum);
  }
  // The passed balls are a byte of the record itself, not of a line.
  void AddPassedBalls(PlayerRecord& to, const PlayerRecord& from) {
    if (!ok_) return;
    // The sum is formed as an int, so 200 + 100 is seen as 300 and refused instead of wrapping in
    // the byte.
    const int sum = to.Get(pr::PassedBalls, 1) + from.Get(pr::PassedBalls, 1);
    if (sum > kLargestByte) {
      *problem_ = "The passed balls of " + PlayerNamed(player_, number_) + " would add up to " + std::to_string(sum) +
                  ", more than the field holds (" + std::to_string(kLargestByte) + ").";
      ok_ = false;
      return;
    }
    to.Set(pr::PassedBalls, 1, sum);
  }
  bool ok() const { return ok_; }

 private:
  const PlayerRecord& player_;
  long long number_;
  std::string* problem_;
  bool ok_ = true;
};

template <class To, class From>
void AddBattingLine(Adder& a, To to, From from) {
  a.Add(to, from, bl::AtBats, "at bats");
  a.Add(to, from, bl::Hits, "hits");
  a.Add(to, from, bl::Walks, "walks");
  a.Add(to, from, bl::Strikeouts, "strikeouts");
  a.Add(to, from, bl::RunsBattedIn, "runs batted in");
  a.Add(to, from, bl::Doubles, "doubles");
  a.Add(to, from, bl::Triples, "triples");
  a.Add(to, from, bl::HomeRuns, "home runs");
  a.Add(to, from, bl::SacrificeHits, "sacrifice hits");
  a.Add(to, from, bl::SacrificeFlies, "sacrifice flies");
  a.Add(to, from, bl::HitByPitch, "hit by pitch");
  a.Add(to, from, bl::IntentionalWalks, "intentional walks");
}

// Adds the season of `k` onto `c`. A failure part way leaves `c` half summed, so the caller has to
// test a.ok() and give `c` up.
void AddSeason(Adder& a, PlayerRecord& c, const PlayerRecord& k) {
  a.Add(c.BattingExtra(1), k.BattingExtra(1), bx::Games, "games");
  a.Add(c.BattingExtra(1), k.BattingExtra(1), bx::Runs, "runs");
  a.Add(c.BattingExtra(1), k.BattingExtra(1), bx::StolenBases, "stolen bases");
  a.Add(c.BattingExtra(1), k.BattingExtra(1), bx::CaughtStealing, "caught stealing");
  a.Add(c.BattingExtra(1), k.BattingExtra(1), bx::GroundedIntoDoublePlays, "double plays grounded into");
  const auto to = c.Pitching(1);
  const auto from = k.Pitching(1);
  a.Add(to, from, pl::Games, "pitching games");
  a.Add(to, from, pl::GamesStarted, "games started");
  a.Add(to, from, pl::CompleteGames, "complete games");
  a.Add(to, from, pl::GamesFinished, "games finished");
  a.Add(to, from, pl::OutsPitched, "outs pitched");
  a.Add(to, from, pl::BattersFaced, "batters faced");
  a.Add(to, from, pl::RunsAllowed, "runs allowed");
  a.Add(to, from, pl::EarnedRuns, "earned runs");
  a.Add(to, from, pl::WildPitches, "wild pitches");
  a.Add(to, from, pl::Wins, "wins");
  a.Add(to, from, pl::Losses, "losses");
  a.Add(to, from, pl::Saves, "saves");
  a.Add(to, from, pl::Shutouts, "shutouts");
  // Entries 1 and 4 are the two that SetTotals later adds together for the real totals, so both
  // must be complete before it runs.
  for (std::size_t e : {1u, 4u}) {
    AddBattingLine(a, c.Batting(e), k.Batting(e));
    AddBattingLine(a, c.PitchingAllowed(e), k.PitchingAllowed(e));
  }
  for (int p = 1; p <= 9; ++p) {
    a.Add(c.Fielding(p, 1), k.Fielding(p, 1), fl::Games, "fielding games");
    a.Add(c.Fielding(p, 1), k.Fielding(p, 1), fl::Putouts, "putouts");
    a.Add(c.Fielding(p, 1), k.Fielding(p, 1), fl::Assists, "assists");
    a.Add(c.Fielding(p, 1), k.Fielding(p, 1), fl::DoublePlays, "double plays");
    a.Add(c.Fielding(p, 1), k.Fielding(p, 1), fl::TriplePlays, "triple plays");
    a.Add(c.Fielding(p, 1), k.Fielding(p, 1), fl::Errors, "errors");
  }
  if (!a.ok()) return;
  a.AddPassedBalls(c, k);
}

// The weight of the added record: each count over 3 first, the combined
// count already holding the added one's (so not the added one's share).
double Weight(int combinedGames, int addedGames) {
  // Records of 60 and 30 games: the combined count is 90, so gc is 30 and gk is 10, and the weight
  // is 10 / 40 = 0.25, not the 30 / 90 share. Both counts must be at least 1, which the callers
  // check, or the division could be by zero.
  const double gc = combinedGames / kGamesDivisor, gk = addedGames / kGamesDivisor;
  return gk / (gc + gk);
}

void ClampBunts(PlayerRecord& p) {
  for (const auto& field : {pr::BuntSacRating, pr::BuntHitRating})
    p.Set(field, std::clamp(static_cast<int>(p.Get(field)), kBuntFloor, kBuntTop));
}

// Record k's bunt ratings are held in the table too; the file's record is never written back.
void AverageRatings(PlayerRecord& c, PlayerRecord& k) {
  // Both sides are clamped before averaging, so the bunt result also stays within 100 to 110. `k`
  // is a reference into the caller's list, so its clamp remains there, while `c` is the combined
  // copy.
  ClampBunts(c);
  ClampBunts(k);
  for (int p = 1; p <= 9; ++p) {
    // `c` must already hold the games of `k` here, because Weight expects the combined count; that
    // is why AddSeason runs first.
    const int gc = c.Fielding(p, 1).Get(fl::Games), gk = k.Fielding(p, 1).Get(fl::Games);
    // A position without games in the added record keeps the range rating `c` has, as there is
    // nothing to weigh in.
    if (gc < 1 || gk < 1) continue;
    const double w = Weight(gc, gk);
    const auto at = static_cast<std::size_t>(p);
    // The cast cuts the fraction off: ratings 4 and 3 with weight 0.25 give 3.75, stored as 3. The
    // ratings further down are rounded instead.
    c.Set(pr::RangeRating, at, static_cast<int>((1 - w) * c.Get(pr::RangeRating, at) + w * k.Get(pr::RangeRating, at)));
  }
  const int gc = c.BattingExtra(1).Get(bx::Games), gk = k.BattingExtra(1).Get(bx::Games);
  if (gc < 1 || gk < 1) return;
  const double w = Weight(gc, gk);
  // These ratings belong to the whole player, so they are weighted by the season's games, not by
  // position. Adding 0.5 before the cast rounds to nearest: 110 and 100 with weight 0.25 give
  // 107.5, stored as 108.
  for (const auto& field : {pr::BaseRunningRating, pr::BuntSacRating, pr::BuntHitRating})
    c.Set(field, static_cast<int>((1 - w) * c.Get(field) + w * k.Get(field) + 0.5));
}

// Replaces the real batting and pitching totals of `c` with the sum of its entries 1 and 4. It has
// to run once, after the last record is added; the totals the first record brought along are
// overwritten, not added to.
bool SetTotals(PlayerRecord& c, long long number, std::string* problem) {
  for (bool batting : {true, false}) {
    // The sum is built in a scratch record, so the width check is passed before this side's totals
    // in `c` are touched.
    PlayerRecord sum;
    auto total = sum.RealBattingTotals();
    Adder a(c, number, problem);
    AddBattingLine(a, total, batting ? c.Batting(1) : c.PitchingAllowed(1));
    AddBattingLine(a, total, batting ? c.Batting(4) : c.PitchingAllowed(4));
    if (!a.ok()) return false;
    auto into = batting ? c.RealBattingTotals() : c.RealPitchingTotals();
    for (const auto& f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn})
      into.Set(f, total.Get(f));
    for (const auto& f : {bl::Doubles, bl::Triples, bl::HomeRuns, bl::SacrificeHits, bl::SacrificeFlies,
                          bl::HitByPitch, bl::IntentionalWalks})
      into.Set(f, total.Get(f));
  }
  return true;
}

}  // namespace

std::string CombinedPlayerKey(const PlayerRecord& p) {
  // The club is not part of the key, which is what brings one player's records at different clubs
  // into one group. The names must match exactly as stored.
  return p.Get(pr::FirstName) + p.Get(pr::LastName) + " " + std::to_string(p.Get(pr::Age)) + p.Get(pr::Bats) +
         p.Get(pr::Throws);
}

bool CombinedFreeAgents(std::vector<PlayerRecord>& players, std::vector<PlayerRecord>* combined,
                        std::string* problem) {
  // Groups by key, each in record order; a map keeps the first record's order below.
  std::map<std::string, std::vector<std::size_t>> byKey;
  // Indexes go in rising order, so front() of a group is its earliest record and the one the
  // combined record starts from.
  for (std::size_t i = 0; i < players.size(); ++i) byKey[CombinedPlayerKey(players[i])].push_back(i);
  // Pointers into the map's vectors stay valid because `byKey` is not changed after this point.
  std::vector<const std::vector<std::size_t>*> groups;
  for (const auto& [key, members] : byKey) {
    if (members.size() < 2) continue;
    // A later record already a free agent: the player has his combined record.
    const bool done = std::any_of(members.begin() + 1, members.end(),
                                  [&](std::size_t i) { return players[i].Get(pr::TeamNumber) == kFreeAgent; });
    // This makes a second run harmless: with records 5 and 40 combined into an appended record
    // 900, the next run finds 900 as a free agent and skips the group.
    if (!done) groups.push_back(&members);
  }
  // The map yields groups in key order; sorting by first record restores the file's order for the
  // appended records.
  std::sort(groups.begin(), groups.end(), [](const auto* a, const auto* b) { return a->front() < b->front(); });
  combined->clear();
  for (const auto* members : groups) {
    const std::size_t first = members->front();
    // The first record as the file holds it: no clamp of the table has reached it.
    PlayerRecord c = players[first];
    for (auto it = members->begin() + 1; it != members->end(); ++it) {
      PlayerRecord& k = players[*it];
      const int club = k.Get(pr::TeamNumber);
      // Only records at clubs 1 to 80 are added in. The first record is the starting point
      // whatever its club number.
      if (club < 1 || club > kLastClub) continue;
      Adder a(c, static_cast<long long>(first) + 1, problem);
      AddSeason(a, c, k);
      // On failure `combined` may already hold earlier groups and `players` may have clamped bunt
      // ratings, so the caller must use neither.
      if (!a.ok()) return false;
      // With three or more records the averaging runs once per added record, each time against the
      // games summed so far, so the record order affects the ratings.
      AverageRatings(c, k);
    }
    if (!SetTotals(c, static_cast<long long>(first) + 1, problem)) return false;
    c.Set(pr::TeamNumber, kFreeAgent);
    combined->push_back(c);
  }
  return true;
}

int CombinedFreeAgentsTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Unasked, as its button always ran: it only appends, and a second run adds
  // nothing for players already combined.
  out.SetBusy(true);
  std::vector<PlayerRecord> appended;
  const bool ok = tools::InLeagueCommit("combined free agents", out, [&appended](std::string* problem) {
    std::vector<PlayerRecord> players;
    // Used here purely to read: the callback copies each record in order and changes nothing.
    if (!ChangeLeaguePlayers(
            [&players](PlayerRecord& p, long long, std::string*) {
              players.push_back(p);
              return true;
            },
            problem))
      return false;
    std::vector<PlayerRecord> combined;
    if (!CombinedFreeAgents(players, &combined, problem)) return false;
    // The table keeps the added records as the run left them (their bunt ratings held to 100 to 110).
    auto& table = league::League().rules.DatabasePlayers;
    // Entry 0 of the table is not a player; record n sits at index n, hence the copy starts one
    // past the beginning.
    std::copy(players.begin(), players.end(), table.begin() + 1);
    const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
    platform::RecordFile records(file.host, pr::kRecordLength);
    for (std::size_t i = 0; i < combined.size(); ++i) {
      // New records go straight after the last existing one: with 1000 players read, the first is
      // written as record 1001.
      if (!records.Write(static_cast<std::int64_t>(players.size() + i + 1), combined[i].span())) {
        *problem = file.windowsPath + " could not be written.";
        return false;
      }
    }
    // Handed out only once each write has succeeded, for the table update after the commit.
    appended = std::move(combined);
    return true;
  });
  out.SetBusy(false);
  if (!ok) return 1;
  // The league-wide table holds the appended records too, each as the next entry.
  auto& table = league::League().rules;
  // The table grows only after the commit has succeeded, so a failed run does not leave it with
  // entries the file lacks.
  table.DatabasePlayers.insert(table.DatabasePlayers.end(), appended.begin(), appended.end());
  // Less one for the unused entry 0.
  table.DatabasePlayerCount = static_cast<std::int32_t>(table.DatabasePlayers.size() - 1);
  const std::size_t made = appended.size();
  out.Message("Created " + std::to_string(made) + "!");
  return 0;
}

}  // namespace halvar::devtools
