// The remembered real batting lines of the loaded players.
#include "engine/manager/real_batting_line.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "formulas/inputs.h"
#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/loader/current_stat_lines.h"
#include "league/files/team_slots.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::engine {

namespace {

constexpr int kSides = 2;
constexpr int kLastPlace = 100;  // place 101 stops after the averages

// What the hands part of the batter line writes, every field of it on every
// call that runs to the end.
struct HandTexts {
  formulas::HandTexts Average, OnBase, Slugging, RunsCreated;
  std::array<std::int32_t, 13> Totals{};
  std::int32_t PlayoffStatsFlag = 0;
  double LeftHandedAtBatShare = 0;
  double WorkDouble = 0;
  std::int32_t SideIndex = 0;
  RealHandFigures figures;  // the texts read back, once
};

// What the situations part writes.
struct SituationTexts {
  std::array<std::string, 18> Texts;
  std::int32_t LineAtBats = 0, LineHits = 0;
  double WorkDouble = 0;
};

template <class State, class Texts>
void ForEachSituation(State& f, Texts&& visit) {
  std::string* fields[] = {&f.PinchBattingAverageText,  &f.PinchOnBaseText,  &f.PinchSluggingText,
                           &f.ClutchBattingAverageText, &f.ClutchOnBaseText, &f.ClutchSluggingText,
                           &f.HomeBattingAverageText,   &f.HomeOnBaseText,   &f.HomeSluggingText,
                           &f.RoadBattingAverageText,   &f.RoadOnBaseText,   &f.RoadSluggingText,
                           &f.DayBattingAverageText,    &f.DayOnBaseText,    &f.DaySluggingText,
                           &f.NightBattingAverageText,  &f.NightOnBaseText,  &f.NightSluggingText};
  for (std::size_t k = 0; k < std::size(fields); ++k) visit(k, *fields[k]);
}

std::array<std::int32_t*, 13> Totals(formulas::FormulaState& f) {
  return {&f.LineAtBats,        &f.LineHits,          &f.LineDoubles,        &f.LineTriples, &f.LineHomeRuns,
          &f.LineWalks,         &f.LineStrikeouts,    &f.LineRunsBattedIn,   &f.LineSacrificeHits,
          &f.LineSacrificeFlies, &f.LineHitByPitch,   &f.LinePlateAppearances, &f.LineTotalBases};
}

// A text read back as atof() reads it. The stat line's texts are plain
// decimals of a few digits (" .250", "1.000", "12.5"): their digits over a
// power of ten are exact, and one division rounds as atof() does. Anything
// else goes to atof().
double Figure(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  std::int64_t digits = 0;
  int count = 0, places = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      ++count;
      if (point) ++places;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  constexpr double kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (i != n || count == 0 || count > 15 || places >= static_cast<int>(std::size(kTens)))
    return std::atof(text.c_str());
  return static_cast<double>(digits) / kTens[places];
}

RealHandFigures FiguresOf(const formulas::FormulaState& f) {
  RealHandFigures r;
  for (std::size_t k = 0; k < 3; ++k) {
    r.average[k] = Figure(f.AverageTexts[k]);
    r.onBase[k] = Figure(f.OnBaseTexts[k]);
    r.slugging[k] = Figure(f.SluggingTexts[k]);
    r.runsCreated[k] = Figure(f.RunsCreatedTexts[k]);
  }
  return r;
}

HandTexts CaptureHands(formulas::FormulaState& f) {
  HandTexts t;
  t.Average = f.AverageTexts;
  t.OnBase = f.OnBaseTexts;
  t.Slugging = f.SluggingTexts;
  t.RunsCreated = f.RunsCreatedTexts;
  const auto totals = Totals(f);
  for (std::size_t k = 0; k < totals.size(); ++k) t.Totals[k] = *totals[k];
  t.PlayoffStatsFlag = f.PlayoffStatsFlag;
  t.LeftHandedAtBatShare = f.LeftHandedAtBatShare;
  t.WorkDouble = f.WorkDouble;
  t.SideIndex = f.SideIndex;
  t.figures = FiguresOf(f);
  return t;
}

void PutBack(const HandTexts& t, formulas::FormulaState& f) {
  f.AverageTexts = t.Average;
  f.OnBaseTexts = t.OnBase;
  f.SluggingTexts = t.Slugging;
  f.RunsCreatedTexts = t.RunsCreated;
  const auto totals = Totals(f);
  for (std::size_t k = 0; k < totals.size(); ++k) *totals[k] = t.Totals[k];
  f.PlayoffStatsFlag = t.PlayoffStatsFlag;
  f.LeftHandedAtBatShare = t.LeftHandedAtBatShare;
  f.WorkDouble = t.WorkDouble;
  f.SideIndex = t.SideIndex;
}

SituationTexts CaptureSituations(formulas::FormulaState& f) {
  SituationTexts t;
  ForEachSituation(f, [&](std::size_t k, std::string& s) { t.Texts[k] = s; });
  t.LineAtBats = f.LineAtBats;
  t.LineHits = f.LineHits;
  t.WorkDouble = f.WorkDouble;
  return t;
}

void PutBack(const SituationTexts& t, formulas::FormulaState& f) {
  ForEachSituation(f, [&](std::size_t k, std::string& s) { s = t.Texts[k]; });
  f.LineAtBats = t.LineAtBats;
  f.LineHits = t.LineHits;
  f.WorkDouble = t.WorkDouble;
}

// The bytes of the lines a part reads, one after another.
template <std::size_t N>
struct LineBytes {
  std::array<std::uint8_t, N> bytes{};
  bool operator==(const LineBytes&) const = default;
};

constexpr std::size_t kLine = records::BattingLine::kSize;
constexpr std::size_t kExtras = records::BattingExtras::kSize;

// The hands part of the real set reads the real lines by hand, the real totals,
// the real extras (for the runs created) and, with the playoff lines asked
// for, the playoff record; the caller flags decide the playoff switch.
// The flags and lines lead, beside the kept entry's fill mark: every call
// reads them first.
struct HandInputs {
  unsigned flags = 0;
  LineBytes<3 * kLine + kExtras> lines;
  records::PlayoffStatsRecord playoff;
  bool operator==(const HandInputs&) const = default;
};

// The real set's hands part reads the playoff record only with the playoff
// lines shown; otherwise the kept copy stays blank and is never compared, so
// a call does not read the 448 bytes of a record the line leaves alone.
constexpr unsigned kShowPlayoffLinesBit = 32u;
bool ReadsPlayoff(unsigned flags) { return (flags & kShowPlayoffLinesBit) != 0; }

HandInputs HandInputsOf(const records::PlayerRecord& p, const records::PlayoffStatsRecord& playoff, unsigned flags) {
  HandInputs in;
  std::uint8_t* out = in.lines.bytes.data();
  for (const auto line : {p.Batting(1), p.Batting(4), p.RealBattingTotals()}) {
    std::memcpy(out, line.Data(), kLine);
    out += kLine;
  }
  std::memcpy(out, p.BattingExtra(1).Data(), kExtras);
  if (ReadsPlayoff(flags)) in.playoff = playoff;
  in.flags = flags;
  return in;
}

// What every call of a place reads, apart from the rest of his kept entry: a
// place's texts and copies run to two kilobytes, so with these beside them the
// first read of a call missed the cache nearly every time. Together they lie
// on a few lines of a small table.
struct alignas(64) KeptCheck {
  bool filled = false;
  unsigned flags = 0;
  LineBytes<3 * kLine + kExtras> lines;
  RealHandFigures figures;  // as the kept texts read back
};

void Note(KeptCheck& check, const HandInputs& in, const HandTexts& hands) {
  check.filled = true;
  check.flags = in.flags;
  check.lines = in.lines;
  check.figures = hands.figures;
}

// True when the kept inputs are the record's as they stand, compared in place:
// asked on every call, the copy is only made when they differ.
bool StillHolds(const KeptCheck& check, const HandInputs& in, const records::PlayerRecord& p,
                const records::PlayoffStatsRecord& playoff, unsigned flags) {
  if (!check.filled || check.flags != flags) return false;
  const std::uint8_t* kept = check.lines.bytes.data();
  for (const auto line : {p.Batting(1), p.Batting(4), p.RealBattingTotals()}) {
    if (std::memcmp(kept, line.Data(), kLine) != 0) return false;
    kept += kLine;
  }
  return std::memcmp(kept, p.BattingExtra(1).Data(), kExtras) == 0 &&
         (!ReadsPlayoff(flags) || in.playoff.bytes == playoff.bytes);
}

// The situations part reads the pinch, clutch and home lines, the replay
// lines by hand (the road line is those less the home one) and the extra
// record's day and night lines.
using SituationInputs = LineBytes<7 * kLine>;

SituationInputs SituationInputsOf(const records::PlayerRecord& p, const records::PlayerExtraRecord& extra) {
  SituationInputs in;
  std::uint8_t* out = in.bytes.data();
  for (const auto line : {p.PinchHitting(), p.ClutchBatting(), p.BattingHome(), p.Batting(2), p.Batting(5),
                          extra.BattingDayNight(1), extra.BattingDayNight(2)}) {
    std::memcpy(out, line.Data(), kLine);
    out += kLine;
  }
  return in;
}

bool StillHolds(const SituationInputs& in, const records::PlayerRecord& p, const records::PlayerExtraRecord& extra) {
  const std::uint8_t* kept = in.bytes.data();
  for (const auto line : {p.PinchHitting(), p.ClutchBatting(), p.BattingHome(), p.Batting(2), p.Batting(5),
                          extra.BattingDayNight(1), extra.BattingDayNight(2)}) {
    if (std::memcmp(kept, line.Data(), kLine) != 0) return false;
    kept += kLine;
  }
  return true;
}

struct Remembered {
  HandInputs handInputs;
  HandTexts hands;
  bool situationsFilled = false;
  SituationInputs situationInputs;
  SituationTexts situations;
};

struct HandInputsHash {
  std::size_t operator()(const HandInputs& in) const {
    // Eight bytes a step: a miss is rare but each one is hashed, and the map
    // still compares the whole key, so a collision costs only a compare.
    std::uint64_t h = in.flags;
    auto mix = [&h](const std::uint8_t* p, std::size_t n) {
      std::size_t i = 0;
      for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
      }
      for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
    };
    // The real lines tell players apart; the playoff record, blank all season
    // and compared in full by the map, would only add to every hash.
    mix(in.lines.bytes.data(), in.lines.bytes.size());
    return static_cast<std::size_t>(h);
  }
};

