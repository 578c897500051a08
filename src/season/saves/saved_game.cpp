// Saving the game in progress.
#include "season/saves/saved_game.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/box_play_log_record.h"
#include "records/box_summary_record.h"
#include "records/film_entry_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "season/box/box_save.h"
#include "league/files/posting_journal.h"
#include "platform/file_transaction.h"
#include "season/saves/game_state_image.h"

namespace halvar::season {

namespace {

namespace sp = records::saved_game_spare;
namespace fe = records::film_entry;
constexpr std::size_t kRecord = records::box_file::kRecordLength;
constexpr std::size_t kPlayLogOne = 4 * kRecord;  // record 5 in the file
constexpr std::size_t kPlayLogTwo = 5 * kRecord;
constexpr std::size_t kImageSize = 6 * kRecord;
constexpr int kMaxNameNumber = 99;
constexpr std::string_view kSavedExtension = ".hal";

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

struct SavesState {
  std::string lastImageName;  // the save the images below are of
  std::string lastImage;
  std::string lastState;      // its state image, empty when it had none
  std::uint64_t savesMade = 0;
};
SavesState gSaves;
const platform::StateResetRegistrar kStateReset{"saved games", [] { gSaves = SavesState{}; }};

bool WriteWhole(const std::filesystem::path& path, std::string_view contents) {
  return platform::WriteFileAtomically(path, contents);
}

std::string TwoDigits(int n) {
  const std::string text = "00" + std::to_string(std::clamp(n, 0, 99));
  return text.substr(text.size() - 2);
}

// "Boston at New York.hal" with " (n)" before the extension.
std::string NumberedName(const std::string& base, int number) {
  if (number < 2) return base;
  const std::string stem = base.substr(0, base.size() - kSavedExtension.size());
  return stem + " (" + std::to_string(number) + ")" + std::string(kSavedExtension);
}

bool GameOfSaveOver(const std::filesystem::path& path);

// A name is free when nothing holds it or its game is over: emptied at its
// end, or kept whole by a game finished while the scheduled-games window was
// up. A later game of the pairing replaces such a save.
bool FreeName(const std::string& name) {
  const auto path = LeagueFolderFile(name);
  return !platform::FileExists(path) || platform::FileLength(path) == 0 || GameOfSaveOver(path);
}

bool FilmsKept() {
  const auto& g = engine::TheGame();
  const auto& rules = league::League().rules.LeagueRules;
  const bool computers = (g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer);
  return computers ? rules.Get(records::league_rules::GameFilmsComputer) == 1
                   : rules.Get(records::league_rules::GameFilmsHuman) == 1;
}

// The film as its file holds it: records 1 to the count laid over what the
// file held (a longer film written before an undo keeps its trailing records).
std::string FilmImage(const std::filesystem::path& path) {
  const auto& g = engine::TheGame();
  const int count = std::clamp(g.FilmEntryCount, 0, engine::kMaxFilmEntries);
  std::string bytes = platform::ReadWholeFile(path).value_or(std::string());
  if (bytes.size() < Z(count) * fe::kRecordLength) bytes.resize(Z(count) * fe::kRecordLength, '\0');
  const engine::GameFilmEntries& film = std::as_const(g.GameFilm);
  for (int k = 1; k <= count; ++k) {
    char* record = bytes.data() + Z(k - 1) * fe::kRecordLength;
    std::memcpy(record, film[Z(k)].Texts.data(), engine::FilmEntry::kTextsSize);
    records::View(reinterpret_cast<std::uint8_t*>(record)).Set(fe::EntryCount, static_cast<std::int16_t>(count));
  }
  return bytes;
}

void TellFailureOnce(const std::string& message) {
  auto& g = engine::TheGame();
  if (g.SaveFailureShown == 1) return;
  g.SaveFailureShown = 1;
  platform::ShowMessage(message, "Warning!");
}

bool Exhibition() {
  return engine::TheGame().GameType == league::GameKind::Exhibition || league::League().teams.GameType == league::GameKind::Exhibition;
}

struct InstalledSaver : engine::GameSaver {
  void SaveGame(bool keepUndo) override { season::SaveGame(keepUndo); }
};
InstalledSaver gInstalled;

// Saved at its last play, or its scheduled game played since (the plays a
// zoom ran to the end were not saved): a resume refuses either.
bool GameOfSaveOver(const std::filesystem::path& path) {
  const std::optional<std::string> image = platform::ReadWholeFile(path);
  if (!image || image->size() < kImageSize) return false;
  if (ReadSavedGameSpare(*image).finished) return true;
  records::BoxSummaryRecord summary;
  std::memcpy(summary.bytes.data(), image->data(), kRecord);
  const int index = summary.Get(records::box_summary::ScheduleGameIndex);
  const auto& table = league::League().schedule.ScheduleTable;
  return index > 0 && index < static_cast<int>(table.size()) &&
         platform::Trim(table[Z(index)].Get(records::schedule_game::Status)) == "P";
}

}  // namespace

constinit platform::Seam<bool(const std::filesystem::path&, std::string_view)> saves_seam::WriteWholeFile{&WriteWhole};

std::filesystem::path LeagueFolderFile(std::string_view name) {
  return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name));
}

