// Makes the shell open documents of one kind with the recorder while it
// lives, so that what the launcher hands the shell can be seen.
#pragma once

#include "handle.h"

#include <filesystem>
#include <string>

class TAssociation {
public:
  // `extension` with its dot: L".html".
  TAssociation(const std::wstring& extension, const std::filesystem::path& recorder);
  TAssociation(const TAssociation&) = delete;
  TAssociation& operator=(const TAssociation&) = delete;
  // Puts back what the extension's key held before.
  ~TAssociation();

private:
  std::wstring extension_;
  std::wstring handler_;
  TRegKey key_;
  bool created_ = false;
  bool hadValue_ = false;
  std::wstring previous_;
};
