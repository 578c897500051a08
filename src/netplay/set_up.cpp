#include "netplay/set_up.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <system_error>

#include <cmath>

#include "engine/core/game_state.h"
#include "engine/finder/stages.h"
#include "engine/pitch/game_state_reset.h"
#include "league/files/era.h"
#include "league/files/parks.h"
#include "league/files/position_ratings.h"
#include "league/files/setup.h"
#include "league/loader/availability.h"
#include "league/loader/daily_status.h"
#include "league/ratings/salary_value.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/basic.h"
#include "season/box/box_state.h"
#include "season/box/report_text.h"
#include "season/setup/park_picture.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "records/league_rules_record.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "netplay/image_fields.h"
#include "netplay/messages.h"
#include "netplay/situation.h"
#include "season/setup/game_start_state.h"

namespace halvar::netplay {
namespace {

// GAMEDATA's fields past the lineups.
constexpr std::size_t kBoxScoreOrderAt = 162, kDisplayPitchCountsAt = 574, kHideRealStatsAt = 576;
// TIRED: the pitchers who start the game tired, past the two pitch counts.
constexpr std::size_t kTiredAt = 800;
// The fewest games of a real season the usage limits count on.
constexpr int kFewestSeasonGames = 45;

using namespace image;

constexpr std::size_t kRulesCarrier = 10000, kTeamCarrier = 1000, kPlayoffCarrier = 500, kManagerCarrier = 20000,
                      kPregameCarrier = 32000, kAtBatCarrier = 30000, kFatigueBlock = 1000;
constexpr int kPlayers = kRosterPlaces;

std::size_t Z(int k) { return static_cast<std::size_t>(k); }

int TeamOf(int side) { return league::Game().SideTeamNumber[Z(side)]; }
bool LeagueTeam(int team) { return team >= 1 && team <= kLeagueTeams; }

std::string PregameLinesMessage() {
  const auto& g = engine::TheGame();
  std::string image(2 + kPlayLogEntry * kPregameLogEntries, '\0');
  const int count = std::clamp(g.PlayLogCount, 0, kPregameLogEntries);
  PutInteger(image, 0, count);
  for (int n = 1; n <= count; ++n) {
    const auto& e = g.PlayLog[Z(n)];
    PutPlayLogEntry(image, 2 + Z(n - 1) * kPlayLogEntry,
                    {e.Inning, e.Balls, e.Strikes, e.Outs, e.Batter, e.BattingSide, e.VisitorRuns, e.HomeRuns, e.Bases,
                     e.Description});
  }
  return RecordFrame(Keyword::PregamePlayLines, {{image, kPregameCarrier}});
}

std::string AtBatTextsMessage(int side) {
  const auto& g = engine::TheGame();
  std::string image(1 + 20 * kScorecardTextColumns * kPlayers, '\0');
  PutByte(image, 0, side);
  for (int column = 1; column <= kScorecardTextColumns; ++column)
    for (int player = 1; player <= kPlayers; ++player) {
      const std::string* cell = engine::PlateAppearanceTextCell(g, side, column, player);
      PutText(image, 1 + Z((column - 1) * kPlayers + (player - 1)) * 20, cell ? *cell : std::string(), 20);
    }
  return RecordFrame(Keyword::AtBatTexts, {{image, kAtBatCarrier}});
}

std::string FatigueMessage() {
  const auto& daily = league::DailyStatus();
  std::string image(kFatigueBlock, '\0');
  for (int side = 1; side <= kSides; ++side)
    for (int player = 1; player <= kPlayers; ++player) {
      PutInteger(image, Z((side - 1) * 200 + (player - 1) * 2), daily.PermanentEPC[Z(side)][Z(player)]);
      PutInteger(image, 400 + Z((side - 1) * 200 + (player - 1) * 2), daily.GameEPC[Z(side)][Z(player)]);
      PutByte(image, kTiredAt + Z((side - 1) * 100 + (player - 1)), daily.ShortRest[Z(side)][Z(player)] != 0 ? 1 : 0);
    }
  return MakeFrame(Keyword::Tired, image);
}

}  // namespace

std::string GameDataMessage(int clientSide) {
  const auto& g = engine::TheGame();
  const auto& loader = league::TeamLoader();
  std::string image(kGameDataImage, '\0');
  for (int side = 1; side <= kSides; ++side) PutByte(image, Z(side - 1), TeamOf(side));
  PutByte(image, 2, clientSide);
  PutByte(image, 3, clientSide == 1 ? 2 : 1);
  PutText(image, 4, g.UseDH ? "Y" : "N", 1);
  PutInteger(image, 5, league::Game().ParkIndex);
  // Which picture of the park and which of its configurations the host's game shows.
  PutByte(image, 7, season::GameStart().ParkImageKind);
  PutByte(image, 8, league::League().parks.ParkConfiguration);
  PutByte(image, 9, engine::TheGame().Today.month);
  PutByte(image, 10, engine::TheGame().Today.day);
  PutByte(image, 11, g.Inning);
  PutByte(image, 12, g.Outs);
  PutText(image, 13, g.PlainBoxFileName ? "Y" : "N", 1);
  PutInteger(image, 14, g.Temperature);
  PutByte(image, 16, g.WindSpeed);
  PutText(image, 17, g.WindDirection, 15);
  PutText(image, 32, g.Precipitation, 15);
  PutText(image, 47, league::GameKindLetter(g.GameType), 1);
  for (int side = 1; side <= kSides; ++side) {
    PutByte(image, 48 + Z(side - 1), g.LineupSize[Z(side)]);
    for (int slot = 1; slot <= 10; ++slot) {
      const std::size_t k = Z((side - 1) * 10 + slot - 1);
      PutByte(image, 50 + k, g.BattingOrder[Z(side)][Z(slot)]);
      PutByte(image, 70 + k, g.SlotPositions[Z(side)][Z(slot)]);
      PutByte(image, 90 + k, g.FieldersByPosition[Z(side)][Z(slot)]);
    }
    for (int n = 1; n <= kPitchersCarried; ++n) PutByte(image, 120 + Z((side - 1) * 21 + n), g.PitchersUsed[Z(side)][Z(n)]);
    PutByte(image, 362 + Z(side - 1), std::min(g.PitchersUsedCount[Z(side)], kPitchersCarried));
    PutByte(image, 367 + Z(side - 1), g.BattingSlot[Z(side)]);
    for (int player = 1; player <= kPlayers; ++player) PutByte(image, 372 + Z((side - 1) * 100 + player - 1), loader.OutOfGame[Z(side)][Z(player)]);
    for (int player = 1; player <= kPlayers; ++player)
      PutByte(image, kBoxScoreOrderAt + Z((side - 1) * 100 + player - 1), g.LineupEntryByPlayer[Z(side)][Z(player)]);
    PutText(image, 572 + Z(side - 1), g.SideUsesDH[Z(side)] ? "Y" : "N", 1);
  }
  const int team = TeamOf(2);
  if (LeagueTeam(team)) PutInteger(image, 118, league::League().teams.TeamTable[Z(team)].Get(records::team::Year));
  PutByte(image, 364, g.BattingSide);
  PutByte(image, 365, g.FieldingSide);
  PutByte(image, 366, 2);
  for (int base = 1; base <= 3; ++base) PutByte(image, 369 + Z(base - 1), g.RunnerOnBase[Z(base)]);
  const auto& rules = league::League().rules.LeagueRules;
  PutByte(image, kDisplayPitchCountsAt, rules.Get(records::league_rules::DisplayPitchCounts));
  PutText(image, 575, league::DayNightLetter(g.DayNight), 1);
  PutByte(image, kHideRealStatsAt, rules.Get(records::league_rules::HideRealStats));
  return RecordFrame(Keyword::GameData, {{image, kGameDataCarrier}});
}

std::string RulesMessage() {
  return RecordFrame(Keyword::Rules, {{ImageOf(league::League().rules.LeagueRules), kRulesCarrier}});
}

std::vector<std::string> SetUpBurst(int clientSide) {
  const auto& league = league::League();
  const auto& loader = league::TeamLoader();
  std::vector<std::string> burst;
  burst.reserve(212);
  burst.push_back(RulesMessage());
  burst.push_back(GameDataMessage(clientSide));
  std::string teams;
  for (int side = 1; side <= kSides; ++side) {
    const int team = TeamOf(side);
    teams += Carrier(LeagueTeam(team) ? ImageOf(league.teams.TeamTable[Z(team)]) : std::string_view(), kTeamCarrier);
  }
  burst.push_back(MakeFrame(Keyword::TeamGameData, teams));
  // Every place of both slots, a player or not.
  for (int slot = 1; slot <= kSides; ++slot)
    for (int player = 1; player <= kPlayers; ++player)
      burst.push_back(PlayerGameDataMessage({std::string(ImageOf(loader.GamePlayers[Z(slot)][Z(player)])),
                                             std::string(ImageOf(loader.GamePlayers2[Z(slot)][Z(player)])), slot, player}));
  std::string playoff;
  playoff.reserve(kPlayoffCarrier * 2 * kPlayers);
  for (int slot = 1; slot <= kSides; ++slot)
    for (int player = 1; player <= kPlayers; ++player) playoff += Carrier(ImageOf(loader.GamePlayoffStats[Z(slot)][Z(player)]), kPlayoffCarrier);
  burst.push_back(MakeFrame(Keyword::PlayerPlayoffData, playoff));
  for (int side = 1; side <= kSides; ++side) {
    const int team = TeamOf(side);
    burst.push_back(RecordFrame(side == 1 ? Keyword::Manager1 : Keyword::Manager2,
                                {{LeagueTeam(team) ? ImageOf(league.teams.ManagerTable[Z(team)]) : std::string_view(), kManagerCarrier}}));
  }
  burst.push_back(PregameLinesMessage());
  burst.push_back(AtBatTextsMessage(1));
  burst.push_back(AtBatTextsMessage(2));
  burst.push_back(FatigueMessage());
  return burst;
}

// --- the client ---------------------------------------------------------------

std::filesystem::path LeagueFolderFile(const char* name) {
  return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name));
}

