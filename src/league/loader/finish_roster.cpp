// Team load stage 9: tidies the loaded roster, derives what the game needs from
// the real statistics, applies the one-time repairs guarded by markers of the
// manager, lineup, team, player and extra records, runs the other modules'
// per-club procedures and ends with the last write of the manager records.
#include "league/loader/finish_roster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/runs_created.h"
#include "league/loader/alternate_ratings.h"
#include "league/corrections/corrections.h"
#include "league/loader/daily_status.h"
#include "league/loader/derived_values.h"
#include "league/loader/fastball.h"
#include "league/loader/finish_roster_services.h"
#include "league/loader/team_checks.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/load_manager_records.h"
#include "league/loader/pitcher_roles.h"
#include "league/loader/team_load_stages.h"
#include "league/loader/zero_player.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "league/ratings/usage_allowances.h"
#include "league/files/position_ratings.h"
#include "league/ratings/usage_preferences.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
namespace manager = records::manager;
namespace lineup = records::lineup;
namespace player = records::player;
namespace extra = records::player_extra;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace sg = records::schedule_game;
using platform::Trim;
using records::LineupRecord;
using records::ManagerRecord;
using records::PlayerExtraRecord;
using records::PlayerRecord;
using records::TeamRecord;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr int kReal = records::stat_set::kReal;
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kHighestColor = 17000000;
constexpr int kNoUniformNumber = 101;

struct Stage {
  TeamLoaderState& s;
  int club;
  int slot;
  ManagerRecord& m;
  LineupRecord& l;
  TeamRecord& t;
  // False for a quick load that skipped the extra records: the slot's extra
  // records are then another load's, and the steps that read or write them
  // wait for a full load.
  bool extrasRead;
  GameDay today;

  PlayerRecord& Player(int k) const { return s.GamePlayers[At(slot)][At(k)]; }
  PlayerExtraRecord& Extra(int k) const { return s.GamePlayers2[At(slot)][At(k)]; }
  bool IsClubPlayer(int k) const { return Player(k).Get(player::TeamNumber) == club; }
  int Season() const { return t.Get(team::Year); }
  // Runs `step` for each club player, with his place.
  template <class Step>
  void ForClubPlayers(Step step) const {
    for (int k = 1; k <= kRosterPlaceCount; ++k)
      if (IsClubPlayer(k)) step(k, Player(k));
  }
};

int RealAtBats(const PlayerRecord& p) { return p.RealBattingTotals().Get(bl::AtBats); }

// --- steps 1 and 2: names ---------------------------------------------------------

// The common surnames sorted, kept with the list they were made from: every
// club player's surname is looked up in them at every load, and a search of
// a hundred names side by side costs less than a hash table's scattered nodes.
struct CommonSurnameSet {
  std::vector<std::string> list;
  std::vector<std::string> sorted;
};
CommonSurnameSet gCommonSurnames;
const platform::StateResetRegistrar kCommonSurnamesReset{"common surname set", [] { gCommonSurnames = {}; }};

// Raised whenever the sorted common surnames are made again.
std::uint64_t gCommonSurnamesMade = 0;

const std::vector<std::string>& CommonSurnames(const std::vector<std::string>& list) {
  if (gCommonSurnames.list != list) {
    gCommonSurnames.list = list;
    gCommonSurnames.sorted = list;
    std::sort(gCommonSurnames.sorted.begin(), gCommonSurnames.sorted.end());
    ++gCommonSurnamesMade;
  } else if (platform::kept::Checking()) [[unlikely]] {
    std::vector<std::string> fresh = list;
    std::sort(fresh.begin(), fresh.end());
    platform::kept::Expect(platform::kept::Kept::CommonSurnames, fresh == gCommonSurnames.sorted,
                           [] { return std::string("the sorted surnames are not the list's"); });
  }
  return gCommonSurnames.sorted;
}

// The short names are made from the last, first and short names of the
// club's players alone (bytes 0 to 44 of each record, side by side). What the
// last load of each club met there and left is kept: a club's names seldom
// change between its games, and comparing them costs less than the hashing,
// sorting and look-ups that make the short names.
constexpr std::size_t kNamesBytes = player::ShortName.offset + player::ShortName.kWidth;
static_assert(player::LastName.offset == 0 &&
              player::FirstName.offset + player::FirstName.kWidth == player::ShortName.offset);
