// Internal helpers of the list functions: a three-digit number as its code 0..999.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace numbers {

inline int codeOf(char a, char b, char c) { return (a - '0') * 100 + (b - '0') * 10 + (c - '0'); }

// The code of the group form (digits sorted ascending) of three digit characters.
inline int groupCodeOf(char a, char b, char c) {
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
    return codeOf(a, b, c);
}

inline void appendCode(std::string& s, int code) {
    s += static_cast<char>('0' + code / 100);
    s += static_cast<char>('0' + code / 10 % 10);
    s += static_cast<char>('0' + code % 10);
}

// The group forms in universe order: three different digits ascending, then two equal digits
// ascending, then (with triples) 000, 111, ... 999.
inline std::vector<int> groupUniverseCodes(bool withTriples) {
    std::vector<int> six, three, triples;
    for (int a = 0; a < 10; ++a)
        for (int b = a; b < 10; ++b)
            for (int c = b; c < 10; ++c) {
                int code = a * 100 + b * 10 + c;
                if (a != b && b != c)
                    six.push_back(code);
                else if (a == b && b == c)
                    triples.push_back(code);
                else
                    three.push_back(code);
            }
    six.insert(six.end(), three.begin(), three.end());
    if (withTriples) six.insert(six.end(), triples.begin(), triples.end());
    return six;
}

}  // namespace numbers
