/*
 * Runs the `leaders` command and looks after the leader board choices in the league's setup
 * record. LeadersCommand starts from the saved choices, lets the options override them for this
 * run, loads the player table and prints one of three reports: leaders by date, a custom report or
 * the boards. The other functions read, mend or store the setup's list entries and custom report
 * slots. Some of them change the record in memory and leave the saving to a later call, so the
 * order of storing and saving matters to callers.
 */
#include "reports/leaders/leaders_command.h"

#include <algorithm>
#include <cstdio>

#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "reports/leaders/leaders_by_date.h"

namespace halvar::reports::leaders {

namespace gs = records::game_setup;

namespace {

// Counts the entries, so the last valid index is 20, which stands for 100 names.
constexpr int kListEntries = 21;     // "None" and "Display Top " 5 to 100
constexpr int kSubListEntries = 11;  // "None" and "Display Top " 5 to 50

// Prints the complaint and gives back 2, the exit code for a wrong option, so callers can return
// it directly.
int Usage(const std::string& what) {
  std::fprintf(stderr,
               "halvar-sim leaders: %s (it takes [--set real|replay] [--team N] [--custom N] [--dates M/D-M/D])\n",
               what.c_str());
  return 2;
}

// Accepts digits alone, so a sign or a blank is refused, while \"007\" reads as 7. The limit of
// three characters keeps std::stoi from ever throwing on a large number. Both bounds are allowed
// values.
std::optional<int> WholeNumber(const std::string& text, int lo, int hi) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const int n = std::stoi(text);
  if (n < lo || n > hi) return std::nullopt;
  return n;
}

}  // namespace

// Reads the choices into a copy and mends them there; the setup record keeps what it holds.
SavedBoardChoices SavedChoices() {
  const auto& setup = league::League().setup.GameSetup;
  SavedBoardChoices c;
  const int set = setup.Get(gs::LeaderBoardSet);
  // 0 and 2 stay as they are and anything else becomes 1.
  c.set = set == 0 || set == 2 ? set : 1;
  c.teamChoice = setup.Get(gs::LeaderBoardTeamChoice);
  if (c.teamChoice >= kTeamChoices) c.teamChoice = 0;
  // The batting entry stands as stored; the others are mended only past their lists' ends.
  c.battingEntry = setup.Get(gs::LeaderBoardBattingChoice);
  c.pitchingEntry = setup.Get(gs::LeaderBoardPitchingChoice);
  // An entry equal to the list's length passes this test unmended, and `count` below then makes it
  // 0 names.
  if (c.pitchingEntry > kListEntries) c.pitchingEntry = 0;
  c.fieldingEntry = setup.Get(gs::LeaderBoardSetting14961);
  if (c.fieldingEntry > kListEntries || c.fieldingEntry < 0) c.fieldingEntry = 0;
  c.subEntry = setup.Get(gs::LeaderBoardSubListChoice);
  if (c.subEntry > kSubListEntries) c.subEntry = 2;
  // The lists go up in steps of five, so entry 4 means 20 names and entry 0 none. An index outside
  // the list also gives 0.
  auto count = [](int index, int entries) { return index >= 0 && index < entries ? index * 5 : 0; };
  c.primaryCount = count(c.battingEntry, kListEntries);
  c.pitchingCount = count(c.pitchingEntry, kListEntries);
  c.fieldingCount = count(c.fieldingEntry, kListEntries);
  c.subCount = count(c.subEntry, kSubListEntries);
  return c;
}

// Saves only if StoreBoardChoices reports a change, so keeping the same choices again does not
// write the setup.
void KeepBoardChoices(const BoardListChoices& c) {
  if (StoreBoardChoices(c)) league::SaveGameSetup();
}

