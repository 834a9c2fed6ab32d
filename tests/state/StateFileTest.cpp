// The state file on disk: saved through a temporary name, restored, and an
// unusable file kept aside with one line saying why the machine starts from
// reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "state/StateFile.h"
#include "state/StateFormat.h"
#include "state/StateTestSupport.h"

namespace fs = std::filesystem;

namespace {

// ROM images of NOPs whose reset vector points to 0x0100; they differ in
// their last byte.
std::vector<std::uint8_t> nopRom(std::uint8_t last) {
    std::vector<std::uint8_t> image(0xEE00);
    image[0] = 0x01;
    image.back() = last;
    return image;
}
const std::vector<std::uint8_t> rom = nopRom(0);
const std::vector<std::uint8_t> otherRom = nopRom(1);

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class StateFileTest : public ::testing::Test {
protected:
    StateFileTest() {
        directory = fs::temp_directory_path() /
                    ("abacor-state-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(directory);
        path = directory / "calculator.state";
    }
    ~StateFileTest() override { fs::remove_all(directory); }

    std::unique_ptr<Machine> machineWith(const std::vector<std::uint8_t>& image) {
        auto machine = std::make_unique<Machine>(nullptr, nullptr, clock);
        machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
        return machine;
    }

    // A machine that has run a while from reset, saved with `image`.
    void saveRunMachine(const std::vector<std::uint8_t>& image) {
        auto machine = machineWith(image);
        machine->reset();
        for (int i = 0; i < 50; ++i) machine->runSlice();
        std::string error;
        ASSERT_TRUE(saveState(*machine, image, path, error)) << error;
    }

    FakeClock clock;
    fs::path directory;
    fs::path path;
};

TEST_F(StateFileTest, SavedMachineIsRestored) {
    saveRunMachine(rom);
    auto machine = machineWith(rom);
    std::ostringstream messages;

    EXPECT_TRUE(restoreOrReset(*machine, rom, path, messages, "abacor"));
    EXPECT_EQ(messages.str(), "");
    EXPECT_GT(machine->machineTime, 0u);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(directory), {}), std::vector<fs::path>{path});
}

TEST_F(StateFileTest, SavingReplacesTheFileAndCreatesItsDirectory) {
    path = directory / "deeper" / "still" / "calculator.state";
    saveRunMachine(rom);
    const auto first = fileBytes(path);
    saveRunMachine(otherRom);

    EXPECT_NE(fileBytes(path), first);
    // Only the file itself: the temporary one was renamed onto it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(StateFileTest, SavingWhereNoDirectoryCanBeMadeFails) {
    fs::create_directories(directory);
    writeBytes(directory / "plain-file", {1});
    auto machine = machineWith(rom);
    std::string error;

    EXPECT_FALSE(saveState(*machine, rom, directory / "plain-file" / "calculator.state", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

struct UnusableFile {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;
};

TEST_F(StateFileTest, UnusableFileGivesResetAndIsKeptAside) {
    const std::vector<UnusableFile> cases = {
        {"truncated", [](const fs::path& p) { auto b = fileBytes(p); b.resize(b.size() - 9); writeBytes(p, b); },
         "it is truncated"},
        {"corrupt", [](const fs::path& p) { auto b = fileBytes(p); b[300] ^= 0xFF; writeBytes(p, b); },
         "it is corrupt (its checksum does not match)"},
        {"other version", [](const fs::path& p) { auto b = fileBytes(p); b[8] = 7; writeBytes(p, b); },
         "it has format version 7"},
        {"other ROM", [](const fs::path&) {}, "it was saved with another ROM image"},
    };
    for (const UnusableFile& unusable : cases) {
        fs::remove_all(directory);
        saveRunMachine(otherRom);
        unusable.make(path);
        const auto damaged = fileBytes(path);
        auto machine = machineWith(rom);
        std::ostringstream messages;

        EXPECT_FALSE(restoreOrReset(*machine, rom, path, messages, "abacor")) << unusable.what;
        EXPECT_EQ(machine->cpu.pc, 0x0100) << unusable.what << ": not reset";
        EXPECT_EQ(machine->machineTime, 0u) << unusable.what;
        const std::string line = messages.str();
        EXPECT_EQ(line.rfind("abacor: starting from reset", 0), 0u) << line;
        EXPECT_NE(line.find(unusable.reason), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_FALSE(fs::exists(path)) << unusable.what;
        EXPECT_EQ(fileBytes(directory / "calculator.state.unusable"), damaged) << unusable.what;
    }
}

// What could be read for ever, or fill the memory, is refused unread.
TEST_F(StateFileTest, NoStateIsReadFromADirectoryOrAHugeFile) {
    const std::vector<UnusableFile> cases = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p); }, "it is not a regular file"},
        {"64 MiB", [](const fs::path& p) { writeBytes(p, {}); fs::resize_file(p, std::uintmax_t{64} << 20); },
         "it is too large to be a state file"},
    };
    for (const UnusableFile& unusable : cases) {
        fs::remove_all(directory);
        fs::create_directories(directory);
        unusable.make(path);
        auto machine = machineWith(rom);
        std::string reason;

        EXPECT_FALSE(loadState(*machine, rom, path, reason)) << unusable.what;
        EXPECT_EQ(reason, unusable.reason);
    }
}

TEST_F(StateFileTest, MissingFileGivesResetAndLeavesNothing) {
    auto machine = machineWith(rom);
    std::ostringstream messages;

    EXPECT_FALSE(restoreOrReset(*machine, rom, path, messages, "abacor"));
    EXPECT_EQ(machine->cpu.pc, 0x0100);
    EXPECT_NE(messages.str().find("there is none"), std::string::npos) << messages.str();
    EXPECT_FALSE(fs::exists(directory));
}

TEST_F(StateFileTest, EarlierUnusableFilesAreNotOverwritten) {
    fs::create_directories(directory);
    for (std::uint8_t n = 1; n <= 3; ++n) {
        writeBytes(path, {n});
        auto machine = machineWith(rom);
        std::ostringstream messages;
        restoreOrReset(*machine, rom, path, messages, "abacor");
    }
    EXPECT_EQ(fileBytes(directory / "calculator.state.unusable"), std::vector<std::uint8_t>{1});
    EXPECT_EQ(fileBytes(directory / "calculator.state.unusable-2"), std::vector<std::uint8_t>{2});
    EXPECT_EQ(fileBytes(directory / "calculator.state.unusable-3"), std::vector<std::uint8_t>{3});
}

class StatePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_STATE_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    }
    void TearDown() override {
        unsetenv("XDG_STATE_HOME");
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(StatePathTest, FollowsXdgStateHomeThenHome) {
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(defaultStatePath(), fs::path("/var/state/abacor/calculator.state"));
    setenv("XDG_STATE_HOME", "relative/state", 1);
    EXPECT_EQ(defaultStatePath(), fs::path("/home/someone/.local/state/abacor/calculator.state"));
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(defaultStatePath(), fs::path("/home/someone/.local/state/abacor/calculator.state"));
    unsetenv("HOME");
    EXPECT_EQ(defaultStatePath(), std::nullopt);
}

}  // namespace
