// TIniFile: the menu file on disk, read and replaced whole through the file
// store (base/fileio.h); its text in memory is a TIniText.
#pragma once

#include <memory>
#include <optional>

#include "base/fileio.h"
#include "base/path.h"
#include "core/initext.h"

// The menu file object: a path and the store that reads and replaces the file.
// Nothing is read when it is created and the file is not held open.
class TIniFile {
public:
  explicit TIniFile(TPath fileName,
                    std::shared_ptr<TFileStore> store = std::make_shared<TPlatformFileStore>());

  const TPath& FileName() const { return fileName_; }

  // Reads the file once; a missing or unreadable file gives an empty text.
  TIniText Load() const;

  // Starts a save from the file as it is now: its text, or an empty text for a
  // missing file; none when the file exists but cannot be read.
  std::optional<TIniText> LoadForSave() const;

  // Replaces the file with the text in one step; false when that failed, in
  // which case the file is left as it was.
  bool Save(const TIniText& text) const;

private:
  TPath fileName_;
  std::shared_ptr<TFileStore> store_;
};
