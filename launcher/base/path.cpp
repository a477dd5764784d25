/*
 * Splits and joins paths as plain text, without asking the file system. The folder keeps its
 * closing separator, so folder and name put together give the path back. The extension is looked
 * for in the name alone.
 */
#include "base/path.h"

#include "base/textcodec.h"

namespace {

bool IsSeparator(TPathChar c) {
#ifdef _WIN32
  return c == L'\\' || c == L'/' || c == L':'; // a drive's colon ends its folder too
#else
  return c == '/';
#endif
}

// Where the name begins: behind the last separator, or at 0.
std::size_t NameStart(const TPathString& text) {
  for (std::size_t i = text.size(); i > 0; --i) {
    if (IsSeparator(text[i - 1])) return i;
  }
  return 0;
}

// Where the extension's dot is within the whole text, or npos.
std::size_t ExtensionStart(const TPathString& text) {
  const std::size_t name = NameStart(text);
  const std::size_t dot = text.rfind(TPathChar('.'));
  // A dot at or before the name's start begins no extension: ".profile" has none, and in "a.b/c"
  // the dot at 1 lies before the name at 4.
  if (dot == TPathString::npos || dot <= name) return TPathString::npos;
  if (text.size() - name == 2 && text[name] == '.') return TPathString::npos; // ".."
  return dot;
}

} // namespace

TPath TPath::Folder() const {
  return TPath(text_.substr(0, NameStart(text_)));
}

TPathString TPath::Name() const {
  return text_.substr(NameStart(text_));
}

TPath TPath::WithExtension(TPathView ext) const {
  const std::size_t dot = ExtensionStart(text_);
  // Without an extension dot is npos and the whole text is kept, so "menu" with ".bak" gives
  // "menu.bak".
  TPathString text = text_.substr(0, dot);
  text.append(ext);
  return TPath(std::move(text));
}

TPath TPath::operator/(TPathView name) const {
  TPathString text = text_;
  if (!text.empty() && !IsSeparator(text.back())) text.push_back(kPathSeparator);
  text.append(name);
  return TPath(std::move(text));
}

std::string PathToText(const TPath& path) {
#ifdef _WIN32
  return Utf16ToUtf8(path.native());
#else
  return path.native();
#endif
}

TPath TextToPath(std::string_view text) {
#ifdef _WIN32
  return TPath(Utf8ToUtf16(text));
#else
  return TPath(TPathString(text));
#endif
}
