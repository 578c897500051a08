// The replay balance factors: how far the league's replay rates have drifted
// from the real ones, as correction factors the engine multiplies in.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/core/finder_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/kept_record_copy.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;

// One statistic set's sums over the sampled players.
struct SetSums {
  double atBats = 0, doublePlays = 0, steals = 0, caught = 0, sacrificeHits = 0, sacrificeFlies = 0;
  double infieldPutouts = 0, outfieldPutouts = 0;
  struct Cell {
    double atBats = 0, hits = 0, walks = 0, strikeouts = 0, doubles = 0, triples = 0, homeRuns = 0, hitBatters = 0;
  };
  std::array<std::array<Cell, 3>, 3> cells{};  // [batter hand][pitcher hand]
  std::array<double, 10> chances{};           // by position 1..9
  std::array<double, 10> errors{};
};

struct Sample {
  std::array<SetSums, 3> set{};  // 1 real, 2 replay
};

double Band(double ratio, int power, double low, double high) {
  return std::clamp(std::pow(ratio, power), low, high);
}

// (real n / real d) / (replay n / replay d), or nothing when a denominator is 0.
bool Ratio(double realN, double realD, double replayN, double replayD, double& out) {
  if (realD == 0 || replayD == 0 || replayN == 0) return false;
  const double replay = replayN / replayD;
  if (replay == 0) return false;
  out = (realN / realD) / replay;
  return true;
}

int LeagueOfTeam(int team) { return team <= 40 ? 1 : 2; }

// Adds the player's lines to the sums through `add(sum, w, value)`, each the
// term w * value (w the line's weight), in an order that must not change: the
// sums are of scaled lines, so their last bits depend on it. Every byte it and
// the fly-out share's parts read lies in `kSampledBytes` below.
template <class Add>
void AddPlayer(Sample& sample, const records::PlayerRecord& p, Add&& add) {
  const double realAtBats = p.BattingBothHands(1, bl::AtBats);
  const double replayAtBats = p.BattingBothHands(2, bl::AtBats);
  // The side he bats from against each pitcher hand: a switch hitter bats from the other side.
  const std::uint8_t bats = p.bytes[records::player::Bats.offset];
  std::array<std::size_t, 3> batterHandAgainst{};
  for (int pitcherHand = 1; pitcherHand <= 2; ++pitcherHand) {
    std::size_t batterHand = 0;
    if (bats == 'L') batterHand = 1;
    else if (bats == 'R') batterHand = 2;
    else batterHand = pitcherHand == 1 ? 2 : 1;
    batterHandAgainst[static_cast<std::size_t>(pitcherHand)] = batterHand;
  }
  for (int s = 1; s <= 2; ++s) {
    // The real line is scaled to the player's replay playing time.
    const double w = s == 1 && realAtBats >= 1 ? replayAtBats / realAtBats : 1.0;
    auto& sums = sample.set[static_cast<std::size_t>(s)];
    const auto extras = p.BattingExtra(s);
    add(sums.doublePlays, w, extras.Get(be::GroundedIntoDoublePlays));
    add(sums.steals, w, extras.Get(be::StolenBases));
    add(sums.caught, w, extras.Get(be::CaughtStealing));
    for (int pitcherHand = 1; pitcherHand <= 2; ++pitcherHand) {
      const auto line = p.Batting(static_cast<std::size_t>(s + 3 * (pitcherHand - 1)));
      if (line.Get(bl::AtBats) == 0 && line.Get(bl::SacrificeHits) == 0 && line.Get(bl::SacrificeFlies) == 0 &&
          line.Get(bl::Hits) == 0 && line.Get(bl::Walks) == 0 && line.Get(bl::Strikeouts) == 0 &&
          line.Get(bl::Doubles) == 0 && line.Get(bl::Triples) == 0 && line.Get(bl::HomeRuns) == 0 &&
          line.Get(bl::HitByPitch) == 0)
        continue;  // zeros only, as for a position not played
      add(sums.atBats, w, line.Get(bl::AtBats));
      add(sums.sacrificeHits, w, line.Get(bl::SacrificeHits));
      add(sums.sacrificeFlies, w, line.Get(bl::SacrificeFlies));
      auto& cell = sums.cells[batterHandAgainst[static_cast<std::size_t>(pitcherHand)]][static_cast<std::size_t>(pitcherHand)];
      add(cell.atBats, w, line.Get(bl::AtBats));
      add(cell.hits, w, line.Get(bl::Hits));
      add(cell.walks, w, line.Get(bl::Walks));
      add(cell.strikeouts, w, line.Get(bl::Strikeouts));
      add(cell.doubles, w, line.Get(bl::Doubles));
      add(cell.triples, w, line.Get(bl::Triples));
      add(cell.homeRuns, w, line.Get(bl::HomeRuns));
      add(cell.hitBatters, w, line.Get(bl::HitByPitch));
    }
    for (int position = 1; position <= 9; ++position) {
      const auto f = p.Fielding(position, s);
      // A position he never played adds only zeros, which leave every sum as
      // it is (none can be a negative zero): most players play one or two.
      if (f.Get(fl::Putouts) == 0 && f.Get(fl::Assists) == 0 && f.Get(fl::Errors) == 0) continue;
      const double putouts = f.Get(fl::Putouts);
      const auto pos = static_cast<std::size_t>(position);
      add(sums.chances[pos], w, (putouts + f.Get(fl::Assists) + f.Get(fl::Errors)));
      add(sums.errors[pos], w, f.Get(fl::Errors));
      add(position <= 6 ? sums.infieldPutouts : sums.outfieldPutouts, w, putouts);
    }
  }
}

