#pragma once
// Shared machinery of the TMX readers (internal to the loader): the reading
// session, the context that turns a problem into a message naming the file
// and where in it, and strict readers for attribute values.
//
// Readers report a problem by calling Context::fail, which throws a
// ParseError; the loader catches it at its boundary, so no exception leaves
// the public API.
#include "engine/core/Math.h"
#include "engine/tmx/LoadOptions.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng::tmx {

struct Object;

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A template file read once and reused by every object made from it.
struct TemplateEntry {
  std::shared_ptr<const Object> object;
  std::string tilesetSource;  // resolved path of its tileset, "" when none
  std::uint32_t tilesetFirstGid = 0;
};

/// State shared by every file read while loading one map.
struct Session {
  const LoadOptions& options;
  const FileAccess& files;
  std::vector<std::string> roots;  // the folders files may come from
  std::int64_t cellsLeft = 0;  // budget of tile layer cells for the whole map
  std::int64_t objectsLeft = 0;      // budgets of Limits::maxObjects, maxProperties
  std::int64_t propertiesLeft = 0;   // and maxObjectBytes, spent as they are read
  std::int64_t objectBytesLeft = 0;
  std::map<std::string, TemplateEntry> templates;
};

class Context {
 public:
  Context(Session& session, std::string file) : session_(session), file_(std::move(file)) {}

  Session& session() const { return session_; }
  const Limits& limits() const { return session_.options.limits; }
  const std::string& file() const { return file_; }
  /// The folder references in this file are relative to.
  std::string folder() const;

  /// Throws a ParseError "file: scope: scope: problem".
  [[noreturn]] void fail(std::string_view problem) const;

  /// Runs `body` with the context of the referenced file at `path`; a
  /// problem found there is reported with this file's context in front
  /// ("level.tmx: tileset 'a.tsx': tiles/a.tsx: tile 3: ...").
  void readReferenced(const std::string& path, const std::function<void(Context&)>& body) const;

  /// Takes `amount` from one of the session's budgets, or fails saying
  /// which limit (`what`, `limit`) the map passes, before anything is spent.
  void spend(std::int64_t& budget, std::int64_t amount, const char* what, std::int64_t limit) const;

  /// Names where reading is ("layer 'ground'") for as long as it lives.
  /// The label is put together only when a problem is reported, so the
  /// pieces it is given must outlive the scope.
  class Scope {
   public:
    enum class Style { Quoted, Plain };
    Scope(Context& context, const char* kind, std::string_view name, Style style = Style::Quoted)
        : context_(context) {
      context_.scopes_.push_back({{}, kind, name, style == Style::Quoted});
    }
    Scope(Context& context, std::string label) : context_(context) {
      context_.scopes_.push_back({std::move(label), nullptr, {}, false});
    }
    ~Scope() { context_.scopes_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Context& context_;
  };

 private:
  Session& session_;
  std::string file_;
  struct Label {
    std::string text;  // used when `kind` is null
    const char* kind;
    std::string_view name;
    bool quote;
  };
  std::vector<Label> scopes_;
};

/// Reads and parses a file the context's file refers to (the path already
/// resolved); a missing file or bad XML is reported by `referrer`.
pugi::xml_document readXmlFile(const Context& referrer, const std::string& path);

/// Text from a file for a message, cut short when long; quoted() adds quotes.
std::string shortened(std::string_view text);
std::string quoted(std::string_view text);

std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);  // finite values only
/// "#AARRGGBB", "#RRGGBB", the '#' optional.
std::optional<eng::Color> parseColor(std::string_view text);

std::string_view attribute(pugi::xml_node node, const char* name);
bool hasAttribute(pugi::xml_node node, const char* name);
// Each reader takes the attribute, or the element and the attribute's name,
// and gives `fallback` when the attribute is absent.

/// A whole number within [min, max].
std::int64_t readInteger(const Context& c, pugi::xml_attribute a, std::int64_t fallback, std::int64_t min,
                         std::int64_t max);
float readFloat(const Context& c, pugi::xml_attribute a, float fallback);
/// "1"/"0" (also "true"/"false").
bool readFlag(const Context& c, pugi::xml_attribute a, bool fallback);

inline std::int64_t readInteger(const Context& c, pugi::xml_node node, const char* name, std::int64_t fallback,
                                std::int64_t min, std::int64_t max) {
  return readInteger(c, node.attribute(name), fallback, min, max);
}
inline int readInt(const Context& c, pugi::xml_node node, const char* name, int fallback, int min, int max) {
  return static_cast<int>(readInteger(c, node.attribute(name), fallback, min, max));
}
inline float readFloat(const Context& c, pugi::xml_node node, const char* name, float fallback) {
  return readFloat(c, node.attribute(name), fallback);
}
inline bool readFlag(const Context& c, pugi::xml_node node, const char* name, bool fallback) {
  return readFlag(c, node.attribute(name), fallback);
}
std::optional<eng::Color> readColor(const Context& c, pugi::xml_node node, const char* name);

}  // namespace eng::tmx
