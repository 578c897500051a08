// Loading, completing and saving the playoff brackets.
#include "league/files/playoffs.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "league/files/field_checks.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::league {
namespace playoff = records::playoff;
namespace team = records::team;
using records::PlayoffRecord;

namespace {

constexpr int kUnseeded = 999;
// Offsets of the later games of a series from game 1, in days.
constexpr int kGameOffsets[playoff::kGamesPerSeries + 1] = {0, 0, 1, 3, 4, 6, 7, 9, 10, 12};

// Team numbers outside 1 to 80 are not counted, ranked or re-seeded.
bool IsLeagueTeam(int team) { return team >= 1 && team <= kLeagueTeams; }

// The bracket's entrants and wins by series, with the record's rounds.
class Bracket {
 public:
  explicit Bracket(PlayoffRecord& r) : r_(r) {}

  int First(int s) const { return r_.Get(playoff::FirstEntrants, s); }
  int Second(int s) const { return r_.Get(playoff::SecondEntrants, s); }
  void SetFirst(int s, int team) { r_.Set(playoff::FirstEntrants, s, team); }
  void SetSecond(int s, int team) { r_.Set(playoff::SecondEntrants, s, team); }
  bool HasEntrant(int s, int team) const { return First(s) == team || Second(s) == team; }
  bool AnyWins(int s) const {
    return r_.Get(playoff::FirstEntrantWins, s) > 0 || r_.Get(playoff::SecondEntrantWins, s) > 0;
  }

  // The entrant that has the wins its round needs; 0 while undecided.
  int Winner(int s) const {
    int needed = r_.Get(playoff::WinsNeeded, playoff::RoundOf(s));
    if (needed < 1) return 0;
    if (r_.Get(playoff::FirstEntrantWins, s) >= needed && First(s) != 0) return First(s);
    if (r_.Get(playoff::SecondEntrantWins, s) >= needed && Second(s) != 0) return Second(s);
    return 0;
  }

  // How often each league team is an entrant of round 2.
  std::array<int, kLeagueTeams + 1> RoundTwoCounts() const {
    std::array<int, kLeagueTeams + 1> counts{};
    for (int s = 9; s <= 12; ++s) {
      if (IsLeagueTeam(First(s))) ++counts[First(s)];
      if (IsLeagueTeam(Second(s))) ++counts[Second(s)];
    }
    return counts;
  }

  bool InRoundTwo(int team) const {
    for (int s = 9; s <= 12; ++s)
      if (HasEntrant(s, team)) return true;
    return false;
  }

