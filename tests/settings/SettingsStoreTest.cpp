#include <gtest/gtest.h>
#include "TestSupport.h"
TEST(Placeholder, Builds) { EXPECT_TRUE(true); }
