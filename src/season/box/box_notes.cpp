// The box score's batting and base-running notes.
#include "season/box/box_notes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/wall_clock.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "season/box/game_places.h"
#include "season/box/report_text.h"
#include "league/files/teams.h"
#include "league/files/parks.h"

namespace halvar::season {

namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace ps = records::playoff_stats;

constexpr char kDegree[] = "\xB0";  // the degree sign of the program's code page

constexpr std::size_t kWrapWidth = 76;  // items' text on one line before it wraps

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Playoff() { return engine::TheGame().Today.playoff; }
records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }

std::string TeamLabel(int side) {
  // A team number outside the table falls to its nearest end, so the lookup stays within the
  // table. The abbreviation is trimmed first and then set to three places, which keeps the notes'
  // columns in line.
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& club = league::League().teams.TeamTable[Z(std::clamp(team, 0, records::team::kTableTeams - 1))];
  return RightAligned(platform::Trim(club.Get(records::team::Abbreviation)), 3);
}

// A player's figure in this game and in the season (the playoff line in a
// playoff game, the game's part of it measured from the game's snapshot).
struct Figure {
  int game = 0;
  int season = 0;
};
// Plain functions, not std::function: a note asks for a figure of every place
// of both rosters.
using FigureOf = Figure (*)(int side, int p);

// Set 3 of a player's line is this game and set 2 the season, each split by hand and summed here.
// In the playoffs both figures come from the playoff line: totals of 4 and 3 against a snapshot of
// 3 and 2 give 7 - 5 = 2 for the game and 7 for the playoffs so far.
template <class F>
Figure BattingFigure(int side, int p, F field) {
  const auto& r = Player(side, p);
  if (Playoff()) {
    const auto& po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)];
    // The snapshot must date from before the game's part was added, the order
    // SnapshotPlayoffStatLines keeps for a resumed game.
    const auto& snap = engine::TheGame().GameStatLines[Z(side)][Z(p)];
    const int now = po.Batting(ps::kVsLeft).Get(field) + po.Batting(ps::kVsRight).Get(field);
    const int then = snap.Batting(ps::kVsLeft).Get(field) + snap.Batting(ps::kVsRight).Get(field);
    // Not held at 0: a total below its snapshot gives a negative game figure, which WriteSummary
    // counts as 0 in the side's total and does not list.
    return {now - then, now};
  }
  return {r.BattingVsLeft(3).Get(field) + r.BattingVsRight(3).Get(field),
          r.BattingVsLeft(2).Get(field) + r.BattingVsRight(2).Get(field)};
}

// The extras are one line, not two by hand, so total and snapshot are taken as they stand. Sets 3
// and 2 are again game and season.
template <class F>
Figure ExtrasFigure(int side, int p, F field) {
  if (Playoff()) {
    const int now = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].BattingExtra().Get(field);
    const int then = engine::TheGame().GameStatLines[Z(side)][Z(p)].BattingExtra().Get(field);
    return {now - then, now};
  }
  return {Player(side, p).BattingExtra(3).Get(field), Player(side, p).BattingExtra(2).Get(field)};
}

// Errors are kept by position, so a player who moved during the game has his added over all nine:
// one at position 4 and one at 6 show as 2.
Figure ErrorFigure(int side, int p) {
  Figure f;
  const bool playoff = Playoff();
  for (int position = 1; position <= 9; ++position) {
    if (playoff) {
      const int now = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].Fielding(position).Get(fl::Errors);
      f.game += now - engine::TheGame().GameStatLines[Z(side)][Z(p)].Fielding(position).Get(fl::Errors);
      f.season += now;
    } else {
      f.game += Player(side, p).Fielding(position, 3).Get(fl::Errors);
      f.season += Player(side, p).Fielding(position, 2).Get(fl::Errors);
    }
  }
  return f;
}

// The game's count is written only above 1: figures of 2 and 14 give "Smith 2(14)", and 1 and 14
// give "Smith(14)", or "Smith (14)" with `blankAfterName`. That flag has already put in the blank,
// so none is added before the count.
std::string Item(const std::string& name, Figure f, bool blankAfterName = false) {
  std::string item = name;
  if (blankAfterName) item += " ";
  if (f.game > 1) item += (blankAfterName ? "" : " ") + std::to_string(f.game);
  return item + "(" + std::to_string(f.season) + ")";
}

