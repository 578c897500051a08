// The single-game player highs page: nine categories of the league's best
// single-game performances, in three columns, each line opening its box.
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "opening/news_tables.h"
#include "opening/snapshot_builder.h"
#include "opening/snapshot_page.h"
#include "reports/top_performance_trim.h"
#include "platform/file_transaction.h"
#include "platform/files.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;
namespace tp = records::top_performances;

// The four cells of a line add up to this share as well, 0.035 + 0.13 + 0.045 + 0.115 = 0.325, so
// changing one cell's share means changing another or this.
constexpr double kTitleShare = 0.325;
constexpr double kSecondColumnShare = 0.343, kThirdColumnShare = 0.67;
// In label heights, from the top of the last label drawn to the top of the next title: a label of
// height 240 at 3000 puts the title at 3000 + 2.5 * 240 = 3600.
constexpr double kGap = 2.5;
// More ranks are searched than any category has lines, so entries that can't be shown are replaced
// by lower ones.
constexpr int kLastRank = 30;

struct Category {
  const char* caption;
  int number;
  int lines;
};
// Caption, the category's number in the top performances record, and the most lines drawn; the
// outer index is the page's column, the inner one the place from the top.
constexpr Category kColumns[3][3] = {
    {{"Hits", 3, 10}, {"RBI", 8, 10}, {"Stolen Bases", 11, 7}},
    {{"Home Runs", 6, 10}, {"Batting Game Score", 14, 10}, {"Total Bases", 12, 7}},
    {{"Strikeouts", 25, 10}, {"Pitching Game Score", 28, 10}, {"Errors", 13, 7}},
};

// Empty for a number outside the club table. Place tests its numbers against 99 and not against
// the table's size, so the bound is kept here for the opponent.
std::string Abbreviation(const Builder& b, int club) {
  return club >= 0 && At(club) < b.in.clubs.size() ? platform::Trim(b.in.clubs[At(club)].Get(team::Abbreviation)) : "";
}

// Draws one category at the left and top the caller has set in the builder.
void Place(Builder& b, const Category& c, int titleWidth) {
  b.Header(c.caption, titleWidth);
  b.BorderStart();
  const records::TopPerformancesRecord& t = *b.in.top;
  int lines = 0;
  // The rank walks the stored entries while the other counter counts drawn lines: with rank 2
  // unusable, ten lines come from ranks 1 and 3 to 11.
  for (int rank = 1; rank <= kLastRank && lines < c.lines; ++rank) {
    const std::size_t e = tp::Entry(c.number, rank);
    const int amount = t.Get(tp::Values, e), month = t.Get(tp::Months, e);
    const int club = t.Get(tp::TeamNumbers, e), other = t.Get(tp::OpponentNumbers, e);
    // Months past the year and clubs past the table cannot be shown.
    if (amount == 0 || month < 1 || month > 12 || club > 99 || other > 99 || !b.ClubShown(club)) continue;
    ++lines;
    // Marks where the line's labels begin, so that the link and the colours below reach all of its
    // cells.
    const std::size_t first = b.page.labels.size();
    // Taken before the first cell is added, because Last() then moves on to this line's own
    // labels.
    const int y = b.Last().place.Bottom() - kRowOverlap;
    b.Cell(std::to_string(amount) + " ", b.left, y, 0.035, LabelAlign::Right);
    b.Cell(" " + platform::Trim(t.Get(tp::Names, e)), b.Last().place.Right() - kOverlap, y, 0.13, LabelAlign::Left);
    b.Cell(Abbreviation(b, club), b.Last().place.Right() - kOverlap, y, 0.045, LabelAlign::Left);
    b.Cell(b.in.monthNames[At(month)] + " " + std::to_string(t.Get(tp::Days, e)) + " (" + Abbreviation(b, other) + ")",
           b.Last().place.Right() - kOverlap, y, 0.115, LabelAlign::Left);
    // A click on any cell opens the same box, named by the game's number: game 47 gives BOX47.
    for (std::size_t i = first; i < b.page.labels.size(); ++i) {
      b.page.labels[i].link = LabelLink::Box;
      b.page.labels[i].boxName = "BOX" + std::to_string(t.Get(tp::GameNumbers, e));
      b.page.labels[i].key = club;
    }
    if (club >= 1 && club <= team::kLeagueTeams) {
      const auto& rec = b.in.clubs[At(club)];
      // The category's best as stored, whether or not the first line shown.
      if (b.in.favourite[At(club)] || (b.in.highlightLeaders && rank == 1))
        b.Colour(first, Stored(rec.Get(team::BackgroundColor)), Stored(rec.Get(team::ForegroundColor)));
      else
        b.Colour(first, kWhite, kBlack);
    }
  }
  b.BorderStop();
}

}  // namespace

