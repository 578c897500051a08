// The game recap.
#include "season/box/game_recap.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "season/box/box_lines.h"
#include "season/box/box_state.h"
#include "season/box/report_text.h"
#include "league/files/teams.h"

namespace halvar::season {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace bp = records::box_pitching;
namespace bf = records::box_fielding;
namespace pr = records::player;

// Last inning the recap tells: a game of 32 innings gets no lines for innings 31 and 32. SaveLine
// clamps the final inning to the same limit before it reads a count by inning.
constexpr int kToldInnings = 30;

// The recap's own source of chance, seeded from the game it tells: a recap
// reads the same each time and takes nothing of the game's sequence.
class RecapDraws {
 public:
  // Numbers queued by the caller are used up first, in order; after that the seeded engine
  // supplies the rest.
  RecapDraws(std::uint64_t seed, std::vector<double> queued) : engine_(seed), queued_(std::move(queued)) {}
  // Gives a whole number from 1 to n: with n = 10, a u of 0.25 makes 3.5, which is cut to 3.
  int Number(int n) {
    double u;
    if (next_ < queued_.size()) {
      u = queued_[next_++];
    } else {
      // The top 53 bits scaled by 2 to the power -53 give a double from 0 up to but not including
      // 1. The engine's sequence is fixed by the C++ standard, while the results of the library's
      // distributions are not, so using one here could change the wording between toolchains.
      u = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    }
    const int whole = static_cast<int>(u * n + 1.0);
    // Queued numbers are not checked for range: a u of 1.0 with n = 10 makes 11 and is brought
    // back to 10, and a negative one is raised to 1.
    return whole > n ? n : whole < 1 ? 1 : whole;
  }

 private:
  std::mt19937_64 engine_;
  std::vector<double> queued_;
  std::size_t next_ = 0;
};
RecapDraws* theDraws = nullptr;  // set while a recap is told
// With no recap being told the answer is 1, the first choice. During a recap a call uses up one
// number, so adding, dropping or moving a call changes the wording of later sentences for the same
// game.
int Draw(int n) { return theDraws ? theDraws->Number(n) : 1; }

// Set by BuildGameRecap next to theDraws and put back when it ends; BuildGameNoteText reads it to
// choose how the visitor's abbreviation is padded.
RecapMedium theMedium = RecapMedium::Report;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
int Other(int side) { return side == 1 ? 2 : 1; }

const records::TeamRecord& Club(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  // The clamp keeps a team number outside the table from indexing past its ends; such a number
  // reads the nearest end entry instead.
  return league::League().teams.TeamTable[Z(std::clamp(team, 0, records::team::kTableTeams - 1))];
}
std::string Abbreviation(int side) { return platform::Trim(Club(side).Get(records::team::Abbreviation)); }
records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }
std::string NameText(const records::PlayerRecord& r) {
  return " " + platform::Trim(r.Text(pr::FirstName)) + " " + platform::Trim(r.Text(pr::LastName));
}

// A player's line of this game as the box keeps it.
struct GameLine {
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, rbi = 0, hitByPitch = 0;
  int games = 0, runs = 0, steals = 0, caught = 0, grandSlams = 0, doublePlays = 0, errors = 0, greatPlays = 0;
  // The count allowed takes in all runs, earned just the earned ones. Pitching time is held as
  // outs, so 6 and two thirds innings are 20 and no fraction is lost.
  int started = 0, complete = 0, earned = 0, allowed = 0, faced = 0, outs = 0;
  int hitsAllowed = 0, walksAllowed = 0, strikeoutsPitched = 0, hitBatters = 0;
};

// The box place of the player with record number `record` on `side`; 0 when none.
int BoxPlaceOf(int side, int record) {
  // Record number 0 stands for no player. Without this return, a box place that stores 0 would be
  // taken for a match.
  if (record == 0) return 0;
  for (int n = 1; n <= kBoxLinesPerSide; ++n)
    if (const BoxLineAt line = BoxLine(Box(), side, n);
        line && line.summary->Get(bs::BoxPlayerRecordNumbers(line.n, side)) == record)
      return n;
  return 0;
}

