// Which bytes of the player and extra player records belong to a statistic
// set. The layouts keep several set-indexed counters outside the stat lines,
// so the clearing goes by byte ranges of the stored records.
#include "league/loader/zero_player.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "league/files/game_globals.h"
#include "league/files/team_slots.h"

namespace halvar::league {

namespace {

struct Span {
  std::size_t offset;
  std::size_t width;
};

void Clear(records::View v, std::initializer_list<Span> spans) {
  for (const Span& s : spans) v.Fill(s.offset, s.width, 0);
}

constexpr std::size_t kLine = 17;  // a batting line
constexpr std::size_t kHighGames = 30;
constexpr std::size_t kHighGameWidth = 9;
constexpr std::size_t kHighGameNumbers = 7;

// A set's byte ranges, fixed at compile time: cleared with every width known,
// the score of small clears of each player before every game become plain stores.
struct SpanList {
  std::array<Span, 16> at{};
  std::size_t count = 0;
  constexpr void Add(std::initializer_list<Span> spans) {
    for (const Span& s : spans) at[count++] = s;
  }
};

template <const SpanList& kList>
void ClearList(records::View v) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((I < kList.count ? v.Fill(kList.at[I].offset, kList.at[I].width, 0) : void()), ...);
  }(std::make_index_sequence<kList.at.size()>{});
}

constexpr SpanList PlayerSetSpans(std::size_t k) {
  SpanList list;
  list.Add({{64 + kLine * (k - 1), kLine},
            {115 + kLine * (k - 1), kLine},
            {260 + 12 * (k - 1), 9},  // the element's last three bytes stay
            {346 + kLine * (k - 1), kLine},
            {397 + kLine * (k - 1), kLine},
            {516 + 26 * (k - 1), 23},  // its three-letter text stays
            {1010 + 2 * (k - 1), 2},
            {1016 + (k - 1), 1},
            {1019 + 2 * (k - 1), 2},
            {1025 + (k - 1), 1},
            {1028 + (k - 1), 1},
            {1048, 1}});  // the in-game injury counter, whatever the set
  if (k >= 2) list.Add({{636 + 90 * (k - 1), 90}});  // the real fielding lines stay
  if (k <= 2) list.Add({{924 + (k - 1), 1}});
  if (k == 3) list.Add({{1189, 1}});
  return list;
}

constexpr SpanList ExtraSetSpans(std::size_t k) {
  SpanList list;
  list.Add({{3896 + 2 * (k - 1), 2}});
  if (k == 2) {
    list.Add({{3905, 2}, {3909, 2}, {4225, 18}, {4305, 2}, {4309, 2}, {4314, 1}, {4317, 18}, {4361, 18},
              {4357, 2}, {4397, 3}, {4403, 3}, {4536, 2}, {4541, 2}});
  } else if (k == 3) {
    list.Add({{3907, 2}, {3911, 2}, {4243, 18}, {4307, 2}, {4311, 2}, {4315, 1}, {4335, 18}, {4379, 18},
              {4359, 2}, {4400, 3}, {4406, 3}, {4536, 2}, {4543, 2}});
  }
  return list;
}

template <std::size_t K>
struct SetSpans {
  static constexpr SpanList player = PlayerSetSpans(K);
  static constexpr SpanList extra = ExtraSetSpans(K);
};

template <std::size_t K>
void ClearSet(records::View p, records::View x) {
  ClearList<SetSpans<K>::player>(p);
  ClearList<SetSpans<K>::extra>(x);
}

