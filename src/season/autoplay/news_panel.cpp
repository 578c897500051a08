// The news panel and the leader pictures.
#include "season/autoplay/news_panel.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "league/files/club_colours.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/news_item_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::season {

namespace ni = records::news_item;
namespace pl = records::player;

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }
constexpr std::uintmax_t kSmallestNewsPicture = 20;
constexpr std::uintmax_t kSmallestLeaderPhoto = 50;
constexpr int kReplaySet = 2;

std::string Ending(const std::string& name) { return name.size() >= 4 ? platform::UCase(name.substr(name.size() - 4)) : ""; }

// "First_.jpg": a photo name whose last name is empty.
bool EmptyLastName(const std::string& name) {
  const std::size_t n = name.size();
  return (n >= 6 && name[n - 5] == '.' && name[n - 6] == '_') || (n >= 5 && name[n - 4] == '.' && name[n - 5] == '_');
}

std::uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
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
  const bool ok = std::fseek(f, static_cast<long>(number - 1) * static_cast<long>(pl::kRecordLength), SEEK_SET) == 0 &&
                  std::fread(p.bytes.data(), 1, pl::kRecordLength, f) == pl::kRecordLength;
  std::fclose(f);
  if (!ok) return std::nullopt;
  return p;
}

GenericPicture Silhouette(const records::PlayerRecord& p) {
  const bool batter = p.RealBattingTotals().Get(records::batting_line::AtBats) >
                      p.Pitching(1).Get(records::pitching_line::BattersFaced);
  if (batter) return p.Get(pl::Bats) == "L" ? GenericPicture::BatterLeft : GenericPicture::BatterRight;
  return p.Get(pl::Throws) == "L" ? GenericPicture::PitcherLeft : GenericPicture::PitcherRight;
}

// The player file's names, read once per version of the file.
struct LeaderIndex {
  std::string path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  // "First Last" -> record numbers of batters with replay at-bats / pitchers with replay outs.
  std::multimap<std::string, int> batters, pitchers;
};
LeaderIndex theLeaderIndex;
const platform::StateResetRegistrar kReset{"leader pictures", [] { theLeaderIndex = {}; }};

const LeaderIndex& CurrentLeaderIndex() {
  const auto path = platform::ResolveCase(platform::HostPath(PlayerFile()));
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(path, ec);
  const auto size = SizeOf(path);
  auto& index = theLeaderIndex;
  if (index.path == path.string() && index.size == size && index.written == written) return index;
  index = {};
  index.path = path.string();
  index.size = size;
  index.written = written;
  const auto contents = platform::ReadWholeFile(path);
  if (!contents) return index;
  const std::size_t n = contents->size() / pl::kRecordLength;
  records::PlayerRecord p;
  for (std::size_t i = 0; i < n; ++i) {
    std::memcpy(p.bytes.data(), contents->data() + i * pl::kRecordLength, pl::kRecordLength);
    const std::string name = platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
    const int number = static_cast<int>(i) + 1;
    if (p.BattingVsLeft(kReplaySet).Get(records::batting_line::AtBats) +
            p.BattingVsRight(kReplaySet).Get(records::batting_line::AtBats) >= 1)
      index.batters.emplace(name, number);
    if (p.Pitching(kReplaySet).Get(records::pitching_line::OutsPitched) > 0) index.pitchers.emplace(name, number);
  }
  return index;
}

}  // namespace

std::string NewsPicture(const std::string& folder, const std::string& name) {
  const std::string n = platform::Trim(name);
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
  const int count = std::min<int>(lg.records.NewsCount, static_cast<int>(news.size()) - 1);
  const int selected = month * 100 + day;
  std::vector<int> order(Index(count) + 1), keys(Index(count) + 1);
  for (int n = count; n >= 1; --n) {
    order[Index(n)] = n;
    const int key = news[Index(n)].Get(ni::Month) * 100 + news[Index(n)].Get(ni::DateByte);
    keys[Index(n)] = key <= selected ? key : 0;
  }
  // The exchange order, which settles equal dates.
  for (int x = 1; x <= count; ++x)
    for (int y = x; y <= count; ++y)
      if (keys[Index(x)] < keys[Index(y)]) std::swap(keys[Index(x)], keys[Index(y)]), std::swap(order[Index(x)], order[Index(y)]);
  std::vector<NewsRow> rows;
  for (int i = 1; i <= std::min(count, kNewsRows); ++i) {
    if (keys[Index(i)] == 0) break;
    const auto& item = news[Index(order[Index(i)])];
    NewsRow row;
    row.item = order[Index(i)];
    const int m = item.Get(ni::Month);
    row.headline = (m >= 1 && m <= 12 ? lg.names.MonthNames[Index(m)] : "") + " " + std::to_string(item.Get(ni::DateByte));
    row.text = platform::Trim(item.Get(ni::Text));
    const int team = std::min<int>(item.Get(ni::TeamNumber), 99);
    const auto& club = lg.teams.TeamTable[Index(team)];
    row.fillColour = club.Get(records::team::BackgroundColor);
    row.textColour = static_cast<std::int32_t>(league::ReadableTextColour(
        static_cast<std::uint32_t>(club.Get(records::team::ForegroundColor)), static_cast<std::uint32_t>(row.fillColour),
        league::kSmallTextContrast));
    row.boxName = platform::Trim(item.Get(ni::Name));
    const std::string kind = item.Get(ni::Kind);
    if (kind == "T" && team != 0) {
      row.picture = NewsPicture(lg.folders.TeamLogosFolder, platform::Trim(club.Get(records::team::LogoName)));
    } else if (kind == "P") {
      row.playerItem = true;
      const int number = item.Get(ni::PlayerRecordNumber);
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
  picture.generic = batting ? GenericPicture::BatterLeft : GenericPicture::PitcherLeft;
  const auto& index = CurrentLeaderIndex();
  const auto& names = batting ? index.batters : index.pitchers;
  // The first player of that name in the file, as the table is searched.
  const std::string name = platform::Trim(leaderName);
  const auto found = names.lower_bound(name);
  if (found == names.end() || found->first != name) return picture;
  const auto player = ReadPlayer(found->second);
  if (!player) return picture;
  const std::string hand = batting ? player->Get(pl::Bats) : player->Get(pl::Throws);
  picture.generic = batting ? (hand == "R" ? GenericPicture::BatterRight : GenericPicture::BatterLeft)
                            : (hand == "R" ? GenericPicture::PitcherRight : GenericPicture::PitcherLeft);
  picture.toolTip = "  " + platform::Trim(player->Get(pl::FirstName)) + " " + platform::Trim(player->Get(pl::LastName)) + "  ";
  const std::string n = platform::Trim(player->Get(pl::PhotoFile));
  const std::string ending = Ending(n);
  if (n.size() < 6 || EmptyLastName(n) || !platform::IsPlainFileName(n)) return picture;
  // A ".WMF" photo passes the name test but is not shown.
  if (ending != ".JPG" && ending != ".BMP" && ending != ".GIF" && ending != "JPEG") return picture;
  const auto path = PictureHost(league::League().folders.PlayerPhotoFolder, n);
  if (SizeOf(path) > kSmallestLeaderPhoto) picture.photo = path.string();
  return picture;
}

}  // namespace halvar::season
