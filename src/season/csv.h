// --csv: the standings as RFC 4180 CSV, one row a bowler; --csv=teams
// the team standings, one row a team.
#pragma once

void csvplayers();  // the header and the rows, in the order of the standings
void csvteams();    // the header and the rows, in the order of the team standings
