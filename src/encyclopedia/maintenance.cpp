/*
 * Edits an encyclopedia's season files in memory and hands the finished contents to WriteTogether,
 * which takes all the files of one operation in a single call. The record-changing tools read
 * whole files into strings, decode records by their 1-based number, alter the matches and either
 * put them back in place or join the survivors into a new file. Deleting a season only marks its
 * record; the record leaves the file when CompressEncyclopedia runs, so the numbers of the others
 * hold until then. Outcomes travel in a ToolResult whose `ok` stays false until the last step,
 * with `message` set on each early return. Career files are not edited season by season here: a
 * slot's careers are marked stale instead.
 */
#include "encyclopedia/maintenance.h"

#include <map>
#include <tuple>

#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::encyclopedia {

namespace pl = records::player;
namespace tm = records::team;

namespace {

// Writes record `number`, counted from 1, over its place in the buffer: record 3 starts two record
// lengths in. Only the R::kSize bytes of the record are replaced, so anything between them and the
// next record start stays as it was. A buffer too short for the record is first extended with zero
// bytes.
template <class R>
void Put(std::string& bytes, std::int64_t number, const R& r) {
  const std::size_t at = static_cast<std::size_t>(number - 1) * R::kRecordLength;
  if (bytes.size() < at + R::kSize) bytes.resize(at + R::kSize, '\0');
  std::copy(r.bytes.begin(), r.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The form in which names and abbreviations are compared: " bos" and "BOS" give the same key.
// Stored text is never replaced by its key.
std::string Key(std::string_view s) { return platform::UCase(platform::Trim(s)); }

struct Files {
  std::string players, teams;
};
// Both files must be readable even when the caller will change only one of them. On failure `r`
// already holds the message, so callers return it as it is.
std::optional<Files> ReadBoth(const Paths& paths, ToolResult& r) {
  auto p = ReadFileBytes(paths.players);
  auto t = ReadFileBytes(paths.teams);
  if (!p || !t) {
    r.message = "The encyclopedia's files could not be read; nothing was changed.";
    return std::nullopt;
  }
  return Files{std::move(*p), std::move(*t)};
}

// Moves the chosen strings out of `f`, which must not be used for its contents afterwards. With
// neither file chosen it succeeds without touching the disk. A failed write sets the counts back
// to 0, since the changes counted in memory never reached the files.
bool WriteBoth(Files& f, const Paths& paths, bool players, bool teams, ToolResult& r) {
  std::vector<WholeFile> files;
  if (players) files.push_back({paths.players, std::move(f.players)});
  if (teams) files.push_back({paths.teams, std::move(f.teams)});
  if (files.empty()) return true;
  std::string problem;
  if (!WriteTogether(files, &problem)) {
    r.players = r.teams = 0;
    r.message = problem;
    return false;
  }
  return true;
}

// The careers follow the seasons' names: they are built again at the next career search.
void CareersStale(int slot) {
  MarkCareers(slot, false);
  SaveSetup();
}

}  // namespace

// Marks player and team seasons differently: a player record loses its team number and
// abbreviation but keeps its year, while a team record loses its year and abbreviation. A second
// run for the same year therefore matches and counts the player records again, but not the team
// records.
ToolResult DeleteYear(int slot, const Paths& paths, int year) {
  ToolResult r;
  if (year < kDeletableFirstYear || year > kDeletableLastYear) {
    r.message = "Enter A Valid Year!";
    return r;
  }
  auto f = ReadBoth(paths, r);
  if (!f) return r;
  const std::int64_t players = RecordCount(f->players.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= players; ++i) {
    auto p = RecordAt<records::PlayerRecord>(f->players, i);
    if (p.Get(pl::Year) != year) continue;
    p.Set(pl::TeamNumber, 0);
    p.Set(kSeasonTeam, "");
    Put(f->players, i, p);
    ++r.players;
  }
  const std::int64_t teams = RecordCount(f->teams.size(), kTeamRecordLength);
  for (std::int64_t i = 1; i <= teams; ++i) {
    auto t = RecordAt<records::TeamRecord>(f->teams, i);
    if (t.Get(tm::Year) != year) continue;
    t.Set(tm::Year, 0);
    t.Set(tm::Abbreviation, "");
    Put(f->teams, i, t);
    ++r.teams;
  }
  CareersStale(slot);
  if (!WriteBoth(*f, paths, r.players > 0, r.teams > 0, r)) return r;
  r.ok = true;
  r.message = "Year Deleted!";
  return r;
}

// The found numbers are positions in the player file, so they are good only while no tool that
// drops records, such as CleanEncyclopedia or CompressEncyclopedia, has run since the search.
ToolResult DeleteFoundRecords(int slot, const Paths& paths, const SearchResult& last) {
  ToolResult r;
  if (last.source != SearchSource::PlayerSeasons || last.readFailed) {
    r.message = "Only the seasons of a player-season search can be deleted.";
    return r;
  }
  auto f = ReadBoth(paths, r);
  if (!f) return r;
  const std::int64_t count = RecordCount(f->players.size(), kPlayerRecordLength);
  for (const std::int32_t n : last.found) {
    if (n < 1 || n > count) continue;  // 0 names no record
    auto p = RecordAt<records::PlayerRecord>(f->players, n);
    // Skips seasons already marked, so a number listed twice is counted once and earlier deletions
    // are not counted again.
    if (p.Get(pl::TeamNumber) == 0) continue;
    // The team number alone marks the deletion: the abbreviation stays.
    p.Set(pl::TeamNumber, 0);
    Put(f->players, n, p);
    ++r.players;
  }
  // The write comes first: if it fails, the function returns before the careers are marked stale.
  if (!WriteBoth(*f, paths, r.players > 0, false, r)) return r;
  CareersStale(slot);
  r.ok = true;
  r.message = std::to_string(r.players) + " seasons deleted.";
  return r;
}

// Only a blank `to` is refused. A blank `from` matches records without an abbreviation, among them
// those DeleteYear has marked.
ToolResult ChangeAbbreviation(int /*slot*/, const Paths& paths, const std::string& from, const std::string& to, int first, int last) {
  ToolResult r;
  if (platform::Trim(to).empty()) {
    r.message = "You Must Specify A New Abbreviation!";
    return r;
  }
  auto f = ReadBoth(paths, r);
  if (!f) return r;
  // Both bounds are inclusive and 0 leaves a side open: 1990 and 0 take 1990 onward, 0 and 1990
  // take everything through 1990, and 0 and 0 take every year.
  auto inRange = [&](int y) { return (first == 0 || y >= first) && (last == 0 || y <= last); };
  const std::string want = Key(from);
  const std::int64_t players = RecordCount(f->players.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= players; ++i) {
    auto p = RecordAt<records::PlayerRecord>(f->players, i);
    if (Key(p.Get(kSeasonTeam)) != want || !inRange(p.Get(pl::Year))) continue;
    p.Set(kSeasonTeam, to);
    Put(f->players, i, p);
    ++r.players;
  }
  const std::int64_t teams = RecordCount(f->teams.size(), kTeamRecordLength);
  for (std::int64_t i = 1; i <= teams; ++i) {
    auto t = RecordAt<records::TeamRecord>(f->teams, i);
    if (!inRange(t.Get(tm::Year)) || Key(t.Get(tm::Abbreviation)) != want) continue;
    t.Set(tm::Abbreviation, to);
    Put(f->teams, i, t);
    ++r.teams;
  }
  // Finding nothing counts as success, and the function returns before any write.
  if (r.players + r.teams == 0) {
    r.ok = true;
    r.message = "No matches found!";
    return r;
  }
  // The careers keep the old abbreviation until they are rebuilt.
  if (!WriteBoth(*f, paths, r.players > 0, r.teams > 0, r)) return r;
  r.ok = true;
  r.message = "Changes Made:\r\rTeams: " + std::to_string(r.teams) + "\rPlayers: " + std::to_string(r.players);
  return r;
}

// All four names are required, and only the first one missing is reported. Matching ignores case
// and outer blanks, and the new names are stored trimmed. When nobody matches, no file is written
// and the result is still ok, so `players` is what tells the two cases apart.
ToolResult ChangePlayerName(int /*slot*/, const Paths& paths, const std::string& oldFirst, const std::string& oldLast,
                            const std::string& newFirst, const std::string& newLast) {
  ToolResult r;
  if (platform::Trim(oldFirst).empty()) r.message = "You Must Specify A First Name!";
  else if (platform::Trim(oldLast).empty()) r.message = "You Must Specify A Last Name!";
  else if (platform::Trim(newFirst).empty()) r.message = "You Must Specify A New First Name!";
  else if (platform::Trim(newLast).empty()) r.message = "You Must Specify A New Last Name!";
  if (!r.message.empty()) return r;
  auto f = ReadBoth(paths, r);
  if (!f) return r;
  const std::int64_t players = RecordCount(f->players.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= players; ++i) {
    auto p = RecordAt<records::PlayerRecord>(f->players, i);
    if (Key(p.Get(pl::FirstName)) != Key(oldFirst) || Key(p.Get(pl::LastName)) != Key(oldLast)) continue;
    p.Set(pl::FirstName, platform::Trim(newFirst));
    p.Set(pl::LastName, platform::Trim(newLast));
    Put(f->players, i, p);
    ++r.players;
  }
  // The careers keep the old name until they are rebuilt.
  if (!WriteBoth(*f, paths, r.players > 0, false, r)) return r;
  r.ok = true;
  r.message = "Modification Complete!";
  return r;
}

// Works in stages so that a refusal leaves everything alone: settle the names, check them all,
// plan the moves, read the old files, write the copies, and only then change the stored names. A
// failed write thus leaves each slot with the name its files still carry.
ToolResult SaveEncyclopediaNames(const std::array<std::string, kSlots>& typed) {
  ToolResult r;
  // A box takes only a name from "3" up in character order: a blank box, or one
  // led by a digit below 3 or most punctuation, keeps the stored name.
  std::array<std::string, kSlots> names{};
  std::array<bool, kSlots> taken{};
  for (int i = 0; i < kSlots; ++i) {
    const std::string& box = typed[static_cast<std::size_t>(i)];
    // A text comparison, not a numeric one: "2nd League" sorts below "3" and keeps the stored
    // name, while "30s" and "Alpha" are taken.
    taken[static_cast<std::size_t>(i)] = platform::Trim(box) >= "3";
    // A typed name is cut to its first 15 characters here, before the checks, so two long names
    // that differ only after that point count as the same.
    names[static_cast<std::size_t>(i)] = taken[static_cast<std::size_t>(i)] ? box.substr(0, 15) : SlotName(i + 1);
  }
  // Every check before any change.
  for (int i = 0; i < kSlots; ++i) {
    const std::string name = platform::Trim(names[static_cast<std::size_t>(i)]);
    // A slot with no stored name and no accepted box has nothing to check, so several slots may
    // stay nameless.
    if (name.empty()) continue;
    if (const std::string why = NameProblem(name); !why.empty()) {
      r.message = why;
      return r;
    }
    // Looking only at earlier slots compares each pair once. Kept names take part too, so a typed
    // name cannot repeat one stored in another slot.
    for (int j = 0; j < i; ++j) {
      if (platform::EqualsIgnoreCase(name, platform::Trim(names[static_cast<std::size_t>(j)]))) {
        r.message = "The name \"" + name + "\" is given twice.";
        return r;
      }
    }
  }
  // One slot's change of name. An empty `from` means the old name gave no paths, so there is
  // nothing to copy, but the slot's careers are still marked.
  struct Move {
    int slot;
    Paths from, to;
  };
  std::vector<Move> moves;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string before = SlotName(slot), after = platform::Trim(names[static_cast<std::size_t>(slot - 1)]);
    // A change of case or outer blanks alone needs no copy; the new spelling is still stored
    // further down.
    if (Key(before) == Key(after) || after.empty()) continue;
    // Files left under the new name by no listed encyclopedia are replaced by the copies.
    const auto to = PathsOf(after);
    if (const auto from = PathsOf(before)) moves.push_back({slot, *from, *to});
    else moves.push_back({slot, {}, *to});
  }
  std::vector<WholeFile> files;
  for (const auto& m : moves) {
    if (m.from.players.empty()) continue;
    // All old files are read before any is written, which lets two slots trade names. If slot 1
    // goes from Alpha to Beta and slot 2 from Beta to Alpha, both contents are in memory before
    // either is replaced.
    const auto players = ReadFileBytes(m.from.players);
    const auto teams = ReadFileBytes(m.from.teams);
    if (!players || !teams) {
      r.message = "The files of encyclopedia " + std::to_string(m.slot) + " could not be read: nothing was renamed.";
      return r;
    }
    // A season file of 100 bytes or less holds no season: nothing goes along.
    if (players->size() <= 100) continue;
    files.push_back({m.to.players, *players});
    files.push_back({m.to.teams, *teams});
  }
  std::string problem;
  if (!files.empty() && !WriteTogether(files, &problem)) {
    r.message = problem;
    return r;
  }
  // A taken box is stored as typed, leading blanks too; a kept name is left as it is stored.
  for (int slot = 1; slot <= kSlots; ++slot)
    if (taken[static_cast<std::size_t>(slot - 1)]) SetSlotName(slot, names[static_cast<std::size_t>(slot - 1)]);
  // A renamed encyclopedia's career file is built anew: under its new name
  // there is none yet, or one another encyclopedia left there.
  for (const auto& m : moves) MarkCareers(m.slot, false);
  // Saved last, so the one save covers both the new names and the career marks.
  SaveSetup();
  r.ok = true;
  r.message = "Names saved.";
  return r;
}

namespace {

namespace bl = records::batting_line;
namespace pt = records::pitching_line;
constexpr int kReplay = records::stat_set::kReplay;

// Decodes the whole file in order. Record number i lands at index i - 1, which callers must undo
// when they write back by number.
std::vector<records::PlayerRecord> AllPlayers(const std::string& bytes) {
  std::vector<records::PlayerRecord> all;
  const std::int64_t n = RecordCount(bytes.size(), kPlayerRecordLength);
  all.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 1; i <= n; ++i) all.push_back(RecordAt<records::PlayerRecord>(bytes, i));
  return all;
}

// Keeps the survivors in file order and closes the gaps. `drop` needs one entry for each record.
std::string Join(const std::vector<records::PlayerRecord>& all, const std::vector<bool>& drop) {
  std::string out;
  out.reserve(all.size() * kPlayerRecordLength);
  for (std::size_t i = 0; i < all.size(); ++i)
    if (!drop[i]) out.append(reinterpret_cast<const char*>(all[i].bytes.data()), kPlayerRecordLength);
  return out;
}

// The file rewritten beside its backup: both land or neither does.
bool WriteWithBackup(const Paths& paths, std::string before, std::string after, ToolResult& r) {
  std::vector<WholeFile> files{{BackupPath(paths), std::move(before)}, {paths.players, std::move(after)}};
  std::string problem;
  if (!WriteTogether(files, &problem)) {
    r.players = 0;
    r.message = problem;
    return false;
  }
  return true;
}

int ReplayAtBats(const records::PlayerRecord& p) {
  return p.BattingBothHands(kReplay, bl::AtBats);
}

}  // namespace

