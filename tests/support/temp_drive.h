// A throw-away drive root for tests: drive C: maps to a fresh temporary folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/paths.h"

namespace halvar::testing {

class TempDrive {
 public:
  TempDrive() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("halvar-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "C");
    platform::ClearDriveMappings();
    platform::SetDriveRoot(root_);
  }
  ~TempDrive() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Drive(char letter) const { return root_ / std::string(1, letter); }

 private:
  std::filesystem::path root_;
};

// The shared real-data folder beside the project (or where the environment's
// HALVAR_SHARED_DATA names, for a checkout kept elsewhere); empty when absent.
inline std::filesystem::path SharedData() {
  const char* named = std::getenv("HALVAR_SHARED_DATA");
  std::filesystem::path p = named && *named ? named : HALVAR_SHARED_DATA;
  std::error_code ec;
  return std::filesystem::is_directory(p, ec) ? p : std::filesystem::path{};
}

}  // namespace halvar::testing