// What sets one note apart from the next; WriteSummary does the rest. Notes are built with
// designated initializers, which must name the fields in the order declared here, so moving a
// field can break the callers. `figure` has to be given: the listing calls it without a test.
struct SummaryNote {
  std::string label;
  FigureOf figure = nullptr;
  bool trimLeading = false;     // the name without leading blanks too
  bool blankAfterLabel = false;
  bool blankAfterName = false;
  bool wraps = false;
  std::size_t breakAbove = 0;  // when set, a line breaks once its items pass this many characters
  // This one may capture, unlike the plain function pointers around it: the errors' note reads the
  // game through a reference.
  std::function<int(int side)> sideTotal{};  // when the side's total is not the sum of its players'
  bool (*counted)(int side, int p) = nullptr;   // players the side totals count, when not all
  bool (*admitted)(int side, int p) = nullptr;  // players counted and listed, when not all
  std::string (*item)(int side, int p, Figure f) = nullptr;  // when not name[ n](season)
  void (*beforeList)(int side) = nullptr;  // runs as a listed side's items begin
};

// Only the places holding a figure of the game are asked: the others have
// none to count or list.
void WriteSummary(ReportText& out, const SummaryNote& note, const GamePlaces& places) {
  // Two passes: the totals decide whether the note and each side appear at all, then the items are
  // written. Sides are numbered 1 and 2, so place 0 stays unused.
  int totals[3] = {0, 0, 0};
  // The figures the totals read, kept for the listing: each is worked out once.
  Figure figures[3][101];
  // Tells a figure already worked out from one still at its zero default. Roster places run to
  // 100, hence 101.
  bool known[3][101] = {};
  for (int side = 1; side <= 2; ++side) {
    if (note.sideTotal) {
      // With a total of its own no figure is kept here, and the listing asks for each. The two may
      // differ: a side charged with 1 error while no player holds one gets the label and no name.
      totals[side] = note.sideTotal(side);
    } else {
      for (const int p : places.Of(side))
        if ((!note.counted || note.counted(side, p)) && (!note.admitted || note.admitted(side, p))) {
          figures[side][p] = note.figure(side, p);
          known[side][p] = true;
          // A negative figure adds nothing, so it cannot cancel another player's events: -1 and 1
          // total 1, and the side is still listed.
          totals[side] += std::max(0, figures[side][p].game);
        }
    }
  }
  // With no event on either side there is no line at all, not even the label.
  if (totals[1] + totals[2] == 0) return;
  out.Add(note.label);
  if (note.blankAfterLabel) out.Add(" ");
  int written = 0;
  std::size_t lineText = 0;
  for (int side = 1; side <= 2; ++side) {
    if (totals[side] == 0) continue;
    if (note.beforeList) note.beforeList(side);
    for (const int p : places.Of(side)) {
      if (note.admitted && !note.admitted(side, p)) continue;
      // A place refused by `counted` was not kept above and is worked out now. For the outfield
      // assists this means that a man of another club does not bring his side into the note, but
      // is listed once a teammate has.
      const Figure f = known[side][p] ? figures[side][p] : note.figure(side, p);
      if (f.game < 1) continue;
      // Checked before an item is added, so the item that passes the limit stays on its line.
      // `lineText` counts the items' characters without label or commas. With items of 10
      // characters the default breaks after eight (80 >= 76), while a `breakAbove` of 80 breaks
      // after nine (80 > 80 fails, 90 > 80 holds).
      if (note.wraps && (note.breakAbove > 0 ? lineText > note.breakAbove : lineText >= kWrapWidth)) {
        out.End().Add(std::string(8, ' '));
        lineText = 0;
      }
      // `written` runs over both sides, so the home side's first item follows a comma when the
      // visitors have been listed.
      if (written > 0) out.Add(", ");
      ++written;
      const std::string raw = Player(side, p).Get(pr::ShortName);
      const std::string item = note.item ? note.item(side, p, f)
                                         : Item(note.trimLeading ? platform::Trim(raw) : platform::RTrim(raw), f, note.blankAfterName);
      lineText += item.size();
      out.Add(item);
    }
  }
  out.End();
}

