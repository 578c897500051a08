/*
 * Turns the record marks held in memory into fixed-width text and saves it as the report file. A
 * run keeps one order: LoadBook points the league state at one book and reads it, a line builder
 * lays out the text from that state, and WriteAndKind writes it. The line builders load nothing
 * themselves, so they need the wanted book in memory beforehand. Set 1 of an entry holds season
 * marks and set 2 game marks, best place first.
 */
#include "reports/record_book.h"

#include <cstdlib>

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/address_book_record.h"
#include "records/league_records_entry.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"

namespace halvar::reports {

namespace {

namespace entry = records::league_records_entry;
using season::ReportText;

// Only season values take the special forms chosen here and in IsEra; game marks of the same
// categories print as whole numbers through Width4.
bool IsAverage(int c) { return (c >= 40 && c <= 60) || (c >= 340 && c <= 360); }
bool IsEra(int c) { return c == 100 || c == 500; }

std::string Width4(int value) { return season::RightAligned(std::to_string(value), 4); }

// An average is kept as its digits, so 356 becomes " .356". An earned run average is kept as 9999
// less its hundredths: 9784 gives (9999 - 9784) / 100 = 2.15, so the lower average has the higher
// stored value.
std::string SeasonValueText(int c, int value) {
  if (IsAverage(c)) return " ." + std::to_string(value);
  if (IsEra(c)) return platform::Right(platform::Format((9999 - value) / 100.0, "#0.00"), 5);
  return Width4(value);
}

struct Mark {
  int value;
  std::string holder, team, opponent, date;
};

Mark MarkOf(int c, int set, int k) {
  const auto& e = league::League().records.Entry(c, set);
  return {e.Get(entry::Values, k), e.Get(entry::Holders, k), e.Get(entry::Teams, k), e.Get(entry::Opponents, k),
          e.Get(entry::Dates, k)};
}

// "(NYY vs BOS)" for a player, "(vs BOS)" for a team record, which keeps no team code.
std::string GameWho(int c, const Mark& m) {
  return platform::RTrim(m.holder) + "(" + platform::RTrim(m.team) + (c < 300 ? " vs " : "vs ") +
         platform::RTrim(m.opponent) + ")";
}

std::string SeasonWho(int c, const Mark& m) {
  if (c < 300) return platform::RTrim(m.holder) + "(" + platform::RTrim(m.team) + ")  ";
  return platform::RTrim(m.holder) + platform::RTrim(m.team);
}

const std::string& CategoryName(int c) { return league::League().names.RecordCategoryNames[static_cast<std::size_t>(c)]; }

// The kind is set before the write, so it reads "RECORDS" even when the write fails.
bool WriteAndKind(const std::vector<std::string>& lines) {
  Viewer().ReportKind = "RECORDS";
  if (season::WriteReportFile(lines)) return true;
  platform::ShowMessage("The report file could not be written in " + league::League().folders.LeagueFolder,
                        "Report Not Written");
  return false;
}

// The folder stays set after loading, because RecordReportTitle tells the two books apart by it.
void LoadBook(RecordBook book) {
  auto& lg = league::League();
  lg.records.RecordsFolder = book == RecordBook::AllTime ? league::AllTimeRecordsFolder() : lg.folders.LeagueFolder;
  league::LoadAddressBook();
  league::LoadLeagueRecords();
}

}  // namespace

std::string RecordReportTitle() {
  const auto& lg = league::League();
  if (lg.records.RecordsFolder != lg.folders.LeagueFolder) return " All-Time Records";
  return " " + platform::FieldText(lg.records.AddressBook[1].Get(records::address_book::LeagueName)) + " Records";
}

std::vector<std::string> RecordReportLines(int first, int last) {
  ReportText t;
  t.Add(RecordReportTitle()).End();
  for (int c = first; c <= last; ++c) {
    // Headings hang on these exact numbers and come before the name check: a range of 101 to 200
    // gets no Pitching heading, while category 100 brings one even if it has no name.
    if (c == 1 || c == 100 || c == 201 || c == 301) {
      t.End();
      t.Add(c == 1 ? "     Batting" : c == 100 ? "     Pitching" : c == 201 ? "     Fielding" : "     Team").End();
    }
    const std::string& name = CategoryName(c);
    if (name.empty()) continue;
    const Mark game1 = MarkOf(c, 2, 1), season1 = MarkOf(c, 1, 1);
    if (game1.value == 0 && season1.value == 0) continue;
    // Both holders must begin with a blank for the category to be dropped; an empty holder does
    // not match, as it has no blank at position 0.
    if (game1.holder.rfind(' ', 0) == 0 && season1.holder.rfind(' ', 0) == 0) continue;
    if (game1.value > 0) {
      t.Add("     " + name + "/Game").Tab(47).Add("     " + name + "/Season").End();
    } else if (game1.value == 0) {
      t.Add("     " + name + "/Season").End();
    }
    // Stays true once a game mark is printed. If the game marks end at third place, the fourth and
    // fifth season marks still start at column 47, under their heading; with no game marks they
    // start at the left.
    bool gameColumn = false;
    for (int k = 1; k <= entry::kPlaces; ++k) {
      const Mark g = MarkOf(c, 2, k), s = MarkOf(c, 1, k);
      bool open = false;
      if (g.value > 0) {
        gameColumn = true;
        t.Add(Width4(g.value) + " " + GameWho(c, g)).Tab(34).Add(g.date);
        open = true;
      }
      if (s.value > 0) {
        if (gameColumn) t.Tab(47);
        t.Add(SeasonValueText(c, s.value) + " " + SeasonWho(c, s)).Tab(gameColumn ? 73 : 35).Add(s.date);
        open = true;
      }
      // A place with neither mark ends no line, so a short list leaves no gaps.
      if (open) t.End();
    }
    t.End();
  }
  return t.Lines();
}

std::vector<std::string> RecordReportTop1Lines() {
  ReportText t;
  t.Add(RecordReportTitle()).End();
  for (int c = 1; c <= entry::kCategories; ++c) {
    if (c == 1 || c == 100 || c == 201 || c == 301) {
      t.End();
      t.Add(c == 1 ? " Batting" : c == 100 ? " Pitching" : c == 201 ? " Fielding" : " Team");
      t.Tab(33).Add("Season").Tab(64).Add("Game" + std::string(21, ' ')).End();
    }
    const std::string& name = CategoryName(c);
    if (name.empty()) continue;
    const Mark g = MarkOf(c, 2, 1), s = MarkOf(c, 1, 1);
    // Only the values decide here; unlike in RecordReportLines, blank holders do not drop a
    // category.
    if (g.value == 0 && s.value == 0) continue;
    t.Add(" " + name).Tab(28);
    if (s.value > 0) {
      // A season mark's date holds its year.
      const long year = std::strtol(platform::Trim(s.date).c_str(), nullptr, 10);
      t.Add(SeasonValueText(c, s.value) + " " + SeasonWho(c, s)).Tab(51).Add(season::SignedText(year) + "   ");
    }
    if (g.value > 0) t.Add(Width4(g.value) + " " + GameWho(c, g)).Tab(91).Add(g.date);
    t.End();
    if (name.rfind("Great", 0) == 0 && c < 400) t.End();
  }
  return t.Lines();
}

bool RecordReport(RecordBook book, int first, int last) {
  LoadBook(book);
  return WriteAndKind(RecordReportLines(first, last));
}

bool RecordReportTop1(RecordBook book) {
  LoadBook(book);
  return WriteAndKind(RecordReportTop1Lines());
}

void ShowRecordReport(RecordBook book, int first, int last) {
  // "DATA" stands while the book is loaded and laid out, until WriteAndKind replaces it; a failed
  // write skips the call that follows.
  Viewer().ReportKind = "DATA";
  if (RecordReport(book, first, last)) StatReportXXX();
}

void ShowRecordReportTop1(RecordBook book) {
  Viewer().ReportKind = "DATA";
  if (RecordReportTop1(book)) StatReportXXX();
}

}  // namespace halvar::reports
