// fsync() and close() failures, short writes and writes of nothing cannot be
// provoked on a local file system on demand, so this executable defines these
// calls itself: the linker binds the library's calls to them, and they act only
// on the one file that a test arms, passing everything else to the C library.

#include "file_test_support.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <dlfcn.h>

namespace
{

std::string g_armed_path;
int g_fsync_errno = 0;
int g_close_errno = 0;
size_t g_write_most = 0;     // when not 0, a write stores at most this many bytes
long g_nothing_after = -1;   // when not negative, writes store nothing past this many bytes
long g_written = 0;

bool IsArmed(int fd)
{
    if (g_armed_path.empty())
        return false;
    char proc[64];
    std::snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    ssize_t n = readlink(proc, target, sizeof(target));
    return n > 0 && g_armed_path.compare(0, std::string::npos, target, static_cast<size_t>(n)) == 0;
}

template <typename Fn> Fn NextDefinition(const char *name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static auto real = NextDefinition<int (*)(int)>("fsync");
    if (g_fsync_errno != 0 && IsArmed(fd)) {
        errno = g_fsync_errno;
        return -1;
    }
    return real(fd);
}

extern "C" ssize_t write(int fd, const void *buf, size_t count)
{
    static auto real = NextDefinition<ssize_t (*)(int, const void *, size_t)>("write");
    if (g_write_most == 0 || !IsArmed(fd))
        return real(fd, buf, count);
    if (g_nothing_after >= 0 && g_written >= g_nothing_after)
        return 0;
    ssize_t n = real(fd, buf, std::min(count, g_write_most));
    if (n > 0)
        g_written += n;
    return n;
}

extern "C" int close(int fd)
{
    static auto real = NextDefinition<int (*)(int)>("close");
    if (g_close_errno != 0 && IsArmed(fd)) {
        // As Linux does: the descriptor is released even when close() fails.
        real(fd);
        errno = g_close_errno;
        return -1;
    }
    return real(fd);
}

namespace
{

using namespace filetest;

class CopyFaultTest : public FileOpTest
{
protected:
    void TearDown() override
    {
        Disarm();
        FileOpTest::TearDown();
    }

    static void Arm(const std::string &path, int fsync_errno, int close_errno)
    {
        char real[PATH_MAX];
        ASSERT_NE(realpath(path.c_str(), real), nullptr) << path;
        g_armed_path = real;
        g_fsync_errno = fsync_errno;
        g_close_errno = close_errno;
    }
    static void ArmWrites(const std::string &path, size_t most, long nothing_after)
    {
        Arm(path, 0, 0);
        g_write_most = most;
        g_nothing_after = nothing_after;
        g_written = 0;
    }
    static void Disarm()
    {
        g_armed_path.clear();
        g_fsync_errno = g_close_errno = 0;
        g_write_most = 0;
        g_nothing_after = -1;
    }
};

// Pseudo-random bytes, so that a copy shifted or cut anywhere shows.
std::string pattern(size_t n)
{
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>(i * 131 + i / 251);
    return bytes;
}

// A write may store fewer bytes than asked: the copy goes on from the first
// byte not stored. A write that stores nothing sets no errno, yet the bytes
// are not stored: the copy fails and the source stays.
TEST_F(CopyFaultTest, ShortWritesAreContinuedAndAWriteOfNothingFails)
{
    const std::string content = pattern(100000);
    struct Case {
        const char *what;
        size_t most;
        long nothing_after;
        int result;
    } cases[] = {
        {"short writes", 4093, -1, 0},
        {"nothing at once", 4093, 0, -1},
        {"nothing after short writes", 4093, 3 * 4093, -1},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string src = write("src" + std::to_string(n), content);
        std::string dst = write("dst" + std::to_string(n), "");
        ++n;
        ArmWrites(dst, c.most, c.nothing_after);
        // In a child: a copy that kept retrying a write of nothing would hang.
        const int r = run_in_child([&]() {
            alarm(20);
            return FSCopy(src.c_str(), dst.c_str(), true) + 10;
        });
        Disarm();
        EXPECT_EQ(r, c.result + 10) << "-1: the copy did not end";
        if (c.result == 0) {
            EXPECT_FALSE(exists(src));
            EXPECT_TRUE(read_file(dst) == content) << "the copy is complete";
        } else {
            EXPECT_TRUE(read_file(src) == content) << "the source stays";
            EXPECT_EQ(read_file(dst).size(), static_cast<size_t>(c.nothing_after));
        }
    }
    expect_logged("[ERROR]", "CopyFile: write: Input/output error (5)", 2);
}


TEST_F(CopyFaultTest, UnsyncedDataIsAFailureAndTheSourceStays)
{
    struct Case {
        const char *what;
        int fsync_errno, close_errno, result;
        const char *message;
    } cases[] = {
        {"fsync EIO", EIO, 0, -1, "CopyFile: fsync(%s): Input/output error (5)"},
        {"fsync ENOSPC", ENOSPC, 0, -2, "CopyFile: fsync(%s): No space left on device (28)"},
        {"close EDQUOT", 0, EDQUOT, -2, "CopyFile: close(%s): Disk quota exceeded (122)"},
        {"close EIO", 0, EIO, -1, "CopyFile: close(%s): Input/output error (5)"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string src = write("src" + std::to_string(n), "must not be lost");
        std::string dst = write("dst" + std::to_string(n), "");
        ++n;
        Arm(dst, c.fsync_errno, c.close_errno);
        EXPECT_EQ(FSCopy(src.c_str(), dst.c_str(), true), c.result);
        Disarm();
        EXPECT_EQ(read_file(src), "must not be lost");
        char message[512];
        std::snprintf(message, sizeof(message), c.message, dst.c_str());
        expect_logged("[ERROR]", message);
    }
}

TEST_F(CopyFaultTest, SyncedCopyRemovesTheSource)
{
    std::string src = write("src", "moved");
    std::string dst = write("dst", "");
    // Armed for another file: the copy's own descriptors are left alone.
    Arm(write("other", ""), EIO, EIO);
    EXPECT_EQ(FSCopy(src.c_str(), dst.c_str(), true), 0);
    EXPECT_FALSE(exists(src));
    EXPECT_EQ(read_file(dst), "moved");
}

TEST_F(CopyFaultTest, CrossDeviceMoveKeepsTheSourceWhenTheCopyIsNotDurable)
{
    std::unique_ptr<TempDir> other = folder_below("/dev/shm");
    struct stat a, b;
    if (!other || stat(other->path().c_str(), &a) != 0 || stat(tmp.path().c_str(), &b) != 0 ||
        a.st_dev == b.st_dev)
        GTEST_SKIP() << "needs /dev/shm on another file system than " << tmp.path();
    std::string src = write("src", "precious");
    std::string dst = other->path("dst");
    std::ofstream(dst) << "";
    for (bool write_of_nothing : {false, true}) {
        SCOPED_TRACE(write_of_nothing ? "a write of nothing" : "fsync fails");
        if (write_of_nothing)
            ArmWrites(dst, 3, 3);
        else
            Arm(dst, EIO, 0);
        const int r = run_in_child([&]() {
            alarm(20); // a move that kept retrying a write of nothing would hang
            return FSRename(src.c_str(), dst.c_str(), false) + 10;
        });
        Disarm();
        EXPECT_EQ(r, 7) << "-1: the move did not end";
        EXPECT_EQ(read_file(src), "precious");
    }
}

} // namespace
