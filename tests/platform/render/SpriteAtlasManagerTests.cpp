/*
 * Checks how sprite and atlas requests are answered. A request for an atlas that is not known
 * raises the AtlasRequested event with a tag and a callback; a listener may keep the callback and
 * answer later, after which the atlas is remembered and further requests are served at once. The
 * manager is static, so the fixture must undo its subscriptions and clear the registry after each
 * test.
 */
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteAtlasManager.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

class SpriteAtlasManagerTest : public ::testing::Test
{
protected:
    Engine engine;
    // Its name is the tag that requests and Find use. This is the strong reference that keeps the
    // atlas alive during a test.
    std::shared_ptr<SpriteAtlas> atlas = std::make_shared<SpriteAtlas>("Portraits");

    void SetUp() override
    {
        auto sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2());
        sprite->SetName("hero_01");
        atlas->Add(sprite);
    }
    // The listeners capture locals of the test body by reference, and those are gone by now, so
    // the subscriptions must not outlive the test. Clear then makes the manager forget the atlases
    // for the next test.
    void TearDown() override
    {
        for (auto id : _subscriptions)
        {
            SpriteAtlasManager::AtlasRequested().Unsubscribe(id);
        }
        SpriteAtlasManager::Clear();
    }
    void Listen(std::function<void(const std::string&, const SpriteAtlasManager::AtlasCallback&)> listener)
    {
        // The id is the only handle for unsubscribing later, so tests subscribe through here and
        // not on the event directly.
        _subscriptions.push_back(SpriteAtlasManager::AtlasRequested().Subscribe(std::move(listener)));
    }

private:
    std::vector<std::uint64_t> _subscriptions;
};

TEST_F(SpriteAtlasManagerTest, RequestIsAnsweredLaterAndTheAtlasIsRemembered)
{
    std::vector<std::string> requested;
    SpriteAtlasManager::AtlasCallback pending;
    // Keeps the callback instead of calling it, which imitates a loader that needs time.
    Listen(
        [&](const std::string& tag, const SpriteAtlasManager::AtlasCallback& callback)
        {
            requested.push_back(tag);
            pending = callback;
        });
    std::shared_ptr<Sprite> received;
    // False means the answer did not come within the call; the sprite callback waits until the
    // atlas is handed over.
    EXPECT_FALSE(SpriteAtlasManager::RequestSprite("Portraits", "hero_01", [&](auto s) { received = s; }));
    EXPECT_EQ(requested, std::vector<std::string>{"Portraits"});
    EXPECT_EQ(received, nullptr);

    pending(atlas); // the loader answers once the atlas is loaded
    EXPECT_EQ(received, atlas->GetSprite("hero_01"));
    EXPECT_EQ(SpriteAtlasManager::Find("Portraits"), atlas);

    // Now known: answered at once, no new request.
    std::shared_ptr<SpriteAtlas> direct;
    EXPECT_TRUE(SpriteAtlasManager::RequestAtlas("Portraits", [&](auto a) { direct = a; }));
    EXPECT_EQ(direct, atlas);
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(SpriteAtlasManagerTest, RegistryHoldsAtlasesWeakly)
{
    SpriteAtlasManager::Register(atlas);
    EXPECT_EQ(SpriteAtlasManager::Find("Portraits"), atlas);
    // Drops the last strong reference. The registry's own entry does not keep the atlas alive, so
    // Find must now give null.
    atlas.reset();
    EXPECT_EQ(SpriteAtlasManager::Find("Portraits"), nullptr);
}

TEST_F(SpriteAtlasManagerTest, RequestWithoutListenerIsDropped)
{
    bool called = false;
    // With nobody listening, the request returns false and its callback is not run, not even with
    // null.
    EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Missing", [&](auto) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(SpriteAtlasManagerTest, MissingSpriteGivesNull)
{
    SpriteAtlasManager::Register(atlas);
    bool called = false;
    // Starts out non-null, so the null found at the end must have been written by the callback.
    std::shared_ptr<Sprite> received = std::make_shared<Sprite>(nullptr, Rect(), Vector2(), 1.0f, Vector4());
    // The atlas is registered, so the callback runs inside this call. A sprite name the atlas
    // lacks is still answered, with null.
    SpriteAtlasManager::RequestSprite("Portraits", "nobody",
                                      [&](auto s)
                                      {
                                          called = true;
                                          received = s;
                                      });
    EXPECT_TRUE(called);
    EXPECT_EQ(received, nullptr);
}

} // namespace
} // namespace Vantrel::Platform
