// The won-lost file and the game film.
#include "season/posting/won_lost_film.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/game_services.h"
#include "league/files/league_file_io.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/film_entry_record.h"
#include "records/league_rules_record.h"
#include "records/won_lost_record.h"
#include "season/posting/posting_internal.h"
#include "league/files/teams.h"

namespace halvar::season {

using namespace posting_detail;
namespace team = records::team;
namespace wl = records::won_lost;
namespace fe = records::film_entry;
namespace lr = records::league_rules;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;

namespace {

constexpr int kFilmLinesWritten = 30;
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kFilmTextsEnd = fe::EntryCount.offset;
static_assert(fe::Heading.offset == 0 && fe::Lines[1].offset == fe::kLineWidth &&
              fe::Lines[fe::kLines].offset + fe::kLineWidth == kFilmTextsEnd);
static_assert(engine::FilmEntry::kTextsSize == kFilmTextsEnd && engine::kFilmLineWidth == fe::kLineWidth);

// The film's bytes, kept from game to game so that they are not cleared anew.
std::vector<std::uint8_t>& FilmBytes() {
  static std::vector<std::uint8_t> bytes;
  return bytes;
}
const platform::StateResetRegistrar kFilmBytesReset{"game film bytes", [] { FilmBytes() = {}; }};

// A new film's record past the entry's texts: the count, then a part never
// written, so it stays zero as a new file reads.
std::array<std::uint8_t, records::film_entry::kRecordLength>& FilmEntryImage() {
  static std::array<std::uint8_t, records::film_entry::kRecordLength> image{};
  return image;
}
const platform::StateResetRegistrar kFilmEntryImageReset{"game film entry image", [] { FilmEntryImage().fill(0); }};

void LayFilmEntry(std::uint8_t* record, int k, int count);

// Each entry is a block of its own: the next one is asked for while this one
// is copied, rather than waited for.
void WarmFilmEntry(const engine::FilmEntry& entry) {
  const auto* bytes = reinterpret_cast<const char*>(&entry);
  for (std::size_t at = 0; at < sizeof(engine::FilmEntry); at += kCacheLine) __builtin_prefetch(bytes + at);
}

std::string TwoDigits(int n) { return platform::Right("0" + Digits(n), 2); }

std::filesystem::path LeagueFile(std::string_view name) {
  return leaguefile::InFolder(league::League().folders.LeagueFolder, name).host;
}

}  // namespace

void AppendWonLostRecords() {
  if (league::League().teams.GameType == league::GameKind::Exhibition) return;
  const auto path = LeagueFile(wl::kFileName);
  platform::RecordFile file(path, wl::kRecordLength);
  if (!file.IsOpen()) throw std::runtime_error("the won-lost file " + path.string() + " could not be opened");
  // A file that does not end at a record's data is damaged: the game's two
  // records would follow whatever is there, so the posting is refused.
  const std::uint64_t length = file.Length();
  const std::uint64_t rest = length % wl::kRecordLength;
  if (rest != 0 && rest != wl::kSize)
    throw std::runtime_error("the won-lost file " + path.string() + " is damaged: it ends inside record " +
                             std::to_string(length / wl::kRecordLength + 1) + " (" + std::to_string(length) +
                             " bytes), so the game's standings were not added to it");
  const std::int64_t base = wl::RecordCount(length);
  for (int side = 1; side <= 2; ++side) {
    const auto& club = SideClub(side);
    records::WonLostRecord r;
    r.Set(wl::Month, Held<std::uint8_t>(engine::TheGame().Today.month));
    r.Set(wl::Day, Held<std::uint8_t>(engine::TheGame().Today.day));
    r.Set(wl::TeamNumber, SideTeam(side));
    r.Set(wl::Wins, club.Get(team::Wins));
    r.Set(wl::Losses, club.Get(team::Losses));
    r.Set(wl::Streak, club.Get(team::Streak));
    r.Set(wl::RunsScored, club.TeamBattingTotals(team::kReplaySet).Get(tb::Runs));
    r.Set(wl::RunsAllowed, club.TeamPitching(team::kReplaySet).Get(tp::RunsAllowed));
    r.Set(wl::HomeWins, club.Get(team::HomeWins));
    r.Set(wl::HomeLosses, club.Get(team::HomeLosses));
    r.Set(wl::DivisionWins, club.Get(team::DivisionWins));
    r.Set(wl::DivisionLosses, club.Get(team::DivisionLosses));
    for (std::size_t k = 1; k <= 10; ++k) r.Set(wl::LastTenResults, k, club.Get(team::LastTenResults, k));
    if (!file.Write(base + side, r.span()))
      throw std::runtime_error("the won-lost file " + path.string() + " could not be written");
  }
}

namespace {

// The film's name and the host file it is.
struct FilmFile {
  std::string name;
  std::filesystem::path host;
};

// A club's city as the film's name takes it: trimmed, also where another
// club shares it (the box's clicked play, the film page and the zip look for it so).
std::string City(int team) { return league::TrimmedClubCity(league::League().teams.TeamTable, team); }

// One name per date, clubs and game of the day: a film already under it is
// written over, so the box's clicked play and the zip, which build the same
// name, reach this game's film.
FilmFile ChooseFilmFile(int month, int day) {
  const auto& names = league::League().names.MonthNames;
  const std::string monthName = month >= 1 && month <= 12 ? names[At(month)] : std::string();
  FilmFile film;
  film.name = TwoDigits(month) + TwoDigits(day) + " " + monthName + platform::Str(day) + " " +
              City(league::Game().SideTeamNumber[1]) + " at " + City(league::Game().SideTeamNumber[2]) +
              (engine::SecondGameOfDay() ? "-2" : "") + ".flm";
  film.host = LeagueFile(film.name);
  return film;
}

}  // namespace

void SaveGameFilm() {
  engine::GameState& g = G();
  const auto& rules = league::League().rules.LeagueRules;
  if (league::League().teams.GameType == league::GameKind::Exhibition) return;
  const bool computers = (g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer);
  if (!(computers ? rules.Get(lr::GameFilmsComputer) == 1 : rules.Get(lr::GameFilmsHuman) == 1)) return;

  // A person watched: the last play, unless it is already the last entry.
  if (g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human) {
    const int count = std::clamp(g.FilmEntryCount, 0, engine::kMaxFilmEntries);
    const std::string last = platform::Trim(std::as_const(g.GameFilm)[At(count)].Line(1));
    if (last != platform::Trim(g.PlayLines[1].Text)) {
      g.FilmEntryCount = std::min(count + 1, engine::kMaxFilmEntries);
      engine::FilmEntry& entry = g.GameFilm[At(g.FilmEntryCount)];
      entry.SetHeading(g.FilmHeading);
      for (int i = 1; i <= kFilmLinesWritten; ++i)
        entry.SetLine(i, i <= g.PlayLineCount ? platform::TrimmedView(g.PlayLines[At(i)].Text) : std::string_view("-"));
    }
  }
  PostingState& s = S();
  // A game saved while it was played has its film already: written on under
  // the saves' name, not beside it as a second film.
  FilmFile film = g.SavedFilmFile.empty() || !platform::IsPlainFileName(g.SavedFilmFile)
                      ? ChooseFilmFile(engine::TheGame().Today.month, engine::TheGame().Today.day)
                      : FilmFile{g.SavedFilmFile, LeagueFile(g.SavedFilmFile)};
  s.FilmFileName = std::move(film.name);
  const std::filesystem::path& path = film.host;
  platform::RecordFile file(path, fe::kRecordLength);
  if (!file.IsOpen()) throw std::runtime_error("the film " + path.string() + " could not be opened");
  const int count = std::clamp(g.FilmEntryCount, 0, engine::kMaxFilmEntries);
  if (count == 0) return;
  // A new film, the usual case, is laid entry by entry into the bytes the file
  // layer is handed and keeps as they are; a film already there under the
  // name has the entries gathered over what it holds, its later records kept.
  if (file.Length() == 0) {
    std::string bytes;
    bytes.reserve(At(count - 1) * fe::kRecordLength + fe::kSize);
    // Every record past its texts is the same: the count, then zeros. The
    // entries already hold their texts as laid, so each is appended as is.
    std::array<std::uint8_t, fe::kRecordLength>& image = FilmEntryImage();
    records::View(image.data()).Set(fe::EntryCount, count);
    const auto* tail = reinterpret_cast<const char*>(image.data()) + kFilmTextsEnd;
    const engine::GameFilmEntries& entries = std::as_const(g.GameFilm);
    for (int k = 1; k <= count; ++k) {
      if (k < count) WarmFilmEntry(entries[At(k + 1)]);
      bytes.append(entries[At(k)].Texts.data(), kFilmTextsEnd);
      // The last entry ends the file at its image: the tail is not written.
      bytes.append(tail, (k < count ? fe::kRecordLength : fe::kSize) - kFilmTextsEnd);
    }
    if (!file.WriteRecords(1, std::move(bytes))) throw std::runtime_error("the film " + path.string() + " could not be written");
    return;
  }
  std::vector<std::uint8_t>& bytes = FilmBytes();
  bytes.resize(static_cast<std::size_t>(count) * fe::kRecordLength);
  if (!file.ReadRange(1, bytes)) throw std::runtime_error("the film " + path.string() + " could not be read");
  for (int k = 1; k <= count; ++k) LayFilmEntry(bytes.data() + At(k - 1) * fe::kRecordLength, k, count);
  if (!league::leaguefile::WriteRecordImages(file, 1, bytes, fe::kSize))
    throw std::runtime_error("the film " + path.string() + " could not be written");
}

namespace {

// Entry `k` of `count` into the record at `record`: the entry holds its texts
// as the record lays them, and with the count they cover the entry's 1927
// bytes whole, so nothing of what was there stays.
void LayFilmEntry(std::uint8_t* record, int k, int count) {
  const engine::GameFilmEntries& film = std::as_const(G().GameFilm);
  if (k < count) WarmFilmEntry(film[At(k + 1)]);
  std::memcpy(record, film[At(k)].Texts.data(), kFilmTextsEnd);
  records::View(record).Set(fe::EntryCount, count);
}

}  // namespace

}  // namespace halvar::season
