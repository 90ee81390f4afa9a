/*
 * Turns file references into normalised paths and decides whether they may be used.
 * resolveReference refuses empty and absolute references, joins the rest to the base folder,
 * normalises the result and accepts it when isInside holds for at least one root. Both sides of
 * that test go through normal(), so two spellings of one folder compare alike.
 */
#include "engine/tmx/Paths.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace eng::tmx {
namespace fs = std::filesystem;
namespace {

// Normalising "a/b/" keeps the final slash, so the loop cuts it back to "a/b"; "/" has no relative
// part and stays. "." becomes the empty path, which stands for the current folder here.
fs::path normal(std::string_view path) {
  fs::path p = fs::path(path).lexically_normal();
  while (!p.empty() && !p.has_filename() && p.has_relative_path()) p = p.parent_path();
  if (p == ".") return {};
  return p;
}

bool looksAbsolute(std::string_view reference) {
  if (reference.empty()) return false;
  if (reference[0] == '/' || reference[0] == '\\') return true;
  // A drive letter ("C:...") means an absolute path on another system.
  return reference.size() >= 2 && reference[1] == ':';
}

}  // namespace

std::string directoryOf(std::string_view file) { return fs::path(file).parent_path().generic_string(); }

std::string normalPath(std::string_view path) { return normal(path).generic_string(); }

bool isInside(std::string_view path, std::string_view root) {
  const fs::path p = normal(path);
  const fs::path r = normal(root);
  // For "data/tiles/a.tsx", root "data" gives "tiles/a.tsx", which is inside; root "data/maps"
  // gives "../tiles/a.tsx", which is not.
  fs::path rel = r.empty() ? p : p.lexically_relative(r);
  if (r.empty() && p.is_absolute()) return false;
  if (rel.empty() && !p.empty()) return false;  // no relation at all (absolute against relative)
  return rel.empty() || *rel.begin() != "..";
}

std::optional<std::string> resolveReference(std::string_view baseDir, std::string_view reference,
                                            std::string_view root, std::string& problem) {
  return resolveReference(baseDir, reference, std::vector<std::string>{std::string(root)}, problem);
}

std::optional<std::string> resolveReference(std::string_view baseDir, std::string_view reference,
                                            const std::vector<std::string>& roots, std::string& problem) {
  if (reference.empty()) {
    problem = "empty file reference";
    return std::nullopt;
  }
  if (looksAbsolute(reference)) {
    problem = cat("'", reference, "' is an absolute path");
    return std::nullopt;
  }
  // The join comes before normalising so that ".." parts can cancel against the base folder before
  // the roots are tested.
  const std::string joined = normalPath((fs::path(baseDir) / fs::path(reference)).generic_string());
  const auto inside = [&](const std::string& root) { return isInside(joined, root); };
  if (joined.empty() || roots.empty() || !std::any_of(roots.begin(), roots.end(), inside)) {
    const std::string& root = roots.empty() ? std::string() : roots.front();
    problem = cat("'", reference, "' leaves the allowed folder '", root.empty() ? "." : root, "'");
    return std::nullopt;
  }
  return joined;
}

}  // namespace eng::tmx