void ResetClientGame() {
  auto& g = engine::TheGame();
  // The copy's kind is the host's, told later: until then the reset takes the
  // game for an exhibition, so it leaves this computer's own league's ticker alone.
  g.GameType = league::GameKind::Exhibition;
  engine::ResetGameState();
  engine::ResetPlayState();
}

void ResetForJoining(bool emptyPlayers) {
  if (league::Game().GameInProgress) return;
  ResetClientGame();
  if (emptyPlayers)
    for (int slot = 0; slot < league::kPlayerSlots; ++slot) league::ClearTeamSlot(slot);
}

int RemoveLeftGameFileCopies() {
  const std::filesystem::path folder = platform::HostPath(league::League().folders.LeagueFolder);
  std::vector<std::filesystem::path> left;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string& own : {std::string(kReceivedRules), std::string(kReceivedPlayers),
                                  std::string(season::kReportFileName), std::string(season::kFinishedGameBoxName) + ".BOX"}) {
      const std::string start = own + ".tmp";
      if (name.size() <= start.size() || !platform::EqualsIgnoreCase(name.substr(0, start.size()), start)) continue;
      const std::string digits = name.substr(start.size());
      std::error_code look;
      // A copy being written now (another game of this data root) lives for
      // moments: only one a minute old is a killed client's.
      const auto written = it->last_write_time(look);
      const bool old = !look && written < std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
      if (std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }) &&
          it->is_regular_file(look) && old)
        left.push_back(it->path());
    }
  }
  int removed = 0;
  for (const auto& path : left) removed += platform::RemoveFile(path) ? 1 : 0;
  return removed;
}

