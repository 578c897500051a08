// Highlights: the play's lines and the situation it began in, appended as
// one record to the league's "Highlights" file.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/pitch/game_services_highlights.h"
#include "engine/core/game_state.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/highlight_record.h"

namespace halvar::engine {
namespace {

namespace hl = records::highlight;

std::uint8_t AsByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

std::filesystem::path HighlightsPath() {
  const std::string& folder = league::League().folders.LeagueFolder;
  return platform::HostPath(platform::JoinWindows(folder, std::string(hl::kFileName)));
}

}  // namespace

records::HighlightRecord BuildHighlight() {
  const GameState& g = TheGame();
  const auto& h = Finder().CurrentHighlight;
  records::HighlightRecord rec;
  rec.Set(hl::Inning, AsByte(h.Inning));
  rec.Set(hl::VisitorRuns, AsByte(h.VisitorRuns));
  rec.Set(hl::HomeRuns, AsByte(h.HomeRuns));
  rec.Set(hl::RunnersText, h.Bases);
  rec.Set(hl::Outs, AsByte(h.Outs));
  rec.Set(hl::VisitorTeamNumber, AsByte(h.VisitorClub));
  rec.Set(hl::HomeTeamNumber, AsByte(h.HomeClub));
  rec.Set(hl::GameMonth, AsByte(h.Month));
  rec.Set(hl::GameDay, AsByte(h.Day));
  for (int i = 1; i <= hl::kLines; ++i)
    rec.Set(hl::Lines, static_cast<std::size_t>(i), g.PlayLines[static_cast<std::size_t>(i)].Text.substr(0, 60));
  return rec;
}

std::int64_t HighlightCount() {
  const std::uint64_t length = platform::FileLength(HighlightsPath());
  // A partly written last record counts once a tenth of it is there, so it is never overwritten.
  constexpr std::size_t kLength = records::HighlightRecord::kRecordLength;
  return league::leaguefile::CountWithSlack(length, kLength, kLength - kLength / 10);
}

bool SaveHighlight(std::string* problem) {
  const auto path = HighlightsPath();
  std::error_code ec;
  bool written = std::filesystem::is_directory(path.parent_path(), ec);
  if (written) {
    const std::int64_t n = HighlightCount();
    const records::HighlightRecord rec = BuildHighlight();
    platform::RecordFile file(path, records::HighlightRecord::kRecordLength);
    written = file.IsOpen() && file.Write(n + 1, rec.span());
  }
  if (!written && problem) *problem = "The highlight could not be saved to " + platform::ShownPathOf(path) + ".";
  return written;
}

void SavePlayHighlight() {
  std::string problem;
  if (!SaveHighlight(&problem)) platform::ShowMessage(problem, "Warning!");
}

HighlightMenuResult SaveHighlightFromMenu(bool playStillShowing) {
  if (playStillShowing) return HighlightMenuResult::Busy;
  GameState& g = TheGame();
  if (g.HighlightPlay) {
    // The menu's boxes carry their message as their title too.
    platform::ShowMessage("This highlight has been saved!", "This highlight has been saved!");
    return HighlightMenuResult::AlreadySaved;
  }
  g.HighlightPlay = true;
  std::string problem;
  if (!SaveHighlight(&problem)) {
    // Not saved: said so, and a second try is not refused as a repeat.
    g.HighlightPlay = false;
    platform::ShowMessage(problem, "Warning!");
    return HighlightMenuResult::Failed;
  }
  platform::ShowMessage("Highlight saved!", "Highlight saved!");
  return HighlightMenuResult::Saved;
}

}  // namespace halvar::engine