// One line per stored event text; `labelEachLine`: every line names its side.
template <class Counts, class Texts>
void WriteEvents(ReportText& out, const std::string& label, const Counts& count, const Texts& text, bool labelEachLine) {
  // Shared by both sides, so the label appears once, on the home side's first line when the
  // visitors have no event.
  bool first = true;
  for (int side = 1; side <= 2; ++side) {
    // At most 50 events a side are written, whatever the count says; the texts are fetched by
    // number from 1.
    const int n = std::min(count(side), 50);
    for (int k = 1; k <= n; ++k) {
      out.Add(first ? label : std::string(4, ' '));
      first = false;
      // A team label is set to three characters and a blank follows it; the four blanks below fill
      // the same width where it is not repeated.
      if (k == 1 || labelEachLine)
        out.Add(TeamLabel(side) + " ");
      else
        out.Add(std::string(4, ' '));
      out.Add(text(side, k)).End();
    }
  }
}

void WriteRbiLines(ReportText& out, const GamePlaces& places) {
  // The totals are worked out first, as in WriteSummary: a side without RBI gets no team label,
  // and with none on either side nothing is written.
  int totals[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side)
    for (const int p : places.Of(side)) totals[side] += BattingFigure(side, p, bl::RunsBattedIn).game;
  if (totals[1] + totals[2] == 0) return;
  out.Add("RBI-");
  for (int side = 1; side <= 2; ++side) {
    if (totals[side] == 0) continue;
    out.Tab(5).Add(TeamLabel(side) + " ");
    int written = 0;
    // Starts at 0 for each side, so the visitors' names do not count toward the home side's
    // wrapping. The team label and the separators are left out of the count as well.
    std::size_t lineText = 0;
    for (const int p : places.Of(side)) {
      const Figure f = BattingFigure(side, p, bl::RunsBattedIn);
      if (f.game < 1) continue;
      if (lineText >= kWrapWidth) {
        out.End().Add(std::string(8, ' '));
        lineText = 0;
      }
      // A side's first name follows a dash and the later ones commas, as in " - Smith 3(40),
      // Jones(12)".
      out.Add(written == 0 ? " - " : ", ");
      ++written;
      const std::string item = Item(platform::RTrim(Player(side, p).Get(pr::ShortName)), f);
      lineText += item.size();
      out.Add(item);
    }
  }
  out.End();
}

// Gathers both sides into one text and writes it if a name came of it. The figure is passed in, so
// the same code serves pitchers and catchers.
void WritePickoffs(ReportText& out, const std::string& label, const std::function<Figure(int, int)>& figure,
                   const GamePlaces& places) {
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Game().SideTeamNumber[Z(side)];
    for (const int p : places.Of(side)) {
      // A player whose club is not the side's is passed over, even if he holds pickoffs.
      if (Player(side, p).Get(pr::TeamNumber) != team) continue;
      const Figure f = figure(side, p);
      if (f.game <= 0) continue;
      text += platform::Trim(Player(side, p).Get(pr::LastName));
      if (f.game > 1) text += " " + std::to_string(f.game);
      text += "(" + std::to_string(f.season) + "), ";
    }
  }
  if (text.empty()) return;
  // Each entry ends in a comma and a blank: "Smith 2(5), " loses the blank to Trim and the comma
  // to pop_back. The shortest text left by then is four characters, "(1)," for an empty name.
  text = platform::Trim(text);
  if (text.size() >= 4 && text.back() == ',') text.pop_back();
  out.Add(label + text).End();
}

}  // namespace

// Finds the places with figures itself. A caller that wants the pitching notes as well can find
// them once and pass them to both.
std::vector<std::string> BattingNotesLines(const BoxPreferences& pref) {
  return BattingNotesLines(pref, PlacesWithGameFigures());
}