// Gathers one player's figures from the several parts of the box. Without a box line the result is
// all zeros, so a caller sees a player who did nothing, not an error.
GameLine LineOfPlace(int side, int place) {
  GameLine l;
  const BoxLineAt line = BoxLine(Box(), side, place);
  if (!line) return l;
  const auto& s = *line.summary;
  const int n = line.n;
  // Batting and pitching allowed are stored in two parts by hand, so the game's figure is their
  // sum: 1 hit in one part and 2 in the other make 3. The figures read after this loop are not
  // split and are assigned.
  for (int hand = 1; hand <= 2; ++hand) {
    const auto b = s.GameBatting(n, side, hand);
    l.atBats += b.Get(bb::AtBats), l.hits += b.Get(bb::Hits), l.doubles += b.Get(bb::Doubles);
    l.triples += b.Get(bb::Triples), l.homeRuns += b.Get(bb::HomeRuns), l.walks += b.Get(bb::Walks);
    l.strikeouts += b.Get(bb::Strikeouts), l.rbi += b.Get(bb::RunsBattedIn), l.hitByPitch += b.Get(bb::HitByPitch);
    const auto a = s.GamePitchingAllowed(n, side, hand);
    l.hitsAllowed += a.Get(bb::Hits), l.walksAllowed += a.Get(bb::Walks);
    l.strikeoutsPitched += a.Get(bb::Strikeouts), l.hitBatters += a.Get(bb::HitByPitch);
  }
  const auto x = s.GameBattingExtras(n, side);
  l.games = x.Get(bx::Games), l.runs = x.Get(bx::Runs), l.steals = x.Get(bx::StolenBases);
  l.caught = x.Get(bx::CaughtStealing), l.grandSlams = x.Get(bx::GrandSlams);
  l.doublePlays = x.Get(bx::GroundedIntoDoublePlays);
  // Fielding is stored by position; adding all nine keeps the errors of a player who changed
  // position during the game together.
  for (int position = 1; position <= 9; ++position) {
    const auto f = s.GameFielding(n, side, position);
    l.errors += f.Get(bf::Errors), l.greatPlays += f.Get(bf::GreatPlays);
  }
  const auto p = s.GamePitching(n, side);
  l.started = p.Get(bp::GamesStarted), l.complete = p.Get(bp::CompleteGames), l.earned = p.Get(bp::EarnedRuns);
  l.allowed = p.Get(bp::RunsAllowed), l.faced = p.Get(bp::BattersFaced), l.outs = p.Get(bp::OutsPitched);
  return l;
}

// The field takes the inning first and the side second, the reverse of this helper's own order.
// Both are int, so swapped arguments would still compile and read another half inning.
int SummaryInning(bs::InningBytes field, int side, int i) { return Box().BoxSummary.Get(field(i, side)); }
int HeaderInning(bh::InningBytes field, int side, int i) {
  const auto& h = Box().BoxHeader;
  return h.Get(h.Tail(field(i, side)));
}


// Builds one sentence from the counts of a half inning. 8 batters, 3 runs, 4 hits, 1 walk and no
// errors give "Sent 8 batters to the plate scoring 3 runs on 4 hits and one walk."
std::string BuildInningSummaryText(int batters, int runs, int hits, int walks, int errors) {
  std::string text = batters >= 7 ? "Sent " + std::to_string(batters) + " batters to the plate " : "";
  if (runs == 0)
    text += "Failed to score";
  else
    text += (batters < 7 ? "Scored " : "scoring ") + std::to_string(runs) + (runs == 1 ? " run" : " runs");
  if (hits == 1) text += " on a hit";
  if (hits > 1) text += " on " + std::to_string(hits) + " hits";
  // The joining word depends on what came before and what still follows, so it has to be chosen
  // before the walks are added. 3 hits, 2 walks and 1 error read "on 3 hits, 2 walks and an
  // error"; walks without hits need their own "on".
  if (walks > 0 && hits > 0 && errors > 0)
    text += ",";
  else if (walks > 0 && hits == 0)
    text += " on";
  else if (walks > 0 && hits > 0)
    text += " and";
  else if (walks == 0 && hits > 0 && errors > 0)
    text += ",";
  if (walks == 1) text += " one walk";
  if (walks > 1) text += " " + std::to_string(walks) + " walks";
  if (errors > 0) text += walks > 0 || hits > 0 ? " and" : " on";
  if (errors == 1) text += " an error";
  if (errors > 1) text += " " + std::to_string(errors) + " errors";
  if (text.empty() || text.back() != '.') text += ".";
  return text;
}

// Note n told for side s; `finalInning` is the box's last inning.
std::string BuildGameNoteText(int n, int s, int finalInning) {
  const auto& h = Box().BoxHeader;
  // The player is a roster index on side s, not a record number. With 0 or a value over 100 both
  // the name and the note's stored text are left out, while the score can still be told.
  const int player = h.Get(h.Tail(bh::GameNotePlayers[Z(n)]));
  const int visitor = h.Get(h.Tail(bh::GameNoteVisitorScores[Z(n)]));
  const int home = h.Get(h.Tail(bh::GameNoteHomeScores[Z(n)]));
  std::string text;
  if (player != 0 && player <= 100)
    text = NameText(Player(s, player)) + " " + platform::Trim(h.Get(h.Tail(bh::GameNoteTexts[Z(n)])));
  // A score of 0 to 0 counts as no score: neither the effect nor the two totals are added.
  if (visitor != 0 || home != 0) {
    const int effect = h.Get(h.Tail(bh::GameNoteEffects[Z(n)]));
    const int inning = h.Get(h.Tail(bh::GameNoteInnings[Z(n)]));
    if (effect == 1) text += " to tie the score";
    // The home side bats last, so a lead it takes in the box's last inning is told as the win. The
    // same effect for the visitors, or in an earlier inning, is told as taking the lead.
    if (effect == 2) text += inning == finalInning && s == 2 ? " to win the game" : " to take the lead";
  }
  text += ". ";
  if (visitor != 0 || home != 0) {
    std::string away = Abbreviation(1);
    // Four characters on paper and in the file: the field as stored and a blank; trimmed on the page.
    if (theMedium == RecapMedium::Paper || theMedium == RecapMedium::File) {
      away = Club(1).Get(records::team::Abbreviation) + " ";
      // NUL bytes in the stored field become blanks, so they hold their column as visible spacing.
      std::replace(away.begin(), away.end(), '\0', ' ');
    } else if (theMedium != RecapMedium::Page) {
      // The larger of the two sizes is used so that padding to four never cuts a longer
      // abbreviation.
      away.resize(std::max<std::size_t>(away.size(), 4), ' ');
    }
    text += " " + away + SignedText(visitor) + " " + Abbreviation(2) + SignedText(home) + ".";
  }
  return text;
}

