/*
 * Checks that CatalogManager::InitProducts leaves DataManager's product table alone when the
 * process runs headless.
 */
#include "backend/shop/CatalogManager.h"
#include "data/tables/DataManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

Data::RecordPtr<Data::ProductData> Product(const std::string& id)
{
    auto product = std::make_shared<Data::ProductData>();
    product->ProductId = id;
    return product;
}

// The dedicated server has no shop: a catalogue handed to it changes nothing.
TEST(CatalogManagerHeadless, InitProductsKeepsTheTable)
{
    Platform::Engine engine;
    // Without headless mode the key check below would say nothing about this case, so the test
    // stops here.
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    // Seeding a row first lets the check tell an untouched table from an emptied or replaced one.
    Data::DataManager::Instance().ReplaceProducts({{"kept", Product("kept")}});

    IShopService::Catalog catalog;
    catalog.Add("new", Product("new"));
    CatalogManager::Instance().InitProducts(catalog);

    EXPECT_EQ(Data::DataManager::Instance().Products().Keys(), (std::vector<std::string>{"kept"}));
}

} // namespace
} // namespace Vantrel::Engine::Testing
