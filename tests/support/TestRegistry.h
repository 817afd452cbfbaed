#pragma once

#include <QObject>
#include <functional>

// Each folder of tests/ builds one program; each test class registers itself
// with DORNIKA_TEST(Class) at the start of a line, which also makes CTest run
// the class as its own test.
namespace testsupport {
bool registerTest(const char *name, std::function<QObject *()> factory);
}

#define DORNIKA_TEST(Class) \
    static const bool dornika_registered_##Class = ::testsupport::registerTest(#Class, [] { return new Class; });