bool StoreBoardChoices(const BoardListChoices& c) {
  auto& setup = league::League().setup.GameSetup;
  // The bytes are taken before the first field is set; comparing whole records afterwards finds a
  // change in any of the eight fields without testing them one by one.
  const auto before = setup.bytes;
  setup.Set(gs::LeaderBoardSet, static_cast<std::uint8_t>(c.set));
  setup.Set(gs::LeaderBoardTeamChoice, static_cast<std::uint8_t>(c.teamChoice));
  setup.Set(gs::LeaderBoardTab, static_cast<std::uint8_t>(c.tab));
  setup.Set(gs::LeaderBoardBattingChoice, static_cast<std::int16_t>(c.batting));
  setup.Set(gs::LeaderBoardPitchingChoice, static_cast<std::int16_t>(c.pitching));
  setup.Set(gs::LeaderBoardSetting14961, static_cast<std::int16_t>(c.fielding));
  setup.Set(gs::LeaderBoardSubListChoice, static_cast<std::int16_t>(c.subList));
  setup.Set(gs::LeaderBoardReportChoice, static_cast<std::uint8_t>(c.report));
  return setup.bytes != before;
}

// StoreBoardChoices writes all eight fields, so the three that the page must not touch are first
// read back from the setup and stored again unchanged. Entry 2 stands for ten names and entry 1
// for five.
void KeepWebLeadersPageChoices(bool batting) {
  const auto& setup = league::League().setup.GameSetup;
  BoardListChoices c;
  c.set = 2;
  c.teamChoice = setup.Get(gs::LeaderBoardTeamChoice);
  c.tab = batting ? 0 : 2;
  c.batting = 2;
  c.pitching = 2;
  c.fielding = setup.Get(gs::LeaderBoardSetting14961);
  c.subList = 1;
  c.report = setup.Get(gs::LeaderBoardReportChoice);
  KeepBoardChoices(c);
}

int SavedBoardTab() { return league::ProgramSetup().Get(gs::LeaderBoardTab); }
int SavedCustomReport() { return league::ProgramSetup().Get(gs::LeaderBoardReportChoice); }

// The save writes the whole setup record, so slots cleared or mended in memory before this call
// are written along with the new one.
void PlaceCustomReportStatistic(int report, int slot, int number) {
  league::League().setup.GameSetup.Set(gs::LeaderBoardColumn(static_cast<std::size_t>(report), static_cast<std::size_t>(slot)),
                                       static_cast<std::int16_t>(number));
  league::SaveGameSetup();
}

// Nothing is saved here: the zeros stay in memory until some later call saves the setup.
void ClearCustomReportSlots(int report) {
  for (int slot = 1; slot <= 60; ++slot)
    league::League().setup.GameSetup.Set(gs::LeaderBoardColumn(static_cast<std::size_t>(report), static_cast<std::size_t>(slot)),
                                         std::int16_t{0});
}

void MendCustomReportSlots(int report) {
  // A report number without a layout is passed over, which keeps the slot fields below inside the
  // record.
  if (report < 0 || report >= static_cast<int>(gs::kLeaderBoardLayouts)) return;
  auto& setup = league::League().setup.GameSetup;
  for (int slot = 1; slot <= 60; ++slot) {
    const auto field = gs::LeaderBoardColumn(static_cast<std::size_t>(report), static_cast<std::size_t>(slot));
    // 800 itself is kept; 801 and above become 0, the value of a cleared slot.
    if (setup.Get(field) > 800) setup.Set(field, std::int16_t{0});
  }
}

std::string RenameCustomReport(int report, const std::string& name) {
  // The same text answers any number outside 12 to 50. The caller tells success by the empty
  // result.
  if (report < 12 || report > 50) return "Standard Reports 1 thru 11 may not be changed";
  // Cut first, then filled with blanks, so the field gets exactly 20 characters and nothing of a
  // longer old name remains: \"Power\" is stored with 15 blanks after it.
  std::string kept = name.substr(0, std::min<std::size_t>(name.size(), 20));
  kept.resize(20, ' ');
  league::League().setup.GameSetup.Set(gs::LeaderBoardLayoutNames, static_cast<std::size_t>(report), kept);
  league::SaveGameSetup();
  return "";
}

// "5/1-5/31": the range's first and last dates.
// Each a day of the league's season year; `problem` says which is not.
std::optional<DateRange> DatesOf(const std::string& text, std::string& problem) {
  // Splits at the first dash. Without one, `problem` stays empty, and that is how LeadersCommand
  // knows to print its general message about the form of a range.
  const auto dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  league::SeasonDay first, last;
  problem = league::SeasonDayProblem("--dates", text.substr(0, dash), first);
  // The second date is looked at only if the first was good, so the message is about the first
  // wrong one.
  if (problem.empty()) problem = league::SeasonDayProblem("--dates", text.substr(dash + 1), last);
  if (!problem.empty()) return std::nullopt;
  return DateRange{first.month, first.day, last.month, last.day};
}

