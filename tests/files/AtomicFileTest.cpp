// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "FileSizeLimit.h"
#include "FileTestUtil.h"
#include "TempFolder.h"
#include "files/AtomicFile.h"

namespace v7 {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

using testing_support::Contents;
using testing_support::PutFile;

// Counting directory entries shows whether a temporary file was left behind next to the target.
size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

const std::vector<uint8_t> kOld = {1, 2, 3};
const std::vector<uint8_t> kNew = {9, 8, 7, 6, 5};

// The first write creates the file and the second replaces it. Only the final contents and a
// single entry may remain.
TEST(WriteFileAtomically, CreatesAndReplacesLeavingNoTemporaryBehind) {
  TempFolder dir;
  const std::string path = dir.Path("a.V7M");
  ASSERT_TRUE(WriteFileAtomically(path, kOld).ok);
  ASSERT_TRUE(WriteFileAtomically(path, kNew).ok);
  EXPECT_EQ(Contents(path), kNew);
  EXPECT_EQ(EntriesIn(dir.Root()), 1u);
}

// The old file is set to 0640 first, and only the permission bits are compared after the
// replacement.
TEST(WriteFileAtomically, KeepsThePermissionsOfTheReplacedFile) {
  TempFolder dir;
  const std::string path = dir.Path("a.V7M");
  PutFile(path, kOld);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, kNew).ok);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Writing through the link must change the file it points to, and the link must stay a link.
TEST(WriteFileAtomically, ReplacesTheFileALinkPointsToAndKeepsTheLink) {
  TempFolder dir;
  const std::string real = dir.Path("real.V7M");
  const std::string link = dir.Path("link.V7M");
  PutFile(real, kOld);
  fs::create_symlink(real, link);
  ASSERT_TRUE(WriteFileAtomically(link, kNew).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(real), kNew);
}

TEST(WriteFileAtomically, NameAtTheLengthLimitCanStillBeWritten) {
  TempFolder dir;
  // The 251 characters plus the four of ".V7M" give a 255-byte name. The write must still succeed
  // and leave only that file.
  const std::string path = dir.Path(std::string(251, 'n') + ".V7M");  // 255 bytes
  const FileResult r = WriteFileAtomically(path, kNew);
  ASSERT_TRUE(r.ok) << r.errorCode;
  EXPECT_EQ(Contents(path), kNew);
  EXPECT_EQ(EntriesIn(dir.Root()), 1u);
}

TEST(WriteFileAtomically, FolderThatIsARegularFileFailsWithItsErrorNumber) {
  TempFolder dir;
  PutFile(dir.Path("plain"), kOld);
  // The path runs through a regular file, so the write must fail with ENOTDIR and leave that file
  // as it was.
  const FileResult r = WriteFileAtomically(dir.Path("plain/a.V7M"), kNew);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorCode, ENOTDIR);
  EXPECT_EQ(Contents(dir.Path("plain")), kOld);
}

TEST(WriteFileAtomically, TargetThatIsAFolderIsLeftAlone) {
  TempFolder dir;
  fs::create_directory(dir.Path("sub"));
  // The target is a folder. The write must fail and leave the folder in place, with no other entry
  // beside it.
  EXPECT_FALSE(WriteFileAtomically(dir.Path("sub"), kNew).ok);
  EXPECT_TRUE(fs::is_directory(dir.Path("sub")));
  EXPECT_EQ(EntriesIn(dir.Root()), 1u);
}

// A write that fails halfway (here: the file size limit, which also binds root) must leave
// the old file exactly as it was and no temporary file behind.
TEST(WriteFileAtomically, FailedWriteKeepsTheOldFile) {
  TempFolder dir;
  const std::string path = dir.Path("a.V7M");
  PutFile(path, kOld);
  // The size limit is lowered to 2 bytes, below the 5 bytes of kNew. SIGXFSZ is ignored so the
  // write fails with EFBIG instead of ending the process. The old limit and handler are restored
  // before any EXPECT runs.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 2;
  const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileResult r = WriteFileAtomically(path, kNew);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorCode, EFBIG);
  EXPECT_EQ(Contents(path), kOld);
  EXPECT_EQ(EntriesIn(dir.Root()), 1u);
}

TEST(WriteFileAtomically, ReadOnlyFolderFailsForOrdinaryUsers) {
  // A folder with mode 0555 refuses new entries to ordinary users, so the write fails with EACCES
  // and the old file stays.
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  TempFolder dir;
  const std::string path = dir.Path("a.V7M");
  PutFile(path, kOld);
  ASSERT_EQ(chmod(dir.Root().c_str(), 0555), 0);
  const FileResult r = WriteFileAtomically(path, kNew);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorCode, EACCES);
  EXPECT_EQ(Contents(path), kOld);
}

// The rename would replace a write-protected file in a writable folder; a protected file
// must stay as it is, as an in-place write would have left it.
TEST(WriteFileAtomically, WriteProtectedFileIsNotReplacedForOrdinaryUsers) {
  // The folder stays writable, but the file is set to 0444. The write must fail with EACCES and
  // leave the old contents, with no temporary file beside them.
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  TempFolder dir;
  const std::string path = dir.Path("a.V7M");
  PutFile(path, kOld);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  const FileResult r = WriteFileAtomically(path, kNew);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorCode, EACCES);
  EXPECT_EQ(Contents(path), kOld);
  EXPECT_EQ(EntriesIn(dir.Root()), 1u);
}

TEST(ReadFileBytes, ReadsAtMostTheLimitAndReportsShortFiles) {
  TempFolder dir;
  const std::string path = dir.Path("a");
  PutFile(path, kNew);
  std::vector<uint8_t> out;
  // A limit of 3 returns only the first three bytes. A limit of 100 on the 5-byte file returns all
  // of it and still reports success.
  ASSERT_TRUE(ReadFileBytes(path, 3, out).ok);
  EXPECT_EQ(out, (std::vector<uint8_t>{9, 8, 7}));
  ASSERT_TRUE(ReadFileBytes(path, 100, out).ok);
  EXPECT_EQ(out, kNew);
}

TEST(ReadFileBytes, MissingFileAndFolderFail) {
  TempFolder dir;
  // out starts non-empty, and a failed read must leave it empty. A missing file gives ENOENT and a
  // folder gives EISDIR.
  std::vector<uint8_t> out{1};
  const FileResult missing = ReadFileBytes(dir.Path("none"), 10, out);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.errorCode, ENOENT);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(ReadFileBytes(dir.Root().string(), 10, out).errorCode, EISDIR);
}

}  // namespace
}  // namespace v7