struct NamesMet {
  int place = 0;
  std::array<std::uint8_t, kNamesBytes> before{};
  std::array<std::uint8_t, player::ShortName.kWidth> after{};
};
struct KeptShortNames {
  bool known = false;
  std::uint64_t commonMade = 0;
  std::vector<NamesMet> players;
};
std::array<KeptShortNames, team::kLeagueTeams + 1> gKeptShortNames;
const platform::StateResetRegistrar kKeptShortNamesReset{"short names kept by club", [] {
                                                           gKeptShortNames = {};
                                                           gCommonSurnamesMade = 0;
                                                         }};

void MakeShortNames(const Stage& g, const std::vector<std::string>& common);

void ShortNames(const Stage& g) {
  const std::vector<std::string>& common = CommonSurnames(RosterFinish().corrections.commonSurnames);
  if (g.club < 1 || g.club > team::kLeagueTeams) return MakeShortNames(g, common);
  KeptShortNames& kept = gKeptShortNames[At(g.club)];
  bool same = kept.known && kept.commonMade == gCommonSurnamesMade;
  std::size_t i = 0;
  for (int k = 1; same && k <= kRosterPlaceCount; ++k) {
    if (!g.IsClubPlayer(k)) continue;
    same = i < kept.players.size() && kept.players[i].place == k &&
           std::memcmp(g.Player(k).bytes.data(), kept.players[i].before.data(), kNamesBytes) == 0;
    ++i;
  }
  if (same && i == kept.players.size()) {
    if (platform::kept::Checking()) [[unlikely]]
      MakeShortNames(g, common);
    int differs = 0;
    for (const NamesMet& met : kept.players) {
      std::uint8_t* at = g.Player(met.place).bytes.data() + player::ShortName.offset;
      if (differs == 0 && platform::kept::Checking() && std::memcmp(at, met.after.data(), met.after.size()) != 0)
        differs = met.place;
      std::memcpy(at, met.after.data(), met.after.size());
    }
    if (platform::kept::Checking()) [[unlikely]]
      platform::kept::Expect(platform::kept::Kept::ShortNames, differs == 0, [&] {
        return "club " + std::to_string(g.club) + " place " + std::to_string(differs) + "'s short name is not made so";
      });
    return;
  }
  kept.known = false;
  kept.players.clear();
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (!g.IsClubPlayer(k)) continue;
    NamesMet met;
    met.place = k;
    std::memcpy(met.before.data(), g.Player(k).bytes.data(), kNamesBytes);
    kept.players.push_back(met);
  }
  MakeShortNames(g, common);
  for (NamesMet& met : kept.players)
    std::memcpy(met.after.data(), g.Player(met.place).bytes.data() + player::ShortName.offset, met.after.size());
  kept.commonMade = gCommonSurnamesMade;
  kept.known = true;
}

void MakeShortNames(const Stage& g, const std::vector<std::string>& common) {
  // Each club player's surname read and hashed once: every player is compared
  // with every other, and only short names change on the way.
  struct Surname {
    int place;
    std::size_t hash;
    std::string text;
  };
  // On the stack: a surname fits a short string, and the load makes no block
  // of its own for them.
  std::array<Surname, kRosterPlaceCount> surnames;
  std::size_t count = 0;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (!g.IsClubPlayer(k)) continue;
    std::string last = g.Player(k).Get(player::LastName);
    const std::size_t hash = std::hash<std::string>{}(last);
    surnames[count++] = {k, hash, std::move(last)};
  }
  // Surnames two players share, found among the runs of equal hashes instead
  // of by comparing every pair.
  std::array<std::size_t, kRosterPlaceCount> byHash;
  for (std::size_t i = 0; i < count; ++i) byHash[i] = i;
  std::sort(byHash.begin(), byHash.begin() + count,
            [&](std::size_t a, std::size_t b) { return surnames[a].hash < surnames[b].hash; });
  std::array<bool, kRosterPlaceCount> shared{};
  for (std::size_t first = 0, last = 0; first < count; first = last) {
    while (last < count && surnames[byHash[last]].hash == surnames[byHash[first]].hash) ++last;
    for (std::size_t a = first; a < last; ++a)
      for (std::size_t b = a + 1; b < last; ++b)
        if (surnames[byHash[a]].text == surnames[byHash[b]].text) shared[byHash[a]] = shared[byHash[b]] = true;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Surname& own = surnames[i];
    PlayerRecord& p = g.Player(own.place);
    const bool needed =
        shared[i] || std::binary_search(common.begin(), common.end(), platform::TrimmedView(own.text));
    if (needed) p.Set(player::ShortName, DistinguishingShortName(p));
  }
}

