// The generated art as the game sees it: required names, frame sets, tiles,
// atlas pages, determinism and the committed tileset.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "tools/artgen/ArtBuild.h"
#include "tools/artgen/AtlasPacker.h"
#include "tools/artgen/Tileset.h"

namespace {

// Binary mode keeps the bytes exact for the comparisons below. A file that can't be opened gives
// an empty string, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The art is loaded once for the whole suite and shared by its tests, which see it only as const,
// so none can change what the next one reads.
class ArtPipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { book_ = new art::SpriteBook(art::loadArt(WOB_ART_SOURCE_DIR)); }
  static void TearDownTestSuite() {
    delete book_;
    book_ = nullptr;
  }
  static const art::SpriteBook& book() { return *book_; }

 private:
  static art::SpriteBook* book_;
};
art::SpriteBook* ArtPipeline::book_ = nullptr;

TEST_F(ArtPipeline, EveryRequiredNameExists) {
  std::istringstream names(readFile(WOB_REQUIRED_NAMES));
  // An unreadable list would leave the loop with nothing to check and let the test pass, so the
  // names are counted.
  int checked = 0;
  for (std::string line; std::getline(names, line);) {
    if (line.empty() || line[0] == '#') continue;
    EXPECT_TRUE(book().has(line)) << "missing sprite " << line;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "the required-names list is empty or unreadable";
}

// Frame sets are atlas sprites named <set>_<n> (the app icons share a
// name pattern but are two sizes of one picture, not frames).
TEST_F(ArtPipeline, FramesOfASetShareOneSize) {
  std::map<std::string, std::pair<int, int>> sizeOfSet;
  for (const auto& [name, s] : book().all()) {
    if (s.target != art::Target::Atlas) continue;
    size_t us = name.rfind('_');
    // Only a name ending in an underscore and digits is a frame: "walk_12" belongs to the set
    // "walk", while "walk_left" is skipped. The size test is needed for "walk_", where the search
    // for a non-digit finds nothing either.
    if (us == std::string::npos || name.find_first_not_of("0123456789", us + 1) != std::string::npos ||
        us + 1 == name.size())
      continue;
    std::pair<int, int> size{s.image.width(), s.image.height()};
    // emplace leaves an existing entry alone, so the first frame met sets the size that the later
    // ones are held to.
    auto [it, fresh] = sizeOfSet.emplace(name.substr(0, us), size);
    EXPECT_EQ(it->second, size) << name << " differs from the other frames of " << it->first;
  }
}

TEST_F(ArtPipeline, TilesAreExactly32PixelsWithUniqueIds) {
  std::set<int> ids;
  for (const auto& [name, s] : book().all()) {
    if (s.target != art::Target::Tileset) continue;
    EXPECT_EQ(s.image.width(), 32) << name;
    EXPECT_EQ(s.image.height(), 32) << name;
    // insert reports false when the id is already in the set, which is how a reused id shows.
    EXPECT_TRUE(ids.insert(s.tileId).second) << "id " << s.tileId << " reused by " << name;
  }
  EXPECT_FALSE(ids.empty());
}

TEST_F(ArtPipeline, AtlasPagesFitAndHoldEachSpriteExactly) {
  art::PackedAtlas atlas = art::packAtlas(book());
  for (const art::Image& page : atlas.pages) {
    EXPECT_LE(page.width(), art::kMaxPageSize);
    EXPECT_LE(page.height(), art::kMaxPageSize);
  }
  // Every sprite claims this margin on all four sides, so two neighbours on a page must lie two
  // margins apart on at least one axis. If pad were 3, a sprite ending at x = 50 would need the
  // next one to start at 56 or later.
  const int pad = art::kExtrude + art::kGap;
  for (size_t i = 0; i < atlas.placements.size(); ++i) {
    const auto& p = atlas.placements[i];
    const art::Image& img = book().get(p.name).image;
    // The crop must equal the source picture pixel for pixel, so a shifted or clipped copy fails
    // even when the layout is right.
    EXPECT_EQ(atlas.pages[p.page].crop(p.x, p.y, p.w, p.h), img) << p.name;
    // Starting at i + 1 compares each pair once and no sprite with itself.
    for (size_t j = i + 1; j < atlas.placements.size(); ++j) {
      const auto& q = atlas.placements[j];
      bool apart = p.page != q.page || p.x + p.w + pad <= q.x - pad || q.x + q.w + pad <= p.x - pad ||
                   p.y + p.h + pad <= q.y - pad || q.y + q.h + pad <= p.y - pad;
      EXPECT_TRUE(apart) << p.name << " overlaps " << q.name;
    }
  }
}

TEST_F(ArtPipeline, AtlasPagesAreNoLargerThanWhatTheyHold) {
  // Each page ends where its last sprite's gap ends, and the sprites with
  // their gaps cover nearly all of it: a texture costs memory for every
  // pixel, used or not.
  art::PackedAtlas atlas = art::packAtlas(book());
  const int pad = art::kExtrude + art::kGap;
  std::vector<int> right(atlas.pages.size()), bottom(atlas.pages.size());
  std::vector<long> held(atlas.pages.size());
  for (const auto& p : atlas.placements) {
    const auto page = static_cast<std::size_t>(p.page);
    right[page] = std::max(right[page], p.x + p.w + pad);
    bottom[page] = std::max(bottom[page], p.y + p.h + pad);
    // The margins count as used space: with a pad of 3, a sprite of 10 by 10 holds 16 * 16 = 256
    // pixels.
    held[page] += long(p.w + 2 * pad) * (p.h + 2 * pad);
  }
  for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(atlas.pages[i].width(), right[i]);
    EXPECT_EQ(atlas.pages[i].height(), bottom[i]);
    // A page may be at most a tenth larger than what it holds, 1100 pixels for 1000 held. The
    // multiplication has to come first, since 11 / 10 alone is 1 in whole numbers.
    EXPECT_LE(long(atlas.pages[i].width()) * atlas.pages[i].height(), held[i] * 11 / 10);
  }
}