// The options are checked in full before the player table is loaded, so a wrong one ends with 2
// without reading players. If an option is given twice, the later value holds.
int LeadersCommand(const std::vector<std::string>& args) {
  SavedBoardChoices choices = SavedChoices();
  std::optional<int> custom;
  std::optional<DateRange> dates;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--set" && a != "--custom" && a != "--dates" && a != "--team") return Usage("unknown option '" + a + "'");
    if (i + 1 >= args.size()) return Usage(a + " needs a value");
    // Takes the value and moves the loop past it, so a value is never read as an option.
    const std::string& v = args[++i];
    if (a == "--set") {
      if (v == "real") choices.set = 1;
      else if (v == "replay") choices.set = 2;
      else return Usage("--set takes real or replay, not '" + v + "'");
    } else if (a == "--custom") {
      custom = WholeNumber(v, 0, 50);
      if (!custom) return Usage("--custom takes a report number from 0 to 50, not '" + v + "'");
    } else if (a == "--dates") {
      std::string problem;
      dates = DatesOf(v, problem);
      if (!dates)
        return Usage(problem.empty() ? "--dates takes a range such as 5/1-5/31, not '" + v + "'" : problem);
    } else {
      const auto t = WholeNumber(v, 0, kTeamChoices - 1);
      if (!t) return Usage("--team takes a club filter entry from 0 to 10, not '" + v + "'");
      choices.teamChoice = *t;
    }
  }
  std::string problem;
  // The boards and the leaders by date take each player's club as his record holds it, as their windows do.
  const auto table = LoadLeaderTable(&problem, false);
  if (!table) {
    std::fprintf(stderr, "halvar-sim leaders: %s\n", platform::Cp1252ToUtf8(problem).c_str());
    return 1;
  }
  // A stored set of 0 has no list entry, and the boards then use set 1, the real figures.
  BoardContext ctx = CurrentBoardContext(*table, std::max(choices.set, 1), choices.teamChoice);
  ctx.primaryCount = choices.primaryCount;
  ctx.pitchingCount = choices.pitchingCount;
  ctx.fieldingCount = choices.fieldingCount;
  ctx.subCount = choices.subCount;
  std::vector<std::string> lines;
  // A range of dates comes before a custom report: with both options given, the custom number is
  // not used.
  if (dates) {
    LeadersByDateChoice choice;
    choice.range = *dates;
    // The entry from 0 to 10 goes in as it is and so never reaches the numbers above 100 that name
    // one club. The minimums keep their defaults, 3.1 plate appearances and 1 inning per team
    // game.
    choice.teams = choices.teamChoice;
    std::string message;
    const auto byDate = ComputeLeadersByDate(*table, choice, &message);
    // A range refused there, such as 1/1-12/31 or a last date before the first, ends like a wrong
    // option with 2.
    if (!byDate) return Usage(message);
    const auto names = TeamChoiceNames();
    const auto& months = league::League().names.MonthFullNames;
    lines = LeadersByDateLines(*byDate,
                               "Leaders from " + months[static_cast<std::size_t>(dates->firstMonth)] + " " +
                                   std::to_string(dates->firstDay) + " to " +
                                   months[static_cast<std::size_t>(dates->lastMonth)] + " " +
                                   std::to_string(dates->lastDay) + " for " +
                                   (choices.teamChoice == 0 ? std::string("Both Leagues") : names[static_cast<std::size_t>(choices.teamChoice)]),
                               0);
    lines.push_back("");
    lines.push_back(byDate->mostValuablePlayer);
    lines.push_back(byDate->mostValuablePitcher);
  } else if (custom) {
    lines = CustomLeaderReportLines(ctx, *custom).lines;
  } else {
    lines = LeaderBoardReportLines(ctx, ReportSections{});
  }
  // The leader and custom reports' lines keep their blanks, as the window's report file does.
  const bool keepBlanks = !dates;
  for (const auto& line : lines)
    std::printf("%s\n", platform::Cp1252ToUtf8(keepBlanks ? line : platform::RTrim(line)).c_str());
  return 0;
}

}  // namespace halvar::reports::leaders
