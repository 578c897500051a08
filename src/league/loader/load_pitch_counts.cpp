// Team load stage 7, around the photo and rating repairs: the club's game dates,
// the roster's pitch-count calendars cleaned against them, then the daily state
// of the players. Reads the scores and "BBPitchCounts"; writes nothing itself.
#include "league/loader/load_pitch_counts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/scores_basis.h"
#include "league/loader/pitch_count_figures.h"
#include "league/loader/shared_club_dates.h"
#include "league/loader/team_load_stages.h"
#include "league/ratings/season_usage.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace team = records::team;
namespace pl = records::pitching_line;
namespace pc = records::pitch_count;
namespace gs = records::game_score;
using records::PlayerRecord;
using records::TeamRecord;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::unique_ptr<PitchCountLoadState>& Instance() {
  static std::unique_ptr<PitchCountLoadState> state = std::make_unique<PitchCountLoadState>();
  return state;
}

// False when the scores file is there but could not be read: the table is then
// empty only for want of the file, and the calendars must not be cleaned by it
// (the next save would write the loss). `LoadScores` has reported it.
bool ScoresWereRead() {
  if (League().schedule.ScoresCount > 0) return true;
  auto file = leaguefile::InFolder(League().folders.LeagueFolder, kScoresFileName);
  return leaguefile::ReadIfPresent(file.host).has_value();
}

// The game dates of every club in one pass over the scores, made when a
// load's reading of them is to be shared (by its later stages and the other
// club's load of the same set-up): each of those used to walk the whole table.
// Good while that reading is, and the table has the count and write mark it had.
//
// The clubs and date of each score are kept with a mark of the scores
// reading they were taken from: the readings since tell which entries they
// left alone, and only the rest are looked at again (each score is a record
// of its own, so a walk of them all touches the whole table).
struct ScoreClubsAndDate {
  std::uint8_t visitor = 0, home = 0, month = 0, day = 0;
};
// The date of a club's latest score, the first of its scores to reach it.
struct LatestGame {
  bool found = false;
  std::uint8_t month = 0, day = 0;
};
struct DatesOfClubs {
  bool known = false;
  std::int32_t count = 0;
  std::size_t writtenFrom = 0;
  std::vector<TeamGameDateTable> byClub;
  std::vector<LatestGame> latest;
  std::vector<ScoreClubsAndDate> scores;  // entry 1 at 0
  std::uint64_t scoresAnchor = 0;
};
DatesOfClubs gDatesOfClubs;
const platform::StateResetRegistrar kDatesOfClubsReset{"club game dates of the shared scores",
                                                        [] { gDatesOfClubs = DatesOfClubs{}; }};

bool ClubIn(const records::GameScoreRecord& r, int club) {
  return r.Get(gs::VisitorTeam) == club || r.Get(gs::HomeTeam) == club;
}

// Marks the score's date among a club's game dates, when it is a calendar's.
void MarkGameDate(TeamGameDateTable& dates, const records::GameScoreRecord& r) {
  const int month = r.Get(gs::Month);
  const int day = r.Get(gs::Day);
  if (month <= 12 && day <= 31) dates[At(month)][At(day)] = true;
}

void MakeDatesOfClubs() {
  DatesOfClubs& d = gDatesOfClubs;
  const auto& s = League().schedule;
  const std::size_t count = At(std::max(s.ScoresCount, 0));
  const std::size_t kept = d.scores.size();
  const std::size_t same = std::min({kept, ScoresUnchangedSince(d.scoresAnchor), count});
  d.scores.resize(count);
  for (std::size_t i = same + 1; i <= count; ++i) {
    const records::GameScoreRecord& r = s.ScoresTable[i];
    d.scores[i - 1] = {static_cast<std::uint8_t>(r.Get(gs::VisitorTeam)), static_cast<std::uint8_t>(r.Get(gs::HomeTeam)),
                       static_cast<std::uint8_t>(r.Get(gs::Month)), static_cast<std::uint8_t>(r.Get(gs::Day))};
  }
  d.scoresAnchor = AnchorScoresHere();
  // Scores only added since: the dates made before stand, and the new ones join them.
  const bool added = d.byClub.size() == At(team::kTableTeams) && d.latest.size() == At(team::kTableTeams) && same == kept;
  if (!added) {
    d.byClub.assign(team::kTableTeams, TeamGameDateTable{});
    d.latest.assign(team::kTableTeams, LatestGame{});
  }
  auto key = [](int month, int day) { return month * 100 + day; };
  for (std::size_t i = added ? kept : 0; i < count; ++i) {
    const ScoreClubsAndDate& r = d.scores[i];
    for (const int club : {int{r.visitor}, int{r.home}}) {
      if (club >= team::kTableTeams) continue;
      LatestGame& l = d.latest[At(club)];
      if (!l.found || key(r.month, r.day) > key(l.month, l.day)) l = {true, r.month, r.day};
    }
    if (r.month > 12 || r.day > 31) continue;
    for (const int club : {int{r.visitor}, int{r.home}})
      if (club >= 0 && club < team::kTableTeams) d.byClub[At(club)][At(r.month)][At(r.day)] = true;
  }
  d.count = s.ScoresCount;
  d.writtenFrom = s.ScoresTable.WrittenFrom();
  d.known = true;
}