// Goes through the game in playing order, visitors before home side. A half inning gets its
// summary sentence if it was notable, and then its stored notes in slot order.
void WriteInningRecapLines(RecapOutput& out, int finalInning) {
  const auto& h = Box().BoxHeader;
  bool opened = false;
  // True the first time it is called and false from then on. It is called just where a line is
  // written, so the mark falls on the first line that really appears. It shares no state with
  // label, so the unspecified order in which call arguments are evaluated does no harm.
  auto opens = [&] { return !std::exchange(opened, true); };
  for (int i = 1; i <= kToldInnings; ++i)
    for (int s = 1; s <= 2; ++s) {
      const int batters = HeaderInning(bh::BattersByInning, s, i);
      // A half inning without batters was not played; its notes are passed over too.
      if (batters == 0) continue;
      const int runs = SummaryInning(bs::RunsByInning, s, i), hits = HeaderInning(bh::HitsByInning, s, i);
      const int walks = HeaderInning(bh::WalksByInning, s, i);
      // Errors are stored under the side that fielded, so those that helped side s are found under
      // the other side.
      const int errors = SummaryInning(bs::ErrorsByInning, Other(s), i);
      bool labelled = false;
      // The first line written for a half inning carries the inning and later ones an empty label,
      // whether that first line is the summary or a note.
      auto label = [&] {
        const std::string text = labelled ? std::string() : league::OrdinalText(i) + ":";
        labelled = true;
        return text;
      };
      // A run is enough by itself. Without one, 2 hits and 1 walk reach the 3 needed, while 1 hit
      // and 1 walk do not; the notes of such a quiet half inning are still written.
      const bool notable = runs > 0 || errors >= 2 || batters >= 8 || hits >= 4 || (runs == 0 && hits + walks + errors >= 3);
      if (notable)
        out.WriteRecapLine(RecapSection::Innings, s, Abbreviation(s), label(),
                           " " + BuildInningSummaryText(batters, runs, hits, walks, errors), opens());
      for (int n = 1; n <= records::box_file::kGameNotesKept; ++n) {
        // The inning counter starts at 1, so a slot whose inning is 0 never matches.
        if (h.Get(h.Tail(bh::GameNoteInnings[Z(n)])) != i || h.Get(h.Tail(bh::GameNoteSides[Z(n)])) != s) continue;
        out.WriteRecapLine(RecapSection::Innings, s, Abbreviation(s), label(), BuildGameNoteText(n, s, finalInning), opens());
      }
    }
}

// Weighs a batter's game into one whole number. 3 hits in 4 at-bats with a double, a home run, a
// run and a strikeout: 2 + 7.5 = 9.5 rounds to 10, the home run makes 14, the strikeout 13.8 and
// so 14, the at-bats 12. Rounding once at the end would give 11, so the steps must stay apart and
// in this order.
int ScoreBatterForRecap(const GameLine& l) {
  double score = 0;
  // The bonus is for hitting for the cycle: extra-base hits of all three kinds, and a total of
  // hits larger than their sum, which leaves at least one single.
  if (l.doubles > 0 && l.triples > 0 && l.homeRuns > 0 && l.doubles + l.triples + l.homeRuns < l.hits) score += 40;
  if (l.homeRuns == 2) score += 10;
  if (l.homeRuns >= 3) score += 30;
  score += l.runs + l.steals + l.doubles + l.walks + l.hitByPitch;
  score = std::nearbyint(score + 2.5 * l.hits);  // halves go to the even neighbour
  score += 3 * l.triples + 4 * l.homeRuns - l.caught;
  score = std::nearbyint(score - 0.2 * l.strikeouts);
  score = std::nearbyint(score - 0.5 * l.atBats);
  return static_cast<int>(score) - l.doublePlays;
}

bool IsBatterListedInRecap(const GameLine& l, int score) {
  // A low score does not keep a batter out, since bad games are listed as well, such as one with 4
  // strikeouts or 2 errors. The added 0.1 avoids dividing by zero without at-bats; 3 for 7 gives
  // 0.42 and passes, 3 for 8 gives 0.37 and does not.
  return score > 6 || (l.hits / (l.atBats + 0.1) > 0.39 && l.hits > 2) ||
         l.doubles + l.triples + l.homeRuns > 1 || l.rbi > 3 || l.steals > 3 || l.walks > 2 || l.strikeouts > 3 ||
         l.errors >= 2 || l.greatPlays >= 3;
}

