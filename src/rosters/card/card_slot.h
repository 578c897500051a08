// Where a card's player sits: a loaded club's slot, or a lone league player
// read into a slot no game holds and taken out again; and the box view of a
// game from the card, which puts the slot and the date back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "season/box/stored_game.h"

namespace halvar::rosters::card {

// The team slot and place a lone player is shown in: a load slot that no game
// and no roster window uses.
inline constexpr int kLonePlayerSlot = 3;
inline constexpr int kLonePlayerIndex = 1;

// The league date, put back when it goes.
class KeptDate {
 public:
  KeptDate();
  ~KeptDate();
  KeptDate(const KeptDate&) = delete;
  KeptDate& operator=(const KeptDate&) = delete;

 private:
  std::int32_t month_, day_;
};

// League player `recordNumber` of "BBPLAYER" (with his "BBPLAYER2" and
// "BBPLAYER-Playoff" records) in the lone-player place; the place and the
// date are put back when it goes. Nothing is written to a file.
class LonePlayer {
 public:
  explicit LonePlayer(int recordNumber);
  // The copy `shown` of league player `recordNumber` (a draft pool's entry,
  // as the pool holds it) in place of his file record; his extra and playoff
  // records are read by the number.
  LonePlayer(int recordNumber, const records::PlayerRecord& shown);
  ~LonePlayer();
  LonePlayer(const LonePlayer&) = delete;
  LonePlayer& operator=(const LonePlayer&) = delete;

  bool Loaded() const { return loaded_; }
  const std::string& Message() const { return message_; }  // why not
  int Team() const { return team_; }

 private:
  void Load(int recordNumber, const records::PlayerRecord* given);
  KeptDate date_;
  records::PlayerRecord keptPlayer_;
  records::PlayerExtraRecord keptExtra_;
  records::PlayoffStatsRecord keptPlayoff_;
  std::int32_t keptValue_ = 0, keptRating_ = 0;  // the place's value and rating as they were
  bool valuesSet_ = false;
  bool loaded_ = false;
  int team_ = 0;
  std::string message_;
};

// A club's players as its team reports list them, in team slot 1 (the slot
// whose cards show game logs): every record of the player file whose club is
// `team`, now or earlier in the season (`team` + 100), in file order from
// place 1 (a 101st and later take place 100), with their extra and playoff
// records and values. The slot, its club and the league date are put back
// when it goes. Nothing is written.
class ClubListSlot {
 public:
  static constexpr int kSlot = 1;
  explicit ClubListSlot(int team);
  ~ClubListSlot();
  ClubListSlot(const ClubListSlot&) = delete;
  ClubListSlot& operator=(const ClubListSlot&) = delete;

  // The place of record `recordNumber`; 0 when the club lists no such record.
  int PlaceOf(int recordNumber) const;
  // The places filled, in order.
  std::vector<int> Places() const;

 private:
  struct Kept;
  KeptDate date_;
  std::unique_ptr<Kept> kept_;
  std::vector<int> records_;  // the record number at place k (index k - 1)
};

// The box score of game `gameNumber` ("BOX<n>") for a card's log row or high
// game: the game's clubs are read for the report and the card's slot and the
// league date are as they were afterwards.
season::StoredGameReport ShowCardBox(int gameNumber);

}  // namespace halvar::rosters::card