bool SampledClub(int team, int gameLeague) {
  if (team < 1 || team > 80 || LeagueOfTeam(team) != gameLeague) return false;
  return league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::Active) == 1;
}

// Which club numbers a sample takes, looked up once for all its records.
struct SampledClubs {
  std::array<bool, 256> taken{};
  explicit SampledClubs(int gameLeague) {
    for (int team = 1; team <= 80; ++team) taken[static_cast<std::size_t>(team)] = SampledClub(team, gameLeague);
  }
  bool operator()(int team) const { return team >= 1 && team <= 80 && taken[static_cast<std::size_t>(team)]; }
};

// Player records read in one call while sampling (about 77 KB).
constexpr std::int64_t kSampleBlockRecords = 64;

constexpr std::size_t kLength = records::player::kRecordLength;

// The sampled records read from the file, a block at a time; after a block
// that cannot be read, one by one again, so the sample stops where it always did.
void SampleFromFile(platform::RecordFile& file, std::int64_t records, int start, int step, int gameLeague,
                    Sample& sample) {
  const SampledClubs sampled(gameLeague);
  records::PlayerRecord player;
  // Kept between games: the reads fill it, so a new one would only be zeroed to
  // be written over. The block is read straight into player records, which
  // are their bytes and nothing more, so none is copied out.
  static_assert(sizeof(records::PlayerRecord) == kLength);
  static std::vector<records::PlayerRecord> block(kSampleBlockRecords);
  std::int64_t blockFirst = 0, blockCount = 0;
  bool singly = false;
  for (std::int64_t n = start; n <= records; n += step) {
    if (!singly && n >= blockFirst + blockCount) {
      blockFirst = n;
      blockCount = std::min<std::int64_t>(kSampleBlockRecords, records - n + 1);
      const auto bytes =
          std::span(reinterpret_cast<std::uint8_t*>(block.data()), static_cast<std::size_t>(blockCount) * kLength);
      singly = !file.ReadRange(blockFirst, bytes);
    }
    if (singly && !file.Read(n, player.bytes)) break;
    const records::PlayerRecord& p = singly ? player : block[static_cast<std::size_t>(n - blockFirst)];
    if (!sampled(p.Get(records::player::TeamNumber))) continue;
    AddPlayer(sample, p, [](double& sum, double w, double value) { sum += w * value; });
  }
}

