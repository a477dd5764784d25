/*
 * Ties a path to a file store and moves whole texts between the store and TIniText. The two loads
 * differ only in how they treat a failed read: one hides it behind an empty text, the other
 * reports it so that no save starts from it.
 */
#include "core/inifile.h"

#include <utility>

TIniFile::TIniFile(TPath fileName, std::shared_ptr<TFileStore> store)
    : fileName_(std::move(fileName)), store_(std::move(store)) {}

TIniText TIniFile::Load() const {
  TFileContent content = store_->Read(fileName_);
  if (content.Status != TReadStatus::Ok) return TIniText();
  return TIniText(std::move(content.Bytes));
}

std::optional<TIniText> TIniFile::LoadForSave() const {
  TFileContent content = store_->Read(fileName_);
  switch (content.Status) {
  case TReadStatus::Ok:
    return std::optional<TIniText>(std::in_place, std::move(content.Bytes));
  case TReadStatus::Missing:
    return std::optional<TIniText>(std::in_place);
  case TReadStatus::Failed:
    break;
  }
  // Starting from nothing would wipe a file that merely could not be read.
  return std::nullopt;
}

bool TIniFile::Save(const TIniText& text) const {
  return store_->Replace(fileName_, text.Bytes());
}
