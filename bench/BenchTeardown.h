#pragma once

#include <cstdio>
#include <functional>
#include <vector>

// What a benchmark program keeps in statics for all its benchmarks (windows,
// models, connections) is let go when the benchmarks end, while the
// application still exists: a widget outliving QApplication crashes the exit,
// and with it the results still buffered.
namespace benchteardown {

inline std::vector<std::function<void()>> &pending()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// the last registered runs first, as statics go
inline void atEnd(std::function<void()> release) { pending().push_back(std::move(release)); }

// the results written out first, so whatever the releases do they are kept
inline void run()
{
    std::fflush(stdout);
    std::fflush(stderr);
    auto &list = pending();
    while (!list.empty()) {
        const std::function<void()> release = std::move(list.back());
        list.pop_back();
        release();
    }
}

} // namespace benchteardown