// The bytes of a player record a kept record's terms and parts are made of:
// club and bats, the batting lines, the batting extras, the real and replay
// fielding lines and the real batting totals. A record that changed only
// elsewhere (the days he rested, his pitch counts ...) keeps its terms, and
// most of the records a posted game writes change only there.
struct ByteRange {
  std::size_t offset, width;
};
namespace rp = records::player;
static_assert(rp::Bats.offset == rp::TeamNumber.offset + 1);
constexpr std::array<ByteRange, 5> kSampledRanges = {{
    {rp::TeamNumber.offset, 2},
    {rp::Batting.offset, rp::Batting.kWidth},
    {rp::BattingExtra.offset, 2 * records::BattingExtras::kSize},  // the real and replay sets
    {rp::Fielding.offset, 18 * records::FieldingLine::kSize},   // positions 1 to 9 of both
    {rp::RealBattingTotals.offset, rp::RealBattingTotals.kWidth},
}};
constexpr std::size_t SampledWidth() {
  std::size_t width = 0;
  for (const ByteRange& range : kSampledRanges) width += range.width;
  return width;
}
constexpr std::size_t kSampledBytes = SampledWidth();
using SampledBytes = std::array<std::uint8_t, kSampledBytes>;

bool SameSampledBytes(std::span<const std::uint8_t> record, const SampledBytes& kept) {
  std::size_t at = 0;
  for (const ByteRange& range : kSampledRanges) {
    if (std::memcmp(record.data() + range.offset, kept.data() + at, range.width) != 0) return false;
    at += range.width;
  }
  return true;
}
void KeepSampledBytes(std::span<const std::uint8_t> record, SampledBytes& kept) {
  std::size_t at = 0;
  for (const ByteRange& range : kSampledRanges) {
    std::memcpy(kept.data() + at, record.data() + range.offset, range.width);
    at += range.width;
  }
}

// Each player's part of the sums, kept between games with a copy of the file:
// the real lines never change in a season and the replay lines only for the
// players of the games posted, so only the records that changed are summed
// again. The parts are the very terms the sums take, in their order, so the
// sums come out to the last bit as when summed from the file.
struct KeptTerm {
  std::uint16_t at = 0;  // the sum's byte offset in a Sample
  std::int32_t value = 0;  // every line holds whole counts
};
// A record's terms: those of the real set first, each its value times the
// record's weight, then those of the replay set, whose weight is 1.
struct KeptRecord {
  std::uint32_t first = 0;
  std::uint16_t count = 0, realCount = 0;
  std::uint16_t room = 0;  // the terms its place holds
  double realWeight = 0;
  int team = 0;
  bool whole = true;  // every value a whole number that fits
  // The record's part of the league fly-out share, from its real lines.
  double flyOutfield = 0, flyOthers = 0;
  bool flyWhole = true;
};
struct KeptSample {
  platform::KeptRecordCopy copy;
  std::vector<KeptRecord> records;  // by record number
  // Every record's terms lie together in record order, so a sample walks
  // them as they lie. Each place has room for a few more terms, as a
  // player's lines fill: a record summed again takes its old place when it
  // fits, else goes at the end, and the whole is laid out afresh in record
  // order once the places left behind outgrow the room in use.
  std::vector<KeptTerm> terms;
  std::size_t inUse = 0;  // the room of the records' places
  int notWhole = 0;  // records with a value that is no whole number
  int flyNotWhole = 0;  // the same for the fly-out share's parts
  // The fly-out share's sums over the records whose parts are whole, kept as
  // records change: whole counts add up exactly in any order, so these are
  // the sums a walk of every record gives while `flyNotWhole` is 0.
  std::int64_t flyOutfieldTotal = 0, flyOthersTotal = 0;
  std::vector<std::int64_t> changed;
  std::vector<KeptTerm> scratch;
  // By record number: the bytes its kept record was made from, once made.
  std::vector<SampledBytes> sampledBytes;
  std::vector<bool> made;
};
KeptSample& Kept() {
  static KeptSample kept;
  return kept;
}
const platform::StateResetRegistrar kKeptSampleReset{"kept balance sample", [] { platform::ResetInPlace(Kept()); }};

// The room a record's place has beyond its terms.
constexpr std::size_t kSpareTerms = 8;

