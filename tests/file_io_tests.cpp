// Whole-file reads and writes: what cannot be read is said in words and never blocks;
// a write replaces a file only once it is complete, and keeps what the file was (its
// link, its permissions, its other names).
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <set>
#include <string>

#include "disk_full.h"
#include "file_io.h"
#include "temp_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace kvr;
namespace fs = std::filesystem;

namespace {

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(FileIo, ReadsSayWhyTheyFailed) {
    TempDir dir;
    const std::string file = dir.Write("a.csv", "1,2,3");
    fs::create_directories(dir.Path("folder"));
    std::string bytes = "untouched";
    EXPECT_EQ(ReadFileBytes(dir.Path("none.csv"), bytes), ReadStatus::Missing);
    EXPECT_EQ(ReadFileBytes("", bytes), ReadStatus::Missing);
    EXPECT_EQ(ReadFileBytes(dir.Path("folder"), bytes), ReadStatus::Folder);
    EXPECT_EQ(ReadFileBytes(file, bytes, 4), ReadStatus::TooLarge);
    EXPECT_EQ(bytes, "untouched") << "a failed read leaves the bytes alone";
    EXPECT_EQ(ReadFileBytes(file, bytes, 5), ReadStatus::Ok);
    EXPECT_EQ(bytes, "1,2,3");
    EXPECT_FALSE(ReadWholeFile(dir.Path("folder"), bytes));
    EXPECT_EQ(ReadStatusText(ReadStatus::Folder), "is a folder, not a file");
    EXPECT_EQ(ReadStatusText(ReadStatus::Missing), "does not exist");
}

#ifndef _WIN32
// A pipe without a writer would keep a plain open() waiting forever; devices and sockets
// are no files either.
TEST(FileIo, PipesDevicesAndSocketsAreRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir.Path("data.csv");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string bytes;
    auto read = std::async(std::launch::async, [&] { return ReadFileBytes(fifo, bytes); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        int writer = open(fifo.c_str(), O_WRONLY);  // lets the blocked reader go
        close(writer);
        FAIL() << "reading a pipe blocked";
    }
    EXPECT_EQ(read.get(), ReadStatus::NotAFile);

    EXPECT_EQ(ReadFileBytes("/dev/null", bytes), ReadStatus::NotAFile);
    const std::string socketPath = dir.Path("s");
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
    socketPath.copy(addr.sun_path, socketPath.size());
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(ReadFileBytes(socketPath, bytes), ReadStatus::NotAFile);
    close(s);
}
#endif

TEST(FileIo, WritesReplaceCompletelyAndLeaveNothingBehind) {
    TempDir dir;
    const std::string file = dir.Path("chart.kvr");
    ASSERT_TRUE(WriteFileReplacing(file, "first"));
    ASSERT_TRUE(WriteFileReplacing(file, "second, longer"));
    EXPECT_EQ(dir.Read("chart.kvr"), "second, longer");
    ASSERT_TRUE(WriteFileReplacing(file, ""));
    EXPECT_EQ(dir.Read("chart.kvr"), "");
    EXPECT_EQ(Names(dir.Dir()), (std::set<std::string>{"chart.kvr"}));

    // Failures say why.
    fs::create_directories(dir.Path("folder"));
    EXPECT_FALSE(WriteFileReplacing(dir.Path("folder"), "x"));
    EXPECT_EQ(LastWriteProblem(), "it is a folder");
    EXPECT_TRUE(fs::is_directory(dir.Path("folder")));
    EXPECT_FALSE(WriteFileReplacing(dir.Path("no/such/folder/x.kvr"), "x"));
    EXPECT_EQ(LastWriteProblem(), "its folder does not exist");
    EXPECT_FALSE(WriteFileReplacing("", "x"));
    EXPECT_TRUE(WriteFileReplacing(file, "x"));
    EXPECT_EQ(LastWriteProblem(), "");
    EXPECT_EQ(Names(dir.Dir()), (std::set<std::string>{"chart.kvr", "folder"}));
}

#ifndef _WIN32
TEST(FileIo, AFullDiskKeepsTheOldFileAndLeavesNoPartOfTheNewOne) {
    TempDir dir;
    const std::string old = dir.Write("chart.kvr", "the old chart");
    const std::string big(64 * 1024, 'x');
    {
        FileSizeLimit full(4096);
        EXPECT_FALSE(WriteFileReplacing(old, big));
        EXPECT_EQ(LastWriteProblem(), "the disk is full");
        EXPECT_FALSE(WriteFileReplacing(dir.Path("new.kvr"), big));
    }
    EXPECT_EQ(dir.Read("chart.kvr"), "the old chart");
    EXPECT_EQ(Names(dir.Dir()), (std::set<std::string>{"chart.kvr"})) << "no temporary or partial file";

    // A device is written as it is, and its failure is told; a link to one stays a link.
    const std::string full = dir.Path("full"), null = dir.Path("null");
    ASSERT_TRUE(MakeTestDevice(full, true));
    ASSERT_TRUE(MakeTestDevice(null, false));
    EXPECT_FALSE(WriteFileReplacing(full, "x"));
    EXPECT_TRUE(WriteFileReplacing(null, "x"));
    EXPECT_FALSE(fs::is_regular_file(full));
    EXPECT_FALSE(fs::is_regular_file(null));
    const std::string link = dir.Path("full.kvr");
    ASSERT_EQ(symlink("full", link.c_str()), 0);
    EXPECT_FALSE(WriteFileReplacing(link, "x"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::is_regular_file(full));
}

// As careful editors do: through a link the real file is replaced, its permissions and
// other names stay.
TEST(FileIo, SavingKeepsLinksPermissionsAndOtherNames) {
    TempDir dir;
    fs::create_directories(dir.Path("charts"));
    const std::string real = dir.Write("charts/real.kvr", "old");
    ASSERT_EQ(chmod(real.c_str(), 0600), 0);
    const std::string link = dir.Path("link.kvr");
    ASSERT_EQ(symlink("charts/real.kvr", link.c_str()), 0);  // relative to the link's folder
    ASSERT_TRUE(WriteFileReplacing(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "charts/real.kvr");
    EXPECT_EQ(dir.Read("charts/real.kvr"), "new");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Names(dir.Path("charts")), (std::set<std::string>{"real.kvr"}));

    const std::string shared = dir.Write("shared.kvr", "old");
    ASSERT_EQ(chmod(shared.c_str(), 0640), 0);
    const std::string other = dir.Path("other-name.kvr");
    ASSERT_EQ(::link(shared.c_str(), other.c_str()), 0);
    ASSERT_TRUE(WriteFileReplacing(shared, "new content"));
    EXPECT_EQ(dir.Read("other-name.kvr"), "new content");
    EXPECT_TRUE(fs::equivalent(shared, other)) << "still one file with two names";
    ASSERT_EQ(stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    {
        FileSizeLimit full(8);  // the copy fails: both names keep the old content
        EXPECT_FALSE(WriteFileReplacing(other, "far too long for the disk"));
    }
    EXPECT_EQ(dir.Read("shared.kvr"), "new content");

    // A new file gets the permissions any new file gets; a link to a file not there yet
    // creates it.
    const mode_t mask = umask(022);
    umask(mask);
    ASSERT_TRUE(WriteFileReplacing(dir.Path("fresh.kvr"), "x"));
    ASSERT_EQ(stat(dir.Path("fresh.kvr").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
    ASSERT_EQ(symlink("later.kvr", dir.Path("dangling.kvr").c_str()), 0);
    ASSERT_TRUE(WriteFileReplacing(dir.Path("dangling.kvr"), "made"));
    EXPECT_TRUE(fs::is_symlink(dir.Path("dangling.kvr")));
    EXPECT_EQ(dir.Read("later.kvr"), "made");

    // A file its owner made read-only is not replaced (root may write anything).
    if (geteuid() != 0) {
        const std::string locked = dir.Write("locked.kvr", "keep");
        ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
        EXPECT_FALSE(WriteFileReplacing(locked, "new"));
        EXPECT_EQ(dir.Read("locked.kvr"), "keep");
    }
}
#endif
