/*
 * Turns the words after "playoffs" into calls on the bracket and play code and prints the outcome.
 * A wrong word ends with status 2; a refusal, a failed write or an unconfirmed clear gives 1.
 * Seeding and pairing change the league table in memory first and then take write access and save,
 * while clearing and playing take write access before they start. The blocks are shown from that
 * same table, so the text printed last reflects the change.
 */
#include "season/playoffs/playoffs_command.h"

#include <cstdio>
#include <cstdlib>

#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/run_access.h"
#include "platform/encoding.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_play.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace po = records::playoff;

namespace {

int UsageError(const std::string& why) {
  std::fprintf(stderr, "halvar-sim: playoffs: %s\n", why.c_str());
  std::fprintf(stderr,
               "usage: halvar-sim playoffs show [BLOCK] | seed BLOCK --top T... [--bottom T...] |\n"
               "       pair BLOCK [--rounds G,G,G,G] | play [BLOCK] | clear --yes\n");
  return 2;
}

std::string Out(const std::string& text) { return platform::Cp1252ToUtf8(text); }

// Only a to z are raised; an accented letter in code page 1252 stays as it is and must be typed in
// the stored case.
std::string Upper(std::string t) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

// A club by number, code or city; 0 when none is active by that name.
int ClubNamed(const std::string& word) {
  char* end = nullptr;
  const long n = std::strtol(word.c_str(), &end, 10);
  // A word that is wholly a number is settled here: "12" means club 12 or nothing and is never
  // tried as a code or city.
  if (end && *end == '\0' && !word.empty()) return ClubActive(static_cast<int>(n)) ? static_cast<int>(n) : 0;
  const std::string wanted = Upper(platform::Utf8ToCp1252(word));
  for (int t = 1; t <= 80; ++t) {
    if (!ClubActive(t)) continue;
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(t)];
    if (Upper(TrimBlanks(club.Get(records::team::Abbreviation))) == wanted || Upper(ClubCity(t)) == wanted) return t;
  }
  return 0;
}

// `block` is written even when the word is refused: "3x" leaves 3 and returns false. An empty word
// reads as 0 and fails the range.
bool BlockNumber(const std::string& word, int& block) {
  char* end = nullptr;
  block = static_cast<int>(std::strtol(word.c_str(), &end, 10));
  return end && *end == '\0' && block >= 1 && block <= po::kBrackets;
}

bool Paired(int block) {
  const auto& r = league::League().playoffs.PlayoffTable[static_cast<std::size_t>(block)];
  for (int s = 1; s <= po::kSeries; ++s)
    if (r.Get(po::FirstEntrants, static_cast<std::size_t>(s)) != 0) return true;
  return false;
}

// A pairing counts as well as a seed, so a block whose series were filled without seeds still
// appears in a plain show.
bool Seeded(int block) {
  const auto& r = league::League().playoffs.PlayoffTable[static_cast<std::size_t>(block)];
  for (int p = 1; p <= 16; ++p)
    if (r.Get(po::SeedTeams, static_cast<std::size_t>(p)) != 0) return true;
  return Paired(block);
}

void Show(int block) {
  for (const auto& line : PlayoffBlockLines(block)) std::printf("%s\n", Out(line).c_str());
}

}  // namespace

// Any word but show counts as writing, even a mistyped one; the bare command does not.
bool PlayoffsCommandWrites(const std::vector<std::string>& args) {
  return args.size() > 1 && args[1] != "show";
}

