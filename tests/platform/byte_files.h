// Files of raw bytes for the file tests: a fresh folder under /tmp for one
// test, and whole-file writes and reads that bypass the code under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bytefiles {

// A new empty folder "/tmp/<prefix>XXXXXX"; "" (and a failed test) when none can be made.
inline std::string MakeTempDir(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    if (!mkdtemp(&pattern[0])) {
        ADD_FAILURE() << "cannot make a folder like " << pattern;
        return std::string();
    }
    return pattern;
}

inline void RemoveTree(const std::string& dir) {
    std::error_code ignored;
    if (!dir.empty()) {
        std::filesystem::remove_all(dir, ignored);
    }
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The file's bytes, or "<missing>" when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return "<missing>";
    }
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        s += static_cast<char>(c);
    }
    std::fclose(f);
    return s;
}

} // namespace bytefiles
