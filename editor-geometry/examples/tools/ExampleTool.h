#pragma once
// The main of the tools that write example geometry files: `TOOL FOLDER` on
// the command line, a work folder of their own, then write(folder), which
// saves each file and returns its names. Exit code 0 when all were written.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace editor_geometry {

template <class Write>
int RunExampleTool(int argc, char** argv, const char* tool, const char* workName, Write write) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::cerr << "usage: " << tool << " FOLDER\n";
        return 2;
    }
    try {
        const fs::path folder = fs::absolute(argv[1]);
        fs::create_directories(folder);
        // The examples carry no statistics: the settings file the save reads
        // lies in a folder of its own.
        const fs::path work = fs::temp_directory_path() / workName;
        fs::create_directories(work);
        fs::current_path(work);
        for (const std::string& name : write(folder)) std::cout << name << "\n";
        fs::current_path(folder);
        fs::remove_all(work);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace editor_geometry
