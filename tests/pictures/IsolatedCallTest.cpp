/*
 * Runs each kind of work through runIsolated under one set of limits. Each row expects its bytes
 * back only when the work returns normally within those limits. A fault, an abort, an exception,
 * an endless loop, a runaway allocation or output beyond the limit must all give no value. The
 * brace list gives 2000 ms, 64 MiB and 4 MiB.
 */
#include "IsolatedCall.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace veridi {
namespace {

struct IsolationRow {
    const char* name;
    std::function<QByteArray()> work;
    // std::nullopt means runIsolated must give nothing. An empty QByteArray is a successful empty
    // result, which is a different case.
    std::optional<QByteArray> expected;
};

TEST(RunIsolated, GivesTheResultOrNothingWhenTheWorkFails) {
    // 3 << 20 is 3 MiB, under the 4 MiB limit, so the whole result must come back.
    QByteArray big(3 << 20, 'x'); // more than a pipe holds at once
    const IsolationLimits limits{std::chrono::milliseconds(2000), qint64(64) << 20, qint64(4) << 20};
    const IsolationRow rows[] = {
        {"plain result", [] { return QByteArray("<svg/>"); }, QByteArray("<svg/>")},
        {"empty result", [] { return QByteArray(); }, QByteArray()},
        {"result larger than a pipe", [&] { return big; }, big},
        {"result beyond the output limit", [] { return QByteArray(5 << 20, 'y'); }, std::nullopt},
        {"fault",
         [] {
             std::raise(SIGSEGV);
             return QByteArray("after");
         },
         std::nullopt},
        {"abort", []() -> QByteArray { std::abort(); }, std::nullopt},
        {"exception", []() -> QByteArray { throw std::runtime_error("parser"); }, std::nullopt},
        {"endless loop",
         []() -> QByteArray {
             // The atomic increment gives the loop a side effect, so it cannot be removed. Only
             // the two-second limit can end it.
             std::atomic<unsigned> spins{0};
             for (;;)
                 spins.fetch_add(1, std::memory_order_relaxed);
         },
         std::nullopt},
        {"runaway allocation",
         [] {
             // 64 blocks of 64 MiB, each filled so its pages are touched, come to 4 GiB, far
             // beyond the 64 MiB limit.
             std::vector<std::vector<char>> blocks;
             blocks.reserve(64);
             for (int i = 0; i < 64; ++i)
                 blocks.emplace_back(std::size_t(64) << 20, 'z');
             return QByteArray("allocated");
         },
         std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(runIsolated(row.work, limits), row.expected) << row.name;
}

} // namespace
} // namespace veridi
