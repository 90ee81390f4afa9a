/*
 * Reads map objects and the templates they are made from. readObjects charges the count and calls
 * readObject, which starts from a copy of the template if one is named and then lets applyNode
 * overwrite what the instance states. Templates are parsed once per resolved path and kept in the
 * session, with their properties shared by the copies. Object counts and held bytes come off
 * session-wide budgets, and a gid taken from a template is converted to the map's numbering before
 * it is resolved.
 */
#include "engine/tmx/ObjectReader.h"

#include "engine/core/Log.h"
#include "engine/tmx/Gid.h"
#include "engine/tmx/Map.h"
#include "engine/tmx/Paths.h"
#include "engine/tmx/PropertyReader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

namespace eng::tmx {
namespace {

std::vector<eng::Vec2> readPoints(const Context& c, std::string_view text) {
  std::vector<eng::Vec2> points;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::strchr(" \t\r\n", text[i])) ++i;
    if (i == text.size()) break;
    std::size_t end = i;
    while (end < text.size() && !std::strchr(" \t\r\n", text[end])) ++end;
    const std::string_view pair = text.substr(i, end - i);
    const std::size_t comma = pair.find(',');
    const auto x = comma == std::string_view::npos ? std::nullopt : parseNumber(pair.substr(0, comma));
    const auto y = comma == std::string_view::npos ? std::nullopt : parseNumber(pair.substr(comma + 1));
    if (!x || !y) c.fail(cat("point ", quoted(pair), " is not x,y"));
    points.push_back({static_cast<float>(*x), static_cast<float>(*y)});
    i = end;
  }
  return points;
}

ObjectShape shapeNamed(std::string_view tag) {
  if (tag == "ellipse") return ObjectShape::Ellipse;
  if (tag == "point") return ObjectShape::Point;
  if (tag == "polygon") return ObjectShape::Polygon;
  if (tag == "polyline") return ObjectShape::Polyline;
  if (tag == "text") return ObjectShape::Text;
  // Rectangle doubles as the answer for tags that name no shape, and applyNode skips such
  // children.
  return ObjectShape::Rectangle;
}

// Sets what `node` states and leaves the rest, so a template instance only
// overrides the attributes it writes. One pass over the attributes and the
// children: maps hold many objects.
void applyNode(Context& c, pugi::xml_node node, Object& o) {
  bool typed = false;  // "type" wins over "class" when a file has both
  for (pugi::xml_attribute a : node.attributes()) {
    const std::string_view name = a.name();
    if (name == "id") {
      o.id = static_cast<int>(readInteger(c, a, o.id, 0, INT_MAX));
    } else if (name == "name") {
      o.name = a.value();
    } else if (name == "type" || (name == "class" && !typed)) {
      // Works in either order: a later type overwrites a class, and a later class is skipped.
      // typed starts false on each call, so an instance stating just a class still replaces its
      // template's type.
      o.type = a.value();
      typed = typed || name == "type";
    } else if (name == "x") {
      o.x = readFloat(c, a, o.x);
    } else if (name == "y") {
      o.y = readFloat(c, a, o.y);
    } else if (name == "width") {
      o.width = readFloat(c, a, o.width);
    } else if (name == "height") {
      o.height = readFloat(c, a, o.height);
    } else if (name == "rotation") {
      o.rotation = readFloat(c, a, o.rotation);
    } else if (name == "visible") {
      o.visible = readFlag(c, a, o.visible);
    } else if (name == "gid") {
      o.gid = static_cast<std::uint32_t>(readInteger(c, a, o.gid, 0, UINT32_MAX));
    }
  }
  if (node.child("properties")) mergeProperties(o.properties, readProperties(c, node));
  for (pugi::xml_node child : node.children()) {
    const std::string_view tag = child.name();
    if (tag == "properties") continue;
    const ObjectShape shape = shapeNamed(tag);
    // Skipping keeps the shape copied from a template when the instance names none.
    if (shape == ObjectShape::Rectangle) continue;
    o.shape = shape;
    if (shape == ObjectShape::Polygon || shape == ObjectShape::Polyline) o.points = readPoints(c, attribute(child, "points"));
    if (shape == ObjectShape::Text) o.text = child.text().get();
  }
}

