// Writes the files that ship beside the program, one folder per game.
// Usage: make_install <folder of the draw lists and texts> <output folder>
#include <exception>
#include <filesystem>
#include <iostream>

#include "data/installation.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_install <source folder> <output folder>\n";
        return 2;
    }
    try {
        for (const auto& game : data::ShippedGames())
            data::WriteShippedInstallation(game, argv[1], std::filesystem::path(argv[2]) / game.folder);
    } catch (const std::exception& e) {
        std::cerr << "make_install: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