// The club's kept dates and latest score beside a walk of the scores.
void CheckSharedDates(int club) {
  const auto& s = League().schedule;
  LatestGame latest;
  for (int i = 1; i <= s.ScoresCount; ++i) {
    const records::GameScoreRecord& r = s.ScoresTable[At(i)];
    if (!ClubIn(r, club)) continue;
    const int month = r.Get(gs::Month), day = r.Get(gs::Day);
    if (!latest.found || month * 100 + day > latest.month * 100 + latest.day)
      latest = {true, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
  }
  const LatestGame& kept = gDatesOfClubs.latest[At(club)];
  const bool same = gDatesOfClubs.byClub[At(club)] == ClubGameDates(club) && kept.found == latest.found &&
                    kept.month == latest.month && kept.day == latest.day;
  platform::kept::Expect(platform::kept::Kept::ClubGameDates, same,
                         [&] { return "club " + std::to_string(club) + "'s dates are not its scores'"; });
}

// The club's dates from the shared reading; null when there is none to trust.
const TeamGameDateTable* SharedClubDates(int club) {
  const DatesOfClubs& d = gDatesOfClubs;
  const auto& s = League().schedule;
  if (TeamLoader().ScoresReadInLoad != 2 || !d.known || d.count != s.ScoresCount ||
      d.writtenFrom != s.ScoresTable.WrittenFrom() || club < 0 || club >= team::kTableTeams)
    return nullptr;
  if (platform::kept::Checking()) [[unlikely]]
    CheckSharedDates(club);
  return &d.byClub[At(club)];
}

}  // namespace

std::optional<bool> SharedClubPlayedOn(int club, int month, int day) {
  const TeamGameDateTable* dates = SharedClubDates(club);
  if (!dates || month < 0 || month > 12 || day < 0 || day > 31) return std::nullopt;
  return (*dates)[At(month)][At(day)];
}

std::optional<MonthDay> SharedClubLatestGame(int club) {
  if (!SharedClubDates(club)) return std::nullopt;
  const LatestGame& l = gDatesOfClubs.latest[At(club)];
  return MonthDay{l.month, l.day};
}

void LoadScoresForLoad() {
  // Read, but damaged or without a score: the later stages of the same load
  // find what the first reading left, and nothing is shared with another load.
  constexpr std::int32_t kReadNotShared = 3;
  TeamLoaderState& s = TeamLoader();
  if (s.ScoresReadInLoad == 2 || s.ScoresReadInLoad == kReadNotShared) return;
  gDatesOfClubs.known = false;
  LoadScores();
  if (s.ScoresReadInLoad != 1) return;
  s.ScoresReadInLoad = kReadNotShared;
  if (League().schedule.ScoresCount <= 0) return;
  // A damaged file is read (and reported) again by the next load, as before.
  // Its name is looked up only when some file is damaged: most loads have none.
  const auto& damaged = League().files.DamagedFiles;
  auto notDamaged = [&] {
    if (damaged.empty()) return true;
    const auto file = leaguefile::InFolder(League().folders.LeagueFolder, kScoresFileName);
    return std::find(damaged.begin(), damaged.end(), file.windowsPath) == damaged.end();
  };
  if (notDamaged()) {
    s.ScoresReadInLoad = 2;
    MakeDatesOfClubs();
  }
}

namespace {

bool OwnPlayer(const PlayerRecord& p, int club) { return p.Get(player::TeamNumber) == club; }

bool ClubPlayedOn(int club, MonthDay date) {
  if (const std::optional<bool> played = SharedClubPlayedOn(club, date.month, date.day)) return *played;
  const auto& s = League().schedule;
  for (int i = 1; i <= s.ScoresCount; ++i) {
    const records::GameScoreRecord& r = s.ScoresTable[At(i)];
    if (ClubIn(r, club) && r.Get(gs::Month) == date.month && r.Get(gs::Day) == date.day) return true;
  }
  return false;
}

int MonthLength(int month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return 28;
    default: return 30;
  }
}

}  // namespace

PitchCountLoadState& PitchCountLoad() { return *Instance(); }
void ResetPitchCountLoad() { platform::ResetInPlace(*Instance()); }

TeamGameDateTable ClubGameDates(int club) {
  TeamGameDateTable dates{};
  const auto& s = League().schedule;
  for (int i = 1; i <= s.ScoresCount; ++i) {
    const records::GameScoreRecord& r = s.ScoresTable[At(i)];
    if (ClubIn(r, club)) MarkGameDate(dates, r);
  }
  return dates;
}

