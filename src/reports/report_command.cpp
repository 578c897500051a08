#include "platform/binding.h"
#include "reports/report_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/file_transaction.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/dispatcher.h"
#include "reports/html_page.h"
#include "reports/league_report_list.h"
#include "reports/report_state.h"
#include "reports/web_site.h"
#include "season/box/report_text.h"

namespace halvar::reports {

namespace {

// Notes that the report came to be shown, in whatever style: only then does
// the report file hold it.
class ShownNote : public ReportPresenter {
 public:
  void ShowReportWindow() override { shown = true; }
  bool OpenDocument(const std::filesystem::path&) override {
    shown = true;
    return true;
  }
  bool shown = false;
};

int Usage() {
  std::fprintf(stderr, "usage: halvar-sim report NAME [--html] [--to FILE] | --list\n  NAME: %s, %s\n",
               LeagueReportNames().c_str(), std::string(kWebSiteReportName).c_str());
  return 2;
}

int BuildSite() {
  WebSiteChoice choice;
  choice.boxScores = static_cast<int>(BoxScoreChoices().size()) - 1;  // every game
  // The pages of the leader boards come with `halvar-sim website`; none is linked here.
  choice.battingLeaders = choice.pitchingLeaders = choice.teamCharts = choice.teamPages = choice.injuryReport = false;
  WebBoxStop stop;
  if (!BuildWebSite(choice, {}, &stop)) return 1;
  return TellWebSiteBuilt(stop, "report");
}

// Why `--to FILE` cannot be written where it is asked, or "": a folder that
// is not there is not made.
std::string TargetProblem(const std::filesystem::path& to) {
  std::error_code ec;
  if (std::filesystem::is_directory(to, ec))
    return "--to " + platform::ShownPathOf(to) + " is a folder; give the report a file's name";
  const std::filesystem::path folder = to.parent_path();
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return "";
  return "--to " + platform::ShownPathOf(to) + ": the folder " + platform::ShownPathOf(folder) +
         (std::filesystem::exists(folder, ec) ? " is no folder" : " does not exist") + "; nothing was written";
}

}  // namespace

bool ReportCommandWrites(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--to") == args.end() &&
         std::find(args.begin(), args.end(), "--list") == args.end();
}

int ReportCommand(const std::vector<std::string>& args) {
  std::string name, to;
  bool html = false, toGiven = false;
  if (args.size() == 2 && args[1] == "--list") {
    for (const auto& report : LeagueReports()) std::printf("%s\n", std::string(report.name).c_str());
    std::printf("%s\n", std::string(kWebSiteReportName).c_str());
    return 0;
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--html") {
      html = true;
    } else if (args[i] == "--to" && i + 1 < args.size()) {
      to = args[++i];
      toGiven = true;
    } else if (name.empty() && args[i].rfind("--", 0) != 0) {
      name = args[i];
    } else {
      return Usage();
    }
  }
  if (name == kWebSiteReportName && !html && to.empty()) return league::StartWriting() ? BuildSite() : 1;
  const LeagueReport* report = FindLeagueReport(name);
  if (!report) {
    if (!name.empty()) std::fprintf(stderr, "halvar-sim: there is no report named '%s'\n", name.c_str());
    return Usage();
  }
  if (toGiven && to.empty()) {
    std::fprintf(stderr, "halvar-sim: report: --to names no file; nothing was written\n");
    return 2;
  }
  // A file named in the Windows form the program prints is found through the drives.
  const platform::TypedPath typed = platform::PathFromCommandLine(to);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: report: --to %s; nothing was written\n", typed.problem.c_str());
    return 2;
  }
  const std::filesystem::path& toPath = typed.host;
  if (const std::string problem = to.empty() ? "" : TargetProblem(toPath); !problem.empty()) {
    std::fprintf(stderr, "halvar-sim: report: %s\n", problem.c_str());
    return 2;
  }

  // The report is made with its file held in memory: one made while a file of
  // the league is damaged (found at the start or by the report) is not written.
  const bool ownHold = !platform::ChangesHeldInMemory();
  if (ownHold) platform::HoldChangesInMemory();
  ShownNote note;
  {
    const platform::ScopedBinding<ReportPresenter> bound{ReportPresenterBinding(), note};
    report->show();
  }
  const auto& damaged = league::League().files.DamagedFiles;
  if (!damaged.empty() || !note.shown) {
    if (ownHold) platform::EndHold(false);
    league::SettleStartUpWrites(false);
    std::string why;
    for (const std::string& file : damaged) why += (why.empty() ? ": " : ", ") + platform::Cp1252ToUtf8(file);
    if (!why.empty()) why += damaged.size() == 1 ? " is damaged" : " are damaged";
    std::fprintf(stderr, "halvar-sim: the report %s was not written%s\n", std::string(report->name).c_str(),
                 why.c_str());
    return damaged.empty() ? 1 : 3;
  }
  if (!league::StartWriting()) return 1;
  if (ownHold && platform::ChangesHeldInMemory() && league::CurrentRunAccess() == league::RunAccess::Writer) {
    if (const auto written = league::WriteHeldChanges(); written.outcome != platform::CommitOutcome::Committed) {
      std::fprintf(stderr, "halvar-sim: %s could not be written\n", written.failedPath.c_str());
      return 1;
    }
  }
  std::filesystem::path path = season::ReportFilePath();
  if (html || !to.empty()) {
    std::string contents;
    if (html) {
      ReadReportIntoLines();
      const auto& v = Viewer();
      contents = HtmlReportPage(v.ReportLines, v.ReportLineTotal, v.ReportHeaderText, v.ReportFooterText);
    } else if (auto text = platform::ReadWholeFile(path)) {
      contents = *text;
    } else {
      std::fprintf(stderr, "halvar-sim: %s could not be read\n", platform::ShownPathOf(path).c_str());
      return 1;
    }
    path = to.empty() ? HtmlReportFilePath() : toPath;
    // Given a file, the report is that file alone: the report file it was
    // made in, and the league's upkeep, stay in memory and go.
    if (!to.empty() && platform::ChangesHeldInMemory()) platform::EndHold(false);
    if (!platform::WriteFileAtomically(path, contents)) {
      std::fprintf(stderr, "halvar-sim: %s could not be written\n", platform::ShownPathOf(path).c_str());
      return 1;
    }
  }
  // The league's own files by their Windows form, a file given elsewhere as it was given.
  std::printf("%s written to %s\n", std::string(report->name).c_str(), platform::ShownPathOf(path).c_str());
  return 0;
}

}  // namespace halvar::reports
