// A played game's box as the report window's pages take it.
#include "reports/box_view.h"

#include "league/files/club_colours.h"
#include "league/files/side_folders.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/box_header_record.h"
#include "records/box_summary_record.h"
#include "records/film_entry_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "reports/report_state.h"
#include "season/box/box_lines.h"
#include "season/box/box_save.h"
#include "season/box/box_state.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"

namespace halvar::reports {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace pr = records::player;
namespace fl = records::fielding_line;
namespace tm = records::team;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

const records::TeamRecord* Club(int team) {
  const auto& table = league::League().teams.TeamTable;
  return team >= 0 && Z(team) < table.size() ? &table[Z(team)] : nullptr;
}

records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }

// The box place of the player with record number `record` on `side`; 0 when none.
int PlaceOf(int side, int record) {
  if (record == 0) return 0;
  for (int n = 1; n <= season::kBoxLinesPerSide; ++n)
    if (const season::BoxLineAt line = season::BoxLine(season::Box(), side, n);
        line && line.summary->Get(bs::BoxPlayerRecordNumbers(line.n, side)) == record)
      return n;
  return 0;
}

BatterGame GameOf(int side, int place, int* games) {
  BatterGame b;
  *games = 0;
  const season::BoxLineAt line = season::BoxLine(season::Box(), side, place);
  if (!line) return b;
  const auto& s = *line.summary;
  for (int hand = 1; hand <= 2; ++hand) {
    const auto l = s.GameBatting(line.n, side, hand);
    b.atBats += l.Get(bb::AtBats), b.hits += l.Get(bb::Hits), b.doubles += l.Get(bb::Doubles);
    b.triples += l.Get(bb::Triples), b.homeRuns += l.Get(bb::HomeRuns), b.walks += l.Get(bb::Walks);
    b.hitByPitch += l.Get(bb::HitByPitch), b.strikeouts += l.Get(bb::Strikeouts), b.runsBattedIn += l.Get(bb::RunsBattedIn);
  }
  const auto x = s.GameBattingExtras(line.n, side);
  *games = x.Get(bx::Games);
  b.runs = x.Get(bx::Runs), b.stolenBases = x.Get(bx::StolenBases), b.caughtStealing = x.Get(bx::CaughtStealing);
  b.doublePlays = x.Get(bx::GroundedIntoDoublePlays);
  return b;
}

int PrimaryPosition(const records::PlayerRecord& p) {
  int best = 0, most = 0;
  for (int pos = 1; pos <= 9; ++pos)
    if (const int games = p.Fielding(pos, records::stat_set::kReal).Get(fl::Games); games > most) most = games, best = pos;
  return best;
}

BoxPhoto PhotoOf(const records::PlayerRecord& r) {
  BoxPhoto photo;
  photo.tooltip = " " + platform::Trim(r.Get(pr::FirstName)) + " " + platform::Trim(r.Get(pr::LastName)) + " ";
  const std::string file = platform::Trim(r.Get(pr::PhotoFile));
  const std::string& folder = league::League().folders.PlayerPhotoFolder;
  if (!file.empty() && platform::IsPlainFileName(file) && !folder.empty())
    photo.photoPath = platform::HostPath(platform::JoinWindows(folder, file)).string();
  photo.position = PrimaryPosition(r);
  photo.leftThrower = r.Get(pr::Throws) == "L";
  return photo;
}

// The folder an exhibition side's club comes from, as the game names it.
std::string SideFolder(const BoxGameContext& c, int side) {
  const std::string& named = c.sideFolders[Z(side)];
  return named.size() < 10 ? league::League().folders.LeagueFolder : named;
}

// An exhibition side's club from its own folder's team file, read for the
// page alone: the league's team table keeps its own clubs.
bool ClubOfFolder(const std::string& folder, int team, records::TeamRecord& club) {
  if (team < 1 || team > tm::kLeagueTeams) return false;
  const auto file = league::leaguefile::InFolder(folder, tm::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes || static_cast<std::size_t>(team) * tm::kRecordLength > bytes->size()) return false;
  league::leaguefile::GetRecord(*bytes, tm::kRecordLength, team, club.span());
  return true;
}

// A club's heading colours: its text colour made to read on its back.
BoxSideColours SideColours(const records::TeamRecord& club) {
  BoxSideColours c;
  c.back = static_cast<BoxColour>(club.Get(tm::BackgroundColor));
  c.clubFore = static_cast<BoxColour>(club.Get(tm::ForegroundColor));
  c.fore = league::ReadableTextColour(c.clubFore, c.back);
  return c;
}

