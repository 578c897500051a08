/*
 * Turns the words of a draft command into calls on the draft's other modules, and their results
 * into printed lines and an exit code: 0 done, 1 refused or failed, 2 wrongly typed. DraftCommand
 * picks a handler by the second word, and the handler reads its own words from the third on.
 * Handlers share the one league and the one draft state, so their order matters: words parsed
 * first, then the draft log and the pool loaded, then the state checked, and writing started only
 * after that. Names are held in code page 1252 inside the league and converted only where they
 * enter or leave.
 */
#include "draft/draft_command.h"

#include <cstdio>
#include <cstdlib>

#include "devtools/club_argument.h"
#include "draft/draft_order.h"
#include "draft/draft_reports.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/eligibility.h"
#include "draft/managers.h"
#include "draft/new_league.h"
#include "draft/pool.h"
#include "league/files/league_state.h"
#include "league/files/command_words.h"
#include "league/files/run_access.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::draft {

namespace pl = records::player;
namespace tm = records::team;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Stored names are code page 1252 while the terminal side is UTF-8, so league text passes through
// here just before printing; converting it twice would garble accented letters.
std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// The usage text ends in its own line break, so none is added here.
int Usage() {
  std::fprintf(stderr, "usage: halvar-sim %s", DraftUsage().c_str());
  return 2;
}

// Expects the message in code page 1252, since it converts the whole of it; a stored name can
// therefore be put into a message as it stands.
int Fail(const std::string& message) {
  std::fprintf(stderr, "halvar-sim: draft: %s\n", Out(message).c_str());
  return 1;
}

// A wrong club, player or number on the command line: a usage exit.
int Wrong(const std::string& message) {
  // Fail is called for its printing only; its 1 is dropped, and the 2 lets a caller tell a
  // mistyped command from one the league refused.
  Fail(message);
  return 2;
}

// Nothing but digits with an optional leading minus passes: "12a", "+5", "-" and "" all give no
// value. The cut at 9 characters keeps atoi within an int, as 999999999 still fits, so the range
// test works on a true number.
std::optional<int> Whole(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::size_t at = text[0] == '-' ? 1 : 0;
  if (at == text.size()) return std::nullopt;
  for (; at < text.size(); ++at)
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
  const int v = std::atoi(text.c_str());
  if (v < low || v > high) return std::nullopt;
  return v;
}

// The index goes straight into the team table, so callers hand over a club number taken from the
// order, the city list or the open pick.
std::string City(int team) { return platform::Trim(league::League().teams.TeamTable[Z(team)].Get(tm::City)); }
// Reads the pool in memory, so Loaded() must have succeeded first and the record must lie within
// the pool's count.
std::string PlayerName(int record) {
  const auto& p = league::League().rules.DatabasePlayers[Z(record)];
  return platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
}

void PrintPick(int round, int pick, int team, int record) {
  std::printf("round %d pick %d: %s takes %s (%d)\n", round, pick, Out(City(team)).c_str(),
              Out(PlayerName(record)).c_str(), record);
}

// The log is read anew on each call, but the pool only when it is not yet marked as loaded. Taking
// back a pick clears that mark, which is what forces a fresh read there.
bool Loaded() {
  if (!ReadDraftLog()) return false;
  return league::League().rules.AgentsLoaded || LoadAgents();
}

