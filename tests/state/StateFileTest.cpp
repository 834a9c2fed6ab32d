// The state file on disk: saved through a temporary name, restored, and an
// unusable file kept aside with one line saying why the machine starts from
// reset. Nothing but a regular file is ever replaced or renamed, and a
// failed save leaves the previous file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "state/StateFile.h"
#include "state/StateFileLock.h"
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

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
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

    MachineHandle machineWith(const std::vector<std::uint8_t>& image) {
        auto machine = makeMachine(nullptr, nullptr, clock);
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

    bool holdsAState(const fs::path& file) {
        return std::holds_alternative<MachineState>(decodeState(fileBytes(file), StateFormat::romImageHash(rom)));
    }

    FakeClock clock;
    fs::path directory;
    fs::path path;
};

TEST_F(StateFileTest, SavedMachineIsRestored) {
    saveRunMachine(rom);
    auto machine = machineWith(rom);

    const RestoreOutcome outcome = restoreOrReset(*machine, rom, path);
    EXPECT_TRUE(outcome.restored);
    EXPECT_EQ(outcome.message, "");
    EXPECT_GT(machine->machineTime(), 0u);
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

    const fs::path inFile = directory / "plain-file" / "calculator.state";
    EXPECT_FALSE(saveState(*machine, rom, inFile, error));
    EXPECT_EQ(error, "cannot save the state to " + inFile.string() + ": Not a directory");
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

        const RestoreOutcome outcome = restoreOrReset(*machine, rom, path);
        EXPECT_FALSE(outcome.restored) << unusable.what;
        EXPECT_EQ(machine->cpu.pc, 0x0100) << unusable.what << ": not reset";
        EXPECT_EQ(machine->machineTime(), 0u) << unusable.what;
        const std::string& line = outcome.message;
        EXPECT_EQ(line.rfind("starting from reset, the saved state " + path.string() + " cannot be used: ", 0), 0u) << line;
        EXPECT_NE(line.find(unusable.reason), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_FALSE(fs::exists(path)) << unusable.what;
        EXPECT_EQ(fileBytes(directory / "calculator.state.unusable"), damaged) << unusable.what;
    }
}

// What could be read for ever, or fill the memory, is refused unread.
TEST_F(StateFileTest, NoStateIsReadFromADirectoryOrAHugeFile) {
    const std::vector<UnusableFile> cases = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p); }, "it is a directory"},
        {"a pipe", [](const fs::path& p) { mkfifo(p.c_str(), 0600); }, "it is not a regular file"},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "it is not a regular file"},
        {"64 MiB", [](const fs::path& p) { writeBytes(p, {}); fs::resize_file(p, std::uintmax_t{64} << 20); },
         "it is too large to be a state file"},
    };
    for (const UnusableFile& unusable : cases) {
        fs::remove_all(directory);
        fs::create_directories(directory);
        unusable.make(path);
        auto machine = machineWith(rom);

        const auto loaded = loadState(*machine, rom, path);
        EXPECT_EQ(std::get_if<std::string>(&loaded) ? std::get<std::string>(loaded) : "(loaded)", unusable.reason)
            << unusable.what;
    }
}

// The first start of all: nothing is wrong, nothing is said.
TEST_F(StateFileTest, MissingFileGivesResetQuietlyAndLeavesNothing) {
    auto machine = machineWith(rom);

    const RestoreOutcome outcome = restoreOrReset(*machine, rom, path);
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(machine->cpu.pc, 0x0100);
    EXPECT_FALSE(fs::exists(directory));
}

TEST_F(StateFileTest, EarlierUnusableFilesAreNotOverwritten) {
    fs::create_directories(directory);
    for (std::uint8_t n = 1; n <= 3; ++n) {
        writeBytes(path, {n});
        auto machine = machineWith(rom);
        restoreOrReset(*machine, rom, path);
    }
    EXPECT_EQ(fileBytes(directory / "calculator.state.unusable"), std::vector<std::uint8_t>{1});
    EXPECT_EQ(fileBytes(directory / "calculator.state.unusable-2"), std::vector<std::uint8_t>{2});
    EXPECT_EQ(fileBytes(directory / "calculator.state.unusable-3"), std::vector<std::uint8_t>{3});
}

