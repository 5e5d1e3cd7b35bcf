// contentgen: writes the generated content tables.
//   contentgen DATAS_DIR                 write every generated table into DATAS_DIR
//   contentgen --check DATAS_DIR         exit 1 when a committed table differs from the output
//   contentgen --print DATAS_DIR TABLE   print one table
// The unit table in DATAS_DIR is read first: waves are sized from the units' hit points.

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "ContentGenerator.h"

namespace {

int Usage() {
    std::cerr << "usage: contentgen DATAS_DIR | --check DATAS_DIR | --print DATAS_DIR TABLE\n";
    return 2;
}

std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    std::string first = argv[1];
    bool print = first == "--print", check = first == "--check";
    if ((print && argc != 4) || (check && argc != 3) || (!print && !check && argc != 2))
        return Usage();
    std::string dir = print || check ? argv[2] : first;
    bool ok = false;
    std::string units = ReadFile(dir + "/EnemyUnitData.csv", ok);
    if (!ok) {
        std::cerr << "contentgen: " << dir << "/EnemyUnitData.csv cannot be read\n";
        return 2;
    }
    std::map<std::string, std::string> tables;
    try {
        tables = ks::contentgen::GenerateTables(units);
    } catch (const std::exception& e) {
        std::cerr << "contentgen: " << e.what() << "\n";
        return 1;
    }
    if (print) {
        if (!tables.contains(argv[3]))
            return Usage();
        std::cout << tables[argv[3]];
        return 0;
    }
    int differing = 0;
    for (const auto& [name, text] : tables) {
        std::string path = dir + "/" + name + ".csv";
        if (check) {
            if (ReadFile(path, ok) != text) {
                std::cerr << path << " differs from the generator's output\n";
                ++differing;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << "contentgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return differing ? 1 : 0;
}
