#include <gtest/gtest.h>

#include <ctime>

#include "platform/backend/headless/headless.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/bios/clock.h"

namespace {

TEST(ClockTicks, CountsPastMidnightWithoutWrapping) {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  platform::HeadlessBackend& h = platform::UseHeadless();
  uint32_t start = bios::Ticks();
  h.AdvanceMicros(uint64_t(86400) * 1000000);  // a whole day later
  uint32_t later = bios::Ticks();
  EXPECT_GT(later, bios::kTicksPerDay);
  EXPECT_NEAR(double(later - start), double(bios::kTicksPerDay), 2.0);
  // 18.2 ticks a second.
  h.AdvanceMicros(10 * 1000000);
  EXPECT_NEAR(double(bios::Ticks() - later), 182.0, 1.0);
}

TEST(ClockTicks, TheRealClockStartsFromTheTimeOfDay) {
  platform::SdlBackend sdl;
  time_t t = std::time(nullptr);
  struct tm tm;
  localtime_r(&t, &tm);
  double want = (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) * 1193182.0 / 65536;
  // The start is taken once per run; a test run is far shorter than an hour.
  EXPECT_NEAR(double(sdl.StartTicks()), want, 18.2 * 3600);
  EXPECT_LT(sdl.StartTicks(), bios::kTicksPerDay);
  uint64_t a = sdl.NowMicros(), b = sdl.NowMicros();
  EXPECT_LE(a, b);
}

// Records the deadline of each idle wait.
class WaitRecorder : public platform::HeadlessBackend {
 public:
  void Wait(uint64_t until) override {
    waits.push_back(until);
    HeadlessBackend::Wait(until);
  }
  std::vector<uint64_t> waits;
};

TEST(ClockTicks, AnIdleWaitEndsAtTheEarliestTickNamedElseOnlyAtInput) {
  auto owned = std::make_unique<WaitRecorder>();
  WaitRecorder& b = *owned;
  platform::SetBackend(std::move(owned));
  auto tickAt = [&](uint64_t us) {
    return b.StartTicks() + uint32_t(us * 1193182 / 65536000000ull);
  };
  bios::IdleWait();
  uint32_t t = bios::Ticks();
  bios::WakeAt(t + 7);
  bios::WakeAt(t + 3);
  bios::WakeAt(t + 5);
  bios::IdleWait();
  bios::IdleWait();     // what was named is forgotten by the wait that used it
  bios::WakeAt(t - 2);  // a tick that has passed: at once
  bios::IdleWait();
  ASSERT_EQ(b.waits.size(), 4u);
  EXPECT_EQ(b.waits[0], 0u);
  EXPECT_EQ(tickAt(b.waits[1]), t + 3);
  EXPECT_EQ(tickAt(b.waits[1] - 1), t + 2);
  EXPECT_EQ(b.waits[2], 0u);
  EXPECT_LE(b.waits[3], b.NowMicros());
  EXPECT_NE(b.waits[3], 0u);
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
}

}  // namespace