int NewLeague(const std::vector<std::string>& a) {
  // A name beginning with "--" is refused, so that a forgotten NAME does not create a league
  // called after an option.
  if (a.size() < 3 || a[2].starts_with("--")) return Usage();
  NewLeagueOptions o;
  o.name = platform::Utf8ToCp1252(a[2]);
  o.year = league::League().folders.EditionYear;
  for (std::size_t i = 3; i < a.size(); ++i) {
    // Each option tests that its values are present; one that lacks them falls through to the last
    // branch and ends in the usage text.
    if (a[i] == "--teams-from" && i + 1 < a.size()) {
      o.teamsFrom = platform::Utf8ToCp1252(a[++i]);
    } else if (a[i] == "--teams" && i + 3 < a.size()) {
      // All three numbers are parsed before any is used, so one bad value leaves the options
      // untouched. "--teams 2 3 5" asks for 2 leagues of 3 divisions with 5 clubs each, 30 clubs.
      const auto l = Whole(a[i + 1], 1, 2), d = Whole(a[i + 2], 1, 4), t = Whole(a[i + 3], 1, 10);
      if (!l || !d || !t) return Wrong("--teams takes leagues 1 or 2, divisions 1 to 4 and clubs a division 1 to 10");
      o.generateTeams = true;
      o.leagues = *l;
      o.divisions = *d;
      o.teamsPerDivision = *t;
      // Steps over the three values; the loop's own increment then moves past the option itself.
      i += 3;
    } else if (a[i] == "--players-from" && i + 1 < a.size()) {
      o.playersFrom = platform::Utf8ToCp1252(a[++i]);
    } else if (a[i] == "--year" && i + 1 < a.size()) {
      const auto y = Whole(a[++i], 1880, 2050);
      if (!y) return Wrong("--year takes a year from 1880 to 2050");
      o.year = *y;
    } else {
      return Usage();
    }
  }
  // Tested after the loop because the two options may come in either order.
  if (o.generateTeams && !o.teamsFrom.empty()) return Wrong("give either --teams-from or --teams, not both");
  const NewLeagueResult r = CreateNewDraftLeague(o);
  if (!r.done) return Fail(r.message);
  std::printf("%s %s: %d clubs, %d players", r.message.c_str(), Out(r.folder).c_str(), r.teams, r.players);
  if (r.partialRecords > 0) std::printf(" (%d partial records of traded players left out)", r.partialRecords);
  std::printf("; it is now the current league\n");
  return 0;
}

int Order(const std::vector<std::string>& a) {
  std::optional<int> rounds;
  // 0 stands for "not given" and becomes standard further down; a loop style stored earlier is not
  // carried over.
  int style = 0;
  bool random = false;
  for (std::size_t i = 2; i < a.size(); ++i) {
    if (a[i] == "--rounds" && i + 1 < a.size()) {
      rounds = Whole(a[++i], 1, log_fields::kRounds);
      if (!rounds) return Wrong("--rounds takes a number from 1 to 50");
    } else if (a[i] == "--style" && i + 1 < a.size()) {
      const std::string s = a[++i];
      if (s == "standard") style = log_fields::kStandardStyle;
      else if (s == "loop") style = log_fields::kLoopStyle;
      else return Wrong("--style takes standard or loop, not '" + s + "'");
    } else if (a[i] == "--random") {
      random = true;
    } else {
      return Usage();
    }
  }
  if (!rounds) return Usage();
  if (TeamsByCity().empty()) return Fail("There are no teams in this league!");
  if (!ReadDraftLog()) return 1;
  auto& log = Draft().Log;
  // Runs over the rounds of the stored log, before the new round count replaces it, and over every
  // pick place rather than just the active clubs. A single made pick blocks a new order, since the
  // clubs would shift under players already taken.
  for (int r = 1; r <= RoundsInUse(); ++r)
    for (int p = 1; p <= log_fields::kPicks; ++p)
      if (PickedAt(r, p) > 0) return Fail("The draft has already begun!");
  if (!league::StartWriting()) return 1;
  // Round count and style must be in the log before the order is filled: the filling reads both to
  // copy round 1 into the later rounds. With 10 clubs and loop, the club at pick 1 lands on pick
  // 10 in round 2 and on pick 1 again in round 3.
  log.Set(log_fields::RoundCount, *rounds);
  log.Set(log_fields::DraftStyle, style != 0 ? style : log_fields::kStandardStyle);
  if (random) {
    if (const std::string why = RandomDraftOrder(); !why.empty()) return Fail(why);
  } else {
    FillOrderByCity();
  }
  if (!WriteDraftLog()) return 1;
  std::printf("%d rounds, %s order%s:\n", *rounds,
              log.Get(log_fields::DraftStyle) == log_fields::kLoopStyle ? "loop" : "standard", random ? ", at random" : "");
  // Only round 1 is listed, as the other rounds follow from it by the style.
  const int teams = static_cast<int>(TeamsByCity().size());
  for (int p = 1; p <= teams; ++p) std::printf("  pick %d: %s\n", p, Out(City(OrderAt(1, p))).c_str());
  return 0;
}

