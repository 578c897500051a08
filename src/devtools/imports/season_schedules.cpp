/*
 * Builds two schedules from one season text: the games as first planned, and the games as they
 * were played after make-ups, cancellations and site changes. BuildSeasonSchedules matches the
 * clubs, has AsPlayed interpret the two note fields, and sorts both lists by date.
 * OriginalScheduleTool writes both as fixed-length record files and points the league rules at the
 * as-played one, all in one commit. Memory is then reloaded from disk whether the commit worked or
 * not, because the rules are changed in memory before it is complete. NewScheduleGame and
 * ScheduleImage also serve the other schedule builders.
 */
#include "devtools/imports/season_schedules.h"

#include <algorithm>
#include <regex>

#include "devtools/devtool_tools.h"
#include "devtools/imports/club_codes.h"
#include "devtools/imports/import_input.h"
#include "devtools/imports/program_commit.h"
#include "devtools/imports/schedule_builders.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/paths.h"

namespace halvar::devtools::imports {

namespace sg = records::schedule_game;
using records::ScheduleGameRecord;

namespace {

// Tried for a code no club carries itself.
const CodeTable kFallback = {{"WSH", "Was"}, {"WS2", "Was"}, {"WS1", "Was"}, {"SLB", "Stb"}, {"CHA", "CWS"},
                             {"STL", "SLN"}, {"SLA", "SLB"}, {"CHN", "CHC"}, {"LAN", "LAD"}, {"NYN", "NYM"},
                             {"SFN", "SF"},  {"SLN", "STL"}, {"NYA", "NYY"}, {"NY1", "NYG"}};

bool EndsWithWords(const std::string& text, std::string_view words) {
  return platform::LCase(platform::Trim(text)).ends_with(platform::LCase(words));
}

// Only the text is lowered, so the words passed in must already be in lower case to be found.
bool Mentions(const std::string& text, std::initializer_list<const char*> words) {
  const std::string lower = platform::LCase(text);
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace

// The values are narrowed without a check: club, month, day and game of the day must fit a byte,
// and the year 16 bits. The light is not set here; callers add it afterwards.
ScheduleGameRecord NewScheduleGame(int visitor, int home, int month, int day, int year, int gameOfDay) {
  ScheduleGameRecord g;
  g.Set(sg::VisitorTeam, static_cast<std::uint8_t>(visitor));
  g.Set(sg::HomeTeam, static_cast<std::uint8_t>(home));
  g.Set(sg::ManagerKinds, 1, "C");
  g.Set(sg::ManagerKinds, 2, "C");
  g.Set(sg::Month, static_cast<std::uint8_t>(month));
  g.Set(sg::Day, static_cast<std::uint8_t>(day));
  g.Set(sg::Year, static_cast<std::int16_t>(year));
  g.Set(sg::Status, "U");
  g.Set(sg::GameOfDay, static_cast<std::uint8_t>(gameOfDay));
  return g;
}

std::string ScheduleImage(const std::vector<ScheduleGameRecord>& games) {
  std::string image;
  image.reserve(games.size() * sg::kRecordLength);
  for (const ScheduleGameRecord& g : games) {
    image.append(reinterpret_cast<const char*>(g.bytes.data()), g.bytes.size());
    // Zero bytes fill each record up to the file's record length, so game i, counted from 0,
    // starts at i times that length. The record's own bytes must not be longer than that, or the
    // unsigned subtraction would wrap.
    image.resize(image.size() + (sg::kRecordLength - g.bytes.size()), '\0');
  }
  return image;
}

// Starts from the planned date and changes it only on evidence in the notes. Cancellation is
// tested first, so it wins even when a make-up date is also given. An empty result means a make-up
// note that could not be read, not a game that was called off.
std::optional<AsPlayedGame> AsPlayed(const ScheduleTextGame& game, std::string* error) {
  AsPlayedGame a;
  a.month = game.Month();
  a.day = game.Day();
  const std::string& note = game.field[10];
  const std::string& makeUp = game.field[11];
  // Called off for good: the note says so whether or not a make-up date was set.
  if (EndsWithWords(note, "No makeup played") || Mentions(note, {"no makeup played"}) ||
      Mentions(makeUp, {"not made up", "not played", "not rescheduled"})) {
    a.played = false;
    return a;
  }
  // Three characters or fewer cannot hold an eight-digit date, so such a note counts as no make-up
  // and the planned date and site stand.
  if (makeUp.size() <= 3) return a;
  // A game moved more than once was played on the last date named.
  static const std::regex date("[0-9]{8}");
  std::string last;
  // Each match overwrites the one before: "19270503; 19270612" ends with 19270612, so June 12. The
  // year in it is not used.
  for (std::sregex_iterator it(makeUp.begin(), makeUp.end(), date), end; it != end; ++it) last = it->str();
  const int month = last.empty() ? 0 : std::stoi(last.substr(4, 2));
  const int day = last.empty() ? 0 : std::stoi(last.substr(6, 2));
  // A note without a date leaves month and day at 0, so this one range test catches both a missing
  // date and an impossible one.
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    // The text starts with a verb because the caller puts the line and file name in front of it.
    if (error) *error = "has the make-up date \"" + makeUp + "\", which holds no date (yyyymmdd).";
    return std::nullopt;
  }
  a.month = month;
  a.day = day;
  // Reached only when a make-up date was read, so a site change noted without one leaves home and
  // visitor as planned.
  a.swapped = EndsWithWords(note, "Site change");
  return a;
}

std::optional<SeasonSchedules> BuildSeasonSchedules(const std::vector<ScheduleTextGame>& games, int year,
                                                    const std::string& shownName, std::string* error) {
  SeasonSchedules s;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const ScheduleTextGame& g = games[i];
    const std::string where = " (line " + std::to_string(g.line) + " of " + shownName + ")";
    int club[2] = {0, 0};
    bool outside = false;
    for (int side = 0; side < 2; ++side) {
      std::string tried;
      // The last code tried comes back for the message, as it may differ from the one in the text.
      club[side] = ClubWithCodeOrFallback(side == 0 ? g.Visitor() : g.Home(), kFallback, &tried);
      if (club[side] == 0) {
        // A club of a league the league does not hold (the other major league
        // of a one-league season): the game is none of the league's.
        const int of = TextLeague(g.field[side == 0 ? 4 : 7]);
        if (of != 0 && !LeagueHolds(of)) {
          outside = true;
          // Goes on to the other side, not the next game, so a club there that cannot be matched
          // or excused still stops the build.
          continue;
        }
        if (error)
          *error = "Game: " + Spaced(static_cast<long long>(i + 1)) + " " + g.field[0] +
                   " - No Match For Schedule Abbreviation: " + tried + where + ".";
        return std::nullopt;
      }
    }
    if (outside) continue;
    // The light is the text's own: a mark other than "D" or "N" is left for the loader.
    const std::string light = platform::Left(g.DayNight(), 1);
    // Added before the notes are looked at, so a game later called off stays in the original
    // schedule and is missing only from the as-played one.
    s.original.push_back(NewScheduleGame(club[0], club[1], g.Month(), g.Day(), year, g.GameOfDay()));
    s.original.back().Set(sg::DayNight, light);
    std::string why;
    const auto played = AsPlayed(g, &why);
    if (!played) {
      if (error) *error = "Line " + std::to_string(g.line) + " of " + shownName + " " + why;
      return std::nullopt;
    }
    if (!played->played) continue;
    // When the site changed, the clubs trade places: visitor 5 at home club 12 becomes visitor 12
    // at home club 5.
    const int visitor = played->swapped ? club[1] : club[0], home = played->swapped ? club[0] : club[1];
    s.asPlayed.push_back(NewScheduleGame(visitor, home, played->month, played->day, year, g.GameOfDay()));
    s.asPlayed.back().Set(sg::DayNight, light);
  }
  // Date order; games of one date keep the text's order.
  const auto byDate = [](const ScheduleGameRecord& a, const ScheduleGameRecord& b) {
    // Month times 100 plus day orders dates as one number: April 15 is 415 and October 1 is 1001.
    // The year can be left out because the records here share one.
    return a.Get(sg::Month) * 100 + a.Get(sg::Day) < b.Get(sg::Month) * 100 + b.Get(sg::Day);
  };
  // Stability matters for doubleheaders and for made-up games, which would otherwise change places
  // among games of the same date.
  std::stable_sort(s.original.begin(), s.original.end(), byDate);
  std::stable_sort(s.asPlayed.begin(), s.asPlayed.end(), byDate);
  return s;
}

std::string OriginalScheduleFileName(int year) { return "BB" + std::to_string(year) + "-ORIGINAL-SCHEDULE.SKD"; }
std::string AsPlayedScheduleFileName(int year) { return "BB" + std::to_string(year) + "-AS-PLAYED-SCHEDULE.SKD"; }

namespace {

// The league's season text (or the body of `url` in its place), read whole,
// or nullopt after a message.
std::optional<std::vector<ScheduleTextGame>> SeasonText(int year, const std::string& url, DevtoolOutput& out,
                                                        std::string* shown, std::optional<ImportInput>& input) {
  const std::string folder = ScheduleTextFolder();
  auto host = ScheduleTextPath(platform::HostPath(folder), year);
  *shown = platform::JoinWindows(folder, host.empty() ? std::to_string(year) + "Sked.txt" : host.filename().string());
  std::string error;
  // A path is needed even when no text was found, because the input may be fetched from the URL;
  // if it is not, the reader reports the missing file.
  if (host.empty()) host = platform::HostPath(*shown);
  auto in = ImportInput::Open(host, *shown, url, &error);
  if (!in) {
    out.Message(error + " Nothing was written.");
    return std::nullopt;
  }
  // Handed to the caller, which still needs the input after the commit to keep a fetched text.
  input.emplace(std::move(*in));
  *shown = input->Name();
  auto games = ReadScheduleText(input->Path(), *shown, &error);
  if (!games) out.Message(error + " Nothing was written.");
  return games;
}

}  // namespace

int OriginalScheduleTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  const int year = LeagueYear();
  std::string shown;
  std::optional<ImportInput> input;
  const auto games = SeasonText(year, settings.from, out, &shown, input);
  if (!games) return 1;
  std::string error;
  const auto schedules = BuildSeasonSchedules(*games, year, shown, &error);
  if (!schedules) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  const std::string original = OriginalScheduleFileName(year), asPlayed = AsPlayedScheduleFileName(year);
  auto& lg = league::League();
  // Both schedule files and the rules that name one of them change together, so the rules cannot
  // end up naming a file that was not written.
  const bool ok = tools::InLeagueCommit("schedules", out, [&](std::string* problem) {
    if (!ReplaceKeepingCopy(league::leaguefile::InLeagueFolder(original), ScheduleImage(schedules->original), problem) ||
        !ReplaceKeepingCopy(league::leaguefile::InLeagueFolder(asPlayed), ScheduleImage(schedules->asPlayed), problem))
      return false;
    // This changes the rules in memory before they are saved, which is why the failure path below
    // has to load them again.
    lg.rules.LeagueRules.Set(records::league_rules::ScheduleFileNameRule, asPlayed);
    if (!league::SaveLeagueRules()) {
      *problem = "The rules file " + league::LeagueRulesFilePath() + " could not be written.";
      return false;
    }
    // The rules come first because they name the schedule file that is loaded next.
    league::LoadLeagueRules();
    league::LoadSchedule();
    return true;
  });
  if (!ok) {
    // The rules on the disk name the schedule the league kept.
    league::LoadLeagueRules();
    league::LoadSchedule();
    return 1;
  }
  KeepFetched(*input, out);
  // The first count comes from the list built here, the second from the schedule just loaded, so
  // it shows what the league now holds.
  out.Message("Original:" + Spaced(static_cast<long long>(schedules->original.size())) +
              "  As-Played:" + Spaced(lg.schedule.ScheduleCount));
  return 0;
}

}  // namespace halvar::devtools::imports
