#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/store/SettingsStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using eng::SettingsStore;

std::string padded(int n) {
  std::string text;
  while (text.size() < 6000) text += std::to_string(n) + ",";
  return text;
}

// The child: counts up from the stored value, writing the count to several
// keys (one long enough to span pages) and saving after every step. It tells
// the parent once its first save is done, then runs until it is killed.
[[noreturn]] void countForever(const std::string& path, int readyFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  auto store = SettingsStore::open(path);
  int n = store->getInt("a");
  for (bool told = false;; told = true) {
    ++n;
    store->setInt("a", n);
    store->setString("text", padded(n));
    store->setInt("b", n);
    store->setInt("c", n);
    store->save();
    if (!told && write(readyFd, "!", 1) != 1) _exit(1);
  }
}

TEST_F(StoreTest, KilledWriterLeavesEveryKeyAtTheSameSavedCount) {
  const std::string path = file();
  int last = 0;
  for (int delayUs : {0, 150, 600, 1500, 4000, 9000, 20000, 45000}) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      countForever(path, ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    const ssize_t got = read(ready[0], &byte, 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(delayUs));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "the writer died before its first save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = SettingsStore::open(path);
    ASSERT_TRUE(store->persistent());
    const int a = store->getInt("a");
    EXPECT_EQ(store->getInt("b"), a) << "after " << delayUs << " us";
    EXPECT_EQ(store->getInt("c"), a) << "after " << delayUs << " us";
    EXPECT_EQ(store->getString("text"), padded(a)) << "after " << delayUs << " us";
    EXPECT_GT(a, last) << "a save that returned was lost, after " << delayUs << " us";
    last = a;
  }
  EXPECT_EQ(logLines_, std::vector<std::string>{});
  EXPECT_TRUE(movedAside().empty());
}

}  // namespace
