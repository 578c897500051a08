#include "league/files/field_checks.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/address_book_record.h"
#include "records/game_score_record.h"
#include "records/extra_player_record.h"
#include "records/highlight_record.h"
#include "records/leaders_record.h"
#include "records/league_rules_record.h"
#include "records/league_records_entry.h"
#include "records/news_item_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "records/top_performances_record.h"
#include "records/won_lost_record.h"

namespace halvar::league::fieldcheck {

std::optional<std::string_view> FirstNonTextField(std::span<const records::FieldSpec> layout,
                                                  std::string_view record) {
  for (const records::FieldSpec& f : layout) {
    if (f.kind != records::Kind::Text || f.offset >= record.size()) continue;
    const std::string_view text = record.substr(f.offset, f.width);
    if (!std::all_of(text.begin(), text.end(), [](char c) { return TextByte(static_cast<unsigned char>(c)); }))
      return f.name;
  }
  return std::nullopt;
}

bool OnlyZeroBytes(std::string_view contents) {
  return !contents.empty() && std::all_of(contents.begin(), contents.end(), [](char c) { return c == 0; });
}

std::optional<std::string> TrailingBytes(std::string_view contents, std::size_t recordLength, std::size_t imageLength,
                                         std::size_t wholeRecords) {
  const std::size_t length = contents.size();
  if (wholeRecords > 0 && length > wholeRecords * recordLength)
    return "it holds " + std::to_string(length) + " bytes, more than its " + std::to_string(wholeRecords) +
           (wholeRecords == 1 ? " record" : " records");
  // Where the data of the last record the file holds ends.
  const std::size_t last = length == 0 ? 0 : (length - 1) / recordLength;
  const std::size_t dataEnd = last * recordLength + imageLength;
  if (length <= dataEnd) return std::nullopt;
  const std::string_view tail = contents.substr(dataEnd);
  if (std::all_of(tail.begin(), tail.end(), [](char c) { return c == 0; })) return std::nullopt;
  return std::to_string(tail.size()) + " bytes follow the data of its last record (record " +
         std::to_string(last + 1) + ")";
}

std::optional<std::string> FileDamage(const FileRule& rule, std::string_view contents) {
  if (contents.empty()) return std::nullopt;
  if (rule.zeroIsDamage && OnlyZeroBytes(contents)) return std::string("it holds nothing but zero bytes");
  if (rule.lastEndsAtImage || rule.wholeRecords > 0) {
    const std::size_t image = rule.lastEndsAtImage ? rule.imageLength : rule.recordLength;
    if (auto tail = TrailingBytes(contents, rule.recordLength, image, rule.wholeRecords)) return tail;
  }
  for (std::size_t n = 0; n * rule.recordLength < contents.size(); ++n) {
    if (rule.wholeRecords > 0 && n >= rule.wholeRecords) break;
    const std::string_view record = contents.substr(n * rule.recordLength, rule.imageLength);
    if (auto field = FirstNonTextField(rule.layout, record))
      return "record " + std::to_string(n + 1) + "'s " + std::string(*field) + " is not text";
  }
  return std::nullopt;
}

}  // namespace halvar::league::fieldcheck

