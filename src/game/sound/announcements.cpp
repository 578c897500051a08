// The narrator's batter, pitcher and final-score announcements.
#include "game/sound/announcements.h"

#include <algorithm>
#include <cstddef>

#include "engine/commentary/commentary_common.h"
#include "engine/core/bookkeeping_state.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "game/sound/game_sounds.h"
#include "game/sound/narrator.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "season/posting/posting_state.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
namespace pr = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace cm = engine::commentary;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Set numbers handed to the player record's statistic accessors: 3 is read for what he has done in
// this game, 2 for the totals spoken as his season's.
constexpr int kCurrentGameSet = 3;
constexpr int kReplaySet = 2;

AnnouncedState gAnnounced;
const platform::StateResetRegistrar kStateReset{"narrator announcements", [] { gAnnounced = AnnouncedState{}; }};

int Setting(records::At<std::uint8_t> f) { return league::League().setup.GameSetup.Get(f); }
int Setting(records::At<std::int16_t> f) { return league::League().setup.GameSetup.Get(f); }

int Uniform(const records::PlayerRecord& p) { return p.Get(pr::UniformNumber); }

// A player who is not found gives a single blank, not an empty string, so the "gets the save"
// sentence depends on SavePitcher alone and not on the lookup.
std::string StoredName(int side, int player) {
  const auto* p = cm::Player(side, player);
  return p ? p->Get(pr::FirstName) + " " + p->Get(pr::LastName) : std::string(" ");
}

std::string StoredCity(int side) {
  const auto& table = league::League().teams.TeamTable;
  const int team = cm::SideTeam(side);
  return team >= 1 && Z(team) < table.size() ? table[Z(team)].Get(records::team::City) : std::string();
}

// Above 0 for wins in a row, below 0 for losses. A side without a valid team gives 0, which is
// short of both five-game limits in FinalScoreText, so no streak is told.
int Streak(int side) {
  const auto& table = league::League().teams.TeamTable;
  const int team = cm::SideTeam(side);
  return team >= 1 && Z(team) < table.size() ? table[Z(team)].Get(records::team::Streak) : 0;
}

void Speak(const std::string& line) {
  // A line of three characters or fewer after trimming is not worth a voice and is dropped; the
  // callers still return it as their text.
  if (platform::Trim(line).size() <= 3) return;
  // SpeakText gets a copy of its own, so the caller's line stays as composed.
  std::string spoken = line;
  SpeechYield(0);
  SpeakText(spoken, SpeakFlags::Queue);
}

bool Unseen() {
  const auto& g = engine::TheGame();
  return g.QuickPlayOn == 1;
}

}  // namespace

// The marks lie flat by column, then side, then player. Column 20, side 2, player 101 gives (20 *
// 3 + 2) * 102 + 101 = 6425, the last of the 6426 elements. Clamping keeps any input inside the
// vector, at the price that columns past 20 share the marks of column 20.
unsigned char& AnnouncedState::Batter(int column, int side, int player) {
  column = std::clamp(column, 0, 20);
  side = std::clamp(side, 0, 2);
  player = std::clamp(player, 0, 101);
  return BatterAnnounced[Z((column * 3 + side) * 102 + player)];
}

AnnouncedState& Announced() { return gAnnounced; }
// The whole state is replaced, the vector's storage with it, so a reference taken from Batter()
// must not be kept across this call.
void ClearAnnouncements() { gAnnounced = AnnouncedState{}; }
// Lets the next pinch hitter be announced; the batter marks stay, as they belong to the scorecard
// column.
void PlateAppearanceEnded() { gAnnounced.PinchHitAnnounced = 0; }
void PlayResolved() {
  gAnnounced.PlayTextEmptied = 0;
  gAnnounced.RecapEmptied = 0;
}
const std::string& PlayDescriptionShown() {
  // Static because the function returns a reference, which must outlive the call. The game's own
  // PlayDescription is left as it is.
  static const std::string kEmpty;
  return gAnnounced.PlayTextEmptied == 1 ? kEmpty : engine::TheGame().PlayDescription;
}