bool SetUpStore::Begin(std::string& error) {
  // What a client killed during its game files' writes left of them goes
  // before this game writes its own (the program folder's lock keeps any
  // other writer of this data root away meanwhile).
  RemoveLeftGameFileCopies();
  std::error_code ec;
  std::filesystem::create_directories(scratch_, ec);
  if (ec || !std::filesystem::is_directory(scratch_, ec)) {
    error = "The folder for the game's files (" + scratch_.string() + ") could not be made.";
    return false;
  }
  clientSide_ = 0;
  tired_ = false;
  return true;
}

std::string SetUpStore::WriteLeagueFile(const char* name, const std::string& bytes) {
  // A fixed name in this computer's league folder: nothing the other computer
  // sends becomes part of a path, and no league record file is written.
  const std::filesystem::path file = LeagueFolderFile(name);
  if (!platform::WriteFileAtomically(file, bytes)) return std::string("The game's file ") + file.string() + " could not be written.";
  return {};
}

std::string SetUpStore::TakeGameData(const Frame& frame) {
  const auto checks = ReadGameData(frame);
  if (!checks) return checks.problem;
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  auto& g = engine::TheGame();
  auto& globals = league::Game();
  auto& loader = league::TeamLoader();
  // A new game in the copy: its state from the start, nothing of the last one.
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  g.PitchersUsed = {};
  g.PitchesThrown = {};
  ResetClientGame();
  g.GameUnderway = false;
  clientSide_ = checks.value->clientSide;
  for (int side = 1; side <= kSides; ++side) globals.SideTeamNumber[Z(side)] = checks.value->teams[Z(side)];
  globals.ParkIndex = checks.value->parkIndex;
  globals.GameInProgress = true;
  BeginHeadToHead();
  engine::TheGame().Today.month = std::min(Byte(p, 9), 12);
  engine::TheGame().Today.day = std::min(Byte(p, 10), 31);
  g.LocalSide = clientSide_;
  g.InternetConnected = false;
  g.UseDH = Plain(p.substr(4, 1)) == "Y";
  g.Inning = std::max(1, std::min(Byte(p, 11), kUpdateLastInning));
  g.Outs = std::min(Byte(p, 12), 3);
  g.BattingSide = Byte(p, 364);
  g.FieldingSide = Byte(p, 365);
  g.PlainBoxFileName = Plain(p.substr(13, 1)) == "Y";
  g.Temperature = Integer(p, 14);
  g.WindSpeed = Byte(p, 16);
  g.WindDirection = Plain(p.substr(17, 15));
  g.Precipitation = Plain(p.substr(32, 15));
  auto& rules = league::League().rules.LeagueRules;
  // The host's screen rules; a value other than 0 or 1 reads 0, or is not taken.
  rules.Set(records::league_rules::DisplayPitchCounts, static_cast<std::uint8_t>(Byte(p, kDisplayPitchCountsAt) == 1 ? 1 : 0));
  if (const int hide = Byte(p, kHideRealStatsAt); hide <= 1) rules.Set(records::league_rules::HideRealStats, static_cast<std::uint8_t>(hide));
  // The host's park as its screen shows it (configuration 0: none in force); a value out of range keeps this computer's own.
  if (const int kind = Byte(p, 7); kind <= 2) season::GameStart().ParkImageKind = kind;
  if (const int configuration = Byte(p, 8); configuration <= 3)
    league::League().parks.ParkConfiguration = configuration;
  globals.ParkImageFile = season::GameParkPicture(globals.ParkIndex, league::League().parks.ParkConfiguration,
                                                  season::GameStart().ParkImageKind);
  g.GameType = league::GameKindOfLetter(Plain(p.substr(47, 1)));
  g.DayNight = league::DayNightOfLetter(Plain(p.substr(575, 1)));
  for (int base = 1; base <= 3; ++base) {
    const int runner = Byte(p, 369 + Z(base - 1));
    g.RunnerOnBase[Z(base)] = runner >= 1 && runner <= kPlayers ? runner : 0;
  }
  for (int side = 1; side <= kSides; ++side) {
    g.LineupSize[Z(side)] = Byte(p, 48 + Z(side - 1));
    g.BattingSlot[Z(side)] = Byte(p, 367 + Z(side - 1));
    for (int slot = 1; slot <= 10; ++slot) {
      const std::size_t k = Z((side - 1) * 10 + slot - 1);
      g.BattingOrder[Z(side)][Z(slot)] = Byte(p, 50 + k);
      g.SlotPositions[Z(side)][Z(slot)] = std::min(Byte(p, 70 + k), 12);
      g.FieldersByPosition[Z(side)][Z(slot)] = Byte(p, 90 + k);
    }
    for (int player = 1; player <= kPlayers; ++player)
      g.LineupEntryByPlayer[Z(side)][Z(player)] = Byte(p, kBoxScoreOrderAt + Z((side - 1) * 100 + player - 1));
    g.PitchersUsedCount[Z(side)] = Byte(p, 362 + Z(side - 1));
    for (int n = 1; n <= kPitchersCarried; ++n) g.PitchersUsed[Z(side)][Z(n)] = n <= g.PitchersUsedCount[Z(side)] ? Byte(p, 120 + Z((side - 1) * 21 + n)) : 0;
    for (int player = 1; player <= kPlayers; ++player) loader.OutOfGame[Z(side)][Z(player)] = Byte(p, 372 + Z((side - 1) * 100 + player - 1)) ? 1 : 0;
    g.SideUsesDH[Z(side)] = Plain(p.substr(572 + Z(side - 1), 1)) == "Y";
  }
  // Each side's players start the game with no figure of a game: the reset
  // above cleared the current-game figures of every loaded player of both slots.
  // The program's settings as they stand, the park's walls for the game and
  // the clubs' recent dates (the last side's club is the current one), as a
  // game set up here has them.
  league::SaveGameSetup();
  league::SetGameParkLayout();
  league::SetRecentPitchDates(2, engine::TheGame().Today);
  return {};
}

