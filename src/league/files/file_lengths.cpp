// A league file emptied or cut on a record boundary passes every check of its
// own loader: each record it holds is whole. What it lost shows only beside the
// other files, so the lengths are weighed here against what they imply.
#include "league/files/file_lengths.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "league/files/field_checks.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/game_score_record.h"
#include "records/highlight_record.h"
#include "records/leaders_record.h"
#include "records/league_rules_record.h"
#include "records/league_records_entry.h"
#include "records/manager_record.h"
#include "records/news_item_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "records/top_performances_record.h"
#include "records/won_lost_record.h"

namespace halvar::league {
namespace {

namespace team = records::team;
namespace sg = records::schedule_game;
namespace gs = records::game_score;

// A club's share of the season's games below which its schedule falls short
// of the season: leagues of one half of a season lose their games against the
// other league (142 of 162 for a club of 2019), never a quarter of it.
constexpr int kShortScheduleNumerator = 3, kShortScheduleDenominator = 4;

struct File {
  leaguefile::FilePath path;
  bool exists = false;
  std::uint64_t length = 0;
};

File LeagueFile(std::string_view folder, std::string_view name) {
  File f{leaguefile::InFolder(folder, name)};
  f.exists = platform::FileExists(f.path.host);
  f.length = f.exists ? platform::FileLength(f.path.host) : 0;
  return f;
}

// The same, the shorter of the file as the run found it on the disk and as the
// start-up left it in memory: a load that rebuilt an emptied file in memory
// must not hide that it was empty. Only for files a posting's journal, laid
// over them for a reader, leaves as long as they were.
File LeagueFileAsFound(std::string_view folder, std::string_view name) {
  File f = LeagueFile(folder, name);
  std::error_code ec;
  const std::uintmax_t onDisk = std::filesystem::file_size(f.path.host, ec);
  if (!ec) f.length = std::min<std::uint64_t>(f.length, onDisk);
  return f;
}

bool AlreadyReported(const File& f) {
  const auto& damaged = League().files.DamagedFiles;
  return std::any_of(damaged.begin(), damaged.end(),
                     [&](const std::string& d) { return platform::EqualsIgnoreCase(d, f.path.windowsPath); });
}

void Short(const File& f, std::string_view what, const std::string& why) {
  if (AlreadyReported(f)) return;
  leaguefile::ReportDamaged(f.path.windowsPath, "The " + std::string(what) + " " + f.path.windowsPath +
                                                    " is damaged: " + why + ". It has been left as it is.");
}

// Records a file of `recordLength`-byte slots holds: a last slot counts however
// little of it is written, its loader tells a cut inside its data.
std::uint64_t SlotsHeld(std::uint64_t length, std::size_t recordLength) {
  return (length + recordLength - 1) / recordLength;
}

// A club of the league: named, with players on its roster. A record of
// garbage the team load mended has no roster to speak for the other files.
bool ClubThere(const records::TeamRecord& club) {
  if (platform::Trim(club.Get(team::City)).empty()) return false;
  for (int k = 1; k <= team::kRosterPlaces; ++k) {
    if (club.Get(team::RosterRecordNumbers, static_cast<std::size_t>(k)) > 0) return true;
  }
  return false;
}

// The players' three files: every record a roster names is in each.
void CheckPlayerFiles(std::string_view folder) {
  const auto& teams = League().teams.TeamTable;
  std::int64_t highest = 0;
  for (int n = 1; n <= team::kLeagueTeams; ++n) {
    if (!ClubThere(teams[static_cast<std::size_t>(n)])) continue;
    for (int k = 1; k <= team::kRosterPlaces; ++k)
      highest = std::max<std::int64_t>(highest, teams[static_cast<std::size_t>(n)].Get(team::RosterRecordNumbers,
                                                                                      static_cast<std::size_t>(k)));
  }
  if (highest <= 0) return;
  struct Kind {
    std::string_view name, what;
    std::size_t recordLength, imageLength;
  };
  for (const Kind& kind :
       {Kind{records::player::kFileName, "player file", records::player::kRecordLength, records::PlayerRecord::kSize},
        Kind{records::player_extra::kFileName, "player file", records::player_extra::kRecordLength,
             records::PlayerExtraRecord::kSize},
        Kind{records::pitch_count::kFileName, "pitch count file", records::pitch_count::kRecordLength,
             records::PitchCountRecord::kSize},
        Kind{records::playoff_stats::kFileName, "playoff statistics file", records::playoff_stats::kRecordLength,
             records::PlayoffStatsRecord::kSize}}) {
    const File f = LeagueFileAsFound(folder, kind.name);
    // A file not there is made by its loader; one there holds every player.
    if (!f.exists) continue;
    // The season reset empties the pitch counts, and each club's save puts back
    // its own players' records: a record past the end is a calendar with no
    // pitches yet. Only a cut inside a record tells a cut file there.
    const bool refilled = kind.name == records::pitch_count::kFileName;
    // The loaders find a cut inside a record only at the club's load, after the
    // start-up has written its upkeep: it is told here, before anything is.
    if (auto damage = leaguefile::RecordLengthDamage(f.length, kind.recordLength,
                                                     std::min(kind.imageLength, kind.recordLength),
                                                     refilled ? 0 : highest)) {
      Short(f, kind.what, *damage + ", and the clubs' rosters name player records up to " + std::to_string(highest));
    }
  }
}

// Each rostered player belongs to the club whose roster lists him, and to
// one club only. A flipped byte of a roster place or of a player's club field
// keeps every length whole, but moves a player to another club's games.
void CheckRosters(std::string_view folder) {
  const auto& teams = League().teams.TeamTable;
  struct Place {
    int club = 0, place = 0;
  };
  std::map<std::int64_t, Place> listed;
  for (int n = 1; n <= team::kLeagueTeams; ++n) {
    if (!ClubThere(teams[static_cast<std::size_t>(n)])) continue;
    for (int k = 1; k <= team::kRosterPlaces; ++k) {
      const std::int64_t number = teams[static_cast<std::size_t>(n)].Get(team::RosterRecordNumbers, static_cast<std::size_t>(k));
      if (number <= 0) continue;
      const auto [at, added] = listed.try_emplace(number, Place{n, k});
      // Twice on one club is a roster the loaders take as it is: the later place counts.
      if (added || at->second.club == n) continue;
      const File f = LeagueFile(folder, team::kFileName);
      Short(f, "team file",
            "player record " + std::to_string(number) + " is on the rosters of club " + std::to_string(at->second.club) +
                " (place " + std::to_string(at->second.place) + ") and club " + std::to_string(n) + " (place " +
                std::to_string(k) + ")");
      return;
    }
  }
  const File players = LeagueFile(folder, records::player::kFileName);
  if (!players.exists || listed.empty() || AlreadyReported(players)) return;
  std::string bytes;
  if (!leaguefile::ReadIfPresent(players.path.host, bytes)) return;
  constexpr std::size_t kLength = records::player::kRecordLength;
  for (const auto& [number, at] : listed) {
    const std::size_t start = static_cast<std::size_t>(number - 1) * kLength;
    // A record past the end is the length check's to name.
    if (start + records::player::TeamNumber.offset >= bytes.size()) continue;
    const int club = static_cast<std::uint8_t>(bytes[start + records::player::TeamNumber.offset]);
    // A record of zeros is the club load's to ask about, as a damaged player record; a
    // player traded or released away stays in his old place as club + 100.
    if (club == at.club || club == at.club + records::player::kFormerPlayerOffset || club == records::player::kNoTeam)
      continue;
    const std::string name =
        platform::Trim(std::string_view(bytes).substr(start + records::player::LastName.offset,
                                                      std::min<std::size_t>(15, bytes.size() - start)));
    Short(players, "player file",
          "player record " + std::to_string(number) + (name.empty() ? "" : " (" + name + ")") +
              " is on the roster of club " + std::to_string(at.club) + ", but his record names club " +
              std::to_string(club));
    return;
  }
}

// The manager file holds a manager record and a lineup record of every club.
void CheckManagerFile(std::string_view folder) {
  int last = 0;
  for (int n = 1; n <= team::kLeagueTeams; ++n) {
    if (ClubThere(League().teams.TeamTable[static_cast<std::size_t>(n)])) last = n;
  }
  if (last == 0) return;
  const File f = LeagueFileAsFound(folder, records::manager::kFileName);
  if (!f.exists) return;
  const std::uint64_t want = static_cast<std::uint64_t>(records::manager::LineupRecordNumber(last));
  const std::uint64_t held = SlotsHeld(f.length, records::manager::kRecordLength);
  if (held < want) {
    Short(f, "manager file",
          (f.length == 0 ? std::string("it is empty") : "it holds " + std::to_string(held) + " records") +
              ", but the lineups of club " + std::to_string(last) + " are record " + std::to_string(want));
  }
}

// The rules hold the league's name and its whole set-up: an empty file is a
// league that lost them, not one never given rules, once it has clubs.
void CheckRulesFile(std::string_view folder) {
  const File f = LeagueFileAsFound(folder, kRulesFileName);
  if (f.exists && f.length == 0) Short(f, "league rules file", "it is empty, and with it the league's rules and name");
}

// Each posted league game gave its winner a win and its loser a loss: every
// club's record and the scores it played say the same. A score whose clubs
// or runs were overwritten makes them differ, its length unchanged.
void CheckScoresAgainstRecords(const File& scores) {
  const ScheduleState& s = League().schedule;
  const auto& teams = League().teams.TeamTable;
  if (AlreadyReported(scores)) return;
  std::vector<int> wins(team::kLeagueTeams + 1, 0), losses(team::kLeagueTeams + 1, 0);
  for (int n = 1; n <= s.ScoresCount && static_cast<std::size_t>(n) < s.ScoresTable.size(); ++n) {
    const auto& e = s.ScoresTable[static_cast<std::size_t>(n)];
    if (e.Get(gs::GameKind) == "P") continue;
    const int v = e.Get(gs::VisitorTeam), h = e.Get(gs::HomeTeam);
    if (v < 1 || v > team::kLeagueTeams || h < 1 || h > team::kLeagueTeams || v == h) {
      Short(scores, "scores file",
            "score " + std::to_string(n) + " names clubs " + std::to_string(v) + " and " + std::to_string(h) +
                ", no two clubs of the league");
      return;
    }
    const int month = e.Get(gs::Month), day = e.Get(gs::Day);
    if (month < 1 || month > 12 || day < 1 || day > 31) {
      Short(scores, "scores file",
            "score " + std::to_string(n) + " is dated " + std::to_string(month) + "/" + std::to_string(day) +
                ", no day of the calendar");
      return;
    }
    const int visitorRuns = e.Get(gs::TeamTotals, sg::kVisitorRuns), homeRuns = e.Get(gs::TeamTotals, sg::kHomeRuns);
    if (visitorRuns == homeRuns) continue;
    const int winner = visitorRuns > homeRuns ? v : h;
    ++wins[static_cast<std::size_t>(winner)];
    ++losses[static_cast<std::size_t>(winner == v ? h : v)];
  }
  // A club that no game of this league names came from another league (an
  // imported club keeps the record it had there): nothing here is to match it.
  std::vector<bool> named(team::kLeagueTeams + 1, false);
  const auto mark = [&](const auto& game) {
    for (const int c : {static_cast<int>(game.Get(sg::VisitorTeam)), static_cast<int>(game.Get(sg::HomeTeam))})
      if (c >= 1 && c <= team::kLeagueTeams) named[static_cast<std::size_t>(c)] = true;
  };
  for (int i = 1; i <= s.GamesInTable(); ++i) mark(s.ScheduleTable[static_cast<std::size_t>(i)]);
  for (int n = 1; n <= s.ScoresCount && static_cast<std::size_t>(n) < s.ScoresTable.size(); ++n)
    mark(s.ScoresTable[static_cast<std::size_t>(n)]);
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    const auto& club = teams[static_cast<std::size_t>(t)];
    const std::size_t at = static_cast<std::size_t>(t);
    // A place the league does not use holds what it holds: only a club in play is weighed.
    if (club.Get(team::Active) != 1 && wins[at] == 0 && losses[at] == 0) continue;
    if (club.Get(team::Active) == 1 && !named[at]) continue;
    const int w = club.Get(team::Wins), l = club.Get(team::Losses);
    // The record holds at least this league's games: more is what an imported
    // club brought with it from the league it played in.
    if (w >= wins[at] && l >= losses[at]) continue;
    // Either file may be the one damaged: both are named, and left as they are.
    const std::string why = "its league games give club " + std::to_string(t) + " " + std::to_string(wins[at]) +
                            " wins and " + std::to_string(losses[at]) + " losses, but the team file's record of the "
                            "club is " + std::to_string(w) + "-" + std::to_string(l) + " (one of the two files is damaged)";
    Short(scores, "scores file", why);
    const File teamFile = LeagueFile(League().folders.LeagueFolder, team::kFileName);
    // Told once, by the same words.
    if (!AlreadyReported(teamFile))
      leaguefile::ReportDamaged(teamFile.path.windowsPath, "The scores file " + scores.path.windowsPath +
                                                               " is damaged: " + why + ". It has been left as it is.");
    return;
  }
}

// The schedule and the scores against the schedule's played games. The
// season's length is the rules window's to set, shorter or longer than the
// schedule: it tells nothing of a cut schedule; the posted games do.
void CheckScheduleAndScores(std::string_view folder) {
  const ScheduleState& s = League().schedule;
  const auto& teams = League().teams.TeamTable;
  if (!s.UnreadScheduleFile.empty()) return;
  const File schedule = LeagueFile(folder, s.ScheduleFileName);
  int played = 0;
  for (int i = 1; i <= s.GamesInTable(); ++i)
    if (s.ScheduleTable[static_cast<std::size_t>(i)].Get(sg::Status) == "P") ++played;
  bool clubs = false;
  for (int n = 1; n <= team::kLeagueTeams; ++n)
    if (teams[static_cast<std::size_t>(n)].Get(team::Active) == 1) clubs = true;
  int leagueScores = 0;
  for (int n = 1; n <= s.ScoresCount && static_cast<std::size_t>(n) < s.ScoresTable.size(); ++n) {
    if (s.ScoresTable[static_cast<std::size_t>(n)].Get(gs::GameKind) != "P") ++leagueScores;
  }
  // An empty schedule of a league that has posted no game is one not made yet
  // (a blank schedule, a league just built), not a damaged one: the league
  // opens and a schedule can be made. Emptied under posted games it is damage.
  if (schedule.exists && clubs && s.ScheduleCount == 0 && leagueScores > 0) {
    Short(schedule, "schedule file",
          "it holds no games, but " + std::to_string(leagueScores) + " league games have been posted");
  }
  // Each posted league game is in both; the schedule load has already taken
  // in the results that reached the scores alone.
  const File scores = LeagueFile(folder, kScoresFileName);
  // More scores than played games: the schedule lost games it had played.
  if (leagueScores > played && !AlreadyReported(schedule)) {
    Short(schedule, "schedule file",
          "it has " + std::to_string(played) + " games played, but the scores of " + std::to_string(leagueScores) +
              " league games have been posted");
  } else if (leagueScores != played && !AlreadyReported(schedule)) {
    Short(scores, "scores file",
          "it holds the scores of " + std::to_string(leagueScores) + " league games, but the schedule has " +
              std::to_string(played) + " games played");
  }
  CheckScoresAgainstRecords(scores);

  // Each posted game appends its two clubs' standings, each record ending at
  // its data: anything else after the last is not a whole record.
  namespace wl = records::won_lost;
  const File wonLost = LeagueFile(folder, wl::kFileName);
  const std::uint64_t rest = wonLost.length % wl::kRecordLength;
  if (rest != 0 && rest != wl::kSize) {
    Short(wonLost, "won-lost file",
          "it ends inside record " + std::to_string(wonLost.length / wl::kRecordLength + 1) + " (" +
              std::to_string(wonLost.length) + " bytes)");
  } else if (wonLost.exists && wl::RecordCount(wonLost.length) < 2 * std::int64_t{s.ScoresCount}) {
    Short(wonLost, "won-lost file",
          "it holds " + std::to_string(wl::RecordCount(wonLost.length)) + " standings, but the " +
              std::to_string(s.ScoresCount) + " games posted made two each");
  }

  // The record book is written whole at the first posting and whole ever
  // after; the season reset empties it (zero bytes), and no save leaves it so.
  const std::string& recordsFolder = League().records.RecordsFolder;
  if (!recordsFolder.empty() && !platform::EqualsIgnoreCase(recordsFolder, folder)) return;
  namespace entry = records::league_records_entry;
  constexpr std::uint64_t kWholeBook =
      (entry::RecordNumber(entry::kCategories, entry::kSets) - 1) * entry::kRecordLength + entry::kSize;
  const File book = LeagueFile(folder, kRecordsFileName);
  if (book.length > 0 && book.length < kWholeBook) {
    Short(book, "record book", "it holds " + std::to_string(book.length) + " of its " + std::to_string(kWholeBook) +
                                   " bytes");
  } else if (played > 0 && book.length >= kWholeBook) {
    // Every save writes blank texts, so zero bytes alone are no book of the
    // league's, whose games gave it marks.
    std::string contents;
    if (leaguefile::ReadIfPresent(book.path.host, contents) &&
        std::all_of(contents.begin(), contents.end(), [](char c) { return c == 0; }))
      Short(book, "record book",
            "it holds nothing but zero bytes, but the schedule has " + std::to_string(played) + " games played");
  }
}

// What a posting writes beside the scores: the leaders and the top
// performances whole at every posting, the news and the highlights an item
// at a time. No other file counts the items, so an empty news or highlights
// file is a league that has none yet; one ending inside an item is cut. An
// empty leaders or top performances file is one the season reset emptied,
// played games beside it or not: the next posting writes it whole again.
void CheckPostingFiles(std::string_view folder) {
  struct Whole {
    std::string_view name, what;
    std::uint64_t size;
  };
  for (const Whole& w : {Whole{records::leaders::kFileName, "leaders file", records::leaders::kSize},
                         Whole{records::top_performances::kFileName, "top performances file",
                               records::top_performances::kSize}}) {
    const File f = LeagueFile(folder, w.name);
    if (f.length > 0 && f.length < w.size) {
      Short(f, w.what, "it holds " + std::to_string(f.length) + " of its " + std::to_string(w.size) + " bytes");
    }
  }
  struct Items {
    std::string_view name, what;
    std::uint64_t recordLength, imageLength;
    std::uint64_t fieldsEnd;  // a last item at least this long has lost no field
  };
  // The highlights window counts and shows a short last highlight: one that
  // holds all its fields has lost nothing, and the league opens on it.
  constexpr std::uint64_t highlightFieldsEnd = records::highlight::GameDay.offset + 1;
  for (const Items& k : {Items{kNewsFileName, "news file", records::news_item::kRecordLength, records::news_item::kSize,
                               records::news_item::kRecordLength},
                         Items{records::highlight::kFileName, "highlights file",
                               records::HighlightRecord::kRecordLength, records::highlight::kSize, highlightFieldsEnd}}) {
    const File f = LeagueFile(folder, k.name);
    // The last item ends its data or its whole record: any other end is a cut.
    const std::uint64_t rest = f.length % k.recordLength;
    if (rest != 0 && rest != k.imageLength && rest < k.fieldsEnd) {
      Short(f, k.what,
            "it ends inside item " + std::to_string(f.length / k.recordLength + 1) + " (" + std::to_string(f.length) +
                " bytes)");
    }
  }
}

}  // namespace

bool ScheduleShortForSeason(int mostGames, int seasonGames) {
  return seasonGames > 0 && mostGames * kShortScheduleDenominator < seasonGames * kShortScheduleNumerator;
}

void CheckLeagueFileLengths() {
  const std::string& folder = League().folders.LeagueFolder;
  if (!IsLeagueFolderPath(folder)) return;
  CheckLeagueFileFields();
  // The rosters and the clubs come from the team file: not while it is left damaged.
  if (!League().teams.UnreadTeamFile.empty()) return;
  bool clubs = false;
  for (int n = 1; n <= team::kLeagueTeams; ++n) clubs = clubs || ClubThere(League().teams.TeamTable[static_cast<std::size_t>(n)]);
  if (!clubs) return;
  CheckRulesFile(folder);
  CheckManagerFile(folder);
  CheckPlayerFiles(folder);
  CheckRosters(folder);
  CheckScheduleAndScores(folder);
  CheckPostingFiles(folder);
}

}  // namespace halvar::league
