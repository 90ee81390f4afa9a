/*
 * Builds the whole map document in one string stream and returns it as text. The header comes
 * first and already states the next free layer and object ids, so objects are counted before
 * anything is written. The tile layer follows in the level's chosen encoding, then one object
 * group per object layer, with ids handed out in writing order.
 */
#include "tools/levelgen/TmxWriter.h"

#include "engine/core/Log.h"
#include "engine/tmx/Base64.h"
#include "engine/tmx/Compression.h"

#include <sstream>

namespace levelgen {
namespace {

// Works character by character on the input, so the ampersands it inserts are not escaped again.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Level coordinates are in tiles and may be fractional: 1.5 becomes 48 pixels.
std::string pixels(float tiles) { return eng::cat(tiles * kTilePixels); }

void writeCsv(std::ostream& out, const Level& level) {
  out << "  <data encoding=\"csv\">\n";
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      out << level.gids[static_cast<std::size_t>(y * level.width + x)];
      // Every value but the very last gets a comma, row ends included: a 2x2 map has three.
      if (x + 1 < level.width || y + 1 < level.height) out << ',';
    }
    out << '\n';
  }
  out << "</data>\n";
}

void writeBase64Zlib(std::ostream& out, const Level& level) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(level.gids.size() * 4);
  // Each gid becomes four bytes, lowest first, whatever the host's byte order: 0x0102 gives 02 01
  // 00 00.
  for (std::uint32_t gid : level.gids)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(gid >> shift));
  out << "  <data encoding=\"base64\" compression=\"zlib\">\n   "
      << eng::tmx::base64Encode(eng::tmx::compress(eng::tmx::Compression::Zlib, bytes)) << "\n  </data>\n";
}

void writeObject(std::ostream& out, const MapObject& o, int id) {
  out << "  <object id=\"" << id << '"';
  if (!o.name.empty()) out << " name=\"" << escaped(o.name) << '"';
  out << " x=\"" << pixels(o.x) << "\" y=\"" << pixels(o.y) << "\" width=\"" << pixels(o.w) << "\" height=\""
      << pixels(o.h) << '"';
  // Without properties the element closes itself, so the closing tag below must not be reached.
  if (o.properties.empty()) {
    out << "/>\n";
    return;
  }
  out << ">\n   <properties>\n";
  for (const auto& [name, value] : o.properties)
    out << "    <property name=\"" << escaped(name) << "\" value=\"" << escaped(value) << "\"/>\n";
  out << "   </properties>\n  </object>\n";
}

}  // namespace

std::string writeTmx(const Level& level) {
  int objectCount = 0;
  // The tile layer takes id 1 and the object layers continue from 2, so three object layers use 2
  // to 4 and the next free id is 5.
  for (const ObjectLayer& l : level.layers) objectCount += static_cast<int>(l.objects.size());
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\""
      << " width=\"" << level.width << "\" height=\"" << level.height << "\" tilewidth=\"" << kTilePixels
      << "\" tileheight=\"" << kTilePixels << "\" infinite=\"0\" nextlayerid=\"" << level.layers.size() + 2
      << "\" nextobjectid=\"" << objectCount + 1 << "\">\n"
      << " <tileset firstgid=\"1\" source=\"" << escaped(level.tilesetRef) << "\"/>\n"
      << " <layer id=\"1\" name=\"tiles\" width=\"" << level.width << "\" height=\"" << level.height << "\">\n";
  if (level.encoding == Encoding::Csv) writeCsv(out, level);
  else writeBase64Zlib(out, level);
  out << " </layer>\n";
  // The object counter lives outside the loop because ids must be unique across the whole map, not
  // per layer.
  int layerId = 2, objectId = 1;
  for (const ObjectLayer& l : level.layers) {
    out << " <objectgroup id=\"" << layerId++ << "\" name=\"" << escaped(l.name) << "\">\n";
    for (const MapObject& o : l.objects) writeObject(out, o, objectId++);
    out << " </objectgroup>\n";
  }
  out << "</map>\n";
  return out.str();
}

}  // namespace levelgen