// The last place of the slot whose name `matches`; 0 when none.
template <class Match>
int LastPlaceNamed(const Stage& g, Match matches) {
  int found = 0;
  for (int k = 1; k <= kRosterPlaceCount; ++k)
    if (matches(g.Player(k))) found = k;
  return found;
}

void SetDailyLineupPlayer(const Stage& g, int month, int day, int battingSlot, int place) {
  g.m.Set(manager::DailyLineupPlayers(month, day, battingSlot, 1), place);
}

void DailyLineupCorrections(const Stage& g) {
  const RosterCorrectionNames& names = RosterFinish().corrections;
  const std::string city = Trim(g.t.Get(team::City));
  const int year = g.Season();
  if (!names.sanDiego2004ShortName.empty() && city == "San Diego" && year == 2004 && g.club == 4) {
    const int place = LastPlaceNamed(g, [&](const PlayerRecord& p) {
      return Trim(p.Get(player::ShortName)) == names.sanDiego2004ShortName;
    });
    SetDailyLineupPlayer(g, 5, 1, 6, place);
    SetDailyLineupPlayer(g, 5, 2, 6, place);
  }
  if (!names.chicago1956LastName.empty() && city == "Chicago (A)" && year == 1956 && g.club == 43) {
    const int place = LastPlaceNamed(
        g, [&](const PlayerRecord& p) { return Trim(p.Get(player::LastName)) == names.chicago1956LastName; });
    if (place > 0) SetDailyLineupPlayer(g, 9, 8, 9, place);
  }
  if (!names.philadelphia1956LastName.empty() && city == "Philadelphia" && year == 1956 && g.club == 6) {
    const int place = LastPlaceNamed(g, [&](const PlayerRecord& p) {
      return Trim(p.Get(player::FirstName)) == names.philadelphia1956FirstName &&
             Trim(p.Get(player::LastName)) == names.philadelphia1956LastName;
    });
    if (place > 0) {
      for (auto [month, day] : {std::pair{8, 11}, {8, 17}, {8, 25}, {9, 3}, {9, 9}, {9, 15}}) {
        SetDailyLineupPlayer(g, month, day, 9, place);
        g.m.Set(manager::DailyLineupPositions(month, day, 9, 1), 1);
      }
    }
  }
}

// --- step 4: salaries ---------------------------------------------------------------

void Salaries(const Stage& g) {
  g.ForClubPlayers([&](int k, PlayerRecord& p) { roster_seam::SetSalaryValue(p, g.slot, k); });
}

// --- steps 6 to 9: nicknames, uniforms, colours, strikeouts ---------------------------

void Nicknames(const Stage& g) {
  const RosterCorrectionNames& names = RosterFinish().corrections;
  auto& nicknames = g.s.PlayerNicknames[At(g.slot)];
  if (!g.extrasRead) {
    // No nickname is better than another player's.
    for (int k = 1; k <= kRosterPlaceCount; ++k) nicknames[At(k)].clear();
    return;
  }
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    PlayerRecord& p = g.Player(k);
    PlayerExtraRecord& e = g.Extra(k);
    nicknames[At(k)].assign(platform::TrimmedView(e.Text(extra::Nickname)));
    const int year = p.Get(player::Year);
    const int wanted = year >= 2018 ? std::min(year - 1894, 255) : 123;
    if (g.IsClubPlayer(k) && p.Get(player::RecordNumber) > 0 && e.Get(extra::NicknameCode) != wanted) {
      roster_seam::AssignPlayerNickname(g.slot, k);
      e.Set(extra::NicknameCode, wanted);
    }
    e.Set(extra::Nickname, nicknames[At(k)]);
    if (platform::TrimmedView(nicknames[At(k)]).size() <= 2 || platform::TrimmedView(e.Text(extra::Nickname)).size() <= 2) {
      nicknames[At(k)].clear();
      e.Set(extra::Nickname, "");
    }
    if (!names.fixedNicknamePlayer.empty() &&
        platform::UCase(Trim(p.Get(player::FirstName)) + Trim(p.Get(player::LastName))) == names.fixedNicknamePlayer)
      nicknames[At(k)] = names.fixedNickname;
  }
}