std::filesystem::path BackupPath(const Paths& paths) {
  auto p = paths.players;
  // Appends to the full file name and does not replace the extension: "x.dat" becomes "x.dat.bak".
  p += ".bak";
  return p;
}

// Makes one pass, with `kept` holding the index of the best copy seen so far for each key. The
// file and its backup are written even when no duplicate turns up, and the backup then equals the
// file.
ToolResult CleanEncyclopedia(int /*slot*/, const Paths& paths) {
  ToolResult r;
  auto bytes = ReadFileBytes(paths.players);
  if (!bytes) {
    r.message = "The encyclopedia's player seasons could not be read; nothing was changed.";
    return r;
  }
  const auto all = AllPlayers(*bytes);
  std::vector<bool> drop(all.size(), false);
  // Key as stored, blanks and case included; the heavier copy stays.
  std::map<std::tuple<std::string, std::string, std::string, int>, std::size_t> kept;
  // At-bats and outs are added together, so hitters and pitchers are weighed by the same rule.
  auto weight = [&](std::size_t i) { return ReplayAtBats(all[i]) + int{all[i].Pitching(kReplay).Get(pt::OutsPitched)}; };
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& p = all[i];
    auto key = std::make_tuple(p.Get(pl::FirstName), p.Get(pl::LastName), p.Get(kSeasonTeam), int{p.Get(pl::Year)});
    const auto [it, fresh] = kept.try_emplace(std::move(key), i);
    if (fresh) continue;
    // Strictly heavier, so a tie keeps the earlier copy. With weights 300, 450 and 450, the second
    // displaces the first and the third is dropped.
    if (weight(i) > weight(it->second)) {
      drop[it->second] = true;
      it->second = i;
    } else {
      drop[i] = true;
    }
    // Each repeat drops exactly one record, whichever of the two it is, so this counts the records
    // removed.
    ++r.players;
  }
  if (!WriteWithBackup(paths, *bytes, Join(all, drop), r)) return r;
  r.ok = true;
  r.message = "Clean Complete!";
  return r;
}