std::string AnnouncePinchHitter() {
  const auto& g = std::as_const(engine::TheGame());
  auto& a = Announced();
  if (Unseen()) return {};
  const int s = g.BattingSide;
  if (s < 1 || s > 2) return {};
  const int slot = g.BattingSlot[Z(s)];
  if (slot < 1 || slot > 10) return {};
  const int pos = g.SlotPositions[Z(s)][Z(slot)];
  const int col = g.ScorecardColumn[Z(s)];
  const bool pinchEntered = g.PinchHitterBatting != 0;
  // A batter already marked in this column still gets past here at position 11 or with a pinch
  // hitter batting; PinchHitAnnounced then stops a second announcement on the next call in the
  // same plate appearance.
  if (!(pos == 11 || a.Batter(col, s, g.CurrentBatter) != 1 || pinchEntered)) return {};
  if (a.PinchHitAnnounced == 1) return {};
  const int pinchChoice = Setting(gs::PinchHitterAnnouncements), batterChoice = Setting(gs::BatterAnnouncements);
  if (!((pinchChoice == 1 || batterChoice >= 1) && g.Balls == 0 && g.Strikes == 0 && col < 20)) return {};
  const int batter = g.BattingOrder[Z(s)][Z(slot)];
  const auto* p = cm::Player(s, batter);
  if (batter == 0 || p == nullptr) return {};
  // Marked before the test below, so a batter passed over because he has already been up counts as
  // dealt with in this column.
  a.Batter(col, s, batter) = 1;
  const int pa = cm::Batting(*p, kCurrentGameSet).PlateAppearances();
  if (pa >= 1 && batterChoice == 1) return {};
  std::string line;
  // Only this branch sets PinchHitAnnounced; an ordinary batter is held back by his column mark
  // alone.
  if (pos == 11 || g.PinchHitterBatting == 1) {
    a.PinchHitAnnounced = 1;
    line = "pinch hitting for " + cm::City(s) + " , ";
  } else {
    if (slot == 1 && g.Inning == 1 && g.Outs == 0 && g.RunsBySide[Z(s)] == 0)
      line = "leading off for " + cm::City(s) + " , ";
    const auto& full = league::League().names.PositionFullNames;
    line += pos >= 1 && pos <= 10 ? full[Z(pos)] : " pinch hitter ";
  }
  const int number = Uniform(*p);
  // The uniform number is told only before his first plate appearance of the game, and a number
  // outside 1 to 99 is left out.
  if (pa == 0 && number >= 1 && number <= 99) line += " , number " + std::to_string(number) + " ";
  line += " , " + cm::FirstName(s, batter) + " , " + cm::LastName(s, batter);
  Speak(line);
  return line;
}

void ForgetBatterAnnounced(int side, int player) {
  if (side < 1 || side > 2) return;
  gAnnounced.Batter(std::as_const(engine::TheGame()).ScorecardColumn[Z(side)], side, player) = 0;
}

std::string AnnounceComputerPinchHitter(int side, int player) {
  if (side < 1 || side > 2 || Unseen()) return {};
  // The mark goes before the settings are looked at, so it is cleared even when nothing is spoken.
  // Without this an earlier mark in the same column could keep AnnouncePinchHitter silent.
  ForgetBatterAnnounced(side, player);
  // AnnouncePinchHitter does not look at UseNarrator itself, so it is tested here.
  if (Setting(gs::UseNarrator) != 1 ||
      (Setting(gs::PinchHitterAnnouncements) != 1 && Setting(gs::BatterAnnouncements) < 1))
    return {};
  return AnnouncePinchHitter();
}

