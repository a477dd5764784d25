// The main routine against real files: messages in order, exit status, and
// no file created or changed on any failure.
#include "convert_helper.h"
#include "glyforge.h"
#include "recordingconsole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace glyforge::test {
namespace {

namespace fs = std::filesystem;
using TLines = std::vector<std::string>;

// The tests rely on the conversion accepting this bitmap, so each refusal they expect comes from
// the file name, the output or bytes they change themselves.
TBytes PlainBitmap() {
  return MakeBitmap({.width = 20, .height = 10, .bits = 8}, TestPixels(20, 10, 8));
}

// Gives each test a folder of its own. Put fills it, Run calls the main routine on names inside
// it, and Get and Files look at what is there afterwards.
class Glyforge : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / (std::string("glyforge-") + info->name());
    // A run that ended before TearDown may have left files here, and an old icon would spoil the
    // checks that none was created.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // ReadOnlyIconIsKept leaves a file without write permission, so the owner's rights are given
    // back before the folder is deleted.
    for (const auto& e : fs::recursive_directory_iterator(dir_, ec)) {
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(dir_, ec);
  }
  // A name with a slash also makes its folders: "D.BMP/X" turns D.BMP into a folder. The stream is
  // a temporary that closes at the end of the statement, so the bytes are in the file before Run
  // reads it.
  void Put(const std::string& name, const TBytes& bytes) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file gives an empty result, the same as an empty file. Use Files where the
  // difference matters.
  TBytes Get(const std::string& name) {
    std::ifstream f(dir_ / name, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(f), {});
  }
  // Maps each regular file to its content. The keys are relative and use forward slashes on every
  // platform, so they compare equal to the names given to Put. Folders leave no entry.
  std::map<std::string, TBytes> Files() {
    std::map<std::string, TBytes> files;
    for (const auto& e : fs::recursive_directory_iterator(dir_)) {
      if (e.is_regular_file())
        files[fs::relative(e.path(), dir_).generic_string()] =
            Get(fs::relative(e.path(), dir_).string());
    }
    return files;
  }
  // Passes the short name as the text and the full path as the file to open, so the expected
  // messages don't depend on where the temporary folder is. Returns the console lines and leaves
  // the exit status in status_.
  TLines Run(const std::vector<std::string>& names) {
    std::vector<TArgument> args;
    for (const auto& n : names)
      args.push_back({n, (dir_ / n).native()});
    TRecordingConsole console;
    status_ = RunGlyforge(args, console);
    return console.lines;
  }
  static TLines Banner(std::initializer_list<std::string> more) {
    TLines lines{Text(TMessage::ProgramName), Text(TMessage::Copyright)};
    lines.insert(lines.end(), more);
    return lines;
  }

  fs::path dir_;
  // Neither 0 nor 1, so a status check without a Run before it fails.
  int status_ = -1;
};

TEST_F(Glyforge, UsageUnlessExactlyOneArgument) {
  for (const auto& names :
       {std::vector<std::string>{}, std::vector<std::string>{"A.BMP", "B.BMP"}}) {
    // The file exists and could be converted, so a missing A.ICO after the run with two names
    // shows that the argument count alone stopped it.
    Put("A.BMP", PlainBitmap());
    EXPECT_EQ(Run(names), Banner({Text(TMessage::Usage)}));
    EXPECT_EQ(status_, 1);
    EXPECT_FALSE(fs::exists(dir_ / "A.ICO"));
  }
}

