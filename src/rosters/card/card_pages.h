// The card's eight tabs by name, each page built for a tab, and the whole
// card as text for the headless command. Building a page reads the slot only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rosters/card/card_header.h"
#include "rosters/card/card_source.h"
#include "rosters/card/stat_pages.h"
#include "season/box/game_logs.h"

namespace halvar::rosters::card {

enum class CardTab { Batting, Pitching, Fielding, VsTeam, GameLogs, Manager, Usage, History };
inline constexpr int kCardTabCount = 8;

const char* TabCaption(CardTab tab);
// "batting", "pitching", "fielding", "vs", "logs", "usage" (the manager and
// usage tabs), "history"; also the captions themselves, any case.
std::optional<CardTab> TabFromName(std::string_view name);
// The tab the card opens on: pitching for a pitcher (most real games there).
CardTab OpeningTab(const records::PlayerRecord& p);

// The game logs of a card: the games of the card's club in which its player
// stands in the box, whatever slot holds him.
season::PlayerGameLogs CardGameLogs(const CardSource& s, const season::GameLogFilter& filter);

// Every grid as aligned text lines under its name.
std::vector<std::string> GridText(const std::string& name, const DisplayGrid& grid);
// The header and one tab as text.
std::vector<std::string> CardText(const CardSource& s, CardTab tab);

}  // namespace halvar::rosters::card