int Managers(const std::vector<std::string>& a) {
  if (a.size() < 4 || a[2] != "--computer") return Usage();
  std::vector<int> clubs;
  bool all = false, none = false;
  // Every club is resolved before the log is read or writing starts, so one unknown name changes
  // no manager.
  for (std::size_t i = 3; i < a.size(); ++i) {
    if (a[i] == "all") {
      all = true;
      continue;
    }
    if (a[i] == "none") {
      none = true;
      continue;
    }
    const int club = devtools::ClubFromArgument(a[i]);
    if (club == 0) return Wrong(devtools::NoClubMessage(a[i]));
    clubs.push_back(club);
  }
  if (!ReadDraftLog() || !league::StartWriting()) return 1;
  // "none" outweighs the rest: with it the club list is emptied and "all" is switched off,
  // wherever it stands among the words.
  if (!SetManagers(none ? std::vector<int>{} : clubs, all && !none)) return 1;
  for (int t : TeamsByCity())
    std::printf("  %s: %s\n", Out(City(t)).c_str(),
                Draft().Log.Get(log_fields::GeneralManagerKind, Z(t)) == log_fields::kComputerManager ? "Computer"
                                                                                                      : "Human");
  return 0;
}

int Run(const std::vector<std::string>& a) {
  // 0 means no --pause was given, in which case a valid stored mode stays in force.
  int pause = 0;
  for (std::size_t i = 2; i < a.size(); ++i) {
    if (a[i] == "--pause" && i + 1 < a.size()) {
      const std::string p = a[++i];
      if (p == "pick") pause = log_fields::kPauseAfterPick;
      else if (p == "round") pause = log_fields::kPauseAfterRound;
      else if (p == "draft") pause = log_fields::kPauseAfterDraft;
      else return Wrong("--pause takes pick, round or draft, not '" + p + "'");
    } else {
      return Usage();
    }
  }
  if (!Loaded()) return 1;
  auto& log = Draft().Log;
  if (RoundsInUse() == 0) return Fail("The draft has no order: set it with draft order --rounds N.");
  if (!league::StartWriting()) return 1;
  const int stored = log.Get(log_fields::PauseMode);
  // The log is written here only when the mode really changes. A stored value outside 1 to 3 is
  // replaced in memory by a pause after the draft, so the run starts with a mode it knows.
  if (pause != 0 && pause != stored) {
    log.Set(log_fields::PauseMode, pause);
    if (!WriteDraftLog()) return 1;
  } else if (stored < 1 || stored > 3) {
    log.Set(log_fields::PauseMode, log_fields::kPauseAfterDraft);
  }
  log.Set(log_fields::DraftMode, log_fields::kRoundByRound);
  const RunResult r = ContinueDraft([](const RunEvent& e) {
    if (e.kind == RunEvent::Picked) PrintPick(e.round, e.pick, e.team, e.record);
    else std::printf("round %d pick %d: %s passed (its roster is full)\n", e.round, e.pick, Out(City(e.team)).c_str());
    // Flushed after each event, so the lines show up as the picks happen even through a pipe, and
    // a run that is cut off has already shown them.
    std::fflush(stdout);
  });
  // The state is read after the run, so round, pick and club below are those where it stopped.
  // Running out of free agents counts as a normal end with exit code 0; an unknown manager kind or
  // a failure gives 1.
  auto& d = Draft();
  switch (r.stop) {
    case RunStop::Complete: std::printf("%s\n", r.message.c_str()); return 0;
    case RunStop::Paused:
    case RunStop::PersonOnClock:
      // A pause after the last pick: nobody is on the clock; the next run tells it complete.
      if (d.DraftTeamNumber == 0) {
        std::printf("Draft Complete\n");
        return 0;
      }
      std::printf("round %d pick %d: %s is on the clock%s\n", d.DraftRound, d.DraftPick,
                  Out(City(d.DraftTeamNumber)).c_str(),
                  r.stop == RunStop::PersonOnClock ? " (a person's pick: draft pick PLAYER)" : "");
      return 0;
    case RunStop::NoFreeAgents: std::printf("%s\n", r.message.c_str()); return 0;
    case RunStop::OddManager:
      std::printf("round %d pick %d: %s has no general manager the run knows; it stopped\n", d.DraftRound, d.DraftPick,
                  Out(City(d.DraftTeamNumber)).c_str());
      return 1;
    case RunStop::Failed: return Fail(r.message);
  }
  return 1;
}