std::vector<std::string> BattingNotesLines(const BoxPreferences& pref, const GamePlaces& places) {
  auto& g = engine::TheGame();
  const auto& shared = engine::SharedGame();
  ReportText out;
  out.End();
  WriteSummary(out, {.label = "  E-", .figure = ErrorFigure, .sideTotal = [&](int side) { return g.ErrorsBySide[Z(side)]; }}, places);
  WriteSummary(out, {.label = " 2B-", .figure = [](int s, int p) { return BattingFigure(s, p, bl::Doubles); }}, places);
  WriteSummary(out, {.label = " 3B-", .figure = [](int s, int p) { return BattingFigure(s, p, bl::Triples); }}, places);
  // With HomeRunPitcher the game's stored home-run texts are written one to a line, each with its
  // side. Without it the hitters are listed from their figures, as the doubles are.
  if (pref.HomeRunPitcher) {
    WriteEvents(out, " HR-", [&](int s) { return g.HomeRunCount[Z(s)]; },
                [&](int s, int k) { return g.HomeRunNotes[Z(s)][Z(k)]; }, true);
  } else {
    WriteSummary(out, {.label = " HR-",
                       .figure = [](int s, int p) { return BattingFigure(s, p, bl::HomeRuns); },
                       .trimLeading = true,
                       .blankAfterLabel = true}, places);
  }
  // The stored lines are read from the process-wide shared values, which RestoreGame fills when it
  // is given no targets of its own. Their subscripts are line first, side second, the reverse of
  // the home-run notes.
  if (pref.StealsOff) {
    WriteEvents(out, " SB-", [&](int s) { return shared.StolenBaseLineCount[Z(s)]; },
                [&](int s, int k) { return shared.StolenBaseLines[Z(k)][Z(s)]; }, true);
    // Caught stealing names a side on its first line alone, while the steals name it on each.
    WriteEvents(out, " CS-", [&](int s) { return shared.CaughtStealingLineCount[Z(s)]; },
                [&](int s, int k) { return shared.CaughtStealingLines[Z(k)][Z(s)]; }, false);
  } else {
    WriteSummary(out, {.label = " SB-", .figure = [](int s, int p) { return ExtrasFigure(s, p, be::StolenBases); }}, places);
    WriteSummary(out, {.label = " CS-",
                       .figure = [](int s, int p) { return ExtrasFigure(s, p, be::CaughtStealing); },
                       .blankAfterName = true}, places);
  }
  // Pickoffs come from the player's game and season sets in a playoff game too, where steals and
  // hits turn to the playoff line.
  if (pref.Pickoffs) {
    WritePickoffs(out, "Pickoff(P)-", [](int s, int p) {
      return Figure{Player(s, p).Pitching(3).Get(pl::Pickoffs), Player(s, p).Pitching(2).Get(pl::Pickoffs)};
    }, places);
    WritePickoffs(out, "Pickoff(C)-", [](int s, int p) {
      const auto& x = league::TeamLoader().GamePlayers2[Z(s)][Z(p)];
      return Figure{x.Get(records::player_extra::CatcherBytes, 3), x.Get(records::player_extra::CatcherBytes, 2)};
    }, places);
  }
  // The stored note's own length decides, blanks included.
  if (shared.CatcherInterferenceNotes.size() >= 4)
    out.Add("Catcher Int-" + platform::Trim(shared.CatcherInterferenceNotes)).End();
  if (pref.RbiTotals) WriteRbiLines(out, places);
  if (pref.IntentionalWalksOff)
    WriteEvents(out, "IBB-", [&](int s) { return shared.IntentionalWalkCount[Z(s)]; },
                [&](int s, int k) { return shared.IntentionalWalkTexts[Z(s)][Z(k)]; }, false);
  // This sum decides just whether the note appears; its lines are the stored texts. A playoff game
  // counts the batters who were hit, measured from the snapshot. Another game counts those the
  // pitchers hit, from set 3 against both hands.
  int hitBatters = 0;
  const bool playoff = Playoff();
  for (int side = 1; side <= 2; ++side)
    for (const int p : places.Of(side)) {
      if (playoff) {
        hitBatters += BattingFigure(side, p, bl::HitByPitch).game;
      } else {
        hitBatters += Player(side, p).PitchingAllowedVsLeft(3).Get(bl::HitByPitch) +
                      Player(side, p).PitchingAllowedVsRight(3).Get(bl::HitByPitch);
      }
    }
  if (hitBatters > 0) {
    out.Add("HBP-");
    // Held to the size of the text array, as the count may be larger.
    for (int i = 1; i <= std::min(shared.HitByPitchCount, engine::kHitByPitchTexts); ++i) {
      if (i > 1) out.Add(std::string(4, ' '));
      out.Add(shared.HitByPitchTexts[Z(i)]).End();
    }
    // With no text stored the label's line is still open, and the next note would run on behind
    // it.
    if (shared.HitByPitchCount < 1) out.End();
  }
  WriteSummary(out, {.label = " SF-",
                     .figure = [](int s, int p) { return BattingFigure(s, p, bl::SacrificeFlies); },
                     .wraps = true}, places);
  // The lines are taken out of `out`, which must not be used after this.
  return std::move(out).Lines();
}