namespace halvar::league {
namespace {

namespace fc = fieldcheck;

// A number of a record's field, read in place.
template <class T>
T FieldIn(std::string_view record, records::At<T> field) {
  T value{};
  if (field.offset + sizeof(T) <= record.size()) std::memcpy(&value, record.data() + field.offset, sizeof(T));
  return value;
}

// The standings: each record a club of the league on a day of the calendar,
// its last ten games each a win, a loss or none.
std::optional<std::string> WonLostDamage(std::string_view contents) {
  namespace wl = records::won_lost;
  for (std::size_t at = 0, n = 1; at + wl::kSize <= contents.size(); at += wl::kRecordLength, ++n) {
    const std::string_view r = contents.substr(at, wl::kSize);
    const int month = FieldIn(r, wl::Month), day = FieldIn(r, wl::Day), club = FieldIn(r, wl::TeamNumber);
    std::string what;
    if (month < 1 || month > 12 || day < 1 || day > 31) what = "its date is " + std::to_string(month) + "/" + std::to_string(day);
    else if (club < 1 || club > records::team::kLeagueTeams) what = "it names club " + std::to_string(club);
    for (std::size_t k = 1; what.empty() && k <= wl::LastTenResults.kCount; ++k)
      if (FieldIn(r, wl::LastTenResults[k]) > 2) what = "its last ten games are no wins and losses";
    if (!what.empty()) return "record " + std::to_string(n) + " is no club's standing (" + what + ")";
  }
  return std::nullopt;
}

// The pitch counts: each record's mark is the loader's (0 or 99).
std::optional<std::string> PitchCountDamage(std::string_view contents) {
  namespace pc = records::pitch_count;
  for (std::size_t at = 0, n = 1; at < contents.size(); at += pc::kRecordLength, ++n) {
    const int mark = FieldIn(contents.substr(at, pc::kRecordLength), pc::CalendarMark);
    if (mark != 0 && mark != 99) return "record " + std::to_string(n) + "'s mark is " + std::to_string(mark);
  }
  return std::nullopt;
}

// The playoff statistics: each batting line (against left- and right-handed
// pitchers) of no fewer hits than none, nor more than its at bats.
std::optional<std::string> PlayoffStatsDamage(std::string_view contents) {
  namespace ps = records::playoff_stats;
  namespace bl = records::batting_line;
  for (std::size_t at = 0, n = 1; at < contents.size(); at += ps::kRecordLength, ++n) {
    const std::string_view r = contents.substr(at, records::PlayoffStatsRecord::kSize);
    for (std::size_t k = 0; k < 2; ++k) {
      const std::string_view line = r.substr(std::min(r.size(), k * records::BattingLine::kSize));
      const int atBats = FieldIn(line, records::At<std::int16_t>{bl::AtBats.offset});
      const int hits = FieldIn(line, records::At<std::int16_t>{bl::Hits.offset});
      if (atBats < 0 || hits < 0 || hits > atBats)
        return "record " + std::to_string(n) + " holds " + std::to_string(hits) + " hits in " + std::to_string(atBats) +
               " at bats";
    }
  }
  return std::nullopt;
}

// The players: each one's club a club of the league (or one he left, + 100),
// a free agent's or none.
std::optional<std::string> PlayerClubDamage(std::string_view contents) {
  namespace pl = records::player;
  constexpr int kClubs = records::team::kLeagueTeams;
  for (std::size_t at = 0, n = 1; at < contents.size(); at += pl::kRecordLength, ++n) {
    const int club = FieldIn(contents.substr(at, pl::kRecordLength), pl::TeamNumber);
    if (club <= kClubs || club == pl::kReleasedTeam ||
        (club > pl::kFormerPlayerOffset && club <= pl::kFormerPlayerOffset + kClubs))
      continue;
    return "player record " + std::to_string(n) + " names club " + std::to_string(club) + ", past the league's " +
           std::to_string(kClubs);
  }
  return std::nullopt;
}

// The address book is written whole, its one record's data at a time: a
// book shorter than that was cut.
std::optional<std::string> AddressBookLengthDamage(std::string_view contents) {
  constexpr std::size_t kWhole = records::address_book::kSize;
  if (contents.size() >= kWhole) return std::nullopt;
  return "it holds " + std::to_string(contents.size()) + " of its record's " + std::to_string(kWhole) + " bytes";
}

struct LeagueFileRule {
  std::string_view name, what;
  fc::FileRule rule;
  std::function<std::optional<std::string>(std::string_view)> more;  // the file's own ranges
};

const std::vector<LeagueFileRule>& Rules() {
  namespace e = records::league_records_entry;
  static const std::vector<LeagueFileRule> rules = {
      // A record book an earlier build's reset blanked is zero bytes, every
      // category empty: with games played it is named by the start-up's
      // weighing of the files against each other.
      {kRecordsFileName, "records file",
       {e::kLayout, e::kRecordLength, e::kSize, static_cast<std::size_t>(e::RecordNumber(e::kCategories, e::kSets)), true,
        false},
       nullptr},
      {kNewsFileName, "news file", {records::news_item::kLayout, records::news_item::kRecordLength, records::news_item::kSize}, nullptr},
      {records::leaders::kFileName, "leaders file",
       {records::leaders::kLayout, records::leaders::kRecordLength, records::leaders::kSize, 1}, nullptr},
      {records::top_performances::kFileName, "top performances file",
       {records::top_performances::kLayout, records::top_performances::kRecordLength, records::top_performances::kSize,
        1}, nullptr},
      {records::highlight::kFileName, "highlights file",
       {records::highlight::kLayout, records::HighlightRecord::kRecordLength, records::highlight::kSize}, nullptr},
      // An address book of no entries is zero bytes.
      {kAddressBookFileName, "address book",
       {records::address_book::kLayout, records::address_book::kRecordLength, records::address_book::kSize, 1, true,
        false}, AddressBookLengthDamage},
      // Each posted game's score: its texts are the posting's own.
      {kScoresFileName, "scores file",
       {records::game_score::kLayout, records::game_score::kRecordLength, records::game_score::kSize}, nullptr},
      {records::won_lost::kFileName, "won-lost file",
       {records::won_lost::kLayout, records::won_lost::kRecordLength, records::won_lost::kSize}, WonLostDamage},
      {records::player::kFileName, "player file",
       {records::player::kLayout, records::player::kRecordLength, records::PlayerRecord::kSize, 0, false},
       PlayerClubDamage},
      {records::player_extra::kFileName, "player file",
       {records::player_extra::kLayout, records::player_extra::kRecordLength, records::PlayerExtraRecord::kSize}, nullptr},
      // No playoff game yet, no pitch thrown yet: zero bytes.
      {records::playoff_stats::kFileName, "playoff statistics file",
       {records::playoff_stats::kLayout, records::playoff_stats::kRecordLength, records::PlayoffStatsRecord::kSize, 0,
        true, false},
       PlayoffStatsDamage},
      {records::pitch_count::kFileName, "pitch count file",
       {records::pitch_count::kLayout, records::pitch_count::kRecordLength, records::PitchCountRecord::kSize, 0, false,
        false},
       PitchCountDamage},
  };
  return rules;
}

// The record book is written whole at its first posting and whole ever after.
std::optional<std::string> BookLengthDamage(std::string_view contents) {
  namespace e = records::league_records_entry;
  constexpr std::size_t kWholeBook = (e::RecordNumber(e::kCategories, e::kSets) - 1) * e::kRecordLength + e::kSize;
  if (contents.size() >= kWholeBook) return std::nullopt;
  return "it holds " + std::to_string(contents.size()) + " of its " + std::to_string(kWholeBook) + " bytes";
}

// Weighs `file` by `r`, naming it when it holds what the program never writes.
void CheckFile(const LeagueFileRule& r, const leaguefile::FilePath& file) {
  const auto& damaged = League().files.DamagedFiles;
  if (std::any_of(damaged.begin(), damaged.end(),
                  [&](const std::string& d) { return platform::EqualsIgnoreCase(d, file.windowsPath); }))
    return;
  std::string contents;
  if (!leaguefile::ReadIfPresent(file.host, contents)) return;
  // The address book is never written empty: it is written whole. One not
  // there is a league that has none.
  if (contents.empty() && (r.name != kAddressBookFileName || !platform::FileExists(file.host))) return;
  std::optional<std::string> damage =
      contents.empty() ? std::optional<std::string>("it is empty") : fc::FileDamage(r.rule, contents);
  if (!damage && r.more) damage = r.more(contents);
  if (!damage) return;
  const std::string what(r.what);
  leaguefile::ReportDamaged(file.windowsPath,
                            "The " + what + " " + file.windowsPath + " is damaged: " + *damage + ". It has been left as it is.");
}

}  // namespace

void CheckLeagueFileFields() {
  const std::string& folder = League().folders.LeagueFolder;
  if (!IsLeagueFolderPath(folder)) return;
  for (const LeagueFileRule& r : Rules()) CheckFile(r, leaguefile::InFolder(folder, r.name));
  // The all-time book of a league whose rules keep one: each posting adds to
  // it, so it is weighed as the league's own, its length too (an empty one
  // is a book no league has posted to yet).
  if (League().rules.LeagueRules.Get(records::league_rules::AllTimeRecords) != 1) return;
  LeagueFileRule book = Rules().front();
  book.what = "all-time records file";
  book.more = BookLengthDamage;
  // No reset blanks it to zero bytes: it is emptied, then written whole.
  book.rule.zeroIsDamage = true;
  CheckFile(book, leaguefile::InFolder(AllTimeRecordsFolder(), kRecordsFileName));
}

}  // namespace halvar::league
