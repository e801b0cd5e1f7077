// --html: the season as one page to post and to print. The recap of the
// weeks, which the page's head begins and its end closes, is htmlweeks.h's.
#pragma once

void htmlseason(const char *title);  // the page up to the recap of the weeks
void htmlend();                      // the rest of the page
