// Checks the maps in data/levels as the game will read them: they load,
// every object the level builder reads a property from carries it with a
// word the builder knows, and the pieces of a level fit together (ground
// under the start, the bonus room right of everything else).
#include "engine/tmx/Loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::tmx::LevelObject;
using eng::tmx::Map;

const std::string kData = std::string(WOB_SOURCE_DIR) + "/data";
// Every map in data/levels, in level order: the list follows the files.
std::vector<std::string> committedLevels() {
  std::vector<int> numbers;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kData + "/levels", ec)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".tmx" && name.rfind("level", 0) == 0 && name.size() > 5)
      numbers.push_back(std::stoi(name.substr(5)));
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> names;
  for (int n : numbers) names.push_back("level" + std::to_string(n));
  return names;
}
const std::vector<std::string> kLevels = committedLevels();

class CommittedLevel : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!fs::exists(kData + "/tiles/wobbleton.tsx")) GTEST_SKIP() << "the tileset is not in data/tiles yet";
    eng::tmx::LoadOptions options;
    options.root = kData;
    auto result = eng::tmx::loadMap(path(), options);
    ASSERT_TRUE(result) << result.error;
    map_ = std::move(*result.map);
  }
  std::string path() const { return kData + "/levels/" + GetParam() + ".tmx"; }
  // The bosses ("skeleton") of the level.
  std::vector<LevelObject> bosses() const {
    std::vector<LevelObject> out;
    for (const LevelObject& o : objects("enemies"))
      if (o.property("1") == "skeleton") out.push_back(o);
    return out;
  }
  // Where the way through the level ends: the flag, or the boss of a hall
  // without one.
  int wayEnd() const {
    const auto flag = objects("finish");
    return int(flag.empty() ? bosses().at(0).rect.x : flag.at(0).rect.x);
  }
  std::vector<LevelObject> objects(const char* layer) const { return map_.levelObjects(layer); }
  // The objects of hidden_bonus_level with this word.
  std::vector<LevelObject> bonusObjects(const std::string& word) const {
    std::vector<LevelObject> out;
    for (const LevelObject& o : objects("hidden_bonus_level"))
      if (o.property("1") == word) out.push_back(o);
    return out;
  }
  Map map_;
};

bool isInteger(const std::string& s, int low, int high) {
  if (s.empty() || s.size() > 4) return false;
  if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  const int v = std::stoi(s);
  return v >= low && v <= high;
}

TEST_P(CommittedLevel, HasTheGameSizeAndNamedTiles) {
  EXPECT_EQ(map_.height, 15);
  EXPECT_EQ(map_.tileWidth, 32);
  EXPECT_EQ(map_.tileHeight, 32);
  for (const eng::tmx::Layer* layer : map_.tileLayers())
    for (int y = 0; y < layer->tiles.height; ++y)
      for (int x = 0; x < layer->tiles.width; ++x) {
        const eng::tmx::TileRef t = map_.cell(*layer, x, y);
        if (layer->tiles.at(x, y) == 0) continue;
        ASSERT_FALSE(t.empty()) << "cell " << x << "," << y << " is no tile of the tileset";
        ASSERT_TRUE(t.info && !t.info->properties.text("name").empty()) << "cell " << x << "," << y;
      }
}

TEST_P(CommittedLevel, StartsOnGroundAndEndsAtAFlagOrAClosedBossHall) {
  const auto player = objects("player");
  ASSERT_FALSE(player.empty());
  const eng::Rect p = player[0].rect;
  const auto physics = objects("physics");
  EXPECT_TRUE(std::any_of(physics.begin(), physics.end(), [&](const LevelObject& o) {
    const eng::Rect& r = o.rect;
    return r.x <= p.x && p.x + p.w <= r.x + r.w && r.y >= p.y + p.h && r.y - (p.y + p.h) < 3;
  })) << "no ground just below the player start";
  for (const LevelObject& o : objects("checkpoint")) EXPECT_GT(o.rect.x, p.x);
  // A castle ends at its boss: beating it is the way out.
  if (!bosses().empty()) {
    EXPECT_TRUE(objects("finish").empty()) << "a castle with a flag beyond its boss";
  }
  if (!objects("finish").empty()) {
    EXPECT_EQ(objects("finish").size(), 1u);
    return;
  }
  // No flag: the level ends in a hall whose one boss is the way out, walled
  // up to the map's top right of the boss so the player cannot pass it.
  ASSERT_EQ(bosses().size(), 1u) << "a level without a flag ends at its boss";
  const eng::Rect boss = bosses()[0].rect;
  EXPECT_TRUE(std::any_of(physics.begin(), physics.end(), [&](const LevelObject& o) {
    return o.rect.x > boss.x && o.rect.y <= 0 && o.rect.y + o.rect.h >= map_.height - 2;
  })) << "no wall closes the hall right of the boss";
}

