#pragma once

#include "backend/grpc/CallOptions.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/grpc/TlsRoots.h"
#include "backend/grpc/UnaryCall.h"
#include "definition/sync.grpc.pb.h"
#include "platform/async/Task.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "tests/support/backend/ScriptedServer.h"
#include "tests/support/backend/TestCertificate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace Vantrel::Engine::Testing
{

// An engine, a content system on a temporary folder that holds the certificate assets below, and a way to
// step the frame loop until a task is done. TLS roots go back to the system's at the end.
class ChannelFixture : public ::testing::Test
{
public:
    static constexpr const char* kCertKey = "Assets/Cert/test/frontend.txt";
    static constexpr const char* kNotACertKey = "Assets/Cert/test/not-a-certificate.txt";
    static constexpr const char* kEmptyCertKey = "Assets/Cert/test/empty.txt";
    static constexpr const char* kSyncPath = "/frontend.Sync/Sync";

protected:
    ChannelFixture()
    {
        std::random_device random;
        _root = std::filesystem::temp_directory_path() /
                ("vantrel-backend-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_root / "content" / "cert");
        Write(_root / "content" / "cert" / "frontend.txt", certificate.CertificatePem());
        Write(_root / "content" / "cert" / "not-a-certificate.txt", "this is a text, not a certificate\n");
        Write(_root / "content" / "cert" / "empty.txt", "");
        Write(_root / "content" / "catalog.json",
              std::string(R"({"locations":[)") + R"({"address":")" + kCertKey +
                  R"(","internalId":"cert/frontend.txt"},)" + R"({"address":")" + kNotACertKey +
                  R"(","internalId":"cert/not-a-certificate.txt"},)" + R"({"address":")" + kEmptyCertKey +
                  R"(","internalId":"cert/empty.txt"}]})");
        Platform::Application::SetPersistentDataPath((_root / "persistent").string());
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (_root / "content").string();
        settings.BuiltInCatalog = "catalog.json";
        settings.CacheFolder = (_root / "cache").string();
        content = std::make_unique<Platform::Content::ContentSystem>(settings);
    }

    ~ChannelFixture() override
    {
        TlsRoots::UseSystemRoots();
        content.reset();
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    // Steps frames until the task is done; false when it is not within the bound (generous: sanitizers,
    // load, and the channel's back-off of up to 2.5 s).
    template <class T>
    bool StepUntilDone(const Platform::Task<T>& task, std::chrono::seconds bound = std::chrono::seconds(60))
    {
        const auto until = std::chrono::steady_clock::now() + bound;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until)
        {
            engine.Step(0.016f);
            if (!task.IsCompleted())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return task.IsCompleted();
    }

    // A channel to the address with the certificate asset, as a call gets it, and one Sync call on it.
    Platform::Task<std::unique_ptr<frontend::SyncResponse>> CallSync(std::string address, std::string certKey,
                                                                     CallOptions options = {})
    {
        Platform::Task<std::shared_ptr<grpc::Channel>> opening = GrpcUtils::GetChannel(address, certKey);
        std::shared_ptr<grpc::Channel> channel = co_await opening;
        frontend::SyncRequest request;
        request.mutable_lastupdated();
        Platform::Task<std::unique_ptr<frontend::SyncResponse>> call =
            UnaryCall::Call<frontend::SyncResponse>(channel, kSyncPath, request, std::move(options));
        co_return co_await call;
    }

    // The message of the task's failure; empty when it did not fail.
    template <class T> static std::string FailureOf(const Platform::Task<T>& task)
    {
        if (!task.IsFaulted() && !task.IsCanceled())
        {
            return {};
        }
        try
        {
            std::rethrow_exception(task.Exception());
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        return "a failure that is no std::exception";
    }

    static frontend::SyncResponse AnswerWithHero(const std::string& heroId)
    {
        frontend::SyncResponse answer;
        answer.mutable_userstate()->set_selectedheroid(heroId);
        return answer;
    }

    const Vantrel::Testing::TestCertificate certificate = Vantrel::Testing::TestCertificate::Generate();
    Platform::Engine engine;
    std::unique_ptr<Platform::Content::ContentSystem> content;

private:
    static void Write(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path _root;
};

} // namespace Vantrel::Engine::Testing