namespace {

// Whether the player may not be used on the game's date: his availability
// window and inactive periods under the rule for transaction dates (an
// exhibition aside), or an injury that lasts past the date.
bool UnusableOnGameDate(records::PlayerRecord& r) {
  const auto& g = engine::TheGame();
  const auto& rules = league::League().rules.LeagueRules;
  const bool dates = rules.Get(records::league_rules::UseTransactionDates) == 1 && g.GameType != league::GameKind::Exhibition;
  if (dates && !league::TeamLoader().TransactionsInProgress) {
    // A period with a start and no stop runs to the year's end.
    for (std::size_t k = 1; k <= 5; ++k)
      if (r.Get(records::player::InactiveStartMonth, k) > 0 && r.Get(records::player::InactiveStartDay, k) > 0 &&
          (r.Get(records::player::InactiveStopMonth, k) == 0 || r.Get(records::player::InactiveStopDay, k) == 0)) {
        r.Set(records::player::InactiveStopMonth, k, 12);
        r.Set(records::player::InactiveStopDay, k, 31);
      }
  }
  const bool periods = dates && !league::TeamLoader().TransactionsInProgress;
  return league::UnavailableOnDate(r, g.Today.month, g.Today.day, {.window = dates, .periods = periods, .injury = true});
}

// Games of a real season the usage limits count on, by the player's window:
// a later first month or an earlier last month takes its share, made whole
// (a half to the even number) after each.
int UsageSeasonGames(const records::PlayerRecord& r) {
  struct Share {
    int month;
    double factor;
  };
  static constexpr std::array<Share, 5> kFromMonth{{{5, 0.9}, {6, 0.75}, {7, 0.6}, {8, 0.4}, {9, 0.25}}};
  static constexpr std::array<Share, 5> kToMonth{{{9, 0.9}, {8, 0.75}, {7, 0.6}, {6, 0.4}, {5, 0.25}}};
  double games = league::EraSeasonGames(r.Get(records::player::Year), r.Get(records::player::League)) + 1;
  const auto scaled = [&games](const auto& shares, int month) {
    for (const Share& share : shares)
      if (share.month == month) games = std::nearbyint(games * share.factor);
  };
  scaled(kFromMonth, r.Get(records::player::AvailableFromMonth));
  scaled(kToMonth, r.Get(records::player::AvailableToMonth));
  return std::max(static_cast<int>(games), kFewestSeasonGames);
}

// A pitcher's pitches per batter faced from his real line, 3 to 4.25.
double PitchesPerBatter(const records::PlayerRecord& r) {
  namespace bl = records::batting_line;
  const double walksAndStrikeouts = r.PitchingAllowedBothHands(records::stat_set::kReal, bl::Walks) +
                                    r.PitchingAllowedBothHands(records::stat_set::kReal, bl::Strikeouts);
  const double faced = r.Pitching(records::stat_set::kReal).Get(records::pitching_line::BattersFaced);
  return std::clamp(2.25 + 1.5 * (walksAndStrikeouts / (faced + 1)) / 0.25, 3.0, 4.25);
}

}  // namespace

