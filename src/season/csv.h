// --csv: the standings as RFC 4180 CSV, one row a bowler.
#pragma once

void csvplayers();  // the header and the rows, in the order of the standings