std::string AnnounceNewPitcher() {
  const auto& g = std::as_const(engine::TheGame());
  auto& a = Announced();
  // Cleared ahead of every return, so the overload that waits for the anthem does so once for a
  // ceremony, even if no pitcher is then announced.
  a.PregameCeremonyOn = 0;
  const int fs = g.FieldingSide;
  if (fs < 1 || fs > 2) return {};
  const int pitcher = g.FieldersByPosition[Z(fs)][1];
  const auto* p = cm::Player(fs, pitcher);
  if (pitcher <= 0 || p == nullptr) return {};
  int faced = 0, other = 0;
  // The splits against left and right batters are added up to see whether he has faced anyone in
  // this game. One hit batter is enough: faced stays 0 but other becomes 1.
  for (const auto& line : {p->PitchingAllowedVsLeft(kCurrentGameSet), p->PitchingAllowedVsRight(kCurrentGameSet)}) {
    faced += line.Get(bl::AtBats) + line.Get(bl::Walks);
    other += line.Get(bl::HitByPitch) + line.Get(bl::SacrificeHits) + line.Get(bl::SacrificeFlies);
  }
  auto& mark = a.PitcherAnnounced[Z(fs)][Z(std::min(pitcher, 101))];
  // A pitcher with batters behind him is marked without a word, so one already at work when the
  // marks are empty is not introduced as new.
  if (faced > 0 || other > 0) mark = 1;
  if (mark != 0) return {};
  mark = 1;
  std::string line = "pitching for " + cm::City(fs);
  const int number = Uniform(*p);
  if (number >= 1 && number <= 99) line += " , number " + std::to_string(number) + " ";
  line += " , " + cm::FirstName(fs, pitcher) + " , " + cm::LastName(fs, pitcher);
  // Pitches already counted for him replace the whole line with the "now pitching" wording, which
  // leaves out the uniform number.
  if (g.PitchesThrown[Z(fs)][Z(std::min(pitcher, engine::kLineupPlayers))] != 0)
    line = "now pitching for " + cm::City(fs) + " , " + cm::FirstName(fs, pitcher) + ", " + cm::LastName(fs, pitcher);
  Speak(line);
  return line;
}

std::string AnnounceNewPitcher(GameSounds& players) {
  if (Announced().PregameCeremonyOn == 1 && Sounds().CrowdPlayer == kLongCrowdPlayer) {
    constexpr int kStep = 20;
    const int limit = AnthemWaitLimitMillis(players.SecondsLeft(kLongCrowdPlayer));
    // Ends as soon as the player is neither connecting nor playing, or at the limit if its status
    // never changes. The count adds up the requested 20 ms steps, not time on a clock, and
    // SpeechYield is called at each step.
    for (int waited = 0; waited < limit; waited += kStep) {
      const std::string status = players.Status(kLongCrowdPlayer);
      if (!status.starts_with("Connecting") && !status.starts_with("Playing")) break;
      SpeechYield(kStep);
    }
  }
  return AnnounceNewPitcher();
}

int AnthemWaitLimitMillis(double anthemSeconds) {
  // 90.5 seconds gives 92500 ms; a negative length counts as 0 and leaves the 2000 ms margin.
  return static_cast<int>(std::max(0.0, anthemSeconds) * 1000) + 2000;
}

