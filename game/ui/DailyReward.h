#pragma once
// DailyReward: the daily gift's calendar. Seven days, each with a prize of
// coins; one prize can be claimed per calendar day (local time). Claiming
// on the day after the last claim continues the streak; a missed day
// starts the calendar again at day 1, and after day 7 it starts over.
//
// Its state lives in the settings store: the day number of the last claim,
// the streak, and the coins of a claimed prize not yet collected (so a prize
// claimed just before the app closes is still there next time). A clock
// set back before the last claim offers nothing until the calendar passes
// the claimed day again, so setting the clock back never pays twice.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class DailyReward : public eng::Behaviour {
 public:
  static constexpr int kDays = 7;
  static constexpr std::int64_t kSecondsPerDay = 86400;
  static constexpr std::string_view kLastDayKey = "DAILY_REWARD_LAST_DAY";
  static constexpr std::string_view kStreakKey = "DAILY_REWARD_STREAK";
  static constexpr std::string_view kPendingKey = "DAILY_REWARD_PENDING";

  /// Coins of day 1 to day 7.
  std::array<int, kDays> prizes{50, 75, 100, 150, 200, 300, 500};
  /// Local wall-clock time in seconds (the epoch time plus the zone's
  /// offset); the system's clock unless a test sets another.
  std::function<std::int64_t()> clock = LocalNow;

  /// The local calendar day of the clock's time (days since 1970-01-01).
  std::int64_t Today() const;
  /// A prize can be claimed now.
  bool CanClaim() const;
  /// The calendar position offered now (0-based): what a claim now would pay.
  int DayIndex() const;
  /// Days of the current streak already claimed, as shown on the calendar.
  int ClaimedDays() const;
  /// Seconds until a prize can be claimed (0 when one can be now).
  std::int64_t SecondsToNextClaim() const;
  /// "05:12:33" for a number of seconds.
  static std::string FormatTimer(std::int64_t seconds);

  /// Claims today's prize: records the day and the streak and keeps the
  /// coins as pending. Returns the prize, 0 when nothing can be claimed.
  int Claim();
  /// Coins of a claimed prize not yet collected.
  int PendingCoins() const;
  /// Hands the pending coins over (they are added by the caller) and clears them.
  int TakePending();
  /// The screen is still to be shown: a prize waits to be claimed or collected.
  bool IsReadyToShow() const { return CanClaim() || PendingCoins() > 0; }

  static std::int64_t LocalNow();

 private:
  bool HasClaimed() const;
  std::int64_t LastDay() const;
};
