/*
 * Looks names up by linear scan, own list first, then recursively through `inherited`; an absent
 * name reads as empty text.
 */
#include "engine/tmx/Property.h"

namespace eng::tmx {

const Property* Properties::find(std::string_view name) const {
  for (const Property& p : list)
    if (p.name == name) return &p;
  return inherited ? inherited->find(name) : nullptr;
}

std::string Properties::text(std::string_view name) const {
  const Property* p = find(name);
  return p ? p->value : std::string();
}

}  // namespace eng::tmx