TEST_F(ArtPipeline, EachBossHasAtlasPagesOfItsOwn) {
  // A page reaches the device only once something on it is drawn, so the
  // levels without a boss never hold a boss's pictures.
  art::PackedAtlas atlas = art::packAtlas(book());
  std::map<int, std::string> groupOfPage;
  std::set<std::string> bosses;
  for (const auto& p : atlas.placements) {
    const std::string group = art::pageGroup(p.name);
    // The first sprite met on a page decides its group, and every later one there must belong to
    // the same group.
    auto [it, fresh] = groupOfPage.emplace(p.page, group);
    EXPECT_EQ(it->second, group) << p.name << " shares page " << p.page << " with group '" << it->second << "'";
    // rfind with position 0 tests whether the name starts with "boss/".
    if (p.name.rfind("boss/", 0) == 0) {
      EXPECT_NE(group, "") << p.name;
      bosses.insert(group);
    }
  }
  // The set holds each group once, so two bosses put in one group would bring the count below
  // eight. A new boss with its own group needs this number raised.
  EXPECT_EQ(bosses.size(), 8u);
  EXPECT_EQ(groupOfPage.at(0), "") << "the shared sprites come first";
}

TEST_F(ArtPipeline, GeneratingTwiceGivesIdenticalBytes) {
  art::FileSet first = art::buildData(book());
  // The second run loads the sources afresh instead of using the shared book, so loading has to be
  // repeatable as well as building.
  art::FileSet second = art::buildData(art::loadArt(WOB_ART_SOURCE_DIR));
  // Equal counts, together with finding each path of the first set in the second, prove that both
  // hold the same files. A path missing from the second makes at() throw.
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [path, bytes] : first) EXPECT_TRUE(second.at(path) == bytes) << path << " differs";
}

// Compares in one direction only: each generated file is looked up among the committed ones, and a
// leftover committed file goes unnoticed.
TEST_F(ArtPipeline, CommittedTilesetMatchesTheGenerator) {
  for (const auto& [path, bytes] : art::buildTiles(book())) {
    // Only the file name of the generated path is used, as the committed tiles lie in one folder.
    // A file missing there reads as empty and so differs from any output that has content.
    std::string committed = readFile(std::string(WOB_COMMITTED_TILES) + "/" + std::filesystem::path(path).filename().string());
    EXPECT_TRUE(committed == bytes) << path << " is stale: build the update-tiles target and commit data/tiles";
  }
}

}  // namespace
