// Program-wide tables and their sizes. num, name and score are written only
// by the reader, after preset; took only by the scorer.
#pragma once

#include <cstdint>

inline constexpr int maxply = 4;   // players the tables hold
inline constexpr int maxmat = 3;   // matches (games) per player
inline constexpr int maxfrm = 10;  // frames per game
inline constexpr int matrow = 3;   // ball rows per match: the first-ball, second-ball and third-ball lines
inline constexpr int maxrow = maxmat * matrow;  // ball rows per player
inline constexpr int maxcel = 12;  // cells per ball row
inline constexpr int maxbal = 3;   // balls of a frame's own, the tenth's bonus balls included
inline constexpr int namlen = 15;  // bytes per name entry
inline constexpr std::int16_t empty = -11;  // the preset of every score cell

extern std::int16_t num;                            // player count
extern char name[maxply][namlen];                   // zero-terminated names
extern std::int16_t score[maxply][maxrow][maxcel];  // pins; negative = no ball

// The cells that each frame's own balls stand in, in the order it took
// them: ball row b of the match (0 to 2) times maxcel plus the cell, -1
// after the last. Bonus balls read ahead from later frames are not its own.
extern std::int8_t took[maxply][maxmat][maxfrm][maxbal];

// Puts the tables as a run starts: no players, no names, every cell empty.
void preset();