std::string ChooseSavedGameName() {
  const std::string base = engine::SavedGameName();
  for (int number = 1; number <= kMaxNameNumber; ++number)
    if (const std::string name = NumberedName(base, number); FreeName(name)) return name;
  return NumberedName(base, kMaxNameNumber);
}

std::string FilmNameForSave(const std::string& savedName) {
  const league::GameDay& today = engine::TheGame().Today;
  const int month = today.month, day = today.day;
  const auto& names = league::League().names.MonthNames;
  const std::string monthName = month >= 1 && month <= 12 ? names[Z(month)] : std::string();
  // The film's "-2" is the schedule's alone, however the game was started.
  std::string stem = engine::PairingName() + (engine::SecondGameOfDay() ? "-2" : "");
  // A second unfinished save of the pairing keeps a film of its own.
  const std::string base = engine::SavedGameName();
  for (int number = 2; number <= kMaxNameNumber; ++number)
    if (NumberedName(base, number) == savedName) {
      stem += " (" + std::to_string(number) + ")";
      break;
    }
  return TwoDigits(month) + TwoDigits(day) + " " + monthName + platform::Str(day) + " " + stem + ".flm";
}

SavedGameSpare ReadSavedGameSpare(std::string_view image) {
  SavedGameSpare spare;
  if (image.size() < kImageSize) return spare;
  const auto* one = reinterpret_cast<const std::uint8_t*>(image.data()) + kPlayLogOne;
  const auto* two = reinterpret_cast<const std::uint8_t*>(image.data()) + kPlayLogTwo;
  const records::ConstView first(one), second(two);
  if (first.Get(sp::Mark) != sp::kPresent || second.Get(sp::Mark) != sp::kPresent) return spare;
  spare.present = true;
  spare.finished = first.Get(sp::Finished) == 1;
  spare.stateKept = second.Get(sp::StateKept) == 1;
  spare.filmFileName = platform::Trim(first.Get(sp::FilmFileName));
  spare.random.next = first.Get(sp::NextValue);
  spare.random.draws = first.Get(sp::DrawsTaken);
  for (int k = 0; k < sp::kWordsPerRecord; ++k) {
    spare.random.words[k] = records::LoadLE<std::uint64_t>(one + sp::kWordsStart + Z(k) * 8);
    spare.random.words[k + sp::kWordsPerRecord] = records::LoadLE<std::uint64_t>(two + sp::kWordsStart + Z(k) * 8);
  }
  return spare;
}

void LaySavedGameSpare(std::string& image, const SavedGameSpare& spare) {
  if (image.size() < kImageSize) return;
  auto* one = reinterpret_cast<std::uint8_t*>(image.data()) + kPlayLogOne;
  auto* two = reinterpret_cast<std::uint8_t*>(image.data()) + kPlayLogTwo;
  records::View first(one), second(two);
  first.Set(sp::Mark, sp::kPresent);
  second.Set(sp::Mark, sp::kPresent);
  first.Set(sp::Finished, static_cast<std::uint8_t>(spare.finished ? 1 : 0));
  second.Set(sp::StateKept, static_cast<std::uint8_t>(spare.stateKept ? 1 : 0));
  first.Set(sp::FilmFileName, spare.filmFileName);
  first.Set(sp::NextValue, spare.random.next);
  first.Set(sp::DrawsTaken, spare.random.draws);
  for (int k = 0; k < sp::kWordsPerRecord; ++k) {
    records::StoreLE<std::uint64_t>(one + sp::kWordsStart + Z(k) * 8, spare.random.words[k]);
    records::StoreLE<std::uint64_t>(two + sp::kWordsStart + Z(k) * 8, spare.random.words[k + sp::kWordsPerRecord]);
  }
}

