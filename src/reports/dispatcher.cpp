/*
 * Puts the finished report file on the screen in the style set for its kind. StatReportXXX
 * prepares the shared viewer state, asks ReportStyleFor for the style and calls the presenter now
 * bound; the HTML style first goes through ReadReportIntoLines and HtmlReportPage. Afterwards it
 * clears the kind and headings, so a writer has to set them again before the next call. A running
 * count of window showings tells StatReportInOwnWindow what happened in between.
 */
#include "reports/dispatcher.h"

#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "reports/html_page.h"
#include "reports/report_state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/box/report_text.h"

namespace halvar::reports {

namespace {
// Built on first use, so it exists before the binding that is constructed from it.
HeadlessReportPresenter& Headless() {
  static HeadlessReportPresenter headless;
  return headless;
}
}  // namespace

platform::Binding<ReportPresenter>& ReportPresenterBinding() {
  static platform::Binding<ReportPresenter> binding{Headless()};
  return binding;
}
ReportPresenter& CurrentReportPresenter() { return ReportPresenterBinding().Get(); }

// The match is by case, and a kind shorter than three characters is simply not "BOX" and takes the
// general style.
int ReportStyleFor(std::string_view kind) {
  const auto& setup = league::League().setup.GameSetup;
  if (kind.substr(0, 3) == "BOX") return setup.Get(records::game_setup::BoxReportStyle);
  return setup.Get(records::game_setup::ReportStyle);
}

// When the report file has been directed elsewhere, the page follows it into that folder;
// otherwise it goes to the league folder.
std::filesystem::path HtmlReportFilePath() {
  if (const auto& elsewhere = season::ReportFileElsewhere::Current(); !elsewhere.empty())
    return elsewhere.parent_path() / kHtmlReportFileName;
  return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, kHtmlReportFileName));
}

void ReadReportIntoLines() {
  auto& v = Viewer();
  auto lines = season::ReadReportFile();
  // Entry 0 is a blank filler so that line numbers are indexes: a report of 3 lines gives 4
  // entries and a total of 3.
  v.ReportLines.assign(1, std::string{});
  v.ReportLines.insert(v.ReportLines.end(), lines.begin(), lines.end());
  v.ReportLineTotal = static_cast<int>(lines.size());
}

namespace {
int reportWindowShowings = 0;
}  // namespace

void CountReportWindowShowing() { ++reportWindowShowings; }

bool StatReportInOwnWindow() {
  // Comparing counts, not styles, also catches a presenter that counts a showing from inside
  // OpenDocument.
  const int before = reportWindowShowings;
  StatReportXXX();
  return reportWindowShowings != before;
}

void StatReportXXX() {
  auto& v = Viewer();
  auto& dialogs = platform::CurrentDialogs();
  dialogs.SetBusy(true);
  v.SkipNewsRefresh = 1;
  v.NewsRefreshHeld = 1;
  v.ReportWindowActive = 0;
  v.ReportScrolled = 0;
  season::Autoplay().AutoplayOn = false;

  auto& presenter = CurrentReportPresenter();
  switch (ReportStyleFor(v.ReportKind)) {
    case kTraditionalStyle:
      // The busy state ends before the window opens, because ShowReportWindow does not return
      // until the window is closed.
      dialogs.SetBusy(false);
      CountReportWindowShowing();
      presenter.ShowReportWindow();
      break;
    case kDocumentStyle:
      presenter.OpenDocument(season::ReportFilePath());
      break;
    case kHtmlStyle: {
      ReadReportIntoLines();
      v.HtmlReportLineCount = v.ReportLineTotal;
      const auto page = HtmlReportPage(v.ReportLines, v.HtmlReportLineCount, v.ReportHeaderText, v.ReportFooterText);
      const auto path = HtmlReportFilePath();
      if (platform::WriteFileAtomically(path, page))  // a page is made in UTF-8
        presenter.OpenDocument(path);
      else
        platform::ShowMessage("The report page " + path.string() + " could not be written.",
                              "Report Not Written");
      break;
    }
    // Another style number shows nothing, yet the resets below still run.
    default:
      break;
  }
  v.NewsRefreshHeld = 0;
  // This must follow the switch, which reads the kind to choose the style.
  v.ReportKind = "DATA";
  v.ReportHeadline.clear();
  v.ReportHeaderTeam = 0;
  v.ReportHeaderCaption.clear();
  dialogs.SetBusy(false);
}

}  // namespace halvar::reports