void UniformNumbers(const Stage& g) {
  for (int k = 1; k <= kRosterPlaceCount; ++k)
    if (g.Player(k).Get(player::UniformMarker) != 99) g.Player(k).Set(player::UniformNumber, kNoUniformNumber);
  roster_seam::AssignUniformNumbers(g.club, g.slot);
  for (int k = 1; k <= kRosterPlaceCount; ++k) g.Player(k).Set(player::UniformMarker, 99);
}

void TeamColours(const Stage& g) {
  const std::int32_t third = g.m.Get(manager::ThirdColor);
  bool again = third > kHighestColor || third < 0;
  for (auto f : {team::ForegroundColor, team::BackgroundColor, team::RoadForegroundColor, team::RoadBackgroundColor})
    again = again || g.t.Get(f) > kHighestColor;
  again = again || (g.t.Get(team::Abbreviation) == "NYY" && g.Season() <= 1986 && g.club <= 40);
  if (again) g.m.Set(manager::TeamColorsMarker, 22);
  if (g.m.Get(manager::TeamColorsMarker) == 4) return;
  SetTeamColorsAndAbbreviation(g.club);
  g.m.Set(manager::TeamColorsMarker, 4);
}

void StrikeoutSplits(const Stage& g) {
  if (g.m.Get(manager::StrikeoutSplitMarker) == 99) return;
  g.m.Set(manager::StrikeoutSplitMarker, 99);
  if (g.Season() > 1905) return;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    records::BattingLineView vsLeft = g.Player(k).Batting(1);
    records::BattingLineView vsRight = g.Player(k).Batting(4);
    const auto left = vsLeft.Get(bl::Strikeouts);
    const auto right = vsRight.Get(bl::Strikeouts);
    if (left <= right) continue;
    vsLeft.Set(bl::Strikeouts, right);
    vsRight.Set(bl::Strikeouts, left);
  }
}

// --- step 5: the daily in-game fields -------------------------------------------------

// The club players' figures of the current game start at zero with every load
// outside a game: what a posted game left there belongs to no game now. A game
// in progress keeps its own (its set-up clears them at its start).
void ResetTeamDailyFields(const Stage& g) {
  if (Game().GameInProgress) return;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (!g.IsClubPlayer(k)) continue;
    // A quick load's extra records are another load's: only the player's are cleared.
    PlayerExtraRecord unread;
    ZeroPlayerRecords(g.Player(k), g.extrasRead ? g.Extra(k) : unread, records::stat_set::kGame,
                      {.gameInProgress = true});
  }
}

// --- steps 10 and 11: pitching ratings ------------------------------------------------

void ClutchRatings(const Stage& g) {
  g.ForClubPlayers([&](int, PlayerRecord& p) {
    int rating = ClutchPitchingRating(p);
    const int saves = p.Pitching(kReal).Get(pl::Saves);
    if (saves > 40) rating = std::max(rating, 7);
    else if (saves > 30) rating = std::max(rating, 6);
    else if (saves > 20) rating = std::max(rating, 5);
    if (p.Get(player::ClutchPitchingEdited) != 1) p.Set(player::ClutchPitching, rating);
  });
}

constexpr int kLastDerivedSpeedSeason = 2005;
constexpr int kSlowestStoredFastball = 50;

void Pitches(const Stage& g) {
  g.ForClubPlayers([&](int, PlayerRecord& p) {
    const int pitch = p.Get(player::SpecialtyPitch);
    if (pitch < 100 || pitch > 150) SetSpecialPitch(p);
    // A later season's record carries its speed; one built without it (below
    // 50, no fastball) is worked out as an older season's is, once.
    const bool older = p.Get(player::Year) <= kLastDerivedSpeedSeason;
    if ((older && p.Get(player::FastballSpeedMarker) != 111) ||
        (!older && p.Get(player::FastballSpeed) < kSlowestStoredFastball)) {
      p.Set(player::FastballSpeedMarker, 111);
      SetFastballSpeed(p);
    }
  });
}

// --- step 14: form factors ------------------------------------------------------------