 private:
  PlayoffRecord& r_;
};

void ApplyDefaults(PlayoffRecord& r) {
  for (int round = 1; round <= 4; ++round) {
    if (r.Get(playoff::WinsNeeded, round) == 0) r.Set(playoff::WinsNeeded, round, 4);
  }
  if (r.Get(playoff::FormatMark) != playoff::kFormatDone) {
    r.Set(playoff::FormatMark, playoff::kFormatDone);
    r.Set(playoff::ReSeed, 0);
  }
  if (r.Get(playoff::DefaultsMark) != playoff::kDefaultsDone) {
    r.Set(playoff::DefaultSettingA, 10);
    r.Set(playoff::DefaultSettingB, 1);
    r.Set(playoff::DefaultsMark, playoff::kDefaultsDone);
  }
}

// A team entered twice in round 2 before that round started empties the round.
void ClearDuplicatedRoundTwo(Bracket& b) {
  auto counts = b.RoundTwoCounts();
  bool duplicated = false;
  for (int c : counts) duplicated = duplicated || c >= 2;
  if (!duplicated) return;
  for (int a : {9, 11}) {
    if (b.AnyWins(a) || b.AnyWins(a + 1)) continue;
    for (int s : {a, a + 1}) {
      b.SetFirst(s, 0);
      b.SetSecond(s, 0);
    }
  }
}

void AdvanceRoundTwoWinners(Bracket& b) {
  for (int s = 9; s <= 12; ++s) {
    int winner = b.Winner(s);
    int n = playoff::NextSeries(s);
    if (winner == 0 || b.HasEntrant(n, winner)) continue;
    if (b.Second(n) == 0) b.SetSecond(n, winner);
    else if (b.First(n) == 0) b.SetFirst(n, winner);
  }
}

void AdvanceWinners(Bracket& b) {
  for (int s = 1; s <= 14; ++s) {
    if (b.First(s) == 0 || b.Second(s) == 0) continue;
    int winner = b.Winner(s);
    int n = playoff::NextSeries(s);
    if (winner == 0 || b.AnyWins(n) || b.HasEntrant(n, winner)) continue;
    // A round-2 pair that has started keeps its entrants.
    if ((n == 9 || n == 10) && (b.AnyWins(9) || b.AnyWins(10))) continue;
    if ((n == 11 || n == 12) && (b.AnyWins(11) || b.AnyWins(12))) continue;
    if (b.First(n) != 0) b.SetSecond(n, winner);
    else b.SetFirst(n, winner);
  }
}

// A round-2 entrant still listed twice is replaced by a winner of the series
// feeding its own series who has no place in round 2 yet; each winner is used once.
void RefillRoundTwo(Bracket& b) {
  auto counts = b.RoundTwoCounts();
  std::array<int, 9> winners{};
  std::array<bool, 9> placed{};
  for (int s = 1; s <= 8; ++s) {
    winners[s] = b.Winner(s);
    placed[s] = winners[s] == 0 || b.InRoundTwo(winners[s]);
  }
  auto takeWinnerFor = [&](int s) {
    for (int feeder = 2 * (s - 8) - 1; feeder <= 2 * (s - 8); ++feeder) {
      if (placed[feeder]) continue;
      placed[feeder] = true;
      return winners[feeder];
    }
    return 0;
  };
  auto duplicated = [&](int team) { return IsLeagueTeam(team) && counts[team] >= 2; };
  for (int s = 9; s <= 12; ++s) {
    if (b.AnyWins(s) || b.First(s) == 0 || b.Second(s) == 0) continue;
    int first = b.First(s);
    if (duplicated(b.Second(s))) {
      if (int w = takeWinnerFor(s)) b.SetSecond(s, w);
    }
    if (duplicated(first)) {
      if (int w = takeWinnerFor(s)) b.SetFirst(s, w);
    }
  }
}

// The latest month * 1000 + day of the schedule's played and coming games; 1 January when none.
int LatestScheduledDate() {
  const ScheduleState& sched = League().schedule;
  int latest = 1001;
  int count = sched.GamesInTable();
  namespace sg = records::schedule_game;
  for (int g = 1; g <= count; ++g) {
    const auto& game = sched.ScheduleTable[g];
    std::string status = game.Get(sg::Status);
    if (status != "P" && status != "N" && status != "U") continue;
    if (game.Get(sg::VisitorTeam) == 0 || game.Get(sg::HomeTeam) == 0) continue;
    latest = std::max(latest, game.Get(sg::Month) * 1000 + game.Get(sg::Day));
  }
  return latest;
}

void SetDefaultDates(PlayoffRecord& r) {
  if (r.Get(playoff::DatesMark) == playoff::kDatesDone) return;
  r.Set(playoff::DatesMark, playoff::kDatesDone);
  int latest = LatestScheduledDate();
  PlayoffDate start = AddPlayoffDays({latest / 1000, latest % 1000}, 3);
  bool night = League().teams.TeamTable[1].Get(team::Year) > 1960;
  for (int s = 1; s <= playoff::kSeries; ++s) {
    for (int g = 1; g <= playoff::kGamesPerSeries; ++g) {
      PlayoffDate d = AddPlayoffDays(start, kGameOffsets[g]);
      r.Set(playoff::ScheduledMonths(s, g), d.month);
      r.Set(playoff::ScheduledDays(s, g), d.day);
      r.Set(playoff::NightGames(s, g), night ? 1 : 0);
    }
  }
}

// Seed rank 1 to 8 of each active team (positions 9 to 16 rank as 1 to 8); 999 unseeded.
std::array<int, kLeagueTeams + 1> SeedRanks(const PlayoffRecord& r) {
  std::array<int, kLeagueTeams + 1> rank;
  rank.fill(kUnseeded);
  const auto& table = League().teams.TeamTable;
  for (int pos = 1; pos <= 16; ++pos) {
    int t = r.Get(playoff::SeedTeams, pos);
    if (!IsLeagueTeam(t) || table[t].Get(team::Active) != 1) continue;
    rank[t] = pos > 8 ? pos - 8 : pos;
  }
  return rank;
}

void ReSeedRoundThree(Bracket& b, const std::array<int, kLeagueTeams + 1>& rank) {
  if (b.AnyWins(13) || b.AnyWins(14)) return;
  for (int s : {13, 14}) {
    int first = b.First(s);
    int second = b.Second(s);
    if (!IsLeagueTeam(first) || !IsLeagueTeam(second)) continue;
    if (rank[second] < rank[first]) {
      b.SetFirst(s, second);
      b.SetSecond(s, first);
    }
  }
}

void ReSeedRoundTwo(Bracket& b, const std::array<int, kLeagueTeams + 1>& rank) {
  for (int s = 9; s <= 12; ++s)
    if (b.AnyWins(s)) return;
  for (int a : {9, 11}) {
    int o = a + 1;
    if (b.Second(a) == 0 || b.Second(o) == 0) continue;
    std::vector<int> teams;
    bool rankable = true;
    for (int t : {b.Second(a), b.First(a), b.Second(o), b.First(o)}) {
      if (t == 0) continue;
      rankable = rankable && IsLeagueTeam(t);
      teams.push_back(t);
    }
    if (!rankable) continue;
    for (int s : {a, o}) {
      b.SetFirst(s, 0);
      b.SetSecond(s, 0);
    }
    // Equal ranks keep their collected order.
    for (std::size_t i = 0; i < teams.size(); ++i)
      for (std::size_t j = 0; j < teams.size(); ++j)
        if (rank[teams[i]] < rank[teams[j]]) std::swap(teams[i], teams[j]);
    b.SetFirst(a, teams[0]);
    if (teams.size() == 2) {
      b.SetSecond(a, teams[1]);
      continue;
    }
    b.SetFirst(o, teams[1]);
    b.SetSecond(o, teams[2]);
    if (teams.size() == 4) b.SetSecond(a, teams[3]);
  }
}

leaguefile::FilePath PlayoffFile() { return leaguefile::InFolder(League().folders.LeagueFolder, playoff::kFileName); }

// The playoff file's bytes as last read, known by the file's stamp: every game
// set-up loads the brackets, and between two games nothing changes them.
using PlayoffFileCopy = leaguefile::KeptFileCopy;
PlayoffFileCopy gPlayoffFile;
const platform::StateResetRegistrar kPlayoffFileReset{"playoff file copy", [] { gPlayoffFile = PlayoffFileCopy{}; }};

// The file copy whose brackets the last load found already complete: loading
// it again repairs nothing, so brackets in memory that still match the file are
// what a load would make of it. The repairs read only the brackets' own bytes
// once their dates are set, except the re-seeding (team table), so a file with
// a re-seeding bracket is never taken as complete.
struct CompleteOnLoad {
  bool known = false;
  std::uint64_t readSerial = 0;
};
CompleteOnLoad gCompleteOnLoad;
const platform::StateResetRegistrar kCompleteOnLoadReset{"playoff file found complete",
                                                         [] { gCompleteOnLoad = CompleteOnLoad{}; }};

// The read of the playoff file whose bytes the last load found whole: the check
// walks every field of the five brackets, and a game set-up loads them six times.
std::uint64_t gWholeSerial = 0;
const platform::StateResetRegistrar kWholeSerialReset{"playoff file found whole", [] { gWholeSerial = 0; }};

bool AnyReSeeding(const PlayoffState& p) {
  for (int n = 1; n <= playoff::kBrackets; ++n)
    if (p.PlayoffTable[n].Get(playoff::ReSeed) == 1) return true;
  return false;
}

struct PlayoffsWatch {
  void (*keep)(void*) = nullptr;
  void* who = nullptr;
};
PlayoffsWatch gPlayoffsWatch;
const platform::StateResetRegistrar kPlayoffsWatchReset{"playoff watch", [] { gPlayoffsWatch = PlayoffsWatch{}; }};

// Whether writing the brackets over `contents` would change it (a bracket that
// differs, or one the file ends inside).
bool BracketsDifferFromFile(const PlayoffState& p, const std::string& contents) {
  for (int n = 1; n <= playoff::kBrackets; ++n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * PlayoffRecord::kRecordLength;
    const auto bytes = p.PlayoffTable[n].span();
    const std::size_t length = std::min(bytes.size(), PlayoffRecord::kRecordLength);
    if (start + length > contents.size() || std::memcmp(contents.data() + start, bytes.data(), length) != 0) return true;
  }
  return false;
}

// The five brackets laid over `base`: the unused tail of each record and anything
// after record 5 are kept.
std::string PlayoffFileImage(const PlayoffState& p, std::string base) {
  for (int n = 1; n <= playoff::kBrackets; ++n) {
    leaguefile::PutRecord(base, PlayoffRecord::kRecordLength, n, p.PlayoffTable[n].span());
  }
  return base;
}

}  // namespace