// Lists the feats in a fixed order with commas between them, for example "2 for 4, double, 2 RBI".
// A lone RBI, run, walk, steal or error is left out, as it is too common to tell.
std::string BuildBattingRecapText(const GameLine& l) {
  std::string feats;
  auto add = [&](const std::string& item) { feats += (feats.empty() ? "" : ", ") + item; };
  auto n = [](int v) { return std::to_string(v); };
  // A batter with neither hit nor walk gets no "0 for 4"; if 4 strikeouts brought him in, his text
  // starts with "4 K".
  if (l.hits + l.walks > 0) add(n(l.hits) + " for " + n(l.atBats));
  if (l.doubles == 1) add("double");
  if (l.doubles >= 2) add(n(l.doubles) + " doubles");
  if (l.triples == 1) add("triple");
  if (l.triples >= 2) add(n(l.triples) + " triples");
  if (l.homeRuns == 1) add("HR");
  if (l.homeRuns >= 2) add(n(l.homeRuns) + " HRs");
  if (l.rbi > 1) add(n(l.rbi) + " RBI");
  if (l.runs >= 2) add(n(l.runs) + " runs");
  if (l.walks > 1) add(n(l.walks) + " W");
  if (l.strikeouts > 2) add(n(l.strikeouts) + " K");
  if (l.steals >= 2) add(n(l.steals) + " SB");
  if (l.grandSlams == 1) add("grand slam");
  if (l.grandSlams >= 2) add(n(l.grandSlams) + " grand slams");
  if (l.errors >= 2) add(n(l.errors) + " errors");
  if (l.greatPlays >= 2) add(n(l.greatPlays) + " great plays");
  return feats;
}

void WriteBattingRecapLines(RecapOutput& out, const RecapRun& run) {
  // The window's page of an exhibition still being played lists a batter before his game is counted.
  const bool anyGames = run.medium == RecapMedium::Page && league::Game().GameInProgress &&
                        league::League().teams.GameType == league::GameKind::Exhibition;
  bool opened = false;
  for (int s = 1; s <= 2; ++s) {
    const int team = league::Game().SideTeamNumber[Z(s)];
    for (int p = 1; p <= 100; ++p) {
      const auto& r = Player(s, p);
      if (r.Get(pr::TeamNumber) != team) continue;
      // The roster index p is not a box place, so the two are matched through the record number. A
      // player without a box line is skipped.
      const int place = BoxPlaceOf(s, r.Get(pr::RecordNumber));
      if (place == 0) continue;
      const GameLine l = LineOfPlace(s, place);
      if ((!anyGames && l.games < 1) || !IsBatterListedInRecap(l, ScoreBatterForRecap(l))) continue;
      out.WriteRecapLine(RecapSection::Batters, s, Abbreviation(s), "", NameText(r) + ": " + BuildBattingRecapText(l) + ".",
                         !std::exchange(opened, true));
    }
  }
}

// --- the pitchers of record ---

struct Pitcher {
  int side = 0;
  std::string name;
  GameLine line;
  // Innings in baseball notation, where 6.2 means six innings and two outs. Good for comparing
  // with limits, not for adding or averaging.
  double inningsValue = 0;
  std::string innings;
};

// Found by the record number the box stored for the decision; a box without
// one names the pitcher by his roster index.
Pitcher PitcherOfRecord(int side, int index, int record) {
  Pitcher who;
  who.side = side;
  // Leaves before any array is indexed by the side; the caller gets an empty name and a line of
  // zeros.
  if (side < 1 || side > 2) return who;
  const records::PlayerRecord* r = nullptr;
  // From here on the record number is the key for both the name and the box line, so it is first
  // filled in from the roster index when the box has none.
  if (record == 0 && index >= 1 && index <= 100) record = Player(side, index).Get(pr::RecordNumber);
  // The whole side is searched because the player may no longer stand at his old index. If he is
  // not found the name stays empty, but his line is still looked up in the box.
  for (int p = 1; p <= 100 && record != 0; ++p)
    if (Player(side, p).Get(pr::RecordNumber) == record) {
      r = &Player(side, p);
      break;
    }
  if (r) who.name = NameText(*r);
  who.line = LineOfPlace(side, BoxPlaceOf(side, record));
  // The start and the complete game follow from the side's list of pitchers
  // when the game lines do not carry them.
  const auto& s = Box().BoxSummary;
  const int used = s.Get(bs::PitchersUsedCounts(side));
  // The list of pitchers holds roster indexes, so it is compared with the index and not the record
  // number. First on the list means he started; being alone on it means he also finished.
  if (who.line.started == 0 && used >= 1 && s.Get(bs::PitchersUsed(1, side)) == index) {
    who.line.started = 1;
    if (used == 1) who.line.complete = std::max(who.line.complete, 1);
  }
  const int outs = who.line.outs;
  who.innings = RecapInningsText(outs);
  // Whole-number division gives the innings and the remainder becomes tenths: 20 outs make 6 + 0.2
  // = 6.2. A test for more than 1 therefore holds from 4 outs on.
  who.inningsValue = outs / 3 + (outs % 3) / 10.0;
  return who;
}

bool EndsSentence(const std::string& text) { return !text.empty() && (text.back() == '.' || text.back() == '!'); }

