/*
 * Copies deployment values out of JSON text into the static members of StaticStrings, and builds
 * stored keys and store links. One table ties each token's name to its member:
 * LoadDeploymentSettings writes through it and LevelEventToken reads through it, so the two cannot
 * disagree on a name. A missing or refused value leaves its member as it was, so before a
 * successful load the tokens are empty and both store links come back empty.
 */
#include "game/core/StaticStrings.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

struct TokenField {
  std::string_view name;
  std::string* field;
};

// Every deployment string by its key in the configuration file.
const std::array<TokenField, 35>& tokenFields() {
  using S = StaticStrings;
  // Built on the first call and kept for the run. The pointers lead to static members, so the
  // loader can write through them although the table itself is const. The size is fixed at 35: a
  // row removed without lowering it would leave a last entry with an empty name and a null field.
  static const std::array<TokenField, 35> fields{{
      {"aj_inters_displayed", &S::aj_inters_displayed},     {"aj_inters_show", &S::aj_inters_show},
      {"aj_rewarded_displayed", &S::aj_rewarded_displayed}, {"aj_rewarded_show", &S::aj_rewarded_show},
      {"aj_inters_every_show", &S::aj_inters_every_show},
      {"aj_level_01_achieved", &S::aj_level_01_achieved},   {"aj_level_01_fail", &S::aj_level_01_fail},
      {"aj_level_01_start", &S::aj_level_01_start},         {"aj_level_02_achieved", &S::aj_level_02_achieved},
      {"aj_level_02_fail", &S::aj_level_02_fail},           {"aj_level_02_start", &S::aj_level_02_start},
      {"aj_level_03_achieved", &S::aj_level_03_achieved},   {"aj_level_03_fail", &S::aj_level_03_fail},
      {"aj_level_03_start", &S::aj_level_03_start},         {"aj_level_04_achieved", &S::aj_level_04_achieved},
      {"aj_level_04_fail", &S::aj_level_04_fail},           {"aj_level_04_start", &S::aj_level_04_start},
      {"aj_level_05_achieved", &S::aj_level_05_achieved},   {"aj_level_05_fail", &S::aj_level_05_fail},
      {"aj_level_05_start", &S::aj_level_05_start},         {"aj_level_06_achieved", &S::aj_level_06_achieved},
      {"aj_level_06_fail", &S::aj_level_06_fail},           {"aj_level_06_start", &S::aj_level_06_start},
      {"aj_level_07_achieved", &S::aj_level_07_achieved},   {"aj_level_07_fail", &S::aj_level_07_fail},
      {"aj_level_07_start", &S::aj_level_07_start},         {"aj_level_08_achieved", &S::aj_level_08_achieved},
      {"aj_level_08_fail", &S::aj_level_08_fail},           {"aj_level_08_start", &S::aj_level_08_start},
      {"aj_level_09_achieved", &S::aj_level_09_achieved},   {"aj_level_09_fail", &S::aj_level_09_fail},
      {"aj_level_09_start", &S::aj_level_09_start},         {"aj_level_10_achieved", &S::aj_level_10_achieved},
      {"aj_level_10_fail", &S::aj_level_10_fail},           {"aj_level_10_start", &S::aj_level_10_start},
  }};
  return fields;
}

// The length must be exactly six, so an empty string is refused too and a settings file cannot use
// one to clear a token loaded earlier.
bool isToken(const std::string& s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// An app's package identifier: "com.example.game".
bool isPackageId(const std::string& s) {
  // StoreLink and StoreWebLink insert the identifier without escaping, so characters that would
  // alter a link, such as '/', '?' or '&', must not pass here.
  if (s.empty() || s.size() > 128) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'))
      return false;
  return true;
}

}  // namespace

// No zero padding, unlike the token names: "UNLOCKED_LEVELS" and 21 give "UNLOCKED_LEVELS21".
// EnemyBossBase::showLevelClear joins the same form by hand, so a change of format has to be made
// in both places.
std::string StaticStrings::LevelKey(std::string_view prefix, int level) {
  return std::string(prefix) + std::to_string(level);
}

const std::string& StaticStrings::LevelEventToken(int level, std::string_view event) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (level < 1 || level > 10) return none;
  // Levels below 10 get a leading zero to match the table: 3 with "fail" gives "aj_level_03_fail",
  // 10 with "start" gives "aj_level_10_start". An event name that is not in the table falls
  // through to the empty string.
  const std::string key = eng::cat("aj_level_", level < 10 ? "0" : "", level, "_", event);
  for (const auto& f : tokenFields())
    if (f.name == key) return *f.field;
  return none;
}

bool StaticStrings::LoadDeploymentSettings(std::string_view jsonText, std::string_view sourceName) {
  // The last argument turns exceptions off, so malformed text yields a discarded value, which the
  // next test catches before any member has been changed.
  const auto doc = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::logWarning(sourceName, ": not a JSON object; deployment settings left unset");
    return false;
  }
  for (const auto& f : tokenFields()) {
    const auto it = doc.find(std::string(f.name));
    if (it == doc.end()) continue;
    // is_string comes first because get would throw on a value of another type.
    if (!it->is_string() || !isToken(it->get<std::string>())) {
      eng::logWarning(sourceName, ": ", f.name, " is not a 6-character token of a-z and 0-9; ignored");
      continue;
    }
    *f.field = it->get<std::string>();
  }
  // Links are opened by the system: only web addresses are taken, so a
  // settings file cannot make the game open a local file or a program.
  const struct {
    const char* name;
    std::string* field;
  } links[] = {{"cookiesPolicyUrl", &cookiesPolicyUrl},
               {"storeLinkPrefix", &storeLinkPrefix},
               {"storeWebLinkTemplate", &storeWebLinkTemplate}};
  for (const auto& l : links) {
    const auto it = doc.find(l.name);
    if (it == doc.end() || !it->is_string()) continue;
    const std::string url = it->get<std::string>();
    if (url.rfind("https://", 0) == 0) *l.field = url;
    else eng::logWarning(sourceName, ": ", l.name, " must be an https:// address; ignored");
  }
  if (const auto it = doc.find("packageId"); it != doc.end() && it->is_string()) {
    const std::string id = it->get<std::string>();
    if (isPackageId(id)) packageId = id;
    else eng::logWarning(sourceName, ": packageId must be letters, digits, '.' and '_'; ignored");
  }
  // True means only that the text was a JSON object; single entries may still have been refused
  // and logged.
  return true;
}

std::string StaticStrings::StoreLink() { return storeLinkPrefix.empty() ? "" : storeLinkPrefix + packageId; }

std::string StaticStrings::StoreWebLink() {
  if (storeWebLinkTemplate.empty()) return "";
  std::string link = storeWebLinkTemplate;
  constexpr std::string_view placeholder = "{id}";
  // Only the first "{id}" is replaced, and a template without one is returned unchanged.
  if (const auto at = link.find(placeholder); at != std::string::npos) link.replace(at, placeholder.size(), packageId);
  return link;
}