void LayOutAfresh(KeptSample& k) {
  k.scratch.clear();
  k.scratch.reserve(k.inUse + k.records.size() * kSpareTerms);
  for (KeptRecord& r : k.records) {
    const auto from = k.terms.begin() + r.first;
    const auto start = static_cast<std::uint32_t>(k.scratch.size());
    k.scratch.insert(k.scratch.end(), from, from + r.count);
    r.room = static_cast<std::uint16_t>(r.count + kSpareTerms);
    k.scratch.resize(k.scratch.size() + kSpareTerms);
    r.first = start;
  }
  k.inUse = k.scratch.size();
  k.terms.swap(k.scratch);
}

void DropFlyParts(KeptSample& k, const KeptRecord& r) {
  if (!r.flyWhole) return;
  k.flyOutfieldTotal -= static_cast<std::int64_t>(r.flyOutfield);
  k.flyOthersTotal -= static_cast<std::int64_t>(r.flyOthers);
}

// Sums the record again into `r` and the kept terms.
void KeepRecord(KeptSample& k, KeptRecord& r, const records::PlayerRecord& p) {
  static_assert(sizeof(Sample) <= 65535);
  // Only where each sum lies is taken from it: nothing reads or writes its
  // sums, so one kept probe spares zeroing a fresh one per record.
  static Sample probe;
  auto* base = reinterpret_cast<unsigned char*>(&probe);
  const auto* replaySet = reinterpret_cast<unsigned char*>(&probe.set[2]);
  std::vector<KeptTerm>& terms = k.scratch;
  terms.clear();
  KeptRecord now;
  now.team = p.Get(records::player::TeamNumber);
  // Zero terms are left out: adding one leaves any sum as it is, since none can be a negative zero.
  AddPlayer(probe, p, [&](double& sum, double w, double value) {
    if (w * value == 0) return;
    const auto* at = reinterpret_cast<unsigned char*>(&sum);
    if (at < replaySet) {
      now.realWeight = w;
      ++now.realCount;
    }
    if (!(value >= -2147483648.0 && value <= 2147483647.0 && value == std::trunc(value))) now.whole = false;
    terms.push_back({static_cast<std::uint16_t>(at - base), now.whole ? static_cast<std::int32_t>(value) : 0});
  });
  now.count = static_cast<std::uint16_t>(terms.size());
  k.notWhole += (now.whole ? 0 : 1) - (r.whole ? 0 : 1);
  // Whole counts add up exactly in any order, so the share's sums can be
  // taken record by record.
  const auto flyPart = [&](double& sum, double value) {
    if (!(value >= -2147483648.0 && value <= 2147483647.0 && value == std::trunc(value))) now.flyWhole = false;
    sum += value;
  };
  for (int position = 7; position <= 9; ++position) flyPart(now.flyOutfield, p.Fielding(position, 1).Get(fl::Putouts));
  for (int position = 1; position <= 4; ++position) flyPart(now.flyOthers, p.Fielding(position, 1).Get(fl::Putouts));
  flyPart(now.flyOthers, -p.RealBattingTotals().Get(bl::Strikeouts));
  k.flyNotWhole += (now.flyWhole ? 0 : 1) - (r.flyWhole ? 0 : 1);
  DropFlyParts(k, r);
  if (now.flyWhole) {
    k.flyOutfieldTotal += static_cast<std::int64_t>(now.flyOutfield);
    k.flyOthersTotal += static_cast<std::int64_t>(now.flyOthers);
  }
  if (terms.size() > r.room) {
    now.first = static_cast<std::uint32_t>(k.terms.size());
    now.room = static_cast<std::uint16_t>(terms.size() + kSpareTerms);
    k.terms.insert(k.terms.end(), terms.begin(), terms.end());
    k.terms.resize(k.terms.size() + kSpareTerms);
  } else {
    now.first = r.first;
    now.room = r.room;
    std::copy(terms.begin(), terms.end(), k.terms.begin() + r.first);
  }
  k.inUse = k.inUse - r.room + now.room;
  r = now;
}