void Gather(BoxView& v, bool gameInProgress, const BoxGameContext& context) {
  const auto& box = season::Box();
  const auto& s = box.BoxSummary;
  const auto& h = box.BoxHeader;
  const auto& game = league::Game();
  BoxPageInput& in = v.input;
  in.gameInProgress = gameInProgress;
  in.lastInning = context.internetGame ? context.liveInning : s.Get(bs::Inning);
  const bool exhibition = context.exhibitionInProgress;
  for (int side = 1; side <= 2; ++side) {
    // The clubs the box's summary names, a head-to-head game's too: there the
    // clubs loaded on this computer need not be the game's.
    const int team = side == 1 ? s.Get(bs::VisitorTeamNumber) : s.Get(bs::HomeTeamNumber);
    records::TeamRecord visiting;
    const records::TeamRecord* own = Club(team);
    if (exhibition && platform::UCase(SideFolder(context, side)) != platform::UCase(league::League().folders.LeagueFolder) &&
        ClubOfFolder(SideFolder(context, side), team, visiting))
      own = &visiting;
    if (const auto* club = own) {
      in.sides[Z(side)].city = platform::Trim(club->Get(tm::City));
      in.sides[Z(side)].abbreviation = platform::Trim(club->Get(tm::Abbreviation));
      const BoxSideColours colours = SideColours(*club);
      in.sides[Z(side)].back = colours.back;
      in.sides[Z(side)].fore = colours.fore;
      in.sides[Z(side)].clubFore = colours.clubFore;
      const std::string logo = platform::Trim(club->Get(tm::LogoName));
      const std::string& folder = league::League().folders.TeamLogosFolder;
      if (logo.size() >= 6 && platform::IsPlainFileName(logo) && !folder.empty()) {
        const std::string host = platform::HostPath(platform::JoinWindows(folder, logo)).string();
        if (PictureUsable(host, {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"})) v.teamLogoPaths[Z(side)] = host;
      }
    }
    v.figures.runs[Z(side)] = context.internetGame ? context.liveRuns[Z(side)] : s.Get(bs::Runs(side));
    v.figures.hits[Z(side)] = s.Get(bs::Hits(side));
    v.figures.errors[Z(side)] = s.Get(bs::Errors(side));
    for (int i = 1; i <= 50; ++i) v.figures.byInning[Z(side)][Z(i)] = s.Get(bs::RunsByInning(i, side));
  }
  v.figures.inning = in.lastInning;
  v.headline = BoxHeadline(in.sides[1].city, v.figures.runs[1], in.sides[2].city, v.figures.runs[2]);
  in.colourScheme = league::League().setup.GameSetup.Get(records::game_setup::BoxColorScheme);
  // A club in one colour has both clubs of the game read again from the team
  // file (their own folders' for an exhibition's), the league's table taking
  // the league's own: for the visitors' label in any scheme, and, in the team
  // colours' scheme, for a heading label of either club, which turns black on
  // white before the colours read are put on it.
  const bool visitorOneColour = in.sides[1].clubFore == in.sides[1].back;
  in.rereadKnown = false;
  if (visitorOneColour || (in.colourScheme == 0 && std::any_of(in.sides.begin() + 1, in.sides.end(), [](const BoxSideInfo& side) {
                             return side.clubFore == side.back;
                           }))) {
    auto& table = league::League().teams.TeamTable;
    in.rereadKnown = true;
    std::array<records::TeamRecord, 3> again{};
    std::array<bool, 3> read{};
    for (int side = 1; side <= 2; ++side) {
      const int t = game.SideTeamNumber[Z(side)];
      const std::string folder = exhibition ? SideFolder(context, side) : league::League().folders.LeagueFolder;
      if (t < 1 || Z(t) >= table.size() || !ClubOfFolder(folder, t, again[Z(side)])) {
        in.rereadKnown = false;
        continue;
      }
      read[Z(side)] = true;
      if (platform::UCase(folder) == platform::UCase(league::League().folders.LeagueFolder)) table[Z(t)] = again[Z(side)];
      in.reread[Z(side)] = SideColours(again[Z(side)]);
    }
    // The team labels are captioned and coloured again from the records read.
    if (visitorOneColour)
      for (int side = 1; side <= 2; ++side)
        if (read[Z(side)]) {
          in.sides[Z(side)].city = platform::Trim(again[Z(side)].Get(tm::City));
          in.sides[Z(side)].back = in.reread[Z(side)].back;
          in.sides[Z(side)].fore = in.reread[Z(side)].fore;
          in.sides[Z(side)].clubFore = in.reread[Z(side)].clubFore;
        }
  }
  for (int side = 1; side <= 2; ++side) {
    const std::string line = Z(side + 1) < in.lines.size() ? in.lines[Z(side + 1)] : "";
    v.teamLabels[Z(side)] = in.sides[Z(side)].city + "\n" + BoxWonLostText(line, in.sides[Z(side)].city);
  }
  // The pitchers of record, named by the record numbers the box stored.
  auto decision = [&](int side, int record, const char* mark, int wins, int losses) {
    if (side != 1 && side != 2) return;
    for (int p = 1; p <= 100; ++p)
      if (record != 0 && Player(side, p).Get(pr::RecordNumber) == record) {
        v.pitcherCaptions[Z(side)] = std::string(mark) + platform::Trim(Player(side, p).Get(pr::LastName)) + "\n" +
                                     std::to_string(wins) + "-" + std::to_string(losses);
        v.pitchers[Z(side)] = PhotoOf(Player(side, p));
        return;
      }
  };
  bool photosShown = true;
  if (context.stillPlaying) {
    // A game still being played has no photo strip.
    photosShown = false;
  } else if (!exhibition) {
    decision(s.Get(bs::WinningSide), s.Get(bs::WinnerRecordNumber), "W: ", h.Get(h.Tail(bh::WinningPitcherWins)),
             h.Get(h.Tail(bh::WinningPitcherLosses)));
    decision(s.Get(bs::LosingSide), s.Get(bs::LoserRecordNumber), "L: ", h.Get(h.Tail(bh::LosingPitcherWins)),
             h.Get(h.Tail(bh::LosingPitcherLosses)));
  } else if (platform::UCase(SideFolder(context, 1)) == platform::UCase(SideFolder(context, 2)) &&
             context.winningSide != 0) {
    // The game's own pitchers of record, by name alone: an exhibition counts in no record.
    auto live = [&](int side, int place, const char* mark) {
      if ((side != 1 && side != 2) || place < 1 || place > 100) return;
      v.pitcherCaptions[Z(side)] = std::string(mark) + platform::Trim(Player(side, place).Get(pr::LastName));
      v.pitchers[Z(side)] = PhotoOf(Player(side, place));
    };
    live(context.winningSide, context.winningPitcher, "W: ");
    if (context.losingSide != 0) live(context.losingSide, context.losingPitcher, "L: ");
  } else {
    // Clubs of two folders, or no decision yet: the row shows nothing more.
    photosShown = false;
  }
  // The batters pictured: the best game scores of each side.
  v.photoRowBuilt = photosShown;
  const int picks = photosShown ? PhotoPicks(in.lastInning) : 0;
  for (int side = 1; side <= 2 && photosShown; ++side) {
    std::vector<int> scores(101, -1);
    std::vector<BatterGame> lines(101);
    for (int p = 1; p <= 100; ++p) {
      const auto& r = Player(side, p);
      if (r.Get(pr::TeamNumber) != game.SideTeamNumber[Z(side)]) continue;
      int games = 0;
      const int place = PlaceOf(side, r.Get(pr::RecordNumber));
      if (place == 0) continue;
      lines[Z(p)] = GameOf(side, place, &games);
      if (games >= 1 || gameInProgress || exhibition) scores[Z(p)] = BattingGameScore(lines[Z(p)]);
    }
    for (int p : PhotoChoices(scores, picks)) {
      BoxPhoto photo = PhotoOf(Player(side, p));
      photo.caption = platform::Trim(Player(side, p).Get(pr::LastName)) + "\n" + PhotoGameLine(lines[Z(p)]);
      v.photos[Z(side)].push_back(photo);
    }
  }
  // The film: the name from the box's own date and teams.
  const auto& months = league::League().names.MonthNames;
  const int month = s.Get(bs::GameMonth), day = s.Get(bs::GameDay);
  const std::string monthName = month >= 1 && month <= 12 ? months[Z(month)] : "";
  int gameOfDay = 0;
  const int index = s.Get(bs::HeadScheduleGameIndex);
  const auto& schedule = league::League().schedule;
  if (index > 0 && Z(index) < schedule.ScheduleTable.size())
    gameOfDay = schedule.ScheduleTable[Z(index)].Get(records::schedule_game::GameOfDay);
  // A clicked play opens the film of the name the film writers give it.
  if (!gameInProgress)
    v.playFilmName = BoxFilmFileName(month, day, monthName, in.sides[1].city, in.sides[2].city, gameOfDay == 2);
  // The Film page also looks under the name with " @ ".
  const bool second = gameOfDay >= 2;
  in.filmFound = false;
  if (!gameInProgress)
    for (const char* separator : {" at ", " @ "}) {
      const std::string name =
          BoxFilmFileName(month, day, monthName, in.sides[1].city, in.sides[2].city, second, separator);
      const std::string host = platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name)).string();
      if (ReadBoxFilm(host, in.film)) {
        in.filmFound = true;
        v.filmName = name;
        break;
      }
    }
  const auto& setup = league::League().setup.GameSetup;
  in.recapShown = setup.Get(records::game_setup::BoxStyle) != 0;
  // While an exhibition between clubs of two folders is going on no box is
  // told, a stored one neither; the report of the game on the screen stops
  // before its decisions, except once the game is over and its box is the
  // finished one.
  BoxGameContext going;
  going.sideFolders = league::SideLeagueFolder();
  const bool twoFolders =
      (exhibition && platform::UCase(SideFolder(context, 1)) != platform::UCase(SideFolder(context, 2))) ||
      (league::League().teams.GameType == league::GameKind::Exhibition && league::Game().GameInProgress &&
       platform::UCase(SideFolder(going, 1)) != platform::UCase(SideFolder(going, 2)));
  in.recap.clear();
  if (!twoFolders)
    in.recap = TellRecap(season::RecapMedium::Page, Viewer().CurrentGameReport == 1,
                         season::Box().BoxFileName == season::kFinishedGameBoxName);
}

}  // namespace

