// The imaging component and COM come only with the first picture that needs
// them: bitmaps and icons, loaded or refused, leave both out of the process.
// A program of its own, so that no other test has loaded them before.
#include "pictures.h"
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

bool Loaded(const wchar_t* dll) {
  return GetModuleHandleW(dll) != nullptr;
}

TEST(PictureDll, OnlyAPictureBeyondBitmapsAndIconsLoadsTheImagingComponent) {
  ASSERT_FALSE(Loaded(L"windowscodecs.dll"));
  ASSERT_FALSE(Loaded(L"ole32.dll")) << "the test program itself brings COM";
  TTempDir folder;
  WriteBitmapFile(folder.Path() / L"good.bmp", 8, 8, RGB(1, 2, 3));
  WriteBytes(folder.Path() / L"broken.bmp", "BM and nothing a bitmap needs");
  WriteIconFile(folder.Path() / L"good.ico", RGB(0, 0, 255));

  TBitmap bitmap;
  bitmap.LoadFromFile(folder.Path() / L"good.bmp");
  EXPECT_THROW(bitmap.LoadFromFile(folder.Path() / L"broken.bmp"), EToolkitError);
  EXPECT_THROW(bitmap.LoadFromFile(folder.Path() / L"missing.png"), EToolkitError);
  TIcon icon;
  icon.LoadFromFile(folder.Path() / L"good.ico");
  EXPECT_THROW(icon.LoadFromFile(folder.Path() / L"broken.bmp"), EToolkitError);
  EXPECT_FALSE(Loaded(L"windowscodecs.dll"));
  EXPECT_FALSE(Loaded(L"ole32.dll"));

  bitmap.LoadFromFile(TestPicture(L"alpha.png"));
  EXPECT_EQ(bitmap.Width(), 8);
  EXPECT_TRUE(bitmap.Translucent());
  EXPECT_TRUE(Loaded(L"windowscodecs.dll"));
  bitmap.LoadFromFile(folder.Path() / L"good.bmp");
  EXPECT_FALSE(bitmap.Translucent()) << "a bitmap is drawn as it stands";
}

} // namespace