// Lists the pitcher's figures after his phrase. A starter with 21 outs, 1 earned run, 4 hits, 2
// walks and 5 strikeouts gets ": 1 earned run, 4 hits, 2 BB, 5 K." Innings are given here just for
// a pitcher who did not start.
std::string GameLineClause(const Pitcher& who, bool winner) {
  const auto& l = who.line;
  const double ip = who.inningsValue;
  std::string text = ":";
  auto count = [&](int v, const std::string& one, const std::string& many) {
    // A zero is worth telling after more than one inning; for a shorter stay the item is dropped.
    if (v == 0) return ip > 1 ? " 0 " + many + "," : std::string();
    return v == 1 ? " 1 " + one + "," : " " + std::to_string(v) + " " + many + ",";
  };
  if (l.started == 0) text += " " + who.innings + " IP,";
  if (l.earned == 1) text += " 1 earned run,";
  if (l.earned > 1) text += " " + std::to_string(l.earned) + " earned runs,";
  if (l.hitsAllowed > 0 || (winner && l.started != 1)) text += count(l.hitsAllowed, "hit", "hits");
  text += count(l.walksAllowed, "BB", "BB");
  text += count(l.strikeoutsPitched, "K", "K");
  // Items are added with a comma behind them, so the last comma has to go before the full stop.
  if (text.back() == ',') text.pop_back();
  if (!EndsSentence(text)) text += ".";
  return text;
}

std::string RecordClause(bool winner, int wins, int losses, bool playoff) {
  // Both numbers are drawn up front in separate statements, which fixes their order. The period's
  // draw is spent even in a playoff game, where it is not used, so the draws that follow do not
  // shift.
  const int periodDraw = Draw(10);
  const int verbDraw = Draw(10);
  const std::string period = playoff ? " in the playoffs" : periodDraw <= 3 ? " on the season" : " on the year";
  std::string verb;
  switch (verbDraw) {
    case 1: verb = " He's "; break;
    case 2: verb = " He goes to "; break;
    case 3: verb = winner ? " He moves to " : " He's "; break;
    case 4:
    case 5: verb = " He's now "; break;
    default: verb = winner ? " He's " : " He drops to "; break;
  }
  std::string text = verb + std::to_string(wins) + "-" + std::to_string(losses) + period;
  // The test for no losses comes first and guards the division. The cast matters: 10-3 gives 3.33
  // and earns the exclamation mark, where whole-number division would give 3 and not pass; 9-3 is
  // exactly 3 and does not.
  if (winner && wins >= 5 && (losses == 0 || static_cast<double>(wins) / losses > 3)) text += "!";
  if (!EndsSentence(text)) text += ".";
  return text;
}

std::string SavePeriod(bool playoff) {
  // Drawn before the playoff test, so a playoff save uses up as many numbers as any other.
  const int d = Draw(10);
  if (playoff) return " of the playoffs.";
  return d <= 3 ? " of the season." : " of the year.";
}

std::string WinnerLine(const Pitcher& who, int opponentRuns, int ownErrors, int wins, int losses, bool playoff) {
  const auto& l = who.line;
  const std::string& ip = who.innings;
  std::string phrase;
  if (l.started != 1) {
    phrase = who.inningsValue > 1 ? " pitched " + ip + " innings and picked up the win" : " picked up the win";
  } else if (l.complete == 0) {
    // The tests below run from mild to strong and a later one replaces the phrase: 1 earned run
    // and 3 hits meet both the solid and the great limits and end as great. Reordering them would
    // change the result.
    phrase = " pitched " + ip + " innings to earn the win";
    if (l.earned <= 2 && l.hitsAllowed <= 6) phrase = " pitched a solid " + ip + " innings for the win";
    if (l.earned <= 1 && l.hitsAllowed <= 4) phrase = " pitched a great " + ip + " innings for the win";
    if (l.earned >= 6 && who.inningsValue < 6 && l.hitsAllowed + l.walksAllowed >= 10)
      phrase = " pitched poorly for " + ip + " innings but earned the win";
  } else if (opponentRuns == 0) {
    // A hit batsman reached base too: no perfect game.
    if (l.hitsAllowed == 0 && ownErrors + l.walksAllowed + l.hitBatters == 0)
      phrase = " pitched a perfect game";
    else
      phrase = l.hitsAllowed == 0 ? " threw a no hitter" : " threw a shutout";
  } else {
    // Drawn even when one of the two tests below replaces the phrase, so the number of draws does
    // not depend on how well he pitched.
    const int d = Draw(10);
    phrase = d <= 3 ? " went the distance for the win"
             : d <= 5 ? " pitched a complete game for the win"
                      : " threw a complete game for the win";
    if (l.earned <= 2 && l.hitsAllowed <= 6) phrase = " pitched a solid complete game for the win";
    if (l.earned <= 1 && l.hitsAllowed <= 4) phrase = " pitched an outstanding complete game for the win";
  }
  // RecordClause is the one part of this expression that draws, and the phrase is finished by now,
  // so the order of evaluation cannot change the wording.
  return who.name + phrase + GameLineClause(who, true) + RecordClause(true, wins, losses, playoff);
}