const TemplateEntry& readTemplate(Context& c, std::string_view reference) {
  Session& session = c.session();
  Context::Scope scope(c, "template", reference);
  std::string problem;
  const auto path = resolveReference(c.folder(), reference, session.roots, problem);
  if (!path) c.fail(problem);
  // The key is the resolved path, so different spellings of a reference that resolve to one file
  // share an entry.
  if (const auto it = session.templates.find(*path); it != session.templates.end()) return it->second;

  TemplateEntry entry;
  const pugi::xml_document doc = readXmlFile(c, *path);
  // tc is the context for the template's path, and the tileset source is resolved against its
  // folder, not against that of c.
  c.readReferenced(*path, [&](Context& tc) {
    const pugi::xml_node root = doc.child("template");
    const pugi::xml_node objectNode = root.child("object");
    if (!root || !objectNode) tc.fail("not an object template (no <template> with an <object>)");
    auto object = std::make_shared<Object>();
    applyNode(tc, objectNode, *object);
    // Every object made from the template shares its properties.
    object->properties.inherited = std::make_shared<const Properties>(std::move(object->properties));
    // The move leaves the old list in an unspecified state; clearing it makes sure the properties
    // are held just once, in the inherited set.
    object->properties.list.clear();
    if (const pugi::xml_node ts = root.child("tileset")) {
      const auto tsPath = resolveReference(tc.folder(), attribute(ts, "source"), session.roots, problem);
      if (!tsPath) tc.fail(cat("tileset: ", problem));
      entry.tilesetSource = *tsPath;
      entry.tilesetFirstGid = static_cast<std::uint32_t>(readInteger(tc, ts, "firstgid", 1, 1, kGidMask));
    }
    entry.object = std::move(object);
  });
  return session.templates.emplace(*path, std::move(entry)).first->second;
}

// A template's tile refers to its own copy of the tileset; the map holds
// the same tileset under its own firstgid.
std::uint32_t mapTemplateGid(const Context& c, const TemplateEntry& t, std::uint32_t raw, const Map& map) {
  const Gid g = decodeGid(raw);
  for (const Tileset& ts : map.tilesets) {
    if (ts.source != t.tilesetSource || g.id < t.tilesetFirstGid) continue;
    // Tile 5 under the template's firstgid 1, with the map's firstgid 101, becomes 5 - 1 + 101 =
    // 105. The 64-bit sum cannot wrap, so the check against the mask sees the true value.
    const std::uint64_t id = std::uint64_t{g.id} - t.tilesetFirstGid + ts.firstGid;
    if (id > kGidMask) break;
    // Puts back all four high bits, including the hexagonal one, which decodeGid drops.
    return (raw & ~kGidMask) | static_cast<std::uint32_t>(id);
  }
  c.fail(cat("its template's tileset ", quoted(t.tilesetSource), " is not one of the map's tilesets"));
}

}  // namespace

// What an object holds beyond its fixed size: checked against the map's
// budget before a template's copy is made, after an object's own reading.
std::int64_t heldBytes(const Object& o) {
  return static_cast<std::int64_t>(o.name.size() + o.type.size() + o.text.size() + o.templateFile.size() +
                                   o.points.size() * sizeof(eng::Vec2));
}

Object readObject(Context& c, pugi::xml_node node, const Map* map) {
  const std::string_view id = attribute(node, "id");
  Context::Scope scope(c, "object", id.empty() ? "?" : id, Context::Scope::Style::Plain);
  Session& session = c.session();
  const std::int64_t byteLimit = c.limits().maxObjectBytes;
  Object o;
  if (const std::string_view reference = attribute(node, "template"); !reference.empty()) {
    const TemplateEntry& t = readTemplate(c, reference);
    // Charged per copy and before copying: a template with 100000 bytes of text used 1000 times
    // would take 100 million bytes, past the default limit of 67108864.
    c.spend(session.objectBytesLeft, heldBytes(*t.object), "bytes of object data", byteLimit);
    o = *t.object;  // the properties stay shared
    o.templateFile = reference;
    // A gid written on the instance already uses the map's numbering; one taken from the template
    // does not.
    if (o.gid != 0 && map && !hasAttribute(node, "gid")) o.gid = mapTemplateGid(c, t, o.gid, *map);
  }
  // Only the growth is charged below, as the template's part is paid for: going from 100 to 130
  // bytes costs 30, and shrinking refunds nothing.
  const std::int64_t before = heldBytes(o);
  applyNode(c, node, o);
  c.spend(session.objectBytesLeft, std::max<std::int64_t>(0, heldBytes(o) - before), "bytes of object data",
          byteLimit);
  if (o.gid != 0 && map) {
    const TileRef tile = map->resolve(o.gid);
    if (tile.empty()) c.fail(cat("tile gid ", o.gid & kGidMask, " is beyond every tileset"));
    // The tile's size is filled in just when both are 0; a single 0 is kept.
    if (o.width == 0 && o.height == 0) {
      o.width = static_cast<float>(tile.source.width);
      o.height = static_cast<float>(tile.source.height);
    }
  }
  return o;
}

std::vector<Object> readObjects(Context& c, pugi::xml_node group, const Map* map) {
  std::vector<Object> objects;
  const auto range = group.children("object");
  const auto count = std::distance(range.begin(), range.end());
  // Charged before the reserve, so a count past the limit fails without memory being set aside for
  // it.
  c.spend(c.session().objectsLeft, count, "objects", c.limits().maxObjects);
  objects.reserve(static_cast<std::size_t>(count));
  for (pugi::xml_node node : range) objects.push_back(readObject(c, node, map));
  return objects;
}

}  // namespace eng::tmx
