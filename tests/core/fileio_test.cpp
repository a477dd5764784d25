/*
 * Checks reading and replacing whole files, and the attribute call, against real files in a
 * temporary folder made for each test. Reading must tell a missing file from one that cannot be
 * read and must give the bytes unchanged. Replacing must leave the new content under the old name
 * with the old attributes, and no second file beside it, also when it fails.
 */
#include "base/fileio.h"

#include <gtest/gtest.h>

#include <string>

#include "files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

using namespace std::string_literals;

TEST(ReadWholeFile, TellsMissingFromUnreadable) {
  const TTempDir dir;
  EXPECT_EQ(ReadWholeFile(dir.Path() / "none.dat").Status, TReadStatus::Missing);
  // A missing parent folder counts as a missing file too, although Windows reports it with another
  // error code.
  EXPECT_EQ(ReadWholeFile(dir.Path() / "no" / "none.dat").Status, TReadStatus::Missing);
  EXPECT_EQ(ReadWholeFile(dir.Path()).Status, TReadStatus::Failed);
}

TEST(ReadWholeFile, GivesEveryByte) {
  const TTempDir dir;
  // These bytes suffer in text mode on Windows, where "\r\n" is folded and 0x1A ends the input.
  // The s suffix keeps the zero byte inside the string, and the long tail makes the file larger
  // than a small read buffer.
  const std::string bytes = "a\0b\r\n\r\x1a\xff"s + std::string(100000, 'x');
  WriteBytes(dir.Path() / "f.dat", bytes);
  const TFileContent content = ReadWholeFile(dir.Path() / "f.dat");
  EXPECT_EQ(content.Status, TReadStatus::Ok);
  EXPECT_EQ(content.Bytes, bytes);
}

TEST(ReplaceWholeFile, ReplacesAndLeavesNoTemporaryFile) {
  const TTempDir dir;
  const auto file = dir.Path() / "menu.dat";
  // The old content is the longer one, so writing over it without cutting the file would leave its
  // tail behind.
  WriteBytes(file, "old content that is longer than the new one");
  ASSERT_TRUE(ReplaceWholeFile(file, "new\0"s));
  EXPECT_EQ(ReadBytes(file), "new\0"s);
  // The folder held just this file, so a count of 1 means no temporary file remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ReplaceWholeFile, CreatesAMissingFile) {
  const TTempDir dir;
  ASSERT_TRUE(ReplaceWholeFile(dir.Path() / "new.dat", "x"));
  EXPECT_EQ(ReadBytes(dir.Path() / "new.dat"), "x");
}

TEST(ReplaceWholeFile, FailsOnAFolderAndLeavesIt) {
  const TTempDir dir;
  std::filesystem::create_directory(dir.Path() / "menu.dat");
  EXPECT_FALSE(ReplaceWholeFile(dir.Path() / "menu.dat", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "menu.dat"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ReplaceWholeFile, KeepsTheFilesAttributes) {
  const TTempDir dir;
  const auto file = dir.Path() / "menu.dat";
  WriteBytes(file, "old");
#ifdef _WIN32
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), kept));
  ASSERT_TRUE(ReplaceWholeFile(file, "new"));
  // Read-only is in the mask though it was not set, so the check also fails if the replacement
  // adds it. Other bits are ignored.
  EXPECT_EQ(GetFileAttributesW(file.c_str()) & (kept | FILE_ATTRIBUTE_READONLY), kept);
#else
  // Mode 0640 differs from the 0644 a new file commonly gets and from the 0600 of mkstemp, so a
  // mode that was not carried over shows.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceWholeFile(file, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
  EXPECT_EQ(ReadBytes(file), "new");
}

TEST(ReadFileAttributes, MissingWritableReadOnly) {
  const TTempDir dir;
  const auto file = dir.Path() / "menu.dat";
  EXPECT_EQ(ReadFileAttributes(file), kInvalidFileAttributes);
  WriteBytes(file, "");
  EXPECT_EQ(ReadFileAttributes(file) & kFileAttributeReadOnly, 0u);
  // On Windows, taking away the write permissions sets the read-only attribute; elsewhere it
  // clears the write bits of the mode.
  std::filesystem::permissions(file,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  EXPECT_EQ(ReadFileAttributes(file) & kFileAttributeReadOnly, kFileAttributeReadOnly);
}

} // namespace
