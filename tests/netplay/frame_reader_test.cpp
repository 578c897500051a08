// The reader cuts a stream into whole messages however the bytes arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "netplay/frame_reader.h"
#include "netplay/messages.h"

namespace halvar::netplay {
namespace {

std::vector<Frame> Drain(FrameReader& reader) {
  std::vector<Frame> frames;
  while (auto frame = reader.Next()) frames.push_back(*frame);
  return frames;
}

// A burst of host messages of several lengths, two with the same length.
std::string HostBurst() {
  return ControlMessage(Keyword::IdRequest) + RecordFrame(Keyword::Manager1, {{"one", 20000}}) +
         RecordFrame(Keyword::Manager2, {{"two", 20000}}) + ChatMessage("Play ball") +
         PlayerGameDataMessage({"", "", 2, 100}) + ControlMessage(Keyword::GameDone);
}

const std::vector<Keyword> kBurstKeywords{Keyword::IdRequest, Keyword::Manager1,       Keyword::Manager2,
                                          Keyword::Chat,      Keyword::PlayerGameData, Keyword::GameDone};

// Feeds `burst` in two pieces cut at `cut` and checks the messages that come out.
void ExpectCutBurst(const std::string& burst, const std::vector<Keyword>& keywords, std::size_t cut) {
  FrameReader reader(Direction::HostToClient);
  reader.Feed(std::string_view(burst).substr(0, cut));
  std::vector<Frame> frames = Drain(reader);
  reader.Feed(std::string_view(burst).substr(cut));
  for (auto& f : Drain(reader)) frames.push_back(f);
  ASSERT_EQ(frames.size(), keywords.size()) << "cut at " << cut;
  std::string joined;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].keyword, keywords[i]) << "cut at " << cut;
    joined += frames[i].bytes;
  }
  EXPECT_EQ(joined, burst) << "cut at " << cut;
  EXPECT_EQ(reader.Pending(), 0u);
}

TEST(FrameReader, TakesABurstCutAtEveryByte) {
  const std::string small = ControlMessage(Keyword::IdRequest) + ChatMessage("Play ball") + PlayBoxMessage({}) +
                            ControlMessage(Keyword::GameReady) + CloseChallengeMessage(2) + LineupMessage({}, 2) +
                            ControlMessage(Keyword::GameDone);
  const std::vector<Keyword> smallKeywords{Keyword::IdRequest,      Keyword::Chat,   Keyword::PlayBox,
                                           Keyword::GameReady,      Keyword::CloseChallenge, Keyword::Lineup,
                                           Keyword::GameDone};
  for (std::size_t cut = 0; cut <= small.size(); ++cut) ExpectCutBurst(small, smallKeywords, cut);
  // The large messages, cut around each of their ends and here and there inside.
  const std::string burst = HostBurst();
  std::size_t end = 0;
  for (Keyword keyword : kBurstKeywords) {
    for (std::size_t cut = end; cut < std::min(end + 25, burst.size()); ++cut) ExpectCutBurst(burst, kBurstKeywords, cut);
    end += Entry(keyword).totalLength;
    for (std::size_t cut = end - 25; cut <= end; ++cut) ExpectCutBurst(burst, kBurstKeywords, cut);
  }
  for (std::size_t cut = 0; cut < burst.size(); cut += 997) ExpectCutBurst(burst, kBurstKeywords, cut);
}

TEST(FrameReader, AMessageComesOutOnlyWithItsLastByte) {
  const std::string playoff = RecordFrame(Keyword::PlayerPlayoffData, {{"x", 100000}});
  FrameReader reader(Direction::HostToClient);
  int handed = 0;
  for (std::size_t at = 0; at < playoff.size(); at += 1000) {
    reader.Feed(std::string_view(playoff).substr(at, 1000));
    handed += static_cast<int>(Drain(reader).size());
    EXPECT_EQ(handed, at + 1000 >= playoff.size() ? 1 : 0) << "after byte " << at + 1000;
  }
  // Byte by byte, too, with the next message behind it.
  const std::string small = ChatMessage("a") + ControlMessage(Keyword::Tired).substr(0, 20);
  FrameReader bytewise(Direction::HostToClient);
  std::size_t out = 0;
  for (char c : small) {
    bytewise.Feed(std::string_view(&c, 1));
    out += Drain(bytewise).size();
  }
  EXPECT_EQ(out, 1u);  // the chat; TIRED's 1020 are not all there
  EXPECT_EQ(bytewise.Pending(), 20u);
}

TEST(FrameReader, AKeywordItDoesNotTakeStopsTheStream) {
  const struct {
    const char* name;
    Direction incoming;
    std::string bytes;
  } cases[] = {
      {"unknown keyword", Direction::ClientToHost, "HELLO THERE         " + ControlMessage(Keyword::Ok)},
      {"host's message sent to the host", Direction::ClientToHost, ControlMessage(Keyword::GameDone)},
      {"client's message sent to the client", Direction::HostToClient, HereIsMyNameMessage("Abe")},
      {"keyword in lower case", Direction::ClientToHost, "ok                  "},
      {"blanks inside count", Direction::ClientToHost, "HERE  IS MY NAME    " + std::string(25, ' ')},
  };
  for (const auto& c : cases) {
    FrameReader reader(c.incoming);
    reader.Feed(c.bytes);
    EXPECT_TRUE(Drain(reader).empty()) << c.name;
    EXPECT_TRUE(reader.Faulted()) << c.name;
    EXPECT_NE(reader.Fault().find("does not take"), std::string::npos) << c.name;
    reader.Feed(ControlMessage(Keyword::Ok));
    EXPECT_FALSE(reader.Next()) << c.name << ": nothing after a fault";
  }
}

// The refused keyword is told in the code page of the program's messages,
// which are made UTF-8 once, where they are shown.
TEST(FrameReader, ARefusedKeywordKeepsTheMessagesCodePage) {
  FrameReader reader(Direction::ClientToHost);
  reader.Feed("CAF\xc9\x01" + std::string(15, ' '));
  EXPECT_FALSE(reader.Next());
  EXPECT_NE(reader.Fault().find("(\"CAF\xc9\")"), std::string::npos) << reader.Fault();
}

TEST(FrameReader, HoldsLittleOverALongStream) {
  FrameReader reader(Direction::ClientToHost);
  const std::string chat = ChatMessage("again");
  for (int i = 0; i < 5000; ++i) {
    reader.Feed(chat + chat.substr(0, 7));
    reader.Feed(chat.substr(7));
    EXPECT_EQ(Drain(reader).size(), 2u);
  }
  EXPECT_EQ(reader.Pending(), 0u);
}

}  // namespace
}  // namespace halvar::netplay
