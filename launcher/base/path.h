// A file path over the platform's own string: wide on Windows, bytes
// elsewhere. Only what the programs do with paths: join, folder, name,
// extension. The library's path type would bring its locale and stream
// machinery into the Windows programs, several times their own size.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#ifdef _WIN32
using TPathChar = wchar_t;
inline constexpr wchar_t kPathSeparator = L'\\';
#else
using TPathChar = char;
inline constexpr char kPathSeparator = '/';
#endif
using TPathString = std::basic_string<TPathChar>;
using TPathView = std::basic_string_view<TPathChar>;

class TPath {
public:
  TPath() = default;
  TPath(TPathString text) : text_(std::move(text)) {}
  TPath(TPathView text) : text_(text) {}
  TPath(const TPathChar* text) : text_(text) {}
  // Any other path type over the same string (the library's, in tests and
  // native tools) converts by its native text.
  template <class P>
  requires(!std::convertible_to<const P&, TPathView> &&
           requires(const P& p) {
             { p.native() } -> std::convertible_to<const TPathString&>;
           }) TPath(const P& path)
      : text_(path.native()) {}

  const TPathString& native() const noexcept { return text_; }
  const TPathChar* c_str() const noexcept { return text_.c_str(); }
  bool empty() const noexcept { return text_.empty(); }

  // The folder part up to and including the separator that ends it; empty for
  // a bare name.
  TPath Folder() const;
  // The part behind the last separator.
  TPathString Name() const;
  // The same path with the name's extension (from its last dot beyond the
  // name's first character) replaced; ext begins with a dot.
  TPath WithExtension(TPathView ext) const;
  // The name put behind the path, with a separator between them unless the
  // path is empty or already ends with one.
  TPath operator/(TPathView name) const;

  friend bool operator==(const TPath&, const TPath&) = default;

private:
  TPathString text_;
};

// The UTF-8 text of a path and back. A wide path converts as UTF-16, losing
// nothing; elsewhere the native bytes pass unchanged.
std::string PathToText(const TPath& path);
TPath TextToPath(std::string_view text);