SnapshotPage HighPlayerPage(const SnapshotInput& in, int width, int height) {
  // A record of another format (or none) shows every category empty.
  static const records::TopPerformancesRecord kNone;
  // A copy, so that the record can be swapped for the empty one without touching the caller's
  // input; it outlives the builder made from it.
  SnapshotInput read = in;
  if (read.top == nullptr || read.top->Get(tp::FormatMark) != tp::kFormat) read.top = &kNone;
  Builder page(read, width, height);
  // Entry 0 of the scores is unused, so a size of 1 means no game has been posted.
  if (in.scores.size() <= 1) {
    page.left = kBattingLeft;
    page.top = page.pageTop;
    page.Header("No Games Played", Round(kTitleShare * width - 14));
    return page.page;
  }
  const int lefts[3] = {kBattingLeft, Round(kSecondColumnShare * width), Round(kThirdColumnShare * width)};
  for (int column = 0; column < 3; ++column) {
    const int titleWidth = Round(kTitleShare * width - (column == 1 ? 14 : 28));
    for (int k = 0; k < 3; ++k) {
      page.left = lefts[column];
      // Measured from the last label of the category above, so a column must be filled from top to
      // bottom, and a category with few lines draws the next one up.
      page.top = k == 0 ? page.pageTop : Round(page.Last().place.top + kGap * page.Last().place.height);
      Place(page, kColumns[column][k], titleWidth);
    }
  }
  return page.page;
}

// Reads the record, cleans it and writes it back. The record is usable as soon as the read flag is
// set, even when the write then fails and a problem is reported.
TidiedTopPerformances TidyTopPerformances() {
  TidiedTopPerformances out;
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, tp::kFileName);
  const auto contents = league::leaguefile::ReadIfPresent(file.host);
  // One that cannot be read is left alone; a missing or short one reads as
  // zeros past its end and is written back whole, as every showing does.
  if (!contents) {
    out.problem = "The top performances " + file.windowsPath + " could not be read; it is left as it was.";
    return out;
  }
  league::leaguefile::GetRecord(*contents, tp::kRecordLength, 1, out.record.span());
  out.read = true;
  // Every showing tidies the record, made or not; the page shows an unmade one empty.
  reports::CleanTopPerformances(out.record);
  // Where a transaction is already open and its changes are not held in memory, the write joins
  // it, and beginning, aborting and committing stay with whoever opened it.
  const bool own = !platform::FileTransactionOpen() || platform::ChangesHeldInMemory();
  if (own) platform::BeginFileTransaction();
  platform::RecordFile top(file.host, tp::kRecordLength);
  if (!top.IsOpen() || !top.Write(1, out.record.span())) {
    if (own) platform::AbortFileTransaction();
    out.problem = "The top performances " + file.windowsPath + " could not be tidied; it is left as it was.";
    return out;
  }
  if (own) {
    const platform::CommitResult r = platform::CommitFileTransaction(league::PostingJournalPath());
    // NotWritten is the one outcome reported as a problem; the others count as written.
    if (r.outcome == platform::CommitOutcome::NotWritten)
      out.problem = "The top performances " + file.windowsPath + " could not be tidied; it is left as it was.";
  }
  // Inside a caller's transaction this is set before that transaction has been committed.
  out.written = out.problem.empty();
  return out;
}

}  // namespace halvar::opening