// Hands parts worked out earlier in the run, by everything they read. The
// places' memory is per game; a club's players come back game after game
// with the same real lines, so their first line of a game is found here.
constexpr std::size_t kKnownHandsLimit = 4096;  // bounds the memory; a clear costs only a recount

// A club's places, kept by its league team number rather than by the slot it
// plays from: the slots change clubs every game, a club's places keep their
// players, so its next game finds its lines in place without the map.
constexpr int kKeptClubs = 256;  // team numbers above go by slot

struct PlaceMemory {
  std::array<KeptCheck, kLastPlace + 1> checks;
  std::array<Remembered, kLastPlace + 1> entries;
};

struct RealLineMemory {
  std::unique_ptr<std::array<PlaceMemory, kSides + 1>> places;
  std::vector<std::unique_ptr<PlaceMemory>> clubs;
  std::unordered_map<HandInputs, HandTexts, HandInputsHash> knownHands;
  // A kept hands part whose texts are still to be put back: the next line
  // either writes every one of them over (a kept or known part) or puts these
  // back first.
  const HandTexts* unwritten = nullptr;
};

RealLineMemory& Memory() {
  static RealLineMemory memory;
  return memory;
}

void PutBackUnwritten(RealLineMemory& memory) {
  if (memory.unwritten) PutBack(*memory.unwritten, formulas::Formulas());
  memory.unwritten = nullptr;
}