void FormFactors(const Stage& g) {
  const bool alternateReality =
      League().rules.LeagueRules.Get(records::league_rules::AlternateRealityRatings) == 1;
  auto& batting = g.s.HotColdBatting[At(g.slot)];
  auto& pitching = g.s.HotColdPitching[At(g.slot)];
  g.ForClubPlayers([&](int k, PlayerRecord& p) {
    batting[At(k)] = 1.0;
    pitching[At(k)] = 1.0;
    if (!alternateReality) return;
    const double realAtBats = RealAtBats(p);
    const double replayAtBats = p.Batting(2).Get(bl::AtBats) + p.Batting(5).Get(bl::AtBats);
    if (replayAtBats > 0.15 * realAtBats && realAtBats > 30) {
      const double x = roster_seam::RunsCreatedPer27(p, kReal);
      const double y = roster_seam::RunsCreatedPer27(p, kReplay);
      if (x > 0) {
        const double blended = (replayAtBats * y + realAtBats * x) / (replayAtBats + realAtBats) / x;
        batting[At(k)] = std::pow(blended, 10);
      }
    }
    const double realOuts = p.Pitching(kReal).Get(pl::OutsPitched);
    const double replayOuts = p.Pitching(kReplay).Get(pl::OutsPitched);
    if (replayOuts > 0.15 * realOuts && realOuts > 20) {
      const double e = roster_seam::EarnedRunAverage(p, kReal);
      const double f = roster_seam::EarnedRunAverage(p, kReplay);
      if (e > 0) pitching[At(k)] = std::clamp(f / e, 0.5, 2.0);
    }
  });
}

// --- steps 15 to 18: usage ---------------------------------------------------------------

void CloserReview(const Stage& g) {
  if (g.m.Get(manager::CloserMarker) == 22) return;
  g.m.Set(manager::CloserMarker, 22);
  g.ForClubPlayers([&](int, PlayerRecord& p) {
    if (ReviewClearsPullForCloser(p, g.Season())) p.Set(player::PullForCloser, 0);
  });
}

void UsageFlags(const Stage& g) {
  if (g.l.Get(lineup::UsageFlagsMarker) == 55) return;
  g.l.Set(lineup::UsageFlagsMarker, 55);
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    PlayerRecord& p = g.Player(k);
    const int battingGames = p.BattingExtra(kReal).Get(be::Games);
    const int pitchingGames = p.Pitching(kReal).Get(pl::Games);
    const int atBats = RealAtBats(p);
    const int outs = p.Pitching(kReal).Get(pl::OutsPitched);
    const bool always = battingGames >= 120 || atBats + p.RealBattingTotals().Get(bl::Walks) >= 400 ||
                        pitchingGames >= 50 || outs >= 150;
    const bool emergency =
        (pitchingGames < 5 && (battingGames < 10 || atBats < 20)) || (pitchingGames == 0 && atBats < 30);
    p.Set(player::AlwaysActiveIfAvailable, always ? 1 : 0);
    p.Set(player::OnlyInEmergency, emergency ? 1 : 0);
  }
}

// Original-team marks say something only when the club's players came from
// more than one club.
void OriginMarks(const Stage& g) {
  std::string first;
  for (int k = 1; k <= kRosterPlaceCount && first.empty(); ++k)
    if (g.IsClubPlayer(k)) first = Trim(g.Player(k).Get(player::OriginalTeam));
  if (first.empty()) return;
  for (int k = 1; k <= kRosterPlaceCount; ++k)
    if (g.IsClubPlayer(k) && Trim(g.Player(k).Get(player::OriginalTeam)) != first) return;
  for (int k = 1; k <= kRosterPlaceCount; ++k) g.Player(k).Set(player::OriginalTeam, "");
}

void DailyLineupActivation(const Stage& g) {
  if (Game().GameInProgress) return;
  if (League().rules.LeagueRules.Get(records::league_rules::UseDailyLineups) != 1) return;
  const int index = DailyStatus().ScheduleGameIndex;
  const auto& schedule = League().schedule.ScheduleTable;
  if (index <= 0 || index >= static_cast<int>(schedule.size())) return;
  const int game = schedule[At(index)].Get(sg::GameOfDay);
  const int month = g.today.month;
  const int day = g.today.day;
  // A date or game of the day that has no daily lineup names nobody.
  if (game <= 0 || !records::IsDailyLineupEntry(month, day, 1, game)) return;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    PlayerRecord& p = g.Player(k);
    if (!g.IsClubPlayer(k)) continue;
    const int injured = p.Get(player::InjuredUntilMonth);
    if (injured != 0 && injured <= 12) continue;
    if (g.s.UnavailableToday[At(g.slot)][At(k)] != 1 && p.Get(player::Inactive) != 1) continue;
    bool listed = false;
    for (int battingSlot = 1; battingSlot <= 10 && !listed; ++battingSlot)
      listed = records::GetDailyLineupEntry(g.m, g.l, month, day, battingSlot, game).player == k;
    if (!listed) continue;
    p.Set(player::Inactive, 0);
    g.s.OutOfGame[At(g.slot)][At(k)] = 0;
    g.s.UnavailableToday[At(g.slot)][At(k)] = 0;
  }
}

