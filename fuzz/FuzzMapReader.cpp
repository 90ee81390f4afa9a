// libFuzzer target for the map and tileset reader.
//
// One input is up to three files, split at lines of "----": the map, then
// the tileset every .tsx reference reads, then the template every .tx
// reference reads. Every .png a file names exists and measures 256x256.
// Besides memory faults (AddressSanitizer) the target checks what a level
// builder relies on after a successful read: positive sizes, every cell
// resolving inside its image, object rectangles finite and bounded, and
// the object limit kept; a refusal must name the map.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/tmx/Loader.h"

namespace {

constexpr const char* kMapPath = "data/levels/fuzz.tmx";

class FuzzFiles final : public eng::tmx::FileAccess {
 public:
  std::string tileset, templ;

  bool read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& problem) const override {
    const std::string* source = path.ends_with(".tsx") ? &tileset : path.ends_with(".tx") ? &templ : nullptr;
    if (!source) {
      problem = "file not found";
      return false;
    }
    if (source->size() > maxBytes) {
      problem = "file is larger than the limit";
      return false;
    }
    text = *source;
    return true;
  }
  bool exists(const std::string& path) const override {
    return path.ends_with(".png") || path.ends_with(".tsx") || path.ends_with(".tx");
  }
  bool readHead(const std::string& path, std::size_t bytes, std::string& head) const override {
    if (!path.ends_with(".png")) return false;
    static const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\0\0\0\x01\0", 24);
    head = png.substr(0, bytes);
    return true;
  }
};

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "map reader invariant broken: %s\n", what);
  std::abort();
}

void check(bool ok, const char* what) {
  if (!ok) broken(what);
}

bool sane(float v) { return std::isfinite(v) && std::fabs(v) <= 1e10f; }

void checkMap(const eng::tmx::Map& map, const eng::tmx::Limits& limits) {
  check(map.tileWidth >= 1 && map.tileHeight >= 1, "tile size not positive");
  check(map.infinite || (map.width >= 1 && map.height >= 1), "map size not positive");
  check(map.width <= limits.maxSide && map.height <= limits.maxSide, "map side past the limit");
  std::int64_t objects = 0, cells = 0;
  map.forEachLayer([&](const eng::tmx::Layer& layer) {
    if (layer.kind == eng::tmx::LayerKind::Tiles) {
      const eng::tmx::TileGrid& g = layer.tiles;
      cells += std::int64_t{g.width} * g.height;
      for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
          const eng::tmx::TileRef t = map.cell(layer, x, y);
          if (t.empty() || !t.image || t.image->width == 0 || t.image->height == 0) continue;
          check(t.source.x >= 0 && t.source.y >= 0 && t.source.width >= 0 && t.source.height >= 0,
                "negative source rectangle");
          if (!t.tileset->isCollection())
            check(std::int64_t{t.source.x} + t.source.width <= t.image->width &&
                      std::int64_t{t.source.y} + t.source.height <= t.image->height,
                  "tile reaches past its image");
        }
      }
    }
    if (layer.kind == eng::tmx::LayerKind::Objects) {
      objects += static_cast<std::int64_t>(layer.objects.size());
      for (const eng::tmx::Object& o : layer.objects) {
        const eng::tmx::LevelObject lo = map.levelObject(layer, o);
        check(sane(lo.rect.x) && sane(lo.rect.y) && sane(lo.rect.w) && sane(lo.rect.h),
              "object rectangle not finite or absurd");
        lo.property("1");
      }
    }
  });
  check(objects <= limits.maxObjects, "more objects than the limit");
  check(cells <= limits.maxMapCells, "more cells than the limit");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::setLogQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::string_view parts[3];
  std::string_view rest = all;
  for (int i = 0; i < 3; ++i) {
    const std::size_t cut = i < 2 ? rest.find("\n----\n") : std::string_view::npos;
    parts[i] = rest.substr(0, cut);
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 6);
  }
  FuzzFiles files;
  files.tileset = std::string(parts[1]);
  files.templ = std::string(parts[2]);
  eng::tmx::LoadOptions options;
  options.files = &files;
  options.root = "data";
  // The game's own limits: a level is small, and so must the fuzzed maps be
  // for the fuzzer to stay fast.
  options.limits.maxLayerCells = 1 << 18;
  options.limits.maxMapCells = 1 << 20;
  options.limits.maxFileBytes = 1 << 20;
  const eng::tmx::LoadResult result = eng::tmx::loadMapFromString(parts[0], kMapPath, options);
  if (result) {
    checkMap(*result.map, options.limits);
  } else {
    check(result.error.starts_with(kMapPath), "a refusal that does not name the map");
  }
  return 0;
}
