#include "engine/tmx/PropertyReader.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace eng::tmx {
namespace {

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
      if (!n) c.fail(cat(quoted(v), " is not a whole number"));
      p.intValue = *n;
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

Properties readProperties(Context& c, pugi::xml_node owner, int depth) {
  Properties out;
  const pugi::xml_node list = owner.child("properties");
  if (!list) return out;
  if (depth > c.limits().maxDepth) c.fail(cat("class properties nested deeper than ", c.limits().maxDepth));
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
      p.value.clear();
      p.members = readProperties(c, node, depth + 1).list;
    }
    fillTypedValue(c, p);
    out.list.push_back(std::move(p));
  }
  return out;
}

void mergeProperties(Properties& base, Properties extra) {
  if (base.empty()) {
    base = std::move(extra);
    return;
  }
  for (Property& p : extra.list) {
    const auto same = std::find_if(base.list.begin(), base.list.end(), [&](const Property& b) { return b.name == p.name; });
    if (same != base.list.end()) {
      *same = std::move(p);
    } else {
      base.list.push_back(std::move(p));
    }
  }
}

}  // namespace eng::tmx
