/*
 * Runs the launcher inside the test process and reads its windows back through system calls. A
 * test writes the menu file first, then Open builds the launcher on that folder, and
 * CloseAndReadBack closes it and parses the file again. SetUp and TearDown save and restore the
 * current directory, which the whole process shares. The free functions below need only window
 * handles, apart from those that wrap a dialog.
 */
#include "launcher_fixture.h"
#include "core/menufile.h"

#include "core/inifile.h"
#include "forms/DeBtn.h"
#include "forms/Deform.h"
#include "forms/UAbout.h"
#include "forms/UTabord.h"
#include "toolkit/text.h"

#include <commctrl.h>

void LauncherTest::SetUp() {
  wchar_t directory[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, directory);
  originalDirectory_ = directory;
  Application.SetTitle("Tavrelix");
}

void LauncherTest::TearDown() {
  // The launcher goes before the queue is pumped, so that messages left by its end are handled
  // here and not in the next test.
  launcher_.reset();
  PumpMessages();
  // The folder cannot go while it is the current directory.
  SetCurrentDirectoryW(originalDirectory_.c_str());
}

void LauncherTest::WriteMenu(std::initializer_list<std::string_view> lines,
                             TTextEncoding encoding) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  WriteBytes(MenuFile(), MenuFileBytes(text, encoding));
}

TForm1& LauncherTest::Open() {
  launcher_ = std::make_unique<TForm1>(TLauncherStart{Folder() / L"Vornel.exe", std::nullopt});
  return *launcher_;
}

TForm1& LauncherTest::OpenShown() {
  Open().Show();
  UpdateWindow(Window());
  PumpMessages();
  return *launcher_;
}

TMenuModel LauncherTest::CloseAndReadBack() {
  // Needs a launcher from Open. The file is read only after Close has returned, so the model shows
  // what closing wrote.
  launcher_->Close();
  TMenuModel model;
  ReadIniFile(model, TIniFile(MenuFile()), "Tavrelix");
  return model;
}

TEditorDialogs OnlyDialog(TForm2& dialog) {
  return {.Design = &dialog};
}

TEditorDialogs OnlyDialog(TForm3& dialog) {
  return {.Buttons = &dialog};
}

TEditorDialogs OnlyDialog(TAboutBox& dialog) {
  return {.About = &dialog};
}

TEditorDialogs OnlyDialog(TTabOrdDlg& dialog) {
  return {.TabOrder = &dialog};
}

RECT ChildRect(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  // The rectangle is converted as its two corner points, hence the count of 2.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool HasStyle(HWND window, LONG style) {
  // Comparing with `style` demands all the bits asked for; a plain non-zero test would accept a
  // hidden control for WS_TABSTOP | WS_VISIBLE.
  return (GetWindowLongW(window, GWL_STYLE) & style) == style;
}

std::string ShownText(HWND window) {
  return Narrow(WindowText(window));
}

std::wstring ToolTipOf(HWND form, HWND child) {
  const HWND tips = FindThreadWindow(
      TOOLTIPS_CLASSW, [form](HWND window) { return GetWindow(window, GW_OWNER) == form; });
  if (!tips) return L"";
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = form;
  tool.uId = reinterpret_cast<UINT_PTR>(child);
  // This query settles whether the child is registered as a tool at all; the text buffer is
  // attached only for the next message.
  if (!SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return L"";
  wchar_t text[1024] = {};
  tool.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
  return text;
}

std::vector<int> KeyboardTabOrder(HWND form) {
  // The first control Tab reaches is the one after the last.
  HWND last = nullptr;
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (HasStyle(child, WS_TABSTOP | WS_VISIBLE)) last = child;
  std::vector<int> order;
  if (!last) return order;
  HWND control = last;
  do {
    control = GetNextDlgTabItem(form, control, FALSE);
    // Button n has the control ID 1000 + n, so ID 1003 is noted as 3.
    order.push_back(GetDlgCtrlID(control) - 1000);
  } while (control != last && order.size() <= 64);
  return order;
}

// `seen` is held by reference and must outlive this object. While no box is up the step returns
// false and is tried again on a later tick.
TBoxAnswer::TBoxAnswer(TBoxSeen& seen, int answer)
    : script_([&seen, answer] {
        const HWND box = FindThreadWindow(L"#32770");
        if (!box) return false;
        seen.shown = true;
        seen.caption = WindowText(box);
        seen.text = WindowText(GetDlgItem(box, 0xFFFF));
        seen.owner = GetWindow(box, GW_OWNER);
        seen.ownerEnabled = seen.owner && IsWindowEnabled(seen.owner);
        for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
          if (GetDlgItem(box, id)) seen.buttons.push_back(id);
        // Posted rather than sent, so the step finishes before the box handles its answer and
        // closes.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
        return true;
      }) {}
