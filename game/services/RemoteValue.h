#pragma once
// RemoteValue: one value of the remote key set, read in the type of the
// field it is meant for. Each reading refuses what does not fit instead of
// guessing: a word for a number, a fraction or an out-of-range number for
// an int, a non-finite number, an over-long text. The reason goes into
// `why` so the caller can log it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace MSDK {

class RemoteValue {
 public:
  /// Longest text a remote value may carry.
  static constexpr std::size_t kMaxTextBytes = 4096;

  RemoteValue() = default;
  explicit RemoteValue(nlohmann::json v) : value_(std::move(v)) {}

  std::optional<std::string> AsString(std::string& why) const;
  std::optional<double> AsDouble(std::string& why) const;
  std::optional<std::int64_t> AsLong(std::string& why) const;
  /// A JSON object, given as one or as a text holding one.
  std::optional<nlohmann::json> AsObject(std::string& why) const;

  const nlohmann::json& json() const { return value_; }

 private:
  nlohmann::json value_;
};

using RemoteValues = std::map<std::string, RemoteValue>;

/// Parses a text strictly as a decimal number / integer (the whole text).
std::optional<double> ParseNumber(const std::string& text);
std::optional<std::int64_t> ParseInteger(const std::string& text);

/// Reads a fetched body: a JSON object of keys. Nothing when it is not one.
std::optional<RemoteValues> ParseRemoteBody(const std::string& body, std::string& why);

}  // namespace MSDK
