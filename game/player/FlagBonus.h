#pragma once
// The finish flag's bonus by how high up the pole the player touched it:
// h is the player's height above the flag's foot (player y − flag y + 7).
constexpr int FlagBonus(float h) {
  if (h > 8.5f) return 2500;
  if (h > 7) return 2000;
  if (h > 5.5f) return 1500;
  if (h > 4) return 1000;
  return 500;
}
