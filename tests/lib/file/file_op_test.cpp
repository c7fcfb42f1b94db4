/*
 * Exercises the library's path operations inside the temporary folder that FileOpTest provides:
 * typing a path with FSStat and GetFileInfo, creating folders with FSMKDir and FSMKDirP, copying
 * with FSCopy, moving with FSRename, removing with FSRemove, and listing with FSOpenDir, FSReadDir
 * and FSCloseDir. Each fixture is an empty subclass of FileOpTest, so helpers such as path(),
 * write(), make_dir(), log() and expect_logged() come from the support header. A test that might
 * hang, mount, or drop privileges runs its body in a child process and reads back a small integer.
 * kChildCannot from that child means the environment cannot host the test, and the test skips.
 */
#include "file_test_support.h"

#include <fcntl.h>
#include <fstream>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <sys/time.h>

namespace
{

using namespace filetest;

// Just over one 32 MiB copy block, so the copy loop goes round twice.
const size_t kOverOneBlock = 33554432 + 4099;

// ---- typing a path --------------------------------------------------------------

class FileInfoTest : public FileOpTest
{
};

TEST_F(FileInfoTest, TypesEveryKindOfPathWithoutFollowingLinks)
{
    std::string file = write("file", "hello");
    // For utimes, times[0] is the access time and times[1] the modification time, so only
    // 1234567890 may show up as mtime below.
    struct timeval times[2] = {{1000, 0}, {1234567890, 0}};
    ASSERT_EQ(utimes(file.c_str(), times), 0);
    make_dir("dir");
    make_link("file", "link");
    // The target "missing" is never created, so this link dangles; lstat still types it as a link.
    make_link("missing", "dangling");
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    make_socket(path("sock"));

    struct Case {
        std::string path;
        FILE_TYPE type;
        const char *name;
    } cases[] = {
        {path("file"), FT_FILE, "file"},  {path("dir"), FT_DIR, "dir"},
        {path("link"), FT_SLINK, "link"}, {path("dangling"), FT_SLINK, "dangling"},
        {path("fifo"), FT_FIFO, "fifo"},  {path("sock"), FT_SOCK, "sock"},
        {"/dev/null", FT_DEV, "null"},    {path("dir/"), FT_DIR, ""},
    };
    // Every expected field is taken from lstat of the same path, so no case follows a link: "link"
    // reports the link's own mode, size and owner.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        FILE_INFO info;
        ASSERT_EQ(FSStat(c.path.c_str(), info, false), 0);
        struct stat st = lstat_of(c.path);
        EXPECT_TRUE(info.isExist);
        EXPECT_EQ(info.type, c.type);
        // path keeps the text exactly as given. name is its last component, which is empty for
        // "dir/", as FSBaseName gives below.
        EXPECT_EQ(info.path, ustring(c.path.c_str()));
        EXPECT_EQ(info.name, ustring(c.name));
        EXPECT_EQ(info.size, static_cast<uint64_t>(st.st_size));
        // The cast keeps the low 32 bits of st_mtime, the width that FILE_INFO's mtime is compared
        // in.
        EXPECT_EQ(info.mtime, static_cast<uint32_t>(st.st_mtime));
        EXPECT_EQ(info.mode, st.st_mode);
        EXPECT_EQ(info.uid, st.st_uid);
        EXPECT_EQ(info.gid, st.st_gid);
        EXPECT_EQ(info.dev_id, static_cast<uint64_t>(st.st_dev));
        EXPECT_TRUE(IsFileExist(c.path.c_str(), false));
    }

    FILE_INFO info;
    // GetFileInfo is checked against fixed numbers: 5 bytes of "hello" and the mtime set by utimes
    // above.
    ASSERT_EQ(GetFileInfo(file.c_str(), info), 0);
    EXPECT_EQ(info.size, 5u);
    EXPECT_EQ(info.mtime, 1234567890u);
    ASSERT_EQ(GetFileInfo(path("link").c_str(), info), 0);
    // The link's text is "file", four characters, so 4 proves the size is lstat's and not that of
    // the 5-byte target.
    EXPECT_EQ(info.size, 4u) << "the link's own size: the length of its text";
}

// Gives every field a value that no call here would produce, so a test can tell which fields a
// call rewrote and which it left alone.
FILE_INFO filled_info()
{
    FILE_INFO info;
    info.path = "old path";
    info.name = "old name";
    info.type = FT_FIFO;
    info.mtime = 7;
    info.size = 8;
    info.isExist = true;
    info.uid = 9;
    info.gid = 10;
    info.mode = 11;
    info.dev_id = 12;
    return info;
}

TEST_F(FileInfoTest, MissingPathIsDescribedAsAbsent)
{
    // A name below a folder that does not exist, as opposed to the missing folder itself; the loop
    // checks both.
    std::string missing = path("nothing/here");
    // Through a missing folder lstat fails with ENOENT too.
    for (const std::string &p : {path("nothing"), missing}) {
        SCOPED_TRACE(p);
        // Starting from filled values, each field read back as 0 proves FSStat cleared it for the
        // absent path.
        FILE_INFO info = filled_info();
        // A missing path is not an error: FSStat returns 0 and reports the path as absent.
        ASSERT_EQ(FSStat(p.c_str(), info, true), 0);
        EXPECT_FALSE(info.isExist);
        EXPECT_EQ(info.type, FT_ERR);
        EXPECT_EQ(info.size, 0u);
        EXPECT_EQ(info.mtime, 0u);
        EXPECT_EQ(info.uid, 0u);
        EXPECT_EQ(info.gid, 0u);
        EXPECT_EQ(info.mode, 0u);
        EXPECT_EQ(info.dev_id, 0u);
        EXPECT_EQ(info.path, ustring(p.c_str()));
        // Even for an absent path, name is the last component of the text given.
        EXPECT_EQ(info.name, FSBaseName(p.c_str()));
        EXPECT_FALSE(IsFileExist(p.c_str(), false));
    }
}

TEST_F(FileInfoTest, EmptyOrUntypablePathLeavesInfoUnchanged)
{
    std::string through_file = write("file", "x") + "/child";
    FILE_INFO info = filled_info();
    // An empty path returns -1 before anything is written into info.
    EXPECT_EQ(FSStat("", info, false), -1);
    // operator== compares only six fields (see the FileInfoValue test), so uid here and dev_id
    // below are checked on their own.
    EXPECT_EQ(info, filled_info());
    EXPECT_EQ(info.uid, 9u);

    // A regular file used as a folder makes lstat fail with ENOTDIR. FSStat reports that as -2,
    // unlike ENOENT, which counts as absent.
    EXPECT_EQ(FSStat(through_file.c_str(), info, false), -2) << "lstat fails with ENOTDIR";
    // GetFileInfo reports the same failure as -1, and it too leaves info untouched.
    EXPECT_EQ(GetFileInfo(through_file.c_str(), info), -1);
    EXPECT_EQ(info, filled_info());
    EXPECT_EQ(info.dev_id, 12u);

    EXPECT_FALSE(IsFileExist("", false));
    EXPECT_FALSE(IsFileExist(through_file.c_str(), true));
    // An empty log shows that a path that cannot be typed fails quietly for FSStat, GetFileInfo
    // and IsFileExist alike.
    EXPECT_EQ(log(), "") << "none of these failures is logged";
}