void ClearReplayOnly(records::View p, records::View x, bool statsSync) {
  Clear(p, {{595, 1}, {629, 1}, {907, 2}, {1166, 13}, {1180, 1}, {1188, 1}, {1193, 1}});
  Clear(x, {{3913, 1}, {3915, 2}, {3917, 2}, {3919, 1}, {3923, 2}, {3925, 2}, {3927, 2}, {3929, 2}});
  for (std::size_t e = 0; e < kHighGames; ++e) {
    const std::size_t at = 3931 + kHighGameWidth * e;
    x.Fill(at, kHighGameNumbers, 0);
    x.Fill(at + kHighGameNumbers, kHighGameWidth - kHighGameNumbers, ' ');
  }
  Clear(x, {{4202, 8}, {4210, 8}, {4218, 4}, {4530, 2}, {4532, 2}, {4534, 2}, {4547, 14}, {4561, 14}, {4576, 1},
            {4577, 1}});
  // The ejections and the games missed are posted again from every box, so a
  // re-posting that kept them would count them twice.
  Clear(x, {{4524, 1}, {4525, 1}, {4526, 2}});
  if (statsSync) return;
  p.Fill(1184, 3, ' ');  // the club he was acquired from
  Clear(p, {{1128, 1}, {1187, 1}});
  Clear(x, {{4528, 1}});
}

// Figures of the whole season that no set indexes.
void ClearSeasonFields(records::View p, records::View x) {
  Clear(p, {{166, 4 * kLine}, {448, 3 * kLine}, {607, 1}, {906, 1}, {1043, 3}, {1049, 3}, {1145, 18}});
  Clear(x, {{68, 4 * kLine}, {136, 3896 - 136}, {4262, 42}, {4539, 1}});
}

// The bytes of a span ORed a word at a time: its width is known when built.
template <std::size_t Width>
std::uint64_t OrBytes(const std::uint8_t* at) {
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= Width; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, at + i, 8);
    any |= word;
  }
  for (; i < Width; ++i) any |= at[i];
  return any;
}

template <const SpanList& kList>
bool AnyListed(const std::uint8_t* base) {
  // Places past the list's count are empty spans, which read as zero.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return ((OrBytes<kList.at[I].width>(base + kList.at[I].offset)) | ...) != 0;
  }(std::make_index_sequence<kList.at.size()>{});
}

}  // namespace

bool HoldsGameFigures(const records::PlayerRecord& player, const records::PlayerExtraRecord& extra) {
  return AnyListed<SetSpans<3>::player>(player.bytes.data()) || AnyListed<SetSpans<3>::extra>(extra.bytes.data());
}

void ZeroPlayerRecords(records::PlayerRecord& player, records::PlayerExtraRecord& extra, int set,
                       ZeroPlayerOptions options) {
  if (set < 1 || set > 3) return;
  const auto k = static_cast<std::size_t>(set);
  records::View p = player.view();
  records::View x = extra.view();
  if (k == 1) ClearSet<1>(p, x);
  else if (k == 2) ClearSet<2>(p, x);
  else ClearSet<3>(p, x);
  if (k == 2) ClearReplayOnly(p, x, options.statsSyncInProgress);
  if (!options.gameInProgress) ClearSeasonFields(p, x);
}

void ZeroPlayer(int slot, int place, int set) {
  TeamLoaderState& t = TeamLoader();
  if (slot < 0 || slot >= kExtraSlots || place < 0 || place >= kPlacesPerSlot) return;
  const auto s = static_cast<std::size_t>(slot);
  const auto p = static_cast<std::size_t>(place);
  ZeroPlayerRecords(t.GamePlayers[s][p], t.GamePlayers2[s][p], set, {Game().GameInProgress, t.StatsSyncInProgress == 1});
}

void ZeroPlayoffs(records::PlayoffStatsRecord& record) {
  auto bytes = record.span();
  const auto zero = [&bytes](std::size_t at, std::size_t n) {
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n), 0);
  };
  zero(0, 34);    // batting against both hands
  zero(128, 9);   // games through double plays grounded into
  zero(170, 34);  // pitching allowed against both hands
  zero(272, 23);  // pitching, its text kept
  for (std::size_t k = 0; k < 9; ++k) zero(298 + 10 * k, 9);  // each line's tenth byte kept
  zero(389, 7);   // stealing against him, passed balls
  zero(404, 1);
}

}  // namespace halvar::league
