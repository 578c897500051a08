/*
 * Runs two console commands and turns their result into an exit code: 0 for success, 1 for a
 * failed import, 2 for arguments it cannot use. One opens a ParkEditorModel, prints a park through
 * its named boxes and lists, and cancels without saving; the other turns options into a
 * ParkImportChoice and leaves the work to ImportParks. Park text is held in code page 1252 and
 * passes through Out before it is printed.
 */
#include "maintenance/park_commands.h"

#include <cstdio>

#include "league/files/command_words.h"
#include "maintenance/park_editor.h"
#include "maintenance/park_import.h"
#include "platform/basic.h"
#include "platform/encoding.h"

namespace halvar::maintenance {

namespace {

std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

int ParkUsage() {
  std::fprintf(stderr, "usage: halvar-sim park N [--year Y]   (N from 1 to 1000, Y from 1876 to 2050)\n");
  return 2;
}

int ImportUsage() {
  std::fprintf(stderr, "usage: halvar-sim park-import FOLDER [--layouts] [--photos] [--info] [--factors Y1-Y2]\n");
  return 2;
}

}  // namespace

int ParkCommand(const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 4) return ParkUsage();
  const auto park = league::WholeNumberIn(args[1], 1, 1000);
  if (!park) return ParkUsage();
  // 0 means that no --year was given; it cannot clash with an entry, since seasons below 1876 are
  // refused.
  int year = 0;
  if (args.size() == 4) {
    const auto given = league::WholeNumberIn(args[3], 1876, 2050);
    if (args[2] != "--year" || !given) return ParkUsage();
    year = static_cast<int>(*given);
  }
  ParkEditorModel model;
  // Opening already corrects some fields in the model's copy, such as a last season before the
  // first, so the values printed can differ from those stored.
  model.Open(static_cast<int>(*park));
  if (year) model.SelectYear(year);
  std::printf("Park %d: %s (list position %d)\n", model.Park(), Out(model.Shown("NameText")).c_str(),
              model.Position() + 1);
  std::printf("City: %s\n", Out(model.Shown("CITYText")).c_str());
  std::printf("Years: %s-%s  Capacity: %s\n", model.Shown("FirstYearText").c_str(),
              model.Shown("LastYearText").c_str(), model.Shown("CapacityText").c_str());
  const char* points[] = {"LF", "LCF", "CF", "RCF", "RF"};
  std::printf("Outfield fence:");
  for (int i = 1; i <= 5; ++i)
    std::printf(" %s %s/%s", points[i - 1], model.Shown("DISTANCEText" + std::to_string(i)).c_str(),
                model.Shown("HEIGHTText" + std::to_string(i)).c_str());
  std::printf("\n");
  for (const char* list : {"FOULlist", "SURFACElist", "PRECIPlist", "WINDlist", "RoofList"}) {
    const auto items = ParkEditorModel::ListItems(list);
    const int c = model.Choice(list);
    // Choice gives -1 for an unknown list, so the index is checked at both ends before it is used.
    std::printf("%s: %s\n", list, c >= 0 && c < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(c)].c_str() : "?");
  }
  std::printf("Average temperature (March to October):");
  for (int m = 3; m <= 10; ++m) std::printf(" %s", model.Shown("AVETEMPtext" + std::to_string(m)).c_str());
  // Factors print as the difference from 100: a stored 108 shows as 8, a stored 95 as -5.
  std::printf("\n%s, %d (per cent against neutral):\n", Out(model.Shown("STATFRAME")).c_str(), model.ShownYear());
  for (int hand = 1; hand <= 2; ++hand) {
    const std::string h = std::to_string(hand);
    std::printf("  %s  Hits %s  2B %s  3B %s  HR %s\n", hand == 1 ? "LHB" : "RHB", model.Shown("HText" + h).c_str(),
                model.Shown("DText" + h).c_str(), model.Shown("TText" + h).c_str(), model.Shown("HRText" + h).c_str());
  }
  std::printf("  Infield Errors %s\n", model.Shown("Etext").c_str());
  const char* eras[] = {"Default", "Era 1", "Era 2", "Era 3"};
  for (int era = 0; era <= 3; ++era) {
    // Photo answers for the chosen era, so the era must be set before the three photos are read.
    model.SelectEra(era);
    std::printf("%s: day %s, night %s, alternate %s\n", eras[era], Out(model.Photo(0)).c_str(),
                Out(model.Photo(1)).c_str(), Out(model.Photo(2)).c_str());
  }
  model.Cancel();
  return 0;
}

int ParkImportCommand(const std::vector<std::string>& args) {
  if (args.size() < 3) return ImportUsage();
  ParkImportChoice choice;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--layouts") choice.layouts = true;
    else if (a == "--photos") choice.photos = true;
    else if (a == "--info") choice.info = true;
    else if (a == "--factors" && i + 1 < args.size()) {
      // The option takes the next argument too. "1990-1995" splits at its first dash into "1990"
      // and "1995"; ImportParks checks the range.
      const std::string& years = args[++i];
      const auto dash = years.find('-');
      if (dash == std::string::npos) return ImportUsage();
      choice.factors = true;
      choice.startYear = years.substr(0, dash);
      choice.lastYear = years.substr(dash + 1);
    } else {
      return ImportUsage();
    }
  }
  const ParkOutcome done = ImportParks(platform::Utf8ToCp1252(args[1]), choice);
  std::fprintf(done.ok ? stdout : stderr, "%s%s\n", done.ok ? "" : "halvar-sim: ", Out(done.message).c_str());
  return done.ok ? 0 : 1;
}

}  // namespace halvar::maintenance
