// contentgen: writes the generated content tables.
//   contentgen DATAS_DIR          write every generated table into DATAS_DIR
//   contentgen --check DATAS_DIR  exit 1 when a committed table differs from the output
//   contentgen --print TABLE      print one table

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ContentGenerator.h"

int main(int argc, char** argv) {
    auto usage = [] {
        std::cerr << "usage: contentgen DATAS_DIR | --check DATAS_DIR | --print TABLE\n";
        return 2;
    };
    if (argc < 2)
        return usage();
    std::string first = argv[1];
    auto tables = ks::contentgen::GenerateTables();
    if (first == "--print") {
        if (argc != 3 || !tables.contains(argv[2]))
            return usage();
        std::cout << tables[argv[2]];
        return 0;
    }
    bool check = first == "--check";
    if ((check && argc != 3) || (!check && argc != 2))
        return usage();
    std::string dir = check ? argv[2] : first;
    int differing = 0;
    for (const auto& [name, text] : tables) {
        std::string path = dir + "/" + name + ".csv";
        if (check) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            if (ss.str() != text) {
                std::cerr << path << " differs from the generator's output\n";
                ++differing;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return differing ? 1 : 0;
}
