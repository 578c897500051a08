// The history collection's fixed folders and step 1 of the collection, which
// makes the folders the career records are filed into.
#pragma once

#include <string>
#include <vector>

namespace halvar::devtools {

// The last season of the history collection; its folders carry the next year.
// A setting (`devtool --retirement-year`): the public data now run past it.
inline constexpr int kDefaultRetirementYear = 2019;
extern int RetirementYear;

// Where the history collection is kept (Windows form, under the drive mapping).
// A setting; the folder and file names below it are fixed.
inline constexpr const char* kDefaultHistorySeasonsFolder = "c:\\vantrel-data\\baseball\\seasons\\";
extern std::string HistorySeasonsFolder;

// The sixteen collection folders step 1 makes, in the order it makes them:
// three by playing time, then the debut folders (before 1900, then each decade 1900 to 2010).
std::vector<std::string> HistoryCollectionFolders();

// Fixed files of the collection (full Windows-form paths).
std::string HistoryPlayerFile();       // "BaseballHistory\bbplayer"
std::string CareerCatalogFile();       // "BBPlayer-Catalog\BBPlayer-Catalog"
std::string CatalogCorrectionsFile();  // "BBPlayer-Catalog\Corrections.txt"
std::string CatalogMissingFile();      // "BBPlayer-Catalog\Missing.txt"
std::string CareerPlayerFile();        // "BBPlayer-Career\BBPlayer"
std::string CareerSlicePlayerFile();   // "BBPlayer-CareerSlice\BBplayer"
std::string CatalogScratchFolder();    // "TEMP-BBPLAYER\"

// "1 - Mkdir Debut Sub-Folders": makes the sixteen folders; one that exists or
// cannot be made is passed over, and nothing is reported.
void MkDirDebutSubFoldersCommand_Click();

}  // namespace halvar::devtools