std::string SaveLine(const Pitcher& who, int finalInning, int saves, bool playoff) {
  const auto& l = who.line;
  const int o = Other(who.side);
  const std::string& N = who.name;
  const std::string ordinalSaves = league::OrdinalText(saves);
  // This takes a draw for both branches. The branch for short saves draws its period again further
  // down, so the two calls are not interchangeable with one.
  std::string period = SavePeriod(playoff);
  auto his = [&](const std::string& end) { return "his " + ordinalSaves + " save" + end; };
  std::string text;
  // More than three outs is more than one inning, told as the final innings; a save of three outs
  // or fewer is told by the inning's ordinal instead.
  if (l.outs > 3) {
    text = N + " pitched the final " + who.innings + " innings";
    if (l.allowed == 0) text = N + " pitched a shutout the final " + who.innings + " innings";
    if (l.allowed == 0 && l.hitsAllowed == 0)
      text = N + " held " + league::TrimmedClubCity(league::League().teams.TeamTable, league::Game().SideTeamNumber[Z(o)]) + " hitless the final " + who.innings +
             " innings";
    const int d = Draw(10);
    if (d <= 4)
      text += " to record " + his(period);
    else if (d <= 8)
      text += " earning " + his(".");
    else
      text += " to record save number " + std::to_string(saves) + ".";
  } else {
    const std::string inning = league::OrdinalText(finalInning);
    // Keeps the inning within those the recap tells, so a final inning of 0 reads the first and
    // one of 35 reads the thirtieth. The sentence itself still names the unclamped inning.
    const int f = std::clamp(finalInning, 1, kToldInnings);
    const int battersOfInning = HeaderInning(bh::BattersByInning, o, f);
    text = N + " pitched the " + inning;
    if (l.faced == battersOfInning + 1) {
      if (l.allowed == 0) text = N + " pitched a shutout " + inning;
      // The box keeps errors by the fielding side: the closer's own club made them.
      if (l.faced == 3 && l.hitsAllowed + l.walksAllowed + l.hitBatters + SummaryInning(bs::ErrorsByInning, who.side, f) == 0 &&
          SummaryInning(bs::RunsByInning, o, f) == 0 && HeaderInning(bh::HitsByInning, o, f) == 0) {
        text = N + " pitched a 1-2-3 " + inning;
        // Three batters faced and three strikeouts mean that he struck out all of them, which
        // outranks the 1-2-3 wording.
        if (l.strikeoutsPitched == 3) text = N + " struck out the side in the " + inning;
      }
    }
    period = SavePeriod(playoff);
    const int d = Draw(10);
    if (d == 1 || d == 4 || d == 5)
      text += " to record " + his(period);
    else if (d <= 7)
      text += " to earn " + his(period);
    else
      text += " to earn " + his(".");
    // The draw moves the limit: hits and walks together must reach 4 or 5 before the inning is
    // called shaky, and an earned run is needed as well. It is taken whether or not the sentence
    // is used.
    const int e = Draw(2);
    if (l.hitsAllowed + l.walksAllowed >= 3 + e && l.earned > 0)
      text = N + " pitched a shaky " + inning + " to record " + his(period);
    // More batters came up in the inning than he faced, so he did not pitch all of it. The
    // sentence built so far, shaky or not, credits him with the inning and is replaced.
    if (battersOfInning > l.faced) {
      const int pick = Draw(10);
      text = N + (pick <= 2 ? " picked up the save, his " : " got the save, his ") + ordinalSaves + period;
    }
  }
  return text;
}

std::string LoserLine(const Pitcher& who, int wins, int losses, bool playoff) {
  const auto& l = who.line;
  const std::string& ip = who.innings;
  const double value = who.inningsValue;
  std::string phrase;
  // Complete games are settled first, so the branches below deal with relievers and with starters
  // who were taken out.
  if (l.complete >= 1) {
    const int d = Draw(10);
    phrase = d <= 3 ? " went the distance and took the loss"
             : d <= 5 ? " pitched a complete game but took the loss"
                      : " threw a complete game but took the loss";
    if (l.earned <= 2 && l.hitsAllowed <= 5) phrase = " pitched a solid complete game but took the loss";
    if (l.earned <= 1 && l.hitsAllowed <= 3) phrase = " pitched an outstanding complete game but took the loss";
  } else if (l.started == 0) {
    if (value > 1) {
      phrase = " pitched " + ip + " innings and took the loss";
      if (l.earned <= 1 && value >= 3) phrase = " pitched " + ip + " solid innings and took the loss";
    } else {
      phrase = Draw(10) <= 3 ? " was the loser" : " took the loss";
    }
  } else {
    phrase = " pitched " + ip + " innings and took the loss";
    const int onBase = l.hitsAllowed + l.walksAllowed;
    // As with the winner, a later test replaces an earlier phrase: 2 earned runs and 4 hits over 8
    // innings meet both of the last two limits and end as a great outing.
    if (l.earned >= 6 && value < 3 && onBase >= 8) phrase = " was bombed, lasted only " + ip + " innings and took the loss";
    if (l.earned >= 6 && value < 6 && onBase >= 10) phrase = " pitched poorly for " + ip + " innings and took the loss";
    if (l.earned <= 3 && value >= 7) phrase = " pitched " + ip + " solid innings but took the loss";
    if (l.earned <= 2 && value >= 8 && l.hitsAllowed <= 5) phrase = " pitched a great " + ip + " innings but took the loss";
  }
  return who.name + phrase + GameLineClause(who, false) + RecordClause(false, wins, losses, playoff);
}

