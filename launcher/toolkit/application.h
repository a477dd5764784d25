// The application object: title, icon, the forms it owns, the message loop
// and the standard error box. It knows a form only as a TLoopForm.
#pragma once

#include "toolkit/graphics.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The standard error box's text: the message with "." appended unless its
// last byte sorts at or below "." (a Japanese message therefore gets one).
std::string ErrorBoxText(std::string_view message);

// What the application needs of a form to run the program; TForm is one.
class TLoopForm {
public:
  // The form's window; null until made.
  virtual HWND LoopWindow() const noexcept = 0;
  // Shown when the loop starts, as the main form.
  virtual void ShowAsMain() = 0;
  // Makes the next window the hidden form will need; false when none is left.
  virtual bool MakeNextWindow() = 0;
  // The program's icon changed: a form without an icon of its own shows it.
  virtual void ProgramIconChanged() = 0;
  // Runs the form's OnDestroy, reporting what it throws.
  virtual void DoDestroy() noexcept = 0;

protected:
  ~TLoopForm() = default;
};

class TApplication {
public:
  TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  // Registers the common controls and loads the program's icon (icon
  // resource 1, or MAINICON, of the running program) when it has one.
  void Initialize();

  HINSTANCE Instance() const noexcept;

  // Heads the error boxes.
  const std::string& Title() const noexcept { return title_; }
  void SetTitle(std::string title);
  // The program's icon; forms without an icon of their own show it.
  TIcon& Icon() noexcept { return icon_; }
  // Whether the system's high contrast is on, asked now.
  bool HighContrast() const;
  // Asks the system for the above; tests put another answer in its place.
  std::function<bool()> HighContrastQuery;

  // Creates a form that the application owns until Run ends. The first form
  // created becomes the main form.
  template <class Form, class... Args> Form& CreateForm(Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    Form& created = *form;
    // Held without its class, which the application does not know; one small
    // function per form class destroys it.
    TOwnedForm owned{
        {form.get(), [](void* made) noexcept { std::unique_ptr<Form>(static_cast<Form*>(made)); }},
        &created.Loop()};
    form.release();
    owned_.push_back(std::move(owned));
    return created;
  }
  TLoopForm* MainForm() const noexcept { return mainForm_; }

  // Shows the main form and handles messages until it has closed; then runs
  // the owned forms' OnDestroy and destroys them, last created first.
  void Run();
  // Ends the message loop (closing the main form calls it).
  void Terminate() noexcept;
  // Waits for one message and handles it; false when the loop should end.
  // While no message waits, it first makes one control window that a hidden
  // form will need, so that a form's first showing costs no more than a later
  // one; a window the system refuses then is reported in the error box.
  bool HandleMessage();
  // Hands one message to the dialog manager of its form (Tab, Enter, Esc and
  // access keys), or translates and dispatches it.
  void Dispatch(MSG& message);

  // The standard error box under the title: the error icon and one OK button,
  // over the active form, since an error can come from anywhere.
  void ShowException(const std::exception& error) noexcept;
  void ShowErrorMessage(std::string_view message) noexcept;

  // Bookkeeping of the live forms, called by TForm.
  void AddForm(TLoopForm& form);
  void RemoveForm(TLoopForm& form) noexcept;
  // A control's window waits to be made: the idle loop has work again.
  void WindowDeferred() noexcept { idleWork_ = true; }
  bool IsForm(HWND window) const noexcept;
  const std::vector<TLoopForm*>& Forms() const noexcept { return forms_; }

private:
  void DestroyOwnedForms() noexcept;
  // The error box's owner: the active form, else the main form while shown,
  // else none.
  HWND ActiveWindow() const noexcept;
  // Makes the next waiting control window of a hidden form; false when none
  // waits.
  bool MakeIdleWindow();

  std::string title_;
  TIcon icon_;
  struct TOwnedForm {
    std::unique_ptr<void, void (*)(void*) noexcept> form;
    TLoopForm* loop;
  };
  std::vector<TOwnedForm> owned_;

  std::vector<TLoopForm*> forms_;
  TLoopForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool idleWork_ = false;
};

extern TApplication Application;

// Runs f; any exception ends in the standard error box instead of escaping.
template <class F> void Guarded(F&& f) noexcept {
  try {
    f();
  } catch (const std::exception& error) {
    Application.ShowException(error);
  } catch (...) {
    Application.ShowErrorMessage("Unexpected error");
  }
}