// A person's pick for the club on the clock: by record number, or by last name.
int Pick(const std::vector<std::string>& a) {
  if (a.size() != 3) return Usage();
  if (!Loaded()) return 1;
  // Sets the round, pick and club on the clock that the lines below read; club 0 means no pick is
  // open.
  ScanForOpenPick();
  auto& d = Draft();
  if (d.DraftTeamNumber == 0) return Fail("No pick is open: the draft is complete.");
  int record = 0;
  // A number within the pool's limit is taken as a record number; anything else, a number out of
  // range included, is looked up as a last name.
  if (const auto n = Whole(a[2], 1, kPoolLimit)) {
    record = *n;
  } else {
    const std::string wanted = platform::Utf8ToCp1252(a[2]);
    // The search ends at the first draftable match in record order and ignores case. Where two
    // free agents share a last name the lower record is taken, so the other can be had only by
    // number.
    for (int i = 1; i <= league::League().rules.DatabasePlayerCount && record == 0; ++i)
      if (IsDraftable(i) && platform::EqualsIgnoreCase(platform::Trim(league::League().rules.DatabasePlayers[Z(i)].Get(pl::LastName)), wanted))
        record = i;
    if (record == 0)
      return Wrong("No free agent named " + wanted + ": give the record number or the last name of a free agent the draft takes.");
  }
  if (record > kLastDraftableRecord) return Fail(PlacementMessage(Placement::NotDraftable));
  if (!IsDraftable(record)) return Fail("Record " + std::to_string(record) + " is no free agent.");
  // Copied out because d refers to the live draft state; the printed line then names the pick just
  // made whatever MakePick does to that state.
  const int round = d.DraftRound, pick = d.DraftPick, team = d.DraftTeamNumber;
  // Every check is made before the first write: a refused pick writes nothing.
  if (!league::StartWriting()) return 1;
  const Placement placed = MakePick(round, pick, team, record);
  if (placed != Placement::Placed) return Fail(PlacementMessage(placed));
  PrintPick(round, pick, team, record);
  return 0;
}

int TakeBack(const std::vector<std::string>& a) {
  if (a.size() != 4) return Usage();
  const auto round = Whole(a[2], 1, log_fields::kRounds), pick = Whole(a[3], 1, log_fields::kPicks);
  if (!round || !pick) return Wrong("take-back takes a round 1 to 50 and a pick 1 to 80");
  if (!Loaded()) return 1;
  const int record = PickedAt(*round, *pick);
  if (record <= 0) return Fail("No player was taken with this pick.");
  if (record > league::League().rules.DatabasePlayerCount) return Fail("The player of this pick is not in the player file.");
  // The name is fetched before the pick is undone, because the take-back reloads the pool and a
  // failed reload leaves it empty.
  const std::string name = PlayerName(record);
  if (!league::StartWriting()) return 1;
  // An empty string means success; any text is the reason for the refusal.
  if (const std::string why = TakeBackPick(*round, *pick); !why.empty()) return Fail(why);
  std::printf("round %d pick %d: %s is a free agent again; the pick is open\n", *round, *pick, Out(name).c_str());
  return 0;
}

int Eligibility(const std::vector<std::string>& a) {
  // Starts from the present ranges, so options not named keep their values. The eight texts are
  // four pairs of minimum and maximum: "--age 20 35" fills places 4 and 5.
  std::array<std::string, 8> texts = EligibilityTexts();
  bool change = false;
  for (std::size_t i = 2; i < a.size(); ++i) {
    const std::string& w = a[i];
    const int at = w == "--pa" ? 0 : w == "--ip" ? 2 : w == "--age" ? 4 : w == "--year" ? 6 : -1;
    if (at < 0 || i + 2 >= a.size()) return Usage();
    // The window's boxes read a word's leading digits; a word of none is no range.
    for (std::size_t k = 1; k <= 2; ++k)
      if (!league::WholeNumberIn(a[i + k], -32768, 32767))
        return Wrong(league::WholeNumberProblem(w, a[i + k], -32768, 32767));
    texts[Z(at)] = a[i + 1];
    texts[Z(at + 1)] = a[i + 2];
    i += 2;
    change = true;
  }
  if (change) {
    // The ranges are judged together once all words are in, and a message from that stops the
    // command before anything is stored.
    const EligibilityInput in = ReadEligibility(texts);
    if (!in.message.empty()) return Fail(in.message);
    if (!league::StartWriting() || !StoreEligibility(in.ranges)) return 1;
  }
  // Read back rather than echoed, so the same lines serve a change and a plain query.
  const EligibilityRanges r = CurrentEligibility();
  std::printf("Batter PA %d to %d\nPitcher IP %d to %d\nAge %d to %d\nYear %d to %d\n", r.PaMin, r.PaMax, r.IpMin,
              r.IpMax, r.AgeMin, r.AgeMax, r.YearMin, r.YearMax);
  return 0;
}