// The pitchers of record and their sides as the recap tells them.
struct Decisions {
  // The pitchers are roster indexes on their side, with 0 for none. DecisionsOf fills this struct
  // by position, so the order of the members must match its brace lists.
  int winningSide = 0, losingSide = 0, winner = 0, loser = 0, saver = 0;
  int winnerRecord = 0, loserRecord = 0, saverRecord = 0;  // 0: found by place
};

// Settles whose decision is told, the box's or the running game's, and may copy the box's answer
// back into the engine's game state.
Decisions DecisionsOf(const RecapRun& run) {
  const auto& s = Box().BoxSummary;
  auto& g = engine::TheGame();
  Decisions d{s.Get(bs::WinningSide), s.Get(bs::LosingSide), s.Get(bs::WinningPitcher), s.Get(bs::LosingPitcher),
              s.Get(bs::SavePitcher), s.Get(bs::WinnerRecordNumber), s.Get(bs::LoserRecordNumber),
              s.Get(bs::SaverRecordNumber)};
  const bool pageOrPaper = run.medium == RecapMedium::Page || run.medium == RecapMedium::Paper;
  if (pageOrPaper && run.currentGameReport && g.LeadingSide != 0) {
    // The game just played: its own pitchers of record stand.
    d = {g.LeadingSide, g.TrailingSide, g.WinningPitcher, g.LosingPitcher, g.SavePitcher, 0, 0, 0};
  } else if (pageOrPaper) {
    // A stored game: the side that scored fewer runs lost (a tie: the visitor).
    const int losing = s.Get(bs::Runs(2)) < s.Get(bs::Runs(1)) ? 2 : 1;
    // The stored record numbers belong to the sides as stored. When the score reverses those sides
    // the numbers would point into the wrong roster, so they are cleared and PitcherOfRecord goes
    // by roster index.
    if (losing != d.losingSide) d.winnerRecord = d.loserRecord = d.saverRecord = 0;
    d.losingSide = losing;
    d.winningSide = Other(losing);
  }
  if (run.medium == RecapMedium::Report && league::Game().GameInProgress) {
    // The game on the screen: its own pitchers of record stand.
    d = {g.LeadingSide, g.TrailingSide, g.WinningPitcher, g.LosingPitcher, g.SavePitcher, 0, 0, 0};
  } else if (!league::Game().GameInProgress && (run.medium == RecapMedium::Report || !run.currentGameReport)) {
    // The told game's decision becomes the engine's. This waits until no game is in progress,
    // because it would otherwise overwrite the pitchers of record of the game being played.
    g.LeadingSide = d.winningSide;
    g.TrailingSide = d.losingSide;
    g.WinningPitcher = d.winner;
    g.LosingPitcher = d.loser;
    g.SavePitcher = d.saver;
  }
  return d;
}

// The order winner, save, loser is also the order in which the random numbers are used, so moving
// a block would reword the others.
void WritePitchers(RecapOutput& out, int finalInning, const RecapRun& run) {
  const auto& s = Box().BoxSummary;
  const auto& h = Box().BoxHeader;
  const Decisions d = DecisionsOf(run);
  const int winningSide = d.winningSide, losingSide = d.losingSide;
  const int winner = d.winner, loser = d.loser, saver = d.saver;
  const bool playoff = s.Get(bs::PlayoffGame) == "Y";
  // A game without a decision has no pitcher of record to tell.
  if (winner >= 1 && (winningSide == 1 || winningSide == 2)) {
    const Pitcher who = PitcherOfRecord(winningSide, winner, d.winnerRecord);
    out.WriteRecapLine(RecapSection::Pitchers, winningSide, Abbreviation(winningSide), "", WinnerLine(who, s.Get(bs::Runs(Other(winningSide))), s.Get(bs::Errors(winningSide)),
                       h.Get(h.Tail(bh::WinningPitcherWins)), h.Get(h.Tail(bh::WinningPitcherLosses)), playoff), true);
    // Inside the winner's block on purpose of sense: a save belongs to the winning side and is not
    // told without a winning pitcher.
    if (saver >= 1)
      out.WriteRecapLine(RecapSection::Pitchers, winningSide, Abbreviation(winningSide), "",
                         SaveLine(PitcherOfRecord(winningSide, saver, d.saverRecord), finalInning,
                                  h.Get(h.Tail(bh::SavePitcherSaves)), playoff),
                         false);
  }
  if (loser >= 1 && (losingSide == 1 || losingSide == 2)) {
    const Pitcher who = PitcherOfRecord(losingSide, loser, d.loserRecord);
    out.WriteRecapLine(RecapSection::Pitchers, losingSide, Abbreviation(losingSide), "",
                       LoserLine(who, h.Get(h.Tail(bh::LosingPitcherWins)), h.Get(h.Tail(bh::LosingPitcherLosses)),
                                 playoff),
                       false);
  }
}

}  // namespace

