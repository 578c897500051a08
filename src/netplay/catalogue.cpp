/*
 * Keeps the constant table of messages and answers two lookups on it: Entry indexes by the
 * keyword's number, FindKeyword scans by text and direction. Frame building takes its lengths from
 * the first and the frame reader cuts incoming bytes by the second, so a changed length moves both
 * ends of the stream. Nothing here changes at run time.
 */
#include "netplay/catalogue.h"

#include <algorithm>
#include <array>

namespace halvar::netplay {
namespace {

// kDown and kUp are both plain true. The column decides the direction, so a kUp written in the
// fourth place would still mark a message as travelling from host to client.
constexpr bool kDown = true;   // host to client
constexpr bool kUp = true;     // client to host
constexpr bool kNo = false;

// Lengths count the 20-byte keyword field: GAMEBOX is 20 + 180000 = 180020, CLOSE-CHALLENGE at 21
// has one byte of payload, and an entry of 20 has none. A new keyword needs its row at the same
// position here as in the enumeration.
constexpr std::array kCatalogue{
    KeywordEntry{Keyword::IdRequest, "ID-REQUEST", 20, kDown, kNo},
    KeywordEntry{Keyword::CallAccepted, "CALLACCEPTED", 20, kDown, kNo},
    KeywordEntry{Keyword::Rules, "RULES", 10020, kDown, kNo},
    KeywordEntry{Keyword::GameData, "GAMEDATA", 1020, kDown, kNo},
    KeywordEntry{Keyword::TeamGameData, "TEAMGAMEDATA", 2020, kDown, kNo},
    KeywordEntry{Keyword::PlayerGameData, "PLAYERGAMEDATA", 6226, kDown, kNo},
    KeywordEntry{Keyword::PlayerPlayoffData, "PLAYERPLAYOFFDATA", 100020, kDown, kNo},
    KeywordEntry{Keyword::Manager1, "MANAGER-1", 20020, kDown, kNo},
    KeywordEntry{Keyword::Manager2, "MANAGER-2", 20020, kDown, kNo},
    KeywordEntry{Keyword::PregamePlayLines, "PRE-GAME-PBPLINES", 32020, kDown, kNo},
    KeywordEntry{Keyword::AtBatTexts, "ABTEXT", 32020, kDown, kNo},
    KeywordEntry{Keyword::Tired, "TIRED", 1020, kDown, kNo},
    KeywordEntry{Keyword::Update, "UPDATE", 6320, kDown, kNo},
    KeywordEntry{Keyword::PlayByPlay, "PLAYBYPLAY", 6980, kDown, kNo},
    KeywordEntry{Keyword::QuickPrint, "QUICKPRINT", 520, kDown, kNo},
    KeywordEntry{Keyword::ChanceGrid, "CHANCE-GRID", 220, kDown, kNo},
    KeywordEntry{Keyword::GameDone, "GAMEDONE", 20, kDown, kNo},
    KeywordEntry{Keyword::Batter, "BATTER", 6220, kDown, kNo},
    KeywordEntry{Keyword::Pitcher, "PITCHER", 6220, kDown, kNo},
    KeywordEntry{Keyword::BatterPlayoff, "BATTERPLAYOFF", 520, kDown, kNo},
    KeywordEntry{Keyword::PitcherPlayoff, "PITCHERPLAYOFF", 520, kDown, kNo},
    KeywordEntry{Keyword::FieldBaserun, "FIELDBASERUN", 6320, kDown, kNo},
    KeywordEntry{Keyword::FieldBaserunPlayoff, "FIELDBASERUNPLAYOFF", 6320, kDown, kNo},
    KeywordEntry{Keyword::PlayBox, "PLAYBOX", 337, kDown, kNo},
    KeywordEntry{Keyword::BaseCoach, "BASECOACH", 126, kDown, kNo},
    KeywordEntry{Keyword::CloseBaseChoice, "CLOSEBASECHOICE", 20, kDown, kNo},
    KeywordEntry{Keyword::Lineup, "LINEUP", 670, kDown, kUp},
    KeywordEntry{Keyword::Chat, "CHAT", 80, kDown, kUp},
    KeywordEntry{Keyword::GameReady, "GAMEREADY", 20, kDown, kNo},
    KeywordEntry{Keyword::Replay, "REPLAY", 90, kDown, kNo},
    KeywordEntry{Keyword::CloseChallenge, "CLOSE-CHALLENGE", 21, kDown, kNo},
    KeywordEntry{Keyword::HereIsMyName, "HERE IS MY NAME", 45, kNo, kUp},
    KeywordEntry{Keyword::PlayCall, "PLAYCALL", 321, kNo, kUp},
    KeywordEntry{Keyword::BaseCoachChoice, "BASECOACHCHOICE", 21, kNo, kUp},
    KeywordEntry{Keyword::Ok, "OK", 20, kDown, kUp},
    KeywordEntry{Keyword::ClientGotReplay, "CLIENT-GOT-REPLAY", 20, kNo, kUp},
    KeywordEntry{Keyword::ClientChallenge, "CLIENT-CHALLENGE", 21, kNo, kUp},
    KeywordEntry{Keyword::ClientViewedPlay, "CLIENT-VIEWED-PBP", 20, kNo, kUp},
    // The finished game's six box records as the host wrote them, just before GAMEDONE.
    KeywordEntry{Keyword::GameBox, "GAMEBOX", 180020, kDown, kNo},
};

// The table is in the enumeration's order, so an entry is found by its number.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    // With RULES and GAMEDATA swapped, place 2 would hold keyword number 3 and the check would
    // give false.
    if (static_cast<std::size_t>(kCatalogue[i].keyword) != i) return false;
  }
  return true;
}
// Checked while compiling, so Entry can index without searching or comparing.
static_assert(InEnumOrder());

bool Travels(const KeywordEntry& entry, Direction direction) {
  return direction == Direction::HostToClient ? entry.hostToClient : entry.clientToHost;
}

}  // namespace

// The reference is to the static table and stays valid for the whole run. The keyword must be one
// of the enumerators, since the index is not checked.
const KeywordEntry& Entry(Keyword keyword) { return kCatalogue[static_cast<std::size_t>(keyword)]; }

std::optional<KeywordEntry> FindKeyword(Direction direction, std::string_view text) {
  for (const auto& entry : kCatalogue) {
    // A known text going the wrong way counts as no match: PLAYCALL looked up as HostToClient
    // falls through to nullopt, which the frame reader turns into a fault. The padding must
    // already be off the text.
    if (entry.text == text && Travels(entry, direction)) return entry;
  }
  return std::nullopt;
}

}  // namespace halvar::netplay