TEST_F(Glyforge, FailuresPrintOneMessageAndCreateNothing) {
  TBytes jpeg = PlainBitmap();
  // Offset 30 is the low byte of the compression field: 14 bytes of file header, then 16 into the
  // info header. The value 4 means JPEG data.
  jpeg[30] = 4;
  // The files are both the starting state and the state expected afterwards. "LOGO" has no dot at
  // all and gets CannotReplaceExtension, while the last dot of "OLD.DIR/LOGO" lies in the folder
  // name and leads to NotBitmap.
  const struct {
    std::map<std::string, TBytes> files;
    std::string argument;
    TMessage message;
  } cases[] = {
      {{}, "MISSING.BMP", TMessage::CannotOpenInput},
      {{{"LOGO", PlainBitmap()}}, "LOGO/X.BMP", TMessage::CannotOpenInput},
      {{{"D.BMP/X", {1}}}, "D.BMP", TMessage::CannotOpenInput}, // a folder
      {{{"X.BMP", {'t', 'e', 'x', 't'}}}, "X.BMP", TMessage::NotBitmap},
      {{{"X.BMP", {}}}, "X.BMP", TMessage::NotBitmap},
      {{{"X.TXT", PlainBitmap()}}, "X.TXT", TMessage::NotBitmap},
      {{{"OLD.DIR/LOGO", PlainBitmap()}}, "OLD.DIR/LOGO", TMessage::NotBitmap},
      {{{"LOGO", PlainBitmap()}}, "LOGO", TMessage::CannotReplaceExtension},
      {{{".BMP", PlainBitmap()}}, ".BMP", TMessage::CannotReplaceExtension},
      {{{"X.BMP", jpeg}}, "X.BMP", TMessage::CannotConvert},
      {{{"X.BMP", {'B', 'M'}}}, "X.BMP", TMessage::CannotConvert},
      // The file is examined before its name.
      {{{"X.TXT", jpeg}}, "X.TXT", TMessage::CannotConvert},
      // An icon already there stays as it was.
      {{{"X.BMP", jpeg}, {"X.ICO", {1, 2, 3}}}, "X.BMP", TMessage::CannotConvert},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& [name, bytes] : c.files)
      Put(name, bytes);
    EXPECT_EQ(Run({c.argument}), Banner({Text(c.message)})) << c.argument;
    EXPECT_EQ(status_, 1) << c.argument;
    // Comparing the whole folder catches a new icon as well as a change to a file that was there
    // before.
    EXPECT_EQ(Files(), c.files) << c.argument;
  }
}

TEST_F(Glyforge, WritesTheIconBesideTheBitmap) {
  const TBytes bitmap = PlainBitmap();
  for (const std::string name : {"logo.bmp", "sub.dir/Logo.Bmp"}) {
    Put(name, bitmap);
    // Only the last four characters change, and the new extension is in capitals whatever the case
    // of the old one: "sub.dir/Logo.Bmp" gives "sub.dir/Logo.ICO".
    const std::string icon = name.substr(0, name.size() - 4) + ".ICO";
    EXPECT_EQ(Run({name}), Banner({name + " -> " + icon + " ", "", Text(TMessage::Written)}));
    EXPECT_EQ(status_, 0);
    // Checks that the file holds what the conversion gives in memory; whether those bytes form a
    // correct icon isn't tested here.
    EXPECT_EQ(Get(icon), ConvertBitmap(bitmap).value());
  }
}

TEST_F(Glyforge, ReplacesAWritableIcon) {
  Put("X.BMP", PlainBitmap());
  // Long old content, so that writing over it without shortening the file would leave a tail of
  // 0x55 bytes and fail the comparison.
  Put("X.ICO", TBytes(5000, 0x55));
  Run({"X.BMP"});
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(Get("X.ICO"), ConvertBitmap(PlainBitmap()).value());
}

TEST_F(Glyforge, OutputThatCannotBeCreated) {
  Put("X.BMP", PlainBitmap());
  fs::create_directory(dir_ / "X.ICO");
  // The line with the arrow is missing here but present in AFullDiskLeavesNoIcon: it appears only
  // once the output has been opened.
  EXPECT_EQ(Run({"X.BMP"}), Banner({Text(TMessage::CannotOpenOutput)}));
  EXPECT_EQ(status_, 1);
  EXPECT_TRUE(fs::is_directory(dir_ / "X.ICO"));
}

TEST_F(Glyforge, ReadOnlyIconIsKept) {
  Put("X.BMP", PlainBitmap());
  Put("X.ICO", {9, 9, 9});
  // Windows knows only one read-only attribute for the whole file, so all three write permissions
  // go together.
  fs::permissions(dir_ / "X.ICO",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(Run({"X.BMP"}), Banner({Text(TMessage::CannotOpenOutput)}));
  EXPECT_EQ(status_, 1);
  EXPECT_EQ(Get("X.ICO"), (TBytes{9, 9, 9}));
}

#ifndef _WIN32
TEST_F(Glyforge, AFullDiskLeavesNoIcon) {
  Put("X.BMP", PlainBitmap());
  // Opening /dev/full succeeds and writing to it fails for lack of space, which puts the failure
  // after the output was opened.
  fs::create_symlink("/dev/full", dir_ / "X.ICO");
  EXPECT_EQ(Run({"X.BMP"}), Banner({"X.BMP -> X.ICO ", "", Text(TMessage::CannotOpenOutput)}));
  EXPECT_EQ(status_, 1);
  // symlink_status looks at the link itself; a plain exists would follow it to /dev/full and find
  // that.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "X.ICO")));
}
#endif

} // namespace
} // namespace glyforge::test
