// The program-wide tables. Static storage starts zeroed: count 0, names empty.
#include "tables.h"

std::int16_t num;
char name[maxply][namlen];
std::int16_t score[maxply][maxrow][maxcel];