PlayoffDate AddPlayoffDays(PlayoffDate date, int days) {
  auto monthLength = [](int month) {
    switch (month) {
      case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
      case 2: return 28;
      default: return 30;
    }
  };
  for (int i = 0; i < days; ++i) {
    if (++date.day > monthLength(date.month)) {
      date.day = 1;
      ++date.month;
    }
  }
  return date;
}

void RepairPlayoffBracket(PlayoffRecord& r) {
  Bracket b(r);
  ApplyDefaults(r);
  ClearDuplicatedRoundTwo(b);
  AdvanceRoundTwoWinners(b);
  AdvanceWinners(b);
  RefillRoundTwo(b);
  SetDefaultDates(r);
  if (r.Get(playoff::ReSeed) != 1) return;
  auto rank = SeedRanks(r);
  ReSeedRoundThree(b, rank);
  ReSeedRoundTwo(b, rank);
}

namespace {

// Brackets a load took as complete beside the file's read afresh and repaired.
void CheckCompleteOnLoad(const PlayoffState& p, const std::filesystem::path& host) {
  std::string contents;
  const bool read = platform::ReadWholeFileInto(host, contents);
  int differs = 0;
  for (int n = 1; read && n <= playoff::kBrackets && differs == 0; ++n) {
    PlayoffRecord fresh;
    leaguefile::GetRecord(contents, PlayoffRecord::kRecordLength, n, fresh.span());
    RepairPlayoffBracket(fresh);
    if (fresh.bytes != p.PlayoffTable[n].bytes) differs = n;
  }
  platform::kept::Expect(platform::kept::Kept::PlayoffsComplete, read && differs == 0, [&] {
    return read ? "bracket " + std::to_string(differs) + " was taken as complete, the file repaired gives another"
                : platform::ShownPathOf(host) + " could not be read again";
  });
}

}  // namespace

