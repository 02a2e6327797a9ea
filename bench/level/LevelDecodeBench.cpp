// Decoding a level file: decrypt, then parse the JSON text into records. A level file holds a few
// records (most of a level is its template); 10,000 is far beyond any, so this bounds the cost
// from above.
#include <benchmark/benchmark.h>

#include "level/LevelFile.h"
#include "level/LevelText.h"

namespace {

constexpr int kRecords = 10000;

/// A level shaped like the real ones: groups of a head and a few members, some with a switch.
WuTi MakeLevel() {
  WuTi level;
  for (int i = 0; i < kRecords; ++i) {
    const float f = float(i);
    std::vector<WuTiLei> behaviours;
    if (i % 7 == 0)
      behaviours.emplace_back("KaiGuanKongZhiID", std::vector<std::string>{"0", "0", "3"});
    level.wuTiZus.emplace_back(
        FangKuai({f * 0.37f, 1.25f + f * 0.01f, -f * 1.1f}, glm::quat(0.9238795f, 0, 0.3826834f, 0),
                 {1, 0.5f, 2.75f}, i % 4 == 0 ? "Road (" + std::to_string(i) + ")" : "Coin", true,
                 "Untagged"),
        i / 4, std::move(behaviours));
  }
  return level;
}

void BM_DecodeLevelFile(benchmark::State& state) {
  const WuTi level = MakeLevel();
  const std::size_t textBytes = LevelText::Write(level).size();
  const std::vector<std::uint8_t> file = LevelFile::Encode(level);
  for (auto _ : state) {
    LevelFile::Decoded decoded = LevelFile::Decode(file);
    benchmark::DoNotOptimize(decoded);
    if (!decoded.level) state.SkipWithError(decoded.error.c_str());
  }
  // Throughput is counted in JSON text, the part that dominates the cost.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(textBytes));
  state.counters["file_bytes"] = double(file.size());
}
BENCHMARK(BM_DecodeLevelFile)->Unit(benchmark::kMillisecond);

void BM_ParseLevelText(benchmark::State& state) {
  const std::string text = LevelText::Write(MakeLevel());
  for (auto _ : state) benchmark::DoNotOptimize(LevelText::Parse(text));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ParseLevelText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
