/*
 * Compiles a vertex and a fragment shader and links them into the one program the object owns.
 * Build returns false at the first step that fails, with the driver's log in error, and the
 * destructor deletes the program.
 */
#include "platform/render/gl/GlShader.h"

#include <vector>

namespace Vantrel::Platform
{

GlShader::~GlShader()
{
    if (_program != 0)
    {
        _gl.DeleteProgram(_program);
    }
}

GLuint GlShader::Compile(GLenum kind, const char* source, std::string& error)
{
    const GLuint shader = _gl.CreateShader(kind);
    _gl.ShaderSource(shader, 1, &source, nullptr);
    _gl.CompileShader(shader);
    GLint ok = 0;
    _gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0)
    {
        GLint length = 0;
        _gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the terminating zero. At least one zeroed char is kept, so an
        // absent log still reads as an empty string.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        _gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("shader compile: ") + log.data();
        _gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource,
                     std::initializer_list<std::pair<GLuint, const char*>> attributes, std::string& error)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vs == 0)
    {
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0)
    {
        _gl.DeleteShader(vs);
        return false;
    }
    _program = _gl.CreateProgram();
    _gl.AttachShader(_program, vs);
    _gl.AttachShader(_program, fs);
    // Locations take effect only at link time, so they must be bound before LinkProgram.
    for (const auto& [location, name] : attributes)
    {
        _gl.BindAttribLocation(_program, location, name);
    }
    _gl.LinkProgram(_program);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    _gl.DeleteShader(vs);
    _gl.DeleteShader(fs);
    GLint ok = 0;
    _gl.GetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok == 0)
    {
        GLint length = 0;
        _gl.GetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        _gl.GetProgramInfoLog(_program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("shader link: ") + log.data();
        // The failed program stays in _program for the destructor to delete.
        return false;
    }
    return true;
}

} // namespace Vantrel::Platform