struct NotAStateFile {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> isStill;
    const char* reason;
};

// A directory, a pipe or a device named as the state file is neither read,
// renamed aside nor replaced: the save fails, naming it, and it stays.
TEST_F(StateFileTest, AnythingButARegularFileIsLeftAlone) {
    const auto isLinkTo = [](const char* target) {
        return [target](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == target; };
    };
    const std::vector<NotAStateFile> cases = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         [](const fs::path& p) { return fs::exists(p / "inside"); }, "it is a directory"},
        {"a pipe", [](const fs::path& p) { mkfifo(p.c_str(), 0600); }, [](const fs::path& p) { return fs::is_fifo(p); },
         "it is not a regular file"},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, isLinkTo("/dev/null"),
         "it is not a regular file"},
        {"a link to a directory", [](const fs::path& p) { fs::create_symlink("/tmp", p); }, isLinkTo("/tmp"),
         "it is a directory"},
    };
    for (const NotAStateFile& node : cases) {
        SCOPED_TRACE(node.what);
        fs::remove_all(directory);
        fs::create_directories(directory);
        node.make(path);
        auto machine = machineWith(rom);

        const RestoreOutcome outcome = restoreOrReset(*machine, rom, path);
        EXPECT_EQ(outcome.message,
                  "starting from reset, the saved state " + path.string() + " cannot be used: " + node.reason);
        std::string error;
        EXPECT_FALSE(saveState(*machine, rom, path, error));
        EXPECT_EQ(error, "cannot save the state to " + path.string() + ": " + node.reason);
        EXPECT_TRUE(node.isStill(path));
        EXPECT_EQ(namesIn(directory), std::vector<std::string>{"calculator.state"});
    }
}

// The user linked the state file elsewhere on purpose: the file it points
// to is updated (or made) and the link stays; one it cannot use is kept
// aside where it lies.
TEST_F(StateFileTest, ALinkedStateFileIsUpdatedWhereItPoints) {
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "to a file" : "to nothing yet");
        fs::remove_all(directory);
        fs::create_directories(directory / "synced");
        const fs::path target = directory / "synced" / "real.state";
        if (targetExists) writeBytes(target, {1, 2, 3});
        fs::create_symlink(fs::path("synced") / "real.state", path);

        saveRunMachine(rom);
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_TRUE(holdsAState(target));
    }
    writeBytes(directory / "synced" / "real.state", {1, 2, 3});
    auto machine = machineWith(rom);
    const RestoreOutcome outcome = restoreOrReset(*machine, rom, path);
    EXPECT_NE(outcome.message.find("(kept as " + (directory / "synced" / "real.state.unusable").string() + ")"),
              std::string::npos)
        << outcome.message;
    EXPECT_TRUE(fs::is_symlink(path));
}

// A link placed beforehand where a save makes its temporary file would have
// the save write into the file it points to.
TEST_F(StateFileTest, ALinkPlacedBesideTheStateFileIsNotWrittenThrough) {
    fs::create_directories(directory);
    const fs::path precious = directory / "precious";
    writeBytes(precious, {'k', 'e', 'e', 'p'});
    fs::create_symlink(precious, directory / ("calculator.state.tmp-" + std::to_string(getpid())));

    saveRunMachine(rom);
    EXPECT_EQ(fileBytes(precious), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_TRUE(holdsAState(path));
}

// A save killed before its rename leaves its temporary file; the next save
// removes those of processes that have ended, and leaves a running one's.
TEST_F(StateFileTest, TemporariesOfEndedSavesAreRemovedByTheNextSave) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    fs::create_directories(directory);
    const std::vector<std::string> left = {".abacor-save-" + std::to_string(ended) + "-a1b2c3",
                                           ".abacor-save-" + std::to_string(getpid()) + "-d4e5f6",
                                           ".abacor-save-1-g7h8i9", "notes.txt"};
    for (const std::string& name : left) writeBytes(directory / name, {0});

    saveRunMachine(rom);
    EXPECT_EQ(namesIn(directory), (std::vector<std::string>{".abacor-save-1-g7h8i9", "calculator.state", "notes.txt"}));
}