TEST_P(CommittedLevel, ObjectsCarryThePropertiesTheBuilderReads) {
  const std::set<std::string> enemyWords = {"cactus", "snowman", "worm", "snail", "turtle", "frog", "hedgehog",
                                            "spider", "bird", "vbird", "bee", "chain", "chain2", "fireball",
                                            "saw", "ffish", "fblock", "sea_bomb", "sea_fish", "octopus", "crab",
                                            "skeleton"};
  const std::set<std::string> bonusWords = {"coin", "star", "diamond", "mush", "baloon"};
  const std::set<std::string> roomWords = {"isHiddenBonus", "enter", "exit", "fall", "clouds_enter",
                                           "spawn", "clouds_exit", "clouds_finish"};
  auto has = [](const LevelObject& o, const char* name) { return o.object->properties.find(name) != nullptr; };
  for (const LevelObject& o : objects("enemies")) {
    EXPECT_TRUE(enemyWords.count(o.property("1"))) << "enemy '" << o.property("1") << "'";
    if (o.property("1") == "skeleton") {
      EXPECT_TRUE(isInteger(o.property("2"), 1, 8));
    }
  }
  for (const char* layer : {"bonus_blocks", "hidden_blocks"})
    for (const LevelObject& o : objects(layer)) EXPECT_TRUE(bonusWords.count(o.property("1"))) << layer;
  for (const LevelObject& o : objects("destroyable_blocks")) {
    EXPECT_TRUE(isInteger(o.property("1"), 0, 2)) << "style '" << o.property("1") << "'";
    ASSERT_TRUE(has(o, "2"));
    EXPECT_TRUE(o.property("2").empty() || bonusWords.count(o.property("2")));
  }
  for (const LevelObject& o : objects("platform_horizontal")) EXPECT_TRUE(isInteger(o.property("1"), 1, 40));
  for (const LevelObject& o : objects("hidden_bonus_level")) {
    EXPECT_TRUE(roomWords.count(o.property("1"))) << "bonus-room word '" << o.property("1") << "'";
    if (o.property("1") == "isHiddenBonus") {
      const std::string kind = o.property("2");
      EXPECT_TRUE(kind == "under" || kind == "water" || kind == "cloud") << kind;
    }
  }
}

TEST_P(CommittedLevel, EverythingLiesInsideTheMap) {
  for (const char* layer : {"physics", "player", "enemies", "coins", "bonus_blocks", "hidden_blocks",
                            "destroyable_blocks", "trap", "checkpoint", "hidden_bonus_level", "finish",
                            "trampoline", "platform_horizontal", "platform_vertical", "enemies_obstacles"})
    for (const LevelObject& o : objects(layer)) {
      EXPECT_GE(o.rect.x, 0) << layer;
      EXPECT_GE(o.rect.y, 0) << layer;
      EXPECT_LE(o.rect.x + o.rect.w, map_.width) << layer;
      EXPECT_LE(o.rect.y + o.rect.h, map_.height) << layer;
    }
}

// Walking enemies start on a ground box, not in the air or inside one.
TEST_P(CommittedLevel, WalkersStandOnGround) {
  const auto physics = objects("physics");
  for (const LevelObject& e : objects("enemies")) {
    const std::string word = e.property("1");
    if (word != "worm" && word != "snail" && word != "turtle" && word != "frog") continue;
    const eng::Rect& p = e.rect;
    EXPECT_TRUE(std::any_of(physics.begin(), physics.end(), [&](const LevelObject& o) {
      return o.rect.x <= p.x && p.x < o.rect.x + o.rect.w && o.rect.y == p.y + p.h;
    })) << word << " at " << p.x << "," << p.y;
  }
}

// The bonus area starts right of the main level (castle included), the
// doors into it lie left of it and the places inside it right of it.
TEST_P(CommittedLevel, BonusRoomLiesRightOfTheMainLevel) {
  if (objects("hidden_bonus_level").empty()) return;  // a level without a bonus room
  const auto marker = bonusObjects("isHiddenBonus");
  ASSERT_EQ(marker.size(), 1u);
  const float start = marker[0].rect.x;
  const bool clouds = marker[0].property("2") == "cloud";
  EXPECT_LE(wayEnd() + 20, start) << "the castle must fit before the bonus area";
  const auto outside = clouds ? std::vector<std::string>{"clouds_finish"} : std::vector<std::string>{"enter", "spawn"};
  const auto inside = clouds ? std::vector<std::string>{"clouds_enter", "clouds_exit"}
                             : std::vector<std::string>{"fall", "exit"};
  for (const std::string& word : outside) {
    ASSERT_FALSE(bonusObjects(word).empty()) << word;
    for (const LevelObject& o : bonusObjects(word)) EXPECT_LT(o.rect.x, start) << word;
  }
  for (const std::string& word : inside) {
    ASSERT_FALSE(bonusObjects(word).empty()) << word;
    for (const LevelObject& o : bonusObjects(word)) EXPECT_GE(o.rect.x, start + 2) << word;
  }
  if (clouds) {
    const auto blocks = objects("bonus_blocks");
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [](const LevelObject& o) { return o.property("1") == "baloon"; }))
        << "a clouds room is reached by a balloon";
  }
}

