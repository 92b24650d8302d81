// EXPECT_FATAL(statement, pattern): `statement` throws platform::FatalError, and the line the program
// would print for it on standard error (date-time prefix, message, newline) matches `pattern` as a
// death test's output would.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "infra/platform/log.h"

#define EXPECT_FATAL(statement, pattern)                                                               \
  do {                                                                                                 \
    const std::optional<std::string> fatalLine_ = ::tolm::platform::FatalLineOf([&] { statement; });        \
    if (!fatalLine_) {                                                                                 \
      ADD_FAILURE() << #statement " returned without a fatal error";                                  \
    } else {                                                                                           \
      EXPECT_TRUE(::testing::internal::RE::PartialMatch(*fatalLine_, ::testing::internal::RE(pattern))) \
          << "fatal line: " << *fatalLine_ << "pattern: " << (pattern);                               \
    }                                                                                                  \
  } while (false)
