// The Visual-Basic-style number helpers that the program's texts depend on.
#pragma once

#include <string>

namespace platform {

// The lenient leading number of a text: leading blanks, tabs and line feeds are skipped, then an
// optional sign, digits, a decimal point and an exponent (E or D) are read as far as they go;
// "&H" and "&O" prefixes read hexadecimal and octal. No number gives 0, and so does a number
// beyond the range of a double ("1D999") or a hexadecimal or octal one beyond a 64-bit integer:
// the result is always finite.
double Val(const std::string& s);

// A number as text: at most 15 significant digits, "." as the decimal point, no zero before the
// point of a value below 1 (".555"), no trailing zeros, no point for a whole value, never an
// exponent. "-" in front of a negative value. A value that is not finite reads "0".
std::string NumberText(double v);

// Str: NumberText with one blank in front of a non-negative value.
std::string Str(double v);

// A number printed as a line of a text file: Str followed by one blank (" 1 ").
std::string PrintedNumber(double v);

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);
// The same as a 64-bit integer; 0 when the value is not finite or no 64-bit integer holds it.
long long RoundHalfEvenInt(double v);
// The whole part of a value (toward zero) as a 64-bit integer; 0 when the value is not finite or
// no 64-bit integer holds it.
long long WholePart(double v);

// Trims blanks (spaces only) at both ends, as Trim does.
std::string Trim(const std::string& s);

}  // namespace platform
