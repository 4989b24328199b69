/*
 * Times instantiation, loading and cache checks of the content system without a download. The
 * world writes a catalog and its assets to a temporary folder, registers two prefabs, and places a
 * remote file's copy in the cache, where it is verified once. Catalog, files and paths must be
 * ready before the system is built, and the system before the second prefab, whose address check
 * asks it. Each benchmark builds its own world outside the timed loop, and the two instantiation
 * benchmarks also pause the clock for their cleanup.
 */
#include "platform/anim/AnimComponentClasses.h"
#include "platform/audio/AudioComponentClasses.h"
#include "platform/content/ContentHash.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Content;

namespace
{

// An engine whose content folders live in a fresh temporary folder, with a built-in catalog of one prefab
// (a tile with a child) and one remote file whose checked copy is in the cache.
class ContentBenchWorld
{
public:
    ContentBenchWorld()
    {
        std::random_device random;
        _root =
            std::filesystem::temp_directory_path() / ("vantrel-content-bench-" + std::to_string(random()));
        std::filesystem::create_directories(_root / "content/Android");
        // Both paths are set before the content system is created, as it is built without settings
        // of its own.
        Application::SetPersistentDataPath((_root / "persistent").string());
        Application::SetContentPath((_root / "content").string());
        Debug::SetSink([](LogType, std::string_view) {});

        // These 65,536 bytes supply the size and hash in the catalog and the content of the cached
        // copy, so the three agree.
        const std::string body(64 * 1024, 'c');
        const std::string hash =
            "sha256:" + ContentHash::HexOf(
                            "sha256", std::span<const std::uint8_t>(
                                          reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
        // No server is started for the address of bench/cached, so a load of it depends on the
        // cached copy. The size goes in as a bare number and the hash as a quoted string, giving
        // "size":65536,"hash":"sha256:...".
        std::ofstream(_root / "content/Android/catalog_vantrel.json")
            << R"({"locations":[
                 {"address":"bench/Tile","provider":"prefab"},
                 {"address":"bench/Looked","provider":"prefab"},
                 {"address":"bench/hum","internalId":"{RuntimePath}/hum.wav"},
                 {"address":"bench/idle","internalId":"{RuntimePath}/idle.json"},
                 {"address":"bench/cached","internalId":"http://127.0.0.1:9/cached.bin","size":)"
            << body.size() << R"(,"hash":")" << hash << R"("}]})";

        // Registered under the same address as the catalog's prefab entry. The child is attached
        // by passing the tile's transform as its parent.
        PrefabRegistry::Register("bench/Tile",
                                 []() -> GameObject&
                                 {
                                     GameObject& tile = GameObject::Create("Tile");
                                     GameObject::Create("Collider", &tile.Transform());
                                     return tile;
                                 });
        WriteTakenAssets();
        system = std::make_unique<ContentSystem>();
        // Needs the system built on the line above, because the prefab's addresses are looked up
        // in its catalog.
        LoadLookedPrefab();
        ResourceLocationList found;
        system->Locate(ContentKey("bench/cached"), {}, found);
        // at() throws if the lookup found nothing, so a broken catalog stops the setup here.
        cached = found.at(0);
        // The system is asked for the path, so the copy lies exactly where the system will look
        // for it.
        const std::filesystem::path copy = system->CachePathFor(*cached);
        std::filesystem::create_directories(copy.parent_path());
        std::ofstream(copy, std::ios::binary) << body;
        // Checks the copy against the catalog's size and hash. The stream above is already closed,
        // so the whole file is on disk.
        system->Cache().Verify(copy, cached->Size(), cached->Hash()); // the first check of the session
    }

    ~ContentBenchWorld()
    {
        // Ends the system before the files it works with are deleted; members would otherwise be
        // destroyed after this body.
        system.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    // Declared before the system, so it is constructed first and outlives it.
    Engine engine;
    std::unique_ptr<ContentSystem> system;
    ResourceLocationPtr cached;

private:
    // A one-second mono clip and a one-state controller for the prefab that takes them.
    void WriteTakenAssets() const
    {
        // The names have to link up: defaultState names the state "Idle", and that state names the
        // clip "idle".
        std::ofstream(_root / "content/idle.json")
            << R"({"name": "Idle", "clips": [{"name": "idle", "length": 1, "loop": true}],
                  "layers": [{"name": "Base Layer", "defaultState": "Idle",
                              "states": [{"name": "Idle", "clip": "idle"}]}]})";
        // One second at 8,000 samples per second, with 2 bytes a sample, gives 16,000 bytes of
        // data.
        const std::uint32_t rate = 8000;
        const std::vector<std::int16_t> samples(rate, 0);
        const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
        std::ofstream wav(_root / "content/hum.wav", std::ios::binary);
        // The helpers write numbers in the host's byte order. WAV fields are little-endian, so
        // this relies on a little-endian host.
        auto u32 = [&wav](std::uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&wav](std::uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
        wav.write("RIFF", 4);
        // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format
        // chunk and 8 for the data header make 36. With the data it is 16,036.
        u32(36 + dataSize);
        wav.write("WAVEfmt ", 8);
        u32(16);
        // Format 1 is uncompressed PCM; the second 1 is the channel count.
        u16(1);
        u16(1);
        u32(rate);
        // Bytes per second: 8,000 samples of 2 bytes on one channel, 16,000. The block size of 2
        // bytes and the 16 bits per sample below must agree with it.
        u32(rate * 2);
        u16(2);
        u16(16);
        wav.write("data", 4);
        u32(dataSize);
        wav.write(reinterpret_cast<const char*>(samples.data()), dataSize);
    }

    // A prefab whose model plays the controller and whose root plays the clip, both by address.
    void LoadLookedPrefab()
    {
        // The registry has to know AudioSource and Animator, the two classes named in the prefab's
        // JSON.
        auto classes = std::make_shared<ComponentClassRegistry>();
        AudioComponentClasses::Register(*classes);
        AnimComponentClasses::Register(*classes);
        PrefabLoadOptions options;
        options.Classes = classes;
        // Answers from the same catalog the instances will use, so hum and idle count as existing
        // because they are listed there.
        options.AddressExists = [this](AssetKind, std::string_view address)
        {
            ResourceLocationList found;
            return system->Locate(ContentKey(address), {}, found);
        };
        PrefabLibrary library(options);
        library.Add("bench/Looked", "bench/Looked.json",
                    R"({"root": {"name": "Looked", "components": [
                        {"class": "AudioSource", "fields": {"clip": "bench/hum", "playOnAwake": false}}],
                        "children": [{"name": "Model", "components": [
                            {"class": "Animator", "fields": {"controller": "bench/idle"}}]}]}})");
        // The library is local and ends with this function; the benchmark later instantiates the
        // prefab through the content system by its address.
        library.LoadAndRegister();
    }

