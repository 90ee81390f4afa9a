#pragma once
// LocalNotifications: reminders the device shows to the player later,
// while the game is closed. The game schedules them; a platform back end
// delivers them.
//
// The desktop back end (DesktopNotifications) keeps the schedule in the
// settings store and shows each reminder through the desktop's
// notification service once it is due, while the game runs or at its next
// start. A phone back end hands each reminder to the system's alarm
// service at scheduling time instead and has nothing to do later.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MSDK {

struct Reminder {
  std::string title;
  std::string text;
  double delaySeconds = 0;  ///< from the moment of scheduling
  std::string smallIcon, largeIcon;
  std::string customData;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  /// Prepares the back end; with `cancelPending` every reminder not yet shown is dropped.
  virtual void Initialize(bool cancelPending) = 0;
  virtual void Schedule(const Reminder& reminder) = 0;
  /// Shows the reminders that are due (desktop); a no-op where the system delivers them.
  virtual void DeliverDue() = 0;
  /// Reminders scheduled and not yet shown.
  virtual std::size_t Pending() const = 0;
};

/// Shows one notification on the desktop; false when no notification service answers.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  virtual bool Show(const std::string& title, const std::string& text, const std::string& iconPath) = 0;
};

/// The desktop back end. `clock` gives wall-clock seconds since 1970.
class DesktopNotifications : public LocalNotifications {
 public:
  static constexpr const char* kScheduleKey = "notification_schedule";

  DesktopNotifications(std::unique_ptr<DesktopNotifier> notifier, std::function<double()> clock = {});
  void Initialize(bool cancelPending) override;
  void Schedule(const Reminder& reminder) override;
  void DeliverDue() override;
  std::size_t Pending() const override;

 private:
  struct Entry {
    double due;
    Reminder reminder;
  };
  std::vector<Entry> load() const;
  void save(const std::vector<Entry>& entries) const;
  std::unique_ptr<DesktopNotifier> notifier_;
  std::function<double()> clock_;
  bool reportedUnavailable_ = false;
};

/// The notifier of this platform (libnotify on the desktop).
std::unique_ptr<DesktopNotifier> MakePlatformNotifier();

}  // namespace MSDK