// Builds the text in spoken order, taking a draw for each choice of wording. How many draws are
// taken depends on the input: a regular game without a long streak takes four (win, winner's
// record, loss, loser's record), an exhibition two. A scripted draw has to follow that order.
std::string FinalScoreText(const FinalScoreInput& in, const std::function<int(int)>& draw) {
  const auto n = [](int v) { return std::to_string(v); };
  std::string m;
  if (in.doubleheaderGame == 1)
    m = "the final score in game one from " + in.parkName + " , ";
  else if (in.doubleheaderGame == 2)
    m = "the final score in game two from " + in.parkName + " , ";
  else
    m = "the final score from " + in.parkName + " , ";
  if (in.inning > 9) m += " in " + n(in.inning) + " innings , ";
  // The higher score is read first; with equal runs side 2 comes first.
  if (in.runs[1] > in.runs[2])
    m += in.city[1] + " " + n(in.runs[1]) + " , " + in.city[2] + " " + n(in.runs[2]) + " , ";
  else
    m += in.city[2] + " " + n(in.runs[2]) + " , " + in.city[1] + " " + n(in.runs[1]) + " , ";
  // Pitchers' records and save totals are told for regular games only, while streaks are also told
  // in the playoffs.
  const bool records = !in.playoff && !in.exhibition;
  const int w = std::clamp(in.winningSide, 0, 2), l = std::clamp(in.losingSide, 0, 2);
  if (!in.exhibition) {
    if (in.streak[Z(w)] >= 5) {
      const int r = draw(10);
      const std::string s = n(in.streak[Z(w)]);
      m += in.city[Z(w)] +
           (r <= 3 ? " has won " + s + " straight" : r <= 6 ? " is on a " + s + " game winning streak" : " has won " + s + " in a row") +
           " , ";
    }
    // The stored streak is negative for losses and is turned round for speech: -6 is read as 6.
    if (in.streak[Z(l)] <= -5) {
      const int r = draw(10);
      const std::string s = n(-in.streak[Z(l)]);
      m += in.city[Z(l)] +
           (r <= 3 ? " has lost " + s + " straight" : r <= 6 ? " is on a " + s + " game losing streak" : " has lost " + s + " in a row") +
           " , ";
    }
  }
  m += in.winner + (draw(10) <= 3 ? " picks up the win" : " is the winner") + " , ";
  if (records) {
    // No losses are spoken as "o" rather than the digit 0; the loser's wins get the same treatment
    // below.
    m += " he is now " + n(in.winnerWins) + " and " + (in.winnerLosses == 0 ? std::string(" o ") : n(in.winnerLosses));
    if (draw(2) == 1) m += " on the season ";
    m += " , ";
  }
  const int r = draw(10);
  m += in.loser + (r <= 3 ? " picks up the loss" : r <= 5 ? " gets the loss" : " is the loser") + " , ";
  if (records) {
    m += " he is now " + (in.loserWins == 0 ? std::string(" o  ") : n(in.loserWins)) + " and " + n(in.loserLosses);
    if (draw(2) == 1) m += " on the season , ";
  }
  m += " , ";
  if (!in.saver.empty()) {
    m += in.saver + " gets the save , ";
    if (records) m += " number  " + n(in.saves) + " , ";
  }
  bool told = false;
  // The first homer told sets the fuller wording and later ones are shorter. With one homer each
  // and totals of 12 and 7, the first man "hit home run number 12 on the season" and the second
  // "hit number 7". Entries with no homer in this game are skipped and do not count as told.
  for (const auto& h : in.homers) {
    if (h.game < 1) continue;
    const std::string t = n(h.total);
    if (h.game == 1)
      m += h.name + (told ? " hit number " + t + " , " : " hit home run number " + t + " on the season  , ");
    else
      m += h.name + " hit " + n(h.game) + (told ? "  , " : " home runs , ") + "he now has " + t + " on the season  , ";
    told = true;
  }
  m += " time of the game , ";
  if (in.hours == 1) m += " one hour , ";
  else if (in.hours > 0) m += " " + n(in.hours) + " hours , ";
  if (in.minutes == 1) m += " one minute , ";
  else if (in.minutes > 0) m += " " + n(in.minutes) + " minutes , ";
  return m;
}

FinalScoreInput FinalScoreFromGame() {
  const auto& g = std::as_const(engine::TheGame());
  FinalScoreInput in;
  const auto& parks = league::League().parks.ParkTable;
  const int park = league::Game().ParkIndex;
  // Table entries count from 1; an index outside the table leaves the park name empty.
  if (park >= 1 && Z(park) < parks.size()) in.parkName = parks[Z(park)].Get(records::park::ParkName);
  // The second-game flag is tested first, so it wins if both are set.
  in.doubleheaderGame = g.DoubleheaderGame2 == 1 ? 2 : g.DoubleheaderGame == 1 ? 1 : 0;
  in.inning = g.Inning;
  for (int s = 1; s <= 2; ++s) {
    in.city[Z(s)] = StoredCity(s);
    in.runs[Z(s)] = g.RunsBySide[Z(s)];
    in.streak[Z(s)] = Streak(s);
  }
  in.exhibition = g.GameType == league::GameKind::Exhibition;
  in.playoff = engine::TheGame().Today.playoff;
  // Equal runs make side 2 the winner, matching the order in which FinalScoreText reads the
  // scores; 3 minus the winner is the other side.
  in.winningSide = in.runs[1] > in.runs[2] ? 1 : 2;
  in.losingSide = 3 - in.winningSide;
  in.winner = StoredName(in.winningSide, g.WinningPitcher);
  in.loser = StoredName(in.losingSide, g.LosingPitcher);
  // A pitcher who is not found keeps the record of zeros from FinalScoreInput's defaults.
  if (const auto* w = cm::Player(in.winningSide, g.WinningPitcher)) {
    in.winnerWins = w->Pitching(kReplaySet).Get(pl::Wins);
    in.winnerLosses = w->Pitching(kReplaySet).Get(pl::Losses);
  }
  if (const auto* l = cm::Player(in.losingSide, g.LosingPitcher)) {
    in.loserWins = l->Pitching(kReplaySet).Get(pl::Wins);
    in.loserLosses = l->Pitching(kReplaySet).Get(pl::Losses);
  }
  if (g.SavePitcher > 0) {
    in.saver = StoredName(in.winningSide, g.SavePitcher);
    if (const auto* s = cm::Player(in.winningSide, g.SavePitcher)) in.saves = s->Pitching(kReplaySet).Get(pl::Saves);
  }
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 100; ++k) {
      const auto* p = cm::Player(side, k);
      if (!p) continue;
      int game = cm::Batting(*p, kCurrentGameSet).homeRuns;
      int total = cm::Batting(*p, kReplaySet).homeRuns;
      // In the playoffs the total comes from the two playoff batting lines, and this game's homers
      // are what it has gained over GameStatLines. With 2 + 2 now and 1 + 2 before, the total is 4
      // and the game count 1.
      if (in.playoff) {
        const auto& ps = league::TeamLoader().GamePlayoffStats[Z(side)][Z(k)];
        total = ps.Batting(1).Get(bl::HomeRuns) + ps.Batting(2).Get(bl::HomeRuns);
        const auto& before = g.GameStatLines[Z(side)][Z(k)];
        game = total - (before.Batting(1).Get(bl::HomeRuns) + before.Batting(2).Get(bl::HomeRuns));
      }
      if (game >= 1) in.homers.push_back({StoredName(side, k), game, total});
    }
  in.hours = engine::Finder().TimeOfGameHours;
  in.minutes = engine::Finder().TimeOfGameMinutes;
  return in;
}

