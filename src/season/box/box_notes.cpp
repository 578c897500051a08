// The box score's batting and base-running notes.
#include "season/box/box_notes.h"

#include <algorithm>
#include <functional>

#include "engine/pitch/game_state.h"
#include "engine/results/common/play_values.h"
#include "league/files/game_globals.h"
#include "league/files/game_session.h"
#include "league/files/league_state.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "season/box/report_text.h"

namespace halvar::season {

namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace ps = records::playoff_stats;

constexpr std::size_t kWrapWidth = 76;  // items' text on one line before it wraps

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Playoff() { return league::Session().PlayoffGame == "Y"; }
records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }

std::string TeamLabel(int side) {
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
using FigureOf = std::function<Figure(int side, int p)>;

template <class F>
Figure BattingFigure(int side, int p, F field) {
  const auto& r = Player(side, p);
  if (Playoff()) {
    const auto& po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)];
    const auto& snap = engine::TheGame().GameStatLines[Z(side)][Z(p)];
    const int now = po.Batting(ps::kVsLeft).Get(field) + po.Batting(ps::kVsRight).Get(field);
    const int then = snap.Batting(ps::kVsLeft).Get(field) + snap.Batting(ps::kVsRight).Get(field);
    return {now - then, now};
  }
  return {r.BattingVsLeft(3).Get(field) + r.BattingVsRight(3).Get(field),
          r.BattingVsLeft(2).Get(field) + r.BattingVsRight(2).Get(field)};
}

template <class F>
Figure ExtrasFigure(int side, int p, F field) {
  if (Playoff()) {
    const int now = league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)].BattingExtra().Get(field);
    const int then = engine::TheGame().GameStatLines[Z(side)][Z(p)].BattingExtra().Get(field);
    return {now - then, now};
  }
  return {Player(side, p).BattingExtra(3).Get(field), Player(side, p).BattingExtra(2).Get(field)};
}

