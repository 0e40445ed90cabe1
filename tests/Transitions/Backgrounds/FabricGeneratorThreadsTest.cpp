// Copies of one textured-background generator called for the first time on several threads at once read
// their pictures once and agree on every pixel.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "OrbelFoundation/Color.h"
#include "Transitions/Backgrounds/FabricGenerator.h"

using Orbel::Effects::FabricGenerator;
using Orbel::Imaging::RGBA;

TEST(FabricGeneratorThreadsTest, FirstCallsOnSeveralThreadsAgree)
{
    const FabricGenerator generator(Orbel::geometry::Size(320, 240), L"texture-cloth", L"motif-hatch",
                                    Orbel::Graphics::Color(0.2f, 0.6f, 0.4f, 1));
    const FabricGenerator copy = generator;
    constexpr int Threads = 4;
    std::vector<std::vector<RGBA>> rows(Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&, i] {
            const FabricGenerator& mine = i % 2 ? copy : generator;
            for (int x = 0; x < 320; ++x)
                rows[i].push_back(mine(x, 57));
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int i = 1; i < Threads; ++i)
        EXPECT_EQ(rows[i], rows[0]) << i;
    EXPECT_EQ(rows[0][0] >> 24, 0xFFu);
}
