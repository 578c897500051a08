// The last two files of a posted game: the two clubs' standings appended to
// "BBWL", and the game's film when the league's rules keep films of its kind.
#pragma once

namespace halvar::season {

void AppendWonLostRecords();

// The film, when the league's rules keep films of the game's kind. Its file
// name: the date, the two cities and "-2" for a scheduled doubleheader's
// second game; a later game of the same day and clubs whose name a film
// already holds takes the next free "-3", "-4" and so on, so no film is
// written over another game's.
void SaveGameFilm();

}  // namespace halvar::season