// Brings the kept parts up to the file; false when they cannot be kept (a
// part that is no whole number is told by the counts, not here).
bool RefreshKept(const std::filesystem::path& path, std::int64_t records) {
  KeptSample& k = Kept();
  if (!k.copy.Refresh(path, kLength, records, k.changed)) return false;
  const auto slots = static_cast<std::size_t>(records) + 1;
  for (std::size_t n = slots; n < k.records.size(); ++n) {
    k.inUse -= k.records[n].room;
    if (!k.records[n].whole) --k.notWhole;
    if (!k.records[n].flyWhole) --k.flyNotWhole;
    DropFlyParts(k, k.records[n]);
  }
  k.records.resize(slots);
  k.sampledBytes.resize(slots);
  k.made.resize(slots);
  records::PlayerRecord p;
  for (const std::int64_t n : k.changed) {
    const auto at = static_cast<std::size_t>(n);
    const std::span<const std::uint8_t> record = k.copy.Record(n);
    if (k.made[at] && SameSampledBytes(record, k.sampledBytes[at])) continue;
    std::memcpy(p.bytes.data(), record.data(), kLength);
    KeepRecord(k, k.records[at], p);
    KeepSampledBytes(record, k.sampledBytes[at]);
    k.made[at] = true;
  }
  if (k.terms.size() > 2 * k.inUse + 4096) LayOutAfresh(k);
  return true;
}

void SampleFromKept(std::int64_t records, int start, int step, int gameLeague, Sample& sample) {
  static_assert(std::is_standard_layout_v<Sample>);
  const KeptSample& k = Kept();
  const SampledClubs sampled(gameLeague);
  auto* base = reinterpret_cast<unsigned char*>(&sample);
  for (std::int64_t n = start; n <= records; n += step) {
    const KeptRecord& r = k.records[static_cast<std::size_t>(n)];
    if (!sampled(r.team)) continue;
    const KeptTerm* t = k.terms.data() + r.first;
    // The terms as AddPlayer makes them: w * value, and for the replay set w is 1.
    for (const KeptTerm* real = t + r.realCount; t != real; ++t)
      *reinterpret_cast<double*>(base + t->at) += r.realWeight * static_cast<double>(t->value);
    for (const KeptTerm* end = k.terms.data() + r.first + r.count; t != end; ++t)
      *reinterpret_cast<double*>(base + t->at) += static_cast<double>(t->value);
  }
}

// The kept sample beside one read from the file: the same terms in the same
// order, so the same bits.
void CheckKeptSample(platform::RecordFile& file, std::int64_t records, int start, int step, int gameLeague,
                     const Sample& kept) {
  static Sample fresh;
  fresh = Sample{};
  SampleFromFile(file, records, start, step, gameLeague, fresh);
  platform::kept::Expect(platform::kept::Kept::BalanceSample, std::memcmp(&fresh, &kept, sizeof(Sample)) == 0, [&] {
    return "the sample of " + std::to_string(records) + " records from record " + std::to_string(start) +
           " by " + std::to_string(step) + " differs from the player file's";
  });
}

// Reads the sampled records of the league's player file; an empty sample when
// the file is missing, short or cannot be read.
Sample ReadSample(int gameLeague) {
  Sample sample;
  const std::string& folder = league::League().folders.LeagueFolder;
  if (folder.empty()) return sample;
  const auto path = platform::HostPath(platform::JoinWindows(folder, std::string(records::player::kFileName)));
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return sample;
  platform::RecordFile file(path, kLength);
  if (!file.IsOpen()) return sample;
  const auto records = static_cast<std::int64_t>(file.Length() / kLength);
  if (records <= 20) return sample;
  const int step = formulas::RandomNumber(3);
  const int start = formulas::RandomNumber(5);
  if (RefreshKept(path, records) && Kept().notWhole == 0) {
    SampleFromKept(records, start, step, gameLeague, sample);
    if (platform::kept::Checking()) [[unlikely]]
      CheckKeptSample(file, records, start, step, gameLeague, sample);
  } else {
    SampleFromFile(file, records, start, step, gameLeague, sample);
  }
  return sample;
}

bool CellsLargeEnough(const Sample& sample) {
  for (int s = 1; s <= 2; ++s)
    for (int b = 1; b <= 2; ++b)
      for (int p = 1; p <= 2; ++p) {
        const auto& c = sample.set[static_cast<std::size_t>(s)].cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)];
        if (c.atBats < 500 || c.hits < 100 || c.doubles < 20 || c.triples < 10 || c.homeRuns < 10 || c.walks < 20 ||
            c.strikeouts < 20 || c.hitBatters < 2)
          return false;
      }
  return true;
}

}  // namespace

