// Filling the game select list from disk: 100 hostable levels (metadata and a 455 x 256 picture each) in the
// two local level folders, read, decoded and paired, and the screen opened on them through the screen manager
// until its 100 rows are bound. Target: under 150 ms for the whole list.

#include "level/UserLevelMetaData.h"
#include "level/UserLevelSerializer.h"
#include "platform/engine/Application.h"
#include "platform/render/Texture2D.h"
#include "ui/lobby/GameSelectInfo.h"
#include "ui/lobby/GameSelectLevelFolder.h"
#include "ui/lobby/GameSelectUI.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace Vantrel;
using UI::Lobby::GameSelectLevelFolder;

// The target folder must already exist, since an ofstream creates the file but not its
// directories. An existing file is replaced, and the stream closes when the function returns.
void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    // Binary mode keeps the PNG and metadata bytes free of newline translation on platforms that
    // do it.
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 50 official and 50 own levels with pictures that do not compress to nothing.
fs::path WriteLevels()
{
    // The process id keeps two benchmark processes running at once out of each other's folders.
    // Both benchmarks here share this path, so each one clears it again when done.
    const fs::path root = fs::temp_directory_path() / ("gameselect-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The picture is drawn and encoded once and the same bytes go into all 100 files, which keeps
    // the setup short while a reader still has 100 files to decode.
    Platform::Texture2D picture(455, 256);
    for (int y = 0; y < 256; ++y)
    {
        for (int x = 0; x < 455; ++x)
        {
            // Each divisor is its modulus less one, so the channels span 0 to 1. Pixel (20, 15)
            // gets 3/16, 2/12 and 6/6.
            picture.SetPixel(x, y,
                             {static_cast<float>(x % 17) / 16.0f, static_cast<float>(y % 13) / 12.0f,
                              static_cast<float>((x * y) % 7) / 6.0f, 1.0f});
        }
    }
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    for (int i = 0; i < 100; ++i)
    {
        // Even numbers are official and odd ones the player's own: level 7 goes to the custom
        // folder with creator "bench-user" and mode 7 % 5 = 2.
        const bool official = i % 2 == 0;
        const fs::path folder =
            root / (official ? GameSelectLevelFolder::kOfficialFolder : GameSelectLevelFolder::kCustomFolder);
        fs::create_directories(folder);
        Engine::UserLevelEditor::UserLevelMetaData meta;
        meta.Name = "Level " + std::to_string(i);
        // "bench-user" has to match the id given to ReadAll and the account's user id below.
        meta.CreatorId = official ? "Vantrel" : "bench-user";
        meta.CreatorTag = official ? "Vantrel#0000" : "Bench#1234";
        meta.FlagData = official ? Engine::UserLevelEditor::UserLevelDataFlag::Official
                                 : Engine::UserLevelEditor::UserLevelDataFlag::None;
        meta.ModeType = static_cast<Engine::Data::ModeType>(i % 5);
        const std::string stem = "level_" + std::to_string(i);
        // Metadata and picture share one stem, such as level_7.kmmeta and level_7.png, so they can
        // be paired by name.
        WriteFile(folder / (stem + ".kmmeta"), Engine::UserLevelEditor::UserLevelSerializer::Serialize(meta));
        WriteFile(folder / (stem + ".png"), png);
    }
    return root;
}

void GameSelectListFromDisk(benchmark::State& state)
{
    const fs::path root = WriteLevels();
    std::size_t listed = 0;
    for (auto _ : state)
    {
        // The vector is declared inside the loop, so releasing the previous result is timed along
        // with reading and decoding.
        std::vector<UI::Lobby::GameSelectInfo> infos = GameSelectLevelFolder::ReadAll(root, "bench-user");
        listed = infos.size();
        benchmark::DoNotOptimize(infos.data());
    }
    state.counters["levels"] = static_cast<double>(listed);
    fs::remove_all(root);
    // Tested after the folder is removed, so a failed run leaves no files behind either.
    if (listed != 100)
    {
        state.SkipWithError("not every level was listed");
    }
}
BENCHMARK(GameSelectListFromDisk)->Unit(benchmark::kMillisecond);

// The screen opened on the same folders, from the open call to the frame that ends with its rows bound.
void GameSelectScreenOpenFromDisk(benchmark::State& state)
{
    const fs::path root = WriteLevels();
    std::size_t rows = 0;
    {
        // The inner block ends the scene, and with it the screen, before the folder it reads from
        // is deleted.
        Bench::LobbyBenchScene scene({Core::UILayerType::Center},
                                     []
                                     {
                                         auto account = Bench::LobbyBenchScene::PlayableAccount();
                                         account->SetUserId("bench-user");
                                         return account;
                                     });
        // The scene's engine reads its levels from the written folders.
        Platform::Application::SetPersistentDataPath(root.string());
        auto& screen =
            scene.Load<UI::Lobby::GameSelectUI>("ui/lobby/GameSelectUI", Core::UILayerType::Center);
        // Takes the frame after loading out of the first timed opening.
        scene.engine.Step(0.016f);
        for (auto _ : state)
        {
            const auto started = std::chrono::steady_clock::now();
            scene.ui->OpenUI<UI::Lobby::GameSelectUI>();
            scene.engine.Step(0.016f);
            const auto ended = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
            // Read after the clock has stopped and before the screen is closed, so the count
            // belongs to the opening just timed.
            rows = screen.SlotCount();
            scene.ui->CloseUI<UI::Lobby::GameSelectUI>();
            // Gives the close a frame of its own, outside the measured span, before the next
            // opening.
            scene.engine.Step(0.016f);
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    fs::remove_all(root);
    if (rows != 100)
    {
        state.SkipWithError(("not every level got its row: " + std::to_string(rows)).c_str());
    }
}
BENCHMARK(GameSelectScreenOpenFromDisk)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
