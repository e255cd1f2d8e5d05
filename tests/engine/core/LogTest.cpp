#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

TEST(LogTest, ErrorsReturnsTheErrorLinesOnlyOldestFirst) {
  engine::Log log;
  log.setEcho(false);
  log.info("loaded scene 1");
  log.error("first");
  log.warning("careful");
  log.write(engine::LogLevel::Error, "second");
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"first", "second"}));
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(log.lines()[2].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.lines()[2].text, "careful");
  log.clear();
  EXPECT_TRUE(log.errors().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST(LogTest, EchoesToStderrWithTheLevelUnlessMuted) {
  engine::Log log;
  ::testing::internal::CaptureStderr();
  log.error("disk full");
  log.warning("low battery");
  log.info("hello");
  log.setEcho(false);
  log.error("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error: disk full\nwarning: low battery\nhello\n");
  EXPECT_EQ(log.errors().size(), 2u);
}
