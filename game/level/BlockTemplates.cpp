/*
 * Builds the templates of the blocks and of the items they release, taking sizes and looks from
 * ObjectTable rows and sprites from GameAssets. Each template holds a function that assembles its
 * object: boxes, child objects and behaviours, with the references between them set as they are
 * made. Items is the shared set copied into the bonus, hidden and breakable blocks, and Configure
 * hands the four block templates to the level builder. The functions capture the assets by
 * reference, so the GameAssets object must live as long as a template can still be built from.
 */
#include "game/level/BlockTemplates.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Baloon_Bonus_Block.h"
#include "game/level/BlockNearDetector.h"
#include "game/level/Block_Bonus.h"
#include "game/level/Block_Bonus_Hidden.h"
#include "game/level/BonusBlockHiddenTrigger.h"
#include "game/level/BonusBlockTrigger.h"
#include "game/level/Coin_Bonus_Block.h"
#include "game/level/DestroyBlock.h"
#include "game/level/DestroyBlockTile.h"
#include "game/level/DestroyBlockTrigger.h"
#include "game/level/Diamond_Bonus_Block.h"
#include "game/level/Flower_Bonus_Block.h"
#include "game/level/GameAssets.h"
#include "game/level/MapLoader.h"
#include "game/level/MushroomBonus.h"
#include "game/level/Mushroom_Trigger.h"
#include "game/level/ObjectKit.h"
#include "game/level/Stand_Destroy_Block.h"
#include "game/level/Stand_Destroy_Block_Top.h"