void SetLastSaveImage(const std::string& name, std::string image, std::string state) {
  gSaves.lastImageName = name;
  gSaves.lastImage = std::move(image);
  gSaves.lastState = std::move(state);
}

SaveOutcome SaveGame(bool keepUndo) {
  auto& g = engine::TheGame();
  SaveOutcome outcome;
  if (g.QuickPlayOn == 1 || engine::TheGame().Today.headToHead) return outcome;
  ++gSaves.savesMade;

  // Step 1. The name: the first save's, kept from then on.
  if (g.SavedGameFile.empty()) {
    g.SavedGameFile = ChooseSavedGameName();
    g.SavedFilmFile = FilmNameForSave(g.SavedGameFile);
  }
  g.BoxFileName = g.SavedGameFile;
  if (!platform::IsPlainFileName(g.SavedGameFile)) {
    outcome = {false, "The game could not be saved: \"" + g.SavedGameFile + "\" is not a usable file name."};
    TellFailureOnce(outcome.message);
    return outcome;
  }
  const auto savedPath = LeagueFolderFile(g.SavedGameFile);

  const auto statePath = LeagueFolderFile(StateImageName(g.SavedGameFile));

  // An exhibition leaves nothing to resume once it is over.
  if (g.GameOver && Exhibition()) {
    for (const auto& path : {savedPath, statePath})
      if (platform::FileExists(path) && !saves_seam::WriteWholeFile(path, "")) {
        outcome = {false, "The saved game " + g.SavedGameFile + " could not be emptied."};
        TellFailureOnce(outcome.message);
      }
    const std::uint64_t made = gSaves.savesMade;
    gSaves = SavesState{};
    gSaves.savesMade = made;
    return outcome;
  }

  // Step 2. The image, with where the random stream stands; its box score's
  // phrase variants are the display's, drawing nothing of the game's.
  SavedGameSpare spare;
  spare.present = true;
  spare.finished = g.GameOver;
  spare.stateKept = true;
  spare.filmFileName = g.SavedFilmFile;
  spare.random = formulas::CurrentRandomStream();
  std::string image;
  {
    const formulas::DisplayDraws shown;
    image = GameBoxImage();
  }
  LaySavedGameSpare(image, spare);
  std::string state = GameStateImage(image);

  // Step 3. The undo point, the film, the game's state and the game, all in
  // one journal commit (or in the one a caller holds open), so a kill at any
  // point leaves the last save whole with its film and its state.
  const bool ownCommit = !platform::FileTransactionOpen();
  if (ownCommit) platform::BeginFileTransaction();
  auto fail = [&](const std::string& what) {
    if (ownCommit) platform::AbortFileTransaction();
    outcome = {false, "The game could not be saved: " + what + " could not be written."};
    TellFailureOnce(outcome.message);
    return outcome;
  };
  if (keepUndo && gSaves.lastImageName == g.SavedGameFile && !gSaves.lastImage.empty()) {
    if (!saves_seam::WriteWholeFile(LeagueFolderFile(kUndoFileName), gSaves.lastImage))
      return fail(std::string(kUndoFileName));
    const std::string undoState(StateImageName(std::string(kUndoFileName)));
    if (!saves_seam::WriteWholeFile(LeagueFolderFile(undoState), gSaves.lastState)) return fail(undoState);
  }
  if (FilmsKept()) {
    const auto filmPath = LeagueFolderFile(g.SavedFilmFile);
    if (!saves_seam::WriteWholeFile(filmPath, FilmImage(filmPath))) return fail(g.SavedFilmFile);
  }
  if (!saves_seam::WriteWholeFile(statePath, state)) return fail(StateImageName(g.SavedGameFile));
  if (!saves_seam::WriteWholeFile(savedPath, image)) return fail(g.SavedGameFile);
  if (ownCommit) {
    const platform::CommitResult committed = platform::CommitFileTransaction(league::PostingJournalPath());
    if (committed.outcome != platform::CommitOutcome::Committed) {
      outcome = {false, "The game could not be saved: " + g.SavedGameFile + " could not be written."};
      TellFailureOnce(outcome.message);
      return outcome;
    }
  }
  g.SaveFailureShown = 0;
  TakeBoxImage(image);
  SetLastSaveImage(g.SavedGameFile, std::move(image), std::move(state));
  return outcome;
}

std::uint64_t SavesMade() { return gSaves.savesMade; }

engine::GameSaver& SeasonSaver() { return gInstalled; }

}  // namespace halvar::season
