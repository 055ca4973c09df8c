// The lookup of cached base results: which issue and drawn number the history page's caches hold,
// and whether the base held that draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The lookup of cached results over the cache text (GBK bytes), built in one pass. A key is an
// issue followed by its drawn number; it is found where the text holds it first, and the
// character right behind it says whether the base held the draw ("A").
class ResultCacheLookup {
public:
    ResultCacheLookup(std::string text, int keyLength);
    // Nothing when the key does not occur; else whether the character behind it is "A".
    std::optional<bool> find(std::string_view key) const;
    // Asks the processor to fetch where find(key) will look first, for a find a little later.
    void prefetch(std::string_view key) const;
    // The table is large enough that fetching ahead pays (a few megabytes: an SSC history).
    bool outgrowsCaches() const { return slots_.size() > kNearSlots; }
    std::size_t size() const { return count_; }

private:
    // Open addressing over the keys' values: a slot holds value + 1 (0 = empty) and the flag in
    // its top bit. Keys of up to 18 digits fit.
    static constexpr std::uint64_t kHitBit = std::uint64_t(1) << 63;
    static constexpr std::size_t kNearSlots = std::size_t(1) << 18;  // 2 MB of slots
    void insertFirst(std::uint64_t value, bool hit);
    std::size_t homeSlot(std::uint64_t value) const;
    std::size_t slotOf(std::uint64_t value) const;
    void grow();
    // The value of a key of the table's length made of digits only.
    std::optional<std::uint64_t> valueOf(std::string_view key) const;

    std::string text_;
    int keyLength_;
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

}  // namespace app