// --- steps 19 to 26: seasons, corrections and the last writes -----------------------------

// A historical league that has not started: the saved lineups of its files
// are from another replay and are cleared once.
bool FreshHistoricalSeason(const Stage& g) {
  if (g.t.Get(team::Wins) != 0 || g.t.Get(team::Losses) != 0) return false;
  const auto& table = League().teams.TeamTable;
  for (int other : {2, 3, 41, 42, 43, 1})
    if (table[At(other)].Get(team::Year) != g.Season()) return false;
  for (int k = 1; k <= 4; ++k)
    if (g.Player(k).Get(player::HomePark) != g.t.Get(team::ParkNumber)) return false;
  return true;
}

bool OpeningDay(const Stage& g) {
  if (g.m.Get(manager::OpeningDayMarker) == 123 || g.Season() > 2001) return true;
  g.m.Set(manager::OpeningDayMarker, 123);
  if (FreshHistoricalSeason(g)) {
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      records::ZeroField(g.Player(k).view(), player::SavedLineupSpot);
      records::ZeroField(g.Player(k).view(), player::SavedLineupPosition);
    }
  }
  return WriteManagerRecords(g.club, false);
}

void RecentSeasons(const Stage& g) {
  // Only a club of a recent season sets its recent players up. The one-time
  // marker sits in the extra record: a quick load without it waits.
  if (g.Season() <= 2013 || !g.extrasRead) return;
  g.ForClubPlayers([&](int k, PlayerRecord& p) {
    PlayerExtraRecord& e = g.Extra(k);
    if (p.Get(player::Year) <= 2013 || e.Get(extra::RecentSeasonMarker) == 77) return;
    e.Set(extra::RecentSeasonMarker, 77);
    // The defaults read the slot's position ratings: the player's own.
    SetPlayerPositionRatings(g.slot, k);
    SetPlayerTargetsAndTypes(g.club, g.slot, k);
  });
}

// False when a correction failed for a player (reported): the load stops there.
bool Corrections(const Stage& g) {
  if (!g.extrasRead) return true;
  return ApplyCorrectionChainToTeam(g.club, g.slot, RosterFinish().TeamPreparedForGame[At(g.club)] != 0);
}

// The queued record-number corrections, in the player file and the box files
// at once; a file that cannot be written is named and left as it was.
void RecordNumberCorrections(const Stage& g) {
  if (g.s.PlayerIdCorrectionPending == 1) CorrectPlayerIdInBoxFiles(g.slot);
}

void ClubProcedures(const Stage& g) {
  ApplyHistoricTeamFixes(g.club, g.slot);
  if (g.m.Get(manager::RotateNextLineup) > 1) g.m.Set(manager::RotateNextLineup, 1);
  if (g.Season() <= 1915) ApplyEarlyEraFixes(g.club, g.slot);
  League().folders.NewsUpToDateFlag = 0;
  if (g.m.Get(manager::DepthReviewMarker) != 99) CheckPositionDepthChart(g.club, g.slot);
  RecordNumberCorrections(g);
  if (g.extrasRead && g.t.TeamPitching(kReal).Get(records::team_pitching::ExtraTotalMarker) != 99)
    SumTeamPoorPlays(g.club, g.slot);
  if (g.m.Get(manager::Usage100Marker) != 99 && g.Season() == 2020) {
    g.m.Set(manager::Usage100Marker, 99);
    SetPlayerUsage100(g.slot);
  }
}

bool PinchRunning(const Stage& g) {
  if (g.m.Get(manager::PinchRunMarker) == 99) return true;
  g.m.Set(manager::PinchRunMarker, 99);
  std::vector<const PlayerRecord*> players;
  for (int k = 1; k <= kRosterPlaceCount; ++k)
    if (g.IsClubPlayer(k)) players.push_back(&g.Player(k));
  g.m.Set(manager::OffenseSettings, 9, PinchRunSetting(players));
  return WriteManagerRecords(g.club, true);
}

}  // namespace

