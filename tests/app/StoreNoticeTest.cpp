// The line that says progress cannot be saved: only when a fault lasts, at once for a second
// copy of the game, gone when the file catches up; its checks make the store try again.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/StoreNotice.h"

namespace {

using tob::StoreHealth;
using tob::game::StoreNotice;

// A store whose health the test sets; it counts the retries it is asked for.
class AilingStore : public tobtest::SharedMemoryStore {
 public:
  AilingStore(std::shared_ptr<tob::MemoryStore> data, StoreHealth* health, int* retries)
      : SharedMemoryStore(std::move(data)), health_(health), retries_(retries) {}
  StoreHealth health() const override { return *health_; }
  void retry() override { ++*retries_; }

 private:
  StoreHealth* health_;
  int* retries_;
};

class StoreNoticeTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    auto data = disk;
    tob::game::Services::get().openStore = [data, this] {
      return std::make_unique<AilingStore>(data, &health, &retries);
    };
  }
  StoreNotice* notice() { return root().childAs<StoreNotice>("storeNotice"); }

  StoreHealth health = StoreHealth::Saving;
  int retries = 0;
};

TEST_F(StoreNoticeTest, ALastingFaultIsShownOnceItLastsAndGoesWhenTheFileCatchesUp) {
  launch();
  toTitle();
  ASSERT_TRUE(notice());
  EXPECT_FALSE(notice()->visible);
  health = StoreHealth::Behind;
  const int before = retries;
  rt->advance(StoreNotice::kCheckMs * StoreNotice::kPatienceChecks);
  EXPECT_FALSE(notice()->visible) << "a short lock is never mentioned";
  EXPECT_EQ(retries - before, StoreNotice::kPatienceChecks);
  rt->advance(StoreNotice::kCheckMs);
  EXPECT_TRUE(notice()->visible);
  EXPECT_EQ(notice()->text(), "Progress can't be saved right now");
  health = StoreHealth::Saving;
  rt->advance(StoreNotice::kCheckMs);
  EXPECT_FALSE(notice()->visible);
}

TEST_F(StoreNoticeTest, ASecondCopyOfTheGameSaysSoAtOnceAndPlayGoesOn) {
  health = StoreHealth::InUse;
  launch();
  toTitle();
  ASSERT_TRUE(notice());
  EXPECT_TRUE(notice()->visible);
  EXPECT_EQ(notice()->text(), "Tobrisen is already running: this game is not saved");
  EXPECT_FALSE(notice()->mouseEnabled) << "it never takes a tap";
  tapChild(*root().child("Playgame1"));
  EXPECT_EQ(root().currentLabel(), "inst");
  EXPECT_EQ(root().children().back().get(), notice()) << "it stays above the screen";
}

}  // namespace