// Every call draws its wording anew, so two calls for the same game can differ.
std::string AnnounceFinalScore() { return FinalScoreText(FinalScoreFromGame(), DisplayDraw); }

void SkipFinalScore() { season::Posting().FinalScoreAnnounced = 1; }

std::string SpeakFinalScore() {
  auto& posting = season::Posting();
  if (posting.FinalScoreAnnounced != 0) return {};
  // Marked before the settings are read: with the narrator off at this moment, switching him on
  // later does not bring the score back.
  posting.FinalScoreAnnounced = 1;
  if (Setting(gs::UseNarrator) != 1 || Setting(gs::NarratorPostgame) != 1) return {};
  SpeechYield(0);
  std::string text = AnnounceFinalScore();
  // Kept before the speech call, so what is returned is the text as composed.
  const std::string said = text;
  SpeakText(text, SpeakFlags::Queue);
  return said;
}

std::string AnnouncePinchRunners() {
  const auto& g = std::as_const(engine::TheGame());
  // Runs on each repaint, so the cheap tests come first and nothing is marked while the bases are
  // empty.
  if (Setting(gs::PinchRunnerAnnouncements) != 1 || g.ScreenlessPlay == 1 || Setting(gs::UseNarrator) != 1 ||
      g.BasesOccupied.empty())
    return {};
  const int s = g.BattingSide;
  if (s < 1 || s > 2) return {};
  std::string said;
  for (int slot = 1; slot <= 9; ++slot) {
    if (g.SlotPositions[Z(s)][Z(slot)] != 12) continue;
    const int player = g.BattingOrder[Z(s)][Z(slot)];
    if (player < 0 || player > 101) continue;
    auto& announced = gAnnounced.PinchRunnerAnnounced[Z(s)][Z(player)];
    if (announced != 0) continue;
    // Set before the search for his base, which is why a runner found on none is never announced
    // later.
    announced = 1;
    const char* base = "";
    for (int b = 1; b <= 3; ++b)
      if (g.RunnerOnBase[Z(b)] == player) base = b == 1 ? "1st" : b == 2 ? "2nd" : "3rd";
    if (*base == 0 || player < 1) continue;
    auto& pending = Pending();
    pending.PendingAnnouncementLine = cm::LastName(s, player) + " is the new runner at " + base;
    // With two new runners in one call both lines are spoken in slot order, but only the last one
    // is returned.
    said = pending.PendingAnnouncementLine;
    SpeakPendingLine();
  }
  return said;
}

}  // namespace halvar::game::sound