std::string DistinguishingShortName(const PlayerRecord& p) {
  const std::string last = Trim(p.Get(player::LastName));
  const std::string first = Trim(p.Get(player::FirstName));
  const std::string shortName = p.Get(player::ShortName);
  if (first.empty() || Trim(shortName) != last) return shortName;
  return platform::Left(last + ", " + first.substr(0, 1), 15);
}

int ClutchRatingForRatio(double r) {
  if (r > 1.25) return 10;
  if (r >= 1.2) return 9;
  if (r >= 1.15) return 8;
  if (r >= 1.1) return 7;
  if (r >= 1.05) return 6;
  if (r >= 0.95) return 5;
  if (r >= 0.9) return 4;
  if (r >= 0.85) return 3;
  if (r >= 0.8) return 2;
  if (r >= 0.01) return 1;
  return 0;
}

int ClutchPitchingRating(const PlayerRecord& p) {
  const records::ConstPitchingLineView real = p.Pitching(kReal);
  const int outs = real.Get(pl::OutsPitched);
  // The earned run average as its stat line shows it.
  const double era = outs == 0 ? 0 : platform::MaskedValue(9.0 * real.Get(pl::EarnedRuns) / (outs / 3.0), 2);
  if (era <= 0) return 0;
  const double expected =
      formulas::ClutchRunsAllowedPerGame(formulas::BothHandsOf(p.PitchingAllowed(1), p.PitchingAllowed(4)));
  return ClutchRatingForRatio(expected / 1.075 / era);
}

bool ReviewClearsPullForCloser(const PlayerRecord& p, int season) {
  const records::ConstPitchingLineView real = p.Pitching(kReal);
  const double g = real.Get(pl::Games);
  if (g < 1) return false;
  const int cg = real.Get(pl::CompleteGames);
  const int sv = real.Get(pl::Saves);
  const double c = cg / g;
  const double s = sv / g;
  return (cg >= 4 && c > 0.7) || (cg >= 8 && c > 0.6) || (cg >= 12 && c > 0.5) || (s > 0.15 && sv >= 5) ||
         (sv >= 5 && season <= 1975) || (sv >= 4 && season <= 1965) || (sv >= 2 && season <= 1955) ||
         (sv >= 1 && season <= 1945) || season < 1920;
}

int PinchRunSetting(const std::vector<const PlayerRecord*>& clubPlayers) {
  int attempts = 0;
  bool specialist = false;
  for (const PlayerRecord* p : clubPlayers) {
    const records::ConstBattingExtrasView real = p->BattingExtra(kReal);
    const int steals = real.Get(be::StolenBases);
    attempts += steals + real.Get(be::CaughtStealing);
    const int atBats = RealAtBats(*p);
    if (steals > 10 && (atBats < 10 || atBats < steals)) specialist = true;
  }
  if (specialist) return 4;
  return attempts >= 200 ? 3 : 2;
}

bool FinishRosterStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int club = target.club;
  const int slot = target.slot;
  TeamTableState& teams = League().teams;
  const Stage g{s,
                club,
                slot,
                teams.ManagerTable[At(club)],
                teams.LineupTable[At(club)],
                teams.TeamTable[At(club)],
                s.SkipExtraRecordsFlag != 1,
                target.today};

  ShortNames(g);
  DailyLineupCorrections(g);
  CleanSavedLineupEntries(g.club, g.slot);
  // Role ratings follow the real line at every load; the finder's hit factor
  // for a pitcher out of his role reads them.
  DerivePitcherRoles(g.club, g.slot);
  Salaries(g);
  ResetTeamDailyFields(g);
  Nicknames(g);
  UniformNumbers(g);
  TeamColours(g);
  StrikeoutSplits(g);
  ClutchRatings(g);
  Pitches(g);
  if (g.extrasRead) DeriveTeamAlternateRealityRatings(g.club, g.slot);
  SetTeamRosterDate(g.club);
  if (Game().GameInProgress) FormFactors(g);
  CloserReview(g);
  UsageFlags(g);
  OriginMarks(g);
  DailyLineupActivation(g);
  if (!OpeningDay(g)) return false;
  RecentSeasons(g);
  EstimateEarlySeasonSplits(g.club, g.slot);
  RepairRealStatTotals(g.club, g.slot);
  if (!Corrections(g)) return false;
  ClubProcedures(g);
  return PinchRunning(g);
}

}  // namespace halvar::league
