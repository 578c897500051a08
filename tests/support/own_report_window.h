// A desktop with no program for the report file: the Document style shows it
// in the program's own report window instead, as the main window's presenter
// does.
#pragma once

#include <filesystem>

#include "reports/dispatcher.h"

namespace halvar::testing {

struct OwnReportWindowInstead : reports::HeadlessReportPresenter {
  bool OpenDocument(const std::filesystem::path&) override {
    reports::CountReportWindowShowing();
    ShowReportWindow();
    return true;
  }
};

}  // namespace halvar::testing