int Picks(const std::vector<std::string>& a) {
  if (a.size() > 3) return Usage();
  // The start-up check fills part of the table on its own: only the pool's
  // own load makes every name there.
  if (!Loaded()) return 1;
  auto& lg = league::League();
  if (a.size() == 3) {
    const int club = devtools::ClubFromArgument(a[2]);
    if (club == 0) return Wrong(devtools::NoClubMessage(a[2]));
    for (const std::string& line : DraftChoicesReport(club)) std::printf("%s\n", Out(line).c_str());
    return 0;
  }
  int made = 0, open = 0;
  for (int r = 1; r <= RoundsInUse(); ++r)
    for (int p = 1; p <= log_fields::kPicks; ++p) {
      const int team = OrderAt(r, p);
      // Places without a club are skipped and not counted as open. With 10 clubs, 2 rounds and 3
      // players taken the total reads 3 made, 17 open, not one based on all 80 places.
      if (team == 0) continue;
      const int n = PickedAt(r, p);
      if (n > 0 && n <= lg.rules.DatabasePlayerCount) {
        PrintPick(r, p, team, n);
        ++made;
      } else {
        ++open;
      }
    }
  std::printf("%d picks made, %d open\n", made, open);
  return 0;
}

}  // namespace

std::string DraftUsage() {
  // Begins with the command word and ends with a line break because Usage() puts only the
  // program's name in front and adds nothing behind.
  return "draft new-league NAME [--teams-from FOLDER | --teams L D T] [--players-from FOLDER] [--year Y]\n"
         "            a new league folder for a draft: clubs copied (rosters emptied) or generated\n"
         "            (L leagues, D divisions a league, T clubs a division), players copied as free agents\n"
         "  draft order --rounds N [--style standard|loop] [--random]\n"
         "            the draft order: the clubs by city (or at random) at the first round's picks, copied\n"
         "            into every round (loop: mirrored in the even rounds)\n"
         "  draft managers --computer all|none|TEAM...   the clubs the computer drafts for (the rest: a person)\n"
         "  draft eligibility [--pa MIN MAX] [--ip MIN MAX] [--age MIN MAX] [--year MIN MAX]\n"
         "  draft run [--pause pick|round|draft]   the computer's picks along the order, a line a pick\n"
         "            (with --seed each pick draws from its own stream: a run cut off and run again ends the same)\n"
         "  draft pick PLAYER   a person's pick for the club on the clock (record number or last name)\n"
         "  draft take-back ROUND PICK   the player of a made pick back to the free agents\n"
         "  draft picks [TEAM]   the picks made (a club's draft choices)\n";
}

bool DraftCommandWrites(const std::vector<std::string>& args) {
  if (args.size() < 2) return false;
  // Without options this verb merely prints the ranges, so it counts as writing only when a
  // further word follows. An unknown verb falls to the last line and counts as writing too.
  if (args[1] == "eligibility") return args.size() > 2;
  return args[1] != "picks";
}

int DraftCommand(const std::vector<std::string>& args, std::optional<std::uint64_t> seed) {
  if (args.size() < 2) return Usage();
  // Set before any verb runs, so the draws of this command use its seed; a command without one
  // clears whatever was there.
  Draft().Seed = seed;
  const std::string& verb = args[1];
  if (verb == "new-league") return NewLeague(args);
  if (verb == "order") return Order(args);
  if (verb == "managers") return Managers(args);
  if (verb == "eligibility") return Eligibility(args);
  if (verb == "run") return Run(args);
  if (verb == "pick") return Pick(args);
  if (verb == "take-back") return TakeBack(args);
  if (verb == "picks") return Picks(args);
  return Usage();
}

}  // namespace halvar::draft