void WatchPlayoffs(void (*keep)(void* who), void* who) { gPlayoffsWatch = {keep, who}; }

void StopWatchingPlayoffs(const void* who) {
  if (gPlayoffsWatch.who == who) gPlayoffsWatch = PlayoffsWatch{};
}

void PlayoffsAboutToChange() {
  const PlayoffsWatch watch = std::exchange(gPlayoffsWatch, PlayoffsWatch{});
  if (watch.keep) watch.keep(watch.who);
}

records::PlayoffRecord& PlayoffBracket(int bracket) { return League().playoffs.PlayoffTable[static_cast<std::size_t>(bracket)]; }

int CurrentPlayoffBracket() { return League().playoffs.CurrentBracket; }

void ShowPlayoffBracket(int bracket) { League().playoffs.CurrentBracket = bracket; }

bool PlayoffEntrantsNamed() {
  for (int b = 1; b <= records::playoff::kBrackets; ++b)
    for (std::size_t i = 0; i < 16; ++i) {
      const auto& r = PlayoffBracket(b);
      if (r.Get(records::playoff::FirstEntrants, i) > 0 || r.Get(records::playoff::SecondEntrants, i) > 0) return true;
    }
  return false;
}

void LoadPlayoffs() {
  PlayoffState& p = League().playoffs;
  if (p.PlayoffPlayInProgress == 1) return;
  PlayoffsAboutToChange();
  auto file = PlayoffFile();
  const bool existed = platform::FileExists(file.host);
  const std::string* contents = nullptr;
  // While the league's other files are left damaged nothing is written, not even a new empty file.
  const bool held = LeagueLoadWritesHeld();
  if (IsLeagueFolderPath(League().folders.LeagueFolder)) {
    contents = leaguefile::KeptFileBytes(gPlayoffFile, file.host, held, platform::kept::Kept::PlayoffFileCopy);
  }
  // Every save writes all five brackets, so a file that is there holds them all.
  std::optional<std::string> damage;
  if (contents && existed) {
    damage = leaguefile::RecordLengthDamage(contents->size(), PlayoffRecord::kRecordLength, PlayoffRecord::kSize,
                                            playoff::kBrackets);
    // Brackets "repaired" out of zero bytes or garbage would be none the league set up.
    static const fieldcheck::FileRule kRule{playoff::kLayout, PlayoffRecord::kRecordLength, PlayoffRecord::kSize,
                                            static_cast<std::size_t>(playoff::kBrackets)};
    const bool knownWhole = gWholeSerial != 0 && gWholeSerial == gPlayoffFile.readSerial;
    if (!damage && (!knownWhole || platform::kept::Checking())) {
      damage = fieldcheck::FileDamage(kRule, *contents);
      if (knownWhole)
        platform::kept::Expect(platform::kept::Kept::PlayoffsWhole, !damage,
                               [&] { return "the file taken as whole is damaged: " + *damage; });
    }
    gWholeSerial = damage ? 0 : gPlayoffFile.readSerial;
  }
  if (!contents || damage) {
    p.UnreadPlayoffFile = file.host.string();
    for (auto& bracket : p.PlayoffTable) bracket.Clear();
    leaguefile::ReportDamaged(file.windowsPath, "The playoff file " + file.windowsPath +
                                                    (damage ? " is damaged: " + *damage : std::string(" could not be read")) +
                                                    ". The playoffs have not been loaded and the file has been left as it is.");
    return;
  }
  p.UnreadPlayoffFile.clear();
  const bool complete = gCompleteOnLoad.known && gCompleteOnLoad.readSerial == gPlayoffFile.readSerial;
  gCompleteOnLoad.known = false;
  if (complete && !BracketsDifferFromFile(p, *contents)) {
    gCompleteOnLoad.known = true;
    if (platform::kept::Checking()) [[unlikely]]
      CheckCompleteOnLoad(p, file.host);
    return;
  }
  for (int n = 1; n <= playoff::kBrackets; ++n) {
    leaguefile::GetRecord(*contents, PlayoffRecord::kRecordLength, n, p.PlayoffTable[n].span());
  }
  for (int n = 1; n <= playoff::kBrackets; ++n) RepairPlayoffBracket(p.PlayoffTable[n]);
  // The brackets' dates and seeds come from the schedule and the teams: not while those are left damaged.
  // Most loads repair nothing: the file is copied and compared only when a write would change it.
  if (held) return;
  if (!BracketsDifferFromFile(p, *contents)) {
    gCompleteOnLoad = {!AnyReSeeding(p), gPlayoffFile.readSerial};
    return;
  }
  const std::string updated = PlayoffFileImage(p, *contents);
  leaguefile::WriteLoadedFile(file, "playoff file", *contents, updated,
                              existed ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
                              "brackets completed or repaired: " +
                                  leaguefile::ChangedRecords(*contents, updated, PlayoffRecord::kRecordLength));
}

bool SavePlayoffs() {
  PlayoffState& p = League().playoffs;
  auto file = PlayoffFile();
  auto cannotWrite = [&] {
    leaguefile::Report("The playoff file " + file.windowsPath + " could not be written.");
    return false;
  };
  if (!IsLeagueFolderPath(League().folders.LeagueFolder)) return cannotWrite();
  if (!p.UnreadPlayoffFile.empty() && p.UnreadPlayoffFile == file.host.string()) return cannotWrite();
  auto contents = leaguefile::ReadIfPresent(file.host);
  if (!contents || !platform::DirectoryExists(file.host.parent_path())) return cannotWrite();
  const std::string image = PlayoffFileImage(p, *contents);
  if (image == *contents && platform::FileExists(file.host)) return true;
  if (!platform::WriteFileAtomically(file.host, image)) return cannotWrite();
  return true;
}

}  // namespace halvar::league