void ResetReplayBalanceFactors() {
  GameState& g = TheGame();
  for (auto& table : g.HandBalanceFactors)
    for (auto& row : table) row.fill(1.0);
  g.PositionBalanceFactors.fill(1.0);
  g.OutfieldBalanceFactors.fill(1.0);
  g.SingleBalanceFactors.fill(1.0);
}

void ComputeReplayBalanceFactors() {
  GameState& g = TheGame();
  for (auto& table : g.HandBalanceFactors)
    for (auto& row : table) row.fill(1.0);
  DoublePlayBalance() = 1.0;
  FlyBallBalance() = 1.0;

  const Sample sample = ReadSample(g.GameLeague);
  const SetSums& real = sample.set[1];
  const SetSums& replay = sample.set[2];
  double r = 0;

  if (real.steals > 20 && replay.steals > 20 && real.caught > 10) {
    if (Ratio(real.steals + real.caught, real.atBats, replay.steals + replay.caught, replay.atBats, r))
      StealAttemptBalance() = Band(r, 3, 0.5, 1.5);
    if (Ratio(real.steals, real.steals + real.caught, replay.steals, replay.steals + replay.caught, r))
      StealSuccessBalance() = Band(r, 3, 0.7, 1.3);
  }
  if (real.outfieldPutouts > 100 && real.infieldPutouts > 100 && replay.outfieldPutouts > 100 &&
      replay.infieldPutouts > 100 &&
      Ratio(real.outfieldPutouts, real.infieldPutouts, replay.outfieldPutouts, replay.infieldPutouts, r))
    FlyBallBalance() = Band(r, 2, 0.8, 1.2);
  for (int position = 7; position <= 9; ++position) {
    const auto pos = static_cast<std::size_t>(position);
    if (real.chances[pos] > 100 && replay.chances[pos] > 50 &&
        Ratio(real.chances[pos], real.atBats, replay.chances[pos], replay.atBats, r))
      OutfieldChanceBalance(position) = Band(r, 2, 0.6, 1.4);
  }
  if (real.doublePlays > 20 && replay.doublePlays > 20 &&
      Ratio(real.doublePlays, real.atBats, replay.doublePlays, replay.atBats, r))
    DoublePlayBalance() = Band(r, 4, 0.7, 1.3);

  if (!CellsLargeEnough(sample)) return;

  for (int b = 1; b <= 2; ++b) {
    for (int p = 1; p <= 2; ++p) {
      const auto& rc = real.cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)];
      const auto& pc = replay.cells[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)];
      const auto split = [&](HandFactor f, double realN, double realD, double replayN, double replayD, double low,
                             double high) {
        if (realN > 0 && replayN > 0 && Ratio(realN, realD, replayN, replayD, r)) HandBalance(f, b, p) = Band(r, 3, low, high);
      };
      split(kHitFactor, rc.hits, rc.atBats, pc.hits, pc.atBats, 0.85, 1.15);
      split(kWalkFactor, rc.walks, rc.atBats, pc.walks, pc.atBats, 0.85, 1.15);
      split(kStrikeoutFactor, rc.strikeouts, rc.atBats, pc.strikeouts, pc.atBats, 0.85, 1.15);
      split(kHitByPitchFactor, rc.hitBatters, rc.atBats, pc.hitBatters, pc.atBats, 0.85, 1.15);
      split(kDoubleFactor, rc.doubles, rc.hits, pc.doubles, pc.hits, 0.85, 1.15);
      split(kTripleFactor, rc.triples, rc.hits, pc.triples, pc.hits, 0.7, 1.3);
      split(kHomeRunFactor, rc.homeRuns, rc.hits, pc.homeRuns, pc.hits, 0.85, 1.15);
    }
  }
  for (int position = 1; position <= 9; ++position) {
    const auto pos = static_cast<std::size_t>(position);
    ErrorBalance(position) = 1.0;
    if (real.chances[pos] > 100 && replay.chances[pos] > 50 && real.errors[pos] > 0 && replay.errors[pos] > 0 &&
        Ratio(real.errors[pos], real.chances[pos], replay.errors[pos], replay.chances[pos], r))
      ErrorBalance(position) = Band(r, 3, 0.7, 1.3);
  }
  if (real.atBats > 1000 && replay.atBats > 500) {
    if (real.sacrificeHits > 0 && replay.sacrificeHits > 0 &&
        Ratio(real.sacrificeHits, real.atBats, replay.sacrificeHits, replay.atBats, r))
      BuntBalance() = Band(r, 3, 0.5, 1.5);
    if (real.sacrificeFlies > 0 && replay.sacrificeFlies > 0 &&
        Ratio(real.sacrificeFlies, real.atBats, replay.sacrificeFlies, replay.atBats, r))
      SacrificeFlyBalance() = Band(r, 2, 0.5, 1.5);
  }
}