int PlayoffsCommand(const std::vector<std::string>& args, std::optional<std::uint64_t> seed, int* gamesPlayed) {
  if (gamesPlayed) *gamesPlayed = 0;
  if (args.size() < 2) return UsageError("give show, seed, pair, play or clear");
  const std::string& verb = args[1];
  if (verb == "show") {
    if (args.size() > 3) return UsageError("show takes at most one BLOCK");
    int block = 0;
    if (args.size() == 3 && !BlockNumber(args[2], block)) return UsageError("a BLOCK is 1 to 5 (5 the finals)");
    bool shown = false;
    // Block 0 means no BLOCK was given and picks the seeded ones; a block named outright is shown
    // even when empty.
    for (int b = 1; b <= po::kBrackets; ++b)
      if (block == b || (block == 0 && Seeded(b))) {
        Show(b);
        shown = true;
      }
    if (!shown) std::printf("No playoff block is seeded: playoffs seed BLOCK --top CLUB... seeds one.\n");
    return 0;
  }
  if (verb == "clear") {
    if (args.size() > 3 || (args.size() == 3 && args[2] != "--yes")) return UsageError("clear takes only --yes");
    // The window asks first; the command says what it would do until it is given --yes.
    if (args.size() == 2) {
      std::printf("Clear all pairings, results and playoff statistics? playoffs clear would reset every block's series, "
                  "results and dates (the seeds stay), take the playoff games after the last league game out of the "
                  "scores and zero the playoff statistics and the managers' playoff won-lost. Nothing was changed: add "
                  "--yes to go ahead.\n");
      return 1;
    }
    if (!league::StartWriting()) return 1;
    const ClearedPlayoffs c = ClearPlayoffs();
    std::printf("%s\n", Out(c.message).c_str());
    return c.done ? 0 : 1;
  }
  if (verb == "seed") {
    int block = 0;
    if (args.size() < 3 || !BlockNumber(args[2], block)) return UsageError("seed needs a BLOCK of 1 to 5");
    std::vector<int> top, bottom;
    // Points at the list now being filled: "--top 3 7 --bottom 12" gives top {3, 7} and bottom
    // {12}. It is null until the first option, which is how a club named too early is caught.
    std::vector<int>* half = nullptr;
    for (std::size_t i = 3; i < args.size(); ++i) {
      if (args[i] == "--top") half = &top;
      else if (args[i] == "--bottom") half = &bottom;
      else if (!half) return UsageError("name the clubs after --top or --bottom");
      else if (const int t = ClubNamed(args[i])) half->push_back(t);
      else return UsageError("no active club is called '" + args[i] + "'");
    }
    if (top.empty()) return UsageError("seed needs --top and its clubs");
    // The bracket is seeded in memory: a refused seeding writes nothing.
    const std::string refused = SeedPlayoffBlock(block, top, bottom);
    if (!refused.empty()) {
      std::fprintf(stderr, "halvar-sim: playoffs: %s\n", Out(refused).c_str());
      return 1;
    }
    if (!league::StartWriting() || !league::SavePlayoffs()) return 1;
    Show(block);
    return 0;
  }
  if (verb == "pair") {
    int block = 0;
    if (args.size() < 3 || !BlockNumber(args[2], block)) return UsageError("pair needs a BLOCK of 1 to 5");
    std::vector<int> wins;
    for (std::size_t i = 3; i < args.size(); ++i) {
      if (args[i] != "--rounds" || i + 1 >= args.size()) return UsageError("unknown word '" + args[i] + "'");
      const std::string list = args[++i];
      std::size_t at = 0;
      // "7,5" gives 7 games, then 5, and leaves `at` at 4, past the size of 3. Because the test is
      // <=, a trailing comma yields one more, empty piece, which atoi reads as 0.
      while (at <= list.size()) {
        // Without the min, a missing comma would be npos, and npos + 1 wraps to 0 and starts the
        // list over without end.
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const int w = WinsForGames(std::atoi(list.substr(at, comma - at).c_str()));
        if (w == 0) return UsageError("a round is 1, 3, 5, 7 or 9 games");
        wins.push_back(w);
        at = comma + 1;
      }
      // A second --rounds adds to the same list, so the limit is on all the values together.
      if (wins.size() > 4) return UsageError("--rounds takes at most four rounds");
    }
    // Lengths go in before the pairings, the first value to round 1; rounds beyond the list are
    // not touched here.
    for (std::size_t k = 0; k < wins.size(); ++k) {
      const std::string refused = SetPlayoffRoundLength(block, static_cast<int>(k) + 1, wins[k]);
      if (!refused.empty()) {
        std::fprintf(stderr, "halvar-sim: playoffs: %s\n", Out(refused).c_str());
        return 1;
      }
    }
    const std::string refused = SetPlayoffPairings(block);
    if (!refused.empty()) {
      std::fprintf(stderr, "halvar-sim: playoffs: %s\n", Out(refused).c_str());
      return 1;
    }
    OrientPlayoffSeries(league::League().playoffs.PlayoffTable[static_cast<std::size_t>(block)]);
    // Paired in memory: a refused pairing writes nothing.
    if (!league::StartWriting() || !league::SavePlayoffs()) return 1;
    Show(block);
    return 0;
  }
  if (verb == "play") {
    int block = 0;
    if (args.size() > 3 || (args.size() == 3 && !BlockNumber(args[2], block)))
      return UsageError("play takes at most one BLOCK of 1 to 5");
    std::vector<int> blocks;
    // A named block is taken whether or not it is paired. Otherwise the paired ones go in rising
    // order, the finals last. The list is fixed before the first game, so a block that becomes
    // paired during the run is not added.
    for (int b = 1; b <= po::kBrackets; ++b)
      if (block != 0 ? b == block : Paired(b)) blocks.push_back(b);
    if (blocks.empty()) {
      std::printf("0 playoff games played\n");
      return 0;
    }
    if (!league::StartWriting()) return 1;
    int played = 0;
    bool failed = false;
    // A block that stops early only marks the run as failed; its games still count and the
    // remaining blocks are played.
    for (int b : blocks) {
      const PlayoffBlockRun run = PlayPlayoffBlock(b, seed);
      played += run.games;
      Show(b);
      if (!run.message.empty()) {
        std::fprintf(stderr, "halvar-sim: playoffs: block %d: %s\n", b, Out(run.message).c_str());
        failed = true;
      }
    }
    std::printf("%d playoff games played\n", played);
    // Set before the save, so the caller has the count even when saving fails.
    if (gamesPlayed) *gamesPlayed = played;
    // Reached after an early stop too, so the games played up to then are still saved.
    if (!league::SavePlayoffs()) return 1;
    return failed ? 1 : 0;
  }
  return UsageError("unknown word '" + verb + "'");
}

}  // namespace halvar::season