// A write that fails half-way (here the file-size limit, as a full disk
// would) leaves the previous state whole, says why and names the state
// file, not the temporary one, which is gone.
TEST_F(StateFileTest, AFailedSaveKeepsThePreviousFileAndSaysWhy) {
    saveRunMachine(rom);
    const auto previous = fileBytes(path);
    auto machine = machineWith(otherRom);
    std::string error;

    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit small{4096, limits.rlim_max};
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = saveState(*machine, otherRom, path, error);
    setrlimit(RLIMIT_FSIZE, &limits);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "cannot save the state to " + path.string() + ": File too large");
    EXPECT_EQ(fileBytes(path), previous);
    EXPECT_EQ(namesIn(directory), std::vector<std::string>{"calculator.state"});
}

// The longest names a folder takes, and a link looping on itself where the
// unusable file would go, give no error of their own.
TEST_F(StateFileTest, LongNamesAndLoopingLinksAreHandledLikeAnyOther) {
    path = directory / std::string(255, 'n');
    saveRunMachine(rom);
    EXPECT_TRUE(holdsAState(path));
    writeBytes(path, {1});
    auto machine = machineWith(rom);
    EXPECT_NE(restoreOrReset(*machine, rom, path).message.find("(kept as " + (directory / (std::string(246, 'n') + ".unusable")).string()),
              std::string::npos);

    path = directory / "calculator.state";
    writeBytes(path, {1});
    fs::create_symlink("calculator.state.unusable", directory / "calculator.state.unusable");
    machine = machineWith(rom);
    const RestoreOutcome outcome = restoreOrReset(*machine, rom, path);
    EXPECT_NE(outcome.message.find("(kept as " + path.string() + ".unusable-2)"), std::string::npos) << outcome.message;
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
    const auto pathGiven = [] { return std::get<fs::path>(defaultStatePath()); };
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(pathGiven(), fs::path("/var/state/abacor/calculator.state"));
    setenv("XDG_STATE_HOME", "relative/state", 1);
    EXPECT_EQ(pathGiven(), fs::path("/home/someone/.local/state/abacor/calculator.state"));
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(pathGiven(), fs::path("/home/someone/.local/state/abacor/calculator.state"));
    setenv("HOME", "someone", 1);
    EXPECT_EQ(std::get<std::string>(defaultStatePath()), "HOME is not an absolute path");
    unsetenv("HOME");
    EXPECT_EQ(std::get<std::string>(defaultStatePath()), "HOME is not set");
}

}  // namespace

namespace {

// A second program on the same state file finds it taken until the first
// one lets it go; where no lock file can be made there is nothing to guard.
TEST(StateFileLockTest, OneProgramAtATimeSavesToAStateFile) {
    const fs::path directory = fs::path(::testing::TempDir()) / "abacor-lock-test";
    fs::remove_all(directory);
    const fs::path path = directory / "calculator.state";
    {
        StateFileLock first;
        ASSERT_TRUE(first.take(path));
        StateFileLock second;
        EXPECT_FALSE(second.take(path));
        EXPECT_FALSE(second.take(path));
    }
    StateFileLock third;
    EXPECT_TRUE(third.take(path));
    StateFileLock nowhere;
    EXPECT_TRUE(nowhere.take("/proc/abacor-no-such-place/calculator.state"));
    fs::remove_all(directory);
}

}  // namespace
