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

// The built-in repairs of single historical players the database view's card
// makes in its copy: a 1930 first name stored in lower case gets its capital
// initial; a 2009 free agent (trimmed "First Last") in a league whose club 1
// is Arizona's of 2010 gets team 0; a 2016 player gets catcher arm 1. The
// shipped names are empty: the records they mend belong to another data
// source's seasons, which name none of them, and the public record this
// program's seasons are built from holds no such fault.
struct SinglePlayerRepairs {
  std::string lowerCaseFirstName1930;  // as stored, trimmed
  std::string freeAgent2009, catcherArm2016;
};
const SinglePlayerRepairs& ShippedSinglePlayerRepairs();
// `club1Year` and `club1City` (trimmed) are those of the league's club 1.
void ApplySinglePlayerRepairs(records::PlayerRecord& p, const SinglePlayerRepairs& names, int club1Year,
                              const std::string& club1City);

// Which repairs the card's copy of a player read by number gets: the 2010
// home park, or for the database view those of single players before it.
enum class LoneRepairs { kHomePark, kDatabaseView };

// League player `recordNumber` of "BBPLAYER" (with his "BBPLAYER2" and
// "BBPLAYER-Playoff" records) in the lone-player place; the place and the
// date are put back when it goes. Nothing is written to a file. His team is
// his record's team number as stored, taken before any repair.
// The manager and line-up records of club `team` (1 to 80) read afresh from
// "BBManager" into the league's tables; any other team reads nothing.
void ReadClubManagerRecords(int team);

class LonePlayer {
 public:
  explicit LonePlayer(int recordNumber, LoneRepairs repairs = LoneRepairs::kHomePark);
  // The copy `shown` of league player `recordNumber` (a draft pool's entry,
  // as the pool holds it) in place of his file record; his extra and playoff
  // records are read by the number.
  LonePlayer(int recordNumber, const records::PlayerRecord& shown);
  // The table entry `entry` of league player `recordNumber` (the database
  // view's, which holds players the file does not: a combined stint) with
  // the repairs `repairs` names.
  LonePlayer(int recordNumber, const records::PlayerRecord& entry, LoneRepairs repairs);
  ~LonePlayer();
  LonePlayer(const LonePlayer&) = delete;
  LonePlayer& operator=(const LonePlayer&) = delete;

  bool Loaded() const { return loaded_; }
  const std::string& Message() const { return message_; }  // why not
  int Team() const { return team_; }

 private:
  void Load(int recordNumber, const records::PlayerRecord* given, LoneRepairs repairs);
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
// A card's game-log row: the box its scores entry names, in that entry's layout.
season::StoredGameReport ShowCardLogBox(int gameNumber);
// A card's single-game high: "BOX<n>", always of the current layout.
season::StoredGameReport ShowCardHighGameBox(int boxNumber);

}  // namespace halvar::rosters::card