namespace {

// These three hand out records open for writing, which the repairs below need. LeftOnBaseOf and
// PoorPlayFigure read through std::as_const instead.
records::PlayoffStatsRecord& Playoffs(int side, int p) { return league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)]; }
records::PlayoffStatsRecord& Snapshot(int side, int p) { return engine::TheGame().GameStatLines[Z(side)][Z(p)]; }
records::PlayerExtraRecord& Extra(int side, int p) { return league::TeamLoader().GamePlayers2[Z(side)][Z(p)]; }

// A playoff figure measured from the game's snapshot; a total below its
// snapshot (a damaged line) counts as no event of this game.
Figure FromSnapshot(int now, int then) { return {std::max(0, now - then), now}; }

// In the playoffs FromSnapshot holds the game's part at 0 or above, where BattingFigure lets it go
// negative.
template <class F>
Figure PitchingFigure(int side, int p, F field) {
  if (Playoff()) return FromSnapshot(Playoffs(side, p).Pitching().Get(field), Snapshot(side, p).Pitching().Get(field));
  return {Player(side, p).Pitching(3).Get(field), Player(side, p).Pitching(2).Get(field)};
}

// A snapshot above the total is lowered to it, in every game and at every
// place (whether or not it holds a figure), as a side's wild pitches are listed.
void LowerWildPitchSnapshots(int side) {
  // The scan reads through const, and a record is opened for writing only where its snapshot is
  // too high.
  const auto& g = std::as_const(engine::TheGame());
  const auto& playoffs = std::as_const(league::TeamLoader().GamePlayoffStats);
  for (int p = 1; p <= 100; ++p) {
    const int total = playoffs[Z(side)][Z(p)].Pitching().Get(pl::WildPitches);
    // A snapshot of 5 over a total of 3 becomes 3, so subtracting the two gives 0 rather than -2.
    if (g.GameStatLines[Z(side)][Z(p)].Pitching().Get(pl::WildPitches) > total)
      Snapshot(side, p).Pitching().Set(pl::WildPitches, static_cast<std::uint8_t>(std::max(0, total)));
  }
}

Figure WildPitchFigure(int side, int p) { return PitchingFigure(side, p, pl::WildPitches); }

// Passed balls stand in the player's record by set, not in his fielding lines, so no sum over
// positions is needed.
Figure PassedBallFigure(int side, int p) {
  if (Playoff()) return FromSnapshot(Playoffs(side, p).Get(ps::PassedBalls), Snapshot(side, p).Get(ps::PassedBalls));
  return {Player(side, p).Get(pr::PassedBalls, 3), Player(side, p).Get(pr::PassedBalls, 2)};
}

// Sums positions `from` to `to`, both included: 1 to 9 for great plays, 7 to 9 for the outfield's
// assists. In the playoffs each position is held at 0 by itself, so differences of -1 and 2 give
// 2, not 1.
template <class F>
Figure FieldingSum(int side, int p, F field, int from, int to) {
  Figure f;
  const bool playoff = Playoff();
  for (int position = from; position <= to; ++position) {
    if (playoff) {
      const Figure one = FromSnapshot(Playoffs(side, p).Fielding(position).Get(field),
                                      Snapshot(side, p).Fielding(position).Get(field));
      f.game += one.game, f.season += one.season;
    } else {
      f.game += Player(side, p).Fielding(position, 3).Get(field);
      f.season += Player(side, p).Fielding(position, 2).Get(field);
    }
  }
  return f;
}

