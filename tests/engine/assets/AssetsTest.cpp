// Reading shipped data by relative path, and refusing paths that leave it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/UserData.h"
#include "tests/engine/assets/TempDataRoot.h"

namespace {

namespace fs = std::filesystem;
using eng::Assets;

// Reads files through Assets from a temporary root and checks which relative paths resolve, which
// are refused, and where the root comes from when none is set. Each test gets a fresh folder
// holding one known file, plus a secret file just outside it, so an escaping path would have
// something real to find.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.write("levels/one.txt", "level one\n");
    // A file beside the root that no data path may reach.
    std::ofstream(secretFile()) << "secret";
  }
  // The secret lies beside the root, so removing the root folder would leave it behind.
  void TearDown() override { fs::remove(secretFile()); }
  std::string secretFile() const { return data_.path().string() + "_secret.txt"; }
  // Must stay declared before root_, which binds to the path held in here.
  test::TempDataRoot data_{"assets"};
  const fs::path& root_ = data_.path();
};

TEST_F(AssetsTest, ReadsFilesUnderTheRoot) {
  EXPECT_EQ(Assets::readFile("levels/one.txt"), "level one\n");
  EXPECT_EQ(Assets::readFile("./levels/../levels/one.txt"), "level one\n");
  EXPECT_EQ(Assets::readFile("levels/missing.txt"), std::nullopt);

  SDL_RWops* rw = Assets::open("levels/one.txt");
  ASSERT_NE(rw, nullptr);
  EXPECT_EQ(SDL_RWsize(rw), 10);
  SDL_RWclose(rw);
}

TEST_F(AssetsTest, RefusesPathsThatLeaveTheRoot) {
  // Built from the root's own folder name, so it leads to a file that exists: a nullopt from
  // readFile then means refusal, not a missing file.
  const std::string secret = "../" + root_.filename().string() + "_secret.txt";
  for (const std::string& path : {secret, std::string("levels/../../x"), std::string(".."),
                                  std::string("/etc/passwd"), std::string("\\windows"),
                                  std::string("C:/x"), std::string(""), std::string("./")}) {
    EXPECT_EQ(Assets::normalize(path), std::nullopt) << path;
    EXPECT_EQ(Assets::readFile(path), std::nullopt) << path;
    EXPECT_EQ(Assets::open(path), nullptr) << path;
  }
  EXPECT_EQ(Assets::normalize("a//b/./c/../d"), "a/b/d");
}

TEST_F(AssetsTest, DefaultRootComesFromTheEnvironment) {
  // Clears the root the fixture set, so that the environment variable is consulted.
  Assets::setDataRoot("");
  ::setenv("WOB_DATA", root_.c_str(), 1);
  EXPECT_EQ(Assets::dataRoot(), root_.string() + "/");
  EXPECT_EQ(Assets::readFile("levels/one.txt"), "level one\n");
  ::unsetenv("WOB_DATA");
  EXPECT_TRUE(Assets::dataRoot().ends_with("/data/"));
}

TEST_F(AssetsTest, UserDataFolderIsCreated) {
  ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
  const std::string path = eng::userDataPath("mygame");
  EXPECT_EQ(path, (root_ / "mygame").string() + "/") << "beside the settings store";
  EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace
