/*
 * Checks that the log stores lines with their level, echoes them to stderr unless muted, folds
 * repeats into a count and drops the oldest lines when full. Tests that do not look at the echo
 * mute it first.
 */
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
  // Index 2 is the third line written: lines() keeps all levels in order, while errors() filters
  // them.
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
  // Muting stops the echo but not the storing, so "quiet" is counted too.
  EXPECT_EQ(log.errors().size(), 2u);
}

TEST(LogTest, ALineWrittenAgainIsCountedAndToldOnceWhenAnotherComes) {
  engine::Log log;
  ::testing::internal::CaptureStderr();
  // The first is echoed at once and the other four are only counted, until the warning closes the
  // run with "(repeated 4 times)".
  for (int i = 0; i < 5; ++i) log.error("lamp clip missing");
  log.warning("lamp clip missing");  // another level is another line
  log.info("next");
  log.info("next");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "error: lamp clip missing\n(repeated 4 times)\nwarning: lamp clip missing\nnext\n");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0].repeats, 4u);
  EXPECT_EQ(log.lines()[2].repeats, 1u);
  ::testing::internal::CaptureStderr();
  log.clear();  // a run of repeats still open is told before the lines go
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "(repeated 1 times)\n");
}

TEST(LogTest, KeepsOnlyTheLatestLines) {
  engine::Log log;
  log.setEcho(false);
  for (std::size_t i = 0; i < engine::Log::kKeptLines + 10; ++i) log.info("line " + std::to_string(i));
  ASSERT_EQ(log.lines().size(), engine::Log::kKeptLines);
  EXPECT_EQ(log.lines().front().text, "line 10");
  EXPECT_EQ(log.lines().back().text, "line " + std::to_string(engine::Log::kKeptLines + 9));
}
