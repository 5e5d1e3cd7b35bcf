#pragma once
// Every sprite and sound the content names, each with the table cell that names it.
// The art and sound builds draw exactly these; the content check proves they exist.

#include <string>
#include <vector>

#include "content/ContentStore.h"

namespace ks {

struct NamedFile {
    std::string table;   // the table whose cell names the file
    std::string row;     // its row key, or "" for files every row of the table relies on
    std::string column;  // the naming column
    std::string path;    // resource path without extension: "Sprites/..." or "Sounds/..."
    bool IsSound() const { return path.starts_with("Sounds/"); }
};

class ContentFiles {
public:
    /// In table order; a sound named by several towers is listed once, at its first tower.
    static std::vector<NamedFile> Named(const ContentStore& store);
};

}  // namespace ks