// Pick-ups, blocks and the start lie in open air, never inside a ground box.
TEST_P(CommittedLevel, NothingIsBuriedInGround) {
  const auto physics = objects("physics");
  for (const char* layer : {"player", "coins", "bonus_blocks", "hidden_blocks", "destroyable_blocks", "enemies",
                            "checkpoint", "trampoline"})
    for (const LevelObject& o : objects(layer)) {
      const eng::Vec2 centre{o.rect.x + o.rect.w / 2, o.rect.y + o.rect.h / 2};
      for (const LevelObject& box : physics)
        EXPECT_FALSE(box.rect.contains(centre)) << layer << " at " << o.rect.x << "," << o.rect.y;
    }
}

// The way from the start to the flag can be walked and jumped: a held jump
// rises a little over 5 units, so a step up is at most 4 tiles and a pit at
// most 4 wide, unless a trampoline or a moving platform close before it
// does the lifting or carrying. Heights are those of the ground that stands
// on the map's bottom row; floating platforms are extras.
TEST_P(CommittedLevel, TheWayToTheFlagHasNoImpassableStepOrPit) {
  std::vector<int> top(static_cast<std::size_t>(map_.width), map_.height);  // map_.height = no ground
  for (const LevelObject& box : objects("physics")) {
    if (box.rect.y + box.rect.h < map_.height) continue;
    for (int x = int(box.rect.x); x < int(box.rect.x + box.rect.w); ++x)
      top[static_cast<std::size_t>(x)] = std::min(top[static_cast<std::size_t>(x)], int(box.rect.y));
  }
  // Stacks standing on a box that reaches the bottom row.
  for (int pass = 0; pass < map_.height; ++pass)
    for (const LevelObject& box : objects("physics"))
      for (int x = int(box.rect.x); x < int(box.rect.x + box.rect.w); ++x)
        if (int(box.rect.y + box.rect.h) == top[static_cast<std::size_t>(x)])
          top[static_cast<std::size_t>(x)] = int(box.rect.y);

  std::vector<float> helpers;  // x of everything that lifts or carries the player
  for (const char* layer : {"trampoline", "platform_horizontal", "platform_vertical"})
    for (const LevelObject& o : objects(layer)) helpers.push_back(o.rect.x);
  auto helped = [&](int x) {
    return std::any_of(helpers.begin(), helpers.end(), [&](float h) { return h >= x - 8 && h <= x + 1; });
  };
  const int start = int(objects("player").at(0).rect.x);
  const int flag = wayEnd();
  int pit = 0;
  for (int x = start + 1; x <= flag; ++x) {
    const int here = top[static_cast<std::size_t>(x)], before = top[static_cast<std::size_t>(x - 1)];
    if (here == map_.height) {
      ++pit;
      continue;
    }
    if (pit > 4) {
      EXPECT_TRUE(helped(x - pit)) << pit << "-tile pit ending at x " << x;
    }
    pit = 0;
    if (before < map_.height && before - here > 4) {
      EXPECT_TRUE(helped(x)) << before - here << "-tile step at x " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CommittedLevel, testing::ValuesIn(kLevels));

TEST(CommittedLevels, FirstLevelTeachesWithHints) {
  if (!fs::exists(kData + "/tiles/wobbleton.tsx")) GTEST_SKIP() << "the tileset is not in data/tiles yet";
  eng::tmx::LoadOptions options;
  options.root = kData;
  const auto result = eng::tmx::loadMap(kData + "/levels/level1.tmx", options);
  ASSERT_TRUE(result) << result.error;
  for (const char* hint : {"JumpTutorial", "SitTutorial", "JumpBlockTutorial", "JumpMonsterTutorial"})
    EXPECT_FALSE(result.map->levelObjects(hint).empty()) << hint;
}

TEST(CommittedLevels, OneLevelKeepsItsTilesInBase64AndZlib) {
  int packed = 0;
  for (const std::string& level : kLevels) {
    std::ifstream in(kData + "/levels/" + level + ".tmx");
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find(R"(encoding="base64" compression="zlib")") != std::string::npos) ++packed;
  }
  EXPECT_GE(packed, 1);
}

}  // namespace
