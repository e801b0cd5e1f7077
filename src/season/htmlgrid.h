// --html: the page's grid of the bowlers' series week by week and its
// charts of their averages, from what grid.h kept of the weeks.
#pragma once

void htmlgrid();    // the grid's section: each bowler's series in each of the last weeks
void htmlcharts();  // the charts' section: each bowler's average after the weeks, on one scale