int ChosenBoxPage() {
  namespace gs = records::game_setup;
  auto& setup = league::EditedProgramSetup();
  if (setup.Get(gs::BoxPageMark) != 99) {
    setup.Set(gs::BoxPageMark, std::uint8_t{99});
    setup.Set(gs::BoxPageNumber, std::uint8_t{1});
  }
  const int n = setup.Get(gs::BoxPageNumber);
  return n >= 1 && n <= kBoxPageCount ? n : 1;
}

void ChooseBoxPage(int number, bool save) {
  namespace gs = records::game_setup;
  auto& setup = league::EditedProgramSetup();
  setup.Set(gs::BoxPageMark, std::uint8_t{99});
  setup.Set(gs::BoxPageNumber, static_cast<std::uint8_t>(number >= 1 && number <= kBoxPageCount ? number : 1));
  if (save) league::SaveGameSetup();
}

int BoxFontChoice() {
  // A choice past Large is set back to Small in the setup, as a page is drawn; it is saved with the next change.
  auto& setup = league::EditedProgramSetup();
  if (setup.Get(records::game_setup::BoxFontSizeChoice) >= 3) setup.Set(records::game_setup::BoxFontSizeChoice, std::uint8_t{0});
  return setup.Get(records::game_setup::BoxFontSizeChoice);
}

