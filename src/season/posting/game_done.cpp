// The game-over window's changes to the game state, and the mailings' seam.
#include "season/posting/game_done.h"

#include <cstdio>
#include <memory>

#include "league/files/league_records.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/address_book_record.h"
#include "records/team_record.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "season/posting/game_mvp.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;

namespace {

// Closes a posted game and prepares what can be mailed about it. WriteStatisticianFiles checks the
// address book, reads the game's box file, and writes the same image as an exchange file and
// inside a zip, stopping with a message at the first step that fails. MarkGameDone makes the state
// changes of the game-over window, and ResetGameOverMarks clears the marks that the posting state
// keeps between them. Mail goes through a binding that starts at a mailer which sends nothing.
GameMailer gHeadlessMailer;
platform::Binding<GameMailer> gMailer{gHeadlessMailer};

constexpr const char* kNoMail = "no mail is set up in this program (Utilities > League Mail Settings).";

}  // namespace

// `nobody` keeps its default of false, so a caller can tell this refusal, which has a message,
// from a mailing that nobody takes.
MailOutcome GameMailer::MailBoxScore(const std::string&, const std::string&) { return {false, kNoMail}; }
MailOutcome GameMailer::SendStatisticianZip(const std::string&, const std::string&, const std::string&) {
  return {false, kNoMail};
}

namespace {

namespace ab = records::address_book;
constexpr std::size_t kMembers = 50;

// A member who takes part in the league mail: a name and an address.
bool MailMember(const records::AddressBookRecord& book, std::size_t m) {
  // The lengths are taken after trimming, so a field of blanks does not pass: a name needs at
  // least 3 characters and an address at least 7.
  return platform::Trim(book.Get(ab::ContactNames, m)).size() > 2 && platform::Trim(book.Get(ab::Emails, m)).size() > 6 &&
         book.Get(ab::TeamFlags, m) == 1;
}

// A club's city as part of a file name: the letters a file name cannot hold are left out.
std::string CityForFileName(int side) {
  const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  const auto& table = league::League().teams.TeamTable;
  // The sign is tested before the cast, since a negative number would turn into a huge index.
  if (team < 0 || static_cast<std::size_t>(team) >= table.size()) return "Club";
  std::string out;
  // The cast to unsigned keeps letters above 127: as a signed char they would be negative and fall
  // out with the control characters. "A/B" becomes "AB".
  for (const char c : platform::RTrim(table[static_cast<std::size_t>(team)].Get(records::team::City)))
    if (static_cast<unsigned char>(c) >= 32 && std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos)
      out += c;
  // Trimmed again because a dropped character can leave a blank at the end. The names "." and ".."
  // stand for folders, so they fall back to "Club" as an empty one does.
  out = platform::Trim(out);
  return out.empty() || out == "." || out == ".." ? "Club" : out;
}

}  // namespace

StatisticianFiles WriteStatisticianFiles() {
  StatisticianFiles files;
  league::LoadAddressBook();
  const auto& book = league::League().records.AddressBook[1];
  bool member = false;
  // One member who passes is enough, and places count from 1.
  for (std::size_t m = 1; m <= kMembers; ++m) member = member || MailMember(book, m);
  if (!member || book.Get(ab::LeagueStatistician) == 0) {
    files.problem = "You must specify a statistician in your league address book!";
    files.noStatistician = true;
    return files;
  }
  const engine::GameState& g = G();
  auto box = std::make_unique<BoxState>();
  const BoxFileName boxName{g.BoxFileName, false};
  // An empty name is refused before any read is tried.
  if (g.BoxFileName.empty() || ReadBoxFile(boxName, *box).fault != BoxFileFault::None) {
    files.problem = "The game's box file " + BoxFileHostPath(boxName).string() + " could not be read.";
    return files;
  }
  // Str puts a blank before the number, so just the blank between the clubs is added by hand:
  // "Boston" and 5, "Chicago" and 3 give "Boston 5 Chicago 3".
  files.gameText = CityForFileName(1) + platform::Str(g.RunsBySide[1]) + " " + CityForFileName(2) +
                   platform::Str(g.RunsBySide[2]);
  char prefix[16];
  // Month and day are packed into one number padded to five digits: April 7 is 407 and gives
  // "D00407", October 12 gives "D01012".
  std::snprintf(prefix, sizeof prefix, "D%05d", engine::TheGame().Today.month * 100 + engine::TheGame().Today.day);
  files.exchangeName = std::string(prefix) + " " + files.gameText + ".BBx";
  const std::string folder = league::League().folders.LeagueFolder;
  // This one image is written to the exchange file, packed into the zip and compared with what the
  // zip gives back.
  const std::string image = BoxFileImage(*box);
  if (!platform::WriteFileAtomically(platform::HostPath(folder + files.exchangeName), image)) {
    files.problem = "The game file " + platform::HostPath(folder + files.exchangeName).string() + " could not be written.";
    return files;
  }
  // Set as soon as the exchange file is on disk, so these marks stay even when the zip below
  // fails.
  S().ExchangeFileName = files.exchangeName;
  S().ExchangeFileWritten = 1;
  // The zip is read back whole before it goes: a damaged one is never sent.
  files.zipPath = platform::HostPath(folder + files.gameText + ".zip").string();
  std::string zipError;
  const auto members = platform::ZipMembers(files.zipPath, {{files.exchangeName, image}}, 0, &zipError)
                           ? platform::ReadZipMembers(files.zipPath, &zipError)
                           : std::nullopt;
  // Just one member with identical bytes passes. If the zip could not be made, it is not read back
  // and `members` is empty.
  if (!members || members->size() != 1 || members->front().bytes != image) {
    files.problem = "The zip file " + files.zipPath + " could not be made" + (zipError.empty() ? "." : ": " + zipError);
    return files;
  }
  // Set last, so each earlier return leaves it false with `problem` filled in.
  files.made = true;
  return files;
}

void ResetGameOverMarks() {
  PostingState& s = S();
  s.FinalScoreAnnounced = 0;
  s.StatisticianSent = 0;
  s.ExchangeFileName.clear();
  s.ExchangeFileWritten = 0;
}

platform::Binding<GameMailer>& GameMailerBinding() { return gMailer; }
GameMailer& TheGameMailer() { return gMailer.Get(); }

void MarkGameDone() {
  engine::GameState& g = G();
  PostingState& s = S();
  s.GameDoneActive = 1;
  g.GameDoneShown = true;
  // A player already named is kept, because a fresh choice makes new draws and could name another.
  // The choice also sets the posting's WinningSide.
  if (g.MvpName.empty()) ChooseGameMVP();
  // The close.
  league::Game().GameInProgress = false;
  s.SkipNewsRefresh = 0;
  s.OpeningPageBusy = 0;
  s.GameDoneActive = 0;
}

}  // namespace halvar::season
