// A map kept outside the game's data folder may read files only in its own
// folder and below, and in the data folder; what lies elsewhere is never
// read, so an error cannot tell whether such a file exists or how big it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/tilemap/TileMapBuilder.h"
#include "engine/tmx/Loader.h"

namespace {

namespace fs = std::filesystem;

const char* kTileset = R"(<tileset name="t" tilewidth="16" tileheight="16" tilecount="1" columns="1">
 <image source="t.png" width="16" height="16"/></tileset>)";

std::string withoutName(std::string text, const std::string& name) {
  for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) text.erase(at, name.size());
  return text;
}

class MapConfinement : public testing::Test {
 protected:
  void SetUp() override {
    top_ = fs::path(testing::TempDir()) / ("wob-confine-" + std::to_string(getpid()));
    fs::remove_all(top_);
    for (const char* folder : {"data/tiles", "maps/sub", "outside"}) fs::create_directories(top_ / folder);
    write("data/tiles/t.tsx", kTileset);
    write("data/tiles/t.png", "");
    write("maps/sub/t.tsx", kTileset);
    write("maps/sub/t.png", "");
    write("outside/secret.tsx", std::string(1234, 'S'));
    eng::Assets::setDataRoot((top_ / "data").string());
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(top_, ignored);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(top_ / name) << text; }

  // A map in maps/ using the tileset `source`; the reader's answer.
  eng::tmx::LoadResult loadWith(const std::string& source) {
    const std::string map = (top_ / "maps" / "level.tmx").string();
    write("maps/level.tmx", R"(<map orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16">)"
                            R"(<tileset firstgid="1" source=")" + source + R"("/></map>)");
    const std::string path = eng::tilemap::resolveDataPath(map);
    return eng::tmx::loadMap(path, eng::tilemap::gameLoadOptions(path));
  }

  fs::path top_;
};

TEST_F(MapConfinement, FilesBesideTheMapBelowItAndInTheDataFolderAreRead) {
  for (const std::string source : {"sub/t.tsx", "../data/tiles/t.tsx"}) {
    const auto result = loadWith(source);
    EXPECT_TRUE(result) << source << ": " << result.error;
  }
}

TEST_F(MapConfinement, AFileElsewhereIsRefusedUnreadAndTheAnswerSaysNothingAboutIt) {
  const auto existing = loadWith("../outside/secret.tsx");
  const auto missing = loadWith("../outside/nothing.tsx");
  ASSERT_FALSE(existing);
  ASSERT_FALSE(missing);
  EXPECT_NE(existing.error.find("leaves the allowed folder"), std::string::npos) << existing.error;
  EXPECT_EQ(existing.error.find("1234"), std::string::npos) << existing.error;
  EXPECT_EQ(existing.error.find("SSS"), std::string::npos) << existing.error;
  // The same answer whether the file is there or not.
  EXPECT_EQ(withoutName(existing.error, "secret"), withoutName(missing.error, "nothing"));

  const auto passwd = loadWith("../../../../../../../../etc/passwd");
  ASSERT_FALSE(passwd);
  EXPECT_NE(passwd.error.find("leaves the allowed folder"), std::string::npos) << passwd.error;
}

}  // namespace