// The repairs run in every game: a current-game count outside 0 to 10, and a
// playoff total 11 or more above its snapshot, are damaged and cleared.
Figure PoorPlayFigure(int side, int p) {
  Figure f;
  const bool playoff = Playoff();
  // Read as it is: a record taken for writing is kept for the posting's undo.
  const auto& x = std::as_const(league::TeamLoader().GamePlayers2[Z(side)])[Z(p)];
  const auto& po = std::as_const(league::TeamLoader().GamePlayoffStats[Z(side)])[Z(p)];
  const auto& snap = std::as_const(engine::TheGame()).GameStatLines[Z(side)][Z(p)];
  for (int position = 1; position <= 9; ++position) {
    const auto now = records::player_extra::PoorPlays(Z(position), 3);
    // The repair comes before the count is added below: `x` refers to the same record, so a
    // cleared count is what gets read. Extra, which opens the record for writing, is called just
    // for a count out of range.
    if (x.Get(now) < 0 || x.Get(now) > 10) Extra(side, p).Set(now, 0);
    // A total of 15 over a snapshot of 3 differs by 12 and is cleared, after which FromSnapshot
    // gives 0 for both figures. A difference of 10 is still believed.
    if (po.Get(ps::PoorPlays, Z(position)) - snap.Get(ps::PoorPlays, Z(position)) >= 11)
      Playoffs(side, p).Set(ps::PoorPlays, Z(position), 0);
    if (playoff) {
      const Figure one = FromSnapshot(po.Get(ps::PoorPlays, Z(position)), snap.Get(ps::PoorPlays, Z(position)));
      f.game += one.game, f.season += one.season;
    } else {
      f.game += x.Get(now);
      f.season += x.Get(records::player_extra::PoorPlays(Z(position), 2));
    }
  }
  // A season figure of 0 takes the game's, so a player with 1 poor play in the game and none in
  // the season shows "(1)" and not "(0)".
  if (f.season == 0) f.season = f.game;
  return f;
}

// Outside the playoffs the record has a counter for the game itself. In them the game's part is
// the playoff total above its snapshot, and the total is dropped.
int LeftOnBaseOf(int side, int p) {
  if (Playoff())
    return FromSnapshot(std::as_const(league::TeamLoader().GamePlayoffStats[Z(side)])[Z(p)].Get(ps::LeftOnBase),
                        std::as_const(engine::TheGame()).GameStatLines[Z(side)][Z(p)].Get(ps::LeftOnBase)).game;
  return std::as_const(league::TeamLoader().GamePlayers2[Z(side)])[Z(p)].Get(records::player_extra::LeftOnBaseGame);
}

std::string CityOf(int side) { return league::StoredClubCity(league::Game().SideTeamNumber[Z(side)]); }

void WriteLobSides(ReportText& out) {
  // A side's figure outside 0 to 100 is set to 0 in the game itself, and before the sum is tested.
  // Figures of -5 and 5 would otherwise add to 0 and drop the whole line.
  auto& g = engine::TheGame();
  for (int side = 1; side <= 2; ++side)
    if (g.LeftOnBase[Z(side)] < 0 || g.LeftOnBase[Z(side)] > 100) g.LeftOnBase[Z(side)] = 0;
  if (g.LeftOnBase[1] + g.LeftOnBase[2] <= 0) return;
  out.Add("LOB-");
  for (int side = 1; side <= 2; ++side)
    if (g.LeftOnBase[Z(side)] >= 1)
      out.Add(platform::RTrim(CityOf(side)) + " " + std::to_string(g.LeftOnBase[Z(side)]) + " ");
  out.End();
}

// The figure in brackets is the side's own, those behind the names are each batter's, and nothing
// here makes them agree. Unlike the RBI lines, a side whose batters have none still gets its label
// once the other side has some.
void WriteLobBatters(ReportText& out, const GamePlaces& places) {
  auto& g = engine::TheGame();
  int totals[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side)
    for (const int p : places.Of(side)) totals[side] += LeftOnBaseOf(side, p);
  if (totals[1] + totals[2] <= 0) return;
  out.Add("LOB-");
  for (int side = 1; side <= 2; ++side) {
    out.Tab(5).Add(TeamLabel(side) + "(" + std::to_string(g.LeftOnBase[Z(side)]) + ") ");
    int written = 0;
    // Most left on base first (1 to 50 are listed), by roster place within a count.
    std::vector<std::pair<int, int>> listed;  // count, place
    if (totals[side] > 0)
      for (const int p : places.Of(side))
        if (const int v = LeftOnBaseOf(side, p); v >= 1 && v <= 50)
          listed.emplace_back(v, p);
    // The sort must be stable: that is what keeps equal counts in the order the places came in.
    // Places 4, 9 and 12 with 2, 3 and 2 come out as 9, 4, 12.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [v, p] : listed) {
      out.Add(written++ == 0 ? " - " : ", ");
      out.Add(platform::RTrim(Player(side, p).Get(pr::ShortName)) + (v > 1 ? " " + std::to_string(v) : ""));
    }
    out.End();
  }
}