// lstat("link/") resolves the link. Whatever slashes follow its name, a link
// is still typed as a link, refused as a folder and removed as itself: the
// folder it points to is neither emptied nor taken for a folder created.
TEST_F(FileInfoTest, LinkNamedWithTrailingSlashesIsTheLink)
{
    make_dir("target");
    write("target/keep", "kept");
    make_dir("dir");
    for (const char *slashes : {"/", "//"}) {
        SCOPED_TRACE(slashes);
        // The link is made again in each round because FSRemove at the end of the round deletes
        // it.
        const std::string link = make_link(path("target"), "dir/link");
        const std::string named = link + slashes;
        FILE_INFO info;
        ASSERT_EQ(FSStat(named.c_str(), info, false), 0);
        EXPECT_EQ(info.type, FT_SLINK);
        EXPECT_EQ(info.path, ustring(named.c_str()));
        // The mode is the link's own, from lstat of the name without slashes, not the mode of the
        // folder it points to.
        EXPECT_EQ(info.mode, lstat_of(link).st_mode);
        // FSMKDir refuses the link named with slashes whether or not parents may be created.
        for (bool parents : {false, true})
            EXPECT_EQ(FSMKDir(named.c_str(), parents), -1);
        EXPECT_EQ(FSRemove(named.c_str(), false), 0);
        EXPECT_FALSE(exists(link));
        // Removing the link must not reach the target folder: its file is still there.
        EXPECT_EQ(read_file(path("target/keep")), "kept");
    }
    // The message names the single-slash form. Its count of 2 matches the two FSMKDir calls made
    // with that name.
    expect_logged("[ERROR]",
                  "FSMKDir: Create a folder but local file system is not directory '" +
                      path("dir/link/") + "' (3)",
                  2);
}

