// Issue-number arithmetic: the issue a number of draws after a given one, by the calendar of
// each game.
#pragma once

#include <string>

namespace numbers {

// The issue n - 1 draws after the given one (n = 2 gives the next issue; n below 2 makes no step
// and gives the issue itself with every "-" removed).
//
// kind 0 and 1 (3D, P3): year (4 digits) + draw of the year (3 digits); after the draw perYear
// comes draw 001 of the next year. A perYear below 300 stands for 358.
// kind 2 (SSL): date YYYYMMDD + draw of the day (2 digits), 23 draws a day.
// kind 5 (SSC): date YYYYMMDD + draw of the day (3 digits), 120 draws a day.
// After the last draw of a day comes draw 1 of the next calendar day (Gregorian calendar).
// Any other kind gives "".
std::string AdvanceIssue(const std::string& issue, int n, int kind, int perYear);

// The issue read as a whole number plus 1, written without leading zeros and of any length
// (2010358 -> 2010359, 999 -> 1000): no change of year or day. A text that is empty or holds
// anything but the digits "0" to "9" gives "".
std::string IssuePlusOne(const std::string& issue);

}  // namespace numbers
