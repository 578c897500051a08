#include "exchange/exchange_check.h"

#include <algorithm>

#include "exchange/exchange_file.h"

namespace halvar::exchange {
namespace {

// Fields of a game's summary record (record 1) that index the league's tables.
constexpr std::size_t kVisitor = 0, kHome = 1, kWinningSide = 110, kLosingSide = 112, kDay = 115, kMonth = 116,
                      kYear = 117, kScheduleIndex = 156, kPlayerIds = 8159, kPitchersUsed = 16520,
                      kPlayoffGame = 29873;
constexpr int kLinesASide = 25;
constexpr int kPitchersASide = 20;
constexpr int kLeagueTeams = 80;
constexpr int kRosterPlaces = 100;
constexpr int kPlayerRecords = 35000;
constexpr int kFirstSeason = 1871;
constexpr int kLastSeason = 2100;
constexpr int kDaysInMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int Byte(std::string_view game, std::size_t offset) { return static_cast<unsigned char>(game[offset]); }
int Integer(std::string_view game, std::size_t offset) {
  return static_cast<std::int16_t>(Byte(game, offset) | (Byte(game, offset + 1) << 8));
}

// What is wrong with one complete game's summary, or empty.
std::string GameProblem(std::string_view game, const LeagueFacts& facts) {
  const int visitor = Byte(game, kVisitor), home = Byte(game, kHome);
  for (int team : {visitor, home}) {
    if (team < 1 || team > kLeagueTeams) return "team number " + std::to_string(team) + " is not 1 to 80";
    if (facts.clubExists && !facts.clubExists(team)) return "team number " + std::to_string(team) + " is no club of this league";
  }
  if (visitor == home) return "the visitor and the home team are the same club";
  const int month = Byte(game, kMonth), day = Byte(game, kDay), year = Integer(game, kYear);
  if (month < 1 || month > 12 || day < 1 || day > kDaysInMonth[month]) {
    return "the date " + std::to_string(month) + "/" + std::to_string(day) + " is no day of the year";
  }
  if (year < kFirstSeason || year > kLastSeason) return "the year " + std::to_string(year) + " is outside 1871 to 2100";
  const int index = Integer(game, kScheduleIndex);
  if (index < 0 || index > facts.scheduleCount) {
    return "its schedule game " + std::to_string(index) + " is not in the schedule of " +
           std::to_string(facts.scheduleCount) + " games";
  }
  const int winning = Byte(game, kWinningSide), losing = Byte(game, kLosingSide);
  if (winning < 1 || winning > 2 || losing < 1 || losing > 2 || winning == losing) {
    return "its winning and losing sides are not 1 and 2";
  }
  for (int line = 0; line < 2 * kLinesASide; ++line) {
    const int id = Integer(game, kPlayerIds + 2 * line);
    if (id < 0 || id > kPlayerRecords) return "a box line names player record " + std::to_string(id);
  }
  for (int n = 0; n < 2 * kPitchersASide; ++n) {
    if (Byte(game, kPitchersUsed + n) > kRosterPlaces) return "a pitcher used is past roster place 100";
  }
  const char playoff = game[kPlayoffGame];
  if (playoff != 'Y' && playoff != 'N' && playoff != ' ' && playoff != '\0') return "its playoff mark is neither Y nor N";
  return {};
}

}  // namespace

ExchangeCheck CheckExchangeFile(std::string_view bytes, const LeagueFacts& facts) {
  ExchangeCheck check;
  check.games = ExchangeGameCount(bytes.size());
  if (check.games == 0) {
    check.problems.push_back("The file holds no game.");
    return check;
  }
  // Bytes past the last game the count takes (too few to round it up) are a
  // game cut short or bytes added after the last: the count would drop them unsaid.
  if (bytes.size() > check.games * kGameLength)
  {
    const std::uint64_t past = bytes.size() - check.games * kGameLength;
    check.problems.push_back("The file ends " + std::to_string(past) + (past == 1 ? " byte" : " bytes") + " past its " +
                             std::to_string(check.games) + (check.games == 1 ? " whole game" : " whole games") +
                             " (a game is " + std::to_string(kGameLength) +
                             " bytes): a game cut short, or bytes added after the last.");
  }
  for (std::uint64_t k = 0; k < check.games; ++k) {
    const std::string label = "Game " + std::to_string(k + 1) + ": ";
    const std::uint64_t start = k * kGameLength;
    const std::uint64_t held = bytes.size() - start;
    // The count rounds a short last game up, so its length is checked here:
    // its summary record whole is enough to post it (the one-record file the
    // game-over window sends); less is cut short.
    if (held < kExchangeRecordLength) {
      check.problems.push_back(label + "it is cut short (" + std::to_string(held) + " of the " +
                               std::to_string(kExchangeRecordLength) + " bytes of its summary record).");
      continue;
    }
    const std::string problem = GameProblem(bytes.substr(start, std::min(held, kCompleteGameLength)), facts);
    if (!problem.empty()) check.problems.push_back(label + problem + ".");
  }
  return check;
}

}  // namespace halvar::exchange
