// A fresh shared directory for one test, removed with everything in it afterwards, with the
// proposals file's bytes at hand.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "helpers/temp_dir.h"

namespace proposals::testing {

class SharedDir {
public:
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path file() const { return dir_ / "proposals.json"; }

    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream out;
        out << in.rdbuf();
        return out.str();
    }

    void write(const std::string& text) const {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    testing_files::TempDir dir_;
};

}  // namespace proposals::testing
