// Making an extracted tree durable: whatever later entries left at a path (a
// pipe, a folder, nothing, a file without read permission) neither blocks nor
// fails the sync, and a path that cannot be synced fails it with its error.
// Runs under ThreadSanitizer.

#include "tree_sync.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <iterator>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

class TreeSyncTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(mkdir(target.c_str(), 0755), 0); }

    void write(const std::string &rel, const std::string &data, mode_t mode = 0644)
    {
        const std::string p = target + "/" + rel;
        const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(fd, 0) << p << ": " << std::strerror(errno);
        ASSERT_EQ(::write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
        close(fd);
    }

    TempDir tmp{"tree_sync_test"};
    const std::string target = tmp.path("app");
};

TEST_F(TreeSyncTest, WhatLaterEntriesLeftIsPassedOver)
{
    TreeSync sync(target);
    ASSERT_EQ(mkdir((target + "/a").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((target + "/a/b").c_str(), 0755), 0);
    sync.Written(target + "/a", -1);
    // Enough bytes that the write-back thread starts on a batch.
    const std::string big(TreeSync::kWriteBackBytes, 'x');
    for (const char *rel : {"a/b/file", "a/pipe", "a/now_a_folder", "a/gone", "a/write_only"}) {
        write(rel, big);
        sync.Written(target + "/" + rel, static_cast<long long>(big.size()));
    }
    ASSERT_EQ(unlink((target + "/a/pipe").c_str()), 0);
    ASSERT_EQ(mkfifo((target + "/a/pipe").c_str(), 0644), 0);
    ASSERT_EQ(unlink((target + "/a/now_a_folder").c_str()), 0);
    ASSERT_EQ(mkdir((target + "/a/now_a_folder").c_str(), 0755), 0);
    ASSERT_EQ(unlink((target + "/a/gone").c_str()), 0);
    ASSERT_EQ(chmod((target + "/a/write_only").c_str(), 0200), 0);
    ASSERT_EQ(symlink("b/file", (target + "/a/link").c_str()), 0);
    sync.Written(target + "/a/link", -1);
    EXPECT_EQ(sync.Finish(), 0) << sync.failed_call() << "('" << sync.failed_path() << "')";
}

// Files a package made neither readable nor writable (mode 0000, execute-only)
// belong to the user who extracted them: they are synced all the same and keep
// their modes. Root passes every permission check, so the sync runs as an
// ordinary user, in a child process.
TEST_F(TreeSyncTest, FileWithoutPermissionsIsSyncedByItsOwner)
{
    const struct passwd *user = geteuid() == 0 ? getpwnam("orvanta-test") : nullptr;
    if (geteuid() == 0 && user == nullptr)
        GTEST_SKIP() << "needs the user orvanta-test to drop to from root";
    if (user != nullptr) {
        ASSERT_EQ(chown(tmp.path().c_str(), user->pw_uid, user->pw_gid), 0);
        ASSERT_EQ(chown(target.c_str(), user->pw_uid, user->pw_gid), 0);
    }
    const mode_t modes[] = {0000, 0100};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child's verdict is its exit status: the error number of the
        // sync, or 200 + the index of a file whose mode changed.
        if (user != nullptr &&
            (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0))
            _exit(199);
        TreeSync sync(target);
        for (size_t i = 0; i < std::size(modes); ++i) {
            const std::string p = target + "/file" + std::to_string(i);
            const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL, modes[i]);
            if (fd < 0 || ::write(fd, "data", 4) != 4 || close(fd) != 0)
                _exit(198);
            sync.Written(p, 4);
        }
        const int err = sync.Finish();
        if (err != 0)
            _exit(err);
        for (size_t i = 0; i < std::size(modes); ++i) {
            struct stat st;
            if (stat((target + "/file" + std::to_string(i)).c_str(), &st) != 0 ||
                (st.st_mode & 07777) != modes[i])
                _exit(200 + static_cast<int>(i));
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << std::strerror(WEXITSTATUS(status));
}

TEST_F(TreeSyncTest, FailureNamesTheCallThePathAndTheError)
{
    const std::string long_name(300, 'n');
    {
        TreeSync sync(target);
        sync.Written(target + "/" + long_name, 0);
        EXPECT_EQ(sync.Finish(), ENAMETOOLONG);
        EXPECT_STREQ(sync.failed_call(), "open");
        EXPECT_EQ(sync.failed_path(), target + "/" + long_name);
    }
    {
        TreeSync sync(target + "/missing");
        EXPECT_EQ(sync.Finish(), ENOENT);
        EXPECT_EQ(sync.failed_path(), target + "/missing");
    }
}

} // namespace
