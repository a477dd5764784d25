/*
 * Supplies the shared pieces of the in-process tests: message pumping, picture files, pixel
 * reading, a small form and a check of who owns a common dialog. Linking it in also registers a
 * global environment that initializes the toolkit before the first test runs. The ownership check
 * combines the form with a modal script, which looks at the dialog and cancels it while the
 * dialog's own loop runs.
 */
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

void HandleWaitingMessages() {
  MSG message{};
  // Removing WM_QUIT without dispatching it drops the request, and the loop goes on with whatever
  // else is waiting.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    if (message.message != WM_QUIT) Application.Dispatch(message);
}

void PumpMessages() {
  for (int round = 0; round < 3; ++round) {
    HandleWaitingMessages();
    Sleep(5);
  }
}

void WriteBitmapFile(const std::filesystem::path& path, int width, int height, COLORREF color,
                     COLORREF middle) {
  WriteBytes(path, BitmapBytes(width, height, color, middle));
}

void WriteIconFile(const std::filesystem::path& path, COLORREF color) {
  WriteBytes(path, IconBytes(32, 32, color));
}

TCapture::TCapture(TControl& control) {
  RECT rect{};
  GetClientRect(control.EnsureWindow(), &rect);
  const HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  // The bitmap is made from the screen's context because one made from the fresh memory context
  // would be monochrome.
  bitmap_ = CreateCompatibleBitmap(screen, rect.right, rect.bottom);
  ReleaseDC(nullptr, screen);
  old_ = SelectObject(dc_, bitmap_);
  // Carries out a pending paint at once; otherwise the copy could show what was there before.
  UpdateWindow(control.EnsureWindow());
  const HDC window = GetDC(control.EnsureWindow());
  BitBlt(dc_, 0, 0, rect.right, rect.bottom, window, 0, 0, SRCCOPY);
  ReleaseDC(control.EnsureWindow(), window);
}

TCapture::~TCapture() {
  // The bitmap has to leave the context before it can be deleted.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF IconPixel(HICON icon, int x, int y) {
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, 32, 32};
  // Transparent parts of the icon leave this white showing, so they read as white.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
  const COLORREF pixel = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixel;
}

TTwoButtonForm::TTwoButtonForm(const TForm* owner) : TForm(kTestDesign, owner) {
  const TControlRow rows[] = {
      {Button1, "Button1", "1", 0, 0, 129, 25, 1001},
      {Button2, "Button2", "2", 0, 24, 129, 25, 1002},
  };
  CreateControls(rows);
}

testing::AssertionResult OwnedByTheWindowGiven(const std::function<bool(HWND owner)>& execute) {
  TTwoButtonForm given, active;
  given.Show();
  active.Show();
  // With the other form active, a dialog that ignored the given owner and took the active window
  // shows up as a wrong owner below.
  SetActiveWindow(active.Window());
  HWND owner = nullptr;
  bool givenEnabled = true;
  TModalScript cancel([&] {
    const HWND dialog = StandardDialog();
    // Not up yet: the script tries this step again on a later tick.
    if (!dialog) return false;
    owner = GetWindow(dialog, GW_OWNER);
    givenEnabled = IsWindowEnabled(given.Window());
    // The click comes after this step has returned, so owner and givenEnabled are read while the
    // dialog is still open.
    PressId(dialog, IDCANCEL);
    return true;
  });
  const bool chosen = execute(given.Window());
  // Checked first, because without a finished script owner and givenEnabled may still hold their
  // starting values.
  if (!cancel.Finished()) return testing::AssertionFailure() << cancel.Failure();
  if (chosen) return testing::AssertionFailure() << "cancelled, yet chosen";
  if (owner != given.Window())
    return testing::AssertionFailure()
           << "owned by " << owner << (owner == active.Window() ? ", the active form" : "")
           << ", not by " << given.Window();
  if (givenEnabled) return testing::AssertionFailure() << "its owner took input while it was open";
  if (!IsWindowEnabled(given.Window()))
    return testing::AssertionFailure() << "its owner stayed disabled";
  return testing::AssertionSuccess();
}

namespace {

// Every test program starts the toolkit the way the launcher does.
class TToolkitEnvironment : public testing::Environment {
public:
  void SetUp() override {
    Application.Initialize();
    Application.SetTitle("Tavrelix");
  }
};

// Initialized before main runs, which is early enough for the registration; the test framework
// takes ownership of the object.
const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new TToolkitEnvironment);

} // namespace
