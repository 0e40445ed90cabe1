// The first lookups of the string, resource and tile-order tables, made by several threads at once, fill each table
// once and give every thread the same answers. Needs a process whose tables are still empty.
#include "Transitions/Resources/TransitionResources.h"
#include "Transitions/Resources/TransitionsStrings.h"
#include "Transitions/Tiles/MosaicGrid.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Orbel::Foundation::String;

namespace {

TEST(TransitionTablesThreads, ConcurrentFirstLookupsAgree)
{
    constexpr int Threads = 8;
    std::atomic<int> waiting{Threads};
    std::vector<String> names(Threads);
    std::vector<String> paths(Threads);
    std::vector<std::vector<unsigned int>> orders(Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&, i] {
            --waiting;
            while (waiting.load() > 0)
                std::this_thread::yield();
            names[i] = Orbel::Transitions::lookupTransitionsString(L"Gradient Wipe");
            paths[i] = Orbel::Transitions::lookupTransitionResourcePath(L"tile-brick");
            orders[i] = *Orbel::Transitions::mosaicGrid(3).order;
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int i = 0; i < Threads; ++i) {
        EXPECT_EQ(names[i], String(L"Gradient Wipe"));
        EXPECT_EQ(paths[i], String(L":/effectimages/BrickTile.png"));
        EXPECT_EQ(orders[i], (std::vector<unsigned int>{0, 4, 1, 8, 5, 2, 9, 6, 3, 10, 7, 11}));
    }
}

} // namespace
