// The news panel and the leader pictures.
#include "season/autoplay/news_panel.h"

#include <cstring>
#include <filesystem>
#include <algorithm>
#include <optional>

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/news_item_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::season {

namespace ni = records::news_item;
namespace pl = records::player;

namespace {

// Builds the rows of the news panel and the picture beside a league leader. News items are ordered
// by date up to the chosen day and given their club's colours and a picture; a leader is found by
// name in the league-wide table and then read again from the player file. Picture names pass tests
// of form, ending and file size, and a player without a usable photo gets a generic figure. The
// news rows leave the shared data alone, while a leader lookup can replace one entry of the table
// or reload it.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }
constexpr std::uintmax_t kSmallestNewsPicture = 20;
constexpr std::uintmax_t kSmallestLeaderPhoto = 50;
constexpr int kReplaySet = 2;

// The last four characters, so a ".jpeg" name yields "JPEG" without its dot; the lists of endings
// are written to match. A name under four characters yields an empty ending.
std::string Ending(const std::string& name) { return name.size() >= 4 ? platform::UCase(name.substr(name.size() - 4)) : ""; }

// "First_.jpg": a photo name whose last name is empty.
bool EmptyLastName(const std::string& name) {
  const std::size_t n = name.size();
  // The first half covers five-character endings such as ".jpeg", the second four-character ones:
  // "First_.jpg" has 10 characters, the dot at 6 and the underscore at 5. The length tests keep
  // the indexes from running below zero.
  return (n >= 6 && name[n - 5] == '.' && name[n - 6] == '_') || (n >= 5 && name[n - 4] == '.' && name[n - 5] == '_');
}

std::uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A missing or unreadable file counts as size 0 and so fails the callers' minimum sizes without
  // a separate test.
  return ec ? 0 : size;
}

std::filesystem::path PictureHost(const std::string& folder, const std::string& name) {
  return platform::ResolveCase(platform::HostPath(folder + name));
}

std::string PlayerFile() { return league::League().folders.LeagueFolder + std::string(pl::kFileName); }

std::optional<records::PlayerRecord> ReadPlayer(int number) {
  if (number < 1) return std::nullopt;
  const auto path = platform::ResolveCase(platform::HostPath(PlayerFile()));
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) return std::nullopt;
  records::PlayerRecord p;
  // Players are numbered from 1, so record n starts after n - 1 whole records. A short read counts
  // as a failure, and the file is closed before the result is looked at.
  const bool ok = std::fseek(f, static_cast<long>(number - 1) * static_cast<long>(pl::kRecordLength), SEEK_SET) == 0 &&
                  std::fread(p.bytes.data(), 1, pl::kRecordLength, f) == pl::kRecordLength;
  std::fclose(f);
  if (!ok) return std::nullopt;
  return p;
}

GenericPicture Silhouette(const records::PlayerRecord& p) {
  // More real at bats than batters faced makes him a batter; equal counts, such as 0 and 0, make
  // him a pitcher.
  const bool batter = p.RealBattingTotals().Get(records::batting_line::AtBats) >
                      p.Pitching(1).Get(records::pitching_line::BattersFaced);
  if (batter) return p.Get(pl::Bats) == "L" ? GenericPicture::BatterLeft : GenericPicture::BatterRight;
  return p.Get(pl::Throws) == "L" ? GenericPicture::PitcherLeft : GenericPicture::PitcherRight;
}

constexpr int kLeagueTablePlayers = 35000;

