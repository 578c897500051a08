// The remembered real batting lines of the loaded players.
#include "engine/manager/real_batting_line.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "formulas/state.h"
#include "league/files/game_globals.h"
#include "league/files/game_session.h"
#include "league/loader/current_stat_lines.h"
#include "league/loader/team_slots.h"
#include "platform/state_reset.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::engine {

namespace {

constexpr int kSides = 2;
constexpr int kLastPlace = 100;  // place 101 stops after the averages

// What the batter line writes, every field of it on every call that runs to the end.
struct LineTexts {
  formulas::HandTexts Average, OnBase, Slugging, RunsCreated;
  std::array<std::string, 18> Situations;
  std::array<std::int32_t, 13> Totals{};
  std::int32_t PlayoffStatsFlag = 0;
  double LeftHandedAtBatShare = 0;
  double WorkDouble = 0;
  std::int32_t SideIndex = 0;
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

LineTexts Capture(formulas::FormulaState& f) {
  LineTexts t;
  t.Average = f.AverageTexts;
  t.OnBase = f.OnBaseTexts;
  t.Slugging = f.SluggingTexts;
  t.RunsCreated = f.RunsCreatedTexts;
  ForEachSituation(f, [&](std::size_t k, std::string& s) { t.Situations[k] = s; });
  const auto totals = Totals(f);
  for (std::size_t k = 0; k < totals.size(); ++k) t.Totals[k] = *totals[k];
  t.PlayoffStatsFlag = f.PlayoffStatsFlag;
  t.LeftHandedAtBatShare = f.LeftHandedAtBatShare;
  t.WorkDouble = f.WorkDouble;
  t.SideIndex = f.SideIndex;
  return t;
}

void PutBack(const LineTexts& t, formulas::FormulaState& f) {
  f.AverageTexts = t.Average;
  f.OnBaseTexts = t.OnBase;
  f.SluggingTexts = t.Slugging;
  f.RunsCreatedTexts = t.RunsCreated;
  ForEachSituation(f, [&](std::size_t k, std::string& s) { s = t.Situations[k]; });
  const auto totals = Totals(f);
  for (std::size_t k = 0; k < totals.size(); ++k) *totals[k] = t.Totals[k];
  f.PlayoffStatsFlag = t.PlayoffStatsFlag;
  f.LeftHandedAtBatShare = t.LeftHandedAtBatShare;
  f.WorkDouble = t.WorkDouble;
  f.SideIndex = t.SideIndex;
}

// Every input of the real batting line of one place.
struct LineInputs {
  records::PlayerRecord player;
  records::PlayoffStatsRecord playoff;
  std::array<records::BattingLine, 2> dayNight;  // the only parts of the extra record it reads
  unsigned flags = 0;
  bool operator==(const LineInputs&) const = default;
};

struct Remembered {
  bool filled = false;
  LineInputs inputs;
  LineTexts texts;
};

struct RealLineMemory {
  std::unique_ptr<std::array<std::array<Remembered, kLastPlace + 1>, kSides + 1>> places;
};

RealLineMemory& Memory() {
  static RealLineMemory memory;
  return memory;
}

unsigned CurrentFlags() {
  const auto& c = league::CallerFlags();
  unsigned flags = 0;
  if (league::Game().GameInProgress == "Y") flags |= 1u;
  if (league::Session().PlayoffGame == "Y") flags |= 2u;
  if (c.WritingBoxScore) flags |= 4u;
  if (c.RosterGridActive) flags |= 8u;
  if (c.PlayerCardActive) flags |= 16u;
  if (c.ShowPlayoffLines) flags |= 32u;
  return flags;
}

// True when the current inputs are those kept (compared in place, no copy).
bool SameInputs(const LineInputs& kept, const records::PlayerRecord& player, const records::PlayoffStatsRecord& playoff,
                const records::PlayerExtraRecord& extra, unsigned flags) {
  return kept.flags == flags && kept.player.bytes == player.bytes && kept.playoff.bytes == playoff.bytes &&
         std::memcmp(kept.dayNight[0].bytes.data(), extra.BattingDayNight(1).Data(), records::BattingLine::kSize) == 0 &&
         std::memcmp(kept.dayNight[1].bytes.data(), extra.BattingDayNight(2).Data(), records::BattingLine::kSize) == 0;
}

}  // namespace

void FormatRealBattingLine() {
  auto& loader = league::TeamLoader();
  const int slot = loader.TeamSlot, place = loader.PlayerIndex;
  if (loader.ItemIndex != 1 || slot < 1 || slot > kSides || slot >= league::kExtraSlots || place < 1 ||
      place > kLastPlace) {
    league::FormatBattingLine();
    return;
  }
  auto& memory = Memory();
  if (!memory.places) memory.places = std::make_unique<std::array<std::array<Remembered, kLastPlace + 1>, kSides + 1>>();
  Remembered& kept = (*memory.places)[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  const auto& player = loader.GamePlayers[slot][place];
  const auto& playoff = loader.GamePlayoffStats[slot][place];
  const auto& extra = loader.GamePlayers2[slot][place];
  const unsigned flags = CurrentFlags();
  auto& f = formulas::Formulas();
  if (kept.filled && SameInputs(kept.inputs, player, playoff, extra, flags)) {
    PutBack(kept.texts, f);
    loader.ItemIndex = 1;
    loader.SideIndex = f.SideIndex;
    return;
  }
  // The night slugging text is the line's last write: a line cut short by a
  // count out of range leaves it unwritten, and such a line is not kept.
  const std::string before = f.NightSluggingText;
  f.NightSluggingText.assign(1, '\x01');
  league::FormatBattingLine();
  if (f.NightSluggingText.size() == 1 && f.NightSluggingText[0] == '\x01') {
    f.NightSluggingText = before;
    kept.filled = false;
    return;
  }
  kept.filled = true;
  kept.inputs.player = player;
  kept.inputs.playoff = playoff;
  kept.inputs.dayNight = {extra.BattingDayNight(1).Copy(), extra.BattingDayNight(2).Copy()};
  kept.inputs.flags = flags;
  kept.texts = Capture(f);
}

namespace {
const platform::StateResetRegistrar kStateReset{"remembered real batting lines", [] { Memory().places.reset(); }};
}  // namespace

}  // namespace halvar::engine
