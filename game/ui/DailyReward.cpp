/*
 * Derives the calendar from the clock and three stored numbers. Today() turns the clock into a day
 * number, CanClaim and ClaimedDays compare it with the stored day, and Claim writes all three
 * values before saving. A missing last-day key means that nothing was claimed yet.
 */
#include "game/ui/DailyReward.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "game/core/Prefs.h"

std::int64_t DailyReward::LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // With the zone's offset added, dividing by 86400 changes the day at local midnight instead of
  // UTC midnight.
  return static_cast<std::int64_t>(now) + local.tm_gmtoff;
}

std::int64_t DailyReward::Today() const {
  const std::int64_t t = clock ? clock() : LocalNow();
  // Floor division, so times before 1970 still fall on whole days.
  return t >= 0 ? t / kSecondsPerDay : -((-t + kSecondsPerDay - 1) / kSecondsPerDay);
}

bool DailyReward::HasClaimed() const { return Prefs::HasKey(kLastDayKey); }

std::int64_t DailyReward::LastDay() const {
  // The day number fits an int for millions of years; it is stored as one.
  return Prefs::GetInt(kLastDayKey);
}

bool DailyReward::CanClaim() const { return !HasClaimed() || Today() > LastDay(); }

// With a last claim on day 100 and a streak of 3, this gives 3 on days 100 and 101, and 0 from day
// 102 on.
int DailyReward::ClaimedDays() const {
  if (!HasClaimed()) return 0;
  const std::int64_t today = Today();
  const int streak = std::clamp(Prefs::GetInt(kStreakKey), 0, kDays);
  if (today > LastDay() + 1) return 0;           // a day was missed: the calendar starts again
  if (today == LastDay() + 1 && streak == kDays) return 0;  // the week is complete: a new one
  return streak;
}

// Right after day 7 is claimed ClaimedDays is 7, so the cap keeps the index within the prizes.
int DailyReward::DayIndex() const { return std::min(ClaimedDays(), kDays - 1); }

std::int64_t DailyReward::SecondsToNextClaim() const {
  if (CanClaim()) return 0;
  const std::int64_t now = clock ? clock() : LocalNow();
  // Counts to the midnight that ends the last claimed day: at 23:00 on that day, 3600 seconds
  // remain.
  return std::max<std::int64_t>(0, (LastDay() + 1) * kSecondsPerDay - now);
}

std::string DailyReward::FormatTimer(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(0, seconds);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buf;
}

int DailyReward::Claim() {
  if (!CanClaim()) return 0;
  // Read the position before the new day is stored, because ClaimedDays depends on the old one.
  // When a claim is allowed it is 0 to 6, so it fits the array.
  const int index = ClaimedDays();
  const int prize = prizes[static_cast<std::size_t>(index)];
  Prefs::SetInt(kLastDayKey, static_cast<int>(Today()));
  Prefs::SetInt(kStreakKey, index + 1);
  // Adds to coins still waiting, so an uncollected prize is not lost.
  Prefs::SetInt(kPendingKey, PendingCoins() + prize);
  Prefs::Save();
  return prize;
}

int DailyReward::PendingCoins() const { return std::max(0, Prefs::GetInt(kPendingKey)); }

int DailyReward::TakePending() {
  const int coins = PendingCoins();
  Prefs::SetInt(kPendingKey, 0);
  return coins;
}
