// The trace log: warnings always reach the terminal, developers' notes only when it is verbose,
// and both are kept for tests to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TraceLog.h"

namespace {

TEST(TraceLogTest, NotesReachTheSinkOnlyWhenVerbose) {
  for (bool verbose : {false, true}) {
    tob::TraceLog log;
    std::vector<std::string> written;
    log.setSink([&](const std::string& l) { written.push_back(l); });
    log.setVerbose(verbose);
    log.note("cc :4");
    log.trace("save store: s.db is damaged");
    std::vector<std::string> want = {"save store: s.db is damaged"};
    if (verbose) want.insert(want.begin(), "cc :4");
    EXPECT_EQ(written, want) << "verbose " << verbose;
    EXPECT_TRUE(log.contains("cc :4"));
    EXPECT_TRUE(log.contains("damaged"));
  }
}

}  // namespace
