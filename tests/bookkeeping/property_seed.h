#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

// The seed of a property test over random cases: KORDEX_SEED when set (to
// replay a failure), else a fresh one. Printed, so that any run can be replayed.
inline unsigned propertySeed()
{
    bool given = false;
    const unsigned fromEnv = qEnvironmentVariable("KORDEX_SEED").toUInt(&given);
    const unsigned seed = given ? fromEnv : std::random_device{}();
    std::cout << "seed " << seed << " (KORDEX_SEED=" << seed << " repete)" << std::endl;
    testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}
