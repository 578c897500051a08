/*
 * Keeps the one report viewer state, made on first use; Viewer hands it out by reference and the
 * registered reset works on that same object, never replacing the pointer.
 */
#include "reports/report_state.h"

#include <memory>

#include "platform/state_reset.h"

namespace halvar::reports {

namespace {
std::unique_ptr<ReportViewerState>& Instance() {
  static std::unique_ptr<ReportViewerState> state = std::make_unique<ReportViewerState>();
  return state;
}
}  // namespace

ReportViewerState& Viewer() { return *Instance(); }

void ResetReportViewerState() { platform::ResetInPlace(*Instance()); }

const platform::StateResetRegistrar kStateReset{"report viewer", &ResetReportViewerState};

}  // namespace halvar::reports
