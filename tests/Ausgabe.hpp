// What a piece of code writes to the standard output, for the tests of the solvers'
// reports.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zenaro::test {

// Runs f and returns what it wrote to the standard output; a call that throws ends
// the capture before the exception reaches the test.
std::string Ausgabe(auto f) {
    testing::internal::CaptureStdout();
    try {
        f();
    } catch (...) {
        testing::internal::GetCapturedStdout();
        throw;
    }
    return testing::internal::GetCapturedStdout();
}

}  // namespace zenaro::test