namespace {

// Over the calendar's days: all ones where the club played, zero elsewhere.
// Made once a load, it cleans each pitcher's calendar in one pass.
using CalendarMask = std::array<std::uint8_t, decltype(pc::PitchesByDate)::kWidth>;

CalendarMask MaskOf(const TeamGameDateTable& dates) {
  CalendarMask mask{};
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      mask[pc::PitchesByDate.OffsetOf(month, day) - pc::PitchesByDate.offset] = dates[At(month)][At(day)] ? 0xFF : 0;
  return mask;
}

// Empties the calendar when it was never tested or the player has not pitched
// (replay or playoffs), then clears every date off the mask. No mask (the
// scores could not be read) leaves the dates as they are.
void CleanCalendar(records::PitchCountRecord& calendar, bool pitched, const CalendarMask* mask) {
  if (calendar.Get(pc::ResetMarker) != 99 || !pitched) {
    calendar.Set(pc::ResetMarker, 99);
    records::ZeroField(calendar.view(), pc::PitchesByDate);
  }
  if (!mask) return;
  std::uint8_t* days = calendar.bytes.data() + pc::PitchesByDate.offset;
  // Eight days at a time, then the rest one by one.
  std::size_t i = 0;
  for (; i + 8 <= mask->size(); i += 8) {
    std::uint64_t day = 0, keep = 0;
    std::memcpy(&day, days + i, 8);
    std::memcpy(&keep, mask->data() + i, 8);
    day &= keep;
    std::memcpy(days + i, &day, 8);
  }
  for (; i < mask->size(); ++i) days[i] &= (*mask)[i];
}

}  // namespace

bool ExhibitionInProgress() { return Game().GameInProgress && League().teams.GameType == league::GameKind::Exhibition; }

void ClearExhibitionRest(PlayerRecord& p) {
  for (std::size_t k = 1; k <= 4; ++k) p.Set(player::RecentPitches, k, 0);
  p.Set(player::InjuredUntilMonth, 0);
  p.Set(player::InjuredUntilDay, 0);
}

std::int32_t CatcherRestFlag(const PlayerRecord& p, bool catcherFatigueRule) {
  if (!catcherFatigueRule) return 0;
  double threshold = p.Get(player::Durability) * 1.5;
  if (threshold < 5) threshold = 5;
  return p.Get(player::ConsecutiveGames) > threshold ? 1 : 0;
}

MonthDay DayBefore(int month, int day) {
  if (day - 1 != 0) return {month, day - 1};
  return {month - 1, MonthLength(month - 1)};
}

bool LoadPitchCountsStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int slot = target.slot;
  const int n = target.club;
  LoadScoresForLoad();
  const bool scoresRead = ScoresWereRead();
  const TeamGameDateTable* shared = SharedClubDates(n);
  const CalendarMask mask = MaskOf(shared ? *shared : ClubGameDates(n));

  const TeamRecord& club = League().teams.TeamTable[At(n)];
  auto& players = s.GamePlayers[At(slot)];
  {
    auto file = OpenLeagueRecordFile(pc::kFileName, records::PitchCountRecord::kRecordLength);
    if (!file) return false;
    ReadRosterAhead(*file, n);
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      const int number = club.Get(team::RosterRecordNumbers, At(k));
      if (number <= 0) continue;
      records::PitchCountRecord& calendar = s.PitchCountRecords[At(slot)][At(k)];
      if (!ReadLeagueRecord(*file, number, calendar.span())) return false;
      const bool pitched = players[At(k)].Pitching(records::stat_set::kReplay).Get(pl::Games) != 0 ||
                           s.GamePlayoffStats[At(slot)][At(k)].Pitching().Get(pl::Games) != 0;
      CleanCalendar(calendar, pitched, scoresRead ? &mask : nullptr);
    }
  }

  if (ExhibitionInProgress()) {
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      if (OwnPlayer(players[At(k)], n)) ClearExhibitionRest(players[At(k)]);
    }
  }
  return true;
}

bool FinishDailyStatusStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int slot = target.slot;
  const int n = target.club;
  auto& players = s.GamePlayers[At(slot)];

  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (!OwnPlayer(players[At(k)], n)) continue;
    DerivePlayerDurability(n, slot, k);
    PitchCountFigures().EraLookupLeague = players[At(k)].Get(player::League);
  }
  SetPitchCountData(slot);
  UpdateDailyRosterStatus(n, slot, target.today);

  const bool fatigueRule = League().rules.LeagueRules.Get(records::league_rules::CatcherFatigue) == 1;
  auto& needsRest = PitchCountLoad().CatcherNeedsRest[At(slot)];
  for (int k = 1; k <= kRosterPlaceCount; ++k) needsRest[At(k)] = CatcherRestFlag(players[At(k)], fatigueRule);

  if (Game().GameInProgress) {
    LoadScoresForLoad();
    const MonthDay yesterday = DayBefore(target.today.month, target.today.day);
    // Scores that could not be read say nothing about yesterday.
    if (ScoresWereRead() && !ClubPlayedOn(n, yesterday)) {
      for (int k = 1; k <= kRosterPlaceCount; ++k) players[At(k)].Set(player::PlayingHurt, 0);
    }
  }
  return true;
}

namespace {
const platform::StateResetRegistrar kStateReset{"pitch-count load", &ResetPitchCountLoad};
}  // namespace

}  // namespace halvar::league