    std::filesystem::path _root;
};

// 1,000 instances of a prefab by address, each handed out with its handle at once.
void BM_InstantiateThousandByAddress(benchmark::State& state)
{
    ContentBenchWorld world;
    const ContentKey key("bench/Tile");
    std::vector<ContentHandle<Ref<GameObject>>> handles;
    // Room for a whole batch up front, so growing the vector is not timed. clear() keeps the
    // capacity for later batches.
    handles.reserve(1000);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            handles.push_back(world.system->InstantiateAsync(key));
        }
        // Checks, releases and the engine frame are cleanup between batches and stay off the
        // clock.
        state.PauseTiming();
        if (!handles.back().Succeeded())
        {
            state.SkipWithError("instantiation failed");
            // After SkipWithError the loop has to be left by hand.
            break;
        }
        for (auto& handle : handles)
        {
            handle.Release();
        }
        handles.clear();
        // One untimed frame, so work that the releases leave for the engine does not fall into the
        // next batch.
        world.engine.Step(0.016f);
        state.ResumeTiming();
    }
    // Counts instances and not batches: 10 iterations report 10,000 items, from which the rate per
    // second is derived.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateThousandByAddress)->Unit(benchmark::kMillisecond);

// 1,000 instances of a prefab whose components take a clip and an animator controller by address, once the
// two are loaded: each instance finds them, holds them and is handed out at once.
void BM_InstantiateThousandTakingLoadedAssets(benchmark::State& state)
{
    ContentBenchWorld world;
    const ContentKey key("bench/Looked");
    // This handle is not released in the loop, so the prefab's clip and controller remain in use
    // between batches.
    auto first = world.system->InstantiateAsync(key);
    first.WaitForCompletion();
    if (!first.Succeeded())
    {
        state.SkipWithError(first.Error().c_str());
        return;
    }
    std::vector<ContentHandle<Ref<GameObject>>> handles;
    handles.reserve(1000);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            handles.push_back(world.system->InstantiateAsync(key));
        }
        state.PauseTiming();
        // No engine step has run since the calls, so a handle that is done here was completed
        // without waiting for a frame.
        if (!handles.back().IsDone() || !handles.back().Succeeded())
        {
            state.SkipWithError("instantiation did not complete at once");
            break;
        }
        for (auto& handle : handles)
        {
            handle.Release();
        }
        handles.clear();
        world.engine.Step(0.016f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateThousandTakingLoadedAssets)->Unit(benchmark::kMillisecond);

// A cached remote file that was checked this session: is anything left to download?
void BM_CacheHitDownloadSize(benchmark::State& state)
{
    ContentBenchWorld world;
    const ContentKey key("bench/cached");
    for (auto _ : state)
    {
        auto size = world.system->GetDownloadSizeAsync(key);
        // Zero bytes is the expected answer; 65,536 would mean that the cached copy had not been
        // accepted.
        if (!size.IsDone() || size.Result() != 0)
        {
            state.SkipWithError("the cached copy was not a hit");
            break;
        }
        benchmark::DoNotOptimize(size.Result());
    }
}
BENCHMARK(BM_CacheHitDownloadSize)->Unit(benchmark::kMicrosecond);

// A load of an asset whose cached file is loaded already: the shared asset is handed out at once.
void BM_CacheHitLoadLoadedAsset(benchmark::State& state)
{
    ContentBenchWorld world;
    const ContentKey key("bench/cached");
    // Held through the whole loop, so releasing the inner handle does not give up the last use of
    // the asset.
    auto keep = world.system->LoadAssetAsync<ContentBytes>(key);
    keep.WaitForCompletion();
    if (!keep.Succeeded())
    {
        state.SkipWithError(keep.Error().c_str());
        return;
    }
    for (auto _ : state)
    {
        auto handle = world.system->LoadAssetAsync<ContentBytes>(key);
        benchmark::DoNotOptimize(handle.Result().get());
        // Released in the same pass, so handles do not pile up; taking and giving back a handle
        // are both in the time.
        handle.Release();
    }
}
BENCHMARK(BM_CacheHitLoadLoadedAsset)->Unit(benchmark::kMicrosecond);

// The cache's own check of a file checked earlier this session (one file-status call).
void BM_CacheHitProbe(benchmark::State& state)
{
    ContentBenchWorld world;
    // Worked out once, so that the loop times the probe and not the path lookup.
    const std::filesystem::path copy = world.system->CachePathFor(*world.cached);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            world.system->Cache().Probe(copy, world.cached->Size(), world.cached->Hash()));
    }
}
BENCHMARK(BM_CacheHitProbe)->Unit(benchmark::kMicrosecond);

} // namespace
