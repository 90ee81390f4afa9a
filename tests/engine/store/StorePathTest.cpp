/*
 * Checks how the default store path follows from the environment: WOB_STORE first, then an
 * absolute XDG_DATA_HOME, then HOME, and last the current folder. Each row sets or unsets all
 * three variables for one pass of the loop, so the machine's own settings cannot affect the
 * result.
 */
#include "engine/store/StorePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for one scope (nullptr: unset) and puts the
// old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because setenv may invalidate the pointer getenv returned. The name is
    // not copied and must outlive the object.
    if (const char* old = std::getenv(name)) old_ = old;
    apply(value);
  }
  ~ScopedEnv() { apply(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void apply(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// A null pointer means the variable is unset, "" that it is set but empty; the rows expect both to
// be passed over.
struct PathCase {
  const char* store;
  const char* dataHome;
  const char* home;
  const char* expected;
};

TEST(StorePath, FollowsTheEnvironmentInOrder) {
  const PathCase cases[] = {
      {"/tmp/mine.db", "/data", "/home/p", "/tmp/mine.db"},
      {"", "/data", "/home/p", "/data/mygame/settings.db"},
      {nullptr, "/data/", "/home/p", "/data/mygame/settings.db"},
      {nullptr, "relative/data", "/home/p", "/home/p/.local/share/mygame/settings.db"},
      {nullptr, "", "/home/p", "/home/p/.local/share/mygame/settings.db"},
      {nullptr, nullptr, "", "./mygame-settings.db"},
      {nullptr, nullptr, nullptr, "./mygame-settings.db"},
  };
  for (const PathCase& c : cases) {
    ScopedEnv store("WOB_STORE", c.store);
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(eng::defaultStorePath("mygame"), c.expected);
  }
}

}  // namespace