// The moment the box score was written, by the computer's clock.
std::string StampText() {
  const std::time_t now = platform::WallClock();
  std::tm local{};
  // The time is broken down into the struct above, not into the static one that plain localtime
  // shares among its callers.
  localtime_r(&now, &local);
  char buffer[64];
  // tm_mon counts from 0 and tm_year from 1900, so 3 prints as 04 and 99 as 1999.
  std::snprintf(buffer, sizeof buffer, "    (%02d-%02d-%04d %02d:%02d:%02d)  ", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

std::string ParkNameOfGame() {
  const int park = league::Game().ParkIndex;
  const auto& parks = league::League().parks.ParkTable;
  // Stays empty when the park number is below 1 or past the table; ParkNameInSeason is asked all
  // the same.
  std::string name;
  if (park >= 1 && park < static_cast<int>(parks.size())) name = platform::Trim(parks[Z(park)].Get(records::park::ParkName));
  // Side 2 is the home side, and its club's year is taken as the season. The team number is held
  // within the table, as in TeamLabel.
  const int team = league::Game().SideTeamNumber[2];
  const int year = league::League().teams.TeamTable[Z(std::clamp(team, 0, records::team::kTableTeams - 1))].Get(records::team::Year);
  // Park 10 goes by its former name up to the home club's 1961 season, as
  // the game screen's title and the announcer name it.
  return league::ParkNameInSeason(park, year, name);
}

std::string Upper(std::string text) {
  // toupper needs a value that fits an unsigned char. A code page character above 127 can be
  // negative as a plain char, hence the cast.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<std::string> PitchingNotesLines(const BoxPreferences& pref) {
  return PitchingNotesLines(pref, PlacesWithGameFigures());
}

std::vector<std::string> PitchingNotesLines(const BoxPreferences& pref, const GamePlaces& places) {
  ReportText out;
  WriteSummary(out, {.label = " SH-",
                     .figure = [](int s, int p) { return BattingFigure(s, p, bl::SacrificeHits); },
                     .wraps = true,
                     .breakAbove = 80}, places);
  // The snapshots are lowered as a side's list begins, when its figures have already been taken,
  // so the items written do not depend on the repair.
  WriteSummary(out, {.label = " WP-",
                     .figure = WildPitchFigure,
                     .wraps = true,
                     .breakAbove = 80,
                     .beforeList = LowerWildPitchSnapshots}, places);
  WriteSummary(out, {.label = " BK-",
                     .figure = [](int s, int p) { return PitchingFigure(s, p, pl::Balks); },
                     .wraps = true,
                     .breakAbove = 80}, places);
  // Players without a lineup entry are left out of both the total and the list. The item puts a
  // blank after the name and drops the total in the playoffs: figures of 2 and 5 give "Smith
  // 2(5)", or "Smith 2" in a playoff game.
  WriteSummary(out, {.label = " PB-",
                     .figure = PassedBallFigure,
                     .admitted = [](int s, int p) { return engine::TheGame().LineupEntryByPlayer[Z(s)][Z(p)] >= 1; },
                     .item = [](int s, int p, Figure f) {
                       std::string item = platform::Trim(Player(s, p).Get(pr::ShortName)) + " ";
                       if (f.game > 1) item += std::to_string(f.game);
                       if (!Playoff()) item += "(" + std::to_string(f.season) + ")";
                       return item;
                     }}, places);
  // PoorPlayFigure does its repairs while this note is being made, so with GreatPlays off no
  // poor-play count is touched here.
  if (pref.GreatPlays) {
    WriteSummary(out, {.label = "Great-",
                       .figure = [](int s, int p) { return FieldingSum(s, p, fl::GreatPlays, 1, 9); }}, places);
    WriteSummary(out, {.label = "Poor-", .figure = PoorPlayFigure}, places);
  }
  if (pref.OutfieldAssists)
    WriteSummary(out, {.label = "OfA-",
                       .figure = [](int s, int p) { return FieldingSum(s, p, fl::Assists, 7, 9); },
                       .counted = [](int s, int p) {
                         return Player(s, p).Get(pr::TeamNumber) == league::Game().SideTeamNumber[Z(s)];
                       }}, places);
  // One LOB note or the other: batter by batter with the side's figure in brackets, or the two
  // sides' figures alone. The second also resets a side's figure that is out of range.
  if (pref.LobSummary)
    WriteLobBatters(out, places);
  else
    WriteLobSides(out);
  return std::move(out).Lines();
}

std::vector<std::string> GameInformationLines() {
  auto& g = engine::TheGame();
  const auto& f = engine::Finder();
  ReportText out;
  // Leaves its line open, so double plays and triple plays share one; an End further down closes
  // it.
  auto plays = [&](const std::string& label, const auto& counts) {
    if (counts[1] + counts[2] < 1) return;
    out.Add(label);
    for (int side = 1; side <= 2; ++side)
      if (counts[Z(side)] >= 1) out.Add(platform::RTrim(CityOf(side)) + " " + std::to_string(counts[Z(side)]) + " ");
  };
  plays(" DP-", g.DoublePlaysTurned);
  plays(" TP-", g.TriplePlaysTurned);
  const int gwrbiSide = g.GameWinningRbiBatter[0], gwrbi = g.GameWinningRbiBatter[1];
  if (gwrbi > 0) {
    out.End();
    // The name needs a side of 1 or 2 and a place of at most 100. With a batter's number but a
    // side of 0, as TakeRead leaves it for a bad side, the label stands alone.
    const std::string name = gwrbiSide >= 1 && gwrbiSide <= 2 && gwrbi <= 100 ? Player(gwrbiSide, gwrbi).Get(pr::ShortName) : "";
    out.Add("GWRBI-" + platform::Trim(name)).End();
  }
  out.End().End();
  out.Add("Game MVP:" + g.MvpName).End();
  if (!g.InjuryNotes.empty()) out.Add("Injury:" + g.InjuryNotes).End();
  // A reference, so the trimmed text stays in the game. One comma at most is taken from each end:
  // ",Smith,Jones," becomes "Smith,Jones".
  std::string& ejections = g.EjectionNotes;
  ejections = platform::Trim(ejections);
  if (!ejections.empty() && ejections.front() == ',') ejections.erase(0, 1);
  if (!ejections.empty() && ejections.back() == ',') ejections.pop_back();
  if (!ejections.empty()) out.Add("Ejection:" + ejections).End();
  out.End();

  out.Add(ParkNameOfGame());
  if (g.DoubleheaderGame == 1) out.Add("     Game 1");
  // The first game's winner is named first: runs of 5 and 2 put the visitors ahead, 2 and 5 the
  // home side. Equal runs name the home side first.
  if (g.DoubleheaderGame2 == 1) {
    const int v = g.DoubleheaderFirstGameRuns[1], h = g.DoubleheaderFirstGameRuns[2];
    const std::string visitors = platform::Trim(TeamLabel(1)) + " " + std::to_string(v);
    const std::string home = platform::Trim(TeamLabel(2)) + " " + std::to_string(h);
    out.Add("     Game 2 (Game 1 - " + (v > h ? visitors + ", " + home : home + ", " + visitors) + ")");
  }
  if (league::League().rules.LeagueRules.Get(records::league_rules::BoxDateTimeStamp) == 1) out.Add(StampText());
  out.Add("     Time " + std::to_string(f.TimeOfGameHours) + ":" + f.TimeOfGameMinutesText + ", " +
          std::to_string(f.GameStartWeather.Temperature) + kDegree);
  // The weather at the start and the present precipitation both count for the sky. "Rain" at both
  // gives the sky and then the rain; "Rain" at the start and "None" now gives the rain alone.
  // "Dome" gives no sky but is itself printed, and a start of "None" gives neither.
  const std::string startPrecipitation = f.GameStartWeather.Precipitation;
  if (Upper(startPrecipitation) != "DOME" && Upper(startPrecipitation) != "NONE" && Upper(g.Precipitation) != "NONE")
    out.Add(", " + f.GameStartWeather.SkyCondition);
  if (startPrecipitation != "None") out.Add(", " + startPrecipitation);
  if (f.GameStartWeather.WindSpeed > 0)
    out.Add(", Wind: " + std::to_string(f.GameStartWeather.WindSpeed) + " MPH " + f.GameStartWeather.WindDirection);
  out.Add("  ");
  // A kind that is neither day nor night is captioned as a playoff game, whatever Today.playoff
  // says.
  out.Add(g.DayNight == league::DayNight::Day     ? "Day Game"
          : g.DayNight == league::DayNight::Night ? "Night Game"
                                                  : "Playoff Game");
  out.End();
  return std::move(out).Lines();
}

}  // namespace halvar::season
