#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

// The metrics a text is measured with. The built-in font gives each character a fixed advance (half the
// font size; twice that for wide characters such as Hangul, kana and ideographs) and lines 1.2 font sizes
// apart, so layouts are the same on every machine and in headless runs; a renderer with real fonts supplies
// fonts with their own metrics.
class Font
{
public:
    explicit Font(std::string name, float advanceEm = 0.5f, float lineHeightEm = 1.2f);
    virtual ~Font() = default;

    const std::string& Name() const { return _name; }
    // Horizontal advance of one character at the given size.
    virtual float Advance(char32_t character, float fontSize) const;
    // Distance between two baselines at the given size (line spacing 1).
    virtual float LineHeight(float fontSize) const;

    // The TrueType file a renderer draws this font with; empty: the renderer's own face.
    const std::string& FaceFile() const { return _faceFile; }
    void SetFaceFile(std::string file) { _faceFile = std::move(file); }

    // The fonts whose faces draw, in order, the characters this font's face lacks. The source is asked each
    // time, so fonts added to the owner's list after this font was handed out are seen.
    using Fallbacks = std::vector<std::shared_ptr<const Font>>;
    using FallbackSource = std::function<void(Fallbacks& fonts)>;
    void SetFallbackSource(FallbackSource source) { _fallbacks = std::move(source); }
    // Appends the fallback fonts to `fonts`.
    void CollectFallbacks(Fallbacks& fonts) const;

    // The built-in font (shared, immutable).
    static std::shared_ptr<const Font> Default();

private:
    std::string _name;
    float _advanceEm;
    float _lineHeightEm;
    std::string _faceFile;
    FallbackSource _fallbacks;
};

} // namespace Vantrel::Platform
