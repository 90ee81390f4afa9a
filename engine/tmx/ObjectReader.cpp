#include "engine/tmx/ObjectReader.h"

#include "engine/core/Log.h"
#include "engine/tmx/Gid.h"
#include "engine/tmx/Map.h"
#include "engine/tmx/Paths.h"
#include "engine/tmx/PropertyReader.h"

#include <climits>
#include <cstring>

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

// Sets what `node` states and leaves the rest, so a template instance only
// overrides the attributes it writes.
void applyNode(Context& c, pugi::xml_node node, Object& o) {
  o.id = readInt(c, node, "id", o.id, 0, INT_MAX);
  if (hasAttribute(node, "name")) o.name = attribute(node, "name");
  if (hasAttribute(node, "type")) {
    o.type = attribute(node, "type");
  } else if (hasAttribute(node, "class")) {
    o.type = attribute(node, "class");
  }
  o.x = readFloat(c, node, "x", o.x);
  o.y = readFloat(c, node, "y", o.y);
  o.width = readFloat(c, node, "width", o.width);
  o.height = readFloat(c, node, "height", o.height);
  o.rotation = readFloat(c, node, "rotation", o.rotation);
  o.visible = readFlag(c, node, "visible", o.visible);
  o.gid = static_cast<std::uint32_t>(readInteger(c, node, "gid", o.gid, 0, UINT32_MAX));
  if (node.child("ellipse")) o.shape = ObjectShape::Ellipse;
  if (node.child("point")) o.shape = ObjectShape::Point;
  for (const char* kind : {"polygon", "polyline"}) {
    if (const pugi::xml_node shape = node.child(kind)) {
      o.shape = std::strcmp(kind, "polygon") == 0 ? ObjectShape::Polygon : ObjectShape::Polyline;
      o.points = readPoints(c, attribute(shape, "points"));
    }
  }
  if (const pugi::xml_node text = node.child("text")) {
    o.shape = ObjectShape::Text;
    o.text = text.text().get();
  }
  mergeProperties(o.properties, readProperties(c, node));
}

const TemplateEntry& readTemplate(Context& c, std::string_view reference) {
  Session& session = c.session();
  Context::Scope scope(c, cat("template ", quoted(reference)));
  std::string problem;
  const auto path = resolveReference(c.folder(), reference, session.root, problem);
  if (!path) c.fail(problem);
  if (const auto it = session.templates.find(*path); it != session.templates.end()) return it->second;

  TemplateEntry entry;
  const pugi::xml_document doc = readXmlFile(c, *path);
  c.readReferenced(*path, [&](Context& tc) {
    const pugi::xml_node root = doc.child("template");
    const pugi::xml_node objectNode = root.child("object");
    if (!root || !objectNode) tc.fail("not an object template (no <template> with an <object>)");
    auto object = std::make_shared<Object>();
    applyNode(tc, objectNode, *object);
    if (const pugi::xml_node ts = root.child("tileset")) {
      const auto tsPath = resolveReference(tc.folder(), attribute(ts, "source"), session.root, problem);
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
    const std::uint64_t id = std::uint64_t{g.id} - t.tilesetFirstGid + ts.firstGid;
    if (id > kGidMask) break;
    return (raw & ~kGidMask) | static_cast<std::uint32_t>(id);
  }
  c.fail(cat("its template's tileset ", quoted(t.tilesetSource), " is not one of the map's tilesets"));
}

}  // namespace

Object readObject(Context& c, pugi::xml_node node, const Map* map) {
  Context::Scope scope(c, cat("object ", attribute(node, "id").empty() ? "?" : attribute(node, "id")));
  Object o;
  if (hasAttribute(node, "template")) {
    o.templateFile = attribute(node, "template");
    const TemplateEntry& t = readTemplate(c, o.templateFile);
    o = *t.object;
    o.templateFile = attribute(node, "template");
    if (o.gid != 0 && map && !hasAttribute(node, "gid")) o.gid = mapTemplateGid(c, t, o.gid, *map);
  }
  applyNode(c, node, o);
  if (o.gid != 0 && map) {
    const TileRef tile = map->resolve(o.gid);
    if (tile.empty()) c.fail(cat("tile gid ", o.gid & kGidMask, " is beyond every tileset"));
    if (o.width == 0 && o.height == 0) {
      o.width = static_cast<float>(tile.source.width);
      o.height = static_cast<float>(tile.source.height);
    }
  }
  return o;
}

std::vector<Object> readObjects(Context& c, pugi::xml_node group, const Map* map) {
  std::vector<Object> objects;
  for (pugi::xml_node node : group.children("object")) objects.push_back(readObject(c, node, map));
  return objects;
}

}  // namespace eng::tmx