namespace BlockTemplates {
namespace {

using eng::GameObject;
using ObjectKit::Child;
using ObjectTable::Get;

/// The visible part of a block, named as the store looks it up, with the
/// bump zone on top that is on only while the block bumps.
GameObject& blockFace(GameObject& root, const ObjectDef& row, const GameAssets& a, float idleSeconds) {
  // Look has to come first: it makes the child of this name, which the next line finds and
  // dereferences without a check.
  ObjectKit::Look(root, row, a, "Bonus_Block_Object", idleSeconds);
  GameObject& face = *root.find("Bonus_Block_Object");
  GameObject& bump = Child(face, "BumpZone", "BlockTrigger");
  // Starts disabled, so a block at rest has no active bump zone.
  ObjectKit::Zone(bump, Get("BumpZone")).setEnabled(false);
  return face;
}

/// An item with a look, an optional pick-up trigger of this tag, and behaviour T.
template <class T>
eng::Template item(const char* row, const char* tag, const GameAssets& a) {
  // row and tag are captured as bare pointers, so callers must pass strings that outlive the
  // template, as the literals in Items do.
  return {row, [row, tag, &a](GameObject& root) {
            const ObjectDef& def = Get(row);
            root.setTag(tag);
            ObjectKit::Look(root, def, a);
            // A row with no box width gives an item that is only a look, with nothing to touch.
            if (def.box.x > 0) ObjectKit::Box(root, def, true);
            // With T as void no behaviour is added, which is how the star is made.
            if constexpr (!std::is_void_v<T>) root.addComponent<T>();
          }};
}

}  // namespace

BonusItemSet Items(const GameAssets& a) {
  BonusItemSet s;
  // The coin counts when it appears: it carries no pick-up tag.
  s.coin = item<Coin_Bonus_Block>("CoinItem", "Untagged", a);
  s.diamond = item<Diamond_Bonus_Block>("Diamond", "Diamond", a);
  s.star = item<void>("Star", "Shield", a);
  // The flower grows the player like the mushroom does: the player's contact
  // handling knows both by the "Mushroom" tag.
  s.flower = item<Flower_Bonus_Block>("Flower", "Mushroom", a);
  s.baloon = {"Baloon", [&a](GameObject& root) {
                const ObjectDef& def = Get("Baloon");
                root.setTag("BonusBaloon");
                // The scale goes on the object that carries the look, as Look returns its
                // renderer.
                ObjectKit::Look(root, def, a).gameObject().setLocalScale({1.4f, 1.4f, 1});
                ObjectKit::Box(root, def, true).setEnabled(false);  // taken only once it has arrived
                root.addComponent<Baloon_Bonus_Block>();
              }};
  s.mushroom = {"Mushroom", [&a](GameObject& root) {
                  const ObjectDef& def = Get("Mushroom");
                  ObjectKit::Look(root, def, a);
                  auto& body = root.addComponent<eng::Rigidbody2D>();
                  // Kinematic keeps gravity from pulling against the rise; the gravity scale set
                  // below takes effect only once the body is dynamic.
                  body.setBodyType(eng::BodyType::Kinematic);  // rises under the tween, walks once dynamic
                  body.setFixedRotation(true);
                  body.setGravityScale(3);
                  auto& box = ObjectKit::Box(root, def, false);
                  box.setFriction(0);  // it keeps its walking speed
                  // The solid box and the trigger's zone both start disabled, so the mushroom
                  // neither collides nor can be taken until they are switched on.
                  box.setEnabled(false);
                  GameObject& trigger = Child(root, "MushroomTrigger", "Mushroom");
                  auto& zone = trigger.addComponent<eng::BoxCollider2D>();
                  zone.setTrigger(true);
                  zone.setEnabled(false);
                  // The two objects refer to each other: the trigger knows the mushroom as parent,
                  // and the mushroom knows the trigger as child.
                  trigger.addComponent<Mushroom_Trigger>().parent = root;
                  root.addComponent<MushroomBonus>().child = trigger;
                }};
  return s;
}

eng::Template BonusBlock(const GameAssets& a) {
  return {"BonusBlock", [&a](GameObject& root) {
            const ObjectDef& row = Get("BonusBlock");
            // The root carries the solid box, while bumping and hits are left to children with
            // zones of their own.
            root.setTag("Physics");
            ObjectKit::Box(root, row, false);
            GameObject& face = blockFace(root, row, a, 0.15f);
            GameObject& zone = Child(root, "Trigger");
            ObjectKit::Zone(zone, row);
            GameObject& ads = Child(root, "Ads");
            ObjectKit::Look(ads, Get("AdsMarker"), a);
            // The marker is hidden from the start; the block keeps it in Ads so that it can be
            // shown later.
            ads.setActive(false);
            auto& b = root.addComponent<Block_Bonus>();
            // Assigns only the BonusItemSet part of the behaviour, so its other fields keep their
            // defaults until they are set below.
            static_cast<BonusItemSet&>(b) = Items(a);
            b.child = face;
            b.emptySprite = a.sprite("block/bonus_empty");
            b.Ads = ads;
            zone.addComponent<BonusBlockTrigger>().parent = root;
          }};
}

eng::Template HiddenBlock(const GameAssets& a) {
  return {"HiddenBlock", [&a](GameObject& root) {
            const ObjectDef& row = Get("HiddenBlock");
            root.setTag("Bonus_Block_Hidden");
            GameObject& face = blockFace(root, row, a, 0.15f);
            // Only the renderer is off. The face object stays active, so it can still be found and
            // moved, and enabling the renderer is enough to show it.
            face.getComponent<eng::SpriteRenderer>()->setEnabled(false);

            // Solid only once revealed.
            GameObject& edges = Child(root, "Edges", "Physics");
            // The solid box sits on this child and not on the root as in the other blocks, so one
            // setActive switches solidity and the edge look together.
            ObjectKit::Box(edges, row, false);
            ObjectKit::Look(edges, Get("HiddenEdges"), a, "EdgesLook");
            edges.setActive(false);

            GameObject& detectors = Child(root, "NearDetectors");
            // Filled in loop order: index 0 is the left detector and index 1 the right.
            BlockNearDetector* pair[2] = {};
            int i = 0;
            for (const char* side : {"NearDetectorLeft", "NearDetectorRight"}) {
              const ObjectDef& d = Get(side);
              GameObject& det = Child(detectors, side);
              ObjectKit::Zone(det, d);
              // The obstacle is a child of the root and not of the detectors, so its active state
              // does not depend on theirs. It uses its detector's row, so its box comes from the
              // same definition as the zone being watched.
              GameObject& obstacle = Child(root, std::string(side) + "Obstacle", "EnemyObstacle");
              ObjectKit::Box(obstacle, d, true);
              // Hidden until the detector's update finds this side free and the other side
              // touching something.
              obstacle.setActive(false);
              auto& n = det.addComponent<BlockNearDetector>();
              n.enemyObstacle = obstacle;
              pair[i++] = &n;
            }
            // Linked after the loop because both detectors must exist first; each one reads the
            // other's contact to decide on its own obstacle.
            pair[0]->otherTrigger = pair[1];
            pair[1]->otherTrigger = pair[0];
            // Switched off as a group, so neither side detects neighbours while the block is still
            // hidden.
            detectors.setActive(false);

            GameObject& zone = Child(root, "Trigger");
            ObjectKit::Zone(zone, row);
            auto& b = root.addComponent<Block_Bonus_Hidden>();
            static_cast<BonusItemSet&>(b) = Items(a);
            b.child = face;
            b.emptySprite = a.sprite("block/bonus_empty");
            b.edges = edges;
            // The behaviour gets edges and detectors as separate handles, since each is activated
            // on its own.
            b.nearDetectors = detectors;
            zone.addComponent<BonusBlockHiddenTrigger>().parent = root;
          }};
}

eng::Template Fragment(const GameAssets& a) {
  return {"BreakFragment", [&a](GameObject& root) {
            ObjectKit::Look(root, Get("BreakFragment"), a);
            // No solid box: fragments fly through everything and fall out of the
            // level. A body without one has no mass of its own, so it is given one.
            auto& body = root.addComponent<eng::Rigidbody2D>();
            body.setMass(1);
            body.setGravityScale(3);
            root.addComponent<DestroyBlockTile>();
          }};
}

eng::Template BreakBlock(const GameAssets& a) {
  return {"BreakBlock", [&a](GameObject& root) {
            const ObjectDef& row = Get("BreakBlock");
            root.setTag("Physics");
            ObjectKit::Box(root, row, false);
            // The idle time is 0 here, against 0.15 for the bonus and hidden blocks.
            GameObject& face = blockFace(root, row, a, 0);
            GameObject& zone = Child(root, "Trigger");
            ObjectKit::Zone(zone, row);
            auto& b = root.addComponent<DestroyBlock>();
            static_cast<BonusItemSet&>(b) = Items(a);
            b.child = face;
            // Three frame sets are handed over, for the plain block, the block with a bonus and
            // the fragments, so the behaviour can choose the look for its state.
            b.normalSprites = a.frames("block/break_normal");
            b.bonusSprites = a.frames("block/break_bonus");
            b.destroyedSprites = a.frames("block/break_fragment");
            // The fragment template is stored inside the block's behaviour, so Configure has no
            // field to fill for it.
            b.destroyTile = Fragment(a);
            zone.addComponent<DestroyBlockTrigger>().parent = root;
          }};
}

eng::Template CrumbleBlock(const GameAssets& a) {
  return {"CrumbleBlock", [&a](GameObject& root) {
            const ObjectDef& row = Get("CrumbleBlock");
            root.setTag("Physics");
            ObjectKit::Box(root, row, false);
            ObjectKit::Look(root, row, a, "Sprite", 0);
            GameObject& top = Child(root, "Top");
            // The zone comes from the same row as the solid box, but sits on its own child so that
            // its contacts reach the Top behaviour.
            ObjectKit::Zone(top, row);
            auto& b = root.addComponent<Stand_Destroy_Block>();
            // Found by the name given to Look above; the two strings must stay equal.
            b.spriteObject = root.find("Sprite");
            b.sprites = a.frames("block/crumble");
            top.addComponent<Stand_Destroy_Block_Top>().parent = root;
          }};
}

// Replaces the loader's four block templates, so it has to run before the loader creates blocks
// from them.
void Configure(MapLoader& l, const GameAssets& a) {
  l.bonusBlockPrefab = BonusBlock(a);
  l.hiddenBlockPrefab = HiddenBlock(a);
  l.destroyBlockPrefab = BreakBlock(a);
  l.standBlockPrefab = CrumbleBlock(a);
}

}  // namespace BlockTemplates