formulas::StatLineFlags LineFlags() {
  const auto& c = league::CallerFlags();
  formulas::StatLineFlags f;
  f.GameInProgress = league::Game().GameInProgress;
  f.PlayoffGame = engine::TheGame().Today.playoff;
  f.WritingBoxScore = c.WritingBoxScore;
  f.RosterGridActive = c.RosterGridActive;
  f.PlayerCardActive = c.PlayerCardActive;
  f.ShowPlayoffLines = c.ShowPlayoffLines;
  return f;
}

unsigned FlagBits(const formulas::StatLineFlags& f) {
  return (f.GameInProgress ? 1u : 0u) | (f.PlayoffGame ? 2u : 0u) | (f.WritingBoxScore ? 4u : 0u) |
         (f.RosterGridActive ? 8u : 0u) | (f.PlayerCardActive ? 16u : 0u) |
         (f.ShowPlayoffLines ? kShowPlayoffLinesBit : 0u);
}

}  // namespace

namespace {

// The place the loader points at, with its kept parts; null when the line
// goes straight through.
struct Target {
  Remembered* kept = nullptr;
  KeptCheck* check = nullptr;
  formulas::StatLinePlayer who{};
  formulas::StatSelection selection{};
};

Target TargetOf(int slot, int place, int set) {
  auto& loader = league::TeamLoader();
  if (set != 1 || slot < 1 || slot > kSides || slot >= league::kExtraSlots || place < 1 ||
      place > kLastPlace)
    return {};
  auto& memory = Memory();
  // What a kept entry gives back depends only on the inputs it holds, which
  // are compared in full before use: any key is right, this one hits most.
  const auto& teams = league::Game().SideTeamNumber;
  const int team = teams[static_cast<std::size_t>(slot)];
  PlaceMemory* kept = nullptr;
  if (team >= 1 && team < kKeptClubs) {
    if (memory.clubs.size() <= static_cast<std::size_t>(team)) memory.clubs.resize(static_cast<std::size_t>(team) + 1);
    auto& club = memory.clubs[static_cast<std::size_t>(team)];
    if (!club) club = std::make_unique<PlaceMemory>();
    kept = club.get();
  } else {
    if (!memory.places) memory.places = std::make_unique<std::array<PlaceMemory, kSides + 1>>();
    kept = &(*memory.places)[static_cast<std::size_t>(slot)];
  }
  Target t;
  t.kept = &kept->entries[static_cast<std::size_t>(place)];
  t.check = &kept->checks[static_cast<std::size_t>(place)];
  t.who = {&loader.GamePlayers[slot][place], &loader.GamePlayoffStats[slot][place], nullptr,
           &loader.GamePlayers2[slot][place]};
  t.selection = {slot, place, 1};
  return t;
}

// The hands part of a line whose kept inputs have changed, worked out anew
// or found among the known ones. Apart from the kept case, which most calls
// take and which needs none of this call's copies.
[[gnu::noinline]] const HandTexts* FreshHands(Target& t, const formulas::StatLineFlags& flags, unsigned flagBits) {
  Remembered& kept = *t.kept;
  auto& player = *t.who.Player;
  const auto& playoff = *t.who.Playoff;
  auto& memory = Memory();
  auto& f = formulas::Formulas();
  KeptCheck& check = *t.check;
  HandInputs handInputs = HandInputsOf(player, playoff, flagBits);
  check.filled = false;
  if (const auto known = memory.knownHands.find(handInputs); known != memory.knownHands.end()) {
    formulas::RepairBattingDayLine(t.who);
    memory.unwritten = nullptr;
    PutBack(known->second, f);
    kept.hands = known->second;
  } else {
    // A fresh line writes only part of the texts when it ends short.
    PutBackUnwritten(memory);
    if (!formulas::FormatBattingLineHands(t.selection, t.who, flags)) {
      kept.situationsFilled = false;
      return nullptr;
    }
    kept.hands = CaptureHands(f);
    if (memory.knownHands.size() >= kKnownHandsLimit) memory.knownHands.clear();
    memory.knownHands.emplace(handInputs, kept.hands);
  }
  Note(check, handInputs, kept.hands);
  kept.handInputs = std::move(handInputs);
  return &kept.hands;
}

// The hands part, run or put back; null when it ended short (what was
// written stays, as a fresh line leaves it). With `later` a kept part's texts
// are left unwritten for the caller's next line to write over.
const HandTexts* Hands(Target& t, bool later = false) {
  Remembered& kept = *t.kept;
  // The hands part changes no line it reads; the day-line repair comes first
  // either way, as it does in a fresh line. During a game only the replay
  // and situational lines move, so the hands part is nearly always kept.
  const formulas::StatLineFlags flags = LineFlags();
  const unsigned flagBits = FlagBits(flags);
  if (!StillHolds(*t.check, kept.handInputs, *t.who.Player, *t.who.Playoff, flagBits))
    return FreshHands(t, flags, flagBits);
  formulas::RepairBattingDayLine(t.who);
  auto& memory = Memory();
  if (later) {
    memory.unwritten = &kept.hands;
  } else {
    memory.unwritten = nullptr;
    PutBack(kept.hands, formulas::Formulas());
  }
  return &kept.hands;
}

void Situations(Target& t) {
  Remembered& kept = *t.kept;
  auto& f = formulas::Formulas();
  // Read after the part runs: it repairs a damaged night line as it goes.
  if (kept.situationsFilled && StillHolds(kept.situationInputs, *t.who.Player, *t.who.Extra)) {
    PutBack(kept.situations, f);
  } else {
    kept.situationsFilled = false;
    if (formulas::FormatBattingLineSituations(t.who)) {
      kept.situationsFilled = true;
      kept.situationInputs = SituationInputsOf(*t.who.Player, *t.who.Extra);
      kept.situations = CaptureSituations(f);
    }
  }
}

// Whether two hands parts wrote the same. After the situations part (`full`
// false: a fresh line ran it, the kept one did not) the at-bats, hits and work
// figure are that part's, so only the others are the hands part's.
bool SameHands(const HandTexts& a, const HandTexts& b, bool full) {
  constexpr std::size_t kSituationTotals = 2;  // LineAtBats, LineHits lead the totals
  const std::size_t from = full ? 0 : kSituationTotals;
  return a.Average == b.Average && a.OnBase == b.OnBase && a.Slugging == b.Slugging &&
         a.RunsCreated == b.RunsCreated &&
         std::equal(a.Totals.begin() + from, a.Totals.end(), b.Totals.begin() + from) &&
         a.PlayoffStatsFlag == b.PlayoffStatsFlag && a.LeftHandedAtBatShare == b.LeftHandedAtBatShare &&
         (!full || a.WorkDouble == b.WorkDouble) && a.SideIndex == b.SideIndex;
}

// The line a kept entry put back beside one written afresh for the same
// selection; the kept state is put back after, so a check changes nothing.
void CheckKeptLine(int slot, int place, bool withSituations) {
  auto& f = formulas::Formulas();
  const HandTexts hands = CaptureHands(f);
  const SituationTexts situations = CaptureSituations(f);
  league::FormatBattingLine(slot, place, 1, engine::TheGame().Today.playoff);
  bool same = SameHands(hands, CaptureHands(f), withSituations);
  if (withSituations) {
    const SituationTexts fresh = CaptureSituations(f);
    same = same && fresh.Texts == situations.Texts && fresh.LineAtBats == situations.LineAtBats &&
           fresh.LineHits == situations.LineHits;
  }
  PutBack(hands, f);
  PutBack(situations, f);
  platform::kept::Expect(platform::kept::Kept::RealBattingLines, same, [&] {
    return "the line of slot " + std::to_string(slot) + " place " + std::to_string(place) +
           " is not the one his records give";
  });
}

RealHandFigures Figures(int side, int place, bool later) {
  Target t = TargetOf(side, place, 1);
  if (!t.kept) {
    PutBackUnwritten(Memory());
    league::FormatBattingLine(side, place, 1, engine::TheGame().Today.playoff);
    return FiguresOf(formulas::Formulas());
  }
  const HandTexts* hands = Hands(t, later);
  // The situational rows are only written for the repair they make, and
  // read what the hands part wrote.
  if (hands && formulas::BattingNightLineDamaged(t.who)) {
    PutBackUnwritten(Memory());
    Situations(t);
  }
  if (Memory().unwritten) return t.check->figures;
  if (hands && platform::kept::Checking()) [[unlikely]]
    CheckKeptLine(side, place, false);
  return hands ? t.check->figures : FiguresOf(formulas::Formulas());
}

}  // namespace

RealHandFigures FormatRealBattingHands(int side, int place) { return Figures(side, place, false); }

RealHandFigures FormatRealBattingHandsBeforeAnother(int side, int place) { return Figures(side, place, true); }

void PutBackUnwrittenRealBattingHands() { PutBackUnwritten(Memory()); }

namespace {
const platform::StateResetRegistrar kStateReset{"remembered real batting lines", [] {
  Memory().places.reset();
  Memory().clubs.clear();
  Memory().knownHands.clear();
  Memory().unwritten = nullptr;
}};
}  // namespace

}  // namespace halvar::engine
