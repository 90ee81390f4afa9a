/*
 * Turns <properties> elements into a list of typed properties. readProperties checks the depth,
 * counts the entries and charges them to the session's budget, then has readBlock convert each
 * one; a class property leads back into readProperties for its members, one level deeper. Later
 * blocks are gathered apart and joined on by mergeProperties. Bad input ends in c.fail, which does
 * not return.
 */
#include "engine/tmx/PropertyReader.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace eng::tmx {
namespace {

// An empty word counts as string. An unknown word gives nullopt, which readBlock turns into an
// error.
std::optional<PropertyType> typeNamed(std::string_view word) {
  if (word.empty() || word == "string") return PropertyType::String;
  if (word == "int") return PropertyType::Int;
  if (word == "float") return PropertyType::Float;
  if (word == "bool") return PropertyType::Bool;
  if (word == "color") return PropertyType::Color;
  if (word == "file") return PropertyType::File;
  if (word == "object") return PropertyType::Object;
  if (word == "class") return PropertyType::Class;
  return std::nullopt;
}

// Fills the typed members from `p.value`. An empty value means the type's
// default, as the editor leaves it for unset numbers and colours.
void fillTypedValue(const Context& c, Property& p) {
  const std::string& v = p.value;
  switch (p.type) {
    case PropertyType::Int:
    case PropertyType::Object: {
      const auto n = v.empty() ? std::optional<std::int64_t>(0) : parseInteger(v);
      // The dereference below relies on fail not returning.
      if (!n) c.fail(cat(quoted(v), " is not a whole number"));
      p.intValue = *n;
      // Object ids get the floating-point copy too, since both types share this case.
      p.floatValue = static_cast<double>(*n);
      break;
    }
    case PropertyType::Float: {
      const auto n = v.empty() ? std::optional<double>(0) : parseNumber(v);
      if (!n) c.fail(cat(quoted(v), " is not a number"));
      p.floatValue = *n;
      break;
    }
    case PropertyType::Bool:
      if (v == "true" || v == "1") {
        p.boolValue = true;
      } else if (!v.empty() && v != "false" && v != "0") {
        c.fail(cat(quoted(v), " is not true or false"));
      }
      p.intValue = p.boolValue ? 1 : 0;
      break;
    case PropertyType::Color: {
      const auto color = v.empty() ? std::optional<eng::Color>(eng::Color::clear()) : parseColor(v);
      if (!color) c.fail(cat(quoted(v), " is not a colour"));
      p.color = *color;
      break;
    }
    case PropertyType::String:
    case PropertyType::File:
    case PropertyType::Class: break;
  }
}

}  // namespace

namespace {

// Appends to `out` in document order and does not look for repeated names; replacing is left to
// mergeProperties.
void readBlock(Context& c, pugi::xml_node list, int depth, std::vector<Property>& out) {
  for (pugi::xml_node node : list.children("property")) {
    Property p;
    p.name = attribute(node, "name");
    Context::Scope scope(c, "property", attribute(node, "name"));
    const std::string_view typeWord = attribute(node, "type");
    const auto t = typeNamed(typeWord);
    if (!t) c.fail(cat("unknown property type ", quoted(typeWord)));
    p.type = *t;
    p.propertyType = attribute(node, "propertytype");
    // A multi-line string is written as the element's text instead of a value attribute.
    p.value = hasAttribute(node, "value") ? attribute(node, "value") : std::string_view(node.text().get());
    if (p.type == PropertyType::Class) {
      // A class element's own text is not its value, so whatever was picked up above is dropped
      // before the members are read.
      p.value.clear();
      // The nested call charges the members to the same session budget, because the count made by
      // the caller covers direct children only.
      p.members = readProperties(c, node, depth + 1).list;
    }
    fillTypedValue(c, p);
    out.push_back(std::move(p));
  }
}

}  // namespace

Properties readProperties(Context& c, pugi::xml_node owner, int depth) {
  Properties out;
  const pugi::xml_node first = owner.child("properties");
  if (!first) return out;
  // Bounds the recursion through readBlock. A depth equal to maxDepth still passes.
  if (depth > c.limits().maxDepth) c.fail(cat("class properties nested deeper than ", c.limits().maxDepth));
  // Counted before any is read: the budget holds whatever the file claims.
  std::int64_t count = 0;
  for (pugi::xml_node list = first; list; list = list.next_sibling("properties"))
    count += static_cast<std::int64_t>(std::distance(list.children("property").begin(), list.children("property").end()));
  Session& session = c.session();
  c.spend(session.propertiesLeft, count, "properties", c.limits().maxProperties);
  out.list.reserve(static_cast<std::size_t>(count));

  readBlock(c, first, depth, out.list);
  if (!first.next_sibling("properties")) return out;
  // Further blocks (the editor writes one, hand-made files may have more)
  // add to the first; a name given again takes the later value.
  Properties more;
  for (pugi::xml_node list = first.next_sibling("properties"); list; list = list.next_sibling("properties"))
    readBlock(c, list, depth, more.list);
  mergeProperties(out, std::move(more));
  return out;
}

void mergeProperties(Properties& base, Properties extra) {
  // Only `list` is taken from `extra`; its `inherited` pointer is not carried over.
  if (base.list.empty()) {
    base.list = std::move(extra.list);
    return;
  }
  std::unordered_map<std::string, std::size_t> index;
  index.reserve(base.list.size() + extra.list.size());
  // emplace keeps the first index for a repeated name, which is also the entry Properties::find
  // returns.
  for (std::size_t i = 0; i < base.list.size(); ++i) index.emplace(base.list[i].name, i);
  for (Property& p : extra.list) {
    // The size before push_back is the index a new entry will get. Replacing keeps the old
    // position: base a=1, b=2 with extra b=3, c=4 gives a=1, b=3, c=4.
    const auto [it, added] = index.emplace(p.name, base.list.size());
    if (added) {
      base.list.push_back(std::move(p));
    } else {
      base.list[it->second] = std::move(p);
    }
  }
}

}  // namespace eng::tmx