void ChooseBoxFont(int choice, bool save) {
  league::EditedProgramSetup().Set(records::game_setup::BoxFontSizeChoice,
                                   static_cast<std::uint8_t>(choice >= 0 && choice <= 2 ? choice : 0));
  if (save) league::SaveGameSetup();
}

bool PictureUsable(const std::string& host, const std::vector<std::string>& extensions) {
  std::string upper = host;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  const bool kind = std::any_of(extensions.begin(), extensions.end(), [&](const std::string& e) {
    return upper.size() >= e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0;
  });
  std::error_code ec;
  return kind && std::filesystem::is_regular_file(host, ec) && std::filesystem::file_size(host, ec) >= 50 && !ec;
}

bool ReadBoxFilm(const std::string& host, std::vector<BoxFilmEntry>& entries) {
  entries.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(host, ec)) return false;  // looked up only: nothing is created
  const auto length = std::filesystem::file_size(host, ec);
  if (ec) return false;
  const std::size_t size = records::film_entry::kRecordLength;
  // A last record written short still counts when 200 bytes of it are there.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(length / static_cast<double>(size) + 0.9), 300);
  std::ifstream in(host, std::ios::binary);
  for (std::size_t n = 0; n < count && in; ++n) {
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    records::FilmEntryRecord r;
    std::copy_n(bytes.begin(), records::film_entry::kSize, r.bytes.begin());
    BoxFilmEntry e;
    e.heading = r.Get(records::film_entry::Heading);
    for (int k = 1; k <= records::film_entry::kLines; ++k) e.lines.push_back(r.Get(records::film_entry::Lines, Z(k)));
    entries.push_back(std::move(e));
  }
  return !entries.empty();
}

BoxView LoadBoxView(const std::string& name) {
  BoxView v;
  const auto report = season::UseStoredGame({name, false}, season::StoredReport::BoxScore, [&](season::StoredGameReport& r) {
    v.input.lines.assign(1, "");
    v.input.lines.insert(v.input.lines.end(), r.lines.begin(), r.lines.end());
    Gather(v, false, {});
  });
  v.ok = report.ok;
  v.message = report.message;
  return v;
}

