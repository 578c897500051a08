// The one application object the window tests share (the test program makes
// it on first use; the tests run offscreen).
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "ui/gamescreen/play_presenter.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

// The font sets a window test can be run with (HALVAR_TEST_FONTS names
// one): each the folder of one of the common font packages.
struct TestFontSet {
  const char* name;
  const char* folder;
  const char* sans;
  const char* mono;
  const char* serif;
};
inline constexpr TestFontSet kTestFontSets[] = {
    {"dejavu", "/usr/share/fonts/truetype/dejavu", "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"},
    {"liberation", "/usr/share/fonts/truetype/liberation2", "Liberation Sans", "Liberation Mono", "Liberation Serif"},
    {"urw", "/usr/share/fonts/opentype/urw-base35", "Nimbus Sans", "Nimbus Mono PS", "Nimbus Roman"},
    {"lato", "/usr/share/fonts/truetype/lato", "Lato", "Lato", "Lato"}};

// Why the font set HALVAR_TEST_FONTS names cannot be used ("" when none is
// named, or when it can).
inline std::string TestFontSetMissing() {
  const char* chosen = std::getenv("HALVAR_TEST_FONTS");
  if (!chosen || !*chosen) return "";
  for (const TestFontSet& set : kTestFontSets)
    if (std::string_view(chosen) == set.name)
      return std::filesystem::is_directory(set.folder) ? "" : std::string("the font folder ") + set.folder + " is absent";
  return std::string("no font set is called ") + chosen;
}

// The chosen set as the only fonts the test's process sees: a fontconfig
// file of its own, made before the application reads any. It keeps the
// system's rules, so a face a window names that the set lacks ("Arial",
// "Courier New") falls back as on a machine that has those fonts alone,
// to the set's own sans or fixed face, not to the first face of the folder.
inline void UseTestFontSet() {
  const char* chosen = std::getenv("HALVAR_TEST_FONTS");
  if (!chosen || !*chosen || !TestFontSetMissing().empty()) return;
  for (const TestFontSet& set : kTestFontSets) {
    if (std::string_view(chosen) != set.name) continue;
    const std::string out = std::string(HALVAR_TEST_OUTPUT) + "/fonts-" + set.name;
    std::filesystem::create_directories(out + "/cache");
    std::ofstream conf(out + "/fonts.conf", std::ios::trunc);
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
         << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n  <dir>" << set.folder
         << "</dir>\n  <cachedir>" << out << "/cache</cachedir>\n";
    // The generic names as a desktop maps them, to the set's own faces.
    const std::pair<const char*, const char*> generic[] = {{"sans-serif", set.sans}, {"Sans Serif", set.sans},
                                                           {"sans", set.sans},       {"monospace", set.mono},
                                                           {"Monospace", set.mono},  {"serif", set.serif}};
    for (const auto& [family, face] : generic)
      conf << "  <alias binding=\"strong\"><family>" << family << "</family><prefer><family>" << face
           << "</family></prefer></alias>\n";
    conf << "</fontconfig>\n";
    conf.close();
    setenv("FONTCONFIG_FILE", (out + "/fonts.conf").c_str(), 1);
  }
}

// The presenter's waits take no time in the tests (each still lets the
// events through); a test that looks at the pacing sets its own scale.
inline void EnsureTestApplication() {
  SetPlayWaitScale(0);
  if (qApp) return;
  // Offscreen unless the runner chose otherwise (ctest's per-test environment holds one variable).
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UseTestFontSet();
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  UseProgramFaces();  // as the program does
}

// The window's picture as it stands after the events waiting, saved under
// the tests' output folder.
inline bool SaveWindowPicture(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  return w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG");
}

// Runs `act` on the modal window of type W once it is up (a bounded number
// of ticks), while `open` shows it; false when none came up while `open` ran.
template <typename W, typename Act, typename Open>
bool OnModal(Act act, Open open) {
  bool seen = false;
  int ticks = 0;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
    if (!w) {
      if (++ticks > 3000) look.stop();
      return;
    }
    look.stop();
    seen = true;
    act(*w);
  });
  look.start();
  open();
  look.stop();
  return seen;
}

}  // namespace halvar::ui
