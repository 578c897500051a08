#include "encyclopedia/maintenance.h"

#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::encyclopedia {

namespace pl = records::player;
namespace tm = records::team;

namespace {

template <class R>
void Put(std::string& bytes, std::int64_t number, const R& r) {
  const std::size_t at = static_cast<std::size_t>(number - 1) * R::kRecordLength;
  if (bytes.size() < at + R::kSize) bytes.resize(at + R::kSize, '\0');
  std::copy(r.bytes.begin(), r.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string Key(std::string_view s) { return platform::UCase(platform::Trim(s)); }

struct Files {
  std::string players, teams;
};
std::optional<Files> ReadBoth(const Paths& paths, ToolResult& r) {
  auto p = ReadFileBytes(paths.players);
  auto t = ReadFileBytes(paths.teams);
  if (!p || !t) {
    r.message = "The encyclopedia's files could not be read; nothing was changed.";
    return std::nullopt;
  }
  return Files{std::move(*p), std::move(*t)};
}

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
    if (p.Get(pl::TeamNumber) == 0) continue;
    p.Set(pl::TeamNumber, 0);
    p.Set(kSeasonTeam, "");
    Put(f->players, n, p);
    ++r.players;
  }
  if (r.players > 0) CareersStale(slot);
  if (!WriteBoth(*f, paths, r.players > 0, false, r)) return r;
  r.ok = true;
  r.message = std::to_string(r.players) + " seasons deleted.";
  return r;
}

ToolResult ChangeAbbreviation(int slot, const Paths& paths, const std::string& from, const std::string& to, int first, int last) {
  ToolResult r;
  if (platform::Trim(to).empty()) {
    r.message = "You Must Specify A New Abbreviation!";
    return r;
  }
  auto f = ReadBoth(paths, r);
  if (!f) return r;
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
  if (r.players + r.teams == 0) {
    r.ok = true;
    r.message = "No matches found!";
    return r;
  }
  if (r.players > 0) CareersStale(slot);
  if (!WriteBoth(*f, paths, r.players > 0, r.teams > 0, r)) return r;
  r.ok = true;
  r.message = "Changes Made:\r\rTeams: " + std::to_string(r.teams) + "\rPlayers: " + std::to_string(r.players);
  return r;
}

ToolResult ChangePlayerName(int slot, const Paths& paths, const std::string& oldFirst, const std::string& oldLast,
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
  if (r.players > 0) CareersStale(slot);
  if (!WriteBoth(*f, paths, r.players > 0, false, r)) return r;
  r.ok = true;
  r.message = "Modification Complete!";
  return r;
}

ToolResult SaveEncyclopediaNames(const std::array<std::string, kSlots>& names) {
  ToolResult r;
  // Every check before any change.
  for (int i = 0; i < kSlots; ++i) {
    const std::string name = platform::Trim(names[static_cast<std::size_t>(i)]);
    if (name.empty()) continue;
    if (const std::string why = NameProblem(name); !why.empty()) {
      r.message = why;
      return r;
    }
    for (int j = 0; j < i; ++j) {
      if (platform::EqualsIgnoreCase(name, platform::Trim(names[static_cast<std::size_t>(j)]))) {
        r.message = "The name \"" + name + "\" is given twice.";
        return r;
      }
    }
  }
  struct Move {
    int slot;
    Paths from, to;
  };
  std::vector<Move> moves;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string before = SlotName(slot), after = platform::Trim(names[static_cast<std::size_t>(slot - 1)]);
    if (Key(before) == Key(after) || after.empty()) continue;
    const auto to = PathsOf(after);
    for (const auto& p : {to->players, to->teams, to->careers}) {
      if (platform::FileLength(p) > 0) {
        r.message = "The files of an encyclopedia called \"" + after + "\" are there already (" + p.filename().string() +
                    "): nothing was renamed.";
        return r;
      }
    }
    if (const auto from = PathsOf(before)) moves.push_back({slot, *from, *to});
    else moves.push_back({slot, {}, *to});
  }
  std::vector<WholeFile> files;
  for (const auto& m : moves) {
    if (m.from.players.empty()) continue;
    const auto players = ReadFileBytes(m.from.players);
    const auto teams = ReadFileBytes(m.from.teams);
    if (!players || !teams) {
      r.message = "The files of encyclopedia " + std::to_string(m.slot) + " could not be read: nothing was renamed.";
      return r;
    }
    if (!players->empty()) files.push_back({m.to.players, *players});
    if (!teams->empty()) files.push_back({m.to.teams, *teams});
  }
  std::string problem;
  if (!files.empty() && !WriteTogether(files, &problem)) {
    r.message = problem;
    return r;
  }
  for (int slot = 1; slot <= kSlots; ++slot) SetSlotName(slot, names[static_cast<std::size_t>(slot - 1)]);
  // A renamed encyclopedia has no career file under its new name yet.
  for (const auto& m : moves) MarkCareers(m.slot, false);
  SaveSetup();
  r.ok = true;
  r.message = "Names saved.";
  return r;
}

}  // namespace halvar::encyclopedia
