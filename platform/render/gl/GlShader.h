#pragma once

#include "platform/render/gl/GlFunctions.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Vantrel::Platform
{

// A linked GL program with fixed attribute locations. Owns the program; the context must be current.
class GlShader
{
public:
    explicit GlShader(const GlFunctions& gl) : _gl(gl) {}
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    bool Build(const char* vertexSource, const char* fragmentSource,
               std::initializer_list<std::pair<GLuint, const char*>> attributes, std::string& error);
    GLuint Id() const { return _program; }
    GLint Uniform(const char* name) const { return _gl.GetUniformLocation(_program, name); }
    void Use() const { _gl.UseProgram(_program); }

private:
    GLuint Compile(GLenum kind, const char* source, std::string& error);

    const GlFunctions& _gl;
    GLuint _program = 0;
};

} // namespace Vantrel::Platform