namespace {

// The league's share of outfield putouts when the kept copy cannot follow the
// player file, kept by the file's name and stamp: reading the whole file
// before every game would cost more than the game, and any write to it (an
// edit of a player's real lines, staged or on the disk) raises the stamp.
struct FlyOutShareCache {
  std::string path;
  platform::FileStamp stamp;
  double share = 0;
};
FlyOutShareCache& FlyOutShareState() {
  static FlyOutShareCache state;
  return state;
}
void ResetFlyOutShareCache() { platform::ResetInPlace(FlyOutShareState()); }
const platform::StateResetRegistrar kFlyOutShareReset{"league fly-out share", &ResetFlyOutShareCache};

constexpr double kFlyOutShareLeast = 500;

double FlyOutShareOf(double outfield, double others) {
  if (outfield > kFlyOutShareLeast && others > kFlyOutShareLeast) return outfield / (outfield + others);
  return 0;
}

double KeptFlyOutShare() {
  const KeptSample& k = Kept();
  return FlyOutShareOf(static_cast<double>(k.flyOutfieldTotal), static_cast<double>(k.flyOthersTotal));
}

double ReadLeagueFlyOutShare(const std::filesystem::path& path) {
  platform::RecordFile file(path, records::player::kRecordLength);
  if (!file.IsOpen()) return 0;
  const auto count = static_cast<std::int64_t>(file.Length() / records::player::kRecordLength);
  double outfield = 0, others = 0;
  records::PlayerRecord player;
  for (std::int64_t n = 1; n <= count; ++n) {
    if (!file.Read(n, player.bytes)) break;
    for (int position = 7; position <= 9; ++position) outfield += player.Fielding(position, 1).Get(fl::Putouts);
    for (int position = 1; position <= 4; ++position) others += player.Fielding(position, 1).Get(fl::Putouts);
    others -= player.RealBattingTotals().Get(bl::Strikeouts);
  }
  return FlyOutShareOf(outfield, others);
}

}  // namespace

void SettleLeagueFlyOutShare() {
  auto& cache = FlyOutShareState();
  double share = 0;
  const std::string& folder = league::League().folders.LeagueFolder;
  if (!folder.empty()) {
    const auto path = platform::HostPath(platform::JoinWindows(folder, std::string(records::player::kFileName)));
    // The layer's length: a file an open transaction has staged counts as staged.
    const std::uint64_t size = platform::FileLength(path);
    const auto records = static_cast<std::int64_t>(size / kLength);
    // The kept copy follows every change of the file, an edit of a player's
    // real lines between games too.
    if (records > 0 && RefreshKept(path, records) && Kept().flyNotWhole == 0) {
      share = KeptFlyOutShare();
    } else if (size > 0) {
      const std::string key = path.string();
      const platform::FileStamp stamp = platform::StampOf(path);
      if (cache.path != key || !(cache.stamp == stamp)) {
        cache.path = key;
        cache.stamp = stamp;
        cache.share = ReadLeagueFlyOutShare(path);
      }
      share = cache.share;
    }
    if (size > 0 && platform::kept::Checking()) [[unlikely]] {
      const double fresh = ReadLeagueFlyOutShare(path);
      platform::kept::Expect(platform::kept::Kept::FlyOutShare, fresh == share, [&] {
        return "the share kept as " + std::to_string(share) + " is " + std::to_string(fresh) + " in the player file";
      });
    }
  }
  static_cast<BallInPlayState&>(Finder()).LeagueFlyOutShare = share;
}

}  // namespace halvar::engine
