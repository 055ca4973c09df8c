#include "app/result_cache_lookup.h"

#include <array>

namespace app {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ResultCacheLookup::ResultCacheLookup(std::string text, int keyLength) : text_(std::move(text)), keyLength_(keyLength) {
    if (keyLength_ < 1 || keyLength_ > 18) return;
    const auto len = static_cast<std::size_t>(keyLength_);
    std::uint64_t top = 1;  // 10^(L-1): keeps the last L digits of a run
    for (int i = 1; i < keyLength_; ++i) top *= 10;
    std::size_t capacity = 64;
    while (capacity < 2 * (text_.size() / (len + 3) + 1)) capacity *= 2;
    slots_.assign(capacity, 0);
    // A table larger than the processor's caches: each occurrence waits a few steps in a ring
    // while its slot is fetched, which hides most of the wait for memory. The order of the inserts
    // stays the text's.
    const bool far = outgrowsCaches();
    constexpr std::size_t kAhead = 16;
    std::array<std::uint64_t, kAhead> ring{};  // value + 1, with the hit flag
    std::size_t waiting = 0, oldest = 0;
    auto insertOldest = [&] {
        const std::uint64_t packed = ring[oldest];
        insertFirst((packed & ~kHitBit) - 1, (packed & kHitBit) != 0);
        oldest = (oldest + 1) % kAhead;
        --waiting;
    };
    auto occurrence = [&](std::uint64_t value, bool hit) {
        if (!far) {
            insertFirst(value, hit);
            return;
        }
        __builtin_prefetch(&slots_[homeSlot(value)]);
        if (waiting == kAhead) insertOldest();
        ring[(oldest + waiting) % kAhead] = (value + 1) | (hit ? kHitBit : 0);
        ++waiting;
    };
    // Every window of L digits inside a run of digits is an occurrence; the first one wins.
    const std::size_t n = text_.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isDigit(text_[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < n && isDigit(text_[i])) ++i;
        if (i - start < len) continue;
        std::uint64_t v = 0;
        for (std::size_t j = start; j < start + len; ++j) v = v * 10 + static_cast<std::uint64_t>(text_[j] - '0');
        for (std::size_t end = start + len;; ++end) {
            occurrence(v, end < n && text_[end] == 'A');
            if (end == i) break;
            v = (v % top) * 10 + static_cast<std::uint64_t>(text_[end] - '0');
        }
    }
    while (waiting > 0) insertOldest();
}

std::size_t ResultCacheLookup::homeSlot(std::uint64_t value) const {
    return static_cast<std::size_t>((value * 0x9E3779B97F4A7C15ull) >> 20) & (slots_.size() - 1);
}

std::size_t ResultCacheLookup::slotOf(std::uint64_t value) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = homeSlot(value);
    while (slots_[s] != 0 && (slots_[s] & ~kHitBit) != value + 1) s = (s + 1) & mask;
    return s;
}

void ResultCacheLookup::insertFirst(std::uint64_t value, bool hit) {
    std::size_t s = slotOf(value);
    if (slots_[s] != 0) return;  // seen before: the first occurrence stands
    slots_[s] = (value + 1) | (hit ? kHitBit : 0);
    if (++count_ * 2 > slots_.size()) grow();
}

void ResultCacheLookup::grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    for (std::uint64_t slot : old)
        if (slot != 0) slots_[slotOf((slot & ~kHitBit) - 1)] = slot;
}

std::optional<std::uint64_t> ResultCacheLookup::valueOf(std::string_view key) const {
    if (static_cast<int>(key.size()) != keyLength_ || slots_.empty()) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : key) {
        if (!isDigit(c)) return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

void ResultCacheLookup::prefetch(std::string_view key) const {
    if (std::optional<std::uint64_t> v = valueOf(key)) __builtin_prefetch(&slots_[homeSlot(*v)]);
}

std::optional<bool> ResultCacheLookup::find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    if (std::optional<std::uint64_t> v = valueOf(key)) {
        std::uint64_t slot = slots_[slotOf(*v)];
        if (slot == 0) return std::nullopt;
        return (slot & kHitBit) != 0;
    }
    // A key of another length (a short last record) is searched in the text itself.
    std::size_t q = text_.find(key);
    if (q == std::string::npos) return std::nullopt;
    std::size_t behind = q + key.size();
    return behind < text_.size() && text_[behind] == 'A';
}

}  // namespace app