// 20 outs give "6.2", 21 give "7", 2 give ".2" without a leading zero, and none give "0".
std::string RecapInningsText(int outs) {
  const int whole = outs / 3, rest = outs % 3;
  if (rest == 0) return std::to_string(whole);
  return (whole == 0 ? "" : std::to_string(whole)) + "." + std::to_string(rest);
}

std::uint64_t RecapSeed() {
  // The box's summary up to its first text: the clubs, the date and every inning's runs, hits and errors.
  const auto& bytes = Box().BoxSummary.bytes;
  std::uint64_t h = 1469598103934665603ull;
  // Mixes the bytes in one at a time, in order; the unsigned product wraps, which is well defined.
  // The same box thus gives the same seed. Changing the start value, the multiplier or the 400
  // would reword recaps of games already stored. The minimum keeps the loop inside a shorter
  // summary.
  for (std::size_t k = 0; k < std::min<std::size_t>(bytes.size(), 400); ++k) h = (h ^ bytes[k]) * 1099511628211ull;
  return h;
}

void BuildGameRecap(RecapOutput& out, const RecapRun& run) {
  const auto& box = Box();
  auto& g = engine::TheGame();
  const auto& h = box.BoxHeader;
  const auto& s = box.BoxSummary;
  // Buffers of another game tell nothing about this one.
  if (s.Get(bs::VisitorTeamNumber) != league::Game().SideTeamNumber[1] ||
      s.Get(bs::HomeTeamNumber) != league::Game().SideTeamNumber[2])
    return;
  const bool marked = h.Get(h.Tail(bh::RecapMark)) == bh::kRecapPresent;
  // The report stays silent, without even a heading, when the box has no recap mark or the game is
  // still being played.
  if (run.medium == RecapMedium::Report && (!marked || (!g.GameOver && league::Game().GameInProgress)))
    return;
  RecapDraws draws(RecapSeed(), run.queuedDraws);
  theDraws = &draws;
  theMedium = run.medium;
  // Clears the pointer on every way out, early returns included. It is declared after the draws
  // and so destroyed before them, which means theDraws never points at a dead object.
  struct Done {
    ~Done() { theDraws = nullptr, theMedium = RecapMedium::Report; }
  } done;
  out.WriteRecapHeading(run.medium == RecapMedium::Report ? "Recap" : "Game Recap");
  // The page and paper say that there is no recap; the file medium goes on without the mark.
  if ((run.medium == RecapMedium::Page || run.medium == RecapMedium::Paper) && !marked) {
    out.WriteRecapNotice("Game Recap - Not Available");
    return;
  }
  // Besides serving as the final inning below, this changes the engine's own inning to the one
  // stored in the box.
  g.Inning = s.Get(bs::Inning);
  if (g.Inning == 0 && run.medium == RecapMedium::Report) return;
  WriteInningRecapLines(out, g.Inning);
  out.WriteRecapSectionBreak();
  WriteBattingRecapLines(out, run);
  // A report on the current game ends after the batters. The exception is the page once the game
  // is done, which goes on to the pitchers of record.
  if (run.currentGameReport && !(run.medium == RecapMedium::Page && run.gameDone)) return;
  out.WriteRecapSectionBreak();
  WritePitchers(out, g.Inning, run);
}

std::string RecapLineText(RecapMedium medium, RecapSection section, const std::string& abbreviation,
                          const std::string& label, const std::string& text) {
  std::string line = abbreviation;
  line.resize(std::max<std::size_t>(line.size(), 4), ' ');
  if (section == RecapSection::Innings) {
    // The report text keeps its label in four characters, paper and the recap file in five.
    const std::size_t width = medium == RecapMedium::Report ? 4 : 5;
    // The label is set to the right: "9th:" fills a width of 4 and gets one blank at 5. An empty
    // label turns into blanks, which lines up later notes of the same half inning, and a longer
    // one is kept whole.
    line += label.size() < width ? std::string(width - label.size(), ' ') + label : label;
  }
  return line + text;
}

namespace {

class ReportTextOutput : public RecapOutput {
 public:
  void WriteRecapHeading(const std::string& text) override { out.End().Add(text).End().End(); }
  void WriteRecapNotice(const std::string& text) override { out.Add(text).End(); }
  void WriteRecapSectionBreak() override { out.End(); }
  // The side and the opening flag are ignored, since plain text has no use for them here.
  void WriteRecapLine(RecapSection section, int, const std::string& abbreviation, const std::string& label,
                      const std::string& text, bool) override {
    out.Add(RecapLineText(RecapMedium::Report, section, abbreviation, label, text)).End();
  }
  ReportText out;
};

}  // namespace

std::vector<std::string> GameRecapLines(bool currentGameReport) {
  ReportTextOutput text;
  RecapRun run;
  run.medium = RecapMedium::Report;
  run.currentGameReport = currentGameReport;
  // If the box belongs to another game or has no recap yet, this returns before writing anything.
  BuildGameRecap(text, run);
  // The text is given up to the call as an rvalue and must not be used afterwards.
  return std::move(text.out).Lines();
}

}  // namespace halvar::season
