// The shipped 3D draws as history text: the digits of every line of install/fc3d-history.csv
// after its column names, records of issue and number, oldest first.
#pragma once

#include <fstream>
#include <string>

#include "numbers/digits.h"

inline std::string shipped3dHistoryText() {
    std::ifstream csv(std::string(FERNO_SOURCE_DIR) + "/install/fc3d-history.csv");
    std::string line, history;
    std::getline(csv, line);
    while (std::getline(csv, line)) history += numbers::DigitsOnly(line);
    return history;
}
