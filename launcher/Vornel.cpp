// The launcher's main routine: the application, the launcher window first,
// then the editor dialogs, each made for it and then handed to it, then the
// message loop.
#include "forms/DeBtn.h"
#include "forms/Deform.h"
#include "forms/UAbout.h"
#include "forms/UMain.h"
#include "forms/UTabord.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // DLLs loaded on demand come from the system folder only, never from the
  // program's own, which on a stick or in a download others can write to.
  // Looked up: a Windows 7 without update KB2533623 lacks the call.
  if (const auto set = reinterpret_cast<BOOL(WINAPI*)(DWORD)>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories"))))
    set(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetDllDirectoryW(L"");
  Application.Initialize();
  // The default window title and the heading of error boxes until the menu's
  // own title replaces it.
  Application.SetTitle("Tavrelix");
  TForm1& launcher = Application.CreateForm<TForm1>();
  // The error box has told why; a window without its menu is not shown.
  if (launcher.StartFailed()) return 1;

  // The editor dialogs, hidden, in this order: TForm2 (window design), TForm3
  // (button settings), TAboutBox, TTabOrdDlg (tab order). Each is made for
  // the launcher, and this one call hands them to it: its pop-up items show
  // these and no others. The application keeps them until the loop has
  // ended.
  TForm2& design = Application.CreateForm<TForm2>(launcher);
  TForm3& buttons = Application.CreateForm<TForm3>(launcher);
  TAboutBox& about = Application.CreateForm<TAboutBox>(launcher);
  TTabOrdDlg& tabOrder = Application.CreateForm<TTabOrdDlg>(launcher);
  launcher.UseDialogs(
      {.Design = &design, .Buttons = &buttons, .About = &about, .TabOrder = &tabOrder});

  Application.Run();
  return 0;
}