// The league-wide player table read again from the player file, as many
// records as the file's length holds (a last part record counts from half a
// record on); the entries past them stay as they were.
void ReloadLeagueTable() {
  const auto contents = platform::ReadWholeFile(platform::ResolveCase(platform::HostPath(PlayerFile())));
  if (!contents) return;
  // Rounds to the nearest whole record: 3.6 records' worth of bytes counts as 4, 3.4 as 3.
  const std::size_t count = (contents->size() + pl::kRecordLength / 2) / pl::kRecordLength;
  // A count past the limit leaves the table, its count and the draft flag untouched.
  if (count > static_cast<std::size_t>(kLeagueTablePlayers)) return;
  auto& rules = league::League().rules;
  // One more than the count, because entry 0 is unused. The table only grows here and is not cut
  // down.
  if (rules.DatabasePlayers.size() < count + 1) rules.DatabasePlayers.resize(count + 1);
  for (std::size_t n = 1; n <= count; ++n) {
    records::PlayerRecord p;
    const std::size_t at = (n - 1) * pl::kRecordLength;
    // The last record may be a part one, so the copy stops at the end of the file's contents.
    std::memcpy(p.bytes.data(), contents->data() + at, std::min(pl::kRecordLength, contents->size() - at));
    rules.DatabasePlayers[n] = p;
  }
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  // The draft's pool is built again from the table as it now stands.
  rules.AgentsLoaded = false;
}

}  // namespace

std::string NewsPicture(const std::string& folder, const std::string& name) {
  const std::string n = platform::Trim(name);
  // The name is tested before it is joined to the folder, so a name that is not a plain file name
  // never becomes a path.
  if (n.empty() || EmptyLastName(n) || !platform::IsPlainFileName(n)) return {};
  const std::string ending = Ending(n);
  if (ending != ".JPG" && ending != "JPEG" && ending != ".WMF" && ending != ".BMP") return {};
  const auto path = PictureHost(folder, n);
  if (SizeOf(path) <= kSmallestNewsPicture) return {};
  return path.string();
}

