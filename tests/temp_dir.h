// A temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "file_io.h"

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("kvr_test_" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::string p = Path(name);
        EXPECT_TRUE(kvr::WriteFileReplacing(p, bytes));
        return p;
    }
    std::string Read(const std::string& name) const {
        std::string bytes;
        EXPECT_TRUE(kvr::ReadWholeFile(Path(name), bytes));
        return bytes;
    }
    std::string Dir() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};
