// The kill methods of the kill page: one option button Option8(index) per method, the index being
// the method's identity everywhere (dispatcher, analysers, one-click prediction).
#pragma once

#include <span>

namespace kills {

// Simple methods are back-tested by the kill panel's own analysers, composite ones by the
// composite analysers.
enum class Family { Simple, Composite };

struct KillMethod {
    int index;
    const char* caption;
    const char* name;
    Family family;
    bool magenta;  // the tolerance box "容错" is enabled after this method
    bool only3D;   // offered in a 3D installation only
};

// The 28 methods in index order (indices 0, 7, 8, 9, 15 and 33 have none).
std::span<const KillMethod> KillMethodTable();

// The table row of the index; null for an index without a method.
const KillMethod* FindKillMethod(int index);

// True for the thirteen composite methods (3, 13, 19, 23 to 32).
bool IsCompositeMethod(int index);

}  // namespace kills
