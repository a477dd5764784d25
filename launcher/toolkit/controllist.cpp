#include "toolkit/controllist.h"

#include "toolkit/control.h"

#include <algorithm>
#include <iterator>

namespace {

bool Siblings(const TControl* a, const TControl& b) noexcept {
  return a != &b && a->Parent() == b.Parent();
}

} // namespace

void TControlList::Remove(const TControl& control) noexcept {
  std::erase(items_, &control);
}

TControl* TControlList::FindById(int id) const noexcept {
  const auto found =
      std::find_if(items_.begin(), items_.end(), [id](TControl* c) { return c->Id() == id; });
  return found == items_.end() ? nullptr : *found;
}

int TControlList::FreeId() noexcept {
  while (FindById(nextId_))
    ++nextId_;
  return nextId_++;
}

int TControlList::TabIndex(const TControl& control) const noexcept {
  if (!control.IsInTabList()) return -1;
  int index = 0;
  for (const TControl* item : items_) {
    if (item == &control) return index;
    if (Siblings(item, control) && item->IsInTabList()) ++index;
  }
  return -1;
}

bool TControlList::MoveInTabList(TControl& control, int order) {
  const int current = TabIndex(control);
  if (current < 0) return false;
  std::vector<TControl*> list; // the tab list without the control
  for (TControl* item : items_)
    if (Siblings(item, control) && item->IsInTabList()) list.push_back(item);
  const int place = std::clamp(order, 0, static_cast<int>(list.size()));
  // Already there: the list would come out as it is.
  if (place == current) return false;
  std::erase(items_, &control);
  // At the top of its siblings, or right after the one that precedes it in
  // the new order, as the window is then stacked.
  auto at = items_.begin();
  if (place == 0)
    at = std::find_if(items_.begin(), items_.end(),
                      [&control](const TControl* c) { return Siblings(c, control); });
  else
    at = std::next(std::find(items_.begin(), items_.end(), list[static_cast<size_t>(place) - 1]));
  items_.insert(at, &control);
  return true;
}

TControl* TControlList::MadeSiblingBefore(const TControl& control) const noexcept {
  TControl* before = nullptr;
  for (TControl* item : items_) {
    if (item == &control) break;
    if (Siblings(item, control) && item->HandleAllocated()) before = item;
  }
  return before;
}

bool TControlList::MadeSiblingAfter(const TControl& control) const noexcept {
  const auto at = std::find(items_.begin(), items_.end(), &control);
  return at != items_.end() && std::any_of(std::next(at), items_.end(), [&control](TControl* c) {
           return Siblings(c, control) && c->HandleAllocated();
         });
}
