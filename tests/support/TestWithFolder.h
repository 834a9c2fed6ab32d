#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A test with a folder of its own in the system's temporary folder, made
// before the test and removed after it.
class TestWithFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
        std::string name = std::string("abacor-") + tests.current_test_info()->test_suite_name() + "-" +
                           tests.current_test_info()->name() + "-" + std::to_string(tests.random_seed());
        std::replace(name.begin(), name.end(), '/', '-');
        directory = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // Writes the bytes to the file of that name in the folder; its path.
    std::string writeFile(const std::string& name, const std::string& bytes) const {
        const auto path = directory / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // The bytes of a file.
    static std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path directory;
};