ToolResult CompressEncyclopedia(const Paths& paths) {
  ToolResult r;
  auto bytes = ReadFileBytes(paths.players);
  if (!bytes) {
    r.message = "The encyclopedia's player seasons could not be read; nothing was changed.";
    return r;
  }
  const auto all = AllPlayers(*bytes);
  std::vector<bool> drop(all.size(), false);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int t = all[i].Get(pl::TeamNumber);
    // With 80 league teams, 1 to 80, 99 and 101 to 180 stay, while 0, 81 to 98, 100 and anything
    // from 181 up go. The 0 is what the deleting tools write.
    const bool keep = (t >= 1 && t <= tm::kLeagueTeams) || t == tm::kFreeAgentTeam || (t >= 101 && t <= 100 + tm::kLeagueTeams);
    drop[i] = !keep;
    if (!keep) ++r.players;
  }
  // Records after a dropped one move up, so record numbers taken before this write may now name
  // other seasons.
  if (!WriteWithBackup(paths, *bytes, Join(all, drop), r)) return r;
  r.ok = true;
  r.message = "Compression Complete!";
  return r;
}

ToolResult DeletePartialSeasons(int /*slot*/, const Paths& paths) {
  ToolResult r;
  auto bytes = ReadFileBytes(paths.players);
  if (!bytes) {
    r.message = "The encyclopedia's player seasons could not be read; nothing was changed.";
    return r;
  }
  auto all = AllPlayers(*bytes);
  // The records of one player and year, in file order.
  std::map<std::tuple<std::string, std::string, int, std::string, std::string, int>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& p = all[i];
    groups[{p.Get(pl::FirstName), p.Get(pl::LastName), int{p.Get(pl::Year)}, p.Get(pl::Bats),
            p.Get(pl::Throws), int{p.Get(pl::Age)}}]
        .push_back(i);
  }
  auto weight = [&](std::size_t i) {
    const auto& p = all[i];
    return ReplayAtBats(p) + p.BattingBothHands(kReplay, bl::Walks) +
           p.Pitching(kReplay).Get(pt::BattersFaced) + p.Pitching(kReplay).Get(pt::OutsPitched);
  };
  std::vector<bool> marked(all.size(), false);
  for (const auto& [key, members] : groups) {
    // A player with a single record in the year has no other stint to be compared with.
    if (members.size() < 2) continue;
    // Pair by pair in file order, each stint's abbreviation as the pairs before left it.
    for (const std::size_t i : members) {
      for (const std::size_t j : members) {
        // A marked stint is not marked or counted twice, but it still takes its turn as `i`
        // against the others.
        if (i == j || marked[j]) continue;
        const int wj = weight(j);
        // Stints of no weight are left alone, and so are equal ones. With NY at 500, BOS at 300
        // and CHI at 0, only BOS is marked.
        if (wj <= 0 || wj >= weight(i) || all[i].Get(kSeasonTeam) == all[j].Get(kSeasonTeam)) continue;
        marked[j] = true;
        // A reference, so the blanked abbreviation is what later pairs in this group compare
        // against. The same change must also go into `bytes`, because that is what gets written.
        auto& p = all[j];
        p.Set(pl::TeamNumber, 0);
        p.Set(kSeasonTeam, "");
        p.BattingExtra(records::stat_set::kReal).Set(records::batting_extras::Games, 0);
        p.Batting(records::stat_set::kReal).Set(bl::AtBats, 0);
        p.Batting(records::stat_set::kReal + 3).Set(bl::AtBats, 0);
        p.Pitching(records::stat_set::kReal).Set(pt::Games, 0);
        p.Pitching(records::stat_set::kReal).Set(pt::OutsPitched, 0);
        p.Pitching(records::stat_set::kReal).Set(pt::BattersFaced, 0);
        Put(*bytes, static_cast<std::int64_t>(j + 1), p);
        ++r.players;
      }
    }
  }
  if (r.players > 0) {
    // The team contents stay empty here and must not be written; the false passed to WriteBoth
    // keeps the team file out.
    Files f{std::move(*bytes), {}};
    if (!WriteBoth(f, paths, true, false, r)) return r;
  }
  r.ok = true;
  r.message = "Deletion Complete!";
  return r;
}

// Writes all three files with empty contents and does not remove them. No backup is made, and the
// slot keeps its name.
ToolResult DeleteEncyclopedia(int slot, const Paths& paths) {
  ToolResult r;
  std::vector<WholeFile> files{{paths.players, {}}, {paths.teams, {}}, {paths.careers, {}}};
  std::string problem;
  if (!WriteTogether(files, &problem)) {
    r.message = problem;
    return r;
  }
  CareersStale(slot);
  r.ok = true;
  r.message = "The encyclopedia " + platform::Trim(SlotName(slot)) + " is empty.";
  return r;
}

}  // namespace halvar::encyclopedia
