/*
 * Points an extension's default value in the classes root at a handler key of the test's own,
 * whose open command runs the recorder. The constructor notes whether the extension's key was new,
 * and if not, its earlier default value; the destructor chooses how to undo the change from those
 * notes.
 */
#include "association.h"

#include "win32.h"

namespace {

bool SetDefault(HKEY key, const std::wstring& value) {
  // The size of a REG_SZ value is in bytes and includes the terminator.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        bytes) == ERROR_SUCCESS;
}

} // namespace

// The shell of this Wine reads associations from the classes root only.
TAssociation::TAssociation(const std::wstring& extension, const std::filesystem::path& recorder)
    : extension_(extension), handler_(L"VornelTest" + extension) {
  DWORD disposition = 0;
  Check(RegCreateKeyExW(HKEY_CLASSES_ROOT, extension_.c_str(), 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key_.put(),
                        &disposition) == ERROR_SUCCESS,
        "cannot open the " + Utf8(extension_) + " association");
  created_ = disposition == REG_CREATED_NEW_KEY;
  if (!created_) {
    wchar_t value[256] = {};
    // One character is held back, so the zeroed buffer ends the text even if the registry stored
    // it without a terminator.
    DWORD size = sizeof value - sizeof(wchar_t);
    hadValue_ = RegQueryValueExW(key_.get(), nullptr, nullptr, nullptr,
                                 reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
    previous_ = value;
  }
  SetDefault(key_.get(), handler_);
  TRegKey command;
  Check(RegCreateKeyExW(HKEY_CLASSES_ROOT, (handler_ + L"\\shell\\open\\command").c_str(), 0,
                        nullptr, 0, KEY_SET_VALUE, nullptr, command.put(),
                        nullptr) == ERROR_SUCCESS,
        "cannot create the test's " + Utf8(extension_) + " handler");
  // Both quoted, so that a space in the recorder's path or the document's does not split it.
  SetDefault(command.get(), L"\"" + recorder.wstring() + L"\" \"%1\"");
}

TAssociation::~TAssociation() {
  RegDeleteTreeW(HKEY_CLASSES_ROOT, handler_.c_str());
  // A key made here goes entirely; an older one gets its value back, or loses the one set here if
  // it had none.
  if (created_) {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, extension_.c_str());
  } else if (hadValue_) {
    SetDefault(key_.get(), previous_);
  } else {
    RegDeleteValueW(key_.get(), nullptr);
  }
}
