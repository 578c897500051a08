// The news items of a finished game: a side's collective feats and its
// players' big games, streaks, milestones and pitching lines, appended to
// "BBnews" with the game's box file name.
#pragma once

namespace halvar::season {

// For side `side`; nothing for a playoff game. When the news
// already ends with this side's items of the game (its box file name and
// club), nothing is added, so a game posted twice never doubles its news.
// Past the 10000 items the news can hold, the game's items are left out.
void WriteGameNews(int side);

}  // namespace halvar::season