// No fixture is needed: FILE_INFO is checked as a plain value type.
TEST(FileInfoValue, ConstructedEmptyAndComparedOnSixFields)
{
    FILE_INFO fresh;
    EXPECT_TRUE(fresh.path.empty());
    EXPECT_TRUE(fresh.name.empty());
    EXPECT_EQ(fresh.type, FT_ERR);
    EXPECT_FALSE(fresh.isExist);
    // Summing the six numeric fields checks that a fresh FILE_INFO starts each of them at 0.
    EXPECT_EQ(fresh.mtime + fresh.size + fresh.uid + fresh.gid + fresh.mode + fresh.dev_id, 0u);

    struct Case {
        const char *field;
        std::function<void(FILE_INFO &)> change;
        bool still_equal;
    } cases[] = {
        {"isExist", [](FILE_INFO &i) { i.isExist = false; }, false},
        {"size", [](FILE_INFO &i) { i.size = 99; }, false},
        {"mtime", [](FILE_INFO &i) { i.mtime = 99; }, false},
        {"type", [](FILE_INFO &i) { i.type = FT_DIR; }, false},
        {"path", [](FILE_INFO &i) { i.path = "other"; }, false},
        {"name", [](FILE_INFO &i) { i.name = "other"; }, false},
        {"uid", [](FILE_INFO &i) { i.uid = 99; }, true},
        {"gid", [](FILE_INFO &i) { i.gid = 99; }, true},
        {"mode", [](FILE_INFO &i) { i.mode = 99; }, true},
        {"dev_id", [](FILE_INFO &i) { i.dev_id = 99; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        FILE_INFO a = filled_info(), b = filled_info();
        c.change(b);
        EXPECT_EQ(a == b, c.still_equal);
        // != is checked on its own, so it has to agree with == for every field.
        EXPECT_EQ(a != b, !c.still_equal);
    }
}

TEST(FileBaseName, LastComponent)
{
    struct Case {
        const char *path, *base;
    } cases[] = {{"/a/b/", ""}, {"/a/b", "b"}, {"b", "b"}, {"/", ""}, {"", ""}, {"a//b", "b"}};
    for (const Case &c : cases)
        EXPECT_EQ(FSBaseName(c.path), ustring(c.base)) << c.path;
}

// ---- creating directories ---------------------------------------------------------

class MkDirTest : public FileOpTest
{
};

TEST_F(MkDirTest, CreatesOrAcceptsADirectory)
{
    std::string dir = path("new");
    EXPECT_EQ(FSMKDir(dir.c_str(), false), 0);
    // The expected 0755 comes from mkdir's 0777 with the umask 022 taken away (0777 & ~022 =
    // 0755).
    EXPECT_EQ(lstat_of(dir).st_mode & 07777, 0755u) << "0777 less the umask 022";
    // A folder that already exists is not an error, and it is not logged either.
    EXPECT_EQ(FSMKDir(dir.c_str(), false), 0) << "an existing directory is accepted";
    // An empty path fails with -1 even when parents may be created.
    EXPECT_EQ(FSMKDir("", true), -1);
    EXPECT_EQ(log(), "");
}

TEST_F(MkDirTest, MissingParentsOnlyWithIsCreateParent)
{
    std::string deep = path("a/b/c");
    // Without permission to create parents, a missing parent gives -2 and nothing is created.
    EXPECT_EQ(FSMKDir(deep.c_str(), false), -2);
    EXPECT_FALSE(exists(path("a")));
    EXPECT_EQ(FSMKDir(deep.c_str(), true), 0);
    EXPECT_TRUE(S_ISDIR(lstat_of(deep).st_mode));
    // Parents created on the way get the same 0755 as the last folder.
    EXPECT_EQ(lstat_of(path("a")).st_mode & 07777, 0755u);
}

TEST_F(MkDirTest, RefusesWhatIsNotADirectory)
{
    std::string file = write("file", "x");
    // The link points to a real folder, yet FSMKDir still refuses it because it types the path
    // without following links.
    std::string link = make_link(make_dir("target"), "link");
    struct Case {
        std::string path;
        int type;
    } cases[] = {{file, FT_FILE}, {link, FT_SLINK}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        for (bool parents : {false, true})
            EXPECT_EQ(FSMKDir(c.path.c_str(), parents), -1);
        // The message ends with the numeric FILE_TYPE in parentheses, the FT_FILE or FT_SLINK
        // value of the case.
        expect_logged("[ERROR]",
                      "FSMKDir: Create a folder but local file system is not directory '" + c.path +
                          "' (" + std::to_string(c.type) + ")",
                      2);
    }
}

TEST_F(MkDirTest, UntypablePathIsLogged)
{
    std::string through_file = write("file", "x") + "/sub";
    EXPECT_EQ(FSMKDir(through_file.c_str(), true), -1);
    // The expected text is copied exactly as the library logs it.
    expect_logged("[ERROR]", "FSMKDir: Failed to to file info '" + through_file + "'");
}

TEST_F(MkDirTest, MkDirPWalksEveryLevel)
{
    struct Case {
        const char *rel;
        const char *made;
    } cases[] = {
        {"p1/q/r", "p1/q/r"},
        {"p2/q/", "p2/q"},
        {"p3//q", "p3/q"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rel);
        std::string p = path(c.rel);
        // static_cast<mode_t>(-1) asks for no explicit mode, unlike the 0751 in the mode test
        // below. The cases show that a trailing slash and a doubled slash still leave only the
        // named folders.
        EXPECT_EQ(FSMKDirP(p.c_str(), nullptr, false, static_cast<mode_t>(-1)), 0);
        EXPECT_TRUE(S_ISDIR(lstat_of(path(c.made)).st_mode));
    }
    {
        // A relative path is walked from the current directory.
        ScopedCwd cwd(tmp.path());
        EXPECT_EQ(FSMKDirP("rel/x", nullptr, false, static_cast<mode_t>(-1)), 0);
    }
    EXPECT_TRUE(exists(path("rel/x")));
    // An empty path fails, while "/" already exists and succeeds.
    EXPECT_EQ(FSMKDirP("", nullptr, false, static_cast<mode_t>(-1)), -1);
    EXPECT_EQ(FSMKDirP("/", nullptr, false, static_cast<mode_t>(-1)), 0);
}

TEST_F(MkDirTest, MkDirPFollowsALinkToADirectory)
{
    make_link(make_dir("real"), "alias");
    // Unlike FSMKDir, FSMKDirP follows a link that names a folder, so "inner" lands in "real".
    EXPECT_EQ(FSMKDirP(path("alias/inner").c_str(), nullptr, false, static_cast<mode_t>(-1)), 0);
    EXPECT_TRUE(S_ISDIR(lstat_of(path("real/inner")).st_mode));
    EXPECT_EQ(log(), "");
}

TEST_F(MkDirTest, MkDirPExplicitModeIgnoresTheUmaskAndRestoresIt)
{
    // A umask of 077 would turn 0751 into 0700 if it were applied (0751 & ~077 = 0700). The 0751
    // read back shows it was not.
    umask(077);
    std::string p = path("m/n");
    EXPECT_EQ(FSMKDirP(p.c_str(), nullptr, false, 0751), 0);
    EXPECT_EQ(lstat_of(path("m")).st_mode & 07777, 0751u);
    EXPECT_EQ(lstat_of(p).st_mode & 07777, 0751u);
    // umask returns the mask it replaces, so 077 proves FSMKDirP restored the caller's umask.
    // Setting 022 again puts back the default that other tests expect.
    EXPECT_EQ(umask(022), 077u);
}

TEST_F(MkDirTest, MkDirPFileInTheWay)
{
    std::string file = write("f", "keep");

    // errno is cleared first so that the EEXIST checked next can only have come from this call.
    errno = 0;
    EXPECT_EQ(FSMKDirP(file.c_str(), nullptr, false, static_cast<mode_t>(-1)), -1);
    EXPECT_EQ(errno, EEXIST);
    expect_logged("[INFO]",
                  "FSMKDirP: path: " + file + " is existing file or symbolic link pointed to file");

    // A file as a middle component fails too, and the file's content must survive.
    EXPECT_EQ(FSMKDirP((file + "/x").c_str(), nullptr, false, static_cast<mode_t>(-1)), -1);
    expect_logged("[INFO]", "FSMKDirP: path: " + file + " is symbolic link pointed to folder");
    EXPECT_EQ(read_file(file), "keep");

    // With the force flag true, the file standing in the way is replaced by a folder.
    EXPECT_EQ(FSMKDirP((file + "/x").c_str(), nullptr, true, static_cast<mode_t>(-1)), 0);
    EXPECT_TRUE(S_ISDIR(lstat_of(file + "/x").st_mode)) << "forced: the file was replaced";
}

TEST_F(MkDirTest, MkDirPEndPointerIntoTheCallersText)
{
    // Creates the file "f" that the last two cases collide with.
    write("f", "");
    struct Case {
        std::string path;
        int result;
        std::string rest; // the caller's text from *endptr on
    } cases[] = {
        {path("e1/e2"), 0, ""},
        {path("e3/"), 0, "/"},
        {path("f/x/y"), -1, "/y"},
        {path("f"), -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        ustring p(c.path.c_str());
        char *end = nullptr;
        // *end is set to a point in p's own buffer. For "f/x/y" the walk stops at the first
        // component that could not be made, so the rest is "/y". A full success on "e1/e2" leaves
        // it at the terminator, and "e3/" leaves it at the trailing slash.
        EXPECT_EQ(FSMKDirP(p, &end, false, static_cast<mode_t>(-1)), c.result);
        // These bounds keep the std::string built from end inside p, counting its terminating
        // null.
        ASSERT_GE(end, p.c_str());
        ASSERT_LE(end, p.c_str() + p.length());
        EXPECT_EQ(std::string(end), c.rest);
    }
}

// ---- copying ------------------------------------------------------------------------

class CopyTest : public FileOpTest
{
};

TEST_F(CopyTest, CopiesTheBytes)
{
    // The content is a little over one 32 MiB block, so the copy loop has to run twice.
    std::string big(kOverOneBlock, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 + i / 4096);
    struct Case {
        const char *name;
        std::string content;
    } cases[] = {{"empty", ""}, {"small", "hello\n"}, {"over-one-block", big}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string src = write(std::string("src-") + c.name, c.content);
        std::string dst = path(std::string("dst-") + c.name);
        ASSERT_EQ(FSCopy(src.c_str(), dst.c_str(), false), 0);
        // EXPECT_TRUE on == keeps gtest from printing 32 MiB of bytes when the check fails.
        EXPECT_TRUE(read_file(dst) == c.content);
        EXPECT_EQ(read_file(src).size(), c.content.size()) << "the source stays";
        // A new destination gets 0666 with the umask 022 taken away, which is 0644.
        EXPECT_EQ(lstat_of(dst).st_mode & 07777, 0644u) << "0666 less the umask";
    }
    EXPECT_EQ(log(), "");
}

TEST_F(CopyTest, OverwritesAnExistingFileKeepingItsPermissions)
{
    std::string src = write("src", "short");
    // The old content is longer than the new one, so a copy that did not truncate would leave a
    // tail behind.
    std::string dst = write("dst", "a much longer old content");
    ASSERT_EQ(chmod(dst.c_str(), 0600), 0);
    ASSERT_EQ(FSCopy(src.c_str(), dst.c_str(), false), 0);
    EXPECT_EQ(read_file(dst), "short");
    // An existing destination keeps its own permissions and does not take the source's.
    EXPECT_EQ(lstat_of(dst).st_mode & 07777, 0600u);
}

TEST_F(CopyTest, DeletesTheOriginOnlyAfterSuccess)
{
    std::string src = write("src", "payload");
    std::string dst = path("dst");
    // The third argument true removes the source, and only after a copy that succeeded.
    ASSERT_EQ(FSCopy(src.c_str(), dst.c_str(), true), 0);
    EXPECT_FALSE(exists(src));
    EXPECT_EQ(read_file(dst), "payload");

    std::string kept = write("kept", "payload");
    // The destination's folder does not exist, so opening it fails with -1 and the source survives
    // although removal was asked for.
    EXPECT_EQ(FSCopy(kept.c_str(), path("no/such/dir/dst").c_str(), true), -1);
    EXPECT_EQ(read_file(kept), "payload");
    expect_logged("[ERROR]",
                  "CopyFile: open(" + path("no/such/dir/dst") + "): No such file or directory (2)");
}

TEST_F(CopyTest, MissingSourceTouchesNothing)
{
    std::string dst = path("dst");
    // When the source cannot be opened, the destination is never created.
    EXPECT_EQ(FSCopy(path("missing").c_str(), dst.c_str(), true), -1);
    EXPECT_FALSE(exists(dst));
    expect_logged("[ERROR]",
                  "CopyFile: open(" + path("missing") + "): No such file or directory (2)");
}

TEST_F(CopyTest, DirectorySourceLeavesTheDestinationAlone)
{
    std::string dir = make_dir("dir");
    std::string dst = write("dst", "precious");
    // Opening a folder as the source fails with EISDIR before the existing destination is touched.
    EXPECT_EQ(FSCopy(dir.c_str(), dst.c_str(), true), -1);
    EXPECT_EQ(read_file(dst), "precious");
    EXPECT_TRUE(exists(dir));
    expect_logged("[ERROR]", "CopyFile: open(" + dir + "): Is a directory (21)");
}

TEST_F(CopyTest, SameFileIsNeverTruncated)
{
    std::string src = write("src", "only copy");
    ASSERT_EQ(link(src.c_str(), path("hard").c_str()), 0);
    make_dir("sub");
    // Each of the three names reaches the same inode: the source itself, a hard link to it, and a
    // path that goes through "sub/..".
    const std::string others[] = {src, path("hard"), path("sub/../src")};
    for (const std::string &dst : others) {
        SCOPED_TRACE(dst);
        for (bool del : {false, true}) {
            // The copy must refuse, with or without removal of the source. Truncating the
            // destination would wipe the only copy.
            EXPECT_EQ(FSCopy(src.c_str(), dst.c_str(), del), -1);
            EXPECT_EQ(read_file(src), "only copy");
        }
        // The count of 2 matches the two calls per name, one for each value of del.
        expect_logged("[ERROR]", "CopyFile: '" + src + "' and '" + dst + "' are the same file", 2);
    }
}

TEST_F(CopyTest, FifoWithoutWriterDoesNotHang)
{
    std::string fifo = path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string dst = path("dst");
    // A copy that blocked opening the pipe would hang. Under alarm(20), SIGALRM ends the child,
    // and the result then differs from 0.
    int r = run_in_child([&]() {
        alarm(20); // a hang ends the child instead of the suite
        // The copy's result is folded to 0 or 1 so that it fits the child's exit status.
        return FSCopy(fifo.c_str(), dst.c_str(), false) == 0 ? 0 : 1;
    });
    EXPECT_EQ(r, 0);
    // A fifo with no writer copies as an empty file, and the fifo itself is left in place.
    EXPECT_TRUE(exists(dst));
    EXPECT_EQ(read_file(dst), "");
    EXPECT_TRUE(S_ISFIFO(lstat_of(fifo).st_mode));
}

// rename() replaces whatever stands at its destination; a copy does the same
// rather than write through a link to somewhere else or wait for good on a
// pipe that has no reader.
TEST_F(CopyTest, WhatStandsAtTheDestinationIsReplaced)
{
    const std::string elsewhere = write("elsewhere", "not to be written");
    const std::string src = write("src", "copied");
    const struct {
        const char *name;
        std::function<void(const std::string &)> make; // given the name in the test folder
    } cases[] = {
        {"link_to_a_file", [&](const std::string &rel) { make_link(elsewhere, rel); }},
        {"dangling_link", [&](const std::string &rel) { make_link(path("nowhere"), rel); }},
        {"link_to_the_source", [&](const std::string &rel) { make_link(src, rel); }},
        {"fifo",
         [&](const std::string &rel) { ASSERT_EQ(mkfifo(path(rel).c_str(), 0600), 0); }},
        {"socket", [&](const std::string &rel) { make_socket(path(rel)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dst = path(c.name);
        // make receives the name relative to the test folder, while dst is the full path of that
        // name.
        c.make(c.name);
        int r = run_in_child([&]() {
            alarm(20); // a hang ends the child instead of the suite
            return FSCopy(src.c_str(), dst.c_str(), false) == 0 ? 0 : 1;
        });
        // On failure the message shows the captured log, to explain why the copy failed.
        EXPECT_EQ(r, 0) << log();
        // Read only once it is a file: reading a pipe would wait for a writer.
        ASSERT_TRUE(S_ISREG(lstat_of(dst).st_mode));
        EXPECT_EQ(read_file(dst), "copied");
    }
    // The file that a link pointed to is unchanged, and the target of the dangling link was never
    // created, so no copy wrote through a link.
    EXPECT_EQ(read_file(elsewhere), "not to be written");
    EXPECT_FALSE(exists(path("nowhere")));
    EXPECT_EQ(read_file(src), "copied");
}

TEST_F(CopyTest, NoSpaceOnTheDeviceIsMinusTwo)
{
    // The test needs /dev/full, where every write fails with ENOSPC.
    if (!exists("/dev/full"))
        GTEST_SKIP() << "/dev/full is not available";
    std::string src = write("src", "data that does not fit");
    // ENOSPC is reported as -2, unlike other failures, and the source survives although removal
    // was asked for.
    EXPECT_EQ(FSCopy(src.c_str(), "/dev/full", true), -2);
    EXPECT_EQ(read_file(src), "data that does not fit") << "the source stays after a failure";
    expect_logged("[ERROR]", "CopyFile: write: No space left on device (28)");
}

// Runs fn in a child process with a mount namespace of its own, so that the
// mounts fn makes vanish with the child. kChildCannot without one.
int with_private_mounts(const std::function<int()> &fn)
{
    return run_in_child([&]() {
        // unshare gives the child its own mount namespace. Marking every mount MS_PRIVATE,
        // recursively, keeps new mounts from spreading back to the parent's namespace.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return kChildCannot;
        return fn();
    });
}

// Runs fn with a 64 KiB tmpfs mounted on mount_point, in a child process with
// a mount namespace of its own.
int with_small_tmpfs(const std::string &mount_point, const std::function<int()> &fn)
{
    return with_private_mounts([&]() {
        // A 64 KiB limit makes the file system fill up after a small amount of data.
        if (mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=64k") != 0)
            return kChildCannot;
        return fn();
    });
}

TEST_F(CopyTest, FullFileSystemLeavesAPartialCopyAndTheSource)
{
    // The 256 KiB source is four times the tmpfs size, so the copy must run out of space partway.
    std::string src = write("src", std::string(256 * 1024, 'z'));
    std::string full = make_dir("full");
    // The child reports which check failed through the distinct codes 1 to 5, and 0 when every
    // check passed.
    int r = with_small_tmpfs(full, [&]() {
        int copy = FSCopy(src.c_str(), (full + "/dst").c_str(), true);
        struct stat st;
        if (copy != -2)
            return 1;
        // A partial copy: some bytes were stored before ENOSPC, yet the file is shorter than the
        // source.
        if (lstat((full + "/dst").c_str(), &st) != 0 || st.st_size == 0 || st.st_size >= 256 * 1024)
            return 2;
        if (read_file(src).size() != 256 * 1024)
            return 3;
        // Across file systems the failed copy leaves the source in place.
        if (FSRename(src.c_str(), (full + "/moved").c_str(), false) != -3)
            return 4;
        return read_file(src).size() == 256 * 1024 ? 0 : 5;
    });
    if (r == kChildCannot)
        GTEST_SKIP() << "cannot mount a small tmpfs in a private mount namespace here";
    EXPECT_EQ(r, 0);
    // Two write failures are expected, one from the FSCopy call and one from the copy inside
    // FSRename.
    expect_logged("[ERROR]", "CopyFile: write: No space left on device (28)", 2);
    // Once the child is gone, its namespace and the tmpfs go with it, leaving the plain folder
    // without dst.
    EXPECT_FALSE(exists(full + "/dst")) << "the mount went away with the child";
}

// ---- renaming -----------------------------------------------------------------------

class RenameTest : public FileOpTest
{
};

TEST_F(RenameTest, ResultCodes)
{
    std::string file = write("file", "x");
    make_dir("full");
    write("full/inside", "y");
    make_dir("dir");
    // 300 characters exceed the 255 bytes Linux allows in one name, which FSRename reports as
    // -100.
    std::string long_name = path(std::string(300, 'n'));
    struct Case {
        const char *what;
        std::string from, to;
        int result;
    } cases[] = {
        {"empty to", file, "", -1},
        {"empty from", "", path("x"), -1},
        {"missing from", path("missing"), path("x"), -2},
        {"from not typable", file + "/sub", path("x"), -2},
        {"name too long", file, long_name, -100},
        {"into a missing folder", file, path("no/such"), -3},
        {"directory onto a non-empty one", path("dir"), path("full"), -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FSRename(c.from.c_str(), c.to.c_str(), false), c.result);
    }
    // None of the failed cases moved or removed the file.
    EXPECT_EQ(read_file(file), "x");

    // A plain rename within the same folder returns 0 and moves the content.
    EXPECT_EQ(FSRename(file.c_str(), path("renamed").c_str(), true), 0);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(read_file(path("renamed")), "x");
}

// A folder on another file system than the test folder, or empty.
class CrossDeviceTest : public RenameTest
{
protected:
    // Skipping from SetUp means no test body of this fixture runs without a second file system.
    void SetUp() override
    {
        RenameTest::SetUp();
        other = folder_below("/dev/shm");
        struct stat a, b;
        // Equal st_dev values would mean /dev/shm shares the test folder's file system, so
        // rename() would not need the cross-device path.
        if (!other || stat(other->path().c_str(), &a) != 0 ||
            stat(tmp.path().c_str(), &b) != 0 || a.st_dev == b.st_dev)
            GTEST_SKIP() << "needs /dev/shm on another file system than " << tmp.path();
    }

    // The folder below /dev/shm, on another file system than tmp when the test is not skipped.
    std::unique_ptr<TempDir> other;
};

TEST_F(CrossDeviceTest, FileIsCopiedThenRemoved)
{
    std::string from = write("file", "across");
    std::string to = other->path("file");
    // A plain file is copied to the other file system and then the source is removed.
    EXPECT_EQ(FSRename(from.c_str(), to.c_str(), false), 0);
    EXPECT_FALSE(exists(from));
    EXPECT_EQ(read_file(to), "across");
}

TEST_F(CrossDeviceTest, DirectoryTreeIsMergedIntoTheDestination)
{
    make_dir("tree");
    make_dir("tree/sub");
    make_dir("tree/sub/deeper");
    write("tree/a", "new a");
    write("tree/sub/b", "b");
    write("tree/sub/deeper/c", "c");
    make_link("../a", "tree/sub/link");
    ASSERT_EQ(mkfifo(path("tree/fifo").c_str(), 0640), 0);

    std::string to = other->path("tree");
    // The destination folder exists already, so the move has to merge into it.
    ASSERT_EQ(mkdir(to.c_str(), 0700), 0);
    std::ofstream(to + "/a") << "old a";
    std::ofstream(to + "/extra") << "stays";

    EXPECT_EQ(FSRename(path("tree").c_str(), to.c_str(), false), 0);
    EXPECT_FALSE(exists(path("tree")));
    // An entry present on both sides takes the new content, while an entry only in the destination
    // stays.
    EXPECT_EQ(read_file(to + "/a"), "new a");
    EXPECT_EQ(read_file(to + "/extra"), "stays");
    EXPECT_EQ(read_file(to + "/sub/b"), "b");
    EXPECT_EQ(read_file(to + "/sub/deeper/c"), "c");
    // The link is recreated with the same text. Its relative target is not followed or rewritten.
    EXPECT_EQ(link_text(to + "/sub/link"), "../a");
    struct stat fifo = lstat_of(to + "/fifo");
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    // The pipe is recreated with its mode of 0640.
    EXPECT_EQ(fifo.st_mode & 07777, 0640u);
}

TEST_F(CrossDeviceTest, LinkAndFifoAreRecreated)
{
    std::string link = make_link("some/where", "link");
    std::string to_link = other->path("link");
    // A regular file holds the destination name, and the moved link replaces it.
    std::ofstream(to_link) << "replaced, as rename would";
    EXPECT_EQ(FSRename(link.c_str(), to_link.c_str(), false), 0);
    EXPECT_FALSE(exists(link));
    EXPECT_TRUE(S_ISLNK(lstat_of(to_link).st_mode));
    EXPECT_EQ(link_text(to_link), "some/where");

    std::string fifo = path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0606), 0);
    // mkfifo applies the umask (0606 & ~022 = 0604), so chmod sets exactly 0606 before the move.
    ASSERT_EQ(chmod(fifo.c_str(), 0606), 0);
    EXPECT_EQ(FSRename(fifo.c_str(), other->path("fifo").c_str(), false), 0);
    EXPECT_FALSE(exists(fifo));
    struct stat st = lstat_of(other->path("fifo"));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The recreated pipe is 0606, not the 0604 it would get if the umask were applied.
    EXPECT_EQ(st.st_mode & 07777, 0606u) << "the umask does not change the moved pipe";
}

// Merging into a destination replaces what it holds, as rename() would: a
// link there is not written through, a pipe there is not waited on.
TEST_F(CrossDeviceTest, MergeReplacesLinksAndPipesWithoutWritingThroughThem)
{
    const std::string elsewhere = write("elsewhere", "not to be written");
    make_dir("tree");
    write("tree/a", "new a");
    write("tree/p", "new p");
    const std::string to = other->path("tree");
    ASSERT_EQ(mkdir(to.c_str(), 0700), 0);
    // "a" in the destination is a link to a file in the test folder, and "p" is a pipe with no
    // reader.
    ASSERT_EQ(symlink(elsewhere.c_str(), (to + "/a").c_str()), 0);
    ASSERT_EQ(mkfifo((to + "/p").c_str(), 0600), 0);
    // Writing into "p" would block waiting for a reader. alarm(20) ends the child instead.
    int r = run_in_child([&]() {
        alarm(20); // a hang ends the child instead of the suite
        return FSRename(path("tree").c_str(), to.c_str(), false) == 0 ? 0 : 1;
    });
    EXPECT_EQ(r, 0) << log();
    EXPECT_FALSE(exists(path("tree")));
    EXPECT_EQ(read_file(elsewhere), "not to be written");
    for (const char *name : {"a", "p"}) {
        SCOPED_TRACE(name);
        // Both names must now be regular files holding the new content, with the link and the pipe
        // replaced.
        ASSERT_TRUE(S_ISREG(lstat_of(to + "/" + name).st_mode));
        EXPECT_EQ(read_file(to + "/" + name), std::string("new ") + name);
    }
}

// A name ending in "/" names a folder, and rename() refuses a link so named
// (ENOTDIR). Across file systems the move refuses it too, instead of taking
// it for the folder behind the link and moving that folder's entries.
TEST_F(CrossDeviceTest, LinkNamedWithATrailingSlashIsNotTakenForItsFolder)
{
    make_dir("target");
    write("target/keep", "kept");
    const std::string link = make_link(path("target"), "link");
    // Both a move within the same file system and one across file systems must refuse.
    for (const std::string &to : {path("moved"), other->path("moved")}) {
        SCOPED_TRACE(to);
        // The link, its text and the folder behind it all stay as they were.
        EXPECT_EQ(FSRename((link + "/").c_str(), to.c_str(), false), -3);
        EXPECT_FALSE(exists(to));
        EXPECT_EQ(link_text(link), path("target"));
        EXPECT_EQ(read_file(path("target/keep")), "kept");
    }
}

TEST_F(CrossDeviceTest, SocketOrDeviceStaysWhereItIs)
{
    make_socket(path("sock"));
    std::vector<std::string> nodes = {path("sock")};
    // mknod of a character device usually needs privilege, so the device case is added only when
    // it could be made.
    if (mknod(path("dev").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        nodes.push_back(path("dev"));
    for (const std::string &node : nodes) {
        SCOPED_TRACE(node);
        // The destination has the same last name on the other file system.
        std::string to = other->path(FSBaseName(node.c_str()).c_str());
        EXPECT_EQ(FSRename(node.c_str(), to.c_str(), false), -3);
        EXPECT_TRUE(exists(node));
        EXPECT_FALSE(exists(to));
        // The logged type is the numeric FILE_TYPE, FT_SOCK for the socket and FT_DEV for the
        // device.
        int type = node == path("sock") ? FT_SOCK : FT_DEV;
        expect_logged("[ERROR]", "FSRename: Cannot move '" + node + "' of type " +
                                     std::to_string(type) + " to another file system '" + to + "'");
    }
}

TEST_F(CrossDeviceTest, EntryLeftBehindFailsTheDirectoryMove)
{
    make_dir("tree");
    write("tree/file", "moved");
    make_socket(path("tree/sock"));
    std::string to = other->path("tree");
    // The socket cannot cross file systems, so the folder move fails with -3 as a whole.
    EXPECT_EQ(FSRename(path("tree").c_str(), to.c_str(), false), -3);
    EXPECT_TRUE(exists(path("tree/sock")));
    EXPECT_TRUE(exists(path("tree"))) << "a folder that still holds an entry is not removed";
    // Entries moved before the failure stay moved, whichever order the listing had.
    EXPECT_NE(exists(path("tree/file")), exists(to + "/file"));
}

// ---- removing ---------------------------------------------------------------------

class RemoveTest : public FileOpTest
{
};

TEST_F(RemoveTest, RemovesEveryKindOfPath)
{
    make_dir("tree");
    make_dir("tree/a");
    make_dir("tree/a/b");
    write("tree/a/b/file", "x");
    write("tree/top", "y");
    make_link("missing", "tree/a/dangling");
    ASSERT_EQ(mkfifo(path("tree/fifo").c_str(), 0600), 0);
    make_socket(path("tree/a/sock"));
    write("file", "z");

    // A tree holding folders, files, a dangling link, a pipe and a socket is removed, and so is a
    // plain file.
    for (const char *rel : {"tree", "file"}) {
        SCOPED_TRACE(rel);
        EXPECT_EQ(FSRemove(path(rel).c_str(), false), 0);
        EXPECT_FALSE(exists(path(rel)));
    }
    // The tree is already gone, and with the second argument true the call returns 0.
    EXPECT_EQ(FSRemove(path("tree").c_str(), true), 0) << "already absent";
    EXPECT_EQ(FSRemove("", false), -1);
    // A path through a regular file cannot be typed, so the removal fails with -1.
    EXPECT_EQ(FSRemove((write("f", "") + "/x").c_str(), false), -1) << "not typable";
}

TEST_F(RemoveTest, LinkToADirectoryIsRemovedAsALink)
{
    make_dir("target");
    write("target/keep", "kept");
    std::string link = make_link(path("target"), "link");
    // Only the link goes. The folder it points to keeps its file.
    EXPECT_EQ(FSRemove(link.c_str(), false), 0);
    EXPECT_FALSE(exists(link));
    EXPECT_EQ(read_file(path("target/keep")), "kept");
}

TEST_F(RemoveTest, ReadOnlyFoldersOfTheUserAreRemoved)
{
    open_to_nobody();
    const std::string tree = path("tree");
    // The child creates the tree itself as the unprivileged user, so every folder belongs to that
    // user.
    int r = run_unprivileged([&]() {
        for (const char *rel : {"tree", "tree/ro", "tree/ro/deeper", "tree/closed"})
            if (mkdir(path(rel).c_str(), 0755) != 0)
                return kChildCannot;
        std::ofstream(path("tree/ro/deeper/file")) << "x";
        std::ofstream(path("tree/ro/file")) << "y";
        // As unpacked from a package: folders without write permission, and one
        // that cannot even be listed or entered by its owner.
        if (chmod(path("tree/ro/file").c_str(), 0444) != 0 ||
            chmod(path("tree/ro/deeper").c_str(), 0555) != 0 ||
            chmod(path("tree/ro").c_str(), 0555) != 0 ||
            chmod(path("tree/closed").c_str(), 0) != 0 || chmod(tree.c_str(), 0555) != 0)
            return kChildCannot;
        // Success means FSRemove gets through folders its caller owns but cannot write to, list,
        // or enter.
        return FSRemove(tree.c_str(), false) == 0 ? 0 : 1;
    });
    if (r == kChildCannot)
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    // On failure the message shows the log, to tell which entry stopped the removal.
    EXPECT_EQ(r, 0) << log();
    EXPECT_FALSE(exists(tree));
}

// As rm --one-file-system: a file system mounted inside the tree, or a folder
// bound there from the same one, is not emptied, and the tree is reported as
// not removed whole. Nor is the mount point when it is removed itself.
TEST_F(RemoveTest, StaysOnTheTreesOwnFileSystem)
{
    // "elsewhere" is the source of the bind mount case, and its file must survive both cases.
    const std::string elsewhere = make_dir("elsewhere");
    write("elsewhere/kept", "kept");
    const struct {
        const char *name;
        std::function<int(const std::string &)> mount_on;
    } cases[] = {
        {"tmpfs",
         [](const std::string &at) {
             // The tmpfs case mounts a new file system at mnt and writes "kept" inside it.
             return mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") == 0 &&
                            (std::ofstream(at + "/kept") << "kept")
                        ? 0
                        : -1;
         }},
        {"bind_mount_of_the_same_file_system",
         [&](const std::string &at) {
             // The bind case makes the same file system's "elsewhere" appear at mnt.
             return mount(elsewhere.c_str(), at.c_str(), nullptr, MS_BIND, nullptr);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tree = path(c.name);
        const std::string mnt = tree + "/mnt";
        ASSERT_EQ(mkdir(tree.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
        write(std::string(c.name) + "/file", "x");
        // The mount lives only in the child's namespace, so it goes when the child exits.
        int r = with_private_mounts([&]() {
            if (c.mount_on(mnt) != 0)
                return kChildCannot;
            // The tree holds a mount, so it cannot be removed whole, and -3 is expected.
            if (FSRemove(tree.c_str(), false) != -3)
                return 1;
            // The mounted content and the tree itself must both still exist.
            if (read_file(mnt + "/kept") != "kept" || !exists(tree))
                return 2;
            // The mount point itself, with or without a trailing slash.
            if (FSRemove(mnt.c_str(), false) != -3 || FSRemove((mnt + "/").c_str(), false) != -3)
                return 3;
            return read_file(mnt + "/kept") == "kept" ? 0 : 4;
        });
        if (r == kChildCannot)
            GTEST_SKIP() << "cannot mount in a private mount namespace here";
        EXPECT_EQ(r, 0) << log();
        // The "another file system" line is expected once and the "mount point" line twice,
        // matching the two direct calls on mnt.
        expect_logged("[ERROR]",
                      "FSRemove: '" + mnt + "' is on another file system; left in place");
        expect_logged("[ERROR]", "FSRemove: '" + mnt + "' is a mount point; left in place", 2);
    }
    EXPECT_EQ(read_file(path("elsewhere/kept")), "kept");
}

TEST_F(RemoveTest, DirectoryThatCannotBeListedIsNotReportedGone)
{
    // Root is needed here because root's own folder must sit inside a folder that nobody owns.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to make a folder of another user inside the test folder";
    open_to_nobody();
    // Another user's folder (root's): its owner may list it, the caller may not
    // and cannot change its mode either.
    const std::string locked = path("outer/locked");
    ASSERT_EQ(mkdir(path("outer").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
    write("outer/locked/inside", "x");
    // 0333 gives write and search permission but no read, so nobody may list the folder, and only
    // its owner, root, may change its mode.
    ASSERT_EQ(chmod(locked.c_str(), 0333), 0);
    struct passwd *pw = getpwnam("nobody");
    ASSERT_NE(pw, nullptr);
    // Owning "outer" lets the unprivileged user work on it, while "locked" stays root's.
    ASSERT_EQ(chown(path("outer").c_str(), pw->pw_uid, pw->pw_gid), 0);
    int r = run_unprivileged([&]() {
        int own = FSRemove(locked.c_str(), false);
        int parent = FSRemove(path("outer").c_str(), false);
        // Each result is recorded in the exit code. For example, own -1 with parent -3 gives 10 +
        // 2*4 + 0 = 18, and both at -3 gives 0.
        return own == -3 && parent == -3 ? 0 : 10 + (own + 3) * 4 + (parent + 3);
    });
    // Restores a mode that lets the fixture's cleanup empty the folder.
    chmod(locked.c_str(), 0700);
    ASSERT_NE(r, kChildCannot) << "cannot run as an unprivileged user here";
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(exists(locked + "/inside"));
    // The count of 2 matches the two FSRemove calls, each of which tries to list "locked".
    expect_logged("[ERROR]",
                  "FSOpenDir: Failed to open directory '" + locked + "'. Permission denied", 2);
}

// ---- directory listings -----------------------------------------------------------

class ReadDirTest : public FileOpTest
{
};

// Lists a whole folder keyed by name. It also checks that FSReadDir returns 1 per entry, 0 at the
// end and 0 again after that, and that FSCloseDir clears dp and path.
std::map<std::string, DIR_ENTRY> list(const std::string &dir, int flag)
{
    std::map<std::string, DIR_ENTRY> entries;
    DIR_HANDLE dh;
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(FSOpenDir(dir.c_str(), flag, dh), 0);
    EXPECT_EQ(dh.path, ustring(dir.c_str()));
    EXPECT_EQ(dh.flag, flag);
    DIR_ENTRY e;
    int r;
    while ((r = FSReadDir(dh, e)) == 1)
        entries[e.name.c_str()] = e;
    EXPECT_EQ(r, 0);
    EXPECT_EQ(FSReadDir(dh, e), 0) << "the end stays the end";
    FSCloseDir(dh);
    EXPECT_EQ(dh.dp, nullptr);
    EXPECT_TRUE(dh.path.empty());
    return entries;
}

TEST_F(ReadDirTest, ListsEveryEntryWithItsType)
{
    std::string dir = make_dir("d");
    write("d/file", "12345");
    struct timeval times[2] = {{1, 0}, {1500000000, 0}};
    ASSERT_EQ(utimes(path("d/file").c_str(), times), 0);
    make_dir("d/sub");
    make_link("file", "d/link");
    ASSERT_EQ(mkfifo(path("d/fifo").c_str(), 0600), 0);
    make_socket(path("d/sock"));

    struct Expect {
        const char *name;
        FILE_TYPE type;
    } expected[] = {{".", FT_DIR},      {"..", FT_DIR},    {"file", FT_FILE}, {"sub", FT_DIR},
                    {"link", FT_SLINK}, {"fifo", FT_FIFO}, {"sock", FT_SOCK}};

    // With flag 0 an entry carries only its type, and mtime and size stay 0. With flag 1 both are
    // filled in from lstat.
    std::map<std::string, DIR_ENTRY> plain = list(dir, 0);
    std::map<std::string, DIR_ENTRY> detailed = list(dir, 1);
    // Seven entries: "." and ".." are listed too, along with the five made above.
    ASSERT_EQ(plain.size(), 7u);
    ASSERT_EQ(detailed.size(), 7u);
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(plain.count(e.name), 1u);
        EXPECT_EQ(plain[e.name].type, e.type);
        // The plain listing leaves mtime and size at 0.
        EXPECT_EQ(plain[e.name].mtime, 0u);
        EXPECT_EQ(plain[e.name].size, 0u);
        EXPECT_EQ(detailed[e.name].type, e.type);
        struct stat st = lstat_of(dir + "/" + e.name);
        EXPECT_EQ(detailed[e.name].size, static_cast<uint64_t>(st.st_size));
        EXPECT_EQ(detailed[e.name].mtime, static_cast<uint32_t>(st.st_mtime));
    }
    EXPECT_EQ(detailed["file"].size, 5u);
    // The detailed listing carries the utimes value and the 5 bytes of the file.
    EXPECT_EQ(detailed["file"].mtime, 1500000000u);
    EXPECT_EQ(log(), "");
}

TEST_F(ReadDirTest, EntryThatCannotBeStatedIsAnErrorAndTheListingGoesOn)
{
    open_to_nobody();
    std::string dir = path("d");
    // Result: the number of -1 results with flag 1 times 10, plus the number of
    // entries with flag 0; then the end must follow.
    int r = run_unprivileged([&]() {
        // The child makes the folder as the unprivileged user, so the mode checks below apply to
        // it.
        if (mkdir(dir.c_str(), 0755) != 0)
            return kChildCannot;
        std::ofstream(dir + "/a") << "x";
        std::ofstream(dir + "/b") << "y";
        // Listable but not searchable: lstat of every entry is refused.
        if (chmod(dir.c_str(), 0600) != 0)
            return kChildCannot;
        int errors = 0, entries = 0;
        DIR_HANDLE dh;
        DIR_ENTRY e;
        if (FSOpenDir(dir.c_str(), 1, dh) != 0)
            return 100;
        int res;
        // errors < 9 bounds the loop, so a reader that kept returning -1 cannot spin forever. The
        // expected count is 4, for ".", "..", "a" and "b".
        while ((res = FSReadDir(dh, e)) == -1 && errors < 9)
            ++errors;
        FSCloseDir(dh);
        // After the errors the listing must end with 0. A cap reached at 9 leaves -1 and gives
        // 101.
        if (res != 0)
            return 101;
        if (FSOpenDir(dir.c_str(), 0, dh) != 0)
            return 102;
        // Flag 0 needs no lstat, so all four entries are listed, and 4*10 + 4 = 44 is expected.
        while (FSReadDir(dh, e) == 1)
            ++entries;
        FSCloseDir(dh);
        // Gives back search permission so the fixture's cleanup can empty the folder.
        chmod(dir.c_str(), 0700);
        return errors * 10 + entries;
    });
    if (r == kChildCannot)
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(r, 44);
    expect_logged("[ERROR]", "FSOpenDir: Failed to get info for '" + dir + "/a'");
    expect_logged("[ERROR]", "FSOpenDir: Failed to get info for '" + dir + "/..'");
}

TEST_F(ReadDirTest, OpenFailureLeavesTheHandle)
{
    DIR_HANDLE dh;
    dh.path = "before";
    dh.flag = 5;
    // Opening a missing folder fails with -1 and leaves path and flag as they were, with dp null.
    EXPECT_EQ(FSOpenDir(path("missing").c_str(), 1, dh), -1);
    EXPECT_EQ(dh.dp, nullptr);
    EXPECT_EQ(dh.path, ustring("before"));
    EXPECT_EQ(dh.flag, 5);
    expect_logged("[ERROR]", "FSOpenDir: Failed to open directory '" + path("missing") +
                                 "'. No such file or directory");

    std::string file = write("file", "");
    // A regular file cannot be opened as a folder.
    EXPECT_EQ(FSOpenDir(file.c_str(), 0, dh), -1);
    expect_logged("[ERROR]", "FSOpenDir: Failed to open directory '" + file + "'. Not a directory");
}

TEST_F(ReadDirTest, ClosedHandleReadsNothingAndClosesTwiceSafely)
{
    std::string dir = make_dir("d");
    DIR_HANDLE dh;
    DIR_ENTRY e;
    // A handle that was never opened reads -1, and the log shows an empty path.
    EXPECT_EQ(FSReadDir(dh, e), -1);
    expect_logged("[ERROR]", "FSOpenDir: Failed to read directory ''. Bad file descriptor");

    ASSERT_EQ(FSOpenDir(dir.c_str(), 0, dh), 0);
    FSCloseDir(dh);
    // A second close on the same handle must do no harm, and dp stays null.
    FSCloseDir(dh);
    EXPECT_EQ(dh.dp, nullptr);
    ASSERT_EQ(FSOpenDir(dir.c_str(), 0, dh), 0) << "a closed handle may be opened again";
    // The reopened handle yields an entry, so a closed handle can be used again.
    EXPECT_EQ(FSReadDir(dh, e), 1);
    FSCloseDir(dh);
}

} // namespace
