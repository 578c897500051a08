// The play-by-play phrase file: ten variants of every phrase group, the
// built-in wording, the replay-review lines, and the loader and writer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace halvar::league {

inline constexpr int kPhraseGroups = 500;        // rows of the phrase table
inline constexpr int kPhraseVariantSlots = 20;   // columns of the phrase table
inline constexpr int kPhraseGroupsInFile = 402;  // groups the file and the built-ins carry
inline constexpr int kPhraseVariantsInFile = 10;
inline constexpr int kReviewPhraseCount = 6;

inline constexpr std::string_view kDefaultPhraseFileName = "BasePbp.BBp";
inline constexpr std::string_view kPhraseBackupFileName = "basepbp";

// [group 0..500][variant 0..20]; the loader fills groups 1 to 500, variants 1 to 10.
// Every write goes through Set and takes a fresh stamp, so a copy kept of the
// phrases can tell that it is out of date.
class PhraseTable {
 public:
  using Row = std::array<std::string, kPhraseVariantSlots + 1>;

  const Row& operator[](std::size_t group) const { return rows_[group]; }
  static constexpr std::size_t size() { return kPhraseGroups + 1; }
  void Set(std::size_t group, std::size_t variant, std::string text);
  // Moves with every write and never comes back within a run; equal stamps
  // hold equal phrases (a copied table takes its stamp along, a fresh one is 0).
  std::uint64_t Stamp() const { return stamp_; }

 private:
  std::array<Row, kPhraseGroups + 1> rows_{};
  std::uint64_t stamp_ = 0;
};

struct PhraseState {
  PhraseTable PlayByPlayPhrases;
  // [0..500]; entries 1 to 402 hold each group's own wording.
  std::array<std::string, kPhraseGroups + 1> BuiltInPhrases{};
  // [0..10]; entries 1 to 6 hold the replay-review lines.
  std::array<std::string, 11> ReviewPhrases{};
};

// Fills the three tables from the phrase file named in the program setup,
// brings old wordings up to date and writes groups 1 to 402 back when they
// changed. A file too short to hold its phrases is rebuilt, the file as it was
// kept beside it.
void LoadPlayByPlayPhrases();

// Writes groups 1 to 402, variants 1 to 10, to the phrase file; false (after
// a warning) when it could not.
bool SavePlayByPlayPhrases();

// Start-up repair: a working phrase file under 1000 bytes is replaced by its
// backup when the backup holds more than 50000 bytes.
void RestorePhraseFileFromBackup();

// True for a phrase file's name: a plain name whose extension begins with "BBp"
// (any case), the files the set-up window lists.
bool IsPhraseFileName(std::string_view name);
// The phrase file name of the program setup, trimmed; the default when the
// setup names no phrase file of the program folder.
std::string PhraseFileName();
// The Windows-form path of the phrase file in the program folder.
std::string PhraseFileWindowsPath();

// The built-in wording of a group (1 to 402; empty outside).
std::string_view BuiltInPhraseText(int group);
// Review line 1 to 6 (empty outside).
std::string_view ReviewPhraseText(int entry);

// The upgrade rules that turn older wordings into the current ones.
void ApplyPhraseUpgradeRules(PhraseState& phrases);

// The byte image of records 1 to `groups` x 10 holding what the table holds
// for those groups (each text cut or padded to 40 characters).
std::string PhraseFileImage(const PhraseState& phrases, int groups);

}  // namespace halvar::league
