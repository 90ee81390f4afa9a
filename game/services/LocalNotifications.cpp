/*
 * Keeps reminders as a JSON array in one Prefs string, so they outlive the process. Every
 * operation loads the whole list, and those that change it write it back whole; no copy is held in
 * between. Schedule turns a delay into an absolute due time, and DeliverDue shows what has come
 * due and keeps the rest.
 */
#include "game/services/LocalNotifications.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/notify/DesktopNotify.h"
#include "game/core/Prefs.h"

namespace MSDK {
namespace {

// Due times are compared across runs, so they need the system clock; a steady clock may restart
// with the machine.
double wallClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class LibnotifyNotifier : public DesktopNotifier {
 public:
  bool Show(const std::string& title, const std::string& text, const std::string& iconPath) override {
    return eng::ShowDesktopNotification(title, text, iconPath);
  }
};

}  // namespace

std::unique_ptr<DesktopNotifier> MakePlatformNotifier() { return std::make_unique<LibnotifyNotifier>(); }

DesktopNotifications::DesktopNotifications(std::unique_ptr<DesktopNotifier> notifier, std::function<double()> clock)
    : notifier_(std::move(notifier)), clock_(clock ? std::move(clock) : std::function<double()>(wallClock)) {}

std::vector<DesktopNotifications::Entry> DesktopNotifications::load() const {
  std::vector<Entry> out;
  // With exceptions off, broken text parses to a discarded value, which is not an array and so
  // yields an empty schedule.
  const auto doc = nlohmann::json::parse(Prefs::GetString(kScheduleKey, "[]"), nullptr, false);
  if (!doc.is_array()) return out;
  for (const auto& e : doc) {
    // Without a numeric due time an entry cannot be scheduled and is skipped; missing texts just
    // become empty.
    if (!e.is_object() || !e.contains("due") || !e["due"].is_number()) continue;
    Entry entry;
    entry.due = e["due"].get<double>();
    entry.reminder.title = e.value("title", "");
    entry.reminder.text = e.value("text", "");
    entry.reminder.smallIcon = e.value("smallIcon", "");
    entry.reminder.largeIcon = e.value("largeIcon", "");
    entry.reminder.customData = e.value("customData", "");
    out.push_back(std::move(entry));
  }
  return out;
}

void DesktopNotifications::save(const std::vector<Entry>& entries) const {
  nlohmann::json doc = nlohmann::json::array();
  for (const auto& e : entries)
    doc.push_back({{"due", e.due},
                   {"title", e.reminder.title},
                   {"text", e.reminder.text},
                   {"smallIcon", e.reminder.smallIcon},
                   {"largeIcon", e.reminder.largeIcon},
                   {"customData", e.reminder.customData}});
  Prefs::SetString(kScheduleKey, doc.dump());
  Prefs::Save();
}

void DesktopNotifications::Initialize(bool cancelPending) {
  if (cancelPending) save({});
}

void DesktopNotifications::Schedule(const Reminder& reminder) {
  auto entries = load();
  // At clock 1000, a delay of 86400 is stored as due 87400. The delay itself is not saved, so
  // loaded entries have 0 there.
  entries.push_back({clock_() + reminder.delaySeconds, reminder});
  save(entries);
}

std::size_t DesktopNotifications::Pending() const { return load().size(); }

void DesktopNotifications::DeliverDue() {
  auto entries = load();
  const double now = clock_();
  std::vector<Entry> left;
  bool changed = false;
  for (auto& e : entries) {
    // A reminder due exactly now is shown.
    if (e.due > now) {
      left.push_back(std::move(e));
      continue;
    }
    // Icons are the game's own pictures, looked up by name beside the data.
    if (notifier_ && notifier_->Show(e.reminder.title, e.reminder.text, e.reminder.largeIcon)) {
      changed = true;
      continue;
    }
    // Logged once per object, as a failed reminder is tried again at every call.
    if (!reportedUnavailable_) eng::logWarning("reminders: no desktop notification service; trying again later");
    reportedUnavailable_ = true;
    left.push_back(std::move(e));
  }
  // Written only if something was shown; otherwise the stored list is still right.
  if (changed) save(left);
}

}  // namespace MSDK
