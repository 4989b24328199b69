#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderPassEvent.h"
#include "platform/render/TextureFormat.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Vantrel::RenderFeatures
{

// Reads a render feature's settings from its pipeline asset entry: each read leaves the value as it is when
// the field is absent, and throws std::invalid_argument naming the field when it is of the wrong kind or out
// of range.
class FeatureSettingsReader
{
public:
    explicit FeatureSettingsReader(const nlohmann::json& settings);

    void ReadInt(const char* field, int& value) const;
    // An int of at least minimum.
    void ReadInt(const char* field, int& value, int minimum) const;
    void ReadBool(const char* field, bool& value) const;
    // A non-empty string.
    void ReadName(const char* field, std::string& value) const;
    void ReadEvent(const char* field, Platform::RenderPassEvent& value) const;
    void ReadFormat(const char* field, Platform::TextureFormat& value) const;
    // A material: {"shader": "...", "name": "...", "floats": {"_name": 1.0}}.
    void ReadMaterial(const char* field, std::shared_ptr<Platform::Material>& value) const;

private:
    const nlohmann::json* Find(const char* field) const;

    const nlohmann::json& _settings;
};

} // namespace Vantrel::RenderFeatures