BoxView LoadBoxView(int gameNumber) {
  const auto& schedule = league::League().schedule;
  std::string name = "BOX" + std::to_string(gameNumber);
  // The entry's own stored box name, as the scores keep it.
  if (gameNumber >= 1 && gameNumber <= schedule.ScoresCount && Z(gameNumber) < schedule.ScoresTable.size()) {
    const std::string stored = platform::Trim(schedule.ScoresTable[Z(gameNumber)].Get(records::game_score::BoxFileName));
    if (!stored.empty() && platform::IsPlainFileName(stored)) name = stored;
  }
  const int mark = season::ScoreResultMark(gameNumber);
  BoxView v;
  if (season::BoxInCurrentLayout(mark)) {
    v = LoadShownBoxView(name);
  } else {
    // An older box is not read: the report is empty, and still shown under
    // the game's headline as the scores keep it.
    v.ok = season::WriteReportFile({});
    if (!v.ok) v.message = "The report file could not be written.";
    season::Box().ShownBoxName.clear();
    if (v.ok && gameNumber >= 1 && gameNumber <= schedule.ScoresCount && Z(gameNumber) < schedule.ScoresTable.size())
      season::Box().BoxReportCaption = schedule.ScoresTable[Z(gameNumber)].Get(records::game_score::Headline);
  }
  v.gameNumber = gameNumber;
  return v;
}

BoxView LoadShownBoxView(const std::string& name) {
  BoxView v = LoadBoxView(name);
  if (!v.ok) return v;
  const std::vector<std::string> lines(v.input.lines.begin() + 1, v.input.lines.end());
  if (!season::WriteReportFile(lines)) {
    v.ok = false;
    v.message = "The report file could not be written.";
    return v;
  }
  season::Box().ShownBoxName = name;
  return v;
}

std::string BoxscoreInformationText() {
  auto& h = season::Box().BoxHeader;
  std::string edition = platform::Trim(h.Get(h.Tail(bh::ProgramVersion)));
  std::string host = platform::Trim(h.Get(h.Tail(bh::GameHost)));
  const std::string year = edition.size() >= 4 ? edition.substr(edition.size() - 4) : "";
  if (year.find_first_not_of("0123456789") != std::string::npos || std::atoi(year.c_str()) < 2000) edition = "N/A";
  if (host.size() < 3) host = "N/A";
  if (h.Get(h.Tail(bh::HostMark)) != 99) host = edition = "N/A";
  // The loaded record keeps what the message says, as every later reader of it sees.
  if (edition == "N/A") h.Set(h.Tail(bh::ProgramVersion), edition);
  if (host == "N/A") h.Set(h.Tail(bh::GameHost), host);
  auto fixed = [](std::string t, std::size_t w) {
    t.resize(w, ' ');
    return t;
  };
  return "Game Completed: " + fixed(h.Get(h.Tail(bh::SaveDate)), 12) + "\n" + "Game Host: " + fixed(host, 15) + "\n" +
         "Game Edition: " + fixed(edition, 40) + "\n";
}

BoxGameContext CurrentBoxGameContext() {
  BoxGameContext c;
  const auto& g = engine::TheGame();
  const bool inProgress = league::Game().GameInProgress;
  c.exhibitionInProgress = inProgress && league::League().teams.GameType == league::GameKind::Exhibition;
  // Each side's club as the folder it came from holds it.
  if (c.exhibitionInProgress) c.sideFolders = league::SideLeagueFolder();
  if (c.exhibitionInProgress && g.LeadingSide != 0) {
    // While the game goes on, the leading side's pitcher of record holds the win.
    c.winningSide = g.LeadingSide;
    c.winningPitcher = g.WinningPitcher;
    c.losingSide = g.TrailingSide;
    c.losingPitcher = g.LosingPitcher;
  }
  c.stillPlaying = inProgress && !g.GameOver;
  c.internetGame = engine::TheGame().Today.headToHead;
  if (c.internetGame) {
    for (int side = 1; side <= 2; ++side) c.liveRuns[Z(side)] = g.RunsBySide[Z(side)];
    c.liveInning = g.Inning;
  }
  return c;
}

BoxView BoxViewOfLoadedGame(const std::vector<std::string>& lines, bool gameInProgress, const BoxGameContext& context) {
  BoxView v;
  v.input.lines.assign(1, "");
  v.input.lines.insert(v.input.lines.end(), lines.begin(), lines.end());
  Gather(v, gameInProgress, context);
  v.ok = true;
  return v;
}

}  // namespace halvar::reports
