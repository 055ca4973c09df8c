// The Visual-Basic-style number helpers that the program's texts depend on.
#pragma once

#include <string>

namespace platform {

// The lenient leading number of a text: leading blanks, tabs and line feeds are skipped, then an
// optional sign, digits, a decimal point and an exponent (E or D) are read as far as they go;
// "&H" and "&O" prefixes read hexadecimal and octal. No number gives 0.
double Val(const std::string& s);

// A number as text: at most 15 significant digits, "." as the decimal point, no zero before the
// point of a value below 1 (".555"), no trailing zeros, no point for a whole value, never an
// exponent. "-" in front of a negative value.
std::string NumberText(double v);

// Str: NumberText with one blank in front of a non-negative value.
std::string Str(double v);

// A number printed as a line of a text file: Str followed by one blank (" 1 ").
std::string PrintedNumber(double v);

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);
long long RoundHalfEvenInt(double v);

// Trims blanks (spaces only) at both ends, as Trim does.
std::string Trim(const std::string& s);

}  // namespace platform
