#include "game/level/ObjectTable.h"

#include <cassert>

namespace {

// Sorting orders: tiles are at -10; items rising out of a block are drawn
// behind it (-1), blocks and platforms at 0, enemies at 5, the player at 10.
constexpr ObjectDef kRows[] = {
    // name              sprite                    look           box            box at          zone           zone at          order
    // --- bonus blocks: the zone under the block takes the player's head; the
    //     bump zone on top (while the block bumps) knocks over what stands on it.
    {"BonusBlock",       "block/bonus_idle",       {0.5f, -0.5f}, {1, 1},        {0.5f, -0.5f},  {0.8f, 0.2f},  {0.5f, -1.05f},  0},
    {"BumpZone",         "",                       {0, 0},        {0, 0},        {0, 0},         {0.9f, 0.3f},  {0, 0.65f},      0},
    {"AdsMarker",        "block/ads_badge",        {0.82f, -0.2f},{0, 0},        {0, 0},         {0, 0},        {0, 0},          1},
    // Nothing stops a head rising into a hidden block, so its zone is deeper
    // than a jump's rise in one physics step.
    {"HiddenBlock",      "block/hidden_revealed",  {0.5f, -0.5f}, {1, 1},        {0.5f, -0.5f},  {0.8f, 0.6f},  {0.5f, -1.2f},   0},
    {"HiddenEdges",      "block/hidden_edges",     {0.5f, -0.5f}, {0, 0},        {0, 0},         {0, 0},        {0, 0},          1},
    // One detector on each side of a hidden block, at its height; the enemy
    // obstacle it shows stands half a unit beyond the top corner.
    {"NearDetectorLeft", "",                       {0, 0},        {0.4f, 1},     {-0.5f, 0.5f},  {0.4f, 0.6f},  {-0.25f, -0.5f}, 0},
    {"NearDetectorRight","",                       {0, 0},        {0.4f, 1},     {1.5f, 0.5f},   {0.4f, 0.6f},  {1.25f, -0.5f},  0},
    // --- bricks: one look per style; the zone under it as for bonus blocks
    {"BreakBlock",       "block/break_normal_0",   {0.5f, -0.5f}, {1, 1},        {0.5f, -0.5f},  {0.8f, 0.2f},  {0.5f, -1.05f},  0},
    {"BreakFragment",    "block/break_fragment_0", {0, 0},        {0, 0},        {0, 0},         {0, 0},        {0, 0},          16},
    // The crumbling block's zone lies on its top and takes the player's feet.
    {"CrumbleBlock",     "block/crumble_0",        {0.5f, -0.5f}, {1, 1},        {0.5f, -0.5f},  {0.8f, 0.2f},  {0.5f, 0.05f},   0},
    // --- platforms: their top surface is at the origin's height
    {"Platform",         "level/platform",         {1.5f, -0.28f},{3, 0.5f},     {1.5f, -0.25f}, {0, 0},        {0, 0},          0},
    {"ColumnPlatform",   "level/platform_column",  {1, -0.28f},   {2, 0.5f},     {1, -0.25f},    {0, 0},        {0, 0},          0},
    // A wheel's seats and spokes turn about the hub at the origin.
    {"WheelSeat",        "level/platform_seat",    {0, -0.28f},   {2, 0.5f},     {0, -0.25f},    {0, 0},        {0, 0},          0},
    {"WheelHub",         "level/wheel_hub",        {0, 0},        {0, 0},        {0, 0},         {0, 0},        {0, 0},          1},
    {"WheelSpoke",       "",                       {0, 0},        {0.12f, 0},    {0, 0},         {0, 0},        {0, 0},          -1},
    // The enemy obstacles a ground box puts beyond its top corners.
    {"GroundObstacle",   "",                       {0, 0},        {0.4f, 1},     {0, 0},         {0, 0},        {0, 0},          0},
    // The trampoline stands on its cell's floor, drawn half as big again;
    // its box's top is its springy surface (lowered while pressed).
    {"Trampoline",       "item/trampoline",        {0.5f, -1},    {1.2f, 0.6f},  {0.5f, -0.3f},  {0, 0},        {0, 0},          0},
    // --- items, created at their block's position
    {"CoinItem",         "item/coin",              {0.5f, -0.5f}, {0, 0},        {0, 0},         {0, 0},        {0, 0},          15},
    {"Diamond",          "item/diamond",           {0.5f, -0.5f}, {0.7f, 0.7f},  {0.5f, -0.5f},  {0, 0},        {0, 0},          -1},
    {"Star",             "item/star",              {0.5f, 0.5f},  {0.8f, 0.8f},  {0.5f, 0.5f},   {0, 0},        {0, 0},          15},
    {"Mushroom",         "item/mushroom",          {0.5f, -0.5f}, {0.8f, 0.8f},  {0.5f, -0.6f},  {0, 0},        {0, 0},          -1},
    {"Flower",           "item/flower",            {0.5f, -0.5f}, {0.8f, 0.9f},  {0.5f, -0.5f},  {0, 0},        {0, 0},          -1},
    // The balloon hangs its basket rope below it; the box covers both.
    {"Baloon",           "item/balloon",           {0.5f, -0.4f}, {1.2f, 2.0f},  {0.5f, -1.0f},  {0, 0},        {0, 0},          15},
};

}  // namespace

namespace ObjectTable {

const ObjectDef& Get(std::string_view name) {
  for (const ObjectDef& row : kRows)
    if (row.name == name) return row;
  assert(false && "no such object row");
  static const ObjectDef empty{};
  return empty;
}

}  // namespace ObjectTable
