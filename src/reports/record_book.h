// The record book reports of the league's book or the all-time book: the
// five best marks of each category, or the best season and game mark side by
// side.
#pragma once

#include <string>
#include <vector>

namespace halvar::reports {

enum class RecordBook { League, AllTime };

// " All-Time Records" for the all-time book, else " " + league name + " Records".
std::string RecordReportTitle();

// The five-best lines of categories `first` to `last` of the book in memory
// (`RecordsFolder` names which one it is).
std::vector<std::string> RecordReportLines(int first, int last);
// The best-only lines of categories 1 to 600.
std::vector<std::string> RecordReportTop1Lines();

// Reads the book (address book first, for the league's name), writes the
// report file and sets `ReportKind` to "RECORDS"; false when the report file
// could not be written (told in a message). The callers then show it.
bool RecordReport(RecordBook book, int first, int last);
bool RecordReportTop1(RecordBook book);

// The main window's records commands: write and show.
void ShowRecordReport(RecordBook book, int first, int last);
void ShowRecordReportTop1(RecordBook book);

}  // namespace halvar::reports