std::string SetUpStore::Take(const Frame& frame) {
  auto& league = league::League();
  auto& loader = league::TeamLoader();
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  switch (frame.keyword) {
    case Keyword::Rules: {
      league::Game().GameInProgress = true;
      // Kept as the host's rules file in this computer's league folder, and read back from there.
      if (auto problem = WriteLeagueFile(kReceivedRules, std::string(p.substr(0, kRulesCarrier))); !problem.empty()) return problem;
      TakeImage(league.rules.LeagueRules, p);
      league.rules.HostBullpenWarmUp = league.rules.LeagueRules.Get(records::league_rules::BullpenWarmUp);
      return {};
    }
    case Keyword::GameData:
      return TakeGameData(frame);
    case Keyword::TeamGameData:
      if (clientSide_ == 0) return "TEAMGAMEDATA arrived before GAMEDATA";
      for (int side = 1; side <= kSides; ++side) TakeImage(league.teams.TeamTable[Z(TeamOf(side))], p.substr(Z(side - 1) * kTeamCarrier, kTeamCarrier));
      return {};
    case Keyword::PlayerGameData: {
      const auto player = ReadPlayerGameData(frame);
      if (!player) return player.problem;
      const int slot = player.value->slot, index = player.value->index;
      auto& record = loader.GamePlayers[Z(slot)][Z(index)];
      TakeImage(record, player.value->playerImage);
      TakeImage(loader.GamePlayers2[Z(slot)][Z(index)], player.value->extraImage);
      // Usable today, or not: by the game's date in the copy.
      loader.UnavailableToday[Z(slot)][Z(index)] = 0;
      if (UnusableOnGameDate(record)) {
        loader.OutOfGame[Z(slot)][Z(index)] = 1;
        loader.UnavailableToday[Z(slot)][Z(index)] = 1;
      }
      // The last place of the set-up: every club player's fielding values by
      // position. His other ratings stay as the host's load made them.
      if (slot == kSides && index == kPlayers)
        for (int s = 1; s <= kSides; ++s)
          for (int k = 1; k <= kPlayers; ++k)
            if (loader.GamePlayers[Z(s)][Z(k)].Get(records::player::TeamNumber) == TeamOf(s)) league::SetPlayerPositionRatings(s, k);
      return {};
    }
    case Keyword::PlayerPlayoffData:
      for (int slot = 1; slot <= kSides; ++slot)
        for (int player = 1; player <= kPlayers; ++player)
          TakeImage(loader.GamePlayoffStats[Z(slot)][Z(player)], p.substr(Z((slot - 1) * kPlayers + player - 1) * kPlayoffCarrier, kPlayoffCarrier));
      // The counts each player's figures of the game are measured from, as the game's set-up takes them.
      engine::KeepPlayoffLinesAtStart(engine::TheGame());
      return {};
    case Keyword::Manager1:
    case Keyword::Manager2: {
      if (clientSide_ == 0) return "a manager arrived before GAMEDATA";
      const int side = frame.keyword == Keyword::Manager1 ? 1 : 2;
      TakeImage(league.teams.ManagerTable[Z(TeamOf(side))], p);
      return {};
    }
    case Keyword::PregamePlayLines: {
      const int count = Integer(p, 0);
      if (count < 0 || count > kPregameLogEntries) return "PRE-GAME-PBPLINES: the count " + std::to_string(count) + " is not 0 to 220";
      auto& g = engine::TheGame();
      g.PlayLogCount = count;
      for (int n = 1; n <= count; ++n) {
        const PlayLogItem item = PlayLogEntryAt(p, 2 + Z(n - 1) * kPlayLogEntry);
        auto& e = g.PlayLog[Z(n)];
        e.Inning = item.inning;
        e.Balls = item.balls;
        e.Strikes = item.strikes;
        e.Outs = item.outs;
        e.Batter = std::min(item.batter, kPlayers);
        e.BattingSide = item.battingSide;
        e.VisitorRuns = item.visitorRuns;
        e.HomeRuns = item.homeRuns;
        e.Bases = Plain(item.bases);
        e.Description = Plain(item.description);
      }
      return {};
    }
    case Keyword::AtBatTexts: {
      const int side = Byte(p, 0);
      if (side != 1 && side != 2) return "ABTEXT: the side " + std::to_string(side) + " is not 1 or 2";
      auto& g = engine::TheGame();
      for (int column = 1; column <= kScorecardTextColumns; ++column)
        for (int player = 1; player <= kPlayers; ++player)
          if (std::string* cell = engine::PlateAppearanceTextCell(g, side, column, player))
            *cell = Text(p, 1 + Z((column - 1) * kPlayers + (player - 1)) * 20, 20);
      return {};
    }
    case Keyword::Tired: {
      auto& daily = league::DailyStatus();
      for (int side = 1; side <= kSides; ++side)
        for (int player = 1; player <= kPlayers; ++player) {
          daily.PermanentEPC[Z(side)][Z(player)] = Integer(p, Z((side - 1) * 200 + (player - 1) * 2));
          daily.GameEPC[Z(side)][Z(player)] = Integer(p, 400 + Z((side - 1) * 200 + (player - 1) * 2));
          daily.ShortRest[Z(side)][Z(player)] = Byte(p, kTiredAt + Z((side - 1) * 100 + (player - 1))) != 0 ? 1 : 0;
        }
      // The usage figures of this manager's own players.
      const int own = clientSide_;
      for (int player = 1; player <= kPlayers; ++player) {
        const auto& r = loader.GamePlayers[Z(own)][Z(player)];
        if (r.Get(records::player::TeamNumber) != TeamOf(own)) continue;
        daily.UsageSeasonGames[Z(own)][Z(player)] = UsageSeasonGames(r);
        daily.PitchesPerBatter[Z(own)][Z(player)] = PitchesPerBatter(r);
      }
      // Each club player's salary value, his record copied through record 1
      // of the league folder's one-record copy file, which is left holding
      // the last one; this computer's league-wide table stays its own.
      std::string copied;
      for (int slot = 1; slot <= kSides; ++slot)
        for (int player = 1; player <= kPlayers; ++player) {
          const auto& r = loader.GamePlayers[Z(slot)][Z(player)];
          if (r.Get(records::player::TeamNumber) != TeamOf(slot)) continue;
          copied = Carrier(ImageOf(r), records::PlayerRecord::kRecordLength);
          league::SetSalaryValue(r, slot, player);
        }
      // With no club player the file is opened and nothing written: one there stays as it is.
      std::error_code ec;
      if (!copied.empty() || !std::filesystem::exists(LeagueFolderFile(kReceivedPlayers), ec))
        if (auto problem = WriteLeagueFile(kReceivedPlayers, copied); !problem.empty()) return problem;
      tired_ = true;
      return {};
    }
    default:
      return std::string(Entry(frame.keyword).text) + " is not part of a game's set-up";
  }
}

void BeginHeadToHead() {
  engine::TheGame().Today.headToHead = true;
  league::League().rules.HostRulesInForce = true;
}

void EndHeadToHead() {
  engine::TheGame().Today.headToHead = false;
  league::League().rules.HostRulesInForce = false;
}

bool PlayingHeadToHead() { return engine::TheGame().Today.headToHead; }

}  // namespace halvar::netplay
