// The KillSet of one prediction: the group numbers judged unlikely for the issue.
//
// Each contribution (a condition run's list, a search's numbers, drawn numbers, formula digits) is
// read on its own: its digits taken in threes from its start, each three-digit piece killing its
// group form (525 kills 255). A rest of one or two digits kills nothing and shifts no later
// contribution. Kept as a bit per group form, so taking it away from the 210 costs little.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace predict {

// The group form of three digits as a number: the digits sorted ascending, read as decimal.
int GroupCode(char a, char b, char c);

// The group codes of a contribution's three-digit pieces, in order.
std::vector<std::uint16_t> KillCodes(std::string_view text);

class KillSet {
public:
    void clear() { bits_.fill(0); }
    void add(std::string_view contribution);
    void add(const std::vector<std::uint16_t>& codes);
    void addCode(int code) { bits_[static_cast<std::size_t>(code) >> 6] |= std::uint64_t(1) << (code & 63); }
    bool kills(int code) const { return (bits_[static_cast<std::size_t>(code) >> 6] >> (code & 63)) & 1; }
    bool empty() const;

    // Every killed group form, three digits each, run together (000 to 999 order).
    std::string text() const;
    // The 210 group numbers (120 组六, then 90 组三, ascending) that are not killed, each followed
    // by one blank.
    std::string universeDifference() const;

private:
    std::array<std::uint64_t, 16> bits_{};
};

}  // namespace predict
