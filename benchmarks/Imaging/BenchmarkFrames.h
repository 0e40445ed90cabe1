#pragma once
// Reproducible frames for the benchmarks and the checksum that proves speed work kept every pixel.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace Kinemora::Benchmarks {

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;

// A photo-like ARGB32 frame: smooth gradients with a little noise, opaque except for a soft-edged band.
inline std::vector<std::uint32_t> makeFrame(int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const std::uint32_t jitter = (noise >> 24) & 15u;
            const std::uint32_t red = (255u * x / width + jitter) & 0xffu;
            const std::uint32_t green = (255u * y / height + jitter) & 0xffu;
            const std::uint32_t blue = ((x ^ y) & 0x7fu) + jitter;
            const std::uint32_t alpha = (y > height / 3 && y < height / 2) ? (x & 0xffu) : 255u;
            pixels[static_cast<std::size_t>(y) * width + x] = (alpha << 24) | (red << 16) | (green << 8) | blue;
        }
    }
    return pixels;
}

// FNV-1a over the pixel words.
inline std::uint64_t checksum(const std::vector<std::uint32_t>& pixels)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint32_t pixel : pixels) {
        hash ^= pixel;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Marks the run as failed when the output differs from the recorded one.
inline void expectChecksum(benchmark::State& state, const std::vector<std::uint32_t>& pixels, std::uint64_t expected)
{
    const std::uint64_t actual = checksum(pixels);
    if (actual != expected) {
        char message[96];
        std::snprintf(message, sizeof message, "output checksum 0x%016llx, expected 0x%016llx",
                      static_cast<unsigned long long>(actual), static_cast<unsigned long long>(expected));
        state.SkipWithError(message);
    }
}

} // namespace Kinemora::Benchmarks
