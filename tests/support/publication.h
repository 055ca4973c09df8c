// What an update server publishes: four parts, the container they make and its index, built with
// the program's own check values. Include only in test programs that link the draw data.
#pragma once

#include <string>
#include <vector>

#include "data/history_file.h"
#include "data/update.h"
#include "platform/gbk.h"

namespace testing_support {

struct Publication {
    std::vector<data::UpdatePart> parts;
    data::IndexLines index;
    std::string container;

    // Builds the container and a correct index from the parts.
    void seal(char salt) {
        container.clear();
        for (std::size_t k = 0; k < parts.size(); ++k) {
            container += parts[k].bytes;
            index[k + 1] = data::BytesCheckValue(parts[k].bytes, salt);
            index[k + 6] = std::to_string(parts[k].bytes.size());
            index[k + 11] = parts[k].name;
        }
        index[5] = data::BytesCheckValue(container, salt);
        index[10] = "2024";
        index[15] = "END";
    }
    std::string indexBytes() const {
        std::string out;
        for (int k = 1; k <= 15; ++k) out += index[static_cast<std::size_t>(k)] + "\r\n";
        return platform::toGbk(out);
    }
};

}  // namespace testing_support