Figure ErrorFigure(int side, int p) {
  Figure f;
  for (int position = 1; position <= 9; ++position) {
    if (Playoff()) {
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

std::string Item(const std::string& name, Figure f, bool blankAfterName = false) {
  std::string item = name;
  if (blankAfterName) item += " ";
  if (f.game > 1) item += (blankAfterName ? "" : " ") + std::to_string(f.game);
  return item + "(" + std::to_string(f.season) + ")";
}

struct SummaryNote {
  std::string label;
  FigureOf figure{};
  bool trimLeading = false;     // the name without leading blanks too
  bool blankAfterLabel = false;
  bool blankAfterName = false;
  bool wraps = false;
  std::function<int(int side)> sideTotal{};  // when the side's total is not the sum of its players'
};

void WriteSummary(ReportText& out, const SummaryNote& note) {
  int totals[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side) {
    if (note.sideTotal) {
      totals[side] = note.sideTotal(side);
    } else {
      for (int p = 1; p <= 100; ++p) totals[side] += note.figure(side, p).game;
    }
  }
  if (totals[1] + totals[2] == 0) return;
  out.Add(note.label);
  if (note.blankAfterLabel) out.Add(" ");
  int written = 0;
  std::size_t lineText = 0;
  for (int side = 1; side <= 2; ++side) {
    if (totals[side] == 0) continue;
    for (int p = 1; p <= 100; ++p) {
      const Figure f = note.figure(side, p);
      if (f.game < 1) continue;
      if (note.wraps && lineText >= kWrapWidth) {
        out.End().Add(std::string(8, ' '));
        lineText = 0;
      }
      if (written > 0) out.Add(", ");
      ++written;
      const std::string raw = Player(side, p).Get(pr::ShortName);
      const std::string item = Item(note.trimLeading ? platform::Trim(raw) : platform::RTrim(raw), f, note.blankAfterName);
      lineText += item.size();
      out.Add(item);
    }
  }
  out.End();
}

// One line per stored event text; `labelEachLine`: every line names its side.
template <class Counts, class Texts>
void WriteEvents(ReportText& out, const std::string& label, const Counts& count, const Texts& text, bool labelEachLine) {
  bool first = true;
  for (int side = 1; side <= 2; ++side) {
    const int n = std::min(count(side), 50);
    for (int k = 1; k <= n; ++k) {
      out.Add(first ? label : std::string(4, ' '));
      first = false;
      if (k == 1 || labelEachLine)
        out.Add(TeamLabel(side) + " ");
      else
        out.Add(std::string(4, ' '));
      out.Add(text(side, k)).End();
    }
  }
}

void WriteRbiLines(ReportText& out) {
  int totals[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) totals[side] += BattingFigure(side, p, bl::RunsBattedIn).game;
  if (totals[1] + totals[2] == 0) return;
  out.Add("RBI-");
  for (int side = 1; side <= 2; ++side) {
    if (totals[side] == 0) continue;
    out.Tab(5).Add(TeamLabel(side) + " ");
    int written = 0;
    std::size_t lineText = 0;
    for (int p = 1; p <= 100; ++p) {
      const Figure f = BattingFigure(side, p, bl::RunsBattedIn);
      if (f.game < 1) continue;
      if (lineText >= kWrapWidth) {
        out.End().Add(std::string(8, ' '));
        lineText = 0;
      }
      out.Add(written == 0 ? " - " : ", ");
      ++written;
      const std::string item = Item(platform::RTrim(Player(side, p).Get(pr::ShortName)), f);
      lineText += item.size();
      out.Add(item);
    }
  }
  out.End();
}

void WritePickoffs(ReportText& out, const std::string& label, const std::function<Figure(int, int)>& figure) {
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Game().SideTeamNumber[Z(side)];
    for (int p = 1; p <= 100; ++p) {
      if (Player(side, p).Get(pr::TeamNumber) != team) continue;
      const Figure f = figure(side, p);
      if (f.game <= 0) continue;
      text += platform::Trim(Player(side, p).Get(pr::LastName));
      if (f.game > 1) text += " " + std::to_string(f.game);
      text += "(" + std::to_string(f.season) + "), ";
    }
  }
  if (text.empty()) return;
  text = platform::Trim(text);
  if (text.size() >= 4 && text.back() == ',') text.pop_back();
  out.Add(label + text).End();
}

}  // namespace

std::vector<std::string> BattingNotesLines(const BoxPreferences& pref) {
  auto& g = engine::TheGame();
  const auto& shared = engine::SharedGame();
  ReportText out;
  out.End();
  WriteSummary(out, {.label = "  E-", .figure = ErrorFigure, .sideTotal = [&](int side) { return g.ErrorsBySide[Z(side)]; }});
  WriteSummary(out, {.label = " 2B-", .figure = [](int s, int p) { return BattingFigure(s, p, bl::Doubles); }});
  WriteSummary(out, {.label = " 3B-", .figure = [](int s, int p) { return BattingFigure(s, p, bl::Triples); }});
  if (pref.HomeRunPitcher) {
    WriteEvents(out, " HR-", [&](int s) { return g.HomeRunCount[Z(s)]; },
                [&](int s, int k) { return g.HomeRunNotes[Z(s)][Z(k)]; }, true);
  } else {
    WriteSummary(out, {.label = " HR-",
                       .figure = [](int s, int p) { return BattingFigure(s, p, bl::HomeRuns); },
                       .trimLeading = true,
                       .blankAfterLabel = true});
  }
  if (pref.StealsOff) {
    WriteEvents(out, " SB-", [&](int s) { return shared.StolenBaseLineCount[Z(s)]; },
                [&](int s, int k) { return shared.StolenBaseLines[Z(k)][Z(s)]; }, true);
    WriteEvents(out, " CS-", [&](int s) { return shared.CaughtStealingLineCount[Z(s)]; },
                [&](int s, int k) { return shared.CaughtStealingLines[Z(k)][Z(s)]; }, false);
  } else {
    WriteSummary(out, {.label = " SB-", .figure = [](int s, int p) { return ExtrasFigure(s, p, be::StolenBases); }});
    WriteSummary(out, {.label = " CS-",
                       .figure = [](int s, int p) { return ExtrasFigure(s, p, be::CaughtStealing); },
                       .blankAfterName = true});
  }
  if (pref.Pickoffs) {
    WritePickoffs(out, "Pickoff(P)-", [](int s, int p) {
      return Figure{Player(s, p).Pitching(3).Get(pl::Pickoffs), Player(s, p).Pitching(2).Get(pl::Pickoffs)};
    });
    WritePickoffs(out, "Pickoff(C)-", [](int s, int p) {
      const auto& x = league::TeamLoader().GamePlayers2[Z(s)][Z(p)];
      return Figure{x.Get(records::player_extra::CatcherBytes, 3), x.Get(records::player_extra::CatcherBytes, 2)};
    });
  }
  const std::string interference = platform::Trim(shared.CatcherInterferenceNotes);
  if (interference.size() >= 4) out.Add("Catcher Int-" + interference).End();
  if (pref.RbiTotals) WriteRbiLines(out);
  if (pref.IntentionalWalksOff)
    WriteEvents(out, "IBB-", [&](int s) { return shared.IntentionalWalkCount[Z(s)]; },
                [&](int s, int k) { return shared.IntentionalWalkTexts[Z(s)][Z(k)]; }, false);
  int hitBatters = 0;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) {
      if (Playoff()) {
        hitBatters += BattingFigure(side, p, bl::HitByPitch).game;
      } else {
        hitBatters += Player(side, p).PitchingAllowedVsLeft(3).Get(bl::HitByPitch) +
                      Player(side, p).PitchingAllowedVsRight(3).Get(bl::HitByPitch);
      }
    }
  if (hitBatters > 0) {
    out.Add("HBP-");
    for (int i = 1; i <= std::min(shared.HitByPitchCount, engine::kHitByPitchTexts); ++i) {
      if (i > 1) out.Add(std::string(4, ' '));
      out.Add(shared.HitByPitchTexts[Z(i)]).End();
    }
    if (shared.HitByPitchCount < 1) out.End();
  }
  WriteSummary(out, {.label = " SF-",
                     .figure = [](int s, int p) { return BattingFigure(s, p, bl::SacrificeFlies); },
                     .wraps = true});
  return out.Lines();
}

}  // namespace halvar::season