std::vector<NewsRow> NewsRows(int month, int day) {
  const auto& lg = league::League();
  const auto& news = lg.records.NewsTable;
  // Entry 0 of the table is unused, hence the - 1. The smaller value wins, so a stored count
  // larger than the table cannot lead past its end.
  const int count = std::min<int>(lg.records.NewsCount, static_cast<int>(news.size()) - 1);
  const int selected = month * 100 + day;
  std::vector<int> order(Index(count) + 1), keys(Index(count) + 1);
  for (int n = count; n >= 1; --n) {
    order[Index(n)] = n;
    const int key = news[Index(n)].Get(ni::Month) * 100 + news[Index(n)].Get(ni::DateByte);
    // Dates compare as month times 100 plus day: with 4 July chosen (704), an item of 30 June
    // (630) keeps its key and one of 5 July (705) gets 0, which sorts it behind the dated items.
    keys[Index(n)] = key <= selected ? key : 0;
  }
  // The exchange order, which settles equal dates.
  for (int x = 1; x <= count; ++x)
    for (int y = x; y <= count; ++y)
      if (keys[Index(x)] < keys[Index(y)]) std::swap(keys[Index(x)], keys[Index(y)]), std::swap(order[Index(x)], order[Index(y)]);
  std::vector<NewsRow> rows;
  for (int i = 1; i <= std::min(count, kNewsRows); ++i) {
    // The keys fall from here on, so the first 0 means that only items after the chosen day
    // remain.
    if (keys[Index(i)] == 0) break;
    const auto& item = news[Index(order[Index(i)])];
    NewsRow row;
    row.item = order[Index(i)];
    const int m = item.Get(ni::Month);
    row.headline = (m >= 1 && m <= 12 ? lg.names.MonthNames[Index(m)] : "") + " " + std::to_string(item.Get(ni::DateByte));
    row.text = platform::Trim(item.Get(ni::Text));
    // Held to 99 before it indexes the team table.
    const int team = std::min<int>(item.Get(ni::TeamNumber), 99);
    const auto& club = lg.teams.TeamTable[Index(team)];
    row.fillColour = club.Get(records::team::BackgroundColor);
    // The club's own pair, as its other highlights show it; the border takes the text colour.
    row.textColour = club.Get(records::team::ForegroundColor);
    row.boxName = platform::Trim(item.Get(ni::Name));
    const std::string kind = item.Get(ni::Kind);
    if (kind == "T" && team != 0) {
      row.picture = NewsPicture(lg.folders.TeamLogosFolder, platform::Trim(club.Get(records::team::LogoName)));
    } else if (kind == "P") {
      row.playerItem = true;
      const int number = item.Get(ni::PlayerRecordNumber);
      row.playerNamed = number != 0;
      // Number 0 or a failed read gives no player. The picture then stays empty and the figure is
      // chosen from a default record.
      const auto player = ReadPlayer(number);
      if (player) row.picture = NewsPicture(lg.folders.PlayerPhotoFolder, platform::Trim(player->Get(pl::PhotoFile)));
      if (row.picture.empty()) row.generic = Silhouette(player.value_or(records::PlayerRecord{}));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

LeaderPicture LeaderPictureOf(const std::string& leaderName, bool batting) {
  LeaderPicture picture;
  // What the caller gets when the leader is not found or his record cannot be read: the
  // left-handed figure, with no tool tip or photo.
  picture.generic = batting ? GenericPicture::BatterLeft : GenericPicture::PitcherLeft;
  auto& rules = league::League().rules;
  const std::string name = platform::Trim(leaderName);
  const int count = std::min<int>(rules.DatabasePlayerCount, static_cast<int>(rules.DatabasePlayers.size()) - 1);
  int entry = 0;
  for (int n = 1; n <= count && entry == 0; ++n) {
    const records::PlayerRecord& p = rules.DatabasePlayers[Index(n)];
    if (platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName)) != name) continue;
    // The name alone does not settle it: a namesake without an at bat, or without an out pitched
    // for the pitching list, is passed over and the search goes on. The first who qualifies ends
    // it.
    const bool played = batting ? p.BattingVsLeft(kReplaySet).Get(records::batting_line::AtBats) +
                                          p.BattingVsRight(kReplaySet).Get(records::batting_line::AtBats) >= 1
                                : p.Pitching(kReplaySet).Get(records::pitching_line::OutsPitched) > 0;
    if (played) entry = n;
  }
  if (entry == 0) {
    // The table may not hold him yet: the batting picture reads it again for the next refresh.
    if (batting) ReloadLeagueTable();
    return picture;
  }
  // His own record again, so that his hand and photo are the file's.
  const auto player = ReadPlayer(rules.DatabasePlayers[Index(entry)].Get(pl::RecordNumber));
  if (!player) return picture;
  rules.DatabasePlayers[Index(entry)] = *player;
  const std::string hand = batting ? player->Get(pl::Bats) : player->Get(pl::Throws);
  // Only "R" gives the right-handed figure and other values give the left, whereas Silhouette
  // takes only "L" as left.
  picture.generic = batting ? (hand == "R" ? GenericPicture::BatterRight : GenericPicture::BatterLeft)
                            : (hand == "R" ? GenericPicture::PitcherRight : GenericPicture::PitcherLeft);
  picture.toolTip = "  " + platform::Trim(player->Get(pl::FirstName)) + " " + platform::Trim(player->Get(pl::LastName)) + "  ";
  const std::string n = platform::Trim(player->Get(pl::PhotoFile));
  const std::string ending = Ending(n);
  // From here on a failed test still returns the figure and the tool tip and leaves only the photo
  // empty.
  if (n.size() < 6 || EmptyLastName(n) || !platform::IsPlainFileName(n)) return picture;
  // A ".WMF" photo passes the name test but is not shown.
  if (ending != ".JPG" && ending != ".BMP" && ending != ".GIF" && ending != "JPEG") return picture;
  const auto path = PictureHost(league::League().folders.PlayerPhotoFolder, n);
  // The file must be larger than 50 bytes, so a missing one, with size 0, is refused as well.
  if (SizeOf(path) > kSmallestLeaderPhoto) picture.photo = path.string();
  return picture;
}

}  // namespace halvar::season
